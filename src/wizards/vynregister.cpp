#include "vynregister.h"

#include "dialogcommon.h"
#include "fileutils.h"
#include "flashdriverows.h"
#include "modalrunner.h"
#include "sectiondelegate.h"
#include "ui_vynregister.h"
#include "utils.h"
#include "vaultservices.h"
#include "vir_keypad_dialog.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vyninputdialog.h"
#include "vynlogging.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>

#include <limits>

#ifndef KW_DOWNLOAD_HOST
#define KW_DOWNLOAD_HOST "https://download.keepwell.invalid"
#endif

namespace {

const char *const settingsFolderName = "VYNKeepwell Settings";
const char *const vaultFolderName = "VYNKeepwell Vault";

bool hasIndexFile(const QString &vaultFolder)
{
    return QFileInfo::exists(vaultFolder + QStringLiteral("/index.dat"));
}

QString listFileOf(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("/filesystem.dat");
}

QList<VYNItem *> rootChildren()
{
    VYNFileSystem *root = VYNFileSystem::instance();
    QList<VYNItem *> children;
    for (int i = 0; i < root->childCount(); ++i)
        children.append(root->childAt(i));
    return children;
}

bool makeVaultFolder(const QString &folder)
{
    const bool made = VYNFileSystem::makeVaultFolder(folder);
    Utils::platformPathHook(folder);
    return made;
}

// A vault the user can be asked about: an empty folder, or one without "version.dat", is none.
bool isExistingVault(const QString &folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/version.dat"));
}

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
    for (int n = 1; holdsVaultFiles(candidate); ++n)
        candidate = folder + QLatin1Char(' ') + QString::number(n);
    return candidate;
}

} // namespace

struct VYNRegister::VaultsBefore
{
    QList<VYNItem *> children;
    VYNFileSystemEntryList vaultList;
    int created = 0;
};

const QStringList &setupStepNames()
{
    // The English names, built before any translation is installed; the step list translates them
    // when it shows them.
    static const QStringList names { QStringLiteral(QT_TRANSLATE_NOOP("VYNRegister", "User License")),
        QStringLiteral(QT_TRANSLATE_NOOP("VYNRegister", "Install on device")),
        QStringLiteral(QT_TRANSLATE_NOOP("VYNRegister", "Create a password")),
        QStringLiteral(QT_TRANSLATE_NOOP("VYNRegister", "Done !")) };
    return names;
}

VYNRegister::VYNRegister(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::VYNRegister)
    , copier(AppCopier::SystemOrder, AppCopier::AfterBlock)
{
    Q_INIT_RESOURCE(wizard);
    ui->setupUi(this);
    stepModel = new QStandardItemModel(this);
    stepDelegate = new SectionDelegate(this);
    ui->listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listView->setModel(stepModel);
    ui->listView->setItemDelegate(stepDelegate);
    // The step pictures sit on the card's left edge: the list lies over the card, for the eye only.
    ui->listView->raise();
    ui->listView->setAttribute(Qt::WA_TransparentForMouseEvents);
    setPage(TermsPage);
    connect(ui->treeWidget, &QTreeWidget::doubleClicked, this, &VYNRegister::selectUSBNext);
    // Next depends on a drive row being current while the flash drive is chosen.
    connect(ui->treeWidget, &QTreeWidget::currentItemChanged, this, &VYNRegister::updateButtons);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
}

VYNRegister::~VYNRegister()
{
    delete ui;
}

namespace {

QString &downloadHostForTests()
{
    static QString host;
    return host;
}

} // namespace

QUrl VYNRegister::applicationDownloadUrl()
{
    const QString version = DialogCommon::version();
    const QString path = QStringLiteral("/keepwell/%1/vynkeepwell_%2.bin").arg(version, version);
    const QString host = downloadHostForTests().isEmpty() ? QStringLiteral(KW_DOWNLOAD_HOST) : downloadHostForTests();
    return QUrl(host + path, QUrl::TolerantMode);
}

bool VYNRegister::setDownloadHostForTests(const QString &httpsBase)
{
    if (!httpsBase.isEmpty() && !httpsBase.startsWith(QLatin1String("https://")))
        return false;
    downloadHostForTests() = httpsBase;
    return true;
}

// ---- pages and navigation ---------------------------------------------------------------------

