/*
 * Each test builds a small vault on disk, copies or moves items by path through the shared
 * file-system root, then checks the item tree, the stored files below the vault folders and the
 * decrypted content. init() makes the "Work" vault afresh for each test and data row, and
 * cleanup() unloads the vaults and empties the root again, because that root is one instance
 * shared by all tests. A test that has to prove something reached the disk goes through reopen()
 * or reload(), which drop the items in memory, so later checks find items by path and not through
 * the old pointers. Failure tests take a listing of the stored files before the call and compare
 * it with one taken after settle().
 */
#include "failingfoldersync.h"
#include "fileutils.h"
#include "fuseoperations.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynvault.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <cerrno>

// Copy and move of items between containers of real vaults under the file-system root, with
// their stored files.
class TestCopyMove : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these three by name: initTestCase() once, init() before and cleanup() after
    // each test function, and once per row where a function has data.
    void initTestCase();
    void init();
    void cleanup();

    void unresolvedPathsFail_data();
    void unresolvedPathsFail();
    void copyFileWithinVault();
    void copyFileReplacesSameNamedFolder();
    void copyFolderMergesIntoSameName();
    void intoOwnParentIsNoop_data();
    void intoOwnParentIsNoop();
    void intoOwnSubtreeRefused_data();
    void intoOwnSubtreeRefused();
    void overFolderHoldingSourceRefused_data();
    void overFolderHoldingSourceRefused();
    void failedStorageCopyAddsNothing_data();
    void failedStorageCopyAddsNothing();
    void unportableNameKeepsReplacedItem();
    void copyWhoseFolderSyncFailsLeavesNoStrayData();
    void moveWithinVaultKeepsStorage();
    void moveOntoUnloadedVaultRefused();
    void crossVaultMoveOfFile();
    void mountHandleAfterCrossVaultMove();
    void crossVaultMoveOfNeverOpenedFolder();
    void crossVaultCopyOfNeverOpenedFolder();
    void crossVaultMoveFailingStorageChangesNothing();
    void crossVaultMoveWhoseTargetCannotSaveKeepsTheSource_data();
    void crossVaultMoveWhoseTargetCannotSaveKeepsTheSource();
    void unreadableFolderFails_data();
    void unreadableFolderFails();

private:
    // Gives a loaded, empty vault in a folder of its own, or null when the folder or the version
    // file cannot be written. The index is not saved here; a test that needs it on disk calls
    // save() itself.
    VYNVault *makeVault(const QString &name, int cipherId, const VYNKey &key);
    // Writes content to a plain file, adds that file to folder as an item and encrypts it into the
    // vault's storage. Null only when the plain file cannot be written.
    VYNFile *addEncrypted(VYNItemContainer *folder, const QString &name, const QByteArray &content);
    // The vault as at the next logon: saved, emptied, read again; its folders not opened.
    void reopen(VYNVault *vault);
    // The same without the save: what is on disk now.
    void reload(VYNVault *vault);
    // Decrypts the item to a new output file and returns the bytes, so a match proves that the
    // record, the stored file and the key belong together.
    QByteArray plainOf(const QString &itemPath);
    // The path begins with the vault's name, as in "Work/Docs/a.txt", and upper and lower case are
    // not told apart. Null when nothing is there, which many checks rely on.
    VYNItem *item(const QString &path) { return VYNFileSystem::instance()->getItemByPath(path); }
    static bool transfer(bool move, const QString &source, const QString &target);
    static void copyAndMoveRows();
    static QSet<QString> filesBelow(const QString &dir);
    static void settle();

    // One folder for the whole test class, so vault folders and decrypted files of earlier tests
    // are still in it when a later one runs.
    QTemporaryDir tmp;
    // Numbers both vault folders and decrypted output files and is not reset between tests, so no
    // name comes twice: the first vault lies in "Work0", and the next number goes to whatever is
    // made next.
    int outCount = 0;
    // Work: Docs (a.txt, Inner (b.bin)), Other
    VYNVault *work = nullptr;
    // These pointers are set anew by init() and belong to the item tree. After reopen() or
    // reload() they no longer stand for the tree's items, so a test takes the ids and paths it
    // needs from them before that.
    VYNFolder *docs = nullptr;
    VYNFolder *inner = nullptr;
    VYNFolder *other = nullptr;
    VYNFile *fileA = nullptr;
    VYNFile *fileB = nullptr;
    // 14 characters repeated 300 times, 4200 bytes.
    const QByteArray contentA = QByteArray("alpha content ").repeated(300);
    // 70000 bytes, a little more than 64 KiB, so this file is far larger than a.txt and differs
    // from it in every byte.
    const QByteArray contentB = QByteArray(70000, 'b');
};

void TestCopyMove::initTestCase()
{
    // QVERIFY leaves the function on failure, and a failing initTestCase() keeps the tests from
    // running at all.
    QVERIFY(tmp.isValid());
    // No vault is mounted here; the one test about mounts calls the mount's operations directly.
    VaultServices::setMountType(VaultServices::MountNone);
    // The temporary folder is placed inside tmp so that cleanup() can demand it be empty without
    // seeing files of other programs.
    QVERIFY(FileUtils::setTempPath(tmp.filePath(QStringLiteral("temp"))));
}

