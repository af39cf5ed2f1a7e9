#include "vynitemcontainer.h"

#include "fileutils.h"
#include "storeddata.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

QString nameKey(const QString &name)
{
    return name.toCaseFolded();
}

VYNItemContainer *asContainer(VYNItem *item)
{
    return qobject_cast<VYNItemContainer *>(item);
}

// The index on disk still names the removed item until its holder is saved again: the data
// waits in the vault's queue for that save.
void removeStored(VYNItemContainer *holder, const QString &path)
{
    if (path.isEmpty())
        return;
    VYNVault *vault = nullptr;
    if (holder->getVault(vault) != 0) {
        LOG_ERROR << "no vault for removed stored data, kept" << path;
        return;
    }
    vault->queueStoredDeletion(path, holder);
}

int sign(qint64 value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int compareNumbers(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// What one child is compared by, worked out once per sort.
struct SortKey {
    VYNItem *item = nullptr;
    int type = 0;
    QString upperName;
    qint64 number = 0;
    QDateTime date;
};

int compareNames(const SortKey &a, const SortKey &b)
{
    return sign(QString::compare(a.upperName, b.upperName, Qt::CaseSensitive));
}

int compareKeys(const SortKey &a, const SortKey &b, int column)
{
    switch (column) {
    case 0:
        if (a.type != b.type)
            return a.type == VYNItem::TypeFile ? 1 : -1;
        return compareNames(a, b);
    case 1:
        // Higher type codes first (vaults, folders, files), then by name.
        if (a.type != b.type)
            return a.type > b.type ? -1 : 1;
        return compareNames(a, b);
    case 2:
    case 3:
        if (!a.date.isValid() || !b.date.isValid())
            return 0;
        return sign(a.date.secsTo(b.date));
    default:
        return compareNumbers(a.number, b.number);
    }
}

SortKey makeKey(VYNItem *item, int column)
{
    SortKey key;
    key.item = item;
    key.type = item->type();
    switch (column) {
    case 0:
    case 1:
        key.upperName = item->getName().toUpper();
        break;
    case 2:
        key.date = item->getModified();
        break;
    case 3:
        key.date = item->getCreated();
        break;
    case 4:
        key.number = item->getPhysicalSize();
        break;
    case 5:
        key.number = item->getSize();
        break;
    }
    return key;
}

bool wantsExchange(int value, int order)
{
    return (order == 0 && value > 0) || (order == 1 && value < 0);
}

// The exchange sort: for each position, every later item that compares before it takes its place.
void exchangeSort(std::vector<SortKey> &keys, int column, int order)
{
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j) {
            if (wantsExchange(compareKeys(keys[i], keys[j], column), order))
                std::swap(keys[i], keys[j]);
        }
    }
}

// A consistent comparison gives, for pairwise distinct keys, exactly the order of the exchange
// sort in n log n steps. Ties, invalid dates and mixed container types fall back to it.
bool fastSortApplies(const std::vector<SortKey> &keys, int column)
{
    if (column == 0) {
        int containerType = 0;
        for (const SortKey &k : keys) {
            if (k.type == VYNItem::TypeFile)
                continue;
            if (containerType && containerType != k.type)
                return false;
            containerType = k.type;
        }
    }
    if (column == 2 || column == 3) {
        for (const SortKey &k : keys) {
            if (!k.date.isValid())
                return false;
        }
    }
    return true;
}

void sortKeys(std::vector<SortKey> &keys, int column, int order)
{
    if (fastSortApplies(keys, column)) {
        std::vector<SortKey> sorted = keys;
        std::sort(sorted.begin(), sorted.end(), [column, order](const SortKey &a, const SortKey &b) {
            return wantsExchange(compareKeys(b, a, column), order);
        });
        bool distinct = true;
        for (size_t k = 0; k + 1 < sorted.size() && distinct; ++k)
            distinct = wantsExchange(compareKeys(sorted[k + 1], sorted[k], column), order);
        if (distinct) {
            keys.swap(sorted);
            return;
        }
    }
    exchangeSort(keys, column, order);
}

