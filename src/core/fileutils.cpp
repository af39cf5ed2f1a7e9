#include "fileutils.h"

#include "vynlogging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <vector>

namespace {

QMutex g_tempMutex; // guards the two below
QString g_tempPath; // as set; empty: the default
QString g_tempRoot; // the private folder in use, once found
int g_tempRootLock = -1; // sweepTempRoot's descriptor of the folder, held for the process's life
QString g_tempRootLocked; // the folder it is of
QHash<QString, QString> g_heldFolders; // temp root -> the folder beside it that outlives the sweep

// A real folder (not a link) of this user that no one else may enter.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 0777) == 0700;
}

// Makes the folder when nothing is there; true when it is private afterwards. Whatever else
// stands there (a planted link, another user's folder, one open to others) is left alone.
bool makePrivateFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        const int err = errno;
        LOG_ERROR << "cannot create folder" << path << std::strerror(err);
        return false;
    }
    if (isPrivateFolder(name))
        return true;
    LOG_WARNING << "not a private folder of this user, not used" << path;
    return false;
}

// Temporary files hold plain copies of vault files, so they go where no one else can look or
// plant a link: the folder asked for, else a per-user name beside it, else (both names taken,
// by another account say) a fresh private folder beside them.
QString makeTempRoot(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (makePrivateFolder(path))
        return path;
    const QString perUser = path + QLatin1Char('-') + QString::number(::geteuid());
    if (makePrivateFolder(perUser))
        return perUser;
    QByteArray fresh = QFile::encodeName(perUser) + "-XXXXXX";
    if (::mkdtemp(fresh.data()) && isPrivateFolder(fresh)) {
        LOG_WARNING << "both names of the temporary folder are taken; using" << QFile::decodeName(fresh);
        return QFile::decodeName(fresh);
    }
    LOG_ERROR << "no private temporary folder" << path;
    return QString();
}

bool fsyncPath(const QByteArray &path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Makes a finished rename survive a crash of the machine.
bool syncParentFolder(const QString &path)
{
    return fsyncPath(QFile::encodeName(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY);
}

QString bracedUuid()
{
    return QUuid::createUuid().toString();
}

// The block wipeFile writes: pseudo-random bytes 0 to 254.
void fillWipeBlock(char (&block)[4096])
{
    QRandomGenerator *gen = QRandomGenerator::global();
    for (char &b : block)
        b = char(gen->generate() % 255);
}

// Overwrites the whole length of an open file with the block, repeated.
void overwrite(int fd, const char (&block)[4096])
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return;
    off_t done = 0;
    while (done < info.st_size) {
        const size_t n = size_t(qMin<off_t>(info.st_size - done, off_t(sizeof block)));
        const ssize_t written = ::pwrite(fd, block, n, done);
        if (written <= 0)
            return;
        done += written;
    }
}

// Calls each with the name of every entry of the open folder but "." and ".."; 0 or the errno
// of the listing. The folder's own descriptor is not moved on: it is listed through a copy.
template<typename Each> int forEachEntry(int folderFd, Each each)
{
    const int listed = ::dup(folderFd);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        const int err = errno;
        if (listed >= 0)
            ::close(listed);
        return err;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            each(entry->d_name);
    }
    ::closedir(dir);
    return 0;
}

int removeBelow(int folderFd, const char (*block)[4096]);

// Removes name in dirFd; block, when given, overwrites a regular file first (and the files below
// a folder when below is set).
int removeEntryAt(int dirFd, const char *name, const char (*block)[4096], bool below)
{
    struct stat info;
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode)) {
        if (block && S_ISREG(info.st_mode)) {
            const int fd = ::openat(dirFd, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                overwrite(fd, *block);
                ::fsync(fd);
                ::close(fd);
            }
        }
        return ::unlinkat(dirFd, name, 0) == 0 ? 0 : errno;
    }
    // A folder swapped for a link since the look above is not opened (O_NOFOLLOW).
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int failed = removeBelow(fd, below ? block : nullptr);
    ::close(fd);
    if (failed != 0)
        return failed;
    return ::unlinkat(dirFd, name, AT_REMOVEDIR) == 0 ? 0 : errno;
}

int removeBelow(int folderFd, const char (*block)[4096])
{
    int failed = 0;
    const int listed = forEachEntry(folderFd, [&](const char *name) {
        const int err = removeEntryAt(folderFd, name, block, true);
        if (err != 0 && failed == 0)
            failed = err;
    });
    return listed != 0 ? listed : failed;
}

