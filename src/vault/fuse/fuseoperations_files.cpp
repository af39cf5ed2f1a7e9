// The mount's requests on a file's data: open, create, read, write, release, truncate, times and
// flush.
#include "fuseoperations_p.h"

#include <QDateTime>
#include <cerrno>
#include <cstring>
#include <unistd.h>

int FuseOperations::openFile(VYNFile *file, bool write, quint64 &handle)
{
    // The caller holds the file's write lock and its folder's read lock: the file is attached.
    // Programs that open the same file share its open storage file.
    // The handles of the mount it left answer ENOENT and count for nothing here.
    if (file->dropStaleStorage()) {
        while (file->getOpenCount() > 0)
            file->decrementOpenCount();
    }
    // Opened for reading while no handle writes, so a write-protected drive still reads; the first
    // handle that writes opens it again for both.
    const bool opened = file->isOpen() && (!write || file->isWritable());
    // A file whose stored data is missing or damaged is an error, never an empty file.
    if (!opened && !file->open(write ? QIODevice::ReadWrite : QIODevice::ReadOnly)) {
        LOG_ERROR << "fuse: cannot open the stored data of" << file->getName();
        return -file->writeError();
    }
    file->incrementOpenCount();
    auto *h = new FuseHandle;
    h->file = file;
    {
        QMutexLocker locker(&handlesMutex);
        handles.insert(h);
    }
    handle = reinterpret_cast<quintptr>(h);
    return 0;
}

VYNItem *FuseOperations::childUnderLock(const QString &path, std::unique_ptr<VYNItemTryLocker> &folder, bool writing)
{
    QString parentPath, name;
    splitPath(path, parentPath, name);
    folder.reset(vaultPtr->getItem(parentPath, writing, timeout(), false, true));
    VYNItemContainer *parent = asContainer(folder ? folder->getItem() : nullptr);
    if (!parent)
        return nullptr;
    if (name.isEmpty())
        return path == QLatin1String("/") ? parent : nullptr;
    return parent->findChildExact(name);
}

int FuseOperations::open(const QString &path, int flags, quint64 &handle)
{
    const int result = guarded("fuse_open", -ENOENT, [&] {
        const bool write = writes(flags);
        if (const int refused = write ? refusedWrite("fuse_open", path) : 0)
            return refused;
        std::unique_ptr<VYNItemTryLocker> folder;
        auto *file = qobject_cast<VYNFile *>(childUnderLock(path, folder));
        if (!file)
            return -ENOENT;
        VYNItemTryLocker fileLocker(file, true);
        return openFile(file, write, handle);
    });
    LOG_DEBUG << "fuse_open. Result: " << result << " Path: " << path;
    return result;
}

