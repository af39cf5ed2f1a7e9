// The folder archive, which arrives as downloaded data: unpacked into a folder, after which
// nothing may have appeared outside that folder.
#include "foldercompressor.h"
#include "fuzzcommon.h"

#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QString base = Fuzz::workDir() + QStringLiteral("/archive");
    const QString archive = base + QStringLiteral("/in.bin");
    const QString target = base + QStringLiteral("/out/target");
    Fuzz::emptyFolder(base);
    QDir().mkpath(base + QStringLiteral("/out"));
    if (!Fuzz::writeFile(archive, Fuzz::bytes(data, size)))
        Fuzz::fail("input not written");
    FolderCompressor compressor;
    const bool unpacked = compressor.decompressFolder(archive, target);
    if (!unpacked && QFileInfo::exists(target))
        Fuzz::fail("a refused archive left a target folder");
    if (!Fuzz::outsideIsEmpty(base, archive, target))
        Fuzz::fail("the archive wrote outside its target folder");
    return 0;
}
