#include "vaultclosing.h"

#include "dialogcommon.h"
#include "vynexception.h"
#include "vynitem.h"
#include "vynlogging.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QCoreApplication>
#include <QDir>

namespace VaultClosing {

QString notSavedText(VYNVault *vault, const QString &advice)
{
    const VYNSaveFailure failure = vault->lastSaveFailure();
    QString text
        = QCoreApplication::translate("MainWindow", "The vault \"%1\" could not be saved.").arg(vault->getName());
    if (!failure.path.isEmpty())
        text += QStringLiteral("\n\n")
            + QCoreApplication::translate("MainWindow", "%1 could not be written.")
                  .arg(QDir::toNativeSeparators(failure.path));
    // Another program writes it now, or its lock is not had: what that is, and where the changes are.
    if (vault->isWrittenElsewhere() && vault->hasUnsavedOwnChanges())
        text += QStringLiteral("\n\n") + DialogCommon::writtenElsewhereText(vault) + QLatin1Char(' ')
            + QCoreApplication::translate("MainWindow",
                "Until this program writes the vault again, the changes made here are kept only while it runs.");
    if (!advice.isEmpty())
        text += QStringLiteral("\n\n") + advice;
    return WindowText::withCause(text, failure.reason);
}

int saveOwnChanges(VYNVault *vault)
{
    // A mark left by a refused save may outlive the save-needed flag: a save proves it gone.
    if (!vault->hasUnsavedOwnChanges())
        return vault->saveIfNeeded();
    const int result = vault->save();
    return result == VYNException::NoError && vault->hasUnsavedOwnChanges() ? int(VYNException::WriteProtected)
                                                                            : result;
}

int saveAndUnload(VYNVault *vault, QString *message, bool keepMountOnFailure, const QString &advice)
{
    if (!vault || !vault->isLoaded())
        return NotLoaded;
    const auto saveNeeded = [vault, message, &advice]() -> int {
        {
            // Probing the items below: one held by another thread must not be unloaded under it.
            VYNItemTryLocker locker(vault, true, VYNItemTryLocker::defaultTimeout(), true);
        }
        // Read-only while another copy of the program writes it: nothing here is its own, unless
        // changes made here wait for a save (the lock was lost while it wrote, a save refused),
        // whatever the lock's state is now. A lost lock is tried again first (the folder may be
        // back); where that fails, or another program took it meanwhile, their save is refused
        // and told, never dropped. An autosave that runs has taken the mark and may still fail:
        // its end is waited for and it counts as a save needed.
        const bool lost = vault->isWrittenElsewhere() && vault->writeAccess() == VaultWriteLock::Lost;
        if (lost && (vault->isSaveNeeded() || vault->hasUnsavedOwnChanges()))
            vault->retakeLostLock();
        const bool readOnly = vault->isWrittenElsewhere();
        const int access = vault->writeAccess();
        const bool ownLeft = vault->hasUnsavedOwnChanges()
            || (vault->isSaveNeeded()
                && (lost || access == VaultWriteLock::Lost || access == VaultWriteLock::TwoHolders));
        const int result = readOnly && !ownLeft ? 0 : saveOwnChanges(vault);
        if (result != 0) {
            LOG_ERROR << "saving vault failed" << vault->getName() << result;
            if (message)
                *message = notSavedText(vault, advice);
        }
        return result;
    };
    try {
        if (keepMountOnFailure && saveNeeded() != 0)
            return SaveFailed;
        // Then: writes the mount acknowledged until now are in the save, and none come after it.
        vault->stopMount();
        if (saveNeeded() != 0) {
            // What a file still open through the mount wrote could not be saved: the vault stays
            // in use as it was.
            if (keepMountOnFailure)
                vault->startMount();
            return SaveFailed;
        }
        vault->unload();
        return Closed;
    } catch (const VYNException &e) {
        LOG_ERROR << "closing vault failed" << vault->getName() << e.what();
        if (message)
            *message = QString::fromUtf8(e.what());
        return e.code() == VYNException::Locked ? Locked : SaveFailed;
    }
}

}
