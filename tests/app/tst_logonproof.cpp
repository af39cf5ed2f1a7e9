// The password is proven before anything depends on it, and every key chain follows it: a vault
// list damaged behind a locked window or before the first logon lets no other password in and is
// not written under one; a restore of a backup older than the password, or a change killed after
// the list, leaves key chains that open with the current password.

#include "backup.h"
#include "filecipher.h"
#include "filesizelimit.h"
#include "killshim.h"
#include "logonfixture.h"
#include "passwordchange.h"
#include "restorewizard.h"
#include "scripteddialogs.h"
#include "shellvalues.h"
#include "testmain.h"
#include "vaultlisttestutil.h"
#include "vaultunlock.h"
#include "vynfile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QProcess>
#include <QTreeWidget>

using namespace LogonTest;

namespace {

// Wrong for the list that setUp() writes, but not useless: where no list can be read, the tests
// use it as the password that the new, empty list is started with.
const QString wrongPassword = QStringLiteral("Wrong9!x");
const QString notCorrect = QStringLiteral("Your password is not correct. Please try again.");

// "cut 10", "cut 0", "header" or "missing": the list as it is found damaged.
bool damageList(const QString &kind)
{
    // An unknown kind falls through to the last line and flips the first two bytes, just as
    // "header" does. "none" must therefore be caught by the caller before it gets here.
    const QString list = LogonHome::listFile();
    if (kind == QLatin1String("cut 10"))
        return QFile::resize(list, 10);
    if (kind == QLatin1String("cut 0"))
        return QFile::resize(list, 0);
    if (kind == QLatin1String("missing"))
        return QFile::remove(list);
    return flipByteAt(list, 0) && flipByteAt(list, 1);
}

// Rows shared by two tests. A missing list is not among them: firstLogonOnADamagedList compares
// the file set aside with the damaged bytes, and a missing file has none, so that case has a test
// to itself.
void addListDamage()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut to 10 bytes") << "cut 10";
    QTest::newRow("cut to 0 bytes") << "cut 0";
    QTest::newRow("header flipped") << "header";
}

int loadedVaults()
{
    int loaded = 0;
    VYNFileSystem *root = VYNFileSystem::instance();
    for (int i = 0; i < root->childCount(); ++i) {
        // The cast gives null for a child of the root that is not a vault, and such a child counts
        // as 0.
        auto *vault = qobject_cast<VYNVault *>(root->childAt(i));
        loaded += vault && vault->isLoaded() ? 1 : 0;
    }
    return loaded;
}

// Every key chain of the entries gives its vault key under the password.
void chainsOpenWith(const VYNFileSystemEntryList &entries, const QString &password)
{
    // Compares with the key from the set-up, so a chain that opens but yields another key fails as
    // well.
    for (const VYNFileSystemEntry &entry : entries)
        QVERIFY2(VaultListTest::chainKey(entry.path, password) == entry.key.bytes(), qPrintable(entry.name));
}

// The usual set-up, each vault with its key chain under the logon password, as the program writes it.
VYNFileSystemEntryList setUpWithChains(LogonHome &setup)
{
    const VYNFileSystemEntryList entries = setup.setUp();
    for (const VYNFileSystemEntry &entry : entries) {
        // A failure is only warned of, because QVERIFY returns without a value and cannot be used
        // in a function that gives back the entries.
        if (!VaultListTest::writeChain(entry.path, entry.key, password()))
            qWarning("no key chain for %s", qPrintable(entry.name));
    }
    return entries;
}

