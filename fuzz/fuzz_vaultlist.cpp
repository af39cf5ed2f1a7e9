// The vault list "filesystem.dat". Input: the payload as it stands in the file before encryption.
// The list is loaded into the root as at logon, saved and read again unchanged.
#include "fuzzcommon.h"
#include "vynfilesystem.h"

namespace {

void emptyRoot(VYNFileSystem *root)
{
    for (int i = 0; i < root->childCount(); ++i)
        root->childAt(i)->asVault()->unload();
    root->clear();
    root->vaultList.clear();
    Fuzz::flushDeletes();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QString path = Fuzz::workDir() + QStringLiteral("/filesystem.dat");
    const QString again = Fuzz::workDir() + QStringLiteral("/filesystem-again.dat");
    if (!Fuzz::writeCryptoFile(path, Fuzz::bytes(data, size), 1, QString(), defaultCipherId()))
        Fuzz::fail("input not written");
    VYNFileSystem *root = VYNFileSystem::instance();
    if (root->loadVaultList(path, Fuzz::key()) == 0) {
        const VYNFileSystemEntryList read = root->vaultList;
        if (root->saveToFile(again, Fuzz::key()) != 0)
            Fuzz::fail("vault list not written");
        root->vaultList.clear();
        if (root->readVaultFile(again, Fuzz::key()) != 0 || !(root->vaultList == read))
            Fuzz::fail("vault list does not read back");
    }
    emptyRoot(root);
    return 0;
}
