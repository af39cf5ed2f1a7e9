#include "testmain.h"
#include "testutil.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"

#include <QtTest>

#include <atomic>

// Takes a locker on another thread and answers 0, or the code it threw.
int lockCodeInThread(VYNItem *item, bool write, int timeoutMs)
{
    std::atomic<int> code { -1 };
    QThread *thread = startThread([&] {
        try {
            VYNItemTryLocker locker(item, write, timeoutMs);
            code = 0;
        } catch (const VYNException &e) {
            code = e.code();
        }
    });
    if (!thread->wait(5000))
        return -2;
    delete thread;
    return code;
}

// A tree F/{x, S/y} whose locks two threads fight over.
class TestItemLocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nullItemThrows10WithoutLogging();
    void writeThenReadsInSameThread();
    void readThenWriteInSameThreadTimesOut();
    void twoReadersThenWriterWaits();
    void folderWriteBlocksChildReadUntilReleased();
    void folderReadDoesNotBlockChildWrite();
    void subtreeProbeWaitsForDescendant();
    void timeoutLeavesNothingHeld();
    void earlyUnlock();
    void timedWaitsOnTheItemLock();
    void pairLockFollowsTheOrder_data();
    void pairLockFollowsTheOrder();

private:
    int waitingLines() const;
    VYNItem *named(const QString &name) const;

    VYNFolder *top = nullptr;
    VYNItem *x = nullptr;
    VYNItemContainer *sub = nullptr;
    VYNItem *y = nullptr;
    LogCapture *capture = nullptr;
};

void TestItemLocks::initTestCase()
{
    setLogLevel(Debug);
    VYNItemTryLocker::setDefaultTimeout(150);
}

void TestItemLocks::init()
{
    top = new VYNFolder(nullptr, QStringLiteral("F"));
    top->setLoaded(true);
    x = top->addFile_imp(QStringLiteral("x"));
    sub = top->addFolder_imp(QStringLiteral("S"));
    y = sub->addFile_imp(QStringLiteral("y"));
    capture = new LogCapture;
}

void TestItemLocks::cleanup()
{
    delete capture;
    capture = nullptr;
    destroyTree(top);
}

int TestItemLocks::waitingLines() const
{
    return capture->count('D', QStringLiteral("Waiting for VYNItem to unlock."));
}

void TestItemLocks::nullItemThrows10WithoutLogging()
{
    capture->clear();
    try {
        VYNItemTryLocker locker(nullptr, true);
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(e.code(), 10);
    }
    QVERIFY(capture->lines().isEmpty());
}

void TestItemLocks::writeThenReadsInSameThread()
{
    auto *writer = new VYNItemTryLocker(sub, true);
    auto *read1 = new VYNItemTryLocker(sub, false);
    auto *read2 = new VYNItemTryLocker(sub, false);
    QCOMPARE(sub->getLock()->holds(), 3);

    // Released in another order than taken: still write-locked until the last goes.
    delete writer;
    delete read2;
    QCOMPARE(lockCodeInThread(sub, false, 20), 13);

    delete read1;
    QCOMPARE(sub->getLock()->holds(), 0);
    VYNItemTryLocker again(sub, true, 0);
    QVERIFY(again.isLocked());
}

void TestItemLocks::readThenWriteInSameThreadTimesOut()
{
    VYNItemTryLocker reader(x, false);
    try {
        VYNItemTryLocker writer(x, true, 20);
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(e.code(), 13);
    }
    QCOMPARE(x->getLock()->holds(), 1);
}

void TestItemLocks::twoReadersThenWriterWaits()
{
    std::atomic<bool> release { false };
    std::atomic<int> readers { 0 };
    auto readerBody = [&] {
        VYNItemTryLocker locker(x, false, 1000);
        ++readers;
        while (!release)
            QThread::msleep(1);
    };
    QThread *r1 = startThread(readerBody);
    QThread *r2 = startThread(readerBody);
    QTRY_COMPARE(readers.load(), 2);

    std::atomic<bool> written { false };
    QThread *w = startThread([&] {
        VYNItemTryLocker locker(x, true, -1);
        written = true;
    });
    QTest::qWait(30);
    QVERIFY(!written);
    release = true;
    QTRY_VERIFY(written);
    for (QThread *t : { r1, r2, w }) {
        QVERIFY(t->wait(5000));
        delete t;
    }
}

void TestItemLocks::folderWriteBlocksChildReadUntilReleased()
{
    auto *folderLock = new VYNItemTryLocker(sub, true);
    std::atomic<bool> acquired { false };
    QThread *reader = startThread([&] {
        VYNItemTryLocker locker(y, false, -1); // no limit: ends only when the folder is free
        acquired = true;
    });
    QTRY_VERIFY(waitingLines() >= 3);
    QVERIFY(!acquired);
    delete folderLock;
    QTRY_VERIFY(acquired);
    QVERIFY(reader->wait(5000));
    delete reader;
}

void TestItemLocks::folderReadDoesNotBlockChildWrite()
{
    VYNItemTryLocker folderLock(sub, false);
    QCOMPARE(lockCodeInThread(y, true, 50), 0);
}

