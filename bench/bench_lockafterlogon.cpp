// A lock right after the logon: a vault of 100,000 files (1,000 folders of 100, each with its
// stored file) is loaded as the logon loads it, on the pool, and unloaded at once, as the lock
// does while the look for leftovers the load started still runs. Reported: the unload's time
// (the window waits for it), and for scale the time that look takes when left to finish.

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "fileutils.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const int folderCount = 1000;
const int filesPerFolder = 100;

const VYNKey &benchKey()
{
    static const VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('3')));
    return key;
}

bool createVault(const QString &dir)
{
    QDir().mkpath(dir);
    BenchRoot root;
    VYNVault *vault = root.addVault(QStringLiteral("Bench"), dir, CipherAes128, benchKey());
    vault->setLoaded(true);
    vault->createStorageDirs();
    const QByteArray stored(512 + 20, 'x');
    for (int f = 0; f < folderCount; ++f) {
        VYNFolder *folder = vault->addFolder_imp(QStringLiteral("folder%1").arg(f));
        for (int i = 0; i < filesPerFolder; ++i) {
            VYNFile *file = folder->newFile_imp();
            file->setName_imp(QStringLiteral("document %1.txt").arg(i));
            file->setSize(20);
            // The look for leftovers lists every stored file: they are there, as in a real vault.
            QFile data(file->getFullPhysicalFileName_imp());
            if (!data.open(QIODevice::WriteOnly) || data.write(stored) != stored.size())
                return false;
        }
    }
    const bool saved = vault->save() == 0 && !vault->saveVaultVersion();
    vault->unload();
    root.clear_imp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return saved;
}

// Loads the vault on the pool, as the logon does; null when the load failed.
VYNVault *logOn(BenchRoot &root, const QString &dir)
{
    VYNVault *vault = root.addVault(QStringLiteral("Bench"), dir, CipherAes128, benchKey());
    if (vault->readVaultVersion())
        return nullptr;
    QFuture<int> load = QtConcurrent::run([vault] { return vault->load(); });
    load.waitForFinished();
    return load.result() == 0 ? vault : nullptr;
}

void dropVault(BenchRoot &root, VYNVault *vault)
{
    vault->unload();
    root.clear_imp();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct BenchVault
{
    QTemporaryDir work { QDir::currentPath() + QStringLiteral("/kw-bench-lock-XXXXXX") };
    QString dir = work.filePath(QStringLiteral("vault"));
    bool made = createVault(dir);
};

BenchVault &benchVault()
{
    static BenchVault vault;
    return vault;
}

void BM_LockRightAfterLogon(benchmark::State &state)
{
    BenchVault &bench = benchVault();
    if (!bench.made) {
        state.SkipWithError("vault not made");
        return;
    }
    double worstMs = 0;
    for (auto _ : state) {
        BenchRoot root;
        VYNVault *vault = logOn(root, bench.dir);
        if (!vault) {
            state.SkipWithError("load failed");
            return;
        }
        // The lock: what needs saving is saved, then the vault goes.
        QElapsedTimer clock;
        clock.start();
        vault->saveIfNeeded();
        vault->unload();
        const qint64 ns = clock.nsecsElapsed();
        state.SetIterationTime(ns / 1e9);
        worstMs = qMax(worstMs, ns / 1e6);
        root.clear_imp();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["worst_ms"] = worstMs;
}

void BM_LeftoverLookLeftToFinish(benchmark::State &state)
{
    BenchVault &bench = benchVault();
    if (!bench.made) {
        state.SkipWithError("vault not made");
        return;
    }
    for (auto _ : state) {
        BenchRoot root;
        QElapsedTimer clock;
        clock.start();
        VYNVault *vault = logOn(root, bench.dir);
        if (!vault) {
            state.SkipWithError("load failed");
            return;
        }
        vault->leftoverCheck().waitForFinished();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        dropVault(root, vault);
    }
}

}

BENCHMARK(BM_LockRightAfterLogon)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeftoverLookLeftToFinish)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    const auto app = startVaultBench(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
