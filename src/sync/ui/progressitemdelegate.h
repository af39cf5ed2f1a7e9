#ifndef PROGRESSITEMDELEGATE_H
#define PROGRESSITEMDELEGATE_H

#include <QStyledItemDelegate>

// Paints one column's integer value (0-100) as a progress bar with its percentage.
class ProgressItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ProgressItemDelegate(int column, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int column;
};

#endif