// Opens the folder that holds path and gives the name in it; false for a path that names no
// entry of its own ("", "/", ".", "..").
bool openParentOf(const QString &path, int *parentFd, QByteArray *name)
{
    const QFileInfo info(path);
    *name = QFile::encodeName(info.fileName());
    if (path.isEmpty() || name->isEmpty() || *name == "." || *name == "..") {
        errno = EINVAL;
        return false;
    }
    *parentFd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return *parentFd >= 0;
}

bool removeByDescriptor(const QString &path, bool wipe, bool below)
{
    int parentFd = -1;
    QByteArray name;
    if (!openParentOf(path, &parentFd, &name)) {
        const int err = errno;
        LOG_ERROR << "cannot remove" << path << std::strerror(err);
        return false;
    }
    char block[4096];
    if (wipe)
        fillWipeBlock(block);
    const int err = removeEntryAt(parentFd, name.constData(), wipe ? &block : nullptr, below);
    ::close(parentFd);
    if (err != 0 && err != ENOENT)
        LOG_ERROR << "cannot remove" << path << std::strerror(err);
    return err == 0;
}

// Overwrites the regular files below the open folder with the block, each opened inside the
// folder above it and never through a link, at any level. The number of entries below that are
// no folders (files, links and the like); listed is set when the folder holds anything at all.
int overwriteBelow(int folderFd, const char (&block)[4096], bool &listed)
{
    int files = 0;
    forEachEntry(folderFd, [&](const char *name) {
        listed = true;
        struct stat info;
        if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        if (S_ISDIR(info.st_mode)) {
            const int fd = ::openat(folderFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0) {
                files += overwriteBelow(fd, block, listed);
                ::close(fd);
            }
            return;
        }
        if (S_ISREG(info.st_mode)) {
            const int fd = ::openat(folderFd, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                overwrite(fd, block);
                ::close(fd);
            }
        }
        ++files;
    });
    return files;
}

// The private folder name in the open folder parentFd, opened; made first with make. -1 when
// it is missing or anything else stands there (a link, another user's folder, one open to others).
int openPrivateFolderAt(int parentFd, const QByteArray &name, bool make)
{
    if (make && ::mkdirat(parentFd, name.constData(), 0700) != 0 && errno != EEXIST) {
        const int err = errno;
        LOG_ERROR << "cannot create folder" << QFile::decodeName(name) << std::strerror(err);
        return -1;
    }
    const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (fd >= 0 && ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700)
        return fd;
    if (fd >= 0)
        ::close(fd);
    if (make)
        LOG_WARNING << "not a private folder of this user, not used" << QFile::decodeName(name);
    return -1;
}

// The folder in use made again after it was removed once empty is another folder: the lock that
// tells other instances it is in use goes with it. The caller holds g_tempMutex.
void followTempRootLock()
{
    if (g_tempRootLock < 0 || g_tempRootLocked != g_tempRoot)
        return;
    struct stat locked, named;
    const QByteArray name = QFile::encodeName(g_tempRoot);
    if (::fstat(g_tempRootLock, &locked) == 0 && ::lstat(name.constData(), &named) == 0 && locked.st_dev == named.st_dev
        && locked.st_ino == named.st_ino)
        return;
    ::close(g_tempRootLock);
    g_tempRootLock = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (g_tempRootLock < 0 || ::flock(g_tempRootLock, LOCK_SH | LOCK_NB) != 0)
        LOG_WARNING << "the temporary folder, made again, could not be marked as in use" << g_tempRoot;
}

// Everything below the open folder removed on a pool thread, then the folder itself from the
// open folder that holds it, when its name there is still that folder. Takes both descriptors.
void removeTreeLater(int parentFd, const QByteArray &name, int folderFd)
{
    QtConcurrent::run([parentFd, name, folderFd] {
        FileUtils::removeContentsAt(folderFd);
        struct stat folder, named;
        if (::fstat(folderFd, &folder) == 0 && ::fstatat(parentFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && folder.st_dev == named.st_dev && folder.st_ino == named.st_ino)
            ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);
        ::close(folderFd);
        ::close(parentFd);
    });
}

