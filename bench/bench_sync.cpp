// Sync scan: N files in 1,000 folders of a vault and the same tree on disk, after a first
// syncFolders, the vault saved and loaded again (folders read on first use). scanVault is timed
// with every folder unchanged and not loaded (skipped on both sides), and again with every folder
// loaded (listed and compared in full); it prints the time per item and the ratio of 200,000
// items to 100,000.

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
bool makeSyncedPair(SyncedPair &pair, int items)
{
    pair.vaultDir = pair.work.filePath(QStringLiteral("vault"));
    pair.local = pair.work.filePath(QStringLiteral("local"));
    QDir().mkpath(pair.vaultDir);
    pair.root.reset(new BenchRoot);
    pair.vault = pair.root->addVault(QStringLiteral("Bench"), pair.vaultDir, CipherAes128, benchKey());
    pair.vault->setLoaded(true);
    const QDateTime base(QDate(2024, 1, 2), QTime(3, 4, 5));
    const int perFolder = items / folderCount;
    for (int f = 0; f < folderCount; ++f) {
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
    if (VYNSync::addSyncPeer(pair.vault, Utils::getHostName(), pair.local, QStringLiteral("/")) != 0)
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

}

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
    setUpProcess();
    QCoreApplication app(argc, argv);
    setLogLevel(Fatal);
    VaultServices::setMountType(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const char *kind : { "lazy", "loaded" }) {
        const double small = perItem.value(QStringLiteral("100000/%1").arg(kind));
        const double large = perItem.value(QStringLiteral("200000/%1").arg(kind));
        if (small > 0 && large > 0)
            std::printf("scanVault, folders %s: %.2f us/item at 100,000, %.2f at 200,000; 200,000 takes %.2f times "
                        "100,000 (target: under 10 us, within 2.2)\n",
                kind, small, large, 2 * large / small);
    }
    return 0;
}
