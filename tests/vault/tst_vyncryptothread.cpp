#include "failingfoldersync.h"
#include "filesizelimit.h"
#include "fileutils.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vaultwritelock.h"
#include "vyncryptothread.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynvault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

int runJob(VYNCryptoThread &thread)
{
    thread.start();
    if (!thread.wait(60000))
        return -1;
    return thread.result;
}

// 0 first, 100 last, rising, never the same value twice in a row.
bool progressIsWellFormed(const QSignalSpy &spy)
{
    if (spy.isEmpty() || spy.first().at(0).toInt() != 0 || spy.last().at(0).toInt() != 100)
        return false;
    for (int i = 1; i < spy.size(); ++i) {
        if (spy.at(i).at(0).toInt() <= spy.at(i - 1).at(0).toInt())
            return false;
    }
    return true;
}

int fullDisk(const QString &, quint64 &bytes)
{
    bytes = 10;
    return 1;
}

int unknownDisk(const QString &, quint64 &)
{
    return 0;
}

// Whether a partial file a job writes beside its target is left there.
bool tempLeftBeside(const QString &path)
{
    const QFileInfo info(path);
    return !info.dir().entryList({ info.fileName() + QStringLiteral(".*.tmp") }, QDir::Files | QDir::Hidden).isEmpty();
}

} // namespace

class TestVYNCryptoThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void replaceKeepsIdentity();
    void replacementNotKeptIsNotDone();
    void aReaderReplacesNothing_data();
    void aReaderReplacesNothing();
    void replaceNeedsRoomForWholeCopy_data();
    void replaceNeedsRoomForWholeCopy();
    void encryptRefusals_data();
    void encryptRefusals();
    void cancel_data();
    void cancel();
    void writeFailureKeepsOld_data();
    void writeFailureKeepsOld();
    void folderSyncFailureLeavesTheItemAsItsStorage_data();
    void folderSyncFailureLeavesTheItemAsItsStorage();
    void decryptRefusals_data();
    void decryptRefusals();
    void dotDotFolderRefused_data();
    void dotDotFolderRefused();
    void lockedFolderTimesOut();
    void unknownFunction();

private:
    VYNFile *encryptNew(const QString &name, const QByteArray &content);
    void setEncrypt(VYNCryptoThread &thread, const QString &source, const QString &folder, bool overwrite);
    void setDecrypt(VYNCryptoThread &thread, const QString &vaultPath, const QString &target);
    QByteArray decrypted(VYNFile *file);
    QStringList storageFiles() const;

    QTemporaryDir tmp;
    int round = 0;
    VYNKey key;
    QString vaultDir;
    QString local; // the user's side: sources and decryption targets
    VYNVault *vault = nullptr;
    VYNFolder *docs = nullptr;
};

void TestVYNCryptoThread::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestVYNCryptoThread::init()
{
    ++round;
    vaultDir = tmp.path() + QStringLiteral("/vault%1").arg(round);
    local = tmp.path() + QStringLiteral("/local%1").arg(round);
    QVERIFY(QDir().mkpath(vaultDir));
    QVERIFY(QDir().mkpath(local));
    vault = VYNFileSystem::instance()->addVault(QStringLiteral("Work"), vaultDir, CipherAes512, key);
    vault->setLoaded(true);
    docs = vault->addFolder(QStringLiteral("Docs"));
}

void TestVYNCryptoThread::cleanup()
{
    VYNItemTryLocker::setDefaultTimeout(20000);
    resetFileSystemRoot();
    vault = nullptr;
    docs = nullptr;
}

void TestVYNCryptoThread::setEncrypt(
    VYNCryptoThread &thread, const QString &source, const QString &folder, bool overwrite)
{
    thread.function = VYNCryptoThread::EncryptToVault;
    thread.localPath = source;
    thread.targetFolder = folder;
    thread.fileSize = FileUtils::fileSizeOrZero(source);
    thread.overwrite = overwrite;
    thread.replacing = false;
}

