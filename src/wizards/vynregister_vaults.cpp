// The setup wizard's vaults: an existing one adopted with its password, or new ones made, and the
// vault lists that name them.

#include "vynregister.h"
#include "vynregister_p.h"

#include "fileutils.h"
#include "modalrunner.h"
#include "ui_vynregister.h"
#include "vaultservices.h"
#include "vaultunlock.h"
#include "vynexception.h"
#include "vyninputdialog.h"
#include "vynlogging.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QDir>
#include <QFileInfo>

using namespace VYNRegisterParts;

namespace {

// Adopts the vaults found at the chosen places or makes new ones, and saves the vault list into
// the settings folders. addExistingVault runs when the location page is left, registerStick when
// the password page is completed; both work on the one VYNFileSystem root, the shared master key
// and createdVaults. The master key must be set before a vault is made or a list saved, since it
// wraps each new vault's key and the list is saved under it. Steps that may fail half-way take a
// snapshot with vaultsNow first, and undoVaultsSince returns to it.
const QString personalVaultName = QStringLiteral("Personal Vault");

bool hasIndexFile(const QString &vaultFolder)
{
    return QFileInfo::exists(vaultFolder + QStringLiteral("/index.dat"));
}

QString listFileOf(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("/filesystem.dat");
}

// Returns a list of its own, so that undoVaultsSince can remove children from the root while it
// walks the result.
QList<VYNItem *> rootChildren()
{
    VYNFileSystem *root = VYNFileSystem::instance();
    QList<VYNItem *> children;
    for (int i = 0; i < root->childCount(); ++i)
        children.append(root->childAt(i));
    return children;
}

// A vault the user can be asked about: an empty folder, or one without "version.dat", is none.
bool isExistingVault(const QString &folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/version.dat"));
}

// One of the three files is enough. This is wider than isExistingVault: a folder with only
// "keychain.dat" left is not offered for adoption, but it is not reused for a new vault either.
bool holdsVaultFiles(const QString &folder)
{
    for (const char *name : { "/index.dat", "/version.dat", "/keychain.dat" }) {
        if (QFileInfo::exists(folder + QLatin1String(name)))
            return true;
    }
    return false;
}

// The folder itself unless a vault, whole or damaged, is there already: then the first of
// "<folder> 1", "<folder> 2", ... that holds none, so that nothing stored is written over.
QString freeVaultFolder(const QString &folder)
{
    QString candidate = folder;
    // With vault files in "VYNKeepwell Vault" the first candidate is "VYNKeepwell Vault 1", and if
    // that holds some too, "VYNKeepwell Vault 2". A folder with only other files in it counts as
    // free.
    for (int n = 1; holdsVaultFiles(candidate); ++n)
        candidate = folder + QLatin1Char(' ') + QString::number(n);
    return candidate;
}

} // namespace

// The children are compared by pointer, the list is a full copy, and for createdVaults the count
// is enough because new entries are appended at its end.
struct VYNRegister::VaultsBefore
{
    QList<VYNItem *> children;
    VYNFileSystemEntryList vaultList;
    int created = 0;
};

QString VYNRegister::defaultFlashVaultName()
{
    return VYNFileSystem::instance()->numberedVaultName(WindowText::tr("Flash Drive"));
}

// Saves under whatever master key is current. A failure is only logged here, so a caller that
// wants the user told must do it itself.
bool VYNRegister::saveVaultList(const QString &settingsFolder)
{
    if (VYNFileSystem::instance()->saveToFile(listFileOf(settingsFolder), VaultServices::masterKey())
        == VYNException::NoError)
        return true;
    LOG_ERROR << "error saving vault list";
    return false;
}

