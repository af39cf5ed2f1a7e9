// The options as a user sets them from the logged-on window: what the dialog shows of the stored
// settings, what OK applies at once (auto-lock, reminder, cipher for new vaults, backup values,
// mount type) and writes, what Cancel and the lock leave, and the buttons that write at once.

#include "logonfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultlisttestutil.h"

#include "backupfolder.h"
#include "optionsdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Looks a widget up by type and object name. A widget that has the name but another type counts as
// missing too. A miss ends the whole run through qFatal, so callers use the result without a null
// check.
template<typename T> T *child(QDialog *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// Sends a mouse click instead of calling accept(), so the button's own connections are tested
// along with what OK does.
void pressOk(QDialog *dialog)
{
    QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
}

void pressCancel(QDialog *dialog)
{
    QTest::mouseClick(child<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
}

// The settings file as the program would find it now: only these keys, read into the store.
void replaceSettings(const QVariantMap &values)
{
    // The order matters: read() takes what the file holds, so the file has to be written first or
    // the shared store would keep the earlier values.
    AppHome::writeSettings(values, false);
    VYNSettings::instance()->read();
}

// Tells whether the key is in the file, which a stored value alone can't show: an absent key and a
// stored 0 both come out of toInt() as 0. It reads through a store of its own, so values held only
// in the shared instance don't count. The key is given without its "Settings/" prefix.
bool stored(const QString &key)
{
    VYNSettings store;
    store.setFileName(AppHome::configFile());
    store.read();
    return store.contains(QStringLiteral("Settings/") + key);
}

// Returns the object name of the checked cipher button. With none checked the result is empty,
// which matches no row of the cipher test, so a dialog without a choice fails there.
QString checkedCipher(QDialog *dialog)
{
    for (const char *name : { "radAES128", "radAES256", "radAES512", "radAES1024" }) {
        if (child<QRadioButton>(dialog, name)->isChecked())
            return QString::fromLatin1(name);
    }
    return QString();
}

// Opens the device for reading and writing, because its mere existence doesn't show that this user
// may use it.
bool fuseUsable()
{
    QFile fuse(QStringLiteral("/dev/fuse"));
    if (!fuse.open(QIODevice::ReadWrite))
        return false;
    fuse.close();
    return true;
}

// The expected notes are compared character by character with the label's text, so a change of
// wording in the dialog has to be made here too.
const QString nextLogonText = QStringLiteral("The new mount location applies from the next logon.");
const QString driveLetterText = QStringLiteral("On this system vaults are not mounted with a drive letter: with this "
                                               "choice they open in this window only. It applies from the next logon.");

} // namespace

// The test slots share no window: each one builds its own home, queues its answers in a
// ScriptedDialogs and only then runs the command. The queue has to be filled first, because the
// command returns only after the dialog has closed. A slot ending in _data supplies the rows for
// the slot of the same name.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void actionOpensTheDialog();
    void cipherForNewVaults_data();
    void cipherForNewVaults();
    void autoLockTimeout_data();
    void autoLockTimeout();
    void reminderPeriodOutlivesAPasswordChange();
    void backupValues_data();
    void backupValues();
    void unchangedChoicesWriteNoKey_data();
    void unchangedChoicesWriteNoKey();
    void choicesOutsideTheListsStay();
    void restoreDeleteQuestion_data();
    void restoreDeleteQuestion();
    void cancelAndLockApplyNothing_data();
    void cancelAndLockApplyNothing();
    void mountNoteFollowsTheChoice_data();
    void mountNoteFollowsTheChoice();
    void vaultPasswordSwitchWritesAtOnce();
    void unwritableSettingsWarn();
    void newMountTypeFollowsTheNextLogon();
};

// Qt Test runs this slot once before the first test, so the names and the wait are set before any
// window of these tests is created.
void TestOptions::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    MainWindow::setItemTaskWaitMs(5000);
}

