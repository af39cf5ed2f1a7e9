/*
 * Checks what the window reads from the current selection, which commands a click leaves enabled,
 * and how the local file panes and the splitter behave. Two tests share one way of building a
 * state: Sample fills the two vaults, setUpCase() shows a container or runs a search and returns
 * the items, and the test then selects them. Tests of commands disable the actions first, so one
 * found enabled was enabled by the step under test. Tests that need keyboard focus show and
 * activate the window before they ask for it.
 */
#include "browsetestutil.h"
#include "localfilesystemmodel.h"
#include "scripteddialogs.h"
#include "shellvalues.h"
#include "testmain.h"
#include "testutil.h"

#include <QDesktopServices>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>
#include <QUrl>

#include <unistd.h>

// What the window reads of the selection, and the commands each click leaves on.
class TestBrowseSelection : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by name through the meta-object system, so it has to stay a slot
    // that takes one QUrl. It records the address instead of opening it.
    void openUrl(const QUrl &url) { openedUrls << url; }

private slots:
    void initTestCase();
    void selectionFunctions_data();
    void selectionFunctions();
    void itemPaneClick_data();
    void itemPaneClick();
    void columnSwitches_data();
    void columnSwitches();
    void splitterButton();
    void localLocations();
    void localNewFolderFollowsTheProbe_data();
    void localNewFolderFollowsTheProbe();
    void localDoubleClickOpensTheFile();
    void selectAll_data();
    void selectAll();

private:
    QList<QUrl> openedUrls;
};

namespace {

// States shared by selectionFunctions() and itemPaneClick(). DirViewFocused, OneFile and AFile
// give the same file, and Nothing and NoneInV both end as an empty list inside V. They keep
// separate names because the tests expect different things of them.
enum Case {
    DirViewFocused,
    OneFile,
    SeveralResults,
    Nothing,
    NoneAtRoot,
    NoneInV,
    AVault,
    AFolder,
    AFile,
    Several,
    SeveralResultsWithAVault
};

// V holds folder "apple" with "avocado.txt", "apricot.txt" and "wasabi.txt"; W holds "apex.txt".
struct Sample
{
    // The first letters matter for the searches in setUpCase(): "a" has to find avocado.txt and
    // apex.txt, and "w" the vault W and wasabi.txt. The struct deletes nothing, so its pointers
    // are good only while the items of the browser exist.
    explicit Sample(BrowseWindow &browser)
    {
        folder = BrowseWindow::folder(browser.v, QStringLiteral("apple"));
        inFolder = addFileItem(folder, QStringLiteral("avocado.txt"));
        file = addFileItem(browser.v, QStringLiteral("apricot.txt"));
        other = addFileItem(browser.w, QStringLiteral("apex.txt"));
        wasabi = addFileItem(browser.v, QStringLiteral("wasabi.txt"));
    }
    VYNFolder *folder;
    VYNFile *inFolder;
    VYNFile *file;
    VYNFile *other;
    VYNFile *wasabi;
};

// Returns the items without selecting them; the caller passes them to browser.select(). The first
// switch finishes the root and search cases. The rest show V in details view and pick their items
// in the second switch.
QList<VYNItem *> setUpCase(BrowseWindow &browser, const Sample &sample, int which)
{
    MainWindow *window = browser.window.get();
    auto *search = browser.widget<QLineEdit>("qSearchLed");
    switch (which) {
    // Nothing is shown here or for AVault, because a new window already stands at the root.
    case NoneAtRoot:
        return {};
    case AVault:
        return { browser.v };
    case SeveralResults:
    case SeveralResultsWithAVault:
        window->showContainer(browser.v);
        // The index must be there before the text is set, since the hits are selected right after.
        // Hits cross vaults: apex.txt lies in W although V is the container shown.
        browser.buildSearchIndex();
        if (which == SeveralResultsWithAVault) {
            search->setText(QStringLiteral("w"));
            return { browser.w, sample.wasabi };
        }
        search->setText(QStringLiteral("a"));
        return { sample.inFolder, sample.other };
    default:
        window->showContainer(browser.v);
        window->on_actionDetails_triggered();
        break;
    }
    switch (which) {
    case DirViewFocused:
    case OneFile:
    case AFile:
        return { sample.file };
    case AFolder:
        return { sample.folder };
    case Several:
        return { sample.folder, sample.file };
    default:
        return {};
    }
}

QStringList names(const QList<VYNItem *> &items)
{
    QStringList list;
    for (VYNItem *item : items)
        list << (item ? item->getName() : QStringLiteral("null"));
    return list;
}

// The actions whose state itemPaneClick() compares. One enabled by a click but absent from this
// list goes unnoticed, so a new command has to be added here as well as to the data rows.
const char *const watched[] = { "actionDecrypt_File", "actionRemove_Vault", "actionRemove_Folder", "actionRenameItem",
    "actionRestoreItem", "actionDeleteItem", "actionCopyItem", "actionCutItem", "actionMoveItem", "actionPasteItem",
    "actionNew_Folder", "actionAdd_Files", "actionVaultProperty", "actionAddSyncPeer", "actionBackupVault" };

} // namespace

