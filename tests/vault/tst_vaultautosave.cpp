/*
 * Puts a vault's timed saving and its watch on index files through real files in a temporary
 * folder, and judges the outcome by captured log lines, recorded signals and a second load from
 * disk. A typical case builds a vault, changes it in memory or replaces an index file from
 * outside, then lets the event loop run until the result arrives. init() moves autosave out to
 * 60000 ms, so a case that needs a timed save sets a shorter timing before it creates its vault.
 * The cases share one directory, one key and process-wide settings, which is why cleanup() has to
 * drain the thread pool before it empties the directory.
 */
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"
#include "watchedvault.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>

namespace {

// Milliseconds. The QTRY_ macros return as soon as their condition holds, so a generous limit
// costs time only when a test fails.
const int waitLimit = 5000;

// One-shot: the save that reads true also clears it, so the follow-up save goes through without
// being held. The flags are atomic because the save and the test's timer may run on different
// threads.
std::atomic<bool> gateArmed { false };
// Set only after the held save has marked the vault and queued its notice, so whoever reads true
// can count on both.
std::atomic<bool> gateEntered { false };
std::atomic<bool> gateOpen { false };

// Holds the first save that writes its record until the test opens the gate; meanwhile the vault
// is changed and a folder notice waits.
class GatedFile : public VYNFile
{
public:
    // The parent is passed on to VYNFile; the test adds the item to the same vault itself.
    explicit GatedFile(VYNItemContainer *parent)
        : VYNFile(parent, QStringLiteral("gated.txt"))
    {
    }
    int serialize_imp(QDataStream &out, int format) override
    {
        VYNVault *vault = nullptr;
        // exchange() runs first, so the gate is used up even if getVault() fails; the record is
        // then written without a hold.
        if (gateArmed.exchange(false) && getVault(vault) == 0) {
            vault->setSaveNeeded_imp();
            vault->notifyRefresh_imp("/Held", false);
            gateEntered.store(true);
            QElapsedTimer clock;
            clock.start();
            // The 10000 ms cap ends the hold even if nobody opens the gate. It is longer than
            // waitLimit (5000), so the test fails first, and the waitForDone() in cleanup() still
            // comes to an end.
            while (!gateOpen.load() && clock.elapsed() < 10000)
                QThread::msleep(5);
        }
        // The record is written as usual after the hold, so the held save can finish and the next
        // one can start.
        return VYNFile::serialize_imp(out, format);
    }
};

// First argument of each emission, in order, so one QCOMPARE checks number, order and content
// together. The spied signal must have at least one argument.
QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

}

class TestVaultAutosave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void burstOfChangesGivesOneSave();
    void quietTimeDecidesTheRestart();
    void failedAutosaveIsTriedAgain();
    void eventsFlowWhileTheHeartbeatSaves();
    void heartbeatLeavesALoadingVaultAlone();
    void refreshNoticesCoalesce_data();
    void refreshNoticesCoalesce();
    void outsideChangeReloadsItsFolder_data();
    void outsideChangeReloadsItsFolder();
    void outsideChangeOfTheTopLevelArrives_data();
    void outsideChangeOfTheTopLevelArrives();
    void damagedCopyKeepsTheFolder();
    void outsideChangeKeepsUnsavedChanges_data();
    void outsideChangeKeepsUnsavedChanges();
    void vanishedIndex_data();
    void vanishedIndex();
    void unloadedVaultReloadsNothing();
    void ownRemovalsAreNoDamage_data();
    void ownRemovalsAreNoDamage();
    void unknownWatchPathIsLogged();

private:
    QString vaultDir() const { return tmp.path() + "/vault"; }
    // A vault of the format with Docs holding the given files, saved, then loaded as at logon.
    VYNVault *vaultWithDocs(VaultSetup &setup, int format, const QStringList &files);
    // Looks the folder up anew at each call, so a caller sees what the vault holds now. Null when
    // Docs is missing or is no container.
    VYNItemContainer *docsOf(VYNVault *vault) const
    {
        return qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    }

    QTemporaryDir tmp;
    VYNKey key;
};

