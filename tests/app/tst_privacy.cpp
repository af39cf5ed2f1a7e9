// What another account of the machine and a crash leave within reach of a user's vaults: the
// modes of the settings and the vault folder under the usual umask, the plain copies a killed run
// left, the auto-lock a stored number could turn off, and core dumps of the key-holding process.

#include "../wizards/wizardtestutil.h"
#include "logonfixture.h"
#include "programrun.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include <QDirIterator>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace LogonTest;

namespace {

const uid_t otherAccount = 65534;

// Why no command can run as the other account here; empty when it can.
QString whyNoOtherAccount()
{
    if (::geteuid() != 0)
        return QStringLiteral("switching to another account needs root");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return QStringLiteral("setpriv is not installed");
    return QString();
}

QStringList asOtherAccount()
{
    const QString id = QString::number(otherAccount);
    return { QStringLiteral("setpriv"), QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
        QStringLiteral("--clear-groups") };
}

// Whether the other account's command succeeds.
bool otherAccountCan(const QStringList &command)
{
    QStringList arguments = asOtherAccount().mid(1);
    arguments += command;
    QProcess process;
    process.start(asOtherAccount().first(), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The wizard walked as a new user does: terms, this computer, the password twice, the hint, Finish.
ScriptedDialogs::Answer walkWizard(const QString &newPassword)
{
    return ScriptedDialogs::act([newPassword](QDialog *dialog) {
        auto *wizard = qobject_cast<VYNRegister *>(dialog);
        QVERIFY(wizard);
        WizardTest::acceptTerms(*wizard);
        WizardTest::chooseLocation(*wizard, true, false);
        WizardTest::typePasswords(*wizard, newPassword, newPassword);
        WizardTest::typeKeys(WizardTest::widget<QLineEdit>(*wizard, "PasswordHint"), QStringLiteral("the usual"));
        WizardTest::clickNext(*wizard);
        WizardTest::clickNext(*wizard);
    });
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

}

class TestPrivacy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void settingsAndDefaultVaultAreTheUsersAlone();
    void wideSettingsAreNarrowedAtStartUp();
    void autoLockInterval_data();
    void autoLockInterval();
    void killedRunLeavesNoPlainCopy();
    void runningProgramIsNotDumpable();
};

void TestPrivacy::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestPrivacy::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
    VaultServices::clearMasterKey();
}

void TestPrivacy::settingsAndDefaultVaultAreTheUsersAlone()
{
    const UmaskScope usual(022);
    LogonHome setup;
    const QString newPassword = QStringLiteral("Newpass1!");
    ScriptedDialogs dialogs;
    dialogs << walkWizard(newPassword) << ScriptedDialogs::closed();
    auto window = startWindow();
    QVERIFY(browserShown(*window));
    window.reset();
    resetFileSystemRoot();
    VaultServices::clearMasterKey();
    window = startWindow();
    dialogs << ScriptedDialogs::closed();
    logOn(*window, newPassword);
    QVERIFY(browserShown(*window));

    const QString settings = AppHome::settingsFolder();
    const QString vault = setup.home.path() + QStringLiteral("/VYNKeepwell Vault");
    QVERIFY(QFile::exists(vault + QStringLiteral("/keychain.dat")));
    QVERIFY(QFile::exists(vault + QStringLiteral("/index.dat")));
    QMap<QString, int> expected { { settings, 0700 }, { vault, 0700 } };
    for (const QString &file : QDir(settings).entryList(QDir::Files | QDir::Hidden | QDir::System))
        expected.insert(settings + QLatin1Char('/') + file, 0600);
    QVERIFY(expected.contains(settings + QStringLiteral("/config.dat")));
    QVERIFY(expected.contains(settings + QStringLiteral("/filesystem.dat")));
    QMap<QString, int> actual;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        actual.insert(it.key(), permissionBits(it.key()));
    QCOMPARE(actual, expected);

    const QString why = whyNoOtherAccount();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // The test's own home is open to others, as a home often is: only the modes above keep them out.
    QCOMPARE(::chmod(QFile::encodeName(setup.home.path()).constData(), 0755), 0);
    const QString control = setup.home.path() + QStringLiteral("/.qttest/share/readable.txt");
    QVERIFY(writeTestFile(control, "anyone"));
    if (!otherAccountCan({ QStringLiteral("cat"), control }))
        QSKIP("the other account cannot reach the test's home at all");
    QVERIFY(!otherAccountCan({ QStringLiteral("cat"), settings + QStringLiteral("/config.dat") }));
    QVERIFY(!otherAccountCan({ QStringLiteral("cat"), settings + QStringLiteral("/filesystem.dat") }));
    QVERIFY(!otherAccountCan({ QStringLiteral("ls"), vault }));
    QVERIFY(!otherAccountCan({ QStringLiteral("cat"), vault + QStringLiteral("/keychain.dat") }));
    QVERIFY(!otherAccountCan({ QStringLiteral("cat"), vault + QStringLiteral("/index.dat") }));
}

void TestPrivacy::wideSettingsAreNarrowedAtStartUp()
{
    // As an older version left them under a umask of 022.
    LogonHome setup;
    setup.setUp();
    const QString settings = AppHome::settingsFolder();
    const QStringList files { settings + QStringLiteral("/config.dat"), LogonHome::listFile() };
    QCOMPARE(::chmod(QFile::encodeName(settings).constData(), 0755), 0);
    for (const QString &file : files)
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    auto window = startWindow();
    QVERIFY(window->isLoginPageShown());
    QCOMPARE(permissionBits(settings), 0700);
    for (const QString &file : files)
        QCOMPARE(permissionBits(file), 0600);
}

void TestPrivacy::autoLockInterval_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("interval");
    QTest::newRow("0: off") << 0 << 0;
    QTest::newRow("10") << 10 << 600000;
    QTest::newRow("1440: a day") << 1440 << 86400000;
    // 35,792 minutes in ms overflow an int into a negative interval, which stops the timer.
    QTest::newRow("35792: a day") << 35792 << 86400000;
    QTest::newRow("-5: off") << -5 << 0;
}

