// A stored file of the encrypting file class, with or without its 512-byte file header, as the
// vault's storage files, folder indexes and lists are read: the header alone, the whole file
// through VYNCryptoFile, and the whole-file decryption.
#include "filecipher.h"
#include "fuzzcommon.h"
#include "vyncryptofile.h"
#include "vynexception.h"

#include <QFile>

#include <exception>

namespace {

void readAll(const QString &path, bool withHeader)
{
    VYNCryptoFile file(path);
    int cipherId = CipherAes128;
    int callerSize = 0;
    QString name = withHeader ? QStringLiteral("/") : QString();
    if (file.open(QIODevice::ReadOnly, &cipherId, Fuzz::key(), &callerSize, &name) != VYNCryptoFile::Done)
        return;
    char buffer[4096];
    while (file.read(buffer, sizeof buffer) > 0) { }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QString path = Fuzz::workDir() + QStringLiteral("/stored.bin");
    const QString plain = Fuzz::workDir() + QStringLiteral("/plain.bin");
    if (!Fuzz::writeFile(path, Fuzz::bytes(data, size)))
        Fuzz::fail("input not written");
    QDateTime time;
    QString name;
    int cipherId = 0;
    readFileHeader(path, &time, &name, &cipherId, Fuzz::key());
    readAll(path, true);
    readAll(path, false);
    try {
        decryptFile(path, plain, CipherAes128, Fuzz::key());
    } catch (const VYNException &) {
    } catch (const std::exception &) {
    }
    QFile::remove(plain);
    return 0;
}
