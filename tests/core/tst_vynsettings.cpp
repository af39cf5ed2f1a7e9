/*
 * Tests a settings store that holds key/value pairs in memory and saves them as a streamed map of
 * variants. The helpers below build file content byte by byte, so that reading can be tried on
 * content the store would not write itself, while other tests write with one VYNSettings and read
 * with a fresh one. The tests share a temporary folder, the store behind instance(), and Qt's type
 * registry and global thread pool, so effects of one test can reach the next. Qt Test runs the
 * slots in declaration order, and the first registers the throwing type that a later write test
 * needs.
 */
#include "failingfoldersync.h"
#include "testmain.h"
#include "testutil.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynsettings.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <sys/stat.h>

#include <atomic>
#include <limits>

// A registered type whose stream operators fail, standing in for a damaged vault list entry.
struct Exploding
{
    int unused = 0;
};
Q_DECLARE_METATYPE(Exploding)

QDataStream &operator<<(QDataStream &stream, const Exploding &)
{
    // Thrown while a variant is being saved, so the exception passes up through Qt's stream code
    // until the store's write() turns it into a failed result.
    throw VYNException(14);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, Exploding &)
{
    // Throws before taking a byte from the stream, so a test file needs just the type name and no
    // value after it.
    throw VYNException(15);
    return stream;
}

namespace {

int g_hookCalls = 0;

// Serves as the registration hook. The counter shows how often constructors ran it, and the
// registration lets QVariant find the stream operators by type name.
void registerExploding()
{
    ++g_hookCalls;
    qRegisterMetaTypeStreamOperators<Exploding>("Exploding");
}

// Builds a string as QDataStream stores it: a big-endian 32-bit length in bytes, not characters,
// then UTF-16 with the high byte first. "Settings/x" has 10 characters, so the length is 20
// (00000014) and 'S' becomes 00 53.
QByteArray utf16Field(const QString &text)
{
    QByteArray out;
    // The temporary stream ends with this statement, so the characters appended to the array below
    // follow the length directly.
    QDataStream(&out, QIODevice::WriteOnly) << quint32(text.size() * 2);
    for (const QChar c : text)
        out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return out;
}

// A map of one entry whose value starts with the given variant bytes.
QByteArray oneEntry(const QByteArray &variantBytes, quint32 count = 1)
{
    // The count is written as given and not matched to the content: passing 2 yields a map that
    // ends one entry too early. The key carries the prefix because the file stores full keys;
    // tests then ask value() for plain "x".
    QByteArray out;
    QDataStream(&out, QIODevice::WriteOnly) << count;
    return out + utf16Field(QStringLiteral("Settings/x")) + variantBytes;
}

// A date variant: type id, null flag, the stored date.
QByteArray dateVariant(const QByteArray &storedDate)
{
    // The type id takes four bytes and the null flag one, so the stored date starts at offset 5 of
    // the variant.
    QByteArray out;
    QDataStream(&out, QIODevice::WriteOnly) << quint32(QMetaType::QDateTime) << qint8(0);
    return out + storedDate;
}

// QDataStream writes a C string with its length, terminating zero included: "Exploding" gives
// 0000000a and ten bytes. For the id User, QVariant reads this name and looks the real type up by
// it, so the result depends on what the process has registered.
QByteArray userTypeVariant(const char *typeName)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << quint32(QMetaType::User) << qint8(0) << typeName;
    return out;
}

}

