#ifndef VAULTFOLDER_H
#define VAULTFOLDER_H

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// The folder a vault was loaded from, by its path and its identity (device and inode). Noted at
// the load, and again only where the logon has checked that a folder holds the vault as this
// program left it: whatever else comes to stand at the path (another vault, another drive, an
// older copy) is not the vault, and nothing of the vault is written there. Any thread.
class VaultFolder
{
public:
    enum Look {
        Own, // the folder loaded stands at its path
        Gone, // nothing stands there
        Other, // another folder stands there, or something that cannot be looked at
        Unknown, // nothing noted yet
    };

    // Takes the folder now at path as the vault's; false, with nothing noted, where none is there.
    bool note(const QString &path);
    void forget();
    bool isKnown() const;
    QString path() const;
    QByteArray encodedPath() const;
    // One look at the path.
    Look look() const;
    // Whether what a stat or fstat found is the folder noted.
    bool isOwn(const struct stat &st) const;

private:
    mutable QMutex mutex; // innermost
    QByteArray encoded;
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
};

#endif
