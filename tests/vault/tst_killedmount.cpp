// What a real mount answered 0 is there after the program holding it is killed (SIGKILL) and the
// vault loaded afresh, with no save in between: data changes, tree changes, and a database's
// commits; the same on a drive that refuses advisory locks, where the token stands in for the lock.
// A second program reading the vault meanwhile answers its reads without EIO.

#include "killshim.h"
#include "mounttestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynvault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <tuple>
#include <unistd.h>

namespace {

// No autosave while the test runs: whatever is kept, the answers kept.
const QString noAutosave = QStringLiteral("600000");
const int docSize = 200000;

// 0, or the errno of the call.
int answer(bool ok)
{
    return ok ? 0 : errno;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Opens, runs the steps on the descriptor and closes; the first errno, else 0.
template<typename Steps> int onFile(const QString &path, int flags, Steps &&steps)
{
    const int fd = ::open(encoded(path).constData(), flags | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const int done = steps(fd);
    const int closed = answer(::close(fd) == 0);
    return done != 0 ? done : closed;
}

int writeAt(int fd, const QByteArray &bytes, off_t at)
{
    return answer(::pwrite(fd, bytes.constData(), size_t(bytes.size()), at) == bytes.size());
}

// The file read whole through a mount, or a marker with the errno of the read that failed.
QByteArray readThrough(const QString &path)
{
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<open: " + QByteArray(strerror(errno)) + ">";
    QByteArray out;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            out = "<read: " + QByteArray(strerror(errno)) + ">";
            break;
        }
        if (n == 0)
            break;
        out.append(buffer, int(n));
    }
    ::close(fd);
    return out;
}

// One copy of the program serving the vault through its mount, under a home of its own.
struct Program
{
    ServedMount served;

    // Killed at once after its killAtWrite-th positioned write, when given; lockless: the drive
    // refuses advisory locks, and the program writes under its token.
    bool start(const QString &dir, const QString &home, const VYNKey &key, const QString &autosave, int killAtWrite = 0,
        bool lockless = false, const QStringList &more = {})
    {
        QDir().mkpath(home);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        if (killAtWrite > 0)
            environment = killAtEnvironment("pwrite", killAtWrite, environment);
        served.helper.setProcessEnvironment(environment);
        QStringList arguments { dir, "Work", "open", autosave };
        if (lockless)
            arguments << "token";
        arguments << more;
        return served.start(FUSE_CRASH_HELPER, arguments, key.toHex().toLatin1());
    }
    QString at(const QString &path) const { return served.point + path; }
    ~Program() { served.kill(); }
};

}

class TestKilledMount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void aDataChangeOutlivesTheKill_data();
    void aDataChangeOutlivesTheKill();
    void aTreeChangeOutlivesTheKill_data();
    void aTreeChangeOutlivesTheKill();
    void aDatabaseKeepsEveryCommitThroughKills_data();
    void aDatabaseKeepsEveryCommitThroughKills();
    void theReaderAnswersWhileTheWriterRewrites_data();
    void theReaderAnswersWhileTheWriterRewrites();
    void aChangeOnAFullDriveIsKeptOrNotMade_data();
    void aChangeOnAFullDriveIsKeptOrNotMade();
    void aGrowthKilledPartWayLeavesTheOldOrTheNewLength_data();
    void aGrowthKilledPartWayLeavesTheOldOrTheNewLength();
    void emptyingAFileOnAFullDriveKeepsOneOfItsContents_data();
    void emptyingAFileOnAFullDriveKeepsOneOfItsContents();
    void aChangeDuringASaveOutlivesTheKill_data();
    void aChangeDuringASaveOutlivesTheKill();

private:
    // A saved vault with /doc.bin (docSize random bytes), /Sub/ and /Empty/.
    QString savedVault(const QString &label);
    // The same at dir, its file of content.
    bool savedVaultAt(const QString &dir, const QByteArray &content);
    // The vault as the next program loads it; null when it does not load.
    VYNVault *loadAfresh(VaultSetup &setup);

    QTemporaryDir tmp;
    QString fuseReason;
    VYNKey key = VYNKey::fromHex(QString(256, 'c'));
    QByteArray doc;
};

void TestKilledMount::initTestCase()
{
    QVERIFY(tmp.isValid());
    fuseReason = fuseUnusableReason();
    doc = randomBytes(docSize, 78);
}

