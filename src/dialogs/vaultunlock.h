#ifndef VAULTUNLOCK_H
#define VAULTUNLOCK_H

#include "vynciphers.h"

#include <QCoreApplication>
#include <QString>

class VYNVault;

// A vault folder that is not listed yet, opened with a password: its key from its key chain,
// proved on its index. Add Existing Vault and the setup wizard tell its failures alike, in the
// main window's words.
class VaultUnlock
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    enum Result {
        Opened,
        // The index does not open with the key: a wrong password, or a key damaged in the chain
        // (the chain holds no check that tells them apart).
        NotThisPassword,
        KeyFileDamaged, // the chain holds no key: no password opens the vault
        IndexDamaged, // the index cannot be read under any key
        VersionDamaged, // the version file is cut short or of a format this program does not know
        LoadFailed, // not loaded for another reason than damage
    };

    // Told before a password is asked for: no password mends it. A version file that cannot be
    // opened is no damage.
    static bool versionFileDamaged(const QString &folder);
    // The folder cannot be looked into (permission denied): whether it holds a vault cannot be
    // told, so it is not told as one without.
    static bool folderUnreadable(const QString &folder);
    static QString unreadableFolder(const QString &folder);
    static Result unlock(const QString &folder, const QString &password, VYNKey *key);
    // Reads the version file into a vault just made for the folder and loads it with its proved
    // key; Opened, the file kept from loading it, or LoadFailed.
    static Result load(VYNVault *vault);
    // "version.dat", "index.dat" or "keychain.dat" for a damage result.
    static QString damagedFileName(Result damage);
    // The damage of a folder not listed: named, with the way forward, the folder left as it is.
    static QString damagedFile(const QString &folder, Result damage);
    static QString keyFileDamaged(const QString &folder);
    // A question: whether to try another password.
    static QString notThisPassword(const QString &folder);

private:
    static QString keyChainFile(const QString &folder);
};

#endif
