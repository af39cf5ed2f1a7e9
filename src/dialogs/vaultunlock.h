#ifndef VAULTUNLOCK_H
#define VAULTUNLOCK_H

#include "vynciphers.h"

#include <QCoreApplication>
#include <QString>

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
    };

    static Result unlock(const QString &folder, const QString &password, VYNKey *key);
    static QString keyFileDamaged(const QString &folder);
    // A question: whether to try another password.
    static QString notThisPassword(const QString &folder);

private:
    static QString keyChainFile(const QString &folder);
};

#endif
