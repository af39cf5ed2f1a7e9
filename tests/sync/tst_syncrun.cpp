/*
 * Runs two-way synchronization between test vaults and local folders, then checks what both sides
 * hold, what the run said and which deletions it proposed. A typical test creates a vault with a
 * peer, lets a run record an equal state, changes one or both sides, runs VYNSync::syncFolders()
 * again and compares. Signal spies collect progress lines and deletion reports, while directly
 * connected handlers and log observers step in at a chosen moment of a run. Tests of interrupted
 * runs save the vault, hand it to a helper process and open it again here. The tests share one key
 * and one temporary directory, which init() and cleanup() make and remove around them.
 */
#include "failingfoldersync.h"
#include "fileutils.h"
#include "killshim.h"
#include "synctestutil.h"
#include "testmain.h"
#include "tmpfs.h"
#include "unprivileged.h"
#include "utils.h"
#include "vaultservices.h"
#include "vaultwritelock.h"
#include "vynlogging.h"
#include "vynsync.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <csignal>

// QSignalSpy keeps signal arguments as QVariant, and a pointer type must be declared to the
// meta-type system before it can be held in one. initTestCase() adds the run-time registration.
Q_DECLARE_METATYPE(VYNVault *)

namespace {

// The one deletion report of a run.
struct Report
{
    // -1 stands for "not exactly one report". A run that has no bytes to count reports 0, as
    // withoutPeers() checks, so total tells the two cases apart where the lists cannot: they are
    // empty in both.
    qint64 total = -1;
    // In-vault paths, starting with a slash, of entries that are gone on disk and so are proposed
    // for deletion from the vault.
    QStringList fromVault;
    // Absolute paths on disk of entries that are gone from the vault and so are proposed for
    // deletion from the disk.
    QStringList fromDisk;
    // Runs parallel to fromDisk: entry i is the local folder of the peer that fromDisk entry i
    // belongs to, spelled as it was stored, with a trailing slash if it had one.
    QStringList diskPeers;
    // Goes back unchanged to VYNSync::forgetRecords(), together with the vault paths, when the
    // user declines a deletion.
    QStringList vaultLinks;
};

// Unpacks arguments 1 to 5 of syncItemRemove; argument 0 is not read. A spy that sees several runs
// has to be cleared between them, or the second report makes the size 2 and the result falls back
// to the default.
Report reportOf(const QSignalSpy &spy)
{
    Report report;
    // Covers no report as well as two or more: the caller gets total -1 and empty lists instead of
    // an out-of-range access in first().
    if (spy.size() != 1)
        return report;
    const QList<QVariant> &args = spy.first();
    report.total = args.at(1).toLongLong();
    report.fromVault = args.at(2).toStringList();
    report.fromDisk = args.at(3).toStringList();
    report.diskPeers = args.at(4).toStringList();
    report.vaultLinks = args.at(5).toStringList();
    return report;
}

// Takes the first argument of each emission as text, in the order the lines were sent, so last()
// on the result is the last thing the run said.
QStringList linesOf(const QSignalSpy &spy)
{
    QStringList lines;
    for (const QList<QVariant> &args : spy)
        lines << args.first().toString();
    return lines;
}

// Lists files only, so an empty folder leaves no trace here. Hidden files are included, which lets
// a leftover temporary show up in a comparison. The order is by character code, with capitals
// before small letters: "Photos/2024/beach.jpg" comes before "notes.txt".
QStringList filesBelow(const QString &folder)
{
    QStringList out;
    // Without the FollowSymlinks flag the iterator does not descend into linked folders, so a link
    // that leads back to its own parent cannot make this loop run on.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // Cuts the folder and one slash off the front, so the folder has to be given without a
    // trailing slash. For "/t/local", which is 8 characters, mid(9) turns "/t/local/a/b.txt" into
    // "a/b.txt".
    while (it.hasNext())
        out << it.next().mid(folder.size() + 1);
    out.sort();
    return out;
}

// "path=content" of every file, sorted; the time in a conflict copy's name is left out.
QString withoutConflictTime(const QString &path)
{
    // Matches a blank, the word "conflict" in brackets, a date and six digits, so a copy made at
    // any moment of a run ends up as "a (conflict).txt" and can be compared with a fixed
    // expectation. Other names pass through as they are.
    static const QRegularExpression time(QStringLiteral(" \\(conflict \\d{4}-\\d{2}-\\d{2} \\d{6}\\)"));
    // replace() changes the string it is called on, hence the copy of the const argument.
    return QString(path).replace(time, QStringLiteral(" (conflict)"));
}

// Gives the same "path=content" form as vaultContents(), so the two sides can be compared with one
// QCOMPARE. Contents are read as UTF-8, which suits the short texts of these tests but not random
// bytes.
QStringList diskContents(const QString &folder)
{
    QStringList out;
    // The file is opened under its real name; the shortened one serves as the label only.
    for (const QString &path : filesBelow(folder))
        out << withoutConflictTime(path) + "=" + QString::fromUtf8(readTestFile(folder + "/" + path));
    // Adding "=" and shortening names can change the order, so the sorting of filesBelow() is not
    // enough. "a" sorts before "a b", but "a b=x" sorts before "a=x", because a blank comes before
    // the equals sign.
    out.sort();
    return out;
}

// Walks the tree depth first and appends the in-vault path of each entry that is not a container.
// The vault itself is passed with an empty prefix, which gives paths such as "/Docs/a.txt". A
// folder without files adds nothing to the list.
void listVaultFiles(VYNItemContainer *container, const QString &prefix, QStringList &paths)
{
    // This locker lives until the loop below has ended, recursion included, so the lockers of the
    // containers above are still in place while a deeper one is walked.
    VYNItemTryLocker locker(container, false);
    for (int i = 0; i < container->childCount_imp(); ++i) {
        VYNItem *child = container->childAt_imp(i);
        const QString path = prefix + "/" + child->getName();
        if (auto *folder = qobject_cast<VYNItemContainer *>(child))
            listVaultFiles(folder, path, paths);
        else
            paths << path;
    }
}

// Collects the paths first and reads the contents afterwards, when the lockers of the walk are
// gone. The scratch folder is handed on to vaultFileBytes(), so it must lie outside the
// synchronized folder.
QStringList vaultContents(VYNVault *vault, const QString &scratch)
{
    QStringList paths;
    listVaultFiles(vault, QString(), paths);
    QStringList out;
    // The leading slash is cut from the label to match the relative paths of diskContents(), while
    // the lookup uses the full in-vault path. qAsConst keeps the loop from detaching the list.
    for (const QString &path : qAsConst(paths))
        out << withoutConflictTime(path.mid(1)) + "=" + QString::fromUtf8(vaultFileBytes(vault, path, scratch));
    out.sort();
    return out;
}

// A disk file that grows by a line when the run starts copying it into the vault.
QString growingFile;
// An observer for log lines, installed with setLogLineObserver() while the level is Debug. It
// fires once: the first matching line clears growingFile, and later lines return early. The test
// then reads the empty name as proof that the file really grew during the run.
void growWhenCopied(int, const QString &line)
{
    // The line must name both the step and the file, so other files of the same run do not set it
    // off.
    if (growingFile.isEmpty() || !line.contains("encrypt (") || !line.contains(growingFile))
        return;
    // The QFile takes its name before growingFile is cleared; swapped round, it would have no file
    // to open.
    QFile file(growingFile);
    growingFile.clear();
    // Appending changes the size and the modification time together, so the file differs from what
    // was listed in both respects.
    if (file.open(QIODevice::Append))
        file.write(" and a line written meanwhile");
}

// The folder of a copy out being written: its hidden temporary is swapped for a link to the
// victim's file once the content starts to go in.
QString swapInFolder;
// The file the link will point to. It must keep its content and time whatever the run does with
// the link.
QString swapVictim;
// Limits the observer to one successful swap, and tells the test afterwards that the swap took
// place. The test resets it, as it outlives a single test.
bool swapped = false;
// An observer for log lines like growWhenCopied(). It looks for the temporary once a line says
// "decrypting", moves it aside as "moved-away" and puts a symbolic link under its old name.
void swapWhenDecrypting(int, const QString &line)
{
    if (swapped || swapInFolder.isEmpty() || !line.contains("decrypting"))
        return;
    // The temporary's name starts with a dot, so QDir::Hidden is needed for it to be listed at
    // all.
    const QStringList hidden = QDir(swapInFolder).entryList({ ".keepwell-*" }, QDir::Files | QDir::Hidden);
    // With no temporary, or with several, it is unclear which one to swap. swapped stays false, so
    // the next matching line tries again.
    if (hidden.size() != 1)
        return;
    const QString name = swapInFolder + "/" + hidden.first();
    // The rename has to come first, because QFile::link() does not replace an existing name.
    // swapped becomes true only when both steps worked.
    swapped = QFile::rename(name, swapInFolder + "/moved-away") && QFile::link(swapVictim, name);
}

}

// Qt Test finds the tests through the meta-object, so a function runs as a test only if it is
// declared among the private slots. A slot ending in _data fills the table for the slot of the
// same name, and its rows reach the test through QFETCH.
class TestSyncRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each row of a table, not just around each
    // function, so rows start from empty folders too.
    void init();
    void cleanup();

    void withoutPeers();
    void aVaultWrittenElsewhereIsNotSynchronized();
    void cancelBeforeTheLockEndsOnlyEarlierWork();
    void firstRunCopiesBothWaysAndDeclinedDeletionComesBack();
    void progressMovesFileByFile();
    void cancelBetweenCopiesKeepsTheState();
    void twoPeersGiveOneReport();
    void diskDeletionsOfTwoPeersKeepTheirPeerFolders();
    void cancelAfterAFinishedPeerReportsItsDeletions();
    void caseOnlyRenameIsCarried_data();
    void caseOnlyRenameIsCarried();
    void cutCaseRenameIsFinished_data();
    void cutCaseRenameIsFinished();
    void namesThatClashInCaseAreNamedAsAFailure();
    void caseRenamedApartOnTheTwoSidesIsToldAsSuch_data();
    void caseRenamedApartOnTheTwoSidesIsToldAsSuch();
    void changeOfKindIsCarried_data();
    void changeOfKindIsCarried();
    void conflictCopyOfALongNameFits_data();
    void conflictCopyOfALongNameFits();
    void linksOutAndCyclesAreLeftAlone();
    void linkSwappedInBeforeTheCopyIsNotFollowed_data();
    void linkSwappedInBeforeTheCopyIsNotFollowed();
    void copyOutsTemporarySwappedForALink();
    void fileChangedWhileCopiedIsLeftForTheNextRound_data();
    void fileChangedWhileCopiedIsLeftForTheNextRound();
    void failedCopiesStayOutOfTheState();
    void copyIntoTheVaultWhoseFolderSyncFailsLeavesNoStrayData();
    void vaultEditSavedAndReloadedReachesTheDisk();
    void unloadedVaultAndEmptyFolderProposeNothing();
    void partialCopiesOfAKilledRunGo();
    void peerFolderNotTheUsersOwnIsSkipped_data();
    void peerFolderNotTheUsersOwnIsSkipped();
    void peerFolderSwappedAfterTheCheckIsNotEntered();
    void copyToDiskKeepsTheReplacedFilesMode();
    void firstRunOfANewLinkCopiesEveryLevel_data();
    void firstRunOfANewLinkCopiesEveryLevel();
    void diskNameTheVaultCannotHoldIsLeftAlone_data();
    void diskNameTheVaultCannotHoldIsLeftAlone();
    void killedFirstRunProposesNoDeletion_data();
    void killedFirstRunProposesNoDeletion();
    void killedRunProposesItsDeletionsAgain_data();
    void killedRunProposesItsDeletionsAgain();
    void movedClockLosesNoEdit_data();
    void movedClockLosesNoEdit();
    void folderLeftAloneForARunKeepsItsRecord_data();
    void folderLeftAloneForARunKeepsItsRecord();
    void copyToAFullDiskSaysWhy();
    void twoSidedChangesLoseNothing_data();
    void twoSidedChangesLoseNothing();
    void conflictCopyIsNamedByTheRunsTime();
    void killedRunWithAConflictLosesNeitherVersion_data();
    void killedRunWithAConflictLosesNeitherVersion();
    void killedRunThatRenamesLosesNothing_data();
    void killedRunThatRenamesLosesNothing();

private:
    // Only builds a path below the temporary directory; nothing is created. init() makes the
    // default folder, and tests that use other names make those themselves. The name may hold a
    // slash: "local/DOCS" gives a folder inside the default one.
    QString local(const QString &name = QStringLiteral("local")) const { return tmp.filePath(name); }
    // Working space for the helpers that put files into the vault and read them back. It lies
    // beside the local folder, so it does not appear in the listings of filesBelow(local()).
    QString scratch() const { return tmp.filePath("scratch"); }
    // A peer belongs to a host name, and a run here works on those of this machine.
    // twoPeersGiveOneReport() adds one for another machine and expects its folder to stay unmade.
    QString host() const { return Utils::getHostName(); }
    // A loaded vault with one peer for the local folder, its whole tree.
    VYNVault *vaultWithPeer(VaultSetup &setup)
    {
        // The tests do not delete this pointer: the vault is reached through setup, and after
        // setup.drop() a test takes a new pointer from setup.open().
        VYNVault *vault = setup.create();
        // The null result lets callers fail with their own QVERIFY; a QVERIFY here would not
        // compile, because it returns without a value from a function that has one.
        if (VYNSync::addSyncPeer(vault, host(), local(), "/") != 0)
            return nullptr;
        return vault;
    }
    // A vault whose a.txt both sides hold as a run recorded, then edited in the vault ("vault
    // edit") and later on disk; null on failure.
    VYNVault *editedOnBothSides(VaultSetup &setup, const QByteArray &diskEdit)
    {
        // The times decide who wins. The base lies at testTime(), the vault's edit 100 seconds
        // later and the disk's 200 seconds later, so the disk's edit keeps the name a.txt and the
        // vault's becomes the copy beside it.
        VYNVault *vault = vaultWithPeer(setup);
        if (!vault || !putVaultFile(vault, "/a.txt", "base", testTime(), scratch()))
            return nullptr;
        // The object can go out of scope here, because the record of the run lies in a state file
        // in the vault folder. Later runs through another VYNSync start from that file.
        VYNSync sync;
        if (sync.syncFolders(vault) != 0 || !putVaultFile(vault, "/a.txt", "vault edit", testTime(100), scratch())
            || !writeTimedFile(local() + "/a.txt", diskEdit, testTime(200)))
            return nullptr;
        return vault;
    }
    // A vault whose a.txt ("base") and fold/old.txt ("old") both sides hold as runs recorded.
    VYNVault *baseOnBothSides(VaultSetup &setup, VYNSync &sync)
    {
        // The first run copies both files to disk; the second starts from two equal sides. The
        // tests thus begin with the record of a run that had nothing left to carry. The caller's
        // VYNSync is used so that it can go on with the same object.
        VYNVault *vault = vaultWithPeer(setup);
        if (!vault || !putVaultFile(vault, "/a.txt", "base", testTime(), scratch())
            || !putVaultFile(vault, "/fold/old.txt", "old", testTime(), scratch()) || sync.syncFolders(vault) != 0
            || sync.syncFolders(vault) != 0)
            return nullptr;
        return vault;
    }
    // The name comes from the id of the first peer, so a peer given a new id has another state
    // file and starts without a record. With no peers in the list the result is an empty string.
    QString stateFile(VYNVault *vault)
    {
        VYNSyncPeerList peers;
        VYNSync::readSyncList(peers, vault);
        return peers.isEmpty() ? QString() : vault->getVaultDir() + "/" + VYNSync::stateFileName(peers.first().id);
    }

    // Runs the crash helper on a saved vault, which it syncs and then saves; its exit code, or -1
    // when it was killed.
    int runHelper(const QString &vaultDir, const QProcessEnvironment &env)
    {
        // Three kinds of result: -2 when the helper did not start or did not end within 60
        // seconds, -1 when a signal ended it, otherwise its exit code. Callers must tell -2 from
        // -1, since the first is a failure of the test setup and the second can be the wanted
        // kill.
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(SYNC_CRASH_HELPER, { vaultDir });
        if (!child.waitForStarted())
            return -2;
        // The key goes through standard input as one line of hexadecimal digits, so the vault
        // folder is the helper's only argument.
        child.write((key.toHex() + "\n").toLatin1());
        // There is no event loop running here to push the data out, so the write is waited for
        // before the channel is closed. Closing it gives the helper the end of its input.
        child.waitForBytesWritten(5000);
        child.closeWriteChannel();
        // When the time runs out, the destructor of QProcess ends the child as the function
        // returns, so no helper is left writing into the temporary directory.
        if (!child.waitForFinished(60000))
            return -2;
        // exitCode() has a meaning only after a normal exit, so the status is looked at first.
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    }

    // The crash helper killed right after the n-th call (or its exit code when it ended first),
    // then a run of the vault opened again in this process, and that run's report.
    void killedThenRunAgain(VaultSetup &setup, const QString &call, int n, int &exit, VYNVault *&vault, Report &report)
    {
        // n counts from 1. An exit of 0 means that the helper finished before an n-th call came,
        // which is how the loops of the callers know that they have tried each position.
        exit = runHelper(setup.dir, killAtEnvironment(call, n));
        // A failing check here returns from this function alone, not from the test that called it.
        // Callers therefore ask QTest::currentTestFailed() before they touch vault or report,
        // which may still be unset.
        QVERIFY2(exit == -1 || exit == 0, qPrintable(QString("helper exit %1 at %2 %3").arg(exit).arg(call).arg(n)));
        // Opening and loading from disk again means that the run below sees only what the killed
        // helper had really written.
        vault = setup.open(key);
        QVERIFY(vault && vault->load() == 0);
        // A fresh object, so nothing is remembered from earlier runs in this process; the state
        // file is the only link to them.
        VYNSync sync;
        QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
        QCOMPARE(sync.syncFolders(vault), 0);
        // The results come back through references because QVERIFY and QCOMPARE need a function
        // that returns void.
        report = reportOf(reports);
    }

    // Only its path is used between tests: cleanup() removes the directory itself and init() makes
    // it again. The object removes what is left when the test class ends.
    QTemporaryDir tmp;
    // One fixed key for all vaults here, so a vault that was dropped can be opened again, and the
    // helper can be sent the same key in hexadecimal.
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('9')));
};

