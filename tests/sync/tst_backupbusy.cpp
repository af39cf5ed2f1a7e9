// A backup of a vault that programs write through its mount meanwhile: complete, and every file
// of its restore one of the states it had, on drives whose times tell no change within a second.
#include "../vault/mounttestutil.h"
#include "backup.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynvault.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

namespace {

// A single pwrite with no retry: a short write counts as a failure. The tests treat each such call
// as one state of the file.
bool writeAllAt(int fd, const QByteArray &data, off_t at)
{
    return ::pwrite(fd, data.constData(), size_t(data.size()), at) == data.size();
}

bool writeMounted(const QString &path, const QByteArray &data, bool sync)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    // close runs even if the write failed, and its own error counts too, since a mounted file
    // system may report a failed write only then.
    const bool ok = writeAllAt(fd, data, 0) && (!sync || ::fsync(fd) == 0);
    return ::close(fd) == 0 && ok;
}

// Every byte the same: one whole state of a file its writer fills at once.
bool uniform(const QByteArray &bytes)
{
    // The test for empty has to come first, because at(0) needs a byte to read.
    return !bytes.isEmpty() && bytes.count(bytes.at(0)) == bytes.size();
}

const int kBlock = 4096;

// The letters repeat after 26 blocks, so a lost, doubled or swapped block shows as a wrong letter
// at its place in the log.
QByteArray appendBlock(int n)
{
    return QByteArray(kBlock, char('A' + n % 26));
}

}

// Both tests mount a new vault, back it up while it is written to, restore the backup into a new
// folder and compare the decrypted files with the states the writers produced. Where no mount can
// be made they are skipped.
class TestBackupBusy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void overwriteWithinOneTickOfTheTimes();
    void fourWritersThroughTheMount();

private:
    // The vault named name in dir, mounted; false (with skip) when no mount can be served.
    bool mountVault(const QString &dir, const QString &name);
    // The backup restored into a new folder and loaded; null with why in reason.
    VYNVault *restore(const QString &backup, QString &reason);
    // Gives the decrypted content, or a text in angle brackets that says why there is none. No
    // writer produces such a text, so comparisons fail and show the reason.
    QByteArray plainOf(VYNVault *restored, const QString &path);

    QTemporaryDir tmp;
    QString home;
    // Empty when mounts can be served; otherwise the reason that the tests give for being skipped.
    QString fuseReason;
    VYNKey key;
    std::unique_ptr<VaultSetup> setup;
    // Owns the vault that restore returns, so that pointer is valid only until the next restore or
    // cleanup.
    std::unique_ptr<VaultSetup> restored;
    QString point;
    // Set only while a loop drive may be mounted, since cleanup detaches whatever path it holds.
    QString loopMount;
    // Numbers both the restored folders and the decrypted files, so no name is used twice in tmp.
    int restores = 0;
};

void TestBackupBusy::initTestCase()
{
    QVERIFY(tmp.isValid());
    home = tmp.filePath("home");
    fuseReason = setUpMountHome(home);
    VaultServices::setMasterKey(VYNKey::fromPassword(QStringLiteral("logon password"), false));
}

void TestBackupBusy::cleanup()
{
    // The vaults go first, then mounts still left at point, and last the loop drive, because the
    // vault folder of the first test lies on it. MNT_DETACH takes the drive out of the tree even
    // if something still uses it.
    restored.reset();
    setup.reset();
    detachLeftMounts(point);
    point.clear();
    VaultServices::setMountType(0);
    if (!loopMount.isEmpty())
        ::umount2(QFile::encodeName(loopMount).constData(), MNT_DETACH);
    loopMount.clear();
}

bool TestBackupBusy::mountVault(const QString &dir, const QString &name)
{
    QString reason;
    point = mountFreshVault(setup, dir, key, name, home, reason);
    if (point.isEmpty()) {
        qWarning("%s", qPrintable(reason));
        return false;
    }
    // saveVaultVersion returns zero on success, hence the negation.
    return !setup->vault->saveVaultVersion();
}

VYNVault *TestBackupBusy::restore(const QString &backup, QString &reason)
{
    const QString folder = tmp.filePath(QStringLiteral("restored%1").arg(++restores));
    Backup engine;
    if (engine.folderToFolder(backup, folder) != Backup::Copied) {
        reason = "not restored: " + engine.errorText();
        return nullptr;
    }
    VaultServices::setMountType(0);
    restored = std::make_unique<VaultSetup>(folder, key);
    // The key has to open the vault before load can read its index, and the stored files can be
    // checked only once it is loaded.
    if (!restored->open(key) || restored->vault->load() != 0) {
        reason = "not loaded";
        return nullptr;
    }
    if (!Backup::checkStoredFiles(restored->vault, &reason))
        return nullptr;
    return restored->vault;
}

