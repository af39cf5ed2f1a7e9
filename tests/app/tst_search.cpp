/*
 * Types into the search field of a real browser window and checks what the tree view and the list
 * view then show. A text typed before the index is built opens a wait box, which ScriptedDialogs
 * answers while the rebuild runs; tests about other things call buildSearchIndex() first, so their
 * searches open no box. A search puts the one shared VYNSearchModel under both views, and an empty
 * field puts VYNFileSystemModel back. With each switch the tests also check what hangs on the
 * model: drag and drop, the selection models and the actions that follow the selection.
 */
#include "browsetestutil.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"
#include "vynsearchmodel.h"

#include <QDrag>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

// The search field: the wait for the index, the results in the item pane, and the way back.
class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstLetterWaitsForTheIndex();
    void keysTypedDuringTheWaitAreKept();
    void noMatchAndClearing();
    void resultsFollowTheNameArrow();
    void keyboardSelectionAfterASearch();
    void resultsAfterARestoreAreBoundAsEverySearch();
    void viewModeChangesKeepTheSearchBinding_data();
    void viewModeChangesKeepTheSearchBinding();
    void resultsAreNeitherDraggedNorDroppedOn_data();
    void resultsAreNeitherDraggedNorDroppedOn();
    void lockInsideTheWaitBox();
    void rebuildThatThrowsStillClosesTheBox();
};

namespace {

// Waits in the box, as the user does, until the rebuild closes it.
ScriptedDialogs::Answer waitUntilClosed()
{
    // QTRY_VERIFY_WITH_TIMEOUT runs the event loop between its checks, so the end of the rebuild
    // can be delivered and close the box. A plain blocking wait here would hold up the very event
    // it waits for.
    return ScriptedDialogs::act([](QDialog *box) { QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), 10000); });
}

// Reads through whichever model the view has at the moment of the call, so the same helper gives
// search results during a search and the folder's rows after it.
QStringList shownNames(QAbstractItemView *view)
{
    return rowNames(view->model());
}

QList<QAbstractItemView *> itemViews(const BrowseWindow &browser)
{
    return { browser.treeView(), browser.listView() };
}

} // namespace

// Qt derives the default settings and data locations from these two names, so they are set once,
// before the first window is built.
void TestSearch::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestSearch::firstLetterWaitsForTheIndex()
{
    BrowseWindow browser;
    // The names are chosen to tell the matching rule: Apple.txt needs a match that ignores case,
    // archive and almond.txt lie outside the container shown, and banana.txt contains an "a" but
    // does not start with one, so it must stay out.
    addFileItem(browser.v, QStringLiteral("Apple.txt"));
    VYNFolder *folder = BrowseWindow::folder(browser.w, QStringLiteral("archive"));
    addFileItem(folder, QStringLiteral("almond.txt"));
    addFileItem(browser.v, QStringLiteral("banana.txt"));
    browser.window->showContainer(browser.v);
    ScriptedDialogs dialogs;
    dialogs << waitUntilClosed();
    // The model is shared by all tests in the process, so the spy starts just before the key and
    // counts only the resets that this search causes.
    QSignalSpy searches(VYNSearchModel::instance(), &QAbstractItemModel::modelReset);

    // The box runs inside this key press: when keyClicks returns, the rebuild has ended and the
    // box is closed, so the checks below need no wait of their own.
    QTest::keyClicks(browser.widget<QLineEdit>("qSearchLed"), QStringLiteral("a"));

    // Searched once, by the finished rebuild.
    QCOMPARE(searches.size(), 1);
    QCOMPARE(dialogs.records.size(), 1);
    const ScriptedDialogs::Record &box = dialogs.records.first();
    QCOMPARE(box.className, QStringLiteral("QMessageBox"));
    QCOMPARE(box.text, QStringLiteral("Please wait untill build of search index finished..."));
    QVERIFY(box.buttons.isEmpty());
    QCOMPARE(box.parent, static_cast<QWidget *>(browser.window.get()));
    // Accepted marks a box closed by the end of the rebuild; a box closed by the lock gives
    // Rejected, as lockInsideTheWaitBox checks.
    QCOMPARE(box.result, int(QDialog::Accepted));
    QVERIFY(browser.window->isSearchMode());
    QStringList found = shownNames(browser.treeView());
    // QStringList::sort compares case-sensitively, so the capital puts Apple.txt before
    // almond.txt. Sorting also keeps this check free of the order in which the view shows the
    // results.
    found.sort();
    QCOMPARE(found, (QStringList { "Apple.txt", "almond.txt", "archive" }));
    QCOMPARE(shownNames(browser.listView()), shownNames(browser.treeView()));
    QVERIFY(!browser.treeView()->dragEnabled());
    QVERIFY(!browser.listView()->acceptDrops());
    QCOMPARE(browser.treeView()->columnWidth(0), 250);

    // The next letters search the built index at once.
    QTest::keyClicks(browser.widget<QLineEdit>("qSearchLed"), QStringLiteral("L"));
    // Still one record, so no second box came up. The field now holds "aL", which fits almond.txt
    // in spite of the capital, and neither Apple.txt nor archive.
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(shownNames(browser.treeView()), QStringList { "almond.txt" });
}

