#include "openedcopies.h"

#include "fileutils.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <algorithm>
#include <utility>

namespace {

// Empty folders below (not including) top, deepest first.
void removeEmptyFoldersBelow(const QString &top)
{
    QStringList folders;
    QDirIterator it(top, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << it.next();
    std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &folder : qAsConst(folders))
        QDir().rmdir(folder);
}

// The file below the vault by its names; null, with unreadable set, when a folder on the way
// cannot be read, so that the file only looks gone.
VYNFile *fileAt(VYNVault *vault, const QStringList &names, bool &unreadable)
{
    VYNItemTryLocker locker(vault, false);
    VYNItemContainer *current = vault;
    for (int i = 0; i < names.size(); ++i) {
        VYNItem *child = current->findChild(names.at(i));
        if (!child) {
            unreadable = current->isIndexDamaged();
            return nullptr;
        }
        if (i == names.size() - 1)
            return qobject_cast<VYNFile *>(child);
        if (child->type() != VYNItem::TypeFolder)
            return nullptr;
        current = static_cast<VYNItemContainer *>(child);
    }
    return nullptr;
}

VYNVault *vaultById(const QUuid &id)
{
    VYNFileSystem *fileSystem = VYNFileSystem::instance();
    for (int i = 0; i < fileSystem->childCount(); ++i) {
        VYNVault *child = fileSystem->childAt(i)->asVault();
        if (child && child->getUuid() == id)
            return child;
    }
    return nullptr;
}

} // namespace

VYNFile *OpenedCopies::fileNamedBy(const QString &path) const
{
    // <temp root>/<vault id>/<vault name>/<path in the vault>
    if (!path.startsWith(tempFolder + QLatin1Char('/')))
        return nullptr;
    const QStringList parts = path.mid(tempFolder.size() + 1).split(QLatin1Char('/'));
    VYNVault *vault = parts.size() < 3 ? nullptr : vaultById(QUuid(parts.first()));
    if (!vault || !vault->isLoaded())
        return nullptr;
    bool unreadable = false;
    return fileAt(vault, parts.mid(2), unreadable);
}

void OpenedCopies::keepChangedElsewhere(const QString &path)
{
    // Where nothing can be made beside the temp root, the lock keeps the copy where it is.
    const QString held = FileUtils::heldFolder(tempFolder);
    report(tr("The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by "
              "another program on the same vault), so your change was not saved into it. Your edit stays "
              "in this copy; the lock keeps it in %2.")
               .arg(path, held.isEmpty() ? path : held));
}

void OpenedCopies::waitForBusyFolder(const QString &path, Copy &copy, bool writtenElsewhere)
{
    // Another thread holds the folder (a save, the mount, a sync), or another copy of the program
    // the vault: nothing changed elsewhere, so the change is tried again shortly, as a pending
    // one, and the user is told once that it waits.
    LOG_WARNING << "the folder of this copy is busy; its change waits" << path;
    if (!std::exchange(copy.waitTold, true)) {
        report(writtenElsewhere ? tr("The vault of %1 is being changed by another copy of the program, so your change "
                                     "was not saved into it yet. Your edit is kept in this copy and written back as "
                                     "soon as that copy closes the vault.")
                                      .arg(path)
                                : tr("The folder of %1 is busy in its vault, so your change waits: it is written "
                                     "back as soon as the folder is free.")
                                      .arg(path));
    }
    copy.pending = true;
    copy.quiet.start();
    settleTimer.start();
    renewWatch(path);
}

