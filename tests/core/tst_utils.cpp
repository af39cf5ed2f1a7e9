/*
 * Checks the helpers in Utils: shortening host names, telling network paths from local ones, the
 * USB scan, expanding dropped paths into transfer entries, disk space, waiting with events and the
 * timer's log line. init() makes a fresh temporary folder before each test or table row and
 * cleanup() removes it, so path() and writeFile() work between those two. FakeDrives stands in for
 * the machine's mounts, and LogCapture collects log lines for as long as it lives.
 */
#include "fakedrives.h"
#include "linuxutils.h"
#include "testmain.h"
#include "testutil.h"
#include "utils.h"
#include "vynlogging.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/vfs.h>

Q_DECLARE_METATYPE(TransferEntry)

static bool operator==(const TransferEntry &a, const TransferEntry &b)
{
    // QCOMPARE on a TransferList goes through this, so a field left out here would go unchecked in
    // the expand tests.
    return a.localPath == b.localPath && a.vaultPath == b.vaultPath && a.isFolder == b.isFolder && a.size == b.size;
}

namespace QTest {
// QCOMPARE calls this to print an entry when lists differ. Qt Test frees the result with delete[],
// which is why it has to come from qstrdup.
template<> char *toString(const TransferEntry &e)
{
    return qstrdup(QStringLiteral("{%1, %2, %3, %4}")
                       .arg(e.localPath, e.vaultPath, e.isFolder ? QStringLiteral("folder") : QStringLiteral("file"))
                       .arg(e.size)
                       .toUtf8()
                       .constData());
}
}

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostNameRule_data();
    void hostNameRule();
    void hostNameOfThisMachine();

    void networkPath_data();
    void networkPath();
    void networkPathWithoutMountTable();
    void usbSticksRunsTheScan();

    void expandFolderPreOrder();
    void expandTrailingSlashIgnored();
    void expandFolderWithoutName();
    void expandRootPath();
    void expandStopsAtFolderWithoutName();
    void expandSingleFilesAndBases();
    void expandLinkLoopEnds();
    void expandFollowsLinkOutside();

    void freeAndTotalSpace();
    void diskSpaceFailure();

    void waitProcessesEvents();
    void zeroWaitProcessesOnce();
    void timerLogsElapsed();
    void platformHooks();

private:
    QString path(const QString &relative) const { return m_dir->path() + QLatin1Char('/') + relative; }
    // The size given here is the one the expand tests expect back in TransferEntry::size.
    void writeFile(const QString &relative, int size) { QVERIFY(writeTestFile(path(relative), QByteArray(size, 'x'))); }

    QScopedPointer<QTemporaryDir> m_dir;
};

void TestUtils::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestUtils::cleanup()
{
    m_dir.reset();
}

void TestUtils::hostNameRule_data()
{
    QTest::addColumn<QString>("nodeName");
    QTest::addColumn<QString>("hostName");
    // The cut is at the first dot, not the last: "box.example.com" gives "box", not "box.example".
    QTest::newRow("domain cut") << "box.example.com"
                                << "box";
    QTest::newRow("no dot") << "box"
                            << "box";
    // Cutting at a dot in first place would leave an empty name, so the name stays whole.
    QTest::newRow("leading dot kept") << ".box.example"
                                      << ".box.example";
    QTest::newRow("trailing dot") << "box."
                                  << "box";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUtils::hostNameRule()
{
    QFETCH(QString, nodeName);
    QFETCH(QString, hostName);
    QCOMPARE(Utils::hostNameFromNodeName(nodeName), hostName);
}

void TestUtils::hostNameOfThisMachine()
{
    // The expected value passes through the same rule, so the test holds on a machine whose name
    // has a domain and on one without.
    QCOMPARE(Utils::getHostName(), Utils::hostNameFromNodeName(QSysInfo::machineHostName()));
}

void TestUtils::networkPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("network");
    QTest::newRow("inside share") << "/mnt/net/docs/a.txt" << true;
    QTest::newRow("share folder") << "/mnt/net" << true;
    // Mount points are matched as plain text: "/mnt/network/a" begins with "/mnt/net" and so
    // counts as being on the share. This pins the present behaviour.
    QTest::newRow("plain prefix of share folder") << "/mnt/network/a" << true;
    // Both /mnt/net and /mnt/net/local match. The longer one decides, and it is a local disk.
    QTest::newRow("local mount inside share") << "/mnt/net/local/a" << false;
    QTest::newRow("elsewhere") << "/home/user/a" << false;
    QTest::newRow("blank in share folder") << "/mnt/my share/a" << true;
    // Two mounts share this folder, cifs first and a local disk second. With equal length the
    // earlier one keeps its place.
    QTest::newRow("equal folders: first counts") << "/mnt/twice/a" << true;
    // Without a leading slash the path begins with none of the mount points, not even "/".
    QTest::newRow("relative path") << "mnt/net/a" << false;
}

