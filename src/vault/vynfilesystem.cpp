#include "vynfilesystem.h"

#include "runmark.h"
#include "threadannotations.h"

#include "filecipher.h"
#include "fileutils.h"
#include "utils.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "vynstickmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

// Runs wherever the root is linked in, before main() and so before the first settings store.
const bool hookInstalled = (installVaultTypeRegistration(), true);

} // namespace

// ---- the root ---------------------------------------------------------------------------------

VYNFileSystem::VYNFileSystem()
    : VYNItemContainer(QStringLiteral("Vaults"), nullptr)
{
    Q_UNUSED(hookInstalled);
    setLoaded(true);
}

VYNFileSystem *VYNFileSystem::instance()
{
    static VYNFileSystem *const root = new VYNFileSystem; // never destroyed: raw item pointers outlive main()
    return root;
}

void VYNFileSystem::announceRetiring(VYNItemContainer *container)
{
    QMutexLocker locker(&retiringMutex);
    if (retiringSet.contains(container))
        return;
    // The first pending notice posts the delivery; the others ride on it.
    if (retiring.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                threadAcquire(handoffToken());
                deliverRetiring();
            },
            Qt::QueuedConnection);
    retiring.append(container);
    retiringSet.insert(container);
}

void VYNFileSystem::deliverRetiring()
{
    QVector<VYNItemContainer *> pending;
    {
        QMutexLocker locker(&retiringMutex);
        pending.swap(retiring);
        retiringSet.clear();
    }
    for (VYNItemContainer *container : qAsConst(pending))
        emit itemsRetiring(container);
}

QString VYNFileSystem::getFullName()
{
    return QString();
}

QString VYNFileSystem::getPath()
{
    return QString();
}

QString VYNFileSystem::getPath_imp()
{
    return QString();
}

int VYNFileSystem::type() const
{
    return TypeRoot;
}

bool VYNFileSystem::isRoot() const
{
    return true;
}

bool VYNFileSystem::canAddFolders() const
{
    return false;
}

bool VYNFileSystem::canAddFiles() const
{
    return false;
}

bool VYNFileSystem::isUnlocked() const
{
    return false;
}

