// The crypto worker thread taking a 256 MiB file into a vault and back out, beside the whole-file
// cipher on the same file. Prints Google Benchmark's lines, then the ratios.

#include "benchcommon.h"
#include "filecipher.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vyncryptothread.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Times a 256 MiB file going into a vault and out again through the worker thread, and the same
// file through encryptFile and decryptFile called directly. One fixture, built on first use, holds
// the source file and the vault for all four benchmarks. Each decrypt benchmark reads what its
// encrypt counterpart left behind, so the order of registration matters. The reporter keeps the
// speeds by name for the ratios printed at the end.
const qint64 fileSize = qint64(256) << 20;

struct Fixture
{
    // Beside the build, not in /tmp: the files belong on the disk being measured.
    QTemporaryDir dir { QDir::currentPath() + QStringLiteral("/kw-bench-XXXXXX") };
    QString source;
    VYNVault *vault = nullptr;

    Fixture()
    {
        VaultServices::setMountType(0);
        source = dir.filePath(QStringLiteral("source.bin"));
        writePatternFile(source, fileSize);
        const QString vaultDir = dir.filePath(QStringLiteral("vault"));
        QDir().mkpath(vaultDir);
        vault = VYNFileSystem::instance()->addVault(QStringLiteral("Bench"), vaultDir, defaultCipherId(), VYNKey());
        vault->setLoaded(true);
    }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
};

// The first caller pays for writing the source file and adding the vault, so each benchmark calls
// this before its timed loop.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Waiting before reading result means the thread has finished with it, and lets the same object be
// started again in the next iteration. The measured time includes starting the thread.
void runJob(benchmark::State &state, VYNCryptoThread &thread)
{
    thread.start();
    thread.wait();
    if (thread.result != 0)
        state.SkipWithError("job failed");
}

void BM_EncryptFile(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        // The cipher id and key come from the vault, not from constants, so a change of the
        // default cipher changes this side of the comparison too.
        if (encryptFile(f.source, f.path("plain-cipher.enc"), QStringLiteral("/source.bin"), f.vault->getCipherId(),
                f.vault->getKey())
            != 0)
            state.SkipWithError("encryptFile failed");
    }
    state.SetBytesProcessed(state.iterations() * fileSize);
}

void BM_DecryptFile(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        if (decryptFile(
                f.path("plain-cipher.enc"), f.path("plain-cipher.out"), f.vault->getCipherId(), f.vault->getKey())
            != 0)
            state.SkipWithError("decryptFile failed");
    }
    state.SetBytesProcessed(state.iterations() * fileSize);
}

// After the first run each job replaces the stored file, as a user's second copy would.
void BM_WorkerEncrypt(benchmark::State &state)
{
    Fixture &f = fixture();
    VYNCryptoThread thread;
    thread.function = VYNCryptoThread::EncryptToVault;
    thread.localPath = f.source;
    // This is the name the fixture gave the vault. The file lands there under its own name, and
    // BM_WorkerDecrypt fetches it as Bench/source.bin.
    thread.targetFolder = QStringLiteral("Bench");
    thread.fileSize = fileSize;
    thread.overwrite = true;
    for (auto _ : state)
        runJob(state, thread);
    state.SetBytesProcessed(state.iterations() * fileSize);
}

void BM_WorkerDecrypt(benchmark::State &state)
{
    Fixture &f = fixture();
    VYNCryptoThread thread;
    thread.function = VYNCryptoThread::DecryptFromVault;
    thread.vaultPath = QStringLiteral("Bench/source.bin");
    thread.localPath = f.path("worker.out");
    for (auto _ : state)
        runJob(state, thread);
    state.SetBytesProcessed(state.iterations() * fileSize);
}

// Both encrypt benchmarks have to stay ahead of the decrypt ones, which need their output. Real
// time is used because the worker's CPU time falls on another thread while this one only waits.
BENCHMARK(BM_EncryptFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WorkerEncrypt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DecryptFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WorkerDecrypt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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

    std::printf("\n%-40s %-40s %8s %8s %6s  %s\n", "worker (256 MiB)", "against", "MB/s", "MB/s", "ratio", "target");
    // These names carry the suffixes that Iterations(3) and UseRealTime() add, and have to follow
    // any change there. The worker's decryption is set against both directions of the plain
    // cipher.
    printRatio(reporter, "BM_WorkerEncrypt/iterations:3/real_time", "BM_EncryptFile/iterations:3/real_time");
    printRatio(reporter, "BM_WorkerDecrypt/iterations:3/real_time", "BM_EncryptFile/iterations:3/real_time");
    printRatio(reporter, "BM_WorkerDecrypt/iterations:3/real_time", "BM_DecryptFile/iterations:3/real_time");
    // The vault is unloaded while its folder still exists; the fixture's temporary folder goes
    // only when statics are destroyed after main.
    fixture().vault->unload();
    return 0;
}