void TestVYNCryptoThread::setDecrypt(VYNCryptoThread &thread, const QString &vaultPath, const QString &target)
{
    thread.function = VYNCryptoThread::DecryptFromVault;
    thread.vaultPath = vaultPath;
    thread.localPath = target;
    thread.targetBase = local;
}

VYNFile *TestVYNCryptoThread::encryptNew(const QString &name, const QByteArray &content)
{
    const QString source = local + QLatin1Char('/') + name;
    if (!writeTestFile(source, content))
        return nullptr;
    VYNCryptoThread thread;
    setEncrypt(thread, source, QStringLiteral("Work/Docs"), false);
    if (runJob(thread) != 0)
        return nullptr;
    return qobject_cast<VYNFile *>(docs->findChild(name));
}

QByteArray TestVYNCryptoThread::decrypted(VYNFile *file)
{
    const QString target = local + QStringLiteral("/check/") + file->getName();
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    VYNCryptoThread thread;
    setDecrypt(thread, QStringLiteral("Work/Docs/") + file->getName(), target);
    if (runJob(thread) != 0)
        return QByteArray("<decryption failed>");
    return readTestFile(target);
}

// Every file below the vault folder that is not an index or the version file.
QStringList TestVYNCryptoThread::storageFiles() const
{
    QStringList files;
    const QDir dir(vaultDir);
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString &name : QDir(dir.filePath(sub)).entryList(QDir::Files | QDir::System))
            files << sub + QLatin1Char('/') + name;
    }
    return files;
}

void TestVYNCryptoThread::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one byte") << 1;
    QTest::newRow("one chunk") << 65536;
    QTest::newRow("1 MiB") << 1024 * 1024;
    QTest::newRow("odd tail") << 3 * 65536 + 17;
}

void TestVYNCryptoThread::roundTrip()
{
    QFETCH(int, size);
    const QByteArray content = randomBytes(size, quint32(size) + 3);
    const QString source = local + QStringLiteral("/report.pdf");
    QVERIFY(writeTestFile(source, content));

    VYNCryptoThread thread;
    QSignalSpy progress(&thread, &VYNCryptoThread::progress);
    setEncrypt(thread, source, QStringLiteral("Work/Docs"), false);
    QCOMPARE(runJob(thread), 0);
    QVERIFY(progressIsWellFormed(progress));
    QVERIFY(!thread.replacing);
    QCOMPARE(thread.cipherId, int(CipherAes512));
    QCOMPARE(thread.key.bytes(), key.bytes());

    auto *file = qobject_cast<VYNFile *>(docs->findChild(QStringLiteral("report.pdf")));
    QVERIFY(file);
    const QString storage = file->getFullPhysicalFileName();
    QCOMPARE(file->getSize(), qint64(size));
    QCOMPARE(file->getPhysicalSize(), qint64(size) + FileHeaderSize);
    QCOMPARE(FileUtils::fileSize(storage), qint64(size) + FileHeaderSize);
    QVERIFY(!tempLeftBeside(storage));
    QVERIFY(docs->isSaveNeeded());
    QString name;
    QDateTime time;
    int storedCipher = 0;
    QCOMPARE(readFileHeader(storage, &time, &name, &storedCipher, key), 0);
    QCOMPARE(name, QStringLiteral("/Docs/report.pdf"));
    QCOMPARE(storedCipher, int(CipherAes512));
    QCOMPARE(time.toSecsSinceEpoch(), qint64(0xFFFFFFFFu)); // no header time given
    if (size == 0)
        QCOMPARE(progress.count(), 2);

    // Back out, also over an existing local file.
    const QString target = local + QStringLiteral("/out/report.pdf");
    QVERIFY(writeTestFile(target, "older local content"));
    // The user's own file, named as a partial copy might be.
    QVERIFY(writeTestFile(target + QStringLiteral(".tmp"), "mine"));
    progress.clear();
    setDecrypt(thread, QStringLiteral("Work/Docs/report.pdf"), target);
    thread.targetBase.clear(); // the target's own folder
    QCOMPARE(runJob(thread), 0);
    QVERIFY(progressIsWellFormed(progress));
    QCOMPARE(readTestFile(target), content);
    QVERIFY(!tempLeftBeside(target));
    QCOMPARE(readTestFile(target + QStringLiteral(".tmp")), QByteArray("mine"));
}

