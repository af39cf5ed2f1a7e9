#include "addvaultitemdelegate.h"

#include "eventguard.h"
#include "iconcache.h"
#include "viewselection.h"
#include "vynfilesystemmodel.h"
#include "vynitem.h"

#include <QIcon>
#include <QPainter>

QRect AddVaultItemDelegate::tileRect;

AddVaultItemDelegate::AddVaultItemDelegate()
    : QItemDelegate(nullptr)
{
}

void AddVaultItemDelegate::paintTile(QPainter *painter, const QRect &cell, Qt::LayoutDirection direction) const
{
    // After the cell in the reading direction: right to left the next cell lies to its left.
    const bool rightToLeft = direction == Qt::RightToLeft;
    const QPoint corner(rightToLeft ? cell.left() - 74 : cell.right() + 11, cell.top());
    tileRect = QRect(corner, QSize(64, 64));
    painter->save();
    painter->setPen(QColor(QStringLiteral("gray")));
    const QPixmap picture = IconCache::resourceIcon(QStringLiteral(":/res/icon_vault64x64.png")).pixmap(QSize(52, 52));
    painter->drawPixmap(corner, picture);
    // A text wider than the tile runs on away from the cell.
    const QString text = tr("Add a Vault");
    const int start = rightToLeft ? tileRect.right() + 1 - painter->fontMetrics().horizontalAdvance(text) : corner.x();
    painter->drawText(QPoint(start, cell.top() + 64), text);
    painter->restore();
}

void AddVaultItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    runGuarded("AddVaultItemDelegate::paint", [&] {
        const QAbstractItemModel *model = index.model();
        VYNItem *item = ViewSelection::carriesItems(model) ? VYNFileSystemModel::itemFromIndex(index) : nullptr;
        if (!item)
            return;
        if (item->type() != VYNItem::TypeVault)
            tileRect = QRect();
        else if (index.row() + 1 == model->rowCount())
            paintTile(painter, option.rect, option.direction);
    });
    // The row itself is painted whatever became of the tile.
    runGuarded("AddVaultItemDelegate::paint row", [&] { QItemDelegate::paint(painter, option, index); });
}
