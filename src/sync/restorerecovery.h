#ifndef RESTORERECOVERY_H
#define RESTORERECOVERY_H

#include <QString>

#include <sys/types.h>

// A restore over a listed vault copies the backup into "<folder>.{id}.tmp" beside the vault folder,
// then swaps the two with two renames: the vault folder aside to "<folder>.before-restore" (or
// "_1", "_2", ... when that is taken), then the restored copy into its place. A crash during the
// copy leaves the staging copy, between the renames no vault folder at all, after them the old
// vault aside: the next start undoes or finishes each.
namespace RestoreRecovery {

// The suffix of the folder a restore sets aside.
QString asideSuffix();

// A vault folder's path as a restore works on it: a link the user made at the folder itself is
// followed, and the links of the folder holding it are resolved, once; the restore then opens
// what it leads to by descriptor. Another account's link stays as it is (the restore refuses it).
QString resolvedVaultFolder(const QString &vaultFolder);

// With the vault folder missing and a folder set aside beside it (the newest, when several are),
// that one is put back, so the vault opens as it was before the restore; the restored copy is
// left where it lies (the backup still holds it). Logged at Info; false when nothing was to do or
// the rename failed.
bool putBackCutRestore(const QString &vaultFolder);

// With the vault folder there and a folder set aside beside it: a restore was cut short after its
// swap (or before it removed the old folder). The newest such folder's path; empty if none.
QString swappedAside(const QString &vaultFolder);

// The staging copies a restore cut short during its copy left beside the vault folder
// ("<vault>.{id}.tmp", folders of this user's) removed; how many were.
int removeStagingLeft(const QString &vaultFolder);

// The suffix a finished restore gives the folder it set aside before it removes it.
QString finishedSuffix();
// What a finished restore whose removal of the old folder was cut short left beside the vault
// folder ("<vault>.before-restore[_n]" with finishedSuffix, folders of this user's) removed; how
// many were. Nothing of them goes back into the vault.
int removeFinishedLeft(const QString &vaultFolder);

// A vault folder that is a mount point is restored inside it: the copy in a folder of its own
// (".keepwell-restore-<id>"), then the vault's entries moved into another (".keepwell-before-
// restore-<id>") and the copy's out of it. Cut during the copy, the copy is removed (how many
// were; while a folder of the second kind is there, only an empty one). Cut during or after the
// moves, that folder holds what the vault held and is kept: its path, empty if there is none.
int removeStagingInside(const QString &vaultFolder);
QString asideInside(const QString &vaultFolder);

// A restore of a vault the list does not hold makes the vault's folder anew, and nothing the next
// start reads names that folder until the list does. So the restore keeps a record of itself in
// the settings folder (recordFile), written before it makes the folder, given the folder's
// identity once it is made, and removed once the list names the vault or the restore stopped.
struct UnlistedRestore
{
    QString vaultName;
    QString folder; // the new vault folder, absolute
    dev_t dev = 0; // the folder as the restore made it; both 0 before
    ino_t ino = 0;
};
// Empty without a settings folder.
QString recordFile(const QString &settingsFolder);
// Written whole (0600, synced, then renamed into place) or not at all; the system's reason in error.
bool writeRecord(const QString &file, const UnlistedRestore &restore, QString *error = nullptr);
enum RecordState { NoRecord, RecordRead, RecordDamaged };
RecordState readRecord(const QString &file, UnlistedRestore *restore);
// Removed, and its folder synced so that the removal lasts.
bool removeRecord(const QString &file);
// What a cut restore of a vault that is not listed left at its folder: nothing, or a copy that is
// still the folder the restore made (the user's own, no link, the recorded identity; an empty one
// when the restore was cut before it could record it), removed through its descriptor. Anything
// else is left as it is.
enum LeftCopy { NoCopyLeft, CopyRemoved, CopyKept };
LeftCopy removeUnlistedCopy(const UnlistedRestore &restore);

}

#endif
