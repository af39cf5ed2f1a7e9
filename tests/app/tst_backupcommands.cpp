// The window's backup commands on a logged-on window: one vault with its progress window and its
// retention after the new backup, all vaults through the backup dialog, and the guards.

#include "backup.h"
#include "backuptestutil.h"
#include "failingfoldersync.h"
#include "fileutils.h"
#include "scripteddialogs.h"
#include "shellvalues.h"
#include "testmain.h"
#include "vaultlisttestutil.h"
#include "vynfile.h"
#include "vynfilesystemmodel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>

#include <cerrno>
#include <cstring>

namespace {

// Goes through the action and its connection in the window rather than calling the slot. The name
// must be the object name of an existing action.
void trigger(MainWindow &window, const char *action)
{
    window.findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

// Also turns the window to page 0 of its view stack, so callers get the list as the view in use,
// not one on a hidden page.
QAbstractItemView *detailsView(MainWindow &window)
{
    window.findChild<QStackedWidget *>(QStringLiteral("vynViewStackedWidget"))->setCurrentIndex(0);
    return window.findChild<QAbstractItemView *>(QStringLiteral("treeView"));
}

// The item's row in the details list; -1 when it shows none.
int rowOf(QAbstractItemView *view, VYNItem *item)
{
    // Compares pointers, so it finds this very item and not another of the same name, and looks at
    // the model's top level, not below it.
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (VYNFileSystemModel::itemFromIndex(view->model()->index(row, 0)) == item)
            return row;
    }
    return -1;
}

// The item chosen in the details list, as a click chooses it.
void selectInDetails(MainWindow &window, VYNItem *item)
{
    QAbstractItemView *view = detailsView(window);
    const int row = rowOf(view, item);
    // An item that is not in the list leaves the selection as it was, so callers check the row or
    // the selection themselves.
    if (row >= 0)
        view->selectionModel()->select(
            view->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// An earlier version of the file as it is stored now, in the older archive layout:
// <backups>/<vault id>/archive/<storage folder>/<uuid>.1
QString archiveAsItIs(VaultListHome &home, VYNVault *vault, VYNFile *file)
{
    // The archive sorts by the last two characters of the folder the file is stored in: a file
    // stored in a folder named 3f goes to archive/3f, under the hex form of its uuid.
    const QString storage = file->getFullPhysicalFileName();
    const QString archived = home.path("Backup") + QLatin1Char('/') + vault->getUuid().toString()
        + QStringLiteral("/archive/") + QFileInfo(storage).absolutePath().right(2) + QLatin1Char('/')
        + FileUtils::uuidHex(file->getUuid()) + QStringLiteral(".1");
    // QFile::copy makes no folders and does not overwrite, so the path is made first. Any failure
    // gives an empty string, which the callers' checks turn into a failed test.
    if (!QDir().mkpath(QFileInfo(archived).path()) || !QFile::copy(storage, archived))
        return QString();
    return archived;
}

}

// Each test makes a VaultListHome of its own and reaches the commands through its window. The
// values the window asks the shell for are static, so they are set per test and put back in
// cleanup().
class TestBackupCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void emptyVaultMakesNothing();
    void retentionKeepsAfterTheNewBackup_data();
    void retentionKeepsAfterTheNewBackup();
    void failedBackupWarns();
    void backupNotDoneWhenItsFolderIsNotSynced();
    void backupAllListsTheVaults();
    void previousVersionsOfAFolderShowNothing();
    void previousVersionsAreOfTheFilesOwnVault();
    void restoredVersionShowsInTheListAtOnce();
    void restoreWithoutBackupsShowsItsMessage_data();
    void restoreWithoutBackupsShowsItsMessage();
    void restoreOpensTheWizard();

private:
    // V with one file, shown in the window.
    VYNVault *vaultWithFile(VaultListHome &home);
};

void TestBackupCommands::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    // Set on the class, not on a window, so once is enough for the windows of all tests here.
    MainWindow::setItemTaskWaitMs(5000);
}

void TestBackupCommands::cleanup()
{
    // Runs after each data row too, and also after a failed one, so a backup folder or retention
    // setting cannot leak into the next.
    ShellValues::reset();
}

