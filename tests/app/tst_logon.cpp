// The logon page as a user meets it every day: the password, the vaults opened, the lock, the
// auto-lock, the wait after ten failures and the vaults that cannot be opened.

#include "../wizards/wizardtestutil.h"
#include "fileutils.h"
#include "keypadtyping.h"
#include "logonfixture.h"
#include "restorerecovery.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultwritelock.h"
#include "vyndatastream.h"

#include "vyndialog.h"
#include "vynfilewatcher.h"

#include <QMenu>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QToolButton>

#include <sys/stat.h>

using namespace LogonTest;

class TestLogon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rightPasswordOpensTheVaults();
    void wrongPassword_data();
    void wrongPassword();
    void failedLogonsCountAcrossALogon();
    void unreadableVaultIsReportedAndKept_data();
    void unreadableVaultIsReportedAndKept();
    void restoreCutByACrashIsUndone();
    void plantedRestoreRecordMovesNothing_data();
    void plantedRestoreRecordMovesNothing();
    void usersFolderNamedAsARestoresIsLeft();
    void lockClosesBoxesAndUnloads();
    void lockNamesAVaultItCannotSave();
    void vaultLeftByTheLockIsFollowedAgain();
    void failedUnlockLeavesNothingLoaded();
    void autoLock();
    void changeDatedAheadCountsFromTheLogon();
    void flashDriveVault_data();
    void flashDriveVault();
    void howToPage_data();
    void howToPage();
    void keypadFillsTheField();
    void versioningStartsOneArchivePass();
};

namespace {

QStringList toolMenu(MainWindow &window)
{
    QStringList names;
    for (QAction *action : widget<QMenu>(&window, "menuTool")->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

QStringList boxTexts(const ScriptedDialogs &dialogs)
{
    QStringList texts;
    for (const ScriptedDialogs::Record &record : dialogs.records)
        texts << record.text;
    return texts;
}

QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == VaultWriteLock::fileName())
            continue; // names whoever has the vault loaded, and when
        files.insert(path, readTestFile(path));
    }
    return files;
}

// A folder's files copied, as a user copies a vault folder by hand.
bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!writeTestFile(to + path.mid(from.size()), readTestFile(path)))
            return false;
    }
    return true;
}

struct stat statOf(const QString &path)
{
    struct stat info
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// Whether the window hears the vault's sync scans; asked by taking the connection and putting it back.
bool followsSyncScan(MainWindow &window, VYNVault *vault)
{
    if (!QObject::disconnect(vault, &VYNVault::itemSyncScan, &window, &MainWindow::updateSyncIcon))
        return false;
    QObject::connect(vault, &VYNVault::itemSyncScan, &window, &MainWindow::updateSyncIcon);
    return true;
}

// A storage file as the vault keeps one (the archive looks at nothing else); its path.
QString putStorageFile(const QString &vaultFolder)
{
    const QString uuid32 = FileUtils::uuidHex(QUuid::createUuid());
    const QString path = vaultFolder + QLatin1Char('/') + uuid32.left(2) + QLatin1Char('/') + uuid32;
    return writeTestFile(path, "stored") ? path : QString();
}

QStringList revisionsOf(const QString &storage)
{
    const QFileInfo info(storage);
    return QDir(info.absolutePath()).entryList({ info.fileName() + QStringLiteral("n*") }, QDir::Files);
}

} // namespace

void TestLogon::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    MainWindow::setItemTaskWaitMs(5000);
}

void TestLogon::cleanup()
{
    MainWindow::setLogonWaitStepMs(600);
    QThreadPool::globalInstance()->waitForDone();
}

void TestLogon::rightPasswordOpensTheVaults()
{
    LogonHome setup;
    setup.setUp();
    int result = -1;
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    QVERIFY(window->isLoginPageShown());
    QVERIFY(!widget<QPushButton>(window.get(), "btnLogin")->isEnabled());
    const QStringList formMenu = toolMenu(*window);

    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(window->isLoggedIn());
    QVERIFY(rootVault("V")->isLoaded());
    QVERIFY(rootVault("W")->isLoaded());
    QVERIFY(rootVault("V")->findContainerByPath(QStringLiteral("/a/b")));
    QCOMPARE(VaultServices::masterKey().bytes(), VYNKey::fromPassword(password(), false).bytes());
    QCOMPARE(VYNFileSystemModel::instance()->root(), static_cast<VYNItemContainer *>(VYNFileSystem::instance()));

    const QStringList extended = QStringList { "actionSynchronize", "actionAddSyncPeer", "actionSyncStatus", "-",
        "actionChange_Password", "actionBackupAllVault", "actionRestore_Vault", "-", "actionOptions" };
    QCOMPARE(toolMenu(*window), extended);
    QVERIFY(formMenu != extended);
    // Each logon extends the menu to the same end, never twice.
    window->on_actionLock_triggered();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(toolMenu(*window), extended);
}

