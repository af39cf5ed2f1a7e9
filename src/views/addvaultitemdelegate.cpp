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

void AddVaultItemDelegate::paintTile(QPainter *painter, const QRect &cell) const
{
    const QPoint corner(cell.right() + 11, cell.top());
    tileRect = QRect(corner, QSize(64, 64));
    painter->save();
    painter->setPen(QColor(QStringLiteral("gray")));
    const QPixmap picture = IconCache::resourceIcon(QStringLiteral(":/res/icon_vault64x64.png")).pixmap(QSize(52, 52));
    painter->drawPixmap(corner, picture);
    painter->drawText(QPoint(corner.x(), cell.top() + 64), tr("Add a Vault"));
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
            paintTile(painter, option.rect);
    });
    // The row itself is painted whatever became of the tile.
    runGuarded("AddVaultItemDelegate::paint row", [&] { QItemDelegate::paint(painter, option, index); });
}
