// Listings of a disk folder and of a vault folder, and the lookups of vault paths.

#include "vynsync.h"

#include "vynsync_p.h"

#include "vynexception.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QFile>
#include <QVector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

struct FolderId
{
    dev_t device;
    ino_t inode;
};

struct DiskEntry
{
    QString name;
    QByteArray nativePath;
    bool isDir = false;
    qint64 size = 0;
    qint64 msecs = 0;
};

QByteArray canonicalOf(const QByteArray &nativePath)
{
    char resolved[PATH_MAX];
    return ::realpath(nativePath.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

bool isHidden(const QString &name)
{
    return name.startsWith(QLatin1Char('.'));
}

QString childPath(const QString &dirPath, const QString &name)
{
    return dirPath.isEmpty() ? name : dirPath + QLatin1Char('/') + name;
}

// What follows our prefix and hex digits in a hidden name of ours; null for another name.
const char *afterOurDigits(const char *name)
{
    const size_t prefix = sizeof partialCopyPrefix - 1;
    if (std::strncmp(name, partialCopyPrefix, prefix) != 0)
        return nullptr;
    const char *p = name + prefix;
    for (int i = 0; i < partialCopyDigits; ++i, ++p) {
        if (!std::isxdigit(static_cast<unsigned char>(*p)))
            return nullptr;
    }
    return p;
}

// A partial copy's name, alone or followed by "." and more (the decryption's temporary).
bool isPartialCopyName(const char *name)
{
    const size_t suffix = sizeof partialCopySuffix - 1;
    const char *p = afterOurDigits(name);
    if (!p || std::strncmp(p, partialCopySuffix, suffix) != 0)
        return false;
    p += suffix;
    return *p == '\0' || *p == '.';
}

// The hidden name a rename of letter case passes through.
bool isCaseRenameName(const char *name)
{
    const char *p = afterOurDigits(name);
    return p && std::strcmp(p, caseRenameSuffix) == 0;
}

// A partial copy that a killed run left: a regular file of our name pattern, older than before.
bool removeLeftover(int dirFd, const char *name, qint64 before)
{
    struct stat st;
    if (!isPartialCopyName(name) || ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000 >= before)
        return false;
    return ::unlinkat(dirFd, name, 0) == 0;
}

// Reads the folders of one listing: links count only when they lead inside the listed folder,
// and a folder is never entered below itself.
class DiskWalker
{
public:
    explicit DiskWalker(const QByteArray &canonicalBase)
        : base(canonicalBase)
        , basePrefix(canonicalBase.endsWith('/') ? canonicalBase : canonicalBase + '/')
    {
    }

    // An open folder, or -1 when it cannot be read (unreadable) or lies on the descent above
    // (a cycle, leftAlone). The caller closes it through readEntries.
    int openFolder(
        const QByteArray &nativePath, QVector<FolderId> &descent, const QString &path, VYNSyncDiskIndex *index) const
    {
        const int fd = ::open(nativePath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat st;
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            if (fd >= 0)
                ::close(fd);
            LOG_ERROR << "cannot list folder" << QFile::decodeName(nativePath);
            if (index)
                index->unreadable.append(path);
            return -1;
        }
        for (const FolderId &above : qAsConst(descent)) {
            if (above.device == st.st_dev && above.inode == st.st_ino) {
                ::close(fd);
                LOG_DEBUG << "not entering" << QFile::decodeName(nativePath) << "below itself";
                if (index)
                    index->leftAlone.append(path);
                return -1;
            }
        }
        descent.append(FolderId { st.st_dev, st.st_ino });
        return fd;
    }

    // The visible entries of an open folder, which it closes; links followed or left alone.
    void readEntries(int fd, const QByteArray &nativeDir, const QString &dirPath, QVector<DiskEntry> &out,
        VYNSyncDiskIndex *index) const
    {
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return;
        }
        const QByteArray dirPrefix = nativeDir.endsWith('/') ? nativeDir : nativeDir + '/';
        while (struct dirent *ent = ::readdir(dir)) {
            if (ent->d_name[0] == '.') { // ".", ".." and hidden entries alike
                if (index && isCaseRenameName(ent->d_name))
                    index->unfinishedRenames.append(childPath(dirPath, QFile::decodeName(ent->d_name)));
                else if (index && index->removeLeftoversBefore > 0
                    && removeLeftover(::dirfd(dir), ent->d_name, index->removeLeftoversBefore))
                    ++index->leftoversRemoved;
                continue;
            }
            DiskEntry entry;
            entry.name = QFile::decodeName(ent->d_name);
            struct stat st;
            if (::fstatat(::dirfd(dir), ent->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            // Only folders are entered and links followed by path; files need none.
            const bool link = S_ISLNK(st.st_mode);
            if (link || S_ISDIR(st.st_mode))
                entry.nativePath = dirPrefix + QByteArray(ent->d_name);
            if (link && !followLink(entry.nativePath, st)) {
                if (index)
                    index->leftAlone.append(dirPath.isEmpty() ? entry.name : dirPath + QLatin1Char('/') + entry.name);
                continue;
            }
            if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) {
                if (index)
                    index->special.append(dirPath.isEmpty() ? entry.name : dirPath + QLatin1Char('/') + entry.name);
                continue;
            }
            entry.isDir = S_ISDIR(st.st_mode);
            entry.size = st.st_size;
            entry.msecs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
            out.append(entry);
        }
        ::closedir(dir);
    }

private:
    // st becomes the target's when the link leads inside the listed folder.
    bool followLink(const QByteArray &nativePath, struct stat &st) const
    {
        const QByteArray target = canonicalOf(nativePath);
        if (target.isEmpty() || (target != base && !target.startsWith(basePrefix))) {
            LOG_DEBUG << "not following link" << QFile::decodeName(nativePath) << "to" << QFile::decodeName(target);
            return false;
        }
        return ::stat(nativePath.constData(), &st) == 0;
    }

    QByteArray base;
    QByteArray basePrefix;
};

// Lists an open folder into the table; the XOR of its direct entries' tags.
quint32 listFolder(const DiskWalker &walker, int fd, const QByteArray &nativeDir, const QString &dirPath,
    QVector<FolderId> &descent, VYNSyncFileList &listing, VYNSyncDiskIndex *index)
{
    QVector<DiskEntry> entries;
    walker.readEntries(fd, nativeDir, dirPath, entries, index);
    quint32 entriesXor = 0;
    QStringList paths;
    paths.reserve(entries.size());
    for (const DiskEntry &entry : qAsConst(entries)) {
        VYNSyncFileInfo info;
        info.path = childPath(dirPath, entry.name);
        // In UTC: the instant is what counts, and no local-time conversion is made per file.
        info.modified = QDateTime::fromMSecsSinceEpoch(entry.msecs, Qt::UTC);
        info.size = entry.size;
        info.isDir = entry.isDir;
        if (entry.isDir) {
            const int child = walker.openFolder(entry.nativePath, descent, info.path, index);
            if (child < 0)
                continue;
            info.tag = SyncRules::folderTag(
                entry.name, listFolder(walker, child, entry.nativePath, info.path, descent, listing, index));
            descent.removeLast();
        } else {
            info.tag = SyncRules::fileTag(entry.name, info.modified, info.size);
        }
        listing.insert(info.path, info);
        paths.append(info.path);
        entriesXor ^= info.tag;
    }
    if (index && !paths.isEmpty())
        index->entries.insert(dirPath, paths);
    return entriesXor;
}

// Moves the entry at path and those below it out of the disk listing, into taken when given.
void removeDiskSubtree(
    VYNSyncFileList &disk, const VYNSyncDiskIndex *index, const QString &path, VYNSyncFileList *taken)
{
    auto take = [&disk, taken](VYNSyncFileList::iterator it) {
        if (taken)
            taken->insert(it.key(), it.value());
        return disk.erase(it);
    };
    const auto at = disk.find(path);
    if (at != disk.end())
        take(at);
    if (!index) {
        const QString prefix = path + QLatin1Char('/');
        for (auto it = disk.begin(); it != disk.end();) {
            if (it.key().startsWith(prefix))
                it = take(it);
            else
                ++it;
        }
        return;
    }
    const auto below = index->entries.constFind(path);
    if (below == index->entries.constEnd())
        return;
    for (const QString &entry : below.value())
        removeDiskSubtree(disk, index, entry, taken);
}

QStringList vaultPathParts(const QString &vaultPath)
{
    QStringList parts = vaultPath.split(QLatin1Char('/'));
    parts.removeFirst(); // before the first "/": normally empty, ignored in any case
    return parts;
}

}

int VYNSync::getFolderInfo(const QString &localFolder, VYNSyncFileList &listing, VYNSyncDiskIndex *index)
{
    const QByteArray native = QFile::encodeName(localFolder);
    const QByteArray canonical = canonicalOf(native);
    struct stat st;
    if (canonical.isEmpty() || ::stat(canonical.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return 1;
    const DiskWalker walker(canonical);
    QVector<FolderId> descent;
    const int fd = walker.openFolder(native, descent, QString(), index);
    if (fd < 0)
        return 1;
    listFolder(walker, fd, native, QString(), descent, listing, index);
    return 0;
}

int VYNSync::getFolderInfoByStack(const QString &localFolder, VYNSyncFileList &listing)
{
    const quint64 generation = cancelGeneration.load();
    const QByteArray native = QFile::encodeName(localFolder);
    const QByteArray canonical = canonicalOf(native);
    if (canonical.isEmpty())
        return 1;
    const DiskWalker walker(canonical);
    struct Pending
    {
        QByteArray nativePath;
        QString path;
        QVector<FolderId> descent;
    };
    QVector<Pending> stack { Pending { native, QString(), {} } };
    bool first = true;
    while (!stack.isEmpty()) {
        if (cancelledSince(generation))
            return 2;
        Pending folder = stack.takeLast();
        const int fd = walker.openFolder(folder.nativePath, folder.descent, folder.path, nullptr);
        if (fd < 0) {
            if (first)
                return 1;
            listing.remove(folder.path); // listed when found, but it cannot be entered
            continue;
        }
        first = false;
        QVector<DiskEntry> entries;
        walker.readEntries(fd, folder.nativePath, folder.path, entries, nullptr);
        for (const DiskEntry &entry : qAsConst(entries)) {
            VYNSyncFileInfo info;
            info.path = childPath(folder.path, entry.name);
            info.modified = QDateTime::fromMSecsSinceEpoch(entry.msecs, Qt::UTC);
            info.size = entry.size;
            info.isDir = entry.isDir;
            listing.insert(info.path, info);
            if (entry.isDir)
                stack.append(Pending { entry.nativePath, info.path, folder.descent });
        }
    }
    return 0;
}

int VYNSync::getFolderInfo(const QString &prefix, VYNSyncFileList &listing, VYNSyncFileList &diskListing,
    VYNItemContainer *container, const VYNSyncDiskIndex *index, QStringList *skipped, VYNSyncFileList *unchanged)
{
    const int count = container->childCount_imp();
    // Read as empty, a damaged folder would have its copies on disk deleted.
    if (container->isIndexDamaged())
        throw VYNException(VYNException::ReadFailed, VYNItemContainer::damagedFolderText(container->getPath_imp()));
    for (int i = 0; i < count; ++i) {
        VYNItem *child = container->childAt_imp(i);
        const int type = child->type();
        if (isHidden(child->getName()) || (type != VYNItem::TypeFile && type != VYNItem::TypeFolder))
            continue;
        VYNSyncFileInfo info;
        info.path = prefix + child->getName();
        auto *folder = type == VYNItem::TypeFolder ? static_cast<VYNItemContainer *>(child) : nullptr;
        if (folder && !folder->isLoaded()) {
            const auto twin = diskListing.constFind(info.path);
            // The stored hash of a folder never opened since the load: equal tags mean equal
            // trees, and its index need not be decrypted.
            if (twin != diskListing.constEnd() && twin->tag != 0 && twin->tag == folder->getHash()) {
                removeDiskSubtree(diskListing, index, info.path, unchanged);
                if (skipped)
                    skipped->append(info.path);
                continue;
            }
            // Without a twin there is nothing to prove it unchanged against: its contents are
            // listed, so that one run carries every level of it (a new link's first run too).
            const int loaded = folder->load();
            if (loaded != VYNException::NoError)
                throw VYNException(loaded);
        }
        if (folder && folder->isIndexDamaged())
            throw VYNException(VYNException::ReadFailed, VYNItemContainer::damagedFolderText(folder->getPath_imp()));
        info.modified = child->getModified();
        info.size = child->getSize_imp();
        info.tag = child->getHash();
        info.isDir = folder != nullptr;
        listing.insert(info.path, info);
        if (folder && folder->isLoaded())
            getFolderInfo(info.path + QLatin1Char('/'), listing, diskListing, folder, index, skipped, unchanged);
    }
    return 0;
}

VYNItemContainer *VYNSync::findVaultFolder(VYNItemContainer *container, const QString &vaultPath)
{
    if (vaultPath.size() == 1)
        return container;
    QString path = vaultPath;
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    VYNItemContainer *current = container;
    for (const QString &part : vaultPathParts(path)) {
        VYNItem *child = current->findChild(part);
        auto *next = child ? qobject_cast<VYNItemContainer *>(child) : nullptr;
        if (!next)
            return nullptr;
        current = next;
    }
    return current;
}

VYNItem *VYNSync::findVaultItem(VYNItemContainer *container, const QString &vaultPath)
{
    if (vaultPath == QLatin1String("/"))
        return container;
    const QStringList parts = vaultPathParts(vaultPath);
    if (parts.isEmpty())
        return nullptr;
    VYNItemContainer *current = container;
    for (int i = 0; i < parts.size() - 1; ++i) {
        VYNItem *child = current->findChild(parts.at(i));
        if (!child || child->type() != VYNItem::TypeFolder)
            return nullptr;
        current = static_cast<VYNItemContainer *>(child);
    }
    return current->findChild(parts.last());
}