// Holds a container's load guard; the lookups of the load itself pass through.
class LoadGuardLocker
{
public:
    LoadGuardLocker(QMutex &guard, std::atomic<Qt::HANDLE> &loader)
        : guard(guard)
        , loader(loader)
    {
        if (!guard.tryLock(VYNItemTryLocker::defaultTimeout()))
            throw VYNException(int(VYNException::LockedCode));
        loader.store(QThread::currentThreadId());
    }
    ~LoadGuardLocker()
    {
        loader.store(nullptr);
        guard.unlock();
    }

private:
    QMutex &guard;
    std::atomic<Qt::HANDLE> &loader;
};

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

void VYNItemContainer::removeIndexWatcher_imp(const QString &)
{
}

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
}

VYNItem *VYNItemContainer::takeChildAt_imp(int i)
{
    VYNItem *item = children.takeAt(i);
    nameIndex.remove(nameKey(item->name), item);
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
    for (VYNItem *item : items) {
        item->parent = this;
        nameIndex.insert(nameKey(item->name), item);
    }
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

void VYNItemContainer::childRenamed(VYNItem *item, const QString &oldName)
{
    if (nameIndex.remove(nameKey(oldName), item))
        nameIndex.insert(nameKey(item->name), item);
}

QList<VYNItem *> VYNItemContainer::lockedChildren()
{
    VYNItemTryLocker locker(this, false);
    return children;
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

// ---- loading and saving ---------------------------------------------------------------------

int VYNItemContainer::runLoad(bool throughSlot)
{
    return throughSlot ? load_imp() : VYNItemContainer::load_imp();
}

void VYNItemContainer::ensureLoaded(bool throughSlot)
{
    // A vault is loaded only on request, with its key: never by a lookup.
    if (loaded.load() || isVault() || loaderThread.load() == QThread::currentThreadId())
        return;
    LoadGuardLocker guard(loadGuard, loaderThread);
    if (!loaded.load())
        runLoad(throughSlot);
}

int VYNItemContainer::load()
{
    VYNItemTryLocker locker(this, true);
    if (loaderThread.load() == QThread::currentThreadId())
        return load_imp();
    LoadGuardLocker guard(loadGuard, loaderThread);
    return load_imp();
}

int VYNItemContainer::load_imp()
{
    LOG_DEBUG << "loading folder" << getPath_imp();
    VYNVault *vault = nullptr;
    if (getVault(vault) != 0) {
        LOG_ERROR << "getVault failed";
        return 1;
    }
    const QString path = getIndexFilePhysicalName(this, false);
    QList<VYNItem *> items;
    const int read = readIndexFile(vault, path, items);
    if (read != 0)
        return read;

    clear_imp(); // the old children no record matched
    setChildren_imp(items);
    setLoaded(true);
    indexTime = FileUtils::lastModified(path);
    vault->addIndexWatcher_imp(this, path);
    saveNeeded.store(false);
    return 0;
}

int VYNItemContainer::readIndexFile(VYNVault *vault, const QString &path, QList<VYNItem *> &items)
{
    VYNCryptoFile file(path);
    int cipherId = vault->getCipherId();
    int storedVersion = 0;
    QString headerName = QStringLiteral("/"); // not empty: the file header is read
    const int opened = file.open(QIODevice::ReadOnly, &cipherId, vault->getKey(), &storedVersion, &headerName);
    if (opened != 0) {
        LOG_ERROR << "could not read index file. crypto read returned" << opened;
        return opened == 4 ? 12 : 1;
    }
    VYNDataStream fileIn(&file);
    QByteArray plain;
    std::unique_ptr<QDataStream> holder;
    QDataStream *in = payloadStream(fileIn, vault->getFormatVersion() > 2, plain, holder);
    if (!in)
        return 1;
    readRecords(*in, storedVersion, items);
    return 0;
}

bool VYNItemContainer::collectStoredIds(VYNVault *vault, QList<QUuid> folders, QSet<QString> &ids)
{
    // A scratch container, linked up but never attached, reads the records: nothing of it reaches
    // the tree, and it leaves before its destructor could forget a live folder's watch.
    VYNFolder scratch(vault, QStringLiteral("scan"));
    struct Unlink {
        VYNFolder &folder;
        ~Unlink() { folder.parent = nullptr; }
    } unlink { scratch };
    bool complete = true;
    while (!folders.isEmpty()) {
        scratch.setUuid(folders.takeLast());
        QList<VYNItem *> items;
        try {
            if (scratch.readIndexFile(vault, getIndexFilePhysicalName(&scratch, false), items) != 0)
                complete = false;
        } catch (const VYNException &) {
            complete = false;
        }
        for (VYNItem *item : qAsConst(items)) {
            ids.insert(FileUtils::uuidHex(item->getUuid()));
            if (item->type() != TypeFile)
                folders.append(item->getUuid());
            discardUnattached(item);
        }
    }
    return complete;
}

QDataStream *VYNItemContainer::payloadStream(
    QDataStream &fileIn, bool compressed, QByteArray &plain, std::unique_ptr<QDataStream> &holder)
{
    if (!compressed)
        return &fileIn;
    QByteArray packed;
    fileIn >> packed;
    // The declared size is checked before anything is allocated: the file comes from outside.
    if (fileIn.status() != QDataStream::Ok || !StoredData::uncompress(packed, plain)) {
        LOG_ERROR << "damaged index payload";
        return nullptr;
    }
    holder = std::make_unique<VYNDataStream>(plain);
    return holder.get();
}

void VYNItemContainer::readRecords(QDataStream &in, int storedVersion, QList<VYNItem *> &items)
{
    const QList<VYNItem *> before = children;
    // These records are this container's children whatever version wrote them: installed here
    // once, never attached by their parent path as format 1 records are (that would attach one
    // twice, and clear_imp would free it while the new list still holds it). Both parse alike.
    const int recordFormat = qMax(storedVersion, 2);
    while (!in.atEnd()) {
        VYNItem *item = readItem(in, recordFormat, this);
        if (item)
            items.append(item);
        if (!item || namesContainerAbove(item)) {
            // A damaged index must not cost children: the next save would drop them.
            restoreChildren_imp(before, items);
            items.clear();
            throw VYNException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
        }
    }
}

bool VYNItemContainer::namesContainerAbove(VYNItem *item) const
{
    // Its index would be one being read already: a walk over the tree would load it without end.
    if (item->type() != TypeFolder)
        return false;
    for (const VYNItem *above = this; above; above = above->parent) {
        if (above->uuid == item->uuid) {
            LOG_ERROR << "damaged item record, the id of a folder above" << item->name;
            return true;
        }
    }
    return false;
}

void VYNItemContainer::restoreChildren_imp(const QList<VYNItem *> &before, const QList<VYNItem *> &readItems)
{
    const QSet<VYNItem *> old(before.cbegin(), before.cend());
    for (VYNItem *item : readItems) {
        if (!old.contains(item))
            discardUnattached(item);
    }
    setChildren_imp(before);
}

int VYNItemContainer::save() const
{
    auto *self = const_cast<VYNItemContainer *>(this);
    // The save mutex before the lock, as VYNVault::save: a thread that holds the mutex and then
    // locks this folder must not wait for a save that holds the lock and waits for the mutex.
    VYNVault *vault = nullptr;
    std::optional<QMutexLocker> saveLock;
    if (self->getVault(vault) == 0)
        saveLock.emplace(vault->getSaveMutex());
    VYNItemTryLocker locker(self, false);
    return self->save_imp();
}

int VYNItemContainer::save_imp()
{
    if (!(saveNeeded.load() && loaded.load())) {
        int result = 0;
        for (VYNItem *child : qAsConst(children)) {
            if (child->type() == TypeFolder) {
                if (VYNItemContainer *folder = asContainer(child)) {
                    const int r = folder->save_imp();
                    result = result ? result : r;
                }
            }
        }
        size = getSize_imp();
        return result;
    }
    LOG_DEBUG << "saving folder " << name;
    VYNVault *vault = nullptr;
    if (getVault(vault) != 0) {
        LOG_ERROR << "getVault failed";
        return 1;
    }
    QMutexLocker saveLock(vault->getSaveMutex());
    const QString path = getIndexFilePhysicalName(this, true);
    if (path.isEmpty()) {
        LOG_ERROR << "could not write index list: the vault folder is unavailable";
        return 1;
    }
    FileUtils::mkpath(FileUtils::absolutePath(path));
    vault->removeIndexWatcher(path);
    vault->reportSyncProgress(tr("Updating folder info") + QLatin1Char(' ') + getPath_imp());

    const quint64 mark = vault->deletionMark();
    // Cleared first: a change while the records are written is saved by the next save.
    saveNeeded.store(false);
    int childResult = 0;
    if (writeIndexFile(vault, path, childResult) != 0) {
        saveNeeded.store(true);
        return 1;
    }
    // Format 1 keeps every record in "index.dat": only the vault's own save frees anything.
    if (vault->getWriteFormatVersion() >= 2)
        vault->storedDataReleased(this, mark);
    indexTime = FileUtils::lastModified(path);
    vault->addIndexWatcher(this, getIndexFilePhysicalName(this, false));
    for (VYNItemContainer *c = this; c; c = c->parent)
        c->sizeDirty = true;
    size = getSize_imp();
    return childResult;
}

int VYNItemContainer::writeIndexFile(VYNVault *vault, const QString &path, int &childResult)
{
    const QString tmpPath = path + QStringLiteral(".tmp");
    const int format = vault->getWriteFormatVersion();
    VYNCryptoFile file(tmpPath);
    const int opened = file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, vault->getCipherId(),
        vault->getKey(), format, getInternalPath_imp() + QLatin1Char('/'));
    if (opened != 0) {
        LOG_ERROR << "could not write index list" << opened << file.errorString();
        return 1;
    }
    QByteArray records;
    {
        VYNDataStream out(&records, QIODevice::WriteOnly);
        for (VYNItem *child : qAsConst(children)) {
            const int r = child->serialize_imp(out, format);
            childResult = childResult ? childResult : r;
        }
    }
    bool written = false;
    if (format > 2) {
        VYNDataStream out(&file);
        out << qCompress(records, 6);
        written = out.status() == QDataStream::Ok;
    } else {
        written = file.write(records) == records.size();
    }
    written = written && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        LOG_ERROR << "could not write index list" << tmpPath << file.errorString();
        QFile::remove(tmpPath);
        return 1;
    }
    if (!FileUtils::moveReplace(tmpPath, path)) {
        LOG_ERROR << "rename" << tmpPath << "to" << path << "failed";
        QFile::remove(tmpPath);
        return 1;
    }
    return 0;
}

