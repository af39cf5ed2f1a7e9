/*
 * Raises failed checks on purpose and follows each report through the dialogs to a local HTTPS
 * server that stands in for the update servers. The dialogs are answered from a script queued
 * before the check is raised, and afterwards their texts and the request received are compared. A
 * check that ends the process cannot be tested in the same process, so the program starts itself
 * again with a special argument and judges that child by its exit code and output.
 */
#include "assertionreport.h"
#include "problemreport.h"
#include "scripteddialogs.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include "updateservers.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

Q_DECLARE_METATYPE(TestHttpsServer::Answer)

namespace {

const char *const childArgument = "--failed-check";

const QString reportPath = QStringLiteral("/software/reportproblem.php");

// The report of the test's own check: "a && b#c" at ../shared/x line 7 in f.
void reportTheCheck(const QString &sourceFile = QStringLiteral("../shared/x"))
{
    // The blanks, "&" and "#" in the condition have a meaning of their own in a URL; unencoded
    // they would split the query or cut it off.
    reportAssertion(sourceFile, 7, QStringLiteral("f"), QStringLiteral("a && b#c"));
}

}

class TestProblemReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cancelSendsNothing();
    void okDeliversTheReport_data();
    void okDeliversTheReport();
    void failedSendIsTold_data();
    void failedSendIsTold();
    void innerLocationGoesAlong();
    void failedCheckEndsTheProcess();

private:
    TestCertificate certificate;
    std::unique_ptr<TestHttpsServer> server;
    // Read through the callback given to ProblemReport::install(), so a test sets it before
    // raising its check; init() empties it again before each row.
    QString language;
};

void TestProblemReport::initTestCase()
{
    certificate = TestCertificate::make();
    certificate.trustByDefault();
    server = std::make_unique<TestHttpsServer>(certificate);
    QVERIFY(server->start());
    // Both addresses are turned to the local server before any check is raised, so no report
    // leaves the machine.
    QVERIFY(UpdateServers::setServersForTests(server->baseUrl(), server->baseUrl()));
    ProblemReport::install([this] { return language; });
}

void TestProblemReport::cleanupTestCase()
{
    // The installed callback captures this test object, so the handler is taken out once the tests
    // are over.
    setAssertionHandler(nullptr);
}

void TestProblemReport::init()
{
    server->requests.clear();
    server->answer(reportPath.toLatin1(), TestHttpsServer::ok("thanks"));
    language.clear();
}

void TestProblemReport::cancelSendsNothing()
{
    // Pressing Cancel and closing the box with Escape must have the same effect.
    for (const ScriptedDialogs::Answer &answer : { ScriptedDialogs::buttonText("Cancel"), ScriptedDialogs::escape() }) {
        ScriptedDialogs dialogs;
        dialogs << answer;
        reportTheCheck();
        // Just one dialog: after a refusal there is no second box about sending.
        QCOMPARE(dialogs.records.size(), 1);
        const ScriptedDialogs::Record &box = dialogs.records.first();
        QCOMPARE(box.title, QStringLiteral("A problem occured"));
        QVERIFY(box.text.startsWith(QStringLiteral("A problem occured during the execution of this application.\n")));
        QVERIFY(box.text.endsWith(
            QStringLiteral("Problem data:\nFilename: ../shared/x (7)\nFunction: f condition a && b#c")));
        QVERIFY(box.text.contains(UpdateServers::supportEmail()));
        QCOMPARE(box.buttons, QStringList({ "OK", "Cancel" }));
        // Runs the event loop for a moment, so that a request sent late would still be noticed.
        QTest::qWait(100);
        QVERIFY(server->requests.isEmpty());
        // init() clears the requests but not this count, so zero holds only while no earlier test
        // has connected. Qt Test runs the slots in the order of their declaration, and this test
        // has to stay ahead of those that send.
        QCOMPARE(server->connections, 0);
    }
}

void TestProblemReport::okDeliversTheReport_data()
{
    QTest::addColumn<QString>("currentLanguage");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("sourceFile"); // as the check passes it
    QTest::addColumn<QString>("sent");
    QTest::newRow("no language") << QString() << QStringLiteral("default") << QStringLiteral("../shared/x")
                                 << QStringLiteral("x");
    // Where the program was built is none of the server's business.
    QTest::newRow("German, built path") << QStringLiteral("de_DE") << QStringLiteral("de_DE")
                                        << QStringLiteral("/home/builder/keepwell/src/views/model.cpp")
                                        << QStringLiteral("model.cpp");
}

void TestProblemReport::okDeliversTheReport()
{
    QFETCH(QString, currentLanguage);
    QFETCH(QString, lang);
    QFETCH(QString, sourceFile);
    QFETCH(QString, sent);
    language = currentLanguage;
    ScriptedDialogs dialogs;
    // The first answer is for the question whether to send, the second for the box that tells the
    // outcome.
    dialogs << ScriptedDialogs::buttonText("OK") << ScriptedDialogs::button(0);
    reportTheCheck(sourceFile);
    const QString app = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // arg() takes %20, %23 and %26 for place markers as well, but fills the lowest numbers first.
    // Three texts use up %1, %2 and %3 and the percent codes stay as they are; a fourth would
    // replace %20. Comparing the whole list also proves that exactly one request was made.
    QCOMPARE(server->targets(),
        QList<QByteArray>(
            { QStringLiteral("/software/reportproblem.php?app=%1&ver=6.2.36L&os=win&lang=%2&condition=a%20%26%"
                             "26%20b%23c&sourceFile=%3&line=7&function=f")
                    .arg(app, lang, sent)
                    .toLatin1() }));
    QCOMPARE(server->requests.first().method, QByteArray("GET"));
    QCOMPARE(dialogs.texts(), QStringList({ dialogs.records.first().text, "Report was sent successful!" }));
    QCOMPARE(dialogs.records.last().title, QStringLiteral("Send Report"));
}