void VYNRegister::setPage(int page)
{
    if (page == PasswordPage)
        ui->lnePassword->setFocus();
    currentPage = page;
    updateCurrentStep();
    updateButtons();
    ui->stackedWidget->setCurrentIndex(page);
}

void VYNRegister::updateCurrentStep()
{
    switch (currentPage) {
    case TermsPage:
    case EmptyPage:
        currentStep = 0;
        break;
    case LocationPage:
        currentStep = 1;
        break;
    case PasswordPage:
    case CopyingPage:
        currentStep = 2;
        break;
    default:
        currentStep = 3;
        break;
    }
    rebuildStepList();
}

void VYNRegister::rebuildStepList()
{
    steps.clear();
    stepModel->clear();
    const QStringList &names = setupStepNames();
    for (int i = 0; i < names.size(); ++i) {
        const int state = i < currentStep ? WizardStep::Done
            : i == currentStep            ? WizardStep::Active
                                          : WizardStep::Inactive;
        steps.append({ tr(names.at(i).toUtf8().constData()), i, state });
    }
    updateButtonTexts();
    updateButtons();
    fillStepModel();
}

void VYNRegister::fillStepModel()
{
    for (int i = 0; i < steps.size(); ++i) {
        auto *item = new QStandardItem;
        item->setData(steps.at(i).name, Qt::UserRole + 1);
        item->setData(steps.at(i).index, Qt::UserRole + 2);
        item->setData(steps.at(i).state, Qt::UserRole + 3);
        stepModel->insertRow(i, item);
    }
}

void VYNRegister::setButtonTexts(bool previousVisible, bool nextVisible, int previousKind, int nextKind)
{
    ui->pushButtonPrevious->setText(previousKind == 0 ? tr("Back") : QString());
    ui->pushButtonNext->setText(nextKind == 0 ? tr("Next") : tr("Finish"));
    ui->pushButtonPrevious->setVisible(previousVisible);
    ui->pushButtonNext->setVisible(nextVisible);
}

void VYNRegister::updateButtonTexts()
{
    switch (currentPage) {
    case TermsPage:
    case PasswordPage:
        setButtonTexts(false, true, 0, 0);
        break;
    case LocationPage:
    case CopyingPage:
        setButtonTexts(true, true, 0, 0);
        break;
    case DonePage:
        setButtonTexts(false, true, 0, 1);
        break;
    default:
        break;
    }
}

bool VYNRegister::locationChosen() const
{
    // The flash drive needs a drive row: without one its paths would be relative to the working folder.
    if (ui->chkRegFlash->isChecked())
        return ui->treeWidget->currentItem() != nullptr;
    return ui->chkRegDesktop->isChecked();
}

void VYNRegister::updateButtons()
{
    switch (currentPage) {
    case TermsPage:
        enableButtons(true, ui->checkBox->isChecked());
        break;
    case LocationPage:
        enableButtons(true, locationChosen());
        break;
    case PasswordPage:
        enableButtons(true, isPasswordValid());
        break;
    case CopyingPage:
        // Leaving the page mid-copy left half the files on the drive.
        enableButtons(!copying, !copying);
        break;
    case DonePage:
        enableButtons(false, true);
        break;
    default:
        break;
    }
}

void VYNRegister::enableButtons(bool previousEnabled, bool nextEnabled)
{
    ui->pushButtonPrevious->setEnabled(previousEnabled);
    ui->pushButtonNext->setEnabled(nextEnabled);
}

void VYNRegister::on_pushButtonNext_clicked()
{
    if (!ui->pushButtonNext->isEnabled() || currentPage >= ui->stackedWidget->count())
        return;
    switch (currentPage) {
    case TermsPage:
    case EmptyPage:
        showLocationPage();
        break;
    case LocationPage:
        selectUSBNext();
        break;
    case PasswordPage:
        finishCreatePass();
        break;
    case CopyingPage:
        setPage(DonePage);
        break;
    case DonePage:
        accept();
        close();
        break;
    }
}

void VYNRegister::on_pushButtonPrevious_clicked()
{
    switch (currentPage) {
    case LocationPage:
        setPage(TermsPage);
        break;
    case PasswordPage:
        setPage(LocationPage);
        break;
    case CopyingPage:
        setPage(PasswordPage);
        break;
    default:
        break;
    }
}

