#ifndef RESTORERECOVERY_H
#define RESTORERECOVERY_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <sys/types.h>

class VYNKey;

// A restore over a listed vault copies the backup into "<folder>.{id}.tmp" beside the vault folder,
// then swaps the two with two renames: the vault folder aside to "<folder>.before-restore" (or
// "_1", "_2", ... when that is taken), then the restored copy into its place. A crash during the
// copy leaves the staging copy, between the renames no vault folder at all, after them the old
// vault aside: the next start undoes or finishes each, but only as the restore's own record in
// the settings folder ("restore.dat") names them. A name alone directs nothing: anyone who can
// write beside a vault can make a folder of that name.
namespace RestoreRecovery {

// The suffix of the folder a restore sets aside.
QString asideSuffix();
// The suffix a finished restore gives the folder it set aside before it removes it.
QString finishedSuffix();

// A vault folder's path as a restore works on it: a link the user made at the folder itself is
// followed, and the links of the folder holding it are resolved, once; the restore then opens
// what it leads to by descriptor. Another account's link stays as it is (the restore refuses it).
QString resolvedVaultFolder(const QString &vaultFolder);

// What a restore notes of itself before it makes or moves a folder, so that the next start can
// finish or undo it. It carries a check under a key derived from the logon key: a record without
// it (planted, or of an older version) directs nothing.
enum RecordKind : quint32 {
    UnlistedRestore = 1, // a vault the list does not hold, restored into a new folder
    SwapRestore = 2, // a listed vault's folder swapped for the restored copy
    InsideRestore = 3, // the same inside a vault folder that is a mount point (asideName inside it)
    SettledRecord = 4, // a record being removed: settled, nothing to do but finish its removal
};
struct Record
{
    RecordKind kind = UnlistedRestore;
    QByteArray nonce; // random, given by writeRecord: one restore's record told from the next
    QString vaultName;
    QString folder; // absolute: the new vault folder, or the vault folder swapped
    QUuid vaultId; // the restored vault's (unlisted), or the vault's as its old folder names it (swap)
    dev_t dev = 0; // the new folder as made (0 before), or the old vault folder
    ino_t ino = 0;
    QString asideName; // swap: the name beside folder the old vault folder takes
    dev_t restoredDev = 0; // swap: the restored copy
    ino_t restoredIno = 0;
    QUuid restoredId; // swap: the vault the restored copy's version file names
};
// Empty without a settings folder.
QString recordFile(const QString &settingsFolder);
// Written whole (0600, synced, then renamed into place) or not at all; the system's reason in
// error. A record without a nonce is given one.
bool writeRecord(const QString &file, Record &record, const VYNKey &key, QString *error = nullptr);
// RecordUnproven: a record whose check does not fit the key (or that has none): acted on never.
// RecordSettled: one this program settled already (or, the note of those not proven, may have),
// put back: acted on never.
// RecordMarkedSettled: a removal cut short; removeRecordOf with its nonce finishes it.
enum RecordState { NoRecord, RecordRead, RecordDamaged, RecordUnproven, RecordSettled, RecordMarkedSettled };
RecordState readRecord(const QString &file, const VYNKey &key, Record *record);
// Removed, and its folder synced so that the removal lasts. Its nonce is first noted as settled
// in the settings, under a check of the logon key, so that the record is good once.
bool removeRecord(const QString &file);
// The same while the file still is the record of that nonce: a later restore's stays.
bool removeRecordOf(const QString &file, const QByteArray &nonce);
// After a password change: a pending record and the note of the settled ones written again under
// the new key (a record keeps its nonce). False when one could not be.
bool followPassword(const QString &file, const VYNKey &oldKey, const VYNKey &newKey);

// The vault id the version file of the open folder names; null when it names none.
QUuid vaultIdIn(int folderFd);
// The open folder holds a vault folder and nothing else: each entry is a name the vault folder's
// layout gives (its files, folder indexes and storage folders of stored files, this program's
// temporaries and lock files), and its version file names id. Without a version file, only
// temporaries and lock files (a copy cut in its first file, a removal at its last).
bool holdsOnlyVault(int folderFd, const QUuid &id);
// Everything in the open folder removed, the version file last, so that a removal cut short
// still shows whose folder it was; 0 or the errno of the first failure.
int removeVaultContentsAt(int folderFd);

// What is at the names a swap's record gives, at the next start.
enum SwapState {
    NoSwapLeft, // nothing of the swap (cut before it, or settled)
    CutBetween, // the vault folder gone, the old one aside: putBackCutRestore
    Swapped, // the restored copy in the vault's place, the old one aside: swappedAside
    RemovalCut, // finished, the removal of the old folder cut short: removeFinishedLeft
    NotItsOwn, // at a recorded name, a folder that is not the one the restore made or moved, or
               // that holds more than a vault: nothing is done there
};
SwapState swapStateOf(const Record &swap);
// CutBetween: the old folder back at the vault's name, so the vault opens as it was before the
// restore; the restored copy is left where it lies (the backup still holds it). Logged at Info;
// false when it was not the state or the rename failed.
bool putBackCutRestore(const Record &swap);
// Swapped: the old folder's path; empty in any other state.
QString swappedAside(const Record &swap);
// RemovalCut: the old folder removed; false when it was not the state or some of it is left.
bool removeFinishedLeft(const Record &swap);
// The folders, links and files beside the vault folder named as a restore's old folder
// ("<vault>.before-restore[_n][.removing]"), as paths.
QStringList namedAsAside(const QString &vaultFolder);

// The staging copy a restore cut short during its copy left beside the vault folder
// ("<vault>.{id}.tmp") removed, when the restore's record names it (its identity) and it holds
// nothing but a vault, or, where the record was cut before it could name one, when it is an
// empty folder of this user's; how many were. A folder of that name that no record names is left.
int removeStagingLeft(const QString &vaultFolder, const Record *record);
// The folders at a staging folder's name beside the vault folder or inside it, as paths.
QStringList namedAsStaging(const QString &vaultFolder);

// A vault folder that is a mount point is restored inside it: the copy in a folder of its own
// (".keepwell-restore-<id>"), then the vault's entries moved into another (".keepwell-before-
// restore-<id>") and the copy's out of it. Cut during the copy, the copy is removed (how many
// were; while a folder of the second kind is there, only an empty one). Cut during or after the
// moves, that folder holds what the vault held and is kept: its path, empty if there is none.
// Only the copy the restore's record names (InsideRestore) is removed.
int removeStagingInside(const QString &vaultFolder, const Record *record);
QString asideInside(const QString &vaultFolder);

// What a cut restore of a vault that is not listed left at its folder: nothing, or a copy that is
// still the folder the restore made (no link, the recorded identity, holding only the restored
// vault; an empty one when the restore was cut before it could record it), removed through its
// descriptor. Anything else is left as it is.
enum LeftCopy { NoCopyLeft, CopyRemoved, CopyKept };
LeftCopy removeUnlistedCopy(const Record &restore);

}

#endif
