#include "vynitemcontainer.h"

#include "fileutils.h"
#include "runmark.h"
#include "storeddata.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer_p.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A read hold on one child while the save copies its record. The save holds the folders above
// for reading, so no other thread holds them for writing: the locker's probe of the ancestors
// would find nothing, and its process-wide mutex, taken once per child of a large folder, would
// cost more than the copy. A writer's own locker still finds this hold.
class ChildReadHold
{
public:
    explicit ChildReadHold(VYNItem *item)
        : lock(item->getLock())
        , held(lock->tryLockForRead(saveLockMs))
    {
    }
    ~ChildReadHold()
    {
        if (!held)
            return;
        lock->unlock();
        VYNItemTryLocker::noteRelease();
    }
    ChildReadHold(const ChildReadHold &) = delete;
    ChildReadHold &operator=(const ChildReadHold &) = delete;
    bool isHeld() const { return held; }

private:
    RecursiveReadWriteLock *lock;
    bool held;
};

// Holds a container's load guard; the lookups of the load itself pass through.
class LoadGuardLocker
{
public:
    LoadGuardLocker(QMutex &guard, std::atomic<Qt::HANDLE> &loader)
        : guard(guard)
        , loader(loader)
    {
        if (!guard.tryLock(VYNItemTryLocker::defaultTimeout()))
            throw VYNException(VYNException::Locked);
        loader.store(QThread::currentThreadId());
    }
    ~LoadGuardLocker()
    {
        loader.store(nullptr);
        guard.unlock();
    }

private:
    QMutex &guard;
    std::atomic<Qt::HANDLE> &loader;
};

}

// ---- loading and saving ---------------------------------------------------------------------

void VYNItemContainer::noteOwnIndexTime(VYNVault *vault, const QString &path)
{
    vault->recordOwnIndexTime(path, FileUtils::lastModified(path));
}

QDateTime VYNItemContainer::writtenTime(const QString &path)
{
    QDateTime created;
    QDateTime modified;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return modified;
    FileUtils::datesOf(fd, created, modified);
    ::close(fd);
    return modified;
}

int VYNItemContainer::runLoad(bool throughSlot)
{
    return throughSlot ? load_imp() : VYNItemContainer::load_imp();
}

void VYNItemContainer::ensureLoaded(bool throughSlot)
{
    // A vault is loaded only on request, with its key: never by a lookup.
    if (loaded.load() || isVault() || loaderThread.load() == QThread::currentThreadId())
        return;
    LoadGuardLocker guard(loadGuard, loaderThread);
    if (loaded.load() || indexDamaged.load())
        return;
    try {
        runLoad(throughSlot);
    } catch (const VYNException &) {
        // A lookup finds a damaged folder empty; the damage itself is told to the vault.
        if (!indexDamaged.load())
            throw;
    }
}

void VYNItemContainer::refuseIfDamaged_imp()
{
    ensureLoaded(true);
    if (isIndexDamaged())
        throw VYNException(VYNException::ReadFailed, damagedFolderText(getPath_imp()));
}

QString VYNItemContainer::damagedFolderText(const QString &folderPath)
{
    return QCoreApplication::translate("MainWindowClass",
        "The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is "
        "repaired (Vault properties, \"Repair vault\").")
        .arg(folderPath);
}

void VYNItemContainer::noteUnreadableIndex(VYNVault *vault, const QString &path)
{
    // A loaded folder keeps its children, and its next save writes the index again from them. A
    // vault folder that is not there (a drive taken away) is no damage.
    // Format 1 keeps no folder indexes: its folders are read with "index.dat".
    if (loaded.load() || path.isEmpty() || vault->getFormatVersion() < 2
        || !QFileInfo(vault->getVaultDir_imp()).isDir())
        return;
    indexDamaged.store(true);
    // Read again only once the file changes.
    indexTime = FileUtils::lastModified(path);
    vault->reportDamagedIndex(this, path);
}

int VYNItemContainer::load()
{
    VYNItemTryLocker locker(this, true);
    if (loaderThread.load() == QThread::currentThreadId())
        return load_imp();
    LoadGuardLocker guard(loadGuard, loaderThread);
    return load_imp();
}

