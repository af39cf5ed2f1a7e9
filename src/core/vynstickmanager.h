#ifndef VYNSTICKMANAGER_H
#define VYNSTICKMANAGER_H

#include "linuxusb.h"

#include <QHash>
#include <QString>

// The manager's record of one attached flash drive; built with the numbers in the opposite order.
class StickInfo : public UsbDriveInfo
{
public:
    StickInfo(const QString &serial, const QString &mountPoint, int vendorId, int productId)
        : UsbDriveInfo(serial, mountPoint, productId, vendorId)
    {
    }
};

// The process-wide table of attached flash drives, as of the last update. Used on the GUI thread
// only; nothing here throws.
class VYNStickManager
{
public:
    virtual ~VYNStickManager();

    static VYNStickManager *instance();

    // Rebuilds the table from a fresh scan.
    static void update();
    // Rebuilds the table from the given scan result (update's second half; tests load their own).
    static void load(const QHash<QString, UsbDriveInfo> &drives);
    // Empties the table, as before the first update.
    static void clear();

    static bool hasSticks();
    static bool contains(const QString &serial);
    static QString getPathBySerialNo(const QString &serial);
    static bool isOnFlashDrive(const QString &path);
    static QString getStickRoot(const QString &path);
    static QString getSerialByPath(const QString &path);
    static bool isNetworkPath(const QString &path);
    static bool isLocalPath(const QString &path);
    // Results of getIdsBySerialNo: the numbers, or unknown when no drive has that serial.
    enum IdsResult : int { IdsFound = 0, SerialUnknown = 1 };
    static int getIdsBySerialNo(const QString &serial, int &productId, int &vendorId);

private:
    VYNStickManager() = default;
    Q_DISABLE_COPY(VYNStickManager)

    // The first drive, in table order, whose mount point prefixes the path.
    const StickInfo *stickForPath(const QString &path) const;

    QHash<QString, StickInfo *> sticks;
};

#endif
