#ifndef PASSWORDCHANGE_H
#define PASSWORDCHANGE_H

#include "vynfilesystem.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

// The re-keying behind the password change, apart from its dialog. The vault list is the commit
// point: once it is written under the new key the change has happened; the key chains follow.
// Every write replaces its file whole, so a change cut short anywhere leaves the list under one
// of the two passwords and every chain under the old or the new one.
namespace PasswordChange {

enum Result : int {
    Changed = 0,
    // The current password does not open the vault list file (or the file cannot be read).
    WrongPassword = 1,
    // The list could not be written under the new key: nothing changed.
    ListNotWritten = 2,
    // The new password is the current one: nothing written, the password's age unchanged.
    SamePassword = 3,
};

struct Outcome
{
    int result = WrongPassword;
    // Vaults whose key chain still opens with the old password only: drive absent, chain missing
    // or unreadable, write failed.
    QStringList notRewrapped;
    // Vaults another program writes: their chains are left as they are, marked to follow once
    // this program writes them.
    QStringList writtenElsewhere;
    // The list took its place under the new key, but its folder could not be synced after it:
    // changed all the same, with reason saying why the disk did not confirm it.
    bool unconfirmed = false;
    // The system's words for a list that was not written, where it gave any.
    QString reason;
    // The note of the settled restores, or a pending restore's record, is still under the old
    // password: the records read from now on are set aside until a restore completes again.
    bool restoreNotesLeft = false;
};

// What happened to one key chain.
enum ChainResult : int { Rewrapped = 0, OtherPassword, ChainMissing, ChainUnreadable, ChainNotWritten, Current };

// Called after each file the change has written (the list, then each chain); tests stop there.
using WriteHook = std::function<void()>;

// The in-memory list of root written to listFile under newKey, once oldKey has opened that file
// (SamePassword, and nothing written, when the two keys are one);
// then the chains marked before it (those under oldKey, and those an earlier change left to
// follow) written under newKey. A chain of another password is marked as the vault's own.
Outcome change(VYNFileSystem *root, const QString &listFile, const VYNKey &oldKey, const VYNKey &newKey,
    const WriteHook &afterWrite = WriteHook());

// The empty-name entry written again from vaultKey under passwordKey unless it already gives
// vaultKey under it (Current): a chain copied back from a backup older than the password, or one
// a change cut short left under the old key. vaultKey is the proof: it comes from the list the
// password opened. A chain missing or unreadable is left to the repair.
int followPassword(const QString &chainFile, const VYNKey &vaultKey, const VYNKey &passwordKey);

// followPassword for the loaded vaults of root among ids, each with the key of its list entry;
// each chain written again is logged. Returns the ids not done: not loaded, or not written.
QList<QUuid> followPassword(VYNFileSystem *root, const VYNKey &passwordKey, const QList<QUuid> &ids);

// The vaults whose chains a password change rewrites, marked in the settings before its first
// write and cleared when each is done: what a change cut short leaves there, the next logon
// finishes, and no other chain is ever written at a logon.
QList<QUuid> markedChains();
bool setMarkedChains(const QList<QUuid> &ids);
// The chains the mark names brought to passwordKey; the mark keeps only those not done.
void finishMarkedChains(VYNFileSystem *root, const VYNKey &passwordKey);
// The same for one vault, once this program writes it (a takeover): false when its chain is
// marked and could not be brought to passwordKey.
bool followMarkedChain(VYNFileSystem *root, const VYNKey &passwordKey, const QUuid &id);

}

#endif
