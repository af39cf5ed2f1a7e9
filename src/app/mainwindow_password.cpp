// The password change and the reminder to change it.

#include "mainwindow.h"

#include "changepassworddialog.h"
#include "dialoghost.h"
#include "modalrunner.h"
#include "passwordchange.h"
#include "vynexception.h"
#include "vynexpireddate.h"
#include "vynfilesystem.h"
#include "vynlogging.h"

#include <QMessageBox>

void MainWindow::on_actionChange_Password_triggered()
{
    stopTimeOut();
    ChangePasswordDialog dialog(this);
    dialog.setWindowTitle(title() + tr(" - Change password"));
    DialogHostRun::tieToAutoLock(*this, &dialog);
    for (;;) {
        startTimeOut();
        if (ModalRunner::runModal(&dialog) != QDialog::Accepted)
            break;
        stopTimeOut();
        try {
            if (changePassword(dialog) != PasswordChange::WrongPassword)
                break;
            inform(QMessageBox::Information, tr("The current password entered is invalid. Please try again."));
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

int MainWindow::changePassword(const ChangePasswordDialog &dialog)
{
    const VYNKey oldKey = VYNKey::fromPassword(dialog.currentPassword(), false);
    const VYNKey newKey = VYNKey::fromPassword(dialog.newPassword(), false);
    const PasswordChange::Outcome outcome
        = PasswordChange::change(VYNFileSystem::instance(), VaultServices::vaultListFileName(), oldKey, newKey);
    if (outcome.result == PasswordChange::ListNotWritten) {
        warn(withCause(tr("The password could not be changed."), outcome.reason));
        return outcome.result;
    }
    if (outcome.result != PasswordChange::Changed)
        return outcome.result;
    VaultServices::setMasterKey(newKey);
    if (dialog.hint() != passwordHint) {
        passwordHint = dialog.hint();
        dialog.saveHint();
    }
    passwordReminder()->setDate(QDateTime::currentDateTime());
    lastPasswordChange = reminder->date();
    if (reminder->save() != 0)
        LOG_ERROR << "the date of the password change could not be saved";
    LOG_INFO << "password changed";
    if (!outcome.notRewrapped.isEmpty()) {
        warn(tr("The password was changed, but the key files of these vaults could not be updated: %1. They still "
                "open with the old password when they are added again.")
                 .arg(outcome.notRewrapped.join(QStringLiteral(", "))));
    } else {
        inform(QMessageBox::Information, tr("Your password has been changed."));
    }
    return outcome.result;
}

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
    if (answer == QMessageBox::Yes)
        on_actionChange_Password_triggered();
    startTimeOut();
}
