#ifndef EVENTGUARD_H
#define EVENTGUARD_H

#include <functional>

// The boundary of an event handler or a paint: an exception thrown by the body (or by a slot it
// reached through a direct connection) is logged here and goes no further, since Qt's event
// dispatch must never see one. False when the body threw; the caller then takes its fallback.
bool runGuarded(const char *where, const std::function<void()> &body) noexcept;

#endif
