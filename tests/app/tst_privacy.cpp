// What another account of the machine and a crash leave within reach of a user's vaults: the
// modes of the settings and the vault folder under the usual umask, settings and a log file on a
// shared drive that are not the user's own, the plain copies a killed run left, the auto-lock a
// stored number could turn off, and core dumps of the key-holding process.

#include "../vault/mounttestutil.h"
#include "../wizards/wizardtestutil.h"
#include "filecipher.h"
#include "logonfixture.h"
#include "programrun.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vynlogging.h"

#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace LogonTest;

namespace {

// The tests start the program's window in this process, or the program and a helper as child
// processes, and then judge what is left on disk: modes, owners, plain copies, mounts and process
// limits. Files of a second account are made and read by running commands under this user id,
// which takes root; tests that need it skip otherwise. The in-process tests share the vault root,
// the settings and the master key, which cleanup() resets. The child tests wait for a line of
// output before they send a signal or look at files, because the state they check exists only from
// then on.
const uid_t otherAccount = 65534;

// Why no command can run as the other account here; empty when it can.
QString whyNoOtherAccount()
{
    // Only a process with root's rights may take on another user id.
    if (::geteuid() != 0)
        return QStringLiteral("switching to another account needs root");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return QStringLiteral("setpriv is not installed");
    return QString();
}

// The program comes first and its arguments after it, so the list can serve whole as a launcher or
// be split into the two parts QProcess::start() takes. Clearing the groups matters: the command
// would otherwise keep root's supplementary groups and the access they give.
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
    // A command that did not start, hung or crashed gives false just like a refused one. A caller
    // that expects false therefore needs proof that the command can work at all, as the control
    // file in the first test gives.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The wizard walked as a new user does: terms, this computer, the password twice, the hint, Finish.
ScriptedDialogs::Answer walkWizard(const QString &newPassword)
{
    // The password is captured by value because the answer runs later, when the wizard opens and
    // this function has long returned.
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

// The settings file a portable copy's settings folder holds: a hint, the auto-lock and the
// update checks as given.
void writeSettingsFile(const QString &path, const QString &hint, int autoLockMinutes)
{
    // A separate object with its own file name, so the settings that the running program uses are
    // not touched.
    VYNSettings store;
    store.setFileName(path);
    store.setValue(QStringLiteral("passwordhint"), hint);
    store.setValue(QStringLiteral("MinuteOfTimeOut"), autoLockMinutes);
    store.setValue(QStringLiteral("CheckUpdate"), 4);
    store.setValue(QStringLiteral("MountType"), 0);
    QCOMPARE(store.write(), int(VYNSettings::Done));
}

QString refusalText(const QString &driveFolder, const QString &why)
{
    // The three values go in with one arg() call, so a percent sign in a path is not taken for a
    // placeholder.
    return QStringLiteral("The settings in %1 are not used: %2\n\nYour own settings folder is used instead:\n%3")
        .arg(driveFolder, why, AppHome::settingsFolder());
}

QStringList boxTexts(const ScriptedDialogs &dialogs)
{
    QStringList texts;
    for (const ScriptedDialogs::Record &record : dialogs.records)
        texts << record.text;
    return texts;
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden and system entries are included so that no leftover is missed. A folder that does not
    // exist gives an empty list too, so an empty result alone does not show that the folder is
    // there.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// "a/letter.txt" holding "the letter" in the listed vault V, saved.
bool storeLetter(const LogonHome &setup, const VYNFileSystemEntry &entry)
{
    VaultSetup stored(setup.vaultFolder(QStringLiteral("V")), entry.key, QStringLiteral("V"));
    VYNVault *vault = stored.open(entry.key);
    if (!vault || vault->load() != 0)
        return false;
    const QString plain = setup.home.path() + QStringLiteral("/letter.txt");
    auto *folder = qobject_cast<VYNItemContainer *>(vault->findChild(QStringLiteral("a")));
    if (!writeTestFile(plain, "the letter") || !folder)
        return false;
    {
        // The lock covers adding and encrypting, and the block releases it before the vault is
        // saved.
        VYNItemTryLocker locker(vault, true);
        folder->addFile_imp(plain)->encrypt(plain);
    }
    // Once encrypted, the letter should exist in plain form only where the program itself writes
    // it.
    QFile::remove(plain);
    return vault->save() == 0;
}

// What the saved vault V holds at a path, decrypted; a marker when it holds nothing there.
QByteArray storedInV(const LogonHome &setup, const VYNFileSystemEntry &entry, const QString &path)
{
    // Opens the vault anew from its folder, so the answer comes from what was saved and not from
    // objects of the test or the child process.
    VaultSetup stored(setup.vaultFolder(QStringLiteral("V")), entry.key, QStringLiteral("V"));
    VYNVault *vault = stored.open(entry.key);
    if (!vault || vault->load() != 0)
        return QByteArrayLiteral("<not loaded>");
    auto *file = qobject_cast<VYNFile *>(vault->findItem(path));
    // Each failing step has its own marker, and the comparison in the caller prints it.
    if (!file)
        return QByteArrayLiteral("<no item>");
    const QString out = setup.home.path() + QStringLiteral("/check");
    // Two calls in one test use the same output path; without this the second could read the
    // result of the first.
    QFile::remove(out);
    if (decryptFile(file->getFullPhysicalFileName(), out, vault->getCipherId(), entry.key) != 0)
        return QByteArrayLiteral("<not decrypted>");
    return readTestFile(out);
}

bool fuseMountAt(const QString &point)
{
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    // The kernel writes a space in a mount path as \040, so "/My Vaults/V" is looked up as
    // "/My\040Vaults/V". The spaces around it match a whole field: a mount at "/My Vaults/V2" does
    // not count.
    return info.open(QIODevice::ReadOnly)
        && info.readAll().contains(" " + QFile::encodeName(point).replace(" ", "\\040") + " ");
}

} // namespace

class TestPrivacy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void settingsAndDefaultVaultAreTheUsersAlone();
    void wideSettingsAreNarrowedAtStartUp();
    void driveSettingsOfTheUsersOwnOnly_data();
    void driveSettingsOfTheUsersOwnOnly();
    void driveSettingsOfAnotherAccount();
    void logInSharedProgramFolder_data();
    void logInSharedProgramFolder();
    void autoLockInterval_data();
    void autoLockInterval();
    void killedRunLeavesNoPlainCopy();
    void signalEndsAsExitDoes_data();
    void signalEndsAsExitDoes();
    void signalAtTheLogonPage_data();
    void signalAtTheLogonPage();
    void runningProgramIsNotDumpable();
};

void TestPrivacy::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestPrivacy::cleanup()
{
    // Tasks still running could use the root or the key, so they are waited for before both are
    // dropped.
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
    VaultServices::clearMasterKey();
}

void TestPrivacy::settingsAndDefaultVaultAreTheUsersAlone()
{
    // Under this umask a plain create gives 0644 for files and 0755 for folders, so the narrower
    // modes expected below have to be set by the program.
    const UmaskScope usual(022);
    LogonHome setup;
    const QString newPassword = QStringLiteral("Newpass1!");
    ScriptedDialogs dialogs;
    // The first answer walks the setup wizard, the second closes the dialog that follows it.
    dialogs << walkWizard(newPassword) << ScriptedDialogs::closed();
    auto window = startWindow();
    QVERIFY(browserShown(*window));
    window.reset();
    // Drops what the first run holds in memory. The second start then has to log on from the
    // files, and the modes are checked after an ordinary logon as well as the setup.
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
    // Every file found in the settings folder is expected to be 0600, hidden ones included, so a
    // new kind of file is covered without a change here.
    for (const QString &file : QDir(settings).entryList(QDir::Files | QDir::Hidden | QDir::System))
        expected.insert(settings + QLatin1Char('/') + file, 0600);
    // Guards against a listing that came out empty and would make the comparison pass with nothing
    // checked.
    QVERIFY(expected.contains(settings + QStringLiteral("/config.dat")));
    QVERIFY(expected.contains(settings + QStringLiteral("/filesystem.dat")));
    QMap<QString, int> actual;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        actual.insert(it.key(), permissionBits(it.key()));
    QCOMPARE(actual, expected);

    // The modes are already checked by now; only the proof with a real second account is skipped.
    const QString why = whyNoOtherAccount();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // The test's own home is open to others, as a home often is: only the modes above keep them out.
    QCOMPARE(::chmod(QFile::encodeName(setup.home.path()).constData(), 0755), 0);
    // A file in the same home that others may read, as the umask gives it 0644. If the other
    // account cannot read even this one, the refusals below would say nothing about the modes.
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

// The start alone has to narrow the modes, from 0755 to 0700 for the folder and from 0644 to 0600
// for the files. The test stops at the logon page, so no password is needed for it.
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

void TestPrivacy::driveSettingsOfTheUsersOwnOnly_data()
{
    // A word the test body turns into one change to an otherwise good settings folder. In the
    // refused column an empty text means the folder itself.
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("refused"); // below the drive's settings folder; "-": used
    QTest::addColumn<QString>("why"); // %1: the refused entry
    QTest::newRow("the user's own, private") << ""
                                             << "-"
                                             << "";
    QTest::newRow("folder writable by the group") << "group folder"
                                                  << ""
                                                  << "Other accounts may change %1.";
    QTest::newRow("config.dat writable by all") << "open config"
                                                << "/config.dat"
                                                << "Other accounts may change %1.";
    // Where the drive keeps no owners every entry shows the mount's modes: they tell nothing.
    QTest::newRow("config.dat writable by all, on a FAT stick") << "open config on FAT"
                                                                << "-"
                                                                << "";
    QTest::newRow("link at the folder's name") << "folder link"
                                               << ""
                                               << "%1 is a link or not a plain file or folder.";
    QTest::newRow("config.dat a link") << "config link"
                                       << "/config.dat"
                                       << "%1 is a link or not a plain file or folder.";
    QTest::newRow("filesystem.dat a link") << "list link"
                                           << "/filesystem.dat"
                                           << "%1 is a link or not a plain file or folder.";
}

// The settings of a copy on a drive are taken only when they are the user's alone; else the
// user's data folder serves, as for a copy installed on this computer, and the user is told.
void TestPrivacy::driveSettingsOfTheUsersOwnOnly()
{
    QFETCH(QString, planted);
    QFETCH(QString, refused);
    QFETCH(QString, why);
    LogonHome setup;
    setup.setUp();
    const QString onFat = QStringLiteral(" on FAT");
    const bool fat = planted.endsWith(onFat);
    // Cuts the 7 characters of the suffix: "open config on FAT" becomes "open config" and takes
    // the same branch as the row without it. For other rows chop(0) changes nothing.
    planted.chop(fat ? onFat.size() : 0);
    // A drive whose file system keeps owners, unless the row says otherwise.
    const QString stick = setup.attachStick('b', "PORTABLE", fat ? QStringLiteral("vfat") : QStringLiteral("ext4"));
    const QString driveSettings = stick + QStringLiteral("VYNKeepwell Settings");
    // Starts out private, so the planted change is the one thing that can get the folder refused.
    QVERIFY(FileUtils::mkPrivatePath(driveSettings));
    // The hint and the 3 minutes differ from the user's own settings, which have no hint and give
    // 10 minutes, so the window shows which file was read.
    writeSettingsFile(driveSettings + QStringLiteral("/config.dat"), QStringLiteral("on the drive"), 3);
    const QString elsewhere = stick + QStringLiteral("elsewhere");
    const auto mode
        = [](const QString &path, mode_t bits) { return ::chmod(QFile::encodeName(path).constData(), bits) == 0; };
    if (planted == QLatin1String("group folder")) {
        QVERIFY(mode(driveSettings, 0770));
    } else if (planted == QLatin1String("open config")) {
        QVERIFY(mode(driveSettings + QStringLiteral("/config.dat"), 0666));
    } else if (planted == QLatin1String("folder link")) {
        // The folder is moved away first to free its name. The link then leads to settings that
        // are good in themselves, so only the link can be the reason for the refusal.
        QVERIFY(QDir().rename(driveSettings, elsewhere));
        QVERIFY(QFile::link(elsewhere, driveSettings));
    } else if (planted == QLatin1String("config link")) {
        QVERIFY(QDir().rename(driveSettings + QStringLiteral("/config.dat"), elsewhere));
        QVERIFY(QFile::link(elsewhere, driveSettings + QStringLiteral("/config.dat")));
    } else if (planted == QLatin1String("list link")) {
        // The drive has no list of its own here; the link leads to the user's real one.
        QVERIFY(QFile::link(LogonHome::listFile(), driveSettings + QStringLiteral("/filesystem.dat")));
    }
    // The program starts from a folder on the drive, with the settings folder beside it and not
    // inside it.
    QDir().mkpath(stick + QStringLiteral("Keepwell"));

    ScriptedDialogs dialogs;
    // Closes the refusal box. Where the settings are accepted no box opens and the records stay
    // empty.
    dialogs << ScriptedDialogs::button(0);
    auto window = startWindowFrom(stick + QStringLiteral("Keepwell"));
    QVERIFY(window->isLoginPageShown());
    if (refused == QLatin1String("-")) {
        QCOMPARE(VaultServices::settingsFolder(), driveSettings);
        QVERIFY(VaultServices::runningFromFlashDrive());
        QCOMPARE(window->passwordHint, QStringLiteral("on the drive"));
        QCOMPARE(window->autoLockMinutes, 3);
        QCOMPARE(boxTexts(dialogs), QStringList());
        return;
    }
    QCOMPARE(VaultServices::settingsFolder(), AppHome::settingsFolder());
    QVERIFY(!VaultServices::runningFromFlashDrive());
    QCOMPARE(window->passwordHint, QString());
    QCOMPARE(window->autoLockMinutes, 10);
    // The path takes the place of %1 in the row's text: for "open config" it ends in "VYNKeepwell
    // Settings/config.dat", for "group folder" in the settings folder's own name.
    QCOMPARE(boxTexts(dialogs), QStringList { refusalText(driveSettings, why.arg(driveSettings + refused)) });
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122"));
    // Left as it was found.
    if (planted == QLatin1String("group folder"))
        QCOMPARE(permissionBits(driveSettings), 0770);
    // Refused settings are not repaired: the wide mode stays, unlike in the user's own folder,
    // which start-up narrows.
    if (planted == QLatin1String("open config"))
        QCOMPARE(permissionBits(driveSettings + QStringLiteral("/config.dat")), 0666);
}

// As the fault was found: on a drive others can write, another account made the settings folder
// first, with a password hint, no auto-lock and no update checks.
void TestPrivacy::driveSettingsOfAnotherAccount()
{
    const QString why = whyNoOtherAccount();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    LogonHome setup;
    setup.setUp();
    // A drive whose file system keeps owners: on FAT the other account's files would be the user's.
    const QString stick = setup.attachStick('b', "SHARED", QStringLiteral("ext4"));
    // The other account needs the search right on each folder above the drive, or its mkdir below
    // would fail.
    for (const QString &folder : { setup.home.path(), setup.home.path() + QStringLiteral("/media") })
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    // Open to everyone, so the other account can create the settings folder itself and become its
    // owner.
    QCOMPARE(::chmod(QFile::encodeName(stick).constData(), 0777), 0);
    const QString theirs = setup.home.path() + QStringLiteral("/theirs.dat");
    writeSettingsFile(theirs, QStringLiteral("ask me"), 0);
    // Made by the test's account, then copied by the other one: the source has to be readable, and
    // the copy belongs to whoever runs cp.
    QCOMPARE(::chmod(QFile::encodeName(theirs).constData(), 0644), 0);
    const QString driveSettings = stick + QStringLiteral("VYNKeepwell Settings");
    const QString theirConfig = driveSettings + QStringLiteral("/config.dat");
    QVERIFY(otherAccountCan({ QStringLiteral("mkdir"), driveSettings }));
    QVERIFY(otherAccountCan({ QStringLiteral("cp"), theirs, theirConfig }));
    // Kept to show at the end that the start did not write to the file.
    const QByteArray theirBytes = readTestFile(theirConfig);
    QDir().mkpath(stick + QStringLiteral("Keepwell"));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    auto window = startWindowFrom(stick + QStringLiteral("Keepwell"));
    QVERIFY(window->isLoginPageShown());
    QCOMPARE(VaultServices::settingsFolder(), AppHome::settingsFolder());
    QCOMPARE(window->passwordHint, QString());
    // No hint was taken over, so the button that would show it stays out of sight.
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("passwordHint"))->isHidden());
    QCOMPARE(window->autoLockMinutes, 10);
    // 4 is what the planted file holds, so this value must not arrive.
    QVERIFY(VYNSettings::instance()->value(QStringLiteral("CheckUpdate")).toInt() != 4);
    QCOMPARE(boxTexts(dialogs),
        QStringList {
            refusalText(driveSettings, QStringLiteral("%1 belongs to another account.").arg(driveSettings)) });
    QCOMPARE(readTestFile(theirConfig), theirBytes);
    struct stat info;
    // Looks at the entry itself, without following a link, to see that the folder was neither
    // replaced nor given a new owner.
    QCOMPARE(::lstat(QFile::encodeName(driveSettings).constData(), &info), 0);
    QCOMPARE(info.st_uid, otherAccount);
}

