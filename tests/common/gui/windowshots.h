#ifndef WINDOWSHOTS_H
#define WINDOWSHOTS_H

#include "screenshots.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QtTest>

// For the real-window tests, whose target defines KW_SCREENSHOT_DIR: the shot saved there by name.
inline bool saveShot(const QImage &shot, const QString &name)
{
    const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/") + name;
    qInfo("saved as %s", qPrintable(path));
    return shot.save(path);
}

// Every named widget is visible and shows something in the shot of its window.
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
