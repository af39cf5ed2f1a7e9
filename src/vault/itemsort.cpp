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
    QDateTime date;
};

int compareNames(const SortKey &a, const SortKey &b)
{
    return sign(QString::compare(a.upperName, b.upperName, Qt::CaseSensitive));
}

int compareKeys(const SortKey &a, const SortKey &b, int column)
{
    switch (column) {
    case 0:
        if (a.type != b.type)
            return a.type == VYNItem::TypeFile ? 1 : -1;
        return compareNames(a, b);
    case 1:
        // Higher type codes first (vaults, folders, files), then by name.
        if (a.type != b.type)
            return a.type > b.type ? -1 : 1;
        return compareNames(a, b);
    case 2:
    case 3:
        if (!a.date.isValid() || !b.date.isValid())
            return 0;
        return sign(a.date.secsTo(b.date));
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
        key.date = item->getModified();
        break;
    case 3:
        key.date = item->getCreated();
        break;
    case 4:
        key.number = item->getPhysicalSize();
        break;
    case 5:
        key.number = item->getSize();
        break;
    }
    return key;
}

bool wantsExchange(int value, int order)
{
    return (order == 0 && value > 0) || (order == 1 && value < 0);
}

// The exchange sort: for each position, every later item that compares before it takes its place.
void exchangeSort(std::vector<SortKey> &keys, int column, int order)
{
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j) {
            if (wantsExchange(compareKeys(keys[i], keys[j], column), order))
                std::swap(keys[i], keys[j]);
        }
    }
}

// A consistent comparison gives, for pairwise distinct keys, exactly the order of the exchange
// sort in n log n steps. Ties, invalid dates and mixed container types fall back to it.
bool fastSortApplies(const std::vector<SortKey> &keys, int column)
{
    if (column == 0) {
        int containerType = 0;
        for (const SortKey &k : keys) {
            if (k.type == VYNItem::TypeFile)
                continue;
            if (containerType && containerType != k.type)
                return false;
            containerType = k.type;
        }
    }
    if (column == 2 || column == 3) {
        for (const SortKey &k : keys) {
            if (!k.date.isValid())
                return false;
        }
    }
    return true;
}

void sortKeys(std::vector<SortKey> &keys, int column, int order)
{
    if (fastSortApplies(keys, column)) {
        std::vector<SortKey> sorted = keys;
        std::sort(sorted.begin(), sorted.end(), [column, order](const SortKey &a, const SortKey &b) {
            return wantsExchange(compareKeys(b, a, column), order);
        });
        bool distinct = true;
        for (size_t k = 0; k + 1 < sorted.size() && distinct; ++k)
            distinct = wantsExchange(compareKeys(sorted[k + 1], sorted[k], column), order);
        if (distinct) {
            keys.swap(sorted);
            return;
        }
    }
    exchangeSort(keys, column, order);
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
