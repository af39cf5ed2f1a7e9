#ifndef VYNSYNCPEER_H
#define VYNSYNCPEER_H

#include <QDataStream>
#include <QList>
#include <QString>
#include <QUuid>

// One sync link of a vault: a folder inside the vault and a folder on a disk of one machine.
// Stored in the vault's "synclist.dat" in this field order.
struct VYNSyncPeer
{
    QUuid id; // names the link's state file
    QString host; // the machine's host name up to its first "."
    QString localFolder; // absolute, with or without a trailing "/"
    QString vaultFolder; // "/" for the vault itself, "/Docs/Letters" below it
};

// The id alone identifies a link.
inline bool operator==(const VYNSyncPeer &a, const VYNSyncPeer &b)
{
    return a.id == b.id;
}

using VYNSyncPeerList = QList<VYNSyncPeer>;

QDataStream &operator<<(QDataStream &out, const VYNSyncPeer &peer);
QDataStream &operator>>(QDataStream &in, VYNSyncPeer &peer);

#endif
