#include "vynvault.h"

#include "fileutils.h"
#include "fuseworker.h"
#include "runmark.h"
#include "storeddata.h"
#include "vaultservices.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer_p.h"
#include "vynlogging.h"
#include "vynvault_p.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>

#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <optional>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int fuseStopWaitMs = 1000;
std::atomic<void (*)(VYNVault::SavePhase)> savePhaseHook { nullptr };

void passSavePhase(VYNVault::SavePhase phase)
{
    if (auto hook = savePhaseHook.load())
        hook(phase);
}

// Format 1 keeps whole subtrees in "index.dat": every folder read is complete and unchanged.
void markTreeRead(VYNItemContainer *container)
{
    for (int i = 0; VYNItem *child = container->childAt_imp(i); ++i) {
        if (auto *folder = qobject_cast<VYNItemContainer *>(child)) {
            folder->setLoaded(true);
            markTreeRead(folder);
        }
    }
}

// A reload of format 1 over the loaded tree: what "index.dat" no longer lists goes.
void dropUnlisted(VYNItemContainer *container, const QSet<VYNItem *> &listed)
{
    for (int i = 0; VYNItem *child = container->childAt_imp(i);) {
        if (!listed.contains(child)) {
            container->freeChild(child);
            continue;
        }
        if (auto *folder = qobject_cast<VYNItemContainer *>(child))
            dropUnlisted(folder, listed);
        ++i;
    }
}

}

// ---- index ----------------------------------------------------------------------------------

int VYNVault::load()
{
    VYNItemTryLocker locker(this, true);
    return load_imp();
}

int VYNVault::load_imp()
{
    LOG_DEBUG << "loading vault";
    const bool firstLoad = !isLoaded();
    const QString indexPath = getIndexFileName();
    if (indexPath.isEmpty()) {
        LOG_ERROR << "could not load vault, the vault folder is unavailable";
        return VYNException::GeneralError;
    }
    if (versionDamaged.load()) {
        LOG_ERROR << "could not load vault, its version file is damaged";
        return VYNException::GeneralError;
    }
    // Before anything of the vault is read: another program that writes it is followed, not met.
    // Before this run's own lock file too: a reader makes none in the folder it does not write.
    if (firstLoad) {
        // The folder read from here on is the vault: its lock is taken there alone.
        noteLoadedFolder();
        takeWriteLock();
    }
    const QString refused = takeOwnLocks();
    {
        QMutexLocker locker(&saveFailureMutex);
        refusedLoad = refused;
    }
    if (!refused.isEmpty()) {
        LOG_ERROR << "could not load vault:" << refused;
        if (firstLoad) {
            releaseWriteLock();
            loadedFolder.forget();
        }
        return VYNException::AccessDenied;
    }
    // A load that fails leaves no lock file of this run behind.
    auto releaseHold = qScopeGuard([this] {
        if (!isLoaded())
            runHold.release();
    });
    VYNCryptoFile file(indexPath);
    int fileCipher = cipherId;
    int storedVersion = 0;
    const int opened = openIndex(file, fileCipher, storedVersion);
    if (opened != VYNException::NoError)
        return opened;
    const int read = readIndex(file, storedVersion);
    file.close();
    if (read != VYNException::NoError)
        return read;
    cipherId = fileCipher;
    saveNeeded.store(false);
    // As read, before the journal's changes: those are this program's, still unsaved.
    noteSavedRecords_imp(getWriteFormatVersion());
    indexTime = FileUtils::lastModified(indexPath);
    noteOwnIndexTime(this, indexPath);
    // The journal is the writer's: read once this program writes the vault.
    if (!isWrittenElsewhere())
        replayJournal(indexPath);

    addIndexWatcher_imp(this, indexPath);
    if (formatVersion > 2)
        watchPath(indexDirOf(vaultDir), true);
    setLoaded(true);

    int fsType = 0;
    const int fsResult = FileUtils::getFileSystemType(vaultDir, fsType);
    if (fsResult != FileUtils::Done) {
        LOG_ERROR << "getFileSystemType failed with return code" << fsResult;
        return VYNException::GeneralError;
    }
    fileSystemType = fsType;
    // Read only while another program writes it: this run writes nothing there.
    if (isWrittenElsewhere()) {
        runHold.release();
        return VYNException::NoError;
    }
    if (firstLoad) {
        {
            QMutexLocker locker(&leftoverMutex);
            leftovers.clear();
        }
        leftoverStop.store(0);
        leftoverTask = startPoolTask("leftover check", [this] { checkLeftovers(); });
    }
    return VYNException::NoError;
}

