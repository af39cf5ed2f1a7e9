// Sequential access to a stored file through VYNFile's positioned 64 KiB calls, beside the buffer
// cipher alone over the same bytes. Prints Google Benchmark's lines, then the ratios.

#include "benchcommon.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A whole multiple of chunk, 4096 calls per pass, so each call moves a full chunk and any smaller
// count is an error.
const qint64 fileSize = qint64(256) << 20;
const int chunk = 64 << 10;
const char benchIv[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };

// One vault with one file, shared by the three benchmarks. dir is declared first because the
// constructor passes its path to the vault; the folder is removed when the fixture is destroyed at
// exit.
struct Fixture
{
    // Beside the build, not in /tmp: the file belongs on the disk being measured.
    QTemporaryDir dir { QDir::currentPath() + QStringLiteral("/kw-bench-XXXXXX") };
    VYNVault *vault = nullptr;
    VYNFile *file = nullptr;

    Fixture()
    {
        VaultServices::setMountType(0);
        vault = VYNFileSystem::instance()->addVault(QStringLiteral("Bench"), dir.path(), CipherAes128, VYNKey());
        vault->setLoaded(true);
        file = vault->newFile();
    }
};

// Built on first use, which must come after main has made the application. The benchmarks call it
// ahead of their loops, so the set-up is not timed.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_BufferCipher(benchmark::State &state)
{
    const VYNKey &key = fixture().vault->getKey();
    QByteArray buffer(chunk, '\x5a');
    for (auto _ : state) {
        // Encrypts the same buffer in place again and again, with a position that advances by one
        // chunk per call as in a sequential pass.
        for (qint64 at = 0; at < fileSize; at += chunk)
            encryptBuffer(buffer.data(), chunk, quint64(at + 512), benchIv, CipherAes128, key);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * fileSize);
}

// Opening and releasing are inside the loop and so part of the measured speed. After a failed
// write the inner loop stops, and release() still pairs with the open.
void BM_VYNFileWrite(benchmark::State &state)
{
    VYNFile *file = fixture().file;
    QByteArray buffer(chunk, '\x5a');
    for (auto _ : state) {
        if (!file->open(QIODevice::ReadWrite)) {
            state.SkipWithError("open failed");
            return;
        }
        for (qint64 at = 0; at < fileSize; at += chunk) {
            file->seek(at);
            if (file->write(buffer.data(), chunk) != chunk) {
                state.SkipWithError("write failed");
                break;
            }
        }
        file->release();
    }
    state.SetBytesProcessed(state.iterations() * fileSize);
}

// Reads what BM_VYNFileWrite left in the shared file, so that one has to run first; on the new,
// empty file the first read would come up short.
void BM_VYNFileRead(benchmark::State &state)
{
    VYNFile *file = fixture().file;
    QByteArray buffer(chunk, Qt::Uninitialized);
    for (auto _ : state) {
        if (!file->open(QIODevice::ReadOnly)) {
            state.SkipWithError("open failed");
            return;
        }
        for (qint64 at = 0; at < fileSize; at += chunk) {
            file->seek(at);
            if (file->read(buffer.data(), chunk) != chunk) {
                state.SkipWithError("read failed");
                break;
            }
        }
        file->release();
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * fileSize);
}

// The order of these lines is the order of the runs. UseRealTime bases the speed on wall time,
// which includes waiting for the disk, and adds the "/real_time" that main needs in its lookups.
BENCHMARK(BM_BufferCipher)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VYNFileWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VYNFileRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    setLogLevel(Warning);
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // A benchmark that was filtered out or failed has no entry and gives 0, and its ratio line is
    // then not printed.
    const double cipher = reporter.speed.value(QStringLiteral("BM_BufferCipher/real_time"));
    std::printf("\n%-36s %10s %10s %8s  %s\n", "measured (256 MiB, 64 KiB calls)", "MB/s", "cipher", "ratio", "target");
    for (const char *name : { "BM_VYNFileWrite/real_time", "BM_VYNFileRead/real_time" }) {
        const double mine = reporter.speed.value(QLatin1String(name));
        // For example, 1.7e9 against 2e9 bytes per second prints 1700, 2000 and 0.85, which meets
        // the target.
        if (mine > 0 && cipher > 0)
            std::printf("%-36s %10.0f %10.0f %8.2f  %s\n", name, mine / 1e6, cipher / 1e6, mine / cipher, ">= 0.8");
    }
    // Unloads while the application still exists and before the fixture removes the folder beneath
    // the vault.
    fixture().vault->unload();
    return 0;
}
