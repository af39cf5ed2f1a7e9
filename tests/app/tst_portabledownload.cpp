// The portable application as a user gets it, against a local HTTPS server: the setup wizard and
// the new-device wizard fetch the signed package through the window and copy it onto the drive.

#include "../wizards/wizardtestutil.h"
#include "firstrunwizard.h"
#include "logonfixture.h"
#include "newdevicewizard.h"
#include "packagecheck.h"
#include "scripteddialogs.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include "testutil.h"
#include "updateservers.h"
#include "utils.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace LogonTest;

namespace {

// A local HTTPS server hands out a package and its signature, and the tests drive the main window
// and its wizards until the files are on a simulated flash drive, or until a bad signature or an
// Escape stops them. The server and the signing keys live for the whole class, while each test row
// gets a fresh home and window. startQuietWindow() has to run before a download is tried, since it
// stores the public key that the signature is checked against. The request list is emptied after
// start-up, so the later checks see the requests of the wizards.
const QByteArray packagePath = "/keepwell/6.2.36/vynkeepwell_6.2.36.bin";

// The keys are paths below the root of the drive, so a test can append one to the stick's path and
// compare the contents. The map is built once, and the packed bytes and the expected ones are
// therefore the same.
const QMap<QString, QByteArray> &packageFiles()
{
    static const QMap<QString, QByteArray> files { { "VYNKeepwell.exe", randomBytes(200000, 21) },
        { "VYNKeepwell.app/Contents/MacOS/VYNKeepwell", randomBytes(5000, 22) },
        { "VYNKeepwell.app/Contents/Info.plist", "plist" }, { "VYNKeepwell", randomBytes(3000, 23) } };
    return files;
}

// Lets the window's download run until the condition holds or ten seconds have passed.
bool waitFor(const std::function<bool()> &condition)
{
    // At most 1000 rounds of 10 ms. Events are handled while waiting, which the download in this
    // thread's window needs to move on.
    for (int i = 0; i < 1000 && !condition(); ++i)
        Utils::waitWithEvents(10);
    // Asked once more, so a condition met during the last round still counts.
    return condition();
}

// Ends the whole test program when the widget is missing, so callers use the result without
// checking for null.
template<typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

} // namespace

class TestPortableDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void setupWizardCopiesDownloadedPackage_data();
    void setupWizardCopiesDownloadedPackage();
    void secondNewFlashDriveRunAfterEscape();
    void newFlashDriveSaysWhyItIsOff_data();
    void newFlashDriveSaysWhyItIsOff();

private:
    // Not among the private slots, or QtTest would run it as a test of its own.
    void startQuietWindow();

    // Has to stay above the three references below: members are set up in the order they are
    // declared, and the references bind to pointers inside this object. They see the server and
    // keys that start() puts there later.
    PackageServer packages;
    std::unique_ptr<TestHttpsServer> &server = packages.server;
    std::unique_ptr<TestSigningKey> &key = packages.key;
    std::unique_ptr<TestSigningKey> &otherKey = packages.otherKey;
    // Declared before the window so that it is also destroyed after it, the order cleanup() keeps
    // too.
    std::unique_ptr<LogonHome> home;
    std::unique_ptr<MainWindow> window;
};

void TestPortableDownload::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    QVERIFY(packages.start());
}

void TestPortableDownload::init()
{
    home = std::make_unique<LogonHome>();
    // Both update addresses and the download host lead to the local server, so no test row depends
    // on a server outside.
    QVERIFY(UpdateServers::setServersForTests(server->baseUrl(), server->baseUrl()));
    QVERIFY(VYNRegister::setDownloadHostForTests(server->baseUrl()));
    // Short enough to fail soon, yet above the 1500 ms by which one test delays its package.
    UpdateServers::setRequestTimeoutMs(3000);
    server->requests.clear();
}

void TestPortableDownload::cleanup()
{
    // The window goes before the home whose settings and folders it was started with.
    window.reset();
    PackageFolder::remove();
    VYNRegister::setDownloadHostForTests(QString());
    UpdateServers::setRequestTimeoutMs(30000);
    home.reset();
    QThreadPool::globalInstance()->waitForDone();
}