void TestOptions::actionOpensTheDialog()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // This test triggers the real action, so the connection from action to slot is covered as
    // well. The other tests call the slot directly.
    QAction *action = home.window->findChild<QAction *>(QStringLiteral("actionOptions"));
    QVERIFY(action->isEnabled());
    // Values are carried out of the lambda and compared after the command, because a failing
    // QCOMPARE returns only from the function it stands in, which inside the lambda would not be
    // the test.
    QStringList shown;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&shown](QDialog *dialog) {
        auto *tabs = child<QTabWidget>(dialog, "tabWidget");
        for (int i = 0; i < tabs->count(); ++i)
            shown << tabs->tabText(i);
        // The index of the page in front goes into the same list as the captions, so one
        // comparison covers the tabs, their order, the first page being shown and the button
        // texts.
        shown << QString::number(tabs->currentIndex());
        shown << child<QPushButton>(dialog, "btnOk")->text() << child<QPushButton>(dialog, "btnCancel")->text();
        pressCancel(dialog);
    });
    action->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QStringLiteral("OptionsDialog"));
    QCOMPARE(dialogs.records.first().title, home.window->title() + QStringLiteral(" - Options"));
    QCOMPARE(dialogs.records.first().parent, home.window.get());
    QCOMPARE(shown, QStringList({ "Timeouts", "Encryption", "Locations", "Advanced", "0", "OK", "Cancel" }));
    // The countdown runs again once the command is done.
    QVERIFY(home.window->autoLockTimer->isActive());
}

void TestOptions::cipherForNewVaults_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("applied");
    // The radio buttons stand for ids 1 to 4 in the order of checkedCipher. A stored 0 or 5 has no
    // button, so the dialog falls back to radAES128 and OK applies 1.
    QTest::newRow("0 outside the range") << 0 << "radAES128" << 1;
    QTest::newRow("3") << 3 << "radAES512" << 3;
    QTest::newRow("5 outside the range") << 5 << "radAES128" << 1;
}

void TestOptions::cipherForNewVaults()
{
    QFETCH(int, stored);
    QFETCH(QString, checked);
    QFETCH(int, applied);
    VaultListHome home;
    QVERIFY(home.ok);
    replaceSettings({ { "encryptionMethod", stored }, { "MountType", 0 } });
    QString shown;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&shown](QDialog *dialog) {
        shown = checkedCipher(dialog);
        pressOk(dialog);
    });
    home.window->on_actionOptions_triggered();
    QCOMPARE(shown, checked);
    QCOMPARE(home.window->cipherIdForNewVaults, applied);
    // OK also replaces an unusable value in the file: a stored 0 or 5 is 1 afterwards, while a
    // stored 3 stays 3.
    QCOMPARE(AppHome::storedValue("encryptionMethod").toInt(), applied);

    // A new vault takes it.
    const QString folder = home.path(QStringLiteral("new"));
    QDir().mkpath(folder);
    // The options entry has been used up by now, so this one answers the folder choice of the New
    // Vault command. The vault is then found under the folder's last name, "new".
    dialogs << ScriptedDialogs::paths({ folder });
    home.window->on_actionNew_Vault_triggered();
    VYNVault *created = VaultListTest::rootVault(QStringLiteral("new"));
    QVERIFY(created);
    QCOMPARE(created->getCipherId(), applied);
}

void TestOptions::autoLockTimeout_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("interval");
    // An invalid QVariant stands for a key that is not in the file. Intervals are in milliseconds:
    // 10 minutes are 10 * 60000 = 600000.
    QTest::newRow("absent shows 10") << QVariant() << 10 << 10 << 600000;
    QTest::newRow("0 turns it off") << QVariant(10) << 10 << 0 << 0;
    QTest::newRow("120 minutes, two hours") << QVariant(5) << 5 << 120 << 7200000;
    // QSpinBox::setValue cuts a value to the box's range, so 500 becomes 120 before OK is pressed,
    // and 120 * 60000 gives 7200000.
    QTest::newRow("past the range, clamped to 120") << QVariant(5) << 5 << 500 << 7200000;
}

