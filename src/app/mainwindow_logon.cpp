// The logon page: the password proved on the vault list, the vaults loaded and shown; the lock
// that closes everything again, the auto-lock and the wait after too many failed logons.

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

namespace {

std::atomic<int> g_logonWaitStepMs { 600 };

const VYNFileSystemEntry *entryOf(const VYNFileSystemEntryList &list, const QString &name)
{
    for (const VYNFileSystemEntry &entry : list) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// The system's words where a vault folder is there but cannot be read; empty when it can, or
// when it is simply missing (a drive not attached, a folder removed).
QString folderReadFailure(const QString &folder)
{
    if (folder.isEmpty())
        return QString();
    const QByteArray name = QFile::encodeName(folder);
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? QString() : QString::fromLocal8Bit(std::strerror(errno));
    if (S_ISDIR(info.st_mode) && ::access(name.constData(), R_OK | X_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

// The list in memory emptied and written empty under the key.
bool putEmptyList(const QString &listFile, const VYNKey &key)
{
    VYNFileSystem::instance()->vaultList.clear();
    if (VYNFileSystem::saveToFile(listFile, VYNFileSystemEntryList(), key) == VYNException::NoError)
        return true;
    LOG_ERROR << "the empty vault list could not be written" << listFile;
    return false;
}

} // namespace

int MainWindow::logonWaitStepMs()
{
    return g_logonWaitStepMs.load();
}

void MainWindow::setLogonWaitStepMs(int ms)
{
    g_logonWaitStepMs.store(ms);
}

QString MainWindow::formText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

void MainWindow::inform(int icon, const QString &text)
{
    showMessage(icon, title(), text, { WindowText::tr("OK") });
}

void MainWindow::warn(const QString &text)
{
    inform(QMessageBox::Warning, text);
}

void MainWindow::on_ledPassword_returnPressed()
{
    logon();
}

void MainWindow::on_btnLogin_clicked(bool)
{
    logon();
}

void MainWindow::on_ledPassword_textChanged(const QString &text)
{
    ui->btnLogin->setEnabled(!text.isEmpty());
}

void MainWindow::logon()
{
    if (locking) {
        ui->ledPassword->clear();
        return;
    }
    const QString password = ui->ledPassword->text();
    setCursor(Qt::WaitCursor);
    mountNoticeGiven = false;
    pendingMountNotice.clear();
    const int result = doUnlock(password);
    if (result == Unlocked) {
        if (!hideHowTo)
            showHowTo();
        ui->actionDetails->setEnabled(true);
        ui->actionList->setEnabled(true);
        ui->actionThumbnail->setEnabled(true);
        ui->qSearchLed->setEnabled(true);
        extendToolsMenu();
        ui->centralStackedWidget->setCurrentIndex(1);
        if (autoLockTimer)
            autoLockTimer->setInterval(StartupChoices::autoLockInterval(autoLockMinutes));
        applyThumbnailMode();
        ui->actionDetails->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        setWindowTitle(title());
        LOG_INFO << "Logon succesful.";
        setLoggedInActionsVisible(true);
        refreshFolderTree();
        showContainer(VYNFileSystem::instance());
        searchIndexReady = false;
        connect(passwordReminder(), &VYNExpiredDate::expired, this, &MainWindow::actionPasswordExpired_triggered,
            Qt::UniqueConnection);
        reminder->check();
        // A date the check took back to now is kept so, also for the starts to come.
        if (reminder->date() != lastPasswordChange) {
            lastPasswordChange = reminder->date();
            if (reminder->save() == VYNSettings::Failed)
                LOG_ERROR << "the date of the password change could not be saved";
        }
        ui->qSearchLed->setFocus();
        startTimeOut();
        showMountNotice();
        showLockStoppedNotices();
        // What the looks after the loads found so far; those still looking tell it themselves.
        for (const QPointer<VYNVault> &vault : rootVaults())
            vault_leftoversFound(vault);
        // The vaults are loaded now: what a crash left in opened copies goes back into them.
        const VYNFileWatcher::Recovery recovered = fileWatcher->recoverKeptCopies();
        if (!recovered.text().isEmpty())
            inform(recovered.isWarning() ? QMessageBox::Warning : QMessageBox::Information, recovered.text());
        offerKeptCopies(recovered);
    } else if (result == WrongPassword) {
        LOG_INFO << "Incorrect password entered";
        warn(tr("Your password is not correct. Please try again."));
        ++failedLogonCount;
        if (failedLogonCount > 9)
            waitAfterFailedLogons();
        ui->ledPassword->setFocus();
    }
    ui->ledPassword->clear();
    setCursor(Qt::ArrowCursor);
}

void MainWindow::offerKeptCopies(const VYNFileWatcher::Recovery &recovered)
{
    if (recovered.offered.isEmpty())
        return;
    const int answer
        = showMessage(QMessageBox::Warning, title(), recovered.offerText(), { tr("Choose a Folder..."), tr("Later") });
    if (answer != 0)
        return;
    const QString folder = chooseVaultFolder(tr("Keep the Changes In"), QDir::homePath(), false);
    if (folder.isEmpty())
        return;
    QStringList left;
    VYNFileWatcher::keepOfferedIn(recovered.offered, folder, &left);
    // Each by its own place: the kept copies lie in folders of their own below the held one.
    if (!left.isEmpty())
        warn(tr("Some of the changes could not be put in %1; they stay where they are:\n%2")
                 .arg(folder, VYNFileWatcher::boxList(left)));
}

void MainWindow::extendToolsMenu()
{
    QMenu *menu = ui->menuTool;
    const QList<QAction *> extension { ui->actionChange_Password, ui->actionBackupAllVault, ui->actionRestore_Vault,
        ui->actionOptions };
    // Each logon appends the same tail: the one of the last logon goes first, so that the menu
    // holds it once.
    for (QAction *action : extension)
        menu->removeAction(action);
    while (!menu->actions().isEmpty() && menu->actions().constLast()->isSeparator()) {
        QAction *separator = menu->actions().constLast();
        menu->removeAction(separator);
        delete separator;
    }
    menu->addSeparator();
    menu->addAction(ui->actionChange_Password);
    menu->addAction(ui->actionBackupAllVault);
    menu->addAction(ui->actionRestore_Vault);
    menu->addSeparator();
    menu->addAction(ui->actionOptions);
}

void MainWindow::waitAfterFailedLogons()
{
    QProgressDialog wait(QString(), QString(), 0, 100, this, Qt::FramelessWindowHint);
    wait.setCancelButton(nullptr);
    wait.setWindowModality(Qt::WindowModal);
    wait.setStyleSheet(QStringLiteral("background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, "
                                      "stop:0 rgba(239, 239, 239, 255), stop:1 rgba(254, 254, 254, 255)); "
                                      "color:black; font: bold"));
    auto *label = new QLabel(tr("You have exceeded the maximum (10) login attempts. You must wait 1 minute before "
                                "trying to login again."));
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(label->text()) + 60);
    wait.setLabel(label);
    wait.adjustSize();
    wait.show();
    for (int i = 0; i < 100; ++i) {
        wait.setValue(i);
        Utils::waitWithEvents(logonWaitStepMs());
    }
    wait.setValue(100);
    failedLogonCount = 0;
}

int MainWindow::doUnlock(const QString &password)
{
    setEnabled(false);
    const auto enableAgain = qScopeGuard([this] { setEnabled(true); });
    try {
        const QString listFile = VaultServices::vaultListFileName();
        // Only a key the vault list accepts becomes the master key: the key of a mistyped password
        // would encrypt the next vault-list save.
        const VYNKey key = VYNKey::fromPassword(password, false);
        VYNFileSystem *root = VYNFileSystem::instance();
        // A locked window: the list of an earlier logon of this run is the one that counts.
        const bool listHeld = vaultListHeld && VaultServices::hasMasterKey();
        const int proof = provePassword(listFile, key, password);
        if (proof != Unlocked)
            return proof;
        VaultServices::setMasterKey(key);
        if (listHeld)
            rewriteLostVaultList(listFile, key);

        // After a lock the vault list is still here, with the changes made since it was read.
        if (root->childCount() == 0) {
            int loaded = root->loadVaultList(listFile, key);
            // The header accepted the key: the password is proven, only the list behind it is lost.
            if (loaded == VYNException::ReadFailed && setVaultListAside(listFile, key))
                loaded = VYNException::NoError;
            if (loaded != VYNException::NoError) {
                LOG_ERROR << "Failure reading the filesystems file during loading. Error=" << loaded;
                warn(tr("Failure reading the filesystems file (err=%1)").arg(loaded));
                return UnlockFailed;
            }
        }
        vaultListHeld = true;
        loggedIn = true;

        VYNSettings *settings = VYNSettings::instance();
        if (settings->value(QStringLiteral("Language"), QString()).toString() != ShellValues::currentLanguage) {
            LOG_INFO << "writing new language selection to settings file";
            settings->setValue(QStringLiteral("Language"), ShellValues::currentLanguage);
            if (settings->isDirty())
                settings->write();
        }
        if (loadVaultsOfRoot()) {
            // The list opened with this password: the chains a change cut short left behind are
            // brought up to it, and no other.
            PasswordChange::finishMarkedChains(root, key);
            return Unlocked;
        }
        // The logon page stays: nothing may act as if the user were logged on, nor may the vaults
        // loaded before the failure keep their timers and mounts behind it.
        loggedIn = false;
        saveAndUnloadVaults();
        return UnlockFailed;
    } catch (const VYNException &e) {
        loggedIn = false;
        warn(QString::fromUtf8(e.what()));
        return UnlockFailed;
    }
}

int MainWindow::provePassword(const QString &listFile, const VYNKey &key, const QString &password)
{
    // The key of the earlier logon is the proof at a locked window: a list file cut or swapped
    // meanwhile must neither let another password in nor be written over.
    if (VaultServices::hasMasterKey())
        return VaultServices::isMasterKey(key) ? int(Unlocked) : int(WrongPassword);
    const int check = VaultServices::checkPasswordFile(listFile, key);
    if (check == VYNCryptoFile::Done)
        return Unlocked;
    if (check == VYNCryptoFile::WrongKey)
        return WrongPassword;
    const QFileInfo list(listFile);
    if (check == VYNCryptoFile::CutShort || check == VYNCryptoFile::NotOurs || (!list.exists() && !list.isSymLink()))
        return startEmptyVaultList(listFile, key, password) ? int(Unlocked) : int(UnlockFailed);
    LOG_ERROR << "Failure reading the filesystems file during password check. Error=" << check;
    warn(tr("Failure reading the filesystems file (err=%1)").arg(check));
    return UnlockFailed;
}

bool MainWindow::startEmptyVaultList(const QString &listFile, const VYNKey &key, const QString &password)
{
    const bool missing = !QFileInfo::exists(listFile);
    LOG_ERROR << "the vault list" << listFile << (missing ? "is missing" : "is damaged before its key check");
    // Nothing can prove the password against this list: it becomes the logon password only when
    // the user says so and types it once more.
    const QString offer = missing
        ? tr("The vault list %1 is missing, so your password cannot be checked against it. You can start with an "
             "empty list. The password you type next then becomes your logon password, and you add your vaults "
             "again with Add Existing Vault, which checks each vault's own password.")
        : tr("The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You "
             "can set it aside and start with an empty list. The password you type next then becomes your logon "
             "password, and you add your vaults again with Add Existing Vault, which checks each vault's own "
             "password.");
    const int answer = showMessage(QMessageBox::Warning, title(), offer.arg(QDir::toNativeSeparators(listFile)),
        { tr("Start an empty list"), WindowText::tr("Cancel") });
    if (answer != 0)
        return false;
    VYNInputDialog prompt(this, title(), tr("Type the password once more. It becomes your logon password:"));
    prompt.setTextEchoMode(QLineEdit::Password);
    DialogHostRun::tieToLock(*this, &prompt);
    if (ModalRunner::runModal(&prompt) != QDialog::Accepted)
        return false;
    if (prompt.textValue() != password) {
        warn(tr("The two passwords are not the same. Nothing was changed."));
        return false;
    }
    if (missing ? writeEmptyVaultList(listFile, key) : setVaultListAside(listFile, key))
        return true;
    warn(tr("Failure reading the filesystems file (err=%1)").arg(VYNException::ReadFailed));
    return false;
}

bool MainWindow::writeEmptyVaultList(const QString &listFile, const VYNKey &key)
{
    if (!putEmptyList(listFile, key))
        return false;
    warn(tr("An empty vault list was made in %1, under the password you typed. Your vaults themselves were not "
            "touched: add each of them again with Add Existing Vault.")
             .arg(QDir::toNativeSeparators(listFile)));
    return true;
}

bool MainWindow::setVaultListAside(const QString &listFile, const VYNKey &key)
{
    LOG_ERROR << "the vault list" << listFile << "is damaged";
    const QString aside = VYNVault::setDamagedAside(listFile);
    if (aside.isEmpty())
        return false;
    // An empty list in its place: the next logon reads it without a word, and what is added is kept.
    if (!putEmptyList(listFile, key)) {
        // Told as written it would not be: the damaged list goes back where it was.
        if (::rename(QFile::encodeName(aside).constData(), QFile::encodeName(listFile).constData()) != 0)
            LOG_ERROR << "the damaged vault list stays aside as" << aside;
        return false;
    }
    warn(tr("The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its "
            "place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.")
             .arg(QDir::toNativeSeparators(aside)));
    return true;
}

bool MainWindow::loadVaultsOfRoot()
{
    RestoreRecovery::Record swap;
    const bool swapRecorded = settleRestoreRecord(&swap);
    VYNFileSystem *root = VYNFileSystem::instance();
    // Told once, after the loop: a folder there that cannot be read is not a missing one.
    QStringList notRead;
    const auto tellNotRead = qScopeGuard([this, &notRead] {
        if (notRead.isEmpty())
            return;
        warn(tr("These vaults could not be read, so they were not opened:\n\n%1\n\nCheck that each folder is "
                "there and that you may open it, then lock and log on again.")
                 .arg(notRead.join(QLatin1Char('\n'))));
    });
    for (const QPointer<VYNVault> &vault : rootVaults()) {
        if (!vault)
            continue;
        try {
            const VYNFileSystemEntry *entry = entryOf(root->vaultList, vault->getName());
            const bool flashVault = entry && VYNFileSystem::isFlashDriveType(entry->vaultType);
            const bool driveAttached = flashVault && VYNStickManager::contains(entry->driveOrHost);
            // The drive may sit on another mount point than when the list was read.
            if (driveAttached)
                vault->setVaultDir(VYNFileSystem::entryFolder(*entry));
            const QString folder = vault->getVaultDir();
            if (vault->isLoaded()) {
                reconnectLoadedVault(vault);
                continue;
            }
            const QString unreadable = folderReadFailure(folder);
            if (!unreadable.isEmpty()) {
                LOG_ERROR << "the folder of vault" << vault->getName() << "cannot be read:" << folder << unreadable;
                notRead << tr("\"%1\" in %2: %3").arg(vault->getName(), QDir::toNativeSeparators(folder), unreadable);
                continue;
            }
            settleCutRestore(vault, folder, swapRecorded ? &swap : nullptr);
            if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
                Utils::platformPathHook(folder);
                vault->readVaultVersion();
                if (loadOneVault(vault))
                    startVaultWork(vault);
                continue;
            }
            if (!driveAttached)
                continue;
            const int answer = askQuestion(QMessageBox::Question, title(),
                tr("The vault on your Flash Drive is missing, do you want to create a new one?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer == QMessageBox::Yes && !recreateFlashVault(vault))
                return false;
        } catch (const VYNException &e) {
            warn(QString::fromUtf8(e.what()));
        }
    }
    return true;
}

void MainWindow::reconnectLoadedVault(VYNVault *vault)
{
    // Left loaded, unmounted, by a lock whose save failed: nothing to read again. Its later
    // failures are the window's to tell again, the save is tried once more and the mount comes back.
    connectVault(vault);
    const QString folder = vault->getVaultDir();
    const QString unreadable = folderReadFailure(folder);
    if (!unreadable.isEmpty()) {
        LOG_ERROR << "the folder of loaded vault" << vault->getName() << "cannot be read:" << folder << unreadable;
        warn(tr("The vault \"%1\" is open with the changes it could not save, but its folder %2 cannot be read: "
                "%3\n\nCheck that the folder is there and that you may open it: the changes are saved once it "
                "can be written. Until then, do not exit the program.")
                 .arg(vault->getName(), QDir::toNativeSeparators(folder), unreadable));
        return;
    }
    // Pulled while open: taken back where its folder is as this program left it; else the save
    // is refused, and told.
    if (vault->driveRefusal() != 0)
        vault->reconnectFolder(folder);
    if (vault->saveIfNeeded() != VYNException::NoError)
        warn(VaultClosing::notSavedText(vault));
    vault->startMount();
}

bool MainWindow::loadOneVault(VYNVault *vault)
{
    const QPointer<VYNVault> guarded(vault);
    int result = runVaultLoad(vault);
    const QString refusal = result != VYNException::NoError ? vault->loadRefusal() : QString();
    if (!refusal.isEmpty()) {
        // Nothing to repair: what stands there is none of the vault's, and stays as it is.
        warn(tr("The vault \"%1\" cannot be opened: one of its lock files is not this program's own. %2\n\nRemove "
                "it from the vault's folder %3, then lock and log on again.")
                 .arg(vault->getName(), refusal, QDir::toNativeSeparators(vault->getVaultDir())));
        return false;
    }
    if (result != VYNException::NoError && !vault->isLoaded()) {
        const IndexOffer offer = offerIndexRepair(vault);
        if (!guarded || offer == IndexOffer::Declined)
            return false;
        if (offer == IndexOffer::Repaired) {
            // The rebuilt tree was saved; the vault is read from it as at any logon.
            vault->clear();
            result = runVaultLoad(vault);
        }
    }
    if (result == VYNException::NoError && vault->isLoaded()) {
        tellJournalLoss(vault);
        return true;
    }
    LOG_ERROR << "vault" << vault->getName() << "could not be loaded, result" << result;
    // A load that failed after reading the index leaves nothing loaded behind.
    if (vault->isLoaded())
        vault->unload();
    warn(tr("%1 could not be opened.").arg(vault->getName()));
    return false;
}

int MainWindow::runVaultLoad(VYNVault *vault)
{
    QFuture<int> task = QtConcurrent::run([vault] {
        try {
            return vault->load();
        } catch (const VYNException &e) {
            LOG_ERROR << "loading vault failed:" << e.what();
            return int(e.code());
        } catch (const std::exception &e) {
            LOG_ERROR << "loading vault failed:" << e.what();
            return int(VYNException::GeneralError);
        }
    });
    while (!task.isFinished())
        Utils::waitWithEvents(10);
    return task.result();
}

void MainWindow::startVaultWork(VYNVault *vault)
{
    vault->startTimers();
    LOG_INFO << "Index file read succesful";
    connectVault(vault);
    sync.startScan(vault);
    const QString name = vault->getName();
    const bool versioning
        = VYNSettings::globalValue(QStringLiteral("Settings/%1/versioning").arg(name), false).toBool();
    const int versions = VYNSettings::globalValue(QStringLiteral("Settings/%1/NumberOfVersions").arg(name), 0).toInt();
    if (versions >= 1 && versioning)
        startArchivePass(vault);
}

void MainWindow::startArchivePass(VYNVault *vault)
{
    // Its revisions would be written into a vault another copy of the program changes.
    if (skipWrittenElsewhere(vault,
            tr("The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the "
               "program.")))
        return;
    // The vault waits for its tasks before it goes, so the pass never outlives it.
    VYNArchive::startArchive(vault, ShellValues::backupFolder);
}

bool MainWindow::recreateFlashVault(VYNVault *vault)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    const QString folder = vault->getVaultDir();
    const QString oldName = vault->getName();
    if (!FileUtils::mkpath(folder))
        LOG_ERROR << "cannot create the vault folder" << folder;
    Utils::platformPathHook(folder);
    if (selectedVault == vault)
        selectedVault = nullptr;
    {
        VYNItemTryLocker locker(root, true);
        root->freeChild(vault);
    }
    root->removeVaultItem(oldName);

    const VYNKey key;
    VYNVault *fresh = root->addVault(uniqueVaultName(), folder, CipherAes512, key);
    connectVault(fresh);
    fresh->setLoaded(true);
    // Its changes are saved by the heartbeat like those of every other loaded vault.
    fresh->startTimers();

    VYNKey wrapped = key;
    wrapped.encrypt(VaultServices::masterKey());
    if (VYNKeyChain(fresh->getKeyChainFileName()).setKey(QString(), wrapped) != 0)
        LOG_ERROR << "unable to write key file";

    root->addVaultItem(fresh);
    if (root->saveToFile(VaultServices::vaultListFileName(), VaultServices::masterKey()) != 0) {
        LOG_ERROR << "error saving vault list";
        return false;
    }
    fresh->saveVaultVersion();
    if (fresh->save() >= 1) {
        QMessageBox box(QMessageBox::Information, title(),
            tr("Unable to write vault structure. This program cannot continue."), QMessageBox::Ok, this);
        DialogHostRun::tieToLock(*this, &box);
        ModalRunner::runModal(&box);
        return false;
    }
    return true;
}

void MainWindow::showHowTo()
{
    valmora_howto howTo;
    howTo.setWindowTitle(title() + tr(" - How to"));
    howTo.setDoNotShowAgain(hideHowTo);
    if (DialogHostRun::runTiedToAutoLock(*this, &howTo) != QDialog::Accepted)
        return;
    if (howTo.doNotShowAgain() == hideHowTo)
        return;
    hideHowTo = howTo.doNotShowAgain();
    VYNSettings *settings = VYNSettings::instance();
    settings->setValue(QStringLiteral("doNotShowHowTo"), hideHowTo);
    if (settings->isDirty())
        settings->write();
}

void MainWindow::showPasswordHint()
{
    QMessageBox box(QMessageBox::Information, title(),
        QStringLiteral("%1: %2   ").arg(tr("Password Hint"), passwordHint), QMessageBox::Ok, this);
    DialogHostRun::tieToLock(*this, &box);
    ModalRunner::runModal(&box);
}

void MainWindow::on_btnVirKeyBoard_clicked()
{
    // The logon itself still waits for Return or the button.
    Vir_KeyPad_Dialog::enterInto(ui->ledPassword, windowTitle(), [this](Vir_KeyPad_Dialog &keypad) {
        DialogHostRun::tieToAutoLock(*this, &keypad);
        startTimeOut();
    });
}

LockHold::LockHold(MainWindow &window)
    : window(window)
{
    window.holdLock();
}

LockHold::~LockHold()
{
    window.releaseLock();
}

void MainWindow::holdLock()
{
    if (lockHolds++ == 0)
        stopTimeOut();
}

void MainWindow::releaseLock()
{
    if (lockHolds == 0 || --lockHolds > 0)
        return;
    startTimeOut();
    if (std::exchange(lockPending, false))
        on_actionLock_triggered();
}

void MainWindow::on_actionLock_triggered()
{
    if (lockHolds > 0) {
        // Cut off, the run would leave a vault half copied or go on behind the logon page.
        if (!lockPending)
            LOG_INFO << "lock waits for the run in progress";
        lockPending = true;
        // A sync stops at its next file for it; a backup or a restore is waited for.
        emit lockDeferred();
        if (!syncRunning)
            ui->statusBar->showMessage(
                tr("The program locks as soon as the backup or restore in progress has finished."));
        return;
    }
    if (locking)
        return;
    locking = true;
    const auto lockDone = qScopeGuard([this] { locking = false; });
    // The old countdown must not fire during the next logon.
    stopTimeOut();
    loggedIn = false;
    vaultEntered = false;
    ui->qSearchLed->clear();
    emit appLocked();
    for (QMessageBox *box : findChildren<QMessageBox *>())
        box->reject();
    ui->centralStackedWidget->setCurrentIndex(0);
    // Until the lock is over a password typed here could not be taken: the page says so rather
    // than clearing it unread.
    const QString placeholder = ui->ledPassword->placeholderText();
    ui->ledPassword->setEnabled(false);
    ui->btnLogin->setEnabled(false);
    ui->btnVirKeyBoard->setEnabled(false);
    ui->ledPassword->setPlaceholderText(tr("Please wait"));
    const auto logonAgain = qScopeGuard([this, placeholder] {
        ui->ledPassword->setPlaceholderText(placeholder);
        ui->ledPassword->setEnabled(true);
        ui->btnVirKeyBoard->setEnabled(true);
        ui->btnLogin->setEnabled(!ui->ledPassword->text().isEmpty());
        if (isLoginPageShown())
            ui->ledPassword->setFocus();
    });
    ui->statusBar->clearMessage();
    ui->qSearchLed->setEnabled(false);
    if (fileWatcher)
        fileWatcher->clear();
    ui->actionDetails->setEnabled(false);
    ui->actionList->setEnabled(false);
    ui->actionThumbnail->setEnabled(false);

    // The search-index rebuild and the other walks hold plain item pointers: told to stop by
    // appLocked, they end before any vault is unloaded. Walks that outlast the wait keep the
    // vaults loaded, unmounted, until they are over.
    const bool walksEnded = waitForItemTasks("lock:");

    VYNFileSystem *root = VYNFileSystem::instance();
    QList<QPointer<VYNVault>> vaults;
    try {
        vaults = rootVaults();
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
    for (const QPointer<VYNVault> &vault : qAsConst(vaults)) {
        if (!vault || !vault->isLoaded())
            continue;
        if (walksEnded) {
            // A vault whose save failed stays loaded with its changes; the warning names it. Its
            // mount goes all the same, before the warning waits for the user: nothing reaches it
            // behind the logon page.
            QString message;
            const int closed = VaultClosing::saveAndUnload(vault, &message);
            if (closed != VaultClosing::Closed && closed != VaultClosing::NotLoaded && vault) {
                vault->stopMount();
                warn(message);
            }
        } else {
            vault->stopMount();
        }
        if (!vault)
            continue;
        disconnect(vault, &VYNVault::vaultChanged, this, nullptr);
        disconnect(vault, &VYNVault::vaultRefresh, this, nullptr);
        disconnect(vault, &VYNVault::itemSyncScan, this, nullptr);
        disconnect(vault, &VYNVault::vaultDamaged, this, nullptr);
        disconnect(vault, &VYNVault::itemsChanged, this, nullptr);
        disconnect(vault, &VYNVault::mountFailed, this, nullptr);
        disconnect(vault, &VYNVault::saveFailed, this, nullptr);
        disconnect(vault, &VYNVault::folderChangedElsewhere, this, nullptr);
        disconnect(vault, &VYNVault::conflictsKept, this, nullptr);
        disconnect(vault, &VYNVault::storedDataDamaged, this, nullptr);
        disconnect(vault, &VYNVault::driveRemoved, this, nullptr);
    }

    showContainer(root);
    setLoggedInActionsVisible(false);
    statusIcon->hide();
    statusText->clear();
    statusText->hide();
    ui->passwordHint->setVisible(!passwordHint.isEmpty());
    trackItemTask(QtConcurrent::run([] { VYNSearchIndex::instance()->truncateSearchIndex(); }));
    if (!walksEnded)
        unloadWhenItemTasksEnd();
}

void MainWindow::timeout_timer()
{
    if (autoLockTimer && autoLockTimer->interval() != 0)
        on_actionLock_triggered();
}
