/*
 * Checks how a vault turns slash-separated in-vault paths into items, for looking up folders,
 * locking, creating and removing. Qt Test calls init() before each data row and cleanup() after
 * it, so a test may change the tree freely without affecting the next. Expected results come in
 * three kinds that the tests keep apart: a null or false result for a path that leads nowhere, a
 * VYNException with a given code for a refused request, and the item itself.
 */
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// In-vault paths as the mounted file system and the synchronisation name them.
class TestVaultPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findFolderByPath_data();
    void findFolderByPath();
    void getItemLocksTheNamedItem_data();
    void getItemLocksTheNamedItem();
    void getItemWithoutComponentsIsRefused_data();
    void getItemWithoutComponentsIsRefused();
    void getItemRetriesThenGivesUp();
    void createFileAtRefuses_data();
    void createFileAtRefuses();
    void createFileAtMakesAFile();
    void createFileAtOnUnloadedVaultGivesNull();
    void removeItemByPath();

private:
    QTemporaryDir tmp;
    std::unique_ptr<VaultSetup> setup;
    // Refreshed by init() from the current setup, and not to be used once cleanup() has reset it.
    // Nothing here deletes them.
    VYNVault *vault = nullptr;
    VYNFolder *docs = nullptr;
};

void TestVaultPaths::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
    VYNItemTryLocker::setDefaultTimeout(300);
}

// /Docs/report.txt, /Docs/Inner/deep.txt, /top.txt
void TestVaultPaths::init()
{
    setup = std::make_unique<VaultSetup>(tmp.path() + "/vault", VYNKey());
    vault = setup->create();
    docs = vault->addFolder("Docs");
    docs->addFile("report.txt");
    docs->addFolder("Inner")->addFile("deep.txt");
    vault->addFile("top.txt");
}

void TestVaultPaths::cleanup()
{
    setup.reset();
}

void TestVaultPaths::findFolderByPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found"); // in-vault path, "-" for none
    // The vault's own in-vault path is the empty string, so "" in the found column means the vault
    // itself, while "-" means no folder at all.
    QTest::newRow("root") << "/"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
    // Without a leading slash the name is not looked up: the result is the vault, neither Docs nor
    // null.
    QTest::newRow("no slash") << "Docs"
                              << "";
    QTest::newRow("folder") << "/Docs"
                            << "/Docs";
    QTest::newRow("trailing slash") << "/Docs/"
                                    << "/Docs";
    // Names match without regard to case, and the result carries the stored spelling, not the one
    // asked for.
    QTest::newRow("case") << "/docs/INNER"
                          << "/Docs/Inner";
    QTest::newRow("file") << "/Docs/report.txt"
                          << "-";
    QTest::newRow("below a file") << "/Docs/report.txt/x"
                                  << "-";
    QTest::newRow("missing") << "/Nope"
                             << "-";
}

void TestVaultPaths::findFolderByPath()
{
    QFETCH(QString, path);
    QFETCH(QString, found);
    VYNItemContainer *folder = vault->findFolderByPath(path);
    // The "null" text turns a missing folder into a readable mismatch instead of a null
    // dereference.
    if (found == "-")
        QVERIFY(!folder);
    else
        QCOMPARE(folder ? folder->getInternalPath_imp() : QString("null"), found);
}

void TestVaultPaths::getItemLocksTheNamedItem_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name"); // "-" for no item
    QTest::addColumn<bool>("write");
    // A lone slash names the vault, which is called "Work" here.
    QTest::newRow("vault") << "/"
                           << "Work" << true;
    QTest::newRow("folder") << "/Docs"
                            << "Docs" << false;
    QTest::newRow("deep file") << "/Docs/Inner/deep.txt"
                               << "deep.txt" << true;
    QTest::newRow("missing first") << "/Nope/x"
                                   << "-" << false;
    QTest::newRow("below a file") << "/top.txt/x"
                                  << "-" << false;
}

void TestVaultPaths::getItemLocksTheNamedItem()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(bool, write);
    std::unique_ptr<VYNItemTryLocker> locker(vault->getItem(path, write, 1000, false));
    if (name == "-") {
        QVERIFY(!locker);
        return;
    }
    QVERIFY(locker && locker->isLocked());
    QCOMPARE(locker->getItem()->getName(), name);
    // Checked while the locker lives, as its destruction gives the hold back. The count on the
    // vault afterwards must be 0 for deeper items too, so walking to /Docs/Inner/deep.txt may not
    // leave the vault locked.
    QVERIFY(locker->getItem()->getLock()->holds() >= 1);
    locker.reset();
    QCOMPARE(vault->getLock()->holds(), 0);
}

void TestVaultPaths::getItemWithoutComponentsIsRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << "";
    QTest::newRow("bare name") << "Docs";
}

// A path with no slash raises code 10, unlike "/Nope/x", which gives a null locker. The delete
// frees the locker should the call return after all, before QFAIL leaves the function.
void TestVaultPaths::getItemWithoutComponentsIsRefused()
{
    QFETCH(QString, path);
    try {
        delete vault->getItem(path, false, 100, false);
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(e.code(), 10);
    }
}

