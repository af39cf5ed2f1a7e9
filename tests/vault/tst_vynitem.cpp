/*
 * Checks what vault items share: their paths, the binary record that stores them in an index, and
 * the dates, open count and hash they keep in memory. Expected records are put together byte by
 * byte from small helpers, so a fault in the stream class cannot hide by being made in both
 * directions. Changes to an item travel up through its folders to the vault, raising dates and
 * dropping cached hashes, and much of the file follows that path. Each test starts from the same
 * small tree, which cleanup destroys.
 */
#include "processsetup.h"
#include "testmain.h"
#include "testutil.h"
#include "vaulttestfixture.h"
#include "vyndatastream.h"
#include "vynfile.h"
#include "vynlogging.h"

#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Built with qToBigEndian rather than the stream class, so that the expected bytes are independent
// of the code under test.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray be64(quint64 v)
{
    QByteArray b(8, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// A QString in stream form: byte length, then UTF-16 big-endian.
QByteArray streamString(const QString &s)
{
    // The length counts bytes, two for each UTF-16 unit: "V/a" gives 00000006 and then 0056 002f
    // 0061. An empty string is the length 0 alone.
    QByteArray b = be32(quint32(s.size() * 2));
    for (const QChar c : s) {
        b.append(char(c.unicode() >> 8));
        b.append(char(c.unicode() & 0xff));
    }
    return b;
}

// Stream version 17: julian day, milliseconds of the day, Qt::TimeSpec byte (0 local).
QByteArray streamLocalDateTime(const QDateTime &d)
{
    // 13 bytes in all: 8, 4 and 1. For the time 05:06:07.890 the middle part is 18367890.
    return be64(quint64(d.date().toJulianDay())) + be32(quint32(d.time().msecsSinceStartOfDay())) + QByteArray(1, '\0');
}

// Serializes one item in the given format, with no header around it.
QByteArray recordOf(VYNItem *item, int format)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    item->serialize_imp(out, format);
    return bytes;
}

// A fixed id, so that the expected record is the same in each run.
const QUuid kId(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));
const QDateTime kCreated(QDate(2019, 3, 4), QTime(5, 6, 7, 890));
// Later than now: modification dates only move forward.
const QDateTime kModified(QDate(2040, 11, 12), QTime(13, 14, 15, 16));

}

// A vault V holding folder a with file x.
class TestVYNItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paths();
    void vaultAbove();
    void recordLayout_data();
    void recordLayout();
    void recordWithoutParentHasEmptyPath();
    void recordsReadBack_data();
    void recordsReadBack();
    void damagedRecordsRefused_data();
    void damagedRecordsRefused();
    void storedDatesReadAlikeWithZoneSet_data();
    void storedDatesReadAlikeWithZoneSet();
    void newItemsTakeTheClockAndAFreshId_data();
    void newItemsTakeTheClockAndAFreshId();
    void datesPropagateUpwards();
    void openCountHasNoBound();
    void equalityIgnoresHashButNotCase();
    void hashIgnoresCaseOfName();
    void changesResetTheHashUpToTheVault_data();
    void changesResetTheHashUpToTheVault();
    void hashOfAFolderNotLoadedIsNotGuessed();
    void hashComputedAcrossAChangeIsNotKept();
    void renameKeepsLookupsRight();

private:
    // Owns the tree: a and x below belong to it and are destroyed with it, so the tests do not
    // delete them.
    TestVault *vault = nullptr;
    VYNFolder *a = nullptr;
    VYNFile *x = nullptr;
};

void TestVYNItem::init()
{
    vault = new TestVault(QStringLiteral("V"));
    a = vault->addFolder_imp(QStringLiteral("a"));
    x = a->addFile_imp(QStringLiteral("x"));
}

void TestVYNItem::cleanup()
{
    destroyTree(vault);
}

// The full path starts with the vault's name. The internal path starts with a slash instead and
// leaves the vault out, so for the vault itself it is empty.
void TestVYNItem::paths()
{
    QCOMPARE(x->getPath(), QStringLiteral("V/a/x"));
    QCOMPARE(x->getFullName(), QStringLiteral("V/a/x"));
    QCOMPARE(x->getInternalPath(), QStringLiteral("/a/x"));
    QCOMPARE(x->getParentPath(), QStringLiteral("V/a"));
    QCOMPARE(a->getInternalPath(), QStringLiteral("/a"));
    QCOMPARE(a->getPath(), QStringLiteral("V/a"));
    QCOMPARE(vault->getInternalPath(), QString());
    QCOMPARE(vault->getPath(), QStringLiteral("V"));
}

