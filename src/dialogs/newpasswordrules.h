#ifndef NEWPASSWORDRULES_H
#define NEWPASSWORDRULES_H

#include <QString>

#include <initializer_list>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class VYNDialog;

// What the password forms (the change-password dialog, the setup wizard's password page) show of
// a new password: four rule boxes ticked as the rules hold and a red line while the two entries
// differ.
struct NewPasswordRules
{
    bool longEnough = false; // more than 6 characters
    bool mixedCase = false;
    bool digit = false;
    bool special = false;
    bool entriesEqual = false;
    bool english = true; // nothing of code 128 or above

    bool allHold() const { return longEnough && mixedCase && digit && special && entriesEqual && english; }
};

struct NewPasswordRuleWidgets
{
    QCheckBox *length;
    QCheckBox *mixedCase;
    QCheckBox *digit;
    QCheckBox *special;
    QLabel *mismatch;
};

// Checks the new password and its repeat and shows the result; the mismatch line only while both
// are filled in.
NewPasswordRules showNewPasswordRules(
    const QString &password, const QString &again, const NewPasswordRuleWidgets &widgets);
// The forms' common start: OK off (orange once enabled) until the rules hold, and every edit of
// the password fields a user action of the dialog.
void prepareNewPasswordForm(
    VYNDialog *dialog, QDialogButtonBox *buttons, std::initializer_list<QLineEdit *> passwordFields);
// The mismatch line alone, for a change of the repeated entry.
void showPasswordMismatch(QLabel *mismatch, bool shown);

#endif
