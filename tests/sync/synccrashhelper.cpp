// Opens a saved vault whose one peer is a local folder and synchronises it, then saves the vault
// as the window's autosave would, so a test can kill it at any of its writes. The vault folder
// is the argument; its key arrives on standard input.
#include "processsetup.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynsync.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 1;
    VaultServices::setMountType(0);
    QTextStream input(stdin);
    const VYNKey key = VYNKey::fromHex(input.readLine());
    VaultSetup setup(QString::fromLocal8Bit(argv[1]), key);
    VYNVault *vault = setup.open(key);
    if (!vault || vault->load() != 0)
        return 2;
    // Its links' folders are the ones the user chose: this program has no settings of its own.
    VYNSyncPeerList peers;
    VYNSync::readSyncList(peers, vault);
    for (const VYNSyncPeer &peer : qAsConst(peers))
        VYNSync::keepPeerFolder(vault, peer);
    std::printf("syncing\n");
    std::fflush(stdout);
    VYNSync sync;
    const int result = sync.syncFolders(vault);
    if (vault->saveIfNeeded() != 0)
        return 3;
    return result;
}