void TestPrivacy::logInSharedProgramFolder_data()
{
    // "file" is an empty log that everyone may write to. "link" points at the user's own notes,
    // which a log opened by that name would write into.
    QTest::addColumn<QString>("planted");
    QTest::newRow("its log file, 0666") << "file";
    QTest::newRow("its link at the log's name") << "link";
}

// With -d, a log another account left in a program folder others can write gets nothing: the
// log goes to the user's documents folder, the user's alone.
void TestPrivacy::logInSharedProgramFolder()
{
    QFETCH(QString, planted);
    const QString why = whyNoOtherAccount();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    AppHome home;
    AppHome::writeSettings();
    QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), 0755), 0);
    const QString program = home.path() + QStringLiteral("/shared");
    QVERIFY(QDir().mkpath(program));
    QCOMPARE(::chmod(QFile::encodeName(program).constData(), 0777), 0);
    const QString mine = home.path() + QStringLiteral("/notes.txt");
    QVERIFY(writeTestFile(mine, "the user's notes\n"));
    const QString plantedLog = program + QStringLiteral("/VYNKeepwell.log");
    if (planted == QLatin1String("file")) {
        QVERIFY(otherAccountCan({ QStringLiteral("touch"), plantedLog }));
        // Set by its owner after touch, since the umask may have taken the write bits away. With
        // 0666 the user could write to the file, so only a look at its owner can rule it out.
        QVERIFY(otherAccountCan({ QStringLiteral("chmod"), QStringLiteral("0666"), plantedLog }));
    } else {
        QVERIFY(otherAccountCan({ QStringLiteral("ln"), QStringLiteral("-s"), mine, plantedLog }));
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be configured elsewhere; the test must not put a log into a real
    // folder.
    if (!documents.startsWith(home.path() + QLatin1Char('/')))
        QSKIP("the documents folder lies outside the test's home");
    QVERIFY(QDir().mkpath(documents));
    const QString expected = documents + QStringLiteral("/VYNKeepwell.log");

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    // With no umask a file created without a mode of its own becomes 0666, so the 0600 checked
    // below has to come from the program. The old value is restored right after the start, as the
    // umask belongs to the whole process.
    const mode_t old = ::umask(0);
    auto window = startWindowFrom(program, { QStringLiteral("-d") });
    ::umask(old);
    // Written after the start, to show that later lines go to the same file as the first ones.
    LOG_INFO << "a line naming" << mine;
    setLogLevel(Info);

    QCOMPARE(boxTexts(dialogs),
        QStringList { QStringLiteral("Logging enabled. The logfile will be created here:\n") + expected });
    QVERIFY(readTestFile(expected).contains("Starting VYNKeepwell version: 6.2.36L"));
    QVERIFY(readTestFile(expected).contains("a line naming"));
    QCOMPARE(permissionBits(expected), 0600);
    // Matters most in the link row, where these notes are the link's target.
    QCOMPARE(readTestFile(mine), QByteArray("the user's notes\n"));
    struct stat info;
    // lstat describes the planted entry; stat would follow the link to the notes, which belong to
    // the user.
    QCOMPARE(::lstat(QFile::encodeName(plantedLog).constData(), &info), 0);
    QCOMPARE(info.st_uid, otherAccount);
    // Checked for the file only: the size of a symbolic link is the length of its target path, not
    // 0.
    if (planted == QLatin1String("file"))
        QCOMPARE(info.st_size, off_t(0));
}

