/*
 * Shows a dialog that lists vaults with tick boxes and backs up the ticked ones one after another,
 * drawing progress in each row. The caller fills the list through addVault, which stores the
 * folder and the id in the row's user data; a run reads them back from there and finds the vault
 * by its id. The run works on the calling thread and keeps the window alive by processing events
 * after each progress report, so clicks and close requests can arrive in the middle of a copy. The
 * running flag therefore guards the start button and turns closing into hiding until the run has
 * ended. The row, byte totals and failure text of the current copy are members shared between the
 * loop, runBackup and setProgress.
 */
#include "backupdialog.h"

#include "backup.h"
#include "dialogcommon.h"
#include "fileutils.h"
#include "headerfit.h"
#include "modalrunner.h"
#include "progressitemdelegate.h"
#include "ui_backupdialog.h"
#include "vaultservices.h"
#include "vyncryptofile.h"
#include "vynlogging.h"
#include "vynmessagebox.h"
#include "vynvault.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace {

// Upper limit of what getPwdID reads; a shorter value ends at its first zero byte.
const int kPwdIdBytes = 76;

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    VYNMessageBox box(icon, DialogCommon::windowTitle(), text, QMessageBox::Ok, parent);
    ModalRunner::runModal(&box);
}

}

BackupDialog::BackupDialog(QWidget *parent, const BackupValues &values)
    : QDialog(parent)
    , ui(new Ui::BackupDialog)
    , delegate(new ProgressItemDelegate(ColumnProgress))
    , values(values)
{
    // The resources must be registered before anything loads from them, such as the icon addVault
    // sets. The explicit calls matter when they are linked in from a static library.
    Q_INIT_RESOURCE(backup);
    Q_INIT_RESOURCE(resources);
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("%1 - Backup data").arg(DialogCommon::windowTitle()));
    ui->backupTreeWidget->setRootIsDecorated(false);
    ui->backupTreeWidget->setColumnWidth(ColumnTick, 30);
    ui->backupTreeWidget->setColumnWidth(ColumnName, 200);
    ui->backupTreeWidget->setColumnWidth(ColumnProgress, 200);
    ui->backupTreeWidget->setColumnWidth(ColumnStatus, 50);
    // Wider titles widen the dialog rather than push the last column out of sight.
    resize(width() + HeaderFit::widenToTitles(ui->backupTreeWidget->header()), height());
    connect(ui->backupTreeWidget, &QTreeWidget::itemClicked, this, &BackupDialog::setBackupSelectedState);
}

BackupDialog::~BackupDialog()
{
    // A view does not take ownership of its delegates, so the one shared by the rows is deleted
    // here by hand.
    delete ui;
    delete delegate;
}

void BackupDialog::addVault(VYNVault *vault, bool enabled)
{
    auto *item = new QTreeWidgetItem;
    const QString folder = vault->getVaultDir();
    item->setIcon(ColumnName, QIcon(QStringLiteral(":/res/vault.png")));
    item->setText(ColumnName, vault->getName());
    item->setData(ColumnName, Qt::UserRole, folder);
    item->setToolTip(ColumnName, folder);
    // A negative size is raised to 0 first, since -1 cast to quint64 would show as
    // 18446744073709551615 bytes.
    item->setText(ColumnSize, FileUtils::sizeToString(quint64(qMax<qint64>(vault->getPhysicalSize(), 0))));
    item->setTextAlignment(ColumnSize, Qt::AlignRight | Qt::AlignVCenter);
    const QString id = vault->getUuid().toString();
    item->setCheckState(ColumnTick, Qt::Checked);
    item->setData(ColumnTick, Qt::UserRole, id);
    vaults.insert(id, vault);
    item->setText(ColumnLast, lastBackupText(getLast(Backup::vaultBackupFolder(values.backupRoot, vault->getUuid()))));
    if (!enabled)
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    // Inserting at 0 puts the vault added last at the top.
    ui->backupTreeWidget->insertTopLevelItem(0, item);
}