void TestOptions::autoLockTimeout()
{
    QFETCH(QVariant, stored);
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(int, interval);
    VaultListHome home;
    QVERIFY(home.ok);
    QVariantMap settings { { "MountType", 0 } };
    // The key is inserted only for a valid value, so that the "absent" row really runs with a file
    // that lacks it.
    if (stored.isValid())
        settings.insert("MinuteOfTimeOut", stored);
    replaceSettings(settings);
    // No row expects -1, so a script that never ran can't pass as a value that was shown.
    int seen = -1;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&seen, chosen](QDialog *dialog) {
        auto *spin = child<QSpinBox>(dialog, "spinBoxTimeout");
        seen = spin->value();
        spin->setValue(chosen);
        pressOk(dialog);
    });
    home.window->on_actionOptions_triggered();
    QCOMPARE(seen, shown);
    // One expected number serves three checks: 7200000 / 60000 is 120, the minutes that the window
    // and the file must hold, while the timer itself holds the milliseconds.
    const int minutes = interval / 60000;
    QCOMPARE(home.window->autoLockMinutes, minutes);
    QCOMPARE(home.window->autoLockTimer->interval(), interval);
    QCOMPARE(AppHome::storedValue("MinuteOfTimeOut").toInt(), minutes);
    if (interval == 0) {
        // Off: the timer's run ends without a lock.
        QVERIFY(home.window->autoLockTimer->isActive());
        // A QTimer with interval 0 fires as soon as the event loop has nothing else to do, so 50
        // ms of event processing is enough for a timeout to pass. The checks after it show that
        // this timeout did not lock the window.
        QTest::qWait(50);
        QVERIFY(!home.window->isLoginPageShown());
        QVERIFY(home.window->isLoggedIn());
    }
}

void TestOptions::reminderPeriodOutlivesAPasswordChange()
{
    VaultListHome home;
    QVERIFY(home.ok);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([](QDialog *dialog) {
        child<QSpinBox>(dialog, "spinBoxPasswordExpire")->setValue(30);
        pressOk(dialog);
    });
    home.window->on_actionOptions_triggered();
    QCOMPARE(AppHome::storedValue("DayOfChangePasswordRemind").toInt(), 30);
    QCOMPARE(home.window->passwordRemindDays, 30);

    // The next options run shows it, and a password change keeps it.
    dialogs << ScriptedDialogs::act([](QDialog *dialog) {
        auto *spin = child<QSpinBox>(dialog, "spinBoxPasswordExpire");
        // Cancel is pressed only if the stored 30 is shown. With another value the script would
        // leave the dialog open, and the check of stayedOpen after the command reports that.
        if (spin->value() == 30)
            pressCancel(dialog);
    });
    home.window->on_actionOptions_triggered();
    QCOMPARE(dialogs.records.last().stayedOpen, false);
    dialogs << ScriptedDialogs::act([](QDialog *dialog) {
        child<QLineEdit>(dialog, "lneCurPwd")->setText(VaultListTest::firstPassword());
        child<QLineEdit>(dialog, "lnePassword")->setText(VaultListTest::secondPassword());
        child<QLineEdit>(dialog, "lneRePassword")->setText(VaultListTest::secondPassword());
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    home.window->on_actionChange_Password_triggered();
    // The list must open with the second password, which proves that the change took place.
    // Without this the last check could pass simply because nothing had happened.
    QCOMPARE(VaultListTest::listCheck(VaultListTest::secondPassword()), 0);
    QCOMPARE(AppHome::storedValue("DayOfChangePasswordRemind").toInt(), 30);
}

void TestOptions::backupValues_data()
{
    QTest::addColumn<bool>("retention");
    QTest::addColumn<int>("kept");
    // Both rows put 12 into the spin box. With retention off, OK must ignore it and leave 7 both
    // in force and in the file.
    QTest::newRow("retention off keeps the number") << false << 7;
    QTest::newRow("retention on takes it") << true << 12;
}

void TestOptions::backupValues()
{
    QFETCH(bool, retention);
    QFETCH(int, kept);
    VaultListHome home;
    QVERIFY(home.ok);
    replaceSettings({ { "MountType", 0 }, { "NumberOfBackups", 7 }, { "RetentionBackup", false } });
    // These values are static and are not tied to one window, so they are set to match the file
    // just written. The row that expects 7 to be kept relies on this start.
    ShellValues::numberOfBackups = 7;
    ShellValues::retentionBackup = false;
    // Both flags start as the opposite of what is expected, so they pass only if the script has
    // really read the widget.
    bool spinEnabled = true;
    bool enabledByClick = false;
    QString tip;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&, retention](QDialog *dialog) {
        auto *spin = child<QSpinBox>(dialog, "spinBoxNumOfBackup");
        auto *box = child<QCheckBox>(dialog, "chkRetention");
        spinEnabled = spin->isEnabled();
        box->click();
        enabledByClick = spin->isEnabled();
        // The first click switches retention on and enables the spin box. For the row with
        // retention off a second click takes it back. setValue works on a disabled spin box as
        // well, so 12 is entered in either case.
        if (!retention)
            box->click();
        spin->setValue(12);
        child<QComboBox>(dialog, "cboBackupLocation")->setCurrentIndex(1);
        // The tooltip is read before OK, so it must already follow the newly chosen location.
        tip = child<QWidget>(dialog, "BackupOptoins")->toolTip();
        pressOk(dialog);
    });
    home.window->on_actionOptions_triggered();
    QVERIFY(!spinEnabled);
    QVERIFY(enabledByClick);
    QCOMPARE(ShellValues::retentionBackup, retention);
    QCOMPARE(AppHome::storedValue("RetentionBackup").toBool(), retention);
    QCOMPARE(ShellValues::numberOfBackups, kept);
    QCOMPARE(AppHome::storedValue("NumberOfBackups").toInt(), kept);
    // The new location holds for the next backup at once.
    const QString documents
        = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/VYNKeepwell/Backup");
    QCOMPARE(tip, documents);
    QCOMPARE(ShellValues::backupLocation, 1);
    QCOMPARE(ShellValues::backupFolder, documents);
    QCOMPARE(AppHome::storedValue("BackupLocation").toInt(), 1);
    // No restart box for backup values.
    QCOMPARE(dialogs.records.size(), 1);
}