void TestBrowseSelection::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestBrowseSelection::selectionFunctions_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("noVault");

    // Focus on the tree decides selectedItems(), which gives W and not the file selected in the
    // pane. The other two functions still name V, the container shown.
    QTest::newRow("dirView focused, a file selected in the pane") << int(DirViewFocused) << QStringList { "W" } << "V"
                                                                  << "V" << false;
    // Go by the values and not by the function names: for a single file, selectedContainer() is
    // the file itself and selectedItem() is the container V that holds it.
    QTest::newRow("one file") << int(OneFile) << QStringList { "apricot.txt" } << "apricot.txt"
                              << "V" << true;
    // setUpCase() returns avocado.txt first, yet apex.txt is expected first, so the order of
    // selecting is not kept. V is the container shown, and W holds the first result.
    QTest::newRow("several search results") << int(SeveralResults) << QStringList { "apex.txt", "avocado.txt" } << "V"
                                            << "W" << true;
    // An empty selection does not count as one without a vault: noVault is false here, just as it
    // is when W is selected.
    QTest::newRow("empty") << int(Nothing) << QStringList() << "V"
                           << "V" << false;
}

void TestBrowseSelection::selectionFunctions()
{
    QFETCH(int, which);
    QFETCH(QStringList, items);
    QFETCH(QString, container);
    QFETCH(QString, item);
    QFETCH(bool, noVault);
    BrowseWindow browser;
    Sample sample(browser);
    // A widget reports hasFocus() only in an active window, which the first case relies on.
    browser.showActive();
    const QList<VYNItem *> chosen = setUpCase(browser, sample, which);
    browser.select(chosen);
    if (which == DirViewFocused) {
        browser.dirView()->show(); // the form keeps it hidden
        // Done after the selection in the pane, so that both hold at once: apricot.txt selected
        // there and W current in the focused tree.
        browser.dirView()->setCurrentIndex(browser.treeRowOf(browser.w));
        browser.dirView()->setFocus();
        QVERIFY(browser.dirView()->hasFocus());
    }
    MainWindow *window = browser.window.get();

    QCOMPARE(names(window->selectedItems()), items);
    QCOMPARE(window->selectedContainer()->getName(), container);
    QCOMPARE(window->selectedItem()->getName(), item);
    QCOMPARE(window->selectionHasNoVault(), noVault);
    QVERIFY(window->isInsideVault());
}

