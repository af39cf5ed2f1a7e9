// The version archive over real vault folders: revisions kept beside the storage files (format 3)
// or in the backup folder's mirror (format 2), their rotation, what is never copied, a copy that
// fails, and one pass per vault at a time.

#include "../vault/watchedvault.h"
#include "fakeclock.h"
#include "fakedrives.h"
#include "synctestutil.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vaultwritelock.h"
#include "vynarchive.h"
#include "vynsettings.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A vault with one file, the places its revisions go and the passes run on it so far.
class ArchiveBench
{
public:
    ArchiveBench(const QString &folder, int format, bool backup)
        : setup(folder + QStringLiteral("/vault"), VYNKey::fromHex(QString(256, QLatin1Char('6'))))
        , backupRoot(folder + QStringLiteral("/backup"))
    {
        VYNVault *vault = format >= 3 ? setup.create() : formatTwoVault(setup);
        if (format >= 3)
            vault->saveVaultVersion();
        VYNFile *file = putVaultFile(vault, QStringLiteral("/a.txt"), "plain", testTime(), folder);
        if (!file || vault->save() != 0)
            qFatal("no test vault");
        uuid32 = FileUtils::uuidHex(file->getUuid());
        storage = file->getFullPhysicalFileName();
        if (backup)
            QDir().mkpath(backupFolder());
        archiveFolder = format >= 3 ? QFileInfo(storage).absolutePath()
                                    : backupFolder() + QStringLiteral("/archive/") + uuid32.left(2);
        rewrite(100, passTime(0));
    }

    VYNVault *vault() const { return setup.vault; }
    QString backupFolder() const { return backupRoot + QLatin1Char('/') + setup.vault->getUuid().toString(); }
    static QDateTime passTime(int pass) { return testTime(pass * 100); }

    bool rewrite(int size, const QDateTime &time)
    {
        return writeTimedFile(storage, QByteArray(size, char('a' + size % 26)), time);
    }

    // A pass at the clock's next tick; afterwards every copy carries the pass's time, as copies
    // made then would.
    int pass(bool countOnly = false)
    {
        ++passes;
        const qint64 tick = passes;
        // Asked once the copy's bytes are in, before the pass looks at the storage file again.
        VYNArchive::setClock([this, tick] {
            if (duringCopy)
                std::exchange(duringCopy, nullptr)();
            return tick;
        });
        const int result = VYNArchive::archiveVault(setup.vault, backupRoot, countOnly);
        VYNArchive::setClock({});
        QDirIterator copies(archiveFolder, { uuid32 + QLatin1Char('*') }, QDir::Files);
        while (copies.hasNext()) {
            const QString path = copies.next();
            if (path != storage)
                setFileTime(path, passTime(passes));
        }
        return result;
    }

    // The temporary of the next pass's copy made impossible: a folder stands in its place.
    bool blockNextCopy() const
    {
        return QDir().mkpath(archiveFolder + QStringLiteral("/.") + uuid32 + QStringLiteral(".tmp"));
    }

    // Every file in the revisions' folder (hidden ones too), uuid32 written as U, with its size.
    QStringList archived() const
    {
        QStringList names;
        const QFileInfoList files = QDir(archiveFolder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo &info : files)
            names << info.fileName().replace(uuid32, QStringLiteral("U")) + QLatin1Char(':')
                    + QString::number(info.size());
        return names;
    }

    VaultSetup setup;
    QString backupRoot;
    QString uuid32;
    QString storage;
    QString archiveFolder;
    int passes = 0;
    std::function<void()> duringCopy;
};

QString rev(int tick, int size)
{
    return QStringLiteral("U") + VYNArchive::revisionSuffix(tick) + QLatin1Char(':') + QString::number(size);
}

QString storageFile(int size)
{
    return QStringLiteral("U:") + QString::number(size);
}

} // namespace

