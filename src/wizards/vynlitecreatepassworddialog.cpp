#include "vynlitecreatepassworddialog.h"

#include "dialoghost.h"
#include "modalrunner.h"
#include "newpasswordrules.h"
#include "ui_vynlitecreatepassworddialog.h"
#include "vir_keypad_dialog.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "windowtext.h"

#include <QMessageBox>
#include <QPushButton>

VYNLiteCreatePasswordDialog::VYNLiteCreatePasswordDialog(QWidget *parent, DialogHost *host)
    : VYNDialog(parent)
    , ui(new Ui::VYNLiteCreatePasswordDialog)
    , opener(parent)
    , host(host ? host : dynamic_cast<DialogHost *>(parent))
{
    Q_INIT_RESOURCE(wizard);
    ui->setupUi(this);
    translateButtons();
    prepareNewPasswordForm(this, ui->buttonBox, { ui->lnePassword, ui->lneRePassword });
    // The two fields read left to right whatever the language.
    ui->lnePassword->setLayoutDirection(Qt::LeftToRight);
    ui->lneRePassword->setLayoutDirection(Qt::LeftToRight);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
}

VYNLiteCreatePasswordDialog::~VYNLiteCreatePasswordDialog()
{
    delete ui;
}

QString VYNLiteCreatePasswordDialog::password() const
{
    return ui->lnePassword->text();
}

QString VYNLiteCreatePasswordDialog::hint() const
{
    return ui->passwordHint->text();
}

void VYNLiteCreatePasswordDialog::setHint(const QString &hint)
{
    ui->passwordHint->setText(hint);
}

void VYNLiteCreatePasswordDialog::saveHint()
{
    VYNSettings *settings = VYNSettings::instance();
    settings->setValue(QStringLiteral("passwordhint"), hint());
    if (settings->write() != VYNSettings::Done)
        LOG_ERROR << "the password hint could not be saved";
}

bool VYNLiteCreatePasswordDialog::isValid() const
{
    return lengthOk && mixedCaseOk && digitOk && specialOk && passwordsMatch && asciiOnly;
}

void VYNLiteCreatePasswordDialog::updateOkButton()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(isValid());
}

void VYNLiteCreatePasswordDialog::setTextColor(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void VYNLiteCreatePasswordDialog::validate()
{
    const NewPasswordRules rules = showNewPasswordRules(ui->lnePassword->text(), ui->lneRePassword->text(),
        { ui->chk6Character, ui->chkUpperLower, ui->chkNumeric, ui->chkSpecialCharacter, ui->lblPasswordMatch });
    lengthOk = rules.longEnough;
    mixedCaseOk = rules.mixedCase;
    digitOk = rules.digit;
    specialOk = rules.special;
    passwordsMatch = rules.entriesEqual;
    asciiOnly = rules.english;
    if (!asciiOnly) {
        // Clearing runs this check again, for the empty field.
        ui->lnePassword->clear();
        QMessageBox box(QMessageBox::Warning, opener ? opener->windowTitle() : QString(),
            WindowText::tr("Please use English characters"), QMessageBox::Ok, this);
        ModalRunner::runModal(&box);
    }
    updateOkButton();
}

void VYNLiteCreatePasswordDialog::on_lnePassword_textChanged(const QString &)
{
    validate();
}

void VYNLiteCreatePasswordDialog::on_lneRePassword_textChanged(const QString &)
{
    validate();
}

void VYNLiteCreatePasswordDialog::accept()
{
    emit userAction();
    VYNDialog::accept();
}

void VYNLiteCreatePasswordDialog::on_buttonBox_accepted()
{
    accept();
}

void VYNLiteCreatePasswordDialog::on_buttonBox_rejected()
{
    emit userAction();
    reject();
}

void VYNLiteCreatePasswordDialog::on_btnVK1_clicked()
{
    openKeyPad(ui->lnePassword);
}

void VYNLiteCreatePasswordDialog::on_btnVK2_clicked()
{
    openKeyPad(ui->lneRePassword);
}

void VYNLiteCreatePasswordDialog::openKeyPad(QLineEdit *field)
{
    Vir_KeyPad_Dialog::enterInto(field, windowTitle(), [this](Vir_KeyPad_Dialog &keypad) {
        if (host)
            DialogHostRun::tieToLock(*host, &keypad);
        connect(&keypad, &Vir_KeyPad_Dialog::userAction, this, &VYNDialog::On_UserAction);
    });
    emit userAction();
}

void VYNLiteCreatePasswordDialog::translateButtons()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(WindowText::tr("OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(WindowText::tr("Cancel"));
}

void VYNLiteCreatePasswordDialog::changeEvent(QEvent *event)
{
    VYNDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        translateButtons();
        // The new language starts from empty fields, as the form has them.
        ui->lnePassword->clear();
        ui->lneRePassword->clear();
        ui->passwordHint->clear();
    }
}
