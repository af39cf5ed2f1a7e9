// What the start-up wipe of an earlier run's leftovers costs: the temporary root holding 10,000
// plain copies (opened files and drag-out exports in folders per vault), and the empty root of a
// clean start, the look for dead mounts included. Targets: under 2 s and under 1 ms. The wiped
// names are removed in the background after the start has gone on; that is not timed.

#include "fileutils.h"
#include "fuseworker.h"
#include "processsetup.h"
#include "vynlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

// files copies of 1 to 16 KiB in folders of 100, as openings and exports leave them.
bool plantLeftovers(const QString &root, int files)
{
    const QByteArray content(16 << 10, 'p');
    for (int i = 0; i < files; ++i) {
        const QString folder = root + QStringLiteral("/{vault-%1}/Docs").arg(i / 100);
        if (i % 100 == 0 && !QDir().mkpath(folder))
            return false;
        QFile file(folder + QStringLiteral("/copy %1.txt").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(content.constData(), 1024 * (1 + i % 16)) < 0)
            return false;
    }
    return true;
}

void BM_SweepLeftovers(benchmark::State &state)
{
    const int files = int(state.range(0));
    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/kw-bench-sweep-XXXXXX"));
    FileUtils::setTempPath(work.filePath(QStringLiteral("VYN Keepwell")));
    const QString root = FileUtils::tempPath();
    for (auto _ : state) {
        state.PauseTiming();
        const bool planted = plantLeftovers(root, files);
        // Written back first, so the sweep's one sync measures its own writes only.
        ::sync();
        state.ResumeTiming();
        if (!planted || FileUtils::sweepTempRoot() != files) {
            state.SkipWithError("sweep failed");
            break;
        }
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        state.ResumeTiming();
    }
    state.counters["files"] = files;
}

void BM_StartWithEmptyRoot(benchmark::State &state)
{
    // The background removal of the runs before is not this start's.
    QThreadPool::globalInstance()->waitForDone();
    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/kw-bench-sweep-XXXXXX"));
    qputenv("HOME", QFile::encodeName(work.path()));
    QDir().mkpath(work.filePath(QStringLiteral("My Vaults/Vault")));
    FileUtils::setTempPath(work.filePath(QStringLiteral("VYN Keepwell")));
    for (auto _ : state) {
        if (FileUtils::sweepTempRoot() != 0 || FuseWorker::detachStaleMounts() != 0) {
            state.SkipWithError("empty root not empty");
            break;
        }
    }
}

}

BENCHMARK(BM_SweepLeftovers)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartWithEmptyRoot)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    setLogLevel(Fatal);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
