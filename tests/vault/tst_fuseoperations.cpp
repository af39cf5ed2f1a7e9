/*
 * Calls FuseOperations directly on a real vault in a temporary folder and checks its answers (0,
 * byte counts or negative errno values) against the vault's items and the files on disk. The same
 * small tree is built before each test or data row. The request object works on the vault that the
 * setup object hands out, so it has to go before the vault is replaced or dropped. Only the tests
 * of shared turns and of growth bracket their requests with enter and leave. What has to survive a
 * run is checked by loading the folder again, either in place of the live vault or beside it.
 * Failures are provoked by locks held in another thread, by folders put where files belong, by a
 * file size limit and by stored data cut short or removed.
 */
#include "filesizelimit.h"
#include "fileutils.h"
#include "fuseoperations.h"
#include "runmark.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer.h"
#include "vynvault.h"

#include <QDir>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <random>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Identity and change time of every index file: a save puts a new file in each one's place.
QStringList indexStamps(const QString &vaultDir)
{
    // The vault's own index is index.dat in its folder; the indexes of sub-folders are separate
    // files below idx. Both have to be in the list, since a save of one folder may leave the
    // others alone.
    QStringList paths { vaultDir + "/index.dat" };
    // QDir sorts by name when no order is asked for, so two calls on an unchanged vault give equal
    // lists that can be compared as a whole. A missing idx folder just adds nothing.
    for (const QString &name : QDir(vaultDir + "/idx").entryList(QDir::Files))
        paths << vaultDir + "/idx/" + name;
    QStringList stamps;
    for (const QString &path : paths) {
        struct stat st;
        if (::stat(path.toUtf8().constData(), &st) != 0) {
            // A file that cannot be read gets a stamp of its own instead of being left out, so its
            // disappearance also makes two lists differ.
            stamps << path + " missing";
            continue;
        }
        // Inode and time are both needed: a rename of a new file into place changes the inode, a
        // rewrite in place changes only the time, and a freed inode number may be given out again.
        // Nanoseconds tell two saves within one second apart.
        stamps << QString("%1 %2 %3.%4")
                      .arg(path)
                      .arg(qulonglong(st.st_ino))
                      .arg(qlonglong(st.st_mtim.tv_sec))
                      .arg(qlonglong(st.st_mtim.tv_nsec));
    }
    return stamps;
}

}

// The mount's request logic on a real vault, without the kernel.
class TestFuseOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each data row, not just around each function, so a row
    // never sees what the row before it changed.
    void init();
    void cleanup();

    void getattrOfFolderFileAndMissing();
    void readdirListsChildren();
    void getattrOfAFolderLeavesItsIndexUnread();
    void createWriteReadGivesTenByteItem();
    void openSharesTheStorageFile();
    void truncateShortensAndLengthensWithZeros();
    void sharedTurnsKeepEveryByte();
    void growthOfAFileFromTheIndexLetsOthersRun_data();
    void growthOfAFileFromTheIndexLetsOthersRun();
    void removeCodes_data();
    void removeCodes();
    void mkdirCodes_data();
    void mkdirCodes();
    void renameCodes_data();
    void renameCodes();
    void movedItemTakesItsOwnNewName();
    void lookupsMatchTheExactName();
    void failedCreateLeavesNoEntry();
    void handleOfRemovedFileAnswersNoEntry();
    void hiddenNameOfAnOpenFileIsItsRemoval();
    void utimensSetsModified();
    void utimensSetsEachGivenTime_data();
    void utimensSetsEachGivenTime();
    void caseOnlyRenameChecksTheNewLength();
    void lockedTreeGivesFailureValue();
    void requestPastTheLockLimitIsBusy_data();
    void requestPastTheLockLimitIsBusy();
    void fsyncSavesWhatChanged_data();
    void fsyncSavesWhatChanged();
    void fsyncOfFailedSaveGivesIoError_data();
    void fsyncOfFailedSaveGivesIoError();
    void dataChangeTheJournalCannotTakeIsNotMade_data();
    void dataChangeTheJournalCannotTakeIsNotMade();
    void readOnlyFsyncAfterSaveKeepsTheRecord();
    void removedDataWaitsForTheSave_data();
    void removedDataWaitsForTheSave();
    void unloadKeepsUnsavedRemovals();
    void lostStorageIsAnError_data();
    void lostStorageIsAnError();
    void shortStorageIsReadOrRefused_data();
    void shortStorageIsReadOrRefused();
    void requestsNeverUseADetachedFile_data();
    void requestsNeverUseADetachedFile();
    void replacementBesideACreateInTheSameFolder();
    void firstWritesInASharedVaultGiveTheGroupWrite();
    void firstWritesNameTheirTemporariesForTheRun();

private:
    // A vault in folder whose files were saved by another vault object, loaded again without the
    // write lock: their stored data may be another program's too, so each first write gives a
    // file data of its own.
    VYNVault *reloadedWithFiles(VaultSetup &other, int files);
    // Writes to each of the files reloadedWithFiles made.
    void writeEach(VYNVault *to, int files);
    QByteArray readAll(const QString &path);
    bool writeAll(const QString &path, const QByteArray &data);
    QString storageOf(const QString &path);
    // Saves, then loads the same vault folder into fresh objects, as a new process would.
    void saveAndReload();
    // A second vault object loaded from the folder, the live one untouched; null on failure.
    std::unique_ptr<VaultSetup> fromDisk();
    QByteArray plainOf(VYNVault *from, const QString &path);
    VYNItem *item(const QString &path) { return vault->findItem(path); }

    // Declared before the objects that work inside it, so that on destruction it goes last and the
    // folder is still there while they are torn down.
    QTemporaryDir tmp;
    VYNKey key;
    std::unique_ptr<VaultSetup> setup;
    // Not owned here. It comes from setup and is set again by each reload; item pointers taken
    // from an earlier value belong to the earlier vault and have to be looked up again.
    VYNVault *vault = nullptr;
    std::unique_ptr<FuseOperations> ops;
};

// Runs once, before the first init. The lock limit of 500 is what the tests with a held lock wait
// out on each request, so a larger value would slow them down; tests with real contention raise it
// and have to put 500 back for those that follow.
void TestFuseOperations::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
    VYNItemTryLocker::setDefaultTimeout(500);
}

// /Docs/Letters/b.txt, /Docs/a.txt, /Empty, /top.txt; /A/x.txt, /A/B, /A/C, /B/x.txt, /Full/f.txt
void TestFuseOperations::init()
{
    // The vault has the same path in every test, so the folder of the test before is removed
    // first; otherwise create would meet its files.
    QDir(tmp.path() + "/vault").removeRecursively();
    setup = std::make_unique<VaultSetup>(tmp.path() + "/vault", key);
    vault = setup->create();
    QCOMPARE(vault->createStorageDirs(), 0);
    ops = std::make_unique<FuseOperations>(vault);
    // Parents stand before their children because mkdir answers -ENOENT for a missing parent.
    // Other tests count on this tree: six items at the top (five folders and top.txt) and two in
    // /Docs.
    for (const char *folder : { "/Docs", "/Docs/Letters", "/Empty", "/A", "/A/B", "/A/C", "/B", "/Full" })
        QCOMPARE(ops->mkdir(folder), 0);
    for (const char *file : { "/Docs/Letters/b.txt", "/Docs/a.txt", "/top.txt", "/A/x.txt", "/B/x.txt", "/Full/f.txt" })
        QCOMPARE(ops->mknod(file), 0);
}

// The request object holds a pointer to the vault, so it is released while the vault still exists,
// and only then the setup that the vault came from.
void TestFuseOperations::cleanup()
{
    ops.reset();
    setup.reset();
    vault = nullptr;
}

// Writes over an existing file from offset 0 without truncating it, so a shorter text would leave
// the old tail in place. The file has to exist, since open does not create it. The release is
// called whatever the write returned, so a short write leaves no handle open.
bool TestFuseOperations::writeAll(const QString &path, const QByteArray &data)
{
    quint64 handle = 0;
    if (ops->open(path, handle) != 0)
        return false;
    const int n = ops->write(path, data.constData(), size_t(data.size()), 0, handle);
    return ops->release(path, handle) == 0 && n == data.size();
}

// Gives an empty string for a folder or a missing path. Call it before a removal: afterwards the
// path leads to no item and the place of its data can no longer be asked for.
QString TestFuseOperations::storageOf(const QString &path)
{
    auto *file = qobject_cast<VYNFile *>(item(path));
    return file ? file->getFullPhysicalFileName() : QString();
}

// The check macros return from this function only, not from the test that called it. A caller
// whose later steps would crash or mislead after a failed reload has to ask
// QTest::currentTestFailed, as fsyncSavesWhatChanged does.
void TestFuseOperations::saveAndReload()
{
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // A true result means failure here, the reverse of a usual success flag.
    QVERIFY(!vault->saveVaultVersion());
    // Released before open replaces the vault, because it still points to the old one. Handles
    // given out by it end with it, so none may be carried over a reload.
    ops.reset();
    vault = setup->open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    ops = std::make_unique<FuseOperations>(vault);
}

// Shows what a new process would find on disk at this moment, including changes that are only in
// the journal. The caller owns the result, and items found in it live no longer than it does. It
// uses the same folder and key as the live vault, which goes on unsaved and unchanged.
std::unique_ptr<VaultSetup> TestFuseOperations::fromDisk()
{
    auto disk = std::make_unique<VaultSetup>(setup->dir, key);
    if (!disk->open(key) || loadBeside(disk->vault) != 0)
        return nullptr;
    return disk;
}

// Decrypts by way of the item, not through a mount request, so it also works on a vault that has
// no FuseOperations. A missing item gives a marker text that no test writes as content, which
// makes a failed comparison tell what happened.
QByteArray TestFuseOperations::plainOf(VYNVault *from, const QString &path)
{
    auto *file = qobject_cast<VYNFile *>(from->findItem(path));
    if (!file)
        return "<no item>";
    const QString target = tmp.path() + "/plain.out";
    // The target is shared by all calls. Without this removal a decryption that wrote nothing
    // would leave the text of an earlier call to be read as the answer.
    QFile::remove(target);
    file->decrypt(target);
    return readTestFile(target);
}

// Reads once, at most 4096 bytes from offset 0, so it suits short contents only; longer ones would
// come back cut. Failures come back as marker texts rather than as an empty array, which is what a
// file of zero bytes gives.
QByteArray TestFuseOperations::readAll(const QString &path)
{
    quint64 handle = 0;
    if (ops->open(path, handle) != 0)
        return "<open failed>";
    // Filled with a letter instead of zeros, so that a count larger than the bytes really
    // delivered shows up even where zeros are expected.
    QByteArray data(4096, 'x');
    const int n = ops->read(path, data.data(), size_t(data.size()), 0, handle);
    ops->release(path, handle);
    return n < 0 ? QByteArray("<read failed>") : data.left(n);
}

