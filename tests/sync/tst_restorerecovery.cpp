/*
 * Builds on disk the states that an interrupted restore can leave, and checks what RestoreRecovery
 * reads from its record and does to the folders. Most tests make small vault folders with the
 * helpers below, write or fill in a Record with the folders' identities, then change the folders
 * or the record and ask for the outcome. Two tests run a real swap through RestoreFolders instead,
 * one of them with folder syncs that fail. The last test also depends on the process-wide settings
 * and master key, which it sets up first and resets at its end.
 */
#include "failingfoldersync.h"
#include "fileutils.h"
#include "restorefolders.h"
#include "restorerecovery.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vynciphers.h"
#include "vyndatastream.h"
#include "vynsettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The swap tests use kVaultId for the folder that was moved aside and kOtherId for the restored
// copy. Elsewhere kOtherId marks a vault that is not the recorded one.
const QUuid kVaultId { QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}") };
const QUuid kOtherId { QStringLiteral("{ffeeddcc-bbaa-9988-7766-554433221100}") };

// Only the id varies, so two calls with the same id give equal bytes. The tests rely on this when
// they compare a version.dat to tell which vault is in a folder.
QByteArray versionFile(const QUuid &id)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(3) << id << qint32(3) << qint32(3) << QStringLiteral("V");
    return bytes;
}

// A vault folder of that id as the program leaves it: its files, a storage folder, a folder
// index, a temporary and a lock file.
bool writeVaultFolder(const QString &folder, const QUuid &id)
{
    // Stops at the first file that cannot be written. Two folders made here differ only in the id
    // in version.dat, so that file alone tells them apart by content.
    return writeTestFile(folder + "/version.dat", versionFile(id)) && writeTestFile(folder + "/index.dat", "index")
        && writeTestFile(folder + "/keychain.dat", "chain")
        && writeTestFile(folder + "/0a/0a23456789abcdef0123456789abcdef", "stored")
        && writeTestFile(folder + "/idx/0123456789abcdef0123456789abcdef", "folder index")
        && writeTestFile(folder + "/index.dat.0123456789abcdef.tmp", "")
        && writeTestFile(folder + "/.journal.lock", "");
}

// Device and inode name the folder itself, whatever path it has. They stay the same through a
// rename within a file system, while a copy with the same files gets others.
struct Identity
{
    dev_t dev = 0;
    ino_t ino = 0;
};

Identity identityOf(const QString &path)
{
    struct stat info;
    Identity identity;
    // lstat, so a link gives its own identity and not that of the folder it points to. If nothing
    // is at the path, both numbers stay 0.
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0) {
        identity.dev = info.st_dev;
        identity.ino = info.st_ino;
    }
    return identity;
}

// The function under test takes an open folder, so this opens one for it and closes it afterwards.
// A path that cannot be opened as a folder gives false.
bool holdsOnlyVault(const QString &folder, const QUuid &id)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool only = fd >= 0 && RestoreRecovery::holdsOnlyVault(fd, id);
    if (fd >= 0)
        ::close(fd);
    return only;
}

}

// What a restore cut short leaves, what its record says of it, and what the next logon makes of
// both: only what the restore's own record names, and only while it is still the restore's own.
class TestRestoreRecovery : public QObject
{
    Q_OBJECT

private slots:
    void swapSettledOnlyAsRecorded_data();
    void swapSettledOnlyAsRecorded();
    void swapNotOnDiskIsNoSwap_data();
    void swapNotOnDiskIsNoSwap();
    void swapIsRecordedUntilTheOldFolderIsGone();
    void vaultContent_data();
    void vaultContent();
    void unlistedCopyGoesOnlyWhileItIsTheRestoresOwn_data();
    void unlistedCopyGoesOnlyWhileItIsTheRestoresOwn();
    void recordProvesItself_data();
    void recordProvesItself();
    void laterRecordStays();
    void settledRecordNeedsItsNote_data();
    void settledRecordNeedsItsNote();
};

