// The vault list commands as a user runs them: a new vault in a typed folder, a folder that holds
// a vault, adding a vault folder under a taken name or with damaged files, removing a vault and
// adding it again, the flash-drive name, the "Add a Vault" entry and a list changed by a restore.

#include "addvaultitemdelegate.h"
#include "failingfoldersync.h"
#include "fakedrives.h"
#include "filesizelimit.h"
#include "killshim.h"
#include "newdevicewizard.h"
#include "shellvalues.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"
#include "unprivileged.h"
#include "vaultlisttestutil.h"
#include "vaultwritelock.h"
#include "vynlistview.h"
#include "vynsearchmodel.h"
#include "vynstickmanager.h"
#include "vyntreeview.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTimer>

#include <sys/stat.h>

using namespace VaultListTest;

namespace {

// These texts are compared whole with what the box shows, so a change of one word in the program's
// message has to be made here too.
const QString notAVault = QStringLiteral("The selected folder does not contain a vault.");
const QString holdsAVault
    = QStringLiteral("The selected folder already contains a vault. Use Add Existing Vault to open it.");

// What New Vault and Add Existing Vault say of a folder they cannot write.
// With the system's reason where it gave one.
QString notWritten(const QString &folder, const QString &reason = QString())
{
    // The folder goes in exactly as the test typed it. Without a reason the text ends after "try
    // again.", so comparing a whole box with it also shows that no reason was given.
    const QString text = QStringLiteral("Unable to write vault structure in \"%1\". Please make sure that you can "
                                        "write to this folder, then try again.")
                             .arg(folder);
    // The arg() call binds to the second literal only, before the two strings are joined. A folder
    // whose name holds "%1" therefore stays as it is and does not swallow the reason.
    return reason.isEmpty() ? text : text + QStringLiteral("\n\nThe system gave this reason: %1.").arg(reason);
}

// Reads the name a vault's own folder gives it, straight from version.dat and past any VYNVault
// object in memory. That lets a test tell the stored name from the one the list shows.
QString storedVersionName(const QString &folder)
{
    QUuid id;
    QString name;
    CipherId cipherId = CipherId(0);
    VYNFileSystem::getVaultInfo(folder + "/version.dat", id, name, cipherId);
    return name;
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds a test from the slot of the same
// name ending in _data, once per row. The tests each build their own VaultListHome, whose list
// starts as V and W, queue the dialog answers, run a window command, and then compare the list in
// memory (listedNames) with the list on disk (storedListNames). Answers must be queued before the
// command, because the dialogs open and close while it runs.
class TestVaultList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newVaultInTypedFolder();
    void newVaultFolderModes_data();
    void newVaultFolderModes();
    void newVaultRefusals_data();
    void newVaultRefusals();
    void newVaultNotStoredLeavesTheList();
    void newVaultInAPlaceNotWritable_data();
    void newVaultInAPlaceNotWritable();
    void newVaultNotStoredLeavesTheFolderFree_data();
    void newVaultNotStoredLeavesTheFolderFree();
    void addExistingRefusals_data();
    void addExistingRefusals();
    void addUnreadableFolder();
    void addUnderANewName_data();
    void addUnderANewName();
    void addOfAVaultAnotherCopyWrites_data();
    void addOfAVaultAnotherCopyWrites();
    void addWithEmptyPasswordAsksAgain();
    void lockDuringEmptyPasswordBoxEndsTheAdd();
    void addDamagedFolder_data();
    void addDamagedFolder();
    void addWithTheRootHeld();
    void addWhoseLoadThrowsLeavesNothing_data();
    void addWhoseLoadThrowsLeavesNothing();
    void addWhoseSaveFailsLeavesNothing();
    void removeThenAddKeepsRecentItems();
    void removeNeedsAVault();
    void failedSaveKeepsTheVaultListed();
    void uniqueFlashDriveName();
    void addVaultEntry();
    void restoredListShowsSearchAndIsWritten();
    void newFlashDriveWizard();
    // On a full or read-only disk the box says so in the system's words, in the language chosen too.
    void failedWriteNamesTheCause_data();
    void failedWriteNamesTheCause();
    void doneWhenTheDiskCannotConfirmIt_data();
    void doneWhenTheDiskCannotConfirmIt();
    // New Vault killed right after its index was put in place: the folder is taken again.
    void halfMadeVaultIsMadeAgain();
};

// Qt Test calls this once before the first test. Qt builds its default settings and data locations
// from these two names, so they have to be set before any test makes a home or a window.
void TestVaultList::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestVaultList::newVaultInTypedFolder()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // The test makes neither "typed" nor "deeper" itself, so New Vault has to make the missing
    // levels on the way. The last part of the path, "Fresh", becomes the vault's name.
    const QString folder = home.path("typed/deeper/Fresh");
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder });
    // The other New Vault tests that name a cipher pass CipherAes128 to newVault() directly. Here
    // a different one is set on the window, so the getCipherId() check below shows that the menu
    // command hands this choice on.
    home.window->cipherIdForNewVaults = CipherAes512;
    home.window->on_actionNew_Vault_triggered();
    // One record means the folder chooser was the only dialog: no warning and no further question
    // came after it.
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().title, QStringLiteral("Please select a location for the new vault:"));
    QVERIFY(dialogs.records.first().isQtFolderChooser());
    for (const char *file : { "index.dat", "version.dat", "keychain.dat" })
        QVERIFY2(QFile::exists(folder + "/" + file), file);
    VYNVault *vault = rootVault("Fresh");
    QVERIFY(vault && vault->isLoaded());
    QCOMPARE(vault->getCipherId(), int(CipherAes512));
    // The names are read back from the list's file with the password, which proves that the
    // command saved the list and did not just change the tree in memory.
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W", "Fresh" }));
    // The key in the folder's key chain, opened with the user's password, must equal the key the
    // loaded vault works with. If they differed, the vault would work now and fail to open after
    // the next logon.
    QCOMPARE(chainKey(folder, firstPassword()), vault->getKey().bytes());
}

void TestVaultList::newVaultFolderModes_data()
{
    // Picks the folder the new vault goes under: "local" falls to the root mount of the fake drive
    // table, "share" to the network mount made at that path.
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("existing"); // the folder is there already, mode 0755, with a file
    QTest::addColumn<int>("mode");
    // On a local disk no other account may list it; on a share its group keeps using it.
    QTest::newRow("local disk") << "local" << false << 0700;
    QTest::newRow("network share") << "share" << false << 0755;
    // The user's own folder (their documents, or "/") is not closed to others.
    QTest::newRow("existing folder on a local disk") << "local" << true << 0755;
}

