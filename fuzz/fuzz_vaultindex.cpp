// A vault's "index.dat". Input: the stored version (caller size), the vault's format version, then
// the payload as it stands in the file before encryption.
#include "fuzzcommon.h"
#include "vynvault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    if (size < 2)
        return 0;
    VYNVault *vault = Fuzz::freshVault(1 + data[1] % 3);
    if (!Fuzz::writeCryptoFile(vault->getIndexFileName(), Fuzz::bytes(data + 2, size - 2), data[0] % 5, QString()))
        Fuzz::fail("index not written");
    Fuzz::loadLookAndSave(vault);
    return 0;
}
