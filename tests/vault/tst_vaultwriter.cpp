// One program writes a vault at a time: it holds the vault's write lock while the vault is
// loaded; another program loads it read-only, follows its saves and takes over once it is free.
// Vault objects of one process stand for programs where no mount is needed; the cases with real
// mounts run the FUSE crash helper twice, each with a home of its own.

#include "fuseoperations.h"
#include "mounttestutil.h"
#include "runmark.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"
#include "unprivileged.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vaultwritelock.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynvault.h"
#include "watchedvault.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Q_DECLARE_METATYPE(VYNVault *)

namespace {

const int nobody = 65534;
const int anotherAccount = 1234;

// A lock file's content as a program on host writes it, its token renewed at renewed.
QByteArray holderContent(const QByteArray &host, const QByteArray &token, const QDateTime &renewed)
{
    return "VYNKeepwell vault writer\n" + host + "\n" + renewed.toUTC().toString(Qt::ISODate).toLatin1() + "\n" + token
        + "\n" + QByteArray::number(renewed.toMSecsSinceEpoch()) + "\n";
}

// Every item path of a vault as its saved indexes hold it, read by a vault object of its own.
QStringList savedPaths(const QString &dir, const VYNKey &key)
{
    VaultSetup check(dir, key);
    QStringList paths;
    if (!check.open(key) || check.vault->load() != 0)
        return { "<not loaded>" };
    std::function<void(VYNItemContainer *, const QString &)> walk = [&](VYNItemContainer *folder, const QString &at) {
        for (int i = 0; i < folder->childCount(); ++i) {
            VYNItem *child = folder->childAt(i);
            paths << at + child->getName();
            if (auto *sub = qobject_cast<VYNItemContainer *>(child))
                walk(sub, at + child->getName() + "/");
        }
    };
    walk(check.vault, "/");
    paths.sort();
    return paths;
}

QByteArray savedContent(const QString &dir, const VYNKey &key, const QString &path, const QString &out)
{
    VaultSetup check(dir, key);
    if (!check.open(key) || check.vault->load() != 0)
        return "<not loaded>";
    return decryptedContent(check.vault->findItem(path), out);
}

// The bytes of the stored user files (the storage folders "00" to "ff"), and how many.
qint64 storedBytes(const QString &dir, int *count = nullptr)
{
    qint64 bytes = 0;
    int files = 0;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString folder = QFileInfo(path).dir().dirName();
        if (folder.size() != 2 || QFileInfo(path).fileName().size() != 32)
            continue;
        bytes += QFileInfo(path).size();
        ++files;
    }
    if (count)
        *count = files;
    return bytes;
}

// Every file of a folder, hidden ones too, with a hash of its content: what a program changed there.
QMap<QString, QByteArray> folderState(const QString &dir)
{
    QMap<QString, QByteArray> state;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        state.insert(path.mid(dir.size()), QCryptographicHash::hash(readTestFile(path), QCryptographicHash::Sha1));
    }
    return state;
}

// errno of a call through a mount, 0 when it worked.
int errorOf(int result)
{
    return result < 0 ? errno : 0;
}

// Writes a whole file through a mount, as a program that cares does: each step answered, the
// data promised by fsync. 0 when all of it was acknowledged, else the first errno.
int writeWhole(const QString &path, const QByteArray &bytes, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    int error = 0;
    if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// One copy of the program serving the vault through its mount, under a home of its own.
struct Program
{
    ServedMount served;
    QString home;

    bool start(const QString &dir, const QString &homeDir, const VYNKey &key, const QStringList &extra = {},
        const QString &autosave = "300")
    {
        home = homeDir;
        QDir().mkpath(home);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        served.helper.setProcessEnvironment(environment);
        return served.start(
            FUSE_CRASH_HELPER, QStringList { dir, "Work", "open", autosave } + extra, key.toHex().toLatin1());
    }
    QString at(const QString &path) const { return served.point + path; }
    // "quit": saves, unloads and ends as the program's end does.
    bool quit()
    {
        served.helper.write("quit\n");
        const bool ended = served.helper.waitForFinished(20000) && served.helper.exitCode() == 0;
        detachLeftMounts(served.point);
        return ended;
    }
    ~Program() { served.kill(); }
};

// Tries a change through the mount until it is taken: the copy that reads has taken over.
bool becomesWritable(const QString &probe, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (writeWhole(probe, "probe", O_CREAT | O_TRUNC) == 0)
            return true;
        QTest::qWait(100);
    }
    return false;
}

}

class TestVaultWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        qRegisterMetaType<VYNVault *>();
        VaultServices::setMountType(VaultServices::MountNone);
        VYNVault::setTiming(shortTiming(60000));
    }
    void cleanupTestCase() { VYNVault::setTiming(VaultTiming()); }
    void cleanup()
    {
        VaultWriteLock::setRefusingFlockForTests(0);
        VaultWriteLock::setSameMomentTokensForTests(false);
    }

    void whatLiesAtTheLockFilesName_data();
    void whatLiesAtTheLockFilesName();
    void theSecondLoadReadsFollowsAndTakesOver();
    void aDriveWithoutLocksIsWrittenAndTold();
    void theReaderRefusesThroughItsMountAndTakesOver_data();
    void theReaderRefusesThroughItsMountAndTakesOver();
    void whatBothProgramsDoAtOnceIsKept_data();
    void whatBothProgramsDoAtOnceIsKept();
    void aBigFileIsWrittenInPlaceOnAFullDrive();
    void theLockIsTheFileAtItsName_data();
    void theLockIsTheFileAtItsName();
    void theReaderTriesTheLockAtItsName();
    void aReaderMakesNoRunLock();
    void aFolderAwayForAWhileIsNoDamage();
    void aMadeLockFileIsNoOtherAccountsToOpen_data();
    void aMadeLockFileIsNoOtherAccountsToOpen();
    void anotherAccountsLockFileLeavesTheVaultReadOnly();
    void aTokenStandsInForTheLock_data();
    void aTokenStandsInForTheLock();
    void twoHoldersFindEachOther_data();
    void twoHoldersFindEachOther();
    void storedDataIsFreedOnceTheTokenIsFoundItsOwn_data();
    void storedDataIsFreedOnceTheTokenIsFoundItsOwn();
    void everyAcknowledgedLineOutlivesALostLock_data();
    void everyAcknowledgedLineOutlivesALostLock();
    void aFolderAtThePathThatIsNotTheVaultIsNeverWritten_data();
    void aFolderAtThePathThatIsNotTheVaultIsNeverWritten();
    void aHandleOpenedBeforeTheLockIsLostWritesNothing_data();
    void aHandleOpenedBeforeTheLockIsLostWritesNothing();
    void theVaultGoesBackOnlyToAFolderThatHoldsIt_data();
    void theVaultGoesBackOnlyToAFolderThatHoldsIt();
    void aTokenIsRenewedWhileItsBoxIsOpen();
    void aStoppedWriterYieldsToTheOneThatTookOver();
    void aFlockHolderKeepsAClientWithoutLocksReading();
    void whatBlocksTheLockIsTriedAgain_data();
    void whatBlocksTheLockIsTriedAgain();
    void itsOwnTokenIsNoOtherCopy();

private:
    QTemporaryDir tmp;
    VYNKey key;
};

// The vault's lock file is the program's own or nothing of the vault is written: a link, a
// pipe, a file with other names or another user's file at its name leaves the vault read-only,
// with the reason kept for the user, and whatever is there untouched.
void TestVaultWriter::whatLiesAtTheLockFilesName_data()
{
    QTest::addColumn<QString>("there");
    QTest::addColumn<int>("state");
    QTest::newRow("nothing: made") << "nothing" << int(VaultWriteLock::Held);
    QTest::newRow("an earlier run's") << "earlier" << int(VaultWriteLock::Held);
    QTest::newRow("a link") << "link" << int(VaultWriteLock::Refused);
    QTest::newRow("a pipe") << "fifo" << int(VaultWriteLock::Refused);
    QTest::newRow("a file with another name") << "hardlink" << int(VaultWriteLock::Refused);
    QTest::newRow("another user's") << "foreign" << int(VaultWriteLock::Refused);
}