void TestLogon::wrongPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::newRow("wrong password") << QStringLiteral("Abcdef1?") << true;
    // Return in an empty field still runs the logon; its key fails like any other.
    QTest::newRow("empty field, Return") << QString() << false;
}

void TestLogon::wrongPassword()
{
    QFETCH(QString, typed);
    QFETCH(bool, buttonEnabled);
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    auto *field = widget<QLineEdit>(window.get(), "ledPassword");
    QTest::keyClicks(field, typed);
    QCOMPARE(widget<QPushButton>(window.get(), "btnLogin")->isEnabled(), buttonEnabled);
    QTest::keyClick(field, Qt::Key_Return);

    QCOMPARE(boxTexts(dialogs), QStringList { "Your password is not correct. Please try again." });
    QVERIFY(window->isLoginPageShown());
    QCOMPARE(window->failedLogonCount, 1);
    QVERIFY(field->text().isEmpty());
    // The key of the wrong password never became the master key, and no vault was touched.
    QVERIFY(!VaultServices::hasMasterKey());
    QCOMPARE(VYNFileSystem::instance()->childCount(), 0);
}

void TestLogon::failedLogonsCountAcrossALogon()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    MainWindow::setLogonWaitStepMs(1);
    ScriptedDialogs dialogs;
    for (int i = 0; i < 12; ++i)
        dialogs << ScriptedDialogs::button(0);

    QStringList waits;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QProgressDialog *wait : window->findChildren<QProgressDialog *>()) {
            if (wait->isVisible() && wait->findChild<QLabel *>())
                waits << wait->findChild<QLabel *>()->text();
        }
    });
    watch.start(0);

    for (int i = 0; i < 9; ++i)
        logOn(*window, QStringLiteral("wrong%1").arg(i));
    QCOMPARE(window->failedLogonCount, 9);
    QVERIFY(waits.isEmpty());
    logOn(*window);
    QVERIFY(browserShown(*window));
    // A good logon does not reset the count: the next failure is the tenth.
    QCOMPARE(window->failedLogonCount, 9);
    window->on_actionLock_triggered();
    logOn(*window, QStringLiteral("wrong again"));
    QVERIFY(!waits.isEmpty());
    QCOMPARE(waits.first(),
        QStringLiteral("You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to "
                       "login again."));
    QCOMPARE(window->failedLogonCount, 0);
    QVERIFY(window->isEnabled());

    logOn(*window, QStringLiteral("wrong once more"));
    QCOMPARE(window->failedLogonCount, 1);
}

void TestLogon::unreadableVaultIsReportedAndKept_data()
{
    QTest::addColumn<bool>("wrongKey");
    QTest::newRow("wrong key") << true;
    QTest::newRow("damaged index") << false;
}

void TestLogon::unreadableVaultIsReportedAndKept()
{
    QFETCH(bool, wrongKey);
    LogonHome setup;
    VYNFileSystemEntryList entries = setup.setUp();
    if (wrongKey) {
        entries[0].key = VYNKey();
        LogonHome::writeList(entries);
    } else {
        QByteArray index = readTestFile(setup.vaultFolder("V") + "/index.dat");
        for (int i = 40; i < index.size(); ++i)
            index[i] = char(index[i] ^ 0x5a);
        QVERIFY(writeTestFile(setup.vaultFolder("V") + "/index.dat", index));
    }
    const QMap<QString, QByteArray> before = filesBelow(setup.vaultFolder("V"));

    auto window = startWindow();
    ScriptedDialogs dialogs;
    // A damaged index is called so, with the offer of the repair, here declined.
    dialogs << (wrongKey ? ScriptedDialogs::button(0) : ScriptedDialogs::buttonText("No"))
            << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(boxTexts(dialogs),
        QStringList { wrongKey ? QStringLiteral("V could not be opened.")
                               : QStringLiteral("The index of the vault V is damaged and cannot be read, so the vault "
                                                "cannot be opened. Do you want to repair it now? The damaged index is "
                                                "kept beside the vault's files.") });
    QVERIFY(!rootVault("V")->isLoaded());
    QVERIFY(rootVault("W")->isLoaded());

    // Neither the lock nor the shutdown writes over what could not be read.
    window->on_actionLock_triggered();
    QCOMPARE(filesBelow(setup.vaultFolder("V")), before);
    window.reset();
    QCOMPARE(filesBelow(setup.vaultFolder("V")), before);
}

