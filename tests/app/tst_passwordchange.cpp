// The password change as a user makes it: the list and the key chains move to the new password,
// nothing else is rewritten, a wrong current password or a failing list write change nothing,
// and the reminder asks first.

#include "changepassworddialog.h"
#include "restorerecovery.h"
#include "testmain.h"
#include "vaultlisttestutil.h"
#include "vynexpireddate.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

using namespace VaultListTest;

namespace {

// Shared by the refusal rows and the lock test, so both expect the same words.
const QString invalidCurrent = QStringLiteral("The current password entered is invalid. Please try again.");

// A restore's record under the first password, of a vault not in the list.
bool writePendingRecord(RestoreRecovery::Record &record)
{
    record.vaultName = QStringLiteral("Gone");
    record.folder = QFileInfo(AppHome::settingsFolder() + QStringLiteral("/../Gone")).absoluteFilePath();
    return RestoreRecovery::writeRecord(
        RestoreRecovery::recordFile(AppHome::settingsFolder()), record, keyOf(firstPassword()));
}

} // namespace

// Each test makes its own VaultListHome, with the vaults V and W listed under firstPassword(), so
// a password changed in one test does not carry over into the next.
class TestPasswordChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void changeMovesListAndChains();
    void removedVaultComesBackWithTheNewPassword();
    void chainOfAnotherPasswordUntouched();
    void chainOfAVaultWrittenElsewhereWaitsForTheTakeover();
    void refusedChangeThenCancel_data();
    void refusedChangeThenCancel();
    void failingListWriteChangesNothing();
    void vaultListedOnlyInMemorySurvivesAChange();
    void absentVaultIsNamed();
    void lockRejectsTheDialog();
    void lockDuringInvalidPasswordBoxEndsTheChange();
    void reminderAsksFirst_data();
    void reminderAsksFirst();
    void dateNotSavedIsTold();
    void pendingRestoreRecordFollowsThePassword();
    void restoreRecordNotFollowingIsTold();
};

void TestPasswordChange::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestPasswordChange::changeMovesListAndChains()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // Digests and key are taken before the change: after it, only the digest of keychain.dat may
    // differ, and the key itself has to be the same.
    const auto before = folderDigests(home.vaultFolder("V"));
    const QByteArray vKey = rootVault("V")->getKey().bytes();
    ScriptedDialogs dialogs;
    dialogs << changeAnswer(firstPassword(), secondPassword(), QStringLiteral("a hint"));
    home.window->on_actionChange_Password_triggered();
    // One step was scripted but two dialogs are recorded: the password dialog, and the
    // confirmation box, which needs no step of its own.
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.first().title, home.window->title() + " - Change password");
    // The change is confirmed, not left to be guessed.
    QCOMPARE(dialogs.texts().last(), QStringLiteral("Your password has been changed."));

    // The next logon's check: the new password opens the list, the old one is refused.
    QCOMPARE(listCheck(secondPassword()), 0);
    QCOMPARE(listCheck(firstPassword()), int(VYNCryptoFile::WrongKey));
    QCOMPARE(storedListNames(secondPassword()), QStringList({ "V", "W" }));
    // The key held in memory has to change along with the file; otherwise the next write of the
    // list would put it back under the old password.
    QCOMPARE(VaultServices::masterKey().bytes(), keyOf(secondPassword()).bytes());
    // The new chain holds the same vault key under another password. That is why the vault's data
    // files can stay as they are.
    QCOMPARE(chainKey(home.vaultFolder("V"), secondPassword()), vKey);
    QVERIFY(chainKey(home.vaultFolder("V"), firstPassword()) != vKey);
    QCOMPARE(chainKey(home.vaultFolder("W"), secondPassword()), rootVault("W")->getKey().bytes());

    // Nothing of the vault but its chain is rewritten.
    auto after = folderDigests(home.vaultFolder("V"));
    // The chain is first shown to have changed and then taken out of both maps. Comparing the rest
    // as whole maps also catches a file that was added or lost, not only one with other contents.
    QVERIFY(after.value("keychain.dat") != before.value("keychain.dat"));
    after.remove("keychain.dat");
    auto unchanged = before;
    unchanged.remove("keychain.dat");
    QCOMPARE(after, unchanged);

    // Locked, the window takes the new password and refuses the old one.
    home.window->on_actionLock_triggered();
    // The old password is tried first, while the window is still locked; after a successful unlock
    // its refusal would prove nothing about the lock.
    QCOMPARE(home.window->doUnlock(firstPassword()), int(MainWindow::WrongPassword));
    QCOMPARE(home.window->doUnlock(secondPassword()), int(MainWindow::Unlocked));
    QVERIFY(rootVault("V")->isLoaded());
    QVERIFY(rootVault("V")->findChild("a"));

    // The hint is kept in two places, in the window and in the stored settings, and both have to
    // follow.
    QCOMPARE(home.window->passwordHint, QStringLiteral("a hint"));
    QCOMPARE(AppHome::storedValue("passwordhint").toString(), QStringLiteral("a hint"));
    const QDateTime stamp = AppHome::storedValue("LastChangedPasswordDate").toDateTime();
    QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 60);

    // Period 1 counts from the change: not yet after 23 hours, a day and a minute later it fires.
    VYNExpiredDate reminder;
    reminder.setDate(stamp);
    reminder.setDays(1);
    QSignalSpy fired(&reminder, &VYNExpiredDate::expired);
    // The clock is replaced so that no real day has to pass. The spy counts over both checks: 0 at
    // 23 hours, then 1 at 24 hours and one minute.
    reminder.setClock([stamp] { return stamp.addSecs(23 * 3600); });
    reminder.check();
    QCOMPARE(fired.count(), 0);
    reminder.setClock([stamp] { return stamp.addDays(1).addSecs(60); });
    reminder.check();
    QCOMPARE(fired.count(), 1);
}

