/*
 * Shows the log and progress of a synchronization or a repair, asks before a synchronization
 * deletes anything, and tells the outcome once. Completions are counted against vaultCount, and
 * the last one gathers the failures, conflicts and refusals into a single message before the
 * window closes. Deletions proposed for a vault pass through removeList, first those in the vault,
 * then those on disk. Its questions run event loops of their own, so other calls, a lock or the
 * end of the dialog can come in meanwhile; the removing counter, stoppedForLock and the QPointer
 * checks on the dialog exist for that.
 */
#include "vynsyncprogressdialog.h"

#include "dialogcommon.h"
#include "modalrunner.h"
#include "ui_vynsyncprogressdialog.h"
#include "useractivity.h"
#include "vynmessagebox.h"

#include "peerfolder.h"
#include "safepath.h"
#include "vynexception.h"
#include "vynitem.h"
#include "vynlogging.h"
#include "vynsync.h"
#include "vynvault.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include <memory>

VYNSyncProgressDialog::VYNSyncProgressDialog(QWidget *parent, int vaultCount)
    : VYNDialog(parent)
    , ui(new Ui::VYNSyncProgressDialog)
    , vaultCount(vaultCount)
{
    ui->setupUi(this);
    // The log and its scroll bars take the presses and keys for themselves.
    for (QWidget *part : { static_cast<QWidget *>(ui->plainTextEdit->viewport()),
             static_cast<QWidget *>(ui->plainTextEdit), static_cast<QWidget *>(ui->plainTextEdit->verticalScrollBar()),
             static_cast<QWidget *>(ui->plainTextEdit->horizontalScrollBar()) })
        part->installEventFilter(this);
    // Qt emits released before clicked, so the activity is reported before on_btnCancel_clicked
    // closes the window.
    connect(ui->btnCancel, &QPushButton::released, this, &VYNDialog::On_UserAction);
    ui->plainTextEdit->moveCursor(QTextCursor::End);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(DialogCommon::windowTitle() + tr(" - Synchronization"));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    updateTitle();
}

// Emits on_Cancel in SyncMode even after a finished run or a Cancel click that already sent it, so
// receivers must bear it more than once and when nothing is left to stop.
VYNSyncProgressDialog::~VYNSyncProgressDialog()
{
    if (mode == SyncMode)
        emit on_Cancel();
    delete ui;
}

// To be called before the first completion: mode chooses both the closing text and the signal the
// Cancel button sends, and with more than one vault updateTitle would write over this title.
void VYNSyncProgressDialog::setRepairMode(const QString &title)
{
    setWindowTitle(title);
    ui->label->setText(QStringLiteral("%1:").arg(title));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    mode = RepairMode;
    ui->progressBar->hide();
}

// Counts the vault being worked on, not those finished: with 0 of 3 done it shows 1 of 3. A run of
// one vault keeps the plain title.
void VYNSyncProgressDialog::updateTitle()
{
    if (vaultCount <= 1)
        return;
    const QString text = tr("Synchronizing vault %1 of %2").arg(vaultsDone + 1).arg(vaultCount);
    setWindowTitle(text);
    ui->label->setText(text);
}

void VYNSyncProgressDialog::addSyncProgress(QString text)
{
    QPlainTextEdit *log = ui->plainTextEdit;
    // Always at the end: a click into the log moves the cursor.
    log->moveCursor(QTextCursor::End);
    // An empty text leaves two lines in the log: this sentence, then the blank one appended below.
    if (text.isEmpty())
        log->insertPlainText(tr("No items is synced") + QLatin1Char('\n'));
    log->insertPlainText(text + QLatin1Char('\n'));
    log->moveCursor(QTextCursor::End);
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
}

void VYNSyncProgressDialog::progressComplete()
{
    // From inside a question's loop the last completion would close the window under the pass.
    if (removing > 0) {
        // Counted rather than flagged, since several can arrive during one question;
        // syncRemoveItem makes up for each of them when its pass ends.
        ++deferredCompletions;
        return;
    }
    completeOne();
}