void TestRestoreRecovery::swapSettledOnlyAsRecorded_data()
{
    // What is at the recorded aside name "V.before-restore" (or, finished, at its ".removing"
    // name): "old" the vault folder the restore moved there, "copy" one the user made there with
    // the same files, "link" a link to the old folder, "other" the moved folder, but now naming
    // another vault, "" nothing. At "V": "restored" the restored copy, "other" another folder.
    QTest::addColumn<QString>("aside");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("usersFile"); // a file of the user's in the aside folder
    QTest::addColumn<QString>("vault");
    QTest::addColumn<int>("state");
    // The old folder is aside and nothing is at "V", so the second rename did not happen. This is
    // the state that can be put back.
    QTest::newRow("cut between the renames") << "old" << false << false << "" << int(RestoreRecovery::CutBetween);
    // The recorded copy is in the vault's place, so both renames were made and only the old folder
    // is left over.
    QTest::newRow("cut after the swap") << "old" << false << false << "restored" << int(RestoreRecovery::Swapped);
    QTest::newRow("the removal cut short") << "old" << true << false << "restored" << int(RestoreRecovery::RemovalCut);
    QTest::newRow("the removal cut short, a file of the user's in it")
        << "old" << true << true << "restored" << int(RestoreRecovery::NotItsOwn);
    // Names, files and vault id all match the record here; only the folder's device and inode do
    // not.
    QTest::newRow("a copy the user made at the name")
        << "copy" << false << false << "" << int(RestoreRecovery::NotItsOwn);
    QTest::newRow("a copy the user made at the finished name")
        << "copy" << true << false << "restored" << int(RestoreRecovery::NotItsOwn);
    QTest::newRow("a link at the name") << "link" << false << false << "" << int(RestoreRecovery::NotItsOwn);
    QTest::newRow("the folder names another vault")
        << "other" << false << false << "" << int(RestoreRecovery::NotItsOwn);
    // The old folder is the recorded one, but what stands at "V" is not the recorded copy, so
    // neither folder may be touched.
    QTest::newRow("another folder in the vault's place")
        << "old" << false << false << "other" << int(RestoreRecovery::NotItsOwn);
    QTest::newRow("nothing aside") << "" << false << false << "restored" << int(RestoreRecovery::NoSwapLeft);
}

