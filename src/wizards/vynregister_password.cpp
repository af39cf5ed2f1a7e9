// The setup wizard's password page: the rules as they are typed, the keypad, and its completion.

#include "vynregister.h"
#include "vynregister_p.h"

#include "newpasswordrules.h"
#include "ui_vynregister.h"
#include "vaultservices.h"
#include "vir_keypad_dialog.h"
#include "vynlogging.h"
#include "windowtext.h"

using namespace VYNRegisterParts;

// Tracks the rules of the new password as either field changes and, on completion, turns the
// password into the master key behind the vaults. The text slots refresh passwordRules, which
// isPasswordValid reads. finishCreatePass has new vaults made by registerStick, or else saves what
// exists under the new key, and finishPage then ends the setup or asks for the program download.
bool VYNRegister::isPasswordValid() const
{
    return passwordRules.allHold();
}

void VYNRegister::on_lnePassword_textChanged(const QString &)
{
    passwordRules = showNewPasswordRules(ui->lnePassword->text(), ui->lneRePassword->text(),
        { ui->chk6Character, ui->chkUpperLower, ui->chkNumeric, ui->chkSpecialCharacter, ui->lblPasswordMatch });
    if (!passwordRules.english) {
        ui->lnePassword->clear();
        warn(WindowText::tr("Please use English characters"));
    }
    updateButtons();
}

void VYNRegister::on_lneRePassword_textChanged(const QString &)
{
    const QString password = ui->lnePassword->text();
    const QString confirmation = ui->lneRePassword->text();
    // Two empty fields do not count as equal, yet an empty confirmation shows no mismatch, as
    // there is nothing typed to compare.
    passwordRules.entriesEqual = password == confirmation && !password.isEmpty();
    showPasswordMismatch(ui->lblPasswordMatch, !passwordRules.entriesEqual && !confirmation.isEmpty());
    updateButtons();
}

void VYNRegister::on_btnVK1_clicked()
{
    Vir_KeyPad_Dialog::enterInto(ui->lnePassword, windowTitle());
}

void VYNRegister::on_btnVK2_clicked()
{
    Vir_KeyPad_Dialog::enterInto(ui->lneRePassword, windowTitle());
}

void VYNRegister::finishCreatePass()
{
    LOG_INFO << "Password created succesfully";
    const QString password = ui->lnePassword->text();
    if (!isPasswordValid()) {
        if (password.length() <= 5)
            warn(tr("Your password must have at least six characters. Please ensure it is entered correctly."));
        else if (password != ui->lneRePassword->text())
            warn(tr("Your passwords do not match. Please ensure they are both entered correctly."));
        ui->lnePassword->selectAll();
        ui->lnePassword->setFocus();
        return;
    }
    if (createNewVaults && !passwordCompleted) {
        if (!registerStick())
            return;
    } else {
        // Adopted vaults, or a second completion after Previous on the copying page: nothing is
        // made again; the lists and this run's key chains take the key of the password typed now.
        VaultServices::setMasterKey(VYNKey::fromPassword(password, false));
        // Key chains first, lists second. A failure in either keeps the page, and the next
        // completion repeats both.
        if (!rewrapCreatedVaults() || !saveVaultLists())
            return;
    }
    // Set only after success, so that a failed first try makes its vaults again from the start.
    passwordCompleted = true;
    passwordHint = ui->PasswordHint->text();
    // The copying page comes first because downloadFail shows an error only while that page is
    // current.
    setPage(CopyingPage);
    finishPage();
}

void VYNRegister::finishPage()
{
    if (installMode == ThisComputer || VaultServices::runningFromFlashDrive())
        setPage(DonePage);
    else
        requestApplicationDownload();
}
