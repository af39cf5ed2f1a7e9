#include "testmain.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "viewtestutil.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynsearchmodel.h"

#include <QListView>
#include <QPointer>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtConcurrent>

#include <QtTest>

#include <functional>

// Items removed on pool threads while views show them: every model lets go before the item is
// deleted, and the next paint reads only live items (run under AddressSanitizer too).
class TestModelLifetime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void childOfTheShownFolderRemoved();
    void rowMovedAwayThenRemovedThere();
    void shownFolderItselfRemoved();
    void treeLetsGoOfFoldersOnly();
    void searchResultsLeaveBeforeDeletion();

private:
    // Records the reset of a model, its removal of rows and the deletion of the victim, in the
    // order they happen.
    void watch(QAbstractItemModel *model, VYNItem *item);
    static void onPool(std::function<void()> body);
    // Posted events in the order the application's loop takes them.
    static void runEventLoop();
    static void paint(QAbstractItemView *view);

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('9')));
    VYNVault *vault = nullptr;
    VYNFolder *docs = nullptr;
    QPointer<VYNItem> victim;
    QStringList events;
};

void TestModelLifetime::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestModelLifetime::init()
{
    events.clear();
    vault = addRootVault(tmp.filePath("work"), key);
    docs = vault->addFolder("Docs");
    for (const char *name : { "a.txt", "b.txt", "c.txt", "d.txt" })
        addFileItem(docs, name, 100, 100);
}

void TestModelLifetime::cleanup()
{
    delete VYNFileSystemModel::instance();
    delete VYNFileSystemTreeModel::instance();
    delete VYNSearchModel::instance();
    resetFileSystemRoot();
}

void TestModelLifetime::watch(QAbstractItemModel *model, VYNItem *item)
{
    victim = item;
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { events << "reset"; });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { events << "removed"; });
    connect(item, &QObject::destroyed, this, [this] { events << "deleted"; });
}

void TestModelLifetime::onPool(std::function<void()> body)
{
    QtConcurrent::run(QThreadPool::globalInstance(), body).waitForFinished();
}

void TestModelLifetime::runEventLoop()
{
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
}

void TestModelLifetime::paint(QAbstractItemView *view)
{
    view->viewport()->repaint();
    QVERIFY(!view->grab().isNull());
}

void TestModelLifetime::childOfTheShownFolderRemoved()
{
    VYNFileSystemModel *model = VYNFileSystemModel::instance();
    model->setRoot(docs);
    QTreeView details;
    QListView icons;
    details.setModel(model);
    icons.setModel(model);
    details.show();
    icons.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    QVERIFY(QTest::qWaitForWindowExposed(&icons));
    paint(&details);
    watch(model, docs->findChild("c.txt"));

    details.setCurrentIndex(model->index(3, 0));
    onPool([this] { docs->removeItem("c.txt"); });
    runEventLoop();
    // Its row alone goes: the current row stays on the item it was on.
    QCOMPARE(events, (QStringList { "removed", "deleted" }));
    paint(&details);
    paint(&icons);
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(VYNFileSystemModel::itemFromIndex(details.currentIndex()), docs->findChild("d.txt"));
}

void TestModelLifetime::rowMovedAwayThenRemovedThere()
{
    VYNFolder *other = vault->addFolder("Other");
    VYNFileSystemModel *model = VYNFileSystemModel::instance();
    model->setRoot(docs);
    QTreeView details;
    details.setModel(model);
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    VYNItem *moved = docs->findChild("b.txt");
    watch(model, moved);

    // As a rename through the mount does: taken out and put elsewhere, no notice.
    onPool([&] {
        VYNItemTryLocker locker(vault, true);
        docs->removeChildItem_imp(moved);
        other->addItem_imp(moved);
    });
    runEventLoop();
    QCOMPARE(events, QStringList());
    onPool([&] { other->removeItem("b.txt"); });
    runEventLoop();
    QCOMPARE(events, (QStringList { "removed", "deleted" }));
    paint(&details);
    QCOMPARE(model->rowCount(), 3);
}

