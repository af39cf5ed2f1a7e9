/*
 * Exercises a container tree of folders and files: naming, lookup by path, sorting, tree walks,
 * size sums, removal, rereading of records and loading on demand. Qt Test calls init and cleanup
 * around each test function and each data row, so every case starts with an empty vault and leaves
 * nothing behind for the next. The _data slots fill tables that the slot of the same name fetches.
 * LazyFolder stands for folders with unread contents, counting its loads and, on request, holding
 * one open so that threads can meet inside it. Tests of the save flag first clear it with
 * markSaved, so that only the step under test can set it again.
 */
#include "fileutils.h"
#include "testmain.h"
#include "testutil.h"
#include "vaulttestfixture.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <limits>

namespace {

// A folder whose children appear only when it is loaded, as a never-opened folder's do.
class LazyFolder : public VYNFolder
{
public:
    using Maker = std::function<QList<VYNItem *>(LazyFolder *)>;
    LazyFolder(VYNItemContainer *parent, const QString &name, Maker make)
        : VYNFolder(parent, name)
        , make(std::move(make))
    {
    }
    // Counts the call before waiting, so a test can see that a load has begun while hold still
    // keeps it from finishing. The counter and the flag are atomic because a worker thread runs
    // the load while the test thread reads one and writes the other.
    int load_imp() override
    {
        ++loads;
        while (hold)
            QThread::msleep(1);
        // The children are in place before the folder reports itself loaded; the other order would
        // announce a folder that is still empty.
        setChildren_imp(make(this));
        setLoaded(true);
        return 0;
    }
    // Clears the flag on this folder alone. A change in a folder also marks the vault above it, so
    // tests that look at both must clear both.
    void markSaved() { saveNeeded.store(false); }

    Maker make;
    std::atomic<int> loads { 0 };
    std::atomic<bool> hold { false };
};

// Builds a file for a LazyFolder's maker, whose returned list load_imp hands to setChildren_imp. A
// null id leaves the file with whatever id it was constructed with.
VYNFile *fileIn(VYNItemContainer *parent, const QString &name, qint64 size = 0, const QUuid &id = QUuid())
{
    auto *file = new VYNFile(parent);
    file->setName_imp(name);
    file->setSize(size);
    if (!id.isNull())
        file->setUuid(id);
    return file;
}

// Gives the names in index order, so a comparison checks the order of the children as well as
// which ones are there.
QStringList childNames(VYNItemContainer *c)
{
    QStringList names;
    for (int i = 0; i < c->childCount_imp(); ++i)
        names << c->childAt_imp(i)->getName();
    return names;
}

// Entries "name/" (folder), "name/=n" (folder holding a file of n bytes), "name=n@year" (file),
// "name=n@-" (file without a modification date).
void addEntries(VYNItemContainer *c, const QStringList &entries)
{
    // "n=1@2043" splits into the name n, size 1 and year 2043. A plain "e" has an empty rest, so
    // size and year both come out as 0. For "u=1@-" the year also reads as 0, because "-" is no
    // number, and the ending "@-" is what tells it apart from an entry that says nothing about a
    // date.
    for (const QString &entry : entries) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString rest = entry.section(QLatin1Char('='), 1);
        const qint64 size = rest.section(QLatin1Char('@'), 0, 0).toLongLong();
        const int year = rest.section(QLatin1Char('@'), 1).toInt();
        if (name.endsWith(QLatin1Char('/'))) {
            VYNFolder *folder = c->addFolder_imp(name.chopped(1));
            // A folder has no size of its own to set, so the wanted size goes into a file inside
            // it. Size 0 leaves the folder empty.
            if (size)
                folder->addFile_imp(QStringLiteral("inner"))->setSize(size);
            continue;
        }
        VYNFile *file = c->addFile_imp(name);
        file->setSize(size);
        // Three cases: a year sets the first of January of that year, "@-" stores an invalid date,
        // and an entry with neither keeps the date the new file already has.
        if (year)
            file->setModified(QDateTime(QDate(year, 1, 1), QTime(0, 0)));
        else if (rest.endsWith(QLatin1String("@-")))
            file->setModifiedExactly(QDateTime());
    }
}

}

class TestVYNItemContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void uniqueNames();
    void fileNameTakenGetsVariant();
    void unsafeFolderNamesRefused_data();
    void unsafeFolderNamesRefused();
    void rename();
    void removeIgnoresCaseButRemoveChildDoesNot();
    void lookups_data();
    void lookups();
    void sort_data();
    void sort();
    void walks();
    void transferStopsAtUnknownType();
    void sizeSumsStopAtTheRange_data();
    void sizeSumsStopAtTheRange();
    void forEachContainerStops();
    void removalDeletesStorageOfNeverOpenedFolders();
    void rereadUnchangedRecordDoesNotMarkSave();
    void firstLoadRunsOnce();
    void removedItemsDieOnTheApplicationThread();

private:
    // Created by init and destroyed by cleanup, so a test may leave its items in the tree but must
    // not delete the vault itself.
    TestVault *vault = nullptr;
};

void TestVYNItemContainer::initTestCase()
{
    setLogLevel(Debug);
    VYNItemTryLocker::setDefaultTimeout(2000);
}

void TestVYNItemContainer::init()
{
    vault = new TestVault(QStringLiteral("V"), QString(), 1); // format 1: sizes are always summed
}

void TestVYNItemContainer::cleanup()
{
    // Qt Test calls this after a failed test too, so the tree is released even when a check
    // returned early.
    destroyTree(vault);
}

void TestVYNItemContainer::uniqueNames()
{
    QCOMPARE(vault->addFolder_imp(QStringLiteral("N"))->getName(), QStringLiteral("N"));
    QCOMPARE(vault->addFolder_imp(QStringLiteral("N"))->getName(), QStringLiteral("N_1"));
    QCOMPARE(vault->addFolder_imp(QStringLiteral("N"))->getName(), QStringLiteral("N_2"));

    // Numbering starts again in each container: the vault already holds N_1, yet this folder hands
    // it out too. "n" and "N" count as the same name, and the suffix is added to the spelling that
    // was asked for.
    VYNFolder *other = vault->addFolder_imp(QStringLiteral("other"));
    other->addFolder_imp(QStringLiteral("n"));
    QCOMPARE(other->addFolder_imp(QStringLiteral("N"))->getName(), QStringLiteral("N_1"));
    QVERIFY(vault->isSaveNeeded());
}

void TestVYNItemContainer::fileNameTakenGetsVariant()
{
    LogCapture capture;
    VYNFolder *folder = vault->addFolder_imp(QStringLiteral("docs"));
    folder->addFile_imp(QStringLiteral("/home/u/a.txt"));
    // Only the last part of the path becomes the name. A.TXT clashes with a.txt because case is
    // ignored, and the suffix goes after the extension, not before it.
    VYNFile *second = folder->addFile_imp(QStringLiteral("/elsewhere/A.TXT"));
    QCOMPARE(second->getName(), QStringLiteral("A.TXT_1"));
    QCOMPARE(folder->getName(), QStringLiteral("docs"));
    QVERIFY(capture.count('E', QStringLiteral("Name already exists")) >= 1);
}

void TestVYNItemContainer::unsafeFolderNamesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("..") << ".." << false;
    QTest::newRow(".") << "." << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a/b") << "a/b" << false;
    // The null character is inserted through arg because a plain C string, as used in the other
    // rows, would end at it and the row would test just "a".
    QTest::newRow("NUL") << QStringLiteral("a%1").arg(QChar(0)) << false;
    QTest::newRow("colon stays allowed") << "a:b" << true;
    QTest::newRow("dots inside") << "..a" << true;
}