ScriptedDialogs::Answer changeTo(const QString &current, const QString &next)
{
    // The strings are captured by value, since the lambda runs later, when the dialog opens, and
    // the references passed in may be gone by then. The fields are found by object name, so a
    // rename in the dialog's form has to be followed here.
    return ScriptedDialogs::act([=](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("lneCurPwd")->setText(current);
        dialog->findChild<QLineEdit *>("lnePassword")->setText(next);
        dialog->findChild<QLineEdit *>("lneRePassword")->setText(next);
        dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
}

// The helper's change from the first to the second password, killed after its dieAfter-th write
// (0: none) or as env says.
QProcess::ExitStatus runChange(int dieAfter, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    // The change runs in a process of its own, so that killing it halfway leaves this test alive
    // to look at the files. CrashExit means that the helper was killed; NormalExit means that it
    // ran to its end.
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(PASSWORD_CHANGE_HELPER), { LogonHome::listFile(), QString::number(dieAfter) });
    child.waitForStarted();
    // The helper gets both passwords on standard input, one to a line, the current one first.
    // Closing the channel afterwards gives it the end of its input.
    child.write((password() + "\n" + VaultListTest::secondPassword() + "\n").toUtf8());
    child.closeWriteChannel();
    if (!child.waitForFinished(60000))
        qWarning("the password change did not end");
    return child.exitStatus();
}

// The next logon, with the new password: not a word, and every chain follows it.
void logOnWithTheNewPassword(MainWindow &window, const VYNFileSystemEntryList &entries)
{
    // No answer is queued, as no box is expected. The empty list of texts checks that, so a
    // message about mended chains would fail the callers.
    ScriptedDialogs dialogs;
    logOn(window, VaultListTest::secondPassword());
    QVERIFY(browserShown(window));
    QCOMPARE(dialogs.texts(), QStringList());
    chainsOpenWith(entries, VaultListTest::secondPassword());
}

} // namespace

// The tests fall into two groups. The first damages or removes the vault list, behind a locked
// window or before a first logon, and checks which passwords open, what is set aside and that a
// refused logon writes nothing. The second puts key chains and logon password out of step, by a
// restore, a killed change or a password of the vault's own, and checks which chains the logon
// renews and which it leaves. The helpers above supply the damage, the killed change and the check
// of the chains.
class TestLogonProof : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void lockedWindowTakesOnlyItsPassword_data();
    void lockedWindowTakesOnlyItsPassword();
    void firstLogonOnADamagedList_data();
    void firstLogonOnADamagedList();
    void firstLogonWithoutAList();
    void emptyListNotWrittenKeepsTheDamagedOne();
    void restoreOfAnOlderBackupFollowsThePassword();
    void changeKilledAfterTheListIsFinishedAtLogon();
    void chainOfItsOwnPasswordStays();
    void chainOfAnotherPasswordWithoutAMarkStays();
    void changeKilledRightAfterItsListRename();
};

