#include "vynitemcontainer.h"

#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynitemcontainer_p.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

// The index on disk still names the removed item until its holder is saved again: the data
// waits in the vault's queue for that save. A file no index or journal on disk can name gives
// its room back at once (a full drive may be full of it).
void removeStored(VYNItemContainer *holder, const QString &path, bool mayBeNamed)
{
    if (path.isEmpty())
        return;
    if (!mayBeNamed) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            LOG_ERROR << "cannot remove" << path;
        return;
    }
    VYNVault *vault = nullptr;
    if (holder->getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "no vault for removed stored data, kept" << path;
        return;
    }
    vault->queueStoredDeletion(path, holder);
}

// Read before the item is retired: afterwards it may be freed on another thread. Folders'
// indexes always wait.
bool mayBeNamedOnDisk(VYNItem *item)
{
    auto *file = qobject_cast<VYNFile *>(item);
    return !file || file->mayBeNamedOnDisk();
}

}

// ---- creating children ----------------------------------------------------------------------

VYNVault *VYNItemContainer::addVault(const QString &name, const QString &vaultDir, int cipherId, const VYNKey &key)
{
    VYNItemTryLocker locker(this, true);
    // The name comes from the unencrypted "version.dat" and is joined to folder paths.
    if (!isSafeName(name)) {
        LOG_ERROR << "invalid vault name" << name;
        throw VYNException(VYNException::InvalidName);
    }
    QString unique = name;
    if (contains_imp(name)) {
        LOG_ERROR << "Name already exists";
        unique = makeUniqueName(name);
    }
    auto *vault = new VYNVault(this, unique, vaultDir, cipherId, key);
    appendChild_imp(vault);
    return vault;
}

VYNFolder *VYNItemContainer::addFolder(const QString &name)
{
    VYNItemTryLocker locker(this, true);
    return addFolder_imp(name);
}

VYNFolder *VYNItemContainer::addFolder_imp(const QString &name)
{
    if (!isSafeName(name)) {
        LOG_ERROR << "invalid folder name" << name;
        throw VYNException(VYNException::InvalidName);
    }
    refuseIfDamaged_imp();
    const QString unique = contains_imp(name) ? makeUniqueName(name) : name;
    auto *folder = new VYNFolder(this, unique);
    folder->setLoaded(true); // nothing stored to read yet
    appendChild_imp(folder);
    setSaveNeeded();
    return folder;
}

VYNFile *VYNItemContainer::addFile(const QString &sourcePath)
{
    VYNItemTryLocker locker(this, true);
    return addFile_imp(sourcePath);
}

VYNFile *VYNItemContainer::addFile_imp(const QString &sourcePath)
{
    refuseIfDamaged_imp();
    if (contains_imp(QFileInfo(sourcePath).fileName()))
        LOG_ERROR << "Name already exists";
    auto *file = new VYNFile(this, sourcePath);
    appendChild_imp(file);
    setSaveNeeded();
    return file;
}

VYNFile *VYNItemContainer::newFile()
{
    VYNItemTryLocker locker(this, true);
    return newFile_imp();
}

VYNFile *VYNItemContainer::newFile_imp()
{
    refuseIfDamaged_imp();
    auto *file = new VYNFile(this);
    appendChild_imp(file);
    setSaveNeeded();
    return file;
}

void VYNItemContainer::addItem_imp(VYNItem *item)
{
    refuseIfDamaged_imp();
    // A moved item may be in another thread's lock probe.
    item->setParentForProbes(this);
    appendChild_imp(item);
    setSaveNeeded();
}

void VYNItemContainer::addItem(VYNItem *item)
{
    VYNItemTryLocker locker(this, true);
    addItem_imp(item);
}

// ---- changing and removing children ---------------------------------------------------------

void VYNItemContainer::renameItem(const QString &oldName, const QString &newName)
{
    VYNItemTryLocker locker(this, true);
    renameItem_imp(oldName, newName);
}

