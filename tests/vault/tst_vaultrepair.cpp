/*
 * Takes a vault through the loss of an index file and the two ways to recover from it, then checks
 * how sync results and progress signals are passed on. The repair tests share one path:
 * sampleVault() builds and saves a tree, damage() deletes a watched index and waits for the
 * signal, and recover() applies the chosen answer. Checks then cover the tree in memory, the
 * stored files and, in two tests, a second setup opened on the same directory. Timing is static
 * state of VYNVault, and some work runs on the global thread pool, so init() and cleanup() set and
 * settle both around each row.
 */
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynvault.h"
#include "watchedvault.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

namespace {

// Upper bound in milliseconds; the waits end as soon as their condition holds.
const int waitLimit = 5000;

// Date, size and the 7u are the same for each entry, so a test can check that a field came
// through, as with size 42 in syncScanResultIsKept().
VYNSyncFileInfo entry(const QString &path, bool isDir = false)
{
    return { path, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), 42, 7u, isDir };
}

// "Remove orphaned files" or "Recover later".
void recover(VYNVault *vault, bool remove)
{
    if (remove)
        vault->removeDamagedFolders();
    else
        vault->dropDamagedFolders();
}

VYNSyncFileList listOf(const QList<VYNSyncFileInfo> &entries)
{
    VYNSyncFileList list;
    for (const VYNSyncFileInfo &e : entries)
        list.insert(e.path, e);
    return list;
}

}

class TestVaultRepair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void damagedFolderRecovery_data();
    void damagedFolderRecovery();
    void pathWithoutOwnerIsSkipped();
    void vaultIndexEntryKeepsTheVault_data();
    void vaultIndexEntryKeepsTheVault();
    void clearDamagedListEmptiesIt();
    void syncScanResultIsKept();
    void progressSignalsPassThrough();

private:
    QString vaultDir() const { return tmp.path() + "/vault"; }
    // Docs {a.txt, Inner {b.txt}} and Pics {c.txt} with stored files, in a format 2 vault, saved.
    VYNVault *sampleVault(VaultSetup &setup);
    // Removes a watched index file and waits until the vault reports it damaged.
    bool damage(VYNVault *vault, const QString &indexPath);
    // The path must name a file that is still in the tree, because the cast result is used
    // directly. Paths in these helpers carry no leading slash.
    QString storedFile(VYNVault *vault, const QString &path) const
    {
        return qobject_cast<VYNFile *>(vault->findItem(path))->getFullPhysicalFileName();
    }
    QString indexOf(VYNVault *vault, const QString &path) const
    {
        return VYNItemContainer::getIndexFilePhysicalName(vault->findContainerByPath(path), false);
    }

    QTemporaryDir tmp;
    VYNKey key;
};

void TestVaultRepair::initTestCase()
{
    QVERIFY(tmp.isValid());
    VYNItemTryLocker::setDefaultTimeout(2000);
}

void TestVaultRepair::init()
{
    VaultServices::reset();
    VaultServices::setMountType(0);
    VYNVault::setTiming(shortTiming(60000, 300));
}

void TestVaultRepair::cleanup()
{
    // Pool jobs may still work on vault files, so they finish before the directory goes. The
    // directory is then made again under the same path, since tmp serves all tests of the run.
    QThreadPool::globalInstance()->waitForDone();
    VYNVault::setTiming(VaultTiming());
    QDir(tmp.path()).removeRecursively();
    QDir().mkpath(tmp.path());
}

// Returns null on any failure, which callers check with QVERIFY. The stored files are written by
// hand so that later checks can see whether they survive, and the final save() puts on disk the
// index files that damage() removes.
VYNVault *TestVaultRepair::sampleVault(VaultSetup &setup)
{
    VYNVault *vault = formatTwoVault(setup);
    if (!vault)
        return nullptr;
    VYNFolder *docs = vault->addFolder("Docs");
    VYNFolder *pics = vault->addFolder("Pics");
    const QList<VYNFile *> files { docs->addFile("a.txt"), docs->addFolder("Inner")->addFile("b.txt"),
        pics->addFile("c.txt") };
    for (VYNFile *file : files) {
        if (!writeTestFile(file->getFullPhysicalFileName(), "stored"))
            return nullptr;
    }
    return vault->save() == 0 ? vault : nullptr;
}