void TestVaultAutosave::initTestCase()
{
    QVERIFY(tmp.isValid());
    // heartbeatLeavesALoadingVaultAlone() lowers this and sets 2000 again by hand; keep the two
    // values equal.
    VYNItemTryLocker::setDefaultTimeout(2000);
    // Many checks count 'D' lines such as "saving vault", so debug messages have to be let
    // through.
    setLogLevel(Debug);
}

void TestVaultAutosave::init()
{
    VaultServices::reset();
    VaultServices::setMountType(VaultServices::MountNone);
    // Autosave out of the way unless a test asks for it.
    VYNVault::setTiming(shortTiming(60000));
}

void TestVaultAutosave::cleanup()
{
    // Jobs left on the pool may still work on vault files; they have to end before the directory
    // goes.
    QThreadPool::globalInstance()->waitForDone();
    VYNVault::setTiming(VaultTiming());
    QDir(tmp.path()).removeRecursively();
    // removeRecursively() deletes the directory itself too, and QTemporaryDir creates it only
    // once, so it is made again under the same path for the next test.
    QDir().mkpath(tmp.path());
}

// QVERIFY cannot be used in a function that returns a value, so each failure comes back as null
// and the caller verifies the pointer. The result is the vault opened again from disk, not the one
// that was filled.
VYNVault *TestVaultAutosave::vaultWithDocs(VaultSetup &setup, int format, const QStringList &files)
{
    VYNVault *vault = format == 2 ? formatTwoVault(setup) : setup.create();
    if (!vault)
        return nullptr;
    VYNFolder *docs = vault->addFolder("Docs");
    for (const QString &file : files)
        docs->addFile(file);
    // The two calls report differently: save() gives 0 on success, saveVaultVersion() gives false.
    if (vault->save() != 0 || vault->saveVaultVersion())
        return nullptr;
    vault = setup.open(key);
    if (!vault || vault->load() != 0 || !docsOf(vault))
        return nullptr;
    // Opened by the user: only folders read once are watched.
    docsOf(vault)->findChild("a.txt");
    return vault;
}

// Five changes about 20 ms apart take some 100 ms, well inside one autosave interval of 1000 ms,
// so they have to end in a single save.
void TestVaultAutosave::burstOfChangesGivesOneSave()
{
    const int autosave = 1000;
    VYNVault::setTiming(shortTiming(autosave));
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(vault->saveVaultVersion(), false);
    // Starts after the explicit save above, so that one is not counted.
    LogCapture log;

    // Changes from another thread, as the mount makes them, while this one runs the heartbeat.
    QThread *worker = startThread([vault] {
        for (int i = 0; i < 5; ++i) {
            vault->addFolder(QString("F%1").arg(i));
            vault->setSaveNeeded();
            QThread::msleep(20);
        }
    });
    // The wait keeps this thread's event loop running, which the heartbeat needs. The thread may
    // be deleted only once it has finished.
    QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), waitLimit);
    delete worker;
    QTRY_COMPARE_WITH_TIMEOUT(log.count('D', "saving vault"), 1, waitLimit);
    // Three more intervals give an unwanted second save time to show up.
    QTest::qWait(3 * autosave);
    QCOMPARE(log.count('D', "saving vault"), 1);
    QVERIFY(!vault->isSaveNeeded());
    // Of the five setSaveNeeded() calls one may restart the timer; the other four or more fall
    // inside the quiet time and log this line.
    QVERIFY(log.count('D', "Too early, don't restart the timer") >= 4);

    // A second setup on the same folder shows what reached the disk, not what the first vault
    // holds in memory.
    VaultSetup stored(vaultDir(), key);
    QVERIFY(stored.open(key));
    QCOMPARE(stored.vault->load(), int(VYNException::NoError));
    QCOMPARE(stored.vault->childCount_imp(), 5);
}

