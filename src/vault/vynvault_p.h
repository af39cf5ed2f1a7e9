#ifndef VYNVAULT_P_H
#define VYNVAULT_P_H

#include "storeddata.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynvault.h"

#include <QDataStream>
#include <QDateTime>
#include <QString>

#include <atomic>
#include <memory>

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

// An opened "index.dat" read up to its records: the stream of its payload (the file's own, or one
// on the unpacked bytes) and the fields before the records. The file's own version decides the
// form, so an index written during an upgrade stays readable whichever version file survived.
class IndexReader
{
public:
    using PayloadStream = QDataStream *(*)(QDataStream &, bool, QByteArray &, std::unique_ptr<QDataStream> &);

    IndexReader(VYNCryptoFile &file, int storedVersion, PayloadStream payloadStream)
        : fileIn(&file)
    {
        in = payloadStream(fileIn, storedVersion >= 3, plain, holder);
        if (!in)
            return;
        *in >> type >> name;
        StoredData::readDate(*in, created);
        StoredData::readDate(*in, modified);
        if (in->status() != QDataStream::Ok)
            in = nullptr;
    }

    // Where the records begin; null when the payload or the fields before them are cut or damaged.
    QDataStream *records() const { return in; }

    VaultType type = VaultTypeUndefined;
    QString name;
    QDateTime created;
    QDateTime modified;

private:
    VYNDataStream fileIn;
    QByteArray plain;
    std::unique_ptr<QDataStream> holder;
    QDataStream *in = nullptr;
};

}

using namespace VYNVaultPrivate;

#endif
