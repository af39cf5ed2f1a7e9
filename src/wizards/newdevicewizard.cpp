/*
 * Leads through setting up a flash drive: pick a drive, wait for the application package, copy it,
 * then create a vault on the drive. chooseDrive fixes the paths and emits vynDownload; progress,
 * failure and the package come back through updateDownLoadProgress, downloadFail and
 * copyAppToFlash. If no write to the drive failed, copyAppFrom calls copyFileDone, which makes the
 * vault, saves both vault lists and writes the drive's settings last. The current page and the
 * flags for the request, the copy, the cancel and the rejection keep late or repeated calls from
 * taking effect.
 */
#include "newdevicewizard.h"

#include "fileutils.h"
#include "flashdriverows.h"
#include "ui_newdevicewizard.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynregister.h"
#include "vynsettings.h"
#include "vynvault.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMovie>
#include <QTreeWidget>

namespace {

// Joined straight to a folder path, hence the leading slashes. undoVault deletes by the same list.
const char *const vaultFiles[] = { "/version.dat", "/index.dat", "/keychain.dat" };

bool holdsVault(const QString &folder)
{
    // One of the files is enough, so a half-made vault also counts and is not written over.
    for (const char *name : vaultFiles) {
        const QFileInfo file(folder + QLatin1String(name));
        if (file.exists() && !file.isDir())
            return true;
    }
    return false;
}

} // namespace

NewDeviceWizard::NewDeviceWizard(QWidget *parent)
    : VYNDialog(parent)
    , ui(new Ui::NewDeviceWizard)
    , copier(AppCopier::NameIgnoringCase, AppCopier::BeforeBlock)
{
    Q_INIT_RESOURCE(wizard);
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(DrivePage);
    connect(ui->treeWidget, &QTreeWidget::currentItemChanged, this, &NewDeviceWizard::updateNextButton);
    // The list and the buttons keep the presses they take: the auto-lock hears of them here.
    connect(ui->treeWidget, &QTreeWidget::itemClicked, this, &VYNDialog::On_UserAction);
    // Has to follow setupUi, which makes the buttons; one added later would not be connected.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        connect(button, &QAbstractButton::released, this, &VYNDialog::On_UserAction);
    addDeviceItems();
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("%1 - New Flash Drive").arg(QStringLiteral("VYN Keepwell\u2122")));
    spinner = new QMovie(QStringLiteral(":/res/spinning.gif"), QByteArray(), this);
    ui->downloadSpin->setMovie(spinner);
    connect(this, &NewDeviceWizard::copyDone, this, &NewDeviceWizard::copyFileDone);
}

NewDeviceWizard::~NewDeviceWizard()
{
    delete ui;
}

int NewDeviceWizard::page() const
{
    return ui->stackedWidget->currentIndex();
}

void NewDeviceWizard::addDeviceItems()
{
    const QList<QTreeWidgetItem *> rows = FlashDriveRows::rows();
    ui->treeWidget->clear();
    ui->treeWidget->addTopLevelItems(rows);
    ui->treeWidget->setColumnWidth(0, 100);
    ui->treeWidget->setColumnWidth(1, 120);
    ui->treeWidget->setCurrentItem(rows.isEmpty() ? nullptr : rows.last());
    // The signal comes only when the current item changes; with no drives it can stay null, so the
    // button is updated by hand.
    updateNextButton();
}

void NewDeviceWizard::updateNextButton()
{
    ui->btnUSBSelectionNext->setEnabled(ui->treeWidget->currentItem() != nullptr);
}

void NewDeviceWizard::on_btnUSBSelectionNext_clicked()
{
    const QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (!row || page() != DrivePage)
        return;
    chooseDrive(row->text(1), row->data(0, Qt::UserRole).toString());
}

void NewDeviceWizard::chooseDrive(const QString &serial, const QString &root)
{
    driveSerial = serial;
    // The names below are joined without a separator, so the root has to end with "/": "/media/x/"
    // gives "/media/x/VYNKeepwell Vault".
    flashRoot = root;
    flashSettingsPath = flashRoot + QStringLiteral("VYNKeepwell Settings");
    flashConfigPath = flashSettingsPath + QStringLiteral("/config.dat");
    flashVaultPath = flashRoot + QStringLiteral("VYNKeepwell Vault");
    localSettingsPath = VaultServices::localSettingsFolder();
    // A drive set up by the first-run wizard lacks "config.dat" but holds a vault, which a new key
    // and an empty index would write over.
    if (QFileInfo::exists(flashConfigPath) || holdsVault(flashVaultPath)) {
        showWarning(tr("This flash drive is already set up. Choose another drive."));
        return;
    }
    downloadUrl = VYNRegister::applicationDownloadUrl();
    // Flag and page are set before the signal, because a directly connected receiver can answer
    // before emit returns and copyAppFrom checks both.
    downloadRequested = true;
    ui->stackedWidget->setCurrentIndex(DownloadPage);
    emit vynDownload(downloadUrl);
}

