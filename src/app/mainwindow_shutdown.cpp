// How the program ends: the close, the Exit command and the destructor.

#include "mainwindow.h"

#include "addvaultitemdelegate.h"
#include "instancelock.h"
#include "shutdownsignals.h"
#include "ui_mainwindow.h"
#include "utils.h"
#include "vaultclosing.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynfilewatcher.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <cstdio>

namespace {
std::atomic<int> g_itemTaskWaitMs { 5000 };

// Sets the flag when the application itself is told to quit (the platform's Quit event).
class SessionQuitFilter : public QObject
{
public:
    SessionQuitFilter(QObject *parent, bool *flag)
        : QObject(parent)
        , flag(flag)
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
            *flag = true;
        return false;
    }

private:
    bool *flag;
};
}

int MainWindow::itemTaskWaitMs()
{
    return g_itemTaskWaitMs.load();
}

void MainWindow::setItemTaskWaitMs(int ms)
{
    g_itemTaskWaitMs.store(ms);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close button, Alt+F4 and the desktop's close ask as Exit does; Go Back keeps the run.
    // The session's own close, once its end was allowed, asks nothing more.
    if (ShutdownSignals::requested() || (sessionEndAllowed && isSavingSession()))
        endingUnasked = true;
    const bool leave = endingUnasked || exitDespiteUnsavedVaults();
    // A signal while the question was open ends the run as a signal does: nothing is asked or
    // shown after it.
    if (ShutdownSignals::requested())
        endingUnasked = true;
    if (leave || endingUnasked)
        event->accept();
    else
        event->ignore();
}

bool MainWindow::isSavingSession()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return app && app->isSavingSession();
}

bool MainWindow::sessionMayEnd(bool mayAsk)
{
    sessionEndAllowed = false;
    if (mayAsk && !exitDespiteUnsavedVaults())
        return false;
    // Only the close of this end goes unasked: after a logout cancelled later the window asks
    // again, and its boxes are shown.
    sessionEndAllowed = true;
    return true;
}

void MainWindow::watchSessionQuit()
{
    // The session's end quits the program without closing the window: no one is there to
    // answer a box, so what cannot be saved is logged.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new SessionQuitFilter(this, &endingUnasked));
}

void MainWindow::closeUnasked()
{
    endingUnasked = true;
    close();
}

void MainWindow::on_actionExit_triggered()
{
    if (!close())
        return;
    QCoreApplication::exit(0);
}

bool MainWindow::exitDespiteUnsavedVaults(const QString &advice)
{
    QList<QPointer<VYNVault>> vaults;
    try {
        vaults = rootVaults();
    } catch (const VYNException &e) {
        // The end lists them again, and tells what it cannot.
        LOG_ERROR << "the vaults could not be listed before the exit:" << e.what();
        return true;
    }
    const QString told = !advice.isEmpty() ? advice
                                           : tr("Changes made in this vault since it was last saved are not on its "
                                                "drive, and may be lost if you exit now.\n\nTo keep them, choose Go "
                                                "Back, make room on that drive or check that it is attached and can "
                                                "be written to, then choose Exit again.");
    for (const QPointer<VYNVault> &vault : qAsConst(vaults)) {
        if (!vault || !vault->isLoaded())
            continue;
        // An opened copy's last change goes into the vault before its save.
        if (fileWatcher)
            fileWatcher->settleVault(vault->getUuid());
        const int saved = VaultClosing::saveOwnChanges(vault);
        // A folder another thread holds is saved by the end, once the tasks are over.
        if (saved == VYNException::NoError || saved == VYNException::Locked)
            continue;
        failuresTold.append({ vault, vault->failedSavesInARow() });
        const int answer = showMessage(QMessageBox::Warning, windowTitle(), VaultClosing::notSavedText(vault, told),
            { tr("Go Back"), tr("Exit Anyway") });
        // Closed without an answer (the lock closes it) is no choice to lose anything; a signal
        // that closed it ends the run without more questions.
        if (answer != 1 || ShutdownSignals::requested()) {
            leftUnsavedAtExit.clear();
            return false;
        }
        if (vault)
            leftUnsavedAtExit.append(vault);
    }
    return true;
}

void MainWindow::trackItemTask(const QFuture<void> &task)
{
    itemTasks.erase(
        std::remove_if(itemTasks.begin(), itemTasks.end(), [](const QFuture<void> &f) { return f.isFinished(); }),
        itemTasks.end());
    itemTasks.append(task);
}