void TestLogon::restoreCutByACrashIsUndone()
{
    // The restore had set the vault folder aside and died before the restored copy took its place.
    LogonHome setup;
    const VYNFileSystemEntry entry = setup.setUp().first();
    const QString folder = setup.vaultFolder("V");
    QVERIFY(QDir().rename(folder, folder + ".before-restore"));
    QVERIFY(QDir().mkpath(folder + ".{00000000-0000-0000-0000-000000000001}.tmp"));
    // Its record, as the restore wrote it before its renames: it names its copy by identity.
    RestoreRecovery::Record swap;
    swap.restoredDev = statOf(folder + ".{00000000-0000-0000-0000-000000000001}.tmp").st_dev;
    swap.restoredIno = statOf(folder + ".{00000000-0000-0000-0000-000000000001}.tmp").st_ino;
    swap.kind = RestoreRecovery::SwapRestore;
    swap.vaultName = QStringLiteral("V");
    swap.folder = folder;
    swap.vaultId = entry.id;
    swap.asideName = QStringLiteral("V.before-restore");
    swap.dev = statOf(folder + ".before-restore").st_dev;
    swap.ino = statOf(folder + ".before-restore").st_ino;
    const QString record = RestoreRecovery::recordFile(AppHome::settingsFolder());
    QVERIFY(RestoreRecovery::writeRecord(record, swap, VYNKey::fromPassword(password(), false)));

    LogCapture log;
    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(log.count('I', "a restore cut short was undone"), 1);
    QVERIFY(rootVault("V")->isLoaded());
    QVERIFY(rootVault("V")->findContainerByPath(QStringLiteral("/a/b")));
    QVERIFY(!QFileInfo::exists(folder + ".before-restore"));
    // Its copy went too, and the user heard of it once.
    QVERIFY(!QFileInfo::exists(folder + ".{00000000-0000-0000-0000-000000000001}.tmp"));
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(dialogs.records.first().text.contains("was cut short before it was complete"));
    QVERIFY(!QFileInfo::exists(record));
}

void TestLogon::plantedRestoreRecordMovesNothing_data()
{
    QTest::addColumn<bool>("onDrive"); // in the settings folder of a flash drive, which keeps no owners
    QTest::addColumn<bool>("older"); // in the layout of the records before they carried a check
    QTest::newRow("local settings, no check") << false << false;
    QTest::newRow("local settings, the older layout") << false << true;
    QTest::newRow("a flash drive's settings, no check") << true << false;
    QTest::newRow("a flash drive's settings, the older layout") << true << true;
}

