/*
 * Opens a vault folder with a password and puts the failures into words. unlock() takes the key
 * from the key chain, decrypts it with one made from the password and proves it on the index;
 * load() then reads the version file and the content into a vault. versionFileDamaged() and
 * folderUnreadable() need no password, so they can run before one is asked for. No state is kept
 * between calls: what one step finds goes to the next through arguments and the Result, which also
 * picks the file a message names.
 */
#include "vaultunlock.h"

#include "vaultservices.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

const QString versionFile = QStringLiteral("version.dat");
const QString indexFile = QStringLiteral("index.dat");
const QString keyChain = QStringLiteral("keychain.dat");

}

QString VaultUnlock::keyChainFile(const QString &folder)
{
    return QDir(folder).filePath(keyChain);
}

bool VaultUnlock::versionFileDamaged(const QString &folder)
{
    QFile file(QDir(folder).filePath(versionFile));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    VYNVault::VersionFields fields;
    if (VYNVault::readVersionFields(file, fields))
        return true;
    // The name follows: a folder not listed is named by it.
    QString name;
    // Goes on from where readVersionFields() left the file, so the fields have to be read first.
    VYNDataStream in(&file);
    in >> name;
    return in.status() != QDataStream::Ok;
}

bool VaultUnlock::folderUnreadable(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only EACCES counts: a missing folder (ENOENT) or a plain file in its place (ENOTDIR, from
    // O_DIRECTORY) gives false.
    if (fd < 0)
        return errno == EACCES;
    ::close(fd);
    // Listed, yet its files out of reach (no search right).
    struct stat info;
    // errno is looked at only after stat() has failed; a version file that is merely missing gives
    // ENOENT and so false.
    return ::stat(QFile::encodeName(QDir(folder).filePath(versionFile)).constData(), &info) != 0 && errno == EACCES;
}

QString VaultUnlock::unreadableFolder(const QString &folder)
{
    return tr("The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.")
        .arg(QDir::toNativeSeparators(folder));
}

VaultUnlock::Result VaultUnlock::unlock(const QString &folder, const QString &password, VYNKey *key)
{
    const QString chainFile = keyChainFile(folder);
    VYNKeyChain chain(chainFile);
    VYNKey wrapped;
    if (chain.read() != VYNKeyChain::Done || chain.getKey(QString(), &wrapped) != VYNKeyChain::Done) {
        LOG_ERROR << "unable to get key: the key file is damaged" << chainFile;
        return KeyFileDamaged;
    }
    // A wrong password does not show here; only the index check below tells whether the key came
    // out right.
    wrapped.decrypt(VYNKey::fromPassword(password, false));
    const int check = VaultServices::checkPasswordFile(QDir(folder).filePath(indexFile), wrapped);
    // The caller's key is written only on this path, so a failed try leaves it as it was.
    if (check == VYNCryptoFile::Done) {
        *key = wrapped;
        return Opened;
    }
    if (check == VYNCryptoFile::WrongKey)
        return NotThisPassword;
    LOG_ERROR << "the index of" << folder << "cannot be read:" << check;
    return IndexDamaged;
}

VaultUnlock::Result VaultUnlock::load(VYNVault *vault)
{
    // Read before the load, so that a bad version file is reported as itself and not as a failed
    // load.
    if (vault->readVaultVersion())
        return VersionDamaged;
    if (vault->load() < 1)
        return Opened;
    // Its key check passed with the password: an index that does not read is damaged.
    return vault->probeIndex() != VYNException::NoError ? IndexDamaged : LoadFailed;
}

QString VaultUnlock::damagedFileName(Result damage)
{
    switch (damage) {
    case VersionDamaged:
        return versionFile;
    case KeyFileDamaged:
        return keyChain;
    // Every other result lands here too, Opened and LoadFailed included, so call this with a
    // damage result only.
    default:
        return indexFile;
    }
}

QString VaultUnlock::damagedFile(const QString &folder, Result damage)
{
    // One arg() call with both values fills the places in a single pass: a "%2" inside the
    // folder's path is not taken for a place.
    return tr("The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the "
              "vault from a backup with Restore Vault Data.")
        .arg(QDir::toNativeSeparators(folder), damagedFileName(damage));
}

QString VaultUnlock::keyFileDamaged(const QString &folder)
{
    return tr("The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. "
              "Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and "
              "opens, run Repair vault in its Properties: the repair writes the key file again.")
        .arg(QDir::toNativeSeparators(keyChainFile(folder)));
}

QString VaultUnlock::notThisPassword(const QString &folder)
{
    return tr("The vault does not open with this password. If the password is right, its key file %1 may be "
              "damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try "
              "again?")
        .arg(QDir::toNativeSeparators(keyChainFile(folder)));
}
