#include "vynfilesystem.h"

#include "fileutils.h"
#include "utils.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "vynstickmanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

namespace {

enum { WriteFailed = 14, ReadFailed = 15 };

bool isFlashDriveType(int type)
{
    return type == 1 || type == 2;
}

// The settings store must never hold vault keys: a list that reaches it is written empty.
void saveListToSettings(QDataStream &out, const void *)
{
    LOG_ERROR << "the vault list is not stored in the settings";
    out << VYNFileSystemEntryList();
}

void loadListFromSettings(QDataStream &in, void *data)
{
    in >> *static_cast<VYNFileSystemEntryList *>(data);
}

// Runs wherever the root is linked in, before main() and so before the first settings store.
const bool hookInstalled = (installVaultTypeRegistration(), true);

} // namespace

bool operator==(const VYNFileSystemEntry &a, const VYNFileSystemEntry &b)
{
    return a.id == b.id && a.driveOrHost == b.driveOrHost && a.name == b.name && a.path == b.path
        && a.vaultType == b.vaultType && a.cipherId == b.cipherId && a.key.bytes() == b.key.bytes();
}

QDataStream &operator<<(QDataStream &out, const VYNFileSystemEntry &entry)
{
    return out << entry.id << entry.driveOrHost << entry.name << entry.path << qint32(entry.vaultType) << entry.key
               << qint32(entry.cipherId);
}

QDataStream &operator>>(QDataStream &in, VYNFileSystemEntry &entry)
{
    qint32 type = 0;
    qint32 cipher = 0;
    in >> entry.id >> entry.driveOrHost >> entry.name >> entry.path >> type >> entry.key >> cipher;
    entry.vaultType = VaultType(type);
    entry.cipherId = CipherId(cipher);
    return in;
}

void registerVaultListType()
{
    const int id = qRegisterMetaType<VYNFileSystemEntryList>("VYNFileSystemEntryList");
    QMetaType::registerStreamOperators(id, saveListToSettings, loadListFromSettings);
}

void installVaultTypeRegistration()
{
    VYNSettings::setTypeRegistrationHook(&registerVaultListType);
}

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
        throw VYNException(3);
    child->setName(newName);
}

bool VYNFileSystem::removeItem(const QString &name)
{
    if (VYNItem *child = findChild(name)) {
        VYNVault *vault = child->asVault();
        // An unavailable vault has no folder: there is nothing of it to delete on disk.
        if (vault && !vault->getVaultDir_imp().isEmpty())
            FileUtils::removePath(vault->getIndexFileName(), false);
    }
    return VYNItemContainer::removeItem(name);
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

// ---- the vault list ---------------------------------------------------------------------------

int VYNFileSystem::addVaultItem(VYNVault *vault)
{
    const QString folder = vault->getVaultDir();
    const VaultType type = getVaultType(folder);
    vault->setVaultType(type);
    VYNFileSystemEntry entry;
    switch (int(type)) {
    case 0:
        LOG_ERROR << "undefined vault type";
        break;
    case 1:
    case 2: {
        const QString root = VYNStickManager::getStickRoot(folder);
        entry.driveOrHost = VYNStickManager::getSerialByPath(folder);
        if (entry.driveOrHost.isEmpty())
            LOG_ERROR << "no attached drive holds" << folder;
        entry.path = folder.mid(root.length());
        break;
    }
    case 3:
        entry.driveOrHost = Utils::getHostName();
        entry.path = folder;
        break;
    default:
        entry.path = folder;
        break;
    }
    entry.id = vault->getUuid();
    entry.name = vault->getName();
    entry.vaultType = type;
    entry.cipherId = CipherId(vault->getCipherId());
    entry.key = vault->getKey();
    vaultList.append(entry);
    return 0;
}

int VYNFileSystem::addNewVault(VYNVault *vault)
{
    if (addVaultItem(vault) != 0) {
        LOG_ERROR << "addVaultItem failed";
        return 1;
    }
    if (vault->saveVaultVersion()) {
        LOG_ERROR << "error saving vault version file";
        return 1;
    }
    return 0;
}

int VYNFileSystem::saveToFile(const QString &file, const VYNKey &key)
{
    return saveToFile(file, vaultList, key);
}

int VYNFileSystem::saveToFile(const QString &file, const VYNFileSystemEntryList &list, const VYNKey &key)
{
    const QString tmp = file + QStringLiteral(".tmp");
    VYNCryptoFile out(tmp);
    if (out.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, defaultCipherId(), key, 1, QString()) != 0) {
        LOG_ERROR << "can not write vault list" << out.errorString();
        return 1;
    }
    VYNDataStream stream(&out);
    stream << list;
    const bool written = stream.status() == QDataStream::Ok && out.flush();
    const QString error = out.errorString();
    out.close();
    if (!written || !FileUtils::moveReplace(tmp, file)) {
        LOG_ERROR << "can not write vault list" << file << error;
        QFile::remove(tmp);
        return WriteFailed;
    }
    return 0;
}

