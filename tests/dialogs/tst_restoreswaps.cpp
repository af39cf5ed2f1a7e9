// A restore over a vault whose folder lies where another account may write (a team share): the
// other account ("nobody", where the test runs as root) exchanges the folders the restore makes beside the vault for a
// link to the user's documents at the moments a restore is open to it. Nothing outside is deleted, moved or changed,
// the vault folder is the old or the restored one and never a link, and the user is told.

#include "backup.h"
#include "backuptestutil.h"
#include "restorefolders.h"
#include "restorewizard.h"
#include "restorewizardtestutil.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vaultwritelock.h"

#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool exchangeHere(const char *a, const char *b)
{
    return ::renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE) == 0;
}

// What the other account does: the entry at a and its own link at b change places. Run as root,
// it is done by the account "nobody" (this program again, through setpriv); otherwise here.
bool exchange(const QString &a, const QString &b)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty())
        return exchangeHere(QFile::encodeName(a).constData(), QFile::encodeName(b).constData());
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start(setpriv,
        { "--reuid=65534", "--regid=65534", "--clear-groups", "--", QCoreApplication::applicationFilePath(),
            "--exchange", a, b });
    return other.waitForFinished(20000) && other.exitStatus() == QProcess::NormalExit && other.exitCode() == 0;
}

bool isLink(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The restore's own staging folder beside the vault folder: "<vault>.{id}.tmp".
QString stagingBeside(const QString &vaultFolder)
{
    const QFileInfo info(vaultFolder);
    const QStringList names = QDir(info.path())
                                  .entryList({ info.fileName() + QStringLiteral(".{*}.tmp") },
                                      QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return names.size() == 1 ? info.path() + QLatin1Char('/') + names.first() : QString();
}

}

class TestRestoreSwaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exchangedForALink_data();
    void exchangedForALink();
    void setAsideTakenAtItsRename();
    void throughTheUsersOwnLink_data();
    void throughTheUsersOwnLink();

private:
    // A folder every account may write, in the test's own folder; empty when not made.
    QString makeShare();
    // The wizard on its confirmation page, for the first backup of vault "A".
    void openWizardOnA();
    // Restore clicked, each box answered with its first button, and what it started waited for.
    void clickRestore(ScriptedDialogs &dialogs);
    // The vault "A" in a new share, with a.txt, backed up once; null when it could not be made.
    VYNVault *backedUpInShare(QString *share, QString *folder, QString *backup);

    QScopedPointer<QTemporaryDir> dir;
    QPointer<RestoreWizard> shown;
};

void TestRestoreSwaps::initTestCase()
{
    VaultServices::setMountType(0);
}

void TestRestoreSwaps::init()
{
    VaultServices::setMasterKey(VYNKey::fromPassword("logon", false));
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestRestoreSwaps::cleanup()
{
    RestoreFolders::setMomentHook(nullptr);
    delete shown.data();
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
    dir.reset();
}

QString TestRestoreSwaps::makeShare()
{
    const QString share = dir->path() + "/share";
    const bool made = QDir().mkpath(share)
        && QFile::setPermissions(dir->path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::ExeOther)
        && ::chmod(QFile::encodeName(share).constData(), 0777) == 0;
    return made ? share : QString();
}

VYNVault *TestRestoreSwaps::backedUpInShare(QString *share, QString *folder, QString *backup)
{
    *share = makeShare();
    if (share->isEmpty())
        return nullptr;
    *folder = *share + "/A";
    VYNVault *a = savedRootVault(*folder, "A", { { "a.txt", "backed up" } }, dir->path());
    Backup engine;
    if (!a || engine.backupVault(a, dir->path() + "/Backup", false, 5, backup) != Backup::Copied)
        return nullptr;
    return a;
}

void TestRestoreSwaps::clickRestore(ScriptedDialogs &dialogs)
{
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    click(shown, "btnRestore");
    QThreadPool::globalInstance()->waitForDone();
    deleteDisposedItems();
}

void TestRestoreSwaps::openWizardOnA()
{
    BackupValues values;
    values.backupRoot = dir->path() + "/Backup";
    shown = new RestoreWizard(nullptr, values);
    shown->fillVaultList();
    chooseVault(shown, "A");
    takeFirstBackup(shown);
}

void TestRestoreSwaps::exchangedForALink_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("restored"); // the vault folder afterwards: the restored one, else the old
    QTest::newRow("staging, during a copy that then fails") << "copy fails" << false;
    QTest::newRow("staging, during the copy") << "copy" << false;
    QTest::newRow("staging, after the copy") << "after copy" << false;
    QTest::newRow("staging, right before the swap") << "before swap" << false;
    QTest::newRow("set-aside, after the swap") << "after swap" << true;
}

