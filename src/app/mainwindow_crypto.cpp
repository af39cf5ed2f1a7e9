// Files into a vault and out again, and local copies: each batch runs on the GUI thread with a
// progress dialog of its own and, for the vault, one crypto worker started once per file.

#include "mainwindow.h"

#include "commandguard.h"
#include "cryptobatch.h"
#include "dialogcommon.h"
#include "dialoghost.h"
#include "fileutils.h"
#include "shellvalues.h"
#include "utils.h"
#include "vyncryptothread.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfiledialog.h"
#include "vynfilesystem.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynprogressdialog.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QStorageInfo>

#include <algorithm>
#include <optional>

namespace {

QString missingFileText(const QString &path)
{
    return QCoreApplication::translate("VYNFile", "File %1 does not exist").arg(path);
}

quint64 lowered(quint64 remaining, qint64 size)
{
    const quint64 bytes = quint64(qMax<qint64>(0, size));
    return remaining > bytes ? remaining - bytes : 0;
}

// One batch's worker and progress dialog, wired as every batch wires them. The dialog goes
// first when the batch returns, and the worker never runs by then.
class BatchTools
{
public:
    // With a notice, a lock during the batch is told after the next logon with that text.
    BatchTools(MainWindow *window, const QString &lockNotice)
        : dialog(window, &window->progressDialogs)
        , window(window)
        , lockNotice(lockNotice)
    {
        QObject::connect(window, &MainWindow::appLocked, &dialog, [this] { stoppedByLock = true; });
        QObject::connect(&worker, &VYNCryptoThread::progress, &dialog, &VYNProgressDialog::crypto_progress);
        QObject::connect(&worker, &VYNCryptoThread::VYNCryptToError, window, &MainWindow::crypto_Message);
        QObject::connect(&worker, &VYNCryptoThread::VYNFileAccessDeny, window, &MainWindow::crypto_AccessDeny_Message);
        QObject::connect(&worker, &VYNCryptoThread::VYNCryptToError, &dialog, &VYNProgressDialog::crypto_Message);
        QObject::connect(
            &worker, &VYNCryptoThread::VYNFileAccessDeny, &dialog, &VYNProgressDialog::crypto_AccessDeny_Message);
        QObject::connect(&dialog, &VYNProgressDialog::canceled, &worker, &VYNCryptoThread::progress_canceled);
        // The lock stops the batch: the worker ends after its current block and removes what
        // it wrote of the file.
        QObject::connect(window, &MainWindow::appLocked, &dialog, &VYNProgressDialog::cancel);
        if (window->cryptoFreeDisk)
            worker.freeDisk = window->cryptoFreeDisk;
    }

    // The dialog shown at the start of a batch of local files, their sizes as its total.
    void showFor(const QStringList &localPaths)
    {
        const quint64 total = quint64(qMax<qint64>(0, FileUtils::listSize(localPaths)));
        dialog.reset();
        dialog.show();
        dialog.setTotalSize(total);
        dialog.setRemainingSize(total);
    }

    // Runs the job set in the worker while the window's events flow; its result.
    int run()
    {
        worker.start();
        // Polled in 1 ms steps, but left as soon as the worker ends: with many small files the
        // step would otherwise cost more than the file.
        while (!worker.wait(1))
            QCoreApplication::processEvents();
        // What the worker sent last (its messages, the final percent) arrives while the batch
        // and its dialog are still there.
        QCoreApplication::processEvents();
        return worker.result;
    }

    // Every entry was taken: a lock from here on (at the closing box) stopped nothing.
    void allTaken() { workDone = true; }

    ~BatchTools()
    {
        if (stoppedByLock && !workDone && !lockNotice.isEmpty())
            window->noteLockStopped(lockNotice);
    }

