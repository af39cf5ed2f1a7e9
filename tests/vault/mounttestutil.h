#ifndef MOUNTTESTUTIL_H
#define MOUNTTESTUTIL_H

#include "vaultservices.h"
#include "vaulttestfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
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

// Makes home the test's home folder ("~/My Vaults" lies in it); why no mount can be served here,
// empty when one can.
inline QString setUpMountHome(const QString &home)
{
    QDir().mkpath(home);
    qputenv("HOME", home.toUtf8());
    // A stack dump stops the mount's thread while another thread waits for it in the kernel.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    return fuseUnusableReason();
}

// What an open file holds from its start, read until the end; asks nothing of its name.
inline QByteArray readToTheEnd(int fd)
{
    QByteArray bytes;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0)
            return "<read failed: " + QByteArray(strerror(errno)) + ">";
        if (n == 0)
            return bytes;
        bytes.append(buffer, int(n));
        at += n;
    }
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

// A fresh vault named name in dir, mounted below home: its mount folder, or empty with why in
// reason.
inline QString mountFreshVault(std::unique_ptr<VaultSetup> &setup, const QString &dir, const VYNKey &key,
    const QString &name, const QString &home, QString &reason)
{
    setup = std::make_unique<VaultSetup>(dir, key, name);
    VaultServices::setMountType(1);
    VYNVault *vault = setup->create();
    vault->createStorageDirs();
    const QString point = home + "/My Vaults/" + name;
    if (vault->getMountDir() == point && waitForMount(point))
        return point;
    reason = "mounting failed in this environment";
    return QString();
}

// A mount the vault did not take down, or a stale one, must not outlive the test.
inline void detachLeftMounts(const QString &point)
{
    for (int i = 0; i < 3 && !point.isEmpty(); ++i) {
        if (umount2(point.toUtf8().constData(), MNT_DETACH) != 0)
            break;
    }
}

// A vault served through its mount by a child program (the FUSE crash helper), which says
// "mounted <folder>" once the mount is up; stopped by SIGKILL, its dead mount detached.
struct ServedMount
{
    QProcess helper;
    QString point;
    int access = -1; // the vault's write access the helper said last ("access <state>")
    bool unsaved = false; // and that changes waited for a save then

    bool start(const QString &program, const QStringList &arguments, const QByteArray &keyLine)
    {
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(program, arguments);
        if (!helper.waitForStarted(5000))
            return false;
        helper.write(keyLine + "\n");
        // Log lines may come first.
        QElapsedTimer clock;
        clock.start();
        while (helper.state() == QProcess::Running && clock.elapsed() < 20000) {
            if (!helper.canReadLine()) {
                helper.waitForReadyRead(100);
                continue;
            }
            const QString line = QString::fromLocal8Bit(helper.readLine()).trimmed();
            noteAccess(line);
            if (!line.startsWith(QLatin1String("mounted ")))
                continue;
            point = line.mid(8);
            QElapsedTimer up;
            up.start();
            while (!isFuseMount(point) && up.elapsed() < 5000)
                QTest::qSleep(20);
            return isFuseMount(point);
        }
        return false;
    }

    // Waits up to ms for the helper to say that its vault's write access is now one of states;
    // what it said until then is read whole.
    bool waitForAccess(const QList<int> &states, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            while (helper.canReadLine())
                noteAccess(QString::fromLocal8Bit(helper.readLine()).trimmed());
            if (states.contains(access) || helper.state() != QProcess::Running || clock.elapsed() >= ms)
                return states.contains(access);
            helper.waitForReadyRead(100);
        }
    }

    void noteAccess(const QString &line)
    {
        if (line.startsWith(QLatin1String("access "))) {
            access = line.mid(7).toInt();
            unsaved = false;
        } else if (line == QLatin1String("unsaved")) {
            unsaved = true;
        }
    }

    // SIGKILL, then what a restart does first: the dead mount is detached.
    void kill()
    {
        if (helper.state() != QProcess::NotRunning) {
            ::kill(pid_t(helper.processId()), SIGKILL);
            helper.waitForFinished(5000);
        }
        if (point.isEmpty())
            return;
        if (::umount2(point.toUtf8().constData(), MNT_DETACH) != 0 && isFuseMount(point))
            QProcess::execute(QStringLiteral("fusermount"), { QStringLiteral("-uz"), point });
    }
};

#endif
