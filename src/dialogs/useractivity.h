#ifndef USERACTIVITY_H
#define USERACTIVITY_H

#include <QEvent>

// The events by which a dialog tells the auto-lock that the user is there: presses, double
// clicks, keys and What's-This mode, on the client area or the frame. Moves, releases, wheel turns
// and focus changes do not count.
bool isUserActivity(QEvent::Type type);

#endif
