#ifndef LINUXUSB_H
#define LINUXUSB_H

#include <QHash>
#include <QString>

// One attached drive with a mounted file system, as the scan found it.
class UsbDriveInfo
{
public:
    UsbDriveInfo() = default;
    UsbDriveInfo(const QString &serial, const QString &mountPoint, int productId, int vendorId)
        : m_serial(serial)
        , m_mountPoint(mountPoint)
        , m_productId(productId)
        , m_vendorId(vendorId)
    {
    }

    QString serial() const { return m_serial; }
    QString mountPoint() const { return m_mountPoint; } // ends in "/"
    int productId() const { return m_productId; }
    int vendorId() const { return m_vendorId; }

private:
    QString m_serial;
    QString m_mountPoint;
    int m_productId = 0;
    int m_vendorId = 0;
};

// The mounted disks sdb to sdk, keyed by serial number. Never throws; failures are logged.
QHash<QString, UsbDriveInfo> getUSBSticks();

// One sysfs attribute of a device folder, trimmed; empty (and logged) when it cannot be read.
QString value(const char *deviceFolder, const char *attribute);

#endif
