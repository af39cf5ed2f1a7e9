// A backup holds one moment of a loaded vault whose mount goes on writing: what the window shows
// when it starts, and every file whole after a restore.
#include "backup.h"
#include "fileutils.h"
#include "fuseoperations.h"
#include "runmark.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vaultwritelock.h"
#include "vynfile.h"
#include "vynvault.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Each test starts from a fresh, saved vault made by init(), changes it mostly through ops, and
// backs up that same loaded vault object. Writes in the middle of a copy are made from handlers of
// Backup::progress, so that signal is the tests' way into a running backup. The result is judged
// by restoring the backup into another folder and reading the file there with restoredContent(),
// not by looking at the backup's own layout.
class TestBackupMoment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unsavedMountWriteIsInTheBackup();
    void writeDuringTheCopyReadsWhole_data();
    void writeDuringTheCopyReadsWhole();
    void fileWrittenAtEveryChunkIsTakenWhole();
    void contentReplacedMeanwhileRestoresWhole();
    void strangerAtAStoredNameFailsNamed_data();
    void strangerAtAStoredNameFailsNamed();
    void locksStayOutAndSizeLeavesHiddenOut();

private:
    bool writeThrough(const QString &path, const QByteArray &data, qint64 offset, bool sync);
    // The backup restored into a new folder and loaded there; the plain bytes of path.
    QByteArray restoredContent(const QString &backup, const QString &path);

    QTemporaryDir tmp;
    VYNKey master = VYNKey::fromPassword(QStringLiteral("logon password"), false);
    // Shared by setup and restoredContent(): a restored folder is opened under the key its vault
    // was made with.
    VYNKey key;
    std::unique_ptr<VaultSetup> setup;
    // Borrowed from setup and usable from init() to cleanup().
    VYNVault *vault = nullptr;
    std::unique_ptr<FuseOperations> ops;
    // Numbers the restore folders and the plain files. init() does not remove those, so the count
    // runs on from test to test and no name is used twice.
    int restores = 0;
};

void TestBackupMoment::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMasterKey(master);
    VaultServices::setMountType(0);
}

void TestBackupMoment::init()
{
    // tmp lives as long as the test object, so what the previous test or data row left is removed
    // before a vault is created at the same place.
    QDir(tmp.filePath("vault")).removeRecursively();
    QDir(tmp.filePath("backups")).removeRecursively();
    setup = std::make_unique<VaultSetup>(tmp.filePath("vault"), key);
    vault = setup->create();
    QCOMPARE(vault->createStorageDirs(), 0);
    // The expected answer is false here, where the calls around it answer 0.
    QVERIFY(!vault->saveVaultVersion());
    ops = std::make_unique<FuseOperations>(vault);
    QCOMPARE(ops->mknod("/kept.txt"), 0);
    QVERIFY(writeThrough("/kept.txt", "kept", 0, true));
    // From here the vault on disk already knows kept.txt, so a test can tell what was saved before
    // from what it adds itself.
    QCOMPARE(vault->save(), 0);
}

void TestBackupMoment::cleanup()
{
    // ops was built on the vault that setup gave out, so it goes first.
    ops.reset();
    setup.reset();
    vault = nullptr;
}

// True only when the file opened, the whole of data was written, the flush succeeded if sync asked
// for one, and the handle was released. Without sync no flush is called and that step counts as
// passed.
bool TestBackupMoment::writeThrough(const QString &path, const QByteArray &data, qint64 offset, bool sync)
{
    quint64 handle = 0;
    if (ops->open(path, handle) != 0)
        return false;
    const int n = ops->write(path, data.constData(), size_t(data.size()), offset, handle);
    const bool synced = !sync || ops->flush(path, handle, true) == 0;
    // The release stands first in the condition, so the handle is closed even after a short write
    // or a failed flush.
    return ops->release(path, handle) == 0 && n == data.size() && synced;
}