// As the fault was found: whoever can write the settings folder names a folder of the user's,
// with its true device and inode, in a restore's record. The logon removes nothing of it, sets
// the record aside and says so.
void TestLogon::plantedRestoreRecordMovesNothing()
{
    QFETCH(bool, onDrive);
    QFETCH(bool, older);
    LogonHome setup;
    setup.setUp();
    QString settings = AppHome::settingsFolder();
    QString program;
    if (onDrive) {
        const QString stick = setup.attachStick('b', "PORTABLE");
        settings = stick + QStringLiteral("VYNKeepwell Settings");
        program = stick + QStringLiteral("Keepwell");
        QVERIFY(FileUtils::mkPrivatePath(settings) && QDir().mkpath(program));
        for (const QString &name : { QStringLiteral("/config.dat"), QStringLiteral("/filesystem.dat") })
            QVERIFY(writeTestFile(settings + name, readTestFile(AppHome::settingsFolder() + name)));
    }
    const QString projects = setup.home.path() + QStringLiteral("/Projects");
    QVERIFY(writeTestFile(projects + "/plan.txt", "plan") && writeTestFile(projects + "/sub/notes.txt", "notes"));
    const QMap<QString, QByteArray> before = filesBelow(projects);
    const struct stat info = statOf(projects);
    const QString record = RestoreRecovery::recordFile(settings);
    if (older) {
        QByteArray bytes;
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << quint32(1) << QStringLiteral("Projects") << projects << quint64(info.st_dev) << quint64(info.st_ino);
        QVERIFY(writeTestFile(record, bytes));
    } else {
        RestoreRecovery::Record planted;
        planted.vaultName = QStringLiteral("Projects");
        planted.folder = projects;
        planted.dev = info.st_dev;
        planted.ino = info.st_ino;
        // Any key but the one the logon derives.
        QVERIFY(RestoreRecovery::writeRecord(record, planted, VYNKey()));
    }

    auto window = onDrive ? startWindowFrom(program) : startWindow();
    QCOMPARE(VaultServices::settingsFolder(), settings);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(filesBelow(projects), before);
    QVERIFY(!QFileInfo::exists(record));
    const QStringList aside = QDir(settings).entryList({ QStringLiteral("restore.dat.damaged-*") }, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(dialogs.records.size(), 1);
    const QString told = dialogs.records.first().text;
    QVERIFY2(told.contains("does not carry this program's check") && told.contains(aside.first()), qPrintable(told));
}

// A folder named as the one a restore sets aside, made by the user (a copy of the vault folder
// with a file more), is neither taken into the vault nor removed; the user hears of it once.
void TestLogon::usersFolderNamedAsARestoresIsLeft()
{
    LogonHome setup;
    setup.setUp();
    const QString folder = setup.vaultFolder("V");
    const QString copy = folder + ".before-restore";
    QVERIFY(copyFolder(folder, copy));
    const QString stored = QStringLiteral("/ff/ff0123456789abcdef0123456789abcd");
    QVERIFY(writeTestFile(copy + stored, "a stored file the vault lacks"));
    const QMap<QString, QByteArray> before = filesBelow(copy);

    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(filesBelow(copy), before);
    QVERIFY(!QFileInfo::exists(folder + stored));
    QVERIFY(rootVault("V")->isLoaded());
    QCOMPARE(dialogs.records.size(), 1);
    const QString told = dialogs.records.first().text;
    QVERIFY2(told.contains(copy) && told.contains("no restore of this program noted it"), qPrintable(told));

    // Once: the next logon says nothing of it.
    window->on_actionLock_triggered();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(filesBelow(copy), before);
}

void TestLogon::lockClosesBoxesAndUnloads()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));

    // Open boxes and dialogs close as cancelled.
    QTimer::singleShot(50, window.get(), &MainWindow::on_actionLock_triggered);
    QCOMPARE(window->showMessage(QMessageBox::Information, window->title(), "open", { "OK" }), -1);
    QVERIFY(window->isLoginPageShown());
    logOn(*window);
    QTimer::singleShot(50, window.get(), &MainWindow::on_actionLock_triggered);
    QCOMPARE(window->askQuestion(
                 QMessageBox::Question, window->title(), "open?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
        0);
    logOn(*window);
    VYNDialog dialog(window.get());
    QTimer::singleShot(50, window.get(), &MainWindow::on_actionLock_triggered);
    QCOMPARE(DialogHostRun::runTiedToAutoLock(*window, &dialog), int(QDialog::Rejected));

    logOn(*window);
    QVERIFY(browserShown(*window));
    rootVault("W")->addFolder(QStringLiteral("added before the lock"));
    VYNSearchIndex::instance()->addItem(rootVault("W"));
    QVERIFY(!VYNSearchIndex::instance()->find(QStringLiteral("w")).isEmpty());
    window->on_actionLock_triggered();
    QVERIFY(window->isLoginPageShown());
    QVERIFY(!window->isLoggedIn());
    QVERIFY(!rootVault("V")->isLoaded());
    QVERIFY(!rootVault("W")->isLoaded());
    QTRY_VERIFY(VYNSearchIndex::instance()->find(QStringLiteral("w")).isEmpty());
    // Unloaded vaults no longer reach the window.
    QSignalSpy resets(VYNFileSystemModel::instance(), &QAbstractItemModel::modelReset);
    emit rootVault("W")->vaultRefresh(QStringLiteral("W"));
    QCOMPARE(resets.count(), 0);
    QVERIFY(!widget<QLineEdit>(window.get(), "qSearchLed")->isEnabled());

    // The next logon keeps the vault list of the first one, even when the file now names one vault.
    LogonHome::writeList({ setup.makeVault(QStringLiteral("Other")) });
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(VYNFileSystem::instance()->childCount(), 2);
    QVERIFY(rootVault("V")->isLoaded());
    QVERIFY(rootVault("W")->isLoaded());
    // The lock saved W's change before it unloaded it.
    QVERIFY(rootVault("W")->findChild(QStringLiteral("added before the lock")));
}