void TestRestoreRecovery::swapSettledOnlyAsRecorded()
{
    QFETCH(QString, aside);
    QFETCH(bool, finished);
    QFETCH(bool, usersFile);
    QFETCH(QString, vault);
    QFETCH(int, state);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // The record as the restore wrote it before its renames.
    const QString old = tmp.filePath("V.before-restore");
    const QString restored = tmp.filePath("V.{00000000-0000-0000-0000-000000000001}.tmp");
    QVERIFY(writeVaultFolder(old, kVaultId));
    QVERIFY(writeVaultFolder(restored, kOtherId));
    RestoreRecovery::Record swap;
    swap.kind = RestoreRecovery::SwapRestore;
    swap.vaultName = QStringLiteral("V");
    swap.folder = tmp.filePath("V");
    swap.vaultId = kVaultId;
    swap.asideName = QStringLiteral("V.before-restore");
    // Both identities are taken while the folders have their first names. The renames below keep
    // them, so the record goes on matching the folders that were moved and not others made at the
    // same names.
    swap.dev = identityOf(old).dev;
    swap.ino = identityOf(old).ino;
    swap.restoredDev = identityOf(restored).dev;
    swap.restoredIno = identityOf(restored).ino;
    swap.restoredId = kOtherId;

    // Where the aside folder is in this row: "V.before-restore", or the same name with the
    // finished suffix once its removal had begun.
    const QString at = finished ? old + RestoreRecovery::finishedSuffix() : old;
    // The old folder is moved away and not deleted. While it exists its inode number cannot be
    // given to the copy made next, which therefore differs from the record for certain.
    if (aside == "copy" || aside == "link" || aside.isEmpty())
        QVERIFY(QDir().rename(old, tmp.filePath("moved")));
    if (aside == "copy")
        QVERIFY(writeVaultFolder(at, kVaultId));
    else if (aside == "link")
        QVERIFY(QFile::link(tmp.filePath("moved"), at));
    else if (!aside.isEmpty() && finished)
        QVERIFY(QDir().rename(old, at));
    // The folder stays the recorded one by device and inode; only the id in its version file
    // changes.
    if (aside == "other")
        QVERIFY(writeTestFile(at + "/version.dat", versionFile(kOtherId)));
    if (usersFile)
        QVERIFY(writeTestFile(at + "/notes.txt", "mine"));
    // "restored" is a rename, so "V" has the recorded identity. "other" is made anew with the same
    // vault id, so that only its inode shows it is not the copy.
    if (vault == "restored")
        QVERIFY(QDir().rename(restored, swap.folder));
    else if (vault == "other")
        QVERIFY(writeVaultFolder(swap.folder, kOtherId));
    // Taken after the row's set-up is complete, for the rows in which nothing may change.
    const QMap<QString, QByteArray> before = folderBytes(tmp.path());

    QCOMPARE(int(RestoreRecovery::swapStateOf(swap)), state);
    QCOMPARE(RestoreRecovery::swappedAside(swap), state == RestoreRecovery::Swapped ? old : QString());
    LogCapture log;
    // Both actions are tried in every row, and each may answer true in its own state only. In the
    // rows that are not the restore's own, both have to leave the folders alone.
    QCOMPARE(RestoreRecovery::putBackCutRestore(swap), state == RestoreRecovery::CutBetween);
    QCOMPARE(RestoreRecovery::removeFinishedLeft(swap), state == RestoreRecovery::RemovalCut);
    if (state == RestoreRecovery::CutBetween) {
        QCOMPARE(readTestFile(swap.folder + "/version.dat"), versionFile(kVaultId));
        QCOMPARE(log.count('I', "a restore cut short was undone"), 1);
    } else if (state == RestoreRecovery::RemovalCut) {
        QVERIFY(!QFileInfo::exists(at));
        // Only the leftover goes; the restored vault stays in its place.
        QCOMPARE(readTestFile(swap.folder + "/version.dat"), versionFile(kOtherId));
    } else {
        // Not the restore's own, or nothing of it: all stays as it was.
        QCOMPARE(folderBytes(tmp.path()), before);
    }
    // What is still at an aside name is reported even where it is not the restore's own, as with
    // the user's copy. The list is empty once the folder was put back or removed, or when nothing
    // was there.
    QCOMPARE(RestoreRecovery::namedAsAside(swap.folder),
        aside.isEmpty() || state == RestoreRecovery::CutBetween || state == RestoreRecovery::RemovalCut
            ? QStringList()
            : QStringList { at });
}

void TestRestoreRecovery::swapNotOnDiskIsNoSwap_data()
{
    QTest::addColumn<bool>("inPlace"); // the vault folder is a mount point: the swap moves its entries
    QTest::addColumn<int>("error"); // what each fsync of the folder answers
    QTest::addColumn<bool>("swapped");
    QTest::newRow("beside the vault folder, I/O error") << false << EIO << false;
    QTest::newRow("inside a vault folder that is a mount point, I/O error") << true << EIO << false;
    // A file system that cannot sync folders at all: its renames are as durable as they get.
    QTest::newRow("beside the vault folder, no folder sync") << false << EINVAL << true;
    QTest::newRow("inside a vault folder that is a mount point, no folder sync") << true << EINVAL << true;
}

