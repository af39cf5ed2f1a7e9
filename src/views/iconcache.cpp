/*
 * Supplies the icons and pixmaps the views draw, keeping the costly ones in QPixmapCache under
 * string keys. The public functions are static; instance() holds the icon provider, and its
 * constructor registers the compiled-in pictures on the first call. Overlay and count-badge icons
 * share composedIcon, which returns the cached picture or paints over a base and stores the
 * result. Mirroring comes in two forms: mirroredPixmap caches a fixed picture, while
 * directionalIcon wraps an icon in an engine that decides at each drawing.
 */
#include "iconcache.h"

#include <QFont>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

// The pictures are compiled into this static library: register them before the first lookup.
static void registerPictures()
{
    // The macro declares a function in the scope it is used in, so it has to stay in a function
    // outside every namespace.
    Q_INIT_RESOURCE(resources);
}

namespace {

int availableSizeCount(const QIcon &icon)
{
    return icon.availableSizes(QIcon::Normal, QIcon::Off).size();
}

// The icon's largest picture; null when it has none.
QPixmap largestPixmap(const QIcon &icon)
{
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizes.isEmpty())
        return QPixmap();
    // Takes the last size listed, so the result is the largest only while the list ends with it.
    return icon.pixmap(sizes.last(), QIcon::Normal, QIcon::Off);
}

// Red rounded badge with white text, 4 pixels from the right edge of a picture `width` wide.
void drawBadge(QPainter &painter, int width, const QString &text, int pointSize)
{
    painter.setFont(QFont(QStringLiteral("Arial"), pointSize, QFont::Bold));
    // Measured from an empty rectangle at the origin, so the text's own size comes back. With a
    // picture 48 wide and text 10 wide, the badge spans x 26 to 44 and the text x 30 to 40,
    // leaving 4 pixels on each side of it.
    const QRect measured = painter.boundingRect(QRect(), 0, text);
    const int w = measured.width();
    const int h = measured.height();
    QPainterPath path;
    path.addRoundedRect(QRectF(width - w - 12, measured.y(), w + 8, h), 7, 7, Qt::AbsoluteSize);
    painter.setPen(Qt::red);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, QBrush(Qt::red, Qt::SolidPattern));
    painter.drawPath(path);
    painter.setPen(Qt::white);
    painter.drawText(QRect(width - w - 8, measured.y(), w, h), 0, text);
}

} // namespace

IconCache::IconCache()
{
    registerPictures();
}

IconCache *IconCache::instance()
{
    static IconCache *const cache = new IconCache; // never destroyed, like the pixmap cache
    return cache;
}

QIcon IconCache::fileIcon(const QString &)
{
    return instance()->provider.icon(QFileIconProvider::File);
}

QIcon IconCache::folderIcon()
{
    return instance()->provider.icon(QFileIconProvider::Folder);
}

QIcon IconCache::resourceIcon(const QString &path)
{
    instance();
    return QIcon(path);
}

QPixmap IconCache::pixmap(const QString &path)
{
    // Called for its side effect: the pictures must be registered before the path is looked up.
    instance();
    QPixmap found;
    if (QPixmapCache::find(path, &found))
        return found;
    const QIcon icon(path);
    QPixmap made = largestPixmap(icon);
    // A missing picture is not cached, so the next request tries the path again.
    if (made.isNull())
        return made;
    // The number of sizes serves as the pixel ratio: an icon offering 24 and 48 pixels yields the
    // 48-pixel picture with ratio 2, which is laid out 24 wide.
    made.setDevicePixelRatio(availableSizeCount(icon));
    QPixmapCache::insert(path, made);
    return made;
}

QString IconCache::badgeText(unsigned count)
{
    return count >= 1000 ? QStringLiteral("999+") : QString::number(count);
}

QString IconCache::overlayText(unsigned count)
{
    // Keeps the text within eight characters: 99999999 is written out, 100000000 becomes
    // "9999999+".
    return count > 99999999 ? QStringLiteral("9999999+") : QString::number(count);
}