void TestKilledMount::cleanup()
{
    VaultServices::setMountType(VaultServices::MountNone);
}

QString TestKilledMount::savedVault(const QString &label)
{
    const QString dir = tmp.path() + "/vaults/" + label;
    VaultServices::setMountType(VaultServices::MountNone);
    if (!makeSavedVault(dir, key, { "Sub/", "Empty/", "doc.bin" }, tmp.path() + "/sources/" + label, doc))
        return QString();
    return dir;
}

bool TestKilledMount::savedVaultAt(const QString &dir, const QByteArray &content)
{
    VaultServices::setMountType(VaultServices::MountNone);
    return makeSavedVault(dir, key, { "Sub/", "Empty/", "doc.bin" }, dir + "-sources", content);
}

VYNVault *TestKilledMount::loadAfresh(VaultSetup &setup)
{
    VaultServices::setMountType(VaultServices::MountNone);
    VYNVault *vault = setup.open(key);
    return vault && vault->load() == VYNException::NoError ? vault : nullptr;
}

void TestKilledMount::aDataChangeOutlivesTheKill_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("lockless");
    const QByteArray ten("ten bytes!");
    const QByteArray same = randomBytes(docSize, 79);
    const QList<std::tuple<const char *, QString, QByteArray>> rows {
        { "truncated to zero and written", "ftruncate", ten },
        { "opened with O_TRUNC and written", "trunc-open", ten },
        { "truncated by name and written", "truncate", ten },
        { "appended", "append", doc + ten },
        { "written past the end", "past-end", doc + QByteArray(5000, '\0') + ten },
        { "overwritten, same length", "same-length", same },
    };
    for (const bool lockless : { false, true }) {
        for (const auto &row : rows) {
            QTest::addRow("%s%s", std::get<0>(row), lockless ? ", no locks" : "")
                << std::get<1>(row) << std::get<2>(row) << lockless;
        }
    }
}

// The saved 200,000-byte file changed through the mount of a new process, every call answered
// 0, and the process killed before any save: the next load reads the new content.
void TestKilledMount::aDataChangeOutlivesTheKill()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, expected);
    QFETCH(bool, lockless);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const QString label = change + (lockless ? "-lockless" : "");
    const QString dir = savedVault("data-" + label);
    QVERIFY(!dir.isEmpty());
    Program program;
    QVERIFY(program.start(dir, tmp.path() + "/home-data-" + label, key, noAutosave, 0, lockless));
    const QString path = program.at("/doc.bin");
    const QByteArray ten("ten bytes!");
    int answered = -1;
    if (change == "ftruncate") {
        answered = onFile(path, O_RDWR, [&](int fd) {
            const int cut = answer(::ftruncate(fd, 0) == 0);
            return cut != 0 ? cut : writeAt(fd, ten, 0);
        });
    } else if (change == "trunc-open") {
        answered = onFile(path, O_WRONLY | O_TRUNC, [&](int fd) { return writeAt(fd, ten, 0); });
    } else if (change == "truncate") {
        answered = answer(::truncate(encoded(path).constData(), 0) == 0);
        if (answered == 0)
            answered = onFile(path, O_WRONLY, [&](int fd) { return writeAt(fd, ten, 0); });
    } else if (change == "append") {
        answered = onFile(path, O_WRONLY | O_APPEND,
            [&](int fd) { return answer(::write(fd, ten.constData(), size_t(ten.size())) == ten.size()); });
    } else if (change == "past-end") {
        answered = onFile(path, O_WRONLY, [&](int fd) { return writeAt(fd, ten, docSize + 5000); });
    } else {
        answered = onFile(path, O_WRONLY, [&](int fd) { return writeAt(fd, expected, 0); });
    }
    QCOMPARE(answered, 0);
    program.served.kill();

    VaultSetup setup(dir, key);
    VYNVault *vault = loadAfresh(setup);
    QVERIFY(vault);
    auto *file = qobject_cast<VYNFile *>(vault->findItem("/doc.bin"));
    QVERIFY(file);
    QCOMPARE(file->getSize(), qint64(expected.size()));
    QCOMPARE(decryptedContent(file, tmp.path() + "/out/" + label), expected);
}

void TestKilledMount::aTreeChangeOutlivesTheKill_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("lockless");
    for (const bool lockless : { false, true }) {
        for (const char *change :
            { "unlink", "rename", "move", "create", "mkdir", "rmdir", "time set", "20 files and sync" })
            QTest::addRow("%s%s", change, lockless ? ", no locks" : "") << QString(change) << lockless;
    }
}