void TestCopyMove::init()
{
    work = makeVault(QStringLiteral("Work"), CipherAes128, VYNKey());
    docs = work->addFolder(QStringLiteral("Docs"));
    inner = docs->addFolder(QStringLiteral("Inner"));
    other = work->addFolder(QStringLiteral("Other"));
    fileA = addEncrypted(docs, QStringLiteral("a.txt"), contentA);
    fileB = addEncrypted(inner, QStringLiteral("b.bin"), contentB);
    // Saved before each test, so that the indexes on disk already name the stored files. Without
    // it a listing or a reload would start from a vault that was never written.
    QCOMPARE(work->save(), int(VYNException::NoError));
}

void TestCopyMove::cleanup()
{
    VYNFileSystem *root = VYNFileSystem::instance();
    // Vaults are unloaded while they are still children of the root; clear() then drops them. The
    // index loop is sound because unload() empties a vault and leaves the root's own list as it
    // is.
    for (int i = 0; i < root->childCount(); ++i)
        root->childAt(i)->asVault()->unload();
    root->clear();
    // Background jobs and pending deletions must be over before the temporary folder is looked at,
    // or a file still in use would be taken for one left behind.
    settle();
    // No plain copy is ever left in the temporary folder.
    QCOMPARE(QDir(FileUtils::tempPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

VYNVault *TestCopyMove::makeVault(const QString &name, int cipherId, const VYNKey &key)
{
    // The number follows the name directly, as in "Home7", so two tests that both make a "Home"
    // get different folders.
    const QString dir = tmp.filePath(name + QString::number(outCount++));
    if (!QDir().mkpath(dir))
        return nullptr;
    VYNVault *vault = VYNFileSystem::instance()->addVault(name, dir, cipherId, key);
    // Set by hand because the folder is new and holds no index that load() could read.
    vault->setLoaded(true);
    // A result other than zero is an error. Without the version file the vault could not be read
    // again later, so the caller gets null.
    if (vault->saveVaultVersion())
        return nullptr;
    return vault;
}

VYNFile *TestCopyMove::addEncrypted(VYNItemContainer *folder, const QString &name, const QByteArray &content)
{
    // The last part of this path becomes the item's name, which is why the plain file is called
    // name and not given a number.
    const QString source = tmp.filePath(QStringLiteral("in/") + name);
    if (!writeTestFile(source, content))
        return nullptr;
    VYNFile *file = folder->addFile(source);
    // addFile() only makes the item; its stored file gets its content here, from the same plain
    // file.
    file->encrypt(source);
    return file;
}

void TestCopyMove::reopen(VYNVault *vault)
{
    // A failed QCOMPARE returns from this helper only. The test is marked as failed but its next
    // lines still run.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    reload(vault);
}

void TestCopyMove::reload(VYNVault *vault)
{
    vault->unload();
    // The old items go by deferred deletion, so they are cleared out before load() builds new ones
    // for the same records.
    settle();
    QCOMPARE(vault->load(), int(VYNException::NoError));
}

QByteArray TestCopyMove::plainOf(const QString &itemPath)
{
    // A new output name each time, so content left by an earlier call can never pass for the
    // result of this one.
    return decryptedContent(item(itemPath), tmp.filePath(QStringLiteral("out/%1").arg(outCount++)));
}

QSet<QString> TestCopyMove::filesBelow(const QString &dir)
{
    QSet<QString> files;
    // Hidden files count too, since a vault keeps files whose names begin with a dot. Folders are
    // not listed, so an empty folder left behind makes no difference to a comparison of two
    // listings.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(it.next());
    return files;
}

bool TestCopyMove::transfer(bool move, const QString &source, const QString &target)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    return move ? root->moveItem(source, target) : root->copyItem(source, target);
}

void TestCopyMove::copyAndMoveRows()
{
    QTest::addColumn<bool>("move");
    QTest::newRow("copy") << false;
    QTest::newRow("move") << true;
}

void TestCopyMove::settle()
{
    // The pool is drained first, as a job may itself post a deletion. The deletions are then sent
    // by hand: no event loop runs inside a test function, and Qt leaves deleteLater() objects
    // alone until one does or until this event type is asked for.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCopyMove::unresolvedPathsFail_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("copy, no source") << false << "Work/none.txt"
                                     << "Work/Other";
    QTest::newRow("copy, no target") << false << "Work/Docs/a.txt"
                                     << "Work/None";
    QTest::newRow("move, no source") << true << "Work/none.txt"
                                     << "Work/Other";
    QTest::newRow("move, no target") << true << "Work/Docs/a.txt"
                                     << "Work/None";
    // The target path does resolve here, but to a file, which cannot take children.
    QTest::newRow("move, file target") << true << "Work/Docs/Inner"
                                       << "Work/Docs/a.txt";
}

void TestCopyMove::unresolvedPathsFail()
{
    QFETCH(bool, move);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QVERIFY(!transfer(move, source, target));
    // Other gained nothing and Docs still has its two children, a.txt and Inner, so a refused call
    // left both sides as they were.
    QCOMPARE(other->childCount(), 0);
    QCOMPARE(docs->childCount(), 2);
}

void TestCopyMove::copyFileWithinVault()
{
    // Taken before the copy, so the copy's modification time can be told from the one of the
    // source, which was made earlier.
    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(VYNFileSystem::instance()->copyItem(QStringLiteral("Work/Docs/a.txt"), QStringLiteral("Work/Other")));

    auto *copy = qobject_cast<VYNFile *>(item(QStringLiteral("Work/Other/a.txt")));
    QVERIFY(copy);
    QVERIFY(copy != fileA);
    // The stored file's path is built from the id, so a copy needs an id of its own; with a shared
    // one, both items would name the same data and deleting one would destroy the other's.
    QVERIFY(copy->getUuid() != fileA->getUuid());
    QVERIFY(copy->getFullPhysicalFileName() != fileA->getFullPhysicalFileName());
    QCOMPARE(copy->getSize(), fileA->getSize());
    QCOMPARE(copy->getPhysicalSize(), fileA->getPhysicalSize());
    // The creation time comes along from the source, while the modification time below is that of
    // the copying.
    QCOMPARE(copy->getCreated(), fileA->getCreated());
    QVERIFY(copy->getModified() >= before);
    // The copy is so far only a record in memory. The folder that received it must be marked, or
    // the next save would skip its index and lose the copy.
    QVERIFY(other->isSaveNeeded());
    QCOMPARE(plainOf(QStringLiteral("Work/Other/a.txt")), contentA);
    QCOMPARE(plainOf(QStringLiteral("Work/Docs/a.txt")), contentA);

    // Saved and read again, the copy has its own record and data.
    reopen(work);
    QCOMPARE(plainOf(QStringLiteral("Work/Other/a.txt")), contentA);
    QCOMPARE(static_cast<VYNItemContainer *>(item(QStringLiteral("Work/Docs")))->childCount(), 2);
}

// A same-named folder in the target goes, with everything in it, for the copied file.
void TestCopyMove::copyFileReplacesSameNamedFolder()
{
    // "A.txt" against "a.txt": names that differ only in case are the same name within a folder.
    VYNFolder *folder = other->addFolder(QStringLiteral("A.txt"));
    // The path is read now because the file item is gone once the copy has replaced its folder.
    const QString hidden = addEncrypted(folder, QStringLiteral("x"), "x")->getFullPhysicalFileName();
    // This save makes the index on disk name the hidden file, which is what keeps its data from
    // being deleted right after the copy.
    QCOMPARE(work->save(), int(VYNException::NoError));
    QVERIFY(VYNFileSystem::instance()->copyItem(QStringLiteral("Work/Docs/a.txt"), QStringLiteral("Work/Other")));
    settle();
    QCOMPARE(other->childCount(), 1);
    QVERIFY(VYNFileSystem::isFileItem(item(QStringLiteral("Work/Other/a.txt"))));
    QCOMPARE(plainOf(QStringLiteral("Work/Other/a.txt")), contentA);
    // The replaced folder's data stays until an index save no longer names it.
    QVERIFY(QFile::exists(hidden));
    QCOMPARE(work->save(), int(VYNException::NoError));
    QVERIFY(!QFile::exists(hidden));
}

void TestCopyMove::copyFolderMergesIntoSameName()
{
    // Other/Docs already holds an a.txt of its own and a keep.txt.
    VYNFolder *existing = other->addFolder(QStringLiteral("docs"));
    // Differs from the source's a.txt in case only, so the merge has to replace it and not put a
    // second file beside it.
    VYNFile *oldA = addEncrypted(existing, QStringLiteral("A.TXT"), "old");
    const QString oldStorage = oldA->getFullPhysicalFileName();
    addEncrypted(existing, QStringLiteral("keep.txt"), "kept");
    QCOMPARE(work->save(), int(VYNException::NoError));
    QVERIFY(VYNFileSystem::instance()->copyItem(QStringLiteral("Work/Docs"), QStringLiteral("Work/Other")));
    settle();

    QCOMPARE(other->childCount(), 1);
    // The folder object itself stays and now has three children: a.txt replaced, keep.txt
    // untouched and Inner added.
    QCOMPARE(existing->childCount(), 3);
    QCOMPARE(plainOf(QStringLiteral("Work/Other/docs/a.txt")), contentA);
    QCOMPARE(plainOf(QStringLiteral("Work/Other/docs/keep.txt")), QByteArray("kept"));
    QCOMPARE(plainOf(QStringLiteral("Work/Other/docs/Inner/b.bin")), contentB);
    // The replaced a.txt follows the same rule as a replaced folder: its data lives until the save
    // below has written an index without it.
    QVERIFY(QFile::exists(oldStorage));
    QCOMPARE(work->save(), int(VYNException::NoError));
    QVERIFY(!QFile::exists(oldStorage));
    auto *innerCopy = qobject_cast<VYNItemContainer *>(item(QStringLiteral("Work/Other/docs/Inner")));
    QVERIFY(innerCopy);
    // A folder's index file goes by the folder too, so the copied Inner needs its own id as much
    // as a file does.
    QVERIFY(innerCopy->getUuid() != inner->getUuid());

    // The copied folder writes an index of its own.
    reopen(work);
    QCOMPARE(plainOf(QStringLiteral("Work/Other/docs/Inner/b.bin")), contentB);
    QCOMPARE(plainOf(QStringLiteral("Work/Docs/Inner/b.bin")), contentB);
}

void TestCopyMove::intoOwnParentIsNoop_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("copy file") << false << "Work/Docs/a.txt"
                               << "Work/Docs";
    QTest::newRow("copy folder") << false << "Work/Docs"
                                 << "Work";
    QTest::newRow("move file") << true << "Work/Docs/a.txt"
                               << "Work/Docs";
    QTest::newRow("move folder") << true << "Work/Docs"
                                 << "Work";
}

void TestCopyMove::intoOwnParentIsNoop()
{
    QFETCH(bool, move);
    QFETCH(QString, source);
    QFETCH(QString, target);
    VYNItem *before = item(source);
    const int count = static_cast<VYNItemContainer *>(item(target))->childCount();
    QVERIFY(transfer(move, source, target));
    settle();
    // The same object, not an equal one. Treating the item as its own same-named obstacle would
    // delete it and then have nothing left to copy or move.
    QCOMPARE(item(source), before);
    QCOMPARE(static_cast<VYNItemContainer *>(item(target))->childCount(), count);
    QVERIFY(QFile::exists(fileA->getFullPhysicalFileName()));
    QCOMPARE(plainOf(QStringLiteral("Work/Docs/a.txt")), contentA);
}

void TestCopyMove::intoOwnSubtreeRefused_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("target");
    QTest::newRow("copy into child") << false << "Work/Docs/Inner";
    QTest::newRow("copy onto itself") << false << "Work/Docs";
    // The path resolves to the same folder despite its spelling, so the refusal has to compare
    // items; comparing the path texts would let this one through.
    QTest::newRow("copy onto itself, other case") << false << "work/docs";
    QTest::newRow("move into child") << true << "Work/Docs/Inner";
    QTest::newRow("move onto itself") << true << "Work/Docs";
}

