// How long a request of the mount waits while the vault saves a folder of 20,000 files: the
// save runs on a thread of its own while this one answers requests through the request logic
// (no kernel in between), as the mount's thread does, and times each of them. A create in that
// folder needs its write lock, a getattr the read locks down to a file, a write the file's lock.

#define BENCH_WITH_VAULT
#include "benchcommon.h"
#include "fuse/fuseoperations.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

struct Waits
{
    std::vector<double> ms;
    void add(const QElapsedTimer &clock) { ms.push_back(double(clock.nsecsElapsed()) / 1e6); }
    double longest() const { return ms.empty() ? 0 : *std::max_element(ms.cbegin(), ms.cend()); }
    double median()
    {
        if (ms.empty())
            return 0;
        std::nth_element(ms.begin(), ms.begin() + long(ms.size() / 2), ms.end());
        return ms[ms.size() / 2];
    }
};

}

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    setLogLevel(Fatal);
    VaultServices::setMountType(0);
    const int files = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int saves = 5;

    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/kw-bench-savewait-XXXXXX"));
    BenchRoot root;
    VYNVault *vault = savedVaultWithFolder(root, work.filePath(QStringLiteral("vault")), QStringLiteral("Big"), files);
    if (!vault) {
        std::fprintf(stderr, "the first save failed\n");
        return 1;
    }
    auto *big = qobject_cast<VYNItemContainer *>(vault->findChild(QStringLiteral("Big")));

    FuseOperations ops(vault);
    quint64 open = 0;
    if (ops.create(QStringLiteral("/Big/open.bin"), O_RDWR, open) != 0) {
        std::fprintf(stderr, "create failed\n");
        return 1;
    }
    char data[4096] = {};
    Waits creates, getattrs, writes;
    double saveMs = 0;
    int n = 0;
    for (int round = 0; round < saves; ++round) {
        big->setSaveNeeded();
        std::atomic<bool> done { false };
        QElapsedTimer saveClock;
        saveClock.start();
        std::thread saver([&] {
            vault->save();
            done.store(true);
        });
        while (!done.load()) {
            QElapsedTimer clock;
            const QString path = QStringLiteral("/Big/new%1.txt").arg(n++);
            quint64 handle = 0;
            clock.start();
            const bool created = ops.create(path, O_WRONLY, handle) == 0;
            creates.add(clock);
            if (created)
                ops.release(path, handle);
            struct stat st;
            clock.start();
            ops.getattr(QStringLiteral("/Big/p00001.txt"), &st);
            getattrs.add(clock);
            clock.start();
            ops.write(QStringLiteral("/Big/open.bin"), data, sizeof data, 0, open);
            writes.add(clock);
        }
        saver.join();
        saveMs += double(saveClock.nsecsElapsed()) / 1e6;
    }
    ops.release(QStringLiteral("/Big/open.bin"), open);

    std::printf("save of a folder of %d files: %.1f ms on average over %d saves\n", files, saveMs / saves, saves);
    std::printf("%-8s %10s %12s %12s\n", "request", "count", "median ms", "longest ms");
    std::printf("%-8s %10zu %12.3f %12.3f\n", "create", creates.ms.size(), creates.median(), creates.longest());
    std::printf("%-8s %10zu %12.3f %12.3f\n", "getattr", getattrs.ms.size(), getattrs.median(), getattrs.longest());
    std::printf("%-8s %10zu %12.3f %12.3f\n", "write", writes.ms.size(), writes.median(), writes.longest());
    vault->unload();
    root.clear_imp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
