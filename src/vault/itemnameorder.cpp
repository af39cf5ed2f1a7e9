#include "itemnameorder.h"

#include "vynitem.h"

namespace {

quint64 packedUnits(const QString &text, int from)
{
    quint64 packed = 0;
    for (int i = from; i < from + 4; ++i)
        packed = (packed << 16) | (i < text.size() ? text.at(i).unicode() : 0u);
    return packed;
}

} // namespace

ItemNameKey itemNameKey(const VYNItem *item)
{
    ItemNameKey key;
    key.upper = item->getName().toUpper();
    // The top bit orders files after containers; a name's units fill the 63 bits below it. Names
    // hold no NUL, so a 0 past a name's end orders it first, as QString::compare does.
    const quint64 file = item->type() == VYNItem::TypeFile ? 1 : 0;
    const quint64 units = packedUnits(key.upper, 0);
    key.head = (file << 63) | (units >> 1);
    // The bit shifted out of the head leads the rest.
    key.next = ((units & 1) << 63) | (packedUnits(key.upper, 4) >> 1);
    return key;
}