void TestFuseOperations::getattrOfFolderFileAndMissing()
{
    struct stat st;
    QCOMPARE(ops->getattr("/", &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(ops->getattr("/Docs", &st), 0);
    QCOMPARE(st.st_mode, mode_t(S_IFDIR | 0700));
    QCOMPARE(st.st_uid, ::getuid());
    QCOMPARE(st.st_gid, ::getgid());

    // The form with a single number sets both times, which is why access and modification time are
    // compared with the same value below.
    QCOMPARE(ops->utimens("/top.txt", 1600000000), 0);
    QCOMPARE(ops->getattr("/top.txt", &st), 0);
    QCOMPARE(st.st_mode, mode_t(S_IFREG | 0600));
    QCOMPARE(st.st_uid, ::getuid());
    QCOMPARE(qint64(st.st_mtime), qint64(1600000000));
    QCOMPARE(qint64(st.st_atime), qint64(1600000000));

    QCOMPARE(ops->getattr("/missing", &st), -ENOENT);
    // A path that goes on below a file is answered as missing, not with ENOTDIR.
    QCOMPARE(ops->getattr("/top.txt/below", &st), -ENOENT);
    // The limit counts bytes of UTF-8, not characters. 256 letters n are 256 bytes, and 128 times
    // the letter U+00FC, two bytes each, are 256 bytes too, so both are one byte past the usual
    // 255.
    QCOMPARE(ops->getattr("/" + QString(256, QLatin1Char('n')), &st), -ENAMETOOLONG);
    QCOMPARE(ops->getattr("/Docs/" + QString(128, QChar(0xfc)), &st), -ENAMETOOLONG);
}

// ls -l of a big tree stats every folder: none of their indexes is read for it.
void TestFuseOperations::getattrOfAFolderLeavesItsIndexUnread()
{
    // In the vault that init built, /Docs is loaded already, since its children were made there.
    // Only after a reload can the test see whether a request reads its index.
    saveAndReload();
    struct stat st;
    QCOMPARE(ops->getattr("/Docs", &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    // The lookup of the folder itself goes through findItem, which must not load its index either,
    // or the check below would fail for a reason other than getattr.
    auto *docs = qobject_cast<VYNItemContainer *>(item("/Docs"));
    QVERIFY(docs);
    QVERIFY(!docs->isLoaded());
    // Not known without the index: 1, as file systems that do not count them answer.
    QCOMPARE(st.st_nlink, nlink_t(1));
    // Read for a listing, then counted.
    QStringList names;
    QCOMPARE(ops->readdir("/Docs", names), 0);
    QCOMPARE(ops->getattr("/Docs", &st), 0);
    // The count follows the Unix habit of two links plus one for each sub-folder: /Docs holds
    // Letters and gives 3, gives 4 with More beside it, and is back at 3 once More is removed. The
    // file a.txt does not count.
    QCOMPARE(st.st_nlink, nlink_t(3));
    QCOMPARE(ops->mkdir("/Docs/More"), 0);
    QCOMPARE(ops->getattr("/Docs", &st), 0);
    QCOMPARE(st.st_nlink, nlink_t(4));
    // A refused removal must leave the count alone: the 3 checked at the end comes from the
    // removal of More only.
    QCOMPARE(ops->rmdir("/Docs/Letters"), -ENOTEMPTY);
    QCOMPARE(ops->rmdir("/Docs/More"), 0);
    QCOMPARE(ops->getattr("/Docs", &st), 0);
    QCOMPARE(st.st_nlink, nlink_t(3));
}

// The listing holds the children's names without paths and without the dot entries. Its order is
// not promised, so the names are sorted before comparing: capital L comes before small a, and the
// non-ASCII name after both, by code unit.
void TestFuseOperations::readdirListsChildren()
{
    QCOMPARE(ops->mknod(QString::fromUtf8("/Docs/\xd0\x9f\xd0\xb8\xd1\x81\xd1\x8c\xd0\xbc\xd0\xbe.txt")), 0);
    QStringList names;
    QCOMPARE(ops->readdir("/Docs", names), 0);
    names.sort();
    QCOMPARE(names,
        QStringList({ "Letters", "a.txt", QString::fromUtf8("\xd0\x9f\xd0\xb8\xd1\x81\xd1\x8c\xd0\xbc\xd0\xbe.txt") }));
    names.clear();
    // Listing a file gives the same answer as listing a missing path, ENOENT and not ENOTDIR.
    QCOMPARE(ops->readdir("/top.txt", names), -ENOENT);
    QCOMPARE(ops->readdir("/missing", names), -ENOENT);
}

void TestFuseOperations::createWriteReadGivesTenByteItem()
{
    quint64 handle = 0;
    QCOMPARE(ops->create("/new.txt", O_WRONLY | O_CREAT, handle), 0);
    QCOMPARE(ops->write("/new.txt", "0123456789", 10, 0, handle), 10);
    QCOMPARE(ops->release("/new.txt", handle), 0);

    auto *file = qobject_cast<VYNFile *>(item("/new.txt"));
    QVERIFY(file);
    QCOMPARE(file->getSize(), qint64(10));
    // The stored file is 512 bytes longer than its content, so 10 bytes take 522. The truncation
    // test relies on the same sum, 8 bytes taking 520.
    QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), qint64(522));
    QVERIFY(vault->isSaveNeeded());
    QCOMPARE(readAll("/new.txt"), QByteArray("0123456789"));

    // Plain text never reaches the storage file.
    QVERIFY(!readTestFile(file->getFullPhysicalFileName()).contains("0123456789"));

    // Linux makes the file whatever the access mode.
    QCOMPARE(ops->create("/made.txt", O_RDONLY | O_CREAT, handle), 0);
    QCOMPARE(ops->release("/made.txt", handle), 0);
    QVERIFY(qobject_cast<VYNFile *>(item("/made.txt")));
    // Only O_EXCL turns an existing file into an error. Without it a create of an existing file
    // opens that file, which is the path the create row of lostStorageIsAnError takes.
    QCOMPARE(ops->create("/made.txt", O_RDONLY | O_CREAT | O_EXCL, handle), -EEXIST);
    QCOMPARE(ops->create("/" + QString(256, QLatin1Char('n')), O_RDONLY | O_CREAT, handle), -ENAMETOOLONG);
    QCOMPARE(ops->create("/a:b", O_RDONLY | O_CREAT, handle), -EINVAL);
    QCOMPARE(ops->create("/nofolder/x.txt", O_RDWR | O_CREAT, handle), -ENOENT);
    // A create on the path of a folder is answered ENOENT, as an open of a folder is.
    QCOMPARE(ops->create("/Docs", O_RDWR | O_CREAT, handle), -ENOENT);
    QCOMPARE(ops->mknod("/top.txt"), -EEXIST);
    // Handle 0 stands for no handle and is refused before anything else matters, even with a null
    // buffer and no bytes asked for. Tests here use 0 as their mark for a handle that was not
    // opened.
    QCOMPARE(ops->read("/new.txt", nullptr, 0, 0, 0), -EBADF);
    QCOMPARE(ops->write("/new.txt", "", 0, 0, 0), -EBADF);
    QCOMPARE(ops->release("/new.txt", 0), -EBADF);
}

// Two handles of one file work on the same open storage: what the first wrote is read through the
// second, even after the first is released. The storage stays open until the last handle goes, so
// a release must count the holders and not simply close.
void TestFuseOperations::openSharesTheStorageFile()
{
    quint64 first = 0, second = 0;
    QCOMPARE(ops->open("/top.txt", first), 0);
    QCOMPARE(ops->open("/top.txt", second), 0);
    QCOMPARE(ops->write("/top.txt", "abc", 3, 0, first), 3);
    auto *file = qobject_cast<VYNFile *>(item("/top.txt"));
    QCOMPARE(ops->release("/top.txt", first), 0);
    QVERIFY(file->isOpen());
    char buffer[8] = {};
    // Eight bytes are asked for and three exist, so the answer is 3: a read across the end is
    // shortened, not refused.
    QCOMPARE(ops->read("/top.txt", buffer, sizeof buffer, 0, second), 3);
    QCOMPARE(QByteArray(buffer, 3), QByteArray("abc"));
    QCOMPARE(ops->release("/top.txt", second), 0);
    QVERIFY(!file->isOpen());
    QCOMPARE(ops->open("/Docs", first), -ENOENT);
    QCOMPARE(ops->open("/missing", first), -ENOENT);
}

void TestFuseOperations::truncateShortensAndLengthensWithZeros()
{
    quint64 handle = 0;
    QCOMPARE(ops->open("/top.txt", handle), 0);
    QCOMPARE(ops->write("/top.txt", "0123456789", 10, 0, handle), 10);
    QCOMPARE(ops->release("/top.txt", handle), 0);

    QCOMPARE(ops->truncate("/top.txt", 4), 0);
    QCOMPARE(readAll("/top.txt"), QByteArray("0123"));
    // Grown back over the place where 4567 stood. Zeros have to be read there, so the growth must
    // write them and not bring back what the truncation cut off.
    QCOMPARE(ops->truncate("/top.txt", 8), 0);
    QCOMPARE(readAll("/top.txt"), QByteArray("0123\0\0\0\0", 8));
    auto *file = qobject_cast<VYNFile *>(item("/top.txt"));
    QCOMPARE(file->getSize(), qint64(8));
    QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), qint64(520));
    // The zeros are stored encrypted like any data.
    QVERIFY(!readTestFile(file->getFullPhysicalFileName()).endsWith(QByteArray(4, '\0')));

    QCOMPARE(ops->open("/top.txt", handle), 0);
    // Shrinks and grows again through one open handle: the eight bytes become 01, then 01 followed
    // by three zeros. The old 2 and 3 must not return, although the storage is never closed in
    // between.
    QCOMPARE(ops->ftruncate("/top.txt", 2, handle), 0);
    QCOMPARE(ops->ftruncate("/top.txt", 5, handle), 0);
    // The last argument tells a plain flush on close (false) from an fsync (true). Both have to
    // succeed on a handle that has unsaved changes.
    QCOMPARE(ops->flush("/top.txt", handle, false), 0);
    QCOMPARE(ops->flush("/top.txt", handle, true), 0);
    QCOMPARE(ops->release("/top.txt", handle), 0);
    QCOMPARE(readAll("/top.txt"), QByteArray("01\0\0\0", 5));
    QCOMPARE(file->getSize(), qint64(5));

    // Each refusal has its own code: a negative length, a folder and a missing path are told
    // apart.
    QCOMPARE(ops->truncate("/top.txt", -1), -EINVAL);
    QCOMPARE(ops->truncate("/Docs", 0), -EISDIR);
    QCOMPARE(ops->truncate("/missing", 0), -ENOENT);
}

