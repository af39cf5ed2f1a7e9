/*
 * Keeps one process-wide table of attached flash drives, keyed by serial number, and answers
 * questions about serials and paths from it. A refresh empties the table and fills it again from a
 * scan, so the answers hold as of the last load, not as of the moment of asking. The drive queries
 * reach the table through the single instance, and the path queries share one prefix search over
 * the mount points.
 */
#include "vynstickmanager.h"

#include "utils.h"
#include "vynlogging.h"

VYNStickManager::~VYNStickManager()
{
    qDeleteAll(sticks);
}

VYNStickManager *VYNStickManager::instance()
{
    // Never destroyed: callers may still ask during shutdown.
    static VYNStickManager *manager = new VYNStickManager;
    return manager;
}

void VYNStickManager::update()
{
    load(Utils::usbSticks());
}

void VYNStickManager::load(const QHash<QString, UsbDriveInfo> &drives)
{
    // The old records are freed here, so a StickInfo pointer must not be kept across a reload.
    clear();
    QHash<QString, StickInfo *> &sticks = instance()->sticks;
    for (const UsbDriveInfo &drive : drives) {
        LOG_INFO << "flash drive found on" << drive.mountPoint() << drive.serial()
                 << QStringLiteral("0x%1").arg(drive.productId(), 0, 16)
                 << QStringLiteral("0x%1").arg(drive.vendorId(), 0, 16);
        sticks.insert(
            drive.serial(), new StickInfo(drive.serial(), drive.mountPoint(), drive.vendorId(), drive.productId()));
    }
}

void VYNStickManager::clear()
{
    QHash<QString, StickInfo *> &sticks = instance()->sticks;
    // The table owns its records through raw pointers, so they are deleted before the entries go.
    qDeleteAll(sticks);
    sticks.clear();
}

bool VYNStickManager::hasSticks()
{
    return !instance()->sticks.isEmpty();
}

bool VYNStickManager::contains(const QString &serial)
{
    return instance()->sticks.contains(serial);
}

QString VYNStickManager::getPathBySerialNo(const QString &serial)
{
    const StickInfo *stick = instance()->sticks.value(serial);
    if (!stick) {
        LOG_ERROR << "getPathBySerial failed for" << serial;
        return QString();
    }
    return stick->mountPoint();
}

const StickInfo *VYNStickManager::stickForPath(const QString &path) const
{
    // A linear search, because the table is keyed by serial and not by mount point.
    for (const StickInfo *stick : sticks) {
        if (path.startsWith(stick->mountPoint()))
            return stick;
    }
    return nullptr;
}

bool VYNStickManager::isOnFlashDrive(const QString &path)
{
    return instance()->stickForPath(path) != nullptr;
}

QString VYNStickManager::getStickRoot(const QString &path)
{
    const StickInfo *stick = instance()->stickForPath(path);
    return stick ? stick->mountPoint() : QString();
}

QString VYNStickManager::getSerialByPath(const QString &path)
{
    const StickInfo *stick = instance()->stickForPath(path);
    if (!stick) {
        LOG_ERROR << "getSerialByPath failed for" << path;
        return QString();
    }
    return stick->serial();
}

bool VYNStickManager::isNetworkPath(const QString &path)
{
    return Utils::isNetworkPath(path);
}

bool VYNStickManager::isLocalPath(const QString &path)
{
    return !isOnFlashDrive(path) && !isNetworkPath(path);
}

int VYNStickManager::getIdsBySerialNo(const QString &serial, int &productId, int &vendorId)
{
    const StickInfo *stick = instance()->sticks.value(serial);
    // An unknown serial leaves both output arguments as the caller had them.
    if (!stick)
        return SerialUnknown;
    productId = stick->productId();
    vendorId = stick->vendorId();
    return IdsFound;
}
