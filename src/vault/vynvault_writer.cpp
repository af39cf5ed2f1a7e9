#include "vynvault.h"

#include "fileutils.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynvault_p.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>

// ---- one writer per vault -------------------------------------------------------------------

namespace {

// A token renewed within this counts as held by its program: a few heartbeats, and never less
// than a busy machine may take between two.
qint64 tokenFreshMs()
{
    return qMax<qint64>(5 * qint64(VYNVault::timing().heartbeat), 3000);
}

bool writing(int state)
{
    return state == VaultWriteLock::Held || state == VaultWriteLock::Unsupported;
}

bool alone(int state)
{
    return state == VaultWriteLock::Held || (state == VaultWriteLock::Unsupported && VaultWriteLock::tokenAlone());
}

}

bool VYNVault::isWrittenElsewhere() const
{
    const int state = writeState.load();
    if (writing(state))
        return lostWriteLock() || (state == VaultWriteLock::Unsupported && tokenLapsed());
    return state == VaultWriteLock::HeldElsewhere || state == VaultWriteLock::Refused
        || state == VaultWriteLock::Unusable || state == VaultWriteLock::Lost || state == VaultWriteLock::TwoHolders;
}

bool VYNVault::holdsWriteLock() const
{
    return writeState.load() == VaultWriteLock::Held && !lostWriteLock();
}

bool VYNVault::writesAlone() const
{
    return alone(writeState.load());
}

bool VYNVault::tokenLapsed() const
{
    // Looked at well before another program may take the token as let go: renewed here while it
    // is still this program's (a busy heartbeat), refused once another's stands there.
    QMutexLocker locker(&writeLockMutex);
    // A renewal leaves the lock's state as it was: asked by every const question before a write.
    return writeLock.ownTokenStale(tokenFreshMs() * 2 / 3) && !const_cast<VaultWriteLock &>(writeLock).renewIfOwn();
}

bool VYNVault::lostWriteLock() const
{
    // Asked before every write: the lock file another program made after this one's was removed
    // must stop this one at once, not at the next heartbeat.
    if (!writing(writeState.load()) || lockFileAtName())
        return false;
    QMutexLocker locker(&writeLockMutex);
    // Asked again under the lock: the heartbeat may have had it again meanwhile.
    if (!writing(writeState.load()) || writeLock.lockAtName() || writeLock.atName())
        return false;
    LOG_ERROR << "the write lock of the vault" << name << "is lost: nothing more is written here until it is had again";
    writeState.store(VaultWriteLock::Lost);
    forgetRequestChecks();
    writeAccessToTell.store(true);
    noteUnsavedOwnChanges();
    return true;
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
    writeLock.keepIn(&loadedFolder);
    const VaultWriteLock::State state = writeLock.take(vaultDir, tokenFreshMs());
    writeState.store(state);
    forgetRequestChecks();
    if (state == VaultWriteLock::HeldElsewhere)
        LOG_INFO << "another program writes the vault" << name << "- loaded read-only";
    // Read-only, or written without a lock: told once, by the heartbeat.
    if (state != VaultWriteLock::Held)
        writeAccessToTell.store(true);
}

