// A vault's changes go to the folder that was loaded, on its own drive, or nowhere: the folder's
// identity is noted at the load, asked before anything is made in it, and taken anew only where
// the logon finds the vault as this program left it.
#include "vynvault.h"

#include "fileutils.h"
#include "vyncryptofile.h"
#include "vynlogging.h"
#include "vynvault_p.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

// What the request in progress on this thread found of its vault: only answers that all is
// well, which hold until the vault's state changes (its epoch moves on).
struct RequestChecks
{
    const VYNVault *vault = nullptr;
    quint32 epoch = 0;
    bool lockAtName = false;
    bool folderOwn = false;
    bool writable = false;
};

thread_local RequestChecks requestChecks;

RequestChecks *checksOf(const VYNVault *vault, quint32 epoch)
{
    RequestChecks &checks = requestChecks;
    if (!vault || checks.vault != vault)
        return nullptr;
    if (checks.epoch != epoch) {
        checks = RequestChecks();
        checks.vault = vault;
        checks.epoch = epoch;
    }
    return &checks;
}

}

void VYNVault::openRequestChecks(const VYNVault *vault)
{
    requestChecks = RequestChecks();
    requestChecks.vault = vault;
    if (vault)
        requestChecks.epoch = vault->checksEpoch.load();
}

void VYNVault::closeRequestChecks()
{
    requestChecks = RequestChecks();
}

bool VYNVault::lockFileAtName() const
{
    RequestChecks *checks = checksOf(this, checksEpoch.load());
    if (checks && checks->lockAtName)
        return true;
    bool atName = false;
    {
        QMutexLocker locker(&writeLockMutex);
        atName = writeLock.lockAtName();
    }
    if (checks)
        checks->lockAtName = atName;
    return atName;
}

VaultFolder::Look VYNVault::folderLook() const
{
    RequestChecks *checks = checksOf(this, checksEpoch.load());
    if (checks && checks->folderOwn)
        return VaultFolder::Own;
    const VaultFolder::Look look = loadedFolder.look();
    if (checks)
        checks->folderOwn = look == VaultFolder::Own;
    return look;
}

int VYNVault::driveWriteRefusal() const
{
    RequestChecks *checks = checksOf(this, checksEpoch.load());
    if (checks && checks->writable)
        return 0;
    const int refusal = writeRefusalOf(loadedFolder.encodedPath().constData());
    if (checks)
        checks->writable = refusal == 0;
    return refusal;
}

void VYNVault::noteLoadedFolder()
{
    loadedFolder.note(vaultDir);
    forgetRequestChecks();
}

int VYNVault::driveRefusal()
{
    switch (folderLook()) {
    case VaultFolder::Unknown:
        return 0;
    case VaultFolder::Own:
        break;
    default:
        noteDriveGone();
        return EIO;
    }
    // The very folder again (the same drive mounted back): nothing of it changed hands.
    if (driveGone.exchange(false))
        LOG_INFO << "the folder of vault" << name << "is back:" << loadedFolder.path();
    return 0;
}

int VYNVault::writeGuard()
{
    int state = writeState.load();
    if (state == VaultWriteLock::Held || state == VaultWriteLock::Unsupported) {
        // The lock file held at its name: the folder loaded stands at the path.
        if (lockFileAtName()) {
            // A token unrenewed for a while may be another's now: its heartbeat decides.
            if (state == VaultWriteLock::Unsupported && tokenLapsed())
                return EROFS;
            if (driveGone.load())
                driveRefusal();
            return 0;
        }
        lostWriteLock();
        state = writeState.load();
    }
    // The lock's file is still at its name where the folder is not at its path: the folder's
    // absence answers. A lock lost with its folder the same.
    if (state == VaultWriteLock::Held || state == VaultWriteLock::Unsupported || state == VaultWriteLock::NotTried
        || state == VaultWriteLock::Lost) {
        if (driveRefusal() != 0)
            return EIO;
        return state == VaultWriteLock::Lost ? EROFS : 0;
    }
    return EROFS;
}