void TestVaultAutosave::quietTimeDecidesTheRestart()
{
    const VaultTiming timing = shortTiming(300);
    VYNVault::setTiming(timing);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // Lets saveRestart pass since the last save, so that the next mark is the first one after a
    // quiet time.
    QTest::qWait(timing.saveRestart + 100);

    LogCapture log;
    vault->setSaveNeeded(); // after the quiet time: restarts the save timer
    QCOMPARE(log.count('D', "Too early, don't restart the timer"), 0);
    // Follows at once, so it falls inside the quiet time and must leave the running timer alone.
    vault->setSaveNeeded();
    QCOMPARE(log.count('D', "Too early, don't restart the timer"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(log.count('D', "saving vault"), 1, waitLimit);
    QVERIFY(!vault->isSaveNeeded());
}

void TestVaultAutosave::failedAutosaveIsTriedAgain()
{
    VYNVault::setTiming(shortTiming(200));
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(vault->saveVaultVersion(), false);

    // The vault folder turns into a plain file: the folder loaded is gone, and nothing is written
    // at its name; the save waits for it.
    const QString away = vaultDir() + ".away";
    // The vault's files stay whole under the other name, ready to be put back.
    QVERIFY(QDir().rename(vaultDir(), away));
    QVERIFY(writeTestFile(vaultDir(), "not a folder"));
    LogCapture log;
    vault->addFolder("Late");
    vault->setSaveNeeded();
    QTRY_VERIFY_WITH_TIMEOUT(log.count('E', "is not the one loaded any more") == 1, waitLimit);
    // A direct save fails in the same way and must leave the mark set; that mark is what makes a
    // later heartbeat try again.
    QCOMPARE(vault->save(), int(VYNException::VaultNotFound));
    QVERIFY(vault->isSaveNeeded());
    QCOMPARE(readTestFile(vaultDir()), QByteArray("not a folder"));

    // The plain file has to go first, because the folder cannot be renamed onto a name in use.
    QVERIFY(QFile::remove(vaultDir()));
    QVERIFY(QDir().rename(away, vaultDir()));
    // The test does not call save() here: the mark can clear only through a heartbeat that saves
    // by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!vault->isSaveNeeded(), waitLimit);
    QThreadPool::globalInstance()->waitForDone();

    VaultSetup stored(vaultDir(), key);
    QVERIFY(stored.open(key));
    QCOMPARE(stored.vault->load(), int(VYNException::NoError));
    QVERIFY(stored.vault->findChild("Late"));
}

void TestVaultAutosave::eventsFlowWhileTheHeartbeatSaves()
{
    const int autosave = 200;
    VYNVault::setTiming(shortTiming(autosave));
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    // The gate is armed before the item is added, so the first save that writes the item is the
    // one held.
    gateArmed.store(true);
    gateEntered.store(false);
    gateOpen.store(false);
    vault->addItem(new GatedFile(vault));
    LogCapture log;
    QSignalSpy refresh(vault, &VYNVault::vaultRefresh);

    // Runs only if the heartbeat keeps the events flowing while its save is held.
    int ticksWhileHeld = 0;
    // -1 can't be taken for a count, so the check below fails if the probe never got this far.
    int savesWhenOpened = -1;
    QStringList refreshedWhenOpened;
    QTimer probe;
    probe.setInterval(10);
    // The lambda refers to locals by reference. The probe is declared after them and so destroyed
    // before them, which keeps a late timeout from touching dead variables.
    connect(&probe, &QTimer::timeout, [&] {
        if (!gateEntered.load() || gateOpen.load())
            return;
        // Many heartbeats pass, the vault is marked again, yet no second save starts.
        if (++ticksWhileHeld * probe.interval() > 3 * autosave) {
            // Both values are taken before the gate opens; afterwards the next save could already
            // have changed them.
            savesWhenOpened = log.count('D', "saving vault");
            refreshedWhenOpened = texts(refresh);
            gateOpen.store(true);
        }
    });
    probe.start();
    QTRY_VERIFY_WITH_TIMEOUT(gateOpen.load(), waitLimit);
    QCOMPARE(savesWhenOpened, 1);
    // The notice for "/Held" was queued by the held save itself, so its arrival shows that a
    // heartbeat ran during the hold.
    QCOMPARE(refreshedWhenOpened, QStringList { "Work/Held" });
    // The change made during that save is saved by the next one.
    QTRY_COMPARE_WITH_TIMEOUT(log.count('D', "saving vault"), 2, waitLimit);
    QTRY_VERIFY_WITH_TIMEOUT(!vault->isSaveNeeded(), waitLimit);
}

void TestVaultAutosave::heartbeatLeavesALoadingVaultAlone()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *made = setup.create();
    QCOMPARE(made->save(), int(VYNException::NoError));
    QCOMPARE(made->saveVaultVersion(), false);
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);

    // A load on the pool holds the write lock for its whole run.
    std::atomic<bool> held { false };
    std::atomic<bool> release { false };
    QThread *loader = startThread([&] {
        VYNItemTryLocker locker(vault, true);
        held.store(true);
        while (!release.load())
            QThread::msleep(5);
    });
    // The heartbeat must not run before the other thread really has the lock, or the test would
    // prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(held.load(), waitLimit);
    // Set after the loader has its lock. A heartbeat that waited for the vault would now give up
    // after 100 ms and log the timeout counted below.
    VYNItemTryLocker::setDefaultTimeout(100);
    LogCapture log;
    vault->heartbeat();
    // Restored, and the loader released, ahead of the checks: a failing check returns at once and
    // would leave the short timeout in force and the loader looping.
    VYNItemTryLocker::setDefaultTimeout(2000);
    release.store(true);
    QVERIFY(loader->wait(waitLimit));
    delete loader;
    QCOMPARE(log.count('D', "Lock timeout"), 0);
}

