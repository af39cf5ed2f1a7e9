// The lock, Remove Vault and the window's close save as Exit does: an autosave that runs when
// they come is waited for and counts as a save needed, a vault whose save fails stays loaded with
// its change and the user is told, and the close asks Go Back / Exit Anyway. A signal ends the
// run without a question, and what was not saved is named in the log. The logon after a lock
// takes up what the lock left: a vault still loaded, a vault list gone meanwhile.

#include "logonfixture.h"
#include "scripteddialogs.h"
#include "shutdownsignals.h"
#include "testmain.h"
#include "vynvault.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <unistd.h>

using namespace LogonTest;

namespace {

// While set, every fsync fails with EIO, as a failing disk's does; the first one a while after it
// was asked, so that what waits for it can be overtaken.
std::atomic<bool> g_syncsFail { false };
std::atomic<bool> g_firstSync { false };
// An fsync waits to fail, or failed, since they began to fail.
std::atomic<bool> g_syncFailed { false };

struct FailingSyncs
{
    FailingSyncs()
    {
        g_syncFailed = false;
        g_firstSync = true;
        g_syncsFail = true;
    }
    ~FailingSyncs() { g_syncsFail = false; }
};

bool saysNotSaved(const QString &text, const QString &vault)
{
    return text.startsWith(QStringLiteral("The vault \"%1\" could not be saved.").arg(vault));
}

// The window logged on to the fixture's V and W, shown on the screen when asked.
std::unique_ptr<MainWindow> loggedOn(bool shown = false)
{
    auto window = startWindow();
    if (shown)
        window->show();
    logOn(*window);
    return window;
}

// W's saved index names the folder "unsaved".
bool savedInW(const VYNFileSystemEntryList &entries)
{
    return savedChildNames(entries.at(1).path, entries.at(1).key).contains(QStringLiteral("unsaved"));
}

} // namespace

extern "C" int fsync(int fd)
{
    if (g_syncsFail.load()) {
        g_syncFailed = true;
        if (g_firstSync.exchange(false))
            ::usleep(300000);
        errno = EIO;
        return -1;
    }
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

class TestWayOutSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void lockOrRemovalDuringAFailingAutosave_data();
    void lockOrRemovalDuringAFailingAutosave();
    void closeWithAVaultItCannotSaveAsks_data();
    void closeWithAVaultItCannotSaveAsks();
    void vaultLeftLoadedIsReconnectedFirst_data();
    void vaultLeftLoadedIsReconnectedFirst();
    void listGoneWhileLockedIsWrittenAgain_data();
    void listGoneWhileLockedIsWrittenAgain();
    // Last: the signal handlers stay for the rest of the program.
    void signalEndsUnaskedAndNamesWhatWasNotSaved();
};

void TestWayOutSave::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestWayOutSave::cleanup()
{
    g_syncsFail = false;
    QThreadPool::globalInstance()->waitForDone();
    VYNVault::setTiming(VaultTiming());
}

void TestWayOutSave::lockOrRemovalDuringAFailingAutosave_data()
{
    QTest::addColumn<bool>("removal");
    QTest::newRow("the lock") << false;
    QTest::newRow("Remove Vault") << true;
}

// The lock (or Remove Vault) comes from a timer while an autosave, which took the save mark,
// waits for a sync that then fails: the vault is not unloaded as if saved, it keeps its change,
// and the box says it could not be saved. Once the drive is well it is saved.
void TestWayOutSave::lockOrRemovalDuringAFailingAutosave()
{
    QFETCH(bool, removal);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    useFastSaves();
    auto window = loggedOn();
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("W"));
    QVERIFY(vault && vault->isLoaded());
    if (removal) {
        window->showContainer(vault);
        window->selectedVault = vault;
    }

    // Yes to the removal's question, the first button of any other box.
    ScriptedDialogs dialogs;
    for (int i = 0; i < 4; ++i) {
        dialogs << ScriptedDialogs::act([](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(box && !box->buttons().isEmpty());
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->buttons().first())->click();
        });
    }
    bool done = false;
    QTimer during;
    during.setInterval(1);
    connect(&during, &QTimer::timeout, this, [&] {
        // Inside the autosave: its sync has been asked, and the heartbeat waits for it.
        if (!g_syncFailed.load())
            return;
        during.stop();
        if (removal)
            window->on_actionRemove_Vault_triggered();
        else
            window->on_actionLock_triggered();
        done = true;
    });
    {
        FailingSyncs failing;
        vault->addFolder(QStringLiteral("unsaved"));
        during.start();
        QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
    }
    QCOMPARE(window->isLoginPageShown(), !removal);
    QVERIFY(vault && vault->isLoaded());
    QVERIFY(vault->findChild(QStringLiteral("unsaved")));
    QVERIFY(VYNFileSystem::instance()->findChild(QStringLiteral("W")));
    bool told = false;
    for (const QString &text : dialogs.texts())
        told = told || saysNotSaved(text, QStringLiteral("W"));
    QVERIFY2(told, qPrintable(dialogs.texts().join(QStringLiteral(" | "))));

    // The drive is well again: the change reaches it.
    QCOMPARE(vault->saveIfNeeded(), int(VYNException::NoError));
    QVERIFY(savedInW(entries));
}

