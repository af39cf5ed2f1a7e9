// Serves a vault through its FUSE mount until it is killed, so a test can kill it at any moment
// of the work that ordinary programs do on the mount. Arguments: vault folder, vault name,
// "create" or "open", autosave quiet time in ms (0: the program's own pace). The key arrives on
// standard input; "mounted <folder>" on standard output says the mount is up. A later line "exit"
// on standard input ends it as the window's Exit Anyway does: one save, "saved <code>" on
// standard output, and the vault unloaded without another.
#include "processsetup.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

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
    QTextStream input(stdin);
    const VYNKey key = VYNKey::fromHex(input.readLine());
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
    std::printf("mounted %s\n", vault->getMountDir().toLocal8Bit().constData());
    std::fflush(stdout);
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray typed;
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            commands.setEnabled(false);
            return;
        }
        typed.append(buffer, int(n));
        if (!typed.contains("exit\n"))
            return;
        commands.setEnabled(false);
        std::printf("saved %d\n", vault->saveIfNeeded());
        std::fflush(stdout);
        vault->unload();
        app.quit();
    });
    return app.exec();
}
