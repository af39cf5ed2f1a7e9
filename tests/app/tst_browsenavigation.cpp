/*
 * Drives Back, Forward, Home and clicks in the folder tree, and checks which container is shown
 * afterwards. The history is a list of paths such as "V/A/B" with a position that equals the list
 * length after an entry is added. The expected results fit this rule: Back lowers the position and
 * shows the parent of the entry it steps over, while Forward shows the entry at the position and
 * moves past it. The other tests cover the ends of the list, the view mode kept across steps, a
 * locked root and a vault that fails to load.
 */
#include "browsetestutil.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"

#include <QSemaphore>
#include <QTimer>

// Back, Forward and Home over the history of the containers the user entered.
class TestBrowseNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void historyAsANewUserMakesIt();
    void appendRules();
    void backAtStartAndForwardAtEndDoNothing();
    void vaultComesBackInTheRememberedMode();
    void homeWithTheRootHeldElsewhere();
    void treeClickOnAVaultThatDoesNotLoad_data();
    void treeClickOnAVaultThatDoesNotLoad();
};

void TestBrowseNavigation::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestBrowseNavigation::historyAsANewUserMakesIt()
{
    BrowseWindow browser;
    VYNFolder *a = BrowseWindow::folder(browser.v, QStringLiteral("A"));
    VYNFolder *b = BrowseWindow::folder(a, QStringLiteral("B"));
    VYNFolder *c = BrowseWindow::folder(browser.v, QStringLiteral("C"));
    MainWindow *window = browser.window.get();
    // Showing V by a tree click leaves no entry of its own: the list checked below starts with
    // V/A.
    window->on_dirView_clicked(browser.treeRowOf(browser.v));
    QCOMPARE(BrowseWindow::current(), browser.v);

    window->on_treeView_doubleClicked(BrowseWindow::rowOf(browser.treeView(), a));
    window->on_treeView_doubleClicked(BrowseWindow::rowOf(browser.treeView(), b));
    QCOMPARE(BrowseWindow::current(), b);
    // Steps over V/A/B, from position 2 to 1, and shows its parent A. The next Back steps over V/A
    // and ends at V with position 0.
    window->on_actionMoveBack_triggered();
    QCOMPARE(BrowseWindow::current(), a);
    window->on_actionMoveBack_triggered();
    QCOMPARE(BrowseWindow::current(), browser.v);
    QCOMPARE(window->navigationPos, 0);
    // Entering C from position 0 cuts nothing off: V/C goes behind the two older entries and the
    // position jumps from 0 to 3.
    window->on_treeView_doubleClicked(BrowseWindow::rowOf(browser.treeView(), c));

    QCOMPARE(*window->navigationHistory, (QStringList { "V/A", "V/A/B", "V/C" }));
    QCOMPARE(window->navigationPos, 3);
    QCOMPARE(BrowseWindow::current(), c);
    // The position goes from 3 to 2, yet the window shows V, the parent of V/C, and not the entry
    // V/A/B that stands before it.
    window->on_actionMoveBack_triggered();
    QCOMPARE(BrowseWindow::current(), browser.v);
    window->on_actionMoveForward_triggered();
    QCOMPARE(BrowseWindow::current(), c);
}

void TestBrowseNavigation::appendRules()
{
    BrowseWindow browser;
    MainWindow *window = browser.window.get();
    // Entering: only a repeat of the last entry is dropped.
    for (const char *name : { "V/A", "V/A", "V/B", "V/A" })
        window->appendHistoryUnlessLast(QLatin1String(name));
    // Of the four names the second is dropped as a repeat. The last V/A stays, since V/B stands
    // before it.
    QCOMPARE(*window->navigationHistory, (QStringList { "V/A", "V/B", "V/A" }));
    // A new folder's container: only once in the whole list.
    for (const char *name : { "V/B", "W", "W" })
        window->appendHistoryUnlessListed(QLatin1String(name));
    // V/B is already second in the list and is skipped, the first W becomes the fourth entry, and
    // the second W is skipped. The position then equals the length, 4.
    QCOMPARE(*window->navigationHistory, (QStringList { "V/A", "V/B", "V/A", "W" }));
    QCOMPARE(window->navigationPos, 4);
}

void TestBrowseNavigation::backAtStartAndForwardAtEndDoNothing()
{
    BrowseWindow browser;
    MainWindow *window = browser.window.get();
    // One minute, so that the timer does not run out while the test looks at it.
    window->autoLockTimer->setInterval(60000);
    window->showContainer(browser.w);
    window->appendHistoryUnlessLast(QStringLiteral("V"));
    window->navigationPos = 0;
    // Stopped before the command, so a running timer afterwards shows that Back restarted it even
    // though it had nowhere to go.
    window->stopTimeOut();
    window->on_actionMoveBack_triggered();
    QCOMPARE(window->navigationPos, 0);
    QCOMPARE(BrowseWindow::current(), browser.w);
    QVERIFY(window->autoLockTimer->isActive());

    // With one entry in the list, position 1 is its end.
    window->navigationPos = 1;
    window->stopTimeOut();
    window->on_actionMoveForward_triggered();
    QCOMPARE(window->navigationPos, 1);
    QCOMPARE(BrowseWindow::current(), browser.w);
    QVERIFY(window->autoLockTimer->isActive());

    // An entry that names nothing now: Back moves the position and shows nothing else.
    window->appendHistoryUnlessLast(QStringLiteral("V/gone"));
    // The list is now V and V/gone, so the position goes from 2 to 1 while W stays shown.
    window->on_actionMoveBack_triggered();
    QCOMPARE(window->navigationPos, 1);
    QCOMPARE(BrowseWindow::current(), browser.w);
}