void TestBrowseSelection::itemPaneClick_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("restoreShown");
    QTest::addColumn<bool>("statusShown");
    QTest::addColumn<QString>("vault");

    // The inside group goes with at most one selected item, the moves group with items below a
    // vault. With several items the inside group drops out, and once a vault is among them only
    // delete remains.
    const QStringList inside { "actionNew_Folder", "actionAdd_Files", "actionVaultProperty", "actionBackupVault" };
    const QStringList moves { "actionCopyItem", "actionCutItem", "actionMoveItem" };
    QTest::newRow("none at the root") << int(NoneAtRoot) << QStringList() << false << false << QString();
    QTest::newRow("none in V") << int(NoneInV) << inside + QStringList { "actionAddSyncPeer" } << false << true
                               << QString();
    QTest::newRow("a vault") << int(AVault)
                             << inside
            + QStringList { "actionDeleteItem", "actionRemove_Vault", "actionRenameItem", "actionAddSyncPeer" }
                             << false << true << "V";
    QTest::newRow("a folder") << int(AFolder)
                              << inside + moves
            + QStringList { "actionDecrypt_File", "actionRemove_Folder", "actionDeleteItem", "actionRenameItem",
                  "actionAddSyncPeer" }
                              << false << false << QString();
    QTest::newRow("a file") << int(AFile)
                            << inside + moves
            + QStringList { "actionDecrypt_File", "actionDeleteItem", "actionRenameItem", "actionRestoreItem" }
                            << true << false << QString();
    QTest::newRow("several") << int(Several) << moves + QStringList { "actionDeleteItem", "actionDecrypt_File" }
                             << false << false << QString();
    QTest::newRow("several results") << int(SeveralResults)
                                     << moves + QStringList { "actionDeleteItem", "actionDecrypt_File" } << false
                                     << false << QString();
    QTest::newRow("several results with a vault")
        << int(SeveralResultsWithAVault) << QStringList { "actionDeleteItem" } << false << false << QString();
}

void TestBrowseSelection::itemPaneClick()
{
    QFETCH(int, which);
    QFETCH(QStringList, enabled);
    QFETCH(bool, restoreShown);
    QFETCH(bool, statusShown);
    QFETCH(QString, vault);
    BrowseWindow browser;
    Sample sample(browser);
    const QList<VYNItem *> chosen = setUpCase(browser, sample, which);
    // Disabled first, so that an action found enabled below owes it to the click and not to an
    // earlier step.
    for (const char *name : watched)
        browser.action(name)->setEnabled(false);
    browser.action("actionRestoreItem")->setVisible(false);
    browser.select(chosen);
    auto *status = browser.widget<QLabel>("statusText");
    status->hide();

    // The index is invalid on purpose: the results must come from the selection, not from the row
    // that was clicked.
    browser.window->on_treeView_clicked(QModelIndex());

    QStringList on;
    for (const char *name : watched)
        if (browser.action(name)->isEnabled())
            on << QLatin1String(name);
    // The data rows list the names by group and the loop finds them in the order of watched, so
    // both are sorted before they are compared.
    std::sort(enabled.begin(), enabled.end());
    std::sort(on.begin(), on.end());
    QCOMPARE(on, enabled);
    QCOMPARE(browser.action("actionRestoreItem")->isVisible(), restoreShown);
    // Asks for the label's own hidden flag. This test does not show the window, so isVisible()
    // would be false in each case.
    QCOMPARE(!status->isHidden(), statusShown);
    QCOMPARE(browser.window->selectedVault ? browser.window->selectedVault->getName() : QString(), vault);
    // Filled for a vault selected alone and empty otherwise, even when a vault is one of several
    // search results. The path ends in a slash, which belongs to the expected value.
    const QString archive = vault.isEmpty()
        ? QString()
        : ShellValues::backupFolder + QLatin1Char('/') + browser.v->getUuid().toString() + QStringLiteral("/archive/");
    QCOMPARE(ShellValues::archiveFolder, archive);
    // QCOMPARE needs the same type on both sides, hence the cast.
    QCOMPARE(browser.window->activeModel, static_cast<QAbstractItemModel *>(VYNFileSystemModel::instance()));
}

