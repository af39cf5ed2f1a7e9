// Sync scan: N files in 1,000 folders of a vault and the same tree on disk, after a first
// syncFolders, the vault saved and loaded again (folders read on first use). scanVault is timed
// with every folder unchanged and not loaded (skipped on both sides), and again with every folder
// loaded (listed and compared in full); it prints the time per item and the ratio of 200,000
// items to 100,000.
//
// Sync round: N files in the one folder a peer links, copied into the vault by a first
// syncFolders; an unchanged syncFolders is timed right after that round, and again after the
// vault was saved and loaded afresh; it prints the time per file and the ratio of 20,000 files
// to 10,000.
//
// Sync round over a made pair: the same N files in the one linked folder, made on both sides
// without copies (as for the scan) and recorded by a first syncFolders; the unchanged rounds are
// timed as above, quick to set up and to count under callgrind.

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "processsetup.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynsync.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

// Under valgrind --tool=callgrind --instr-atstart=no the first unchanged round is counted alone,
// in a dump of its own: instruction counts repeat where the shared machine's wall time does not.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KW_COUNT_BEGIN()                                                                                               \
    do {                                                                                                               \
        CALLGRIND_START_INSTRUMENTATION;                                                                               \
        CALLGRIND_ZERO_STATS;                                                                                          \
    } while (0)
#define KW_COUNT_END(what)                                                                                             \
    do {                                                                                                               \
        CALLGRIND_DUMP_STATS_AT(what);                                                                                 \
        CALLGRIND_STOP_INSTRUMENTATION;                                                                                \
    } while (0)
#else
#define KW_COUNT_BEGIN() ((void)0)
#define KW_COUNT_END(what) ((void)0)
#endif

namespace {

const int folderCount = 1000;

const VYNKey &benchKey()
{
    static const VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('8')));
    return key;
}

struct SyncedPair
{
    QTemporaryDir work { QDir::currentPath() + QStringLiteral("/kw-bench-sync-XXXXXX") };
    std::unique_ptr<BenchRoot> root;
    VYNVault *vault = nullptr;
    QString vaultDir;
    QString local;

    ~SyncedPair() { drop(); }
    void drop()
    {
        if (!root)
            return;
        vault->unload();
        root->clear_imp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        root.reset();
        vault = nullptr;
    }
    bool open()
    {
        drop();
        root.reset(new BenchRoot);
        vault = root->addVault(QStringLiteral("Bench"), vaultDir, CipherAes128, benchKey());
        return !vault->readVaultVersion() && vault->load() == 0;
    }
};

// Both sides made alike, synchronised once (nothing to copy: the state is written), saved and
// opened again.
// folders 1: the link is that folder's, as a round's is.
bool makeSyncedPair(SyncedPair &pair, int items, int folders = folderCount)
{
    pair.vaultDir = pair.work.filePath(QStringLiteral("vault"));
    pair.local = pair.work.filePath(QStringLiteral("local"));
    QDir().mkpath(pair.vaultDir);
    pair.root.reset(new BenchRoot);
    pair.vault = pair.root->addVault(QStringLiteral("Bench"), pair.vaultDir, CipherAes128, benchKey());
    pair.vault->setLoaded(true);
    const QDateTime base(QDate(2024, 1, 2), QTime(3, 4, 5));
    const int perFolder = items / folders;
    for (int f = 0; f < folders; ++f) {
        const QString name = QStringLiteral("folder%1").arg(f);
        VYNFolder *folder = pair.vault->addFolder_imp(name);
        QDir().mkpath(pair.local + QLatin1Char('/') + name);
        for (int i = 0; i < perFolder; ++i) {
            VYNFile *file = folder->newFile_imp();
            const QString fileName = QStringLiteral("document %1.txt").arg(i);
            const QDateTime time = base.addMSecs(qint64(f) * 100000 + i * 7);
            file->setName_imp(fileName);
            file->setSize(1000 + i);
            file->setModifiedExactly(time);
            if (!makeSparseFile(pair.local + QLatin1Char('/') + name + QLatin1Char('/') + fileName, 1000 + i, time))
                return false;
        }
    }
    const bool one = folders == 1;
    if (VYNSync::addSyncPeer(pair.vault, Utils::getHostName(),
            one ? pair.local + QStringLiteral("/folder0") : pair.local,
            one ? QStringLiteral("/folder0") : QStringLiteral("/"))
        != 0)
        return false;
    VYNSync sync;
    int copies = 0;
    QObject::connect(pair.vault, &VYNVault::itemSyncProgress,
        [&copies](const QString &line) { copies += line.startsWith(QStringLiteral("Copy ")) ? 1 : 0; });
    if (sync.syncFolders(pair.vault) != 0 || copies != 0) {
        std::fprintf(stderr, "first sync failed or copied %d files\n", copies);
        return false;
    }
    if (pair.vault->save() != 0 || pair.vault->saveVaultVersion())
        return false;
    return pair.open();
}

