/*
 * Checks that a vault written to disk has the expected bytes, reads back as the same tree, and
 * loses nothing when a save, load, reload or upgrade goes wrong. The tests create or open vaults
 * through a setup object, change files in the vault folder from outside, and then compare the
 * tree, the flags, the log and the folder's contents. Older formats are made by patching the
 * version file or by writing an index record by record. The tests share one temporary folder and
 * one key; cleanup waits for background work before it empties that folder. Several vault calls
 * return true or a nonzero number for failure.
 */
#include "fakeclock.h"
#include "fileutils.h"
#include "opengate.h"
#include "runmark.h"
#include "storedformat.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vyncryptofile.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// One item as plain values, without a pointer, so that trees from two separate loads can be
// compared. The id is part of it: an item created anew under the same path does not count as
// equal.
struct TreeLine
{
    QString path;
    QUuid id;
    int type;
    qint64 size;
    bool operator==(const TreeLine &o) const
    {
        return path == o.path && id == o.id && type == o.type && size == o.size;
    }
};

// Every item below a container, folders opened on the way.
QList<TreeLine> treeOf(VYNItemContainer *top, const QString &prefix = QString())
{
    // A folder's line comes directly before the lines of its contents, so the lists compare in a
    // fixed order. Walking the tree loads folders that were still closed; a test that needs them
    // closed must not call this first.
    QList<TreeLine> lines;
    for (int i = 0; i < top->childCount_imp(); ++i) {
        VYNItem *child = top->childAt_imp(i);
        const QString path = prefix + QLatin1Char('/') + child->getName();
        lines.append({ path, child->getUuid(), child->type(), child->getSize_imp() });
        if (auto *c = qobject_cast<VYNItemContainer *>(child))
            lines += treeOf(c, path);
    }
    return lines;
}

QStringList filesBelow(const QString &dir, const QString &pattern)
{
    QStringList found;
    // Names starting with a dot are left out, because the filter does not ask for hidden files.
    // The lock files named ".run-…" therefore never appear in the counts and lists of the tests.
    QDirIterator it(dir, { pattern }, QDir::Files, QDirIterator::Subdirectories);
    // The folder's path and the slash after it are cut off, which requires a folder given without
    // a slash at its end. The sorting below is needed because the iterator promises no order.
    while (it.hasNext())
        found << it.next().mid(dir.size() + 1);
    found.sort();
    return found;
}

// A few folders and file records, sizes set so a wrong parse shows.
void fillTree(VYNVault *vault)
{
    // Gives five items: Docs with Letters and a.txt in it, b.txt in Letters, and top.txt. The
    // sizes differ so that sums are telling: Docs must report 100 + 2000 = 2100.
    VYNFolder *docs = vault->addFolder("Docs");
    VYNFolder *letters = docs->addFolder("Letters");
    VYNFile *a = docs->addFile("a.txt");
    a->setSize(100);
    letters->addFile("b.txt")->setSize(2000);
    vault->addFile("top.txt")->setSize(7);
}

// A file whose record, as it is written, reports a change of the vault: a change during a save.
class ChangingFile : public VYNFile
{
public:
    explicit ChangingFile(VYNItemContainer *parent)
        : VYNFile(parent, QStringLiteral("changing.txt"))
    {
    }
    int serialize_imp(QDataStream &out, int format) override
    {
        // The change is reported before the record itself is written, hence in the middle of the
        // vault's save. A save that cleared its flag only at the end would lose it.
        VYNVault *vault = nullptr;
        if (getVault(vault) == 0)
            vault->setSaveNeeded_imp();
        return VYNFile::serialize_imp(out, format);
    }
};

}

class TestVYNVault : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newVaultIndexHasTheDocumentedLayout();
    void versionFileHasTheDocumentedLayout();
    void roundTripWithItsKeyAndAnother();
    void missingIndexGivesOne();
    void isUnlockedFollowsTheIndexFile();
    void vaultWithoutFolderIsUnavailable();
    void mountTypeDecidesTheWorker_data();
    void mountTypeDecidesTheWorker();
    void addVaultRefusesUnsafeNames_data();
    void addVaultRefusesUnsafeNames();
    void addVaultMakesTakenNamesUnique();
    void failedOpenKeepsTheSaveFlag();
    void failedRenameKeepsTheOldIndex();
    void failedFolderSaveKeepsBothFlags();
    void twoSavesLeaveNoTemporaryFile();
    void changeDuringSaveIsSavedNext();
    void unloadedVaultKeepsItsIndex();
    void neverSavedVaultSavesUnloaded();
    void formatTwoVaultUpgradesToThree();
    void formatOneIndexNestsItsFolders_data();
    void formatOneIndexNestsItsFolders();
    void formatOneRecordOfNoFolderIsDamaged();
    void formatOneReloadFollowsTheIndex();
    void unloadForgetsTheWatchList();
    void firstSavesAndChangesLogNoNoise();
    void damagedVersionFileChangesNothing();
    void leftoversAfterLoad_data();
    void leftoversAfterLoad();
    void reloadLeavesTransfersAlone();
    void writesRightAfterALoadUnderAClockAhead();
    void removalsInManyFoldersReadEachIndexOnce();
    void zoneLessVaultDatesReadAsUtc();

private:
    // Stays the same path for the length of a test, so a test can open a vault again or look into
    // its folder by calling this once more.
    QString vaultDir(const QString &name = QStringLiteral("vault")) const { return tmp.path() + "/" + name; }
    // A new, loaded vault whose version file names the format; null when it cannot be made.
    VYNVault *createVault(VaultSetup &setup, int format);
    // A vault of format 1 whose index stores the name "Old" and records of type, parent path, name,
    // size and, when given, the id (else a new one).
    bool writeFormatOneVault(VaultSetup &setup, const QList<QStringList> &records);
    bool writeFormatOneIndex(const QList<QStringList> &records);

    QTemporaryDir tmp;
    VYNKey key;
};

void TestVYNVault::initTestCase()
{
    QVERIFY(tmp.isValid());
    VYNItemTryLocker::setDefaultTimeout(500);
    // A vault loaded with mount type 1 mounts itself in the home folder.
    qputenv("HOME", tmp.path().toUtf8());
}

