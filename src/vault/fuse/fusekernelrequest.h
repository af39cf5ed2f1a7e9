// What the mount's loop reads of a kernel request before libfuse takes it, and the one reply it
// gives itself: the attributes of a removed file that a program still holds open, for which
// libfuse may know no path any more.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <sys/stat.h>

namespace FuseKernel {

struct Request
{
    enum Kind { Other, Getattr, Unlink, Rename };
    Kind kind = Other;
    std::uint64_t unique = 0;
    // The node the request is about: the file for a getattr, the folder for an unlink or rename.
    std::uint64_t node = 0;
    // A rename's new name, as the kernel gives it.
    QByteArray newName;
};

// Fills request from a request in memory; false when it cannot be read (too short).
bool read(const void *buffer, std::size_t size, Request &request);

// The reply to getattr request unique with the attributes st, to be written to the channel whole.
QByteArray attributesReply(std::uint64_t unique, const struct stat &st);

}
