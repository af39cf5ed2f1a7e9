#include "fuseoperations_p.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

FuseOperations::FuseOperations(VYNVault *vault)
    : vaultPtr(vault)
    , vaultFolder(vault ? QFile::encodeName(vault->getVaultDir()) : QByteArray())
{
}

FuseOperations::~FuseOperations()
{
    for (VYNFile *file : qAsConst(keptOpen))
        disposeKept(file);
}

void FuseOperations::disposeKept(VYNFile *file)
{
    for (auto it = hiddenNames.begin(); it != hiddenNames.end();)
        it = it.value() == file ? hiddenNames.erase(it) : std::next(it);
    file->release();
    VYNItem::dispose(file);
}

bool FuseOperations::detach(int ms)
{
    // First, so that a request waiting for an item lock gives up at its next try.
    detached.store(true);
    const bool idle = gate.tryLockForWrite(ms);
    if (!idle) {
        LOG_WARNING << "waiting for the request in progress to end";
        // No request may outlive the vault; every wait inside one now ends within a lock try.
        gate.lockForWrite();
    }
    // No request runs now or later: the removed files held open go with the vault.
    for (VYNFile *file : qAsConst(keptOpen))
        disposeKept(file);
    keptOpen.clear();
    keptChanged();
    hiddenNames.clear();
    gate.unlock();
    return idle;
}

namespace {
// Whether this thread's request holds its mount's turn, whether it shares it with other readers,
// and whether it stepped aside.
thread_local bool inTurn = false;
thread_local bool sharedTurn = false;
thread_local bool outOfTurn = false;
// The path of the file whose hiding for a rename over it claimed that rename's room: both steps
// come from one kernel request, on one thread, and another request's rename may come between.
struct ReplaceClaim
{
    const FuseOperations *owner = nullptr;
    QString path;
};
thread_local ReplaceClaim claimedReplace;
}

bool FuseOperations::enter(bool shares)
{
    gate.lockForRead();
    if (!detached.load()) {
        // A backup's closing moment holds the request here, before its turn.
        if (vaultPtr)
            vaultPtr->changeGate().enter();
        VYNItemTryLocker::setThreadCancel(&detached);
        if (shares)
            turn.lockForRead();
        else
            turn.lockForWrite();
        inTurn = true;
        sharedTurn = shares;
        VYNVault::openRequestChecks(vaultPtr);
        return true;
    }
    gate.unlock();
    return false;
}

void FuseOperations::leave()
{
    VYNVault::closeRequestChecks();
    if (outOfTurn) {
        outOfTurn = false;
        aside.fetch_sub(1);
    }
    if (inTurn) {
        inTurn = false;
        turn.unlock();
    }
    VYNItemTryLocker::setThreadCancel(nullptr);
    if (vaultPtr)
        vaultPtr->changeGate().leave();
    gate.unlock();
}

void FuseOperations::stepAside()
{
    // A reader holds nothing back that a growth could.
    if (!inTurn || sharedTurn)
        return;
    inTurn = false;
    outOfTurn = true;
    aside.fetch_add(1);
    turn.unlock();
    if (asideHandler)
        asideHandler();
}

void FuseOperations::takeTurnAlone()
{
    if (!inTurn || !sharedTurn)
        return;
    turn.unlock();
    turn.lockForWrite();
    sharedTurn = false;
}

void FuseOperations::forgetHandle(FuseHandle *h)
{
    {
        QMutexLocker locker(&handlesMutex);
        handles.remove(h);
    }
    delete h;
}

void FuseOperations::splitPath(const QString &path, QString &parentPath, QString &name)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    name = path.mid(slash + 1);
    parentPath = slash > 0 ? path.left(slash) : QStringLiteral("/");
}

int FuseOperations::getattr(const QString &path, struct stat *st)
{
    // Every look-up comes here first: a name no entry can have is too long, not missing.
    if (lastNameTooLong(path))
        return -ENAMETOOLONG;
    if (VYNFile *removed = hiddenFile(path))
        return removedAttributes(removed, st);
    return guarded("fuse_getattr", -ENOENT, [&] {
        std::unique_ptr<VYNItemTryLocker> locker(vaultPtr->getItem(path, false, timeout(), false, true));
        VYNItem *item = locker ? locker->getItem() : nullptr;
        if (!item)
            return -ENOENT;
        fillAttributes(item, st);
        return 0;
    });
}

