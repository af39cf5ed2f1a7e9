// The password-age reminder: when it fires, and what its save writes.

#include "testmain.h"
#include "vynexpireddate.h"
#include "vynsettings.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// A fixed noon in a leap year, so no result depends on the day the tests run.
const QDateTime now(QDate(2024, 3, 15), QTime(12, 0));

} // namespace

// The reminder reads its time from a clock that the tests supply, so days and years pass without
// waiting.
class TestVynExpiredDate : public QObject
{
    Q_OBJECT

private slots:
    void reminder_data();
    void reminder();
    void expiryKeepsTheTimeOfDay();
    void saveWritesOnlyChanges();
    void laterDateCountsFromTheCheck();
};

// "expired" is what isExpired returns and "fires" whether check emits the signal. They differ when
// the period is 0 or negative: the date counts as expired, but the reminder stays silent.
void TestVynExpiredDate::reminder_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QDateTime>("changed");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<bool>("fires");

    // An invalid date stands for a password change that was never recorded.
    const QDateTime never;
    QTest::newRow("period 0, long ago") << 0 << now.addYears(-3) << now << true << false;
    QTest::newRow("period 0, no change recorded") << 0 << never << now << true << false;
    QTest::newRow("period 0, just now") << 0 << now << now << false << false;
    QTest::newRow("negative period") << -5 << now.addYears(-1) << now << true << false;
    // The limit itself is not yet expired: exactly 30 days gives false, and one minute more gives
    // true.
    QTest::newRow("30 days and a minute ago") << 30 << now.addDays(-30).addSecs(-60) << now << true << true;
    QTest::newRow("exactly 30 days ago") << 30 << now.addDays(-30) << now << false << false;
    QTest::newRow("29 days ago") << 30 << now.addDays(-29) << now << false << false;
    QTest::newRow("no change recorded, period 7") << 7 << never << now << true << true;
    // One millisecond past the day fires, while 86399 seconds, one short of a full day, does not.
    QTest::newRow("changed now, period 1, a day later") << 1 << now << now.addDays(1).addMSecs(1) << true << true;
    QTest::newRow("changed now, period 1, almost a day later") << 1 << now << now.addSecs(86399) << false << false;
}

void TestVynExpiredDate::reminder()
{
    QFETCH(int, days);
    QFETCH(QDateTime, changed);
    QFETCH(QDateTime, at);
    QFETCH(bool, expired);
    QFETCH(bool, fires);

    VYNExpiredDate reminder;
    reminder.setClock([at] { return at; });
    reminder.setDays(days);
    reminder.setDate(changed);
    // Set up before isExpired, so a signal sent by that query would be counted too.
    QSignalSpy spy(&reminder, &VYNExpiredDate::expired);
    QCOMPARE(reminder.isExpired(), expired);
    reminder.check();
    QCOMPARE(spy.count(), fires ? 1 : 0);
}

void TestVynExpiredDate::expiryKeepsTheTimeOfDay()
{
    VYNExpiredDate reminder;
    QCOMPARE(reminder.days(), 0);
    QVERIFY(!reminder.date().isValid());
    QVERIFY(!reminder.expiryDate().isValid());
    reminder.setDate(QDateTime(QDate(2024, 1, 31), QTime(23, 30)));
    reminder.setDays(30);
    // 30 days from 31 January 2024 lead over 29 February to 1 March, with 23:30 kept.
    QCOMPARE(reminder.expiryDate(), QDateTime(QDate(2024, 3, 1), QTime(23, 30)));
}

void TestVynExpiredDate::saveWritesOnlyChanges()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("config.dat");
    VYNSettings settings;
    settings.setFileName(path);

    VYNExpiredDate reminder;
    reminder.setDays(7);
    reminder.setDate(now);
    QCOMPARE(reminder.save(settings), int(VYNSettings::Done));
    QVERIFY(QFileInfo::exists(path));
    // A second object reads the file, so the values compared come from disk and not from the first
    // object's memory.
    VYNSettings fresh;
    fresh.setFileName(path);
    QCOMPARE(fresh.read(), int(VYNSettings::Done));
    QCOMPARE(fresh.value("LastChangedPasswordDate").toDateTime(), now);
    QCOMPARE(fresh.value("DayOfChangePasswordRemind").toInt(), 7);

    // The same values again: no file is written.
    QVERIFY(QFile::remove(path));
    QCOMPARE(reminder.save(settings), int(VYNSettings::Done));
    QVERIFY(!QFileInfo::exists(path));

    // One of them changed: written.
    reminder.setDays(14);
    QCOMPARE(reminder.save(settings), int(VYNSettings::Done));
    QVERIFY(QFileInfo::exists(path));

    // No change recorded yet: an absent key differs from the invalid date, so the first save writes.
    VYNSettings other;
    other.setFileName(tmp.filePath("other.dat"));
    VYNExpiredDate empty;
    QCOMPARE(empty.save(other), int(VYNSettings::Done));
    QVERIFY(QFileInfo::exists(tmp.filePath("other.dat")));

    // A file that cannot be written is a failure.
    VYNSettings broken;
    // The folder does not exist, so the file cannot be created, and the empty settings differ from
    // the reminder's values, so save does try to write.
    broken.setFileName(tmp.filePath("missing-folder/config.dat"));
    QCOMPARE(reminder.save(broken), int(VYNSettings::Failed));
}

void TestVynExpiredDate::laterDateCountsFromTheCheck()
{
    // Changed under a clock a year ahead: the period runs from the first check that finds the
    // date ahead of it, not from that date.
    QDateTime at = now;
    VYNExpiredDate reminder;
    // The clock captures the variable by reference, so setting it later moves the reminder's time.
    reminder.setClock([&at] { return at; });
    reminder.setDays(30);
    reminder.setDate(now.addYears(1));
    QSignalSpy spy(&reminder, &VYNExpiredDate::expired);
    reminder.check();
    QCOMPARE(spy.count(), 0);
    // The check has moved the date back from 15 March 2025 to the current time, 15 March 2024.
    QCOMPARE(reminder.date(), now);
    // 29 days after the new start is within the period and 31 days is past it. Counted from the
    // 2025 date, neither check would fire.
    at = now.addDays(29);
    reminder.check();
    QCOMPARE(spy.count(), 0);
    at = now.addDays(31);
    reminder.check();
    QCOMPARE(spy.count(), 1);
}

KW_TEST_MAIN(TestVynExpiredDate)
#include "tst_vynexpireddate.moc"
