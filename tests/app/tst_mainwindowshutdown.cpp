#include "apptestutil.h"
#include "failingfoldersync.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"
#include "vaulttestfixture.h"
#include "vaultwritelock.h"
#include "vynexception.h"
#include "vynlogging.h"

#include <QDate>
#include <QHeaderView>
#include <QSemaphore>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QTreeView>
#include <QtConcurrent>

#include <atomic>

// What the window leaves behind when it is destroyed: the settings file and every vault.
class TestMainWindowShutdown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void settingsDefaults();
    void updateCheckStamp();
    void layoutSurvivesRestart();
    void changedVaultIsSaved();
    void lockedItemIsReported();
    void heldRootIsReported();
    void failedSaveIsReported();
    void lostLockTakenByAnotherKeepsTheChanges();
    void exitWithAVaultItCannotSaveAsksFirst_data();
    void exitWithAVaultItCannotSaveAsksFirst();
    void itemTasksAreAwaited();

private:
    // True when the vault folder holds a saved index that names the folder.
    static bool savedWithFolder(const QString &dir, const VYNKey &key, const QString &folder);
};

void TestMainWindowShutdown::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestMainWindowShutdown::cleanup()
{
    VYNItemTryLocker::setDefaultTimeout(20000);
    MainWindow::setItemTaskWaitMs(5000);
    resetFileSystemRoot();
}

bool TestMainWindowShutdown::savedWithFolder(const QString &dir, const VYNKey &key, const QString &folder)
{
    VYNVault *check = VYNFileSystem::instance()->addVault(QStringLiteral("Check"), dir, CipherAes128, key);
    const bool loaded = check->load() == 0;
    const bool found = loaded && check->findChild(folder) != nullptr;
    check->unload();
    return found;
}

void TestMainWindowShutdown::settingsDefaults()
{
    AppHome home;
    AppHome::writeSettings({}, false); // a settings file without a single key
    auto window = startWindow();
    QCOMPARE(window->cipherIdForNewVaults, 3);
    QCOMPARE(window->autoLockMinutes, 10);
    QCOMPARE(ShellValues::numberOfBackups, 5);
    QCOMPARE(ShellValues::retentionBackup, false);
    QCOMPARE(ShellValues::backupLocation, 0);
    QCOMPARE(VaultServices::mountType(), 1);
    QCOMPARE(window->passwordHint, QString());
    QCOMPARE(window->hideHowTo, false);
    QCOMPARE(window->passwordRemindDays, 0);
    QVERIFY(!window->lastPasswordChange.isValid());
}

void TestMainWindowShutdown::updateCheckStamp()
{
    AppHome home;
    AppHome::writeSettings();
    startWindow().reset();
    QCOMPARE(AppHome::storedValue(QStringLiteral("CheckUpdate")).toInt(), 1);
    QCOMPARE(AppHome::storedValue(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());

    // Once the user chose an interval, shutdown leaves it and its date alone (a date the
    // automatic check does not find due).
    const QDate chosen = QDate::currentDate().addDays(-3);
    AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 2 }, { QStringLiteral("DateCheckUpdate"), chosen } });
    startWindow().reset();
    QCOMPARE(AppHome::storedValue(QStringLiteral("CheckUpdate")).toInt(), 2);
    QCOMPARE(AppHome::storedValue(QStringLiteral("DateCheckUpdate")).toDate(), chosen);
}

void TestMainWindowShutdown::layoutSurvivesRestart()
{
    AppHome home;
    AppHome::writeSettings();
    auto window = startWindow();
    window->show();
    auto *splitter = window->findChild<QSplitter *>(QStringLiteral("splitter"));
    splitter->setSizes({ 300, 200 });
    const QList<int> sizes = splitter->sizes();
    window->findChild<QTreeView *>(QStringLiteral("treeView"))->setColumnWidth(0, 321);
    window->findChild<QTreeView *>(QStringLiteral("fsTreeView"))->setColumnWidth(0, 123);
    window.reset();

    window = startWindow();
    window->show();
    QCOMPARE(window->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes(), sizes);
    QCOMPARE(window->findChild<QTreeView *>(QStringLiteral("treeView"))->columnWidth(0), 321);
    QCOMPARE(window->findChild<QTreeView *>(QStringLiteral("fsTreeView"))->columnWidth(0), 123);
}

void TestMainWindowShutdown::changedVaultIsSaved()
{
    AppHome home;
    AppHome::writeSettings();
    const VYNKey key;
    const QString dir = home.path() + QStringLiteral("/vault");
    auto window = startWindow();
    VYNVault *vault = addRootVault(dir, key);
    QCOMPARE(vault->save(), 0);
    vault->addFolder(QStringLiteral("Fresh")); // a moment ago: no autosave has run
    QVERIFY(vault->isSaveNeeded());
    window.reset();
    QVERIFY(!vault->isLoaded());
    QVERIFY(savedWithFolder(dir, key, QStringLiteral("Fresh")));
}

