// The restore wizard by its slots, as a user walks it, on real vaults: the pages and their flow,
// a backup of a vault the list does not hold under an older password, a listed vault brought
// back, and failures that leave the vault in use as it was.

#include "backup.h"
#include "backuptestutil.h"
#include "restorewizard.h"
#include "restorewizardtestutil.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vaultwritelock.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <unistd.h>

namespace {

// The master key is made from this while the lost vault is created and backed up; the wizard later
// has to accept it although another key is in use.
const QString kOldPassword = QStringLiteral("old password");

// Sorted, so a comparison does not depend on the order in which the vault keeps its children.
QStringList fileNames(VYNVault *vault)
{
    QStringList names;
    for (int i = 0; i < vault->childCount(); ++i)
        names << vault->childAt(i)->getName();
    names.sort();
    return names;
}

// Left in the order of the vault list, so the tests that compare it also pin where a restored
// vault stands.
QStringList listedNames()
{
    QStringList names;
    for (const VYNFileSystemEntry &entry : VYNFileSystem::instance()->vaultList)
        names << entry.name;
    return names;
}

}

// Each test builds real vaults with vault(), backs them up with backUp(), may drop one with
// forget(), and then drives a wizard by its buttons. Everything lies in a folder made anew for
// each test: vaults below "vaults", backups below "Backup". The file system root and the master
// key belong to the whole process, so init() sets the key again and cleanup() resets the root.
// Dialog answers are queued before the click that needs them, because the boxes open and end
// inside that click.
class TestRestoreWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void comboAndFirstPage();
    void listedFlow();
    void noBackupShowsItsPage();
    void unlistedUnderOldPassword();
    void backupDateInTheLocalesForm_data();
    void backupDateInTheLocalesForm();
    void takenNameGetsNumber_data();
    void takenNameGetsNumber();
    void unsafeStoredNames_data();
    void unsafeStoredNames();
    void unlistedRestoreThatCannotNoteItselfDoesNotBegin();
    void listedVaultGetsBackupContent();
    void failedRestoreKeepsVault_data();
    void failedRestoreKeepsVault();
    void progressPageIgnoresEscape();
    void vaultWrittenElsewhereIsNotRestored_data();
    void vaultWrittenElsewhereIsNotRestored();

private:
    // The folder takes the vault's name, which the tests rely on when they list "vaults" to look
    // for leftovers of a restore.
    VYNVault *vault(const QString &name, const QMap<QString, QByteArray> &files)
    {
        return savedRootVault(dir->path() + "/vaults/" + name, name, files, dir->path());
    }
    // The vault's backup folder now; its path.
    QString backUp(VYNVault *vault, const QString &storedName = QString());
    // Out of the root and the list, its folder gone: only its backups are left.
    void forget(VYNVault *vault);
    // Call it once in a test: shown holds the latest wizard, and cleanup() deletes that one.
    RestoreWizard *wizard();
    // Through page 0 with the combo item of that text.
    void choose(RestoreWizard *w, const QString &text);
    // A new wizard walked to the Restore page with the first backup of that combo item.
    RestoreWizard *toConfirmPage(const QString &text);
    // The same path goes to the backup engine and to the wizard's values; if they differed, the
    // wizard would find no backups.
    QString root() const { return dir->path() + "/Backup"; }

    // Lives as long as the test object, unlike dir, because HOME points to it for the whole run.
    QTemporaryDir home;
    QScopedPointer<QTemporaryDir> dir;
    // Turns null by itself when the wizard is destroyed, so the delete in cleanup() cannot hit it
    // a second time.
    QPointer<RestoreWizard> shown;
};

void TestRestoreWizard::initTestCase()
{
    // A restored vault is loaded and mounts below HOME: the test's own home, never the user's.
    QVERIFY(home.isValid());
    // Has to happen before the first vault is loaded, since the mount folder is found through
    // HOME.
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    VaultServices::setMasterKey(VYNKey::fromPassword("logon", false));
}

// The key is set again for each test because unlistedUnderOldPassword() leaves another one in
// place.
void TestRestoreWizard::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    VaultServices::setMasterKey(VYNKey::fromPassword("logon", false));
}

