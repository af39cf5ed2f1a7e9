/*
 * Checks how failed assertions are reported, by default and through a handler of the caller's. The
 * default case starts this same program again with one extra argument; main then reports a fixed
 * assertion and returns before a test object is made, so the parent can compare the child's whole
 * standard error and exit code. The other case stays in this process and collects the handler's
 * calls in a list.
 */
#include "assertionreport.h"
#include "processsetup.h"

#include <QProcess>
#include <QtTest>

namespace {

const char *const reportArgument = "--report";

} // namespace

class TestAssertionReport : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsOneLineOnStandardError();
    void replacedHandlerGetsTheReport();
};

void TestAssertionReport::defaultIsOneLineOnStandardError()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(reportArgument) });
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0); // the report returns; the caller decides
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardError()),
        QStringLiteral("Assertion failed at /src/a.cpp:59 inside data Condition: count>0\n"));
}

void TestAssertionReport::replacedHandlerGetsTheReport()
{
    QStringList calls;
    setAssertionHandler([&](const QString &file, int line, const QString &function, const QString &condition) {
        calls << QStringLiteral("%1|%2|%3|%4").arg(file).arg(line).arg(function, condition);
    });
    reportAssertion("/src/b.cpp", 12, "sort", "a!=b");
    // The lambda refers to the local list, so it is taken out before that list goes.
    setAssertionHandler(nullptr);
    QCOMPARE(calls, QStringList { "/src/b.cpp|12|sort|a!=b" });
}

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], reportArgument) == 0) {
        reportAssertion("/src/a.cpp", 59, "data", "count>0");
        return 0;
    }
    TestAssertionReport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_assertionreport.moc"
