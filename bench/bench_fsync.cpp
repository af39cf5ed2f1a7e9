// What one fsync through the mount costs against the size of the folder that holds the file:
// a small file created, written, fsynced and closed through the request logic (no kernel in
// between), in a folder that already holds N files, and in a fresh folder beside it; and the full
// save of such a folder, which folds the journal.

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "fuse/fuseoperations.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>

namespace {

void BM_FsyncSmallFile(benchmark::State &state)
{
    const int siblings = int(state.range(0));
    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/kw-bench-fsync-XXXXXX"));
    BenchRoot root;
    VYNVault *vault
        = savedVaultWithFolder(root, work.filePath(QStringLiteral("vault")), QStringLiteral("many"), siblings);
    if (!vault) {
        state.SkipWithError("save failed");
        return;
    }
    FuseOperations ops(vault);
    char data[] = "a small file\n";
    int n = 0;
    for (auto _ : state) {
        const QString path = QStringLiteral("/many/s%1.txt").arg(n++);
        quint64 handle = 0;
        if (ops.create(path, O_WRONLY, handle) != 0 || ops.write(path, data, sizeof data - 1, 0, handle) < 0
            || ops.flush(path, handle, true) != 0 || ops.release(path, handle) != 0) {
            state.SkipWithError("fsync failed");
            break;
        }
    }
    state.counters["files_in_folder"] = siblings;
    vault->unload();
    root.clear_imp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The full save that folds the journal: the folder of N files written again with "index.dat".
void BM_FullSaveOfFolder(benchmark::State &state)
{
    const int files = int(state.range(0));
    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/kw-bench-save-XXXXXX"));
    const QString dir = work.filePath(QStringLiteral("vault"));
    QDir().mkpath(dir);
    BenchRoot root;
    VYNVault *vault = root.addVault(QStringLiteral("Bench"), dir, CipherAes128, VYNKey::fromHex(QString(256, 'f')));
    vault->setLoaded(true);
    vault->createStorageDirs();
    VYNFolder *many = vault->addFolder(QStringLiteral("many"));
    for (int i = 0; i < files; ++i)
        many->addFile(QStringLiteral("p%1.txt").arg(i, 5, 10, QLatin1Char('0')))->setSize(20 + i % 977);
    for (auto _ : state) {
        many->setSaveNeeded();
        if (vault->save() != 0) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.counters["files_in_folder"] = files;
    state.counters["index_bytes"] = double(QFileInfo(VYNItemContainer::getIndexFilePhysicalName(many, false)).size());
    vault->unload();
    root.clear_imp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}

BENCHMARK(BM_FullSaveOfFolder)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FsyncSmallFile)->Arg(0)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(200)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    const auto app = startVaultBench(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