// The search starts with the item itself, so a vault is its own container. An item without a
// parent gets null, and getVault reports this by returning 1.
void TestVYNItem::vaultAbove()
{
    QCOMPARE(x->vaultContainer(), static_cast<VYNItemContainer *>(vault));
    QCOMPARE(vault->vaultContainer(), static_cast<VYNItemContainer *>(vault));
    VYNFolder loose(nullptr, QStringLiteral("loose"));
    QCOMPARE(loose.vaultContainer(), nullptr);
    VYNVault *out = nullptr;
    QCOMPARE(loose.getVault(out), 1);
    QCOMPARE(out, nullptr);
}

void TestVYNItem::recordLayout_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("computeHash");
    QTest::newRow("format 2, no hash field") << 2 << false;
    QTest::newRow("format 3, hash never computed") << 3 << false;
    QTest::newRow("format 3, cached hash") << 3 << true;
}

// Pins the record byte by byte. For this file it is 78 bytes in format 2; format 3 adds four bytes
// for the hash.
void TestVYNItem::recordLayout()
{
    QFETCH(int, format);
    QFETCH(bool, computeHash);
    x->setUuid(kId);
    x->setSize(10);
    x->setPhysicalSize(522);
    x->setCreated(kCreated);
    x->setModified(kModified);
    // The hash is read after all the setters, as each change drops the cached value. If it was
    // never read, format 3 stores 0: writing a record does not compute it.
    const uint hash = computeHash ? x->getHash() : 0;
    if (computeHash)
        QVERIFY(hash != 0);

    QByteArray expected = be32(1) + streamString(QStringLiteral("V/a")) + streamString(QStringLiteral("x"))
        + kId.toRfc4122() + be64(10) + be64(522) + streamLocalDateTime(kCreated) + streamLocalDateTime(kModified);
    if (format > 2)
        expected += be32(hash);
    // Compared as hex so that a failure shows readable bytes.
    QCOMPARE(recordOf(x, format).toHex(), expected.toHex());
}

// The first eight bytes are the type 2 for a folder and a path length of 0; nothing stands in for
// the missing parent.
void TestVYNItem::recordWithoutParentHasEmptyPath()
{
    VYNFolder loose(nullptr, QStringLiteral("n"));
    const QByteArray bytes = recordOf(&loose, 2);
    QCOMPARE(bytes.mid(0, 8).toHex(), QByteArray("0000000200000000"));
}

void TestVYNItem::recordsReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// Writes a file and a folder one after the other and reads both from one stream, so a reader that
// takes too few or too many bytes spoils the second item or the final atEnd.
void TestVYNItem::recordsReadBack()
{
    QFETCH(int, format);
    x->setSize(77);
    x->setPhysicalSize(589);
    x->setCreated(kCreated);
    x->setModified(kModified);
    // Reading the hash here also caches it, so that the format 3 record carries it.
    const uint hash = x->getHash();
    a->setSize(77);
    const QByteArray bytes = recordOf(x, format) + recordOf(a, format);

    auto *target = vault->addFolder_imp(QStringLiteral("target"));
    VYNDataStream in(bytes);
    VYNItem *file = VYNItemContainer::readItem(in, format, target);
    VYNItem *folder = VYNItemContainer::readItem(in, format, target);
    QVERIFY(in.atEnd());
    QVERIFY(file && folder);
    QCOMPARE(file->type(), 1);
    QCOMPARE(folder->type(), 2);
    QCOMPARE(file->getName(), QStringLiteral("x"));
    QCOMPARE(file->getUuid(), x->getUuid());
    QCOMPARE(file->getSize_imp(), qint64(77));
    QCOMPARE(file->getPhysicalSize_imp(), qint64(589));
    QCOMPARE(file->getCreated(), kCreated);
    QCOMPARE(file->getModified(), kModified);
    QCOMPARE(folder->getName(), QStringLiteral("a"));
    QCOMPARE(folder->getUuid(), a->getUuid());
    QVERIFY(!static_cast<VYNItemContainer *>(folder)->isLoaded()); // read on first use
    if (format > 2)
        QCOMPARE(file->getHash(), hash); // the stored value, not recomputed
    QCOMPARE(target->childCount_imp(), 0); // the caller installs what was read
    // readItem did not add the items to target, so they are still the caller's to delete.
    delete file;
    delete folder;
}

