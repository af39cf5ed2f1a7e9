/*
 * Opens, creates, measures, resizes and closes one file through a raw descriptor. fd decides
 * whether the file is open: open() and create() refuse while it is set, and close() puts it back
 * to -1 so that either may run again. Failed system calls in open(), create() and resize() leave
 * their errno in lastError for errorString().
 */
#include "storeddatafile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openFlags(QIODevice::OpenMode mode)
{
    int flags = O_CLOEXEC;
    if (mode & QIODevice::WriteOnly) {
        flags |= O_CREAT | ((mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY);
        // WriteOnly alone empties the file, ReadWrite keeps its content unless Truncate is given,
        // and Truncate with ReadOnly alone does nothing.
        if ((mode & QIODevice::Truncate) || !(mode & QIODevice::ReadOnly))
            flags |= O_TRUNC;
    } else {
        flags |= O_RDONLY;
    }
    return flags;
}

}

bool StoredDataFile::open(QIODevice::OpenMode wanted)
{
    if (fd >= 0 || !(wanted & QIODevice::ReadWrite))
        return false;
    const QByteArray path = QFile::encodeName(name);
    const int flags = openFlags(wanted);
    int opened;
    do
        opened = ::open(path.constData(), flags, 0666);
    while (opened < 0 && errno == EINTR);
    if (opened < 0) {
        lastError = errno;
        return false;
    }
    // Set before fd is stored, since openMode() relies on mode as soon as isOpen() is true.
    mode = wanted;
    fd.store(opened);
    return true;
}

StoredDataFile::Making StoredDataFile::create(mode_t fileMode)
{
    if (fd >= 0)
        return NotMade;
    const QByteArray path = QFile::encodeName(name);
    int made;
    do
        made = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, fileMode);
    while (made < 0 && errno == EINTR);
    if (made < 0) {
        lastError = errno;
        return lastError == EEXIST ? AlreadyThere : NotMade;
    }
    mode = QIODevice::ReadWrite;
    fd.store(made);
    return Made;
}

void StoredDataFile::close()
{
    // The exchange hands the descriptor to one caller only, so a second close(), as from the
    // destructor, does nothing.
    const int held = fd.exchange(-1);
    if (held < 0)
        return;
    // A close reports nothing a positioned write did not: the data are the kernel's already.
    ::close(held);
    mode = QIODevice::NotOpen;
}

qint64 StoredDataFile::size() const
{
    struct stat st;
    const int held = fd.load();
    return held >= 0 && ::fstat(held, &st) == 0 ? qint64(st.st_size) : 0;
}

bool StoredDataFile::resize(qint64 size)
{
    const int held = fd.load();
    if (held < 0 || size < 0) {
        lastError = EBADF;
        return false;
    }
    int done;
    do
        done = ::ftruncate(held, off_t(size));
    while (done != 0 && errno == EINTR);
    if (done != 0)
        lastError = errno;
    return done == 0;
}

QString StoredDataFile::errorString() const
{
    return QString::fromLocal8Bit(std::strerror(lastError));
}
