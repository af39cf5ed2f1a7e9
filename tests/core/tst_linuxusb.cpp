/*
 * Sets up fake USB drives in a temporary folder and checks what getUSBSticks() and value() report.
 * A drive test attaches a device under a letter, mounts its partitions, and then looks the drive
 * up by serial number in the returned hash. init() makes a new folder and a new FakeDrives before
 * each test or data row, and cleanup() takes them down again. The tests of value() use no drive,
 * just one attribute file in a folder.
 */
#include "fakedrives.h"
#include "linuxusb.h"
#include "linuxutils.h"
#include "testmain.h"
#include "testutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestLinuxUsb : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mountedDriveIsReported();
    void unmountedDriveIsNotReported();
    void lastMountedPartitionWins();
    void lettersOutsideRangeAreNeverFound_data();
    void lettersOutsideRangeAreNeverFound();
    void escapedMountFolderIsDecoded_data();
    void escapedMountFolderIsDecoded();
    void idNumbers_data();
    void idNumbers();
    void missingSerialGivesEmptyKey();
    void unreadableMountTableGivesNothing();
    void longLinkIsFollowed();
    void shortLinkIsSkipped_data();
    void shortLinkIsSkipped();
    void valueReadsOneAttribute_data();
    void valueReadsOneAttribute();
    void unreadableValueIsLogged_data();
    void unreadableValueIsLogged();

private:
    QString path(const QString &relative) const { return m_dir->path() + QLatin1Char('/') + relative; }

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FakeDrives> m_drives;
};

void TestLinuxUsb::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_drives.reset(new FakeDrives(path(QStringLiteral("fake"))));
}

void TestLinuxUsb::cleanup()
{
    // The drives go first because they were set up below the folder that the next line deletes.
    m_drives.reset();
    m_dir.reset();
}

void TestLinuxUsb::mountedDriveIsReported()
{
    QVERIFY(m_drives->attach('b', "SER-0001", "1a2b", "3c4d"));
    // This partition belongs to no attached drive, so it must add nothing to the result: the size
    // below stays 1.
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sda1"), QStringLiteral("/")));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdb1"), path(QStringLiteral("media/STICK"))));

    const QHash<QString, UsbDriveInfo> sticks = getUSBSticks();
    QCOMPARE(sticks.size(), 1);
    const UsbDriveInfo drive = sticks.value(QStringLiteral("SER-0001"));
    QCOMPARE(drive.serial(), QStringLiteral("SER-0001"));
    // The mount point is reported with a slash at its end, although it was mounted without one.
    QCOMPARE(drive.mountPoint(), path(QStringLiteral("media/STICK/")));
    QCOMPARE(drive.vendorId(), 0x1a2b);
    QCOMPARE(drive.productId(), 0x3c4d);
}

// Both drives are attached but only b has a mounted partition, so c must not appear in the keys.
void TestLinuxUsb::unmountedDriveIsNotReported()
{
    QVERIFY(m_drives->attach('b', "MOUNTED"));
    QVERIFY(m_drives->attach('c', "ATTACHED"));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdb1"), path(QStringLiteral("b"))));

    QCOMPARE(getUSBSticks().keys(), QStringList { QStringLiteral("MOUNTED") });
}

// Both partitions belong to one drive with one serial number, and the hash holds one entry for it.
// The partition mounted later, sdd2, decides the mount point.
void TestLinuxUsb::lastMountedPartitionWins()
{
    QVERIFY(m_drives->attach('d', "TWO-PARTS"));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdd1"), path(QStringLiteral("first"))));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdd2"), path(QStringLiteral("second"))));

    QCOMPARE(getUSBSticks().value(QStringLiteral("TWO-PARTS")).mountPoint(), path(QStringLiteral("second/")));
}

// A drive under one of these letters is passed over although it is attached and mounted like those
// under b or h, which other tests do find.
void TestLinuxUsb::lettersOutsideRangeAreNeverFound_data()
{
    QTest::addColumn<char>("letter");
    QTest::newRow("sda") << 'a';
    QTest::newRow("sdl") << 'l';
    QTest::newRow("sdz") << 'z';
}

void TestLinuxUsb::lettersOutsideRangeAreNeverFound()
{
    QFETCH(char, letter);
    QVERIFY(m_drives->attach(letter, "OUTSIDE"));
    // The partition digit is added after arg(). Written as "/dev/sd%11" it would be taken as place
    // marker 11, and the digit would be lost: "/dev/sda" in place of "/dev/sda1".
    QVERIFY(m_drives->mount(
        QStringLiteral("/dev/sd%1").arg(QLatin1Char(letter)) + QLatin1Char('1'), path(QStringLiteral("outside"))));

    QVERIFY(getUSBSticks().isEmpty());
}

