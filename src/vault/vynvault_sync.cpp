/*
 * Keeps account of damaged vault files and of a sync run's state, and reads index files apart from
 * the tree. A damaged index is first queued under damageMutex; takeReportedDamage_imp moves it to
 * damagedIndexes, which the methods here guard with the vault's item lock, and the remove and drop
 * methods work that list off. Damaged stored data takes a shorter way: a line of text is kept and
 * a signal tells that it can be fetched. Sync scan results are stored whole and handed out as
 * copies, while failures are counted in atomics with their texts under a separate mutex.
 */
#include "vynvault.h"

#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynvault_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <memory>

// ---- recovery -------------------------------------------------------------------------------

void VYNVault::reportDamagedIndex(VYNItemContainer *owner, const QString &path)
{
    LOG_ERROR << "the folder index" << path << "cannot be read: the folder is damaged";
    // Its owner is found again by the recovery, and a copy put back from outside reloads it.
    if (owner)
        watchAgain(path, owner);
    QMutexLocker locker(&damageMutex);
    // damageTold outlives the queue: a path already handed on by takeReportedDamage_imp is not
    // queued a second time when the same file fails again.
    if (damageTold.contains(path))
        return;
    damageTold.insert(path);
    damageReported.append(path);
}

void VYNVault::reportDamagedStorage(
    const QString &itemPath, const QString &storage, qint64 storedBytes, qint64 recordedBytes)
{
    LOG_ERROR << "the stored data of" << itemPath << "hold" << storedBytes << "bytes, its record" << recordedBytes
              << "- damaged, the record kept:" << storage;
    // With 60 bytes stored and 100 recorded the text says cut short (60 of 100 bytes). Equal sizes
    // would get the second text, so the caller must report only sizes that differ.
    const QString why = storedBytes < recordedBytes
        ? QCoreApplication::translate("VynVaultProperty", "its stored data is cut short (%1 of %2 bytes)")
        : QCoreApplication::translate("VynVaultProperty", "its stored data is longer than its record (%1 of %2 bytes)");
    {
        QMutexLocker locker(&damageMutex);
        if (damageTold.contains(storage))
            return;
        damageTold.insert(storage);
        // The two-argument arg() fills both places in one pass, so a "%2" inside an item's path
        // stays as it is.
        storedDamageLines.append(
            QStringLiteral("%1: %2").arg(getName() + itemPath, why.arg(storedBytes).arg(recordedBytes)));
    }
    // Emitted with damageMutex released: a directly connected slot may call takeStoredDamage,
    // which locks the same mutex.
    emit storedDataDamaged(this);
}

QStringList VYNVault::takeStoredDamage()
{
    QMutexLocker locker(&damageMutex);
    QStringList lines;
    lines.swap(storedDamageLines);
    return lines;
}

// Takes no item lock itself, so the caller must hold the vault's for writing, as damagedIndexes is
// changed here. Returns true only when a path was new to the list, not whenever something was
// queued.
bool VYNVault::takeReportedDamage_imp()
{
    QStringList reported;
    {
        QMutexLocker locker(&damageMutex);
        // Swapped out so that damageMutex is held briefly and a report arriving meanwhile waits in
        // the queue for the next call.
        reported.swap(damageReported);
    }
    bool added = false;
    for (const QString &path : qAsConst(reported)) {
        if (!damagedIndexes.contains(path)) {
            damagedIndexes.append(path);
            added = true;
        }
    }
    return added;
}

QString VYNVault::setDamagedAside(const QString &path)
{
    // UTC time down to the millisecond keeps the copies of one file apart and in order by name.
    // QFile::rename does not overwrite, so an existing file of that name makes it fail, and the
    // caller gets an empty string.
    const QString aside = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmsszzz"));
    if (!QFile::rename(path, aside)) {
        LOG_ERROR << "cannot set the damaged file aside" << path;
        return QString();
    }
    LOG_WARNING << "damaged file set aside as" << aside;
    return aside;
}

int VYNVault::openIndex(VYNCryptoFile &file, int &fileCipher, int &storedVersion)
{
    QString noHeader;
    const int opened = file.open(QIODevice::ReadOnly, &fileCipher, key, &storedVersion, &noHeader);
    if (opened == VYNCryptoFile::WrongKey) {
        LOG_ERROR << "could not load vault, invalid password";
        return VYNException::WrongKey;
    }
    if (opened != VYNCryptoFile::Done) {
        LOG_ERROR << "could not read index file. crypto read returned" << opened;
        return VYNException::GeneralError;
    }
    return VYNException::NoError;
}

int VYNVault::probeIndex()
{
    const QString indexPath = getIndexFileName();
    if (indexPath.isEmpty())
        return VYNException::GeneralError;
    return readIndexRecords(indexPath, [this](QDataStream &in, int storedVersion, const QDateTime &) {
        // Every record, read apart from the tree: both forms parse alike.
        while (!in.atEnd()) {
            // A version below 2 is read as 2, so 1 becomes 2 while 3 stays 3. The first record
            // that cannot be read ends the probe with an error; an index without records passes.
            VYNItem *item = readRecord(in, qMax(storedVersion, 2), this);
            if (!item)
                return int(VYNException::GeneralError);
            discardUnattached(item);
        }
        return int(VYNException::NoError);
    });
}