void TestItemLocks::subtreeProbeWaitsForDescendant()
{
    auto *childRead = new VYNItemTryLocker(y, false);
    QCOMPARE(lockCodeInThread(top, true, 50), 0); // without the probe a read below does not matter
    std::atomic<bool> probed { false };

    QThread *deep = startThread([&] {
        VYNItemTryLocker locker(top, true, -1, true);
        probed = true;
    });
    QTRY_VERIFY(waitingLines() >= 3);
    QVERIFY(!probed);
    delete childRead;
    QTRY_VERIFY(probed);
    QVERIFY(deep->wait(5000));
    delete deep;
}

void TestItemLocks::timeoutLeavesNothingHeld()
{
    auto *holder = new VYNItemTryLocker(top, true);
    QCOMPARE(lockCodeInThread(x, true, 30), 13);
    QCOMPARE(capture->count('D', QStringLiteral("Lock timeout  on")), 1);
    QCOMPARE(x->getLock()->holds(), 0);
    delete holder;
    QCOMPARE(top->getLock()->holds(), 0);

    // The next caller, on another thread, gets it in one attempt.
    QCOMPARE(lockCodeInThread(x, true, 0), 0);
}

void TestItemLocks::earlyUnlock()
{
    VYNItemTryLocker locker(x, true);
    locker.unlock();
    QVERIFY(!locker.isLocked());
    QCOMPARE(x->getLock()->holds(), 0);
}

// The waits a save takes on a child's lock (a read with a time limit): let in as soon as the
// writer is gone; while a writer waits, a thread that reads already reads again at once and a
// new reader waits, until the writer has its turn or gives up.
void TestItemLocks::timedWaitsOnTheItemLock()
{
    RecursiveReadWriteLock *lock = x->getLock();
    QVERIFY(lock->tryLockForWrite(0));
    std::atomic<int> read { -1 };
    QElapsedTimer clock;
    clock.start();
    QThread *reader = startThread([&] {
        read = lock->tryLockForRead(10000) ? 1 : 0;
        if (read == 1)
            lock->unlock();
    });
    QTest::qWait(50);
    QCOMPARE(read.load(), -1);
    lock->unlock();
    QVERIFY(reader->wait(5000));
    delete reader;
    QCOMPARE(read.load(), 1);
    QVERIFY(clock.elapsed() < 5000);

    QVERIFY(lock->tryLockForRead(0));
    std::atomic<int> written { -1 };
    QThread *writer = startThread([&] { written = lock->tryLockForWrite(1000) ? 1 : 0; });
    QTRY_VERIFY(lockCodeInThread(x, false, 0) == 13);
    QVERIFY(lock->tryLockForRead(0));
    lock->unlock();
    QVERIFY(writer->wait(5000));
    delete writer;
    QCOMPARE(written.load(), 0);
    // The writer gave up: new readers are let in again, and the last release frees it for a write.
    QCOMPARE(lockCodeInThread(x, false, 0), 0);
    lock->unlock();
    QCOMPARE(lock->holds(), 0);
    QCOMPARE(lockCodeInThread(x, true, 0), 0);
}

VYNItem *TestItemLocks::named(const QString &name) const
{
    return name == "F" ? top : name == "S" ? sub : name == "x" ? x : y;
}

void TestItemLocks::pairLockFollowsTheOrder_data()
{
    // Another thread holds `held` for reading and then locks `wanted`, as the lock order allows.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("wanted");
    QTest::newRow("target above the source") << "S"
                                             << "F"
                                             << "F"
                                             << "S";
    QTest::newRow("target below the source") << "F"
                                             << "S"
                                             << "F"
                                             << "S";
    QTest::newRow("apart") << "S"
                           << "x"
                           << "S"
                           << "x";
}

// The pair waits for the reader's first lock holding nothing, so neither thread gives up.
void TestItemLocks::pairLockFollowsTheOrder()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, held);
    QFETCH(QString, wanted);
    VYNItemTryLocker::setDefaultTimeout(1000);
    std::atomic<bool> holding { false };
    std::atomic<int> code { -1 };
    QThread *reader = startThread([&] {
        VYNItemTryLocker first(named(held), false);
        holding.store(true);
        QThread::msleep(50); // the pair below has started meanwhile
        try {
            VYNItemTryLocker second(named(wanted), false);
            code.store(0);
        } catch (const VYNException &e) {
            code.store(e.code());
        }
    });
    while (!holding.load())
        QThread::msleep(1);
    int pairCode = 0;
    try {
        VYNItemPairLocker pair(named(source), named(target), true);
    } catch (const VYNException &e) {
        pairCode = e.code();
    }
    VYNItemTryLocker::setDefaultTimeout(150);
    QVERIFY(reader->wait(5000));
    delete reader;
    QCOMPARE(code.load(), 0);
    QCOMPARE(pairCode, 0);
    for (VYNItem *item : { static_cast<VYNItem *>(top), x, static_cast<VYNItem *>(sub), y })
        QCOMPARE(item->getLock()->holds(), 0);
}

KW_TEST_GUILESS_MAIN(TestItemLocks)
#include "tst_itemlocks.moc"