void VYNItemContainer::setLoaded(bool value)
{
    loaded.store(value);
}

void VYNItemContainer::setSaveNeeded()
{
    for (VYNItemContainer *c = this; c; c = c->parent)
        c->saveNeeded.store(true);
}

int VYNItemContainer::moveIndexToCurrentFormat(VYNItemContainer *container, QStringList *oldFiles)
{
    const QString oldPath = getIndexFilePhysicalName(container, false);
    container->setSaveNeeded();
    const int result = container->save_imp();
    if (result != 0)
        return result; // the old index stays where it is
    const QString newPath = getIndexFilePhysicalName(container, true);
    if (oldPath == newPath)
        return 0;
    if (oldFiles) {
        oldFiles->append(oldPath);
        return 0;
    }
    VYNVault *vault = nullptr;
    if (container->getVault(vault) == 0)
        vault->removeIndexWatcher_imp(oldPath);
    FileUtils::removeDelayed(oldPath, false);
    return 0;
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
    if (format <= 1 || sizeDirty)
        return recalcSize_imp();
    return size;
}

qint64 VYNItemContainer::recalcSize()
{
    VYNItemTryLocker locker(this, false);
    return recalcSize_imp();
}

qint64 VYNItemContainer::recalcSize_imp()
{
    ensureLoaded(false);
    qint64 sum = 0;
    for (VYNItem *child : qAsConst(children))
        sum += child->getSize_imp();
    size = sum;
    sizeDirty = false;
    return sum;
}