void TestLogon::lockNamesAVaultItCannotSave()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    rootVault("W")->addFolder(QStringLiteral("unsaved"));
    QVERIFY(QDir(setup.vaultFolder("W")).removeRecursively()); // its drive went away

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    window->on_actionLock_triggered();
    // The vault, the file it could not write and why.
    QCOMPARE(boxTexts(dialogs),
        QStringList { QStringLiteral("The vault \"W\" could not be saved.\n\n%1 could not be written.\n\nThe system "
                                     "gave this reason: No such file or directory.")
                          .arg(QDir::toNativeSeparators(setup.vaultFolder("W") + QStringLiteral("/index.dat"))) });
    QVERIFY(window->isLoginPageShown());
    QVERIFY(!rootVault("V")->isLoaded());
    // Never taken as saved: it keeps its change in memory.
    QVERIFY(rootVault("W")->isLoaded());
    QVERIFY(rootVault("W")->findChild(QStringLiteral("unsaved")));
    // The shutdown tries once more and says so again.
    dialogs << ScriptedDialogs::button(0);
    window.reset();
    QCOMPARE(dialogs.records.size(), 2);
}

void TestLogon::vaultLeftByTheLockIsFollowedAgain()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    VYNVault *w = rootVault("W");
    QVERIFY(followsSyncScan(*window, w));
    w->addFolder(QStringLiteral("unsaved"));
    // Its drive goes away with the folder, which stays whole on it.
    const QString away = setup.vaultFolder("W") + QStringLiteral(".away");
    QVERIFY(QDir().rename(setup.vaultFolder("W"), away));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    window->on_actionLock_triggered();
    QVERIFY(w->isLoaded());
    QVERIFY(!followsSyncScan(*window, w));

    // Its drive is back: the logon takes it as it is and follows all its signals again.
    QVERIFY(QDir().rename(away, setup.vaultFolder("W")));
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(rootVault("W"), w);
    QVERIFY(followsSyncScan(*window, w));
    QSignalSpy resets(VYNFileSystemModel::instance(), &QAbstractItemModel::modelReset);
    emit w->vaultRefresh(QStringLiteral("W"));
    QCOMPARE(resets.count(), 1);
    // The folder made again is another than the one loaded: what the vault could not save is
    // told when the window closes, not dropped.
    ScriptedDialogs closing;
    closing << ScriptedDialogs::button(0) << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    window.reset();
}

void TestLogon::failedUnlockLeavesNothingLoaded()
{
    LogonHome setup;
    setup.attachStick('b', "STICK-1");
    setup.setUp({}, { LogonHome::flashEntry(QStringLiteral("Stick"), QStringLiteral("STICK-1")) });
    // The new flash-drive vault cannot be put into the list file, which ends the unlock.
    QVERIFY(QDir().mkpath(LogonHome::listFile() + ".tmp"));
    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(QStringLiteral("Yes"));
    logOn(*window);
    QCOMPARE(boxTexts(dialogs),
        QStringList { "The vault on your Flash Drive is missing, do you want to create a new one?" });
    QVERIFY(window->isLoginPageShown());
    QVERIFY(!window->isLoggedIn());
    // V and W, loaded before the failure, do not stay open behind the logon page.
    QVERIFY(!rootVault("V")->isLoaded());
    QVERIFY(!rootVault("W")->isLoaded());
    QVERIFY(!rootVault("Flash Drive")->isLoaded());
}

