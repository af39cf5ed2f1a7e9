#ifndef VYNSYNCSTATUSDIALOG_H
#define VYNSYNCSTATUSDIALOG_H

#include "vyndialog.h"

namespace Ui {
class VYNSyncStatusDialog;
}

class VYNSync;
class VYNVault;

// What the sync links of one vault would do at the next run, from the vault's last scan; Refresh
// scans again. Any scan of the vault, whoever started it, refreshes the list.
class VYNSyncStatusDialog : public VYNDialog
{
    Q_OBJECT

public:
    // Neither may be missing: the process ends after the report.
    VYNSyncStatusDialog(VYNVault *vault, VYNSync *sync, QWidget *parent = nullptr);
    ~VYNSyncStatusDialog() override;

    void fillList();

public slots:
    // Refresh carries the accept role: an accepted end keeps the dialog open.
    void done(int result) override;
    void refresh_clicked();
    void refresh_done();

private:
    Ui::VYNSyncStatusDialog *ui;
    VYNVault *vault;
    VYNSync *sync;
};

#endif