void TestOptions::unchangedChoicesWriteNoKey_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("mount");
    // The columns are the list positions chosen in the dialog. Position 0 is in force for both
    // lists, so 0 means an untouched choice and another number a changed one.
    QTest::newRow("both unchanged") << 0 << 0;
    QTest::newRow("location changed") << 1 << 0;
    QTest::newRow("mount changed") << 0 << 2;
}

void TestOptions::unchangedChoicesWriteNoKey()
{
    QFETCH(int, location);
    QFETCH(int, mount);
    VaultListHome home;
    QVERIFY(home.ok);
    // In force: location 0 and mount type 0, neither in the file.
    replaceSettings({ { "doNotShowHowTo", true } });
    const QString folderBefore = ShellValues::backupFolder;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([location, mount](QDialog *dialog) {
        QCOMPARE(child<QComboBox>(dialog, "cboBackupLocation")->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(dialog, "cboMountType")->currentIndex(), 0);
        // Selecting the index that is already current makes QComboBox emit no currentIndexChanged,
        // so a row with 0 behaves like a user who left the list alone.
        child<QComboBox>(dialog, "cboBackupLocation")->setCurrentIndex(location);
        child<QComboBox>(dialog, "cboMountType")->setCurrentIndex(mount);
        pressOk(dialog);
    });
    home.window->on_actionOptions_triggered();
    // Presence of the key is what counts here. Reading the value would not do, since a missing key
    // and a written 0 look the same as an int.
    QCOMPARE(stored("BackupLocation"), location != 0);
    QCOMPARE(stored("MountType"), mount != 0);
    QCOMPARE(ShellValues::backupFolder, location != 0 ? BackupFolder::forLocation(location) : folderBefore);
    QCOMPARE(VaultServices::mountType(), mount);
    // A new mount type applies from the next logon, as the dialog says: no box after OK.
    QCOMPARE(dialogs.records.size(), 1);
    if (mount != 0) {
        QCOMPARE(AppHome::storedValue("MountType").toInt(), mount);
        // The vaults loaded now stay as they are.
        QVERIFY(!VaultListTest::rootVault("V")->isMounted());
    }
    // The auto-lock time is written by OK even though the script left it alone. Writing no key for
    // an unchanged choice holds for the location and the mount type, not for each option.
    QVERIFY(stored("MinuteOfTimeOut"));
    QCOMPARE(AppHome::storedValue("StartOnLogin").toInt(), 0);
}

