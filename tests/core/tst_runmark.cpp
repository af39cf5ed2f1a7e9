// A run's lock file says that the run is working in a folder: another program's sweep takes
// only the lock files of runs that ended, never one a working run is making.
#include "runmark.h"
#include "testmain.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString sweptAtMaking;
int makings = 0;

// What another program's sweep of folder finds ended (and takes away).
QString sweep(const QString &folder)
{
    QProcess helper;
    helper.start(RUN_SWEEP_HELPER, { folder });
    if (!helper.waitForFinished(20000) || helper.exitCode() != 0)
        return QStringLiteral("<the sweep did not run>");
    return QString::fromLatin1(helper.readAllStandardOutput()).trimmed();
}

}

class TestRunMark : public QObject
{
    Q_OBJECT

private slots:
    void aSweepWhileTheLockIsMadeNeverTakesIt();
    void aSweepTakesTheLockOfAnEndedRun();
};

// The other program's sweep runs in the moment between the making of the lock file and its lock.
void TestRunMark::aSweepWhileTheLockIsMadeNeverTakesIt()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    sweptAtMaking.clear();
    makings = 0;
    RunMark::setMakingHookForTests([](const QString &at) {
        ++makings;
        sweptAtMaking += sweep(at);
    });
    RunMark::Hold hold;
    const bool taken = hold.take(folder.path());
    RunMark::setMakingHookForTests(nullptr);
    QVERIFY(taken);
    QCOMPARE(makings, 1);
    QCOMPARE(sweptAtMaking, QString());
    const QString lock = folder.path() + "/" + RunMark::lockName(RunMark::id());
    QVERIFY(QFileInfo::exists(lock));
    QCOMPARE(sweep(folder.path()), QString());
    QVERIFY(QFileInfo::exists(lock));
    // Nothing of the making is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { RunMark::lockName(RunMark::id()) });
    hold.release();
    QVERIFY(!QFileInfo::exists(lock));
}

// A lock file no one holds is an ended run's: swept.
void TestRunMark::aSweepTakesTheLockOfAnEndedRun()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString ended = "0123456789abcdef";
    QFile file(folder.path() + "/" + RunMark::lockName(ended));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(sweep(folder.path()), "ended " + ended);
    QVERIFY(!file.exists());
}

KW_TEST_GUILESS_MAIN(TestRunMark)
#include "tst_runmark.moc"
