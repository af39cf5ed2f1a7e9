#ifndef RESTOTEITEMDIALOG_H
#define RESTOTEITEMDIALOG_H

#include <QDateTime>
#include <QDialog>
#include <QString>

namespace Ui {
class RestoteItemDialog;
}

class QFile;
class QTreeWidgetItem;
class VYNItem;
class VYNVault;

// Lists the revisions the version archive keeps of one vault file and writes the chosen one back
// over the file's storage file: encrypted bytes only, the file's key, name and place unchanged.
// Deletes itself when it closes.
class RestoteItemDialog : public QDialog
{
    Q_OBJECT

public:
    // backupRoot: the folder that holds every vault's backups (and the archives of older vaults).
    RestoteItemDialog(QWidget *parent, const QString &backupRoot);
    ~RestoteItemDialog() override;

    void fillRevisions(VYNVault *vault, VYNItem *item);

public slots:
    void restoreItemClicked(QTreeWidgetItem *item, int column);
    void on_btnRestore_clicked();
    void on_btnCancel_clicked();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Revision
    {
        QString path;
        int number;
        QDateTime time; // its own: when it was made
    };
    void addRevision(const Revision &revision);
    void fitColumns();
    // True once the revision is the storage file's content; otherwise nothing changed.
    // False with failure saying why.
    bool restore(const QString &revision, qint64 size);
    // The revision's descriptor, or -1 with failure saying why.
    int openRevision(const QString &revision, qint64 size);
    // The copy into the temporary; false when it fell short or was stopped.
    bool copyRevision(QFile &in, const QString &revision, const QString &temporary, qint64 size);
    bool replaceStorage(const QString &temporary);
    QString failure;
    // After a restore that replaced the content: why it is not yet safely on disk, if it is not.
    QString notDurable;

    Ui::RestoteItemDialog *ui;
    QString backupRoot;
    QString storagePath;
    VYNItem *item = nullptr;
    VYNVault *vault = nullptr;
    bool copying = false;
    // A Cancel, close or lock during the copy: it stops the copy, and the dialog goes once it has.
    bool closeAsked = false;
};

#endif