void TestWayOutSave::closeWithAVaultItCannotSaveAsks_data()
{
    QTest::addColumn<bool>("goBack");
    QTest::newRow("Go Back") << true;
    QTest::newRow("Exit Anyway") << false;
}

// close(), as the close button, Alt+F4 and the desktop's close give it, with a vault that cannot
// be saved: it asks as Exit does. Go Back keeps the window and the program; Exit Anyway closes
// it, and the end tells nothing more in a box once the window is gone.
void TestWayOutSave::closeWithAVaultItCannotSaveAsks()
{
    QFETCH(bool, goBack);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    auto window = loggedOn(true);
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("W"));
    vault->addFolder(QStringLiteral("unsaved"));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(goBack ? QStringLiteral("Go Back") : QStringLiteral("Exit Anyway"));
    {
        FailingSyncs failing;
        QCOMPARE(window->close(), !goBack);
        QCOMPARE(dialogs.records.size(), 1);
        QCOMPARE(dialogs.records.first().buttons, QStringList({ "Go Back", "Exit Anyway" }));
        QVERIFY2(
            saysNotSaved(dialogs.records.first().text, QStringLiteral("W")), qPrintable(dialogs.records.first().text));
        QCOMPARE(window->isVisible(), goBack);
        QVERIFY(vault->isLoaded());
        if (!goBack) {
            window.reset();
            QCOMPARE(dialogs.records.size(), 1);
            QVERIFY(vault->isLoaded()); // never taken as saved
            return;
        }
    }
    QVERIFY(browserShown(*window));
    // The drive is well again: the close asks nothing and the change is saved.
    QVERIFY(window->close());
    window.reset();
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(savedInW(entries));
}

void TestWayOutSave::vaultLeftLoadedIsReconnectedFirst_data()
{
    QTest::addColumn<bool>("readable"); // the vault's folder at the next logon
    QTest::newRow("its folder well again") << true;
    QTest::newRow("its folder cannot be read") << false;
}

// The lock could not save W, so W stayed loaded with its change. At the next logon it is the
// window's again: saved, and its later failures told; or, while its folder cannot be read, told
// as open with its change rather than as not opened.
void TestWayOutSave::vaultLeftLoadedIsReconnectedFirst()
{
    QFETCH(bool, readable);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    auto window = loggedOn();
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("W"));
    vault->addFolder(QStringLiteral("unsaved"));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    {
        FailingSyncs failing;
        window->on_actionLock_triggered();
    }
    QVERIFY(window->isLoginPageShown());
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(vault->isLoaded());

    const QString folder = entries.at(1).path;
    const QString away = folder + QStringLiteral(".away");
    if (!readable) {
        QVERIFY(QFile::rename(folder, away));
        QVERIFY(QFile::link(folder, folder));
    }
    dialogs << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(vault->isLoaded());
    QVERIFY(vault->findChild(QStringLiteral("unsaved")));
    if (!readable) {
        QCOMPARE(dialogs.records.size(), 2);
        const QString text = dialogs.records.at(1).text;
        QVERIFY2(text.startsWith(QStringLiteral("The vault \"W\" is open with the changes it could not save")),
            qPrintable(text));
        QVERIFY2(text.contains(folder) && text.contains(QStringLiteral("Too many levels of symbolic links")),
            qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("not opened")), qPrintable(text));
        QVERIFY(QFile::remove(folder));
        QVERIFY(QFile::rename(away, folder));
        QCOMPARE(vault->saveIfNeeded(), int(VYNException::NoError));
        QVERIFY(savedInW(entries));
        return;
    }
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(savedInW(entries));
    // Connected again: a save that fails now is told.
    {
        FailingSyncs failing;
        vault->addFolder(QStringLiteral("later"));
        QVERIFY(vault->save() != VYNException::NoError);
        QTRY_VERIFY(dialogs.records.size() >= 2);
    }
    QVERIFY2(dialogs.records.at(1).text.startsWith(QStringLiteral("The vault \"W\" cannot be saved")),
        qPrintable(dialogs.records.at(1).text));
}