// The chain in V's folder was moved to the new password while V was still listed. Removing V from
// the list leaves that folder in place, so adding it again has to take the new password and refuse
// the old one.
void TestPasswordChange::removedVaultComesBackWithTheNewPassword()
{
    VaultListHome home;
    QVERIFY(home.ok);
    ScriptedDialogs dialogs;
    dialogs << changeAnswer(firstPassword(), secondPassword());
    home.window->on_actionChange_Password_triggered();

    // Removing acts on the container being shown, so V has to be shown first.
    home.window->showContainer(rootVault("V"));
    dialogs << ScriptedDialogs::buttonText("Yes");
    home.window->on_actionRemove_Vault_triggered();
    QVERIFY(!rootVault("V"));
    QCOMPARE(storedListNames(secondPassword()), QStringList({ "W" }));

    // Three dialogs: the folder is chosen, the old password typed, and the offer to try again
    // declined. Declining ends the attempt with V still not listed.
    dialogs << ScriptedDialogs::paths({ home.vaultFolder("V") }) << ScriptedDialogs::text(firstPassword())
            << ScriptedDialogs::buttonText("No");
    home.window->on_actionAdd_Existing_Vault_triggered();
    QVERIFY(!rootVault("V"));
    QCOMPARE(dialogs.records.last().text,
        QStringLiteral("The vault does not open with this password. If the password is right, its key file %1 may "
                       "be damaged: restore the vault from a backup, or repair it where it is still listed. Do you "
                       "want to try again?")
            .arg(home.vaultFolder("V") + "/keychain.dat"));

    dialogs << ScriptedDialogs::paths({ home.vaultFolder("V") }) << ScriptedDialogs::text(secondPassword());
    home.window->on_actionAdd_Existing_Vault_triggered();
    QVERIFY(rootVault("V"));
    QVERIFY(rootVault("V")->findChild("a"));
    // V was first in the list before; added again, it goes to the end.
    QCOMPARE(storedListNames(secondPassword()), QStringList({ "W", "V" }));
    QCOMPARE(dialogs.pending(), 0);
}