QString IconCache::overlayKey(const QString &basePath, const QString &overlayPath, unsigned count)
{
    // Built from the count itself, so two counts with the same shown text still get separate
    // entries.
    return basePath + QLatin1Char('_') + overlayPath + QLatin1Char('_') + QString::number(count);
}

QString IconCache::badgeKey(const QString &path, unsigned count)
{
    // Built from the shown text, so every count from 1000 up shares the one "999+" picture.
    return path + QLatin1Char('#') + badgeText(count);
}

QString IconCache::mirroredKey(const QString &path, bool mirrored)
{
    return path + QLatin1Char('M') + QString::number(mirrored ? 1 : 0);
}

QIcon IconCache::overlayIcon(const QString &basePath, const QString &overlayPath, unsigned count)
{
    // The lambda captures by reference, which holds because composedIcon runs it before returning,
    // and only when the key is not cached.
    return composedIcon(overlayKey(basePath, overlayPath, count), QPixmap(basePath), [&](QPainter &painter) {
        const int width = painter.device()->width();
        const QPixmap overlay(overlayPath);
        painter.drawPixmap(width - overlay.width(), painter.device()->height() - overlay.height(), overlay);
        if (count != 0)
            drawBadge(painter, width, overlayText(count), 8 * availableSizeCount(QIcon(basePath)));
    });
}

QIcon IconCache::badgeIcon(const QString &path, unsigned count)
{
    const QIcon icon(path);
    return composedIcon(badgeKey(path, count), largestPixmap(icon), [&](QPainter &painter) {
        // The factor is cut to a whole point size: an icon with two sizes gives 12.4, drawn at 12.
        drawBadge(painter, painter.device()->width(), badgeText(count), int(availableSizeCount(icon) * 6.2));
    });
}

QIcon IconCache::composedIcon(const QString &key, const QPixmap &base, const std::function<void(QPainter &)> &draw)
{
    instance();
    QPixmap found;
    if (QPixmapCache::find(key, &found))
        return QIcon(found);
    if (base.isNull())
        return QIcon(QPixmap());
    QImage image(base.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents; clearing it makes the parts the base leaves uncovered
    // transparent.
    image.fill(0);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, base);
    draw(painter);
    // Painting has to end before the image is converted.
    painter.end();
    const QPixmap made = QPixmap::fromImage(image);
    QPixmapCache::insert(key, made);
    return QIcon(made);
}

namespace {

// Asks for the layout direction whenever a picture is wanted, so icons already handed out turn
// round without being rebuilt.
class DirectionalIconEngine : public QIconEngine
{
public:
    explicit DirectionalIconEngine(const QIcon &icon)
        : icon(icon)
    {
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = icon.pixmap(size, mode, state);
        if (!QGuiApplication::isRightToLeft() || drawn.isNull())
            return drawn;
        QPixmap mirrored = QPixmap::fromImage(drawn.toImage().mirrored(true, false));
        // Keeps the mirrored picture at the same logical size as the one it was made from.
        mirrored.setDevicePixelRatio(drawn.devicePixelRatio());
        return mirrored;
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return icon.availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new DirectionalIconEngine(icon); }

private:
    const QIcon icon;
};

}

QIcon IconCache::directionalIcon(const QIcon &leftToRight)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new DirectionalIconEngine(leftToRight));
}

QPixmap IconCache::mirroredPixmap(const QString &path, bool mirrored)
{
    instance();
    const QString key = mirroredKey(path, mirrored);
    QPixmap found;
    if (QPixmapCache::find(key, &found))
        return found;
    QImage image(path);
    if (mirrored)
        image = image.mirrored(true, false);
    const QPixmap made = QPixmap::fromImage(image);
    if (!made.isNull())
        QPixmapCache::insert(key, made);
    return made;
}
