/*
 * Exercises VYNFile against real storage files inside a temporary vault. An item is reached in two
 * ways, by open, seek, read, write and release, and by whole-file encrypt and decrypt, and the
 * tests check that both agree on one format: a 512-byte header followed by as many bytes as the
 * content has. Qt Test runs init() and cleanup() around each test, so no vault state carries over.
 * Many tests get a stored item from encryptedFile(), some clear the save flags with markSaved(),
 * and then they compare storage bytes, size fields, times and flags.
 */
#include "failingfoldersync.h"
#include "filecipher.h"
#include "filesizelimit.h"
#include "fileutils.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynvault.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Returns the count reported by write(), or -1 if the seek fails. The data comes in by value and
// data() detaches it, so nothing write() does to the buffer can reach the caller's array.
qint64 writeAt(VYNFile *file, qint64 offset, QByteArray data)
{
    if (!file->seek(offset))
        return -1;
    return file->write(data.data(), data.size());
}

// Returns the bytes actually read: the buffer starts uninitialized at the full size and is cut to
// the count from read(). A failed seek or a negative count gives an empty array, so a caller can't
// tell an error from the end of the file.
QByteArray readAt(VYNFile *file, qint64 offset, qint64 size)
{
    QByteArray out(int(size), Qt::Uninitialized);
    if (!file->seek(offset))
        return QByteArray();
    const qint64 n = file->read(out.data(), size);
    out.resize(int(qMax<qint64>(n, 0)));
    return out;
}

} // namespace

class TestVYNFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storagePathLayout();
    void storagePathWithoutVault();
    void emptyStorageGetsHeader();
    void unusableStorageFails_data();
    void unusableStorageFails();
    void partialReadsEqualWholeRead_data();
    void partialReadsEqualWholeRead();
    void rewriteInPlace();
    void holeReadsZeros();
    void readOnlyUseMarksNothing();
    void writeStampsAndMarks();
    void encryptTakesSourceFields();
    void encryptMissingSourceThrows();
    void encryptFailureKeepsOldContent();
    void encryptWhoseFolderSyncFailsFollowsTheStorage_data();
    void encryptWhoseFolderSyncFailsFollowsTheStorage();
    void decryptReplacesTarget();
    void decryptMissingStorageThrows();
    void decryptOntoFolderThrowsLocked();
    void nameClashGetsUniqueName();

private:
    VYNFile *encryptedFile(const QByteArray &content, const QString &name = QStringLiteral("data.bin"));
    void markSaved();

    // Owned here and replaced for each test; deleting it removes the directory with the vault and
    // all plain files in it.
    QTemporaryDir *tmp = nullptr;
    // Obtained from VYNFileSystem in init() and given up through unload() and clear(), so it is
    // not deleted here.
    VYNVault *vault = nullptr;
    VYNFolder *folder = nullptr;
};

void TestVYNFile::initTestCase()
{
    VaultServices::setMountType(0);
}

// Builds the state each test starts from: an empty directory, a vault using CipherAes512 with its
// directory made on disk, and one folder. The vault is marked loaded by hand because nothing is
// read from disk.
void TestVYNFile::init()
{
    tmp = new QTemporaryDir;
    QVERIFY(tmp->isValid());
    vault = VYNFileSystem::instance()->addVault(
        QStringLiteral("V"), tmp->path() + QStringLiteral("/vault"), CipherAes512, VYNKey());
    QVERIFY(FileUtils::mkpath(vault->getVaultDir()));
    vault->setLoaded(true);
    folder = vault->addFolder(QStringLiteral("Docs"));
}

void TestVYNFile::cleanup()
{
    vault->unload();
    VYNFileSystem::instance()->clear();
    // No event loop runs between tests, so objects waiting on deleteLater() are destroyed here
    // explicitly. This comes before the temporary directory goes, so their destructors still find
    // their files in place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete tmp;
    tmp = nullptr;
}

// Writes the content to src/ under the temporary directory, adds an item for it to the folder and
// encrypts it. Returns null if the source can't be written; an exception from encrypt() passes to
// the caller. The plain source stays on disk, which lets a test overwrite it and encrypt the same
// item again.
VYNFile *TestVYNFile::encryptedFile(const QByteArray &content, const QString &name)
{
    const QString source = tmp->path() + QStringLiteral("/src/") + name;
    if (!writeTestFile(source, content))
        return nullptr;
    VYNFile *file = folder->addFile(source);
    file->encrypt(source);
    return file;
}