// The callback runs only once the header and the fields before the records were read, and its
// result is returned unchanged. The stream it gets belongs to locals of this method and must not
// be kept after the call.
int VYNVault::readIndexRecords(
    const QString &path, const std::function<int(QDataStream &in, int storedVersion, const QDateTime &modified)> &read)
{
    VYNCryptoFile file(path);
    int fileCipher = cipherId;
    int storedVersion = 0;
    const int opened = openIndex(file, fileCipher, storedVersion);
    if (opened != VYNException::NoError)
        return opened;
    const IndexReader index(file, storedVersion, &VYNVault::payloadStream);
    QDataStream *in = index.records();
    if (!in)
        return VYNException::GeneralError;
    return read(*in, storedVersion, index.modified);
}

QStringList VYNVault::getDamagedIndexes()
{
    VYNItemTryLocker locker(this, false);
    return damagedIndexes;
}

QStringList VYNVault::getDamagedFolderNames()
{
    QStringList names;
    for (const QString &path : getDamagedIndexes()) {
        QString name;
        VYNItemContainer *owner = watchedOwner(path);
        if (owner) {
            name = owner->getPath();
        } else {
            // Never read into the tree: the index's own header names its folder.
            QDateTime time;
            QString stored;
            int storedCipher = 0;
            // A stored name "/a/b/" gives the vault's name followed by "/a/b", and "/" gives the
            // vault's name alone. A name without a leading slash is not taken as a folder's.
            if (readFileHeader(path, &time, &stored, &storedCipher, key) == 0 && stored.startsWith(QLatin1Char('/')))
                name = getName() + stored.left(stored.endsWith(QLatin1Char('/')) ? stored.size() - 1 : stored.size());
        }
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

void VYNVault::clearDamagedList()
{
    VYNItemTryLocker locker(this, true);
    damagedIndexes.clear();
}

// Runs the action for each listed folder that still has a watch entry, with the vault's write lock
// held throughout. Paths without an owner are passed over and leave the list as well.
template<typename Action> void VYNVault::forEachDamagedFolder(const char *what, Action action)
{
    VYNItemTryLocker locker(this, true);
    // The loop walks a copy: the list is emptied first, so whatever the action adds to it stays
    // for the next call.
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
    forEachDamagedFolder("removeDamagedFolders", [](VYNItemContainer *folder, const QString &path) {
        if (folder->isIndexDamaged()) {
            // What it holds is not known: the folder goes from the tree, its index is kept aside
            // and the stored files it names stay for a later repair.
            if (QFileInfo::exists(path))
                setDamagedAside(path);
            if (VYNItemContainer *parentFolder = folder->getParent())
                parentFolder->freeChild(folder);
            return;
        }
        // The contents must go while the folder still exists; freeChild below ends its life.
        folder->deleteAll();
        // freeChild detaches and marks the parent like removeChildItem, and also frees the folder
        // and its watch entry.
        if (VYNItemContainer *parentFolder = folder->getParent())
            parentFolder->freeChild(folder);
    });
}

// Unlike removeDamagedFolders, this neither calls deleteAll nor renames the index: folders are
// only taken out of the tree in memory.
void VYNVault::dropDamagedFolders()
{
    forEachDamagedFolder("dropDamagedFolders", [this](VYNItemContainer *folder, const QString &path) {
        // Kept as it is, unread and closed to changes, until it is repaired.
        if (folder->isIndexDamaged())
            return;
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
    // Sent after the lock's block has ended, so a slot can call getSyncCount or getSyncEntries at
    // once.
    emit itemSyncScan(uint(total));
}

void VYNVault::setSyncDone()
{
    {
        VYNItemTryLocker locker(this, true);
        // Only the count goes back to zero; the four lists stay readable until the next scan
        // result replaces them.
        syncCount = 0;
    }
    emit syncDone();
}

int VYNVault::getSyncCount()
{
    VYNItemTryLocker locker(this, false);
    return syncCount;
}

void VYNVault::addSyncFailure(const QString &text)
{
    // Counted before the text is looked at: the same text reported three times gives three
    // failures and one kept text, and an empty text still counts.
    syncFailures.fetch_add(1);
    if (text.isEmpty())
        return;
    // Scans between runs tell the same again: each text once, and never without bound.
    constexpr int kept = 1000;
    QMutexLocker locker(&syncFailureMutex);
    // The size is tested first, so a full list is no longer searched; from then on only the
    // counter grows.
    if (syncFailureTexts.size() < kept && !syncFailureTexts.contains(text))
        syncFailureTexts.append(text);
}

QStringList VYNVault::getSyncFailureTexts() const
{
    QMutexLocker locker(&syncFailureMutex);
    return syncFailureTexts;
}

int VYNVault::getSyncFailures() const
{
    return syncFailures.load();
}

void VYNVault::resetSyncFailures()
{
    syncFailures.store(0);
    syncConflicts.store(0);
    QMutexLocker locker(&syncFailureMutex);
    syncFailureTexts.clear();
}

void VYNVault::addSyncConflict()
{
    syncConflicts.fetch_add(1);
}

int VYNVault::getSyncConflicts() const
{
    return syncConflicts.load();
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
    // Reached only by a value outside the four cases, which gets an empty list.
    return VYNSyncFileList();
}

void VYNVault::emitItemArchiveScan(int n)
{
    emit itemArchiveScan(n);
}
