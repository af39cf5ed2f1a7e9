#include "newpasswordrules.h"

#include "passwordrules.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

NewPasswordRules showNewPasswordRules(
    const QString &password, const QString &again, const NewPasswordRuleWidgets &widgets)
{
    NewPasswordRules rules;
    rules.longEnough = password.length() > 6;
    rules.mixedCase = hasLowerCase(password) && hasUpperCase(password);
    rules.digit = hasDigit(password);
    rules.special = hasSpecialCharacter(password);
    rules.entriesEqual = password == again;
    rules.english = !hasNonAsciiCharacter(password);
    widgets.length->setChecked(rules.longEnough);
    widgets.mixedCase->setChecked(rules.mixedCase);
    widgets.digit->setChecked(rules.digit);
    widgets.special->setChecked(rules.special);
    showPasswordMismatch(widgets.mismatch, !rules.entriesEqual && !password.isEmpty() && !again.isEmpty());
    return rules;
}

void showPasswordMismatch(QLabel *mismatch, bool shown)
{
    mismatch->setText(shown ? QCoreApplication::translate("MainWindowClass", "Passwords do not match") : QString());
}
