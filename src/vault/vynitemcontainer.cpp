/*
 * Keeps a container's child list, its sub-folder count and its name and id lookups in step. Single
 * children come and go through appendChild_imp() and takeChildAt_imp(), which update all four,
 * reset the hash and tell the vault's journal; setChildren_imp() swaps the whole set and does
 * neither of the last two. Lookups go through the hashes and fall back on list order when a key
 * occurs twice. The code also works out where a container's index file lies, so that its watch can
 * be dropped before the container is disposed of.
 */
#include "vynitemcontainer.h"

#include "fileutils.h"
#include "threadannotations.h"
#include "vynitemcontainer_p.h"
#include "vynlogging.h"
#include "vynvault.h"

namespace {

// Tells the vault's journal of a child added, renamed or taken out.
void noteJournalChange(VYNItemContainer *parent, VYNItem *item, bool removed)
{
    // In a tree without a vault there is no journal to tell, and the change passes silently.
    VYNItemContainer *top = parent->vaultContainer();
    if (VYNVault *vault = top ? top->asVault() : nullptr)
        vault->noteJournalChange(parent, item->getUuid(), removed);
}

}

VYNItemContainer::VYNItemContainer(const QString &name, VYNItemContainer *parent)
    : VYNItem(name)
{
    this->parent = parent;
}

VYNItemContainer::VYNItemContainer(const QString &name, VYNItemContainer *parent, FromRecord tag)
    : VYNItem(name, tag)
{
    this->parent = parent;
}

VYNItemContainer::~VYNItemContainer()
{
    // Before its members go: the acquire of VYNItem's destructor comes after them.
    threadAcquire(this);
    // Retired containers have no parent any more; this covers one deleted while still attached.
    try {
        // An exception that left a destructor would end the program, so a failure here is only
        // logged.
        forgetIndexWatch();
    } catch (const std::exception &e) {
        LOG_ERROR << "index watch not removed:" << e.what();
    }
}

int VYNItemContainer::type() const
{
    return TypeContainer;
}

// ---- vault answers --------------------------------------------------------------------------

int VYNItemContainer::getFormatVersion() const
{
    return 0;
}

int VYNItemContainer::getTargetFormatVersion() const
{
    return 0;
}

QString VYNItemContainer::getVaultDir_imp() const
{
    return QString();
}

void VYNItemContainer::removeIndexWatcher_imp(const QString &) { }

QString VYNItemContainer::getIndexFilePhysicalName(VYNItemContainer *container, bool targetPlace)
{
    VYNItemContainer *vault = container ? container->vaultContainer() : nullptr;
    if (!vault) {
        LOG_ERROR << "getFullPhysicalFileName failed";
        return QString();
    }
    int version = vault->getFormatVersion();
    const int target = vault->getTargetFormatVersion();
    // With versions 2 and 3, the target place is that of 3; a target of 1 leaves 2 in force.
    if (targetPlace && uint(target) > uint(version))
        version = target;
    QString dir;
    {
        // The lock covers only the reading of the directory and is released before the path is put
        // together.
        VYNItemTryLocker locker(vault, false);
        dir = vault->getVaultDir_imp();
    }
    if (dir.isEmpty()) // the vault's drive is absent
        return QString();
    const QString id = FileUtils::uuidHex(container->getUuid());
    // For an id text starting with "ab12", version 3 gives "/idx/ab12..." below the vault's
    // directory, and version 2 gives "/ab/ab12...".
    if (version > 2)
        return dir + QStringLiteral("/idx/") + id;
    return dir + QLatin1Char('/') + id.left(2) + QLatin1Char('/') + id;
}

void VYNItemContainer::forgetIndexWatch()
{
    // The vault is reached through the parent, so an item without one has no watch that could be
    // found.
    if (!parent)
        return;
    VYNItemContainer *vault = vaultContainer();
    if (!vault || vault == this)
        return;
    vault->removeIndexWatcher_imp(getIndexFilePhysicalName(this, false));
}

// ---- children list --------------------------------------------------------------------------

void VYNItemContainer::appendChild_imp(VYNItem *item)
{
    children.append(item);
    if (item->type() != TypeFile)
        ++subFolders;
    nameIndex.insert(nameKey(item->name), item);
    idIndex.insert(item->uuid, item);
    resetHash();
    noteJournalChange(this, item, false);
}

