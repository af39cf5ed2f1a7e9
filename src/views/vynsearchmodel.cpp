#include "vynsearchmodel.h"

#include "iconcache.h"
#include "itemrows.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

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
    endResetModel();
}

void VYNSearchModel::updateResults(const QList<VYNItem *> &items)
{
    replaceRows(results, items.toVector());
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
