#include "vynvault.h"

#include "fileutils.h"
#include "vynlogging.h"
#include "vynvault_p.h"

#include "threadannotations.h"
#include <QDir>

#include <QFileSystemWatcher>
#include <QThread>

#include <algorithm>

// ---- index watch list -----------------------------------------------------------------------

void VYNVault::watchPath(const QString &path, bool add)
{
    QFileSystemWatcher *watcher = indexWatcher;
    auto change = [watcher, path, add] {
        threadAcquire(handoffToken());
        if (add && QFileInfo::exists(path))
            watcher->addPath(path);
        else if (!add)
            watcher->removePath(path);
    };
    if (QThread::currentThread() == watcher->thread())
        change();
    else
        QMetaObject::invokeMethod(watcher, change, Qt::QueuedConnection);
}

void VYNVault::addIndexWatcher_imp(VYNItemContainer *owner, const QString &path)
{
    {
        QMutexLocker locker(&watchMutex);
        if (indexWatchMap.contains(path))
            return;
    }
    for (int i = 0; i < 500 && !QFileInfo::exists(path); ++i)
        QThread::msleep(1);
    QMutexLocker locker(&watchMutex);
    if (indexWatchMap.contains(path))
        return;
    // With format 3 the folder indexes are seen through their folder; "index.dat" lies alone.
    if (formatVersion < 3 || owner == this)
        watchPath(path, true);
    indexWatchMap.insert(path, owner);
}

void VYNVault::addIndexWatcher(VYNItemContainer *owner, const QString &path)
{
    VYNItemTryLocker locker(this, false);
    addIndexWatcher_imp(owner, path);
}

void VYNVault::removeIndexWatcher_imp(const QString &path)
{
    QMutexLocker locker(&watchMutex);
    if (!indexWatchMap.remove(path)) {
        // A folder never read or written since the load was never watched.
        LOG_DEBUG << "no watch to drop for" << path;
        return;
    }
    // Whatever the format: an upgrade drops old index files once the format is already 3, and
    // format 3 watches files that came back one by one.
    watchPath(path, false);
}

void VYNVault::removeIndexWatcher(const QString &path)
{
    VYNItemTryLocker locker(this, false);
    removeIndexWatcher_imp(path);
}

bool VYNVault::isIndexWatched(const QString &path) const
{
    QMutexLocker locker(&watchMutex);
    return indexWatchMap.contains(path);
}

int VYNVault::indexWatchCount() const
{
    QMutexLocker locker(&watchMutex);
    return indexWatchMap.size();
}

void VYNVault::clearIndexWatch()
{
    QMutexLocker locker(&watchMutex);
    indexWatchMap.clear();
    QFileSystemWatcher *watcher = indexWatcher;
    auto forget = [watcher] {
        threadAcquire(handoffToken());
        const QStringList all = watcher->files() + watcher->directories();
        if (!all.isEmpty())
            watcher->removePaths(all);
    };
    if (QThread::currentThread() == watcher->thread())
        forget();
    else
        QMetaObject::invokeMethod(watcher, forget, Qt::QueuedConnection);
}

void VYNVault::watchAfresh()
{
    QFileSystemWatcher *watcher = indexWatcher;
    auto renew = [watcher] {
        threadAcquire(handoffToken());
        const QStringList all = watcher->files() + watcher->directories();
        if (all.isEmpty())
            return;
        // The same names, now of the files and folders there.
        watcher->removePaths(all);
        for (const QString &path : all) {
            if (QFileInfo::exists(path))
                watcher->addPath(path);
        }
    };
    if (QThread::currentThread() == watcher->thread())
        renew();
    else
        QMetaObject::invokeMethod(watcher, renew, Qt::QueuedConnection);
    // What changed there before the watch was had again.
    on_indexChanged(getIndexFileName());
    // A vault with no folder index yet has no index folder: nothing there went missing.
    if (formatVersion > 2 && QFileInfo::exists(indexDirOf(vaultDir)))
        on_indexChanged(indexDirOf(vaultDir));
}

VYNItemContainer *VYNVault::watchedOwner(const QString &path) const
{
    QMutexLocker locker(&watchMutex);
    return indexWatchMap.value(path);
}

void VYNVault::watchAgain(const QString &path, VYNItemContainer *owner)
{
    QMutexLocker locker(&watchMutex);
    if (!indexWatchMap.contains(path))
        indexWatchMap.insert(path, owner);
}

