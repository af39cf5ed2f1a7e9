/*
 * Tests a process-wide table of attached flash drives that is filled by scanning and then answers
 * questions about serial numbers and paths. Before each test, init() sets up a temporary folder
 * with a fake system: a root disk, a network share and one USB drive with the serial SER-B. Most
 * tests call update() to scan it and then query the static methods, which answer from the last
 * scan and not from the current state of the drives. The table is not rebuilt by init(), so a test
 * that needs the fake drives in it has to call update() itself.
 */
#include "fakedrives.h"
#include "linuxutils.h"
#include "testmain.h"
#include "testutil.h"
#include "vynstickmanager.h"

#include <QTemporaryDir>
#include <QtTest>

class TestVYNStickManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Has to stay the first test, because it expects a table that no update() has filled yet.
    void emptyBeforeFirstUpdate();
    void answersForMountedDrive();
    void updateLogsEachDrive();
    void removedDriveIsGoneAfterUpdate();
    void pathKinds_data();
    void pathKinds();
    void repeatedScanKeepsTable();
    void emptyScanEmptiesTable();
    void loadsGivenTable();

private:
    // Usable only between init() and cleanup(), as it dereferences m_dir.
    QString path(const QString &relative) const { return m_dir->path() + QLatin1Char('/') + relative; }

    // Declared before m_drives so that it is destroyed after it; the fake system lives inside this
    // folder.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FakeDrives> m_drives;
};

void TestVYNStickManager::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Needs m_dir to be set already, since path() builds on it.
    m_drives.reset(new FakeDrives(path(QStringLiteral("fake"))));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sda1"), QStringLiteral("/"), QStringLiteral("ext4")));
    QVERIFY(m_drives->mount(QStringLiteral("//srv/share"), path(QStringLiteral("net")), QStringLiteral("cifs")));
    // The vendor id comes before the product id here, while getIdsBySerialNo() and the log line
    // give the product first. Swapping them would go unnoticed without two different values.
    QVERIFY(m_drives->attach('b', "SER-B", "1a2b", "3c4d"));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdb1"), path(QStringLiteral("stick"))));
}

void TestVYNStickManager::cleanup()
{
    // The drives go first, while the folder they work in still exists.
    m_drives.reset();
    m_dir.reset();
}

void TestVYNStickManager::emptyBeforeFirstUpdate()
{
    QVERIFY(VYNStickManager::instance());
    QCOMPARE(VYNStickManager::instance(), VYNStickManager::instance());
    QVERIFY(!VYNStickManager::hasSticks());
    QVERIFY(!VYNStickManager::contains(QStringLiteral("SER-B")));
    QVERIFY(!VYNStickManager::isOnFlashDrive(path(QStringLiteral("stick/vault"))));
}

void TestVYNStickManager::answersForMountedDrive()
{
    VYNStickManager::update();
    // Roots end with a slash, and the match depends on it: "stick/" counts as on the drive,
    // "stick" does not.
    const QString root = path(QStringLiteral("stick/"));

    QVERIFY(VYNStickManager::hasSticks());
    QVERIFY(VYNStickManager::contains(QStringLiteral("SER-B")));
    QCOMPARE(VYNStickManager::getPathBySerialNo(QStringLiteral("SER-B")), root);
    QVERIFY(VYNStickManager::isOnFlashDrive(root + QStringLiteral("vault/a.txt")));
    QVERIFY(VYNStickManager::isOnFlashDrive(root));
    QVERIFY(!VYNStickManager::isOnFlashDrive(path(QStringLiteral("stick"))));
    QCOMPARE(VYNStickManager::getStickRoot(root + QStringLiteral("vault")), root);
    QCOMPARE(VYNStickManager::getSerialByPath(root + QStringLiteral("vault")), QStringLiteral("SER-B"));

    // -1 is neither of the expected ids, so the checks show that both were filled in. The strings
    // are read as hexadecimal: "3c4d" becomes 15437 and "1a2b" becomes 6699.
    int productId = -1;
    int vendorId = -1;
    QCOMPARE(VYNStickManager::getIdsBySerialNo(QStringLiteral("SER-B"), productId, vendorId),
        int(VYNStickManager::IdsFound));
    QCOMPARE(productId, 0x3c4d);
    QCOMPARE(vendorId, 0x1a2b);
    // Reset to show that an unknown serial leaves both outputs untouched.
    productId = vendorId = -1;
    QCOMPARE(VYNStickManager::getIdsBySerialNo(QStringLiteral("OTHER"), productId, vendorId),
        int(VYNStickManager::SerialUnknown));
    QCOMPARE(productId, -1);
    QCOMPARE(vendorId, -1);

    // Opened just before the failing lookups so that earlier messages are not counted.
    // getStickRoot() misses silently, while getSerialByPath() logs one error; both return an empty
    // string.
    LogCapture log;
    QCOMPARE(VYNStickManager::getStickRoot(path(QStringLiteral("home/x"))), QString());
    QCOMPARE(log.lines('E').size(), 0);
    QCOMPARE(VYNStickManager::getSerialByPath(path(QStringLiteral("home/x"))), QString());
    QCOMPARE(log.lines('E').size(), 1);
    QCOMPARE(log.count('E', QStringLiteral("getSerialByPath failed for")), 1);
}

