// The password change and the reminder to change it.

#include "mainwindow.h"

#include "changepassworddialog.h"
#include "commandguard.h"
#include "dialoghost.h"
#include "modalrunner.h"
#include "passwordchange.h"
#include "vaultservices.h"
#include "vynexception.h"
#include "vynexpireddate.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QDir>
#include <QMessageBox>

// Runs one dialog object until an attempt is settled: the same or a wrong password brings it up
// again, while Cancel, a lock, an exception or any other outcome ends the loop. Each way out of
// the loop passes the startTimeOut at the end.
void MainWindow::on_actionChange_Password_triggered()
{
    stopTimeOut();
    ChangePasswordDialog dialog(this);
    dialog.setWindowTitle(title() + tr(" - Change password"));
    DialogHostRun::tieToAutoLock(*this, &dialog);
    for (;;) {
        // The timeout runs while the dialog waits for input and is stopped again after OK, so that
        // it does not run out during changePassword.
        startTimeOut();
        if (ModalRunner::runModal(&dialog) != QDialog::Accepted)
            break;
        stopTimeOut();
        try {
            const int changed = changePassword(dialog);
            if (changed == PasswordChange::SamePassword) {
                // Nothing changed: the reminder still counts from the last real change.
                inform(QMessageBox::Information,
                    tr("The new password is the same as your current password, so your password was not changed. "
                       "Please enter a different new password."));
            } else if (changed == PasswordChange::WrongPassword) {
                inform(QMessageBox::Information, tr("The current password entered is invalid. Please try again."));
            } else {
                // Takes Changed and ListNotWritten alike: changePassword has already told the user
                // about either, so the dialog is not shown again.
                break;
            }
            // A lock during the box leaves the logon page, where no command may open again.
            if (isLoginPageShown())
                break;
        } catch (const VYNException &e) {
            windowBox(QMessageBox::Warning, QString::fromUtf8(e.what()));
            break;
        }
    }
    startTimeOut();
}

// Tells the user itself about ListNotWritten and Changed; the other results go back untold, for
// the calling loop to word.
int MainWindow::changePassword(const ChangePasswordDialog &dialog)
{
    const VYNKey oldKey = VYNKey::fromPassword(dialog.currentPassword(), false);
    const VYNKey newKey = VYNKey::fromPassword(dialog.newPassword(), false);
    const PasswordChange::Outcome outcome
        = PasswordChange::change(VYNFileSystem::instance(), VaultServices::vaultListFileName(), oldKey, newKey);
    if (outcome.result == PasswordChange::ListNotWritten) {
        warn(WindowText::withCause(tr("The password could not be changed."), outcome.reason));
        return outcome.result;
    }
    if (outcome.result != PasswordChange::Changed)
        return outcome.result;
    // Switched only after change() reports Changed: the returns above leave the old key, hint and
    // date in force.
    VaultServices::setMasterKey(newKey);
    if (dialog.hint() != passwordHint) {
        passwordHint = dialog.hint();
        dialog.saveHint();
    }
    // passwordReminder() creates the reminder if there is none yet, so this call has to come
    // before the lines that use the pointer directly.
    passwordReminder()->setDate(QDateTime::currentDateTime());
    lastPasswordChange = reminder->date();
    // In place but not confirmed by the disk counts as saved, as the list does.
    const bool dateSaved = reminder->save() != VYNSettings::Failed;
    if (!dateSaved)
        LOG_ERROR << "the date of the password change could not be saved";
    LOG_INFO << "password changed";
    QStringList told;
    if (!outcome.notRewrapped.isEmpty())
        told << tr("The password was changed, but the key files of these vaults could not be updated: %1. They "
                   "still open with the old password when they are added again.")
                    .arg(outcome.notRewrapped.join(QStringLiteral(", ")));
    if (!outcome.writtenElsewhere.isEmpty())
        told << tr("The password was changed. The key files of these vaults are left as they are for now, since "
                   "another copy of the program writes them: %1. Each follows the new password as soon as this "
                   "program writes the vault again.")
                    .arg(outcome.writtenElsewhere.join(QStringLiteral(", ")));
    // Must stay ahead of the notices below, which add to the success sentence rather than replace
    // it. If only the disk's confirmation is lacking, told holds two entries: the success and the
    // notice.
    if (told.isEmpty())
        told << tr("Your password has been changed.");
    if (outcome.unconfirmed)
        told << WindowText::withCause(
            tr("The new vault list was saved, but the disk could not confirm it."), outcome.reason);
    if (outcome.restoreNotesLeft)
        told << tr("The program's notes of past restores could not be written under the new password. Until a "
                   "restore completes again, a restore cut short is not finished at the next start: its note is set "
                   "aside and named to you, and nothing it names is moved or removed.");
    if (!dateSaved)
        told << tr("The date of this change could not be saved in the settings: once the program is started "
                   "again, the reminder to change your password counts from your earlier change.");
    // One entry alone does not prove success: a single failed key file also gives size 1, hence
    // the second test. Plain success, or only vaults written elsewhere, gets the information box;
    // two or more entries get the warning.
    if (told.size() == 1 && outcome.notRewrapped.isEmpty())
        inform(QMessageBox::Information, told.first());
    else
        warn(told.join(QStringLiteral("\n\n")));
    return outcome.result;
}

// Silent when logged out or when followMarkedChain succeeds. The login test comes first, so the
// master key is not asked for while logged out.
void MainWindow::followPasswordOnceWritten(VYNVault *vault)
{
    if (!loggedIn
        || PasswordChange::followMarkedChain(VYNFileSystem::instance(), VaultServices::masterKey(), vault->getUuid()))
        return;
    // Held to the end of the method, so it covers the warning box.
    AutoLockPause pause(*this);
    warn(tr("This program writes the vault %1 again, but its key file %2 could not be brought to your current "
            "password: it still opens with your earlier one. It is tried again at your next logon.")
             .arg(vault->getName(), QDir::toNativeSeparators(vault->getKeyChainFileName())));
}

// The two members are read only when the object is made. A later change must therefore go to the
// object as well as the member, as the options command and changePassword do.
VYNExpiredDate *MainWindow::passwordReminder()
{
    if (!reminder) {
        reminder = new VYNExpiredDate(this);
        reminder->setDate(lastPasswordChange);
        reminder->setDays(passwordRemindDays);
    }
    return reminder;
}

void MainWindow::actionPasswordExpired_triggered()
{
    stopTimeOut();
    const int answer = askQuestion(QMessageBox::Question, title(),
        tr("Your %1 password has reached it's timeout date. It is recommended that you change your password often "
           "to ensure the highest level of security. Would you like to change it now?")
            .arg(title()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // The command starts the timeout again itself before it returns, so the call below matters
    // most after No.
    if (answer == QMessageBox::Yes)
        on_actionChange_Password_triggered();
    startTimeOut();
}
