#include "vynsearchmodel.h"

#include "iconcache.h"
#include "itemrows.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"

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
    endResetModel();
}

void VYNSearchModel::updateResults(const QList<VYNItem *> &items)
{
    QVector<VYNItem *> fresh = items.toVector();
    sortByName(fresh);
    replaceRows(results, fresh);
}

void VYNSearchModel::sort(int column, Qt::SortOrder order)
{
    byName = column == 0;
    nameOrder = order;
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
    struct Key
    {
        bool file;
        QString name;
        VYNItem *item;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(items.size()));
    for (VYNItem *item : qAsConst(items))
        keys.push_back({ item->type() == VYNItem::TypeFile, item->getName().toUpper(), item });
    const bool ascending = nameOrder == Qt::AscendingOrder;
    std::stable_sort(keys.begin(), keys.end(), [ascending](const Key &a, const Key &b) {
        if (a.file != b.file)
            return ascending ? b.file : a.file;
        const int byName = QString::compare(a.name, b.name, Qt::CaseSensitive);
        return ascending ? byName < 0 : byName > 0;
    });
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
