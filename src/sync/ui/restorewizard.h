#ifndef RESTOREWIZARD_H
#define RESTOREWIZARD_H

#include "backupvalues.h"
#include "vynciphers.h"
#include "vynfilesystem.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPair>

namespace Ui {
class RestoreWizard;
}

class Backup;
class QTreeWidgetItem;
class VYNItemContainer;
class VYNVault;

// Brings a whole vault back from one of its backups: a listed vault in its own folder, or a vault
// the list does not hold into a new folder the user picks. The backup is copied into a folder of
// its own first; the vault in use is touched only once that copy is whole, and comes back as it
// was when anything after that fails.
class RestoreWizard : public QDialog
{
    Q_OBJECT

public:
    enum Page {
        PageIntro = 0,
        PageBackups,
        PagePassword,
        PageWrongPassword,
        PageConfirm,
        PageProgress,
        PageNoBackup,
        PageDone
    };

    RestoreWizard(QWidget *parent, const BackupValues &values);
    ~RestoreWizard() override;

    void fillVaultList();
    void getListBackup(const QString &folderName);
    void listUnlistedBackups();

    int currentPage() const;
    const QString &restoredFolder() const { return vaultDir; }
    const QString &restoredName() const { return vaultName; }

signals:
    void fileSystemChanged(VYNItemContainer *container);
    void updateRestore();
    // Before a listed vault is unloaded for the swap: the opener stops the scans and syncs that
    // could still read it.
    void cancelVaultWork();
    // Around the copy and the swap, which nothing may cut: the opener holds off its lock
    // meanwhile.
    void workStarted();
    void workEnded();
    // Presses and keys in the wizard and in the prompts it opens, for the opener's auto-lock.
    void userAction();

public slots:
    void cboListVaultChanged(int index);
    void on_btnIntroNext_clicked();
    void on_btnIntroCancel_clicked();
    void restoreItemClicked(QTreeWidgetItem *item, int column);
    void on_btnSelectVaultBack_clicked();
    void on_btnRestoreSelectedItem_clicked();
    void on_btnSelectVaultCancel_clicked();
    void on_ledPassword_textEdited(const QString &text);
    void on_btnPasswordBack_clicked();
    void on_btnPasswordNext_clicked();
    void on_btnPasswordCancel_clicked();
    void on_btnIncorrectPassword_clicked();
    void on_btnIncorrectPasswordCancel_clicked();
    void on_btnRestoreBack_clicked();
    void on_btnRestore_clicked();
    void on_btnRestoreCancel_clicked();
    void setProgress(qint64 bytes);
    void on_btnRestoreErrorBack_clicked();
    void on_btnRestoreErrorCancel_clicked();
    void on_btnClose_clicked();

    // During a Restore click the end waits for it, its prompts closed: the wizard is not freed
    // under its own running code.
    void done(int result) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showPage(int page);
    void cancelWizard();
    void askPassword();
    QString ageText(qint64 days) const;
    // During the copy the message waits for its end: only the copy holds the lock off.
    void warnUser(const QString &text, QMessageBox::Icon icon = QMessageBox::Warning);
    void beginWork();
    void finish(int result);
    // An end asked for meanwhile, then the held-off lock, then the messages of the copy unless
    // the wizard has ended.
    void endWork();
    void refuseDamagedHeader();
    // The backup holds only folders and files and fits the drive of target; told otherwise.
    bool backupFits(const QString &target);
    // The cause of the engine's last failed copy, as a paragraph to append; empty when unknown.
    QString copyFailure() const;
    void fitColumns();
    bool restoreUnlisted();
    // Another copy of the program writes the vault, open here read-only: the box, and true.
    bool refuseWrittenElsewhere(VYNVault *vault);
    bool restoreListed();
    // The restored copy in folder as a vault of the root, loaded, listed and saved; null (and
    // nothing of it left in the root or the list) on failure.
    VYNVault *attachRestored(const QString &folder, VYNVault *replaced);
    void disposeVault(VYNVault *vault, bool attached);

public:
    qint64 restoreTotal = 0;
    qint64 restoreDone = 0;

private:
    VYNKey vaultKey;
    bool unlistedVault = false;
    QString vaultDir;
    QString vaultName;
    QString backupPath;
    Ui::RestoreWizard *ui;
    Backup *backup;
    VYNKey restoreKey;
    VYNFileSystemEntryList vaultList;
    BackupValues values;
    // Why the stored files of the last restored copy were refused; empty when they were not.
    QString damage;
    // A Restore click is being handled: another one waits for it.
    bool restoring = false;
    // The copy and the swap run: the lock is held off and the end waits for them.
    bool working = false;
    QList<QPair<int, QString>> heldMessages;
    // Closed (by a button, the lock or the opener): nothing more is told.
    bool ended = false;
    // An end asked for while working; -1 none.
    int endWhenDone = -1;
};

#endif
