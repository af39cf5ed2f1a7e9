#ifndef WINDOWSHOTS_H
#define WINDOWSHOTS_H

// The real-window tests' screenshots: saved in the test's build folder (KW_SCREENSHOT_DIR, set by
// its CMake file) and checked to show each named widget.

#include "screenshots.h"

#include <QImage>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

// The window as the screen shows it once it is exposed and painted; null when it never shows.
inline QImage shootWindow(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return QImage();
    QTest::qWait(300);
    return window->screen()->grabWindow(window->winId()).toImage();
}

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

// Every named widget is visible, inside the window, as wide as its text asks (else the text is cut
// off) and shows something in the shot of its window.
inline bool widgetsShown(const QImage &shot, const QWidget *window, const QStringList &names)
{
    for (const QString &name : names) {
        auto *widget = window->findChild<QWidget *>(name);
        if (!widget || !widget->isVisible()) {
            qWarning("%s is not shown", qPrintable(name));
            return false;
        }
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!window->rect().contains(area) || widget->width() < widget->sizeHint().width()) {
            qWarning("%s is cut off", qPrintable(name));
            return false;
        }
        if (markedPixels(shot, area) <= 10) {
            qWarning("%s is blank", qPrintable(name));
            return false;
        }
    }
    return true;
}

#endif
