/*
 * Sends real requests from HttpHelper to two HTTPS servers inside the test process, one with a
 * certificate trusted by default and one without, and checks the error code, the body, the error
 * text and the log. A request is started, then the event loop is run until it has ended, and only
 * then are the results read. Each outcome row reuses its helper for a second request, so anything
 * left over from the first one shows up.
 */
#include "httphelper.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include "testutil.h"
#include "utils.h"

#include <QNetworkReply>
#include <QtTest>

Q_DECLARE_METATYPE(TestHttpsServer::Answer)

class TestHttpHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outcome_data();
    void outcome();
    void authenticationOnlyOverHttps();

private:
    // Polls as the program's callers do; false when the request never ended.
    static bool waitUntilDone(const HttpHelper &http);

    TestCertificate trusted;
    TestCertificate untrusted;
    std::unique_ptr<TestHttpsServer> server;
    std::unique_ptr<TestHttpsServer> strangeServer;
};

bool TestHttpHelper::waitUntilDone(const HttpHelper &http)
{
    // At most 1000 rounds of 10 ms, about 10 seconds. The waits have to process events, since the
    // request makes its progress through the event loop.
    for (int i = 0; i < 1000 && http.isRunning(); ++i)
        Utils::waitWithEvents(10);
    return !http.isRunning();
}

void TestHttpHelper::initTestCase()
{
    trusted = TestCertificate::make();
    untrusted = TestCertificate::make();
    // Only this certificate becomes trusted; the other stays unknown, which is what makes the
    // handshake with strangeServer fail.
    trusted.trustByDefault();
    server = std::make_unique<TestHttpsServer>(trusted);
    strangeServer = std::make_unique<TestHttpsServer>(untrusted);
    QVERIFY(server->start());
    QVERIFY(strangeServer->start());
    TestHttpsServer::Answer late = TestHttpsServer::ok("ok");
    late.delayMs = 200;
    server->answer("/late", late);
}

void TestHttpHelper::outcome_data()
{
    QTest::addColumn<bool>("trustedServer");
    QTest::addColumn<TestHttpsServer::Answer>("answer");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("body");

    // The explicit length 5 keeps the NUL and the "cd" behind it in the answer; without it the
    // byte array itself would end at "ab" and the row would prove nothing.
    QTest::newRow("payload cut at NUL") << true << TestHttpsServer::ok(QByteArray("ab\0cd", 5)) << 0 << 0
                                        << QStringLiteral("ab");
    // The server does send a body with the 404, but the expected body is empty: the text of an
    // error page is not handed on as a result.
    TestHttpsServer::Answer missing;
    missing.status = 404;
    missing.body = "no such page";
    QTest::newRow("404") << true << missing << 0 << int(QNetworkReply::ContentNotFoundError) << QString();
    TestHttpsServer::Answer stall;
    stall.stall = true;
    QTest::newRow("answered within the time-out")
        << true << TestHttpsServer::ok("fast") << 300 << 0 << QStringLiteral("fast");
    QTest::newRow("stall past the time-out") << true << stall << 300 << int(QNetworkReply::TimeoutError) << QString();
    QTest::newRow("untrusted certificate")
        << false << TestHttpsServer::ok("secret") << 0 << int(QNetworkReply::SslHandshakeFailedError) << QString();
}

void TestHttpHelper::outcome()
{
    QFETCH(bool, trustedServer);
    QFETCH(TestHttpsServer::Answer, answer);
    QFETCH(int, timeout);
    QFETCH(int, code);
    QFETCH(QString, body);
    TestHttpsServer *target = trustedServer ? server.get() : strangeServer.get();
    target->answer("/page", answer);

    LogCapture log;
    HttpHelper http;
    QVERIFY(!http.isRunning());
    http.setTimeout(timeout);
    http.get(QUrl(target->baseUrl() + QStringLiteral("/page")));
    QVERIFY(waitUntilDone(http));
    QCOMPARE(http.errorCode, code);
    QCOMPARE(http.body, body);
    // Exactly one of the two is filled.
    QCOMPARE(http.errorText.isEmpty(), code == 0);
    if (code == int(QNetworkReply::TimeoutError))
        QCOMPARE(http.errorText, QStringLiteral("The connection to the remote server is timed out"));
    // One Error line per TLS error, the errors a verification of that certificate finds.
    const QList<QSslError> tlsErrors = trustedServer
        ? QList<QSslError>()
        : QSslCertificate::verify({ untrusted.certificate }, QStringLiteral("127.0.0.1"));
    // For the trusted server the list is empty, so the 404 and the time-out must not write any
    // Error line from httphelper. For the other one the count comes from a verification made here,
    // not from a fixed number.
    QCOMPARE(log.count('E', QStringLiteral(" httphelper ")), tlsErrors.size());
    for (const QSslError &error : tlsErrors)
        QCOMPARE(log.count('E', error.errorString()), 1);
    // The handshake fails before any HTTP is sent, so the server must not have seen a request.
    if (!trustedServer)
        QVERIFY(target->requests.isEmpty());

    // The next request starts clean, and no timer of the one before cuts it: it answers after
    // 200 ms, past what is left of an earlier 300 ms limit, within its own.
    Utils::waitWithEvents(150);
    // In the "fast" row a forgotten 300 ms timer would have about 150 ms left here and would
    // strike before the 200 ms answer.
    http.setTimeout(timeout > 0 ? 5000 : 0);
    http.get(QUrl(server->baseUrl() + QStringLiteral("/late")));
    // Checked before the answer can arrive: the old error text has to go when a request starts,
    // not when it ends.
    QVERIFY(http.errorText.isEmpty());
    QVERIFY(waitUntilDone(http));
    QCOMPARE(http.errorCode, 0);
    QCOMPARE(http.body, QStringLiteral("ok"));
    QVERIFY(http.errorText.isEmpty());
}

void TestHttpHelper::authenticationOnlyOverHttps()
{
    server->answer("/private", TestHttpsServer::ok("granted"));
    LogCapture log;
    HttpHelper http;
    // Earlier tests have already connected to this server, so the count is compared with its
    // present value and not with zero.
    const int before = server->connections;
    // The same server and port, asked without TLS: nothing may reach it.
    http.getWithAuth(QStringLiteral("http://127.0.0.1:%1/private").arg(server->serverPort()), QStringLiteral("user"),
        QStringLiteral("pa55word"));
    // The refusal comes within the call itself: no request is running afterwards, yet the error
    // code is set.
    QVERIFY(!http.isRunning());
    QVERIFY(http.errorCode != 0);
    // Gives a connection attempt time to reach the server, so that the unchanged count means
    // something.
    Utils::waitWithEvents(200);
    QCOMPARE(server->connections, before);

    server->requests.clear();
    http.getWithAuth(
        server->baseUrl() + QStringLiteral("/private"), QStringLiteral("user"), QStringLiteral("pa55word"));
    QVERIFY(waitUntilDone(http));
    QCOMPARE(http.errorCode, 0);
    QCOMPARE(http.body, QStringLiteral("granted"));
    QCOMPARE(server->requests.size(), 1);
    QCOMPARE(server->requests.first().headers.value("authorization"), QByteArray("Basic dXNlcjpwYTU1d29yZA=="));
    // Basic authentication merely encodes the user name and password, so the log lines of both
    // requests are searched for the encoded form as well as the plain password.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("dXNlcjpwYTU1d29yZA")) && !line.contains(QStringLiteral("pa55word")),
            qPrintable(line));
}

KW_TEST_GUILESS_MAIN(TestHttpHelper)
#include "tst_httphelper.moc"
