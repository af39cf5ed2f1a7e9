/*
 * Asks the system for the host name, disk sizes, mounts and USB sticks, keeps events flowing
 * during a wait, and flattens dropped paths into the entry list of a batch. The two disk queries
 * go through statPath, which logs a failure, so they only have to return DiskUnknown.
 * expandDirTree hands an empty list of open folders to the recursive expandPaths, which appends to
 * the caller's list. TimerStart and TimerStop share one process-wide timer, so a later start
 * discards an earlier one.
 */
#include "utils.h"

#include "linuxutils.h"
#include "vynlogging.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <sys/vfs.h>

QString Utils::hostNameFromNodeName(const QString &nodeName)
{
    const int dot = nodeName.indexOf(QLatin1Char('.'));
    // A dot at index 0 does not cut: "box.lan" gives "box", while ".lan" stays whole, since
    // cutting it would leave an empty name.
    return dot > 0 ? nodeName.left(dot) : nodeName;
}

QString Utils::getHostName()
{
    return hostNameFromNodeName(QSysInfo::machineHostName());
}

namespace {
bool statPath(const QString &path, struct statfs &info)
{
    if (::statfs(path.toUtf8().constData(), &info) == 0)
        return true;
    LOG_ERROR << "statfs returned with errno" << errno;
    return false;
}
}

int Utils::getFreeDisk(const QString &path, quint64 &bytes)
{
    struct statfs info;
    if (!statPath(path, info))
        return DiskUnknown;
    bytes = quint64(info.f_bsize) * quint64(info.f_bfree);
    return DiskKnown;
}

int Utils::getTotalDisk(const QString &path, quint64 &bytes)
{
    struct statfs info;
    if (!statPath(path, info))
        return DiskUnknown;
    bytes = quint64(info.f_bsize) * quint64(info.f_blocks);
    return DiskKnown;
}

void Utils::waitWithEvents(int milliseconds)
{
    // Clamped because QDeadlineTimer takes -1 as a wait without end.
    QDeadlineTimer deadline(qMax(0, milliseconds), Qt::PreciseTimer);
    for (;;) {
        // Returns as soon as the queue is empty, often well before the deadline, hence the loop
        // and the short sleep that keeps it from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMax<qint64>(0, deadline.remainingTime())));
        if (deadline.hasExpired())
            return;
        QThread::msleep(1);
    }
}

bool Utils::isNetworkPath(const QString &path)
{
    QList<LinuxUtils::MountEntry> entries;
    if (!LinuxUtils::readMountTable(entries))
        return false;
    bool network = false;
    int longest = 0;
    for (const LinuxUtils::MountEntry &entry : entries) {
        const QString folder = QString::fromUtf8(entry.folder);
        // With "/" and "/mnt/nas" mounted, "/mnt/nas/a.txt" matches both, and the longer folder
        // decides.
        if (folder.size() > longest && path.startsWith(folder)) {
            longest = folder.size();
            network = entry.device.startsWith("//");
        }
    }
    return network;
}

QHash<QString, UsbDriveInfo> Utils::usbSticks()
{
    return getUSBSticks();
}

namespace {
// The canonical folders being expanded, outermost first, so a link back into them is not followed.
int expandPaths(const QStringList &paths, TransferList &out, const QString &vaultBase, const QString &localBase,
    QStringList &expanding, Utils::Links links)
{
    int result = Utils::Expanded;
    for (QString path : paths) {
        // QFileInfo gives an empty fileName for "docs/", so the slash goes first.
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QString name = QFileInfo(path).fileName();
        const QString vaultPath = vaultBase + QLatin1Char('/') + name;
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        if (!localBase.isEmpty())
            path = localBase + QLatin1Char('/') + path;

        const QFileInfo info(path);
        // Tested before isDir(), which looks through a link at its target.
        if (links == Utils::KeepLinks && info.isSymLink()) {
            TransferEntry link { path, vaultPath, false, 0 };
            link.isLink = true;
            out.append(link);
            continue;
        }
        if (!info.isDir()) {
            out.append({ path, vaultPath, false, info.exists() ? info.size() : 0 });
            continue;
        }
        if (name.isEmpty()) {
            LOG_ERROR << path
                      << "is neither a directory nor a file. this app encrypts a directory or a file only. Please try "
                         "again.";
            return Utils::ExpandStopped;
        }
        const QString canonical = info.canonicalFilePath();
        // Only the folders above this one are held, so a link up to a parent ends here, but a
        // folder reached by two separate branches is listed twice.
        if (expanding.contains(canonical)) {
            LOG_DEBUG << "not following" << path << "- it leads back to" << canonical;
            continue;
        }
        out.append({ path, vaultPath, true, 0 });
        const QStringList entries = QDir(path, QString(), QDir::Name | QDir::IgnoreCase,
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                                        .entryList();
        expanding.append(canonical);
        // The entries are bare names: for "/home/u/docs" dropped with an empty vaultBase, "a.txt"
        // becomes "/home/u/docs/a.txt" locally and "/docs/a.txt" in the vault.
        result &= expandPaths(
            entries, out, vaultPath, path, expanding, links == Utils::KeepLinksBelow ? Utils::KeepLinks : links);
        expanding.removeLast();
    }
    return result;
}

QElapsedTimer &processTimer()
{
    static QElapsedTimer timer;
    return timer;
}
}

int Utils::expandDirTree(
    const QStringList &paths, TransferList &out, const QString &vaultBase, const QString &localBase, Links links)
{
    QStringList expanding;
    return expandPaths(paths, out, vaultBase, localBase, expanding, links);
}

void Utils::TimerStart()
{
    processTimer().start();
}

void Utils::TimerStop()
{
    const QElapsedTimer &timer = processTimer();
    LOG_INFO << "elapst time" << (timer.isValid() ? timer.elapsed() : 0) << "ms";
}
