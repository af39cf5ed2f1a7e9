/*
 * Walks the tree below a container to count files, call back for folders, or flatten items into
 * lists for a transfer. Each walk recurses through lockedChildren and loads a folder before going
 * into it. The transfer walk can note folders it cannot read and go on, while the plain collection
 * lets a failed load end it.
 */
#include "vynitemcontainer.h"

#include "vynexception.h"
#include "vynitemcontainer_p.h"

// ---- walks ----------------------------------------------------------------------------------

int VYNItemContainer::countFiles(VYNItemContainer *c)
{
    VYNItemContainer *top = c ? c : this;
    top->ensureLoaded(true);
    int count = 0;
    for (VYNItem *child : top->lockedChildren()) {
        if (child->type() == TypeFile)
            ++count;
        else if (VYNItemContainer *container = asContainer(child))
            count += countFiles(container);
    }
    return count;
}

bool VYNItemContainer::forEachContainer(
    const std::function<void(VYNItemContainer *)> &callback, const std::atomic<int> *stop)
{
    if (!loaded.load()) {
        Utils::waitWithEvents(1);
        ensureLoaded(true);
    }
    for (VYNItem *child : lockedChildren()) {
        // Tested before each child, so a request to stop ends the walk between children; the false
        // return then keeps the callback from running for the containers above.
        if (stop && stop->load())
            return false;
        const int t = child->type();
        VYNItemContainer *container = (t == TypeFolder || t == TypeVault) ? asContainer(child) : nullptr;
        if (container && !container->forEachContainer(callback, stop))
            return false;
    }
    // Children come first: for a folder A holding B, the callback gets B, then A.
    callback(this);
    return true;
}

bool VYNItemContainer::loadForTransfer(VYNItemContainer *container, QStringList *damaged, UnloadedList *unloaded)
{
    try {
        container->load();
        return true;
    } catch (const VYNException &e) {
        // The damage is noted on the folder; the caller names it.
        if (damaged && e.code() != VYNException::Locked && container->isIndexDamaged())
            return true;
        if (!unloaded)
            throw;
        unloaded->append({ container->getFullName(), QString::fromUtf8(e.what()) });
        return false;
    }
}

bool VYNItemContainer::collectTransferEntries(const QList<VYNItem *> &items, TransferList &out,
    const QString &targetBase, qint64 &totalSize, QStringList *damaged, UnloadedList *unloaded)
{
    bool ok = true;
    for (VYNItem *item : items) {
        const int t = item->type();
        TransferEntry entry;
        entry.localPath = targetBase + QLatin1Char('/') + item->getName();
        entry.vaultPath = item->getFullName();
        if (t == TypeFolder || t == TypeVault || t == TypeContainer) {
            entry.isFolder = true;
            auto *container = static_cast<VYNItemContainer *>(item);
            if (!container->isLoaded() && !loadForTransfer(container, damaged, unloaded))
                continue;
            if (damaged && container->isIndexDamaged()) {
                damaged->append(entry.vaultPath);
                continue;
            }
            // A folder precedes its contents in the list, and one that was damaged or not loaded
            // has no entry at all.
            out.append(entry);
            // The call stands left of the && so that this folder is still collected after an
            // earlier one gave false.
            ok = collectTransferEntries(container->lockedChildren(), out, entry.localPath, totalSize, damaged, unloaded)
                && ok;
        } else if (t == TypeFile) {
            entry.size = item->getSize();
            totalSize = addSize(totalSize, entry.size);
            out.append(entry);
        } else {
            // An item of another type ends this list at once; entries already added stay in out.
            return false;
        }
    }
    return ok;
}

QList<VYNItem *> VYNItemContainer::collectItems(
    const QList<VYNItem *> &items, const QString &basePath, QStringList &paths)
{
    QList<VYNItem *> result;
    for (VYNItem *item : items) {
        const QString path = basePath.isEmpty() ? item->getName() : basePath + QLatin1Char('/') + item->getName();
        result.append(item);
        paths.append(path);
        const int t = item->type();
        if (t == TypeFolder || t == TypeVault || t == TypeContainer) {
            auto *container = static_cast<VYNItemContainer *>(item);
            if (!container->isLoaded())
                container->load();
            // Items and paths grow in the same order, so equal positions belong together if paths
            // came in empty: folder a with b.txt gives "a", "a/b.txt".
            result += collectItems(container->lockedChildren(), path, paths);
        }
    }
    return result;
}