void VYNItemContainer::renameItem_imp(const QString &oldName, const QString &newName)
{
    if (!contains_imp(oldName)) {
        LOG_ERROR << "file does not exists" << oldName;
        return;
    }
    if (QString::compare(oldName, newName, Qt::CaseInsensitive) == 0)
        return;
    if (!isSafeName(newName)) {
        LOG_ERROR << "invalid item name" << newName;
        throw VYNException(VYNException::InvalidName);
    }
    if (contains_imp(newName)) {
        LOG_ERROR << "Name already exists";
        throw VYNException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
    }
    VYNItem *child = findChild(oldName);
    {
        VYNItemTryLocker childLocker(child, true, VYNItemTryLocker::defaultTimeout(), true);
        child->setName_imp(newName);
    }
    if (VYNItemContainer *owner = child->parent) {
        VYNItemTryLocker ownerLocker(owner, true);
        owner->setSaveNeeded();
    }
}

void VYNItemContainer::renameChild(VYNItem *child, const QString &newName)
{
    VYNItemTryLocker locker(this, true);
    if (!child || child->parent != this || !children.contains(child))
        throw VYNException(QCoreApplication::translate("MainWindowClass", "Invalid current item name."));
    if (!isSafeName(newName)) {
        LOG_ERROR << "invalid item name" << newName;
        throw VYNException(VYNException::InvalidName);
    }
    const QList<VYNItem *> same = nameIndex.values(nameKey(newName));
    for (VYNItem *other : same) {
        if (other != child) {
            LOG_ERROR << "Name already exists";
            throw VYNException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
        }
    }
    {
        VYNItemTryLocker childLocker(child, true, VYNItemTryLocker::defaultTimeout(), true);
        child->setName_imp(newName);
    }
    if (!isRoot())
        setSaveNeeded();
}

bool VYNItemContainer::removeItem(const QString &name)
{
    VYNItemTryLocker locker(this, true);
    return removeItem_imp(name);
}

bool VYNItemContainer::removeItem_imp(const QString &name)
{
    VYNItem *child = findChild(name);
    if (!child) {
        setSaveNeeded();
        return false;
    }
    return removeItem_imp(child);
}

bool VYNItemContainer::removeItem(VYNItem *child)
{
    VYNItemTryLocker locker(this, true);
    return removeItem_imp(child);
}

bool VYNItemContainer::removeItem_imp(VYNItem *child)
{
    if (!child || child->parent != this || !children.contains(child)) {
        LOG_ERROR << "not a child of" << name;
        return false;
    }
    // Marked before anything is queued, so no save that missed the removal frees its data.
    setSaveNeeded();
    release_imp(child, true);
    return true;
}

bool VYNItemContainer::removeSetAside_imp(VYNItem *child)
{
    if (!child || child->parent != this || children.contains(child)) {
        LOG_ERROR << "not set aside from" << name;
        return false;
    }
    setSaveNeeded();
    release_imp(child, false);
    return true;
}

void VYNItemContainer::release_imp(VYNItem *child, bool attached)
{
    QString stored;
    QStringList damaged;
    QString told;
    if (VYNItemContainer *container = asContainer(child)) {
        VYNItemTryLocker childLocker(container, true, VYNItemTryLocker::defaultTimeout(), true);
        // A vault leaves whole: a damaged folder in it is left behind and told, never a vault
        // half emptied and still listed.
        container->deleteAll_imp(this, container->isVault() ? &damaged : nullptr);
        // A vault has no folder index: its "index.dat" goes with its own removal.
        if (!container->isVault())
            stored = getIndexFilePhysicalName(container, false);
        else if (!damaged.isEmpty())
            told = leftBehindText(container->getName(), damaged, container->getVaultDir_imp());
    } else if (auto *file = qobject_cast<VYNFile *>(child)) {
        stored = file->getFullPhysicalFileName();
    }
    const bool mayBeNamed = mayBeNamedOnDisk(child);
    if (attached)
        takeChild_imp(child);
    retire(child);
    removeStored(this, stored, mayBeNamed);
    if (!told.isEmpty())
        throw VYNException(VYNException::ReadFailed, told);
}

bool VYNItemContainer::detachOpenFile_imp(VYNFile *file)
{
    if (!file || file->parent != this || !children.contains(file)) {
        LOG_ERROR << "not a child of" << name;
        return false;
    }
    setSaveNeeded();
    const QString stored = file->getFullPhysicalFileName_imp();
    const bool mayBeNamed = file->mayBeNamedOnDisk();
    // The vault's writer changes the data in place whichever run made them, and so do the
    // handles once no folder leads to them.
    VYNVault *vault = nullptr;
    const bool inPlace = file->ownsStorage() || (getVault(vault) == VaultFound && vault && vault->holdsWriteLock());
    takeChild_imp(file);
    file->keepDetached(inPlace);
    // The open descriptor keeps the data readable after its name goes; the disk frees them at
    // the last close.
    removeStored(this, stored, mayBeNamed);
    if (QCoreApplication::instance())
        VYNFileSystem::instance()->announceRetiring(this);
    return true;
}

