#include "clickablelabel.h"

#include "eventguard.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // The label's own handling first: a link in it opens only after it saw the press.
    QLabel::mousePressEvent(event);
    event->accept();
    runGuarded("ClickableLabel::mousePressEvent", [&] { emit labelClicked(); });
}
