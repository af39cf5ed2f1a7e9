// The commands that change the vault list: new vault, add an existing vault folder, remove a
// vault, prepare another flash drive, the "Add a Vault" menu and a list changed by a restore.

#include "mainwindow.h"
#include "vaultwritelock.h"

#include "addvaultitemdelegate.h"
#include "commandguard.h"
#include "dialoghost.h"
#include "fileutils.h"
#include "modalrunner.h"
#include "newdevicewizard.h"
#include "runmark.h"
#include "safepath.h"
#include "ui_mainwindow.h"
#include "vaultservices.h"
#include "vaultunlock.h"
#include "vyncryptofile.h"
#include "vynexception.h"
#include "vynfiledialog.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynfilewatcher.h"
#include "vyninputdialog.h"
#include "vynlistview.h"
#include "vynlogging.h"
#include "vynsearchindex.h"
#include "vynsearchmodel.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

#include <cstring>

namespace {

// These three files make up a vault folder. createVault writes the key chain last, so an index
// without a key chain marks a vault whose making was cut short.
const QString indexFileName = QStringLiteral("index.dat");
const QString versionFileName = QStringLiteral("version.dat");
const QString keyChainFileName = QStringLiteral("keychain.dat");

bool holdsFile(const QString &folder, const QString &name)
{
    return QFileInfo::exists(QDir(folder).filePath(name));
}

// The path as the file system resolves it: its nearest existing folder with links and ".."
// resolved, the names below that (not made yet) as written.
QString resolvedPath(const QString &path)
{
    // Say /a/link leads to /b and nothing exists below it. For /a/link/new/x the loop steps up
    // twice, collecting "new" and "x", and the result is /b/new/x.
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList below;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        below.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    // The canonical path is empty when it cannot be resolved; the path as written is used then.
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    below.prepend(canonical.isEmpty() ? existing : canonical);
    // If the existing part is the root itself, the join gives "//new"; cleanPath makes it "/new".
    return QDir::cleanPath(below.join(QLatin1Char('/')));
}

// The listed vault whose folder holds folder somewhere below it; empty for none.
QString vaultHolding(const QString &folder)
{
    // Both sides are resolved before they are compared, so a folder reached through a link is
    // still found to lie inside a vault. Entries without a folder are passed over.
    const QString inner = resolvedPath(folder);
    for (const VYNFileSystemEntry &entry : qAsConst(VYNFileSystem::instance()->vaultList)) {
        const QString dir = VYNFileSystem::entryFolder(entry);
        if (!dir.isEmpty() && SafePath::isBelow(resolvedPath(dir), inner))
            return entry.name;
    }
    return QString();
}

// The files a New Vault cut short between its index and its key chain may have left.
const QStringList unfinishedVaultFiles { indexFileName, versionFileName, QStringLiteral("index.dat.tmp"),
    QStringLiteral("version.dat.tmp"), QStringLiteral("keychain.dat.tmp") };

// One of those, or the temporary file of one that a run of this program was writing.
bool isUnfinishedVaultFile(const QString &name)
{
    if (unfinishedVaultFiles.contains(name) || !RunMark::runOfLock(name).isEmpty()
        || name == QLatin1String(".journal.lock") || name == VaultWriteLock::fileName())
        return true;
    // For temporary files named after a run, the part before the run's mark must be one of the
    // known names. Were the mark abc, "index.dat.tmp.abc" would be cut to "index.dat.tmp" and
    // accepted.
    const QString run = RunMark::runOf(name);
    return !run.isEmpty() && unfinishedVaultFiles.contains(name.left(name.indexOf(QLatin1Char('.') + run)));
}

// What New Vault leaves when it dies before the key chain: an index of this program's own under a
// key that was never stored, no key chain, and no other file anywhere in the folder.
bool unfinishedNewVault(const QString &folder)
{
    // createVault deletes files on the strength of this answer, so every doubt must end in false.
    if (!holdsFile(folder, indexFileName) || holdsFile(folder, keyChainFileName))
        return false;
    const QString top = QDir(folder).absolutePath();
    // Hidden and system files are listed as well, in subfolders too, so that no user's file is
    // overlooked. Empty subfolders do not count.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // A known name is accepted at the top level alone: an index.dat in a subfolder makes the
        // answer false.
        if (it.fileInfo().absolutePath() != top || !isUnfinishedVaultFile(it.fileName()))
            return false;
    }
    VYNCryptoFile index(QDir(folder).filePath(indexFileName));
    int cipherId = 0;
    int callerSize = 0;
    // The index is tried under a key made on the spot just to see the answer. Only WrongKey
    // counts; any other result, such as a file that is no index of this program, gives false and
    // so protects the folder.
    return index.open(QIODevice::ReadOnly, &cipherId, VYNKey(), &callerSize, nullptr) == VYNCryptoFile::WrongKey;
}

} // namespace