void TestVYNVault::init()
{
    // Mount settings are shared by the whole process. Each test starts without a mount, and one
    // that wants a mount sets its type before it creates the vault.
    VaultServices::reset();
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestVYNVault::cleanup()
{
    // Tasks in the global pool may still be reading or writing vault files, so they have to end
    // before the folder is removed.
    QThreadPool::globalInstance()->waitForDone();
    QDir(tmp.path()).removeRecursively();
    // The removal took the temporary folder itself away too, while the shared object still names
    // it, so it is made again for the next test.
    QDir().mkpath(tmp.path());
}

VYNVault *TestVYNVault::createVault(VaultSetup &setup, int format)
{
    VYNVault *vault = setup.create();
    // True means that the version file could not be written.
    if (vault->saveVaultVersion())
        return nullptr;
    if (format == VYNVault::CurrentFormatVersion)
        return vault;
    // An older vault made by the code: its version file says so before it is first saved.
    QByteArray version = readTestFile(setup.dir + "/version.dat");
    // The format stands in the first four bytes with the highest byte first, as in 00 00 00 03.
    // Replacing the byte at position 3 turns this into 00 00 00 02 for format 2.
    version[3] = char(format);
    if (!writeTestFile(setup.dir + "/version.dat", version) || !setup.open(key))
        return nullptr;
    // No index has been written yet, so a load would fail. The empty vault is marked as loaded by
    // hand and can then be filled and saved in its older format.
    setup.vault->setLoaded(true);
    // Returns the vault that the open call has just set up, not the one created at the top, and
    // only if it took its format from the patched file.
    return setup.vault->getFormatVersion() == format ? setup.vault : nullptr;
}

void TestVYNVault::newVaultIndexHasTheDocumentedLayout()
{
    VaultSetup setup(vaultDir(), key, "Work");
    VYNVault *vault = setup.create();
    vault->setVaultType(VaultTypeLocal);
    QCOMPARE(vault->save(), int(VYNException::NoError));

    // Read with the test's own reader and not by loading the vault, so an error made alike in
    // writing and reading would still show.
    const StoredCryptoFile file = readStoredCryptoFile(vaultDir() + "/index.dat", 0, key);
    QVERIFY(file.ok);
    QCOMPARE(file.magic, VYNCheckConstant);
    QCOMPARE(file.check, VYNCheckConstant);
    // This header field carries the vault's format number: 3 here, and 2 for the index that a
    // format 2 vault writes.
    QCOMPARE(file.callerSize, 3u);
    QCOMPARE(file.cipherId, 1u);
    // In format 3 the fields lie packed inside the payload and have to be unpacked before they can
    // be read.
    const QByteArray plain = unpackPayload(file.payload);
    QVERIFY(!plain.isEmpty());

    VYNDataStream in(plain);
    qint32 type = 0;
    QString name;
    QDateTime created, modified;
    in >> type >> name >> created >> modified;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd()); // no item records
    QCOMPARE(type, 3);
    QCOMPARE(name, QString("Work"));
    QCOMPARE(created, vault->getCreated());
    QCOMPARE(modified, vault->getModified());
}

void TestVYNVault::versionFileHasTheDocumentedLayout()
{
    // A name with a letter outside ASCII shows whether the encoding survives the version file.
    VaultSetup setup(vaultDir(), key, QString::fromUtf8("Büro"));
    VYNVault *vault = setup.create();
    vault->setVaultType(VaultTypeNetwork);
    QCOMPARE(vault->saveVaultVersion(), false);
    // The version file goes through a temporary name, which must be gone once the save has
    // succeeded.
    QVERIFY(!QFile::exists(vaultDir() + "/version.dat.tmp"));

    const StoredVersion stored = readStoredVersion(vaultDir() + "/version.dat");
    QVERIFY(stored.ok);
    QCOMPARE(stored.head, QByteArray::fromHex("00000003"));
    QCOMPARE(stored.id, vault->getUuid());
    QCOMPARE(stored.vaultType, 4);
    QCOMPARE(stored.cipherId, 1);
    QCOMPARE(stored.name, QString::fromUtf8("Büro"));

    // A vault opened from this folder takes its id, format and type from the file. The id is the
    // telling one, as a newly made vault would have another.
    VYNVault *again = setup.open(key);
    QVERIFY(again);
    QCOMPARE(again->getUuid(), stored.id);
    QCOMPARE(again->getFormatVersion(), 3);
    QCOMPARE(again->getTargetFormatVersion(), 3);
    QCOMPARE(int(again->getVaultType()), 4);
}

void TestVYNVault::roundTripWithItsKeyAndAnother()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    fillTree(vault);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(vault->saveVaultVersion(), false);
    QVERIFY(!vault->isSaveNeeded());
    // Taken after the save, for comparison with what a separate vault object reads back from the
    // files.
    const QList<TreeLine> before = treeOf(vault);
    QCOMPARE(before.size(), 5);
    QCOMPARE(before.first().size, qint64(2100)); // Docs

    // Found again from "version.dat" alone.
    setup.name = readStoredVersion(vaultDir() + "/version.dat").name;
    VYNVault *again = setup.open(key);
    QVERIFY(again);
    QCOMPARE(again->load(), int(VYNException::NoError));
    QVERIFY(again->isLoaded());
    QCOMPARE(again->getName(), QString("Work"));
    QVERIFY(treeOf(again) == before);
    // Loading fills the tree but is no change. A flag set here would make the next autosave write
    // the vault for nothing.
    QVERIFY(!again->isSaveNeeded());

    VYNKey other;
    // Opening succeeds even with the wrong key, as it goes by the version file. The key is put to
    // the test when the index is loaded.
    VYNVault *wrong = setup.open(other);
    QVERIFY(wrong);
    LogCapture log;
    QCOMPARE(wrong->load(), int(VYNException::WrongKey));
    QVERIFY(!wrong->isLoaded());
    // The failed load must leave nothing half read behind.
    QCOMPARE(wrong->childCount_imp(), 0);
    QCOMPARE(log.count('E', "could not load vault, invalid password"), 1);
}

void TestVYNVault::missingIndexGivesOne()
{
    VaultSetup setup(vaultDir(), key);
    // Only the version file is written. The vault can be opened, but its load has no index to read
    // and must report an error instead of showing an empty vault as loaded.
    setup.create()->saveVaultVersion();
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::GeneralError));
    QVERIFY(!vault->isLoaded());
}

