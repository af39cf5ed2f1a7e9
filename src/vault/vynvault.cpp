#include "vynvault.h"

#include "fuseworker.h"
#include "vynexception.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QTimer>

QDataStream &operator<<(QDataStream &out, const VaultType &type)
{
    return out << qint32(type);
}

QDataStream &operator>>(QDataStream &in, VaultType &type)
{
    qint32 value = 0;
    in >> value;
    type = VaultType(value);
    return in;
}

VYNVault::VYNVault(VYNItemContainer *parent, const QString &name, const QString &vaultDir, int cipherId,
    const VYNKey &key)
    : VYNItemContainer(name, parent)
    , key(key)
    , cipherId(cipherId)
    , vaultDir(vaultDir)
{
    saveNeeded.store(false);
}

VYNVault::~VYNVault() = default;

QString VYNVault::getInternalPath() { return QString(); }
QString VYNVault::getInternalPath_imp() { return QString(); }
int VYNVault::type() const { return TypeVault; }
bool VYNVault::isRoot() const { return false; }
bool VYNVault::canAddFolders() const { return isLoaded(); }
bool VYNVault::canAddFiles() const { return isLoaded(); }
bool VYNVault::isVault() const { return true; }
bool VYNVault::isUnlocked() const { return isLoaded() || !indexExists(); }
VYNVault *VYNVault::asVault() { return this; }
int VYNVault::serialize(QDataStream &out, int) { return VYNItem::serialize_imp(out, formatVersion); }
int VYNVault::save() const { return 1; }
int VYNVault::load() { return 1; }
int VYNVault::load_imp() { return 1; }
void VYNVault::setLoaded(bool value) { VYNItemContainer::setLoaded(value); }
int VYNVault::getCipherId() const { return cipherId; }
bool VYNVault::indexExists() const { return QFileInfo::exists(vaultDir + QStringLiteral("/index.dat")); }
int VYNVault::getFormatVersion() const { return formatVersion; }
int VYNVault::getTargetFormatVersion() const { return targetFormatVersion; }
QString VYNVault::getVaultDir_imp() const { return vaultDir; }
void VYNVault::removeIndexWatcher_imp(const QString &) { }
int VYNVault::getWriteFormatVersion() const { return formatVersion; }
QString VYNVault::getVaultDir() { return vaultDir; }
void VYNVault::setVaultDir(const QString &dir) { vaultDir = dir; }
bool VYNVault::vaultDirExists() { return QDir(vaultDir).exists(); }
QString VYNVault::getIndexFileName() { return vaultDir + QStringLiteral("/index.dat"); }
QString VYNVault::getVersionFileName() { return vaultDir + QStringLiteral("/version.dat"); }
QString VYNVault::getSyncListFileName() { return vaultDir + QStringLiteral("/synclist.dat"); }
QString VYNVault::getKeyChainFileName() { return vaultDir + QStringLiteral("/keychain.dat"); }
int VYNVault::createStorageDirs() { return 0; }
bool VYNVault::isMounted() const { return isLoaded() && fuseWorker; }
QString VYNVault::getMountDir() const { return isMounted() ? mountDir : QString(); }
void VYNVault::setMountDir(const QString &dir) { mountDir = dir; }
bool VYNVault::saveVaultVersion() { return true; }
bool VYNVault::readVaultVersion() { return true; }
int VYNVault::upgradeVault() { return 1; }
void VYNVault::unload() { setLoaded(false); clear(); }
void VYNVault::startTimers() { }
void VYNVault::stopTimers() { }
void VYNVault::setSaveNeeded_imp() { saveNeeded.store(true); }
void VYNVault::setSaveNeeded() { setSaveNeeded_imp(); }
void VYNVault::addIndexWatcher_imp(VYNItemContainer *, const QString &) { }
void VYNVault::addIndexWatcher(VYNItemContainer *, const QString &) { }
void VYNVault::removeIndexWatcher(const QString &) { }
bool VYNVault::isIndexWatched(const QString &) const { return false; }
int VYNVault::indexWatchCount() const { return 0; }
VYNItemContainer *VYNVault::findFolderByPath(const QString &) { return nullptr; }
VYNItemTryLocker *VYNVault::getItem(const QString &, bool, int, bool) { return nullptr; }
bool VYNVault::removeItemByPath(const QString &) { return false; }
bool VYNVault::removeItemByPath_imp(const QString &) { return false; }
VYNItem *VYNVault::createFileAt(const QString &, const QString &) { return nullptr; }
void VYNVault::reportSyncProgress(const QString &text) { emit itemSyncProgress(text); }
void VYNVault::heartbeat() { }
void VYNVault::on_indexChanged(QString) { }
int VYNVault::saveIndex() { return 1; }
int VYNVault::readIndex(VYNCryptoFile &, int) { return 1; }
VYNItemTryLocker *VYNVault::getItemAttempt(const QString &, bool, bool) { return nullptr; }
void VYNVault::clearIndexWatch() { }
void VYNVault::watchPath(const QString &, bool) { }