void VYNRegister::on_checkBox_stateChanged(int)
{
    updateButtons();
}

void VYNRegister::on_chkRegDesktop_clicked()
{
    updateButtons();
}

void VYNRegister::on_chkRegFlash_clicked()
{
    updateButtons();
}

void VYNRegister::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void VYNRegister::closeEvent(QCloseEvent *)
{
    // The frame's close button only hides the wizard: exec() returns the result it has, Rejected
    // unless Finish was pressed.
}

void VYNRegister::setTextColor(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// ---- message boxes ----------------------------------------------------------------------------

int VYNRegister::showBox(int icon, const QString &text, bool question, QWidget *parent)
{
    QMessageBox box(QMessageBox::Icon(icon), parent ? windowTitle() : DialogCommon::windowTitle(), text,
        QMessageBox::NoButton, parent);
    if (question) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Ok)->setText(WindowText::tr(" Yes "));
        box.button(QMessageBox::Cancel)->setText(WindowText::tr(" No "));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    return ModalRunner::runModal(&box);
}

bool VYNRegister::ask(const QString &question)
{
    return showBox(QMessageBox::Warning, question, true, nullptr) == QMessageBox::Ok;
}

void VYNRegister::inform(const QString &text)
{
    showBox(QMessageBox::Information, text, false, this);
}

void VYNRegister::warn(const QString &text)
{
    showBox(QMessageBox::Warning, text, false, this);
}

// ---- install location -------------------------------------------------------------------------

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
    ui->treeWidget->setCurrentItem(rows.value(selected));

    const bool haveDrives = !Utils::usbSticks().isEmpty();
    ui->treeWidget->setEnabled(haveDrives && !fromFlash);
    ui->chkRegFlash->setEnabled(haveDrives);
    ui->txtSelectUSB->setEnabled(haveDrives);
    if (!haveDrives)
        ui->chkRegFlash->setChecked(false);
}

void VYNRegister::selectUSBNext()
{
    if (currentPage != LocationPage || !locationChosen())
        return;
    const bool desktop = ui->chkRegDesktop->isChecked();
    const bool flash = ui->chkRegFlash->isChecked();
    installMode = desktop && flash ? Both : flash ? FlashDrive : ThisComputer;

    localSettingsPath = VaultServices::localSettingsFolder();
    localVaultPath = installMode == FlashDrive ? QString() : QDir::homePath() + QLatin1Char('/') + vaultFolderName;
    if (flash) {
        flashRoot = ui->treeWidget->currentItem()->data(0, Qt::UserRole).toString();
        flashSettingsPath = flashRoot + settingsFolderName;
        flashVaultPath = flashRoot + vaultFolderName;
        VaultServices::setFlashDriveMountPoint(flashRoot);
    } else {
        flashRoot.clear();
        flashSettingsPath.clear();
        flashVaultPath.clear();
    }
    createSettingsFolders(installMode);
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

// ---- existing and new vaults ------------------------------------------------------------------

QString VYNRegister::defaultFlashVaultName()
{
    return VYNFileSystem::instance()->numberedVaultName(WindowText::tr("Flash Drive"));
}

bool VYNRegister::saveVaultList(const QString &settingsFolder)
{
    if (VYNFileSystem::instance()->saveToFile(listFileOf(settingsFolder), VaultServices::masterKey())
        == VYNException::NoError)
        return true;
    LOG_ERROR << "error saving vault list";
    return false;
}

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
            if (askPasswordToLoadVault(localVaultPath, first, computerQuestion) != 0)
                return;
            createNewVaults = false;
            const bool driveAdopted
                = isExistingVault(flashVaultPath) && adoptVault(flashSettingsPath, flashVaultPath, driveQuestion);
            if (!driveAdopted && !newDriveVaultBesideAdopted())
                return;
            if (hasIndexFile(localVaultPath))
                connectVault(localSettingsPath, localVaultPath, first);
        }
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

bool VYNRegister::adoptVault(const QString &settingsFolder, const QString &vaultFolder, const QString &question)
{
    VYNKey key;
    return askPasswordToLoadVault(vaultFolder, key, question) == 0 && hasIndexFile(vaultFolder)
        && connectVault(settingsFolder, vaultFolder, key) == VYNException::NoError;
}

