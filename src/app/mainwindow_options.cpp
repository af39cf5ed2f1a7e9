// The options command: the options dialog filled from the settings and the window, its answers
// applied at once after OK.

#include "mainwindow.h"

#include "backupfolder.h"
#include "dialoghost.h"
#include "optionsdialog.h"
#include "shellvalues.h"
#include "startupchoices.h"
#include "vynexpireddate.h"
#include "vynlogging.h"
#include "vynsettings.h"

#include <QTimer>

namespace {

// The id comes from the settings as a plain int, so it may match none of the four cases. Nothing
// is ticked then, while cipherIdForNewVaults keeps the odd value until OK replaces it with the
// dialog's choice.
void checkCipher(OptionsDialog &dialog, int cipherId)
{
    switch (cipherId) {
    case CipherAes128:
        dialog.setAes128Checked(true);
        break;
    case CipherAes256:
        dialog.setAes256Checked(true);
        break;
    case CipherAes512:
        dialog.setAes512Checked(true);
        break;
    case CipherAes1024:
        dialog.setAes1024Checked(true);
        break;
    default:
        // The form's own choice, AES 128, stays.
        break;
    }
}

OptionsDialog::ShellChoices shellChoices()
{
    OptionsDialog::ShellChoices choices;
    choices.retentionBackup = ShellValues::retentionBackup;
    choices.numberOfBackups = ShellValues::numberOfBackups;
    choices.backupLocation = ShellValues::backupLocation;
    choices.mountType = VaultServices::mountType();
    return choices;
}

// A new mount type applies to the vaults loaded from now on; those loaded stay as they are.
void applyShellChoices(const OptionsDialog::ShellChoices &choices)
{
    ShellValues::retentionBackup = choices.retentionBackup;
    ShellValues::numberOfBackups = choices.numberOfBackups;
    // backupFolder is derived from backupLocation, so the two change together; with an unchanged
    // location the present folder value stays and forLocation is not called.
    if (choices.backupLocation != ShellValues::backupLocation) {
        ShellValues::backupLocation = choices.backupLocation;
        ShellValues::backupFolder = BackupFolder::forLocation(choices.backupLocation);
    }
    VaultServices::setMountType(choices.mountType);
}

} // namespace

void MainWindow::on_actionOptions_triggered()
{
    // Paired with startTimeOut at the end: a return added in between would have to start the
    // timeout again itself.
    stopTimeOut();
    // The member outlives the dialog. Without this, a reset asked for in an earlier run that ended
    // in Cancel would be handed to saveSettings by this OK.
    resetConfirmDelete = false;
    OptionsDialog dialog(this);
    dialog.setWindowTitle(title() + tr(" - Options"));
    connect(&dialog, &OptionsDialog::saveReset, this, &MainWindow::SaveResetConfirmDelete);

    VYNSettings *settings = VYNSettings::instance();
    // Read into the member before the dialog opens, so the value from the settings stays in force
    // after Cancel too.
    cipherIdForNewVaults = settings->value(QStringLiteral("encryptionMethod"), defaultCipherId()).toInt();
    const bool doNotAsk = settings->value(QStringLiteral("DoNotAsk"), false).toBool();
    VYNExpiredDate *expiredDate = passwordReminder();
    dialog.setExpirationDays(expiredDate->days());
    dialog.setTimeoutMinutes(settings->value(QStringLiteral("MinuteOfTimeOut"), 10).toInt());
    // "Restore to default" only while the question is switched off.
    dialog.setResetConfirmEnabled(doNotAsk);
    dialog.setSettingsFile(configFilePath);
    checkCipher(dialog, cipherIdForNewVaults);
    dialog.setBackupLocation(ShellValues::backupLocation);
    dialog.setRetentionChecked(ShellValues::retentionBackup);
    dialog.setNumberOfBackupsEnabled(ShellValues::retentionBackup);
    dialog.setNumberOfBackups(ShellValues::numberOfBackups);
    dialog.setMountType(VaultServices::mountType());

    if (DialogHostRun::runTiedToAutoLock(*this, &dialog) == QDialog::Accepted) {
        autoLockMinutes = dialog.timeoutMinutes();
        // Without a timer there is only autoLockMinutes to update.
        if (autoLockTimer)
            autoLockTimer->setInterval(StartupChoices::autoLockInterval(autoLockMinutes));
        expiredDate->setDays(dialog.expirationDays());
        // Read back from the reminder rather than the dialog, so that both hold the same period
        // whatever setDays made of the number.
        passwordRemindDays = expiredDate->days();
        if (expiredDate->save() != VYNSettings::Done)
            LOG_ERROR << "the password reminder period could not be saved";
        cipherIdForNewVaults = dialog.getEncryptMethod();
        // Starts from the values in force, goes through saveSettings and is applied before the
        // result is looked at: a failed write costs the saving, not the change in this run.
        OptionsDialog::ShellChoices choices = shellChoices();
        const int written = dialog.saveSettings(resetConfirmDelete, choices);
        applyShellChoices(choices);
        if (written != VYNSettings::Done)
            warn(tr("The options apply now, but they could not be saved in the settings file; they are lost when "
                    "the program ends."));
    }
    startTimeOut();
}

// Only notes the request while the dialog is still open; it reaches saveSettings after OK.
void MainWindow::SaveResetConfirmDelete()
{
    resetConfirmDelete = true;
}
