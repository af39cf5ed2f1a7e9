/*
 * Translates between the kernel's FUSE structures and plain C++ values. read takes the header out
 * of a request and, for a rename, the new name behind it; attributesReply packs a stat into one
 * block of header and attributes. The kernel pairs reply and request by unique, so the value read
 * must be handed back unchanged.
 */
#include "fusekernelrequest.h"

#include <linux/fuse.h>

#include <cstring>

namespace FuseKernel {

bool read(const void *buffer, std::size_t size, Request &request)
{
    // Reset first, so a refused buffer leaves nothing of an earlier request.
    request = Request();
    fuse_in_header header;
    if (!buffer || size < sizeof header)
        return false;
    // Copied, not cast, as the buffer need not be aligned for the struct.
    std::memcpy(&header, buffer, sizeof header);
    request.unique = header.unique;
    request.node = header.nodeid;
    // The smaller size bounds the name search: len may claim more than the buffer holds, or the
    // buffer may be larger than the request.
    const std::size_t length = header.len < size ? header.len : size;
    switch (header.opcode) {
    case FUSE_GETATTR:
        request.kind = Request::Getattr;
        break;
    case FUSE_UNLINK:
        request.kind = Request::Unlink;
        break;
    case FUSE_RENAME: {
        request.kind = Request::Rename;
        // The old name, then the new one, each ended by a zero.
        const char *names = static_cast<const char *>(buffer) + sizeof header + sizeof(fuse_rename_in);
        const char *end = static_cast<const char *>(buffer) + length;
        // A rename too short for its names skips both searches; it still counts as a Rename, with
        // newName empty.
        const char *oldEnd
            = names < end ? static_cast<const char *>(std::memchr(names, 0, std::size_t(end - names))) : nullptr;
        const char *newEnd
            = oldEnd ? static_cast<const char *>(std::memchr(oldEnd + 1, 0, std::size_t(end - oldEnd - 1))) : nullptr;
        // For "a", zero, "bc", zero, oldEnd is at 1 and newEnd at 4, so the name takes 4 - 1 - 1 =
        // 2 bytes.
        if (newEnd)
            request.newName = QByteArray(oldEnd + 1, int(newEnd - oldEnd - 1));
        break;
    }
    default:
        break;
    }
    return true;
}

QByteArray attributesReply(std::uint64_t unique, const struct stat &st)
{
    // Zeroed, so error stays 0 for success and fields not set below, such as the nanoseconds,
    // carry no stray memory.
    fuse_out_header header {};
    fuse_attr_out out {};
    header.len = sizeof header + sizeof out;
    header.unique = unique;
    // Asked again each time: writes through the descriptor change it.
    out.attr_valid = 0;
    fuse_attr &a = out.attr;
    a.ino = std::uint64_t(st.st_ino);
    a.size = std::uint64_t(st.st_size);
    a.blocks = std::uint64_t(st.st_blocks);
    a.atime = std::uint64_t(st.st_atime);
    a.mtime = std::uint64_t(st.st_mtime);
    a.ctime = std::uint64_t(st.st_ctime);
    a.mode = std::uint32_t(st.st_mode);
    a.nlink = std::uint32_t(st.st_nlink);
    a.uid = std::uint32_t(st.st_uid);
    a.gid = std::uint32_t(st.st_gid);
    a.blksize = std::uint32_t(st.st_blksize);
    QByteArray reply(int(header.len), '\0');
    std::memcpy(reply.data(), &header, sizeof header);
    std::memcpy(reply.data() + sizeof header, &out, sizeof out);
    return reply;
}

}