// The column gone says whether the call itself has to make the path vanish. It is false for the
// missing paths too, since nothing was there to remove; the test makes up for this by looking the
// path up first.
void TestFuseOperations::removeCodes_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("gone");
    QTest::newRow("rmdir empty") << true << "/Empty" << 0 << true;
    QTest::newRow("rmdir non-empty") << true << "/Docs" << -ENOTEMPTY << false;
    QTest::newRow("rmdir file") << true << "/top.txt" << -ENOTDIR << false;
    QTest::newRow("rmdir missing") << true << "/missing" << -ENOENT << false;
    QTest::newRow("unlink file") << false << "/Docs/a.txt" << 0 << true;
    QTest::newRow("unlink folder") << false << "/Empty" << -EISDIR << false;
    QTest::newRow("unlink missing") << false << "/missing" << -ENOENT << false;
    QTest::newRow("unlink below missing") << false << "/nofolder/x" << -ENOENT << false;
}

void TestFuseOperations::removeCodes()
{
    QFETCH(bool, folder);
    QFETCH(QString, path);
    QFETCH(int, result);
    QFETCH(bool, gone);
    const bool existed = item(path);
    QCOMPARE(folder ? ops->rmdir(path) : ops->unlink(path), result);
    // After the call the path must lead to nothing in two cases: it was removed, or it never
    // existed. In the other rows, such as rmdir of a file, the refused call has to leave the item
    // where it was.
    QCOMPARE(item(path) == nullptr, gone || !existed);
    // Holds in every row: neither a refused rmdir of /Docs nor the removal of a.txt beside it may
    // touch the sub-folder's content.
    QVERIFY(item("/Docs/Letters/b.txt"));
}

void TestFuseOperations::mkdirCodes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("result");
    QTest::newRow("new") << "/Docs/New" << 0;
    QTest::newRow("colon") << "/Docs/a:b" << -EINVAL;
    QTest::newRow("missing parent") << "/nofolder/New" << -ENOENT;
    QTest::newRow("taken") << "/Docs/Letters" << -EEXIST;
}

void TestFuseOperations::mkdirCodes()
{
    QFETCH(QString, path);
    QFETCH(int, result);
    QCOMPARE(ops->mkdir(path), result);
    QStringList names;
    QCOMPARE(ops->readdir("/Docs", names), 0);
    // init leaves Letters and a.txt in /Docs, so a success gives 3 names and a refusal 2. This
    // also catches a mkdir that answers an error but leaves its folder behind.
    QCOMPARE(names.size(), result == 0 ? 3 : 2);
}

// Present and absent name paths to look up after the call, so a refused rename is also checked for
// having changed nothing. Some codes differ from those of a plain file system: a missing source or
// target folder gives EINVAL here, not ENOENT.
void TestFuseOperations::renameCodes_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("replace file in other folder")
        << "/A/x.txt"
        << "/B/x.txt" << 0 << QStringList { "/B/x.txt" } << QStringList { "/A/x.txt" };
    QTest::newRow("into own subtree") << "/A"
                                      << "/A/B/A" << -EINVAL << QStringList { "/A/B", "/A/x.txt" }
                                      << QStringList { "/A/B/A" };
    QTest::newRow("into sibling folder") << "/A/B"
                                         << "/A/C/B" << 0 << QStringList { "/A/C/B" } << QStringList { "/A/B" };
    // A new letter case for the item itself is a real rename and allowed. The two rows after it
    // aim at a name that another item holds in a different case, and those are refused with EEXIST
    // because a folder holds no two names that differ only in case.
    QTest::newRow("case only") << "/top.txt"
                               << "/TOP.txt" << 0 << QStringList { "/TOP.txt" } << QStringList {};
    QTest::newRow("onto another case in the same folder")
        << "/Docs/a.txt"
        << "/Docs/LETTERS" << -EEXIST << QStringList { "/Docs/a.txt", "/Docs/Letters/b.txt" } << QStringList {};
    QTest::newRow("onto another case in another folder")
        << "/A/x.txt"
        << "/B/X.txt" << -EEXIST << QStringList { "/A/x.txt", "/B/x.txt" } << QStringList {};
    QTest::newRow("same folder") << "/top.txt"
                                 << "/other.txt" << 0 << QStringList { "/other.txt" } << QStringList { "/top.txt" };
    QTest::newRow("over non-empty folder")
        << "/Empty"
        << "/Full" << -ENOTEMPTY << QStringList { "/Empty", "/Full/f.txt" } << QStringList {};
    // An empty folder is replaced by the moved one: afterwards /Empty is the old Letters, and
    // b.txt is found below it.
    QTest::newRow("over empty folder") << "/Docs/Letters"
                                       << "/Empty" << 0 << QStringList { "/Empty/b.txt" }
                                       << QStringList { "/Docs/Letters" };
    QTest::newRow("file over folder") << "/top.txt"
                                      << "/Empty" << -EISDIR << QStringList { "/top.txt", "/Empty" } << QStringList {};
    QTest::newRow("folder over file") << "/Empty"
                                      << "/top.txt" << -ENOTDIR << QStringList { "/top.txt", "/Empty" }
                                      << QStringList {};
    QTest::newRow("missing source") << "/missing"
                                    << "/x" << -EINVAL << QStringList {} << QStringList { "/x" };
    QTest::newRow("missing target folder")
        << "/top.txt"
        << "/nofolder/top.txt" << -EINVAL << QStringList { "/top.txt" } << QStringList {};
    QTest::newRow("bad new name") << "/top.txt"
                                  << "/B/a:b" << -EINVAL << QStringList { "/top.txt" } << QStringList {};
}

void TestFuseOperations::renameCodes()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, result);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // Taken before the rename, while the source path still leads to the item. For the missing
    // source it stays null and is not compared, since that row expects an error.
    const QUuid moved = item(from) ? item(from)->getUuid() : QUuid();
    QCOMPARE(ops->rename(from, to), result);
    for (const QString &path : present)
        QVERIFY2(item(path), qPrintable(path));
    for (const QString &path : absent)
        QVERIFY2(!item(path), qPrintable(path));
    if (result == 0) {
        // The identity tells which item now stands at the target. A rename over an existing file
        // could otherwise pass with the replaced file still in place, as both paths end in x.txt.
        QCOMPARE(item(to)->getUuid(), moved);
        QCOMPARE(item(to)->getName(), to.mid(to.lastIndexOf('/') + 1));
    }
}

// A name that differs only in case is another name: never found, and never given beside.
void TestFuseOperations::lookupsMatchTheExactName()
{
    struct stat st;
    QCOMPARE(ops->getattr("/TOP.txt", &st), -ENOENT);
    QCOMPARE(ops->getattr("/docs/a.txt", &st), -ENOENT);
    QStringList names;
    QCOMPARE(ops->readdir("/DOCS", names), -ENOENT);
    quint64 handle = 0;
    QCOMPARE(ops->open("/TOP.txt", handle), -ENOENT);
    QCOMPARE(ops->create("/TOP.txt", O_WRONLY | O_CREAT, handle), -EEXIST);
    QCOMPARE(ops->mknod("/Top.txt"), -EEXIST);
    QCOMPARE(ops->mkdir("/EMPTY"), -EEXIST);
    QCOMPARE(ops->unlink("/TOP.txt"), -ENOENT);
    QCOMPARE(ops->rmdir("/EMPTY"), -ENOENT);
    // The refused calls above must not have added or removed anything: the five folders of init
    // and top.txt are still the six items at the top.
    QCOMPARE(vault->childCount(), 6);
    QCOMPARE(item("/top.txt")->getName(), QString("top.txt"));
}

void TestFuseOperations::failedCreateLeavesNoEntry()
{
    // Every storage folder a plain file: no new file's data can be stored.
    for (int i = 0; i < 256; ++i) {
        // Storage folders are named by two hexadecimal digits, 00 to ff, padded with a zero: 10
        // gives 0a. All 256 are blocked because the test cannot know which one a new file's data
        // would go to. The data of the other files goes with them, but their entries stay in the
        // index.
        const QString folder = QString("%1/%2").arg(setup->dir).arg(i, 2, 16, QLatin1Char('0'));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeTestFile(folder, "not a folder"));
    }
    quint64 handle = 0;
    QVERIFY(ops->create("/Docs/new.txt", O_WRONLY | O_CREAT, handle) != 0);
    QVERIFY(!item("/Docs/new.txt"));
    // The entry has to be missing from the saved index as well, not just from the live tree. The
    // check on a.txt shows that the save and load worked and did not simply give an empty folder.
    saveAndReload();
    QVERIFY(!item("/Docs/new.txt"));
    QVERIFY(item("/Docs/a.txt"));
}

