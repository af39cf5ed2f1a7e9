#ifndef SECTIONDELEGATE_H
#define SECTIONDELEGATE_H

// Placeholder until the step-list delegate arrives in kw_views: the step's title and its number
// in a circle, filled for the current step, ticked once done.

#include <QAbstractItemDelegate>
#include <QPainter>

class SectionDelegate : public QAbstractItemDelegate
{
public:
    explicit SectionDelegate(QObject *parent = nullptr)
        : QAbstractItemDelegate(parent)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString title = index.data(Qt::UserRole + 1).toString();
        const int number = index.data(Qt::UserRole + 2).toInt() + 1;
        const int state = index.data(Qt::UserRole + 3).toInt();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect row = option.rect;
        const QRect circle(row.right() - 40, row.center().y() - 14, 28, 28);
        painter->setPen(QPen(Qt::white, 2));
        painter->setBrush(state == 1 ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        painter->drawEllipse(circle);
        QFont font = painter->font();
        if (state == 0) {
            painter->drawLine(circle.left() + 7, circle.center().y(), circle.center().x() - 2, circle.bottom() - 8);
            painter->drawLine(circle.center().x() - 2, circle.bottom() - 8, circle.right() - 6, circle.top() + 8);
        } else {
            font.setPointSize(14);
            painter->setFont(font);
            painter->setPen(state == 1 ? QColor(1, 76, 143) : QColor(Qt::white));
            painter->drawText(circle, Qt::AlignCenter, QString::number(number));
        }
        font.setPointSize(10);
        painter->setFont(font);
        painter->setPen(Qt::white);
        painter->drawText(row.adjusted(10, 0, -50, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return QSize(50, 40); }
};

#endif
