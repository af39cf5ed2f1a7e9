/*
 * Judges a new password and its repeat, shows the outcome in the widgets the form hands in, and
 * returns it for the form to act on. prepareNewPasswordForm is the one-time set-up with OK off;
 * nothing here turns OK on again, so the form does that from the returned rules.
 */
#include "newpasswordrules.h"

#include "dialogcommon.h"
#include "passwordrules.h"
#include "vyndialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NewPasswordRules showNewPasswordRules(
    const QString &password, const QString &again, const NewPasswordRuleWidgets &widgets)
{
    NewPasswordRules rules;
    // Six characters fail, seven pass.
    rules.longEnough = password.length() > 6;
    rules.mixedCase = hasLowerCase(password) && hasUpperCase(password);
    rules.digit = hasDigit(password);
    rules.special = hasSpecialCharacter(password);
    // Two empty entries count as equal; the length rule still keeps allHold false.
    rules.entriesEqual = password == again;
    // Has no box among the widgets: a form learns of it only from the returned rules.
    rules.english = !hasNonAsciiCharacter(password);
    widgets.length->setChecked(rules.longEnough);
    widgets.mixedCase->setChecked(rules.mixedCase);
    widgets.digit->setChecked(rules.digit);
    widgets.special->setChecked(rules.special);
    // With one entry still empty the line stays blank, though entriesEqual is already false.
    showPasswordMismatch(widgets.mismatch, !rules.entriesEqual && !password.isEmpty() && !again.isEmpty());
    return rules;
}

void showPasswordMismatch(QLabel *mismatch, bool shown)
{
    mismatch->setText(shown ? QCoreApplication::translate("MainWindowClass", "Passwords do not match") : QString());
}

void prepareNewPasswordForm(
    VYNDialog *dialog, QDialogButtonBox *buttons, std::initializer_list<QLineEdit *> passwordFields)
{
    // Room inside each button: under the form's style sheet, right to left, a button's text is put
    // at its far edge, away from its icon.
    buttons->setStyleSheet(DialogCommon::pushButtonStyleSheet());
    // The button box must have an OK button, as the pointer is used unchecked.
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    ok->setStyleSheet(QStringLiteral("QPushButton:enabled { background:%1;color:%2 } "
                                     "QPushButton:disabled  { color: rgb(200, 200, 200);}")
                          .arg(QStringLiteral("#f0772e"), QStringLiteral("#ffffff")));
    for (QLineEdit *field : passwordFields) {
        QObject::connect(field, &QLineEdit::editingFinished, dialog, &VYNDialog::On_UserAction);
        QObject::connect(field, &QLineEdit::textChanged, dialog, &VYNDialog::On_UserAction);
        // Moving the cursor without typing counts as activity too.
        QObject::connect(field, &QLineEdit::cursorPositionChanged, dialog, &VYNDialog::On_UserAction);
    }
}
