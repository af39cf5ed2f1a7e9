/*
 * Runs the functions of SyncRules on small listings built by hand, so the rules for copying,
 * deleting, conflicts and renames are checked without opening a vault or a folder. The helpers
 * make listing entries and the state of the last run, which maps a path to the tag it had then. A
 * data slot fills a table of such listings with the expected outcome, and the slot of the same
 * name is run once per row. The two tests of the decision share their first seven columns and
 * checkDecision, which reads the row by column name and hands back the changes for further checks.
 */
#include "syncrules.h"
#include "testmain.h"

#include <QtTest>

// A test column can only hold a type known to Qt's meta-type system. The macro has to stand at
// global scope, before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(VYNSyncFileList)
Q_DECLARE_METATYPE(VYNSyncState)

namespace {

// A fixed time in UTC, so that the expected seconds and tags do not depend on the day or the zone
// of the machine.
const QDateTime t0 = QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0), Qt::UTC);

// Leaves the tag unset, for rows where the times alone should decide. The default size of 10 shows
// up in the expected bytes of rows that give no size.
VYNSyncFileInfo file(const QString &path, const QDateTime &modified, qint64 size = 10)
{
    VYNSyncFileInfo info;
    info.path = path;
    info.modified = modified;
    info.size = size;
    return info;
}

// With the tag a listing gives it.
VYNSyncFileInfo tagged(const QString &path, const QDateTime &modified, qint64 size = 10)
{
    VYNSyncFileInfo info = file(path, modified, size);
    // The tag covers path, time and size, so an entry with another time or size than the recorded
    // one counts as edited since the last run.
    info.tag = SyncRules::fileTag(path, modified, size);
    return info;
}

// The state after a run that saw the path as the given entry. An entry equal to one side's makes
// only the other side look changed; one that equals neither makes both look changed.
VYNSyncState recorded(const QString &path, const VYNSyncFileInfo &as)
{
    return VYNSyncState { { path, qint32(as.tag) } };
}

// The size is not zero on purpose: a decision that counted folders would miss the 0 bytes expected
// of the row with folders on both sides.
VYNSyncFileInfo folder(const QString &path)
{
    VYNSyncFileInfo info = file(path, t0, 4096);
    info.isDir = true;
    return info;
}

// Keys an entry by its own path, so that the key and the path inside the entry cannot disagree.
VYNSyncFileList listOf(const QList<VYNSyncFileInfo> &entries)
{
    VYNSyncFileList list;
    for (const VYNSyncFileInfo &entry : entries)
        list.insert(entry.path, entry);
    return list;
}

// A tag of 0 stands for a path that the last run knew but recorded no tag for. The path's presence
// still tells a deletion from a new file; whether the file was edited cannot be told.
VYNSyncState stateOf(const QStringList &paths)
{
    VYNSyncState state;
    for (const QString &path : paths)
        state.insert(path, 0);
    return state;
}

// The listings, the state and the four sets the decision makes of them.
void addDecisionColumns()
{
    // Rows stream their values in the order the columns were added, so a test calls this first and
    // adds its own columns after it.
    QTest::addColumn<VYNSyncFileList>("vault");
    QTest::addColumn<VYNSyncFileList>("disk");
    QTest::addColumn<VYNSyncState>("state");
    QTest::addColumn<QStringList>("toDisk");
    QTest::addColumn<QStringList>("toVault");
    QTest::addColumn<QStringList>("delFromVault");
    QTest::addColumn<QStringList>("delFromDisk");
}

// Sorted, so that the container's order plays no part. The expected lists in the rows must
// therefore be sorted too, capitals before small letters.
QStringList sortedKeys(const VYNSyncFileList &list)
{
    QStringList keys = list.keys();
    keys.sort();
    return keys;
}

}

// Qt Test pairs a slot with the one named like it plus "_data" and runs it once per row; slots
// without such a partner run once.
class TestSyncRules : public QObject
{
    Q_OBJECT

private slots:
    void secondsFollowTimeT_data();
    void secondsFollowTimeT();
    void tags_data();
    void tags();
    void decisionTable_data();
    void decisionTable();
    void bothSidesChanged_data();
    void bothSidesChanged();
    void decisionStopsWhenCancelled();
    void caseClashes_data();
    void caseClashes();
    void kindChanges_data();
    void kindChanges();
    void removeBelowTakesSubtreesOnly();
    void keepBelowAddsWhatIsMissing();
    void sortOrders();

private:
    // Not among the slots, or Qt Test would run it as a test of its own, without a row to fetch
    // from.
    void checkDecision(VYNSyncChanges &out);
};

