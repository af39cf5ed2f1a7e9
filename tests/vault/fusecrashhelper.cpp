// Serves a vault through its FUSE mount until it is killed, so a test can kill it at any moment
// of the work that ordinary programs do on the mount. Arguments: vault folder, vault name,
// "create" or "open", autosave quiet time in ms (0: the program's own pace). The key arrives on
// standard input; "mounted <folder>" on standard output says the mount is up.
#include "processsetup.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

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
    return app.exec();
}
