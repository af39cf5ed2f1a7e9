/*
 * Checks that names can be found by prefix, whatever their case, in one index shared by the whole
 * process. A test builds a small item tree in memory, fills the index by adding items or by a
 * rebuild that walks the tree, and then compares the found items, the key count and the debug
 * lines of the log. Where timing matters, a folder whose load calls back into the test holds,
 * stops or fails the walk at a known point, while a second thread runs the rebuild. Searches
 * return plain item pointers, so the index is emptied before the trees are destroyed.
 */
#include "testmain.h"
#include "testutil.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynsearchindex.h"

#include <QDeadlineTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>

namespace {

// The texts are matched as parts of a log line. None of them is contained in another, so a count
// of one never includes a line of another. The last one stops before the number and so matches
// whatever the key count is.
const QString Started = QStringLiteral("Search index rebuild started");
const QString Cleared = QStringLiteral("Search index cleared");
const QString Terminated = QStringLiteral("Search index build terminated");
const QString Complete = QStringLiteral("Search index build complete. Keys:");

// A never-opened folder: the walk loads it, and onLoad runs inside that load before its files
// appear, so a test can hold, stop or fail a rebuild at a known point.
class GateFolder : public VYNFolder
{
public:
    GateFolder(VYNItemContainer *parent, const QString &name, const QStringList &files)
        : VYNFolder(parent, name)
        , files(files)
    {
        // The folder enters its parent while it is being built, so its place among the children is
        // set by when a test creates it. In stopLeavesPartialIndex that puts it between "done" and
        // "late".
        parent->addItem_imp(this);
    }
    int load_imp() override
    {
        // Counted before the hook runs: a test on another thread that sees the count reach 1 knows
        // that the walk has arrived here and that the children are not set yet. The counter is
        // atomic because the two threads share it.
        ++loads;
        // If the hook throws, the lines below are skipped: the folder gets no children and is not
        // marked as loaded, so a later walk can load it again, then with the number 2.
        if (onLoad)
            onLoad(loads.load());
        QList<VYNItem *> items;
        for (const QString &name : files) {
            auto *file = new VYNFile(this);
            file->setName_imp(name);
            items << file;
        }
        setChildren_imp(items);
        setLoaded(true);
        return 0;
    }

    QStringList files;
    std::function<void(int)> onLoad;
    std::atomic<int> loads { 0 };
};

// Waits for a condition another thread brings about; false when it never came.
bool waitFor(const std::function<bool()> &condition)
{
    // Ten seconds is only the limit for a failing test. The condition is tested before the clock
    // on each round, so one that already holds returns true at once, without a sleep.
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

// Paths below a container: "a/b.txt" makes folder a and file b.txt in it, "a/" a folder only.
void addPaths(VYNItemContainer *top, const QStringList &paths)
{
    for (const QString &path : paths) {
        // "a/b.txt" splits into "a" and "b.txt": the loop handles "a" as a folder and the last
        // part becomes the file. "a/" splits into "a" and an empty part, which adds no file. A
        // plain "a" skips the loop and becomes a file directly below the top.
        const QStringList parts = path.split(QLatin1Char('/'));
        VYNItemContainer *c = top;
        for (int i = 0; i + 1 < parts.size(); ++i) {
            // The cast gives null both for a missing child and for a file of that name, and a
            // folder is added in either case. That is how the paths "alongprefix1" and
            // "alongprefix1/" give a file and a folder of one name.
            auto *next = dynamic_cast<VYNItemContainer *>(c->findChild(parts.at(i)));
            c = next ? next : c->addFolder_imp(parts.at(i));
        }
        if (!parts.last().isEmpty())
            c->addFile_imp(parts.last());
    }
}

QStringList names(const QList<VYNItem *> &items)
{
    QStringList out;
    for (VYNItem *item : items)
        out << item->getName();
    return out;
}

// Lines are compared without the space the log stream leaves at their end.
int countEndingWith(const LogCapture &log, const QString &text)
{
    // The end of the line is compared because the number stands there: "Keys: 1" is contained in
    // "Keys: 15", but that line does not end with it.
    int n = 0;
    for (const QString &line : log.lines('D'))
        n += line.trimmed().endsWith(text) ? 1 : 0;
    return n;
}

QString completeLine(qint64 keys)
{
    return QStringLiteral("Search index build complete. Keys: %1").arg(keys);
}

// Gives the first matching line, or -1 when there is none. As -1 is smaller than any real
// position, a test that compares two positions must first make sure that the earlier line exists.
int lineOf(const LogCapture &log, const QString &text)
{
    const QStringList lines = log.lines('D');
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(text))
            return i;
    }
    return -1;
}