// The rows mark the edges of an unsigned 32-bit count of seconds. 4294967295 is the result for an
// invalid time, for times out of range and for one second before the epoch, so these cannot be
// told apart by it.
void TestSyncRules::secondsFollowTimeT_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<quint32>("seconds");
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    QTest::newRow("epoch") << epoch << 0u;
    QTest::newRow("milliseconds dropped") << epoch.addMSecs(1999) << 1u;
    // The fraction is cut towards zero: -500 ms gives 0. Rounding down would give -1, which is
    // 4294967295 as an unsigned number.
    QTest::newRow("half a second before the epoch") << epoch.addMSecs(-500) << 0u;
    QTest::newRow("a second before the epoch") << epoch.addSecs(-1) << 4294967295u;
    QTest::newRow("last second") << epoch.addSecs(4294967294LL) << 4294967294u;
    QTest::newRow("first second out of range") << epoch.addSecs(4294967295LL) << 4294967295u;
    QTest::newRow("far future") << QDateTime(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC) << 4294967295u;
    QTest::newRow("invalid") << QDateTime() << 4294967295u;
    // 11:00 at one hour ahead of UTC is 10:00 UTC, the same instant as t0.
    QTest::newRow("zone does not matter")
        << QDateTime(QDate(2024, 3, 1), QTime(11, 0, 0), Qt::OffsetFromUTC, 3600) << quint32(t0.toSecsSinceEpoch());
}

void TestSyncRules::secondsFollowTimeT()
{
    QFETCH(QDateTime, time);
    QFETCH(quint32, seconds);
    QCOMPARE(SyncRules::seconds(time), seconds);
}

// Tags are compared with those recorded by an earlier run, so two listings of an untouched file
// must give the same number. A change to the formula would make recorded files look edited.
void TestSyncRules::tags_data()
{
    QTest::addColumn<quint32>("a");
    QTest::addColumn<quint32>("b");
    QTest::addColumn<bool>("equal");
    const quint32 doc = SyncRules::fileTag("Doc.txt", t0, 10);
    QTest::newRow("same file") << doc << SyncRules::fileTag("Doc.txt", t0, 10) << true;
    QTest::newRow("letter case of the name") << doc << SyncRules::fileTag("doc.TXT", t0, 10) << true;
    QTest::newRow("zone of the time") << doc << SyncRules::fileTag("Doc.txt", t0.toLocalTime(), 10) << true;
    // Unlike seconds(), the tag keeps the milliseconds, so an edit within the same second still
    // changes it.
    QTest::newRow("one millisecond") << doc << SyncRules::fileTag("Doc.txt", t0.addMSecs(1), 10) << false;
    QTest::newRow("size") << doc << SyncRules::fileTag("Doc.txt", t0, 11) << false;
    QTest::newRow("name") << doc << SyncRules::fileTag("Doc2.txt", t0, 10) << false;
    const quint32 a = SyncRules::fileTag("a", t0, 1);
    const quint32 b = SyncRules::fileTag("b", t0, 2);
    // The tags of a folder's entries are joined by XOR, which gives the same value in whatever
    // order a listing returns them. The folder's name is taken without its letter case, as a
    // file's is.
    QTest::newRow("folder: order of entries")
        << SyncRules::folderTag("F", a ^ b) << SyncRules::folderTag("f", b ^ a) << true;
    QTest::newRow("folder: an entry more") << SyncRules::folderTag("F", a ^ b) << SyncRules::folderTag("F", a) << false;
    // With no entries the joined value is 0, which leaves the hash of the lower-case name with
    // seed 0.
    QTest::newRow("empty folder is its name's hash")
        << SyncRules::folderTag("Empty", 0) << quint32(qHash(QStringLiteral("empty"), 0)) << true;
    // Builds the tag by hand from the inside out: the size is hashed with seed 0, that hash seeds
    // the time's, and that one seeds the name's. The cast to qint64 picks the hash for the type of
    // a file size.
    QTest::newRow("file rule: name over time over size")
        << doc << quint32(qHash(QStringLiteral("doc.txt"), qHash(t0, qHash(qint64(10), 0)))) << true;
}