// Each change answered 0 through the mount, the program killed at once: the next load has it.
void TestKilledMount::aTreeChangeOutlivesTheKill()
{
    QFETCH(QString, change);
    QFETCH(bool, lockless);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const QString label = QString(change).replace(' ', '-') + (lockless ? "-lockless" : "");
    const QString dir = savedVault("tree-" + label);
    QVERIFY(!dir.isEmpty());
    Program program;
    QVERIFY(program.start(dir, tmp.path() + "/home-tree-" + label, key, noAutosave, 0, lockless));
    const qint64 stamp = 978307200; // 2001-01-01 00:00 UTC
    int answered = -1;
    if (change == "unlink") {
        answered = answer(::unlink(encoded(program.at("/doc.bin")).constData()) == 0);
    } else if (change == "rename") {
        answered = answer(
            ::rename(encoded(program.at("/doc.bin")).constData(), encoded(program.at("/renamed.bin")).constData())
            == 0);
    } else if (change == "move") {
        answered = answer(
            ::rename(encoded(program.at("/doc.bin")).constData(), encoded(program.at("/Sub/moved.bin")).constData())
            == 0);
    } else if (change == "create") {
        answered = onFile(
            program.at("/Sub/new.txt"), O_WRONLY | O_CREAT | O_EXCL, [](int fd) { return writeAt(fd, "made", 0); });
    } else if (change == "mkdir") {
        answered = answer(::mkdir(encoded(program.at("/Sub/Made")).constData(), 0700) == 0);
    } else if (change == "rmdir") {
        answered = answer(::rmdir(encoded(program.at("/Empty")).constData()) == 0);
    } else if (change == "time set") {
        const struct timespec times[2] = { { stamp, 0 }, { stamp, 0 } };
        answered = answer(::utimensat(AT_FDCWD, encoded(program.at("/doc.bin")).constData(), times, 0) == 0);
    } else {
        for (int i = 0; i < 20 && answered <= 0; ++i) {
            answered = onFile(program.at(QString("/Sub/f%1.txt").arg(i)), O_WRONLY | O_CREAT | O_TRUNC,
                [i](int fd) { return writeAt(fd, "file " + QByteArray::number(i), 0); });
        }
        ::sync();
    }
    QCOMPARE(answered, 0);
    program.served.kill();

    VaultSetup setup(dir, key);
    VYNVault *vault = loadAfresh(setup);
    QVERIFY(vault);
    const QString out = tmp.path() + "/out/tree-" + label;
    if (change == "unlink") {
        QVERIFY(!vault->findItem("/doc.bin"));
    } else if (change == "rename" || change == "move") {
        QVERIFY(!vault->findItem("/doc.bin"));
        const QString now = change == "rename" ? "/renamed.bin" : "/Sub/moved.bin";
        QCOMPARE(decryptedContent(vault->findItem(now), out), doc);
    } else if (change == "create") {
        QCOMPARE(decryptedContent(vault->findItem("/Sub/new.txt"), out), QByteArray("made"));
    } else if (change == "mkdir") {
        QVERIFY(qobject_cast<VYNItemContainer *>(vault->findItem("/Sub/Made")));
    } else if (change == "rmdir") {
        QVERIFY(!vault->findItem("/Empty"));
    } else if (change == "time set") {
        QVERIFY(vault->findItem("/doc.bin"));
        QCOMPARE(vault->findItem("/doc.bin")->getModified().toSecsSinceEpoch(), stamp);
    } else {
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(decryptedContent(vault->findItem(QString("/Sub/f%1.txt").arg(i)), out),
                "file " + QByteArray::number(i));
        }
    }
}

// sqlite in DELETE journal mode with synchronous=FULL commits a row, and the program holding the
// mount is killed right after: the next program finds every committed row and a sound database.
void TestKilledMount::aDatabaseKeepsEveryCommitThroughKills_data()
{
    QTest::addColumn<bool>("lockless");
    QTest::newRow("locked") << false;
    QTest::newRow("no locks") << true;
}