QString VYNVault::takeOwnLocks()
{
    QString refusal;
    // Before this run writes anything here: its temporary files are then its own to the others.
    // A folder that takes no lock file at all (a read-only drive) is no refusal. A reader writes
    // no temporary file there, so it needs none; it takes one when it takes the vault over.
    if (!isWrittenElsewhere() && !runHold.take(vaultDir, &refusal) && !refusal.isEmpty())
        return refusal;
    const int journalLock = FileUtils::openLockFile(
        VYNJournal::lockPathOf(getJournalFileName()), 0, FileUtils::LockOpen::ExistingOnly, &refusal);
    if (journalLock >= 0)
        ::close(journalLock);
    if (!refusal.isEmpty() && !isLoaded())
        runHold.release();
    return refusal;
}

QString VYNVault::loadRefusal() const
{
    QMutexLocker locker(&saveFailureMutex);
    return refusedLoad;
}

int VYNVault::readIndex(VYNCryptoFile &file, int storedVersion)
{
    const IndexReader index(file, storedVersion, &VYNVault::payloadStream);
    QDataStream *in = index.records();
    if (!in) {
        LOG_ERROR << "could not read index file. crypto read returned"
                  << "a cut header";
        return VYNException::GeneralError;
    }
    const QString &storedName = index.name;
    // Restored once the records are read: format 1 names the parent folders by the stored name.
    const QString ownName = name;

    if (storedVersion >= 2) {
        QList<VYNItem *> items;
        readRecords(*in, storedVersion, items);
        clear_imp();
        setChildren_imp(items);
    } else {
        // Each record attaches itself below the folder its parent path names. The paths begin with
        // the vault's name as this file stores it, which the list may have made unique since.
        if (isSafeName(storedName))
            setName_imp(storedName);
        QSet<VYNItem *> listed;
        while (!in->atEnd()) {
            if (!readItem(*in, storedVersion, this, &listed))
                throw VYNException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
        }
        markTreeRead(this);
        dropUnlisted(this, listed);
    }

    vaultType = index.type;
    if (namedByList.load()) {
        if (name != ownName)
            setName_imp(ownName);
        this->storedName = storedName != ownName && isSafeName(storedName) ? storedName : QString();
    } else if (isSafeName(storedName)) {
        setName_imp(storedName);
    }
    setCreated(index.created);
    setModified(index.modified);
    return VYNException::NoError;
}

int VYNVault::readIndexFile(VYNVault *, const QString &path, QList<VYNItem *> &items)
{
    return readIndexRecords(path, [this, &items](QDataStream &in, int storedVersion, const QDateTime &modified) {
        // Format 1 nests every folder in "index.dat": never merged record by record.
        if (storedVersion < 2)
            return int(VYNException::GeneralError);
        readRecords(in, storedVersion, items);
        newerIndexModified = modified;
        return int(VYNException::NoError);
    });
}

void VYNVault::setSavePhaseHookForTests(void (*hook)(SavePhase))
{
    savePhaseHook.store(hook);
}