VYNSearchIndex *searchIndex()
{
    return VYNSearchIndex::instance();
}

}

class TestVYNSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void findByPrefix_data();
    void findByPrefix();
    void itemAddedTwiceAndEmptyName();
    void removeItemDropsOnlyThatItem();
    void rebuildIndexesEveryItemBelowTheRoot();
    void rebuildReplacesThePreviousTable();
    void rebuildFromTheFileSystemRoot();
    void secondRebuildEndsTheFirst();
    void stopLeavesPartialIndex();
    void truncateDuringRebuildEmptiesIndex();
    void findAndClearDoNotWaitForRebuild();
    void failedLoadEndsRebuildAndReleasesIt();
    void manyItems();
    void nameOrderIsTheItemTablesOrder_data();
    void nameOrderIsTheItemTablesOrder();

private:
    FixtureRoot *newRoot();
    TestVault *newVault(VYNItemContainer *root, const QString &name, const QStringList &paths = {});

    // Trees made by newRoot. They are destroyed in cleanup, which also runs after a test that
    // ended early at a failed check.
    QList<FixtureRoot *> roots;
};

void TestVYNSearchIndex::initTestCase()
{
    // The tests read the index's progress from lines of level D, which need the debug level.
    setLogLevel(Debug);
    VYNItemTryLocker::setDefaultTimeout(2000);
}

void TestVYNSearchIndex::cleanup()
{
    // The index goes first: its entries point at items of the trees destroyed below.
    searchIndex()->clear();
    for (FixtureRoot *root : qAsConst(roots))
        destroyTree(root);
    roots.clear();
}

FixtureRoot *TestVYNSearchIndex::newRoot()
{
    roots << new FixtureRoot;
    return roots.last();
}

TestVault *TestVYNSearchIndex::newVault(VYNItemContainer *root, const QString &name, const QStringList &paths)
{
    auto *vault = new TestVault(name);
    root->addItem_imp(vault);
    addPaths(vault, paths);
    return vault;
}

void TestVYNSearchIndex::findByPrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    // Added in this order: Alpha, alps, beta, ALPINE, Ärger, äRMEL.
    const QStringList alp { "ALPINE", "alps", "Alpha" };
    // Matches come newest first. Alpha, alps and ALPINE were added as first, second and fourth, so
    // they are expected in the reverse order, with the case of the search text making no
    // difference.
    QTest::newRow("lower") << "al" << alp;
    QTest::newRow("upper") << "AL" << alp;
    QTest::newRow("mixed") << "aLp" << alp;
    QTest::newRow("whole name") << "alpha" << QStringList { "Alpha" };
    QTest::newRow("longer than any name") << "alphabet" << QStringList();
    QTest::newRow("inside a name") << "lp" << QStringList();
    QTest::newRow("name end") << "ta" << QStringList();
    // An empty text finds nothing; it does not count as a prefix of every name.
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("non-ascii case") << QStringLiteral("ÄR")
                                    << QStringList { QStringLiteral("äRMEL"), QStringLiteral("Ärger") };
    QTest::newRow("nothing") << "z" << QStringList();
}

void TestVYNSearchIndex::findByPrefix()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);

    TestVault *vault = newVault(newRoot(), "v", { "Alpha", "alps", "beta", "ALPINE", "Ärger", "äRMEL" });
    // The items are added one by one, without a rebuild, so the order of the children is the order
    // of adding that the expected lists rely on.
    for (int i = 0; i < vault->childCount_imp(); ++i)
        searchIndex()->addItem(vault->childAt_imp(i));
    QCOMPARE(names(searchIndex()->find(text)), found);
}