// Makes a vault on a faked local disk or network share and checks the mode its folder ends up
// with, for a folder the program makes and for one the user had before.
void TestVaultList::newVaultFolderModes()
{
    QFETCH(QString, where);
    QFETCH(bool, existing);
    // The umask is fixed because the expected modes depend on it. A folder asked for with 0777
    // comes out as 0777 minus 022, that is 0755, so 0700 can only come from a deliberate
    // restriction and not from the umask of the account running the tests.
    const UmaskScope usual(022);
    VaultListHome home;
    QVERIFY(home.ok);
    {
        // The drive table is filled first and read by update() afterwards, so both mounts are
        // known when New Vault looks at the folder. The share lies deeper than "/", so a path
        // below it belongs to the cifs mount and not to the ext4 one.
        FakeDrives drives(home.path("fake"));
        drives.mount(QStringLiteral("/dev/sda1"), QStringLiteral("/"), QStringLiteral("ext4"));
        drives.mount(QStringLiteral("//server/share"), home.path("share"), QStringLiteral("cifs"));
        VYNStickManager::update();
        const QString folder = home.path(where + "/Fresh");
        if (existing) {
            QVERIFY(writeTestFile(folder + "/notes.txt", "mine"));
            // The mode is set outright, so the row does not depend on the mode writeTestFile gives
            // a folder it makes.
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        }
        ScriptedDialogs dialogs;
        dialogs << ScriptedDialogs::paths({ folder });
        home.window->on_actionNew_Vault_triggered();
        QVERIFY(QFile::exists(folder + "/keychain.dat"));
        // QTEST compares the value with the "mode" column of the current row, which is why that
        // column is not fetched above.
        QTEST(permissionBits(folder), "mode");
        if (existing)
            QCOMPARE(readTestFile(folder + "/notes.txt"), QByteArray("mine"));
    }
    // Done after the block, once the fake drives are gone, so that the next test does not start
    // with their mounts still in the manager.
    VYNStickManager::clear();
}

void TestVaultList::newVaultRefusals_data()
{
    QTest::addColumn<QString>("file"); // a file the chosen folder holds; empty: the name is taken
    QTest::addColumn<QString>("inside"); // the folder lies in the vault V's folder: "", "below" or "link"
    QTest::addColumn<QString>("message"); // "@" stands for the chosen folder
    QTest::newRow("index.dat") << "index.dat"
                               << "" << holdsAVault;
    QTest::newRow("version.dat") << "version.dat"
                                 << "" << holdsAVault;
    QTest::newRow("keychain.dat") << "keychain.dat"
                                  << "" << holdsAVault;
    QTest::newRow("name in other case")
        << ""
        << ""
        << "A Vault with the name you specified already exists. Specify a different vault name and try again.";
    // The row tables are built before the test makes its home, so the real path is not known here.
    // The "@" is replaced by the chosen folder just before the comparison.
    const QString inside = QStringLiteral(
        "The folder \"@\" lies inside the folder of the vault V, so no vault can be made there. Choose a folder "
        "outside it.");
    QTest::newRow("inside another vault's folder") << ""
                                                   << "below" << inside;
    QTest::newRow("deep inside it, by way of a link") << ""
                                                      << "link" << inside;
}

// Sets up one of four kinds of folder, offers it to New Vault and checks the refusal. Beyond the
// message, it compares the chosen folder, V's folder, the list in memory and the list on disk with
// their state before, so a refusal that had already written something would fail.
void TestVaultList::newVaultRefusals()
{
    QFETCH(QString, file);
    QFETCH(QString, inside);
    QFETCH(QString, message);
    VaultListHome home;
    QVERIFY(home.ok);
    QString folder = home.path("Other");
    if (inside == QLatin1String("below")) {
        folder = home.vaultFolder("V") + "/Inner";
    } else if (inside == QLatin1String("link")) {
        // The typed path shows nothing of V's folder, since it runs through the link "to V". The
        // command has to resolve the link to find that the place lies inside the vault, yet the
        // message must name the path as the user typed it.
        QVERIFY(QFile::link(home.vaultFolder("V"), home.path("to V")));
        folder = home.path("to V/a/Inner");
    } else if (file.isEmpty()) {
        // The last part of the path is the new vault's name, so this asks for "v" while V is
        // listed. The refusal shows that vault names are compared without regard to case, even for
        // folders in different places.
        folder = home.path("elsewhere/v");
    } else {
        // A removed vault's folder keeps its files.
        QVERIFY(makeVaultFolder(folder, "Other", firstPassword()));
        // Without its index the folder cannot be opened as a vault, but the key chain and version
        // file left in it are still enough for New Vault to refuse, so they are not overwritten.
        if (file != QLatin1String("index.dat"))
            QFile::remove(folder + "/index.dat");
    }
    const auto before = folderDigests(folder);
    const auto vaultBefore = folderDigests(home.vaultFolder("V"));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::button(0);
    home.window->newVault(CipherAes128);
    QCOMPARE(dialogs.texts().last(), QString(message).replace(QLatin1Char('@'), folder));
    QCOMPARE(folderDigests(folder), before);
    // Comparing the files' digests may not show a folder that was made and left empty, so its
    // absence is checked on its own.
    if (!inside.isEmpty())
        QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(folderDigests(home.vaultFolder("V")), vaultBefore);
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W" }));
}

void TestVaultList::newVaultNotStoredLeavesTheList()
{
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("Unwritable");
    // A directory stands where the temporary file for the new key chain would go, so that file
    // cannot be opened for writing. Unlike permission bits this stops root as well. mkpath also
    // makes the chosen folder itself.
    QVERIFY(QDir().mkpath(folder + "/keychain.dat.tmp"));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::button(0);
    home.window->newVault(CipherAes128);
    // notWritten is called without a reason, so the box must end after the plain sentence here.
    QCOMPARE(dialogs.texts().last(), notWritten(folder));
    QVERIFY(!rootVault("Unwritable"));
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W" }));
}

void TestVaultList::newVaultInAPlaceNotWritable_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("reason"); // the system's, as the box gives it
    // mkdir of the folder on the way meets the file.
    QTest::newRow("a file where a folder on the way would be") << false << "File exists";
    // The new index cannot be made there.
    QTest::newRow("an empty folder the user cannot write") << true << "Permission denied";
}

// A warning that names the folder, with the window as its parent, and the program goes on with
// its list as it was; nothing of a vault is left in the folder.
void TestVaultList::newVaultInAPlaceNotWritable()
{
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, reason);
    // On Linux permission bits do not stop root, so the read-only row means something only when it
    // runs as an ordinary user. The other row fails for any user and needs no such step.
    if (readOnlyFolder)
        KW_CASE_AS_UNPRIVILEGED_USER();
    VaultListHome home;
    QVERIFY(home.ok);
    QString folder = home.path("Shared");
    if (readOnlyFolder) {
        QVERIFY(QDir().mkpath(folder));
        // Reading and entering stay allowed and only writing is taken away. The folder can be
        // inspected and found empty, and the failure comes when the first file is to be made.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        QVERIFY(writeTestFile(home.path("Shared"), "a file"));
        folder = home.path("Shared/Vault");
    }
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::button(0);
    home.window->newVault(CipherAes128);
    // The write right comes back before the first comparison, because a failing QCOMPARE leaves
    // the function at once and would skip this line.
    if (readOnlyFolder)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // No answer left over means that both the chooser and the warning really appeared; a command
    // that failed silently would leave one pending.
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.records.last().className, QStringLiteral("QMessageBox"));
    QCOMPARE(dialogs.records.last().text, notWritten(folder, reason));
    QCOMPARE(dialogs.records.last().parent, home.window.get());
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W" }));
    if (readOnlyFolder)
        QVERIFY(QDir(folder).isEmpty());
}

void TestVaultList::newVaultNotStoredLeavesTheFolderFree_data()
{
    QTest::addColumn<QString>("blocked"); // the file whose replacement cannot be written
    QTest::newRow("version file") << "version.dat";
    QTest::newRow("key chain") << "keychain.dat";
}