// Requests that share their turn, on several threads at once beside requests that run alone:
// reads through one handle and of several files see what was written, and writes to different
// files keep each byte they wrote.
void TestFuseOperations::sharedTurnsKeepEveryByte()
{
    const int files = 3;
    QVector<QByteArray> content;
    for (int i = 0; i < files; ++i) {
        // Sizes 300000, 377777 and 455554 with a seed for each, so a read served from the wrong
        // file or offset gives other bytes.
        content << randomBytes(300000 + i * 77777, quint32(i + 1));
        QCOMPARE(ops->mknod(QString("/Docs/r%1.bin").arg(i)), 0);
        QVERIFY(writeAll(QString("/Docs/r%1.bin").arg(i), content.last()));
    }
    quint64 shared = 0;
    QCOMPARE(ops->open("/Docs/r0.bin", O_RDONLY, shared), 0);
    // Brackets a request as the mount's loop would: true lets it share its turn with other sharing
    // requests, false makes it run alone. Opens, creates, releases and changes of the tree are
    // passed as false throughout this test. A refused enter gives ENOENT and leave is not called
    // for it.
    const auto inTurn = [this](bool shares, auto &&request) {
        if (!ops->enter(shares))
            return -ENOENT;
        const int result = request();
        ops->leave();
        return result;
    };
    // What a handle holds from its start, read by shared requests of the largest size.
    const auto readWhole = [&](const QString &path, quint64 handle) {
        QByteArray whole;
        std::vector<char> buffer(FuseOperations::transferSize);
        // The append stands in the loop's step, so it runs after each read and before the next one
        // takes whole.size() as its offset. A read of 0 bytes ends the loop; an error leaves it
        // before a negative count could reach the append.
        for (int n = 1; n > 0; whole.append(buffer.data(), qMax(n, 0))) {
            n = inTurn(true, [&] { return ops->read(path, buffer.data(), buffer.size(), whole.size(), handle); });
            if (n < 0)
                return QByteArray("<read failed>");
        }
        return whole;
    };
    // One slot for each thread: 0 to 3 the readers, 4 and 5 the writers, 6 the changes of the
    // tree. The size is fixed before any thread starts and each writes only to its own slot, so no
    // lock is needed. Test macros are not used in the threads, since they would only return from
    // the lambda.
    std::vector<QString> failures(7);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 random { unsigned(t) };
            std::vector<char> buffer(FuseOperations::transferSize);
            for (int step = 0; step < 200 && failures[size_t(t)].isEmpty(); ++step) {
                const int f = int(random() % files);
                const QString path = QString("/Docs/r%1.bin").arg(f);
                // File 0 is read through the one handle that all readers share, the other two
                // through a handle opened anew in each step. Both kinds of use therefore overlap
                // on several threads.
                quint64 handle = shared;
                if (f != 0 && inTurn(false, [&] { return ops->open(path, O_RDONLY, handle); }) != 0) {
                    failures[size_t(t)] = "open " + path;
                    break;
                }
                struct stat st;
                // The offset always lies inside the file, but the size may reach past its end.
                // Then the read is short, and mid cuts the expected bytes at the same place, so
                // both sides still have to match exactly.
                const qint64 at = qint64(random() % unsigned(content[f].size()));
                const int size = 1 + int(random() % buffer.size());
                const int n = inTurn(true, [&] {
                    return ops->fgetattr(path, &st, handle) != 0
                        ? -EIO
                        : ops->read(path, buffer.data(), size_t(size), at, handle);
                });
                if (n < 0 || QByteArray(buffer.data(), n) != content[f].mid(int(at), size))
                    failures[size_t(t)] = QString("%1: %2 bytes at %3 read other bytes").arg(path).arg(size).arg(at);
                // The shared handle stays open for the other readers; the main thread releases it
                // after they have ended.
                if (f != 0)
                    inTurn(false, [&] { return ops->release(path, handle); });
            }
        });
    }
    // A copy of what each written file should hold, changed in step with it. Each writer touches
    // only its own element, and the main thread reads neither while they run.
    std::vector<QByteArray> written(2);
    for (int w = 0; w < 2; ++w) {
        threads.emplace_back([&, w] {
            QString &failure = failures[size_t(4 + w)];
            const QString path = QString("/Docs/w%1.bin").arg(w);
            quint64 handle = 0;
            if (inTurn(false, [&] { return ops->create(path, O_RDWR | O_CREAT, handle); }) != 0) {
                failure = "create " + path;
                return;
            }
            std::mt19937 random { 100u + unsigned(w) };
            QByteArray &shadow = written[size_t(w)];
            QByteArray back;
            for (int step = 0; step < 150 && failure.isEmpty(); ++step) {
                const int size = 1 + int(random() % 65536u);
                // May lie up to 4095 bytes past the current end, so some writes leave a gap. With
                // an empty file the first write can already start at, say, 3000.
                const qint64 at = qint64(random() % unsigned(shadow.size() + 4096));
                const QByteArray bytes = randomBytes(size, quint32(step));
                back.resize(size);
                const int n = inTurn(true, [&] {
                    // Writes and reads back within one shared turn. A short write is turned into
                    // EIO, which then differs from size and is reported below like a wrong read.
                    const int put = ops->write(path, bytes.constData(), size_t(size), at, handle);
                    return put != size ? -EIO : ops->read(path, back.data(), size_t(size), at, handle);
                });
                if (n != size || back != bytes)
                    failure = QString("%1: %2 bytes at %3 written, other read back").arg(path).arg(size).arg(at);
                // Gaps read as zeros, so the copy is first filled up to the end of the write. With
                // 1000 bytes held and 100 written at 3000, 2100 zeros are added and the last 100
                // replaced, leaving 1000 to 2999 zero.
                if (shadow.size() < at + size)
                    shadow.append(QByteArray(int(at + size - shadow.size()), '\0'));
                shadow.replace(int(at), size, bytes);
            }
            // The checks in the loop see only the range just written. This one reads the file from
            // start to end and finds a write that damaged bytes outside its own range.
            if (readWhole(path, handle) != shadow && failure.isEmpty())
                failure = path + " holds other bytes at the end";
            inTurn(false, [&] { return ops->release(path, handle); });
        });
    }
    // Changes of the tree, each alone, between the shared requests.
    threads.emplace_back([&] {
        // Works in /Empty, which the readers and writers do not use, so a failure here comes from
        // the tree changes themselves. The chain stops at its first error, and each round leaves
        // the folder as it found it.
        for (int i = 0; i < 60 && failures[6].isEmpty(); ++i) {
            const QString made = QString("/Empty/n%1.txt").arg(i);
            const QString moved = QString("/Empty/m%1.txt").arg(i);
            if (inTurn(false, [&] { return ops->mknod(made); }) != 0
                || inTurn(false, [&] { return ops->rename(made, moved); }) != 0
                || inTurn(false, [&] { return ops->unlink(moved); }) != 0)
                failures[6] = "the changes of /Empty failed at " + made;
        }
    });
    // All threads are joined before any check. A failing check returns at once, and destroying a
    // thread that can still be joined ends the whole program.
    for (std::thread &thread : threads)
        thread.join();
    for (const QString &failure : failures)
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The handle shared by the readers still works after all the changes around it and gives the
    // whole unchanged content.
    QCOMPARE(readWhole("/Docs/r0.bin", shared), content[0]);
    QCOMPARE(ops->release("/Docs/r0.bin", shared), 0);
}

void TestFuseOperations::growthOfAFileFromTheIndexLetsOthersRun_data()
{
    QTest::addColumn<bool>("byHandle");
    QTest::newRow("ftruncate") << true;
    QTest::newRow("truncate") << false;
}

// A growth writes its zeros out of turn for a file the writer writes in place, whichever run
// made it: a request elsewhere in the vault runs meanwhile.
void TestFuseOperations::growthOfAFileFromTheIndexLetsOthersRun()
{
    QFETCH(bool, byHandle);
    QVERIFY(writeAll("/top.txt", "from the index"));
    // After this the file comes from the loaded index and not from this session's own create,
    // which is the case the test is about.
    saveAndReload();
    // A precondition of the test: with the write lock held the stored data belong to this program
    // and can be written in place. Without it a first write would give the file data of its own,
    // as reloadedWithFiles sets up on purpose.
    QVERIFY(vault->holdsWriteLock());
    quint64 handle = 0;
    QCOMPARE(ops->open("/top.txt", handle), 0);
    // Neither success nor an errno value, so the check at the end also fails when the handler was
    // never called or its request got no turn.
    int other = 1;
    // Called while the growth has given up its turn. The handler starts a request on another
    // thread and waits for it to finish, so it can only return if that request really gets a turn
    // in the middle of the growth.
    ops->setStepAsideHandler([&] {
        std::thread([&] {
            struct stat st;
            if (!ops->enter())
                return;
            other = ops->getattr("/Docs/a.txt", &st);
            ops->leave();
        }).join();
    });
    QVERIFY(ops->enter());
    // 4 << 20 is 4194304 bytes, enough zeros for the growth to be written out of turn.
    const qint64 size = qint64(4) << 20;
    const int grown = byHandle ? ops->ftruncate("/top.txt", size, handle) : ops->truncate("/top.txt", size);
    ops->leave();
    // The handler refers to local variables of this test, so it is taken out before they go.
    ops->setStepAsideHandler(nullptr);
    QCOMPARE(grown, 0);
    QCOMPARE(other, 0);
    QCOMPARE(ops->release("/top.txt", handle), 0);
    QCOMPARE(item("/top.txt")->getSize(), size);
}

// The target folder already has a file with the moved file's old name. A move done as two steps,
// first into the folder and then to the new name, would meet it there; the identities show that
// neither file took the other's place.
void TestFuseOperations::movedItemTakesItsOwnNewName()
{
    const QUuid stays = item("/B/x.txt")->getUuid();
    const QUuid moved = item("/A/x.txt")->getUuid();
    QCOMPARE(ops->rename("/A/x.txt", "/B/y.txt"), 0);
    QCOMPARE(item("/B/x.txt")->getUuid(), stays);
    QCOMPARE(item("/B/y.txt")->getUuid(), moved);
    QVERIFY(!item("/A/x.txt"));
}

void TestFuseOperations::handleOfRemovedFileAnswersNoEntry()
{
    quint64 handle = 0;
    QCOMPARE(ops->open("/top.txt", handle), 0);
    QCOMPARE(ops->write("/top.txt", "abc", 3, 0, handle), 3);
    // Removed through the vault itself, not through a request, so the handle is not told about it
    // and has to find out when it is next used.
    QVERIFY(vault->removeItemByPath("/top.txt"));
    char buffer[4];
    QCOMPARE(ops->read("/top.txt", buffer, sizeof buffer, 0, handle), -ENOENT);
    // The object itself is gone now, the handle must still answer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ops->read("/top.txt", buffer, sizeof buffer, 0, handle), -ENOENT);
    QCOMPARE(ops->write("/top.txt", "x", 1, 0, handle), -ENOENT);
    QCOMPARE(ops->ftruncate("/top.txt", 0, handle), -ENOENT);
    // Releasing succeeds although the file is gone: the handle itself was valid, and a program's
    // close should not fail because of the removal.
    QCOMPARE(ops->release("/top.txt", handle), 0);
}