// The folder lives as long as the test object, so files outlast the test that wrote them. A name
// can be reused where the test writes the file first, but none.dat must stay unwritten, since one
// test relies on its absence.
class TestVYNSettings : public QObject
{
    Q_OBJECT

private slots:
    void constructionRegistersTypesAndSizesPool();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row; renaming one without the other breaks the link.
    void setValueMarksDirty_data();
    void setValueMarksDirty();
    void shortAndFullKeys();
    void globalValueReadsProcessStore();
    void readMissingFileEmptiesStore();
    void everyStoredTypeSurvivesFreshRead();
    void fileLayout();
    void fileIsTheUsersAlone();
    void failedWriteKeepsDirty_data();
    void failedWriteKeepsDirty();
    void exceptionDuringWriteKeepsOldFile();
    void writeWhoseFolderSyncFailsIsInPlace();
    void zoneLessDatesReadAsUtc_data();
    void zoneLessDatesReadAsUtc();
    void damagedFileRefused_data();
    void damagedFileRefused();
    void folderAsFileRefused();
    void readsFromPoolThreadWhileChanging();

private:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

void TestVYNSettings::constructionRegistersTypesAndSizesPool()
{
    // The hook has to be set before the first store is built, because the constructor is what
    // calls it.
    VYNSettings::setTypeRegistrationHook(registerExploding);
    // Starting from 3 shows that the 50 checked below was set by the constructor.
    QThreadPool::globalInstance()->setMaxThreadCount(3);
    VYNSettings first;
    QCOMPARE(g_hookCalls, 1);
    QVERIFY(QMetaType::type("Exploding") != QMetaType::UnknownType);
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 50);
    VYNSettings second;
    QCOMPARE(g_hookCalls, 2);
    // The hook outlives the stores, so it is taken out for the tests that follow. The type it
    // registered stays known to Qt.
    VYNSettings::setTypeRegistrationHook(nullptr);
}

void TestVYNSettings::setValueMarksDirty_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("next");
    QTest::addColumn<bool>("dirty");
    QTest::newRow("same int") << QVariant(5) << QVariant(5) << false;
    QTest::newRow("same text") << QVariant(QStringLiteral("de")) << QVariant(QStringLiteral("de")) << false;
    QTest::newRow("other int") << QVariant(5) << QVariant(6) << true;
    QTest::newRow("other type, unequal") << QVariant(5) << QVariant(QDate(2020, 1, 2)) << true;
    // QVariant's == converts between number types, so int 1 equals double 1.0 and the store sees
    // no change.
    QTest::newRow("other type, equal") << QVariant(1) << QVariant(1.0) << false;
    // The invalid variant makes the test skip its first setValue(), so false goes in under a key
    // that does not exist yet and must count as a change.
    QTest::newRow("absent key") << QVariant() << QVariant(false) << true;
}

void TestVYNSettings::setValueMarksDirty()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, next);
    QFETCH(bool, dirty);
    VYNSettings s;
    s.setFileName(path(QStringLiteral("dirty.dat")));
    if (stored.isValid())
        s.setValue(QStringLiteral("k"), stored);
    // Saving clears the flag raised by the first setValue(), so the last check shows the effect of
    // the second call alone. The "absent key" row saves an empty store here, which also succeeds.
    QCOMPARE(s.write(), int(VYNSettings::Done));
    QVERIFY(!s.isDirty());
    s.setValue(QStringLiteral("k"), next);
    QCOMPARE(s.isDirty(), dirty);
}

void TestVYNSettings::shortAndFullKeys()
{
    // setValue() and value() take the short key and add Settings/ themselves, while contains()
    // takes the full key as it stands. A stored value wins over the default, so 20 comes back and
    // not 10; without a default an absent key gives an invalid variant.
    VYNSettings s;
    s.setValue(QStringLiteral("MinuteOfTimeOut"), 20);
    QCOMPARE(s.value(QStringLiteral("MinuteOfTimeOut")), QVariant(20));
    QCOMPARE(s.value(QStringLiteral("MinuteOfTimeOut"), 10), QVariant(20));
    QVERIFY(s.contains(QStringLiteral("Settings/MinuteOfTimeOut")));
    QVERIFY(!s.contains(QStringLiteral("MinuteOfTimeOut")));
    QCOMPARE(s.value(QStringLiteral("NumberOfBackups"), 5), QVariant(5));
    QVERIFY(!s.value(QStringLiteral("NumberOfBackups")).isValid());
}

