// A run into a vault whose drive is full: every failure it reports names the system's reason.
#include "synctestutil.h"
#include "testmain.h"
#include "tmpfs.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynsync.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <cerrno>
#include <cstring>

// The three rows share one test body and differ in which write meets the full drive first: a file
// copied into the vault, the sync state file, or the save of the vault that precedes it.
class TestSyncFullVault : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void failureOnAFullVaultDriveSaysWhy_data();
    void failureOnAFullVaultDriveSaysWhy();

private:
    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('3')));
};

void TestSyncFullVault::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestSyncFullVault::cleanup()
{
    // Waits for jobs still on the global pool, so that none runs on into the next row.
    QThreadPool::globalInstance()->waitForDone();
}

void TestSyncFullVault::failureOnAFullVaultDriveSaysWhy_data()
{
    QTest::addColumn<QString>("failing"); // what the full drive fails
    QTest::addColumn<QString>("told"); // the start of the line that says so
    QTest::newRow("a copy into the vault") << "copy"
                                           << "Failed to copy %1/big.bin: ";
    QTest::newRow("the state file") << "state"
                                    << "Failed to write sync state file: ";
    QTest::newRow("the vault's save before it") << "save"
                                                << "Sync state not written: the vault could not be saved: ";
}

void TestSyncFullVault::failureOnAFullVaultDriveSaysWhy()
{
    QFETCH(QString, failing);
    QFETCH(QString, told);
    // Each row gets its own directory. Locals are destroyed in reverse order, so the vault setup
    // goes first, then the tmpfs, then the directory holding its mount point.
    QTemporaryDir room(tmp.path() + "/case-XXXXXX");
    const QString drive = room.filePath("drive");
    Tmpfs full(drive, QStringLiteral("size=512k,mode=0700"));
    KW_NEED_TMPFS(full);
    // Both folders lie beside the small drive, not on it, so writes to them still succeed once it
    // is full.
    const QString local = room.filePath("local");
    const QString scratch = room.filePath("scratch");
    QVERIFY(QDir().mkpath(local) && QDir().mkpath(scratch));
    VaultSetup setup(drive + "/vault", key);
    VYNVault *vault = setup.create();
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local, "/"), 0);
    VYNFile *file = putVaultFile(vault, "/a.txt", "in the vault", testTime(), scratch);
    QVERIFY(file);
    // Saved while there is still room, so only the "save" row below goes into the run with a
    // change made after the last save.
    QVERIFY(vault->save() == 0 && !vault->saveVaultVersion());
    if (failing == "copy")
        QVERIFY(writeTestFile(local + "/big.bin", randomBytes(1024 * 1024, 9)));
    QVERIFY(fillDrive(drive + "/filler"));
    if (failing == "save") {
        // The new date and the save flag leave the vault with something to write, so the run has
        // to save it onto the full drive.
        file->setModifiedExactly(testTime(60));
        vault->setSaveNeeded_imp();
    }

    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    VYNSync sync;
    sync.syncFolders(vault);
    QStringList all;
    for (const QList<QVariant> &args : lines)
        all << args.first().toString();
    // Only the copy row has a %1; with a local folder of /x/local it becomes "Failed to copy
    // /x/local/big.bin: ".
    const QString start = told.contains("%1") ? told.arg(local) : told;
    const QStringList matching = all.filter(start);
    QVERIFY2(matching.size() == 1, qPrintable(all.join("\n")));
    // filter() matches anywhere in a line, so this comparison is what pins the whole text. The
    // reason is taken from strerror because its wording depends on the system and locale.
    QCOMPARE(matching.first(), start + QString::fromLocal8Bit(std::strerror(ENOSPC)));
    QVERIFY2(all.filter("Encryption error").isEmpty(), qPrintable(all.join("\n")));
    setup.drop();
}

KW_TEST_GUILESS_MAIN(TestSyncFullVault)
#include "tst_syncfullvault.moc"
