// Saves that cannot be written: a vault on a small tmpfs that runs full, and a vault whose saves
// keep failing while the mount promises more. A full disk answers "no space" through the mount,
// is told, is retried at a growing pause, leaves no temporary files behind and never sticks:
// deleting what filled it frees the space, and once there is room everything accepted is saved.

#include "failingfoldersync.h"
#include "fuseoperations.h"
#include "mounttestutil.h"
#include "runmark.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynjournal.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

qint64 freeBytes(const QString &path)
{
    struct statvfs st;
    if (::statvfs(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

// Writes chunks to the file until a write fails; the bytes that went in and the errno of the
// failure (0 when none failed within limit bytes).
struct Filled
{
    QByteArray written;
    int error = 0;
};

Filled fillFile(const QString &path, qint64 limit = 64 * 1024 * 1024)
{
    Filled result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    const QByteArray chunk = randomBytes(64 * 1024, 5);
    while (result.written.size() < limit) {
        const ssize_t n = ::write(fd, chunk.constData(), size_t(chunk.size()));
        if (n < 0) {
            result.error = errno;
            break;
        }
        result.written.append(chunk.constData(), int(n));
    }
    ::close(fd);
    return result;
}

QStringList temporaryFiles(const QString &dir)
{
    QStringList found;
    QDirIterator it(dir, { "*.tmp" }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// The vault of a folder loaded as a new process loads it; null when it does not load.
std::unique_ptr<VaultSetup> loadStored(const QString &dir, const VYNKey &key)
{
    auto disk = std::make_unique<VaultSetup>(dir, key, QStringLiteral("Check"));
    VYNVault *vault = disk->open(key);
    if (!vault || loadBeside(vault) != VYNException::NoError)
        return nullptr;
    return disk;
}

// The files of a vault folder as a new process loads them, by path, with their content.
QMap<QString, QByteArray> storedFiles(const QString &dir, const VYNKey &key, const QString &scratch)
{
    QMap<QString, QByteArray> files;
    const std::unique_ptr<VaultSetup> disk = loadStored(dir, key);
    if (!disk) {
        files.insert("<not loaded>", QByteArray());
        return files;
    }
    std::function<void(VYNItemContainer *, const QString &)> walk = [&](VYNItemContainer *folder, const QString &at) {
        for (int i = 0; i < folder->childCount(); ++i) {
            VYNItem *child = folder->childAt(i);
            const QString path = at + "/" + child->getName();
            if (auto *sub = qobject_cast<VYNItemContainer *>(child)) {
                files.insert(path + "/", QByteArray());
                walk(sub, path);
            } else {
                files.insert(path, decryptedContent(child, scratch + "/out"));
            }
        }
    };
    walk(disk->vault, QString());
    return files;
}

} // namespace

class TestFailedSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writePastTheSpaceAnswersNoSpace();
    void growPastTheSpaceAnswersNoSpace_data();
    void growPastTheSpaceAnswersNoSpace();
    void creatingOnAFullDiskAnswersNoSpace();
    void failedSavesAreToldOnceAndRetriedAtAGrowingPause();
    void failedSaveNamesWhatItCouldNotWriteAndWhy_data();
    void failedSaveNamesWhatItCouldNotWriteAndWhy();
    void deletingWhatFilledTheDiskFreesItsSpace();
    void journalNeverOutgrowsWhatALoadReads();
    void journalThatCouldNotGrowKeepsItsEntries();
    void journalThatCouldNotGrowGivesItsRoomBack();
    void appendOnADriveFilledFromOutsideAnswersNoSpace();

private:
    // Names of /F as a new process loads the vault folder.
    QStringList storedNamesOfF();
    // A vault on a fresh tmpfs of that size, holding e.txt, saved; mounted when asked.
    bool makeVault(const QString &size, bool mounted);
    VYNFile *storeFile(VYNItemContainer *folder, const QString &name, const QByteArray &bytes);

    QTemporaryDir tmp;
    QString home;
    QString disk;
    std::unique_ptr<Tmpfs> tmpfs;
    VYNKey key;
    std::unique_ptr<VaultSetup> setup;
    VYNVault *vault = nullptr;
    QString point;
    int serial = 0;
};

void TestFailedSaves::initTestCase()
{
    QVERIFY(tmp.isValid());
    home = tmp.path() + "/home";
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", home.toUtf8());
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
}

void TestFailedSaves::init()
{
    VaultServices::setMountType(0);
}

void TestFailedSaves::cleanup()
{
    setup.reset();
    vault = nullptr;
    detachLeftMounts(point);
    point.clear();
    tmpfs.reset();
    VaultServices::setMountType(0);
    VYNVault::setTiming(VaultTiming());
}

VYNFile *TestFailedSaves::storeFile(VYNItemContainer *folder, const QString &name, const QByteArray &bytes)
{
    const QString plain = tmp.path() + "/plain/" + name;
    if (!writeTestFile(plain, bytes))
        return nullptr;
    VYNFile *file = folder->addFile(name);
    file->encrypt(plain);
    return file;
}

bool TestFailedSaves::makeVault(const QString &size, bool mounted)
{
    disk = tmp.path() + QString("/disk%1").arg(++serial);
    tmpfs = std::make_unique<Tmpfs>(disk, "size=" + size);
    if (!tmpfs->mounted)
        return false;
    const QString name = QString("Full %1").arg(serial);
    setup = std::make_unique<VaultSetup>(disk + "/vault", key, name);
    VaultServices::setMountType(mounted ? 1 : 0);
    vault = setup->create();
    if (vault->saveVaultVersion() || !storeFile(vault, "e.txt", "earlier") || vault->save() != VYNException::NoError)
        return false;
    if (!mounted)
        return true;
    point = home + "/My Vaults/" + name;
    return vault->getMountDir() == point && waitForMount(point);
}

#define NEED_VAULT(size, mounted)                                                                                      \
    do {                                                                                                               \
        if (mounted && !fuseUnusableReason().isEmpty())                                                                \
            QSKIP(qPrintable(fuseUnusableReason()));                                                                   \
        const bool made = makeVault(size, mounted);                                                                    \
        KW_NEED_TMPFS(*tmpfs);                                                                                         \
        QVERIFY2(made, "the vault was not made or mounted");                                                           \
    } while (false)

// The mount answers "no space" for a full disk, and the file is listed at the size its stored
// data holds, before and after it is closed.
void TestFailedSaves::writePastTheSpaceAnswersNoSpace()
{
    // Larger than the room the vault keeps for its next save.
    NEED_VAULT("8m", true);
    const Filled filled = fillFile(point + "/big.bin");
    QCOMPARE(filled.error, ENOSPC);
    QVERIFY(!filled.written.isEmpty());

    auto *file = qobject_cast<VYNFile *>(vault->findItem("/big.bin"));
    QVERIFY(file);
    const qint64 stored = QFileInfo(file->getFullPhysicalFileName()).size() - 512;
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(point + "/big.bin").constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), stored);
    QCOMPARE(file->getSize(), stored);
    QCOMPARE(readTestFile(point + "/big.bin"), filled.written.left(int(stored)));
}

// Growing a file past the space answers "no space" as a write does, by its name or through an
// open descriptor, and a write that lands only part of its bytes, or none past a gap, is kept as
// far as it went: the file is listed at the size its stored data holds, also once closed, and
// the next save writes that size, so a new process lists what the stored data holds. An fsync
// answered after the failure promises that size: a new process loading the folder right after it,
// as after a kill, lists it too.
void TestFailedSaves::growPastTheSpaceAnswersNoSpace_data()
{
    QTest::addColumn<QString>("how"); // truncate, ftruncate, a write past a gap, writes until full
    QTest::addColumn<bool>("held"); // open elsewhere meanwhile
    QTest::addColumn<bool>("synced"); // fsynced through the descriptor once there is room
    QTest::newRow("by name") << "truncate" << false << false;
    QTest::newRow("by name while open") << "truncate" << true << false;
    QTest::newRow("through its descriptor") << "ftruncate" << true << false;
    QTest::newRow("through its descriptor, fsynced") << "ftruncate" << true << true;
    QTest::newRow("by a write past a gap") << "gap" << true << false;
    QTest::newRow("by a write past a gap, fsynced") << "gap" << true << true;
    QTest::newRow("by writes until full") << "write" << true << false;
}

void TestFailedSaves::growPastTheSpaceAnswersNoSpace()
{
    QFETCH(QString, how);
    QFETCH(bool, held);
    QFETCH(bool, synced);
    NEED_VAULT("8m", true);
    // Room for the save or the journal once the grow has failed.
    QCOMPARE(fillFile(disk + "/room", 1536 * 1024).error, 0);
    // In a folder: its own index must carry the new size, not only the vault's.
    QVERIFY(QDir().mkdir(point + "/F"));
    const QString name = point + "/F/grown.bin";
    const QByteArray native = QFile::encodeName(name);
    QVERIFY(writeTestFile(name, "before"));
    // The mount serves one request at a time: once a look-up is answered, the release of the
    // write before it has marked the folder. Saved then, nothing else marks it for the next save.
    struct stat none;
    QCOMPARE(::stat(QFile::encodeName(point + "/F/none").constData(), &none), -1);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    int fd = held ? ::open(native.constData(), O_RDWR) : -1;
    // Closed before the mount goes whatever fails: a process ending with a file of its own mount
    // open waits for its own answer.
    const auto closer = qScopeGuard([&] {
        if (fd >= 0)
            ::close(fd);
    });
    QVERIFY(!held || fd >= 0);

    const off_t wanted = 8 * 1024 * 1024;
    QByteArray tail; // what the writes until full wrote after "before"
    int result = 0;
    if (how == "truncate") {
        result = ::truncate(native.constData(), wanted);
    } else if (how == "ftruncate") {
        result = ::ftruncate(fd, wanted);
    } else if (how == "gap") {
        result = int(::pwrite(fd, "x", 1, wanted));
    } else {
        const QByteArray chunk = randomBytes(64 * 1024, 7);
        while (tail.size() < wanted
            && (result = int(::pwrite(fd, chunk.constData(), size_t(chunk.size()), 6 + tail.size()))) > 0)
            tail.append(chunk.constData(), result);
    }
    const int error = errno;
    QCOMPARE(result, -1);
    QCOMPARE(error, ENOSPC);

    auto *file = qobject_cast<VYNFile *>(vault->findItem("/F/grown.bin"));
    QVERIFY(file);
    auto expectedContent = [&](qint64 stored) {
        return QByteArray("before") + (how == "write" ? tail.left(int(stored) - 6) : QByteArray(int(stored) - 6, '\0'));
    };
    // The size and content a new process loading the folder lists now.
    auto checkLoaded = [&](qint64 stored) {
        VaultServices::setMountType(0);
        const std::unique_ptr<VaultSetup> reloaded = loadStored(setup->dir, key);
        QVERIFY(reloaded);
        auto *listed = qobject_cast<VYNFile *>(reloaded->vault->findItem("/F/grown.bin"));
        QVERIFY(listed);
        QCOMPARE(QFileInfo(listed->getFullPhysicalFileName()).size() - 512, stored);
        QCOMPARE(listed->getSize(), stored);
        QCOMPARE(decryptedContent(listed, tmp.path() + "/out"), expectedContent(stored));
    };
    if (synced) {
        QVERIFY(QFile::remove(disk + "/room"));
        QCOMPARE(::fsync(fd), 0);
        checkLoaded(QFileInfo(file->getFullPhysicalFileName()).size() - 512);
        if (QTest::currentTestFailed())
            return;
    }
    qint64 stored = 0;
    for (int open = held ? 2 : 1; open > 0; --open) {
        if (open == 1 && fd >= 0)
            QCOMPARE(::close(std::exchange(fd, -1)), 0);
        stored = QFileInfo(file->getFullPhysicalFileName()).size() - 512;
        // Written data stays as far as it went; a growth by zeros the drive cannot hold writes nothing.
        QVERIFY2(how == "write" ? stored > 6 : stored == 6, qPrintable(QString::number(stored)));
        QVERIFY(how != "write" || tail.size() >= stored - 6);
        QTRY_COMPARE(file->getSize(), stored);
        struct stat st;
        QCOMPARE(::stat(native.constData(), &st), 0);
        QCOMPARE(qint64(st.st_size), stored);
        QCOMPARE(readTestFile(name), expectedContent(stored));
    }

    QVERIFY(synced || QFile::remove(disk + "/room"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    checkLoaded(stored);
}

// A new file's stored data starts with its header: with no room for it, making the file
// answers "no space" too, and once there is room the same name takes its content.
void TestFailedSaves::creatingOnAFullDiskAnswersNoSpace()
{
    // Larger than the room the vault keeps for its next save.
    NEED_VAULT("8m", true);
    const Filled filler = fillFile(disk + "/filler");
    QCOMPARE(filler.error, ENOSPC);
    const QByteArray native = QFile::encodeName(point + "/new.txt");
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    QCOMPARE(fd, -1);
    QCOMPARE(error, ENOSPC);

    QVERIFY(QFile::remove(disk + "/filler"));
    QVERIFY(writeTestFile(point + "/new.txt", "after"));
    QCOMPARE(readTestFile(point + "/new.txt"), QByteArray("after"));
}

// Saves that fail for space are told on every failure with their count (the window tells the
// first), are tried again at a growing pause, and leave no temporary file; once room is made,
// the next save writes everything that was accepted.
void TestFailedSaves::failedSavesAreToldOnceAndRetriedAtAGrowingPause()
{
    VaultTiming fast;
    fast.heartbeat = 10;
    fast.autosave = 40;
    fast.saveRestart = 0;
    fast.saveWaitStep = 5;
    VYNVault::setTiming(fast);
    NEED_VAULT("1m", false);
    VYNFolder *docs = vault->addFolder("Docs");
    QVERIFY(storeFile(docs, "d.txt", "kept while full"));
    QCOMPARE(vault->save(), int(VYNException::NoError));

    const Filled filler = fillFile(disk + "/filler");
    QCOMPARE(filler.error, ENOSPC);
    QSignalSpy failures(vault, &VYNVault::saveFailed);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> at;
    connect(vault, &VYNVault::saveFailed, this, [&] { at << clock.elapsed(); });
    docs->addFolder("New");
    vault->setSaveNeeded();
    QTRY_VERIFY_WITH_TIMEOUT(failures.size() >= 5, 15000);

    for (int i = 0; i < failures.size(); ++i) {
        QCOMPARE(failures.at(i).at(1).toInt(), int(VYNException::DiskFull));
        QCOMPARE(failures.at(i).at(2).toInt(), i + 1);
    }
    for (int i = 2; i < at.size(); ++i)
        QVERIFY2(at.at(i) - at.at(i - 1) > at.at(i - 1) - at.at(i - 2), qPrintable(QString::number(i)));
    QVERIFY2(temporaryFiles(disk).size() <= 1, qPrintable(temporaryFiles(disk).join(", ")));

    QVERIFY(QFile::remove(disk + "/filler"));
    QTRY_VERIFY_WITH_TIMEOUT(!vault->isSaveNeeded(), 15000);
    QCOMPARE(temporaryFiles(disk), QStringList());
    const int told = failures.size();
    QTest::qWait(200);
    QCOMPARE(failures.size(), told);

    QMap<QString, QByteArray> expected;
    expected.insert("/e.txt", "earlier");
    expected.insert("/Docs/", QByteArray());
    expected.insert("/Docs/d.txt", "kept while full");
    expected.insert("/Docs/New/", QByteArray());
    QCOMPARE(storedFiles(setup->dir, key, tmp.path()), expected);
}

void TestFailedSaves::failedSaveNamesWhatItCouldNotWriteAndWhy_data()
{
    QTest::addColumn<bool>("full"); // else every file sync on the drive fails
    QTest::addColumn<bool>("inFolder"); // the change is in /Docs, whose index is written first
    QTest::addColumn<bool>("folderNamed"); // else "index.dat"
    QTest::addColumn<QString>("reason");
    const QString noSpace = QStringLiteral("No space left on device");
    const QString io = QStringLiteral("Input/output error");
    QTest::newRow("top level, full drive") << true << false << false << noSpace;
    // "index.dat" is opened before the folders are written, and its header finds no room.
    QTest::newRow("in a folder, full drive") << true << true << false << noSpace;
    QTest::newRow("top level, I/O error") << false << false << false << io;
    QTest::newRow("in a folder, I/O error") << false << true << true << io;
}

// A save that fails says which file it could not write and the system's reason, until the next
// save.
void TestFailedSaves::failedSaveNamesWhatItCouldNotWriteAndWhy()
{
    QFETCH(bool, full);
    QFETCH(bool, inFolder);
    QFETCH(bool, folderNamed);
    QFETCH(QString, reason);
    NEED_VAULT("1m", false);
    VYNFolder *docs = vault->addFolder("Docs");
    VYNFile *inDocs = storeFile(docs, "d.txt", "in docs");
    QVERIFY(inDocs);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(vault->lastSaveFailure().path, QString());

    VYNFile *changed = inFolder ? inDocs : qobject_cast<VYNFile *>(vault->findItem("/e.txt"));
    QVERIFY(changed);
    changed->setModifiedExactly(changed->getModified().addSecs(-60));
    changed->getParent()->setSaveNeeded();
    const QString expected
        = folderNamed ? VYNItemContainer::getIndexFilePhysicalName(docs, true) : vault->getIndexFileName();
    {
        std::unique_ptr<FailingFileSync> failing;
        if (full)
            QCOMPARE(fillFile(disk + "/filler").error, ENOSPC);
        else
            failing = std::make_unique<FailingFileSync>(QFile::encodeName(disk).constData());
        QVERIFY(vault->save() != VYNException::NoError);
    }
    QCOMPARE(vault->lastSaveFailure().path, expected);
    QCOMPARE(vault->lastSaveFailure().reason, reason);

    QFile::remove(disk + "/filler");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(vault->lastSaveFailure().path, QString());
    QCOMPARE(vault->lastSaveFailure().reason, QString());
}

// A file that filled the disk through the mount and was never saved gives its space back when it
// is deleted; the save then succeeds and a reload holds every earlier file.
void TestFailedSaves::deletingWhatFilledTheDiskFreesItsSpace()
{
    NEED_VAULT("8m", true);
    const Filled filled = fillFile(point + "/big.bin");
    QCOMPARE(filled.error, ENOSPC);
    const qint64 fullFree = freeBytes(disk);
    QCOMPARE(::unlink(QFile::encodeName(point + "/big.bin").constData()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(freeBytes(disk) >= fullFree + filled.written.size() - 64 * 1024, 2000);

    QCOMPARE(vault->save(), int(VYNException::NoError));
    QMap<QString, QByteArray> expected;
    expected.insert("/e.txt", "earlier");
    QCOMPARE(storedFiles(setup->dir, key, tmp.path()), expected);
}

// While saves keep failing the journal takes promises only as long as a load can read it back:
// then an fsync answers an error, the failure has been told, and a load still applies every
// promise that was answered.
void TestFailedSaves::journalNeverOutgrowsWhatALoadReads()
{
    setup = std::make_unique<VaultSetup>(tmp.path() + "/journalled", key);
    vault = setup->create();
    QVERIFY(!vault->saveVaultVersion());
    VYNFolder *folder = vault->addFolder("F");
    const int count = 800;
    auto nameOf = [](int i, int round) { return QString(240, QLatin1Char('n')) + QString("%1-%2").arg(i).arg(round); };
    for (int i = 0; i < count; ++i)
        folder->newFile()->setName(nameOf(i, 0));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // The folder's index cannot be written any more: every full save fails.
    QVERIFY(QDir().mkpath(RunMark::tempName(VYNItemContainer::getIndexFilePhysicalName(folder, true))));

    FuseOperations ops(vault);
    QSignalSpy failures(vault, &VYNVault::saveFailed);
    const QString journal = vault->getJournalFileName();
    int promised = 0;
    int answer = 0;
    // Each rename answered 0 is in the journal: the round of every file's last one, and the one
    // refused, whose change is not kept.
    QVector<int> kept(count, 0);
    int refused = -1;
    for (int round = 1; round <= 80 && answer == 0; ++round) {
        for (int i = 0; i < count && answer == 0; ++i) {
            answer = ops.rename("/F/" + nameOf(i, kept.at(i)), "/F/" + nameOf(i, round));
            if (answer == 0)
                kept[i] = round;
            else
                refused = i;
        }
        if (answer == 0)
            answer = ops.fsyncdir("/F");
        if (answer == 0)
            promised = round;
        QVERIFY2(QFileInfo(journal).size() <= VYNJournal::MaxFileSize, qPrintable(QString::number(round)));
    }
    QVERIFY2(answer != 0, "every change and fsync was answered");
    QVERIFY(answer == -EIO || answer == -ENOSPC);
    QVERIFY(promised > 0);
    QVERIFY(!failures.isEmpty());
    QCOMPARE(failures.first().at(2).toInt(), 1);

    QStringList expected;
    for (int i = 0; i < count; ++i)
        expected << nameOf(i, kept.at(i));
    expected.sort();
    QStringList names = storedNamesOfF();
    // The refused rename may have reached the disk with a later entry.
    if (refused >= 0 && !names.contains(nameOf(refused, kept.at(refused))))
        expected.replaceInStrings(nameOf(refused, kept.at(refused)), nameOf(refused, kept.at(refused) + 1));
    expected.sort();
    QCOMPARE(names, expected);
}

QStringList TestFailedSaves::storedNamesOfF()
{
    QStringList names;
    const std::unique_ptr<VaultSetup> disk = loadStored(setup->dir, key);
    auto *loaded = disk ? qobject_cast<VYNItemContainer *>(disk->vault->findItem("/F")) : nullptr;
    if (!loaded)
        return { "<not loaded>" };
    for (int i = 0; i < loaded->childCount(); ++i)
        names << loaded->childAt(i)->getName();
    names.sort();
    return names;
}

// A journal whose room could not grow on a full drive keeps the entries it holds: once there is
// room again it is not begun anew over them while the vault still cannot be saved.
void TestFailedSaves::journalThatCouldNotGrowKeepsItsEntries()
{
    NEED_VAULT("4m", false);
    // The drive fills from outside after the changes were let in: the room they were judged by
    // is not looked at again here.
    vault->room().setFolder(QString());
    VYNFolder *folder = vault->addFolder("F");
    const int rounds = 40;
    const int perRound = 50;
    auto nameOf = [](int i, bool renamed) {
        return QString(240, QLatin1Char('n')) + QString::number(i) + (renamed ? "-r" : "");
    };
    for (int i = 0; i < rounds * perRound; ++i)
        folder->newFile()->setName(nameOf(i, false));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(QDir().mkpath(RunMark::tempName(VYNItemContainer::getIndexFilePhysicalName(folder, true))));

    FuseOperations ops(vault);
    QSet<int> promised;
    auto round = [&](int r) {
        for (int i = r * perRound; i < (r + 1) * perRound; ++i) {
            // Each rename answered 0 is in the journal: once it cannot grow, renames are refused.
            const int renamed = ops.rename("/F/" + nameOf(i, false), "/F/" + nameOf(i, true));
            if (renamed != 0) {
                QVERIFY2(renamed == -ENOSPC || renamed == -EIO, qPrintable(QString::number(renamed)));
                return;
            }
        }
        if (ops.fsyncdir("/F") == 0)
            promised.insert(r);
    };
    round(0);
    QVERIFY(promised.contains(0));
    const Filled filler = fillFile(disk + "/filler");
    QCOMPARE(filler.error, ENOSPC);
    int r = 1;
    for (; r < rounds - 1 && promised.contains(r - 1); ++r)
        round(r);
    QVERIFY2(!promised.contains(r - 1), "the journal never needed more room");
    QVERIFY(QFile::remove(disk + "/filler"));
    round(r);

    QStringList expected;
    for (int i = 0; i < rounds * perRound; ++i) {
        const bool renamed = promised.contains(i / perRound);
        if (renamed || i / perRound > r)
            expected << nameOf(i, renamed);
    }
    expected.sort();
    QStringList names = storedNamesOfF();
    // Renames that were never answered may or may not be there.
    names.erase(std::remove_if(names.begin(), names.end(),
                    [&](const QString &name) {
                        const int i = name.mid(240).section('-', 0, 0).toInt();
                        return i / perRound <= r && !promised.contains(i / perRound);
                    }),
        names.end());
    QCOMPARE(names, expected);
}

// The journal grows by a whole stretch of zeros; on a drive with less room than that, what the
// failed growth took is given back, so the full save that answers the promise instead has it.
void TestFailedSaves::journalThatCouldNotGrowGivesItsRoomBack()
{
    NEED_VAULT("4m", false);
    // The drive fills from outside after the changes were let in: the room they were judged by
    // is not looked at again here.
    vault->room().setFolder(QString());
    VYNFolder *folder = vault->addFolder("F");
    folder->newFile()->setName("a.txt");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    FuseOperations ops(vault);

    const Filled filler = fillFile(disk + "/filler");
    QCOMPARE(filler.error, ENOSPC);
    const qint64 left = 128 * 1024;
    QVERIFY(QFile::resize(disk + "/filler", QFileInfo(disk + "/filler").size() - left));
    QVERIFY(freeBytes(disk) >= left);
    QCOMPARE(ops.rename("/F/a.txt", "/F/b.txt"), 0);
    QCOMPARE(ops.fsyncdir("/F"), 0);
    QVERIFY2(freeBytes(disk) >= left / 2, qPrintable(QString::number(freeBytes(disk))));
    QCOMPARE(storedNamesOfF(), QStringList { "b.txt" });
}

// A short append, which the stored file's last block still holds, on a drive another program
// filled after the room was judged: answered "no space", as a disk answers, and not made.
void TestFailedSaves::appendOnADriveFilledFromOutsideAnswersNoSpace()
{
    NEED_VAULT("4m", false);
    vault->room().setFolder(QString());
    FuseOperations ops(vault);
    const Filled filler = fillFile(disk + "/filler");
    QCOMPARE(filler.error, ENOSPC);
    quint64 handle = 0;
    QCOMPARE(ops.open("/e.txt", handle), 0);
    QCOMPARE(ops.write("/e.txt", " more", 5, 7, handle), -ENOSPC);
    QCOMPARE(ops.release("/e.txt", handle), 0);
    QVERIFY(QFile::remove(disk + "/filler"));
    const std::unique_ptr<VaultSetup> loaded = loadStored(setup->dir, key);
    QVERIFY(loaded);
    QCOMPARE(decryptedContent(loaded->vault->findItem("/e.txt"), tmp.path() + "/out-e"), QByteArray("earlier"));
}

KW_TEST_GUILESS_MAIN(TestFailedSaves)
#include "tst_failedsaves.moc"
