#ifndef VAULTWRITELOCK_H
#define VAULTWRITELOCK_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The one program that writes a vault holds ".writer.lock" in the vault folder (flock, exclusive)
// for as long as it has the vault loaded; the kernel lets it go when the program dies. Others
// load the vault read-only and try again now and then.
class VaultWriteLock
{
public:
    enum State {
        NotTried,
        Held, // this program writes the vault
        HeldElsewhere, // another program does: read-only here until it lets go
        Unsupported, // the file system refuses advisory locks: written without one
        Unusable, // no lock file can be had here: a read-only drive, a folder not ours to write
        Refused, // something other than the program's lock file is at its name: nothing written
    };

    VaultWriteLock() = default;
    ~VaultWriteLock() { release(); }
    VaultWriteLock(const VaultWriteLock &) = delete;
    VaultWriteLock &operator=(const VaultWriteLock &) = delete;

    static QString fileName();
    // Opens (or makes) the lock file of folder and tries the lock once, without waiting.
    State take(const QString &folder);
    // Tries once more on the file already open; Held when the holder let go.
    State tryAgain();
    void release();
    State state() const { return current; }
    // Why the lock file was refused, for the user; empty otherwise.
    QString refusal() const { return refusedBecause; }
    // The holder's host and the time it took the lock, as far as its file tells.
    QString holderHost() const;
    QDateTime holderSince() const;

    // Tests stand in for a file system without advisory locks (errno as flock gives it).
    static void setRefusingFlockForTests(int error);

private:
    State lockOnce();
    void writeHolder();
    QByteArray readContent() const;

    int fd = -1;
    bool writable = false;
    QString folderPath;
    QString refusedBecause;
    State current = NotTried;
};

#endif
