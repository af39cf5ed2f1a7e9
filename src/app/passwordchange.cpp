#include "passwordchange.h"

#include "restorerecovery.h"
#include "vaultservices.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "vynvault.h"

#include <QDir>
#include <QFileInfo>

#include <openssl/crypto.h>

namespace PasswordChange {

// What the chain gives under key: Current when it is vaultKey.
static int chainUnder(const QString &chainFile, const VYNKey &vaultKey, const VYNKey &key)
{
    if (!QFileInfo::exists(chainFile))
        return ChainMissing;
    VYNKeyChain chain(chainFile);
    VYNKey stored;
    // Read once more for its result: a chain that did not parse is never written back.
    if (chain.read() != VYNKeyChain::Done || chain.getKey(QString(), &stored) != VYNKeyChain::Done)
        return ChainUnreadable;
    if (stored.decrypt(key) != CryptoResult::Done || stored.bytes() != vaultKey.bytes())
        return OtherPassword;
    return Current;
}

// The vault of entry as this program has it loaded; null when it has not.
static VYNVault *loadedVault(VYNFileSystem *root, const VYNFileSystemEntry &entry)
{
    auto *vault = qobject_cast<VYNVault *>(root->findChild(entry.name));
    return vault && vault->getUuid() == entry.id && vault->isLoaded() ? vault : nullptr;
}

// Loaded here while another program writes it: nothing of its folder is this program's to write.
static bool readHere(VYNFileSystem *root, const VYNFileSystemEntry &entry)
{
    const VYNVault *vault = loadedVault(root, entry);
    return vault && vault->isWrittenElsewhere();
}

int followPassword(const QString &chainFile, const VYNKey &vaultKey, const VYNKey &passwordKey)
{
    const int found = chainUnder(chainFile, vaultKey, passwordKey);
    if (found != OtherPassword)
        return found;
    VYNKey wrapped(vaultKey);
    if (wrapped.encrypt(passwordKey) != CryptoResult::Done
        || VYNKeyChain(chainFile).setKey(QString(), wrapped) != VYNKeyChain::Done)
        return ChainNotWritten;
    return Rewrapped;
}

QList<QUuid> followPassword(VYNFileSystem *root, const VYNKey &passwordKey, const QList<QUuid> &ids)
{
    QList<QUuid> left;
    for (const QUuid &id : ids) {
        const VYNFileSystemEntry *entry = nullptr;
        for (const VYNFileSystemEntry &listed : root->vaultList) {
            if (listed.id == id)
                entry = &listed;
        }
        // No longer listed: nothing left to follow.
        if (!entry || VaultServices::hasOwnPassword(id))
            continue;
        VYNVault *vault = loadedVault(root, *entry);
        // Only a vault that loaded with the listed key: its index proved the key is the vault's.
        // One another program writes follows once this one takes it over.
        if (!vault || vault->isWrittenElsewhere()) {
            left.append(id);
            continue;
        }
        const int result = followPassword(vault->getKeyChainFileName(), entry->key, passwordKey);
        if (result == Rewrapped) {
            LOG_INFO << "the key chain of" << entry->name << "was written again under the current password";
        } else if (result != Current) {
            LOG_ERROR << "the key chain of" << entry->name << "does not follow the current password:" << result;
            left.append(id);
        }
    }
    return left;
}

static const QString markKey = QStringLiteral("chainsToFollow");

QList<QUuid> markedChains()
{
    QList<QUuid> ids;
    const QStringList marked = VYNSettings::instance()->value(markKey, QStringList()).toStringList();
    for (const QString &hex : marked) {
        const QUuid id = QUuid::fromRfc4122(QByteArray::fromHex(hex.toLatin1()));
        if (!id.isNull() && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

bool setMarkedChains(const QList<QUuid> &ids)
{
    QStringList marked;
    for (const QUuid &id : ids)
        marked.append(QString::fromLatin1(id.toRfc4122().toHex()));
    VYNSettings *settings = VYNSettings::instance();
    if (marked == settings->value(markKey, QStringList()).toStringList())
        return true;
    settings->setValue(markKey, marked);
    if (settings->write() == VYNSettings::Done)
        return true;
    LOG_ERROR << "the key chains to follow could not be marked in the settings";
    return false;
}

void finishMarkedChains(VYNFileSystem *root, const VYNKey &passwordKey)
{
    const QList<QUuid> marked = markedChains();
    if (!marked.isEmpty())
        setMarkedChains(followPassword(root, passwordKey, marked));
}

bool followMarkedChain(VYNFileSystem *root, const VYNKey &passwordKey, const QUuid &id)
{
    QList<QUuid> marked = markedChains();
    if (!marked.contains(id))
        return true;
    if (!followPassword(root, passwordKey, { id }).isEmpty())
        return false;
    marked.removeAll(id);
    setMarkedChains(marked);
    return true;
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
    if (oldKey.bytes().size() == newKey.bytes().size()
        && CRYPTO_memcmp(oldKey.bytes().constData(), newKey.bytes().constData(), size_t(oldKey.bytes().size())) == 0) {
        outcome.result = SamePassword;
        return outcome;
    }
    // The chains to rewrite, known and marked before anything is written: those under the old
    // password, and those an earlier change cut short left to follow.
    const VYNFileSystemEntryList entries = root->vaultList;
    QList<QUuid> marked = markedChains();
    for (const VYNFileSystemEntry &entry : entries) {
        if (marked.contains(entry.id) || VaultServices::hasOwnPassword(entry.id))
            continue;
        const QString folder = VYNFileSystem::entryFolder(entry);
        const int found = folder.isEmpty()
            ? int(ChainMissing)
            : chainUnder(QDir(folder).filePath(QStringLiteral("keychain.dat")), entry.key, oldKey);
        if (found == Current) {
            marked.append(entry.id);
        } else if (found == OtherPassword) {
            LOG_INFO << "the key chain of" << entry.name << "is wrapped with another password; left as it is";
            // A password of its own, also for the logons to come.
            VaultServices::setOwnPassword(entry.id, true);
        } else {
            LOG_ERROR << "the key chain of" << entry.name << "was not re-wrapped:" << found;
            outcome.notRewrapped.append(entry.name);
        }
    }
    setMarkedChains(marked);
    bool placed = false;
    if (root->saveToFile(listFile, newKey, &outcome.reason, &placed) != VYNException::NoError) {
        // Once in place the list is the new password's: the change has happened.
        outcome.unconfirmed = placed;
        if (!placed) {
            LOG_ERROR << "error saving vault list";
            outcome.result = ListNotWritten;
            return outcome;
        }
    }
    outcome.result = Changed;
    if (afterWrite)
        afterWrite();
    // A restore's pending record follows the password, or the next logon could not prove it.
    outcome.restoreNotesLeft = !RestoreRecovery::followPassword(
        RestoreRecovery::recordFile(VaultServices::settingsFolder()), oldKey, newKey);
    QList<QUuid> left;
    for (const VYNFileSystemEntry &entry : entries) {
        if (!marked.contains(entry.id))
            continue;
        // Read here, written by another program: its chain waits, marked, until this one writes it.
        if (readHere(root, entry)) {
            LOG_INFO << "the key chain of" << entry.name << "follows once this program writes the vault";
            outcome.writtenElsewhere.append(entry.name);
            left.append(entry.id);
            continue;
        }
        const QString folder = VYNFileSystem::entryFolder(entry);
        const int result = folder.isEmpty()
            ? int(ChainMissing)
            : followPassword(QDir(folder).filePath(QStringLiteral("keychain.dat")), entry.key, newKey);
        if (result == Rewrapped && afterWrite)
            afterWrite();
        if (result != Rewrapped && result != Current) {
            LOG_ERROR << "the key chain of" << entry.name << "was not re-wrapped:" << result;
            outcome.notRewrapped.append(entry.name);
            left.append(entry.id);
        }
    }
    setMarkedChains(left);
    return outcome;
}

}
