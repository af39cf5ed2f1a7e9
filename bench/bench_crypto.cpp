// Speed of the ciphers beside OpenSSL's raw AES-128-CTR on this machine, in one run.
// Prints Google Benchmark's lines, then a table of ratios against the raw figures.

#include "benchcommon.h"
#include "filecipher.h"
#include "processsetup.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <memory>

namespace {

// Measures the buffer cipher, the encrypted file class and the whole-file cipher, then divides
// each speed by one taken in the same run from OpenSSL. The benchmarks hand nothing back to main
// directly: the reporter collects their speeds under their full names, and printRow looks these up
// once all have run. They share one work folder, one key and fixed random bytes, so runs differ in
// cipher and size but not in data. Input is made before the timed loops.
const int fileMiB = 256;
const qint64 payloadSize = 16 << 20;

// The folder is created at the first call and removed when the static is destroyed at exit. main
// calls this before any benchmark runs, so a folder that can't be made ends the program early.
QTemporaryDir *workDir()
{
    // Beside the build, not in /tmp: a 256 MiB file belongs on the disk being measured.
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/kw-bench-XXXXXX"));
    return &dir;
}

QString workFile(const char *name)
{
    return workDir()->filePath(QLatin1String(name));
}

// The fixed seed gives the same bytes in each run. Only whole 32-bit words are filled, so size has
// to be a multiple of 4, or the last one to three bytes stay uninitialized; it also has to fit an
// int.
QByteArray randomBuffer(qint64 size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), int(size / 4));
    return bytes;
}

// schedule() runs at each call. BM_EncryptBuffer takes the reference before its loop and so keeps
// that call out of its time; the file benchmarks call this inside theirs.
const VYNKey &benchKey()
{
    static const VYNKey key;
    key.schedule();
    return key;
}

