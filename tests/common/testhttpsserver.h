#ifndef TESTHTTPSSERVER_H
#define TESTHTTPSSERVER_H

// A local HTTPS server for the tests of the update and the problem report: a certificate made at
// start, requests recorded, answers from a table. Nothing leaves the machine.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include <memory>

// A self-signed certificate for "localhost" and "127.0.0.1" with its key, made by libcrypto.
struct TestCertificate
{
    QSslCertificate certificate;
    QSslKey key;

    static TestCertificate make();
    // Adds the certificate to the default TLS configuration's trusted roots, as a system root.
    void trustByDefault() const;
    // One certificate, made and trusted once for the whole program: a second one made for the
    // same names would not verify.
    static const TestCertificate &trusted();
};

// A signing key (ECDSA P-256 or RSA 2048) whose signatures are what "openssl dgst -sha256 -sign"
// writes.
class TestSigningKey
{
public:
    enum Kind { Ec, Rsa };
    explicit TestSigningKey(Kind kind = Ec);
    ~TestSigningKey();
    TestSigningKey(const TestSigningKey &) = delete;
    TestSigningKey &operator=(const TestSigningKey &) = delete;

    QByteArray publicKeyPem() const;
    QByteArray sign(const QByteArray &data) const;

private:
    struct evp_pkey_st *key = nullptr;
};

// A package as the server hands it out: a folder archive of the folder compressor holding the
// given files (relative path to bytes).
QByteArray packageOf(const QMap<QString, QByteArray> &files);

class TestHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray redirect; // a Location header; the status then defaults to 302
        bool stall = false; // the request is read and never answered
        int delayMs = 0; // the answer comes this late
        int holdAfter = -1; // only this many bytes of the body are sent (in two parts), then it stalls
    };
    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query as sent
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    explicit TestHttpsServer(const TestCertificate &certificate, QObject *parent = nullptr);

    // Listens on 127.0.0.1 at a free port.
    bool start();
    // "https://127.0.0.1:<port>"
    QString baseUrl() const;
    // The answer for a path (query not counted); an unknown path gets 404.
    void answer(const QByteArray &path, const Answer &answer);
    static Answer ok(const QByteArray &body);
    static Answer redirectTo(const QByteArray &location);

    QList<Request> requests;
    int connections = 0;
    // The paths of the recorded requests, in order.
    QList<QByteArray> targets() const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void serve(class QSslSocket *socket, QByteArray &buffer);

    TestCertificate certificate;
    QHash<QByteArray, Answer> answers;
};

// The server of the update tests, started: its certificate trusted by default, the key that signs
// the packages the program is to accept and another key.
struct PackageServer
{
    TestCertificate certificate;
    std::unique_ptr<TestHttpsServer> server;
    std::unique_ptr<TestSigningKey> key;
    std::unique_ptr<TestSigningKey> otherKey;

    bool start();
};

#endif