// The leftovers of the temp root (open as rootFd) wiped, then moved to a private folder beside
// it and removed from there in the background: on a file system that trims freed blocks at
// once, removing ten thousand files takes seconds, and a copy opened meanwhile at a name of an
// old one must not go with it. The number of files; an entry that cannot be moved is removed in
// place.
int sweepLeftovers(int rootFd, const QString &root)
{
    char block[4096];
    fillWipeBlock(block);
    bool listed = false;
    const int files = overwriteBelow(rootFd, block, listed);
    // The new bytes reach the disk before any name goes: removed first, they might never be
    // written and the old ones would stay on the disk. One sync for the whole file system.
    if (listed)
        ::syncfs(rootFd);
    int parentFd = -1;
    QByteArray asideName;
    const int asideFd = openParentOf(root + QStringLiteral(".swept"), &parentFd, &asideName)
        ? openPrivateFolderAt(parentFd, asideName, listed)
        : -1;
    if (asideFd < 0) {
        if (parentFd >= 0)
            ::close(parentFd);
        if (listed)
            FileUtils::removeContentsAt(rootFd);
        return files;
    }
    std::vector<QByteArray> names;
    forEachEntry(rootFd, [&](const char *name) { names.emplace_back(name); });
    for (const QByteArray &name : names) {
        const QByteArray target = QFile::encodeName(bracedUuid());
        if (::renameat(rootFd, name.constData(), asideFd, target.constData()) != 0)
            FileUtils::removeAt(rootFd, name);
    }
    // Also what an earlier sweep had not removed yet when its process ended.
    removeTreeLater(parentFd, asideName, asideFd);
    return files;
}

}

bool FileUtils::syncFile(const QString &path)
{
    return fsyncPath(QFile::encodeName(path), O_RDONLY);
}

int FileUtils::spaceError(const QFileDevice &file)
{
    // Qt keeps no errno, only its text: Qt's own English one for ENOSPC, the system's for the
    // rest. (Its error kind would not do: a full drive and too many open files share one.)
    if (file.error() == QFileDevice::NoError)
        return 0;
    const QString reason = file.errorString();
    if (reason == QLatin1String("No space left on device") || reason == QString::fromLocal8Bit(std::strerror(ENOSPC)))
        return ENOSPC;
    if (reason == QLatin1String("Disk quota exceeded") || reason == QString::fromLocal8Bit(std::strerror(EDQUOT)))
        return EDQUOT;
    return 0;
}

bool FileUtils::moveReplace(const QString &source, const QString &destination)
{
    if (!syncFile(source)) {
        const int err = errno; // before the log call can change it
        LOG_ERROR << "moveReplace: cannot sync" << source << std::strerror(err);
        return false;
    }
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) != 0) {
        const int err = errno;
        LOG_ERROR << "moveReplace: rename failed" << source << destination << std::strerror(err);
        return false;
    }
    // Until its folder is synced a crash of the machine can still undo the rename.
    if (!syncParentFolder(destination)) {
        const int err = errno;
        LOG_ERROR << "moveReplace: folder not synced" << destination << std::strerror(err);
        return false;
    }
    return true;
}

QString FileUtils::siblingTempName(const QString &path)
{
    // The folder may be the user's, where "<name>.tmp" can be a file of theirs.
    return path + QLatin1Char('.') + bracedUuid() + QStringLiteral(".tmp");
}

bool FileUtils::copyReplace(const QString &source, const QString &destination)
{
    const QString tmp = siblingTempName(destination);
    if (!QFile::copy(source, tmp)) {
        LOG_ERROR << "copyReplace: copy failed" << source << tmp;
        QFile::remove(tmp);
        return false;
    }
    if (!moveReplace(tmp, destination)) {
        QFile::remove(tmp);
        return false;
    }
    return true;
}

bool FileUtils::moveLink(const QString &source, const QString &destination)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    struct stat info;
    if (::lstat(from.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        LOG_ERROR << "moveLink: not a link" << source;
        return false;
    }
    if (::lstat(to.constData(), &info) == 0 || errno != ENOENT) {
        LOG_ERROR << "moveLink: something stands at" << destination;
        return false;
    }
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    if (errno != EXDEV) {
        LOG_ERROR << "moveLink: cannot move" << source << std::strerror(errno);
        return false;
    }
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(from.constData(), target.data(), size_t(target.size()));
    if (length < 0 || length >= target.size()) {
        LOG_ERROR << "moveLink: cannot read" << source;
        return false;
    }
    target.resize(int(length));
    if (::symlink(target.constData(), to.constData()) != 0) {
        LOG_ERROR << "moveLink: cannot make" << destination << std::strerror(errno);
        return false;
    }
    if (::unlink(from.constData()) != 0)
        LOG_ERROR << "moveLink: the moved link stays at its source too" << source << std::strerror(errno);
    return true;
}