bool MainWindow::waitForItemTasks(const char *occasion)
{
    QElapsedTimer clock;
    clock.start();
    // Looked at anew each time: a walk started while the wait lets events run is waited for too.
    auto running = [this] {
        const auto tasks = std::count_if(
            itemTasks.cbegin(), itemTasks.cend(), [](const QFuture<void> &f) { return !f.isFinished(); });
        return tasks + (searchFuture.isRunning() ? 1 : 0);
    };
    while (running() > 0 && clock.elapsed() < itemTaskWaitMs())
        Utils::waitWithEvents(10);
    // The sync engine's scans and runs, within what is left of the same limit.
    const bool syncIdle = sync.waitIdle(int(qMax<qint64>(0, itemTaskWaitMs() - clock.elapsed())));
    const auto left = running() + (syncIdle ? 0 : 1);
    if (left)
        LOG_WARNING << "pool tasks still running at" << occasion << left;
    return left == 0;
}

void MainWindow::unloadWhenItemTasksEnd()
{
    if (!isLoginPageShown())
        return;
    const bool running
        = std::any_of(itemTasks.cbegin(), itemTasks.cend(), [](const QFuture<void> &f) { return !f.isFinished(); })
        || searchFuture.isRunning() || !sync.waitIdle(0);
    if (running) {
        QTimer::singleShot(100, this, &MainWindow::unloadWhenItemTasksEnd);
        return;
    }
    unloadVaultsIfLocked();
}

bool MainWindow::saveAndUnloadVault(VYNVault *vault, AfterFailedSave after, const QString &advice)
{
    // An opened copy's last change goes into the vault before its save.
    if (fileWatcher && vault && vault->isLoaded())
        fileWatcher->settleVault(vault->getUuid());
    QString message;
    const int result = VaultClosing::saveAndUnload(vault, &message, after == KeepMount, advice);
    if (result == VaultClosing::Closed || result == VaultClosing::NotLoaded)
        return true;
    // Kept loaded with its changes, but nothing reaches it through a mount any longer: the
    // logon page or the end of the program follows. A removal that stops here leaves the vault
    // listed and in use, mount and all.
    if (vault && after == StopMount)
        vault->stopMount();
    if (vault && leftUnsavedAtExit.contains(vault))
        LOG_WARNING << "left unsaved at the user's choice:" << vault->getName();
    else
        warnOrLog(message);
    return false;
}

void MainWindow::warnOrLog(const QString &text)
{
    if (!endingUnasked && !ShutdownSignals::requested()) {
        warn(text);
        return;
    }
    // No one is there to answer a box: the log and the terminal the run was started from.
    LOG_ERROR << "at the end of the run:" << text;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

bool MainWindow::saveAndUnloadVaults(const QString &advice)
{
    QList<QPointer<VYNVault>> vaults;
    {
        VYNFileSystem *root = VYNFileSystem::instance();
        for (int i = 0; i < root->childCount(); ++i) {
            VYNItem *child = root->childAt(i);
            if (child && child->isVault())
                vaults.append(child->asVault());
        }
    }
    bool allClosed = true;
    for (const QPointer<VYNVault> &vault : vaults) {
        if (vault)
            allClosed &= saveAndUnloadVault(vault, StopMount, advice);
    }
    return allClosed;
}

MainWindow::~MainWindow()
{
    LOG_DEBUG << "Application shutdown";
    emit on_Cancel();
    abandonDownload();
    // A start refused by another instance's lock leaves that instance's settings alone.
    if (lockFile && !lockRefused && QFile::exists(configFilePath)) {
        writeSettings();
        lockFile->unlock();
    }
    // Tasks that hold item pointers end before the items go.
    waitForItemTasks("shutdown:");
    try {
        saveAndUnloadVaults(
            tr("Changes made in this vault since it was last saved are not on its drive, and may be lost."));
    } catch (const VYNException &e) {
        // The vaults could not even be listed: they stay as they are, and the user is told.
        LOG_ERROR << "vaults not closed at shutdown:" << e.what();
        warnOrLog(QString::fromUtf8(e.what()));
    }

    if (VaultServices::mainWindow() == this)
        VaultServices::setMainWindow(nullptr);
    delete lockFile;
    delete autoLockTimer;
    delete fileWatcher;
    ui->listView->setItemDelegate(nullptr);
    delete addVaultDelegate;
    delete navigationHistory;
    delete ui;
}
