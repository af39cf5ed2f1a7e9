#include "vaultservices.h"

#include "vynciphers.h"

#include <QMutex>

#include <atomic>
#include <memory>

namespace {

// Guards the master key and the settings folder; the other two values are atomic.
QMutex valuesMutex;
std::unique_ptr<VYNKey> currentMasterKey;
std::atomic<int> currentMountType { VaultServices::MountWorkerAndMount };
QString currentSettingsFolder;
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
    setMainWindow(nullptr);
}

}
