// What a restore cut short left at the logon: its record proved, its folders settled, and the
// folders at a restore's names that no record names told once.
#include "mainwindow.h"

#include "backup.h"
#include "commandguard.h"
#include "dialoghost.h"
#include "fileutils.h"
#include "modalrunner.h"
#include "passwordchange.h"
#include "restorefolders.h"
#include "restorerecovery.h"
#include "shellvalues.h"
#include "startupchoices.h"
#include "ui_mainwindow.h"
#include "utils.h"
#include "valmora_howto.h"
#include "vaultclosing.h"
#include "vaultwritelock.h"
#include "vir_keypad_dialog.h"
#include "vynarchive.h"
#include "vynciphers.h"
#include "vyncryptofile.h"
#include "vynexception.h"
#include "vynexpireddate.h"
#include "vynfilesystem.h"
#include "vynfilewatcher.h"
#include "vyninputdialog.h"
#include "vynlogging.h"
#include "vynsearchindex.h"
#include "vynsettings.h"
#include "vynstickmanager.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrent>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

void MainWindow::settleCutRestore(VYNVault *vault, const QString &folder, const RestoreRecovery::Record *record)
{
    const QString name = vault->getName();
    // Only the restore's own record directs a move or a removal beside the vault; what is named
    // as its old folder without one is left, and told.
    const RestoreRecovery::Record *swap
        = record && record->folder == RestoreRecovery::resolvedVaultFolder(folder) ? record : nullptr;
    const RestoreRecovery::SwapState state = swap ? RestoreRecovery::swapStateOf(*swap) : RestoreRecovery::NoSwapLeft;
    // Not the restore's own any more: the record directs nothing, and what is there is told.
    bool settled = state == RestoreRecovery::NoSwapLeft || state == RestoreRecovery::NotItsOwn;
    const auto tell = qScopeGuard([&] {
        if (swap && settled)
            RestoreRecovery::removeRecordOf(RestoreRecovery::recordFile(VaultServices::settingsFolder()), swap->nonce);
        tellUnrecordedAside(name, folder, swap && !settled ? swap->asideName : QString());
    });
    // A finished restore whose removal of the old folder was cut: only that removal is finished.
    if (state == RestoreRecovery::RemovalCut && RestoreRecovery::removeFinishedLeft(*swap)) {
        settled = true;
        warn(tr("A restore of the vault \"%1\" was finished, but the removal of the vault's old folder was cut "
                "short. That removal is finished now; the vault holds the backup's data.")
                 .arg(name));
    }
    // Only this program's record names a staging folder, and the run that wrote it has ended (the
    // settings folder is this run's alone); never while another program writes the vault.
    const RestoreRecovery::Record *staged
        = record && !writtenElsewhere(folder) && record->folder == RestoreRecovery::resolvedVaultFolder(folder)
        ? record
        : nullptr;
    // Inside a vault folder that is a mount point: what the vault held before is kept and named,
    // where the restore's record names that folder; one that only looks like it is told below.
    const QString keptInside = RestoreRecovery::asideInside(folder);
    if (!keptInside.isEmpty() && swap && swap->kind == RestoreRecovery::InsideRestore
        && QFileInfo(keptInside).fileName() == swap->asideName) {
        markAsideTold(keptInside);
        RestoreRecovery::removeStagingInside(folder, staged);
        warn(tr("A restore of the vault \"%1\" into its folder was cut short while it moved the vault's files. "
                "The vault's files from before the restore are kept in %2: check the vault, and move back from "
                "there what it lacks.")
                 .arg(name, QDir::toNativeSeparators(keptInside)));
        return;
    }
    // Cut before its swap: the vault is as it was, the restore's copy goes.
    const bool putBack = state == RestoreRecovery::CutBetween && RestoreRecovery::putBackCutRestore(*swap);
    settled = settled || putBack;
    const int copiesLeft
        = RestoreRecovery::removeStagingLeft(folder, staged) + RestoreRecovery::removeStagingInside(folder, staged);
    if (copiesLeft > 0 || putBack) {
        warn(tr("A restore of the vault \"%1\" was cut short before it was complete. The vault was left as it "
                "was before the restore; restore it again if you still want to.")
                 .arg(name));
        return;
    }
    const QString aside
        = vault->isLoaded() || state != RestoreRecovery::Swapped ? QString() : RestoreRecovery::swappedAside(*swap);
    if (aside.isEmpty())
        return;
    RestoreFolders swapped;
    if (!swapped.adoptSwap(*swap)) {
        warn(tr("A restore of the vault \"%1\" was cut short. The vault as it was before the restore is kept in %2.")
                 .arg(name, QDir::toNativeSeparators(aside)));
        return;
    }
    // Checked as the restore checks it before anything names it.
    QString damage;
    const bool whole = !vault->readVaultVersion() && runVaultLoad(vault) == VYNException::NoError && vault->isLoaded()
        && Backup::checkStoredFiles(vault, &damage);
    // The logon loads it as ever, from whichever folder stays.
    if (vault->isLoaded())
        vault->unload();
    else
        vault->clear();
    if (!whole) {
        LOG_ERROR << "the copy of a restore cut short is refused:" << damage;
        // The restored copy goes only while it holds nothing but the restored vault.
        if (swapped.restoredHoldsOnlyVault(swap->restoredId))
            swapped.unswap();
        settled = true;
        const bool putBackNow = RestoreRecovery::swapStateOf(*swap) == RestoreRecovery::NoSwapLeft;
        if (!putBackNow)
            markAsideTold(aside);
        if (putBackNow && QFileInfo(folder).isDir())
            warn(tr("A restore of the vault \"%1\" was cut short, and the restored copy is not whole. The vault was "
                    "put back as it was before the restore.")
                     .arg(name));
        else
            warn(tr("A restore of the vault \"%1\" was cut short, and the restored copy is not whole. The vault as "
                    "it was before the restore is kept in %2.")
                     .arg(name, QDir::toNativeSeparators(aside)));
        return;
    }
    swapped.moveMissingFiles();
    // Finished either way: what is left of the old folder is the user's to look at.
    settled = true;
    if (swapped.asideHoldsOnlyVault(swap->vaultId) && swapped.discardAside()) {
        warn(tr("A restore of the vault \"%1\" was cut short after the restored copy had taken the vault's place. "
                "The restore was finished: the vault holds the backup's data.")
                 .arg(name));
        return;
    }
    markAsideTold(aside);
    warn(tr("A restore of the vault \"%1\" was cut short after the restored copy had taken the vault's place. "
            "The restore was finished, but the vault's old folder %2 could not be removed: remove it yourself "
            "once you have checked the vault.")
             .arg(name, QDir::toNativeSeparators(aside)));
}

