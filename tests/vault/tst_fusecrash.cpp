#include "mounttestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynciphers.h"
#include "vynfile.h"
#include "vynjournal.h"
#include "vynvault.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

QString python()
{
    return QFileInfo::exists("/usr/bin/python3") ? QString("/usr/bin/python3") : QString("python3");
}

// A file's content read back through the item, or a marker that cannot be a content.
QByteArray contentOf(VYNVault *vault, const QString &path, const QString &scratch)
{
    auto *file = qobject_cast<VYNFile *>(vault->findItem(path));
    if (!file)
        return QByteArray();
    const QString target = scratch + "/out.bin";
    QFile::remove(target);
    try {
        file->decrypt(target);
    } catch (const std::exception &e) {
        return QByteArray("<error ") + e.what() + ">";
    }
    return readTestFile(target);
}

// 0, or the errno of the first call that failed.
int answerOf(bool ok)
{
    return ok ? 0 : errno;
}

// A file written whole through the mount: open, write and close each answer.
int writeWhole(const QString &path, const QByteArray &data, int flags = O_WRONLY | O_CREAT | O_TRUNC)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (fd < 0)
        return errno;
    const int written = answerOf(::write(fd, data.constData(), size_t(data.size())) == data.size());
    const int closed = answerOf(::close(fd) == 0);
    return written != 0 ? written : closed;
}

qint64 freeOnDrive(const QString &path)
{
    struct statfs st;
    return ::statfs(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.f_bavail) * qint64(st.f_bsize) : -1;
}

void collectNames(VYNItemContainer *folder, const QString &path, QStringList &out)
{
    for (int i = 0; i < folder->childCount(); ++i) {
        VYNItem *child = folder->childAt(i);
        out << path + "/" + child->getName();
        if (auto *sub = qobject_cast<VYNItemContainer *>(child))
            collectNames(sub, path + "/" + child->getName(), out);
    }
}

}

// A vault served by a child process through its mount, written by ordinary programs, and the
// child killed: what an fsync answered, and what was there before, is there after a load.
class TestFuseCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void killedMountKeepsWhatWasPromised_data();
    void killedMountKeepsWhatWasPromised();
    void fullDriveKeepsWhatAnsweredZero_data();
    void fullDriveKeepsWhatAnsweredZero();

private:
    bool startHelper(const QString &how, int autosaveMs);
    void killHelper();
    bool runWork(const QString &phase, const QString &mode, int killAfterMs);
    // grown: /old/grown.bin was grown past the drive's space and then fsynced.
    void checkVault(bool afterWork, bool grown = false);
    // Nothing left of a file removed while open once the load's first save has run: no item,
    // no stored data.
    void checkHeldFileGone();
    // Entries of the journal the killed process left, read as the next load reads them.
    int journalEntries();

    QTemporaryDir tmp;
    QString home;
    QString source;
    QString fuseReason;
    VYNKey key = VYNKey::fromHex(QString(256, 'b'));
    QString dir;
    QString name;
    ServedMount served;
    QString &point = served.point;
    std::unique_ptr<Tmpfs> drive; // a small drive under the vault, for the runs that fill it
    QString room; // a file beside the vault on that drive, removed to make room
    QHash<QString, QByteArray> files;
};

void TestFuseCrash::initTestCase()
{
    QVERIFY(tmp.isValid());
    home = tmp.path() + "/home";
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", home.toUtf8());
    const int fd = ::open("/dev/fuse", O_RDWR);
    if (fd < 0)
        fuseReason = QString("/dev/fuse cannot be opened: ") + strerror(errno);
    else
        ::close(fd);
    source = tmp.path() + "/source";
    const QList<QPair<QString, int>> sizes { { "old-keep.bin", 100000 }, { "old-doc1.txt", 3000 },
        { "old-doc2.txt", 4000 }, { "old-gone.txt", 5000 }, { "new-doc1.txt", 3500 }, { "new-doc2.txt", 4500 },
        { "f0.bin", 1 }, { "f1.bin", 700 }, { "f2.bin", 65536 }, { "f3.bin", 200001 }, { "f4.bin", 12 },
        { "u0.bin", 1000 }, { "u1.bin", 70000 }, { "u2.bin", 300 }, { "big.bin", 8 << 20 } };
    quint32 seed = 1;
    for (const auto &entry : sizes) {
        files.insert(entry.first, randomBytes(entry.second, seed++));
        QVERIFY(writeTestFile(source + "/" + entry.first, files.value(entry.first)));
    }
}

void TestFuseCrash::cleanup()
{
    VYNVault::setTiming(VaultTiming());
    killHelper();
    drive.reset();
    room.clear();
}

