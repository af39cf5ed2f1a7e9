#include "vynitemcontainer.h"

#include "fileutils.h"
#include "storeddata.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer_p.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>

#include <memory>
#include <optional>

namespace {

// Holds a container's load guard; the lookups of the load itself pass through.
class LoadGuardLocker
{
public:
    LoadGuardLocker(QMutex &guard, std::atomic<Qt::HANDLE> &loader)
        : guard(guard)
        , loader(loader)
    {
        if (!guard.tryLock(VYNItemTryLocker::defaultTimeout()))
            throw VYNException(VYNException::Locked);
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
    if (getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        return VYNException::GeneralError;
    }
    const QString path = getIndexFilePhysicalName(this, false);
    QList<VYNItem *> items;
    const int read = readIndexFile(vault, path, items);
    if (read != VYNException::NoError)
        return read;

    clear_imp(); // the old children no record matched
    setChildren_imp(items);
    setLoaded(true);
    indexTime = FileUtils::lastModified(path);
    vault->addIndexWatcher_imp(this, path);
    saveNeeded.store(false);
    return VYNException::NoError;
}

int VYNItemContainer::readIndexFile(VYNVault *vault, const QString &path, QList<VYNItem *> &items)
{
    VYNCryptoFile file(path);
    int cipherId = vault->getCipherId();
    int storedVersion = 0;
    QString headerName = QStringLiteral("/"); // not empty: the file header is read
    const int opened = file.open(QIODevice::ReadOnly, &cipherId, vault->getKey(), &storedVersion, &headerName);
    if (opened != VYNCryptoFile::Done) {
        LOG_ERROR << "could not read index file. crypto read returned" << opened;
        return opened == VYNCryptoFile::WrongKey ? VYNException::WrongKey : VYNException::GeneralError;
    }
    VYNDataStream fileIn(&file);
    QByteArray plain;
    std::unique_ptr<QDataStream> holder;
    QDataStream *in = payloadStream(fileIn, vault->getFormatVersion() > 2, plain, holder);
    if (!in)
        return VYNException::GeneralError;
    readRecords(*in, storedVersion, items);
    return VYNException::NoError;
}

bool VYNItemContainer::collectStoredIds(VYNVault *vault, QList<QUuid> folders, QSet<QString> &ids)
{
    // A scratch container, linked up but never attached, reads the records: nothing of it reaches
    // the tree, and it leaves before its destructor could forget a live folder's watch.
    VYNFolder scratch(vault, QStringLiteral("scan"));
    struct Unlink
    {
        VYNFolder &folder;
        ~Unlink() { folder.parent = nullptr; }
    } unlink { scratch };
    bool complete = true;
    while (!folders.isEmpty()) {
        scratch.setUuid(folders.takeLast());
        QList<VYNItem *> items;
        try {
            if (scratch.readIndexFile(vault, getIndexFilePhysicalName(&scratch, false), items) != VYNException::NoError)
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
    if (self->getVault(vault) == VYNItem::VaultFound)
        saveLock.emplace(vault->getSaveMutex());
    VYNItemTryLocker locker(self, false);
    return self->save_imp();
}

int VYNItemContainer::save_imp()
{
    if (!(saveNeeded.load() && loaded.load())) {
        int result = VYNException::NoError;
        for (VYNItem *child : qAsConst(children)) {
            if (child->type() == TypeFolder) {
                if (VYNItemContainer *folder = asContainer(child)) {
                    const int r = folder->save_imp();
                    result = result != VYNException::NoError ? result : r;
                }
            }
        }
        size = getSize_imp();
        return result;
    }
    LOG_DEBUG << "saving folder " << name;
    VYNVault *vault = nullptr;
    if (getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        return VYNException::GeneralError;
    }
    QMutexLocker saveLock(vault->getSaveMutex());
    const QString path = getIndexFilePhysicalName(this, true);
    if (path.isEmpty()) {
        LOG_ERROR << "could not write index list: the vault folder is unavailable";
        return VYNException::GeneralError;
    }
    FileUtils::mkpath(FileUtils::absolutePath(path));
    // A folder saved for the first time has no watch to drop.
    if (vault->isIndexWatched(path))
        vault->removeIndexWatcher(path);
    vault->reportSyncProgress(tr("Updating folder info") + QLatin1Char(' ') + getPath_imp());

    const quint64 mark = vault->deletionMark();
    // Cleared first: a change while the records are written is saved by the next save.
    saveNeeded.store(false);
    int childResult = VYNException::NoError;
    if (writeIndexFile(vault, path, childResult) != VYNException::NoError) {
        saveNeeded.store(true);
        return VYNException::GeneralError;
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
    if (opened != VYNCryptoFile::Done) {
        LOG_ERROR << "could not write index list" << opened << file.errorString();
        return VYNException::GeneralError;
    }
    QByteArray records;
    {
        VYNDataStream out(&records, QIODevice::WriteOnly);
        for (VYNItem *child : qAsConst(children)) {
            const int r = child->serialize_imp(out, format);
            childResult = childResult != VYNException::NoError ? childResult : r;
        }
    }
    bool written = false;
    if (format > 2) {
        VYNDataStream out(&file);
        out << qCompress(records, StoredData::IndexCompressionLevel);
        written = out.status() == QDataStream::Ok;
    } else {
        written = file.write(records) == records.size();
    }
    written = written && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        LOG_ERROR << "could not write index list" << tmpPath << file.errorString();
        QFile::remove(tmpPath);
        return VYNException::GeneralError;
    }
    if (!FileUtils::moveReplace(tmpPath, path)) {
        LOG_ERROR << "rename" << tmpPath << "to" << path << "failed";
        QFile::remove(tmpPath);
        return VYNException::GeneralError;
    }
    return VYNException::NoError;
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
    if (result != VYNException::NoError)
        return result; // the old index stays where it is
    const QString newPath = getIndexFilePhysicalName(container, true);
    if (oldPath == newPath)
        return VYNException::NoError;
    if (oldFiles) {
        oldFiles->append(oldPath);
        return VYNException::NoError;
    }
    VYNVault *vault = nullptr;
    if (container->getVault(vault) == VYNItem::VaultFound)
        vault->removeIndexWatcher_imp(oldPath);
    FileUtils::removeDelayed(oldPath, false);
    return VYNException::NoError;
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
    return VYNException::NoError;
}

void VYNItemContainer::deserialize(QDataStream &, int format)
{
    if (format >= 2)
        load_imp();
}

VYNItem *VYNItemContainer::readRecord(QDataStream &in, int format, VYNItemContainer *context, QString *parentPath)
{
    qint32 type = 0;
    QString path;
    in >> type >> path;
    if (parentPath)
        *parentPath = path;
    VYNItem *item = nullptr;
    if (type == TypeFolder)
        item = new VYNFolder(context, FromRecord());
    else if (type == TypeFile)
        item = new VYNFile(context, FromRecord());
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
    return item;
}

VYNItem *VYNItemContainer::readItem(QDataStream &in, int format, VYNItemContainer *parent)
{
    QString parentPath;
    VYNItem *item = readRecord(in, format, parent, &parentPath);
    if (!item)
        return nullptr;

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
