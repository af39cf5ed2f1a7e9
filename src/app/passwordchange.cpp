#include "passwordchange.h"

#include "vaultservices.h"
#include "vynlogging.h"

#include <QDir>
#include <QFileInfo>

namespace PasswordChange {

int rewrapKeyChain(const QString &chainFile, const VYNKey &vaultKey, const VYNKey &oldKey, const VYNKey &newKey)
{
    if (!QFileInfo::exists(chainFile))
        return ChainMissing;
    VYNKeyChain chain(chainFile);
    // Read once more for its result: a chain that did not parse is never written back.
    if (chain.read() != VYNKeyChain::Done)
        return ChainUnreadable;
    VYNKey stored;
    if (chain.getKey(QString(), &stored) != VYNKeyChain::Done)
        return ChainUnreadable;
    if (stored.decrypt(oldKey) != CryptoResult::Done || stored.bytes() != vaultKey.bytes())
        return OtherPassword;
    VYNKey wrapped(vaultKey);
    if (wrapped.encrypt(newKey) != CryptoResult::Done || chain.setKey(QString(), wrapped) != VYNKeyChain::Done)
        return ChainNotWritten;
    return Rewrapped;
}

Outcome change(VYNFileSystem *root, const QString &listFile, const VYNKey &oldKey, const VYNKey &newKey,
    const WriteHook &afterWrite)
{
    Outcome outcome;
    // The list in memory is the one to keep: it may hold vaults whose earlier save failed.
    if (VaultServices::checkPasswordFile(listFile, oldKey) != 0) {
        outcome.result = WrongPassword;
        return outcome;
    }
    if (root->saveToFile(listFile, newKey) != VYNException::NoError) {
        LOG_ERROR << "error saving vault list";
        outcome.result = ListNotWritten;
        return outcome;
    }
    outcome.result = Changed;
    if (afterWrite)
        afterWrite();
    const VYNFileSystemEntryList entries = root->vaultList;
    for (const VYNFileSystemEntry &entry : entries) {
        const QString folder = VYNFileSystem::entryFolder(entry);
        const int result = folder.isEmpty()
            ? int(ChainMissing)
            : rewrapKeyChain(QDir(folder).filePath(QStringLiteral("keychain.dat")), entry.key, oldKey, newKey);
        switch (result) {
        case Rewrapped:
            if (afterWrite)
                afterWrite();
            break;
        case OtherPassword:
            LOG_INFO << "the key chain of" << entry.name << "is wrapped with another password; left as it is";
            break;
        default:
            LOG_ERROR << "the key chain of" << entry.name << "was not re-wrapped:" << result;
            outcome.notRewrapped.append(entry.name);
            break;
        }
    }
    return outcome;
}

}
