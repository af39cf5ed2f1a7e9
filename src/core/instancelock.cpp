#include "instancelock.h"

#include "fileutils.h"
#include "vynlogging.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString &path)
    : path(path)
{
}

InstanceLock::~InstanceLock()
{
    unlock();
}

namespace {

// Whether path still names the file open at fd: a program that ended removed the name it held.
bool namesOpenFile(const QString &path, int fd)
{
    struct stat named;
    struct stat open;
    return ::lstat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(fd, &open) == 0
        && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

}

InstanceLock::Result InstanceLock::tryLock()
{
    if (isLocked())
        return Locked;
    refused.clear();
    // A name taken away by the program that held it meanwhile is tried again, a few times.
    for (int tries = 0; tries < 3; ++tries) {
        // Like every file in the settings folder: the user's alone.
        const int opened = FileUtils::openLockFile(path, 0600, FileUtils::LockOpen::MakeMissing, &refused);
        if (opened < 0) {
            LOG_ERROR << "the lock file" << path << "cannot be used:" << std::strerror(errno);
            return refused.isEmpty() ? Unavailable : Refused;
        }
        if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(opened);
            return err == EWOULDBLOCK ? HeldElsewhere : Unavailable;
        }
        if (namesOpenFile(path, opened)) {
            fd = opened;
            return Locked;
        }
        ::close(opened);
    }
    return HeldElsewhere;
}

void InstanceLock::unlock()
{
    if (fd < 0)
        return;
    // Gone with the program that held it, as long as the name is still its file.
    if (namesOpenFile(path, fd))
        ::unlink(QFile::encodeName(path).constData());
    ::close(fd);
    fd = -1;
}