void TestVYNVault::isUnlockedFollowsTheIndexFile()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    vault->setLoaded(false);
    // Not loaded and without an index on disk, the vault counts as unlocked. Once the index exists
    // it is locked until it is loaded, as the checks below show.
    QVERIFY(vault->isUnlocked());
    QVERIFY(!vault->indexExists());
    vault->save();
    QVERIFY(vault->indexExists());
    QVERIFY(!vault->isUnlocked());
    vault->setLoaded(true);
    QVERIFY(vault->isUnlocked());
    QVERIFY(vault->canAddFiles());
}

void TestVYNVault::vaultWithoutFolderIsUnavailable()
{
    // A flash-drive vault whose drive is absent: nothing may resolve against "/" or the working folder.
    const QString work = vaultDir(QStringLiteral("cwd"));
    QVERIFY(QDir().mkpath(work));
    const QString before = QDir::currentPath();
    // A file name built from an empty folder could end up relative. With an empty working folder,
    // a file written that way is found by the check at the end.
    QVERIFY(QDir::setCurrent(work));
    {
        VaultSetup setup(QString(), key);
        VYNVault *vault = setup.create();
        vault->addFolder(QStringLiteral("Docs"));
        QVERIFY(vault->getIndexFileName().isEmpty());
        QVERIFY(vault->save() != 0);
        QVERIFY(vault->isSaveNeeded());
        QVERIFY(vault->saveVaultVersion());
        vault->unload();
        // With no folder at all the vault is not unlocked, unlike one whose folder exists and
        // merely lacks an index.
        QVERIFY(!vault->isUnlocked());
        QCOMPARE(vault->load(), int(VYNException::GeneralError));
        QVERIFY(!vault->isLoaded());
    }
    QDir::setCurrent(before);
    // Hidden names are included because lock files begin with a dot and must not turn up here
    // either.
    QVERIFY(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QVERIFY(!QFileInfo::exists(QStringLiteral("/index.dat")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/version.dat")));
}

void TestVYNVault::mountTypeDecidesTheWorker_data()
{
    QTest::addColumn<int>("mountType");
    QTest::addColumn<bool>("mounted");
    QTest::newRow("no worker") << 0 << false;
    QTest::newRow("worker and mount") << 1 << true;
    QTest::newRow("worker only") << 2 << true;
}

void TestVYNVault::mountTypeDecidesTheWorker()
{
    QFETCH(int, mountType);
    QFETCH(bool, mounted);
    // Has to come before the vault is created: create returns a loaded vault, and its worker is
    // already running by then.
    VaultServices::setMountType(mountType);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    QCOMPARE(vault->isMounted(), mounted);
    setLogLevel(Debug);
    // Type 1 mounts at a place of its own below HOME. Type 2 has a worker but no mount folder, and
    // type 0 has neither.
    QCOMPARE(vault->getMountDir(), mountType == 1 ? tmp.path() + "/My Vaults/Work" : QString());
    // Takes effect only where a worker exists to keep the value; for type 0 the folder stays
    // empty.
    vault->setMountDir("/mnt/x");
    QCOMPARE(vault->getMountDir(), mounted ? QString("/mnt/x") : QString());

    LogCapture log;
    vault->setLoaded(true); // again: nothing new
    QCOMPARE(log.count('D', "starting fuse"), 0);
    vault->setLoaded(false);
    QVERIFY(!vault->isMounted());
    QCOMPARE(log.count('D', "stopping fuse"), 1);
    // Only a worker that was given a mount folder unmounts one.
    QCOMPARE(log.count('D', "fuse unmount succesful"), mountType == 1 ? 1 : 0);
    QVERIFY(!QFileInfo::exists(tmp.path() + "/My Vaults/Work"));
    // Unloading a second time must not stop a worker that has already stopped, so the count
    // remains 1.
    vault->setLoaded(false);
    QCOMPARE(log.count('D', "stopping fuse"), 1);
    setLogLevel(Info);
}

void TestVYNVault::addVaultRefusesUnsafeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << "a/b";
    QTest::newRow("parent") << "..";
    QTest::newRow("dot") << ".";
    // Put together from pieces, because a plain literal would be read as ending at the zero
    // character and would arrive as just "a".
    QTest::newRow("nul") << QString("a") + QChar(0) + "b";
    QTest::newRow("empty") << "";
}

void TestVYNVault::addVaultRefusesUnsafeNames()
{
    QFETCH(QString, name);
    FixtureRoot root;
    try {
        root.addVault(name, vaultDir(), CipherAes128, key);
        // Reached only when the name was accepted. The macro records the failure and returns; it
        // throws nothing, so the handler below does not catch it.
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(e.code(), 3);
    }
    // The refusal must come before the vault is added to the root.
    QCOMPARE(root.childCount_imp(), 0);
}

void TestVYNVault::addVaultMakesTakenNamesUnique()
{
    FixtureRoot *root = new FixtureRoot;
    root->addVault("Work", vaultDir("a"), CipherAes128, key);
    LogCapture log;
    // "work" clashes with "Work" because names are compared without regard to case. The new vault
    // keeps its own spelling and gets a number added.
    VYNVault *second = root->addVault("work", vaultDir("b"), CipherAes128, key);
    QCOMPARE(second->getName(), QString("work_1"));
    QCOMPARE(log.count('E', "Name already exists"), 1);
    destroyTree(root);
}

void TestVYNVault::failedOpenKeepsTheSaveFlag()
{
    // A folder stands at the name of the index's temporary file: it cannot be opened there. (A
    // vault folder below a regular file takes no lock file, so its vault is never written.)
    VaultSetup setup(tmp.path() + "/blockedindex", key);
    VYNVault *vault = setup.create();
    QVERIFY(QDir().mkpath(RunMark::tempName(setup.dir + "/index.dat")));
    vault->setSaveNeeded();
    LogCapture log;
    QVERIFY(vault->save() != 0);
    // The change is still unsaved, so the flag must survive the failure; otherwise no later save
    // would try again.
    QVERIFY(vault->isSaveNeeded());
    QCOMPARE(log.count('E', "could not write index list"), 1);
}

void TestVYNVault::failedRenameKeepsTheOldIndex()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    QCOMPARE(vault->save(), int(VYNException::NoError));
    const QByteArray old = readTestFile(vaultDir() + "/index.dat");
    // The rename target becomes a folder with content: rename(2) refuses to replace it.
    QFile::remove(vaultDir() + "/index.dat");
    QDir().mkpath(vaultDir() + "/index.dat/keep");
    // An unsaved change, so that the save has something to write and something to lose.
    vault->addFolder("New");
    LogCapture log;
    QCOMPARE(vault->save(), int(VYNException::GeneralError));
    QVERIFY(vault->isSaveNeeded());
    QVERIFY(log.count('E', "rename") >= 1);
    // The new index had been written in full under its temporary name before the rename failed.
    // That file must be taken away as well.
    QCOMPARE(filesBelow(vaultDir(), "*.tmp"), QStringList());

    QDir(vaultDir() + "/index.dat").removeRecursively();
    // With the obstacle gone and the old index back in place, the same vault object must be able
    // to save the change it still holds.
    QVERIFY(writeTestFile(vaultDir() + "/index.dat", old));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!vault->isSaveNeeded());
}

