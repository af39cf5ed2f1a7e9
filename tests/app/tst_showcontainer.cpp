// What the window shows for a container: title, actions and status bar; the status text of a
// vault; the save of the vault list; the properties command.

#include "logonfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include "vynexception.h"
#include "vynfilesystemtreemodel.h"
#include "vyntreeview.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QSemaphore>

using namespace LogonTest;

class TestShowContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void showsTitleActionsAndStatus_data();
    void showsTitleActionsAndStatus();
    void disconnectFollowsTheSelection_data();
    void disconnectFollowsTheSelection();
    void statsText_data();
    void statsText();
    void failedVaultListSaveIsShown();
    void savedFolderChangeKeepsTheIconView();
    void propertiesOfAFolder();
    void propertiesOfAVault();
};

namespace {

QAction *action(MainWindow &window, const char *name)
{
    return widget<QAction>(&window, name);
}

} // namespace

void TestShowContainer::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestShowContainer::cleanup()
{
    VYNItemTryLocker::setDefaultTimeout(20000);
    QThreadPool::globalInstance()->waitForDone();
}

void TestShowContainer::showsTitleActionsAndStatus_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("unloadFirst");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("takesFiles");
    QTest::addColumn<bool>("takesFolders");
    QTest::addColumn<bool>("statusShown");

    // The root leaves the status bar as the vault shown before left it.
    QTest::newRow("root") << QString() << false << "My Vaults" << false << false << true;
    QTest::newRow("unloaded vault") << "W" << true << "My Vaults" << false << false << false;
    QTest::newRow("vault") << "V" << false << "My Protected Files" << true << true << true;
    QTest::newRow("folder b in a") << "V/a/b" << false << "My Protected Files - /a/b" << true << true << true;
}

void TestShowContainer::showsTitleActionsAndStatus()
{
    QFETCH(QString, path);
    QFETCH(bool, unloadFirst);
    QFETCH(QString, title);
    QFETCH(bool, takesFiles);
    QFETCH(bool, takesFolders);
    QFETCH(bool, statusShown);
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    if (unloadFirst)
        rootVault(path)->unload();

    window->showContainer(rootVault("V"));
    QVERIFY(window->vaultStatusText()->isVisibleTo(window.get()));
    QVERIFY(window->vaultStatusText()->text().startsWith("V, Vault Protection: AES128\n"));
    window->showContainer(containerAt(path));

    QCOMPARE(VYNFileSystemModel::instance()->root(), containerAt(path));
    QCOMPARE(widget<QLabel>(window.get(), "lblMyVaults")->text(), title);
    QCOMPARE(action(*window, "actionAdd_Files")->isEnabled(), takesFiles);
    QCOMPARE(action(*window, "actionAddSyncPeer")->isEnabled(), takesFiles);
    QCOMPARE(action(*window, "actionNew_Folder")->isEnabled(), takesFolders);
    QCOMPARE(action(*window, "actionVaultProperty")->isEnabled(), takesFolders);
    QCOMPARE(action(*window, "actionMoveHome")->isEnabled(), !path.isEmpty());
    QVERIFY(action(*window, "actionNew_Vault")->isEnabled());
    QVERIFY(!action(*window, "actionDecrypt_File")->isEnabled());
    QCOMPARE(window->vaultStatusText()->isVisibleTo(window.get()), statusShown);
    QCOMPARE(window->vaultStatusIcon()->isVisibleTo(window.get()), statusShown);
}

void TestShowContainer::disconnectFollowsTheSelection_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("removeVault");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<bool>("copy");
    QTest::newRow("one vault") << "V" << true << true << false;
    QTest::newRow("one folder") << "V/a" << false << true << true;
    QTest::newRow("nothing (the root)") << QString() << false << false << false;
}

void TestShowContainer::disconnectFollowsTheSelection()
{
    QFETCH(QString, shown);
    QFETCH(bool, removeVault);
    QFETCH(bool, rename);
    QFETCH(bool, copy);
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // The item views lose their selection when a container is shown; the folder tree (hidden by
    // the form, shown here) selects the shown container, which the selection helpers read while
    // it has the focus.
    auto *tree = widget<VYNTreeView>(window.get(), "dirView");
    tree->show();
    tree->setFocus();
    QVERIFY(tree->hasFocus());
    // Showing leaves the tree as it is; the commands then select the shown container in it, and
    // the next show, with the tree focused, reads that selection.
    window->showContainer(containerAt(shown));
    window->selectCurrentFolderInTree();
    tree->setFocus();
    window->showContainer(containerAt(shown));
    // The show hands the focus to the item view when it is done.
    tree->setFocus();
    const QList<VYNItem *> selected = window->selectedItems();
    QCOMPARE(selected.size(), shown.isEmpty() ? 0 : 1);
    if (!shown.isEmpty())
        QCOMPARE(selected.first(), static_cast<VYNItem *>(containerAt(shown)));
    QCOMPARE(action(*window, "actionRemove_Vault")->isEnabled(), removeVault);
    QCOMPARE(action(*window, "actionRenameItem")->isEnabled(), rename);
    QCOMPARE(action(*window, "actionCopyItem")->isEnabled(), copy);
}