VYNFolder *VYNFileSystem::addFolder(const QString &)
{
    throw VYNException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

VYNFolder *VYNFileSystem::addFolder_imp(const QString &name)
{
    return addFolder(name);
}

VYNFile *VYNFileSystem::addFile(const QString &)
{
    throw VYNException(QStringLiteral("Not allow to add file in FileSystem root."));
}

VYNFile *VYNFileSystem::addFile_imp(const QString &sourcePath)
{
    return addFile(sourcePath);
}

VYNFile *VYNFileSystem::newFile()
{
    return addFile(QString());
}

VYNFile *VYNFileSystem::newFile_imp()
{
    return addFile(QString());
}

// Only the item's name changes; the vault folder and its files keep theirs.
void VYNFileSystem::renameItem(const QString &oldName, const QString &newName)
{
    VYNItem *child = findChild(oldName);
    if (!child)
        throw VYNException(QCoreApplication::translate("MainWindowClass", "Invalid current item name."));
    if (!isSafeName(newName))
        throw VYNException(VYNException::InvalidName);
    child->setName(newName);
}

bool VYNFileSystem::removeItem(const QString &name)
{
    QString told;
    if (VYNItem *child = findChild(name)) {
        VYNVault *vault = child->asVault();
        // An unavailable vault has no folder: there is nothing of it to delete on disk.
        QStringList leftBehind;
        if (vault && !vault->getVaultDir_imp().isEmpty())
            vault->unloadDeletingData(&leftBehind);
        if (!leftBehind.isEmpty())
            told = leftBehindText(vault->getName(), leftBehind, vault->getVaultDir_imp());
    }
    // Out of the root whatever stayed behind: it is told, never left half removed and listed.
    bool removed = false;
    try {
        removed = VYNItemContainer::removeItem(name);
    } catch (const VYNException &) {
        if (told.isEmpty())
            throw;
    }
    if (!told.isEmpty())
        throw VYNException(VYNException::ReadFailed, told);
    return removed;
}

// ---- lookups ----------------------------------------------------------------------------------

VYNItem *VYNFileSystem::getItemByPath(const QString &path)
{
    VYNItemTryLocker locker(this, false);
    if (path.isEmpty())
        return this;
    const QStringList parts = path.split(QLatin1Char('/'));
    VYNItemContainer *current = this;
    for (int i = 0; i < parts.size() - 1; ++i) {
        VYNItem *child = current->findChild(parts.at(i));
        if (!child && i == 0 && parts.at(i) == QLatin1String("Vaults"))
            continue;
        current = qobject_cast<VYNItemContainer *>(child);
        if (!current)
            return nullptr;
    }
    return current->findChild(parts.last());
}

bool VYNFileSystem::itemExists(const QString &path)
{
    return instance()->getItemByPath(path) != nullptr;
}

VYNVault *VYNFileSystem::findVaultByName(const QString &name)
{
    for (VYNItem *child : qAsConst(children)) {
        if (child->getName() == name)
            return child->asVault();
    }
    return nullptr;
}

bool VYNFileSystem::isFileItem(VYNItem *item)
{
    return item && item->type() == TypeFile;
}

bool VYNFileSystem::isFolderItem(VYNItem *item)
{
    return item && item->type() == TypeFolder;
}

bool VYNFileSystem::isVaultItem(VYNItem *item)
{
    return item && item->type() == TypeVault;
}

QString VYNFileSystem::numberedVaultName(const QString &base)
{
    QString name = base;
    for (int n = 1; findChild(name); ++n)
        name = base + QString::number(n);
    return name;
}

QString VYNFileSystem::uniqueVaultName(const QString &name)
{
    QSet<QString> taken;
    for (VYNItem *child : qAsConst(children))
        taken.insert(child->getName().toCaseFolded());
    if (!taken.contains(name.toCaseFolded()))
        return name;
    for (int n = 1;; ++n) {
        const QString candidate = name + QLatin1Char('_') + QString::number(n);
        if (!taken.contains(candidate.toCaseFolded()))
            return candidate;
    }
}

VaultType VYNFileSystem::getVaultType(const QString &vaultFolder)
{
    if (VYNStickManager::isOnFlashDrive(vaultFolder))
        return VaultTypeUsb;
    if (VYNStickManager::isLocalPath(vaultFolder))
        return VaultTypeLocal;
    if (VYNStickManager::isNetworkPath(vaultFolder))
        return VaultTypeNetwork;
    return VaultTypeUndefined;
}

bool VYNFileSystem::makeVaultFolder(const QString &vaultFolder)
{
    const QString folder = QDir::cleanPath(vaultFolder);
    if (!FileUtils::mkpath(FileUtils::absolutePath(folder)))
        return false;
    // Only a folder made here is private, from its first moment: one the user picked keeps its
    // mode (it may hold their documents, or be "/").
    const mode_t mode = getVaultType(folder) == VaultTypeLocal ? 0700 : 0777;
    if (::mkdir(QFile::encodeName(folder).constData(), mode) != 0 && errno != EEXIST)
        return false;
    return QFileInfo(folder).isDir();
}

int VYNFileSystem::vaultCount()
{
    return children.size();
}

bool VYNFileSystem::hasVaultDir(const QString &vaultDir)
{
    return vaultDirs().contains(vaultDir);
}

QStringList VYNFileSystem::vaultDirs()
{
    QStringList dirs;
    for (VYNItem *child : qAsConst(children)) {
        if (VYNVault *vault = child->asVault()) {
            const QString dir = vault->getVaultDir_imp();
            if (!dirs.contains(dir))
                dirs.append(dir);
        }
    }
    return dirs;
}

// ---- copying and moving -----------------------------------------------------------------------

namespace {

bool isSameOrInside(const VYNItem *item, const VYNItem *ancestor)
{
    for (const VYNItem *i = item; i; i = i->getParent()) {
        if (i == ancestor)
            return true;
    }
    return false;
}

VYNVault *vaultOf(VYNItem *item)
{
    VYNVault *vault = nullptr;
    if (item->getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        return nullptr;
    }
    return vault;
}

// Stored bytes are readable in another vault only when it has the same cipher and key.
bool sameEncryption(VYNVault *a, VYNVault *b)
{
    return a == b || (a->getCipherId() == b->getCipherId() && a->getKey().bytes() == b->getKey().bytes());
}

// Writes a stored file so that vault `to` reads it: the bytes as they are under the same key,
// otherwise decrypted into a private temporary folder and encrypted again with to's key. The
// plain copy is gone when this returns.
bool writeStorageFor(
    const QString &source, VYNVault *from, VYNVault *to, const QString &target, const QString &headerName)
{
    FileUtils::mkpath(FileUtils::absolutePath(target));
    FileUtils::shareWithFolderGroup(FileUtils::absolutePath(target));
    if (sameEncryption(from, to)) {
        if (FileUtils::copyReplace(source, target))
            return true;
        LOG_ERROR << "cannot copy" << source << "to" << target;
        return false;
    }
    const QString tempRoot = FileUtils::tempPath();
    if (tempRoot.isEmpty())
        return false;
    QTemporaryDir plainDir(tempRoot + QStringLiteral("/transfer-XXXXXX"));
    if (!plainDir.isValid()) {
        LOG_ERROR << "no temporary folder to re-encrypt" << source << plainDir.errorString();
        return false;
    }
    const QString plain = plainDir.filePath(QStringLiteral("data"));
    int result = VYNException::GeneralError;
    try {
        result = decryptFile(source, plain, from->getCipherId(), from->getKey(), 0600);
        if (result == FileCipherResult::Done)
            result = encryptFile(plain, target, headerName, to->getCipherId(), to->getKey());
    } catch (const VYNException &e) {
        LOG_ERROR << "Exception " << QString::fromUtf8(e.what());
        result = VYNException::GeneralError;
    }
    // Plain bytes: overwritten before the name goes.
    if (QFileInfo::exists(plain))
        FileUtils::removeFile(plain, true);
    if (result != FileCipherResult::Done)
        LOG_ERROR << "cannot re-encrypt" << source << "to" << target << "result" << result;
    return result == FileCipherResult::Done;
}

void removeFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            LOG_ERROR << "cannot remove" << path;
    }
}