// Both places, this computer's vault adopted: a drive vault that fails is taken back whole, and
// the adoption goes on without it. False when the drive's list cannot be written.
bool VYNRegister::newDriveVaultBesideAdopted()
{
    const VaultsBefore before = vaultsNow();
    bool made = false;
    try {
        // A key of its own: the master key still comes from the adopted vault's password.
        made = newVaultIn(defaultFlashVaultName(), flashVaultPath, VYNKey());
    } catch (const VYNException &) {
        undoVaultsSince(before);
        throw;
    }
    if (!made) {
        undoVaultsSince(before);
        return true;
    }
    return saveVaultList(flashSettingsPath);
}

int VYNRegister::askPasswordToLoadVault(const QString &vaultFolder, VYNKey &key, const QString &question)
{
    if (!ask(question))
        return 1;
    QString password;
    for (;;) {
        VYNInputDialog dialog(this, windowTitle(), tr("Enter your password to unlock the vault:"));
        dialog.setTextEchoMode(QLineEdit::Password);
        if (ModalRunner::runModal(&dialog) == QDialog::Accepted)
            password = dialog.textValue();
        const VYNKeyChain chain(vaultFolder + QStringLiteral("/keychain.dat"));
        if (chain.getKey(QString(), &key) != VYNKeyChain::Done)
            LOG_ERROR << "unable to get key";
        key.decrypt(VYNKey::fromPassword(password, false));
        if (!hasIndexFile(vaultFolder)) {
            inform(tr("No index file was found for this vault. Please run repair!"));
            break;
        }
        if (VaultServices::checkPasswordFile(vaultFolder + QStringLiteral("/index.dat"), key) == 0)
            break;
        if (!ask(tr("That is not the correct password for this vault. Do you want to try again?")))
            return 1;
    }
    VaultServices::setMasterKey(VYNKey::fromPassword(password, false));
    return 0;
}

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
    if (root->contains(name))
        name = root->uniqueVaultName(name);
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
    if (vault->load() >= 1) {
        removeVaultFromRoot(vault);
        return VYNException::GeneralError;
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

int VYNRegister::newDefaultVault(const QString &name, const QString &folder, VYNKey key, bool folderMade)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    VYNVault *vault = root->addVault(name, folder, defaultCipherId(), key);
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
    if (loadNewVault(vault) >= 1) {
        removeVaultFromRoot(vault);
        return VYNException::GeneralError;
    }
    return VYNException::NoError;
}

bool VYNRegister::newVaultIn(const QString &name, QString &folder, const VYNKey &key)
{
    folder = freeVaultFolder(folder);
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
    const VYNKey vaultKey;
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

bool VYNRegister::createVaults(const VYNKey &vaultKey)
{
    const QString personal = QStringLiteral("Personal Vault");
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
        return VaultServices::runningFromFlashDrive() || saved(localSettingsPath);
    case ThisComputer:
        return newVaultIn(personal, localVaultPath, vaultKey) && saved(localSettingsPath);
    default:
        return false;
    }
}