// Blocks one of the vault's files, so that New Vault fails part of the way through, and then uses
// the same folder again. It shows that a failed attempt takes back what it had written, which
// matters because New Vault refuses a folder that still holds vault files.
void TestVaultList::newVaultNotStoredLeavesTheFolderFree()
{
    QFETCH(QString, blocked);
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("Retried");
    // The replacement of a file is first written under its name with ".tmp" added. For the version
    // file row the blocker is "Retried/version.dat.tmp", a directory that cannot be opened as a
    // file.
    const QString blocker = folder + "/" + blocked + ".tmp";
    QVERIFY(QDir().mkpath(blocker));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::button(0);
    home.window->newVault(CipherAes128);
    QCOMPARE(dialogs.texts().last(), notWritten(folder));
    // In the key chain row the index may already be in its place when the failure comes, so its
    // absence here means it was removed again.
    for (const char *file : { "index.dat", "version.dat", "keychain.dat" })
        QVERIFY2(!QFile::exists(folder + "/" + file), file);

    // Once the folder can take them, the same folder becomes the new vault.
    QVERIFY(QDir(blocker).removeRecursively());
    // Only the folder is queued this time. If the command put up a box after it, no answer would
    // be ready for that box, so the second try has to succeed without a word.
    dialogs << ScriptedDialogs::paths({ folder });
    home.window->newVault(CipherAes128);
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(rootVault("Retried") && rootVault("Retried")->isLoaded());
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W", "Retried" }));
    QCOMPARE(chainKey(folder, firstPassword()), rootVault("Retried")->getKey().bytes());
}

void TestVaultList::addExistingRefusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("no key chain") << "no key chain" << notAVault;
    QTest::newRow("an empty folder") << "empty" << notAVault;
    // The message starts with the name stored in the candidate folder, here "V", because Add
    // Existing Vault takes the name from the folder's files and not from what the user typed.
    QTest::newRow("listed already")
        << "listed"
        << "V - A Vault with the name you specified already exists. Specify a different vault name and try again.";
}

// Offers Add Existing Vault a folder it must turn down. None of the scripts holds a password
// answer, so the refusal has to come before the password prompt.
void TestVaultList::addExistingRefusals()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);
    VaultListHome home;
    QVERIFY(home.ok);
    QString folder = home.path("candidate");
    if (setup == QLatin1String("no key chain")) {
        QVERIFY(makeVaultFolder(folder, "Candidate", firstPassword()));
        QVERIFY(QFile::remove(folder + "/keychain.dat"));
    } else if (setup == QLatin1String("empty")) {
        QVERIFY(QDir().mkpath(folder));
    } else {
        // V's own folder is offered a second time. Its name is taken, but the same folder cannot
        // be listed twice under another name, so no new name is asked for and the add ends with
        // the message.
        folder = home.vaultFolder("V");
    }
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::button(0);
    home.window->on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(dialogs.texts().last(), message);
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
    QCOMPARE(dialogs.pending(), 0);
}

