/*
 * Builds the addresses of the update check and of the problem report; nothing is sent here. Both
 * callers gather ordered pairs and hand them to build, which encodes the values and joins the
 * parts. The server bases are asked of UpdateServers at each call, so a changed test server counts
 * from the next address on.
 */
#include "updatequery.h"

#include "updateservers.h"

namespace UpdateQuery {

QUrl build(const QString &base, const QString &path, const Items &items)
{
    QString query;
    for (const auto &item : items) {
        // Each item adds at least "=", so query is empty only before the first one.
        if (!query.isEmpty())
            query += QLatin1Char('&');
        // Only the value is encoded, so "a&b/c" becomes "a%26b/c"; a key goes in as it is and must
        // be plain query text.
        query += item.first + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(item.second, "/"));
    }
    // StrictMode makes a malformed address an invalid QUrl instead of repairing it.
    return QUrl(base + path + QLatin1Char('?') + query, QUrl::StrictMode);
}

QString checkLanguage(const QString &currentLanguage)
{
    // Exactly 5 characters count as short: "pt_BR" gives "pt", but "pt_BR.UTF-8" gives "pt_BR".
    return currentLanguage.left(currentLanguage.size() > 5 ? 5 : 2);
}

QUrl updateCheckUrl(const QString &currentLanguage, bool runningFromFlashDrive)
{
    return build(UpdateServers::updateServer(), QStringLiteral("/cfu_keepwell.php"),
        { { QStringLiteral("ver"), QStringLiteral(KW_VERSION) }, { QStringLiteral("os"), QStringLiteral("linux") },
            { QStringLiteral("lang"), checkLanguage(currentLanguage) },
            { QStringLiteral("con"), QStringLiteral("base") },
            { QStringLiteral("installed"), runningFromFlashDrive ? QStringLiteral("0") : QStringLiteral("1") } });
}

namespace {

// The report names the source file, never the folders it was built in.
QString fileNameOf(const QString &sourceFile)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole name.
    return sourceFile.mid(sourceFile.lastIndexOf(QLatin1Char('/')) + 1);
}

}

QUrl problemReportUrl(const QString &application, const QString &currentLanguage, const QString &condition,
    const ReportLocation &where, const ReportLocation *inner)
{
    // The server reads "os" as the report format's family, not as this system.
    Items items { { QStringLiteral("app"), application }, { QStringLiteral("ver"), QStringLiteral(KW_VERSION "L") },
        { QStringLiteral("os"), QStringLiteral("win") },
        { QStringLiteral("lang"), currentLanguage.isEmpty() ? QStringLiteral("default") : currentLanguage },
        { QStringLiteral("condition"), condition }, { QStringLiteral("sourceFile"), fileNameOf(where.sourceFile) },
        { QStringLiteral("line"), QString::number(where.line) }, { QStringLiteral("function"), where.function } };
    // Only the file and line of the inner location are sent, not its function.
    if (inner) {
        items.append({ QStringLiteral("innerSourceFile"), fileNameOf(inner->sourceFile) });
        items.append({ QStringLiteral("innerLine"), QString::number(inner->line) });
    }
    return build(UpdateServers::reportServer(), QStringLiteral("/software/reportproblem.php"), items);
}

}
