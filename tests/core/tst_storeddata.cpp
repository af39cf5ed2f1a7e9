/*
 * Checks how stored values are read back: dates by StoredData::readDate, compressed blocks by
 * StoredData::uncompress, byte arrays by the >> of VYNDataStream. Each test has a partner ending
 * in _data that fills a table of raw bytes and expected results, and Qt Test runs the test once
 * per row. Some rows come from the real writers, others are put together by hand to hold odd or
 * damaged input. Plain Qt is the yardstick for byte arrays and for unpacked text.
 */
#include "storeddata.h"
#include "testmain.h"
#include "testutil.h"
#include "vyndatastream.h"

#include <QTimeZone>
#include <QtEndian>
#include <QtTest>

#include <limits>

namespace {

const qint64 kDay = QDate(2019, 7, 1).toJulianDay();
// Milliseconds since midnight: 32,400,000 + 1,800,000 = 34,200,000, which is 9:30. With kDay it
// spells the same date and time as kUtc, so rows made by hand can expect kUtc.
const quint32 kMsecs = 9 * 3600 * 1000 + 30 * 60 * 1000;
const QDateTime kUtc(QDate(2019, 7, 1), QTime(9, 30), Qt::UTC);

QByteArray streamed(const QDateTime &date)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    out << date;
    return bytes;
}

}

class TestStoredData : public QObject
{
    Q_OBJECT

private slots:
    void datesReadAsTheyCanBeWritten_data();
    void datesReadAsTheyCanBeWritten();
    void uncompressChecksTheDeclaredSize_data();
    void uncompressChecksTheDeclaredSize();
    void byteArraysReadAsQtReadsThem_data();
    void byteArraysReadAsQtReadsThem();
};

void TestStoredData::datesReadAsTheyCanBeWritten_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime local(QDate(2019, 7, 1), QTime(9, 30));
    const QDateTime offset(QDate(2019, 7, 1), QTime(9, 30), Qt::OffsetFromUTC, -7200);
    QTest::newRow("local time kept") << streamed(local) << true << local;
    QTest::newRow("UTC kept") << streamed(kUtc) << true << kUtc;
    QTest::newRow("offset kept") << streamed(offset) << true << offset;
    QTest::newRow("null kept") << streamed(QDateTime()) << true << QDateTime();
    const QTimeZone zone(QByteArrayLiteral("Europe/Amsterdam"));
    if (zone.isValid()) {
        const QDateTime zoned(QDate(2019, 7, 1), QTime(9, 30), zone);
        QTest::newRow("known zone kept") << streamed(zoned) << true << zoned;
    }
    // The clock reading is kept and taken as UTC: 9:30 in a zone nobody knows becomes 9:30 UTC,
    // not an error.
    QTest::newRow("unknown zone: UTC") << storedDateBytes(kDay, kMsecs, 3, "No/Such_Zone") << true << kUtc;
    QTest::newRow("timeSpec byte 7: UTC") << storedDateBytes(kDay, kMsecs, 7) << true << kUtc;
    QTest::newRow("timeSpec byte -1: UTC") << storedDateBytes(kDay, kMsecs, -1) << true << kUtc;
    // These two values are how Qt stores a null date and a null time. With neither there is
    // nothing to fall back on, so the read has to fail.
    QTest::newRow("unknown zone, no date or time")
        << storedDateBytes(std::numeric_limits<qint64>::min(), 0xFFFFFFFFu, 3, "No/Such_Zone") << false << QDateTime();
    QTest::newRow("timeSpec byte 7, no time: midnight UTC")
        << storedDateBytes(kDay, 0xFFFFFFFFu, 7) << true << QDateTime(QDate(2019, 7, 1), QTime(0, 0), Qt::UTC);
}

void TestStoredData::datesReadAsTheyCanBeWritten()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, readable);
    QFETCH(QDateTime, expected);
    QDateTime date;
    VYNDataStream in(stored);
    StoredData::readDate(in, date);
    QCOMPARE(in.status() == QDataStream::Ok, readable);
    if (!readable)
        return;
    QCOMPARE(date, expected);
    // QDateTime's == compares moments, so a date that came back in another time spec could still
    // be equal. The spec needs its own check.
    QCOMPARE(date.timeSpec(), expected.timeSpec());
    // What was read is written and reads back the same.
    QDateTime again;
    VYNDataStream back(streamed(date));
    StoredData::readDate(back, again);
    QCOMPARE(back.status(), QDataStream::Ok);
    QCOMPARE(again, expected);
}