int VYNItemContainer::load_imp()
{
    LOG_DEBUG << "loading folder" << getPath_imp();
    VYNVault *vault = nullptr;
    if (getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        return VYNException::GeneralError;
    }
    const QString path = getIndexFilePhysicalName(this, false);
    QList<VYNItem *> items;
    int read = VYNException::GeneralError;
    try {
        read = readIndexFile(vault, path, items);
    } catch (const VYNException &e) {
        if (e.code() != VYNException::Locked)
            noteUnreadableIndex(vault, path);
        throw;
    }
    if (read != VYNException::NoError) {
        noteUnreadableIndex(vault, path);
        return read;
    }
    indexDamaged.store(false);

    keepChangedChildren_imp(items);
    clear_imp(); // the old children no record matched
    setChildren_imp(items);
    setLoaded(true);
    noteSavedRecords_imp(vault->getWriteFormatVersion());
    indexTime = FileUtils::lastModified(path);
    noteOwnIndexTime(vault, path);
    vault->addIndexWatcher_imp(this, path);
    saveNeeded.store(false);
    return VYNException::NoError;
}

int VYNItemContainer::readIndexFile(VYNVault *vault, const QString &path, QList<VYNItem *> &items)
{
    VYNCryptoFile file(path);
    int cipherId = vault->getCipherId();
    int storedVersion = 0;
    QString headerName = QStringLiteral("/"); // not empty: the file header is read
    const int opened = file.open(QIODevice::ReadOnly, &cipherId, vault->getKey(), &storedVersion, &headerName);
    if (opened != VYNCryptoFile::Done) {
        LOG_ERROR << "could not read index file. crypto read returned" << opened;
        return opened == VYNCryptoFile::WrongKey ? VYNException::WrongKey : VYNException::GeneralError;
    }
    VYNDataStream fileIn(&file);
    QByteArray plain;
    std::unique_ptr<QDataStream> holder;
    QDataStream *in = payloadStream(fileIn, vault->getFormatVersion() > 2, plain, holder);
    if (!in)
        return VYNException::GeneralError;
    readRecords(*in, storedVersion, items);
    return VYNException::NoError;
}

namespace {

// How long one try for a folder's lock lasts while a walk watches its stop flag.
const int stopPollMs = 50;

// A read lock on the item unless stop is raised first; null then, or when the item stays held
// past the usual limit.
std::unique_ptr<VYNItemTryLocker> readLockUnlessStopped(VYNItem *item, const std::atomic<int> &stop)
{
    QElapsedTimer clock;
    clock.start();
    while (!stop.load()) {
        try {
            return std::make_unique<VYNItemTryLocker>(item, false, stopPollMs);
        } catch (const VYNException &e) {
            if (e.code() != VYNException::Locked || clock.elapsed() > VYNItemTryLocker::defaultTimeout())
                return nullptr;
        }
    }
    return nullptr;
}

}

namespace {

// Notes an id the walk met; false when it met it before: one stored file or folder index named
// by two items, walked once and told. The item's name is asked only then.
template<typename Name> bool firstMeeting(QSet<QString> &ids, const QUuid &id, Name name, QStringList *namedTwice)
{
    const QString hex = FileUtils::uuidHex(id);
    if (ids.contains(hex)) {
        if (namedTwice)
            namedTwice->append(name());
        return false;
    }
    ids.insert(hex);
    return true;
}

}

bool VYNItemContainer::collectLoadedIds(VYNItemContainer *container, QSet<QString> &ids, QList<QUuid> &onDisk,
    const std::atomic<int> &stop, QStringList *namedTwice)
{
    const std::unique_ptr<VYNItemTryLocker> held = readLockUnlessStopped(container, stop);
    if (!held)
        return false;
    // The list itself, not childAt_imp: a folder not loaded yet is read from disk, never loaded here.
    for (VYNItem *child : qAsConst(container->children)) {
        if (stop.load())
            return false;
        if (!firstMeeting(
                ids, child->uuid, [child] { return child->getPath_imp(); }, namedTwice))
            continue;
        VYNItemContainer *folder = child->type() == TypeFolder ? asContainer(child) : nullptr;
        if (!folder)
            continue;
        if (!folder->loaded.load())
            onDisk.append(child->uuid);
        else if (!collectLoadedIds(folder, ids, onDisk, stop, namedTwice))
            return false;
    }
    return true;
}