// Saves the vault and checks that both flags are down. A flag found raised afterwards must then
// come from the step under test, not from adding the file.
void TestVYNFile::markSaved()
{
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!vault->isSaveNeeded());
    QVERIFY(!folder->isSaveNeeded());
}

void TestVYNFile::storagePathLayout()
{
    VYNFile *file = folder->newFile();
    file->setUuid(QUuid(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}")));
    // The path is built from the uuid alone: braces and dashes are dropped, and the first two hex
    // digits, 0a, also name the subfolder.
    QCOMPARE(
        file->getFullPhysicalFileName(), vault->getVaultDir() + QStringLiteral("/0a/0a1b2c3d4e5f60718293a4b5c6d7e8f9"));
}

void TestVYNFile::storagePathWithoutVault()
{
    VYNFolder orphan(nullptr, QStringLiteral("loose"));
    VYNFile file(&orphan);
    LogCapture log;
    QVERIFY(file.getFullPhysicalFileName_imp().isEmpty());
    // Counted before open() is called, so anything open() logs on its own doesn't enter the count.
    QCOMPARE(log.count('E', QStringLiteral("getFullPhysicalFileName_imp failed")), 1);
    QVERIFY(!file.open(QIODevice::ReadWrite));
}

void TestVYNFile::emptyStorageGetsHeader()
{
    VYNFile *file = folder->newFile();
    const QString storage = file->getFullPhysicalFileName();
    // A storage file of zero bytes is valid input: open() writes the header at once, before any
    // content. Ten bytes of content then make 512 + 10 = 522.
    QVERIFY(writeTestFile(storage, QByteArray()));
    QVERIFY(file->open(QIODevice::ReadWrite));
    QCOMPARE(QFileInfo(storage).size(), qint64(512));
    QCOMPARE(writeAt(file, 0, "0123456789"), qint64(10));
    QCOMPARE(QFileInfo(storage).size(), qint64(522));
    QCOMPARE(file->getPhysicalSize_imp(), qint64(522));
    QCOMPARE(file->getSize_imp(), qint64(10));
    file->release();
    QVERIFY(!file->isOpen());

    QVERIFY(file->open(QIODevice::ReadOnly));
    QCOMPARE(readAt(file, 0, 100), QByteArray("0123456789"));
    file->release();
    // What the mount wrote is what the whole-file cipher reads.
    const QString plain = tmp->path() + QStringLiteral("/plain.txt");
    file->decrypt(plain);
    QCOMPARE(readTestFile(plain), QByteArray("0123456789"));
}

void TestVYNFile::unusableStorageFails_data()
{
    QTest::addColumn<QString>("storage");
    QTest::addColumn<QString>("message");
    QTest::newRow("100 bytes") << "short" << QStringLiteral("Something wrong here, no valid header found");
    QTest::newRow("other cipher") << "other" << QStringLiteral("Error during readFileHeader");
    // A lost storage file of a non-empty item never reads as an empty file.
    QTest::newRow("missing") << "missing" << QStringLiteral("is missing");
}

// In each case open() must fail, leave the file closed, log the expected error once and not touch
// the storage: existing bytes stay as they were, and a missing file isn't created.
void TestVYNFile::unusableStorageFails()
{
    QFETCH(QString, storage);
    QFETCH(QString, message);
    VYNFile *file = folder->newFile();
    const QString path = file->getFullPhysicalFileName();
    QByteArray bytes;
    if (storage == "short") {
        bytes = randomBytes(100, 1);
    } else if (storage == "other") {
        const QString source = tmp->path() + QStringLiteral("/other.txt");
        QVERIFY(writeTestFile(source, "secret"));
        QVERIFY(writeTestFile(path, QByteArray()));
        // Encrypted with the vault's own key but CipherAes128, so the cipher is what differs from
        // what the vault expects.
        QCOMPARE(encryptFile(source, path, QStringLiteral("/Docs/file"), CipherAes128, vault->getKey()), 0);
        bytes = readTestFile(path);
    } else {
        // Nothing is written to disk here. The item merely claims 6 bytes of content, 518 with the
        // header, and this claim is what sets a lost file apart from a new, empty one.
        file->setSize(6);
        file->setPhysicalSize(518);
    }
    if (!bytes.isEmpty())
        QVERIFY(writeTestFile(path, bytes));
    LogCapture log;
    QVERIFY(!file->open(QIODevice::ReadWrite));
    QVERIFY(!file->isOpen());
    QCOMPARE(log.count('E', message), 1);
    if (bytes.isEmpty())
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(readTestFile(path), bytes);
}

void TestVYNFile::partialReadsEqualWholeRead_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("length");
    QTest::newRow("bytes 5-9") << qint64(5) << qint64(5);
    // Starts 6 bytes before 65536 and ends 14 bytes after it, so the read spans two of the
    // 65536-byte pieces used for the whole read.
    QTest::newRow("across a chunk") << qint64(65530) << qint64(20);
    QTest::newRow("odd block") << qint64(17) << qint64(33);
    // Asks for 100 bytes where 10 are left. Both the read and mid() stop at 200000, so the short
    // result is the expected one; the next row starts right at the end and expects nothing.
    QTest::newRow("past the end") << qint64(199990) << qint64(100);
    QTest::newRow("at the end") << qint64(200000) << qint64(10);
}

