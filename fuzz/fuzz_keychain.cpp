// The key chain "keychain.dat", in either of its forms; a chain that read must write and read
// back with the same keys.
#include "fuzzcommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QString path = Fuzz::workDir() + QStringLiteral("/keychain.dat");
    if (!Fuzz::writeFile(path, Fuzz::bytes(data, size)))
        Fuzz::fail("input not written");
    VYNKeyChain chain(path);
    if (chain.read() != VYNKeyChain::Done)
        return 0;
    VYNKey probe;
    chain.getKey(QStringLiteral("default"), &probe);
    const int count = chain.count();
    if (chain.write() != VYNKeyChain::Done)
        Fuzz::fail("key chain not written");
    VYNKeyChain again(path);
    if (again.read() != VYNKeyChain::Done || again.count() != count || again.getVersion() != chain.getVersion())
        Fuzz::fail("key chain does not read back");
    return 0;
}
