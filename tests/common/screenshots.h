#ifndef SCREENSHOTS_H
#define SCREENSHOTS_H

#include <QHash>
#include <QImage>
#include <QRect>

// Pixels of an area that differ from its most common colour: 0 for a blank area. For the
// real-window tests, which check that what they saved shows something.
inline int markedPixels(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    int most = 0;
    int total = 0;
    for (int count : qAsConst(counts)) {
        most = qMax(most, count);
        total += count;
    }
    return total - most;
}

#endif