void TestVYNVault::failedFolderSaveKeepsBothFlags()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    VYNFolder *docs = vault->addFolder("Docs");
    docs->addFile("a.txt");
    vault->saveVaultVersion();
    // "idx" is a file: no folder index can be written.
    QVERIFY(writeTestFile(vaultDir() + "/idx", "x"));
    QVERIFY(vault->save() != 0);
    // Both flags matter: the folder's makes the next save write its index again, and the vault's
    // makes that save happen at all.
    QVERIFY(docs->isSaveNeeded());
    QVERIFY(vault->isSaveNeeded());

    QFile::remove(vaultDir() + "/idx");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!docs->isSaveNeeded());
    QVERIFY(!vault->isSaveNeeded());
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    // Docs and a.txt, read from disk by a fresh vault: the retry wrote the folder's contents and
    // not merely its record.
    QCOMPARE(treeOf(setup.vault).size(), 2);
}

void TestVYNVault::twoSavesLeaveNoTemporaryFile()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    fillTree(vault);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // Makes the second save replace an existing index and write two folder indexes that are new.
    vault->addFolder("More")->addFolder("Deeper");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(filesBelow(vaultDir(), "*.tmp"), QStringList());
    // index.dat and one index per folder, nothing else.
    QCOMPARE(filesBelow(vaultDir(), "*").size(), 1 + 4);
}

void TestVYNVault::changeDuringSaveIsSavedNext()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    vault->addItem(new ChangingFile(vault));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // The change reported while the records were being written belongs to the next save. It stays
    // marked only if the save takes its flag down before it begins to write.
    QVERIFY(vault->isSaveNeeded());
}

void TestVYNVault::unloadedVaultKeepsItsIndex()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    fillTree(vault);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!vault->saveVaultVersion());
    const QByteArray stored = readTestFile(vaultDir() + "/index.dat");
    // Empties the tree in memory while the index on disk still names five items. Saving in this
    // state would replace them with nothing, so the save has to refuse.
    vault->unload();
    LogCapture log;
    QCOMPARE(vault->save(), int(VYNException::GeneralError));
    QCOMPARE(log.count('E', "not loaded"), 1);
    QCOMPARE(readTestFile(vaultDir() + "/index.dat"), stored);
    QCOMPARE(filesBelow(vaultDir(), "*.tmp"), QStringList());
    // The same object loads again and finds all five items, so the refused save has damaged
    // neither the file nor the vault.
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QCOMPARE(treeOf(vault).size(), 5);
}

void TestVYNVault::neverSavedVaultSavesUnloaded()
{
    // The first start writes a new vault's index before it loads the vault.
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    vault->setLoaded(false);
    QVERIFY(!vault->saveVaultVersion());
    // Allowed although the vault is not loaded: no index exists yet whose contents could be lost.
    // unloadedVaultKeepsItsIndex shows the opposite case.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(QFile::exists(vaultDir() + "/index.dat"));
    QCOMPARE(vault->load(), int(VYNException::NoError));
}

void TestVYNVault::formatTwoVaultUpgradesToThree()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = createVault(setup, 2);
    QVERIFY(vault);
    fillTree(vault);
    QCOMPARE(vault->save(), int(VYNException::NoError));

    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    const QString hex = FileUtils::uuidHex(docs->getUuid());
    const QString lettersHex = FileUtils::uuidHex(docs->findChild("Letters")->getUuid());
    // In format 2 a folder's index lies in a subfolder named after the first two digits of its id:
    // an id starting with "ab" gives "ab/ab…". Format 3 uses "idx/" and the whole id.
    const QString oldPlace = hex.left(2) + "/" + hex;
    QVERIFY(QFile::exists(vaultDir() + "/" + oldPlace));
    QVERIFY(!QFile::exists(vaultDir() + "/idx"));
    const StoredCryptoFile index = readStoredCryptoFile(vaultDir() + "/index.dat", 0, key);
    QCOMPARE(index.callerSize, 2u);
    {
        // Format 2: the fields and records stand in the payload as they are.
        VYNDataStream in(index.payload);
        qint32 type;
        QString name;
        QDateTime created, modified;
        in >> type >> name >> created >> modified;
        const QList<StoredRecord> records = readStoredRecords(in, 2);
        // The vault's index names only its direct children, Docs and top.txt. What lies in Docs is
        // recorded in the index of Docs.
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).name, QString("Docs"));
        QCOMPARE(records.at(0).parentPath, QString("Work"));
        QCOMPARE(records.at(1).name, QString("top.txt"));
    }
    // Taken from the format 2 vault. At the end the tree read in format 3 must match it in paths,
    // ids, types and sizes.
    const QList<TreeLine> before = treeOf(vault);

    // Upgraded after a fresh load, with the folders not yet opened.
    QVERIFY(setup.open(key));
    vault = setup.vault;
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QCOMPARE(vault->upgradeVault(), 0);
    // Lets background work that the upgrade may have started finish before the files are looked
    // at.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(vault->getFormatVersion(), 3);
    QCOMPARE(readStoredVersion(vaultDir() + "/version.dat").format, 3);
    QCOMPARE(readStoredCryptoFile(vaultDir() + "/index.dat", 0, key).callerSize, 3u);
    QVERIFY(!QFile::exists(vaultDir() + "/" + oldPlace));
    // The indexes of Docs and Letters at their new place and the two files of the vault itself.
    // The file records were made without content, so no stored files add to the list.
    QStringList expected { "idx/" + hex, "idx/" + lettersHex, "index.dat", "version.dat" };
    expected.sort();
    QCOMPARE(filesBelow(vaultDir(), "*"), expected);
    // A folder index begins with a file header, so its encrypted part starts after FileHeaderSize
    // bytes. In "index.dat" it starts at 0.
    const StoredCryptoFile moved = readStoredCryptoFile(vaultDir() + "/idx/" + hex, FileHeaderSize, key);
    QCOMPARE(moved.callerSize, 3u);
    QVERIFY(!unpackPayload(moved.payload).isEmpty());

    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->getFormatVersion(), 3);
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    QVERIFY(treeOf(setup.vault) == before);
}

