// Search index over 100,000 items in 1,000 folders: rebuild time, resident memory of the index
// beyond the names, and find() for one and three letters.

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynsearchindex.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// folderCount must divide itemCount exactly, since each folder gets itemCount / folderCount files
// (100 here); a remainder would be dropped while the per-item figure still counted it.
const int folderCount = 1000;
const int itemCount = 100000;

// Adds the bytes in use in malloc's arenas to those in blocks it mapped separately, as large
// allocations can be.
qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

BenchRoot *benchTree()
{
    // Built on the first call and never freed; the benchmarks share this one tree, so none may
    // change it.
    static BenchRoot *root = [] {
        auto *r = new BenchRoot;
        const VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('5')));
        VYNVault *vault = r->addVault(QStringLiteral("Bench"), QString(), CipherAes128, key);
        vault->setLoaded(true);
        for (int f = 0; f < folderCount; ++f) {
            VYNFolder *folder = vault->addFolder_imp(QStringLiteral("Folder %1").arg(f));
            for (int i = 0; i < itemCount / folderCount; ++i)
                folder->newFile_imp()->setName_imp(QStringLiteral("Report %1-%2.txt").arg(f).arg(i));
        }
        return r;
    }();
    return root;
}

void BM_SearchRebuild(benchmark::State &state)
{
    BenchRoot *root = benchTree();
    VYNSearchIndex *index = VYNSearchIndex::instance();
    double bytesPerItem = 0;
    for (auto _ : state) {
        // Emptied before the first reading, or the previous pass's index would be in both readings
        // and cancel out. The timer runs through this step too.
        index->truncateSearchIndex();
        malloc_trim(0);
        const qint64 before = heapBytes();
        index->rebuildFrom(root);
        // The divisor is 100,000 files + 1,000 folders + the vault = 101,001. The last pass's
        // figure is the one reported.
        bytesPerItem = double(heapBytes() - before) / (itemCount + folderCount + 1);
    }
    state.counters["index_bytes_per_item"] = bytesPerItem;
    state.counters["keys"] = double(index->keyCount());
}

void BM_SearchFind(benchmark::State &state, const char *text)
{
    VYNSearchIndex *index = VYNSearchIndex::instance();
    // Rebuilt outside the timed loop, so the search does not depend on which benchmark ran before.
    index->rebuildFrom(benchTree());
    const QString query = QString::fromLatin1(text);
    qint64 hits = 0;
    for (auto _ : state) {
        const QList<VYNItem *> found = index->find(query);
        hits = found.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = double(hits);
}

}

BENCHMARK(BM_SearchRebuild)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchFind, one_letter, "r")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchFind, three_letters, "rep")->Unit(benchmark::kMicrosecond);
// Ignoring case, this text is in the file names of folders 99 and 990 to 999: 11 × 100 = 1,100.
BENCHMARK_CAPTURE(BM_SearchFind, narrow, "report 99")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    const auto app = startVaultBench(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