void TestCopyMove::intoOwnSubtreeRefused()
{
    QFETCH(bool, move);
    QFETCH(QString, target);
    const QString source = QStringLiteral("Work/Docs");
    QVERIFY(!transfer(move, source, target));
    // The folder is still attached to the vault. Moved into its own child, it would have hung
    // below itself and been unreachable from the root.
    QCOMPARE(docs->getParent(), static_cast<VYNItemContainer *>(work));
    QCOMPARE(docs->childCount(), 2);
    QCOMPARE(inner->childCount(), 1);
}

void TestCopyMove::overFolderHoldingSourceRefused_data()
{
    copyAndMoveRows();
}

// Work/Docs/Docs into Work: the same-named item there is the source's own folder.
void TestCopyMove::overFolderHoldingSourceRefused()
{
    QFETCH(bool, move);
    // A file called like the folder it lies in. Putting it into Work would replace Work/Docs and
    // so delete the source itself, along with a.txt and Inner.
    VYNFile *nested = addEncrypted(docs, QStringLiteral("Docs"), "nested");
    const QString source = QStringLiteral("Work/Docs/Docs");
    QVERIFY(!transfer(move, source, QStringLiteral("Work")));
    settle();
    QCOMPARE(item(QStringLiteral("Work/Docs")), static_cast<VYNItem *>(docs));
    QCOMPARE(item(source), static_cast<VYNItem *>(nested));
    QCOMPARE(plainOf(source), QByteArray("nested"));
    QCOMPARE(plainOf(QStringLiteral("Work/Docs/a.txt")), contentA);
}

