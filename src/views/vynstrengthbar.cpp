/*
 * Turns a strength level into a word, a fill width and a colour: setStrength clamps the level,
 * looks up the word and the gradient stops for it, and rebuilds the style sheet around those
 * stops.
 */
#include "vynstrengthbar.h"

#include <QCoreApplication>

namespace {

struct Strength
{
    const char *word; // null: no text
    const char *stops;
};

Strength strengthOf(int level)
{
    if (level <= 0)
        return { nullptr, "stop: 0 #FF0000, stop: 1.0 #FF0000" };
    if (level <= 3)
        return { QT_TRANSLATE_NOOP("MainWindowClass", "Weak"), "stop: 0 #FF0000, stop: 1.0 #FF0000" };
    if (level <= 5)
        return { QT_TRANSLATE_NOOP("MainWindowClass", "Fair"), "stop: 0 #FFD800, stop: 1.0 #FFD800" };
    if (level <= 8)
        return { QT_TRANSLATE_NOOP("MainWindowClass", "Good"), "stop: 0 #8cd568, stop: 1.0 #8cd568" };
    return { QT_TRANSLATE_NOOP("MainWindowClass", "Excellent"), "stop: 0 #058200, stop: 1.0 #058200" };
}

}

VYNStrengthBar::VYNStrengthBar(QWidget *parent)
    : QProgressBar(parent)
{
    setAlignment(Qt::AlignCenter);
    setStrength(0);
}

void VYNStrengthBar::setStrength(int level)
{
    // 9 is raised to 10, so the bar stands at 90 for no level: 8 gives 80, 9 and 12 give 100, -3
    // gives 0.
    const int shown = qBound(0, level, 10) >= 9 ? 10 : qBound(0, level, 10);
    const Strength strength = strengthOf(shown);
    // The table only marks its words for translation; they are translated here, at each call, into
    // the language then installed.
    setFormat(strength.word ? QCoreApplication::translate("MainWindowClass", strength.word) : QString());
    setValue(shown * 10);
    setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid lightgray; border-radius: 0px; } "
                                 "QProgressBar::chunk:horizontal { background: qlineargradient(x1: 0, y1: 0, "
                                 "x2: 1, y2: 0, ")
        + QLatin1String(strength.stops) + QStringLiteral("); }"));
}
