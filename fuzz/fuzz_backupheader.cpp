// A backup's "vaultinfo.dat", which a restore reads from wherever the backups lie: every reader of
// it answers, and a header read as valid names the same vault to each of them.
#include "backup.h"
#include "fuzzcommon.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QString folder = Fuzz::workDir() + QStringLiteral("/backupheader");
    QDir().mkpath(folder);
    if (!Fuzz::writeFile(Backup::headerPath(folder), Fuzz::bytes(data, size)))
        Fuzz::fail("input not written");
    QByteArray iv;
    quint32 checkWord = 0;
    QString name;
    VYNKey record;
    const int header = Backup::readHeader(folder, &iv, &checkWord, &name, &record);
    if (header == Backup::HeaderValid && iv.size() != 16)
        Fuzz::fail("a header with a bad IV read as valid");
    QString labelName;
    const int label = Backup::getVaultNameFromFile(folder, &labelName);
    if (header == Backup::HeaderValid && (label != Backup::HeaderValid || labelName != name))
        Fuzz::fail("the label reads another name than the header");
    VYNKey out = Fuzz::key();
    const int threeKey = Backup::checkKey(folder, Fuzz::key(), Fuzz::key(), &out);
    const int twoKey = Backup::checkKey(folder, Fuzz::key(), &out);
    if (header != Backup::HeaderValid && (threeKey != Backup::KeyHeaderInvalid || twoKey != Backup::KeyHeaderInvalid))
        Fuzz::fail("a key fits an invalid header");
    return 0;
}