void TestVYNCryptoThread::replaceKeepsIdentity()
{
    VYNFile *file = encryptNew(QStringLiteral("a.txt"), randomBytes(200000, 1));
    QVERIFY(file);
    const QUuid id = file->getUuid();
    const QString storage = file->getFullPhysicalFileName();

    const QByteArray smaller = randomBytes(70000, 2);
    const QString source = local + QStringLiteral("/a.txt");
    QVERIFY(writeTestFile(source, smaller));
    VYNCryptoThread thread;
    setEncrypt(thread, source, QStringLiteral("Work/Docs"), true);
    QCOMPARE(runJob(thread), 0);
    QVERIFY(thread.replacing);
    QCOMPARE(docs->childCount(), 1);
    QCOMPARE(docs->findChild(QStringLiteral("A.TXT")), file);
    // The new content replaced the old one under the same name: the id, and all that names it,
    // stay the file's.
    QCOMPARE(file->getUuid(), id);
    QCOMPARE(file->getFullPhysicalFileName(), storage);
    QCOMPARE(file->getSize(), qint64(smaller.size()));
    QCOMPARE(file->getPhysicalSize(), FileUtils::fileSize(storage));
    QCOMPARE(file->getCreated(), FileUtils::created(source));
    QCOMPARE(decrypted(file), smaller);
    QVERIFY(!tempLeftBeside(storage));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(vault->pendingDeletionCount(), 0);
    QCOMPARE(decrypted(file), smaller);
}

void TestVYNCryptoThread::replacementNotKeptIsNotDone()
{
    VYNFile *file = encryptNew(QStringLiteral("a.txt"), "old");
    QVERIFY(file);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // Neither the journal nor the index can be written: the new record is in memory alone.
    const QStringList blocked { vault->getIndexFileName(), vault->getJournalFileName() };
    for (const QString &name : blocked) {
        QFile::rename(name, name + QStringLiteral(".aside"));
        QVERIFY(QDir().mkpath(name + QStringLiteral("/blocked")));
    }
    const QString source = local + QStringLiteral("/a.txt");
    QVERIFY(writeTestFile(source, "new"));
    VYNCryptoThread thread;
    setEncrypt(thread, source, QStringLiteral("Work/Docs"), true);
    const int result = runJob(thread);
    for (const QString &name : blocked) {
        QVERIFY(QDir(name).removeRecursively());
        QFile::rename(name + QStringLiteral(".aside"), name);
    }
    QVERIFY(thread.replacing);
    QCOMPARE(result, int(VYNException::WriteFailed));
    QCOMPARE(decrypted(file), QByteArray("new"));
}

void TestVYNCryptoThread::aReaderReplacesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the worker, replacing") << "worker";
    QTest::newRow("the worker, a new file") << "worker new";
    QTest::newRow("encrypt") << "encrypt";
    QTest::newRow("encrypt of an opened file") << "opened";
}

