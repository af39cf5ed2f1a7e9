// The settings file: read as the program reads it at start-up, then written and read again, as
// every autosave of the settings does.
#include "fuzzcommon.h"
#include "vynsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QString path = Fuzz::workDir() + QStringLiteral("/settings.dat");
    const QString again = Fuzz::workDir() + QStringLiteral("/settings-again.dat");
    if (!Fuzz::writeFile(path, Fuzz::bytes(data, size)))
        Fuzz::fail("input not written");
    VYNSettings settings;
    settings.setFileName(path);
    if (settings.read() != VYNSettings::Done)
        return 0;
    settings.setFileName(again);
    if (settings.write() != VYNSettings::Done)
        return 0;
    VYNSettings reread;
    reread.setFileName(again);
    if (reread.read() != VYNSettings::Done)
        Fuzz::fail("settings written from a read file do not read back");
    return 0;
}
