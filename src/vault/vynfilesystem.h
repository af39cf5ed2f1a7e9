#ifndef VYNFILESYSTEM_H
#define VYNFILESYSTEM_H

#include "vynciphers.h"
#include "vynitemcontainer.h"
#include "vynvault.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <QVector>

// One vault in the vault list: where to find it and the key that opens it.
class VYNFileSystemEntry
{
public:
    QUuid id;
    // Flash drive: the drive's serial; local disk: the host name; otherwise empty.
    QString driveOrHost;
    QString name;
    // Flash drive: the folder below the drive's mount point; otherwise the full folder.
    QString path;
    VaultType vaultType = VaultTypeUndefined;
    CipherId cipherId = CipherId(0);
    VYNKey key;
};

bool operator==(const VYNFileSystemEntry &a, const VYNFileSystemEntry &b);
// The record as the vault list file holds it: the key goes before the cipher id.
QDataStream &operator<<(QDataStream &out, const VYNFileSystemEntry &entry);
QDataStream &operator>>(QDataStream &in, VYNFileSystemEntry &entry);

using VYNFileSystemEntryList = QList<VYNFileSystemEntry>;
Q_DECLARE_METATYPE(VYNFileSystemEntryList)

// Registers the vault-list type with the meta-type system; the settings store runs it through its
// hook before the first read. The application calls installVaultTypeRegistration at start-up.
void registerVaultListType();
void installVaultTypeRegistration();

// The single root of the item tree, named "Vaults": its children are the vaults, and it keeps
// the vault list, stored encrypted with the master key in "filesystem.dat".
class VYNFileSystem : public VYNItemContainer
{
    Q_OBJECT

public:
    static VYNFileSystem *instance();

    QString getFullName() override;
    QString getPath() override;
    QString getPath_imp() override;
    int type() const override;
    bool isRoot() const override;
    bool canAddFolders() const override;
    bool canAddFiles() const override;
    bool isUnlocked() const override;
    VYNFolder *addFolder(const QString &name) override;
    VYNFolder *addFolder_imp(const QString &name) override;
    VYNFile *addFile(const QString &sourcePath) override;
    VYNFile *addFile_imp(const QString &sourcePath) override;
    VYNFile *newFile() override;
    VYNFile *newFile_imp() override;
    void renameItem(const QString &oldName, const QString &newName) override;
    bool removeItem(const QString &name) override;

    // "" is the root; a first part "Vaults" that names no vault is skipped. Any thread.
    VYNItem *getItemByPath(const QString &path);
    static bool itemExists(const QString &path);
    VYNVault *findVaultByName(const QString &name);
    static bool isFileItem(VYNItem *item);
    static bool isFolderItem(VYNItem *item);
    static bool isVaultItem(VYNItem *item);
    // The name, or name_1, name_2, ... that no child vault has, ignoring letter case.
    QString uniqueVaultName(const QString &name);
    // The base, or the base with 1, 2, ... appended, that no child vault has, ignoring letter case.
    QString numberedVaultName(const QString &base);
    static VaultType getVaultType(const QString &vaultFolder);
    // Makes a new vault's folder with its parents. On a local disk it becomes the user's alone
    // (0700): its key chain and index are no one else's to list or read. On a network share or a
    // removable drive it keeps what the umask and the file system give, so a group can share it.
    // False with errno set by the step that failed.
    static bool makeVaultFolder(const QString &vaultFolder);

    // NoError; addNewVault GeneralError when "version.dat" is not written.
    int addVaultItem(VYNVault *vault);
    int addNewVault(VYNVault *vault);
    int vaultCount();
    bool hasVaultDir(const QString &vaultDir);
    QStringList vaultDirs();

    // NoError written; GeneralError not opened; WriteFailed a write or the replace failed (the old
    // file stays), or the folder could not be synced after the new file took its place (placed,
    // when given, is then true). Codes of VYNException. reason, when given, takes the system's
    // words for a failure where it gave any ("No space left on device"), else it is left empty.
    int saveToFile(const QString &file, const VYNKey &key, QString *reason = nullptr, bool *placed = nullptr);
    static int saveToFile(const QString &file, const VYNFileSystemEntryList &list, const VYNKey &key,
        QString *reason = nullptr, bool *placed = nullptr);
    // The list file is not as this run last wrote or read it (or this run never did).
    static bool listFileChangedElsewhere(const QString &file);
    // The encrypting file's open result (VYNCryptoFile::Result: Done, WrongKey, ...); ReadFailed for
    // a damaged payload. The list only changes on NoError.
    int readVaultFile(const QString &file, const VYNKey &key);
    // readVaultFile, then one unloaded vault child per entry.
    int loadVaultList(const QString &file, const VYNKey &key);
    void renameVaultItem(const QString &oldName, const QString &newName);
    void removeVaultItem(const QString &name);
    // The entry of that vault id, whatever name it carries now.
    void removeVaultItem(const QUuid &id);
    // NoError and the identity from a vault's "version.dat"; GeneralError and the outputs unchanged
    // otherwise.
    static int getVaultInfo(const QString &versionFile, QUuid &id, QString &name, CipherId &cipherId);
    // A vault type whose folder lies below a flash drive's mount point.
    static bool isFlashDriveType(int type);
    // The folder a vault of this entry lives in now; empty while its flash drive is absent.
    static QString entryFolder(const VYNFileSystemEntry &entry);

    // Copies the item at sourcePath, with its stored data, into the container at targetPath; a
    // same-named item there is replaced, a same-named folder merged. False for paths that do not
    // resolve, equal paths, a target inside the item, a target vault another program writes and
    // any failure (logged); the items copied before a failure stay. Into the item's own folder
    // nothing happens.
    bool copyItem(const QString &sourcePath, const QString &targetPath);
    // Moves the item into the container at targetPath, replacing a same-named item there. False,
    // with nothing changed, for paths that do not resolve, a target that cannot take the item,
    // a target inside it, stored data that could not be carried, a vault another program writes
    // or, between vaults, a target vault that could not save it; lock time-outs throw.
    bool moveItem(const QString &sourcePath, const QString &targetPath);

    // Any thread: items taken from the container are about to be disposed of. Notices pending
    // together are delivered once per container, in order.
    void announceRetiring(VYNItemContainer *container);

    VYNFileSystemEntryList vaultList;

signals:
    // On this object's (the GUI) thread, before the deletion of items detached from the container
    // runs: holders of raw item pointers let go of them. The container is alive during the call
    // and may itself be detached; null for a file disposed of outside any container.
    void itemsRetiring(VYNItemContainer *container);

private:
    VYNFileSystem();
    void deliverRetiring();

    QMutex retiringMutex;
    QVector<VYNItemContainer *> retiring;
    QSet<VYNItemContainer *> retiringSet;
};

#endif
