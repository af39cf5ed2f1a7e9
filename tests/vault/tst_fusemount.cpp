/*
 * Mounts newly created vaults under a temporary home and drives them with shell commands, ordinary
 * programs and direct system calls, then compares the outcome with a plain folder, with the vault
 * object in memory or with the folder loaded again. A test that needs a mount goes through
 * mount(), which fills setup, vault and point, and skips itself when that fails. run() and sh()
 * start a program and serve this thread's events until it ends, since the mount may wait for them.
 * Reading the folder as a new run would means setting the mount type back to 0 before opening it.
 * cleanup() takes down the vault, then what is left mounted, then the drive.
 */
#include "fileutils.h"
#include "fuseoperations.h"
#include "fuseworker.h"
#include "mounttestutil.h"
#include "readonlybind.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynitemcontainer.h"
#include "vynvault.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// The exit code stays -1 for a program that did not start, ran out of time or crashed. A test that
// expects a refusal therefore needs the text in errors as well, because "not 0" alone would accept
// those cases too.
struct Run
{
    int exitCode = -1;
    QString errors;
    QString output;
};

// Runs a program while this thread keeps serving events, since requests to the mount may need
// the GUI thread (deferred deletions); bounded, never hangs the test.
Run run(const QString &program, const QStringList &args, const QString &dir)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(program, args);
    Run result;
    if (!process.waitForStarted(5000)) {
        result.errors = "did not start";
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    // The events served here (a heartbeat waiting for its autosave) may notice the end of the
    // program first, and waitForFinished answers false for a program that has already ended.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(20)) {
        QCoreApplication::processEvents();
        // processEvents() called from a running function leaves objects given to deleteLater()
        // waiting, so their deletion is sent by hand; the null receiver stands for all objects of
        // this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The limit is looked at between two rounds of events, so one long event can carry the
        // wait past the 60 seconds.
        if (clock.elapsed() > 60000) {
            process.kill();
            // Collects the killed process, so that the QProcess is not destroyed while its program
            // still runs.
            process.waitForFinished(5000);
            result.errors = "timed out";
            return result;
        }
    }
    // After a crash exitCode() has no meaning, so -1 stands in for it and cannot pass for a
    // success.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return result;
}

// The command goes to the shell as one argument, so redirections, "&&" and here-documents work as
// typed. A path with a space in it, as "My Vaults" has, must be quoted by the caller or avoided by
// starting in the folder itself.
Run sh(const QString &command, const QString &dir)
{
    return run("sh", { "-c", command }, dir);
}

// The bytes differ from run to run, so a test keeps the array it wrote and compares with that.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// The whole content of an open file.
QByteArray contentOf(int fd)
{
    // Reads by position up to the size fstat reports, which leaves the descriptor's own offset
    // where it was. A failure comes back as a short text in place of the content, so it shows up
    // as a difference to the other file.
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return "<fstat failed>";
    QByteArray bytes(int(st.st_size), '\0');
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), done);
        // An end of file before the reported size counts as a failure too: the size and the data
        // then disagree.
        if (n <= 0)
            return "<short read>";
        done += n;
    }
    return bytes;
}

// Applies the same random writes, reads, truncates, renames and reopenings to a file on the mount
// and to a shadow file on the plain disk; empty when both agree after every step.
QString randomOperations(const QString &mountDir, const QString &shadowDir, int steps, unsigned seed)
{
    // The standard fixes the numbers mt19937 gives for a seed, and the plain remainder below keeps
    // them the same with any library. The seed in a failure message is thus enough to repeat the
    // run.
    std::mt19937 random(seed);
    // Gives 0 to n - 1; n must be above 0, as it is the divisor.
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    const QString names[2] = { "/r0.bin", "/r1.bin" };
    int current = 0;
    // Opens the name that current stands for, so current has to be right before the call. Both
    // descriptors are handed back even when one of them is -1, and the caller checks the pair.
    auto openBoth = [&](int &m, int &s, int flags) {
        m = ::open((mountDir + names[current]).toUtf8().constData(), O_RDWR | flags, 0644);
        s = ::open((shadowDir + names[current]).toUtf8().constData(), O_RDWR | flags, 0644);
    };
    int m = -1, s = -1;
    openBoth(m, s, O_CREAT);
    if (m < 0 || s < 0)
        return "cannot create the files";
    QString failure;
    // Stops at the first difference, because each later step would build on files that no longer
    // agree.
    for (int step = 0; step < steps && failure.isEmpty(); ++step) {
        // Of ten equal chances five write, two read, one truncates, one renames and one closes and
        // opens again: op 4 still writes, 5 and 6 read, 7 truncates, 8 renames, 9 reopens.
        const int op = below(10);
        const QString what = QString("step %1 op %2 (seed %3): ").arg(step).arg(op).arg(seed);
        if (op < 5) {
            QByteArray data(1 + below(5000), '\0');
            for (char &c : data)
                c = char(below(256));
            // The offset goes up to 69999 and the length up to 5000, so a write can end at byte
            // 74999. One that starts past the end leaves a gap, and the comparison after the step
            // shows whether the mount fills it with zeros as the disk does.
            const off_t at = below(70000);
            if (::pwrite(m, data.constData(), size_t(data.size()), at) != data.size()
                || ::pwrite(s, data.constData(), size_t(data.size()), at) != data.size())
                failure = what + "write failed";
        } else if (op < 7) {
            // Goes up to 74999, so some reads begin behind the end of the file; the length may
            // also be 0. Both sides then have to return the same count, not only the same bytes.
            const off_t at = below(75000);
            QByteArray a(below(9000), '\0'), b(a.size(), '\0');
            const ssize_t na = ::pread(m, a.data(), size_t(a.size()), at);
            const ssize_t nb = ::pread(s, b.data(), size_t(b.size()), at);
            // A failed read returns -1, which is raised to 0 before cutting the buffers; the
            // counts themselves are compared first, so a failure on one side alone is still a
            // difference.
            if (na != nb || a.left(int(qMax<ssize_t>(na, 0))) != b.left(int(qMax<ssize_t>(nb, 0))))
                failure = what + "read differs";
        } else if (op < 8) {
            // The new size may lie above the present one, so this step grows files as well as
            // cutting them.
            const off_t size = below(72000);
            if (::ftruncate(m, size) != 0 || ::ftruncate(s, size) != 0)
                failure = what + "truncate failed";
        } else if (op < 9) {
            // One name exists at a time: the file moves from r0.bin to r1.bin and with the next
            // rename back again. The descriptors stay open meanwhile, so the following steps write
            // through a handle whose file has changed its name.
            const int next = 1 - current;
            if (::rename(
                    (mountDir + names[current]).toUtf8().constData(), (mountDir + names[next]).toUtf8().constData())
                    != 0
                || ::rename((shadowDir + names[current]).toUtf8().constData(),
                       (shadowDir + names[next]).toUtf8().constData())
                    != 0)
                failure = what + "rename failed: " + strerror(errno);
            current = next;
        } else {
            ::close(m);
            ::close(s);
            // Without O_CREAT, so a name lost by an earlier rename fails here and is not covered
            // up by a new empty file.
            openBoth(m, s, 0);
            if (m < 0 || s < 0)
                return what + "reopen failed";
        }
        // Compares the whole content after each step, reads included, so damage is reported at the
        // step that made it, even outside the range the step touched.
        if (failure.isEmpty() && contentOf(m) != contentOf(s))
            failure = what + "contents differ";
    }
    ::close(m);
    ::close(s);
    return failure;
}

}

// A loaded vault mounted under a temporary home, driven by ordinary programs.
class TestFuseMount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mountPointNames_data();
    void mountPointNames();
    void mountFolderOutsideMyVaultsIsRefused();
    void mountFoldersParentIsTheUsersAlone_data();
    void mountFoldersParentIsTheUsersAlone();
    void runSeesAnEndNoticedByTheEvents();

    void echoGivesTenByteItem();
    void overwriteWithCpAndRedirect();
    void copyTreeInAndOut();
    void mkdirMvRmAndRmdirOfNonEmpty();
    void tarExtractInto();
    void rsyncIntoAndUpdate();
    void writtenFileDecryptsAfterReload();
    void unmountRemovesFolder();
    void fileHeldOpenOutlivesTheVault();
    void staleMountIsDetachedBeforeMounting();
    void staleMountsAreDetachedAtStartUp();
    void modesAreTheMountingUsersAlone();
    void randomOperationsMatchAPlainFile();
    void lostStorageFailsReads();
    void fsyncedFileIsOnDiskBeforeClose();
    void namesDifferingInCaseStaySeparate_data();
    void namesDifferingInCaseStaySeparate();
    void rsyncOfNamesDifferingInCaseTellsTheClash();
    void refusedEntriesAnswerTheirReason_data();
    void refusedEntriesAnswerTheirReason();
    void linkCountsAreOneForFilesAndTwoPlusSubFoldersForFolders();
    void readOnlyVaultReadsAndRefusesChanges_data();
    void readOnlyVaultReadsAndRefusesChanges();
    void programsSeeWhatThePlainDiskShows_data();
    void programsSeeWhatThePlainDiskShows();
    void growthPastTheDriveIsRefusedAtOnce_data();
    void growthPastTheDriveIsRefusedAtOnce();
    void blocksCountThePlainContent_data();
    void blocksCountThePlainContent();
    void namesNotInUtf8AreRefused_data();
    void namesNotInUtf8AreRefused();
    void timesMoveAsOnThePlainDisk_data();
    void timesMoveAsOnThePlainDisk();
    void longestNameSavesOutWhole();
    void removedOpenFileLeavesItsFolderAtOnce_data();
    void removedOpenFileLeavesItsFolderAtOnce();
    void removedOpenFileGoesWithTheVault();
    void inodeNumbersLastAsLongAsTheMount();
    void copiesOutOfTheMountFindEveryFileUnchanged();

