#ifndef VYNVAULT_P_H
#define VYNVAULT_P_H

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

}

using namespace VYNVaultPrivate;

#endif