int VYNVault::save() const
{
    auto *self = const_cast<VYNVault *>(this);
    // The save mutex before the lock, as everywhere: folder saves hold it while they lock.
    QMutexLocker saveLock(&saveMutex);
    {
        // Each save says where it stopped, if anywhere.
        QMutexLocker failureLock(&saveFailureMutex);
        self->saveFailure = VYNSaveFailure();
    }
    if (dataDeleted.load()) {
        LOG_ERROR << "vault not saved: its data was deleted" << name;
        return VYNException::GeneralError;
    }
    // Unloaded, the vault holds no children: its index would name none of its stored files. One
    // never saved has no index to lose.
    if (!isLoaded() && indexExists()) {
        LOG_ERROR << "vault not saved: it is not loaded" << name;
        return VYNException::GeneralError;
    }
    if (versionDamaged.load()) {
        LOG_ERROR << "vault not saved: its version file is damaged" << name;
        return VYNException::GeneralError;
    }
    if (isWrittenElsewhere()) {
        LOG_WARNING << "vault not saved: another program writes it, or its lock cannot be had" << name;
        const VYNSaveFailure lockFailure = writeLockFailure();
        if (!lockFailure.reason.isEmpty())
            self->noteSaveFailure(lockFailure.path, lockFailure.reason);
        // A lock lost with its folder: the changes are this program's, and the folder is why.
        struct stat folder;
        if (writeAccess() == VaultWriteLock::Lost && ::stat(QFile::encodeName(vaultDir).constData(), &folder) != 0)
            self->noteSaveFailure(self->getIndexFileName(), QString::fromLocal8Bit(std::strerror(errno)));
        noteUnsavedOwnChanges();
        return VYNException::WriteProtected;
    }
    // Nothing is made under an empty mount point: the changes wait for the drive.
    if (self->driveRefusal() != 0) {
        LOG_WARNING << "vault not saved: its drive is gone" << name;
        // Where it would have gone, and what stands there now: nothing, or a folder not its own.
        const int why = QFileInfo::exists(self->getVaultDir()) ? ENODEV : ENOENT;
        self->noteSaveFailure(self->getIndexFileName(), QString::fromLocal8Bit(std::strerror(why)));
        noteUnsavedOwnChanges();
        return VYNException::VaultNotFound;
    }
    // Held to the new journal's start: what another program promised meanwhile waits for it.
    self->journal.setPath(self->getJournalFileName());
    // Without a journal on disk there is nothing of another program's to take in (and no lock
    // file is made in a vault that never had one).
    std::optional<VYNJournal::Lock> journalLock;
    if (!self->journal.path().isEmpty() && QFileInfo::exists(self->journal.path())) {
        journalLock.emplace(self->journal);
        // Another program's entries could not be taken in without the lock: nothing is written.
        if (!journalLock->held() && !self->journal.refusedLock().isEmpty()) {
            LOG_ERROR << "vault not saved:" << self->journal.refusedLock();
            self->noteSaveFailure(VYNJournal::lockPathOf(self->journal.path()), self->journal.refusedLock());
            self->noteSaveResult(VYNException::AccessDenied);
            return VYNException::AccessDenied;
        }
        self->takeOtherProgramsEntries();
    }
    // From here to the end a change's entry goes beside the save, into the journal on disk.
    self->openJournalBeside(true);
    auto closeBeside = qScopeGuard([self] { self->openJournalBeside(false); });
    self->batchReleases(true);
    const int result = self->saveIndex();
    self->batchReleases(false);
    closeBeside.dismiss();
    self->openJournalBeside(false);
    self->noteSaveResult(result);
    self->tellConflicts();
    return result;
}

VYNSaveFailure VYNVault::lastSaveFailure() const
{
    QMutexLocker locker(&saveFailureMutex);
    return saveFailure;
}

void VYNVault::noteSaveFailure(const QString &path, const QString &reason)
{
    QMutexLocker locker(&saveFailureMutex);
    if (saveFailure.path.isEmpty() && saveFailure.reason.isEmpty())
        saveFailure = { path, reason };
}

void VYNVault::noteSaveResult(int result)
{
    if (result == VYNException::NoError) {
        ownChangesUnsaved.store(false);
        failedSaves.store(0);
        saveRoom.noteSaved();
        return;
    }
    // A folder another thread held is saved by the next try: nothing is wrong with the drive.
    if (result == VYNException::Locked)
        return;
    ownChangesUnsaved.store(true);
    emit saveFailed(this, result, ++failedSaves);
}

int VYNVault::takeNewerIndexAbove(VYNItem *item)
{
    // The save mutex first, as a save takes it before its locks.
    QMutexLocker saveLock(&saveMutex);
    SaveChain chain;
    for (VYNItemContainer *folder = item ? item->getParent() : nullptr; folder; folder = folder->getParent()) {
        chain.prepend(folder);
        if (folder == this)
            break;
    }
    // Each folder of the chain is checked to be in the one above it, under its lock, on the way.
    if (chain.isEmpty() || chain.first() != this)
        return VYNException::GeneralError;
    return takeNewerIndexOf(chain);
}