void TestVaultWriter::whatLiesAtTheLockFilesName()
{
    QFETCH(QString, there);
    QFETCH(int, state);
    if (there == "foreign" && ::geteuid() != 0)
        QSKIP("a file of another user is made by root only");
    const QString dir = tmp.path() + "/lockname-" + there;
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-lockname"));
    const QString lock = dir + "/" + VaultWriteLock::fileName();
    const QString target = tmp.path() + "/lockname-target-" + there;
    QVERIFY(writeTestFile(target, "keep"));
    const QByteArray encoded = QFile::encodeName(lock);
    QVERIFY(QFile::remove(lock)); // the one the vault's making left
    if (there == "earlier")
        QVERIFY(writeTestFile(lock, "VYNKeepwell vault writer\nelsewhere\n2020-01-01T00:00:00Z\n"));
    else if (there == "link")
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), encoded.constData()), 0);
    else if (there == "fifo")
        QCOMPARE(::mkfifo(encoded.constData(), 0644), 0);
    else if (there == "hardlink")
        QCOMPARE(::link(QFile::encodeName(target).constData(), encoded.constData()), 0);
    else if (there == "foreign") {
        QVERIFY(writeTestFile(lock, "VYNKeepwell vault writer\n"));
        QCOMPARE(::chown(encoded.constData(), nobody, nobody), 0);
    }
    const QByteArray indexBefore = readTestFile(dir + "/index.dat");

    VaultSetup setup(dir, key);
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), 0);
    QCOMPARE(setup.vault->writeAccess(), state);
    if (state == VaultWriteLock::Held) {
        struct stat made;
        QCOMPARE(::lstat(encoded.constData(), &made), 0);
        QVERIFY(S_ISREG(made.st_mode));
        QVERIFY(!(made.st_mode & (S_IWGRP | S_IWOTH)));
        QVERIFY(readTestFile(lock).startsWith("VYNKeepwell vault writer\n"));
        QVERIFY(!readTestFile(lock).contains("elsewhere"));
        setup.vault->addFolder("New");
        QCOMPARE(setup.vault->save(), 0);
        return;
    }
    QVERIFY(setup.vault->isWrittenElsewhere());
    QVERIFY(setup.vault->writeLockRefusal().contains(lock));
    QVERIFY(setup.vault->findItem("/a.txt"));
    setup.vault->addFolder("New");
    QCOMPARE(setup.vault->save(), int(VYNException::WriteProtected));
    QCOMPARE(readTestFile(dir + "/index.dat"), indexBefore);
    QCOMPARE(readTestFile(target), QByteArray("keep"));
}

