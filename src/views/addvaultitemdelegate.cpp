#include "addvaultitemdelegate.h"

#include "eventguard.h"
#include "iconcache.h"
#include "viewselection.h"
#include "vynfilesystemmodel.h"
#include "vynitem.h"

#include <QIcon>
#include <QListView>
#include <QPainter>

QRect AddVaultItemDelegate::tileRect;

AddVaultItemDelegate::AddVaultItemDelegate()
    : QItemDelegate(nullptr)
{
}

void AddVaultItemDelegate::paintTile(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // After the cell in the reading direction: right to left the next cell lies to its left.
    const QRect &cell = option.rect;
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    QPoint corner(rightToLeft ? cell.left() - 74 : cell.right() + 11, cell.top());
    // Past the view's edge: where the next row starts, below the cell.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (view && !view->viewport()->rect().contains(QRect(corner, QSize(64, 64)))) {
        const QRect rowStart = view->visualRect(index.model()->index(0, index.column()));
        const auto *list = qobject_cast<const QListView *>(view);
        const int rowHeight = list && list->gridSize().isValid() ? list->gridSize().height() : cell.height() + 11;
        corner = QPoint(rightToLeft ? rowStart.right() - 63 : rowStart.left(), cell.top() + rowHeight);
    }
    tileRect = QRect(corner, QSize(64, 64));
    painter->save();
    painter->setPen(QColor(QStringLiteral("gray")));
    const QPixmap picture = IconCache::resourceIcon(QStringLiteral(":/res/icon_vault64x64.png")).pixmap(QSize(52, 52));
    painter->drawPixmap(corner, picture);
    // A text wider than the tile runs on away from the cell.
    const QString text = tr("Add a Vault");
    const int start = rightToLeft ? tileRect.right() + 1 - painter->fontMetrics().horizontalAdvance(text) : corner.x();
    painter->drawText(QPoint(start, corner.y() + 64), text);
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
            paintTile(painter, option, index);
    });
    // The row itself is painted whatever became of the tile.
    runGuarded("AddVaultItemDelegate::paint row", [&] { QItemDelegate::paint(painter, option, index); });
}
