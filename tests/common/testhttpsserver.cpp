/*
 * Answers HTTPS requests from a table inside the test's own process, and makes the certificate,
 * signing keys and package bytes such tests need. An accepted connection becomes an encrypted
 * socket with its own buffer; once that holds a complete request header, serve() records the
 * request, looks up its path and writes the answer from a timer. This runs in the event loop of
 * the server's thread, so a test that blocks the loop gets no answer.
 */
#include "testhttpsserver.h"

#include "foldercompressor.h"
#include "testutil.h"

#include <QDateTime>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

namespace {

// The pointer leads into the BIO's own memory, so the bytes are copied here and stay valid once
// the caller frees the BIO.
QByteArray bioText(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

// The certificate stands as both issuer and subject in the context because it signs itself.
// X509_add_ext() stores a duplicate, so the extension made here still has to be freed.
void addExtension(X509 *certificate, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

}

TestCertificate TestCertificate::make()
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    X509 *x509 = X509_new();
    // Version numbers count from zero: 2 means X.509 v3, the first version with extensions.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), long(QDateTime::currentMSecsSinceEpoch() % 1000000000));
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, key);
    // This name belongs to the certificate and is changed in place. The issuer is copied from it,
    // so the CN has to be in first.
    X509_NAME *name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("localhost"), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    addExtension(x509, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(x509, NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(x509, NID_ext_key_usage, "serverAuth");
    // baseUrl() names the host by its address, which clients check against the IP entry, not the
    // DNS one.
    addExtension(x509, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // The signature covers the fields set above, so a change after this call would make it
    // invalid.
    X509_sign(x509, key, EVP_sha256());

    BIO *certificateBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certificateBio, x509);
    BIO *keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    TestCertificate made;
    made.certificate = QSslCertificate(bioText(certificateBio), QSsl::Pem);
    made.key = QSslKey(bioText(keyBio), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    BIO_free(certificateBio);
    BIO_free(keyBio);
    X509_free(x509);
    EVP_PKEY_free(key);
    return made;
}

const TestCertificate &TestCertificate::trusted()
{
    static const TestCertificate certificate = [] {
        TestCertificate made = make();
        made.trustByDefault();
        return made;
    }();
    return certificate;
}

void TestCertificate::trustByDefault() const
{
    // The default configuration is handed out as a copy, so the added root counts only once the
    // copy is set back.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> roots = configuration.caCertificates();
    roots.append(certificate);
    configuration.setCaCertificates(roots);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

TestSigningKey::TestSigningKey(Kind kind)
    : key(kind == Ec ? EVP_EC_gen("P-256") : EVP_RSA_gen(2048))
{
}

TestSigningKey::~TestSigningKey()
{
    EVP_PKEY_free(key);
}

QByteArray TestSigningKey::publicKeyPem() const
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    const QByteArray pem = bioText(bio);
    BIO_free(bio);
    return pem;
}

// Signs in two passes: a call without a buffer gives the largest possible size, the second writes
// the signature and its real size. An ECDSA signature for P-256 takes up to 72 bytes in DER but is
// often 70 or 71, so the last resize cuts off the unused end. A failure in either pass gives an
// empty array.
QByteArray TestSigningKey::sign(const QByteArray &data) const
{
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    size_t size = 0;
    QByteArray signature;
    if (EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key) == 1
        && EVP_DigestSign(
               context, nullptr, &size, reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()))
            == 1) {
        signature.resize(int(size));
        if (EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()))
            == 1)
            signature.resize(int(size));
        else
            signature.clear();
    }
    EVP_MD_CTX_free(context);
    return signature;
}

TestHttpsServer::TestHttpsServer(const TestCertificate &certificate, QObject *parent)
    : QTcpServer(parent)
    , certificate(certificate)
{
}

bool TestHttpsServer::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

QString TestHttpsServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

void TestHttpsServer::answer(const QByteArray &path, const Answer &answer)
{
    answers.insert(path, answer);
}

