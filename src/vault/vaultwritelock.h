#ifndef VAULTWRITELOCK_H
#define VAULTWRITELOCK_H

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

#include "vaultfolder.h"

#include <sys/types.h>

// The one program that writes a vault holds ".writer.lock" in the vault folder (flock, exclusive)
// for as long as it has the vault loaded; the kernel lets it go when the program dies. Others
// load the vault read-only and try again now and then. The holder writes a token of its own into
// the file and reads it back at each heartbeat: where the lock does not reach the other program
// (two machines on a share whose locks stay local) the other's token shows it. On a file system
// that refuses the lock the token, renewed at each heartbeat, stands in for it.
class VaultWriteLock
{
public:
    enum State {
        NotTried,
        Held, // this program writes the vault
        HeldElsewhere, // another program does: read-only here until it lets go
        Unsupported, // the file system refuses advisory locks: written under the token alone
        Unusable, // the lock file cannot be opened, written or checked here: nothing written
        Refused, // something other than the program's lock file is at its name: nothing written
        Lost, // the lock file or the folder at their names are no longer the ones held: nothing
              // written until the lock is had again by name
        TwoHolders, // another holder's token in the lock file: both hold a lock the other's does
                    // not reach, and neither writes
    };

    VaultWriteLock() = default;
    ~VaultWriteLock() { release(); }
    VaultWriteLock(const VaultWriteLock &) = delete;
    VaultWriteLock &operator=(const VaultWriteLock &) = delete;

    static QString fileName();
    // The lock is taken and kept only in folder (the vault's own, which outlives the lock):
    // another that stands at its path is never locked, nor written. Unbound, the lock notes the
    // folder it takes as its own.
    void keepIn(const VaultFolder *folder) { bound = folder; }
    // Opens (or makes) the lock file of folder and tries the lock once, without waiting. A token
    // of another renewed within freshMs counts as held where the file system takes no lock.
    State take(const QString &folder, qint64 freshMs = 3000);
    // At each heartbeat: the holder checks that it still holds the file at the name and that the
    // token there is its own (renewing it where it stands in for the lock); another tries the
    // name again, and takes it when its holder let go.
    State check(qint64 freshMs);
    // The last check read this program's own token back (never where tests let both write).
    bool tokenConfirmed() const { return confirmed; }
    // Whether the descriptor held is still the file at the lock file's name in the folder taken
    // (true where no folder stands at its path: no lock of another is there either).
    bool atName() const;
    // The same in one look, where it is so: the file held, with no other name, at the lock
    // file's name. False says only that atName must be asked.
    bool lockAtName() const;
    void release();
    State state() const { return current; }
    // Why the lock file was refused, for the user; empty otherwise.
    QString refusal() const { return refusedBecause; }
    // The system's reason where the lock file could not be had (Unusable); empty otherwise.
    QString systemReason() const { return systemError; }
    // The holder's host and the time it took the lock, as far as its file tells.
    QString holderHost() const;
    QDateTime holderSince() const;

    // Tests stand in for a file system without advisory locks (errno as flock gives it).
    static void setRefusingFlockForTests(int error);
    // Tests stand in for programs that took the token in the same moment: no token of another is
    // honoured or noticed, so that both write.
    static void setSameMomentTokensForTests(bool same);

private:
    State lockOnce(qint64 freshMs);
    State refuse(State state, const QString &why, const QByteArray &content);
    void writeHolder();
    QByteArray readContent() const;

    int fd = -1;
    bool tokenMode = false; // the file system refused the lock: the token stands in
    bool confirmed = false;
    const VaultFolder &folder() const { return bound ? *bound : taken; }
    const VaultFolder *bound = nullptr;
    VaultFolder taken;
    QString folderPath;
    QByteArray lockName;
    QString refusedBecause;
    QString systemError;
    QByteArray seenContent; // what the file held at the last look
    QElapsedTimer seenSince; // since the content changed, as this program saw it
    QByteArray token;
    QByteArray since;
    dev_t fileDevice = 0;
    ino_t fileInode = 0;
    State current = NotTried;
};

#endif