void TestUtils::networkPath()
{
    QFETCH(QString, path);
    QFETCH(bool, network);
    // The fetched variable path hides the member function of that name, hence this->.
    FakeDrives drives(this->path(QStringLiteral("fake")));
    QVERIFY(drives.mount(QStringLiteral("/dev/sda1"), QStringLiteral("/"), QStringLiteral("ext4")));
    QVERIFY(drives.mount(QStringLiteral("//srv/share"), QStringLiteral("/mnt/net"), QStringLiteral("cifs")));
    QVERIFY(drives.mount(QStringLiteral("/dev/sdb1"), QStringLiteral("/mnt/net/local")));
    QVERIFY(drives.mount(QStringLiteral("//srv/blank"), QStringLiteral("/mnt/my share"), QStringLiteral("cifs")));
    QVERIFY(drives.mount(QStringLiteral("//srv/a"), QStringLiteral("/mnt/twice"), QStringLiteral("cifs")));
    // Must stay after the cifs mount on the same folder, as the "first counts" row depends on the
    // order.
    QVERIFY(drives.mount(QStringLiteral("/dev/sdc1"), QStringLiteral("/mnt/twice")));

    QCOMPARE(Utils::isNetworkPath(path), network);
}

void TestUtils::networkPathWithoutMountTable()
{
    FakeDrives drives(path(QStringLiteral("fake")));
    QVERIFY(drives.mount(QStringLiteral("//srv/share"), QStringLiteral("/mnt/net"), QStringLiteral("cifs")));
    // Shows that the share is recognised while the table can be read, so the opposite answer below
    // is due to the missing table.
    QVERIFY(Utils::isNetworkPath(QStringLiteral("/mnt/net/a")));
    writeFile(QStringLiteral("plain"), 1);
    // "plain" is a file, so nothing below it can be opened. With no table to read, a path counts
    // as local.
    LinuxUtils::setMountTablePath(path(QStringLiteral("plain/mounts")));
    QVERIFY(!Utils::isNetworkPath(QStringLiteral("/mnt/net/a")));
}

void TestUtils::usbSticksRunsTheScan()
{
    FakeDrives drives(path(QStringLiteral("fake")));
    QVERIFY(drives.attach('b', "SER"));
    QVERIFY(drives.mount(QStringLiteral("/dev/sdb1"), path(QStringLiteral("stick"))));
    // The stick is looked up by its serial. The mount point comes back with a slash at the end
    // although it was mounted without one.
    QCOMPARE(Utils::usbSticks().value(QStringLiteral("SER")).mountPoint(), path(QStringLiteral("stick/")));
}