int FuseOperations::create(const QString &path, int flags, quint64 &handle)
{
    const int result = guarded("fuse_create", -ENOENT, [&] {
        const bool write = writes(flags);
        if (const int refused = write ? refusedWrite("fuse_create", path) : 0)
            return refused;
        // The kernel asks to create only a name it did not find.
        if (const int refused = readyToKeep())
            return refused;
        QString parentPath, name;
        splitPath(path, parentPath, name);
        bool made = false;
        VYNFile *madeFile = nullptr;
        int opened = -EIO;
        {
            // The look for the name, the addition and the open under one write lock of the
            // folder: nothing comes between, and the folder is walked to once.
            std::unique_ptr<VYNItemTryLocker> folder(vaultPtr->getItem(parentPath, true, timeout(), false, true));
            VYNItemContainer *parent = asContainer(folder ? folder->getItem() : nullptr);
            if (!parent)
                return -ENOENT;
            VYNItem *item = parent->findChildExact(name);
            if (item && (flags & O_EXCL))
                return -EEXIST;
            if (!item) {
                // Made whatever the access mode, as Linux does: flock and lock files open for
                // reading.
                if (const int refused = write ? 0 : refusedWrite("fuse_create", path))
                    return refused;
                if (const int refused = nameRefusal(name))
                    return refused;
                // The container would pick another name for one taken in another letter case; a
                // program expects EEXIST.
                if (parent->contains_imp(name))
                    return -EEXIST;
                if (!vaultPtr->canAddFiles())
                    return -ENOENT;
                if (const int refused = roomRefusal(newFileRoom, true))
                    return refused;
                VYNFile *file = parent->addFile_imp(name);
                file->setCreated(QDateTime::currentDateTime());
                // The entry that adds it names it for its first writes too.
                file->takeJournalTurn(vaultPtr->journalEpoch());
                parent->stampChanged();
                item = file;
                made = true;
                madeFile = file;
            }
            auto *file = qobject_cast<VYNFile *>(item);
            if (!file)
                return -ENOENT;
            {
                VYNItemTryLocker fileLocker(file, true);
                try {
                    opened = openFile(file, write, handle);
                } catch (const VYNException &e) {
                    if (!made)
                        throw;
                    LOG_ERROR << "fuse_create" << e.what();
                }
            }
            // A file that cannot be opened is not left behind as an empty entry.
            if (opened != 0 && made) {
                parent->removeItem_imp(file);
                made = false;
            }
        }
        // The vault's lock comes before the folder's: marked once the folder is free again.
        if (!made)
            return opened;
        vaultPtr->setSaveNeeded();
        return keepOrUndo([&] {
            forgetHandle(handleOf(handle));
            handle = 0;
            std::unique_ptr<VYNItemTryLocker> folder(vaultPtr->getItem(parentPath, true, timeout(), false, true));
            VYNItemContainer *parent = asContainer(folder ? folder->getItem() : nullptr);
            if (!parent || parent->findChildExact(name) != madeFile)
                return;
            {
                VYNItemTryLocker fileLocker(madeFile, true);
                madeFile->decrementOpenCount();
                madeFile->release();
            }
            parent->removeItem_imp(madeFile);
        });
    });
    LOG_DEBUG << "fuse_create. Path: " << path << " Result: " << result;
    return result;
}

int FuseOperations::read(const QString &path, char *buffer, size_t size, qint64 offset, quint64 handle)
{
    return guarded("fuse_read", -ENOENT, [&] {
        // Under the file's read lock: the kernel's read-ahead of one file runs side by side.
        return withHandleFile(path, handle, false, [&](VYNFile *file) {
            const qint64 n = file->readPlainAt(offset, buffer, qint64(size));
            return n < 0 ? -EIO : int(n);
        });
    });
}

int FuseOperations::write(const QString &path, const char *data, size_t size, qint64 offset, quint64 handle)
{
    if (const int refused = refusedWrite("fuse_write", path))
        return refused;
    // A write that names its file in the journal again waits for the journal's room: the data it
    // changes cannot be taken back.
    FuseHandle *h = handleOf(handle);
    VYNFile *target = h ? h->file.data() : nullptr;
    // A removed file held open has no record to note.
    // A write past the end grows the file by zeros first: marked, as a resize is.
    const bool gap = target && offset > target->getSize_imp();
    if (target && !keptOpen.contains(target) && (gap || !target->journalTurnTaken(vaultPtr->journalEpoch()))) {
        if (const int refused = guarded("fuse_write", -EIO, [&] { return readyToKeep(); }))
            return refused;
        if (const int refused = journalBefore(path, handle, gap, gap ? offset + qint64(size) : -1))
            return refused;
    }
    bool noted = false;
    const int written = guarded("fuse_write", -ENOENT, [&] {
        return withHandleFile(path, handle, true, [&](VYNFile *file) {
            if (!file->seek(offset))
                return -EIO;
            if (const int refused = roomRefusal(offset + qint64(size) - file->getSize_imp(), false)) {
                file->dropGrowthMark();
                return refused;
            }
            // Encrypted into room of its own, the caller's buffer stays as it was. The room is
            // kept between requests: a fresh 128 KiB block is mapped and zeroed by the kernel.
            thread_local std::vector<char> encrypted;
            if (encrypted.size() < size)
                encrypted.resize(size);
            const qint64 n = file->write(data, encrypted.data(), qint64(size));
            if (n < 0) {
                file->dropGrowthMark();
                return -file->writeError();
            }
            // Its stored data tells its size from now on once an entry names the file.
            noted = n > 0 && noteForJournal(file);
            return int(n);
        });
    });
    if (!noted || written <= 0)
        return written;
    const int kept = keep(0);
    if (kept != 0) {
        guarded("fuse_write", 0, [&] {
            return withHandleFile(path, handle, true, [](VYNFile *file) {
                file->forgetJournalTurn();
                return 0;
            });
        });
    }
    return kept != 0 ? kept : written;
}