class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void passes_data();
    void passes();
    void idxAndSuffixedFilesAreNeverCopied();
    void aVaultWrittenElsewhereGetsNoRevision();
    void plantedLinksAreNotFollowed_data();
    void plantedLinksAreNotFollowed();
    void strayEntriesAreLeftAlone_data();
    void strayEntriesAreLeftAlone();
    void rotationKeepsWhatIsNoRevision();
    void onePassPerVaultAtATime();
    void startArchiveRunsAsATaskOfTheVault();
    void aPassUnderAClockAheadLeavesLaterPassesAlone_data();
    void aPassUnderAClockAheadLeavesLaterPassesAlone();
    void revisionsCarryTheirSourcesTime_data();
    void revisionsCarryTheirSourcesTime();
    void vaultInAnotherAccountsFolderGetsItsRevision();
    void twoSecondTimesAreComparedAsTheDriveKeepsThem_data();
    void twoSecondTimesAreComparedAsTheDriveKeepsThem();

private:
    QTemporaryDir tmp;
};

void TestArchive::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestArchive::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
}

// Steps: "pass", "count" (a count-only pass), "change" (new size, 30 s after the last pass),
// "same" (same size, within the second of the last copy), "delete", "block" (the next copy
// fails), "racing" (the storage file changes while the next copy runs), "N=k" (the number of
// versions changes).
void TestArchive::passes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("versions");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("lastResult");
    QTest::addColumn<int>("lastAnnounced");
    QTest::addColumn<QStringList>("left");

    const QStringList fourChanges { "pass", "change", "pass", "change", "pass", "change", "pass", "change", "pass" };
    QTest::newRow("format 3, N 3, four changes")
        << 3 << 3 << false << fourChanges << 0 << 1
        << QStringList { storageFile(104), rev(5, 104), rev(4, 103), rev(3, 102) };
    QTest::newRow("format 3, N 1") << 3 << 1 << false << QStringList { "pass", "change", "pass", "change", "pass" } << 0
                                   << 1 << QStringList { storageFile(102), rev(3, 102) };
    QTest::newRow("format 3, unchanged file: no step")
        << 3 << 3 << false << QStringList { "pass", "pass" } << 0 << 0 << QStringList { storageFile(100), rev(1, 100) };
    QTest::newRow("format 3, deleted with 2 revisions, N 3")
        << 3 << 3 << false << QStringList { "pass", "change", "pass", "delete", "pass", "pass" } << 0 << 1
        << QStringList { rev(2, 101), rev(1, 100) };
    QTest::newRow("format 3, deleted with 4 revisions, N 3")
        << 3 << 5 << false
        << QStringList { "pass", "change", "pass", "change", "pass", "change", "pass", "N=3", "delete", "pass" } << 0
        << 1 << QStringList { rev(4, 103), rev(3, 102) };
    QTest::newRow("format 3, a single revision left is not planned again")
        << 3 << 1 << false << QStringList { "pass", "delete", "pass" } << 0 << 0 << QStringList { rev(1, 100) };
    QTest::newRow("format 3, same second, same size") << 3 << 3 << false << QStringList { "pass", "same", "pass" } << 0
                                                      << 0 << QStringList { storageFile(100), rev(1, 100) };
    QTest::newRow("format 3, a failed copy keeps every revision")
        << 3 << 2 << false << QStringList { "pass", "change", "pass", "change", "block", "pass" } << 0 << 1
        << QStringList { storageFile(102), rev(2, 101), rev(1, 100) };
    QTest::newRow("format 3, a file changed while copied keeps every revision")
        << 3 << 2 << false << QStringList { "pass", "change", "pass", "change", "racing", "pass" } << 0 << 1
        << QStringList { storageFile(150), rev(2, 101), rev(1, 100) };
    QTest::newRow("format 3, count only")
        << 3 << 3 << false << QStringList { "count" } << 0 << 1 << QStringList { storageFile(100) };

    QTest::newRow("format 2, N 2, two changes")
        << 2 << 2 << true << QStringList { "pass", "change", "pass", "change", "pass" } << 0 << 1
        << QStringList { "U:102", "U.1:101", "U.2:100" };
    QTest::newRow("format 2, N 2, a third change drops the old .2")
        << 2 << 2 << true << QStringList { "pass", "change", "pass", "change", "pass", "change", "pass" } << 0 << 1
        << QStringList { "U:103", "U.1:102", "U.2:101" };
    QTest::newRow("format 2, a deleted file moves to .1")
        << 2 << 2 << true << QStringList { "pass", "change", "pass", "delete", "pass", "pass" } << 0 << 0
        << QStringList { "U.1:101", "U.2:100" };
    QTest::newRow("format 2, a failed copy keeps every copy")
        << 2 << 2 << true << QStringList { "pass", "change", "pass", "change", "block", "pass" } << 0 << 1
        << QStringList { "U:101", "U.1:100" };
    QTest::newRow("format 2, first pass: the folder and the file")
        << 2 << 2 << true << QStringList { "count" } << 0 << 2 << QStringList();
    QTest::newRow("format 2 without a backup folder")
        << 2 << 2 << false << QStringList { "pass" } << int(VYNArchive::NoVault) << -2 << QStringList();
}

