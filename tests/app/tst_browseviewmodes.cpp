/*
 * Checks how the browser window presents the shown container and how its folder tree keeps a
 * current row. Each test builds its own BrowseWindow, shows a container through it, triggers an
 * action or sorts the model, and reads the widgets back. The tree tests work through the single
 * VYNFileSystemModel instance: sorting it rebuilds the tree, and the window then selects the shown
 * folder again. Because that instance is shared, a test that changes its root has to put it back.
 */
#include "browsetestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "vynexception.h"

#include <QSemaphore>
#include <QThread>

// The item pane's three presentations and the folder tree that follows the shown container.
class TestBrowseViewModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewModes_data();
    void viewModes();
    void restoreKeepsTheRememberedMode();
    void currentFolderIsSelectedInTree();
    void noCurrentContainerThrows();
    void lockedFolderLeavesTheWindowGoing_data();
    void lockedFolderLeavesTheWindowGoing();
};

// Qt Test runs this once before the first test function, so the names are in place before a window
// exists. A default-constructed QSettings takes its storage location from them.
void TestBrowseViewModes::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestBrowseViewModes::viewModes_data()
{
    QTest::addColumn<bool>("inVault");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("viewMode");

    const int icons = QListView::IconMode;
    const int list = QListView::ListMode;
    // The root gives the same icons for all three actions. In V, details turns to page 0, and the
    // list view behind it keeps the 48 pixels and icon mode it had before.
    QTest::newRow("root, thumbnail") << false << "actionThumbnail" << 1 << 48 << icons;
    QTest::newRow("root, list stays icons") << false << "actionList" << 1 << 48 << icons;
    QTest::newRow("root, details stays icons") << false << "actionDetails" << 1 << 48 << icons;
    QTest::newRow("V, thumbnail") << true << "actionThumbnail" << 1 << 48 << icons;
    QTest::newRow("V, list") << true << "actionList" << 1 << 16 << list;
    QTest::newRow("V, details") << true << "actionDetails" << 0 << 48 << icons;
}

void TestBrowseViewModes::viewModes()
{
    QFETCH(bool, inVault);
    QFETCH(QString, mode);
    QFETCH(int, page);
    QFETCH(int, iconSize);
    QFETCH(int, viewMode);
    BrowseWindow browser;
    if (inVault)
        browser.window->showContainer(browser.v);
    // Gives each row the same starting state. The details row reads a list view that is not the
    // current page, so its result would otherwise depend on the mode the window came up in.
    browser.window->on_actionThumbnail_triggered();

    browser.action(qPrintable(mode))->trigger();

    // The checked action follows the choice even where the presentation does not: "root, list
    // stays icons" expects actionList checked beside 48-pixel icons.
    QCOMPARE(browser.checkedModes(), QStringList { mode });
    QCOMPARE(browser.page(), page);
    QCOMPARE(browser.listView()->iconSize(), QSize(iconSize, iconSize));
    QCOMPARE(int(browser.listView()->viewMode()), viewMode);
    QCOMPARE(browser.window->vaultEntered, false);
}

// The remembered mode is the checked action. restoreViewMode puts the list view back to large
// icons and empties the status line, but leaves that action checked.
void TestBrowseViewModes::restoreKeepsTheRememberedMode()
{
    BrowseWindow browser;
    browser.window->showContainer(browser.v);
    browser.action("actionList")->trigger();
    auto *text = browser.widget<QLabel>("statusText");
    auto *icon = browser.widget<QLabel>("statusIcon");
    // The labels are filled and shown by hand, so that finding them empty and hidden below can
    // only be the work of restoreViewMode.
    text->setText(QStringLiteral("V, Vault Protection: AES128"));
    text->show();
    icon->show();

    browser.window->restoreViewMode();

    QCOMPARE(browser.checkedModes(), QStringList { "actionList" });
    QCOMPARE(browser.listView()->iconSize(), QSize(48, 48));
    QCOMPARE(browser.listView()->viewMode(), QListView::IconMode);
    QVERIFY(text->text().isEmpty());
    // isHidden looks at the label's own state; isVisible would also be false merely because the
    // window is not on screen.
    QVERIFY(icon->isHidden());
}