void TestKilledMount::aDatabaseKeepsEveryCommitThroughKills()
{
    QFETCH(bool, lockless);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const QString sqlite = QStandardPaths::findExecutable("sqlite3");
    if (sqlite.isEmpty())
        QSKIP("the sqlite3 program is not installed (Debian package sqlite3)");
    const QString label = lockless ? "sqlite-lockless" : "sqlite";
    const QString dir = savedVault(label);
    QVERIFY(!dir.isEmpty());
    const auto run = [&](const QString &db, const QString &sql) {
        QProcess p;
        p.start(sqlite, { "-batch", db, sql });
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            return "<failed: " + p.readAllStandardError() + ">";
        return p.readAllStandardOutput().trimmed();
    };
    const QString pragmas = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; ";
    const int kills = 20;
    for (int round = 0; round <= kills; ++round) {
        Program program;
        QVERIFY(program.start(dir, tmp.path() + "/home-" + label, key, "0", 0, lockless));
        // Without locks the killed program's token stands until it is stale: read-only until then.
        if (lockless)
            QVERIFY(program.served.waitForAccess({ VaultWriteLock::Unsupported }, 30000));
        const QString db = program.at("/Sub/db.sqlite");
        if (round == 0) {
            QCOMPARE(run(db, pragmas + "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT);"), QByteArray("delete"));
        } else {
            QCOMPARE(run(db, "SELECT count(*) FROM t;"), QByteArray::number(round));
            QCOMPARE(run(db, "PRAGMA integrity_check;"), QByteArray("ok"));
        }
        if (round == kills)
            break;
        QCOMPARE(
            run(db,
                pragmas
                    + QString("BEGIN; INSERT INTO t (v) VALUES ('%1 %2'); COMMIT;").arg(round).arg(QString(300, 'r'))),
            QByteArray("delete"));
        program.served.kill();
    }
}

void TestKilledMount::theReaderAnswersWhileTheWriterRewrites_data()
{
    QTest::addColumn<bool>("heldOpen"); // the reader's file open from before the change
    QTest::addColumn<bool>("sameLength");
    QTest::newRow("shrunk and rewritten") << false << false;
    QTest::newRow("shrunk and rewritten, held open") << true << false;
    QTest::newRow("rewritten, same length") << false << true;
}

// Two programs on one vault: the writer shrinks and rewrites the file through its mount without a
// save; the reader's reads answer, with what is there or with what it followed last, never EIO.
void TestKilledMount::theReaderAnswersWhileTheWriterRewrites()
{
    QFETCH(bool, heldOpen);
    QFETCH(bool, sameLength);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const QString label = QString("reader-%1-%2").arg(heldOpen).arg(sameLength);
    const QString dir = savedVault(label);
    QVERIFY(!dir.isEmpty());
    Program writer;
    Program reader;
    QVERIFY(writer.start(dir, tmp.path() + "/home-w-" + label, key, noAutosave));
    QVERIFY(reader.start(dir, tmp.path() + "/home-r-" + label, key, noAutosave));
    int held = -1;
    if (heldOpen) {
        held = ::open(encoded(reader.at("/doc.bin")).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
    }
    const QByteArray rewritten = sameLength ? randomBytes(docSize, 80) : QByteArray("ten bytes!");
    QCOMPARE(onFile(writer.at("/doc.bin"), O_RDWR,
                 [&](int fd) {
                     const int cut = sameLength ? 0 : answer(::ftruncate(fd, 0) == 0);
                     return cut != 0 ? cut : writeAt(fd, rewritten, 0);
                 }),
        0);
    QByteArray seen;
    if (held >= 0) {
        QByteArray buffer(docSize, '\0');
        const ssize_t n = ::pread(held, buffer.data(), size_t(buffer.size()), 0);
        seen = n < 0 ? "<read: " + QByteArray(strerror(errno)) + ">" : buffer.left(int(n));
        ::close(held);
    } else {
        seen = readThrough(reader.at("/doc.bin"));
    }
    QVERIFY2(!seen.startsWith("<"), seen.constData());
    if (!sameLength)
        QVERIFY2(seen == doc || seen == rewritten, qPrintable(QString("%1 bytes").arg(seen.size())));
    else
        QCOMPARE(seen.size(), docSize);
}

namespace {

// What the mount lists at the top and in /Sub.
QStringList listing(const QString &point)
{
    const auto names = [](const QString &at) { return QDir(at).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
    return names(point) + QStringList { "--" } + names(point + "/Sub");
}

qint64 freeBytes(const QString &path)
{
    struct statvfs st;
    return ::statvfs(encoded(path).constData(), &st) == 0 ? qint64(st.f_bavail) * qint64(st.f_frsize) : -1;
}

}

void TestKilledMount::aChangeOnAFullDriveIsKeptOrNotMade_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : { "unlink", "create", "rename", "append" })
        QTest::newRow(change) << QString(change);
}

