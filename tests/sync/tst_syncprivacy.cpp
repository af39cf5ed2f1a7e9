// What a sync writes on disk, and where, when other accounts share the folders it works in.
#include "synctestutil.h"
#include "testmain.h"
#include "unprivileged.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynsync.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestSyncPrivacy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyOverADiskFileTakesItsModeOnlyWhenPrivate_data();
    void copyOverADiskFileTakesItsModeOnlyWhenPrivate();

private:
    QString local() const { return tmp.filePath("local"); }
    QString scratch() const { return tmp.filePath("scratch"); }

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('6')));
};

void TestSyncPrivacy::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestSyncPrivacy::init()
{
    QVERIFY(QDir().mkpath(scratch()));
    QVERIFY(QDir().mkpath(local()));
}

void TestSyncPrivacy::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    QDir(tmp.path()).removeRecursively();
}

void TestSyncPrivacy::copyOverADiskFileTakesItsModeOnlyWhenPrivate_data()
{
    QTest::addColumn<bool>("othersFile"); // the replaced file belongs to another account
    QTest::addColumn<int>("mode"); // of the replaced file
    QTest::addColumn<int>("expected"); // of the copy, under the umask 077
    QTest::newRow("the user's, private") << false << 0600 << 0600;
    QTest::newRow("the user's, readable by the group") << false << 0640 << 0640;
    QTest::newRow("the user's, runnable by all") << false << 0755 << 0755;
    QTest::newRow("the user's, writable by the group") << false << 0664 << 0600;
    QTest::newRow("the user's, set-id") << false << 06755 << 0755;
    QTest::newRow("another account's, open to all") << true << 0666 << 0600;
    QTest::newRow("another account's, private") << true << 0600 << 0600;
}

// A file at the name may have been put there by whoever can write the folder.
void TestSyncPrivacy::copyOverADiskFileTakesItsModeOnlyWhenPrivate()
{
    QFETCH(bool, othersFile);
    QFETCH(int, mode);
    QFETCH(int, expected);
    if (othersFile && ::geteuid() != 0)
        QSKIP("giving a file to another account (nobody) needs root");
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local(), "/"), 0);
    const QString disk = local() + "/letter.txt";
    QVERIFY(writeTimedFile(disk, "old", testTime()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    const QByteArray name = QFile::encodeName(disk);
    QVERIFY(::chmod(name.constData(), mode_t(mode)) == 0);
    if (othersFile)
        QVERIFY(::chown(name.constData(), 65534, 65534) == 0);
    QVERIFY(putVaultFile(vault, "/letter.txt", "newer in the vault", testTime(60), scratch()));

    const mode_t umaskBefore = ::umask(077);
    const int result = sync.syncFolders(vault);
    ::umask(umaskBefore);
    QCOMPARE(result, 0);
    QCOMPARE(readTestFile(disk), QByteArray("newer in the vault"));
    struct stat st;
    QVERIFY(::stat(name.constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 07777), expected);
    QCOMPARE(st.st_uid, ::geteuid());
}

KW_TEST_GUILESS_MAIN(TestSyncPrivacy)
#include "tst_syncprivacy.moc"