void TestVaultAutosave::refreshNoticesCoalesce_data()
{
    // "!" asks for an immediate notice, "*" marks the vault as needing save.
    QTest::addColumn<QStringList>("calls");
    // atOnce is what has been sent before any heartbeat; fromHeartbeat is what the first heartbeat
    // adds.
    QTest::addColumn<QStringList>("atOnce");
    QTest::addColumn<QStringList>("fromHeartbeat");
    QTest::newRow("one folder thrice") << QStringList { "/Docs", "/Docs", "/Docs" } << QStringList()
                                       << QStringList { "Work/Docs" };
    // One path waits at a time: "/Pics" pushes the waiting "/Docs" out at once and then waits for
    // the heartbeat itself.
    QTest::newRow("another folder flushes")
        << QStringList { "/Docs", "/Pics" } << QStringList { "Work/Docs" } << QStringList { "Work/Pics" };
    // The spelling that came first is the one sent: "Work/Docs", not "Work/docs".
    QTest::newRow("letter case ignored") << QStringList { "/Docs", "/docs" } << QStringList()
                                         << QStringList { "Work/Docs" };
    // "/Pics" overtakes "/Docs", which goes on waiting for the heartbeat.
    QTest::newRow("immediate leaves the pending one")
        << QStringList { "/Docs", "!/Pics" } << QStringList { "Work/Pics" } << QStringList { "Work/Docs" };
    QTest::newRow("save mark alone") << QStringList { "*" } << QStringList() << QStringList();
    QTest::newRow("save mark, then a folder")
        << QStringList { "*", "/Docs" } << QStringList() << QStringList { "Work/Docs" };
    QTest::newRow("vault root") << QStringList { "/" } << QStringList() << QStringList { "Work/" };
}

void TestVaultAutosave::refreshNoticesCoalesce()
{
    QFETCH(QStringList, calls);
    QFETCH(QStringList, atOnce);
    QFETCH(QStringList, fromHeartbeat);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    vault->stopTimers(); // the heartbeats below are the only ones
    QSignalSpy refresh(vault, &VYNVault::vaultRefresh);
    for (const QString &call : calls) {
        if (call == "*")
            vault->setSaveNeeded();
        else if (call.startsWith('!'))
            vault->notifyRefresh(call.mid(1), true);
        else
            vault->notifyRefresh(call, false);
    }
    QCOMPARE(texts(refresh), atOnce);
    vault->heartbeat();
    QCOMPARE(texts(refresh), atOnce + fromHeartbeat);
    // A second heartbeat must add nothing: the first one has used up the waiting notice.
    vault->heartbeat();
    QCOMPARE(refresh.count(), atOnce.size() + fromHeartbeat.size());
}