void VYNItemContainer::refreshChangedSize_imp()
{
    // The record carries the size: a changed folder's must be the sum now, not the last cached one.
    qint64 sum = 0;
    for (VYNItem *child : qAsConst(children)) {
        VYNItemContainer *container = asContainer(child);
        if (container && container->saveNeeded.load() && container->loaded.load())
            container->refreshChangedSize_imp();
        sum += child->getSize_imp();
    }
    size = sum;
    sizeDirty = false;
}

qint64 VYNItemContainer::getPhysicalSize()
{
    VYNItemTryLocker locker(this, false);
    return getPhysicalSize_imp();
}

qint64 VYNItemContainer::getPhysicalSize_imp()
{
    if (!loaded.load())
        return physicalSize;
    qint64 sum = 0;
    for (VYNItem *child : qAsConst(children))
        sum += child->getPhysicalSize_imp();
    return sum;
}

void VYNItemContainer::computeHash()
{
    hash = 0;
    for (VYNItem *child : qAsConst(children)) {
        if (child->type() == TypeFolder && child->getHash() == 0)
            child->computeHash();
        hash ^= child->getHash();
    }
    hash = nameHash(name, hash);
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

// ---- records --------------------------------------------------------------------------------

int VYNItemContainer::serialize(QDataStream &out, int format)
{
    VYNItemTryLocker locker(this, false);
    return serialize_imp(out, format);
}

int VYNItemContainer::serialize_imp(QDataStream &out, int format)
{
    if (saveNeeded.load() && loaded.load()) {
        computeHash();
        refreshChangedSize_imp();
    }
    VYNItem::serialize_imp(out, format);
    if (format >= 2)
        return save_imp();
    for (VYNItem *child : qAsConst(children))
        child->serialize_imp(out, format);
    return 0;
}

void VYNItemContainer::deserialize(QDataStream &, int format)
{
    if (format >= 2)
        load_imp();
}

VYNItem *VYNItemContainer::readItem(QDataStream &in, int format, VYNItemContainer *parent)
{
    qint32 type = 0;
    QString parentPath;
    in >> type >> parentPath;
    VYNItem *item = nullptr;
    if (type == TypeFolder)
        item = new VYNFolder(parent, FromRecord());
    else if (type == TypeFile)
        item = new VYNFile(parent, FromRecord());
    else
        return nullptr;
    item->VYNItem::deserialize(in, format);

    // Index files travel on drives and in backups: a cut record or a name that could leave its
    // folder marks the index as damaged.
    if (in.status() != QDataStream::Ok || !isSafeName(item->name)) {
        LOG_ERROR << "damaged item record, name" << item->name;
        discardUnattached(item);
        return nullptr;
    }

    VYNItemContainer *target = parent;
    if (format <= 1 && parent) {
        QString rest = parentPath;
        const int slash = rest.indexOf(QLatin1Char('/'));
        if ((slash < 0 ? rest : rest.left(slash)) == parent->name)
            rest = slash < 0 ? QString() : rest.mid(slash + 1);
        target = parent->findContainerByPath(rest);
        // Parents come before their children: a path that names no folder is damage, and the
        // record would be neither attached nor freed.
        if (!target) {
            LOG_ERROR << "damaged item record, no folder" << parentPath;
            discardUnattached(item);
            return nullptr;
        }
    }
    if (!target)
        return item;

    if (VYNItem *same = target->findSameItem(item)) {
        target->takeChild_imp(same);
        discardUnattached(item);
        item = same;
    }
    if (format <= 1)
        target->addItem(item);
    return item;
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
    return int(std::count_if(
        children.cbegin(), children.cend(), [](VYNItem *child) { return child->type() != TypeFile; }));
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
        throw VYNException(3);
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
        throw VYNException(3);
    }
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
    auto *file = new VYNFile(this);
    appendChild_imp(file);
    setSaveNeeded();
    return file;
}