// The new item's data is staged in the target vault folder before anything there changes, so
// a failed copy leaves a replaced item in place and adds nothing.
void copyFileInto(VYNFile *file, VYNItemContainer *target)
{
    VYNVault *from = vaultOf(file);
    VYNVault *to = vaultOf(target);
    if (!from || !to || to->getVaultDir().isEmpty())
        throw VYNException(VYNException::VaultNotFound);
    const QString name = file->getName();
    // Older vaults hold names a new file item refuses; found out only after the replace otherwise.
    if (!FileUtils::isValidFileName(name))
        throw VYNException(VYNException::InvalidName);
    const QString source = file->getFullPhysicalFileName();
    const bool hasData = QFileInfo::exists(source);
    // Only a file never written has no stored data.
    if (!hasData && file->getPhysicalSize() > 0) {
        LOG_ERROR << "stored file missing" << source;
        throw VYNException(VYNException::FileNotFound);
    }
    QString staged;
    if (hasData) {
        staged
            = RunMark::uniqueTempName(to->getVaultDir() + QLatin1Char('/') + FileUtils::uuidHex(QUuid::createUuid()));
        const QString header = target->getInternalPath() + QLatin1Char('/') + name;
        if (!writeStorageFor(source, from, to, staged, header)) {
            QFile::remove(staged);
            throw VYNException(VYNException::CopyFailed);
        }
    }
    VYNFile *copy = nullptr;
    bool durable = true;
    try {
        if (target->findChild(name))
            target->removeItem(name);
        copy = target->addFile(name);
        const QString storage = copy->getFullPhysicalFileName();
        bool moved = false;
        if (hasData) {
            // Its folder may have gone since the item was made.
            FileUtils::mkSharedPath(FileUtils::absolutePath(storage));
            FileUtils::shareWithFolderGroup(staged);
        }
        durable = !hasData || FileUtils::moveReplace(staged, storage, &moved);
        if (!durable && !moved) {
            LOG_ERROR << "cannot move" << staged << "to" << storage;
            VYNItemTryLocker locker(target, true);
            target->freeChild(copy);
            throw VYNException(VYNException::CopyFailed);
        }
    } catch (...) {
        if (hasData)
            QFile::remove(staged);
        throw;
    }
    // Moved in, the data is the copy's even when a crash could still undo that: not done then.
    copy->setSize(file->getSize());
    copy->setPhysicalSize(hasData ? FileUtils::fileSize(copy->getFullPhysicalFileName()) : 0);
    copy->setCreated(file->getCreated());
    copy->setModified(file->getModified());
    copy->setModified(QDateTime::currentDateTime());
    if (!durable)
        throw VYNException(VYNException::CopyFailed);
}

// A lookup would read a never-opened folder too, but would take a failed read for an empty one.
int readFolder(VYNItemContainer *container)
{
    if (container->isLoaded())
        return VYNException::NoError;
    const int result = container->load();
    if (result != VYNException::NoError)
        LOG_ERROR << "cannot read folder" << container->getPath() << "result" << result;
    return result;
}

