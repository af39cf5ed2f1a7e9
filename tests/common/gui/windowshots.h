#ifndef WINDOWSHOTS_H
#define WINDOWSHOTS_H

// The real-window tests' screenshots: saved in the test's build folder (KW_SCREENSHOT_DIR, set by
// its CMake file) and checked to show each named widget.

#include "screenshots.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <QtTest>

#ifdef KW_SCREENSHOT_DIR
inline bool saveShot(const QImage &shot, const QString &name)
{
    const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/") + name;
    qInfo("saved as %s", qPrintable(path));
    return shot.save(path);
}
#endif

// Every named widget shows something in the shot of its window.
inline void verifyShown(const QImage &shot, const QWidget *window, const QStringList &names)
{
    for (const QString &name : names) {
        auto *widget = window->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QVERIFY2(widget->isVisible(), qPrintable(name));
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        QVERIFY2(markedPixels(shot, area) > 10, qPrintable(name));
    }
}

#endif
