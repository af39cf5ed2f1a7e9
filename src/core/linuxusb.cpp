#include "linuxusb.h"

#include "linuxutils.h"
#include "vynlogging.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace {
// From a disk's sysfs folder up to its USB device: disk name, "block", SCSI device, target,
// host and interface.
const int kComponentsToUsbDevice = 6;
const int kAttributeMaxBytes = 256;

// The text of a symbolic link, however long; false when the path is not a link.
bool readLinkText(const QByteArray &path, QByteArray &text)
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(path.constData(), buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (size_t(n) < buffer.size()) {
            text = QByteArray(buffer.data(), int(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Cuts the last components off the link, never into the folder the link lives in.
bool usbDeviceFolder(const QByteArray &blockFolder, const QByteArray &linkText, QByteArray &folder)
{
    folder = blockFolder + '/' + linkText;
    for (int i = 0; i < kComponentsToUsbDevice; ++i) {
        const int slash = folder.lastIndexOf('/');
        if (slash < blockFolder.size())
            return false;
        folder.truncate(slash);
    }
    return true;
}

int hexAttribute(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok, 16);
    return ok ? number : 0;
}

// Mount folder of each disk, by the first 8 characters of the device ("/dev/sdb" for "/dev/sdb1");
// a later partition of the same disk replaces an earlier one.
bool diskMounts(QHash<QByteArray, QString> &mounts)
{
    QList<LinuxUtils::MountEntry> entries;
    if (!LinuxUtils::readMountTable(entries))
        return false;
    for (const LinuxUtils::MountEntry &entry : entries)
        mounts.insert(entry.device.left(8), QString::fromUtf8(entry.folder));
    return true;
}
}

QString value(const char *deviceFolder, const char *attribute)
{
    const QByteArray path = QByteArray(deviceFolder) + '/' + attribute;
    char buffer[kAttributeMaxBytes];
    ssize_t n = -1;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        n = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
    }
    if (n <= 0) {
        LOG_ERROR << "error reading file" << QFile::decodeName(path);
        return QString();
    }
    return QString::fromLatin1(buffer, int(qstrnlen(buffer, uint(n)))).trimmed();
}

QHash<QString, UsbDriveInfo> getUSBSticks()
{
    QHash<QString, UsbDriveInfo> sticks;
    QHash<QByteArray, QString> mounts;
    if (!diskMounts(mounts)) {
        LOG_ERROR << "error getting mouns";
        return sticks;
    }

    const QByteArray blockFolder = QFile::encodeName(LinuxUtils::sysfsRoot()) + "/sys/block/";
    for (char letter = 'b'; letter <= 'k'; ++letter) {
        const QByteArray disk = QByteArray("sd") + letter;
        QByteArray linkText;
        if (!readLinkText(blockFolder + disk, linkText))
            continue;
        QByteArray folder;
        if (!usbDeviceFolder(blockFolder, linkText, folder)) {
            LOG_DEBUG << "skipping" << disk.constData() << "- its link has too few components:" << linkText.constData();
            continue;
        }

        const QString serial = value(folder.constData(), "serial");
        const QString productText = value(folder.constData(), "idProduct");
        const QString vendorText = value(folder.constData(), "idVendor");
        value(folder.constData(), "manufacturer");

        const auto mount = mounts.constFind("/dev/" + disk);
        if (mount == mounts.constEnd())
            continue;
        sticks.insert(serial,
            UsbDriveInfo(serial, *mount + QLatin1Char('/'), hexAttribute(productText), hexAttribute(vendorText)));
    }
    return sticks;
}