bool FileUtils::writeFileAtomic(const QString &path, const QByteArray &bytes, int permissions)
{
    const QString tmp = path + QStringLiteral(".tmp");
    QFile file(tmp);
    if (!openFreshFile(file, QIODevice::WriteOnly, permissions))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || !moveReplace(tmp, path)) {
        LOG_ERROR << "cannot write" << path;
        QFile::remove(tmp);
        return false;
    }
    return true;
}

bool FileUtils::openNewFile(QFile &file, QIODevice::OpenMode mode, int permissions, QString *error)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    // With O_CREAT, O_EXCL fails on any name already there, a link included.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(permissions));
    if (fd < 0) {
        const int err = errno;
        LOG_ERROR << "cannot create" << file.fileName() << std::strerror(err);
        // The QFile was never opened: its own errorString would say "Unknown error".
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(err));
        return false;
    }
    // Qt opens by name only; the inode shows it is still the file made above. The first
    // descriptor stays open meanwhile, so a file system that numbers inodes as it loads them
    // (FAT) keeps the number.
    struct stat made;
    struct stat opened;
    const bool known = ::fstat(fd, &made) == 0;
    if (!known || !file.open(QIODevice::ReadWrite | (mode & QIODevice::Unbuffered))) {
        const int err = errno;
        ::close(fd);
        LOG_ERROR << "cannot open" << file.fileName() << file.errorString();
        if (error)
            *error = known ? file.errorString() : QString::fromLocal8Bit(std::strerror(err));
        return false;
    }
    const bool same
        = ::fstat(file.handle(), &opened) == 0 && opened.st_dev == made.st_dev && opened.st_ino == made.st_ino;
    ::close(fd);
    if (!same) {
        file.close();
        LOG_ERROR << "the new file was replaced before it was opened" << file.fileName();
        if (error)
            *error = QStringLiteral("the new file was replaced before it was opened");
        return false;
    }
    return true;
}

bool FileUtils::writeAll(QFile &file, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool FileUtils::writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool FileUtils::openFreshFile(QFile &file, QIODevice::OpenMode mode, int permissions)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    struct stat info;
    if (::lstat(name.constData(), &info) == 0 && !S_ISDIR(info.st_mode))
        ::unlink(name.constData());
    return openNewFile(file, mode, permissions);
}