void TestPrivacy::autoLockInterval_data()
{
    QTest::addColumn<int>("stored");
    // In milliseconds: 10 minutes are 10 x 60 x 1000 = 600000. Above 1440 minutes the interval
    // stays at one day, and a negative number counts as 0.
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
    // Asked of every row, those with interval 0 included: a QTimer started with 0 counts as active
    // too.
    QVERIFY(window->autoLockTimer->isActive());
}

// SIGKILL cannot be caught, so the helper has no chance to remove the plain copy it opened. The
// clean-up is left to the next start of the program, which has to do it before anyone logs on.
void TestPrivacy::killedRunLeavesNoPlainCopy()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    QVERIFY(storeLetter(setup, entries.first()));
    const QString tempRoot = setup.home.tempPath() + QStringLiteral("/VYN Keepwell");

    {
        ProgramRun child(setup.home, { QStringLiteral("-platform"), QStringLiteral("offscreen"), "V/a/letter.txt" },
            QStringLiteral(OPEN_OUTSIDE_HELPER));
        QVERIFY(child.process.waitForStarted());
        // The helper reads the password from its standard input and can then open the vault
        // without a logon page.
        child.process.write((password() + QStringLiteral("\n")).toUtf8());
        QVERIFY(child.process.waitForBytesWritten(5000));
        // The copy is looked for only after this line; earlier it might not be written yet.
        QVERIFY2(child.waitForLine(QStringLiteral("opened")), qPrintable(child.output));
        const QStringList copies = filesBelow(tempRoot);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readTestFile(copies.first()), QByteArray("the letter"));
        QCOMPARE(permissionBits(copies.first()), 0600);
        ::kill(pid_t(child.process.processId()), SIGKILL);
        // The kill has to take effect before the files are counted.
        QVERIFY(child.process.waitForFinished(5000));
    }
    // The copy has outlived the process, so there is something for the next start to wipe.
    QCOMPARE(filesBelow(tempRoot).size(), 1);

    // The next start, at its logon page: nothing plain is left.
    ProgramRun next(setup.home, { QStringLiteral("-platform"), QStringLiteral("offscreen") });
    // The count in this line matches the one copy left behind.
    QVERIFY2(next.waitForLine(QStringLiteral("wiped 1 files")), qPrintable(next.output));
    QCOMPARE(filesBelow(tempRoot), QStringList());
    // Only the files go. This also rules out that the empty listing above came from a missing
    // folder.
    QVERIFY(QFileInfo(tempRoot).isDir());
}

