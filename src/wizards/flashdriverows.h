#ifndef FLASHDRIVEROWS_H
#define FLASHDRIVEROWS_H

#include <QList>
#include <QtGlobal>

class QProgressBar;
class QTreeWidgetItem;

// What the wizards that set up a flash drive show alike.
namespace FlashDriveRows {

// One row per attached drive that can be read and whose size is known, in the drive table's
// order: the drive's name with its mount point as Qt::UserRole data, its serial, its size.
QList<QTreeWidgetItem *> rows();

// done of total bytes on the bar, which counts in int: totals above that in KiB. A total that is
// not known (0 or less) shows a busy bar.
void showBytes(QProgressBar *bar, qint64 done, qint64 total);

}

#endif
