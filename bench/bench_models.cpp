// Item models over large containers: the folder tree's rowCount, index and parent for every row
// of a vault with 1,000 and 4,000 sibling folders (the second should take at most 5 times the
// first), and the table model's data() pass (name, size, icon) over 10,000 files, with setRoot
// (sort included) on its own.

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "itemrows.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QApplication>

#include <cstdio>

namespace {

const int fileCount = 10000;
const VYNKey benchKey = VYNKey::fromHex(QString(256, QLatin1Char('5')));

// One vault below the process-wide root per sibling count, each folder named apart.
VYNVault *treeVault(int folders)
{
    // The library may call a benchmark function several times, for its repetitions and to find an
    // iteration count. The map makes each vault once and hands it out again, so that later calls
    // do not add a second vault of the same name.
    static QMap<int, VYNVault *> vaults;
    if (VYNVault *known = vaults.value(folders))
        return known;
    VYNVault *vault = VYNFileSystem::instance()->addVault(
        QStringLiteral("Tree %1").arg(folders), QString(), CipherAes128, benchKey);
    vault->setLoaded(true);
    for (int f = 0; f < folders; ++f)
        vault->addFolder_imp(QStringLiteral("Folder %1").arg((f * 7919) % folders, 5, 10, QLatin1Char('0')));
    vaults.insert(folders, vault);
    return vault;
}

VYNFolder *fileFolder()
{
    // The lambda runs once, on the first call. Both table benchmarks call fileFolder() before
    // their timed loops, so the building is not in their figures.
    static VYNFolder *folder = [] {
        VYNVault *vault
            = VYNFileSystem::instance()->addVault(QStringLiteral("Files"), QString(), CipherAes128, benchKey);
        vault->setLoaded(true);
        VYNFolder *made = vault->addFolder_imp(QStringLiteral("Many"));
        for (int i = 0; i < fileCount; ++i) {
            VYNFile *file = made->newFile_imp();
            // Names are shuffled while both sizes rise with i, so the order by size differs from
            // the order by name: the three smallest files are "Report 0.txt", "Report 7919.txt"
            // and "Report 5838.txt".
            file->setName_imp(QStringLiteral("Report %1.txt").arg((i * 7919) % fileCount));
            file->setSize(1000 + i);
            file->setPhysicalSize(1512 + i);
        }
        return made;
    }();
    return folder;
}

// Finds the vault by comparing item pointers over the top-level rows. The invalid index returned
// when there is none stands for the root in Qt's models, so a pass over it would count the
// top-level rows instead.
QModelIndex vaultRow(VYNFileSystemTreeModel *model, VYNVault *vault)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (VYNFileSystemTreeModel::itemFromIndex(index) == vault)
            return index;
    }
    return QModelIndex();
}

// Every row of the vault as a view lays them out and paints them.
void treePass(VYNFileSystemTreeModel *model, const QModelIndex &top)
{
    const int rows = model->rowCount(top);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, top);
        benchmark::DoNotOptimize(model->rowCount(index));
        benchmark::DoNotOptimize(model->parent(index));
    }
}

// Both variants share one pass before the loop, so "warm" times only repeated reads. With
// afterReset the reset and the search for the vault's row are timed along with the pass.
void BM_TreeRows(benchmark::State &state, bool afterReset)
{
    const int folders = int(state.range(0));
    VYNVault *vault = treeVault(folders);
    VYNFileSystemTreeModel *model = VYNFileSystemTreeModel::instance();
    model->reset(VYNFileSystem::instance());
    QModelIndex top = vaultRow(model, vault);
    treePass(model, top);
    for (auto _ : state) {
        if (afterReset) {
            model->reset(VYNFileSystem::instance());
            // A model reset invalidates the indexes taken before it, so the vault's row has to be
            // looked up again before the pass.
            top = vaultRow(model, vault);
        }
        treePass(model, top);
    }
    state.counters["rows"] = folders;
}

// What the rows after a reset cannot do without: each folder's children read once under its
// read lock, through the same helper, without the model.
void BM_FolderReadLocks(benchmark::State &state)
{
    VYNVault *vault = treeVault(int(state.range(0)));
    QVector<VYNItem *> folders;
    // The list of folders is taken once, outside the timing. The static_cast below relies on
    // treeVault putting nothing but folders into the vault.
    ItemRows::takeChildren(vault, folders);
    QVector<VYNItem *> children;
    for (auto _ : state) {
        for (VYNItem *folder : qAsConst(folders))
            ItemRows::takeChildren(static_cast<VYNItemContainer *>(folder), children);
    }
    state.counters["rows"] = double(folders.size());
}