// While another program writes the vault, a new content is refused before any of it reaches the
// vault folder: the writer's stored file stays byte for byte, and nothing is added beside it.
void TestVYNCryptoThread::aReaderReplacesNothing()
{
    QFETCH(QString, how);
    VYNFile *file = encryptNew(QStringLiteral("a.txt"), randomBytes(3000, 7));
    QVERIFY(file);
    QVERIFY(!vault->saveVaultVersion());
    QCOMPARE(vault->save(), int(VYNException::NoError));
    vault->unload();
    VaultWriteLock otherCopy;
    QCOMPARE(otherCopy.take(vaultDir), VaultWriteLock::Held);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QVERIFY(vault->isWrittenElsewhere());
    docs = qobject_cast<VYNFolder *>(vault->findItem(QStringLiteral("/Docs")));
    file = qobject_cast<VYNFile *>(vault->findItem(QStringLiteral("/Docs/a.txt")));
    QVERIFY(docs && file);
    const QString storage = file->getFullPhysicalFileName();
    const QByteArray stored = readTestFile(storage);
    const QStringList storedBefore = storageFiles();

    const QString source
        = local + (how == QLatin1String("worker new") ? QStringLiteral("/b.txt") : QStringLiteral("/a.txt"));
    QVERIFY(writeTestFile(source, "the reader's content"));
    int result = 0;
    if (how.startsWith(QLatin1String("worker"))) {
        VYNCryptoThread thread;
        setEncrypt(thread, source, QStringLiteral("Work/Docs"), true);
        result = runJob(thread);
    } else {
        try {
            if (how == QLatin1String("opened")) {
                QFile reading(source);
                QVERIFY(reading.open(QIODevice::ReadOnly));
                file->encryptOpened(reading);
            } else {
                file->encrypt(source);
            }
        } catch (const VYNException &e) {
            result = e.code();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(result, int(VYNException::WriteProtected));
    QCOMPARE(readTestFile(storage), stored);
    QCOMPARE(storageFiles(), storedBefore);
    QCOMPARE(docs->childCount(), 1);
    QVERIFY(!vault->isSaveNeeded() && !docs->isSaveNeeded());
}

void TestVYNCryptoThread::replaceNeedsRoomForWholeCopy_data()
{
    QTest::addColumn<int>("newSize");
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<int>("expected");
    // The old file holds 100000 bytes; the new copy needs its size plus the 512-byte header,
    // beyond the room the vault keeps for its next save.
    QTest::newRow("smaller, one byte short") << 70000 << qint64(70511) << 2;
    QTest::newRow("smaller, just enough") << 70000 << qint64(70512) << 0;
    QTest::newRow("bigger, room for the growth only") << 150000 << qint64(60000) << 2;
    QTest::newRow("bigger, just enough") << 150000 << qint64(150512) << 0;
}

// The new copy sits beside the old one until it is moved over it, so the old one's space does
// not count; a refused replace leaves the old file whole.
void TestVYNCryptoThread::replaceNeedsRoomForWholeCopy()
{
    QFETCH(int, newSize);
    QFETCH(qint64, freeBytes);
    QFETCH(int, expected);
    const QByteArray old = randomBytes(100000, 7);
    VYNFile *file = encryptNew(QStringLiteral("a.txt"), old);
    QVERIFY(file);
    const QString storage = file->getFullPhysicalFileName();
    const QByteArray storedBytes = readTestFile(storage);

    const QByteArray content = randomBytes(newSize, 8);
    const QString source = local + QStringLiteral("/new/a.txt");
    QVERIFY(writeTestFile(source, content));
    VYNCryptoThread thread;
    thread.freeDisk = [this, freeBytes](const QString &, quint64 &bytes) {
        bytes = quint64(freeBytes + vault->room().reserve());
        return 1;
    };
    setEncrypt(thread, source, QStringLiteral("Work/Docs"), true);
    QCOMPARE(runJob(thread), expected);
    QCOMPARE(docs->findChild(QStringLiteral("a.txt")), file);
    QVERIFY(!tempLeftBeside(storage));
    if (expected == 0) {
        QCOMPARE(decrypted(file), content);
        return;
    }
    QCOMPARE(readTestFile(storage), storedBytes);
    QCOMPARE(file->getSize(), qint64(old.size()));
    QCOMPARE(decrypted(file), old);
}

void TestVYNCryptoThread::encryptRefusals_data()
{
    QTest::addColumn<QString>("targetFolder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source"); // "file", "none", "folder"
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("freeSpace"); // "real", "full", "unknown"
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("readErrors");

    QTest::newRow("missing source") << "Work/Docs"
                                    << "a.txt"
                                    << "none" << true << "real" << 20 << 0;
    QTest::newRow("existing, no overwrite") << "Work/Docs"
                                            << "a.txt"
                                            << "file" << false << "real" << 4 << 0;
    QTest::newRow("disk full") << "Work/Docs"
                               << "a.txt"
                               << "file" << true << "full" << 2 << 0;
    QTest::newRow("disk full, new file") << "Work/Docs"
                                         << "b.txt"
                                         << "file" << true << "full" << 2 << 0;
    QTest::newRow("free space unknown") << "Work/Docs"
                                        << "a.txt"
                                        << "file" << true << "unknown" << 5 << 0;
    QTest::newRow("no such folder") << "Work/Nowhere"
                                    << "a.txt"
                                    << "file" << true << "real" << 9 << 0;
    QTest::newRow("target is a file") << "Work/Docs/a.txt"
                                      << "a.txt"
                                      << "file" << true << "real" << 9 << 0;
    QTest::newRow("root has no vault") << ""
                                       << "a.txt"
                                       << "file" << true << "real" << 17 << 0;
    QTest::newRow("unreadable, replace") << "Work/Docs"
                                         << "a.txt"
                                         << "folder" << true << "real" << 5 << 1;
    QTest::newRow("unreadable, new file") << "Work/Docs"
                                          << "b.txt"
                                          << "folder" << true << "real" << 5 << 1;
}

// Every refusal leaves the vault as it was: items, stored bytes and nothing partial.
void TestVYNCryptoThread::encryptRefusals()
{
    QFETCH(QString, targetFolder);
    QFETCH(QString, name);
    QFETCH(QString, source);
    QFETCH(bool, overwrite);
    QFETCH(QString, freeSpace);
    QFETCH(int, expected);
    QFETCH(int, readErrors);

    const QByteArray old = randomBytes(1000, 5);
    VYNFile *file = encryptNew(QStringLiteral("a.txt"), old);
    QVERIFY(file);
    const QStringList storedBefore = storageFiles();
    const QByteArray storedBytes = readTestFile(file->getFullPhysicalFileName());

    // Bigger than the old file, so that a full disk matters.
    const QString sourcePath = local + QStringLiteral("/new/") + name;
    if (source == QLatin1String("file"))
        QVERIFY(writeTestFile(sourcePath, randomBytes(5000, 6)));
    else if (source == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(sourcePath));
    VYNCryptoThread thread;
    if (freeSpace == QLatin1String("full"))
        thread.freeDisk = fullDisk;
    else if (freeSpace == QLatin1String("unknown"))
        thread.freeDisk = unknownDisk;
    setEncrypt(thread, sourcePath, targetFolder, overwrite);
    QSignalSpy progress(&thread, &VYNCryptoThread::progress);
    QSignalSpy readError(&thread, &VYNCryptoThread::VYNFileAccessDeny);
    QCOMPARE(runJob(thread), expected);
    QCOMPARE(progress.count(), 0);
    QCOMPARE(readError.count(), readErrors);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(docs->childCount(), 1);
    QCOMPARE(vault->childCount(), 1);
    QCOMPARE(docs->findChild(QStringLiteral("a.txt")), file);
    QCOMPARE(file->getSize(), qint64(old.size()));
    QCOMPARE(storageFiles(), storedBefore);
    QCOMPARE(readTestFile(file->getFullPhysicalFileName()), storedBytes);
}

void TestVYNCryptoThread::cancel_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("replace");
    QTest::newRow("new file") << 0 << false;
    QTest::newRow("replace") << 0 << true;
    QTest::newRow("decrypt over a local file") << 1 << true;
}

// The cancel comes through the slot while the first chunk is under way.
void TestVYNCryptoThread::cancel()
{
    QFETCH(int, function);
    QFETCH(bool, replace);

    const QByteArray old = randomBytes(300000, 8);
    VYNFile *file = nullptr;
    if (replace || function == 1) {
        file = encryptNew(QStringLiteral("big.bin"), old);
        QVERIFY(file);
    }
    const QStringList storedBefore = storageFiles();
    const QString source = local + QStringLiteral("/new/big.bin");
    QVERIFY(writeTestFile(source, randomBytes(1024 * 1024, 9)));
    const QString target = local + QStringLiteral("/out/big.bin");
    QVERIFY(writeTestFile(target, "kept"));

    VYNCryptoThread thread;
    if (function == 0)
        setEncrypt(thread, source, QStringLiteral("Work/Docs"), true);
    else
        setDecrypt(thread, QStringLiteral("Work/Docs/big.bin"), target);
    QSemaphore started;
    connect(
        &thread, &VYNCryptoThread::progress, &thread,
        [&](int percent) {
            if (percent != 0)
                return;
            started.release();
            for (int i = 0; i < 10000 && !thread.canceled; ++i)
                QThread::msleep(1);
        },
        Qt::DirectConnection);
    thread.start();
    QVERIFY(started.tryAcquire(1, 10000));
    thread.progress_canceled();
    QVERIFY(thread.wait(10000));
    QCOMPARE(thread.result, 16);
    QVERIFY(thread.canceled);

    QCOMPARE(storageFiles(), storedBefore);
    QVERIFY(!tempLeftBeside(target));
    QCOMPARE(readTestFile(target), QByteArray("kept"));
    if (!file) {
        QCOMPARE(docs->childCount(), 0);
        return;
    }
    QCOMPARE(docs->findChild(QStringLiteral("big.bin")), file);
    QCOMPARE(file->getSize(), qint64(old.size()));
    QCOMPARE(decrypted(file), old);
}

void TestVYNCryptoThread::writeFailureKeepsOld_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("expected");
    QTest::newRow("replace in the vault") << 0 << 5;
    QTest::newRow("decrypt over a local file") << 1 << 14;
}

