// Archive pass over an unchanged format-3 vault: N storage files in the 256 storage folders, each
// with one revision of the same bytes, so the pass lists and compares everything and copies
// nothing. The revisions are as an earlier version made them, without their source's time: the
// first pass reads each pair and gives it that time, and the quickest of the passes (what every
// later pass costs) is the figure. Prints the time per storage file and the ratio of 200,000 files
// to 100,000.

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "fileutils.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynarchive.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

struct ArchivedVault
{
    QTemporaryDir work { QDir::currentPath() + QStringLiteral("/kw-bench-archive-XXXXXX") };
    std::unique_ptr<BenchRoot> root;
    VYNVault *vault = nullptr;

    ~ArchivedVault()
    {
        if (root)
            root->clear_imp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool make(int files)
    {
        const QString dir = work.filePath(QStringLiteral("vault"));
        QDir().mkpath(dir);
        root.reset(new BenchRoot);
        vault = root->addVault(QStringLiteral("Bench"), dir, CipherAes128, VYNKey());
        vault->setLoaded(true);
        if (vault->saveVaultVersion() || vault->createStorageDirs() != 0)
            return false;
        const qint64 base = 1704164645; // 2024-01-02
        for (int i = 0; i < files; ++i) {
            const QString uuid32 = FileUtils::uuidHex(QUuid::createUuid());
            const QString storage = dir + QLatin1Char('/') + uuid32.left(2) + QLatin1Char('/') + uuid32;
            const qint64 size = 512 + i % 4096;
            // Below the second, as a file system with fine times keeps them.
            const QDateTime time = QDateTime::fromSecsSinceEpoch(base + i, Qt::UTC).addMSecs(1 + i % 999);
            if (!makeSparseFile(storage, size, time)
                || !makeSparseFile(
                    storage + VYNArchive::revisionSuffix(time.toMSecsSinceEpoch()), size, time.addSecs(1)))
                return false;
        }
        VYNSettings::instance()->setValue(QStringLiteral("Bench/NumberOfVersions"), 3);
        return true;
    }
};

// The quickest of a few passes, in seconds; -1 when a pass plans any step.
double timePasses(VYNVault *vault)
{
    int planned = 0;
    const QMetaObject::Connection announce = QObject::connect(vault, &VYNVault::itemArchiveScan,
        [&planned](int steps) { planned += steps > 0 ? steps : 0; }); // direct: the pass runs here
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer clock;
        clock.start();
        const int result = VYNArchive::archiveVault(vault, QString(), false);
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (result != 0 || planned != 0) {
            best = -1;
            break;
        }
        if (best < 0 || seconds < best)
            best = seconds;
    }
    QObject::disconnect(announce);
    return best;
}

QMap<int, double> perFile;

void BM_ArchivePass(benchmark::State &state)
{
    const int files = int(state.range(0));
    ArchivedVault setup;
    if (!setup.make(files)) {
        state.SkipWithError("setting up failed");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        seconds = timePasses(setup.vault);
        if (seconds < 0) {
            state.SkipWithError("the pass found changes");
            return;
        }
        state.SetIterationTime(seconds);
    }
    const double us = seconds * 1e6 / files;
    state.counters["us_per_file"] = us;
    perFile.insert(files, us);
}

}

BENCHMARK(BM_ArchivePass)->Arg(100000)->Arg(200000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    const auto app = startVaultBench(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double small = perFile.value(100000);
    const double large = perFile.value(200000);
    if (small > 0 && large > 0)
        std::printf("archive pass, unchanged format 3: %.2f us/file at 100,000, %.2f at 200,000; 200,000 takes "
                    "%.2f times 100,000 (target: under 10 us, within 2.2)\n",
            small, large, 2 * large / small);
    return 0;
}