// A vault another account made in a shared folder is that account's alone (0700): the folder is
// told as one that cannot be read, not as one without a vault.
void TestVaultList::addUnreadableFolder()
{
    KW_CASE_AS_UNPRIVILEGED_USER();
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("theirs");
    QVERIFY(makeVaultFolder(folder, "Theirs", firstPassword()));
    // An empty permission set is mode 0000, under which even the owner can neither list nor enter
    // the folder.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions()));
    // Gives the owner's rights back however the test ends, so that the folder can be removed with
    // the home. Locals are destroyed in reverse order, so this guard runs before the home goes.
    const auto restore
        = qScopeGuard([&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::button(0);
    home.window->on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.texts().last(),
        QStringLiteral("The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another "
                       "folder.")
            .arg(folder));
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
}

void TestVaultList::addUnderANewName_data()
{
    QTest::addColumn<bool>("mounted");
    QTest::newRow("not mounted") << false;
    QTest::newRow("mounted") << true;
}

// The name given is this user's: listed, shown and mounted under it, also after the next logon,
// while the vault's folder (perhaps another user's vault) keeps its own name.
void TestVaultList::addUnderANewName()
{
    QFETCH(bool, mounted);
    if (mounted) {
        // Mounting needs this device to be there and open for reading and writing. QSKIP ends the
        // current row only, so the row without mounting still runs on a machine that has no FUSE.
        QFile fuse(QStringLiteral("/dev/fuse"));
        if (!fuse.open(QIODevice::ReadWrite))
            QSKIP("/dev/fuse cannot be used here");
    }
    VaultListHome home;
    QVERIFY(home.ok);
    // Declared after the home, so it runs first and the vaults are unmounted while their folders
    // still exist. The null check is needed because "Second" may not be there yet if the test ends
    // early.
    const auto unmount = qScopeGuard([] {
        for (const QString &name : { "V", "Second" }) {
            if (VYNVault *vault = rootVault(name))
                vault->unload();
        }
        VaultServices::setMountType(VaultServices::MountNone);
    });
    if (mounted) {
        VaultServices::setMountType(VaultServices::MountWorkerAndMount);
        // The user's own vault of that name, mounted at its place.
        VYNVault *own = rootVault("V");
        // V was loaded before the mount type was set, so it is unloaded and loaded again to have
        // it mounted. Without this, its mount point would not be in use when the second vault
        // arrives.
        own->unload();
        QCOMPARE(own->load(), int(VYNException::NoError));
        // The mount is not complete when load() returns. The macro keeps the event loop running
        // and looks again until the vault is mounted or five seconds have passed.
        QTRY_VERIFY_WITH_TIMEOUT(own->isMounted(), 5000);
    }
    const QString folder = home.path("fromElsewhere");
    // The stored name "v" differs from the listed V only in case, which is enough to count as
    // taken and bring up the prompt for a new name.
    QVERIFY(makeVaultFolder(folder, "v", firstPassword()));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::text("Second")
            << ScriptedDialogs::text(firstPassword());
    home.window->on_actionAdd_Existing_Vault_triggered();
    // Record 0 is the folder chooser and record 1 the name prompt. The prompt shows the stored
    // name, so the user can tell which vault it means.
    QCOMPARE(dialogs.records.at(1).text,
        QStringLiteral("v - A vault with the same name already exists.\nPlease enter a new name"));
    VYNVault *vault = rootVault("Second");
    QVERIFY(vault && vault->isLoaded());
    // makeVaultFolder puts an item called "kept" into its vaults. Finding it shows that the index
    // was really decrypted and read, not just that a vault of this name was put in the list.
    QVERIFY(vault->findChild("kept"));
    if (mounted) {
        QTRY_VERIFY_WITH_TIMEOUT(vault->isMounted(), 5000);
        QCOMPARE(vault->getMountDir(), QDir::homePath() + QStringLiteral("/My Vaults/Second"));
        QCOMPARE(rootVault("V")->getMountDir(), QDir::homePath() + QStringLiteral("/My Vaults/V"));
    }
    // The save comes before the stored name is read, because writing the vault is the moment when
    // the name given by this user could wrongly reach its version file.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(storedVersionName(folder), QStringLiteral("v"));
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W", "Second" }));
    if (mounted)
        return;

    // The next logon names it from the list, not from its folder.
    home.window->on_actionLock_triggered();
    // Makes a fresh start in the same process: the window goes first, then background work on the
    // thread pool is waited for, and only then is the root replaced. A task still running could
    // otherwise touch the root while it is being reset.
    home.window.reset();
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
    home.window = startWindow();
    QCOMPARE(home.window->doUnlock(firstPassword()), int(MainWindow::Unlocked));
    QCOMPARE(listedNames(), QStringList({ "V", "W", "Second" }));
    vault = rootVault("Second");
    QVERIFY(vault && vault->isLoaded());
    QVERIFY(vault->findChild("kept"));
    // The folder's stored "v" must not have led the program to mix up the two vaults at logon: V
    // still points at its own folder.
    QCOMPARE(rootVault("V")->getVaultDir(), home.vaultFolder("V"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(storedVersionName(folder), QStringLiteral("v"));

    // A new name that is taken too ends with the message, built with the stored name.
    const QString another = home.path("third");
    QVERIFY(makeVaultFolder(another, "W", firstPassword()));
    // "second" clashes with the listed "Second" in spite of its case. The last answer closes the
    // message box; no password is queued, since a second taken name ends the add and the prompt
    // does not come back.
    dialogs << ScriptedDialogs::paths({ another }) << ScriptedDialogs::text("second") << ScriptedDialogs::button(0);
    home.window->on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(dialogs.texts().last(),
        QStringLiteral(
            "W - A Vault with the name you specified already exists. Specify a different vault name and try again."));
    QCOMPARE(listedNames(), QStringList({ "V", "W", "Second" }));
}

void TestVaultList::addOfAVaultAnotherCopyWrites_data()
{
    QTest::addColumn<bool>("childProcess");
    QTest::newRow("a program of this account") << false;
    QTest::newRow("another process") << true;
}

// A vault another program has loaded is added read-only, and the user is told so: the vault is
// listed and shown, and nothing of its folder is written, its version file included.
void TestVaultList::addOfAVaultAnotherCopyWrites()
{
    QFETCH(bool, childProcess);
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("Shared");
    QVERIFY(makeVaultFolder(folder, "Shared", firstPassword()));
    const QString lockFile = folder + "/" + VaultWriteLock::fileName();
    VaultWriteLock otherCopy;
    QProcess holder;
    if (childProcess) {
        // The lock file has to hold its usual content before flock opens it. The child then keeps
        // an exclusive lock on it for as long as sleep runs, 60 seconds, which is longer than the
        // add should need.
        QVERIFY(writeTestFile(lockFile, "VYNKeepwell vault writer\n"));
        holder.start("flock", { "-x", lockFile, "sleep", "60" });
        QVERIFY(holder.waitForStarted());
        // waitForStarted tells only that the process runs, not that it has the lock yet. The short
        // wait gives it time to take the lock before the add begins.
        QTest::qWait(300);
    } else {
        QCOMPARE(otherCopy.take(folder), VaultWriteLock::Held);
    }
    // Ends the child on any way out of the test. In the row without a child process the object was
    // never started, and both calls then do nothing.
    const auto stop = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
    });
    // Taken after the lock is held, so the lock file itself belongs to the picture and does not
    // show up as a change later.
    const QMap<QString, QByteArray> before = folderDigests(folder);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::text(firstPassword())
            << ScriptedDialogs::button(0);
    home.window->on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(dialogs.pending(), 0);
    VYNVault *vault = rootVault("Shared");
    QVERIFY(vault && vault->isLoaded());
    QVERIFY(vault->isWrittenElsewhere());
    QVERIFY(vault->findChild("kept"));
    const QString told = dialogs.texts().last();
    QVERIFY2(told.startsWith("Another copy of the program")
            && told.contains("is changing the vault Shared. It is "
                             "open here read-only until that copy "
                             "closes it."),
        qPrintable(told));
    // The list belongs to this user and is written as usual, although the vault's folder is not.
    // The vault will therefore be there at the next logon too.
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W", "Shared" }));
    // Background tasks are waited for before the second look at the folder; a late write from one
    // of them would otherwise go unseen.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(folderDigests(folder), before);
}

void TestVaultList::addWithEmptyPasswordAsksAgain()
{
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("Candidate");
    QVERIFY(makeVaultFolder(folder, "Candidate", firstPassword()));
    ScriptedDialogs dialogs;
    // The input dialog's OK needs a character; an empty text arrives as the prompt's text all the same.
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::act([](QDialog *dialog) {
        // Sets the empty text and accepts the dialog in code, which gets past the OK button that
        // stays disabled for the user.
        static_cast<QInputDialog *>(dialog)->setTextValue(QString());
        dialog->accept();
    }) << ScriptedDialogs::button(0)
            << ScriptedDialogs::closed();
    home.window->on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(dialogs.texts().at(2), QStringLiteral("Please try again and enter a password"));
    // The four are the folder chooser, the empty prompt, the warning and the second prompt.
    // Closing that last prompt ends the add, and the checks after it find no vault.
    QCOMPARE(dialogs.records.size(), 4);
    QVERIFY(!rootVault("Candidate"));
}

void TestVaultList::lockDuringEmptyPasswordBoxEndsTheAdd()
{
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("Candidate");
    QVERIFY(makeVaultFolder(folder, "Candidate", firstPassword()));
    MainWindow *window = home.window.get();
    ScriptedDialogs dialogs;
    // The third step locks the window while the warning is still open, from inside the add
    // command. The fourth holds the right password on purpose: if the command asked again after
    // the lock, it would get that answer, load the vault and fail the checks below.
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::act([](QDialog *dialog) {
        static_cast<QInputDialog *>(dialog)->setTextValue(QString());
        dialog->accept();
    }) << ScriptedDialogs::act([window](QDialog *) { window->on_actionLock_triggered(); })
            << ScriptedDialogs::text(firstPassword());
    window->on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(dialogs.texts().at(2), QStringLiteral("Please try again and enter a password"));
    // No prompt after the lock, so nothing is loaded behind the logon page.
    QCOMPARE(dialogs.records.size(), 3);
    // The password answer must still be waiting, which shows that it was never asked for.
    QCOMPARE(dialogs.pending(), 1);
    QVERIFY(!rootVault("Candidate"));
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
}

void TestVaultList::addDamagedFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("flipAt"); // from the end when negative
    QTest::addColumn<qint64>("cutTo"); // -1: the file keeps its size; from the end when negative
    QTest::addColumn<bool>("passwordAsked"); // no password mends a damaged version file
    QTest::newRow("version.dat format flipped") << "version.dat" << qint64(0) << qint64(-1) << false;
    QTest::newRow("version.dat cut in its id") << "version.dat" << qint64(0) << qint64(10) << false;
    // A negative cutTo is added to the file's size, so -2 drops the last two bytes: a file of 60
    // bytes becomes one of 58. Since -1 means "not cut", a cut of a single byte from the end
    // cannot be written in this column.
    QTest::newRow("version.dat cut in its name") << "version.dat" << qint64(0) << qint64(-2) << false;
    QTest::newRow("index.dat cut") << "index.dat" << qint64(0) << qint64(10) << true;
    // Past its header the index is garbage: the key fits, the content does not read.
    QTest::newRow("index.dat body flipped") << "index.dat" << qint64(-3) << qint64(-1) << true;
}