QString BackupDialog::failedText(const QString &vaultName, const QString &cause)
{
    return cause.isEmpty() ? tr("The backup of %1 is incomplete.").arg(vaultName)
                           : tr("The backup of %1 failed: %2").arg(vaultName, cause);
}

// Takes the result of getLast, where -1 stands for no backup at all and 0 for one made today.
QString BackupDialog::lastBackupText(int days) const
{
    if (days == -1)
        return tr("Never");
    if (days == 1)
        return tr("Yesterday");
    if (days > 1)
        return tr("%n Days ago", nullptr, int(days));
    return tr("Today");
}

int BackupDialog::getLast(const QString &folder)
{
    LOG_DEBUG << folder;
    // QDir::Time sorts the newest first, so the first folder not named archive decides the answer.
    const QFileInfoList list = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo &info : list) {
        if (info.baseName() == QLatin1String("archive")) {
            LOG_DEBUG << "skip archive";
            continue;
        }
        LOG_DEBUG << info.baseName();
        // Counts calendar days, not spans of 24 hours: a backup from 23:50 seen at 00:10 is
        // already 1 day old.
        return int(info.lastModified().date().daysTo(QDate::currentDate()));
    }
    return -1;
}

void BackupDialog::on_btnBackup_clicked()
{
    // setProgress processes events during a copy, so this slot can be entered again before the
    // first call returns.
    if (running)
        return;
    running = true;
    emit runStarted();
    ui->btnBackup->setEnabled(false);
    QStringList failed;
    QTreeWidget *tree = ui->backupTreeWidget;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = tree->topLevelItem(row);
        const QString name = item->text(ColumnName);
        const QString folder = item->data(ColumnName, Qt::UserRole).toString();
        // A disabled row is ticked by addVault too, so the tick alone does not select it.
        if (item->checkState(ColumnTick) != Qt::Checked || !(item->flags() & Qt::ItemIsEnabled))
            continue;
        // runBackup and setProgress find their row through currentRow, and bytesDone must restart
        // at 0 or this vault would begin with the previous one's bytes.
        currentRow = row;
        bytesDone = 0;
        tree->setItemDelegateForRow(row, delegate);
        if (runBackup(name, folder, values.backupRoot) != Backup::Copied) {
            failed << failedText(name, lastFailure);
            item->setText(ColumnStatus, tr("Failed"));
            // A failed backup leaves none behind: the row keeps the age of the last whole one.
            item->setText(ColumnLast,
                lastBackupText(getLast(Backup::vaultBackupFolder(
                    values.backupRoot, QUuid(item->data(ColumnTick, Qt::UserRole).toString())))));
        } else {
            item->setText(ColumnLast, tr("Just now"));
        }
    }
    ui->btnBackup->setEnabled(true);
    // Must be cleared before runEnded is emitted: a reject called from there would otherwise only
    // hide the dialog and leave ended unset.
    running = false;
    // The copies are done: a lock that waited for them comes now and ends the dialog, with
    // nothing to tell over the logon page.
    emit runEnded();
    if (ended)
        return;
    if (failed.isEmpty())
        showBox(this, QMessageBox::Information, tr("Backup completed successfully."));
    else
        showBox(this, QMessageBox::Warning, failed.join(QLatin1Char('\n')));
    close();
}

int BackupDialog::runBackup(const QString &vaultName, const QString &vaultFolder, const QString &backupRoot)
{
    ui->btnBackup->setEnabled(false);
    LOG_DEBUG << "backing up" << vaultName << vaultFolder;
    QTreeWidgetItem *item = ui->backupTreeWidget->topLevelItem(currentRow);
    // An id not in the map gives a null pointer here, which is reported as a missing source.
    VYNVault *vault = item ? vaults.value(item->data(ColumnTick, Qt::UserRole).toString()).data() : nullptr;
    if (!vault) {
        LOG_ERROR << "vault" << vaultName << "is gone; not backed up";
        lastFailure = tr("The vault is no longer there.");
        return Backup::SourceMissing;
    }
    Backup backup(this);
    connect(&backup, &Backup::progress, this, &BackupDialog::setProgress);
    connect(&backup, &Backup::backupStarted, this, [this](qint64 size) {
        // The total has to be known before the first progress report, as setProgress divides by
        // it. With a total of 0 the call below draws the bar at 100 percent.
        totalBytes = size;
        if (totalBytes <= 0)
            setProgress(0);
    });
    QString target;
    const int result = backup.backupVault(vault, backupRoot, values.retention, values.numberOfBackups, &target);
    backupTime = QFileInfo(target).fileName();
    lastFailure = result == Backup::Copied ? QString() : backup.errorText();
    return result;
}