void OpenedCopies::writeBack(const QString &path, Copy &copy, bool contentChanged)
{
    copy.pending = false;
    const Signature before = copy.seen;

    // Gone, detached or in an unloaded vault: writing it back would touch a dead item or save
    // an emptied vault, so the change is reported and the copy stays listed for clear().
    VYNFile *file = writableFile(copy);
    // Its item made anew by a reload of its folder (another program saved it): the file at the
    // copy's place is the one it was opened from, or one changed since.
    if (!file && !copy.item && (file = fileNamedBy(path)))
        copy.item = file;
    if (!file) {
        LOG_ERROR << "the vault file of this copy is gone" << path;
        fsWatcher->removePath(path);
        if (copy.item)
            report(tr("The file %1 is no longer in an open vault; the change was not saved.").arg(path));
        else
            keepChangedElsewhere(path);
        return;
    }
    // Its permissions changed, or it was saved and changed back: nothing new to store.
    if (before.exists && before == copy.stored && !contentChanged) {
        renewWatch(path);
        return;
    }
    // Another copy of the program writes the vault: the edit waits in its copy, named once, and
    // goes in once this program has taken the vault over.
    VYNVault *target = nullptr;
    if (file->getVault(target) == VYNItem::VaultFound && target && target->isWrittenElsewhere()) {
        waitForBusyFolder(path, copy, true);
        return;
    }
    // Another program's newer index of its folder first: the stored data its record names is
    // never written over. A record changed there replaces this item, which then leaves its vault.
    VYNVault *owner = nullptr;
    const int taken = file->getVault(owner) == VYNItem::VaultFound && owner ? owner->takeNewerIndexAbove(file)
                                                                            : int(VYNException::GeneralError);
    if (taken != VYNException::NoError || writableFile(copy) != file) {
        LOG_ERROR << "the vault file of this copy was changed by another program; not written into" << path << taken;
        fsWatcher->removePath(path);
        keepChangedElsewhere(path);
        return;
    }

    const QDateTime modified = QFileInfo(path).lastModified();
    const QDateTime inTheVault = file->getModified();
    QString reason;
    try {
        // Changed in the vault since the copy was opened (by the program that wrote it
        // meanwhile): neither version is lost, the copy goes beside it.
        if (changedSinceOpened(file, copy)) {
            keepBeside(path, copy, file);
            renewWatch(path);
            return;
        }
        LOG_DEBUG << "setting mod time" << modified.toString();
        file->setModified(modified);
        // In the vault for good once it returns: the record is in the journal or a saved index.
        file->encrypt(path, &reason);
    } catch (const VYNException &e) {
        // Not yet a change the vault keeps: the copy stays its only home, and the item shows the
        // date of what the vault holds.
        file->setModifiedExactly(inTheVault);
        if (e.code() == VYNException::Locked) {
            waitForBusyFolder(path, copy);
            return;
        }
        // What the failed write left in the stored data is this program's own (the file was as
        // the copy was made from just before): the copy counts as made from it now.
        try {
            copy.base = storedSignatureOf(file);
            copy.baseSize = file->getSize();
            copy.baseModified = file->getModified();
        } catch (const VYNException &held) {
            LOG_WARNING << "what the copy was made from stays as it was:" << held.what();
        }
        LOG_ERROR << "a copy could not be written back" << path << e.what() << reason;
        report(WindowText::withCause(tr("The change of %1 could not be saved in its vault (%2). The copy is kept; it "
                                        "is written back at its next change or at your next logon.")
                                         .arg(path, QString::fromUtf8(e.what())),
            reason));
        renewWatch(path);
        return;
    }
    copy.baseId = file->getUuid();
    copy.base = storedSignatureOf(file);
    copy.baseSize = file->getSize();
    copy.baseModified = file->getModified();
    const QByteArray digest = digestOf(path);
    const Signature after = signatureOf(path);
    if (after == before) {
        copy.stored = before;
        copy.storedDigest = digest;
        writeLedger();
    } else {
        // Written again while it was read: what was stored may be torn, so it goes in once more.
        copy.pending = true;
        copy.seen = after;
        copy.quiet.start();
        settleTimer.start();
    }
    VYNVault *vault = nullptr;
    try {
        if (file->getVault(vault) == VYNItem::VaultFound) {
            const int result = vault->save();
            if (result != VYNException::NoError) {
                LOG_ERROR << "vault save failed" << result;
                report(tr("The vault %1 could not be saved (error %2).").arg(vault->getName()).arg(result));
            }
        }
    } catch (const VYNException &e) {
        report(QString::fromUtf8(e.what()));
    }
    renewWatch(path);
}

bool OpenedCopies::changedSinceOpened(VYNFile *file, const Copy &copy)
{
    if (!copy.base.exists)
        return false;
    // Moved to stored data of its own here (a merge's copy, a drive without locks): its own line.
    if (file->getUuid() != copy.baseId)
        return file->copiedFrom() != copy.baseId;
    return storedSignatureOf(file) != copy.base;
}

bool OpenedCopies::keepBeside(const QString &path, Copy &copy, VYNFile *file)
{
    VYNItemContainer *folder = file->getParent();
    VYNVault *vault = nullptr;
    if (!folder || file->getVault(vault) != VYNItem::VaultFound || !vault)
        return false;
    QString error;
    VYNFile *kept = addBeside(file, path, &error);
    if (!kept) {
        report(tr("The file %1 was changed in its vault since you opened it, and your edit could not be kept beside "
                  "it (%2). Your edit stays in this copy.")
                   .arg(path, error));
        return false;
    }
    const QString beside = kept->getName();
    // From now on the copy is the new file's: a further edit goes there too.
    handOver(path, copy, kept);
    writeLedger();
    const int saved = vault->save();
    if (saved != VYNException::NoError)
        report(tr("The vault %1 could not be saved (error %2).").arg(vault->getName()).arg(saved));
    report(tr("The file %1 was changed in its vault since you opened it, so your edit did not replace that "
              "version: it is kept beside it as %2.")
               .arg(file->getPath(), beside));
    return true;
}