void TestVaultAutosave::outsideChangeReloadsItsFolder_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("newer");
    QTest::newRow("format 2, file watched") << 2 << true;
    QTest::newRow("format 3, folder idx watched") << 3 << true;
    // Format 3 reads only files newer than the index it read or wrote last.
    QTest::newRow("format 3, copy of the same time") << 3 << false;
}

void TestVaultAutosave::outsideChangeReloadsItsFolder()
{
    QFETCH(int, format);
    QFETCH(bool, newer);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = vaultWithDocs(setup, format, { "a.txt", "b.txt" });
    QVERIFY(vault);
    VYNItemContainer *docs = docsOf(vault);
    const QString indexPath = VYNItemContainer::getIndexFilePhysicalName(docs, false);
    // Index bytes from when both files were in Docs. Put back later, they stand for another
    // program's save that still has b.txt.
    const QByteArray withBoth = readTestFile(indexPath);
    QVERIFY(docs->removeItem("b.txt"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!docs->findChild("b.txt"));

    QSignalSpy refresh(vault, &VYNVault::vaultRefresh);
    // Five seconds ahead is clearly later than the index saved a moment ago, even with coarse file
    // times. The other case uses exactly the time the folder remembers, so the copy does not count
    // as newer.
    const QDateTime when = newer ? QDateTime::currentDateTime().addSecs(5) : docs->getIndexTime();
    QVERIFY(replaceFromOutside(indexPath, withBoth, when));
    if (newer) {
        QTRY_COMPARE_WITH_TIMEOUT(refresh.count(), 1, waitLimit);
        QCOMPARE(refresh.at(0).at(0).toString(), QString("Work/Docs"));
        // The file was replaced, not just written to, so check that the watch still stands for the
        // next change.
        QVERIFY(vault->isIndexWatched(indexPath));
    }
    // Time for something unwanted: a second notice if the copy was newer, a first one if it was
    // not.
    QTest::qWait(200);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(refresh.count(), newer ? 1 : 0);
    QCOMPARE(docs->findChild("b.txt") != nullptr, newer);
}

void TestVaultAutosave::outsideChangeOfTheTopLevelArrives_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("format 2") << 2;
    QTest::newRow("format 3") << 3;
}

void TestVaultAutosave::outsideChangeOfTheTopLevelArrives()
{
    QFETCH(int, format);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = vaultWithDocs(setup, format, { "a.txt" });
    QVERIFY(vault);
    vault->addFile("top.txt");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    const QString indexPath = vault->getIndexFileName();
    const QByteArray withTop = readTestFile(indexPath);
    QVERIFY(vault->removeItem("top.txt"));
    QCOMPARE(vault->save(), int(VYNException::NoError));

    // Another program's save of "index.dat" arrives as one of a folder's index does, into the
    // items this program holds.
    VYNItemContainer *docs = docsOf(vault);
    QSignalSpy refresh(vault, &VYNVault::vaultRefresh);
    QVERIFY(replaceFromOutside(indexPath, withTop, QDateTime::currentDateTime().addSecs(5)));
    // The reload may be changing the children on another thread, so the lookup takes the lock,
    // though not for writing.
    const auto arrived = [vault] {
        VYNItemTryLocker locker(vault, false);
        return vault->findChild("top.txt") != nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(arrived(), waitLimit);
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= 1, waitLimit);
    QThreadPool::globalInstance()->waitForDone();
    // Same pointer as before: the reload has to keep the existing Docs object, since others may
    // hold it.
    QCOMPARE(docsOf(vault), docs);
}

void TestVaultAutosave::damagedCopyKeepsTheFolder()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = vaultWithDocs(setup, 2, { "a.txt" });
    QVERIFY(vault);
    VYNItemContainer *docs = docsOf(vault);
    const QString indexPath = VYNItemContainer::getIndexFilePhysicalName(docs, false);
    const QByteArray good = readTestFile(indexPath);

    LogCapture log;
    // 600 equal bytes that cannot be read as an index. The folder must keep the items it had in
    // memory.
    QVERIFY(replaceFromOutside(indexPath, QByteArray(600, 'x')));
    QTRY_VERIFY_WITH_TIMEOUT(log.count('E', "could not read index file") >= 1, waitLimit);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(docs->findChild("a.txt"));
    // Still watched: a good copy afterwards is read.
    QSignalSpy refresh(vault, &VYNVault::vaultRefresh);
    QVERIFY(replaceFromOutside(indexPath, good));
    QTRY_VERIFY_WITH_TIMEOUT(texts(refresh).contains("Work/Docs"), waitLimit);
    QVERIFY(docs->findChild("a.txt"));
}