// On a drive another program filled, a change through the mount either answers 0 and is there
// after a kill and a fresh load, or answers ENOSPC and is not made: not in the listing, not after
// the load. A refused removal works once room is made, and gives the room of its data back.
void TestKilledMount::aChangeOnAFullDriveIsKeptOrNotMade()
{
    QFETCH(QString, change);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const QString drivePath = tmp.path() + "/full-" + change;
    Tmpfs drive(drivePath, "size=8m");
    KW_NEED_TMPFS(drive);
    const QString dir = drivePath + "/vault";
    const QByteArray big = randomBytes(1024 * 1024, 81);
    QVERIFY(savedVaultAt(dir, big));
    Program program;
    QVERIFY(program.start(dir, tmp.path() + "/home-full-" + change, key, noAutosave));
    const QStringList before = listing(program.at(""));
    const QString filler = drivePath + "/filler";
    QVERIFY(fillDrive(filler));
    int answered = -1;
    if (change == "unlink")
        answered = answer(::unlink(encoded(program.at("/doc.bin")).constData()) == 0);
    else if (change == "create")
        answered = onFile(program.at("/Sub/new.txt"), O_WRONLY | O_CREAT | O_EXCL, [](int) { return 0; });
    else if (change == "append")
        answered = onFile(
            program.at("/doc.bin"), O_WRONLY | O_APPEND, [](int fd) { return answer(::write(fd, "more", 4) == 4); });
    else
        answered = answer(
            ::rename(encoded(program.at("/doc.bin")).constData(), encoded(program.at("/Sub/moved.bin")).constData())
            == 0);
    qInfo() << change << "answered" << std::strerror(answered);
    QVERIFY2(answered == 0 || answered == ENOSPC, std::strerror(answered));
    const bool made = answered == 0;
    if (!made)
        QCOMPARE(listing(program.at("")), before);
    QVERIFY(QFile::remove(filler));
    if (!made && change == "unlink") {
        const qint64 freeBefore = freeBytes(drivePath);
        QCOMPARE(answer(::unlink(encoded(program.at("/doc.bin")).constData()) == 0), 0);
        // The data go once the index that no longer names them is saved.
        const int root = ::open(encoded(program.at("")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(root >= 0);
        QCOMPARE(answer(::fsync(root) == 0), 0);
        ::close(root);
        QTRY_VERIFY_WITH_TIMEOUT(freeBytes(drivePath) > freeBefore + big.size() / 2, 10000);
    }
    program.served.kill();

    VaultSetup setup(dir, key);
    VYNVault *vault = loadAfresh(setup);
    QVERIFY(vault);
    const QString out = tmp.path() + "/out/full-" + change;
    if (change == "unlink") {
        QVERIFY(!vault->findItem("/doc.bin"));
    } else if (change == "create") {
        QCOMPARE(vault->findItem("/Sub/new.txt") != nullptr, made);
    } else if (change == "append") {
        QCOMPARE(decryptedContent(vault->findItem("/doc.bin"), out), made ? big + "more" : big);
    } else {
        QCOMPARE(vault->findItem("/doc.bin") == nullptr, made);
        QCOMPARE(decryptedContent(vault->findItem(made ? "/Sub/moved.bin" : "/doc.bin"), out), big);
    }
}

void TestKilledMount::aGrowthKilledPartWayLeavesTheOldOrTheNewLength_data()
{
    QTest::addColumn<bool>("byName");
    QTest::newRow("through its descriptor") << false;
    QTest::newRow("by name") << true;
}

// The saved file grown by 8 MiB of zeros, the program killed part-way through the zeros: the next
// load has the file at its old length or at its new one, never between, and its first open tells
// no damage.
void TestKilledMount::aGrowthKilledPartWayLeavesTheOldOrTheNewLength()
{
    QFETCH(bool, byName);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    if (!killShimUsable())
        QSKIP("the kill shim cannot be preloaded into a sanitizer build");
    const QString label = byName ? "growth-by-name" : "growth";
    const QString dir = savedVault(label);
    QVERIFY(!dir.isEmpty());
    const qint64 grownSize = 8 << 20;
    {
        Program program;
        // The journal's room and entry, then the zeros: 256 KiB each write.
        QVERIFY(program.start(dir, tmp.path() + "/home-" + label, key, noAutosave, 12));
        const QByteArray path = encoded(program.at("/doc.bin"));
        int grown = 0;
        if (byName) {
            grown = answer(::truncate(path.constData(), grownSize) == 0);
        } else {
            const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(fd >= 0);
            grown = answer(::ftruncate(fd, grownSize) == 0);
            ::close(fd);
        }
        qInfo() << "ftruncate answered" << std::strerror(grown);
        program.served.helper.waitForFinished(5000);
        QCOMPARE(program.served.helper.exitStatus(), QProcess::CrashExit);
    }

    VaultSetup setup(dir, key);
    VYNVault *vault = loadAfresh(setup);
    QVERIFY(vault);
    auto *file = qobject_cast<VYNFile *>(vault->findItem("/doc.bin"));
    QVERIFY(file);
    const qint64 size = file->getSize();
    QVERIFY2(size == docSize || size == grownSize, qPrintable(QString::number(size)));
    QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), size + FileHeaderSize);
    QSignalSpy told(vault, &VYNVault::storedDataDamaged);
    QVERIFY(file->open(QIODevice::ReadOnly));
    file->release();
    const QByteArray content = decryptedContent(file, tmp.path() + "/out/" + label);
    QCOMPARE(told.count(), 0);
    QCOMPARE(content.left(docSize), doc);
    QCOMPARE(content.size(), int(size));
}

