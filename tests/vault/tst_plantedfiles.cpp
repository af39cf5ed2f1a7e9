// What another account can put at the names a vault folder's program uses (a folder shared by a
// group, a parent folder others may write): links, hard links to the user's files and FIFOs are
// never followed, changed or waited on.
#include "fileutils.h"
#include "fuseoperations.h"
#include "runmark.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynvault.h"
#include "watchdog.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int sharedGroup = 65530; // a group of the vault folder that is not the user's own

struct FileState
{
    mode_t mode = 0;
    gid_t group = 0;
    QByteArray content;
    bool operator==(const FileState &other) const
    {
        return mode == other.mode && group == other.group && content == other.content;
    }
};

// Creates path through the mount's operations and fsyncs it: a promise, kept by the journal.
bool writeSynced(FuseOperations &ops, const QString &path, const QByteArray &data)
{
    quint64 handle = 0;
    return ops.create(path, O_WRONLY | O_CREAT, handle) == 0
        && ops.write(path, data.constData(), size_t(data.size()), 0, handle) == data.size()
        && ops.flush(path, handle, true) == 0 && ops.release(path, handle) == 0;
}

FileState stateOf(const QString &path)
{
    FileState state;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        state.mode = info.st_mode & 07777;
        state.group = info.st_gid;
    }
    state.content = readTestFile(path);
    return state;
}

}

class TestPlantedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sweepNeverEntersALink();
    void hardLinkAtALockName_data();
    void hardLinkAtALockName();
    void fifoAtAName_data();
    void fifoAtAName();

private:
    QString vaultDir() const { return tmp.path() + "/vault"; }
    // A saved vault with a file in a folder, written through the mount's operations and synced
    // (so its journal is there), then unloaded.
    void makeSavedVault();

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, 'd'));
    std::unique_ptr<VaultSetup> setup;
};

void TestPlantedFiles::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestPlantedFiles::init()
{
    QDir(tmp.path()).removeRecursively();
    QVERIFY(QDir().mkpath(tmp.path()));
    setup = std::make_unique<VaultSetup>(vaultDir(), key);
}

void TestPlantedFiles::cleanup()
{
    setup.reset();
}