int FuseOperations::fgetattr(const QString &path, struct stat *st, quint64 handle)
{
    FuseHandle *h = handleOf(handle);
    VYNFile *file = h ? h->file.data() : nullptr;
    if (!file || !keptOpen.contains(file)) {
        const int found = getattr(path, st);
        // Renamed by another program while open here: the handle still reaches it.
        if (!file || found != -ENOENT)
            return found;
        return guarded("fuse_fgetattr", -ENOENT, [&] {
            return withHandleFile(path, handle, false, [&](VYNFile *open) {
                fillAttributes(open, st);
                return 0;
            });
        });
    }
    return removedAttributes(file, st);
}

int FuseOperations::removedAttributes(VYNFile *file, struct stat *st)
{
    return guarded("fuse_fgetattr", -ENOENT, [&] {
        VYNItemTryLocker locker(file, false);
        fillAttributes(file, st);
        // No name leads to it any more.
        st->st_nlink = 0;
        return 0;
    });
}

VYNFile *FuseOperations::hiddenFile(const QString &path) const
{
    return hiddenNames.isEmpty() ? nullptr : hiddenNames.value(lastName(path).toString());
}

int FuseOperations::removedNodeAttributes(quint64 node, struct stat *st)
{
    // A kept file goes only in a request alone, never beside this one: it outlives the mutex.
    VYNFile *kept = nullptr;
    {
        QMutexLocker locker(&handlesMutex);
        for (FuseHandle *h : qAsConst(handles)) {
            VYNFile *file = h->node.load(std::memory_order_relaxed) == node ? h->file.data() : nullptr;
            if (file && keptOpen.contains(file)) {
                kept = file;
                break;
            }
        }
    }
    return kept ? removedAttributes(kept, st) : -ENOENT;
}

void FuseOperations::noteNode(quint64 handle, quint64 node)
{
    if (FuseHandle *h = handleOf(handle))
        h->node.store(node, std::memory_order_relaxed);
}

int FuseOperations::hide(const QString &path, const QString &to, bool replacing)
{
    LOG_DEBUG << "fuse_rename, libfuse hides an open file. oldpath: " << path << "newpath" << to;
    const int result = guarded("fuse_rename", -ENOENT, [&] {
        if (const int refused = refusedWrite("fuse_rename", path))
            return refused;
        if (const int refused = replacing ? roomRefusal(0, true) : 0)
            return refused;
        if (const int refused = readyToKeep())
            return refused;
        return hideOpenFile(path, lastName(to).toString(), replacing);
    });
    const int done = result != 1 ? result : rename(path, to);
    if (done == 0 && replacing)
        claimedReplace = { this, path };
    return done;
}

int FuseOperations::hideOpenFile(const QString &from, const QString &hiddenName, bool replacing)
{
    // Hidden once more (an rm of the hidden name while it is still held): only its name changes.
    if (VYNFile *again = hiddenFile(from)) {
        hiddenNames.remove(lastName(from).toString());
        hiddenNames.insert(hiddenName, again);
        return 0;
    }
    {
        std::unique_ptr<VYNItemTryLocker> folder;
        auto *file = qobject_cast<VYNFile *>(childUnderLock(from, folder, true));
        VYNItemContainer *parent = file ? file->getParent() : nullptr;
        if (!parent || file->getOpenCount() == 0 || !file->isOpen())
            return 1;
        // The rename that follows would refuse a damaged folder, with the file gone by then.
        if (replacing)
            parent->refuseIfDamaged_imp();
        removeChild(parent, file);
        if (!keptOpen.contains(file))
            return -EIO;
        parent->stampChanged();
        hiddenNames.insert(hiddenName, file);
    }
    // The vault's lock comes before the folder's: marked once the folder is free again.
    vaultPtr->setSaveNeeded();
    return keep(0);
}

