// Every way out the user starts asks as Exit does when a vault cannot be saved: the update's
// installation (a downloaded package, an upgrade program on a flash drive) asks Go Back / Exit
// Anyway before it closes the program, and Go Back gives the installation up; a logout that is
// cancelled leaves the window as it was; and a signal that comes while the question is open
// ends the run as a signal does, with no box after the window.

#include "failingfoldersync.h"
#include "logonfixture.h"
#include "packagecheck.h"
#include "packageinstaller.h"
#include "scripteddialogs.h"
#include "shellvalues.h"
#include "shutdownsignals.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include "updateservers.h"
#include "vynvault.h"

#include <QTimer>

#include <csignal>

using namespace LogonTest;

namespace {

class RecordingInstaller : public PackageInstaller
{
public:
    bool installPackage(const QString &absolutePath, const QByteArray &) override
    {
        started << absolutePath;
        return true;
    }
    bool startProgram(const QString &program, const QStringList &) override
    {
        started << program;
        return true;
    }
    QStringList started;
};

const QStringList exitQuestion { QStringLiteral("Go Back"), QStringLiteral("Exit Anyway") };

bool savedInW(const VYNFileSystemEntryList &entries)
{
    return savedChildNames(entries.at(1).path, entries.at(1).key).contains(QStringLiteral("unsaved"));
}

// The log names W as not saved at the end of the run.
bool loggedNotSaved(const LogCapture &log)
{
    for (const QString &line : log.lines('E')) {
        if (line.contains(QStringLiteral("at the end of the run")) && line.contains(QStringLiteral("/vaults/W/"))
            && line.contains(QStringLiteral("could not be saved")))
            return true;
    }
    return false;
}

} // namespace

class TestExitQuestions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void updateInstallAsks_data();
    void updateInstallAsks();
    void cancelledLogoutLeavesTheWindowAsItWas_data();
    void cancelledLogoutLeavesTheWindowAsItWas();
    void sessionEndShowsNoBox();
    // Last: the signal handlers stay for the rest of the program.
    void signalDuringTheQuestionShowsNoBoxAfter();

private:
    // Logged on to V and W with a change in W that its drive will not take; shown.
    void loggedOnWithAnUnsavedChange();

    PackageServer packages;
    std::unique_ptr<LogonHome> setup;
    VYNFileSystemEntryList entries;
    std::unique_ptr<MainWindow> window;
    VYNVault *vault = nullptr;
    RecordingInstaller *installer = nullptr;
};

void TestExitQuestions::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    QVERIFY(packages.start());
}

void TestExitQuestions::init()
{
    setup = std::make_unique<LogonHome>();
    entries = setup->setUp({ { QStringLiteral("CheckUpdate"), 4 } });
    QVERIFY(UpdateServers::setServersForTests(packages.server->baseUrl(), packages.server->baseUrl()));
    UpdateServers::setRequestTimeoutMs(3000);
    installer = new RecordingInstaller;
    PackageInstaller::setCurrent(installer);
}

void TestExitQuestions::cleanup()
{
    window.reset();
    VaultServices::setRunningFromFlashDrive(false);
    PackageFolder::remove();
    PackageInstaller::setCurrent(nullptr);
    delete installer;
    installer = nullptr;
    UpdateServers::setRequestTimeoutMs(30000);
    setup.reset();
}

void TestExitQuestions::loggedOnWithAnUnsavedChange()
{
    window = startWindow();
    window->show();
    logOn(*window);
    QVERIFY(browserShown(*window));
    vault = rootVault(QStringLiteral("W"));
    QVERIFY(vault && vault->isLoaded());
    vault->addFolder(QStringLiteral("unsaved"));
}

void TestExitQuestions::updateInstallAsks_data()
{
    QTest::addColumn<bool>("fromFlashDrive");
    QTest::addColumn<bool>("goBack");
    QTest::newRow("a downloaded package, Go Back") << false << true;
    QTest::newRow("a downloaded package, Exit Anyway") << false << false;
    QTest::newRow("the flash drive's upgrade, Go Back") << true << true;
    QTest::newRow("the flash drive's upgrade, Exit Anyway") << true << false;
}