// libfuse removes a file held open by renaming it to a hidden name of its own: the file leaves
// its folder, and that name answers for it, under whatever folder path, until its last release.
// A file no handle holds is renamed to such a name as to any other, and so is one that a
// program renames so.
void TestFuseOperations::hiddenNameOfAnOpenFileIsItsRemoval()
{
    QVERIFY(writeAll("/Docs/a.txt", "12345"));
    quint64 handle = 0;
    QCOMPARE(ops->open("/Docs/a.txt", handle), 0);
    struct stat before;
    QCOMPARE(ops->getattr("/Docs/a.txt", &before), 0);
    const QString hidden = "/Docs/.fuse_hidden0000000300000001";
    struct stat st;
    // The hidden name means nothing before the hide, so the answers further down come from the
    // hide and not from the look of the name.
    QCOMPARE(ops->getattr(hidden, &st), -ENOENT);
    // hide and rename are separate requests, and only hide can turn such a name into a removal.
    // That is what tells libfuse's own renames from those a program makes.
    QCOMPARE(ops->hide("/Docs/a.txt", hidden, false), 0);
    QStringList names;
    QCOMPARE(ops->readdir("/Docs", names), 0);
    // The removal shows at once: neither the old name nor the hidden one is listed, although the
    // file can still be read.
    QCOMPARE(names, QStringList { "Letters" });
    for (const QString &path : { hidden, QString("/Moved/.fuse_hidden0000000300000001") }) {
        QCOMPARE(ops->getattr(path, &st), 0);
        // No links but the same inode and size as before: to a program that holds the file open it
        // is still the same file, only removed.
        QCOMPARE(st.st_nlink, nlink_t(0));
        QCOMPARE(st.st_size, off_t(5));
        QCOMPARE(st.st_ino, before.st_ino);
    }
    char buffer[8];
    QCOMPARE(ops->read(hidden, buffer, sizeof buffer, 0, handle), 5);
    QCOMPARE(ops->release(hidden, handle), 0);
    QCOMPARE(ops->getattr(hidden, &st), -ENOENT);
    QCOMPARE(ops->unlink(hidden), -ENOENT);

    // No handle holds top.txt, so the same call works as a plain rename and the file stays in the
    // vault.
    QCOMPARE(ops->hide("/top.txt", "/.fuse_hidden0000000400000002", false), 0);
    QVERIFY(item("/.fuse_hidden0000000400000002"));

    QCOMPARE(ops->open("/Docs/Letters/b.txt", handle), 0);
    // Here a handle is open, as in the first part, but the name comes by way of rename. The file
    // is still there after the release, where a hidden one would be gone.
    QCOMPARE(ops->rename("/Docs/Letters/b.txt", "/Docs/Letters/.fuse_hidden0000000500000003"), 0);
    QCOMPARE(ops->release("/Docs/Letters/.fuse_hidden0000000500000003", handle), 0);
    QVERIFY(item("/Docs/Letters/.fuse_hidden0000000500000003"));
}

void TestFuseOperations::utimensSetsModified()
{
    QCOMPARE(ops->utimens("/Docs/a.txt", 1500000000), 0);
    QCOMPARE(item("/Docs/a.txt")->getModified().toSecsSinceEpoch(), qint64(1500000000));
    QVERIFY(vault->isSaveNeeded());
    QCOMPARE(ops->utimens("/missing", 1), -ENOENT);

    // A copy that keeps its source's time sets it before closing the file it wrote.
    quint64 handle = 0;
    QCOMPARE(ops->open("/top.txt", handle), 0);
    QCOMPARE(ops->write("/top.txt", "abc", 3, 0, handle), 3);
    QCOMPARE(ops->utimens("/top.txt", 1400000000), 0);
    // The write before would by itself give the file a new time. The release must not put that in
    // place of the time set explicitly after it.
    QCOMPARE(ops->release("/top.txt", handle), 0);
    QCOMPARE(item("/top.txt")->getModified().toSecsSinceEpoch(), qint64(1400000000));
}

// Seconds and the two special values share one column. The special ones are recognised by their
// value, so no row may use a time equal to them. Both times start at 1200000000, which is why a
// time left alone is expected to show exactly that.
void TestFuseOperations::utimensSetsEachGivenTime_data()
{
    QTest::addColumn<qint64>("accessed");
    QTest::addColumn<qint64>("modified");
    QTest::addColumn<qint64>("accessedAfter");
    QTest::addColumn<qint64>("modifiedAfter");
    const qint64 omit = UTIME_OMIT;
    const qint64 now = UTIME_NOW;
    const qint64 before = 1200000000;
    // -1: the current time.
    QTest::newRow("modified only") << omit << qint64(1500000000) << before << qint64(1500000000);
    QTest::newRow("accessed only") << qint64(1300000000) << omit << qint64(1300000000) << before;
    QTest::newRow("both") << qint64(1300000000) << qint64(1500000000) << qint64(1300000000) << qint64(1500000000);
    QTest::newRow("modified now") << omit << now << before << qint64(-1);
    QTest::newRow("accessed now") << now << omit << qint64(-1) << before;
    QTest::newRow("neither") << omit << omit << before << before;
}

// touch -a, touch -m and utimensat with UTIME_OMIT or UTIME_NOW set the times they name alone.
void TestFuseOperations::utimensSetsEachGivenTime()
{
    QFETCH(qint64, accessed);
    QFETCH(qint64, modified);
    QFETCH(qint64, accessedAfter);
    QFETCH(qint64, modifiedAfter);
    QCOMPARE(ops->utimens("/Docs/a.txt", 1200000000), 0);
    // UTIME_OMIT and UTIME_NOW belong in the nanoseconds, an ordinary time in the seconds. So
    // 1500000000 becomes 1500000000 seconds and 0 nanoseconds, and UTIME_OMIT becomes 0 seconds
    // with itself as the nanoseconds.
    const auto timeOf = [](qint64 value) {
        struct timespec t
        {
        };
        t.tv_sec = value > 0 && value != UTIME_OMIT && value != UTIME_NOW ? time_t(value) : 0;
        t.tv_nsec = value == UTIME_OMIT || value == UTIME_NOW ? long(value) : 0;
        return t;
    };
    // As for utimensat, the access time comes first and the modification time second.
    const struct timespec times[2] = { timeOf(accessed), timeOf(modified) };
    // Taken before the call, so that a time set to now must lie between this and the clock at the
    // check. An exact comparison would fail whenever a second passes in between.
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(ops->utimens("/Docs/a.txt", times), 0);
    struct stat st;
    QCOMPARE(ops->getattr("/Docs/a.txt", &st), 0);
    const auto check = [&](qint64 seen, qint64 expected) {
        return expected < 0 ? seen >= start && seen <= QDateTime::currentSecsSinceEpoch() : seen == expected;
    };
    QVERIFY2(check(st.st_atime, accessedAfter), qPrintable(QString::number(st.st_atime)));
    QVERIFY2(check(st.st_mtime, modifiedAfter), qPrintable(QString::number(st.st_mtime)));
    QVERIFY(check(item("/Docs/a.txt")->getModified().toSecsSinceEpoch(), modifiedAfter));
}

// ß to its capital lengthens a name in UTF-8 without changing it but for its letter case.
void TestFuseOperations::caseOnlyRenameChecksTheNewLength()
{
    // 127 letters of two bytes are 254 bytes and fit within 255. The capital U+1E9E takes three
    // bytes, so the same 127 letters need 381 and are refused. A rename that skipped the length
    // check because only the case changes would let this name through.
    const QString small = "/" + QString(127, QChar(0xdf));
    const QString capital = "/" + QString(127, QChar(0x1e9e));
    QCOMPARE(ops->mknod(small), 0);
    QCOMPARE(ops->rename(small, capital), -ENAMETOOLONG);
    QVERIFY(item(small));
    QCOMPARE(item(small)->getName(), small.mid(1));
}

void TestFuseOperations::lockedTreeGivesFailureValue()
{
    // The first semaphore tells that the lock is really held before a request is made, the second
    // keeps the holder from letting go until the answers are in.
    QSemaphore taken, done;
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(vault, true);
        taken.release();
        done.acquire();
    });
    taken.acquire();
    LogCapture log;
    struct stat st;
    // The file exists, but the tree cannot be looked at within the lock limit, so the answer is
    // busy and not missing.
    QCOMPARE(ops->getattr("/top.txt", &st), -EBUSY);
    QCOMPARE(ops->mknod("/z.txt"), -EBUSY);
    QVERIFY(log.count('E', "fuse_getattr") >= 1);
    done.release();
    holder->wait();
    delete holder;
    // The same request succeeds once the lock is free, so the earlier failure left nothing behind.
    QCOMPARE(ops->getattr("/top.txt", &st), 0);
}

void TestFuseOperations::requestPastTheLockLimitIsBusy_data()
{
    QTest::addColumn<QString>("held"); // the item another thread holds for writing
    QTest::addColumn<QString>("op");
    // These requests have to get past the vault's own lock before they reach any item, so holding
    // it blocks each of them whatever path they name.
    for (const char *op : { "getattr", "readdir", "mknod", "mkdir", "create", "open", "unlink", "rmdir", "rename" })
        QTest::newRow(qPrintable(QString("vault held, ") + op)) << "/" << op;
    // As the program holds a file while it replaces its content.
    for (const char *op : { "open", "read", "write", "truncate" })
        QTest::newRow(qPrintable(QString("file held, ") + op)) << "/Docs/a.txt" << op;
}

// A request that waits past the lock limit says the item is busy, never that it is not there.
void TestFuseOperations::requestPastTheLockLimitIsBusy()
{
    QFETCH(QString, held);
    QFETCH(QString, op);
    quint64 handle = 0;
    // Opened before the lock is taken, because an open would itself be answered busy, as its own
    // row shows.
    if (op == "read" || op == "write")
        QCOMPARE(ops->open("/Docs/a.txt", handle), 0);
    QSemaphore taken, done;
    VYNItem *heldItem = held == "/" ? vault : item(held);
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(heldItem, true);
        taken.release();
        done.acquire();
    });
    taken.acquire();
    struct stat st;
    QStringList names;
    char buffer[8];
    quint64 other = 0;
    // The answer is kept and compared only after the holder has ended. A failing check returns at
    // once, which would leave the thread waiting on a semaphore that no longer exists.
    int r = 0;
    if (op == "getattr")
        r = ops->getattr("/Docs/a.txt", &st);
    else if (op == "readdir")
        r = ops->readdir("/Docs", names);
    else if (op == "mknod")
        r = ops->mknod("/z.txt");
    else if (op == "mkdir")
        r = ops->mkdir("/New");
    else if (op == "create")
        r = ops->create("/n.txt", O_RDWR | O_CREAT, other);
    else if (op == "open")
        r = ops->open("/Docs/a.txt", other);
    else if (op == "unlink")
        r = ops->unlink("/top.txt");
    else if (op == "rmdir")
        r = ops->rmdir("/Empty");
    else if (op == "rename")
        r = ops->rename("/top.txt", "/top2.txt");
    else if (op == "read")
        r = ops->read("/Docs/a.txt", buffer, sizeof buffer, 0, handle);
    else if (op == "write")
        r = ops->write("/Docs/a.txt", "x", 1, 0, handle);
    else
        r = ops->truncate("/Docs/a.txt", 0);
    done.release();
    holder->wait();
    delete holder;
    if (handle)
        QCOMPARE(ops->release("/Docs/a.txt", handle), 0);
    QCOMPARE(r, -EBUSY);
}