// Names that could lead out of a folder or cannot be a file name. They must be refused in each
// record format, including the oldest tried here.
void TestVYNItem::damagedRecordsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("..") << ".." << 3;
    QTest::newRow(".") << "." << 2;
    QTest::newRow("a/b") << "a/b" << 3;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("NUL") << QStringLiteral("a%1b").arg(QChar(0)) << 3;
    QTest::newRow("format 1 ..") << ".." << 1;
}

void TestVYNItem::damagedRecordsRefused()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    // Sets the name without checking it, which is how a record with such a name can be produced at
    // all.
    x->setName_imp(name);
    const QByteArray bytes = recordOf(x, format);
    const int before = a->childCount_imp();
    VYNDataStream in(bytes);
    QCOMPARE(VYNItemContainer::readItem(in, format, a), nullptr);
    QCOMPARE(a->childCount_imp(), before);
}

// The rows cover both halves of the year, for daylight saving time, and dates before 1970, where
// the milliseconds since the epoch are negative.
void TestVYNItem::storedDatesReadAlikeWithZoneSet_data()
{
    QTest::addColumn<QDateTime>("created");
    QTest::addColumn<QDateTime>("modified");
    QTest::newRow("winter, summer") << QDateTime(QDate(2019, 1, 15), QTime(10, 20, 30, 400))
                                    << QDateTime(QDate(2021, 7, 4), QTime(22, 59, 58, 123));
    QTest::newRow("before 1970, far ahead")
        << QDateTime(QDate(1961, 6, 1), QTime(0, 0)) << QDateTime(QDate(2100, 12, 31), QTime(23, 59, 59, 999));
}

// Each process sets TZ to the system's own zone file at start: a stored record reads and writes
// back as it does where TZ is unset.
void TestVYNItem::storedDatesReadAlikeWithZoneSet()
{
    QFETCH(QDateTime, created);
    QFETCH(QDateTime, modified);
    // The hash at the end is an arbitrary value. It must come back unchanged, which also shows
    // that reading and writing again does not recompute it.
    const QByteArray stored = be32(1) + streamString(QStringLiteral("V/a")) + streamString(QStringLiteral("y"))
        + kId.toRfc4122() + be64(3) + be64(515) + streamLocalDateTime(created) + streamLocalDateTime(modified)
        + be32(0x1234abcd);
    TimeZoneRestorer restorer;
    QList<QStringList> shown;
    // The first pass, with TZ unset, gives the reference for the second.
    for (const bool zoneSet : { false, true }) {
        if (zoneSet)
            setUpProcess();
        else
            TimeZoneRestorer::setZone(QByteArray());
        VYNDataStream in(stored);
        std::unique_ptr<VYNItem> item(VYNItemContainer::readItem(in, 3, a));
        QVERIFY(item);
        QCOMPARE(recordOf(item.get(), 3).toHex(), stored.toHex());
        QStringList dates;
        for (const QDateTime &d : { item->getCreated(), item->getModified() }) {
            // Three views of each date: the local text with its zone, the absolute time and the
            // offset from UTC. The text alone could agree while the moment differs.
            dates << d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz t")) << QString::number(d.toMSecsSinceEpoch())
                  << QString::number(d.offsetFromUtc());
        }
        shown << dates;
    }
    QCOMPARE(shown.at(1), shown.at(0));
    // Ties the reference pass to the date that was put in, as two passes could agree on a wrong
    // value.
    QCOMPARE(shown.at(0).at(0), created.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz t")));
}

void TestVYNItem::newItemsTakeTheClockAndAFreshId_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("folder") << 0;
    QTest::newRow("file by name") << 1;
    QTest::newRow("empty file") << 2;
}