int VYNVault::takeNewerIndexOf(const SaveChain &chain)
{
    newerIndexModified = QDateTime();
    const int result = takeNewerIndex(this, chain, true);
    if (chain.size() < 2 && newerIndexModified.isValid() && getModified() < newerIndexModified)
        setModifiedExactly(newerIndexModified);
    tellConflicts();
    return result;
}

int VYNVault::saveIndex()
{
    LOG_DEBUG << "saving vault";
    const QString indexPath = getIndexFileName();
    if (indexPath.isEmpty()) {
        LOG_ERROR << "could not write index list: the vault folder is unavailable";
        return VYNException::GeneralError;
    }
    // Another program's newer "index.dat" is taken first, with this program's changes on top;
    // where that cannot be done, it is not written over, and the folders are saved as usual.
    newerIndexModified = QDateTime();
    if (takeNewerIndex(this, SaveChain { this }) != VYNException::NoError) {
        saveNeeded.store(true);
        return publicResult(saveFoldersBelow(HeldByMerge));
    }
    if (newerIndexModified.isValid() && getModified() < newerIndexModified)
        setModifiedExactly(newerIndexModified);
    // A vault saved for the first time has no watch to drop.
    const bool watched = isIndexWatched(indexPath);
    if (watched)
        removeIndexWatcher_imp(indexPath);
    const int format = getWriteFormatVersion();
    // Opened first: a vault folder that went away fails the save before a folder save could
    // make it again.
    const QString tmpPath = RunMark::tempName(indexPath);
    VYNCryptoFile file(tmpPath);
    file.setNewFilePermissions(0666); // made exclusively, never through a link
    const int opened = file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, key, format, QString());
    if (opened != VYNCryptoFile::Done) {
        LOG_ERROR << "could not write index list" << opened << file.openFailure();
        noteSaveFailure(indexPath, file.openFailure());
        return file.openSpaceFailure() ? VYNException::DiskFull : opened;
    }
    QByteArray records;
    SavedRecords snapshot;
    SaveChain below;
    quint64 mark = 0;
    // Whatever was noted for the journal by then is in this save; a failure gives it back.
    VYNJournal::Pending journalled;
    int childResult = VYNException::NoError;
    // Whatever happens, the entries written from the copy on are carried no further than this save.
    const auto endCarry = qScopeGuard([this] { journal.endCarry(); });
    {
        // An entry is built and written whole before the copy or after it: the changes of those
        // after it are carried to the new journal.
        QMutexLocker entries(&journal.mutex());
        // Only while the records are copied: the folders are written without it.
        VYNItemTryLocker locker(this, false);
        // Taken before the flag is cleared: whatever was queued by then is absent from this save.
        mark = deletionMark();
        // Cleared first: a change made while this save runs is saved by the next one.
        saveNeeded.store(false);
        journalled = journal.takePending();
        journal.beginCarry(journalled);
        // A write from now on may miss this save's records: its file is noted again.
        journalEpochCount.fetch_add(1);
        VYNDataStream out(&records, QIODevice::WriteOnly);
        out << vaultType.load() << getStoredName_imp() << getCreated() << getModified();
        try {
            childResult = snapshotRecords_imp(format, out, &below, &snapshot);
        } catch (...) {
            saveNeeded.store(true);
            journal.restorePending(journalled);
            file.close();
            QFile::remove(tmpPath);
            throw;
        }
    }
    passSavePhase(SavePhase::RecordsTaken);
    // The folders first: "index.dat" never names a folder whose own index is missing.
    for (VYNItemContainer *sub : qAsConst(below))
        childResult = firstFailure(childResult, saveChain(this, SaveChain { this, sub }));
    // A folder that waits for a merge has its index on disk, and holds back nothing else, unless
    // the journal holds entries: the new "index.dat" would end them, its own among them.
    const bool folderHeld = childResult == HeldByMerge && !journalHoldsEntries();
    if (folderHeld)
        childResult = VYNException::NoError;
    if (childResult != VYNException::NoError) {
        // A folder was skipped or could not be written: "index.dat" stays as it is, so the journal
        // still follows it with every entry, and the vault waits, marked, for the next save.
        file.close();
        QFile::remove(tmpPath);
        saveNeeded.store(true);
        journal.restorePending(journalled);
        if (watched)
            addIndexWatcher_imp(this, indexPath);
        return publicResult(childResult);
    }

    const int pad = int(file.pos() % 16);

    QByteArray buffer;
    if (format < 3) {
        buffer.reserve(pad + records.size() + 16);
        buffer.append(QByteArray(pad, '\0'));
        buffer.append(records);
    } else {
        buffer.swap(records);
    }
    if (format >= 3) {
        const QByteArray compressed = qCompress(buffer, StoredData::IndexCompressionLevel);
        QByteArray framed;
        framed.reserve(pad + 4 + compressed.size() + 16);
        framed.append(QByteArray(pad, '\0'));
        {
            VYNDataStream out(&framed, QIODevice::Append);
            out << compressed; // length, then the bytes
        }
        buffer.swap(framed);
    }
    buffer.append(QByteArray(16 - pad, '\0'));
    const qint64 length = buffer.size() - 16;
    const bool written = file.writeDataE(buffer.data(), length, pad) == length && file.flush();
    const int spaceError = FileUtils::spaceError(file); // the close forgets it
    const QString writeError = FileUtils::failureReason(file);
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        LOG_ERROR << "could not write index list" << tmpPath << writeError << file.errorString();
        noteSaveFailure(indexPath, writeError.isEmpty() ? FileUtils::failureReason(file) : writeError);
        QFile::remove(tmpPath);
        saveNeeded.store(true);
        journal.restorePending(journalled);
        return spaceError ? VYNException::DiskFull : VYNException::GeneralError;
    }
    if (!journalBeforeIndexReplace(tmpPath)) {
        // A crash after the rename would lose what was answered meanwhile: the index stays.
        const int failed = journalFailure(VYNException::GeneralError);
        noteSaveFailure(getJournalFileName(),
            QString::fromLocal8Bit(std::strerror(failed == VYNException::DiskFull ? ENOSPC : EIO)));
        QFile::remove(tmpPath);
        saveNeeded.store(true);
        journal.restorePending(journalled);
        if (watched)
            addIndexWatcher_imp(this, indexPath);
        return failed;
    }
    passSavePhase(SavePhase::FoldNoted);
    FileUtils::shareWithFolderGroup(tmpPath);
    const QDateTime writtenAt = writtenTime(tmpPath);
    const FileUtils::MoveResult moved = FileUtils::moveIntoPlace(tmpPath, indexPath);
    if (moved != FileUtils::Moved) {
        noteSaveFailure(indexPath, QString::fromLocal8Bit(std::strerror(errno)));
        LOG_ERROR << "rename" << tmpPath << "to" << indexPath << "failed";
        QFile::remove(tmpPath);
        // In place but not yet durable: still this program's index, never taken for another's.
        if (moved == FileUtils::MovedUnconfirmed)
            recordOwnIndexTime(indexPath, writtenAt);
        saveNeeded.store(true);
        journal.restorePending(journalled);
        return VYNException::GeneralError;
    }
    recordOwnIndexTime(indexPath, writtenAt);
    passSavePhase(SavePhase::IndexReplaced);
    saveRoom.noteIndexWritten(indexPath, FileUtils::fileSizeOrZero(indexPath));
    try {
        VYNItemTryLocker locker(this, false);
        savedRecords = snapshot;
        indexTime = FileUtils::lastModified(indexPath);
    } catch (const VYNException &) {
        // Held past the limit: the records of the save before stay, so a later merge finds more
        // changed here than there were and waits rather than take a record over one of these.
        LOG_WARNING << "the saved records of" << indexPath << "could not be noted";
    }
    folderSavedAgain(this);
    addIndexWatcher_imp(this, indexPath);
    saveRunning = false;
    journalAfterSave(indexPath);
    passSavePhase(SavePhase::JournalBegun);
    if (folderHeld) {
        // What the waiting folder's index on disk may still name stays until it is saved too.
        saveNeeded.store(true);
        return VYNException::Locked;
    }
    storedDataReleased(nullptr, mark);
    return VYNException::NoError;
}

