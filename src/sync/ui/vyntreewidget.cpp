/*
 * Writes progress into top-level rows and blends a faint picture over the list once the base class
 * has painted it.
 */
#include "vyntreewidget.h"

#include "iconcache.h"

#include <QPainter>

VYNTreeWidget::VYNTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
}

void VYNTreeWidget::setItemProgress(int valueColumn, int textColumn, int value, int row)
{
    QTreeWidgetItem *item = topLevelItem(row);
    // A row out of range yields null, so its update is dropped.
    if (!item)
        return;
    item->setData(valueColumn, Qt::DisplayRole, value);
    item->setText(textColumn, value == 100 ? tr("Done!") : tr("InProgress"));
}

void VYNTreeWidget::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QPixmap picture = IconCache::mirroredPixmap(QStringLiteral(":/res/lifebelt_256.png"), !rightToLeft);
    QPainter painter(viewport());
    painter.setOpacity(1.0 / 9.0);
    // The picture overhangs the outer edge by 20 pixels: at widths 400 and 256, left is 164 and it
    // ends at 420.
    const int left = rightToLeft ? -20 : width() - picture.width() + 20;
    painter.drawPixmap(left, 20, picture);
}
