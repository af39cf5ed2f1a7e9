/*
 * Builds a pretend sysfs tree and mount table below a root folder and points LinuxUtils at them.
 * Disks exist only as links and attribute files, while mounts are held in m_mounts, from which the
 * whole table file is rewritten after a change. Attaching a disk mounts nothing and mounting
 * checks for no disk, so a test that wants a mounted stick calls both. The LinuxUtils paths are
 * shared by the whole process, so keep one instance alive at a time: the first to go resets them
 * for the other.
 */
#include "fakedrives.h"

#include "linuxutils.h"
#include "testutil.h"
#include "vynstickmanager.h"

#include <QDir>
#include <QFile>

namespace {
// Blanks separate the table's fields and newlines its rows, so "/media/my stick" must become
// "/media/my\040stick" to stay one field. The backslash is escaped too, or a name that really
// contains "\040" would read back as a space.
QByteArray escapedField(const QString &text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case ' ':
            out += "\\040";
            break;
        case '\t':
            out += "\\011";
            break;
        case '\n':
            out += "\\012";
            break;
        case '\\':
            out += "\\134";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// What the kernel links a USB disk to, relative to sys/block.
QByteArray usbDiskLink(char letter)
{
    // Letters run from 'a': 'b' gives 1, hence
    // ".../2-1/2-1:1.0/host1/target1:0:0/1:0:0:0/block/sdb". Each letter so gets a device folder
    // of its own.
    const QByteArray n = QByteArray::number(letter - 'a');
    return "../devices/pci0000:00/0000:00:14.0/usb2/2-" + n + "/2-" + n + ":1.0/host" + n + "/target" + n + ":0:0/" + n
        + ":0:0:0/block/sd" + letter;
}
}

FakeDrives::FakeDrives(const QString &root)
    : m_root(root)
{
    QDir().mkpath(m_root + QStringLiteral("/sys/block"));
    writeTable();
    LinuxUtils::setMountTablePath(mountTablePath());
    LinuxUtils::setSysfsRoot(m_root);
}

FakeDrives::~FakeDrives()
{
    LinuxUtils::setMountTablePath(QString());
    LinuxUtils::setSysfsRoot(QString());
    VYNStickManager::clear();
}

QString FakeDrives::mountTablePath() const
{
    return m_root + QStringLiteral("/mounts");
}

QString FakeDrives::blockLink(char letter) const
{
    return m_root + QStringLiteral("/sys/block/sd") + QLatin1Char(letter);
}

bool FakeDrives::attach(char letter, const QByteArray &serial, const QByteArray &vendor, const QByteArray &product)
{
    const QByteArray link = usbDiskLink(letter);
    const QString disk = m_root + QStringLiteral("/sys/block/") + QString::fromLatin1(link);
    // Six levels up from .../2-1/2-1:1.0/host1/target1:0:0/1:0:0:0/block/sdb is the first 2-1, the
    // USB device that holds the attributes.
    const QString device = QDir::cleanPath(disk + QStringLiteral("/../../../../../.."));
    bool ok = QDir().mkpath(disk);
    if (!serial.isEmpty())
        ok = writeTestFile(device + QStringLiteral("/serial"), serial + '\n') && ok;
    // The write stands before "&& ok" so that it is still tried after an earlier failure.
    ok = writeTestFile(device + QStringLiteral("/idVendor"), vendor + '\n') && ok;
    ok = writeTestFile(device + QStringLiteral("/idProduct"), product + '\n') && ok;
    ok = writeTestFile(device + QStringLiteral("/manufacturer"), "Fake\n") && ok;
    return attachLink(letter, link) && ok;
}

bool FakeDrives::attachLink(char letter, const QByteArray &linkText)
{
    // QFile::link does not replace an existing name, so a letter attached before must be freed
    // first.
    QFile::remove(blockLink(letter));
    return QFile::link(QString::fromLatin1(linkText), blockLink(letter));
}

bool FakeDrives::detach(char letter)
{
    const QString disk = QStringLiteral("/dev/sd") + QLatin1Char(letter);
    // Runs backwards so that a removal does not shift the entries still to be visited. The prefix
    // "/dev/sdb" matches the disk itself as well as "/dev/sdb1".
    for (int i = m_mounts.size() - 1; i >= 0; --i) {
        if (m_mounts.at(i).first.startsWith(disk))
            m_mounts.removeAt(i);
    }
    return QFile::remove(blockLink(letter)) && writeTable();
}

bool FakeDrives::mount(const QString &device, const QString &folder, const QString &type, const QString &options)
{
    m_mounts.append({ device,
        escapedField(device) + ' ' + escapedField(folder) + ' ' + type.toUtf8() + ' ' + options.toUtf8() + " 0 0\n" });
    return writeTable();
}

bool FakeDrives::unmount(const QString &device)
{
    // Needs the exact device name, unlike detach, and drops each mount of it. A device that is not
    // mounted is no error.
    for (int i = m_mounts.size() - 1; i >= 0; --i) {
        if (m_mounts.at(i).first == device)
            m_mounts.removeAt(i);
    }
    return writeTable();
}

bool FakeDrives::writeTable() const
{
    QByteArray table;
    for (const auto &mount : m_mounts)
        table += mount.second;
    return writeTestFile(mountTablePath(), table);
}

void loadFakeSticks(const QList<UsbDriveInfo> &drives)
{
    // Keyed by serial: of two drives with the same serial, the later one in the list replaces the
    // earlier.
    QHash<QString, UsbDriveInfo> table;
    for (const UsbDriveInfo &drive : drives)
        table.insert(drive.serial(), drive);
    VYNStickManager::load(table);
}