void TestModelLifetime::shownFolderItselfRemoved()
{
    VYNFolder *inner = docs->addFolder("Inner");
    addFileItem(inner, "deep.txt");
    VYNFileSystemModel *model = VYNFileSystemModel::instance();
    model->setRoot(inner);
    QListView icons;
    icons.setModel(model);
    icons.show();
    QVERIFY(QTest::qWaitForWindowExposed(&icons));
    watch(model, inner);

    onPool([this] { vault->removeItem("Docs"); });
    runEventLoop();
    QCOMPARE(events.value(0), QStringLiteral("reset"));
    QCOMPARE(events.last(), QStringLiteral("deleted"));
    // Nothing to show of it any more: back to the vault list.
    QCOMPARE(model->root(), static_cast<VYNItemContainer *>(VYNFileSystem::instance()));
    paint(&icons);
    QCOMPARE(model->rowCount(), 1);
}

void TestModelLifetime::treeLetsGoOfFoldersOnly()
{
    VYNFolder *sub = docs->addFolder("Sub");
    sub->addFolder("Deeper");
    docs->addFolder("Kept");
    VYNFileSystemTreeModel *model = VYNFileSystemTreeModel::instance();
    model->reset(VYNFileSystem::instance());
    QTreeView tree;
    tree.setModel(model);
    model->setView(&tree);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    tree.expandAll();
    paint(&tree);
    const QModelIndex docsRow = model->index(0, 0, model->index(0, 0));
    QVERIFY(tree.isExpanded(docsRow));
    watch(model, docs->findChild("a.txt"));

    // A file is not in the tree: the tree stays as it is.
    onPool([this] { docs->removeItem("a.txt"); });
    runEventLoop();
    QCOMPARE(events, QStringList { "deleted" });
    QVERIFY(tree.isExpanded(docsRow));

    events.clear();
    watch(model, sub);
    onPool([this] { docs->removeItem("Sub"); });
    runEventLoop();
    // Its row alone goes (the model is watched twice now): the rest stays expanded.
    QCOMPARE(events.value(0), QStringLiteral("removed"));
    QVERIFY(!events.contains(QStringLiteral("reset")));
    QCOMPARE(events.last(), QStringLiteral("deleted"));
    QVERIFY(tree.isExpanded(docsRow));
    tree.expandAll();
    paint(&tree);
    QCOMPARE(model->rowCount(model->index(0, 0, model->index(0, 0))), 1);
}

void TestModelLifetime::searchResultsLeaveBeforeDeletion()
{
    VYNSearchModel *model = VYNSearchModel::instance();
    VYNItem *kept = docs->findChild("a.txt");
    VYNItem *removed = docs->findChild("d.txt");
    model->setResults({ kept, docs, removed });
    QTreeView results;
    results.setModel(model);
    results.show();
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    watch(model, removed);

    // Something not among the results goes: they stay.
    onPool([this] { docs->removeItem("b.txt"); });
    runEventLoop();
    QCOMPARE(model->rowCount(), 3);

    onPool([this] { docs->removeItem("d.txt"); });
    runEventLoop();
    QCOMPARE(events, (QStringList { "removed", "deleted" }));
    QCOMPARE(model->rowCount(), 2);
    paint(&results);

    // Below a result that goes: gone too, before the deletion.
    events.clear();
    watch(model, kept);
    onPool([this] { vault->removeItem("Docs"); });
    runEventLoop();
    QCOMPARE(events.value(0), QStringLiteral("removed"));
    QCOMPARE(events.last(), QStringLiteral("deleted"));
    QCOMPARE(model->rowCount(), 0);
    paint(&results);
}

KW_TEST_MAIN(TestModelLifetime)
#include "tst_modellifetime.moc"
