// Writes the seed corpus of every fuzz target into <folder>/<target>/, each seed made by the
// program's own writers (in the target's input form where that differs from the file).
#include "backup.h"
#include "filecipher.h"
#include "foldercompressor.h"
#include "fuseoperations.h"
#include "fuzzcommon.h"
#include "restorerecovery.h"
#include "vaultservices.h"
#include "vyncryptofile.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynjournal.h"
#include "vynsettings.h"
#include "vynvault.h"

#include <QDir>
#include <QFile>
#include <QSize>
#include <QTimeZone>
#include <QUuid>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Set once in main before the first seed is written; seed() builds every path from it.
QString seedRoot;

// A file that cannot be opened gives an empty array, which seed() turns into a failure.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes one corpus file and creates the target's folder on demand. Empty bytes are refused
// because the read helpers return them when a file could not be read.
void seed(const char *target, const char *name, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        Fuzz::fail("empty seed");
    const QString dir = seedRoot + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    if (!Fuzz::writeFile(dir + QLatin1Char('/') + QLatin1String(name), bytes))
        Fuzz::fail("seed not written");
}

// Builds the two-byte prefix the index targets take apart. They compute the format as 1 + data[1]
// % 3, so format 3 is stored as 2 and comes back as 1 + 2 = 3. The stored version is reduced
// modulo 5 for the vault index and modulo 4 for a folder index, so only smaller values arrive
// unchanged.
QByteArray prefixed(int storedVersion, int format, const QByteArray &payload)
{
    QByteArray input;
    input.append(char(storedVersion));
    input.append(char(format - 1));
    return input + payload;
}

// One file carries a value of each of many types, so that mutations start from input that already
// reaches the reader of each type.
void settingsSeeds()
{
    const QString path = Fuzz::workDir() + QStringLiteral("/settings.dat");
    VYNSettings settings;
    settings.setFileName(path);
    settings.setValue(QStringLiteral("Window/Maximized"), true);
    settings.setValue(QStringLiteral("AutoLockMinutes"), 15);
    settings.setValue(QStringLiteral("Language"), QStringLiteral("nl"));
    settings.setValue(QStringLiteral("RecentFolders"), QStringList { QStringLiteral("/home/a"), QStringLiteral("/b") });
    settings.setValue(QStringLiteral("Geometry"), QByteArray("\x01\x02\x03", 3));
    settings.setValue(QStringLiteral("WindowSize"), QSize(800, 600));
    // The dates differ in kind: this one is local time, the next names a time zone, and the one
    // inside the map below is UTC.
    settings.setValue(QStringLiteral("LastUpdateCheck"), QDateTime(QDate(2024, 3, 1), QTime(12, 30)));
    settings.setValue(QStringLiteral("LastBackup"),
        QDateTime(QDate(2024, 3, 1), QTime(12, 30), QTimeZone(QByteArrayLiteral("Europe/Amsterdam"))));
    settings.setValue(QStringLiteral("Columns"), QVariantList { 120, QStringLiteral("name"), 1.5 });
    settings.setValue(QStringLiteral("Sync"),
        QVariantMap { { QStringLiteral("when"), QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC) } });
    // The list is empty, yet its custom type is still stored in the settings file.
    settings.setValue(QStringLiteral("Vaults"), QVariant::fromValue(VYNFileSystemEntryList()));
    if (settings.write() != VYNSettings::Done)
        Fuzz::fail("settings not written");
    seed("settings", "values", readAll(path));
}

