// Vault scale: N files in 1,000 folders created and saved, then loaded whole in a fresh process
// (this program again, run with --load), which reports time and resident memory per item; the
// load runs once more under strace (when installed) for its system calls per item and per folder.
// Beside it, 100,000 records of format 3 read from memory, without files.
// For a look with other tools: kw_bench_vault --create <folder> <items>, then --load <folder> <items>.

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vyndatastream.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Files are spread evenly over this many folders, with the remainder of the division dropped. Item
// counts must therefore be multiples of 1000: for 1500 items createVault makes one file per
// folder, 1000 in all, and loadChild, told to expect 1500, ends with code 2.
const int folderCount = 1000;

// The saving and the loading process each build the key from this constant, so a vault written by
// one can be read by the other without passing a key along.
const VYNKey &benchKey()
{
    static const VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('7')));
    return key;
}

// Takes the figure from the kernel's status text of this process, so it needs Linux. Gives 0 when
// the text cannot be opened or has no such line.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // mid(6) cuts off the label with its colon. The kernel counts in kB: "VmRSS:   1234 kB"
        // becomes 1234 and returns 1263616 bytes.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

// Builds the tree in memory through the _imp calls and writes it out at the end. Both save() and
// saveVaultVersion() report success as zero; the version is saved only after save() succeeded.
bool createVault(const QString &dir, int items)
{
    QDir().mkpath(dir);
    BenchRoot root;
    VYNVault *vault = root.addVault(QStringLiteral("Bench"), dir, CipherAes128, benchKey());
    vault->setLoaded(true);
    const int perFolder = items / folderCount;
    for (int f = 0; f < folderCount; ++f) {
        VYNFolder *folder = vault->addFolder_imp(QStringLiteral("folder%1").arg(f));
        for (int i = 0; i < perFolder; ++i) {
            VYNFile *file = folder->newFile_imp();
            file->setName_imp(QStringLiteral("document %1.txt").arg(i));
            // Only names and sizes are set, no contents are written here. With 100 files per
            // folder the sizes run from 1000 to 1099.
            file->setSize(1000 + i);
        }
    }
    const bool saved = vault->save() == 0 && !vault->saveVaultVersion();
    if (!saved)
        std::fprintf(stderr, "save failed\n");
    vault->unload();
    root.clear_imp();
    // No event loop runs in this program, so objects given to deleteLater would stay until exit;
    // this deletes them now, whatever their receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return saved;
}

// The child: load index.dat and every folder index, print "<ns per item> <resident bytes per item>".
// With items 0 it stops before the load: what the process costs without it.
int loadChild(const QString &dir, int items)
{
    // Both starting points are taken before the root and the vault exist, so their cost is part of
    // the per-item figures.
    const qint64 before = residentBytes();
    QElapsedTimer clock;
    clock.start();
    auto *root = new BenchRoot;
    VYNVault *vault = root->addVault(QStringLiteral("Bench"), dir, CipherAes128, benchKey());
    if (vault->readVaultVersion())
        return 1;
    // Placed after the version is read, so that subtracting this run's system calls from a full
    // run's cancels start-up, vault set-up and version reading, and leaves those of the load.
    if (items == 0)
        return 0;
    if (vault->load() != 0)
        return 1;
    int loaded = 0;
    // Counts the files one level down, which fits the flat layout of createVault: each child of
    // the vault must be a container. The walk falls inside the measured time.
    for (int f = 0; f < vault->childCount_imp(); ++f) {
        auto *folder = qobject_cast<VYNItemContainer *>(vault->childAt_imp(f));
        loaded += folder->childCount_imp();
    }
    const qint64 ns = clock.nsecsElapsed();
    const qint64 after = residentBytes();
    // A load that succeeds but brings another number of files must not yield figures, as they are
    // divided by items.
    if (loaded != items)
        return 2;
    std::printf("%f %f\n", double(ns) / items, double(after - before) / items);
    return 0;
}

// Set in main before the benchmarks run; they receive only their state, so the path reaches them
// through this variable.
QString selfPath;

// The system calls of one child run, counted by strace; -1 when it cannot be run.
qint64 childSyscalls(const QString &strace, const QString &dir, int items)
{
    QTemporaryDir work;
    const QString report = work.filePath(QStringLiteral("calls"));
    QProcess child;
    // -f includes the child's threads, -c counts instead of listing, -U limits the table to two
    // columns, and -o keeps that table apart from the child's own output.
    child.start(strace,
        { QStringLiteral("-f"), QStringLiteral("-c"), QStringLiteral("-U"), QStringLiteral("calls,name"),
            QStringLiteral("-o"), report, selfPath, QStringLiteral("--load"), dir, QString::number(items) });
    child.waitForFinished(-1);
    QFile summary(report);
    // strace passes on the exit code of the program it ran, so a failed load ends here too. If
    // strace never started, the report does not exist and the open fails.
    if (child.exitCode() != 0 || !summary.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : summary.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // simplified() removes the padding of the columns, so a last row of "  5321 total" splits
        // into two fields and gives 5321.
        if (fields.size() == 2 && fields.at(1) == "total")
            return fields.at(0).toLongLong();
    }
    return -1;
}

