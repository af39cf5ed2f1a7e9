// The first start on an empty home: the setup wizard in place of the logon, what the window keeps
// when it is finished, and the start after it.

#include "../wizards/wizardtestutil.h"
#include "firstrunwizard.h"
#include "logonfixture.h"
#include "scripteddialogs.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include <QProgressBar>

using namespace LogonTest;

class TestFirstRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void finishedSetupLogsOnAtTheNextStart_data();
    void finishedSetupLogsOnAtTheNextStart();
    void cancelledSetupLeavesNothing();
    void reminderCountsFromTheSetup();
    void downloadRequestReachesTheWindow();
};

namespace {

// The wizard walked as a new user does: terms, this computer, the password twice, the hint, Finish.
ScriptedDialogs::Answer walkWizard(const QString &newPassword, const QString &hint)
{
    return ScriptedDialogs::act([newPassword, hint](QDialog *dialog) {
        auto *wizard = qobject_cast<VYNRegister *>(dialog);
        QVERIFY(wizard);
        WizardTest::acceptTerms(*wizard);
        WizardTest::chooseLocation(*wizard, true, false);
        WizardTest::typePasswords(*wizard, newPassword, newPassword);
        WizardTest::typeKeys(WizardTest::widget<QLineEdit>(*wizard, "PasswordHint"), hint);
        WizardTest::clickNext(*wizard);
        QCOMPARE(wizard->page(), int(VYNRegister::DonePage));
        WizardTest::clickNext(*wizard);
    });
}

} // namespace

void TestFirstRun::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestFirstRun::cleanup()
{
    FirstRunWizard::setFactory({});
    QThreadPool::globalInstance()->waitForDone();
}

void TestFirstRun::finishedSetupLogsOnAtTheNextStart_data()
{
    QTest::addColumn<QString>("hint");
    // Nothing in the store changes with an empty hint: the settings file is written all the same.
    QTest::newRow("empty hint") << QString();
    QTest::newRow("a hint") << QStringLiteral("the usual one");
}

void TestFirstRun::finishedSetupLogsOnAtTheNextStart()
{
    QFETCH(QString, hint);
    LogonHome setup;
    QVERIFY(!QFile::exists(AppHome::settingsFolder()));
    const QString newPassword = QStringLiteral("Newpass1!");

    ScriptedDialogs dialogs;
    // The wizard, then the how-to page of a first start.
    dialogs << walkWizard(newPassword, hint) << ScriptedDialogs::closed();
    int result = -1;
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.first().className, QStringLiteral("VYNRegister"));
    QCOMPARE(dialogs.records.last().className, QStringLiteral("valmora_howto"));
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122 - Registration"));
    QCOMPARE(dialogs.records.first().result, int(QDialog::Accepted));

    // Logged on without a logon: the wizard's vault is there and connected.
    QVERIFY(browserShown(*window));
    QVERIFY(window->isLoggedIn());
    QCOMPARE(window->cipherIdForNewVaults, 2);
    QCOMPARE(window->passwordHint, hint);
    QVERIFY(rootVault("Personal Vault"));
    QVERIFY(rootVault("Personal Vault")->isLoaded());
    QVERIFY(QFile::exists(AppHome::configFile()));
    QCOMPARE(AppHome::storedValue(QStringLiteral("passwordhint")).toString(), hint);

    window.reset();
    resetFileSystemRoot();
    VaultServices::clearMasterKey();

    // The next start shows the logon page, which takes the new password.
    auto again = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    QCOMPARE(dialogs.records.size(), 2);
    QVERIFY(again->isLoginPageShown());
    QCOMPARE(again->cipherIdForNewVaults, 3);
    QCOMPARE(widget<QPushButton>(again.get(), "passwordHint")->isVisibleTo(again.get()), !hint.isEmpty());
    dialogs << ScriptedDialogs::closed();
    logOn(*again, newPassword);
    QVERIFY(browserShown(*again));
    QCOMPARE(dialogs.records.size(), 3);
    QVERIFY(rootVault("Personal Vault")->isLoaded());
}

void TestFirstRun::reminderCountsFromTheSetup()
{
    LogonHome setup;
    const QString newPassword = QStringLiteral("Newpass1!");
    ScriptedDialogs dialogs;
    dialogs << walkWizard(newPassword, QString()) << ScriptedDialogs::closed();
    int result = -1;
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    const QDateTime made = AppHome::storedValue(QStringLiteral("LastChangedPasswordDate")).toDateTime();
    QVERIFY(made.isValid());
    QVERIFY(qAbs(made.secsTo(QDateTime::currentDateTime())) < 600);

    // A week's reminder chosen in the options right after the setup.
    VYNSettings *settings = VYNSettings::instance();
    settings->setValue(QStringLiteral("DayOfChangePasswordRemind"), 7);
    QCOMPARE(settings->write(), int(VYNSettings::Done));
    window.reset();
    resetFileSystemRoot();
    VaultServices::clearMasterKey();

    // The first logon after it asks nothing of the password: it is not a week old.
    auto again = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    const int before = dialogs.records.size();
    dialogs << ScriptedDialogs::closed() << ScriptedDialogs::closed();
    logOn(*again, newPassword);
    QVERIFY(browserShown(*again));
    QCOMPARE(dialogs.records.size(), before + 1);
    QCOMPARE(dialogs.records.last().className, QStringLiteral("valmora_howto"));
}

void TestFirstRun::cancelledSetupLeavesNothing()
{
    LogonHome setup;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([](QDialog *dialog) {
        WizardTest::acceptTerms(*qobject_cast<VYNRegister *>(dialog));
        dialog->reject();
    });
    int result = -1;
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 1);
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(!QFile::exists(AppHome::settingsFolder()));
    window.reset();
    QVERIFY(!QFile::exists(AppHome::settingsFolder()));
}

void TestFirstRun::downloadRequestReachesTheWindow()
{
    LogonHome setup;
    // A wizard of the test's own in place of the setup wizard: cancelled, the start ends.
    struct Cancelled : FirstRunWizard
    {
        int run() override { return QDialog::Rejected; }
        QString passwordHint() const override { return {}; }
    };
    int built = 0;
    FirstRunWizard::setFactory([&](MainWindow *) {
        ++built;
        return std::make_unique<Cancelled>();
    });
    int result = -1;
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(built, 1);
    QCOMPARE(result, 1);

    // The setup wizard's request and the window's progress travel over the connections it made.
    FirstRunWizard::setFactory({});
    std::unique_ptr<FirstRunWizard> wizard = FirstRunWizard::create(window.get());
    VYNRegister *dialog = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<VYNRegister *>(top))
            dialog = found;
    }
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("VYN Keepwell\u2122 - Registration"));
    emit window->updateDownloadProgress(30, 120);
    auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBarCopying"));
    QVERIFY(bar);
    QCOMPARE(bar->maximum(), 120);
    QCOMPARE(bar->value(), 30);
    LogCapture log;
    const TestSigningKey key;
    VYNSettings::instance()->setValue(QStringLiteral("UpdatePublicKey"), QString::fromLatin1(key.publicKeyPem()));
    // A closed local port: the request stays on the machine.
    emit dialog->vynDownload(QUrl(QStringLiteral("https://127.0.0.1:9/keepwell/p.bin")));
    QCOMPARE(log.count('I', QStringLiteral("Download file name set to")), 1);
    QCOMPARE(log.count('I', QStringLiteral("/p.bin")), 1);
}

KW_TEST_MAIN(TestFirstRun)
#include "tst_firstrun.moc"