void TestFuseOperations::fsyncSavesWhatChanged_data()
{
    QTest::addColumn<QString>("op"); // "read", "write" (a file, then fsync), "fsyncdir"
    QTest::addColumn<QString>("dirty"); // a folder made before, or none
    QTest::addColumn<QString>("synced");
    QTest::addColumn<bool>("saved"); // journalled
    QTest::newRow("file only read") << "read"
                                    << ""
                                    << "/Docs/a.txt" << false;
    // The new folder makes the vault as a whole need a save, yet the file that is synced has no
    // change. The sync must look at its own file and write nothing for the others.
    QTest::newRow("file only read, other folder changed") << "read"
                                                          << "/B/New"
                                                          << "/Docs/a.txt" << false;
    QTest::newRow("file written") << "write"
                                  << ""
                                  << "/Docs/a.txt" << true;
    QTest::newRow("file at the top written") << "write"
                                             << ""
                                             << "/top.txt" << true;
    QTest::newRow("new folder") << "fsyncdir"
                                << "/Docs/New"
                                << "/Docs/New" << true;
    // The sync names the parent, not the folder made: the new entry belongs to the parent's list.
    QTest::newRow("parent of new folder") << "fsyncdir"
                                          << "/Docs/New"
                                          << "/Docs" << true;
    QTest::newRow("unchanged folder, other changed") << "fsyncdir"
                                                     << "/B/New"
                                                     << "/Docs" << false;
}

void TestFuseOperations::fsyncSavesWhatChanged()
{
    QFETCH(QString, op);
    QFETCH(QString, dirty);
    QFETCH(QString, synced);
    QFETCH(bool, saved);
    // Five bytes, which is the count the read rows expect further down.
    QVERIFY(writeAll(synced == "/top.txt" ? synced : "/Docs/a.txt", "first"));
    saveAndReload();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!vault->isSaveNeeded());
    // The journal right after the save. A mkdir below already adds to it when it is answered, so
    // for rows with a new folder this, and not the state just before the sync, is what the journal
    // has to differ from.
    const QByteArray journalAtSave = readTestFile(setup->dir + "/journal.dat");
    if (!dirty.isEmpty())
        QCOMPARE(ops->mkdir(dirty), 0);
    if (op == "fsyncdir") {
        // Listed first, as a program that syncs a folder has opened it.
        QStringList names;
        QCOMPARE(ops->readdir(synced, names), 0);
    }
    // Taken after the listing and the new folder, so that a difference found later comes from the
    // sync or the write and not from the preparation.
    const QStringList before = indexStamps(setup->dir);
    const QByteArray journalBefore = readTestFile(setup->dir + "/journal.dat");
    const bool neededBefore = vault->isSaveNeeded();
    const QByteArray written = "second version";

    quint64 handle = 0;
    if (op == "fsyncdir") {
        QCOMPARE(ops->fsyncdir(synced), 0);
    } else {
        QCOMPARE(ops->open(synced, handle), 0);
        if (op == "write") {
            QCOMPARE(ops->write(synced, written.constData(), size_t(written.size()), 0, handle), written.size());
        } else {
            char buffer[16];
            QCOMPARE(ops->read(synced, buffer, sizeof buffer, 0, handle), 5);
        }
        QCOMPARE(ops->flush(synced, handle, true), 0);
    }

    // The indexes stay as the last full save left them: a promise goes to the journal.
    QCOMPARE(indexStamps(setup->dir), before);
    const QByteArray journalAfter = readTestFile(setup->dir + "/journal.dat");
    if (!saved) {
        QCOMPARE(journalAfter, journalBefore);
        QCOMPARE(vault->isSaveNeeded(), neededBefore);
    } else {
        // The full save that folds the journal is still to come. A change of the tree is in the
        // journal from its answer on, a write from the sync.
        QVERIFY(vault->isSaveNeeded());
        // Without a new folder the sync itself has to write, so the journal is compared with the
        // state before it. With one the change was recorded already by mkdir, and the sync may
        // find nothing left to add.
        QVERIFY(journalAfter != (dirty.isEmpty() ? journalBefore : journalAtSave));
        // What the disk holds once fsync has answered, the file still open.
        std::unique_ptr<VaultSetup> disk = fromDisk();
        QVERIFY(disk);
        if (!dirty.isEmpty())
            QVERIFY(disk->vault->findItem(dirty));
        if (op == "write") {
            VYNItem *stored = disk->vault->findItem(synced);
            QVERIFY(stored);
            // The new text has 14 bytes and the saved one 5. The handle is still open, so the size
            // on disk can only have come from the sync and not from the release.
            QCOMPARE(stored->getSize(), qint64(written.size()));
            QCOMPARE(plainOf(disk->vault, synced), written);
        }
    }
    if (handle)
        QCOMPARE(ops->release(synced, handle), 0);
}

void TestFuseOperations::fsyncOfFailedSaveGivesIoError_data()
{
    QTest::addColumn<QString>("synced"); // a file written, or a folder given a new sub-folder
    QTest::addColumn<bool>("folder");
    QTest::newRow("file at the top") << "/top.txt" << false;
    QTest::newRow("file in a folder") << "/Docs/a.txt" << false;
    QTest::newRow("folder") << "/Docs" << true;
}

void TestFuseOperations::fsyncOfFailedSaveGivesIoError()
{
    QFETCH(QString, synced);
    QFETCH(bool, folder);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!vault->saveVaultVersion());
    const QString index = setup->dir + "/index.dat";
    const QString journal = setup->dir + "/journal.dat";
    // Kept because the index is about to be replaced by a folder. A vault cannot be loaded from
    // the disk without it, so the test writes it back later.
    const QByteArray oldIndex = readTestFile(index);
    // Answered while the journal could still take it.
    quint64 handle = 0;
    if (folder) {
        QCOMPARE(ops->mkdir(synced + "/New"), 0);
    } else {
        QCOMPARE(ops->open(synced, handle), 0);
        QCOMPARE(ops->write(synced, "fsynced", 7, 0, handle), 7);
    }
    // rename(2) refuses to replace a folder with content, for root too; neither the journal nor a
    // save can keep a change.
    for (const QString &path : { index, journal }) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path + "/keep"));
    }

    LogCapture log;
    // A change now is answered EIO and not made; the promise is answered EIO too.
    if (folder) {
        // Each refused change is looked up afterwards: an error must also mean that the tree is as
        // before, or the program would go on with a change that is nowhere on disk.
        QCOMPARE(ops->mkdir(synced + "/Refused"), -EIO);
        QVERIFY(!vault->findItem(synced + "/Refused"));
        quint64 made = 0;
        QCOMPARE(ops->create(synced + "/refused.txt", O_RDWR, made), -EIO);
        QVERIFY(!vault->findItem(synced + "/refused.txt"));
        QCOMPARE(ops->rename(synced + "/New", synced + "/Renamed"), -EIO);
        QVERIFY(vault->findItem(synced + "/New"));
        QVERIFY(!vault->findItem(synced + "/Renamed"));
        QCOMPARE(ops->fsyncdir("/"), -EIO);
    } else {
        QCOMPARE(ops->flush(synced, handle, true), -EIO);
    }
    // The failed sync must not clear the mark, otherwise the next one would find nothing to do and
    // answer success without having written.
    QVERIFY(vault->isSaveNeeded());
    // The failure is logged once, although the folder row has four requests refused for the same
    // reason.
    QCOMPARE(log.count('E', "could not be saved"), 1);

    // Once the index can be written again, the next sync succeeds and the disk holds the change.
    for (const QString &path : { index, journal })
        QVERIFY(QDir(path).removeRecursively());
    // Only the index comes back, not the journal. The change answered earlier was in the removed
    // journal, so the next sync has to write it out again from the vault in memory.
    QVERIFY(writeTestFile(index, oldIndex));
    QCOMPARE(folder ? ops->fsyncdir("/") : ops->flush(synced, handle, true), 0);
    std::unique_ptr<VaultSetup> disk = fromDisk();
    QVERIFY(disk);
    if (folder) {
        QVERIFY(disk->vault->findItem(synced + "/New"));
        // Changes answered with an error must not turn up later with the first save that works.
        QVERIFY(!disk->vault->findItem(synced + "/Refused"));
        QVERIFY(!disk->vault->findItem(synced + "/refused.txt"));
    } else {
        QCOMPARE(plainOf(disk->vault, synced), QByteArray("fsynced"));
        QCOMPARE(ops->release(synced, handle), 0);
    }
}

void TestFuseOperations::readOnlyFsyncAfterSaveKeepsTheRecord()
{
    // Written and saved in this session: a later reader's fsync has nothing to record.
    QVERIFY(writeAll("/Docs/a.txt", "first"));
    QVERIFY(!vault->saveVaultVersion());
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // Remembered to show that a read and an fsync do not count as a change of the file, neither in
    // its time nor in the index files.
    const QDateTime modified = item("/Docs/a.txt")->getModified();
    const QStringList before = indexStamps(setup->dir);
    quint64 handle = 0;
    QCOMPARE(ops->open("/Docs/a.txt", handle), 0);
    char buffer[8];
    QCOMPARE(ops->read("/Docs/a.txt", buffer, sizeof buffer, 0, handle), 5);
    QCOMPARE(ops->flush("/Docs/a.txt", handle, true), 0);
    QCOMPARE(ops->release("/Docs/a.txt", handle), 0);
    QCOMPARE(item("/Docs/a.txt")->getModified(), modified);
    QCOMPARE(indexStamps(setup->dir), before);
    QVERIFY(!vault->isSaveNeeded());
}

void TestFuseOperations::removedDataWaitsForTheSave_data()
{
    // The column saved names the container whose save is called, empty for the vault. readsBack
    // names a file that has to keep its data, to catch a save that deletes the wrong stored file.
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("to"); // rename only
    QTest::addColumn<QString>("saved"); // the folder whose save frees the data, or the vault
    QTest::addColumn<QString>("readsBack"); // a file still there after the save, with its content
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("unlink") << "unlink"
                            << "/B/x.txt"
                            << ""
                            << ""
                            << "/A/x.txt" << QByteArray("from A");
    QTest::newRow("unlink, its folder saved alone") << "unlink"
                                                    << "/B/x.txt"
                                                    << ""
                                                    << "/B"
                                                    << "/A/x.txt" << QByteArray("from A");
    // The data to be freed are those of the replaced file. The moved one keeps its own, so
    // /B/x.txt reads from A afterwards.
    QTest::newRow("rename over a file") << "rename"
                                        << "/A/x.txt"
                                        << "/B/x.txt"
                                        << ""
                                        << "/B/x.txt" << QByteArray("from A");
    QTest::newRow("rmdir") << "rmdir"
                           << "/Empty"
                           << ""
                           << ""
                           << "/B/x.txt" << QByteArray("from B");
}