TestHttpsServer::Answer TestHttpsServer::ok(const QByteArray &body)
{
    Answer answer;
    answer.body = body;
    return answer;
}

TestHttpsServer::Answer TestHttpsServer::redirectTo(const QByteArray &location)
{
    Answer answer;
    answer.status = 302;
    answer.redirect = location;
    return answer;
}

QList<QByteArray> TestHttpsServer::targets() const
{
    QList<QByteArray> list;
    for (const Request &request : requests)
        list.append(request.target);
    return list;
}

// Counts the connection before the handshake, so a client that refuses the certificate adds to
// connections but not to requests.
void TestHttpsServer::incomingConnection(qintptr descriptor)
{
    ++connections;
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(certificate.certificate);
    socket->setPrivateKey(certificate.key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] { serve(socket, *buffer); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // A client that refuses the certificate ends the handshake; the socket goes with it.
    connect(socket, &QAbstractSocket::errorOccurred, socket,
        [socket](QAbstractSocket::SocketError) { socket->deleteLater(); });
    socket->startServerEncryption();
}

// Runs whenever data arrives and returns early until the blank line that ends the header is there.
// "GET /a?x=1 HTTP/1.1" is recorded with the target "/a?x=1" and answered from the entry for "/a".
void TestHttpsServer::serve(QSslSocket *socket, QByteArray &buffer)
{
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    requests.append(request);
    QByteArray path = request.target;
    const int query = path.indexOf('?');
    if (query >= 0)
        path.truncate(query);
    Answer answer;
    if (answers.contains(path))
        answer = answers.value(path);
    else
        answer.status = 404;
    if (answer.stall)
        return;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    // The length is that of the whole body even when only a part is sent, which keeps the client
    // waiting for the rest.
    response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n";
    if (!answer.redirect.isEmpty())
        response += "Location: " + answer.redirect + "\r\n";
    for (const auto &header : answer.headers)
        response += header.first + ": " + header.second + "\r\n";
    // With a body of 1000 bytes and holdAfter 301, 150 bytes go out with the header and 151 later,
    // while the header promises 1000.
    const bool hold = answer.holdAfter >= 0;
    // A held answer comes in two parts, 300 ms apart, as data trickles in over a slow line.
    const int firstPart = hold ? answer.holdAfter / 2 : answer.body.size();
    response += "\r\n" + answer.body.left(firstPart);
    const QByteArray secondPart = hold ? answer.body.mid(firstPart, answer.holdAfter - firstPart) : QByteArray();
    // The client may hang up before a timer fires; this pointer turns null once the socket is
    // deleted.
    QPointer<QSslSocket> guarded(socket);
    QTimer::singleShot(answer.delayMs, this, [this, guarded, response, hold, secondPart] {
        if (!guarded)
            return;
        guarded->write(response);
        if (!hold) {
            guarded->disconnectFromHost();
            return;
        }
        QTimer::singleShot(300, this, [guarded, secondPart] {
            if (guarded)
                guarded->write(secondPart);
        });
    });
}

// The archive is made beside the tree, so it cannot pack itself, and is read into memory because
// the temporary folder goes when the function returns. A failed compression gives an empty array.
QByteArray packageOf(const QMap<QString, QByteArray> &files)
{
    QTemporaryDir dir;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeTestFile(dir.filePath(QStringLiteral("tree/") + it.key()), it.value());
    FolderCompressor compressor;
    const QString archive = dir.filePath(QStringLiteral("package.bin"));
    if (!compressor.compressFolder(dir.filePath(QStringLiteral("tree")), archive))
        return QByteArray();
    return readTestFile(archive);
}

// The server copies the certificate, so that has to be made first.
bool PackageServer::start()
{
    certificate = TestCertificate::make();
    certificate.trustByDefault();
    server = std::make_unique<TestHttpsServer>(certificate);
    key = std::make_unique<TestSigningKey>();
    otherKey = std::make_unique<TestSigningKey>();
    return server->start();
}
