// The write-ahead journal, replayed by a vault's load. Input: a mode byte, then for an even mode the
// journal's IV (8 bytes) and its bytes after the header, for an odd one the payload of a single
// entry, framed and sealed here as the writer does, so that the changes inside reach the replay.
// The header is made here for the vault on disk, whose index identity is new in every run.
#include "fuzzcommon.h"
#include "vynjournal.h"
#include "vynvault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    if (size < 1)
        return 0;
    VYNVault *vault = Fuzz::journalVault();
    const QByteArray rest = Fuzz::bytes(data + 1, size - 1);
    const bool sealed = data[0] & 1;
    const QByteArray iv = sealed ? QByteArray("fuzzIV!!") : rest.left(8).leftJustified(8, '\0');
    QByteArray journal = VYNJournal::header(
        iv, vault->getUuid(), VYNJournal::indexIdentity(vault->getIndexFileName()), vault->getCipherId(), Fuzz::key());
    journal += sealed ? VYNJournal::entry(iv, 1, rest, vault->getCipherId(), Fuzz::key()) : rest.mid(8);
    const QString path = vault->getJournalFileName();
    vault->unload();
    Fuzz::flushDeletes();
    if (!Fuzz::writeFile(path, journal))
        Fuzz::fail("journal not written");
    Fuzz::loadLookAndSave(vault);
    return 0;
}