// The swap's renames are made durable before it counts as done: one whose folder cannot be
// synced is undone and reported, the vault as it was; where the drive cannot sync a folder at
// all, the restore is done.
void TestRestoreRecovery::swapNotOnDiskIsNoSwap()
{
    QFETCH(bool, inPlace);
    QFETCH(int, error);
    QFETCH(bool, swapped);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString vault = tmp.filePath("V");
    // The contents "current" and "restored" show at the end which of the two folders is at the
    // vault's path.
    QVERIFY(writeTestFile(vault + "/version.dat", "current"));
    const QString record = RestoreRecovery::recordFile(tmp.filePath("settings"));
    QVERIFY(QDir().mkpath(tmp.filePath("settings")));
    RestoreFolders folders;
    // The place of the record is given before the swap, which notes itself there before its
    // renames.
    folders.recordSwapIn(record, VYNKey(), QStringLiteral("V"));
    QVERIFY(folders.openVault(vault, inPlace));
    QVERIFY(writeTestFile(folders.stagingPath() + "/version.dat", "restored"));
    {
        // The folder that fails to sync is the one whose entries the swap renames: the vault
        // folder itself when it works in place, otherwise the parent that holds both names. The
        // block ends the failures before finishSwap() or discardStaging() runs.
        const FailingFolderSync failing(QFile::encodeName(inPlace ? vault : tmp.path()).constData(), 0, error);
        QCOMPARE(folders.swap(), swapped);
        // Without a counted failure the row would have tested an ordinary swap.
        QVERIFY(FailingFolderSync::failures() > 0);
    }
    if (swapped) {
        QCOMPARE(readTestFile(vault + "/version.dat"), QByteArray("restored"));
        // A swap that held is completed here; the checks below are for one that was undone.
        folders.finishSwap();
        return;
    }
    QVERIFY2(!folders.errorText().isEmpty(), "no reason given");
    QCOMPARE(readTestFile(vault + "/version.dat"), QByteArray("current"));
    // The vault is as it was: nothing for the next start to settle.
    QVERIFY(!QFileInfo::exists(record));
    // The restored files are still in the staging folder after the swap was undone, so they are
    // dropped here.
    folders.discardStaging();
}

void TestRestoreRecovery::swapIsRecordedUntilTheOldFolderIsGone()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString vault = tmp.filePath("V");
    const QString record = RestoreRecovery::recordFile(tmp.filePath("settings"));
    QVERIFY(QDir().mkpath(tmp.filePath("settings")));
    const VYNKey key;
    QVERIFY(writeVaultFolder(vault, kVaultId));
    RestoreFolders folders;
    folders.recordSwapIn(record, key, QStringLiteral("V"));
    QVERIFY(folders.openVault(vault, false));
    QVERIFY(writeTestFile(folders.stagingPath() + "/version.dat", versionFile(kVaultId)));
    // Read before the swap, which renames this folder to the vault's path.
    const Identity restored = identityOf(folders.stagingPath());
    QVERIFY(folders.swap());
    // Noted before the renames, with what they moved.
    RestoreRecovery::Record read;
    QCOMPARE(RestoreRecovery::readRecord(record, key, &read), RestoreRecovery::RecordRead);
    QCOMPARE(int(read.kind), int(RestoreRecovery::SwapRestore));
    QCOMPARE(read.folder, vault);
    QCOMPARE(read.asideName, QStringLiteral("V.before-restore"));
    // Both ids are the same because the staged version file was written with the id of the vault
    // it replaces, as when a vault is restored over itself.
    QCOMPARE(read.vaultId, kVaultId);
    QCOMPARE(read.restoredId, kVaultId);
    QVERIFY(read.restoredDev == restored.dev && read.restoredIno == restored.ino);
    // The swap is done but finishSwap() has not run, so the record must still describe the old
    // folder as lying aside.
    QCOMPARE(int(RestoreRecovery::swapStateOf(read)), int(RestoreRecovery::Swapped));
    // Gone with the old folder.
    folders.finishSwap();
    // Work that was handed to the global thread pool has to end before the test looks for what it
    // removes.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!QFileInfo::exists(vault + ".before-restore.removing"));
    QCOMPARE(RestoreRecovery::readRecord(record, key, &read), RestoreRecovery::NoRecord);
}