quint64 FuseOperations::inodeOf(VYNItem *item) const
{
    if (item == vaultPtr)
        return 1;
    if (const quint64 given = item->mountInode())
        return given;
    // Given at the first look-up: the kernel forgets its nodes and looks them up again, and the
    // programs that compare numbers (cp, find, tar) must see the same one each time.
    static std::atomic<quint64> next { 2 };
    return item->mountInode(next.fetch_add(1));
}

void FuseOperations::fillAttributes(VYNItem *item, struct stat *st) const
{
    std::memset(st, 0, sizeof *st);
    st->st_ino = ino_t(inodeOf(item));
    VYNItemContainer *folder = asContainer(item);
    // Plain content of the mounting user: copies made out of the mount (cp -a) stay private
    // and are never executable.
    st->st_mode = item->type() == VYNItem::TypeFile ? (S_IFREG | 0600) : (S_IFDIR | 0700);
    // Asked once: every lookup and stat of the mount comes here.
    static const uid_t uid = ::getuid();
    static const gid_t gid = ::getgid();
    st->st_uid = uid;
    st->st_gid = gid;
    st->st_size = item->getSize_imp();
    // tar -S, du and cp --sparse take a file without blocks for a hole. A folder's size sums
    // its subtree, which its entries count already.
    st->st_blocks = folder ? 0 : blkcnt_t((st->st_size + 511) / 512);
    st->st_blksize = transferSize;
    // find and du rely on a folder's count: its own entry, its "." and each sub-folder's "..".
    // Unknown (1, as btrfs answers) for a folder whose index is not read: ls -l of a big tree
    // reads none for it.
    const int subFolders = folder ? folder->loadedFolderCount_imp() : -1;
    st->st_nlink = subFolders >= 0 ? nlink_t(2 + subFolders) : 1;
    st->st_atime = st->st_mtime = item->getModified().toSecsSinceEpoch();
    if (!accessTimes.isEmpty())
        st->st_atime = accessTimes.value(item->getUuid(), st->st_atime);
    st->st_ctime = item->getCreated().toSecsSinceEpoch();
}

int FuseOperations::readdir(const QString &path, QVector<DirEntry> &entries)
{
    return guarded("fuse_readdir", -ENOENT, [&] {
        // The folder's lock stays taken for the whole walk, so no child goes away under it.
        std::unique_ptr<VYNItemTryLocker> locker(vaultPtr->getItem(path, false, timeout(), false, true));
        VYNItemContainer *folder = asContainer(locker ? locker->getItem() : nullptr);
        if (!folder)
            return -ENOENT;
        const int count = folder->childCount_imp();
        entries.reserve(entries.size() + count);
        for (int i = 0; i < count; ++i) {
            VYNItem *child = folder->childAt_imp(i);
            entries.append({ child->getName(), inodeOf(child), child->type() != VYNItem::TypeFile });
        }
        return 0;
    });
}

int FuseOperations::readdir(const QString &path, QStringList &names)
{
    QVector<DirEntry> entries;
    const int result = readdir(path, entries);
    for (const DirEntry &entry : qAsConst(entries))
        names.append(entry.name);
    return result;
}

int FuseOperations::mknod(const QString &path, mode_t mode)
{
    const int result = guarded("fuse_mknod", -EINVAL, [&] {
        if (!vaultPtr)
            return -EINVAL;
        // A FIFO, socket or device has no content the vault could keep.
        if ((mode & S_IFMT) != 0 && (mode & S_IFMT) != S_IFREG) {
            LOG_WARNING << "fuse: only regular files are kept, refused" << path;
            return -EPERM;
        }
        if (const int refused = refusedWrite("fuse_mknod", path))
            return refused;
        QString parentPath, name;
        splitPath(path, parentPath, name);
        if (const int refused = nameRefusal(name))
            return refused;
        if (const int refused = roomRefusal(newFileRoom, true))
            return refused;
        if (const int refused = readyToKeep())
            return refused;
        auto *made = qobject_cast<VYNFile *>(vaultPtr->createFileAt(parentPath, name));
        if (!made)
            return -ENOENT;
        vaultPtr->setSaveNeeded();
        return keepOrUndo([&] { undoAddition(parentPath, name, made); });
    });
    LOG_DEBUG << "fuse_mknod. Path: " << path << " Result: " << result;
    return result;
}

