#include "fileutils.h"
#include "fileutils_p.h"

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

using namespace fileutils_detail;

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

// Whether the entry at relative (below the temp root) is a folder to keep, holds one, or neither.
enum class Keeping { None, Whole, Around };
Keeping keepingOf(const QByteArray &relative, const std::vector<QByteArray> &kept)
{
    Keeping keeping = Keeping::None;
    for (const QByteArray &folder : kept) {
        if (folder == relative)
            return Keeping::Whole;
        if (folder.startsWith(relative + '/'))
            keeping = Keeping::Around;
    }
    return keeping;
}

// Calls each(folderFd, name) for the entries of the open folder (at relative below the temp root)
// that are no folder to keep and hold none; the folders that hold one are walked the same way.
template<typename Each>
void forEachSwept(int folderFd, const QByteArray &relative, const std::vector<QByteArray> &kept, const Each &each)
{
    std::vector<QByteArray> names;
    forEachEntry(folderFd, [&](const char *name) { names.emplace_back(name); });
    for (const QByteArray &name : names) {
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        const Keeping keeping = keepingOf(path, kept);
        if (keeping == Keeping::None) {
            each(folderFd, name);
        } else if (keeping == Keeping::Around) {
            const int fd = ::openat(folderFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0) {
                forEachSwept(fd, path, kept, each);
                ::close(fd);
            }
        }
    }
}

// The leftovers of the temp root (open as rootFd) wiped, then moved to a private folder beside
// it and removed from there in the background: on a file system that trims freed blocks at
// once, removing ten thousand files takes seconds, and a copy opened meanwhile at a name of an
// old one must not go with it. The folders kept (their paths below the root) and what they hold
// are left as they are. The number of files; an entry that cannot be moved is removed in place.
int sweepLeftovers(int rootFd, const QString &root, const std::vector<QByteArray> &kept)
{
    char block[4096];
    fillWipeBlock(block);
    bool listed = false;
    int files = 0;
    forEachSwept(rootFd, QByteArray(), kept, [&](int folderFd, const QByteArray &name) {
        files += overwriteEntryAt(folderFd, name.constData(), block, listed);
    });
    // The new bytes reach the disk before any name goes: removed first, they might never be
    // written and the old ones would stay on the disk. One sync for the whole file system.
    if (listed)
        ::syncfs(rootFd);
    int parentFd = -1;
    QByteArray asideName;
    const int asideFd = openParentOf(root + QStringLiteral(".swept"), &parentFd, &asideName)
        ? openPrivateFolderAt(parentFd, asideName, listed)
        : -1;
    forEachSwept(rootFd, QByteArray(), kept, [asideFd](int folderFd, const QByteArray &name) {
        const QByteArray target = QFile::encodeName(bracedUuid());
        if (asideFd < 0 || ::renameat(folderFd, name.constData(), asideFd, target.constData()) != 0)
            FileUtils::removeAt(folderFd, name);
    });
    if (asideFd < 0) {
        if (parentFd >= 0)
            ::close(parentFd);
        return files;
    }
    // Also what an earlier sweep had not removed yet when its process ended.
    removeTreeLater(parentFd, asideName, asideFd);
    return files;
}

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
        // Found afresh, as by a new run: the lists of earlier runs are looked for in every one.
        g_heldFolders.clear();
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

QStringList FileUtils::heldFolders(const QString &root)
{
    QStringList found;
    if (root.isEmpty())
        return found;
    const QFileInfo info(root);
    const QString held = info.fileName() + QStringLiteral(".held");
    const QString perUser = held + QLatin1Char('-') + QString::number(::geteuid());
    const int freshLength = perUser.size() + 7; // "-XXXXXX"
    const QStringList names
        = QDir(info.absolutePath()).entryList({ held + QLatin1Char('*') }, QDir::Dirs | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name != held && name != perUser
            && (name.size() != freshLength || !name.startsWith(perUser + QLatin1Char('-'))))
            continue;
        const QString path = info.absolutePath() + QLatin1Char('/') + name;
        if (isPrivateFolder(QFile::encodeName(path)))
            found << path;
    }
    return found;
}

int FileUtils::sweepTempRoot(const std::function<QStringList(const QString &root)> &beforeSweep)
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
        QStringList keep;
        if (beforeSweep) {
            locker.unlock(); // it may ask for tempPath() itself
            keep = beforeSweep(root);
            locker.relock();
        }
        std::vector<QByteArray> kept;
        for (const QString &folder : qAsConst(keep)) {
            if (folder.startsWith(root + QLatin1Char('/')))
                kept.push_back(QFile::encodeName(folder.mid(root.size() + 1)));
        }
        wiped = keep.contains(root) ? 0 : sweepLeftovers(g_tempRootLock, root, kept);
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
    {
        // The folder in use, made again once it was removed empty, is marked in use again.
        QMutexLocker locker(&g_tempMutex);
        if (root == g_tempRoot)
            followTempRootLock();
    }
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