void TestRestoreRecovery::vaultContent_data()
{
    QTest::addColumn<QString>("change"); // made to a vault folder of kVaultId
    QTest::addColumn<bool>("onlyVault");
    QTest::newRow("a vault folder") << "" << true;
    // A value that is not one of the key words is a path, and a file is written there inside the
    // vault folder.
    QTest::newRow("a file the vault does not name") << "notes.txt" << false;
    QTest::newRow("a folder the vault does not name") << "Projects/plan.txt" << false;
    QTest::newRow("a folder inside a storage folder") << "0a/sub/0a23456789abcdef0123456789abcdef" << false;
    QTest::newRow("a file of another name in a storage folder") << "0a/plan.txt" << false;
    QTest::newRow("a link") << "link" << false;
    QTest::newRow("its version file names another vault") << "other" << false;
    // A restore cut while it wrote its first file leaves just this, so it still counts as the
    // vault's own.
    QTest::newRow("no version file, only temporaries") << "only temporaries" << true;
    // An index without a version file may belong to any vault, so the folder is not taken as this
    // one's.
    QTest::newRow("no version file, an index") << "no version" << false;
    QTest::newRow("empty") << "empty" << true;
}

void TestRestoreRecovery::vaultContent()
{
    QFETCH(QString, change);
    QFETCH(bool, onlyVault);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString folder = tmp.filePath("V");
    // These two start from a bare folder, as the full set of vault files would hide what they
    // test.
    if (change == "empty" || change == "only temporaries") {
        QVERIFY(QDir().mkpath(folder));
        if (change == "only temporaries")
            QVERIFY(writeTestFile(folder + "/version.dat.{00000000-0000-0000-0000-000000000001}.tmp", "part"));
    } else {
        QVERIFY(writeVaultFolder(folder, kVaultId));
    }
    // The link is named like a storage folder, so it has to be recognised by its kind and not by
    // its name.
    if (change == "link")
        QVERIFY(QFile::link(tmp.path(), folder + "/00"));
    else if (change == "other")
        QVERIFY(writeTestFile(folder + "/version.dat", versionFile(kOtherId)));
    else if (change == "no version")
        QVERIFY(QFile::remove(folder + "/version.dat"));
    else if (!change.isEmpty() && change != "empty" && change != "only temporaries")
        QVERIFY(writeTestFile(folder + "/" + change, "mine"));
    QCOMPARE(holdsOnlyVault(folder, kVaultId), onlyVault);
}

void TestRestoreRecovery::unlistedCopyGoesOnlyWhileItIsTheRestoresOwn_data()
{
    QTest::addColumn<QString>("found"); // what is at the recorded folder at the next start
    QTest::addColumn<bool>("identified"); // the record holds the folder's identity
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("gone");
    QTest::newRow("the copy as made") << "made" << true << int(RestoreRecovery::CopyRemoved) << true;
    QTest::newRow("cut in its first file") << "first file" << true << int(RestoreRecovery::CopyRemoved) << true;
    // With no identity in the record the folder cannot be told from another one at the name, so it
    // may go only while there is nothing in it to lose.
    QTest::newRow("cut before its identity was noted, empty")
        << "empty" << false << int(RestoreRecovery::CopyRemoved) << true;
    QTest::newRow("cut before its identity was noted, not empty")
        << "made" << false << int(RestoreRecovery::CopyKept) << false;
    QTest::newRow("a file of the user's in it") << "user's file" << true << int(RestoreRecovery::CopyKept) << false;
    QTest::newRow("another vault's folder") << "other vault" << true << int(RestoreRecovery::CopyKept) << false;
    // The new folder has the right files and the right vault id; only its identity differs from
    // the record.
    QTest::newRow("another folder put in its place") << "replaced" << true << int(RestoreRecovery::CopyKept) << false;
    QTest::newRow("a link put in its place") << "link" << true << int(RestoreRecovery::CopyKept) << false;
    QTest::newRow("nothing made") << "nothing" << false << int(RestoreRecovery::NoCopyLeft) << true;
}