void TestSyncRules::tags()
{
    QFETCH(quint32, a);
    QFETCH(quint32, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
}

// A path on one side only is copied across if the state does not know it, and deleted where it is
// left if the state does. The last column is the size of what is to be done, deletions included.
void TestSyncRules::decisionTable_data()
{
    addDecisionColumns();
    QTest::addColumn<qint64>("bytes");

    const VYNSyncFileList none;
    QTest::newRow("new in the vault") << listOf({ file("a", t0, 7) }) << none << stateOf({}) << QStringList { "a" }
                                      << QStringList {} << QStringList {} << QStringList {} << qint64(7);
    QTest::newRow("removed on disk since the last run")
        << listOf({ file("a", t0, 7) }) << none << stateOf({ "a" }) << QStringList {} << QStringList {}
        << QStringList { "a" } << QStringList {} << qint64(7);
    QTest::newRow("new on disk") << none << listOf({ file("a", t0, 5) }) << stateOf({}) << QStringList {}
                                 << QStringList { "a" } << QStringList {} << QStringList {} << qint64(5);
    QTest::newRow("removed in the vault since the last run")
        << none << listOf({ file("a", t0, 5) }) << stateOf({ "a" }) << QStringList {} << QStringList {}
        << QStringList {} << QStringList { "a" } << qint64(5);
    QTest::newRow("newer on disk takes the disk size")
        << listOf({ file("a", t0, 7) }) << listOf({ file("a", t0.addSecs(1), 9) }) << stateOf({ "a" }) << QStringList {}
        << QStringList { "a" } << QStringList {} << QStringList {} << qint64(9);
    // For a file on both sides the disk's size is counted whichever way the copy goes: 9 here,
    // though the vault's file, which is the one copied, has 7 bytes.
    QTest::newRow("newer in the vault takes the disk size too")
        << listOf({ file("a", t0.addSecs(1), 7) }) << listOf({ file("a", t0, 9) }) << stateOf({ "a" })
        << QStringList { "a" } << QStringList {} << QStringList {} << QStringList {} << qint64(9);
    // Times are compared in whole seconds, so 100 ms and 900 ms after t0 are equal. The tie goes
    // to the vault, even though the disk's file is later by 800 ms.
    QTest::newRow("same second, different milliseconds: the vault's keeps the name")
        << listOf({ file("a", t0.addMSecs(100), 7) }) << listOf({ file("a", t0.addMSecs(900), 9) }) << stateOf({})
        << QStringList { "a" } << QStringList {} << QStringList {} << QStringList {} << qint64(9);
    QTest::newRow("equal times, different sizes: the vault's keeps the name")
        << listOf({ file("a", t0, 7) }) << listOf({ file("a", t0, 9) }) << stateOf({}) << QStringList { "a" }
        << QStringList {} << QStringList {} << QStringList {} << qint64(9);
    // A file against a folder lands in none of the four sets, however much later the file is. Such
    // pairs are what kindChanges reports.
    QTest::newRow("folder in the vault, file on disk")
        << listOf({ folder("a") }) << listOf({ file("a", t0.addSecs(5)) }) << stateOf({}) << QStringList {}
        << QStringList {} << QStringList {} << QStringList {} << qint64(0);
    QTest::newRow("folders on both sides")
        << listOf({ folder("a") }) << listOf({ folder("a") }) << stateOf({ "a" }) << QStringList {} << QStringList {}
        << QStringList {} << QStringList {} << qint64(0);
    // To the decision "A" and "a" are two unrelated new files, copied in opposite directions, 1 +
    // 2 = 3 bytes. Finding such pairs is the work of caseGroups.
    QTest::newRow("paths compare with their letter case")
        << listOf({ file("A", t0, 1) }) << listOf({ file("a", t0, 2) }) << stateOf({}) << QStringList { "A" }
        << QStringList { "a" } << QStringList {} << QStringList {} << qint64(3);
    const QDateTime dayBefore = t0.addDays(-1);
    const QDateTime yearAhead = t0.addDays(365);
    // The vault's tag equals the recorded one and the disk's does not, so only the disk changed.
    // It wins although its time is a day earlier; going by time would put the old version back
    // over the edit.
    QTest::newRow("disk changed under a clock put back: the disk wins")
        << listOf({ tagged("a", t0) }) << listOf({ tagged("a", dayBefore, 9) }) << recorded("a", tagged("a", t0))
        << QStringList {} << QStringList { "a" } << QStringList {} << QStringList {} << qint64(9);
    QTest::newRow("vault changed after a clock ahead: the vault wins")
        << listOf({ tagged("a", t0, 7) }) << listOf({ tagged("a", yearAhead) }) << recorded("a", tagged("a", yearAhead))
        << QStringList { "a" } << QStringList {} << QStringList {} << QStringList {} << qint64(10);
    // The recorded tag, of a time five seconds before t0, matches neither side. With both changed
    // the times decide, and t0 beats the day before.
    QTest::newRow("both changed: the later time wins")
        << listOf({ tagged("a", t0) }) << listOf({ tagged("a", dayBefore, 9) })
        << recorded("a", tagged("a", t0.addSecs(-5))) << QStringList { "a" } << QStringList {} << QStringList {}
        << QStringList {} << qint64(9);
    // Without a recorded tag it cannot be told which side changed, so the later time decides. The
    // listings are those of the clock put back above, and the outcome is the opposite.
    QTest::newRow("no tag recorded (an older state): the later time wins")
        << listOf({ tagged("a", t0) }) << listOf({ tagged("a", dayBefore, 9) }) << stateOf({ "a" })
        << QStringList { "a" } << QStringList {} << QStringList {} << QStringList {} << qint64(9);
    // Within one second: a size that changed tells an edit apart from a disk that keeps coarser times.
    const QDateTime sameSecond = t0.addMSecs(400);
    QTest::newRow("same second, the disk edited to another size: the disk wins")
        << listOf({ tagged("a", t0) }) << listOf({ tagged("a", sameSecond, 12) }) << recorded("a", tagged("a", t0))
        << QStringList {} << QStringList { "a" } << QStringList {} << QStringList {} << qint64(12);
    QTest::newRow("same second, the vault edited to another size: the vault wins")
        << listOf({ tagged("a", sameSecond, 12) }) << listOf({ tagged("a", t0) }) << recorded("a", tagged("a", t0))
        << QStringList { "a" } << QStringList {} << QStringList {} << QStringList {} << qint64(10);
    // The disk's tag differs from the recorded one by 400 ms only, with the size unchanged. Taking
    // that for an edit would copy the file back into the vault from a disk that merely cut the
    // time short.
    QTest::newRow("same second and size, the disk's time coarser: nothing")
        << listOf({ tagged("a", sameSecond) }) << listOf({ tagged("a", t0) }) << recorded("a", tagged("a", sameSecond))
        << QStringList {} << QStringList {} << QStringList {} << QStringList {} << qint64(0);
    // Neither side matches the record, and within one second the times are equal, so the vault's
    // version takes the name as in the other ties.
    QTest::newRow("same second, both edited to other sizes: the vault's keeps the name")
        << listOf({ tagged("a", t0, 11) }) << listOf({ tagged("a", sameSecond, 12) }) << recorded("a", tagged("a", t0))
        << QStringList { "a" } << QStringList {} << QStringList {} << QStringList {} << qint64(12);
    // One file for each outcome: "v" is copied to the disk (1), "s" deleted from the vault (2),
    // "d" copied to the vault (8) and "gone" deleted from the disk (16), 27 in all. "both" is
    // equal on both sides and adds nothing.
    QTest::newRow("a mix") << listOf({ file("v", t0, 1), file("s", t0, 2), file("both", t0, 4) })
                           << listOf({ file("d", t0, 8), file("gone", t0, 16), file("both", t0, 4) })
                           << stateOf({ "s", "gone", "both" }) << QStringList { "v" } << QStringList { "d" }
                           << QStringList { "s" } << QStringList { "gone" } << qint64(27);
}

// The decision over the row's listings and state, with its four sets as the row expects them.
void TestSyncRules::checkDecision(VYNSyncChanges &out)
{
    // QFETCH finds a column by its name in the running row, so it works from this helper as long
    // as the test's data slot called addDecisionColumns.
    QFETCH(VYNSyncFileList, vault);
    QFETCH(VYNSyncFileList, disk);
    QFETCH(VYNSyncState, state);
    QFETCH(QStringList, toDisk);
    QFETCH(QStringList, toVault);
    QFETCH(QStringList, delFromVault);
    QFETCH(QStringList, delFromDisk);
    QVERIFY(SyncRules::decide(vault, disk, state, out));
    QCOMPARE(sortedKeys(out.toDisk), toDisk);
    QCOMPARE(sortedKeys(out.toVault), toVault);
    QCOMPARE(sortedKeys(out.delFromVault), delFromVault);
    QCOMPARE(sortedKeys(out.delFromDisk), delFromDisk);
    // The count takes in the four sets only. A path in conflicts or keptOverDeletion is also in
    // one of the copy sets and must not count twice.
    QCOMPARE(out.count(), toDisk.size() + toVault.size() + delFromVault.size() + delFromDisk.size());
}

void TestSyncRules::decisionTable()
{
    QFETCH(qint64, bytes);
    VYNSyncChanges out;
    checkDecision(out);
    // A failed check inside checkDecision returns from that function only. Without this test the
    // slot would go on and compare the bytes of a decision already found wrong.
    if (!QTest::currentTestFailed())
        QCOMPARE(out.totalBytes, bytes);
}

// Where both sides changed one file since the last run, the decision says so beside the copy,
// so that the other version is kept; a change on one side wins over a deletion on the other.
void TestSyncRules::bothSidesChanged_data()
{
    addDecisionColumns();
    QTest::addColumn<QStringList>("conflicts");
    QTest::addColumn<QStringList>("keptOverDeletion");

    const VYNSyncFileList none;
    // How both sides stood after the last run. An entry with another time or size than this one is
    // an edit.
    const VYNSyncFileInfo base = tagged("a", t0);
    const VYNSyncState was = recorded("a", base);
    // Short names for the expected lists: nothing, or just the path "a". They follow the column
    // order: to disk, to vault, deleted from vault, deleted from disk, conflicts, kept over a
    // deletion.
    const QStringList no;
    const QStringList a { "a" };
    // Both tags differ from the recorded one, so the path is a conflict; 200 s beats 100 s, so the
    // disk's version goes to the vault.
    QTest::newRow("edited on both, the disk later")
        << listOf({ tagged("a", t0.addSecs(100), 11) }) << listOf({ tagged("a", t0.addSecs(200), 12) }) << was << no
        << a << no << no << a << no;
    QTest::newRow("edited on both, the vault later")
        << listOf({ tagged("a", t0.addSecs(200), 11) }) << listOf({ tagged("a", t0.addSecs(100), 12) }) << was << a
        << no << no << no << a << no;
    QTest::newRow("edited on both to the same size, the disk later")
        << listOf({ tagged("a", t0.addSecs(100)) }) << listOf({ tagged("a", t0.addSecs(101)) }) << was << no << a << no
        << no << a << no;
    // 100.1 s and 100.9 s fall in the same second, so the vault keeps the name. The next row swaps
    // the two times and expects the same, which shows that the milliseconds do not decide.
    QTest::newRow("edited on both within one second to the same size")
        << listOf({ tagged("a", t0.addMSecs(100100)) }) << listOf({ tagged("a", t0.addMSecs(100900)) }) << was << a
        << no << no << no << a << no;
    QTest::newRow("the same within one second, the disk first")
        << listOf({ tagged("a", t0.addMSecs(100900)) }) << listOf({ tagged("a", t0.addMSecs(100100)) }) << was << a
        << no << no << no << a << no;
    // With no record, two versions that differ count as changed on both sides, so this is a
    // conflict and not a plain copy of the later one.
    QTest::newRow("nothing recorded, both differ")
        << listOf({ tagged("a", t0.addSecs(5)) }) << listOf({ tagged("a", t0, 12) }) << stateOf({}) << a << no << no
        << no << a << no;
    // Both differ from the record but not from each other, so there is nothing to copy and no
    // conflict.
    QTest::newRow("the same on both sides")
        << listOf({ tagged("a", t0.addSecs(5)) }) << listOf({ tagged("a", t0.addSecs(5)) }) << was << no << no << no
        << no << no << no;
    // The vault's time is 50 s earlier than the disk's, yet it wins, as the disk's file is still
    // the recorded one. With one side changed there is no conflict.
    QTest::newRow("edited in the vault only")
        << listOf({ tagged("a", t0.addSecs(-50), 11) }) << listOf({ base }) << was << a << no << no << no << no << no;
    // The counterpart on the disk's side, in decisionTable, expects nothing. Here the changed time
    // is the vault's, so coarse times on the disk cannot explain it and the edit is copied.
    QTest::newRow("edited in the vault within its second, the same size")
        << listOf({ tagged("a", t0.addMSecs(300)) }) << listOf({ base }) << was << a << no << no << no << no << no;
    // The file no longer matches its record, so it is copied back to the disk instead of being
    // deleted from the vault. Had it matched, as two rows below, the deletion would go through.
    QTest::newRow("edited in the vault, deleted on disk")
        << listOf({ tagged("a", t0.addSecs(100), 11) }) << none << was << a << no << no << no << no << a;
    QTest::newRow("deleted in the vault, edited on disk")
        << none << listOf({ tagged("a", t0.addSecs(100), 11) }) << was << no << a << no << no << no << a;
    QTest::newRow("deleted on disk, unchanged in the vault")
        << listOf({ base }) << none << was << no << no << a << no << no << no;
    // A record without a tag cannot show an edit, so the deletion stands even though the file's
    // time is 100 s after t0.
    QTest::newRow("deleted on disk, nothing recorded of it (an older state)")
        << listOf({ tagged("a", t0.addSecs(100)) }) << none << stateOf({ "a" }) << no << no << a << no << no << no;

    // A folder deleted on one side, a file added (or changed) in it on the other: that file and
    // its folders go back, the rest of the deletion is proposed.
    const VYNSyncFileInfo old = tagged("f/g/old", t0);
    // Folders are recorded without a tag. The two files carry theirs, so that an untouched file
    // can be told from a changed one when its folder is gone.
    VYNSyncState folders = stateOf({ "f", "f/g" });
    folders.insert("f/g/old", qint32(old.tag));
    folders.insert("f/kept", qint32(tagged("f/kept", t0).tag));
    // "f/g/new" is unknown to the state, so it goes to the disk and takes "f" and "f/g" along;
    // these must then not be deleted from the vault. "f/g/old" and "f/kept" match their records
    // and are deleted. Only the file is listed as kept, not its folders.
    QTest::newRow("folder deleted on disk, a file added in it in the vault")
        << listOf({ folder("f"), folder("f/g"), old, tagged("f/g/new", t0), tagged("f/kept", t0) }) << none << folders
        << QStringList { "f", "f/g", "f/g/new" } << no << QStringList { "f/g/old", "f/kept" } << no << no
        << QStringList { "f/g/new" };
    // "f/g/old" has a new time and size and goes back to the vault with its two folders, while the
    // untouched "f/kept" is deleted from the disk.
    QTest::newRow("folder deleted in the vault, a file changed in it on disk")
        << none << listOf({ folder("f"), folder("f/g"), tagged("f/g/old", t0.addSecs(3), 99), tagged("f/kept", t0) })
        << folders << no << QStringList { "f", "f/g", "f/g/old" } << no << QStringList { "f/kept" } << no
        << QStringList { "f/g/old" };
}

void TestSyncRules::bothSidesChanged()
{
    QFETCH(QStringList, conflicts);
    QFETCH(QStringList, keptOverDeletion);
    VYNSyncChanges out;
    checkDecision(out);
    // The failure happened inside checkDecision, so this slot has to stop itself before it looks
    // further into the changes.
    if (QTest::currentTestFailed())
        return;
    QStringList both = out.conflicts.values();
    both.sort();
    QCOMPARE(both, conflicts);
    QStringList kept = out.keptOverDeletion.values();
    kept.sort();
    QCOMPARE(kept, keptOverDeletion);
}

void TestSyncRules::decisionStopsWhenCancelled()
{
    const VYNSyncFileList vault = listOf({ file("a", t0), file("b", t0) });
    int asked = 0;
    VYNSyncChanges out;
    // The callback is asked before an entry is decided: the first call returns 1 > 1, false, so
    // one entry is decided; the second returns 2 > 1, true, and ends the run. A result of false
    // therefore means that the changes hold only a part of the decision.
    QVERIFY(!SyncRules::decide(vault, {}, {}, out, [&asked] { return ++asked > 1; }));
    QCOMPARE(out.count(), 1);
    QCOMPARE(asked, 2);
}

void TestSyncRules::caseClashes_data()
{
    // The skipped paths are in the vault but not in its listing, and their names are still taken.
    // The recorded paths tell which spelling is the old one, and so which side was renamed.
    QTest::addColumn<VYNSyncFileList>("vault");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<VYNSyncFileList>("disk");
    QTest::addColumn<QStringList>("recorded");
    QTest::addColumn<QStringList>("clashes");
    // "vault from>to" or "disk from>to" for a group that is a rename; "" for a true clash.
    QTest::addColumn<QString>("rename");

    QTest::newRow("same spelling on both sides")
        << listOf({ file("Docs/a.txt", t0) }) << QStringList {} << listOf({ file("Docs/a.txt", t0) })
        << QStringList { "Docs/a.txt" } << QStringList {} << "";
    // The record has the vault's spelling, so the disk was renamed and the vault's entry is the
    // one to follow. The text names the side that still has to be renamed, not the side where the
    // user did it.
    QTest::newRow("renamed on disk in case only")
        << listOf({ file("Report.txt", t0) }) << QStringList {} << listOf({ file("report.txt", t0) })
        << QStringList { "Report.txt" } << QStringList { "Report.txt", "report.txt" } << "vault Report.txt>report.txt";
    QTest::newRow("renamed in the vault in case only")
        << listOf({ file("Report.txt", t0) }) << QStringList {} << listOf({ file("report.txt", t0) })
        << QStringList { "report.txt" } << QStringList { "Report.txt", "report.txt" } << "disk report.txt>Report.txt";
    // Neither spelling is recorded, so no side can be called the old one and the pair remains a
    // clash.
    QTest::newRow("new on both sides in two spellings")
        << listOf({ file("Report.txt", t0) }) << QStringList {} << listOf({ file("report.txt", t0) }) << QStringList {}
        << QStringList { "Report.txt", "report.txt" } << "";
    QTest::newRow("two disk names for one vault name")
        << listOf({ file("a.txt", t0) }) << QStringList {} << listOf({ file("a.txt", t0), file("A.txt", t0) })
        << QStringList { "a.txt" } << QStringList { "A.txt", "a.txt" } << "";
    // "Docs/x" and "DOCS/x" differ in case only because their folder does, so they are not named;
    // renaming the folder settles them too.
    QTest::newRow("a folder renamed: only the folder is named")
        << listOf({ folder("Docs"), file("Docs/x", t0) }) << QStringList {}
        << listOf({ folder("DOCS"), file("DOCS/x", t0) }) << QStringList { "Docs", "Docs/x" }
        << QStringList { "DOCS", "Docs" } << "vault Docs>DOCS";
    // The old spelling is recorded, but a file and a folder are not one entry renamed, so this
    // stays a clash.
    QTest::newRow("a file renamed to a folder's spelling")
        << listOf({ file("Docs", t0) }) << QStringList {} << listOf({ folder("docs") }) << QStringList { "Docs" }
        << QStringList { "Docs", "docs" } << "";
    // The vault's listing is empty, yet the skipped "Docs" holds the name. It is not offered for a
    // rename, although its spelling is recorded.
    QTest::newRow("against a skipped vault folder")
        << VYNSyncFileList {} << QStringList { "Docs" } << listOf({ folder("docs"), file("docs/y", t0) })
        << QStringList { "Docs" } << QStringList { "Docs", "docs" } << "";
    QTest::newRow("renamed on disk in case only, beyond ASCII")
        << listOf({ file("Ärger/Über.txt", t0), folder("Ärger") }) << QStringList {}
        << listOf({ file("Ärger/über.txt", t0), folder("Ärger") }) << QStringList { "Ärger", "Ärger/Über.txt" }
        << QStringList { "Ärger/Über.txt", "Ärger/über.txt" } << "vault Ärger/Über.txt>Ärger/über.txt";
    // U+212A is the Kelvin sign, whose case folding is the plain letter k. A comparison that folds
    // ASCII letters only would miss this pair.
    QTest::newRow("an ASCII name and one beyond it that fold alike")
        << listOf({ file("K.txt", t0) }) << QStringList {} << listOf({ file("\u212A.txt", t0) }) << QStringList {}
        << QStringList { "K.txt", "\u212A.txt" } << "";
    // Folding "ß" to "ss" would make these two alike; here they must remain two names.
    QTest::newRow("names that only look alike")
        << listOf({ file("straße", t0) }) << QStringList {} << listOf({ file("strasse", t0) }) << QStringList {}
        << QStringList {} << "";
}

void TestSyncRules::caseClashes()
{
    QFETCH(VYNSyncFileList, vault);
    QFETCH(QStringList, skipped);
    QFETCH(VYNSyncFileList, disk);
    QFETCH(QStringList, recorded);
    QFETCH(QStringList, clashes);
    QFETCH(QString, rename);
    VYNSyncState state;
    for (const QString &path : recorded)
        state.insert(path, 0);
    const QList<QStringList> groups = SyncRules::caseGroups(vault, skipped, disk);
    QStringList all;
    for (const QStringList &group : groups)
        all += group;
    // The groups are joined without sorting, so the order in which caseGroups returns the
    // spellings is checked as well.
    QCOMPARE(all, clashes);
    QStringList renames;
    for (const QStringList &group : groups) {
        SyncRules::CaseRename found;
        // Returns true for a rename only and then fills in the side to rename with its old and new
        // spelling; a true clash adds no text.
        if (SyncRules::caseRenameOf(group, vault, skipped, disk, state, found))
            renames << QString("%1 %2>%3").arg(found.inVault ? "vault" : "disk", found.from, found.to);
    }
    QCOMPARE(renames.join(", "), rename);
}

// The side that still holds the recorded kind gives way to the one that changed it. A conflict is
// added if the side giving way was itself edited since the last run.
void TestSyncRules::kindChanges_data()
{
    QTest::addColumn<VYNSyncFileList>("vault");
    QTest::addColumn<VYNSyncFileList>("disk");
    QTest::addColumn<VYNSyncState>("state");
    QTest::addColumn<QString>("change"); // "vault" or "disk": the side set aside; "+conflict"
    const VYNSyncFileInfo a = tagged("a", t0);
    const VYNSyncFileInfo edited = tagged("a", t0.addSecs(60));
    const VYNSyncFileInfo inner = tagged("a/in", t0);
    // The record of "a" as a folder with one file in it. The folder has no tag of its own, so
    // edits show through the entries below it.
    const VYNSyncState folderRecord { { "a", 0 }, { "a/in", qint32(inner.tag) } };
    QTest::newRow("a file become a folder on disk")
        << listOf({ a }) << listOf({ folder("a"), inner }) << recorded("a", a) << "vault";
    QTest::newRow("the same, the file edited in the vault")
        << listOf({ edited }) << listOf({ folder("a"), inner }) << recorded("a", a) << "vault+conflict";
    QTest::newRow("a file become a folder in the vault")
        << listOf({ folder("a") }) << listOf({ a }) << recorded("a", a) << "disk";
    QTest::newRow("a folder become a file on disk")
        << listOf({ folder("a"), inner }) << listOf({ edited }) << folderRecord << "vault";
    // "a/new" is not in the record, so the folder changed in the vault while it became a file on
    // the disk. It still gives way, but as a conflict. The next row expects the same of an added
    // empty folder.
    QTest::newRow("the same, a file added in the folder") << listOf({ folder("a"), inner, tagged("a/new", t0) })
                                                          << listOf({ edited }) << folderRecord << "vault+conflict";
    QTest::newRow("the same, a folder added in it")
        << listOf({ folder("a"), inner, folder("a/sub") }) << listOf({ edited }) << folderRecord << "vault+conflict";
    QTest::newRow("a folder become a file in the vault, its file edited on disk")
        << listOf({ a }) << listOf({ folder("a"), tagged("a/in", t0.addSecs(5)) }) << folderRecord << "disk+conflict";
    // With no record the times decide: the folder's t0 is 60 s before the file's, so the disk's
    // folder gives way. It is marked as a conflict, since nothing shows that it was unchanged.
    QTest::newRow("nothing recorded: the older gives way")
        << listOf({ edited }) << listOf({ folder("a") }) << VYNSyncState {} << "disk+conflict";
}

// Which side's entry gives way where one side holds a file and the other a folder.
void TestSyncRules::kindChanges()
{
    QFETCH(VYNSyncFileList, vault);
    QFETCH(VYNSyncFileList, disk);
    QFETCH(VYNSyncState, state);
    QFETCH(QString, change);
    const QList<SyncRules::KindChange> changes = SyncRules::kindChanges(vault, disk, state);
    // One change for the whole path: entries inside the folder, such as "a/in", must not be
    // reported on their own.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().path, QString("a"));
    QCOMPARE(
        QString(changes.first().inVault ? "vault" : "disk") + (changes.first().conflict ? "+conflict" : ""), change);
}

void TestSyncRules::removeBelowTakesSubtreesOnly()
{
    // "Docs2" and "Docs.txt" begin with the same letters as the folder, and "x/Docs" ends with its
    // name. A match on the bare prefix, without the slash, would remove the first two as well.
    VYNSyncFileList list = listOf({ folder("Docs"), file("Docs/a", t0), folder("Docs/sub"), file("Docs/sub/b", t0),
        file("Docs2", t0), file("Docs.txt", t0), file("x/Docs", t0) });
    SyncRules::removeBelow(list, { "Docs" });
    QCOMPARE(sortedKeys(list), (QStringList { "Docs.txt", "Docs2", "x/Docs" }));
    // "a/b" and "a/b/c" drop out as they lie below "a", while "ab" only shares a letter with it.
    // The result comes back sorted, though "c/d" was given before "ab".
    QCOMPARE(SyncRules::outermost({ "a/b", "a", "c/d", "a/b/c", "ab" }), (QStringList { "a", "ab", "c/d" }));
}

void TestSyncRules::keepBelowAddsWhatIsMissing()
{
    const VYNSyncState last { { "Docs", 0 }, { "Docs/a", 5 }, { "Docs/b", 6 }, { "Docs2", 7 }, { "x", 8 } };
    VYNSyncState next { { "Docs/b", 9 }, { "y", 1 } };
    // "Docs" and "Docs/a" are taken over from the last state, but "Docs/b" keeps its newer 9
    // instead of the old 6. "Docs2" and "x" lie outside the folder and are not taken over; "y"
    // stays untouched.
    SyncRules::keepBelow(last, { "Docs" }, next);
    QCOMPARE(next, (VYNSyncState { { "Docs", 0 }, { "Docs/a", 5 }, { "Docs/b", 9 }, { "y", 1 } }));
}

// A path is longer than that of a folder it lies in. Shortest first therefore puts a folder before
// its contents, as creating them needs, and longest first puts the contents before the folder, as
// removing them needs.
void TestSyncRules::sortOrders()
{
    QStringList paths { "a/b", "a", "a/b/c", "z" };
    SyncRules::sortShortestFirst(paths);
    QCOMPARE(paths, (QStringList { "a", "z", "a/b", "a/b/c" }));
    SyncRules::sortLongestFirst(paths);
    QCOMPARE(paths, (QStringList { "a/b/c", "a/b", "a", "z" }));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included at the end, after the class.
KW_TEST_GUILESS_MAIN(TestSyncRules)
#include "tst_syncrules.moc"
