// The update as a user meets it, against a local HTTPS server: the check, the automatic check's
// interval, the package download with its signature, and the installation through a recording
// installer.

#include "apptestutil.h"
#include "foldercompressor.h"
#include "packagecheck.h"
#include "packageinstaller.h"
#include "scripteddialogs.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include "testutil.h"
#include "updatecheck.h"
#include "updateservers.h"
#include "utils.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>

// Drives a real main window against a local HTTPS server whose answers each test sets, and reads
// the outcome from shared places: the server's request log, ShellValues, the stored settings, the
// scripted dialogs and the recorded installer calls. One server and its keys serve the whole run,
// while home, window and installer are new for each test. Most tests first call startQuietWindow,
// then set the answers, queue the dialog replies and start the check or the download. The download
// has two ways in, with a URL for the wizard and without one for the address in
// ShellValues::updateUrl, and they report differently. Answer is declared as a metatype because
// checkResult carries it in a data column.
Q_DECLARE_METATYPE(TestHttpsServer::Answer)

namespace {

// Runs nothing: it keeps the arguments of each call and what the disk looked like during the call.
// Tests reach it through PackageInstaller::current(), where init() puts it.
class RecordingInstaller : public PackageInstaller
{
public:
    bool installPackage(const QString &absolutePath, const QByteArray &digest) override
    {
        packages << absolutePath;
        digests << digest;
        // Read during the call, because the window removes the package afterwards when the start
        // fails.
        installedBytes = readTestFile(absolutePath);
        // The inner QFileInfo gives the path of the folder that holds the package, the outer one
        // reads that folder's permissions.
        folderMode = QFileInfo(QFileInfo(absolutePath).absolutePath()).permissions();
        // A test that sets starts to false makes the window see an installer that could not be
        // started.
        return starts;
    }
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        programs << program;
        programArguments << arguments;
        // The executable bit is read at the moment of the start, so the program must have it by
        // then.
        executable = QFileInfo(program).isExecutable();
        return starts;
    }
    // True only while neither way of installing, by package or by program, has been asked for.
    bool idle() const { return packages.isEmpty() && programs.isEmpty(); }

    bool starts = true;
    QStringList packages;
    QList<QByteArray> digests;
    QByteArray installedBytes;
    QFileDevice::Permissions folderMode;
    QStringList programs;
    QList<QStringList> programArguments;
    bool executable = false;
};

// Runs the call when the window it watches gets its close event.
class OnClose : public QObject
{
public:
    explicit OnClose(std::function<void()> call)
        : call(std::move(call))
    {
    }
    // Passes the event on to the base class, so the window still handles its close after the call
    // has run.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The flag is set before the call, so a further close event, even one the call itself
        // causes, doesn't run it again.
        if (event->type() == QEvent::Close && !closed) {
            closed = true;
            call();
        }
        return QObject::eventFilter(watched, event);
    }

    // Read by the test to prove that the close really came and the call ran.
    bool closed = false;

private:
    std::function<void()> call;
};

// Owner bits only, 0x7000 in Qt's numbering. Tests mask the mode with 0x7077 first: that drops the
// 0x0700 bits, which speak of the current user and repeat the owner's, and keeps group and others,
// so a folder open to either fails the comparison.
const QFileDevice::Permissions privateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Announces 6.2.37, one above the 6.2.36 that the check sends as its own version. Both texts go
// into the XML unescaped, so a caller must pass text that is valid there.
QString updateXml(const QString &url, const QString &notes = QStringLiteral("Faster sync"))
{
    // The two-argument arg() fills both places in one pass, so a percent sign with a digit inside
    // the URL is not taken for a place of its own.
    return QStringLiteral("<?xml version=\"1.0\"?><update><info><version>6.2.37</version></info><url>%1</url>"
                          "<ReleaseNote>%2</ReleaseNote></update>")
        .arg(url, notes);
}

// Every file and folder below the folder, relative to it.
QStringList treeOf(const QString &folder)
{
    QStringList entries;
    // Hidden entries are listed too, so a leftover dot file also shows up when two listings are
    // compared.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order, and the lists are compared element by element.
    entries.sort();
    return entries;
}

} // namespace

// The private members are shared by the tests but renewed around each one by init() and cleanup(),
// except for packages, which lasts for the whole run.
class TestUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checkRequest_data();
    void checkRequest();
    void checkResult_data();
    void checkResult();
    void automaticCheck_data();
    void automaticCheck();
    void configurationStoresTheChoice();
    void startUpCheckCanBeCancelled();
    void unreachableServer();
    void checkWithoutUpdateKey();

    void refusedDownload_data();
    void refusedDownload();
    void cancelRemovesThePartialFile();
    void redirectedPackageIsInstalled();
    void installerThatDoesNotStartIsShown();
    void packageChangedAfterItsCheckIsNotInstalled();
    void installersAreStartedByAbsolutePath();
    void flashDriveUpgradeProgramStarts();
    void wizardGetsTheUnpackedTree();
    void shutdownRemovesARunningDownload();
    void refusedDownloadLeavesNothingToTheNext();
    void updateAtStartUpEndsStartUpAfterTheInstall();

