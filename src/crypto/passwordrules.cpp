/*
 * Judges passwords by the character classes they contain and by the size of the search space they
 * suggest. passwordStrength first rejects what is short, or becomes short once an excluded word,
 * sequences or repeats are taken out, and then compares alphabet size to the power of length with
 * fixed limits. The functions share no state.
 */
#include "passwordrules.h"

#include <QRegExp>

#include <cmath>

namespace {

bool matches(const char *pattern, const QString &text)
{
    return QRegExp(QLatin1String(pattern)).indexIn(text) != -1;
}

// Latin-1 value of a unit; units above U+00FF count as 0.
int latin1(QChar c)
{
    return c.unicode() > 0xFF ? 0 : c.unicode();
}

} // namespace

bool hasLowerCase(const QString &text)
{
    return matches("(.*[a-z].*)", text);
}

bool hasUpperCase(const QString &text)
{
    return matches("(.*[A-Z].*)", text);
}

bool hasDigit(const QString &text)
{
    return matches("(.*[0-9].*)", text);
}

bool hasSpecialCharacter(const QString &text)
{
    // As the dialogs have always had it: ",-," is a range of one comma, "\," an escaped comma,
    // so neither the hyphen nor the backslash counts.
    return matches("(.*[;,:,-,_,=,+,\\,|,/,?,^,&,!,.,@,$,#,*,(,),%,~,<,>,{,}].*)", text);
}

bool hasNonAsciiCharacter(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() >= 128)
            return true;
    }
    return false;
}

QString removeSequential(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString out(text.at(0));
    for (int i = 1; i < text.size(); ++i) {
        // Neighbours are compared in the original text, not in the output, so "abcd" and "abab"
        // both shrink to "a". Two units above U+00FF have step 0 and are kept.
        const int step = latin1(text.at(i)) - latin1(text.at(i - 1));
        if (step != 1 && step != -1)
            out += text.at(i);
    }
    return out;
}

QString removeRepeats(const QString &text, int n)
{
    QString out;
    int i = 0;
    while (i < text.size()) {
        // The last copy of a run stays: with n = 2, "ababab" skips two pairs and gives "ab". An n
        // of zero or less returns the text unchanged.
        if (n > 0 && i + 2 * n <= text.size() && text.midRef(i, n) == text.midRef(i + n, n)) {
            i += n;
            continue;
        }
        out += text.at(i);
        ++i;
    }
    return out;
}

int passwordStrength(const QString &password, const QString &excludedWord)
{
    if (password.size() <= 5)
        return StrengthWeak;
    QString withoutWord = password;
    if (!excludedWord.isEmpty())
        withoutWord.remove(excludedWord, Qt::CaseSensitive);
    if (withoutWord.size() <= 5 || removeSequential(password).size() <= 5)
        return StrengthWeak;
    // Indexed by n - 1: "xk7xk7xk7" shrinks to 3 units for n = 3 and is therefore weak.
    const int repeatLimits[] = { 5, 5, 3, 2 };
    for (int n = 1; n <= 4; ++n) {
        if (removeRepeats(password, n).size() <= repeatLimits[n - 1])
            return StrengthWeak;
    }
    const bool lower = hasLowerCase(password);
    const bool upper = hasUpperCase(password);
    int alphabet = lower && upper ? 52 : (lower || upper ? 26 : 0);
    if (hasDigit(password))
        alphabet += 10;
    if (hasSpecialCharacter(password))
        alphabet += 64;
    // Eight lower-case letters give 26^8, between 26^6 and 26^10, hence fair. Without a recognised
    // class the alphabet is 0 and the result weak.
    const double x = std::pow(double(alphabet), double(password.size()));
    if (x < std::pow(26.0, 6))
        return StrengthWeak;
    if (x < std::pow(26.0, 10))
        return StrengthFair;
    return x < std::pow(26.0, 14) ? StrengthGood : StrengthStrong;
}
