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
    sortedAs = byName;
    endResetModel();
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

namespace {

// What one result is ordered by, made once per item: containers before files, then the upper-cased
// name by its UTF-16 units, of which the first eight are packed into two numbers, so that most
// comparisons are two integer ones and only names alike that far compare their strings.
struct NameKey
{
    quint64 head = 0;
    quint64 next = 0;
    QString upper;
    VYNItem *item = nullptr;
};

quint64 packedUnits(const QString &text, int from)
{
    quint64 packed = 0;
    for (int i = from; i < from + 4; ++i)
        packed = (packed << 16) | (i < text.size() ? text.at(i).unicode() : 0u);
    return packed;
}

NameKey nameKey(VYNItem *item)
{
    NameKey key;
    key.item = item;
    key.upper = item->getName().toUpper();
    // The top bit orders files after containers; a name's units fill the 63 bits below it.
    const quint64 file = item->type() == VYNItem::TypeFile ? 1 : 0;
    const quint64 units = packedUnits(key.upper, 0);
    key.head = (file << 63) | (units >> 1);
    // The bit shifted out of the head leads the rest.
    key.next = ((units & 1) << 63) | (packedUnits(key.upper, 4) >> 1);
    return key;
}

// The order of QString::compare on the upper-cased names (shorter first when one begins the
// other); names do not hold NUL, so a 0 past a name's end orders it first as that does.
bool before(const NameKey &a, const NameKey &b)
{
    if (a.head != b.head)
        return a.head < b.head;
    if (a.next != b.next)
        return a.next < b.next;
    // Bit 0 of the second group of units was shifted out: the strings decide from there.
    return QString::compare(a.upper, b.upper, Qt::CaseSensitive) < 0;
}

} // namespace

void VYNSearchModel::sortByName(QVector<VYNItem *> &items) const
{
    if (!byName || items.size() < 2)
        return;
    std::vector<NameKey> keys;
    keys.reserve(size_t(items.size()));
    for (VYNItem *item : qAsConst(items))
        keys.push_back(nameKey(item));
    if (nameOrder == Qt::AscendingOrder)
        std::stable_sort(keys.begin(), keys.end(), before);
    else
        std::stable_sort(keys.begin(), keys.end(), [](const NameKey &a, const NameKey &b) { return before(b, a); });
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