bool VYNItemContainer::collectStoredIds(
    VYNVault *vault, QSet<QString> &ids, const std::atomic<int> &stop, QStringList *unreadable, QStringList *namedTwice)
{
    // The tree as it stands first: what the journal replayed lives only there, and a folder it
    // made has no index file yet. Each folder is read once, whatever the indexes name: a folder
    // named twice, or below itself, would make the walk endless.
    QList<QUuid> folders;
    if (!collectLoadedIds(vault, ids, folders, stop, namedTwice))
        return false;

    // A scratch container, linked up but never attached, reads the records: nothing of it reaches
    // the tree, and it leaves before its destructor could forget a live folder's watch.
    VYNFolder scratch(vault, QStringLiteral("scan"));
    struct Unlink
    {
        VYNFolder &folder;
        ~Unlink() { folder.parent = nullptr; }
    } unlink { scratch };
    bool complete = true;
    while (!folders.isEmpty()) {
        if (stop.load())
            return false;
        scratch.setUuid(folders.takeLast());
        QList<VYNItem *> items;
        const QString path = getIndexFilePhysicalName(&scratch, false);
        bool read = false;
        try {
            read = scratch.readIndexFile(vault, path, items) == VYNException::NoError;
        } catch (const VYNException &) {
        }
        complete = complete && read;
        if (!read && unreadable && QFileInfo::exists(path))
            unreadable->append(path);
        for (VYNItem *item : qAsConst(items)) {
            if (firstMeeting(
                    ids, item->getUuid(), [item] { return item->getName(); }, namedTwice)
                && item->type() != TypeFile)
                folders.append(item->getUuid());
            discardUnattached(item);
        }
    }
    return complete && !stop.load();
}

QDataStream *VYNItemContainer::payloadStream(
    QDataStream &fileIn, bool compressed, QByteArray &plain, std::unique_ptr<QDataStream> &holder)
{
    if (!compressed)
        return &fileIn;
    QByteArray packed;
    readByteArray(fileIn, packed);
    // The declared size is checked before anything is allocated: the file comes from outside.
    if (fileIn.status() != QDataStream::Ok || !StoredData::uncompress(packed, plain)) {
        LOG_ERROR << "damaged index payload";
        return nullptr;
    }
    holder = std::make_unique<VYNDataStream>(plain);
    return holder.get();
}

void VYNItemContainer::readRecords(QDataStream &in, int storedVersion, QList<VYNItem *> &items)
{
    const QList<VYNItem *> before = children;
    // These records are this container's children whatever version wrote them: installed here
    // once, never attached by their parent path as format 1 records are (that would attach one
    // twice, and clear_imp would free it while the new list still holds it). Both parse alike.
    const int recordFormat = qMax(storedVersion, 2);
    QSet<QUuid> ids;
    while (!in.atEnd()) {
        VYNItem *item = readItem(in, recordFormat, this);
        if (item)
            items.append(item);
        if (!item || namesContainerAbove(item) || namesIdTwice(item, ids)) {
            // A damaged index must not cost children: the next save would drop them.
            restoreChildren_imp(before, items);
            items.clear();
            throw VYNException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
        }
    }
}

bool VYNItemContainer::namesContainerAbove(VYNItem *item) const
{
    // Its index would be one being read already: a walk over the tree would load it without end.
    if (item->type() != TypeFolder)
        return false;
    for (const VYNItem *above = this; above; above = above->parent) {
        if (above->uuid == item->uuid) {
            LOG_ERROR << "damaged item record, the id of a folder above" << item->name;
            return true;
        }
    }
    return false;
}

bool VYNItemContainer::namesIdTwice(VYNItem *item, QSet<QUuid> &ids)
{
    // Two items would share one stored file: deleting either would take the other's data.
    if (ids.contains(item->uuid)) {
        LOG_ERROR << "damaged item record, an id named twice" << item->name;
        return true;
    }
    ids.insert(item->uuid);
    return false;
}