void TestPortableDownload::newFlashDriveSaysWhyItIsOff_data()
{
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<bool>("withDrive");
    QTest::addColumn<bool>("fromDrive");
    // An empty reason stands for an enabled action; any other text has to appear as both status
    // tip and tooltip.
    QTest::addColumn<QString>("reason");
    QTest::newRow("ready") << true << true << false << QString();
    QTest::newRow("no drive") << true << false << false << "Attach a USB flash drive to prepare it.";
    QTest::newRow("no update key")
        << false << true << false
        << "Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked "
           "copy of the program on a flash drive.";
    QTest::newRow("running from a drive")
        << true << true << true << "Not available while VYN Keepwell runs from a flash drive.";
}

void TestPortableDownload::newFlashDriveSaysWhyItIsOff()
{
    QFETCH(bool, withKey);
    QFETCH(bool, withDrive);
    QFETCH(bool, fromDrive);
    QFETCH(QString, reason);
    startQuietWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    // Replaces the good key that startQuietWindow() stored, so this has to come after it.
    if (!withKey)
        VYNSettings::instance()->setValue(QStringLiteral("UpdatePublicKey"), QStringLiteral("no key"));
    if (withDrive)
        home->attachStick('b', "FIRST");
    // Set just around showContainer(), the call that brings the action up to date, and taken back
    // at once because the flag would outlast this row.
    VaultServices::setRunningFromFlashDrive(fromDrive);
    window->showContainer(VYNFileSystem::instance());
    VaultServices::setRunningFromFlashDrive(false);
    QAction *action = window->findChild<QAction *>(QStringLiteral("actionNew_Flash"));
    QCOMPARE(action->isEnabled(), reason.isEmpty());
    QCOMPARE(action->statusTip(), reason);
    // A QAction without a tooltip of its own reports its text instead.
    QCOMPARE(action->toolTip(), reason.isEmpty() ? action->text() : reason);
}

void TestPortableDownload::startQuietWindow()
{
    home->setUp({ { QStringLiteral("CheckUpdate"), 4 } });
    int result = -1;
    window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    // From here on a package passes if it is signed with the private half of this key.
    VYNSettings::instance()->setValue(QStringLiteral("UpdatePublicKey"), QString::fromLatin1(key->publicKeyPem()));
    server->requests.clear();
}

void TestPortableDownload::setupWizardCopiesDownloadedPackage_data()
{
    QTest::addColumn<bool>("signedByOurKey");
    QTest::newRow("signed") << true;
    QTest::newRow("badly signed") << false;
}

void TestPortableDownload::setupWizardCopiesDownloadedPackage()
{
    QFETCH(bool, signedByOurKey);
    startQuietWindow();
    const QString stick = home->attachStick('b', "STICK");
    const QByteArray body = packageOf(packageFiles());
    server->answer(packagePath, TestHttpsServer::ok(body));
    // The package is the same in both rows; only the key behind the signature differs.
    server->answer(packagePath + ".sig", TestHttpsServer::ok((signedByOurKey ? *key : *otherKey).sign(body)));

    // The setup wizard as the first start builds it, wired to this window.
    std::unique_ptr<FirstRunWizard> run = FirstRunWizard::create(window.get());
    VYNRegister *wizard = nullptr;
    // create() returns the object that runs the wizard, not the wizard, so the window is looked up
    // among the top-level widgets.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<VYNRegister *>(top))
            wizard = found;
    }
    QVERIFY(wizard);
    ScriptedDialogs dialogs;
    // Answers the error box of the badly signed row. In the signed row it stays unused, and the
    // empty records prove that no box came up.
    dialogs << ScriptedDialogs::button(0);
    wizard->show();
    WizardTest::runWizard(*wizard, true, true, QStringLiteral("Secret1!x"));
    QCOMPARE(wizard->page(), int(VYNRegister::CopyingPage));
    if (signedByOurKey) {
        QVERIFY(waitFor([&] { return wizard->page() == VYNRegister::DonePage; }));
        for (auto it = packageFiles().cbegin(); it != packageFiles().cend(); ++it)
            QCOMPARE(readTestFile(stick + it.key()), it.value());
        QVERIFY(dialogs.records.isEmpty());
    } else {
        QVERIFY(waitFor([&] { return !dialogs.records.isEmpty(); }));
        QCOMPARE(dialogs.records.first().text, QStringLiteral("The downloaded package could not be verified."));
        // Leaves time for a page change or a copy that might still follow the closed box.
        Utils::waitWithEvents(100);
        QCOMPARE(wizard->page(), int(VYNRegister::CopyingPage));
        for (const char *file : { "VYNKeepwell.exe", "VYNKeepwell", "VYNKeepwell.app" })
            QVERIFY2(!QFileInfo::exists(stick + file), file);
    }
    // The package is asked for first, then its signature, and nothing is fetched twice.
    QCOMPARE(server->targets(), QList<QByteArray>({ packagePath, packagePath + ".sig" }));
}