// The result is left in createNewVaults: still true, and the password page makes the vaults;
// false, and it only saves the lists again. An exception is shown and the wizard goes on to the
// password page.
void VYNRegister::addExistingVault()
{
    const QString computerQuestion = tr("A vault already exists on your computer. Do you want to use that vault?");
    const QString driveQuestion = tr("A vault already exists on the flash drive. Do you want to use that vault?");
    // A vault not adopted leaves its place to the password page, which makes a new one beside it.
    try {
        if (installMode == ThisComputer) {
            if (isExistingVault(localVaultPath) && adoptVault(localSettingsPath, localVaultPath, computerQuestion)) {
                createNewVaults = false;
                saveVaultList(localSettingsPath);
            }
        } else if (installMode == FlashDrive) {
            if (isExistingVault(flashVaultPath) && adoptVault(flashSettingsPath, flashVaultPath, driveQuestion)) {
                createNewVaults = false;
                if (saveVaultList(flashSettingsPath) && !VaultServices::runningFromFlashDrive())
                    saveVaultList(localSettingsPath);
            }
        } else if (installMode == Both && isExistingVault(localVaultPath)) {
            VYNKey first;
            // Only the password is settled here; the vault itself is connected after the drive's
            // turn. On a refusal createNewVaults stays true, and createVaults later deals with
            // both places.
            if (askPasswordToLoadVault(localVaultPath, first, computerQuestion) != 0)
                return;
            createNewVaults = false;
            // Adopting the drive's vault as well makes its password the source of the master key
            // for now. finishCreatePass later sets the key from the new password and saves both
            // lists again.
            const bool driveAdopted
                = isExistingVault(flashVaultPath) && adoptVault(flashSettingsPath, flashVaultPath, driveQuestion);
            if (!driveAdopted && !newVaultBesideAdopted(defaultFlashVaultName(), flashVaultPath, flashSettingsPath))
                return;
            // This computer's vault not taken after all (told): its place gets a new one beside
            // it, as the password page makes in the other modes, rather than no vault at all.
            if (!hasIndexFile(localVaultPath)
                || connectVault(localSettingsPath, localVaultPath, first) != VYNException::NoError)
                newVaultBesideAdopted(personalVaultName, localVaultPath, localSettingsPath);
        }
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

bool VYNRegister::adoptVault(const QString &settingsFolder, const QString &vaultFolder, const QString &question)
{
    VYNKey key;
    // The index file is tested again because askPasswordToLoadVault also returns 0 after telling
    // that it is missing, when the key has not been filled in. The order matters: the key must be
    // read before connectVault gets it.
    return askPasswordToLoadVault(vaultFolder, key, question) == 0 && hasIndexFile(vaultFolder)
        && connectVault(settingsFolder, vaultFolder, key) == VYNException::NoError;
}

// Both places, this computer's vault adopted: a new vault (on the drive, or here when the adoption
// failed at its end) that fails is taken back whole, and the setup goes on without it. False when
// its place's list cannot be written.
bool VYNRegister::newVaultBesideAdopted(const QString &name, QString &folder, const QString &settingsFolder)
{
    const VaultsBefore before = vaultsNow();
    bool made = false;
    try {
        // A key of its own: the master key still comes from the adopted vault's password.
        made = newVaultIn(name, folder, VYNKey());
    } catch (const VYNException &) {
        // The exception goes on to addExistingVault, which shows it, but the half-made vault must
        // be gone before that.
        undoVaultsSince(before);
        throw;
    }
    if (!made) {
        undoVaultsSince(before);
        return true;
    }
    return saveVaultList(settingsFolder);
}

// Returns 1 when the user declines or a file is damaged, and 0 otherwise, which includes a missing
// index file. The key is filled by the unlock, and on 0 the master key has been replaced by one
// from the password typed here.
int VYNRegister::askPasswordToLoadVault(const QString &vaultFolder, VYNKey &key, const QString &question)
{
    if (!ask(question))
        return 1;
    // No password mends it: told before one is asked for.
    if (VaultUnlock::versionFileDamaged(vaultFolder)) {
        tellDamagedFile(vaultFolder, VaultUnlock::VersionDamaged);
        return 1;
    }
    // Kept outside the loop: cancelling the dialog leaves the text of the previous round in place
    // and still goes on to the unlock. The loop is left by refusing the question at its end, not
    // by the cancel itself.
    QString password;
    for (;;) {
        VYNInputDialog dialog(this, windowTitle(), tr("Enter your password to unlock the vault:"));
        dialog.setTextEchoMode(QLineEdit::Password);
        if (ModalRunner::runModal(&dialog) == QDialog::Accepted)
            password = dialog.textValue();
        if (!hasIndexFile(vaultFolder)) {
            inform(tr("No index file was found for this vault. Please run repair!"));
            break;
        }
        const VaultUnlock::Result result = VaultUnlock::unlock(vaultFolder, password, &key);
        if (result == VaultUnlock::Opened)
            break;
        if (result == VaultUnlock::KeyFileDamaged) {
            warn(VaultUnlock::keyFileDamaged(vaultFolder));
            return 1;
        }
        if (result == VaultUnlock::IndexDamaged) {
            tellDamagedFile(vaultFolder, VaultUnlock::IndexDamaged);
            return 1;
        }
        if (!ask(VaultUnlock::notThisPassword(vaultFolder)))
            return 1;
    }
    // Replaces the master key for the whole program, so a caller in need of another one must set
    // it again, as createVaults does.
    VaultServices::setMasterKey(VYNKey::fromPassword(password, false));
    return 0;
}

void VYNRegister::tellDamagedFile(const QString &vaultFolder, VaultUnlock::Result damage)
{
    warn(tr("The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is "
            "done, restore it from a backup with Restore Vault Data.")
             .arg(QDir::toNativeSeparators(vaultFolder), VaultUnlock::damagedFileName(damage)));
}

// Lists a vault whose key is known already. Returns NoError or the code of what failed; exceptions
// other than an invalid name pass to the caller.
int VYNRegister::connectVault(const QString &settingsFolder, const QString &vaultFolder, VYNKey key)
{
    QUuid id;
    QString name;
    CipherId cipherId = CipherId(defaultCipherId());
    if (VYNFileSystem::getVaultInfo(vaultFolder + QStringLiteral("/version.dat"), id, name, cipherId)
        != VYNException::NoError) {
        inform(tr("The vault in %1 cannot be used: its version file cannot be read.").arg(vaultFolder));
        return VYNException::ReadFailed;
    }
    VYNFileSystem *root = VYNFileSystem::instance();
    // removeVaultFromRoot finds a vault by its name, so a name already in the root is changed
    // before the vault is added.
    if (root->contains(name))
        name = root->uniqueVaultName(name);
    // Taken before addVault, so that a failed save below can take back the root's child and the
    // list entry together.
    const VaultsBefore before = vaultsNow();
    VYNVault *vault = nullptr;
    try {
        vault = root->addVault(name, vaultFolder, cipherId, key);
    } catch (const VYNException &e) {
        if (e.code() != VYNException::InvalidName)
            throw;
        inform(tr("The vault in %1 cannot be used: its name is not valid.").arg(vaultFolder));
        return VYNException::InvalidName;
    }
    // Loaded before it is added as an item and before anything is saved, so a vault that does not
    // open is dropped without being saved over.
    const VaultUnlock::Result loaded = VaultUnlock::load(vault);
    if (loaded != VaultUnlock::Opened) {
        removeVaultFromRoot(vault);
        if (loaded == VaultUnlock::LoadFailed)
            return VYNException::GeneralError;
        tellDamagedFile(vaultFolder, loaded);
        return VYNException::ReadFailed;
    }
    vault->setName(name);
    root->addVaultItem(vault);
    vault->saveVaultVersion();
    if (vault->save() != 0) {
        // Not listed: its place gets a new vault instead.
        undoVaultsSince(before);
        reportVaultWriteFailure(vaultFolder);
        return VYNException::WriteFailed;
    }
    // Still counted as adopted: after addExistingVault, completing the password page saves the
    // lists again and does not go on if that fails.
    if (!saveVaultList(settingsFolder))
        LOG_ERROR << "the vault list of" << settingsFolder << "lacks the adopted vault";
    return VYNException::NoError;
}

void VYNRegister::removeVaultFromRoot(VYNVault *vault)
{
    vault->unload();
    VYNFileSystem::instance()->removeChild(vault->getName());
}

VYNRegister::VaultsBefore VYNRegister::vaultsNow() const
{
    return { rootChildren(), VYNFileSystem::instance()->vaultList, int(createdVaults.size()) };
}

// A vault that failed half-way may have left the root already while its list entry stayed: the
// list is put back as it was rather than matched against the root's children.
void VYNRegister::undoVaultsSince(const VaultsBefore &before)
{
    for (VYNItem *child : rootChildren()) {
        if (before.children.contains(child))
            continue;
        if (VYNVault *vault = child->asVault())
            removeVaultFromRoot(vault);
    }
    VYNFileSystem::instance()->vaultList = before.vaultList;
    // Newest first, down to the old count: with 1 before and 3 now, two entries go. A folder that
    // existed before its vault was made stays, as it may hold files of the user's.
    while (createdVaults.size() > before.created) {
        const CreatedVault created = createdVaults.takeLast();
        if (created.folderMade)
            FileUtils::removePath(created.folder, false);
    }
}

int VYNRegister::loadNewVault(VYNVault *vault)
{
    return vault->load();
}

// The vault works with the plain key, while its key chain file gets a copy wrapped with the master
// key. A later change of password therefore needs only a new wrapping. After a write failure the
// vault is still in the root, and the caller must undo it.
int VYNRegister::newDefaultVault(const QString &name, const QString &folder, VYNKey key, bool folderMade)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    VYNVault *vault = root->addVault(name, folder, defaultCipherId(), key);
    // Recorded straight after addVault, so that a failure in the steps below can still be traced
    // to its folder and undone.
    createdVaults.append({ vault, folder, folderMade });
    VYNKey wrapped = key;
    wrapped.encrypt(VaultServices::masterKey());
    VYNKeyChain chain(vault->getKeyChainFileName());
    if (chain.setKey(QString(), wrapped) != VYNKeyChain::Done) {
        LOG_ERROR << "unable to write key file";
        reportVaultWriteFailure(folder);
        return VYNException::WriteFailed;
    }
    root->addVaultItem(vault);
    if (vault->saveVaultVersion() || vault->save() != 0) {
        reportVaultWriteFailure(folder);
        return VYNException::WriteFailed;
    }
    // Read back once after saving, so a vault that cannot be loaded is not reported as made.
    // Results below 1 are success.
    if (loadNewVault(vault) >= 1) {
        removeVaultFromRoot(vault);
        return VYNException::GeneralError;
    }
    return VYNException::NoError;
}

// The folder is changed in place. Callers pass flashVaultPath or localVaultPath, which name the
// folder really used afterwards.
bool VYNRegister::newVaultIn(const QString &name, QString &folder, const VYNKey &key)
{
    folder = freeVaultFolder(folder);
    // Must be asked before the folder is made; afterwards it would exist in either case, and the
    // undo would never remove it.
    const bool existed = QFileInfo::exists(folder);
    if (!makeVaultFolder(folder)) {
        reportVaultWriteFailure(folder);
        return false;
    }
    return newDefaultVault(name, folder, key, !existed) == VYNException::NoError;
}

void VYNRegister::reportVaultWriteFailure(const QString &folder)
{
    LOG_ERROR << "cannot write the vault structure in" << folder;
    warn(tr("Unable to write vault structure in \"%1\". Please make sure that you can write to this folder, "
            "then try again.")
             .arg(QDir::toNativeSeparators(folder)));
}

bool VYNRegister::registerStick()
{
    const QString password = ui->lnePassword->text();
    // One key for the run: with both places chosen, the two new vaults share it.
    const VYNKey vaultKey;
    // Comes before createVaults, since newDefaultVault wraps the vault key with the master key.
    VaultServices::setMasterKey(VYNKey::fromPassword(password, false));
    const VaultsBefore before = vaultsNow();
    bool done = false;
    try {
        done = createVaults(vaultKey);
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
    if (done)
        return true;

    // As if the page had not been completed: no vault of this run stays behind, and the next try
    // asks about an existing drive vault again.
    undoVaultsSince(before);
    createNewVaults = true;
    return false;
}

// Makes what the chosen mode needs and returns false at the first failure, leaving the clean-up to
// registerStick. With both places, a failure on this computer therefore takes back the drive's new
// vault as well.
bool VYNRegister::createVaults(const VYNKey &vaultKey)
{
    const QString &personal = personalVaultName;
    const QString listFailure = tr("The vault list could not be saved. Please check the folder and try again.");
    const auto saved = [this, &listFailure](const QString &settingsFolder) {
        if (saveVaultList(settingsFolder))
            return true;
        warn(listFailure);
        return false;
    };
    switch (installMode) {
    case Both: {
        bool driveAdopted = false;
        if (isExistingVault(flashVaultPath)) {
            VYNKey driveKey;
            if (askPasswordToLoadVault(flashVaultPath, driveKey,
                    tr("A vault already exists on the flash drive. Do you want to use that vault?"))
                == 0) {
                // The unlock has just made the drive vault's old password the source of the master
                // key. The new password's key is put back before connectVault saves the drive's
                // list with it.
                VaultServices::setMasterKey(VYNKey::fromPassword(ui->lnePassword->text(), false));
                driveAdopted = hasIndexFile(flashVaultPath)
                    && connectVault(flashSettingsPath, flashVaultPath, driveKey) == VYNException::NoError;
            }
        }
        // Not adopted: a new drive vault beside the one there.
        if (!driveAdopted
            && (!newVaultIn(defaultFlashVaultName(), flashVaultPath, vaultKey) || !saved(flashSettingsPath)))
            return false;
        return newVaultIn(personal, localVaultPath, vaultKey) && saved(localSettingsPath);
    }
    case FlashDrive:
        if (!newVaultIn(defaultFlashVaultName(), flashVaultPath, vaultKey) || !saved(flashSettingsPath))
            return false;
        // Started from the drive, the setup leaves no vault list on this computer.
        return VaultServices::runningFromFlashDrive() || saved(localSettingsPath);
    case ThisComputer:
        return newVaultIn(personal, localVaultPath, vaultKey) && saved(localSettingsPath);
    default:
        return false;
    }
}

// Starts from each vault's plain key, so it can be repeated after a failure part-way, when some
// chains already have the new wrapping. Adopted vaults are not in createdVaults and keep their key
// chains as they are.
bool VYNRegister::rewrapCreatedVaults()
{
    const VYNKey master = VaultServices::masterKey();
    for (const CreatedVault &created : qAsConst(createdVaults)) {
        // The QPointer is null once the vault object has been deleted, and there is no key left to
        // wrap.
        if (!created.vault)
            continue;
        VYNKey wrapped = created.vault->getKey();
        wrapped.encrypt(master);
        VYNKeyChain chain(created.vault->getKeyChainFileName());
        if (chain.setKey(QString(), wrapped) != VYNKeyChain::Done) {
            LOG_ERROR << "unable to write key file";
            reportVaultWriteFailure(created.folder);
            return false;
        }
    }
    return true;
}

bool VYNRegister::saveVaultLists()
{
    const bool fromFlash = VaultServices::runningFromFlashDrive();
    bool saved = true;
    switch (installMode) {
    case ThisComputer:
        saved = saveVaultList(localSettingsPath);
        break;
    case FlashDrive:
        // From the drive the first test is true at once and only the drive's list is written.
        // Otherwise this computer's list comes first, and if it fails the drive's is not tried.
        saved = (fromFlash || saveVaultList(localSettingsPath)) && saveVaultList(flashSettingsPath);
        break;
    case Both:
        saved = saveVaultList(flashSettingsPath) && saveVaultList(localSettingsPath);
        break;
    default:
        break;
    }
    if (!saved)
        warn(tr("The vault list could not be saved. Please check the folder and try again."));
    return saved;
}
