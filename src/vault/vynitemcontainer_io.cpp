#include "vynitemcontainer.h"

#include "fileutils.h"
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
#include <memory>
#include <optional>

namespace {

// How long a save waits for one item it reads: the mount holds a file or folder for a request's
// length, and the save holds the folders above while it waits.
const int saveLockMs = 500;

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

namespace {

// Each folder index's file time as this vault object last read or wrote it, by path: the
// identity the index watch goes by. Kept apart from the folders, which a save may no longer reach.
QMutex indexTimesMutex;
QHash<QPair<const VYNVault *, QString>, QDateTime> ownIndexTimes;

QDateTime ownIndexTime(const VYNVault *vault, const QString &path)
{
    QMutexLocker locker(&indexTimesMutex);
    return ownIndexTimes.value(qMakePair(vault, path));
}

}

void VYNItemContainer::noteOwnIndexTime(const VYNVault *vault, const QString &path)
{
    const QDateTime time = FileUtils::lastModified(path);
    QMutexLocker locker(&indexTimesMutex);
    ownIndexTimes.insert(qMakePair(vault, path), time);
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

bool VYNItemContainer::collectLoadedIds(
    VYNItemContainer *container, QSet<QString> &ids, QList<QUuid> &onDisk, const std::atomic<int> &stop)
{
    const std::unique_ptr<VYNItemTryLocker> held = readLockUnlessStopped(container, stop);
    if (!held)
        return false;
    // The list itself, not childAt_imp: a folder not loaded yet is read from disk, never loaded here.
    for (VYNItem *child : qAsConst(container->children)) {
        if (stop.load())
            return false;
        ids.insert(FileUtils::uuidHex(child->uuid));
        VYNItemContainer *folder = child->type() == TypeFolder ? asContainer(child) : nullptr;
        if (!folder)
            continue;
        if (!folder->loaded.load())
            onDisk.append(child->uuid);
        else if (!collectLoadedIds(folder, ids, onDisk, stop))
            return false;
    }
    return true;
}

bool VYNItemContainer::collectStoredIds(
    VYNVault *vault, QSet<QString> &ids, const std::atomic<int> &stop, QStringList *unreadable)
{
    // The tree as it stands first: what the journal replayed lives only there, and a folder it
    // made has no index file yet.
    QList<QUuid> folders;
    if (!collectLoadedIds(vault, ids, folders, stop))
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
            ids.insert(FileUtils::uuidHex(item->getUuid()));
            if (item->type() != TypeFile)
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
    return saveChain(vault, chain);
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

int VYNItemContainer::snapshotRecords_imp(
    int format, QDataStream &out, SaveChain *subfolders, QHash<QUuid, uint> *records)
{
    const QString ownPath = getPath_imp();
    int result = VYNException::NoError;
    for (VYNItem *child : qAsConst(children)) {
        const qint64 start = out.device()->pos();
        struct NoteRecord
        {
            QHash<QUuid, uint> *records;
            QDataStream &out;
            VYNItem *child;
            qint64 start;
            ~NoteRecord()
            {
                if (!records)
                    return;
                auto *buffer = qobject_cast<QBuffer *>(out.device());
                if (buffer)
                    records->insert(
                        child->uuid, qHash(buffer->data().mid(int(start), int(out.device()->pos() - start))));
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

uint VYNItemContainer::recordHash(VYNItem *child, int format, const QString &ownPath)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    if (child->type() == TypeFile)
        child->serialize_imp(out, format);
    else
        child->writeRecord(out, format, ownPath);
    return qHash(bytes);
}

void VYNItemContainer::noteSavedRecords_imp(int format)
{
    const QString ownPath = getPath_imp();
    savedRecords.clear();
    for (VYNItem *child : qAsConst(children))
        savedRecords.insert(child->uuid, recordHash(child, format, ownPath));
}

bool VYNItemContainer::takeNewerIndex_imp(VYNVault *vault, const QString &path)
{
    const int format = vault->getWriteFormatVersion();
    const QString ownPath = getPath_imp();
    const QList<VYNItem *> before = children;
    QList<VYNItem *> onDisk;
    try {
        // Records equal to a child give that child back; the children left are what differs here.
        if (readIndexFile(vault, path, onDisk) != VYNException::NoError) {
            restoreChildren_imp(before, onDisk);
            return false;
        }
    } catch (const VYNException &) {
        return false;
    }
    const QSet<VYNItem *> matched(before.cbegin(), before.cend());
    const QSet<VYNItem *> leftover(children.cbegin(), children.cend());
    QHash<QUuid, VYNItem *> mine;
    for (VYNItem *child : qAsConst(children))
        mine.insert(child->uuid, child);
    const auto unchanged = [&](VYNItem *item) {
        // A folder with unsaved changes below it has changed, whatever its record says yet.
        const VYNItemContainer *folder = item->type() == TypeFolder ? asContainer(item) : nullptr;
        if (folder && leftover.contains(item) && folder->saveNeeded.load())
            return false;
        const auto saved = savedRecords.constFind(item->uuid);
        return saved != savedRecords.constEnd() && saved.value() == recordHash(item, format, ownPath);
    };
    // What the other program saved, for the records of the merged list.
    QHash<QUuid, uint> taken;
    for (VYNItem *item : qAsConst(onDisk))
        taken.insert(item->uuid, recordHash(item, format, ownPath));
    QList<VYNItem *> merged;
    QList<VYNItem *> dropMine;
    QList<VYNItem *> dropDisk;
    QList<QPair<VYNItem *, VYNItem *>> renamedThere;
    bool safe = true;
    for (VYNItem *disk : qAsConst(onDisk)) {
        if (matched.contains(disk) && !leftover.contains(disk)) {
            merged.append(disk); // the same record in both
            continue;
        }
        VYNItem *own = mine.take(disk->uuid);
        if (!own) {
            // Removed here: it goes unless the other program changed it meanwhile.
            const bool removedHere = savedRecords.contains(disk->uuid);
            safe = safe && !(removedHere && !unchanged(disk));
            if (removedHere)
                dropDisk.append(disk);
            else
                merged.append(disk);
            continue;
        }
        if (unchanged(own) && own->type() == TypeFile) {
            merged.append(disk);
            dropMine.append(own);
        } else if (own->type() == TypeFolder && disk->type() == TypeFolder) {
            // A folder keeps its object and what is loaded below it; its own index is merged by
            // its save. Renamed or dated there only: that record is taken.
            if (unchanged(own) && !unchanged(disk))
                renamedThere.append(qMakePair(own, disk));
            merged.append(own);
            dropDisk.append(disk);
        } else if (unchanged(disk)) {
            merged.append(own);
            dropDisk.append(disk);
        } else {
            safe = false;
            merged.append(disk);
            dropMine.append(own);
        }
    }
    for (VYNItem *own : qAsConst(mine)) {
        // Gone on disk: removed there, unless it is new here.
        if (!savedRecords.contains(own->uuid)) {
            merged.append(own);
        } else {
            safe = safe && unchanged(own);
            dropMine.append(own);
        }
    }
    QSet<QString> names;
    for (VYNItem *item : qAsConst(merged)) {
        const auto there = std::find_if(renamedThere.cbegin(), renamedThere.cend(),
            [item](const QPair<VYNItem *, VYNItem *> &pair) { return pair.first == item; });
        const QString key = (there != renamedThere.cend() ? there->second->name : item->name).toCaseFolded();
        safe = safe && !names.contains(key);
        names.insert(key);
    }
    if (!safe) {
        LOG_ERROR << "the index" << path << "was changed by another program in what is unsaved here; not written over";
        restoreChildren_imp(before, onDisk);
        return false;
    }
    LOG_INFO << "the index" << path << "was changed by another program; its changes are taken with these on top";
    for (VYNItem *own : qAsConst(merged)) {
        if (leftover.contains(own))
            takeChild_imp(own);
    }
    clear_imp(); // what the other program removed, or replaced by a changed record
    setChildren_imp(merged);
    for (const auto &pair : qAsConst(renamedThere)) {
        if (pair.first->name != pair.second->name)
            pair.first->setName_imp(pair.second->name);
        pair.first->setCreated(pair.second->getCreated());
        pair.first->setModifiedExactly(pair.second->getModified());
    }
    for (VYNItem *disk : qAsConst(dropDisk))
        discardUnattached(disk);
    savedRecords = taken;
    indexTime = FileUtils::lastModified(path);
    noteOwnIndexTime(vault, path);
    return true;
}

bool VYNItemContainer::isNewerOnDisk(const QString &path) const
{
    VYNVault *vault = nullptr;
    if (const_cast<VYNItemContainer *>(this)->getVault(vault) != VYNItem::VaultFound)
        return false;
    const QDateTime own = ownIndexTime(vault, path);
    // Only a file there can be another program's index: anything else the write itself fails on.
    return own.isValid() && QFileInfo(path).isFile() && FileUtils::lastModified(path) != own;
}

int VYNItemContainer::takeNewerIndex(VYNVault *vault, const SaveChain &chain, bool evenIfSaved)
{
    VYNItemContainer *folder = chain.last();
    if (vault->getWriteFormatVersion() < 2)
        return VYNException::NoError;
    const bool top = chain.size() < 2;
    std::vector<std::unique_ptr<VYNItemTryLocker>> held;
    // A folder moved or removed meanwhile is left to the save below, which finds it so.
    if (!top
        && (!lockChain(chain.mid(0, chain.size() - 1), held) || !chain.at(chain.size() - 2)->children.contains(folder)))
        return VYNException::NoError;
    // The vault writes its "index.dat" at every save, changed here or not.
    if (!folder->loaded.load() || (!top && !evenIfSaved && !folder->saveNeeded.load()))
        return VYNException::NoError;
    const QString path = top ? vault->getIndexFileName() : getIndexFilePhysicalName(folder, true);
    if (path.isEmpty() || !folder->isNewerOnDisk(path))
        return VYNException::NoError;
    std::unique_ptr<VYNItemTryLocker> own;
    try {
        own = std::make_unique<VYNItemTryLocker>(folder, true, saveLockMs);
    } catch (const VYNException &e) {
        if (e.code() != VYNException::Locked)
            throw;
        return VYNException::Locked;
    }
    if (!folder->isNewerOnDisk(path))
        return VYNException::NoError;
    if (folder->takeNewerIndex_imp(vault, path)) {
        vault->folderSavedAgain(folder);
        // The views show what was taken, as after the index watch's reload; the notice needs the
        // vault's write lock, and a vault held past a moment goes without it.
        const QString shown = top ? QStringLiteral("/") : folder->getInternalPath_imp();
        own.reset();
        held.clear();
        try {
            VYNItemTryLocker notice(vault, true, saveLockMs);
            vault->notifyRefresh_imp(shown, false);
        } catch (const VYNException &e) {
            if (e.code() != VYNException::Locked)
                throw;
        }
        return VYNException::NoError;
    }
    // Nothing is written over the other program's index: the save of this folder waits.
    folder->saveNeeded.store(true);
    vault->reportChangedElsewhere(folder, folder->getPath_imp());
    return VYNException::Locked;
}

int VYNItemContainer::saveChain(VYNVault *vault, const SaveChain &chain)
{
    VYNItemContainer *folder = chain.last();
    const int format = vault->getWriteFormatVersion();
    if (takeNewerIndex(vault, chain) != VYNException::NoError)
        return VYNException::Locked;
    QHash<QUuid, uint> snapshot;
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
        write = folder->saveNeeded.load() && folder->loaded.load();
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
        result = result != VYNException::NoError ? result : r;
    }
    if (!write)
        return result;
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
    const QString tmpPath = path + QStringLiteral(".tmp");
    const int format = vault->getWriteFormatVersion();
    VYNCryptoFile file(tmpPath);
    file.setNewFilePermissions(0666); // made exclusively, never through a link
    const int opened = file.openByValue(
        QIODevice::WriteOnly | QIODevice::Truncate, vault->getCipherId(), vault->getKey(), format, headerName);
    if (opened != VYNCryptoFile::Done) {
        LOG_ERROR << "could not write index list" << opened << file.errorString();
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
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        LOG_ERROR << "could not write index list" << tmpPath << file.errorString();
        QFile::remove(tmpPath);
        return spaceError ? VYNException::DiskFull : VYNException::GeneralError;
    }
    bool moved = false;
    if (!FileUtils::moveReplace(tmpPath, path, &moved)) {
        LOG_ERROR << "rename" << tmpPath << "to" << path << "failed";
        QFile::remove(tmpPath);
        // In place but not yet durable: still this program's index, never taken for another's.
        if (moved)
            noteOwnIndexTime(vault, path);
        return VYNException::GeneralError;
    }
    noteOwnIndexTime(vault, path);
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
