#ifndef BENCHCOMMON_H
#define BENCHCOMMON_H

#include <QMap>
#include <QString>

#include <benchmark/benchmark.h>

// Keeps every run's throughput (bytes per second) by name while printing as usual, so a
// benchmark can print ratios between runs measured in the same binary.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    QMap<QString, double> speed;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const auto it = run.counters.find("bytes_per_second");
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && it != run.counters.end())
                speed.insert(QString::fromStdString(run.benchmark_name()), it->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

#ifdef BENCH_WITH_VAULT
#include "vynitemcontainer.h"

// What the file-system root is to vaults, without the vault list.
class BenchRoot : public VYNItemContainer
{
public:
    BenchRoot()
        : VYNItemContainer(QStringLiteral("Vaults"), nullptr)
    {
        setLoaded(true);
    }
    int type() const override { return TypeRoot; }
    bool isRoot() const override { return true; }
    bool canAddFolders() const override { return false; }
    bool canAddFiles() const override { return false; }
    QString getPath_imp() override { return QString(); }
};
#endif

#endif
