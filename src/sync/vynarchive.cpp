#include "vynarchive.h"

#include "fileutils.h"
#include "peerfolder.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "vynvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QUuid>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// uu, "/" and the 32 digits of uuid32: what a path of a listing is cut to.
constexpr int storageKeyLength = 35;
constexpr int revisionDigits = 16;
constexpr qint64 copyChunk = 65536;

using Plan = QHash<QString, ArchiveEntry>;

// What a planned copy is held against: the newest copy of the file there is, and (format 3) the
// time its name carries.
struct Previous
{
    QString name; // in the copy's folder
    qint64 msecs = 0;
    bool sameSize = false; // its bytes decide whether the storage file changed
};
using Previouses = QHash<QString, Previous>;

QMutex &clockMutex()
{
    static QMutex mutex;
    return mutex;
}

VYNArchive::Clock &clockSlot()
{
    static VYNArchive::Clock clock;
    return clock;
}

// Vaults with a pass under way: a quick lock and logon starts a second one over the same folder.
class PassClaim
{
public:
    explicit PassClaim(const QUuid &vaultId)
        : id(vaultId)
    {
        QMutexLocker locker(&mutex());
        held = !running().contains(id);
        if (held)
            running().insert(id);
    }
    ~PassClaim()
    {
        if (!held)
            return;
        QMutexLocker locker(&mutex());
        running().remove(id);
    }
    PassClaim(const PassClaim &) = delete;
    PassClaim &operator=(const PassClaim &) = delete;

    bool held = false;

private:
    // Guards running(); a leaf: nothing else is locked under it.
    static QMutex &mutex()
    {
        static QMutex lock;
        return lock;
    }
    static QSet<QUuid> &running()
    {
        static QSet<QUuid> ids;
        return ids;
    }

    QUuid id;
};

int numberOfVersions(const QString &vaultName)
{
    return VYNSettings::globalValue(QStringLiteral("Settings/%1/NumberOfVersions").arg(vaultName), 0).toInt();
}

qint64 revisionMsecs(const ArchiveEntry &entry)
{
    return entry.revisionTime.toMSecsSinceEpoch();
}

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Where either side keeps times to 2 seconds (FAT), a copy within them is of the file as it is:
// the drive tells no nearer time, so reading both every pass would find nothing more.
constexpr qint64 twoSecondsNs = 2000000000;

// A copy listed with its source's own size and time, to a nanosecond below the second (or within
// the precision the drives keep, when coarse), is of the file as it is (see sameContent): no need
// to open either.
bool stampedAsSource(const ArchiveEntry &source, const ArchiveEntry &copy, qint64 coarseNs)
{
    if (copy.size != source.size)
        return false;
    if (coarseNs > 0)
        return std::abs(copy.modifiedNs - source.modifiedNs) < coarseNs;
    return copy.modifiedNs == source.modifiedNs && source.modifiedNs % 1000000000 != 0;
}

// A copy carries the modification time its source had when it was copied: a stamp, not a reading
// of the clock. Set on the copy's descriptor.
bool stampAsSource(int copyFd, const PeerFolder::File &source)
{
    const struct timespec times[2] = { { 0, UTIME_OMIT }, source.modifiedOpened() };
    return ::futimens(copyFd, times) == 0;
}