// The order matters: the wizard goes first so that it starts nothing new, then background work
// ends, then the vaults are dropped, and only then do their files go. Deleting the folder earlier
// would pull files from under running work.
void TestRestoreWizard::cleanup()
{
    delete shown.data();
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
    dir.reset();
}

// Without a stored name the engine makes an ordinary backup and reports its folder. With one, the
// copy is made directly so that the backup carries that name instead of the vault's own. The
// result is empty on failure, so callers check it before going on.
QString TestRestoreWizard::backUp(VYNVault *vault, const QString &storedName)
{
    Backup backup;
    QString folder;
    // isNull() and not isEmpty(): the "empty" row of unsafeStoredNames passes an empty but
    // non-null name, which has to reach the second way.
    if (storedName.isNull()) {
        if (backup.backupVault(vault, root(), false, 5, &folder) != Backup::Copied)
            return QString();
        return folder;
    }
    // A fixed folder name in the form of a date and time, below the folder that belongs to this
    // vault's id.
    folder = Backup::vaultBackupFolder(root(), vault->getUuid()) + "/2024-01-01_10-00-00";
    return backup.folderToFolder(vault->getVaultDir(), folder, storedName, 0, vault->getKey()) == Backup::Copied
        ? folder
        : QString();
}

// Leaves the backups as the only trace of the vault, which is what makes it unlisted for the
// wizard. The pointer passed in must not be used afterwards.
void TestRestoreWizard::forget(VYNVault *vault)
{
    // Name and folder are copied first, because the vault object may be gone once the disposed
    // items are deleted.
    const QString name = vault->getName();
    const QString folder = vault->getVaultDir();
    VYNFileSystem *root = VYNFileSystem::instance();
    // Unloaded while it is still in the root and its folder still exists; the folder is removed
    // last.
    vault->unload();
    root->removeVaultItem(name);
    root->removeChild(name);
    deleteDisposedItems();
    QDir(folder).removeRecursively();
}

// The vault list is filled here by hand, so vaults have to be made or forgotten before this call
// to show up correctly in the combo box.
RestoreWizard *TestRestoreWizard::wizard()
{
    BackupValues values;
    values.backupRoot = root();
    shown = new RestoreWizard(nullptr, values);
    shown->fillVaultList();
    return shown;
}

void TestRestoreWizard::choose(RestoreWizard *w, const QString &text)
{
    chooseVault(w, text);
}

// Reaches the confirmation page only when the master key in use opens the backup. Otherwise the
// password page comes first, as in unlistedUnderOldPassword(), so callers check the page they
// landed on.
RestoreWizard *TestRestoreWizard::toConfirmPage(const QString &text)
{
    RestoreWizard *w = wizard();
    choose(w, text);
    takeFirstBackup(w);
    return w;
}

void TestRestoreWizard::comboAndFirstPage()
{
    vault("A", { { "a.txt", "a" } });
    vault("B", { { "b.txt", "b" } });
    RestoreWizard *w = wizard();
    QComboBox *combo = child<QComboBox>(w, "cboListVault");
    // The prompt, the two vaults and the entry for unlisted ones: 1 + 2 + 1.
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(0), QString("Select the vault to restore"));
    QCOMPARE(combo->itemText(3), QString("Other unlisted vault"));
    // Vault entries carry the id, so a choice does not hang on the name shown. Index 1 is the
    // first vault because the prompt takes index 0.
    QCOMPARE(combo->itemData(1).toUuid(), VYNFileSystem::instance()->vaultList.first().id);
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageIntro));
    QVERIFY(!child<QPushButton>(w, "btnIntroNext")->isEnabled());
    combo->setCurrentIndex(2);
    QVERIFY(child<QPushButton>(w, "btnIntroNext")->isEnabled());
    // Back on the prompt there is no vault to go on with, so Next has to be disabled again.
    combo->setCurrentIndex(0);
    QVERIFY(!child<QPushButton>(w, "btnIntroNext")->isEnabled());
    QCOMPARE(w->windowTitle(), QString("VYN Keepwell\u2122 - Restore Wizard"));
}