int VYNVault::saveFoldersBelow(int result)
{
    SaveChain below;
    {
        VYNItemTryLocker locker(this, false);
        for (VYNItem *child : qAsConst(children)) {
            auto *folder = child->type() == TypeFolder ? qobject_cast<VYNItemContainer *>(child) : nullptr;
            if (folder)
                below.append(folder);
        }
    }
    for (VYNItemContainer *sub : qAsConst(below))
        result = firstFailure(result, saveChain(this, SaveChain { this, sub }));
    return result;
}

int VYNVault::saveIfNeeded()
{
    QMutexLocker saveLock(&saveMutex);
    // An autosave the heartbeat has claimed took the mark but may not have written yet, or may
    // fail: a promise cannot lean on it.
    return saveNeeded.load() || saveRunning.load() ? save() : 0;
}

void VYNVault::queueStoredDeletion(const QString &path, VYNItemContainer *holder)
{
    if (path.isEmpty())
        return;
    {
        QMutexLocker locker(&deletionMutex);
        pendingDeletions.append({ path, holder ? holder->getUuid() : getUuid(), ++deletionSeq });
    }
    // Room to give back on a drive that has too little: saved at the next heartbeat.
    if (failedSaves.load() > 0 || saveRoom.isShort())
        roomWanted.store(true);
}