void TestVYNSettings::globalValueReadsProcessStore()
{
    // Stored under the short key but looked up by the full one, since globalValue() adds no
    // prefix. The entry stays in the shared store after this test.
    VYNSettings::instance()->setValue(QStringLiteral("Vault A/versioning"), true);
    QCOMPARE(VYNSettings::globalValue(QStringLiteral("Settings/Vault A/versioning"), false), QVariant(true));
    QCOMPARE(VYNSettings::globalValue(QStringLiteral("Settings/Vault B/versioning"), false), QVariant(false));
    QVERIFY(!VYNSettings::globalValue(QStringLiteral("Settings/Vault B/versioning")).isValid());
    QCOMPARE(VYNSettings::instance(), VYNSettings::instance());
}

void TestVYNSettings::readMissingFileEmptiesStore()
{
    LogCapture log;
    VYNSettings s;
    // Gives the read something to drop: a missing file counts as success with no entries, not as a
    // reason to keep what was in memory.
    s.setValue(QStringLiteral("a"), 1);
    s.setFileName(path(QStringLiteral("none.dat")));
    QCOMPARE(s.read(), int(VYNSettings::Done));
    QVERIFY(!s.contains(QStringLiteral("Settings/a")));
    QCOMPARE(log.count('I', QStringLiteral("no settings file found")), 1);
}

void TestVYNSettings::everyStoredTypeSurvivesFreshRead()
{
    // The treeHeader bytes begin with a zero, so their length is passed along: three escaped bytes
    // and six letters make 9. Without it the array would be taken as empty.
    const QMap<QString, QVariant> stored {
        { QStringLiteral("CheckUpdate"), 2 },
        { QStringLiteral("DateCheckUpdate"), QDate(2021, 3, 14) },
        { QStringLiteral("treeHeader"), QByteArray("\x00\xff\x10header", 9) },
        { QStringLiteral("Language"), QStringLiteral("de") },
        { QStringLiteral("passwordhint"), QStringLiteral("Grüße, 猫") },
        { QStringLiteral("doNotShowHowTo"), true },
        { QStringLiteral("DoNotAsk"), false },
        { QStringLiteral("Vault A/NumberOfVersions"), 7 },
    };
    const QString file = path(QStringLiteral("config.dat"));
    VYNSettings writer;
    writer.setFileName(file);
    for (auto it = stored.begin(); it != stored.end(); ++it)
        writer.setValue(it.key(), it.value());
    QVERIFY(writer.isDirty());
    QCOMPARE(writer.write(), int(VYNSettings::Done));
    QVERIFY(!writer.isDirty());
    // The new content goes to a .tmp file beside the target first, and a finished write must not
    // leave that file behind.
    QVERIFY(!QFile::exists(file + QStringLiteral(".tmp")));

    VYNSettings reader;
    reader.setFileName(file);
    QCOMPARE(reader.read(), int(VYNSettings::Done));
    QVERIFY(!reader.isDirty());
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const QVariant back = reader.value(it.key());
        // The type is compared separately because == on variants converts: a bool that came back
        // as int 1 would still equal true.
        QCOMPARE(back.userType(), it.value().userType());
        QCOMPARE(back, it.value());
    }
}

void TestVYNSettings::fileLayout()
{
    VYNSettings s;
    const QString file = path(QStringLiteral("layout.dat"));
    s.setFileName(file);
    s.setValue(QStringLiteral("a"), true);
    s.setValue(QStringLiteral("b"), 5);
    QCOMPARE(s.write(), int(VYNSettings::Done));
    // Entry count, then the greatest key first; each value is type id, null flag, value.
    const QByteArray expected = QByteArray::fromHex("00000002") + utf16Field(QStringLiteral("Settings/b"))
        + QByteArray::fromHex("00000002"
                              "00"
                              "00000005")
        + utf16Field(QStringLiteral("Settings/a"))
        + QByteArray::fromHex("00000001"
                              "00"
                              "01");
    // Each key takes 4 + 20 bytes. The int entry is 24 + 4 + 1 + 4 = 33 bytes and the bool entry
    // 24 + 4 + 1 + 1 = 30, so with the count the file has 67. Comparing hex keeps a mismatch
    // readable.
    QCOMPARE(readTestFile(file).toHex(), expected.toHex());
}

