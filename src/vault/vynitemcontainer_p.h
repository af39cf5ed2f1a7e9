#ifndef VYNITEMCONTAINER_P_H
#define VYNITEMCONTAINER_P_H

#include "vynitemcontainer.h"

#include <limits>

// Shared by the source files of VYNItemContainer only.
namespace VYNItemContainerPrivate {

// How long a save waits for one item it reads: the mount holds a file or folder for a request's
// length, and the save holds the folders above while it waits.
const int saveLockMs = 500;

// Sizes come from records written elsewhere: their sum stops at the ends of the range instead
// of overflowing.
inline qint64 addSize(qint64 sum, qint64 size)
{
    qint64 out = 0;
    if (__builtin_add_overflow(sum, size, &out))
        return size > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return out;
}

inline QString nameKey(const QString &name)
{
    return name.toCaseFolded();
}

inline VYNItemContainer *asContainer(VYNItem *item)
{
    return qobject_cast<VYNItemContainer *>(item);
}

}

using namespace VYNItemContainerPrivate;

#endif
