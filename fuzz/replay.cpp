// Stands in for libFuzzer where it is not linked: runs the target once on every file named on the
// command line and every file in every folder named (a missing folder counts as empty), so CTest
// replays the seed corpora and past findings with the ordinary build. Fails when nothing ran.
#include "processsetup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

bool replay(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    std::fprintf(stderr, "replaying %s (%d bytes)\n", qPrintable(path), bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    return true;
}

}

int main(int argc, char **argv)
{
    setUpProcess();
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        const QFileInfo info(arg);
        if (!info.isDir()) {
            if (info.exists() && !replay(arg))
                return 1;
            count += info.exists() ? 1 : 0;
            continue;
        }
        const QDir dir(arg);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (!replay(dir.filePath(name)))
                return 1;
            ++count;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", count);
    return count > 0 ? 0 : 1;
}
