/*
 * Checks that changes fsynced but not yet saved in full outlive the program: they are appended to
 * "journal.dat", whose header names the "index.dat" it follows, and the next load replays them.
 * One test hands journals built in memory, whole or damaged, straight to the reader. The others
 * write through FuseOperations into the vault that init() makes, drop it as a process that ends
 * would, and look at what fromDisk() loads, logs and sets aside. The operations work on the vault
 * that the setup owns, so wherever both are dropped the operations go first.
 */
#include "fileutils.h"
#include "fuseoperations.h"
#include "storedformat.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynjournal.h"
#include "vynvault.h"

#include <QDir>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>

namespace {

// Fixed, so that a header built here and the reader's expected id agree; a journal with any other
// id must come back as OtherVault.
const QUuid vaultId(0x11223344, 0x5566, 0x7788, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff, 0x00);
// Names the save that the entries follow. The reader compares it with what the header holds, and a
// header that differs in this alone makes the journal one of another save.
const QByteArray indexId("IVIVIVIVSIZESIZE");

// A journal of two entries, "one" and "two", built by the writer's own functions.
QByteArray twoEntries(const VYNKey &key)
{
    // One iv serves the header and the entries of a journal. The numbers 1 and 2 tell the entries
    // apart and fix their order, which is why swapping two whole entries counts as damage.
    const QByteArray iv("journIV!");
    return VYNJournal::header(iv, vaultId, indexId, CipherAes128, key)
        + VYNJournal::entry(iv, 1, "one", CipherAes128, key) + VYNJournal::entry(iv, 2, "two", CipherAes128, key);
}

// Names of the top-level records in "index.dat", read from the documented layout alone, as a
// program that knows nothing of the journal reads them.
QStringList plainTopNames(const QString &dir, const VYNKey &key)
{
    const StoredCryptoFile index = readStoredCryptoFile(dir + "/index.dat", 0, key);
    // A name that no expected list holds, so an index that cannot be read fails the comparison and
    // shows why, instead of passing for an empty folder.
    if (!index.ok)
        return { "<unreadable>" };
    // The payload starts with the top folder's own type, name and two dates. They are read in this
    // order only to bring the stream to the first child record; a field left out would shift all
    // that follows.
    VYNDataStream in(unpackPayload(index.payload));
    qint32 type = 0;
    QString name;
    QDateTime created, modified;
    in >> type >> name >> created >> modified;
    QStringList names;
    for (const StoredRecord &record : readStoredRecords(in, 3))
        names << record.name;
    return names;
}

}

// The journal a promise writes: its reader on every kind of damage, and a vault's load of it.
class TestVaultJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void twoProgramsKeepEachOthersPromises_data();
    void twoProgramsKeepEachOthersPromises();
    void reader_data();
    void reader();
    void loadAppliesOnlyAWholeJournalOfThisSave_data();
    void loadAppliesOnlyAWholeJournalOfThisSave();
    void damagedEntryKeepsTheWholeOnesBefore();
    void peersSeeTheLastFullSave();
    void fullSaveEmptiesTheJournal();
    void saveThatSkipsAHeldFolderKeepsItsPromises();
    void removalAndMoveReplayed();
    void oversizedJournalIsSetAsideUnread_data();
    void oversizedJournalIsSetAsideUnread();
    void leftoverCheckReadsTheJournalState();

private:
    // Creates (or replaces) a file through the mount's operations and fsyncs it.
    void writeSynced(const QString &path, const QByteArray &data);
    std::unique_ptr<VaultSetup> fromDisk();
    QString journalPath() const { return tmp.path() + "/vault/journal.dat"; }

    // Shared by all tests of the class, hence the removal of the vault folder in init().
    QTemporaryDir tmp;
    // The same for the whole run, since fromDisk() must open what the first setup wrote. 256 hex
    // digits make 128 bytes.
    VYNKey key = VYNKey::fromHex(QString(256, 'c'));
    // Owns the vault; resetting it is how a test ends the first program.
    std::unique_ptr<VaultSetup> setup;
    // Borrowed from the setup and dangling once that is reset, so tests that go on after a reset
    // use the vault of fromDisk() instead.
    VYNVault *vault = nullptr;
    // Declared after the setup, so it is also destroyed before it.
    std::unique_ptr<FuseOperations> ops;
};