void TestMainWindowShutdown::lockedItemIsReported()
{
    AppHome home;
    AppHome::writeSettings();
    const VYNKey key;
    auto window = startWindow();
    VYNVault *busy = addRootVault(home.path() + QStringLiteral("/busy"), key, QStringLiteral("Busy"));
    VYNFolder *held = busy->addFolder(QStringLiteral("Held"));
    const QString otherDir = home.path() + QStringLiteral("/other");
    VYNVault *other = addRootVault(otherDir, key, QStringLiteral("Other"));
    other->addFolder(QStringLiteral("Fresh"));

    QSemaphore locked;
    QSemaphore release;
    QThread *holder = QThread::create([&] {
        VYNItemTryLocker locker(held, true);
        locked.release();
        release.acquire();
    });
    holder->start();
    locked.acquire();
    VYNItemTryLocker::setDefaultTimeout(300);

    BoxAnswerer boxes;
    window.reset();
    release.release();
    holder->wait();
    delete holder;

    QCOMPARE(boxes.texts, QStringList { VYNException::standardText(VYNException::Locked) });
    QVERIFY(busy->isLoaded()); // left as it was
    QVERIFY(!other->isLoaded());
    QVERIFY(savedWithFolder(otherDir, key, QStringLiteral("Fresh")));
}

void TestMainWindowShutdown::heldRootIsReported()
{
    AppHome home;
    AppHome::writeSettings();
    auto window = startWindow();
    VYNVault *vault = addRootVault(home.path() + QStringLiteral("/vault"), VYNKey());
    BoxAnswerer boxes;
    {
        // The vaults cannot even be listed: told, and the window goes all the same.
        HeldElsewhere held(VYNFileSystem::instance());
        window.reset();
    }
    QCOMPARE(boxes.texts, QStringList { VYNException::standardText(VYNException::Locked) });
    QVERIFY(vault->isLoaded()); // nothing dropped behind the user's back
}

void TestMainWindowShutdown::failedSaveIsReported()
{
    AppHome home;
    AppHome::writeSettings();
    const VYNKey key;
    const QString dir = home.path() + QStringLiteral("/gone");
    auto window = startWindow();
    VYNVault *vault = addRootVault(dir, key, QStringLiteral("Travel"));
    vault->addFolder(QStringLiteral("Fresh"));
    QVERIFY(QDir(dir).removeRecursively()); // the drive went away

    LogCapture log;
    BoxAnswerer boxes;
    window.reset();
    QCOMPARE(boxes.texts.size(), 1);
    // The vault, the file not written and the system's reason, and what it means.
    const QString said = boxes.texts.first();
    QVERIFY2(said.startsWith(QStringLiteral("The vault \"Travel\" could not be saved.\n\n%1 could not be written.")
                                 .arg(QDir::toNativeSeparators(dir + QStringLiteral("/index.dat")))),
        qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("may be lost")), qPrintable(said));
    QVERIFY2(
        said.endsWith(QStringLiteral("\n\nThe system gave this reason: No such file or directory.")), qPrintable(said));
    QCOMPARE(log.count('E', QStringLiteral("saving vault failed")), 1);
    QVERIFY(vault->isLoaded()); // never taken as saved
}

// The lock file removed while this program had changes unsaved, and another program took the
// lock at its name: the window's end cannot save them and says so; they are not dropped as a
// reader's would be.
void TestMainWindowShutdown::lostLockTakenByAnotherKeepsTheChanges()
{
    AppHome home;
    AppHome::writeSettings();
    const VYNKey key;
    const QString dir = home.path() + QStringLiteral("/taken");
    auto window = startWindow();
    VYNVault *vault = addRootVault(dir, key, QStringLiteral("Travel"));
    QCOMPARE(vault->save(), 0);
    vault->addFolder(QStringLiteral("Fresh"));
    QVERIFY(QFile::remove(dir + QStringLiteral("/") + VaultWriteLock::fileName()));
    VaultWriteLock other;
    QCOMPARE(other.take(dir), VaultWriteLock::Held);
    // Found lost before the window's end, as at a write or a heartbeat.
    QVERIFY(vault->isWrittenElsewhere());
    QCOMPARE(vault->writeAccess(), int(VaultWriteLock::Lost));

    BoxAnswerer boxes;
    window.reset();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("The vault \"Travel\" could not be saved.")),
        qPrintable(boxes.texts.first()));
    QVERIFY(vault->isLoaded());
    QVERIFY(vault->findChild(QStringLiteral("Fresh")));
    QVERIFY(!savedWithFolder(dir, key, QStringLiteral("Fresh")));
}