void TestUtils::expandFolderPreOrder()
{
    writeFile(QStringLiteral("drop/bfile"), 3);
    writeFile(QStringLiteral("drop/Afile"), 5);
    writeFile(QStringLiteral("drop/.hidden"), 7);
    writeFile(QStringLiteral("drop/Csub/inner"), 2);
    writeFile(QStringLiteral("drop/Csub/.hiddensub/x"), 1);
    writeFile(QStringLiteral("drop/a0"), 1);

    TransferList out;
    QCOMPARE(Utils::expandDirTree({ path(QStringLiteral("drop")) }, out, QString(), QString()), int(Utils::Expanded));
    const QString d = path(QStringLiteral("drop"));
    // A folder comes before its content, and the content is finished before the next sibling:
    // .hiddensub, then its x, then inner. Siblings are sorted by name without regard to case,
    // files and folders mixed: a0 precedes Afile because "0" sorts before "f", whereas by
    // character code Afile would come first. Hidden entries are included, and folders have size 0.
    const TransferList expected {
        { d, QStringLiteral("/drop"), true, 0 },
        { d + QStringLiteral("/.hidden"), QStringLiteral("/drop/.hidden"), false, 7 },
        { d + QStringLiteral("/a0"), QStringLiteral("/drop/a0"), false, 1 },
        { d + QStringLiteral("/Afile"), QStringLiteral("/drop/Afile"), false, 5 },
        { d + QStringLiteral("/bfile"), QStringLiteral("/drop/bfile"), false, 3 },
        { d + QStringLiteral("/Csub"), QStringLiteral("/drop/Csub"), true, 0 },
        { d + QStringLiteral("/Csub/.hiddensub"), QStringLiteral("/drop/Csub/.hiddensub"), true, 0 },
        { d + QStringLiteral("/Csub/.hiddensub/x"), QStringLiteral("/drop/Csub/.hiddensub/x"), false, 1 },
        { d + QStringLiteral("/Csub/inner"), QStringLiteral("/drop/Csub/inner"), false, 2 },
    };
    QCOMPARE(out, expected);
}

void TestUtils::expandTrailingSlashIgnored()
{
    writeFile(QStringLiteral("drop/b"), 1);
    writeFile(QStringLiteral("drop/A/c"), 1);
    TransferList plain;
    TransferList slashed;
    QCOMPARE(Utils::expandDirTree({ path(QStringLiteral("drop")) }, plain, QString(), QString()), int(Utils::Expanded));
    QCOMPARE(
        Utils::expandDirTree({ path(QStringLiteral("drop/")) }, slashed, QString(), QString()), int(Utils::Expanded));
    // The four are drop, A, A/c and b. Without this check two empty lists would also compare
    // equal.
    QCOMPARE(slashed.size(), 4);
    QCOMPARE(slashed, plain);
}

void TestUtils::expandFolderWithoutName()
{
    writeFile(QStringLiteral("drop/a"), 1);
    TransferList out;
    LogCapture log;
    // One slash at the end is ignored, two are not: the call stops, adds no entry and logs one
    // error.
    QCOMPARE(
        Utils::expandDirTree({ path(QStringLiteral("drop//")) }, out, QString(), QString()), int(Utils::ExpandStopped));
    QVERIFY(out.isEmpty());
    QCOMPARE(log.count('E',
                 QStringLiteral("is neither a directory nor a file. this app encrypts a directory or a "
                                "file only. Please try again.")),
        1);
}

void TestUtils::expandRootPath()
{
    TransferList out;
    QCOMPARE(Utils::expandDirTree({ QStringLiteral("/") }, out, QString(), QString()), int(Utils::Expanded));
    // The root is not walked. It gives one entry with an empty local path, marked as a file of
    // size 0, and the result is still Expanded.
    QCOMPARE(out, TransferList({ { QString(), QStringLiteral("/"), false, 0 } }));
}

void TestUtils::expandStopsAtFolderWithoutName()
{
    writeFile(QStringLiteral("one"), 1);
    writeFile(QStringLiteral("two"), 2);
    QVERIFY(QDir().mkpath(path(QStringLiteral("drop"))));
    TransferList out;
    QCOMPARE(Utils::expandDirTree(
                 { path(QStringLiteral("one")), path(QStringLiteral("drop//")), path(QStringLiteral("two")) }, out,
                 QString(), QString()),
        int(Utils::ExpandStopped));
    // Paths are taken in the order given. What was collected before the bad one stays in the list
    // and "two" is never reached, so a caller has to look at the result and not just at the list.
    QCOMPARE(out, TransferList({ { path(QStringLiteral("one")), QStringLiteral("/one"), false, 1 } }));
}