void TestPasswordChange::chainOfAnotherPasswordUntouched()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // W's chain was given a password of its own (the vault properties can do so).
    QVERIFY(writeChain(home.vaultFolder("W"), rootVault("W")->getKey(), QStringLiteral("Third3$pw")));
    // Read after the chain was written anew, since this is the state that has to survive the
    // change.
    const QByteArray wChain = fileBytes(home.vaultFolder("W") + "/keychain.dat");
    ScriptedDialogs dialogs;
    dialogs << changeAnswer(firstPassword(), secondPassword());
    home.window->on_actionChange_Password_triggered();
    QCOMPARE(listCheck(secondPassword()), 0);
    QCOMPARE(fileBytes(home.vaultFolder("W") + "/keychain.dat"), wChain);
    QCOMPARE(chainKey(home.vaultFolder("V"), secondPassword()), rootVault("V")->getKey().bytes());
    // Kept on purpose, so no box names it: the change is simply confirmed.
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.texts().last(), QStringLiteral("Your password has been changed."));
}

// W's lock was lost and another program took it: this one reads W and writes nothing into its
// folder, its key chain included. Once this program writes W again the chain follows.
void TestPasswordChange::chainOfAVaultWrittenElsewhereWaitsForTheTakeover()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *w = rootVault("W");
    home.window->connectVault(w);
    const QString folder = home.vaultFolder("W");
    // Removing the lock file stands for the lost lock; the second VaultWriteLock then plays the
    // other program.
    QVERIFY(QFile::remove(folder + QLatin1Char('/') + VaultWriteLock::fileName()));
    VaultWriteLock other;
    QCOMPARE(other.take(folder), VaultWriteLock::Held);
    QVERIFY(w->isWrittenElsewhere());
    // Called by hand, so that W is known to be held elsewhere before the password change starts,
    // whatever the timing.
    w->heartbeat();
    QCOMPARE(w->writeAccess(), int(VaultWriteLock::HeldElsewhere));
    // Compared byte for byte later: even a chain written anew with the same contents would count
    // as writing into the other program's folder.
    const QByteArray wChain = fileBytes(folder + "/keychain.dat");

    ScriptedDialogs dialogs;
    dialogs << changeAnswer(firstPassword(), secondPassword());
    home.window->on_actionChange_Password_triggered();
    QCOMPARE(listCheck(secondPassword()), 0);
    QCOMPARE(chainKey(home.vaultFolder("V"), secondPassword()), rootVault("V")->getKey().bytes());
    QCOMPARE(fileBytes(folder + "/keychain.dat"), wChain);
    // Told why W's chain waits.
    QCOMPARE(dialogs.records.size(), 2);
    QVERIFY2(dialogs.texts().last().contains(QStringLiteral("W")) && dialogs.texts().last().contains("another copy"),
        qPrintable(dialogs.texts().last()));

    // The other program lets go: this one writes W from now on, and its chain follows the password.
    other.release();
    // The comma expression runs a heartbeat at each retry and then looks at the lock, because the
    // heartbeat is what takes the lock back after the release.
    QTRY_VERIFY_WITH_TIMEOUT((w->heartbeat(), w->holdsWriteLock()), 10000);
    // Tried repeatedly, as the chain may be written a moment after the lock has been regained.
    QTRY_COMPARE(chainKey(folder, secondPassword()), w->getKey().bytes());
    // The old password must no longer give W's key once the chain has followed.
    QCOMPARE(chainKey(folder, firstPassword()) == w->getKey().bytes(), false);
    QCOMPARE(dialogs.records.size(), 2); // nothing went wrong, so nothing more to tell
}

void TestPasswordChange::refusedChangeThenCancel_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("told");
    const QString same = QStringLiteral("The new password is the same as your current password, so your password was "
                                        "not changed. Please enter a different new password.");
    QTest::newRow("wrong current password") << "Wrong1!x" << secondPassword() << invalidCurrent;
    QTest::newRow("the same password again") << firstPassword() << firstPassword() << same;
    // Both faults at once: the two passwords are equal, and the current one is wrong. The wrong
    // current password is what has to be told, so that check comes before the comparison of the
    // two.
    QTest::newRow("the same, but not the current one") << "Wrong1!x"
                                                       << "Wrong1!x" << invalidCurrent;
}