void TestArchive::passes()
{
    QFETCH(int, format);
    QFETCH(int, versions);
    QFETCH(bool, backup);
    QFETCH(QStringList, steps);
    QFETCH(int, lastResult);
    QFETCH(int, lastAnnounced);
    QFETCH(QStringList, left);

    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), format, backup);
    const QString key = QStringLiteral("Settings/%1/NumberOfVersions").arg(bench.vault()->getName());
    VYNSettings::instance()->setValue(key.mid(9), versions);
    QSignalSpy announced(bench.vault(), &VYNVault::itemArchiveScan);
    int size = 100;
    int result = -1;
    for (const QString &step : steps) {
        if (step == "pass" || step == "count") {
            announced.clear();
            result = bench.pass(step == "count");
        } else if (step == "change") {
            QVERIFY(bench.rewrite(++size, ArchiveBench::passTime(bench.passes).addSecs(30)));
        } else if (step == "same") {
            QVERIFY(bench.rewrite(size, ArchiveBench::passTime(bench.passes).addMSecs(400)));
        } else if (step == "delete") {
            QVERIFY(QFile::remove(bench.storage));
        } else if (step == "racing") {
            bench.duringCopy = [&bench] { bench.rewrite(150, ArchiveBench::passTime(bench.passes).addSecs(45)); };
        } else if (step == "block") {
            QVERIFY(bench.blockNextCopy());
        } else if (step.startsWith("N=")) {
            VYNSettings::instance()->setValue(key.mid(9), step.mid(2).toInt());
        }
    }
    QCOMPARE(result, lastResult);
    if (lastAnnounced == -2) {
        QCOMPARE(announced.count(), 0);
    } else {
        QVERIFY(!announced.isEmpty());
        QCOMPARE(announced.first().first().toInt(), lastAnnounced);
        // Count only announces and stops; a pass reports each planned step done.
        const int done = steps.last() == "count" ? 0 : lastAnnounced;
        QCOMPARE(announced.count(), 1 + done);
    }
    QStringList found = bench.archived();
    found.sort();
    left.sort();
    QCOMPARE(found, left);
}

void TestArchive::idxAndSuffixedFilesAreNeverCopied()
{
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), 3, false);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 3);
    const QString dir = bench.vault()->getVaultDir() + QLatin1Char('/');
    const QString uu = bench.uuid32.left(2);
    const QString other = QString(32, QLatin1Char('c'));
    // A storage folder other than the file's own, whose name is random.
    const QString cc = uu == "cc" ? "cd" : "cc";
    QVERIFY(writeTestFile(dir + "idx/" + other, "folder index"));
    QVERIFY(writeTestFile(dir + uu + "/" + bench.uuid32 + ".tmp", "left by a save"));
    QVERIFY(writeTestFile(dir + cc + "/" + other + ".sync", "state"));
    QVERIFY(writeTestFile(dir + cc + "/." + other, "hidden"));

    ArchiveListing listing;
    QCOMPARE(VYNArchive::listFiles(dir, &listing), 0);
    QStringList keys = listing.uniqueKeys();
    keys.sort();
    QStringList expected { cc, uu + "/" + bench.uuid32, uu };
    expected.sort();
    QCOMPARE(keys, expected);
    QCOMPARE(VYNArchive::listFiles(dir + "missing", &listing), 1);

    QCOMPARE(bench.pass(), 0);
    // Below the top folder, whose files all carry a suffix.
    QStringList everything;
    QDirIterator all(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next().mid(dir.size());
        if (path.contains(QLatin1Char('/')))
            everything << path;
    }
    everything.sort();
    expected = QStringList { cc + "/." + other, cc + "/" + other + ".sync", "idx/" + other, uu + "/" + bench.uuid32,
        uu + "/" + bench.uuid32 + ".tmp", uu + "/" + bench.uuid32 + "n0000000000000001" };
    expected.sort();
    QCOMPARE(everything, expected);
}