// What a cut restore of a vault the list does not hold left goes only while it is the very
// folder the restore made, holding the restored vault alone: nothing else at its name is removed.
void TestRestoreRecovery::unlistedCopyGoesOnlyWhileItIsTheRestoresOwn()
{
    QFETCH(QString, found);
    QFETCH(bool, identified);
    QFETCH(int, outcome);
    QFETCH(bool, gone);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const VYNKey key;
    RestoreRecovery::Record restore;
    restore.vaultName = QStringLiteral("Lost");
    restore.folder = tmp.filePath("Lost");
    restore.vaultId = kVaultId;
    const QString record = RestoreRecovery::recordFile(tmp.filePath("settings"));
    QVERIFY(QDir().mkpath(tmp.filePath("settings")));
    // The first record has no folder identity. The rows with identified false keep it like that,
    // as if the restore had been cut before it could note one.
    QVERIFY(RestoreRecovery::writeRecord(record, restore, key));
    if (found != "nothing") {
        QVERIFY(QDir().mkpath(restore.folder));
        if (found == "first file")
            QVERIFY(writeTestFile(restore.folder + "/version.dat.{00000000-0000-0000-0000-000000000001}.tmp", ""));
        else if (found != "empty")
            QVERIFY(writeVaultFolder(restore.folder, found == "other vault" ? kOtherId : kVaultId));
        if (found == "user's file")
            QVERIFY(writeTestFile(restore.folder + "/report.odt", "mine"));
        // The identity can be read only once the folder exists, so the record is written a second
        // time with it.
        if (identified) {
            restore.dev = identityOf(restore.folder).dev;
            restore.ino = identityOf(restore.folder).ino;
            QVERIFY(RestoreRecovery::writeRecord(record, restore, key));
        }
    }
    // Done after the identity was recorded. The true folder lives on as "moved", so the new folder
    // cannot get its inode number, and the link leads to a folder that does match the record.
    if (found == "replaced" || found == "link") {
        QVERIFY(QDir().rename(restore.folder, tmp.filePath("moved")));
        if (found == "link")
            QVERIFY(QFile::link(tmp.filePath("moved"), restore.folder));
        else
            QVERIFY(writeVaultFolder(restore.folder, kVaultId));
    }
    // The outcome is judged from the record as read back from disk, not from the one in memory.
    RestoreRecovery::Record read;
    QCOMPARE(RestoreRecovery::readRecord(record, key, &read), RestoreRecovery::RecordRead);
    QCOMPARE(read.folder, restore.folder);
    QCOMPARE(read.vaultName, restore.vaultName);
    QCOMPARE(int(RestoreRecovery::removeUnlistedCopy(read)), outcome);
    // A link whose target is gone does not exist for exists(), so it is asked for separately and
    // counts as still there.
    QCOMPARE(!QFileInfo(restore.folder).exists() && !QFileInfo(restore.folder).isSymLink(), gone);
    // The folder that the link points to, or that was moved away, must not be emptied in place of
    // what is at the recorded name.
    if (found == "link" || found == "replaced")
        QCOMPARE(readTestFile(tmp.filePath("moved") + "/version.dat"), versionFile(kVaultId));
    if (found == "user's file")
        QCOMPARE(readTestFile(restore.folder + "/report.odt"), QByteArray("mine"));
    // The record can be removed whether the copy went or was kept.
    QVERIFY(RestoreRecovery::removeRecord(record));
    QCOMPARE(RestoreRecovery::readRecord(record, key, &read), RestoreRecovery::NoRecord);
}

void TestRestoreRecovery::recordProvesItself_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<int>("state");
    QTest::newRow("written under the key") << "" << int(RestoreRecovery::RecordRead);
    QTest::newRow("written under another key") << "other key" << int(RestoreRecovery::RecordUnproven);
    QTest::newRow("of the older layout, without a check") << "older" << int(RestoreRecovery::RecordUnproven);
    // The record still reads as a record, but its content no longer fits the check made under the
    // key.
    QTest::newRow("its folder changed") << "changed" << int(RestoreRecovery::RecordUnproven);
    QTest::newRow("cut short") << "cut" << int(RestoreRecovery::RecordDamaged);
    // Written under the right key and still refused: a relative path would mean another folder
    // whenever the working directory changes.
    QTest::newRow("a relative folder, under the key") << "relative" << int(RestoreRecovery::RecordDamaged);
    // An open that waits for a writer would hang here, so this row also shows that reading does
    // not block.
    QTest::newRow("a FIFO at its name") << "fifo" << int(RestoreRecovery::RecordDamaged);
}

