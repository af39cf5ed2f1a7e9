#include "vynvault.h"

#include "fileutils.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynvault_p.h"

#include <QFileInfo>
#include <QHash>

// ---- one writer per vault -------------------------------------------------------------------

bool VYNVault::isWrittenElsewhere() const
{
    const int state = writeState.load();
    return state == VaultWriteLock::HeldElsewhere || state == VaultWriteLock::Refused;
}

void VYNVault::refuseIfWrittenElsewhere() const
{
    if (!isWrittenElsewhere())
        return;
    LOG_INFO << "a change of the vault" << name << "refused: another program writes it";
    throw VYNException(VYNException::WriteProtected);
}

void VYNVault::takeWriteLock()
{
    QMutexLocker locker(&writeLockMutex);
    if (writeLock.state() != VaultWriteLock::NotTried || vaultDir.isEmpty())
        return;
    const VaultWriteLock::State state = writeLock.take(vaultDir);
    writeState.store(state);
    if (state == VaultWriteLock::HeldElsewhere)
        LOG_INFO << "another program writes the vault" << name << "- loaded read-only";
    // Read-only, or written without a lock: told once, by the heartbeat.
    if (state == VaultWriteLock::HeldElsewhere || state == VaultWriteLock::Refused
        || state == VaultWriteLock::Unsupported)
        writeAccessToTell.store(true);
}

void VYNVault::releaseWriteLock()
{
    QMutexLocker locker(&writeLockMutex);
    writeLock.release();
    writeState.store(VaultWriteLock::NotTried);
    writeAccessToTell.store(false);
}

QString VYNVault::writerHost() const
{
    QMutexLocker locker(&writeLockMutex);
    return writeLock.holderHost();
}

QDateTime VYNVault::writerSince() const
{
    QMutexLocker locker(&writeLockMutex);
    return writeLock.holderSince();
}

QString VYNVault::writeLockRefusal() const
{
    QMutexLocker locker(&writeLockMutex);
    return writeLock.refusal();
}

void VYNVault::tryTakingOver()
{
    if (writeState.load() != VaultWriteLock::HeldElsewhere || takingOver.load())
        return;
    {
        QMutexLocker locker(&writeLockMutex);
        if (writeLock.tryAgain() != VaultWriteLock::Held)
            return;
    }
    // Still refused here until the other program's last saves are read: then writable.
    takingOver.store(true);
    startPoolTask("taking the vault over", [this] { takeOverWriting(); });
}

void VYNVault::takeOverWriting()
{
    bool taken = false;
    {
        QMutexLocker saveLock(&saveMutex);
        if (indexWatchActive.load() && isLoaded()) {
            const QString indexPath = getIndexFileName();
            if (formatVersion > 1)
                takeNewerIndexOf(SaveChain { this });
            VYNItemTryLocker locker(this, true, -1);
            if (formatVersion == 1)
                load_imp();
            else
                reloadNewerFolders_imp();
            // The journal of the program that let go holds what it promised since its last save.
            replayJournal(indexPath);
            runHold.take(vaultDir);
            notifyRefresh_imp(QStringLiteral("/"), false);
            writeState.store(VaultWriteLock::Held);
            taken = true;
        }
    }
    takingOver.store(false);
    if (!taken)
        return;
    LOG_INFO << "the vault" << name << "is written by this program now";
    writeAccessToTell.store(true);
}

void VYNVault::reloadNewerFolders_imp()
{
    QHash<QString, VYNItemContainer *> watched;
    {
        QMutexLocker locker(&watchMutex);
        watched = indexWatchMap;
    }
    for (auto it = watched.constBegin(); it != watched.constEnd(); ++it) {
        VYNItemContainer *owner = it.value();
        if (!owner || owner == this || !QFileInfo::exists(it.key()))
            continue;
        if (owner->getIndexTime() < FileUtils::lastModified(it.key()) && reloadOwner(owner, it.key()))
            watchAgain(it.key(), owner);
    }
}