bool TestFuseCrash::startHelper(const QString &how, int autosaveMs)
{
    return served.start(FUSE_CRASH_HELPER, { dir, name, how, QString::number(autosaveMs) }, key.toHex().toLatin1());
}

void TestFuseCrash::killHelper()
{
    served.kill();
}

// Runs the work script; the helper is killed once it has said "synced" and killAfterMs passed.
bool TestFuseCrash::runWork(const QString &phase, const QString &mode, int killAfterMs)
{
    QProcess work;
    work.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments { QFINDTESTDATA("fusecrashwork.py"), point, source, phase, mode };
    if (!room.isEmpty())
        arguments << room;
    work.start(python(), arguments);
    if (!work.waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!work.canReadLine() && work.state() != QProcess::NotRunning && clock.elapsed() < 60000)
        work.waitForReadyRead(50);
    const bool synced = work.readLine().trimmed() == "synced";
    if (synced && killAfterMs > 0)
        QTest::qSleep(killAfterMs);
    killHelper();
    work.kill();
    work.waitForFinished(5000);
    return synced;
}

int TestFuseCrash::journalEntries()
{
    VaultSetup setup(dir, key, name);
    VYNVault *vault = setup.open(key);
    if (!vault)
        return -1;
    const VYNJournal::ReadResult found = VYNJournal::read(readTestFile(dir + "/journal.dat"), vault->getUuid(),
        VYNJournal::indexIdentity(dir + "/index.dat"), vault->getCipherId(), key);
    return found.status == VYNJournal::Usable ? found.payloads.size() : 0;
}

void TestFuseCrash::checkVault(bool afterWork, bool grown)
{
    VaultServices::setMountType(VaultServices::MountNone);
    VaultSetup setup(dir, key, name);
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    const QString scratch = tmp.path() + "/scratch";
    QVERIFY(QDir().mkpath(scratch));
    QCOMPARE(contentOf(vault, "/old/keep.bin", scratch), files.value("old-keep.bin"));
    if (!afterWork) {
        for (const QString &doc : QStringList { "doc1.txt", "doc2.txt", "gone.txt" })
            QCOMPARE(contentOf(vault, "/old/" + doc, scratch), files.value("old-" + doc));
        return;
    }
    // Saved by its folder's fsync after the rename.
    QCOMPARE(contentOf(vault, "/old/doc1.txt", scratch), files.value("new-doc1.txt"));
    if (grown) {
        // Listed with the size its stored data holds, as the fsync after the failed grow promised:
        // a growth the drive cannot hold writes nothing.
        auto *file = qobject_cast<VYNFile *>(vault->findItem("/old/grown.bin"));
        QVERIFY(file);
        const qint64 held = QFileInfo(file->getFullPhysicalFileName()).size() - 512;
        QCOMPARE(held, qint64(6));
        QCOMPARE(file->getSize(), held);
        QCOMPARE(contentOf(vault, "/old/grown.bin", scratch), QByteArray("before") + QByteArray(int(held) - 6, '\0'));
    }
    // Unsaved changes: the old document whole, or the new one whole.
    const QByteArray doc2 = contentOf(vault, "/old/doc2.txt", scratch);
    QVERIFY2(doc2 == files.value("old-doc2.txt") || doc2 == files.value("new-doc2.txt"), doc2.left(40).constData());
    const QByteArray gone = contentOf(vault, "/old/gone.txt", scratch);
    QVERIFY(!vault->findItem("/old/gone.txt") || gone == files.value("old-gone.txt"));
    for (int i = 0; i < 5; ++i) {
        const QString f = QString("f%1.bin").arg(i);
        QCOMPARE(contentOf(vault, "/new/" + f, scratch), files.value(f));
    }
    // Never fsynced: absent, whole or cut short, never other bytes.
    QStringList names;
    collectNames(vault, QString(), names);
    for (const QString &path : qAsConst(names)) {
        QVERIFY2(!path.endsWith(".tmp"), qPrintable(path));
        const QString base = path.mid(path.lastIndexOf('/') + 1);
        QString from;
        if (base.startsWith('u') || base == "big.bin")
            from = base;
        else if (path.count('/') == 1 && (base.startsWith('c') || base.startsWith('r')))
            from = "u0.bin";
        if (from.isEmpty())
            continue;
        const QByteArray content = contentOf(vault, path, scratch);
        QVERIFY2(files.value(from).startsWith(content), qPrintable(path));
    }
    // What an index or the journal names still has its data.
    for (const QString &path : qAsConst(names)) {
        if (auto *file = qobject_cast<VYNFile *>(vault->findItem(path)))
            QVERIFY2(QFileInfo::exists(file->getFullPhysicalFileName()), qPrintable(path));
    }
}

