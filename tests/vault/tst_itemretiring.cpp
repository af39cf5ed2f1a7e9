/*
 * Checks that items removed from a vault tree are reported through the itemsRetiring signal before
 * they are deleted, even when the removal ran on another thread. The cases build a small tree in a
 * fresh vault, record the signals and then remove or dispose of items. Deletion is expected only
 * once the event loop or deleteDisposedItems runs on the main thread. A guarded pointer to one
 * item shows whether it still exists, both during a signal and afterwards.
 */
#include "testmain.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynsearchindex.h"

#include <QPointer>
#include <QTemporaryDir>

#include <QtTest>

#include <functional>
#include <memory>

// Items taken out of the tree are announced by the root on the GUI thread while they still
// exist; only then are they deleted.
class TestItemRetiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void removalOnAThreadIsAnnouncedFirst_data();
    void removalOnAThreadIsAnnouncedFirst();
    void noticesCollapsePerContainer();
    void disposedOutsideTheTree();
    void searchIndexEmptiesBeforeTheDeletion();

private:
    struct Notice
    {
        VYNItemContainer *container;
        bool victimAlive;
        // True only if the item still exists and has no parent any more.
        bool victimDetached;
    };

    void listen();
    static void runOnThread(std::function<void()> body);
    // Posted events in the order the application's loop takes them.
    static void runEventLoop();

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('7')));
    std::unique_ptr<VaultSetup> setup;
    // A QPointer turns null when its object is destroyed, so deletion can be checked without
    // touching the item.
    QPointer<VYNItem> victim;
    QList<Notice> notices;
    QMetaObject::Connection connection;
};

void TestItemRetiring::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestItemRetiring::init()
{
    notices.clear();
    setup.reset(new VaultSetup(tmp.filePath("vault"), key));
    QVERIFY(setup->create());
}

void TestItemRetiring::cleanup()
{
    // Disconnected first, so that taking down the vault adds no notices; the folder is removed
    // after the vault object is gone.
    disconnect(connection);
    setup.reset();
    QDir(tmp.filePath("vault")).removeRecursively();
}

// Called once the tree is built and, where a victim is used, after it is set, because the flags
// are read while the signal is being handled.
void TestItemRetiring::listen()
{
    connection
        = connect(VYNFileSystem::instance(), &VYNFileSystem::itemsRetiring, this, [this](VYNItemContainer *container) {
              QCOMPARE(QThread::currentThread(), qApp->thread());
              notices.append({ container, !victim.isNull(), victim && !victim->getParent() });
          });
}

void TestItemRetiring::runOnThread(std::function<void()> body)
{
    // The main thread blocks in wait and runs no event loop, so what the body posts to it stays
    // pending until the caller handles events.
    QThread *thread = startThread(std::move(body));
    QVERIFY(thread->wait(20000));
    delete thread;
}

void TestItemRetiring::runEventLoop()
{
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
}

void TestItemRetiring::removalOnAThreadIsAnnouncedFirst_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("removeItem") << "removeItem";
    QTest::newRow("removeChild") << "removeChild";
    QTest::newRow("clear") << "clear";
    QTest::newRow("sub-folder") << "sub-folder";
}