void VYNItemContainer::restoreChildren_imp(const QList<VYNItem *> &before, const QList<VYNItem *> &readItems)
{
    const QSet<VYNItem *> old(before.cbegin(), before.cend());
    for (VYNItem *item : readItems) {
        if (!old.contains(item))
            discardUnattached(item);
    }
    setChildren_imp(before);
}

int VYNItemContainer::save() const
{
    auto *self = const_cast<VYNItemContainer *>(this);
    // The save mutex before any lock, as VYNVault::save: a thread that holds the mutex and then
    // locks this folder must not wait for a save that holds the lock and waits for the mutex.
    VYNVault *vault = nullptr;
    std::optional<QMutexLocker> saveLock;
    if (self->getVault(vault) == VYNItem::VaultFound)
        saveLock.emplace(vault->getSaveMutex());
    return self->save_imp();
}

int VYNItemContainer::save_imp()
{
    VYNVault *vault = nullptr;
    if (getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        return VYNException::GeneralError;
    }
    QMutexLocker saveLock(vault->getSaveMutex());
    if (vault->isWrittenElsewhere()) {
        LOG_WARNING << "folder not saved: another program writes its vault";
        return VYNException::WriteProtected;
    }
    if (vault->driveRefusal() != 0) {
        LOG_WARNING << "folder not saved: the drive of its vault is gone";
        return VYNException::VaultNotFound;
    }
    SaveChain chain;
    {
        // Nothing above a locked folder is moved or removed: every such change probes the subtree.
        VYNItemTryLocker own(this, false);
        for (VYNItemContainer *c = this; c; c = c->parent) {
            chain.prepend(c);
            if (c == vault)
                break;
        }
    }
    if (chain.first() != vault)
        return VYNException::GeneralError;
    return publicResult(saveChain(vault, chain));
}

int VYNItemContainer::publicResult(int result)
{
    return result == HeldByMerge ? int(VYNException::Locked) : result;
}

int VYNItemContainer::firstFailure(int sofar, int next)
{
    // A folder that waits for a merge says less than a failure elsewhere.
    if (sofar == VYNException::NoError || (sofar == HeldByMerge && next != VYNException::NoError))
        return next;
    return sofar;
}

bool VYNItemContainer::lockChain(const SaveChain &chain, std::vector<std::unique_ptr<VYNItemTryLocker>> &held)
{
    held.reserve(size_t(chain.size()));
    for (int i = 0; i < chain.size(); ++i) {
        // Only a pointer compare before the check: a folder no longer where it was may be gone.
        if (i > 0 && !chain.at(i - 1)->children.contains(chain.at(i))) {
            held.clear();
            return false;
        }
        try {
            held.push_back(std::make_unique<VYNItemTryLocker>(chain.at(i), false, saveLockMs));
        } catch (const VYNException &e) {
            held.clear();
            if (e.code() != VYNException::Locked)
                throw;
            return false;
        }
    }
    return true;
}

int VYNItemContainer::snapshotRecords_imp(int format, QDataStream &out, SaveChain *subfolders, SavedRecords *records)
{
    const QString ownPath = getPath_imp();
    int result = VYNException::NoError;
    for (VYNItem *child : qAsConst(children)) {
        const qint64 start = out.device()->pos();
        struct NoteRecord
        {
            SavedRecords *records;
            QDataStream &out;
            VYNItem *child;
            qint64 start;
            ~NoteRecord()
            {
                if (!records)
                    return;
                auto *buffer = qobject_cast<QBuffer *>(out.device());
                if (buffer)
                    records->insert(child->uuid,
                        { recordBytesHash(buffer->data().constData() + start, int(out.device()->pos() - start)),
                            child->name });
            }
        } note { records, out, child, start };
        // The whole record under the child's lock: the mount changes a file under its own lock. A
        // child held longer (a whole file being encrypted) is written as it stands: its fields
        // are atomic or under the dates mutex, and its change marks this folder again.
        const ChildReadHold childLock(child);
        if (!childLock.isHeld() && format < 2)
            throw VYNException(VYNException::Locked);
        VYNItemContainer *container = child->type() != TypeFile ? asContainer(child) : nullptr;
        if (container && childLock.isHeld() && container->saveNeeded.load() && container->loaded.load()) {
            container->computeHash();
            container->refreshChangedSize_imp();
        }
        if (!container) {
            // Before the write: a removal from now on waits for the next save to free its data.
            if (child->type() == TypeFile)
                static_cast<VYNFile *>(child)->noteNamedOnDisk();
            const int r = child->serialize_imp(out, format);
            result = result != VYNException::NoError ? result : r;
            continue;
        }
        child->writeRecord(out, format, ownPath);
        if (format >= 2) {
            if (subfolders)
                subfolders->append(container);
        } else {
            // Format 1 keeps the whole subtree in the vault's index, right after its folder.
            const int r = container->snapshotRecords_imp(format, out, nullptr);
            result = result != VYNException::NoError ? result : r;
        }
    }
    return result;
}

