#ifndef VYNSYNCPROGRESSDIALOG_H
#define VYNSYNCPROGRESSDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class VYNSyncProgressDialog;
}

// The progress window of a synchronisation over one or more vaults, or, in repair mode, of a
// vault's index repair: a log of progress lines, a bar and a Cancel button that turns into Close.
class VYNSyncProgressDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode { RepairMode = 0, SyncMode = 1 };

    VYNSyncProgressDialog(QWidget *parent, int vaultCount);
    // In synchronisation mode tells a run that still goes on to stop (on_Cancel).
    ~VYNSyncProgressDialog() override;

    // Right after construction: the title, the caption "<title>:", Cancel, no progress bar.
    void setRepairMode(const QString &title);
    // With several vaults: "Synchronizing vault <n> of <count>" in the title and the caption.
    void updateTitle();

    int getMode() const { return mode; }
    int finishedVaults() const { return vaultsDone; }

signals:
    void cancelRepair();
    void on_Cancel();

public slots:
    // Appends a line and keeps the end in view; an empty text first logs "No items is synced".
    void addSyncProgress(QString text);
    // One vault (or the repair) finished; after the last the outcome is told and the window closes.
    void progressComplete();
    void updateProgress(int value);
    void on_btnCancel_clicked();

private:
    int mode = SyncMode;
    Ui::VYNSyncProgressDialog *ui;
    int vaultCount;
    int vaultsDone = 0;
};

#endif