void TestBrowseSelection::columnSwitches_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("column");
    QTest::newRow("name") << "actionShowName" << 0;
    QTest::newRow("type") << "actionShowType" << 1;
    QTest::newRow("modified") << "actionShowDateModified" << 2;
    QTest::newRow("created") << "actionShowDateCreated" << 3;
    QTest::newRow("size") << "actionShowOriginalSize" << 4;
}

void TestBrowseSelection::columnSwitches()
{
    QFETCH(QString, action);
    QFETCH(int, column);
    BrowseWindow browser;
    addFileItem(browser.v, QStringLiteral("a name long enough to need a wide column.txt"), 123456);
    browser.window->showContainer(browser.v);
    browser.window->on_actionDetails_triggered();
    QTreeView *view = browser.treeView();
    QAction *toggle = browser.action(qPrintable(action));
    // trigger() flips a checkable action. Starting from checked, the first trigger hides the
    // column and the second shows it, whatever state the window began with.
    toggle->setChecked(true);
    toggle->trigger();
    QVERIFY(view->isColumnHidden(column));
    // Set while the column is hidden, so a greater width later on must come from showing it again.
    view->setColumnWidth(column, 5);

    toggle->trigger();
    QVERIFY(!view->isColumnHidden(column));
    // Fitted: wider than it was set, and what fitting it again gives.
    const int shown = view->columnWidth(column);
    QVERIFY(shown > 5);
    view->resizeColumnToContents(column);
    QCOMPARE(shown, view->columnWidth(column));
}

void TestBrowseSelection::splitterButton()
{
    BrowseWindow browser;
    browser.showActive();
    auto *splitter = browser.widget<QSplitter>("splitter");
    auto *button = browser.widget<QPushButton>("pbHandle");

    button->click();
    QVERIFY(button->isChecked());
    QList<int> sizes = splitter->sizes();
    // Tests a 350 to 250 split without dividing. If the panes share 600 pixels, 350 and 250 give
    // 0, while 351 and 249 give 87750 - 87150 = 600 and still pass. Two pixels off give 1200 and
    // fail, so the tolerance is one pixel of rounding.
    QVERIFY2(qAbs(sizes.at(0) * 250 - sizes.at(1) * 350) <= 600, qPrintable(QString::number(sizes.at(0))));
    button->click();
    QVERIFY(!button->isChecked());
    QCOMPARE(splitter->sizes().at(1), 0);

    // The handle dragged open and then to the bottom: the button follows.
    // Dragged as a user drags it: pressed on the handle, moved with the left button held, released.
    auto dragHandleTo = [splitter](int y) {
        // Handle 1 lies between the first two panes; QSplitter keeps handle 0 hidden.
        QSplitterHandle *handle = splitter->handle(1);
        const QPoint grip = handle->rect().center();
        // Kept in global coordinates, because the handle may move under the pointer during the
        // drag. Adding grip.y() brings the top of the handle, not its centre, to y.
        const QPoint target = splitter->mapToGlobal(QPoint(handle->x() + grip.x(), y + grip.y()));
        QMouseEvent press(
            QEvent::MouseButtonPress, grip, handle->mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &press);
        // A move names no button as its cause and carries the held one in the buttons argument, as
        // Qt does for a real drag.
        QMouseEvent move(
            QEvent::MouseMove, handle->mapFromGlobal(target), target, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        // mapFromGlobal() is called again here, since after the move the same global point can be
        // another place within the handle.
        QMouseEvent release(QEvent::MouseButtonRelease, handle->mapFromGlobal(target), target, Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &release);
    };
    dragHandleTo(splitter->height() / 2);
    QVERIFY(button->isChecked());
    // With its top at the full height of the splitter, the handle leaves no room for the lower
    // pane, which has to count as closed.
    dragHandleTo(splitter->height());
    QVERIFY(!button->isChecked());
}

void TestBrowseSelection::localLocations()
{
    BrowseWindow browser;
    browser.showActive();
    // Both folders are made in the browser's own home before the actions run, as that is where the
    // actions are expected to lead.
    QDir().mkpath(browser.home.path() + QStringLiteral("/Desktop"));
    QDir().mkpath(browser.home.path() + QStringLiteral("/Documents"));
    LocalFileSystemModel *local = browser.window->localFileModel;
    auto *files = browser.widget<QTreeView>("fsTreeView");
    auto *folders = browser.widget<QTreeView>("fsDirView");

    browser.action("actionBrowseDesktop")->trigger();
    // This model's root path ends in a slash, while filePath() of the folder model below gives the
    // same folder without one.
    QCOMPARE(local->rootPath(), browser.home.path() + QStringLiteral("/Desktop/"));
    QVERIFY(files->hasFocus());
    QCOMPARE(browser.window->localDirModel->filePath(folders->currentIndex()),
        browser.home.path() + QStringLiteral("/Desktop"));

    browser.action("actionBrowseMyDocuments")->trigger();
    QCOMPARE(local->rootPath(), browser.home.path() + QStringLiteral("/Documents/"));

    browser.action("actionBrowseComputer")->trigger();
    QCOMPARE(local->rootPath(), QStringLiteral("/"));
}

void TestBrowseSelection::localNewFolderFollowsTheProbe_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("a folder of the home") << true;
    QTest::newRow("a folder that takes no new folder") << false;
}

