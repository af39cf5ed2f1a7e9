#ifndef VAULTSERVICES_H
#define VAULTSERVICES_H

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QUuid;
class QWidget;
class VYNItem;
class VYNItemContainer;
class VYNKey;

// What the item model and the views call upward in the main window. MainWindow implements it;
// tests fake it (tests/common/fakemainwindow.h).
class MainWindowServices
{
public:
    virtual ~MainWindowServices() = default;

    virtual bool isFolderWritable(const QFileInfo &entry) = 0;
    // Lists the local folder again; the path is not read.
    virtual void refreshLocalView(const QString &path = QString()) = 0;
    virtual void selectCurrentFolderInTree() = 0;
    // Icon: 1 information, 2 warning, 4 question. The index of the clicked button, -1 for none.
    virtual int showMessage(int icon, const QString &title, const QString &text, const QStringList &buttons) = 0;
    virtual void saveChanges(VYNItemContainer *container) = 0;
    virtual int copyMoveItems(const QStringList &sources, const QString &targetFolder, bool move) = 0;
    virtual bool confirmFileDelete() = 0;
    virtual void showContainer(VYNItemContainer *container) = 0;
    virtual void saveAndShowContainer(const QString &containerPath) = 0;
    virtual void unloadVaultsIfLocked() = 0;
    // Both batches: true when nothing failed and nothing was cancelled. written, when given,
    // receives what was actually written (the item paths decrypted, the local paths encrypted):
    // a move deletes its sources only from that list.
    virtual bool decryptItems(
        const QList<VYNItem *> &items, const QString &targetFolder, QStringList *written = nullptr)
        = 0;
    virtual bool encryptItems(const QString &containerPath, const QStringList &sources, QStringList *written = nullptr)
        = 0;
    virtual bool isLoginPageShown() const = 0;
    // A change of the item's vault that this program may not write (another copy writes it, its
    // drive is read-only): the box that says so, and true; false when it may.
    virtual bool refuseReadOnlyVault(VYNItem *item) = 0;
    // The same for a copy or move into target of the moved items (none for a copy), asked before
    // anything is written: refused whole when either side may not change. Each vault is asked once.
    bool refuseTransfer(VYNItem *target, const QList<VYNItem *> &moved);
    // The window that titles, activates and raises for a drop.
    virtual QWidget *hostWidget() = 0;
    // The object whose appLocked() signal tells of the lock (the window itself; may be null).
    virtual QObject *lockNotifier() = 0;
};

// Process-wide values the main window sets at start-up and logon. Set on the GUI thread before
// any worker runs; read from any thread.
namespace VaultServices {

// The key of the vault list, derived from the user's password; zeroed by clearMasterKey.
bool hasMasterKey();
VYNKey masterKey();
void setMasterKey(const VYNKey &key);
void clearMasterKey();
// The key is the master key (compared in constant time); false without a master key.
bool isMasterKey(const VYNKey &key);
// The vault's key chain has a password of the user's choosing, not the logon password (Set Vault
// Password, or added with another password): it is left out when the chains follow the logon
// password. Kept in the settings file, by the vault's id; setting it writes the file.
bool hasOwnPassword(const QUuid &vaultId);
void setOwnPassword(const QUuid &vaultId, bool own);
// Opens an encrypted file of the program with the key and closes it again: VYNCryptoFile's open
// result, Done when the key fits, WrongKey when it does not, another value when unreadable.
int checkPasswordFile(const QString &path, const VYNKey &key);

// The program runs from a USB flash drive, whose mount point (ending with "/") holds its settings.
bool runningFromFlashDrive();
void setRunningFromFlashDrive(bool value);
QString flashDriveMountPoint();
void setFlashDriveMountPoint(const QString &mountPoint);
// The name of the settings folder, at the root of the flash drive or in the application's data folder.
QString settingsFolderName();
// The settings folder on this computer: "VYNKeepwell Settings" in the application's data folder.
QString localSettingsFolder();

// The values of the "MountType" setting; any other value means a worker only.
enum MountType : int { MountNone = 0, MountWorkerAndMount = 1 };
// The "MountType" setting: no FUSE worker, a worker that mounts, or (any other value) a worker only.
int mountType();
void setMountType(int type);

// The folder that holds "filesystem.dat".
QString settingsFolder();
void setSettingsFolder(const QString &folder);
QString vaultListFileName();

MainWindowServices *mainWindow();
void setMainWindow(MainWindowServices *window);

// Back to the start-up state, for tests.
void reset();

}

#endif
