// The setup wizard's install location: this computer, a flash drive or both, and their folders.

#include "vynregister.h"
#include "vynregister_p.h"

#include "fileutils.h"
#include "flashdriverows.h"
#include "ui_vynregister.h"
#include "updateservers.h"
#include "vaultservices.h"
#include "vynlogging.h"

#include <QDir>
#include <QTreeWidget>

using namespace VYNRegisterParts;

// Offers the places to install to and turns the choice into installMode and the folder paths that
// the vault and copy steps read later. showLocationPage sets the check boxes by where the program
// runs from and has addStickItems list the drives. selectUSBNext then fixes the mode and the
// paths, makes the settings folders and offers a vault found there for adoption. The paths must be
// set before those last two steps, as both read them from the members.
void VYNRegister::showLocationPage()
{
    addStickItems();
    ui->lblHostname->setText(Utils::getHostName());
    if (VaultServices::runningFromFlashDrive()) {
        ui->chkRegDesktop->setChecked(false);
        ui->chkRegDesktop->setEnabled(false);
        ui->txtHostname->setEnabled(false);
        ui->lblHostname->setEnabled(false);
        ui->chkRegFlash->setChecked(true);
    } else {
        ui->chkRegDesktop->setEnabled(true);
        ui->chkRegDesktop->setChecked(true);
    }
    setPage(LocationPage);
}

void VYNRegister::addStickItems()
{
    const bool fromFlash = VaultServices::runningFromFlashDrive();
    // The added slash lets a program lying directly in a drive's root folder match that root,
    // which ends in a slash too.
    const QString programPlace
        = fromFlash ? VaultServices::flashDriveMountPoint() : QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QList<QTreeWidgetItem *> rows = FlashDriveRows::rows();
    int selected = -1;
    for (int i = 0; i < rows.size() && selected < 0; ++i) {
        if (programPlace.startsWith(rows.at(i)->data(0, Qt::UserRole).toString()))
            selected = i;
    }
    ui->treeWidget->clear();
    ui->treeWidget->addTopLevelItems(rows);
    ui->treeWidget->setColumnWidth(0, 150);
    ui->treeWidget->setColumnWidth(1, 170);
    // Running from a drive, only that drive will do: the next start reads the settings from it.
    if (selected < 0 && !fromFlash && !rows.isEmpty())
        selected = 0;
    // With nothing selected the index is -1, for which value() gives a null pointer, and the tree
    // then has no current row.
    ui->treeWidget->setCurrentItem(rows.value(selected));

    const bool haveDrives = !Utils::usbSticks().isEmpty();
    ui->treeWidget->setEnabled(haveDrives && !fromFlash);
    ui->chkRegFlash->setEnabled(haveDrives);
    ui->txtSelectUSB->setEnabled(haveDrives);
    if (!haveDrives)
        ui->chkRegFlash->setChecked(false);
    const QString note = flashChoiceNote(haveDrives, fromFlash, UpdateServers::hasPackageKey());
    ui->lblFlashNote->setText(note);
    ui->lblFlashNote->setVisible(!note.isEmpty());
    ui->chkRegFlash->setToolTip(note);
}

// Having no drive outranks the missing key, as nothing can be put on a drive then. Running from a
// drive gives no note about the key, since finishPage asks for no download in that case.
QString VYNRegister::flashChoiceNote(bool haveDrives, bool fromFlash, bool packageKey)
{
    if (!haveDrives)
        return tr("No USB flash drive is attached: attach one to install on it.");
    // From this computer the drive also gets the program itself, which is downloaded and checked.
    if (!fromFlash && !packageKey)
        return tr("This copy of VYN Keepwell was built without an update key: the program itself cannot be copied "
                  "to the flash drive, only your vault and settings.");
    return QString();
}

void VYNRegister::selectUSBNext()
{
    if (currentPage != LocationPage || !locationChosen())
        return;
    const bool desktop = ui->chkRegDesktop->isChecked();
    const bool flash = ui->chkRegFlash->isChecked();
    installMode = desktop && flash ? Both : flash ? FlashDrive : ThisComputer;

    localSettingsPath = VaultServices::localSettingsFolder();
    // Empty for the drive alone, as no vault is made on this computer then. The settings path
    // above is set even so, because the vault list may be saved there too.
    localVaultPath = installMode == FlashDrive ? QString() : QDir::homePath() + QLatin1Char('/') + vaultFolderName;
    if (flash) {
        flashRoot = ui->treeWidget->currentItem()->data(0, Qt::UserRole).toString();
        flashSettingsPath = flashRoot + settingsFolderName;
        flashVaultPath = flashRoot + vaultFolderName;
        VaultServices::setFlashDriveMountPoint(flashRoot);
    } else {
        // Paths left from an earlier pass would name a drive that is no longer chosen; copyAppFrom
        // also takes an empty flashRoot to mean no drive.
        flashRoot.clear();
        flashSettingsPath.clear();
        flashVaultPath.clear();
    }
    createSettingsFolders(installMode);
    // Done before the password page, because adoption clears createNewVaults, by which
    // finishCreatePass decides whether to make vaults.
    addExistingVault();
    setPage(PasswordPage);
}

int VYNRegister::createSettingsFolders(int mode)
{
    // The settings hold the hint and the wrapped vault keys: the user's alone.
    switch (mode) {
    case ThisComputer:
        FileUtils::mkPrivatePath(localSettingsPath);
        break;
    case FlashDrive:
        FileUtils::mkPrivatePath(flashSettingsPath);
        break;
    case Both:
        FileUtils::mkPrivatePath(flashSettingsPath);
        FileUtils::mkPrivatePath(localSettingsPath);
        break;
    default:
        break;
    }
    return 0;
}

void VYNRegister::selectDesktopNext()
{
    installMode = ThisComputer;
    localSettingsPath = VaultServices::localSettingsFolder();
    localVaultPath = QDir::homePath() + QLatin1Char('/') + vaultFolderName;
    makeVaultFolder(localVaultPath);
    createSettingsFolders(ThisComputer);
    ui->lnePassword->setFocus();
    setPage(EmptyPage);
}