void TestLogonProof::initTestCase()
{
    // Set before any home is made, since Qt's default settings and data locations depend on both
    // names.
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestLogonProof::cleanup()
{
    // Lets pool tasks of one row finish before the next one sets up its files.
    QThreadPool::globalInstance()->waitForDone();
}

void TestLogonProof::lockedWindowTakesOnlyItsPassword_data()
{
    addListDamage();
    // Two rows of this test's own: with the list gone there is nothing to set aside, and with the
    // list whole the logon must not write to the settings folder at all.
    QTest::newRow("list missing") << "missing";
    QTest::newRow("list whole") << "none";
}

void TestLogonProof::lockedWindowTakesOnlyItsPassword()
{
    QFETCH(QString, damage);
    LogonHome setup;
    setup.setUp();
    // The list is still whole at this first logon. It makes the program hold a proven key, which
    // the later steps rely on after the file has been damaged.
    auto window = startWindow();
    ScriptedDialogs dialogs;
    logOn(*window);
    QVERIFY(browserShown(*window));
    window->on_actionLock_triggered();
    QCOMPARE(loadedVaults(), 0);

    if (damage != QLatin1String("none"))
        QVERIFY(damageList(damage));
    // Taken between the damage and the wrong password, so the comparison below shows that the
    // refused logon neither mended nor replaced the list.
    const QMap<QString, QByteArray> settingsBefore = folderBytes(AppHome::settingsFolder());
    logOn(*window, wrongPassword);
    QVERIFY(!browserShown(*window));
    QCOMPARE(dialogs.texts(), QStringList { notCorrect });
    QCOMPARE(loadedVaults(), 0);
    QCOMPARE(folderBytes(AppHome::settingsFolder()), settingsBefore);
    // The key is still held while the window is locked, and the refused password has not taken its
    // place. Without this the right password could not be told from a wrong one once the list is
    // unreadable.
    QCOMPARE(VaultServices::masterKey().bytes(), VYNKey::fromPassword(password(), false).bytes());

    // The key held since the first logon is the proof. A list file cut or swapped meanwhile is set
    // aside, not written over, and the list held is written again; a whole one is left as it is.
    logOn(*window);
    QVERIFY(browserShown(*window));
    // Both vaults of the set-up, V and W, come back even when the file was cut to 0 bytes, so
    // their entries cannot have come from the file.
    QCOMPARE(loadedVaults(), 2);
    QVERIFY(rootVault("V")->findItem("/a/b"));
    if (damage == QLatin1String("none")) {
        QCOMPARE(dialogs.texts(), QStringList { notCorrect });
        QCOMPARE(folderBytes(AppHome::settingsFolder()), settingsBefore);
        return;
    }
    // One text from the refused logon and one about the list. The order matters, as the second is
    // read by its index.
    QCOMPARE(dialogs.texts().size(), 2);
    QVERIFY2(dialogs.texts().at(1).startsWith(QStringLiteral("The vault list ")), qPrintable(dialogs.texts().at(1)));
    const QStringList aside = QDir(AppHome::settingsFolder()).entryList({ "filesystem.dat.damaged-*" }, QDir::Files);
    // Nothing existed to be kept in this row. In the others the file set aside must equal the
    // damaged list from the snapshot, byte for byte.
    if (damage == QLatin1String("missing")) {
        QVERIFY(aside.isEmpty());
    } else {
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readTestFile(AppHome::settingsFolder() + QLatin1Char('/') + aside.first()),
            settingsBefore.value(QStringLiteral("filesystem.dat")));
    }
    // Proves the file written anew, not just the state in memory: it must open under the logon
    // password.
    QCOMPARE(VaultServices::checkPasswordFile(LogonHome::listFile(), VYNKey::fromPassword(password(), false)),
        int(VYNCryptoFile::Done));
}

void TestLogonProof::firstLogonOnADamagedList_data()
{
    addListDamage();
}