void TestVYNItemContainer::unsafeFolderNamesRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // One valid folder is there beforehand, so the child count is 1 after a refusal and 2 after an
    // accepted name, and the rename below has something to work on.
    vault->addFolder_imp(QStringLiteral("ok"));
    // Stays 0 when nothing is thrown, which is how an accepted name shows up.
    int code = 0;
    try {
        vault->addFolder_imp(name);
    } catch (const VYNException &e) {
        code = e.code();
    }
    QCOMPARE(code, accepted ? 0 : 3);
    QCOMPARE(vault->childCount_imp(), accepted ? 2 : 1);

    // The same name is now tried through renameItem. A refused name gives code 3 again. An
    // accepted one was taken by the folder just added, so it gives code 1 for a duplicate. Either
    // way the folder must still be found as "ok".
    code = 0;
    try {
        vault->renameItem(QStringLiteral("ok"), name);
    } catch (const VYNException &e) {
        code = e.code();
    }
    QCOMPARE(code, accepted ? 1 : 3); // an accepted name is taken by now
    QVERIFY(vault->findChild(QStringLiteral("ok")));
}

void TestVYNItemContainer::rename()
{
    LogCapture capture;
    VYNFolder *a = vault->addFolder_imp(QStringLiteral("a"));
    vault->addFolder_imp(QStringLiteral("B"));

    // A new name that differs only in case is ignored without an exception, and the old spelling
    // stays.
    vault->renameItem(QStringLiteral("a"), QStringLiteral("A"));
    QCOMPARE(a->getName(), QStringLiteral("a"));

    try {
        vault->renameItem(QStringLiteral("a"), QStringLiteral("b"));
        // Reached only if the clash with "B" went unnoticed; without it a missing exception would
        // pass silently.
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Duplicate item name."));
        QCOMPARE(e.code(), 1);
    }
    QCOMPARE(a->getName(), QStringLiteral("a"));

    // An unknown source name is logged as an error and does not throw, unlike a clash with an
    // existing name.
    vault->renameItem(QStringLiteral("missing"), QStringLiteral("c"));
    QCOMPARE(capture.count('E', QStringLiteral("file does not exists")), 1);

    // Adding the folders already marked the vault, so the flag is cleared to make the check at the
    // end depend on this rename alone.
    vault->markSaved();
    vault->renameItem(QStringLiteral("A"), QStringLiteral("c"));
    QCOMPARE(a->getName(), QStringLiteral("c"));
    // The lookup by name must follow the rename: the new name finds the folder in any case, and
    // the old one finds nothing.
    QCOMPARE(vault->findChild(QStringLiteral("C")), a);
    QCOMPARE(vault->findChild(QStringLiteral("a")), nullptr);
    QVERIFY(vault->isSaveNeeded());
}

void TestVYNItemContainer::removeIgnoresCaseButRemoveChildDoesNot()
{
    addEntries(vault, { QStringLiteral("x"), QStringLiteral("y") });
    // An exact match is needed here, so "X" leaves x in place and both children remain.
    // removeItem_imp then finds the same item under the same spelling.
    vault->removeChild_imp(QStringLiteral("X"));
    QCOMPARE(vault->childCount_imp(), 2);
    QVERIFY(vault->removeItem_imp(QStringLiteral("X")));
    QCOMPARE(childNames(vault), QStringList { QStringLiteral("y") });
    QVERIFY(!vault->removeItem_imp(QStringLiteral("none")));
    vault->removeChild_imp(QStringLiteral("y"));
    QCOMPARE(vault->childCount_imp(), 0);
}

// The two lookups differ at the edges. findItem gives nothing for an empty path or a trailing
// slash, while findContainerByPath takes an empty path as the vault itself, accepts the trailing
// slash and gives nothing when the path ends at a file. Found paths begin with the vault's name
// "V", without a leading slash.
void TestVYNItemContainer::lookups_data()
{
    QTest::addColumn<bool>("byContainer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found"); // item path, "-" for none
    QTest::newRow("item /") << false << "/"
                            << "V";
    QTest::newRow("item file") << false << "/docs/one.txt"
                               << "V/docs/one.txt";
    QTest::newRow("item ignores case") << false << "DOCS/SUB"
                                       << "V/docs/sub";
    QTest::newRow("item below a file") << false << "/docs/one.txt/x"
                                       << "-";
    QTest::newRow("item trailing /") << false << "/docs/"
                                     << "-";
    QTest::newRow("item empty") << false << ""
                                << "-";
    QTest::newRow("item missing") << false << "/nope"
                                  << "-";
    QTest::newRow("container trailing /") << true << "docs/"
                                          << "V/docs";
    QTest::newRow("container empty") << true << ""
                                     << "V";
    QTest::newRow("container nested") << true << "/docs/sub"
                                      << "V/docs/sub";
    QTest::newRow("container is a file") << true << "/docs/one.txt"
                                         << "-";
}