int FuseOperations::mkdir(const QString &path)
{
    LOG_DEBUG << "fuse_mkdir. Path: " << path;
    return guarded("fuse_mkdir", -ENOENT, [&] {
        if (const int refused = refusedWrite("fuse_mkdir", path))
            return refused;
        QString parentPath, name;
        splitPath(path, parentPath, name);
        if (const int refused = readyToKeep())
            return refused;
        VYNItem *made = nullptr;
        {
            // The look for a taken name and the addition under one lock of the folder.
            std::unique_ptr<VYNItemTryLocker> locker(vaultPtr->getItem(parentPath, true, timeout(), false, true));
            VYNItemContainer *parent = asContainer(locker ? locker->getItem() : nullptr);
            if (!parent)
                return -ENOENT;
            if (const int refused = nameRefusal(name))
                return refused;
            // The container would pick another name for a taken one, in any letter case; a program
            // expects EEXIST.
            if (parent->contains_imp(name))
                return -EEXIST;
            if (const int refused = roomRefusal(0, true))
                return refused;
            made = parent->addFolder_imp(name);
            if (!made)
                return -EINVAL;
            parent->stampChanged();
        }
        // The vault's lock comes before the folder's: marked once the folder is free again.
        vaultPtr->setSaveNeeded();
        return keepOrUndo([&] { undoAddition(parentPath, name, made); });
    });
}

int FuseOperations::removeEntry(const QString &path, bool folder)
{
    LOG_DEBUG << (folder ? "fuse_rmdir. Path: " : "fuse_unlink. Path: ") << path;
    return guarded(folder ? "fuse_rmdir" : "fuse_unlink", -ENOENT, [&] {
        if (!vaultPtr)
            return -EINVAL;
        if (const int refused = refusedWrite(folder ? "fuse_rmdir" : "fuse_unlink", path))
            return refused;
        QString parentPath, name;
        splitPath(path, parentPath, name);
        if (const int refused = readyToKeep())
            return refused;
        std::unique_ptr<VYNItemTryLocker> locker(vaultPtr->getItem(parentPath, true, timeout(), false, true));
        VYNItemContainer *parent = asContainer(locker ? locker->getItem() : nullptr);
        if (!parent)
            return -ENOENT;
        VYNItem *child = parent->findChildExact(name);
        if (!child)
            return -ENOENT;
        VYNItemContainer *childFolder = asContainer(child);
        if (folder && !childFolder)
            return -ENOTDIR;
        if (!folder && childFolder)
            return -EISDIR;
        if (childFolder && childFolder->childCount() > 0)
            return -ENOTEMPTY;
        removeChild(parent, child);
        parent->stampChanged();
        // The vault's lock comes before the folder's: marked once the folder is free again.
        locker.reset();
        vaultPtr->setSaveNeeded();
        return keep(0);
    });
}

void FuseOperations::undoAddition(const QString &parentPath, const QString &name, VYNItem *added)
{
    std::unique_ptr<VYNItemTryLocker> locker(vaultPtr->getItem(parentPath, true, timeout(), false, true));
    VYNItemContainer *parent = asContainer(locker ? locker->getItem() : nullptr);
    if (parent && parent->findChildExact(name) == added)
        parent->removeItem_imp(added);
}

void FuseOperations::removeChild(VYNItemContainer *parent, VYNItem *child)
{
    auto *file = qobject_cast<VYNFile *>(child);
    if (!file || file->getOpenCount() == 0 || !file->isOpen()) {
        parent->removeItem_imp(child);
        return;
    }
    VYNItemTryLocker fileLocker(file, true);
    if (parent->detachOpenFile_imp(file)) {
        keptOpen.insert(file);
        keptChanged();
    }
}

int FuseOperations::unlink(const QString &path)
{
    return removeEntry(path, false);
}

int FuseOperations::rmdir(const QString &path)
{
    return removeEntry(path, true);
}