// OpenSSL's AES-128-CTR over the buffer in place, with a fresh counter each call as a caller
// of the buffer cipher would set it.
void BM_RawCtr(benchmark::State &state)
{
    const qint64 size = state.range(0);
    QByteArray data = randomBuffer(size);
    const unsigned char key[16] = { 1, 2, 3 };
    unsigned char iv[16] = { 4, 5, 6 };
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, key, iv);
    for (auto _ : state) {
        // With null for cipher and key only the counter is set again, and the key set up before
        // the loop stays in use. The buffer is its own output, so with the same counter every
        // second pass turns it back into the original bytes.
        EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, iv);
        int n = 0;
        unsigned char *p = reinterpret_cast<unsigned char *>(data.data());
        EVP_EncryptUpdate(ctx, p, &n, p, int(size));
        benchmark::DoNotOptimize(data.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_EncryptBuffer(benchmark::State &state)
{
    const int cipherId = int(state.range(0));
    const int size = int(state.range(1));
    // Unaligned in memory and in the file.
    QByteArray data = randomBuffer(size + 8);
    const char iv[8] = { 9, 8, 7, 6, 5, 4, 3, 2 };
    const VYNKey &key = benchKey();
    for (auto _ : state) {
        // Starting 3 bytes in makes the address odd, and the 8 spare bytes leave room for that
        // shift. Position 519 lies 7 bytes into a 16-byte block (519 = 32 * 16 + 7), so the run
        // doesn't begin on a block boundary.
        encryptBuffer(data.data() + 3, size, 512 + 7, iv, cipherId, key);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_CryptoFileWrite(benchmark::State &state)
{
    const int cipherId = int(state.range(0));
    const QByteArray payload = randomBuffer(payloadSize);
    for (auto _ : state) {
        VYNCryptoFile file(workFile("cryptofile.dat"));
        file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, benchKey(), 1, QString());
        VYNDataStream out(&file);
        out << payload;
        // Closing belongs to the timed work, as do opening and truncating.
        file.close();
    }
    state.SetBytesProcessed(state.iterations() * payloadSize);
}

void BM_CryptoFileRead(benchmark::State &state)
{
    // Writes its own input with the id under test, because the file left by the write benchmark
    // has the id of its last run, 3, which wouldn't suit the run for id 1. The inner block
    // destroys the stream and the file before the first timed read opens the same path.
    const int cipherId = int(state.range(0));
    {
        VYNCryptoFile file(workFile("cryptofile.dat"));
        file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, benchKey(), 1, QString());
        VYNDataStream out(&file);
        out << randomBuffer(payloadSize);
    }
    for (auto _ : state) {
        VYNCryptoFile file(workFile("cryptofile.dat"));
        int id = 0;
        int size = 0;
        QString name;
        file.open(QIODevice::ReadOnly, &id, benchKey(), &size, &name);
        VYNDataStream in(&file);
        QByteArray payload;
        in >> payload;
        benchmark::DoNotOptimize(payload.data());
    }
    state.SetBytesProcessed(state.iterations() * payloadSize);
}

// Whichever of the two whole-file benchmarks runs first writes the file, and the other finds it,
// so both read the same 256 MiB. It is one random 1 MiB chunk repeated.
void makeBigFile()
{
    const QString path = workFile("big.plain");
    if (QFile::exists(path))
        return;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QByteArray chunk = randomBuffer(1 << 20);
    for (int i = 0; i < fileMiB; ++i)
        file.write(chunk);
}

void BM_EncryptFile(benchmark::State &state)
{
    makeBigFile();
    for (auto _ : state) {
        if (encryptFile(workFile("big.plain"), workFile("big.stored"), QStringLiteral("/big"), 1, benchKey()) != 0)
            state.SkipWithError("encryptFile failed");
    }
    // The cast comes before the shift: 256 << 20 still fits an int, but 2048 << 20 would not.
    state.SetBytesProcessed(state.iterations() * (qint64(fileMiB) << 20));
}

void BM_OpensslEnc(benchmark::State &state)
{
    makeBigFile();
    const QStringList args = { QStringLiteral("enc"), QStringLiteral("-aes-128-ctr"), QStringLiteral("-K"),
        QStringLiteral("000102030405060708090a0b0c0d0e0f"), QStringLiteral("-iv"),
        QStringLiteral("0102030405060708090a0b0c0d0e0f00"), QStringLiteral("-in"), workFile("big.plain"),
        QStringLiteral("-out"), workFile("big.openssl") };
    for (auto _ : state) {
        // execute() waits for the program to end and returns its exit code, or a negative value if
        // it can't start or crashes, so one test covers each failure. The time includes starting
        // the process.
        if (QProcess::execute(QStringLiteral("openssl"), args) != 0)
            state.SkipWithError("openssl enc failed");
    }
    state.SetBytesProcessed(state.iterations() * (qint64(fileMiB) << 20));
}

BENCHMARK(BM_RawCtr)->Arg(64 << 10)->Arg(1 << 20)->Arg(int(payloadSize));
// The first list is range(0), the cipher id, and the second range(1), the size. The four runs get
// names such as BM_EncryptBuffer/3/1048576, which main uses for its lookups.
BENCHMARK(BM_EncryptBuffer)->ArgsProduct({ { 1, 3 }, { 64 << 10, 1 << 20 } });
BENCHMARK(BM_CryptoFileWrite)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CryptoFileRead)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
// Iterations(3) and UseRealTime() add "/iterations:3/real_time" to the name, so a change here has
// to be made in main's strings too. Real time matters most for openssl enc, whose work is done in
// another process and would be missing from this one's CPU time.
BENCHMARK(BM_EncryptFile)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpensslEnc)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void printRow(
    const CollectingReporter &r, const char *label, const QString &name, const QString &raw, const char *target)
{
    const double mine = r.speed.value(name);
    const double base = r.speed.value(raw);
    // A benchmark left out by a filter or ended by an error has no speed here; the row then shows
    // dashes and nothing is divided by zero.
    if (mine <= 0 || base <= 0) {
        std::printf("%-44s %10s %10s %8s  %s\n", label, "-", "-", "-", target);
        return;
    }
    // Speeds are in bytes per second, printed as MB/s. With 1600 against a raw 2000 the ratio is
    // 0.80.
    std::printf("%-44s %10.0f %10.0f %8.2f  %s\n", label, mine / 1e6, base / 1e6, mine / base, target);
}

} // namespace

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    setLogLevel(Warning);
    // Takes the benchmark library's own options, such as a filter, out of argv.
    benchmark::Initialize(&argc, argv);
    if (!workDir()->isValid()) {
        std::fprintf(stderr, "cannot create a work folder in %s\n", qPrintable(QDir::currentPath()));
        return 1;
    }
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Each size is compared with the raw run of the same size; 16777216 is payloadSize.
    const QString raw64 = QStringLiteral("BM_RawCtr/65536");
    const QString raw1m = QStringLiteral("BM_RawCtr/1048576");
    const QString raw16m = QStringLiteral("BM_RawCtr/16777216");
    std::printf("\n%-44s %10s %10s %8s  %s\n", "measured", "MB/s", "raw MB/s", "ratio", "target");
    printRow(
        reporter, "encryptBuffer id 1, 64 KiB, unaligned", QStringLiteral("BM_EncryptBuffer/1/65536"), raw64, ">= 0.8");
    printRow(reporter, "encryptBuffer id 1, 1 MiB, unaligned", QStringLiteral("BM_EncryptBuffer/1/1048576"), raw1m,
        ">= 0.8");
    printRow(
        reporter, "encryptBuffer id 3, 64 KiB, unaligned", QStringLiteral("BM_EncryptBuffer/3/65536"), raw64, ">= 0.4");
    printRow(reporter, "encryptBuffer id 3, 1 MiB, unaligned", QStringLiteral("BM_EncryptBuffer/3/1048576"), raw1m,
        ">= 0.4");
    printRow(reporter, "VYNCryptoFile write 16 MiB, id 1", QStringLiteral("BM_CryptoFileWrite/1"), raw16m, "");
    printRow(reporter, "VYNCryptoFile write 16 MiB, id 3", QStringLiteral("BM_CryptoFileWrite/3"), raw16m, "");
    printRow(reporter, "VYNCryptoFile read 16 MiB, id 1", QStringLiteral("BM_CryptoFileRead/1"), raw16m, "");
    printRow(reporter, "VYNCryptoFile read 16 MiB, id 3", QStringLiteral("BM_CryptoFileRead/3"), raw16m, "");
    printRow(reporter, "encryptFile 256 MiB (vs raw CTR in memory)",
        QStringLiteral("BM_EncryptFile/iterations:3/real_time"), raw16m, "");
    // Time ratio: encryptFile's time over openssl enc's on the same file.
    const double mine = reporter.speed.value(QStringLiteral("BM_EncryptFile/iterations:3/real_time"));
    const double cli = reporter.speed.value(QStringLiteral("BM_OpensslEnc/iterations:3/real_time"));
    // Both handle the same number of bytes, so the time ratio is the speed ratio turned over: 500
    // MB/s against 600 for openssl gives 1.20, meaning encryptFile takes 1.2 times as long.
    if (mine > 0 && cli > 0)
        std::printf("%-44s %10.0f %10.0f %8.2f  %s\n", "encryptFile 256 MiB time / openssl enc time", mine / 1e6,
            cli / 1e6, cli / mine, "<= 1.5");
    // The targets are only printed; a missed one doesn't change the exit code.
    return 0;
}