VYNItem *VYNItemContainer::takeChildAt_imp(int i)
{
    VYNItem *item = children.takeAt(i);
    if (item->type() != TypeFile)
        --subFolders;
    // Removing by key and item together spares a sibling with the same name or id. The item must
    // still carry the name and id it was entered under, or a stale pointer stays behind. Its
    // parent is left set, because retire() needs it to reach the vault.
    nameIndex.remove(nameKey(item->name), item);
    idIndex.remove(item->uuid, item);
    resetHash();
    noteJournalChange(this, item, true);
    return item;
}

bool VYNItemContainer::takeChild_imp(VYNItem *item)
{
    const int i = children.indexOf(item);
    // freeChild() relies on this answer to leave alone an item that is not in the list.
    if (i < 0)
        return false;
    takeChildAt_imp(i);
    return true;
}

void VYNItemContainer::setChildren_imp(const QList<VYNItem *> &items)
{
    // The former children are dropped from the list without being disposed of; they remain the
    // caller's concern.
    children = items;
    subFolders = 0;
    nameIndex.clear();
    nameIndex.reserve(items.size());
    idIndex.clear();
    idIndex.reserve(items.size());
    for (VYNItem *item : items) {
        item->parent = this;
        if (item->type() != TypeFile)
            ++subFolders;
        nameIndex.insert(nameKey(item->name), item);
        idIndex.insert(item->uuid, item);
    }
}

VYNItem *VYNItemContainer::childById_imp(const QUuid &id)
{
    ensureLoaded(false);
    auto it = idIndex.constFind(id);
    if (it == idIndex.constEnd())
        return nullptr;
    VYNItem *found = it.value();
    // Equal keys sit next to each other in the hash but not in list order, so a second match calls
    // for a scan of the list.
    if (++it != idIndex.constEnd() && it.key() == id) {
        for (VYNItem *child : children) {
            if (child->uuid == id)
                return child;
        }
    }
    return found;
}

VYNItem *VYNItemContainer::firstNamed(const QString &name) const
{
    const QString key = nameKey(name);
    auto it = nameIndex.constFind(key);
    if (it == nameIndex.constEnd())
        return nullptr;
    VYNItem *first = it.value();
    int firstPos = -1;
    // Siblings that differ only in case come from old or damaged indexes: take the first in list order.
    for (++it; it != nameIndex.constEnd() && it.key() == key; ++it) {
        // Positions are looked up only once a second match turns up, which spares a unique name
        // the scan. Matches at 7, 3 and 5 yield the child at 3.
        if (firstPos < 0)
            firstPos = children.indexOf(first);
        const int pos = children.indexOf(it.value());
        if (pos < firstPos) {
            first = it.value();
            firstPos = pos;
        }
    }
    return first;
}

void VYNItemContainer::childIdChanged(VYNItem *item, const QUuid &oldId)
{
    // The item must already carry its new id. One that was not entered under the old id is not
    // added.
    if (idIndex.remove(oldId, item))
        idIndex.insert(item->uuid, item);
}

void VYNItemContainer::childRenamed(VYNItem *item, const QString &oldName)
{
    if (nameIndex.remove(nameKey(oldName), item))
        nameIndex.insert(nameKey(item->name), item);
    // Told even when the name lookup held no entry for the old name.
    noteJournalChange(this, item, false);
}

QList<VYNItem *> VYNItemContainer::lockedChildren()
{
    VYNItemTryLocker locker(this, false);
    // A copy of its own, made under the lock: a shared one would be copied at the caller's first
    // non-const use, outside the lock, while a writer may be sorting the list in place.
    QList<VYNItem *> copy = children;
    copy.detach();
    return copy;
}

void VYNItemContainer::retire(VYNItem *item)
{
    // The watch goes first: once disposed of, the item may no longer be touched.
    if (VYNItemContainer *container = asContainer(item))
        container->forgetIndexWatch();
    VYNItem::dispose(item);
}

void VYNItemContainer::discardUnattached(VYNItem *item)
{
    // Never attached, never shared; without a parent its destructor leaves the vault alone (it
    // may carry the id of a live child).
    item->parent = nullptr;
    delete item;
}

// ---- folder ---------------------------------------------------------------------------------

VYNFolder::VYNFolder(VYNItemContainer *parent, const QString &name)
    : VYNItemContainer(name, parent)
{
}

VYNFolder::VYNFolder(VYNItemContainer *parent, FromRecord tag)
    : VYNItemContainer(QStringLiteral("load"), parent, tag)
{
}

VYNFolder::~VYNFolder() = default;

int VYNFolder::type() const
{
    return TypeFolder;
}

bool VYNFolder::isRoot() const
{
    // renameChild() marks a container for saving only when this is false.
    return false;
}

bool VYNFolder::canAddFolders() const
{
    return true;
}

bool VYNFolder::canAddFiles() const
{
    return true;
}