private:
    QString url(const QString &path) const { return server->baseUrl() + path; }
    // The package at the path and its signature by the key beside it.
    void servePackage(const QByteArray &path, const QByteArray &body, const TestSigningKey &signer);
    // A window on its own home, started without an update check, shown.
    void startQuietWindow();

    PackageServer packages;
    // These references are bound to the pointers themselves, not to what they point at, so they
    // see the server and keys once packages.start() has run in initTestCase().
    std::unique_ptr<TestHttpsServer> &server = packages.server;
    std::unique_ptr<TestSigningKey> &key = packages.key;
    std::unique_ptr<TestSigningKey> &otherKey = packages.otherKey;
    // Declared before window, so that even without cleanup() the window would be destroyed while
    // its home still exists.
    std::unique_ptr<AppHome> home;
    std::unique_ptr<MainWindow> window;
    // Owned by the test: created in init(), deleted in cleanup() after it was taken out of
    // PackageInstaller.
    RecordingInstaller *installer = nullptr;
};

// When this fails, Qt Test runs none of the test functions, which all need the server.
void TestUpdate::initTestCase()
{
    QVERIFY(packages.start());
}

// Runs before each data row as well. Only the request log is cleared here, so a test sets the
// answer of each path it relies on.
void TestUpdate::init()
{
    home = std::make_unique<AppHome>();
    // Check and download both go to the local server; unreachableServer later replaces only the
    // first of the two addresses.
    QVERIFY(UpdateServers::setServersForTests(server->baseUrl(), server->baseUrl()));
    // Short, so that the rows with a silent server end after about three seconds; cleanup() sets
    // 30 seconds again.
    UpdateServers::setRequestTimeoutMs(3000);
    installer = new RecordingInstaller;
    PackageInstaller::setCurrent(installer);
    server->requests.clear();
}

// Qt Test calls this after a failed test too. The order matters: the window goes first, since its
// destruction ends a running download and still needs its home and the installer. The installer is
// taken out of PackageInstaller before it is deleted, so no dangling pointer stays there.
void TestUpdate::cleanup()
{
    window.reset();
    PackageFolder::remove();
    PackageInstaller::setCurrent(nullptr);
    delete installer;
    installer = nullptr;
    UpdateServers::setRequestTimeoutMs(30000);
    home.reset();
}

// The signature is made over exactly these bytes and lies at the same path with .sig added.
// Passing another signer gives a well-formed signature by the wrong key.
void TestUpdate::servePackage(const QByteArray &path, const QByteArray &body, const TestSigningKey &signer)
{
    server->answer(path, TestHttpsServer::ok(body));
    server->answer(path + ".sig", TestHttpsServer::ok(signer.sign(body)));
}

// Gives the test a window that has sent nothing yet. Interval 4 means never, as the last row of
// automaticCheck_data shows, so the start asks no server.
void TestUpdate::startQuietWindow()
{
    AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 4 } });
    // Starts at -1, so that the 0 below can only come from the start itself.
    int result = -1;
    window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    // Written after the start, so a test that wants another key has to replace it after calling
    // this helper.
    VYNSettings::instance()->setValue(QStringLiteral("UpdatePublicKey"), QString::fromLatin1(key->publicKeyPem()));
    window->show();
    // Lists of targets compared later then hold only what the test itself caused.
    server->requests.clear();
}

// ---- the check ------------------------------------------------------------------------------

void TestUpdate::checkRequest_data()
{
    // The query is compared as a whole, with the order of its parameters. A five-letter code goes
    // out as its first two letters, en_US as lang=en, while sr_Latn goes out as sr_La and no
    // language leaves lang empty. From a flash drive only installed changes, from 1 to 0.
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fromFlashDrive");
    QTest::addColumn<QByteArray>("query");
    QTest::newRow("en_US") << "en_US" << false << QByteArray("ver=6.2.36&os=linux&lang=en&con=base&installed=1");
    QTest::newRow("zh_TW") << "zh_TW" << false << QByteArray("ver=6.2.36&os=linux&lang=zh&con=base&installed=1");
    QTest::newRow("longer code") << "sr_Latn" << false
                                 << QByteArray("ver=6.2.36&os=linux&lang=sr_La&con=base&installed=1");
    QTest::newRow("no language") << "" << false << QByteArray("ver=6.2.36&os=linux&lang=&con=base&installed=1");
    QTest::newRow("flash drive") << "en_US" << true << QByteArray("ver=6.2.36&os=linux&lang=en&con=base&installed=0");
}

void TestUpdate::checkRequest()
{
    QFETCH(QString, language);
    QFETCH(bool, fromFlashDrive);
    QFETCH(QByteArray, query);
    startQuietWindow();
    server->answer("/cfu_keepwell.php", TestHttpsServer::ok(updateXml(url("/p.deb")).toUtf8()));
    // Set after the start, so the value under test is the one in force when the check builds its
    // query.
    ShellValues::currentLanguage = language;
    VaultServices::setRunningFromFlashDrive(fromFlashDrive);
    QCOMPARE(window->checkForUpdate(), 0);
    // The list has one element, so a second request would fail the test as well.
    QCOMPARE(server->targets(), QList<QByteArray>({ "/cfu_keepwell.php?" + query }));
}

