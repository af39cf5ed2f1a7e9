// Following the vaults after logon: their signals, the unload after a lock during a long
// operation, the vaults the first run left, and the drive poll.

#include "mainwindow.h"

#include "commandguard.h"
#include "dialogcommon.h"
#include "dialoghost.h"
#include "modalrunner.h"
#include "ui_mainwindow.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynlogging.h"
#include "vynstickmanager.h"
#include "vynvault.h"
#include "vynvaultproperty.h"
#include "vynvaultrepair.h"
#include "windowtext.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QTimer>

bool MainWindow::driveAdded = false;
bool MainWindow::driveRemoved = false;

namespace {

// One damage question at a time: the first one's event loop may deliver another signal.
QMutex &damageQuestionLock()
{
    static QMutex lock;
    return lock;
}

// The folder loaded no longer at the vault's path: what stands there now, and what to do.
QString driveRemovedText(VYNVault *vault)
{
    const QString folder = QDir::toNativeSeparators(vault->getVaultDir());
    switch (vault->standingAtPath()) {
    case VYNVault::AnotherVault:
        return MainWindow::tr("The folder %2 of the vault \"%1\" was replaced by the folder of another vault while "
                              "the vault was open. Nothing of \"%1\" is written there, and its changes not saved yet "
                              "are kept in this program: put the vault's own folder back at %2, and they are saved "
                              "to it. Until then, do not exit the program.")
            .arg(vault->getName(), folder);
    case VYNVault::CopyOfTheVault:
        return MainWindow::tr("The folder %2 of the vault \"%1\" was replaced by another copy of the vault while "
                              "the vault was open. Nothing is written to that copy, and the changes not saved yet "
                              "are kept in this program: put the folder the vault was opened from back at %2, and "
                              "they are saved to it. Until then, do not exit the program.")
            .arg(vault->getName(), folder);
    default:
        return MainWindow::tr("The drive of the vault \"%1\" was removed while the vault was open. Nothing more is "
                              "written to the vault, and the changes not saved yet are kept in this program: put "
                              "the drive back, and they are saved to it. Until then, do not exit the program.")
            .arg(vault->getName());
    }
}

} // namespace

QList<QPointer<VYNVault>> MainWindow::rootVaults()
{
    QList<QPointer<VYNVault>> vaults;
    VYNFileSystem *root = VYNFileSystem::instance();
    for (int i = 0; i < root->childCount(); ++i) {
        if (VYNVault *vault = root->childAt(i)->asVault())
            vaults.append(vault);
    }
    return vaults;
}

