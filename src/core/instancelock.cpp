#include "instancelock.h"

#include "fileutils.h"
#include "vynlogging.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString &path)
    : path(path)
{
}

InstanceLock::~InstanceLock()
{
    unlock();
}

InstanceLock::Result InstanceLock::tryLock()
{
    if (isLocked())
        return Locked;
    refused.clear();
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
    fd = opened;
    return Locked;
}

void InstanceLock::unlock()
{
    if (fd < 0)
        return;
    // The file stays: another program may have opened it to wait its turn, and takes it next.
    ::close(fd);
    fd = -1;
}