void TestRestoreWizard::listedFlow()
{
    VYNVault *a = vault("A", { { "a.txt", "a" } });
    const QString backup = backUp(a);
    QVERIFY(!backup.isEmpty());
    // A folder beside the backups that is not a backup itself; the list below must still show one
    // row.
    QVERIFY(QDir().mkpath(Backup::vaultBackupFolder(root(), a->getUuid()) + "/archive"));
    RestoreWizard *w = wizard();
    choose(w, "A");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageBackups));
    QCOMPARE(backups(w)->topLevelItemCount(), 1);
    QTreeWidgetItem *row = backups(w)->topLevelItem(0);
    QCOMPARE(row->text(0), QString("A"));
    QCOMPARE(row->text(1), QString("Today"));
    // The row carries the full path of its backup folder, the same one the engine reported.
    QCOMPARE(row->data(0, Qt::UserRole).toString(), backup);
    QVERIFY(!child<QPushButton>(w, "btnRestoreSelectedItem")->isEnabled());
    // The keyboard moves the current row, but only a click chooses it.
    backups(w)->setCurrentItem(row);
    QVERIFY(!child<QPushButton>(w, "btnRestoreSelectedItem")->isEnabled());
    clickRow(w, 0);
    click(w, "btnRestoreSelectedItem");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
    click(w, "btnRestoreBack");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageBackups));
    // Going back drops the choice, so a row has to be clicked again before the wizard goes on.
    QVERIFY(!child<QPushButton>(w, "btnRestoreSelectedItem")->isEnabled());
    click(w, "btnSelectVaultBack");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageIntro));
}

void TestRestoreWizard::noBackupShowsItsPage()
{
    vault("A", { { "a.txt", "a" } });
    RestoreWizard *w = wizard();
    // Nothing was backed up in this test, so the wizard shows a page of its own instead of an
    // empty list.
    choose(w, "Other unlisted vault");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageNoBackup));
    click(w, "btnRestoreErrorBack");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageIntro));
}

void TestRestoreWizard::unlistedUnderOldPassword()
{
    // Set before the vault is made, so that the vault and its backup belong to the old password.
    VaultServices::setMasterKey(VYNKey::fromPassword(kOldPassword, false));
    VYNVault *lost = vault("Lost", { { "a.txt", "alpha" }, { "b.txt", randomBytes(90000, 5) } });
    QVERIFY(!backUp(lost).isEmpty());
    forget(lost);
    // A listed vault that must come through the restore untouched: at the end the list reads Kept,
    // Lost.
    vault("Kept", { { "k.txt", "k" } });
    // From here the key in use no longer opens the backup, which is what brings up the password
    // page.
    VaultServices::setMasterKey(VYNKey::fromPassword("new password", false));

    RestoreWizard *w = wizard();
    QSignalSpy changed(w, &RestoreWizard::fileSystemChanged);
    choose(w, "Other unlisted vault");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageBackups));
    QCOMPARE(backups(w)->topLevelItemCount(), 1);
    clickRow(w, 0);
    click(w, "btnRestoreSelectedItem");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PagePassword));
    QLineEdit *password = child<QLineEdit>(w, "ledPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(!child<QPushButton>(w, "btnPasswordNext")->isEnabled());
    QTest::keyClicks(password, "wrong");
    click(w, "btnPasswordNext");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageWrongPassword));
    // The rejected password is cleared, so the next keyClicks() types into an empty field rather
    // than adding to "wrong".
    QVERIFY(password->text().isEmpty());
    click(w, "btnIncorrectPassword");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PagePassword));
    QTest::keyClicks(password, kOldPassword);
    click(w, "btnPasswordNext");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
    // Cleared after the right password too, so it does not linger in a page the user can no longer
    // see.
    QVERIFY(password->text().isEmpty());

    const QString into = dir->path() + "/restored";
    QVERIFY(QDir().mkpath(into));
    ScriptedDialogs dialogs;
    // The folder chooser runs inside the click on Restore, so its answer has to be waiting before
    // that.
    dialogs << ScriptedDialogs::paths({ into });
    click(w, "btnRestore");
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().title, QString("Please choose the folder where you want to save the vault."));
    QVERIFY(dialogs.records.first().isQtFolderChooser());
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageDone));
    QCOMPARE(changed.size(), 1);
    // The cast gives both sides the same pointer type, which QCOMPARE needs; the signal names the
    // root as the container that changed.
    QCOMPARE(changed.first().first().value<VYNItemContainer *>(),
        static_cast<VYNItemContainer *>(VYNFileSystem::instance()));
    VYNVault *restored = VYNFileSystem::instance()->findVaultByName("Lost");
    QVERIFY(restored);
    QVERIFY(restored->isLoaded());
    // The vault gets a folder of its own below the chosen one instead of being spread out in it.
    QCOMPARE(restored->getVaultDir(), into + "/Lost");
    QCOMPARE(fileNames(restored), (QStringList { "a.txt", "b.txt" }));
    QCOMPARE(decryptedContent(restored->findChild("a.txt"), dir->path() + "/out/a.txt"), QByteArray("alpha"));
    QCOMPARE(listedNames(), (QStringList { "Kept", "Lost" }));
    QVERIFY(!QFileInfo::exists(into + "/Lost/vaultinfo.dat"));

    // The spy is made after the restore, so it counts only what Close sends.
    QSignalSpy update(w, &RestoreWizard::updateRestore);
    click(w, "btnClose");
    QCOMPARE(update.size(), 1);
}

