#ifndef PASSWORDRULES_H
#define PASSWORDRULES_H

#include <QString>

// The character-class rules the password dialogs show, and an offered strength estimate.
bool hasLowerCase(const QString &text);
bool hasUpperCase(const QString &text);
bool hasDigit(const QString &text);
bool hasSpecialCharacter(const QString &text);
bool hasNonAsciiCharacter(const QString &text);

// The results of passwordStrength, weakest first.
enum PasswordStrength : int { StrengthWeak = 0, StrengthFair = 1, StrengthGood = 2, StrengthStrong = 3 };
// Lengths count UTF-16 units.
int passwordStrength(const QString &password, const QString &excludedWord);
QString removeSequential(const QString &text);
QString removeRepeats(const QString &text, int n);

#endif