// The revisions of the current format live in the vault folder: while another copy of the
// program writes the vault, a pass leaves that folder as it is.
void TestArchive::aVaultWrittenElsewhereGetsNoRevision()
{
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), 3, false);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 3);
    const QString dir = bench.vault()->getVaultDir();
    bench.vault()->unload();
    VaultWriteLock otherCopy;
    QCOMPARE(otherCopy.take(dir), VaultWriteLock::Held);
    QCOMPARE(bench.vault()->load(), 0);
    QVERIFY(bench.vault()->isWrittenElsewhere());
    const QMap<QString, QByteArray> before = folderBytes(dir);
    QCOMPARE(bench.pass(), int(VYNArchive::WrittenElsewhere));
    QCOMPARE(folderBytes(dir), before);
    QCOMPARE(bench.archived(), QStringList { storageFile(100) });
}

void TestArchive::plantedLinksAreNotFollowed_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("format 3") << 3;
    QTest::newRow("format 2") << 2;
}

void TestArchive::plantedLinksAreNotFollowed()
{
    QFETCH(int, format);
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), format, true);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 2);
    // Names a storage file or folder could have, leading to another account's private files.
    const QString secret = folder.path() + "/private";
    const QString named = QString(32, QLatin1Char('d'));
    QVERIFY(writeTestFile(secret + "/" + named, "secret"));
    const QString dir = bench.vault()->getVaultDir() + QLatin1Char('/');
    const QString uu = bench.uuid32.left(2);
    QVERIFY(QFile::link(secret + "/" + named, dir + uu + "/" + named));
    // The storage folder's name is random: the planted ones must not be it.
    const QString plantedDir = uu == "dd" ? "de" : "dd";
    const QString plantedArchive = uu == "ee" ? "ef" : "ee";
    QVERIFY(QFile::link(secret, dir + plantedDir));
    if (format < 3) {
        QVERIFY(QDir().mkpath(bench.backupFolder() + "/archive/" + uu));
        QVERIFY(QFile::link(secret, bench.backupFolder() + "/archive/" + plantedArchive));
    }
    LogCapture log;
    QCOMPARE(bench.pass(), 0);
    QVERIFY(log.count('I', "not following link") >= 2);
    // Nothing of the secret was copied anywhere; the vault's own file was.
    QCOMPARE(readTestFile(secret + "/" + named), QByteArray("secret"));
    QCOMPARE(QDir(secret).entryList(QDir::Files | QDir::Hidden), QStringList { named });
    for (const QString &top : { dir, bench.backupRoot }) {
        QDirIterator all(top, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString path = all.next();
            QVERIFY2(QFileInfo(path).isSymLink() || readTestFile(path) != "secret", qPrintable(path));
        }
    }
    QCOMPARE(bench.archived().filter(QRegularExpression("^U")).size(), format < 3 ? 1 : 2);
}

void TestArchive::strayEntriesAreLeftAlone_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("stray"); // below the vault folder; "UU" is the file's storage folder
    // OTHER: 32 digits of another storage folder.
    QTest::newRow("a file at the top") << 3 << "stray";
    QTest::newRow("a file of a storage file's length at the top") << 3 << "OTHER";
    QTest::newRow("a file in a storage folder") << 3 << "UU/stray";
    QTest::newRow("another folder's name in a storage folder") << 3 << "UU/OTHER";
    QTest::newRow("upper-case digits") << 3 << "UU/UPPER";
    QTest::newRow("a folder that is no storage folder") << 3 << "zz/OTHER";
    QTest::newRow("a folder inside a storage folder") << 3 << "UU/sub/stray";
    QTest::newRow("format 2, a file at the top") << 2 << "stray";
    QTest::newRow("format 2, a file in a storage folder") << 2 << "UU/stray";
}