void TestBrowseNavigation::vaultComesBackInTheRememberedMode()
{
    BrowseWindow browser;
    MainWindow *window = browser.window.get();
    addFileItem(browser.v, QStringLiteral("a.txt"));
    browser.action("actionList")->trigger();
    // List mode has 48 pixel icons at the root and 16 pixel icons inside a vault, so the icon size
    // tells which of the two layouts is in force.
    QCOMPARE(browser.listView()->iconSize(), QSize(48, 48));

    window->on_listView_doubleClicked(BrowseWindow::rowOf(browser.listView(), browser.v));
    QCOMPARE(BrowseWindow::current(), browser.v);
    QCOMPARE(browser.listView()->iconSize(), QSize(16, 16));

    window->on_actionMoveBack_triggered();
    QCOMPARE(BrowseWindow::current(), VYNFileSystem::instance());
    QCOMPARE(browser.page(), 1);
    // The root is laid out in IconMode even though the checked action is still actionList. That
    // check mark is what Forward goes by inside V.
    QCOMPARE(browser.listView()->viewMode(), QListView::IconMode);
    QCOMPARE(browser.listView()->iconSize(), QSize(48, 48));
    QCOMPARE(browser.checkedModes(), QStringList { "actionList" });

    window->on_actionMoveForward_triggered();
    QCOMPARE(BrowseWindow::current(), browser.v);
    QCOMPARE(browser.listView()->viewMode(), QListView::ListMode);
    QCOMPARE(browser.listView()->iconSize(), QSize(16, 16));
    QCOMPARE(browser.checkedModes(), QStringList { "actionList" });

    // Details the same way, on page 0.
    browser.action("actionDetails")->trigger();
    window->on_actionMoveBack_triggered();
    // The root stays on page 1 even with Details chosen; page 0 returns with the vault.
    QCOMPARE(browser.page(), 1);
    window->on_actionMoveForward_triggered();
    QCOMPARE(browser.page(), 0);
    QCOMPARE(browser.checkedModes(), QStringList { "actionDetails" });
}

void TestBrowseNavigation::homeWithTheRootHeldElsewhere()
{
    BrowseWindow browser;
    ScriptedDialogs dialogs;
    MainWindow *window = browser.window.get();
    VYNFolder *folder = BrowseWindow::folder(browser.v, QStringLiteral("A"));
    window->showContainer(folder);

    // Two semaphores fix the order: held reports that the other thread has the root lock, and
    // release keeps it there until Home has run. Without the first, Home could run before the lock
    // is taken.
    QSemaphore held;
    QSemaphore release;
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(VYNFileSystem::instance(), true, 5000);
        held.release();
        release.acquire();
    });
    held.acquire();
    window->on_actionMoveHome_triggered();
    release.release();
    // A QThread must have finished before it is deleted, and this test owns the one it started.
    holder->wait();
    delete holder;

    // Warning boxes told of the lock (showing the root warns too), and the window shows the root.
    const int warned = dialogs.records.size();
    QVERIFY(warned >= 1);
    for (const ScriptedDialogs::Record &record : qAsConst(dialogs.records))
        QCOMPARE(record.text, VYNException::standardText(VYNException::Locked));
    QCOMPARE(BrowseWindow::current(), VYNFileSystem::instance());
    // With the lock given back, a second Home must add no further box.
    window->on_actionMoveHome_triggered();
    QCOMPARE(dialogs.records.size(), warned);
}

void TestBrowseNavigation::treeClickOnAVaultThatDoesNotLoad_data()
{
    QTest::addColumn<bool>("indexWritten");
    QTest::newRow("another key") << true;
    QTest::newRow("no index") << false;
}

void TestBrowseNavigation::treeClickOnAVaultThatDoesNotLoad()
{
    QFETCH(bool, indexWritten);
    BrowseWindow browser;
    const QString dir = browser.home.path() + QStringLiteral("/vaults/X");
    QDir().mkpath(dir);
    if (indexWritten) {
        // Saving this first vault leaves an index in the directory. X is then added over the same
        // directory with a separately made key, so that index does not open for it.
        VYNVault *first = addRootVault(dir, VYNKey(), QStringLiteral("first"));
        QCOMPARE(first->save(), 0);
        first->unload();
    }
    VYNVault *vault = VYNFileSystem::instance()->addVault(QStringLiteral("X"), dir, CipherAes128, VYNKey());
    MainWindow *window = browser.window.get();
    // V is shown beforehand, so finding it still shown at the end means that the failed click did
    // not navigate.
    window->showContainer(browser.v);
    ScriptedDialogs dialogs;

    window->on_dirView_clicked(browser.treeRowOf(vault));

    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text, QStringLiteral("X could not be opened."));
    QVERIFY(!vault->isLoaded());
    QCOMPARE(BrowseWindow::current(), browser.v);
}

KW_TEST_MAIN(TestBrowseNavigation)
#include "tst_browsenavigation.moc"