void TestBrowseViewModes::currentFolderIsSelectedInTree()
{
    BrowseWindow browser;
    // "a" sorts before "ab", and "V/ab" begins with "V/a": the search passes through "a".
    VYNFolder *a = BrowseWindow::folder(browser.v, QStringLiteral("a"));
    BrowseWindow::folder(a, QStringLiteral("x"));
    VYNFolder *ab = BrowseWindow::folder(browser.v, QStringLiteral("ab"));
    VYNFolder *deep = BrowseWindow::folder(ab, QStringLiteral("deep"));

    QAbstractItemModel *tree = browser.dirView()->model();
    // With W shown, finding "V/ab" cannot depend on V being the current container.
    browser.window->showContainer(browser.w);
    QModelIndex vRow;
    for (int row = 0; row < tree->rowCount(); ++row)
        if (tree->index(row, 0).data().toString() == QLatin1String("V"))
            vRow = tree->index(row, 0);
    QVERIFY(vRow.isValid());
    const QModelIndex found = browser.window->findDirViewItem(vRow, QStringLiteral("V/ab"));
    QCOMPARE(found.data().toString(), QStringLiteral("ab"));
    // "V/ac" also begins with "V/a", so a search that took a matching prefix for a hit would
    // return a row here.
    QVERIFY(!browser.window->findDirViewItem(vRow, QStringLiteral("V/ac")).isValid());
    // An invalid start gives an invalid result, although V is a top row: the search does not fall
    // back to the whole tree.
    QVERIFY(!browser.window->findDirViewItem(QModelIndex(), QStringLiteral("V")).isValid());

    // Each sort of the header rebuilds the tree and selects the shown folder in it, opened.
    browser.window->showContainer(deep);
    VYNFileSystemModel::instance()->sort(0, Qt::AscendingOrder);
    // Read afresh after the sort, since vRow and found belong to the tree as it was before the
    // rebuild.
    const QModelIndex currentRow = browser.dirView()->currentIndex();
    QCOMPARE(currentRow.data().toString(), QStringLiteral("deep"));
    QCOMPARE(currentRow.parent().data().toString(), QStringLiteral("ab"));
    QVERIFY(browser.dirView()->isExpanded(currentRow));
    QVERIFY(browser.dirView()->isExpanded(currentRow.parent()));

    // The root has no row: the rebuilt tree has none current.
    browser.window->showContainer(VYNFileSystem::instance());
    VYNFileSystemModel::instance()->sort(0, Qt::AscendingOrder);
    QVERIFY(!browser.dirView()->currentIndex().isValid());
}

// The same failure shows in two ways. Reached through modelSorted it ends as one logged warning,
// because an exception must not travel out of a slot through Qt; called directly,
// selectCurrentFolderInTree throws.
void TestBrowseViewModes::noCurrentContainerThrows()
{
    BrowseWindow browser;
    LogCapture log;
    VYNFileSystemModel::instance()->setRoot(nullptr);
    // A sort announced with nothing shown: the tree is rebuilt, and nothing can be selected in it.
    emit VYNFileSystemModel::instance()->modelSorted();
    QCOMPARE(log.count('W', QStringLiteral("current folder not selected")), 1);
    try {
        browser.window->selectCurrentFolderInTree();
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(e.code(), int(VYNException::InvalidPointer));
    }
    VYNFileSystemModel::instance()->setRoot(VYNFileSystem::instance());
}

void TestBrowseViewModes::lockedFolderLeavesTheWindowGoing_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("another thread reads") << false;
    QTest::newRow("another thread writes") << true;
}

void TestBrowseViewModes::lockedFolderLeavesTheWindowGoing()
{
    QFETCH(bool, write);
    BrowseWindow browser;
    VYNFolder *folder = BrowseWindow::folder(browser.v, QStringLiteral("held"));
    browser.window->showContainer(folder);
    // With no current row to begin with, "held" at the end proves that a sort selected it.
    browser.dirView()->setCurrentIndex(QModelIndex());

    QSemaphore held;
    QSemaphore release;
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(folder, write, 5000);
        // Signalled after the lock attempt, and the thread then waits with the locker still in
        // scope, so the lock spans both sorts.
        held.release();
        release.acquire();
    });
    held.acquire();
    LogCapture log;
    // A sort re-selects the folder in the tree; a writer elsewhere makes it give up, logged.
    VYNFileSystemModel::instance()->sort(0, Qt::DescendingOrder);
    VYNFileSystemModel::instance()->sort(0, Qt::AscendingOrder);
    // The order matters: waiting before the release would block for good, and a QThread must have
    // finished before it is deleted.
    release.release();
    holder->wait();
    delete holder;

    // Each of the two sorts tries the selection once, hence two warnings against a writer. A
    // reader on the other thread does not stand in the way.
    QCOMPARE(log.count('W', QStringLiteral("current folder not selected")), write ? 2 : 0);
    QCOMPARE(browser.dirView()->currentIndex().data().toString(), write ? QString() : QStringLiteral("held"));
}

KW_TEST_MAIN(TestBrowseViewModes)
#include "tst_browseviewmodes.moc"