bool FileUtils::narrowPermissions(const QString &path, int keep)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // Another account's file is none of the program's, whoever runs it.
    if (::lstat(name.constData(), &info) != 0 || S_ISLNK(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    const mode_t now = info.st_mode & 07777;
    if ((now & ~mode_t(keep)) == 0)
        return true;
    if (::fchmodat(AT_FDCWD, name.constData(), now & mode_t(keep), AT_SYMLINK_NOFOLLOW) != 0) {
        const int err = errno;
        LOG_DEBUG << "cannot narrow the permissions of" << path << std::strerror(err);
        return false;
    }
    return true;
}

bool FileUtils::mkPrivatePath(const QString &path)
{
    const QString folder = QDir::cleanPath(path);
    if (!mkpath(absolutePath(folder)))
        return false;
    // Made here: private from its first moment.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
        return true;
    if (errno != EEXIST || !QFileInfo(folder).isDir())
        return false;
    narrowPermissions(folder, 0700);
    return true;
}

QString FileUtils::tempPath()
{
    QMutexLocker locker(&g_tempMutex);
    // The folder in use stays in use (it is made again when it was removed once empty).
    if (!g_tempRoot.isEmpty() && makePrivateFolder(g_tempRoot)) {
        followTempRootLock();
        return g_tempRoot;
    }
    g_tempRoot = makeTempRoot(g_tempPath.isEmpty() ? QDir::tempPath() + QStringLiteral("/VYN Keepwell") : g_tempPath);
    return g_tempRoot;
}

bool FileUtils::setTempPath(const QString &path)
{
    {
        QMutexLocker locker(&g_tempMutex);
        g_tempPath = path;
        g_tempRoot.clear();
    }
    return !tempPath().isEmpty();
}

QString FileUtils::heldFolder(const QString &root)
{
    if (root.isEmpty())
        return QString();
    QMutexLocker locker(&g_tempMutex);
    // Another account's folder or a link at the name must not turn the keeping off: the names
    // the temp root falls back to, then a fresh one, kept for this run.
    QString &held = g_heldFolders[root];
    if (held.isEmpty() || !makePrivateFolder(held))
        held = makeTempRoot(root + QStringLiteral(".held"));
    return held;
}

int FileUtils::sweepTempRoot(const std::function<void(const QString &root)> &beforeSweep)
{
    const QString root = tempPath();
    if (root.isEmpty())
        return -1;
    QMutexLocker locker(&g_tempMutex);
    if (g_tempRootLock >= 0 && g_tempRootLocked != root) {
        ::close(g_tempRootLock);
        g_tempRootLock = -1;
    }
    if (g_tempRootLock < 0) {
        g_tempRootLock = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        g_tempRootLocked = root;
        if (g_tempRootLock < 0)
            return -1;
    }
    // Each running instance holds the folder shared; only one alone may take its contents for
    // leftovers. A lock on an open descriptor ends with the process, also after a SIGKILL.
    int wiped = -1;
    if (::flock(g_tempRootLock, LOCK_EX | LOCK_NB) == 0) {
        if (beforeSweep) {
            locker.unlock(); // it may ask for tempPath() itself
            beforeSweep(root);
            locker.relock();
        }
        wiped = sweepLeftovers(g_tempRootLock, root);
    }
    // Another instance's sweep holds it alone for a moment at most.
    for (int tries = 0; ::flock(g_tempRootLock, LOCK_SH | LOCK_NB) != 0 && tries < 50; ++tries)
        ::usleep(100000);
    return wiped;
}

QString FileUtils::newTempFolder()
{
    const QString root = tempPath();
    if (root.isEmpty())
        return QString();
    const QString path = root + QLatin1Char('/') + bracedUuid();
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0) {
        const int err = errno;
        LOG_ERROR << "cannot create folder" << path << std::strerror(err);
        return QString();
    }
    return path;
}

QString FileUtils::newTempFileName()
{
    const QString root = tempPath();
    return root.isEmpty() ? QString() : root + QLatin1Char('/') + bracedUuid() + QStringLiteral(".tmp");
}

bool FileUtils::makePrivatePath(const QString &root, const QString &path)
{
    if (path != root && !path.startsWith(root + QLatin1Char('/')))
        return false;
    QDir().mkpath(QFileInfo(root).absolutePath());
    if (!makePrivateFolder(root))
        return false;
    // Below a private root only this user can have put anything; a folder an older run left
    // open is closed, a link is not followed.
    QString level = root;
    const QStringList parts = path.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        level += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(level);
        struct stat info;
        if (::mkdir(name.constData(), 0700) != 0
            && (errno != EEXIST || ::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode)
                || info.st_uid != ::geteuid() || ::chmod(name.constData(), 0700) != 0)) {
            LOG_ERROR << "cannot create a private folder" << level;
            return false;
        }
    }
    return true;
}

int FileUtils::setFileTimes(const QString &path, const QDateTime &time, int correctionSeconds)
{
    const qint64 seconds = time.toSecsSinceEpoch() + correctionSeconds;
    struct timespec times[2];
    times[0].tv_sec = time_t(seconds);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0 ? Done : Failed;
}

int FileUtils::setModificationTime(const QString &path, const QDateTime &time)
{
    int result = setFileTimes(path, time, 0);
    if (result != Done)
        return result;
    const qint64 readBack = QFileInfo(path).lastModified().toSecsSinceEpoch();
    const qint64 wanted = time.toSecsSinceEpoch();
    if (readBack != wanted)
        result = setFileTimes(path, time, int(wanted - readBack));
    return result;
}

FileUtils::NameCheck FileUtils::checkFileName(const QString &name, QChar *forbidden)
{
    QString copy = name;
    copy.remove(QLatin1Char('.'));
    if (copy.isEmpty())
        return NameOnlyDots;
    if (name.toUtf8().size() > 255)
        return NameTooLong;
    static const QString refused = QStringLiteral("/\\:*?<>|\"");
    for (const QChar c : refused) {
        if (copy.contains(c)) {
            if (forbidden)
                *forbidden = c;
            return NameForbiddenCharacter;
        }
    }
    return NameValid;
}