void TestLogon::autoLock()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(window->autoLockTimer->interval(), 10 * 60000);

    // Input in a dialog tied to the countdown starts it afresh.
    window->autoLockTimer->setInterval(60000);
    ScriptedDialogs dialogs;
    bool restarted = false;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        window->stopTimeOut();
        QTest::keyClick(dialog, Qt::Key_A);
        restarted = window->autoLockTimer->isActive();
        dialog->accept();
    });
    {
        VYNDialog tied(window.get());
        DialogHostRun::runTiedToAutoLock(*window, &tied);
    }
    QVERIFY(restarted);

    // Expiry locks.
    window->autoLockTimer->setInterval(20);
    window->startTimeOut();
    QTRY_VERIFY(window->isLoginPageShown());
    QVERIFY(!rootVault("V")->isLoaded());
    // No countdown on the logon page.
    window->startTimeOut();
    QVERIFY(!window->autoLockTimer->isActive());
    window.reset();

    // "MinuteOfTimeOut" 0 never locks: the countdown of length 0 ends without effect.
    resetFileSystemRoot();
    AppHome::writeSettings({ { QStringLiteral("doNotShowHowTo"), true }, { QStringLiteral("MinuteOfTimeOut"), 0 } });
    window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(window->autoLockTimer->interval(), 0);
    window->startTimeOut();
    QTest::qWait(50);
    QVERIFY(browserShown(*window));
}

void TestLogon::flashDriveVault_data()
{
    QTest::addColumn<bool>("attached");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::newRow("drive absent") << false << QString() << false;
    QTest::newRow("folder missing, No") << true << QStringLiteral("No") << true;
    QTest::newRow("folder missing, Yes") << true << QStringLiteral("Yes") << true;
}

void TestLogon::flashDriveVault()
{
    QFETCH(bool, attached);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    LogonHome setup;
    QString mountPoint;
    if (attached)
        mountPoint = setup.attachStick('b', "STICK-1");
    setup.setUp({}, { LogonHome::flashEntry(QStringLiteral("Stick"), QStringLiteral("STICK-1")) });

    auto window = startWindow();
    ScriptedDialogs dialogs;
    if (asked)
        dialogs << ScriptedDialogs::buttonText(answer);
    logOn(*window);
    QVERIFY(browserShown(*window));
    const QStringList expected = asked
        ? QStringList { "The vault on your Flash Drive is missing, do you want to create a new one?" }
        : QStringList();
    QCOMPARE(boxTexts(dialogs), expected);
    QVERIFY(rootVault("V")->isLoaded());
    QVERIFY(rootVault("W")->isLoaded());

    if (answer != QLatin1String("Yes")) {
        QVERIFY(!rootVault("Stick")->isLoaded());
        QVERIFY(!QFile::exists(mountPoint + "Keepwell Vault"));
        return;
    }
    QVERIFY(!rootVault("Stick"));
    VYNVault *fresh = rootVault("Flash Drive");
    QVERIFY(fresh);
    QVERIFY(fresh->isLoaded());
    const QString folder = mountPoint + "Keepwell Vault";
    QCOMPARE(fresh->getVaultDir(), folder);
    QVERIFY(QFile::exists(folder + "/index.dat"));
    QVERIFY(QFile::exists(folder + "/version.dat"));
    QCOMPARE(WizardTest::chainKey(folder, password()).bytes(), fresh->getKey().bytes());
    // The saved list names the new vault with its key, and no longer the old one.
    const VYNFileSystemEntryList stored
        = WizardTest::readList(LogonHome::listFile(), VYNKey::fromPassword(password(), false));
    QStringList names;
    for (const VYNFileSystemEntry &entry : stored) {
        names << entry.name;
        if (entry.name == QLatin1String("Flash Drive")) {
            QCOMPARE(entry.key.bytes(), fresh->getKey().bytes());
            QCOMPARE(entry.driveOrHost, QStringLiteral("STICK-1"));
        }
    }
    QCOMPARE(names, QStringList({ "V", "W", "Flash Drive" }));
}