// The wait box has the keyboard while the index is built: what the user types there goes on into
// the field, and the search at the end takes the whole text.
void TestSearch::keysTypedDuringTheWaitAreKept()
{
    BrowseWindow browser;
    // Each name drops out at a different letter: "a" fits all three, "al" leaves almond.txt and
    // alpine.txt, "alm" leaves almond.txt alone. A lost key would therefore show as an extra row.
    addFileItem(browser.v, QStringLiteral("Apple.txt"));
    addFileItem(browser.v, QStringLiteral("almond.txt"));
    addFileItem(browser.v, QStringLiteral("alpine.txt"));
    browser.window->showContainer(browser.v);
    auto *field = browser.widget<QLineEdit>("qSearchLed");
    ScriptedDialogs dialogs;
    // The keys go to the box and not to the field; they reach the field only if the window passes
    // them on. They are sent before the wait, while the box is still open.
    dialogs << ScriptedDialogs::act([](QDialog *box) {
        QTest::keyClicks(box, QStringLiteral("lm"));
        QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), 10000);
    });

    QTest::keyClicks(field, QStringLiteral("a"));

    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(field->text(), QStringLiteral("alm"));
    QCOMPARE(shownNames(browser.treeView()), QStringList { "almond.txt" });
}

// The details header's arrow on Name orders the results as it orders a folder; a click on it
// turns them round.
void TestSearch::resultsFollowTheNameArrow()
{
    BrowseWindow browser;
    addFileItem(browser.v, QStringLiteral("Beta.txt"));
    addFileItem(browser.w, QStringLiteral("alpha.txt"));
    BrowseWindow::folder(browser.w, QStringLiteral("bin"));
    browser.window->showContainer(browser.v);
    browser.window->on_actionDetails_triggered();
    browser.buildSearchIndex();
    QHeaderView *header = browser.treeView()->header();
    // The expected orders below rest on this starting state, ascending by Name, so it is checked
    // first.
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

    browser.widget<QLineEdit>("qSearchLed")->setText(QStringLiteral("b"));
    QVERIFY(browser.window->isSearchMode());
    // By letters alone Beta.txt would come before bin; the folder leads because folders go before
    // files. Descending reverses the whole list, folders included, which gives Beta.txt and then
    // bin.
    QCOMPARE(shownNames(browser.treeView()), (QStringList { "bin", "Beta.txt" }));
    browser.treeView()->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(shownNames(browser.treeView()), (QStringList { "Beta.txt", "bin" }));
    browser.widget<QLineEdit>("qSearchLed")->setText(QStringLiteral("a"));
    QCOMPARE(shownNames(browser.treeView()), (QStringList { "alpha.txt" }));
}

