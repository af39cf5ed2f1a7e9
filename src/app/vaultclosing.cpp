#include "vaultclosing.h"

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
    if (!advice.isEmpty())
        text += QStringLiteral("\n\n") + advice;
    return WindowText::withCause(text, failure.reason);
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
        // Read-only while another copy of the program writes it: nothing here is its own. A vault
        // whose lock was lost while it wrote may hold changes of its own still: the lock is tried
        // again first (the folder may be back); where that fails, or another program took it
        // meanwhile, their save is refused and told, never dropped. An autosave that runs has
        // taken the mark and may still fail: its end is waited for and it counts as a save needed.
        const bool lost = vault->isWrittenElsewhere() && vault->writeAccess() == VaultWriteLock::Lost;
        if (lost && vault->isSaveNeeded())
            vault->retakeLostLock();
        const bool readOnly = vault->isWrittenElsewhere();
        const int access = vault->writeAccess();
        const bool ownLeft
            = vault->isSaveNeeded() && (lost || access == VaultWriteLock::Lost || access == VaultWriteLock::TwoHolders);
        const int result = readOnly && !ownLeft ? 0 : vault->saveIfNeeded();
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
