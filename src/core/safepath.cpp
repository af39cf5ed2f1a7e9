/*
 * Judges paths by their text alone, without touching the disk: join vets each part, cleans the
 * joined path, then has isBelow confirm that it still lies under base.
 */
#include "safepath.h"

#include <QDir>

bool SafePath::isSafePart(const QString &part)
{
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
        return false;
    return !part.contains(QLatin1Char('/')) && !part.contains(QLatin1Char('\\')) && !part.contains(QChar(0));
}

bool SafePath::isBelow(const QString &base, const QString &path)
{
    if (base.isEmpty() || path.isEmpty())
        return false;
    const QString cleanBase = QDir::cleanPath(base);
    const QString cleanPath = QDir::cleanPath(path);
    // "/" is the one cleaned folder that already ends with the separator.
    const QString prefix = cleanBase.endsWith(QLatin1Char('/')) ? cleanBase : cleanBase + QLatin1Char('/');
    // For base "/a/b" the prefix "/a/b/" turns away "/a/bc"; the size test matters for base "/",
    // where "/" starts with the prefix yet is not below it.
    return cleanPath.size() > prefix.size() && cleanPath.startsWith(prefix);
}

QString SafePath::join(const QString &base, const QStringList &parts)
{
    if (base.isEmpty() || parts.isEmpty())
        return QString();
    for (const QString &part : parts) {
        if (!isSafePart(part))
            return QString();
    }
    const QString joined = QDir::cleanPath(base + QLatin1Char('/') + parts.join(QLatin1Char('/')));
    return isBelow(base, joined) ? joined : QString();
}