bool TestVYNVault::writeFormatOneVault(VaultSetup &setup, const QList<QStringList> &records)
{
    // Written here by hand: version 1 keeps every record in "index.dat", each under its parent path.
    setup.create()->saveVaultVersion();
    QByteArray version = readTestFile(vaultDir() + "/version.dat");
    version[3] = 1;
    if (!writeTestFile(vaultDir() + "/version.dat", version))
        return false;
    return writeFormatOneIndex(records);
}

bool TestVYNVault::writeFormatOneIndex(const QList<QStringList> &records)
{
    const QDateTime when(QDate(2012, 5, 1), QTime(10, 0));
    VYNCryptoFile file(vaultDir() + "/index.dat");
    // The fourth argument is the format number that goes into the header, 1 here.
    // zoneLessVaultDatesReadAsUtc passes 3 in the same place.
    if (file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, 1, key, 1, QString()) != 0)
        return false;
    VYNDataStream out(&file);
    // The vault's own fields come first, in the order of the newer formats: type, name and two
    // dates. The records follow unpacked.
    out << qint32(3) << QString("Old") << when << when;
    for (const QStringList &r : records) {
        const qint64 size = r.at(3).toLongLong();
        // A test that writes the index twice passes ids, so that the reload can recognise the
        // items. Otherwise each record gets a new id.
        const QUuid id = r.size() > 4 ? QUuid(r.at(4)) : QUuid::createUuid();
        out << qint32(r.at(0).toInt()) << r.at(1) << r.at(2) << id << size << size << when << when;
    }
    // Only says that the stream took every field.
    return out.status() == QDataStream::Ok;
}

void TestVYNVault::formatOneIndexNestsItsFolders_data()
{
    QTest::addColumn<QString>("listName");
    QTest::newRow("list name as stored") << "Old";
    // The paths begin with the name the index stores, not the one the vault list gave.
    QTest::newRow("list name made unique") << "Old_1";
}

void TestVYNVault::formatOneIndexNestsItsFolders()
{
    QFETCH(QString, listName);
    VaultSetup setup(vaultDir(), key, listName);
    // The columns are type, parent path, name and size, where type 2 is a folder and 1 a file.
    // "Old/Letters/Inner" is found by walking down from the vault's stored name, and each folder
    // stands before the records that lie in it.
    QVERIFY(writeFormatOneVault(setup,
        { { "2", "Old", "Letters", "0" }, { "1", "Old/Letters", "a.txt", "5" }, { "2", "Old/Letters", "Inner", "0" },
            { "1", "Old/Letters/Inner", "b.txt", "6" }, { "1", "Old", "c.txt", "7" } }));
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->getFormatVersion(), 1);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    // The name stored in the index replaces the one the vault was opened with, so "Old_1" becomes
    // "Old" as well.
    QCOMPARE(vault->getName(), QString("Old"));
    QStringList paths;
    for (const TreeLine &line : treeOf(vault))
        paths << line.path;
    QCOMPARE(paths, (QStringList { "/Letters", "/Letters/a.txt", "/Letters/Inner", "/Letters/Inner/b.txt", "/c.txt" }));
    // 5 + 6 + 7 from the three files. The folder records carry size 0, so the sum must come from
    // the files below them.
    QCOMPARE(vault->getSize(), qint64(18));
}

void TestVYNVault::formatOneRecordOfNoFolderIsDamaged()
{
    // Once neither attached nor freed: the record leaked and vanished, and the next save of the
    // vault would have dropped it for good.
    VaultSetup setup(vaultDir(), key, "Old");
    // No record makes a folder "Nowhere", so the second file has no place in the tree. One such
    // record fails the whole load, even though a.txt is in order.
    QVERIFY(writeFormatOneVault(setup, { { "1", "Old", "a.txt", "5" }, { "1", "Old/Nowhere", "lost.txt", "6" } }));
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);
    LogCapture log;
    try {
        vault->load();
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(e.code(), 1);
        QCOMPARE(QString(e.what()), QString("Invalid class name in archive."));
    }
    // The vault stays unloaded, and as an unloaded vault with an index it refuses to save. The
    // damaged index therefore keeps its records.
    QVERIFY(!vault->isLoaded());
    QCOMPARE(log.count('E', "damaged item record, no folder"), 1);
}

