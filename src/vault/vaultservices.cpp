#include "vaultservices.h"

#include "vynciphers.h"
#include "vyncryptofile.h"

#include <QMutex>
#include <QStandardPaths>

#include <atomic>
#include <memory>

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

bool hasMasterKey()
{
    QMutexLocker locker(&valuesMutex);
    return currentMasterKey != nullptr;
}

VYNKey masterKey()
{
    QMutexLocker locker(&valuesMutex);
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
    clearMasterKey();
    setMountType(MountWorkerAndMount);
    setSettingsFolder(QString());
    setRunningFromFlashDrive(false);
    setFlashDriveMountPoint(QString());
    setMainWindow(nullptr);
}

}
