#ifndef ITEMROWS_H
#define ITEMROWS_H

#include <QVector>

class VYNItem;
class VYNItemContainer;

// What the item models read of the live tree: children taken once under the container's read
// lock, and whether an item still hangs below the file-system root.
namespace ItemRows {

// False, with out empty, when the lock or the container's first load failed (logged).
bool takeChildren(VYNItemContainer *container, QVector<VYNItem *> &out);
// Deletions run on the GUI thread, so on it the walk up meets live items only.
bool isAttached(const VYNItem *item);

}

#endif
