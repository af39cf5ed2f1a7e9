#ifndef SAFEPATH_H
#define SAFEPATH_H

#include <QString>
#include <QStringList>

// The one checked way to put names from outside (vault items, sync listings) below a local
// folder: nothing joined here can name a place outside that folder.
class SafePath
{
public:
    SafePath() = delete;

    // base + "/" + parts, cleaned; empty when base is empty, there is no part, a part is empty,
    // "." or "..", or holds "/", "\" or NUL, or the cleaned result does not lie below the
    // cleaned base.
    static QString join(const QString &base, const QStringList &parts);
    // A name that join accepts as one part.
    static bool isSafePart(const QString &part);
    // The cleaned path lies strictly below the cleaned base (by text: links are not resolved).
    static bool isBelow(const QString &base, const QString &path);
};

#endif