bool TestVaultRepair::damage(VYNVault *vault, const QString &indexPath)
{
    // The spy exists before the file is removed, so the signal can't slip by, and qWaitFor() runs
    // the event loop that lets it arrive. Exactly one signal must come: if two arrived together,
    // the count would skip 1 and the wait would time out.
    QSignalSpy damaged(vault, &VYNVault::vaultDamaged);
    if (!vault->isIndexWatched(indexPath) || !QFile::remove(indexPath))
        return false;
    return QTest::qWaitFor([&] { return damaged.count() == 1; }, waitLimit)
        && vault->getDamagedIndexes() == QStringList { indexPath };
}

void TestVaultRepair::damagedFolderRecovery_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("remove orphaned files") << true;
    QTest::newRow("recover later") << false;
}

void TestVaultRepair::damagedFolderRecovery()
{
    QFETCH(bool, remove);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QString docsIndex = indexOf(vault, "Docs");
    // Collected while Docs is in the tree, since the paths are looked up through its items. The
    // list holds the index of Inner but not that of Docs, which damage() deletes itself.
    const QStringList docsFiles { storedFile(vault, "Docs/a.txt"), storedFile(vault, "Docs/Inner/b.txt"),
        indexOf(vault, "Docs/Inner") };
    const QString picsFile = storedFile(vault, "Pics/c.txt");
    QVERIFY(damage(vault, docsIndex));

    recover(vault, remove);
    QVERIFY(vault->getDamagedIndexes().isEmpty());
    // Both answers drop Docs from the tree and leave the vault needing a save. They differ on
    // disk, and there just after save(): with remove true the three files must be gone, with false
    // they must remain.
    QVERIFY(!vault->findChild("Docs"));
    QVERIFY(vault->findChild("Pics"));
    QVERIFY(vault->isSaveNeeded());
    QVERIFY(!vault->isIndexWatched(docsIndex));
    // Stored files go once the vault index written next no longer holds the folder.
    for (const QString &file : docsFiles)
        QVERIFY(QFile::exists(file));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    for (const QString &file : docsFiles)
        QCOMPARE(QFile::exists(file), !remove);
    QVERIFY(QFile::exists(picsFile));

    // A second setup reads the directory afresh, which shows that the loss of Docs was written to
    // the index and not just made in memory.
    VaultSetup stored(vaultDir(), key);
    QVERIFY(stored.open(key));
    QCOMPARE(stored.vault->load(), int(VYNException::NoError));
    QVERIFY(!stored.vault->findChild("Docs"));
    QVERIFY(stored.vault->findChild("Pics"));
}

void TestVaultRepair::pathWithoutOwnerIsSkipped()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QString picsFile = storedFile(vault, "Pics/c.txt");
    QVERIFY(damage(vault, indexOf(vault, "Docs")));
    QVERIFY(vault->removeItem("Docs")); // the owner goes before the recovery runs

    // The listed index no longer belongs to a folder in the tree. The entry has to be cleared
    // without touching anything else, so Pics stays as the one child.
    vault->removeDamagedFolders();
    QVERIFY(vault->getDamagedIndexes().isEmpty());
    QCOMPARE(vault->childCount_imp(), 1);
    // A deletion running on the pool has to finish first, or the check below could pass too early.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::exists(picsFile));
}

void TestVaultRepair::vaultIndexEntryKeepsTheVault_data()
{
    damagedFolderRecovery_data();
}

void TestVaultRepair::vaultIndexEntryKeepsTheVault()
{
    QFETCH(bool, remove);
    // Replaces the 60000 from init(), which is far above waitLimit. This test doesn't call save()
    // after the recovery and waits for the vault to write its index by itself.
    VYNVault::setTiming(shortTiming(300, 300));
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QString indexFile = vaultDir() + "/index.dat";
    const QStringList stored { storedFile(vault, "Docs/a.txt"), storedFile(vault, "Docs/Inner/b.txt"),
        storedFile(vault, "Pics/c.txt") };
    QVERIFY(damage(vault, indexFile));

    // For the vault's own index both answers give the same result: the vault stays in the root as
    // the same object, with Docs and Pics and their stored files.
    recover(vault, remove);
    QVERIFY(vault->getDamagedIndexes().isEmpty());
    QCOMPARE(setup.root->findChild("Work"), static_cast<VYNItem *>(vault));
    QCOMPARE(vault->childCount_imp(), 2);
    QThreadPool::globalInstance()->waitForDone();
    for (const QString &file : stored)
        QVERIFY(QFile::exists(file));

    // The tree in memory writes the missing index again.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(indexFile) && !vault->isSaveNeeded(), waitLimit);
    QThreadPool::globalInstance()->waitForDone();
    VaultSetup again(vaultDir(), key);
    QVERIFY(again.open(key));
    QCOMPARE(again.vault->load(), int(VYNException::NoError));
    QCOMPARE(again.vault->childCount_imp(), 2);
}