int VYNVault::changeRefusal()
{
    if (const int guard = writeGuard())
        return guard;
    // Asked at every change, not once: the drive may become read-only while mounted. A statvfs
    // of the lock file's descriptor would cost no less and would miss a read-only mount made
    // over the folder after the lock was opened.
    return driveWriteRefusal();
}

void VYNVault::noteDriveGone()
{
    forgetRequestChecks();
    if (driveGone.exchange(true))
        return;
    LOG_ERROR << "the folder of vault" << name
              << "is not the one loaded any more, its drive was removed:" << getVaultDir_imp()
              << "- nothing is written until it is back";
    driveLossToTell.store(true);
}

VYNVault::StandIn VYNVault::standingAtPath() const
{
    if (loadedFolder.look() != VaultFolder::Other)
        return NoVaultThere;
    QFile version(loadedFolder.path() + QStringLiteral("/version.dat"));
    VersionFields stored;
    if (!FileUtils::openPlainFile(version, QIODevice::ReadOnly) || readVersionFields(version, stored))
        return NoVaultThere;
    return stored.id == getUuid() ? CopyOfTheVault : AnotherVault;
}

bool VYNVault::holdsThisVault(const QString &dir, const QString &oldDir)
{
    // Its own id.
    QFile version(dir + QStringLiteral("/version.dat"));
    VersionFields stored;
    if (!FileUtils::openPlainFile(version, QIODevice::ReadOnly) || readVersionFields(version, stored)
        || stored.id != getUuid()) {
        LOG_ERROR << "the folder" << dir << "does not hold the id of vault" << name;
        return false;
    }
    // Its key.
    const QString index = dir + QStringLiteral("/index.dat");
    VYNCryptoFile file(index);
    int fileCipher = cipherId;
    int storedVersion = 0;
    if (openIndex(file, fileCipher, storedVersion) != VYNException::NoError) {
        LOG_ERROR << "the index in" << dir << "does not open with the key of vault" << name;
        return false;
    }
    file.close();
    // Its index as this program last wrote or read it, or later: never an older copy.
    const QDateTime own = ownIndexTime(oldDir + QStringLiteral("/index.dat"));
    const QDateTime there = FileUtils::lastModified(index);
    if (!own.isValid() || !there.isValid() || there < own) {
        LOG_ERROR << "the folder" << dir << "holds an older index of vault" << name;
        return false;
    }
    return true;
}

bool VYNVault::reconnectFolder(const QString &dir)
{
    if (!isLoaded())
        return false;
    // Where it was loaded: the logon may have set the folder its drive has now already.
    const QString oldDir = loadedFolder.path();
    // Back where it was, as the same folder: nothing to take again.
    if (dir == oldDir && driveRefusal() == 0)
        return true;
    if (!holdsThisVault(dir, oldDir)) {
        LOG_ERROR << "the folder" << dir << "does not hold vault" << name << "as it was left; not reconnected";
        return false;
    }
    // The mount serves the folder it was started on.
    if (dir != oldDir)
        stopMount();
    {
        QMutexLocker saveLock(&saveMutex);
        {
            VYNItemTryLocker locker(this, true, -1);
            vaultDir = dir;
        }
        if (dir != oldDir) {
            QMutexLocker timesLocker(&ownIndexMutex);
            QHash<QString, QDateTime> moved;
            for (auto it = ownIndexTimes.cbegin(); it != ownIndexTimes.cend(); ++it)
                moved.insert(
                    it.key().startsWith(oldDir + QLatin1Char('/')) ? dir + it.key().mid(oldDir.size()) : it.key(),
                    it.value());
            ownIndexTimes.swap(moved);
        }
        // The vault's folder from now on; then its locks: another program may have taken the
        // vault meanwhile.
        releaseWriteLock();
        noteLoadedFolder();
        takeWriteLock();
        runHold.release();
        if (!isWrittenElsewhere())
            runHold.take(dir);
        saveRoom.setFolder(dir);
        driveLossToTell.store(false);
        driveGone.store(false);
    }
    LOG_INFO << "the drive of vault" << name << "is back:" << dir;
    return true;
}