void TestCopyMove::failedStorageCopyAddsNothing_data()
{
    QTest::addColumn<bool>("otherVault");
    QTest::addColumn<bool>("replacing");
    QTest::newRow("same vault") << false << false;
    QTest::newRow("same vault, over an item") << false << true;
    QTest::newRow("other vault") << true << false;
    QTest::newRow("other vault, over an item") << true << true;
}

// The source's stored file is gone: no item without data is added, a same-named one stays.
void TestCopyMove::failedStorageCopyAddsNothing()
{
    QFETCH(bool, otherVault);
    QFETCH(bool, replacing);
    VYNItemContainer *target = other;
    QString targetPath = QStringLiteral("Work/Other");
    QString targetDir = work->getVaultDir();
    if (otherVault) {
        VYNVault *vault = makeVault(QStringLiteral("Home"), CipherAes256, VYNKey());
        QVERIFY(vault);
        target = vault;
        targetPath = QStringLiteral("Home");
        targetDir = vault->getVaultDir();
    }
    // Stays null when nothing is to be replaced, and the comparison with item() below then demands
    // that no item was added under that name.
    VYNFile *kept = replacing ? addEncrypted(target, QStringLiteral("a.txt"), "kept") : nullptr;
    // Removed before the listings are taken, so the missing file is not counted as a change made
    // by the copy.
    QVERIFY(QFile::remove(fileA->getFullPhysicalFileName()));
    const QSet<QString> storedBefore = filesBelow(work->getVaultDir());
    const QSet<QString> targetBefore = filesBelow(targetDir);

    QVERIFY(!VYNFileSystem::instance()->copyItem(QStringLiteral("Work/Docs/a.txt"), targetPath));
    settle();
    QCOMPARE(target->childCount(), replacing ? 1 : 0);
    QCOMPARE(item(targetPath + QStringLiteral("/a.txt")), static_cast<VYNItem *>(kept));
    if (kept)
        QCOMPARE(plainOf(targetPath + QStringLiteral("/a.txt")), QByteArray("kept"));
    QCOMPARE(filesBelow(work->getVaultDir()), storedBefore);
    QCOMPARE(filesBelow(targetDir), targetBefore);
}