// bytes is the amount copied since the last report, not a running total. With a total of 2000 and
// 400 done, a report of 100 gives 500 * 100 / 2000 = 25 percent; the cap holds the bar at 100 if
// more arrives than was announced.
void BackupDialog::setProgress(qint64 bytes)
{
    bytesDone += bytes;
    // An empty vault is done as soon as it starts.
    const qint64 percent = totalBytes > 0 ? qMin<qint64>(bytesDone * 100 / totalBytes, 100) : 100;
    // The cast is unchecked, so the form has to create this widget as a VYNTreeWidget.
    static_cast<VYNTreeWidget *>(ui->backupTreeWidget)
        ->setItemProgress(ColumnProgress, ColumnStatus, int(percent), currentRow);
    QCoreApplication::processEvents();
}

void BackupDialog::setBackupSelectedState()
{
    QTreeWidget *tree = ui->backupTreeWidget;
    bool any = false;
    for (int row = 0; row < tree->topLevelItemCount() && !any; ++row)
        any = tree->topLevelItem(row)->checkState(ColumnTick) == Qt::Checked;
    ui->btnBackup->setEnabled(any && !running);
}

// Setting ticks from code does not emit itemClicked, so setBackupSelectedState does not run and
// the callers set the start button themselves.
void BackupDialog::setAllTicks(Qt::CheckState state)
{
    QTreeWidget *tree = ui->backupTreeWidget;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        tree->topLevelItem(row)->setCheckState(ColumnTick, state);
}

void BackupDialog::on_btnSelectAll_clicked()
{
    setAllTicks(Qt::Checked);
    ui->btnBackup->setEnabled(!running);
}

void BackupDialog::on_btnUnselectAll_clicked()
{
    setAllTicks(Qt::Unchecked);
    ui->btnBackup->setEnabled(false);
}

void BackupDialog::on_backupTreeWidget_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    item->setCheckState(ColumnTick, item->checkState(ColumnTick) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void BackupDialog::on_btnCancel_clicked()
{
    reject();
    close();
}

void BackupDialog::reject()
{
    if (running) {
        hide();
        return;
    }
    // Reached only outside a run, which lets on_btnBackup_clicked tell after runEnded that the
    // dialog was dismissed and skip its message.
    ended = true;
    QDialog::reject();
}

void BackupDialog::closeEvent(QCloseEvent *event)
{
    // The run still uses the dialog: it goes from view and is deleted once the run ends.
    if (running) {
        // An accepted close would trigger WA_DeleteOnClose while the backup loop is still on the
        // stack.
        event->ignore();
        hide();
        return;
    }
    QDialog::closeEvent(event);
}

// Returns an empty string when the file can't be opened with the master key.
QString BackupDialog::getPwdID(const QString &path)
{
    VYNCryptoFile file(path);
    int cipherId = 0;
    int callerSize = 0;
    QString storedName;
    if (file.open(QIODevice::ReadOnly, &cipherId, VaultServices::masterKey(), &callerSize, &storedName)
        != VYNCryptoFile::Done) {
        LOG_ERROR << "getPwdId failed" << file.errorString();
        return QString();
    }
    const QByteArray bytes = file.read(kPwdIdBytes);
    file.close();
    // Cuts at the first zero byte, or keeps everything read if there is none: the bytes a, b, 0, 0
    // give "ab".
    return QString::fromLatin1(bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0')));
}