// Escape during the first download has to cancel it for good: its package must neither reach a
// wizard later nor disturb a second run on another drive.
void TestPortableDownload::secondNewFlashDriveRunAfterEscape()
{
    startQuietWindow();
    // "New Flash Drive" is a command of the logged-on window.
    logOn(*window);
    QVERIFY(browserShown(*window));
    server->requests.clear();
    const QString first = home->attachStick('b', "FIRST");
    const QByteArray body = packageOf(packageFiles());
    // The first run's package comes late: left running, it would reach the second run's wizard.
    TestHttpsServer::Answer late = TestHttpsServer::ok(body);
    // Long enough for Escape to arrive while the package is still on its way.
    late.delayMs = 1500;
    server->answer(packagePath, late);
    server->answer(packagePath + ".sig", TestHttpsServer::ok(key->sign(body)));
    QSignalSpy copies(window.get(), &MainWindow::copyAppToFlash);
    QString second;

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *wizard = qobject_cast<NewDeviceWizard *>(dialog);
        QVERIFY(wizard);
        QTest::mouseClick(child<QPushButton>(wizard, "btnUSBSelectionNext"), Qt::LeftButton);
        QCOMPARE(wizard->page(), int(NewDeviceWizard::DownloadPage));
        // Escape before the request went out would not test the cancelling of a running download.
        QVERIFY(waitFor([&] { return !server->requests.isEmpty(); }));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window->on_actionNew_Flash_triggered();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().result, int(QDialog::Rejected));
    // Called off with the wizard: past the time its package would have come, nothing came.
    Utils::waitWithEvents(2000);
    QCOMPARE(copies.count(), 0);

    // With the first drive gone, the second run finds only the new one.
    home->detachStick('b');
    second = home->attachStick('c', "SECOND");
    // Replaces the delayed answer; the signature set up above still fits, as the body is
    // unchanged.
    server->answer(packagePath, TestHttpsServer::ok(body));
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *wizard = qobject_cast<NewDeviceWizard *>(dialog);
        QVERIFY(wizard);
        QTest::mouseClick(child<QPushButton>(wizard, "btnUSBSelectionNext"), Qt::LeftButton);
        const bool completed = waitFor([&] { return wizard->page() == NewDeviceWizard::CompletePage; });
        // On a timeout the message tells the page, its warning and the requests made, which shows
        // where the run got stuck.
        QVERIFY2(completed,
            qPrintable(QStringLiteral("page %1: %2; requests %3")
                           .arg(wizard->page())
                           .arg(child<QLabel>(wizard, "lbWarning")->text())
                           .arg(QString::fromLatin1(server->targets().join(' ')))));
        QTest::mouseClick(child<QPushButton>(wizard, "btnCompleteClose"), Qt::LeftButton);
    });
    window->on_actionNew_Flash_triggered();
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.last().result, int(QDialog::Accepted));
    // Counted over both runs, so the cancelled one added nothing.
    QCOMPARE(copies.count(), 1);
    QCOMPARE(readTestFile(second + "VYNKeepwell.exe"), packageFiles().value("VYNKeepwell.exe"));
    QVERIFY(QFileInfo::exists(second + "VYNKeepwell Settings/config.dat"));
    for (const char *file : { "VYNKeepwell.exe", "VYNKeepwell Settings", "VYNKeepwell Vault" })
        QVERIFY2(!QFileInfo::exists(first + file), file);
    QCOMPARE(rootVault("Flash Drive") != nullptr, true);
    // A vault under this name would mean that the drive had been entered twice.
    QVERIFY(!rootVault("Flash Drive_1"));
}

KW_TEST_MAIN(TestPortableDownload)
#include "tst_portabledownload.moc"