// Nothing is mounted here: the tests call the operations directly and need no FUSE on the machine.
void TestVaultJournal::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

// Gives each test the same start: "/Docs/saved.txt" is in the saved index, and the full save has
// left a journal without entries. The folder is removed first because a journal set aside by an
// earlier test would upset the counts of "journal.dat.aside-*" files.
void TestVaultJournal::init()
{
    QDir(tmp.path() + "/vault").removeRecursively();
    setup = std::make_unique<VaultSetup>(tmp.path() + "/vault", key);
    vault = setup->create();
    QCOMPARE(vault->createStorageDirs(), 0);
    QVERIFY(!vault->saveVaultVersion());
    ops = std::make_unique<FuseOperations>(vault);
    QCOMPARE(ops->mkdir("/Docs"), 0);
    writeSynced("/Docs/saved.txt", "in the index");
    QCOMPARE(vault->save(), int(VYNException::NoError));
}

// Also runs after a test that has already reset both; resetting an empty pointer does nothing.
void TestVaultJournal::cleanup()
{
    ops.reset();
    setup.reset();
    vault = nullptr;
}

// The fsync is the flush with true as its last argument; after it the change must be in the
// journal. A check that fails in here returns from this helper only: the test is marked as failed,
// but its next lines still run.
void TestVaultJournal::writeSynced(const QString &path, const QByteArray &data)
{
    quint64 handle = 0;
    QCOMPARE(ops->create(path, O_WRONLY | O_CREAT, handle), 0);
    QCOMPARE(ops->write(path, data.constData(), size_t(data.size()), 0, handle), data.size());
    QCOMPARE(ops->flush(path, handle, true), 0);
    QCOMPARE(ops->release(path, handle), 0);
}

// Loads the vault folder a second time, independently of the members, so it can stand for a later
// start or for a second program at the same time. Null tells that opening or loading failed, so
// callers check it first. The caller owns the result, and the vault in it goes with it.
std::unique_ptr<VaultSetup> TestVaultJournal::fromDisk()
{
    auto disk = std::make_unique<VaultSetup>(tmp.path() + "/vault", key);
    if (!disk->open(key) || loadBeside(disk->vault) != 0)
        return nullptr;
    return disk;
}

void TestVaultJournal::twoProgramsKeepEachOthersPromises_data()
{
    QTest::addColumn<bool>("otherSavesInFull");
    QTest::newRow("both promise through the journal") << false;
    QTest::newRow("the other saves in full after") << true;
}

// The other program loads before "/FromA" is made, so it can learn of that folder only from the
// shared journal. Whichever way it then keeps "/FromB", by a promise or a full save, it must not
// wipe out the first program's entry.
void TestVaultJournal::twoProgramsKeepEachOthersPromises()
{
    QFETCH(bool, otherSavesInFull);
    // A second program on the same vault folder, loaded from what the first saved.
    std::unique_ptr<VaultSetup> other = fromDisk();
    QVERIFY(other);
    auto otherOps = std::make_unique<FuseOperations>(other->vault);
    QCOMPARE(ops->mkdir("/FromA"), 0);
    // Promised before the other program writes anything, so that its later write meets an entry it
    // has not loaded.
    QCOMPARE(ops->fsyncdir("/"), 0);
    QCOMPARE(otherOps->mkdir("/FromB"), 0);
    if (otherSavesInFull)
        QCOMPARE(other->vault->save(), int(VYNException::NoError));
    else
        QCOMPARE(otherOps->fsyncdir("/"), 0);
    // Both end there, without another save, as after a crash.
    ops.reset();
    setup.reset();
    otherOps.reset();
    other.reset();

    std::unique_ptr<VaultSetup> disk = fromDisk();
    QVERIFY(disk);
    QVERIFY(disk->vault->findItem("/FromA"));
    QVERIFY(disk->vault->findItem("/FromB"));
    QVERIFY(disk->vault->findItem("/Docs/saved.txt"));
}