// Runs once, before the first vault is created. The meta-type registration serves signals that
// carry a vault pointer, and the mount type set here holds for the rest of the process.
void TestSyncRun::initTestCase()
{
    QVERIFY(tmp.isValid());
    qRegisterMetaType<VYNVault *>();
    VaultServices::setMountType(VaultServices::MountNone);
}

// mkpath() also makes missing parents, so this works after the temporary directory itself was
// removed. The tests that start afresh in a loop remove the directory and call init() directly for
// that reason.
void TestSyncRun::init()
{
    QDir().mkpath(scratch());
    QDir().mkpath(local());
}

void TestSyncRun::cleanup()
{
    // Tasks left in the global thread pool may still write below the temporary directory. They
    // have to end first, or files could appear while the tree is being removed.
    QThreadPool::globalInstance()->waitForDone();
    // Removes the directory itself along with its contents, unlike a plain clearing; init()
    // creates it again.
    QDir(tmp.path()).removeRecursively();
}

// Having nothing to synchronize counts as success. The scan returns 0 and sends one signal with a
// count of 0, so a listener waiting for the result of a scan gets its answer here as well.
void TestSyncRun::withoutPeers()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    VYNSync sync;
    QSignalSpy scans(vault, &VYNVault::itemSyncScan);
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QCOMPARE(sync.scanVault(vault), 0);
    QCOMPARE(scans.size(), 1);
    QCOMPARE(scans.first().first().toUInt(), 0u);
    QCOMPARE(sync.syncFolders(vault), 0);
    // "Done" comes once, from the report's deletion pass.
    QCOMPARE(linesOf(lines), (QStringList { "Starting...", "No synchronization peers defined." }));
    // Every run that is not cancelled ends with one report, so the vault counts as done.
    QCOMPARE(reports.size(), 1);
    // Zero, not -1: this proves that a report came and that it was the only one.
    QCOMPARE(reportOf(reports).total, qint64(0));
}

// Another copy of the program writes the vault: a run touches neither side and says why.
void TestSyncRun::aVaultWrittenElsewhereIsNotSynchronized()
{
    // Both sides get one file that the other lacks, so a run that went ahead would have something
    // to copy in each direction and could not pass by chance.
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(putVaultFile(vault, "/in-vault.txt", "vault side", testTime(), scratch()));
    // saveVaultVersion() is expected to return a false value on success, hence the negation, which
    // recurs wherever a vault is saved for use by another process.
    QVERIFY(!vault->saveVaultVersion());
    QCOMPARE(vault->save(), 0);
    QVERIFY(writeTimedFile(local() + "/on-disk.txt", "disk side", testTime()));
    // The order matters: the vault has to be unloaded before the second lock object can take the
    // folder, and it learns that the folder is held elsewhere when it loads again below.
    vault->unload();
    VaultWriteLock otherCopy;
    QCOMPARE(otherCopy.take(setup.dir), VaultWriteLock::Held);
    QCOMPARE(vault->load(), 0);
    QVERIFY(vault->isWrittenElsewhere());
    // Byte snapshots of both folders. They also catch a changed state file or a rewritten vault
    // file, which a comparison of file names would miss.
    const QMap<QString, QByteArray> vaultBefore = folderBytes(setup.dir);
    const QMap<QString, QByteArray> diskBefore = folderBytes(local());

    VYNSync sync;
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    // 1 says that the run did not take place, in contrast to runs that return 0 and count single
    // failures.
    QCOMPARE(sync.syncFolders(vault), 1);
    // Background work is given time to end before the comparison, so a late write would be seen
    // and not slip past it.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(folderBytes(setup.dir), vaultBefore);
    QCOMPARE(folderBytes(local()), diskBefore);
    QVERIFY(!vault->findItem("/on-disk.txt"));
    QCOMPARE(vault->getSyncFailures(), 1);
    QVERIFY2(linesOf(lines).last().startsWith("Sync failed: "), qPrintable(linesOf(lines).join('|')));
}

// Puts two scans in flight, one inside its work and one behind it, and cancels both with a single
// Cancel(). Neither may send a result. The scans afterwards show that the cancel does not stick to
// work that is started later.
void TestSyncRun::cancelBeforeTheLockEndsOnlyEarlierWork()
{
    VaultSetup first(tmp.filePath("first"), key);
    VYNVault *busy = vaultWithPeer(first);
    QVERIFY(busy);
    // The one item to copy for this vault. It is what makes the last scan count 1, whereas the
    // vault without a peer has nothing to look for.
    QVERIFY(writeTimedFile(local() + "/a.txt", "a", testTime()));
    VaultSetup second(tmp.filePath("second"), key, "Other");
    VYNVault *waiting = second.create();

    VYNSync sync;
    // Tells the test that the scan has arrived in the handler.
    QSemaphore reached;
    // Holds the scan until the test lets it go. One permit is released in all, so the handler must
    // be disconnected before the next scan of this vault, which would otherwise wait in acquire()
    // for good.
    QSemaphore proceed;
    // The direct connection makes the handler run in the thread that sends the line, so acquire()
    // stops the scan and not the test. A queued call would block the test's own thread instead.
    const QMetaObject::Connection hold = connect(
        busy, &VYNVault::itemSyncProgress, busy,
        [&](const QString &line) {
            if (line.startsWith("Starting scan")) {
                reached.release();
                proceed.acquire();
            }
        },
        Qt::DirectConnection);
    QSignalSpy busyScans(busy, &VYNVault::itemSyncScan);
    QSignalSpy waitingScans(waiting, &VYNVault::itemSyncScan);

    QFuture<int> running = sync.startScan(busy);
    QVERIFY(reached.tryAcquire(1, 20000)); // it holds the run lock now
    QFuture<int> queued = sync.startScan(waiting);
    // Cancelled while one scan is held and the other is queued. Releasing the first only
    // afterwards makes sure that it resumes with the cancel already given.
    sync.Cancel();
    proceed.release();
    // A cancelled scan returns 1 through its future. Neither sends itemSyncScan, so a listener
    // does not mistake a cut scan for one that found nothing.
    QCOMPARE(running.result(), 1);
    QCOMPARE(queued.result(), 1);
    QVERIFY(sync.waitIdle(20000));
    QCOMPARE(busyScans.size(), 0);
    QCOMPARE(waitingScans.size(), 0);

    // Work started after the cancel runs as usual.
    disconnect(hold);
    // result() waits for each scan, so these two run one after the other and the counts below
    // belong to finished work.
    QCOMPARE(sync.startScan(waiting).result(), 0);
    QCOMPARE(sync.startScan(busy).result(), 0);
    QVERIFY(sync.waitIdle(20000));
    QCOMPARE(waitingScans.size(), 1);
    QCOMPARE(busyScans.size(), 1);
    QCOMPARE(busyScans.first().first().toUInt(), 1u);
}

// Many small files before a large one: the bar moves with each file, not only with the bytes,
// and says each new figure once.
void TestSyncRun::progressMovesFileByFile()
{
    // The small files hold 100 times 10 bytes, 1,000 in all, against 8 MiB for the large one.
    // Counted by bytes alone they would move the bar by about a hundredth of a percent, so a
    // figure of 40 before the large file can come only from counting files as well.
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    // The number is padded to three digits, giving a000.txt to a099.txt, and zbig.bin sorts behind
    // them all.
    for (int i = 0; i < 100; ++i)
        QVERIFY(writeTimedFile(
            local() + QStringLiteral("/a%1.txt").arg(i, 3, 10, QLatin1Char('0')), "ten bytes.", testTime(i)));
    QVERIFY(writeTimedFile(local() + "/zbig.bin", QByteArray(8 << 20, 'z'), testTime(101)));

    VYNSync sync;
    QSignalSpy progress(&sync, &VYNSync::syncProgress);
    QCOMPARE(sync.syncFolders(vault), 0);
    QList<int> values;
    for (const QList<QVariant> &signal : qAsConst(progress))
        values << signal.first().toInt();
    // At least two figures are needed, because the check at the end reads the one before the last.
    QVERIFY(values.size() >= 2);
    QCOMPARE(values.last(), 100);
    // Strictly rising values rule out both a step back and the same figure sent twice.
    for (int i = 1; i < values.size(); ++i)
        QVERIFY2(values.at(i) > values.at(i - 1), qPrintable(QString::number(i)));
    // Before the large file, the hundred small ones are well on the bar.
    QVERIFY2(values.at(values.size() - 2) >= 40, qPrintable(QString::number(values.at(values.size() - 2))));
}

void TestSyncRun::firstRunCopiesBothWaysAndDeclinedDeletionComesBack()
{
    // Covers the life of a file over several runs: new on either side, equal, deleted, left
    // unanswered and declined. The names include a blank and folders two levels deep, and the
    // times carry milliseconds.
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(putVaultFile(vault, "/Letters/to Anna.txt", "Dear Anna", testTime(0, 120), scratch()));
    QVERIFY(putVaultFile(vault, "/notes.txt", "notes", testTime(1), scratch()));
    QVERIFY(writeTimedFile(local() + "/Photos/2024/beach.jpg", "jpeg bytes", testTime(2, 340)));
    QVERIFY(writeTimedFile(local() + "/todo.txt", "todo", testTime(3)));
    // A folder without files has to be carried for its own sake; no file in it would bring it
    // along.
    QVERIFY(QDir().mkpath(local() + "/Empty"));

    VYNSync sync;
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QSignalSpy progress(&sync, &VYNSync::syncProgress);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(vault->getSyncFailures(), 0);
    QCOMPARE(reports.size(), 1);
    const Report first = reportOf(reports);
    // With no earlier record, a file that only one side has is new and not deleted on the other,
    // so a first run has nothing to propose.
    QVERIFY(first.fromVault.isEmpty() && first.fromDisk.isEmpty());
    QVERIFY(first.total > 0);
    QVERIFY(!progress.isEmpty());

    QCOMPARE(readTestFile(local() + "/Letters/to Anna.txt"), QByteArray("Dear Anna"));
    // The comparison includes the 120 milliseconds, so the copy on disk keeps the time of the
    // vault's file below the second.
    QCOMPARE(QFileInfo(local() + "/Letters/to Anna.txt").lastModified(), testTime(0, 120));
    QCOMPARE(readTestFile(local() + "/notes.txt"), QByteArray("notes"));
    QCOMPARE(vaultFileBytes(vault, "/Photos/2024/beach.jpg", scratch()), QByteArray("jpeg bytes"));
    QCOMPARE(vaultFileBytes(vault, "/todo.txt", scratch()), QByteArray("todo"));
    QVERIFY(qobject_cast<VYNItemContainer *>(VYNSync::findVaultItem(vault, "/Empty")));
    QCOMPARE(
        filesBelow(local()), (QStringList { "Letters/to Anna.txt", "Photos/2024/beach.jpg", "notes.txt", "todo.txt" }));

    // After the run a scan finds nothing to do, which shows that the copies were recorded with the
    // times and sizes that both sides now have.
    QSignalSpy scans(vault, &VYNVault::itemSyncScan);
    QCOMPARE(sync.scanVault(vault), 0);
    QCOMPARE(scans.size(), 1);
    QCOMPARE(scans.first().first().toUInt(), 0u);
    QCOMPARE(vault->getSyncCount(), 0);

    // Deleted on disk: proposed, not done; unanswered, proposed again; declined (Don't Delete),
    // the next run copies it back.
    QVERIFY(QFile::remove(local() + "/todo.txt"));
    // The spy must be empty before each run here, since reportOf() accepts exactly one report.
    reports.clear();
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(reportOf(reports).fromVault, QStringList { "/todo.txt" });
    // A proposal alone changes nothing: the vault still holds the file, and the next run asks
    // again.
    QCOMPARE(vaultFileBytes(vault, "/todo.txt", scratch()), QByteArray("todo"));
    reports.clear();
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(reportOf(reports).fromVault, QStringList { "/todo.txt" });
    QVERIFY(!QFileInfo::exists(local() + "/todo.txt"));
    // Declining drops the record of the file. Without a record the vault's copy counts as new on
    // that side, so the next run copies it to disk and does not ask a third time. The two empty
    // lists are the disk's side of the answer.
    QCOMPARE(VYNSync::forgetRecords(vault, { "/todo.txt" }, reportOf(reports).vaultLinks, {}, {}), 0);
    reports.clear();
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(reportOf(reports).fromVault.isEmpty());
    QCOMPARE(readTestFile(local() + "/todo.txt"), QByteArray("todo"));
}

