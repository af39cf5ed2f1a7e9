/*
 * Converts lists of vault paths to and from clipboard bytes and tells whether a paste would lead
 * an item back to its own place. Decoding reverses the encoding, and also accepts big-endian text
 * when its mark says so.
 */
#include "itemclipboard.h"

#include <QtEndian>

namespace ItemClipboard {

QString copyMimeType()
{
    return QStringLiteral("application/x-qt-windows-mime;value='Copy'");
}

QString cutMimeType()
{
    return QStringLiteral("application/x-qt-windows-mime;value='Cut'");
}

QByteArray encodePaths(const QStringList &paths)
{
    const QString text = paths.join(QLatin1Char('|'));
    QByteArray bytes(2 + 2 * text.size(), Qt::Uninitialized);
    bytes[0] = char(0xFF);
    bytes[1] = char(0xFE);
    for (int i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), bytes.data() + 2 + 2 * i);
    return bytes;
}

QStringList decodePaths(const QByteArray &bytes)
{
    int start = 0;
    bool bigEndian = false;
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE) {
        start = 2;
    } else if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFE && uchar(bytes[1]) == 0xFF) {
        start = 2;
        bigEndian = true;
    }
    QString text;
    text.reserve((bytes.size() - start) / 2);
    // The bound drops an odd trailing byte instead of reading past the end.
    for (int i = start; i + 1 < bytes.size(); i += 2) {
        const uchar *unit = reinterpret_cast<const uchar *>(bytes.constData() + i);
        text.append(QChar(bigEndian ? qFromBigEndian<quint16>(unit) : qFromLittleEndian<quint16>(unit)));
    }
    // Empty input gives a list with one empty string, not an empty list.
    return text.split(QLatin1Char('|'));
}

bool isOwnPlace(const QString &targetPath, const QString &itemPath)
{
    const int slash = itemPath.lastIndexOf(QLatin1Char('/'));
    const QString parentPath = slash < 0 ? itemPath : itemPath.left(slash);
    // The added "/" matters: for "/a/b" the targets "/a/b/c" and "/a" match, but "/a/bc" does not.
    return targetPath == itemPath || targetPath.startsWith(itemPath + QLatin1Char('/')) || targetPath == parentPath;
}

}