// Each row gives the bytes, the status, the number of payloads handed back and whether the end was
// torn. The line to keep is between a bad last entry, which an append cut short can explain, and a
// bad entry with a whole one after it, which it cannot.
void TestVaultJournal::reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("torn");
    const QByteArray whole = twoEntries(key);
    const int headerEnd = VYNJournal::HeaderSize;
    // Where "one" ends and "two" begins: the fixed overhead, 8 bytes more, and the 3 bytes of the
    // text. The rows that cut, flip or swap rely on this offset.
    const int firstEnd = headerEnd + VYNJournal::EntryOverhead + 8 + 3;
    QByteArray flippedFirst = whole;
    // Counted back from the end of the first entry, so the change hits that entry and leaves "two"
    // whole behind it.
    flippedFirst[firstEnd - 40] = char(flippedFirst.at(firstEnd - 40) ^ 0x01);
    QByteArray flippedLast = whole;
    flippedLast[whole.size() - 40] = char(flippedLast.at(whole.size() - 40) ^ 0x01);
    QByteArray flippedHeader = whole;
    flippedHeader[14] = char(flippedHeader.at(14) ^ 0x80);
    // Both entries are whole and only their places are exchanged, so nothing but their numbers can
    // give them away.
    const QByteArray swapped = whole.left(headerEnd) + whole.mid(firstEnd) + whole.mid(headerEnd, firstEnd - headerEnd);
    const QByteArray iv("journIV!");
    const QUuid otherVault = QUuid::createUuid();
    const QByteArray ofOtherVault = VYNJournal::header(iv, otherVault, indexId, CipherAes128, key)
        + VYNJournal::entry(iv, 1, "one", CipherAes128, key);
    // Three entries, the second flipped.
    QByteArray flippedMiddle = whole + VYNJournal::entry(iv, 3, "three", CipherAes128, key);
    // The old end of the journal is now the end of the second entry, so 40 bytes before it lies in
    // "two", with "three" whole after it.
    flippedMiddle[whole.size() - 40] = char(flippedMiddle.at(whole.size() - 40) ^ 0x01);
    const QByteArray olderThanIndex = VYNJournal::header(iv, vaultId, "an earlier save!", CipherAes128, key)
        + VYNJournal::entry(iv, 1, "one", CipherAes128, key);

    QTest::newRow("no bytes") << QByteArray() << int(VYNJournal::Missing) << 0 << false;
    QTest::newRow("header alone") << whole.left(headerEnd) << int(VYNJournal::Usable) << 0 << false;
    QTest::newRow("two whole entries") << whole << int(VYNJournal::Usable) << 2 << false;
    // Ten bytes short, "two" cannot be whole, so only "one" is handed back.
    QTest::newRow("torn tail") << whole.left(whole.size() - 10) << int(VYNJournal::Usable) << 1 << true;
    // Only 2 of the 4 bytes that hold the next entry's length are there. The reader must stop
    // without reading past the end.
    QTest::newRow("torn length") << whole.left(firstEnd + 2) << int(VYNJournal::Usable) << 1 << true;
    // Zero bytes after the last entry are room kept for later appends. They end the reading and
    // are not a torn entry.
    QTest::newRow("room after the entries") << whole + QByteArray(100, '\0') << int(VYNJournal::Usable) << 2 << false;
    QTest::newRow("torn inside the room")
        << whole.left(whole.size() - 10) + QByteArray(100, '\0') << int(VYNJournal::Usable) << 1 << true;
    // The room at the end must not make damage look like a torn append: "two" still follows whole.
    QTest::newRow("flipped byte before the room")
        << flippedFirst + QByteArray(100, '\0') << int(VYNJournal::DamagedEntry) << 0 << false;
    QTest::newRow("torn header") << whole.left(40) << int(VYNJournal::Undecryptable) << 0 << false;
    QTest::newRow("flipped byte, entry followed") << flippedFirst << int(VYNJournal::DamagedEntry) << 0 << false;
    // The whole entry before the damaged one applies; the one after it does not.
    QTest::newRow("flipped byte in the middle entry") << flippedMiddle << int(VYNJournal::DamagedEntry) << 1 << false;
    // The header of another save over entries with a damaged middle one. Neither OtherSave nor
    // DamagedEntry is reported, and not even the whole first entry is handed back.
    QTest::newRow("flipped middle entry of another save")
        << olderThanIndex.left(headerEnd) + flippedMiddle.mid(headerEnd) << int(VYNJournal::Undecryptable) << 0
        << false;
    // The same flip as in the first entry, but nothing follows. That looks like an append that
    // never finished, so the journal stays usable and "one" counts.
    QTest::newRow("flipped byte, last entry") << flippedLast << int(VYNJournal::Usable) << 1 << true;
    QTest::newRow("flipped byte in the header") << flippedHeader << int(VYNJournal::Undecryptable) << 0 << false;
    QTest::newRow("entries out of order") << swapped << int(VYNJournal::DamagedEntry) << 0 << false;
    QTest::newRow("another vault's journal") << ofOtherVault << int(VYNJournal::OtherVault) << 0 << false;
    // The payload is still handed back here, so a caller must go by the status and not by the
    // payloads: the load applies nothing of such a journal.
    QTest::newRow("older than index.dat") << olderThanIndex << int(VYNJournal::OtherSave) << 1 << false;
}

