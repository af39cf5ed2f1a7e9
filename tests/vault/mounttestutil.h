#ifndef MOUNTTESTUTIL_H
#define MOUNTTESTUTIL_H

#include <QElapsedTimer>
#include <QString>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

// Shared by the tests that serve a vault through a real mount.

inline bool isFuseMount(const QString &path)
{
    struct statfs st;
    return ::statfs(path.toUtf8().constData(), &st) == 0 && st.f_type == 0x65735546;
}

// Why this system cannot serve a mount; empty when /dev/fuse can be used.
inline QString fuseUnusableReason()
{
    const int fd = ::open("/dev/fuse", O_RDWR);
    if (fd < 0)
        return QString("/dev/fuse cannot be opened: ") + strerror(errno);
    ::close(fd);
    return QString();
}

// Waits up to 5 s, serving events, for the mount at point to come up.
inline bool waitForMount(const QString &point)
{
    QElapsedTimer clock;
    clock.start();
    while (!isFuseMount(point) && clock.elapsed() < 5000)
        QTest::qWait(20);
    return isFuseMount(point);
}

// A mount the vault did not take down, or a stale one, must not outlive the test.
inline void detachLeftMounts(const QString &point)
{
    for (int i = 0; i < 3 && !point.isEmpty(); ++i) {
        if (umount2(point.toUtf8().constData(), MNT_DETACH) != 0)
            break;
    }
}

#endif