// The file size limit fills the disk part-way through the copy.
void TestVYNCryptoThread::writeFailureKeepsOld()
{
    QFETCH(int, function);
    QFETCH(int, expected);

    const QByteArray old = randomBytes(100000, 11);
    VYNFile *file = encryptNew(QStringLiteral("c.bin"), old);
    QVERIFY(file);
    const QString storage = file->getFullPhysicalFileName();
    const QString source = local + QStringLiteral("/new/c.bin");
    QVERIFY(writeTestFile(source, randomBytes(90000, 12)));
    const QString target = local + QStringLiteral("/out/c.bin");
    QVERIFY(writeTestFile(target, "kept"));

    VYNCryptoThread thread;
    LogCapture log;
    QSignalSpy told(&thread, &VYNCryptoThread::VYNCryptToError);
    if (function == 0) {
        setEncrypt(thread, source, QStringLiteral("Work/Docs"), true);
        FileSizeLimit full(40000);
        QCOMPARE(runJob(thread), expected);
    } else {
        setDecrypt(thread, QStringLiteral("Work/Docs/c.bin"), target);
        FileSizeLimit full(40000);
        QCOMPARE(runJob(thread), expected);
        QVERIFY(!tempLeftBeside(target));
        // The user is told, in the system's words.
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().at(0).toString(), "Cannot write file " + target + "\nError: File too large");
    }
    // A write cut short tells the system's reason, never Qt's "Unknown error".
    QVERIFY(log.count('E', "File too large") >= 1);
    QCOMPARE(log.count('E', "Unknown error"), 0);
    QDirIterator left(vault->getVaultDir(), { QStringLiteral("*.tmp") }, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(!left.hasNext());
    QCOMPARE(file->getFullPhysicalFileName(), storage);
    QCOMPARE(readTestFile(target), QByteArray("kept"));
    QCOMPARE(docs->findChild(QStringLiteral("c.bin")), file);
    QCOMPARE(file->getSize(), qint64(old.size()));
    QCOMPARE(decrypted(file), old);
}

