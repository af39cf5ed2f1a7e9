#ifndef FLATITEMMODEL_H
#define FLATITEMMODEL_H

#include <QAbstractTableModel>
#include <QVector>

class VYNItem;

// A table whose rows are vault items, one a row, with the item as the index's internal pointer.
class FlatItemModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

protected:
    // Makes rows equal to fresh and tells the views row by row (removed, inserted, moved,
    // changed) instead of with a reset, so that their selection, current row and scroll
    // position stay with the items that are still there.
    void replaceRows(QVector<VYNItem *> &rows, const QVector<VYNItem *> &fresh);
};

#endif