void VYNSyncProgressDialog::completeOne()
{
    // The outcome is told once; a completion beyond the count changes nothing.
    if (vaultsDone >= vaultCount)
        return;
    // With three vaults the first two completions only move the title on to 2 of 3 and 3 of 3; the
    // third goes past this block and tells the outcome.
    ++vaultsDone;
    if (vaultsDone < vaultCount) {
        updateTitle();
        return;
    }
    ui->btnCancel->setText(tr("Close"));
    // A refusal alone makes the run a failed one, even when no vault in runVaults counts a
    // failure.
    bool failed = !refusals.isEmpty();
    bool conflicts = false;
    // What was left undone, each named once; the refusals follow on their own.
    QStringList undone;
    // runVaults holds the vaults that came through syncRemoveItem. A vault destroyed since then
    // reads as null here and adds nothing to the outcome.
    for (const QPointer<VYNVault> &vault : qAsConst(runVaults)) {
        failed = failed || (vault && vault->getSyncFailures() > 0);
        conflicts = conflicts || (vault && vault->getSyncConflicts() > 0);
        if (!vault)
            continue;
        for (const QString &line : vault->getSyncFailureTexts()) {
            if (!refusals.contains(line) && !undone.contains(line))
                undone.append(line);
        }
    }
    const QString bothKept = tr("Where a file was changed on both sides, or changed on one side and deleted on the "
                                "other, both versions are kept: the list names each file and the copy kept beside it.");
    QMessageBox::Icon icon = QMessageBox::Information;
    QString text = tr("Repair completed successfully.");
    // The order of the branches is the precedence: errors outrank conflicts, which are then added
    // as a paragraph of the same message. In a repair only repairWarning replaces the text of
    // success.
    if (mode == SyncMode && failed) {
        icon = QMessageBox::Warning;
        text = tr("Synchronization finished with errors.");
        if (!undone.isEmpty()) {
            // A long list stays in the window's log; the box keeps to its first lines.
            constexpr int shownMax = 10;
            text += QStringLiteral("\n\n") + tr("Not done, and tried again by the next synchronization:")
                + QLatin1Char('\n') + undone.mid(0, shownMax).join(QLatin1Char('\n'));
            // With 13 lines undone the box names 10 and says that 3 more are in the window.
            if (undone.size() > shownMax)
                text += QLatin1Char('\n') + tr("and %1 more, listed in the window").arg(undone.size() - shownMax);
        }
        if (conflicts)
            text += QStringLiteral("\n\n") + bothKept;
        if (!refusals.isEmpty())
            text += QStringLiteral("\n\n") + refusals.join(QStringLiteral("\n\n"));
    } else if (mode == SyncMode && conflicts) {
        icon = QMessageBox::Warning;
        text = tr("Synchronization finished with conflicts.") + QStringLiteral("\n\n") + bothKept;
    } else if (mode == SyncMode) {
        text = tr("Synchronization completed successfully.");
    } else if (!repairWarning.isEmpty()) {
        icon = QMessageBox::Warning;
        text = repairWarning;
    }
    // The count and the button are already up to date; only the message is left out, as a box
    // opened now would stay up over a locked window.
    if (stoppedForLock)
        return;
    // As a child of the dialog the box is found by findChildren in stopForLock, which can then end
    // its loop.
    VYNMessageBox box(icon, DialogCommon::windowTitle(), text, QMessageBox::Ok, this);
    connect(&box, &VYNMessageBox::userAction, this, &VYNDialog::On_UserAction);
    ModalRunner::runModal(&box);
    close();
}

// Refused means the path lies outside the peer folder or meets a link, Failed that the removal
// itself did not succeed; removeList words the two differently for the user.
VYNSyncProgressDialog::Outcome VYNSyncProgressDialog::removeFromPeer(const QString &peerFolder, const QString &path)
{
    // The folders on the way may have been swapped for links since the scan: the walk starts
    // at the peer folder and enters no link, so a deletion never reaches outside it.
    if (!SafePath::isBelow(peerFolder, path)) {
        LOG_ERROR << "not deleting" << path << "outside its peer folder" << peerFolder;
        return Refused;
    }
    // Both sides are cleaned first so that the relative path has no detours: a/../b.txt below the
    // peer folder becomes b.txt.
    const QString relative = QDir(QDir::cleanPath(peerFolder)).relativeFilePath(QDir::cleanPath(path));
    switch (PeerFolder(peerFolder, PeerFolder::NoLinks).remove(relative)) {
    case PeerFolder::Opened:
        return Removed;
    case PeerFolder::LinkMet:
        return Refused;
    case PeerFolder::Failed:
        break;
    }
    return Failed;
}