void TestVYNFile::partialReadsEqualWholeRead()
{
    QFETCH(qint64, offset);
    QFETCH(qint64, length);
    const QByteArray content = randomBytes(200000, 2);
    VYNFile *file = encryptedFile(content);
    QVERIFY(file->open(QIODevice::ReadOnly));
    QByteArray whole;
    // The last piece is short: three full ones cover 196608 bytes and the fourth asks for 65536
    // but gets 3392.
    for (qint64 at = 0; at < content.size(); at += 65536)
        whole += readAt(file, at, 65536);
    QCOMPARE(whole, content);
    QCOMPARE(readAt(file, offset, length), content.mid(int(offset), int(length)));
    file->release();
}

void TestVYNFile::rewriteInPlace()
{
    QByteArray content = randomBytes(100000, 3);
    VYNFile *file = encryptedFile(content);
    QVERIFY(file->open(QIODevice::ReadWrite));
    const QByteArray patch = randomBytes(70000, 4);
    // The patch covers 12345 to 82344, starting at an odd offset and crossing 65536. The four
    // bytes of the next write land at 82345 without a seek. Both lie inside the 100000 bytes, so
    // neither size may change.
    QCOMPARE(writeAt(file, 12345, patch), qint64(patch.size()));
    content.replace(12345, patch.size(), patch);
    // Sequential calls go on where the last one ended.
    QCOMPARE(file->write(QByteArray("tail").data(), 4), qint64(4));
    content.replace(12345 + patch.size(), 4, "tail");
    file->release();

    const QString plain = tmp->path() + QStringLiteral("/plain.bin");
    file->decrypt(plain);
    QCOMPARE(readTestFile(plain), content);
    QCOMPARE(file->getSize(), qint64(content.size()));
    QCOMPARE(file->getPhysicalSize(), qint64(content.size() + 512));
}

void TestVYNFile::holeReadsZeros()
{
    VYNFile *file = encryptedFile("abc");
    QVERIFY(file->open(QIODevice::ReadWrite));
    // The content ends at 3, so this write leaves a gap of 149997 bytes. They must read as zeros
    // and count in both the size and the stored length.
    QCOMPARE(writeAt(file, 150000, "end"), qint64(3));
    QCOMPARE(file->getSize_imp(), qint64(150003));
    QCOMPARE(readAt(file, 0, 150003), QByteArray("abc") + QByteArray(150000 - 3, '\0') + QByteArray("end"));
    file->release();
    QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), qint64(150003 + 512));
}

void TestVYNFile::readOnlyUseMarksNothing()
{
    VYNFile *file = encryptedFile(randomBytes(1000, 5));
    markSaved();
    const QDateTime modified = file->getModified();
    const QDateTime folderModified = folder->getModified();
    const QByteArray stored = readTestFile(file->getFullPhysicalFileName());
    // The mount opens every file for reading and writing.
    QVERIFY(file->open(QIODevice::ReadWrite));
    QCOMPARE(readAt(file, 0, 10).size(), 10);
    // Lets the clock move on, so a time stamped by release() would differ from the one noted above
    // and the comparison would catch it.
    QThread::msleep(5);
    file->release();
    QCOMPARE(file->getModified(), modified);
    QCOMPARE(folder->getModified(), folderModified);
    QVERIFY(!folder->isSaveNeeded());
    QVERIFY(!vault->isSaveNeeded());
    QCOMPARE(readTestFile(file->getFullPhysicalFileName()), stored);
}