// The quickest of a few scans, in seconds; -1 when one finds anything to do.
double timeScans(VYNVault *vault)
{
    VYNSync sync;
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer clock;
        clock.start();
        const int result = sync.scanVault(vault);
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (result != 0 || vault->getSyncCount() != 0)
            return -1;
        if (best < 0 || seconds < best)
            best = seconds;
    }
    return best;
}

QMap<QString, double> perItem;

void BM_SyncScan(benchmark::State &state)
{
    const int items = int(state.range(0));
    const bool loadAll = state.range(1) != 0;
    SyncedPair pair;
    if (!makeSyncedPair(pair, items)) {
        state.SkipWithError("setting up failed");
        return;
    }
    if (loadAll) {
        for (int f = 0; f < pair.vault->childCount_imp(); ++f)
            qobject_cast<VYNItemContainer *>(pair.vault->childAt_imp(f))->load();
    }
    const int listed = items + folderCount;
    double seconds = 0;
    for (auto _ : state) {
        seconds = timeScans(pair.vault);
        if (seconds < 0) {
            state.SkipWithError("the scan found changes");
            return;
        }
        state.SetIterationTime(seconds);
    }
    const double us = seconds * 1e6 / listed;
    state.counters["us_per_item"] = us;
    perItem.insert(QStringLiteral("%1/%2").arg(items).arg(loadAll ? "loaded" : "lazy"), us);
}

const int roundsTimed = 5;

// The disk folder holds the files; the vault's linked folder is empty until the first round.
bool makeCopiedPair(SyncedPair &pair, int files)
{
    pair.vaultDir = pair.work.filePath(QStringLiteral("vault"));
    pair.local = pair.work.filePath(QStringLiteral("local"));
    QDir().mkpath(pair.vaultDir);
    QDir().mkpath(pair.local);
    pair.root.reset(new BenchRoot);
    pair.vault = pair.root->addVault(QStringLiteral("Bench"), pair.vaultDir, CipherAes128, benchKey());
    pair.vault->setLoaded(true);
    pair.vault->stopTimers(); // no autosave between the rounds
    pair.vault->addFolder_imp(QStringLiteral("Docs"));
    const QDateTime base(QDate(2024, 1, 2), QTime(3, 4, 5));
    for (int i = 0; i < files; ++i) {
        const QString path = pair.local + QStringLiteral("/document %1.txt").arg(i);
        if (!makeSparseFile(path, 100 + i % 1000, base.addMSecs(qint64(i) * 7)))
            return false;
    }
    if (VYNSync::addSyncPeer(pair.vault, Utils::getHostName(), pair.local, QStringLiteral("/Docs")) != 0)
        return false;
    VYNSync sync;
    int copies = 0;
    QObject::connect(pair.vault, &VYNVault::itemSyncProgress,
        [&copies](const QString &line) { copies += line.startsWith(QStringLiteral("Copy ")) ? 1 : 0; });
    if (sync.syncFolders(pair.vault) != 0 || copies != files) {
        std::fprintf(stderr, "the copy round failed or copied %d of %d files\n", copies, files);
        return false;
    }
    return true;
}

// The first round's time and the quickest of the ones after it, in seconds; -1 when a round
// copied anything.
QPair<double, double> timeRounds(VYNVault *vault)
{
    VYNSync sync;
    int copies = 0;
    QObject::connect(vault, &VYNVault::itemSyncProgress,
        [&copies](const QString &line) { copies += line.startsWith(QStringLiteral("Copy ")) ? 1 : 0; });
    double first = -1;
    double best = -1;
    for (int run = 0; run < roundsTimed; ++run) {
        QElapsedTimer clock;
        clock.start();
        if (run == 0)
            KW_COUNT_BEGIN();
        const int result = sync.syncFolders(vault);
        if (run == 0)
            KW_COUNT_END("first unchanged round");
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (result != 0 || copies != 0)
            return { -1, -1 };
        if (run == 0)
            first = seconds;
        else if (best < 0 || seconds < best)
            best = seconds;
    }
    return { first, best };
}