// Blanks separate the fields of a Linux mount table, so a blank inside a folder name is written
// there as \040, a tab as \011 and a backslash as \134. The reported mount point must be the real
// name again.
void TestLinuxUsb::escapedMountFolderIsDecoded_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("blank") << QStringLiteral("media/my stick");
    QTest::newRow("tab and backslash") << QStringLiteral("media/a\tb\\c");
    QTest::newRow("non-ASCII label") << QStringLiteral("media/M\u00fcller");
}

void TestLinuxUsb::escapedMountFolderIsDecoded()
{
    QFETCH(QString, folder);
    QVERIFY(m_drives->attach('e', "ESCAPED"));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sde1"), path(folder)));

    QCOMPARE(getUSBSticks().value(QStringLiteral("ESCAPED")).mountPoint(), path(folder) + QLatin1Char('/'));
}

// The text is hexadecimal without a prefix: 1a2b is 4096 + 2560 + 32 + 11 = 6699. The value
// 1ffffffff needs 33 bits and gives 0, as text that is no number does; it is not cut down to fit.
void TestLinuxUsb::idNumbers_data()
{
    QTest::addColumn<QByteArray>("vendorText");
    QTest::addColumn<int>("vendorId");
    QTest::newRow("hex") << QByteArray("1a2b") << 6699;
    QTest::newRow("upper case") << QByteArray("FFFF") << 0xffff;
    QTest::newRow("not a number") << QByteArray("xyz") << 0;
    QTest::newRow("outside int") << QByteArray("1ffffffff") << 0;
}

void TestLinuxUsb::idNumbers()
{
    QFETCH(QByteArray, vendorText);
    QFETCH(int, vendorId);
    // The product number is valid in every row, so the last check shows that a bad vendor number
    // does not spoil it.
    QVERIFY(m_drives->attach('f', "IDS", vendorText, "0001"));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdf1"), path(QStringLiteral("ids"))));

    const UsbDriveInfo drive = getUSBSticks().value(QStringLiteral("IDS"));
    QCOMPARE(drive.vendorId(), vendorId);
    QCOMPARE(drive.productId(), 1);
}

// A drive without a serial number is still reported, under an empty key. The one error allowed is
// the failed read of the serial file.
void TestLinuxUsb::missingSerialGivesEmptyKey()
{
    QVERIFY(m_drives->attach('g', QByteArray()));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdg1"), path(QStringLiteral("noserial"))));

    LogCapture log;
    const QHash<QString, UsbDriveInfo> sticks = getUSBSticks();
    QCOMPARE(sticks.keys(), QStringList { QString() });
    QCOMPARE(sticks.value(QString()).mountPoint(), path(QStringLiteral("noserial/")));
    QCOMPARE(log.lines('E').size(), 1);
    QCOMPARE(log.count('E', QStringLiteral("error reading file")), 1);
    QVERIFY(log.lines('E').first().contains(QStringLiteral("/serial")));
}

void TestLinuxUsb::unreadableMountTableGivesNothing()
{
    QVERIFY(m_drives->attach('b', "SER"));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdb1"), path(QStringLiteral("stick"))));
    // A plain file stands where the table's folder should be, so opening plain/mounts fails
    // whatever rights the test runs with. The drive is attached and mounted, which leaves the
    // table as the only reason for an empty result.
    QVERIFY(writeTestFile(path(QStringLiteral("plain")), "x"));
    LinuxUtils::setMountTablePath(path(QStringLiteral("plain/mounts")));

    LogCapture log;
    QVERIFY(getUSBSticks().isEmpty());
    QCOMPARE(log.lines('E').size(), 1);
    QCOMPARE(log.count('E', QStringLiteral("error getting mouns")), 1);
}