void TestUpdate::checkResult_data()
{
    // The numbers are what checkForUpdate returns: 0 for an announced update, 2 for an HTTP error,
    // 3 for an answer that can't be used and 4 for a server not reached. An answer counts as
    // usable only with an absolute https address.
    QTest::addColumn<TestHttpsServer::Answer>("answer");
    QTest::addColumn<int>("result");
    // Names under .invalid never resolve. That does no harm here, since the check only stores the
    // address and fetches nothing from it.
    const QString package = QStringLiteral("https://download.keepwell.invalid/keepwell/p.deb");
    QTest::newRow("announced") << TestHttpsServer::ok(updateXml(package).toUtf8()) << 0;
    QTest::newRow("not XML") << TestHttpsServer::ok("<html><body>maintenance") << 3;
    QTest::newRow("http url") << TestHttpsServer::ok(updateXml("http://download.keepwell.invalid/p.deb").toUtf8()) << 3;
    QTest::newRow("relative url") << TestHttpsServer::ok(updateXml("/keepwell/p.deb").toUtf8()) << 3;
    TestHttpsServer::Answer missing;
    missing.status = 404;
    QTest::newRow("404") << missing << 2;
    TestHttpsServer::Answer stall;
    stall.stall = true;
    // A server that says nothing in time was not reached, as none that listens at all.
    QTest::newRow("stall") << stall << 4;
}

void TestUpdate::checkResult()
{
    QFETCH(TestHttpsServer::Answer, answer);
    QFETCH(int, result);
    startQuietWindow();
    server->answer("/cfu_keepwell.php", answer);
    QCOMPARE(window->checkForUpdate(), result);
    if (result == 0) {
        QCOMPARE(ShellValues::updateVersion, QStringLiteral("6.2.37"));
        QCOMPARE(ShellValues::updateUrl, QStringLiteral("https://download.keepwell.invalid/keepwell/p.deb"));
        QCOMPARE(ShellValues::updateReleaseNote, QStringLiteral("Faster sync"));
    } else {
        // A check that fails must leave no address or notes behind that a later step could take
        // for an offer.
        QVERIFY(ShellValues::updateUrl.isEmpty());
        QVERIFY(ShellValues::updateReleaseNote.isEmpty());
    }
}

void TestUpdate::automaticCheck_data()
{
    // The rows sit on both sides of each limit: with interval 1, a check 7 days ago is not yet due
    // and one 8 days ago is; with interval 2 the same holds for 14 and 15. An interval without a
    // date sends no check, but with neither stored the check is sent and the interval becomes 1.
    QTest::addColumn<QVariant>("interval");
    QTest::addColumn<int>("daysAgo"); // -1: no date stored
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("intervalAfter");
    QTest::newRow("weekly, 7 days") << QVariant(1) << 7 << false << 1;
    QTest::newRow("weekly, 8 days") << QVariant(1) << 8 << true << 1;
    QTest::newRow("two weeks, 14 days") << QVariant(2) << 14 << false << 2;
    QTest::newRow("two weeks, 15 days") << QVariant(2) << 15 << true << 2;
    QTest::newRow("monthly, no date") << QVariant(3) << -1 << false << 3;
    QTest::newRow("monthly, 31 days") << QVariant(3) << 31 << true << 3;
    QTest::newRow("absent") << QVariant() << -1 << true << 1;
    QTest::newRow("never, long ago") << QVariant(4) << 400 << false << 4;
}

void TestUpdate::automaticCheck()
{
    QFETCH(QVariant, interval);
    QFETCH(int, daysAgo);
    QFETCH(bool, checked);
    QFETCH(int, intervalAfter);
    QVariantMap stored;
    // An invalid QVariant leaves the setting out altogether, which is the case of the row
    // "absent".
    if (interval.isValid())
        stored.insert(QStringLiteral("CheckUpdate"), interval);
    // For -1 this gives tomorrow, but the value is then neither stored nor expected.
    const QDate last = QDate::currentDate().addDays(-daysAgo);
    if (daysAgo >= 0)
        stored.insert(QStringLiteral("DateCheckUpdate"), last);
    // Without a key no check is sent.
    stored.insert(QStringLiteral("UpdatePublicKey"), QString::fromLatin1(key->publicKeyPem()));
    AppHome::writeSettings(stored);
    // With a 404 the request is still counted, but no update is offered, so the start goes on
    // without a dialog.
    TestHttpsServer::Answer missing;
    missing.status = 404;
    server->answer("/cfu_keepwell.php", missing);
    // Created before the window, so that a dialog shown during the start would be recorded.
    ScriptedDialogs dialogs;
    int result = -1;
    window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    QCOMPARE(server->requests.size(), checked ? 1 : 0);
    // The automatic check shows nothing when there is no update.
    QVERIFY(dialogs.records.isEmpty());
    VYNSettings *settings = VYNSettings::instance();
    QCOMPARE(settings->value(QStringLiteral("CheckUpdate")).toInt(), intervalAfter);
    // A check that was sent moves the date to today even though the server answered 404. Without a
    // check the old date stays: in the row "weekly, 7 days" it is still seven days back, and where
    // none was stored the date stays null.
    const QDate dateAfter = checked ? QDate::currentDate() : (daysAgo >= 0 ? last : QDate());
    QCOMPARE(settings->value(QStringLiteral("DateCheckUpdate")).toDate(), dateAfter);
    // A chosen interval is written at once; the first choice with the other settings.
    if (checked && interval.isValid())
        QCOMPARE(AppHome::storedValue(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
}

// A server that keeps silent holds the start-up for the request's whole time-out, unless the
// wait's Cancel ends it: then the start goes on to the logon at once.
void TestUpdate::startUpCheckCanBeCancelled()
{
    // Replaces the three seconds from init(). With the limit at 30 seconds, a start that ends
    // within 15 can't have ended by the time-out.
    UpdateServers::setRequestTimeoutMs(30000);
    // Only the key is stored, no interval and no date, which is the case in which the start does
    // send a check.
    AppHome::writeSettings({ { QStringLiteral("UpdatePublicKey"), QString::fromLatin1(key->publicKeyPem()) } });
    TestHttpsServer::Answer stall;
    stall.stall = true;
    server->answer("/cfu_keepwell.php", stall);
    bool cancelShown = false;
    // startWindow returns only when the check is over, so the click has to come from a timer that
    // fires while the start is waiting.
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(top);
            // Waits until the server has seen the request, so that Cancel meets a check that is
            // under way and not one about to begin.
            if (!progress || !progress->isVisible() || server->requests.isEmpty())
                continue;
            auto *cancel = progress->findChild<QPushButton *>();
            if (!cancel)
                return;
            // Stopped before the click, so that a further tick can't press the button a second
            // time.
            watch.stop();
            cancelShown = cancel->isVisible() && cancel->text() == QLatin1String("Cancel");
            cancel->click();
            return;
        }
    });
    watch.start();
    QElapsedTimer clock;
    clock.start();
    ScriptedDialogs dialogs;
    int result = -1;
    window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    watch.stop();
    QCOMPARE(result, 0);
    QVERIFY(cancelShown);
    // Half of the time-out set above: far more than a cancelled start needs, yet well short of one
    // that waits.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(window->isLoginPageShown());
    QVERIFY(dialogs.records.isEmpty());
}