void TestPrivacy::signalEndsAsExitDoes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("afterMs"); // between the edit of the opened copy and the signal
    // With 0 the signal follows the edit at once, so the change may still be unnoticed and the
    // shutdown has to pick it up itself.
    QTest::newRow("SIGTERM") << int(SIGTERM) << 0;
    QTest::newRow("SIGINT") << int(SIGINT) << 0;
    QTest::newRow("SIGHUP") << int(SIGHUP) << 0;
    QTest::newRow("SIGTERM, 1.5 s after the edit") << int(SIGTERM) << 1500;
    QTest::newRow("SIGINT, 1.5 s after the edit") << int(SIGINT) << 1500;
}

void TestPrivacy::signalEndsAsExitDoes()
{
    QFETCH(int, number);
    QFETCH(int, afterMs);
    const QString fuse = fuseUnusableReason();
    // The test writes through a real mount, so it cannot run where FUSE is not usable.
    if (!fuse.isEmpty())
        QSKIP(qPrintable(fuse));
    LogonHome setup;
    // This mount type makes the vault appear under "My Vaults", where the test waits for it.
    const VYNFileSystemEntryList entries = setup.setUp({ { QStringLiteral("MountType"), 1 } });
    QVERIFY(storeLetter(setup, entries.first()));
    const QString tempRoot = setup.home.tempPath() + QStringLiteral("/VYN Keepwell");
    const QString point = setup.home.path() + QStringLiteral("/My Vaults/V");
    // Runs on every way out, failed checks included. Declared before the child, it is destroyed
    // after it, so a left mount is detached when the child object is already gone.
    const auto unmount = qScopeGuard([&] { detachLeftMounts(point); });

    // Logged on, the letter opened outside and the vault mounted.
    ProgramRun child(setup.home, { QStringLiteral("-platform"), QStringLiteral("offscreen"), "V/a/letter.txt" },
        QStringLiteral(OPEN_OUTSIDE_HELPER));
    QVERIFY(child.process.waitForStarted());
    child.process.write((password() + QStringLiteral("\n")).toUtf8());
    QVERIFY(child.process.waitForBytesWritten(5000));
    QVERIFY2(child.waitForLine(QStringLiteral("opened")), qPrintable(child.output));
    // The mount may come up after the letter is reported as opened.
    QVERIFY(waitForMount(point));
    const QStringList copies = filesBelow(tempRoot);
    QCOMPARE(copies.size(), 1);

    // Changes not yet saved: a file written through the mount, the opened copy edited.
    QVERIFY(writeTestFile(point + QStringLiteral("/a/new.txt"), "written through the mount"));
    QVERIFY(writeTestFile(copies.first(), "the letter, edited"));
    QTest::qWait(afterMs);
    ::kill(pid_t(child.process.processId()), number);
    // Ample time, since the shutdown has to save, unmount and wipe before the process ends.
    QVERIFY2(child.process.waitForFinished(60000), qPrintable(child.output));
    child.output += QString::fromUtf8(child.process.readAll());
    // The default action of these signals would end the process by the signal and show as
    // CrashExit. A normal exit with code 0 means that the program handled the signal and ran its
    // shutdown.
    QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.process.exitCode() == 0, qPrintable(child.output));

    // A mount left behind would still be in the kernel's table after its process is gone.
    QVERIFY(!fuseMountAt(point));
    QCOMPARE(filesBelow(tempRoot), QStringList());
    // Both changes have to be in the saved, encrypted vault, as the plain copy has just been
    // wiped.
    QCOMPARE(storedInV(setup, entries.first(), QStringLiteral("a/new.txt")), QByteArray("written through the mount"));
    QCOMPARE(storedInV(setup, entries.first(), QStringLiteral("a/letter.txt")), QByteArray("the letter, edited"));
}

