#include "itemrows.h"

#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynlogging.h"

bool ItemRows::takeChildren(VYNItemContainer *container, QVector<VYNItem *> &out)
{
    out.clear();
    try {
        VYNItemTryLocker locker(container, false);
        const int count = container->childCount_imp();
        out.reserve(count);
        for (int i = 0; i < count; ++i) {
            if (VYNItem *child = container->childAt_imp(i))
                out.append(child);
        }
        return true;
    } catch (const std::exception &e) {
        LOG_WARNING << "children of" << container->getName() << "not read:" << e.what();
    }
    out.clear();
    return false;
}

bool ItemRows::isAttached(const VYNItem *item)
{
    const VYNItem *top = item;
    while (top && top->getParent())
        top = top->getParent();
    return top == VYNFileSystem::instance();
}