void TestFuseOperations::removedDataWaitsForTheSave()
{
    QFETCH(QString, op);
    QFETCH(QString, path);
    QFETCH(QString, to);
    QFETCH(QString, saved);
    QFETCH(QString, readsBack);
    QFETCH(QByteArray, content);
    QVERIFY(writeAll("/A/x.txt", "from A"));
    QVERIFY(writeAll("/B/x.txt", "from B"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(vault->getFormatVersion(), 3);
    // What loses its data is the item at the target of a rename, and the item at the path itself
    // otherwise.
    const QString removed = op == "rename" ? to : path;
    QString stored;
    if (op == "rmdir") {
        auto *folder = qobject_cast<VYNItemContainer *>(item(removed));
        QVERIFY(folder);
        // A folder has no stored content but an index file of its own, named after its identity
        // below idx. That file is what waits for the save in the rmdir row.
        stored = VYNItemContainer::getIndexFilePhysicalName(folder, false);
        QCOMPARE(stored, setup->dir + "/idx/" + FileUtils::uuidHex(folder->getUuid()));
    } else {
        stored = storageOf(removed);
    }
    QVERIFY(QFile::exists(stored));

    if (op == "unlink")
        QCOMPARE(ops->unlink(path), 0);
    else if (op == "rmdir")
        QCOMPARE(ops->rmdir(path), 0);
    else
        QCOMPARE(ops->rename(path, to), 0);
    // The data outlive the removal: the index on disk still names the item, and a crash now must
    // not leave an entry without its data. The vault counts one deletion as waiting.
    QVERIFY(QFile::exists(stored));
    QCOMPARE(vault->pendingDeletionCount(), 1);
    VYNItemContainer *saver = saved.isEmpty() ? vault : qobject_cast<VYNItemContainer *>(item(saved));
    QVERIFY(saver);
    {
        // No index can be written: the saved ones still name the item.
        FileSizeLimit full(100);
        // The limit lasts for this block only. The save has to fail, and a failed save must not
        // free anything, so the file is still there and still counted below.
        QVERIFY(saver->save() != 0);
    }
    QVERIFY(QFile::exists(stored));
    QCOMPARE(vault->pendingDeletionCount(), 1);

    QCOMPARE(saver->save(), int(VYNException::NoError));
    // Saving /B alone brings its index up to date but leaves the deletion waiting; only the
    // vault's own save carries it out.
    if (saver != vault) {
        // The journal holds the removal it answered: the data waits for the vault's own save.
        QVERIFY(QFile::exists(stored));
        QCOMPARE(vault->save(), int(VYNException::NoError));
    }
    QVERIFY(!QFile::exists(stored));
    QCOMPARE(vault->pendingDeletionCount(), 0);
    QCOMPARE(readAll(readsBack), content);
}

void TestFuseOperations::unloadKeepsUnsavedRemovals()
{
    QVERIFY(writeAll("/Docs/a.txt", "kept"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!vault->saveVaultVersion());
    const QString stored = storageOf("/Docs/a.txt");
    QCOMPARE(ops->unlink("/Docs/a.txt"), 0);
    LogCapture log;
    // Released first, since unload takes away the items it works on.
    ops.reset();
    vault->unload();
    QCOMPARE(log.count('I', "unload keeps"), 1);
    // The waiting deletions are dropped, not carried out: the list is empty and the stored file is
    // still on disk.
    QCOMPARE(vault->pendingDeletionCount(), 0);
    QVERIFY(QFile::exists(stored));
    // The index on disk still names the file, and the journal its removal, which was answered.
    std::unique_ptr<VaultSetup> disk = fromDisk();
    QVERIFY(disk);
    QVERIFY(!disk->vault->findItem("/Docs/a.txt"));
    // Loading the folder elsewhere must not delete the data on the strength of the journal alone
    // either.
    QVERIFY(QFile::exists(stored));
}

void TestFuseOperations::lostStorageIsAnError_data()
{
    QTest::addColumn<QString>("op");
    QTest::newRow("open") << "open";
    QTest::newRow("create of an existing file") << "create";
    QTest::newRow("truncate") << "truncate";
}

void TestFuseOperations::lostStorageIsAnError()
{
    QFETCH(QString, op);
    QVERIFY(writeAll("/Docs/a.txt", "0123456789"));
    const QString stored = storageOf("/Docs/a.txt");
    // The stored data vanish while the entry stays, as when something outside the program deletes
    // them.
    QVERIFY(QFile::remove(stored));
    LogCapture log;
    quint64 handle = 0;
    int result = 0;
    if (op == "open")
        result = ops->open("/Docs/a.txt", handle);
    else if (op == "create")
        result = ops->create("/Docs/a.txt", O_RDWR | O_CREAT, handle);
    else
        result = ops->truncate("/Docs/a.txt", 4);
    QCOMPARE(result, -EIO);
    QCOMPARE(log.count('E', "is missing"), 1);
    auto *file = qobject_cast<VYNFile *>(item("/Docs/a.txt"));
    QVERIFY(file);
    // A failed request gives no handle, so it must not leave the file marked as open; no release
    // would ever follow. The recorded size of 10 stays as well, also for the truncate to 4.
    QVERIFY(!file->isOpen());
    QCOMPARE(file->getSize(), qint64(10));
    // Nothing takes the lost file's place.
    QVERIFY(!QFile::exists(stored));
}

void TestFuseOperations::dataChangeTheJournalCannotTakeIsNotMade_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : { "write", "append", "ftruncate", "truncate" })
        QTest::newRow(change) << QString(change);
}

// A saved file's first change since the save, when the journal has room written ahead but neither
// it nor a full save can be written: answered EIO before the data change, and the stored data stay
// as they were.
void TestFuseOperations::dataChangeTheJournalCannotTakeIsNotMade()
{
    QFETCH(QString, change);
    QVERIFY(writeAll("/top.txt", "saved content"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // True means failure here too. After the save and this, the journal starts from a clean state
    // that the next change opens.
    QVERIFY(!vault->saveVaultVersion());
    // Another change begins the journal, with its room ahead.
    QCOMPARE(ops->mkdir("/Docs/New"), 0);
    quint64 handle = 0;
    // Opened while everything can still be written, so that the only thing left to fail is the
    // change itself. The truncate row goes by path and leaves the handle unused.
    QCOMPARE(ops->open("/top.txt", handle), 0);
    // Neither the journal nor a full save can be written now.
    const QString index = setup->dir + "/index.dat";
    const QString journal = setup->dir + "/journal.dat";
    const QByteArray oldIndex = readTestFile(index);
    for (const QString &path : { index, journal }) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path + "/keep"));
    }

    int answered = 0;
    if (change == "write")
        answered = ops->write("/top.txt", "CHANGED", 7, 0, handle);
    else if (change == "append")
        answered = ops->write("/top.txt", " and more", 9, 13, handle);
    else if (change == "ftruncate")
        answered = ops->ftruncate("/top.txt", 4, handle);
    else
        answered = ops->truncate("/top.txt", 4);
    QCOMPARE(answered, -EIO);
    QCOMPARE(ops->release("/top.txt", handle), 0);
    // Three of the four changes would alter the size, but an overwrite of 7 bytes at the start
    // leaves 13 either way. That row is caught only by the content read back from disk at the end.
    QCOMPARE(vault->findItem("/top.txt")->getSize(), qint64(13));
    // The folders put in the way are removed and the saved index written back, so that a second
    // vault can load the folder and show the stored data.
    for (const QString &path : { index, journal })
        QVERIFY(QDir(path).removeRecursively());
    QVERIFY(writeTestFile(index, oldIndex));
    std::unique_ptr<VaultSetup> disk = fromDisk();
    QVERIFY(disk);
    QCOMPARE(plainOf(disk->vault, "/top.txt"), QByteArray("saved content"));
}

void TestFuseOperations::shortStorageIsReadOrRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read through the mount") << "mount";
    QTest::newRow("decrypted whole") << "decrypt";
}

// The mount reads a short stored file as far as it holds, its record kept and the damage told; a
// decryption out of the vault refuses it, since a shorter copy would be reported done.
void TestFuseOperations::shortStorageIsReadOrRefused()
{
    QFETCH(QString, how);
    const QByteArray content = randomBytes(200000, 4);
    QVERIFY(writeAll("/Docs/a.txt", content));
    const QString stored = storageOf("/Docs/a.txt");
    // Keeps the 512 bytes in front of the content and half of the 200000 bytes after them, while
    // the record still says 200000.
    QVERIFY(QFile::resize(stored, 512 + 100000));
    auto *file = qobject_cast<VYNFile *>(item("/Docs/a.txt"));
    QCOMPARE(file->getSize(), qint64(200000));
    LogCapture log;
    if (how == "mount") {
        quint64 handle = 0;
        QCOMPARE(ops->open("/Docs/a.txt", handle), 0);
        // Read as far as the stored data holds; the record stays, and the damage is told.
        QCOMPARE(file->getSize(), qint64(200000));
        QCOMPARE(log.count('E', "damaged, the record kept"), 1);
        QByteArray buffer(65536, '\0');
        QCOMPARE(ops->read("/Docs/a.txt", buffer.data(), 65536, 0, handle), 65536);
        QCOMPARE(buffer, content.left(65536));
        // The first 65536 bytes come whole. From there 100000 - 65536 = 34464 bytes are left, so
        // the read is short, and one at 150000 gives 0 although the recorded size lies beyond it.
        QCOMPARE(ops->read("/Docs/a.txt", buffer.data(), 65536, 65536, handle), 100000 - 65536);
        QCOMPARE(buffer.left(100000 - 65536), content.mid(65536, 100000 - 65536));
        QCOMPARE(ops->read("/Docs/a.txt", buffer.data(), 65536, 150000, handle), 0);
        QCOMPARE(ops->release("/Docs/a.txt", handle), 0);
    } else {
        const QString out = tmp.path() + "/out.bin";
        // Refused with an exception, and the check after it makes sure that no partial copy is
        // left at the target.
        QVERIFY_EXCEPTION_THROWN(file->decrypt(out), VYNException);
        QVERIFY(!QFileInfo::exists(out));
        QVERIFY(log.count('E', "ends before its recorded size") >= 1);
    }
    // Neither way may repair or cut the stored file: its length is what the test gave it.
    QCOMPARE(QFileInfo(stored).size(), qint64(512 + 100000));
}

void TestFuseOperations::requestsNeverUseADetachedFile_data()
{
    QTest::addColumn<QString>("op");
    QTest::newRow("open") << "open";
    QTest::newRow("create") << "create";
    QTest::newRow("truncate") << "truncate";
}