void TestShowContainer::statsText_data()
{
    QTest::addColumn<bool>("diskKnown");
    QTest::addColumn<quint64>("freeBytes");
    QTest::addColumn<quint64>("totalBytes");
    QTest::addColumn<qint64>("sizeOnDisk");
    QTest::addColumn<QString>("used");

    QTest::newRow("a twentieth of a percent")
        << true << quint64(999500) << quint64(1000000) << qint64(4096) << " (0.050% of the disk used)";
    QTest::newRow("half") << true << quint64(500000) << quint64(1000000) << qint64(4096)
                          << " (50.00% of the disk used)";
    // The share is the disk's: an empty vault does not make a half-full disk look empty.
    QTest::newRow("empty vault") << true << quint64(500000) << quint64(1000000) << qint64(0)
                                 << " (50.00% of the disk used)";
    // A disk without a size gets no share at all rather than a made-up one.
    QTest::newRow("no total") << true << quint64(0) << quint64(0) << qint64(4096) << QString();
    // A drive reporting more free than total bytes is not counted as nearly full.
    QTest::newRow("free above total") << true << quint64(2000) << quint64(1000) << qint64(4096)
                                      << " (0.000% of the disk used)";
    QTest::newRow("sizes unknown") << false << quint64(0) << quint64(0) << qint64(4096) << QString();
}

void TestShowContainer::statsText()
{
    QFETCH(bool, diskKnown);
    QFETCH(quint64, freeBytes);
    QFETCH(quint64, totalBytes);
    QFETCH(qint64, sizeOnDisk);
    QFETCH(QString, used);

    const QString text = MainWindow::vaultStatsText("Work", 2, diskKnown, freeBytes, totalBytes, sizeOnDisk);
    const QString firstLine = QStringLiteral("Work, Vault Protection: AES256\n");
    QVERIFY2(text.startsWith(firstLine), qPrintable(text));
    QVERIFY2(text.endsWith(used), qPrintable(text));
    if (diskKnown && totalBytes > 0)
        QVERIFY2(text.contains(" free on disk out of "), qPrintable(text));
    else
        QCOMPARE(text, firstLine + used);
}

void TestShowContainer::failedVaultListSaveIsShown()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    const QByteArray before = readTestFile(LogonHome::listFile());
    // A folder where the temporary file must go: the list cannot be written.
    QVERIFY(QDir().mkpath(LogonHome::listFile() + ".tmp/blocked"));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    window->saveChanges(VYNFileSystem::instance());
    QCOMPARE(dialogs.records.size(), 1);
    // The exclusive create of the temporary file meets the folder.
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("The vault list could not be saved.\n\nThe system gave this reason: File exists."));
    QCOMPARE(readTestFile(LogonHome::listFile()), before);
}

void TestShowContainer::savedFolderChangeKeepsTheIconView()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    window->on_actionThumbnail_triggered();
    window->showContainer(containerAt("V/a"));
    auto *icons = widget<QListView>(window.get(), "listView");
    QCOMPARE(icons->viewMode(), QListView::IconMode);

    containerAt("V/a")->addFolder(QStringLiteral("new"));
    QVERIFY(rootVault("V")->isSaveNeeded());
    window->saveChanges(containerAt("V/a"));
    QVERIFY(!rootVault("V")->isSaveNeeded());
    QCOMPARE(icons->viewMode(), QListView::IconMode);
    // The path of a folder saves and shows it; a path that names nothing changes nothing.
    window->saveAndShowContainer(QStringLiteral("V/a/b"));
    QCOMPARE(VYNFileSystemModel::instance()->root(), containerAt("V/a/b"));
    window->saveAndShowContainer(QStringLiteral("V/none"));
    QCOMPARE(VYNFileSystemModel::instance()->root(), containerAt("V/a/b"));
}

void TestShowContainer::propertiesOfAFolder()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    // Folder a chosen in the item view that shows vault V.
    window->showContainer(rootVault("V"));
    auto *stack = widget<QStackedWidget>(window.get(), "vynViewStackedWidget");
    auto *view = qobject_cast<QAbstractItemView *>(stack->currentWidget());
    QVERIFY(view);
    const QModelIndex row = view->model()->index(0, 0);
    QCOMPARE(VYNFileSystemModel::itemFromIndex(row), static_cast<VYNItem *>(containerAt("V/a")));
    view->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(window->selectedItems().size(), 1);

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::closed();
    window->on_actionVaultProperty_triggered();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QStringLiteral("VynFolderProperty"));
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122 - Folder Property"));

    // Another thread holding the folder past the limit: the warning, not the dialog.
    VYNItemTryLocker::setDefaultTimeout(50);
    QSemaphore held;
    QSemaphore release;
    VYNItem *folder = containerAt("V/a");
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(folder, true, -1);
        held.release();
        release.acquire();
    });
    held.acquire();
    dialogs << ScriptedDialogs::button(0);
    window->on_actionVaultProperty_triggered();
    release.release();
    holder->wait();
    delete holder;
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.last().className, QStringLiteral("VYNMessageBox"));
    QCOMPARE(dialogs.records.last().text, QString::fromUtf8(VYNException(VYNException::Locked).what()));
}

void TestShowContainer::propertiesOfAVault()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    // A file of vault V chosen: the properties are those of its vault.
    window->showContainer(containerAt("V/a"));
    auto *stack = widget<QStackedWidget>(window.get(), "vynViewStackedWidget");
    auto *view = qobject_cast<QAbstractItemView *>(stack->currentWidget());
    QVERIFY(view);
    view->selectionModel()->clearSelection();

    QString shown;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&shown](QDialog *dialog) {
        shown = dialog->findChild<QLabel *>("lbFullPhysicalPath")->text();
        dialog->reject();
    });
    window->on_actionVaultProperty_triggered();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QStringLiteral("VynVaultProperty"));
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122 - Vault Property"));
    QCOMPARE(dialogs.records.first().parent, static_cast<QWidget *>(window.get()));
    QCOMPARE(shown, "Full Physical Path: " + rootVault("V")->getVaultDir());
    QVERIFY(window->autoLockTimer->isActive());
}

KW_TEST_MAIN(TestShowContainer)
#include "tst_showcontainer.moc"