int FuseOperations::rename(const QString &from, const QString &to)
{
    LOG_DEBUG << "fuse_rename. oldpath: " << from << "newpath" << to;
    // The second step of a rename over an open file: the first claimed its room.
    const bool claimed = claimedReplace.owner == this && claimedReplace.path == to;
    claimedReplace = {};
    return guarded("fuse_rename", -ENOENT, [&] {
        if (const int refused = refusedWrite("fuse_rename", from))
            return refused;
        QString fromParent, oldName, toParent, newName;
        splitPath(from, fromParent, oldName);
        splitPath(to, toParent, newName);
        LOG_DEBUG << oldName << newName << fromParent << toParent;
        VYNItemContainer *source = vaultPtr->findFolderByPath(fromParent, true);
        VYNItemContainer *target = vaultPtr->findFolderByPath(toParent, true);
        if (!source)
            return -EINVAL;
        if (!target) {
            LOG_ERROR << "dest folder not found";
            return -EINVAL;
        }
        if (const int refused = claimed ? 0 : roomRefusal(0, true))
            return refused;
        if (const int refused = readyToKeep())
            return refused;
        bool replaced = false;
        const int moved = renameLocked(source, target, from, toParent, oldName, newName, &replaced);
        // The vault's lock comes before the folders': marked once they are free again.
        if (moved != 0)
            return moved;
        vaultPtr->setSaveNeeded();
        // An entry the rename replaced is gone with its data: only the journal's room, asked
        // before, keeps that one.
        if (replaced)
            return keep(0);
        return keepOrUndo([&] { renameLocked(target, source, to, fromParent, newName, oldName); });
    });
}

int FuseOperations::renameLocked(VYNItemContainer *source, VYNItemContainer *target, const QString &from,
    const QString &toParent, const QString &oldName, const QString &newName, bool *replaced)
{
    // Both folders stay locked from the first check to the last change.
    VYNItemPairLocker lockers(source, target, false);
    target->refuseIfDamaged_imp();
    VYNItem *item = source->findChildExact(oldName);
    if (!item)
        return -EINVAL;
    VYNItemContainer *itemFolder = asContainer(item);
    if (itemFolder && (toParent == from || toParent.startsWith(from + QLatin1Char('/')))) {
        LOG_DEBUG << "newdir" << toParent << "startwith" << from;
        LOG_ERROR << "cannot do recursive move";
        return -EINVAL;
    }
    // A change of letter case alone can lengthen a name too (ß to ẞ).
    if (const int refused = nameRefusal(newName))
        return refused;
    // Only the entry of exactly that name is replaced; one that differs in letter case is another
    // file, which the folder's one-name rule keeps.
    VYNItem *existing = target->findChildExact(newName);
    VYNItem *resembling = target->findChild(newName);
    if (!existing && resembling && resembling != item)
        return -EEXIST;
    if (existing == item)
        existing = nullptr;
    if (existing) {
        VYNItemContainer *existingFolder = asContainer(existing);
        if (existingFolder && !itemFolder)
            return -EISDIR;
        if (!existingFolder && itemFolder)
            return -ENOTDIR;
        if (existingFolder && existingFolder->childCount() > 0)
            return -ENOTEMPTY;
        removeChild(target, existing);
        if (replaced)
            *replaced = true;
    }
    if (source == target) {
        // A change of letter case alone is a rename too.
        source->renameChild(item, newName);
    } else {
        // The item's own lock too, and a folder's whole subtree: a save reads its record
        // and its parent under their locks.
        VYNItemTryLocker itemLocker(item, true, timeout(), itemFolder != nullptr);
        source->removeChildItem_imp(item);
        item->setName_imp(newName);
        target->addItem_imp(item);
        target->stampChanged();
    }
    source->stampChanged();
    return 0;
}

int FuseOperations::statfs(struct statvfs *st)
{
    if (!vaultPtr)
        return -EINVAL;
    return guarded("fuse_statfs", -EIO, [&] {
        if (::statvfs(vaultFolder.constData(), st) != 0)
            return -errno;
        // The room kept for the next save is not the programs' to fill, as a drive's reserved
        // blocks are not.
        const fsblkcnt_t kept = st->f_frsize > 0 ? fsblkcnt_t(vaultPtr->room().reserve() / qint64(st->f_frsize)) : 0;
        st->f_bavail = st->f_bavail > kept ? st->f_bavail - kept : 0;
        return 0;
    });
}