int VYNVault::pendingDeletionCount() const
{
    QMutexLocker locker(&deletionMutex);
    return pendingDeletions.size();
}

void VYNVault::storedDataReleased(VYNItemContainer *holder, quint64 mark)
{
    storedDataReleased(holder ? holder->getUuid() : QUuid(), mark);
}

void VYNVault::storedDataReleased(const QUuid &id, quint64 mark)
{
    QStringList ready;
    {
        QMutexLocker locker(&deletionMutex);
        for (int i = 0; i < pendingDeletions.size();) {
            const PendingDeletion &entry = pendingDeletions.at(i);
            if (entry.seq <= mark && (id.isNull() || entry.holder == id)) {
                ready.append(entry.path);
                pendingDeletions.removeAt(i);
            } else {
                ++i;
            }
        }
    }
    if (ready.isEmpty())
        return;
    {
        // Each folder of a save frees what it no longer names: checked once, when the save ends.
        QMutexLocker locker(&deletionMutex);
        if (releaseBatching) {
            releasedInSave += ready;
            return;
        }
    }
    removeReleased(ready);
}

void VYNVault::batchReleases(bool on)
{
    QStringList ready;
    {
        QMutexLocker locker(&deletionMutex);
        releaseBatching = on;
        if (!on)
            ready.swap(releasedInSave);
    }
    if (!ready.isEmpty())
        removeReleased(ready);
}

void VYNVault::removeReleased(const QStringList &ready)
{
    // A damaged or hostile index may name one stored id in two places: what another item still
    // names stays. Without every index read that cannot be known, and nothing goes.
    QSet<QString> named;
    const std::atomic<int> never { 0 };
    if (!collectStoredIds(this, named, never)) {
        LOG_ERROR << "an index could not be read; kept" << ready.size() << "stored files of removed items";
        return;
    }
    for (const QString &path : qAsConst(ready)) {
        if (named.contains(QFileInfo(path).fileName())) {
            LOG_ERROR << "stored data of a removed item that another item still names, kept" << path;
            continue;
        }
        if (QFileInfo::exists(path) && !QFile::remove(path))
            LOG_ERROR << "cannot remove" << path;
    }
}

