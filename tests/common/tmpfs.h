#ifndef TMPFS_H
#define TMPFS_H

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A tmpfs mounted on a folder for the life of the object (root only); reason says why not.
// Options as mount(8) takes them ("size=1m", "ro").
class Tmpfs
{
public:
    Tmpfs(const QString &path, const QString &options)
        : path(path)
    {
        QDir().mkpath(path);
        QStringList parts = options.split(QLatin1Char(','));
        const bool readOnly = parts.removeAll(QStringLiteral("ro")) > 0;
        const QByteArray data = parts.join(QLatin1Char(',')).toLatin1();
        if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", readOnly ? MS_RDONLY : 0, data.constData())
            == 0)
            mounted = true;
        else
            reason = QStringLiteral("no tmpfs can be mounted here: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~Tmpfs()
    {
        if (mounted)
            ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    }
    // Read-only from now on, what it holds kept.
    bool remountReadOnly()
    {
        return mounted
            && ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    Tmpfs(const Tmpfs &) = delete;
    Tmpfs &operator=(const Tmpfs &) = delete;

    bool mounted = false;
    QString reason;

private:
    QString path;
};

// Fills the drive of path with one file; false when the drive never said it was full.
inline bool fillDrive(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const QByteArray chunk(64 * 1024, 'x');
    bool full = false;
    for (int i = 0; i < 100000 && !full; ++i)
        full = ::write(fd, chunk.constData(), size_t(chunk.size())) < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

#define KW_NEED_TMPFS(mount)                                                                                           \
    do {                                                                                                               \
        if (!(mount).mounted)                                                                                          \
            QSKIP(qPrintable((mount).reason));                                                                         \
    } while (false)

#endif
