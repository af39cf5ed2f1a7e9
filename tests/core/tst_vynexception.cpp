/*
 * Checks VYNException: the number and text behind each code, exceptions made from a text, copies,
 * and that throwing prints nothing in a normal run. The code table is driven by rows, one
 * exception per row, while the other tests throw or build their own. The last test swaps Qt's
 * message handler for one that collects messages in a list and puts the old one back before it
 * looks at them.
 */
#include "testmain.h"
#include "vynexception.h"

#include <QtTest>

class TestVYNException : public QObject
{
    Q_OBJECT

private slots:
    void codeTable_data();
    void codeTable();
    void fromText();
    void copyKeepsMessageAndCode();
    void throwingWritesNothingInANormalRun();
};

void TestVYNException::codeTable_data()
{
    // The one place the codes' values are written: names, values and texts.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // The first column takes the number from the enum, the second states it by hand. Renumbering
    // the enum therefore fails the row instead of passing unnoticed.
    QTest::newRow("0 NoError") << int(VYNException::NoError) << 0 << "No error.";
    QTest::newRow("1 GeneralError") << int(VYNException::GeneralError) << 1 << "General error.";
    QTest::newRow("2 DiskFull") << int(VYNException::DiskFull) << 2 << "Disk is full.";
    QTest::newRow("3 InvalidName")
        << int(VYNException::InvalidName) << 3
        << "The filename contains characters that are not allowed on all platforms and cannot be copied.";
    QTest::newRow("4 FileExists") << int(VYNException::FileExists) << 4 << "File already exists.";
    QTest::newRow("5 EncryptFailed")
        << int(VYNException::EncryptFailed) << 5
        << "It is not possible to encrypt the selected file. This may be due to a restriction of the USB "
           "flash drive file system or the drive is full.";
    // No name goes with 6 in this table. Such a number is kept as the code and has an empty text,
    // as do 21 and -1 past either end.
    QTest::newRow("6") << 6 << 6 << "";
    QTest::newRow("7 CopyFailed") << int(VYNException::CopyFailed) << 7 << "Unable to copy the file.";
    QTest::newRow("8 NotFound") << int(VYNException::NotFound) << 8 << "The item was not found.";
    QTest::newRow("9 NoDestination") << int(VYNException::NoDestination) << 9
                                     << "Destination directory does not exist.";
    QTest::newRow("10 InvalidPointer") << int(VYNException::InvalidPointer) << 10 << "Invalid pointer.";
    QTest::newRow("11 WriteProtected") << int(VYNException::WriteProtected) << 11 << "Vault is write protected.";
    QTest::newRow("12 WrongKey") << int(VYNException::WrongKey) << 12 << "Wrong key.";
    QTest::newRow("13 Locked") << int(VYNException::Locked) << 13 << "Item is locked by another thread.";
    QTest::newRow("14 WriteFailed") << int(VYNException::WriteFailed) << 14 << "Cannot write data to disk.";
    QTest::newRow("15 ReadFailed") << int(VYNException::ReadFailed) << 15 << "Cannot read data from disk.";
    QTest::newRow("16 Cancelled") << int(VYNException::Cancelled) << 16 << "Action cancelled.";
    QTest::newRow("17 VaultNotFound") << int(VYNException::VaultNotFound) << 17 << "Vault not found.";
    QTest::newRow("18 EncryptionError") << int(VYNException::EncryptionError) << 18 << "Encryption error.";
    QTest::newRow("19 AccessDenied") << int(VYNException::AccessDenied) << 19 << "Access denied.";
    QTest::newRow("20 FileNotFound") << int(VYNException::FileNotFound) << 20 << "File not found.";
    QTest::newRow("21") << 21 << 21 << "";
    QTest::newRow("-1") << -1 << -1 << "";
}

void TestVYNException::codeTable()
{
    QFETCH(int, code);
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(code, value);
    const VYNException e(code);
    QCOMPARE(e.code(), code);
    // what() returns UTF-8 bytes, so they are decoded before the comparison.
    QCOMPARE(QString::fromUtf8(e.what()), text);
}

void TestVYNException::fromText()
{
    const VYNException e(QStringLiteral("Duplicate item name."));
    // A text brings no code of its own, so the general one, 1, is used.
    QCOMPARE(e.code(), int(VYNException::GeneralError));
    QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Duplicate item name."));

    // 18 characters but 21 bytes, since each of the three umlauts takes two in UTF-8. A conversion
    // to Latin-1 would give 18 and fail.
    const QString umlauts = QStringLiteral("Schlüssel fehlt ÄÖ");
    const VYNException u(umlauts);
    // The pointer is kept across the next call. It has to lead into memory the exception owns, not
    // into a temporary that is gone when what() returns.
    const char *first = u.what();
    QCOMPARE(QByteArray(first), umlauts.toUtf8());
    QCOMPARE(u.what(), first); // stable across calls
    // Read once more after the second call, which must not have changed what the first one
    // returned.
    QCOMPARE(QByteArray(first), umlauts.toUtf8());
}

void TestVYNException::copyKeepsMessageAndCode()
{
    try {
        try {
            throw VYNException(VYNException::Locked);
        } catch (const VYNException &e) {
            // Throws a new object copied from the caught one, where a bare "throw;" would pass on
            // the original. The original ends with this handler, so the copy's text has to outlive
            // it.
            throw VYNException(e);
        }
    } catch (const VYNException &copy) {
        QCOMPARE(copy.code(), int(VYNException::Locked));
        QCOMPARE(QString::fromUtf8(copy.what()), QStringLiteral("Item is locked by another thread."));
    }
}

namespace {
// Qt's message handler is a plain function without a context argument, so it can hand over its
// messages only through something at this level.
QStringList toolkitMessages;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    toolkitMessages << text;
}
}

// Most exceptions are caught and handled: a run without debugging asked for prints none of them.
void TestVYNException::throwingWritesNothingInANormalRun()
{
    toolkitMessages.clear();
    // The handler is shared by the whole process. The old one is kept and restored before the
    // check, so that a failure is reported in the usual way.
    const QtMessageHandler old = qInstallMessageHandler(keepMessage);
    try {
        // Thrown once by number and once by text, as either constructor could be the one that
        // prints.
        throw VYNException(13);
    } catch (const VYNException &) {
    }
    try {
        throw VYNException(QStringLiteral("a text"));
    } catch (const VYNException &) {
    }
    qInstallMessageHandler(old);
    // Looks for this phrase alone, so other toolkit messages do not fail the test. On failure all
    // of them are shown.
    QVERIFY2(toolkitMessages.filter(QStringLiteral("Throwing exception")).isEmpty(),
        qPrintable(toolkitMessages.join(QLatin1Char('\n'))));
}

KW_TEST_GUILESS_MAIN(TestVYNException)
#include "tst_vynexception.moc"