void TestVaultAutosave::outsideChangeKeepsUnsavedChanges_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("format 2") << 2;
    QTest::newRow("format 3") << 3;
}

void TestVaultAutosave::outsideChangeKeepsUnsavedChanges()
{
    QFETCH(int, format);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = vaultWithDocs(setup, format, { "a.txt" });
    QVERIFY(vault);
    VYNItemContainer *docs = docsOf(vault);
    const QString indexPath = VYNItemContainer::getIndexFilePhysicalName(docs, false);
    // This copy does not know new.txt, so reading it over the folder would lose the unsaved item.
    const QByteArray older = readTestFile(indexPath);
    docs->addFile("new.txt"); // not saved yet

    LogCapture log;
    QSignalSpy refresh(vault, &VYNVault::vaultRefresh);
    QVERIFY(replaceFromOutside(indexPath, older, QDateTime::currentDateTime().addSecs(5)));
    QTRY_COMPARE_WITH_TIMEOUT(log.count('E', "changed outside while its folder has unsaved changes"), 1, waitLimit);
    QVERIFY(docs->findChild("new.txt"));
    // No notice, because nothing was taken over from the outside copy.
    QCOMPARE(refresh.count(), 0);

    // The save goes first and keeps the new item.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(docs->findChild("new.txt"));
    // Loaded from disk, Docs must hold a.txt and new.txt: the save wrote the folder from memory
    // over the outside copy.
    VaultSetup stored(vaultDir(), key);
    QVERIFY(stored.open(key));
    QCOMPARE(stored.vault->load(), int(VYNException::NoError));
    auto *storedDocs = qobject_cast<VYNItemContainer *>(stored.vault->findChild("Docs"));
    QVERIFY(storedDocs);
    QVERIFY(storedDocs->findChild("a.txt"));
    QVERIFY(storedDocs->findChild("new.txt"));
}

void TestVaultAutosave::vanishedIndex_data()
{
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("back in time") << true;
    QTest::newRow("gone for good") << false;
}

void TestVaultAutosave::vanishedIndex()
{
    QFETCH(bool, comesBack);
    const VaultTiming timing = shortTiming(60000, 500);
    VYNVault::setTiming(timing);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = vaultWithDocs(setup, 2, { "a.txt" });
    QVERIFY(vault);
    const QString indexPath = VYNItemContainer::getIndexFilePhysicalName(docsOf(vault), false);
    const QByteArray bytes = readTestFile(indexPath);

    QSignalSpy damaged(vault, &VYNVault::vaultDamaged);
    QSignalSpy refresh(vault, &VYNVault::vaultRefresh);
    QVERIFY(QFile::remove(indexPath));
    if (comesBack) {
        // The row relies on timing.damaged being longer than this pause.
        QTest::qWait(100);
        QVERIFY(writeTestFile(indexPath, bytes));
        QTRY_COMPARE_WITH_TIMEOUT(refresh.count(), 1, waitLimit);
        QCOMPARE(refresh.at(0).at(0).toString(), QString("Work/Docs"));
        // Waits out the whole damage delay after the return, so an alarm still pending from the
        // removal would show here.
        QTest::qWait(timing.damaged + 200);
        QCOMPARE(damaged.count(), 0);
        QVERIFY(vault->getDamagedIndexes().isEmpty());
        QVERIFY(docsOf(vault)->findChild("a.txt"));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(damaged.count(), 1, waitLimit);
    QCOMPARE(damaged.at(0).at(0).value<VYNVault *>(), vault);
    // Another full delay passes to show that the loss is reported once, not again and again.
    QTest::qWait(timing.damaged + 200);
    QCOMPARE(damaged.count(), 1);
    QCOMPARE(vault->getDamagedIndexes(), QStringList { indexPath });
    QCOMPARE(refresh.count(), 0);
}

void TestVaultAutosave::unloadedVaultReloadsNothing()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = vaultWithDocs(setup, 2, { "a.txt" });
    QVERIFY(vault);
    const QString indexFile = vaultDir() + "/index.dat";
    const QString docsIndex = VYNItemContainer::getIndexFilePhysicalName(docsOf(vault), false);

    // Loaded, a touched "index.dat" is read again.
    QSignalSpy refresh(vault, &VYNVault::vaultRefresh);
    // Same bytes with a later time: the new date alone has to cause the reload.
    QVERIFY(replaceFromOutside(indexFile, readTestFile(indexFile), QDateTime::currentDateTime().addSecs(5)));
    QTRY_COMPARE_WITH_TIMEOUT(refresh.count(), 1, waitLimit);
    QCOMPARE(refresh.at(0).at(0).toString(), QString("Work/"));
    QVERIFY(docsOf(vault));

    vault->unload();
    // Ten seconds ahead, later than the five already read above. With an older time the file could
    // be passed over for its date, and the test would not show the effect of unload().
    QVERIFY(replaceFromOutside(indexFile, readTestFile(indexFile), QDateTime::currentDateTime().addSecs(10)));
    QVERIFY(replaceFromOutside(docsIndex, readTestFile(docsIndex), QDateTime::currentDateTime().addSecs(10)));
    QTest::qWait(300);
    QThreadPool::globalInstance()->waitForDone();
    // Still the one notice from the loaded phase.
    QCOMPARE(refresh.count(), 1);
    QVERIFY(!vault->isLoaded());
    QCOMPARE(vault->childCount_imp(), 0);
    QCOMPARE(vault->indexWatchCount(), 0);
}