// Nothing is written and the reminder keeps its date; the dialog comes back as the user left it.
void TestPasswordChange::refusedChangeThenCancel()
{
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(QString, told);
    VaultListHome home;
    QVERIFY(home.ok);
    const QByteArray list = fileBytes(VaultServices::vaultListFileName());
    const QByteArray vChain = fileBytes(home.vaultFolder("V") + "/keychain.dat");
    ScriptedDialogs dialogs;
    // The password dialog is filled in, the refusal is closed, and the dialog that comes back is
    // cancelled. These are records 0, 1 and 2, so the refusal is the text at index 1.
    dialogs << changeAnswer(current, next, QStringLiteral("new hint")) << ScriptedDialogs::button(0)
            << ScriptedDialogs::act([current](QDialog *dialog) {
                   QCOMPARE(dialog->findChild<QLineEdit *>("lneCurPwd")->text(), current);
                   dialog->reject();
               });
    home.window->on_actionChange_Password_triggered();
    QCOMPARE(dialogs.texts().at(1), told);
    QCOMPARE(dialogs.records.size(), 3);
    QCOMPARE(fileBytes(VaultServices::vaultListFileName()), list);
    QCOMPARE(fileBytes(home.vaultFolder("V") + "/keychain.dat"), vChain);
    QCOMPARE(VaultServices::masterKey().bytes(), keyOf(firstPassword()).bytes());
    // "new hint" was typed in the refused dialog, so the hint must not be taken over before the
    // change has succeeded.
    QCOMPARE(home.window->passwordHint, QString());
    QVERIFY(!AppHome::storedValue("LastChangedPasswordDate").isValid());
}

void TestPasswordChange::failingListWriteChangesNothing()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // A folder takes the temporary name under which the new list is written first. The write fails
    // there, and the list in use is not touched.
    QVERIFY(QDir().mkpath(VaultServices::vaultListFileName() + ".tmp"));
    const auto vBefore = folderDigests(home.vaultFolder("V"));
    const auto wBefore = folderDigests(home.vaultFolder("W"));
    ScriptedDialogs dialogs;
    dialogs << changeAnswer(firstPassword(), secondPassword(), QStringLiteral("new hint"))
            << ScriptedDialogs::button(0);
    home.window->on_actionChange_Password_triggered();
    // The first text is empty because the password dialog is no message box; the second is the box
    // with the system's reason.
    QCOMPARE(dialogs.texts(),
        QStringList({ QString(), "The password could not be changed.\n\nThe system gave this reason: File exists." }));
    QCOMPARE(listCheck(firstPassword()), 0);
    // Neither chain may move before the list is written. Otherwise the list would still open with
    // the old password while the vaults already wanted the new one.
    QCOMPARE(folderDigests(home.vaultFolder("V")), vBefore);
    QCOMPARE(folderDigests(home.vaultFolder("W")), wBefore);
    QCOMPARE(VaultServices::masterKey().bytes(), keyOf(firstPassword()).bytes());
    QCOMPARE(home.window->passwordHint, QString());
    QVERIFY(!AppHome::storedValue("LastChangedPasswordDate").isValid());
}

void TestPasswordChange::vaultListedOnlyInMemorySurvivesAChange()
{
    VaultListHome home;
    QVERIFY(home.ok);
    const QString blocker = VaultServices::vaultListFileName() + ".tmp";
    // Blocks the list's temporary file while the new vault is made, so that the vault gets into
    // the list in memory but not into the one on disk.
    QVERIFY(QDir().mkpath(blocker));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ home.path("New") });
    home.window->newVault(CipherAes256);
    QVERIFY(rootVault("New"));
    // The list file could not take it; memory keeps it.
    QCOMPARE(storedListNames(firstPassword()), QStringList({ "V", "W" }));
    // The way is cleared again, since this time the list write of the password change has to
    // succeed.
    QVERIFY(QDir(blocker).removeRecursively());

    dialogs << changeAnswer(firstPassword(), secondPassword());
    home.window->on_actionChange_Password_triggered();
    // The change writes the list as it is in memory, not a re-encrypted copy of the old file, so
    // New reaches the disk here for the first time.
    QCOMPARE(storedListNames(secondPassword()), QStringList({ "V", "W", "New" }));
    QCOMPARE(chainKey(home.path("New"), secondPassword()), rootVault("New")->getKey().bytes());
}

