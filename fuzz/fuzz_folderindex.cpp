// A folder index. Input: the stored version (caller size), the vault's format version, then the
// payload as it stands in the file before encryption (for a vault of format 3 the compressed form).
#include "fuzzcommon.h"
#include "vynvault.h"

#include <QDir>
#include <QUuid>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    if (size < 2)
        return 0;
    VYNVault *vault = Fuzz::freshVault(1 + data[1] % 3);
    vault->setLoaded(true);
    VYNFolder *folder = vault->addFolder(QStringLiteral("F"));
    folder->setUuid(QUuid(0x666f6c64, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    const QString path = VYNItemContainer::getIndexFilePhysicalName(folder, false);
    QDir().mkpath(QFileInfo(path).path());
    if (!Fuzz::writeCryptoFile(path, Fuzz::bytes(data + 2, size - 2), data[0] % 4, QStringLiteral("/F/")))
        Fuzz::fail("index not written");
    Fuzz::loadLookAndSave(folder);
    return 0;
}