// ---- reactions to index changes -------------------------------------------------------------

void VYNVault::indexChanged(const QString &path)
{
    if (QFileInfo::exists(path)) {
        reloadChangedIndex(path);
        return;
    }
    // A file dropped from the list (folder removed, index moved) was deleted by this program; the
    // watcher may still report it when the drop came from another thread.
    if (!isIndexWatched(path) && path != indexDirOf(vaultDir))
        return;
    auto *pending = new PendingIndex { path, QElapsedTimer() };
    pending->timer.start();
    VYNItemTryLocker locker(this, true, -1);
    const bool waited = std::any_of(pendingIndexes.cbegin(), pendingIndexes.cend(),
        [&path](const PendingIndex *other) { return other->path == path; });
    if (!indexWatchActive.load() || waited) {
        delete pending;
        return;
    }
    pendingIndexes.append(pending);
}

bool VYNVault::reloadOwner(VYNItemContainer *owner, const QString &path)
{
    // Reading the index over unsaved changes would drop new items and orphan their stored
    // files; the save writes them, the outside change loses.
    if (owner->isSaveNeeded()) {
        LOG_ERROR << "Index file" << path << "changed outside while its folder has unsaved changes; saving those first";
        return false;
    }
    owner->load();
    notifyRefresh_imp(owner == this ? QStringLiteral("/") : owner->getInternalPath_imp(), false);
    return true;
}

void VYNVault::reloadChangedIndex(const QString &path)
{
    // Another folder at the vault's path is not the vault: its indexes are none of the vault's.
    if (loadedFolder.look() == VaultFolder::Other)
        return;
    // Format 1 nests every folder in "index.dat": read again whole, as at the load.
    if (formatVersion > 1 && watchedOwner(path) == this) {
        takeNewerTopLevel(path);
        return;
    }
    VYNItemTryLocker locker(this, true);
    if (!indexWatchActive.load())
        return;
    if (formatVersion > 2 && path == indexDirOf(vaultDir)) {
        reloadIndexDir(path);
        return;
    }
    VYNItemContainer *owner = watchedOwner(path);
    if (!owner)
        return;
    reloadOwner(owner, path);
    // A replaced file drops out of the watcher.
    watchPath(path, true);
    watchAgain(path, owner);
}

void VYNVault::takeNewerTopLevel(const QString &path)
{
    // The save mutex before the vault's lock, as a save takes them: a save running now ends
    // first, and its own "index.dat" is then known as this program's, not taken for another's.
    {
        QMutexLocker saveLock(&saveMutex);
        if (!indexWatchActive.load() || !isLoaded())
            return;
        takeNewerIndexOf(SaveChain { this });
    }
    // A replaced file drops out of the watcher.
    watchPath(path, true);
}

void VYNVault::reloadIndexDir(const QString &folderPath)
{
    const QStringList entries
        = QDir(folderPath).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    for (const QString &entry : entries) {
        const QString path = folderPath + QLatin1Char('/') + entry;
        VYNItemContainer *owner = watchedOwner(path);
        if (!owner || !QFileInfo(path).isFile())
            continue;
        if (!(owner->getIndexTime() < FileUtils::lastModified(path)))
            continue;
        if (reloadOwner(owner, path))
            watchAgain(path, owner);
    }
}

void VYNVault::reportChangedElsewhere(VYNItemContainer *folder, const QString &folderPath)
{
    {
        QMutexLocker locker(&damageMutex);
        if (changedElsewhereTold.contains(folder->getUuid()))
            return;
        changedElsewhereTold.insert(folder->getUuid());
    }
    emit folderChangedElsewhere(this, folderPath);
}

void VYNVault::folderSavedAgain(VYNItemContainer *folder)
{
    QMutexLocker locker(&damageMutex);
    changedElsewhereTold.remove(folder->getUuid());
}

void VYNVault::noteConflicts(const QStringList &lines)
{
    QMutexLocker locker(&damageMutex);
    conflictLines += lines;
}

void VYNVault::tellConflicts()
{
    QStringList lines;
    {
        QMutexLocker locker(&damageMutex);
        lines.swap(conflictLines);
    }
    if (!lines.isEmpty())
        emit conflictsKept(this, lines);
}