void TestFuseCrash::checkHeldFileGone()
{
    VaultServices::setMountType(VaultServices::MountNone);
    VaultSetup setup(dir, key, name);
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QVERIFY(!vault->findItem("/old/held.bin"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QDirIterator stored(dir, QDir::Files, QDirIterator::Subdirectories);
    while (stored.hasNext()) {
        const QString path = stored.next();
        QString header;
        QDateTime time;
        int cipher = 0;
        if (readFileHeader(path, &time, &header, &cipher, key) == 0)
            QVERIFY2(!header.endsWith("held.bin"), qPrintable(path));
    }
}

void TestFuseCrash::killedMountKeepsWhatWasPromised_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("autosaveMs");
    QTest::addColumn<int>("killAfterMs");
    QTest::addColumn<bool>("onlyJournalled"); // the promises were in the journal alone at the kill
    // No autosave in ten minutes: nothing but the journal holds the promises at the kill.
    const int never = 600000;
    QTest::newRow("right after the fsyncs") << "stop" << 0 << 0 << false;
    QTest::newRow("during a later write") << "write" << 0 << 150 << false;
    QTest::newRow("during index saves") << "churn" << 20 << 300 << false;
    QTest::newRow("during index saves, later") << "churn" << 20 << 900 << false;
    QTest::newRow("right after fsyncs kept in the journal alone") << "stop" << never << 0 << true;
    QTest::newRow("during journal appends") << "appends" << never << 200 << true;
    QTest::newRow("during journal appends, later") << "appends" << never << 700 << true;
    QTest::newRow("during folds of the journal") << "fold" << 20 << 300 << false;
    QTest::newRow("during folds of the journal, later") << "fold" << 20 << 900 << false;
    // On a small drive that the grow fills.
    QTest::newRow("right after an fsync past a failed grow") << "grow" << 20 << 0 << false;
    QTest::newRow("a removed file still open") << "held" << never << 0 << true;
}

void TestFuseCrash::killedMountKeepsWhatWasPromised()
{
    QFETCH(QString, mode);
    QFETCH(int, autosaveMs);
    QFETCH(int, killAfterMs);
    QFETCH(bool, onlyJournalled);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    static int serial = 0;
    ++serial;
    dir = tmp.path() + QString("/vaults/%1").arg(serial);
    name = QString("Crash %1").arg(serial);
    if (mode == "grow") {
        drive = std::make_unique<Tmpfs>(tmp.path() + QString("/drives/%1").arg(serial), "size=8m");
        KW_NEED_TMPFS(*drive);
        dir = tmp.path() + QString("/drives/%1/vault").arg(serial);
        room = tmp.path() + QString("/drives/%1/room").arg(serial);
        QVERIFY(writeTestFile(room, QByteArray(1536 * 1024, 'r')));
    }

    // The documents a user had: written and fsynced, then the program killed.
    if (!startHelper("create", 0))
        QSKIP("the mount did not come up in this environment");
    QVERIFY(runWork("before", "stop", 0));
    checkVault(false);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(startHelper("open", autosaveMs));
    QVERIFY(runWork("after", mode, killAfterMs));
    if (onlyJournalled)
        QVERIFY(journalEntries() > 0);
    checkVault(true, mode == "grow");
    if (mode == "held")
        checkHeldFileGone();
}

void TestFuseCrash::fullDriveKeepsWhatAnsweredZero_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("ended as Exit Anyway does") << false;
    QTest::newRow("killed right after an fsync") << true;
}