// Runs one vault's deletions, then records the refused ones and marks the vault's run done.
// fromDisk, diskPeers and diskLinks belong together by index, as do fromVault and vaultLinks, so
// none of them may be sorted or filtered alone.
void VYNSyncProgressDialog::syncRemoveItem(VYNVault *vault, qint64 totalSize, QStringList fromVault,
    QStringList fromDisk, QStringList diskPeers, QStringList vaultLinks, QStringList diskLinks)
{
    if (!vault)
        return;
    if (!runVaults.contains(vault))
        runVaults.append(vault);
    // A question's loop can outlast the dialog. Once self is null only the vault and the local
    // lists may be touched; answers already given are still recorded.
    const QPointer<VYNSyncProgressDialog> self(this);
    // A counter, so that passes can nest: completions wait until the outermost one is through.
    ++removing;
    // What the user answered Don't Delete: its record goes, so that the next run copies it back.
    QList<int> keptInVault;
    QList<int> keptOnDisk;
    removeList(
        vault, totalSize, fromVault, "vault", keptInVault,
        [vault](const QString &path) {
            try {
                const std::unique_ptr<VYNItemTryLocker> held(
                    vault->getItem(path, false, VYNItemTryLocker::defaultTimeout(), false));
                // The size only moves the progress bar, so 0 for an item that is missing or locked
                // costs accuracy and nothing else.
                return held ? held->getItem()->getPhysicalSize_imp() : qint64(0);
            } catch (const VYNException &) {
                return qint64(0); // stayed locked
            }
        },
        [vault](const QString &path) {
            try {
                return vault->removeItemByPath(path) ? Removed : Failed;
            } catch (const VYNException &e) {
                LOG_ERROR << "deleting" << path << "from the vault failed:" << e.what();
                return Failed;
            }
        });
    if (self) {
        QHash<QString, QString> peerOf;
        for (int i = 0; i < fromDisk.size() && i < diskPeers.size(); ++i)
            peerOf.insert(fromDisk.at(i), diskPeers.at(i));
        removeList(
            vault, totalSize, fromDisk, "disk", keptOnDisk, [](const QString &path) { return QFileInfo(path).size(); },
            [&peerOf](const QString &path) { return removeFromPeer(peerOf.value(path), path); });
    }
    if (!keptInVault.isEmpty() || !keptOnDisk.isEmpty()) {
        QStringList vaultPaths;
        QStringList vaultBy;
        for (int i : qAsConst(keptInVault)) {
            vaultPaths.append(fromVault.at(i));
            // value() gives an empty string where the list of links is shorter, while at() above
            // is safe because the indexes come from fromVault itself.
            vaultBy.append(vaultLinks.value(i));
        }
        QStringList diskPaths;
        QStringList diskBy;
        for (int i : qAsConst(keptOnDisk)) {
            diskPaths.append(fromDisk.at(i));
            diskBy.append(diskLinks.value(i));
        }
        // Behind the run lock, which a run of another vault may hold for long; the vault waits
        // for its tasks before it goes.
        vault->startPoolTask("sync record of kept deletions", [vault, vaultPaths, vaultBy, diskPaths, diskBy]() {
            if (VYNSync::forgetRecords(vault, vaultPaths, vaultBy, diskPaths, diskBy) != 0)
                vault->reportSyncProgress(
                    tr("The answer Don't Delete could not be recorded: the next synchronization asks again"));
        });
    }
    if (!self)
        return;
    ui->progressBar->setValue(100);
    vault->reportSyncProgress(tr("Done"));
    // Lowered before setSyncDone, so that a completion arriving during that call is held back only
    // if another pass is still open.
    --removing;
    try {
        vault->setSyncDone();
    } catch (const VYNException &e) {
        // The vault stayed locked: its run is not marked done, and the window stays open.
        LOG_ERROR << "sync of" << vault->getName() << "not marked done:" << e.what();
    }
    // completeOne can open the final message and close the window, hence the fresh look at self on
    // every turn.
    while (self && removing == 0 && deferredCompletions > 0) {
        --deferredCompletions;
        completeOne();
    }
}