// Only stored data is archived: whatever else lies in the vault folder stays one file, however
// many passes run, and is told once.
void TestArchive::strayEntriesAreLeftAlone()
{
    QFETCH(int, format);
    QFETCH(QString, stray);
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), format, true);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 3);
    const QString dir = bench.vault()->getVaultDir() + QLatin1Char('/');
    const QString uu = bench.uuid32.left(2);
    stray.replace("UU", uu);
    stray.replace("OTHER", QString(32, uu.at(0) == QLatin1Char('e') ? QLatin1Char('d') : QLatin1Char('e')));
    stray.replace("UPPER", bench.uuid32.toUpper().replace(0, 2, uu));
    QVERIFY(writeTestFile(dir + stray, "abc"));
    const auto filesBelow = [](const QString &top) {
        QStringList found;
        QDirIterator all(top, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (all.hasNext())
            found << all.next().mid(top.size());
        found.sort();
        return found;
    };
    LogCapture log;
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(bench.pass(), 0);
        QVERIFY(bench.rewrite(101 + i, ArchiveBench::passTime(bench.passes).addSecs(30)));
    }
    const QString name = stray.mid(stray.lastIndexOf('/') + 1);
    QCOMPARE(filesBelow(dir).filter(name), QStringList { stray });
    QCOMPARE(filesBelow(bench.backupRoot).filter(name), QStringList());
    QCOMPARE(readTestFile(dir + stray), QByteArray("abc"));
    QCOMPARE(log.count('I', "not stored data"), 1);
    // The vault's own file still has its revisions.
    QVERIFY(bench.archived().filter(QRegularExpression("^U")).size() >= 2);
}

// Revisions are grouped by the storage file's whole name: a file that merely begins with it is
// neither counted nor removed.
void TestArchive::rotationKeepsWhatIsNoRevision()
{
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), 3, false);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 1);
    const QString beside = QFileInfo(bench.storage).absolutePath() + QLatin1Char('/');
    const QStringList strays { bench.uuid32 + "-notes", bench.uuid32 + "nzzzzzzzzzzzzzzzz",
        bench.uuid32 + VYNArchive::revisionSuffix(1) + "x" };
    for (const QString &name : strays)
        QVERIFY(writeTestFile(beside + name, "mine"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(bench.pass(), 0);
        QVERIFY(bench.rewrite(101 + i, ArchiveBench::passTime(bench.passes).addSecs(30)));
    }
    for (const QString &name : strays)
        QCOMPARE(readTestFile(beside + name), QByteArray("mine"));
    QCOMPARE(bench.archived().filter(QRegularExpression("^Un[0-9a-f]{16}:")), QStringList { rev(3, 102) });
}

void TestArchive::onePassPerVaultAtATime()
{
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), 3, false);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 2);
    // The first pass waits inside its copy, holding its vault.
    QSemaphore entered;
    QSemaphore release;
    VYNArchive::setClock([&] {
        entered.release();
        release.acquire();
        return qint64(7);
    });
    std::atomic<int> first { -1 };
    QThread *thread = startThread([&] { first = VYNArchive::archiveVault(bench.vault(), bench.backupRoot, false); });
    QVERIFY(entered.tryAcquire(1, 10000));
    QCOMPARE(VYNArchive::archiveVault(bench.vault(), bench.backupRoot, false), int(VYNArchive::PassRunning));
    release.release();
    QVERIFY(thread->wait(10000));
    delete thread;
    VYNArchive::setClock({});
    QCOMPARE(first.load(), 0);
    QCOMPARE(bench.archived(), QStringList({ storageFile(100), rev(7, 100) }));
    // Once it has ended, the next pass runs.
    QVERIFY(bench.rewrite(150, ArchiveBench::passTime(0).addSecs(3600 * 24 * 365 * 5)));
    QCOMPARE(bench.pass(), 0);
    QCOMPARE(bench.archived().size(), 3);
}

void TestArchive::startArchiveRunsAsATaskOfTheVault()
{
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), 3, false);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 1);
    VYNArchive::setClock([] { return qint64(9); });
    QFuture<void> task = VYNArchive::startArchive(bench.vault(), bench.backupRoot);
    task.waitForFinished();
    VYNArchive::setClock({});
    QCOMPARE(bench.archived(), QStringList({ storageFile(100), rev(9, 100) }));
}

void TestArchive::aPassUnderAClockAheadLeavesLaterPassesAlone_data()
{
    QTest::addColumn<bool>("datedAhead"); // the file as a save under that clock dates it
    QTest::addColumn<bool>("changedAfter");
    QTest::newRow("no change since") << false << false;
    QTest::newRow("no change since, the file dated a year ahead too") << true << false;
    QTest::newRow("one change at the real clock between") << false << true;
    QTest::newRow("one change at the real clock between, the file dated ahead before") << true << true;
}