void TestSearch::noMatchAndClearing()
{
    BrowseWindow browser;
    addFileItem(browser.v, QStringLiteral("apple.txt"));
    browser.window->showContainer(browser.v);
    browser.window->on_actionDetails_triggered();
    browser.buildSearchIndex();
    auto *field = browser.widget<QLineEdit>("qSearchLed");
    const QStringList adding { "actionAdd_Files", "actionNew_Folder", "actionAdd_Existing_Vault" };
    // Enabled by hand first, so that finding them disabled after the search proves that the search
    // did it and not that they were off from the start.
    for (const QString &name : adding)
        browser.action(qPrintable(name))->setEnabled(true);

    field->setText(QStringLiteral("zz"));
    QVERIFY(browser.window->isSearchMode());
    // A text without a match is still a search: the views show an empty result instead of falling
    // back to the folder. Only an empty field ends search mode.
    QCOMPARE(browser.treeView()->model()->rowCount(), 0);
    QCOMPARE(browser.page(), 0);
    for (const QString &name : adding)
        QVERIFY2(!browser.action(qPrintable(name))->isEnabled(), qPrintable(name));

    field->clear();
    QVERIFY(!browser.window->isSearchMode());
    // Compares the model objects themselves, since equal rows could also come from a search model
    // that was left in place.
    QCOMPARE(browser.treeView()->model(), static_cast<QAbstractItemModel *>(VYNFileSystemModel::instance()));
    QCOMPARE(browser.listView()->model(), static_cast<QAbstractItemModel *>(VYNFileSystemModel::instance()));
    QCOMPARE(BrowseWindow::current(), browser.v);
    QCOMPARE(shownNames(browser.treeView()), QStringList { "apple.txt" });
    QVERIFY(browser.treeView()->dragEnabled());
    QVERIFY(browser.listView()->acceptDrops());
    QCOMPARE(browser.page(), 0);
}

void TestSearch::keyboardSelectionAfterASearch()
{
    BrowseWindow browser;
    addFileItem(browser.v, QStringLiteral("apple.txt"));
    BrowseWindow::folder(browser.v, QStringLiteral("apricots"));
    browser.window->showContainer(browser.v);
    browser.window->on_actionDetails_triggered();
    browser.buildSearchIndex();
    browser.showActive();
    auto *field = browser.widget<QLineEdit>("qSearchLed");
    QTreeView *view = browser.treeView();
    // QAbstractItemView::setModel gives the view a new selection model as its child and does not
    // delete the old one. Counting those children in both views therefore shows whether each
    // switch cleans up after itself.
    auto selectionModels = [&] {
        return view->findChildren<QItemSelectionModel *>().size()
            + browser.listView()->findChildren<QItemSelectionModel *>().size();
    };
    // One round trip before the count is taken, so that the baseline already includes whatever the
    // first switch sets up.
    field->setText(QStringLiteral("a"));
    field->clear();
    const int before = selectionModels();

    // Switching back and forth leaves no selection model behind.
    for (const char *text : { "a", "", "ap", "", "app", "" })
        field->setText(QLatin1String(text));
    // Three round trips lie between the two counts. The empty texts in the list make each one a
    // full switch to the results and back; one selection model left per switch would show here.
    QCOMPARE(selectionModels(), before);

    // Focus makes the first row current; the arrow selects the second: the commands follow.
    field->setText(QStringLiteral("ap"));
    QCOMPARE(view->model()->rowCount(), 2);
    QAction *decrypt = browser.action("actionDecrypt_File");
    // Turned off by hand, so that only a reaction to the key's new selection can turn it on again.
    // This fails if the window still listens to the selection model of the previous binding.
    decrypt->setEnabled(false);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(browser.window->selectedItems().size(), 1);
    QVERIFY(decrypt->isEnabled());
    // Adding stays off while results are shown.
    QVERIFY(!browser.action("actionAdd_Files")->isEnabled());
    QVERIFY(!browser.action("actionNew_Folder")->isEnabled());

    // The same after the way back.
    field->clear();
    QCOMPARE(view->model()->rowCount(), 2);
    decrypt->setEnabled(false);
    view->clearSelection();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    // Turned off a second time because setCurrentIndex can itself select the row and enable the
    // action; the check below must see the effect of the key alone.
    decrypt->setEnabled(false);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(browser.window->selectedItems().size(), 1);
    QVERIFY(decrypt->isEnabled());
}

