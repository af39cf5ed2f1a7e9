#include "clickablelabel.h"

#include "eventguard.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    runGuarded("ClickableLabel::mousePressEvent", [&] { emit labelClicked(); });
}