    VYNCryptoThread worker;
    VYNProgressDialog dialog;
    MainWindow *window;
    QString lockNotice;
    bool stoppedByLock = false;
    bool workDone = false;
};

bool firstIsFolder(const QStringList &paths)
{
    return !paths.isEmpty() && QFileInfo(paths.first()).isDir();
}

// Adds the folder of an encrypt entry below its container unless it is there; a missing
// container is skipped. True when the folder is there afterwards.
bool addFolderEntry(const QString &containerPath, const QString &vaultPath)
{
    auto *container = qobject_cast<VYNItemContainer *>(VYNFileSystem::instance()->getItemByPath(containerPath));
    if (!container)
        return false;
    const QString name = vaultPath.mid(vaultPath.lastIndexOf(QLatin1Char('/')) + 1);
    VYNItemTryLocker locker(container, true);
    if (VYNItem *existing = container->findChild(name))
        return qobject_cast<VYNItemContainer *>(existing) != nullptr;
    return container->addFolder_imp(name) != nullptr;
}

// A container by its path, for work that lets events run: meanwhile a lock may unload its vault
// or a command remove it, and the item is then detached and freed on a later pass.
class HeldContainer
{
public:
    explicit HeldContainer(const QString &path)
        : path(path)
        , item(qobject_cast<VYNItemContainer *>(VYNFileSystem::instance()->getItemByPath(path)))
    {
    }
    // Null once it left its loaded vault.
    VYNItemContainer *get() const
    {
        if (!item || VYNFileSystem::instance()->getItemByPath(path) != item.data())
            return nullptr;
        VYNItemContainer *vault = item->vaultContainer();
        return vault && vault->isLoaded() ? item.data() : nullptr;
    }

private:
    QString path;
    QPointer<VYNItemContainer> item;
};

enum class LockWait { Taken, TimedOut, Gone };

// The container's write lock, waited for with the window's events flowing, as long as the
// container stays in its vault.
LockWait lockWithEvents(const HeldContainer &held, std::optional<VYNItemTryLocker> &lock)
{
    QElapsedTimer clock;
    clock.start();
    bool logged = false;
    for (;;) {
        VYNItemContainer *container = held.get();
        if (!container)
            return LockWait::Gone;
        try {
            lock.emplace(container, true, 0);
            return LockWait::Taken;
        } catch (const VYNException &e) {
            if (e.code() != VYNException::Locked)
                throw;
        }
        if (clock.elapsed() >= VYNItemTryLocker::defaultTimeout())
            return LockWait::TimedOut;
        if (!logged) {
            LOG_DEBUG << "Waiting for VYNItem to unlock.";
            logged = true;
        }
        Utils::waitWithEvents(10);
    }
}

// What a batch does after one run of a file.
enum class AfterRun { NextEntry, RunAgain, EndBatch };

// What one encryption keeps from file to file.
struct EncryptState
{
    bool ok = true;
    bool yesToAll = false;
    bool overwriteThis = false; // " Yes " for the current file
};

enum class ReplaceAnswer { Yes, YesToAll, No, None };

// The replace question has the same three buttons in every batch, one file or many.
ReplaceAnswer askReplace(MainWindow *window, const QString &question)
{
    const int answer = window->showMessage(QMessageBox::Question, window->title(), question,
        QStringList { WindowText::tr(" Yes "), WindowText::tr("Yes to All"), WindowText::tr(" No ") });
    if (answer < 0)
        return ReplaceAnswer::None;
    if (answer == 0)
        return ReplaceAnswer::Yes;
    return answer == 1 ? ReplaceAnswer::YesToAll : ReplaceAnswer::No;
}

// A file went in, or one could not for want of space: the status bar's figures of its vault,
// read again, and the window repainted.
void showStored(MainWindow *window, const QString &folderPath)
{
    if (auto *container = qobject_cast<VYNItemContainer *>(VYNFileSystem::instance()->getItemByPath(folderPath))) {
        VYNItemTryLocker locker(container, false);
        window->updateVaultStats(container);
    }
    window->update();
}

// Which file did not go in, and on which drive room is wanting: the vault keeps what its next
// save needs, so the drive may still show a little room.
QString diskFullText(const TransferEntry &entry, const QString &folderPath)
{
    QString drive = folderPath;
    VYNVault *vault = nullptr;
    auto *container = qobject_cast<VYNItemContainer *>(VYNFileSystem::instance()->getItemByPath(folderPath));
    if (container && container->getVault(vault) == VYNItem::VaultFound)
        drive = MainWindow::driveNameOf(vault->getVaultDir());
    return MainWindow::tr("The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less "
                          "room than the vault needs to save its changes.\n\nMake room on that drive, for example by "
                          "deleting files you no longer need, and add the file again.")
        .arg(QDir::toNativeSeparators(entry.localPath), drive);
}

} // namespace