void TestOptions::choicesOutsideTheListsStay()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // Neither list has an entry for these numbers. The same values are put in force below, so the
    // file and the running program agree before the dialog opens.
    replaceSettings({ { "BackupLocation", 7 }, { "MountType", 5 } });
    ShellValues::backupLocation = 7;
    ShellValues::backupFolder = QStringLiteral("/kept");
    VaultServices::setMountType(5);
    // The expected tooltip is empty, so the variable starts with other text. Otherwise a script
    // that never ran would pass.
    QString tip = QStringLiteral("unset");
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&tip](QDialog *dialog) {
        tip = child<QWidget>(dialog, "BackupOptoins")->toolTip();
        pressOk(dialog);
    });
    home.window->on_actionOptions_triggered();
    QCOMPARE(tip, QString());
    // No restart box, and nothing rewritten for what the user did not touch.
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(AppHome::storedValue("BackupLocation").toInt(), 7);
    QCOMPARE(AppHome::storedValue("MountType").toInt(), 5);
    QCOMPARE(ShellValues::backupLocation, 7);
    QCOMPARE(ShellValues::backupFolder, QStringLiteral("/kept"));
    QCOMPARE(VaultServices::mountType(), 5);
}

void TestOptions::restoreDeleteQuestion_data()
{
    QTest::addColumn<QVariant>("doNotAsk");
    QTest::addColumn<bool>("ok");
    QTest::newRow("question off, reset, OK") << QVariant(true) << true;
    QTest::newRow("question off, reset, Cancel") << QVariant(true) << false;
    QTest::newRow("question on") << QVariant(false) << true;
    QTest::newRow("never answered") << QVariant() << true;
}

void TestOptions::restoreDeleteQuestion()
{
    QFETCH(QVariant, doNotAsk);
    QFETCH(bool, ok);
    VaultListHome home;
    QVERIFY(home.ok);
    QVariantMap settings { { "MountType", 0 } };
    if (doNotAsk.isValid())
        settings.insert("DoNotAsk", doNotAsk);
    replaceSettings(settings);
    // An invalid QVariant converts to false, so "never answered" is treated like "question on":
    // there is nothing to reset and the button must be disabled.
    const bool resettable = doNotAsk.toBool();
    bool enabled = !resettable;
    bool writtenAtOnce = false;
    bool enabledAfter = true;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&, ok](QDialog *dialog) {
        auto *reset = child<QPushButton>(dialog, "btnResetConfirm");
        enabled = reset->isEnabled();
        if (enabled) {
            QTest::mouseClick(reset, Qt::LeftButton);
            // Read while the dialog is still open, so the write can't come from OK. The key must
            // be present as well, because a missing key would also read as false.
            writtenAtOnce = stored("DoNotAsk") && !AppHome::storedValue("DoNotAsk").toBool();
            enabledAfter = reset->isEnabled();
        }
        if (ok)
            pressOk(dialog);
        else
            pressCancel(dialog);
    });
    home.window->on_actionOptions_triggered();
    QCOMPARE(enabled, resettable);
    // The flag is expected in the Cancel row too: the reset was written when the button was
    // clicked, and Cancel does not take it back.
    QCOMPARE(home.window->resetConfirmDelete, resettable);
    QCOMPARE(AppHome::storedValue("DoNotAsk").toBool(), false);
    if (resettable) {
        QVERIFY(writtenAtOnce);
        QVERIFY(!enabledAfter);
        // The delete question is asked again.
        QVERIFY(!VYNSettings::instance()->value(QStringLiteral("DoNotAsk"), false).toBool());
    }
    // The next run starts without the flag.
    dialogs << ScriptedDialogs::act([](QDialog *dialog) { pressCancel(dialog); });
    home.window->on_actionOptions_triggered();
    QVERIFY(!home.window->resetConfirmDelete);
}

void TestOptions::cancelAndLockApplyNothing_data()
{
    QTest::addColumn<bool>("lock");
    QTest::newRow("Cancel") << false;
    QTest::newRow("the lock") << true;
}