void TestBrowseSelection::localNewFolderFollowsTheProbe()
{
    QFETCH(bool, writable);
    BrowseWindow browser;
    QString folder = browser.home.path() + QStringLiteral("/local");
    if (writable) {
        QDir().mkpath(folder);
    } else if (::geteuid() == 0) {
        // Permission bits do not hold root back, so taking the write bit away would prove nothing
        // there.
        folder = QStringLiteral("/proc/self"); // no folder can be made there, not even as root
    } else {
        QDir().mkpath(folder);
        // Read and execute are kept, so the folder can still be entered and listed; what it
        // refuses is a new entry.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    if (folder != QLatin1String("/proc/self"))
        writeTestFile(folder + QStringLiteral("/x.txt"), "x");
    LocalFileSystemModel *local = browser.window->localFileModel;
    local->setRootPath(folder);
    QVERIFY(local->rowCount() > 0);
    QAction *newFolder = browser.action("actionNew_Folder");
    // Disabled first, so that in the writable case the click itself must enable it.
    newFolder->setEnabled(false);

    browser.window->on_fsTreeView_clicked(local->index(0, 0));

    QCOMPARE(newFolder->isEnabled(), writable);
    QCOMPARE(browser.window->activeModel, static_cast<QAbstractItemModel *>(local));
    // Gives the write bit back, because an ordinary user cannot delete the entries of a folder
    // without it.
    if (!writable && ::geteuid() != 0)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestBrowseSelection::localDoubleClickOpensTheFile()
{
    BrowseWindow browser;
    const QString folder = browser.home.path() + QStringLiteral("/local");
    // The spaces and the accented letter must survive the way into a URL and back, which
    // toLocalFile() shows below.
    const QString path = folder + QStringLiteral("/a b é.txt");
    // Nothing here makes the folder "local", so the helper has to create it along with the file.
    QVERIFY(writeTestFile(path, "text"));
    LocalFileSystemModel *local = browser.window->localFileModel;
    local->setRootPath(folder);
    const QModelIndex row = local->index(0, 0);

    // Takes over the file scheme for one double click. It is removed straight after, so that the
    // second double click meets no handler.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    openedUrls.clear();
    browser.window->on_fsTreeView_doubleClicked(row);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(openedUrls.size(), 1);
    QCOMPARE(openedUrls.first().toLocalFile(), path);

    // Offscreen has no opener of its own: the box names the file.
    ScriptedDialogs dialogs;
    browser.window->on_fsTreeView_doubleClicked(row);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("There is no default application specified to open the document [%1]").arg(path));

    // A folder is entered.
    QDir().mkpath(folder + QStringLiteral("/sub"));
    local->setRootPath(folder);
    // Looks for the folder among the rows instead of assuming where it is sorted. If none is
    // found, sub stays invalid and the last check fails.
    QModelIndex sub;
    for (int r = 0; r < local->rowCount(); ++r)
        if (local->fileInfo(local->index(r, 0)).isDir())
            sub = local->index(r, 0);
    browser.window->on_fsTreeView_doubleClicked(sub);
    QCOMPARE(local->rootPath(), folder + QStringLiteral("/sub/"));
}

void TestBrowseSelection::selectAll_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("selectedRows");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("localDeleteShortcut");

    const QStringList itemCommands { "actionDeleteItem", "actionCopyItem", "actionCutItem" };
    // Four rows are apple, apricot.txt and wasabi.txt from Sample plus the b.txt added by the
    // test; avocado.txt lies one level deeper. The local folder holds two files. Paste is watched
    // too but expected in no row, as selecting gives it nothing to paste.
    QTest::newRow("details view") << "treeView" << 4 << itemCommands << false;
    QTest::newRow("icon view") << "listView" << 4 << itemCommands << false;
    QTest::newRow("local files") << "fsTreeView" << 2 << QStringList { "actionLocalDeleteItem" } << true;
    QTest::newRow("no view") << "qSearchLed" << 0 << QStringList() << false;
}