// Calls the reader alone, without a vault or a file, so a failing row points at the parsing and
// not at the load.
void TestVaultJournal::reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, entries);
    QFETCH(bool, torn);
    const VYNJournal::ReadResult found = VYNJournal::read(bytes, vaultId, indexId, CipherAes128, key);
    QCOMPARE(int(found.status), status);
    QCOMPARE(found.payloads.size(), entries);
    QCOMPARE(found.tornTail, torn);
    if (status == VYNJournal::Usable && entries > 0)
        QCOMPARE(found.payloads.first(), QByteArray("one"));

    // Another key reads nothing of it.
    if (status == VYNJournal::Usable) {
        // This holds for the row with a header alone too: the header by itself must already fail
        // under a wrong key.
        const VYNKey other = VYNKey::fromHex(QString(256, 'd'));
        const VYNJournal::ReadResult foreign = VYNJournal::read(bytes, vaultId, indexId, CipherAes128, other);
        QCOMPARE(int(foreign.status), int(VYNJournal::Undecryptable));
    }
}

// A journal that is refused is set aside, not deleted. A torn tail is no reason to refuse it, and
// an empty file holds nothing worth keeping, so that one is neither applied nor set aside.
void TestVaultJournal::loadAppliesOnlyAWholeJournalOfThisSave_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("setAside");
    QTest::newRow("whole") << "" << true << false;
    QTest::newRow("torn tail") << "torn" << true << false;
    QTest::newRow("flipped byte") << "flip" << false << true;
    QTest::newRow("another vault's journal") << "other vault" << false << true;
    QTest::newRow("older than index.dat") << "older" << false << true;
    QTest::newRow("empty file") << "empty" << false << false;
}

