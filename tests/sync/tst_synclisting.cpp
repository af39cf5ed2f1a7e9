/*
 * Checks the tables of paths, dates, sizes and tags that a sync compares, one read from a disk
 * folder and one from a vault. Most tests build a small tree below a temporary directory, list it
 * through VYNSync and compare the sorted relative paths. Where both sides are listed, the disk
 * comes first, because the vault listing takes the disk table and can remove entries from it. The
 * path lookups run on a vault built in memory instead. The temporary directory is shared by the
 * tests and emptied after each one.
 */
#include "synctestutil.h"
#include "testmain.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynsync.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

class TestSyncListing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void diskListing();
    void linksAndCycles();
    void unchangedFolderNotLoadedIsSkipped();
    void syncedTagsAreEqual();
    void hiddenItemsTakeNoPart();
    void lookups_data();
    void lookups();
    void stackListingFillsTheSameTable();

private:
    QString local() const { return tmp.filePath("local"); }
    QString scratch() const { return tmp.filePath("scratch"); }

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('7')));
};

void TestSyncListing::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestSyncListing::cleanup()
{
    // The pool has to be idle before the tree is deleted, or a late job could still be using files
    // in it.
    QThreadPool::globalInstance()->waitForDone();
    // This removes the temporary directory itself as well; the mkpath below brings it back
    // together with the scratch folder. The local folder is left for each test to build.
    QDir(tmp.path()).removeRecursively();
    QDir().mkpath(scratch());
}

void TestSyncListing::diskListing()
{
    QVERIFY(writeTimedFile(local() + "/a.txt", "aaa", testTime(0, 250)));
    QVERIFY(writeTimedFile(local() + "/Docs/b.txt", "bb", testTime(5)));
    QVERIFY(QDir().mkpath(local() + "/Empty"));
    QVERIFY(writeTimedFile(local() + "/.hidden", "h", testTime()));
    QVERIFY(writeTimedFile(local() + "/Docs/.hidden/c", "c", testTime()));

    VYNSyncFileList listing;
    // The folder is given with a trailing slash here and without one in the other tests; the keys
    // are relative and have no leading slash either way.
    QCOMPARE(VYNSync::getFolderInfo(local() + "/", listing), 0);
    // A name starting with a dot is left out, and so is everything below such a folder:
    // Docs/.hidden/c does not appear.
    QCOMPARE(sortedKeys(listing), (QStringList { "Docs", "Docs/b.txt", "Empty", "a.txt" }));
    const VYNSyncFileInfo a = listing.value("a.txt");
    QCOMPARE(a.modified, testTime(0, 250));
    QCOMPARE(a.size, qint64(3));
    QVERIFY(!a.isDir);
    QCOMPARE(a.tag, SyncRules::fileTag("a.txt", testTime(0, 250), 3));
    QVERIFY(listing.value("Docs").isDir);
    // The folder is Docs on disk but "docs" here, so its tag must not depend on letter case. With
    // a single child, the value combined with the name is just that child's tag; for the empty
    // folder it is 0.
    QCOMPARE(listing.value("Docs").tag, SyncRules::folderTag("docs", listing.value("Docs/b.txt").tag));
    QCOMPARE(listing.value("Empty").tag, SyncRules::folderTag("Empty", 0));

    // A missing folder gives 1 and leaves the caller's table as it was, so the entry put in
    // beforehand must survive.
    VYNSyncFileList untouched { { "x", VYNSyncFileInfo() } };
    QCOMPARE(VYNSync::getFolderInfo(tmp.filePath("missing"), untouched), 1);
    QCOMPARE(untouched.size(), 1);
}

void TestSyncListing::linksAndCycles()
{
    QVERIFY(writeTimedFile(tmp.filePath("outside/secret.txt"), "s", testTime()));
    QVERIFY(writeTimedFile(local() + "/Docs/b.txt", "bb", testTime()));
    QVERIFY(QFile::link(tmp.filePath("outside"), local() + "/out"));
    QVERIFY(QFile::link(tmp.filePath("outside/secret.txt"), local() + "/secret.txt"));
    // These two links lead back to a folder that is already being walked: the parent itself, and
    // the root above it. Following them would never end.
    QVERIFY(QFile::link(local() + "/Docs", local() + "/Docs/loop"));
    QVERIFY(QFile::link(local(), local() + "/Docs/top"));
    QVERIFY(QFile::link(local() + "/nothing", local() + "/broken"));
    QVERIFY(QFile::link(local() + "/Docs", local() + "/DocsLink"));
    QVERIFY(QFile::link(local() + "/Docs/b.txt", local() + "/b-link.txt"));

    VYNSyncFileList listing;
    VYNSyncDiskIndex index;
    QCOMPARE(VYNSync::getFolderInfo(local(), listing, &index), 0);
    // Inside the folder a link is listed as its target; a folder is never entered below itself.
    QCOMPARE(sortedKeys(listing), (QStringList { "Docs", "Docs/b.txt", "DocsLink", "DocsLink/b.txt", "b-link.txt" }));
    QCOMPARE(listing.value("b-link.txt").size, qint64(2));
    QVERIFY(listing.value("DocsLink").isDir);
    index.leftAlone.sort();
    // Left alone are links back into a folder being walked (loop, top), a link without a target
    // (broken) and links that lead outside the root (out, secret.txt). Docs is walked twice, once
    // by name and once through DocsLink, so its two links are reported under both paths.
    QCOMPARE(index.leftAlone,
        (QStringList { "Docs/loop", "Docs/top", "DocsLink/loop", "DocsLink/top", "broken", "out", "secret.txt" }));
    // The empty key stands for the root. Its three entries are Docs, DocsLink and b-link.txt;
    // links left alone are not among them.
    QCOMPARE(index.entries.value(QString()).size(), 3);
}

