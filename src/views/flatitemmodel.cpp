/*
 * Turns one list of rows into another by removing what is gone, appending what is new and then
 * reordering. The first two steps leave both lists with the same items, which the reordering needs
 * to find a new row for each persistent index. No item may appear twice in the fresh list.
 */
#include "flatitemmodel.h"

#include <QHash>
#include <QSet>

void FlatItemModel::replaceRows(QVector<VYNItem *> &rows, const QVector<VYNItem *> &fresh)
{
    const QSet<VYNItem *> freshSet(fresh.cbegin(), fresh.cend());
    // Going backwards keeps the row numbers still to be checked valid. Neighbouring lost rows go
    // in one removal: from A B C D to A D, rows 1 to 2 are removed together and the loop goes on
    // at 0.
    for (int last = rows.size() - 1; last >= 0;) {
        if (freshSet.contains(rows.at(last))) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !freshSet.contains(rows.at(first - 1)))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
    const QSet<VYNItem *> kept(rows.cbegin(), rows.cend());
    QVector<VYNItem *> added;
    for (VYNItem *item : fresh) {
        if (!kept.contains(item))
            added.append(item);
    }
    if (!added.isEmpty()) {
        beginInsertRows(QModelIndex(), rows.size(), rows.size() + added.size() - 1);
        rows += added;
        endInsertRows();
    }
    if (rows != fresh) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        QHash<VYNItem *, int> rowOf;
        rowOf.reserve(fresh.size());
        for (int row = 0; row < fresh.size(); ++row)
            rowOf.insert(fresh.at(row), row);
        // Read after layoutAboutToBeChanged, since views may create persistent indexes in answer
        // to that signal.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &index : before) {
            auto *item = static_cast<VYNItem *>(index.internalPointer());
            after.append(createIndex(rowOf.value(item), index.column(), item));
        }
        rows = fresh;
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    // Names, sizes and dates may have changed in place.
    if (!rows.isEmpty())
        emit dataChanged(index(0, 0), index(rows.size() - 1, columnCount() - 1));
}