// QVERIFY cannot be used in a function that returns a value, so a step that fails gives a text in
// angle brackets instead. The caller's comparison then fails and shows which step it was.
QByteArray TestBackupMoment::restoredContent(const QString &backup, const QString &path)
{
    const QString folder = tmp.filePath(QStringLiteral("restored%1").arg(++restores));
    Backup restore;
    if (restore.folderToFolder(backup, folder) != Backup::Copied)
        return "<not restored>";
    VaultSetup restored(folder, key);
    if (!restored.open(key) || restored.vault->load() != 0)
        return "<not loaded>";
    // Loaded whole, as a restore checks it.
    QString damage;
    if (!Backup::checkStoredFiles(restored.vault, &damage))
        return "<damaged: " + damage.toUtf8() + '>';
    // The cast gives null both when nothing is at path and when the item there is not a file.
    auto *file = qobject_cast<VYNFile *>(restored.vault->findItem(path));
    if (!file)
        return "<no item>";
    const QString plain = tmp.filePath(QStringLiteral("plain%1").arg(restores));
    try {
        file->decrypt(plain);
    } catch (const VYNException &e) {
        return QByteArray("<not read: ") + e.what() + '>';
    }
    return readTestFile(plain);
}

// Written through the mount, shown in the window, never saved by hand.
void TestBackupMoment::unsavedMountWriteIsInTheBackup()
{
    QCOMPARE(ops->mknod("/fresh.txt"), 0);
    // Neither a flush nor vault->save() follows, so the backup itself has to bring the new file
    // in.
    QVERIFY(writeThrough("/fresh.txt", "fresh content", 0, false));
    Backup backup;
    QString made;
    QCOMPARE(backup.backupVault(vault, tmp.filePath("backups"), false, 0, &made), int(Backup::Copied));
    QCOMPARE(restoredContent(made, "/fresh.txt"), QByteArray("fresh content"));
    QCOMPARE(restoredContent(made, "/kept.txt"), QByteArray("kept"));
}

void TestBackupMoment::writeDuringTheCopyReadsWhole_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("sync");
    QTest::newRow("grown from its start, synced") << qint64(0) << true;
    QTest::newRow("grown from its start, not synced") << qint64(0) << false;
    // The offset is the file's old length, 204800, so the result is 200 KiB of 'a' and then 1 MiB
    // of 'b', 1253376 bytes.
    QTest::newRow("appended, synced") << qint64(200 * 1024) << true;
    // The write starts inside the old content and runs past its end: 70000 bytes of 'a' stay and
    // 1048576 of 'b' follow, 1118576 in all.
    QTest::newRow("inside, not synced") << qint64(70000) << false;
}

// 1 MiB through the mount right after the backup read the first part of the file.
void TestBackupMoment::writeDuringTheCopyReadsWhole()
{
    QFETCH(qint64, offset);
    QFETCH(bool, sync);
    const QByteArray before(200 * 1024, 'a');
    QCOMPARE(ops->mknod("/big.bin"), 0);
    QVERIFY(writeThrough("/big.bin", before, 0, true));
    QCOMPARE(vault->save(), 0);
    const QByteArray written(1024 * 1024, 'b');
    QByteArray after = before;
    // At the offsets used, the write reaches past the old end, so the expected content is the
    // first offset bytes of before with the whole of written behind them.
    after.replace(int(offset), written.size(), written);
    if (after.size() < int(offset) + written.size())
        after = before.left(int(offset)) + written;

    Backup backup;
    bool wrote = false;
    connect(&backup, &Backup::progress, this, [&](qint64 bytes) {
        // The flag keeps this to one write, even if the same count is reported again.
        if (!wrote && bytes == Backup::ChunkSize) {
            wrote = true;
            // A QVERIFY in the lambda leaves only the lambda. The failure is recorded, but the
            // backup runs on.
            QVERIFY(writeThrough("/big.bin", written, offset, sync));
        }
    });
    QString made;
    QCOMPARE(backup.backupVault(vault, tmp.filePath("backups"), false, 0, &made), int(Backup::Copied));
    // Without this the test would also pass if the count was not met and nothing was written
    // during the copy.
    QVERIFY(wrote);
    const QByteArray restored = restoredContent(made, "/big.bin");
    // The content before the write and the content after it are both right, as either is one
    // moment of the file. A mix of the two, or another length, is not.
    QVERIFY2(restored == before || restored == after,
        qPrintable(QStringLiteral("%1 bytes: %2").arg(restored.size()).arg(QString::fromLatin1(restored.left(40)))));
}

