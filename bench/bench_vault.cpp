// Vault scale: N files in 1,000 folders created and saved, then loaded whole in a fresh process
// (this program again, run with --load), which reports time and resident memory per item.

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const int folderCount = 1000;

const VYNKey &benchKey()
{
    static const VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('7')));
    return key;
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

void createVault(const QString &dir, int items)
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
            file->setSize(1000 + i);
        }
    }
    if (vault->save() != 0 || vault->saveVaultVersion())
        std::fprintf(stderr, "save failed\n");
    vault->unload();
    root.clear_imp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The child: load index.dat and every folder index, print "<ns per item> <resident bytes per item>".
int loadChild(const QString &dir, int items)
{
    const qint64 before = residentBytes();
    QElapsedTimer clock;
    clock.start();
    auto *root = new BenchRoot;
    VYNVault *vault = root->addVault(QStringLiteral("Bench"), dir, CipherAes128, benchKey());
    if (vault->readVaultVersion() || vault->load() != 0)
        return 1;
    int loaded = 0;
    for (int f = 0; f < vault->childCount_imp(); ++f) {
        auto *folder = qobject_cast<VYNItemContainer *>(vault->childAt_imp(f));
        loaded += folder->childCount_imp();
    }
    const qint64 ns = clock.nsecsElapsed();
    const qint64 after = residentBytes();
    if (loaded != items)
        return 2;
    std::printf("%f %f\n", double(ns) / items, double(after - before) / items);
    return 0;
}

QString selfPath;

void BM_VaultLoad(benchmark::State &state)
{
    const int items = int(state.range(0));
    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/kw-bench-vault-XXXXXX"));
    const QString dir = work.filePath(QStringLiteral("vault"));
    QElapsedTimer createClock;
    createClock.start();
    createVault(dir, items);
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
        state.SetIterationTime(nsPerItem * items / 1e9);
    }
    state.counters["us_per_item"] = nsPerItem / 1000.0;
    state.counters["rss_bytes_per_item"] = bytesPerItem;
    state.counters["create_save_s"] = createSeconds;
}

}

BENCHMARK(BM_VaultLoad)->Arg(100000)->Arg(200000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    setLogLevel(Fatal);
    VaultServices::setMountType(0);
    if (argc == 4 && QByteArray(argv[1]) == "--load")
        return loadChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    selfPath = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