void TestVYNCryptoThread::folderSyncFailureLeavesTheItemAsItsStorage_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::newRow("a new file") << false;
    QTest::newRow("a replaced file") << true;
}

// Each folder sync of the job failing in turn: the job is never done, every stored file is its
// item's, and the item follows whichever content that file holds.
void TestVYNCryptoThread::folderSyncFailureLeavesTheItemAsItsStorage()
{
    QFETCH(bool, replacing);
    const QByteArray content = randomBytes(90000, 12);
    for (int passing = 0;; ++passing) {
        QVERIFY2(passing < 20, "the job never ended without a failed folder sync");
        const QString name = QStringLiteral("f%1.bin").arg(passing);
        VYNFile *old = replacing ? encryptNew(name, "old") : nullptr;
        QVERIFY(!replacing || old);
        const QByteArray stored = old ? readTestFile(old->getFullPhysicalFileName()) : QByteArray();
        const QString source = local + QStringLiteral("/new/") + name;
        QVERIFY(writeTestFile(source, content));
        VYNCryptoThread thread;
        setEncrypt(thread, source, QStringLiteral("Work/Docs"), true);
        int result = -1;
        int failures = 0;
        {
            // A replaced file's storage folder alone: the commit of its record after the move
            // reports on its own.
            const QByteArray folder
                = old ? QFile::encodeName(FileUtils::absolutePath(old->getFullPhysicalFileName())) : QByteArray();
            const FailingFolderSync failing(old ? folder.constData() : nullptr, passing);
            result = runJob(thread);
            failures = FailingFolderSync::failures();
        }
        QCOMPARE(result == 0, failures == 0);
        QStringList named;
        for (int i = 0; i < docs->childCount(); ++i)
            named << qobject_cast<VYNFile *>(docs->childAt(i))->getFullPhysicalFileName().mid(vaultDir.size() + 1);
        named.sort();
        // The folder indexes a commit of the replacement saves are no stored files.
        QStringList files = storageFiles().filter(QRegularExpression(QStringLiteral("^[0-9a-f]{2}/")));
        files.sort();
        QCOMPARE(files, named);
        auto *file = qobject_cast<VYNFile *>(docs->findChild(name));
        if (file) {
            QVERIFY(!tempLeftBeside(file->getFullPhysicalFileName()));
            const bool replaced = readTestFile(file->getFullPhysicalFileName()) != stored;
            QCOMPARE(file->getSize(), qint64(replaced ? content.size() : 3));
            QCOMPARE(decrypted(file), replaced ? content : QByteArray("old"));
        }
        if (result == 0)
            break;
    }
}