bool MainWindow::writtenElsewhere(const QString &folder)
{
    VaultWriteLock probe;
    return probe.take(folder) == VaultWriteLock::HeldElsewhere;
}

namespace {

// The folders named as a restore's old folder that the user was told of, kept in the settings
// so that each is told once.
const QString kAsideToldKey = QStringLiteral("unrecordedRestoreFolders");

}

void MainWindow::markAsideTold(const QString &path)
{
    VYNSettings *settings = VYNSettings::instance();
    QStringList told = settings->value(kAsideToldKey, QStringList()).toStringList();
    if (told.contains(path))
        return;
    told.append(path);
    settings->setValue(kAsideToldKey, told);
    if (settings->write() != VYNSettings::Done)
        LOG_ERROR << "the folders told of could not be noted in the settings";
}

void MainWindow::tellUnrecordedAside(const QString &vaultName, const QString &folder, const QString &recordedAside)
{
    VYNSettings *settings = VYNSettings::instance();
    const QStringList told = settings->value(kAsideToldKey, QStringList()).toStringList();
    // What is gone is forgotten: a folder made there anew is told again.
    QStringList kept;
    for (const QString &path : told) {
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            kept << path;
    }
    QStringList fresh;
    const QString parent = QFileInfo(RestoreRecovery::resolvedVaultFolder(folder)).absolutePath();
    for (const QString &path : RestoreRecovery::namedAsAside(folder)) {
        const QString fileName = QFileInfo(path).fileName();
        const bool recorded = !recordedAside.isEmpty()
            && (fileName == recordedAside || fileName == recordedAside + RestoreRecovery::finishedSuffix());
        if (!recorded && !kept.contains(path) && QFileInfo(path).absolutePath() == parent)
            fresh << path;
    }
    // The same inside a vault folder that is a mount point; a recorded one was marked told.
    const QString inside = RestoreRecovery::asideInside(folder);
    if (!inside.isEmpty() && !kept.contains(inside))
        fresh << inside;
    // A staging folder a record named is gone by now: what is left at such a name is no record's.
    QStringList freshStaging;
    for (const QString &path : RestoreRecovery::namedAsStaging(folder)) {
        if (!kept.contains(path))
            freshStaging << path;
    }
    if (kept.size() != told.size() || !fresh.isEmpty() || !freshStaging.isEmpty()) {
        settings->setValue(kAsideToldKey, kept + fresh + freshStaging);
        if (settings->write() != VYNSettings::Done)
            LOG_ERROR << "the folders told of could not be noted in the settings";
    }
    if (!freshStaging.isEmpty()) {
        LOG_WARNING << "named as a restore's staging folder, but noted by none, left as it is:" << freshStaging;
        warn(tr("Beside or inside the vault \"%1\" there is a folder named as the ones a restore copies into, but "
                "no restore of this program noted it:\n\n%2\n\nIt was left as it is. Check it yourself, and remove "
                "it once you know it holds nothing you need.")
                 .arg(vaultName, QDir::toNativeSeparators(freshStaging.join(QLatin1Char('\n')))));
    }
    if (fresh.isEmpty())
        return;
    LOG_WARNING << "named as a restore's old folder, but noted by none, left as it is:" << fresh;
    QStringList shown;
    for (const QString &path : qAsConst(fresh))
        shown << QDir::toNativeSeparators(path);
    warn(tr("Beside or inside the vault \"%1\" there is a folder named as the one a restore sets aside, but no "
            "restore of this program noted it:\n\n%2\n\nIt was left as it is, and nothing of it was taken into the "
            "vault. Check it yourself, and remove it once you know it holds nothing you need.")
             .arg(vaultName, shown.join(QLatin1Char('\n'))));
}