// Each folder sync of a copy failing in turn: it is never done, and the stored file it adds is
// its item's, never one nothing names.
void TestCopyMove::copyWhoseFolderSyncFailsLeavesNoStrayData()
{
    // Only paths of the form used for stored data pass: a folder of two hex digits, then a name of
    // 32. Index, journal and lock files with other names may change during a copy without counting
    // as stray data.
    const QRegularExpression storageName(QStringLiteral("/[0-9a-f]{2}/[0-9a-f]{32}$"));
    const QString copyPath = QStringLiteral("Work/Other/a.txt");
    // passing is the number of folder syncs let through before one fails: 0 fails the first, 1 the
    // second, and so on. The loop ends with the first round in which the copy needs no more syncs
    // than were let through.
    for (int passing = 0;; ++passing) {
        // An upper bound, so that a copy failing for another reason ends the test and does not
        // loop for ever.
        QVERIFY2(passing < 20, "the copy never ended without a failed folder sync");
        // A round can leave its copy in place even though it reported failure. It is removed, and
        // the save then lets its stored file go, so each round starts without the copy.
        if (other->findChild(QStringLiteral("a.txt"))) {
            other->removeItem(QStringLiteral("a.txt"));
            QCOMPARE(work->save(), int(VYNException::NoError));
            settle();
        }
        const QSet<QString> before = filesBelow(work->getVaultDir());
        bool copied = false;
        int failures = 0;
        {
            // The failing syncs end with this block, so that settle(), the decryption and the next
            // round's save work normally. The count is read while the object still exists.
            const FailingFolderSync failing(nullptr, passing);
            copied
                = VYNFileSystem::instance()->copyItem(QStringLiteral("Work/Docs/a.txt"), QStringLiteral("Work/Other"));
            failures = FailingFolderSync::failures();
        }
        settle();
        QStringList added = (filesBelow(work->getVaultDir()) - before).values().filter(storageName);
        auto *copy = qobject_cast<VYNFile *>(item(copyPath));
        // Success is reported exactly when no sync failed; an item that is present does not by
        // itself mean success.
        QCOMPARE(copied, failures == 0);
        // After a failed sync both outcomes are allowed: a complete item whose stored file is the
        // only one added, or no item and no added file.
        if (copy) {
            QCOMPARE(added, QStringList { copy->getFullPhysicalFileName() });
            QCOMPARE(copy->getPhysicalSize(), fileA->getPhysicalSize());
            QCOMPARE(plainOf(copyPath), contentA);
        } else {
            QCOMPARE(added, QStringList());
        }
        if (copied)
            break;
    }
}

// A name an older vault allowed but a new file item refuses: the same-named item stays.
void TestCopyMove::unportableNameKeepsReplacedItem()
{
    // Renaming an existing item accepts the colon; the copy has to create a new item with that
    // name, and there it is refused.
    docs->renameItem(QStringLiteral("a.txt"), QStringLiteral("a:b.txt"));
    VYNFile *kept = addEncrypted(other, QStringLiteral("x"), "kept");
    // The same name in another case, so the copy would have to replace this item. The refusal must
    // therefore come before the old item is given up.
    other->renameItem(QStringLiteral("x"), QStringLiteral("A:B.txt"));
    QVERIFY(!VYNFileSystem::instance()->copyItem(QStringLiteral("Work/Docs/a:b.txt"), QStringLiteral("Work/Other")));
    settle();
    QCOMPARE(other->childCount(), 1);
    QCOMPARE(item(QStringLiteral("Work/Other/a:b.txt")), static_cast<VYNItem *>(kept));
    QCOMPARE(plainOf(QStringLiteral("Work/Other/a:b.txt")), QByteArray("kept"));
}

// Within one vault a move changes records only: the stored file stays at its name.
void TestCopyMove::moveWithinVaultKeepsStorage()
{
    const QString storage = fileB->getFullPhysicalFileName();
    QVERIFY(VYNFileSystem::instance()->moveItem(QStringLiteral("Work/Docs/Inner"), QStringLiteral("Work/Other")));
    // The same folder object now hangs below Other, with its children still in it; nothing was
    // built anew.
    QCOMPARE(inner->getParent(), static_cast<VYNItemContainer *>(other));
    QCOMPARE(fileB->getFullPhysicalFileName(), storage);
    QVERIFY(QFile::exists(storage));
    QCOMPARE(docs->childCount(), 1);
    reopen(work);
    QCOMPARE(plainOf(QStringLiteral("Work/Other/Inner/b.bin")), contentB);
    QVERIFY(!item(QStringLiteral("Work/Docs/Inner")));
}

void TestCopyMove::moveOntoUnloadedVaultRefused()
{
    VYNVault *closed = makeVault(QStringLiteral("Closed"), CipherAes128, VYNKey());
    QVERIFY(closed);
    QCOMPARE(closed->save(), int(VYNException::NoError));
    // An unloaded vault still has its place under the root but none of its items in memory, so it
    // cannot tell what it already holds under the name or save a correct index.
    closed->unload();
    QVERIFY(!VYNFileSystem::instance()->moveItem(QStringLiteral("Work/Docs/a.txt"), QStringLiteral("Closed")));
    QCOMPARE(fileA->getParent(), static_cast<VYNItemContainer *>(docs));
    QVERIFY(QFile::exists(fileA->getFullPhysicalFileName()));
}