private:
    // Mounts a fresh vault, in vaultDir when given; skips the test where the system does not
    // allow it.
    bool mount(const QString &vaultName = QString(), const QString &vaultDir = QString());
    // What a crashed mount leaves at "~/My Vaults/<name>": a FUSE mount whose connection has no
    // process any more. Empty, or why it cannot be made here.
    QString makeStaleMount(const QString &name);
    void makeTree(const QString &dir);
    // The mounted vault let go, and its folder loaded again as a new run finds it; null when it
    // cannot be loaded.
    std::unique_ptr<VaultSetup> loadedAgain();
    // Unloads and frees the mounted vault; a read through fd then answers ENOENT.
    void dropAndReadLostHandle(int fd);

    QTemporaryDir tmp;
    // What HOME is set to for the tests, so that "~/My Vaults" lies in the temporary folder and
    // not in that of the user who runs them.
    QString home;
    // The mount folder of the running test. cleanup() detaches what is still mounted there, so a
    // test that makes a mount by hand must set it too.
    QString point;
    VYNKey key;
    std::unique_ptr<VaultSetup> setup;
    // A small drive for the vault of a test, taken down after the vault.
    std::unique_ptr<Tmpfs> drive;
    // Points into setup, which holds the vault. It is set to null wherever setup drops the vault,
    // as it would dangle otherwise.
    VYNVault *vault = nullptr;
    // Found out once for all tests. A mount that fails later changes fuseReason but not this, so
    // the next test tries again.
    bool fuseUsable = false;
    QString fuseReason;
};

void TestFuseMount::initTestCase()
{
    QVERIFY(tmp.isValid());
    // Before anything reads the home folder.
    home = tmp.path() + "/home";
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", home.toUtf8());
    // The stack dump of a crash or a timed-out function attaches gdb, which stops the mount's
    // thread while another thread waits for it in the kernel: the dump would hang for good.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    fuseReason = fuseUnusableReason();
    fuseUsable = fuseReason.isEmpty();
}

void TestFuseMount::init()
{
    // Tests that create a vault without mount() start with type 0, whatever the test before them
    // had set.
    VaultServices::setMountType(0);
}

void TestFuseMount::cleanup()
{
    // The order matters: the vault goes first and takes its mount along, then what a failed test
    // left mounted at point is detached, and the drive comes last because the vault's folder may
    // lie on it.
    setup.reset();
    vault = nullptr;
    detachLeftMounts(point);
    drive.reset();
    point.clear();
    VaultServices::setMountType(0);
}

bool TestFuseMount::mount(const QString &vaultName, const QString &vaultDir)
{
    if (!fuseUsable)
        return false;
    static int serial = 0;
    // An unnamed vault uses up two numbers and a named one a single number: the first unnamed is
    // "Vault 1" in vaults/2, the next "Vault 3" in vaults/4. Names and folders thus do not repeat
    // between tests that share the home.
    const QString name = vaultName.isEmpty() ? QString("Vault %1").arg(++serial) : vaultName;
    ++serial;
    const QString dir = vaultDir.isEmpty() ? tmp.path() + "/vaults/" + QString::number(serial) : vaultDir;
    setup = std::make_unique<VaultSetup>(dir, key, name);
    // Has to stand before create(): nothing further down asks for a mount, the code only waits for
    // one to appear.
    VaultServices::setMountType(1);
    vault = setup->create();
    vault->createStorageDirs();
    point = home + "/My Vaults/" + name;
    // A vault that would be mounted elsewhere must not go on, since the tests would then work in a
    // plain folder at point and pass without any mount.
    if (vault->getMountDir() != point)
        return false;
    if (waitForMount(point))
        return true;
    fuseReason = "mounting failed in this environment";
    return false;
}

// A macro and not a function, because QSKIP returns from the function it stands in and has to
// leave the test itself. The loop around it makes it one statement, so it can stand behind an if.
#define MOUNT_OR_SKIP_NAMED(name)                                                                                      \
    do {                                                                                                               \
        if (!mount(name))                                                                                              \
            QSKIP(qPrintable(fuseReason.isEmpty() ? QString("no mount") : fuseReason));                                \
    } while (false)
#define MOUNT_OR_SKIP() MOUNT_OR_SKIP_NAMED(QString())

void TestFuseMount::makeTree(const QString &dir)
{
    // Covers what copying programs trip over: an empty file, nested folders, a name outside ASCII
    // and a size that ends inside a block, 300 * 1024 + 17 = 307217 bytes, or 600 blocks of 512
    // and 17 bytes. A failed check leaves this function alone, with the test already marked as
    // failed.
    QVERIFY(writeTestFile(dir + "/a.txt", "alpha\n"));
    QVERIFY(writeTestFile(dir + "/empty.bin", QByteArray()));
    QVERIFY(writeTestFile(dir + "/sub/big.bin", randomBytes(300 * 1024 + 17)));
    QVERIFY(writeTestFile(dir + "/sub/deeper/c.txt", "gamma"));
    QVERIFY(writeTestFile(dir + QString::fromUtf8("/sub/\xc3\xbc\xd0\xb6.txt"), "unicode"));
}

std::unique_ptr<VaultSetup> TestFuseMount::loadedAgain()
{
    // The mounted vault has to let go of the folder before a second one loads it. setup itself
    // stays, as its folder and name are still needed for the new one, which is opened with mount
    // type 0 so that it is read directly.
    setup->drop();
    vault = nullptr;
    VaultServices::setMountType(0);
    auto disk = std::make_unique<VaultSetup>(setup->dir, key, setup->name);
    if (!disk->open(key) || disk->vault->load() != int(VYNException::NoError))
        return nullptr;
    return disk;
}

void TestFuseMount::dropAndReadLostHandle(int fd)
{
    // The descriptor belongs to the caller, who closes it afterwards. With the vault gone the read
    // has to come back with an error: waiting for an answer would hang the test, and data would
    // mean that the old vault was still reached.
    setup->drop();
    vault = nullptr;
    char buffer[16];
    errno = 0;
    QCOMPARE(::pread(fd, buffer, sizeof buffer, 0), ssize_t(-1));
    QCOMPARE(errno, ENOENT);
}

void TestFuseMount::mountPointNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "Work"
                           << "Work";
    // A slash would make a folder within a folder, so it is replaced and the vault stays directly
    // below "My Vaults".
    QTest::newRow("slash") << "a/b"
                           << "a_b";
    // "." and ".." would name "My Vaults" itself or the home folder. An empty folder in this table
    // stands for no mount point at all.
    QTest::newRow("dot") << "."
                         << "";
    QTest::newRow("dot dot") << ".."
                             << "";
}

void TestFuseMount::mountPointNames()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    // The empty case is compared with an empty string, not with "My Vaults/" and nothing behind
    // it.
    QCOMPARE(FuseWorker::mountPointFor(name), folder.isEmpty() ? QString() : home + "/My Vaults/" + folder);
}

void TestFuseMount::mountFolderOutsideMyVaultsIsRefused()
{
    const QString elsewhere = tmp.path() + "/elsewhere";
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(home + "/My Vaults"));
    // Stands where the mount folder would be made and leads out of "My Vaults"; following it would
    // mount the vault over a folder elsewhere.
    QVERIFY(QFile::link(elsewhere, home + "/My Vaults/Evil"));
    setup = std::make_unique<VaultSetup>(tmp.path() + "/vaults/evil", key, "Evil");
    vault = setup->create();
    LogCapture log;
    FuseWorker worker;
    // init() has set the mount type to 0, so the worker is called by hand here and its answer can
    // be seen: 1 for the refusal, no thread running and one error in the log.
    QCOMPARE(worker.mountDir(vault), 1);
    QVERIFY(!worker.isRunning());
    QCOMPARE(log.count('E', "cannot make the mount folder"), 1);
    // Removes the link and not the folder behind it. The home is shared with the tests that
    // follow.
    QFile::remove(home + "/My Vaults/Evil");
}

void TestFuseMount::mountFoldersParentIsTheUsersAlone_data()
{
    QTest::addColumn<QString>("before"); // what stands at "~/My Vaults"
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("the user's folder, open to others") << "open";
    QTest::newRow("a link to a folder of the user's") << "link";
}