VYNFile *OpenedCopies::addBeside(VYNFile *file, const QString &path, QString *error)
{
    VYNItemContainer *folder = file->getParent();
    VYNVault *vault = nullptr;
    if (!folder || file->getVault(vault) != VYNItem::VaultFound || !vault) {
        *error = VYNException::standardText(VYNException::GeneralError);
        return nullptr;
    }
    const QString name = file->getName();
    const QDateTime now = QDateTime::currentDateTime();
    QString beside = FileUtils::conflictCopyName(name, now);
    for (int n = 2; folder->contains(beside); ++n)
        beside = FileUtils::conflictCopyName(name, now, n);
    LOG_WARNING << "the vault file of this copy changed since it was made; the copy goes beside it as" << beside;
    VYNFile *kept = nullptr;
    try {
        kept = folder->addFile(beside);
        kept->setModified(QFileInfo(path).lastModified());
        kept->encrypt(path);
        // Its own until the journal holds its record: then the copy may count as written back.
        if (!VYNFile::commitReplacement(vault))
            throw VYNException(VYNException::WriteFailed);
    } catch (const VYNException &e) {
        if (kept)
            folder->removeItem(kept);
        LOG_ERROR << "a copy could not be kept beside its file" << path << e.what();
        *error = QString::fromUtf8(e.what());
        return nullptr;
    }
    return kept;
}

OpenedCopies::Recovery OpenedCopies::recoverKeptCopies()
{
    Recovery recovery = recoverHeldCopies(tempFolder);
    if (recovery.heldPlace.isEmpty())
        recovery.heldPlace = tempFolder;
    // Those the lock could not move aside are where they were: tried as the held ones are.
    const QStringList paths = keptInPlace.keys();
    for (const QString &path : paths) {
        const Signature now = signatureOf(path);
        if (now.exists && now != keptInPlace.value(path)) {
            // <temp root>/<vault id>/<vault name>/<path in the vault>
            const QStringList parts = path.mid(tempFolder.size() + 1).split(QLatin1Char('/'));
            Origin origin = keptInPlaceFrom.value(path);
            const bool done
                = parts.size() >= 3 && recoverCopy(path, QUuid(parts.first()), parts.mid(1), recovery, origin);
            if (!done && origin.isKnown())
                keptInPlaceFrom.insert(path, origin);
            if (!done)
                continue;
        }
        // In its vault now, or gone: a plain copy like any other.
        keptInPlace.remove(path);
        keptInPlaceFrom.remove(path);
        wipeCopy(path);
        wipeFolder(FileUtils::absolutePath(path));
    }
    writeLedger();
    if (leftUnchecked && !std::exchange(uncheckedTold, true)) {
        recovery.unchecked = tempFolder;
        for (const QString &path : qAsConst(keptUnchecked)) {
            if (QFileInfo::exists(path))
                recovery.uncheckedCopies << path;
        }
        recovery.uncheckedCopies.sort();
    }
    return recovery;
}