// The update closes the program to install: with a vault whose save fails it asks first. Go
// Back keeps the program, the window and the vault's change, and installs nothing; Exit Anyway
// installs and ends with no further box.
void TestExitQuestions::updateInstallAsks()
{
    QFETCH(bool, fromFlashDrive);
    QFETCH(bool, goBack);
    loggedOnWithAnUnsavedChange();
    VYNSettings::instance()->setValue(
        QStringLiteral("UpdatePublicKey"), QString::fromLatin1(packages.key->publicKeyPem()));
    VaultServices::setRunningFromFlashDrive(fromFlashDrive);
    const QByteArray body = fromFlashDrive ? packageOf({ { "vynkeepwellliteupgrade", "#!/bin/sh\n" } }) : "a package";
    packages.server->answer("/keepwell/p.bin", TestHttpsServer::ok(body));
    packages.server->answer("/keepwell/p.bin.sig", TestHttpsServer::ok(packages.key->sign(body)));
    ShellValues::updateUrl = packages.server->baseUrl() + QStringLiteral("/keepwell/p.bin");

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(goBack ? exitQuestion.first() : exitQuestion.last());
    if (fromFlashDrive && !goBack)
        dialogs << ScriptedDialogs::buttonText(QStringLiteral("OK")); // "will now apply the update"
    LogCapture log;
    {
        FailingFolderSync failing;
        // 0: the program quit to install; 1: it goes on.
        QCOMPARE(runUntilQuit([this] {
            window->downloadAndInstallUpdate();
            if (window->isVisible())
                QCoreApplication::exit(1);
        }),
            goBack ? 1 : 0);
    }
    QVERIFY(dialogs.records.size() >= 1);
    QCOMPARE(dialogs.records.first().buttons, exitQuestion);
    QVERIFY2(dialogs.records.first().text.startsWith(QStringLiteral("The vault \"W\" could not be saved.")),
        qPrintable(dialogs.records.first().text));
    QVERIFY(vault->isLoaded());
    if (goBack) {
        QCOMPARE(dialogs.records.size(), 1);
        QVERIFY(installer->started.isEmpty());
        QVERIFY(window->isVisible());
        QVERIFY(browserShown(*window));
        // Nothing of the package is left to run.
        QVERIFY(PackageFolder::path().isEmpty());
        // The drive is well again: the change goes in, and the program ends as Exit ends it.
        QVERIFY(window->close());
        window.reset();
        QVERIFY(savedInW(entries));
        return;
    }
    QCOMPARE(installer->started.size(), 1);
    QVERIFY(!window->isVisible());
    const int shown = dialogs.records.size();
    {
        FailingFolderSync failing;
        window.reset();
    }
    QCOMPARE(dialogs.records.size(), shown);
    QVERIFY(!savedInW(entries));
}

void TestExitQuestions::cancelledLogoutLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<bool>("mayAsk"); // the session lets the program ask the user
    QTest::newRow("asked, Go Back") << true;
    QTest::newRow("not asked") << false;
}

// The desktop session is to end and is then cancelled (by the user's Go Back here, or
// elsewhere): the window is as it was, and its close asks again.
void TestExitQuestions::cancelledLogoutLeavesTheWindowAsItWas()
{
    QFETCH(bool, mayAsk);
    loggedOnWithAnUnsavedChange();
    ScriptedDialogs dialogs;
    FailingFolderSync failing;
    if (mayAsk)
        dialogs << ScriptedDialogs::buttonText(exitQuestion.first());
    QCOMPARE(window->sessionMayEnd(mayAsk), !mayAsk);
    QCOMPARE(dialogs.records.size(), mayAsk ? 1 : 0);
    QVERIFY(window->isVisible());
    QVERIFY(browserShown(*window));
    QVERIFY(vault->isLoaded());

    dialogs << ScriptedDialogs::buttonText(exitQuestion.first());
    QVERIFY(!window->close());
    QCOMPARE(dialogs.records.size(), mayAsk ? 2 : 1);
    QCOMPARE(dialogs.records.last().buttons, exitQuestion);
    QVERIFY(window->isVisible());
}

// The session's end quits the program without closing its window: no box is left for after the
// loop, and the log names what was not saved.
void TestExitQuestions::sessionEndShowsNoBox()
{
    loggedOnWithAnUnsavedChange();
    ScriptedDialogs dialogs;
    LogCapture log;
    FailingFolderSync failing;
    QCOMPARE(window->sessionMayEnd(false), true);
    QCOMPARE(runUntilQuit([] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    }),
        0);
    window.reset();
    QCOMPARE(dialogs.records.size(), 0);
    QVERIFY(vault->isLoaded());
    QVERIFY2(loggedNotSaved(log), qPrintable(log.lines('E').join(QLatin1Char('\n'))));
}

// SIGTERM while the close's question is open: the run ends as a signal ends it, with the window
// gone and no box after it.
void TestExitQuestions::signalDuringTheQuestionShowsNoBoxAfter()
{
    loggedOnWithAnUnsavedChange();
    QVERIFY(ShutdownSignals::install());
    ShutdownSignals::setWindow(window.get());
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([](QDialog *) {
        ::raise(SIGTERM);
        QTRY_VERIFY(ShutdownSignals::requested());
    });
    LogCapture log;
    FailingFolderSync failing;
    QCOMPARE(runUntilQuit([this] { window->close(); }), 0);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().buttons, exitQuestion);
    QVERIFY(!window->isVisible());
    window.reset();
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(vault->isLoaded());
    QVERIFY2(loggedNotSaved(log), qPrintable(log.lines('E').join(QLatin1Char('\n'))));
}

KW_TEST_MAIN(TestExitQuestions)
#include "tst_exitquestions.moc"
