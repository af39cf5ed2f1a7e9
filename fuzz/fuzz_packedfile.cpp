// The single-file form of a backup: unpacked into a folder, after which nothing may have appeared
// outside that folder.
#include "backup.h"
#include "fuzzcommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QString base = Fuzz::workDir() + QStringLiteral("/packedfile");
    const QString packed = base + QStringLiteral("/in.bin");
    const QString target = base + QStringLiteral("/out/target");
    Fuzz::emptyFolder(base);
    if (!Fuzz::writeFile(packed, Fuzz::bytes(data, size)))
        Fuzz::fail("input not written");
    Backup backup;
    backup.fileToFolder(packed, target);
    if (!Fuzz::outsideIsEmpty(base, packed, target))
        Fuzz::fail("the packed file wrote outside its target folder");
    return 0;
}