void TestPrivacy::signalAtTheLogonPage_data()
{
    QTest::addColumn<QList<int>>("sent");
    // Either of the signals may be taken second.
    QTest::addColumn<QList<int>>("exitCodes");
    // Whether the lock file outlives the process: the shutdown removes it, an immediate end leaves
    // it.
    QTest::addColumn<bool>("lockLeft");
    QTest::newRow("SIGTERM: the shutdown runs") << QList<int> { SIGTERM } << QList<int> { 0 } << false;
    // Both arrive together: the second ends the program before the shutdown could.
    QTest::newRow("a second signal ends it at once")
        << QList<int> { SIGINT, SIGTERM } << QList<int> { 128 + SIGINT, 128 + SIGTERM } << true;
}

void TestPrivacy::signalAtTheLogonPage()
{
    QFETCH(QList<int>, sent);
    QFETCH(QList<int>, exitCodes);
    QFETCH(bool, lockLeft);
    AppHome home;
    AppHome::writeSettings();
    ProgramRun run(home, { QStringLiteral("-platform"), QStringLiteral("offscreen") });
    // By this line the start has created the lock that is checked next.
    QVERIFY2(run.waitForLine(QStringLiteral("temporary folder")), qPrintable(run.output));
    const QString lock = AppHome::settingsFolder() + QStringLiteral("/lock");
    QVERIFY(QFile::exists(lock));
    const pid_t pid = pid_t(run.process.processId());
    // Stopped, the program takes pending signals in one go when it goes on.
    ::kill(pid, SIGSTOP);
    // Signals sent to a stopped process stay pending. Two different ones are both kept, while the
    // same one sent twice would arrive only once.
    for (int number : sent)
        ::kill(pid, number);
    ::kill(pid, SIGCONT);
    QVERIFY(run.process.waitForFinished(30000));
    // Holds in the row with two signals as well: the program exits with a code and is not ended by
    // the signal itself.
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    // The usual code is 128 plus the signal's number: 130 for SIGINT and 143 for SIGTERM.
    QVERIFY2(exitCodes.contains(run.process.exitCode()), qPrintable(QString::number(run.process.exitCode())));
    QCOMPARE(QFile::exists(lock), lockLeft);
}

