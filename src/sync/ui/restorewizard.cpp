/*
 * Leads the user from a vault to one of its backups, asks for a password when the known keys do
 * not fit, and then restores the backup. The key check fills restoreKey, which attachRestored()
 * later opens the copy with. A listed vault is replaced by swapping folders, with a way back until
 * the restored one has been loaded, checked and saved; an unlisted one goes into a new folder. In
 * both cases the copy is made in a staging folder first. Between beginWork() and endWork()
 * messages are held back, and a request to end the wizard waits until the restore has returned.
 */
#include "restorewizard.h"

#include "backup.h"
#include "dialogcommon.h"
#include "fileutils.h"
#include "modalrunner.h"
#include "restorefolders.h"
#include "restorerecovery.h"
#include "ui_restorewizard.h"
#include "useractivity.h"
#include "vaultservices.h"
#include "vynexception.h"
#include "vynfiledialog.h"
#include "vynlogging.h"
#include "vynmessagebox.h"
#include "vynvault.h"

#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMap>
#include <QScreen>
#include <QScrollBar>
#include <QThreadPool>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

const int kWaitForWorkMs = 20000;
const int kColumnWidths[] = { 90, 60, 70, 150 };

// The pool's work (scans, saves, deletions) ends, for at most kWaitForWorkMs, the window painted.
void waitForPoolWork()
{
    QElapsedTimer timer;
    timer.start();
    // Waits of 20 ms alternate with event handling, so the window repaints and queued signals are
    // delivered while the pool empties.
    while (QThreadPool::globalInstance()->activeThreadCount() > 0 && timer.elapsed() < kWaitForWorkMs) {
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone(20);
    }
}

// The octal escapes of a path in the mount table ("\040" for a blank).
QString unescapeMountPath(const QByteArray &field)
{
    QByteArray path;
    for (int i = 0; i < field.size(); ++i) {
        // A backslash counts as an escape only with three characters after it that read as an
        // octal number. For "\040" the code is 32, a blank; i moves on by 3 here and by 1 in the
        // loop, past the four characters. Anything else is copied as it stands.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                path.append(char(code));
                i += 3;
                continue;
            }
        }
        path.append(field.at(i));
    }
    return QFile::decodeName(path);
}

// A folder something is mounted on: renaming it fails (EBUSY), so a restore goes into it in place.
bool isMountPoint(const QString &folder)
{
    // The mount table holds resolved paths, so the folder is compared without symbolic links. A
    // folder that does not exist has an empty canonical path and counts as no mount point, as does
    // a table that cannot be opened.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (canonical.isEmpty() || !table.open(QIODevice::ReadOnly))
        return false;
    // Each line: id, parent, device, root, mount point, ...
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The mount point is the fifth field. The size check also skips the empty piece that
        // split() leaves after the last line break.
        if (fields.size() > 4 && unescapeMountPath(fields.at(4)) == canonical)
            return true;
    }
    return false;
}

// What the user is told when a name of the restore led elsewhere.
QString replacedText(const QString &path)
{
    return RestoreWizard::tr("While the backup was being restored, %1 was replaced by something this program did not "
                             "make. The restore stopped and touched nothing else.")
        .arg(path);
}

QString recordFailureText(const QString &reason)
{
    return RestoreWizard::tr("The restore did not begin: the program could not note it in its settings folder %1 (%2). "
                             "Nothing was restored.")
        .arg(QDir::toNativeSeparators(VaultServices::settingsFolder()), reason);
}

// The record of a restore of an unlisted vault while the restore runs: removed on every way out
// of it, so that only a restore cut short by a crash leaves it.
class UnlistedRestoreRecord
{
public:
    // Only fills in the record; nothing reaches the disk before begin().
    UnlistedRestoreRecord(const QString &vaultName, const QString &folder, const QUuid &vaultId)
        : file(RestoreRecovery::recordFile(VaultServices::settingsFolder()))
    {
        restore.vaultName = vaultName;
        restore.folder = folder;
        restore.vaultId = vaultId;
    }
    ~UnlistedRestoreRecord()
    {
        // When begin() had no file to write to, or failed, there is nothing to take away. The
        // nonce tells this restore's record from that of another.
        if (written)
            RestoreRecovery::removeRecordOf(file, restore.nonce);
    }
    UnlistedRestoreRecord(const UnlistedRestoreRecord &) = delete;
    UnlistedRestoreRecord &operator=(const UnlistedRestoreRecord &) = delete;