// A folder whose vault files are damaged: the damaged file is named with the way forward, and not
// a byte of the folder changes.
void TestVaultList::addDamagedFolder()
{
    QFETCH(QString, file);
    QFETCH(qint64, flipAt);
    QFETCH(qint64, cutTo);
    QFETCH(bool, passwordAsked);
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("Damaged");
    QVERIFY(makeVaultFolder(folder, "Damaged", firstPassword()));
    const QString path = folder + "/" + file;
    // A row either flips one byte or cuts the file, never both. In the cutting rows flipAt is 0
    // and is not used.
    if (cutTo == -1)
        QVERIFY(flipByteAt(path, flipAt));
    else
        QVERIFY(QFile::resize(path, cutTo < 0 ? QFileInfo(path).size() + cutTo : cutTo));
    // The picture is taken after the damage is done, so the last comparison shows that the program
    // neither mended, rewrote nor added anything.
    const QMap<QString, QByteArray> before = folderBytes(folder);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder });
    if (passwordAsked)
        dialogs << ScriptedDialogs::text(firstPassword());
    dialogs << ScriptedDialogs::button(0);
    home.window->on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(dialogs.pending(), 0);
    // Three records are chooser, password and message; two are chooser and message. A damaged
    // version file is thus reported before the password prompt, while a damaged index is found
    // only once the password has given the key.
    QCOMPARE(dialogs.records.size(), passwordAsked ? 3 : 2);
    QCOMPARE(dialogs.texts().last(),
        QStringLiteral("The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore "
                       "the vault from a backup with Restore Vault Data.")
            .arg(QDir::toNativeSeparators(folder), file));
    QVERIFY(!rootVault("Damaged"));
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
    QCOMPARE(folderBytes(folder), before);
}

// Runs the add while another thread holds the file system's root, so the lock cannot be had within
// the time limit. The add must give up with a message and leave the vault out, not wait for ever
// or add it halfway.
void TestVaultList::addWithTheRootHeld()
{
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("Candidate");
    QVERIFY(makeVaultFolder(folder, "Candidate", firstPassword()));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::text(firstPassword());
    {
        // Another thread holds the root past the limit: the add, the list's save and the tree's
        // selection each give up and say so.
        HeldElsewhere held(VYNFileSystem::instance());
        home.window->on_actionAdd_Existing_Vault_triggered();
    }
    const QString locked = VYNException::standardText(VYNException::Locked);
    // The whole record is searched instead of its last entry, because the boxes about the list's
    // save and the tree's selection may come after this one.
    QVERIFY2(dialogs.texts().contains(QStringLiteral("Unable to add this Vault. The error is: %1").arg(locked)),
        qPrintable(dialogs.texts().join('|')));
    QVERIFY(!rootVault("Candidate"));
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
}

void TestVaultList::addWhoseLoadThrowsLeavesNothing_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("typedName"); // asked for when the stored one is taken
    QTest::newRow("its own name") << "Old"
                                  << "";
    // The failed read has named it after the listed vault: that one stays.
    QTest::newRow("a listed vault's name") << "V"
                                           << "Other";
}

// The index opens with the password and then throws while its records are read: the add fails
// as such, with no vault left in the root, the list or its file.
void TestVaultList::addWhoseLoadThrowsLeavesNothing()
{
    QFETCH(QString, storedName);
    QFETCH(QString, typedName);
    VaultListHome home;
    QVERIFY(home.ok);
    // The pointer is kept so that the test can later check for the same object. A V that had been
    // removed and loaded again would have the right name and still fail.
    VYNVault *listed = rootVault("V");
    const QString folder = home.path("Old");
    const VYNKey key;
    {
        VaultSetup setup(folder, key, storedName);
        QVERIFY(!setup.create()->saveVaultVersion());
    }
    // Format 1, whose records name their parent path: one names no folder of the vault.
    QByteArray version = readTestFile(folder + "/version.dat");
    // Only this one byte changes. The stored name and the rest of the version file stay as the
    // setup wrote them, so the name check before the password prompt works as usual.
    version[3] = 1;
    QVERIFY(writeTestFile(folder + "/version.dat", version));
    {
        const QDateTime when(QDate(2012, 5, 1), QTime(10, 0));
        VYNCryptoFile file(folder + "/index.dat");
        // The index is written with the vault's own key, so it opens correctly and the failure
        // comes from the record inside it. The block ends the file's life before the add reads it.
        QCOMPARE(file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, 1, key, 1, QString()), 0);
        VYNDataStream out(&file);
        out << qint32(3) << storedName << when << when;
        out << qint32(1) << storedName + "/Nowhere" << QString("lost.txt") << QUuid::createUuid() << qint64(6)
            << qint64(6) << when << when;
    }
    // Without a key chain that the password opens, the add would stop earlier with another message
    // and never reach the broken record.
    QVERIFY(writeChain(folder, key, firstPassword()));

    const QString failure = QStringLiteral("Unable to add this Vault. The error is: Invalid class name in archive.");
    ScriptedDialogs dialogs;
    // The second round uses the same folder again. It would fail differently if the first had left
    // behind the vault's name, an entry in the root or a hold on the folder.
    for (int attempt = 0; attempt < 2; ++attempt) {
        dialogs << ScriptedDialogs::paths({ folder });
        if (!typedName.isEmpty())
            dialogs << ScriptedDialogs::text(typedName);
        dialogs << ScriptedDialogs::text(firstPassword()) << ScriptedDialogs::button(0);
        home.window->on_actionAdd_Existing_Vault_triggered();
        // Nothing said after it: the list is neither saved nor shown again. The folder is free for
        // the next try.
        QCOMPARE(dialogs.pending(), 0);
        // The records add up over both rounds. With a typed name each round has four dialogs
        // (chooser, name, password, message), so the second round ends at 2 * 4 = 8; without one
        // it ends at 2 * 3 = 6.
        QCOMPARE(dialogs.records.size(), (attempt + 1) * (typedName.isEmpty() ? 3 : 4));
        QCOMPARE(dialogs.texts().last(), failure);
        QCOMPARE(rootVault("V"), listed);
        QVERIFY(!rootVault("Old") && !rootVault("Other"));
        // Counting the root's children also catches a vault left there under some name the checks
        // above do not look for.
        QCOMPARE(VYNFileSystem::instance()->childCount(), 2);
        QCOMPARE(listedNames(), QStringList({ "V", "W" }));
        QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W" }));
    }
}

// The index opens and reads, but the disk takes nothing: the add is refused, not half made.
void TestVaultList::addWhoseSaveFailsLeavesNothing()
{
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("Candidate");
    QVERIFY(makeVaultFolder(folder, "Candidate", firstPassword()));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::text(firstPassword())
            << ScriptedDialogs::button(0);
    {
        // The limit on file size plays the full disk: files can still be read, so the vault opens,
        // but what has to be written does not fit. It ends with the block, before the second add
        // needs to write.
        FileSizeLimit full(16);
        home.window->on_actionAdd_Existing_Vault_triggered();
    }
    QCOMPARE(dialogs.texts().last(), notWritten(folder));
    // Chooser, password and one message. The failure is told once, with no second box about the
    // list.
    QCOMPARE(dialogs.records.size(), 3);
    QVERIFY(!rootVault("Candidate"));
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));

    // With room on the disk again the same folder is added, and listed once.
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::text(firstPassword());
    home.window->on_actionAdd_Existing_Vault_triggered();
    QVERIFY(rootVault("Candidate"));
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W", "Candidate" }));
    QCOMPARE(dialogs.pending(), 0);
}