void TestVYNSearchIndex::itemAddedTwiceAndEmptyName()
{
    TestVault *vault = newVault(newRoot(), "v", { "note.txt", "other" });
    VYNItem *note = vault->childAt_imp(0);
    auto *unnamed = new VYNFile(vault);
    unnamed->setName_imp(QString());
    vault->addItem_imp(unnamed);

    searchIndex()->addItem(note);
    searchIndex()->addItem(vault->childAt_imp(1));
    // The second add of the same item makes a second entry and does not replace the first, so the
    // search below returns the item twice.
    searchIndex()->addItem(note);
    searchIndex()->addItem(unnamed);

    QCOMPARE(searchIndex()->find("NO"), (QList<VYNItem *> { note, note }));
    // A name gives one key for each of its prefixes, thus as many as it has characters. "note.txt"
    // has 8 and was added twice, "other" has 5 and the empty name has none, which makes 21.
    QCOMPARE(searchIndex()->keyCount(), qint64(2 * 8 + 5));
}

void TestVYNSearchIndex::removeItemDropsOnlyThatItem()
{
    TestVault *vault = newVault(newRoot(), "v", { "ab1", "ab2", "ab3" });
    for (int i = 0; i < 3; ++i)
        searchIndex()->addItem(vault->childAt_imp(i));
    // "ab2" now has two entries. The one removal below must drop both, while "ab1" and "ab3",
    // which share the prefixes "a" and "ab" with it, stay: 2 names of 3 characters leave 6 keys.
    searchIndex()->addItem(vault->childAt_imp(1));

    searchIndex()->removeItem(vault->childAt_imp(1));
    QCOMPARE(names(searchIndex()->find("ab")), (QStringList { "ab3", "ab1" }));
    QCOMPARE(searchIndex()->keyCount(), qint64(6));
    // Added again, the item counts as the newest and moves to the front, ahead of its old
    // neighbours.
    searchIndex()->addItem(vault->childAt_imp(1));
    QCOMPARE(names(searchIndex()->find("a")), (QStringList { "ab2", "ab3", "ab1" }));
}

void TestVYNSearchIndex::rebuildIndexesEveryItemBelowTheRoot()
{
    FixtureRoot *root = newRoot();
    TestVault *first = newVault(root, "Vault A", { "Var/vb.txt", "v.txt" });
    auto *lazy = new GateFolder(first, "vlazy", { "vdeep" });
    newVault(root, "Other", { "x/" });

    LogCapture log;
    searchIndex()->rebuildFrom(root);

    QCOMPARE(lazy->loads.load(), 1);
    // Walk order: a container's children are added once its subtree is done.
    QCOMPARE(names(searchIndex()->find("V")), (QStringList { "Vault A", "vlazy", "v.txt", "Var", "vdeep", "vb.txt" }));
    QCOMPARE(names(searchIndex()->find("vaults")), QStringList());
    QCOMPARE(names(searchIndex()->find("o")), QStringList { "Other" });
    QCOMPARE(names(searchIndex()->find("x")), QStringList { "x" });

    // The lengths of Vault A, Var, vb.txt, v.txt, vlazy, vdeep, Other and x, 37 in all. The root's
    // own name is not indexed and adds nothing.
    const qint64 keys = 7 + 3 + 6 + 5 + 5 + 5 + 5 + 1;
    QCOMPARE(searchIndex()->keyCount(), keys);
    const QStringList lines = log.lines('D');
    const int start = lineOf(log, Started);
    QVERIFY(start >= 0);
    QVERIFY(lines.at(start + 1).contains(Cleared));
    QVERIFY(lines.last().trimmed().endsWith(completeLine(keys)));
    QCOMPARE(log.count('D', Terminated), 0);
}

void TestVYNSearchIndex::rebuildReplacesThePreviousTable()
{
    FixtureRoot *root = newRoot();
    TestVault *vault = newVault(root, "v", { "one" });
    searchIndex()->rebuildFrom(root);
    // A second rebuild of an unchanged tree must still find "one" a single time: the new table
    // takes the place of the old one and is not added to it.
    searchIndex()->rebuildFrom(root);
    QCOMPARE(names(searchIndex()->find("o")), QStringList { "one" });

    // The tree changed: clear first, then rebuild, as the window does before a removal.
    searchIndex()->clear();
    vault->freeChild(vault->childAt_imp(0));
    // The freed child is deleted by a deferred-delete event. No event loop runs inside a test
    // function, so the event is delivered by hand and the old item is gone before the tree is
    // walked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    addPaths(vault, { "two" });
    searchIndex()->rebuildFrom(root);
    QCOMPARE(names(searchIndex()->find("o")), QStringList());
    QCOMPARE(names(searchIndex()->find("t")), QStringList { "two" });
    QCOMPARE(searchIndex()->keyCount(), qint64(1 + 3));
}