void TestVaultJournal::loadAppliesOnlyAWholeJournalOfThisSave()
{
    QFETCH(QString, damage);
    QFETCH(bool, applied);
    QFETCH(bool, setAside);
    // Compared below to be sure that the fsync did reach the journal; otherwise the damage would
    // hit a file without the entry.
    const QByteArray beforeEntry = readTestFile(journalPath());
    writeSynced("/Docs/journalled.txt", "in the journal only");
    QByteArray journal = readTestFile(journalPath());
    QVERIFY(journal != beforeEntry);
    if (damage == "torn") {
        // An append cut short inside the room written ahead: the first bytes of a copy of the entry.
        const int whole
            = int(qFromLittleEndian<quint32>(journal.constData() + VYNJournal::HeaderSize)) + VYNJournal::EntryOverhead;
        // The copy begins with a length that announces a full entry, but only 30 bytes of it are
        // there. They replace 30 bytes of room, so the file keeps its size. The entry before them
        // must still apply, with a warning in place of an error.
        journal.replace(VYNJournal::HeaderSize + whole, 30, journal.mid(VYNJournal::HeaderSize, 30));
    } else if (damage == "flip") {
        journal[45] = char(journal.at(45) ^ 0x04); // what the header says it follows
    } else if (damage == "other vault") {
        // The same bytes made for another vault folder: its header names another id.
        VaultSetup other(tmp.path() + "/other", key);
        VYNVault *second = other.create();
        QCOMPARE(second->createStorageDirs(), 0);
        QCOMPARE(second->save(), int(VYNException::NoError));
        FuseOperations otherOps(second);
        quint64 handle = 0;
        QCOMPARE(otherOps.create("/x.txt", O_WRONLY | O_CREAT, handle), 0);
        QCOMPARE(otherOps.write("/x.txt", "x", 1, 0, handle), 1);
        QCOMPARE(otherOps.flush("/x.txt", handle, true), 0);
        QCOMPARE(otherOps.release("/x.txt", handle), 0);
        journal = readTestFile(tmp.path() + "/other/journal.dat");
        QVERIFY(!journal.isEmpty());
    } else if (damage == "older") {
        // The file removed and saved in full since, and the journal of before back in place (as a
        // restored backup would put it): applied, it would bring the file back.
        QCOMPARE(ops->unlink("/Docs/journalled.txt"), 0);
        // The bytes read above still name the earlier "index.dat"; this save writes a new one, so
        // they no longer fit when they are put back below.
        QCOMPARE(vault->save(), int(VYNException::NoError));
    } else if (damage == "empty") {
        journal.clear();
    }
    ops.reset();
    setup.reset();
    QVERIFY(writeTestFile(journalPath(), journal));

    // Set up before the load, whose messages are counted below.
    LogCapture log;
    std::unique_ptr<VaultSetup> disk = fromDisk();
    QVERIFY(disk);
    QVERIFY(disk->vault->findItem("/Docs/saved.txt"));
    QCOMPARE(disk->vault->findItem("/Docs/journalled.txt") != nullptr, applied);
    // Replayed changes are not in the indexes yet, so the vault must ask for a full save. If
    // nothing was applied, there is nothing to save.
    QCOMPARE(disk->vault->isSaveNeeded(), applied);
    const QStringList aside = QDir(tmp.path() + "/vault").entryList({ "journal.dat.aside-*" }, QDir::Files);
    QCOMPARE(aside.size(), setAside ? 1 : 0);
    QCOMPARE(log.count('E', "journal: nothing of it applied"), setAside ? 1 : 0);
    if (damage == "torn")
        QCOMPARE(log.count('W', "cut short was ignored"), 1);
    if (applied) {
        auto *file = qobject_cast<VYNFile *>(disk->vault->findItem("/Docs/journalled.txt"));
        // The length of "in the journal only": the replay brings back the record as it was at the
        // fsync, not just the name.
        QCOMPARE(file->getSize(), qint64(19));
    }
}