// Written at every chunk the copy reads, in place and within its times: the backup holds the
// writes for its closing moment, and takes the file as it stands then.
void TestBackupMoment::fileWrittenAtEveryChunkIsTakenWhole()
{
    QCOMPARE(ops->mknod("/busy.bin"), 0);
    QVERIFY(writeThrough("/busy.bin", QByteArray(300 * 1024, 'a'), 0, true));
    QCOMPARE(vault->save(), 0);
    Backup backup;
    int writes = 0;
    char last = 'a';
    connect(&backup, &Backup::progress, this, [&](qint64 bytes) {
        if (bytes == Backup::ChunkSize) {
            // The letter changes with each write: 'b', 'c' and so on up to 'y', then 'b' again
            // after 24 writes. last keeps the newest one for the comparison at the end.
            last = char('b' + writes++ % 24);
            // The length stays at 300 KiB, so a copy made of parts from two writes would show in
            // its letters and not in its size.
            QVERIFY(writeThrough("/busy.bin", QByteArray(300 * 1024, last), 0, false));
        }
    });
    QString made;
    const int result = backup.backupVault(vault, tmp.filePath("backups"), false, 0, &made);
    QVERIFY2(result == Backup::Copied, qPrintable(backup.errorText()));
    // More than one write means that the copy came to its first chunk again after the file had
    // changed under it.
    QVERIFY(writes > 1);
    // An earlier letter would be a whole file too, but not the file as it stood at the closing
    // moment.
    QCOMPARE(restoredContent(made, "/busy.bin"), QByteArray(300 * 1024, last));
}

// The window replaces a file's content whole, shorter each time, while the backup runs: the
// restore holds one content under its own record, never a newer content under an older record.
void TestBackupMoment::contentReplacedMeanwhileRestoresWhole()
{
    QCOMPARE(ops->mknod("/swap.bin"), 0);
    QVERIFY(writeThrough("/swap.bin", QByteArray(400 * 1024, 'a'), 0, true));
    QCOMPARE(vault->save(), 0);
    auto *file = qobject_cast<VYNFile *>(vault->findItem("/swap.bin"));
    QVERIFY(file);
    // The three atomics are shared by the test's thread and the replacing one.
    std::atomic<bool> stop { false };
    std::atomic<int> replaced { 0 };
    std::atomic<int> failures { 0 };
    std::thread window;
    Backup backup;
    connect(&backup, &Backup::progress, this, [&](qint64) {
        // The first report starts the thread; a thread that is joinable has been started already.
        if (window.joinable())
            return;
        window = std::thread([&] {
            // Each round is 10 KiB shorter: n = 1 writes 390 KiB of 'b', n = 38 writes 20 KiB of
            // 'm'. The bound keeps the size above zero.
            for (int n = 1; !stop.load() && n < 39; ++n) {
                const QString plain = tmp.filePath(QStringLiteral("plain-swap%1").arg(n));
                if (!writeTestFile(plain, QByteArray((400 - 10 * n) * 1024, char('a' + n % 26)))) {
                    ++failures;
                    continue;
                }
                try {
                    file->encrypt(plain);
                    ++replaced;
                } catch (const VYNException &e) {
                    qWarning("not replaced: %s", e.what());
                    ++failures;
                }
            }
        });
    });
    QString made;
    const int result = backup.backupVault(vault, tmp.filePath("backups"), false, 0, &made);
    // The thread is stopped and joined before the first check that could return from the test. It
    // uses this function's locals by reference, and destroying a std::thread that is still
    // joinable ends the program.
    stop.store(true);
    if (window.joinable())
        window.join();
    QVERIFY2(result == Backup::Copied, qPrintable(backup.errorText()));
    QCOMPARE(failures.load(), 0);
    QVERIFY(replaced.load() > 0);
    const QByteArray restored = restoredContent(made, "/swap.bin");
    // One content means one letter throughout and a length of (40 - n) * 10240 bytes, the first
    // content being n = 0. The empty case is tested first, because at(0) needs a byte to read.
    QVERIFY2(!restored.isEmpty() && restored.count(restored.at(0)) == restored.size() && restored.size() % 10240 == 0,
        qPrintable(QStringLiteral("%1 bytes: %2").arg(restored.size()).arg(QString::fromLatin1(restored.left(40)))));
}

