/*
 * Sorts event types into a fixed list that counts as a sign of the user and everything else, which
 * does not.
 */
#include "useractivity.h"

bool isUserActivity(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::EnterWhatsThisMode:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}
