#ifndef ITEMNAMEORDER_H
#define ITEMNAMEORDER_H

#include <QString>
#include <QtGlobal>

class VYNItem;

// The Name order of the item views: containers before files, then the upper-cased names by their
// UTF-16 units, shorter first where one begins the other. A key is made once per item: the first
// eight units are packed into two numbers, so that most comparisons are two integer ones and
// only names alike that far compare their strings.
struct ItemNameKey
{
    quint64 head = 0;
    quint64 next = 0;
    QString upper;
};

ItemNameKey itemNameKey(const VYNItem *item);

// Below, at or above zero as a comes before, with or after b.
inline int nameKeyCompare(const ItemNameKey &a, const ItemNameKey &b)
{
    if (a.head != b.head)
        return a.head < b.head ? -1 : 1;
    if (a.next != b.next)
        return a.next < b.next ? -1 : 1;
    // Bit 0 of the second group of units was shifted out: the strings decide from there.
    return QString::compare(a.upper, b.upper, Qt::CaseSensitive);
}

inline bool nameKeyLess(const ItemNameKey &a, const ItemNameKey &b)
{
    return nameKeyCompare(a, b) < 0;
}

#endif
