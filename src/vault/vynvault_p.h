#ifndef VYNVAULT_P_H
#define VYNVAULT_P_H

#include "storeddata.h"
#include "vynvault.h"

#include <QDataStream>
#include <QDateTime>
#include <QString>

#include <atomic>

// Shared by the source files of VYNVault only.
namespace VYNVaultPrivate {

// The vault's pace in milliseconds; tests change it through VYNVault::setTiming.
inline std::atomic<int> heartbeatMs { 1000 };
inline std::atomic<int> damagedMs { 5000 };
inline std::atomic<int> autosaveMs { 5000 };
inline std::atomic<int> saveRestartMs { 6000 };
inline std::atomic<int> saveWaitStepMs { 100 };

inline QString indexDirOf(const QString &vaultDir)
{
    return vaultDir + QStringLiteral("/idx");
}

// The fields of "index.dat" before its records; false when they are cut or damaged.
inline bool readIndexHead(QDataStream &in, VaultType &type, QString &name, QDateTime &created, QDateTime &modified)
{
    in >> type >> name;
    StoredData::readDate(in, created);
    StoredData::readDate(in, modified);
    return in.status() == QDataStream::Ok;
}

}

using namespace VYNVaultPrivate;

#endif
