#ifndef SECTIONDELEGATE_H
#define SECTIONDELEGATE_H

#include <QAbstractItemDelegate>

// The step list of the setup wizard. Each row carries its title (Qt::UserRole + 1), its number
// counted from 0 (Qt::UserRole + 2) and its state (Qt::UserRole + 3): 0 done, 1 the current step,
// 2 still to come. The title sits on the left; a state picture with the step's number over it
// (none once done) sits in a column near the right edge.
class SectionDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    enum Role { TitleRole = Qt::UserRole + 1, NumberRole = Qt::UserRole + 2, StateRole = Qt::UserRole + 3 };
    enum State { Done = 0, Active = 1, Inactive = 2 };

    explicit SectionDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The column of the state picture within a row.
    static QRect iconRect(const QRect &row);
};

#endif