void TestItemRetiring::removalOnAThreadIsAnnouncedFirst()
{
    QFETCH(QString, way);
    VYNFolder *docs = setup->vault->addFolder("Docs");
    VYNFolder *inner = docs->addFolder("Inner");
    VYNFile *file = docs->newFile();
    file->setName("a.txt");
    VYNFile *deep = inner->newFile();
    deep->setName("deep.txt");
    // For "sub-folder" the watched file sits one level below the removed folder, so the nested
    // container has to be announced too.
    victim = way == "sub-folder" ? static_cast<VYNItem *>(deep) : file;
    listen();

    runOnThread([&] {
        if (way == "removeItem")
            docs->removeItem("a.txt");
        else if (way == "removeChild")
            docs->removeChild("a.txt");
        else if (way == "clear")
            docs->clear();
        else
            docs->removeItem("Inner");
    });
    QVERIFY(victim); // nothing is deleted off the GUI thread
    QCOMPARE(notices.size(), 0);

    runEventLoop();
    QVERIFY(!victim);
    QVERIFY(!notices.isEmpty());
    // The removed item's own container is told, while the item is still there and detached.
    VYNItemContainer *from = way == "sub-folder" ? static_cast<VYNItemContainer *>(inner) : docs;
    // At least one notice must name the victim's own container, but all of them must find the
    // victim alive, so deletion comes after the last notice. Containers are compared by address,
    // as Inner may be gone by now.
    bool told = false;
    for (const Notice &notice : qAsConst(notices)) {
        QVERIFY(notice.victimAlive);
        QVERIFY(notice.victimDetached);
        told = told || notice.container == from;
    }
    QVERIFY(told);
}

void TestItemRetiring::noticesCollapsePerContainer()
{
    VYNFolder *docs = setup->vault->addFolder("Docs");
    VYNFolder *inner = docs->addFolder("Inner");
    // 100 files in each folder plus Inner make 201 removed items, yet only two notices are
    // expected, one for each container.
    for (int i = 0; i < 100; ++i) {
        docs->newFile()->setName(QString("f%1").arg(i));
        inner->newFile()->setName(QString("g%1").arg(i));
    }
    listen();
    runOnThread([&] { docs->clear(); });
    deleteDisposedItems();

    QList<VYNItemContainer *> told;
    for (const Notice &notice : qAsConst(notices))
        told.append(notice.container);
    // Inner's children go first, then Inner itself and the files of Docs.
    QCOMPARE(told, (QList<VYNItemContainer *> { inner, docs }));
}

void TestItemRetiring::disposedOutsideTheTree()
{
    auto *loose = new VYNFolder(nullptr, "loose");
    VYNFolder *docs = setup->vault->addFolder("Docs");
    VYNFile *file = docs->newFile();
    docs->removeChildItem(file); // taken out as a move does, then dropped
    victim = file;
    listen();
    VYNItem::dispose(loose);
    VYNItem::dispose(file);
    deleteDisposedItems();
    // A folder without a parent is announced as its own container. The file is announced for Docs,
    // although it had left that folder before it was disposed of.
    QCOMPARE(notices.size(), 2);
    QCOMPARE(notices.at(0).container, static_cast<VYNItemContainer *>(loose));
    QCOMPARE(notices.at(1).container, static_cast<VYNItemContainer *>(docs));
    QVERIFY(notices.at(1).victimAlive);
    QVERIFY(notices.at(1).victimDetached);
    QVERIFY(!victim);
}

void TestItemRetiring::searchIndexEmptiesBeforeTheDeletion()
{
    // Fetched before the test connects its own slot, since Qt calls directly connected slots in
    // the order they were connected.
    VYNSearchIndex *index = VYNSearchIndex::instance();
    VYNFolder *docs = setup->vault->addFolder("Docs");
    VYNFile *file = docs->newFile();
    file->setName("letter.txt");
    index->addItem(file);
    QCOMPARE(index->find("let"), QList<VYNItem *> { file });
    victim = file;
    // Connected after the index: by the time this runs the index has let go.
    connection = connect(VYNFileSystem::instance(), &VYNFileSystem::itemsRetiring, this, [this, index] {
        QVERIFY(victim);
        QVERIFY(index->find("let").isEmpty());
        // Only the number of notices matters here, so the fields hold fixed values.
        notices.append({ nullptr, true, true });
    });

    runOnThread([&] { docs->removeItem("letter.txt"); });
    deleteDisposedItems();
    QCOMPARE(notices.size(), 1);
    QVERIFY(!victim);
}

KW_TEST_GUILESS_MAIN(TestItemRetiring)
#include "tst_itemretiring.moc"