void TestRestoreWizard::backupDateInTheLocalesForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English (United States)") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP");
}

void TestRestoreWizard::backupDateInTheLocalesForm()
{
    QFETCH(QString, locale);
    // A default-constructed QLocale is a copy of the current default, kept here to be put back at
    // the end.
    const QLocale before;
    // Set before the wizard is built, because the date text is made when the list is filled.
    QLocale::setDefault(QLocale(locale));
    VYNVault *a = vault("A", { { "a.txt", "a" } });
    const QString backup = backUp(a);
    QVERIFY(!backup.isEmpty());
    RestoreWizard *w = wizard();
    choose(w, "A");
    QTreeWidgetItem *row = backups(w)->topLevelItem(0);
    QVERIFY(row);
    // The date shown is the folder's modification time, so the expected text is built from the
    // same value rather than from the clock.
    const QDateTime made = QFileInfo(backup).lastModified();
    QCOMPARE(row->text(3), QLocale(locale).toString(made, QLocale::ShortFormat));
    QLocale::setDefault(before);
}

// Lost is taken in the list, which gives Lost_1. When a folder Lost_1 also lies in the chosen
// place, the number goes on to Lost_2.
void TestRestoreWizard::takenNameGetsNumber_data()
{
    QTest::addColumn<bool>("folderInTheWay");
    QTest::addColumn<QString>("name");
    QTest::newRow("listed name") << false << "Lost_1";
    QTest::newRow("listed name and a folder of that number") << true << "Lost_2";
}

void TestRestoreWizard::takenNameGetsNumber()
{
    QFETCH(bool, folderInTheWay);
    QFETCH(QString, name);
    VYNVault *lost = vault("Lost", { { "a.txt", "alpha" } });
    QVERIFY(!backUp(lost).isEmpty());
    forget(lost);
    // Another vault takes the freed name, so the backup of the first one now clashes with it.
    vault("Lost", { { "other.txt", "o" } });
    const QString into = dir->path() + "/restored";
    QVERIFY(QDir().mkpath(into));
    if (folderInTheWay)
        writeTestFile(into + "/Lost_1/mine", "not a vault");
    RestoreWizard *w = toConfirmPage("Other unlisted vault");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ into });
    click(w, "btnRestore");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageDone));
    // A folder of the user's is never merged into: the next free name serves the vault and its folder.
    QCOMPARE(w->restoredName(), name);
    if (folderInTheWay)
        QCOMPARE(QDir(into + "/Lost_1").entryList(QDir::Files), QStringList { "mine" });
    QVERIFY(VYNFileSystem::instance()->findVaultByName(name));
    QCOMPARE(VYNFileSystem::instance()->findVaultByName(name)->getVaultDir(), into + "/" + name);
    QCOMPARE(fileNames(VYNFileSystem::instance()->findVaultByName(name)), QStringList { "a.txt" });
}