void TestVYNFile::writeStampsAndMarks()
{
    VYNFile *file = encryptedFile(randomBytes(1000, 6));
    markSaved();
    // One millisecond is taken off so that a stamp made within the same millisecond still counts
    // as later.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    QVERIFY(file->open(QIODevice::ReadWrite));
    // The write begins 1000 bytes past the old end, so the size becomes 2000 + 1 = 2001.
    QCOMPARE(writeAt(file, 2000, "x"), qint64(1));
    file->release();
    QVERIFY(file->getModified() >= before);
    QVERIFY(folder->getModified() >= before);
    QCOMPARE(file->getSize(), qint64(2001));
    QVERIFY(folder->isSaveNeeded());
    QVERIFY(vault->isSaveNeeded());
}

void TestVYNFile::encryptTakesSourceFields()
{
    const QString source = tmp->path() + QStringLiteral("/src/report.txt");
    QVERIFY(writeTestFile(source, randomBytes(4321, 7)));
    // Three days back, so the item's time can be told from the time of encryption. The later check
    // compares with the time read back from the source, not with this value, which the file system
    // may have rounded.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    QCOMPARE(FileUtils::setModificationTime(source, old), 0);
    VYNFile *file = folder->addFile(source);
    markSaved();
    file->encrypt(source);
    QCOMPARE(file->getSize(), qint64(4321));
    QCOMPARE(file->getPhysicalSize(), qint64(4321 + 512));
    QCOMPARE(file->getModified(), FileUtils::lastModified(source));
    QVERIFY(folder->isSaveNeeded());
    QVERIFY(vault->isSaveNeeded());
    QVERIFY(!QFile::exists(file->getFullPhysicalFileName() + QStringLiteral(".tmp")));

    // The header names the file by its path inside the vault.
    QString headerName;
    int cipher = CipherAes512;
    QCOMPARE(readFileHeader(file->getFullPhysicalFileName(), nullptr, &headerName, &cipher, vault->getKey()), 0);
    QCOMPARE(headerName, QStringLiteral("/Docs/report.txt"));
}

void TestVYNFile::encryptMissingSourceThrows()
{
    VYNFile *file = folder->newFile();
    const QString missing = tmp->path() + QStringLiteral("/nothing");
    try {
        file->encrypt(missing);
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("File %1 does not exist").arg(missing));
    }
}

void TestVYNFile::encryptFailureKeepsOldContent()
{
    VYNFile *file = encryptedFile("first version");
    const QString storage = file->getFullPhysicalFileName();
    const QByteArray stored = readTestFile(storage);
    const QString source = tmp->path() + QStringLiteral("/src/data.bin");
    QVERIFY(writeTestFile(source, randomBytes(4000, 3)));
    {
        // The new copy cannot be completed: the encryption fails and the storage file stays.
        FileSizeLimit full(2000);
        QVERIFY_EXCEPTION_THROWN(file->encrypt(source), VYNException);
    }
    QCOMPARE(readTestFile(storage), stored);
    QCOMPARE(file->getSize(), qint64(13));
    QCOMPARE(file->getFullPhysicalFileName(), storage);
}

void TestVYNFile::encryptWhoseFolderSyncFailsFollowsTheStorage_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::newRow("new content of a stored file") << true;
    QTest::newRow("the first content of a file") << false;
}