void TestVYNSettings::fileIsTheUsersAlone()
{
    // Under the usual umask, over a readable file and a readable leftover of a cut-short write.
    const QString file = path(QStringLiteral("config.dat"));
    QVERIFY(writeTestFile(file, "older"));
    QVERIFY(writeTestFile(file + QStringLiteral(".tmp"), "left over"));
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    QCOMPARE(::chmod(QFile::encodeName(file + QStringLiteral(".tmp")).constData(), 0644), 0);
    // Under this mask a file created with the common mode 0666 ends up as 0644, so the 0600
    // expected below has to come from the store itself.
    const mode_t old = ::umask(022);
    VYNSettings s;
    s.setFileName(file);
    s.setValue(QStringLiteral("passwordhint"), QStringLiteral("the usual one"));
    // The result is checked after the old mask is back, because a failing QCOMPARE returns at once
    // and would leave the changed mask to later tests.
    const int written = s.write();
    ::umask(old);
    QCOMPARE(written, int(VYNSettings::Done));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    QCOMPARE(int(info.st_mode & 07777), 0600);
    QVERIFY(!QFile::exists(file + QStringLiteral(".tmp")));
}

void TestVYNSettings::failedWriteKeepsDirty_data()
{
    QTest::addColumn<QString>("target");
    // Nothing can be created below a regular file, neither the target nor its .tmp.
    QTest::newRow("folder under a regular file") << QStringLiteral("plain/config.dat");
    // Here a .tmp could be created beside the target, but a file cannot be renamed over a folder.
    // The test also checks that the folder's content survives.
    QTest::newRow("target is a folder") << QStringLiteral("folder");
}

void TestVYNSettings::failedWriteKeepsDirty()
{
    QFETCH(QString, target);
    QVERIFY(writeTestFile(path(QStringLiteral("plain")), "x"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("folder/inside"))));
    LogCapture log;
    VYNSettings s;
    s.setFileName(path(target));
    s.setValue(QStringLiteral("a"), 1);
    QCOMPARE(s.write(), int(VYNSettings::Failed));
    // The flag has to stay up, or the caller would take the unsaved change for saved.
    QVERIFY(s.isDirty());
    QVERIFY(log.count('E', QStringLiteral("error writing settings")) >= 1);
    QVERIFY(!QFile::exists(path(target) + QStringLiteral(".tmp")));
    QVERIFY(QFileInfo(path(QStringLiteral("folder/inside"))).isDir());
}

void TestVYNSettings::writeWhoseFolderSyncFailsIsInPlace()
{
    // The new file took its place; only the disk's confirmation is missing.
    const QString file = path(QStringLiteral("unconfirmed.dat"));
    VYNSettings s;
    s.setFileName(file);
    s.setValue(QStringLiteral("a"), 1);
    {
        // The inner block limits the simulated failure to this one write.
        FailingFolderSync failing;
        QCOMPARE(s.write(), int(VYNSettings::Unconfirmed));
    }
    // Unlike Failed, Unconfirmed clears the flag, because the file already holds the new content,
    // as the fresh read below shows.
    QVERIFY(!s.isDirty());
    VYNSettings fresh;
    fresh.setFileName(file);
    QCOMPARE(fresh.read(), int(VYNSettings::Done));
    QCOMPARE(fresh.value(QStringLiteral("a")).toInt(), 1);
}