void TestPasswordChange::absentVaultIsNamed()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // Without its key chain W cannot follow the password. The change still goes through for the
    // list, and the box has to name W.
    QVERIFY(QFile::remove(home.vaultFolder("W") + "/keychain.dat"));
    ScriptedDialogs dialogs;
    dialogs << changeAnswer(firstPassword(), secondPassword()) << ScriptedDialogs::button(0);
    home.window->on_actionChange_Password_triggered();
    QCOMPARE(listCheck(secondPassword()), 0);
    QCOMPARE(dialogs.records.size(), 2);
    // The colon and the full stop matter: a text ending in ": V, W." would not match, so W has to
    // be the only vault named.
    QVERIFY(dialogs.texts().at(1).contains(": W."));
}

void TestPasswordChange::lockRejectsTheDialog()
{
    VaultListHome home;
    QVERIFY(home.ok);
    const QByteArray list = fileBytes(VaultServices::vaultListFileName());
    ScriptedDialogs dialogs;
    MainWindow *window = home.window.get();
    // The step locks the window but does not close the dialog itself, so the Rejected result below
    // has to come from the lock.
    dialogs << ScriptedDialogs::act([window](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("lneCurPwd")->setText(firstPassword());
        window->on_actionLock_triggered();
    });
    window->on_actionChange_Password_triggered();
    // One record means that the lock ended the change without any further box, such as one about
    // an invalid password.
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().result, int(QDialog::Rejected));
    QCOMPARE(fileBytes(VaultServices::vaultListFileName()), list);
}

void TestPasswordChange::lockDuringInvalidPasswordBoxEndsTheChange()
{
    VaultListHome home;
    QVERIFY(home.ok);
    const QByteArray list = fileBytes(VaultServices::vaultListFileName());
    MainWindow *window = home.window.get();
    ScriptedDialogs dialogs;
    // The third step would fill in a correct change if the dialog came back. It has to stay
    // unused, which is why one pending step is expected at the end.
    dialogs << changeAnswer(QStringLiteral("Wrong1!x"), secondPassword())
            << ScriptedDialogs::act([window](QDialog *) { window->on_actionLock_triggered(); })
            << changeAnswer(firstPassword(), secondPassword());
    window->on_actionChange_Password_triggered();
    QCOMPARE(dialogs.texts().at(1), invalidCurrent);
    // The dialog does not come back over the logon page.
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.pending(), 1);
    QCOMPARE(fileBytes(VaultServices::vaultListFileName()), list);
}

void TestPasswordChange::reminderAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("changed");
    QTest::newRow("No") << "No" << false;
    QTest::newRow("Yes") << "Yes" << true;
}

void TestPasswordChange::reminderAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, changed);
    VaultListHome home;
    QVERIFY(home.ok);
    const QByteArray list = fileBytes(VaultServices::vaultListFileName());
    ScriptedDialogs dialogs;
    // Both steps are queued for either row. After No the password dialog must not open, so its
    // step is left over and pending() is 1; after Yes it is used up and pending() is 0.
    dialogs << ScriptedDialogs::buttonText(answer) << changeAnswer(firstPassword(), secondPassword());
    // The reminder's slot is called directly, so no period has to run out first.
    home.window->actionPasswordExpired_triggered();
    QVERIFY(dialogs.texts().first().startsWith(
        QStringLiteral("Your %1 password has reached it's timeout date.").arg(home.window->title())));
    // The new password has to open the list after Yes and must not open it after No, so the
    // outcome is compared with the row's flag.
    QCOMPARE(listCheck(secondPassword()) == 0, changed);
    QCOMPARE(dialogs.pending(), changed ? 0 : 1);
    if (!changed) {
        QCOMPARE(fileBytes(VaultServices::vaultListFileName()), list);
        QVERIFY(!AppHome::storedValue("LastChangedPasswordDate").isValid());
    }
}