// Only a record this program wrote under the logon key is taken; read or not, it never blocks.
void TestRestoreRecovery::recordProvesItself()
{
    QFETCH(QString, made);
    QFETCH(int, state);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = RestoreRecovery::recordFile(tmp.path());
    const VYNKey key;
    RestoreRecovery::Record restore;
    restore.vaultName = QStringLiteral("Lost");
    restore.folder = made == "relative" ? QStringLiteral("relative/Lost") : tmp.filePath("Lost");
    restore.vaultId = kVaultId;
    // No folder with these numbers is needed, as they only have to come back from the file as they
    // were written.
    restore.dev = 2049;
    restore.ino = 1234567;
    if (made == "older") {
        // As the program wrote it before: version 1, the name, the folder and its identity.
        QByteArray bytes;
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << quint32(1) << restore.vaultName << restore.folder << quint64(restore.dev) << quint64(restore.ino);
        QVERIFY(writeTestFile(file, bytes));
    } else if (made == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else {
        // A second VYNKey() serves as the other key: it is not equal to the one made above, so the
        // record's check does not fit.
        QVERIFY(RestoreRecovery::writeRecord(file, restore, made == "other key" ? VYNKey() : key));
        // The record can be read and written by its owner alone.
        QCOMPARE(permissionBits(file), 0600);
    }
    if (made == "cut")
        QVERIFY(QFile::resize(file, QFileInfo(file).size() - 3));
    if (made == "changed") {
        // The length is given because the pattern holds zero bytes: two bytes for each letter, the
        // high one first. The byte at at + 1 is therefore the 'L', and the folder's name becomes
        // "Most" with the length unchanged, so the record can still be split into its fields and
        // only the check can notice.
        QByteArray bytes = readTestFile(file);
        // The last "Lost" is the folder's, in UTF-16.
        const int at = bytes.lastIndexOf(QByteArray("\0L\0o\0s\0t", 8));
        QVERIFY(at > 0);
        bytes[at + 1] = 'M';
        QVERIFY(writeTestFile(file, bytes));
    }
    RestoreRecovery::Record read;
    QCOMPARE(int(RestoreRecovery::readRecord(file, key, &read)), state);
    // The fields are compared only where the record was accepted.
    if (state == RestoreRecovery::RecordRead) {
        QCOMPARE(read.folder, restore.folder);
        QCOMPARE(read.vaultId, kVaultId);
        QVERIFY(read.dev == restore.dev && read.ino == restore.ino);
    }
}

// A restore's end removes its own record, never the one a later restore wrote meanwhile.
void TestRestoreRecovery::laterRecordStays()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = RestoreRecovery::recordFile(tmp.path());
    const VYNKey key;
    RestoreRecovery::Record first;
    first.folder = tmp.filePath("A");
    QVERIFY(RestoreRecovery::writeRecord(file, first, key));
    RestoreRecovery::Record later;
    later.folder = tmp.filePath("B");
    // Both records go to the same file, so this one replaces the first.
    QVERIFY(RestoreRecovery::writeRecord(file, later, key));
    // removeRecordOf() tells the two apart by the nonce, so they must not share one.
    QVERIFY(first.nonce != later.nonce);
    // Answers true although the file stays: the first record is no longer there, which is what was
    // asked for.
    QVERIFY(RestoreRecovery::removeRecordOf(file, first.nonce));
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(RestoreRecovery::removeRecordOf(file, later.nonce));
    QVERIFY(!QFileInfo::exists(file));
}

