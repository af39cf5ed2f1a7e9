// The one vault operation that hands out widgets items lives here, so the vault library links
// no Qt Widgets.

#include "vynvault.h"

#include <QBrush>
#include <QColor>
#include <QListWidgetItem>

namespace {
// Adds a white heading and one coloured row per file. An empty set adds nothing, not even its
// heading, and the caller relies on that.
void appendGroup(
    QList<QListWidgetItem *> *items, const VYNSyncFileList &set, const QString &heading, const QColor &colour)
{
    if (set.isEmpty())
        return;
    auto *title = new QListWidgetItem(heading);
    title->setData(Qt::BackgroundRole, QBrush(Qt::white, Qt::SolidPattern));
    items->append(title);
    for (auto it = set.constBegin(); it != set.constEnd(); ++it) {
        auto *entry = new QListWidgetItem(it.value().path);
        entry->setData(Qt::BackgroundRole, QBrush(colour, Qt::SolidPattern));
        items->append(entry);
    }
}
}

// Lists what the next sync would do, one group for each of the four sets. The caller owns the
// returned list and the entries in it, which have no parent widget yet.
QList<QListWidgetItem *> *VYNVault::getSyncStatusItems()
{
    // Held until the return, so the four groups are read under the same lock.
    VYNItemTryLocker locker(this, false);
    auto *items = new QList<QListWidgetItem *>;
    appendGroup(items, syncToDisk, tr("Items to be copied from Vault to Disk:"), QColor(200, 255, 200));
    appendGroup(items, syncToVault, tr("Items to be copied from Disk to Vault:"), QColor(200, 200, 255));
    appendGroup(items, syncDeleteFromDisk, tr("Items to be deleted from Disk:"), QColor(255, 200, 200));
    appendGroup(items, syncDeleteFromVault, tr("Items to be deleted from Vault:"), QColor(255, 230, 200));
    // Still empty here means that all four sets were empty.
    if (items->isEmpty()) {
        auto *done = new QListWidgetItem(tr("Vault is synchronized"));
        done->setData(Qt::BackgroundRole, QBrush(Qt::white, Qt::SolidPattern));
        items->append(done);
    }
    return items;
}
