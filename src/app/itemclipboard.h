#ifndef ITEMCLIPBOARD_H
#define ITEMCLIPBOARD_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The clipboard entry of vault items: the vault paths joined by "|", as UTF-16 little-endian
// after the byte-order mark FF FE, under one MIME type for Copy and one for Cut.
namespace ItemClipboard {

QString copyMimeType();
QString cutMimeType();

QByteArray encodePaths(const QStringList &paths);
// A leading byte-order mark chooses the byte order, little-endian without one; empty parts are
// kept.
QStringList decodePaths(const QByteArray &bytes);

// Whether a paste into the container at targetPath would put an item into itself, below itself
// or back into its own folder.
bool isOwnPlace(const QString &targetPath, const QString &itemPath);

}

#endif
