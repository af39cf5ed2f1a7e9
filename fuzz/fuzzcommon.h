#ifndef FUZZCOMMON_H
#define FUZZCOMMON_H

#include "vynciphers.h"
#include "vynitemcontainer.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

class VYNVault;

// What every fuzz target shares: one application object, quiet logs, a private work folder and
// the key its seeds are written with.
namespace Fuzz {

// Once per process; every target calls it first.
void setUp();
QString workDir();
const VYNKey &key();

// A broken invariant: the message goes to standard error and the process aborts, so libFuzzer
// keeps the input and the replay fails.
[[noreturn]] void fail(const char *what);

QByteArray bytes(const uint8_t *data, size_t size);
bool writeFile(const QString &path, const QByteArray &bytes);
// Empties a folder (links removed, never followed) and makes sure it exists.
void emptyFolder(const QString &path);
// The file as the program writes its encrypted files: a file header when headerName is not empty,
// the crypto header with callerSize, then payload through the key stream.
bool writeCryptoFile(
    const QString &path, const QByteArray &payload, int callerSize, const QString &headerName, int cipherId = 1);
// The payload of such a file and its caller size; empty when it cannot be opened.
QByteArray readCryptoPayload(const QString &path, bool withHeader, int *callerSize = nullptr);
// Nothing below base but the input file and the target folder's own tree (and the folders that
// lead to it): an unpacker wrote nowhere else.
bool outsideIsEmpty(const QString &base, const QString &input, const QString &target);
// Runs the deferred deletes of detached items.
void flushDeletes();

// The vault every vault target works on, named "Fuzz", in workDir() + "/vault", under a plain root.
VYNVault *vault();
// Writes "version.dat" with the format and reads it, so the vault works in that format.
void setVaultFormat(int format);
// Empties the vault folder but for "version.dat".
void clearVaultFolder();
// The vault of the given format with an empty folder.
VYNVault *freshVault(int format);
// The vault of format 3 the journal target replays onto: /F (with a.txt and Sub) and top.txt, every
// id fixed, saved in full and left loaded.
VYNVault *journalVault();
// Loads the container as a first look does, looks through the whole tree as the search index does
// (every folder whose index file is there) and saves the vault as the next autosave does; then the
// vault is unloaded. Exceptions are the readers' refusals.
void loadLookAndSave(VYNItemContainer *container);

}

#endif
