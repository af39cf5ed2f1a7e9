#include "fuseoperations.h"

#include "fileutils.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"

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

namespace {

// What a mount handle keeps: the file is deleted on the GUI thread after its removal, and the
// guarded pointer turns null then instead of dangling.
struct FuseHandle
{
    QPointer<VYNFile> file;
};

FuseHandle *handleOf(quint64 handle)
{
    return reinterpret_cast<FuseHandle *>(static_cast<quintptr>(handle));
}

int timeout()
{
    return VYNItemTryLocker::defaultTimeout();
}

VYNItemContainer *asContainer(VYNItem *item)
{
    return item && item->type() != VYNItem::TypeFile ? qobject_cast<VYNItemContainer *>(item) : nullptr;
}

// Why a name cannot be an entry's, as Linux tells it; 0 when it can be.
int nameRefusal(const QString &name)
{
    QChar forbidden;
    switch (FileUtils::checkFileName(name, &forbidden)) {
    case FileUtils::NameValid:
        return 0;
    case FileUtils::NameTooLong:
        LOG_WARNING << "fuse: a name longer than 255 bytes is refused:" << name.left(32) + QStringLiteral("...");
        return -ENAMETOOLONG;
    case FileUtils::NameOnlyDots:
        LOG_WARNING << "fuse: a name of dots alone is refused:" << name;
        return -EINVAL;
    case FileUtils::NameForbiddenCharacter:
        LOG_WARNING << "fuse: the name" << name << "is refused, the vault takes no" << QString(forbidden) << "in names";
        return -EINVAL;
    }
    return -EINVAL;
}

// More than 255 bytes in UTF-8, the limit of a Linux name.
bool lastNameTooLong(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int units = path.size() - slash - 1;
    // A UTF-16 unit takes at most three bytes: short names need no encoding.
    return units * 3 > 255 && QStringView(path).mid(slash + 1).toUtf8().size() > 255;
}

// A new file's stored data: its header, in the drive's blocks.
const qint64 newFileRoom = 4096;

// libfuse's name for a file removed while open: ".fuse_hidden", its node and a count, in hex.
bool isHiddenName(QStringView name)
{
    const QLatin1String prefix(".fuse_hidden");
    if (name.size() != prefix.size() + 16 || !name.startsWith(prefix))
        return false;
    for (const QChar c : name.mid(prefix.size())) {
        if (!std::isxdigit(c.unicode() < 128 ? c.unicode() : 0))
            return false;
    }
    return true;
}

QStringView lastName(const QString &path)
{
    return QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool writes(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC);
}

}

template<typename Body> int FuseOperations::guarded(const char *what, int failure, Body &&body)
{
    try {
        return body();
    } catch (const VYNException &e) {
        LOG_ERROR << what << e.what();
        // A folder whose index cannot be read refuses what would go into it.
        if (e.code() == VYNException::ReadFailed)
            return -EIO;
        // Held past the lock limit (a replacement, a save): busy, not missing.
        if (e.code() == VYNException::Locked)
            return -EBUSY;
        // The folder holds the name already, in this or another letter case.
        if (e.code() == VYNException::FileExists)
            return -EEXIST;
    } catch (const std::exception &e) {
        LOG_ERROR << what << e.what();
    } catch (...) {
        LOG_ERROR << what << "unknown exception";
    }
    return failure;
}

template<typename Action>
int FuseOperations::withHandleFile(const QString &path, quint64 handle, bool write, Action &&action)
{
    FuseHandle *h = handleOf(handle);
    if (!h)
        return -EBADF;
    VYNFile *file = h->file.data();
    if (!file)
        return -ENOENT;
    // Removed while open: in no folder, reached by nothing but the mount's handles.
    if (keptOpen.contains(file)) {
        VYNItemTryLocker fileLocker(file, write);
        return action(file);
    }
    // Removal takes the parent's write lock, so while this lock is held the file stays. Without the
    // vault's write lock, a first change of data this program did not make gives the file a new
    // id, under that write lock.
    std::unique_ptr<VYNItemTryLocker> folder;
    const bool takesId = write && !file->ownsStorage() && !vaultPtr->holdsWriteLock();
    if (childUnderLock(path, folder, takesId) != file) {
        // Renamed or moved by another program while open here: the kernel still names it by the
        // path it was opened with, the handle by its item.
        folder.reset();
        const QString now = file->getInternalPath();
        if (now == path || !now.startsWith(QLatin1Char('/')) || childUnderLock(now, folder, takesId) != file)
            return -ENOENT;
    }
    // A change of the file's size, time or data excludes a save reading its record.
    VYNItemTryLocker fileLocker(file, write);
    return action(file);
}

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
    hiddenNames.clear();
    gate.unlock();
    return idle;
}