// The opened storage file holds the same bytes as the copy name in the opened folder. No clock is
// asked: a copy whose stamp is its source's own time, to a nanosecond, was made of the file as it
// is now (a rewrite leaves another time, whatever the clock said). Any other copy is compared
// byte for byte, and stamped when it holds the same bytes, so the next pass needs no reading.
// A whole-second time (a file system with coarse times) is no proof.
bool sameContent(const PeerFolder::File &source, int folderFd, const QString &name)
{
    const PeerFolder::Descriptor copy(
        ::openat(folderFd, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info;
    if (!copy.isOpen() || ::fstat(copy.get(), &info) != 0 || !S_ISREG(info.st_mode)
        || qint64(info.st_size) != source.sizeOpened())
        return false;
    const struct timespec stamp = source.modifiedOpened();
    if (stamp.tv_nsec != 0 && info.st_mtim.tv_sec == stamp.tv_sec && info.st_mtim.tv_nsec == stamp.tv_nsec)
        return true;
    std::vector<char> ours(static_cast<size_t>(copyChunk));
    std::vector<char> theirs(static_cast<size_t>(copyChunk));
    for (off_t at = 0;;) {
        const ssize_t a = ::pread(source.fd(), ours.data(), ours.size(), at);
        const ssize_t b = ::pread(copy.get(), theirs.data(), theirs.size(), at);
        if (a < 0 || b < 0 || a != b)
            return false;
        if (a == 0) {
            stampAsSource(copy.get(), source); // unstamped, it is only compared again next time
            return true;
        }
        if (std::memcmp(ours.data(), theirs.data(), size_t(a)) != 0)
            return false;
        at += a;
    }
}

void logChanged(const ArchiveEntry &current, const ArchiveEntry &copy)
{
    LOG_DEBUG << current.path << "changed in vault"
              << "v=" << current.modified.toLocalTime().toString() << "d=" << copy.modified.toLocalTime().toString();
}

// Hidden: neither a listing nor a rotation sees it.
QByteArray hiddenTemporary(const QString &archivedName)
{
    return QFile::encodeName(QStringLiteral(".") + archivedName + QStringLiteral(".tmp"));
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// A file made for the copy alone inside the opened folder: a leftover of a killed pass (never a
// folder) goes first, and the new one is never a link.
int makeTemporaryAt(int folderFd, const QByteArray &name, int permissions)
{
    struct stat info;
    if (::fstatat(folderFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode))
        ::unlinkat(folderFd, name.constData(), 0);
    return ::openat(
        folderFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(permissions & 0777));
}

// Copies the opened storage file, through its own descriptor, into a temporary made for it
// alone in the opened folder, with the storage file's own permission bits; true once the copy
// is complete and synced and the source stayed as it was meanwhile. whole runs when the bytes
// are in, before the source is looked at again.
bool copyToTemporary(const PeerFolder::File &source, const QString &shown, int folderFd, const QByteArray &temporary,
    const std::function<void()> &whole)
{
    const int out = makeTemporaryAt(folderFd, temporary, source.permissions());
    if (out < 0) {
        LOG_ERROR << "archive: cannot write" << QFile::decodeName(temporary) << "beside the copies of" << shown
                  << errnoText(errno);
        return false;
    }
    std::vector<char> buffer(static_cast<size_t>(copyChunk));
    qint64 copied = 0;
    bool ok = true;
    for (;;) {
        const ssize_t got = ::pread(source.fd(), buffer.data(), buffer.size(), off_t(copied));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || (got > 0 && !FileUtils::writeAll(out, buffer.data(), got))) {
            LOG_ERROR << "archive: copy failed" << shown << errnoText(errno);
            ok = false;
            break;
        }
        if (got == 0)
            break;
        copied += got;
    }
    // Stamped before the sync, so the time is as durable as the bytes.
    if (ok && !stampAsSource(out, source))
        LOG_WARNING << "archive: copy not stamped with its source's time" << shown << errnoText(errno);
    if (ok && ::fsync(out) != 0) {
        LOG_ERROR << "archive: copy not synced" << shown << errnoText(errno);
        ok = false;
    }
    ::close(out);
    if (ok) {
        whole();
        ok = !source.changedSinceOpened() && source.isAt(shown) && copied == source.sizeOpened();
        if (!ok)
            LOG_WARNING << "archive: the storage file changed while it was copied" << shown;
    }
    if (!ok)
        ::unlinkat(folderFd, temporary.constData(), 0);
    return ok;
}

bool isLowerHex(const QStringRef &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

// Whatever is no stored data is left alone; it is told once per run of the program, not at
// every pass.
void leaveAlone(const QString &path)
{
    static QMutex mutex;
    static QSet<QString> told;
    QMutexLocker locker(&mutex);
    if (told.contains(path) || told.size() >= 10000)
        return;
    told.insert(path);
    LOG_INFO << "archive: not stored data, left alone" << path;
}

// Format 3: per key, the storage file without a revision yet, or changed since its newest
// revision, is copied; the newest revision of a file that left the vault is rotated.
void planCurrent(const ArchiveListing &inVault, qint64 coarseNs, Plan &toCopy, Plan &toDelete, Previouses &previous)
{
    auto it = inVault.cbegin();
    while (it != inVault.cend()) {
        const QString key = it.key();
        const ArchiveEntry *storage = nullptr;
        const ArchiveEntry *newest = nullptr;
        const ArchiveEntry *first = &it.value();
        int values = 0;
        for (; it != inVault.cend() && it.key() == key; ++it) {
            ++values;
            const ArchiveEntry &entry = it.value();
            const qint64 time = revisionMsecs(entry);
            if (time == 0)
                storage = &entry;
            else if (!newest || time > revisionMsecs(*newest))
                newest = &entry;
        }
        if (values == 1) {
            if (storage && !first->folder)
                toCopy.insert(key, *first);
            continue;
        }
        if (newest && !storage) {
            if (!newest->folder)
                toDelete.insert(key, *newest);
            continue;
        }
        if (newest && storage && !newest->folder && !storage->folder) {
            if (stampedAsSource(*storage, *newest, coarseNs))
                continue;
            const qint64 msecs = revisionMsecs(*newest);
            const bool sameSize = newest->size == storage->size;
            if (!sameSize)
                logChanged(*storage, *newest);
            toCopy.insert(key, *storage);
            previous.insert(key, { fileNameOf(key) + VYNArchive::revisionSuffix(msecs), msecs, sameSize });
        }
    }
}

// Below format 3: the archive mirrors the storage folders.
void planOlder(const ArchiveListing &inVault, ArchiveListing &archived, qint64 coarseNs, Plan &toCopy, Plan &toDelete,
    Previouses &previous)
{
    for (auto it = inVault.cbegin(); it != inVault.cend(); ++it) {
        const ArchiveEntry &current = it.value();
        const auto found = archived.constFind(current.path);
        if (found == archived.cend()) {
            toCopy.insert(current.path, current);
            continue;
        }
        const ArchiveEntry copy = found.value();
        if (!current.folder && !copy.folder && !stampedAsSource(current, copy, coarseNs)) {
            const bool sameSize = copy.size == current.size;
            if (!sameSize)
                logChanged(current, copy);
            toCopy.insert(current.path, copy);
            previous.insert(current.path, { fileNameOf(current.path), 0, sameSize });
        }
        archived.remove(current.path);
    }
    for (auto it = archived.cbegin(); it != archived.cend(); ++it) {
        if (!it.value().folder && !inVault.contains(it.key()))
            toDelete.insert(it.key(), it.value());
    }
}

// Out of the plan: each file of the same size as its newest copy that holds the same bytes.
void dropUnchanged(Plan &toCopy, const Previouses &previous, const PeerFolder &inVault, const PeerFolder &inArchive)
{
    for (auto it = toCopy.begin(); it != toCopy.end();) {
        const Previous last = previous.value(it.key());
        const int slash = it.key().lastIndexOf(QLatin1Char('/'));
        PeerFolder::File opened;
        PeerFolder::Descriptor folder;
        const bool unchanged = last.sameSize && inVault.openFile(it.key(), opened) == PeerFolder::Opened
            && inArchive.openFolder(slash < 0 ? QString() : it.key().left(slash), false, folder) == PeerFolder::Opened
            && sameContent(opened, folder.get(), last.name);
        it = unchanged ? toCopy.erase(it) : std::next(it);
    }
}

} // namespace

VYNArchive::VYNArchive() = default;

VYNArchive::~VYNArchive() = default;

void VYNArchive::setClock(Clock clock)
{
    QMutexLocker locker(&clockMutex());
    clockSlot() = std::move(clock);
}

qint64 VYNArchive::now()
{
    {
        QMutexLocker locker(&clockMutex());
        if (clockSlot())
            return clockSlot()();
    }
    return QDateTime::currentMSecsSinceEpoch();
}

QString VYNArchive::revisionSuffix(qint64 msecs)
{
    return QLatin1Char('n') + QStringLiteral("%1").arg(quint64(msecs), revisionDigits, 16, QLatin1Char('0'));
}

bool VYNArchive::isStorageFolderName(const QString &name)
{
    return name.size() == 2 && isLowerHex(QStringRef(&name));
}

bool VYNArchive::isRevisionOf(const QString &uuid32, const QString &name)
{
    return uuid32.size() == 32 && isLowerHex(QStringRef(&uuid32)) && name.size() == 32 + 1 + revisionDigits
        && name.startsWith(uuid32) && name.at(32) == QLatin1Char('n') && isLowerHex(name.midRef(33));
}

bool VYNArchive::isStorageFileName(const QString &folder, const QString &name)
{
    if (!isStorageFolderName(folder) || !name.startsWith(folder))
        return false;
    if (name.size() == 32)
        return isLowerHex(QStringRef(&name));
    return isRevisionOf(name.left(32), name);
}

namespace {

// One folder of a walk below top (prefix: its path relative to top, "" for top itself) into the
// listing; the storage folders below top go to work. readdir and one stat per entry: a vault
// folder holds every storage file and its revisions. Only stored data is listed: storage folders
// at the top, storage files and their revisions in them.
void listFolder(const QByteArray &topNative, const QString &prefix, ArchiveListing *listing, QStringList &work)
{
    const QByteArray native = prefix.isEmpty() ? topNative : topNative + '/' + QFile::encodeName(prefix);
    // A storage folder is opened as itself, never through a link put in its place.
    const int opened
        = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (prefix.isEmpty() ? 0 : O_NOFOLLOW));
    DIR *dir = opened < 0 ? nullptr : ::fdopendir(opened);
    if (!dir) {
        if (opened >= 0)
            ::close(opened);
        LOG_WARNING << "archive: cannot list" << QFile::decodeName(native);
        return;
    }
    const int fd = ::dirfd(dir);
    while (const struct dirent *found = ::readdir(dir)) {
        // Hidden entries (and "." and "..") take no part, nor do the pass's own temporaries.
        if (found->d_name[0] == '.')
            continue;
        const QString name = QFile::decodeName(found->d_name);
        const QString relative = prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name;
        if (prefix.isEmpty() && name == QLatin1String("idx"))
            continue;
        struct stat info;
        if (::fstatat(fd, found->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // No storage of ours is a link: one planted there is neither copied nor walked into.
        if (S_ISLNK(info.st_mode)) {
            LOG_INFO << "archive: not following link" << QFile::decodeName(native) + QLatin1Char('/') + name;
            continue;
        }
        if (!S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode))
            continue;
        const bool folder = S_ISDIR(info.st_mode);
        // The vault's own files and every temporary carry a suffix.
        if (!folder && name.contains(QLatin1Char('.')))
            continue;
        const bool stored = prefix.isEmpty() ? folder && VYNArchive::isStorageFolderName(name)
                                             : !folder && VYNArchive::isStorageFileName(prefix, name);
        if (!stored) {
            leaveAlone(QFile::decodeName(native) + QLatin1Char('/') + name);
            continue;
        }
        ArchiveEntry entry;
        entry.path = relative.left(storageKeyLength);
        entry.modified = QDateTime::fromMSecsSinceEpoch(
            qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000, Qt::UTC);
        entry.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        entry.size = qint64(info.st_size);
        entry.folder = folder;
        bool ok = false;
        const qint64 msecs = relative.midRef(storageKeyLength + 1, revisionDigits).toLongLong(&ok, 16);
        entry.revisionTime = QDateTime::fromMSecsSinceEpoch(ok ? msecs : 0, Qt::UTC);
        if (entry.folder) {
            listing->replace(entry.path, entry);
            work.append(relative);
        } else {
            listing->insert(entry.path, entry);
        }
    }
    ::closedir(dir);
}

// The walk below prefix (everything when empty) into the listing.
void listTree(const QByteArray &topNative, const QString &prefix, ArchiveListing *listing)
{
    QStringList work { prefix };
    while (!work.isEmpty())
        listFolder(topNative, work.takeLast(), listing, work);
}

}

int VYNArchive::listFiles(const QString &folder, ArchiveListing *listing)
{
    const QDir top(folder);
    if (!top.exists())
        return 1;
    listTree(QFile::encodeName(top.absolutePath()), QString(), listing);
    return 0;
}

namespace {

bool keepsTwoSecondTimes(const QString &folder)
{
    const PeerFolder::Descriptor opened(
        ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return opened.isOpen() && FileUtils::keepsTwoSecondTimes(opened.get());
}

bool existsAt(int folderFd, const QByteArray &name)
{
    struct stat info;
    return ::fstatat(folderFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// Format 3, in the opened storage folder: the revisions of the storage file uuid32 names, each
// its whole name; the storage file counts as one entry.
void rotateRevisionsAt(int folderFd, const QString &uuid32, int keep)
{
    const QString probe = uuid32.left(2);
    if (!VYNArchive::isStorageFileName(probe, uuid32) || uuid32.size() != 32)
        return;
    const int listed = ::dup(folderFd);
    DIR *dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    ::rewinddir(dir);
    QStringList revisions;
    bool storage = false;
    while (const struct dirent *found = ::readdir(dir)) {
        const QString name = QFile::decodeName(found->d_name);
        if (name == uuid32)
            storage = true;
        else if (VYNArchive::isRevisionOf(uuid32, name))
            revisions << name;
    }
    ::closedir(dir);
    if (revisions.size() + (storage ? 1 : 0) <= keep)
        return;
    // Equal lengths, lower-case digits: the newest first.
    std::sort(revisions.begin(), revisions.end(), std::greater<QString>());
    for (int counted = 1; counted <= revisions.size(); ++counted) {
        if (counted >= keep)
            ::unlinkat(folderFd, QFile::encodeName(revisions.at(counted - 1)).constData(), 0);
    }
}

// Below format 3, in the opened archive folder: name.1 to name.N shift up, the oldest goes.
void rotateNumberedAt(int folderFd, const QString &shown, const QString &name, int keep)
{
    const auto numbered = [&name](int k) { return QFile::encodeName(name + QLatin1Char('.') + QString::number(k)); };
    if (existsAt(folderFd, numbered(keep)))
        ::unlinkat(folderFd, numbered(keep).constData(), 0);
    for (int k = keep - 1; k >= 1; --k) {
        if (existsAt(folderFd, numbered(k))
            && ::renameat(folderFd, numbered(k).constData(), folderFd, numbered(k + 1).constData()) != 0)
            LOG_ERROR << "error during rename of " << shown + QLatin1Char('.') + QString::number(k);
    }
    const QByteArray current = QFile::encodeName(name);
    if (existsAt(folderFd, current))
        ::renameat(folderFd, current.constData(), folderFd, numbered(1).constData());
}

void rotateAt(int folderFd, const QString &shown, const QString &name, const QString &vaultName, bool format3)
{
    const int keep = numberOfVersions(vaultName);
    if (format3)
        rotateRevisionsAt(folderFd, name.left(32), keep);
    else
        rotateNumberedAt(folderFd, shown, name, keep);
}

}

int VYNArchive::rotate(const QString &path, const QString &vaultName, bool format3)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const PeerFolder::Descriptor folder(
        ::open(QFile::encodeName(path.left(slash)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        rotateAt(folder.get(), path, path.mid(slash + 1), vaultName, format3);
    return 0;
}

int VYNArchive::archiveVault(VYNVault *vault, const QString &backupRoot, bool countOnly)
{
    LOG_DEBUG << "Starting Archive on path" << backupRoot;
    if (!vault)
        return NoVault;
    const PassClaim claim(vault->getUuid());
    if (!claim.held) {
        LOG_INFO << "an archive pass over" << vault->getName() << "is still running";
        return PassRunning;
    }
    QString vaultDir;
    try {
        vaultDir = vault->getVaultDir();
    } catch (const VYNException &e) {
        LOG_ERROR << "Failed to get vault list" << e.what();
        return VaultNotListed;
    }
    if (!vaultDir.endsWith(QLatin1Char('/')))
        vaultDir += QLatin1Char('/');
    const bool current = vault->getFormatVersion() >= 3;
    // The revisions of the current format live in the vault folder.
    if (current && vault->isWrittenElsewhere()) {
        LOG_INFO << "no archive pass over" << vault->getName() << "- another program writes it";
        return WrittenElsewhere;
    }

    QString archiveRoot = vaultDir;
    ArchiveListing archived;
    if (!current) {
        const QString backupDir = backupRoot + QLatin1Char('/') + vault->getUuid().toString();
        if (!QFileInfo(backupDir).isDir())
            return NoVault;
        if (!vault->isLoaded())
            return NotLoaded;
        archiveRoot = backupDir + QStringLiteral("/archive/");
        FileUtils::mkpath(archiveRoot);
        if (listFiles(archiveRoot, &archived) != 0) {
            LOG_ERROR << "Failed to get backup list";
            return ArchiveNotListed;
        }
    }
    const QDir top(vaultDir);
    if (!top.exists()) {
        LOG_ERROR << "Failed to get vault list";
        return VaultNotListed;
    }
    const QByteArray topNative = QFile::encodeName(top.absolutePath());
    const qint64 coarseNs = keepsTwoSecondTimes(vaultDir) || keepsTwoSecondTimes(archiveRoot) ? twoSecondsNs : 0;
    Plan toCopy;
    Plan toDelete;
    Previouses previous;
    if (current) {
        // A storage file and its revisions share one storage folder, so each folder is planned on
        // its own: the listing stays small however large the vault.
        ArchiveListing topLevel;
        QStringList folders;
        listFolder(topNative, QString(), &topLevel, folders);
        planCurrent(topLevel, coarseNs, toCopy, toDelete, previous);
        for (const QString &folder : qAsConst(folders)) {
            ArchiveListing part;
            listTree(topNative, folder, &part);
            planCurrent(part, coarseNs, toCopy, toDelete, previous);
        }
    } else {
        ArchiveListing inVault;
        listTree(topNative, QString(), &inVault);
        planOlder(inVault, archived, coarseNs, toCopy, toDelete, previous);
    }
    // Read and written as the vault itself is, whoever owns its folder: what goes there is its
    // own encrypted data, never a plain copy.
    const PeerFolder inVault(vaultDir, PeerFolder::NoLinks, PeerFolder::AnyOwner);
    const PeerFolder inArchive(archiveRoot, PeerFolder::NoLinks, PeerFolder::AnyOwner);
    dropUnchanged(toCopy, previous, inVault, inArchive);
    vault->emitItemArchiveScan(toCopy.size() + toDelete.size());
    if (countOnly)
        return Done;

    const QString vaultName = vault->getName();
    if (!current) {
        for (const ArchiveEntry &entry : qAsConst(toCopy)) {
            if (!entry.folder)
                continue;
            LOG_DEBUG << "need to make path on disk" << archiveRoot + entry.path;
            FileUtils::mkpath(archiveRoot + entry.path);
            vault->emitItemArchiveScan(-1);
        }
    }
    for (const ArchiveEntry &entry : qAsConst(toCopy)) {
        if (entry.folder)
            continue;
        const QString source = vaultDir + entry.path;
        LOG_DEBUG << "need to copy" << source << "to disk" << archiveRoot + entry.path;
        // Both ends as opened, through no link: a name swapped meanwhile leads nowhere else.
        const int slash = entry.path.lastIndexOf(QLatin1Char('/'));
        PeerFolder::File opened;
        PeerFolder::Descriptor folder;
        if (inVault.openFile(entry.path, opened) != PeerFolder::Opened
            || inArchive.openFolder(slash < 0 ? QString() : entry.path.left(slash), false, folder)
                != PeerFolder::Opened) {
            LOG_WARNING << "archive: not copied" << source;
            vault->emitItemArchiveScan(-1);
            continue;
        }
        const QString name = entry.path.mid(slash + 1);
        const Previous last = previous.value(entry.path);
        // Only a complete copy of an unchanged file makes room for itself: a failed one costs no
        // older revision. The revision is named after the time its copy was complete.
        const QByteArray temporary = hiddenTemporary(name);
        QString target = name;
        // Names sort in the order the copies were made, whatever the clock said when the last was:
        // one named ahead stays the newest only until the next.
        const auto named = [&] { target = name + (current ? revisionSuffix(qMax(now(), last.msecs + 1)) : QString()); };
        if (copyToTemporary(opened, source, folder.get(), temporary, named)) {
            rotateAt(folder.get(), archiveRoot + entry.path, target, vaultName, current);
            if (::renameat(folder.get(), temporary.constData(), folder.get(), QFile::encodeName(target).constData())
                != 0) {
                LOG_ERROR << "archive: the copy could not take its name" << archiveRoot + entry.path
                          << errnoText(errno);
                ::unlinkat(folder.get(), temporary.constData(), 0);
            }
        }
        vault->emitItemArchiveScan(-1);
    }
    for (const ArchiveEntry &entry : qAsConst(toDelete)) {
        if (entry.folder)
            continue;
        LOG_DEBUG << "delete from disk" << archiveRoot + entry.path;
        const int slash = entry.path.lastIndexOf(QLatin1Char('/'));
        PeerFolder::Descriptor folder;
        if (inArchive.openFolder(slash < 0 ? QString() : entry.path.left(slash), false, folder) == PeerFolder::Opened)
            rotateAt(folder.get(), archiveRoot + entry.path, entry.path.mid(slash + 1), vaultName, current);
        vault->emitItemArchiveScan(-1);
    }
    LOG_DEBUG << "Archive done";
    return Done;
}

QFuture<void> VYNArchive::startArchive(VYNVault *vault, const QString &backupRoot)
{
    return vault->startPoolTask("archive pass", [vault, backupRoot] { archiveVault(vault, backupRoot, false); });
}