int FuseOperations::release(const QString &path, quint64 handle)
{
    FuseHandle *h = handleOf(handle);
    if (!h)
        return -EBADF;
    // The last handle of a file removed while open disposes of it: only alone. While no removed
    // file is kept, none can become one beside this request.
    if (!keptOpen.isEmpty())
        takeTurnAlone();
    bool changed = false;
    const int result = guarded("fuse_release", -ENOENT, [&] {
        // A file removed meanwhile is not touched: its object may already be gone.
        return withHandleFile(path, handle, true, [&](VYNFile *file) {
            const int remaining = file->decrementOpenCount();
            if (remaining > 0) {
                LOG_DEBUG << "fuse_release. The file will not be closed because there are still " << remaining
                          << " references to it. Path: " << path;
                return 0;
            }
            if (keptOpen.remove(file)) {
                keptChanged();
                disposeKept(file);
                return 0;
            }
            changed = file->release();
            return 0;
        });
    });
    forgetHandle(h);
    // Outside the item locks: the vault's lock comes first.
    if (changed)
        guarded("fuse_release", 0, [&] {
            vaultPtr->setSaveNeeded();
            return 0;
        });
    return result == -ENOENT ? 0 : result;
}

bool FuseOperations::writesInPlace(VYNFile *file) const
{
    return file->ownsStorage() || vaultPtr->holdsWriteLock();
}

int FuseOperations::resizeFile(VYNFile *file, qint64 size)
{
    if (const int refused = roomRefusal(size - file->getSize_imp(), false))
        return refused;
    // A growth writes every zero, which takes the disk's time: the rest of the mount goes on
    // meanwhile. The caller holds the file's lock; where the data are written in place, no other
    // lock is held for writing.
    if (size > file->getSize_imp() && writesInPlace(file))
        stepAside();
    // A full drive answers "no space", as for a write.
    return file->resize(size) ? 0 : -file->writeError();
}

int FuseOperations::truncate(const QString &path, qint64 size)
{
    return guarded("fuse_truncate", -ENOENT, [&] {
        if (size < 0)
            return -EINVAL;
        if (const int refused = refusedWrite("fuse_truncate", path))
            return refused;
        if (const int refused = readyToKeep())
            return refused;
        if (const int refused = journalBefore(path, 0, true, size))
            return refused;
        int resized = 0;
        {
            // The folder held for writing only where the file may move to stored data of its
            // own: a growth holds it as long as the disk takes.
            std::unique_ptr<VYNItemTryLocker> folder;
            VYNItem *item = childUnderLock(path, folder);
            auto *file = qobject_cast<VYNFile *>(item);
            if (file && !writesInPlace(file)) {
                folder.reset();
                item = childUnderLock(path, folder, true);
                file = qobject_cast<VYNFile *>(item);
            }
            if (!file)
                return item ? -EISDIR : -ENOENT;
            VYNItemTryLocker locker(file, true);
            const bool shared = file->isOpen();
            // Shared with handles that only read: open for writing as well.
            if ((!shared || !file->isWritable()) && !file->open(QIODevice::ReadWrite))
                return -file->writeError();
            resized = resizeFile(file, size);
            if (resized != 0)
                file->dropGrowthMark();
            noteForJournal(file, true);
            if (!shared)
                file->release();
        }
        // Once the file is free again: the vault's lock comes first.
        vaultPtr->setSaveNeeded();
        return keep(resized);
    });
}

int FuseOperations::ftruncate(const QString &path, qint64 size, quint64 handle)
{
    return guarded("fuse_ftruncate", -ENOENT, [&] {
        if (size < 0)
            return -EINVAL;
        if (const int refused = refusedWrite("fuse_ftruncate", path))
            return refused;
        if (const int refused = readyToKeep())
            return refused;
        if (const int refused = journalBefore(path, handle, true, size))
            return refused;
        const int resized = withHandleFile(path, handle, true, [&](VYNFile *file) {
            const int done = resizeFile(file, size);
            if (done != 0)
                file->dropGrowthMark();
            noteForJournal(file, true);
            return done;
        });
        return keep(resized);
    });
}

