#ifndef RESTORERECOVERY_H
#define RESTORERECOVERY_H

#include <QString>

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

}

#endif