// A cut run must leave the state file as it was. If it recorded the listing without old.txt, the
// next run would no longer know that the file had been deleted on disk.
void TestSyncRun::cancelBetweenCopiesKeepsTheState()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(writeTimedFile(local() + "/old.txt", "old", testTime()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    // Kept as bytes and compared as bytes, so a rewrite that merely means the same would not pass
    // for the old state if anything in it differed.
    const QByteArray stateBefore = readTestFile(stateFile(vault));
    QVERIFY(!stateBefore.isEmpty());

    QVERIFY(writeTimedFile(local() + "/a.txt", "a", testTime(10)));
    QVERIFY(writeTimedFile(local() + "/b.txt", "b", testTime(10)));
    QVERIFY(QFile::remove(local() + "/old.txt"));
    // Cancels at the first line that announces a copy. The copy already announced is finished, and
    // the run stops before the next one, which is why a.txt arrives and b.txt does not. The direct
    // connection makes the cancel land at that very point.
    connect(
        vault, &VYNVault::itemSyncProgress, &sync,
        [&sync](const QString &line) {
            if (line.startsWith("Copy "))
                sync.Cancel();
        },
        Qt::DirectConnection);
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    // A cancelled run returns 1 and here sends no report. Where an earlier peer was finished
    // before the cancel, a report does come: see cancelAfterAFinishedPeerReportsItsDeletions().
    QCOMPARE(sync.syncFolders(vault), 1);
    QCOMPARE(reports.size(), 0); // no deletion question
    QCOMPARE(readTestFile(stateFile(vault)), stateBefore);
    QCOMPARE(vaultFileBytes(vault, "/a.txt", scratch()), QByteArray("a")); // the copy made stays
    QVERIFY(!VYNSync::findVaultItem(vault, "/b.txt"));
}

// Two peers of this machine, and one of another, in a single run: the deletions of both are
// gathered into one report, so the user is asked once.
void TestSyncRun::twoPeersGiveOneReport()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    QVERIFY(putVaultFile(vault, "/One/x.txt", "x", testTime(), scratch()));
    QVERIFY(putVaultFile(vault, "/Two/deep/y.txt", "yy", testTime(), scratch()));
    // Keeps the local folder from becoming empty when x.txt is deleted below. A run that finds a
    // local folder empty proposes nothing for it, as unloadedVaultAndEmptyFolderProposeNothing()
    // shows.
    QVERIFY(putVaultFile(vault, "/One/keep.txt", "k", testTime(), scratch()));
    QVERIFY(putVaultFile(vault, "/Two/keep.txt", "k", testTime(), scratch()));
    QCOMPARE(VYNSync::addSyncPeer(vault, host(), local("one"), "/One"), 0);
    // The trailing slashes on both paths must make no difference to the run.
    QCOMPARE(VYNSync::addSyncPeer(vault, host(), local("two") + "/", "/Two/"), 0);
    QCOMPARE(VYNSync::addSyncPeer(vault, "another-machine", local("three"), "/"), 0);
    QVERIFY(QDir().mkpath(local("one")) && QDir().mkpath(local("two")));
    VYNSync sync;
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(readTestFile(local("two") + "/deep/y.txt"), QByteArray("yy"));
    // A peer of another machine is passed over; not even its folder is made here.
    QVERIFY(!QFileInfo::exists(local("three")));

    QVERIFY(QFile::remove(local("one") + "/x.txt"));
    QVERIFY(QDir(local("two") + "/deep").removeRecursively());
    reports.clear();
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(reports.size(), 1);
    const Report report = reportOf(reports);
    // The longest path comes first, across both peers: 15, 10 and 9 characters. A folder's path is
    // shorter than the paths inside it, so "/Two/deep" follows its file, and deleting in this
    // order finds the folder already emptied.
    QCOMPARE(report.fromVault, (QStringList { "/Two/deep/y.txt", "/One/x.txt", "/Two/deep" }));
    QVERIFY(report.fromDisk.isEmpty());
    QVERIFY(report.total >= 3); // the bytes of both peers' files at least
}

// The list of disk paths and the list of peer folders are sorted together. If just the paths were
// sorted, the second entry below would stand beside the wrong folder.
void TestSyncRun::diskDeletionsOfTwoPeersKeepTheirPeerFolders()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    // Gives each peer a file that stays, so neither side is empty after the deletions.
    QVERIFY(putVaultFile(vault, "/One/keep.txt", "k", testTime(), scratch()));
    QVERIFY(putVaultFile(vault, "/Two/keep.txt", "k", testTime(), scratch()));
    QCOMPARE(VYNSync::addSyncPeer(vault, host(), local("one"), "/One"), 0);
    QCOMPARE(VYNSync::addSyncPeer(vault, host(), local("two") + "/", "/Two/"), 0);
    QVERIFY(writeTimedFile(local("one") + "/x.txt", "x", testTime()));
    QVERIFY(writeTimedFile(local("one") + "/a/b/c/long.txt", "l", testTime()));
    QVERIFY(writeTimedFile(local("two") + "/deep/y.txt", "y", testTime()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    // Files alone are removed. The folders around them stay in the vault, so no folder is proposed
    // below.
    for (const char *path : { "/One/x.txt", "/One/a/b/c/long.txt", "/Two/deep/y.txt" })
        QVERIFY(vault->removeItemByPath(path));

    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QCOMPARE(sync.syncFolders(vault), 0);
    const Report report = reportOf(reports);
    // Sorted longest first over both peers, each path still beside its own peer's folder.
    QCOMPARE(report.fromDisk,
        (QStringList { local("one") + "/a/b/c/long.txt", local("two") + "/deep/y.txt", local("one") + "/x.txt" }));
    // "one" and "two" are equally long, so the parts behind them decide: "/a/b/c/long.txt" has 15
    // characters, "/deep/y.txt" 11 and "/x.txt" 6. The second folder keeps the trailing slash it
    // was added with.
    QCOMPARE(report.diskPeers, (QStringList { local("one"), local("two") + "/", local("one") }));
}

// Peers are taken in turn and each has a state of its own. The first is finished and recorded when
// the cancel comes, so its proposals have to be reported now: the new state no longer lists the
// file, and a later run could not find the deletion again.
void TestSyncRun::cancelAfterAFinishedPeerReportsItsDeletions()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    QVERIFY(putVaultFile(vault, "/One/x.txt", "x", testTime(), scratch()));
    QVERIFY(putVaultFile(vault, "/One/keep.txt", "k", testTime(), scratch()));
    QVERIFY(putVaultFile(vault, "/Two/keep.txt", "k", testTime(), scratch()));
    QCOMPARE(VYNSync::addSyncPeer(vault, host(), local("one"), "/One"), 0);
    QCOMPARE(VYNSync::addSyncPeer(vault, host(), local("two"), "/Two"), 0);
    QVERIFY(QDir().mkpath(local("one")) && QDir().mkpath(local("two")));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);

    // x.txt deleted on the first link's disk; the second link has copies to make, and is cut.
    QVERIFY(QFile::remove(local("one") + "/x.txt"));
    QVERIFY(writeTimedFile(local("two") + "/new1.txt", "1", testTime(10)));
    QVERIFY(writeTimedFile(local("two") + "/new2.txt", "2", testTime(10)));
    // Waits for a copy that names the second peer's vault folder, so the first peer is already
    // done at this point.
    connect(
        vault, &VYNVault::itemSyncProgress, &sync,
        [&sync](const QString &line) {
            if (line.startsWith("Copy ") && line.contains("/Two/"))
                sync.Cancel();
        },
        Qt::DirectConnection);
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    // The run counts as cancelled although it sends a report, so the return value alone does not
    // say whether there are deletions to ask about.
    QCOMPARE(sync.syncFolders(vault), 1);
    // The first link's new state no longer holds x.txt: its deletion is still asked about.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reportOf(reports).fromVault, QStringList { "/One/x.txt" });
    QVERIFY(reportOf(reports).fromDisk.isEmpty());
    QVERIFY(!VYNSync::findVaultItem(vault, "/Two/new2.txt"));
}

// Files and folders, renamed on either side. The last column already uses the new spelling,
// because by the time of the edit the other side should have taken it over.
void TestSyncRun::caseOnlyRenameIsCarried_data()
{
    QTest::addColumn<bool>("inVault"); // the side renamed
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("edited"); // afterwards, on the other side
    QTest::newRow("a file on disk") << false << "Report.txt"
                                    << "report.txt"
                                    << "report.txt";
    QTest::newRow("a file in the vault") << true << "Report.txt"
                                         << "REPORT.txt"
                                         << "REPORT.txt";
    QTest::newRow("a folder on disk") << false << "Docs"
                                      << "docs"
                                      << "docs/a.txt";
    QTest::newRow("a folder in the vault") << true << "Docs"
                                           << "DOCS"
                                           << "DOCS/a.txt";
}