// "~/My Vaults" lists the user's vaults by name: it is the user's alone, and a link there is not
// followed (nor its target narrowed).
void TestFuseMount::mountFoldersParentIsTheUsersAlone()
{
    QFETCH(QString, before);
    const QString savedHome = home;
    // Gives the old home back on each way out, the early returns of failed checks and skips
    // included; otherwise the later tests would look for their mounts under this one.
    const auto restore = qScopeGuard([&] {
        home = savedHome;
        qputenv("HOME", home.toUtf8());
    });
    home = tmp.path() + "/home-" + before;
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", home.toUtf8());
    const QByteArray parent = QFile::encodeName(home + "/My Vaults");
    const QString elsewhere = tmp.path() + "/elsewhere-" + before;
    if (before == QLatin1String("open")) {
        QVERIFY(QDir().mkpath(home + "/My Vaults"));
        // Set with chmod and not left to mkpath, whose result depends on the umask. The mount has
        // to narrow this 0755 to 0700.
        QCOMPARE(::chmod(parent.constData(), 0755), 0);
    } else if (before == QLatin1String("link")) {
        QVERIFY(QDir().mkpath(elsewhere));
        QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 0755), 0);
        QVERIFY(QFile::link(elsewhere, home + "/My Vaults"));
    }
    if (before == QLatin1String("link")) {
        // A refusal is expected, which mount() would turn into a skip, so the worker is asked
        // directly.
        setup = std::make_unique<VaultSetup>(tmp.path() + "/vaults/linked", key, "Linked");
        vault = setup->create();
        FuseWorker worker;
        QCOMPARE(worker.mountDir(vault), 1);
        QVERIFY(!worker.isRunning());
        struct stat st;
        // lstat looks at the link itself, which must still be there; the stat that follows goes
        // through it to the target, whose mode must still be 0755 and which must have stayed
        // empty.
        QCOMPARE(::lstat(parent.constData(), &st), 0);
        QVERIFY(S_ISLNK(st.st_mode));
        QCOMPARE(::stat(QFile::encodeName(elsewhere).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0755);
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        return;
    }
    MOUNT_OR_SKIP();
    struct stat st;
    QCOMPARE(::lstat(parent.constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky,
    // so a stray one of those would fail as well.
    QCOMPARE(int(st.st_mode & 07777), 0700);
    QCOMPARE(st.st_uid, ::geteuid());
}

void TestFuseMount::runSeesAnEndNoticedByTheEvents()
{
    // A long event inside run() (as a heartbeat waiting for its autosave) sees the program end.
    const QString marker = tmp.path() + "/ended";
    // Queued before run() starts, so it is served by the first processEvents() in there and keeps
    // that call busy until the program has ended. The wait of 300 ms behind it lets QProcess
    // notice the end, and run() must then find the state changed and stop.
    QTimer::singleShot(0, this, [&] {
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(marker) && clock.elapsed() < 10000)
            QThread::msleep(5);
        QTest::qWait(300);
    });
    // The short sleep keeps the program alive beyond the first wait of 20 ms in run(), so that the
    // event begins while it is still running.
    const Run r = sh("sleep 0.2; touch ended", tmp.path());
    QCOMPARE(r.errors, QString());
    QCOMPARE(r.exitCode, 0);
}

void TestFuseMount::echoGivesTenByteItem()
{
    MOUNT_OR_SKIP();
    // On a loaded machine the autosave may take the change while the shell runs: then the index
    // was written (a new file at its name), else the change waits for a save.
    const QByteArray index = QFile::encodeName(vault->getVaultDir() + "/index.dat");
    struct stat before
    {
    };
    const bool indexBefore = ::stat(index.constData(), &before) == 0;
    const Run r = sh("echo -n 0123456789 > new.txt", point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    auto *file = qobject_cast<VYNFile *>(vault->findItem("/new.txt"));
    QVERIFY(file);
    QCOMPARE(file->getSize(), qint64(10));
    // 512 bytes of header and the 10 of content.
    QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), qint64(522));
    // Asked before the index is looked at. The other way round, an autosave between the two would
    // be missed by both: the index still old at the first look, and nothing waiting at the second.
    const bool waiting = vault->isSaveNeeded();
    struct stat after
    {
    };
    // Another inode at the same name tells that the index was replaced; an index that was not
    // there before and is now counts as well.
    const bool saved = ::stat(index.constData(), &after) == 0 && (!indexBefore || after.st_ino != before.st_ino);
    QVERIFY(waiting || saved);
    QCOMPARE(QFileInfo(point + "/new.txt").size(), qint64(10));
    QCOMPARE(readTestFile(point + "/new.txt"), QByteArray("0123456789"));
}

