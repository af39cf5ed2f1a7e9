// Serves a vault through its FUSE mount until it is killed, so a test can kill it at any moment
// of the work that ordinary programs do on the mount. Arguments: vault folder, vault name,
// "create" or "open", autosave quiet time in ms (0: the program's own pace). The key arrives on
// standard input; "mounted <folder>" on standard output says the mount is up. A fifth argument
// "nolock" plays a file system that takes no advisory locks, written by both programs as when they took
// its token in the same moment; "token" the same with the token standing in for the lock; a sixth, "box", waits
// 8 s at the first "access" told where the token stands in, as the window's box does. Each change of what the
// vault's write lock allows is said as "access <state>", followed by "unsaved" where changes wait for a save;
// "quit" on standard input saves and unloads the vault, as the
// program's end does, and ends with "unloaded"; "hold=<n>" among the later arguments holds a save at its phases
// (below); "exit" ends it as the window's Exit Anyway does: one save, "saved
// <code>" on standard output, and the vault unloaded without another.
#include "processsetup.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// "hold=<n>": a save started by "save" on standard input stops at each of its first n phases,
// says "held <phase>" and goes on at the next "go".
int holdUpTo = 0;
QSemaphore holdGo;

void holdAtPhase(VYNVault::SavePhase phase)
{
    const int at = int(phase) + 1;
    if (at > holdUpTo)
        return;
    std::printf("held %d\n", at);
    std::fflush(stdout);
    holdGo.acquire();
}

}

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 1;
    const int autosaveMs = QByteArray(argv[4]).toInt();
    if (autosaveMs > 0) {
        VaultTiming timing = VYNVault::timing();
        timing.autosave = autosaveMs;
        timing.saveRestart = autosaveMs;
        timing.heartbeat = qMin(timing.heartbeat, autosaveMs);
        VYNVault::setTiming(timing);
    }
    const QByteArray lockless = argc > 5 ? QByteArray(argv[5]) : QByteArray();
    if (lockless == "nolock" || lockless == "token")
        VaultWriteLock::setRefusingFlockForTests(ENOLCK);
    // Two that both write, as after taking the token in the same moment.
    if (lockless == "nolock")
        VaultWriteLock::setSameMomentTokensForTests(true);
    // Read by hand: a buffered stream would take the later commands with the key.
    QByteArray keyLine;
    char c = 0;
    while (::read(0, &c, 1) == 1 && c != '\n')
        keyLine += c;
    const VYNKey key = VYNKey::fromHex(QString::fromLatin1(keyLine));
    VaultServices::setMountType(1);
    VaultSetup setup(QString::fromLocal8Bit(argv[1]), key, QString::fromLocal8Bit(argv[2]));
    VYNVault *vault = nullptr;
    if (QByteArray(argv[3]) == "create") {
        VaultServices::setMountType(0);
        vault = setup.create();
        if (vault->createStorageDirs() != 0 || vault->save() != 0 || vault->saveVaultVersion())
            return 2;
        VaultServices::setMountType(1);
    }
    vault = setup.open(key);
    if (!vault || vault->load() != 0 || !vault->isMounted())
        return 3;
    const bool box = argc > 6 && QByteArray(argv[6]) == "box";
    for (int i = 5; i < argc; ++i) {
        if (QByteArray(argv[i]).startsWith("hold="))
            holdUpTo = QByteArray(argv[i]).mid(5).toInt();
    }
    if (holdUpTo > 0)
        VYNVault::setSavePhaseHookForTests(holdAtPhase);
    QObject::connect(vault, &VYNVault::writeAccessChanged, [vault, box](VYNVault *, int access) {
        std::printf("access %d\n%s", access, vault->isSaveNeeded() ? "unsaved\n" : "");
        std::fflush(stdout);
        static bool shown = false;
        if (box && access == VaultWriteLock::Unsupported && !shown) {
            shown = true;
            QEventLoop modal;
            QTimer::singleShot(8000, &modal, &QEventLoop::quit);
            modal.exec();
            std::printf("box closed\n");
            std::fflush(stdout);
        }
    });
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray typed;
    bool exitAnyway = false;
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0)
            typed.append(buffer, int(n));
        for (int end; holdUpTo > 0 && (end = typed.indexOf('\n')) >= 0;) {
            const QByteArray line = typed.left(end);
            if (line != "save" && line != "go")
                break;
            typed.remove(0, end + 1);
            if (line == "go")
                holdGo.release();
            else
                QThread::create([vault] {
                    std::printf("saved %d\n", vault->save());
                    std::fflush(stdout);
                })->start();
        }
        if (typed.contains("exit\n")) {
            commands.setEnabled(false);
            std::printf("saved %d\n", vault->saveIfNeeded());
            std::fflush(stdout);
            vault->unload();
            exitAnyway = true;
            app.quit();
        } else if (n <= 0 || typed.startsWith("quit")) {
            commands.setEnabled(false);
            app.quit();
        }
    });
    std::printf("access %d\nmounted %s\n", vault->writeAccess(), vault->getMountDir().toLocal8Bit().constData());
    std::fflush(stdout);
    app.exec();
    if (exitAnyway)
        return 0;
    vault->saveIfNeeded();
    setup.drop();
    std::printf("unloaded\n");
    std::fflush(stdout);
    return 0;
}