// A second program's load of a vault the first has loaded is read-only: nothing it is asked to
// save is written; it follows the first one's saves in a folder it has open and at the top; once
// the first lets go it takes the vault over with all the first one saved, says so once, and its
// own changes are saved from then on.
void TestVaultWriter::theSecondLoadReadsFollowsAndTakesOver()
{
    const QString dir = tmp.path() + "/follow";
    const QString sources = tmp.path() + "/sources-follow";
    QVERIFY(makeSavedVault(dir, key, { "Sub/", "Sub/x.txt" }, sources));
    VaultSetup a(dir, key);
    VaultSetup b(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    QVERIFY(b.open(key) && b.vault->load() == 0);
    QSignalSpy told(b.vault, &VYNVault::writeAccessChanged);
    QSignalSpy refreshed(b.vault, &VYNVault::vaultRefresh);
    QVERIFY(a.vault->holdsWriteLock());
    QCOMPARE(b.vault->writeAccess(), int(VaultWriteLock::HeldElsewhere));
    QVERIFY(b.vault->findItem("/Sub/x.txt"));
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    QCOMPARE(b.vault->writerHost(), QString::fromUtf8(host));
    QVERIFY(qAbs(b.vault->writerSince().secsTo(QDateTime::currentDateTime())) < 60);

    QThread::msleep(10);
    for (const QString &place : { QStringLiteral("/Sub"), QStringLiteral("/") }) {
        const QString source = sources + "/new-" + QString::number(place.size());
        QVERIFY(writeTestFile(source, "from a"));
        a.vault->findContainerByPath(place)->addFile(source)->encrypt(source);
    }
    QCOMPARE(a.vault->save(), 0);
    const auto follows = [&] {
        VYNItemTryLocker locker(b.vault, false);
        return b.vault->findItem("/Sub/new-4") && b.vault->findItem("/new-1");
    };
    QTRY_VERIFY_WITH_TIMEOUT(follows(), 5000);
    // The window is asked to show the folder again.
    QTRY_VERIFY_WITH_TIMEOUT(refreshed.contains({ QStringLiteral("Work/Sub") }), 3000);
    // The same records saved again later (a background save of the writer): shown again too.
    QThreadPool::globalInstance()->waitForDone();
    refreshed.clear();
    const QString subIndex = VYNItemContainer::getIndexFilePhysicalName(b.vault->findContainerByPath("/Sub"), false);
    QVERIFY(replaceFromOutside(subIndex, readTestFile(subIndex), QDateTime::currentDateTime().addSecs(5)));
    QTRY_VERIFY_WITH_TIMEOUT(refreshed.contains({ QStringLiteral("Work/Sub") }), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 2000);
    QCOMPARE(told.at(0).at(1).toInt(), int(VaultWriteLock::HeldElsewhere));

    // Nothing that was followed counts as a change of its own.
    QVERIFY(!b.vault->isSaveNeeded());
    QVERIFY(!b.vault->findContainerByPath("/Sub")->isSaveNeeded());
    const QByteArray index = readTestFile(dir + "/index.dat");
    b.vault->addFolder("Refused");
    QCOMPARE(b.vault->save(), int(VYNException::WriteProtected));
    QCOMPARE(readTestFile(dir + "/index.dat"), index);
    b.vault->removeItem("Refused");

    // Promised through the journal, not yet in a full save, when the first lets go.
    const QByteArray saved = readTestFile(dir + "/index.dat");
    a.vault->addFolder("Journalled");
    QCOMPARE(a.vault->commitJournal(), 0);
    QCOMPARE(readTestFile(dir + "/index.dat"), saved);
    a.drop();
    QTRY_VERIFY_WITH_TIMEOUT(b.vault->holdsWriteLock(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(told.count(), 2, 2000);
    QCOMPARE(told.at(1).at(1).toInt(), int(VaultWriteLock::Held));
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(b.vault->findItem("/Journalled"));
    b.vault->addFolder("FromB");
    QCOMPARE(b.vault->save(), 0);
    b.drop();
    QCOMPARE(
        savedPaths(dir, key), QStringList({ "/FromB", "/Journalled", "/Sub", "/Sub/new-4", "/Sub/x.txt", "/new-1" }));
}

// A file system that refuses advisory locks, where two programs took the token in the same
// moment: the vault is written by the merge of what both save, and the user is told once.
void TestVaultWriter::aDriveWithoutLocksIsWrittenAndTold()
{
    const QString dir = tmp.path() + "/nolock";
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-nolock"));
    VaultWriteLock::setRefusingFlockForTests(ENOLCK);
    VaultWriteLock::setSameMomentTokensForTests(true);
    VaultSetup a(dir, key);
    VaultSetup b(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    QVERIFY(b.open(key) && b.vault->load() == 0);
    QSignalSpy told(a.vault, &VYNVault::writeAccessChanged);
    for (VaultSetup *setup : { &a, &b }) {
        QCOMPARE(setup->vault->writeAccess(), int(VaultWriteLock::Unsupported));
        QVERIFY(!setup->vault->isWrittenElsewhere());
    }
    a.vault->addFolder("FromA");
    QCOMPARE(a.vault->save(), 0);
    QThread::msleep(10);
    b.vault->addFolder("FromB");
    QCOMPARE(b.vault->save(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 2000);
    QCOMPARE(told.at(0).at(1).toInt(), int(VaultWriteLock::Unsupported));
    QTest::qWait(200); // many heartbeats: still once
    QCOMPARE(told.count(), 1);
    a.drop();
    b.drop();
    QCOMPARE(savedPaths(dir, key), QStringList({ "/FromA", "/FromB", "/a.txt" }));
}

void TestVaultWriter::theReaderRefusesThroughItsMountAndTakesOver_data()
{
    QTest::addColumn<bool>("killed"); // else the first program ends as the program does
    QTest::newRow("the writer unloads") << false;
    QTest::newRow("the writer is killed") << true;
}

// Two programs with real mounts of one vault: every change through the second one's mount
// answers EROFS while the first writes; the first one's new files, in a folder and at the top,
// show in the second one's mount; once the first is gone the second takes over with all it
// saved, and what it changes from then on is saved.
void TestVaultWriter::theReaderRefusesThroughItsMountAndTakesOver()
{
    QFETCH(bool, killed);
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString dir = tmp.path() + "/mounts-" + QString::number(killed);
    QVERIFY(makeSavedVault(dir, key, { "Sub/", "Sub/x.txt", "top.txt" }, tmp.path() + "/sources-mounts"));
    Program a;
    Program b;
    QVERIFY(a.start(dir, tmp.path() + "/home-a" + QString::number(killed), key));
    QVERIFY(b.start(dir, tmp.path() + "/home-b" + QString::number(killed), key));
    const QByteArray at = QFile::encodeName(b.at("/top.txt"));
    const QByteArray newName = QFile::encodeName(b.at("/new.txt"));
    QCOMPARE(writeWhole(b.at("/touched.txt"), QByteArray(), O_CREAT), EROFS); // touch
    QCOMPARE(writeWhole(b.at("/top.txt"), "appended\n", O_APPEND), EROFS); // echo >>
    QCOMPARE(errorOf(::mkdir(QFile::encodeName(b.at("/Made")).constData(), 0755)), EROFS);
    QCOMPARE(errorOf(::rename(at.constData(), newName.constData())), EROFS);
    QCOMPARE(errorOf(::unlink(at.constData())), EROFS);
    QCOMPARE(errorOf(::truncate(at.constData(), 0)), EROFS);
    QCOMPARE(readTestFile(b.at("/top.txt")), QByteArray("top.txt"));

    QCOMPARE(writeWhole(a.at("/Sub/y.txt"), "from a", O_CREAT | O_TRUNC), 0);
    QCOMPARE(writeWhole(a.at("/z.txt"), "from a", O_CREAT | O_TRUNC), 0);
    QTRY_COMPARE_WITH_TIMEOUT(readTestFile(b.at("/Sub/y.txt")), QByteArray("from a"), 8000);
    QTRY_COMPARE_WITH_TIMEOUT(readTestFile(b.at("/z.txt")), QByteArray("from a"), 8000);

    if (killed)
        a.served.kill();
    else
        QVERIFY(a.quit());
    QVERIFY(becomesWritable(b.at("/probe.txt"), 8000));
    QCOMPARE(readTestFile(b.at("/Sub/y.txt")), QByteArray("from a"));
    QCOMPARE(writeWhole(b.at("/Sub/b.txt"), "from b", O_CREAT | O_TRUNC), 0);
    QCOMPARE(writeWhole(b.at("/top.txt"), "appended\n", O_APPEND), 0);
    // Promised by fsync: kept though the program dies at once.
    b.served.kill();
    QCOMPARE(savedPaths(dir, key),
        QStringList({ "/Sub", "/Sub/b.txt", "/Sub/x.txt", "/Sub/y.txt", "/probe.txt", "/top.txt", "/z.txt" }));
    QCOMPARE(savedContent(dir, key, "/top.txt", tmp.path() + "/out/top"), QByteArray("top.txtappended\n"));
}

void TestVaultWriter::whatBothProgramsDoAtOnceIsKept_data()
{
    QTest::addColumn<QString>("work");
    QTest::newRow("seven new files each in one folder") << "create";
    QTest::newRow("appends with fsync") << "append";
    QTest::newRow("the same file written anew") << "replace";
}

// What two writers lost when both wrote the vault's indexes: with one writer, each change the
// other program was told had worked is in the vault after both end, and every other one was
// refused with EROFS.
void TestVaultWriter::whatBothProgramsDoAtOnceIsKept()
{
    QFETCH(QString, work);
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString dir = tmp.path() + "/both-" + work;
    QVERIFY(makeSavedVault(dir, key, { "M/", "M/log.txt" }, tmp.path() + "/sources-both", QByteArray("base\n")));
    Program programs[2];
    for (int i = 0; i < 2; ++i)
        QVERIFY(programs[i].start(dir, tmp.path() + "/both-home-" + work + QString::number(i), key));

    struct Outcome
    {
        QStringList paths; // of what was acknowledged
        QList<QByteArray> contents;
        QList<int> refusals;
    } outcomes[2];
    const auto run = [&](int i) {
        const Program &program = programs[i];
        Outcome &outcome = outcomes[i];
        const QString tag = QString(QChar('A' + i));
        for (int n = 0; n < 7; ++n) {
            QString path = "/M/log.txt";
            QByteArray line = "line " + QByteArray::number(n) + " of " + tag.toLatin1() + "\n";
            int error;
            if (work == "create") {
                path = QString("/M/c%1%2.txt").arg(tag).arg(n);
                line = tag.toLatin1();
                error = writeWhole(program.at(path), line, O_CREAT | O_TRUNC);
            } else {
                error = writeWhole(program.at(path), line, work == "append" ? O_APPEND : O_TRUNC);
                QThread::msleep(50);
            }
            if (error == 0) {
                outcome.paths << path;
                outcome.contents << line;
            } else {
                outcome.refusals << error;
            }
        }
    };
    std::thread first(run, 0);
    std::thread second(run, 1);
    first.join();
    second.join();
    QVERIFY(programs[0].quit());
    QVERIFY(programs[1].quit());

    QCOMPARE(outcomes[0].refusals, QList<int>());
    QCOMPARE(outcomes[1].refusals, QVector<int>(7, EROFS).toList());
    // Every file of /M as the vault holds it now.
    QMap<QString, QByteArray> held;
    for (const QString &path : savedPaths(dir, key)) {
        if (path.startsWith("/M/"))
            held.insert(path, savedContent(dir, key, path, tmp.path() + "/out/both" + path));
    }
    for (const Outcome &outcome : outcomes) {
        for (int n = 0; n < outcome.paths.size(); ++n) {
            const QByteArray &content = outcome.contents.at(n);
            const bool last = n == outcome.paths.size() - 1;
            if (work == "create") {
                QCOMPARE(held.value(outcome.paths.at(n)), content);
                continue;
            }
            // An append is in the file or a copy beside it; of the rewrites, each program's last.
            if (work == "replace" && !last)
                continue;
            bool found = false;
            for (const QByteArray &bytes : qAsConst(held))
                found = found || (work == "append" ? bytes.contains(content) : bytes == content);
            QVERIFY2(found, content.constData());
        }
    }
    QCOMPARE(held.size(), work == "create" ? 8 : 1);
}

// A big file of an earlier run on a drive with less room left than the file: an append, an
// overwrite and a truncate go into its stored data in place, the drive's room taken by no copy;
// a growth the drive cannot hold answers ENOSPC.
void TestVaultWriter::aBigFileIsWrittenInPlaceOnAFullDrive()
{
    const QString root = tmp.path() + "/full";
    Tmpfs drive(root, "size=48m");
    if (!drive.mounted)
        QSKIP(qPrintable(drive.reason));
    const QString dir = root + "/vault";
    const QByteArray big(28 << 20, 'b');
    QVERIFY(makeSavedVault(dir, key, { "big.bin" }, tmp.path() + "/sources-full", big));
    qint64 before = 0;
    int filesBefore = 0;
    before = storedBytes(dir, &filesBefore);
    struct statvfs room;
    QCOMPARE(::statvfs(QFile::encodeName(root).constData(), &room), 0);
    QVERIFY(qint64(room.f_bavail) * qint64(room.f_frsize) < big.size());

    {
        VaultSetup setup(dir, key);
        QVERIFY(setup.open(key) && setup.vault->load() == 0);
        FuseOperations mount(setup.vault);
        quint64 handle = 0;
        QCOMPARE(mount.open("/big.bin", O_RDWR, handle), 0);
        QCOMPARE(mount.write("/big.bin", "+", 1, big.size(), handle), 1);
        QCOMPARE(mount.write("/big.bin", "!", 1, 0, handle), 1);
        QCOMPARE(mount.flush("/big.bin", handle, true), 0);
        QCOMPARE(mount.ftruncate("/big.bin", big.size() - 9, handle), 0);
        QCOMPARE(mount.ftruncate("/big.bin", qint64(64) << 20, handle), -ENOSPC);
        QCOMPARE(mount.write("/big.bin", "x", 1, qint64(64) << 20, handle), -ENOSPC);
        QCOMPARE(mount.flush("/big.bin", handle, true), 0);
        QCOMPARE(mount.release("/big.bin", handle), 0);
        QCOMPARE(mount.truncate("/big.bin", big.size() - 10), 0);
        int files = 0;
        QVERIFY(storedBytes(dir, &files) <= before + 1);
        QCOMPARE(files, filesBefore);
        QCOMPARE(setup.vault->save(), 0);
    }
    QByteArray expected = big.left(big.size() - 10);
    expected[0] = '!';
    QVERIFY(savedContent(dir, key, "/big.bin", tmp.path() + "/out/big.bin") == expected);
}

void TestVaultWriter::theLockIsTheFileAtItsName_data()
{
    QTest::addColumn<QString>("done");
    QTest::addColumn<bool>("otherLoads"); // a second program loads the vault right after
    QTest::newRow("the lock file removed") << "removed" << false;
    QTest::newRow("the lock file removed, another program loads") << "removed" << true;
    QTest::newRow("another file renamed over the lock file") << "replaced" << false;
    QTest::newRow("the folder renamed aside, a copy at its name") << "swapped" << false;
    QTest::newRow("the folder renamed aside, a copy at its name, another loads") << "swapped" << true;
}

// The lock held is the file at the lock file's name in the folder loaded: once that is no longer
// so, the holder writes nothing more (at once, before any heartbeat), says so, and has the lock
// again only by the name in that folder; where another program took the new file, it reads. A
// copy put at the folder's path is not the vault: never locked nor written, however many
// heartbeats pass, until the folder loaded is back.
void TestVaultWriter::theLockIsTheFileAtItsName()
{
    QFETCH(QString, done);
    QFETCH(bool, otherLoads);
    const QString dir = tmp.path() + "/atname-" + QTest::currentDataTag();
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-atname"));
    const QString lock = dir + "/" + VaultWriteLock::fileName();
    std::optional<VaultSetup> a(std::in_place, dir, key);
    QVERIFY(a->open(key) && a->vault->load() == 0);
    QVERIFY(a->vault->holdsWriteLock());
    QSignalSpy told(a->vault, &VYNVault::writeAccessChanged);
    a->vault->addFolder("Before");
    QCOMPARE(a->vault->save(), 0);

    if (done == "removed") {
        QVERIFY(QFile::remove(lock));
    } else if (done == "replaced") {
        QVERIFY(writeTestFile(lock + ".other", "VYNKeepwell vault writer\n"));
        QCOMPARE(::rename(QFile::encodeName(lock + ".other").constData(), QFile::encodeName(lock).constData()), 0);
    } else {
        QCOMPARE(::rename(QFile::encodeName(dir).constData(), QFile::encodeName(dir + ".aside").constData()), 0);
        QCOMPARE(QProcess::execute("cp", { "-a", dir + ".aside", dir }), 0);
    }
    std::optional<VaultSetup> b;
    if (otherLoads) {
        b.emplace(dir, key);
        QVERIFY(b->open(key) && b->vault->load() == 0);
        QVERIFY(b->vault->holdsWriteLock());
    }
    // At once: no heartbeat has run since.
    const QByteArray index = readTestFile(dir + "/index.dat");
    QVERIFY(a->vault->isWrittenElsewhere());
    QVERIFY(!a->vault->holdsWriteLock());
    a->vault->addFolder("Refused");
    QCOMPARE(a->vault->save(), int(VYNException::WriteProtected));
    QCOMPARE(readTestFile(dir + "/index.dat"), index);
    QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 2000);
    QCOMPARE(told.at(0).at(1).toInt(), int(VaultWriteLock::Lost));
    a->vault->removeItem("Refused");

    if (done == "swapped") {
        // The copy's own program, if any, writes it; this one neither writes nor follows it.
        if (otherLoads) {
            b->vault->addFolder("InTheCopy");
            QCOMPARE(b->vault->save(), 0);
            b.reset();
        }
        const QMap<QString, QByteArray> copy = folderState(dir);
        QTest::qWait(10 * VYNVault::timing().heartbeat);
        QVERIFY(!a->vault->holdsWriteLock());
        QCOMPARE(a->vault->writeAccess(), int(VaultWriteLock::Lost));
        QVERIFY(!a->vault->findItem("/InTheCopy"));
        QCOMPARE(folderState(dir), copy);
        QVERIFY(QDir(dir).removeRecursively());
        QCOMPARE(::rename(QFile::encodeName(dir + ".aside").constData(), QFile::encodeName(dir).constData()), 0);
        otherLoads = false;
    }
    if (otherLoads) {
        QTRY_COMPARE_WITH_TIMEOUT(a->vault->writeAccess(), int(VaultWriteLock::HeldElsewhere), 2000);
        QTest::qWait(100); // heartbeats: still a reader, and the other still the writer
        QVERIFY(a->vault->isWrittenElsewhere());
        QVERIFY(b->vault->holdsWriteLock());
        b->vault->addFolder("FromB");
        QCOMPARE(b->vault->save(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(a->vault->findItem("/FromB"), 5000);
        b.reset();
    }
    // Had again by the name: its file names this program.
    QTRY_VERIFY_WITH_TIMEOUT(a->vault->holdsWriteLock(), 5000);
    QThreadPool::globalInstance()->waitForDone();
    struct stat held;
    QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &held), 0);
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    QCOMPARE(a->vault->writerHost(), QString::fromUtf8(host));
    a->vault->addFolder("After");
    QCOMPARE(a->vault->save(), 0);
    a.reset();
    QStringList expected { "/After", "/Before", "/a.txt" };
    if (otherLoads)
        expected.insert(2, "/FromB");
    QCOMPARE(savedPaths(dir, key), expected);
}

// The vault's folder away longer than a missing index may be (its drive pulled, a link loop at
// its name), then back as it was: its indexes were unreadable, not damaged; the lock is had again
// and what waited is saved.
void TestVaultWriter::aFolderAwayForAWhileIsNoDamage()
{
    const QString dir = tmp.path() + "/away";
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-away"));
    VaultSetup a(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    QSignalSpy damaged(a.vault, &VYNVault::vaultDamaged);
    const QByteArray at = QFile::encodeName(dir);
    const QByteArray aside = QFile::encodeName(dir + ".aside");
    QCOMPARE(::rename(at.constData(), aside.constData()), 0);
    QCOMPARE(::symlink(at.constData(), at.constData()), 0);
    a.vault->addFolder("Waited");
    QVERIFY(a.vault->save() != 0);
    QVERIFY(a.vault->isWrittenElsewhere());
    QTest::qWait(3 * VYNVault::timing().damaged);
    QCOMPARE(::unlink(at.constData()), 0);
    QCOMPARE(::rename(aside.constData(), at.constData()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(a.vault->holdsWriteLock(), 5000);
    QTest::qWait(3 * VYNVault::timing().damaged);
    QCOMPARE(damaged.count(), 0);
    QCOMPARE(a.vault->save(), 0);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(savedPaths(dir, key), QStringList({ "/Waited", "/a.txt" }));
}

// A reader waits on the lock file at the name: one removed while it waits is not the lock any
// more; of the two programs, exactly one writes afterwards.
void TestVaultWriter::theReaderTriesTheLockAtItsName()
{
    const QString dir = tmp.path() + "/readername";
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-readername"));
    VaultSetup a(dir, key);
    VaultSetup b(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    QVERIFY(b.open(key) && b.vault->load() == 0);
    QCOMPARE(b.vault->writeAccess(), int(VaultWriteLock::HeldElsewhere));
    QVERIFY(QFile::remove(dir + "/" + VaultWriteLock::fileName()));
    const auto writers = [&] { return int(a.vault->holdsWriteLock()) + int(b.vault->holdsWriteLock()); };
    QTRY_COMPARE_WITH_TIMEOUT(writers(), 1, 5000);
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(200);
    QCOMPARE(writers(), 1);
    VaultSetup &reader = a.vault->holdsWriteLock() ? b : a;
    QCOMPARE(reader.vault->writeAccess(), int(VaultWriteLock::HeldElsewhere));
    // The one that writes holds the file at the name: the reader follows it.
    VaultSetup &writer = a.vault->holdsWriteLock() ? a : b;
    writer.vault->addFolder("Written");
    QCOMPARE(writer.vault->save(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(reader.vault->findItem("/Written"), 5000);
}

// A reader writes nothing into the folder another program writes: no lock file of its run
// either, made or removed. It makes one once it writes the vault, for its temporary files there.
void TestVaultWriter::aReaderMakesNoRunLock()
{
    const QString dir = tmp.path() + "/readerrun";
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-readerrun"));
    VaultWriteLock other;
    QCOMPARE(other.take(dir), VaultWriteLock::Held);
    const QStringList before = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString runLock = RunMark::lockName(RunMark::id());
    QVERIFY(!before.contains(runLock));
    // Made and taken away again within the load would leave the folder as it was: each making counts.
    static std::atomic<int> made { 0 };
    made = 0;
    RunMark::setMakingHookForTests([](const QString &) { ++made; });
    const auto unhook = qScopeGuard([] { RunMark::setMakingHookForTests(nullptr); });
    {
        VaultSetup b(dir, key);
        QVERIFY(b.open(key) && b.vault->load() == 0);
        QCOMPARE(b.vault->writeAccess(), int(VaultWriteLock::HeldElsewhere));
        QVERIFY(!QFile::exists(dir + "/" + runLock));
        b.vault->heartbeat();
        QVERIFY(!QFile::exists(dir + "/" + runLock));
        b.drop();
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QCOMPARE(made.load(), 0);
    }
    VaultSetup b(dir, key);
    QVERIFY(b.open(key) && b.vault->load() == 0);
    other.release();
    QTRY_VERIFY_WITH_TIMEOUT((b.vault->heartbeat(), b.vault->holdsWriteLock()), 5000);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::exists(dir + "/" + runLock));
    QCOMPARE(made.load(), 1);
}

void TestVaultWriter::aMadeLockFileIsNoOtherAccountsToOpen_data()
{
    QTest::addColumn<bool>("shared"); // the vault folder's group may write it
    QTest::addColumn<QString>("before"); // what was at the name: nothing, or an earlier version's file
    QTest::newRow("a private folder") << false << "nothing";
    QTest::newRow("a group-shared folder") << true << "nothing";
    QTest::newRow("a private folder, an earlier version's file") << false << "0644";
    QTest::newRow("a group-shared folder, an earlier version's file") << true << "0644";
}

// The lock file is no other account's to open, so that none can hold it: the owner's alone in a
// private folder, the folder group's too in a group-shared one.
void TestVaultWriter::aMadeLockFileIsNoOtherAccountsToOpen()
{
    QFETCH(bool, shared);
    QFETCH(QString, before);
    const QString dir = tmp.path() + "/mode-" + QTest::currentDataTag();
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-mode"));
    const QString lock = dir + "/" + VaultWriteLock::fileName();
    const QByteArray encoded = QFile::encodeName(lock);
    QVERIFY(QFile::remove(lock));
    if (shared) {
        QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 02770), 0);
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(dir).constData(), uid_t(-1), nobody), 0);
    }
    if (before == "0644") {
        QVERIFY(writeTestFile(lock, "VYNKeepwell vault writer\n"));
        QCOMPARE(::chmod(encoded.constData(), 0644), 0);
    }
    VaultSetup setup(dir, key);
    QVERIFY(setup.open(key) && setup.vault->load() == 0);
    QVERIFY(setup.vault->holdsWriteLock());
    struct stat made;
    struct stat folder;
    QCOMPARE(::lstat(encoded.constData(), &made), 0);
    QCOMPARE(::stat(QFile::encodeName(dir).constData(), &folder), 0);
    QCOMPARE(int(made.st_mode & 07777), shared ? 0660 : 0600);
    if (shared)
        QCOMPARE(made.st_gid, folder.st_gid);
}

// In a group-shared folder, another account's lock file of mode 0600: this account cannot open it,
// so it has no lock. The vault loads read-only, with the reason, the holder and what to do told,
// and nothing of it is written.
void TestVaultWriter::anotherAccountsLockFileLeavesTheVaultReadOnly()
{
    // Root opens any file: the load runs as nobody, a member of the folder's group.
    const QByteArray fixture = qgetenv("KW_FOREIGN_LOCK_VAULT");
    if (UnprivilegedRun::needed()) {
        const QString dir = tmp.path() + "/foreign-lock";
        QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-foreign"));
        const QString lock = dir + "/" + VaultWriteLock::fileName();
        QVERIFY(writeTestFile(lock, holderContent("elsewhere", "0123", QDateTime::currentDateTime())));
        QCOMPARE(::chmod(QFile::encodeName(tmp.path()).constData(), 0711), 0);
        const QString owner = QString("%1:%2").arg(anotherAccount).arg(nobody);
        QCOMPARE(QProcess::execute("chown", { "-R", owner, dir }), 0);
        QCOMPARE(QProcess::execute("chmod", { "-R", "g+rwX", dir }), 0);
        QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 02770), 0);
        QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0600), 0);
        qputenv("KW_FOREIGN_LOCK_VAULT", QFile::encodeName(dir));
        qputenv("KW_FOREIGN_LOCK_KEY", key.toHex().toLatin1());
        const QByteArray index = readTestFile(dir + "/index.dat");
        const auto unset = qScopeGuard([&] {
            qunsetenv("KW_FOREIGN_LOCK_VAULT");
            qunsetenv("KW_FOREIGN_LOCK_KEY");
            QCOMPARE(readTestFile(dir + "/index.dat"), index);
        });
        KW_CASE_AS_UNPRIVILEGED_USER();
    }
    if (fixture.isEmpty())
        QSKIP("another account's lock file is made by root only");
    const QString dir = QFile::decodeName(fixture);
    const VYNKey given = VYNKey::fromHex(QString::fromLatin1(qgetenv("KW_FOREIGN_LOCK_KEY")));
    const QString lock = dir + "/" + VaultWriteLock::fileName();
    QVERIFY(!QFile(lock).open(QIODevice::ReadOnly));
    const QByteArray index = readTestFile(dir + "/index.dat");
    VaultSetup setup(dir, given);
    QVERIFY(setup.open(given));
    QCOMPARE(setup.vault->load(), 0);
    QSignalSpy told(setup.vault, &VYNVault::writeAccessChanged);
    QCOMPARE(setup.vault->writeAccess(), int(VaultWriteLock::Unusable));
    QVERIFY(setup.vault->isWrittenElsewhere());
    QVERIFY(setup.vault->writeLockRefusal().contains(lock));
    QVERIFY(setup.vault->findItem("/a.txt"));
    setup.vault->addFolder("New");
    QCOMPARE(setup.vault->save(), int(VYNException::WriteProtected));
    QCOMPARE(readTestFile(dir + "/index.dat"), index);
    QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 2000);
    QCOMPARE(told.at(0).at(1).toInt(), int(VaultWriteLock::Unusable));
}

