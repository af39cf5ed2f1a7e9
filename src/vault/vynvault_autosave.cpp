#include "vynvault.h"

#include "threadannotations.h"
#include "utils.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynvault_p.h"

#include <QDebug>
#include <QFileInfo>
#include <QFutureInterface>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <QTimer>

// ---- save marking and refresh notices -------------------------------------------------------

void VYNVault::setSaveNeeded_imp()
{
    LOG_DEBUG << "setSaveNeeded_imp";
    saveNeeded.store(true);
    refreshPending = true;
    QMutexLocker locker(&timerMutex);
    if (saveTimer->isValid() && saveTimer->elapsed() > saveRestartMs.load())
        saveTimer->restart();
    else
        LOG_DEBUG << "Too early, don't restart the timer";
}

void VYNVault::setSaveNeeded()
{
    VYNItemTryLocker locker(this, true);
    setSaveNeeded_imp();
}

void VYNVault::notifyRefresh_imp(const QString &folderPath, bool immediate)
{
    if (immediate) {
        emit vaultRefresh(name + folderPath);
        return;
    }
    if (!refreshPending) {
        refreshPending = true;
        pendingRefreshPath = folderPath;
        return;
    }
    if (folderPath.compare(pendingRefreshPath, Qt::CaseInsensitive) == 0)
        return;
    // Another folder: the notice waiting so far goes out now.
    if (!pendingRefreshPath.isEmpty())
        emit vaultRefresh(name + pendingRefreshPath);
    pendingRefreshPath = folderPath;
}

void VYNVault::notifyRefresh(const QString &folderPath, bool immediate)
{
    VYNItemTryLocker locker(this, true);
    notifyRefresh_imp(folderPath, immediate);
}

void VYNVault::reportSyncProgress(const QString &text)
{
    emit itemSyncProgress(text);
}

// ---- heartbeat ------------------------------------------------------------------------------

namespace {

// A pool task of its own rather than QtConcurrent's, so that the first code it runs is ours and
// can take the ordering of its start (threadannotations.h) before anything of it is read.
class PoolTask : public QRunnable
{
public:
    explicit PoolTask(std::function<void()> work)
        : work(std::move(work))
    {
        promise.reportStarted();
    }
    QFuture<void> future() { return promise.future(); }
    void run() override
    {
        threadAcquire(handoffToken());
        work();
        promise.reportFinished();
    }

private:
    std::function<void()> work;
    QFutureInterface<void> promise;
};

}

QFuture<void> VYNVault::startPoolTask(const char *what, std::function<void()> body)
{
    QMutexLocker locker(&poolTaskMutex);
    for (int i = poolTasks.size() - 1; i >= 0; --i) {
        if (poolTasks.at(i).isFinished())
            poolTasks.removeAt(i);
    }
    auto *runnable = new PoolTask([this, what, body] {
        try {
            body();
        } catch (const VYNException &e) {
            LOG_DEBUG << what << "ended:" << e.what() << e.code();
        } catch (const std::exception &e) {
            LOG_ERROR << what << "failed:" << e.what();
        } catch (...) {
            LOG_ERROR << what << "failed";
        }
        threadRelease(this);
    });
    QFuture<void> task = runnable->future();
    QThreadPool::globalInstance()->start(runnable);
    poolTasks.append(task);
    return task;
}

bool VYNVault::checkPendingIndexes_imp()
{
    bool damaged = false;
    const int limit = damagedMs.load();
    for (int i = 0; i < pendingIndexes.size();) {
        PendingIndex *pending = pendingIndexes.at(i);
        // One there again is read, however long it was away; a drive that is gone is no damage.
        const bool there = QFileInfo::exists(pending->path);
        if (!there && driveGone.load()) {
            pending->timer.restart();
            ++i;
        } else if (!there && pending->timer.elapsed() > limit) {
            LOG_ERROR << "the index" << pending->path << "is still missing: the folder is damaged";
            damagedIndexes.append(pending->path);
            delete pendingIndexes.takeAt(i);
            damaged = true;
        } else if (there) {
            const QString path = pending->path;
            delete pendingIndexes.takeAt(i);
            // The top level is merged under the save mutex, which is never waited for while
            // the vault is held: on the pool.
            if (formatVersion > 1 && watchedOwner(path) == this)
                on_indexChanged(path);
            else
                reloadChangedIndex(path);
        } else {
            ++i;
        }
    }
    return damaged;
}

