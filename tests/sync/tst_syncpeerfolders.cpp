// Where a sync peer's local folder may lie: at an absolute path, outside every vault's mount as
// outside every vault folder. A relative one would follow the working folder; one in a mount would
// have each run copy the vault into itself, one level deeper.
#include "../vault/mounttestutil.h"
#include "synctestutil.h"
#include "testmain.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynsync.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>

class TestSyncPeerFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void peerFolderOutsideMountsAndAbsolute_data();
    void peerFolderOutsideMountsAndAbsolute();

private:
    QTemporaryDir tmp;
    QString home;
    QString point;
    QString fuseReason;
    std::unique_ptr<VaultSetup> setup;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('7')));
};

void TestSyncPeerFolders::initTestCase()
{
    QVERIFY(tmp.isValid());
    home = tmp.filePath("home");
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));
    // A stack dump would stop the mount's thread while this one waits on the mount.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    point = home + "/My Vaults/Work";
    fuseReason = fuseUnusableReason();
    // Where a relative folder leads.
    QVERIFY(QDir::setCurrent(tmp.path()));
}

void TestSyncPeerFolders::cleanup()
{
    setup.reset();
    QThreadPool::globalInstance()->waitForDone();
    detachLeftMounts(point);
    // Only empty folders go: nothing is removed through a mount still up.
    QDir().rmdir(point);
    QDir().rmdir(home + "/My Vaults");
    VaultServices::setMountType(VaultServices::MountNone);
    QDir(tmp.filePath("local")).removeRecursively();
    QDir(tmp.filePath("vault")).removeRecursively();
    QFile::remove(tmp.filePath("into"));
}

void TestSyncPeerFolders::peerFolderOutsideMountsAndAbsolute_data()
{
    QTest::addColumn<QString>("folder"); // "@" stands for the temporary folder
    QTest::addColumn<bool>("mounted"); // the vault is mounted in "~/My Vaults"
    QTest::addColumn<QString>("why"); // why it is refused; empty: taken
    const QString relative = QStringLiteral("its path does not begin at the root folder (/)");
    const QString mounts = QStringLiteral("in mounts");
    QTest::newRow("relative") << "local" << false << relative;
    QTest::newRow("relative, from the working folder") << "./local" << false << relative;
    QTest::newRow("the vault's mount") << "@/home/My Vaults/Work" << true << mounts;
    QTest::newRow("inside the vault's mount") << "@/home/My Vaults/Work/sub" << true << mounts;
    QTest::newRow("a link into the vault's mount") << "@/into" << true << mounts;
    QTest::newRow("inside My Vaults, by way of ..") << "@/home/My Vaults/Work/../Work/sub" << true << mounts;
    QTest::newRow("the home folder, which holds the mounts") << "@/home" << true << mounts;
    QTest::newRow("a folder of the user's, while mounted") << "@/local" << true << QString();
    QTest::newRow("the home folder, nothing mounted") << "@/home" << false << QString();
}

// addSyncPeer refuses the folder; a link in the list with it (an older list, or one rewritten by
// whoever can write the vault folder) is skipped by the run and told, and nothing is copied.
void TestSyncPeerFolders::peerFolderOutsideMountsAndAbsolute()
{
    QFETCH(QString, folder);
    QFETCH(bool, mounted);
    QFETCH(QString, why);
    folder.replace(QLatin1Char('@'), tmp.path());
    if (why == QLatin1String("in mounts")) {
        why = QStringLiteral("it is the folder %1, where the vaults are shown as folders, lies inside it or holds it")
                  .arg(QFileInfo(home).canonicalFilePath() + "/My Vaults");
    }
    if (mounted && !fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    VaultServices::setMountType(mounted ? VaultServices::MountWorkerAndMount : VaultServices::MountNone);
    setup = std::make_unique<VaultSetup>(tmp.filePath("vault"), key, QStringLiteral("Work"));
    VYNVault *vault = setup->create();
    vault->createStorageDirs();
    if (mounted && !waitForMount(point))
        QSKIP("mounting failed in this environment");
    QVERIFY(putVaultFile(vault, "/a.txt", "the secret", testTime(), tmp.path()));
    QVERIFY(putVaultFile(vault, "/sub/b.txt", "below", testTime(), tmp.path()));
    QVERIFY(QDir().mkpath(tmp.filePath("local")));
    QVERIFY(QFile::link(point + "/sub", tmp.filePath("into")));
    const QString host = Utils::getHostName();

    QCOMPARE(VYNSync::addSyncPeer(vault, host, folder, "/"), why.isEmpty() ? 0 : 4);
    VYNSyncPeerList peers;
    QCOMPARE(VYNSync::readSyncList(peers, vault), 0);
    QCOMPARE(peers.size(), why.isEmpty() ? 1 : 0);
    if (!why.isEmpty()) {
        peers.append(VYNSyncPeer { QUuid::createUuid(), host, folder, "/" });
        QCOMPARE(VYNSync::writeSyncList(peers, vault), 0);
        VYNSync::keepPeerFolder(vault, peers.first());
    }
    VYNSync sync;
    QSignalSpy refused(&sync, &VYNSync::peerRefused);
    QCOMPARE(sync.scanVault(vault), 0);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(namesIn(vault), QStringList({ "a.txt", "sub" }));
    QCOMPARE(namesIn(qobject_cast<VYNItemContainer *>(vault->findChild("sub"))), QStringList { "b.txt" });
    if (why.isEmpty()) {
        QCOMPARE(refused.size(), 0);
        if (folder.endsWith("/local"))
            QCOMPARE(readTestFile(folder + "/a.txt"), QByteArray("the secret"));
        return;
    }
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().at(1).toString(),
        QString("Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the "
                "vault's properties and choose another folder.")
            .arg(folder, why));
    QCOMPARE(
        QDir(tmp.filePath("local")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(vault->getSyncFailures(), 1);
}

KW_TEST_GUILESS_MAIN(TestSyncPeerFolders)
#include "tst_syncpeerfolders.moc"
