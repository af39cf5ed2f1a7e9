/*
 * Turns a finished request into one result code, and decides from an interval and a number of days
 * whether a check is due. result sorts out the network errors first and passes the body to
 * readReply only for error 0; the address found there must then prove usable. No state is kept
 * between calls.
 */
#include "updatecheck.h"

#include <QDebug>
#include <QDomDocument>
#include <QNetworkReply>
#include <QUrl>

namespace {

QString firstElementText(const QDomDocument &document, const QString &name)
{
    // With no such element, item(0) is a null node and the chain ends in an empty string, not in a
    // failure.
    return document.elementsByTagName(name).item(0).toElement().text();
}

}

namespace UpdateCheck {

bool readReply(const QString &body, Reply *reply)
{
    QDomDocument document;
    if (!document.setContent(body, false)) {
        qDebug() << "setContent returned" << false;
        return false;
    }
    reply->version = firstElementText(document, QStringLiteral("version"));
    reply->url = firstElementText(document, QStringLiteral("url"));
    reply->releaseNote = firstElementText(document, QStringLiteral("ReleaseNote"));
    return true;
}

int result(int errorCode, const QString &body, Reply *reply)
{
    // This code and the next lie below 200 too, so both must be tested before the range.
    if (errorCode == QNetworkReply::ProxyConnectionRefusedError)
        return ProxyRefused;
    if (errorCode == QNetworkReply::OperationCanceledError)
        return Cancelled;
    // Below 200 the connection itself failed (network, proxy, TLS, time-out); from 200 on the
    // server answered, with an error.
    if (errorCode > 0 && errorCode < 200)
        return Unreachable;
    if (errorCode != 0)
        return Failed;
    // Parsed into a local, so the caller's reply stays untouched when the address is refused.
    Reply read;
    if (!readReply(body, &read))
        return Unreadable;
    const QUrl url(read.url, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return Unreadable;
    *reply = read;
    return Announced;
}

bool isUnreachable(int result)
{
    return result == ProxyRefused || result == Unreachable;
}

bool isDue(int interval, qint64 daysSinceLastCheck)
{
    switch (interval) {
    case 4:
        return false;
    case 3:
        return daysSinceLastCheck > 30;
    case 2:
        return daysSinceLastCheck > 14;
    case 1:
        // Strictly more: day 7 is not due yet, day 8 is.
        return daysSinceLastCheck > 7;
    default:
        return true;
    }
}

}