void TestVYNVault::formatOneReloadFollowsTheIndex()
{
    // These ids are written in both versions of the index. They tie the old items to the new
    // records even where the name, path or size has changed.
    const QString letters = QUuid::createUuid().toString();
    const QString kept = QUuid::createUuid().toString();
    const QString changed = QUuid::createUuid().toString();
    VaultSetup setup(vaultDir(), key, "Old");
    QVERIFY(writeFormatOneVault(setup,
        { { "2", "Old", "Letters", "0", letters }, { "1", "Old/Letters", "kept.txt", "5", kept },
            { "1", "Old/Letters", "changed.txt", "6", changed }, { "1", "Old", "dropped.txt", "7" } }));
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    VYNItem *keptItem = vault->findItem("/Letters/kept.txt");
    VYNItem *folder = vault->findItem("/Letters");
    QVERIFY(keptItem && folder);

    // Written again from outside: one file grown, one gone, one new, the folder renamed; the
    // vault reloads it as its index watch does.
    QVERIFY(writeFormatOneIndex({ { "2", "Old", "Papers", "0", letters }, { "1", "Old/Papers", "kept.txt", "5", kept },
        { "1", "Old/Papers", "changed.txt", "60", changed }, { "1", "Old", "new.txt", "8" } }));
    // Called directly, so that the test does not depend on when a file watcher would report the
    // change.
    vault->reloadChangedIndex(vaultDir() + "/index.dat");

    QStringList paths;
    for (const TreeLine &line : treeOf(vault))
        paths << QString("%1 %2").arg(line.path).arg(line.size);
    // Papers sums up to 5 + 60 = 65. dropped.txt is no longer in the index and has left the tree,
    // and new.txt has been added.
    QCOMPARE(paths, (QStringList { "/Papers 65", "/Papers/kept.txt 5", "/Papers/changed.txt 60", "/new.txt 8" }));
    // The unchanged ones are the same objects: views and handles keep them.
    QCOMPARE(vault->findItem("/Papers/kept.txt"), keptItem);
    QCOMPARE(vault->findItem("/Papers"), folder);
    QCOMPARE(vault->findItem("/Papers/changed.txt")->getUuid(), QUuid(changed));
    // Items that the reload took out of the tree are kept for later deletion. They are deleted
    // here, after the last look at the tree.
    deleteDisposedItems();
}

void TestVYNVault::unloadForgetsTheWatchList()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    fillTree(vault);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(vault->isIndexWatched(vaultDir() + "/index.dat"));
    QCOMPARE(vault->indexWatchCount(), 3); // index.dat, Docs, Letters
    // Leaves the vault with one folder more than it has watches, a mismatch that the unload must
    // cope with.
    vault->addFolder(QStringLiteral("Unsaved")); // never written, so never watched
    LogCapture log;
    vault->unload();
    QCOMPARE(vault->indexWatchCount(), 0);
    // A folder without a watch has none to drop: nothing to tell.
    QCOMPARE(log.lines('E'), QStringList());
    QVERIFY(!vault->isLoaded());
    QCOMPARE(vault->childCount_imp(), 0);
    // A change notice for an unloaded vault does nothing.
    vault->on_indexChanged(vaultDir() + "/index.dat");
    QVERIFY(!vault->isLoaded());
}

namespace {
// Kept outside the test because Qt takes a plain function as message handler, which cannot carry a
// list of its own.
QStringList toolkitMessages;
void keepToolkitMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    toolkitMessages.append(text);
}
}

// A new vault and its new folders saved once, then a change marked: nothing reaches the error
// level or the toolkit's channel (standard error); the change notice is a Debug line of the log.
void TestVYNVault::firstSavesAndChangesLogNoNoise()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    fillTree(vault);
    LogCapture log;
    toolkitMessages.clear();
    // The handler and the log level apply to the whole process. Both are put back before the first
    // check, since a failed check returns at once and would leave them changed for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(keepToolkitMessage);
    const int level = logLevel();
    setLogLevel(Debug);
    const int saved = vault->save();
    // One change marked by hand, which must produce exactly one debug line and nothing on Qt's own
    // message channel.
    vault->setSaveNeeded_imp();
    setLogLevel(level);
    qInstallMessageHandler(previous);

    QCOMPARE(saved, int(VYNException::NoError));
    // One watch each for index.dat, Docs and Letters, so the silence in the log does not come from
    // watches that were never set.
    QCOMPARE(vault->indexWatchCount(), 3);
    QCOMPARE(log.lines('E'), QStringList());
    QCOMPARE(log.lines('W'), QStringList());
    QCOMPARE(toolkitMessages.filter(QStringLiteral("setSaveNeeded_imp")), QStringList());
    QCOMPARE(log.count('D', "setSaveNeeded_imp"), 1);
}

void TestVYNVault::damagedVersionFileChangesNothing()
{
    VaultSetup setup(vaultDir(), key);
    setup.create()->saveVaultVersion();
    QByteArray version = readTestFile(vaultDir() + "/version.dat");
    // Only the first ten bytes are left, so reading starts normally and then runs out of data.
    QVERIFY(writeTestFile(vaultDir() + "/version.dat", version.left(10)));
    FixtureRoot root;
    VYNVault *vault = root.addVault("Work", vaultDir(), CipherAes128, key);
    const QUuid id = vault->getUuid();
    LogCapture log;
    QCOMPARE(vault->readVaultVersion(), true);
    // What was read before the data ran out must not be applied: the vault keeps the id it had.
    QCOMPARE(vault->getUuid(), id);
    QCOMPARE(log.count('E', "Cannot read version file"), 1);
    QFile::remove(vaultDir() + "/version.dat");
    QCOMPARE(vault->readVaultVersion(), true);
    root.clear_imp();
    // The root is a local object. Its vault is deleted here by hand, while the root still exists
    // and since no event loop would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestVYNVault::leftoversAfterLoad_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("format 3") << 3;
    // Folder indexes lie beside the storage files, named like them.
    QTest::newRow("format 2") << 2;
}

