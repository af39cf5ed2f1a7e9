#include "linuxutils.h"
#include "utils.h"

#include <QFile>

#include <cstdio>
#include <mntent.h>

namespace {
const char kDefaultMountTable[] = "/proc/mounts";

QString &mountTableSetting()
{
    static QString path = QString::fromLatin1(kDefaultMountTable);
    return path;
}

QString &sysfsRootSetting()
{
    static QString prefix;
    return prefix;
}
}

QString LinuxUtils::mountTablePath()
{
    return mountTableSetting();
}

void LinuxUtils::setMountTablePath(const QString &path)
{
    mountTableSetting() = path.isEmpty() ? QString::fromLatin1(kDefaultMountTable) : path;
}

QString LinuxUtils::sysfsRoot()
{
    return sysfsRootSetting();
}

void LinuxUtils::setSysfsRoot(const QString &prefix)
{
    sysfsRootSetting() = prefix;
}

bool LinuxUtils::readMountTable(QList<MountEntry> &entries)
{
    FILE *table = ::setmntent(QFile::encodeName(mountTablePath()).constData(), "r");
    if (!table)
        return false;
    // getmntent_r decodes the kernel's octal escapes and, unlike getmntent, shares no buffer.
    // It drops the tail of a line longer than its buffer, so leave room for two escaped
    // PATH_MAX folders and the options.
    struct mntent entry;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    while (::getmntent_r(table, &entry, buffer.data(), buffer.size()))
        entries.append({ QByteArray(entry.mnt_fsname), QByteArray(entry.mnt_dir), QByteArray(entry.mnt_type),
            QByteArray(entry.mnt_opts) });
    ::endmntent(table);
    return true;
}

bool LinuxUtils::mountOf(const QByteArray &path, MountEntry &found)
{
    QList<MountEntry> entries;
    if (!readMountTable(entries))
        return false;
    int longest = -1;
    for (const MountEntry &entry : qAsConst(entries)) {
        const QByteArray &folder = entry.folder;
        const bool holds = folder == "/" || path == folder
            || (path.startsWith(folder) && path.size() > folder.size() && path.at(folder.size()) == '/');
        // A later mount on the same folder covers the earlier one.
        if (holds && folder.size() >= longest) {
            longest = folder.size();
            found = entry;
        }
    }
    return longest >= 0;
}

void Utils::platformPathHook(const QString &) { }

int Utils::dragExportEnabled()
{
    return 0;
}
