// A file written again from its start through the mount gets a key stream of its own: two stored
// versions of it never XOR to the XOR of their plain contents. A write in place keeps the one the
// file has.

#include "fuseoperations.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynvault.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>

namespace {

// Works on two plain contents or on two stored ones alike. The result is as long as the shorter
// argument, so the caller compares the sizes first, or a lost tail would go unnoticed.
QByteArray xorOf(const QByteArray &a, const QByteArray &b)
{
    QByteArray out(qMin(a.size(), b.size()), '\0');
    for (int i = 0; i < out.size(); ++i)
        out[i] = char(a[i] ^ b[i]);
    return out;
}

}

class TestFuseKeyStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void aNewContentGetsItsOwnKeyStream_data();
    void aNewContentGetsItsOwnKeyStream();

private:
    // The stored bytes after the header.
    QByteArray storedBody(const QString &path);
    // True when a single write takes the whole block; a short count and an error code both come
    // out as false.
    bool writeAt(const QString &path, quint64 handle, const QByteArray &bytes, qint64 at);

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, 'd'));
    std::unique_ptr<VaultSetup> setup;
    std::unique_ptr<FuseOperations> ops;
};

void TestFuseKeyStream::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestFuseKeyStream::cleanup()
{
    // The operations were built on the vault that setup holds, so they go first.
    ops.reset();
    setup.reset();
}

QByteArray TestFuseKeyStream::storedBody(const QString &path)
{
    // The cast gives null for a missing entry and for a folder alike. Both end as an empty array,
    // which the size checks of the test then catch.
    auto *file = qobject_cast<VYNFile *>(setup->vault->findItem(path));
    return file ? readTestFile(file->getFullPhysicalFileName()).mid(512) : QByteArray();
}

bool TestFuseKeyStream::writeAt(const QString &path, quint64 handle, const QByteArray &bytes, qint64 at)
{
    return ops->write(path, bytes.constData(), size_t(bytes.size()), at, handle) == bytes.size();
}

void TestFuseKeyStream::aNewContentGetsItsOwnKeyStream_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("fresh"); // a new key stream expected
    QTest::newRow("ftruncate to zero") << "ftruncate" << true;
    QTest::newRow("truncate by name to zero") << "truncate" << true;
    QTest::newRow("saved, loaded again, ftruncate to zero") << "reloaded" << true;
    QTest::newRow("overwritten in place") << "in place" << false;
}

void TestFuseKeyStream::aNewContentGetsItsOwnKeyStream()
{
    QFETCH(QString, how);
    QFETCH(bool, fresh);
    // Each row gets a folder of its own under the shared temporary one, "in place" becoming
    // "in-place".
    const QString dir = tmp.path() + "/" + QString(how).replace(' ', '-');
    setup = std::make_unique<VaultSetup>(dir, key);
    QVERIFY(setup->create());
    ops = std::make_unique<FuseOperations>(setup->vault);
    const QByteArray first = randomBytes(4096, 1);
    const QByteArray second = randomBytes(4096, 2);
    quint64 handle = 0;
    QCOMPARE(ops->create("/a.bin", O_RDWR | O_CREAT, handle), 0);
    QVERIFY(writeAt("/a.bin", handle, first, 0));
    QCOMPARE(ops->release("/a.bin", handle), 0);
    const QByteArray before = storedBody("/a.bin");
    QCOMPARE(before.size(), first.size());
    if (how == "reloaded") {
        QCOMPARE(setup->vault->save(), int(VYNException::NoError));
        QVERIFY(!setup->vault->saveVaultVersion());
        // The operations still point at the vault that open() is about to replace, so they are let
        // go before it and made anew once the load is done.
        ops.reset();
        QVERIFY(setup->open(key));
        QCOMPARE(setup->vault->load(), int(VYNException::NoError));
        ops = std::make_unique<FuseOperations>(setup->vault);
    }
    if (how == "truncate")
        QCOMPARE(ops->truncate("/a.bin", 0), 0);
    QCOMPARE(ops->open("/a.bin", O_RDWR, handle), 0);
    if (how == "ftruncate" || how == "reloaded")
        QCOMPARE(ops->ftruncate("/a.bin", 0, handle), 0);
    QVERIFY(writeAt("/a.bin", handle, second, 0));
    QCOMPARE(ops->release("/a.bin", handle), 0);
    const QByteArray after = storedBody("/a.bin");
    QCOMPARE(after.size(), second.size());
    // With one key stream k for both versions, (p1 ^ k) ^ (p2 ^ k) is p1 ^ p2: bytes 41 and 42
    // (hex) under 10 are stored as 51 and 52, and both pairs XOR to 03. Inequality therefore shows
    // a new stream, and equality the kept one that the "in place" row expects.
    QCOMPARE(xorOf(before, after) != xorOf(first, second), fresh);
    // Read back as written either way.
    QCOMPARE(ops->open("/a.bin", O_RDONLY, handle), 0);
    QByteArray back(second.size(), '\0');
    QCOMPARE(ops->read("/a.bin", back.data(), size_t(back.size()), 0, handle), back.size());
    QCOMPARE(ops->release("/a.bin", handle), 0);
    QCOMPARE(back, second);
}

KW_TEST_GUILESS_MAIN(TestFuseKeyStream)
#include "tst_fusekeystream.moc"