bool FileUtils::isValidFileName(const QString &name)
{
    return checkFileName(name) == NameValid;
}

bool FileUtils::fitsDiskName(const QString &name)
{
    return QFile::encodeName(name).size() <= NAME_MAX;
}

qint64 FileUtils::fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

QDateTime FileUtils::created(const QString &path)
{
    return QFileInfo(path).birthTime();
}

void FileUtils::datesOf(int fd, QDateTime &created, QDateTime &modified)
{
    created = QDateTime();
    modified = QDateTime();
    struct statx info;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_MTIME | STATX_BTIME, &info) != 0)
        return;
    const auto toTime = [](const struct statx_timestamp &stamp) {
        return QDateTime::fromMSecsSinceEpoch(qint64(stamp.tv_sec) * 1000 + stamp.tv_nsec / 1000000);
    };
    if (info.stx_mask & STATX_MTIME)
        modified = toTime(info.stx_mtime);
    if (info.stx_mask & STATX_BTIME)
        created = toTime(info.stx_btime);
}

QDateTime FileUtils::lastModified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

QDateTime FileUtils::lastRead(const QString &path)
{
    return QFileInfo(path).lastRead();
}

QString FileUtils::completeSuffix(const QString &path)
{
    return QFileInfo(path).completeSuffix();
}

QString FileUtils::absolutePath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString FileUtils::fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

bool FileUtils::isDir(const QFileInfo &info)
{
    return info.isDir();
}

bool FileUtils::isFile(const QFileInfo &info)
{
    return info.isFile();
}

bool FileUtils::mkpath(const QString &path)
{
    return QDir().mkpath(path);
}

QString FileUtils::uuidHex(const QUuid &uuid)
{
    QString text = uuid.toString();
    text.remove(QLatin1Char('{'));
    text.remove(QLatin1Char('}'));
    text.remove(QLatin1Char('-'));
    return text;
}

QUuid FileUtils::uuidFromHex(const QString &hex)
{
    QString text = hex;
    text.insert(0, QLatin1Char('{'));
    text.insert(9, QLatin1Char('-'));
    text.insert(14, QLatin1Char('-'));
    text.insert(19, QLatin1Char('-'));
    text.insert(24, QLatin1Char('-'));
    text.insert(37, QLatin1Char('}'));
    return QUuid(text);
}

int FileUtils::getFileSystemType(const QString &, int &type)
{
    type = 1;
    return Done;
}

QString FileUtils::sizeToString(quint64 bytes)
{
    if (bytes == 0)
        return tr("0 KB");
    if (bytes <= 1024)
        return tr("1 KB");
    const float size = float(bytes);
    if (bytes <= 1048576ull)
        return tr("%1 KB").arg(QString::number(double(size * (1.0f / 1024.0f)), 'f', 2));
    if (bytes <= 1073741824ull)
        return tr("%1 MB").arg(QString::number(double(size * (1.0f / 1048576.0f)), 'f', 2));
    return tr("%1 GB").arg(QString::number(double(size * (1.0f / 1073741824.0f)), 'f', 2));
}

qint64 FileUtils::folderSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink())
            total += folderSize(info.filePath());
        else if (info.isFile())
            total += info.size();
    }
    return total;
}

qint64 FileUtils::fileSizeOrZero(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() ? info.size() : 0;
}

qint64 FileUtils::listSize(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &path : paths) {
        if (path == QLatin1String(".") || path == QLatin1String(".."))
            continue;
        total += QFileInfo(path).isDir() ? folderSize(path) : fileSizeOrZero(path);
    }
    return total;
}

bool FileUtils::removePath(const QString &path, bool wipe)
{
    return removeFile(path, wipe);
}

int FileUtils::removeAt(int dirFd, const QByteArray &name, bool wipe)
{
    char block[4096];
    if (wipe)
        fillWipeBlock(block);
    return removeEntryAt(dirFd, name.constData(), wipe ? &block : nullptr, true);
}

int FileUtils::removeContentsAt(int folderFd, bool wipe)
{
    char block[4096];
    if (wipe)
        fillWipeBlock(block);
    return removeBelow(folderFd, wipe ? &block : nullptr);
}

