// The first start on an empty home in a real window on an X server (ctest runs this under Xvfb):
// the setup wizard walked as a new user does, its location and password pages grabbed from the
// screen, then a restart whose logon page takes the new password.

#include "../wizards/wizardtestutil.h"
#include "logonfixture.h"
#include "screenshots.h"
#include "testmain.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

using namespace LogonTest;

// Runs the program's own start twice over in one process and checks what the user sees and what
// reaches the disk. Each test makes a temporary home, arms a callback for the wizard and then
// calls startWindow, which returns only when the wizard has closed. The callback drives the pages
// and takes screenshots through saveShot; the checks after the start read the window, the files
// and the values the callback left in local variables. The callback has to be armed before the
// start, or nobody would answer the modal wizard.
class TestFirstRunWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setupThenLogon();
    void flashSetupWithoutDownloadFinishes();

private:
    void saveShot(QWidget &window, const QString &name, const QRect &mustShow);
};

void TestFirstRunWindow::initTestCase()
{
    // A skip in initTestCase skips the tests of the whole class, so on another platform plugin no
    // screen grab is tried.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

// A failed check in here marks the running test as failed but returns only from this helper; the
// caller goes on.
void TestFirstRunWindow::saveShot(QWidget &window, const QString &name, const QRect &mustShow)
{
    // The grab reads the screen and not the widget, so the window needs time to be painted there
    // first.
    QTest::qWait(500);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage shot = screen.copy(window.frameGeometry());
    QVERIFY(shot.save(QStringLiteral(KW_SCREENSHOT_DIR "/") + name));
    // mustShow is in client coordinates while the shot begins at the window frame. With the frame
    // at (100, 100) and the client area at (104, 128), a rectangle at (360, 140) moves to (364,
    // 168) in the shot.
    const QRect area = mustShow.translated(window.geometry().topLeft() - window.frameGeometry().topLeft());
    QVERIFY2(markedPixels(shot, area) > 2000, qPrintable(name));
}

void TestFirstRunWindow::setupThenLogon()
{
    LogonHome setup;
    const QString newPassword = QStringLiteral("Firstrun1!");

    // The wizard runs modally inside the start: it is walked from the event loop it runs.
    bool walked = false;
    const auto look = WizardTest::walkShownWizard(walked, [&](VYNRegister &shown) {
        VYNRegister *wizard = &shown;
        WizardTest::acceptTerms(*wizard);
        QCOMPARE(wizard->page(), int(VYNRegister::LocationPage));
        saveShot(*wizard, QStringLiteral("firstrun_location.png"), QRect(360, 140, 400, 380));
        WizardTest::chooseLocation(*wizard, true, false);
        QCOMPARE(wizard->page(), int(VYNRegister::PasswordPage));
        WizardTest::typeKeys(WizardTest::widget<QLineEdit>(*wizard, "lnePassword"), newPassword);
        WizardTest::typeKeys(WizardTest::widget<QLineEdit>(*wizard, "lneRePassword"), newPassword);
        WizardTest::typeKeys(WizardTest::widget<QLineEdit>(*wizard, "PasswordHint"), QStringLiteral("first run"));
        saveShot(*wizard, QStringLiteral("firstrun_password.png"), QRect(360, 140, 400, 380));
        WizardTest::clickNext(*wizard);
        QCOMPARE(wizard->page(), int(VYNRegister::DonePage));
        WizardTest::clickNext(*wizard);
    });
    // Starts at -1, so a start that reports nothing cannot pass for success.
    int result = -1;
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QVERIFY(walked);
    QCOMPARE(result, 0);
    QVERIFY(browserShown(*window));
    QVERIFY(QFile::exists(AppHome::configFile()));
    // The restart takes place in this same process: the window goes first, then the loaded root
    // and the master key, so that the new password is really needed below and a vault still loaded
    // cannot satisfy the last check.
    window.reset();
    resetFileSystemRoot();
    VaultServices::clearMasterKey();

    auto again = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    again->resize(1000, 640);
    again->show();
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    QVERIFY(again->isLoginPageShown());
    saveShot(*again, QStringLiteral("firstrun_restart_logon.png"), QRect(0, 0, 1000, 600));
    logOn(*again, newPassword);
    QVERIFY(browserShown(*again));
    QVERIFY(rootVault("Personal Vault")->isLoaded());
}

// A setup onto a flash drive from a build with the placeholder update key: the program cannot be
// downloaded, the copying page says so, and Next still finishes with the vault and settings on the drive.
void TestFirstRunWindow::flashSetupWithoutDownloadFinishes()
{
    LogonHome setup;
    const QString stick = setup.attachStick('b', "STICK");
    const QString newPassword = QStringLiteral("Firstrun1!");
    // Filled in by the callback and checked after the start. The initial values fail those checks
    // if the walk stops early.
    QString copyingSaid;
    bool copyingNextEnabled = false;
    int pageAfterNext = -1;

    bool walked = false;
    const auto look = WizardTest::walkShownWizard(walked, [&](VYNRegister &shown) {
        VYNRegister *wizard = &shown;
        WizardTest::acceptTerms(*wizard);
        WizardTest::chooseLocation(*wizard, false, true);
        QCOMPARE(wizard->page(), int(VYNRegister::PasswordPage));
        WizardTest::typePasswords(*wizard, newPassword, newPassword);
        WizardTest::clickNext(*wizard);
        QCOMPARE(wizard->page(), int(VYNRegister::CopyingPage));
        copyingSaid = WizardTest::widget<QLabel>(*wizard, "lbconfig")->text();
        saveShot(*wizard, QStringLiteral("firstrun_copy_without_key.png"), QRect(360, 140, 400, 380));
        // Read before the click, because a click on a disabled button does nothing and would only
        // show up as an unchanged page.
        copyingNextEnabled = WizardTest::next(*wizard)->isEnabled();
        WizardTest::clickNext(*wizard);
        pageAfterNext = wizard->page();
        // Both branches close the wizard. Left open on another page, it would keep startWindow
        // from returning and the checks below from running.
        if (pageAfterNext == VYNRegister::DonePage)
            WizardTest::clickNext(*wizard);
        else
            wizard->reject();
    });
    int result = -1;
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QVERIFY(walked);
    QVERIFY2(copyingSaid.contains(QStringLiteral("without an update key")), qPrintable(copyingSaid));
    QVERIFY2(copyingSaid.contains(QStringLiteral("Your vault and settings are on the flash drive")),
        qPrintable(copyingSaid));
    QVERIFY(copyingNextEnabled);
    QCOMPARE(pageAfterNext, int(VYNRegister::DonePage));
    QCOMPARE(result, 0);
    QVERIFY(browserShown(*window));
    // The names are appended directly, so stick has to end with a separator.
    for (const QString &file : { QStringLiteral("VYNKeepwell Vault/index.dat"),
             QStringLiteral("VYNKeepwell Vault/keychain.dat"), QStringLiteral("VYNKeepwell Settings/filesystem.dat") })
        QVERIFY2(QFile::exists(stick + file), qPrintable(file));
    // Matches the exact name only, so the two folders whose names begin the same way do not count.
    QVERIFY(!QFile::exists(stick + QStringLiteral("VYNKeepwell")));
}

KW_TEST_MAIN(TestFirstRunWindow)
#include "tst_firstrunwindow.moc"
