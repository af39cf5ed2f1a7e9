/*
 * Supplies the values that update and report requests work with. Test servers and the time-out
 * live in file-level variables and hold for the whole process, while the key and the size limit
 * are read from VYNSettings at each call. Where nothing usable is set, a built-in value steps in.
 */
#include "updateservers.h"

#include "packagecheck.h"

#include "updatebuildsettings.h"
#include "vynsettings.h"

#include <QUrl>

namespace {

QString testUpdateServer;
QString testReportServer;
int requestTimeout = 30000;

bool isHttpsBase(const QString &base)
{
    const QUrl url(base, QUrl::StrictMode);
    // Empty passes because it selects the built server.
    return base.isEmpty() || (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty());
}

}

namespace UpdateServers {

QString updateServer()
{
    return testUpdateServer.isEmpty() ? QStringLiteral(KW_UPDATE_SERVER) : testUpdateServer;
}

QString reportServer()
{
    return testReportServer.isEmpty() ? QStringLiteral(KW_REPORT_SERVER) : testReportServer;
}

QString supportEmail()
{
    return QStringLiteral(KW_SUPPORT_EMAIL);
}

QByteArray updatePublicKey()
{
    const QString stored = VYNSettings::instance()->value(QStringLiteral("UpdatePublicKey")).toString();
    // The trim serves the emptiness test alone; a stored key keeps its surrounding white space.
    return stored.trimmed().isEmpty() ? QByteArray(KW_UPDATE_PUBLIC_KEY) : stored.toLatin1();
}

bool hasPackageKey()
{
    return PackageCheck::isPublicKey(updatePublicKey());
}

qint64 packageLimitBytes()
{
    constexpr qint64 mib = 1024 * 1024;
    bool number = false;
    // A missing or non-numeric setting leaves number false and ends in the 512 MiB default; a
    // stored 100 gives 104857600 bytes.
    const qint64 stored = VYNSettings::instance()->value(QStringLiteral("UpdatePackageLimitMiB")).toLongLong(&number);
    // Far beyond any package, and no overflow in bytes.
    return number && stored > 0 && stored < (qint64(1) << 40) ? stored * mib : 512 * mib;
}

int requestTimeoutMs()
{
    return requestTimeout;
}

void setRequestTimeoutMs(int milliseconds)
{
    requestTimeout = milliseconds;
}

bool setServersForTests(const QString &updateBase, const QString &reportBase)
{
    // Both are checked before either is stored, so a refused pair changes neither.
    if (!isHttpsBase(updateBase) || !isHttpsBase(reportBase))
        return false;
    testUpdateServer = updateBase;
    testReportServer = reportBase;
    return true;
}

}