// A small tree with the kinds of dates the writers meet.
void fillVault(VYNVault *vault)
{
    VYNFolder *folder = vault->addFolder(QStringLiteral("F"));
    // The same id as the folder in fuzz_folderindex.cpp, so the seed's index comes from a folder
    // with the identity the target gives its own.
    folder->setUuid(QUuid(0x666f6c64, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    VYNFile *a = folder->addFile(QStringLiteral("a.txt"));
    a->setSize(12);
    a->setPhysicalSize(524);
    a->setModified(QDateTime(QDate(2030, 5, 6), QTime(7, 8), Qt::UTC));
    VYNFolder *sub = folder->addFolder(QStringLiteral("Sub"));
    VYNFile *b = sub->addFile(QStringLiteral("b.txt"));
    b->setSize(3);
    // An offset of 3600 seconds is one hour ahead of UTC, so 01:00 here is midnight UTC. The other
    // dates use plain UTC and a named zone.
    b->setCreated(QDateTime(QDate(2031, 1, 1), QTime(1, 0), Qt::OffsetFromUTC, 3600));
    sub->addFile(QStringLiteral("c.txt"))
        ->setModified(QDateTime(QDate(2032, 2, 2), QTime(2, 2), QTimeZone(QByteArrayLiteral("Europe/Amsterdam"))));
    // Stays without children, which gives vaultSeeds its "-empty" folder index.
    folder->addFolder(QStringLiteral("Empty"));
    vault->addFile(QStringLiteral("top.txt"))->setSize(1);
}

// Saves one small vault in the given format, then turns the files the save produced into seeds for
// three targets. The index payloads are stored decrypted, because the targets encrypt their input
// themselves.
void vaultSeeds(int format)
{
    VYNVault *vault = Fuzz::freshVault(format);
    // The vault folder holds no index yet, so the vault is marked loaded instead of being read.
    vault->setLoaded(true);
    fillVault(vault);
    vault->setSaveNeeded_imp();
    if (vault->save() != 0)
        Fuzz::fail("vault not saved");
    const QByteArray name = "format" + QByteArray::number(format);
    int version = 0;
    // The vault index is read without a file header and the folder indexes below with one, just as
    // their targets write them.
    const QByteArray index = Fuzz::readCryptoPayload(vault->getIndexFileName(), false, &version);
    seed("vaultindex", name.constData(), prefixed(version, format, index));
    // Folder index seeds are taken from format 2 on; format 1 yields only the vault index and the
    // version file.
    if (format >= 2) {
        auto *folder = qobject_cast<VYNItemContainer *>(vault->findChild(QStringLiteral("F")));
        const QString path = VYNItemContainer::getIndexFilePhysicalName(folder, false);
        // version is overwritten by each read, so it must go into prefixed() before the next file
        // is read.
        const QByteArray records = Fuzz::readCryptoPayload(path, true, &version);
        seed("folderindex", name.constData(), prefixed(version, format, records));
        auto *empty = qobject_cast<VYNItemContainer *>(folder->findChild(QStringLiteral("Empty")));
        const QString emptyPath = VYNItemContainer::getIndexFilePhysicalName(empty, false);
        const QByteArray none = Fuzz::readCryptoPayload(emptyPath, true, &version);
        seed("folderindex", (name + "-empty").constData(), prefixed(version, format, none));
    }
    seed("vaultversion", name.constData(), readAll(vault->getVersionFileName()));
    // The next format reuses the same vault object, so this tree has to go first; folder pointers
    // taken above are invalid afterwards.
    vault->unload();
    Fuzz::flushDeletes();
}

void vaultListSeeds()
{
    VYNFileSystemEntryList list;
    VYNFileSystemEntry local;
    // Random ids make this seed's bytes differ each time the seeds are written.
    local.id = QUuid::createUuid();
    local.driveOrHost = QStringLiteral("host");
    local.name = QStringLiteral("Work");
    local.path = Fuzz::workDir() + QStringLiteral("/nowhere");
    local.vaultType = VaultTypeLocal;
    local.cipherId = CipherAes128;
    local.key = Fuzz::key();
    // Starts as a copy, so the key is shared and only the fields set below differ: another type of
    // vault, path and cipher.
    VYNFileSystemEntry stick = local;
    stick.id = QUuid::createUuid();
    stick.driveOrHost = QStringLiteral("0123456789AB");
    stick.name = QStringLiteral("Stick");
    stick.path = QStringLiteral("/Vaults/Stick");
    stick.vaultType = VaultTypeUsb;
    stick.cipherId = CipherAes1024;
    list << local << stick;
    const QString path = Fuzz::workDir() + QStringLiteral("/filesystem.dat");
    if (VYNFileSystem::saveToFile(path, list, Fuzz::key()) != 0)
        Fuzz::fail("vault list not written");
    // Only the payload is kept, since the target wraps its input in a crypto file of its own.
    seed("vaultlist", "two", Fuzz::readCryptoPayload(path, false));
}

void keyChainSeeds()
{
    const QString path = Fuzz::workDir() + QStringLiteral("/keychain.dat");
    VYNKeyChain chain(path);
    // No write() follows, so the file read below is the one setKey left on disk. The second entry
    // holds a default-constructed key.
    if (chain.setKey(QStringLiteral("default"), Fuzz::key()) != 0 || chain.setKey(QStringLiteral("old"), VYNKey()) != 0)
        Fuzz::fail("key chain not written");
    seed("keychain", "two", readAll(path));
}

void cryptoFileSeeds()
{
    const QString source = Fuzz::workDir() + QStringLiteral("/letter.txt");
    const QString stored = Fuzz::workDir() + QStringLiteral("/stored.bin");
    Fuzz::writeFile(source, QByteArray("Dear reader,\nthis is a stored file.\n"));
    // A file made by the whole-file encryption, the counterpart of the decryptFile call in the
    // target.
    if (encryptFile(source, stored, QStringLiteral("letter.txt"), CipherAes128, Fuzz::key()) != 0)
        Fuzz::fail("file not encrypted");
    seed("cryptofile", "storage", readAll(stored));
    // Steps through the cipher ids by number, giving one seed per cipher. The same file is
    // truncated and rewritten each time, so its bytes are collected before the next turn.
    for (int cipherId = CipherAes128; cipherId <= CipherAes1024; ++cipherId) {
        if (!Fuzz::writeCryptoFile(stored, QByteArray("payload"), 3, QStringLiteral("/Docs/"), cipherId))
            Fuzz::fail("crypto file not written");
        seed("cryptofile", ("header" + QByteArray::number(cipherId)).constData(), readAll(stored));
    }
    // An empty header name leaves out the file header, the form the target reads in its second
    // pass.
    if (!Fuzz::writeCryptoFile(stored, QByteArray("payload"), 1, QString()))
        Fuzz::fail("crypto file not written");
    seed("cryptofile", "plain", readAll(stored));
}

void archiveSeeds()
{
    const QString tree = Fuzz::workDir() + QStringLiteral("/tree");
    const QString archive = Fuzz::workDir() + QStringLiteral("/tree.bin");
    // Creating the subfolder also creates the tree above it.
    Fuzz::emptyFolder(tree + QStringLiteral("/sub"));
    Fuzz::writeFile(tree + QStringLiteral("/a.txt"), QByteArray("alpha alpha alpha"));
    Fuzz::writeFile(tree + QStringLiteral("/sub/b.txt"), QByteArray("beta"));
    Fuzz::writeFile(tree + QStringLiteral("/sub/empty"), QByteArray());
    // The relative link resolves to a.txt inside the tree. symlink() fails when the name exists
    // already, which a new work folder for each process rules out.
    if (::symlink("a.txt", QFile::encodeName(tree + QStringLiteral("/link")).constData()) != 0)
        Fuzz::fail("link not made");
    FolderCompressor compressor;
    if (!compressor.compressFolder(tree, archive))
        Fuzz::fail("folder not packed");
    seed("archive", "tree", readAll(archive));
}

// Headers and packed files as the backup engine writes them, under the seeds' key as master key.
void backupSeeds()
{
    // Set before the backups are made and cleared at the end, so the later seed writers run
    // without a master key.
    VaultServices::setMasterKey(Fuzz::key());
    const QString tree = Fuzz::workDir() + QStringLiteral("/backupvault");
    Fuzz::emptyFolder(tree + QStringLiteral("/idx"));
    Fuzz::writeFile(tree + QStringLiteral("/index.dat"), QByteArray("index"));
    Fuzz::writeFile(tree + QStringLiteral("/idx/0123456789abcdef0123456789abcdef"), QByteArray("folder"));
    Backup backup;
    const QString folder = Fuzz::workDir() + QStringLiteral("/backupcopy");
    Fuzz::emptyFolder(folder);
    if (backup.folderToFolder(tree, folder, QStringLiteral("Safe"), 11, Fuzz::key()) != Backup::Copied)
        Fuzz::fail("backup not made");
    // The folder copy serves only for its header file; the packed form below is kept whole.
    seed("backupheader", "header", readAll(Backup::headerPath(folder)));
    const QString packed = Fuzz::workDir() + QStringLiteral("/backup.bin");
    if (backup.folderToFile(tree, packed, QStringLiteral("Safe"), Fuzz::key()) != Backup::Packed)
        Fuzz::fail("backup not packed");
    seed("packedfile", "tree", readAll(packed));
    VaultServices::clearMasterKey();
}

}

// Two entries as an fsync and a folder's fsync append them: a file created and written; a folder
// made, a file moved into it and another removed.
void journalSeeds()
{
    // The tree and its ids are the ones the journal target builds, so the paths and items in these
    // entries exist when they are replayed.
    VYNVault *vault = Fuzz::journalVault();
    {
        // The inner scope destroys the operations object before the journal is read and the vault
        // unloaded.
        FuseOperations ops(vault);
        quint64 handle = 0;
        const QByteArray text("journalled");
        // The chain stops at the first failure, and the order matters: create supplies the handle
        // the other calls use. write returns the byte count, the others 0 on success.
        if (ops.create(QStringLiteral("/F/new.txt"), O_WRONLY | O_CREAT, handle) != 0
            || ops.write(QStringLiteral("/F/new.txt"), text.constData(), size_t(text.size()), 0, handle) != text.size()
            || ops.flush(QStringLiteral("/F/new.txt"), handle, true) != 0
            || ops.release(QStringLiteral("/F/new.txt"), handle) != 0)
            Fuzz::fail("first journal entry not written");
        // Deep must exist before a.txt can move into it. The closing fsyncdir comes after all
        // three changes, so it covers them together.
        if (ops.mkdir(QStringLiteral("/F/Sub/Deep")) != 0
            || ops.rename(QStringLiteral("/F/a.txt"), QStringLiteral("/F/Sub/Deep/a.txt")) != 0
            || ops.unlink(QStringLiteral("/top.txt")) != 0 || ops.fsyncdir(QStringLiteral("/F")) != 0)
            Fuzz::fail("second journal entry not written");
    }
    const QByteArray bytes = readAll(vault->getJournalFileName());
    // Reads the journal back with the vault id, index identity, cipher and key that its header is
    // made from, to obtain the IV and the opened payloads.
    const VYNJournal::ReadResult found = VYNJournal::read(bytes, vault->getUuid(),
        VYNJournal::indexIdentity(vault->getIndexFileName()), vault->getCipherId(), Fuzz::key());
    // Each change is an entry of its own now: the first is the creation, the last the removal.
    if (found.status != VYNJournal::Usable || found.payloads.size() < 2)
        Fuzz::fail("journal not readable");
    // Mode byte 0 is even, so the target takes the next 8 bytes as the IV and the rest as the
    // sealed entries. The old header is cut off because the target makes a new one.
    seed("journal", "entries", QByteArray(1, '\0') + found.iv + bytes.mid(VYNJournal::HeaderSize));
    // Mode byte 1 is odd: the target frames and seals this bare payload itself, as entry 1 under
    // its own IV.
    seed("journal", "created", QByteArray(1, '\1') + found.payloads.at(0));
    seed("journal", "moved-removed", QByteArray(1, '\1') + found.payloads.last());
    vault->unload();
    Fuzz::flushDeletes();
}

// A restore's record of each kind, under the key the target reads with.
void restoreRecordSeeds()
{
    const QString path = Fuzz::workDir() + QStringLiteral("/restore.dat");
    // kind is left at its default here; only the second record sets it.
    RestoreRecovery::Record unlisted;
    unlisted.vaultName = QStringLiteral("Lost");
    unlisted.folder = QStringLiteral("/home/user/restored/Lost");
    unlisted.vaultId = QUuid::createUuid();
    unlisted.dev = 2049;
    unlisted.ino = 131073;
    if (!RestoreRecovery::writeRecord(path, unlisted, Fuzz::key()))
        Fuzz::fail("record not written");
    seed("restorerecord", "unlisted", readAll(path));
    RestoreRecovery::Record swap = unlisted;
    // The copy was taken after the first write, so any nonce the record held by then is dropped
    // before the second.
    swap.nonce.clear();
    swap.kind = RestoreRecovery::SwapRestore;
    swap.folder = QStringLiteral("/home/user/vaults/Work");
    swap.asideName = QStringLiteral("Work.before-restore_1");
    swap.restoredDev = 2049;
    swap.restoredIno = 131074;
    // Old and restored folder share the vault id and the device 2049, and differ in inode: 131073
    // against 131074.
    swap.restoredId = swap.vaultId;
    if (!RestoreRecovery::writeRecord(path, swap, Fuzz::key()))
        Fuzz::fail("record not written");
    seed("restorerecord", "swap", readAll(path));
    QFile::remove(path);
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    Fuzz::setUp();
    seedRoot = QFile::decodeName(argv[1]);
    // Deletes everything in the given folder, including inputs a fuzzer added to it, so a kept
    // corpus must live elsewhere.
    QDir(seedRoot).removeRecursively();
    settingsSeeds();
    // The index targets reduce the format byte modulo 3. A format 4 would be stored as 3 and read
    // as 1 + 0 = 1, so raising the current version means changing them as well.
    for (int format = 1; format <= VYNVault::CurrentFormatVersion; ++format)
        vaultSeeds(format);
    vaultListSeeds();
    keyChainSeeds();
    cryptoFileSeeds();
    archiveSeeds();
    backupSeeds();
    journalSeeds();
    restoreRecordSeeds();
    std::fprintf(stderr, "seeds written to %s\n", argv[1]);
    return 0;
}