void TestVYNCryptoThread::decryptRefusals_data()
{
    QTest::addColumn<QString>("renameTo"); // past the checks of the item calls, as an index could
    QTest::addColumn<QString>("vaultPath");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("storage"); // "ok", "missing", "short", "empty"
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("writeErrors");

    QTest::newRow("storage missing") << ""
                                     << "Work/Docs/d.txt"
                                     << "d.txt"
                                     << "missing" << 20 << 0;
    QTest::newRow("storage shorter than a header") << ""
                                                   << "Work/Docs/d.txt"
                                                   << "d.txt"
                                                   << "short" << 15 << 0;
    QTest::newRow("storage cut short of its record") << ""
                                                     << "Work/Docs/d.txt"
                                                     << "d.txt"
                                                     << "cut" << 15 << 0;
    QTest::newRow("storage empty") << ""
                                   << "Work/Docs/d.txt"
                                   << "d.txt"
                                   << "empty" << 15 << 0;
    QTest::newRow("no such item") << ""
                                  << "Work/Docs/e.txt"
                                  << "e.txt"
                                  << "ok" << 8 << 0;
    QTest::newRow("a folder") << ""
                              << "Work/Docs"
                              << "Docs"
                              << "ok" << 8 << 0;
    QTest::newRow("name not valid here") << "d:1.txt"
                                         << "Work/Docs/d:1.txt"
                                         << "d:1.txt"
                                         << "ok" << 3 << 0;
    QTest::newRow("file named ..") << ".."
                                   << "Work/Docs/.."
                                   << "x/.."
                                   << "ok" << 3 << 0;
    QTest::newRow("target not writable") << ""
                                         << "Work/Docs/d.txt"
                                         << "plain/d.txt"
                                         << "ok" << 14 << 1;
}