    // Before the folder is made.
    bool begin(QString *error)
    {
        // Without a record file the restore goes ahead unrecorded: an empty path is success here
        // and in identify(), not an error.
        if (file.isEmpty())
            return true;
        written = RestoreRecovery::writeRecord(file, restore, VaultServices::masterKey(), error);
        return written;
    }
    // The folder as made, before anything goes into it.
    bool identify(int folderFd, QString *error)
    {
        struct stat info;
        // The open descriptor is asked, not the path, so the numbers belong to the folder that was
        // made even if something else has taken its name since.
        if (::fstat(folderFd, &info) != 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        // Device and inode together identify the folder whatever it is called. The record is
        // written a second time to hold them.
        restore.dev = info.st_dev;
        restore.ino = info.st_ino;
        return file.isEmpty() || RestoreRecovery::writeRecord(file, restore, VaultServices::masterKey(), error);
    }

private:
    QString file;
    RestoreRecovery::Record restore;
    bool written = false;
};

}

RestoreWizard::RestoreWizard(QWidget *parent, const BackupValues &values)
    : QDialog(parent)
    , ui(new Ui::RestoreWizard)
    , backup(new Backup(this))
    , values(values)
{
    // Resources linked in from a static library are not registered by themselves; without these
    // calls the icons under ":/" could not be found.
    Q_INIT_RESOURCE(backup);
    Q_INIT_RESOURCE(resources);
    ui->setupUi(this);
    showPage(PageIntro);
    connect(ui->cboListVault, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &RestoreWizard::cboListVaultChanged);
    connect(backup, &Backup::progress, this, &RestoreWizard::setProgress);
    connect(ui->restoreTreeWidget, &QTreeWidget::itemClicked, this, &RestoreWizard::restoreItemClicked);
    ui->btnIntroNext->setEnabled(false);
    for (int column = 0; column < 4; ++column)
        ui->restoreTreeWidget->setColumnWidth(column, kColumnWidths[column]);
    ui->restoreTreeWidget->setRootIsDecorated(false);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMaximizeButtonHint);
    // An accepted close deletes the wizard, which is why closeEvent() and done() hold the end back
    // while a restore is running.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("%1 - Restore Wizard").arg(DialogCommon::windowTitle()));
}

RestoreWizard::~RestoreWizard()
{
    delete ui;
}

int RestoreWizard::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void RestoreWizard::showPage(int page)
{
    ui->stackedWidget->setCurrentIndex(page);
}

void RestoreWizard::fillVaultList()
{
    // The wizard works on its own copy of the list, so the names in the box and the keys looked up
    // on Next come from the same state.
    const VYNFileSystemEntryList &list = VYNFileSystem::instance()->vaultList;
    if (!(list == vaultList))
        vaultList = list;
    const QIcon icon(QStringLiteral(":/res/vault.png"));
    // Clearing the box and adding the first entry report the indexes -1 and 0 to
    // cboListVaultChanged(), so Next is off again after a refill. The prompt must stay at index 0
    // for that.
    ui->cboListVault->clear();
    ui->cboListVault->addItem(tr("Select the vault to restore"));
    for (const VYNFileSystemEntry &entry : qAsConst(vaultList))
        ui->cboListVault->addItem(icon, entry.name, entry.id);
    ui->cboListVault->addItem(icon, tr("Other unlisted vault"));
}

// Takes calendar days, not spans of 24 hours: a backup made at 23:00 and looked at an hour after
// midnight gives 1, "Yesterday". Zero and negative values, as from a file date in the future, read
// "Today".
QString RestoreWizard::ageText(qint64 days) const
{
    if (days > 1)
        return tr("%n Days ago", nullptr, int(days));
    if (days == 1)
        return tr("Yesterday");
    return tr("Today");
}

void RestoreWizard::getListBackup(const QString &folderName)
{
    const QString folder = values.backupRoot + QLatin1Char('/') + folderName;
    // QDir::Time sorts by modification time, newest first, so the latest backup of the vault
    // stands at the top of its group.
    const QFileInfoList list = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    const QIcon icon(QStringLiteral(":/res/vault.png"));
    for (const QFileInfo &info : list) {
        // baseName() ends at the first dot, so a folder "archive.1" is skipped as well.
        if (info.baseName() == QLatin1String("archive")) {
            LOG_DEBUG << "skip archive folder";
            continue;
        }
        const QString path = info.absoluteFilePath();
        QString name;
        // A backup whose header cannot be read is still listed, with an empty name. It is refused
        // later, when the key check meets the header.
        if (Backup::getVaultNameFromFile(path, &name) != Backup::HeaderValid)
            name.clear();
        auto *item = new QTreeWidgetItem(ui->restoreTreeWidget);
        item->setIcon(0, icon);
        item->setText(0, name);
        // The path travels with the row: on_btnRestoreSelectedItem_clicked() takes backupPath from
        // here, not from the texts shown.
        item->setData(0, Qt::UserRole, path);
        item->setToolTip(0, path);
        item->setText(1, ageText(info.lastModified().date().daysTo(QDate::currentDate())));
        item->setText(2, FileUtils::sizeToString(quint64(FileUtils::folderSize(path))));
        item->setText(3, DialogCommon::dateTimeText(info.lastModified()));
    }
}