void TestVYNStickManager::updateLogsEachDrive()
{
    LogCapture log;
    VYNStickManager::update();
    // The ids appear with the product first, and the path with its trailing slash.
    const QString expected = QStringLiteral("flash drive found on \"%1\" \"SER-B\" \"0x3c4d\" \"0x1a2b\"")
                                 .arg(path(QStringLiteral("stick/")));
    QCOMPARE(log.count('I', expected), 1);
}

void TestVYNStickManager::removedDriveIsGoneAfterUpdate()
{
    VYNStickManager::update();
    QVERIFY(VYNStickManager::contains(QStringLiteral("SER-B")));
    // Changes the fake system but not the table, so SER-B is still reported until the next
    // update().
    QVERIFY(m_drives->detach('b'));
    // Answers follow the last scan only.
    QVERIFY(VYNStickManager::contains(QStringLiteral("SER-B")));

    VYNStickManager::update();
    LogCapture log;
    QCOMPARE(VYNStickManager::getPathBySerialNo(QStringLiteral("SER-B")), QString());
    QCOMPARE(log.lines('E').size(), 1);
    QCOMPARE(log.count('E', QStringLiteral("getPathBySerial failed for \"SER-B\"")), 1);
    QVERIFY(!VYNStickManager::contains(QStringLiteral("SER-B")));
    // The root disk and the share were not detached, so this also shows that neither is taken for
    // a flash drive.
    QVERIFY(!VYNStickManager::hasSticks());
    QVERIFY(!VYNStickManager::isOnFlashDrive(path(QStringLiteral("stick/vault"))));
}

void TestVYNStickManager::pathKinds_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("onFlashDrive");
    QTest::addColumn<bool>("network");
    QTest::addColumn<bool>("local");
    // In each row exactly one of the three kinds is true.
    QTest::newRow("flash drive") << "stick/vault" << true << false << false;
    QTest::newRow("network share") << "net/vault" << false << true << false;
    // A share's own folder counts as network even without a trailing slash, unlike the root of a
    // flash drive.
    QTest::newRow("share folder itself") << "net" << false << true << false;
    QTest::newRow("home folder") << "home/user/vault" << false << false << true;
}

void TestVYNStickManager::pathKinds()
{
    QFETCH(QString, relative);
    QFETCH(bool, onFlashDrive);
    QFETCH(bool, network);
    QFETCH(bool, local);
    VYNStickManager::update();

    const QString folder = path(relative);
    QCOMPARE(VYNStickManager::isOnFlashDrive(folder), onFlashDrive);
    QCOMPARE(VYNStickManager::isNetworkPath(folder), network);
    QCOMPARE(VYNStickManager::isLocalPath(folder), local);
}

void TestVYNStickManager::repeatedScanKeepsTable()
{
    QVERIFY(m_drives->attach('c', "SER-C"));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdc1"), path(QStringLiteral("second"))));
    VYNStickManager::update();
    // The second scan sees the same drives and must neither lose an entry nor mix up the two
    // roots.
    VYNStickManager::update();

    QVERIFY(VYNStickManager::contains(QStringLiteral("SER-B")));
    QVERIFY(VYNStickManager::contains(QStringLiteral("SER-C")));
    QCOMPARE(VYNStickManager::getPathBySerialNo(QStringLiteral("SER-C")), path(QStringLiteral("second/")));
    QCOMPARE(VYNStickManager::getStickRoot(path(QStringLiteral("second/x"))), path(QStringLiteral("second/")));
}

void TestVYNStickManager::emptyScanEmptiesTable()
{
    VYNStickManager::update();
    QVERIFY(VYNStickManager::hasSticks());
    QVERIFY(writeTestFile(path(QStringLiteral("plain")), "x"));
    // "plain" is a regular file, so no mount table can exist below it. The scan then finds nothing
    // and has to empty the table instead of keeping the old entries.
    LinuxUtils::setMountTablePath(path(QStringLiteral("plain/mounts")));

    VYNStickManager::update();
    QVERIFY(!VYNStickManager::hasSticks());
}

void TestVYNStickManager::loadsGivenTable()
{
    // Fills the table without a scan, so the path need not exist. SER-B is attached by init() but
    // stays unknown here, as the given list is the whole table.
    loadFakeSticks({ UsbDriveInfo(QStringLiteral("GIVEN"), QStringLiteral("/media/given/"), 2, 1) });
    QCOMPARE(VYNStickManager::getPathBySerialNo(QStringLiteral("GIVEN")), QStringLiteral("/media/given/"));
    QCOMPARE(VYNStickManager::getSerialByPath(QStringLiteral("/media/given/v")), QStringLiteral("GIVEN"));
    QVERIFY(!VYNStickManager::contains(QStringLiteral("SER-B")));

    VYNStickManager::clear();
    QVERIFY(!VYNStickManager::hasSticks());
}

KW_TEST_GUILESS_MAIN(TestVYNStickManager)
#include "tst_vynstickmanager.moc"