// Goes through one list, asking about each path until an answer is remembered. That answer lasts
// for this list only: one given for the vault does not decide the disk. kept receives indexes into
// paths, not paths, so the caller can look up the matching link. Don't Delete remembered at the
// second of five paths puts 1, 2, 3 and 4 into kept.
template<typename SizeOf, typename Remove>
void VYNSyncProgressDialog::removeList(VYNVault *vault, qint64 totalSize, const QStringList &paths, const char *where,
    QList<int> &kept, SizeOf sizeOf, Remove remove)
{
    const QPointer<VYNSyncProgressDialog> self(this);
    Choice remembered = Ask;
    for (int at = 0; at < paths.size(); ++at) {
        const QString &path = paths.at(at);
        // Measured before the removal, after which there would be nothing left to measure.
        const qint64 size = sizeOf(path);
        Choice choice = remembered;
        if (choice == Ask) {
            bool remember = false;
            choice = askDeletion(path, remember);
            if (!self)
                return;
            if (remember)
                remembered = choice;
        }
        const QString place = QString::fromLatin1(where);
        if (choice == Keep || choice == Unanswered) {
            vault->reportSyncProgress(QStringLiteral("Don't delete from %1 %2").arg(place, path));
            // Unanswered stays out of kept: its record remains, and the next run proposes the
            // deletion again.
            if (choice == Keep)
                kept.append(at);
        } else {
            const Outcome outcome = remove(path);
            if (outcome == Removed) {
                vault->reportSyncProgress(QStringLiteral("Delete from %1 %2").arg(place, path));
            } else {
                const QString told = outcome == Refused ? tr("Not deleted %1: its path passes through a link or "
                                                             "leads outside the synchronized folder")
                                                              .arg(path)
                                                        : tr("Failed to delete %1").arg(path);
                vault->reportSyncProgress(told);
                // Besides the log line, this is what lets completeOne count the run as failed and
                // list the path.
                vault->addSyncFailure(told);
            }
        }
        // Kept and failed paths advance the bar too, as totalSize is the measure for the whole
        // pass.
        advance(size, totalSize);
    }
}

VYNSyncProgressDialog::Choice VYNSyncProgressDialog::askDeletion(const QString &path, bool &remember)
{
    if (stoppedForLock) {
        LOG_INFO << "not asked, the window is locking; proposed again by the next run:" << path;
        return Unanswered;
    }
    VYNMessageBox box(QMessageBox::Question, DialogCommon::windowTitle() + tr(" - File Deletion Verification"),
        tr("The file listed below will be permanently deleted. Do you wish to continue?\nYou will not be able to "
           "recover this file if you continue.\n\n %1")
            .arg(path),
        QMessageBox::NoButton, this);
    QPushButton *remove = box.addButton(tr("Delete"), QMessageBox::YesRole);
    QPushButton *keep = box.addButton(tr("Don't Delete"), QMessageBox::YesRole);
    // Enter pressed without reading keeps the file.
    box.setDefaultButton(keep);
    // Among the buttons, yet ticking it must not end the box.
    auto *check = new QCheckBox(tr("Remember my choice and don't ask again"), &box);
    // With its signals blocked the box never hears of the click; isChecked still follows the tick.
    check->blockSignals(true);
    box.addButton(check, QMessageBox::ResetRole);
    connect(&box, &VYNMessageBox::userAction, this, &VYNDialog::On_UserAction);
    ModalRunner::runModal(&box);
    remember = check->isChecked();
    return box.clickedButton() == remove ? Delete : Keep;
}

// Each share is rounded down: 250 of 1000 adds 25, while 5 of 1000 adds nothing. Many small files
// therefore leave the bar short, and syncRemoveItem sets it to 100 at the end.
void VYNSyncProgressDialog::advance(qint64 size, qint64 totalSize)
{
    if (totalSize > 0)
        ui->progressBar->setValue(ui->progressBar->value() + int(size * 100 / totalSize));
}

// The text is shown in full in the final message, without the limit of ten lines, and is left out
// of the list of things undone.
void VYNSyncProgressDialog::addRefusal(VYNVault *vault, const QString &text)
{
    Q_UNUSED(vault)
    refusals.append(text);
}

void VYNSyncProgressDialog::updateProgress(int value)
{
    ui->progressBar->setValue(value);
}

// The flag must come first: rejecting the boxes lets the loops waiting on them go on, and that
// code has to find it set so that it opens no further question or message. The window itself goes
// last.
void VYNSyncProgressDialog::stopForLock()
{
    stoppedForLock = true;
    if (mode == SyncMode)
        emit on_Cancel();
    for (QMessageBox *box : findChildren<QMessageBox *>())
        box->reject();
    reject();
}

// Only listens: the event goes on to the base class, so scrolling and selecting in the log work as
// usual.
bool VYNSyncProgressDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (isUserActivity(event->type()))
        emit userAction();
    return VYNDialog::eventFilter(watched, event);
}

// Also serves as Close after the last completion, so in SyncMode on_Cancel is sent then as well.
void VYNSyncProgressDialog::on_btnCancel_clicked()
{
    if (mode == SyncMode)
        emit on_Cancel();
    else
        emit cancelRepair();
    close();
}