bool OpenedCopies::recoverCopy(
    const QString &path, const QUuid &vaultId, const QStringList &names, Recovery &recovery, Origin &origin)
{
    const QString shown = names.join(QLatin1Char('/'));
    // Kept for a later logon, with why and where.
    const auto waits = [&](const QString &why) {
        recovery.waiting << why;
        recovery.waitingPaths << path;
        return false;
    };
    VYNFileSystem *fileSystem = VYNFileSystem::instance();
    VYNVault *vault = vaultById(vaultId);
    const bool listed = std::any_of(fileSystem->vaultList.cbegin(), fileSystem->vaultList.cend(),
        [&vaultId](const VYNFileSystemEntry &entry) { return entry.id == vaultId; });
    if (!vault && !listed) {
        // Its vault is no longer in the list: no logon will write it back.
        recovery.offered << path;
        recovery.offeredNames << shown;
        return false;
    }
    if (!vault || !vault->isLoaded())
        return waits(tr("%1 (its vault is not open)").arg(shown));
    VYNFile *writing = nullptr;
    try {
        bool unreadable = false;
        VYNFile *file = fileAt(vault, names.mid(1), unreadable);
        if (unreadable)
            return waits(tr("%1 (the index of its folder cannot be read)").arg(shown));
        // Another program's newer index of its folder first, as at a write-back: where it cannot
        // be taken, the record here may name stored data that program has written since.
        if (file && vault->takeNewerIndexAbove(file) != VYNException::NoError) {
            recovery.offered << path;
            recovery.offeredNames << shown;
            return false;
        }
        file = file ? fileAt(vault, names.mid(1), unreadable) : nullptr;
        const QDateTime copyTime = FileUtils::lastModified(path);
        // Kept by an earlier version, without what it was made from: a vault file changed after
        // the copy was last written keeps its own content.
        if (!file || (!origin.isKnown() && copyTime.toSecsSinceEpoch() < file->getModified().toSecsSinceEpoch())) {
            recovery.offered << path;
            recovery.offeredNames << shown;
            return false;
        }
        // Changed since the copy was made (by another program, or here before it was kept): the
        // version in the vault keeps the name, the copy goes beside it.
        if (origin.isKnown() && !madeFrom(file, origin)) {
            QString error;
            VYNFile *kept = addBeside(file, path, &error);
            if (!kept)
                return waits(tr("%1 (%2)").arg(shown, error));
            const int saved = vault->save();
            if (saved != VYNException::NoError) {
                LOG_ERROR << "vault save failed, the kept copy stays" << saved << path;
                return waits(tr("%1 (the vault could not be saved, error %2)").arg(shown).arg(saved));
            }
            recovery.keptBeside << QStringLiteral("%1: %2").arg(shown, kept->getName());
            return true;
        }
        // From here on what the file holds is this program's own doing, kept or not.
        writing = file;
        file->setModified(copyTime);
        file->encrypt(path);
        const int saved = vault->save();
        if (saved != VYNException::NoError) {
            LOG_ERROR << "vault save failed, the kept copy stays" << saved << path;
            const Origin own = originOf(file);
            if (own.isKnown())
                origin = own;
            return waits(tr("%1 (the vault could not be saved, error %2)").arg(shown).arg(saved));
        }
    } catch (const VYNException &e) {
        LOG_ERROR << "a kept copy could not be written back" << path << e.what();
        const Origin own = writing ? originOf(writing) : Origin();
        if (own.isKnown())
            origin = own;
        return waits(tr("%1 (%2)").arg(shown, QString::fromUtf8(e.what())));
    }
    recovery.writtenBack << shown;
    return true;
}

OpenedCopies::Recovery OpenedCopies::recoverHeldCopies(const QString &root)
{
    Recovery recovery;
    const QString held = FileUtils::heldFolder(root);
    recovery.heldPlace = held;
    // Also what an earlier run kept in a folder it was given and this run is not.
    QStringList folders = FileUtils::heldFolders(root);
    if (!held.isEmpty() && !folders.contains(held))
        folders.prepend(held);
    QHash<QString, QHash<QString, Origin>> origins; // by batch
    for (const QString &folder : qAsConst(folders)) {
        QDirIterator it(
            folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // <held>/<batch>/<vault id>/<vault name>/<path in the vault>
            const QStringList parts = path.mid(folder.size() + 1).split(QLatin1Char('/'));
            if (parts.size() < 4)
                continue; // a list of opened copies, kept for the sweep, or a batch's note
            const QString batch = folder + QLatin1Char('/') + parts.first();
            if (!origins.contains(batch))
                origins.insert(batch, readOrigins(batch));
            const Origin noted = origins.value(batch).value(parts.mid(1).join(QLatin1Char('/')));
            Origin origin = noted;
            if (recoverCopy(path, QUuid(parts.at(1)), parts.mid(2), recovery, origin))
                FileUtils::removeFile(path, true);
            else if (origin != noted)
                noteOrigin(batch, path, origin);
        }
        dropSpentOrigins(folder);
        removeEmptyFoldersBelow(folder);
        if (folder != held)
            QDir().rmdir(folder); // only once empty
    }
    return recovery;
}

int OpenedCopies::keepOfferedIn(const QStringList &paths, const QString &folder, QStringList *left)
{
    int moved = 0;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        QString target = folder + QLatin1Char('/') + info.fileName();
        for (int n = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
            target = folder + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(" (%1)").arg(n)
                + (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
        // Copied whole before the kept one goes; on another drive a rename cannot do it.
        if (!QFile::copy(path, target) || !FileUtils::syncFile(target)) {
            LOG_ERROR << "a kept copy could not be put in the folder chosen" << path << target;
            QFile::remove(target);
            if (left)
                left->append(path);
            continue;
        }
        FileUtils::removeFile(path, true);
        ++moved;
    }
    return moved;
}