int FileUtils::renameNoReplace(int fromFd, const QByteArray &from, int toFd, const QByteArray &to)
{
    if (::renameat2(fromFd, from.constData(), toFd, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    struct stat info;
    if (::fstatat(toFd, to.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(fromFd, from.constData(), toFd, to.constData()) == 0 ? 0 : errno;
}

bool FileUtils::removeFile(QString path, bool wipe)
{
    LOG_DEBUG << "FileUtils::removeFile " << path;
    // An empty path is the working directory to QDir: never a thing to remove.
    if (path.isEmpty()) {
        LOG_ERROR << "FileUtils::removeFile refused an empty path";
        return false;
    }
    // A folder's files are not wiped: only a file named here is.
    return removeByDescriptor(path, wipe, false);
}

bool FileUtils::removeDir(const QString &folder, bool wipe)
{
    LOG_DEBUG << "FileUtils::removeDir" << folder;
    if (folder.isEmpty()) {
        LOG_ERROR << "FileUtils::removeDir refused an empty path";
        return false;
    }
    return removeByDescriptor(folder, wipe, true);
}

void FileUtils::removeList(QStringList paths, bool wipe)
{
    LOG_DEBUG << "FileUtils::removeList " << paths;
    for (const QString &path : paths)
        removeFile(path, wipe);
}

void FileUtils::removeDelayed(const QString &path, bool wipe)
{
    LOG_DEBUG << "FileUtils::removeDelayed" << path;
    QtConcurrent::run([path, wipe] { removeFile(path, wipe); });
}

void FileUtils::removeListAsync(const QStringList &paths, bool wipe)
{
    QtConcurrent::run([paths, wipe] { removeList(paths, wipe); });
}

bool FileUtils::wipeFile(const QString &path)
{
    LOG_DEBUG << "FileUtils::wipeFile " << path;
    char block[4096];
    fillWipeBlock(block);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return true;
    overwrite(file.handle(), block);
    ::fsync(file.handle());
    file.close();
    return true;
}

int FileUtils::wipeContents(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char block[4096];
    fillWipeBlock(block);
    bool listed = false;
    const int files = overwriteBelow(fd, block, listed);
    if (listed) {
        // The new bytes on the disk before any name goes, as for the sweep.
        ::syncfs(fd);
        removeContentsAt(fd);
    }
    ::close(fd);
    return files;
}

bool FileUtils::isWritableFolder(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return false;
    QFile probe(path + QLatin1Char('/') + bracedUuid());
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    probe.close();
    probe.remove();
    return true;
}

int FileUtils::ownership(const struct stat &info, bool folder, int refusedBits)
{
    if (S_ISLNK(info.st_mode) || (S_ISREG(info.st_mode) && info.st_nlink > 1))
        return LinkEntry;
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
        return WrongKind;
    if (info.st_uid != ::geteuid())
        return OtherOwner;
    if ((info.st_mode & mode_t(refusedBits)) != 0)
        return OthersMayWrite;
    return OwnEntry;
}

int FileUtils::ownershipOf(const QString &path, bool folder)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        return NoEntry;
    const int found = ownership(info, folder, S_IWGRP | S_IWOTH);
    if (found != OtherOwner && found != OthersMayWrite)
        return found;
    const int fd = ::open(name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    const bool noOwners = fd >= 0 && keepsNoOwners(fd);
    if (fd >= 0)
        ::close(fd);
    return noOwners ? int(OwnEntry) : found;
}

bool FileUtils::keepsNoOwners(int fd)
{
    struct statfs place;
    return ::fstatfs(fd, &place) == 0 && (place.f_type == MSDOS_SUPER_MAGIC || place.f_type == EXFAT_SUPER_MAGIC);
}

int FileUtils::copyWithEvents(const QString &source, const QString &destination)
{
    QFile::remove(destination);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "error opening" << source << in.errorString();
        return SourceNotOpened;
    }
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        LOG_ERROR << "error opening" << destination << out.errorString();
        return TargetNotOpened;
    }
    QByteArray buffer(65536, Qt::Uninitialized);
    while (!in.atEnd()) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        QCoreApplication::processEvents();
        if (n < 0) {
            LOG_ERROR << "error reading" << source << in.errorString();
            return SourceNotRead;
        }
        if (out.write(buffer.constData(), n) != n) {
            LOG_ERROR << "error writing" << destination << out.errorString();
            return TargetNotWritten;
        }
    }
    return Copied;
}