QString MainWindow::chooseVaultFolder(const QString &caption, const QString &startFolder, bool forNewVault)
{
    // An empty result stands for a cancelled dialog, and the callers then do nothing.
    VYNFileDialog dialog(this, caption, startFolder, QString());
    dialog.chooseFolder();
    if (forNewVault)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    DialogHostRun::tieToAutoLock(*this, &dialog);
    // Moving about in the dialog calls startTimeOut. Both callers stop the timer before the dialog
    // opens and start it again when their command is done.
    connect(&dialog, &QFileDialog::currentChanged, this, &MainWindow::startTimeOut);
    connect(&dialog, &QFileDialog::directoryEntered, this, &MainWindow::startTimeOut);
    connect(&dialog, &QFileDialog::filterSelected, this, &MainWindow::startTimeOut);
    connect(&dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
    if (forNewVault)
        startTimeOut();
    if (ModalRunner::runModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void MainWindow::windowBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, title(), text, QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(WindowText::tr("OK"));
    DialogHostRun::tieToLock(*this, &box);
    ModalRunner::runModal(&box);
}

void MainWindow::on_actionNew_Vault_triggered()
{
    // An unknown cipher id ends the command before a folder is asked for.
    if (isKnownCipherId(cipherIdForNewVaults))
        newVault(cipherIdForNewVaults);
}

void MainWindow::newVault(int cipherId)
{
    // Paired with startTimeOut at the end. The exception is caught in between, so that a failed
    // creation does not leave the timer stopped.
    stopTimeOut();
    const QString folder = chooseVaultFolder(tr("Please select a location for the new vault:"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), true);
    if (!folder.isEmpty()) {
        try {
            if (createVault(folder, cipherId)) {
                VYNFileSystem *root = VYNFileSystem::instance();
                // createVault changes the list in memory; it is written here, once the vault's own
                // files are in place.
                saveChanges(root);
                showContainer(root);
                selectCurrentFolderInTree();
            }
        } catch (const VYNException &e) {
            warn(QString::fromUtf8(e.what()));
        }
    }
    startTimeOut();
}

bool MainWindow::createVault(const QString &folder, int cipherId)
{
    if (unfinishedNewVault(folder)) {
        if (askQuestion(QMessageBox::Question, title(),
                tr("The folder \"%1\" holds an unfinished new vault: its making was cut short before its key was "
                   "stored, and it holds no files. Make the new vault in it again?")
                    .arg(QDir::toNativeSeparators(folder)),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return false;
        // Only the known names at the top level are removed, so a file that turned up since the
        // check stays. If a removal fails, the test below finds the vault file still there and
        // refuses the folder.
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &file : left) {
            if (isUnfinishedVaultFile(file))
                QFile::remove(QDir(folder).filePath(file));
        }
    }
    // A removed vault keeps its folder: a new one there would overwrite its index and its key.
    if (holdsFile(folder, indexFileName) || holdsFile(folder, versionFileName) || holdsFile(folder, keyChainFileName)) {
        // Any one of the three files is enough to refuse, whereas addExistingVault needs all three
        // to go on.
        inform(QMessageBox::Warning,
            tr("The selected folder already contains a vault. Use Add Existing Vault to open it."));
        return false;
    }
    // A vault folder holds its own vault's files alone.
    const QString holder = vaultHolding(folder);
    if (!holder.isEmpty()) {
        inform(QMessageBox::Warning,
            tr("The folder \"%1\" lies inside the folder of the vault %2, so no vault can be made there. Choose a "
               "folder outside it.")
                .arg(QDir::toNativeSeparators(folder), holder));
        return false;
    }
    if (!VYNFileSystem::makeVaultFolder(folder)) {
        // errno is read at once, before another call can overwrite it.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        LOG_ERROR << "cannot create the vault folder" << folder << reason;
        warnVaultNotWritten(folder, reason);
        return false;
    }
    // The vault takes the folder's name: a folder /home/u/Work makes the vault "Work". The name
    // must be free among the children of the root.
    const QString name = QFileInfo(folder).fileName();
    VYNFileSystem *root = VYNFileSystem::instance();
    if (root->findChild(name)) {
        inform(QMessageBox::Information,
            tr("A Vault with the name you specified already exists. Specify a different vault name and try again."));
        return false;
    }
    // The vault's own key, with which its contents are handled. The password's key never replaces
    // it; it only wraps a copy for the key chain below.
    const VYNKey key;
    VYNVault *vault = root->addVault(name, folder, cipherId, key);
    connectVault(vault);
    // A new vault has nothing on disk to read, so it counts as loaded from the start.
    vault->setLoaded(true);
    root->addVaultItem(vault);

    // Only a positive result of save() is a failure, as in addExistingVault; zero and negative
    // values pass. saveVaultVersion differs: anything but zero is a failure.
    const int saved = vault->save();
    bool stored = saved <= 0;
    if (stored && vault->saveVaultVersion()) {
        LOG_ERROR << "unable to write the version file of" << name;
        stored = false;
    }
    if (stored) {
        // A copy is encrypted, because the vault goes on working with the plain key. It is written
        // last, so a crash before this point leaves exactly what unfinishedNewVault recognises.
        VYNKey wrapped(key);
        if (wrapped.encrypt(VaultServices::masterKey()) != CryptoResult::Done
            || VYNKeyChain(vault->getKeyChainFileName()).setKey(QString(), wrapped) != VYNKeyChain::Done) {
            LOG_ERROR << "unable to write key file";
            stored = false;
        }
    }
    if (!stored) {
        // Fetched now, as dropNewVault frees the vault.
        const QString reason = vault->lastSaveFailure().reason;
        // Kept, it would be listed without the index or the key chain that opening it needs.
        dropNewVault(vault);
        // None of them was there before: left behind, they would make New Vault refuse the folder
        // and Add Existing find no vault in it.
        for (const QString &file : { indexFileName, versionFileName, keyChainFileName })
            QFile::remove(QDir(folder).filePath(file));
        warnVaultNotWritten(folder, reason);
        return false;
    }
    return true;
}

void MainWindow::warnVaultNotWritten(const QString &folder, const QString &reason)
{
    windowBox(QMessageBox::Warning,
        WindowText::withCause(
            tr("Unable to write vault structure in \"%1\". Please make sure that you can write to this folder, "
               "then try again.")
                .arg(QDir::toNativeSeparators(folder)),
            reason));
}

void MainWindow::dropNewVault(VYNVault *vault)
{
    // By its id and its item, not its name: a failed load may have given it the name of a vault
    // listed before it.
    const QUuid id = vault->getUuid();
    VYNFileSystem *root = VYNFileSystem::instance();
    vault->unload();
    // The pointer must not outlive the vault, which is freed at the end of this function.
    if (selectedVault == vault)
        selectedVault = nullptr;
    root->removeVaultItem(id);
    // The locker stays in scope until the function returns, so the child is freed within it.
    // Callers must not use the vault pointer afterwards.
    VYNItemTryLocker locker(root, true, VYNItemTryLocker::defaultTimeout(), true);
    root->freeChild(vault);
}

void MainWindow::on_actionAdd_Existing_Vault_triggered()
{
    stopTimeOut();
    const QString folder
        = chooseVaultFolder(tr("Please choose the folder of your existing vault(s):"), QString(), false);
    try {
        // As with a new vault, the list goes to disk only after the vault was added; a refusal or
        // a failure leaves the saved list as it was.
        if (!folder.isEmpty() && addExistingVault(folder)) {
            VYNFileSystem *root = VYNFileSystem::instance();
            saveChanges(root);
            showContainer(root);
            selectCurrentFolderInTree();
        }
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
    startTimeOut();
}

bool MainWindow::addExistingVault(const QString &folder)
{
    if (!holdsFile(folder, indexFileName) || !holdsFile(folder, versionFileName)
        || !holdsFile(folder, keyChainFileName)) {
        // A vault cut short in the making also lacks files, but it has a remedy, so it gets its
        // own message before the general one.
        if (unfinishedNewVault(folder)) {
            warn(tr("The folder \"%1\" holds an unfinished new vault: its making was cut short before its key was "
                    "stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the "
                    "vault again.")
                     .arg(QDir::toNativeSeparators(folder)));
            return false;
        }
        // In a folder that cannot be read the files look absent too, so this is told apart from a
        // folder without a vault.
        warn(VaultUnlock::folderUnreadable(folder) ? VaultUnlock::unreadableFolder(folder)
                                                   : tr("The selected folder does not contain a vault."));
        return false;
    }
    // No password mends it: told before one is asked for.
    if (VaultUnlock::versionFileDamaged(folder)) {
        warn(VaultUnlock::damagedFile(folder, VaultUnlock::VersionDamaged));
        return false;
    }
    QUuid id;
    QString storedName;
    CipherId cipherId = CipherId(0);
    // The id, the stored name and the cipher come from the version file, so duplicates can be
    // found before a password is asked for.
    if (VYNFileSystem::getVaultInfo(QDir(folder).filePath(versionFileName), id, storedName, cipherId)
        != VYNException::NoError) {
        warn(tr("%1 could not be opened.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    VYNFileSystem *root = VYNFileSystem::instance();
    const QString duplicate = storedName
        + tr(" - A Vault with the name you specified already exists. Specify a different vault name and try again.");
    // The id is compared, not the path or the name: a copy of a listed vault's folder is refused
    // wherever it lies, and a new name would not help.
    for (const VYNFileSystemEntry &entry : qAsConst(root->vaultList)) {
        if (entry.id == id) {
            inform(QMessageBox::Information, duplicate);
            return false;
        }
    }
    QString name = storedName;
    // A clash of names between different vaults can be solved by a new name. It is asked for once;
    // if that one is taken too, the command ends.
    if (root->findChild(name)) {
        VYNInputDialog prompt(
            this, title(), storedName + tr(" - A vault with the same name already exists.\nPlease enter a new name"));
        DialogHostRun::tieToAutoLock(*this, &prompt);
        if (ModalRunner::runModal(&prompt) != QDialog::Accepted)
            return false;
        name = prompt.textValue();
        if (root->findChild(name)) {
            inform(QMessageBox::Information, duplicate);
            return false;
        }
    }
    // Looked at again, since the prompt for a name may have been open for a while.
    if (!holdsFile(folder, indexFileName))
        return false;
    VYNKey key;
    bool ownPassword = false;
    if (!askVaultPassword(folder, &key, &ownPassword))
        return false;
    // Declared outside the try block so that the handler can drop the vault. It is still null if
    // addVault itself threw.
    VYNVault *vault = nullptr;
    try {
        vault = root->addVault(name, folder, cipherId, key);
        // The name given here is this user's alone: the vault mounts under it, and its folder
        // keeps the name it has.
        vault->setNamedByList(true);
        const VaultUnlock::Result loaded = VaultUnlock::load(vault);
        // The vault is dropped before the message appears, so it is not left among the root's
        // children while the box is open.
        if (loaded != VaultUnlock::Opened) {
            dropNewVault(vault);
            warn(loaded == VaultUnlock::LoadFailed ? tr("%1 could not be opened.").arg(storedName)
                                                   : VaultUnlock::damagedFile(folder, loaded));
            return false;
        }
        // Loading may have given the vault the name stored in its folder, so the name chosen here
        // is set again before the vault is listed.
        vault->setName(name);
        root->addVaultItem(vault);
        // Another copy of the program writes it: listed and read here, nothing of its folder written.
        const bool readOnly = vault->isWrittenElsewhere();
        // A version file that cannot be written is only logged here; unlike in createVault, the
        // vault is kept.
        if (!readOnly && vault->saveVaultVersion())
            LOG_ERROR << "unable to write the version file of" << name;
        connectVault(vault);
        // A vault written elsewhere or not loaded is not saved, and this counts as success. For
        // the others a positive result undoes the whole addition.
        const int saved = vault->isLoaded() && !readOnly ? vault->save() : int(VYNException::NoError);
        if (saved > 0) {
            const QString reason = vault->lastSaveFailure().reason;
            dropNewVault(vault);
            warnVaultNotWritten(folder, reason);
            return false;
        }
    } catch (const VYNException &e) {
        // Kept, it would be shown and listed by the next save of the list without having been added.
        if (vault)
            dropNewVault(vault);
        warn(tr("Unable to add this Vault. The error is: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    // Shared under a password of its own: the logon leaves its key chain as it is.
    VaultServices::setOwnPassword(id, ownPassword);
    refuseWrittenElsewhere(vault);
    return true;
}

bool MainWindow::askVaultPassword(const QString &folder, VYNKey *key, bool *ownPassword)
{
    // Each round shows a fresh prompt. The loop ends with an opened vault, a cancel, a damaged
    // file that no password could mend, or a lock of the window.
    for (;;) {
        VYNInputDialog prompt(this, title(), tr("Enter your password to unlock the vault:"));
        prompt.setTextEchoMode(QLineEdit::Password);
        DialogHostRun::tieToAutoLock(*this, &prompt);
        if (ModalRunner::runModal(&prompt) != QDialog::Accepted)
            return false;
        const QString password = prompt.textValue();
        if (password.isEmpty()) {
            windowBox(QMessageBox::Warning, tr("Please try again and enter a password"));
            // Locked during the box: a new prompt would load the vault behind the logon page.
            if (isLoginPageShown())
                return false;
            continue;
        }
        VYNKey opened;
        const VaultUnlock::Result result = VaultUnlock::unlock(folder, password, &opened);
        // The two results are written on success alone, so callers may read them only after true.
        // ownPassword becomes true when the key made from this password is not the master key.
        if (result == VaultUnlock::Opened) {
            *key = opened;
            *ownPassword = !VaultServices::isMasterKey(VYNKey::fromPassword(password, false));
            return true;
        }
        if (result == VaultUnlock::KeyFileDamaged) {
            warn(VaultUnlock::keyFileDamaged(folder));
            return false;
        }
        if (result == VaultUnlock::IndexDamaged) {
            // Asking again would only fail again.
            warn(VaultUnlock::damagedFile(folder, result));
            return false;
        }
        // The buttons keep their standard values Ok and Cancel under the changed labels, so the
        // test below asks for Ok although the user reads "Yes". Escape counts as Cancel and ends
        // the asking.
        QMessageBox box(
            QMessageBox::Warning, title(), VaultUnlock::notThisPassword(folder), QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Ok)->setText(WindowText::tr(" Yes "));
        box.button(QMessageBox::Cancel)->setText(WindowText::tr(" No "));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        DialogHostRun::tieToLock(*this, &box);
        if (ModalRunner::runModal(&box) != QMessageBox::Ok)
            return false;
    }
}

void MainWindow::on_actionRemove_Vault_triggered()
{
    if (askQuestion(QMessageBox::Question, title(), tr("Do you really want to remove the selected vault?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        startTimeOut();
        return;
    }
    try {
        // With nothing selected the command ends silently. The type is tested before asVault,
        // which is called for a vault alone.
        VYNItem *item = selectedContainer();
        if (item && item->type() != VYNItem::TypeVault)
            warn(tr("The selected item is not a vault."));
        else if (item)
            removeVault(item->asVault());
    } catch (const VYNException &e) {
        // Caught here because an exception must not travel from a slot into Qt's event loop.
        windowBox(QMessageBox::Warning, QString::fromUtf8(e.what()));
    }
    startTimeOut();
}

void MainWindow::removeVault(VYNVault *vault)
{
    // Unloading does not save: recent items would leave the index and their stored files behind.
    if (!saveAndUnloadVault(vault, KeepMount))
        return;
    // Copied first, since the vault is taken out of the root below and the list entry is still to
    // be removed by name.
    const QString name = vault->getName();
    if (selectedVault == vault)
        selectedVault = nullptr;
    // The search index, the selection and the file watcher let go of the vault before it is
    // removed. The cleared flag records that the index no longer matches the vaults.
    VYNSearchIndex::instance()->clear();
    searchIndexReady = false;
    if (fileWatcher)
        fileWatcher->clearVault(vault->getUuid());
    VYNFileSystem *root = VYNFileSystem::instance();
    root->removeChild(name);
    root->removeVaultItem(name);
    // Writes the list without the vault. The vault's folder is not deleted, so it can be added
    // again later.
    saveChanges(root);
    showContainer(root);
}

void MainWindow::rewriteLostVaultList(const QString &listFile, const VYNKey &key)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    const QFileInfo info(listFile);
    // exists() follows links, so a link whose target is gone looks missing. The second test makes
    // it count as a replaced file, which is then set aside rather than overwritten.
    const bool missing = !info.exists() && !info.isSymLink();
    // As this run left it: a list newer in memory (a save that failed) is the saves' to write.
    if (!missing && !VYNFileSystem::listFileChangedElsewhere(listFile))
        return;
    if (!missing) {
        // Read for the comparison only: the list held stays the one that counts.
        const VYNFileSystemEntryList held = root->vaultList;
        const int read = root->readVaultFile(listFile, key);
        // Must be worked out before the list is put back. A file that cannot be read is never
        // "same", so it is handled as a replaced one.
        const bool same = read == VYNException::NoError && root->vaultList == held;
        root->vaultList = held;
        if (same)
            return;
    }
    LOG_ERROR << "the vault list" << listFile << (missing ? "is missing" : "was replaced") << "at the logon";
    const QString aside = missing ? QString() : VYNVault::setDamagedAside(listFile);
    // An empty name means that the other file is still in its place. Nothing is written then, as
    // that would overwrite it.
    if (!missing && aside.isEmpty()) {
        warn(tr("The vault list %1 was replaced by another file while the window was locked, and that file could "
                "not be set aside, so the list was not written again. Your vaults are open as before; make room "
                "or check the folder, then lock and log on again.")
                 .arg(QDir::toNativeSeparators(listFile)));
        return;
    }
    QString reason;
    // Tells whether the new file reached its place. An error with placed set still counts as
    // written, so the user is not told that the list is missing from the disk.
    bool placed = false;
    const int written = root->saveToFile(listFile, key, &reason, &placed);
    const QString found = missing
        ? tr("The vault list %1 was missing while the window was locked.").arg(QDir::toNativeSeparators(listFile))
        : tr("The vault list %1 was replaced by another file while the window was locked; that file was set aside "
             "as %2.")
              .arg(QDir::toNativeSeparators(listFile), QDir::toNativeSeparators(aside));
    if (written != VYNException::NoError && !placed) {
        LOG_ERROR << "the vault list could not be written again" << written << reason;
        warn(WindowText::withCause(found + QStringLiteral("\n\n")
                + tr("It could not be written again from the list this program holds. Your vaults are open as "
                     "before; do not exit the program until the list is saved (lock and log on again)."),
            reason));
        return;
    }
    inform(QMessageBox::Warning,
        found + QStringLiteral("\n\n")
            + tr("It was written again from the list this program holds, with every vault you had before the "
                 "lock."));
}

void MainWindow::on_actionNew_Flash_triggered()
{
    AutoLockPause pause(*this);
    // The wizard asks for a download by vynDownload. Progress and failure come back as signals of
    // this window, and copyAppToFlash follows once the package is verified and unpacked. The
    // connections end with the wizard, which lives on the stack.
    NewDeviceWizard wizard(this);
    connect(&wizard, &NewDeviceWizard::vynDownload, this, qOverload<QUrl>(&MainWindow::downloadAndInstallUpdate));
    connect(&wizard, &NewDeviceWizard::copyFileCancel, this, &MainWindow::cancelDownload);
    connect(this, &MainWindow::updateDownloadProgress, &wizard, &NewDeviceWizard::updateDownLoadProgress);
    connect(this, &MainWindow::copyAppToFlash, &wizard, &NewDeviceWizard::copyAppToFlash);
    connect(this, &MainWindow::downloadFail, &wizard, &NewDeviceWizard::downloadFail);
    // Tied to the lock as every wizard: a lock cancels it before any vault is made.
    if (DialogHostRun::runTiedToAutoLock(*this, &wizard) == QDialog::Accepted)
        showContainer(VYNFileSystem::instance());
}

bool MainWindow::addVaultHit(const QPoint &point) const
{
    // Inside a vault there is no place to add one, so no point is a hit there.
    VYNItemContainer *shown = VYNFileSystemModel::instance()->root();
    if (shown && shown->isVault())
        return false;
    // With rows present the delegate gives the rectangle; for an empty list there is no item to
    // ask, and the view gives its own.
    const QRect area = VYNFileSystemModel::instance()->rowCount() > 0 ? AddVaultItemDelegate::addVaultRect()
                                                                      : ui->listView->addVaultRect();
    return area.contains(point);
}

void MainWindow::onActionAddVault(const QPoint &point)
{
    if (!addVaultHit(point))
        return;
    QMenu menu(ui->listView);
    QAction *create = menu.addAction(tr("Create a new vault"));
    QAction *add = menu.addAction(tr("Add an existing vault"));
    // The point serves the hit test only; the menu needs a global position and opens at the
    // cursor. Dismissed, it returns null, which matches neither action.
    QAction *chosen = menu.exec(QCursor::pos());
    if (chosen == create)
        on_actionNew_Vault_triggered();
    else if (chosen == add)
        on_actionAdd_Existing_Vault_triggered();
}

void MainWindow::fileSystemChanged(VYNItemContainer *container)
{
    ui->treeView->reset();
    ui->listView->reset();
    // The views were reset first, so that they let go of their state for the old contents before
    // the root changes.
    VYNFileSystemModel::instance()->setRoot(container);
    VYNSearchIndex *index = VYNSearchIndex::instance();
    // The index still describes the old contents. It must be rebuilt before showMatches below,
    // which looks up the text of the search field again.
    index->clear();
    index->rebuildSearchIndex();
    searchIndexReady = true;
    VYNSearchModel *results = VYNSearchModel::instance();
    results->showMatches(ui->qSearchLed->text());
    saveChanges(container);
    // The views and activeModel are switched together, so that commands which go by the active
    // model act on what is shown.
    setItemViewsModel(results);
    activeModel = results;
}

QString MainWindow::uniqueVaultName()
{
    // The base name is translated, so the result depends on the language in use.
    return VYNFileSystem::instance()->numberedVaultName(WindowText::tr("Flash Drive"));
}
