#ifndef LINUXUTILS_H
#define LINUXUTILS_H

#include <QByteArray>
#include <QList>
#include <QString>

// Where the drive scan and the network-path test look for the kernel's tables. Production code
// never sets these; tests point them at a fake tree inside their own temporary folder.
namespace LinuxUtils {

// "/proc/mounts" unless set; an empty path restores the default.
QString mountTablePath();
void setMountTablePath(const QString &path);

// Prefix put before "/sys/block/..."; "" (the real sysfs) unless set.
QString sysfsRoot();
void setSysfsRoot(const QString &prefix);

// One line of the mount table, escapes (\040 for a blank and the like) already decoded.
struct MountEntry
{
    QByteArray device;
    QByteArray folder;
    QByteArray type;
    QByteArray options;
};

// The entry of the mount that holds path (an absolute path with links resolved): the last one,
// in table order, on the longest folder that is path or one of its parents. False when the table
// cannot be read or names no such mount.
bool mountOf(const QByteArray &path, MountEntry &found);

// Reads the mount table in file order; false when it cannot be opened.
bool readMountTable(QList<MountEntry> &entries);

}

#endif