// The file is removed and made again by another thread all along: a request finds it and uses
// it under its folder's lock, or answers that it is not there, never working on a file gone.
void TestFuseOperations::requestsNeverUseADetachedFile()
{
    QFETCH(QString, op);
    // Both threads compete for the same locks all the time. With the usual 500 a slow turn could
    // be answered EBUSY, which this test would count as a wrong answer. The value is put back at
    // the end.
    VYNItemTryLocker::setDefaultTimeout(5000);
    std::atomic<bool> stop { false };
    QThread *churn = startThread([&] {
        // Runs until the test sets stop. The create can find the name already taken, because a
        // create request may have made the file in between; the exception then just starts the
        // next round.
        while (!stop) {
            try {
                vault->removeItemByPath("/Docs/a.txt");
                vault->createFileAt("/Docs", "a.txt");
            } catch (const VYNException &) {
                // taken again by a create of the request side
            }
        }
    });
    QStringList answers;
    LogCapture log;
    for (int i = 0; i < 3000; ++i) {
        quint64 handle = 0;
        int r = 0;
        if (op == "open")
            r = ops->open("/Docs/a.txt", handle);
        else if (op == "create")
            r = ops->create("/Docs/a.txt", O_RDWR | O_CREAT, handle);
        else
            r = ops->truncate("/Docs/a.txt", 0);
        // Released even when the file was removed in the meantime, which still has to succeed.
        // truncate works by path and gives no handle.
        if (r == 0 && op != "truncate")
            QCOMPARE(ops->release("/Docs/a.txt", handle), 0);
        // A missing file is a fair answer here, as the other thread removes it over and over. Any
        // other code is collected and shown at the end.
        if (r != 0 && r != -ENOENT)
            answers << QString::number(r);
        // Frees the removed items now and then while the other thread goes on, instead of letting
        // thousands of them pile up until the end.
        if (i % 100 == 0)
            deleteDisposedItems();
    }
    stop = true;
    churn->wait();
    delete churn;
    VYNItemTryLocker::setDefaultTimeout(500);
    QCOMPARE(answers, QStringList());
    // No request reached for the vault of an item that had already been taken out of it.
    QCOMPARE(log.count('E', "getVault failed"), 0);
}

// The program replaces a file's content whole (as the file watcher does) while the mount creates
// files beside it and reads it: every read sees one whole content, and all of it is kept.
void TestFuseOperations::replacementBesideACreateInTheSameFolder()
{
    VYNItemTryLocker::setDefaultTimeout(5000);
    auto contentOf = [](int round) { return QByteArray("content of round ") + QByteArray::number(round); };
    QVERIFY(writeAll("/Docs/a.txt", contentOf(0)));
    auto *file = qobject_cast<VYNFile *>(item("/Docs/a.txt"));
    QVERIFY(file);
    // The replacement changes the content of the item, not the item itself, so this has to be the
    // same at the end, and the pointer to the file stays usable in both threads.
    const QUuid id = file->getUuid();
    const int rounds = 60;
    QThread *replacer = startThread([&] {
        for (int round = 1; round <= rounds; ++round) {
            const QString source = tmp.path() + "/edited/a.txt";
            writeTestFile(source, contentOf(round));
            // Puts the whole new content in place of the old. A reader on the other side may see
            // the text of the round before or of this one, but no mixture.
            file->encrypt(source);
        }
    });
    QStringList seen;
    // Goes on as long as contents are replaced, and for at least 20 rounds in case the other
    // thread is done early.
    for (int i = 0; !replacer->isFinished() || i < 20; ++i) {
        const QString made = QString("/Docs/n%1.txt").arg(i);
        const QByteArray bytes = QByteArray::number(i);
        quint64 handle = 0;
        QCOMPARE(ops->create(made, O_WRONLY | O_CREAT, handle), 0);
        QCOMPARE(ops->write(made, bytes.constData(), size_t(bytes.size()), 0, handle), bytes.size());
        QCOMPARE(ops->release(made, handle), 0);
        const QByteArray read = readAll("/Docs/a.txt");
        // The text before the number has 17 characters, so mid(17) is the round and the content is
        // rebuilt from it. A mixed or cut text does not match what is rebuilt, and neither does a
        // marker: it has no number, counts as round 0 and differs from that text.
        if (read != contentOf(read.mid(17).toInt()))
            seen << QString::fromLatin1(read);
    }
    replacer->wait();
    delete replacer;
    VYNItemTryLocker::setDefaultTimeout(500);
    QCOMPARE(seen, QStringList());
    QCOMPARE(file->getUuid(), id);
    QCOMPARE(readAll("/Docs/a.txt"), contentOf(rounds));

    // The number of files made is not known beforehand. It is what /Docs holds less Letters and
    // a.txt, counted before the reload because the loop's own counter is gone.
    const int made = qobject_cast<VYNItemContainer *>(item("/Docs"))->childCount() - 2;
    saveAndReload();
    QCOMPARE(plainOf(vault, "/Docs/a.txt"), contentOf(rounds));
    for (int i = 0; i < made; ++i)
        QCOMPARE(plainOf(vault, QString("/Docs/n%1.txt").arg(i)), QByteArray::number(i));
}

// Makes the files, saves them and loads the folder again through the same setup object, which the
// caller has to keep for as long as the returned vault is used. A failure at any step gives null.
VYNVault *TestFuseOperations::reloadedWithFiles(VaultSetup &other, int files)
{
    VYNVault *made = other.create();
    if (made->saveVaultVersion())
        return nullptr;
    {
        // The block ends the request object before open replaces the vault it points to.
        FuseOperations writer(made);
        for (int i = 0; i < files; ++i) {
            const QString name = QStringLiteral("/f%1.txt").arg(i);
            quint64 handle = 0;
            if (writer.create(name, O_WRONLY | O_CREAT, handle) != 0 || writer.write(name, "saved", 5, 0, handle) != 5
                || writer.release(name, handle) != 0)
                return nullptr;
        }
    }
    if (made->save() != VYNException::NoError)
        return nullptr;
    // As on a drive without advisory locks: no write lock keeps another program from the data.
    VYNVault *loaded = other.open(key);
    return loaded && loadBeside(loaded) == VYNException::NoError ? loaded : nullptr;
}

// Opens, changes, syncs and releases one file after the other, so each file goes through its first
// write after the load and has it recorded. A failed check returns from here only.
void TestFuseOperations::writeEach(VYNVault *to, int files)
{
    FuseOperations writer(to);
    for (int i = 0; i < files; ++i) {
        const QString name = QStringLiteral("/f%1.txt").arg(i);
        quint64 handle = 0;
        QCOMPARE(writer.open(name, handle), 0);
        QCOMPARE(writer.write(name, "changed", 7, 0, handle), 7);
        QCOMPARE(writer.flush(name, handle, true), 0);
        QCOMPARE(writer.release(name, handle), 0);
    }
}

void TestFuseOperations::firstWritesInASharedVaultGiveTheGroupWrite()
{
    if (::geteuid() != 0)
        QSKIP("the group of a shared folder is given by root only");
    const QString dir = tmp.path() + "/shared";
    QDir(dir).removeRecursively();
    QVERIFY(QDir().mkpath(dir));
    // -1 leaves the owner as it is. The group is only a number and needs no entry in the system's
    // list.
    QVERIFY(::chown(QFile::encodeName(dir).constData(), uid_t(-1), 65530) == 0);
    // The leading 2 is the set-group-id bit: what is made inside takes over the folder's group. It
    // does not pass on the write permission: with the umask 022 below, a folder asked for with
    // 0777 gets 0755, so the vault has to give group write itself.
    QVERIFY(::chmod(QFile::encodeName(dir).constData(), 02775) == 0);
    // A umask that gives no group write of its own.
    const mode_t mask = ::umask(022);
    VaultSetup shared(dir, key);
    VYNVault *loaded = reloadedWithFiles(shared, 12);
    QVERIFY(loaded);
    writeEach(loaded, 12);
    QCOMPARE(loaded->save(), int(VYNException::NoError));
    ::umask(mask);
    const QStringList folders = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(folders.size() > 12); // the first writes made storage folders of their own
    // Each folder, and the stored data the first writes gave the files, as the other member needs them.
    for (const QString &folder : folders) {
        const QString path = dir + "/" + folder;
        // The empty name in front stands for the folder itself, so it is checked in the same way
        // as the files in it.
        for (const QString &entry : QStringList { QString() } + QDir(path).entryList(QDir::Files)) {
            struct stat info;
            QVERIFY(::stat(QFile::encodeName(path + "/" + entry).constData(), &info) == 0);
            QVERIFY2(int(info.st_gid) == 65530 && (info.st_mode & S_IWGRP), qPrintable(folder + "/" + entry));
        }
    }
}

void TestFuseOperations::firstWritesNameTheirTemporariesForTheRun()
{
    const QString dir = tmp.path() + "/watched";
    QDir(dir).removeRecursively();
    VaultSetup other(dir, key);
    VYNVault *loaded = reloadedWithFiles(other, 4);
    QVERIFY(loaded);
    // Every folder a temporary file can be written in is there and watched for new names.
    QCOMPARE(loaded->createStorageDirs(), 0);
    // Non-blocking, so that the reading loop further down ends with an error once the queue is
    // empty instead of waiting for more.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    // A watch covers one folder and not those below it, so each gets its own; the dot stands for
    // the vault's folder. Only creations are asked for: a temporary renamed to its final name does
    // not report that name.
    const QStringList folders = QStringList { "." } + QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &folder : folders)
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(dir + "/" + folder).constData(), IN_CREATE) >= 0);
    writeEach(loaded, 4);
    QStringList temporaries;
    // Aligned for the event structure, since the bytes are read in place through a pointer to it.
    alignas(struct inotify_event) char events[65536];
    for (ssize_t length; (length = ::read(watch, events, sizeof events)) > 0;) {
        for (char *at = events; at < events + length;) {
            const auto *event = reinterpret_cast<const struct inotify_event *>(at);
            const QString name = event->len ? QFile::decodeName(event->name) : QString();
            if (name.contains(".tmp"))
                temporaries << name;
            // Events differ in length: after the fixed part come len bytes of name with its
            // padding, none for an event without a name. The next event starts behind both.
            at += sizeof(struct inotify_event) + event->len;
        }
    }
    ::close(watch);
    // Each is the sweep's to remove after a crash: it names this run.
    QVERIFY(!temporaries.isEmpty());
    // Checked only after making sure that the list is not empty, as a loop over no names would
    // pass without having seen a single temporary file.
    for (const QString &name : temporaries)
        QVERIFY2(RunMark::runOf(name) == RunMark::id(), qPrintable(name));
}

KW_TEST_MAIN(TestFuseOperations)
#include "tst_fuseoperations.moc"