int VYNItemContainer::saveChain(VYNVault *vault, const SaveChain &chain)
{
    VYNItemContainer *folder = chain.last();
    const int format = vault->getWriteFormatVersion();
    // A folder whose newer index cannot be taken in now holds back only its own write: the
    // folders below it are saved, and the one above writes its index over its record as before.
    const bool waits = takeNewerIndex(vault, chain) != VYNException::NoError;
    SavedRecords snapshot;
    SaveChain below;
    QByteArray records;
    QString path;
    QString shownPath;
    QString headerName;
    QUuid id;
    quint64 mark = 0;
    bool write = false;
    {
        std::vector<std::unique_ptr<VYNItemTryLocker>> held;
        if (!lockChain(chain, held)) {
            // Moved, removed or held meanwhile: saved where it is by a later save, and this save
            // is not complete.
            vault->saveNeeded.store(true);
            return VYNException::Locked;
        }
        write = !waits && folder->saveNeeded.load() && folder->loaded.load();
        if (write) {
            path = getIndexFilePhysicalName(folder, true);
            if (path.isEmpty()) {
                LOG_ERROR << "could not write index list: the vault folder is unavailable";
                return VYNException::GeneralError;
            }
            shownPath = folder->getPath_imp();
            headerName = folder->getInternalPath_imp() + QLatin1Char('/');
            id = folder->uuid;
            mark = vault->deletionMark();
            // Kept until the index is on disk: a change while the records are written, or a save
            // that stops before the write, leaves the folder to the next save.
            folder->saveNeeded.beginSave();
            VYNDataStream out(&records, QIODevice::WriteOnly);
            try {
                folder->snapshotRecords_imp(format, out, &below, &snapshot);
            } catch (...) {
                folder->saveNeeded.store(true);
                throw;
            }
        } else {
            for (VYNItem *child : qAsConst(folder->children)) {
                if (child->type() == TypeFolder) {
                    if (VYNItemContainer *sub = asContainer(child))
                        below.append(sub);
                }
            }
        }
    }
    // The folders below first: an index on disk never names a folder whose own index is missing.
    int result = VYNException::NoError;
    SaveChain unsaved;
    for (VYNItemContainer *sub : qAsConst(below)) {
        SaveChain next = chain;
        next.append(sub);
        const int r = saveChain(vault, next);
        if (r != VYNException::NoError)
            unsaved.append(sub);
        result = firstFailure(result, r);
    }
    if (!write)
        return waits ? firstFailure(HeldByMerge, result) : result;
    if (!unsaved.isEmpty()) {
        // A folder these records name that has no index on disk yet (or was taken out meanwhile,
        // and may be gone: a pointer compare first) holds this index back with it.
        std::vector<std::unique_ptr<VYNItemTryLocker>> held;
        if (!lockChain(chain, held))
            return result;
        for (VYNItemContainer *sub : qAsConst(unsaved)) {
            if (!folder->children.contains(sub) || !QFileInfo::exists(getIndexFilePhysicalName(sub, true))) {
                folder->saveNeeded.store(true);
                return result;
            }
        }
    }

    LOG_DEBUG << "saving folder " << shownPath;
    FileUtils::mkpath(FileUtils::absolutePath(path));
    FileUtils::shareWithFolderGroup(FileUtils::absolutePath(path));
    // A folder saved for the first time has no watch to drop.
    if (vault->isIndexWatched(path))
        vault->removeIndexWatcher(path);
    vault->reportSyncProgress(tr("Updating folder info") + QLatin1Char(' ') + shownPath);
    const int writeResult = writeIndexFile(vault, path, headerName, records);
    const bool written = writeResult == VYNException::NoError;
    // Format 1 keeps every record in "index.dat": only the vault's own save frees anything. Nor
    // while the journal holds entries: a load replays them over this index, and they may name
    // what it no longer does.
    if (written && format >= 2 && !vault->journalHoldsEntries())
        vault->storedDataReleased(id, mark);
    std::vector<std::unique_ptr<VYNItemTryLocker>> held;
    if (!lockChain(chain, held))
        return written ? result : writeResult;
    if (!written) {
        folder->saveNeeded.store(true);
        return writeResult;
    }
    folder->indexTime = FileUtils::lastModified(path);
    folder->savedRecords = snapshot;
    vault->folderSavedAgain(folder);
    folder->saveNeeded.endSave();
    vault->addIndexWatcher(folder, getIndexFilePhysicalName(folder, false));
    for (VYNItemContainer *c = folder; c; c = c->parent)
        c->sizeDirty = true;
    return result;
}

