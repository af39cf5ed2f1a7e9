// Sorting one folder of 20,000 files by every column: all of equal dates (the case that used to
// fall back to pairwise exchanges), and the same folder with dates, sizes and names apart. Each
// run sorts from the order the previous column left, as the window's header clicks do; the
// figure to watch is milliseconds per sort (well under 1,000).

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const int itemCount = 20000;
const VYNKey benchKey = VYNKey::fromHex(QString(256, QLatin1Char('6')));

VYNFolder *folderOf(bool equalDates)
{
    static QMap<bool, VYNFolder *> folders;
    if (VYNFolder *known = folders.value(equalDates))
        return known;
    VYNVault *vault = VYNFileSystem::instance()->addVault(
        equalDates ? QStringLiteral("Equal") : QStringLiteral("Apart"), QString(), CipherAes128, benchKey);
    vault->setLoaded(true);
    VYNFolder *folder = vault->addFolder_imp(QStringLiteral("Many"));
    const QDateTime day(QDate(2026, 1, 1), QTime(12, 0));
    for (int i = 0; i < itemCount; ++i) {
        const int shuffled = (i * 7919) % itemCount;
        VYNFile *file = folder->newFile_imp();
        file->setName_imp(QStringLiteral("Report %1.txt").arg(shuffled));
        file->setSize(equalDates ? 1000 : 1000 + shuffled);
        file->setPhysicalSize(equalDates ? 1512 : 1512 + shuffled);
        file->setModified(equalDates ? day : day.addSecs(shuffled));
        file->setCreated(equalDates ? day : day.addSecs(-shuffled));
    }
    folders.insert(equalDates, folder);
    return folder;
}

void BM_Sort(benchmark::State &state, bool equalDates)
{
    const int column = int(state.range(0));
    VYNFolder *folder = folderOf(equalDates);
    for (auto _ : state) {
        state.PauseTiming();
        // From another column's order, so that every run has something to do.
        folder->sort(column == 0 ? 5 : 0, 0);
        state.ResumeTiming();
        folder->sort(column, 0);
    }
    state.counters["items"] = itemCount;
}

} // namespace

BENCHMARK_CAPTURE(BM_Sort, equal_dates, true)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, dates_apart, false)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    setLogLevel(Fatal);
    VaultServices::setMountType(0);
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char *const columns[] = { "name", "type", "date", "date created", "size on disk", "size" };
    for (const char *kind : { "equal_dates", "dates_apart" }) {
        for (int column = 0; column < 6; ++column) {
            const double seconds
                = reporter.seconds.value(QStringLiteral("BM_Sort/%1/%2").arg(QLatin1String(kind)).arg(column));
            if (seconds > 0)
                std::printf("sort of 20,000 files, %s, by %s: %.1f ms (well under 1000)\n", kind, columns[column],
                    seconds * 1e3);
        }
    }
    return 0;
}
