#include "vynsearchmodel.h"

#include "iconcache.h"
#include "itemnameorder.h"
#include "itemrows.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynsearchindex.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <algorithm>
#include <vector>

QPointer<VYNSearchModel> VYNSearchModel::self;

VYNSearchModel::VYNSearchModel(QObject *parent)
    : FlatItemModel(parent)
{
    setObjectName(QStringLiteral("VYNSearchModel"));
    IconCache::instance(); // the pictures, before the first is read
    vaultIcon = QIcon(QStringLiteral(":/res/vault.png"));
    folderIcon = QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
    fileIcon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    connect(VYNFileSystem::instance(), &VYNFileSystem::itemsRetiring, this, [this] { onItemsRetiring(); });
}

VYNSearchModel::~VYNSearchModel() = default;

VYNSearchModel *VYNSearchModel::instance(QObject *parent)
{
    if (!self)
        self = new VYNSearchModel(parent);
    return self;
}

void VYNSearchModel::setResults(const QList<VYNItem *> &items)
{
    beginResetModel();
    results = items.toVector();
    sortByName(results);
    sortedAs = byName;
    endResetModel();
}

void VYNSearchModel::showMatches(const QString &text)
{
    beginResetModel();
    results = matches(text);
    sortedAs = byName;
    endResetModel();
}

void VYNSearchModel::refreshMatches(const QString &text)
{
    replaceRows(results, matches(text));
    sortedAs = byName;
}

QVector<VYNItem *> VYNSearchModel::matches(const QString &text) const
{
    // The index keeps its items in the Name order too: no sort per key press.
    const VYNSearchIndex *index = VYNSearchIndex::instance();
    return byName ? index->findInNameOrder(text, nameOrder) : index->find(text).toVector();
}

void VYNSearchModel::updateResults(const QList<VYNItem *> &items)
{
    QVector<VYNItem *> fresh = items.toVector();
    sortByName(fresh);
    replaceRows(results, fresh);
    sortedAs = byName;
}

void VYNSearchModel::sort(int column, Qt::SortOrder order)
{
    // A view that takes the model asks for the order the results were just found in: a second
    // sort of a hundred thousand rows would only find them in place.
    if (column == 0 && byName && order == nameOrder && sortedAs)
        return;
    byName = column == 0;
    nameOrder = order;
    sortedAs = byName;
    if (!byName)
        return;
    const QVector<VYNItem *> before = results;
    sortByName(results);
    if (results == before)
        return; // a view that takes the model asks for its order: nothing to tell it then
    // Put back for the layout change, which maps the views' selections to the new rows.
    const QVector<VYNItem *> after = results;
    results = before;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    results = after;
    QModelIndexList moved;
    for (const QModelIndex &index : persistent)
        moved << this->index(int(results.indexOf(before.value(index.row()))), index.column());
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void VYNSearchModel::sortByName(QVector<VYNItem *> &items) const
{
    if (!byName || items.size() < 2)
        return;
    struct Keyed
    {
        ItemNameKey key;
        VYNItem *item;
    };
    std::vector<Keyed> keys;
    keys.reserve(size_t(items.size()));
    for (VYNItem *item : qAsConst(items))
        keys.push_back(Keyed { itemNameKey(item), item });
    if (nameOrder == Qt::AscendingOrder)
        std::stable_sort(
            keys.begin(), keys.end(), [](const Keyed &a, const Keyed &b) { return nameKeyLess(a.key, b.key); });
    else
        std::stable_sort(
            keys.begin(), keys.end(), [](const Keyed &a, const Keyed &b) { return nameKeyLess(b.key, a.key); });
    for (int i = 0; i < items.size(); ++i)
        items[i] = keys[size_t(i)].item;
}

void VYNSearchModel::onItemsRetiring()
{
    // An item disposed of, or below one, no longer reaches the root; told before the deletion
    // runs, so the rows that go are still live items here.
    QVector<VYNItem *> left;
    left.reserve(results.size());
    for (VYNItem *item : qAsConst(results)) {
        if (ItemRows::isAttached(item))
            left.append(item);
    }
    if (left.size() != results.size())
        replaceRows(results, left);
}

VYNItem *VYNSearchModel::itemFromIndex(const QModelIndex &index)
{
    return VYNFileSystemModel::itemFromIndex(index);
}

QString VYNSearchModel::elidedName(const QString &name)
{
    return VYNFileSystemModel::elidedName(name);
}

QModelIndex VYNSearchModel::index(int row, int column, const QModelIndex &) const
{
    if (row < 0 || row >= results.size())
        return QModelIndex();
    return createIndex(row, column, results.at(row));
}

QModelIndex VYNSearchModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int VYNSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : results.size();
}

int VYNSearchModel::columnCount(const QModelIndex &) const
{
    return 7;
}

QVariant VYNSearchModel::data(const QModelIndex &index, int role) const
{
    VYNItem *item = itemFromIndex(index);
    if (!item)
        return QVariant();
    if (index.column() != 0)
        return VYNFileSystemModel::columnData(item, index.column(), role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return item->getName();
    case Qt::DecorationRole:
        switch (item->type()) {
        case VYNItem::TypeVault:
            return vaultIcon;
        case VYNItem::TypeFolder:
            return folderIcon;
        case VYNItem::TypeFile:
            return fileIcon;
        default:
            return QVariant();
        }
    default:
        return QVariant();
    }
}

QVariant VYNSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return VYNFileSystemModel::headerText(section, orientation, role);
}
