/*
 * Checks how VYNKeyChain stores keys in a file and reads them back. The tests put bytes at one
 * shared path, through setKey, write or by hand, and then open another chain there, so that the
 * values compared come from disk and not from memory. Two layouts are covered, one with a version
 * in front and an older one that starts with the entry count. Damaged files and failed writes are
 * judged by the status returned, by what is in the chain or on disk afterwards, and by the error
 * lines LogCapture collects.
 */
#include "cryptotestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "vynciphers.h"
#include "vyndatastream.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds the older layout: entry count and entry, with no version in front. Its first word is
// 00000001, the same as in a version 1 file, so that word alone cannot tell the two apart.
QByteArray olderFormat(const VYNKey &key)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint32(1) << QString(QLatin1String("")) << key;
    return bytes;
}

} // namespace

class TestVynKeyChain : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test and data row, while dir lives as long as the test
    // object. The file left by the previous test must therefore go first.
    void init()
    {
        QVERIFY(dir.isValid());
        path = dir.filePath(QStringLiteral("keychain.dat"));
        QFile::remove(path);
    }
    void missingFileIsEmpty();
    void setKeyIsReadByFreshChain();
    void olderFormatWithoutVersion();
    void damagedFiles_data();
    void damagedFiles();
    void failedWriteKeepsOldFile();

private:
    QTemporaryDir dir;
    QString path;
};

void TestVynKeyChain::missingFileIsEmpty()
{
    VYNKeyChain chain(path);
    QCOMPARE(chain.read(), int(VYNKeyChain::Done));
    // A missing file is a success and gives version 1, unlike a damaged one, which leaves version
    // 0.
    QCOMPARE(chain.getVersion(), 1);
    QCOMPARE(chain.count(), 0);
    VYNKey key;
    // A failed lookup must leave the caller's key as it was, so its bytes are kept for comparison.
    const QByteArray before = key.bytes();
    QCOMPARE(chain.getKey(QString(), &key), 1);
    QCOMPARE(key.bytes(), before);
}

void TestVynKeyChain::setKeyIsReadByFreshChain()
{
    const VYNKey key;
    {
        VYNKeyChain chain(path);
        QCOMPARE(chain.setKey(QStringLiteral(""), key), 0);
    }
    QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));
    // qint32 version, quint32 count, QString "" (length 0), QByteArray of 128 bytes.
    const QByteArray file = readTestFile(path);
    // Four big-endian words of 4 bytes: 0x80 is 128, so the file is 16 + 128 = 144 bytes.
    QCOMPARE(file.left(16),
        QByteArray::fromHex("00000001"
                            "00000001"
                            "00000000"
                            "00000080"));
    QCOMPARE(file.mid(16), key.bytes());

    VYNKeyChain fresh(path);
    QCOMPARE(fresh.getVersion(), 1);
    VYNKey back;
    QCOMPARE(fresh.getKey(QStringLiteral(""), &back), 0);
    QCOMPARE(back.bytes(), key.bytes());

    // Replacing the entry keeps one entry.
    const VYNKey other;
    QCOMPARE(fresh.setKey(QStringLiteral(""), other), 0);
    VYNKeyChain again(path);
    QCOMPARE(again.count(), 1);
    again.getKey(QString(), &back);
    QCOMPARE(back.bytes(), other.bytes());
}

void TestVynKeyChain::olderFormatWithoutVersion()
{
    const VYNKey key;
    QVERIFY(writeTestFile(path, olderFormat(key)));
    VYNKeyChain chain(path);
    QCOMPARE(chain.getVersion(), 0);
    VYNKey back;
    QCOMPARE(chain.getKey(QStringLiteral(""), &back), 0);
    QCOMPARE(back.bytes(), key.bytes());

    QCOMPARE(chain.write(), int(VYNKeyChain::Done));
    // Rewriting keeps version 0 and puts it in front as four zero bytes; the entries are not moved
    // to version 1.
    QCOMPARE(readTestFile(path), QByteArray(4, 0) + olderFormat(key));
    LogCapture log;
    VYNKeyChain rewritten(path);
    QCOMPARE(rewritten.getVersion(), 0);
    QCOMPARE(rewritten.count(), 1);
    QCOMPARE(log.lines('E').size(), 0);
}

void TestVynKeyChain::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");
    QByteArray whole;
    {
        VYNDataStream out(&whole, QIODevice::WriteOnly);
        QHash<QString, VYNKey> keys;
        keys.insert(QStringLiteral("a"), VYNKey());
        // Two entries, so that cutting 10 bytes leaves the first one whole; the chain must still
        // end up with none.
        keys.insert(QStringLiteral("b"), VYNKey());
        out << qint32(1) << keys;
    }
    QByteArray shortKey;
    {
        VYNDataStream out(&shortKey, QIODevice::WriteOnly);
        // The length matches the data, so the stream itself reads without error and only the key's
        // size is wrong.
        out << qint32(1) << quint32(1) << QString(QLatin1String("")) << QByteArray(64, 'k');
    }
    QTest::newRow("empty file") << QByteArray() << int(QDataStream::ReadPastEnd);
    // A status of -1 means that any non-zero result will do.
    QTest::newRow("last entry cut short") << whole.left(whole.size() - 10) << -1;
    QTest::newRow("key of 64 bytes") << shortKey << -1;
}

void TestVynKeyChain::damagedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    QVERIFY(writeTestFile(path, content));
    // Capture starts before the chain exists, so errors logged during construction count too.
    LogCapture log;
    VYNKeyChain chain(path);
    const int result = chain.read();
    QVERIFY(result != 0);
    if (status >= 0)
        QCOMPARE(result, status);
    QCOMPARE(chain.count(), 0);
    QCOMPARE(chain.getVersion(), 0);
    QVERIFY(log.count('E', QStringLiteral("VYNKeyChain::read failed. Status=%1").arg(result)) >= 1);
}

void TestVynKeyChain::failedWriteKeepsOldFile()
{
    const VYNKey key;
    VYNKeyChain chain(path);
    QCOMPARE(chain.setKey(QString(), key), 0);
    const QByteArray old = readTestFile(path);
    LogCapture log;
    {
        FileSizeLimit full(40); // a new chain file is 144 bytes
        QCOMPARE(chain.setKey(QString(), VYNKey()), 1);
    }
    QCOMPARE(readTestFile(path), old);
    QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));
    QVERIFY(log.count('E', QStringLiteral("error writing keychain")) >= 1);

    // A chain whose folder cannot be written to: the open fails.
    writeTestFile(dir.filePath(QStringLiteral("plain")), "x");
    // The parent here is a plain file, so the open fails even for root, whom permission bits would
    // not stop.
    VYNKeyChain blocked(dir.filePath(QStringLiteral("plain/keychain.dat")));
    QCOMPARE(blocked.setKey(QString(), key), 1);
}

KW_TEST_GUILESS_MAIN(TestVynKeyChain)
#include "tst_vynkeychain.moc"