void BM_TableDataPass(benchmark::State &state)
{
    VYNFileSystemModel *model = VYNFileSystemModel::instance();
    model->setRoot(fileFolder());
    const int rows = model->rowCount();
    // Column 0 gives the name and the icon, column 4 the stored size: three data() calls per row.
    // The row count is read once, since nothing changes the model during the passes.
    const auto pass = [&] {
        for (int row = 0; row < rows; ++row) {
            benchmark::DoNotOptimize(model->data(model->index(row, 0), Qt::DisplayRole));
            benchmark::DoNotOptimize(model->data(model->index(row, 4), Qt::DisplayRole));
            benchmark::DoNotOptimize(model->data(model->index(row, 0), Qt::DecorationRole));
        }
    };
    pass(); // the first pass fills the icon cache
    for (auto _ : state)
        pass();
    state.counters["rows"] = rows;
}

void BM_TableSetRoot(benchmark::State &state)
{
    VYNFileSystemModel *model = VYNFileSystemModel::instance();
    VYNFolder *folder = fileFolder();
    model->setRoot(folder);
    for (auto _ : state) {
        // Out of name order first (by stored size), so that the timed call really sorts.
        state.PauseTiming();
        model->sort(4, Qt::AscendingOrder);
        model->sort(0, Qt::AscendingOrder);
        // The folder's own sort comes last, so whatever the two model sorts did, the timed setRoot
        // finds the files in order of stored size. All three sorts run while the timing is paused.
        folder->sort(4, Qt::AscendingOrder);
        state.ResumeTiming();
        model->setRoot(folder);
        benchmark::DoNotOptimize(model->rowCount());
    }
    state.counters["rows"] = fileCount;
}

} // namespace

// The capture name, the argument and the repetitions make up the reported name, such as
// "BM_TreeRows/warm/1000/repeats:5". printRatio puts the same name together from its parts, so the
// two have to change together.
BENCHMARK_CAPTURE(BM_TreeRows, warm, false)->Arg(1000)->Arg(4000)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TreeRows, after_reset, true)->Arg(1000)->Arg(4000)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FolderReadLocks)->Arg(1000)->Arg(4000)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableDataPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableSetRoot)->Unit(benchmark::kMillisecond);

namespace {

// The base name ends in a slash, and the count and the repetitions are added here. With 200 us for
// 1,000 folders and 900 us for 4,000 it prints 4.50 times and 225 ns per row.
void printRatio(const CollectingReporter &reporter, const QString &base, const char *label)
{
    const double small = reporter.seconds.value(base + QStringLiteral("1000/repeats:5"));
    const double large = reporter.seconds.value(base + QStringLiteral("4000/repeats:5"));
    // A filtered-out benchmark reads as 0. Leaving here also keeps the division below from having
    // a zero divisor.
    if (small <= 0 || large <= 0)
        return;
    std::printf("%-34s 4,000 vs 1,000 sibling folders: %.2f times (at most 5), %.0f ns per row\n", label, large / small,
        large / 4000 * 1e9);
}

} // namespace

int main(int argc, char **argv)
{
    setUpProcess();
    // The platform has to be settled before the QApplication is constructed; a value already in
    // the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setLogLevel(Fatal);
    VaultServices::setMountType(0);
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    printRatio(reporter, QStringLiteral("BM_TreeRows/warm/"), "tree model, rows read");
    printRatio(reporter, QStringLiteral("BM_TreeRows/after_reset/"), "tree model, after a reset");
    printRatio(reporter, QStringLiteral("BM_FolderReadLocks/"), "of that: one read lock per folder");
    // Registered without Repetitions, so the name has no "/repeats" part. The time covers one
    // whole pass: 15 ms over 10,000 files is printed as 1500 ns per row.
    const double pass = reporter.seconds.value(QStringLiteral("BM_TableDataPass"));
    if (pass > 0)
        std::printf(
            "table model data() pass: %.0f ns per row (name, size, icon; under 2000)\n", pass / fileCount * 1e9);
    const double setRoot = reporter.seconds.value(QStringLiteral("BM_TableSetRoot"));
    if (setRoot > 0)
        std::printf("table model setRoot with sort, 10,000 files: %.1f ms\n", setRoot * 1e3);
    return 0;
}
