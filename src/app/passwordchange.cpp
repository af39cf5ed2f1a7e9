#include "passwordchange.h"

#include "vaultservices.h"
#include "vynlogging.h"
#include "vynvault.h"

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

int followPassword(const QString &chainFile, const VYNKey &vaultKey, const VYNKey &passwordKey)
{
    if (!QFileInfo::exists(chainFile))
        return ChainMissing;
    VYNKeyChain chain(chainFile);
    VYNKey stored;
    if (chain.read() != VYNKeyChain::Done || chain.getKey(QString(), &stored) != VYNKeyChain::Done)
        return ChainUnreadable;
    if (stored.decrypt(passwordKey) == CryptoResult::Done && stored.bytes() == vaultKey.bytes())
        return Current;
    VYNKey wrapped(vaultKey);
    if (wrapped.encrypt(passwordKey) != CryptoResult::Done || chain.setKey(QString(), wrapped) != VYNKeyChain::Done)
        return ChainNotWritten;
    return Rewrapped;
}

void followPassword(VYNFileSystem *root, const VYNKey &passwordKey)
{
    const VYNFileSystemEntryList entries = root->vaultList;
    for (const VYNFileSystemEntry &entry : entries) {
        auto *vault = qobject_cast<VYNVault *>(root->findChild(entry.name));
        // Only a vault that loaded with the listed key: its index proved the key is the vault's.
        if (!vault || vault->getUuid() != entry.id || !vault->isLoaded() || VaultServices::hasOwnPassword(entry.id))
            continue;
        const int result = followPassword(vault->getKeyChainFileName(), entry.key, passwordKey);
        if (result == Rewrapped)
            LOG_INFO << "the key chain of" << entry.name << "was written again under the current password";
        else if (result != Current)
            LOG_ERROR << "the key chain of" << entry.name << "does not follow the current password:" << result;
    }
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
    if (root->saveToFile(listFile, newKey, &outcome.reason) != VYNException::NoError) {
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
            // A password of its own, also for the logons to come.
            VaultServices::setOwnPassword(entry.id, true);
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