// The restore shows the results of the field's text; the views take them as any search does:
// no drag and drop, the commands following the selection, no selection model left behind.
void TestSearch::resultsAfterARestoreAreBoundAsEverySearch()
{
    BrowseWindow browser;
    VYNFile *apple = addFileItem(browser.v, QStringLiteral("apple.txt"));
    BrowseWindow::folder(browser.v, QStringLiteral("apricots"));
    browser.window->showContainer(browser.v);
    browser.window->on_actionDetails_triggered();
    QTreeView *view = browser.treeView();
    // A QPointer becomes null when its object is deleted, so the two checks further down prove
    // that the selection models from before the restore are really gone and not merely replaced.
    const QPointer<QItemSelectionModel> oldTree(view->selectionModel());
    const QPointer<QItemSelectionModel> oldList(browser.listView()->selectionModel());
    {
        // With the signals blocked, the text gets into the field without starting a search. The
        // results seen later can then come only from fileSystemChanged.
        const QSignalBlocker quiet(browser.widget<QLineEdit>("qSearchLed"));
        browser.widget<QLineEdit>("qSearchLed")->setText(QStringLiteral("ap"));
    }

    browser.window->fileSystemChanged(VYNFileSystem::instance());

    QVERIFY(browser.window->isSearchMode());
    QCOMPARE(view->model()->rowCount(), 2);
    for (QAbstractItemView *each :
        { static_cast<QAbstractItemView *>(view), static_cast<QAbstractItemView *>(browser.listView()) }) {
        QVERIFY2(!each->dragEnabled(), qPrintable(each->objectName()));
        QVERIFY2(!each->acceptDrops(), qPrintable(each->objectName()));
    }
    QVERIFY(!oldTree);
    QVERIFY(!oldList);
    QAction *restore = browser.action("actionRestoreItem");
    // Hidden first, so that it becomes visible only if the window hears the selection made below.
    restore->setVisible(false);
    // Page 1 holds the list view and page 0 the tree view. The selection has to be made in the
    // view on show, so the page is asked for here and not assumed.
    QAbstractItemView *shown = browser.page() == 1 ? static_cast<QAbstractItemView *>(browser.listView()) : view;
    shown->selectionModel()->select(
        BrowseWindow::rowOf(shown, apple), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(browser.window->selectedItems(), QList<VYNItem *>({ apple }));
    QVERIFY(restore->isVisible());
}

void TestSearch::viewModeChangesKeepTheSearchBinding_data()
{
    QTest::addColumn<bool>("atRoot");
    // An action of the view modes, or "save" for a change saved while the icons are shown.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("page");
    // Four changes in two places give eight rows. Only "vault, details" expects page 0, the tree;
    // the other seven expect page 1, the icons.
    for (const bool atRoot : { false, true }) {
        const char *where = atRoot ? "root" : "vault";
        QTest::addRow("%s, icons", where) << atRoot << "actionThumbnail" << 1;
        // At the root every mode is shown as icons.
        QTest::addRow("%s, list", where) << atRoot << "actionList" << 1;
        QTest::addRow("%s, details", where) << atRoot << "actionDetails" << (atRoot ? 1 : 0);
        QTest::addRow("%s, a change saved under the icons", where) << atRoot << "save" << 1;
    }
}

// The results stay what the search made them, whatever presentation is chosen meanwhile: no drag
// and drop, the commands following the selection.
void TestSearch::viewModeChangesKeepTheSearchBinding()
{
    QFETCH(bool, atRoot);
    QFETCH(QString, change);
    QFETCH(int, page);
    BrowseWindow browser;
    VYNFile *apple = addFileItem(browser.v, QStringLiteral("apple.txt"));
    BrowseWindow::folder(browser.w, QStringLiteral("apricots"));
    if (atRoot)
        browser.window->showContainer(VYNFileSystem::instance());
    else
        browser.window->showContainer(browser.v);
    // Every row starts from details. The "save" rows then switch to icons before the search,
    // because they test a save made under that presentation and not the switch to it.
    browser.window->on_actionDetails_triggered();
    if (change == QLatin1String("save"))
        browser.window->on_actionThumbnail_triggered();
    browser.buildSearchIndex();
    browser.widget<QLineEdit>("qSearchLed")->setText(QStringLiteral("ap"));
    QVERIFY(browser.window->isSearchMode());

    // The save is made on the container that was being shown, the one whose views have a reason to
    // refresh while the results are on screen.
    if (change == QLatin1String("save"))
        browser.window->saveChanges(atRoot ? static_cast<VYNItemContainer *>(VYNFileSystem::instance()) : browser.v);
    else
        browser.action(qPrintable(change))->trigger();

    QVERIFY(browser.window->isSearchMode());
    QCOMPARE(browser.page(), page);
    for (QAbstractItemView *view : itemViews(browser)) {
        // Both views are checked, not only the visible one, since a later change of presentation
        // brings the other one forward with whatever model and settings it has.
        QCOMPARE(view->model(), static_cast<QAbstractItemModel *>(VYNSearchModel::instance()));
        QVERIFY2(!view->dragEnabled(), qPrintable(view->objectName()));
        QVERIFY2(!view->acceptDrops(), qPrintable(view->objectName()));
    }
    QAction *restore = browser.action("actionRestoreItem");
    restore->setVisible(false);
    browser.select({ apple });
    QCOMPARE(browser.window->selectedItems(), QList<VYNItem *>({ apple }));
    QVERIFY(restore->isVisible());

    // The way back takes dragging up again, in the presentation chosen.
    browser.buildSearchIndex();
    browser.widget<QLineEdit>("qSearchLed")->clear();
    QVERIFY(!browser.window->isSearchMode());
    for (QAbstractItemView *view : itemViews(browser)) {
        QVERIFY2(view->dragEnabled(), qPrintable(view->objectName()));
        QVERIFY2(view->acceptDrops(), qPrintable(view->objectName()));
    }
}

void TestSearch::resultsAreNeitherDraggedNorDroppedOn_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("page");
    QTest::newRow("icons") << "actionThumbnail" << 1;
    QTest::newRow("list") << "actionList" << 1;
    QTest::newRow("details") << "actionDetails" << 0;
}