// Makes two items in each of three ways. Both must have ids of their own, and a creation time
// between the clock readings taken before and after.
void TestVYNItem::newItemsTakeTheClockAndAFreshId()
{
    QFETCH(int, kind);
    const QDateTime before = QDateTime::currentDateTime();
    QList<VYNItem *> made;
    for (int i = 0; i < 2; ++i) {
        const QString name = QStringLiteral("new%1").arg(i);
        if (kind == 0)
            made << a->addFolder_imp(name);
        else if (kind == 1)
            made << a->addFile_imp(name);
        else
            made << a->newFile_imp();
    }
    const QDateTime after = QDateTime::currentDateTime();
    for (VYNItem *item : made) {
        QVERIFY(!item->getUuid().isNull());
        QVERIFY(item->getUuid() != x->getUuid());
        QVERIFY(item->getCreated() >= before && item->getCreated() <= after);
        QCOMPARE(item->getModified(), item->getCreated());
    }
    QVERIFY(made.at(0)->getUuid() != made.at(1)->getUuid());
}

// A child's date lifts the folders above it when it is later than theirs, and leaves them alone
// when it is earlier.
void TestVYNItem::datesPropagateUpwards()
{
    const QDateTime old(QDate(2000, 1, 1), QTime(0, 0));
    const QDateTime later(QDate(2050, 1, 1), QTime(0, 0));
    vault->setCreated(old);
    a->setCreated(old);
    x->setCreated(later);
    QCOMPARE(a->getCreated(), later);
    QCOMPARE(vault->getCreated(), later);
    x->setCreated(old); // earlier: the ancestors stay
    QCOMPARE(a->getCreated(), later);

    x->setModified(later);
    QCOMPARE(a->getModified(), later);
    QCOMPARE(vault->getModified(), later);
    // A file written under a clock put back takes that date; its folders only move forward.
    x->setModified(old);
    QCOMPARE(x->getModified(), old);
    QCOMPARE(a->getModified(), later);
    QCOMPARE(vault->getModified(), later);
    // Set directly on a folder, an earlier date is ignored too, unlike on a file.
    a->setModified(old);
    QCOMPARE(a->getModified(), later);
}

// Both calls return the new count. It starts at 0 and may go below it, so one decrement too many
// gives -1 and is not clamped.
void TestVYNItem::openCountHasNoBound()
{
    QCOMPARE(x->decrementOpenCount(), -1);
    QCOMPARE(x->incrementOpenCount(), 0);
    QCOMPARE(x->incrementOpenCount(), 1);
}

void TestVYNItem::equalityIgnoresHashButNotCase()
{
    const QByteArray bytes = recordOf(x, 3);
    VYNDataStream in(bytes);
    // The copy gets the vault as its parent while x sits in folder a, so equality does not depend
    // on the parent.
    VYNItem *copy = VYNItemContainer::readItem(in, 3, vault);
    QVERIFY(copy);
    QVERIFY(*copy == *x);
    copy->getHash();
    QVERIFY(*copy == *x);
    copy->setName_imp(QStringLiteral("X"));
    QVERIFY(!(*copy == *x));
    delete copy;
}

// The two files also differ in id and folder, so equal hashes show that only the name without its
// case, the size and the modification time count.
void TestVYNItem::hashIgnoresCaseOfName()
{
    VYNFile *upper = a->addFile_imp(QStringLiteral("X.TXT"));
    VYNFile *lower = vault->addFile_imp(QStringLiteral("x.txt"));
    for (VYNFile *f : { upper, lower }) {
        f->setSize(5);
        f->setModified(kModified.addYears(20));
    }
    QCOMPARE(upper->getHash(), lower->getHash());
    lower->setSize(6); // a change makes the cached hash stale
    QVERIFY(upper->getHash() != lower->getHash());
}

// Each row is one kind of change to the file x or to its folder a.
void TestVYNItem::changesResetTheHashUpToTheVault_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("size") << "size";
    QTest::newRow("later time") << "time";
    QTest::newRow("earlier time") << "earlier time";
    QTest::newRow("time set exactly, earlier") << "exact time";
    QTest::newRow("name") << "name";
    QTest::newRow("child added") << "add";
    QTest::newRow("child removed") << "remove";
}