// Leaves the vault shown, so the backup command acts on it, and the backup folder named but not
// made, so a test can put something else at that path.
VYNVault *TestBackupCommands::vaultWithFile(VaultListHome &home)
{
    VYNVault *vault = VaultListTest::rootVault("V");
    writeTestFile(home.path("plain/a.txt"), randomBytes(150000, 4));
    // The entry is made first and its content stored by encrypt; both need the plain file written
    // above.
    VYNFile *file = vault->addFile(home.path("plain/a.txt"));
    file->encrypt(home.path("plain/a.txt"));
    // Marked as changed but not saved: the retention test relies on this to see that the backup
    // command saves the vault before it copies.
    vault->setSaveNeeded();
    home.window->showContainer(vault);
    ShellValues::backupFolder = home.path("Backup");
    return vault;
}

void TestBackupCommands::emptyVaultMakesNothing()
{
    VaultListHome home;
    QVERIFY(home.ok);
    ShellValues::backupFolder = home.path("Backup");
    // W holds no data, which is the case the message is about.
    home.window->showContainer(VaultListTest::rootVault("W"));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    trigger(*home.window, "actionBackupVault");
    QCOMPARE(dialogs.texts(), QStringList { "There is nothing to backup as your vault does not contain any data." });
    // The refusal comes before anything is written: not even the backup folder is made.
    QVERIFY(!QFileInfo::exists(home.path("Backup")));
}

void TestBackupCommands::retentionKeepsAfterTheNewBackup_data()
{
    QTest::addColumn<bool>("retention");
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("left");
    // Seven backups exist and the command adds an eighth. Keeping 5 removes three of them, keeping
    // 1 leaves just the new one, and with retention off all 8 stay, although keep says 5.
    QTest::newRow("keep 5 of 7") << true << 5 << 5;
    QTest::newRow("keep 1") << true << 1 << 1;
    QTest::newRow("retention off") << false << 5 << 8;
}

void TestBackupCommands::retentionKeepsAfterTheNewBackup()
{
    QFETCH(bool, retention);
    QFETCH(int, keep);
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = vaultWithFile(home);
    ShellValues::retentionBackup = retention;
    ShellValues::numberOfBackups = keep;
    const QString folder = Backup::vaultBackupFolder(home.path("Backup"), vault->getUuid());
    QVERIFY(makeDatedBackups(folder, { 7, 6, 5, 4, 3, 2, 1 }));
    // Stands beside the dated backups. Retention must neither count it as a backup nor remove it,
    // which is checked below.
    QVERIFY(QDir().mkpath(folder + "/archive"));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    trigger(*home.window, "actionBackupVault");
    // Work the command gave to the global thread pool has to be over before the folder is counted.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(dialogs.texts(), QStringList { "Backup completed successfully." });
    const QStringList left = backupNames(folder);
    QTEST(int(left.size()), "left");
    QVERIFY(QFileInfo::exists(folder + "/archive"));
    // The newest is the new one, whole, and the vault was saved before it was copied.
    const QString newest = folder + "/" + left.last();
    QVERIFY(QFileInfo::exists(newest + "/vaultinfo.dat"));
    QCOMPARE(VaultListTest::folderDigests(newest).value("index.dat"),
        VaultListTest::folderDigests(home.vaultFolder("V")).value("index.dat"));
    // A missing file gives an empty digest, so two missing indexes would count as equal in the
    // comparison above.
    QVERIFY(!VaultListTest::folderDigests(newest).value("index.dat").isEmpty());
    QVERIFY(!home.window->backupProgressDialog->isVisible());
    // The progress must end at its full amount, not merely be hidden before it got there.
    QCOMPARE(home.window->backupBytesDone, home.window->backupBytesTotal);
}

void TestBackupCommands::failedBackupWarns()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // This names the backup folder without making it, so the path is still free for the file
    // written next.
    vaultWithFile(home);
    // A file where the backup folder should be: nothing can be made below it.
    QVERIFY(writeTestFile(home.path("Backup"), "in the way"));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    trigger(*home.window, "actionBackupVault");
    // Its cause is told as the system gives it.
    QCOMPARE(
        dialogs.texts(), QStringList { "The backup of V failed: " + QString::fromLocal8Bit(std::strerror(ENOTDIR)) });
}