// The gestures themselves, not only the views' settings: a press on a result and a move of the
// start-drag distance lift nothing, and a file from the desktop, sent through the application
// as the window system's drags are, is neither offered to nor taken by a result folder. Once
// the folder is shown again, both work.
void TestSearch::resultsAreNeitherDraggedNorDroppedOn()
{
    QFETCH(QString, mode);
    QFETCH(int, page);
    BrowseWindow browser;
    VYNFile *apple = addFileItem(browser.v, QStringLiteral("apple.txt"));
    VYNFolder *apricots = BrowseWindow::folder(browser.v, QStringLiteral("apricots"));
    browser.window->showContainer(browser.v);
    browser.action(qPrintable(mode))->trigger();
    browser.showActive();
    // Chosen once, after the mode is set, and used for the results and for the folder alike, so
    // both halves of the test make their gestures on the same widget.
    QAbstractItemView *view = page == 1 ? static_cast<QAbstractItemView *>(browser.listView()) : browser.treeView();
    // The position is worked out at each call: the model under the view changes between the two
    // halves, and with it the row an item has.
    const auto centreOf = [view](VYNItem *item) { return view->visualRect(BrowseWindow::rowOf(view, item)).center(); };
    // Presses on the item and moves right by exactly startDragDistance(), the shortest move that
    // counts as a drag. A view that starts a drag creates a QDrag as its own child, so finding one
    // means that it began. The unique_ptr deletes it, and the next call does not find it again.
    const auto dragStarts = [&](VYNItem *item) {
        const QPoint start = centreOf(item);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, start);
        sendMove(view->viewport(), start + QPoint(QApplication::startDragDistance(), 0));
        std::unique_ptr<QDrag> drag(view->findChild<QDrag *>());
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, start);
        return bool(drag);
    };
    QTemporaryDir desktop;
    const QString letter = desktop.filePath(QStringLiteral("letter.txt"));
    QVERIFY(writeTestFile(letter, QByteArray("Dear bank")));
    const std::unique_ptr<QMimeData> fromDesktop(urlMime({ letter }));

    browser.buildSearchIndex();
    browser.widget<QLineEdit>("qSearchLed")->setText(QStringLiteral("ap"));
    QVERIFY(browser.window->isSearchMode());
    QCOMPARE(browser.page(), page);
    QCOMPARE(view->model(), static_cast<QAbstractItemModel *>(VYNSearchModel::instance()));
    // An item without a row has an empty rectangle, and the gestures below would miss it and pass
    // for the wrong reason. So the row is checked first.
    QVERIFY(BrowseWindow::rowOf(view, apple).isValid());
    QVERIFY(!dragStarts(apple));
    QVERIFY(!dragStarts(apricots));
    QVERIFY(!enterAndMove(view, fromDesktop.get(), centreOf(apricots)).offered);
    // The drop is sent although the move before it was not offered, so the refusal of the drop is
    // tested for itself. Running the pending events then lets a late import show up in the child
    // count.
    QVERIFY(!sendDrop(view, fromDesktop.get(), centreOf(apricots)));
    QCoreApplication::processEvents();
    QCOMPARE(apricots->childCount(), 0);

    browser.widget<QLineEdit>("qSearchLed")->clear();
    QVERIFY(!browser.window->isSearchMode());
    QCOMPARE(BrowseWindow::current(), static_cast<VYNItemContainer *>(browser.v));
    // The same gestures now succeed on the same view, which shows that the refusals above came
    // from the search and not from gestures that never work.
    QVERIFY(dragStarts(apple));
    QVERIFY(dragOver(view, fromDesktop.get(), centreOf(apricots)).offered);
}