void VYNItemContainer::addItem_imp(VYNItem *item)
{
    item->parent = this;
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
        throw VYNException(3);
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
    // Marked before anything is queued, so no save that missed the removal frees its data.
    setSaveNeeded();
    QString stored;
    if (VYNItemContainer *container = asContainer(child)) {
        VYNItemTryLocker childLocker(container, true, VYNItemTryLocker::defaultTimeout(), true);
        container->deleteAll_imp(this);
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
    const int i = int(std::find_if(children.cbegin(), children.cend(),
                          [&name](VYNItem *child) { return child->name == name; })
        - children.cbegin());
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

// ---- sorting --------------------------------------------------------------------------------

void VYNItemContainer::sort(int column, int order)
{
    VYNItemTryLocker locker(this, true);
    sort_imp(column, order);
}

void VYNItemContainer::sort_imp(int column, int order)
{
    if (children.size() < 2 || column < 0 || column > 5 || (order != 0 && order != 1))
        return;
    std::vector<SortKey> keys;
    keys.reserve(size_t(children.size()));
    for (VYNItem *child : qAsConst(children))
        keys.push_back(makeKey(child, column));
    sortKeys(keys, column, order);
    for (int i = 0; i < children.size(); ++i)
        children[i] = keys[size_t(i)].item;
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
            totalSize += entry.size;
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