void TestBackupCommands::backupNotDoneWhenItsFolderIsNotSynced()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = vaultWithFile(home);
    // The backup is called directly here, without the window's command, so the vault is saved
    // first.
    QCOMPARE(vault->save(), 0);
    Backup backup;
    QString made;
    {
        // Folder syncs fail for the length of this block. A backup whose folder may not have
        // reached the disk must not be reported as Copied, and the reason given must be the sync's
        // EIO.
        const FailingFolderSync failing;
        QVERIFY(backup.backupVault(vault, home.path("Backup"), false, 5, &made) != Backup::Copied);
    }
    QCOMPARE(backup.errorText(), QString::fromLocal8Bit(std::strerror(EIO)));
}

void TestBackupCommands::backupAllListsTheVaults()
{
    VaultListHome home;
    QVERIFY(home.ok);
    vaultWithFile(home);
    QStringList rows;
    ScriptedDialogs dialogs;
    // The rows are read while the dialog exists and compared after the command has returned; the
    // dialog is closed without starting a backup.
    dialogs << ScriptedDialogs::act([&rows](QDialog *dialog) {
        auto *tree = dialog->findChild<QTreeWidget *>("backupTreeWidget");
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            rows << tree->topLevelItem(row)->text(1);
        dialog->close();
    });
    trigger(*home.window, "actionBackupAllVault");
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QString("BackupDialog"));
    QCOMPARE(rows, (QStringList { "W", "V" }));
    // No backup was made and the helper did not make the folder, so it is the command that did.
    QVERIFY(QFileInfo(home.path("Backup")).isDir());
}

void TestBackupCommands::previousVersionsOfAFolderShowNothing()
{
    VaultListHome home;
    QVERIFY(home.ok);
    home.window->showContainer(dynamic_cast<VYNItemContainer *>(VYNFileSystem::instance()->getItemByPath("V/a")));
    // No answer is queued: with a folder shown and no file chosen, the command must end without
    // opening a dialog.
    ScriptedDialogs dialogs;
    trigger(*home.window, "actionRestoreItem");
    QVERIFY(dialogs.records.isEmpty());
}

// The vault last selected alone is another one: the revisions are looked up in the archive of
// the file's own vault.
void TestBackupCommands::previousVersionsAreOfTheFilesOwnVault()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = vaultWithFile(home);
    // Set to the wrong vault on purpose. If the command went by selectedVault it would look in W's
    // archive and not find the version stored for V.
    home.window->selectedVault = VaultListTest::rootVault("W");
    auto *file = qobject_cast<VYNFile *>(vault->findChild(QStringLiteral("a.txt")));
    QVERIFY(file);
    const QString archived = archiveAsItIs(home, vault, file);
    QVERIFY(QFileInfo::exists(archived));
    selectInDetails(*home.window, file);
    // Makes sure the click on the row took effect, since selectInDetails does nothing when the
    // file is not listed.
    QCOMPARE(home.window->selectedContainer(), static_cast<VYNItem *>(file));

    QStringList rows;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&rows](QDialog *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("treeItemList"));
        // The row carries the path of its version in the user role. Comparing whole paths also
        // checks the vault's id, which is part of the path.
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows << list->topLevelItem(row)->data(0, Qt::UserRole).toString();
        dialog->reject();
    });
    trigger(*home.window, "actionRestoreItem");
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(rows, QStringList { archived });
}