void TestVaultList::removeThenAddKeepsRecentItems()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = rootVault("V");
    // The folder exists only in memory at this point, which the next line confirms. Finding it
    // after the vault is added again proves that the removal saved the vault before dropping it.
    vault->addFolder("added a second ago");
    QVERIFY(vault->isSaveNeeded());
    home.window->showContainer(vault);
    home.window->selectedVault = vault;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText("Yes");
    home.window->on_actionRemove_Vault_triggered();
    QCOMPARE(dialogs.records.first().text, QStringLiteral("Do you really want to remove the selected vault?"));
    QVERIFY(!rootVault("V"));
    // The window must let go of the vault it had selected, since that vault is no longer in the
    // root. The search index counts as out of date as well, because it may still hold the vault's
    // items.
    QVERIFY(!home.window->selectedVault);
    QVERIFY(!home.window->searchIndexReady);
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "W" }));
    // Removing takes the vault off the list only. Its files stay in the folder, and that is what
    // makes the add below possible.
    QVERIFY(QFile::exists(home.vaultFolder("V") + "/index.dat"));

    dialogs << ScriptedDialogs::paths({ home.vaultFolder("V") }) << ScriptedDialogs::text(firstPassword());
    home.window->on_actionAdd_Existing_Vault_triggered();
    QVERIFY(rootVault("V"));
    QVERIFY(rootVault("V")->findChild("added a second ago"));
    QVERIFY(rootVault("V")->findChild("a"));
}

void TestVaultList::removeNeedsAVault()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // "a" is a folder inside V. With it shown, the command has an item to act on, but not one that
    // is a vault.
    auto *folder = qobject_cast<VYNItemContainer *>(rootVault("V")->findChild("a"));
    home.window->showContainer(folder);
    ScriptedDialogs dialogs;
    // The first call uses two answers: Yes to the question, then the button of the "not a vault"
    // box. The second call uses the No, which ends it with no further box and with the list
    // unchanged.
    dialogs << ScriptedDialogs::buttonText("Yes") << ScriptedDialogs::button(0) << ScriptedDialogs::buttonText("No");
    home.window->on_actionRemove_Vault_triggered();
    QCOMPARE(dialogs.texts().at(1), QStringLiteral("The selected item is not a vault."));
    home.window->on_actionRemove_Vault_triggered();
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
    QCOMPARE(dialogs.pending(), 0);
}

// Makes the save that goes before a removal fail. The vault has to stay listed, with its unsaved
// folder still in memory, because dropping it at this point would lose the user's change.
void TestVaultList::failedSaveKeepsTheVaultListed()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = rootVault("V");
    vault->addFolder("unsaved");
    // The folder indexes cannot be written: a file stands where their folder goes.
    QVERIFY(QDir(home.vaultFolder("V") + "/idx").removeRecursively());
    QFile blocker(home.vaultFolder("V") + "/idx");
    // Opening for writing makes an empty file called "idx". A folder of that name can then not be
    // made, nor anything written below it, whoever runs the test.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    home.window->showContainer(vault);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText("Yes") << ScriptedDialogs::button(0);
    home.window->on_actionRemove_Vault_triggered();
    // The two are the question whether to remove the vault and the box that reports the failed
    // save.
    QCOMPARE(dialogs.records.size(), 2);
    QVERIFY(rootVault("V"));
    QVERIFY(rootVault("V")->findChild("unsaved"));
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W" }));

    // Once it can be written, the removal goes through with the folder saved.
    QVERIFY(QFile::remove(home.vaultFolder("V") + "/idx"));
    QVERIFY(QDir().mkpath(home.vaultFolder("V") + "/idx"));
    dialogs << ScriptedDialogs::buttonText("Yes");
    home.window->on_actionRemove_Vault_triggered();
    QVERIFY(!rootVault("V"));
    dialogs << ScriptedDialogs::paths({ home.vaultFolder("V") }) << ScriptedDialogs::text(firstPassword());
    home.window->on_actionAdd_Existing_Vault_triggered();
    // The folder was read back from disk, so the second removal did save what the first one could
    // not.
    QVERIFY(rootVault("V") && rootVault("V")->findChild("unsaved"));
}

void TestVaultList::uniqueFlashDriveName()
{
    VaultListHome home;
    QVERIFY(home.ok);
    QCOMPARE(home.window->uniqueVaultName(), QStringLiteral("Flash Drive"));
    // The plain name and the numbers 1 and 2 are taken, one of them in lower case. The search goes
    // on to 3 only if it compares without regard to case; otherwise "Flash Drive1" would look
    // free.
    for (const char *name : { "Flash Drive", "flash drive1", "Flash Drive2" })
        addRootVault(home.path(name), VYNKey(), name);
    QCOMPARE(home.window->uniqueVaultName(), QStringLiteral("Flash Drive3"));
}

void TestVaultList::addVaultEntry()
{
    VaultListHome home;
    QVERIFY(home.ok);
    auto *list = home.window->findChild<VYNListView *>("listView");
    list->resize(600, 400);
    // The entry's tile is looked up in icon mode with a fixed size. Showing the root matters as
    // well, since the entry belongs to the list of vaults.
    list->setViewMode(QListView::IconMode);
    home.window->showContainer(VYNFileSystem::instance());
    // grab() paints the view at once, without waiting for it to be shown on a screen. The painting
    // has to come before the tile's rectangle is asked for.
    list->grab();
    const QRect tile = AddVaultItemDelegate::addVaultRect();
    QVERIFY(!tile.isEmpty());
    QVERIFY(home.window->addVaultHit(tile.center()));
    // Five pixels right of and below the corner lies just outside the tile, so a click beside it
    // must not count.
    QVERIFY(!home.window->addVaultHit(tile.bottomRight() + QPoint(5, 5)));

    // The menu's second entry runs the add-existing command.
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::closed();
    QStringList entries;
    // The menu blocks the call below until it closes. The timer is therefore set beforehand and
    // fires in the menu's own event loop, where it reads the entries and chooses the second one
    // with the Return key.
    QTimer::singleShot(0, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // If no menu is open, the list of entries stays empty and the comparison after the call
        // fails.
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            entries << action->text();
        menu->setActiveAction(menu->actions().at(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    home.window->onActionAddVault(tile.center());
    QCOMPARE(entries, QStringList({ "Create a new vault", "Add an existing vault" }));
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().title, QStringLiteral("Please choose the folder of your existing vault(s):"));
    QVERIFY(dialogs.records.first().isQtFolderChooser());

    // While a vault's contents show, the entry is not there.
    home.window->showContainer(rootVault("W"));
    QVERIFY(!home.window->addVaultHit(tile.center()));
}

void TestVaultList::restoredListShowsSearchAndIsWritten()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // The restore wizard has put a vault into the root and its list.
    const QString folder = home.path("Restored");
    QVERIFY(makeVaultFolder(folder, "Restored", firstPassword()));
    // The vault is put into the root directly, in place of the wizard, and nothing is saved yet.
    // The list's file is thus written only by what fileSystemChanged does below.
    VYNVault *restored = addRootVault(folder, VYNKey(), "Restored");
    VYNFileSystem::instance()->addVaultItem(restored);
    // The search text is set before the change is announced, so that the window refreshes while a
    // search is active. Both views must then show the search model and not fall back to the plain
    // tree.
    home.window->findChild<QLineEdit *>("qSearchLed")->setText("a");
    home.window->fileSystemChanged(VYNFileSystem::instance());
    auto *tree = home.window->findChild<VYNTreeView *>("treeView");
    auto *list = home.window->findChild<VYNListView *>("listView");
    QCOMPARE(tree->model(), static_cast<QAbstractItemModel *>(VYNSearchModel::instance()));
    QCOMPARE(list->model(), static_cast<QAbstractItemModel *>(VYNSearchModel::instance()));
    // V's folder "a" is found.
    QVERIFY(VYNSearchModel::instance()->rowCount() >= 1);
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W", "Restored" }));
}

// Opens the wizard from the menu command, checks its signal connections from inside the open
// dialog and closes it again. Cancelling must leave the vault list as it was.
void TestVaultList::newFlashDriveWizard()
{
    VaultListHome home;
    QVERIFY(home.ok);
    ScriptedDialogs dialogs;
    NewDeviceWizard *seen = nullptr;
    int connections = 0;
    MainWindow *window = home.window.get();
    // disconnect() returns true only if that very connection existed. Each result adds 1 to the
    // counter, so the total of 5 checked below means that none of the five was missing.
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        seen = qobject_cast<NewDeviceWizard *>(dialog);
        if (!seen)
            return;
        // The window's three signals reach the wizard; the wizard's two reach the window.
        connections += QObject::disconnect(
            window, &MainWindow::updateDownloadProgress, seen, &NewDeviceWizard::updateDownLoadProgress);
        connections += QObject::disconnect(window, &MainWindow::copyAppToFlash, seen, &NewDeviceWizard::copyAppToFlash);
        connections += QObject::disconnect(window, &MainWindow::downloadFail, seen, &NewDeviceWizard::downloadFail);
        // downloadAndInstallUpdate is overloaded, so qOverload picks the version that takes a URL.
        // It has to be the one the window connected, or nothing is found to disconnect.
        connections += QObject::disconnect(
            seen, &NewDeviceWizard::vynDownload, window, qOverload<QUrl>(&MainWindow::downloadAndInstallUpdate));
        connections += QObject::disconnect(seen, &NewDeviceWizard::copyFileCancel, window, &MainWindow::cancelDownload);
        dialog->reject();
    });
    home.window->on_actionNew_Flash_triggered();
    QVERIFY(seen);
    QCOMPARE(dialogs.records.first().parent, static_cast<QWidget *>(window));
    QCOMPARE(connections, 5);
    QCOMPARE(listedNames(), QStringList({ "V", "W" }));
}