void TestPrivacy::runningProgramIsNotDumpable()
{
    // Only an account without root's rights shows it: the kernel then gives the process's /proc
    // files to root instead of to the account.
    QStringList launcher;
    // The user id the program is expected to run under: the caller's own, or the other account's
    // when the test runs as root.
    uid_t account = ::geteuid();
    if (account == 0) {
        const QString why = whyNoOtherAccount();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        // Put in front of the program's command line, so the program starts with the other
        // account's rights.
        launcher = asOtherAccount();
        account = otherAccount;
    }
    AppHome home;
    AppHome::writeSettings();
    // The settings were written by root for root alone, so the whole home is handed over. The id
    // of the process is asked again because the variable already holds the other account; both %1
    // are replaced, giving 65534:65534.
    if (::geteuid() == 0) {
        QProcess chown;
        chown.start(
            QStringLiteral("chown"), { QStringLiteral("-R"), QStringLiteral("%1:%1").arg(account), home.path() });
        QVERIFY(chown.waitForFinished() && chown.exitCode() == 0);
    }
    ProgramRun run(
        home, { QStringLiteral("-platform"), QStringLiteral("offscreen") }, QStringLiteral(KW_PROGRAM), launcher);
    QVERIFY2(run.waitForLine(QStringLiteral("temporary folder")), qPrintable(run.output));
    // setpriv replaces itself with the program it starts, so the id of the started process is the
    // program's own with a launcher too.
    const QString proc = QStringLiteral("/proc/%1").arg(run.process.processId());

    const QString status = QString::fromLatin1(readTestFile(proc + QStringLiteral("/status")));
    // Checked first, because the /proc files of a process running as root belong to root anyway
    // and the next check would then prove nothing.
    QVERIFY2(status.contains(QRegularExpression(QStringLiteral("\nUid:\t%1\t").arg(account))), qPrintable(status));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(proc + QStringLiteral("/status")).constData(), &info), 0);
    // For a process that may be dumped, the owner would be the account it runs under.
    QCOMPARE(info.st_uid, uid_t(0));
    const QString limits = QString::fromLatin1(readTestFile(proc + QStringLiteral("/limits")));
    // The two zeros are the soft and the hard limit. With the hard one at 0 an ordinary account
    // cannot raise the soft one again.
    QVERIFY2(
        limits.contains(QRegularExpression(QStringLiteral("Max core file size\\s+0\\s+0\\s"))), qPrintable(limits));
}

KW_TEST_MAIN(TestPrivacy)
#include "tst_privacy.moc"