void TestVaultJournal::damagedEntryKeepsTheWholeOnesBefore()
{
    writeSynced("/Docs/first.txt", "first");
    writeSynced("/Docs/second.txt", "second");
    writeSynced("/Docs/third.txt", "third");
    QByteArray journal = readTestFile(journalPath());
    // The second entry's body: after the header and the whole first entry.
    const qint64 first = qFromLittleEndian<quint32>(journal.constData() + VYNJournal::HeaderSize);
    // The length field leaves out the overhead, so the second entry starts at header size + length
    // + overhead. With a length of 100 that is 100 bytes past header and overhead, and the flip
    // lands at 114. The third entry stays whole behind it, which makes this damage and not a torn
    // tail.
    const int inSecond = int(VYNJournal::HeaderSize + first + VYNJournal::EntryOverhead + 14);
    journal[inSecond] = char(journal.at(inSecond) ^ 0x10);
    ops.reset();
    setup.reset();
    QVERIFY(writeTestFile(journalPath(), journal));
    // Taken before the load, because the time of the last full save is what the loss notice has to
    // give: changes made after it may be missing.
    const QDateTime lastSave = QFileInfo(tmp.path() + "/vault/index.dat").lastModified();

    {
        std::unique_ptr<VaultSetup> disk = fromDisk();
        QVERIFY(disk);
        QVERIFY(disk->vault->findItem("/Docs/first.txt"));
        QVERIFY(!disk->vault->findItem("/Docs/second.txt"));
        QVERIFY(!disk->vault->findItem("/Docs/third.txt"));
        QVERIFY(disk->vault->isSaveNeeded());
        // Asking for the loss leaves the notice in place; only the take call uses it up.
        QCOMPARE(disk->vault->getJournalLoss(), lastSave);
        QCOMPARE(disk->vault->takeJournalLossNotice(), lastSave);
        QVERIFY(!disk->vault->takeJournalLossNotice().isValid()); // told once
        const QStringList aside = QDir(tmp.path() + "/vault").entryList({ "journal.dat.aside-*" }, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // The file set aside holds all the bytes as they were found, including the entries that
        // were not applied.
        QCOMPARE(readTestFile(tmp.path() + "/vault/" + aside.first()), journal);
        // Dropped without a save, as by a crash.
    }
    // What was applied is promised still: the journal in its place holds it again.
    std::unique_ptr<VaultSetup> again = fromDisk();
    QVERIFY(again);
    QVERIFY(again->vault->findItem("/Docs/first.txt"));
    // The journal written in its place is whole, so this load reports no loss and sets no second
    // file aside.
    QVERIFY(!again->vault->getJournalLoss().isValid());
    QCOMPARE(QDir(tmp.path() + "/vault").entryList({ "journal.dat.aside-*" }, QDir::Files).size(), 1);
}

void TestVaultJournal::peersSeeTheLastFullSave()
{
    writeSynced("/top.txt", "journalled");
    // The new file is in the top folder on purpose: had the fsync touched "index.dat", its name
    // would show up here.
    QCOMPARE(plainTopNames(setup->dir, key), QStringList { "Docs" });
    ops.reset();
    setup.reset();
    std::unique_ptr<VaultSetup> disk = fromDisk();
    QVERIFY(disk);
    QVERIFY(disk->vault->findItem("/top.txt"));
    QVERIFY(disk->vault->findItem("/Docs/saved.txt"));
}

void TestVaultJournal::fullSaveEmptiesTheJournal()
{
    writeSynced("/Docs/more.txt", "journalled");
    // Makes sure there is something to empty, or the size check after the save would prove
    // nothing.
    QVERIFY(QFileInfo(journalPath()).size() > VYNJournal::HeaderSize);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // A header alone, for the index just written.
    QCOMPARE(QFileInfo(journalPath()).size(), qint64(VYNJournal::HeaderSize));
    // The size alone is not enough. The header must also name the index just written, or the next
    // promise would go into a journal that the load refuses.
    const VYNJournal::ReadResult found = VYNJournal::read(readTestFile(journalPath()), vault->getUuid(),
        VYNJournal::indexIdentity(setup->dir + "/index.dat"), vault->getCipherId(), key);
    QCOMPARE(int(found.status), int(VYNJournal::Usable));
    QCOMPARE(plainTopNames(setup->dir, key), QStringList { "Docs" });
    ops.reset();
    setup.reset();
    std::unique_ptr<VaultSetup> disk = fromDisk();
    QVERIFY(disk);
    QVERIFY(disk->vault->findItem("/Docs/more.txt"));
    // Shows that the file came from the index: a replayed entry would have left the vault in need
    // of a save.
    QVERIFY(!disk->vault->isSaveNeeded());
}

// A folder held past the save's limit is not written: the save says so, and nothing the journal
// or the indexes on disk name is dropped until a later save has written it.
void TestVaultJournal::saveThatSkipsAHeldFolderKeepsItsPromises()
{
    QCOMPARE(ops->mkdir("/Held"), 0);
    writeSynced("/Held/x.txt", "saved, then removed");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    const QString removedStorage = qobject_cast<VYNFile *>(vault->findItem("/Held/x.txt"))->getFullPhysicalFileName();
    QCOMPARE(ops->unlink("/Held/x.txt"), 0);
    writeSynced("/Held/h.txt", "journalled");
    writeSynced("/Docs/d.txt", "journalled too");
    // Kept to show later that the failed save left "index.dat" as it was; the journal on disk is
    // only good for that one.
    const QByteArray indexBefore = VYNJournal::indexIdentity(setup->dir + "/index.dat");

    auto *held = qobject_cast<VYNItemContainer *>(vault->findItem("/Held"));
    // The first semaphore tells that the folder is locked, so the save cannot get there before the
    // holder; the second keeps the lock until the save has returned.
    QSemaphore taken, done;
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(held, true);
        taken.release();
        done.acquire();
    });
    taken.acquire();
    const int saved = vault->save();
    // Let go before any check. A failing check returns from the test at once and would leave the
    // thread waiting on semaphores that no longer exist.
    done.release();
    holder->wait();
    delete holder;
    QVERIFY(saved != VYNException::NoError);
    QVERIFY(vault->isSaveNeeded());
    QVERIFY(held->isSaveNeeded());
    // The "index.dat" on disk is still the old one, and a start from it may need this data, so the
    // removal must not free it yet.
    QVERIFY(QFileInfo::exists(removedStorage));
    // The journal still follows the "index.dat" on disk, with every entry: the removal, each
    // file's making and its promise.
    QCOMPARE(VYNJournal::indexIdentity(setup->dir + "/index.dat"), indexBefore);
    const VYNJournal::ReadResult found
        = VYNJournal::read(readTestFile(journalPath()), vault->getUuid(), indexBefore, vault->getCipherId(), key);
    QCOMPARE(int(found.status), int(VYNJournal::Usable));
    QCOMPARE(found.payloads.size(), 5);
    {
        // A crash at this point: the old indexes and the journal together must give both new
        // files. The block ends this second vault before the first one saves again.
        std::unique_ptr<VaultSetup> disk = fromDisk();
        QVERIFY(disk);
        QVERIFY(disk->vault->findItem("/Held/h.txt"));
        QVERIFY(disk->vault->findItem("/Docs/d.txt"));
    }

    // The next save writes it all and only then lets the removed data go.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!vault->isSaveNeeded());
    QVERIFY(!QFileInfo::exists(removedStorage));
    QCOMPARE(QFileInfo(journalPath()).size(), qint64(VYNJournal::HeaderSize));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(plainTopNames(setup->dir, key), (QStringList { "Docs", "Held" }));
    ops.reset();
    setup.reset();
    std::unique_ptr<VaultSetup> disk = fromDisk();
    QVERIFY(disk);
    QVERIFY(disk->vault->findItem("/Held/h.txt"));
    QVERIFY(!disk->vault->findItem("/Held/x.txt"));
}