void TestVaultList::failedWriteNamesTheCause_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("fault"); // "full", "read-only", or "I/O" for a disk whose file syncs fail
    for (const char *language : { "en_US", "de_DE" }) {
        // The comparison goes through QByteArray because the loop variable is a plain char
        // pointer; two pointers compared with == would compare addresses and not the text.
        const bool german = language == QByteArray("de_DE");
        // The system's words as the system gives them, in the sentence of the language.
        const QString cause = german ? QStringLiteral("Das System nannte diesen Grund: No space left on device.")
                                     : QStringLiteral("The system gave this reason: No space left on device.");
        // addRow builds the row's name with printf-style formatting, which gives for example
        // "password change, de_DE".
        QTest::addRow("password change, %s", language)
            << "password change" << language
            << (german ? "Das Passwort konnte nicht geändert werden." : "The password could not be changed.") << cause
            << "full";
        QTest::addRow("new vault, %s", language)
            << "new vault" << language << (german ? "Tresorstruktur" : "Unable to write vault structure") << cause
            << "full";
        QTest::addRow("add existing vault, %s", language)
            << "add existing" << language << (german ? "Tresorstruktur" : "Unable to write vault structure") << cause
            << "full";
        QTest::addRow("vault list save, %s", language)
            << "list save" << language
            << (german ? "Die Tresorliste konnte nicht gespeichert werden." : "The vault list could not be saved.")
            << cause << "full";
    }
    // Refused before a byte is written: the folder cannot be made, the list's file cannot be opened.
    const QString readOnly = QStringLiteral("The system gave this reason: Read-only file system.");
    QTest::newRow("password change, read-only disk") << "password change"
                                                     << "en_US"
                                                     << "The password could not be changed." << readOnly << "read-only";
    QTest::newRow("new vault, read-only disk") << "new vault"
                                               << "en_US"
                                               << "Unable to write vault structure" << readOnly << "read-only";
    QTest::newRow("vault list save, read-only disk") << "list save"
                                                     << "en_US"
                                                     << "The vault list could not be saved." << readOnly << "read-only";
    QTest::newRow("new vault, I/O error") << "new vault"
                                          << "en_US"
                                          << "Unable to write vault structure"
                                          << "The system gave this reason: Input/output error."
                                          << "I/O";
}

// Moves the settings to a small separate disk, breaks that disk in the way the row names, runs one
// command and looks in the last box for both the failure and the system's reason.
void TestVaultList::failedWriteNamesTheCause()
{
    QFETCH(QString, command);
    QFETCH(QString, language);
    QFETCH(QString, failure);
    QFETCH(QString, cause);
    QFETCH(QString, fault);
    VaultListHome home;
    QVERIFY(home.ok);
    const QString disk = home.path("small");
    // A file system of its own keeps the fault to one place: filling it or making it read-only
    // does not touch the rest of the home. One megabyte is quickly filled.
    Tmpfs small(disk, QStringLiteral("size=1m"));
    KW_NEED_TMPFS(small);
    // The list on the small disk, under the same password.
    const QString settingsBefore = VaultServices::settingsFolder();
    // The settings folder is shared by the whole program, so it is put back on any way out.
    // Declared after the disk, the guard runs before the disk goes away.
    const auto settingsBack = qScopeGuard([&] { VaultServices::setSettingsFolder(settingsBefore); });
    QVERIFY(QDir().mkpath(disk + "/settings"));
    VaultServices::setSettingsFolder(disk + "/settings");
    // The list is saved once while the disk still works, so the command under test meets an
    // existing list to replace, as it would for a user.
    QCOMPARE(VYNFileSystem::instance()->saveToFile(VaultServices::vaultListFileName(), VaultServices::masterKey()),
        int(VYNException::NoError));
    // The vault to be added has to be made before the disk is filled or closed to writing, for the
    // same reason as the list above.
    if (command == QLatin1String("add existing"))
        QVERIFY(makeVaultFolder(disk + "/Old", "Old", firstPassword()));
    // Held in a pointer outside the branch, so that the failing syncs last until the command
    // further down has run. A local in the else branch would end too early.
    std::unique_ptr<FailingFileSync> failing;
    if (fault == QLatin1String("read-only"))
        QVERIFY(small.remountReadOnly());
    else if (fault == QLatin1String("full"))
        QVERIFY(fillDrive(disk + "/filler"));
    else
        failing = std::make_unique<FailingFileSync>(QFile::encodeName(disk).constData());
    ShellValues::currentLanguage = language;
    home.window->setLanguage();
    // The language is a static value that later tests see too, so both the value and the window's
    // texts go back to English when the test ends.
    const auto english = qScopeGuard([&] {
        ShellValues::currentLanguage = QStringLiteral("en_US");
        home.window->setLanguage();
    });

    ScriptedDialogs dialogs;
    if (command == QLatin1String("password change")) {
        dialogs << changeAnswer(firstPassword(), secondPassword()) << ScriptedDialogs::button(0);
        home.window->on_actionChange_Password_triggered();
    } else if (command == QLatin1String("add existing")) {
        dialogs << ScriptedDialogs::paths({ disk + "/Old" }) << ScriptedDialogs::text(firstPassword())
                << ScriptedDialogs::button(0);
        home.window->on_actionAdd_Existing_Vault_triggered();
    } else if (command == QLatin1String("new vault")) {
        dialogs << ScriptedDialogs::paths({ disk + "/New" }) << ScriptedDialogs::button(0);
        home.window->newVault(CipherAes128);
    } else {
        // The list save has no dialog of its own, so the error box is the only one to answer.
        // saveChanges is called directly with the root, which is what makes it save the list.
        dialogs << ScriptedDialogs::button(0);
        home.window->saveChanges(VYNFileSystem::instance());
    }
    QVERIFY(!dialogs.records.isEmpty());
    const QString said = dialogs.records.last().text;
    // Only a part of the message is looked for, since the full text also holds the folder or other
    // details that the row does not know.
    QVERIFY2(said.contains(failure), qPrintable(said));
    QVERIFY2(said.contains(cause), qPrintable(said));
}