void TestBackupMoment::strangerAtAStoredNameFailsNamed_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link to the stored data") << "link";
    // Opening a FIFO for reading waits for a writer, so a copy that simply opened the name would
    // hang here.
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
}

// What stands at a stored file's name is not the program's own kind: the backup fails, naming
// the user's file, and leaves no backup.
void TestBackupMoment::strangerAtAStoredNameFailsNamed()
{
    QFETCH(QString, planted);
    QCOMPARE(ops->mknod("/Letters.txt"), 0);
    QVERIFY(writeThrough("/Letters.txt", "dear", 0, true));
    QCOMPARE(vault->save(), 0);
    const QString storage = qobject_cast<VYNFile *>(vault->findItem("/Letters.txt"))->getFullPhysicalFileName();
    const QByteArray at = QFile::encodeName(storage);
    const QByteArray moved = at + ".elsewhere";
    // The real data is kept under another name. The link row points to it, so reading through the
    // link would give the right bytes, and the backup must still refuse.
    QCOMPARE(::rename(at.constData(), moved.constData()), 0);
    if (planted == "link")
        QCOMPARE(::symlink(moved.constData(), at.constData()), 0);
    else if (planted == "fifo")
        QCOMPARE(::mkfifo(at.constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(storage));
    Backup backup;
    QString made;
    QCOMPARE(backup.backupVault(vault, tmp.filePath("backups"), false, 0, &made), int(Backup::FilesFailed));
    QVERIFY2(backup.errorText().contains("Letters.txt"), qPrintable(backup.errorText()));
    // The stored name means nothing to the user, so the message must not show it.
    QVERIFY2(!backup.errorText().contains(QFileInfo(storage).fileName()), qPrintable(backup.errorText()));
    QVERIFY(!QFileInfo::exists(made));
}

void TestBackupMoment::locksStayOutAndSizeLeavesHiddenOut()
{
    const QString folder = vault->getVaultDir();
    // The locks are given 5000 bytes each, so one that was counted on only one side of the size
    // comparison below would show.
    for (const QString &name :
        { VaultWriteLock::fileName(), RunMark::lockName("0123456789abcdef"), QStringLiteral(".journal.lock") })
        QVERIFY(writeTestFile(folder + "/" + name, QByteArray(5000, 'l')));
    Backup backup;
    QString made;
    QCOMPARE(backup.backupVault(vault, tmp.filePath("backups"), false, 0, &made), int(Backup::Copied));
    // Hidden has to be asked for, or the iterator would pass over a lock whose name starts with a
    // dot.
    QDirIterator it(made, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        QVERIFY2(!name.endsWith(".lock"), qPrintable(name));
    }
    QByteArray header = readTestFile(Backup::headerPath(made));
    QVERIFY(header.size() > 8);
    // The header ends with the vault's size as a big-endian 64-bit number. The length check above
    // keeps the pointer inside the array.
    const qint64 size = qFromBigEndian<qint64>(header.constData() + header.size() - 8);
    QCOMPARE(size, FileUtils::folderSize(folder));
}

KW_TEST_GUILESS_MAIN(TestBackupMoment)
#include "tst_backupmoment.moc"