void TestPasswordChange::dateNotSavedIsTold()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // The settings cannot be written: a folder stands where their new file goes.
    QVERIFY(QDir().mkpath(AppHome::configFile() + ".tmp"));
    ScriptedDialogs dialogs;
    dialogs << changeAnswer(firstPassword(), secondPassword()) << ScriptedDialogs::button(0);
    home.window->on_actionChange_Password_triggered();
    const QString said = dialogs.texts().last();
    // One box tells both things: the password did change, and its date was not kept. The change is
    // not undone for the sake of the date.
    QVERIFY2(said.startsWith("Your password has been changed."), qPrintable(said));
    QVERIFY2(said.contains("The date of this change could not be saved"), qPrintable(said));
    QCOMPARE(listCheck(secondPassword()), 0);
    QVERIFY(!AppHome::storedValue("LastChangedPasswordDate").isValid());
}

// A restore's record pending at the change is proven by the new password at the next logon.
void TestPasswordChange::pendingRestoreRecordFollowsThePassword()
{
    VaultListHome home;
    QVERIFY(home.ok);
    const QString file = RestoreRecovery::recordFile(AppHome::settingsFolder());
    RestoreRecovery::Record record;
    QVERIFY(writePendingRecord(record));
    ScriptedDialogs dialogs;
    dialogs << changeAnswer(firstPassword(), secondPassword());
    home.window->on_actionChange_Password_triggered();
    QCOMPARE(listCheck(secondPassword()), 0);
    RestoreRecovery::Record read;
    QCOMPARE(RestoreRecovery::readRecord(file, keyOf(secondPassword()), &read), RestoreRecovery::RecordRead);
    // The same nonce shows that this is the pending record itself, moved to the new key, and not a
    // fresh one written in its place.
    QCOMPARE(read.nonce, record.nonce);

    home.window->on_actionLock_triggered();
    // The dialogs of the password change are already recorded, so the logon is measured from here:
    // it may add one box.
    const int before = dialogs.records.size();
    // Queued before doUnlock(), because the box about the interrupted restore appears during that
    // call.
    dialogs << ScriptedDialogs::button(0);
    QCOMPARE(home.window->doUnlock(secondPassword()), int(MainWindow::Unlocked));
    QCOMPARE(dialogs.records.size(), before + 1);
    QVERIFY2(dialogs.records.last().text.contains("cut short before it was complete"),
        qPrintable(dialogs.records.last().text));
    // Once it has been told, the record is gone, so the next logon does not tell it again.
    QVERIFY(!QFileInfo::exists(file));
}

// The pending record cannot be written again (a folder at its temporary name): the change is
// made, and the box says that the restore notes did not follow.
void TestPasswordChange::restoreRecordNotFollowingIsTold()
{
    VaultListHome home;
    QVERIFY(home.ok);
    const QString file = RestoreRecovery::recordFile(AppHome::settingsFolder());
    RestoreRecovery::Record record;
    // Written before the folder below blocks the temporary name, as this write would otherwise
    // fail too.
    QVERIFY(writePendingRecord(record));
    // The folder at the temporary name holds another folder, so it cannot be cleared away like a
    // stale file or an empty directory.
    QVERIFY(QDir().mkpath(file + QStringLiteral(".tmp/blocked")));
    ScriptedDialogs dialogs;
    dialogs << changeAnswer(firstPassword(), secondPassword()) << ScriptedDialogs::button(0);
    home.window->on_actionChange_Password_triggered();
    // The list has moved to the new password although the record could not, so this failure is
    // reported and does not stop the change.
    QCOMPARE(listCheck(secondPassword()), 0);
    const QString said = dialogs.texts().last();
    QVERIFY2(said.contains("notes of past restores could not be written"), qPrintable(said));
    QVERIFY(QDir(file + QStringLiteral(".tmp")).removeRecursively());
}

KW_TEST_MAIN(TestPasswordChange)
#include "tst_passwordchange.moc"