void TestRestoreSwaps::exchangedForALink()
{
    QFETCH(QString, moment);
    QFETCH(bool, restored);
    // A share every account may write, where the other account can rename what the user's
    // restore makes.
    QString share, folder, backup;
    VYNVault *a = backedUpInShare(&share, &folder, &backup);
    QVERIFY(a);
    // Changed since: a file the backup lacks, and a state file that comes back after a restore.
    writeTestFile(dir->path() + "/late.txt", "late");
    a->addFile(dir->path() + "/late.txt")->encrypt(dir->path() + "/late.txt");
    a->setSaveNeeded();
    QCOMPARE(a->save(), 0);
    QVERIFY(writeTestFile(folder + "/0123456789abcdef0123456789abcdef.sync", "state"));
    const QMap<QString, QByteArray> before = digests(folder);

    // The user's own documents, and the other account's link to them in the share.
    const QString documents = dir->path() + "/Documents";
    for (const QString &name : QStringList { "one.txt", "two.txt", "three.txt", ".hidden", "sub/four.txt" })
        QVERIFY(writeTestFile(documents + "/" + name, name.toUtf8()));
    const QMap<QString, QByteArray> documentsBefore = digests(documents);
    const QString planted = share + "/planted";
    QVERIFY(QFile::link(documents, planted));

    openWizardOnA();
    QCOMPARE(shown->currentPage(), int(RestoreWizard::PageConfirm));

    bool acted = false;
    const auto act = [&](const QString &name) {
        if (acted)
            return;
        acted = true;
        QVERIFY(!name.isEmpty());
        QVERIFY(exchange(name, planted));
    };
    if (moment.startsWith("copy")) {
        connect(child<QProgressBar>(shown, "progressBar"), &QProgressBar::valueChanged, shown, [&] {
            if (!acted && moment == "copy fails")
                QVERIFY(QFile::remove(backup + "/version.dat"));
            act(stagingBeside(folder));
        });
    } else if (moment == "after copy") {
        connect(shown, &RestoreWizard::cancelVaultWork, shown, [&] { act(stagingBeside(folder)); });
    } else {
        const RestoreFolders::Moment at
            = moment == "before swap" ? RestoreFolders::BeforeSwap : RestoreFolders::AfterSwap;
        RestoreFolders::setMomentHook([&, at](RestoreFolders::Moment now) {
            if (now == at)
                act(now == RestoreFolders::BeforeSwap ? stagingBeside(folder) : folder + ".before-restore");
        });
    }
    ScriptedDialogs dialogs;
    clickRestore(dialogs);
    QVERIFY(acted);

    // Nothing of the documents went, moved or changed, and the link still leads to them.
    QCOMPARE(digests(documents), documentsBefore);
    // The vault folder is a folder, the vault in the root works from it.
    QVERIFY(!isLink(folder));
    QVERIFY(QFileInfo(folder).isDir());
    VYNVault *now = VYNFileSystem::instance()->findVaultByName("A");
    QVERIFY(now);
    QVERIFY(now->isLoaded());
    QCOMPARE(now->getVaultDir(), folder);
    if (restored) {
        QCOMPARE(shown->currentPage(), int(RestoreWizard::PageDone));
        QCOMPARE(now->childCount(), 1);
        QCOMPARE(decryptedContent(now->findChild("a.txt"), dir->path() + "/out/a.txt"), QByteArray("backed up"));
        QCOMPARE(readTestFile(folder + "/0123456789abcdef0123456789abcdef.sync"), QByteArray("state"));
        QVERIFY(!digests(folder).contains("one.txt"));
    } else {
        QCOMPARE(shown->currentPage(), int(RestoreWizard::PageConfirm));
        QCOMPARE(now, a);
        QCOMPARE(digests(folder), before);
    }
    // Told, in the window, with the name that was exchanged.
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY2(dialogs.records.first().text.contains("was replaced by something this program did not make"),
        qPrintable(dialogs.records.first().text));
}

