// Index repair: a vault of 10,000 stored files in 100 folders, repaired while intact and with
// 1,000 stored files that no entry names (restored into their folders); each run starts from the
// same saved index, loaded in a fresh vault object. Prints the time per item, against the
// target of 100 us.

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "fileutils.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynciphers.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"
#include "vynvaultrepair.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// These divide evenly: 100 files in each folder, and 10 of the orphans for each folder.
const int fileCount = 10000;
const int folderCount = 100;
const int orphanCount = 1000;

const VYNKey &benchKey()
{
    static const VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('5')));
    return key;
}

// Writes one stored file: a header carrying the name, then 100 bytes of content. An orphan has no
// index entry, so the path in its header is the only record made here of the folder it belongs to.
// Returns false at the first step that fails.
bool writeStored(const QString &vaultDir, const QUuid &id, const QString &name)
{
    const QString path = VYNFile::storagePath(vaultDir, id);
    QDir().mkpath(FileUtils::absolutePath(path));
    QFile file(path);
    QByteArray iv;
    if (!file.open(QIODevice::WriteOnly) || generateIV(&iv) != 0)
        return false;
    if (writeFileHeader(&file, iv.constData(), QDateTime::currentDateTimeUtc(), name, CipherAes128, benchKey()) != 0)
        return false;
    return file.write(QByteArray(100, 'x')) == 100;
}

// The indexes as saved, copied aside so that every run starts from them.
struct BenchVault
{
    // Removes the vault and the saved copy from the disk when the BenchVault goes.
    QTemporaryDir tmp;
    QString dir;
    QString saved;

    // The order matters: the indexes are saved first and the orphans written after, so no entry
    // names them. The indexes are copied aside only once the vault is unloaded.
    bool create(bool withOrphans)
    {
        dir = tmp.path() + QStringLiteral("/vault");
        saved = tmp.path() + QStringLiteral("/saved");
        QDir().mkpath(dir);
        BenchRoot root;
        VYNVault *vault = root.addVault(QStringLiteral("Bench"), dir, CipherAes128, benchKey());
        vault->setLoaded(true);
        bool ok = true;
        for (int f = 0; f < folderCount; ++f) {
            VYNFolder *folder = vault->addFolder_imp(QStringLiteral("folder%1").arg(f));
            for (int i = 0; i < fileCount / folderCount; ++i) {
                VYNFile *file = folder->newFile_imp();
                file->setName_imp(QStringLiteral("document %1.txt").arg(i));
                file->setSize(100);
                file->setPhysicalSize(612);
                // After one failed write the && skips the remaining ones, and the save below as
                // well, so create() returns false.
                ok = ok && writeStored(dir, file->getUuid(), file->getInternalPath_imp());
            }
        }
        ok = ok && vault->save() == 0 && !vault->saveVaultVersion();
        // The remainder spreads the orphans over the existing folders: i = 205 gives
        // "/folder5/lost 205.txt". The number i in the name keeps the names apart within a folder.
        for (int i = 0; ok && i < orphanCount && withOrphans; ++i)
            ok = writeStored(
                dir, QUuid::createUuid(), QStringLiteral("/folder%1/lost %2.txt").arg(i % folderCount).arg(i));
        vault->unload();
        root.clear_imp();
        // No event loop runs here, so objects handed to deleteLater() would stay until one did;
        // this deletes them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ok && copyIndexes(dir, saved);
    }

    // QFile::copy does not overwrite and returns false when the target exists, so the target must
    // hold no index files of the same names. restore() clears them first for that reason.
    static bool copyIndexes(const QString &from, const QString &to)
    {
        QDir().mkpath(to + QStringLiteral("/idx"));
        bool ok = QFile::copy(from + QStringLiteral("/index.dat"), to + QStringLiteral("/index.dat"));
        for (const QString &name : QDir(from + QStringLiteral("/idx")).entryList(QDir::Files))
            ok = ok && QFile::copy(from + QStringLiteral("/idx/") + name, to + QStringLiteral("/idx/") + name);
        return ok;
    }

    // Puts back "index.dat" and the "idx" folder only; the stored files stay as they are. It has
    // to run before the vault is loaded, or the load would read the indexes the previous repair
    // left.
    bool restore()
    {
        QFile::remove(dir + QStringLiteral("/index.dat"));
        QDir(dir + QStringLiteral("/idx")).removeRecursively();
        return copyIndexes(saved, dir);
    }
};

void repairRun(benchmark::State &state, bool withOrphans)
{
    BenchVault bench;
    if (!bench.create(withOrphans)) {
        state.SkipWithError("the vault could not be made");
        return;
    }
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.restore();
        BenchRoot root;
        VYNVault *vault = root.addVault(QStringLiteral("Bench"), bench.dir, CipherAes128, benchKey());
        vault->readVaultVersion();
        vault->load();
        state.ResumeTiming();

        VYNVaultRepair repair(vault);
        // Called during the repair, so the counting and the event processing are part of the timed
        // figure. A text with n line breaks counts as n + 1 lines: "a\nb" adds 2.
        repair.onLines = [&lines](const QString &text) {
            lines += text.count(QLatin1Char('\n')) + 1;
            QCoreApplication::processEvents();
        };
        const int result = repair.run();
        // A finished repair is not enough: it must have restored exactly 0 files in the intact
        // vault, or all 1,000 orphans in the other. Any other count ends the run as an error, so
        // no time is reported for it.
        if (result != VYNVaultRepair::Done || repair.counts().restored != (withOrphans ? orphanCount : 0)) {
            std::fprintf(stderr, "repair result %d, restored %d, skipped %d\n", result, repair.counts().restored,
                repair.counts().skipped);
            state.SkipWithError("the repair failed");
            break;
        }

        state.PauseTiming();
        vault->unload();
        root.clear_imp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // kAvgIterations divides the sum by the iterations, so 300 lines over three runs show as 100.
    state.counters["lines"] = benchmark::Counter(lines, benchmark::Counter::kAvgIterations);
}

void BM_RepairIntact(benchmark::State &state)
{
    repairRun(state, false);
}
void BM_RepairOrphans(benchmark::State &state)
{
    repairRun(state, true);
}

// The fixed iterations and repetitions become part of the name, "/iterations:3/repeats:3", by
// which main finds the result.
BENCHMARK(BM_RepairIntact)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_RepairOrphans)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    const auto app = startVaultBench(argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double intact = reporter.seconds.value(QStringLiteral("BM_RepairIntact/iterations:3/repeats:3"));
    const double orphans = reporter.seconds.value(QStringLiteral("BM_RepairOrphans/iterations:3/repeats:3"));
    // The time is for a whole repair, so 0.5 s over 10,000 files is 50 us per item. The second
    // line divides by 11,000, as the orphans count as items too.
    std::printf("%-52s %8.1f us per item  < 100\n", "repair, intact, 10,000 files", intact * 1e6 / fileCount);
    std::printf("%-52s %8.1f us per item  < 100\n", "repair, 10,000 files and 1,000 orphans",
        orphans * 1e6 / (fileCount + orphanCount));
    return 0;
}