void TestLogon::howToPage_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("leave"); // 0 Next, 1 the frame's close button, 2 Escape
    QTest::addColumn<bool>("stored"); // "doNotShowHowTo" is true afterwards and the page no longer shows
    QTest::addColumn<bool>("fresh"); // no "doNotShowHowTo" in the settings file, else false
    for (bool fresh : { false, true }) {
        const char *settings = fresh ? ", fresh settings" : ", flag false";
        QTest::addRow("ticked, Next%s", settings) << true << 0 << true << fresh;
        QTest::addRow("unticked, Next%s", settings) << false << 0 << false << fresh;
        QTest::addRow("ticked, closed%s", settings) << true << 1 << false << fresh;
        QTest::addRow("ticked, Escape%s", settings) << true << 2 << false << fresh;
    }
}

void TestLogon::howToPage()
{
    QFETCH(bool, tick);
    QFETCH(int, leave);
    QFETCH(bool, stored);
    QFETCH(bool, fresh);
    LogonHome setup;
    setup.setUp();
    AppHome::writeSettings(fresh ? QVariantMap() : QVariantMap { { QStringLiteral("doNotShowHowTo"), false } });
    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([tick, leave](QDialog *page) {
        page->findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(tick);
        if (leave == 0)
            page->findChild<QPushButton *>(QStringLiteral("btnNext"))->click();
        else if (leave == 1)
            page->close();
        else
            QTest::keyClick(page, Qt::Key_Escape);
    });
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QStringLiteral("valmora_howto"));
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122 - How to"));
    QCOMPARE(dialogs.records.first().result, leave == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
    const QVariant value = AppHome::storedValue(QStringLiteral("doNotShowHowTo"));
    if (stored)
        QCOMPARE(value.toBool(), true);
    else if (fresh)
        QVERIFY2(!value.isValid(), "written although nothing changed");
    else
        QCOMPARE(value.toBool(), false);

    // Ticked and accepted once, it no longer shows; otherwise it shows after the next logon.
    window->on_actionLock_triggered();
    dialogs << ScriptedDialogs::closed();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(dialogs.records.size(), stored ? 1 : 2);
}

void TestLogon::keypadFillsTheField()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << keypadAnswer(password());
    QTest::mouseClick(widget<QToolButton>(window.get(), "btnVirKeyBoard"), Qt::LeftButton);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QStringLiteral("Vir_KeyPad_Dialog"));
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122 - Virtual Keyboard"));
    auto *field = widget<QLineEdit>(window.get(), "ledPassword");
    QCOMPARE(field->text(), password());
    // The keypad only fills the field: the logon waits for Return.
    QVERIFY(window->isLoginPageShown());
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(browserShown(*window));
}

void TestLogon::versioningStartsOneArchivePass()
{
    LogonHome setup;
    setup.setUp({ { QStringLiteral("V/versioning"), true }, { QStringLiteral("V/NumberOfVersions"), 2 },
        { QStringLiteral("W/NumberOfVersions"), 2 } });
    const QString inV = putStorageFile(setup.vaultFolder(QStringLiteral("V")));
    const QString inW = putStorageFile(setup.vaultFolder(QStringLiteral("W")));
    QVERIFY(!inV.isEmpty() && !inW.isEmpty());
    auto window = startWindow();
    // The files no index names are offered back after the logon: left as they are.
    ScriptedDialogs dialogs;
    logOn(*window);
    QVERIFY(browserShown(*window));
    QThreadPool::globalInstance()->waitForDone();
    // One pass for V: one revision of its file; W keeps versioning off.
    QCOMPARE(revisionsOf(inV).size(), 1);
    QCOMPARE(revisionsOf(inW).size(), 0);
}

void TestLogon::changeDatedAheadCountsFromTheLogon()
{
    // The password was changed under a clock a year ahead: the reminder runs from the first logon
    // that finds the date ahead, and the next start reads it so.
    LogonHome setup;
    const QDateTime ahead = QDateTime::currentDateTime().addYears(1);
    setup.setUp(
        { { QStringLiteral("LastChangedPasswordDate"), ahead }, { QStringLiteral("DayOfChangePasswordRemind"), 30 } });
    auto window = startWindow();
    ScriptedDialogs dialogs;
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(dialogs.records.size(), 0);
    const QDateTime stored = AppHome::storedValue(QStringLiteral("LastChangedPasswordDate")).toDateTime();
    QVERIFY2(qAbs(stored.secsTo(QDateTime::currentDateTime())) < 60, qPrintable(stored.toString()));
}

KW_TEST_MAIN(TestLogon)
#include "tst_logon.moc"