// The old vault folder taken away right after its rename, a link to the user's documents left at
// its new name: the vault is never loaded again through it, and the user is told.
void TestRestoreSwaps::setAsideTakenAtItsRename()
{
    QString share, folder, backup;
    QVERIFY(backedUpInShare(&share, &folder, &backup));
    const QString documents = dir->path() + "/Documents";
    for (const QString &name : QStringList { "one.txt", ".hidden", "sub/four.txt" })
        QVERIFY(writeTestFile(documents + "/" + name, name.toUtf8()));
    const QMap<QString, QByteArray> documentsBefore = digests(documents);
    const QString planted = share + "/planted";
    QVERIFY(QFile::link(documents, planted));

    openWizardOnA();
    bool acted = false;
    RestoreFolders::setMomentHook([&](RestoreFolders::Moment now) {
        if (now == RestoreFolders::AsideMoved && !acted) {
            acted = true;
            QVERIFY(exchange(folder + ".before-restore", planted));
        }
    });
    ScriptedDialogs dialogs;
    clickRestore(dialogs);
    QVERIFY(acted);
    QCOMPARE(digests(documents), documentsBefore);
    QVERIFY(!QFileInfo::exists(documents + "/" + VaultWriteLock::fileName()));
    VYNVault *now = VYNFileSystem::instance()->findVaultByName("A");
    QVERIFY(!now || !now->isLoaded());
    QCOMPARE(shown->currentPage(), int(RestoreWizard::PageConfirm));
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY2(dialogs.records.first().text.contains("was not opened again"), qPrintable(dialogs.records.first().text));
}

void TestRestoreSwaps::throughTheUsersOwnLink_data()
{
    QTest::addColumn<bool>("swapped"); // the other account exchanges the staging folder after the copy
    QTest::newRow("restored through the link") << false;
    QTest::newRow("a swap during the restore is still refused") << true;
}

void TestRestoreSwaps::throughTheUsersOwnLink()
{
    QFETCH(bool, swapped);
    // The vault lies in a share; the user reaches it through a link of their own.
    const QString share = makeShare();
    QVERIFY(!share.isEmpty());
    QVERIFY(QDir().mkpath(share + "/A"));
    const QString link = dir->path() + "/A";
    QVERIFY(QFile::link(share + "/A", link));
    VYNVault *a = savedRootVault(link, "A", { { "a.txt", "backed up" } }, dir->path());
    QVERIFY(a);
    Backup engine;
    QCOMPARE(engine.backupVault(a, dir->path() + "/Backup", false, 5), int(Backup::Copied));
    writeTestFile(dir->path() + "/late.txt", "late");
    a->addFile(dir->path() + "/late.txt")->encrypt(dir->path() + "/late.txt");
    a->setSaveNeeded();
    QCOMPARE(a->save(), 0);
    const QMap<QString, QByteArray> before = digests(share + "/A");
    const QString planted = share + "/planted";
    QVERIFY(QFile::link(dir->path() + "/Backup", planted));

    openWizardOnA();
    if (swapped)
        connect(shown, &RestoreWizard::cancelVaultWork, shown,
            [&] { QVERIFY(exchange(stagingBeside(share + "/A"), planted)); });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    click(shown, "btnRestore");
    QThreadPool::globalInstance()->waitForDone();
    deleteDisposedItems();

    // The link is the user's as it was, and leads to the vault.
    QVERIFY(isLink(link));
    QVERIFY(!isLink(share + "/A"));
    VYNVault *now = VYNFileSystem::instance()->findVaultByName("A");
    QVERIFY(now);
    QVERIFY(now->isLoaded());
    QCOMPARE(now->getVaultDir(), link);
    if (swapped) {
        QCOMPARE(shown->currentPage(), int(RestoreWizard::PageConfirm));
        QCOMPARE(digests(share + "/A"), before);
        QCOMPARE(dialogs.records.size(), 1);
        QVERIFY2(dialogs.records.first().text.contains("was replaced by something this program did not make"),
            qPrintable(dialogs.records.first().text));
    } else {
        QCOMPARE(shown->currentPage(), int(RestoreWizard::PageDone));
        QCOMPARE(dialogs.records.size(), 0);
        QCOMPARE(now->childCount(), 1);
        QCOMPARE(decryptedContent(now->findChild("a.txt"), dir->path() + "/out/a.txt"), QByteArray("backed up"));
    }
}

namespace KwTestMain {
KW_TEST_MAIN(TestRestoreSwaps)
}

int main(int argc, char *argv[])
{
    // As the other account: two names exchanged, and nothing else.
    if (argc == 4 && std::strcmp(argv[1], "--exchange") == 0)
        return exchangeHere(argv[2], argv[3]) ? 0 : 1;
    setUpProcess();
    return KwTestMain::main(argc, argv);
}

#include "tst_restoreswaps.moc"
