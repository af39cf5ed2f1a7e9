#ifndef ICONCACHE_H
#define ICONCACHE_H

#include <QFileIconProvider>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;

// The pictures of the user interface. Composed and scaled pictures are kept in the global pixmap
// cache under a key built from their inputs, so the one request per row and repaint is a lookup.
// GUI thread only.
class IconCache
{
public:
    static IconCache *instance();

    // The platform's generic icons; every file gets the same one.
    static QIcon fileIcon(const QString &path);
    static QIcon folderIcon();
    static QPixmap pixmap(const QString &path);
    // A resource picture as an icon at every size it is drawn at (SVG pictures stay sharp); not
    // cached. Through here the pictures are registered before the first use.
    static QIcon resourceIcon(const QString &path);
    // The overlay in the bottom-right corner, and a count badge unless the count is 0.
    static QIcon overlayIcon(const QString &basePath, const QString &overlayPath, unsigned count);
    // A count badge in the top-right corner, for every count including 0.
    static QIcon badgeIcon(const QString &path, unsigned count);
    static QPixmap mirroredPixmap(const QString &path, bool mirrored);
    // An icon that points the way the text reads: drawn mirrored while the application lays out
    // right to left (back, forward and the other arrows), so it follows a change of language.
    static QIcon directionalIcon(const QIcon &leftToRight);

    // The texts of the two badges and the cache keys.
    static QString badgeText(unsigned count);
    static QString overlayText(unsigned count);
    static QString overlayKey(const QString &basePath, const QString &overlayPath, unsigned count);
    static QString badgeKey(const QString &path, unsigned count);
    static QString mirroredKey(const QString &path, bool mirrored);

private:
    IconCache();
    // The cached picture under the key, or the base with `draw` painted over it, then cached.
    static QIcon composedIcon(const QString &key, const QPixmap &base, const std::function<void(QPainter &)> &draw);

    QFileIconProvider provider;
};

#endif