void TestRestoreRecovery::settledRecordNeedsItsNote_data()
{
    // The value has two parts. Its start says which record is in the file, "later" or "put back",
    // and its end, if there is one, what happens to the note.
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("state");
    QTest::newRow("a later record") << "later" << int(RestoreRecovery::RecordRead);
    QTest::newRow("put back") << "put back" << int(RestoreRecovery::RecordSettled);
    QTest::newRow("put back, the note dropped") << "put back, dropped" << int(RestoreRecovery::RecordSettled);
    QTest::newRow("put back, the note from before its settling")
        << "put back, older note" << int(RestoreRecovery::RecordSettled);
    QTest::newRow("put back once the lost note was built anew")
        << "put back, rebuilt" << int(RestoreRecovery::RecordSettled);
    // The later record is good in itself, but with the note gone it cannot be shown to be
    // unsettled.
    QTest::newRow("a later record, the note dropped") << "later, dropped" << int(RestoreRecovery::RecordSettled);
}

// A settled record is known as such by the settings' note, and a note once written that is gone
// or older than it was proves nothing: every record is then set aside, never taken as good.
void TestRestoreRecovery::settledRecordNeedsItsNote()
{
    QFETCH(QString, then);
    QFETCH(int, state);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    VYNSettings *settings = VYNSettings::instance();
    // The settings are one object for the whole process. They are pointed to a file in tmp here
    // and away from it at the end, as the folder goes with this function.
    settings->setFileName(tmp.filePath("config.dat"));
    QCOMPARE(settings->read(), int(VYNSettings::Done));
    const VYNKey key;
    VaultServices::setMasterKey(key);
    const QString file = RestoreRecovery::recordFile(tmp.path());
    const QString noteKey = QStringLiteral("settledRestoreRecords");
    // Writes a record and removes it again, which is what settles it and enters it in the note.
    auto settle = [&](const QString &name) {
        RestoreRecovery::Record record;
        record.folder = tmp.filePath(name);
        return RestoreRecovery::writeRecord(file, record, key) && RestoreRecovery::removeRecord(file);
    };
    // A first settled record makes sure that a note exists already. Otherwise noteBefore would be
    // empty and the older-note row would be the same as the dropped one.
    QVERIFY(settle(QStringLiteral("Earlier")));
    RestoreRecovery::Record record;
    record.folder = tmp.filePath("Lost");
    QVERIFY(RestoreRecovery::writeRecord(file, record, key));
    // Both copies are taken while the record is still open: the file's bytes, to put it back
    // later, and the note as it was before this record was settled.
    const QByteArray bytes = readTestFile(file);
    const QVariant noteBefore = settings->value(noteKey);
    QVERIFY(RestoreRecovery::removeRecord(file));

    if (then.startsWith("later")) {
        RestoreRecovery::Record later;
        later.folder = tmp.filePath("Later");
        QVERIFY(RestoreRecovery::writeRecord(file, later, key));
    } else {
        // The same bytes under the same key, so the record's own check still passes and only the
        // note can tell that it was settled.
        QVERIFY(writeTestFile(file, bytes));
    }
    if (then.endsWith("dropped"))
        settings->setValue(noteKey, QVariant());
    if (then.endsWith("older note"))
        settings->setValue(noteKey, noteBefore);
    // Settling "Next" writes a new note after the old one was dropped, so this note knows nothing
    // of the record put back. The file is read first because settle() uses the same path and
    // removes what is there.
    if (then.endsWith("rebuilt")) {
        const QByteArray putBack = readTestFile(file);
        settings->setValue(noteKey, QVariant());
        QVERIFY(settle(QStringLiteral("Next")));
        QVERIFY(writeTestFile(file, putBack));
    }
    RestoreRecovery::Record read;
    QCOMPARE(int(RestoreRecovery::readRecord(file, key, &read)), state);
    // Resets the process-wide key, and the settings below, before tmp is removed.
    VaultServices::clearMasterKey();
    settings->setFileName(QString());
}

KW_TEST_GUILESS_MAIN(TestRestoreRecovery)
#include "tst_restorerecovery.moc"
