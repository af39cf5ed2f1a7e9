/*
 * Checks the five character class predicates and passwordStrength() against one table. Each row of
 * rules_data() holds a text, a word to exclude and the expected answer of all six functions, and
 * rules() runs once per row and compares them in turn. A row named after one rule therefore pins
 * the other answers for the same text too.
 */
#include "passwordrules.h"
#include "testmain.h"

#include <QtTest>

class TestPasswordRules : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

void TestPasswordRules::rules_data()
{
    // The values of a row follow the order of these columns: text, excluded word, the five
    // booleans, then the strength.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("excluded");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("digit");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("nonAscii");
    QTest::addColumn<int>("strength");

    // Qt Test turns a plain literal into a QString when the column has that type. The second
    // literal in a row is the excluded word, empty where none is meant.
    QTest::newRow("empty") << ""
                           << "" << false << false << false << false << false << int(StrengthWeak);
    QTest::newRow("letters and digits") << "qXwY1z8"
                                        << "" << true << true << true << false << false << int(StrengthFair);
    QTest::newRow("hyphen is not special") << "ab-XY"
                                           << "" << true << true << false << false << false << int(StrengthWeak);
    QTest::newRow("backslash is not special") << "ab\\XY"
                                              << "" << true << true << false << false << false << int(StrengthWeak);
    QTest::newRow("underscore") << "a_b"
                                << "" << true << false << false << true << false << int(StrengthWeak);
    QTest::newRow("comma") << ","
                           << "" << false << false << false << true << false << int(StrengthWeak);
    QTest::newRow("braces") << "{}"
                            << "" << false << false << false << true << false << int(StrengthWeak);
    QTest::newRow("space") << "a b"
                           << "" << true << false << false << false << false << int(StrengthWeak);
    // The last letter is one unit, U+00E9, outside ASCII. The lower-case answer is already true
    // because of "caf".
    QTest::newRow("accented") << QString::fromUtf8("caf\xc3\xa9") << "" << true << false << false << false << true
                              << int(StrengthWeak);
    // Ten characters are not enough by themselves: six mixed letters further down rate higher than
    // this.
    QTest::newRow("ten equal letters") << "aaaaaaaaaa"
                                       << "" << true << false << false << false << false << int(StrengthWeak);
    QTest::newRow("alphabet sequence") << "abcdefgh"
                                       << "" << true << false << false << false << false << int(StrengthWeak);
    // Repeating a block of four classes three times still counts as strong, in contrast to
    // "xyxyxyxyxy" in the last row.
    QTest::newRow("three copies of a block") << "aB3!aB3!aB3!"
                                             << "" << true << true << true << true << false << int(StrengthStrong);
    // The lower edge of Fair: six lower-case letters allow 26^6 = 308915776 combinations.
    QTest::newRow("six letters, exactly 26^6") << "qwrtzp"
                                               << "" << true << false << false << false << false << int(StrengthFair);
    // Four classes in five characters stay Weak, while six letters of a single class are Fair, so
    // variety does not make up for the missing character.
    QTest::newRow("five characters") << "aB3!x"
                                     << "" << true << true << true << true << false << int(StrengthWeak);
    // Eight characters in three classes, one more than "qXwY1z8" above, which is Fair. With
    // "vault" excluded the result is Weak.
    QTest::newRow("excluded word") << "vaultXy1"
                                   << "vault" << true << true << true << false << false << int(StrengthWeak);
    // The same text as in the 26^6 row: an excluded word that does not occur leaves the result
    // alone.
    QTest::newRow("excluded word absent") << "qwrtzp"
                                          << "vault" << true << false << false << false << false << int(StrengthFair);
    QTest::newRow("strong") << "Tr0ub4dor&3xq"
                            << "" << true << true << true << true << false << int(StrengthStrong);
    QTest::newRow("two-letter block twice") << "xyxyxyxyxy"
                                            << "" << true << false << false << false << false << int(StrengthWeak);
}

void TestPasswordRules::rules()
{
    QFETCH(QString, text);
    QFETCH(QString, excluded);
    QFETCH(bool, lower);
    QFETCH(bool, upper);
    QFETCH(bool, digit);
    QFETCH(bool, special);
    QFETCH(bool, nonAscii);
    QFETCH(int, strength);
    QCOMPARE(hasLowerCase(text), lower);
    QCOMPARE(hasUpperCase(text), upper);
    QCOMPARE(hasDigit(text), digit);
    QCOMPARE(hasSpecialCharacter(text), special);
    QCOMPARE(hasNonAsciiCharacter(text), nonAscii);
    // Only the strength takes the excluded word into account; the predicates look at the text
    // alone.
    QCOMPARE(passwordStrength(text, excluded), strength);
}

KW_TEST_GUILESS_MAIN(TestPasswordRules)
#include "tst_passwordrules.moc"