void TestMainWindowShutdown::exitWithAVaultItCannotSaveAsksFirst_data()
{
    QTest::addColumn<bool>("full"); // else every file sync on the vault's drive fails
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("goBack");
    for (const bool goBack : { true, false }) {
        const char *answer = goBack ? "Go Back" : "Exit Anyway";
        QTest::addRow("full drive, %s", answer) << true << "No space left on device" << goBack;
        QTest::addRow("I/O error, %s", answer) << false << "Input/output error" << goBack;
    }
}

// Exit with a vault whose save fails: a box names the vault, the file not written and the
// system's reason, says what is not saved and what to do. Go Back leaves the program running
// with the window shown; once the drive is well, Exit saves and ends. Exit Anyway ends at once,
// with no second box.
void TestMainWindowShutdown::exitWithAVaultItCannotSaveAsksFirst()
{
    QFETCH(bool, full);
    QFETCH(QString, reason);
    QFETCH(bool, goBack);
    AppHome home;
    AppHome::writeSettings();
    const VYNKey key;
    const QString drive = home.path() + QStringLiteral("/drive");
    Tmpfs disk(drive, QStringLiteral("size=1m"));
    KW_NEED_TMPFS(disk);
    const QString dir = drive + QStringLiteral("/vault");
    BoxAnswerer afterFailure; // a box the window's end shows once the script is gone
    auto window = startWindow();
    window->show();
    VYNVault *vault = addRootVault(dir, key, QStringLiteral("Travel"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // As after a logon: the browser page, the vault connected (its failed save is told once).
    window->findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget"))->setCurrentIndex(1);
    window->loggedIn = true;
    window->connectVault(vault);
    vault->addFolder(QStringLiteral("Fresh"));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(goBack ? QStringLiteral("Go Back") : QStringLiteral("Exit Anyway"));
    {
        std::unique_ptr<FailingFileSync> failing;
        if (full)
            QVERIFY(fillDrive(drive + QStringLiteral("/filler")));
        else
            failing = std::make_unique<FailingFileSync>(QFile::encodeName(drive).constData());
        QCOMPARE(exitEndsTheProgram(*window), !goBack);
        QTest::qWait(50);
        QCOMPARE(dialogs.records.size(), 1);
        QCOMPARE(dialogs.records.first().buttons, QStringList({ "Go Back", "Exit Anyway" }));
        const QString said = dialogs.records.first().text;
        QVERIFY2(said.startsWith(QStringLiteral("The vault \"Travel\" could not be saved.\n\n")), qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(dir + QLatin1Char('/'))), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("if you exit now")), qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral("\n\nThe system gave this reason: %1.").arg(reason)), qPrintable(said));
        QCOMPARE(window->isVisible(), goBack);
        QVERIFY(vault->isLoaded());
        if (!goBack) {
            window.reset();
            QCOMPARE(dialogs.records.size(), 1);
            QVERIFY(vault->isLoaded()); // never taken as saved
            return;
        }
    }
    QFile::remove(drive + QStringLiteral("/filler"));
    QVERIFY(exitEndsTheProgram(*window));
    QCOMPARE(dialogs.records.size(), 1);
    window.reset();
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(!vault->isLoaded());
    QVERIFY(savedWithFolder(dir, key, QStringLiteral("Fresh")));
}

void TestMainWindowShutdown::itemTasksAreAwaited()
{
    AppHome home;
    AppHome::writeSettings();
    const VYNKey key;
    auto window = startWindow();
    VYNVault *vault = addRootVault(home.path() + QStringLiteral("/vault"), key);

    // A task that still walks items when the window goes: the vault must outlive it.
    std::atomic<bool> loadedAtEnd { false };
    window->trackItemTask(QtConcurrent::run([&] {
        QThread::msleep(300);
        loadedAtEnd = vault->isLoaded();
    }));
    window.reset();
    QVERIFY(loadedAtEnd.load());

    // One that does not end in time is logged, and shutdown goes on.
    window = startWindow();
    MainWindow::setItemTaskWaitMs(100);
    QSemaphore done;
    window->trackItemTask(QtConcurrent::run([&] { done.acquire(); }));
    LogCapture log;
    window.reset();
    QCOMPARE(log.count('W', QStringLiteral("pool tasks still running at shutdown")), 1);
    done.release();
    QThreadPool::globalInstance()->waitForDone();
}

KW_TEST_MAIN(TestMainWindowShutdown)
#include "tst_mainwindowshutdown.moc"