void TestVYNSearchIndex::rebuildFromTheFileSystemRoot()
{
    // This root is the program's own shared instance and is not in the list that cleanup destroys,
    // so the test takes its vault out again at the end, after clearing the index that points at
    // it.
    VYNFileSystem *root = VYNFileSystem::instance();
    auto *vault = new TestVault("Vault B");
    root->addItem_imp(vault);
    addPaths(vault, { "vnotes/" });

    LogCapture log;
    searchIndex()->rebuildSearchIndex();
    QCOMPARE(names(searchIndex()->find("v")), (QStringList { "Vault B", "vnotes" }));
    QCOMPARE(names(searchIndex()->find(root->getName())), QStringList());
    QVERIFY(log.lines('D').last().trimmed().endsWith(completeLine(7 + 6)));

    searchIndex()->clear();
    root->freeChild(vault);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestVYNSearchIndex::secondRebuildEndsTheFirst()
{
    FixtureRoot *root = newRoot();
    TestVault *vault = newVault(root, "v", { "alpha" });
    auto *gate = new GateFolder(vault, "gate", { "gamma" });
    // The first rebuild stays in this load until a stop is requested. It then finishes loading the
    // folder, so the second walk finds the gate's file already there.
    gate->onLoad = [](int) { waitFor([] { return searchIndex()->stopRequested(); }); };

    LogCapture log;
    QThread *first = startThread([root] { searchIndex()->rebuildFrom(root); });
    // Without this wait the second rebuild could get the index before the first one, and there
    // would be no running walk to end.
    QVERIFY(waitFor([gate] { return gate->loads.load() == 1; }));
    // The first holds the index inside the gate's load until this one asks it to stop.
    searchIndex()->rebuildFrom(root);
    QVERIFY(first->wait(10000));
    delete first;

    QCOMPARE(log.count('D', Started), 2);
    QCOMPARE(log.count('D', Terminated), 1);
    // The lengths of "v", "alpha", "gate" and "gamma", 15 in all. Entries left over from the ended
    // walk would raise the number.
    const qint64 keys = 1 + 5 + 4 + 5;
    QCOMPARE(countEndingWith(log, completeLine(keys)), 1);
    // Both lines are known to exist from the checks above, so a missing line, which gives -1,
    // cannot make this comparison true by accident.
    QVERIFY(lineOf(log, Terminated) < lineOf(log, Complete));
    QCOMPARE(names(searchIndex()->find("g")), (QStringList { "gate", "gamma" }));
    QCOMPARE(names(searchIndex()->find("a")), QStringList { "alpha" });
}

void TestVYNSearchIndex::stopLeavesPartialIndex()
{
    FixtureRoot *root = newRoot();
    TestVault *vault = newVault(root, "v", { "done/d1" });
    auto *gate = new GateFolder(vault, "gate", { "g1" });
    addPaths(vault, { "late" });
    // A cancel arriving while the walk is inside the gate.
    gate->onLoad = [](int) { searchIndex()->stop(); };

    LogCapture log;
    searchIndex()->rebuildFrom(root);
    QCOMPARE(log.count('D', Terminated), 1);
    QCOMPARE(log.count('D', Complete), 0);
    QCOMPARE(names(searchIndex()->find("d")), QStringList { "d1" });
    QCOMPARE(names(searchIndex()->find("g")), QStringList());
    QCOMPARE(names(searchIndex()->find("l")), QStringList());
    // Only "d1" was added before the stop. "done", "gate", "late" and "v" belong to containers
    // whose subtrees were not finished, so the index holds the 2 keys of one name.
    QCOMPARE(searchIndex()->keyCount(), qint64(2));
    QVERIFY(searchIndex()->stopRequested());

    // The stop lasts until the next rebuild has the index; that one runs in full.
    searchIndex()->rebuildFrom(root);
    QVERIFY(!searchIndex()->stopRequested());
    QCOMPARE(names(searchIndex()->find("g")), (QStringList { "gate", "g1" }));
    QCOMPARE(log.count('D', Complete), 1);
}

void TestVYNSearchIndex::truncateDuringRebuildEmptiesIndex()
{
    FixtureRoot *root = newRoot();
    TestVault *vault = newVault(root, "v", { "kept" });
    auto *gate = new GateFolder(vault, "gate", { "g1" });
    gate->onLoad = [](int) { waitFor([] { return searchIndex()->stopRequested(); }); };
    // An entry from before the rebuild, so that the check at the end covers older content as well
    // as what the walk adds.
    searchIndex()->addItem(vault);

    LogCapture log;
    QThread *rebuild = startThread([root] { searchIndex()->rebuildFrom(root); });
    QVERIFY(waitFor([gate] { return gate->loads.load() == 1; }));
    searchIndex()->truncateSearchIndex();
    QVERIFY(rebuild->wait(10000));
    delete rebuild;

    QCOMPARE(log.count('D', Terminated), 1);
    QCOMPARE(log.count('D', Complete), 0);
    QVERIFY(log.lines('D').last().contains(Cleared));
    QCOMPARE(searchIndex()->keyCount(), qint64(0));
    QCOMPARE(names(searchIndex()->find("v")), QStringList());
    QCOMPARE(names(searchIndex()->find("k")), QStringList());
    // Unlike a plain stop, which stays set until the next rebuild, the truncation leaves no stop
    // request behind.
    QVERIFY(!searchIndex()->stopRequested());
}

void TestVYNSearchIndex::findAndClearDoNotWaitForRebuild()
{
    FixtureRoot *shown = newRoot();
    newVault(shown, "Vault A", { "Var/vb.txt", "v.txt" });
    searchIndex()->rebuildFrom(shown);
    const QStringList before { "Vault A", "v.txt", "Var", "vb.txt" };

    FixtureRoot *next = newRoot();
    TestVault *vault = newVault(next, "w", { "early/e1" });
    auto *gate = new GateFolder(vault, "gate", { "g1" });
    std::atomic<bool> release { false };
    // The hook refers to a local variable of this test, so the rebuild thread has to be finished
    // before the function returns.
    gate->onLoad = [&release](int) { waitFor([&release] { return release.load(); }); };

    QThread *rebuild = startThread([next] { searchIndex()->rebuildFrom(next); });
    QVERIFY(waitFor([gate] { return gate->loads.load() == 1; }));
    // The running rebuild has added e1 to its own table; searches still see the last one.
    QCOMPARE(names(searchIndex()->find("v")), before);
    QCOMPARE(names(searchIndex()->find("e")), QStringList());
    // Clearing does not stop the walk. It empties what searches see and also what the rebuild has
    // collected so far, which is "e1"; "early", "gate", "g1" and "w" are added after the release.
    searchIndex()->clear();
    QCOMPARE(names(searchIndex()->find("v")), QStringList());
    release = true;
    QVERIFY(rebuild->wait(10000));
    delete rebuild;

    // What the rebuild added before the clear is gone with it; the rest is there.
    QCOMPARE(names(searchIndex()->find("e")), QStringList { "early" });
    QCOMPARE(names(searchIndex()->find("g")), (QStringList { "gate", "g1" }));
    QCOMPARE(names(searchIndex()->find("w")), QStringList { "w" });
    QCOMPARE(names(searchIndex()->find("v")), QStringList());
}

void TestVYNSearchIndex::failedLoadEndsRebuildAndReleasesIt()
{
    FixtureRoot *root = newRoot();
    TestVault *vault = newVault(root, "v", { "done/d1" });
    auto *gate = new GateFolder(vault, "gate", { "g1" });
    gate->onLoad = [](int load) {
        if (load == 1)
            throw VYNException(15);
    };

    // The exception passes out of the rebuild to its caller, and what was added before it, "d1",
    // can still be found.
    QVERIFY_EXCEPTION_THROWN(searchIndex()->rebuildFrom(root), VYNException);
    QCOMPARE(names(searchIndex()->find("d")), QStringList { "d1" });
    QCOMPARE(names(searchIndex()->find("g")), QStringList());

    LogCapture log;
    // Completes only if the failed rebuild gave the index free on its way out. The hook lets the
    // second load pass.
    searchIndex()->rebuildFrom(root);
    QCOMPARE(log.count('D', Complete), 1);
    QCOMPARE(names(searchIndex()->find("g")), (QStringList { "gate", "g1" }));
}

void TestVYNSearchIndex::manyItems()
{
    FixtureRoot *root = newRoot();
    TestVault *vault = newVault(root, "many");
    QList<VYNItem *> files;
    qint64 keys = 4;
    for (int d = 0; d < 100; ++d) {
        const QString folderName = QStringLiteral("d%1").arg(d);
        VYNFolder *folder = vault->addFolder_imp(folderName);
        keys += folderName.size();
        for (int i = 0; i < 1000; ++i) {
            VYNFile *file = folder->addFile_imp(QStringLiteral("F%1_%2").arg(d).arg(i));
            keys += file->getName().size();
            // Put in front, so that the list ends up newest first like the search result. Folders
            // are walked in the order they were made, which makes the last file of the last folder
            // the first result.
            files.prepend(file);
        }
    }

    LogCapture log;
    searchIndex()->rebuildFrom(root);
    QCOMPARE(countEndingWith(log, completeLine(keys)), 1);
    QCOMPARE(searchIndex()->keyCount(), keys);
    QCOMPARE(searchIndex()->find("f"), files);
    // Eleven names begin with this text: F99_99 itself and F99_990 to F99_999. F99_99 was added
    // first of them and so comes last.
    QCOMPARE(names(searchIndex()->find("f99_99")),
        (QStringList { "F99_999", "F99_998", "F99_997", "F99_996", "F99_995", "F99_994", "F99_993", "F99_992",
            "F99_991", "F99_990", "F99_99" }));
    QCOMPARE(searchIndex()->find("d").size(), 100);
}

void TestVYNSearchIndex::nameOrderIsTheItemTablesOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("order");
    // "a" matches most of the items and "ab", "alongprefix1" and "\u00e4" few of them, so that both
    // ways of reading the order are taken; in both directions.
    for (const char *text : { "a", "ab", "alongprefix1", "\u00e4" }) {
        for (int order : { int(Qt::AscendingOrder), int(Qt::DescendingOrder) })
            QTest::addRow("%s %s", text, order ? "down" : "up") << QString::fromUtf8(text) << order;
    }
}