// No server where the check asks: said as it is, not as "no updates available".
void TestUpdate::unreachableServer()
{
    startQuietWindow();
    // Nothing is expected to listen on this port, so the connection is refused at once. It has to
    // come after startQuietWindow, which uses the server from init() to clear the log.
    QVERIFY(UpdateServers::setServersForTests(QStringLiteral("https://127.0.0.1:9"), server->baseUrl()));
    QCOMPARE(window->checkForUpdate(), int(UpdateCheck::Unreachable));
    QVERIFY(ShellValues::updateUrl.isEmpty());
}

// A build without an update key cannot take what a check offers: it asks no server and says why.
void TestUpdate::checkWithoutUpdateKey()
{
    startQuietWindow();
    // Replaces the good key that startQuietWindow has stored.
    VYNSettings::instance()->setValue(QStringLiteral("UpdatePublicKey"), QStringLiteral("no key"));
    // The server would offer an update, so the empty list of targets below shows that it was not
    // asked, not that it had nothing to say.
    server->answer("/cfu_keepwell.php", TestHttpsServer::ok(updateXml(url("/p.deb")).toUtf8()));
    QCOMPARE(window->checkForUpdate(), int(UpdateCheck::NoUpdateKey));
    QCOMPARE(server->targets(), QList<QByteArray>());
    QVERIFY(ShellValues::updateUrl.isEmpty());
}