namespace {
// Whether this thread's request holds its mount's turn, and whether it stepped aside.
thread_local bool inTurn = false;
thread_local bool outOfTurn = false;
}

bool FuseOperations::enter()
{
    gate.lockForRead();
    if (!detached.load()) {
        VYNItemTryLocker::setThreadCancel(&detached);
        turn.lock();
        inTurn = true;
        return true;
    }
    gate.unlock();
    return false;
}

void FuseOperations::leave()
{
    if (outOfTurn) {
        outOfTurn = false;
        aside.fetch_sub(1);
    }
    if (inTurn) {
        inTurn = false;
        turn.unlock();
    }
    VYNItemTryLocker::setThreadCancel(nullptr);
    gate.unlock();
}

void FuseOperations::stepAside()
{
    if (!inTurn)
        return;
    inTurn = false;
    outOfTurn = true;
    aside.fetch_add(1);
    turn.unlock();
    if (asideHandler)
        asideHandler();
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

int FuseOperations::hideOpenFile(const QString &from, const QString &hiddenName)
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
        removeChild(parent, file);
        if (!keptOpen.contains(file))
            return -EIO;
        parent->stampChanged();
        hiddenNames.insert(hiddenName, file);
    }
    // The vault's lock comes before the folder's: marked once the folder is free again.
    vaultPtr->setSaveNeeded();
    return 0;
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
        if (!qobject_cast<VYNFile *>(vaultPtr->createFileAt(parentPath, name)))
            return -ENOENT;
        vaultPtr->setSaveNeeded();
        return 0;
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
            if (!parent->addFolder_imp(name))
                return -EINVAL;
            parent->stampChanged();
        }
        // The vault's lock comes before the folder's: marked once the folder is free again.
        vaultPtr->setSaveNeeded();
        return 0;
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
        return 0;
    });
}

void FuseOperations::removeChild(VYNItemContainer *parent, VYNItem *child)
{
    auto *file = qobject_cast<VYNFile *>(child);
    if (!file || file->getOpenCount() == 0 || !file->isOpen()) {
        parent->removeItem_imp(child);
        return;
    }
    VYNItemTryLocker fileLocker(file, true);
    if (parent->detachOpenFile_imp(file))
        keptOpen.insert(file);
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
    return guarded("fuse_rename", -ENOENT, [&] {
        if (const int refused = refusedWrite("fuse_rename", from))
            return refused;
        QString fromParent, oldName, toParent, newName;
        splitPath(from, fromParent, oldName);
        splitPath(to, toParent, newName);
        if (fromParent == toParent && isHiddenName(newName)) {
            const int hidden = hideOpenFile(from, newName);
            if (hidden <= 0)
                return hidden;
        }
        LOG_DEBUG << oldName << newName << fromParent << toParent;
        VYNItemContainer *source = vaultPtr->findFolderByPath(fromParent, true);
        VYNItemContainer *target = vaultPtr->findFolderByPath(toParent, true);
        if (!source)
            return -EINVAL;
        if (!target) {
            LOG_ERROR << "dest folder not found";
            return -EINVAL;
        }
        if (const int refused = roomRefusal(0, true))
            return refused;
        const int moved = renameLocked(source, target, from, toParent, oldName, newName);
        // The vault's lock comes before the folders': marked once they are free again.
        if (moved == 0)
            vaultPtr->setSaveNeeded();
        return moved;
    });
}

int FuseOperations::renameLocked(VYNItemContainer *source, VYNItemContainer *target, const QString &from,
    const QString &toParent, const QString &oldName, const QString &newName)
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
        QString parentPath, name;
        splitPath(path, parentPath, name);
        bool made = false;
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
                parent->stampChanged();
                item = file;
                made = true;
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
        if (made)
            vaultPtr->setSaveNeeded();
        return opened;
    });
    LOG_DEBUG << "fuse_create. Path: " << path << " Result: " << result;
    return result;
}