// A name whose letter case alone changed on one side takes the same spelling on the other at the
// next run; nothing is lost, and later edits cross as before.
void TestSyncRun::caseOnlyRenameIsCarried()
{
    QFETCH(bool, inVault);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, edited);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(putVaultFile(vault, "/Report.txt", "the only copy", testTime(), scratch()));
    QVERIFY(putVaultFile(vault, "/Docs/a.txt", "a", testTime(), scratch()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    // Taken before the rename. The expected listing is derived from it, so anything lost or added
    // besides the new spelling fails the comparison.
    const QStringList before = diskContents(local());

    if (inVault) {
        // The vault renames through the parent container, which takes the new name alone and not a
        // path.
        VYNItem *item = VYNSync::findVaultItem(vault, "/" + from);
        item->getParent()->renameChild(item, to);
    } else {
        QVERIFY(QFile::rename(local() + "/" + from, local() + "/" + to));
    }
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY2(vault->getSyncFailures() == 0, qPrintable(linesOf(lines).join("\n")));
    QVERIFY(reportOf(reports).fromVault.isEmpty() && reportOf(reports).fromDisk.isEmpty());
    // The pattern is tied to the start of the line, so "Docs/a.txt=a" becomes "docs/a.txt=a" and
    // the text behind the equals sign is left alone. Sorting again is needed, since small letters
    // come after capitals.
    QStringList after = before;
    after.replaceInStrings(QRegularExpression("^" + from), to);
    after.sort();
    QCOMPARE(diskContents(local()), after);
    QCOMPARE(vaultContents(vault, scratch()), after);
    // The top level is checked by its names as well, folders included. An old spelling left beside
    // the new one would show as a third entry, even if it were an empty folder that diskContents()
    // does not list.
    QStringList names { "Docs", "Report.txt" };
    names.replaceInStrings(QRegularExpression("^" + from + "$"), to);
    names.sort();
    QCOMPARE(QDir(local()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), names);

    // A later edit on the other side crosses.
    if (inVault)
        QVERIFY(writeTimedFile(local() + "/" + edited, "edited on disk", testTime(60)));
    else
        QVERIFY(putVaultFile(vault, "/" + edited, "edited in the vault", testTime(60), scratch()));
    // The run that carries the edit is the second after the rename, so it also tests that the
    // record was written with the new spelling.
    reports.clear();
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(vault->getSyncFailures(), 0);
    const QByteArray expected = inVault ? "edited on disk" : "edited in the vault";
    QCOMPARE(readTestFile(local() + "/" + edited), expected);
    QCOMPARE(vaultFileBytes(vault, "/" + edited, scratch()), expected);
    QCOMPARE(diskContents(local()), vaultContents(vault, scratch()));
}

// Each row renames in the vault and edits on disk. The two rows without a recorded name use a
// hidden name that does not come from VYNSync::caseRenameName(), which the run has no way of
// tracing back to an entry.
void TestSyncRun::cutCaseRenameIsFinished_data()
{
    QTest::addColumn<QString>("from"); // as both sides held it
    QTest::addColumn<QString>("to"); // as the vault spells it now
    QTest::addColumn<QString>("edited"); // on disk, below from, before the cut
    QTest::addColumn<bool>("recorded"); // the hidden name is the one the run gives it
    QTest::addColumn<QString>("holder"); // the folder named as a failure when not recorded
    QTest::newRow("a file") << "Report.txt"
                            << "REPORT.txt"
                            << "Report.txt" << true << "";
    QTest::newRow("a folder") << "Docs"
                              << "DOCS"
                              << "Docs/a.txt" << true << "";
    QTest::newRow("a file in a folder") << "Docs/a.txt"
                                        << "Docs/A.txt"
                                        << "Docs/a.txt" << true << "";
    QTest::newRow("a file in a folder, under a name no run made") << "Docs/a.txt"
                                                                  << "Docs/A.txt"
                                                                  << "Docs/a.txt" << false << "/Docs";
    // The file lies at the top level, so the holder is empty and the failure names the peer folder
    // itself.
    QTest::newRow("a file, under a name no run made") << "Report.txt"
                                                      << "REPORT.txt"
                                                      << "Report.txt" << false << "";
}

// A rename of letter case alone on a drive that folds case goes through a hidden name; cut
// between its two renames, it leaves the disk's entry under that name. The next runs give it its
// name back and carry it, or leave its folder alone and say so, each run: never the vault's older
// version copied out under the new name while the disk's edit hides.
void TestSyncRun::cutCaseRenameIsFinished()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, edited);
    QFETCH(bool, recorded);
    QFETCH(QString, holder);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(putVaultFile(vault, "/Report.txt", "report", testTime(), scratch()));
    QVERIFY(putVaultFile(vault, "/Docs/a.txt", "a", testTime(), scratch()));
    QVERIFY(putVaultFile(vault, "/Docs/b.txt", "b", testTime(), scratch()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    VYNItem *item = VYNSync::findVaultItem(vault, "/" + from);
    // The part behind the last slash, because renameChild() takes a name. For a name without a
    // slash, section() returns the whole of it.
    item->getParent()->renameChild(item, to.section('/', -1));
    // The edit is what could get lost here. It exists under the hidden name only, so a run that
    // saw the old name missing could take it for deleted and copy the vault's older version out.
    QVERIFY(writeTimedFile(local() + "/" + edited, "edited on disk", testTime(60)));
    // The state the kill leaves: the first rename done, the second not.
    const QString folder = from.contains('/') ? from.section('/', 0, -2) + "/" : QString();
    // Puts the hidden name into the folder of the entry. It is derived from the recorded path, so
    // a later run can compute it again and recognise what it finds.
    const QString hidden
        = folder + (recorded ? VYNSync::caseRenameName(from) : QStringLiteral(".keepwell-0123456789abcdef.rename"));
    // QDir::rename() serves for files and folders alike, so one line covers all the rows.
    QVERIFY(QDir().rename(local() + "/" + from, local() + "/" + hidden));
    const QStringList vaultBefore = vaultContents(vault, scratch());

    // Two runs, because a settled rename has to stay settled, and an unsettled one has to be told
    // again and not be forgotten after the first time.
    for (int run = 0; run < 2; ++run) {
        const QString at = QString("run %1: ").arg(run + 1);
        QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
        QCOMPARE(sync.syncFolders(vault), 0);
        if (recorded) {
            QVERIFY2(vault->getSyncFailures() == 0, qPrintable(at + linesOf(lines).join("\n")));
            continue;
        }
        // The one failure must name the folder that was left alone, followed by a colon, and the
        // hidden entry, so that the user can find it.
        const QStringList told = vault->getSyncFailureTexts();
        QVERIFY2(told.size() == 1 && told.first().contains(local() + holder + ":")
                && told.first().contains(hidden.section('/', -1)),
            qPrintable(at + told.join("\n")));
        // Nothing went over the folder, either way.
        QCOMPARE(vaultContents(vault, scratch()), vaultBefore);
        // The rest of the edited path is put behind the hidden name. With "Docs" renamed and
        // "Docs/a.txt" edited this adds "/a.txt"; when the file itself was renamed nothing is
        // added.
        QCOMPARE(readTestFile(local() + "/" + hidden + edited.mid(from.size())), QByteArray("edited on disk"));
        QVERIFY(!QFileInfo::exists(local() + "/" + to));
    }
    if (!recorded)
        return;
    QString carried = edited;
    // Replaces the old spelling at the front and keeps the rest: "Docs/a.txt" with "Docs" changed
    // to "DOCS" gives "DOCS/a.txt". When the file itself was renamed, the whole path is replaced.
    carried.replace(0, from.size(), to);
    QCOMPARE(vaultFileBytes(vault, "/" + carried, scratch()), QByteArray("edited on disk"));
    QCOMPARE(readTestFile(local() + "/" + carried), QByteArray("edited on disk"));
    // Every name as the vault spells it, nothing hidden left.
    QCOMPARE(diskContents(local()), vaultContents(vault, scratch()));
    // Three files went in, so neither a second copy nor a conflict copy was made on the way.
    QCOMPARE(vaultContents(vault, scratch()).size(), 3);
}

// Two names for what the vault holds as one: named together as a failure, and neither copied,
// each run until one of them is renamed.
void TestSyncRun::namesThatClashInCaseAreNamedAsAFailure()
{
    // The two files can exist side by side only where the temporary directory tells capitals from
    // small letters.
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(writeTimedFile(local() + "/plain.txt", "plain", testTime()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(writeTimedFile(local() + "/Two.txt", "2", testTime(1)));
    QVERIFY(writeTimedFile(local() + "/two.txt", "two", testTime(2)));
    for (int run = 0; run < 2; ++run) {
        QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
        QCOMPARE(sync.syncFolders(vault), 0);
        QCOMPARE(vault->getSyncFailures(), 1);
        const QStringList told = vault->getSyncFailureTexts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(local() + "/Two.txt") && told.first().contains(local() + "/two.txt"),
            qPrintable(told.first()));
        // The text kept as a failure is also sent as a progress line, so someone watching the run
        // reads the same words.
        QVERIFY(linesOf(lines).contains(told.first()));
        QVERIFY(!VYNSync::findVaultItem(vault, "/two.txt"));
    }
    // Once one of the two has a name of its own the clash is over, and both files go across in the
    // next run with no further step.
    QVERIFY(QFile::rename(local() + "/Two.txt", local() + "/Three.txt"));
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(vault->getSyncFailures(), 0);
    QCOMPARE(vaultContents(vault, scratch()), (QStringList { "Three.txt=2", "plain.txt=plain", "two.txt=two" }));
}

// A slash in the recorded path marks the folder row; the test uses that to decide whether to put a
// file inside.
void TestSyncRun::caseRenamedApartOnTheTwoSidesIsToldAsSuch_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("inVault");
    QTest::addColumn<QString>("onDisk");
    QTest::newRow("a file") << "Report.txt"
                            << "REPORT.txt"
                            << "report.txt";
    QTest::newRow("a folder") << "Docs/Old"
                              << "Docs/OLD"
                              << "Docs/old";
}

// Each side renamed it in its own letter case: each holds one spelling, which is no pair of names
// the vault cannot hold apart. Told as it is, once a run, until the user chooses one.
void TestSyncRun::caseRenamedApartOnTheTwoSidesIsToldAsSuch()
{
    QFETCH(QString, recorded);
    QFETCH(QString, inVault);
    QFETCH(QString, onDisk);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    const bool folder = recorded.contains('/');
    // A vault folder is made here by putting a file into it: the folder row stores
    // "/Docs/Old/in.txt", the other row the file itself.
    QVERIFY(putVaultFile(vault, "/" + recorded + (folder ? "/in.txt" : ""), "content", testTime(), scratch()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    VYNItem *item = VYNSync::findVaultItem(vault, "/" + recorded);
    item->getParent()->renameChild(item, inVault.section('/', -1));
    QVERIFY(QDir().rename(local() + "/" + recorded, local() + "/" + onDisk));
    // The message has to come once per run and in each run, since neither side has changed in
    // between.
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(sync.syncFolders(vault), 0);
        const QStringList told = vault->getSyncFailureTexts();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first(),
            QString("Not synchronized /%1 and %2: the two sides renamed it differently: choose one name.")
                .arg(inVault, local() + "/" + onDisk));
    }
    // The user's choice is played by giving the disk entry the vault's spelling. After that both
    // sides agree, and the run has nothing left to report.
    QVERIFY(QDir().rename(local() + "/" + onDisk, local() + "/" + inVault));
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(vault->getSyncFailures(), 0);
    QCOMPARE(diskContents(local()), vaultContents(vault, scratch()));
}

// The change texts are read by the test: "file to folder" acts on a.txt, "folder to file" on fold,
// and "edit" on the path behind it. An empty text leaves that side as it was. Rows with an edit on
// the other side expect no proposals, because an edited version is kept for good.
void TestSyncRun::changeOfKindIsCarried_data()
{
    QTest::addColumn<QString>("vaultChange");
    QTest::addColumn<QString>("diskChange");
    QTest::addColumn<QStringList>("both"); // what both sides hold once the proposals are answered Delete
    QTest::addColumn<QStringList>("proposed"); // in-vault paths, or peer-relative disk paths
    QTest::addColumn<QString>("edited"); // edited afterwards, on the side that changed its kind
    // The expected listings are in sorted order, where "a (conflict).txt" comes before "a.txt",
    // since a blank sorts before a dot.
    const QString old = "fold/old.txt=old";
    QTest::newRow("a file replaced by a folder on disk")
        << ""
        << "file to folder" << QStringList { "a.txt/inner.txt=inner", old } << QStringList { "/a (conflict).txt" }
        << "a.txt/inner.txt";
    QTest::newRow("a file replaced by a folder in the vault")
        << "file to folder"
        << "" << QStringList { "a.txt/inner.txt=inner", old } << QStringList { "a (conflict).txt" }
        << "a.txt/inner.txt";
    // The file in the set-aside folder is proposed before the folder itself, so answering the
    // proposals in order empties the folder first.
    QTest::newRow("a folder replaced by a file on disk")
        << ""
        << "folder to file" << QStringList { "a.txt=base", "fold=file" }
        << QStringList { "/fold (conflict)/old.txt", "/fold (conflict)" } << "fold";
    QTest::newRow("a folder replaced by a file in the vault")
        << "folder to file"
        << "" << QStringList { "a.txt=base", "fold=file" }
        << QStringList { "fold (conflict)/old.txt", "fold (conflict)" } << "fold";
    QTest::newRow("a file replaced by a folder on disk, edited in the vault")
        << "edit a.txt"
        << "file to folder" << QStringList { "a (conflict).txt=edited in the vault", "a.txt/inner.txt=inner", old }
        << QStringList {} << "a.txt/inner.txt";
    QTest::newRow("a folder replaced by a file in the vault, a file in it edited on disk")
        << "folder to file"
        << "edit fold/old.txt" << QStringList { "a.txt=base", "fold (conflict)/old.txt=edited on disk", "fold=file" }
        << QStringList {} << "fold";
}

// A file replaced by a folder of its name on one side, or a folder by a file, replaces the other
// side's entry: that one is kept beside it, proposed for deletion when it did not change since
// the last run, kept for good when it did.
void TestSyncRun::changeOfKindIsCarried()
{
    QFETCH(QString, vaultChange);
    QFETCH(QString, diskChange);
    QFETCH(QStringList, both);
    QFETCH(QStringList, proposed);
    QFETCH(QString, edited);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNSync sync;
    VYNVault *v = baseOnBothSides(setup, sync);
    QVERIFY(v);

    // Makes one change on one side and says whether it worked. Changes carry a time 100 seconds
    // after the base, so they are later than what the last run recorded.
    auto change = [&](bool inVault, const QString &what) {
        const QString text = inVault ? "edited in the vault" : "edited on disk";
        if (what.isEmpty())
            return true;
        if (what.startsWith("edit ")) {
            const QString path = what.mid(5);
            return inVault ? putVaultFile(v, "/" + path, text.toUtf8(), testTime(100), scratch()) != nullptr
                           : writeTimedFile(local() + "/" + path, text.toUtf8(), testTime(100));
        }
        const bool toFolder = what == "file to folder";
        const QString path = toFolder ? "a.txt" : "fold";
        if (inVault) {
            // The old entry has to go first, since one name cannot be a file and a folder at once.
            // The same holds for the disk below.
            if (!v->removeItemByPath("/" + path))
                return false;
            return putVaultFile(v, toFolder ? "/a.txt/inner.txt" : "/fold", toFolder ? "inner" : "file", testTime(100),
                       scratch())
                != nullptr;
        }
        const QString at = local() + "/" + path;
        if (!(toFolder ? QFile::remove(at) : QDir(at).removeRecursively()))
            return false;
        return writeTimedFile(toFolder ? at + "/inner.txt" : at, toFolder ? "inner" : "file", testTime(100));
    };
    QVERIFY(change(true, vaultChange));
    QVERIFY(change(false, diskChange));

    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QSignalSpy lines(v, &VYNVault::itemSyncProgress);
    QCOMPARE(sync.syncFolders(v), 0);
    const QString said = linesOf(lines).join("\n");
    QVERIFY2(v->getSyncFailures() == 0, qPrintable(said));
    // Two different messages: an unchanged entry that had to make way is reported as replaced, an
    // edited one as a conflict. The first leads to a proposal, the second to a count in
    // getSyncConflicts().
    QVERIFY2(said.contains(proposed.isEmpty() ? "changed on both sides" : "was replaced by a"), qPrintable(said));
    QCOMPARE(v->getSyncConflicts(), proposed.isEmpty() ? 1 : 0);
    // Nothing of either side is lost: what was replaced waits beside its replacement.
    const Report report = reportOf(reports);
    QStringList asked;
    // Brings both kinds of path into the form of the table: disk paths lose the local folder and
    // its slash, vault paths keep their leading slash, and the time in the name is dropped.
    for (const QString &path : report.fromVault + report.fromDisk)
        asked << withoutConflictTime(path.startsWith(local()) ? path.mid(local().size() + 1) : path);
    QCOMPARE(asked, proposed);
    // A second run copies a version kept for good across; then the deletions are answered.
    reports.clear();
    // The proposals of the first run were not answered, so this run makes them again, and the
    // loops below can take the real paths, times included, from its report.
    QCOMPARE(sync.syncFolders(v), 0);
    QCOMPARE(v->getSyncFailures(), 0);
    // Plays the answer Delete in the order reported, files before their folder.
    for (const QString &path : reportOf(reports).fromVault)
        QVERIFY(v->removeItemByPath(path));
    for (const QString &path : reportOf(reports).fromDisk)
        QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
    QCOMPARE(vaultContents(v, scratch()), both);
    QCOMPARE(diskContents(local()), both);

    // A later edit of the new entry crosses.
    const bool editVault = !vaultChange.isEmpty() && !vaultChange.startsWith("edit");
    // The later edit goes to the side that changed the kind of its entry. In the row with "edit
    // a.txt" in the vault and "file to folder" on disk, that is the disk, because an edit is no
    // change of kind.
    if (editVault)
        QVERIFY(putVaultFile(v, "/" + edited, "later", testTime(200), scratch()));
    else
        QVERIFY(writeTimedFile(local() + "/" + edited, "later", testTime(200)));
    reports.clear();
    QCOMPARE(sync.syncFolders(v), 0);
    QCOMPARE(v->getSyncFailures(), 0);
    // After the answers nothing may be left over: no proposal for the set-aside entry and none for
    // its replacement.
    QVERIFY(reportOf(reports).fromVault.isEmpty() && reportOf(reports).fromDisk.isEmpty());
    QCOMPARE(readTestFile(local() + "/" + edited), QByteArray("later"));
    QCOMPARE(vaultFileBytes(v, "/" + edited, scratch()), QByteArray("later"));
}

// Each name fits the usual limit of 255 bytes by itself: 246 + 4, 123 x 2 + 4 and 83 x 3 give 250,
// 250 and 249. The addition for a conflict copy takes 29 bytes more, so 250 would become 279, and
// the name has to be shortened by bytes and not by characters.
void TestSyncRun::conflictCopyOfALongNameFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("250 bytes with a suffix") << QString(246, 'n') + ".txt";
    QTest::newRow("two-byte letters") << QString(123, QChar(0xe9)) + ".txt";
    QTest::newRow("three-byte letters, no suffix") << QString(83, QChar(0x65e5));
}