// Collects the folders of the backup root by name, takes out those named after the id of a listed
// vault and lists the backups of the rest. With folders A, B and C and a listed vault of id B, the
// backups in A and C appear. A backup root without folders leaves the tree empty.
void RestoreWizard::listUnlistedBackups()
{
    QMap<QString, QString> folders;
    const QFileInfoList list = QDir(values.backupRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : list)
        folders.insert(info.baseName(), info.absoluteFilePath());
    for (const VYNFileSystemEntry &entry : qAsConst(VYNFileSystem::instance()->vaultList))
        folders.remove(entry.id.toString());
    for (auto it = folders.cbegin(); it != folders.cend(); ++it)
        getListBackup(it.key());
}

void RestoreWizard::cboListVaultChanged(int index)
{
    // Index 0 is the prompt and -1 an empty box; neither can be restored from.
    ui->btnIntroNext->setEnabled(index > 0);
}

// Finds the chosen vault by its name and keeps its key for the later key check. When no name
// matches, as with the last entry of the box, idText stays empty and the backups without a listed
// vault are shown instead.
void RestoreWizard::on_btnIntroNext_clicked()
{
    ui->restoreTreeWidget->clear();
    vaultName = ui->cboListVault->currentText();
    QString idText;
    for (const VYNFileSystemEntry &entry : qAsConst(vaultList)) {
        if (entry.name == vaultName) {
            vaultKey = entry.key;
            idText = entry.id.toString();
            break;
        }
    }
    ui->btnRestoreSelectedItem->setEnabled(false);
    // Refused before the page changes, so the user stays at the vault list and can choose another.
    // restoreListed() asks again, as the state may have changed by then.
    if (!idText.isEmpty()
        && refuseWrittenElsewhere(qobject_cast<VYNVault *>(VYNFileSystem::instance()->findChild(vaultName))))
        return;
    if (!idText.isEmpty()) {
        unlistedVault = false;
        getListBackup(idText);
    } else {
        LOG_ERROR << "vault not found in filesystem";
        unlistedVault = true;
        listUnlistedBackups();
    }
    showPage(ui->restoreTreeWidget->topLevelItemCount() > 0 ? PageBackups : PageNoBackup);
    if (currentPage() == PageBackups)
        fitColumns();
}

void RestoreWizard::fitColumns()
{
    // The form's widths are the least: a long name or a date in the user's locale needs more, and
    // the wizard widens for it (as far as the screen allows) rather than cutting it off.
    QTreeWidget *list = ui->restoreTreeWidget;
    int needed = 0;
    for (int column = 0; column < list->columnCount(); ++column) {
        // kColumnWidths has four entries, so the tree must not have more columns than that.
        int width = qMax(kColumnWidths[column], list->header()->sectionSizeHint(column));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            width = qMax(width, list->sizeHintForIndex(list->model()->index(row, column)).width() + 8);
        list->setColumnWidth(column, width);
        needed += width;
    }
    // Pending layout changes are applied first, as the list's width is read right below.
    layout()->activate();
    // What the list lacks once scroll bar and frame are counted: columns needing 420, a bar of 16
    // and a frame of 1 on both sides in a list 400 wide give 420 + 16 + 2 - 400 = 38.
    const int shortBy = needed + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth() - list->width();
    if (shortBy <= 0)
        return;
    const QScreen *shown = screen();
    const int room = shown ? shown->availableGeometry().width() : width() + shortBy;
    // The inner qMax keeps the wizard from shrinking when it is already wider than the screen. At
    // 600 wide and 100 short, a screen of 650 gives 650, one of 500 leaves 600.
    setFixedWidth(qMin(width() + shortBy, qMax(room, width())));
}

void RestoreWizard::cancelWizard()
{
    // reject() ends in done(), which only notes the wish while a restore is being handled.
    reject();
    close();
}

void RestoreWizard::on_btnIntroCancel_clicked()
{
    cancelWizard();
}

void RestoreWizard::restoreItemClicked(QTreeWidgetItem *item, int)
{
    if (item)
        ui->btnRestoreSelectedItem->setEnabled(true);
}

void RestoreWizard::on_btnSelectVaultBack_clicked()
{
    showPage(PageIntro);
}