void TestPrivacy::autoLockInterval()
{
    QFETCH(int, stored);
    QFETCH(int, interval);
    LogonHome setup;
    setup.setUp({ { QStringLiteral("MinuteOfTimeOut"), stored } });
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(window->autoLockTimer->interval(), interval);
    window->startTimeOut();
    QVERIFY(window->autoLockTimer->isActive());
}

void TestPrivacy::killedRunLeavesNoPlainCopy()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    {
        VaultSetup stored(setup.vaultFolder(QStringLiteral("V")), entries.first().key, QStringLiteral("V"));
        VYNVault *vault = stored.open(entries.first().key);
        QVERIFY(vault && vault->load() == 0);
        const QString plain = setup.home.path() + QStringLiteral("/letter.txt");
        QVERIFY(writeTestFile(plain, "the letter"));
        auto *folder = qobject_cast<VYNItemContainer *>(vault->findChild(QStringLiteral("a")));
        QVERIFY(folder);
        {
            VYNItemTryLocker locker(vault, true);
            folder->addFile_imp(plain)->encrypt(plain);
        }
        QVERIFY(vault->save() == 0);
        QFile::remove(plain);
    }
    const QString tempRoot = setup.home.tempPath() + QStringLiteral("/VYN Keepwell");

    {
        ProgramRun child(setup.home, { QStringLiteral("-platform"), QStringLiteral("offscreen"), "V/a/letter.txt" },
            QStringLiteral(OPEN_OUTSIDE_HELPER));
        QVERIFY(child.process.waitForStarted());
        child.process.write((password() + QStringLiteral("\n")).toUtf8());
        QVERIFY(child.process.waitForBytesWritten(5000));
        QVERIFY2(child.waitForLine(QStringLiteral("opened")), qPrintable(child.output));
        const QStringList copies = filesBelow(tempRoot);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readTestFile(copies.first()), QByteArray("the letter"));
        QCOMPARE(permissionBits(copies.first()), 0600);
        ::kill(pid_t(child.process.processId()), SIGKILL);
        QVERIFY(child.process.waitForFinished(5000));
    }
    QCOMPARE(filesBelow(tempRoot).size(), 1);

    // The next start, at its logon page: nothing plain is left.
    ProgramRun next(setup.home, { QStringLiteral("-platform"), QStringLiteral("offscreen") });
    QVERIFY2(next.waitForLine(QStringLiteral("wiped 1 files")), qPrintable(next.output));
    QCOMPARE(filesBelow(tempRoot), QStringList());
    QVERIFY(QFileInfo(tempRoot).isDir());
}

void TestPrivacy::runningProgramIsNotDumpable()
{
    // Only an account without root's rights shows it: the kernel then gives the process's /proc
    // files to root instead of to the account.
    QStringList launcher;
    uid_t account = ::geteuid();
    if (account == 0) {
        const QString why = whyNoOtherAccount();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        launcher = asOtherAccount();
        account = otherAccount;
    }
    AppHome home;
    AppHome::writeSettings();
    if (::geteuid() == 0) {
        QProcess chown;
        chown.start(
            QStringLiteral("chown"), { QStringLiteral("-R"), QStringLiteral("%1:%1").arg(account), home.path() });
        QVERIFY(chown.waitForFinished() && chown.exitCode() == 0);
    }
    ProgramRun run(
        home, { QStringLiteral("-platform"), QStringLiteral("offscreen") }, QStringLiteral(KW_PROGRAM), launcher);
    QVERIFY2(run.waitForLine(QStringLiteral("temporary folder")), qPrintable(run.output));
    const QString proc = QStringLiteral("/proc/%1").arg(run.process.processId());

    const QString status = QString::fromLatin1(readTestFile(proc + QStringLiteral("/status")));
    QVERIFY2(status.contains(QRegularExpression(QStringLiteral("\nUid:\t%1\t").arg(account))), qPrintable(status));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(proc + QStringLiteral("/status")).constData(), &info), 0);
    QCOMPARE(info.st_uid, uid_t(0));
    const QString limits = QString::fromLatin1(readTestFile(proc + QStringLiteral("/limits")));
    QVERIFY2(
        limits.contains(QRegularExpression(QStringLiteral("Max core file size\\s+0\\s+0\\s"))), qPrintable(limits));
}

KW_TEST_MAIN(TestPrivacy)
#include "tst_privacy.moc"
