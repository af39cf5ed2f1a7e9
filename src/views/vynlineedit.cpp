/*
 * Paints a grey hint over the empty field once the base class has drawn it.
 */
#include "vynlineedit.h"

#include "eventguard.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

VYNLineEdit::VYNLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void VYNLineEdit::paintEvent(QPaintEvent *event)
{
    runGuarded("VYNLineEdit::paintEvent", [&] {
        QLineEdit::paintEvent(event);
        if (!text().isEmpty() || hintText.isEmpty())
            return;
        QRect area = event->rect();
        // Starts 7 pixels above the middle: in a field 30 high, 15 - 7 puts the top at 8.
        area.moveTo(8, height() / 2 - 7);
        QPainter painter(this);
        painter.setPen(QPen(Qt::gray, 1));
        painter.setClipRect(area);
        painter.drawText(QRectF(area), hintText, QTextOption());
    });
}