void TestArchive::aPassUnderAClockAheadLeavesLaterPassesAlone()
{
    QFETCH(bool, datedAhead);
    QFETCH(bool, changedAfter);
    const QString unusable = fakeClockUnusable();
    if (!unusable.isEmpty())
        QSKIP(qPrintable(unusable));
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), 3, false);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 3);
    const auto realPass = [&bench] { return VYNArchive::archiveVault(bench.vault(), bench.backupRoot, false); };
    QCOMPARE(realPass(), 0);
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(bench.rewrite(101, datedAhead ? now.addYears(1) : now));

    QProcess ahead;
    ahead.setProcessEnvironment(clockMovedEnvironment(QStringLiteral("+1y")));
    ahead.start(QStringLiteral(ARCHIVE_PASS_HELPER), { bench.setup.dir, QStringLiteral("3") });
    QVERIFY(ahead.waitForStarted());
    ahead.write(bench.setup.key.toHex().toLatin1() + '\n');
    ahead.closeWriteChannel();
    QVERIFY(ahead.waitForFinished(60000));
    QCOMPARE(ahead.exitCode(), 0);
    // Its copy is named a year ahead.
    const qint64 yearAhead = QDateTime::currentDateTime().addMonths(11).toMSecsSinceEpoch();
    const QStringList named = QDir(bench.archiveFolder).entryList({ bench.uuid32 + "n*" }, QDir::Files, QDir::Name);
    QCOMPARE(named.size(), 2);
    QVERIFY(named.last().mid(33).toLongLong(nullptr, 16) > yearAhead);

    QStringList before = bench.archived();
    if (changedAfter) {
        QVERIFY(bench.rewrite(102, QDateTime::currentDateTime()));
        QCOMPARE(realPass(), 0);
        // One revision more, of the new content, and none pruned.
        QStringList after = bench.archived();
        QCOMPARE(after.removeAll(storageFile(102)), 1);
        QCOMPARE(before.removeAll(storageFile(101)), 1);
        for (const QString &kept : qAsConst(before))
            QVERIFY2(after.removeAll(kept) == 1, qPrintable(kept));
        QCOMPARE(after.size(), 1);
        QVERIFY2(after.first().endsWith(":102"), qPrintable(after.first()));
        before = bench.archived();
    }
    for (int pass = 0; pass < 3; ++pass)
        QCOMPARE(realPass(), 0);
    QCOMPARE(bench.archived(), before);
}

void TestArchive::revisionsCarryTheirSourcesTime_data()
{
    QTest::addColumn<int>("msecs"); // of the storage file's time
    QTest::newRow("a time to the millisecond") << 250;
    // As a file system with coarse times keeps it: no proof of an unchanged file.
    QTest::newRow("a time of whole seconds") << 0;
}

// A revision carries the time its storage file had when it was copied, and one made before that
// is given it by the next pass that finds the same bytes; a later pass takes such a revision for
// the file as it is without reading either. A time of whole seconds is no proof: a change of the
// same size within that second gets its revision.
void TestArchive::revisionsCarryTheirSourcesTime()
{
    QFETCH(int, msecs);
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), 3, false);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 3);
    const auto realPass = [&bench] { return VYNArchive::archiveVault(bench.vault(), bench.backupRoot, false); };
    const auto newestTime = [&bench] {
        const QFileInfoList revisions
            = QDir(bench.archiveFolder).entryInfoList({ bench.uuid32 + "n*" }, QDir::Files, QDir::Name);
        return revisions.isEmpty() ? QDateTime() : revisions.last().lastModified().toUTC();
    };
    const QDateTime written = ArchiveBench::passTime(5).addMSecs(msecs).toUTC();

    // A revision made before revisions carried their source's time, of the same bytes.
    QCOMPARE(bench.pass(), 0);
    QVERIFY(bench.rewrite(100, written));
    QVERIFY(newestTime() != written);
    const QStringList before = bench.archived();
    QCOMPARE(realPass(), 0);
    QCOMPARE(bench.archived(), before);
    QCOMPARE(newestTime(), written);

    // A revision made now carries it from the start.
    QVERIFY(bench.rewrite(101, written.addSecs(10)));
    QCOMPARE(realPass(), 0);
    QCOMPARE(newestTime(), written.addSecs(10));
    QCOMPARE(realPass(), 0);
    QCOMPARE(bench.archived().size(), before.size() + 1);

    if (msecs != 0)
        return;
    // Other bytes of the same size within the same second.
    QVERIFY(writeTimedFile(bench.storage, QByteArray(101, 'z'), written.addSecs(10)));
    QCOMPARE(realPass(), 0);
    QCOMPARE(bench.archived().size(), before.size() + 2);
}

