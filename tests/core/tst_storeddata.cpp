#include "storeddata.h"
#include "testutil.h"
#include "vyndatastream.h"

#include <QTimeZone>
#include <QtTest>

#include <limits>

namespace {

const qint64 kDay = QDate(2019, 7, 1).toJulianDay();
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
    QTest::newRow("unknown zone: UTC") << storedDateBytes(kDay, kMsecs, 3, "No/Such_Zone") << true << kUtc;
    QTest::newRow("spec byte 7: UTC") << storedDateBytes(kDay, kMsecs, 7) << true << kUtc;
    QTest::newRow("spec byte -1: UTC") << storedDateBytes(kDay, kMsecs, -1) << true << kUtc;
    QTest::newRow("unknown zone, no date or time")
        << storedDateBytes(std::numeric_limits<qint64>::min(), 0xFFFFFFFFu, 3, "No/Such_Zone") << false << QDateTime();
    QTest::newRow("spec byte 7, no time: midnight UTC")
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
    QCOMPARE(date.timeSpec(), expected.timeSpec());
    // What was read is written and reads back the same.
    QDateTime again;
    VYNDataStream back(streamed(date));
    StoredData::readDate(back, again);
    QCOMPARE(back.status(), QDataStream::Ok);
    QCOMPARE(again, expected);
}

QTEST_GUILESS_MAIN(TestStoredData)
#include "tst_storeddata.moc"