void TestKilledMount::emptyingAFileOnAFullDriveKeepsOneOfItsContents_data()
{
    QTest::addColumn<bool>("changedBefore"); // a change before the drive filled began the journal
    QTest::newRow("first change") << false;
    QTest::newRow("after another change") << true;
}

// A saved 1 MiB file emptied on a drive another program filled: the truncation is refused, or
// answered and then, with room made, "hello" is written and synced. The file holds "hello" or its
// old content through the mount and after a kill and a fresh load, and always opens.
void TestKilledMount::emptyingAFileOnAFullDriveKeepsOneOfItsContents()
{
    QFETCH(bool, changedBefore);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const QString drivePath = tmp.path() + "/full-emptied-" + QString::number(changedBefore);
    Tmpfs drive(drivePath, "size=8m");
    KW_NEED_TMPFS(drive);
    const QString dir = drivePath + "/vault";
    const QByteArray big = randomBytes(1024 * 1024, 82);
    QVERIFY(savedVaultAt(dir, big));
    Program program;
    QVERIFY(program.start(dir, tmp.path() + "/home-full-emptied-" + QString::number(changedBefore), key, noAutosave));
    const QString filler = drivePath + "/filler";
    const QString path = program.at("/doc.bin");
    const int fd = ::open(encoded(path).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(fd >= 0);
    if (changedBefore)
        QCOMPARE(answer(::mkdir(encoded(program.at("/Made")).constData(), 0700) == 0), 0);
    QVERIFY(fillDrive(filler));
    const int cut = answer(::ftruncate(fd, 0) == 0);
    qInfo() << "ftruncate answered" << std::strerror(cut);
    QVERIFY(QFile::remove(filler));
    const QByteArray hello("hello");
    if (cut == 0) {
        QCOMPARE(writeAt(fd, hello, 0), 0);
        QCOMPARE(answer(::fsync(fd) == 0), 0);
    }
    QCOMPARE(answer(::close(fd) == 0), 0);
    const QByteArray expected = cut == 0 ? hello : big;
    const QByteArray seen = readThrough(path);
    QVERIFY2(seen == expected, seen.left(40).constData());
    program.served.kill();

    VaultSetup setup(dir, key);
    VYNVault *vault = loadAfresh(setup);
    QVERIFY(vault);
    QCOMPARE(decryptedContent(
                 vault->findItem("/doc.bin"), tmp.path() + "/out/full-emptied-" + QString::number(changedBefore)),
        expected);
}

namespace {

// The changes of step k, run by a shell in the mount: a folder D<k> with a file, a file of Sub,
// and from step 1 on the file of the step before moved into D<k>; from step 2 on, after the
// save's folders are written (a folder moved or removed while they are makes that save fail),
// the folder of the step before moved into D<k> too. Step 1 removes the saved file, step 2 the
// empty folder.
QString stepChanges(int k)
{
    QString script = QString("set -e; mkdir D%1; printf 'in D%1' > D%1/f.txt; printf 'phase %1' > Sub/p%1.txt").arg(k);
    if (k > 0)
        script += QString("; mv Sub/p%1.txt D%2/moved.txt").arg(k - 1).arg(k);
    if (k > 1)
        script += QString("; mv D%1 D%2/inner").arg(k - 1).arg(k);
    if (k == 1)
        script += "; rm doc.bin";
    if (k == 2)
        script += "; rmdir Empty";
    return script;
}

// Runs them; false when they were not all answered within 30 s (a change that waits for a save
// held on purpose is never answered), or one failed.
bool runStep(const QString &mountPoint, int k)
{
    QProcess shell;
    shell.setWorkingDirectory(mountPoint);
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.start("sh", { "-c", stepChanges(k) });
    const bool answered = shell.waitForFinished(30000);
    if (!answered) {
        qWarning() << "step" << k << "not answered while the save is held";
        ::kill(pid_t(shell.processId()), SIGKILL);
        shell.waitForFinished(5000);
        return false;
    }
    return shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

bool waitForLine(QProcess &process, const QByteArray &wanted, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (process.state() == QProcess::Running && clock.elapsed() < ms) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line == wanted)
                return true;
            qInfo() << "helper:" << line;
        }
        process.waitForReadyRead(100);
    }
    return false;
}

}

