// What the program opens for itself at a name others may have planted something at: its lock
// files and the files it reads back (indexes, lists, the journal, the settings).

#include "fileutils.h"

#include "vynlogging.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opened with O_NONBLOCK, so that a FIFO there answers at once; a plain file is then read and
// written as ever.
void blockAgain(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

int refuse(int fd, int err)
{
    if (fd >= 0)
        ::close(fd);
    errno = err;
    return -1;
}

}

QString FileUtils::plantedReason(const QString &path, int found, int err)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (found) {
    case LinkEntry:
        return tr("%1 is a link or has a second name, so it may lead to another file.").arg(shown);
    case WrongKind:
        return tr("%1 is not a plain file (a FIFO, a device or a folder stands there).").arg(shown);
    case OtherOwner:
        return tr("%1 belongs to another account.").arg(shown);
    default:
        return tr("%1 cannot be opened: %2").arg(shown, QString::fromLocal8Bit(std::strerror(err)));
    }
}

int FileUtils::openPlainFile(const QString &path, int flags, int *found)
{
    if (found)
        *found = OwnEntry;
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // ENXIO: a FIFO no one reads, opened for writing; EISDIR: a folder, opened so.
        if (found)
            *found = err == ENOENT                ? NoEntry
                : err == ELOOP                    ? LinkEntry
                : (err == ENXIO || err == EISDIR) ? WrongKind
                                                  : OwnEntry;
        errno = err;
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return refuse(fd, errno);
    if (!S_ISREG(info.st_mode)) {
        LOG_ERROR << "not a plain file, not read:" << path;
        if (found)
            *found = WrongKind;
        return refuse(fd, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }
    blockAgain(fd);
    return fd;
}

bool FileUtils::openPlainFile(QFile &file, QIODevice::OpenMode mode, int *found)
{
    const bool writing = mode & QIODevice::WriteOnly;
    const int flags = writing ? ((mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) : O_RDONLY;
    const int fd = openPlainFile(file.fileName(), flags, found);
    if (fd < 0)
        return false;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

int FileUtils::openLockFile(const QString &path, int permissions, LockOpen how, QString *refusal, bool *made)
{
    if (made)
        *made = false;
    const QByteArray name = QFile::encodeName(path);
    const int base = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // Made here or found: only a file made by this call has its mode set.
    int fd = how == LockOpen::MakeMissing
        ? ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | base, mode_t(permissions))
        : -1;
    const bool fresh = fd >= 0;
    if (!fresh && (how != LockOpen::MakeMissing || errno == EEXIST)) {
        fd = ::open(name.constData(), O_RDWR | base);
        // Another account's, not writable here: a lock on it read-only excludes as well.
        if (fd < 0 && errno == EACCES)
            fd = ::open(name.constData(), O_RDONLY | base);
    }
    if (fd < 0) {
        const int err = errno;
        // A link at the name (ELOOP) is planted; any other failure is the folder's or the drive's.
        if (refusal && err == ELOOP)
            *refusal = plantedReason(path, LinkEntry);
        return refuse(-1, err);
    }
    struct stat info;
    int found = ::fstat(fd, &info) != 0 ? int(WrongKind) : lockOwnership(info, QFileInfo(path).absolutePath());
    // Where no owners are kept (a FAT drive) every file shows the mount's owner, this one too.
    if (found == OtherOwner && keepsNoOwners(fd))
        found = OwnEntry;
    if (found != OwnEntry) {
        LOG_ERROR << "not a lock file of this program's, not used:" << path << found;
        if (refusal)
            *refusal = plantedReason(path, found);
        return refuse(fd, EPERM);
    }
    blockAgain(fd);
    if (fresh)
        shareWithFolderGroup(fd, QFileInfo(path).absolutePath());
    if (made)
        *made = fresh;
    return fd;
}

int FileUtils::lockOwnership(const struct stat &info, const QString &folder)
{
    if (S_ISLNK(info.st_mode) || (S_ISREG(info.st_mode) && info.st_nlink != 1))
        return LinkEntry;
    if (!S_ISREG(info.st_mode))
        return WrongKind;
    if (info.st_uid == ::geteuid())
        return OwnEntry;
    // In a folder its group shares, another account's program made it as this one does: in the
    // folder's group, given to it at its making.
    struct stat parent;
    if (::stat(QFile::encodeName(folder).constData(), &parent) == 0 && S_ISDIR(parent.st_mode)
        && (parent.st_mode & S_IWGRP) && info.st_gid == parent.st_gid)
        return OwnEntry;
    return OtherOwner;
}
