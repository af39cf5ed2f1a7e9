// The first one-byte append to a big stored file after a load, beside a later append, through the
// mount's operations: with the vault's write lock the first writes in place as the later ones
// do; without it (a drive that takes no locks) the first copies the file to stored data of its
// own. Prints Google Benchmark's lines, then the times side by side.

#include "benchcommon.h"
#include "fuseoperations.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vaultwritelock.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>

namespace {

const qint64 fileSize = qint64(500) << 20;
const QString bigName = QStringLiteral("/big.bin");

struct Fixture
{
    // Beside the build, not in /tmp: the file belongs on the disk being measured.
    QTemporaryDir dir { QDir::currentPath() + QStringLiteral("/kw-bench-XXXXXX") };
    VYNVault *vault = nullptr;
    qint64 size = fileSize;

    Fixture()
    {
        VaultServices::setMountType(0);
        vault = VYNFileSystem::instance()->addVault(QStringLiteral("Bench"), dir.path(), CipherAes128, VYNKey());
        vault->setLoaded(true);
        const QString source = dir.path() + QStringLiteral("/big.bin");
        QFile plain(source);
        const QByteArray chunk(1 << 20, '\x5a');
        if (plain.open(QIODevice::WriteOnly)) {
            for (qint64 at = 0; at < fileSize; at += chunk.size())
                plain.write(chunk);
            plain.close();
        }
        vault->addFile(source)->encrypt(source);
        QFile::remove(source);
        vault->save();
        vault->saveVaultVersion();
    }
    // A load as the next run makes: the file's stored data is one this run did not make.
    bool reload()
    {
        vault->unload();
        return vault->load() == 0;
    }
    // One byte at the end through the mount's calls; false when it was not taken.
    bool append(FuseOperations &mount)
    {
        quint64 handle = 0;
        if (mount.open(bigName, O_WRONLY | O_APPEND, handle) != 0)
            return false;
        const bool wrote = mount.write(bigName, "+", 1, size, handle) == 1;
        mount.release(bigName, handle);
        size += wrote ? 1 : 0;
        return wrote;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void firstAppendAfterLoad(benchmark::State &state, int refusingFlock)
{
    Fixture &f = fixture();
    VaultWriteLock::setRefusingFlockForTests(refusingFlock);
    for (auto _ : state) {
        state.PauseTiming();
        if (!f.reload()) {
            state.SkipWithError("load failed");
            break;
        }
        FuseOperations mount(f.vault);
        state.ResumeTiming();
        if (!f.append(mount)) {
            state.SkipWithError("append failed");
            break;
        }
        state.PauseTiming();
        f.vault->save();
        state.ResumeTiming();
    }
    VaultWriteLock::setRefusingFlockForTests(0);
}

void BM_FirstAppendAfterLoad(benchmark::State &state)
{
    firstAppendAfterLoad(state, 0);
}

void BM_FirstAppendAfterLoadWithoutLock(benchmark::State &state)
{
    firstAppendAfterLoad(state, ENOLCK);
}

void BM_LaterAppend(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.reload()) {
        state.SkipWithError("load failed");
        return;
    }
    FuseOperations mount(f.vault);
    f.append(mount);
    for (auto _ : state) {
        if (!f.append(mount)) {
            state.SkipWithError("append failed");
            break;
        }
    }
}

BENCHMARK(BM_FirstAppendAfterLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_LaterAppend)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_FirstAppendAfterLoadWithoutLock)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    setLogLevel(Warning);
    benchmark::Initialize(&argc, argv);
    fixture();
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-44s %12s\n", "one-byte append to a 500 MiB file", "ms");
    for (auto it = reporter.seconds.cbegin(); it != reporter.seconds.cend(); ++it)
        std::printf("%-44s %12.3f\n", qPrintable(it.key().section(QLatin1Char('/'), 0, 0)), it.value() * 1e3);
    fixture().vault->unload();
    return 0;
}