QByteArray TestBackupBusy::plainOf(VYNVault *vault, const QString &path)
{
    // qobject_cast gives null both for a path that is not found and for an item that is not a
    // file.
    auto *file = qobject_cast<VYNFile *>(vault->findItem(path));
    if (!file)
        return "<no item>";
    const QString plain = tmp.filePath(QStringLiteral("plain%1").arg(++restores));
    try {
        file->decrypt(plain);
    } catch (const VYNException &e) {
        return QByteArray("<not read: ") + e.what() + '>';
    }
    return readTestFile(plain);
}

// On a drive with 1-second times a write in place within the second of the file's last one
// changes none of its times: a copy it cut through is found all the same.
void TestBackupBusy::overwriteWithinOneTickOfTheTimes()
{
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const QString image = tmp.filePath("seconds.img");
    loopMount = tmp.filePath("seconds");
    QVERIFY(QDir().mkpath(loopMount));
    {
        QFile file(image);
        // Resizing gives a 64 MiB image without writing its content.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(64 * 1024 * 1024));
    }
    // Inodes of 128 bytes have no room for the fractions of a second in ext4 times. The -F is
    // needed because the target is a plain file and not a device.
    if (QProcess::execute("mkfs.ext4", { "-q", "-F", "-I", "128", image }) != 0) {
        // Nothing is mounted there yet, so cleanup must not try to detach it.
        loopMount.clear();
        QSKIP("mkfs.ext4 cannot make the drive with 1-second times here");
    }
    if (QProcess::execute("mount", { "-o", "loop", image, loopMount }) != 0) {
        loopMount.clear();
        QSKIP("loop devices cannot be mounted here");
    }
    if (!mountVault(loopMount + "/vault", "Seconds"))
        QSKIP("mounting failed in this environment");

    // Both contents have the same length, so the size does not give the change away either. The
    // letters tell old bytes from new ones.
    const QByteArray before(65536, 'o');
    const QByteArray after(65536, 'n');
    const QString file = point + "/same.bin";
    // Both writes within one second of the drive's times.
    while (QDateTime::currentMSecsSinceEpoch() % 1000 > 100)
        QTest::qSleep(5);
    // The loop above ends within the first 100 ms of a second, which leaves about 900 ms for this
    // write, the start of the backup and the overwrite.
    QVERIFY(writeMounted(file, before, true));
    QCOMPARE(setup->vault->save(), 0);

    Backup backup;
    bool wrote = false;
    // The slot runs on the copying thread, inside the copy, so the backup stands still until it
    // returns. It acts once, on the first full chunk.
    connect(&backup, &Backup::progress, this, [&](qint64 bytes) {
        if (wrote || bytes != Backup::ChunkSize)
            return;
        wrote = true;
        // Another program, while the copy is half-way through the file.
        std::thread writer([&] {
            const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY);
            QVERIFY(fd >= 0 && writeAllAt(fd, after, 0));
            ::close(fd);
        });
        // Waiting here puts the whole overwrite between two reads of the copy.
        writer.join();
    });
    QString made;
    QCOMPARE(backup.backupVault(setup->vault, tmp.filePath("backups"), false, 0, &made), int(Backup::Copied));
    // Without this the test would pass even if no full chunk was reported and nothing was
    // overwritten.
    QVERIFY(wrote);
    QString reason;
    VYNVault *back = restore(made, reason);
    QVERIFY2(back, qPrintable(reason));
    // A copy that was cut through would hold both letters; the message then says how many bytes
    // are new.
    const QByteArray content = plainOf(back, "/same.bin");
    QVERIFY2(content == before || content == after,
        qPrintable(QStringLiteral("%1 of %2 bytes new").arg(content.count('n')).arg(content.size())));
}