void TestLinuxUsb::longLinkIsFollowed()
{
    // Longer than the buffers a link text and a device path once had to fit in.
    const QByteArray longName(120, 'x');
    // This part alone is 11 + 120 + 1 + 120 + 4 = 256 characters long; with the 44 added below,
    // the link has 300.
    const QByteArray usbDevice = "../devices/" + longName + "/" + longName + "/2-9";
    const QByteArray link = usbDevice + "/2-9:1.0/host9/target9:0:0/9:0:0:0/block/sdh";
    QVERIFY(link.size() > 256);
    // The link is relative to fake/sys/block, so dropping the leading "../" gives the same folder
    // seen from fake/sys.
    const QString deviceFolder = path(QStringLiteral("fake/sys/") + QString::fromLatin1(usbDevice.mid(3)));
    QVERIFY(QDir().mkpath(path(QStringLiteral("fake/sys/block/")) + QString::fromLatin1(link)));
    // The attributes belong to the USB device folder 2-9, six components above sdh in the link.
    // The newline at the end must not become part of the key "LONG".
    QVERIFY(writeTestFile(deviceFolder + QStringLiteral("/serial"), "LONG\n"));
    QVERIFY(writeTestFile(deviceFolder + QStringLiteral("/idVendor"), "abcd\n"));
    QVERIFY(writeTestFile(deviceFolder + QStringLiteral("/idProduct"), "1234\n"));
    QVERIFY(writeTestFile(deviceFolder + QStringLiteral("/manufacturer"), "Fake\n"));
    QVERIFY(m_drives->attachLink('h', link));
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdh1"), path(QStringLiteral("long"))));

    const UsbDriveInfo drive = getUSBSticks().value(QStringLiteral("LONG"));
    QCOMPARE(drive.mountPoint(), path(QStringLiteral("long/")));
    QCOMPARE(drive.vendorId(), 0xabcd);
    QCOMPARE(drive.productId(), 0x1234);
}

// In a full link the device folder lies six components above the last one. Even the longest link
// here has only five in all, so that step up would run past its start.
void TestLinuxUsb::shortLinkIsSkipped_data()
{
    QTest::addColumn<QByteArray>("link");
    QTest::newRow("name only") << QByteArray("sdi");
    QTest::newRow("two components") << QByteArray("../sdi");
    QTest::newRow("five components") << QByteArray("a/b/c/d/sdi");
}

void TestLinuxUsb::shortLinkIsSkipped()
{
    QFETCH(QByteArray, link);
    QVERIFY(m_drives->attachLink('i', link));
    // The partition is mounted as usual, so the short link is the only reason for the drive to be
    // left out.
    QVERIFY(m_drives->mount(QStringLiteral("/dev/sdi1"), path(QStringLiteral("short"))));

    LogCapture log;
    QVERIFY(getUSBSticks().isEmpty());
    // Nothing was read from outside the link.
    QCOMPARE(log.count('E', QStringLiteral("error reading file")), 0);
}

void TestLinuxUsb::valueReadsOneAttribute_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("newline trimmed") << QByteArray("  4C530001\n") << QStringLiteral("4C530001");
    // The length is given because the constructor would otherwise stop at the zero byte, and "def"
    // would never reach the file.
    QTest::newRow("up to a zero byte") << QByteArray("abc\0def", 7) << QStringLiteral("abc");
    // The single byte e9 is é in Latin-1 but not valid UTF-8, so this row fails if the content is
    // decoded as UTF-8.
    QTest::newRow("Latin-1") << QByteArray("caf\xe9\n") << QStringLiteral("caf\u00e9");
    // Of 300 characters the first 256 are returned, and the cut is not logged as an error.
    QTest::newRow("first 256 bytes") << QByteArray(300, 'v') << QString(256, QLatin1Char('v'));
}

void TestLinuxUsb::valueReadsOneAttribute()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QVERIFY(writeTestFile(path(QStringLiteral("dev/attr")), content));

    LogCapture log;
    QCOMPARE(value(QFile::encodeName(path(QStringLiteral("dev"))).constData(), "attr"), expected);
    QCOMPARE(log.lines('E').size(), 0);
}

void TestLinuxUsb::unreadableValueIsLogged_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << false;
    QTest::newRow("empty") << true;
}

// An empty attribute file is treated like a missing one: the result is an empty string and one
// error that names the full path of the attribute.
void TestLinuxUsb::unreadableValueIsLogged()
{
    QFETCH(bool, exists);
    QVERIFY(QDir().mkpath(path(QStringLiteral("dev"))));
    if (exists)
        QVERIFY(writeTestFile(path(QStringLiteral("dev/attr")), QByteArray()));

    LogCapture log;
    QCOMPARE(value(QFile::encodeName(path(QStringLiteral("dev"))).constData(), "attr"), QString());
    QCOMPARE(log.lines('E').size(), 1);
    QCOMPARE(log.count('E', QStringLiteral("error reading file")), 1);
    QVERIFY(log.lines('E').first().contains(path(QStringLiteral("dev/attr"))));
}

KW_TEST_GUILESS_MAIN(TestLinuxUsb)
#include "tst_linuxusb.moc"