void TestVYNItemContainer::lookups()
{
    QFETCH(bool, byContainer);
    QFETCH(QString, path);
    QFETCH(QString, found);
    VYNFolder *docs = vault->addFolder_imp(QStringLiteral("docs"));
    addEntries(docs, { QStringLiteral("one.txt"), QStringLiteral("sub/") });
    VYNItem *item = byContainer ? vault->findContainerByPath(path) : vault->findItem(path);
    QCOMPARE(item ? item->getPath() : QStringLiteral("-"), found);
}

void TestVYNItemContainer::sort_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // The size of c.txt is beyond a signed 32-bit integer, so a comparison that narrows sizes
    // would put it in the wrong place. B counts 5 bytes through the file inside it.
    const QStringList mixed { "B/=5", "a/", "c.txt=3000000000", "D.txt=1024", "e" };
    QTest::newRow("name: folders first, case ignored")
        << mixed << 0 << 0 << QStringList { "a", "B", "c.txt", "D.txt", "e" };
    QTest::newRow("name reversed") << mixed << 0 << 1 << QStringList { "e", "D.txt", "c.txt", "B", "a" };
    QTest::newRow("type") << mixed << 1 << 0 << QStringList { "a", "B", "c.txt", "D.txt", "e" };
    // Folders are not grouped first in this column. a and e both have size 0 and keep their entry
    // order, then come B with 5, D.txt with 1024 and c.txt with 3000000000.
    QTest::newRow("size: 1 KB before 3 GB") << mixed << 5 << 0 << QStringList { "a", "e", "B", "D.txt", "c.txt" };
    // Equal keys keep the order they had, in either direction.
    const QStringList sizeTies { "p=5", "q=3", "r=5", "s=3" };
    QTest::newRow("size ties") << sizeTies << 5 << 0 << QStringList { "q", "s", "p", "r" };
    // Reversing swaps the groups but not the items within them: p and r (5) come before q and s
    // (3). Simply turning the ascending list around would give r, p, s, q.
    QTest::newRow("size ties reversed") << sizeTies << 5 << 1 << QStringList { "p", "r", "q", "s" };
    const QStringList dated { "o=1@2041", "n=1@2043", "m=1@2042" };
    QTest::newRow("modified: later first") << dated << 2 << 0 << QStringList { "n", "m", "o" };
    QTest::newRow("modified reversed") << dated << 2 << 1 << QStringList { "o", "m", "n" };
    QTest::newRow("modified ties") << QStringList { "d=1@2041", "c=1@2042", "b=1@2041", "a=1@2042" } << 2 << 0
                                   << QStringList { "c", "a", "d", "b" };
    // An item without a date is equal to every other: it keeps its place, the others sort around it.
    QTest::newRow("undated keep their place") << QStringList { "k=1@2041", "u=1@-", "l=1@2043", "j=1@2041", "v=1@-",
        "i=1@2042" } << 2 << 0 << QStringList { "l", "u", "i", "k", "v", "j" };
    // A column or an order that sort does not know leaves the children as they were.
    QTest::newRow("unknown column") << dated << 7 << 0 << QStringList { "o", "n", "m" };
    QTest::newRow("unknown order") << dated << 2 << 2 << QStringList { "o", "n", "m" };
}

void TestVYNItemContainer::sort()
{
    QFETCH(QStringList, entries);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    addEntries(vault, entries);
    // In the row with undated items, u and v stay at positions 1 and 4. The dated ones share
    // positions 0, 2, 3 and 5, later first: l (2043), i (2042), then k and j (both 2041) in their
    // entry order.
    vault->sort(column, order);
    QCOMPARE(childNames(vault), expected);
    QCOMPARE(vault->findChild(expected.first()), vault->childAt_imp(0)); // the name index still holds
}