void TestLogonProof::firstLogonOnADamagedList()
{
    QFETCH(QString, damage);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    QVERIFY(damageList(damage));
    // Kept for the end of the test, where the file set aside has to hold exactly these bytes.
    const QByteArray damaged = readTestFile(LogonHome::listFile());
    auto window = startWindow();
    const QMap<QString, QByteArray> settingsBefore = folderBytes(AppHome::settingsFolder());

    // Declined, and confirmed with another password: nothing is written, no key is taken.
    ScriptedDialogs dialogs;
    // The first logon uses one answer, Cancel. The second uses three: start an empty list, a
    // confirmation that differs from the password typed, and the button that closes the message.
    // That makes four records, with the mismatch at index 3.
    dialogs << ScriptedDialogs::buttonText("Cancel") << ScriptedDialogs::buttonText("Start an empty list")
            << ScriptedDialogs::text(QStringLiteral("Other7!y")) << ScriptedDialogs::button(0);
    logOn(*window, wrongPassword);
    logOn(*window, wrongPassword);
    QVERIFY(!browserShown(*window));
    QCOMPARE(dialogs.records.size(), 4);
    QVERIFY2(dialogs.records.at(0).text.contains(QDir::toNativeSeparators(LogonHome::listFile())),
        qPrintable(dialogs.records.at(0).text));
    QVERIFY(dialogs.records.at(0).text.contains("damaged"));
    QVERIFY(dialogs.records.at(0).text.contains("Add Existing Vault"));
    QCOMPARE(dialogs.records.at(3).text, QStringLiteral("The two passwords are not the same. Nothing was changed."));
    // Neither declining nor a failed confirmation may leave a trace, on disk or as a key in
    // memory. A key held after this point would act as proof for the next logon.
    QCOMPARE(folderBytes(AppHome::settingsFolder()), settingsBefore);
    QVERIFY(!VaultServices::hasMasterKey());
    QCOMPARE(VYNFileSystem::instance()->childCount(), 0);

    // Confirmed: the damaged list is kept aside and the password typed twice opens the new one.
    dialogs << ScriptedDialogs::buttonText("Start an empty list") << ScriptedDialogs::text(wrongPassword)
            << ScriptedDialogs::button(0);
    logOn(*window, wrongPassword);
    QVERIFY(browserShown(*window));
    // The four boxes from before plus three: the offer, the confirmation and the closing message.
    QCOMPARE(dialogs.records.size(), 7);
    QVERIFY(dialogs.records.last().text.startsWith("The vault list could not be read"));
    const QStringList aside = QDir(AppHome::settingsFolder()).entryList({ "filesystem.dat.damaged-*" });
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readTestFile(AppHome::settingsFolder() + "/" + aside.first()), damaged);
    // The list now belongs to the password that was typed twice, though the vaults were set up
    // under another one. With the old list unreadable there was nothing left to check it against.
    QCOMPARE(VaultServices::checkPasswordFile(LogonHome::listFile(), VYNKey::fromPassword(wrongPassword, false)),
        int(VYNCryptoFile::Done));
    QCOMPARE(VYNFileSystem::instance()->childCount(), 0);
    QVERIFY(VYNFileSystem::instance()->vaultList.isEmpty());
    // The vaults themselves were not touched.
    QVERIFY(QFileInfo::exists(entries.first().path + "/index.dat"));
    // After the lock the new list decides: the password from the set-up, which nobody confirmed
    // here, is refused like any other.
    window->on_actionLock_triggered();
    logOn(*window);
    QVERIFY(!browserShown(*window));
    QCOMPARE(dialogs.texts().last(), notCorrect);
}

void TestLogonProof::firstLogonWithoutAList()
{
    // Nothing to prove any password against: only the password typed twice opens, into an empty
    // list, and only when the user says so.
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    QVERIFY(damageList("missing"));
    auto window = startWindow();
    const QMap<QString, QByteArray> settingsBefore = folderBytes(AppHome::settingsFolder());

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText("Cancel") << ScriptedDialogs::buttonText("Start an empty list")
            << ScriptedDialogs::text(QStringLiteral("Other7!y")) << ScriptedDialogs::button(0);
    // The password of the set-up is tried as well, and it fares no better than the wrong one, for
    // without a list neither can be proven. The first round takes Cancel, the second the other
    // three answers, so four boxes are recorded.
    for (const QString &typed : { wrongPassword, password() }) {
        logOn(*window, typed);
        QVERIFY(!browserShown(*window));
    }
    QCOMPARE(dialogs.records.size(), 4);
    const QString offer = dialogs.records.at(0).text;
    QVERIFY2(offer.contains(QDir::toNativeSeparators(LogonHome::listFile())), qPrintable(offer));
    QVERIFY2(offer.contains("missing") && offer.contains("Add Existing Vault"), qPrintable(offer));
    // The offer must say what confirming means, because the password typed next is the one later
    // logons are held to.
    QVERIFY2(offer.contains("becomes your logon password"), qPrintable(offer));
    QCOMPARE(dialogs.records.at(3).text, QStringLiteral("The two passwords are not the same. Nothing was changed."));
    QCOMPARE(loadedVaults(), 0);
    QCOMPARE(folderBytes(AppHome::settingsFolder()), settingsBefore);
    QVERIFY(!VaultServices::hasMasterKey());

    // This time the confirmation matches the password typed, and three more boxes bring the count
    // from four to seven.
    dialogs << ScriptedDialogs::buttonText("Start an empty list") << ScriptedDialogs::text(password())
            << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY2(browserShown(*window), qPrintable(dialogs.texts().join('|')));
    QCOMPARE(dialogs.records.size(), 7);
    QVERIFY2(dialogs.records.last().text.contains("Add Existing Vault"), qPrintable(dialogs.records.last().text));
    QCOMPARE(VaultServices::checkPasswordFile(LogonHome::listFile(), VYNKey::fromPassword(password(), false)),
        int(VYNCryptoFile::Done));
    QCOMPARE(VYNFileSystem::instance()->childCount(), 0);
    QVERIFY(VYNFileSystem::instance()->vaultList.isEmpty());
    // Starting an empty list drops the vaults from the list, not from the disk, so V can still be
    // added again.
    QVERIFY(QFileInfo::exists(entries.first().path + "/index.dat"));
    // Once a list exists the usual proof applies again, and the other password is turned away with
    // the usual message.
    window->on_actionLock_triggered();
    logOn(*window, wrongPassword);
    QVERIFY(!browserShown(*window));
    QCOMPARE(dialogs.texts().last(), notCorrect);
}

