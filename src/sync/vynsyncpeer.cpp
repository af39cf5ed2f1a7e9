/*
 * Writes and reads a link as four fields, whose order must match in both operators.
 */
#include "vynsyncpeer.h"

QDataStream &operator<<(QDataStream &out, const VYNSyncPeer &peer)
{
    return out << peer.id << peer.host << peer.localFolder << peer.vaultFolder;
}

QDataStream &operator>>(QDataStream &in, VYNSyncPeer &peer)
{
    return in >> peer.id >> peer.host >> peer.localFolder >> peer.vaultFolder;
}