// The file keeps its id: its data is at the same two-level name below the other vault folder.
void TestCopyMove::crossVaultMoveOfFile()
{
    VYNVault *home = makeVault(QStringLiteral("Home"), CipherAes128, VYNKey());
    QVERIFY(home);
    VYNFolder *inbox = home->addFolder(QStringLiteral("Inbox"));
    const QUuid id = fileA->getUuid();
    const QString oldStorage = fileA->getFullPhysicalFileName();
    QVERIFY(VYNFileSystem::instance()->moveItem(QStringLiteral("Work/Docs/a.txt"), QStringLiteral("Home/Inbox")));
    settle();
    QCOMPARE(fileA->getParent(), static_cast<VYNItemContainer *>(inbox));
    // Building the expected path from the old id checks two things at once: the id was kept and
    // the data belongs to the new vault's folder.
    QCOMPARE(fileA->getFullPhysicalFileName(), VYNFile::storagePath(home->getVaultDir(), id));
    QVERIFY(!QFile::exists(oldStorage));
    // Read again without a save, here and for home below, so this passes only if the move itself
    // wrote both indexes.
    reload(work);
    QVERIFY(!item(QStringLiteral("Work/Docs/a.txt")));
    reload(home);
    QCOMPARE(plainOf(QStringLiteral("Home/Inbox/a.txt")), contentA);
}

// A program holding the file open through the old vault's mount: its handle answers ENOENT and
// never writes into the storage the move deletes; the new vault's mount opens the file afresh.
void TestCopyMove::mountHandleAfterCrossVaultMove()
{
    VYNVault *home = makeVault(QStringLiteral("Home"), CipherAes128, VYNKey());
    QVERIFY(home);
    VYNFolder *inbox = home->addFolder(QStringLiteral("Inbox"));
    // These stand in for two mounts: their operations are called directly, with paths that start
    // at the vault, so no kernel mount is needed.
    FuseOperations workMount(work);
    FuseOperations homeMount(home);
    const QString oldStorage = fileA->getFullPhysicalFileName();
    quint64 handle = 0;
    QCOMPARE(workMount.open(QStringLiteral("/Docs/a.txt"), handle), 0);
    // The handle is still open here, and the move goes through all the same.
    QVERIFY(VYNFileSystem::instance()->moveItem(QStringLiteral("Work/Docs/a.txt"), QStringLiteral("Home/Inbox")));
    settle();
    QCOMPARE(fileA->getParent(), static_cast<VYNItemContainer *>(inbox));

    char data[] = "late write";
    char buffer[64];
    // sizeof data counts the closing zero byte, 11 in all, so 10 bytes are offered. Write, read
    // and flush must each refuse, since the path and the handle belong to a file this vault no
    // longer has.
    QCOMPARE(workMount.write(QStringLiteral("/Docs/a.txt"), data, sizeof data - 1, 0, handle), -ENOENT);
    QCOMPARE(workMount.read(QStringLiteral("/Docs/a.txt"), buffer, sizeof buffer, 0, handle), -ENOENT);
    QCOMPARE(workMount.flush(QStringLiteral("/Docs/a.txt"), handle, true), -ENOENT);
    QVERIFY(!QFile::exists(oldStorage));

    // What the new mount writes reaches the file's storage in its new vault.
    quint64 fresh = 0;
    QCOMPARE(homeMount.open(QStringLiteral("/Inbox/a.txt"), fresh), 0);
    QCOMPARE(homeMount.write(QStringLiteral("/Inbox/a.txt"), data, sizeof data - 1, 0, fresh), int(sizeof data - 1));
    QCOMPARE(homeMount.release(QStringLiteral("/Inbox/a.txt"), fresh), 0);
    // The old handle has not been released yet, but it no longer keeps the moved file open.
    QVERIFY(!fileA->isOpen());
    QByteArray expected = contentA;
    // The first ten bytes, "alpha cont", become "late write"; the length stays 4200, so the rest
    // of the old content must have survived the write.
    expected.replace(0, int(sizeof data - 1), QByteArray(data, int(sizeof data - 1)));
    QCOMPARE(plainOf(QStringLiteral("Home/Inbox/a.txt")), expected);
    // Releasing the outdated handle still succeeds, and the next check shows that it does not
    // bring the old stored file back.
    QCOMPARE(workMount.release(QStringLiteral("/Docs/a.txt"), handle), 0);
    QVERIFY(!QFile::exists(oldStorage));
}

void TestCopyMove::crossVaultMoveOfNeverOpenedFolder()
{
    const VYNKey targetKey;
    VYNVault *home = makeVault(QStringLiteral("Home"), CipherAes512, targetKey);
    QVERIFY(home);
    QCOMPARE(home->save(), int(VYNException::NoError));
    // Two data files and two folder indexes, noted while docs, inner and the files are still
    // valid; reopen() below replaces them.
    const QStringList moved = { fileA->getFullPhysicalFileName(), fileB->getFullPhysicalFileName(),
        VYNItemContainer::getIndexFilePhysicalName(docs, false),
        VYNItemContainer::getIndexFilePhysicalName(inner, false) };
    const QUuid idA = fileA->getUuid();
    reopen(work);
    auto *closedDocs = qobject_cast<VYNItemContainer *>(item(QStringLiteral("Work/Docs")));
    QVERIFY(closedDocs);
    // Makes sure the case is the intended one: the move has to read the indexes of Docs and Inner
    // itself to learn which stored files to carry.
    QVERIFY(!closedDocs->isLoaded());
    QSet<QString> sourceFiles = filesBelow(work->getVaultDir());
    // remove() is false for a path that is not in the set, so this also proves that each of the
    // four files existed. What remains is what the source vault may still hold afterwards.
    for (const QString &path : moved)
        QVERIFY2(sourceFiles.remove(path), qPrintable(path));

    QVERIFY(VYNFileSystem::instance()->moveItem(QStringLiteral("Work/Docs"), QStringLiteral("Home")));
    settle();

    // Nothing of the moved tree stays in the source vault folder.
    QCOMPARE(filesBelow(work->getVaultDir()), sourceFiles);
    QVERIFY(!item(QStringLiteral("Work/Docs")));
    // Both vaults wrote their indexes at once; the target reads the files with its own key.
    reload(work);
    // Only Other is left.
    QCOMPARE(work->childCount(), 1);
    reload(home);
    auto *movedA = qobject_cast<VYNFile *>(item(QStringLiteral("Home/Docs/a.txt")));
    QVERIFY(movedA);
    QCOMPARE(movedA->getUuid(), idA);
    QVERIFY(movedA->getFullPhysicalFileName().startsWith(home->getVaultDir() + QLatin1Char('/')));
    QCOMPARE(plainOf(QStringLiteral("Home/Docs/a.txt")), contentA);
    QCOMPARE(plainOf(QStringLiteral("Home/Docs/Inner/b.bin")), contentB);
}