void TestSyncListing::unchangedFolderNotLoadedIsSkipped()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    QVERIFY(writeTimedFile(local() + "/Docs/a.txt", "aaa", testTime(0, 123)));
    QVERIFY(writeTimedFile(local() + "/Docs/sub/b.txt", "bb", testTime(3, 456)));
    QVERIFY(writeTimedFile(local() + "/top.txt", "t", testTime(7)));
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local(), "/"), 0);
    VYNSync sync;
    // The first run brings both sides level, which is what later allows Docs to be recognised as
    // unchanged.
    QCOMPARE(sync.syncFolders(vault), 0);
    // New on disk only, beside the unchanged folder.
    QVERIFY(writeTimedFile(local() + "/Docs2/c.txt", "c", testTime()));
    // Docs2 and Docs.txt begin with the skipped folder's name. They must stay in the disk table,
    // so entries have to be dropped by whole path parts and not by a bare "Docs" prefix.
    QVERIFY(writeTimedFile(local() + "/Docs.txt", "d", testTime()));
    // After the reload the contents of Docs are not in memory, which the check on isLoaded() below
    // depends on.
    vault = saveAndReload(setup);
    QVERIFY(vault);

    VYNSyncFileList disk;
    VYNSyncDiskIndex index;
    QCOMPARE(VYNSync::getFolderInfo(local(), disk, &index), 0);
    VYNSyncFileList listed;
    QStringList skipped;
    {
        VYNItemTryLocker locker(vault, true);
        QCOMPARE(VYNSync::getFolderInfo(QString(), listed, disk, vault, &index, &skipped), 0);
    }
    // Only the topmost unchanged folder is reported; Docs/sub is covered by it.
    QCOMPARE(skipped, QStringList { "Docs" });
    QCOMPARE(sortedKeys(listed), QStringList { "top.txt" });
    // Docs and everything below it have left the disk table too, so the skipped folder is absent
    // from both sides and does not look like a deletion on one of them.
    QCOMPARE(sortedKeys(disk), (QStringList { "Docs.txt", "Docs2", "Docs2/c.txt", "top.txt" }));
    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    QVERIFY(docs);
    QVERIFY(!docs->isLoaded()); // its index was never read

    // A change below it on disk: the folder is read and listed in full.
    QVERIFY(writeTimedFile(local() + "/Docs/sub/b.txt", "bb", testTime(4)));
    // The skip took the Docs entries out of the disk table, so both tables are built afresh.
    disk.clear();
    listed.clear();
    QCOMPARE(VYNSync::getFolderInfo(local(), disk, &index), 0);
    {
        VYNItemTryLocker locker(vault, true);
        VYNSync::getFolderInfo(QString(), listed, disk, vault, &index, nullptr);
    }
    QVERIFY(docs->isLoaded());
    QCOMPARE(sortedKeys(listed), (QStringList { "Docs", "Docs/a.txt", "Docs/sub", "Docs/sub/b.txt", "top.txt" }));
}