void RestoreWizard::on_btnRestoreSelectedItem_clicked()
{
    QTreeWidgetItem *item = ui->restoreTreeWidget->currentItem();
    if (!item)
        return;
    backupPath = item->data(0, Qt::UserRole).toString();
    int result;
    // A listed vault's own key is handed to the check along with the master key. An unlisted one
    // has no known key, only the master key, and its name comes from the row, that is from the
    // backup's header. That name later becomes the folder name.
    if (unlistedVault) {
        vaultName = item->text(0);
        result = Backup::checkKey(backupPath, VaultServices::masterKey(), &restoreKey);
    } else {
        result = Backup::checkKey(backupPath, VaultServices::masterKey(), vaultKey, &restoreKey);
    }
    if (result == Backup::KeyFits) {
        LOG_DEBUG << "the key is correct";
        showPage(PageConfirm);
        return;
    }
    // Told apart from a key that does not fit, since only the latter is worth a password prompt.
    if (result == Backup::KeyHeaderInvalid) {
        refuseDamagedHeader();
        return;
    }
    LOG_ERROR << "the key is incorrect";
    askPassword();
}

void RestoreWizard::refuseDamagedHeader()
{
    // No password can open a header that cannot be read: asking for one would blame the user.
    LOG_ERROR << "the header of" << backupPath << "is damaged";
    showPage(PageBackups);
    warnUser(tr("This backup is damaged and cannot be restored."));
}

void RestoreWizard::askPassword()
{
    showPage(PagePassword);
    ui->ledPassword->clear();
    // clear() does not emit textEdited, so the button has to be switched off here. The page is
    // also shown again after a wrong password.
    ui->btnPasswordNext->setEnabled(false);
    ui->ledPassword->setFocus();
}

void RestoreWizard::on_btnSelectVaultCancel_clicked()
{
    cancelWizard();
}

void RestoreWizard::on_ledPassword_textEdited(const QString &text)
{
    ui->btnPasswordNext->setEnabled(!text.isEmpty());
}