void VYNVault::releaseWriteLock()
{
    QMutexLocker locker(&writeLockMutex);
    writeLock.release();
    writeState.store(VaultWriteLock::NotTried);
    forgetRequestChecks();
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

VYNSaveFailure VYNVault::writeLockFailure() const
{
    QMutexLocker locker(&writeLockMutex);
    if (writeLock.state() != VaultWriteLock::Unusable)
        return VYNSaveFailure();
    return { vaultDir + QLatin1Char('/') + VaultWriteLock::fileName(), writeLock.systemReason() };
}

QString VYNVault::writeLockRefusal() const
{
    QMutexLocker locker(&writeLockMutex);
    return writeLock.refusal();
}

void VYNVault::checkWriteLock()
{
    if (takingOver.load())
        return;
    const int before = writeState.load();
    if (before == VaultWriteLock::NotTried)
        return;
    // What stood at the lock's name or kept it from being had is tried again, as a lost lock is.
    const bool retaken
        = before == VaultWriteLock::Lost || before == VaultWriteLock::Refused || before == VaultWriteLock::Unusable;
    bool afresh = false;
    {
        QMutexLocker locker(&writeLockMutex);
        // Only in the folder loaded, back at its path: an empty mount point, another vault, another
        // drive or an older copy there gets no lock file and nothing of the vault.
        const bool ownAtName = loadedFolder.look() == VaultFolder::Own;
        // Lost: taken afresh by name, as a reader waiting on a file no longer at it does.
        afresh = ownAtName && (retaken || (before == VaultWriteLock::HeldElsewhere && !writeLock.atName()));
        VaultWriteLock::State now = !retaken ? writeLock.check(tokenFreshMs())
            : ownAtName                      ? writeLock.take(vaultDir, tokenFreshMs())
            : before == VaultWriteLock::Lost ? VaultWriteLock::Unusable
                                             : VaultWriteLock::State(before);
        // Another lock file, or another state: what a request found is asked again.
        if (retaken || now != VaultWriteLock::State(before))
            forgetRequestChecks();
        // A folder or lock file that is not there now (moved away, a drive gone for a moment):
        // still lost, tried again at the next heartbeat.
        if (before == VaultWriteLock::Lost && now == VaultWriteLock::Unusable) {
            writeLock.release();
            now = VaultWriteLock::Lost;
        }
        // Tried again and refused as before: the watches stand as they were.
        afresh = afresh && !(retaken && now == VaultWriteLock::State(before));
        if (!writing(now) || writing(before)) {
            const bool confirmed = now == VaultWriteLock::Unsupported && writeLock.tokenConfirmed();
            if (now != before && writeState.load() == before) {
                writeState.store(now);
                forgetRequestChecks();
                writeAccessToTell.store(true);
                if (writing(before))
                    noteUnsavedOwnChanges();
                // Another's token found the live one: this program reads, its changes kept.
                if ((writing(before) || before == VaultWriteLock::TwoHolders) && now == VaultWriteLock::HeldElsewhere)
                    yielded.store(true);
            }
            locker.unlock();
            if (confirmed)
                tokenConfirmed();
            if (afresh)
                watchAfresh();
            return;
        }
    }
    if (afresh)
        watchAfresh();
    // Still refused here until the other program's last saves are read: then writable.
    takingOver.store(true);
    takeoverFrom.store(before);
    takeoverTask = startPoolTask("taking the vault over", [this] { takeOverWriting(); });
}

void VYNVault::retakeLostLock()
{
    if (writeState.load() == VaultWriteLock::Lost)
        checkWriteLock();
    takeoverTask.waitForFinished();
}

void VYNVault::queueSharedDeletion(const QString &path, VYNItemContainer *holder)
{
    if (path.isEmpty())
        return;
    QMutexLocker locker(&deletionMutex);
    sharedDeletions.append({ path, holder ? holder->getUuid() : getUuid(), 0 });
}

void VYNVault::tokenConfirmed()
{
    QMutexLocker locker(&deletionMutex);
    for (int i = 0; i < sharedDeletions.size();) {
        PendingDeletion &held = sharedDeletions[i];
        if (++held.seq < 2) {
            ++i;
            continue;
        }
        pendingDeletions.append({ held.path, held.holder, ++deletionSeq });
        sharedDeletions.removeAt(i);
    }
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
            QMutexLocker lockLocker(&writeLockMutex);
            writeState.store(writeLock.state());
            forgetRequestChecks();
            taken = true;
            yielded.store(false);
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

void VYNVault::noteUnsavedOwnChanges() const
{
    // What a running autosave took is still unsaved until it ends well.
    if (saveNeeded.load() || saveRunning.load())
        ownChangesUnsaved.store(true);
}
