/*
 * Checks how setUpProcess() treats the TZ variable and how protectProcessMemory() turns off core
 * dumps. Zones are compared by their offset from UTC at a winter and a summer instant, which shows
 * the zone in effect and not just the text of the variable. TZ belongs to the whole process, so a
 * TimeZoneRestorer is made before each test or row and deleted after it.
 */
#include "processsetup.h"
#include "testmain.h"
#include "testutil.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtTest>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A winter and a summer instant, so a zone with daylight saving shows both of its offsets.
const qint64 winter = QDateTime(QDate(2021, 1, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
const qint64 summer = QDateTime(QDate(2021, 7, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();

// The QDateTime made here is in local time, so the result follows the process's current zone. It
// is in seconds, negative west of UTC.
int offsetAt(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).offsetFromUtc();
}

}

class TestProcessSetup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unsetZoneNamesTheSameZone();
    void zoneOfTheUserKept_data();
    void zoneOfTheUserKept();
    void protectedMemoryIsNeitherDumpedNorDumpable();

private:
    TimeZoneRestorer *restorer = nullptr;
};

void TestProcessSetup::init()
{
    restorer = new TimeZoneRestorer;
}

void TestProcessSetup::cleanup()
{
    delete restorer;
    restorer = nullptr;
}

void TestProcessSetup::unsetZoneNamesTheSameZone()
{
    TimeZoneRestorer::setZone(QByteArray());
    // Taken before setUpProcess(), so the test compares with whatever zone the machine has and
    // needs no fixed one.
    const int winterOffset = offsetAt(winter);
    const int summerOffset = offsetAt(summer);
    const QByteArray zoneId = QTimeZone::systemTimeZoneId();

    setUpProcess();
    QCOMPARE(qgetenv("TZ"), QByteArray(DefaultTimeZone));
    QCOMPARE(offsetAt(winter), winterOffset);
    QCOMPARE(offsetAt(summer), summerOffset);
    // Qt takes this value of TZ for the system's zone, not for a zone named "/etc/localtime".
    QCOMPARE(QTimeZone::systemTimeZoneId(), zoneId);
}

// In such a rule the number counts hours west of UTC, so EST5 is -18000 seconds. Daylight time
// runs from the second Sunday in March to the first in November, which makes July -14400.
void TestProcessSetup::zoneOfTheUserKept_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("winterOffset");
    QTest::addColumn<int>("summerOffset");
    // Rules written out need no zone file.
    QTest::newRow("rule") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << -5 * 3600 << -4 * 3600;
    QTest::newRow("empty: UTC") << QByteArray("") << 0 << 0;
}

void TestProcessSetup::zoneOfTheUserKept()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, winterOffset);
    QFETCH(int, summerOffset);
    TimeZoneRestorer::setZone(zone);
    setUpProcess();
    // qgetenv() gives an empty result for an unset variable too, so only this check tells the two
    // apart.
    QVERIFY(qEnvironmentVariableIsSet("TZ"));
    QCOMPARE(qgetenv("TZ"), zone);
    QCOMPARE(offsetAt(winter), winterOffset);
    QCOMPARE(offsetAt(summer), summerOffset);
}

void TestProcessSetup::protectedMemoryIsNeitherDumpedNorDumpable()
{
    // In a child, so that this test program stays debuggable.
    const pid_t child = ::fork();
    if (child == 0) {
        struct rlimit core;
        // The protection has to be called before its effects are read. The hard limit must be 0 as
        // well, or the process could raise the soft limit again.
        const bool ok = protectProcessMemory() && ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0
            && ::getrlimit(RLIMIT_CORE, &core) == 0 && core.rlim_cur == 0 && core.rlim_max == 0;
        ::_exit(ok ? 0 : 1);
    }
    QVERIFY(child > 0);
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only if the child ended normally and not by a signal.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

KW_TEST_GUILESS_MAIN(TestProcessSetup)
#include "tst_processsetup.moc"
