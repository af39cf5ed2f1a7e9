/*
 * Paints one wizard step per row and gives the rows a fixed size hint. The paint method reads
 * title, number and state from the index, lets lookOf turn the state into a picture and a colour,
 * then draws the title, the picture and the number in that order. The delegate keeps no state of
 * its own, so a row's look depends on the model's data and the row's rectangle alone.
 */
#include "sectiondelegate.h"

#include "eventguard.h"
#include "iconcache.h"

#include <QIcon>
#include <QPainter>
#include <QTextOption>

namespace {

struct StateLook
{
    QString icon;
    QColor colour;
};

StateLook lookOf(int state)
{
    switch (state) {
    case SectionDelegate::Active:
        return { QStringLiteral(":/res/active.svg"), Qt::white };
    case SectionDelegate::Inactive:
        return { QStringLiteral(":/res/inactive.svg"), Qt::lightGray };
    case SectionDelegate::Done:
        return { QStringLiteral(":/res/done.svg"), Qt::lightGray };
    default:
        return { QString(), Qt::lightGray };
    }
}

QFont withPointSize(QFont font, int size)
{
    font.setPointSize(size);
    return font;
}

}

SectionDelegate::SectionDelegate(QObject *parent)
    : QAbstractItemDelegate(parent)
{
}

QRect SectionDelegate::iconRect(const QRect &row)
{
    // Both corners are inclusive, so the column is 40 pixels wide: a row with right() 199 gets x
    // 144 to 183. The title ends at 134 there and stays clear of it.
    return QRect(QPoint(row.right() - 55, row.top()), QPoint(row.right() - 16, row.top() + row.height() - 1));
}

void SectionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    runGuarded("SectionDelegate::paint", [&] {
        const QRect row = option.rect;
        painter->save();
        // Antialiasing already is the high-quality kind in this Qt.
        painter->setRenderHint(QPainter::Antialiasing);
        const QString title = index.data(TitleRole).toString();
        const int number = index.data(NumberRole).toInt();
        // A row without a state reads as 0, which is Done, and shows no number.
        const int state = index.data(StateRole).toInt();
        const StateLook look = lookOf(state);

        painter->setPen(look.colour);
        painter->setFont(withPointSize(painter->font(), 10));
        QTextOption left(Qt::AlignLeft | Qt::AlignVCenter);
        left.setWrapMode(QTextOption::WordWrap);
        // Five pixels beyond the row above and below leave more height for a wrapped title.
        const QRect titleRect(QPoint(row.left(), row.top() - 5), QPoint(row.right() - 65, row.bottom() + 5));
        painter->drawText(QRectF(titleRect), title, left);

        const QRect pictureRect = iconRect(row);
        if (!look.icon.isEmpty())
            IconCache::resourceIcon(look.icon).paint(painter, pictureRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        if (state != Done) {
            painter->setPen(look.colour);
            painter->setFont(withPointSize(painter->font(), 14));
            painter->drawText(pictureRect, Qt::AlignCenter, QString::number(number + 1));
        }
        painter->restore();
    });
}

QSize SectionDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(50, 40);
}