void TestLogonProof::emptyListNotWrittenKeepsTheDamagedOne()
{
    LogonHome setup;
    setup.setUp();
    QVERIFY(damageList("header"));
    auto window = startWindow();
    const QMap<QString, QByteArray> settingsBefore = folderBytes(AppHome::settingsFolder());
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText("Start an empty list") << ScriptedDialogs::text(password())
            << ScriptedDialogs::button(0);
    {
        // A full disk: not even the empty list's header fits.
        FileSizeLimit full(10);
        // The limit covers this logon alone. The comparisons after the block run without it.
        logOn(*window);
    }
    QVERIFY(!browserShown(*window));
    // The offer, the confirmation and the failure. The user did agree to an empty list, so what
    // stops the logon here is the failed write and nothing earlier.
    QCOMPARE(dialogs.records.size(), 3);
    QVERIFY2(dialogs.records.last().text.startsWith("Failure reading the filesystems file"),
        qPrintable(dialogs.records.last().text));
    // The same names and bytes as before: the damaged list is still under its own name, and no
    // half-written list or set-aside file lies beside it.
    QCOMPARE(folderBytes(AppHome::settingsFolder()), settingsBefore);
    QVERIFY(!VaultServices::hasMasterKey());
}

void TestLogonProof::restoreOfAnOlderBackupFollowsThePassword()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setUpWithChains(setup);
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    const QByteArray content = randomBytes(70000, 7);
    const QString source = setup.home.path() + "/report.bin";
    QVERIFY(writeTestFile(source, content));
    // The file is added to the tree, its content is encrypted into the vault, and save() then
    // records it. The backup is made after this, so that the restored vault has a file whose
    // content can be checked.
    rootVault("V")->findContainerByPath("/a")->addFile(source)->encrypt(source);
    QCOMPARE(rootVault("V")->save(), 0);
    {
        Backup backup;
        QCOMPARE(backup.backupVault(rootVault("V"), ShellValues::backupFolder, false, 5), int(Backup::Copied));
    }
    const QString backups = Backup::vaultBackupFolder(ShellValues::backupFolder, entries.at(0).id);
    const QStringList made = QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Exactly one backup must exist. Both made.first() and the single row expected in the wizard
    // rest on that.
    QCOMPARE(made.size(), 1);
    const QMap<QString, QByteArray> backedUp = folderBytes(backups + "/" + made.first());

    ScriptedDialogs dialogs;
    // The change comes after the backup, which leaves the copy's key chain under the first
    // password while the list and the live chains move to the second.
    dialogs << changeTo(password(), VaultListTest::secondPassword()) << ScriptedDialogs::button(0);
    window->on_actionChange_Password_triggered();
    QCOMPARE(dialogs.texts().last(), QStringLiteral("Your password has been changed."));
    chainsOpenWith(entries, VaultListTest::secondPassword());

    // Captures by reference are fine here, since the lambda runs inside the restore action called
    // below, while the locals still exist. A failed check in it returns from the lambda, not from
    // the test.
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *wizard = qobject_cast<RestoreWizard *>(dialog);
        QVERIFY(wizard);
        auto *combo = wizard->findChild<QComboBox *>(QStringLiteral("cboListVault"));
        combo->setCurrentIndex(combo->findText("V"));
        wizard->findChild<QPushButton *>(QStringLiteral("btnIntroNext"))->click();
        auto *list = wizard->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        // Setting the current item does not send itemClicked, so the signal is sent by hand to
        // stand for the user's click.
        emit list->itemClicked(list->topLevelItem(0), 0);
        wizard->findChild<QPushButton *>(QStringLiteral("btnRestoreSelectedItem"))->click();
        wizard->findChild<QPushButton *>(QStringLiteral("btnRestore"))->click();
        QCOMPARE(wizard->currentPage(), int(RestoreWizard::PageDone));
        wizard->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
    });
    window->on_actionRestore_Vault_triggered();
    QVERIFY2(rootVault("V") && rootVault("V")->isLoaded(), qPrintable(dialogs.texts().join('|')));

    // The stored files as backed up; the key chain now opens with the current password.
    const QString folder = entries.at(0).path;
    const QMap<QString, QByteArray> restored = folderBytes(folder);
    // The .dat files are passed over, as the key chain at least has to differ from the backup now.
    // The remaining files must match it exactly.
    for (auto it = backedUp.cbegin(); it != backedUp.cend(); ++it) {
        if (!it.key().endsWith(".dat"))
            QVERIFY2(restored.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    auto *file = qobject_cast<VYNFile *>(rootVault("V")->findItem("/a/report.bin"));
    QVERIFY(file);
    const QString out = setup.home.path() + "/out.bin";
    // Decrypts with the vault key from the set-up. A password change wraps that same key anew, so
    // content encrypted before the change, and restored after it, must still be readable with it.
    QCOMPARE(decryptFile(file->getFullPhysicalFileName(), out, rootVault("V")->getCipherId(), entries.at(0).key), 0);
    QCOMPARE(readTestFile(out), content);
    chainsOpenWith(entries, VaultListTest::secondPassword());
    VYNKey opened;
    // Goes through the program's own unlocking as well, and compares the key it gives, so the
    // chain is shown to be usable and not merely present.
    QCOMPARE(VaultUnlock::unlock(folder, VaultListTest::secondPassword(), &opened), VaultUnlock::Opened);
    QCOMPARE(opened.bytes(), entries.at(0).key.bytes());
}

void TestLogonProof::changeKilledAfterTheListIsFinishedAtLogon()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setUpWithChains(setup);

    // Killed after its first write, which is the list. The list then asks for the second password
    // while the chains still take the first, and it is this gap that the logon has to close.
    QCOMPARE(runChange(1), QProcess::CrashExit);
    // Killed right after the list: every chain is still under the old password.
    chainsOpenWith(entries, password());

    auto window = startWindow();
    logOnWithTheNewPassword(*window, entries);
}