void TestVYNSettings::exceptionDuringWriteKeepsOldFile()
{
    const QString file = path(QStringLiteral("keep.dat"));
    VYNSettings s;
    s.setFileName(file);
    s.setValue(QStringLiteral("a"), 1);
    QCOMPARE(s.write(), int(VYNSettings::Done));
    const QByteArray before = readTestFile(file);

    LogCapture log;
    // The greatest key is written first, so "x" throws before "a" is reached. The stream operators
    // it needs were registered by the hook in the first test.
    s.setValue(QStringLiteral("x"), QVariant::fromValue(Exploding()));
    QCOMPARE(s.write(), int(VYNSettings::Failed));
    QVERIFY(s.isDirty());
    QCOMPARE(log.count('E', QStringLiteral("exception during settings write")), 1);
    QCOMPARE(log.count('E', QStringLiteral("error writing settings")), 1);
    QCOMPARE(readTestFile(file), before);
    QVERIFY(!QFile::exists(file + QStringLiteral(".tmp")));
}

void TestVYNSettings::zoneLessDatesReadAsUtc_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVariant>("expected");
    const QDate day(2022, 11, 5);
    // 3600 * 1000 ms after midnight is 01:00. The unknown zone is replaced by UTC with the clock
    // time kept, so 2022-11-05 01:00 UTC is expected.
    const QByteArray zoneLess = storedDateBytes(day.toJulianDay(), 3600 * 1000, 3, "No/Such_Zone");
    const QDateTime utc(day, QTime(1, 0), Qt::UTC);
    QTest::newRow("value") << oneEntry(dateVariant(zoneLess)) << QVariant(utc);
    // Stops where the second element begins: type id, null flag, a count of 2 and the variant 7.
    // The date appended in the row completes the list, which shows that nested dates are handled
    // too.
    QByteArray list;
    QDataStream(&list, QIODevice::WriteOnly)
        << quint32(QMetaType::QVariantList) << qint8(0) << quint32(2) << QVariant(7);
    QTest::newRow("in a list") << oneEntry(list + dateVariant(zoneLess)) << QVariant(QVariantList { 7, utc });
    // Ends after the key "when", so the date appended in the row becomes its value.
    QByteArray map;
    QDataStream(&map, QIODevice::WriteOnly)
        << quint32(QMetaType::QVariantMap) << qint8(0) << quint32(1) << QStringLiteral("when");
    QTest::newRow("in a map") << oneEntry(map + dateVariant(zoneLess))
                              << QVariant(QVariantMap { { QStringLiteral("when"), utc } });
}

void TestVYNSettings::zoneLessDatesReadAsUtc()
{
    // Without a usable zone Qt could not write the date again: every save would crash.
    QFETCH(QByteArray, content);
    QFETCH(QVariant, expected);
    const QString file = path(QStringLiteral("zoneless.dat"));
    QVERIFY(writeTestFile(file, content));
    VYNSettings s;
    s.setFileName(file);
    QCOMPARE(s.read(), int(VYNSettings::Done));
    QCOMPARE(s.value(QStringLiteral("x")), expected);
    // The store is saved again with the date in it, and another store must read back the same
    // value.
    s.setValue(QStringLiteral("other"), 1);
    QCOMPARE(s.write(), int(VYNSettings::Done));
    VYNSettings again;
    again.setFileName(file);
    QCOMPARE(again.read(), int(VYNSettings::Done));
    QCOMPARE(again.value(QStringLiteral("x")), expected);
}

