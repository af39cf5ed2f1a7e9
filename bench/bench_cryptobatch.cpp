// The window's encrypt and decrypt batches (offscreen, progress dialog and all) beside the crypto
// worker alone on the same files: one 256 MiB file, and 10,000 files of 4 KiB. Prints Google
// Benchmark's lines, then the big file's ratios and the small files' cost per file beyond the
// worker's own time.

#include "benchcommon.h"
#include "mainwindow.h"
#include "modalrunner.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vyncryptothread.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

namespace {

const qint64 bigSize = qint64(256) << 20;
// KW_BENCH_SMALL_FILES gives another count, for a quicker look.
const int smallCount
    = qEnvironmentVariableIsSet("KW_BENCH_SMALL_FILES") ? qEnvironmentVariableIntValue("KW_BENCH_SMALL_FILES") : 10000;
const int smallSize = 4096;

struct Fixture
{
    // Beside the build, not in /tmp: the files belong on the disk being measured. KW_BENCH_DIR
    // puts them elsewhere (a memory file system shows the batch's own cost without the disk's).
    QTemporaryDir dir { (qEnvironmentVariableIsSet("KW_BENCH_DIR") ? qEnvironmentVariable("KW_BENCH_DIR")
                                                                   : QDir::currentPath())
        + QStringLiteral("/kw-bench-XXXXXX") };
    QString big;
    QString smallFolder;
    QStringList smallFiles;
    VYNVault *vault = nullptr;
    MainWindow *window = nullptr;

    Fixture()
    {
        VaultServices::setMountType(0);
        big = dir.filePath(QStringLiteral("big.bin"));
        writePatternFile(big, bigSize);
        smallFolder = dir.filePath(QStringLiteral("small"));
        QDir().mkpath(smallFolder);
        const QByteArray content(smallSize, 's');
        for (int i = 0; i < smallCount; ++i) {
            const QString path = smallFolder + QStringLiteral("/f%1.txt").arg(i, 5, 10, QLatin1Char('0'));
            QFile small(path);
            if (small.open(QIODevice::WriteOnly))
                small.write(content);
            smallFiles << path;
        }
        const QString vaultDir = dir.filePath(QStringLiteral("vault"));
        QDir().mkpath(vaultDir);
        vault = VYNFileSystem::instance()->addVault(QStringLiteral("Bench"), vaultDir, defaultCipherId(), VYNKey());
        vault->setLoaded(true);
        window = new MainWindow;
        // What the logon leaves: the browser page, or every batch would end by unloading the vault
        // as after a lock.
        window->loggedIn = true;
        window->findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget"))->setCurrentIndex(1);
        // The closing message of a decryption, and any question, answer at once.
        ModalRunner::setRunner([](QDialog *) { return 0; });
    }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // The vault folder for one run, the previous one gone with its stored files: made empty,
    // or left to the batch that brings a local folder of that name.
    QString freshFolder(const char *name, bool make)
    {
        vault->removeItem(QLatin1String(name));
        vault->save();
        if (!make)
            return QStringLiteral("Vaults/Bench");
        vault->addFolder(QLatin1String(name));
        return QStringLiteral("Vaults/Bench/") + QLatin1String(name);
    }