void TestOptions::cancelAndLockApplyNothing()
{
    QFETCH(bool, lock);
    VaultListHome home;
    QVERIFY(home.ok);
    replaceSettings({ { "MountType", 0 }, { "MinuteOfTimeOut", 10 }, { "encryptionMethod", 2 } });
    // The window was started before the file was replaced, so its running values are brought into
    // line with the file by hand. The checks after the dialog compare against this 10 and 600000.
    home.window->autoLockMinutes = 10;
    home.window->autoLockTimer->setInterval(600000);
    // Comparing the whole file byte for byte catches a write to a key that this test does not
    // name.
    const QByteArray before = VaultListTest::fileBytes(AppHome::configFile());
    MainWindow *window = home.window.get();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([window, lock](QDialog *dialog) {
        // Each widget is moved away from the value in force, for example the timeout from 10 to 0
        // and the reminder from 0 to 9. A value applied by mistake would therefore show in the
        // checks below.
        child<QSpinBox>(dialog, "spinBoxTimeout")->setValue(0);
        child<QSpinBox>(dialog, "spinBoxPasswordExpire")->setValue(9);
        child<QRadioButton>(dialog, "radAES1024")->setChecked(true);
        child<QComboBox>(dialog, "cboMountType")->setCurrentIndex(1);
        child<QComboBox>(dialog, "cboBackupLocation")->setCurrentIndex(1);
        // The lock comes while the dialog is still open and its command has not returned. It must
        // close the dialog as Rejected, just as Cancel does, and only then may the command go on.
        // The login page is what tells the two rows apart at the end.
        if (lock)
            window->on_actionLock_triggered();
        else
            pressCancel(dialog);
    });
    window->on_actionOptions_triggered();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().result, int(QDialog::Rejected));
    QCOMPARE(dialogs.records.first().stayedOpen, false);
    QCOMPARE(window->autoLockMinutes, 10);
    QCOMPARE(window->autoLockTimer->interval(), 600000);
    QCOMPARE(window->passwordRemindDays, 0);
    QCOMPARE(window->cipherIdForNewVaults, 2);
    QCOMPARE(VaultServices::mountType(), 0);
    QCOMPARE(ShellValues::backupLocation, 0);
    QCOMPARE(VaultListTest::fileBytes(AppHome::configFile()), before);
    QCOMPARE(window->isLoginPageShown(), lock);
}

void TestOptions::mountNoteFollowsTheChoice_data()
{
    QTest::addColumn<int>("inForce");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("note");
    QTest::newRow("unchanged") << 1 << 1 << QString();
    QTest::newRow("none") << 1 << 0 << nextLogonText;
    QTest::newRow("favorites folder") << 0 << 1 << nextLogonText;
    QTest::newRow("drive letter") << 1 << 2 << driveLetterText;
    // Most choices show a note only when they differ from the type in force. The drive letter
    // choice shows its note even when unchanged, because vaults are not mounted that way on this
    // system.
    QTest::newRow("drive letter in force") << 2 << 2 << driveLetterText;
}

// The note under the mount choice tells what it does and when, before OK: no box afterwards.
void TestOptions::mountNoteFollowsTheChoice()
{
    QFETCH(int, inForce);
    QFETCH(int, chosen);
    QFETCH(QString, note);
    VaultListHome home;
    QVERIFY(home.ok);
    VaultServices::setMountType(inForce);
    // An empty text is a valid result here, so the start value has to be something that no row
    // expects.
    QString shown = QStringLiteral("not read");
    bool visible = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        child<QComboBox>(dialog, "cboMountType")->setCurrentIndex(chosen);
        auto *label = child<QLabel>(dialog, "lblMountNote");
        shown = label->text();
        // isHidden() looks at the label's own state. isVisible() would also be false while the
        // label's tab page is not in front, whatever the note says.
        visible = !label->isHidden();
        pressOk(dialog);
    });
    home.window->on_actionOptions_triggered();
    QCOMPARE(shown, note);
    QCOMPARE(visible, !note.isEmpty());
    QCOMPARE(dialogs.records.size(), 1);
    // The chosen type is already the one set in VaultServices after OK, although vaults are
    // mounted by it only from the next logon.
    QCOMPARE(VaultServices::mountType(), chosen);
    // The mount type is static and outlasts this window, so it is put back to none for the tests
    // that follow.
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestOptions::vaultPasswordSwitchWritesAtOnce()
{
    VaultListHome home;
    QVERIFY(home.ok);
    replaceSettings({ { "MountType", 0 }, { "vaultpassword", true } });
    bool checkedAtStart = false;
    bool offAtOnce = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *box = child<QCheckBox>(dialog, "cbPassword");
        checkedAtStart = box->isChecked();
        box->click();
        // The file is read before Cancel is pressed, so the write must have come from the click
        // itself. The key has to be present, since a missing one would read as false too.
        offAtOnce = stored("vaultpassword") && !AppHome::storedValue("vaultpassword").toBool();
        pressCancel(dialog);
    });
    home.window->on_actionOptions_triggered();
    QVERIFY(checkedAtStart);
    QVERIFY(offAtOnce);
    // The default passed is true, so false can only come from a stored value. This also shows that
    // Cancel did not undo the switch.
    QVERIFY(!VYNSettings::globalValue(QStringLiteral("Settings/vaultpassword"), true).toBool());
}