// Creates the vault once, outside the timed loop, then starts a new process for each iteration, so
// no load profits from memory an earlier one left behind. The temporary folder goes when the
// function returns.
void BM_VaultLoad(benchmark::State &state)
{
    const int items = int(state.range(0));
    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/kw-bench-vault-XXXXXX"));
    const QString dir = work.filePath(QStringLiteral("vault"));
    QElapsedTimer createClock;
    createClock.start();
    if (!createVault(dir, items)) {
        state.SkipWithError("save failed");
        return;
    }
    const double createSeconds = createClock.elapsed() / 1000.0;

    double nsPerItem = 0;
    double bytesPerItem = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(selfPath, { QStringLiteral("--load"), dir, QString::number(items) });
        child.waitForFinished(-1);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || fields.size() != 2) {
            state.SkipWithError("load failed");
            return;
        }
        nsPerItem = fields.at(0).toDouble();
        bytesPerItem = fields.at(1).toDouble();
        // Reports the child's own time, without process start and exit: 1000 ns per item for
        // 100000 items is 0.1 s.
        state.SetIterationTime(nsPerItem * items / 1e9);
    }
    // The time and memory counters hold the last iteration's values, not a mean.
    state.counters["us_per_item"] = nsPerItem / 1000.0;
    state.counters["rss_bytes_per_item"] = bytesPerItem;
    state.counters["create_save_s"] = createSeconds;

    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    const qint64 withLoad = strace.isEmpty() ? -1 : childSyscalls(strace, dir, items);
    // The second trace is the baseline and runs only if the first worked; without both, the two
    // counters are left out. With 52000 and 2000 calls for 100000 items they show 0.5 per item and
    // 50 per folder.
    const qint64 withoutLoad = withLoad < 0 ? -1 : childSyscalls(strace, dir, 0);
    if (withoutLoad >= 0) {
        state.counters["syscalls_per_item"] = double(withLoad - withoutLoad) / items;
        state.counters["syscalls_per_folder"] = double(withLoad - withoutLoad) / folderCount;
    }
}

// Installs records as a folder load does, from bytes in memory.
class MemoryFolder : public VYNFolder
{
public:
    explicit MemoryFolder(VYNItemContainer *parent)
        : VYNFolder(parent, QStringLiteral("memory"))
    {
        setLoaded(true);
    }
    void read(const QByteArray &bytes, int format, QList<VYNItem *> &items)
    {
        VYNDataStream in(bytes);
        readRecords(in, format, items);
    }
};

// Serializes the records once into one buffer, then parses that same buffer in each iteration.
void BM_ReadRecords(benchmark::State &state)
{
    const int records = 100000;
    const int format = 3;
    BenchRoot root;
    MemoryFolder folder(&root);
    QByteArray bytes;
    {
        // The inner block ends the writing stream before the bytes are read.
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        for (int i = 0; i < records; ++i) {
            // Lives for one turn of the loop; only its serialized record remains.
            VYNFile file(&folder);
            file.setName_imp(QStringLiteral("document %1.txt").arg(i));
            file.setSize(1000 + i);
            file.getHash();
            file.serialize_imp(out, format);
        }
    }
    qint64 ns = 0;
    for (auto _ : state) {
        QList<VYNItem *> items;
        QElapsedTimer clock;
        clock.start();
        folder.read(bytes, format, items);
        // The clock is read before the count check and qDeleteAll, so freeing the items is not
        // measured.
        const qint64 elapsed = clock.nsecsElapsed();
        ns += elapsed;
        state.SetIterationTime(elapsed / 1e9);
        if (items.size() != records) {
            state.SkipWithError("read failed");
            return;
        }
        qDeleteAll(items);
    }
    // ns is the sum over the iterations: 1e9 ns in 5 iterations of 100000 records gives 2 us per
    // record.
    state.counters["us_per_record"] = double(ns) / 1000.0 / (double(records) * double(state.iterations()));
}

}

// UseManualTime makes the library use the SetIterationTime values, which leaves out the child's
// start-up. Both arguments are multiples of folderCount.
BENCHMARK(BM_VaultLoad)->Arg(100000)->Arg(200000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecords)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    setLogLevel(Fatal);
    VaultServices::setMountType(0);
    // The two direct modes return before Google Benchmark sees the arguments. A count that is not
    // a number becomes 0, which loadChild takes as the run without a load.
    if (argc == 4 && QByteArray(argv[1]) == "--load")
        return loadChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc == 4 && QByteArray(argv[1]) == "--create")
        return createVault(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt()) ? 0 : 1;
    selfPath = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