void TestLogonProof::chainOfItsOwnPasswordStays()
{
    // A vault shared under a password of its own, added with it, keeps it through the logons.
    LogonHome setup;
    const VYNFileSystemEntryList entries = setUpWithChains(setup);
    const QString own = QStringLiteral("Shared4%x");
    const QString shared = setup.vaultFolder("S");
    QVERIFY(VaultListTest::makeVaultFolder(shared, "S", own));
    // The bytes are compared later, not just the password: a chain wrapped again under the same
    // password would also count as written.
    const QByteArray sharedChain = readTestFile(shared + "/keychain.dat");
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ shared }) << ScriptedDialogs::text(own);
    window->on_actionAdd_Existing_Vault_triggered();
    QVERIFY2(rootVault("S") && rootVault("S")->isLoaded(), qPrintable(dialogs.texts().join('|')));
    // The lock and second logon are the point of the test, for it is at a logon that chains are
    // brought to the current password. S must load again and keep its chain.
    window->on_actionLock_triggered();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(rootVault("S")->isLoaded());
    QCOMPARE(readTestFile(shared + "/keychain.dat"), sharedChain);
    chainsOpenWith(entries, password());
}

void TestLogonProof::chainOfAnotherPasswordWithoutAMarkStays()
{
    // Listed before the program kept such marks, or adopted from a drive: its chain opens with
    // another password, and nothing says the logon password is meant for it.
    LogonHome setup;
    const VYNFileSystemEntryList entries = setUpWithChains(setup);
    const QString other = QStringLiteral("Other5$z");
    const VYNFileSystemEntry &w = entries.at(1);
    // Replaces the chain that the set-up wrote for W. The key inside stays the same; only the
    // password that opens it differs from the logon password.
    QVERIFY(VaultListTest::writeChain(w.path, w.key, other));
    const QByteArray chain = readTestFile(w.path + "/keychain.dat");
    auto window = startWindow();
    ScriptedDialogs dialogs;
    // Two rounds, so that something noted by the first logon and acted on by the second would show
    // up too. W has to load in both, though its chain does not take the logon password.
    for (int logon = 0; logon < 2; ++logon) {
        logOn(*window);
        QVERIFY(browserShown(*window));
        QVERIFY(rootVault("W")->isLoaded());
        window->on_actionLock_triggered();
    }
    QCOMPARE(readTestFile(w.path + "/keychain.dat"), chain);
    QCOMPARE(VaultListTest::chainKey(w.path, other), w.key.bytes());
    // V's chain, which did match the logon password, is unharmed by W's being different.
    QCOMPARE(VaultListTest::chainKey(entries.at(0).path, password()), entries.at(0).key.bytes());
}