void TestVaultList::doneWhenTheDiskCannotConfirmIt_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("password"); // the one the list opens with after it
    // The only row in which the password changes, so its list must open with the second one
    // afterwards.
    QTest::newRow("password change") << "password change" << QStringList({ "V", "W" }) << secondPassword();
    QTest::newRow("new vault") << "new vault" << QStringList({ "V", "W", "New" }) << firstPassword();
    QTest::newRow("remove vault") << "remove vault" << QStringList({ "W" }) << firstPassword();
}

// Runs a command whose list is written and put in place, while the sync that would confirm it on
// disk fails. The user must be told that the change was made with a reservation, not that it
// failed, and a new logon must find the change.
void TestVaultList::doneWhenTheDiskCannotConfirmIt()
{
    // The new list took its place by rename; only the sync of the settings folder after it fails.
    QFETCH(QString, command);
    QFETCH(QStringList, listed);
    QFETCH(QString, password);
    VaultListHome home;
    QVERIFY(home.ok);
    ScriptedDialogs dialogs;
    {
        FailingFolderSync failing(QFile::encodeName(VaultServices::settingsFolder()).constData());
        if (command == QLatin1String("password change")) {
            dialogs << changeAnswer(firstPassword(), secondPassword()) << ScriptedDialogs::button(0);
            home.window->on_actionChange_Password_triggered();
        } else if (command == QLatin1String("new vault")) {
            dialogs << ScriptedDialogs::paths({ home.path("New") }) << ScriptedDialogs::button(0);
            home.window->newVault(CipherAes128);
        } else {
            home.window->showContainer(rootVault("V"));
            home.window->selectedVault = rootVault("V");
            dialogs << ScriptedDialogs::buttonText("Yes") << ScriptedDialogs::button(0);
            home.window->on_actionRemove_Vault_triggered();
        }
        // Makes sure the fault was really met. If no folder sync had failed, the checks below
        // would say nothing about this case.
        QVERIFY(FailingFolderSync::failures() > 0);
    }
    const QString said = dialogs.records.last().text;
    QVERIFY2(said.contains("saved, but the disk could not confirm it"), qPrintable(said));
    QVERIFY2(said.contains("The system gave this reason: Input/output error."), qPrintable(said));
    // "could not be" is the wording of an outright failure, as in "The password could not be
    // changed." The expected "could not confirm it" does not contain it.
    QVERIFY2(!said.contains("could not be"), qPrintable(said));
    if (command == QLatin1String("password change")) {
        QVERIFY2(said.startsWith("Your password has been changed."), qPrintable(said));
        // The running program has to go on with the new password, since the list on disk already
        // uses it.
        QVERIFY(VaultServices::isMasterKey(keyOf(secondPassword())));
    }
    QCOMPARE(listedNames(), listed);
    // What the next logon reads, under the password it takes.
    QCOMPARE(storedListNames(password), listed);
    // The other password must be refused. In the password change row that is the first one, which
    // opened the list before; in the other rows it is the second, which never did.
    QCOMPARE(listCheck(password == firstPassword() ? secondPassword() : firstPassword()), int(VYNCryptoFile::WrongKey));
    home.window->on_actionLock_triggered();
    home.window.reset();
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
    // The key held in memory is dropped before the new start, so the logon must get by with the
    // password and the file on disk alone.
    VaultServices::clearMasterKey();
    home.window = startWindow();
    QCOMPARE(home.window->doUnlock(password), int(MainWindow::Unlocked));
    QCOMPARE(listedNames(), listed);
}

// Runs New Vault in a helper process that is killed in the middle, so the folder is left as a real
// crash leaves it. Add Existing Vault then names the leftover, and New Vault finishes the job
// after a question.
void TestVaultList::halfMadeVaultIsMadeAgain()
{
    if (!killShimUsable())
        QSKIP("the kill shim cannot be preloaded in a sanitizer build");
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("Halfway");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child's temporary files go into the test's own home, so whatever a killed child leaves
    // behind is cleared away with it.
    env.insert(QStringLiteral("TMPDIR"), home.home.tempPath());
    // The first kill after a rename that leaves "index.dat" in the folder.
    bool halfMade = false;
    // Round n kills the child at its n-th rename, and the loop stops at the first round that
    // leaves an index. If the index were put in place by the fourth rename, rounds 1 to 3 would
    // find no index and round 4 would end the search.
    for (int n = 1; n <= 30 && !halfMade; ++n) {
        // Each round starts without the folder, so an index found afterwards comes from that round
        // alone.
        QDir(folder).removeRecursively();
        QProcess child;
        child.setProcessEnvironment(killAtEnvironment(QStringLiteral("rename"), n, env));
        child.start(QStringLiteral(NEW_VAULT_HELPER), { folder });
        QVERIFY(child.waitForStarted());
        // The helper gets the password as one line on its standard input. Closing the channel
        // afterwards tells it that nothing more will come.
        child.write((firstPassword() + "\n").toUtf8());
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(60000));
        // A normal exit would mean that the helper made fewer than n renames and finished its
        // vault. The test stops there, because a complete vault is not the state it looks for.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, qPrintable(QString::number(n)));
        halfMade = QFile::exists(folder + "/index.dat");
    }
    QVERIFY(halfMade);
    // Without the key chain the password cannot give the key, so this folder holds an index that
    // cannot be opened as a vault.
    QVERIFY(!QFile::exists(folder + "/keychain.dat"));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::button(0);
    home.window->on_actionAdd_Existing_Vault_triggered();
    QVERIFY2(
        dialogs.texts().last().contains(QStringLiteral("unfinished new vault")), qPrintable(dialogs.texts().last()));

    // The one box after the chooser is the question about the unfinished vault. The user has to
    // agree before the folder is used again, unlike a folder with a finished vault, which New
    // Vault refuses outright.
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::buttonText("Yes");
    home.window->newVault(CipherAes128);
    QCOMPARE(dialogs.pending(), 0);
    // The last text shown is still that question, so no error followed the Yes.
    QVERIFY2(
        dialogs.texts().last().contains(QStringLiteral("unfinished new vault")), qPrintable(dialogs.texts().last()));
    QVERIFY(rootVault("Halfway") && rootVault("Halfway")->isLoaded());
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W", "Halfway" }));
    // The key chain now holds the new vault's key, so nothing of the killed attempt is left in
    // use.
    QCOMPARE(chainKey(folder, firstPassword()), rootVault("Halfway")->getKey().bytes());
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
KW_TEST_MAIN(TestVaultList)
#include "tst_vaultlist.moc"