int VYNVault::upgradeVault()
{
    qDebug() << "Upgrading the vault to version " << int(CurrentFormatVersion);
    QMutexLocker saveLock(&saveMutex);
    if (isWrittenElsewhere())
        return VYNException::WriteProtected;
    const int previous = formatVersion;
    targetFormatVersion = CurrentFormatVersion;

    // Every folder index first, at its new place; the old files stay until everything is written.
    QStringList oldFiles;
    int result = VYNException::NoError;
    forEachContainer([this, &oldFiles, &result](VYNItemContainer *container) {
        if (container != this && result == VYNException::NoError)
            result = moveIndexToCurrentFormat(container, &oldFiles);
    });
    if (result == VYNException::NoError) {
        formatVersion = CurrentFormatVersion;
        result = save();
        if (result == VYNException::NoError && saveVaultVersion())
            result = VYNException::GeneralError;
    }
    if (result != VYNException::NoError) {
        LOG_ERROR << "vault upgrade failed" << result;
        formatVersion = previous;
        targetFormatVersion = previous;
        return result;
    }
    for (const QString &old : qAsConst(oldFiles)) {
        if (isIndexWatched(old))
            removeIndexWatcher_imp(old);
        FileUtils::removeDelayed(old, false);
    }
    if (isLoaded())
        watchPath(indexDirOf(vaultDir), true);
    return VYNException::NoError;
}

void VYNVault::recordOwnIndexTime(const QString &path, const QDateTime &time)
{
    QMutexLocker locker(&ownIndexMutex);
    ownIndexTimes.insert(path, time);
}

QDateTime VYNVault::ownIndexTime(const QString &path) const
{
    QMutexLocker locker(&ownIndexMutex);
    return ownIndexTimes.value(path);
}

void VYNVault::unload()
{
    unloadVault(false);
}

bool VYNVault::unloadDeletingData(QStringList *leftBehind)
{
    return unloadVault(true, leftBehind);
}

bool VYNVault::unloadVault(bool deleteData, QStringList *leftBehind)
{
    LOG_DEBUG << "doing vault unload";
    leftoverStop.store(1);
    leftoverTask.waitForFinished();
    {
        // A reaction that holds the lock finishes first; none after this one reloads anything.
        VYNItemTryLocker locker(this, true, -1);
        indexWatchActive.store(false);
        qDeleteAll(pendingIndexes);
        pendingIndexes.clear();
        // Their owners go now; kept, they could name healthy folders after the next load.
        damagedIndexes.clear();
        QMutexLocker damageLocker(&damageMutex);
        damageReported.clear();
        damageTold.clear();
    }
    // Unmounts first: a request still running has ended once this returns.
    setLoaded(false);
    // Whatever was not saved went with the tree, at the caller's word.
    ownChangesUnsaved.store(false);
    bool deleted = false;
    {
        // A save in progress walks the tree; it ends before the tree goes.
        QMutexLocker saveLock(&saveMutex);
        if (deleteData) {
            QStringList damaged;
            deleted = deleteStoredData_imp(damaged);
            if (leftBehind)
                *leftBehind += damaged;
        }
        clear();
        journal.forget(); // the file stays for the next load
        runHold.release();
        releaseWriteLock();
        // The next load takes the folder then at the path.
        loadedFolder.forget();
        QMutexLocker timesLocker(&ownIndexMutex);
        ownIndexTimes.clear();
    }
    // A locked vault must not load itself again because one of its files changed.
    clearIndexWatch();
    // What is still queued was removed after the last save: the index on disk names it.
    QMutexLocker locker(&deletionMutex);
    if (!pendingDeletions.isEmpty())
        LOG_INFO << "unload keeps" << pendingDeletions.size() << "stored files that the saved index still names";
    pendingDeletions.clear();
    sharedDeletions.clear(); // left for the look for leftovers
    return deleted;
}

bool VYNVault::deleteStoredData_imp(QStringList &leftBehind)
{
    dataDeleted.store(true);
    {
        // Every item's data queued, held by the vault itself: folders never opened are read for it.
        VYNItemTryLocker locker(this, true, -1, true);
        deleteAll_imp(nullptr, &leftBehind);
    }
    for (const QString &path : { getIndexFileName(), getJournalFileName() }) {
        if (path.isEmpty() || !QFileInfo::exists(path) || QFile::remove(path))
            continue;
        LOG_ERROR << "cannot remove" << path << "- the vault's stored files are kept";
        return false;
    }
    storedDataReleased(QUuid(), std::numeric_limits<quint64>::max());
    return true;
}