void TestPlantedFiles::makeSavedVault()
{
    VYNVault *vault = setup->create();
    QVERIFY(!vault->saveVaultVersion());
    FuseOperations ops(vault);
    QCOMPARE(ops.mkdir("/Docs"), 0);
    QVERIFY(writeSynced(ops, "/Docs/a.txt", "text"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    setup->drop();
}

void TestPlantedFiles::sweepNeverEntersALink()
{
    makeSavedVault();
    // A run that ended without taking its lock away: its temporary files are left over.
    const QString run = "0123456789abcdef";
    QVERIFY(writeTestFile(vaultDir() + "/" + RunMark::lockName(run), QByteArray()));
    const QString leftHex = FileUtils::uuidHex(QUuid::createUuid());
    const QString leftOver = vaultDir() + "/" + leftHex.left(2) + "/" + leftHex + "." + run + ".3.tmp";
    QVERIFY(QDir().mkpath(FileUtils::absolutePath(leftOver)));
    QVERIFY(writeTestFile(leftOver, "cut short"));
    // The user's folder elsewhere, reached through links planted at a storage folder's name and,
    // inside a real storage folder, at a temporary file's.
    const QString elsewhere = tmp.path() + "/Plans";
    const QString plan = elsewhere + "/plan." + run + ".tmp";
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(writeTestFile(plan, "the user's plan"));
    const QString storageName = leftHex.left(2) == "ab" ? "cd" : "ab";
    QVERIFY(QFile::link(elsewhere, vaultDir() + "/" + storageName));
    const QString linkedTemp = FileUtils::absolutePath(leftOver) + "/" + leftHex + "." + run + ".4.tmp";
    QVERIFY(QFile::link(plan, linkedTemp));

    VYNVault *vault = setup->open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    vault->leftoverCheck().waitForFinished();

    QCOMPARE(readTestFile(plan), QByteArray("the user's plan"));
    QVERIFY(QFileInfo(vaultDir() + "/" + storageName).isSymLink());
    QVERIFY(!QFile::exists(leftOver));
    QVERIFY(QFileInfo(linkedTemp).isSymLink());
}

void TestPlantedFiles::hardLinkAtALockName_data()
{
    QTest::addColumn<QString>("lockName");
    QTest::addColumn<bool>("saveRefused");
    QTest::newRow("the journal's lock") << ".journal.lock" << true;
    QTest::newRow("this run's lock") << RunMark::lockName(RunMark::id()) << false;
}

void TestPlantedFiles::hardLinkAtALockName()
{
    QFETCH(QString, lockName);
    QFETCH(bool, saveRefused);
    if (::geteuid() != 0)
        QSKIP("the group of a shared folder is given by root only");
    makeSavedVault();
    // Shared by a group, as an administrator sets a folder up for one.
    const QByteArray dir = QFile::encodeName(vaultDir());
    QVERIFY(::chown(dir.constData(), uid_t(-1), gid_t(sharedGroup)) == 0);
    QVERIFY(::chmod(dir.constData(), 02775) == 0);
    const QString lock = vaultDir() + "/" + lockName;
    QFile::remove(lock);
    // The user's private file, linked where protected_hardlinks does not stop the other account.
    const QString secret = tmp.path() + "/secret.txt";
    QVERIFY(writeTestFile(secret, "the user's alone"));
    QVERIFY(::chmod(QFile::encodeName(secret).constData(), 0600) == 0);
    const FileState before = stateOf(secret);
    QVERIFY(::link(QFile::encodeName(secret).constData(), QFile::encodeName(lock).constData()) == 0);

    // Planted before the load: the vault is not opened, and says why.
    VYNVault *vault = setup->open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::AccessDenied));
    QVERIFY2(vault->loadRefusal().contains(QDir::toNativeSeparators(lock)), qPrintable(vault->loadRefusal()));
    QVERIFY(stateOf(secret) == before);

    // Planted while the vault is loaded, after a promise began its journal: its save and its
    // lock leave the file as it was.
    QVERIFY(QFile::remove(lock));
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QVERIFY(vault->loadRefusal().isEmpty());
    FuseOperations ops(vault);
    QVERIFY(writeSynced(ops, "/b.txt", "more"));
    QVERIFY(QFile::exists(vaultDir() + "/journal.dat"));
    QVERIFY(QFile::remove(lock));
    QVERIFY(::link(QFile::encodeName(secret).constData(), QFile::encodeName(lock).constData()) == 0);
    vault->addFolder("More");
    const int saved = vault->save();
    if (saveRefused) {
        QCOMPARE(saved, int(VYNException::AccessDenied));
        QCOMPARE(vault->lastSaveFailure().path, lock);
        QVERIFY(!vault->lastSaveFailure().reason.isEmpty());
    } else {
        QCOMPARE(saved, int(VYNException::NoError));
    }
    setup->drop();
    QVERIFY(stateOf(secret) == before);
}

void TestPlantedFiles::fifoAtAName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("loaded");
    QTest::newRow("the journal's lock") << ".journal.lock" << int(VYNException::AccessDenied);
    QTest::newRow("this run's lock") << RunMark::lockName(RunMark::id()) << int(VYNException::AccessDenied);
    // Judged by the look for leftovers after the load, which the unload waits for.
    QTest::newRow("another run's lock") << RunMark::lockName("00000000000000f1") << int(VYNException::NoError);
    QTest::newRow("index.dat") << "index.dat" << int(VYNException::GeneralError);
    QTest::newRow("journal.dat") << "journal.dat" << int(VYNException::NoError);
}

void TestPlantedFiles::fifoAtAName()
{
    QFETCH(QString, name);
    QFETCH(int, loaded);
    makeSavedVault();
    const QString path = vaultDir() + "/" + name;
    QFile::remove(path);
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);

    const Watchdog watchdog(30);
    VYNVault *vault = setup->open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), loaded);
    if (loaded == int(VYNException::AccessDenied))
        QVERIFY2(vault->loadRefusal().contains(QDir::toNativeSeparators(path)), qPrintable(vault->loadRefusal()));
    if (loaded == int(VYNException::NoError))
        vault->leftoverCheck().waitForFinished();
    setup->drop();
}

KW_TEST_GUILESS_MAIN(TestPlantedFiles)
#include "tst_plantedfiles.moc"