void TestBrowseSelection::selectAll()
{
    QFETCH(QString, focus);
    QFETCH(int, selectedRows);
    QFETCH(QStringList, enabled);
    QFETCH(bool, localDeleteShortcut);
    BrowseWindow browser;
    Sample sample(browser);
    addFileItem(browser.v, QStringLiteral("b.txt"));
    const QString folder = browser.home.path() + QStringLiteral("/local");
    writeTestFile(folder + QStringLiteral("/1.txt"), "1");
    writeTestFile(folder + QStringLiteral("/2.txt"), "2");
    browser.window->localFileModel->setRootPath(folder);
    browser.window->showContainer(browser.v);
    // The view to be focused has to be the one on show, because a hidden widget does not take the
    // focus. The rows about local files and the search field can use either page.
    if (focus == QLatin1String("treeView"))
        browser.window->on_actionDetails_triggered();
    else
        browser.window->on_actionList_triggered();
    browser.showActive();
    auto *view = browser.widget<QWidget>(qPrintable(focus));
    view->setFocus();
    QVERIFY(view->hasFocus());
    const QStringList commands { "actionDeleteItem", "actionLocalDeleteItem", "actionCopyItem", "actionCutItem",
        "actionPasteItem" };
    // Disabled first, so that what is on afterwards comes from Select All.
    for (const QString &name : commands)
        browser.action(qPrintable(name))->setEnabled(false);

    browser.action("actionSelectAll")->trigger();

    // Null for the search field, which is not an item view; rows then stays 0, as its data row
    // expects.
    auto *items = qobject_cast<QAbstractItemView *>(view);
    int rows = 0;
    if (items)
        for (const QModelIndex &index : items->selectionModel()->selectedIndexes())
            rows += index.column() == 0 ? 1 : 0;
    QCOMPARE(rows, selectedRows);
    QStringList on;
    for (const QString &name : commands)
        if (browser.action(qPrintable(name))->isEnabled())
            on << name;
    std::sort(on.begin(), on.end());
    std::sort(enabled.begin(), enabled.end());
    QCOMPARE(on, enabled);
    // The local delete action is expected among the window's own actions only while the local
    // files have the focus. As long as it is there, its shortcut can act in the whole window.
    QCOMPARE(browser.window->actions().contains(browser.action("actionLocalDeleteItem")), localDeleteShortcut);
    // Four rows mean one of the two item views. With several items selected there is no single
    // target to add to, so both commands must be off.
    if (selectedRows == 4) {
        QVERIFY(!browser.action("actionAdd_Files")->isEnabled());
        QVERIFY(!browser.action("actionNew_Folder")->isEnabled());
    }
}

KW_TEST_MAIN(TestBrowseSelection)
#include "tst_browseselection.moc"