void NewDeviceWizard::handleURLDropped(QUrl url)
{
    const QString path = url.toLocalFile();
    LOG_DEBUG << "--drop target =" << path;
    // A drop on a later page must not change the drive's paths under a running download.
    if (page() != DrivePage)
        return;
    const QHash<QString, UsbDriveInfo> drives = Utils::usbSticks();
    for (const UsbDriveInfo &drive : drives) {
        // The path has to equal a mount point exactly; a folder inside a drive is ignored.
        if (drive.mountPoint() == path) {
            LOG_DEBUG << "found device" << drive.serial();
            chooseDrive(drive.serial(), drive.mountPoint());
            return;
        }
    }
}

void NewDeviceWizard::updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // Once copying has begun the bar counts copied bytes, which a late download report would
    // overwrite.
    if (page() != DownloadPage || copyStarted)
        return;
    if (spinner->state() != QMovie::Running)
        spinner->start();
    FlashDriveRows::showBytes(ui->progressBar, bytesReceived, bytesTotal);
}

void NewDeviceWizard::downloadFail(QString error)
{
    if (page() != DownloadPage || copyStarted)
        return;
    spinner->stop();
    showWarning(error);
}

void NewDeviceWizard::showWarning(const QString &text)
{
    ui->lbWarning->setText(text);
    ui->stackedWidget->setCurrentIndex(WarningPage);
}

void NewDeviceWizard::showAccepted(QLabel *label)
{
    label->setMovie(nullptr);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(QStringLiteral(":/res/accept.png")));
}

void NewDeviceWizard::reject()
{
    // Also the lock's: whatever is still running of this run makes no vault afterwards.
    rejected = true;
    // The download belongs to this run: left running, it would set up a later run's drive.
    if (downloadRequested && !copyStarted && !downloadCancelled) {
        // Set before the signal, so that the cancel is sent once even if a receiver leads back
        // here, and a package arriving afterwards is not copied.
        downloadCancelled = true;
        emit copyFileCancel();
    }
    VYNDialog::reject();
}

void NewDeviceWizard::on_btnUSBSelectionCancel_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnWarningClose_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnCopyCancel_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnCompleteClose_clicked()
{
    accept();
    close();
}

void NewDeviceWizard::copyAppToFlash()
{
    copyAppFrom(unpackedPackageFolder());
}

void NewDeviceWizard::copyAppFrom(const QString &packageFolder)
{
    // Only the package this run asked for, and only once.
    if (!downloadRequested || downloadCancelled || copyStarted || page() != DownloadPage || packageFolder.isEmpty())
        return;
    // Set before the copy, which processes events: the package announced a second time would
    // otherwise start another copy inside this one.
    copyStarted = true;
    spinner->stop();
    showAccepted(ui->downloadSpin);
    const QString source = packageFolder;
    copier.queueApplication(source, flashRoot);
    // Taken before copying starts. A missing source counts 0, so it does not hold the bar back.
    const qint64 total = copier.queuedBytes();
    FlashDriveRows::showBytes(ui->progressBar, 0, total);
    // The copier is a member, so this callback does not outlive the wizard it points to.
    copier.progress = [this, total](qint64 copied) { FlashDriveRows::showBytes(ui->progressBar, copied, total); };
    ui->copySpin->setMovie(spinner);
    spinner->start();
    // The user can cancel while events run in here. The copy still goes on to its end, and
    // copyFileDone then stops at the rejected flag.
    const QList<AppCopier::Failure> failures = AppCopier::driveFailures(copier.copyQueue());
    // This copier reports before each block, so the last report falls short of the total and the
    // bar is filled by hand.
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(100);
    spinner->stop();
    if (failures.isEmpty()) {
        copyFileDone();
        showAccepted(ui->copySpin);
    } else {
        showWarning(
            tr("These files could not be written to the flash drive:\n\n%1").arg(AppCopier::targetList(failures)));
    }
    // Success or not, the unpacked package is removed once the copy has ended.
    FileUtils::removePath(source, false);
}