// Each name would lead away from a new folder directly below the chosen one: ".." is its parent,
// "a/b" lies a level deeper, and an empty name is the chosen folder itself.
void TestRestoreWizard::unsafeStoredNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "..";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("empty") << "";
}

void TestRestoreWizard::unsafeStoredNames()
{
    QFETCH(QString, name);
    VYNVault *lost = vault("Lost", { { "a.txt", "alpha" } });
    // The name goes into the backup alone; the vault itself is still called Lost.
    QVERIFY(!backUp(lost, name).isEmpty());
    forget(lost);
    const QString into = dir->path() + "/restored";
    QVERIFY(QDir().mkpath(into));
    RestoreWizard *w = toConfirmPage("Other unlisted vault");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
    ScriptedDialogs dialogs;
    // Just the first answer is used. The folder answer is there in case the chooser opens, and the
    // single record below proves that it did not.
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::paths({ into });
    click(w, "btnRestore");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(dialogs.records.first().text.contains("cannot be used as a folder name"));
    QVERIFY(QDir(into).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // The chosen folder itself is still there, so refusing ".." or an empty name did not take it
    // or its parent away.
    QVERIFY(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).contains("restored"));
    QVERIFY(VYNFileSystem::instance()->vaultList.isEmpty());
}

// Without its record in the settings folder a crash would leave the new folder to no one: the
// restore does not begin, and says why.
void TestRestoreWizard::unlistedRestoreThatCannotNoteItselfDoesNotBegin()
{
    VYNVault *lost = vault("Lost", { { "a.txt", "alpha" } });
    QVERIFY(!backUp(lost).isEmpty());
    forget(lost);
    const QString into = dir->path() + "/restored";
    const QString settings = dir->path() + "/settings";
    QVERIFY(QDir().mkpath(into));
    // A folder where the record's temporary goes.
    QVERIFY(QDir().mkpath(settings + "/restore.dat.tmp/held"));
    // The settings folder is shared by the whole process and has to be set before the restore
    // tries to write its record there.
    VaultServices::setSettingsFolder(settings);
    RestoreWizard *w = toConfirmPage("Other unlisted vault");
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ into }) << ScriptedDialogs::button(0);
    click(w, "btnRestore");
    // Put back before the first check, since a failing check leaves the function at once and later
    // tests would inherit this folder.
    VaultServices::setSettingsFolder(QString());
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
    QCOMPARE(dialogs.records.size(), 2);
    // The message has to carry the system's own reason as well as the fact that nothing was
    // started.
    QVERIFY2(
        dialogs.records.last().text.contains("did not begin") && dialogs.records.last().text.contains("File exists"),
        qPrintable(dialogs.records.last().text));
    QVERIFY(QDir(into).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(VYNFileSystem::instance()->vaultList.isEmpty());
    // No finished record is left either, so nothing points to a restore that never began.
    QVERIFY(!QFileInfo::exists(settings + "/restore.dat"));
}

