#ifndef SCREENSHOTS_H
#define SCREENSHOTS_H

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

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

// A shown window as it stands on the screen (its frame included), saved at path once it was
// exposed and painted.
inline QImage grabShownTo(QWidget *window, const QString &path)
{
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s: the window was not exposed", qPrintable(path));
    QTest::qWait(400);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage shot = screen.copy(window->frameGeometry());
    if (!shot.save(path))
        qWarning("cannot save %s", qPrintable(path));
    return shot;
}

#endif