void TestSearch::lockInsideTheWaitBox()
{
    BrowseWindow browser;
    addFileItem(browser.v, QStringLiteral("apple.txt"));
    browser.window->showContainer(browser.v);
    MainWindow *window = browser.window.get();
    auto *field = browser.widget<QLineEdit>("qSearchLed");
    ScriptedDialogs dialogs;
    // What the lock does while the box waits: logged off, the field emptied, open boxes rejected.
    dialogs << ScriptedDialogs::act([&](QDialog *) {
        // Logged off comes before the emptied field, so whatever reacts to the change of text
        // already finds the window logged off. The signal comes last and rejects the box, which
        // ends the wait.
        window->loggedIn = false;
        field->clear();
        emit window->appLocked();
    });

    field->setText(QStringLiteral("a"));
    QCOMPARE(dialogs.records.size(), 1);
    // The box was closed by the lock and not by the rebuild, which may still be running at this
    // point.
    QCOMPARE(dialogs.records.first().result, int(QDialog::Rejected));
    QVERIFY(!window->isSearchMode());
    QCOMPARE(VYNSearchModel::instance()->rowCount(), 0);

    // The rebuild's end searches nothing either.
    QTRY_VERIFY(window->searchFuture.isFinished());
    // The future can report that it is finished before the window has handled the notice of it.
    // The short wait runs the event loop, so a search started by that notice would be seen by the
    // checks below.
    QTest::qWait(50);
    QVERIFY(!window->isSearchMode());
    QCOMPARE(VYNSearchModel::instance()->rowCount(), 0);
    QCOMPARE(dialogs.records.size(), 1);

    // Typing while logged off neither rebuilds nor searches.
    window->searchIndexReady = false;
    // With the index marked as not ready, this text would open the wait box if the window were
    // logged in. The count stays at one and search mode stays off, so being logged off stops both
    // the rebuild and the search.
    field->setText(QStringLiteral("ap"));
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(!window->isSearchMode());
}

void TestSearch::rebuildThatThrowsStillClosesTheBox()
{
    BrowseWindow browser;
    addFileItem(browser.v, QStringLiteral("apple.txt"));
    // Another thread writes in V past the lock limit: the rebuild gives up with code 13.
    QSemaphore held;
    QSemaphore release;
    // The thread signals through "held" once it has the lock, then keeps the lock until "release"
    // is given. Its 5000 limits only how long it tries to get the lock, not how long it holds it.
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(browser.v, true, 5000);
        held.release();
        release.acquire();
    });
    // Waits until the lock is really taken; otherwise the rebuild could get there first and
    // succeed.
    held.acquire();
    ScriptedDialogs dialogs;
    // The lock is given up only after the box has closed, so the rebuild cannot get through by
    // waiting a little longer: it has to fail and close the box by itself.
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), 10000);
        release.release();
    });
    LogCapture log;

    browser.widget<QLineEdit>("qSearchLed")->setText(QStringLiteral("a"));
    // The thread uses the two semaphores on this stack, so it must have ended before they go out
    // of scope.
    holder->wait();
    delete holder;

    QCOMPARE(log.count('E', QStringLiteral("search index rebuild failed")), 1);
    QCOMPARE(dialogs.records.size(), 1);
    // A failed rebuild closes the box with the same result as a finished one; only the error in
    // the log tells them apart.
    QCOMPARE(dialogs.records.first().result, int(QDialog::Accepted));
    QVERIFY(browser.window->searchFuture.isFinished());
}

KW_TEST_MAIN(TestSearch)
#include "tst_search.moc"