void TestUtils::expandSingleFilesAndBases()
{
    writeFile(QStringLiteral(".dotfile"), 4);
    writeFile(QStringLiteral("plain"), 6);
    TransferList out;
    // Relative names are looked up in the local base, the last argument, and placed below the
    // vault base "/V". A missing file still gets an entry, with size 0, while "." gives none and
    // does not stop the rest. So four inputs make three entries.
    QCOMPARE(Utils::expandDirTree({ QStringLiteral(".dotfile"), QStringLiteral("missing"), QStringLiteral("."),
                                      QStringLiteral("plain") },
                 out, QStringLiteral("/V"), m_dir->path()),
        int(Utils::Expanded));
    const TransferList expected {
        { path(QStringLiteral(".dotfile")), QStringLiteral("/V/.dotfile"), false, 4 },
        { path(QStringLiteral("missing")), QStringLiteral("/V/missing"), false, 0 },
        { path(QStringLiteral("plain")), QStringLiteral("/V/plain"), false, 6 },
    };
    QCOMPARE(out, expected);
}

void TestUtils::expandLinkLoopEnds()
{
    writeFile(QStringLiteral("drop/sub/f"), 1);
    // The target is relative to the folder that holds the link, so "up" in drop/sub leads back to
    // drop.
    QVERIFY(QFile::link(QStringLiteral(".."), path(QStringLiteral("drop/sub/up"))));
    // The second kind of loop: a link to the very folder it lies in. Followed blindly, either link
    // would lead down without end.
    QVERIFY(QFile::link(path(QStringLiteral("drop/sub")), path(QStringLiteral("drop/sub/self"))));

    // Skipped links are logged at Debug level, so the level is raised for this one call. It is put
    // back before the checks, because a failing QCOMPARE leaves the function at once and later
    // tests would run with the wrong level.
    const int level = logLevel();
    setLogLevel(Debug);
    LogCapture log;
    TransferList out;
    const int result = Utils::expandDirTree({ path(QStringLiteral("drop")) }, out, QString(), QString());
    setLogLevel(level);

    QCOMPARE(result, int(Utils::Expanded));
    const QString d = path(QStringLiteral("drop"));
    const TransferList expected {
        { d, QStringLiteral("/drop"), true, 0 },
        { d + QStringLiteral("/sub"), QStringLiteral("/drop/sub"), true, 0 },
        { d + QStringLiteral("/sub/f"), QStringLiteral("/drop/sub/f"), false, 1 },
    };
    QCOMPARE(out, expected);
    // A link that closes a loop gets no entry in the list, just one debug line with its path.
    QCOMPARE(log.count('D', d + QStringLiteral("/sub/up")), 1);
    QCOMPARE(log.count('D', d + QStringLiteral("/sub/self")), 1);
}

void TestUtils::expandFollowsLinkOutside()
{
    writeFile(QStringLiteral("elsewhere/f"), 3);
    QVERIFY(QDir().mkpath(path(QStringLiteral("drop"))));
    QVERIFY(QFile::link(path(QStringLiteral("elsewhere")), path(QStringLiteral("drop/link"))));
    TransferList out;
    QCOMPARE(Utils::expandDirTree({ path(QStringLiteral("drop")) }, out, QString(), QString()), int(Utils::Expanded));
    const QString d = path(QStringLiteral("drop"));
    // A link that leads elsewhere is no loop and is followed. The entries carry the link's path,
    // not the target's: drop/link/f and not elsewhere/f.
    const TransferList expected {
        { d, QStringLiteral("/drop"), true, 0 },
        { d + QStringLiteral("/link"), QStringLiteral("/drop/link"), true, 0 },
        { d + QStringLiteral("/link/f"), QStringLiteral("/drop/link/f"), false, 3 },
    };
    QCOMPARE(out, expected);
}

