// Mounts a new, empty vault for the mount comparison script: kw_fusemount <vault folder>
// [--no-journal]; with --no-journal a change writes no journal entry (journal_share.sh).
// The mount appears under "$HOME/My Vaults/Bench"; its path is printed once it is up. The
// program unmounts and ends when a file named "stop" appears in the vault folder.
#define BENCH_WITH_VAULT
#include "benchcommon.h"

#include "processsetup.h"
#include "vaultservices.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <sys/vfs.h>

// In the vault library of the benchmark build only (bench/CMakeLists.txt).
void setJournalEntriesForBench(bool write);

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    const bool noJournal = argc == 3 && QByteArray(argv[2]) == "--no-journal";
    if (argc != 2 && !noJournal) {
        std::fprintf(stderr, "usage: kw_fusemount <vault folder> [--no-journal]\n");
        return 2;
    }
    setJournalEntriesForBench(!noJournal);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    // As the program runs by default: a debug line per request would be measured too.
    setLogLevel(Info);
    VaultServices::setMountType(1);
    BenchRoot root;
    VYNVault *vault = root.addVault(QStringLiteral("Bench"), dir, CipherAes128, VYNKey());
    if (vault->createStorageDirs() != 0) {
        std::fprintf(stderr, "cannot create the vault folders\n");
        return 1;
    }
    vault->setLoaded(true);
    const QString point = vault->getMountDir();
    bool announced = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        struct statfs st;
        if (!announced && ::statfs(point.toUtf8().constData(), &st) == 0 && st.f_type == 0x65735546) {
            std::printf("%s\n", point.toUtf8().constData());
            std::fflush(stdout);
            announced = true;
        }
        if (QFileInfo::exists(dir + "/stop")) {
            vault->unload();
            app.quit();
        }
    });
    poll.start(50);
    return app.exec();
}