// Compares the vault's hash after a change with one worked out from the leaves up. A cached value
// left anywhere between the changed item and the vault would make the two differ.
void TestVYNItem::changesResetTheHashUpToTheVault()
{
    QFETCH(QString, change);
    VYNFolder *b = vault->addFolder_imp(QStringLiteral("b"));
    VYNFile *y = b->addFile_imp(QStringLiteral("y"));
    // Fixed times make the starting hashes depend on known values, and the rows that move a time
    // start from them.
    x->setModifiedExactly(kModified);
    y->setModifiedExactly(kModified);
    // Fills the caches at every level; without this there would be nothing to become stale.
    const uint before = vault->getHash();
    const uint siblingBefore = b->getHash();

    if (change == "size")
        x->setSize(x->getSize() + 1);
    else if (change == "time")
        x->setModified(kModified.addSecs(1));
    else if (change == "earlier time")
        x->setModified(kModified.addSecs(-1));
    else if (change == "exact time")
        x->setModifiedExactly(kModified.addSecs(-1));
    else if (change == "name")
        x->setName_imp(QStringLiteral("x2"));
    else if (change == "add")
        a->newFile_imp()->setModifiedExactly(kModified);
    else if (change == "remove")
        a->removeChild_imp(QStringLiteral("x"));

    // What a tree built afresh in this state would have.
    uint inA = 0;
    // Child hashes are combined with XOR, so their order does not matter. When x was removed the
    // loop does not run and the sum stays 0.
    for (int i = 0; i < a->childCount_imp(); ++i) {
        VYNItem *child = a->childAt_imp(i);
        inA ^= VYNItem::fileHash(child->getName(), child->getModified(), child->getSize_imp());
    }
    // Folder b holds only y, so its sum is y's hash itself.
    const uint expected = VYNItem::folderHash(
        QStringLiteral("V"), VYNItem::folderHash(QStringLiteral("a"), inA) ^ VYNItem::folderHash("b", y->getHash()));
    QCOMPARE(vault->getHash(), expected);
    QVERIFY(vault->getHash() != before);
    // The change is in a, outside b's branch, so b's hash must come out the same.
    QCOMPARE(b->getHash(), siblingBefore);
}

void TestVYNItem::hashOfAFolderNotLoadedIsNotGuessed()
{
    auto *lazy = new VYNFolder(vault, QStringLiteral("lazy")); // as an index reader makes it
    vault->addItem_imp(lazy);
    QVERIFY(!lazy->isLoaded());
    // Its children are unknown: no hash rather than the hash of an empty folder.
    QCOMPARE(lazy->getHash(), 0u);
    // A child without a known hash must not stop the vault from having one.
    QVERIFY(vault->getHash() != 0);
}

namespace {

// Changes its size right after its hash was read, as a write through the mount can while a
// save sums the folder's hash on another thread.
class ChangedWhileRead : public VYNFile
{
public:
    explicit ChangedWhileRead(VYNItemContainer *parent)
        : VYNFile(parent, QStringLiteral("changing.txt"))
    {
    }
    uint getHash() override
    {
        const uint read = VYNFile::getHash();
        // Changes only once, so later sums see a stable file. The old hash is returned after
        // setSize has already dropped the cached hashes above, in the middle of the folder's sum.
        if (!changed) {
            changed = true;
            setSize(getSize() + 1);
        }
        return read;
    }

private:
    bool changed = false;
};

}

// If the folder kept the finished sum, it would overwrite the reset that came in while it was
// summing, and the old hash would stay until the next change.
void TestVYNItem::hashComputedAcrossAChangeIsNotKept()
{
    VYNFolder *folder = vault->addFolder(QStringLiteral("summed"));
    folder->addItem(new ChangedWhileRead(folder));
    const uint stale = folder->getHash();
    // The sum read the old hash of the file: the folder's must be summed again, never kept.
    const uint now = folder->getHash();
    QVERIFY(now != stale);
    // With no further change the value must settle.
    QCOMPARE(folder->getHash(), now);
}

// A name set on the child has to reach the parent's lookup: the new name is found in any case, and
// the old one no longer.
void TestVYNItem::renameKeepsLookupsRight()
{
    x->setName(QStringLiteral("renamed"));
    QCOMPARE(a->findChild(QStringLiteral("RENAMED")), x);
    QCOMPARE(a->findChild(QStringLiteral("x")), nullptr);
}

KW_TEST_GUILESS_MAIN(TestVYNItem)
#include "tst_vynitem.moc"