int FuseOperations::utimens(const QString &path, qint64 modifiedSeconds)
{
    struct timespec times[2] {};
    times[0].tv_sec = times[1].tv_sec = time_t(modifiedSeconds);
    return utimens(path, times);
}

int FuseOperations::utimens(const QString &path, const struct timespec times[2])
{
    return guarded("fuse_utimens", -ENOENT, [&] {
        if (const int refused = refusedWrite("fuse_utimens", path))
            return refused;
        if (const int refused = readyToKeep())
            return refused;
        const auto given = [](const struct timespec &t) { return t.tv_nsec != UTIME_OMIT; };
        const auto seconds = [](const struct timespec &t) {
            return t.tv_nsec == UTIME_NOW ? QDateTime::currentSecsSinceEpoch() : qint64(t.tv_sec);
        };
        {
            std::unique_ptr<VYNItemTryLocker> locker(vaultPtr->getItem(path, given(times[1]), timeout(), false, true));
            VYNItem *item = locker ? locker->getItem() : nullptr;
            if (!item)
                return -ENOENT;
            // Items keep no access time: one set is shown for as long as the mount lasts.
            if (given(times[0]))
                accessTimes.insert(item->getUuid(), seconds(times[0]));
            if (!given(times[1]))
                return 0;
            const qint64 modifiedSeconds = seconds(times[1]);
            item->setModifiedExactly(QDateTime::fromSecsSinceEpoch(modifiedSeconds));
            if (VYNItemContainer *parent = item->getParent()) {
                parent->setSaveNeeded();
                vaultPtr->noteJournalChange(parent, item->getUuid(), false);
            }
        }
        // Once the item is free again: the vault's lock comes first.
        vaultPtr->setSaveNeeded();
        return keep(0);
    });
}

int FuseOperations::chmod(const QString &path)
{
    return ownerOrModeChange("fuse_chmod", path);
}

int FuseOperations::chown(const QString &path)
{
    return ownerOrModeChange("fuse_chown", path);
}

int FuseOperations::ownerOrModeChange(const char *what, const QString &path)
{
    // Items carry no owner or mode: accepted, so that cp -a and friends go on. Whether the item
    // is still there is answered by the getattr that libfuse asks after every change of
    // attributes, so it is not looked up twice.
    return guarded(what, -ENOENT, [&] { return refusedWrite(what, path); });
}

int FuseOperations::flush(const QString &path, quint64 handle, bool sync)
{
    if (!sync) {
        return guarded(
            "fuse_flush", -ENOENT, [&] { return withHandleFile(path, handle, false, [](VYNFile *) { return 0; }); });
    }
    return guarded("fuse_fsync", -EIO, [&] {
        bool marked = false;
        const int synced = withHandleFile(path, handle, true, [&](VYNFile *file) {
            if (!file->syncStorage())
                return -EIO;
            VYNItemContainer *parent = file->getParent();
            // Removed while open: no record names it any more.
            if (!parent)
                return 0;
            // The record must carry what the data now holds; the writes dated it.
            if (file->takeUnsyncedChange())
                parent->setSaveNeeded();
            marked = parent->isSaveNeeded();
            // Its own record at its place now, whatever was noted before.
            if (marked)
                vaultPtr->noteJournalChange(parent, file->getUuid(), false);
            return 0;
        });
        if (synced != 0 || !marked)
            return synced;
        // Outside the folder's lock: a save takes the save mutex before any item lock.
        return saveIndexes();
    });
}

int FuseOperations::fsyncdir(const QString &path)
{
    return guarded("fuse_fsyncdir", -EIO, [&] {
        VYNItemContainer *folder = vaultPtr->findFolderByPath(path, true);
        if (!folder)
            return -ENOENT;
        return folder->isSaveNeeded() ? saveIndexes() : 0;
    });
}