void TestFuseMount::overwriteWithCpAndRedirect()
{
    MOUNT_OR_SKIP();
    const QString longer = tmp.path() + "/longer.txt";
    const QString shorter = tmp.path() + "/shorter.txt";
    QVERIFY(writeTestFile(longer, randomBytes(70000)));
    QVERIFY(writeTestFile(shorter, "short"));
    Run r = run("cp", { longer, point + "/f.txt" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QCOMPARE(readTestFile(point + "/f.txt"), readTestFile(longer));
    // From 70000 bytes down to 5: anything left of the longer content would show that the
    // truncation did not reach the vault.
    r = run("cp", { shorter, point + "/f.txt" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QCOMPARE(readTestFile(point + "/f.txt"), QByteArray("short"));
    r = sh("echo -n ab > f.txt", point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QCOMPARE(readTestFile(point + "/f.txt"), QByteArray("ab"));
    // Appending has to start at the size the vault knows, so "ab" and "cd" make 4 bytes and
    // neither overwrites the other.
    r = sh("echo -n cd >> f.txt", point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QCOMPARE(readTestFile(point + "/f.txt"), QByteArray("abcd"));
    QCOMPARE(vault->findItem("/f.txt")->getSize(), qint64(4));
}

void TestFuseMount::copyTreeInAndOut()
{
    MOUNT_OR_SKIP();
    const QString tree = tmp.path() + "/tree";
    makeTree(tree);
    // An old date set on one file of the tree, so that a copy which kept the time can be told from
    // one that was given the present.
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1300000000);
    QCOMPARE(FileUtils::setModificationTime(tree + "/sub/big.bin", old), 0);
    Run r = run("cp", { "-a", tree, point + "/" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    // diff compares names and contents but not times, so the date is checked on its own further
    // down.
    r = run("diff", { "-r", tree, point + "/tree" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    const QString out = tmp.path() + "/out";
    r = run("cp", { "-a", point + "/tree", out }, tmp.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    r = run("diff", { "-r", tree, out }, tmp.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QVERIFY(vault->findItem("/tree/sub/deeper/c.txt"));
    QCOMPARE(vault->findItem("/tree/sub/big.bin")->getModified(), old);
    // The kernel may answer from its attribute cache for a moment after the time was set, so the
    // mount's answer is asked for again for up to 3 seconds, while the vault's own item has to be
    // right at once.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(point + "/tree/sub/big.bin").lastModified(), old, 3000);
}

void TestFuseMount::mkdirMvRmAndRmdirOfNonEmpty()
{
    MOUNT_OR_SKIP();
    Run r = run("mkdir", { "d" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    r = sh("echo -n x > d/f.txt", point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    // The refusal must leave the folder and its file in place, which the lookup in the vault
    // confirms. After the file has moved out, the same command succeeds.
    r = run("rmdir", { "d" }, point);
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.errors.contains("not empty"), qPrintable(r.errors));
    QVERIFY(vault->findItem("/d/f.txt"));
    r = run("mv", { "d/f.txt", "g.txt" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QCOMPARE(readTestFile(point + "/g.txt"), QByteArray("x"));
    r = run("rmdir", { "d" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    r = run("rm", { "g.txt" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QVERIFY(!vault->findItem("/d"));
    QVERIFY(!vault->findItem("/g.txt"));
    QCOMPARE(QDir(point).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestFuseMount::tarExtractInto()
{
    MOUNT_OR_SKIP();
    const QString tree = tmp.path() + "/tartree";
    makeTree(tree);
    // Packed with -C, so that the archive holds "tartree/..." and unpacks below the mount point.
    Run r = run("tar", { "-cf", tmp.path() + "/tree.tar", "-C", tmp.path(), "tartree" }, tmp.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    r = run("tar", { "-xf", tmp.path() + "/tree.tar", "-C", point }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    r = run("diff", { "-r", tree, point + "/tartree" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
}

void TestFuseMount::rsyncIntoAndUpdate()
{
    if (QStandardPaths::findExecutable("rsync").isEmpty())
        QSKIP("rsync is not installed");
    MOUNT_OR_SKIP();
    const QString tree = tmp.path() + "/rsynctree";
    makeTree(tree);
    // rsync writes a hidden temporary file, sets its times and renames it over the target.
    Run r = run("rsync", { "-a", tree + "/", point + "/synced/" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    r = run("diff", { "-r", tree, point + "/synced" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));

    // Another length as well as other text: rsync passes over files whose size and time agree, and
    // this write may fall into the same second as the first.
    QVERIFY(writeTestFile(tree + "/a.txt", "alpha, changed and longer\n"));
    QVERIFY(QFile::remove(tree + "/sub/deeper/c.txt"));
    // Takes the removed c.txt out of the mount too and leaves its folder standing empty, as it is
    // in the source.
    r = run("rsync", { "-a", "--delete", tree + "/", point + "/synced/" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    r = run("diff", { "-r", tree, point + "/synced" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
}

void TestFuseMount::writtenFileDecryptsAfterReload()
{
    MOUNT_OR_SKIP();
    const QString source = tmp.path() + "/source.bin";
    const QByteArray data = randomBytes(200 * 1024 + 5);
    QVERIFY(writeTestFile(source, data));
    QVERIFY(QDir().mkpath(point + "/Docs"));
    Run r = run("cp", { source, point + "/Docs/data.bin" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // A result that is not false would be a failure, hence the negation.
    QVERIFY(!vault->saveVaultVersion());

    // The vault opened next reads the folder without a mount, so what comes back is what the save
    // put on disk and nothing the kernel had cached. vault is set anew because the old object is
    // gone.
    VaultServices::setMountType(0);
    vault = setup->open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    auto *file = qobject_cast<VYNFile *>(vault->findItem("/Docs/data.bin"));
    QVERIFY(file);
    QCOMPARE(file->getSize(), qint64(data.size()));
    const QString target = tmp.path() + "/decrypted.bin";
    file->decrypt(target);
    QCOMPARE(readTestFile(target), data);
}

void TestFuseMount::unmountRemovesFolder()
{
    MOUNT_OR_SKIP();
    QVERIFY(vault->isMounted());
    LogCapture log;
    setup->drop();
    vault = nullptr;
    QVERIFY(!isFuseMount(point));
    // The folder made for the mount has to go as well: an unmounted one left behind would take
    // files that look stored but lie on the plain disk.
    QVERIFY(!QFileInfo::exists(point));
    QCOMPARE(log.count('E', "failed to terminate"), 0);
}

void TestFuseMount::fileHeldOpenOutlivesTheVault()
{
    MOUNT_OR_SKIP();
    QVERIFY(writeTestFile(point + "/held.txt", "still open"));
    // A program that keeps a file open keeps the detached mount's loop running after the vault
    // is unloaded and destroyed: its later requests must not reach the vault.
    const int fd = ::open((point + "/held.txt").toUtf8().constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    dropAndReadLostHandle(fd);
    ::close(fd);
    // The name has to be gone although the descriptor was held until just now.
    QVERIFY(!QFileInfo::exists(point + "/held.txt"));
}

QString TestFuseMount::makeStaleMount(const QString &name)
{
    if (!fuseUsable)
        return fuseReason;
    if (geteuid() != 0)
        return "making a stale mount needs root";
    // Set first, so that cleanup() also detaches a mount whose test stops early.
    point = home + "/My Vaults/" + name;
    QDir().mkpath(point);
    const int fd = ::open("/dev/fuse", O_RDWR);
    if (fd < 0)
        return "/dev/fuse cannot be opened";
    // These are the options the kernel wants from whoever mounts FUSE: the open device, the type
    // of the root (octal 40000 is a folder) and its owner. Closing the device after the mount ends
    // the connection while the mount stays in place, which is the state a crash leaves.
    const QByteArray options = QString("fd=%1,rootmode=40000,user_id=0,group_id=0").arg(fd).toUtf8();
    const int mounted
        = ::mount("keepwell", point.toUtf8().constData(), "fuse", MS_NOSUID | MS_NODEV, options.constData());
    ::close(fd);
    return mounted == 0 ? QString() : "a FUSE mount cannot be made by hand here";
}

void TestFuseMount::staleMountIsDetachedBeforeMounting()
{
    const QString why = makeStaleMount("Stale");
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    struct stat st;
    // Makes sure the mount is stale before the real check: the kernel answers ENOTCONN when nobody
    // serves the connection.
    QCOMPARE(::stat(point.toUtf8().constData(), &st), -1);
    QCOMPARE(errno, ENOTCONN);

    // The same name leads to the same folder, so the vault can be mounted there only once the dead
    // mount is out of the way.
    MOUNT_OR_SKIP_NAMED("Stale");
    QCOMPARE(::stat(point.toUtf8().constData(), &st), 0);
    const Run r = sh("echo -n abc > s.txt", point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QVERIFY(vault->findItem("/s.txt"));
}

void TestFuseMount::staleMountsAreDetachedAtStartUp()
{
    const QString why = makeStaleMount("Left by a crash");
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // A live folder beside it stays as it is.
    QVERIFY(QDir().mkpath(home + "/My Vaults/Plain"));
    struct stat st;
    QCOMPARE(::stat(point.toUtf8().constData(), &st), -1);
    QCOMPARE(errno, ENOTCONN);
    // Returns how many it detached: 1 for the stale mount, the plain folder beside it not counted.
    // The second call finds none, so it may run again without harm.
    QCOMPARE(FuseWorker::detachStaleMounts(), 1);
    // The folder below the mount is still there; what went is the mount on top of it.
    QCOMPARE(::stat(point.toUtf8().constData(), &st), 0);
    QVERIFY(!isFuseMount(point));
    QVERIFY(QFileInfo(home + "/My Vaults/Plain").isDir());
    QCOMPARE(FuseWorker::detachStaleMounts(), 0);
}

void TestFuseMount::modesAreTheMountingUsersAlone()
{
    MOUNT_OR_SKIP();
    Run r = sh("mkdir -p d/e && echo secret > d/e/f.txt && echo top > t.sh", point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    // The type bits are part of the expected value, so a folder shown as a file fails here as
    // well.
    const QList<QPair<QString, int>> expected { { "d", S_IFDIR | 0700 }, { "d/e", S_IFDIR | 0700 },
        { "d/e/f.txt", S_IFREG | 0600 }, { "t.sh", S_IFREG | 0600 } };
    for (const auto &entry : expected) {
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(point + "/" + entry.first).constData(), &st), 0);
        QCOMPARE(int(st.st_mode), entry.second);
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(st.st_gid, ::getgid());
    }
    // chmod is answered and changes nothing.
    r = run("chmod", { "0777", "t.sh" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(point + "/t.sh").constData(), &after), 0);
    QCOMPARE(int(after.st_mode & 07777), 0600);

    // Copies taken out keep the owner-only bits, under any umask.
    const QString out = tmp.path() + "/copied-out";
    // With umask 000 nothing is taken off the modes that cp finds, so a plain cp of a file shown
    // as 0644 would give 0644. The copy is 0600 only if the mount said so. As the target does not
    // exist yet, it becomes the copy of d itself, which is why the list below begins with an empty
    // path.
    r = sh(QString("umask 000 && cp -a '%1/d' '%2' && cp '%1/t.sh' '%2/t.sh'").arg(point, out), tmp.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    const QList<QPair<QString, int>> copies { { "", 0700 }, { "/e", 0700 }, { "/e/f.txt", 0600 }, { "/t.sh", 0600 } };
    for (const auto &copy : copies) {
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(out + copy.first).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), copy.second);
    }
    QCOMPARE(readTestFile(out + "/e/f.txt"), QByteArray("secret\n"));
}

void TestFuseMount::randomOperationsMatchAPlainFile()
{
    MOUNT_OR_SKIP();
    const QString shadow = tmp.path() + "/shadow";
    QVERIFY(QDir().mkpath(shadow));
    // Written by the other thread and read here only after that thread has ended, so it needs no
    // lock.
    QString failure;
    // The requests go to the mount's own thread; this one keeps serving events meanwhile.
    QThread *worker = startThread([&] { failure = randomOperations(point, shadow, 3000, 20261215u); });
    QElapsedTimer clock;
    clock.start();
    // Waits in slices of 20 ms and serves events in between, for at most two minutes; waiting in
    // one piece would block the mount whenever it needs this thread.
    while (!worker->wait(20) && clock.elapsed() < 120000) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const bool finished = worker->isFinished();
    if (!finished) {
        // Ends the requests it is stuck in.
        umount2(point.toUtf8().constData(), MNT_DETACH);
        worker->wait(10000);
    }
    delete worker;
    // Comes before the look at failure, which an unfinished thread might still be writing.
    QVERIFY2(finished, "the random operations did not end");
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // What the storage file holds, not only what the page cache shows.
    const QString name = QFileInfo::exists(shadow + "/r0.bin") ? "r0.bin" : "r1.bin";
    // The renames leave one of the two names, and the shadow folder has told which; the vault must
    // know the file under the same one.
    auto *file = qobject_cast<VYNFile *>(vault->findItem("/" + name));
    QVERIFY(file);
    const QByteArray expected = readTestFile(shadow + "/" + name);
    QCOMPARE(file->getSize(), qint64(expected.size()));
    // Decrypts from the storage file itself, past the mount and the kernel's cache.
    file->decrypt(tmp.path() + "/random.out");
    QVERIFY(readTestFile(tmp.path() + "/random.out") == expected);
}

void TestFuseMount::lostStorageFailsReads()
{
    MOUNT_OR_SKIP();
    const QByteArray content = randomBytes(5000);
    QVERIFY(writeTestFile(point + "/f.bin", content));
    auto *file = qobject_cast<VYNFile *>(vault->findItem("/f.bin"));
    QVERIFY(file);
    QCOMPARE(file->getSize(), qint64(content.size()));
    // The kernel sends the release after close() has returned; an open storage file would still
    // serve reads.
    QTRY_VERIFY_WITH_TIMEOUT(!file->isOpen(), 10000);
    const QString storage = file->getFullPhysicalFileName();
    // Taken away behind the vault's back, while its record still says 5000 bytes.
    QVERIFY(QFile::remove(storage));

    // LC_ALL=C keeps the message in English, as the text is compared. A read that returned zeros
    // or an early end of file would let cat succeed, and the loss would pass for content.
    Run r = sh("LC_ALL=C cat f.bin > /dev/null", point);
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.errors.contains("Input/output error"), qPrintable(r.errors));
    const QString out = tmp.path() + "/lost.out";
    r = run("cp", { point + "/f.bin", out }, tmp.path());
    QVERIFY(r.exitCode != 0);
    // Whatever cp left behind, perhaps nothing, must not look like a complete copy.
    QVERIFY(readTestFile(out) != content);
    // The failures left the record alone and put nothing in the lost file's place.
    QCOMPARE(vault->findItem("/f.bin")->getSize(), qint64(content.size()));
    QVERIFY(!QFile::exists(storage));
}

void TestFuseMount::fsyncedFileIsOnDiskBeforeClose()
{
    if (QStandardPaths::findExecutable("python3").isEmpty())
        QSKIP("python3 is not installed");
    // No autosave may write the indexes meanwhile: only the fsync can have.
    struct TimingBack
    {
        // Taken when the object is made and given back when it goes out of scope, also when a
        // check returns early; the timing is shared by all vaults.
        VaultTiming old = VYNVault::timing();
        ~TimingBack() { VYNVault::setTiming(old); }
    } timingBack;
    VaultTiming slow = timingBack.old;
    // An hour in milliseconds, far beyond the length of this test. It is set before the vault is
    // created.
    slow.autosave = 3600 * 1000;
    VYNVault::setTiming(slow);
    MOUNT_OR_SKIP();
    QVERIFY(!vault->saveVaultVersion());
    const QString source = tmp.path() + "/fsync.src";
    const QByteArray content = randomBytes(70000 + 3);
    QVERIFY(writeTestFile(source, content));

    // Writes and fsyncs, says so, and keeps the file open until its input ends.
    const QString script = "import os, sys\n"
                           "data = open(sys.argv[1], 'rb').read()\n"
                           "fd = os.open('synced.bin', os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)\n"
                           "done = 0\n"
                           "while done < len(data):\n"
                           "    done += os.write(fd, data[done:])\n"
                           "os.fsync(fd)\n"
                           "print('synced', flush=True)\n"
                           "sys.stdin.read()\n"
                           "os.close(fd)\n";
    QProcess python;
    python.setWorkingDirectory(point);
    python.start("python3", { "-c", script, source });
    QVERIFY(python.waitForStarted(5000));
    // Ends when the condition holds, when python has ended or after 60 seconds, and does not tell
    // which; the caller checks the condition itself afterwards.
    auto serveUntil = [&](const std::function<bool()> &done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && python.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
            python.waitForReadyRead(20);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    QByteArray said;
    serveUntil([&] {
        // The output may arrive in pieces, so it is gathered before it is searched.
        said += python.readAllStandardOutput();
        return said.contains("synced");
    });
    QVERIFY2(said.contains("synced"), python.readAllStandardError().constData());

    // The second vault on this folder must not be mounted as well, since its mount point is in
    // use.
    VaultServices::setMountType(0);
    {
        // As the next program finds the folder: the journal holds the promise.
        VaultSetup disk(setup->dir, key, setup->name);
        QVERIFY(disk.open(key));
        QCOMPARE(loadBeside(disk.vault), int(VYNException::NoError));
        auto *file = qobject_cast<VYNFile *>(disk.vault->findItem("/synced.bin"));
        QVERIFY(file);
        QCOMPARE(file->getSize(), qint64(content.size()));
        file->decrypt(tmp.path() + "/synced.out");
        QVERIFY(readTestFile(tmp.path() + "/synced.out") == content);
    }
    // Ends the input that the script is reading, which lets it go on to close its descriptor and
    // finish.
    python.closeWriteChannel();
    serveUntil([&] { return python.state() == QProcess::NotRunning; });
    QCOMPARE(python.exitStatus(), QProcess::NormalExit);
    QCOMPARE(python.exitCode(), 0);
}

// The vault keeps one name per folder whatever its case; through the mount no name stands for
// another one that only resembles it.
void TestFuseMount::namesDifferingInCaseStaySeparate_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("error"); // empty: the command succeeds
    QTest::addColumn<QStringList>("kept"); // "name=content", every entry of the root
    QTest::newRow("create beside another case") << "echo A > Report.txt"
                                                << "echo B > report.txt"
                                                << "File exists" << QStringList { "Report.txt=A\n" };
    QTest::newRow("move onto another case") << "echo x > x.txt && echo y > y.txt"
                                            << "mv x.txt Y.txt"
                                            << "File exists" << QStringList { "x.txt=x\n", "y.txt=y\n" };
    QTest::newRow("folder beside another case") << "mkdir Docs"
                                                << "mkdir docs"
                                                << "File exists" << QStringList { "Docs=" };
    // The name clashes with nothing but the file being renamed, so this one is allowed, and the
    // listing must show the new spelling.
    QTest::newRow("case-only rename") << "echo l > lower.txt"
                                      << "mv lower.txt LOWER.txt" << QString() << QStringList { "LOWER.txt=l\n" };
}

void TestFuseMount::namesDifferingInCaseStaySeparate()
{
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(QString, error);
    QFETCH(QStringList, kept);
    MOUNT_OR_SKIP();
    Run r = sh(before, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    // Fixes the language of the messages for the command under test; the preparation before it is
    // judged by its exit code alone.
    r = sh("export LC_ALL=C; " + command, point);
    if (error.isEmpty()) {
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    } else {
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.errors.contains(error), qPrintable(r.errors));
    }
    QStringList found;
    for (const QString &name : QDir(point).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        const bool folder = QFileInfo(point + "/" + name).isDir();
        // A folder is written with nothing behind the sign, "Docs=", and a file with its content.
        // The listing is sorted by name, so it can be compared as a whole with the expected one.
        found << name + "=" + (folder ? QString() : QString::fromUtf8(readTestFile(point + "/" + name)));
    }
    QCOMPARE(found, kept);
}

void TestFuseMount::rsyncOfNamesDifferingInCaseTellsTheClash()
{
    if (QStandardPaths::findExecutable("rsync").isEmpty())
        QSKIP("rsync is not installed");
    MOUNT_OR_SKIP();
    const QString tree = tmp.path() + "/casetree";
    const QByteArray first = randomBytes(70000);
    // rsync sends the names in byte order: "Index.html" first.
    QVERIFY(writeTestFile(tree + "/Index.html", first));
    QVERIFY(writeTestFile(tree + "/index.html", "the other one"));
    const Run r = run("rsync", { "-a", tree + "/", point + "/site/" }, point);
    // rsync goes on after a file it could not store and tells so by its exit code and a message,
    // so the clash is not lost among the files that went well.
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.errors.contains("File exists"), qPrintable(r.errors));
    QCOMPARE(readTestFile(point + "/site/Index.html"), first);
    // Asks for the exact spelling: the stored "Index.html" must not answer for "index.html".
    QVERIFY(!QFileInfo::exists(point + "/site/index.html"));
}

void TestFuseMount::refusedEntriesAnswerTheirReason_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("error");
    // One more than the 255 bytes Linux allows in a name.
    const QString bytes256(256, QLatin1Char('n'));
    // 128 letters, 256 bytes in UTF-8.
    const QString wide(128, QChar(0xfc));
    QTest::newRow("touch, 256 bytes") << "touch " + bytes256 << "File name too long";
    // Tells a limit counted in bytes from one counted in letters: 128 letters are well below 255,
    // the 256 bytes they take are not.
    QTest::newRow("touch, 128 two-byte letters") << "touch " + wide << "File name too long";
    QTest::newRow("mkdir, 256 bytes") << "mkdir " + bytes256 << "File name too long";
    QTest::newRow("mv, 256 bytes") << "echo x > x.txt && mv x.txt " + bytes256 << "File name too long";
    QTest::newRow("touch, a colon") << "touch a:b"
                                    << "Invalid argument";
    QTest::newRow("mkfifo") << "mkfifo pipe"
                            << "Operation not permitted";
}

// Names and kinds of entry the vault cannot keep are refused with the reason Linux gives.
void TestFuseMount::refusedEntriesAnswerTheirReason()
{
    QFETCH(QString, command);
    QFETCH(QString, error);
    MOUNT_OR_SKIP();
    const Run r = sh("export LC_ALL=C; " + command, point);
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.errors.contains(error), qPrintable(r.errors));
    // QDir::System brings special files into the list, without which a pipe that was made after
    // all would stay unseen.
    QStringList left = QDir(point).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // Made by the "mv" row for its own use; for the other rows there is nothing to remove.
    left.removeOne("x.txt");
    QCOMPARE(left, QStringList());
}

void TestFuseMount::linkCountsAreOneForFilesAndTwoPlusSubFoldersForFolders()
{
    MOUNT_OR_SKIP();
    Run r = sh("mkdir -p d/e d/f d/e/g && echo x > d/x.txt", point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    r = run("stat", { "-c", "%n %h", ".", "d", "d/e", "d/f", "d/e/g", "d/x.txt" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    // A folder counts 2 and one more for each folder directly in it: the root holds d, which makes
    // 3, and d holds e and f, which makes 4. The file x.txt adds nothing to d, and g counts for
    // d/e but not for d.
    QCOMPARE(r.output.split('\n', Qt::SkipEmptyParts),
        QStringList({ ". 3", "d 4", "d/e 3", "d/f 2", "d/e/g 2", "d/x.txt 1" }));
}

void TestFuseMount::readOnlyVaultReadsAndRefusesChanges_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("rm") << "rm a.txt";
    QTest::newRow("rmdir") << "rmdir Empty";
    QTest::newRow("mv") << "mv a.txt z.txt";
    QTest::newRow("mv between folders") << "mv Docs/b.txt b.txt";
    QTest::newRow("mkdir") << "mkdir New";
    QTest::newRow("touch of a new file") << "touch new.txt";
    QTest::newRow("touch of a stored file") << "touch a.txt";
    QTest::newRow("append") << "echo more >> a.txt";
    QTest::newRow("chmod") << "chmod 644 a.txt";
    QTest::newRow("chown") << "chown 0:0 a.txt";
}

// A vault on a write-protected drive: everything reads, and every change is refused at once
// rather than kept in memory for a save that cannot come.
void TestFuseMount::readOnlyVaultReadsAndRefusesChanges()
{
    QFETCH(QString, command);
    MOUNT_OR_SKIP();
    const QByteArray big = randomBytes(150000);
    Run r = sh("mkdir Docs Empty && echo alpha > a.txt && echo beta > Docs/b.txt", point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QVERIFY(writeTestFile(point + "/Docs/big.bin", big));
    for (const char *path : { "/a.txt", "/Docs/b.txt", "/Docs/big.bin" })
        QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<VYNFile *>(vault->findItem(path))->isOpen(), 10000);
    // A release marks the vault a moment after the file is closed: saved once no mark follows the
    // save. (Not a QTRY: it asks its condition again after it held, and a save has effects.)
    QElapsedTimer clock;
    clock.start();
    // Each pass saves, waits 50 ms and looks whether a late release has marked the vault again; if
    // so, the next pass saves once more. A mark left over here would later look like the work of
    // the refused command.
    bool saved = false;
    while (!saved && clock.elapsed() < 10000) {
        saved = vault->save() == int(VYNException::NoError) && !vault->isSaveNeeded();
        QTest::qWait(50);
        saved = saved && !vault->isSaveNeeded();
    }
    QVERIFY(saved);
    QVERIFY(!vault->saveVaultVersion());

    // Comes after the last save, as nothing can be written to the folder from here until
    // release().
    ReadOnlyBind readOnly(setup->dir);
    KW_NEED_READONLY(readOnly);

    const auto contents = [&] {
        return QList<QByteArray> { readTestFile(point + "/a.txt"), readTestFile(point + "/Docs/b.txt"),
            readTestFile(point + "/Docs/big.bin") };
    };
    const QList<QByteArray> stored { "alpha\n", "beta\n", big };
    QVERIFY(contents() == stored);
    // Prints the path and size of each entry. The line break is escaped twice because find, and
    // not the compiler, is to turn it into one.
    const auto listing = [&] { return run("find", { ".", "-printf", "%p %s\\n" }, point).output; };
    const QString before = listing();
    r = sh("export LC_ALL=C; " + command, point);
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.errors.contains("Read-only file system"), qPrintable(r.errors));
    QCOMPARE(listing(), before);
    QVERIFY(contents() == stored);
    // Nothing waits for a save, so the refused change was not taken into memory either.
    QVERIFY(!vault->isSaveNeeded());

    // Writable again, and read by a new run: nothing came back.
    QVERIFY(readOnly.release());
    const std::unique_ptr<VaultSetup> disk = loadedAgain();
    QVERIFY(disk);
    for (const char *path : { "/a.txt", "/Docs", "/Docs/b.txt", "/Docs/big.bin", "/Empty" })
        QVERIFY2(disk->vault->findItem(path), path);
    // a.txt, Docs and Empty; a z.txt, New or new.txt from a refused command would make it 4.
    QCOMPARE(disk->vault->childCount(), 3);
    QCOMPARE(qobject_cast<VYNItemContainer *>(disk->vault->findItem("/Docs"))->childCount(), 2);
    QCOMPARE(decryptedContent(disk->vault->findItem("/a.txt"), tmp.path() + "/ro-a.out"), QByteArray("alpha\n"));
}

void TestFuseMount::timesMoveAsOnThePlainDisk_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command"); // what it prints, when anything, is the time it saw
    QTest::addColumn<QString>("dated"); // the entry whose modification time is watched
    QTest::newRow("mkdir") << "mkdir d"
                           << "mkdir d/e"
                           << "d";
    QTest::newRow("create") << "mkdir d"
                            << "echo x > d/f"
                            << "d";
    QTest::newRow("create, nothing written") << "mkdir d"
                                             << ": > d/f"
                                             << "d";
    QTest::newRow("mknod") << "mkdir d"
                           << "python3 -c \"import os; os.mknod('d/f')\""
                           << "d";
    QTest::newRow("unlink") << "mkdir d && echo x > d/f"
                            << "rm d/f"
                            << "d";
    QTest::newRow("rmdir") << "mkdir -p d/e"
                           << "rmdir d/e"
                           << "d";
    QTest::newRow("rename in its folder") << "mkdir d && echo x > d/f"
                                          << "mv d/f d/g"
                                          << "d";
    QTest::newRow("rename, the folder left") << "mkdir d e && echo x > d/f"
                                             << "mv d/f e/f"
                                             << "d";
    QTest::newRow("rename, the folder entered") << "mkdir d e && echo x > d/f"
                                                << "mv d/f e/f"
                                                << "e";
    QTest::newRow("rename over an entry") << "mkdir d && echo x > d/f && echo y > d/g"
                                          << "mv d/f d/g"
                                          << "d";
    QTest::newRow("O_TRUNC") << "echo some content > f"
                             << ": > f"
                             << "f";
    const QString python = "python3 -c \"import os; %1\"";
    QTest::newRow("truncate") << "echo some content > f" << python.arg("os.truncate('f', 4)") << "f";
    // Prints the time while its descriptor is still open, since the close that follows might set
    // the time as well and hide that the change itself had not.
    QTest::newRow("ftruncate, the file still open")
        << "echo some content > f"
        << python.arg("fd = os.open('f', os.O_RDWR); os.ftruncate(fd, 4); print(int(os.stat('f').st_mtime))") << "f";
    QTest::newRow("write, the file still open")
        << "echo some content > f"
        << python.arg("fd = os.open('f', os.O_WRONLY); os.write(fd, b'y'); print(int(os.stat('f').st_mtime))") << "f";
}

// A change of an entry moves the time of what it changed at once, on the mount as on the disk.
void TestFuseMount::timesMoveAsOnThePlainDisk()
{
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(QString, dated);
    MOUNT_OR_SKIP();
    const QString plain = tmp.path() + "/plain-" + QTest::currentDataTag();
    QVERIFY(QDir().mkpath(plain));
    // A date in 2001, far enough back that a moved time cannot be mistaken for it.
    const qint64 old = 1000000000;
    const auto timeOf = [](const QString &path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_mtime) : qint64(-1);
    };
    QStringList seen;
    for (const QString &dir : { plain, point }) {
        // The date is set after the preparation, whose own steps move the time of the same entry.
        Run r = sh(before + QString(" && touch -d @%1 %2").arg(old).arg(dated), dir);
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
        QCOMPARE(timeOf(dir + "/" + dated), old);
        const qint64 start = QDateTime::currentSecsSinceEpoch();
        r = sh(command, dir);
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
        // A printed time was seen with the file still open and goes before the one found
        // afterwards.
        const qint64 at = r.output.trimmed().isEmpty() ? timeOf(dir + "/" + dated) : r.output.trimmed().toLongLong();
        // One second of slack, because the kernel stamps files from a coarser clock that may lag a
        // little: a start read as 100 and a stamp taken at 99.998 give 99, which still counts as
        // now.
        seen << QString("%1: %2").arg(dir == plain ? "disk" : "mount", at >= start - 1 ? "now" : QString::number(at));
    }
    QCOMPARE(seen, QStringList({ "disk: now", "mount: now" }));
    // The window shows the item's own date.
    QVERIFY(vault->findItem("/" + dated)->getModified().toSecsSinceEpoch() > old);
}

// A name of 255 bytes, which the mount takes, comes out again whole under that name.
void TestFuseMount::longestNameSavesOutWhole()
{
    MOUNT_OR_SKIP();
    // 127 two-byte letters and one byte: 255 bytes.
    const QString name = QString(127, QChar(0xe9)) + "x";
    QCOMPARE(name.toUtf8().size(), 255);
    const QByteArray content = randomBytes(70000);
    QVERIFY(writeTestFile(point + "/" + name, content));
    auto *file = qobject_cast<VYNFile *>(vault->findItem("/" + name));
    QVERIFY(file);
    // The release reaches the mount after the close has returned, so the file may be open for a
    // moment longer.
    QTRY_VERIFY_WITH_TIMEOUT(!file->isOpen(), 10000);
    const QString out = tmp.path() + "/saved-out";
    QVERIFY(QDir().mkpath(out));
    QCOMPARE(decryptedContent(file, out + "/" + name), content);
    // Hidden entries are listed too: a temporary file left beside the target, or a name cut short
    // to make room for a suffix, would show here.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList { name });
}

void TestFuseMount::removedOpenFileLeavesItsFolderAtOnce_data()
{
    QTest::addColumn<QString>("remove");
    QTest::newRow("rm") << "rm d/held.bin";
    // The rename puts another file in the place of the held one, which loses its name without
    // being removed by it. The newcomer is then moved out and removed, so that d is empty in this
    // row as well.
    QTest::newRow("mv over it") << "mv other.bin d/held.bin && mv d/held.bin gone.bin && rm gone.bin";
}

// Removed while a program holds it open: the name goes at once, the program goes on reading and
// writing what it holds, and the stored data go when it closes.
void TestFuseMount::removedOpenFileLeavesItsFolderAtOnce()
{
    QFETCH(QString, remove);
    MOUNT_OR_SKIP();
    const QString plain = tmp.path() + "/plain-" + QTest::currentDataTag();
    const QByteArray content = randomBytes(100000);
    QString id;
    QStringList seen;
    for (const QString &dir : { plain, point }) {
        const bool mounted = dir == point;
        QVERIFY(writeTestFile(dir + "/d/held.bin", content));
        QVERIFY(writeTestFile(dir + "/other.bin", "the other one"));
        if (mounted) {
            auto *file = qobject_cast<VYNFile *>(vault->findItem("/d/held.bin"));
            QVERIFY(file);
            // Noted while the name still leads to the item; after the removal the storage file can
            // be found only by this id.
            id = FileUtils::uuidHex(file->getUuid());
        }
        const int fd = ::open(QFile::encodeName(dir + "/d/held.bin").constData(), O_RDWR);
        QVERIFY(fd >= 0);
        // Closes at the end of each pass, so the descriptor on the mount is closed by the time the
        // vault is checked below the loop.
        const auto closing = qScopeGuard([fd] { ::close(fd); });
        Run r = sh(remove, dir);
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
        // Hidden entries count: a removed file that is kept under a hidden name until its last
        // close would be found here, and would make the rmdir below fail.
        const QStringList left
            = QDir(dir + "/d").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        QCOMPARE(readToTheEnd(fd), content);
        // Written right behind the old end, which makes the nameless file 100004 bytes long; the
        // read after it has to return both parts.
        QCOMPARE(::pwrite(fd, "more", 4, content.size()), ssize_t(4));
        QCOMPARE(::fsync(fd), 0);
        QCOMPARE(readToTheEnd(fd), content + "more");
        // Runs with the descriptor still open, so the folder has to be empty for the vault too,
        // not only in the listing.
        r = run("rmdir", { "d" }, dir);
        seen << QString("%1: rmdir %2").arg(mounted ? "mount" : "disk", r.exitCode == 0 ? "done" : r.errors.trimmed());
    }
    QCOMPARE(seen, QStringList({ "disk: rmdir done", "mount: rmdir done" }));

    // The descriptor is closed: nothing of the file in the vault, then or after a new load.
    QVERIFY(!vault->findItem("/d"));
    const QString storage = VYNFile::storagePath(setup->dir, FileUtils::uuidFromHex(id));
    QElapsedTimer clock;
    clock.start();
    bool saved = false;
    while (!saved && clock.elapsed() < 10000) {
        // The release may come after the first save, so saving is repeated until the storage file
        // is gone, for at most 10 seconds.
        saved = vault->save() == int(VYNException::NoError) && !vault->isSaveNeeded() && !QFileInfo::exists(storage);
        QTest::qWait(50);
    }
    QVERIFY2(!QFileInfo::exists(storage), qPrintable(storage));
    QVERIFY(!vault->saveVaultVersion());
    // A new load must not bring the file back from an index or a journal that still knows it.
    const std::unique_ptr<VaultSetup> disk = loadedAgain();
    QVERIFY(disk);
    QVERIFY(!disk->vault->findItem("/d"));
    QVERIFY(!disk->vault->findItem("/gone.bin"));
    QVERIFY(!QFileInfo::exists(storage));
}

// A file removed while open is the mount's alone: an unload takes it along, and its handle
// answers as the handles of any file of an unloaded vault.
void TestFuseMount::removedOpenFileGoesWithTheVault()
{
    MOUNT_OR_SKIP();
    QVERIFY(!vault->saveVaultVersion());
    QVERIFY(writeTestFile(point + "/held.txt", "still open"));
    // Noted before the unlink, after which the item is no longer found by its name.
    const QString storage = qobject_cast<VYNFile *>(vault->findItem("/held.txt"))->getFullPhysicalFileName();
    const int fd = ::open((point + "/held.txt").toUtf8().constData(), O_RDWR);
    QVERIFY(fd >= 0);
    QCOMPARE(::unlink((point + "/held.txt").toUtf8().constData()), 0);
    QCOMPARE(readToTheEnd(fd), QByteArray("still open"));
    // The vault goes while the file is held: its stored data go with it, or, where a saved index
    // still names them, with the next load's save, the removal being answered. (What the kernel
    // has cached of the file may still answer a read through the descriptor.)
    setup->drop();
    vault = nullptr;
    ::close(fd);
    if (QFileInfo::exists(storage)) {
        std::unique_ptr<VaultSetup> disk = loadedAgain();
        QVERIFY(disk);
        QVERIFY(!disk->vault->findItem("/held.txt"));
        // The load already leaves the file out; this save is what has to remove its stored data.
        QCOMPARE(disk->vault->save(), int(VYNException::NoError));
    }
    QVERIFY(!QFileInfo::exists(storage));
}

// Every file and folder keeps its number while the vault is mounted, also when the kernel forgot
// it and looks it up again, and after a rename; the same through stat, fstat and a listing.
void TestFuseMount::inodeNumbersLastAsLongAsTheMount()
{
    MOUNT_OR_SKIP();
    // Writing to this file needs root. Without it the kernel would keep its nodes, and the
    // repeated lookups would prove nothing.
    if (::access("/proc/sys/vm/drop_caches", W_OK) != 0)
        QSKIP("the kernel's caches cannot be dropped here (not root)");
    // Writing 2 makes the kernel give up cached names and nodes, so the next stat has to ask the
    // file system again. The lists hold the names whose number has changed, so an empty one is the
    // good answer, and the descriptor held during a drop shows that fstat and stat still agree.
    const QString script
        = "python3 - <<'EOF'\n"
          "import os\n"
          "def drop():\n"
          "    with open('/proc/sys/vm/drop_caches', 'w') as f: f.write('2')\n"
          "names = []\n"
          "for i in range(25):\n"
          "    os.mkdir('d%d' % i)\n"
          "    with open('d%d/f' % i, 'w') as f: f.write(str(i))\n"
          "    names += ['d%d' % i, 'd%d/f' % i]\n"
          "first = {n: os.stat(n).st_ino for n in names}\n"
          "print('distinct', len(set(first.values())) == len(names))\n"
          "drop()\n"
          "print('stat', [n for n in names if os.stat(n).st_ino != first[n]])\n"
          "print('listing', [e.name for e in os.scandir('.') if e.inode() != first[e.name]],\n"
          "      [e.name for e in os.scandir('d0') if e.inode() != first['d0/' + e.name]])\n"
          "fd = os.open('d1/f', os.O_RDONLY)\n"
          "drop()\n"
          "print('fstat', os.fstat(fd).st_ino == first['d1/f'], os.stat('d1/f').st_ino == first['d1/f'])\n"
          "os.close(fd)\n"
          "os.rename('d2/f', 'd3/g')\n"
          "os.rename('d4', 'd4b')\n"
          "drop()\n"
          "print('rename', os.stat('d3/g').st_ino == first['d2/f'], os.stat('d4b').st_ino == first['d4'],\n"
          "      os.stat('d4b/f').st_ino == first['d4/f'])\n"
          "EOF";
    QTemporaryDir plain(tmp.path() + "/plain-XXXXXX");
    QVERIFY(plain.isValid());
    const Run onDisk = sh(script, plain.path());
    QVERIFY2(onDisk.exitCode == 0, qPrintable(onDisk.errors));
    // The plain disk is held to a fixed text first, so that a script failing alike in both places
    // cannot pass for agreement.
    QCOMPARE(onDisk.output, QString("distinct True\nstat []\nlisting [] []\nfstat True True\nrename True True True\n"));
    const Run mounted = sh(script, point);
    QVERIFY2(mounted.exitCode == 0, qPrintable(mounted.errors));
    QCOMPARE(mounted.output, onDisk.output);
}

// cp -a compares what it opened with what it listed: a number that changed in between makes it
// skip the file as replaced while being copied. The kernel forgets nodes meanwhile, as under load.
void TestFuseMount::copiesOutOfTheMountFindEveryFileUnchanged()
{
    MOUNT_OR_SKIP();
    const QString tree = tmp.path() + "/many";
    // 20 folders with 100 files each, 2000 small files, so that a copy lasts long enough for the
    // caches to be dropped in the middle of it.
    Run r = sh("mkdir -p many && cd many && for d in $(seq 20); do mkdir $d && (cd $d && for f in $(seq 100); do "
               "echo $d$f > $f; done) || exit 1; done",
        tmp.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    r = run("cp", { "-a", tree, point + "/" }, point);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    // Without root the copies are still made and compared, with the caches left alone.
    const bool dropping = ::access("/proc/sys/vm/drop_caches", W_OK) == 0;
    QProcess dropper;
    if (dropping) {
        dropper.start("sh", { "-c", "while :; do echo 2 > /proc/sys/vm/drop_caches; sleep 0.01; done" });
        QVERIFY(dropper.waitForStarted(5000));
    }
    // The loop in the shell has no end of its own, so it is killed on every way out of the test
    // from here on. Where nothing was started, there is nothing to kill.
    const auto stopping = qScopeGuard([&] {
        dropper.kill();
        dropper.waitForFinished(5000);
    });
    for (int i = 0; i < 5; ++i) {
        const QString out = tmp.path() + QString("/many-out-%1").arg(i);
        r = run("cp", { "-a", point + "/many", out }, tmp.path());
        // The error output has to be empty as well, so that a mere warning about a file fails the
        // test too.
        QVERIFY2(r.exitCode == 0 && r.errors.isEmpty(), qPrintable(QString("copy %1: %2").arg(i).arg(r.errors)));
        r = run("diff", { "-r", tree, out }, tmp.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    }
}

namespace {

// A Python script for sh, its lines given here.
QString python(const QString &lines)
{
    // The quotes around EOF keep the shell from expanding anything in the lines. The closing EOF
    // has to stand alone on its line, so whatever is put behind this text must begin with a line
    // break.
    return "python3 - <<'EOF'\nimport os, stat\n" + lines + "\nEOF";
}

}

void TestFuseMount::programsSeeWhatThePlainDiskShows_data()
{
    QTest::addColumn<QString>("script");
    const QString name256(256, QLatin1Char('n'));
    // 64 MiB are 67108864 bytes that nobody wrote; cmp reads them all and finds nothing but zeros
    // if the growth is answered as on the disk.
    QTest::newRow("truncate -s 64M reads back zeros")
        << "truncate -s 64M f && stat -c %s f && cmp -n 67108864 f /dev/zero && echo zeros";
    // A semicolon before the stat, so that the size is shown also after a refusal and the row
    // compares both the message and what is left of the file.
    QTest::newRow("truncate past the largest file") << "touch f && truncate -s 999999999999999 f; stat -c %s f";
    // -S looks for holes, and a file that reports no blocks would be packed as one large hole and
    // come out as zeros.
    QTest::newRow("tar -S keeps the data")
        << "head -c 300000 /dev/urandom > f && tar -S -cf \"$T/s.tar\" f"
           " && mkdir out && tar -xf \"$T/s.tar\" -C out && cmp f out/f && echo same";
    // Checks just for more than 0, since the exact figure depends on how each file system lays out
    // its blocks.
    QTest::newRow("du counts the data") << "head -c 100000 /dev/urandom > f && [ \"$(du -k f | cut -f1)\" -gt 0 ]"
                                           " && [ \"$(du -sk . | cut -f1)\" -gt 0 ] && echo counted";
    QTest::newRow("flock makes its lock file") << "flock ./lockfile -c true && ls";
    QTest::newRow("open for reading with O_CREAT")
        << python("os.close(os.open('p', os.O_RDONLY | os.O_CREAT))\nprint(os.path.isfile('p'))");
    QTest::newRow("open for reading with O_CREAT | O_EXCL, twice")
        << python("for i in range(2):\n"
                  "    try:\n"
                  "        os.close(os.open('p', os.O_RDONLY | os.O_CREAT | os.O_EXCL)); print('made')\n"
                  "    except OSError as e:\n"
                  "        print(e.strerror)");
    QTest::newRow("open for reading with O_CREAT, 256 bytes") << python("try:\n"
                                                                        "    os.open('"
        + name256
        + "', os.O_RDONLY | os.O_CREAT)\n"
          "except OSError as e:\n"
          "    print(e.strerror)");
    // The access time must stay at 2010 while the other moves to 2005; the row after it tries the
    // reverse.
    QTest::newRow("touch -m -d") << "echo x > f && touch -d '2010-01-01 00:00' f && touch -m -d '2005-01-01 00:00' f"
                                    " && stat -c '%X %Y' f";
    QTest::newRow("touch -a -d") << "echo x > f && touch -d '2010-01-01 00:00' f && touch -a -d '2012-01-01 00:00' f"
                                    " && stat -c '%X %Y' f";
    QTest::newRow("touch -m") << "echo x > f && touch -d '2010-01-01 00:00' f && touch -m f && stat -c %X f"
                                 " && [ \"$(stat -c %Y f)\" -gt 1300000000 ] && echo moved";
    QTest::newRow("cat of a removed open file")
        << "echo content > f && exec 3<f && rm f && cat <&3 && stat -L -c '%h %s' /dev/fd/3";
    QTest::newRow("fstat of a removed open file")
        << python("fd = os.open('f', os.O_RDWR | os.O_CREAT)\nos.write(fd, b'12345')\nos.unlink('f')\n"
                  "st = os.fstat(fd)\nprint(st.st_nlink, st.st_size, stat.S_ISREG(st.st_mode))\n"
                  "os.ftruncate(fd, 2)\nprint(os.fstat(fd).st_size, os.listdir('.'))");
    QTest::newRow("fstat of a file replaced by a rename")
        << "echo old > g && echo new > f && exec 3<g && mv f g && cat <&3 g && stat -L -c '%h %s' /dev/fd/3";
    // Past the kernel's attribute cache (1 s), so that the mount answers by the path it has now.
    QTest::newRow("fstat of a removed open file whose folder moved")
        << "mkdir d && echo x > d/f && exec 3<d/f && rm d/f && mv d e && sleep 1.2 && stat -L -c '%h %s' /dev/fd/3 && "
           "ls -A e";
    // Each command fails and the last one does not, which gives the exit code 0 asked of the plain
    // disk; what is compared are the messages.
    QTest::newRow("stat, rm, rmdir, cat and ls of 256 bytes")
        << QString("stat %1; rm %1; rmdir %1; cat %1; ls %1; echo done").arg(name256);
}

// Programs meet the answers a local Linux file system gives, run beside a plain folder of the same
// disk.
void TestFuseMount::programsSeeWhatThePlainDiskShows()
{
    QFETCH(QString, script);
    MOUNT_OR_SKIP();
    QTemporaryDir plain(tmp.path() + "/plain-XXXXXX");
    // Archives go here through $T, outside the folder under test, so they do not appear in its
    // listings.
    QTemporaryDir scratch(tmp.path() + "/scratch-XXXXXX");
    QVERIFY(plain.isValid() && scratch.isValid());
    const auto answer = [&](const QString &dir, const QString &scratchDir) {
        QDir().mkpath(scratchDir);
        // Messages and output are joined in the order they come, and the script's exit code is
        // printed behind them, so one comparison covers all three. The line break before the brace
        // keeps the closing EOF of a python script alone on its line.
        return sh("export LC_ALL=C TZ=UTC T='" + scratchDir + "'; { " + script + "\n} 2>&1; echo \"exit $?\"", dir)
            .output;
    };
    const QString onDisk = answer(plain.path(), scratch.path() + "/disk");
    // Demands success on the plain disk, so a script that cannot work on this machine is not taken
    // for agreement.
    QVERIFY2(onDisk.endsWith("exit 0\n"), qPrintable(onDisk));
    QCOMPARE(answer(point, scratch.path() + "/mount"), onDisk);
}

void TestFuseMount::growthPastTheDriveIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("truncate") << "truncate -s 900T f";
    // More than the whole drive of 256 MiB, yet a size that a file may well have, unlike the 900
    // TiB of the other rows.
    QTest::newRow("truncate past the free space") << "truncate -s 300M f";
    QTest::newRow("ftruncate") << python("os.ftruncate(os.open('f', os.O_WRONLY), 900 << 40)");
    // A single byte, but the file would have to reach up to 900 TiB to hold it.
    QTest::newRow("a write far past the end") << python("os.pwrite(os.open('f', os.O_WRONLY), b'x', 900 << 40)");
}

// A growth the vault's drive cannot hold is refused before anything is written, so the drive is
// never filled on the way to the answer.
void TestFuseMount::growthPastTheDriveIsRefusedAtOnce()
{
    QFETCH(QString, script);
    drive = std::make_unique<Tmpfs>(tmp.path() + "/small", "size=256m");
    KW_NEED_TMPFS(*drive);
    const QString dir = tmp.path() + "/small/vault";
    // Called directly, as the macros give no way to choose the folder; the skip is the same.
    if (!mount(QString(), dir))
        QSKIP(qPrintable(fuseReason.isEmpty() ? QString("no mount") : fuseReason));
    QVERIFY(writeTestFile(point + "/f", "keep\n"));
    QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<VYNFile *>(vault->findItem("/f"))->isOpen(), 10000);
    const auto freeBytes = [&] {
        struct statvfs st;
        // Blocks open to ordinary users times their size, which gives bytes; -1 when the drive
        // cannot be asked.
        return ::statvfs(dir.toUtf8().constData(), &st) == 0 ? qint64(st.f_bavail) * qint64(st.f_frsize) : -1;
    };
    const qint64 before = freeBytes();
    QElapsedTimer clock;
    clock.start();
    const Run r = sh("export LC_ALL=C; " + script, point);
    qInfo() << "answered in" << clock.elapsed() << "ms";
    QVERIFY(r.exitCode != 0);
    // Either reason is right: the size may be beyond what a file can have, or merely beyond what
    // the drive has left.
    QVERIFY2(r.errors.contains("File too large") || r.errors.contains("No space left on device"), qPrintable(r.errors));
    QCOMPARE(QFileInfo(point + "/f").size(), qint64(5));
    QCOMPARE(readTestFile(point + "/f"), QByteArray("keep\n"));
    // Allows 1 MiB for what the vault may save meanwhile. Filling the drive with zeros on the way
    // to the refusal would move it by far more.
    QVERIFY2(qAbs(freeBytes() - before) < (1 << 20), qPrintable(QString("%1 -> %2").arg(before).arg(freeBytes())));
}

void TestFuseMount::blocksCountThePlainContent_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blocks");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one byte") << 1 << 1;
    QTest::newRow("one block") << 512 << 1;
    QTest::newRow("a byte more") << 513 << 2;
    // Counted in units of 512 bytes and rounded up: 100000 / 512 is 195.3, so 196. With the header
    // of the storage file counted in it would be 197, so this row also shows that the plain
    // content is meant.
    QTest::newRow("100000 bytes") << 100000 << 196;
}

// tar -S, du and cp --sparse take a file without blocks for a hole.
void TestFuseMount::blocksCountThePlainContent()
{
    QFETCH(int, size);
    QFETCH(int, blocks);
    MOUNT_OR_SKIP();
    QVERIFY(writeTestFile(point + "/f", QByteArray(size, 'x')));
    const Run r = run("stat", { "-c", "%s %b %B %o", "f" }, point);
    // The last figure is the block size offered to programs, which has to be the size the mount
    // transfers at once.
    QCOMPARE(r.output.trimmed(), QString("%1 %2 512 %3").arg(size).arg(blocks).arg(FuseOperations::transferSize));
}

void TestFuseMount::namesNotInUtf8AreRefused_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("count");
    const QString notUtf8 = "Invalid or incomplete multibyte or wide character";
    // The bytes 377 and 376 (octal) cannot occur in UTF-8, and a lenient decoder turns each into
    // the same replacement character. Both names would then become one file, with "two" written
    // over "one"; here both are refused, which makes two messages.
    QTest::newRow("two files whose names decode alike")
        << "printf one > \"$(printf 'c\\377.txt')\"; printf two > \"$(printf 'c\\376.txt')\"" << notUtf8 << 2;
    QTest::newRow("a Latin-1 name") << "echo x > \"$(printf 'lat\\351.txt')\"" << notUtf8 << 1;
    QTest::newRow("mkdir") << "mkdir \"$(printf 'd\\377')\"" << notUtf8 << 1;
    // A name given as bytes reaches the system unchanged, whatever encoding python uses for text.
    QTest::newRow("mknod") << python("os.mknod(b'n\\xff', stat.S_IFREG | 0o600)") << notUtf8 << 1;
    QTest::newRow("mv") << "mv a.txt \"$(printf 'm\\377.txt')\"" << notUtf8 << 1;
    // The decoded name does exist in the folder, so the lookup has to fail on the bytes themselves
    // and must not hand out the other file's content.
    QTest::newRow("cat of a name that decodes to a stored one") << "cat \"$(printf 'c\\377.txt')\""
                                                                << "No such file or directory" << 1;
}

// No name is made into another by decoding: what is not UTF-8 is refused, and no file takes the
// place of another.
void TestFuseMount::namesNotInUtf8AreRefused()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    QFETCH(int, count);
    MOUNT_OR_SKIP();
    // The three bytes are the replacement character U+FFFD in UTF-8, so this is a proper name, and
    // the very one that the broken names decode to.
    const QString replaced = QString::fromUtf8("c\xef\xbf\xbd.txt");
    QVERIFY(writeTestFile(point + "/a.txt", "alpha"));
    QVERIFY(writeTestFile(point + "/" + replaced, "zero"));
    const Run r = sh("export LC_ALL=C; " + script, point);
    QVERIFY(r.exitCode != 0);
    // Counted and not merely searched for, so that in the row with two files one refusal cannot
    // hide that the other file was taken.
    QVERIFY2(r.errors.count(error) == count, qPrintable(r.errors));
    QCOMPARE(QDir(point).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        QStringList({ "a.txt", replaced }));
    QCOMPARE(readTestFile(point + "/a.txt"), QByteArray("alpha"));
    QCOMPARE(readTestFile(point + "/" + replaced), QByteArray("zero"));
    // Asked of the vault as well, since an entry could have been stored there without the listing
    // showing it.
    QCOMPARE(vault->childCount(), 2);
}

KW_TEST_MAIN(TestFuseMount)
#include "tst_fusemount.moc"