QString MainWindow::driveNameOf(const QString &folder)
{
    // Where the mount table does not hold the drive (a chroot), the folder itself.
    const QStorageInfo storage(folder);
    return QDir::toNativeSeparators(storage.isValid() ? storage.rootPath() : folder);
}

namespace {

// The boxes and questions of one encrypt run's result, and what the batch does next.
AfterRun afterEncryptRun(
    MainWindow *window, BatchTools &tools, const TransferEntry &entry, int result, EncryptState &state)
{
    const bool cancelFlag = tools.worker.canceled;
    switch (result) {
    case VYNException::NoError:
        state.ok = state.ok && !cancelFlag;
        return AfterRun::NextEntry;
    case VYNException::DiskFull:
        // The status line beside the box shows the space the drive has left now.
        showStored(window, tools.worker.targetFolder);
        window->inform(QMessageBox::Information, diskFullText(entry, tools.worker.targetFolder));
        tools.dialog.cancel();
        return AfterRun::EndBatch;
    case VYNException::InvalidName:
        window->askQuestion(QMessageBox::Information, window->title(),
            MainWindow::tr("The filename %1 contains characters that are not allowed on all platforms.")
                .arg(entry.vaultPath),
            QMessageBox::Ok, QMessageBox::Ok);
        state.ok = false;
        return AfterRun::NextEntry;
    case VYNException::FileExists: {
        // Its place in the vault: a batch may hold several files of one name in other folders.
        const QString question
            = MainWindow::tr("%1 already contains a file name '%2'. Would you like to replace the existing file?")
                  .arg(window->title(), entry.vaultPath);
        const ReplaceAnswer answer = askReplace(window, question);
        if (answer == ReplaceAnswer::No) {
            tools.dialog.cancel();
            return AfterRun::EndBatch;
        }
        if (answer == ReplaceAnswer::Yes) {
            state.overwriteThis = true;
            state.yesToAll = false;
        } else if (answer == ReplaceAnswer::YesToAll) {
            state.yesToAll = true;
        }
        state.ok = state.ok && !cancelFlag;
        return AfterRun::RunAgain;
    }
    case VYNException::EncryptFailed:
        window->askQuestion(QMessageBox::Information, window->title(),
            MainWindow::tr("It is not possible to encrypt the selected file. This may be due to a restriction of the "
                           "USB flash drive file system or the drive is full."),
            QMessageBox::Ok, QMessageBox::Ok);
        state.ok = false;
        return AfterRun::NextEntry;
    case VYNException::ReadFailed:
        // The target folder's index cannot be read: nothing goes into it.
        window->warn(VYNItemContainer::damagedFolderText(tools.worker.targetFolder));
        tools.dialog.cancel();
        return AfterRun::EndBatch;
    case VYNException::FileNotFound: {
        const int answer
            = window->showMessage(QMessageBox::Information, window->title(), missingFileText(entry.localPath),
                QStringList { WindowText::tr("Try Again"), WindowText::tr("Ignore"), WindowText::tr("Cancel") });
        if (answer == 2) {
            tools.dialog.cancel();
            return AfterRun::EndBatch;
        }
        state.ok = state.ok && !cancelFlag;
        return answer == 0 ? AfterRun::RunAgain : AfterRun::NextEntry;
    }
    default:
        LOG_DEBUG << "Unhandled error while encrypting items ";
        tools.dialog.cancel();
        return AfterRun::EndBatch;
    }
}

// Browsing in the file dialog counts as activity, as its presses and keys do.
void connectFileDialog(MainWindow *window, VYNFileDialog *dialog)
{
    QObject::connect(dialog, &QFileDialog::currentChanged, window, &MainWindow::startTimeOut);
    QObject::connect(dialog, &QFileDialog::directoryEntered, window, &MainWindow::startTimeOut);
    QObject::connect(dialog, &QFileDialog::filterSelected, window, &MainWindow::startTimeOut);
    QObject::connect(dialog, &QWidget::customContextMenuRequested, window, &MainWindow::startTimeOut);
}

// Removes the item of a vault file whose storage file is gone, then saves and shows its folder;
// nothing when the folder left its vault during the wait for its lock (the lock unloaded it).
void deleteFileReference(MainWindow *window, const QString &vaultPath)
{
    const int cut = vaultPath.lastIndexOf(QLatin1Char('/'));
    const HeldContainer held(vaultPath.left(qMax(0, cut)));
    VYNItemContainer *container = nullptr;
    {
        std::optional<VYNItemTryLocker> lock;
        const LockWait wait = lockWithEvents(held, lock);
        if (wait == LockWait::Gone) {
            LOG_INFO << "file reference not deleted: its folder left the vault" << vaultPath;
            return;
        }
        if (wait == LockWait::TimedOut) {
            window->warn(VYNException::standardText(VYNException::Locked));
            return;
        }
        container = held.get();
        // The file itself: siblings may differ from its name in case only, and theirs are whole.
        const QString name = vaultPath.mid(cut + 1);
        VYNItem *missing = nullptr;
        for (int i = 0; i < container->childCount_imp() && !missing; ++i) {
            auto *file = qobject_cast<VYNFile *>(container->childAt_imp(i));
            if (file && file->getName() == name && !QFileInfo::exists(file->getFullPhysicalFileName_imp()))
                missing = file;
        }
        if (missing)
            container->removeItem_imp(missing);
    }
    // Saved without the folder's lock held: a save takes its vault's save mutex first.
    window->saveChanges(container);
    window->showContainer(container);
}

// Asks before a local file is replaced; false ends the batch: " No ", or no answer at all (the
// lock closed the box), so nothing is replaced without one.
bool mayReplaceLocalFile(MainWindow *window, const QString &path, bool &yesToAll)
{
    const ReplaceAnswer answer = askReplace(window,
        MainWindow::tr("The folder already contains a file '%1'. Would you like to replace the existing file?")
            .arg(path));
    if (answer == ReplaceAnswer::No || answer == ReplaceAnswer::None)
        return false;
    yesToAll = yesToAll || answer == ReplaceAnswer::YesToAll;
    return true;
}

// The boxes and questions of one decrypt run's result, and what the batch does next; any result
// but 0 clears ok, which ends the batch after the file.
// Why an item's name cannot be taken by the folder it is saved to, for the end box.
QString refusedNameLine(const TransferEntry &entry)
{
    const QString name = entry.localPath.mid(entry.localPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString why = FileUtils::fitsDiskName(name)
        ? MainWindow::tr("its name has a character that is not allowed on all platforms (\\ / : * ? \" < > |)")
        : MainWindow::tr("its name is longer than the disk allows (255 bytes)");
    return MainWindow::tr("%1: %2").arg(entry.vaultPath, why);
}

QString damagedFolderLine(const QString &vaultPath)
{
    return MainWindow::tr("%1: %2").arg(vaultPath,
        MainWindow::tr("its folder index is damaged and cannot be read; repair the vault (Vault properties, "
                       "\"Repair vault\")"));
}

AfterRun afterDecryptRun(MainWindow *window, const TransferEntry &entry, int result, bool &ok)
{
    switch (result) {
    case VYNException::NoError:
        if (ok)
            window->refreshLocalView(QString());
        return AfterRun::NextEntry;
    case VYNException::FileNotFound: {
        window->setCursor(Qt::ArrowCursor);
        const int answer = window->showMessage(QMessageBox::Question, window->title(), missingFileText(entry.vaultPath),
            QStringList { WindowText::tr("Try Again"), WindowText::tr("Ignore"), WindowText::tr("Cancel"),
                WindowText::tr("Delete file reference") });
        ok = false;
        if (answer == 0)
            return AfterRun::RunAgain;
        if (answer == 3)
            deleteFileReference(window, entry.vaultPath);
        break;
    }
    case VYNException::ReadFailed:
        // Refused before anything was written: a shorter copy would pass for the whole file.
        window->warn(MainWindow::tr("The file %1 was not saved: its stored data in the vault is cut short or "
                                    "damaged and cannot be read whole. Nothing was written for it. Restore the vault "
                                    "from a backup to get the whole file back.")
                         .arg(entry.vaultPath));
        break;
    default:
        // The worker's error signals have shown their boxes.
        break;
    }
    ok = false;
    return AfterRun::NextEntry;
}

} // namespace

void MainWindow::noteLockStopped(const QString &notice)
{
    if (!lockStoppedNotices.contains(notice))
        lockStoppedNotices.append(notice);
}

void MainWindow::showLockStoppedNotices()
{
    // Named once the user is back: a lock or an unload cut these writes through the mount short.
    for (const QPointer<VYNVault> &vault : rootVaults()) {
        if (!vault)
            continue;
        for (const QString &path : vault->takeCutWrites())
            noteLockStopped(tr("%1 was being written through the folder in My Vaults when the vault was locked: check "
                               "that it is whole.")
                                .arg(path));
    }
    if (lockStoppedNotices.isEmpty())
        return;
    const QString text = lockStoppedNotices.join(QStringLiteral("\n\n"));
    lockStoppedNotices.clear();
    warn(text);
}

void MainWindow::crypto_Message(QString message)
{
    warn(message);
}

void MainWindow::crypto_AccessDeny_Message(QString message)
{
    warn(message);
}

void MainWindow::on_actionAdd_Files_triggered()
{
    AutoLockPause countdown(*this);
    try {
        auto *container = qobject_cast<VYNItemContainer *>(selectedItem());
        if (!container)
            internalFailure(1441, "on_actionAdd_Files_triggered", "container", "../shared/mainwindow_shared");
        bool canAdd = false;
        QString targetPath;
        {
            VYNItemTryLocker locker(container, false);
            VYNVault *vault = nullptr;
            if (container->getVault(vault) != VYNItem::VaultFound) {
                LOG_ERROR << "getVault failed";
                return;
            }
            ShellValues::currentVaultCipherId = vault->getCipherId();
            canAdd = container->canAddFiles();
            targetPath = container->getFullName();
        }
        if (!canAdd) {
            warn(tr("Cannot add files here."));
            return;
        }
        if (refuseReadOnlyVault(container))
            return;
        // Named as the other dialogs of the window are: its title, then its own name.
        VYNFileDialog dialog(this, title() + tr(" - Select Files to Encrypt"), QString(), QString());
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setLabelText(QFileDialog::Accept, tr("Encrypt"));
        connectFileDialog(this, &dialog);
        if (DialogHostRun::runTiedToAutoLock(*this, &dialog) != QDialog::Accepted)
            return;
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty())
            return;
        encryptItems(targetPath, files);
        saveAndShowContainer(targetPath);
        selectCurrentFolderInTree();
        unloadVaultsIfLocked();
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionDecrypt_File_triggered()
{
    AutoLockPause countdown(*this);
    VYNFileDialog dialog(this, Qt::WindowFlags());
    dialog.setWindowTitle(tr("Please choose a folder to extract the file(s) to:"));
    dialog.setDirectory(QStringLiteral("/"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(dialog.options() | QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    connectFileDialog(this, &dialog);
    if (DialogHostRun::runTiedToAutoLock(*this, &dialog) != QDialog::Accepted)
        return;
    const QString target = dialog.selectedFiles().value(0);
    if (target.isEmpty())
        return;
    try {
        decryptItems(selectedItems(), target);
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

bool MainWindow::encryptItems(const QString &containerPath, const QStringList &sources, QStringList *written)
{
    // Taken once: a batch started inside this one's event processing may change what the
    // caller holds.
    const QString targetPath = containerPath;
    const QStringList localPaths = sources;
    if (written)
        written->clear();
    // Refused once for the whole batch: each file would fail alone, and what went in
    // would wait in memory for a save that cannot come.
    if (refuseReadOnlyVault(VYNFileSystem::instance()->getItemByPath(targetPath)))
        return false;

    BatchTools tools(this,
        tr("The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left "
           "out. Add them again.")
            .arg(targetPath));
    VYNProgressDialog &dialog = tools.dialog;
    VYNCryptoThread &worker = tools.worker;
    tools.showFor(localPaths);

    EncryptState state;
    TransferList entries;
    state.ok
        = Utils::expandDirTree(localPaths, entries, QString(), QString(), Utils::KeepLinksBelow) == Utils::Expanded;
    dialog.setShowFilePercent(firstIsFolder(localPaths) || entries.size() > 1);
    // Only regular files go into a vault; FIFOs, sockets and devices are named at the end.
    const QStringList leftOut = CryptoBatch::takeSpecialFiles(entries);
    const auto namedAtTheEnd = qScopeGuard([&] {
        if (!leftOut.isEmpty() && !isLoginPageShown())
            warn(tr("Only files and folders can be encrypted into a vault. These were left out:\n%1")
                     .arg(leftOut.join(QLatin1Char('\n'))));
    });
    if (!leftOut.isEmpty())
        state.ok = false;
    // Entries the expansion left out (a link back into the tree): the batch did not store
    // everything it was given, and a move must not delete those sources.
    QSet<QString> skipped = CryptoBatch::foldersWithSkippedEntries(entries);
    // Stored under their decoded names they would be other names: named at the end too.
    const QStringList notUtf8 = CryptoBatch::takeNamesNotInUtf8(entries, skipped);
    const auto notUtf8NamedAtTheEnd = qScopeGuard([&] {
        if (!notUtf8.isEmpty() && !isLoginPageShown())
            warn(tr("These names are not valid UTF-8, which every name in a vault must be, and were left out; rename "
                    "them and add them again:\n%1")
                     .arg(notUtf8.join(QLatin1Char('\n'))));
    });
    if (!notUtf8.isEmpty())
        state.ok = false;
    if (!skipped.isEmpty()) {
        LOG_INFO << "entries left out below" << QStringList(skipped.values()).join(QLatin1String(", "));
        state.ok = false;
    }
    CryptoBatch::sortForEncryption(entries);
    QVector<bool> done(entries.size(), false);
    struct Report
    {
        QStringList *out;
        const TransferList &entries;
        const QVector<bool> &done;
        const QSet<QString> &skipped;
        ~Report()
        {
            if (out)
                *out = CryptoBatch::handledInFull(entries, done, skipped, false);
        }
    } report { written, entries, done, skipped };

    try {
        for (int i = 0; i < entries.size(); ++i) {
            const TransferEntry &entry = entries.at(i);
            QCoreApplication::processEvents();
            if (dialog.isErrorReported() || dialog.isAccessDenied())
                break;
            if (dialog.isCancelled())
                return false;
            dialog.setTexts(WindowText::tr("Encrypting..."), entry.vaultPath);
            const QString folderPath = CryptoBatch::containerPath(targetPath, entry.vaultPath);
            if (entry.isFolder) {
                // Skipped without a message, but not stored: a move must keep its source.
                done[i] = addFolderEntry(folderPath, entry.vaultPath);
                state.ok = state.ok && done[i];
                continue;
            }

            state.overwriteThis = false;
            worker.replacing = false;
            for (AfterRun next = AfterRun::RunAgain; next == AfterRun::RunAgain;) {
                if (dialog.isCancelled()) {
                    LOG_DEBUG << "Unhandled error while encrypting items ";
                    dialog.cancel();
                    return false;
                }
                dialog.setTexts(WindowText::tr("Encrypting..."), entry.localPath);
                dialog.setFileSize(quint64(qMax<qint64>(0, entry.size)));
                QCoreApplication::processEvents();
                // A cancel or the lock in those events: the file is not started.
                if (dialog.isCancelled())
                    return false;
                worker.function = VYNCryptoThread::EncryptToVault;
                worker.targetFolder = folderPath;
                worker.localPath = entry.localPath;
                worker.vaultPath.clear();
                worker.targetBase.clear();
                worker.isFolder = false;
                worker.fileSize = entry.size;
                worker.overwrite = state.yesToAll || state.overwriteThis;
                const int result = tools.run();
                dialog.setRemainingSize(lowered(dialog.remainingSize(), entry.size));
                if (result == VYNException::NoError) {
                    showStored(this, folderPath);
                    done[i] = true;
                }
                next = afterEncryptRun(this, tools, entry, result, state);
                // A question the lock closed is not asked again.
                if (next == AfterRun::EndBatch || dialog.isCancelled())
                    return false;
            }
        }
    } catch (const VYNException &e) {
        askQuestion(QMessageBox::Warning, title(), QString::fromUtf8(e.what()), QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    if (!dialog.isCancelled())
        tools.allTaken();
    dialog.setValue(100);
    return state.ok;
}

bool MainWindow::decryptItems(const QList<VYNItem *> &items, const QString &targetFolder, QStringList *written)
{
    LOG_DEBUG << "decryptItems to " << targetFolder;
    startTimeOut();
    // Taken once, as in encryptItems.
    const QList<VYNItem *> chosen = items;
    QString target = targetFolder;
    if (target.endsWith(QLatin1Char('/')))
        target.chop(1);
    if (written)
        written->clear();
    if (chosen.isEmpty())
        return true;

    BatchTools tools(this,
        tr("The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. "
           "Save them again.")
            .arg(target));
    VYNProgressDialog &dialog = tools.dialog;
    VYNCryptoThread &worker = tools.worker;
    dialog.show();
    const VYNItem *first = chosen.first();
    dialog.setShowFilePercent(qobject_cast<const VYNItemContainer *>(first) != nullptr || chosen.size() > 1);

    const QString cannotExtract = tr("The %1 can not extract some of the selected items.").arg(title());
    TransferList entries;
    qint64 total = 0;
    bool collected = false;
    QStringList damagedFolders;
    VYNItemContainer::UnloadedList unloadedFolders;
    {
        VYNItem *held = first->getParent() ? static_cast<VYNItem *>(first->getParent()) : chosen.first();
        VYNItemTryLocker locker(held, false);
        collected = VYNItemContainer::collectTransferEntries(
            chosen, entries, target, total, &damagedFolders, &unloadedFolders);
    }
    // Every item that is not saved, with why; told once at the end, and the batch goes on.
    QStringList notSaved;
    if (!collected)
        warn(cannotExtract);
    dialog.setTotalSize(quint64(qMax<qint64>(0, total)));
    quint64 remaining = quint64(qMax<qint64>(0, total));

    // The folder the user chose; the worker writes nothing outside it.
    const QString base = target.isEmpty() ? QStringLiteral("/") : target;
    QVector<bool> done(entries.size(), false);
    QStringList refusedFolders;
    bool ok = true;
    bool yesToAll = false;
    int lastResult = VYNException::NoError;
    for (int i = 0; i < entries.size(); ++i) {
        if (dialog.isCancelled() || !ok || worker.canceled)
            break;
        const TransferEntry &entry = entries.at(i);
        const bool belowRefused = std::any_of(refusedFolders.cbegin(), refusedFolders.cend(),
            [&entry](const QString &folder) { return entry.localPath.startsWith(folder); });
        if (belowRefused)
            continue;
        if (entry.isFolder) {
            const QString folder = CryptoBatch::checkedTarget(base, entry.localPath);
            if (folder.isEmpty() || !FileUtils::fitsDiskName(QFileInfo(entry.localPath).fileName())) {
                LOG_ERROR << "refused folder target" << entry.localPath;
                refusedFolders.append(entry.localPath + QLatin1Char('/'));
                notSaved << refusedNameLine(entry);
                continue;
            }
            if (!FileUtils::mkpath(folder)) {
                warn(tr("The %1 can not create a directory on your path.").arg(title()));
                ok = false;
                break;
            }
            done[i] = true;
            continue;
        }
        if (QFileInfo::exists(entry.localPath) && !yesToAll && !mayReplaceLocalFile(this, entry.localPath, yesToAll))
            break;
        dialog.setRemainingSize(remaining);
        dialog.setFileSize(quint64(qMax<qint64>(0, entry.size)));
        dialog.updateProgress(0);
        dialog.setTexts(WindowText::tr("Decrypting..."), entry.vaultPath);
        remaining = lowered(remaining, entry.size);
        QCoreApplication::processEvents();
        for (AfterRun next = AfterRun::RunAgain; next == AfterRun::RunAgain && !dialog.isCancelled();) {
            worker.function = VYNCryptoThread::DecryptFromVault;
            worker.localPath = entry.localPath;
            worker.vaultPath = entry.vaultPath;
            worker.targetBase = base;
            worker.targetFolder.clear();
            worker.isFolder = false;
            worker.fileSize = entry.size;
            lastResult = tools.run();
            done[i] = lastResult == VYNException::NoError;
            if (lastResult == VYNException::InvalidName) {
                notSaved << refusedNameLine(entry);
                break;
            }
            next = afterDecryptRun(this, entry, lastResult, ok);
        }
    }
    for (const QString &folder : qAsConst(damagedFolders))
        notSaved << damagedFolderLine(folder);
    for (const auto &folder : qAsConst(unloadedFolders))
        notSaved << tr("%1: %2").arg(
            folder.first, tr("it could not be read: %1 Save it again later.").arg(folder.second));
    if (!notSaved.isEmpty())
        ok = false;
    if (written)
        *written = CryptoBatch::handledInFull(entries, done, QSet<QString>(), true);

    dialog.setValue(100);
    unloadVaultsIfLocked();
    dialog.close();
    setCursor(Qt::ArrowCursor);
    if (dialog.isCancelled())
        return false;
    tools.allTaken();
    if (!notSaved.isEmpty())
        warn(tr("These selected items were not saved to %1:").arg(target) + QStringLiteral("\n\n")
            + notSaved.join(QLatin1Char('\n')));
    else if (lastResult == VYNException::NoError && ok)
        inform(QMessageBox::Information, tr("Selected files are extracted to: [%1]").arg(target));
    return ok;
}

int MainWindow::copyMoveItems(const QStringList &sources, const QString &targetFolder, bool move)
{
    const QStringList localPaths = sources;
    const QString target = targetFolder;
    // Refused before anything is copied: the copy would run into its own output.
    for (const QString &path : localPaths) {
        if (CryptoBatch::isIntoItself(path, target)) {
            warn(tr("The folder %1 cannot be copied or moved into itself.").arg(path));
            return Utils::ExpandStopped;
        }
    }

    // A local copy is not named after the logon.
    BatchTools tools(this, QString());
    VYNProgressDialog &dialog = tools.dialog;
    VYNCryptoThread &worker = tools.worker;
    tools.showFor(localPaths);
    TransferList entries;
    // A move takes a link as itself: copying what it leads to and then deleting that would
    // empty the link's target.
    const int expanded
        = Utils::expandDirTree(localPaths, entries, target, QString(), move ? Utils::KeepLinks : Utils::FollowLinks);
    if (expanded != Utils::Expanded || dialog.isCancelled())
        return Utils::ExpandStopped;
    dialog.setShowFilePercent(firstIsFolder(localPaths) || entries.size() > 1);
    // The source folders a move made again at the target, to go once they are empty.
    QStringList movedFolders;
    try {
        for (const TransferEntry &entry : qAsConst(entries)) {
            // A cancel or the lock ends the batch; the file being copied is not left half-written.
            // So does a target that could not be written (a full disk): its box was shown once.
            if (dialog.isCancelled() || dialog.isErrorReported())
                break;
            if (entry.isLink) {
                if (!CryptoBatch::isOwnTarget(entry.localPath, entry.vaultPath)
                    && !(FileUtils::mkpath(FileUtils::absolutePath(entry.vaultPath))
                        && FileUtils::moveLink(entry.localPath, entry.vaultPath)))
                    LOG_ERROR << "cannot move the link" << entry.localPath << "to" << entry.vaultPath;
                continue;
            }
            if (!QFileInfo::exists(entry.localPath))
                continue;
            // Dropped on its own folder: moving it would delete its only copy.
            if (CryptoBatch::isOwnTarget(entry.localPath, entry.vaultPath))
                continue;
            if (entry.isFolder) {
                if (FileUtils::mkpath(entry.vaultPath) && move)
                    movedFolders.prepend(entry.localPath);
                continue;
            }
            dialog.setFileSize(quint64(qMax<qint64>(0, entry.size)));
            dialog.setTexts(
                move ? WindowText::tr("Moving file...") : WindowText::tr("Copying  file..."), entry.localPath);
            QCoreApplication::processEvents();
            if (dialog.isCancelled())
                break;
            // On the worker, so the window stays live and the file's own progress shows.
            worker.function = VYNCryptoThread::CopyLocal;
            worker.localPath = entry.localPath;
            worker.copyTarget = entry.vaultPath;
            worker.moveSource = move;
            worker.fileSize = entry.size;
            const int result = tools.run();
            dialog.setRemainingSize(lowered(dialog.remainingSize(), entry.size));
            if (result != VYNException::NoError)
                LOG_ERROR << "cannot copy" << entry.localPath << "to" << entry.vaultPath << "result" << result;
        }
    } catch (const VYNException &e) {
        askQuestion(QMessageBox::Warning, title(), QString::fromUtf8(e.what()), QMessageBox::Ok, QMessageBox::Ok);
        return Utils::ExpandStopped;
    }
    // Deepest first; one that still holds something (a file that failed, a hidden one) stays.
    for (const QString &folder : qAsConst(movedFolders))
        QDir().rmdir(folder);
    dialog.setValue(100);
    dialog.close();
    return expanded;
}
