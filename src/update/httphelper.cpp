/*
 * Runs a request through Qt's signals and leaves its outcome in public fields. A start clears the
 * old outcome and hands the new reply to begin(), which arms the timeout. The request then ends in
 * requestFinished(), or in on_TimeOut() if that comes first, and both release the reply through
 * takeReply(). The reply pointer decides what counts: a finished notice from a reply that is not
 * the current one changes no outcome.
 */
#include "httphelper.h"

#include "vynlogging.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <limits>

HttpHelper::HttpHelper(QObject *parent)
    : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &HttpHelper::on_TimeOut);
    connect(&manager, &QNetworkAccessManager::finished, this, &HttpHelper::requestFinished);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &HttpHelper::onSslErrors);
}

HttpHelper::~HttpHelper()
{
    timer.stop();
    // The manager destroys the replies still alive; a finished notice from that must find none.
    reply = nullptr;
}

void HttpHelper::clearResult()
{
    errorText.clear();
    body.clear();
    errorCode = 0;
    httpStatus = 0;
    redirectedTo.clear();
}

void HttpHelper::begin(QNetworkReply *started)
{
    reply = started;
    // QTimer takes an int, so a longer limit is cut: 3000000000 ms becomes 2147483647. A limit of
    // 0 or less starts no timer.
    if (timeout > 0)
        timer.start(int(qMin<qint64>(timeout, std::numeric_limits<int>::max())));
}

QNetworkReply *HttpHelper::takeReply()
{
    timer.stop();
    QNetworkReply *taken = reply;
    reply = nullptr;
    return taken;
}

void HttpHelper::get(const QUrl &url)
{
    clearResult();
    begin(manager.get(QNetworkRequest(url)));
}

void HttpHelper::postForm(const QUrl &url, const QString &value)
{
    clearResult();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // Escaping keeps the value within its one field: "a b&c" is sent as "p=a%20b%26c".
    begin(manager.post(request, "p=" + QUrl::toPercentEncoding(value)));
}

void HttpHelper::getWithAuth(const QString &url, const QString &user, const QString &password)
{
    clearResult();
    const QUrl target(url, QUrl::TolerantMode);
    if (!target.isValid() || target.scheme() != QLatin1String("https")) {
        // The credentials would travel readable: nothing is sent.
        errorCode = QNetworkReply::ProtocolUnknownError;
        errorText = tr("Credentials are only sent over https");
        LOG_ERROR << "refused to send credentials to a non-https address";
        return;
    }
    QNetworkRequest request(target);
    request.setRawHeader("Authorization", "Basic " + (user + QLatin1Char(':') + password).toLatin1().toBase64());
    begin(manager.get(request));
}

bool HttpHelper::isRunning() const
{
    return reply && reply->isRunning();
}

void HttpHelper::setProxy(const QNetworkProxy &proxy)
{
    manager.setProxy(proxy);
}

void HttpHelper::abort()
{
    if (!isRunning())
        return;
    // The stopped reply reports its cancellation through requestFinished, which records it.
    QNetworkReply *stopped = reply;
    timer.stop();
    stopped->abort();
    // Normally requestFinished() has released the reply during abort(). This releases one that is
    // still current and leaves a newer one alone.
    if (reply == stopped)
        takeReply()->deleteLater();
}

void HttpHelper::setTimeout(qint64 milliseconds)
{
    timeout = milliseconds;
}

void HttpHelper::requestFinished(QNetworkReply *finished)
{
    // After a timeout or a newer start this reply is no longer the current one, so it is deleted
    // and its result ignored.
    if (!reply || finished != reply) {
        finished->deleteLater();
        return;
    }
    // An HTTP error such as 404 sets both errorCode and httpStatus, while a redirection leaves
    // errorCode at 0 with a 3xx status.
    errorCode = int(finished->error());
    httpStatus = finished->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    redirectedTo = finished->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (errorCode != 0) {
        errorText = finished->errorString();
    } else {
        const QByteArray payload = finished->readAll();
        // The text ends at the first NUL byte, so the bytes "ab", NUL, "cd" give "ab".
        const int end = payload.indexOf('\0');
        body = QString::fromUtf8(end < 0 ? payload : payload.left(end));
    }
    takeReply()->deleteLater();
}

void HttpHelper::onSslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    for (const QSslError &error : errors)
        logStream(Error, "../shared/httphelper", __LINE__, "onSslErrors") << error.errorString();
}

void HttpHelper::on_TimeOut()
{
    if (!isRunning())
        return;
    // Detached first: the abort reports a cancellation at once, which must not be the outcome.
    QNetworkReply *stopped = takeReply();
    stopped->abort();
    stopped->deleteLater();
    body.clear();
    errorCode = QNetworkReply::TimeoutError;
    errorText = tr("The connection to the remote server is timed out");
}