void VYNVault::setLoaded(bool value)
{
    if (value == isLoaded())
        return;
    VYNItemContainer::setLoaded(value);
    if (value) {
        // A vault just made is this program's to write, as one loaded.
        if (!loadedFolder.isKnown())
            noteLoadedFolder();
        takeWriteLock();
        indexWatchActive.store(true);
        // Before the mount takes requests; a load's walk gives the index files' sizes.
        saveRoom.setFolder(vaultDir);
        driveGone.store(false);
        driveLossToTell.store(false);
        startMount();
        startTimers();
        return;
    }
    stopMount();
    stopTimers();
}

void VYNVault::startMount()
{
    const int mount = VaultServices::mountType();
    if (!isLoaded() || fuseWorker || mount == VaultServices::MountNone)
        return;
    LOG_DEBUG << "starting fuse";
    mountFailure.clear();
    fuseWorker = new FuseWorker;
    // Told on the vault's thread; a worker already let go of says nothing.
    FuseWorker *worker = fuseWorker;
    connect(worker, &FuseWorker::mountFailed, this, [this, worker](const QString &reason) {
        if (fuseWorker != worker)
            return;
        mountFailure = reason;
        emit mountFailed(this, reason);
    });
    if (mount == VaultServices::MountWorkerAndMount) {
        if (fuseWorker->mountDir(this) != FuseWorker::Done)
            LOG_ERROR << "fuse failed to start";
        else
            LOG_DEBUG << "fuse started succesful";
    }
}

void VYNVault::stopMount()
{
    LOG_DEBUG << "stopping fuse";
    FuseWorker *worker = fuseWorker;
    if (!worker)
        return;
    fuseWorker = nullptr;
    if (worker->unmount() == FuseWorker::Done)
        LOG_DEBUG << "fuse unmount succesful";
    if (worker->wait(fuseStopWaitMs)) {
        delete worker;
    } else {
        LOG_ERROR << "FuseWorker thread failed to terminate";
        // Never destroyed while its thread runs.
        connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    }
    // No request runs any more. A file still open (a copy the lock cut short) has what the
    // mount acknowledged in its stored data: its record follows it before the next save.
    QStringList cut;
    if (releaseMountedFiles(this, cut))
        setSaveNeeded();
    if (!cut.isEmpty()) {
        LOG_WARNING << "the mount stopped while files were open for writing:" << cut;
        QMutexLocker locker(&cutWritesMutex);
        cutWrites.append(cut);
    }
}

QStringList VYNVault::takeCutWrites()
{
    QMutexLocker locker(&cutWritesMutex);
    QStringList taken;
    taken.swap(cutWrites);
    taken.removeDuplicates();
    return taken;
}

bool VYNVault::releaseMountedFiles(VYNItemContainer *container, QStringList &cut)
{
    if (!container->isLoaded())
        return false;
    bool changed = false;
    VYNItemTryLocker locker(container, false);
    for (int i = 0; i < container->childCount_imp(); ++i) {
        VYNItem *child = container->childAt_imp(i);
        if (auto *file = qobject_cast<VYNFile *>(child)) {
            if (!file->isOpen())
                continue;
            VYNItemTryLocker fileLocker(file, true);
            if (file->isWritable())
                cut.append(file->getPath_imp());
            while (file->getOpenCount() > 0)
                file->decrementOpenCount();
            changed = file->release() || changed;
        } else if (VYNItemContainer *sub = asContainer(child)) {
            changed = releaseMountedFiles(sub, cut) || changed;
        }
    }
    return changed;
}

void VYNVault::startTimers()
{
    if (QThread::currentThread() != thread())
        return;
    heartbeatTimer->start(heartbeatMs.load());
    restartSaveTimer();
}

void VYNVault::stopTimers()
{
    if (QThread::currentThread() != thread()) {
        qDebug() << "Trying to stop the timers with the wrong thread!";
        return;
    }
    heartbeatTimer->stop();
    QMutexLocker locker(&timerMutex);
    saveTimer->invalidate();
}

void VYNVault::restartSaveTimer()
{
    QMutexLocker locker(&timerMutex);
    saveTimer->restart();
}