void MainWindow::connectVault(VYNVault *vault)
{
    const auto unique = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
    connect(vault, &VYNVault::vaultChanged, this, &MainWindow::vault_changed, unique);
    connect(vault, &VYNVault::vaultRefresh, this, &MainWindow::vault_refresh, unique);
    // Its question waits after the heartbeat that found the damage, never inside it; one already
    // waiting or open takes in the damage raised again meanwhile.
    disconnect(vault, &VYNVault::vaultDamaged, this, nullptr);
    connect(vault, &VYNVault::vaultDamaged, this, [this, guarded = QPointer<VYNVault>(vault)](VYNVault *) {
        if (!damageQuestionLock().tryLock(1))
            return;
        QTimer::singleShot(0, this, [this, guarded] {
            damageQuestionLock().unlock();
            if (guarded && guarded->isLoaded())
                vault_damaged(guarded);
        });
    });
    connect(vault, &VYNVault::itemsChanged, this, &MainWindow::vault_itemsChanged, unique);
    connect(vault, &VYNVault::mountFailed, this, &MainWindow::vault_mountFailed, unique);
    connect(vault, &VYNVault::writeAccessChanged, this, &MainWindow::vault_writeAccessChanged, unique);
    // Queued always: a save sends it under its save mutex, which a box here must not hold.
    connect(vault, &VYNVault::saveFailed, this, &MainWindow::vault_saveFailed,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Queued: sent by a save on the pool. Once per folder until it is saved again.
    disconnect(vault, &VYNVault::folderChangedElsewhere, this, nullptr);
    connect(
        vault, &VYNVault::folderChangedElsewhere, this,
        [this](VYNVault *, const QString &folderPath) {
            if (isLoginPageShown())
                return;
            AutoLockPause pause(*this);
            warn(tr("Another program saved the folder %1, and its index cannot be read here: it is damaged or was "
                    "written with another key. Nothing was written over it. The changes made here in that folder "
                    "are not saved yet; every other change is saved as usual.\n\nThe folder is tried again at each "
                    "save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), "
                    "and repair the vault (Vault properties, \"Repair vault\").")
                     .arg(folderPath));
        },
        Qt::QueuedConnection);
    // Once per removal, from the heartbeat that found the folder gone.
    disconnect(vault, &VYNVault::driveRemoved, this, nullptr);
    connect(
        vault, &VYNVault::driveRemoved, this,
        [this](VYNVault *gone) {
            // The lock's own box tells what it could not save, and the logon tells it again.
            if (locking || isLoginPageShown())
                return;
            AutoLockPause pause(*this);
            warn(driveRemovedText(gone));
        },
        Qt::QueuedConnection);
    // Queued: sent by a save on the pool, once for what each merge kept.
    disconnect(vault, &VYNVault::conflictsKept, this, nullptr);
    connect(
        vault, &VYNVault::conflictsKept, this,
        [this](VYNVault *changed, const QStringList &lines) {
            if (isLoginPageShown())
                return;
            AutoLockPause pause(*this);
            // Taken in while another program writes the vault: what was kept of this program's
            // changes is in its memory alone until it writes the vault again.
            if (changed->isWrittenElsewhere())
                warn(tr("Another program changed the same items of the vault %1 as this program did, and writes the "
                        "vault now. The versions made here are kept only in this program until it writes the vault "
                        "again, so do not exit the program before then:\n\n%2")
                         .arg(changed->getName(), lines.join(QLatin1Char('\n'))));
            else
                warn(tr("Another program changed the same items of the vault %1 as this program did. Nothing was "
                        "lost:\n\n%2")
                         .arg(changed->getName(), lines.join(QLatin1Char('\n'))));
        },
        Qt::QueuedConnection);
    // Queued: found by an open of the file, on any thread.
    disconnect(vault, &VYNVault::storedDataDamaged, this, nullptr);
    connect(
        vault, &VYNVault::storedDataDamaged, this,
        [this](VYNVault *damaged) {
            if (isLoginPageShown())
                return;
            const QStringList lines = damaged->takeStoredDamage();
            if (lines.isEmpty())
                return;
            AutoLockPause pause(*this);
            warn(tr("The stored data of these files of the vault %1 do not hold what their records say: they were "
                    "changed or cut short outside this program. Each file is read as far as its stored data go, "
                    "and its record is kept. Restore these files from a backup:\n\n%2")
                     .arg(damaged->getName(), lines.join(QLatin1Char('\n'))));
        },
        Qt::QueuedConnection);
    // Queued: found by the look after the load, on the pool.
    connect(vault, &VYNVault::leftoversFound, this, &MainWindow::vault_leftoversFound,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Refused before the vault was connected: the reason waits on the vault.
    if (vault->isLoaded() && !vault->getMountFailure().isEmpty())
        vault_mountFailed(vault, vault->getMountFailure());
    // The lock takes them all away; a vault it left loaded gets them back here alone.
    connect(vault, &VYNVault::itemSyncScan, this, &MainWindow::updateSyncIcon, unique);
}

void MainWindow::vault_refresh(QString path)
{
    try {
        VYNFileSystem *root = VYNFileSystem::instance();
        VYNItemContainer *refreshed = dynamic_cast<VYNItemContainer *>(root->getItemByPath(path));
        if (!refreshed) {
            VYNVault *vault = root->findVaultByName(path.section(QLatin1Char('/'), 0, 0));
            if (!vault || !vault->isLoaded()) {
                LOG_DEBUG << "vault_refresh path not found" << path;
                return;
            }
            refreshed = vault;
        }
        VYNItemContainer *shown = VYNFileSystemModel::instance()->root();
        if (!shown)
            return;
        if (path.startsWith(shown->getFullName()))
            showContainer(shown);
        VYNVault *shownVault = nullptr;
        VYNVault *refreshedVault = nullptr;
        if (shown->getVault(shownVault) == VYNItem::VaultFound
            && refreshed->getVault(refreshedVault) == VYNItem::VaultFound
            && shownVault->getUuid() == refreshedVault->getUuid())
            updateVaultStats(shown);
    } catch (const VYNException &e) {
        LOG_ERROR << "vault_refresh failed:" << e.what();
    }
}

void MainWindow::vault_itemsChanged(VYNVault *vault)
{
    try {
        VYNFileSystemModel *items = VYNFileSystemModel::instance();
        VYNItemContainer *shown = items->root();
        VYNVault *shownVault = nullptr;
        if (shown && shown->getVault(shownVault) == VYNItem::VaultFound && shownVault == vault) {
            items->refreshRows();
            updateVaultStats(shown);
        }
        VYNFileSystemTreeModel::instance()->refreshRows();
        if (isSearchMode())
            refreshSearchResults();
    } catch (const VYNException &e) {
        LOG_ERROR << "vault_itemsChanged failed:" << e.what();
    }
}

void MainWindow::vault_mountFailed(VYNVault *vault, const QString &reason)
{
    LOG_WARNING << "vault" << (vault ? vault->getName() : QString()) << "is not mounted:" << reason;
    if (mountNoticeGiven || !pendingMountNotice.isEmpty())
        return;
    pendingMountNotice = reason;
    // The logon shows it once it is done, over the browser page.
    if (!isLoginPageShown())
        showMountNotice();
}

bool MainWindow::refuseWrittenElsewhere(VYNVault *vault)
{
    if (!vault || !vault->isWrittenElsewhere())
        return false;
    AutoLockPause pause(*this);
    warn(DialogCommon::writtenElsewhereText(vault));
    return true;
}

bool MainWindow::skipWrittenElsewhere(VYNVault *vault, const QString &told)
{
    if (!vault || !vault->isWrittenElsewhere())
        return false;
    LOG_INFO << "work skipped, another program writes the vault" << vault->getName();
    ui->statusBar->showMessage(told.arg(vault->getName()));
    return true;
}

void MainWindow::vault_writeAccessChanged(VYNVault *vault, int access)
{
    if (!vault || isLoginPageShown())
        return;
    switch (access) {
    case VaultWriteLock::HeldElsewhere:
        ui->statusBar->showMessage(tr("Another copy of the program is changing the vault %1: it is open here "
                                      "read-only until that copy closes it.")
                                       .arg(vault->getName()));
        // Yielded to another program while it wrote (stopped, or two held it): its changes stay.
        if (vault->yieldedToAnother() && (vault->isSaveNeeded() || vault->hasUnsavedOwnChanges())) {
            AutoLockPause pause(*this);
            warn(tr("Another copy of the program took the vault %1 over while this program was stopped or had "
                    "lost its lock, and changes it now. The changes made here that are not saved yet are kept in "
                    "this program while it runs, and saved once it writes the vault again (when the other copy "
                    "closes it). Until then the vault is open here read-only.")
                     .arg(vault->getName()));
        }
        break;
    case VaultWriteLock::Held:
        // Only where another copy wrote it meanwhile did one close it; else the lock came back.
        if (vault->takenOverFrom() == VaultWriteLock::HeldElsewhere)
            ui->statusBar->showMessage(
                tr("The vault %1 can be changed here again: the other copy of the program has closed it.")
                    .arg(vault->getName()));
        else if (vault->takenOverFrom() == VaultWriteLock::Lost)
            ui->statusBar->showMessage(tr("The vault %1 can be changed here again: its folder and lock file are "
                                          "in place again, and this program holds the lock once more.")
                                           .arg(vault->getName()));
        else
            ui->statusBar->showMessage(
                tr("The vault %1 can be changed here again: this program holds its lock now.").arg(vault->getName()));
        followPasswordOnceWritten(vault);
        break;
    case VaultWriteLock::Unsupported: {
        AutoLockPause pause(*this);
        warn(tr("The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing "
                "the vault at the same time. Where one does, its changes may be kept beside as conflict copies.")
                 .arg(vault->getName()));
        break;
    }
    case VaultWriteLock::Lost:
        // Had again by the name at the next heartbeat, or read from the program that has it now
        // (said then); a command tried meanwhile is refused with this text in a box.
        ui->statusBar->showMessage(DialogCommon::writtenElsewhereText(vault));
        break;
    case VaultWriteLock::Refused:
    case VaultWriteLock::Unusable:
    case VaultWriteLock::TwoHolders: {
        AutoLockPause pause(*this);
        warn(DialogCommon::writtenElsewhereText(vault));
        break;
    }
    default:
        break;
    }
}

void MainWindow::showMountNotice()
{
    if (mountNoticeGiven || pendingMountNotice.isEmpty())
        return;
    // The box stops the countdown when it closes; it runs again afterwards.
    AutoLockPause pause(*this);
    mountNoticeGiven = true;
    const QString reason = pendingMountNotice;
    pendingMountNotice.clear();
    showMessage(QMessageBox::Warning, windowTitle(),
        tr("Your vaults cannot be shown as folders in \"My Vaults\"; they still open in this window.\n\nThe "
           "reason: %1")
            .arg(reason),
        { QCoreApplication::translate("MainWindowClass", "OK") });
}

void MainWindow::vault_saveFailed(VYNVault *vault, int code, int failures)
{
    // Queued: the vault may have gone meanwhile. Only a pointer compare until it is found.
    bool present = false;
    for (const QPointer<VYNVault> &listed : rootVaults())
        present = present || listed.data() == vault;
    if (!present || !vault->isLoaded())
        return;
    try {
        // The free space shown is the drive's as the failure left it.
        VYNItemContainer *shown = VYNFileSystemModel::instance()->root();
        VYNVault *shownVault = nullptr;
        if (shown && shown->getVault(shownVault) == VYNItem::VaultFound && shownVault == vault)
            updateVaultStats(shown);
    } catch (const VYNException &e) {
        LOG_ERROR << "vault_saveFailed failed:" << e.what();
    }
    // Once for a run of failures: the vault goes on trying, and says nothing new until it has
    // saved again.
    // A box told the failures up to a count already: the notices queued behind it stay unshown.
    for (int i = 0; i < failuresTold.size(); ++i) {
        if (failuresTold.at(i).first != vault || failures > failuresTold.at(i).second)
            continue;
        if (failures == failuresTold.at(i).second)
            failuresTold.removeAt(i);
        return;
    }
    if (failures != 1 || isLoginPageShown())
        return;
    tellSaveFailure(vault, code);
}

void MainWindow::tellSaveFailure(VYNVault *vault, int code)
{
    ++saveFailuresTold;
    AutoLockPause pause(*this);
    // Where the save stopped: the file it could not write, else the vault's folder.
    const VYNSaveFailure failure = vault->lastSaveFailure();
    const QString folder = QDir::toNativeSeparators(vault->getVaultDir());
    // What is deleted in the vault frees its room only with the save that no longer names it.
    const QString text = code == VYNException::DiskFull
        ? tr("The vault \"%1\" cannot be saved because the drive that holds it is full.\n\nMake room on that drive "
             "outside the vault (the vault is in %2), for example by deleting or moving other files you no longer "
             "need: files deleted in the vault give their room back only once it is saved. The vault is saved as "
             "soon as there is room; until then your latest changes are kept only while the program runs.")
              .arg(vault->getName(), folder)
        : tr("The vault \"%1\" cannot be saved: %2 cannot be written.\n\nCheck that the drive is attached and can "
             "be written to. The vault is saved as soon as this is possible; until then your latest changes are "
             "kept only while the program runs.")
              .arg(vault->getName(), failure.path.isEmpty() ? folder : QDir::toNativeSeparators(failure.path));
    showMessage(QMessageBox::Warning, windowTitle(), WindowText::withCause(text, failure.reason),
        { QCoreApplication::translate("MainWindowClass", "OK") });
}

void MainWindow::tellDeletionsWaitingForRoom(VYNItemContainer *parent, int toldBefore)
{
    // The save of the delete was told already, while it ran.
    if (saveFailuresTold != toldBefore)
        return;
    VYNVault *vault = nullptr;
    try {
        if (!parent || parent->getVault(vault) != VYNItem::VaultFound || !vault || !vault->isLoaded())
            return;
    } catch (const VYNException &e) {
        LOG_ERROR << "no vault for the deleted items:" << e.what();
        return;
    }
    // Deleted, and their data waits for a save the drive has no room for: told now, also when
    // the full drive was told before the delete, which looked like a way to make room.
    const qint64 free = vault->room().freeNow();
    if (vault->pendingDeletionCount() == 0 || vault->failedSavesInARow() == 0 || free < 0
        || free >= vault->room().reserve())
        return;
    LOG_WARNING << "deleted items wait for a save the full drive refuses:" << vault->getName();
    // The failure's own notice, queued behind this one, is not shown again.
    failuresTold.append({ vault, vault->failedSavesInARow() });
    tellSaveFailure(vault, VYNException::DiskFull);
}

void MainWindow::vault_damaged(VYNVault *vault)
{
    if (!vault)
        internalFailure(__LINE__, "vault_damaged", "v");
    if (!damageQuestionLock().tryLock(1))
        return;
    AutoLockPause pause(*this);
    try {
        const QStringList folders = vault->getDamagedFolderNames();
        const QString text = folders.isEmpty()
            ? QStringLiteral("%1 %2").arg(
                vault->getName(), tr("vault damage detected. Do you want to try repairing the vault now?"))
            : tr("The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do "
                 "you want to try repairing the vault now?")
                  .arg(folders.join(QStringLiteral(", ")), vault->getName());
        QMessageBox box(QMessageBox::Warning, QStringLiteral("%1 - %2").arg(title(), tr("Vault Damaged!")), text,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Discard, this);
        box.button(QMessageBox::Yes)->setText(QLatin1Char(' ') + tr("Recover now") + QLatin1Char(' '));
        box.button(QMessageBox::No)->setText(QLatin1Char(' ') + tr("Recover later") + QLatin1Char(' '));
        box.button(QMessageBox::Discard)->setText(QLatin1Char(' ') + tr("Remove orphaned files") + QLatin1Char(' '));
        const QPointer<VYNVault> guarded(vault);
        DialogHostRun::runTiedToAutoLock(*this, &box);
        const QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
        if (guarded) {
            if (answer == QMessageBox::Yes) {
                // The repair accounts for every folder itself; the list would raise the damage again.
                vault->clearDamagedList();
                repairVault(vault);
            } else if (answer == QMessageBox::Discard)
                vault->removeDamagedFolders();
            else
                vault->dropDamagedFolders();
        }
    } catch (const VYNException &e) {
        LOG_ERROR << "vault_damaged failed:" << e.what();
        warn(QString::fromUtf8(e.what()));
    }
    damageQuestionLock().unlock();
}

void MainWindow::vault_leftoversFound(VYNVault *vault)
{
    // The logon asks for every vault once it is done; what waits on the vault is told then.
    if (!vault || !vault->isLoaded() || isLoginPageShown())
        return;
    const QList<VYNLeftover> leftovers = vault->takeLeftoverNotice();
    if (leftovers.isEmpty())
        return;
    AutoLockPause pause(*this);
    const int shownAtMost = 10;
    qint64 total = 0;
    QStringList lines;
    for (const VYNLeftover &leftover : leftovers) {
        total += leftover.size;
        if (lines.size() == shownAtMost)
            continue;
        const QString size = QLocale().formattedDataSize(leftover.size);
        lines << (leftover.name.isEmpty()
                ? tr("%1 (%2, its header cannot be read)").arg(QDir::toNativeSeparators(leftover.path), size)
                : QStringLiteral("%1 (%2)").arg(leftover.name, size));
    }
    if (leftovers.size() > shownAtMost)
        lines << tr("and %1 more").arg(leftovers.size() - shownAtMost);
    const QString text
        = tr("The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, "
             "or a program that ended before it saved, left behind on the drive.\n\n%3\n\nTake it back into the "
             "vault under the names it was stored under, or remove it to give its room on the drive back? With "
             "Later it stays as it is, and you are asked again at the next logon.")
              .arg(vault->getName(), QLocale().formattedDataSize(total), lines.join(QLatin1Char('\n')));
    const QPointer<VYNVault> guarded(vault);
    const int answer
        = showMessage(QMessageBox::Question, windowTitle(), text, { tr("Take Back"), tr("Remove"), tr("Later") });
    if (!guarded || !guarded->isLoaded())
        return;
    if (answer == 0) {
        repairVault(vault);
        return;
    }
    if (answer != 1)
        return;
    const int removed = vault->removeLeftovers(leftovers);
    if (removed < leftovers.size())
        warn(tr("%1 of the %2 stored files were removed; the others are named by the vault again or changed since, "
                "and were kept.")
                 .arg(removed)
                 .arg(leftovers.size()));
    VYNItemContainer *shown = VYNFileSystemModel::instance()->root();
    VYNVault *shownVault = nullptr;
    if (shown && shown->getVault(shownVault) == VYNItem::VaultFound && shownVault == vault)
        updateVaultStats(shown);
}

bool MainWindow::repairVault(VYNVault *vault)
{
    try {
        VynVaultProperty dialog(*this);
        dialog.setWindowTitle(title() + tr(" - Vault Property"));
        dialog.setVault(vault);
        dialog.on_btnRepair_clicked();
        return dialog.lastRepairResult() == VYNException::NoError;
    } catch (const VYNException &e) {
        LOG_ERROR << "repair failed:" << e.what();
        warn(QString::fromUtf8(e.what()));
    }
    return false;
}

MainWindow::IndexOffer MainWindow::offerIndexRepair(VYNVault *vault)
{
    if (!vault || vault->isLoaded() || !QFileInfo(vault->getVaultDir()).isDir())
        return IndexOffer::NotDamaged;
    QString question;
    if (vault->isVersionDamaged()) {
        LOG_ERROR << "the version file of vault" << vault->getName() << "is damaged";
        question = tr("The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to "
                      "repair it now? The repair writes it again from the vault's index; the damaged file is kept "
                      "beside the vault's files.")
                       .arg(vault->getName());
    } else if (!QFileInfo::exists(vault->getIndexFileName())) {
        LOG_ERROR << "the index of vault" << vault->getName() << "is missing";
        question = tr("The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it "
                      "now? The repair rebuilds it from the vault's stored files.")
                       .arg(vault->getName());
    } else {
        // A key check that fails is damage only when the stored files open with the vault's key.
        const int probe = vault->probeIndex();
        if (probe == VYNException::NoError
            || (probe == VYNException::WrongKey && !VYNVaultRepair::keyOpensStoredFiles(vault)))
            return IndexOffer::NotDamaged;
        LOG_ERROR << "the index of vault" << vault->getName() << "cannot be read";
        question = tr("The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do "
                      "you want to repair it now? The damaged index is kept beside the vault's files.")
                       .arg(vault->getName());
    }
    const QPointer<VYNVault> guarded(vault);
    const int answer
        = askQuestion(QMessageBox::Warning, title(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes || !guarded)
        return IndexOffer::Declined;
    return repairVault(vault) && guarded ? IndexOffer::Repaired : IndexOffer::Declined;
}

void MainWindow::tellJournalLoss(VYNVault *vault)
{
    const QDateTime since = vault ? vault->takeJournalLossNotice() : QDateTime();
    if (!since.isValid())
        return;
    AutoLockPause pause(*this);
    warn(tr("Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes "
            "before the damaged part were kept; the later ones are lost. Check the files you changed since then. The "
            "damaged journal is kept beside the vault's files.")
             .arg(vault->getName(), QLocale().toString(since, QLocale::ShortFormat)));
}

// A vault's signal, not the user: the countdown goes on as it was.
void MainWindow::vault_changed(VYNVault *vault)
{
    if (vault)
        showContainer(vault);
}

void MainWindow::unloadVaultsIfLocked()
{
    if (!isLoginPageShown())
        return;
    try {
        // Saved first: items added after the lock would otherwise leave their storage files
        // unnamed by any index.
        // The vaults stay listed and unloaded, as after any lock: the next logon loads them from
        // the list in memory, which may hold vaults whose list save failed. A vault left loaded by
        // a failed save keeps its changes for that logon.
        saveAndUnloadVaults();
        selectedVault = nullptr;
        showContainer(VYNFileSystem::instance());
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::loadVault()
{
    try {
        for (const QPointer<VYNVault> &vault : rootVaults()) {
            if (!vault)
                continue;
            try {
                LOG_INFO << "Index file read succesful";
                connectVault(vault);
                // Vaults the wizard loaded get the heartbeat that saves their changes.
                if (vault->isLoaded())
                    vault->startTimers();
                updateVaultStats(vault);
            } catch (const VYNException &e) {
                warn(QString::fromUtf8(e.what()));
            }
        }
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::MountUnmountUSB()
{
    VYNFileSystem *root = VYNFileSystem::instance();
    if (driveAdded) {
        VYNStickManager::update();
        refresh_vaults();
        if (!vaultEntered)
            showContainer(root);
        repaint();
        driveAdded = false;
    } else if (driveRemoved) {
        VYNStickManager::update();
        refresh_vaults();
        if (!vaultEntered || !selectedVault || !QFileInfo::exists(selectedVault->getVaultDir()))
            showContainer(root);
        repaint();
        driveRemoved = false;
    }
}

int MainWindow::refresh_vaults()
{
    if (!QFile::exists(configFilePath)) {
        LOG_DEBUG << "close the app";
        const QString product = title();
        QMessageBox box(QMessageBox::Information, product,
            tr("%1 cannot continue because the USB drive used has been removed. Click OK to exit %1").arg(product),
            QMessageBox::Ok, this);
        ModalRunner::runModal(&box);
        on_actionExit_triggered();
        return 0;
    }
    if (!loggedIn)
        return 0;
    VYNFileSystem *root = VYNFileSystem::instance();
    try {
        const VYNFileSystemEntryList list = root->vaultList;
        for (const VYNFileSystemEntry &entry : list) {
            LOG_DEBUG << "checking vault" << entry.name;
            VYNItem *child = root->findChild(entry.name);
            VYNVault *vault = child ? child->asVault() : nullptr;
            if (!vault) {
                LOG_ERROR << "vault not found in filesystem";
                return 1;
            }
            switch (entry.vaultType) {
            case VaultTypeUsbOld:
            case VaultTypeUsb: {
                const bool attached = VYNStickManager::contains(entry.driveOrHost);
                if (vault->isLoaded() && !attached) {
                    // Left loaded: its changes wait for the drive, and the vault tells the loss.
                    vault->driveRefusal();
                } else if (vault->isLoaded()) {
                    // Back, at its folder or another: what waited is saved and the mount runs, as
                    // at a logon. A vault whose drive stayed is left as it is.
                    const QString folder = VYNFileSystem::entryFolder(entry);
                    if (vault->isDriveGone() || folder != vault->getVaultDir())
                        reconnectReturningVault(vault, folder);
                } else if (!vault->isLoaded() && attached) {
                    LOG_DEBUG << "load the vault on this flash drive";
                    vault->setVaultDir(VYNFileSystem::entryFolder(entry));
                    if (loadOneVault(vault)) {
                        vault->startTimers();
                        connectVault(vault);
                    }
                }
                break;
            }
            case VaultTypeNetwork:
                if (vault->isLoaded() && vault->driveRefusal() != 0 && vault->vaultDirExists()) {
                    reconnectReturningVault(vault, vault->getVaultDir());
                } else if (!vault->isLoaded() && vault->vaultDirExists()) {
                    LOG_DEBUG << "load the vault on this network drive";
                    if (loadOneVault(vault)) {
                        vault->startTimers();
                        connectVault(vault);
                    }
                }
                break;
            case VaultTypeUndefined:
                LOG_ERROR << "undefined type encountered" << int(entry.vaultType);
                break;
            default:
                break;
            }
        }
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
    return 0;
}

void MainWindow::reconnectReturningVault(VYNVault *vault, const QString &folder)
{
    if (!vault->reconnectFolder(folder))
        return;
    LOG_INFO << "the drive of vault" << vault->getName() << "is back";
    reconnectLoadedVault(vault);
}
