#ifndef BENCHCOMMON_H
#define BENCHCOMMON_H

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QString>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

// Keeps every run's throughput (bytes per second) and real time per iteration (seconds, the
// quickest of repeated runs) by name while printing as usual, so a benchmark can print ratios
// between runs measured in the same binary.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    QMap<QString, double> speed;
    QMap<QString, double> seconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const QString name = QString::fromStdString(run.benchmark_name());
            // Of repeated runs the quickest, the one least disturbed by other load.
            const double perIteration = run.iterations > 0 ? run.real_accumulated_time / double(run.iterations) : 0;
            if (perIteration > 0 && (!seconds.contains(name) || perIteration < seconds.value(name)))
                seconds.insert(name, perIteration);
            const auto it = run.counters.find("bytes_per_second");
            if (it != run.counters.end())
                speed.insert(name, it->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// One line of a ratio table: both throughputs in MB/s and mine against base, for the 0.9 target.
inline void printRatio(const CollectingReporter &reporter, const char *mine, const char *base)
{
    const double m = reporter.speed.value(QLatin1String(mine));
    const double b = reporter.speed.value(QLatin1String(base));
    if (m > 0 && b > 0)
        std::printf("%-40s %-40s %8.0f %8.0f %6.2f  >= 0.9\n", mine, base, m / 1e6, b / 1e6, m / b);
}

// A file of the given size in 64 KiB runs of one byte pattern; false when it cannot be written.
inline bool writePatternFile(const QString &path, qint64 size)
{
    const int chunk = 64 << 10;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray buffer(chunk, Qt::Uninitialized);
    for (int i = 0; i < chunk; ++i)
        buffer[i] = char(i * 131 + 7);
    for (qint64 at = 0; at < size; at += chunk) {
        if (file.write(buffer.constData(), qMin<qint64>(chunk, size - at)) < 0)
            return false;
    }
    return true;
}

// A sparse file of the given size and modification time (to the millisecond); false on failure.
inline bool makeSparseFile(const QString &path, qint64 size, const QDateTime &time)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const qint64 ms = time.toMSecsSinceEpoch();
    struct timespec times[2];
    times[0].tv_sec = time_t(ms / 1000);
    times[0].tv_nsec = long(ms % 1000) * 1000000L;
    times[1] = times[0];
    const bool ok = ::ftruncate(fd, size) == 0 && ::futimens(fd, times) == 0;
    ::close(fd);
    return ok;
}

#ifdef BENCH_WITH_VAULT
#include "processsetup.h"
#include "vaultservices.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QCoreApplication>

#include <memory>

// The start of a bench of vaults without a window: the process set up, the log quiet, nothing
// mounted, and Google Benchmark's own arguments taken. The application lives as long as the result.
inline std::unique_ptr<QCoreApplication> startVaultBench(int &argc, char **argv)
{
    setUpProcess();
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    setLogLevel(Fatal);
    VaultServices::setMountType(0);
    benchmark::Initialize(&argc, argv);
    return app;
}

// What the file-system root is to vaults, without the vault list.
class BenchRoot : public VYNItemContainer
{
public:
    BenchRoot()
        : VYNItemContainer(QStringLiteral("Vaults"), nullptr)
    {
        setLoaded(true);
    }
    int type() const override { return TypeRoot; }
    bool isRoot() const override { return true; }
    bool canAddFolders() const override { return false; }
    bool canAddFiles() const override { return false; }
    QString getPath_imp() override { return QString(); }
};

#include "vynfile.h"
#include "vynvault.h"

#include <QDir>

// A loaded vault in dir below root, with a folder of the given name holding that many files of
// 20 bytes, all saved; null when the save failed.
inline VYNVault *savedVaultWithFolder(BenchRoot &root, const QString &dir, const QString &folder, int files)
{
    QDir().mkpath(dir);
    VYNVault *vault = root.addVault(QStringLiteral("Bench"), dir, CipherAes128, VYNKey::fromHex(QString(256, 'f')));
    vault->setLoaded(true);
    vault->createStorageDirs();
    VYNFolder *many = vault->addFolder(folder);
    for (int i = 0; i < files; ++i)
        many->addFile(QStringLiteral("p%1.txt").arg(i, 5, 10, QLatin1Char('0')))->setSize(20);
    return vault->save() == 0 && !vault->saveVaultVersion() ? vault : nullptr;
}
#endif

#endif
