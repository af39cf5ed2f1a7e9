#include "vynitemcontainer.h"

#include <algorithm>
#include <vector>

namespace {

int sign(qint64 value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int compareNumbers(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// What one child is compared by, worked out once per sort.
struct SortKey
{
    VYNItem *item = nullptr;
    int type = 0;
    QString upperName;
    qint64 number = 0;
    bool dated = false;
};

int compareNames(const SortKey &a, const SortKey &b)
{
    return sign(QString::compare(a.upperName, b.upperName, Qt::CaseSensitive));
}

int compareKeys(const SortKey &a, const SortKey &b, int column)
{
    switch (column) {
    case 0: {
        // Containers before files; two containers of different kinds by their names, so that the
        // order stays consistent.
        const bool aFile = a.type == VYNItem::TypeFile;
        if (aFile != (b.type == VYNItem::TypeFile))
            return aFile ? 1 : -1;
        return compareNames(a, b);
    }
    case 1:
        // Higher type codes first (vaults, folders, files), then by name.
        if (a.type != b.type)
            return a.type > b.type ? -1 : 1;
        return compareNames(a, b);
    case 2:
    case 3:
        // Whole seconds, positive when b is later.
        return compareNumbers(b.number, a.number);
    default:
        return compareNumbers(a.number, b.number);
    }
}

SortKey makeKey(VYNItem *item, int column)
{
    SortKey key;
    key.item = item;
    key.type = item->type();
    switch (column) {
    case 0:
    case 1:
        key.upperName = item->getName().toUpper();
        break;
    case 2:
    case 3: {
        const QDateTime date = column == 2 ? item->getModified() : item->getCreated();
        key.dated = date.isValid();
        if (key.dated)
            key.number = date.toSecsSinceEpoch();
        break;
    }
    case 4:
        key.number = item->getPhysicalSize();
        break;
    case 5:
        key.number = item->getSize();
        break;
    }
    return key;
}

// Stable: items that compare equal keep the order they had. An item without a date compares
// equal to every other, so it keeps its place and the dated ones are sorted around it.
void sortKeys(std::vector<SortKey> &keys, int column, int order)
{
    const auto before = [column, order](const SortKey &a, const SortKey &b) {
        const int value = compareKeys(a, b, column);
        return order == 0 ? value < 0 : value > 0;
    };
    if (column != 2 && column != 3) {
        std::stable_sort(keys.begin(), keys.end(), before);
        return;
    }
    std::vector<size_t> places;
    std::vector<SortKey> dated;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].dated) {
            places.push_back(i);
            dated.push_back(keys[i]);
        }
    }
    std::stable_sort(dated.begin(), dated.end(), before);
    for (size_t k = 0; k < places.size(); ++k)
        keys[places[k]] = dated[k];
}

}

// ---- sorting --------------------------------------------------------------------------------

void VYNItemContainer::sort(int column, int order)
{
    VYNItemTryLocker locker(this, true);
    sort_imp(column, order);
}

void VYNItemContainer::sort_imp(int column, int order)
{
    if (children.size() < 2 || column < 0 || column > 5 || (order != 0 && order != 1))
        return;
    std::vector<SortKey> keys;
    keys.reserve(size_t(children.size()));
    for (VYNItem *child : qAsConst(children))
        keys.push_back(makeKey(child, column));
    sortKeys(keys, column, order);
    for (int i = 0; i < children.size(); ++i)
        children[i] = keys[size_t(i)].item;
}
