#ifndef BACKUPDIALOG_H
#define BACKUPDIALOG_H

#include "backupvalues.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

namespace Ui {
class BackupDialog;
}

class ProgressItemDelegate;
class QTreeWidgetItem;
class VYNVault;

// Backs up the vaults the user ticks, one after the other, with each row's progress as a bar.
// A run cannot be stopped: Cancel or closing the window during one only hides it.
class BackupDialog : public QDialog
{
    Q_OBJECT

public:
    enum Column { ColumnTick = 0, ColumnName, ColumnSize, ColumnLast, ColumnProgress, ColumnStatus };

    BackupDialog(QWidget *parent, const BackupValues &values);
    ~BackupDialog() override;

    // The row goes on top. The row keeps the vault's id, never its key.
    void addVault(VYNVault *vault, bool enabled);
    // Whole days since the newest backup in a vault's backup folder; -1 when there is none.
    static int getLast(const QString &folder);
    // Backs up the vault of the current row; Backup::backupVault's result, and failureCause()
    // says why a failed one failed.
    int runBackup(const QString &vaultName, const QString &vaultFolder, const QString &backupRoot);
    // Nothing calls it: the first 76 bytes of a file of the program, as Latin-1 text.
    QString getPwdID(const QString &path);

    bool isRunning() const { return running; }
    QString failureCause() const { return lastFailure; }
    // The line that tells a failed backup, with its cause when known.
    static QString failedText(const QString &vaultName, const QString &cause);

signals:
    // Around the copies of a run: the opener holds off its lock meanwhile.
    void runStarted();
    void runEnded();

public slots:
    void on_btnBackup_clicked();
    void setProgress(qint64 bytes);
    void setBackupSelectedState();
    void on_btnSelectAll_clicked();
    void on_btnUnselectAll_clicked();
    void on_backupTreeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_btnCancel_clicked();

    // During a run only hides the dialog: the run goes on to its end.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setAllTicks(Qt::CheckState state);
    QString lastBackupText(int days) const;

    qint64 bytesDone = 0;
    qint64 totalBytes = 0;
    QString backupTime;
    int currentRow = 0;
    Ui::BackupDialog *ui;
    ProgressItemDelegate *delegate;
    BackupValues values;
    // The vaults of the rows by their id text; a vault removed meanwhile is null.
    QHash<QString, QPointer<VYNVault>> vaults;
    bool running = false;
    QString lastFailure;
    // Rejected outside a run (Cancel, the lock).
    bool ended = false;
};

#endif
