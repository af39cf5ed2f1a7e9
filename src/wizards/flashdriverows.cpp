/*
 * Builds the drive table's rows from the attached USB drives and fits byte counts to an int
 * progress bar. A drive that cannot be read or sized is skipped, and the rows handed out belong to
 * no widget yet, so the caller takes them over.
 */
#include "flashdriverows.h"

#include "fileutils.h"
#include "utils.h"
#include "vynlogging.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QTreeWidgetItem>

#include <limits>

namespace FlashDriveRows {

QList<QTreeWidgetItem *> rows()
{
    QList<QTreeWidgetItem *> made;
    const QHash<QString, UsbDriveInfo> drives = Utils::usbSticks();
    for (const UsbDriveInfo &drive : drives) {
        const QString mountPoint = drive.mountPoint();
        const QString serial = drive.serial();
        LOG_DEBUG << "found flashdrive" << mountPoint << serial;
        const QFileInfo folder(mountPoint);
        if (!folder.isDir() || !folder.isReadable()) {
            LOG_DEBUG << "not readable" << mountPoint;
            continue;
        }
        quint64 total = 0;
        if (Utils::getTotalDisk(mountPoint, total) != Utils::DiskKnown) {
            LOG_ERROR << "Error detecting toal disk space, skipping";
            continue;
        }
        QString name = mountPoint;
        // The slash goes first, or the last path part would be empty: "/media/user/STICK/" becomes
        // "STICK".
        if (name.endsWith(QLatin1Char('/')))
            name.chop(1);
        name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
        auto *row = new QTreeWidgetItem;
        row->setText(0, name);
        row->setData(0, Qt::UserRole, mountPoint);
        row->setText(1, serial);
        row->setText(2, FileUtils::sizeToString(total));
        made.append(row);
    }
    return made;
}

void showBytes(QProgressBar *bar, qint64 done, qint64 total)
{
    if (total <= 0) {
        bar->setRange(0, 0);
        return;
    }
    // 3000000000 bytes exceed the int limit of 2147483647, so the bar runs to 2929687; dividing
    // both numbers alike keeps the proportion.
    const qint64 divisor = total > std::numeric_limits<int>::max() ? 1024 : 1;
    bar->setRange(0, int(total / divisor));
    bar->setValue(int(qBound<qint64>(0, done, total) / divisor));
}

}
