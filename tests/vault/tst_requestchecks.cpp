// Each change through the mount asks the disk for the vault's state (its lock file at its name,
// its folder at its path, whether its drive can be written) once, however many steps of the
// request want the answer. The asks are counted where they reach the C library.
#include "mounttestutil.h"
#include "testmain.h"
#include "vaultwritelock.h"
#include "vynvault.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// The paths counted, set before the mount's thread starts and kept to the end of the process.
struct Counted
{
    QByteArray lock;
    QByteArray folder;
};
std::atomic<const Counted *> counted { nullptr };
std::atomic<int> lockLooks { 0 };
std::atomic<int> folderLooks { 0 };
std::atomic<int> driveAsks { 0 };

// Only the mount's thread: the heartbeat and the pool's tasks look at the vault on their own.
bool onMountThread()
{
    char name[17] = {};
    return ::prctl(PR_GET_NAME, name) == 0 && std::strcmp(name, "FuseWorker") == 0;
}

void count(std::atomic<int> &counter, const char *path, QByteArray Counted::*which)
{
    const Counted *paths = counted.load();
    if (path && paths && paths->*which == path && onMountThread())
        counter.fetch_add(1);
}

template<typename F> F real(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}

// Ahead of the C library's: the vault's library is linked into this program.
extern "C" int lstat64(const char *path, struct stat64 *st)
{
    static const auto next = real<int (*)(const char *, struct stat64 *)>("lstat64");
    count(lockLooks, path, &Counted::lock);
    return next(path, st);
}

extern "C" int stat64(const char *path, struct stat64 *st)
{
    static const auto next = real<int (*)(const char *, struct stat64 *)>("stat64");
    count(folderLooks, path, &Counted::folder);
    return next(path, st);
}

extern "C" int access(const char *path, int mode)
{
    static const auto next = real<int (*)(const char *, int)>("access");
    count(driveAsks, path, &Counted::folder);
    return next(path, mode);
}

class TestRequestChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachChangeAsksTheVaultsStateOnce_data();
    void eachChangeAsksTheVaultsStateOnce();

private:
    QTemporaryDir tmp;
    QString home;
    QString point;
    QString reason;
    VYNKey key = VYNKey::fromHex(QString(256, 'c'));
    std::unique_ptr<VaultSetup> setup;
};

void TestRequestChecks::initTestCase()
{
    QVERIFY(tmp.isValid());
    home = tmp.path() + "/home";
    reason = setUpMountHome(home);
    if (!reason.isEmpty())
        return;
    const QString dir = tmp.path() + "/vault";
    counted.store(new Counted { QFile::encodeName(dir + "/" + VaultWriteLock::fileName()), QFile::encodeName(dir) });
    point = mountFreshVault(setup, dir, key, "Checked", home, reason);
    if (point.isEmpty())
        return;
    QCOMPARE(setup->vault->writeAccess(), int(VaultWriteLock::Held));
    QVERIFY(QDir().mkdir(point + "/kept"));
    QVERIFY(QFile(point + "/kept/old.txt").open(QIODevice::WriteOnly));
}

void TestRequestChecks::cleanupTestCase()
{
    setup.reset();
    detachLeftMounts(point);
}

void TestRequestChecks::eachChangeAsksTheVaultsStateOnce_data()
{
    // Each row sends the mount one change (and look-ups, which ask nothing of the vault's state).
    QTest::addColumn<int>("change");
    QTest::newRow("create") << 0;
    QTest::newRow("write") << 1;
    QTest::newRow("times") << 2;
    QTest::newRow("mkdir") << 3;
    QTest::newRow("unlink") << 4;
}

void TestRequestChecks::eachChangeAsksTheVaultsStateOnce()
{
    if (point.isEmpty())
        QSKIP(qPrintable(reason));
    QFETCH(int, change);
    static int serial = 0;
    const QByteArray name = QFile::encodeName(point + "/kept/f" + QString::number(++serial));
    int fd = -1;
    // The file a write goes to is made and opened first, outside the count.
    if (change == 1)
        QVERIFY((fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)) >= 0);
    const QByteArray old = QFile::encodeName(point + "/kept/old.txt");
    lockLooks.store(0);
    folderLooks.store(0);
    driveAsks.store(0);
    switch (change) {
    case 0:
        QVERIFY((fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)) >= 0);
        break;
    case 1:
        QCOMPARE(::pwrite(fd, "0123456789", 10, 0), ssize_t(10));
        break;
    case 2: {
        const struct timeval times[2] = { { 1000000, 0 }, { 2000000, 0 } };
        QCOMPARE(::utimes(old.constData(), times), 0);
        break;
    }
    case 3:
        QCOMPARE(::mkdir(name.constData(), 0755), 0);
        break;
    case 4:
        QVERIFY(QFile(QFile::decodeName(name)).open(QIODevice::WriteOnly));
        lockLooks.store(0);
        folderLooks.store(0);
        driveAsks.store(0);
        QCOMPARE(::unlink(name.constData()), 0);
        break;
    }
    const int lock = lockLooks.load();
    const int folder = folderLooks.load();
    const int drive = driveAsks.load();
    if (fd >= 0)
        ::close(fd);
    // Asked at all: a change is never made unchecked.
    QCOMPARE(lock, 1);
    QCOMPARE(drive, 1);
    QVERIFY2(folder <= 1, qPrintable(QString("the vault folder was looked at %1 times").arg(folder)));
}

KW_TEST_GUILESS_MAIN(TestRequestChecks)
#include "tst_requestchecks.moc"