bool VYNVault::takeAutosave_imp()
{
    // An unloaded vault has no tree to save: its index on disk is all there is.
    if (!isLoaded() || !saveNeeded.load() || saveRunning.load() || isWrittenElsewhere() || driveGone.load())
        return false;
    QMutexLocker locker(&timerMutex);
    if (!saveTimer->isValid() || (!roomWanted.load() && saveTimer->elapsed() <= autosavePause()))
        return false;
    roomWanted.store(false);
    saveNeeded.store(false);
    saveRunning.store(true);
    saveTimer->invalidate();
    return true;
}

qint64 VYNVault::autosavePause() const
{
    // A drive that is full stays full for a while: trying every few seconds only fills the log.
    const int doublingsAtMost = 6;
    const qint64 longestMs = 5 * 60 * 1000;
    const qint64 usual = autosaveMs.load();
    const qint64 pause = usual << qMin(failedSaves.load(), doublingsAtMost);
    return qMax(usual, qMin(pause, longestMs));
}

void VYNVault::autosave()
{
    LOG_DEBUG << "autosave started";
    bool saved = false;
    try {
        saved = save() == VYNException::NoError;
    } catch (const VYNException &e) {
        LOG_ERROR << "autosave failed:" << e.what();
    } catch (const std::exception &e) {
        LOG_ERROR << "autosave failed:" << e.what();
    }
    // A failed save is tried again by a later heartbeat.
    if (!saved)
        saveNeeded.store(true);
    saveRunning.store(false);
}

void VYNVault::runHeartbeatSave()
{
    QPointer<VYNVault> self(this);
    const QFuture<void> task = startPoolTask("autosave", [this] { autosave(); });
    // A timer is not fired again while its own slot runs: the ticks of this wait come from here.
    QElapsedTimer sinceTick;
    sinceTick.start();
    while (!task.isFinished()) {
        threadAcquire(this);
        Utils::waitWithEvents(saveWaitStepMs.load());
        // The events processed meanwhile may have unloaded or even freed the vault.
        if (!self || !heartbeatTimer->isActive())
            continue;
        if (sinceTick.elapsed() >= heartbeatMs.load()) {
            sinceTick.restart();
            heartbeat();
        }
    }
    if (!self)
        return;
    threadAcquire(this);
    if (heartbeatTimer->isActive())
        restartSaveTimer();
}

void VYNVault::heartbeat()
{
    // Before its first load a vault has nothing to do here, and the load on the pool holds its
    // write lock: waiting for that would stop the events.
    if (!isLoaded())
        return;
    QPointer<VYNVault> self(this);
    // A look a second at the folder loaded: a drive pulled is told once, and its changes wait.
    driveRefusal();
    if (driveLossToTell.exchange(false)) {
        emit driveRemoved(this);
        if (!self)
            return;
    }
    // While a save runs, a tick that cannot have a lock at once leaves it to the next tick, so
    // that the events keep flowing.
    const bool saving = saveRunning.load();
    const int limit = saving ? 0 : VYNItemTryLocker::defaultTimeout();
    try {
        bool damaged = false;
        try {
            VYNItemTryLocker locker(this, true, limit);
            damaged = checkPendingIndexes_imp();
            damaged = takeReportedDamage_imp() || damaged;
        } catch (const VYNException &e) {
            // The save's read lock keeps writers out; the notices below need only a reader.
            if (!saving || e.code() != VYNException::Locked)
                throw;
        }
        if (damaged)
            emit vaultDamaged(this);

        QString notice;
        bool saveNow = false;
        bool changed = false;
        {
            VYNItemTryLocker locker(this, false, limit);
            if (refreshPending) {
                refreshPending = false;
                changed = true;
                if (!pendingRefreshPath.isEmpty())
                    notice = name + pendingRefreshPath;
                pendingRefreshPath.clear();
            }
            saveNow = takeAutosave_imp();
        }
        if (saveNow)
            runHeartbeatSave();
        if (self && !notice.isEmpty())
            emit vaultRefresh(notice);
        if (self && changed)
            emit itemsChanged(this);
        // A loss noticed at a write is told before the lock is had again, or read from another.
        for (int step = 0; self && step < 2; ++step) {
            if (writeAccessToTell.exchange(false))
                emit writeAccessChanged(this, writeState.load());
            if (self && step == 0)
                checkWriteLock();
        }
    } catch (const VYNException &e) {
        if (e.code() == VYNException::Locked && !saving)
            qDebug() << "Unexpected exception! The TryLocker should wait until the Vault item is unlocked by another "
                        "thread.";
    }
}

void VYNVault::on_indexChanged(QString path)
{
    if (!isLoaded() || !indexWatchActive.load())
        return;
    startPoolTask("index change", [this, path] {
        if (indexWatchActive.load())
            indexChanged(path);
    });
}