void TestStoredData::uncompressChecksTheDeclaredSize_data()
{
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<quint32>("limit");
    QTest::addColumn<bool>("accepted");
    const QByteArray text = randomBytes(3000, 7).toHex();
    const QByteArray packed = qCompress(text);
    // qCompress puts the unpacked size in front as four big-endian bytes. Without them the bare
    // zlib stream is left, and declaring() can give it any other size.
    const QByteArray stream = packed.mid(4);
    auto declaring = [&stream](quint32 size) {
        QByteArray bytes(4, 0);
        qToBigEndian<quint32>(size, bytes.data());
        return bytes + stream;
    };
    QTest::newRow("as written") << packed << StoredData::MaxUnpackedBytes << true;
    QTest::newRow("nothing, as written") << qCompress(QByteArray()) << StoredData::MaxUnpackedBytes << true;
    // The limit is inclusive: a text of exactly that size passes, and the next row, with a limit
    // one byte lower, is refused.
    QTest::newRow("at the limit") << packed << quint32(text.size()) << true;
    QTest::newRow("over the limit") << packed << quint32(text.size() - 1) << false;
    // Deflate cannot expand data by more than about 1032 to 1, so a declared 1033 times the
    // stream's size cannot be true.
    QTest::newRow("more than the stream holds")
        << declaring(quint32(stream.size()) * 1033) << StoredData::MaxUnpackedBytes << false;
    // 256 bytes below 2 GiB. The limit is the largest quint32, so it cannot be what refuses this
    // row.
    QTest::newRow("nearly 2 GiB") << declaring(0x7fffff00u) << 0xffffffffu << false;
    QTest::newRow("declared short") << declaring(quint32(text.size() - 1)) << StoredData::MaxUnpackedBytes << false;
    QTest::newRow("declared long") << declaring(quint32(text.size() + 1)) << StoredData::MaxUnpackedBytes << false;
    // The size in front is intact, but the end of the stream is gone, and with it zlib's closing
    // checksum.
    QTest::newRow("stream cut") << packed.left(packed.size() - 10) << StoredData::MaxUnpackedBytes << false;
    QTest::newRow("no stream") << declaring(0).left(4) + QByteArray("zz") << StoredData::MaxUnpackedBytes << false;
    QTest::newRow("three bytes") << QByteArray(3, 0) << StoredData::MaxUnpackedBytes << false;
    QTest::newRow("size only") << QByteArray::fromHex("00000005") << StoredData::MaxUnpackedBytes << false;
}

void TestStoredData::uncompressChecksTheDeclaredSize()
{
    QFETCH(QByteArray, packed);
    QFETCH(quint32, limit);
    QFETCH(bool, accepted);
    // Starts filled, so that a refused input shows whether the old content was cleared.
    QByteArray plain("left over");
    QCOMPARE(StoredData::uncompress(packed, plain, limit), accepted);
    if (accepted)
        QCOMPARE(plain, qUncompress(packed));
    else
        QVERIFY(plain.isEmpty());
}

void TestStoredData::byteArraysReadAsQtReadsThem_data()
{
    QTest::addColumn<QByteArray>("stored");
    auto framed = [](quint32 length, const QByteArray &bytes) {
        QByteArray out(4, Qt::Uninitialized);
        qToBigEndian(length, out.data());
        return out + bytes;
    };
    const QByteArray big = randomBytes(3 << 20, 7);
    // This length is Qt's mark for a null array. No content belongs to it, so "rest" must stay
    // unread.
    QTest::newRow("null") << framed(0xffffffffu, QByteArray("rest"));
    QTest::newRow("empty") << framed(0, QByteArray("rest"));
    QTest::newRow("small") << framed(5, QByteArray("12345rest"));
    QTest::newRow("several mebibytes") << framed(quint32(big.size()), big + "rest");
    QTest::newRow("length past the end") << framed(quint32(big.size()) + 1, big);
    QTest::newRow("huge length") << framed(0xfffffffeu, QByteArray("short"));
    // The size is passed because the literal consists of zero bytes and would otherwise end at the
    // first.
    QTest::newRow("length cut short") << QByteArray("\0\0", 2);
}

void TestStoredData::byteArraysReadAsQtReadsThem()
{
    QFETCH(QByteArray, stored);
    QDataStream qt(stored);
    qt.setVersion(VYNDataStream::FileVersion);
    QByteArray expected;
    qt >> expected;
    VYNDataStream ours(stored);
    QByteArray read;
    ours >> read;
    QCOMPARE(ours.status(), qt.status());
    // A null and an empty QByteArray compare equal, so the difference between the first two rows
    // shows here alone.
    QCOMPARE(read.isNull(), expected.isNull());
    QCOMPARE(read, expected);
    // Both must stop at the same byte, or whatever follows the array in a file would be read from
    // the wrong place.
    QCOMPARE(ours.device()->pos(), qt.device()->pos());
}

// The test class is defined in a source file, so moc's output has to be included after it.
KW_TEST_GUILESS_MAIN(TestStoredData)
#include "tst_storeddata.moc"