void TestVaultAutosave::ownRemovalsAreNoDamage_data()
{
    QTest::addColumn<bool>("upgrade");
    QTest::newRow("upgrade moves the folder indexes") << true;
    QTest::newRow("folder removed from another thread") << false;
}

void TestVaultAutosave::ownRemovalsAreNoDamage()
{
    QFETCH(bool, upgrade);
    const VaultTiming timing = shortTiming(60000, 300);
    VYNVault::setTiming(timing);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = vaultWithDocs(setup, 2, { "a.txt" });
    QVERIFY(vault);
    // Taken now, because afterwards Docs may be gone or have its index elsewhere.
    const QString oldIndex = VYNItemContainer::getIndexFilePhysicalName(docsOf(vault), false);
    QSignalSpy damaged(vault, &VYNVault::vaultDamaged);
    if (upgrade) {
        QCOMPARE(vault->upgradeVault(), 0);
    } else {
        // Removes the folder from a thread other than the one running the event loop, as a mount
        // would.
        QThread *worker = startThread([vault] { vault->removeItem("Docs"); });
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), waitLimit);
        delete worker;
    }
    QThreadPool::globalInstance()->waitForDone();
    // A removed folder's index goes with the save that drops it.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(oldIndex), waitLimit);
    // The index is gone by now; after the full delay its absence must still not be reported as
    // damage.
    QTest::qWait(timing.damaged + 200);
    QCOMPARE(damaged.count(), 0);
    QVERIFY(vault->getDamagedIndexes().isEmpty());
}

void TestVaultAutosave::unknownWatchPathIsLogged()
{
    VaultSetup setup(vaultDir(), key);
    // With no files the lookup of a.txt in vaultWithDocs() finds nothing, but Docs itself has
    // still been asked for its children.
    VYNVault *vault = vaultWithDocs(setup, 3, {});
    QVERIFY(vault);
    const int before = vault->indexWatchCount();
    LogCapture log;
    // A path that was never watched: dropping it is noted at debug level, not as an error, and
    // leaves the other watches in place.
    vault->removeIndexWatcher(vaultDir() + "/idx/nothing");
    QCOMPARE(log.count('E', "Index file not found in watchlist"), 0);
    QCOMPARE(log.count('D', "no watch to drop for"), 1);
    QCOMPARE(vault->indexWatchCount(), before);
}

KW_TEST_GUILESS_MAIN(TestVaultAutosave)
#include "tst_vaultautosave.moc"
