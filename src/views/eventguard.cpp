/*
 * Runs a body and turns whatever it throws into a log line and a false result, so callers need no
 * try block.
 */
#include "eventguard.h"

#include "vynlogging.h"

#include <exception>

bool runGuarded(const char *where, const std::function<void()> &body) noexcept
{
    try {
        body();
        return true;
    } catch (const std::exception &e) {
        LOG_ERROR << where << "failed:" << e.what();
    } catch (...) {
        LOG_ERROR << where << "failed with an unknown exception";
    }
    return false;
}