QString VYNItemContainer::leftBehindText(const QString &vaultName, const QStringList &folders, const QString &vaultDir)
{
    return QCoreApplication::translate("MainWindowClass",
        "The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them "
        "were left in %3.")
        .arg(vaultName, folders.join(QStringLiteral(", ")), vaultDir);
}

void VYNItemContainer::removeChild(const QString &name)
{
    VYNItemTryLocker locker(this, true, VYNItemTryLocker::defaultTimeout(), true);
    removeChild_imp(name);
}

void VYNItemContainer::removeChild_imp(const QString &name)
{
    const int i = int(std::find_if(children.cbegin(), children.cend(), [&name](VYNItem *child) {
        return child->name == name;
    }) - children.cbegin());
    if (i < children.size()) {
        VYNItem *child = takeChildAt_imp(i);
        if (VYNItemContainer *container = asContainer(child))
            container->clear_imp();
        retire(child);
    }
    setSaveNeeded();
}

void VYNItemContainer::removeChildItem(VYNItem *item)
{
    VYNItemTryLocker locker(this, true, VYNItemTryLocker::defaultTimeout(), true);
    removeChildItem_imp(item);
}

void VYNItemContainer::removeChildItem_imp(VYNItem *item)
{
    takeChild_imp(item);
    setSaveNeeded();
}

void VYNItemContainer::freeChild(VYNItem *item)
{
    if (takeChild_imp(item)) {
        if (VYNItemContainer *container = asContainer(item))
            container->clear_imp();
        retire(item);
    }
    setSaveNeeded();
}

void VYNItemContainer::freeDetached_imp(VYNItem *item)
{
    // Its index watch is found through the vault above it.
    item->setParentForProbes(this);
    if (VYNItemContainer *container = asContainer(item))
        container->clear_imp();
    retire(item);
}

void VYNItemContainer::clear()
{
    VYNItemTryLocker locker(this, true, -1, true);
    clear_imp();
}

void VYNItemContainer::clear_imp()
{
    while (!children.isEmpty()) {
        VYNItem *child = takeChildAt_imp(0);
        if (VYNItemContainer *container = asContainer(child))
            container->clear_imp();
        retire(child);
    }
}

void VYNItemContainer::deleteAll()
{
    VYNItemTryLocker locker(this, true, VYNItemTryLocker::defaultTimeout(), true);
    deleteAll_imp();
}

void VYNItemContainer::deleteAll_imp(VYNItemContainer *holder, QStringList *damaged)
{
    LOG_DEBUG << "deleteAll on" << name;
    // Its children are not known: removed, its index would go with the stored files it names.
    if (damaged) {
        ensureLoaded(true);
        if (isIndexDamaged()) {
            LOG_ERROR << "a damaged folder and the files it names are left behind" << getPath_imp();
            damaged->append(getPath_imp());
            return;
        }
    } else {
        refuseIfDamaged_imp();
    }
    // A removed folder is named by its parent's index until that is saved: the whole subtree
    // waits for that save.
    if (!holder) {
        holder = this;
        setSaveNeeded();
    }
    // Sub-folders never opened still have children and index files on disk.
    ensureLoaded(true);
    while (!children.isEmpty()) {
        VYNItem *child = takeChildAt_imp(0);
        QString stored;
        if (VYNItemContainer *container = asContainer(child)) {
            container->deleteAll_imp(holder, damaged);
            // A damaged folder's index stays with what it names.
            if (!container->isIndexDamaged())
                stored = getIndexFilePhysicalName(container, false);
        } else if (auto *file = qobject_cast<VYNFile *>(child)) {
            stored = file->getFullPhysicalFileName_imp();
        }
        const bool mayBeNamed = mayBeNamedOnDisk(child);
        retire(child);
        removeStored(holder, stored, mayBeNamed);
    }
}