void TestUtils::freeAndTotalSpace()
{
    const QByteArray folder = m_dir->path().toUtf8();
    struct statfs info;
    QCOMPARE(::statfs(folder.constData(), &info), 0);
    quint64 total = 0;
    QCOMPARE(Utils::getTotalDisk(m_dir->path(), total), int(Utils::DiskKnown));
    // Block size times block count, so 1000 blocks of 4096 bytes would give 4,096,000.
    QCOMPARE(total, quint64(info.f_bsize) * quint64(info.f_blocks));

    // Other programs may write meanwhile: take the figure between two equal readings.
    for (int attempt = 0; attempt < 20; ++attempt) {
        struct statfs before;
        struct statfs after;
        quint64 free = 0;
        QCOMPARE(::statfs(folder.constData(), &before), 0);
        QCOMPARE(Utils::getFreeDisk(m_dir->path(), free), int(Utils::DiskKnown));
        QCOMPARE(::statfs(folder.constData(), &after), 0);
        // The count moved between the two readings, so the figure taken in between cannot be
        // compared with either. Try again.
        if (before.f_bfree != after.f_bfree)
            continue;
        // All free blocks, the super-user's reserve included.
        QCOMPARE(free, quint64(before.f_bsize) * quint64(before.f_bfree));
        QVERIFY(free <= total);
        return;
    }
    // A busy disk says nothing about getFreeDisk, so after twenty attempts the test is skipped
    // instead of failed.
    QSKIP("free space kept changing while it was measured");
}

void TestUtils::diskSpaceFailure()
{
    writeFile(QStringLiteral("plain"), 1);
    // A path below a plain file makes statfs fail with ENOTDIR, for root as well.
    const QString under = path(QStringLiteral("plain/below"));
    // Any value but 0 would do. It must still be there afterwards, since a failed call leaves the
    // output alone.
    quint64 bytes = 42;
    LogCapture log;
    QCOMPARE(Utils::getFreeDisk(under, bytes), int(Utils::DiskUnknown));
    QCOMPARE(Utils::getTotalDisk(under, bytes), int(Utils::DiskUnknown));
    QCOMPARE(bytes, quint64(42));
    // One line from each of the two calls.
    QCOMPARE(log.count('E', QStringLiteral("statfs returned with errno %1").arg(ENOTDIR)), 2);
}

void TestUtils::waitProcessesEvents()
{
    bool fired = false;
    // Due well within the 50 ms wait, but a timer fires only if events are processed during it.
    QTimer::singleShot(5, this, [&fired] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    Utils::waitWithEvents(50);
    QVERIFY(fired);
    // Handling the timer after about 5 ms must not cut the wait short.
    QVERIFY(clock.elapsed() >= 50);
}

void TestUtils::zeroWaitProcessesOnce()
{
    bool fired = false;
    // A queued call runs when events are processed, not here, so fired shows whether the wait did
    // that.
    QMetaObject::invokeMethod(
        this, [&fired] { fired = true; }, Qt::QueuedConnection);
    Utils::waitWithEvents(0);
    QVERIFY(fired);
    // Reset so that the negative wait has to prove itself too. Zero and less both mean one round
    // of events, not none.
    fired = false;
    QMetaObject::invokeMethod(
        this, [&fired] { fired = true; }, Qt::QueuedConnection);
    Utils::waitWithEvents(-5);
    QVERIFY(fired);
}

void TestUtils::timerLogsElapsed()
{
    LogCapture log;
    Utils::TimerStart();
    Utils::TimerStop();
    // Also guards first() below, which must not be called on an empty list.
    QCOMPARE(log.lines('I').size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral(" elapst time \\d+ ms\\s*$")).match(log.lines('I').first()).hasMatch());
}

void TestUtils::platformHooks()
{
    Utils::platformPathHook(m_dir->path());
    // On this platform the hooks do nothing: no drag export, and the folder passed to the path
    // hook stays empty.
    QCOMPARE(Utils::dragExportEnabled(), 0);
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

KW_TEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"