QMap<QString, QPair<double, double>> roundPerFile;

// The unchanged rounds of a pair timed, their figures kept under "<files>/<kind>".
void timeUnchangedRounds(benchmark::State &state, VYNVault *vault, int files, const char *kind)
{
    QPair<double, double> seconds;
    for (auto _ : state) {
        seconds = timeRounds(vault);
        if (seconds.first < 0) {
            state.SkipWithError("an unchanged round copied files");
            return;
        }
        state.SetIterationTime(seconds.first);
    }
    state.counters["us_per_file_first"] = seconds.first * 1e6 / files;
    state.counters["us_per_file_best"] = seconds.second * 1e6 / files;
    roundPerFile.insert(QStringLiteral("%1/%2").arg(files).arg(QLatin1String(kind)),
        { seconds.first * 1e6 / files, seconds.second * 1e6 / files });
}

void BM_SyncRound(benchmark::State &state)
{
    const int files = int(state.range(0));
    const bool fresh = state.range(1) != 0;
    SyncedPair pair;
    if (!makeCopiedPair(pair, files)) {
        state.SkipWithError("setting up failed");
        return;
    }
    if (fresh) {
        if (pair.vault->save() != 0 || pair.vault->saveVaultVersion() || !pair.open()) {
            state.SkipWithError("saving and loading failed");
            return;
        }
        pair.vault->stopTimers();
    }
    timeUnchangedRounds(state, pair.vault, files, fresh ? "fresh" : "copied");
}

void BM_SyncRoundMade(benchmark::State &state)
{
    const int files = int(state.range(0));
    const bool fresh = state.range(1) != 0;
    SyncedPair pair;
    if (!makeSyncedPair(pair, files, 1)) {
        state.SkipWithError("setting up failed");
        return;
    }
    // Opened again by the setup; loaded on first use only in the fresh case.
    if (!fresh) {
        for (int f = 0; f < pair.vault->childCount_imp(); ++f)
            qobject_cast<VYNItemContainer *>(pair.vault->childAt_imp(f))->load();
    }
    pair.vault->stopTimers();
    timeUnchangedRounds(state, pair.vault, files, fresh ? "made, fresh" : "made");
}

}

// 10,000 and 20,000 files, loaded or freshly loaded; one timed pass each.
void roundCases(benchmark::internal::Benchmark *bench)
{
    bench->Args({ 10000, 0 })->Args({ 20000, 0 })->Args({ 10000, 1 })->Args({ 20000, 1 });
    bench->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SyncRoundMade)->Apply(roundCases);
BENCHMARK(BM_SyncRound)->Apply(roundCases);

BENCHMARK(BM_SyncScan)
    ->Args({ 100000, 0 })
    ->Args({ 200000, 0 })
    ->Args({ 100000, 1 })
    ->Args({ 200000, 1 })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    const auto app = startVaultBench(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const char *kind : { "lazy", "loaded" }) {
        const double small = perItem.value(QStringLiteral("100000/%1").arg(kind));
        const double large = perItem.value(QStringLiteral("200000/%1").arg(kind));
        if (small > 0 && large > 0)
            std::printf("scanVault, folders %s: %.2f us/item at 100,000, %.2f at 200,000; 200,000 takes %.2f times "
                        "100,000 (target: under 10 us, within 2.2)\n",
                kind, small, large, 2 * large / small);
    }
    for (const char *kind : { "copied", "fresh", "made", "made, fresh" }) {
        const auto small = roundPerFile.value(QStringLiteral("10000/%1").arg(kind));
        const auto large = roundPerFile.value(QStringLiteral("20000/%1").arg(kind));
        if (small.first > 0 && large.first > 0)
            std::printf("unchanged syncFolders (%s): first round %.2f us/file at 10,000, %.2f at 20,000 "
                        "(%.2f times); later rounds %.2f and %.2f (%.2f times) (target: under 10 us, within 2.2)\n",
                kind, small.first, large.first, 2 * large.first / small.first, small.second, large.second,
                2 * large.second / small.second);
    }
    return 0;
}