int VYNItemContainer::writeIndexFile(
    VYNVault *vault, const QString &path, const QString &headerName, const QByteArray &records)
{
    const QString tmpPath = RunMark::tempName(path);
    const int format = vault->getWriteFormatVersion();
    VYNCryptoFile file(tmpPath);
    file.setNewFilePermissions(0666); // made exclusively, never through a link
    const int opened = file.openByValue(
        QIODevice::WriteOnly | QIODevice::Truncate, vault->getCipherId(), vault->getKey(), format, headerName);
    if (opened != VYNCryptoFile::Done) {
        LOG_ERROR << "could not write index list" << opened << file.openFailure();
        vault->noteSaveFailure(path, file.openFailure());
        return file.openSpaceFailure() ? VYNException::DiskFull : VYNException::GeneralError;
    }
    bool written = false;
    if (format > 2) {
        VYNDataStream out(&file);
        out << qCompress(records, StoredData::IndexCompressionLevel);
        written = out.status() == QDataStream::Ok;
    } else {
        written = file.write(records) == records.size();
    }
    written = written && file.flush();
    const int spaceError = FileUtils::spaceError(file); // the close forgets it
    const QString writeError = FileUtils::failureReason(file);
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        LOG_ERROR << "could not write index list" << tmpPath << writeError << file.errorString();
        vault->noteSaveFailure(path, writeError.isEmpty() ? FileUtils::failureReason(file) : writeError);
        QFile::remove(tmpPath);
        return spaceError ? VYNException::DiskFull : VYNException::GeneralError;
    }
    FileUtils::shareWithFolderGroup(tmpPath);
    // Its own time, before it is where another program may write over it.
    const QDateTime time = writtenTime(tmpPath);
    bool moved = false;
    if (!FileUtils::moveReplace(tmpPath, path, &moved)) {
        vault->noteSaveFailure(path, QString::fromLocal8Bit(std::strerror(errno)));
        LOG_ERROR << "rename" << tmpPath << "to" << path << "failed";
        QFile::remove(tmpPath);
        // In place but not yet durable: still this program's index, never taken for another's.
        if (moved)
            vault->recordOwnIndexTime(path, time);
        return VYNException::GeneralError;
    }
    vault->recordOwnIndexTime(path, time);
    vault->room().noteIndexWritten(path, FileUtils::fileSizeOrZero(path));
    return VYNException::NoError;
}

void VYNItemContainer::setLoaded(bool value)
{
    loaded.store(value);
}

void VYNItemContainer::setSaveNeeded()
{
    for (VYNItemContainer *c = this; c; c = c->parent)
        c->saveNeeded.store(true);
}