int FuseOperations::read(const QString &path, char *buffer, size_t size, qint64 offset, quint64 handle)
{
    return guarded("fuse_read", -ENOENT, [&] {
        return withHandleFile(path, handle, false, [&](VYNFile *file) {
            if (!file->seek(offset))
                return -EIO;
            const qint64 n = file->read(buffer, qint64(size));
            return n < 0 ? -EIO : int(n);
        });
    });
}

int FuseOperations::write(const QString &path, const char *data, size_t size, qint64 offset, quint64 handle)
{
    return guarded("fuse_write", -ENOENT, [&] {
        return withHandleFile(path, handle, true, [&](VYNFile *file) {
            if (!file->seek(offset))
                return -EIO;
            if (const int refused = roomRefusal(offset + qint64(size) - file->getSize_imp(), false))
                return refused;
            // Encrypted into room of its own, the caller's buffer stays as it was. The room is
            // kept between requests: a fresh 128 KiB block is mapped and zeroed by the kernel.
            thread_local std::vector<char> encrypted;
            if (encrypted.size() < size)
                encrypted.resize(size);
            const qint64 n = file->write(data, encrypted.data(), qint64(size));
            return n < 0 ? -file->writeError() : int(n);
        });
    });
}

int FuseOperations::release(const QString &path, quint64 handle)
{
    FuseHandle *h = handleOf(handle);
    if (!h)
        return -EBADF;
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
                disposeKept(file);
                return 0;
            }
            changed = file->release();
            return 0;
        });
    });
    delete h;
    // Outside the item locks: the vault's lock comes first.
    if (changed)
        guarded("fuse_release", 0, [&] {
            vaultPtr->setSaveNeeded();
            return 0;
        });
    return result == -ENOENT ? 0 : result;
}

int FuseOperations::resizeFile(VYNFile *file, qint64 size)
{
    if (const int refused = roomRefusal(size - file->getSize_imp(), false))
        return refused;
    // A growth writes every zero, which takes the disk's time: the rest of the mount goes on
    // meanwhile. The caller holds the file's lock; its stored data are its own already.
    if (size > file->getSize_imp() && file->ownsStorage())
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
        int resized = 0;
        {
            // The folder held for writing only where the file may move to stored data of its
            // own: a growth holds it as long as the disk takes.
            std::unique_ptr<VYNItemTryLocker> folder;
            VYNItem *item = childUnderLock(path, folder);
            auto *file = qobject_cast<VYNFile *>(item);
            if (file && !file->ownsStorage()) {
                folder.reset();
                item = childUnderLock(path, folder, true);
                file = qobject_cast<VYNFile *>(item);
            }
            if (!file)
                return item ? -EISDIR : -ENOENT;
            VYNItemTryLocker locker(file, true);
            if (file->isOpen()) {
                // Shared with handles that only read: open for writing as well.
                if (!file->isWritable() && !file->open(QIODevice::ReadWrite))
                    return -file->writeError();
                return resizeFile(file, size);
            }
            if (!file->open(QIODevice::ReadWrite))
                return -file->writeError();
            resized = resizeFile(file, size);
            file->release();
        }
        // Once the file is free again: the vault's lock comes first.
        vaultPtr->setSaveNeeded();
        return resized;
    });
}

int FuseOperations::ftruncate(const QString &path, qint64 size, quint64 handle)
{
    return guarded("fuse_ftruncate", -ENOENT, [&] {
        if (size < 0)
            return -EINVAL;
        return withHandleFile(path, handle, true, [&](VYNFile *file) { return resizeFile(file, size); });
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
            if (VYNItemContainer *parent = item->getParent())
                parent->setSaveNeeded();
        }
        // Once the item is free again: the vault's lock comes first.
        vaultPtr->setSaveNeeded();
        return 0;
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
    // Another program writes the vault: nothing changes here until this one takes it over.
    if (vaultPtr->isWrittenElsewhere()) {
        LOG_DEBUG << what << "refused, another program writes the vault:" << path;
        return -EROFS;
    }
    // Asked at every change, not once: the drive may become read-only or go while mounted.
    const int refusal = VYNVault::writeRefusalOf(vaultFolder.constData());
    if (refusal != 0)
        LOG_WARNING << what << "refused, the vault's folder cannot be written:" << path;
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

int FuseOperations::saveIndexes()
{
    const int saved = vaultPtr->commitJournal();
    if (saved != VYNException::NoError) {
        LOG_ERROR << "fsync: the vault's indexes could not be saved:" << saved;
        return saved == VYNException::DiskFull ? -ENOSPC : -EIO;
    }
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