void TestWayOutSave::listGoneWhileLockedIsWrittenAgain_data()
{
    QTest::addColumn<QString>("change"); // what happens to the list file while the window is locked
    QTest::newRow("removed") << "removed";
    QTest::newRow("replaced by an older list") << "older";
    QTest::newRow("replaced by the list of another password") << "other";
}

// The vault list file removed or replaced while the window is locked: the logon (the password
// proven against the key held) tells it and writes the list it holds again, so that the next
// start finds it; a file found in its place is set aside, not written over.
void TestWayOutSave::listGoneWhileLockedIsWrittenAgain()
{
    QFETCH(QString, change);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    auto window = loggedOn();
    QVERIFY(browserShown(*window));
    window->on_actionLock_triggered();
    QVERIFY(window->isLoginPageShown());
    const QString list = LogonHome::listFile();
    if (change == QLatin1String("removed"))
        QVERIFY(QFile::remove(list));
    else {
        // Written elsewhere and put in its place, as another program would.
        const QString other = setup.home.path() + QStringLiteral("/other.dat");
        QCOMPARE(VYNFileSystem::saveToFile(other, { entries.at(0) },
                     VYNKey::fromPassword(change == QLatin1String("older") ? password() : "Another 1!", false)),
            int(VYNException::NoError));
        QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(list).constData()), 0);
    }

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(dialogs.records.size(), 1);
    const QString text = dialogs.records.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("The vault list %1 was %2")
                                 .arg(list, change == QLatin1String("removed") ? "missing" : "replaced")),
        qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("It was written again from the list this program holds, with every vault "
                                          "you had before the lock.")),
        qPrintable(text));
    const QStringList aside = QDir(AppHome::settingsFolder()).entryList({ "filesystem.dat.damaged-*" }, QDir::Files);
    QCOMPARE(aside.size(), change == QLatin1String("removed") ? 0 : 1);

    // What the next start reads: the list as the program held it.
    VYNFileSystem *root = VYNFileSystem::instance();
    const VYNFileSystemEntryList held = root->vaultList;
    QCOMPARE(held.size(), 2);
    QCOMPARE(root->readVaultFile(list, VYNKey::fromPassword(password(), false)), int(VYNException::NoError));
    QVERIFY(root->vaultList == held);
    QVERIFY(rootVault(QStringLiteral("V"))->isLoaded() && rootVault(QStringLiteral("W"))->isLoaded());
}

// SIGTERM with a vault that cannot be saved: no question and no box after the window is gone,
// the program ends, and the log names the vault not saved.
void TestWayOutSave::signalEndsUnaskedAndNamesWhatWasNotSaved()
{
    LogonHome setup;
    setup.setUp();
    auto window = loggedOn(true);
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("W"));
    vault->addFolder(QStringLiteral("unsaved"));
    QVERIFY(ShutdownSignals::install());
    ShutdownSignals::setWindow(window.get());

    ScriptedDialogs dialogs;
    LogCapture log;
    FailingSyncs failing;
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    window.reset();
    QCOMPARE(dialogs.records.size(), 0);
    QVERIFY(vault->isLoaded());
    bool named = false;
    for (const QString &line : log.lines('E'))
        named = named
            || (line.contains(QStringLiteral("at the end of the run")) && line.contains(QStringLiteral("W"))
                && line.contains(QStringLiteral("could not be saved")));
    QVERIFY2(named, qPrintable(log.lines('E').join(QLatin1Char('\n'))));
}

KW_TEST_MAIN(TestWayOutSave)
#include "tst_wayoutsave.moc"
