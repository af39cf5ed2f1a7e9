#include "vynvault.h"

#include "vynlogging.h"

// ---- recovery -------------------------------------------------------------------------------

QStringList VYNVault::getDamagedIndexes()
{
    VYNItemTryLocker locker(this, false);
    return damagedIndexes;
}

void VYNVault::clearDamagedList()
{
    VYNItemTryLocker locker(this, true);
    damagedIndexes.clear();
}

template<typename Action> void VYNVault::forEachDamagedFolder(const char *what, Action action)
{
    VYNItemTryLocker locker(this, true);
    const QStringList paths = damagedIndexes;
    damagedIndexes.clear();
    for (const QString &path : paths) {
        // Looked up each time: an earlier entry may have taken this folder with it.
        VYNItemContainer *owner = watchedOwner(path);
        if (!owner)
            continue;
        if (owner == this) {
            // The tree in memory is whole: writing it again restores the missing vault index.
            LOG_ERROR << what << "leaves the vault itself in place; its index is written again";
            setSaveNeeded_imp();
            continue;
        }
        action(owner, path);
    }
}

void VYNVault::removeDamagedFolders()
{
    forEachDamagedFolder("removeDamagedFolders", [](VYNItemContainer *folder, const QString &) {
        folder->deleteAll();
        // freeChild detaches and marks the parent like removeChildItem, and also frees the folder
        // and its watch entry.
        if (VYNItemContainer *parentFolder = folder->getParent())
            parentFolder->freeChild(folder);
    });
}

void VYNVault::dropDamagedFolders()
{
    forEachDamagedFolder("dropDamagedFolders", [this](VYNItemContainer *folder, const QString &path) {
        if (VYNItemContainer *parentFolder = folder->getParent()) {
            parentFolder->freeChild(folder);
            return;
        }
        // Without a parent nothing else forgets its watch entry.
        removeIndexWatcher_imp(path);
        folder->clear();
        VYNItem::dispose(folder);
    });
}

// ---- synchronisation state ------------------------------------------------------------------

void VYNVault::setSyncScanResult(int total, const VYNSyncFileList &toDisk, const VYNSyncFileList &toVault,
    const VYNSyncFileList &deleteFromDisk, const VYNSyncFileList &deleteFromVault)
{
    {
        VYNItemTryLocker locker(this, true);
        syncCount = total;
        syncToDisk = toDisk;
        syncToVault = toVault;
        syncDeleteFromDisk = deleteFromDisk;
        syncDeleteFromVault = deleteFromVault;
    }
    emit itemSyncScan(uint(total));
}

void VYNVault::setSyncDone()
{
    {
        VYNItemTryLocker locker(this, true);
        syncCount = 0;
    }
    emit syncDone();
}

int VYNVault::getSyncCount()
{
    VYNItemTryLocker locker(this, false);
    return syncCount;
}

void VYNVault::addSyncFailure()
{
    syncFailures.fetch_add(1);
}

int VYNVault::getSyncFailures() const
{
    return syncFailures.load();
}

void VYNVault::resetSyncFailures()
{
    syncFailures.store(0);
}

VYNSyncFileList VYNVault::getSyncEntries(SyncSet set)
{
    VYNItemTryLocker locker(this, false);
    switch (set) {
    case SyncToDisk:
        return syncToDisk;
    case SyncToVault:
        return syncToVault;
    case SyncDeleteFromDisk:
        return syncDeleteFromDisk;
    case SyncDeleteFromVault:
        return syncDeleteFromVault;
    }
    return VYNSyncFileList();
}

void VYNVault::emitItemArchiveScan(int n)
{
    emit itemArchiveScan(n);
}