int VYNItemContainer::moveIndexToCurrentFormat(VYNItemContainer *container, QStringList *oldFiles)
{
    const QString oldPath = getIndexFilePhysicalName(container, false);
    container->setSaveNeeded();
    const int result = container->save_imp();
    if (result != VYNException::NoError)
        return result; // the old index stays where it is
    const QString newPath = getIndexFilePhysicalName(container, true);
    if (oldPath == newPath)
        return VYNException::NoError;
    if (oldFiles) {
        oldFiles->append(oldPath);
        return VYNException::NoError;
    }
    VYNVault *vault = nullptr;
    if (container->getVault(vault) == VYNItem::VaultFound)
        vault->removeIndexWatcher_imp(oldPath);
    FileUtils::removeDelayed(oldPath, false);
    return VYNException::NoError;
}

// ---- records --------------------------------------------------------------------------------

int VYNItemContainer::serialize(QDataStream &out, int format)
{
    VYNItemTryLocker locker(this, false);
    return serialize_imp(out, format);
}

int VYNItemContainer::serialize_imp(QDataStream &out, int format)
{
    if (saveNeeded.load() && loaded.load()) {
        computeHash();
        refreshChangedSize_imp();
    }
    VYNItem::serialize_imp(out, format);
    if (format >= 2)
        return save_imp();
    return snapshotRecords_imp(format, out, nullptr);
}

void VYNItemContainer::deserialize(QDataStream &, int format)
{
    if (format >= 2)
        load_imp();
}

VYNItem *VYNItemContainer::readRecord(QDataStream &in, int format, VYNItemContainer *context, QString *parentPath)
{
    qint32 type = 0;
    QString path;
    in >> type >> path;
    if (parentPath)
        *parentPath = path;
    VYNItem *item = nullptr;
    if (type == TypeFolder)
        item = new VYNFolder(context, FromRecord());
    else if (type == TypeFile)
        item = new VYNFile(context, FromRecord());
    else
        return nullptr;
    item->VYNItem::deserialize(in, format);

    // Index files travel on drives and in backups: a cut record or a name that could leave its
    // folder marks the index as damaged.
    if (in.status() != QDataStream::Ok || !isSafeName(item->name)) {
        LOG_ERROR << "damaged item record, name" << item->name;
        discardUnattached(item);
        return nullptr;
    }
    return item;
}

VYNItem *VYNItemContainer::readItem(QDataStream &in, int format, VYNItemContainer *parent, QSet<VYNItem *> *listed)
{
    QString parentPath;
    VYNItem *item = readRecord(in, format, parent, &parentPath);
    if (!item)
        return nullptr;

    VYNItemContainer *target = parent;
    if (format <= 1 && parent) {
        QString rest = parentPath;
        const int slash = rest.indexOf(QLatin1Char('/'));
        if ((slash < 0 ? rest : rest.left(slash)) == parent->name)
            rest = slash < 0 ? QString() : rest.mid(slash + 1);
        target = parent->findContainerByPath(rest);
        // Parents come before their children: a path that names no folder is damage, and the
        // record would be neither attached nor freed.
        if (!target) {
            LOG_ERROR << "damaged item record, no folder" << parentPath;
            discardUnattached(item);
            return nullptr;
        }
    }
    if (!target)
        return item;

    if (VYNItem *same = target->findSameItem(item)) {
        target->takeChild_imp(same);
        discardUnattached(item);
        item = same;
    } else if (VYNItem *earlier = listed ? target->childById_imp(item->uuid) : nullptr;
               earlier && !listed->contains(earlier)) {
        // The changed record of an item read before: a folder keeps its object (and the children
        // the records after this one give it back), a file is replaced, never joined by a twin.
        if (earlier->type() == TypeFolder && item->type() == TypeFolder) {
            if (earlier->name != item->name)
                earlier->setName_imp(item->name);
            earlier->setCreated(item->getCreated());
            earlier->setModifiedExactly(item->getModified());
            target->takeChild_imp(earlier);
            discardUnattached(item);
            item = earlier;
        } else {
            target->freeChild(earlier);
        }
    }
    if (listed)
        listed->insert(item);
    if (format <= 1)
        target->addItem(item);
    return item;
}