void TestVYNVault::leftoversAfterLoad()
{
    QFETCH(int, format);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = createVault(setup, format);
    QVERIFY(vault);
    // Stored files named only by a folder index that the load below leaves unopened.
    const QString source = tmp.path() + "/source.txt";
    QVERIFY(writeTestFile(source, "stored"));
    // Encrypting a source file gives the record a stored file in the vault, which the check must
    // recognise as named by an index.
    vault->addFile("top.txt")->encrypt(source);
    VYNFolder *docs = vault->addFolder("Docs");
    docs->addFile("a.txt")->encrypt(source);
    docs->addFolder("Inner")->addFile("deep.txt")->encrypt(source);
    QCOMPARE(vault->save(), int(VYNException::NoError));

    auto hex = [] { return FileUtils::uuidHex(QUuid::createUuid()); };
    // Has the form of a genuine stored file: 32 digits, lying in the folder named after its first
    // two. No index names it, which makes it a leftover.
    const QString orphanHex = "ab" + hex().mid(2);
    const QString orphan = vaultDir() + "/ab/" + orphanHex;
    const QString misplaced = vaultDir() + "/cd/" + orphanHex; // not in the folder it starts with
    const QString tmpHex = hex();
    // A run that ended without taking its lock file away, and one still working (its lock held),
    // whatever the files' times say.
    const QString ended = "00000000000000e1";
    const QString working = "00000000000000a2";
    // Builds names such as "index.dat.00000000000000e1.7.tmp". The part after the target tells
    // which run was writing the file, and so whose lock file decides about it.
    const auto named = [](const QString &target, const QString &run) { return target + "." + run + ".7.tmp"; };
    const QStringList cutShort { named(vaultDir() + "/index.dat", ended), named(vaultDir() + "/idx/" + hex(), ended),
        named(vaultDir() + "/" + tmpHex.left(2) + "/" + tmpHex, ended) };
    // Two lock files that look alike on disk. Nobody holds a lock on the first, so its run counts
    // as ended; the second is locked below.
    QVERIFY(writeTestFile(vaultDir() + "/.run-" + ended + ".lock", QByteArray()));
    QVERIFY(writeTestFile(vaultDir() + "/.run-" + working + ".lock", QByteArray()));
    const int workingLock = ::open(QFile::encodeName(vaultDir() + "/.run-" + working + ".lock").constData(), O_RDONLY);
    QVERIFY(workingLock >= 0);
    // Such a lock belongs to this one opening of the file. The vault's check opens the file
    // separately and meets the lock as if another program held it, though both are in the same
    // process.
    QCOMPARE(::flock(workingLock, LOCK_SH), 0);
    // Another program's, dated long ago by its own clock, and one of a version that names no run.
    const QStringList kept { named(vaultDir() + "/" + tmpHex.left(2) + "/" + hex(), working),
        vaultDir() + "/" + QUuid::createUuid().toString() + ".tmp" };
    QVERIFY(writeTestFile(orphan, QByteArray(1000, 'o')));
    QVERIFY(writeTestFile(misplaced, QByteArray(7, 'm')));
    for (const QString &path : cutShort + kept) {
        QVERIFY(writeTestFile(path, "partial"));
        // Both groups get the same old date, so a check that went by age would treat them alike
        // and fail one of the two loops below.
        QCOMPARE(FileUtils::setModificationTime(path, QDateTime::currentDateTime().addDays(-2)), 0);
    }

    LogCapture log;
    vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->getFormatVersion(), format);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    // The check for leftovers runs in the background after the load, so its files and log lines
    // can only be judged once it has finished.
    vault->leftoverCheck().waitForFinished();

    for (const QString &path : cutShort)
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(QFile::exists(path), qPrintable(path));
    // The ended run's lock file goes together with its temporary files. The working run still
    // needs its own.
    QVERIFY(!QFile::exists(vaultDir() + "/.run-" + ended + ".lock"));
    QVERIFY(QFile::exists(vaultDir() + "/.run-" + working + ".lock"));
    QCOMPARE(readTestFile(orphan).size(), 1000);
    QVERIFY(QFile::exists(misplaced));
    QCOMPARE(log.count('I', "removed 3 unfinished temporary files"), 1);
    // Just the orphan of 1000 bytes. The misplaced file of 7 bytes is not counted, nor are the
    // files named by the indexes of Docs and Inner.
    QCOMPARE(log.count('I', "1 stored files that no index names, 1000 bytes"), 1);
    // Another program works in the vault: what it stores is named once it saves, so nothing is
    // offered for removal.
    QVERIFY(vault->takeLeftoverNotice().isEmpty());
    auto *stillClosed = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    QVERIFY(stillClosed);
    // The check read the index of Docs from disk without loading the folder into the tree.
    QVERIFY(!stillClosed->isLoaded());

    // Once it has ended, the next load offers the file, and removes it only while nothing names it.
    ::close(workingLock);
    vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    vault->leftoverCheck().waitForFinished();
    const QList<VYNLeftover> left = vault->takeLeftoverNotice();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().path, orphan);
    QCOMPARE(left.first().size, qint64(1000));
    QVERIFY(left.first().name.isEmpty()); // no header of this vault's
    // The notice is handed out once; asking again gives an empty list.
    QVERIFY(vault->takeLeftoverNotice().isEmpty());
    auto *top = qobject_cast<VYNFile *>(vault->findChild("top.txt"));
    QVERIFY(top);
    // Two entries that must be refused. The first gives a file's true size, so only its name in an
    // index protects it. The second gives the orphan a size of 999 instead of 1000, as if it had
    // changed since the check.
    VYNLeftover stillNamed = left.first();
    stillNamed.path = top->getFullPhysicalFileName();
    stillNamed.size = QFileInfo(stillNamed.path).size();
    VYNLeftover changed = left.first();
    changed.size = 999;
    QCOMPARE(vault->removeLeftovers(QList<VYNLeftover> { stillNamed, changed }), 0);
    QVERIFY(QFile::exists(stillNamed.path));
    QVERIFY(QFile::exists(orphan));
    // The unchanged entry is checked again in the same way and removed. The return value is the
    // number of files deleted.
    QCOMPARE(vault->removeLeftovers(left), 1);
    QVERIFY(!QFile::exists(orphan));
}

void TestVYNVault::reloadLeavesTransfersAlone()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = createVault(setup, 3);
    QVERIFY(vault);
    vault->addFolder("Docs");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    // The check after the first load has to be over before the file below is placed, so that only
    // the reload could touch it.
    vault->leftoverCheck().waitForFinished();

    // A copy into the vault that has stalled since before this reload began.
    const QString hex = FileUtils::uuidHex(QUuid::createUuid());
    // The name has no run in it, so no lock file can tell whether its writer is still at work. Its
    // age of two days must not be taken as proof that it has stopped.
    const QString transfer = vaultDir() + "/" + hex + ".tmp";
    QVERIFY(writeTestFile(transfer, "part of a transfer"));
    QCOMPARE(FileUtils::setModificationTime(transfer, QDateTime::currentDateTime().addDays(-2)), 0);
    // "index.dat" changed from outside, reloaded as its watch does.
    vault->reloadChangedIndex(vaultDir() + "/index.dat");
    QVERIFY(vault->findItem("Docs"));
    vault->leftoverCheck().waitForFinished();
    // Waits for any other pool work as well, so that the file's survival is not judged too early.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::exists(transfer));
}

