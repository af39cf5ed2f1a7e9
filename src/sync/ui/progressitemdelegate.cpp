/*
 * Draws the cells of one chosen column as progress bars in the application's style and leaves the
 * other columns to the base class.
 */
#include "progressitemdelegate.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionProgressBar>

ProgressItemDelegate::ProgressItemDelegate(int column, QObject *parent)
    : QStyledItemDelegate(parent)
    , column(column)
{
}

void ProgressItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() != column) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int value = index.data(Qt::DisplayRole).toInt();
    QStyleOptionProgressBar bar;
    // Two pixels less at top and bottom keep bars of neighbouring rows apart: a 20 pixel cell
    // holds a 16 pixel bar.
    bar.rect = option.rect.adjusted(0, 2, 0, -2);
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = value;
    bar.text = QString::number(value) + QLatin1Char('%');
    bar.textVisible = true;
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
}
