/*
 * Keeps the list of vaults in memory and moves it to and from one encrypted file. Adding, renaming
 * and removing change vaultList alone; nothing reaches the disk until saveToFile writes the list
 * to a temporary file and puts that in place of the old one. Loading runs the other way:
 * readVaultFile decrypts and replaces the list, then loadVaultList builds a child vault from each
 * entry. Both directions record the file's identity, which listFileChangedElsewhere compares with
 * the disk. The mutex here covers those identities, not vaultList itself.
 */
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
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

// The settings store must never hold vault keys: a list that reaches it is written empty.
void saveListToSettings(QDataStream &out, const void *)
{
    LOG_ERROR << "the vault list is not stored in the settings";
    // An empty list rather than nothing at all, so that the matching loader still finds a
    // well-formed list to read.
    out << VYNFileSystemEntryList();
}

// The void pointers are the signature QMetaType demands; registerVaultListType binds this pair to
// the list type, so the cast holds.
void loadListFromSettings(QDataStream &in, void *data)
{
    in >> *static_cast<VYNFileSystemEntryList *>(data);
}

// The list files as this run last wrote or read them, by device, inode, size and time: a change
// made by another program or a user is told apart from a list this run could not save.
QMutex knownListsMutex;
QHash<QString, QString> knownLists;

// Builds a text such as "2049:131:4096:1700000000:5", with a dot before the last number, meant for
// comparing and not for parsing. The inode tells a replaced file apart even when size and time
// agree. Any stat failure, a missing file included, gives the empty string.
QString listIdentity(const QString &file)
{
    struct stat info;
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return QString();
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(quint64(info.st_dev))
        .arg(quint64(info.st_ino))
        .arg(qint64(info.st_size))
        .arg(qint64(info.st_mtim.tv_sec))
        .arg(qint64(info.st_mtim.tv_nsec));
}

// Call it only after the list and the file agree, that is after a completed save or read; a later
// call for the same path replaces the earlier identity.
void noteListFile(const QString &file)
{
    const QString identity = listIdentity(file);
    QMutexLocker locker(&knownListsMutex);
    knownLists.insert(file, identity);
}

} // namespace

bool VYNFileSystem::listFileChangedElsewhere(const QString &file)
{
    // Taken before the lock, so a slow disk does not hold up other threads.
    const QString identity = listIdentity(file);
    QMutexLocker locker(&knownListsMutex);
    const auto known = knownLists.constFind(file);
    // A file deleted since it was noted counts as changed, because its identity is now empty. The
    // path text is the key, so the same file under another spelling counts as unknown and also
    // gives true.
    return known == knownLists.constEnd() || known.value() != identity;
}

bool operator==(const VYNFileSystemEntry &a, const VYNFileSystemEntry &b)
{
    return a.id == b.id && a.driveOrHost == b.driveOrHost && a.name == b.name && a.path == b.path
        && a.vaultType == b.vaultType && a.cipherId == b.cipherId && a.key.bytes() == b.key.bytes();
}

QDataStream &operator<<(QDataStream &out, const VYNFileSystemEntry &entry)
{
    // The enums go out as qint32 to fix their width in the file. The order must match operator>>
    // below, or existing list files become unreadable.
    return out << entry.id << entry.driveOrHost << entry.name << entry.path << qint32(entry.vaultType) << entry.key
               << qint32(entry.cipherId);
}

// On a short stream the entry is left partly filled, so callers must check the stream status
// before using it, as readVaultFile does.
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

// ---- the vault list ---------------------------------------------------------------------------

int VYNFileSystem::addVaultItem(VYNVault *vault)
{
    const QString folder = vault->getVaultDir();
    const VaultType type = getVaultType(folder);
    vault->setVaultType(type);
    VYNFileSystemEntry entry;
    switch (type) {
    case VaultTypeUndefined:
        LOG_ERROR << "undefined vault type";
        break;
    case VaultTypeUsbOld:
    case VaultTypeUsb: {
        const QString root = VYNStickManager::getStickRoot(folder);
        entry.driveOrHost = VYNStickManager::getSerialByPath(folder);
        if (entry.driveOrHost.isEmpty())
            LOG_ERROR << "no attached drive holds" << folder;
        // Only the part below the mount point is kept, since a drive may be mounted elsewhere next
        // time. With root "/media/a" and folder "/media/a/vaults/x" the path is "/vaults/x";
        // entryFolder puts the current mount point back in front.
        entry.path = folder.mid(root.length());
        break;
    }
    case VaultTypeLocal:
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
    return VYNException::NoError;
}

int VYNFileSystem::addNewVault(VYNVault *vault)
{
    if (addVaultItem(vault) != VYNException::NoError) {
        LOG_ERROR << "addVaultItem failed";
        return VYNException::GeneralError;
    }
    // A non-zero result means failure here.
    if (vault->saveVaultVersion()) {
        LOG_ERROR << "error saving vault version file";
        return VYNException::GeneralError;
    }
    return VYNException::NoError;
}

int VYNFileSystem::saveToFile(const QString &file, const VYNKey &key, QString *reason, bool *placed)
{
    return saveToFile(file, vaultList, key, reason, placed);
}

int VYNFileSystem::saveToFile(
    const QString &file, const VYNFileSystemEntryList &list, const VYNKey &key, QString *reason, bool *placed)
{
    if (reason)
        reason->clear();
    if (placed)
        *placed = false;
    // Writing beside the target keeps the old list intact until the new one is complete.
    const QString tmp = file + QStringLiteral(".tmp");
    VYNCryptoFile out(tmp);
    // The wrapped vault keys: the user's alone from the first byte, whatever the umask.
    out.setNewFilePermissions(0600);
    if (out.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, defaultCipherId(), key, 1, QString())
        != VYNCryptoFile::Done) {
        LOG_ERROR << "can not write vault list" << out.errorString();
        // The most specific cause wins: a recorded space error, then the open failure's own text,
        // then the device error.
        if (reason)
            *reason = out.openSpaceFailure()          ? QString::fromLocal8Bit(std::strerror(out.openSpaceFailure()))
                : !out.openFailure().isEmpty()        ? out.openFailure()
                : out.error() != QFileDevice::NoError ? out.errorString()
                                                      : QString();
        return VYNException::GeneralError;
    }
    VYNDataStream stream(&out);
    // Qt writes a list as a quint32 count followed by the elements, which is the layout
    // readVaultFile reads by hand.
    stream << list;
    // The flush brings out write errors still hidden in buffers before the old file is replaced.
    const bool written = stream.status() == QDataStream::Ok && out.flush();
    const bool fileError = out.error() != QFileDevice::NoError;
    // Fetched before close(), because closing a Qt device resets its error text.
    const QString error = out.errorString();
    out.close();
    bool inPlace = false;
    const bool moved = written && FileUtils::moveReplace(tmp, file, &inPlace);
    // Saved at once, since logging or removing the temporary file can overwrite errno. It means
    // something only if the move was tried, hence the test of written below.
    const int moveError = errno;
    if (placed)
        *placed = inPlace;
    if (!moved) {
        LOG_ERROR << "can not write vault list" << file << error;
        // Once the new file has taken its place, there is no temporary file left to remove.
        if (!inPlace)
            QFile::remove(tmp);
        if (reason && !written && fileError)
            *reason = error;
        else if (reason && written)
            *reason = QString::fromLocal8Bit(std::strerror(moveError));
        return VYNException::WriteFailed;
    }
    noteListFile(file);
    return VYNException::NoError;
}