// What the index hands out in Name order is what a stable sort of its found order by the item
// table's rule gives: containers first, upper-cased names, equal names newest first either way.
void TestVYNSearchIndex::nameOrderIsTheItemTablesOrder()
{
    QFETCH(QString, text);
    QFETCH(int, order);

    FixtureRoot *root = newRoot();
    // '_' sorts after upper-case letters and before lower-case ones; names alike past eight
    // units, equal names in several folders, a folder and a file of one name.
    QStringList paths { "ab", "aZ", "a_b", "a", "AB/ab", "AB/AB", "ac/ab", "ac/aBc", QStringLiteral("\u00e4pfel"),
        QStringLiteral("\u00c4pfel/ab"), "alongprefix1", "ALONGPREFIX10", "alongprefix2", "alongprefix1x",
        "alongprefix1/" };
    // Names that none of the searched texts matches. They sit in the same table and must stay out
    // of the results.
    for (int i = 0; i < 40; ++i)
        paths << QStringLiteral("b%1").arg(i);
    newVault(root, "v", paths);
    searchIndex()->rebuildFrom(root);

    QList<VYNItem *> expected = searchIndex()->find(text);
    QVERIFY(!expected.isEmpty());
    const auto less = [](VYNItem *a, VYNItem *b) {
        const bool aFile = a->type() == VYNItem::TypeFile;
        const bool bFile = b->type() == VYNItem::TypeFile;
        // With one file and one container, the container comes first: the result is true just when
        // the right-hand item is the file.
        if (aFile != bFile)
            return bFile;
        // Upper case decides where '_' falls: "ab" is compared as "AB", and 'B' sorts before '_',
        // so "ab" precedes "a_b". In lower case it would be the other way round.
        return QString::compare(a->getName().toUpper(), b->getName().toUpper()) < 0;
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(expected.begin(), expected.end(), less);
    else
        std::stable_sort(expected.begin(), expected.end(), [&](VYNItem *a, VYNItem *b) { return less(b, a); });
    const QList<VYNItem *> found = searchIndex()->findInNameOrder(text, Qt::SortOrder(order)).toList();
    // Names are compared first because they make a failure readable. The pointers compared next
    // also tell apart different items of the same name.
    QCOMPARE(names(found), names(expected));
    QCOMPARE(found, expected);
}

KW_TEST_GUILESS_MAIN(TestVYNSearchIndex)
#include "tst_vynsearchindex.moc"
