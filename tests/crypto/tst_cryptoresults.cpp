/*
 * Pins the integer behind each named result in the table, so that renumbering an enumerator fails
 * here instead of quietly changing what callers log and compare. values_data() lays out one row
 * per name, with the enumerator cast to int beside the literal number it must have. Qt Test then
 * runs values() once for each row and hands it the two columns. The rows do not depend on each
 * other, so a changed number fails only its own row, and the row's name says which enumerator
 * moved.
 */
#include "filecipher.h"
#include "passwordrules.h"
#include "testmain.h"
#include "vynciphers.h"
#include "vyncryptofile.h"

#include <QtTest>

// The values of the named results of the crypto layer. They are logged and compared by callers,
// so this is the one place their numbers are written; every other test uses the names.
class TestCryptoResults : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
};

void TestCryptoResults::values_data()
{
    // QFETCH in values() finds the columns by these strings and checks their type, so name and
    // type must be changed in both places together.
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("value");

    QTest::newRow("CryptoResult::Done") << int(CryptoResult::Done) << 0;
    QTest::newRow("CryptoResult::Failed") << int(CryptoResult::Failed) << 1;
    // The one negative value in the table. It cannot be mistaken for a position inside a 16-byte
    // block, 0 to 15, which is what ctrTransform() returns in the cipher tests.
    QTest::newRow("CtrFailed") << int(CtrFailed) << -1;

    QTest::newRow("WriteHeaderResult::Done") << int(WriteHeaderResult::Done) << 0;
    // The numbers have gaps: 14 is a failed write here and also in UpdateHeaderResult,
    // VYNCryptoFile and FileCipherResult.
    QTest::newRow("WriteHeaderResult::NotWritten") << int(WriteHeaderResult::NotWritten) << 14;

    QTest::newRow("ReadHeaderResult::Done") << int(ReadHeaderResult::Done) << 0;
    QTest::newRow("ReadHeaderResult::Damaged") << int(ReadHeaderResult::Damaged) << 1;
    QTest::newRow("ReadHeaderResult::OtherCipher") << int(ReadHeaderResult::OtherCipher) << 2;
    QTest::newRow("ReadHeaderResult::UnknownVersion") << int(ReadHeaderResult::UnknownVersion) << 3;

    QTest::newRow("ReadHeaderFileResult::Done") << int(ReadHeaderFileResult::Done) << 0;
    QTest::newRow("ReadHeaderFileResult::Damaged") << int(ReadHeaderFileResult::Damaged) << 1;
    QTest::newRow("ReadHeaderFileResult::Unknown") << int(ReadHeaderFileResult::Unknown) << 2;
    QTest::newRow("ReadHeaderFileResult::NotOpened") << int(ReadHeaderFileResult::NotOpened) << 3;

    QTest::newRow("UpdateHeaderResult::Done") << int(UpdateHeaderResult::Done) << 0;
    QTest::newRow("UpdateHeaderResult::TooShort") << int(UpdateHeaderResult::TooShort) << 1;
    QTest::newRow("UpdateHeaderResult::NotOpened") << int(UpdateHeaderResult::NotOpened) << 2;
    QTest::newRow("UpdateHeaderResult::UnknownVersion") << int(UpdateHeaderResult::UnknownVersion) << 3;
    // Not the number ReadHeaderResult gives the same name: OtherCipher is 2 there and 4 here. A
    // bare number has a meaning only together with the enum it came from.
    QTest::newRow("UpdateHeaderResult::OtherCipher") << int(UpdateHeaderResult::OtherCipher) << 4;
    QTest::newRow("UpdateHeaderResult::NotWritten") << int(UpdateHeaderResult::NotWritten) << 14;

    QTest::newRow("StringResult::Done") << int(StringResult::Done) << 0;
    QTest::newRow("StringResult::Failed") << int(StringResult::Failed) << 1;
    QTest::newRow("StringResult::NotOurs") << int(StringResult::NotOurs) << 2;

    QTest::newRow("VYNKeyChain::Done") << int(VYNKeyChain::Done) << 0;
    QTest::newRow("VYNKeyChain::Failed") << int(VYNKeyChain::Failed) << 1;

    QTest::newRow("VYNCryptoFile::Done") << int(VYNCryptoFile::Done) << 0;
    QTest::newRow("VYNCryptoFile::NotOpened") << int(VYNCryptoFile::NotOpened) << 1;
    QTest::newRow("VYNCryptoFile::CutShort") << int(VYNCryptoFile::CutShort) << 2;
    QTest::newRow("VYNCryptoFile::NotOurs") << int(VYNCryptoFile::NotOurs) << 3;
    QTest::newRow("VYNCryptoFile::WrongKey") << int(VYNCryptoFile::WrongKey) << 4;
    QTest::newRow("VYNCryptoFile::NoMode") << int(VYNCryptoFile::NoMode) << 5;
    // Shares 5 with NoMode, as NewFileFailed shares 6 with NoRandom, so the number alone does not
    // tell the two apart.
    QTest::newRow("VYNCryptoFile::NotCreated") << int(VYNCryptoFile::NotCreated) << 5;
    QTest::newRow("VYNCryptoFile::NoRandom") << int(VYNCryptoFile::NoRandom) << 6;
    QTest::newRow("VYNCryptoFile::NewFileFailed") << int(VYNCryptoFile::NewFileFailed) << 6;
    QTest::newRow("VYNCryptoFile::WriteFailed") << int(VYNCryptoFile::WriteFailed) << 14;
    QTest::newRow("VYNCryptoFile::ReadFailed") << int(VYNCryptoFile::ReadFailed) << 15;

    QTest::newRow("FileCipherResult::Done") << int(FileCipherResult::Done) << 0;
    QTest::newRow("FileCipherResult::NoRandom") << int(FileCipherResult::NoRandom) << 2;
    // The same number as NoRandom, while 1 does not occur among the rows of this enum.
    QTest::newRow("FileCipherResult::HeaderUnreadable") << int(FileCipherResult::HeaderUnreadable) << 2;
    QTest::newRow("FileCipherResult::HeaderNotWritten") << int(FileCipherResult::HeaderNotWritten) << 3;
    QTest::newRow("FileCipherResult::WriteFailed") << int(FileCipherResult::WriteFailed) << 14;
    QTest::newRow("FileCipherResult::ReadFailed") << int(FileCipherResult::ReadFailed) << 15;

    QTest::newRow("StrengthWeak") << int(StrengthWeak) << 0;
    QTest::newRow("StrengthFair") << int(StrengthFair) << 1;
    QTest::newRow("StrengthGood") << int(StrengthGood) << 2;
    QTest::newRow("StrengthStrong") << int(StrengthStrong) << 3;
}

void TestCryptoResults::values()
{
    QFETCH(int, named);
    QFETCH(int, value);
    QCOMPARE(named, value);
}

KW_TEST_GUILESS_MAIN(TestCryptoResults)
#include "tst_cryptoresults.moc"