// A file of a long name changed on both sides: the copy kept beside it fits the name limit on
// both sides, and both hold both versions.
void TestSyncRun::conflictCopyOfALongNameFits()
{
    QFETCH(QString, name);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(putVaultFile(vault, "/" + name, "base", testTime(), scratch()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(putVaultFile(vault, "/" + name, "vault edit", testTime(100), scratch()));
    QVERIFY(writeTimedFile(local() + "/" + name, "disk edit, later", testTime(200)));
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    // The first run settles the conflict; after the second both sides must hold the edit and the
    // copy.
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY2(vault->getSyncFailures() == 0, qPrintable(linesOf(lines).join("\n")));
    const QStringList names = QDir(local()).entryList(QDir::Files);
    QCOMPARE(names.size(), 2);
    for (const QString &held : names) {
        // Counted in UTF-8, the form in which the name reaches the file system. A limit on
        // characters would let the 83 letters of three bytes pass even with the addition.
        QVERIFY2(held.toUtf8().size() <= 255, qPrintable(QString::number(held.toUtf8().size())));
        QVERIFY(VYNSync::findVaultItem(vault, "/" + held));
    }
    QStringList contents = diskContents(local());
    QCOMPARE(vaultContents(vault, scratch()), contents);
    // The pattern is greedy and removes all up to the equals sign, which leaves the contents
    // alone. The shortened name depends on the row, so the names themselves are not compared.
    contents.replaceInStrings(QRegularExpression("^.*="), "");
    contents.sort();
    QCOMPARE(contents, (QStringList { "disk edit, later", "vault edit" }));
}

// Two links in the local folder: "out" leads to a folder beside it and "Docs/up" back to the top.
// Nothing may be read or written through the first, and the second must not send the listing round
// in circles.
void TestSyncRun::linksOutAndCyclesAreLeftAlone()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    // The vault has a folder where the disk has a link that leads out of the local folder.
    QVERIFY(putVaultFile(vault, "/out/planted.txt", "would land outside", testTime(), scratch()));
    QVERIFY(writeTimedFile(local("outside") + "/secret.txt", "secret", testTime()));
    QVERIFY(QFile::link(local("outside"), local() + "/out"));
    QVERIFY(writeTimedFile(local() + "/Docs/a.txt", "a", testTime()));
    QVERIFY(QFile::link(local(), local() + "/Docs/up"));
    VYNSync sync;
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QCOMPARE(sync.syncFolders(vault), 0);
    // The vault holds a file below "/out", so following the link would have put planted.txt here.
    QCOMPARE(filesBelow(local("outside")), QStringList { "secret.txt" });
    QVERIFY(!VYNSync::findVaultItem(vault, "/out/secret.txt"));
    QVERIFY(!VYNSync::findVaultItem(vault, "/Docs/up"));
    QCOMPARE(vaultFileBytes(vault, "/Docs/a.txt", scratch()), QByteArray("a"));

    // Nor is the vault's folder proposed for deletion on the next run.
    reports.clear();
    // A link on disk where the vault has a folder is neither the folder nor its absence. If it
    // were taken for absence, the folder would be proposed for deletion now.
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(reportOf(reports).fromVault.isEmpty());
    QCOMPARE(vaultFileBytes(vault, "/out/planted.txt", scratch()), QByteArray("would land outside"));
}

// The rows swap either the file itself or the folder above it, each time after the run has listed
// the folder and before it opens the file.
void TestSyncRun::linkSwappedInBeforeTheCopyIsNotFollowed_data()
{
    QTest::addColumn<QString>("path"); // of the file copied, below the peer folder
    QTest::addColumn<QString>("swapped"); // what becomes a link once the run is at that file
    QTest::addColumn<bool>("intoVault");
    QTest::newRow("a file into the vault") << "a.txt"
                                           << "a.txt" << true;
    QTest::newRow("its folder into the vault") << "Docs/a.txt"
                                               << "Docs" << true;
    QTest::newRow("its folder to disk") << "Docs/a.txt"
                                        << "Docs" << false;
}

void TestSyncRun::linkSwappedInBeforeTheCopyIsNotFollowed()
{
    QFETCH(QString, path);
    QFETCH(QString, swapped);
    QFETCH(bool, intoVault);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    // Another account may write the shared folder; the victim's own files lie elsewhere.
    const QString secret = local("private");
    QVERIFY(writeTimedFile(secret + "/a.txt", "secret", testTime()));
    // Makes sure that Docs exists on disk in the row that copies out, so there is a folder to swap
    // for a link.
    QVERIFY(writeTimedFile(local() + "/Docs/keep.txt", "keep", testTime()));
    if (intoVault)
        QVERIFY(writeTimedFile(local() + "/" + path, "listed", testTime()));
    else
        QVERIFY(putVaultFile(vault, "/" + path, "from the vault", testTime(), scratch()));

    VYNSync sync;
    // Between the listing and the copy; a copy to disk names its vault file once it has it.
    const QString at = intoVault ? QStringLiteral("Copy ") : QStringLiteral("/") + path;
    // Limits the handler to one swap and proves below that the awaited line came. If the wording
    // of the lines changed, the test would fail here instead of passing without a swap.
    bool done = false;
    // Connected directly, so the swap is complete before the run takes its next step.
    connect(
        vault, &VYNVault::itemSyncProgress, &sync,
        [&](const QString &line) {
            if (done || !(intoVault ? line.startsWith(at) && line.contains(path) : line == at))
                return;
            done = true;
            const QString name = local() + "/" + swapped;
            QVERIFY(QFile::rename(name, name + ".moved"));
            // A dot in the name tells the file row from the folder rows: the file is linked to the
            // private file, the folder to the folder that holds it.
            QVERIFY(QFile::link(swapped.contains('.') ? secret + "/a.txt" : secret, name));
        },
        Qt::DirectConnection);
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(done);
    // Nothing was added to the private folder, and below, nothing in it was overwritten.
    QCOMPARE(filesBelow(secret), QStringList { "a.txt" });
    QCOMPARE(readTestFile(secret + "/a.txt"), QByteArray("secret"));
    if (intoVault) {
        // The private content would have arrived in the vault under the listed name if the link
        // had been followed.
        QVERIFY(!VYNSync::findVaultItem(vault, "/" + path));
        QVERIFY2(!linesOf(lines).filter("Left alone").isEmpty(), qPrintable(linesOf(lines).join("\n")));
    } else {
        // Written into the folder as it was opened, which stays inside the peer folder.
        QCOMPARE(readTestFile(local() + "/" + swapped + ".moved/a.txt"), QByteArray("from the vault"));
    }
}

// The copy out is made, written, dated and named through its own descriptor: a link put in its
// temporary's place neither gets the vault file's time nor takes the file's name.
void TestSyncRun::copyOutsTemporarySwappedForALink()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    const QString victim = local("private") + "/notes.txt";
    // An hour before the time of the vault's file. If the run set the time through the link, the
    // file would carry testTime() and the comparison below would fail.
    const QDateTime victimTime = testTime(-3600);
    QVERIFY(writeTimedFile(victim, "the victim's", victimTime));
    QVERIFY(putVaultFile(vault, "/a.txt", "from the vault", testTime(), scratch()));
    QVERIFY(QDir().mkpath(local()));
    VYNSync sync;
    // The level is process-wide, so it is kept and put back. Debug is needed because the line the
    // observer waits for has to be logged to reach it.
    const int level = logLevel();
    setLogLevel(Debug);
    swapInFolder = local();
    swapVictim = victim;
    // Reset here because the flag is file-wide and must not carry over from an earlier use.
    swapped = false;
    setLogLineObserver(swapWhenDecrypting);
    // The result is kept and compared later. QCOMPARE leaves the function on failure, and the
    // observer and the log level would then stay in force for the tests that follow.
    const int result = sync.syncFolders(vault);
    setLogLineObserver(nullptr);
    setLogLevel(level);
    swapInFolder.clear();
    QCOMPARE(result, 0);
    QVERIFY(swapped);
    QCOMPARE(readTestFile(victim), QByteArray("the victim's"));
    QCOMPARE(QFileInfo(victim).lastModified(), victimTime);
    QVERIFY(!QFileInfo(local() + "/a.txt").isSymLink());
    // Looks at hidden entries and, through QDir::System, at broken links too, so neither the
    // temporary nor the link in its place may remain.
    QVERIFY(QDir(local()).entryList({ ".keepwell-*" }, QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty());
    // The file that was to be written has been moved away, so the copy counts as failed and not as
    // done.
    QCOMPARE(vault->getSyncFailures(), 1);
}

void TestSyncRun::fileChangedWhileCopiedIsLeftForTheNextRound_data()
{
    QTest::addColumn<bool>("inVault"); // an older copy in the vault, else new on disk
    QTest::newRow("new on disk") << false;
    QTest::newRow("newer on disk") << true;
}

// A copy that mixes two states of a file must not count as the file. The run drops it, says so
// once and leaves the file to the next run.
void TestSyncRun::fileChangedWhileCopiedIsLeftForTheNextRound()
{
    QFETCH(bool, inVault);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    VYNSync sync;
    if (inVault) {
        // Both sides hold it, as a run recorded; then the disk's changes.
        QVERIFY(putVaultFile(vault, "/a.txt", "old", testTime(), scratch()));
        QCOMPARE(sync.syncFolders(vault), 0);
    }
    const QString disk = local() + "/a.txt";
    // A minute later than the recorded version, so the disk is the side to copy from in both rows.
    QVERIFY(writeTimedFile(disk, "being written", testTime(60)));
    const int level = logLevel();
    setLogLevel(Debug);
    // The full path, as the observer looks for it inside the log line.
    growingFile = disk;
    setLogLineObserver(growWhenCopied);
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    const int result = sync.syncFolders(vault);
    setLogLineObserver(nullptr);
    setLogLevel(level);
    QCOMPARE(result, 0);
    // The observer clears the name when it acts, so this shows that the file really grew during
    // the copy.
    QVERIFY(growingFile.isEmpty());
    QCOMPARE(linesOf(lines).filter("changed while it was copied").size(), 1);
    QCOMPARE(vault->getSyncFailures(), 1);
    if (inVault) {
        // Whatever it holds now, the disk's copy counts as newer.
        auto *file = qobject_cast<VYNFile *>(VYNSync::findVaultItem(vault, "/a.txt"));
        QVERIFY(file);
        // Compared in whole seconds. The vault's file has to stay older than the disk's, or the
        // next run would see no reason to copy it again.
        QVERIFY(file->getModified().toSecsSinceEpoch() < QFileInfo(disk).lastModified().toSecsSinceEpoch());
    } else {
        // For a new file the item made for the copy must be gone, or the vault would show a file
        // with half its content.
        QVERIFY(!VYNSync::findVaultItem(vault, "/a.txt"));
    }

    // The next round takes it as it now is.
    lines.clear();
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(linesOf(lines).filter("changed while it was copied").isEmpty());
    QCOMPARE(vaultFileBytes(vault, "/a.txt", scratch()), QByteArray("being written and a line written meanwhile"));
}

// Three copies fail: two to disk, whose stored data is missing, and one into the vault, whose
// source vanishes. None of them may be recorded as done.
void TestSyncRun::failedCopiesStayOutOfTheState()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(writeTimedFile(local() + "/changed.txt", "old disk copy", testTime()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    // Newer in the vault, and a new one, but their stored data is gone.
    VYNFile *changed = putVaultFile(vault, "/changed.txt", "new", testTime(30), scratch());
    VYNFile *lost = putVaultFile(vault, "/lost.txt", "lost", testTime(), scratch());
    QVERIFY(changed && lost);
    // The items stay in the vault and just their stored content goes, so the run still lists both
    // files and fails when it comes to read them.
    QVERIFY(QFile::remove(changed->getFullPhysicalFileName()));
    QVERIFY(QFile::remove(lost->getFullPhysicalFileName()));
    // One disk file goes away between the listing and its copy.
    QVERIFY(writeTimedFile(local() + "/vanishing.txt", "v", testTime()));
    // The line beginning with "Copy " comes after the listing and before the file is read, which
    // makes it the moment to remove the file.
    connect(
        vault, &VYNVault::itemSyncProgress, &sync,
        [this](const QString &line) {
            if (line.startsWith("Copy ") && line.contains("vanishing"))
                QFile::remove(local() + "/vanishing.txt");
        },
        Qt::DirectConnection);

    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(vault->getSyncFailures(), 3);
    QCOMPARE(linesOf(lines).filter("Failed to copy").size(), 3);
    // The older disk copy is still whole, so a failed copy does not damage the file it was to
    // replace.
    QCOMPARE(readTestFile(local() + "/changed.txt"), QByteArray("old disk copy"));
    QCOMPARE(filesBelow(local()), QStringList { "changed.txt" }); // no temporary left
    QVERIFY(!VYNSync::findVaultItem(vault, "/vanishing.txt")); // the item it added is gone

    // Both are copied again, never proposed for deletion.
    QCOMPARE(sync.scanVault(vault), 0);
    // Both are due to be copied once more. Had lost.txt been recorded, its absence on disk would
    // look like a deletion by the user, and it would be proposed for deletion from the vault.
    QCOMPARE(sortedKeys(vault->getSyncEntries(VYNVault::SyncToDisk)), (QStringList { "changed.txt", "lost.txt" }));
    QVERIFY(vault->getSyncEntries(VYNVault::SyncDeleteFromVault).isEmpty());
}

// Each folder sync of a run failing in turn: the run says so, and a stored file it adds is its
// item's, never one nothing names.
void TestSyncRun::copyIntoTheVaultWhoseFolderSyncFailsLeavesNoStrayData()
{
    // Stored content is recognised by its path below the vault folder: a folder of two hexadecimal
    // digits and a name of 32. Other files of the vault do not have this form and are left out of
    // the count.
    const QRegularExpression storageName(QStringLiteral("^[0-9a-f]{2}/[0-9a-f]{32}$"));
    // Each round builds everything anew and raises passing by one, until a round ends without a
    // failed folder sync. That last round is checked like the others and shows the undisturbed
    // case.
    for (int passing = 0;; ++passing) {
        // Stops a loop that would not end, for instance if the failure came in each round whatever
        // the number.
        QVERIFY2(passing < 40, "the run never ended without a failed folder sync");
        QDir(tmp.path()).removeRecursively();
        init();
        VaultSetup setup(tmp.filePath("vault"), key);
        VYNVault *vault = vaultWithPeer(setup);
        QVERIFY(vault);
        QVERIFY(writeTimedFile(local() + "/new.txt", "new", testTime()));
        VYNSync sync;
        int failures = 0;
        {
            // The failure is in force only inside these braces, so building the vault before and
            // reading it after are not affected. The number of failures is read while the object
            // still exists.
            const FailingFolderSync failing(nullptr, passing);
            sync.syncFolders(vault);
            failures = FailingFolderSync::failures();
        }
        // Ties the two together both ways: a failed folder sync must show as a failure of the run,
        // and a run without one must not report any.
        QCOMPARE(vault->getSyncFailures() > 0, failures > 0);
        QStringList stored;
        QDirIterator files(setup.dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next().mid(setup.dir.size() + 1);
            if (storageName.match(path).hasMatch())
                stored << path;
        }
        auto *file = qobject_cast<VYNFile *>(VYNSync::findVaultItem(vault, "/new.txt"));
        const QStringList named { file ? file->getFullPhysicalFileName().mid(setup.dir.size() + 1) : QString() };
        // Either the item exists and its stored file is the only one, or there is no item and no
        // stored file. A stored file without an item would take up space with nothing to lead to
        // it.
        QCOMPARE(stored, file ? named : QStringList());
        if (file)
            QCOMPARE(vaultFileBytes(vault, "/new.txt", scratch()), QByteArray("new"));
        if (failures == 0)
            break;
    }
}

// The edit lies two folders down and goes through saving and loading. The run skips folders it
// finds unchanged, so a change this deep has to be noticeable from the folders above it.
void TestSyncRun::vaultEditSavedAndReloadedReachesTheDisk()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(writeTimedFile(local() + "/Docs/Sub/report.txt", "first", testTime()));
    QVERIFY(writeTimedFile(local() + "/Docs/other.txt", "other", testTime()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    // The vault comes back from disk, so the pointer has to be replaced; the old one belongs to
    // the vault as it was before.
    vault = saveAndReload(setup);
    QVERIFY(vault);
    // Edited in the vault (as the file watcher writes back), saved, opened again.
    QVERIFY(putVaultFile(vault, "/Docs/Sub/report.txt", "second", testTime(90), scratch()));
    vault = saveAndReload(setup);
    QVERIFY(vault);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(readTestFile(local() + "/Docs/Sub/report.txt"), QByteArray("second"));

    // And a run with nothing changed skips the unchanged folders without reading them.
    vault = saveAndReload(setup);
    QVERIFY(vault);
    QCOMPARE(sync.scanVault(vault), 0);
    QCOMPARE(vault->getSyncCount(), 0);
    // Docs still not being loaded after the scan proves that the scan settled on the stored record
    // without reading the folder.
    QVERIFY(!qobject_cast<VYNItemContainer *>(vault->findChild("Docs"))->isLoaded());
}

// Two ways for a side to look empty without anything having been deleted. Taking either at its
// word would propose the whole of the other side for deletion.
void TestSyncRun::unloadedVaultAndEmptyFolderProposeNothing()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(writeTimedFile(local() + "/a.txt", "a", testTime()));
    QVERIFY(writeTimedFile(local() + "/Docs/b.txt", "b", testTime()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(vault->save() == 0 && !vault->saveVaultVersion());
    // Kept to show further down that a run with an empty local folder leaves the record alone, so
    // the files count as known again once they return.
    const QByteArray state = readTestFile(stateFile(vault));

    // Not loaded: it would list empty.
    vault = setup.open(key);
    QVERIFY(vault && !vault->isLoaded());
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QSignalSpy scans(vault, &VYNVault::itemSyncScan);
    // For a vault that is not loaded the scan returns 1 and sends no count, since a count of 0
    // would claim that the sides are equal.
    QCOMPARE(sync.scanVault(vault), 1);
    QCOMPARE(scans.size(), 0);
    QCOMPARE(sync.syncFolders(vault), 1);
    QCOMPARE(vault->getSyncFailures(), 1);
    Report report = reportOf(reports);
    QVERIFY(report.fromVault.isEmpty() && report.fromDisk.isEmpty());
    QCOMPARE(filesBelow(local()), (QStringList { "Docs/b.txt", "a.txt" }));

    // Loaded, but the local folder is empty (a drive not mounted): nothing proposed.
    QCOMPARE(vault->load(), 0);
    // The folder itself exists again, as the mount point of a missing drive would; only its
    // contents are gone.
    QVERIFY(QDir(local()).removeRecursively() && QDir().mkpath(local()));
    reports.clear();
    // The run as a whole ends normally here, in contrast to the vault that is not loaded. The peer
    // that was passed over shows up in the count of failures.
    QCOMPARE(sync.syncFolders(vault), 0);
    report = reportOf(reports);
    QVERIFY(report.fromVault.isEmpty() && report.fromDisk.isEmpty());
    QCOMPARE(vault->getSyncFailures(), 1);
    QCOMPARE(readTestFile(stateFile(vault)), state);
    QCOMPARE(vaultFileBytes(vault, "/Docs/b.txt", scratch()), QByteArray("b"));
}

// Kills the helper in the middle of a copy to disk, so that a partial file stays behind, then
// checks that the next run removes it and completes the files.
void TestSyncRun::partialCopiesOfAKilledRunGo()
{
    // Files large enough that a copy out takes a while, each under its hidden partial name.
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QMap<QString, QByteArray> files;
    for (int i = 0; i < 4; ++i) {
        const QString path = QString("/big%1.bin").arg(i);
        // Four files of 15 MiB, plus 0 to 3 bytes so that the sizes differ, each with its own
        // seed. A mix-up between them would show in the comparison of contents.
        files.insert(path, randomBytes(15 * 1024 * 1024 + i, quint32(i + 1)));
        QVERIFY(putVaultFile(vault, path, files.value(path), testTime(i), scratch()));
    }
    QVERIFY(vault->save() == 0 && !vault->saveVaultVersion());
    // The vault is let go here, so the helper can open it as the only user.
    setup.drop();

    // Matches the hidden name with its 16 hexadecimal digits at the top or in a subfolder. The
    // listing includes hidden files, so nothing else is needed to see them.
    auto partials
        = [this] { return filesBelow(local()).filter(QRegularExpression("(^|/)\\.keepwell-[0-9a-f]{16}\\.part")); };
    // Killed while a copy is under way; tried again when the kill came between two copies.
    for (int attempt = 0; attempt < 10 && partials().isEmpty(); ++attempt) {
        // Each attempt starts as a first run again: the files of the last one are removed and,
        // below, so is the state file. With the record left in place the missing files would count
        // as deleted on disk and would not be copied.
        for (const QString &name : filesBelow(local()))
            QFile::remove(local() + "/" + name);
        QFile::remove(stateFile(setup.open(key)));
        // Opening the vault was needed only to learn the name of the state file; it is dropped
        // before the helper starts.
        setup.drop();
        // Not done through runHelper(), which waits for the helper to end. Here the test has to
        // watch the folder while the helper is working.
        QProcess child;
        child.start(SYNC_CRASH_HELPER, { setup.dir });
        QVERIFY(child.waitForStarted());
        child.write((key.toHex() + "\n").toLatin1());
        QVERIFY(child.waitForBytesWritten(5000));
        child.closeWriteChannel();
        QElapsedTimer clock;
        clock.start();
        // Looks every 200 microseconds, to catch the short time during which a partial file
        // exists. The wait also ends when the helper is finished or after 20 seconds.
        while (partials().isEmpty() && child.state() == QProcess::Running && clock.elapsed() < 20000)
            QThread::usleep(200);
        ::kill(pid_t(child.processId()), SIGKILL);
        // Waits for the killed helper to be gone before the folder is read, so no more can be
        // written to it.
        child.waitForFinished(5000);
    }
    const QStringList left = partials();
    // Ten attempts without a hit say something about the speed of the machine, not about the
    // program, so the test is skipped and not failed.
    if (left.isEmpty())
        QSKIP("the kill never came during a copy");
    // Older than the round that follows: one second of the file system's clock at most.
    QTest::qWait(20);

    vault = setup.open(key);
    QVERIFY(vault && vault->load() == 0);
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(partials(), QStringList());
    // Compared byte for byte, since a partial file taken for a finished one could have the right
    // name and the wrong length.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(readTestFile(local() + it.key()) == it.value(), qPrintable(it.key()));
    // One line tells of the removal, however many partial files there were.
    QVERIFY2(linesOf(lines).filter("unfinished copies").size() == 1, qPrintable(linesOf(lines).join("\n")));
    // A hidden file of the user's with a like name but not ours stays.
    QVERIFY(writeTestFile(local() + "/.keepwell-notes.part", "mine"));
    QCOMPARE(sync.syncFolders(vault), 0);
    // The name has "notes" where the pattern wants 16 hexadecimal digits. The run must not remove
    // a file on the strength of the prefix and suffix alone.
    QVERIFY(QFile::exists(local() + "/.keepwell-notes.part"));
}

void TestSyncRun::peerFolderNotTheUsersOwnIsSkipped_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("suffix"); // how the stored path ends
    QTest::newRow("another account's open folder") << "foreign"
                                                   << "";
    QTest::newRow("a link to a folder of the user's") << "link"
                                                      << "";
    QTest::newRow("the link, named with a trailing slash") << "link"
                                                           << "/";
}

// Whoever can write the vault folder can rewrite a link's local folder in "synclist.dat" (and
// give it a new id, so that everything counts as new): nothing of the vault may go there.
void TestSyncRun::peerFolderNotTheUsersOwnIsSkipped()
{
    QFETCH(QString, kind);
    QFETCH(QString, suffix);
    // Changing the owner of a folder takes root rights; the rows with a link run without them.
    if (kind == QLatin1String("foreign") && ::geteuid() != 0)
        QSKIP("giving a folder to another account (nobody) needs root");
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(putVaultFile(vault, "/Letters/secret.txt", "the secret", testTime(), scratch()));
    QVERIFY(vault->save() == 0);

    const QString mine = tmp.filePath("mine");
    QVERIFY(QDir().mkpath(mine));
    const QString folder = tmp.filePath(kind == QLatin1String("foreign") ? "theirs" : "linked");
    if (kind == QLatin1String("foreign")) {
        QVERIFY(QDir().mkpath(folder));
        // Mode 0777 leaves the folder open to all, so the refusal has to come from its owner and
        // not from a failed write.
        QVERIFY(giveToNobody(folder, 0777));
        // What an earlier run of ours would leave: not ours to remove there.
        QVERIFY(writeTestFile(folder + "/.keepwell-0123456789abcdef.part", "planted"));
    } else {
        QVERIFY(QFile::link(mine, folder));
    }
    const QString stored = folder + suffix;
    VYNSyncPeerList peers;
    QCOMPARE(VYNSync::readSyncList(peers, vault), 0);
    // Written straight into the list, without VYNSync::addSyncPeer(), because the list is read
    // from a file that may hold something that function was not asked about.
    peers.first().localFolder = stored;
    // The new id leads to a new state file, so the run has no record and regards all the vault's
    // files as still to be copied.
    peers.first().id = QUuid::createUuid();
    QCOMPARE(VYNSync::writeSyncList(peers, vault), 0);

    const QString told = kind == QLatin1String("foreign")
        ? QString("Skipped %1: this folder belongs to nobody, not to you, so nothing of the vault was written there. "
                  "Remove this synchronization peer in the vault's properties and choose a folder of your own.")
              .arg(stored)
        : QString("Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this "
                  "synchronization peer in the vault's properties and choose the folder itself.")
              .arg(stored);
    // The listing taken before includes the planted partial file in the foreign folder, so its
    // removal would be noticed as well.
    const QStringList before = filesBelow(folder);
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    VYNSync sync;
    QSignalSpy refused(&sync, &VYNSync::peerRefused);
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    // As the command runs it: a scan, then the run.
    QCOMPARE(sync.scanVault(vault), 0);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(filesBelow(folder), before);
    QCOMPARE(filesBelow(mine), QStringList());
    // Filesystem entries other than files are not in the listings above, so the folder that the
    // copy would need is checked for separately.
    QVERIFY(!QFileInfo::exists(folder + "/Letters"));
    QCOMPARE(linesOf(lines).count(told), 1);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().at(1).toString(), told);
    QCOMPARE(vault->getSyncFailures(), 1);
    const Report report = reportOf(reports);
    QVERIFY(report.fromVault.isEmpty() && report.fromDisk.isEmpty());
    // The vault keeps what it held, and the stored list stays as it was written.
    QCOMPARE(vaultFileBytes(vault, "/Letters/secret.txt", scratch()), QByteArray("the secret"));
    QCOMPARE(VYNSync::readSyncList(peers, vault), 0);
    QCOMPARE(peers.size(), 1);
    QCOMPARE(peers.first().localFolder, stored);
}

// Where others may rename the user's folder away (an open parent), they may put their own at its
// name during the run: the copies reach the folder as opened, and that is not the user's.
void TestSyncRun::peerFolderSwappedAfterTheCheckIsNotEntered()
{
    if (::geteuid() != 0)
        QSKIP("giving a folder to another account (nobody) needs root");
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(putVaultFile(vault, "/secret.txt", "the secret", testTime(), scratch()));
    VYNSync sync;
    // Hides the file-wide flag of the same name, which belongs to swapWhenDecrypting(); the two
    // have nothing to do with each other.
    bool swapped = false;
    connect(
        vault, &VYNVault::itemSyncProgress, &sync,
        [&](const QString &line) {
            // When this line comes the peer folder has passed the check made at the start of the
            // run, so a swap now tests what happens between the check and the copy.
            if (swapped || !line.startsWith("Copy /secret.txt"))
                return;
            swapped
                = QFile::rename(local(), local() + ".mine") && QDir().mkpath(local()) && giveToNobody(local(), 0777);
        },
        Qt::DirectConnection);
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(swapped);
    // Neither folder receives the file: not the one now under the name, and not the one that was
    // moved away. The copy counts as one failure.
    QCOMPARE(filesBelow(local()), QStringList());
    QCOMPARE(filesBelow(local() + ".mine"), QStringList());
    QCOMPARE(vault->getSyncFailures(), 1);
}

// A file is replaced by a new one written beside it, so the permissions do not come along by
// themselves. Mode 0600 was set by the user and has to survive, or a private file would become
// readable for others.
void TestSyncRun::copyToDiskKeepsTheReplacedFilesMode()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(writeTimedFile(local() + "/private.txt", "old", testTime()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(::chmod(QFile::encodeName(local() + "/private.txt").constData(), 0600) == 0);
    QVERIFY(putVaultFile(vault, "/private.txt", "newer in the vault", testTime(60), scratch()));
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(readTestFile(local() + "/private.txt"), QByteArray("newer in the vault"));
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(local() + "/private.txt").constData(), &st) == 0);
    // The mask keeps the permission bits and the three special bits, and drops the type of the
    // file that st_mode also holds.
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
}

void TestSyncRun::firstRunOfANewLinkCopiesEveryLevel_data()
{
    QTest::addColumn<bool>("docsLoaded"); // as the window leaves it after showing the folder
    QTest::newRow("nothing loaded") << false;
    QTest::newRow("the first level loaded") << true;
}

// Folders of a vault are loaded on demand. A first run that saw a folder not yet loaded as empty
// would leave its files out, and here that would be the whole level below docs.
void TestSyncRun::firstRunOfANewLinkCopiesEveryLevel()
{
    QFETCH(bool, docsLoaded);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    QStringList expected { "docs/top.txt" };
    QVERIFY(putVaultFile(vault, "/docs/top.txt", "top", testTime(), scratch()));
    for (int i = 0; i < 5; ++i) {
        const QString path = QString("docs/sub/%1.txt").arg(i);
        QVERIFY(putVaultFile(vault, "/" + path, path.toUtf8(), testTime(i), scratch()));
        expected << path;
    }
    expected.sort();
    // Only after saving and loading again are the folders really unloaded; the check below makes
    // sure of this starting point.
    vault = saveAndReload(setup);
    QVERIFY(vault);
    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("docs"));
    QVERIFY(docs && !docs->isLoaded());
    // Loads docs alone. Its subfolder is then known by name but not loaded itself, which is a
    // different starting point from having nothing loaded.
    if (docsLoaded)
        QCOMPARE(docs->load(), 0);
    // The peer is added after the reload, so the run below is the first one it has and there is no
    // record to go by.
    QCOMPARE(VYNSync::addSyncPeer(vault, host(), local(), "/"), 0);

    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(filesBelow(local()), expected);
    QCOMPARE(readTestFile(local() + "/docs/sub/4.txt"), QByteArray("docs/sub/4.txt"));
}

