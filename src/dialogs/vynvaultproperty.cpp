/*
 * Shows one vault's properties and carries out the changes chosen there. setVault() fills the
 * tabs, and the slots then act on aVault, a QPointer that turns null when the vault object is
 * destroyed. Adding or removing a peer, copying the key and repairing are refused while the vault
 * is written elsewhere. warn() tells the user of a refusal or failure and restarts the host's
 * countdown. A repair runs inside its slot from start to end, and processEvents() keeps its
 * progress window and Cancel working meanwhile.
 */
#include "vynvaultproperty.h"

#include "assertionreport.h"
#include "dialogcommon.h"
#include "dialoghost.h"
#include "fileutils.h"
#include "hostdialogs.h"
#include "iconcache.h"
#include "modalrunner.h"
#include "ui_vynvaultproperty.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynciphers.h"
#include "vynexception.h"
#include "vynfiledialog.h"
#include "vyninputdialog.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "vynsync.h"
#include "vynsyncprogressdialog.h"
#include "vynvault.h"
#include "vynvaultrepair.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidgetItem>

namespace {

void setIcon(QAbstractButton *button, const char *path)
{
    button->setIcon(QIcon(IconCache::pixmap(QLatin1String(path))));
}

// Cuts a text too long for its column in the middle instead of at the end. The base class fills
// the option first, so everything else is drawn as usual.
class MiddleElidingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideMiddle;
    }
};

}