void TestRestoreWizard::listedVaultGetsBackupContent()
{
    VYNVault *a = vault("A", { { "a.txt", "backed up" } });
    vault("B", { { "b.txt", "b" } });
    // Backed up before the changes below, so the backup holds a.txt alone.
    QVERIFY(!backUp(a).isEmpty());
    const QString folder = a->getVaultDir();
    // Changed after the backup: a new file, and a state file the backup never holds.
    writeTestFile(dir->path() + "/late.txt", "late");
    a->addFile(dir->path() + "/late.txt")->encrypt(dir->path() + "/late.txt");
    a->setSaveNeeded();
    // After this save the vault on disk has two files, and the restore has to bring it back to
    // one.
    QCOMPARE(a->save(), 0);
    writeTestFile(folder + "/0123456789abcdef0123456789abcdef.sync", "state");
    RestoreWizard *w = toConfirmPage("A");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
    ScriptedDialogs dialogs;
    click(w, "btnRestore");
    // No answer was queued, so a box that opened would show up here as an unanswered record.
    QVERIFY(dialogs.records.isEmpty());
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageDone));
    // Background work and the deletion of disposed items have to finish before the folder and the
    // root are looked at.
    QThreadPool::globalInstance()->waitForDone();
    deleteDisposedItems();
    // Looked up again by name: the restore may have put a new object in the root, so the old
    // pointer a is not used from here on.
    VYNVault *restored = VYNFileSystem::instance()->findVaultByName("A");
    QVERIFY(restored);
    QVERIFY(restored->isLoaded());
    QCOMPARE(restored->getVaultDir(), folder);
    QCOMPARE(fileNames(restored), QStringList { "a.txt" });
    QCOMPARE(decryptedContent(restored->findChild("a.txt"), dir->path() + "/out/a.txt"), QByteArray("backed up"));
    QCOMPARE(listedNames(), (QStringList { "A", "B" }));
    // The restored vault took the place of the old one instead of being added beside it.
    QCOMPARE(VYNFileSystem::instance()->childCount(), 2);
    // What the backup lacks came back in; the old folder went.
    QCOMPARE(readTestFile(folder + "/0123456789abcdef0123456789abcdef.sync"), QByteArray("state"));
    QVERIFY(!QFileInfo::exists(folder + ".before-restore"));
    QCOMPARE(QDir(dir->path() + "/vaults").entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList { "A", "B" }));
}

// Three ways to spoil a backup at different points: an index of random bytes, an entry that cannot
// be copied, and a missing version file.
void TestRestoreWizard::failedRestoreKeepsVault_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("corrupt index") << "index";
    QTest::newRow("failing copy") << "copy";
    QTest::newRow("no version file") << "version";
}

void TestRestoreWizard::failedRestoreKeepsVault()
{
    QFETCH(QString, damage);
    VYNVault *a = vault("A", { { "a.txt", "in use" } });
    const QString backup = backUp(a);
    QVERIFY(!backup.isEmpty());
    if (damage == "index")
        QVERIFY(writeTestFile(backup + "/index.dat", randomBytes(600, 9)));
    else if (damage == "version")
        QVERIFY(QFile::remove(backup + "/version.dat"));
    else {
        // A storage folder's name that the backup's own stored data does not take already.
        QString name = QStringLiteral("ab");
        // Tries ab first, then counts up in hexadecimal: when ab exists, i is 0 and the name
        // becomes ac, then ad, until one is free.
        for (int i = 0; QFileInfo::exists(backup + '/' + name); ++i)
            name = QString::number(0xab + i + 1, 16);
        // A link whose target does not exist: it is listed in the folder, but reading through it
        // fails, and so does the copy.
        QVERIFY(QFile::link(backup + "/missing-target", backup + '/' + name));
    }
    const QString folder = a->getVaultDir();
    // Taken after the backup and before the wizard opens, so a change by any later step would
    // show.
    const QMap<QString, QByteArray> before = digests(folder);
    RestoreWizard *w = toConfirmPage("A");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
    ScriptedDialogs dialogs;
    // Enough answers for two boxes in a row; the checks ask only that at least one came and that
    // the last was a message box.
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    click(w, "btnRestore");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
    QVERIFY(!dialogs.records.isEmpty());
    QCOMPARE(dialogs.records.last().className, QString("VYNMessageBox"));
    QThreadPool::globalInstance()->waitForDone();
    deleteDisposedItems();
    // The very same object and not just the same name: the vault in use was never replaced, or was
    // put back as it was.
    QCOMPARE(VYNFileSystem::instance()->findVaultByName("A"), a);
    QVERIFY(a->isLoaded());
    QCOMPARE(fileNames(a), QStringList { "a.txt" });
    QCOMPARE(listedNames(), QStringList { "A" });
    QCOMPARE(VYNFileSystem::instance()->childCount(), 1);
    QCOMPARE(digests(folder), before);
    // No staging or set-aside folder is left beside the vault.
    QCOMPARE(QDir(dir->path() + "/vaults").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList { "A" });
}