void TestOptions::unwritableSettingsWarn()
{
    VaultListHome home;
    QVERIFY(home.ok);
    // The temporary file's place is taken by a folder: the settings file cannot be written.
    QVERIFY(QDir().mkpath(AppHome::configFile() + QStringLiteral(".tmp")));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([](QDialog *dialog) {
        child<QSpinBox>(dialog, "spinBoxTimeout")->setValue(30);
        pressOk(dialog);
    });
    // This second entry answers the warning that follows the options dialog. Two records are
    // therefore expected, where a successful save leaves one.
    dialogs << ScriptedDialogs::button(0);
    // The capture has to exist before the command runs, because the error line is logged during
    // it.
    LogCapture log;
    home.window->on_actionOptions_triggered();
    // Applied for this run, and the user told that it is not kept.
    QCOMPARE(home.window->autoLockMinutes, 30);
    QCOMPARE(dialogs.records.size(), 2);
    QVERIFY(dialogs.records.last().text.contains(QStringLiteral("could not be saved")));
    QVERIFY(log.count('E', QStringLiteral("options could not be written")) == 1);
}

void TestOptions::newMountTypeFollowsTheNextLogon()
{
    if (!fuseUsable())
        QSKIP("/dev/fuse cannot be used here");
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    LogonTest::logOn(*window);
    QVERIFY(LogonTest::browserShown(*window));
    VYNVault *vault = LogonTest::rootVault(QStringLiteral("V"));
    QVERIFY(vault->isLoaded());
    // Loaded but not mounted is the starting point. The later checks mean something only if the
    // vault was not mounted before the type was changed.
    QVERIFY(!vault->isMounted());

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([](QDialog *dialog) {
        // The enum value is used directly as the list position, so the order of the entries in the
        // list has to match the enum.
        child<QComboBox>(dialog, "cboMountType")->setCurrentIndex(VaultServices::MountWorkerAndMount);
        pressOk(dialog);
    });
    window->on_actionOptions_triggered();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(AppHome::storedValue("MountType").toInt(), int(VaultServices::MountWorkerAndMount));
    // No remount of the vaults loaded.
    QVERIFY(!vault->isMounted());

    window->on_actionLock_triggered();
    LogonTest::logOn(*window);
    QVERIFY(LogonTest::browserShown(*window));
    // The vault is looked up again after the second logon, so the checks below use the object this
    // session holds and not the earlier pointer.
    vault = LogonTest::rootVault(QStringLiteral("V"));
    // Mounting goes on after the logon has returned, so the state is polled for up to 5 seconds
    // instead of being checked once.
    QTRY_VERIFY_WITH_TIMEOUT(vault->isMounted(), 5000);
    const QString mountDir = vault->getMountDir();
    QVERIFY(mountDir.startsWith(setup.home.path()));
    // Mounted is set when the mount thread starts; the kernel answers a little later.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(mountDir + QStringLiteral("/a")).isDir(), 5000);
    // The check after the lock doesn't wait: the vault must already be unmounted when the call
    // returns.
    window->on_actionLock_triggered();
    QVERIFY(!vault->isMounted());
}

// A class with Q_OBJECT that is declared in a .cpp file needs its moc output included in that same
// file, after the class. Without it the build lacks the meta-object through which Qt Test finds
// the slots.
KW_TEST_MAIN(TestOptions)
#include "tst_options.moc"
