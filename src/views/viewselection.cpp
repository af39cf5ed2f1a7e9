/*
 * Decides by object name which models carry vault items, and reduces selected indexes to items and
 * items to names.
 */
#include "viewselection.h"

#include "vynitem.h"

#include <QAbstractItemModel>

bool ViewSelection::carriesItems(const QAbstractItemModel *model)
{
    if (!model)
        return false;
    // These names must match what the models set, as VYNFileSystemModel does in its constructor.
    const QString name = model->objectName();
    return name == QLatin1String("VYNFileSystemModel") || name == QLatin1String("VYNFileSystemTreeModel")
        || name == QLatin1String("VYNSearchModel");
}

QList<VYNItem *> ViewSelection::columnZeroItems(const QModelIndexList &indexes, ItemLookup lookup)
{
    QList<VYNItem *> items;
    for (const QModelIndex &index : indexes) {
        if (index.column() != 0)
            continue;
        if (VYNItem *item = lookup(index))
            items.append(item);
    }
    return items;
}

// Keeps order and duplicates; the items must not be null.
QStringList ViewSelection::names(const QList<VYNItem *> &items)
{
    QStringList names;
    for (VYNItem *item : items)
        names.append(item->getName());
    return names;
}
