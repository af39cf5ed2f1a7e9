/*
 * Builds the browser page's context menus from a fresh BrowseWindow and compares them with fixed
 * tables. One data-driven test flattens a menu to object names and separators. The other varies
 * vault format, selection size and archive folders, and reads the state of single actions once the
 * item menu has been built. Both set up the container and the selection first and ask for the menu
 * after that, because the expected entries depend on that state.
 */
#include "browsetestutil.h"
#include "shellvalues.h"
#include "testmain.h"
#include "testutil.h"

#include <QMenu>

// The four context menus of the browser page, entry by entry.
class TestBrowseMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entries_data();
    void entries();
    void previousVersions_data();
    void previousVersions();
};

namespace {

// Row keys for entries(). The three Items values lead to the same itemContextMenu() and differ in
// what is shown and selected before it. They pass through the data table as int, the declared type
// of the column.
enum Menu { Tree, ItemsAtRoot, ItemsVaultSelected, ItemsFile, Local, Header };

// The entries a user sees: visible actions by object name, "-" for a separator.
QStringList entriesOf(QMenu *menu)
{
    // A separator is listed without asking whether it is visible, while a hidden action is left
    // out. A disabled action still counts as shown.
    QStringList shown;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            shown << QStringLiteral("-");
        else if (action->isVisible())
            shown << action->objectName();
    }
    return shown;
}

// Rewrites the format of the vault's version file and reads it back.
void makeFormat2(VYNVault *vault)
{
    // Saving first puts a version.dat on disk to patch. Success comes back as a false value, hence
    // the negation. A failing check in here returns from this helper only; the calling test runs
    // on, already marked as failed.
    QVERIFY(!vault->saveVaultVersion());
    const QString path = vault->getVaultDir() + QStringLiteral("/version.dat");
    QByteArray bytes = readTestFile(path);
    bytes[3] = 2;
    QVERIFY(writeTestFile(path, bytes));
    QVERIFY(!vault->readVaultVersion());
    QCOMPARE(vault->getFormatVersion(), 2);
}

} // namespace

void TestBrowseMenus::initTestCase()
{
    // Qt derives default settings and data locations from these two names, so they are set before
    // a test builds a window.
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestBrowseMenus::entries_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("folder tree") << int(Tree)
                                 << QStringList { "actionCopyItem", "actionCutItem", "actionPasteItem", "-",
                                        "actionNew_Folder", "actionRenameItem", "actionMoveItem", "actionDeleteItem" };
    // The three items rows share head, middle and tail. Head starts with a separator, so without
    // an entry in front of it the expected menu starts with "-".
    const QStringList head { "-", "actionCopyItem", "actionCutItem", "actionPasteItem", "actionMoveItem", "-",
        "actionBackupVault" };
    const QStringList middle { "actionAdd_Files", "actionAddSyncPeer", "actionSyncStatus", "actionDecrypt_File", "-" };
    const QStringList tail { "actionNew_Folder", "-", "actionRenameItem", "-", "actionDeleteItem",
        "actionVaultProperty" };
    QTest::newRow("items, root, nothing selected")
        << int(ItemsAtRoot) << head + middle + QStringList { "actionNew_Vault" } + tail;
    QTest::newRow("items, root, a vault selected")
        << int(ItemsVaultSelected) << QStringList { "actionOpenInFinder" } + head + middle + tail;
    QTest::newRow("items, a file") << int(ItemsFile) << head + QStringList { "actionRestoreItem" } + middle + tail;
    QTest::newRow("local files") << int(Local) << QStringList { "actionLocalRenameItem", "actionLocalDeleteItem" };
    QTest::newRow("header") << int(
        Header) << QStringList { "actionShowDateModified", "actionShowDateCreated", "actionShowOriginalSize" };
}