// The earlier version restored: the list's row shows its size and time at once, as the folder
// read again would.
void TestBackupCommands::restoredVersionShowsInTheListAtOnce()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = vaultWithFile(home);
    auto *file = qobject_cast<VYNFile *>(vault->findChild(QStringLiteral("a.txt")));
    QVERIFY(file);
    const qint64 earlierSize = file->getSize();
    // Copied while the first content is still the stored one; the encrypt below replaces it.
    QVERIFY(!archiveAsItIs(home, vault, file).isEmpty());
    // Another length than the 150000 bytes of the first version, so that restoring has to change
    // the size the row shows.
    QVERIFY(writeTestFile(home.path("plain/a.txt"), randomBytes(250000, 5)));
    file->encrypt(home.path("plain/a.txt"));
    // Three days back, so that the time the restore sets can be told from the one the file had.
    file->setModified(QDateTime::currentDateTime().addDays(-3));
    home.window->showContainer(vault);
    selectInDetails(*home.window, file);
    QAbstractItemView *view = detailsView(*home.window);
    const int row = rowOf(view, file);
    QVERIFY(row >= 0);
    const QString sizeBefore = view->model()->index(row, 4).data().toString();
    // Made after the list is filled and the row selected, so it records the changes from the
    // restore on.
    QSignalSpy told(view->model(), &QAbstractItemModel::dataChanged);

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([](QDialog *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("treeItemList"));
        list->setCurrentItem(list->topLevelItem(0));
        dialog->findChild<QPushButton *>(QStringLiteral("btnRestore"))->click();
    });
    trigger(*home.window, "actionRestoreItem");
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(file->getSize(), earlierSize);
    // The row must be updated in place; a row taken out and put back elsewhere would lose the
    // user's position.
    QCOMPARE(rowOf(view, file), row);
    // The views were told that the row's size and date are not what they drew.
    bool rowTold = false;
    for (const QList<QVariant> &change : qAsConst(told)) {
        const QModelIndex first = change.at(0).toModelIndex();
        const QModelIndex last = change.at(1).toModelIndex();
        // One signal has to cover the row and columns 2 to 4, the date and the size among them. A
        // change of columns 0 to 4 counts, one of column 4 alone does not.
        rowTold = rowTold || (first.row() <= row && row <= last.row() && first.column() <= 2 && last.column() >= 4);
    }
    QVERIFY(rowTold);
    QVERIFY(view->model()->index(row, 4).data().toString() != sizeBefore);
    QCOMPARE(view->model()->index(row, 2).data().toDateTime(), file->getModified());
    // The restored file carries the time of the restore, not the one from three days ago; a minute
    // is allowed for a slow run.
    QVERIFY(file->getModified() > QDateTime::currentDateTime().addSecs(-60));
}

void TestBackupCommands::restoreWithoutBackupsShowsItsMessage_data()
{
    QTest::addColumn<bool>("folderExists");
    // A backup folder that was never made and one that is empty must lead to the same message, not
    // to an error in the first case.
    QTest::newRow("no folder") << false;
    QTest::newRow("empty folder") << true;
}

void TestBackupCommands::restoreWithoutBackupsShowsItsMessage()
{
    QFETCH(bool, folderExists);
    VaultListHome home;
    QVERIFY(home.ok);
    ShellValues::backupFolder = home.path("Backup");
    if (folderExists)
        QVERIFY(QDir().mkpath(home.path("Backup")));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    trigger(*home.window, "actionRestore_Vault");
    QCOMPARE(dialogs.texts(), QStringList { "You don't have any backup file in backup location" });
}

void TestBackupCommands::restoreOpensTheWizard()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = vaultWithFile(home);
    Backup backup;
    // A real backup, because without one the command ends with the message of the test above and
    // no wizard opens.
    QCOMPARE(backup.backupVault(vault, home.path("Backup"), false, 5), 0);
    int comboItems = 0;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&comboItems](QDialog *dialog) {
        comboItems = dialog->findChild<QComboBox *>("cboListVault")->count();
        // Leaves the wizard on its first page, so nothing is restored and the vaults stay as they
        // are.
        dialog->findChild<QPushButton *>("btnIntroCancel")->click();
    });
    trigger(*home.window, "actionRestore_Vault");
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QString("RestoreWizard"));
    QCOMPARE(comboItems, 4);
    // After a restore the list is written and the root shown.
    QVERIFY(QFile::remove(VaultServices::vaultListFileName()));
    home.window->updateRestore();
    QCOMPARE(VaultListTest::storedListNames(VaultListTest::firstPassword()), (QStringList { "V", "W" }));
}

KW_TEST_MAIN(TestBackupCommands)

#include "tst_backupcommands.moc"