void TestVaultWriter::aTokenStandsInForTheLock_data()
{
    QTest::addColumn<QString>("there"); // what the lock file holds at the second load
    QTest::newRow("the first program's token") << "held";
    QTest::newRow("the token of a program that ended without letting go") << "stale";
}

// A drive that refuses advisory locks: the token in the lock file, renewed at each heartbeat,
// stands in for the lock. A second program that loads while it is renewed reads, follows and
// takes over once the first lets go; a token not renewed for long holds nothing.
void TestVaultWriter::aTokenStandsInForTheLock()
{
    QFETCH(QString, there);
    const QString dir = tmp.path() + "/token-" + there;
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-token"));
    VaultWriteLock::setRefusingFlockForTests(ENOLCK);
    if (there == "stale") {
        const QString lock = dir + "/" + VaultWriteLock::fileName();
        QVERIFY(writeTestFile(lock, holderContent("elsewhere", "0123", QDateTime::currentDateTime().addSecs(-3600))));
        VaultSetup only(dir, key);
        QVERIFY(only.open(key) && only.vault->load() == 0);
        QCOMPARE(only.vault->writeAccess(), int(VaultWriteLock::Unsupported));
        only.vault->addFolder("Written");
        QCOMPARE(only.vault->save(), 0);
        return;
    }
    std::optional<VaultSetup> a(std::in_place, dir, key);
    VaultSetup b(dir, key);
    QVERIFY(a->open(key) && a->vault->load() == 0);
    QCOMPARE(a->vault->writeAccess(), int(VaultWriteLock::Unsupported));
    QTest::qWait(100); // renewed a few times
    QVERIFY(b.open(key) && b.vault->load() == 0);
    QSignalSpy told(b.vault, &VYNVault::writeAccessChanged);
    QCOMPARE(b.vault->writeAccess(), int(VaultWriteLock::HeldElsewhere));
    QVERIFY(b.vault->isWrittenElsewhere());
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    QCOMPARE(b.vault->writerHost(), QString::fromUtf8(host));
    const QByteArray index = readTestFile(dir + "/index.dat");
    b.vault->addFolder("Refused");
    QCOMPARE(b.vault->save(), int(VYNException::WriteProtected));
    QCOMPARE(readTestFile(dir + "/index.dat"), index);
    b.vault->removeItem("Refused");
    QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 2000);
    QCOMPARE(told.at(0).at(1).toInt(), int(VaultWriteLock::HeldElsewhere));

    a->vault->addFolder("FromA");
    QCOMPARE(a->vault->save(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(b.vault->findItem("/FromA"), 5000);
    // Longer than a token counts as renewed: the first program still holds it.
    QTest::qWait(3500);
    QCOMPARE(b.vault->writeAccess(), int(VaultWriteLock::HeldElsewhere));
    QCOMPARE(a->vault->writeAccess(), int(VaultWriteLock::Unsupported));
    a.reset();
    QTRY_COMPARE_WITH_TIMEOUT(b.vault->writeAccess(), int(VaultWriteLock::Unsupported), 5000);
    QThreadPool::globalInstance()->waitForDone();
    b.vault->addFolder("FromB");
    QCOMPARE(b.vault->save(), 0);
    b.drop();
    QCOMPARE(savedPaths(dir, key), QStringList({ "/FromA", "/FromB", "/a.txt" }));
}

void TestVaultWriter::twoHoldersFindEachOther_data()
{
    QTest::addColumn<bool>("flock"); // else a drive without locks, whose token both took at once
    QTest::newRow("a lock that does not reach the other machine") << true;
    QTest::newRow("a drive without locks, the token taken by both at once") << false;
}

// Two programs that each hold the lock as far as they can tell: each reads its token back at
// each heartbeat, finds the other's, and neither writes any more; both users are told. It is
// looked at again at each heartbeat: of two that both run, exactly one writes again and the other
// reads; a token line of another that is not renewed holds nothing once it is stale.
void TestVaultWriter::twoHoldersFindEachOther()
{
    QFETCH(bool, flock);
    const QString dir = tmp.path() + "/twoholders-" + QString::number(flock);
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-twoholders"));
    const QString lock = dir + "/" + VaultWriteLock::fileName();
    VaultSetup a(dir, key);
    VaultSetup b(dir, key);
    QList<VYNVault *> holders;
    if (flock) {
        QVERIFY(a.open(key) && a.vault->load() == 0);
        QVERIFY(a.vault->holdsWriteLock());
        // What a program on another machine writes once its own lock there is had.
        QVERIFY(QFile::resize(lock, 0));
        QFile file(lock);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The lower token: the other program writes on while it renews it.
        QVERIFY(file.write(holderContent("elsewhere", "0000", QDateTime::currentDateTime())) > 0);
        file.close();
        holders = { a.vault };
    } else {
        VaultWriteLock::setRefusingFlockForTests(ENOLCK);
        VaultWriteLock::setSameMomentTokensForTests(true);
        QVERIFY(a.open(key) && a.vault->load() == 0);
        QVERIFY(b.open(key) && b.vault->load() == 0);
        VaultWriteLock::setSameMomentTokensForTests(false);
        holders = { a.vault, b.vault };
    }
    QList<std::shared_ptr<QSignalSpy>> told;
    for (VYNVault *vault : holders)
        told << std::make_shared<QSignalSpy>(vault, &VYNVault::writeAccessChanged);
    const QByteArray index = readTestFile(dir + "/index.dat");
    for (int i = 0; i < holders.size(); ++i) {
        // Without locks the two settle within a heartbeat or two: only their telling is left.
        if (flock) {
            QTRY_COMPARE_WITH_TIMEOUT(holders.at(i)->writeAccess(), int(VaultWriteLock::TwoHolders), 2000);
            QVERIFY(holders.at(i)->isWrittenElsewhere());
        }
        // Told once (after the drive without locks, where it is one).
        const auto timesTold = [&] {
            int times = 0;
            for (const QList<QVariant> &signal : qAsConst(*told.at(i)))
                times += signal.at(1).toInt() == VaultWriteLock::TwoHolders;
            return times;
        };
        QTRY_COMPARE_WITH_TIMEOUT(timesTold(), 1, 2000);
        if (flock) {
            holders.at(i)->addFolder("Refused");
            QCOMPARE(holders.at(i)->save(), int(VYNException::WriteProtected));
        }
    }
    QCOMPARE(readTestFile(dir + "/index.dat"), index);
    if (flock) {
        QTest::qWait(200);
        QCOMPARE(told.at(0)->last().at(1).toInt(), int(VaultWriteLock::TwoHolders));
        // The other program finds a token not its own at its next look, and the box names it.
        QVERIFY(!readTestFile(lock).contains("\n0000\n"));
        QCOMPARE(a.vault->writerHost(), QString("elsewhere"));
        // Never renewed: stale after a few seconds, and this program writes again.
        QTRY_VERIFY_WITH_TIMEOUT(a.vault->holdsWriteLock(), 8000);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(a.vault->save(), 0);
        QVERIFY(savedPaths(dir, key).contains("/Refused"));
        return;
    }
    const auto writers = [&] {
        int count = 0;
        for (VYNVault *vault : holders)
            count += vault->writeAccess() == VaultWriteLock::Unsupported && !vault->isWrittenElsewhere();
        return count;
    };
    QTRY_COMPARE_WITH_TIMEOUT(writers(), 1, 3000);
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(500); // heartbeats of both: still one
    QCOMPARE(writers(), 1);
    VYNVault *writer = holders.at(0)->isWrittenElsewhere() ? holders.at(1) : holders.at(0);
    VYNVault *reader = writer == holders.at(0) ? holders.at(1) : holders.at(0);
    QCOMPARE(reader->writeAccess(), int(VaultWriteLock::HeldElsewhere));
    writer->addFolder("Written");
    QCOMPARE(writer->save(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(reader->findItem("/Written"), 5000);
}

void TestVaultWriter::storedDataIsFreedOnceTheTokenIsFoundItsOwn_data()
{
    QTest::addColumn<bool>("sameMoment"); // another program took the token in the same moment
    QTest::newRow("the token found its own") << false;
    QTest::newRow("the token taken by both in the same moment") << true;
}

// On a drive without locks a first write through the mount copies stored data another program
// may name; the copy's source is freed by a save only once heartbeats found the token this
// program's own, else it stays for the look for leftovers.
void TestVaultWriter::storedDataIsFreedOnceTheTokenIsFoundItsOwn()
{
    QFETCH(bool, sameMoment);
    const QString dir = tmp.path() + "/tokenfree-" + QString::number(sameMoment);
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-tokenfree"));
    VaultWriteLock::setRefusingFlockForTests(ENOLCK);
    VaultWriteLock::setSameMomentTokensForTests(sameMoment);
    VaultSetup setup(dir, key);
    QVERIFY(setup.open(key) && setup.vault->load() == 0);
    QCOMPARE(setup.vault->writeAccess(), int(VaultWriteLock::Unsupported));
    auto *file = qobject_cast<VYNFile *>(setup.vault->findItem("/a.txt"));
    QVERIFY(file);
    const QString before = file->getFullPhysicalFileName();
    QVERIFY(QFileInfo::exists(before));
    {
        FuseOperations mount(setup.vault);
        quint64 handle = 0;
        QCOMPARE(mount.open("/a.txt", O_RDWR, handle), 0);
        QCOMPARE(mount.write("/a.txt", "+", 1, 5, handle), 1);
        QCOMPARE(mount.release("/a.txt", handle), 0);
    }
    QVERIFY(file->getFullPhysicalFileName() != before);
    QTest::qWait(200); // heartbeats
    QCOMPARE(setup.vault->save(), 0);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(QFileInfo::exists(before), sameMoment);
    setup.drop();
    QCOMPARE(savedContent(dir, key, "/a.txt", tmp.path() + "/out/tokenfree"), QByteArray("a.txt+"));
}

void TestVaultWriter::everyAcknowledgedLineOutlivesALostLock_data()
{
    QTest::addColumn<QString>("done");
    QTest::newRow("the lock file removed, another program loads") << "removed";
    QTest::newRow("the folder renamed aside and a copy put at its name while the other reads") << "swapped";
}

// Two programs with real mounts. Removed: A appends with fsync, its lock file is removed, B loads
// and both append. Swapped: B reads while A appends; the folder is renamed aside and a copy put at
// its name; A ends and starts again on the copy, as a restore's swap has it, and both append.
// After both end, a fresh load holds every line that was acknowledged, and A, whose lock was
// lost while it wrote, told its user.
void TestVaultWriter::everyAcknowledgedLineOutlivesALostLock()
{
    QFETCH(QString, done);
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString dir = tmp.path() + "/lost-" + done;
    QVERIFY(makeSavedVault(dir, key, { "log.txt" }, tmp.path() + "/sources-lost", QByteArray("base\n")));
    const QString homes = tmp.path() + "/lost-home-" + done;
    QList<QByteArray> acknowledged;
    int refused = 0;
    const auto append = [&](const Program &program, const QByteArray &line) {
        const int error = writeWhole(program.at("/log.txt"), line, O_APPEND);
        if (error == 0)
            acknowledged << line;
        else
            ++refused;
        QTest::qWait(30);
    };
    std::optional<Program> a(std::in_place);
    std::optional<Program> b(std::in_place);
    QVERIFY(a->start(dir, homes + "/a", key));
    for (int n = 0; n < 5; ++n)
        append(*a, "a before " + QByteArray::number(n) + "\n");
    QByteArray toldByA;
    if (done == "removed") {
        QVERIFY(QFile::remove(dir + "/" + VaultWriteLock::fileName()));
        QVERIFY(b->start(dir, homes + "/b", key));
        for (int n = 0; n < 10; ++n) {
            append(*a, "a " + QByteArray::number(n) + "\n");
            append(*b, "b " + QByteArray::number(n) + "\n");
        }
    } else {
        QVERIFY(b->start(dir, homes + "/b", key));
        QTest::qWait(600); // the appends saved
        QCOMPARE(QProcess::execute("cp", { "-a", dir, dir + ".copy" }), 0);
        QCOMPARE(::rename(QFile::encodeName(dir).constData(), QFile::encodeName(dir + ".aside").constData()), 0);
        QCOMPARE(::rename(QFile::encodeName(dir + ".copy").constData(), QFile::encodeName(dir).constData()), 0);
        QTest::qWait(800); // heartbeats of both
        QVERIFY(a->quit());
        toldByA = a->served.helper.readAllStandardOutput();
        a.emplace();
        QVERIFY(a->start(dir, homes + "/a2", key));
        for (int n = 0; n < 10; ++n) {
            append(*a, "a again " + QByteArray::number(n) + "\n");
            append(*b, "b " + QByteArray::number(n) + "\n");
        }
    }
    QVERIFY(a->quit());
    QVERIFY(b->quit());
    if (done == "removed")
        toldByA = a->served.helper.readAllStandardOutput();
    QStringList held;
    for (const QString &path : savedPaths(dir, key))
        held << QString::fromLatin1(savedContent(dir, key, path, tmp.path() + "/out/lost-" + done + path));
    for (const QByteArray &line : qAsConst(acknowledged)) {
        bool found = false;
        for (const QString &content : qAsConst(held))
            found = found || content.contains(QString::fromLatin1(line));
        QVERIFY2(found, line.constData());
    }
    QVERIFY2(toldByA.contains("access " + QByteArray::number(VaultWriteLock::Lost) + "\n"), toldByA.right(2000));
    QVERIFY(refused > 0); // one of them was a reader at any time
}

void TestVaultWriter::aFolderAtThePathThatIsNotTheVaultIsNeverWritten_data()
{
    QTest::addColumn<QString>("standIn");
    QTest::newRow("another vault with another key") << "other";
    QTest::newRow("an older copy of the vault") << "older";
    QTest::newRow("another drive with a copy") << "drive";
}

// Two programs with real mounts. A's folder is renamed aside while A writes, and something else
// put at its path; however many heartbeats pass, A takes no lock there and writes nothing there,
// and its changes answer an error. Another vault's own program, killed after its fsyncs, still
// finds both files. A's folder back at its path: A writes again, every acknowledged line kept.
void TestVaultWriter::aFolderAtThePathThatIsNotTheVaultIsNeverWritten()
{
    QFETCH(QString, standIn);
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString dir = tmp.path() + "/notown-" + standIn;
    const QString aside = dir + ".aside";
    const QString homes = tmp.path() + "/notown-home-" + standIn;
    QVERIFY(makeSavedVault(dir, key, { "log.txt" }, tmp.path() + "/sources-notown", QByteArray("base\n")));
    const QString older = dir + ".older";
    if (standIn == "older")
        QCOMPARE(QProcess::execute("cp", { "-a", dir, older }), 0);
    // Another vault, under another key: its program wrote two files with fsync and was killed.
    const QString otherDir = tmp.path() + "/another-vault";
    const VYNKey otherKey = VYNKey::fromHex(QString(256, 'd'));
    if (standIn == "other") {
        QVERIFY(makeSavedVault(otherDir, otherKey, { "x.txt" }, tmp.path() + "/sources-notown-other"));
        Program x;
        QVERIFY(x.start(otherDir, homes + "/x", otherKey));
        QCOMPARE(writeWhole(x.at("/one.txt"), "one", O_CREAT | O_EXCL), 0);
        QCOMPARE(writeWhole(x.at("/two.txt"), "two", O_CREAT | O_EXCL), 0);
        x.served.kill();
    }

    Program a;
    QVERIFY(a.start(dir, homes + "/a", key));
    QList<QByteArray> acknowledged;
    for (int n = 0; n < 3; ++n) {
        const QByteArray line = "a " + QByteArray::number(n) + "\n";
        QCOMPARE(writeWhole(a.at("/log.txt"), line, O_APPEND), 0);
        acknowledged << line;
    }
    QCOMPARE(::rename(QFile::encodeName(dir).constData(), QFile::encodeName(aside).constData()), 0);
    std::optional<Tmpfs> stick;
    if (standIn == "other") {
        QCOMPARE(::rename(QFile::encodeName(otherDir).constData(), QFile::encodeName(dir).constData()), 0);
    } else if (standIn == "older") {
        QCOMPARE(::rename(QFile::encodeName(older).constData(), QFile::encodeName(dir).constData()), 0);
    } else {
        stick.emplace(dir, "size=64m");
        if (!stick->mounted) {
            const QString why = stick->reason;
            stick.reset();
            QDir().rmdir(dir);
            QCOMPARE(::rename(QFile::encodeName(aside).constData(), QFile::encodeName(dir).constData()), 0);
            QSKIP(qPrintable(why));
        }
        QCOMPARE(QProcess::execute("cp", { "-a", aside + "/.", dir }), 0);
    }
    const QMap<QString, QByteArray> standing = folderState(dir);
    QTest::qWait(1500); // heartbeats of A
    QVERIFY(writeWhole(a.at("/log.txt"), "refused\n", O_APPEND) != 0);
    QVERIFY(writeWhole(a.at("/new.txt"), "refused", O_CREAT | O_EXCL) != 0);
    QTest::qWait(1000);
    QCOMPARE(folderState(dir), standing);

    if (standIn == "other") {
        QCOMPARE(::rename(QFile::encodeName(dir).constData(), QFile::encodeName(otherDir).constData()), 0);
        // Its own program again: both files, as its journal promised them.
        Program x;
        QVERIFY(x.start(otherDir, homes + "/x-again", otherKey));
        QCOMPARE(readTestFile(x.at("/one.txt")), QByteArray("one"));
        QCOMPARE(readTestFile(x.at("/two.txt")), QByteArray("two"));
        // And it writes: nothing of A's holds it.
        QCOMPARE(writeWhole(x.at("/three.txt"), "three", O_CREAT | O_EXCL), 0);
        QVERIFY(x.quit());
    } else if (standIn == "older") {
        QCOMPARE(::rename(QFile::encodeName(dir).constData(), QFile::encodeName(older).constData()), 0);
    } else {
        stick.reset();
        QVERIFY(QDir().rmdir(dir));
    }
    QCOMPARE(::rename(QFile::encodeName(aside).constData(), QFile::encodeName(dir).constData()), 0);
    QVERIFY(becomesWritable(a.at("/probe.txt"), 8000));
    QCOMPARE(writeWhole(a.at("/log.txt"), "a after\n", O_APPEND), 0);
    acknowledged << "a after\n";
    QVERIFY(a.quit());
    const QByteArray log = savedContent(dir, key, "/log.txt", tmp.path() + "/out/notown-" + standIn);
    QVERIFY2(log.startsWith("base\n"), log.constData());
    for (const QByteArray &line : qAsConst(acknowledged))
        QVERIFY2(log.contains(line), log.constData());
    QVERIFY(!log.contains("refused"));
}

void TestVaultWriter::aHandleOpenedBeforeTheLockIsLostWritesNothing_data()
{
    QTest::addColumn<QString>("done");
    QTest::addColumn<int>("error");
    QTest::newRow("the lock file removed, another program takes it") << "removed" << int(EROFS);
    QTest::newRow("the folder renamed aside, a copy at its name") << "swapped" << int(EIO);
}

// A file opened through the mount while its program wrote the vault: once the vault is not its
// to write, the handle's writes and truncations are refused, and no stored file is made.
void TestVaultWriter::aHandleOpenedBeforeTheLockIsLostWritesNothing()
{
    QFETCH(QString, done);
    QFETCH(int, error);
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString dir = tmp.path() + "/handle-" + done;
    const QString homes = tmp.path() + "/handle-home-" + done;
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-handle", QByteArray("kept")));
    Program a;
    Program b;
    QVERIFY(a.start(dir, homes + "/a", key));
    const int fd = ::open(QFile::encodeName(a.at("/a.txt")).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(fd >= 0);
    auto closing = qScopeGuard([fd] { ::close(fd); });
    if (done == "removed") {
        QVERIFY(QFile::remove(dir + "/" + VaultWriteLock::fileName()));
        QVERIFY(b.start(dir, homes + "/b", key));
    } else {
        QCOMPARE(QProcess::execute("cp", { "-a", dir, dir + ".copy" }), 0);
        QCOMPARE(::rename(QFile::encodeName(dir).constData(), QFile::encodeName(dir + ".aside").constData()), 0);
        QCOMPARE(::rename(QFile::encodeName(dir + ".copy").constData(), QFile::encodeName(dir).constData()), 0);
    }
    int storedBefore = 0;
    const qint64 bytesBefore = storedBytes(dir, &storedBefore);
    QCOMPARE(errorOf(int(::pwrite(fd, "changed", 7, 0))), error);
    QCOMPARE(errorOf(::ftruncate(fd, 2)), error);
    QCOMPARE(errorOf(int(::pwrite(fd, "grown", 5, 100))), error);
    QTest::qWait(600); // heartbeats and saves of both
    int storedAfter = 0;
    QCOMPARE(storedBytes(dir, &storedAfter), bytesBefore);
    QCOMPARE(storedAfter, storedBefore);
    closing.dismiss();
    QCOMPARE(::close(fd), 0);
    QVERIFY(a.quit());
    if (done == "removed")
        QVERIFY(b.quit());
    QCOMPARE(savedContent(dir, key, "/a.txt", tmp.path() + "/out/handle-" + done), QByteArray("kept"));
}

void TestVaultWriter::theVaultGoesBackOnlyToAFolderThatHoldsIt_data()
{
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("taken");
    QTest::newRow("another vault") << "other" << false;
    QTest::newRow("the vault's id beside an index of another key") << "id" << false;
    QTest::newRow("an older copy of the vault") << "older" << false;
    QTest::newRow("the vault as this program left it") << "left" << true;
    QTest::newRow("the vault saved since by another program") << "newer" << true;
}

// The folder of a loaded vault gone from its path, and a folder found elsewhere: the vault goes
// there only where it holds the vault's id, opens with its key, and holds an index no older than
// the last this program wrote; then what waited is saved there, with what another saved since.
// Anything else is left as it is.
void TestVaultWriter::theVaultGoesBackOnlyToAFolderThatHoldsIt()
{
    QFETCH(QString, found);
    QFETCH(bool, taken);
    const QString dir = tmp.path() + "/back-" + found;
    const QString there = dir + ".found";
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-back"));
    const VYNKey otherKey = VYNKey::fromHex(QString(256, 'e'));
    if (found == "older")
        QCOMPARE(QProcess::execute("cp", { "-a", dir, there }), 0);
    std::optional<VaultSetup> a(std::in_place, dir, key);
    QVERIFY(a->open(key) && a->vault->load() == 0);
    a->vault->addFolder("Saved");
    QCOMPARE(a->vault->save(), 0);
    a->vault->addFolder("Waited");
    const QString aside = dir + ".aside";
    QCOMPARE(::rename(QFile::encodeName(dir).constData(), QFile::encodeName(aside).constData()), 0);
    QCOMPARE(a->vault->save(), int(VYNException::VaultNotFound));
    if (found == "other" || found == "id") {
        QVERIFY(makeSavedVault(there, otherKey, { "x.txt" }, tmp.path() + "/sources-back-other"));
        if (found == "id") {
            QVERIFY(QFile::remove(there + "/version.dat"));
            QVERIFY(QFile::copy(aside + "/version.dat", there + "/version.dat"));
        }
        // Not older than this program's: only the id or the key tells it apart.
        QCOMPARE(QProcess::execute("touch", { "-d", "+1 hour", there + "/index.dat" }), 0);
    } else if (found != "older") {
        QCOMPARE(QProcess::execute("cp", { "-a", aside, there }), 0);
    }
    if (found == "newer") {
        // Another program had the vault meanwhile, from the folder found.
        QTest::qWait(20);
        VaultSetup b(there, key);
        QVERIFY(b.open(key) && b.vault->load() == 0);
        QVERIFY(b.vault->holdsWriteLock());
        b.vault->addFolder("FromB");
        QCOMPARE(b.vault->save(), 0);
    }
    const QMap<QString, QByteArray> before = folderState(there);
    QCOMPARE(a->vault->reconnectFolder(there), taken);
    if (!taken) {
        QCOMPARE(a->vault->save(), int(VYNException::VaultNotFound));
        QVERIFY(a->vault->isSaveNeeded());
        QCOMPARE(folderState(there), before);
        return;
    }
    QVERIFY(a->vault->holdsWriteLock());
    QCOMPARE(a->vault->save(), 0);
    a.reset();
    QStringList expected { "/Saved", "/Waited", "/a.txt" };
    if (found == "newer")
        expected.prepend("/FromB");
    QCOMPARE(savedPaths(there, key), expected);
}

// A drive without locks: the first program's box that tells so stays open for longer than a token
// counts as renewed. A second program that loads meanwhile reads: the first one's heartbeat renews
// the token while the box waits.
void TestVaultWriter::aTokenIsRenewedWhileItsBoxIsOpen()
{
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString dir = tmp.path() + "/tokenbox";
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-tokenbox"));
    Program a;
    Program b;
    QVERIFY(a.start(dir, tmp.path() + "/tokenbox-a", key, { "token", "box" }));
    QVERIFY(a.served.waitForAccess({ VaultWriteLock::Unsupported }, 5000)); // the box is open now
    QTest::qWait(4000); // longer than a token counts as renewed
    QVERIFY(b.start(dir, tmp.path() + "/tokenbox-b", key, { "token" }));
    QTest::qWait(1500); // heartbeats of both
    b.served.waitForAccess({ VaultWriteLock::Unsupported }, 0);
    QCOMPARE(b.served.access, int(VaultWriteLock::HeldElsewhere));
    QCOMPARE(writeWhole(b.at("/b.txt"), "b", O_CREAT), EROFS);
    QCOMPARE(writeWhole(a.at("/a2.txt"), "a", O_CREAT), 0);
}

// A drive without locks: a writer stopped (SIGSTOP) longer than its token counts as renewed is
// taken over by the reader. Continued, it yields: a write it was asked while stopped is refused,
// it reads from then on and keeps its changes loaded, told; the other writes on. Every change
// either answered 0 is in the vault afterwards.
void TestVaultWriter::aStoppedWriterYieldsToTheOneThatTookOver()
{
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString dir = tmp.path() + "/stopped";
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-stopped"));
    Program a;
    Program b;
    // No autosave in A: its change waits for a save when it is stopped.
    QVERIFY(a.start(dir, tmp.path() + "/stopped-a", key, { "token" }, "600000"));
    QVERIFY(a.served.waitForAccess({ VaultWriteLock::Unsupported }, 5000));
    {
        // Answered, with no fsync that would save it.
        QFile before(a.at("/before.txt"));
        QVERIFY(before.open(QIODevice::WriteOnly));
        QCOMPARE(before.write("before the stop"), qint64(15));
        before.close();
        QCOMPARE(before.error(), QFileDevice::NoError);
    }
    QVERIFY(b.start(dir, tmp.path() + "/stopped-b", key, { "token" }));
    QVERIFY(b.served.waitForAccess({ VaultWriteLock::HeldElsewhere }, 5000));

    const pid_t stopped = pid_t(a.served.helper.processId());
    QCOMPARE(::kill(stopped, SIGSTOP), 0);
    QVERIFY(b.served.waitForAccess({ VaultWriteLock::Unsupported }, 15000));
    QTest::qWait(3000); // past A's own freshness too
    QCOMPARE(writeWhole(b.at("/by-b.txt"), "written by b", O_CREAT), 0);
    // Asked of A while it is stopped, answered once it goes on.
    int queued = -1;
    std::thread asker([&] { queued = writeWhole(a.at("/queued.txt"), "queued", O_CREAT); });
    QTest::qWait(200);
    QCOMPARE(::kill(stopped, SIGCONT), 0);
    asker.join();
    QCOMPARE(queued, EROFS);
    QVERIFY(a.served.waitForAccess({ VaultWriteLock::HeldElsewhere }, 5000));
    QTest::qWait(2000); // heartbeats of both: one writer still
    a.served.waitForAccess({ VaultWriteLock::Unsupported, VaultWriteLock::TwoHolders }, 0);
    b.served.waitForAccess({ VaultWriteLock::HeldElsewhere, VaultWriteLock::TwoHolders }, 0);
    QCOMPARE(a.served.access, int(VaultWriteLock::HeldElsewhere));
    QCOMPARE(b.served.access, int(VaultWriteLock::Unsupported));
    QCOMPARE(writeWhole(a.at("/after-a.txt"), "a", O_CREAT), EROFS);
    QCOMPARE(writeWhole(b.at("/after-b.txt"), "b", O_CREAT), 0);
    // A's own change was still unsaved when it yielded: it keeps the vault loaded and tells so.
    QVERIFY(a.served.helper.state() == QProcess::Running);
    QVERIFY(a.served.unsaved);
    QVERIFY(b.quit());
    QVERIFY(a.quit());
    const QStringList saved = savedPaths(dir, key);
    for (const QString path : { "/before.txt", "/by-b.txt", "/after-b.txt" })
        QVERIFY2(saved.contains(path), qPrintable(saved.join(' ')));
    QVERIFY(!saved.contains("/queued.txt") && !saved.contains("/after-a.txt"));
}

// A program holding flock renews its token too: a program on a client whose flock does not reach
// it (a drive without locks there) finds the token fresh and reads, also long after its load.
void TestVaultWriter::aFlockHolderKeepsAClientWithoutLocksReading()
{
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString dir = tmp.path() + "/flockclient";
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-flockclient"));
    Program a;
    Program b;
    QVERIFY(a.start(dir, tmp.path() + "/flockclient-a", key));
    QCOMPARE(a.served.access, int(VaultWriteLock::Held));
    QVERIFY(b.start(dir, tmp.path() + "/flockclient-b", key, { "token" }));
    QTest::qWait(5000); // longer than a token counts as renewed
    b.served.waitForAccess({ VaultWriteLock::Unsupported }, 0);
    QCOMPARE(b.served.access, int(VaultWriteLock::HeldElsewhere));
    QCOMPARE(writeWhole(b.at("/b.txt"), "b", O_CREAT), EROFS);
    QCOMPARE(writeWhole(a.at("/a2.txt"), "a", O_CREAT), 0);
}

void TestVaultWriter::whatBlocksTheLockIsTriedAgain_data()
{
    QTest::addColumn<QString>("there");
    QTest::newRow("a link") << "link";
    QTest::newRow("a file with another name") << "hardlink";
}

// A link or a file of other names put at the lock's name while the vault is written: nothing is
// written and the user is told what stands there; once it is gone, the program writes again
// within a few heartbeats, without a restart.
void TestVaultWriter::whatBlocksTheLockIsTriedAgain()
{
    QFETCH(QString, there);
    const QString dir = tmp.path() + "/blocked-" + there;
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-blocked"));
    const QString lock = dir + "/" + VaultWriteLock::fileName();
    const QString target = tmp.path() + "/blocked-target-" + there;
    QVERIFY(writeTestFile(target, "keep"));
    VaultSetup a(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    QVERIFY(a.vault->holdsWriteLock());
    QVERIFY(QFile::remove(lock));
    const QByteArray encoded = QFile::encodeName(lock);
    if (there == "link")
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), encoded.constData()), 0);
    else
        QCOMPARE(::link(QFile::encodeName(target).constData(), encoded.constData()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(a.vault->writeAccess(), int(VaultWriteLock::Refused), 2000);
    QVERIFY2(a.vault->writeLockRefusal().contains(lock), qPrintable(a.vault->writeLockRefusal()));
    a.vault->addFolder("Waited");
    QCOMPARE(a.vault->save(), int(VYNException::WriteProtected));
    QTest::qWait(200); // heartbeats: still refused, and what stands there untouched
    QCOMPARE(a.vault->writeAccess(), int(VaultWriteLock::Refused));
    QCOMPARE(readTestFile(target), QByteArray("keep"));

    QVERIFY(QFile::remove(lock));
    QTRY_VERIFY_WITH_TIMEOUT(a.vault->holdsWriteLock(), 2000);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(a.vault->save(), 0);
    QCOMPARE(readTestFile(target), QByteArray("keep"));
    a.drop();
    QCOMPARE(savedPaths(dir, key), QStringList({ "/Waited", "/a.txt" }));
}

// A drive without locks: the lock file replaced by a copy of itself (a sync tool, a restore) is
// taken again by the name, and the token there, this program's own, is never another copy's.
void TestVaultWriter::itsOwnTokenIsNoOtherCopy()
{
    const QString dir = tmp.path() + "/owntoken";
    QVERIFY(makeSavedVault(dir, key, { "a.txt" }, tmp.path() + "/sources-owntoken"));
    const QString lock = dir + "/" + VaultWriteLock::fileName();
    VaultWriteLock::setRefusingFlockForTests(ENOLCK);
    VaultSetup a(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    QCOMPARE(a.vault->writeAccess(), int(VaultWriteLock::Unsupported));
    QSignalSpy told(a.vault, &VYNVault::writeAccessChanged);
    QVERIFY(QFile::copy(lock, lock + ".copy"));
    QCOMPARE(::rename(QFile::encodeName(lock + ".copy").constData(), QFile::encodeName(lock).constData()), 0);
    QVERIFY(a.vault->isWrittenElsewhere()); // lost at once
    QTRY_COMPARE_WITH_TIMEOUT(a.vault->writeAccess(), int(VaultWriteLock::Unsupported), 2000);
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(200); // heartbeats
    QCOMPARE(a.vault->writeAccess(), int(VaultWriteLock::Unsupported));
    for (const QList<QVariant> &signal : qAsConst(told))
        QVERIFY(signal.at(1).toInt() != VaultWriteLock::HeldElsewhere);
    a.vault->addFolder("Written");
    QCOMPARE(a.vault->save(), 0);
}

KW_TEST_GUILESS_MAIN(TestVaultWriter)
#include "tst_vaultwriter.moc"