void TestCopyMove::crossVaultCopyOfNeverOpenedFolder()
{
    VYNVault *home = makeVault(QStringLiteral("Home"), CipherAes256, VYNKey());
    QVERIFY(home);
    // Leaves Docs and Inner unopened, so the copy has to read them from disk before it can go
    // through their content.
    reopen(work);
    QVERIFY(VYNFileSystem::instance()->copyItem(QStringLiteral("Work/Docs"), QStringLiteral("Home")));
    settle();
    reopen(home);
    reopen(work);
    QCOMPARE(plainOf(QStringLiteral("Home/Docs/a.txt")), contentA);
    QCOMPARE(plainOf(QStringLiteral("Home/Docs/Inner/b.bin")), contentB);
    QCOMPARE(plainOf(QStringLiteral("Work/Docs/a.txt")), contentA);
    QCOMPARE(plainOf(QStringLiteral("Work/Docs/Inner/b.bin")), contentB);
    auto *copyB = qobject_cast<VYNFile *>(item(QStringLiteral("Home/Docs/Inner/b.bin")));
    auto *sourceB = qobject_cast<VYNFile *>(item(QStringLiteral("Work/Docs/Inner/b.bin")));
    QVERIFY(copyB && sourceB);
    QVERIFY(copyB->getUuid() != sourceB->getUuid());
}

// The stored data of a.txt, carried after Inner/b.bin, cannot be written in the target vault (a
// folder stands at its storage path there): nothing moves, nothing is replaced, and b.bin's new
// copy is taken away again.
void TestCopyMove::crossVaultMoveFailingStorageChangesNothing()
{
    VYNVault *home = makeVault(QStringLiteral("Home"), CipherAes256, VYNKey());
    QVERIFY(home);
    // A file with the name of the moved folder: it would be replaced by a successful move and so
    // must outlive a failed one.
    VYNFile *kept = addEncrypted(home, QStringLiteral("Docs"), "kept");
    QCOMPARE(home->save(), int(VYNException::NoError));
    // A move keeps the id, so this is the very path a.txt's data would be written to, and no file
    // can be created where a folder stands. The listing below shows files only and leaves this
    // folder out.
    QVERIFY(QDir().mkpath(VYNFile::storagePath(home->getVaultDir(), fileA->getUuid())));
    const QSet<QString> targetBefore = filesBelow(home->getVaultDir());
    const QSet<QString> sourceBefore = filesBelow(work->getVaultDir());

    QVERIFY(!VYNFileSystem::instance()->moveItem(QStringLiteral("Work/Docs"), QStringLiteral("Home")));
    settle();
    QCOMPARE(docs->getParent(), static_cast<VYNItemContainer *>(work));
    QCOMPARE(item(QStringLiteral("Home/Docs")), static_cast<VYNItem *>(kept));
    QCOMPARE(filesBelow(home->getVaultDir()), targetBefore);
    QCOMPARE(filesBelow(work->getVaultDir()), sourceBefore);
    QCOMPARE(plainOf(QStringLiteral("Work/Docs/Inner/b.bin")), contentB);
    QCOMPARE(plainOf(QStringLiteral("Home/Docs")), QByteArray("kept"));
}

void TestCopyMove::crossVaultMoveWhoseTargetCannotSaveKeepsTheSource_data()
{
    QTest::addColumn<QString>("source");
    // What Home holds at the moved item's name: "", a file or a folder (holding c.txt).
    QTest::addColumn<QString>("replaced");
    // Into Home's folder Inbox: its own index is written before "index.dat" fails.
    QTest::addColumn<bool>("intoFolder");
    QTest::newRow("file") << "Work/Docs/a.txt"
                          << "" << false;
    QTest::newRow("file over a file") << "Work/Docs/a.txt"
                                      << "file" << false;
    QTest::newRow("folder") << "Work/Docs"
                            << "" << false;
    QTest::newRow("folder over a folder") << "Work/Docs"
                                          << "folder" << false;
    QTest::newRow("file over a file in a folder") << "Work/Docs/a.txt"
                                                  << "file" << true;
}