// Each side starts with a folder the other lacks, so the run copies in both directions before the
// tags are compared.
void TestSyncListing::syncedTagsAreEqual()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    QVERIFY(putVaultFile(vault, "/In vault/v.txt", "vault side", testTime(0, 777), scratch()));
    QVERIFY(putVaultFile(vault, "/In vault/deeper/w.txt", "w", testTime(1, 1), scratch()));
    QVERIFY(writeTimedFile(local() + "/On disk/d.txt", "disk side", testTime(2, 555)));
    QVERIFY(writeTimedFile(local() + "/On disk/E.TXT", "e", testTime(3, 5)));
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local(), "/"), 0);
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);

    VYNSyncFileList disk;
    QCOMPARE(VYNSync::getFolderInfo(local(), disk), 0);
    VYNSyncFileList listed;
    // The vault listing may take entries out of the table it is given, so it works on a copy and
    // the original stays whole for the comparison.
    VYNSyncFileList diskCopy = disk;
    {
        VYNItemTryLocker locker(vault, true);
        VYNSync::getFolderInfo(QString(), listed, diskCopy, vault);
    }
    QCOMPARE(sortedKeys(listed), sortedKeys(disk));
    for (const VYNSyncFileInfo &entry : qAsConst(listed)) {
        // The key lists were found equal above, so this lookup finds a real entry and not a
        // default one.
        QVERIFY2(entry.tag == disk.value(entry.path).tag, qPrintable(entry.path));
        if (!entry.isDir)
            QCOMPARE(entry.modified.toMSecsSinceEpoch(), disk.value(entry.path).modified.toMSecsSinceEpoch());
    }
}

void TestSyncListing::hiddenItemsTakeNoPart()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    QVERIFY(putVaultFile(vault, "/.profile", "p", testTime(), scratch()));
    QVERIFY(putVaultFile(vault, "/seen.txt", "s", testTime(), scratch()));
    VYNSyncFileList listed;
    VYNSyncFileList disk;
    {
        VYNItemTryLocker locker(vault, true);
        // The disk table is empty, so seen.txt can only come from the vault, and .profile is
        // dropped on the vault side as well.
        VYNSync::getFolderInfo(QString(), listed, disk, vault);
    }
    QCOMPARE(sortedKeys(listed), QStringList { "seen.txt" });
}

void TestSyncListing::lookups_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder"); // what findVaultFolder gives: a name, "vault" or ""
    QTest::addColumn<QString>("item");

    QTest::newRow("root") << "/"
                          << "vault"
                          << "vault";
    QTest::newRow("a folder") << "/a/b"
                              << "b"
                              << "b";
    // The two lookups differ here: the folder lookup disregards the empty last part, while the
    // item lookup finds nothing for it.
    QTest::newRow("trailing slash") << "/a/b/"
                                    << "b"
                                    << "";
    QTest::newRow("letter case ignored") << "/A/B"
                                         << "b"
                                         << "b";
    QTest::newRow("a file") << "/a/f.txt"
                            << ""
                            << "f.txt";
    QTest::newRow("through a file") << "/a/f.txt/x"
                                    << ""
                                    << "";
    QTest::newRow("missing") << "/a/none"
                             << ""
                             << "";
    // Whatever stands before the first slash is ignored, so "anything/a" gives the same as "/a",
    // whose first part is empty.
    QTest::newRow("first part ignored") << "anything/a"
                                        << "a"
                                        << "a";
}

void TestSyncListing::lookups()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, item);
    TestVault vault("V");
    VYNFolder *a = vault.addFolder_imp("a");
    a->addFolder_imp("b");
    a->newFile_imp()->setName_imp("f.txt");
    // Turns a result into the text used in the rows: null becomes an empty string, and the vault
    // itself becomes "vault" although it is named V.
    auto nameOf = [&vault](VYNItem *found) {
        return !found ? QString() : found == &vault ? QStringLiteral("vault") : found->getName();
    };
    QCOMPARE(nameOf(VYNSync::findVaultFolder(&vault, path)), folder);
    QCOMPARE(nameOf(VYNSync::findVaultItem(&vault, path)), item);
    vault.clear_imp();
    deleteDisposedItems();
}

void TestSyncListing::stackListingFillsTheSameTable()
{
    QVERIFY(writeTimedFile(local() + "/a.txt", "aaa", testTime()));
    QVERIFY(writeTimedFile(local() + "/Docs/sub/b.txt", "bb", testTime(5)));
    // A link back to the root, so the walk by stack must also stop at a cycle.
    QVERIFY(QFile::link(local(), local() + "/Docs/top"));
    VYNSyncFileList byRecursion;
    QCOMPARE(VYNSync::getFolderInfo(local(), byRecursion), 0);
    VYNSync sync;
    VYNSyncFileList byStack;
    QCOMPARE(sync.getFolderInfoByStack(local(), byStack), 0);
    QCOMPARE(sortedKeys(byStack), sortedKeys(byRecursion));
    QCOMPARE(byStack.value("Docs/sub/b.txt").modified, testTime(5));
    // The walk by stack leaves file tags at 0, so its table agrees with the recursive one in paths
    // but cannot be used to compare tags.
    QCOMPARE(byStack.value("Docs/sub/b.txt").tag, 0u);
}

KW_TEST_GUILESS_MAIN(TestSyncListing)
#include "tst_synclisting.moc"