// In the source a backslash is written twice, so the first name is a\b.txt with a single one.
void TestSyncRun::diskNameTheVaultCannotHoldIsLeftAlone_data()
{
    QTest::addColumn<QString>("name"); // legal on Linux
    QTest::addColumn<bool>("folder");
    QTest::newRow("a backslash") << "a\\b.txt" << false;
    QTest::newRow("a colon") << "a:b.txt" << false;
    QTest::newRow("a folder with a backslash") << "x\\y" << true;
}

void TestSyncRun::diskNameTheVaultCannotHoldIsLeftAlone()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    const QString odd = local() + "/" + name;
    // For the folder row the file inside gives the run something to carry, if it went into the
    // folder.
    QVERIFY(writeTimedFile(folder ? odd + "/inside.txt" : odd, "odd", testTime()));
    QVERIFY(writeTimedFile(local() + "/plain.txt", "plain", testTime()));
    VYNSync sync;
    for (int run = 0; run < 2; ++run) {
        QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
        // The run as a whole succeeds and plain.txt goes across; one odd name does not hold up the
        // rest.
        QCOMPARE(sync.syncFolders(vault), 0);
        QVERIFY2(linesOf(lines).filter(odd).size() == 1, qPrintable(linesOf(lines).join("\n")));
        // Not carried, so not a success: named, and tried again by the next run.
        QCOMPARE(vault->getSyncFailures(), 1);
        QVERIFY(vault->getSyncFailureTexts().value(0).contains(odd));
    }
    QCOMPARE(vaultFileBytes(vault, "/plain.txt", scratch()), QByteArray("plain"));
    // plain.txt is the only child, so the odd entry was not stored under some replacement name
    // either.
    QCOMPARE(vault->childCount(), 1);
    QCOMPARE(readTestFile(folder ? odd + "/inside.txt" : odd), QByteArray("odd"));
    QCOMPARE(sync.scanVault(vault), 0);
    // The scan leaves the name out of its count, since a run could not carry it. Counting it would
    // announce work that stays undone after each run.
    QCOMPARE(vault->getSyncCount(), 0);
}

// Killed at each rename of a first run, also right after the state file's, before the vault's
// save that makes the state true.
void TestSyncRun::killedFirstRunProposesNoDeletion_data()
{
    // Three other tables call this function, so a row added here also extends the tests on
    // repeated proposals, conflicts and renames.
    QTest::addColumn<QString>("call"); // killed right after its n-th success, for every n in turn
    QTest::newRow("rename") << "rename";
    QTest::newRow("fsync") << "fsync";
    QTest::newRow("write") << "write";
}

// Each round builds a new vault and local folder and kills the helper one call later than the
// round before. Whatever the kill left behind, the run that follows has to complete the copies and
// must not take a half-done state for a deletion by the user.
void TestSyncRun::killedFirstRunProposesNoDeletion()
{
    QFETCH(QString, call);
    if (!killShimUsable())
        QSKIP("the kill shim cannot be preloaded in a sanitizer build");
    const QStringList files { "b.txt", "c.txt", "docs/a.txt" };
    int kills = 0;
    for (int n = 1;; ++n) {
        // Ends the test if the helper is still being killed at its 400th call, so a helper that
        // keeps making calls cannot hold it up for good.
        QVERIFY2(n < 400, "the run never ended without a kill");
        QDir(tmp.path()).removeRecursively();
        init();
        VaultSetup setup(tmp.filePath("vault"), key);
        VYNVault *vault = vaultWithPeer(setup);
        // The vault is saved with the peer but without any of the files, so they all have to come
        // from the disk in the helper's run.
        QVERIFY(vault && vault->save() == 0 && !vault->saveVaultVersion());
        setup.drop();
        for (const QString &name : files)
            QVERIFY(writeTimedFile(local() + "/" + name, name.toUtf8(), testTime()));
        int exit = 0;
        Report report;
        killedThenRunAgain(setup, call, n, exit, vault, report);
        // The check inside killedThenRunAgain() cannot leave this function, so it is asked about
        // here; going on might use a null vault.
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(report.fromVault.isEmpty() && report.fromDisk.isEmpty(),
            qPrintable(
                QString("killed at %1 %2: %3").arg(call).arg(n).arg((report.fromVault + report.fromDisk).join(", "))));
        QCOMPARE(filesBelow(local()), files);
        // Each file holds its own name, so a content stored under the wrong name would be noticed.
        for (const QString &name : files)
            QCOMPARE(vaultFileBytes(vault, "/" + name, scratch()), name.toUtf8());
        // The helper came to its end without an n-th call. The round has been checked as an
        // undisturbed run, and higher numbers would give the same again.
        if (exit == 0)
            break;
        ++kills;
    }
    qInfo("killed after each of %d calls of %s", kills, qPrintable(call));
    // Without a single kill the test would have proved nothing, for instance if the shim had not
    // been loaded into the helper.
    QVERIFY(kills > 0);
}

void TestSyncRun::killedRunProposesItsDeletionsAgain_data()
{
    killedFirstRunProposesNoDeletion_data();
}