void TestVYNItemContainer::walks()
{
    VYNFolder *docs = vault->addFolder_imp(QStringLiteral("docs"));
    addEntries(docs, { QStringLiteral("one.txt=10"), QStringLiteral("sub/=20") });
    addEntries(vault, { QStringLiteral("three=3") });
    VYNItem *three = vault->findChild(QStringLiteral("three"));

    TransferList out;
    qint64 total = 0;
    // A folder is listed before its contents, so a receiver that works through the list in order
    // can create the folder first. Folders add nothing to the total: 10 + 20 + 3 = 33.
    QVERIFY(VYNItemContainer::collectTransferEntries({ docs, three }, out, QStringLiteral("/out"), total));
    QCOMPARE(total, qint64(33));
    QStringList seen;
    for (const TransferEntry &e : out)
        seen << QStringLiteral("%1|%2|%3|%4").arg(e.localPath, e.vaultPath).arg(e.isFolder).arg(e.size);
    QCOMPARE(seen,
        QStringList({ "/out/docs|V/docs|1|0", "/out/docs/one.txt|V/docs/one.txt|0|10", "/out/docs/sub|V/docs/sub|1|0",
            "/out/docs/sub/inner|V/docs/sub/inner|0|20", "/out/three|V/three|0|3" }));

    QCOMPARE(vault->countFiles(), 3);
    // With a folder as argument only the files below it count: one.txt and inner, but not three.
    QCOMPARE(vault->countFiles(docs), 2);
    QCOMPARE(vault->getSize(), qint64(33));

    QStringList visited;
    // This walk goes the other way, children before their parent, with the starting container
    // last. Files are not visited.
    QVERIFY(vault->forEachContainer([&](VYNItemContainer *c) { visited << c->getName(); }));
    QCOMPARE(visited, QStringList({ "sub", "docs", "V" }));

    QStringList paths;
    // Fills paths in step with the returned items, parents first, each path starting with the
    // given base. The folder passed in is itself part of the result.
    const QList<VYNItem *> items = VYNItemContainer::collectItems({ docs }, QStringLiteral("base"), paths);
    QCOMPARE(items.size(), 4);
    QCOMPARE(paths, QStringList({ "base/docs", "base/docs/one.txt", "base/docs/sub", "base/docs/sub/inner" }));
}

void TestVYNItemContainer::sizeSumsStopAtTheRange_data()
{
    QTest::addColumn<qint64>("each");
    QTest::addColumn<qint64>("sum");
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();
    QTest::newRow("in range") << qint64(1) << qint64(3);
    // The value is 2^62. Two of them make 2^63, one more than the largest qint64, so the sum has
    // to stop at the maximum.
    QTest::newRow("over the top") << max / 2 + 1 << max;
    // The value is -2^62. Two of them reach the minimum exactly, and the third would go below it.
    QTest::newRow("under the bottom") << min / 2 << min;
}

void TestVYNItemContainer::sizeSumsStopAtTheRange()
{
    // Record sizes are read from index files: three of them must not overflow a folder's sum.
    QFETCH(qint64, each);
    QFETCH(qint64, sum);
    VYNFolder *docs = vault->addFolder_imp(QStringLiteral("docs"));
    for (const QString &name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }) {
        VYNFile *file = docs->addFile_imp(name);
        file->setSize(each);
        // Logical and physical sizes are summed separately, so both are set and both sums are
        // checked.
        file->setPhysicalSize(each);
    }
    QCOMPARE(vault->getSize(), sum);
    QCOMPARE(docs->getPhysicalSize(), sum);
    TransferList out;
    qint64 total = 0;
    QVERIFY(VYNItemContainer::collectTransferEntries({ docs }, out, QStringLiteral("/out"), total));
    QCOMPARE(total, sum);
}

