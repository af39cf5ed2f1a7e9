// Edits that reach a synchronised vault through its mount, made by a program whose clock is not
// the sync's.
#include "../vault/mounttestutil.h"
#include "fakeclock.h"
#include "synctestutil.h"
#include "testmain.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynsync.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Writes bytes over a file through the mount and asks for them to be on disk.
bool overwriteAndSync(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

}

class TestSyncMountEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void mountEditUnderAClockBackReachesTheDisk();

private:
    QTemporaryDir tmp;
    QString fuseReason;
    ServedMount served;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('4')));
};

void TestSyncMountEdit::initTestCase()
{
    QVERIFY(tmp.isValid());
    const QString home = tmp.path() + "/home";
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", home.toUtf8());
    VaultServices::setMountType(VaultServices::MountNone);
    fuseReason = fuseUnusableReason();
}

void TestSyncMountEdit::cleanup()
{
    served.kill();
}

// The edit keeps the file's size and name: only its date tells the sync that it changed.
void TestSyncMountEdit::mountEditUnderAClockBackReachesTheDisk()
{
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const QString clockReason = fakeClockUnusable();
    if (!clockReason.isEmpty())
        QSKIP(qPrintable(clockReason));
    const QString local = tmp.filePath("local");
    const QString scratch = tmp.filePath("scratch");
    QVERIFY(QDir().mkpath(local) && QDir().mkpath(scratch));
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local, "/"), 0);
    QVERIFY(putVaultFile(vault, "/a.txt", "first", QDateTime::currentDateTime(), scratch));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(readTestFile(local + "/a.txt"), QByteArray("first"));
    QVERIFY(vault->save() == 0 && !vault->saveVaultVersion());
    const QDateTime before = VYNSync::findVaultItem(vault, "/a.txt")->getModified();
    const uint tagBefore = VYNSync::findVaultItem(vault, "/a.txt")->getHash();
    setup.drop();

    // Its saves quick: the edit is in the saved index when the fsync answers.
    served.helper.setProcessEnvironment(clockMovedEnvironment("-1d"));
    QVERIFY(served.start(FUSE_CRASH_HELPER, { setup.dir, setup.name, "open", "200" }, key.toHex().toLatin1()));
    QVERIFY(overwriteAndSync(served.point + "/a.txt", "FIRST"));
    served.kill();

    vault = setup.open(key);
    QVERIFY(vault && vault->load() == 0);
    VYNItem *edited = VYNSync::findVaultItem(vault, "/a.txt");
    QVERIFY(edited);
    QVERIFY2(edited->getModified() < before, qPrintable(edited->getModified().toString(Qt::ISODate)));
    QVERIFY(edited->getHash() != tagBefore);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(readTestFile(local + "/a.txt"), QByteArray("FIRST"));
    QCOMPARE(vaultFileBytes(vault, "/a.txt", scratch), QByteArray("FIRST"));
}

KW_TEST_GUILESS_MAIN(TestSyncMountEdit)
#include "tst_syncmountedit.moc"