// Each folder sync of the encryption failing in turn: it is never done, and the item follows
// whichever content its storage file holds, with no staged copy left beside it.
void TestVYNFile::encryptWhoseFolderSyncFailsFollowsTheStorage()
{
    QFETCH(bool, replacing);
    const QByteArray content = randomBytes(4000, 3);
    // Pass 0 makes the first folder sync fail, pass 1 the second, and so on, until encrypt() gets
    // through with no failure and the loop ends. Each pass uses a new file name and so a fresh
    // item; the cap of 20 stops a run in which some sync fails every time.
    for (int passing = 0;; ++passing) {
        QVERIFY2(passing < 20, "the encryption never ended without a failed folder sync");
        const QString name = QStringLiteral("f%1.bin").arg(passing);
        VYNFile *file = replacing ? encryptedFile("first version", name) : nullptr;
        const QString source = tmp->path() + QStringLiteral("/src/") + name;
        QVERIFY(writeTestFile(source, content));
        if (!file)
            file = folder->addFile(source);
        QVERIFY(file);
        const QString storage = file->getFullPhysicalFileName();
        // Made up front so that the folder also exists for a first encryption, and can be listed
        // afterwards.
        QVERIFY(FileUtils::mkpath(FileUtils::absolutePath(storage)));
        const QByteArray stored = readTestFile(storage);
        markSaved();
        bool thrown = false;
        {
            const FailingFolderSync failing(nullptr, passing);
            try {
                file->encrypt(source);
            } catch (const VYNException &) {
                thrown = true;
            }
            // Read while the guard is still alive. An exception must come exactly when a sync
            // failed: a failure may not be swallowed, and nothing else may throw. The scope then
            // ends, so the decryption below runs with working syncs.
            QCOMPARE(thrown, FailingFolderSync::failures() > 0);
        }
        const QStringList beside = QDir(FileUtils::absolutePath(storage)).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(beside.filter(QStringLiteral(".tmp")), QStringList());
        if (!thrown)
            break;
        const QByteArray now = readTestFile(storage);
        // The failure came before the new content took its place, so the item must keep its old
        // size: 13 for "first version", 0 if it never had content.
        if (now == stored) {
            QCOMPARE(file->getSize(), qint64(replacing ? 13 : 0));
            continue;
        }
        // The new content is already in place although encrypt() threw. Size, physical size and
        // time must describe it, the folder must be due for saving, and the content must decrypt.
        QCOMPARE(file->getSize(), qint64(content.size()));
        QCOMPARE(file->getPhysicalSize(), qint64(now.size()));
        QCOMPARE(file->getModified(), FileUtils::lastModified(source));
        QVERIFY(folder->isSaveNeeded());
        const QString out = tmp->path() + QStringLiteral("/src/") + name + QStringLiteral(".out");
        file->decrypt(out);
        QCOMPARE(readTestFile(out), content);
    }
}

void TestVYNFile::decryptReplacesTarget()
{
    const QByteArray content = randomBytes(70000, 8);
    VYNFile *file = encryptedFile(content);
    const QString target = tmp->path() + QStringLiteral("/out.bin");
    QVERIFY(writeTestFile(target, "older and longer content than nothing"));
    file->decrypt(target);
    QCOMPARE(readTestFile(target), content);
    // Compared in whole seconds, because the file system may keep file times less finely than the
    // item does.
    QCOMPARE(FileUtils::lastModified(target).toSecsSinceEpoch(), file->getModified().toSecsSinceEpoch());
    QVERIFY(!QFile::exists(target + QStringLiteral(".tmp")));
}

void TestVYNFile::decryptMissingStorageThrows()
{
    VYNFile *file = folder->newFile();
    try {
        file->decrypt(tmp->path() + QStringLiteral("/out.bin"));
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Encrypted file doesn't exist."));
    }
}

void TestVYNFile::decryptOntoFolderThrowsLocked()
{
    VYNFile *file = encryptedFile("content");
    const QString target = tmp->path() + QStringLiteral("/busy");
    // The target is a folder with a file in it, so it can't be replaced by the decrypted file. The
    // folder must survive with its content, and no .tmp file may stay next to it.
    QVERIFY(writeTestFile(target + QStringLiteral("/inside.txt"), "keep me"));
    try {
        file->decrypt(target);
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QVERIFY(QString::fromUtf8(e.what()).startsWith(QStringLiteral("File [%1] is locked.").arg(target)));
    }
    QCOMPARE(readTestFile(target + QStringLiteral("/inside.txt")), QByteArray("keep me"));
    QVERIFY(!QFile::exists(target + QStringLiteral(".tmp")));
}

void TestVYNFile::nameClashGetsUniqueName()
{
    encryptedFile("one", QStringLiteral("Notes.txt"));
    LogCapture log;
    // The path need not exist, since the name is taken from its last part. Names clash regardless
    // of case, and the suffix goes after the extension: NOTES.TXT_1, not NOTES_1.TXT.
    VYNFile clash(folder, tmp->path() + QStringLiteral("/elsewhere/NOTES.TXT"));
    QCOMPARE(clash.getName(), QStringLiteral("NOTES.TXT_1"));
    QCOMPARE(log.count('E', QStringLiteral("Name already exists")), 1);
}

// The test class has Q_OBJECT inside a .cpp file, so its moc output must be included below for the
// slots to be found.
KW_TEST_GUILESS_MAIN(TestVYNFile)
#include "tst_vynfile.moc"