void TestLogonProof::changeKilledRightAfterItsListRename()
{
    if (!killShimUsable())
        QSKIP("the kill shim cannot be preloaded in a sanitizer build");
    LogonHome setup;
    const VYNFileSystemEntryList entries = setUpWithChains(setup);
    // Killed after each rename in turn until the list is the one under the new password: every
    // run before left the list, and so the password, as they were; each starts from the same
    // settings.
    const QByteArray settings = readTestFile(AppHome::configFile());
    bool listRenamed = false;
    // If the second rename were the list's, the first run would leave the old list and the loop
    // would go on, and the second would set listRenamed and end it. The bound of 4 keeps the loop
    // finite, and the check after it fails if none of these renames was the list's.
    for (int rename = 1; rename <= 4 && !listRenamed; ++rename) {
        QVERIFY(writeTestFile(AppHome::configFile(), settings));
        // The 0 turns off the helper's own kill after a write, so the environment alone decides
        // where it dies. A run that ended normally would fail here.
        QCOMPARE(runChange(0, killAtEnvironment(QStringLiteral("rename"), rename)), QProcess::CrashExit);
        // The test for which side of the rename a run ended on: the list opens under the new
        // password or it does not.
        listRenamed = VaultServices::checkPasswordFile(
                          LogonHome::listFile(), VYNKey::fromPassword(VaultListTest::secondPassword(), false))
            == int(VYNCryptoFile::Done);
        if (!listRenamed)
            chainsOpenWith(entries, password());
    }
    QVERIFY(listRenamed);
    // The list has moved on and the chains have not. This is the state in which the logon below
    // has to find them.
    chainsOpenWith(entries, password());

    auto window = startWindow();
    logOnWithTheNewPassword(*window, entries);
    // Done once: the logons after it write no chain.
    const QByteArray chain = readTestFile(entries.at(0).path + "/keychain.dat");
    window->on_actionLock_triggered();
    // W's chain is put back under the old password while the window is locked. If the unfinished
    // change were still noted, the next logon would renew this chain; that it stays under the old
    // password shows that the work was done once and then forgotten.
    QVERIFY(VaultListTest::writeChain(entries.at(1).path, entries.at(1).key, password()));
    logOn(*window, VaultListTest::secondPassword());
    QVERIFY(browserShown(*window));
    QCOMPARE(readTestFile(entries.at(0).path + "/keychain.dat"), chain);
    QCOMPARE(VaultListTest::chainKey(entries.at(1).path, password()), entries.at(1).key.bytes());
}

KW_TEST_MAIN(TestLogonProof)
#include "tst_logonproof.moc"