int VYNFileSystem::readVaultFile(const QString &file, const VYNKey &key)
{
    VYNCryptoFile in(file);
    int cipherId = defaultCipherId();
    int callerSize = 0;
    const int result = in.open(QIODevice::ReadOnly, &cipherId, key, &callerSize, nullptr);
    if (result != 0) {
        LOG_ERROR << "Error reading vaultlist" << file << "returned" << result << in.errorString();
        return result;
    }
    VYNDataStream stream(&in);
    quint32 count = 0;
    stream >> count;
    VYNFileSystemEntryList list;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        VYNFileSystemEntry entry;
        stream >> entry;
        if (stream.status() == QDataStream::Ok)
            list.append(entry);
    }
    in.close();
    // A damaged payload must not replace the list: the next save would overwrite the real one.
    if (stream.status() != QDataStream::Ok) {
        LOG_ERROR << "Error reading vaultlist" << file << "damaged after" << list.size() << "entries";
        return ReadFailed;
    }
    vaultList = list;
    return 0;
}

QString VYNFileSystem::entryFolder(const VYNFileSystemEntry &entry)
{
    if (!isFlashDriveType(entry.vaultType))
        return entry.path;
    if (!VYNStickManager::contains(entry.driveOrHost))
        return QString();
    return VYNStickManager::getPathBySerialNo(entry.driveOrHost) + entry.path;
}

int VYNFileSystem::loadVaultList(const QString &file, const VYNKey &key)
{
    const int result = readVaultFile(file, key);
    if (result != 0)
        return result;
    for (const VYNFileSystemEntry &entry : qAsConst(vaultList)) {
        const QString folder = entryFolder(entry);
        if (folder.isEmpty())
            LOG_INFO << "vault" << entry.name << "is unavailable: its drive is not attached";
        try {
            if (VYNVault *vault = addVault(entry.name, folder, entry.cipherId, entry.key))
                vault->setVaultType(entry.vaultType);
        } catch (const VYNException &e) {
            LOG_ERROR << "cannot add vault" << entry.name << QString::fromUtf8(e.what());
        }
    }
    return 0;
}

void VYNFileSystem::renameVaultItem(const QString &oldName, const QString &newName)
{
    for (int i = 0; i < vaultList.size(); ++i) {
        if (vaultList.at(i).name == oldName) {
            VYNFileSystemEntry entry = vaultList.takeAt(i);
            entry.name = newName;
            vaultList.append(entry);
            return;
        }
    }
    LOG_ERROR << "failed to rename" << oldName << "to" << newName;
}

void VYNFileSystem::removeVaultItem(const QString &name)
{
    for (int i = 0; i < vaultList.size(); ++i) {
        if (vaultList.at(i).name == name) {
            vaultList.removeAt(i);
            return;
        }
    }
    LOG_ERROR << "failed to remove" << name;
}

int VYNFileSystem::getVaultInfo(const QString &versionFile, QUuid &id, QString &name, CipherId &cipherId)
{
    QFile file(versionFile);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "Cannot read version file" << versionFile << "error" << file.errorString();
        return 1;
    }
    VYNDataStream stream(&file);
    qint32 format = 0;
    QUuid storedId;
    qint32 type = 0;
    qint32 cipher = 0;
    QString storedName;
    stream >> format >> storedId >> type >> cipher >> storedName;
    // A short file is no vault identity: the outputs keep their values.
    if (stream.status() != QDataStream::Ok) {
        LOG_ERROR << "Cannot read version file" << versionFile << "error" << "truncated or damaged";
        return 1;
    }
    id = storedId;
    name = storedName;
    cipherId = CipherId(cipher);
    return 0;
}