// Four programs' worth of writes through the mount for the whole backup: appends with fsync,
// rewrites in place, creates and removes.
void TestBackupBusy::fourWritersThroughTheMount()
{
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    if (!mountVault(tmp.filePath("busy"), "Busy"))
        QSKIP("mounting failed in this environment");
    // Enough stored data that the copy takes a while.
    for (int i = 0; i < 24; ++i)
        QVERIFY(
            writeMounted(point + QStringLiteral("/still%1.bin").arg(i), QByteArray(1024 * 1024, char('a' + i)), false));
    // The rewriting thread uses only 'B' to 'Y', so an 'A' in the restore is the state from before
    // it started.
    QVERIFY(writeMounted(point + "/rewritten.bin", QByteArray(128 * 1024, 'A'), true));
    QCOMPARE(setup->vault->save(), 0);

    std::atomic<bool> stop { false };
    std::atomic<int> failures { 0 };
    std::atomic<int> created { 0 };
    std::vector<std::thread> writers;
    writers.emplace_back([&] {
        const int fd
            = ::open(QFile::encodeName(point + "/appended.log").constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        for (int n = 0; fd >= 0 && !stop.load(); ++n) {
            const QByteArray block = appendBlock(n);
            // Each block is synced before the next one is written, so the log grows in whole
            // blocks and in order.
            if (::write(fd, block.constData(), block.size()) != kBlock || ::fsync(fd) != 0)
                ++failures;
        }
        if (fd < 0 || ::close(fd) != 0)
            ++failures;
    });
    writers.emplace_back([&] {
        const int fd = ::open(QFile::encodeName(point + "/rewritten.bin").constData(), O_WRONLY);
        for (int n = 0; fd >= 0 && !stop.load(); ++n) {
            // One call fills the whole file with one letter and does not truncate it, so each
            // state has 128 KiB of a single letter.
            if (!writeAllAt(fd, QByteArray(128 * 1024, char('B' + n % 24)), 0))
                ++failures;
        }
        if (fd < 0 || ::close(fd) != 0)
            ++failures;
    });
    writers.emplace_back([&] {
        for (int n = 0; !stop.load(); ++n) {
            // Every second file is synced, so the backup meets files written both ways.
            if (!writeMounted(
                    point + QStringLiteral("/made%1.bin").arg(n), QByteArray(96 * 1024, char('a' + n % 26)), n % 2))
                ++failures;
            // Raised only after the file is written and closed, so the removing thread does not
            // touch one still being made.
            created.store(n + 1);
        }
    });
    writers.emplace_back([&] {
        for (int n = 0; !stop.load();) {
            // Stays four files behind: with 5 created it removes made0 and then waits, as 1 + 4 is
            // not below 5.
            if (n + 4 < created.load()) {
                if (::unlink(QFile::encodeName(point + QStringLiteral("/made%1.bin").arg(n)).constData()) != 0)
                    ++failures;
                ++n;
            } else {
                QThread::msleep(1);
            }
        }
    });
    // Lets the writers get going before the backup starts.
    QTest::qWait(200);
    Backup backup;
    QString made;
    const int result = backup.backupVault(setup->vault, tmp.filePath("backups"), false, 0, &made);
    // The threads are stopped and joined before any check. A failing check returns from the
    // method, and destroying a thread that is not joined ends the program.
    stop.store(true);
    for (std::thread &writer : writers)
        writer.join();
    QCOMPARE(failures.load(), 0);
    QVERIFY2(result == Backup::Copied, qPrintable(backup.errorText()));

    QString reason;
    VYNVault *back = restore(made, reason);
    QVERIFY2(back, qPrintable(reason));
    for (int i = 0; i < 24; ++i)
        QCOMPARE(plainOf(back, QStringLiteral("/still%1.bin").arg(i)), QByteArray(1024 * 1024, char('a' + i)));
    const QByteArray rewritten = plainOf(back, "/rewritten.bin");
    // A mix of two rewrites has more than one letter, and the length must not have changed at all.
    QVERIFY2(rewritten.size() == 128 * 1024 && uniform(rewritten), rewritten.left(40).constData());
    const QByteArray appended = plainOf(back, "/appended.log");
    // The log may end anywhere in the run, but only between blocks, and block n must carry the
    // letter for n.
    QVERIFY2(appended.size() % kBlock == 0, qPrintable(QString::number(appended.size())));
    for (int n = 0; n * kBlock < appended.size(); ++n)
        QVERIFY2(appended.mid(n * kBlock, kBlock) == appendBlock(n), qPrintable(QStringLiteral("block %1").arg(n)));
    int kept = 0;
    // A file that is not found was either removed already or made after its part of the backup, so
    // it is passed over. The ones found must hold the letter for their own number.
    for (int n = 0; n < created.load(); ++n) {
        const QString name = QStringLiteral("/made%1.bin").arg(n);
        if (!back->findItem(name))
            continue;
        ++kept;
        const QByteArray content = plainOf(back, name);
        // Made empty and not yet written, or whole.
        QVERIFY2(content.isEmpty() || content == QByteArray(96 * 1024, char('a' + n % 26)),
            qPrintable(name + QStringLiteral(": %1 bytes").arg(content.size())));
    }
    // How many files are kept depends on timing, so the number is only logged and not checked.
    qInfo("backup under four writers: %d appended blocks, %d made files kept", int(appended.size() / kBlock), kept);
}

KW_TEST_GUILESS_MAIN(TestBackupBusy)
#include "tst_backupbusy.moc"
