#ifndef FAKEDRIVES_H
#define FAKEDRIVES_H

#include "linuxusb.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A fake sysfs tree and mount table below a test's temporary folder. While it lives the drive
// scan and the network-path test read them instead of the kernel's; when it goes the real tables
// are back and the drive manager is empty.
class FakeDrives
{
public:
    explicit FakeDrives(const QString &root);
    ~FakeDrives();

    QString mountTablePath() const;

    // sd<letter> as a USB disk whose device folder holds the attributes (an empty serial is left
    // out). Mounts nothing. False on a write error.
    bool attach(
        char letter, const QByteArray &serial, const QByteArray &vendor = "1a2b", const QByteArray &product = "3c4d");
    // sd<letter> as a link with the given text, for links that lead nowhere useful.
    bool attachLink(char letter, const QByteArray &linkText);
    // Removes the disk's link and every mount of its partitions.
    bool detach(char letter);

    // Appends "device folder type options 0 0" to the table, the folder escaped as the kernel does.
    bool mount(const QString &device, const QString &folder, const QString &type = QStringLiteral("vfat"),
        const QString &options = QStringLiteral("rw"));
    bool unmount(const QString &device);

private:
    Q_DISABLE_COPY(FakeDrives)
    bool writeTable() const;
    QString blockLink(char letter) const;

    QString m_root;
    QList<QPair<QString, QByteArray>> m_mounts; // device, table line
};

// Loads the drive manager from the given drives instead of a scan.
void loadFakeSticks(const QList<UsbDriveInfo> &drives);

#endif