// Runs a new folder, a move into it and a removal through the journal, then a full save of the
// replayed state, and follows the stored files by their paths on disk.
void TestVaultJournal::removalAndMoveReplayed()
{
    // A rename across folders keeps the storage file: the replay must not free it.
    const QString movedStorage = qobject_cast<VYNFile *>(vault->findItem("/Docs/saved.txt"))->getFullPhysicalFileName();
    writeSynced("/Docs/gone.txt", "removed again");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    const QString goneStorage = qobject_cast<VYNFile *>(vault->findItem("/Docs/gone.txt"))->getFullPhysicalFileName();
    QCOMPARE(ops->mkdir("/Other"), 0);
    QCOMPARE(ops->rename("/Docs/saved.txt", "/Other/moved.txt"), 0);
    QCOMPARE(ops->unlink("/Docs/gone.txt"), 0);
    // Only "/Docs" is fsynced, yet "/Other" and the moved file in it must come back too; a move
    // kept on one side only would lose the file.
    QCOMPARE(ops->fsyncdir("/Docs"), 0);
    QVERIFY(QFileInfo::exists(goneStorage)); // named by the saved index
    ops.reset();
    setup.reset();

    std::unique_ptr<VaultSetup> disk = fromDisk();
    QVERIFY(disk);
    QVERIFY(!disk->vault->findItem("/Docs/saved.txt"));
    QVERIFY(!disk->vault->findItem("/Docs/gone.txt"));
    auto *moved = qobject_cast<VYNFile *>(disk->vault->findItem("/Other/moved.txt"));
    QVERIFY(moved);
    // The same path as before the move: only the record changed its folder, and the data stayed in
    // place.
    QCOMPARE(moved->getFullPhysicalFileName(), movedStorage);
    // The fold frees what the journal removed for good, and only that.
    QCOMPARE(disk->vault->save(), int(VYNException::NoError));
    QVERIFY(!QFileInfo::exists(goneStorage));
    QVERIFY(QFileInfo::exists(movedStorage));
}