void copyInto(VYNItem *item, VYNItemContainer *target)
{
    VYNItem *existing = target->findChild(item->getName());
    // Replacing or merging into an item that holds the source would destroy the source.
    if (existing && isSameOrInside(item, existing)) {
        LOG_ERROR << "cannot copy" << item->getPath() << "over a folder that holds it";
        throw VYNException(VYNException::CopyFailed);
    }
    if (item->type() == VYNItem::TypeFolder && target->canAddFolders()) {
        auto *source = static_cast<VYNItemContainer *>(item);
        if (readFolder(source) != VYNException::NoError)
            throw VYNException(VYNException::CopyFailed);
        auto *merge = qobject_cast<VYNItemContainer *>(existing);
        if (!merge)
            merge = target->addFolder(item->getName());
        for (int i = 0; i < source->childCount(); ++i)
            copyInto(source->childAt(i), merge);
    } else if (item->type() == VYNItem::TypeFile && target->canAddFiles()) {
        copyFileInto(static_cast<VYNFile *>(item), target);
    }
}

// A move between vault folders: the stored data written at the new place, and what the old
// folder holds that may go once both vaults have saved.
struct Carry
{
    QStringList written;
    QStringList oldStorage;
    QStringList oldIndexes;
    QList<VYNItemContainer *> containers;
};

// Reads every never-opened folder of the moved tree while it still has its old vault's key.
int loadSubtree(VYNItemContainer *container)
{
    const int result = readFolder(container);
    if (result != VYNException::NoError)
        return result;
    for (int i = 0; i < container->childCount(); ++i) {
        if (auto *sub = qobject_cast<VYNItemContainer *>(container->childAt(i))) {
            const int subResult = loadSubtree(sub);
            if (subResult != VYNException::NoError)
                return subResult;
        }
    }
    return VYNException::NoError;
}

// oldPrefix and newPrefix are the in-vault paths of the old parent and of the target.
bool carryStorage(
    VYNItem *item, VYNVault *from, VYNVault *to, const QString &oldPrefix, const QString &newPrefix, Carry &carry)
{
    if (auto *container = qobject_cast<VYNItemContainer *>(item)) {
        carry.containers.append(container);
        carry.oldIndexes.append(VYNItemContainer::getIndexFilePhysicalName(container, false));
        for (int i = 0; i < container->childCount(); ++i) {
            if (!carryStorage(container->childAt(i), from, to, oldPrefix, newPrefix, carry))
                return false;
        }
        return true;
    }
    auto *file = qobject_cast<VYNFile *>(item);
    if (!file)
        return true;
    const QString old = file->getFullPhysicalFileName();
    if (!QFileInfo::exists(old)) {
        LOG_INFO << "no stored data to carry for" << file->getPath();
        return true;
    }
    const QString target = VYNFile::storagePath(to->getVaultDir(), file->getUuid());
    const QString header = newPrefix + file->getInternalPath().mid(oldPrefix.length());
    if (!writeStorageFor(old, from, to, target, header))
        return false;
    carry.written.append(target);
    carry.oldStorage.append(old);
    return true;
}

// Tells whether a file was replaced or changed between two looks.
struct FileStamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp &o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
            && modifiedNs == o.modifiedNs;
    }
};

FileStamp stampOf(const QString &path)
{
    FileStamp stamp;
    struct stat st;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

} // namespace