void TestBrowseMenus::entries()
{
    QFETCH(int, menu);
    QFETCH(QStringList, shown);
    BrowseWindow browser;
    VYNFile *file = addFileItem(browser.v, QStringLiteral("a.txt"));
    MainWindow *window = browser.window.get();
    // The menu functions hand over ownership. Declared after browser, the menu is destroyed before
    // the window.
    std::unique_ptr<QMenu> built;
    switch (menu) {
    case Tree:
        built = window->dirViewContextMenu();
        break;
    case ItemsAtRoot:
        // The handler goes by the selection, so an invalid index with nothing selected puts the
        // commands in their state for an empty selection.
        window->on_treeView_clicked(QModelIndex());
        built = window->itemContextMenu();
        break;
    case ItemsVaultSelected:
        browser.select({ browser.v });
        built = window->itemContextMenu();
        break;
    case ItemsFile:
        // The file is a row of V, not of the root, so V has to be shown before the file can be
        // selected.
        window->showContainer(browser.v);
        browser.select({ file });
        built = window->itemContextMenu();
        break;
    case Local:
        built = window->localContextMenu();
        break;
    case Header:
        built = window->headerContextMenu();
        break;
    }
    QCOMPARE(entriesOf(built.get()), shown);
}

void TestBrowseMenus::previousVersions_data()
{
    QTest::addColumn<bool>("format2");
    QTest::addColumn<bool>("twoItems");
    QTest::addColumn<bool>("ownArchive");
    QTest::addColumn<bool>("otherArchive");
    QTest::addColumn<bool>("enabled");

    // One item is enough under format 3. Under format 2 the archive folder of the file's own vault
    // must exist as well.
    QTest::newRow("format 3, no archive") << false << false << false << false << true;
    QTest::newRow("two items") << false << true << false << false << false;
    QTest::newRow("format 2, no archive") << true << false << false << false << false;
    QTest::newRow("format 2, its own vault's archive") << true << false << true << false << true;
    QTest::newRow("format 2, only the vault selected before has one") << true << false << false << true << false;
}

void TestBrowseMenus::previousVersions()
{
    QFETCH(bool, format2);
    QFETCH(bool, twoItems);
    QFETCH(bool, ownArchive);
    QFETCH(bool, otherArchive);
    QFETCH(bool, enabled);
    BrowseWindow browser;
    MainWindow *window = browser.window.get();
    VYNFolder *folder = BrowseWindow::folder(browser.w, QStringLiteral("docs"));
    VYNFile *file = addFileItem(folder, QStringLiteral("a.txt"));
    VYNFile *second = addFileItem(folder, QStringLiteral("b.txt"));
    if (format2)
        makeFormat2(browser.w);
    if (ownArchive)
        QVERIFY(QDir().mkpath(MainWindow::archiveFolderOf(browser.w)));
    if (otherArchive)
        QVERIFY(QDir().mkpath(MainWindow::archiveFolderOf(browser.v)));

    // V selected alone at the root, then W's file reached through the tree.
    browser.select({ browser.v });
    // V stays the vault selected alone although the file clicked later lies in W. The last data
    // row builds on this: V has an archive folder and W has none, so the entry must be disabled.
    QCOMPARE(window->selectedVault, browser.v);
    window->on_dirView_clicked(browser.treeRowOf(folder));
    QCOMPARE(BrowseWindow::current(), static_cast<VYNItemContainer *>(folder));
    // As a user adds the second with the control key.
    browser.select({ file });
    if (twoItems)
        browser.select({ file, second });
    std::unique_ptr<QMenu> menu = window->itemContextMenu();

    QAction *restore = browser.action("actionRestoreItem");
    QVERIFY(restore->isVisible());
    QCOMPARE(restore->isEnabled(), enabled);
    // Follows the number of selected items alone, whatever the format and the archives.
    QCOMPARE(browser.action("actionSyncStatus")->isEnabled(), !twoItems);
    QVERIFY(browser.action("actionDeleteItem")->isVisible());
    // What the vault selected alone keeps for the other commands.
    QCOMPARE(ShellValues::archiveFolder, MainWindow::archiveFolderOf(browser.v));
}

KW_TEST_MAIN(TestBrowseMenus)
#include "tst_browsemenus.moc"