// Killed at each rename, fsync and write of a run that proposes deletions, before anyone answered
// them: the next run proposes the same, and nothing deleted comes back.
void TestSyncRun::killedRunProposesItsDeletionsAgain()
{
    QFETCH(QString, call);
    if (!killShimUsable())
        QSKIP("the kill shim cannot be preloaded in a sanitizer build");
    // The longest path first, as in the report: 14, 10 and 9 characters. moved.txt belongs here
    // because a rename on disk looks like a deletion of the old name and a new file under the
    // other.
    const QStringList expectedFromVault { "/docs/gone.txt", "/moved.txt", "/gone.txt" };
    const QStringList expectedFromDisk { local() + "/docs/away.txt", local() + "/away.txt" };
    int kills = 0;
    for (int n = 1;; ++n) {
        QVERIFY2(n < 400, "the run never ended without a kill");
        QDir(tmp.path()).removeRecursively();
        init();
        VaultSetup setup(tmp.filePath("vault"), key);
        VYNVault *vault = vaultWithPeer(setup);
        QVERIFY(vault);
        // Two files are deleted on each side, one at the top and one in docs, one more is renamed,
        // and kept.txt stays as it is. Both levels matter, since a folder may be judged by its own
        // record.
        for (const QString &name :
            QStringList { "gone.txt", "moved.txt", "away.txt", "kept.txt", "docs/gone.txt", "docs/away.txt" })
            QVERIFY(putVaultFile(vault, "/" + name, name.toUtf8(), testTime(), scratch()));
        {
            VYNSync sync;
            QCOMPARE(sync.syncFolders(vault), 0);
        }
        // Deleted and renamed on disk, deleted in the vault.
        QVERIFY(QFile::remove(local() + "/gone.txt") && QFile::remove(local() + "/docs/gone.txt"));
        QVERIFY(QFile::rename(local() + "/moved.txt", local() + "/renamed.txt"));
        // The vault's deletions are made in memory and saved below, since the helper sees only
        // what is on disk.
        QVERIFY(vault->removeItemByPath("/away.txt") && vault->removeItemByPath("/docs/away.txt"));
        QVERIFY(vault->save() == 0 && !vault->saveVaultVersion());
        setup.drop();
        int exit = 0;
        Report report;
        killedThenRunAgain(setup, call, n, exit, vault, report);
        if (QTest::currentTestFailed())
            return;
        const QString at = QString("killed at %1 %2: ").arg(call).arg(n);
        QVERIFY2(report.fromVault == expectedFromVault, qPrintable(at + report.fromVault.join(", ")));
        QVERIFY2(report.fromDisk == expectedFromDisk, qPrintable(at + report.fromDisk.join(", ")));
        // The files deleted on disk have not come back, and those deleted in the vault are still
        // there, because nobody has answered yet.
        QCOMPARE(filesBelow(local()), (QStringList { "away.txt", "docs/away.txt", "kept.txt", "renamed.txt" }));
        // The file was written with its old name as content, so this proves that the renamed file
        // went across and not some other one.
        QCOMPARE(vaultFileBytes(vault, "/renamed.txt", scratch()), QByteArray("moved.txt"));
        if (exit == 0)
            break;
        ++kills;
    }
    qInfo("killed after each of %d calls of %s", kills, qPrintable(call));
    QVERIFY(kills > 0);
}

// An invalid QVariant means that this side is not edited, which a number could not say, as 0 and
// negative values are times in their own right.
void TestSyncRun::movedClockLosesNoEdit_data()
{
    // Clocks as libfaketime takes them ("" the real one); times in seconds after testTime(), the
    // edits stamped as their clock would.
    QTest::addColumn<QString>("path"); // one folder down: the second run skips that folder as unchanged
    QTest::addColumn<QString>("clockBefore"); // for the first two runs
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("clockAfter"); // for the edits and the run after them
    QTest::addColumn<QVariant>("vaultEdit");
    QTest::addColumn<QVariant>("diskEdit");
    QTest::addColumn<QByteArray>("expected");
    const int day = 24 * 3600;
    // 86,400 seconds make a day and 31,536,000 a year, which fits an int.
    const int year = 365 * day;
    // Each case comes twice, at the top level and one folder down; the second text goes into the
    // row's name to tell them apart.
    for (const QString &path : { QStringLiteral("a.txt"), QStringLiteral("docs/a.txt") }) {
        const QByteArray where = path.contains('/') ? QByteArray(", one folder down") : QByteArray();
        // The edit is stamped a day before the version both sides hold. Whoever takes the later
        // time would overwrite it with the old content; compared with the record, the disk is the
        // side that changed.
        QTest::newRow("clock back a day, a disk edit" + where)
            << path << "" << 0 << "-1d" << QVariant() << QVariant(-day) << QByteArray("disk edit");
        // The first version is stamped a year ahead, the edit only 60 seconds after the base, so
        // it looks almost a year older than what it replaces and still has to win.
        QTest::newRow("clock a year ahead, then back, a vault edit" + where)
            << path << "+1y" << year << "" << QVariant(60) << QVariant() << QByteArray("vault edit");
        QTest::newRow("both changed, the disk later" + where)
            << path << "" << 0 << "" << QVariant(100) << QVariant(200) << QByteArray("disk edit");
        QTest::newRow("both changed, the vault later" + where)
            << path << "" << 0 << "" << QVariant(200) << QVariant(100) << QByteArray("vault edit");
    }
}

void TestSyncRun::movedClockLosesNoEdit()
{
    QFETCH(QString, path);
    QFETCH(QString, clockBefore);
    QFETCH(int, first);
    QFETCH(QString, clockAfter);
    QFETCH(QVariant, vaultEdit);
    QFETCH(QVariant, diskEdit);
    QFETCH(QByteArray, expected);
    // The place where the library lies on a 64-bit x86 Debian system; elsewhere the test is
    // skipped.
    const QString faketime = QStringLiteral("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1");
    if (!QFileInfo::exists(faketime))
        QSKIP("libfaketime is not installed (Debian package faketime)");
    if (!killShimUsable())
        QSKIP("no library can be preloaded in a sanitizer build");
    // The changed clock applies to the helper alone, through the environment it is started with.
    // This process keeps the real time, so edits are given their times outright through
    // testTime(). An empty text leaves the environment as it is.
    auto clocked = [&](const QString &clock) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!clock.isEmpty()) {
            env.insert("LD_PRELOAD", faketime);
            env.insert("FAKETIME", clock);
        }
        return env;
    };
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(putVaultFile(vault, "/" + path, "first", testTime(first), scratch()));
    QVERIFY(vault->save() == 0 && !vault->saveVaultVersion());
    setup.drop();
    // Both runs use the clock of the time before the change: the first copies the file out, the
    // second starts with the sides equal.
    QCOMPARE(runHelper(setup.dir, clocked(clockBefore)), 0);
    QCOMPARE(runHelper(setup.dir, clocked(clockBefore)), 0);
    QCOMPARE(readTestFile(local() + "/" + path), QByteArray("first"));

    // The vault is opened for the edit alone, then saved and dropped again, so that the helper
    // reads it from disk.
    if (vaultEdit.isValid()) {
        vault = setup.open(key);
        QVERIFY(vault && vault->load() == 0);
        QVERIFY(putVaultFile(vault, "/" + path, "vault edit", testTime(vaultEdit.toInt()), scratch()));
        QCOMPARE(vault->save(), 0);
        setup.drop();
    }
    if (diskEdit.isValid())
        QVERIFY(writeTimedFile(local() + "/" + path, "disk edit", testTime(diskEdit.toInt())));
    QCOMPARE(runHelper(setup.dir, clocked(clockAfter)), 0);

    vault = setup.open(key);
    QVERIFY(vault && vault->load() == 0);
    // Both sides have to hold the expected version, so the edit was neither lost nor left on the
    // side where it was made.
    QCOMPARE(readTestFile(local() + "/" + path), expected);
    QCOMPARE(vaultFileBytes(vault, "/" + path, scratch()), expected);
}

void TestSyncRun::folderLeftAloneForARunKeepsItsRecord_data()
{
    QTest::addColumn<bool>("linkInItsPlace"); // else a folder beside it whose name differs only in letter case
    QTest::newRow("a link out in its place") << true;
    QTest::newRow("a case-only twin beside it") << false;
}