void TestVaultJournal::oversizedJournalIsSetAsideUnread_data()
{
    QTest::addColumn<qint64>("size");
    // The smallest size that must be refused, one byte over the limit.
    QTest::newRow("one byte past what a save leaves") << qint64(VYNJournal::MaxFileSize) + 1;
    // Sparse: no bytes on the disk, far more than memory holds.
    QTest::newRow("sparse, 64 GiB") << (qint64(64) << 30);
}

// The size alone must decide. The entries are whole and the zero bytes after them would pass for
// room, so a reader that did look inside would apply them. The vault still loads, with what the
// last full save holds.
void TestVaultJournal::oversizedJournalIsSetAsideUnread()
{
    QFETCH(qint64, size);
    writeSynced("/Docs/journalled.txt", "in the journal only");
    ops.reset();
    setup.reset();
    // Its entries whole, then zero bytes to the end, as room the writer keeps looks.
    QVERIFY(QFile::resize(journalPath(), size));

    LogCapture log;
    // The first load moves the file out of the way; the second finds nothing to object to. That is
    // why one file and one error are expected after two loads.
    for (int load = 1; load <= 2; ++load) {
        std::unique_ptr<VaultSetup> disk = fromDisk();
        QVERIFY2(disk, qPrintable(QString("load %1").arg(load)));
        QVERIFY(disk->vault->findItem("/Docs/saved.txt"));
        QVERIFY(!disk->vault->findItem("/Docs/journalled.txt"));
    }
    const QStringList aside = QDir(tmp.path() + "/vault").entryList({ "journal.dat.aside-*" }, QDir::Files);
    QCOMPARE(aside.size(), 1);
    // The full length is kept: the file is put aside as it is, not shortened.
    QCOMPARE(QFileInfo(tmp.path() + "/vault/" + aside.first()).size(), size);
    QCOMPARE(log.count('E', "journal: nothing of it applied"), 1);
}

// A check that knew only the indexes on disk would count "born.txt" and "added.txt" as left over,
// 3 files in place of 1.
void TestVaultJournal::leftoverCheckReadsTheJournalState()
{
    // Kept only in the journal when the process died: a new folder with a file, and a file in a
    // folder whose index on disk does not name it.
    QCOMPARE(ops->mkdir("/New"), 0);
    writeSynced("/New/born.txt", "journal only");
    writeSynced("/Docs/added.txt", "journal only");
    ops.reset();
    setup.reset();
    const QString orphanHex = FileUtils::uuidHex(QUuid::createUuid());
    // A stored file lies in a folder named after the first two hex digits of its id, so an id that
    // begins with 3f goes into "3f". The 600 bytes come back in the message counted below.
    QVERIFY(writeTestFile(tmp.path() + "/vault/" + orphanHex.left(2) + "/" + orphanHex, QByteArray(600, 'o')));

    LogCapture log;
    std::unique_ptr<VaultSetup> disk = fromDisk();
    QVERIFY(disk);
    QVERIFY(disk->vault->findItem("/New/born.txt"));
    // The check runs on its own after the load; without the wait the log could be counted before
    // its messages are there.
    disk->vault->leftoverCheck().waitForFinished();
    QCOMPARE(log.count('E', "could not read index file"), 0);
    // Only the file nothing names is counted.
    QCOMPARE(log.count('I', "1 stored files that no index names, 600 bytes"), 1);
}

KW_TEST_GUILESS_MAIN(TestVaultJournal)
#include "tst_vaultjournal.moc"
