// How long a program writing through the mount waits while the vault is backed up: a vault of
// 1 GiB (or the MiB given) is filled through its mount, then one thread writes 64 KiB in place,
// with an fsync every eighth write, and times each call, first alone and then during a backup of
// the vault. The longest of those calls is the stall the backup's closing moment costs a writer;
// the backup's own log line says how long it held the vault's changes. Run as root where
// /dev/fuse is usable, in a folder on the drive to measure.

#define BENCH_WITH_VAULT
#include "backup.h"
#include "benchcommon.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Calls
{
    std::vector<double> ms;
    double longest() const { return ms.empty() ? 0 : *std::max_element(ms.cbegin(), ms.cend()); }
    double at(double share)
    {
        if (ms.empty())
            return 0;
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, size_t(double(ms.size()) * share))];
    }
};

bool fill(const QString &path, qint64 bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const QByteArray chunk(128 * 1024, 'f');
    bool ok = true;
    for (qint64 at = 0; ok && at < bytes; at += chunk.size())
        ok = ::write(fd, chunk.constData(), size_t(chunk.size())) == chunk.size();
    return ::close(fd) == 0 && ok;
}

struct Writes
{
    Calls writes;
    Calls syncs;
};

// Writes until stop, timing each write and each fsync.
Writes writeUntil(const QString &path, const std::atomic<bool> &stop)
{
    Writes calls;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
    if (fd < 0)
        return calls;
    const QByteArray chunk(64 * 1024, 'w');
    for (int n = 0; !stop.load(); ++n) {
        QElapsedTimer clock;
        clock.start();
        const off_t at = off_t(n % 64) * chunk.size();
        bool ok = ::pwrite(fd, chunk.constData(), size_t(chunk.size()), at) == chunk.size();
        calls.writes.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (ok && n % 8 == 7) {
            // A sync waits for the drive too, which the backup keeps busy.
            clock.restart();
            ok = ::fsync(fd) == 0;
            calls.syncs.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        if (!ok) {
            std::fprintf(stderr, "a write through the mount failed\n");
            break;
        }
    }
    ::close(fd);
    return calls;
}

void print(const char *what, Calls calls)
{
    std::printf("%-32s %8zu calls  median %8.3f ms  99%% %8.3f ms  longest %8.1f ms\n", what, calls.ms.size(),
        calls.at(0.5), calls.at(0.99), calls.longest());
}

void print(const char *when, const Writes &calls)
{
    print((QByteArray("writes ") + when).constData(), calls.writes);
    print((QByteArray("fsyncs ") + when).constData(), calls.syncs);
}

}

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    setLogLevel(Info);
    const qint64 mib = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 1024;
    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/kw-bench-backupstall-XXXXXX"));
    qputenv("HOME", QFile::encodeName(work.filePath(QStringLiteral("home"))));
    QDir().mkpath(work.filePath(QStringLiteral("home")));
    VaultServices::setMasterKey(VYNKey::fromPassword(QStringLiteral("bench"), false));
    VaultServices::setMountType(1);
    BenchRoot root;
    VYNVault *vault
        = root.addVault(QStringLiteral("Stall"), work.filePath(QStringLiteral("vault")), CipherAes128, VYNKey());
    if (vault->createStorageDirs() != 0 || vault->saveVaultVersion()) {
        std::fprintf(stderr, "cannot create the vault folders\n");
        return 1;
    }
    vault->setLoaded(true);
    const QString point = vault->getMountDir();
    for (int i = 0; i < 100; ++i) {
        struct statfs st;
        if (::statfs(QFile::encodeName(point).constData(), &st) == 0 && st.f_type == 0x65735546)
            break;
        QThread::msleep(50);
    }
    if (!vault->isMounted()) {
        std::fprintf(stderr, "the vault could not be mounted here\n");
        return 77;
    }
    QElapsedTimer clock;
    clock.start();
    const qint64 fileBytes = 16 << 20;
    for (qint64 i = 0; i * fileBytes < mib << 20; ++i) {
        if (!fill(point + QStringLiteral("/data%1.bin").arg(i), fileBytes)) {
            std::fprintf(stderr, "filling the vault failed\n");
            return 1;
        }
    }
    if (!fill(point + QStringLiteral("/written.bin"), 4 << 20) || vault->save() != 0) {
        std::fprintf(stderr, "filling the vault failed\n");
        return 1;
    }
    std::printf("vault of %lld MiB filled through the mount in %.1f s\n", mib, double(clock.elapsed()) / 1000);

    std::atomic<bool> stop { false };
    Writes alone;
    std::thread quiet([&] { alone = writeUntil(point + QStringLiteral("/written.bin"), stop); });
    QThread::msleep(3000);
    stop.store(true);
    quiet.join();
    print("without a backup", alone);

    stop.store(false);
    Writes during;
    std::thread writer([&] { during = writeUntil(point + QStringLiteral("/written.bin"), stop); });
    QThread::msleep(200);
    Backup backup;
    clock.restart();
    const int result = backup.backupVault(vault, work.filePath(QStringLiteral("backups")), false, 0);
    const double seconds = double(clock.elapsed()) / 1000;
    stop.store(true);
    writer.join();
    std::printf("backup: %s in %.1f s %s\n", result == Backup::Copied ? "complete" : "failed", seconds,
        qPrintable(backup.errorText()));
    print("during the backup", during);
    vault->unload();
    return result == Backup::Copied ? 0 : 1;
}