void RestoreWizard::on_btnPasswordBack_clicked()
{
    showPage(PageBackups);
    // The row has to be clicked again before the button returns, which makes the choice a fresh
    // one.
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::on_btnPasswordNext_clicked()
{
    const VYNKey key = VYNKey::fromPassword(ui->ledPassword->text(), false);
    // The key is made: the typed password stays nowhere.
    ui->ledPassword->clear();
    ui->btnPasswordNext->setEnabled(false);
    // restoreKey is filled from the password's key this time; a wrong password leads to a page
    // from which askPassword() starts over.
    const int result = Backup::checkKey(backupPath, key, &restoreKey);
    if (result == Backup::KeyHeaderInvalid)
        refuseDamagedHeader();
    else
        showPage(result == Backup::KeyFits ? PageConfirm : PageWrongPassword);
}

void RestoreWizard::on_btnPasswordCancel_clicked()
{
    cancelWizard();
}

void RestoreWizard::on_btnIncorrectPassword_clicked()
{
    askPassword();
}

void RestoreWizard::on_btnIncorrectPasswordCancel_clicked()
{
    cancelWizard();
}

void RestoreWizard::on_btnRestoreBack_clicked()
{
    on_btnPasswordBack_clicked();
}

void RestoreWizard::on_btnRestoreCancel_clicked()
{
    cancelWizard();
}

void RestoreWizard::on_btnRestoreErrorBack_clicked()
{
    showPage(PageIntro);
}

void RestoreWizard::on_btnRestoreErrorCancel_clicked()
{
    cancelWizard();
}

void RestoreWizard::on_btnClose_clicked()
{
    reject();
    emit updateRestore();
    close();
}

void RestoreWizard::setProgress(qint64 bytes)
{
    // The signal brings the bytes copied since the last one, not a sum. With 30 MB done of 120 MB
    // the bar shows 25; a total of zero shows 100, and more bytes than were measured beforehand
    // stay at 100.
    restoreDone += bytes;
    const qint64 percent = restoreTotal > 0 ? restoreDone * 100 / restoreTotal : 100;
    ui->progressBar->setValue(int(qMin<qint64>(percent, 100)));
    // Keeps the window alive during the copy, which runs in this thread. Clicks, a lock or a close
    // can thus arrive in the middle of a restore; restoring, working and done() are there to meet
    // them.
    QCoreApplication::processEvents();
}

void RestoreWizard::warnUser(const QString &text, QMessageBox::Icon icon)
{
    // No prompt may open while the copy or the swap runs: its event loop would stop the restore
    // halfway until the user answered. endWork() shows the held texts in their order.
    if (working) {
        heldMessages.append({ int(icon), text });
        return;
    }
    VYNMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
    connect(&box, &VYNMessageBox::userAction, this, &RestoreWizard::userAction);
    ModalRunner::runModal(&box);
}

void RestoreWizard::on_btnRestore_clicked()
{
    // Events are handled during the copy, so a second click can arrive before the first has
    // returned.
    if (restoring)
        return;
    restoring = true;
    restoreDone = 0;
    if (unlistedVault)
        restoreUnlisted();
    else
        restoreListed();
    // Cleared before endWork(), so that a done() during the messages shown there ends the wizard
    // at once instead of being noted for a restore that is over.
    restoring = false;
    endWork();
}

void RestoreWizard::beginWork()
{
    working = true;
    emit workStarted();
}

// Settles what was put off, in a fixed order: first the end asked for meanwhile, then the signal
// to the opener, then the held messages. It also runs after a restore refused before beginWork();
// held is false then and workEnded is not emitted without a workStarted.
void RestoreWizard::endWork()
{
    const bool held = std::exchange(working, false);
    // -1 stands for no request, as the dialog results used are 0 and 1. The members are reset
    // before anything is called that could come back here.
    const int end = std::exchange(endWhenDone, -1);
    if (end >= 0)
        finish(end);
    // The opener may lock now, which ends this wizard.
    if (held)
        emit workEnded();
    const QList<QPair<int, QString>> told = std::exchange(heldMessages, {});
    for (const QPair<int, QString> &message : told) {
        // Asked before each message, since the wizard can be ended while the one before is open.
        if (ended) {
            LOG_INFO << "not told, the wizard has ended:" << message.second;
            continue;
        }
        warnUser(message.second, QMessageBox::Icon(message.first));
    }
}

void RestoreWizard::done(int result)
{
    if (!restoring) {
        finish(result);
        return;
    }
    // A prompt of the click (the folder chooser, a warning) goes at once, as the lock closes
    // every prompt; the wizard itself once the click has been handled, the copy included: its
    // code still runs.
    if (!working) {
        for (QDialog *prompt : findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (prompt->isVisible())
                prompt->reject();
        }
    }
    // Kept for endWork(); of several requests the last one counts.
    endWhenDone = result;
}

void RestoreWizard::finish(int result)
{
    // Set first, so that code run by the signals of QDialog::done() already finds the wizard
    // ended.
    ended = true;
    QDialog::done(result);
}

bool RestoreWizard::event(QEvent *event)
{
    // The wizard's own events are reported here. Prompts are windows of their own, so the places
    // that open one connect its userAction to this signal.
    if (isUserActivity(event->type()))
        emit userAction();
    return QDialog::event(event);
}

// Asks whether the backup can go to the target before a folder is made or the vault in use is
// touched. On false the user has already been told why, so callers just return.
bool RestoreWizard::backupFits(const QString &target)
{
    qint64 bytes = 0;
    QString reason;
    const int check = Backup::checkRestorable(backupPath, target, &bytes, &reason);
    if (check == Backup::Restorable)
        return true;
    const QString headline = check == Backup::BackupDamaged ? tr("This backup is damaged and cannot be restored.")
                                                            : tr("This backup cannot be restored.");
    warnUser(headline + QStringLiteral("\n\n") + reason);
    return false;
}

// The blank line comes with the cause, so the result can be appended to a message as it is;
// without a cause it adds nothing.
QString RestoreWizard::copyFailure() const
{
    const QString cause = backup->errorText();
    return cause.isEmpty() ? QString() : QStringLiteral("\n\n") + cause;
}

// Restores a backup whose vault is not in the list into a new folder below one the user chooses.
// The order matters: name and place, check of the backup, record, folder, copy, entry in the list.
// A failure after the folder was made discards it, and true is returned only when the vault is
// listed and saved.
bool RestoreWizard::restoreUnlisted()
{
    const QString stored = vaultName;
    // The name is read from the backup and is about to become part of a path, so it is checked
    // before any use.
    if (!VYNItem::isSafeName(stored)) {
        LOG_ERROR << "the vault name stored in the backup is not a folder name:" << stored;
        warnUser(tr("The vault name \"%1\" stored in this backup cannot be used as a folder name.").arg(stored));
        return false;
    }
    VYNFileDialog dialog(
        this, tr("Please choose the folder where you want to save the vault."), QStringLiteral("/"), QString());
    dialog.chooseFolder();
    connect(&dialog, &VYNFileDialog::userAction, this, &RestoreWizard::userAction);
    // When done() closes the chooser, because the wizard is to end, that counts as a cancel and
    // the restore stops here with nothing made.
    if (ModalRunner::runModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().value(0).isEmpty())
        return false;
    const QString chosen = dialog.selectedFiles().first();
    // Never into a folder that is there already: the name moves on to one free in the list and on disk.
    VYNFileSystem *root = VYNFileSystem::instance();
    QString name = root->uniqueVaultName(stored);
    // With "Work" taken, "Work_1" is tried, then "Work_2", until a name is free. The link test is
    // needed since exists() follows links and calls one that leads nowhere missing.
    for (int n = 1; QFileInfo::exists(chosen + QLatin1Char('/') + name)
         || QFileInfo(chosen + QLatin1Char('/') + name).isSymLink() || root->findChild(name);
         ++n)
        name = stored + QLatin1Char('_') + QString::number(n);
    vaultName = name;
    vaultDir = RestoreRecovery::resolvedVaultFolder(chosen + QLatin1Char('/') + name);
    if (!backupFits(vaultDir))
        return false;
    // Until the list names the vault, only this record leads the next start to what a crash left.
    // The id the restored vault's version file will name, so that the next start knows its copy.
    QUuid restoredId;
    QString storedName;
    CipherId storedCipher = CipherNone;
    VYNFileSystem::getVaultInfo(backupPath + QStringLiteral("/version.dat"), restoredId, storedName, storedCipher);
    // Declared before folders and so destroyed after it: the record is still there while the
    // folder's object cleans up.
    UnlistedRestoreRecord record(name, vaultDir, restoredId);
    QString notRecorded;
    if (!record.begin(&notRecorded)) {
        warnUser(recordFailureText(notRecorded));
        return false;
    }
    // A new vault folder, made as New Vault makes one: the user's alone on a local disk.
    RestoreFolders folders;
    const mode_t mode = VYNFileSystem::getVaultType(vaultDir) == VaultTypeLocal ? 0700 : 0777;
    if (!folders.makeNewFolder(QFileInfo(vaultDir).path(), name, mode)) {
        warnUser(folders.replaced().isEmpty() ? tr("The folder %1 could not be made.").arg(vaultDir)
                                              : replacedText(folders.replaced()));
        return false;
    }
    // The folder is empty up to here. If it cannot be identified in the record, it is removed
    // again and no data is copied.
    if (!record.identify(folders.stagingFd(), &notRecorded)) {
        folders.discardStaging();
        warnUser(recordFailureText(notRecorded));
        return false;
    }
    beginWork();
    showPage(PageProgress);
    // Measured before the copy, as setProgress() divides by it.
    restoreTotal = FileUtils::folderSize(backupPath);
    backup->setPrivate(Backup::keepsPrivate(vaultDir));
    const bool copied = backup->restoreInto(backupPath, folders.stagingFd(), vaultDir) == Backup::Copied;
    // A complete copy is not enough: the folder must also still be the one found at its name, or
    // the list would lead to something else.
    if (!copied || !folders.stagingInPlace()) {
        folders.discardStaging();
        showPage(PageConfirm);
        if (!folders.replaced().isEmpty())
            warnUser(replacedText(folders.replaced()));
        else
            warnUser(tr("The backup could not be copied completely. Nothing was restored.") + copyFailure());
        return false;
    }
    // With no vault to replace, attachRestored() tells the user about a failure itself, so only
    // the folder is left to clear up.
    if (!attachRestored(vaultDir, nullptr)) {
        folders.discardStaging();
        showPage(PageConfirm);
        return false;
    }
    showPage(PageDone);
    emit fileSystemChanged(root);
    return true;
}

bool RestoreWizard::refuseWrittenElsewhere(VYNVault *vault)
{
    // A null vault passes: the name may have no vault object in the root, and the callers deal
    // with that themselves.
    if (!vault || !vault->isWrittenElsewhere())
        return false;
    LOG_INFO << "restore refused, another program writes the vault" << vault->getName();
    warnUser(DialogCommon::writtenElsewhereText(vault));
    return true;
}

// Replaces a listed vault by a backup. Up to the swap the old folder is only read or saved, so a
// failure just discards the staging copy. After the swap a failure swaps back, returns the old
// object to the root and loads it again. Only once the restored vault is listed and saved is the
// old one given up.
bool RestoreWizard::restoreListed()
{
    VYNFileSystem *root = VYNFileSystem::instance();
    VYNVault *old = qobject_cast<VYNVault *>(root->findChild(vaultName));
    if (!old) {
        LOG_ERROR << "vault not found in filesystem";
        return false;
    }
    if (refuseWrittenElsewhere(old))
        return false;
    vaultDir = old->getVaultDir();
    // A folder something is mounted on cannot be renamed: the swap then happens inside it.
    const bool inPlace = isMountPoint(vaultDir);
    if (!backupFits(vaultDir))
        return false;
    const QString keptText = tr("The vault %1 was left as it was.").arg(vaultName);
    // The backup goes into a folder of its own first; the vault in use stays as it is until that
    // copy is whole and has been checked.
    RestoreFolders folders;
    // Set before openVault(), so that the place and key for the record are known before the
    // folders are worked on.
    folders.recordSwapIn(
        RestoreRecovery::recordFile(VaultServices::settingsFolder()), VaultServices::masterKey(), vaultName);
    if (!folders.openVault(RestoreRecovery::resolvedVaultFolder(vaultDir), inPlace)) {
        folders.discardStaging();
        warnUser((folders.replaced().isEmpty()
                         ? tr("The vault folder %1 could not be replaced: %2.").arg(vaultDir, folders.errorText())
                         : replacedText(folders.replaced()))
            + QStringLiteral("\n\n") + keptText);
        return false;
    }
    beginWork();
    showPage(PageProgress);
    restoreTotal = FileUtils::folderSize(backupPath);
    backup->setPrivate(Backup::keepsPrivate(vaultDir));
    const bool copied = backup->restoreInto(backupPath, folders.stagingFd(), folders.stagingPath()) == Backup::Copied;
    // The restored folder keeps the vault folder's mode: a private vault stays private.
    if (!copied || !folders.giveStagingVaultMode() || !folders.stagingInPlace()) {
        folders.discardStaging();
        showPage(PageConfirm);
        if (!folders.replaced().isEmpty())
            warnUser(replacedText(folders.replaced()) + QStringLiteral("\n\n") + keptText);
        else if (!copied)
            warnUser(tr("The backup could not be copied completely. The vault %1 was left as it was.").arg(vaultName)
                + copyFailure());
        else
            warnUser(tr("The vault folder %1 could not be replaced: %2.").arg(vaultDir, folders.errorText())
                + QStringLiteral("\n\n") + keptText);
        return false;
    }
    bool detached = false;
    try {
        // Unsaved changes must be on disk first, since a failed restore loads the old vault again
        // from its folder. A failed save goes to the handler below, and the vault stays in use.
        if (old->isLoaded() && old->saveIfNeeded() != 0)
            throw VYNException(tr("The vault %1 could not be saved.").arg(vaultName));
        // Running work may still use the vault's items, so it is told to stop and waited for
        // before unload() lets go of them.
        emit cancelVaultWork();
        waitForPoolWork();
        old->unload();
        // The object leaves the root but is not freed: it is the way back if the restored vault is
        // refused.
        root->removeChildItem(old);
        detached = true;
    } catch (const VYNException &e) {
        LOG_ERROR << "restore stopped before the swap:" << e.what();
        folders.discardStaging();
        // The exception may have come before or after unload(); the vault is loaded again only if
        // it was unloaded.
        if (!old->isLoaded())
            old->load();
        showPage(PageConfirm);
        warnUser(QString::fromUtf8(e.what()));
        return false;
    }
    const bool swapped = folders.swap();
    if (!swapped)
        LOG_ERROR << "restore: the vault folder" << vaultDir << "was not swapped:" << folders.errorText();
    VYNVault *restored = swapped ? attachRestored(vaultDir, old) : nullptr;
    if (!restored) {
        // Back as it was: the old folder, the old object in the root, loaded again.
        if (swapped)
            folders.unswap();
        else
            folders.discardStaging();
        // Only from the folder it was loaded from: never through what was put at its name.
        const bool inPlaceAgain = folders.vaultBackInPlace();
        try {
            // Put back even when its folder is not the expected one, so that the list entry has
            // its object in the root again.
            if (detached)
                root->addItem(old);
            if (!inPlaceAgain)
                LOG_ERROR << "the vault" << vaultName << "is not loaded again: its folder is not the one it was";
            else if (old->load() > 0)
                LOG_ERROR << "the vault" << vaultName << "did not load again after a failed restore";
        } catch (const VYNException &e) {
            LOG_ERROR << "the vault" << vaultName << "did not load again after a failed restore:" << e.what();
        }
        showPage(PageConfirm);
        if (!inPlaceAgain) {
            warnUser(replacedText(folders.replaced().isEmpty() ? vaultDir : folders.replaced()) + QStringLiteral("\n\n")
                + tr("The vault %1 was not opened again: its folder is no longer the one it was loaded from.")
                      .arg(vaultName));
            return false;
        }
        if (!damage.isEmpty())
            warnUser(tr("This backup is damaged and cannot be restored.") + QStringLiteral("\n\n") + damage
                + QStringLiteral("\n\n") + keptText);
        else if (!folders.replaced().isEmpty())
            warnUser(replacedText(folders.replaced()) + QStringLiteral("\n\n") + keptText);
        else if (!swapped)
            warnUser(tr("The vault folder %1 could not be replaced: %2.").arg(vaultDir, folders.errorText())
                + QStringLiteral("\n\n") + keptText);
        else
            warnUser(tr("The vault %1 could not be restored from this backup. It was left as it was.").arg(vaultName));
        return false;
    }
    // The point of no return: unswap() was possible until here, and the restored vault has been
    // loaded, checked and saved.
    folders.finishSwap();
    // The old object was taken out of the root before the swap, hence false.
    disposeVault(old, false);
    showPage(PageDone);
    if (!folders.replaced().isEmpty())
        warnUser(tr("The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. "
                    "It was left as it is.")
                     .arg(vaultName, folders.replaced()));
    emit fileSystemChanged(root);
    return true;
}

// Makes a vault object of the restored folder, tests it and puts it in the list, in the place of
// the replaced vault if there is one. Null means it was refused and the list is as before. With a
// replaced vault the caller gives the message, after it has brought the old one back; damage
// carries the cause to it.
VYNVault *RestoreWizard::attachRestored(const QString &folder, VYNVault *replaced)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    VYNFileSystemEntryList &list = root->vaultList;
    int entryIndex = -1;
    VYNFileSystemEntry oldEntry;
    if (replaced) {
        for (int i = 0; i < list.size() && entryIndex < 0; ++i) {
            if (list.at(i).id == replaced->getUuid() && list.at(i).name == replaced->getName())
                entryIndex = i;
        }
    }
    VYNVault *vault = nullptr;
    // taken and listed note how far the change of the list got, so that the undo below reverses
    // just those steps, also after an exception.
    bool taken = false;
    bool listed = false;
    QString failure;
    damage.clear();
    try {
        vault = root->addVault(vaultName, folder, values.cipherId, restoreKey);
        // The steps go from cheap to binding: version file, load, check of the stored files, and
        // only then the list and the save.
        if (vault->readVaultVersion()) {
            failure = QStringLiteral("version file not read");
        } else if (vault->load() > 0) {
            failure = QStringLiteral("vault not loaded");
        } else if (!Backup::checkStoredFiles(vault, &damage)) {
            // Before anything names the restored vault: a file the backup lost must not replace
            // one the vault still has.
            failure = damage;
        } else {
            vault->setName(vaultName);
            if (entryIndex >= 0) {
                oldEntry = list.takeAt(entryIndex);
                taken = true;
            }
            root->addVaultItem(vault);
            listed = true;
            // The new entry stands last and moves to the old one's place. For A, B, C with B
            // restored: takeAt(1) leaves A, C, adding gives A, C, B, and move(2, 1) gives A, B, C.
            if (entryIndex >= 0)
                list.move(list.size() - 1, entryIndex);
            if (vault->save() > 0) {
                warnUser(
                    tr("Unable to write vault structure. This program cannot continue."), QMessageBox::Information);
                failure = QStringLiteral("vault not saved");
            }
        }
    } catch (const VYNException &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure.isEmpty())
        return vault;
    LOG_ERROR << "restored vault" << vaultName << "refused:" << failure;
    // The list as it was: the new entry out, the old one back in its place.
    if (listed)
        list.removeAt(taken ? entryIndex : list.size() - 1);
    if (taken)
        list.insert(entryIndex, oldEntry);
    // Still null when making the vault object itself threw; then there is nothing to free.
    if (vault)
        disposeVault(vault, true);
    if (!replaced)
        showPage(PageConfirm);
    if (!replaced && !damage.isEmpty())
        warnUser(tr("This backup is damaged and cannot be restored.") + QStringLiteral("\n\n") + damage);
    else if (!replaced)
        warnUser(tr("The vault could not be restored from this backup."));
    return nullptr;
}

// Unloads a vault object and frees it through the root. attached tells whether the root still
// holds it. An exception is logged and goes no further, so a finished restore is not turned into a
// failed one by the clearing up.
void RestoreWizard::disposeVault(VYNVault *vault, bool attached)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    try {
        vault->unload();
        VYNItemTryLocker locker(root, true);
        // freeChild() works on the root's children, so an object taken out earlier is put back
        // just to be freed.
        if (!attached)
            root->addItem_imp(vault);
        root->freeChild(vault);
    } catch (const VYNException &e) {
        LOG_ERROR << "vault object not freed:" << e.what();
    }
}

void RestoreWizard::keyPressEvent(QKeyEvent *event)
{
    // The copy and the swap run on: Escape does not end them.
    if (event->key() == Qt::Key_Escape && currentPage() == PageProgress) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RestoreWizard::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open and, as closing deletes the wizard, also the object
    // whose code is still running.
    if (currentPage() == PageProgress) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