// A vault on a group share: its folder is another account's, and the user writes it through the
// group, as the vault itself does.
void TestArchive::vaultInAnotherAccountsFolderGetsItsRevision()
{
    if (::geteuid() != 0)
        QSKIP("giving a folder to another account (nobody) needs root");
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), 3, false);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 3);
    const QByteArray vaultDir = QFile::encodeName(bench.vault()->getVaultDir());
    QVERIFY(::chown(vaultDir.constData(), 65534, ::getegid()) == 0 && ::chmod(vaultDir.constData(), 0770) == 0);
    QVERIFY(::chmod(QFile::encodeName(bench.storage).constData(), 0640) == 0);
    QCOMPARE(bench.pass(), 0);
    QCOMPARE(bench.archived(), (QStringList { storageFile(100), rev(1, 100) }));
    // As private as the storage file it was copied from.
    const QString revision = bench.archiveFolder + "/" + bench.uuid32 + VYNArchive::revisionSuffix(1);
    QCOMPARE(QFileInfo(revision).permissions(), QFileInfo(bench.storage).permissions());
}

void TestArchive::twoSecondTimesAreComparedAsTheDriveKeepsThem_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("drive"); // what the drive holding the revisions' side is
    QTest::addColumn<int>("apart"); // seconds between the storage file's time and its newest revision's
    QTest::addColumn<bool>("revised");
    QTest::newRow("FAT, 1 s apart") << 3 << "vfat" << 1 << false;
    QTest::newRow("FAT, 3 s apart") << 3 << "vfat" << 3 << true;
    QTest::newRow("FAT as msdos, 1 s apart") << 3 << "msdos" << 1 << false;
    QTest::newRow("ext4, 1 s apart") << 3 << "ext4" << 1 << true;
    QTest::newRow("exFAT, 1 s apart: its times are finer") << 3 << "exfat" << 1 << true;
    QTest::newRow("format 2, the backup folder on FAT, 1 s apart") << 2 << "vfat" << 1 << false;
    QTest::newRow("format 2, the backup folder on FAT, 3 s apart") << 2 << "vfat" << 3 << true;
}

// A drive that keeps times to 2 seconds gives every file and copy a time of that precision: a
// pass takes a copy within it for the file as it is, reading neither, and the file changed at
// the same size beyond it gets its revision. Other bytes of the same size show what was read.
void TestArchive::twoSecondTimesAreComparedAsTheDriveKeepsThem()
{
    QFETCH(int, format);
    QFETCH(QString, drive);
    QFETCH(int, apart);
    QFETCH(bool, revised);
    if (!QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        QSKIP("the drive is found in the mount table by the name /proc/self/fd gives the folder");
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    ArchiveBench bench(folder.path(), format, true);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 3);
    FakeDrives drives(folder.path() + "/fake");
    QVERIFY(drives.mount("/dev/sda1", "/", "ext4"));
    const QString onDrive = format >= 3 ? bench.vault()->getVaultDir() : bench.backupRoot;
    QVERIFY(drives.mount("/dev/sdb1", QFileInfo(onDrive).canonicalFilePath(), drive));
    QCOMPARE(bench.pass(), 0);
    const QStringList before = bench.archived();
    QCOMPARE(before.size(), format >= 3 ? 2 : 1);
    QVERIFY(writeTimedFile(bench.storage, QByteArray(100, 'z'), ArchiveBench::passTime(1).addSecs(apart)));
    QCOMPARE(bench.pass(), 0);
    QCOMPARE(bench.archived().size(), before.size() + (revised ? 1 : 0));
}

KW_TEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