bool MainWindow::settleRestoreRecord(RestoreRecovery::Record *swap)
{
    const QString file = RestoreRecovery::recordFile(VaultServices::settingsFolder());
    RestoreRecovery::Record restore;
    const RestoreRecovery::RecordState state = RestoreRecovery::readRecord(file, VaultServices::masterKey(), &restore);
    if (state == RestoreRecovery::NoRecord)
        return false;
    if (state == RestoreRecovery::RecordMarkedSettled) {
        RestoreRecovery::removeRecordOf(file, restore.nonce);
        return false;
    }
    if (state != RestoreRecovery::RecordRead) {
        const QString aside = VYNVault::setDamagedAside(file);
        const QString shown = QDir::toNativeSeparators(aside.isEmpty() ? file : aside);
        if (state == RestoreRecovery::RecordDamaged)
            warn(tr("A restore of a vault was cut short, but the program's note of it could not be read (kept as %1). "
                    "If a vault you restored is missing, restore it again.")
                     .arg(shown));
        else if (state == RestoreRecovery::RecordSettled)
            warn(tr("The settings folder holds a note of a restore that this program already settled, so someone put "
                    "it back (kept as %1). Nothing it names was moved or removed.")
                     .arg(shown));
        else
            warn(tr("The settings folder holds a note of a restore that does not carry this program's check, so it "
                    "may not have been written by this program (kept as %1). Nothing it names was moved or removed. "
                    "If a vault you restored is missing, restore it again.")
                     .arg(shown));
        return false;
    }
    // A swap is settled at its vault, as the vaults are loaded.
    if (restore.kind == RestoreRecovery::SwapRestore || restore.kind == RestoreRecovery::InsideRestore) {
        *swap = restore;
        return true;
    }
    const QString name = restore.vaultName;
    const QString folder = QDir::toNativeSeparators(restore.folder);
    bool listed = false;
    for (const VYNFileSystemEntry &entry : qAsConst(VYNFileSystem::instance()->vaultList)) {
        if (RestoreRecovery::resolvedVaultFolder(VYNFileSystem::entryFolder(entry)) == restore.folder)
            listed = true;
    }
    // Listed: the restore was finished, only its record was left. Else the list never named the
    // copy: it goes, and the vault is as before the restore, not there.
    if (listed) {
        warn(tr("A restore of the vault \"%1\" into %2 was finished, but the program was stopped before it could "
                "note that. The vault holds the backup's data.")
                 .arg(name, folder));
    } else if (RestoreRecovery::removeUnlistedCopy(restore) != RestoreRecovery::CopyKept) {
        warn(tr("A restore of the vault \"%1\" into %2 was cut short before it was complete. Nothing of it was kept; "
                "restore it again if you still want to.")
                 .arg(name, folder));
    } else {
        warn(tr("A restore of the vault \"%1\" was cut short before it was complete. What it left in %2 was not "
                "removed, since it could not be sure that the folder is still its own; the vault is not in your list. "
                "Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still "
                "want to.")
                 .arg(name, folder));
    }
    RestoreRecovery::removeRecordOf(file, restore.nonce);
    return false;
}