void TestVYNItemContainer::transferStopsAtUnknownType()
{
    addEntries(vault, { QStringLiteral("a=1"), QStringLiteral("b=2") });
    // A root-like item (type 7) is no transfer source.
    class Root : public VYNFolder
    {
    public:
        // Has no parent and lives on the stack, so it never joins the vault's tree and cleanup
        // does not try to delete it.
        Root()
            : VYNFolder(nullptr, QStringLiteral("root"))
        {
        }
        int type() const override { return TypeRoot; }
    } root;
    TransferList out;
    qint64 total = 0;
    QVERIFY(!VYNItemContainer::collectTransferEntries(
        { vault->childAt_imp(0), &root, vault->childAt_imp(1) }, out, QStringLiteral("/t"), total));
    // The walk stops at the second item. What was gathered before it stays in the list and the
    // total, so a caller must look at the return value before using either.
    QCOMPARE(out.size(), 1);
    QCOMPARE(total, qint64(1));
}

void TestVYNItemContainer::forEachContainerStops()
{
    vault->addFolder_imp(QStringLiteral("a"));
    // Already set before the walk starts, so not even the first container is visited and the
    // result is false.
    std::atomic<int> stop { 1 };
    int calls = 0;
    QVERIFY(!vault->forEachContainer([&](VYNItemContainer *) { ++calls; }, &stop));
    QCOMPARE(calls, 0);
}

void TestVYNItemContainer::removalDeletesStorageOfNeverOpenedFolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto *stored = new TestVault(QStringLiteral("S"), dir.path(), 3);
    const QUuid outerId = QUuid::createUuid(), innerId = QUuid::createUuid();
    const QUuid f1 = QUuid::createUuid(), f2 = QUuid::createUuid();
    // The makers run only when a folder is loaded. The inner one runs after the outer one has
    // returned, so it needs its own copy of the helper lambda; capturing that by reference would
    // leave it dangling.
    auto *outer = new LazyFolder(stored, QStringLiteral("L"), [=](LazyFolder *self) {
        // As read from stored indexes: the index on disk names them.
        auto named = [](VYNFile *file) {
            file->noteNamedOnDisk();
            return file;
        };
        auto *inner = new LazyFolder(self, QStringLiteral("M"),
            [=](LazyFolder *m) { return QList<VYNItem *> { named(fileIn(m, QStringLiteral("f2"), 2, f2)) }; });
        inner->setUuid(innerId);
        return QList<VYNItem *> { named(fileIn(self, QStringLiteral("f1"), 1, f1)), inner };
    });
    outer->setUuid(outerId);
    stored->addItem_imp(outer);

    // A stored file lies in a directory named after the first two hex digits of its id, and a
    // folder's index lies under idx. An id starting with 3f is thus expected in 3f/3f... below the
    // vault's directory.
    auto storagePath = [&](const QUuid &id) {
        const QString hex = FileUtils::uuidHex(id);
        return dir.path() + QLatin1Char('/') + hex.left(2) + QLatin1Char('/') + hex;
    };
    auto indexPath = [&](const QUuid &id) { return dir.path() + QStringLiteral("/idx/") + FileUtils::uuidHex(id); };
    const QStringList files { storagePath(f1), storagePath(f2), indexPath(outerId), indexPath(innerId) };
    // The content does not matter, because LazyFolder takes its children from the maker and reads
    // no index file.
    for (const QString &path : files)
        QVERIFY(writeTestFile(path, "stored"));

    // This stand-in vault keeps no deletion queue: every stored file of the subtree, those of
    // the never-opened folders too, reaches it and is kept rather than deleted unsaved.
    LogCapture capture;
    QVERIFY(stored->removeItem(QStringLiteral("l")));
    for (const QString &path : files) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(capture.count('E', path), 1);
    }
    // Nothing opened the folder before, so this one load was made by the removal. Only through it
    // could the files f1 and f2 and the inner folder be found at all.
    QCOMPARE(outer->loads.load(), 1);
    QVERIFY(stored->forgotten.contains(indexPath(outerId)));
    QVERIFY(stored->forgotten.contains(indexPath(innerId)));
    destroyTree(stored);
}

