/*
 * Holds the process-wide values behind VaultServices and asks the main window whether a transfer
 * may change the vaults involved. The key and the strings are copied in and out under valuesMutex,
 * while the mount type, the flash drive flag and the window pointer are atomics; each value can be
 * read from any thread on its own, but no lock spans several of them. The own-password marks are
 * not kept here: they go straight to VYNSettings.
 */
#include "vaultservices.h"

#include "vynciphers.h"
#include "vyncryptofile.h"
#include "vynsettings.h"
#include "vynvault.h"

#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <openssl/crypto.h>

#include <atomic>
#include <memory>

// Asks for the target first, then for the moved items, and stops at the first refusal, so at most
// one refusal is shown.
bool MainWindowServices::refuseTransfer(VYNItem *target, const QList<VYNItem *> &moved)
{
    QSet<VYNVault *> asked;
    const auto refuses = [&](VYNItem *item) {
        VYNVault *vault = nullptr;
        // An item without a vault refuses nothing, and neither does one whose vault was asked
        // before: with three items of one vault, the first asks and the other two pass.
        if (!item || item->getVault(vault) != VYNItem::VaultFound || !vault || asked.contains(vault))
            return false;
        asked.insert(vault);
        return refuseReadOnlyVault(item);
    };
    if (refuses(target))
        return true;
    for (VYNItem *item : moved) {
        if (refuses(item))
            return true;
    }
    return false;
}

namespace {

// Guards the master key and the settings folder; the other two values are atomic.
QMutex valuesMutex;
std::unique_ptr<VYNKey> currentMasterKey;
std::atomic<int> currentMountType { VaultServices::MountWorkerAndMount };
QString currentSettingsFolder;
std::atomic<bool> currentRunningFromFlashDrive { false };
QString currentFlashDriveMountPoint;
std::atomic<MainWindowServices *> currentMainWindow { nullptr };

}

namespace VaultServices {

bool isMasterKey(const VYNKey &key)
{
    if (!hasMasterKey())
        return false;
    const VYNKey master = masterKey();
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides.
    return key.bytes().size() == master.bytes().size()
        && CRYPTO_memcmp(key.bytes().constData(), master.bytes().constData(), size_t(key.bytes().size())) == 0;
}

// Below "Settings/", as every key the program stores.
static QString ownPasswordKey(const QUuid &vaultId)
{
    // The 16 bytes of the id become 32 hex digits, without the braces and dashes of its usual
    // text.
    return QStringLiteral("%1/ownPassword").arg(QString::fromLatin1(vaultId.toRfc4122().toHex()));
}

bool hasOwnPassword(const QUuid &vaultId)
{
    return VYNSettings::instance()->value(ownPasswordKey(vaultId), false).toBool();
}

void setOwnPassword(const QUuid &vaultId, bool own)
{
    // A missing entry reads as false, so setting false for an unmarked vault writes nothing.
    if (hasOwnPassword(vaultId) == own)
        return;
    VYNSettings *settings = VYNSettings::instance();
    settings->setValue(ownPasswordKey(vaultId), own);
    if (settings->isDirty())
        settings->write();
}

bool hasMasterKey()
{
    QMutexLocker locker(&valuesMutex);
    return currentMasterKey != nullptr;
}

VYNKey masterKey()
{
    QMutexLocker locker(&valuesMutex);
    // Copied while the mutex is held, since clearMasterKey() on another thread could destroy the
    // key.
    return currentMasterKey ? *currentMasterKey : VYNKey::fromHex(QString());
}

void setMasterKey(const VYNKey &key)
{
    QMutexLocker locker(&valuesMutex);
    currentMasterKey = std::make_unique<VYNKey>(key);
}

void clearMasterKey()
{
    QMutexLocker locker(&valuesMutex);
    currentMasterKey.reset(); // the key wipes its bytes
}

int checkPasswordFile(const QString &path, const VYNKey &key)
{
    VYNCryptoFile file(path);
    int cipherId = 0;
    int callerSize = 0;
    QString name;
    const int result = file.open(QIODevice::ReadOnly, &cipherId, key, &callerSize, &name);
    file.close();
    return result;
}

bool runningFromFlashDrive()
{
    return currentRunningFromFlashDrive.load();
}

void setRunningFromFlashDrive(bool value)
{
    currentRunningFromFlashDrive.store(value);
}

QString flashDriveMountPoint()
{
    QMutexLocker locker(&valuesMutex);
    return currentFlashDriveMountPoint;
}

void setFlashDriveMountPoint(const QString &mountPoint)
{
    QMutexLocker locker(&valuesMutex);
    currentFlashDriveMountPoint = mountPoint;
}

QString settingsFolderName()
{
    return QStringLiteral("VYNKeepwell Settings");
}

QString localSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + settingsFolderName();
}

int mountType()
{
    return currentMountType.load();
}

void setMountType(int type)
{
    currentMountType.store(type);
}

QString settingsFolder()
{
    QMutexLocker locker(&valuesMutex);
    return currentSettingsFolder;
}

void setSettingsFolder(const QString &folder)
{
    QMutexLocker locker(&valuesMutex);
    currentSettingsFolder = folder;
}

QString vaultListFileName()
{
    const QString folder = settingsFolder();
    // Without a folder the name is empty too, not "/filesystem.dat" in the root folder.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/filesystem.dat");
}

MainWindowServices *mainWindow()
{
    return currentMainWindow.load();
}

void setMainWindow(MainWindowServices *window)
{
    currentMainWindow.store(window);
}

void reset()
{
    // The setters that need valuesMutex lock it themselves, so it must not be held around them;
    // the stored own-password marks stay.
    clearMasterKey();
    setMountType(MountWorkerAndMount);
    setSettingsFolder(QString());
    setRunningFromFlashDrive(false);
    setFlashDriveMountPoint(QString());
    setMainWindow(nullptr);
}

}