void TestProblemReport::failedSendIsTold_data()
{
    QTest::addColumn<TestHttpsServer::Answer>("answer");
    QTest::addColumn<QString>("told"); // "*" stands for the network layer's own text
    TestHttpsServer::Answer broken;
    broken.status = 500;
    broken.body = "down";
    // The number in brackets is Qt's own error value for an internal server error, 401, and not
    // the HTTP status 500. The redirect rows show the HTTP status instead, since a redirect that
    // is not followed is no network error.
    QTest::newRow("server error") << broken << "Error sending report!\n*Internal Server Error* (401)";
    // Not followed: what the server said there would be nobody's answer to the report.
    QTest::newRow("redirect") << TestHttpsServer::redirectTo("https://elsewhere.invalid/report")
                              << "Error sending report!\nThe server sent the report on to "
                                 "https://elsewhere.invalid/report instead of taking it (302)";
    // A 301 without a Location header: there is no address to name, so the message falls back to
    // the status.
    TestHttpsServer::Answer moved;
    moved.status = 301;
    QTest::newRow("redirect without a target")
        << moved << "Error sending report!\nThe server answered with status 301 instead of taking the report (301)";
}

void TestProblemReport::failedSendIsTold()
{
    QFETCH(TestHttpsServer::Answer, answer);
    QFETCH(QString, told);
    server->answer(reportPath.toLatin1(), answer);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText("OK") << ScriptedDialogs::button(0);
    reportTheCheck();
    QCOMPARE(dialogs.records.size(), 2);
    // One request only: a failed report is not sent again.
    QCOMPARE(server->requests.size(), 1);
    const QString shown = dialogs.records.last().text;
    // The server error row splits into its opening, "Internal Server Error" and " (401)". The
    // first part must begin the text, the last must end it, and the loop finds them in this order,
    // moving past each match. A text without "*" is a single part that has to do both.
    const QStringList parts = told.split('*');
    QVERIFY2(shown.startsWith(parts.first()) && shown.endsWith(parts.last()), qPrintable(shown));
    int at = 0;
    for (const QString &part : parts) {
        at = shown.indexOf(part, at);
        QVERIFY2(at >= 0, qPrintable(shown));
        at += part.size();
    }
}

void TestProblemReport::innerLocationGoesAlong()
{
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText("OK") << ScriptedDialogs::button(0);
    reportAssertionWithInner(QStringLiteral("../shared/x"), 7, QStringLiteral("f"), QStringLiteral("p"),
        { QStringLiteral("../shared/y z"), 9, QStringLiteral("g") });
    QCOMPARE(server->targets().size(), 1);
    // The inner file also loses its folder and has its blank encoded. As the address must end
    // after the inner line number, the inner function "g" is not appended.
    QVERIFY2(server->targets().first().endsWith("&function=f&innerSourceFile=y%20z&innerLine=9"),
        server->targets().first().constData());
}

void TestProblemReport::failedCheckEndsTheProcess()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(childArgument) });
    QVERIFY(child.waitForFinished(30000));
    // A normal exit with code 1 tells an orderly end apart from an abort or a crash, which would
    // be reported as CrashExit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    const QStringList errors = QString::fromLocal8Bit(child.readAllStandardError()).split(QLatin1Char('\n'));
    QVERIFY2(errors.contains(QStringLiteral("Assertion failed at ../shared/x:7 inside f Condition: a && b#c")),
        qPrintable(errors.join(QLatin1Char('\n'))));
    // The whole output is compared: a second dialog would repeat the line, and a check that came
    // back would add "returned".
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()), QStringLiteral("asked once\n"));
}

// The child: the problem report installed as at start-up, its box answered Cancel, then the check
// site's end. Anything after it would print "returned".
int failedCheckChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    ProblemReport::install([] { return QString(); });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText("Cancel");
    // Takes out the runner in place, which is why the script is set up first, and then puts a
    // wrapper around it that reports each dialog on standard output. The wrapper holds it by
    // reference, so this variable must outlive each dialog.
    ModalRunner::Runner scripted = ModalRunner::setRunner({});
    ModalRunner::setRunner([&scripted](QDialog *dialog) {
        std::printf("asked once\n");
        // Standard output is a pipe here and therefore buffered; flushing at once keeps the line
        // however the process ends.
        std::fflush(stdout);
        return scripted(dialog);
    });
    failInternalCheck(QStringLiteral("../shared/x"), 7, QStringLiteral("f"), QStringLiteral("a && b#c"));
    std::printf("returned\n");
    return 0;
}

int main(int argc, char **argv)
{
    setUpProcess();
    // Decided before Qt Test sees the arguments, as it would not know this one. Every other
    // command line goes on to the normal test run.
    if (argc == 2 && qstrcmp(argv[1], childArgument) == 0)
        return failedCheckChild(argc, argv);
    QApplication app(argc, argv);
    TestProblemReport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_problemreport.moc"
