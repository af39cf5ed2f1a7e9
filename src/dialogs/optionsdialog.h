#ifndef OPTIONSDIALOG_H
#define OPTIONSDIALOG_H

#include "vyndialog.h"

namespace Ui {
class OptionsDialog;
}

// The program's settings: auto-lock and reminder periods, the reset of the delete question, the
// cipher for new vaults, backup location and retention, the mount type and the vault password
// switch. The options command fills it, runs it and, after OK, applies what it reads back and
// calls saveSettings. The reset button and the vault password box write the settings file at once.
class OptionsDialog : public VYNDialog
{
    Q_OBJECT

public:
    // The process-wide backup and mount values: the opener hands in those in force, saveSettings
    // hands back the new ones (the values belong to the application shell, above this layer).
    struct ShellChoices
    {
        bool retentionBackup = false;
        int numberOfBackups = 5;
        int backupLocation = 0;
        int mountType = 1;
    };

    explicit OptionsDialog(QWidget *parent = nullptr);
    ~OptionsDialog() override;

    int timeoutMinutes() const;
    void setTimeoutMinutes(int minutes);
    int expirationDays() const;
    void setExpirationDays(int days);
    void setAes128Checked(bool checked);
    void setAes256Checked(bool checked);
    void setAes512Checked(bool checked);
    void setAes1024Checked(bool checked);
    void setBackupLocation(int location);
    // Programmatic: the spin box's enabled state is set apart, as the opener fills it.
    void setRetentionChecked(bool checked);
    void setNumberOfBackups(int count);
    void setNumberOfBackupsEnabled(bool enabled);
    void setMountType(int type);
    void setResetConfirmEnabled(bool enabled);
    void setSettingsFile(const QString &path);

    // 1-4 for the checked cipher; 1 (logged) when none is.
    int getEncryptMethod() const;
    // Writes the keys that belong to OK ("DoNotAsk" false again when reset is set) and the settings
    // file; a backup or mount value is written only when it differs from the one in force (a new
    // mount type applies from the next logon, as its note says). Returns VYNSettings' result.
    int saveSettings(bool reset, ShellChoices &choices);

    // The backup folder a "BackupLocation" entry gives, empty for no entry: the location's tip.
    static QString backupFolderTip(int location);
    // What the mount options say under the choice: nothing when it is the one in force.
    static QString mountNote(int chosen, int inForce);

signals:
    void saveReset();

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnResetConfirm_clicked();
    void chkRetention_Click();
    void on_cboBackupLocation_currentIndexChanged(int index);
    void on_cboMountType_currentIndexChanged(int index);
    void pushButton_Click();
    void on_cbPassword_stateChanged(int state);

private:
    void updateBackupLocationTip();
    // The cipher id of the checked radio button, 0 when none is.
    int checkedCipher() const;

    QString settingsFile;
    // The mount type the program uses now, against which a choice is new.
    int mountInForce = -1;
    Ui::OptionsDialog *ui;
};

#endif