void TestVYNVault::writesRightAfterALoadUnderAClockAhead()
{
    const QString unusable = fakeClockUnusable();
    if (!unusable.isEmpty())
        QSKIP(qPrintable(unusable));
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = createVault(setup, 3);
    QVERIFY(vault);
    const QString source = tmp.path() + "/source.txt";
    QVERIFY(writeTestFile(source, "old"));
    for (int i = 0; i < 10; ++i)
        vault->addFile(QStringLiteral("f%1.txt").arg(i))->encrypt(source);
    vault->addFolder("Docs"); // the index folder
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // Lets go of the vault before another process works in the same folder.
    setup.drop();

    // The program's clock 5 s ahead of the file system that holds the vault, as on a share.
    QProcess ahead;
    ahead.setProcessEnvironment(clockMovedEnvironment(QStringLiteral("+5s")));
    ahead.start(QStringLiteral(LOAD_WRITE_HELPER), { vaultDir() });
    QVERIFY(ahead.waitForStarted());
    // The helper reads the key as one line of hex digits from its standard input. Closing the
    // channel afterwards tells it that nothing more follows.
    ahead.write(key.toHex().toLatin1() + '\n');
    ahead.closeWriteChannel();
    QVERIFY(ahead.waitForFinished(60000));
    // Its own lines after the log's.
    const QByteArray said = ahead.readAllStandardOutput().trimmed();
    // Without a line break the search gives -1 and the whole output is taken, so a single line
    // works as well.
    const QByteArray last = said.mid(said.lastIndexOf('\n') + 1);
    if (last.startsWith("skip "))
        QSKIP(last.constData());
    // Files written right after the load can look older than the load itself to a program whose
    // clock is ahead. The clean-up must not take them for remains of an earlier run.
    QVERIFY2(!said.contains("unfinished temporary files"), said.constData());
    QCOMPARE(last, QByteArray("written 10"));
    QCOMPARE(ahead.exitCode(), 0);

    vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    for (int i = 0; i < 10; ++i) {
        const QByteArray content
            = decryptedContent(vault->findItem(QStringLiteral("f%1.txt").arg(i)), tmp.path() + "/out");
        // 8 << 20 is 8388608 bytes. The files held the three bytes "old" before, so the size shows
        // that the helper's content arrived whole.
        QCOMPARE(content.size(), 8 << 20);
    }
}

void TestVYNVault::removalsInManyFoldersReadEachIndexOnce()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = createVault(setup, 3);
    QVERIFY(vault);
    const QString source = tmp.path() + "/source.txt";
    QVERIFY(writeTestFile(source, "stored"));
    vault->addFolder("Far")->addFile("kept.txt")->encrypt(source);
    for (int i = 0; i < 10; ++i)
        vault->addFolder(QStringLiteral("F%1").arg(i))->addFile("gone.txt")->encrypt(source);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // Opened afresh so that the folders start closed. The ten that lose a file are opened by the
    // search below, while Far is left alone.
    vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    vault->leftoverCheck().waitForFinished();
    QStringList stored;
    for (int i = 0; i < 10; ++i) {
        auto *file = qobject_cast<VYNFile *>(vault->findItem(QStringLiteral("F%1/gone.txt").arg(i)));
        QVERIFY(file);
        // The path is noted before the removal, as it is needed later to see whether the stored
        // file has gone.
        stored << file->getFullPhysicalFileName();
        QVERIFY(file->getParent()->removeItem(file));
    }
    // "Far" stays unopened: the check of what is still named reads its index from the disk.
    auto *far = qobject_cast<VYNItemContainer *>(vault->findChild("Far"));
    QVERIFY(far && !far->isLoaded());
    const QString farIndex = VYNItemContainer::getIndexFilePhysicalName(far, false);
    // Counts how often the index of Far is opened; the callback itself has nothing to do.
    OpenGate reads(farIndex, [](const QString &) {});
    KW_NEED_OPEN_GATE(reads);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // Ten files were removed from ten folders. One reading of the index per removal would give 10
    // here; the save has to make do with a single one for all of them.
    QCOMPARE(reads.opens(), 1);
    for (const QString &path : qAsConst(stored))
        QVERIFY2(!QFile::exists(path), qPrintable(path));
}

void TestVYNVault::zoneLessVaultDatesReadAsUtc()
{
    // The vault's own dates in "index.dat", one without a usable zone: read, it is written again
    // by every autosave, which Qt could not do.
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!vault->saveVaultVersion());
    const QDate day(2017, 3, 26);
    // The date fields are appended as raw bytes, because a date object could not be made to write
    // a zone that does not exist. No records follow, so the vault is empty.
    QByteArray header;
    {
        VYNDataStream out(&header, QIODevice::WriteOnly);
        out << VaultTypeLocal << QString("Work");
    }
    // 2 * 3600 * 1000 milliseconds are two o'clock, the time expected below. The zone name is one
    // that Qt does not know.
    header += storedDateBytes(day.toJulianDay(), 2 * 3600 * 1000, 3, "Mars/Olympus_Mons");
    header += storedDateBytes(day.toJulianDay(), 0, 3, "");
    {
        VYNCryptoFile file(vaultDir() + "/index.dat");
        QCOMPARE(file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, 1, key, 3, QString()), 0);
        VYNDataStream out(&file);
        // A format 3 payload is the packed header, written as one byte array.
        out << qCompress(header, 6);
    }
    vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    // The clock time is kept as stored and taken as UTC, so the date remains valid although its
    // zone is of no use.
    QCOMPARE(vault->getCreated(), QDateTime(day, QTime(2, 0), Qt::UTC));
    QCOMPARE(vault->getCreated().timeSpec(), Qt::UTC);
    // Forces the vault to write the dates it has just read. The last load then shows that they
    // come back unchanged.
    vault->setSaveNeeded_imp();
    QCOMPARE(vault->save(), int(VYNException::NoError));
    vault = setup.open(key);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QCOMPARE(vault->getCreated(), QDateTime(day, QTime(2, 0), Qt::UTC));
}

KW_TEST_GUILESS_MAIN(TestVYNVault)
#include "tst_vynvault.moc"
