#ifndef TMPFS_H
#define TMPFS_H

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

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
    Tmpfs(const Tmpfs &) = delete;
    Tmpfs &operator=(const Tmpfs &) = delete;

    bool mounted = false;
    QString reason;

private:
    QString path;
};

#define KW_NEED_TMPFS(mount)                                                                                           \
    do {                                                                                                               \
        if (!(mount).mounted)                                                                                          \
            QSKIP(qPrintable((mount).reason));                                                                         \
    } while (false)

#endif