void TestKilledMount::aChangeDuringASaveOutlivesTheKill_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("lockless");
    const char *phases[] = { "records taken", "fold noted", "index replaced", "journal begun" };
    for (const bool lockless : { false, true }) {
        for (int phase = 1; phase <= 4; ++phase)
            QTest::addRow("%s%s", phases[phase - 1], lockless ? ", no locks" : "") << phase << lockless;
    }
}

// A full save held at each of its phases in turn, up to one, and changes made through the mount
// at each: every one is answered while the save is held, and after a kill at the last phase the
// next load has them all.
void TestKilledMount::aChangeDuringASaveOutlivesTheKill()
{
    QFETCH(int, phase);
    QFETCH(bool, lockless);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const QString label = QString("during-save-%1%2").arg(phase).arg(lockless ? "-lockless" : "");
    const QString dir = savedVault(label);
    QVERIFY(!dir.isEmpty());
    Program program;
    QVERIFY(program.start(
        dir, tmp.path() + "/home-" + label, key, noAutosave, 0, lockless, { QString("hold=%1").arg(phase) }));
    // Before the save: the journal is begun.
    QVERIFY(runStep(program.served.point, 0));
    QProcess &helper = program.served.helper;
    helper.write("save\n");
    for (int at = 1; at <= phase; ++at) {
        QVERIFY2(waitForLine(helper, "held " + QByteArray::number(at), 20000), qPrintable(QString("phase %1").arg(at)));
        QVERIFY2(runStep(program.served.point, at), "a change through the mount waited for the save");
        if (at < phase)
            helper.write("go\n");
    }
    program.served.kill();

    VaultSetup setup(dir, key);
    VYNVault *vault = loadAfresh(setup);
    QVERIFY(vault);
    const QString out = tmp.path() + "/out/" + label;
    for (int k = 0; k <= phase; ++k) {
        const QString at
            = k == 0 ? QString("/D0") : "/D" + QString::number(phase) + QString("/inner").repeated(phase - k);
        QVERIFY2(qobject_cast<VYNItemContainer *>(vault->findItem(at)), qPrintable(at));
        QCOMPARE(decryptedContent(vault->findItem(at + "/f.txt"), out), QByteArray("in D") + QByteArray::number(k));
        if (k > 0)
            QCOMPARE(decryptedContent(vault->findItem(at + "/moved.txt"), out), "phase " + QByteArray::number(k - 1));
        if (k > 0 && k < phase)
            QVERIFY(!vault->findItem("/D" + QString::number(k)));
        QCOMPARE(vault->findItem("/Sub/p" + QString::number(k) + ".txt") != nullptr, k == phase);
    }
    QCOMPARE(decryptedContent(vault->findItem("/Sub/p" + QString::number(phase) + ".txt"), out),
        "phase " + QByteArray::number(phase));
    QCOMPARE(vault->findItem("/doc.bin") != nullptr, phase < 1);
    QCOMPARE(vault->findItem("/Empty") != nullptr, phase < 2);
}

KW_TEST_GUILESS_MAIN(TestKilledMount)
#include "tst_killedmount.moc"