void TestUpdate::configurationStoresTheChoice()
{
    // The stored interval is 4 at this point, so the 2 found below can only come from the dialog.
    startQuietWindow();
    ScriptedDialogs dialogs;
    // Queued before the action is triggered, since the dialog is worked by this script while it is
    // open.
    dialogs << ScriptedDialogs::act([](QDialog *dialog) {
        dialog->findChild<QRadioButton *>("radEveryTwoWeek")->setChecked(true);
        dialog->findChild<QPushButton *>("btnApply")->click();
    });
    window->findChild<QAction *>("actionCheckUpdate")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122 - Update Configuration"));
    QCOMPARE(dialogs.records.first().parent, static_cast<QWidget *>(window.get()));
    QCOMPARE(AppHome::storedValue(QStringLiteral("CheckUpdate")).toInt(), 2);
    // The date is stored along with the interval. Without it the interval would not come due, as
    // the row "monthly, no date" of automaticCheck_data shows.
    QCOMPARE(AppHome::storedValue(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());

    // Cancel changes nothing.
    dialogs << ScriptedDialogs::act([](QDialog *dialog) {
        dialog->findChild<QRadioButton *>("radNeverNot")->setChecked(true);
        dialog->findChild<QPushButton *>("btnClose")->click();
    });
    window->findChild<QAction *>("actionCheckUpdate")->trigger();
    // Still the 2 of the first round, not the 4 of the button chosen before closing.
    QCOMPARE(AppHome::storedValue(QStringLiteral("CheckUpdate")).toInt(), 2);
}

// ---- the download ---------------------------------------------------------------------------

void TestUpdate::refusedDownload_data()
{
    // The kind selects what is wrong at the server, wizard selects the way in, and told is how the
    // message must begin. Trouble in fetching the package reads "Failed: ", while a package or
    // signature that doesn't hold reads as not verified.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<QString>("told");
    // Only the beginning is compared, because the rest of the message depends on the error.
    const QString failed = QStringLiteral("Failed: ");
    const QString unverified = QStringLiteral("The downloaded package could not be verified.");
    QTest::newRow("redirect to http") << "redirect to http" << false << failed;
    QTest::newRow("redirect to http, wizard") << "redirect to http" << true << failed;
    QTest::newRow("eleventh redirect") << "eleven redirects" << false << failed;
    QTest::newRow("http link, wizard") << "http link" << true << failed;
    QTest::newRow("url ending in ..") << "dot dot" << false << failed;
    QTest::newRow("HTTP error") << "500" << false << failed;
    QTest::newRow("stalled package") << "stall" << false << failed;
    QTest::newRow("stalled package, wizard") << "stall" << true << failed;
    // Announced past the limit: refused at once, though the server never sends it whole.
    const QString tooLarge
        = QStringLiteral("Failed: The package is larger than the 1 MiB an update may have, so it was not downloaded.");
    QTest::newRow("package past the size limit") << "too large" << false << tooLarge;
    QTest::newRow("package past the size limit, wizard") << "too large" << true << tooLarge;
    QTest::newRow("flipped byte") << "flipped byte" << false << unverified;
    QTest::newRow("flipped byte, wizard") << "flipped byte" << true << unverified;
    QTest::newRow("no .sig") << "no sig" << false << unverified;
    QTest::newRow("another key's signature") << "other key" << false << unverified;
    QTest::newRow("signature too large") << "large sig" << false << unverified;
    // Said before anything is fetched, and plainly: the build has no key to check with.
    QTest::newRow("no key set") << "no key" << false
                                << QStringLiteral("This copy of VYN Keepwell was built without an update key");
}

void TestUpdate::refusedDownload()
{
    QFETCH(QString, kind);
    QFETCH(bool, wizard);
    QFETCH(QString, told);
    startQuietWindow();
    const QByteArray body = packageOf({ { "VYNKeepwell", randomBytes(50000, 1) } });
    QString link = url("/keepwell/p.deb");
    // A good package with its right signature is served first, and each branch below then spoils
    // one thing, so the refusal can be put down to that alone.
    servePackage("/keepwell/p.deb", body, *key);
    if (kind == QLatin1String("redirect to http")) {
        server->answer("/keepwell/p.deb",
            TestHttpsServer::redirectTo(url("/keepwell/q.deb").replace("https:", "http:").toLatin1()));
    } else if (kind == QLatin1String("eleven redirects")) {
        // The paths /r0 to /r10 each redirect to the next, eleven hops in all. The package at /r11
        // is signed correctly, so only the number of hops can be the reason for the refusal.
        for (int i = 0; i < 11; ++i)
            server->answer("/r" + QByteArray::number(i), TestHttpsServer::redirectTo("/r" + QByteArray::number(i + 1)));
        servePackage("/r11", body, *key);
        link = url("/r0");
    } else if (kind == QLatin1String("http link")) {
        link.replace(QStringLiteral("https:"), QStringLiteral("http:"));
    } else if (kind == QLatin1String("dot dot")) {
        // The last part of this address is no file name that a download could be saved under.
        link = url("/keepwell/..");
    } else if (kind == QLatin1String("500")) {
        TestHttpsServer::Answer broken;
        broken.status = 500;
        server->answer("/keepwell/p.deb", broken);
    } else if (kind == QLatin1String("stall")) {
        TestHttpsServer::Answer stalled = TestHttpsServer::ok(body);
        // The server sends 1000 bytes and then holds back the rest, so the time-out from init()
        // has to end the download.
        stalled.holdAfter = 1000;
        server->answer("/keepwell/p.deb", stalled);
    } else if (kind == QLatin1String("too large")) {
        VYNSettings::instance()->setValue(QStringLiteral("UpdatePackageLimitMiB"), 1);
        // The limit is 1 MiB, 1048576 bytes, and this body is one byte longer. The server holds it
        // after 100000 bytes, so the refusal must rest on the announced length and not on the
        // bytes received.
        TestHttpsServer::Answer large = TestHttpsServer::ok(randomBytes((1 << 20) + 1, 3));
        large.holdAfter = 100000;
        server->answer("/keepwell/p.deb", large);
    } else if (kind == QLatin1String("flipped byte")) {
        QByteArray flipped = body;
        // Flips a single bit and keeps the length, so only the signature can tell the difference.
        flipped[100] = char(flipped.at(100) ^ 0x20);
        server->answer("/keepwell/p.deb", TestHttpsServer::ok(flipped));
    } else if (kind == QLatin1String("no sig")) {
        TestHttpsServer::Answer missing;
        missing.status = 404;
        server->answer("/keepwell/p.deb.sig", missing);
    } else if (kind == QLatin1String("other key")) {
        servePackage("/keepwell/p.deb", body, *otherKey);
    } else if (kind == QLatin1String("large sig")) {
        // Begins with the right signature, so the refusal comes from the 17000 bytes added to it.
        server->answer("/keepwell/p.deb.sig", TestHttpsServer::ok(key->sign(body) + QByteArray(17000, 'x')));
    } else if (kind == QLatin1String("no key")) {
        VYNSettings::instance()->setValue(QStringLiteral("UpdatePublicKey"), QString());
    }
    // What lies beside and in the temporary folder must stay.
    QVERIFY(writeTestFile(home->path() + QStringLiteral("/beside.txt"), "beside"));
    QVERIFY(writeTestFile(home->tempPath() + QStringLiteral("/keep.txt"), "keep"));
    // Taken after keep.txt was written, so the comparison at the end shows both that the file
    // stayed and that nothing was added.
    const QStringList tempBefore = treeOf(home->tempPath());

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    // Both spies are in place before the download starts, so an early signal isn't missed.
    QSignalSpy fails(window.get(), &MainWindow::downloadFail);
    QSignalSpy copies(window.get(), &MainWindow::copyAppToFlash);
    if (wizard) {
        window->downloadAndInstallUpdate(QUrl(link));
        // The call with a URL returns while the download is still running, so the test handles
        // events for up to about ten seconds until the message appears. The call without one
        // returns after the message.
        for (int i = 0; i < 1000 && dialogs.records.isEmpty(); ++i)
            Utils::waitWithEvents(10);
    } else {
        ShellValues::updateUrl = link;
        window->downloadAndInstallUpdate();
    }
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY2(dialogs.records.first().text.startsWith(told), qPrintable(dialogs.records.first().text));
    // The wizard hears of the failure through the signal as well, with the same text as the
    // message; the other way in shows the message alone.
    QCOMPARE(fails.count(), wizard ? 1 : 0);
    if (wizard)
        QCOMPARE(fails.first().first().toString(), dialogs.records.first().text);
    QCOMPARE(copies.count(), 0);
    QVERIFY(installer->idle());
    QCOMPARE(treeOf(home->tempPath()), tempBefore);
    QCOMPARE(readTestFile(home->path() + QStringLiteral("/beside.txt")), QByteArray("beside"));
    QVERIFY(window->isVisible());
    // Reply and file must both be let go, so that a later download starts from nothing.
    QVERIFY(!window->downloadReply);
    QVERIFY(!window->downloadFile);
}

void TestUpdate::cancelRemovesThePartialFile()
{
    startQuietWindow();
    TestHttpsServer::Answer partial = TestHttpsServer::ok(randomBytes(400000, 2));
    // The body has 400000 bytes and the server stops after 100000, so the size of the partial file
    // is known exactly.
    partial.holdAfter = 100000;
    server->answer("/keepwell/big.deb", partial);
    const QStringList tempBefore = treeOf(home->tempPath());
    ShellValues::updateUrl = url("/keepwell/big.deb");
    QString partialFile;
    qint64 partialSize = 0;
    QTimer watch;
    watch.setInterval(10);
    // The call below returns only when the download has ended, so Cancel is pressed from this
    // timer once all 100000 bytes have reached the disk.
    connect(&watch, &QTimer::timeout, [&] {
        QProgressDialog *dialog = window->downloadProgressDialog;
        if (!dialog || !QFileInfo(window->downloadFilePath).exists()
            || QFileInfo(window->downloadFilePath).size() < 100000)
            return;
        // Copied before the click, so the checks below don't depend on what the window keeps after
        // a cancel.
        partialFile = window->downloadFilePath;
        partialSize = QFileInfo(partialFile).size();
        watch.stop();
        dialog->findChild<QPushButton *>()->click();
    });
    watch.start();
    window->downloadAndInstallUpdate();
    // Would still be 0 if the timer had never pressed Cancel, so this also proves that the cancel
    // took place.
    QCOMPARE(partialSize, qint64(100000));
    QVERIFY(!QFileInfo::exists(partialFile));
    // The folder made for the download goes too, not only the file in it.
    QVERIFY(!QFileInfo::exists(QFileInfo(partialFile).absolutePath()));
    QCOMPARE(treeOf(home->tempPath()), tempBefore);
    QVERIFY(installer->idle());
    QVERIFY(window->isVisible());
    QVERIFY(!window->downloadReply);
}

void TestUpdate::redirectedPackageIsInstalled()
{
    startQuietWindow();
    const QByteArray body = randomBytes(300000, 3);
    TestHttpsServer::Answer redirect = TestHttpsServer::redirectTo(url("/mirror/p.deb").toLatin1());
    // A redirect may carry a body of its own. The byte comparison below would fail if any of it
    // ended up in the package file.
    redirect.body = "this is no part of the package";
    server->answer("/keepwell/p.deb", redirect);
    server->answer("/mirror/p.deb", TestHttpsServer::ok(body));
    server->answer("/keepwell/p.deb.sig", TestHttpsServer::ok(key->sign(body)));
    ShellValues::updateUrl = url("/keepwell/p.deb");
    ScriptedDialogs dialogs;
    // The install ends the program, so the call runs inside runUntilQuit, and 0 is the exit code.
    QCOMPARE(runUntilQuit([&] { window->downloadAndInstallUpdate(); }), 0);
    // The package follows the redirect, but the signature is asked for beside the original
    // address, and only after the package.
    QCOMPARE(server->targets(), QList<QByteArray>({ "/keepwell/p.deb", "/mirror/p.deb", "/keepwell/p.deb.sig" }));
    QVERIFY(dialogs.records.isEmpty());
    QCOMPARE(installer->packages.size(), 1);
    const QString package = installer->packages.first();
    QVERIFY(QFileInfo(package).isAbsolute());
    QCOMPARE(QFileInfo(package).fileName(), QStringLiteral("p.deb"));
    QCOMPARE(installer->installedBytes, body);
    // The installer gets the SHA-256 of the package along with its path, so it can compare the
    // file again before installing it.
    QCOMPARE(installer->digests, QList<QByteArray>({ QCryptographicHash::hash(body, QCryptographicHash::Sha256) }));
    QCOMPARE(installer->folderMode & 0x7077, privateFolder);
    QVERIFY(!window->isVisible());
    // The package tool reads it after the program is gone.
    window.reset();
    // Neither the end of the window nor this call may delete a package that was handed to the
    // installer.
    PackageFolder::remove();
    QCOMPARE(readTestFile(package), body);
}

void TestUpdate::installerThatDoesNotStartIsShown()
{
    startQuietWindow();
    const QByteArray body = randomBytes(1000, 4);
    servePackage("/keepwell/p.deb", body, *key);
    ShellValues::updateUrl = url("/keepwell/p.deb");
    // The recorder still notes the call but reports that nothing was started.
    installer->starts = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    LogCapture log;
    // The program quits with 0 here too: the window is already closing when the installer fails to
    // start.
    QCOMPARE(runUntilQuit([&] { window->downloadAndInstallUpdate(); }), 0);
    QCOMPARE(installer->packages.size(), 1);
    QCOMPARE(dialogs.texts(), QStringList({ "The updater application failed to start." }));
    QCOMPARE(log.count('E', QStringLiteral("failed to start")), 1);
    // Nothing runs from the folder: it goes.
    QVERIFY(!QFileInfo::exists(installer->packages.first()));
}

void TestUpdate::packageChangedAfterItsCheckIsNotInstalled()
{
    startQuietWindow();
    const QByteArray body = randomBytes(5000, 9);
    servePackage("/keepwell/p.deb", body, *key);
    ShellValues::updateUrl = url("/keepwell/p.deb");
    // Anything running as this user may rewrite the file once it was verified: here as the
    // window closes, between the check and the start of the administrator's installer.
    OnClose swap([this] {
        QFile file(window->downloadFilePath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write("not what was signed") > 0);
    });
    window->installEventFilter(&swap);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    QCOMPARE(runUntilQuit([&] { window->downloadAndInstallUpdate(); }), 0);
    // Without this the test could pass although the file was never changed.
    QVERIFY(swap.closed);
    // The changed package must be found out before the installer is called, not by its result.
    QVERIFY(installer->idle());
    QCOMPARE(dialogs.texts(), QStringList({ "The downloaded package could not be verified." }));
    QVERIFY(PackageFolder::path().isEmpty());
}

void TestUpdate::installersAreStartedByAbsolutePath()
{
    // The administrator's step gets the digest verified and checks its own copy against it.
    const QByteArray digest = QCryptographicHash::hash("the package", QCryptographicHash::Sha256);
    // The digest is passed on as 64 hexadecimal digits, the last argument of the command.
    const QStringList command = PackageInstaller::packageCommand(QStringLiteral("/tmp/p.deb"), digest);
    QCOMPARE(command,
        QStringList({ "/usr/bin/pkexec", "/usr/libexec/vynkeepwell/vynkeepwell-install", "/tmp/p.deb",
            QString::fromLatin1(digest.toHex()) }));
    // The system's installer: a bare name is never looked up through PATH.
    PackageInstaller::setCurrent(nullptr);
    // A program of this name is found through PATH on common systems, so the refusal comes from
    // the missing absolute path.
    QVERIFY(!PackageInstaller::current()->startProgram(QStringLiteral("true"), {}));
    QVERIFY(!PackageInstaller::current()->installPackage(QStringLiteral("p.deb"), digest));
    // The path is absolute here, so it is the empty digest that is refused.
    QVERIFY(!PackageInstaller::current()->installPackage(QStringLiteral("/tmp/p.deb"), QByteArray()));
    // Puts the recorder back, so the test ends with the same installer it began with.
    PackageInstaller::setCurrent(installer);
}

void TestUpdate::flashDriveUpgradeProgramStarts()
{
    startQuietWindow();
    // On a flash drive the update is applied by a program from inside the package and not by the
    // system's package tool.
    VaultServices::setRunningFromFlashDrive(true);
    VaultServices::setFlashDriveMountPoint(QStringLiteral("/media/KEEPWELL/"));
    const QByteArray body
        = packageOf({ { "vynkeepwellliteupgrade", "#!/bin/sh\n" }, { "VYNKeepwell", randomBytes(3000, 5) } });
    servePackage("/keepwell/lite.bin", body, *key);
    ShellValues::updateUrl = url("/keepwell/lite.bin");
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    QCOMPARE(runUntilQuit([&] { window->downloadAndInstallUpdate(); }), 0);
    // The user is told before the program restarts, and this is the only message.
    QCOMPARE(dialogs.texts(), QStringList({ "The application will now apply the update and restart." }));
    QCOMPARE(installer->programs.size(), 1);
    const QString program = installer->programs.first();
    QCOMPARE(QFileInfo(program).fileName(), QStringLiteral("vynkeepwellliteupgrade"));
    QCOMPARE(QFileInfo(program).absolutePath(), packageUnpackDir());
    QVERIFY(installer->executable);
    // The upgrade program is given the mount point exactly as it was set, with its closing slash.
    QCOMPARE(installer->programArguments.first(), QStringList({ "-dd", "/media/KEEPWELL/" }));
    // The way through the administrator's installer must stay unused.
    QVERIFY(installer->packages.isEmpty());
    QVERIFY(!window->isVisible());
    // The package file went; the unpacked program stays for its run.
    QCOMPARE(treeOf(PackageFolder::path()),
        QStringList({ "varoVazivad", "varoVazivad/VYNKeepwell", "varoVazivad/vynkeepwellliteupgrade" }));
    window.reset();
    QVERIFY(QFileInfo::exists(program));
    // The folder was kept for the program's run, so the test removes it, one level above the
    // unpacked files.
    QDir(QFileInfo(program).absolutePath() + QStringLiteral("/..")).removeRecursively();
}

void TestUpdate::wizardGetsTheUnpackedTree()
{
    startQuietWindow();
    const QByteArray body
        = packageOf({ { "VYNKeepwell", randomBytes(200000, 6) }, { "VYNKeepwell.app/Contents/Info.plist", "plist" } });
    servePackage("/keepwell/6.2.36/vynkeepwell_6.2.36.bin", body, *key);
    QSignalSpy progress(window.get(), &MainWindow::updateDownloadProgress);
    QSignalSpy fails(window.get(), &MainWindow::downloadFail);
    QStringList tree;
    QFileDevice::Permissions mode;
    int copies = 0;
    QString unpackDir;
    // The tree and the mode are read inside the slot, because the folder is removed once the
    // signal has been handled.
    connect(window.get(), &MainWindow::copyAppToFlash, this, [&] {
        ++copies;
        unpackDir = packageUnpackDir();
        tree = treeOf(unpackDir);
        mode = QFileInfo(QFileInfo(unpackDir).absolutePath()).permissions();
    });
    ScriptedDialogs dialogs;
    window->downloadAndInstallUpdate(QUrl(url("/keepwell/6.2.36/vynkeepwell_6.2.36.bin")));
    // The download goes on after the call has returned, so events are handled here for up to about
    // ten seconds.
    for (int i = 0; i < 1000 && copies == 0; ++i)
        Utils::waitWithEvents(10);
    QCOMPARE(copies, 1);
    QCOMPARE(tree,
        QStringList(
            { "VYNKeepwell", "VYNKeepwell.app", "VYNKeepwell.app/Contents", "VYNKeepwell.app/Contents/Info.plist" }));
    QCOMPARE(mode & 0x7077, privateFolder);
    QVERIFY(!progress.isEmpty());
    // The last progress report must name the full size of the package.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(body.size()));
    QCOMPARE(fails.count(), 0);
    QVERIFY(dialogs.records.isEmpty());
    QVERIFY(installer->idle());
    // Gone once the wizard copied it.
    QVERIFY(!QFileInfo::exists(QFileInfo(unpackDir).absolutePath()));
    QVERIFY(window->isVisible());
}

void TestUpdate::shutdownRemovesARunningDownload()
{
    startQuietWindow();
    TestHttpsServer::Answer partial = TestHttpsServer::ok(randomBytes(50000, 8));
    // The download gets 1000 of its 50000 bytes and then hangs, so it is surely still running when
    // the window is destroyed.
    partial.holdAfter = 1000;
    server->answer("/keepwell/p.bin", partial);
    ScriptedDialogs dialogs;
    window->downloadAndInstallUpdate(QUrl(url("/keepwell/p.bin")));
    // Kept now, since the path is needed after the window has gone.
    const QString folder = PackageFolder::path();
    QVERIFY(QFileInfo(folder).isDir());
    // Waits at most about five seconds, and stops early if the window gives up the file.
    for (int i = 0; i < 500 && window->downloadFile && window->downloadFile->size() < 1000; ++i)
        Utils::waitWithEvents(10);
    QVERIFY(window->downloadFile);
    QCOMPARE(window->downloadFile->size(), qint64(1000));
    // Destroying the window in the middle of the download has to remove the folder, without a
    // message.
    window.reset();
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(dialogs.records.isEmpty());
}

void TestUpdate::refusedDownloadLeavesNothingToTheNext()
{
    startQuietWindow();
    const QByteArray body = packageOf({ { "VYNKeepwell", randomBytes(3000, 10) } });
    servePackage("/keepwell/good.bin", body, *key);
    // The package itself is good. Only its signature is too large, so the refusal comes at the
    // last step, when the file has already been written.
    server->answer("/keepwell/bad.bin", TestHttpsServer::ok(body));
    server->answer("/keepwell/bad.bin.sig", TestHttpsServer::ok(QByteArray(17000, 's')));
    QSignalSpy fails(window.get(), &MainWindow::downloadFail);
    QSignalSpy copies(window.get(), &MainWindow::copyAppToFlash);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    window->downloadAndInstallUpdate(QUrl(url("/keepwell/bad.bin")));
    QVERIFY(fails.wait(10000));
    // Started as soon as the first download has reported its failure, so anything left of that one
    // would get in its way.
    window->downloadAndInstallUpdate(QUrl(url("/keepwell/good.bin")));
    QVERIFY(copies.wait(10000));
    // Still one failure: the first download must not report again while the second is running, nor
    // may the second fail.
    QCOMPARE(fails.count(), 1);
    QCOMPARE(dialogs.records.size(), 1);
}

void TestUpdate::updateAtStartUpEndsStartUpAfterTheInstall()
{
    AppHome::writeSettings();
    const QByteArray body = randomBytes(5000, 7);
    servePackage("/keepwell/p.deb", body, *key);
    // The offered address leads to the package served above, so the whole way from check to
    // install runs within the start.
    server->answer("/cfu_keepwell.php", TestHttpsServer::ok(updateXml(url("/keepwell/p.deb"), "Better").toUtf8()));
    // The key is a setting: it is there before start-up reads the settings.
    AppHome::writeSettings({ { QStringLiteral("UpdatePublicKey"), QString::fromLatin1(key->publicKeyPem()) } });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([](QDialog *dialog) {
        QCOMPARE(dialog->findChild<QTextEdit *>("txtReleaseNotes")->toPlainText(), QStringLiteral("Better"));
        dialog->findChild<QPushButton *>("btnUpdate")->click();
    });
    // The window is made by hand here and not by startWindow, because init() has to be called
    // inside runUntilQuit to catch the quit that the install causes.
    window = std::make_unique<MainWindow>();
    window->startArguments = QStringList { QStringLiteral("vynkeepwell") };
    window->systemLocaleName = QStringLiteral("en_US");
    int result = -1;
    // Noted at the moment init() returns, which tells an install finished during the start from
    // one that only follows in the event loop.
    int installsWhenInitReturned = -1;
    QCOMPARE(runUntilQuit([&] {
        result = window->init();
        installsWhenInitReturned = installer->packages.size();
    }),
        0);
    // A start that goes on to the logon returns 0, as in the other tests; 1 tells the caller to
    // stop.
    QCOMPARE(result, 1);
    QCOMPARE(installsWhenInitReturned, 1);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122 - New Version Available"));
    QCOMPARE(installer->installedBytes, body);
}

KW_TEST_MAIN(TestUpdate)
#include "tst_update.moc"
