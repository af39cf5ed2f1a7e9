// The folder archive, which arrives as downloaded data: unpacked into a folder, after which
// nothing may have appeared outside that folder.
#include "foldercompressor.h"
#include "fuzzcommon.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Everything below base but the archive and the target folder's own tree.
bool outsideIsEmpty(const QString &base, const QString &archive, const QString &target)
{
    QDirIterator it(
        base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == archive || path == target || path.startsWith(target + QLatin1Char('/')))
            continue;
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink() && target.startsWith(path + QLatin1Char('/')))
            continue;
        return false;
    }
    return true;
}

}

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
    if (!outsideIsEmpty(base, archive, target))
        Fuzz::fail("the archive wrote outside its target folder");
    return 0;
}