// Clearing the list forgets the damage and nothing more: unlike with recover(), Docs stays in the
// tree and its file on disk.
void TestVaultRepair::clearDamagedListEmptiesIt()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QString docsIndex = indexOf(vault, "Docs");
    const QString aFile = storedFile(vault, "Docs/a.txt");
    QVERIFY(damage(vault, docsIndex));
    vault->clearDamagedList();
    QVERIFY(vault->getDamagedIndexes().isEmpty());
    QVERIFY(vault->findChild("Docs"));
    QVERIFY(QFile::exists(aFile));
}

void TestVaultRepair::syncScanResultIsKept()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    QCOMPARE(vault->getSyncCount(), 0);
    QSignalSpy scanned(vault, &VYNVault::itemSyncScan);
    QSignalSpy done(vault, &VYNVault::syncDone);
    const VYNSyncFileList toDisk = listOf({ entry("a/b.txt"), entry("a", true) });
    const VYNSyncFileList fromVault = listOf({ entry("old.txt") });

    // The scan stores its result from a pool thread.
    QtConcurrent::run([&] { vault->setSyncScanResult(3, toDisk, {}, {}, fromVault); }).waitForFinished();
    // The count is the number passed in, not one worked out from the sets: setSyncDone() below
    // brings it to 0 while SyncToDisk still holds 2 entries.
    QCOMPARE(vault->getSyncCount(), 3);
    QCOMPARE(scanned.count(), 1);
    QCOMPARE(scanned.at(0).at(0).toUInt(), 3u);
    const VYNSyncFileList kept = vault->getSyncEntries(VYNVault::SyncToDisk);
    QCOMPARE(kept.keys().size(), 2);
    QCOMPARE(kept.value("a/b.txt").path, QString("a/b.txt"));
    QCOMPARE(kept.value("a/b.txt").size, qint64(42));
    QVERIFY(kept.value("a").isDir);
    // The four lists go in by position. The two empty ones and the lone "old.txt" would show a
    // list stored under the wrong kind.
    QVERIFY(vault->getSyncEntries(VYNVault::SyncToVault).isEmpty());
    QVERIFY(vault->getSyncEntries(VYNVault::SyncDeleteFromDisk).isEmpty());
    QCOMPARE(vault->getSyncEntries(VYNVault::SyncDeleteFromVault).keys(), QStringList { "old.txt" });

    vault->setSyncDone();
    QCOMPARE(vault->getSyncCount(), 0);
    QCOMPARE(done.count(), 1);
    // The sets stay until the next scan.
    QCOMPARE(vault->getSyncEntries(VYNVault::SyncToDisk).size(), 2);

    // A new scan replaces the sets instead of adding to them, and it is announced even when it
    // found nothing.
    vault->setSyncScanResult(0, {}, {}, {}, {});
    QCOMPARE(scanned.count(), 2);
    QVERIFY(vault->getSyncEntries(VYNVault::SyncToDisk).isEmpty());
}

void TestVaultRepair::progressSignalsPassThrough()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    QSignalSpy progress(vault, &VYNVault::itemSyncProgress);
    QSignalSpy archive(vault, &VYNVault::itemArchiveScan);
    // No event loop runs between these calls and the counts, so both signals must be emitted
    // during the call itself, once and with the argument unchanged.
    vault->reportSyncProgress("Copying a.txt");
    vault->emitItemArchiveScan(12);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toString(), QString("Copying a.txt"));
    QCOMPARE(archive.count(), 1);
    QCOMPARE(archive.at(0).at(0).toInt(), 12);
}

KW_TEST_GUILESS_MAIN(TestVaultRepair)
#include "tst_vaultrepair.moc"