void TestVYNSettings::damagedFileRefused_data()
{
    VYNSettings s;
    const QString good = path(QStringLiteral("good.dat"));
    s.setFileName(good);
    s.setValue(QStringLiteral("a"), QStringLiteral("some text"));
    s.setValue(QStringLiteral("b"), 5);
    QCOMPARE(s.write(), int(VYNSettings::Done));
    // Both cut rows start from a file the store wrote, so the cut is their sole difference from a
    // readable one. Since "b" is written before "a", the last byte belongs to "some text".
    const QByteArray bytes = readTestFile(good);

    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("logged");
    const QString reading = QStringLiteral("error reading settings");
    QTest::newRow("last byte missing") << bytes.left(bytes.size() - 1) << reading;
    // Ten bytes cover the count (4), the key length (4) and the key's first character (2). The
    // next row is too short even for the count.
    QTest::newRow("cut inside a key") << bytes.left(10) << reading;
    QTest::newRow("three bytes") << QByteArray("abc") << reading;
    // The nine bytes form a complete int 5: type id 2, null flag 0, value. The entry can be read;
    // just the count of 2 asks for more than is there.
    QTest::newRow("count beyond the entries") << oneEntry(QByteArray::fromHex("0000000200"
                                                                              "00000005"),
        2) << reading;
    QTest::newRow("unknown type") << oneEntry(userTypeVariant("NoSuchType")) << reading;
    QTest::newRow("type that throws") << oneEntry(userTypeVariant("Exploding"))
                                      << QStringLiteral("exception during settings read");
    // The smallest qint64 is the day number Qt uses for an invalid QDate, so this date cannot be
    // rescued by assuming UTC.
    const QByteArray noInstant = storedDateBytes(std::numeric_limits<qint64>::min(), 0xFFFFFFFFu, 3, "No/Such_Zone");
    QTest::newRow("date of no instant") << oneEntry(dateVariant(noInstant)) << QStringLiteral("damaged date");
}

void TestVYNSettings::damagedFileRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, logged);
    // Repeated here so that the throwing row also works when this test runs alone; otherwise the
    // name would be unknown and a different message logged.
    qRegisterMetaTypeStreamOperators<Exploding>("Exploding");
    const QString file = path(QStringLiteral("damaged.dat"));
    QVERIFY(writeTestFile(file, content));
    LogCapture log;
    VYNSettings s;
    // A refused read must drop this entry as well as whatever it had already taken from the file.
    s.setValue(QStringLiteral("before"), 1);
    s.setFileName(file);
    QCOMPARE(s.read(), int(VYNSettings::Failed));
    QVERIFY(!s.contains(QStringLiteral("Settings/before")));
    QVERIFY(!s.contains(QStringLiteral("Settings/a")));
    QVERIFY(!s.contains(QStringLiteral("Settings/x")));
    // Where the row names a more specific message, the general one checked next is logged besides
    // it.
    QCOMPARE(log.count('E', logged), 1);
    QVERIFY(log.count('E', QStringLiteral("error reading settings")) >= 1);
}

void TestVYNSettings::folderAsFileRefused()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("adir"))));
    LogCapture log;
    VYNSettings s;
    s.setFileName(path(QStringLiteral("adir")));
    // An existing path that cannot be read as a file is a failure, whereas a missing file is not.
    QCOMPARE(s.read(), int(VYNSettings::Failed));
    QCOMPARE(log.count('E', QStringLiteral("error reading settings")), 1);
}

void TestVYNSettings::readsFromPoolThreadWhileChanging()
{
    VYNSettings *store = VYNSettings::instance();
    // Set before the reader starts, so the default of -1 can show up there only if a lookup goes
    // wrong.
    store->setValue(QStringLiteral("counter"), 0);
    std::atomic<bool> stop { false };
    // The lambda holds a reference to stop, so this function must not return before the task has
    // ended. Put no check that can return early ahead of result().
    QFuture<bool> reader = QtConcurrent::run([&stop] {
        bool allValid = true;
        while (!stop.load())
            allValid = allValid && VYNSettings::globalValue(QStringLiteral("Settings/counter"), -1).toInt() >= 0;
        return allValid;
    });
    for (int i = 1; i <= 2000; ++i) {
        store->setValue(QStringLiteral("counter"), i);
        // The first 50 rounds add new keys, "other 1" to "other 49" and then "other 0", so the map
        // grows during the lookups; later rounds overwrite them.
        store->setValue(QStringLiteral("other %1").arg(i % 50), i);
    }
    // Must come before result(), which waits for the task: the reader's loop ends on this flag
    // alone.
    stop.store(true);
    QVERIFY(reader.result());
    QCOMPARE(store->value(QStringLiteral("counter")), QVariant(2000));
}

KW_TEST_GUILESS_MAIN(TestVYNSettings)
#include "tst_vynsettings.moc"
