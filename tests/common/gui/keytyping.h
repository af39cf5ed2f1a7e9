#ifndef KEYTYPING_H
#define KEYTYPING_H

#include <QString>
#include <QTest>
#include <QWidget>

// Keys typed into a field; letters beyond ASCII as the keyboard sends them, with their text
// (QTest::keyClicks knows ASCII only).
inline void typeKeys(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(field, QString(c));
            continue;
        }
        const auto key = Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, field, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, key, QString(c), Qt::NoModifier);
    }
}

#endif