VynVaultProperty::VynVaultProperty(DialogHost &host, QWidget *parent)
    : VYNDialog(parent)
    , ui(new Ui::VynVaultProperty)
    , host(host)
{
    // setupUi() also connects the on_<object>_<signal> slots by name, so renaming a widget or such
    // a slot silently breaks the link.
    ui->setupUi(this);
    ui->tabWidget->setTabIcon(0, QIcon(IconCache::pixmap(QStringLiteral(":/res/info_16.png"))));
    ui->tabWidget->setTabIcon(1, QIcon(IconCache::pixmap(QStringLiteral(":/res/refresh_16.png"))));
    ui->tabWidget->setTabIcon(2, QIcon(IconCache::pixmap(QStringLiteral(":/res/cabinet_32.png"))));
    setIcon(ui->btnCopyKey, ":/res/keys.png");
    setIcon(ui->btnRepair, ":/res/wrench_16.png");
    setIcon(ui->btnadd, ":/res/plus_16.png");
    setIcon(ui->btnRemove, ":/res/minus_16.png");
    setIcon(ui->btnSyncNow, ":/res/refresh_16.png");
    for (int column = 0; column < 3; ++column)
        ui->treeWidget->setColumnWidth(column, 100);
    // A local folder changed behind the user's back differs at its end: both ends stay in view,
    // and the folder takes the width the host and the vault folder leave.
    ui->treeWidget->setItemDelegateForColumn(1, new MiddleElidingDelegate(ui->treeWidget));
    ui->treeWidget->header()->setStretchLastSection(false);
    ui->treeWidget->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    // These connections only report activity; the work of the same buttons is done by their
    // on_..._clicked slots. A button emits released before clicked, so the activity is reported
    // before the slot runs.
    const QList<QAbstractButton *> pressed { ui->btnadd, ui->btnClose, ui->btnRemove, ui->btnSyncNow };
    for (QAbstractButton *button : pressed)
        connect(button, &QAbstractButton::released, this, &VYNDialog::On_UserAction);
    connect(ui->treeWidget, &QTreeWidget::itemClicked, this, &VYNDialog::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &VYNDialog::On_UserAction);
    ui->tabWidget->setCurrentIndex(0);
    // Off unless the global setting allows it; a missing setting counts as false.
    ui->btnCopyKey->setEnabled(VYNSettings::globalValue(QStringLiteral("Settings/vaultpassword"), false).toBool());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

VynVaultProperty::~VynVaultProperty()
{
    delete ui;
}

// The figures' captions are read from the labels here, which is why a second call would go wrong:
// it would take captions that already carry values.
void VynVaultProperty::setVault(VYNVault *vault)
{
    aVault = vault;
    const QString dir = vault->getVaultDir();
    DialogCommon::appendValue(ui->lbFullPhysicalPath, dir);
    ui->lbFullPhysicalPath->setToolTip(dir);
    // Without an index file the encryption label keeps its bare caption.
    if (QFileInfo::exists(vault->getIndexFileName()))
        DialogCommon::appendValue(ui->lbencryption, VYNCipherProps(vault->getCipherId()).name());
    // Both captions must be saved before showFigures() appends the first values to the labels.
    numItemCaption = ui->lbNumItem->text();
    totalSpaceCaption = ui->lbTotalSpace->text();
    showFigures();
    const int format = vault->getFormatVersion();
    DialogCommon::appendValue(ui->lbVaultVersion, QString::number(format));
    // Formats up to 2 can be upgraded here; from 3 on the button is hidden.
    if (format > 2)
        ui->btnUpgrade->hide();

    VYNSyncPeerList peers;
    // A list that cannot be read leaves the tree empty, and the rest of the dialog is still
    // filled.
    if (VYNSync::readSyncList(peers, vault) != 0) {
        LOG_ERROR << "readSyncList failed";
    } else {
        for (const VYNSyncPeer &peer : qAsConst(peers))
            addPeerRow(peer.host, peer.localFolder, peer.vaultFolder);
    }
    const QString name = vault->getName();
    // Versioning is stored per vault name: a vault named Work reads Settings/Work/versioning.
    // Missing entries mean off and 0 versions.
    const bool versioning
        = VYNSettings::globalValue(QStringLiteral("Settings/%1/versioning").arg(name), false).toBool();
    ui->cbEnableVersioning->setChecked(versioning);
    ui->sbNumberOfVersions->setEnabled(versioning);
    ui->sbNumberOfVersions->setValue(
        VYNSettings::globalValue(QStringLiteral("Settings/%1/NumberOfVersions").arg(name), 0).toInt());
}

void VynVaultProperty::showFigures()
{
    if (!aVault)
        return;
    // Each refresh starts again from the saved caption, so a new figure replaces the old one
    // instead of being added behind it.
    ui->lbNumItem->setText(numItemCaption);
    DialogCommon::appendValue(ui->lbNumItem, QString::number(aVault->countFiles()));
    ui->lbTotalSpace->setText(totalSpaceCaption);
    // A negative size is shown as 0; cast straight to quint64, -1 would read as
    // 18446744073709551615 bytes.
    DialogCommon::appendValue(
        ui->lbTotalSpace, FileUtils::sizeToString(quint64(qMax<qint64>(0, aVault->getPhysicalSize()))));
}

// The three columns hold the exact values that identify a peer: on_btnRemove_clicked() reads them
// back from the row to delete the link, so they must not be shortened or decorated. The tree owns
// the row once it is inserted; a negative position appends it.
void VynVaultProperty::addPeerRow(
    const QString &peerHost, const QString &localFolder, const QString &vaultFolder, int at)
{
    auto *row = new QTreeWidgetItem(QStringList { peerHost, localFolder, vaultFolder });
    row->setToolTip(1, localFolder);
    if (at < 0)
        ui->treeWidget->addTopLevelItem(row);
    else
        ui->treeWidget->insertTopLevelItem(at, row);
}

void VynVaultProperty::warn(const QString &text)
{
    HostDialogs::showMessage(
        host, QMessageBox::Warning, windowTitle(), text, { QCoreApplication::translate("MainWindowClass", "OK") });
    // This dialog is still open: its countdown runs, however the box found it.
    host.startTimeOut();
}

// For slots that use aVault with no null test of their own. The line and function name come from
// the caller, so that the report points to the slot and not to this helper.
void VynVaultProperty::requireVault(int line, const char *function)
{
    if (aVault)
        return;
    failInternalCheck(
        QStringLiteral("../shared/vynvaultproperty"), line, QLatin1String(function), QStringLiteral("aVault"));
}

void VynVaultProperty::on_btnClose_clicked()
{
    reject();
}

void VynVaultProperty::on_btnadd_clicked()
{
    requireVault(__LINE__, "on_btnadd_clicked");
    // The list of peers is in the vault's folder, which only the program that writes it writes.
    if (aVault->isWrittenElsewhere()) {
        warn(DialogCommon::writtenElsewhereText(aVault));
        return;
    }
    VYNFileDialog dialog(this, tr("Please choose a folder to synchronise with:"), QStringLiteral("\\"), QString());
    dialog.chooseFolder();
    const QString peerHost = Utils::getHostName();
    DialogHostRun::tieToAutoLock(host, &dialog);
    // The vault may have gone while the folder dialog ran its own event loop, so aVault is tested
    // again before it is used below.
    if (ModalRunner::runModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty() || !aVault)
        return;
    const QString folder = dialog.selectedFiles().first();
    const QString unusable = VYNSync::unusableFolderText(aVault, folder);
    if (!unusable.isEmpty()) {
        warn(tr("%1 cannot be synchronized with the vault: %2.").arg(folder, unusable));
        return;
    }
    // The peer is stored before its row is added, so a failed store leaves no row behind. Peers
    // added here carry this computer's host name and the vault folder "/".
    const int rc = VYNSync::addSyncPeer(aVault, peerHost, folder, QStringLiteral("/"));
    if (rc != 0) {
        LOG_ERROR << "addSyncPeer failed" << rc;
        // The same link again (2) needs no word; a list not read or not written does.
        if (rc != 2)
            warn(tr("The synchronization peer could not be added."));
        return;
    }
    addPeerRow(peerHost, folder, QStringLiteral("/"));
}

void VynVaultProperty::on_btnRemove_clicked()
{
    requireVault(__LINE__, "on_btnRemove_clicked");
    if (aVault->isWrittenElsewhere()) {
        warn(DialogCommon::writtenElsewhereText(aVault));
        return;
    }
    QTreeWidgetItem *current = ui->treeWidget->currentItem();
    // With no current row, or one that is not at the top level, the position is -1 and nothing is
    // removed.
    const int at = current ? ui->treeWidget->indexOfTopLevelItem(current) : -1;
    if (at < 0 || at >= ui->treeWidget->topLevelItemCount())
        return;
    // Taking the row out passes its ownership to this method, so each path below must either
    // delete it or put it back. Its position is kept for the second case.
    QTreeWidgetItem *row = ui->treeWidget->takeTopLevelItem(at);
    const int rc = VYNSync::delSyncPeer(aVault, row->text(0), row->text(1), row->text(2));
    // Code 2 is logged but still drops the row, just as a successful removal does; any other code
    // brings it back.
    if (rc == 0 || rc == 2) {
        if (rc == 2)
            LOG_ERROR << "delSyncPeer failed" << rc;
        delete row;
        return;
    }
    // Still stored, it still syncs: the row shows it.
    LOG_ERROR << "delSyncPeer failed" << rc;
    ui->treeWidget->insertTopLevelItem(at, row);
    ui->treeWidget->setCurrentItem(row);
    warn(tr("The synchronization peer could not be removed."));
}

// Wraps a copy of the vault's key with a key derived from the entered password and stores it in
// the vault's key chain. Each failure returns before setOwnPassword(), so the mark for this vault
// changes only once the chain has taken the new entry.
void VynVaultProperty::on_btnCopyKey_clicked()
{
    if (!aVault)
        return;
    // The key chain is in the vault's folder, which only the program that writes the vault writes.
    if (aVault->isWrittenElsewhere()) {
        warn(DialogCommon::writtenElsewhereText(aVault));
        return;
    }
    VYNInputDialog input(this, windowTitle(), tr("Please enter a new password to encrypt the key:"));
    input.setTextEchoMode(QLineEdit::Password);
    DialogHostRun::tieToAutoLock(host, &input);
    connect(&input, &VYNInputDialog::userAction, this, &VYNDialog::On_UserAction);
    QString password;
    if (ModalRunner::runModal(&input) == QDialog::Accepted)
        password = input.textValue().trimmed();
    input.setTextValue(QString());
    if (password.isEmpty()) {
        warn(tr("Please try again and enter a password"));
        return;
    }
    // encrypt() below changes the key it is called on, so it gets a copy and not the vault's own
    // key.
    VYNKey copy = aVault->getKey();
    int rc = 0;
    bool ownPassword = false;
    {
        // The legacy derivation: the command that adds an existing vault unwraps with it.
        const VYNKey passwordKey = VYNKey::fromPassword(password, false);
        password.fill(QChar(0));
        // A password whose key is the master key does not count as the user's own, and false is
        // then recorded for the vault.
        ownPassword = !VaultServices::isMasterKey(passwordKey);
        rc = copy.encrypt(passwordKey);
    }
    if (rc != 0) {
        LOG_ERROR << "encrypt failed";
        warn(tr("The vault password could not be set."));
        return;
    }
    const QString chainFile = aVault->getKeyChainFileName();
    VYNKeyChain chain(chainFile);
    // A chain that exists but cannot be read would be replaced by one holding this entry alone.
    if (QFileInfo::exists(chainFile) && chain.read() != VYNKeyChain::Done) {
        LOG_ERROR << "error during setKey: the key chain cannot be read";
        warn(tr("The vault password could not be set."));
        return;
    }
    if (chain.setKey(QString(), copy) != VYNKeyChain::Done) {
        LOG_ERROR << "error during setKey";
        warn(tr("The vault password could not be set."));
        return;
    }
    // Chosen by the user: the logon does not write this chain back under the logon password.
    VaultServices::setOwnPassword(aVault->getUuid(), ownPassword);
}

void VynVaultProperty::on_btnSyncNow_clicked()
{
    LOG_DEBUG << "button sync now clicked!";
    // syncNow() takes a non-const reference, which needs a named list. That list lives only until
    // this slot returns, so a receiver must not keep the reference.
    QList<VYNVault *> vaults { aVault };
    emit syncNow(vaults);
}

void VynVaultProperty::on_btnUpgrade_clicked()
{
    LOG_DEBUG << "button Upgrade clicked!";
    const int answer = HostDialogs::askQuestion(host, QMessageBox::Question, windowTitle(),
        tr("Do you want to upgrade the vault to the most recent version?"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::No);
    host.startTimeOut();
    // The question box ran an event loop, so the vault is tested again after it.
    if (answer != QMessageBox::Yes || !aVault)
        return;
    const int rc = aVault->upgradeVault();
    if (rc != VYNException::NoError) {
        LOG_ERROR << "upgradeVault failed" << rc;
        warn(tr("The vault could not be upgraded."));
        return;
    }
    // The dialog closes after an upgrade, so the version label and the upgrade button filled in by
    // setVault() are not left showing the old format.
    reject();
}

void VynVaultProperty::cancel_repair()
{
    // Only sets the flag. The repair learns of it through its cancelled callback, so it goes on
    // until it next asks.
    repairCancelled = true;
}

void VynVaultProperty::on_cbEnableVersioning_clicked(bool checked)
{
    // Changes only what can be edited; the choice is stored by on_btnSetVaultVersions_clicked().
    ui->sbNumberOfVersions->setEnabled(checked);
}

void VynVaultProperty::on_btnSetVaultVersions_clicked()
{
    if (!aVault)
        return;
    VYNSettings *settings = VYNSettings::instance();
    settings->setFileName(settingsFileName);
    const QString name = aVault->getName();
    // Stored as 1 or 0, which setVault() reads back as a bool. Both values are set before the
    // single write() puts them in the file.
    settings->setValue(QStringLiteral("%1/versioning").arg(name), int(ui->cbEnableVersioning->isChecked() ? 1 : 0));
    settings->setValue(QStringLiteral("%1/NumberOfVersions").arg(name), ui->sbNumberOfVersions->value());
    if (settings->write() != 0)
        LOG_ERROR << "the settings file was not written";
}

void VynVaultProperty::setButtonsEnabled(bool enabled)
{
    // Disabling the tab widget disables the controls on its pages with it; the Close button is
    // switched separately.
    ui->tabWidget->setEnabled(enabled);
    ui->btnClose->setEnabled(enabled);
}

// Runs the repair on this call's own stack: the progress window and the repair object are locals,
// joined by signals and callbacks that end with them. The outcome is one of three: a full success,
// a finished repair that skipped something, or a failure, where a VYNException counts as a failure
// with its own code and text.
void VynVaultProperty::on_btnRepair_clicked()
{
    // Events run during a repair: a second click must not start another.
    if (repairRunning || !aVault)
        return;
    // A repair writes the vault's indexes, version file and key chain.
    if (aVault->isWrittenElsewhere()) {
        warn(DialogCommon::writtenElsewhereText(aVault));
        return;
    }
    repairRunning = true;
    // A cancel left over from an earlier repair would otherwise stop this one.
    repairCancelled = false;
    setButtonsEnabled(false);
    VYNSyncProgressDialog progress(this, 1);
    connect(this, &VynVaultProperty::repairProgress, &progress, &VYNSyncProgressDialog::addSyncProgress);
    connect(this, &VynVaultProperty::repairDone, &progress, &VYNSyncProgressDialog::progressComplete);
    connect(&progress, &VYNSyncProgressDialog::cancelRepair, this, &VynVaultProperty::cancel_repair);
    progress.setRepairMode(tr("Repair Progress"));
    progress.show();
    // Lets the progress window appear before the repair takes over the thread.
    QCoreApplication::processEvents();

    VYNVaultRepair repair(aVault);
    repair.onLines = [this](const QString &lines) {
        emit repairProgress(lines);
        // Draws the new lines and delivers a click on Cancel, which sets the flag that the
        // callback below returns.
        QCoreApplication::processEvents();
    };
    repair.cancelled = [this] { return repairCancelled; };
    QString warning;
    try {
        repairResult = repair.run();
        warning = repair.message();
    } catch (const VYNException &e) {
        LOG_ERROR << "repair ended:" << e.what();
        repairResult = e.code();
        warning = QString::fromUtf8(e.what());
    }
    if (repairResult == VYNVaultRepair::Done && repair.succeeded()) {
        emit repairProgress(tr("Done"));
        emit repairDone();
    } else if (repairResult == VYNVaultRepair::Done) {
        // Not a success: what was skipped is told as the last line and in the closing box.
        const QString last = repair.lastLine();
        LOG_WARNING << "repair:" << last;
        emit repairProgress(last);
        progress.setRepairWarning(last);
        emit repairDone();
    } else {
        // The progress window goes first, so that the warning does not appear beside a repair that
        // seems to be still running.
        progress.close();
        warn(warning);
    }
    QCoreApplication::processEvents();
    try {
        // Reading the figures can throw when the vault's locks time out. Caught here, that leaves
        // the old figures in place and still lets the lines below enable the buttons and allow
        // another repair.
        showFigures();
    } catch (const VYNException &e) {
        LOG_ERROR << "the vault's figures were not read again:" << e.what();
    }
    setButtonsEnabled(true);
    repairRunning = false;
}