int VYNFileSystem::readVaultFile(const QString &file, const VYNKey &key)
{
    VYNCryptoFile in(file);
    int cipherId = defaultCipherId();
    int callerSize = 0;
    const int result = in.open(QIODevice::ReadOnly, &cipherId, key, &callerSize, nullptr);
    if (result != VYNCryptoFile::Done) {
        LOG_ERROR << "Error reading vaultlist" << file << "returned" << result << in.errorString();
        return result;
    }
    VYNDataStream stream(&in);
    quint32 count = 0;
    stream >> count;
    VYNFileSystemEntryList list;
    // Stops at the first entry that fails, so a damaged count cannot keep the loop running past
    // the end of the data. If the third of five entries is cut off, the log below reports two.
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
        return VYNException::ReadFailed;
    }
    vaultList = list;
    noteListFile(file);
    return VYNException::NoError;
}

bool VYNFileSystem::isFlashDriveType(int type)
{
    return type == VaultTypeUsbOld || type == VaultTypeUsb;
}

// The reverse of the split made in addVaultItem: a flash drive is found by its serial, wherever it
// is mounted now.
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
    if (result != VYNException::NoError)
        return result;
    // An entry whose drive is absent is still passed to addVault, with an empty folder.
    for (const VYNFileSystemEntry &entry : qAsConst(vaultList)) {
        const QString folder = entryFolder(entry);
        if (folder.isEmpty())
            LOG_INFO << "vault" << entry.name << "is unavailable: its drive is not attached";
        // Caught per entry, so one vault that cannot be added does not stop the rest. Its entry
        // stays in vaultList and is therefore kept by the next save.
        try {
            if (VYNVault *vault = addVault(entry.name, folder, entry.cipherId, entry.key)) {
                vault->setVaultType(entry.vaultType);
                vault->setListedId(entry.id);
                vault->setNamedByList(true);
            }
        } catch (const VYNException &e) {
            LOG_ERROR << "cannot add vault" << entry.name << QString::fromUtf8(e.what());
        }
    }
    return VYNException::NoError;
}

void VYNFileSystem::renameVaultItem(const QString &oldName, const QString &newName)
{
    for (int i = 0; i < vaultList.size(); ++i) {
        if (vaultList.at(i).name == oldName) {
            // The renamed entry moves to the end: renaming A to D in A, B, C gives B, C, D. Only
            // the first exact match is changed.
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

// Unlike the removal by name, an id that is not listed is passed over silently.
void VYNFileSystem::removeVaultItem(const QUuid &id)
{
    for (int i = 0; i < vaultList.size(); ++i) {
        if (vaultList.at(i).id == id) {
            vaultList.removeAt(i);
            return;
        }
    }
}

int VYNFileSystem::getVaultInfo(const QString &versionFile, QUuid &id, QString &name, CipherId &cipherId)
{
    QFile file(versionFile);
    if (!FileUtils::openPlainFile(file, QIODevice::ReadOnly)) {
        LOG_ERROR << "Cannot read version file" << versionFile << "error" << std::strerror(errno);
        return VYNException::GeneralError;
    }
    VYNDataStream stream(&file);
    qint32 format = 0;
    QUuid storedId;
    qint32 type = 0;
    qint32 cipher = 0;
    QString storedName;
    // The file is read without a key, so a vault can be identified before it is unlocked. The
    // format and type are read only to reach the fields behind them; neither is checked or
    // returned.
    stream >> format >> storedId >> type >> cipher >> storedName;
    // A short file is no vault identity: the outputs keep their values.
    if (stream.status() != QDataStream::Ok) {
        LOG_ERROR << "Cannot read version file" << versionFile << "error"
                  << "truncated or damaged";
        return VYNException::GeneralError;
    }
    id = storedId;
    name = storedName;
    cipherId = CipherId(cipher);
    return VYNException::NoError;
}