// The target vault's index cannot be written: the source lets go of nothing, in memory or on
// disk, what the item would have replaced stays, and nothing carried is left in the target's
// folder; after a reload of both each item is where it was and nowhere else.
void TestCopyMove::crossVaultMoveWhoseTargetCannotSaveKeepsTheSource()
{
    QFETCH(QString, source);
    QFETCH(QString, replaced);
    QFETCH(bool, intoFolder);
    // The last part of the path: "a.txt" for "Work/Docs/a.txt", "Docs" for "Work/Docs".
    const QString name = source.section(QLatin1Char('/'), -1);
    const QString targetPath = intoFolder ? QStringLiteral("Home/Inbox") : QStringLiteral("Home");
    const QString homePath = targetPath + QLatin1Char('/') + name;
    VYNVault *home = makeVault(QStringLiteral("Home"), CipherAes128, VYNKey());
    QVERIFY(home);
    // The cast gives both branches a common type, as a folder pointer and a vault pointer do not
    // convert to each other.
    VYNItemContainer *into
        = intoFolder ? static_cast<VYNItemContainer *>(home->addFolder(QStringLiteral("Inbox"))) : home;
    const QByteArray homeContent("home's own");
    if (replaced == QLatin1String("file"))
        QVERIFY(addEncrypted(into, name, homeContent));
    else if (replaced == QLatin1String("folder"))
        QVERIFY(addEncrypted(into->addFolder(name), QStringLiteral("c.txt"), homeContent));
    QCOMPARE(home->save(), int(VYNException::NoError));
    // Null in the rows that replace nothing; the later comparison then demands that the name is
    // still free.
    VYNItem *homeItem = item(homePath);
    VYNItem *moved = item(source);
    VYNItemContainer *oldParent = moved->getParent();
    const QUuid idA = fileA->getUuid();
    const QStringList blocked { home->getIndexFileName(), home->getJournalFileName() };
    // Each file is set aside and a folder that is not empty takes its name, so it can neither be
    // opened for writing nor be replaced by renaming a new file over it.
    for (const QString &blockedName : blocked) {
        QFile::rename(blockedName, blockedName + QStringLiteral(".aside"));
        QVERIFY(QDir().mkpath(blockedName + QStringLiteral("/blocked")));
    }
    // Taken with the blocking folders already in place, and by content as well as by name, so an
    // index rewritten under the same name would show up.
    const QMap<QString, QByteArray> sourceBefore = folderBytes(work->getVaultDir());
    const QMap<QString, QByteArray> targetBefore = folderBytes(home->getVaultDir());

    QVERIFY(!VYNFileSystem::instance()->moveItem(source, targetPath));
    settle();
    // The save took its journal's lock: no stored data. Inbox's index written before the
    // failure names what was carried: that goes with the next save.
    QMap<QString, QByteArray> targetAfter = folderBytes(home->getVaultDir());
    targetAfter.remove(QStringLiteral(".journal.lock"));
    if (!intoFolder)
        QCOMPARE(targetAfter, targetBefore);
    // The real files go back before reopen(), whose save and load both need them.
    for (const QString &blockedName : blocked) {
        QVERIFY(QDir(blockedName).removeRecursively());
        QFile::rename(blockedName + QStringLiteral(".aside"), blockedName);
    }
    QCOMPARE(moved->getParent(), oldParent);
    QCOMPARE(item(homePath), homeItem);
    // The source's files are equal byte for byte: its index may only be written without the item
    // after the target has saved.
    QCOMPARE(folderBytes(work->getVaultDir()), sourceBefore);
    reopen(work);
    reopen(home);
    QCOMPARE(plainOf(QStringLiteral("Work/Docs/a.txt")), contentA);
    if (replaced.isEmpty())
        QVERIFY(!item(homePath));
    else if (replaced == QLatin1String("file"))
        QCOMPARE(plainOf(homePath), homeContent);
    else
        QCOMPARE(plainOf(homePath + QStringLiteral("/c.txt")), homeContent);
    settle();
    // Checked after the next save, when Inbox's index no longer names the carried data either.
    // This is the place a.txt's data would have taken in Home, moved alone or inside Docs.
    QVERIFY(!QFileInfo::exists(VYNFile::storagePath(home->getVaultDir(), idA)));
}

void TestCopyMove::unreadableFolderFails_data()
{
    copyAndMoveRows();
}

// A never-opened folder whose index is gone is no empty folder: neither copied nor moved as one.
void TestCopyMove::unreadableFolderFails()
{
    QFETCH(bool, move);
    VYNVault *home = makeVault(QStringLiteral("Home"), CipherAes256, VYNKey());
    QVERIFY(home);
    // Worked out before reopen(), while inner is still the tree's folder.
    const QString index = VYNItemContainer::getIndexFilePhysicalName(inner, false);
    reopen(work);
    // Removed after the reload, so Work has loaded normally and only opening Inner can fail.
    QVERIFY(QFile::remove(index));
    const QSet<QString> sourceBefore = filesBelow(work->getVaultDir());
    const QString source = QStringLiteral("Work/Docs");
    QVERIFY(!transfer(move, source, QStringLiteral("Home")));
    settle();
    QVERIFY(item(source));
    // Only Inner is looked for: an empty one in the target would mean that the unreadable index
    // had been taken for an empty folder.
    QVERIFY(!item(QStringLiteral("Home/Docs/Inner")));
    QCOMPARE(filesBelow(work->getVaultDir()), sourceBefore);
}

// The class with its Q_OBJECT is declared in this source file, so the generated moc code is
// included below, after the full class is known.
KW_TEST_GUILESS_MAIN(TestCopyMove)
#include "tst_copymove.moc"
