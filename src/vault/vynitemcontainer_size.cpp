#include "vynitemcontainer.h"

#include "vynitemcontainer_p.h"

#include <optional>

// ---- sizes and hash -------------------------------------------------------------------------

qint64 VYNItemContainer::getSize()
{
    VYNItemTryLocker locker(this, false);
    return getSize_imp();
}

qint64 VYNItemContainer::getSize_imp()
{
    // Without a vault there is no stored size to trust.
    const VYNItemContainer *vault = vaultContainer();
    const int format = vault ? vault->getFormatVersion() : 0;
    if (format <= 1 || sizeDirty.load())
        return recalcSize_imp();
    return size.load();
}

qint64 VYNItemContainer::recalcSize()
{
    VYNItemTryLocker locker(this, false);
    return recalcSize_imp();
}

namespace {

// A sub-folder's size is summed from its own children: they are read under its lock.
qint64 childSize(VYNItem *child)
{
    VYNItemContainer *container = asContainer(child);
    if (!container)
        return child->getSize_imp();
    VYNItemTryLocker locker(container, false);
    return container->getSize_imp();
}

}

qint64 VYNItemContainer::recalcSize_imp()
{
    ensureLoaded(false);
    // Cleared before the sum: a change while it runs marks the size again.
    sizeDirty = false;
    qint64 sum = 0;
    for (VYNItem *child : qAsConst(children))
        sum = addSize(sum, childSize(child));
    size = sum;
    return sum;
}

void VYNItemContainer::refreshChangedSize_imp()
{
    // The record carries the size: a changed folder's must be the sum now, not the last cached one.
    sizeDirty = false;
    qint64 sum = 0;
    for (VYNItem *child : qAsConst(children)) {
        VYNItemContainer *container = asContainer(child);
        if (!container) {
            sum = addSize(sum, child->getSize_imp());
            continue;
        }
        VYNItemTryLocker locker(container, false);
        if (container->saveNeeded.load() && container->loaded.load())
            container->refreshChangedSize_imp();
        sum = addSize(sum, container->getSize_imp());
    }
    size = sum;
}

qint64 VYNItemContainer::getPhysicalSize()
{
    VYNItemTryLocker locker(this, false);
    return getPhysicalSize_imp();
}

qint64 VYNItemContainer::getPhysicalSize_imp()
{
    if (!loaded.load())
        return physicalSize.load();
    qint64 sum = 0;
    for (VYNItem *child : qAsConst(children)) {
        VYNItemContainer *container = asContainer(child);
        std::optional<VYNItemTryLocker> locker;
        if (container)
            locker.emplace(container, false);
        sum = addSize(sum, child->getPhysicalSize_imp());
    }
    return sum;
}

uint VYNItemContainer::getHash()
{
    const uint known = cachedHash();
    if (known == 0 && loaded.load())
        return computeHash();
    return known;
}

uint VYNItemContainer::computeHash()
{
    const quint64 seen = hashState.load();
    uint childrenXor = 0;
    for (VYNItem *child : qAsConst(children)) {
        VYNItemContainer *container = asContainer(child);
        std::optional<VYNItemTryLocker> locker;
        if (container)
            locker.emplace(container, false); // its hash is made of its own children
        childrenXor ^= child->getHash();
    }
    return cacheHash(seen, folderHash(name, childrenXor));
}

void VYNItemContainer::updateHash()
{
    VYNItemTryLocker locker(this, true);
    computeHash();
}

bool VYNItemContainer::checkChildLocks(bool write, int timeoutMs)
{
    RWTryLocker own(&lock, write, timeoutMs);
    if (!write)
        return false;
    bool result = false;
    for (VYNItem *child : qAsConst(children)) {
        result = child->checkChildLocks(true, timeoutMs);
        if (result)
            break;
    }
    return result;
}