void TestVYNCryptoThread::decryptRefusals()
{
    QFETCH(QString, renameTo);
    QFETCH(QString, vaultPath);
    QFETCH(QString, target);
    QFETCH(QString, storage);
    QFETCH(int, expected);
    QFETCH(int, writeErrors);

    VYNFile *file = encryptNew(QStringLiteral("d.txt"), randomBytes(3000, 13));
    QVERIFY(file);
    if (!renameTo.isEmpty())
        file->setName(renameTo);
    const QString stored = file->getFullPhysicalFileName();
    if (storage == QLatin1String("missing"))
        QVERIFY(QFile::remove(stored));
    else if (storage == QLatin1String("short"))
        QVERIFY(QFile::resize(stored, 100));
    else if (storage == QLatin1String("empty"))
        QVERIFY(QFile::resize(stored, 0));
    else if (storage == QLatin1String("cut"))
        QVERIFY(QFile::resize(stored, 512 + 2000));
    // A path below a regular file cannot be created, even by root.
    QVERIFY(writeTestFile(local + QStringLiteral("/out/plain"), "a file"));
    const QString targetPath = local + QStringLiteral("/out/") + target;

    VYNCryptoThread thread;
    QSignalSpy writeError(&thread, &VYNCryptoThread::VYNCryptToError);
    setDecrypt(thread, vaultPath, targetPath);
    QCOMPARE(runJob(thread), expected);
    QCOMPARE(writeError.count(), writeErrors);
    QVERIFY(!tempLeftBeside(targetPath));
    if (target != QLatin1String("plain/d.txt"))
        QVERIFY(!QFile::exists(targetPath));
}

void TestVYNCryptoThread::dotDotFolderRefused_data()
{
    QTest::addColumn<QString>("vaultPath");
    QTest::addColumn<QString>("target");
    // Decrypting the vault: the folder is one name of the path, the result stays inside.
    QTest::newRow("inside a decrypted vault") << "Work/../x.txt"
                                              << "/out/Work/../x.txt";
    // Decrypting the folder itself: the path climbs above the chosen folder.
    QTest::newRow("the folder itself") << "Work/../x.txt"
                                       << "/out/../x.txt";
}

// An index another program wrote may carry any name; the check is the worker's own, so the
// folder is renamed in memory past the index reader's refusal.
void TestVYNCryptoThread::dotDotFolderRefused()
{
    QFETCH(QString, vaultPath);
    QFETCH(QString, target);

    VYNFolder *evil = vault->addFolder(QStringLiteral("evil"));
    const QString source = local + QStringLiteral("/x.txt");
    QVERIFY(writeTestFile(source, "escaped"));
    VYNCryptoThread thread;
    setEncrypt(thread, source, QStringLiteral("Work/evil"), false);
    QCOMPARE(runJob(thread), 0);
    QVERIFY(QFile::remove(source));
    evil->setName(QStringLiteral(".."));
    QVERIFY(VYNFileSystem::instance()->getItemByPath(vaultPath));

    const QString out = local + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out + QStringLiteral("/Work")));
    setDecrypt(thread, vaultPath, local + target);
    thread.targetBase = out;
    QCOMPARE(runJob(thread), 3);
    QVERIFY(!QFile::exists(source));
    QVERIFY(!tempLeftBeside(source));
    QVERIFY(!QFile::exists(out + QStringLiteral("/x.txt")));
    QVERIFY(!tempLeftBeside(out + QStringLiteral("/x.txt")));
}

// Another thread holds the target folder for writing past the (shortened) limit.
void TestVYNCryptoThread::lockedFolderTimesOut()
{
    const QString source = local + QStringLiteral("/l.txt");
    QVERIFY(writeTestFile(source, "locked out"));
    VYNItemTryLocker::setDefaultTimeout(50);
    QSemaphore held;
    QSemaphore done;
    QThread *holder = QThread::create([&] {
        VYNItemTryLocker lock(docs, true, -1);
        held.release();
        done.acquire();
    });
    holder->start();
    QVERIFY(held.tryAcquire(1, 10000));
    VYNCryptoThread thread;
    setEncrypt(thread, source, QStringLiteral("Work/Docs"), false);
    const int result = runJob(thread);
    done.release();
    holder->wait();
    delete holder;
    QCOMPARE(result, 13);
    QCOMPARE(docs->childCount(), 0);
}

void TestVYNCryptoThread::unknownFunction()
{
    LogCapture log;
    VYNCryptoThread thread;
    thread.function = 2;
    thread.result = 7;
    QCOMPARE(runJob(thread), 0);
    QCOMPARE(log.count('E', QStringLiteral("unknown crypto function: 2")), 1);
}

KW_TEST_GUILESS_MAIN(TestVYNCryptoThread)
#include "tst_vyncryptothread.moc"