void TestRestoreWizard::progressPageIgnoresEscape()
{
    vault("A", { { "a.txt", "a" } });
    RestoreWizard *w = wizard();
    w->show();
    // The page is set directly, without a restore, so the window can be tested while it stands
    // still on it.
    child<QStackedWidget>(w, "stackedWidget")->setCurrentIndex(RestoreWizard::PageProgress);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(w->isVisible());
    // Closing the window takes another path than Escape, and both have to be ignored while a
    // restore is shown.
    w->close();
    QVERIFY(w->isVisible());
    // The counter-check: on another page the same key does close the window, so the refusal
    // belongs to the progress page.
    child<QStackedWidget>(w, "stackedWidget")->setCurrentIndex(RestoreWizard::PageIntro);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

// The lock is looked for twice, when the vault is chosen and again at Restore, because another
// copy may take it in between. Each row meets one of the two.
void TestRestoreWizard::vaultWrittenElsewhereIsNotRestored_data()
{
    QTest::addColumn<bool>("atTheChoice");
    QTest::newRow("chosen while another copy writes it") << true;
    QTest::newRow("taken by another copy before Restore") << false;
}

// Another copy of the program writes the vault, so it is open here read-only: its backups are
// still made, but no restore over it begins, and one box says why, as the window's commands do.
void TestRestoreWizard::vaultWrittenElsewhereIsNotRestored()
{
    QFETCH(bool, atTheChoice);
    VYNVault *a = vault("A", { { "a.txt", "in use" } });
    const QString folder = a->getVaultDir();
    // Plays the other copy inside this process and keeps the lock until the test ends.
    VaultWriteLock otherCopy;
    // The order is needed: unloading lets go of the vault's own lock, so the other copy can take
    // it, and the load that follows finds it held. That load still returns 0, with the vault open
    // read-only.
    const auto takenElsewhere = [&] {
        a->unload();
        QCOMPARE(otherCopy.take(folder), VaultWriteLock::Held);
        QCOMPARE(a->load(), 0);
    };
    RestoreWizard *w = nullptr;
    if (atTheChoice) {
        takenElsewhere();
        // Made while the other copy holds the lock, which shows that a vault open read-only can
        // still be backed up.
        QVERIFY(!backUp(a).isEmpty());
        w = wizard();
    } else {
        QVERIFY(!backUp(a).isEmpty());
        w = toConfirmPage("A");
        QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
        // Taken while the wizard already stands on the confirmation page, so what it saw at the
        // choice no longer holds.
        takenElsewhere();
    }
    QVERIFY(a->isWrittenElsewhere());
    const QMap<QString, QByteArray> before = digests(folder);
    // All zeros, and the call below is given one byte less, so the name stays terminated even when
    // it is cut short.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    // Built from the same host name and start time that the message has to show, with the time in
    // the short form of the current locale.
    const QString told = QStringLiteral("Another copy of the program (on %1, since %2) is changing the vault A. It is "
                                        "open here read-only until that copy closes it.")
                             .arg(QString::fromUtf8(host), QLocale().toString(a->writerSince(), QLocale::ShortFormat));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    if (atTheChoice) {
        // The refusal comes at once: the wizard stays on its first page and never shows the
        // backups.
        choose(w, "A");
        QCOMPARE(w->currentPage(), int(RestoreWizard::PageIntro));
    } else {
        click(w, "btnRestore");
        QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
    }
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QString("VYNMessageBox"));
    QCOMPARE(dialogs.records.first().text, told);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(digests(folder), before);
    // Hidden entries count here too, so a leftover whose name starts with a dot would also be
    // found.
    QCOMPARE(QDir(dir->path() + "/vaults").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "A" });
    QCOMPARE(VYNFileSystem::instance()->findVaultByName("A"), a);
    QVERIFY(a->isLoaded());
    // The refused restore did not take the lock over: the vault is still open and still read-only.
    QVERIFY(a->isWrittenElsewhere());
    QCOMPARE(listedNames(), QStringList { "A" });
}

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
KW_TEST_MAIN(TestRestoreWizard)

#include "tst_restorewizard.moc"