int FuseOperations::refusedWrite(const char *what, const QString &path)
{
    // Asked at every change, through an open handle too: another program may take the vault, or
    // another folder come to stand at its path, while a file is open.
    const int refusal = vaultPtr->changeRefusal();
    if (refusal != 0)
        LOG_DEBUG << what << "refused, the vault is not written here now:" << path << std::strerror(refusal);
    return -refusal;
}

int FuseOperations::roomRefusal(qint64 growth, bool record)
{
    if (!vaultPtr || (growth <= 0 && !record))
        return 0;
    VaultRoom &room = vaultPtr->room();
    if (room.claim(qMax<qint64>(0, growth) + (record ? VaultRoom::RecordGrowth : 0)) != 0)
        return -ENOSPC;
    if (record)
        room.noteRecordChange();
    return 0;
}

bool FuseOperations::noteForJournal(VYNFile *file, bool always)
{
    VYNItemContainer *parent = file->getParent();
    // Removed while open: no record names it any more.
    if (!parent)
        return false;
    if (!file->takeJournalTurn(vaultPtr->journalEpoch()) && !always)
        return false;
    vaultPtr->noteJournalChange(parent, file->getUuid(), false);
    return true;
}

int FuseOperations::journalErrno(int code)
{
    // Want of room is "no space", as on a disk; a save that failed on a full drive may name the
    // write that failed, not the drive.
    return vaultPtr->journalFailure(code) == VYNException::DiskFull ? -ENOSPC : -EIO;
}

int FuseOperations::journalBefore(const QString &path, quint64 handle, bool always, qint64 growTo)
{
    if (!vaultPtr->holdsWriteLock())
        return 0;
    bool noted = false;
    bool marked = false;
    qint64 physicalBefore = 0;
    // The file of the handle, else the one at path, under its lock.
    const auto withFile = [&](auto &&action) {
        if (handle)
            return withHandleFile(path, handle, true, action);
        std::unique_ptr<VYNItemTryLocker> folder;
        auto *file = qobject_cast<VYNFile *>(childUnderLock(path, folder));
        if (!file)
            return 0; // the change itself tells what is missing
        VYNItemTryLocker fileLocker(file, true);
        return action(file);
    };
    const int found = guarded("fuse: naming a file in the journal", -EIO, [&] {
        return withFile([&](VYNFile *file) {
            physicalBefore = file->getPhysicalSize_imp();
            // A file never written has no stored data to grow yet.
            marked = growTo > file->getSize_imp() && (file->isOpen() || physicalBefore > 0);
            if (marked)
                file->markGrowth(growTo);
            noted = noteForJournal(file, always || marked);
            return 0;
        });
    });
    if (found != 0)
        return found;
    const int kept = noted ? keep(0) : 0;
    if (kept != 0) {
        guarded("fuse: naming a file in the journal", 0, [&] {
            return withFile([&](VYNFile *file) {
                file->forgetJournalTurn();
                if (marked)
                    file->setPhysicalSize(physicalBefore);
                return 0;
            });
        });
    }
    return kept;
}

int FuseOperations::readyToKeep()
{
    if (!vaultPtr->holdsWriteLock())
        return 0;
    const int ready = vaultPtr->readyJournal();
    if (ready == VYNException::NoError)
        return 0;
    LOG_WARNING << "a change through the mount is refused, the vault's journal cannot take it:" << ready;
    return journalErrno(ready);
}

int FuseOperations::keep(int result)
{
    // Only the one writer, as the guard at the request's start found it: where two write at once
    // (tokens taken in the same moment) a save would take the other's entries in as its own, past
    // the merge that keeps both versions.
    if (result != 0 || !vaultPtr->writesAlone())
        return result;
    return guarded("fuse: keeping a change", -EIO, [&] {
        const int kept = vaultPtr->commitJournal(false);
        if (kept == VYNException::NoError)
            return 0;
        LOG_ERROR << "a change through the mount could not be kept in the vault's journal:" << kept;
        return journalErrno(kept);
    });
}

int FuseOperations::saveIndexes()
{
    const int saved = vaultPtr->commitJournal();
    if (saved != VYNException::NoError) {
        LOG_ERROR << "fsync: the vault's indexes could not be saved:" << saved;
        return journalErrno(saved);
    }
    return 0;
}