    // A fresh, empty local folder.
    QString freshOut(const char *name) const
    {
        const QString out = path(name);
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        return out;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

bool runJob(VYNCryptoThread &thread)
{
    thread.start();
    thread.wait();
    return thread.result == 0;
}

// Times the run once per iteration, after an untimed step that makes the place it writes to.
void timed(
    benchmark::State &state, const std::function<QString()> &prepare, const std::function<bool(const QString &)> &run)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString place = prepare();
        state.ResumeTiming();
        if (!run(place)) {
            // The state takes no more timing calls after an error.
            state.SkipWithError("run failed");
            break;
        }
    }
}

void encryptWithWorker(benchmark::State &state, const QStringList &files, const char *folderName)
{
    timed(
        state, [folderName] { return fixture().freshFolder(folderName, true); },
        [&files](const QString &folder) {
            VYNCryptoThread thread;
            thread.function = VYNCryptoThread::EncryptToVault;
            thread.targetFolder = folder;
            bool ok = true;
            for (const QString &file : files) {
                thread.localPath = file;
                thread.fileSize = QFileInfo(file).size();
                ok = runJob(thread) && ok;
            }
            return ok;
        });
}

void encryptWithBatch(benchmark::State &state, const QStringList &sources, const char *folderName, bool make)
{
    timed(
        state, [folderName, make] { return fixture().freshFolder(folderName, make); },
        [&sources](const QString &folder) { return fixture().window->encryptItems(folder, sources); });
}

// The files of a vault folder filled by the encrypt benchmark of the same size.
QList<VYNItem *> filesOf(const char *folderName)
{
    QList<VYNItem *> items;
    auto *folder = qobject_cast<VYNItemContainer *>(fixture().vault->findChild(QLatin1String(folderName)));
    for (int i = 0; folder && i < folder->childCount(); ++i)
        items << folder->childAt(i);
    return items;
}

void decryptWithWorker(benchmark::State &state, const char *folderName)
{
    const QList<VYNItem *> items = filesOf(folderName);
    timed(
        state, [] { return fixture().freshOut("out-worker"); },
        [&items](const QString &out) {
            VYNCryptoThread thread;
            thread.function = VYNCryptoThread::DecryptFromVault;
            thread.targetBase = out;
            bool ok = !items.isEmpty();
            for (VYNItem *item : items) {
                thread.vaultPath = item->getFullName();
                thread.localPath = out + QLatin1Char('/') + item->getName();
                ok = runJob(thread) && ok;
            }
            return ok;
        });
}

void decryptWithBatch(benchmark::State &state, const char *folderName)
{
    const QList<VYNItem *> items = filesOf(folderName);
    timed(
        state, [] { return fixture().freshOut("out-batch"); },
        [&items](const QString &out) { return !items.isEmpty() && fixture().window->decryptItems(items, out); });
}

void BM_WorkerEncryptBig(benchmark::State &state)
{
    encryptWithWorker(state, { fixture().big }, "big");
    state.SetBytesProcessed(state.iterations() * bigSize);
}

void BM_BatchEncryptBig(benchmark::State &state)
{
    encryptWithBatch(state, { fixture().big }, "big", true);
    state.SetBytesProcessed(state.iterations() * bigSize);
}

void BM_WorkerDecryptBig(benchmark::State &state)
{
    decryptWithWorker(state, "big");
    state.SetBytesProcessed(state.iterations() * bigSize);
}

void BM_BatchDecryptBig(benchmark::State &state)
{
    decryptWithBatch(state, "big");
    state.SetBytesProcessed(state.iterations() * bigSize);
}

void BM_WorkerEncryptSmall(benchmark::State &state)
{
    encryptWithWorker(state, fixture().smallFiles, "small");
}

void BM_BatchEncryptSmall(benchmark::State &state)
{
    encryptWithBatch(state, { fixture().smallFolder }, "small", false);
}

void BM_WorkerDecryptSmall(benchmark::State &state)
{
    decryptWithWorker(state, "small");
}

void BM_BatchDecryptSmall(benchmark::State &state)
{
    decryptWithBatch(state, "small");
}

// The decrypt runs read what the encrypt run of the same size left in its folder.
BENCHMARK(BM_WorkerEncryptBig)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BatchEncryptBig)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WorkerDecryptBig)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BatchDecryptBig)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WorkerEncryptSmall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BatchEncryptSmall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WorkerDecryptSmall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BatchDecryptSmall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void printPerFile(const CollectingReporter &reporter, const char *mine, const char *base)
{
    const double m = reporter.seconds.value(QLatin1String(mine));
    const double b = reporter.seconds.value(QLatin1String(base));
    if (m > 0 && b > 0)
        std::printf("%-40s %-40s %8.3f %8.3f %6.3f  < 3 ms\n", mine, base, m * 1e3 / smallCount, b * 1e3 / smallCount,
            (m - b) * 1e3 / smallCount);
}

} // namespace

int main(int argc, char **argv)
{
    setUpProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setLogLevel(Warning);
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-40s %-40s %8s %8s %6s  %s\n", "batch (256 MiB)", "against", "MB/s", "MB/s", "ratio", "target");
    printRatio(reporter, "BM_BatchEncryptBig/iterations:3/real_time", "BM_WorkerEncryptBig/iterations:3/real_time");
    printRatio(reporter, "BM_BatchDecryptBig/iterations:3/real_time", "BM_WorkerDecryptBig/iterations:3/real_time");
    std::printf("\n%-40s %-40s %8s %8s %6s  %s\n", "batch (small files of 4 KiB)", "against", "ms/file", "ms/file",
        "extra", "target");
    printPerFile(
        reporter, "BM_BatchEncryptSmall/iterations:1/real_time", "BM_WorkerEncryptSmall/iterations:1/real_time");
    printPerFile(
        reporter, "BM_BatchDecryptSmall/iterations:1/real_time", "BM_WorkerDecryptSmall/iterations:1/real_time");
    delete fixture().window;
    fixture().vault->unload();
    return 0;
}