void TestVYNItemContainer::rereadUnchangedRecordDoesNotMarkSave()
{
    auto *folder = new LazyFolder(vault, QStringLiteral("f"), [](LazyFolder *) { return QList<VYNItem *>(); });
    // Marked as loaded at once, so that no later call runs the maker and replaces the child added
    // below.
    folder->setLoaded(true);
    vault->addItem_imp(folder);
    VYNFile *child = folder->addFile_imp(QStringLiteral("c"));
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    child->serialize_imp(out, 3);
    folder->markSaved();
    vault->markSaved();

    VYNDataStream in(bytes);
    // Reading the record gives back the very same object and takes it out of the folder, ready to
    // be placed again. That detach must not count as a change, or merely rereading an index would
    // ask for a save.
    QCOMPARE(VYNItemContainer::readItem(in, 3, folder), child);
    QCOMPARE(folder->childCount_imp(), 0);
    QVERIFY(!folder->isSaveNeeded());
    QVERIFY(!vault->isSaveNeeded());

    // Puts the child back for the comparison case. Both flags are cleared afterwards, so the
    // detach below is the only thing that can set them.
    folder->addItem_imp(child);
    folder->markSaved();
    vault->markSaved();
    folder->removeChildItem(child); // an ordinary detach does count as a change
    QVERIFY(folder->isSaveNeeded());
    QVERIFY(vault->isSaveNeeded());
    // Once detached, the child is no longer in the tree that cleanup destroys, so it is deleted
    // here.
    delete child;
}

void TestVYNItemContainer::firstLoadRunsOnce()
{
    auto *folder = new LazyFolder(vault, QStringLiteral("lazy"), [](LazyFolder *self) {
        return QList<VYNItem *> { fileIn(self, QStringLiteral("a")), fileIn(self, QStringLiteral("b")) };
    });
    vault->addItem_imp(folder);
    // Set before the first thread starts; otherwise the load could finish before the second thread
    // arrives.
    folder->hold = true;
    // The value -1 cannot be a file count, so it shows a thread that never stored its result.
    std::atomic<int> first { -1 }, second { -1 };
    QThread *t1 = startThread([&] { first = folder->countFiles(); });
    // Waits until the first thread is inside load_imp, so the second is sure to start while that
    // load is still running.
    QTRY_COMPARE(folder->loads.load(), 1);
    QThread *t2 = startThread([&] { second = folder->countFiles(); });
    // Gives the second thread time to reach the folder while it is still held.
    QTest::qWait(20);
    // Must come before the threads are waited for, since the load cannot end while hold is set.
    folder->hold = false;
    for (QThread *t : { t1, t2 }) {
        QVERIFY(t->wait(5000));
        delete t;
    }
    // The second caller has to wait for the running load and use its result. A load of its own
    // would raise the counter to 2, and not waiting could give it a count of 0.
    QCOMPARE(folder->loads.load(), 1);
    QCOMPARE(first.load(), 2);
    QCOMPARE(second.load(), 2);
}

void TestVYNItemContainer::removedItemsDieOnTheApplicationThread()
{
    VYNFolder *folder = vault->addFolder_imp(QStringLiteral("gone"));
    // A QPointer turns null when its object is destroyed, which lets the test tell a detached item
    // from a deleted one.
    QPointer<VYNItem> file = folder->addFile_imp(QStringLiteral("x"));
    QPointer<VYNItem> watched = folder;
    // The removal runs on a thread that ends right afterwards and so could not carry out a
    // deferred deletion itself.
    QThread *worker = startThread([&] { vault->removeItem(QStringLiteral("gone")); });
    QVERIFY(worker->wait(5000));
    delete worker;
    QCOMPARE(vault->childCount_imp(), 0);
    QVERIFY(watched && file); // still there for whoever held the pointers
    QCOMPARE(watched->getParent(), nullptr);
    // Deferred deletion happens in the thread an object belongs to, so the folder must still
    // belong to the application thread.
    QCOMPARE(watched->thread(), QCoreApplication::instance()->thread());
    // No event loop runs inside the test function, so pending deletions are carried out by hand.
    // The folder takes its file with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watched && !file);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
KW_TEST_GUILESS_MAIN(TestVYNItemContainer)
#include "tst_vynitemcontainer.moc"
