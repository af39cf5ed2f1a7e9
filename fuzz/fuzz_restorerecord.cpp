// A restore's "restore.dat", which anyone who can write the settings folder may have written: the
// reader refuses what it cannot take and never acts on what the key does not prove; what it took
// must be written and read again unchanged.
#include "fuzzcommon.h"
#include "restorerecovery.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QString path = Fuzz::workDir() + QStringLiteral("/restore.dat");
    if (!Fuzz::writeFile(path, Fuzz::bytes(data, size)))
        Fuzz::fail("input not written");
    RestoreRecovery::Record read;
    if (RestoreRecovery::readRecord(path, Fuzz::key(), &read) != RestoreRecovery::RecordRead)
        return 0;
    RestoreRecovery::Record again = read;
    if (!RestoreRecovery::writeRecord(path, again, Fuzz::key()))
        Fuzz::fail("record not written");
    RestoreRecovery::Record back;
    if (RestoreRecovery::readRecord(path, Fuzz::key(), &back) != RestoreRecovery::RecordRead || back.kind != read.kind
        || back.nonce != read.nonce || back.vaultName != read.vaultName || back.folder != read.folder
        || back.vaultId != read.vaultId || back.dev != read.dev || back.ino != read.ino
        || back.asideName != read.asideName || back.restoredDev != read.restoredDev
        || back.restoredIno != read.restoredIno || back.restoredId != read.restoredId)
        Fuzz::fail("record does not read back");
    return 0;
}
