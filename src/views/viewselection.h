#ifndef VIEWSELECTION_H
#define VIEWSELECTION_H

#include <QList>
#include <QModelIndexList>
#include <QStringList>

class QAbstractItemModel;
class VYNItem;

// What the item views make of their selected indexes.
namespace ViewSelection {

// Whether the model's indexes carry vault items: the item table, the folder tree and the search
// results. Any other model's internal pointers are something else and are never read as items.
bool carriesItems(const QAbstractItemModel *model);

using ItemLookup = VYNItem *(*)(const QModelIndex &);

// The items of the column-0 indexes, in the given order; other columns and indexes without an
// item are skipped, so a row selected across all its columns counts once.
QList<VYNItem *> columnZeroItems(const QModelIndexList &indexes, ItemLookup lookup);
QStringList names(const QList<VYNItem *> &items);

}

#endif