// A run that leaves a folder alone touches neither side of it: the next run still knows which
// side changed, whatever the times say.
void TestSyncRun::folderLeftAloneForARunKeepsItsRecord()
{
    QFETCH(bool, linkInItsPlace);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    QVERIFY(putVaultFile(vault, "/docs/a.txt", "first", testTime(), scratch()));
    QVERIFY(putVaultFile(vault, "/top.txt", "top", testTime(), scratch()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(sync.syncFolders(vault), 0);

    const QString docs = local() + "/docs";
    // The second path lies inside the peer folder: it is DOCS beside docs, which the vault would
    // hold as one name.
    const QString elsewhere = local(linkInItsPlace ? "elsewhere" : "local/DOCS");
    // The real folder moves out of the peer folder and a link to it takes its place, so the path
    // still leads to the same files.
    if (linkInItsPlace)
        QVERIFY(QFile::rename(docs, elsewhere) && QFile::link(elsewhere, docs));
    else
        QVERIFY(writeTimedFile(elsewhere + "/b.txt", "b", testTime()));
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    QCOMPARE(sync.syncFolders(vault), 0);
    // The run has to say that it passed the folder over, with a different wording for each of the
    // two reasons.
    QVERIFY2(!linesOf(lines).filter(linkInItsPlace ? "Left alone" : "Not synchronized").isEmpty(),
        qPrintable(linesOf(lines).join("\n")));
    // Brings the disk back to how it was before the run in between, so that the edit below is the
    // only difference to the record.
    if (linkInItsPlace)
        QVERIFY(QFile::remove(docs) && QFile::rename(elsewhere, docs));
    else
        QVERIFY(QDir(elsewhere).removeRecursively());

    // Edited under a clock put back a day.
    QVERIFY(writeTimedFile(docs + "/a.txt", "disk edit", testTime(-24 * 3600)));
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QCOMPARE(sync.syncFolders(vault), 0);
    const Report report = reportOf(reports);
    QVERIFY(report.fromVault.isEmpty() && report.fromDisk.isEmpty());
    QCOMPARE(readTestFile(docs + "/a.txt"), QByteArray("disk edit"));
    QCOMPARE(vaultFileBytes(vault, "/docs/a.txt", scratch()), QByteArray("disk edit"));
}

void TestSyncRun::copyToAFullDiskSaysWhy()
{
    // Declared first and therefore destroyed last, after the vault, the spy and the sync object
    // that use the folder.
    Tmpfs full(local(), QStringLiteral("size=64k,mode=0700"));
    KW_NEED_TMPFS(full);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = vaultWithPeer(setup);
    QVERIFY(vault);
    // 300,000 bytes against a file system of 64 KiB, which is 65,536 bytes, so the copy has to run
    // out of space on the way.
    QVERIFY(putVaultFile(vault, "/big.bin", randomBytes(300000, 5), testTime(), scratch()));
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    VYNSync sync;
    sync.syncFolders(vault);
    const QStringList failed = linesOf(lines).filter("Failed to copy");
    QCOMPARE(failed.size(), 1);
    // The line ends with the system's own text for a full disk, so the user learns the reason and
    // not just that a copy failed.
    QVERIFY2(failed.first().endsWith(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(failed.first()));
    // The partial file is gone too; left behind, it would go on filling a disk that is already
    // full.
    QCOMPARE(filesBelow(local()), QStringList());
}

// Changes between two runs, as the user makes them on one side: "edit <ms after the files' time>
// <content>", "delete", "rename <new name>" (of a.txt), "add <path> <content>" and "delete folder"
// (of fold).
void TestSyncRun::twoSidedChangesLoseNothing_data()
{
    QTest::addColumn<QString>("vaultChange");
    QTest::addColumn<QString>("diskChange");
    // The side whose change fails to copy at a run of its own, before the other side changes.
    QTest::addColumn<QString>("failsFirst");
    // What each side holds after the run and the next one, a conflict copy without its time.
    QTest::addColumn<QStringList>("vault");
    QTest::addColumn<QStringList>("disk");
    // A line the run reports; none: no line of a conflict or a copy back, and no conflict copy.
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("proposed"); // deletions, in-vault paths or peer-relative disk paths

    const QString old = "fold/old.txt=old";
    const QString both = "changed on both sides";
    const QString back = "Copied back";
    // Rows whose two sides end the same, with nothing proposed.
    auto row = [&](const char *name, const QString &vaultChange, const QString &diskChange, const QString &failsFirst,
                   QStringList files, const QString &told) {
        files << old;
        files.sort();
        QTest::newRow(name) << vaultChange << diskChange << failsFirst << files << files << told << QStringList();
    };
    row("edited on both, the disk later", "edit 100000 vault edit", "edit 200000 disk edit, longer", "",
        { "a (conflict).txt=vault edit", "a.txt=disk edit, longer" }, both);
    row("edited on both, the vault later", "edit 200000 vault edit, longer", "edit 100000 disk edit", "",
        { "a (conflict).txt=disk edit", "a.txt=vault edit, longer" }, both);
    // Both edits are 10 characters long, so the size cannot show that they differ and the later
    // time has to settle which one keeps the name.
    row("edited on both to the same size, the disk later", "edit 100000 vault edit", "edit 101000 disk edit!", "",
        { "a (conflict).txt=vault edit", "a.txt=disk edit!" }, both);
    row("edited on both to the same size, the vault later", "edit 101000 vault edit", "edit 100000 disk edit!", "",
        { "a (conflict).txt=disk edit!", "a.txt=vault edit" }, both);
    // 100,100 and 100,900 milliseconds fall into the same second, as do the times of the next row
    // with the sides exchanged. In both rows the vault's edit keeps the name, so within a second
    // it does not matter which came first.
    row("edited on both within one second, the vault first", "edit 100100 vault edit", "edit 100900 disk edit!", "",
        { "a (conflict).txt=disk edit!", "a.txt=vault edit" }, both);
    row("edited on both within one second, the disk first", "edit 100900 vault edit", "edit 100100 disk edit!", "",
        { "a (conflict).txt=disk edit!", "a.txt=vault edit" }, both);
    // An edit outweighs a deletion: the edited version is copied back to the side that deleted it,
    // and nothing is proposed.
    row("edited in the vault, deleted on disk", "edit 100000 vault edit", "delete", "", { "a.txt=vault edit" }, back);
    row("deleted in the vault, edited on disk", "delete", "edit 100000 disk edit", "", { "a.txt=disk edit" }, back);
    // A rename counts as a deletion of a.txt and a new b.txt. The deletion meets an edit and gives
    // way, so both names exist in the end, b.txt with the old content.
    row("renamed on disk, edited in the vault", "edit 100000 vault edit", "rename b.txt", "",
        { "a.txt=vault edit", "b.txt=base" }, back);
    row("renamed in the vault, edited on disk", "rename b.txt", "edit 100000 disk edit", "",
        { "a.txt=disk edit", "b.txt=base" }, back);
    // The added file brings the folder back to disk, but old.txt in it was deleted there and not
    // changed in the vault. It stays in the vault alone and is proposed for deletion, so the two
    // sides differ.
    QTest::newRow("folder deleted on disk, a file added in it in the vault")
        << "add fold/new.txt new"
        << "delete folder"
        << "" << QStringList { "a.txt=base", "fold/new.txt=new", old }
        << QStringList { "a.txt=base", "fold/new.txt=new" } << back << QStringList { "/fold/old.txt" };
    // The mirror image of the row above. The proposed path has no leading slash, which marks it as
    // a path on disk.
    QTest::newRow("folder deleted in the vault, a file added in it on disk")
        << "delete folder"
        << "add fold/new.txt new"
        << "" << QStringList { "a.txt=base", "fold/new.txt=new" }
        << QStringList { "a.txt=base", "fold/new.txt=new", old } << back << QStringList { "fold/old.txt" };
    // The disk's edit fails to copy in a run of its own. If that run had recorded it as done, the
    // later edit in the vault would count as the only change and would overwrite it without a
    // word.
    row("a failed copy into the vault, then a vault edit", "edit 200000 vault edit, later", "edit 100000 disk edit",
        "disk", { "a (conflict).txt=disk edit", "a.txt=vault edit, later" }, both);
    row("a failed copy to disk, then a disk edit", "edit 100000 vault edit", "edit 200000 disk edit, later", "vault",
        { "a (conflict).txt=vault edit", "a.txt=disk edit, later" }, both);
    row("a failed copy into the vault, nothing else", "", "edit 100000 disk edit", "disk", { "a.txt=disk edit" }, "");
    row("a failed copy to disk, nothing else", "edit 100000 vault edit", "", "vault", { "a.txt=vault edit" }, "");
    // Different times but the same bytes: there is nothing to keep apart, so no conflict copy is
    // made and no line mentions one.
    row("edited on both to the same bytes", "edit 100000 same edit", "edit 200000 same edit", "", { "a.txt=same edit" },
        "");
    row("edited in the vault only", "edit 100000 vault edit", "", "", { "a.txt=vault edit" }, "");
    // 300 milliseconds after the base, so the time in whole seconds is unchanged. The size
    // differs, 9 bytes against 4.
    row("edited on disk only, within the second", "", "edit 300 disk edit", "", { "a.txt=disk edit" }, "");
}

// Checks the result in two steps: after the first run no content may be missing, wherever it lies;
// after the second both sides must hold exactly what the row lists.
void TestSyncRun::twoSidedChangesLoseNothing()
{
    QFETCH(QString, vaultChange);
    QFETCH(QString, diskChange);
    QFETCH(QString, failsFirst);
    QFETCH(QStringList, vault);
    QFETCH(QStringList, disk);
    QFETCH(QString, told);
    QFETCH(QStringList, proposed);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNSync sync;
    VYNVault *v = baseOnBothSides(setup, sync);
    QVERIFY(v);

    // Carries out one change text in the vault. The content is put together again from the third
    // word on, so "edit 100000 vault edit" writes "vault edit" with a time of 100,000
    // milliseconds, or 100 seconds, after the base.
    auto changeVault = [&](const QString &change) {
        const QStringList words = change.split(' ');
        if (words.first() == "edit")
            return putVaultFile(
                       v, "/a.txt", words.mid(2).join(' ').toUtf8(), testTime(0, words.at(1).toInt()), scratch())
                != nullptr;
        // Compared as a whole and not by its first word, because "delete folder" starts the same
        // way.
        if (change == "delete")
            return v->removeItemByPath("/a.txt");
        if (change == "delete folder")
            return v->removeItemByPath("/fold");
        if (words.first() == "add")
            return putVaultFile(v, "/" + words.at(1), words.mid(2).join(' ').toUtf8(), testTime(), scratch())
                != nullptr;
        if (words.first() == "rename") {
            VYNItem *item = VYNSync::findVaultItem(v, "/a.txt");
            item->getParent()->renameChild(item, words.at(1));
            return true;
        }
        // An empty text is no change and counts as done. Anything unknown gives false and so fails
        // the test, which catches a slip in the table.
        return change.isEmpty();
    };
    // The same texts as above, carried out on disk. A rename goes through the file system here, so
    // the run sees a name gone and a new one there.
    auto changeDisk = [&](const QString &change) {
        const QStringList words = change.split(' ');
        if (words.first() == "edit")
            return writeTimedFile(
                local() + "/a.txt", words.mid(2).join(' ').toUtf8(), testTime(0, words.at(1).toInt()));
        if (change == "delete")
            return QFile::remove(local() + "/a.txt");
        if (change == "delete folder")
            return QDir(local() + "/fold").removeRecursively();
        if (words.first() == "add")
            return writeTimedFile(local() + "/" + words.at(1), words.mid(2).join(' ').toUtf8(), testTime());
        if (words.first() == "rename")
            return QFile::rename(local() + "/a.txt", local() + "/" + words.at(1));
        return change.isEmpty();
    };

    if (failsFirst == "vault") {
        // Its stored data is away for one run.
        QVERIFY(changeVault(vaultChange));
        auto *file = qobject_cast<VYNFile *>(VYNSync::findVaultItem(v, "/a.txt"));
        // The path is kept in a variable, so the same file can be put back after the failed run.
        const QString stored = file->getFullPhysicalFileName();
        QVERIFY(QFile::rename(stored, stored + ".away"));
        QSignalSpy lines(v, &VYNVault::itemSyncProgress);
        QCOMPARE(sync.syncFolders(v), 0);
        QCOMPARE(linesOf(lines).filter("Failed to copy").size(), 1);
        QVERIFY(QFile::rename(stored + ".away", stored));
        // The other side changes only after the failed run, when the first change is already
        // pending.
        QVERIFY(changeDisk(diskChange));
    } else if (failsFirst == "disk") {
        // The disk file is away while the run would read it.
        QVERIFY(changeDisk(diskChange));
        const QString file = local() + "/a.txt";
        // Takes the file away when its copy is announced, so that the run has listed it but cannot
        // read it.
        const QMetaObject::Connection away = connect(
            v, &VYNVault::itemSyncProgress, &sync,
            [file](const QString &line) {
                if (line.startsWith("Copy ") && line.contains("a.txt"))
                    QFile::rename(file, file + ".away");
            },
            Qt::DirectConnection);
        QSignalSpy lines(v, &VYNVault::itemSyncProgress);
        QCOMPARE(sync.syncFolders(v), 0);
        // Disconnected before the run that counts, or the file would be taken away a second time.
        disconnect(away);
        QCOMPARE(linesOf(lines).filter("Failed to copy").size(), 1);
        QVERIFY(QFile::rename(file + ".away", file));
        QVERIFY(changeVault(vaultChange));
    } else {
        QVERIFY(changeVault(vaultChange));
        QVERIFY(changeDisk(diskChange));
    }

    QSignalSpy lines(v, &VYNVault::itemSyncProgress);
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QCOMPARE(sync.syncFolders(v), 0);
    const QStringList said = linesOf(lines);
    // Nothing either side held is gone after the run.
    const QStringList held = vaultContents(v, scratch()) + diskContents(local());
    // Looks for each expected content behind an equals sign at the end of an entry, on either side
    // and under any name. This tells a version that is lost from one that merely has not been
    // carried across yet.
    for (const QString &file : vault + disk) {
        const QString content = file.mid(file.indexOf('=') + 1);
        QVERIFY2(held.filter(QRegularExpression("=" + QRegularExpression::escape(content) + "$")).size() > 0,
            qPrintable(content + " is lost: " + held.join(", ")));
    }
    if (told.isEmpty()) {
        QVERIFY2(said.filter("changed on both sides").isEmpty() && said.filter("Copied back").isEmpty(),
            qPrintable(said.join("\n")));
    } else {
        QVERIFY2(!said.filter(told).isEmpty(), qPrintable(said.join("\n")));
        // One conflict for each row with a message, which includes the rows where a deleted file
        // is copied back.
        QCOMPARE(v->getSyncConflicts(), 1);
    }
    const Report first = reportOf(reports);
    // The table gives disk paths relative to the peer folder, while the report has them in full.
    // No row proposes more than one, so adding the folder to the first is enough.
    QCOMPARE(first.fromVault + first.fromDisk,
        proposed.isEmpty() || proposed.first().startsWith('/') ? proposed
                                                               : QStringList { local() + "/" + proposed.first() });

    reports.clear();
    QCOMPARE(sync.syncFolders(v), 0);
    // The conflict was settled by the first run. Counting it again would mean that the kept copy
    // is itself taken for a change on both sides.
    QCOMPARE(v->getSyncConflicts(), 0);
    QCOMPARE(vaultContents(v, scratch()), vault);
    QCOMPARE(diskContents(local()), disk);
    const Report next = reportOf(reports);
    // Nobody answered the proposals, so the second run has to repeat them unchanged.
    QCOMPARE(next.fromVault + next.fromDisk, first.fromVault + first.fromDisk);
}

// The copy kept beside a file both sides changed is named by the run's local time, with a number
// where that name is taken already.
void TestSyncRun::conflictCopyIsNamedByTheRunsTime()
{
    VaultSetup setup(tmp.filePath("vault"), key);
    // The disk's edit is the later one, so the vault's goes into the copy, and that is where the
    // name is chosen.
    VYNVault *vault = editedOnBothSides(setup, "disk edit");
    QVERIFY(vault);
    VYNSync sync;
    // Every name the run could give in the next half minute is taken on disk.
    const QDateTime before = QDateTime::currentDateTime();
    QStringList taken;
    // 31 names, for the present second and the 30 after it. The run has to pick its time within
    // that span for the test to hold.
    for (int second = 0; second <= 30; ++second) {
        taken << FileUtils::conflictCopyName("a.txt", before.addSecs(second));
        QVERIFY(writeTimedFile(local() + "/" + taken.last(), "taken", testTime()));
    }
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    QCOMPARE(sync.syncFolders(vault), 0);
    const QDateTime after = QDateTime::currentDateTime();

    QStringList copies;
    // Tries the numbered name for each second between the start and the end of the run, since the
    // exact second that the run used is not known here. Exactly one of them may exist.
    for (int second = before.toSecsSinceEpoch(); second <= after.toSecsSinceEpoch(); ++second) {
        const QString name = FileUtils::conflictCopyName("a.txt", QDateTime::fromSecsSinceEpoch(second), 2);
        if (VYNSync::findVaultItem(vault, "/" + name))
            copies << name;
    }
    QCOMPARE(copies.size(), 1);
    QCOMPARE(vaultFileBytes(vault, "/" + copies.first(), scratch()), QByteArray("vault edit"));
    QCOMPARE(vaultFileBytes(vault, "/a.txt", scratch()), QByteArray("disk edit"));
    QVERIFY2(!linesOf(lines).filter("/" + copies.first()).isEmpty(), qPrintable(linesOf(lines).join("\n")));
    // The files that already had the plain names keep their content, so the number was used
    // instead of overwriting one of them.
    for (const QString &name : qAsConst(taken))
        QCOMPARE(readTestFile(local() + "/" + name), QByteArray("taken"));
}

void TestSyncRun::killedRunWithAConflictLosesNeitherVersion_data()
{
    killedFirstRunProposesNoDeletion_data();
}

// Killed at each rename, fsync and write of a run that keeps a vault edit beside a later disk
// edit: after the next two runs both sides hold the disk's edit under the name and the vault's
// beside it.
void TestSyncRun::killedRunWithAConflictLosesNeitherVersion()
{
    QFETCH(QString, call);
    if (!killShimUsable())
        QSKIP("the kill shim cannot be preloaded in a sanitizer build");
    int kills = 0;
    for (int n = 1;; ++n) {
        QVERIFY2(n < 400, "the run never ended without a kill");
        QDir(tmp.path()).removeRecursively();
        init();
        VaultSetup setup(tmp.filePath("vault"), key);
        // The vault's edit is older than the disk's, which settles the outcome in each round: the
        // disk's version keeps the name.
        VYNVault *vault = editedOnBothSides(setup, "disk edit, later");
        QVERIFY(vault && vault->save() == 0 && !vault->saveVaultVersion());
        setup.drop();
        int exit = 0;
        Report report;
        killedThenRunAgain(setup, call, n, exit, vault, report);
        if (QTest::currentTestFailed())
            return;
        VYNSync sync;
        // The second run after the kill. The first may have made the copy on one side only, and
        // this one carries it to the other.
        QCOMPARE(sync.syncFolders(vault), 0);
        const QString at = QString("killed at %1 %2: ").arg(call).arg(n);
        const QStringList held = vaultContents(vault, scratch());
        // Equal listings rule out a second conflict copy on one side, which an interrupted and
        // repeated run could otherwise leave.
        QVERIFY2(
            diskContents(local()) == held, qPrintable(at + held.join(", ") + " | " + diskContents(local()).join(", ")));
        QVERIFY2(held.contains("a.txt=disk edit, later") && held.contains("a (conflict).txt=vault edit"),
            qPrintable(at + held.join(", ")));
        if (exit == 0)
            break;
        ++kills;
    }
    qInfo("killed after each of %d calls of %s", kills, qPrintable(call));
    QVERIFY(kills > 0);
}

void TestSyncRun::killedRunThatRenamesLosesNothing_data()
{
    killedFirstRunProposesNoDeletion_data();
}

// Killed at each rename, fsync and write of a run that carries a change of letter case on each
// side and a file replaced by a folder on disk: after the next two runs both sides hold every
// version under the new names, the vault's replaced file at most beside them.
void TestSyncRun::killedRunThatRenamesLosesNothing()
{
    QFETCH(QString, call);
    if (!killShimUsable())
        QSKIP("the kill shim cannot be preloaded in a sanitizer build");
    // The three changes in their final form: the folder renamed in the vault, the file replaced by
    // a folder on disk and the file renamed on disk. They are in sorted order, capitals first.
    const QStringList carried { "Fold/old.txt=old", "a.txt/inner.txt=inner", "report.txt=report" };
    int kills = 0;
    for (int n = 1;; ++n) {
        QVERIFY2(n < 400, "the run never ended without a kill");
        QDir(tmp.path()).removeRecursively();
        init();
        VaultSetup setup(tmp.filePath("vault"), key);
        VYNVault *vault = nullptr;
        {
            // The sync object ends with this block, before the vault it worked on is dropped.
            // Report.txt needs a run of its own, because baseOnBothSides() does not know it.
            VYNSync sync;
            vault = baseOnBothSides(setup, sync);
            QVERIFY(vault && putVaultFile(vault, "/Report.txt", "report", testTime(), scratch()));
            QCOMPARE(sync.syncFolders(vault), 0);
        }
        VYNItem *fold = VYNSync::findVaultItem(vault, "/fold");
        fold->getParent()->renameChild(fold, "Fold");
        // Saved after the rename, so the helper finds the new spelling of the folder; the changes
        // on disk are made afterwards and need no saving.
        QVERIFY(vault->save() == 0 && !vault->saveVaultVersion());
        setup.drop();
        QVERIFY(QFile::rename(local() + "/Report.txt", local() + "/report.txt"));
        // The file has to go before a folder of the same name can be made by writing inner.txt
        // into it.
        QVERIFY(QFile::remove(local() + "/a.txt"));
        QVERIFY(writeTimedFile(local() + "/a.txt/inner.txt", "inner", testTime(100)));
        int exit = 0;
        Report report;
        killedThenRunAgain(setup, call, n, exit, vault, report);
        if (QTest::currentTestFailed())
            return;
        VYNSync sync;
        // The second run after the kill, which has to finish what the first one left open without
        // reporting a failure.
        QCOMPARE(sync.syncFolders(vault), 0);
        const QString at = QString("killed at %1 %2: ").arg(call).arg(n);
        const QStringList disk = diskContents(local());
        const QStringList held = vaultContents(vault, scratch());
        QVERIFY2(vault->getSyncFailures() == 0, qPrintable(at + vault->getSyncFailureTexts().join(", ")));
        // The replaced file waits in the vault for its deletion to be answered; when the kill came
        // after the save that set it aside and before the state, it went across as new.
        QStringList withAside = carried;
        withAside << "a (conflict).txt=base";
        withAside.sort();
        // The vault has to hold the set-aside file in any case, as nobody has agreed to its
        // deletion. The disk may have it or not, depending on where the kill came; any other
        // difference fails.
        QVERIFY2(held == withAside && (disk == carried || disk == withAside),
            qPrintable(at + held.join(", ") + " | " + disk.join(", ")));
        if (exit == 0)
            break;
        ++kills;
    }
    qInfo("killed after each of %d calls of %s", kills, qPrintable(call));
    QVERIFY(kills > 0);
}

// Provides main() for the test class. The include below it is needed because a class with Q_OBJECT
// that is defined in a source file gets its meta-object code from there.
KW_TEST_GUILESS_MAIN(TestSyncRun)
#include "tst_syncrun.moc"
