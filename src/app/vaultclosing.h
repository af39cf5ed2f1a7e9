#ifndef VAULTCLOSING_H
#define VAULTCLOSING_H

#include <QString>

class VYNVault;

// Saving and unloading one vault at shutdown or lock, apart from the window so that its
// outcome can be checked without one.
namespace VaultClosing {

enum Result : int {
    Closed = 0, // saved when it needed it, then unloaded
    NotLoaded = 1, // nothing to do
    SaveFailed = 2, // left loaded, nothing dropped
    Locked = 3, // another thread held an item past the time-out; left as it was
};

// Saves the vault when it needs it, checks the save and unloads it. On failure the vault stays
// loaded and message says why (a failed save as notSavedText does, with advice). keepMountOnFailure:
// a first save runs with the mount still up, and a failure there leaves the mount as it was.
int saveAndUnload(
    VYNVault *vault, QString *message, bool keepMountOnFailure = false, const QString &advice = QString());

// Saves what the vault needs saved, and what it marks as changes of its own not yet saved: 0
// only once none is left, whoever holds its lock.
int saveOwnChanges(VYNVault *vault);

// "The vault "X" could not be saved.", the file its last save could not write, advice (what it
// means, what to do) when given, then the system's reason.
QString notSavedText(VYNVault *vault, const QString &advice = QString());

}

#endif
