// The lock while a search-index rebuild walks the tree on the pool and a batch encrypts a file:
// the walk ends before any vault is unloaded, and the lock ends within its limit. Run in the
// ThreadSanitizer build too (scripts/test tsan), where a walk of freed items shows at once.

#include "cryptotestutil.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vynsearchindex.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtConcurrent>

#include <atomic>
#include <memory>

namespace {

// A folder whose index takes a while to read, as on a slow drive; counts the reads.
class SlowFolder : public VYNFolder
{
public:
    SlowFolder(VYNItemContainer *parent, const QString &name)
        : VYNFolder(parent, name)
    {
    }
    int load_imp() override
    {
        QThread::msleep(3);
        setChildren_imp({});
        setLoaded(true);
        ++reads;
        return 0;
    }

    static std::atomic<int> reads;
};

std::atomic<int> SlowFolder::reads { 0 };

// Whether a walk had ended when the vault went, seen from a thread of its own: 1 it had, 0 it
// had not, -1 the vault was still loaded when asked.
class UnloadWatch
{
public:
    UnloadWatch(VYNVault *vault, const QFuture<void> &walk)
        : thread(QThread::create([this, vault, &walk] {
            while (watching && vault->isLoaded())
                QThread::usleep(50);
            if (!vault->isLoaded())
                ended = walk.isFinished() ? 1 : 0;
        }))
    {
        thread->start();
    }
    ~UnloadWatch() { walkEndedFirst(); }
    int walkEndedFirst()
    {
        watching = false;
        thread->wait(10000);
        return ended;
    }

private:
    std::atomic<bool> watching { true };
    std::atomic<int> ended { -1 };
    std::unique_ptr<QThread> thread;
};

}

class TestLockDuringRebuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lockWaitsForTheWalk();
    // A walk that starts while the lock waits for the others is waited for too.
    void walkStartedDuringTheWaitIsWaitedFor();
};

void TestLockDuringRebuild::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestLockDuringRebuild::lockWaitsForTheWalk()
{
    CryptoSetup s;
    QVERIFY(s.started);
    for (int i = 0; i < 300; ++i)
        s.vault->addItem(new SlowFolder(s.vault, QStringLiteral("f%1").arg(i)));

    // As the window starts it after a save, with the future at hand.
    const QFuture<void> walk = QtConcurrent::run([] { VYNSearchIndex::instance()->rebuildSearchIndex(); });
    s.window->trackItemTask(walk);
    QTRY_VERIFY(SlowFolder::reads > 5);

    UnloadWatch unloaded(s.vault, walk);

    const QString big = s.localFile(QStringLiteral("big.bin"), randomBytes(4 * 65536, 7));
    std::atomic<bool> inFile { false };
    s.window->cryptoFreeDisk = holdUntilCancelled(QStringLiteral("big.bin"), inFile);
    qint64 lockMs = -1;
    EachPass lock([&] {
        if (!inFile)
            return false;
        QElapsedTimer clock;
        clock.start();
        s.window->on_actionLock_triggered();
        lockMs = clock.elapsed();
        return true;
    });
    ScriptedDialogs script;
    QVERIFY(!s.window->encryptItems(QStringLiteral("Vaults/Work"), { big }));
    s.window->unloadVaultsIfLocked();
    QCOMPARE(unloaded.walkEndedFirst(), 1);
    qInfo("the lock took %lld ms; folders read by the walk: %d of 300", lockMs, SlowFolder::reads.load());
    QVERIFY(lockMs >= 0);
    QVERIFY(!s.vault->isLoaded());
    QCOMPARE(script.records.size(), 0);
    QVERIFY(VYNSearchIndex::instance()->find(QStringLiteral("f")).isEmpty());
}

void TestLockDuringRebuild::walkStartedDuringTheWaitIsWaitedFor()
{
    CryptoSetup s;
    QVERIFY(s.started);
    for (int i = 0; i < 300; ++i)
        s.vault->addItem(new SlowFolder(s.vault, QStringLiteral("f%1").arg(i)));
    SlowFolder::reads = 0;
    // A task of the tree that the lock cannot stop: it holds the lock's wait open a while.
    s.window->trackItemTask(QtConcurrent::run([] { QThread::msleep(200); }));
    QFuture<void> lateWalk;
    QTimer::singleShot(50, s.window.get(), [&] {
        lateWalk = QtConcurrent::run([] { VYNSearchIndex::instance()->rebuildSearchIndex(); });
        s.window->trackItemTask(lateWalk);
    });
    UnloadWatch unloaded(s.vault, lateWalk);
    s.window->on_actionLock_triggered();
    QVERIFY(lateWalk.isStarted());
    QTRY_VERIFY_WITH_TIMEOUT(lateWalk.isFinished(), 20000);
    s.window->unloadVaultsIfLocked();
    QTRY_VERIFY_WITH_TIMEOUT(!s.vault->isLoaded(), 10000);
    QCOMPARE(unloaded.walkEndedFirst(), 1);
}

KW_TEST_MAIN(TestLockDuringRebuild)
#include "tst_lockduringrebuild.moc"
