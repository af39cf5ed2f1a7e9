/*
 * Collects the current password, a new one typed twice and a hint, and leaves the change itself to
 * the caller, who reads the getters afterwards. Each edit of either new-password field runs
 * validate, which shows the rules, keeps the result and switches the OK button. Accepting,
 * rejecting and using a keypad also emit userAction.
 */
#include "changepassworddialog.h"

#include "modalrunner.h"
#include "newpasswordrules.h"
#include "ui_changepassworddialog.h"
#include "vir_keypad_dialog.h"
#include "vynlogging.h"
#include "vynsettings.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Looks the text up in the main window's translation context, so those translations serve here
// too.
QString mainWindowText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

} // namespace

ChangePasswordDialog::ChangePasswordDialog(QWidget *parent)
    : VYNDialog(parent)
    , ui(new Ui::ChangePasswordDialog)
    , opener(parent)
{
    ui->setupUi(this);
    translateButtons();
    // The form helper gets the three password fields; the hint field is not among them.
    prepareNewPasswordForm(this, ui->buttonBox, { ui->lnePassword, ui->lneRePassword, ui->lneCurPwd });
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ChangePasswordDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &ChangePasswordDialog::reject);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
        | Qt::CustomizeWindowHint);
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    delete ui;
}

QString ChangePasswordDialog::currentPassword() const
{
    return ui->lneCurPwd->text();
}

QString ChangePasswordDialog::newPassword() const
{
    return ui->lnePassword->text();
}

QString ChangePasswordDialog::hint() const
{
    return ui->passwordHint->text();
}

void ChangePasswordDialog::setHint(const QString &hint)
{
    ui->passwordHint->setText(hint);
}

// Sets the value first, then writes the file; a failure is logged and also returned, so the caller
// can still tell the user.
int ChangePasswordDialog::saveHint(VYNSettings &settings) const
{
    settings.setValue(QStringLiteral("passwordhint"), hint());
    const int result = settings.write();
    if (result != VYNSettings::Done)
        LOG_ERROR << "the password hint could not be saved";
    return result;
}

int ChangePasswordDialog::saveHint() const
{
    return saveHint(*VYNSettings::instance());
}

// The signal goes out before the base class ends the dialog, while listeners still find it open.
void ChangePasswordDialog::accept()
{
    emit userAction();
    VYNDialog::accept();
}

void ChangePasswordDialog::reject()
{
    emit userAction();
    VYNDialog::reject();
}

void ChangePasswordDialog::translateButtons()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(mainWindowText("OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(mainWindowText("Cancel"));
}

void ChangePasswordDialog::validate()
{
    rules = showNewPasswordRules(ui->lnePassword->text(), ui->lneRePassword->text(),
        { ui->chk6Character, ui->chkUpperLower, ui->chkNumeric, ui->chkSpecialCharacter, ui->lblPasswordMatch });
    // A new password with other characters is thrown away whole. The nested check has set the OK
    // button for the empty field by the time clear() returns, so this run leaves after the warning
    // without touching it.
    if (!rules.english) {
        // Clearing runs this check again, for the empty field.
        ui->lnePassword->clear();
        QMessageBox box(QMessageBox::Warning, opener ? opener->windowTitle() : QString(),
            mainWindowText("Please use English characters"), QMessageBox::Ok, this);
        ModalRunner::runModal(&box);
        return;
    }
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(rules.allHold());
}

// Connected by its name through setupUi: renaming the widget or the slot breaks the link without a
// compile error.
void ChangePasswordDialog::on_lnePassword_textChanged(const QString &)
{
    validate();
}

void ChangePasswordDialog::on_lneRePassword_textChanged(const QString &)
{
    validate();
}

void ChangePasswordDialog::on_btnVK1_clicked()
{
    openKeyPad(ui->lneCurPwd);
}

void ChangePasswordDialog::on_btnVK2_clicked()
{
    openKeyPad(ui->lnePassword);
}

void ChangePasswordDialog::on_btnVK3_clicked()
{
    openKeyPad(ui->lneRePassword);
}

void ChangePasswordDialog::openKeyPad(QLineEdit *field)
{
    Vir_KeyPad_Dialog::enterInto(field, windowTitle(), [this](Vir_KeyPad_Dialog &keypad) {
        // The opener may be null or a plain widget without this signal, so the signal is looked up
        // by name first; a lock then closes the keypad as well.
        if (opener && opener->metaObject()->indexOfSignal("appLocked()") >= 0)
            connect(opener, SIGNAL(appLocked()), &keypad, SLOT(reject()));
        connect(&keypad, &Vir_KeyPad_Dialog::userAction, this, &VYNDialog::On_UserAction);
    });
    emit userAction();
}

void ChangePasswordDialog::changeEvent(QEvent *event)
{
    // The button texts come from the main window's context, not from the form, so they are set
    // again after retranslateUi.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        translateButtons();
    }
    VYNDialog::changeEvent(event);
}