bool VYNFileSystem::copyItem(const QString &sourcePath, const QString &targetPath)
{
    if (sourcePath == targetPath)
        return false;
    VYNItem *item = getItemByPath(sourcePath);
    VYNItem *targetItem = getItemByPath(targetPath);
    if (!item || !targetItem)
        return false;
    auto *target = qobject_cast<VYNItemContainer *>(targetItem);
    // A file takes nothing: passed over like any target that cannot take the item.
    if (!target)
        return true;
    // The item is there already; a replace would delete the source itself.
    if (target == item->getParent())
        return true;
    if (isSameOrInside(target, item)) {
        LOG_ERROR << "cannot copy" << sourcePath << "into itself";
        return false;
    }
    try {
        if (VYNVault *to = vaultOf(target))
            to->refuseIfWrittenElsewhere();
        copyInto(item, target);
    } catch (const VYNException &e) {
        LOG_ERROR << "Exception " << QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool VYNFileSystem::moveItem(const QString &sourcePath, const QString &targetPath)
{
    VYNItem *item = getItemByPath(sourcePath);
    auto *target = qobject_cast<VYNItemContainer *>(getItemByPath(targetPath));
    if (!item || !target)
        return false;
    const int kind = item->type();
    // A vault or the root moved into a folder would leave the vault list behind.
    if (kind != TypeFile && kind != TypeFolder)
        return false;
    if (kind == TypeFolder ? !target->canAddFolders() : !target->canAddFiles())
        return false;
    VYNItemContainer *oldParent = item->getParent();
    if (target == oldParent)
        return true;
    if (isSameOrInside(target, item)) {
        LOG_ERROR << "cannot move" << sourcePath << "into itself";
        return false;
    }
    VYNItem *existing = target->findChild(item->getName());
    if (existing && isSameOrInside(item, existing)) {
        LOG_ERROR << "cannot move" << sourcePath << "over a folder that holds it";
        return false;
    }
    VYNVault *from = vaultOf(oldParent);
    VYNVault *to = vaultOf(target);
    if (!from || !to)
        return false;
    if (from->isWrittenElsewhere() || to->isWrittenElsewhere()) {
        LOG_WARNING << "not moved, another program writes the vault:" << sourcePath;
        return false;
    }
    const bool crossing = from->getVaultDir() != to->getVaultDir();
    Carry carry;
    if (crossing) {
        if (from->getVaultDir().isEmpty() || to->getVaultDir().isEmpty())
            return false;
        auto *folder = qobject_cast<VYNItemContainer *>(item);
        if (folder && loadSubtree(folder) != VYNException::NoError)
            return false;
        // What it replaces is kept aside until the target's save: read whole now, so that it can
        // be removed then.
        auto *replacedFolder = qobject_cast<VYNItemContainer *>(existing);
        if (replacedFolder && loadSubtree(replacedFolder) != VYNException::NoError)
            return false;
        if (!carryStorage(item, from, to, oldParent->getInternalPath(), target->getInternalPath(), carry)) {
            removeFiles(carry.written);
            return false;
        }
    }

    VYNItem *setAside = nullptr;
    try {
        VYNItemPairLocker lockers(oldParent, target, true);
        // Refused before the item leaves its folder.
        target->refuseIfDamaged_imp();
        VYNItem *replaced = target->findChild(item->getName());
        if (replaced && crossing) {
            target->removeChildItem_imp(replaced);
            setAside = replaced;
        } else if (replaced) {
            target->removeItem_imp(item->getName());
        }
        oldParent->removeChildItem_imp(item);
        target->addItem_imp(item);
    } catch (...) {
        removeFiles(carry.written);
        throw;
    }
    item->setModified(QDateTime::currentDateTime());
    if (!crossing)
        return true;

    // The target writes the moved folders' indexes at its own place; the old ones go only once
    // both vaults no longer need them.
    for (VYNItemContainer *container : qAsConst(carry.containers)) {
        carry.written.append(VYNItemContainer::getIndexFilePhysicalName(container, false));
        container->setSaveNeeded();
    }
    // The source lets go of the item only once the target's saved index holds it; until then
    // it goes back where it was, and what it replaced comes back too.
    const QString targetIndex
        = target == to ? to->getIndexFileName() : VYNItemContainer::getIndexFilePhysicalName(target, false);
    const FileStamp targetIndexBefore = stampOf(targetIndex);
    const int savedTarget = to->save();
    if (savedTarget != VYNException::NoError) {
        {
            VYNItemPairLocker lockers(oldParent, target, true);
            target->removeChildItem_imp(item);
            if (setAside)
                target->addItem_imp(setAside);
            oldParent->addItem_imp(item);
        }
        for (VYNItemContainer *container : qAsConst(carry.containers))
            container->setSaveNeeded();
        // An index the failed save still wrote may name what was carried: it goes with the next.
        if (stampOf(targetIndex) == targetIndexBefore) {
            removeFiles(carry.written);
        } else {
            for (const QString &path : qAsConst(carry.written))
                to->queueStoredDeletion(path, target);
        }
        LOG_ERROR << "not moved: the target vault could not save (" << savedTarget << ")" << sourcePath;
        return false;
    }
    if (setAside) {
        try {
            VYNItemTryLocker locker(target, true);
            target->removeSetAside_imp(setAside);
        } catch (const VYNException &e) {
            LOG_ERROR << "the replaced item's stored data stays:" << QString::fromUtf8(e.what());
        }
    }
    for (const QString &index : qAsConst(carry.oldIndexes))
        from->removeIndexWatcher(index);
    const int savedSource = from->save();
    if (savedSource != VYNException::NoError) {
        LOG_ERROR << "moved" << sourcePath << "but the source index was not written (" << savedSource
                  << "); the old stored files stay";
        return true;
    }
    removeFiles(carry.oldStorage + carry.oldIndexes);
    return true;
}
