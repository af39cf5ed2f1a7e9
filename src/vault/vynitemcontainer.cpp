#include "vynitemcontainer.h"

#include "fileutils.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer_p.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Sizes come from records written elsewhere: their sum stops at the ends of the range instead
// of overflowing.
qint64 addSize(qint64 sum, qint64 size)
{
    qint64 out = 0;
    if (__builtin_add_overflow(sum, size, &out))
        return size > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return out;
}

QString nameKey(const QString &name)
{
    return name.toCaseFolded();
}

// The index on disk still names the removed item until its holder is saved again: the data
// waits in the vault's queue for that save.
// Tells the vault's journal of a child added, renamed or taken out.
void noteJournalChange(VYNItemContainer *parent, VYNItem *item, bool removed)
{
    VYNItemContainer *top = parent->vaultContainer();
    if (VYNVault *vault = top ? top->asVault() : nullptr)
        vault->noteJournalChange(parent, item->getUuid(), removed);
}

void removeStored(VYNItemContainer *holder, const QString &path)
{
    if (path.isEmpty())
        return;
    VYNVault *vault = nullptr;
    if (holder->getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "no vault for removed stored data, kept" << path;
        return;
    }
    vault->queueStoredDeletion(path, holder);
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
    // Retired containers have no parent any more; this covers one deleted while still attached.
    try {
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
    if (targetPlace && uint(target) > uint(version))
        version = target;
    QString dir;
    {
        VYNItemTryLocker locker(vault, false);
        dir = vault->getVaultDir_imp();
    }
    if (dir.isEmpty()) // the vault's drive is absent
        return QString();
    const QString id = FileUtils::uuidHex(container->getUuid());
    if (version > 2)
        return dir + QStringLiteral("/idx/") + id;
    return dir + QLatin1Char('/') + id.left(2) + QLatin1Char('/') + id;
}

void VYNItemContainer::forgetIndexWatch()
{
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
    nameIndex.insert(nameKey(item->name), item);
    idIndex.insert(item->uuid, item);
    resetHash();
    noteJournalChange(this, item, false);
}

VYNItem *VYNItemContainer::takeChildAt_imp(int i)
{
    VYNItem *item = children.takeAt(i);
    nameIndex.remove(nameKey(item->name), item);
    idIndex.remove(item->uuid, item);
    resetHash();
    noteJournalChange(this, item, true);
    return item;
}

bool VYNItemContainer::takeChild_imp(VYNItem *item)
{
    const int i = children.indexOf(item);
    if (i < 0)
        return false;
    takeChildAt_imp(i);
    return true;
}

void VYNItemContainer::setChildren_imp(const QList<VYNItem *> &items)
{
    children = items;
    nameIndex.clear();
    nameIndex.reserve(items.size());
    idIndex.clear();
    idIndex.reserve(items.size());
    for (VYNItem *item : items) {
        item->parent = this;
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
    if (idIndex.remove(oldId, item))
        idIndex.insert(item->uuid, item);
}

void VYNItemContainer::childRenamed(VYNItem *item, const QString &oldName)
{
    if (nameIndex.remove(nameKey(oldName), item))
        nameIndex.insert(nameKey(item->name), item);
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

// ---- lookups --------------------------------------------------------------------------------

VYNItem *VYNItemContainer::findChild(const QString &name)
{
    ensureLoaded(false);
    return firstNamed(name);
}

bool VYNItemContainer::contains_imp(const QString &name)
{
    return findChild(name) != nullptr;
}

bool VYNItemContainer::contains(const QString &name)
{
    VYNItemTryLocker locker(this, false);
    return contains_imp(name);
}

VYNItem *VYNItemContainer::childAt_imp(int i)
{
    ensureLoaded(false);
    return (i >= 0 && i < children.size()) ? children.at(i) : nullptr;
}

VYNItem *VYNItemContainer::childAt(int i)
{
    VYNItemTryLocker locker(this, false);
    return childAt_imp(i);
}

int VYNItemContainer::childCount_imp()
{
    ensureLoaded(false);
    return children.size();
}

int VYNItemContainer::childCount()
{
    VYNItemTryLocker locker(this, false);
    return childCount_imp();
}

int VYNItemContainer::folderCount_imp()
{
    ensureLoaded(false);
    return int(
        std::count_if(children.cbegin(), children.cend(), [](VYNItem *child) { return child->type() != TypeFile; }));
}

int VYNItemContainer::folderCount()
{
    VYNItemTryLocker locker(this, false);
    return folderCount_imp();
}

VYNItemContainer *VYNItemContainer::findContainerByPath_imp(const QString &path)
{
    if (path == QLatin1String("/"))
        return this;
    QString trimmed = path;
    if (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const QStringList parts = trimmed.split(QLatin1Char('/'));
    VYNItemContainer *current = this;
    for (int i = parts.first().isEmpty() ? 1 : 0; i < parts.size(); ++i) {
        VYNItem *child = current->findChild(parts.at(i));
        if (!child || child->type() != TypeFolder)
            return nullptr;
        current = static_cast<VYNItemContainer *>(child);
    }
    return current;
}

VYNItemContainer *VYNItemContainer::findContainerByPath(const QString &path)
{
    VYNItemTryLocker locker(this, false);
    return findContainerByPath_imp(path);
}

VYNItem *VYNItemContainer::findItem(const QString &path)
{
    VYNItemTryLocker locker(this, false);
    if (path == QLatin1String("/"))
        return this;
    const QStringList parts = path.split(QLatin1Char('/'));
    VYNItemContainer *current = this;
    const int first = parts.first().isEmpty() ? 1 : 0;
    for (int i = first; i < parts.size(); ++i) {
        VYNItem *child = current->findChild(parts.at(i));
        if (!child)
            return nullptr;
        if (i == parts.size() - 1)
            return child;
        if (child->type() != TypeFolder)
            return nullptr;
        current = static_cast<VYNItemContainer *>(child);
    }
    return nullptr;
}

VYNItem *VYNItemContainer::findSameItem(VYNItem *item)
{
    // Equal items have the same name, so only that name's entries can match.
    const QString key = nameKey(item->name);
    VYNItem *found = nullptr;
    int foundPos = -1;
    for (auto it = nameIndex.constFind(key); it != nameIndex.constEnd() && it.key() == key; ++it) {
        if (!(*it.value() == *item))
            continue;
        if (!found) {
            found = it.value();
            continue;
        }
        if (foundPos < 0)
            foundPos = children.indexOf(found);
        const int pos = children.indexOf(it.value());
        if (pos < foundPos) {
            found = it.value();
            foundPos = pos;
        }
    }
    return found;
}

QString VYNItemContainer::makeUniqueName(const QString &name)
{
    QString candidate = name;
    for (int n = 1; contains_imp(candidate); ++n)
        candidate = name + QLatin1Char('_') + QString::number(n);
    return candidate;
}

bool VYNItemContainer::isValidFileName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[^/\\:*?\"<>|]+\\z"));
    return !name.isEmpty() && pattern.match(name).hasMatch();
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
    QString stored;
    if (VYNItemContainer *container = asContainer(child)) {
        VYNItemTryLocker childLocker(container, true, VYNItemTryLocker::defaultTimeout(), true);
        container->deleteAll_imp(this);
        // A vault has no folder index: its "index.dat" goes with its own removal.
        if (!container->isVault())
            stored = getIndexFilePhysicalName(container, false);
    } else if (auto *file = qobject_cast<VYNFile *>(child)) {
        stored = file->getFullPhysicalFileName();
    }
    takeChild_imp(child);
    retire(child);
    removeStored(this, stored);
    return true;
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

void VYNItemContainer::deleteAll_imp(VYNItemContainer *holder)
{
    LOG_DEBUG << "deleteAll on" << name;
    // Its children are not known: removed, its index would go with the stored files it names.
    refuseIfDamaged_imp();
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
            container->deleteAll_imp(holder);
            stored = getIndexFilePhysicalName(container, false);
        } else if (auto *file = qobject_cast<VYNFile *>(child)) {
            stored = file->getFullPhysicalFileName_imp();
        }
        retire(child);
        removeStored(holder, stored);
    }
}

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
        if (stop && stop->load())
            return false;
        const int t = child->type();
        VYNItemContainer *container = (t == TypeFolder || t == TypeVault) ? asContainer(child) : nullptr;
        if (container && !container->forEachContainer(callback, stop))
            return false;
    }
    callback(this);
    return true;
}

bool VYNItemContainer::collectTransferEntries(
    const QList<VYNItem *> &items, TransferList &out, const QString &targetBase, qint64 &totalSize)
{
    bool ok = true;
    for (VYNItem *item : items) {
        const int t = item->type();
        TransferEntry entry;
        entry.localPath = targetBase + QLatin1Char('/') + item->getName();
        entry.vaultPath = item->getFullName();
        if (t == TypeFolder || t == TypeVault || t == TypeContainer) {
            entry.isFolder = true;
            out.append(entry);
            auto *container = static_cast<VYNItemContainer *>(item);
            if (!container->isLoaded())
                container->load();
            ok = collectTransferEntries(container->lockedChildren(), out, entry.localPath, totalSize) && ok;
        } else if (t == TypeFile) {
            entry.size = item->getSize();
            totalSize = addSize(totalSize, entry.size);
            out.append(entry);
        } else {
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
            result += collectItems(container->lockedChildren(), path, paths);
        }
    }
    return result;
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
