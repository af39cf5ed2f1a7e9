// A vault's "version.dat": read by the vault and by the vault-list scan; what the vault read
// must be written and read again unchanged.
#include "fuzzcommon.h"
#include "vynfilesystem.h"
#include "vynvault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    VYNVault *vault = Fuzz::vault();
    const QString path = vault->getVersionFileName();
    if (!Fuzz::writeFile(path, Fuzz::bytes(data, size)))
        Fuzz::fail("input not written");
    QUuid id;
    QString name;
    CipherId cipherId = CipherNone;
    // The scan gets the raw input before the vault does, and its result is ignored: on arbitrary
    // bytes it only has to return.
    VYNFileSystem::getVaultInfo(path, id, name, cipherId);
    // Non-zero means the reader refused the input, which is a valid outcome and ends the run.
    if (vault->readVaultVersion())
        return 0;
    const int format = vault->getFormatVersion();
    const QUuid uuid = vault->getUuid();
    const VaultType type = vault->getVaultType();
    const int cipher = vault->getCipherId();
    if (vault->saveVaultVersion())
        Fuzz::fail("version file not written");
    if (vault->readVaultVersion() || vault->getFormatVersion() != format || vault->getUuid() != uuid
        || vault->getVaultType() != type || vault->getCipherId() != cipher)
        Fuzz::fail("version file does not read back");
    // id and name may still hold values from the first scan, so the return code is tested before
    // they are compared with what the vault read.
    if (VYNFileSystem::getVaultInfo(path, id, name, cipherId) != 0 || id != uuid || name != vault->getName())
        Fuzz::fail("vault identity does not read back");
    return 0;
}