void TestVaultPaths::getItemRetriesThenGivesUp()
{
    // Another thread holds the folder's write lock for longer than the limit.
    QAtomicInt held(0);
    // The two flags form a handshake: held guarantees that the write lock is taken before
    // getItem() starts, and release keeps it taken until the time-out has been observed.
    QAtomicInt release(0);
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(docs, true);
        held.storeRelease(1);
        while (!release.loadAcquire())
            QThread::msleep(1);
    });
    while (!held.loadAcquire())
        QThread::msleep(1);

    LogCapture log;
    // The waiting messages are logged at debug level, so they would not be there to count at Info.
    setLogLevel(Debug);
    QElapsedTimer clock;
    clock.start();
    try {
        delete vault->getItem("/Docs", false, 60, false);
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(e.code(), 13);
    }
    setLogLevel(Info);
    QVERIFY(clock.elapsed() >= 60);
    // Two messages prove that getItem() tried again after its first wait; a single long wait would
    // log one.
    QVERIFY(log.count('D', "getItem is waiting for VYNItem to unlock.") >= 2);

    release.storeRelease(1);
    holder->wait();
    delete holder;
    // The same call with the same limit now succeeds, which ties the earlier code 13 to the held
    // lock. wait() above ensures that the other thread's locker is gone.
    std::unique_ptr<VYNItemTryLocker> locker(vault->getItem("/Docs", false, 60, false));
    QVERIFY(locker);
}

void TestVaultPaths::createFileAtRefuses_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("bad name") << "/Docs"
                              << "a:b" << 3;
    // A missing parent and a parent that is a file give the same code, 9.
    QTest::newRow("missing parent") << "/Nope"
                                    << "a.txt" << 9;
    QTest::newRow("parent is a file") << "/top.txt"
                                      << "a.txt" << 9;
    // The clash is with report.txt, so the check for taken names ignores case as well.
    QTest::newRow("name taken") << "/Docs"
                                << "REPORT.txt" << 4;
}

void TestVaultPaths::createFileAtRefuses()
{
    QFETCH(QString, parent);
    QFETCH(QString, name);
    QFETCH(int, code);
    try {
        vault->createFileAt(parent, name);
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(e.code(), code);
    }
    // Docs still has its two children, report.txt and Inner: the refused "REPORT.txt" neither
    // replaced nor joined them.
    QCOMPARE(docs->childCount_imp(), 2);
}

void TestVaultPaths::createFileAtMakesAFile()
{
    const QDateTime before = QDateTime::currentDateTime();
    VYNItem *made = vault->createFileAt("/Docs/Inner", "new.txt");
    QVERIFY(made);
    QCOMPARE(made->type(), int(VYNItem::TypeFile));
    QCOMPARE(made->getInternalPath_imp(), QString("/Docs/Inner/new.txt"));
    // Holds as long as the creation time keeps milliseconds; one cut to whole seconds could fall
    // before the moment taken above.
    QVERIFY(made->getCreated() >= before);
    QVERIFY(vault->createFileAt("/", "root.txt"));
    QVERIFY(vault->findChild("root.txt"));
}

// An unloaded vault answers with null rather than an exception, so callers of createFileAt() have
// to handle both.
void TestVaultPaths::createFileAtOnUnloadedVaultGivesNull()
{
    vault->setLoaded(false);
    QCOMPARE(vault->createFileAt("/", "x.txt"), static_cast<VYNItem *>(nullptr));
}

void TestVaultPaths::removeItemByPath()
{
    QVERIFY(!vault->removeItemByPath("/missing/a.txt"));
    QCOMPARE(docs->childCount_imp(), 2);
    QVERIFY(!vault->removeItemByPath("/top.txt/x"));

    auto *report = qobject_cast<VYNFile *>(docs->findChild("report.txt"));
    // Read before the removal, because the path comes from the item and report must not be used
    // afterwards.
    const QString stored = report->getFullPhysicalFileName();
    QVERIFY(writeTestFile(stored, "data"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // The item leaves the tree at once, but its stored file waits for the next save(). Deleting it
    // right away would leave the index on disk naming a file that is gone.
    QVERIFY(vault->removeItemByPath("/Docs/report.txt"));
    QVERIFY(!docs->findChild("report.txt"));
    QVERIFY(QFile::exists(stored)); // the saved index still names it
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!QFile::exists(stored));
    QVERIFY(vault->removeItemByPath("/top.txt"));
    QVERIFY(!vault->findChild("top.txt"));
    // Inner still holds deep.txt, so a folder goes together with its content. Docs went from 2
    // children to 1 with report.txt and now reaches 0.
    QVERIFY(vault->removeItemByPath_imp("/Docs/Inner"));
    QCOMPARE(docs->childCount_imp(), 0);
}

KW_TEST_GUILESS_MAIN(TestVaultPaths)
#include "tst_vaultpaths.moc"