bool VYNRegister::rewrapCreatedVaults()
{
    const VYNKey master = VaultServices::masterKey();
    for (const CreatedVault &created : qAsConst(createdVaults)) {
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

// ---- password page ----------------------------------------------------------------------------

bool VYNRegister::isPasswordValid() const
{
    return passwordRules.allHold();
}

void VYNRegister::on_lnePassword_textChanged(const QString &)
{
    passwordRules = showNewPasswordRules(ui->lnePassword->text(), ui->lneRePassword->text(),
        { ui->chk6Character, ui->chkUpperLower, ui->chkNumeric, ui->chkSpecialCharacter, ui->lblPasswordMatch });
    if (!passwordRules.english) {
        ui->lnePassword->clear();
        warn(WindowText::tr("Please use English characters"));
    }
    updateButtons();
}

void VYNRegister::on_lneRePassword_textChanged(const QString &)
{
    const QString password = ui->lnePassword->text();
    const QString confirmation = ui->lneRePassword->text();
    passwordRules.entriesEqual = password == confirmation && !password.isEmpty();
    showPasswordMismatch(ui->lblPasswordMatch, !passwordRules.entriesEqual && !confirmation.isEmpty());
    updateButtons();
}

void VYNRegister::on_btnVK1_clicked()
{
    Vir_KeyPad_Dialog::enterInto(ui->lnePassword, windowTitle());
}

void VYNRegister::on_btnVK2_clicked()
{
    Vir_KeyPad_Dialog::enterInto(ui->lneRePassword, windowTitle());
}

void VYNRegister::finishCreatePass()
{
    LOG_INFO << "Password created succesfully";
    const QString password = ui->lnePassword->text();
    if (!isPasswordValid()) {
        if (password.length() <= 5)
            warn(tr("Your password must have at least six characters. Please ensure it is entered correctly."));
        else if (password != ui->lneRePassword->text())
            warn(tr("Your passwords do not match. Please ensure they are both entered correctly."));
        ui->lnePassword->selectAll();
        ui->lnePassword->setFocus();
        return;
    }
    if (createNewVaults && !passwordCompleted) {
        if (!registerStick())
            return;
    } else {
        // Adopted vaults, or a second completion after Previous on the copying page: nothing is
        // made again; the lists and this run's key chains take the key of the password typed now.
        VaultServices::setMasterKey(VYNKey::fromPassword(password, false));
        if (!rewrapCreatedVaults() || !saveVaultLists())
            return;
    }
    passwordCompleted = true;
    passwordHint = ui->PasswordHint->text();
    setPage(CopyingPage);
    finishPage();
}

void VYNRegister::finishPage()
{
    if (installMode == ThisComputer || VaultServices::runningFromFlashDrive())
        setPage(DonePage);
    else
        requestApplicationDownload();
}

// ---- the application package ------------------------------------------------------------------

void VYNRegister::requestApplicationDownload()
{
    // A try after a failed one starts as the first did.
    ui->lbconfig->setText(tr("Copying VYN Keepwell to the USB flash drive"));
    ui->progressBarCopying->setRange(0, 100);
    ui->progressBarCopying->setValue(0);
    downloadUrl = applicationDownloadUrl();
    emit vynDownload(QUrl(downloadUrl));
}

void VYNRegister::downloadFail(QString error)
{
    if (currentPage != CopyingPage || copying)
        return;
    showCopyFailure(error);
}

void VYNRegister::showCopyFailure(const QString &what)
{
    LOG_ERROR << "the application was not copied to the flash drive:" << what;
    ui->lbconfig->setText(tr("VYN Keepwell could not be copied to the flash drive.") + QStringLiteral("\n\n") + what);
    ui->progressBarCopying->setRange(0, 100);
    ui->progressBarCopying->setValue(0);
    updateButtons();
}

void VYNRegister::updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    FlashDriveRows::showBytes(ui->progressBarCopying, bytesReceived, bytesTotal);
}

void VYNRegister::copyAppToFlash()
{
    copyAppFrom(unpackedPackageFolder());
}

void VYNRegister::copyAppFrom(const QString &packageFolder)
{
    // One copy in the wizard's life, and only to a drive the location step chose.
    if (copyStarted || flashRoot.isEmpty() || packageFolder.isEmpty())
        return;
    copyStarted = true;
    copying = true;
    updateButtons();
    const QString source = packageFolder;
    copier.queueApplication(source, flashRoot);
    const qint64 total = copier.queuedBytes();
    FlashDriveRows::showBytes(ui->progressBarCopying, 0, total);
    copier.progress
        = [this, total](qint64 copied) { FlashDriveRows::showBytes(ui->progressBarCopying, copied, total); };
    const QList<AppCopier::Failure> all = copier.copyQueue();
    const QList<AppCopier::Failure> failures = AppCopier::driveFailures(all);
    FileUtils::removePath(source, false);
    copying = false;
    const QString unwritten
        = tr("These files could not be written to the flash drive:\n\n%1").arg(AppCopier::targetList(failures));
    if (copier.copiedNothing(all)) {
        // Not done: the page says why, and the password page's Next tries again with a new copy.
        copyStarted = false;
        copier = AppCopier(AppCopier::SystemOrder, AppCopier::AfterBlock);
        showCopyFailure(
            failures.isEmpty() ? tr("The downloaded package holds no program for the flash drive.") : unwritten);
        return;
    }
    ui->progressBarCopying->setRange(0, 100);
    ui->progressBarCopying->setValue(100);
    if (!failures.isEmpty())
        warn(unwritten);
    setPage(DonePage);
}