// Programs on the mount fill the vault's drive, and the changes around that moment are each
// answered; whatever answered 0 is there after the next load (for a kill: what an fsync answered),
// and the room the full drive took is given back by a deletion at once.
void TestFuseCrash::fullDriveKeepsWhatAnsweredZero()
{
    QFETCH(bool, killed);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    static int serial = 100;
    ++serial;
    const QString drivePath = tmp.path() + QString("/drives/%1").arg(serial);
    drive = std::make_unique<Tmpfs>(drivePath, "size=32m");
    KW_NEED_TMPFS(*drive);
    dir = drivePath + "/vault";
    name = QString("Full %1").arg(serial);
    // No autosave: only the end (or the fsync) saves what the calls changed.
    if (!startHelper("create", 600000))
        QSKIP("the mount did not come up in this environment");

    const QByteArray doc = files.value("new-doc1.txt");
    QCOMPARE(writeWhole(point + "/a.txt", doc), 0);
    // dd until the drive is full.
    qint64 filled = 0;
    int fillAnswer = 0;
    {
        const int fd = ::open(QFile::encodeName(point + "/fill.bin").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        const QByteArray chunk(1 << 20, 'f');
        for (int i = 0; i < 64 && fillAnswer == 0; ++i) {
            const ssize_t n = ::write(fd, chunk.constData(), size_t(chunk.size()));
            if (n < 0)
                fillAnswer = errno;
            else
                filled += n;
        }
        ::close(fd);
    }
    QCOMPARE(fillAnswer, ENOSPC);
    QVERIFY(filled > 0);
    // The mount tells programs that the drive is full: the room kept is not theirs.
    QVERIFY2(freeOnDrive(point) < (1 << 20), qPrintable(QString::number(freeOnDrive(point))));
    const int mkdirAnswer = answerOf(::mkdir(QFile::encodeName(point + "/later").constData(), 0700) == 0);
    const int appendAnswer = writeWhole(point + "/a.txt", "more", O_WRONLY | O_APPEND);
    const int renameAnswer = answerOf(
        ::rename(QFile::encodeName(point + "/a.txt").constData(), QFile::encodeName(point + "/b.txt").constData())
        == 0);
    for (const int answer : { mkdirAnswer, appendAnswer, renameAnswer })
        QVERIFY2(answer == 0 || answer == ENOSPC, strerror(answer));
    const QString docPath = renameAnswer == 0 ? "/b.txt" : "/a.txt";
    // Growth the drive can no longer hold beside the next save, by truncate and by a write past
    // the end: refused before anything is written.
    const QByteArray docFile = QFile::encodeName(point + docPath);
    QCOMPARE(answerOf(::truncate(docFile.constData(), 4 << 20) == 0), ENOSPC);
    {
        const int fd = ::open(docFile.constData(), O_WRONLY);
        QVERIFY(fd >= 0);
        QCOMPARE(answerOf(::pwrite(fd, "x", 1, 2 << 20) == 1), ENOSPC);
        ::close(fd);
    }
    const QByteArray expected = appendAnswer == 0 ? doc + "more" : doc;

    if (killed) {
        // A promise on the nearly full drive is answered, and kept.
        const int fd = ::open(QFile::encodeName(point + docPath).constData(), O_RDWR);
        QVERIFY(fd >= 0);
        QCOMPARE(answerOf(::fsync(fd) == 0), 0);
        ::close(fd);
        killHelper();
    } else {
        served.helper.write("exit\n");
        QVERIFY(served.helper.waitForFinished(20000));
        const QByteArray said = served.helper.readAll();
        QVERIFY2(said.contains("saved 0"), said.constData());
        killHelper();
    }

    {
        VaultServices::setMountType(VaultServices::MountNone);
        VaultSetup setup(dir, key, name);
        VYNVault *vault = setup.open(key);
        QVERIFY(vault);
        QCOMPARE(vault->load(), int(VYNException::NoError));
        const QString scratch = tmp.path() + "/scratch";
        QVERIFY(QDir().mkpath(scratch));
        QCOMPARE(contentOf(vault, docPath, scratch), expected);
        if (!killed) {
            QCOMPARE(vault->findItem("/later") != nullptr, mkdirAnswer == 0);
            auto *fill = qobject_cast<VYNFile *>(vault->findItem("/fill.bin"));
            QVERIFY(fill);
            QCOMPARE(fill->getSize(), filled);
        }
        // Room left, or the data no index names told.
        vault->leftoverCheck().waitForFinished();
        QVERIFY(freeOnDrive(dir) >= VaultRoom::Margin || !vault->takeLeftoverNotice().isEmpty());
        QVERIFY(vault->findItem("/fill.bin"));
    }

    // A deletion on the full drive gives the room back at once: the autosave's own pace would
    // take a minute here.
    VaultTiming slow;
    slow.heartbeat = 100;
    slow.autosave = 60000;
    slow.saveRestart = 60000;
    slow.saveWaitStep = 10;
    VYNVault::setTiming(slow);
    VaultServices::setMountType(1);
    VaultSetup setup(dir, key, name);
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QVERIFY(vault->isMounted());
    const QString mounted = vault->getMountDir();
    QVERIFY(waitForMount(mounted));
    const qint64 before = freeOnDrive(dir);
    QCOMPARE(answerOf(::unlink(QFile::encodeName(mounted + "/fill.bin").constData()) == 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(freeOnDrive(dir) >= before + filled / 2, 10000);
    setup.drop();
    VYNVault::setTiming(VaultTiming());
    VaultServices::setMountType(VaultServices::MountNone);
    detachLeftMounts(mounted);
}

KW_TEST_GUILESS_MAIN(TestFuseCrash)
#include "tst_fusecrash.moc"