void NewDeviceWizard::copyFileDone()
{
    // This slot is reached both by a direct call and by the copyDone signal; newVault keeps a
    // second call from making a second vault.
    if (!copyStarted || newVault || rejected || page() != DownloadPage)
        return;
    FileUtils::mkpath(flashSettingsPath);
    // Noted before mkpath makes the folder: undoVault removes the whole folder only if this run
    // made it, and otherwise just the vault's files.
    const bool folderMade = !QFileInfo::exists(flashVaultPath);
    FileUtils::mkpath(flashVaultPath);
    Utils::platformPathHook(flashVaultPath);

    VYNFileSystem *root = VYNFileSystem::instance();
    // Kept for undoVault, which puts it back on each failure below.
    listBefore = root->vaultList;
    const QString name = root->uniqueVaultName(QCoreApplication::translate("MainWindowClass", "Flash Drive"));
    if (!newFlashVault(name, flashVaultPath, VYNKey())) {
        undoVault(folderMade);
        showWarning(QCoreApplication::translate(
            "MainWindowClass", "Unable to write vault structure. This program cannot continue."));
        return;
    }
    const VYNKey master = VaultServices::masterKey();
    const QString driveList = flashSettingsPath + QStringLiteral("/filesystem.dat");
    // The drive's list goes first, and && stops there on failure, so the program's own list is
    // written only once the drive has one.
    const bool listsSaved = VYNFileSystem::saveToFile(driveList, flashVaultList, master) == VYNException::NoError
        && root->saveToFile(VaultServices::vaultListFileName(), master) == VYNException::NoError;
    if (!listsSaved) {
        LOG_ERROR << "error saving vault list";
        QFile::remove(driveList);
        undoVault(folderMade);
        showWarning(tr("The vault list could not be saved."));
        return;
    }
    // Last: it marks the drive set up, which a drive without a usable list must not be.
    VYNSettings driveSettings;
    driveSettings.setFileName(flashConfigPath);
    if (driveSettings.write() != VYNSettings::Done) {
        QFile::remove(driveList);
        undoVault(folderMade);
        // By now the program's list on the disk names the new vault, so the restored list has to
        // be saved over it.
        if (root->saveToFile(VaultServices::vaultListFileName(), master) != VYNException::NoError)
            LOG_ERROR << "error saving vault list";
        showWarning(QCoreApplication::translate(
            "MainWindowClass", "Unable to write vault structure. This program cannot continue."));
        return;
    }
    ui->stackedWidget->setCurrentIndex(CompletePage);
}

bool NewDeviceWizard::newFlashVault(const QString &name, const QString &vaultFolder, VYNKey key)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    // If addVault throws, newVault stays null, which undoVault allows for.
    try {
        newVault = root->addVault(name, vaultFolder, defaultCipherId(), key);
    } catch (const VYNException &e) {
        LOG_ERROR << "cannot add the vault" << vaultFolder << e.what();
        return false;
    }
    newVaultName = newVault->getName();
    // Only this copy is encrypted with the master key and goes into the key chain.
    VYNKey wrapped = key;
    wrapped.encrypt(VaultServices::masterKey());
    VYNKeyChain chain(newVault->getKeyChainFileName());
    if (chain.setKey(QString(), wrapped) != VYNKeyChain::Done) {
        LOG_ERROR << "unable to write key file";
        return false;
    }
    root->addVaultItem(newVault);
    VYNFileSystemEntry entry;
    entry.id = newVault->getUuid();
    entry.name = newVault->getName();
    // Stored without the mount point, which can differ next time: "/media/x/VYNKeepwell Vault"
    // under "/media/x/" becomes "VYNKeepwell Vault".
    entry.path = vaultFolder.mid(flashRoot.size());
    entry.driveOrHost = driveSerial;
    entry.vaultType = newVault->getVaultType();
    entry.key = newVault->getKey();
    entry.cipherId = CipherId(newVault->getCipherId());
    flashVaultList.append(entry);
    // Mind the results: saveVaultVersion is true on failure, save is non-zero, and load below
    // fails from 1 upwards.
    if (newVault->saveVaultVersion() || newVault->save() != 0) {
        LOG_ERROR << "cannot write the vault" << vaultFolder;
        return false;
    }
    // Read back at once, so that an unreadable vault is found before either list is saved.
    if (newVault->load() >= 1) {
        LOG_ERROR << "cannot read back the vault" << vaultFolder;
        return false;
    }
    return true;
}

void NewDeviceWizard::undoVault(bool folderMade)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    // Null when addVault threw: there is no child to remove then, but the lists and the folder are
    // still put back.
    if (newVault) {
        newVault->unload();
        root->removeChild(newVaultName);
    }
    // After removeChild, so that whatever the removal does to the list is overwritten by the saved
    // one.
    root->vaultList = listBefore;
    flashVaultList.clear();
    if (folderMade) {
        FileUtils::removePath(flashVaultPath, false);
    } else {
        for (const char *name : vaultFiles)
            QFile::remove(flashVaultPath + QLatin1String(name));
    }
    newVault = nullptr;
}
