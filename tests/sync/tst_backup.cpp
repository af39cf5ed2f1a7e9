/*
 * Runs Backup against real folders and files: it copies a vault folder to a backup and back, packs
 * one into a single file and unpacks it, reads headers, checks keys and prunes old backups. The
 * helpers at the top build a header and its check word apart from Backup, so its writer and its
 * reader are both held to the same layout. A method ending in _data fills a table, and the method
 * of the same stem runs once for each row. The master key in VaultServices is shared by the whole
 * run, while the temporary folder is new for each row.
 */
#include "backup.h"
#include "failingfoldersync.h"
#include "synctestutil.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vyndatastream.h"
#include "vynlogging.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtEndian>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace {

// A name of 32 hex digits with no suffix. Such files are copied in idx and ab, while the same name
// with .sync added is skipped.
const QString kUuid32 = QStringLiteral("0123456789abcdef0123456789abcdef");

// Goes through qToBigEndian so the bytes do not depend on the host's byte order: 16 becomes 00 00
// 00 10.
void appendBE32(QByteArray *bytes, quint32 value)
{
    char raw[4];
    qToBigEndian(value, raw);
    bytes->append(raw, 4);
}

// The header as the documented offsets lay it out, built byte by byte.
QByteArray headerBytes(qint32 version, const QByteArray &iv, quint32 checkWord, const QByteArray &keyRecord,
    const QString &name, bool withSize)
{
    // With a 16-byte IV and a 128-byte key record the fields start at 0 (version), 4 (IV length),
    // 8 (IV), 24 (check word), 28 (record length), 32 (record), 160 (name length) and 164 (name).
    // Other lengths shift whatever follows them.
    QByteArray bytes;
    appendBE32(&bytes, quint32(version));
    appendBE32(&bytes, quint32(iv.size()));
    bytes += iv;
    appendBE32(&bytes, checkWord);
    appendBE32(&bytes, quint32(keyRecord.size()));
    bytes += keyRecord;
    // The length counts bytes, not characters: "Safe" is stored as 8.
    appendBE32(&bytes, quint32(name.size() * 2));
    // UTF-16 with the high byte first, so 'A' becomes 00 41.
    for (const QChar c : name) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    // The explicit count of 8 is needed because the literal starts with zero bytes. As a
    // big-endian number it is 256.
    if (withSize)
        bytes += QByteArray("\0\0\0\0\0\0\x01\x00", 8);
    return bytes;
}

// The last eight bytes are zero, as writtenHeaderLayout demands of the IV that a real backup
// writes.
QByteArray fixedIv()
{
    return QByteArray("\x11\x22\x33\x44\x55\x66\x77\x88", 8) + QByteArray(8, '\0');
}

// Encrypts the known constant under the key, so that a reader can tell whether a key fits without
// decrypting a stored file. The word goes in and out of the buffer in little-endian order,
// although the header then stores it big-endian.
quint32 checkWordFor(const QByteArray &iv, const VYNKey &key)
{
    char raw[4];
    qToLittleEndian(VYNCheckConstant, raw);
    encryptBuffer(raw, 4, 0, iv.constData(), 1, key);
    return qFromLittleEndian<quint32>(raw);
}

// The key is taken by value because encrypt changes it in place; the caller's key stays as it was.
QByteArray wrapped(VYNKey key, const VYNKey &with)
{
    key.encrypt(with);
    return key.bytes();
}

// Adds up the first argument of each recorded signal, which for progress is a number of bytes.
qint64 sum(const QSignalSpy &spy)
{
    qint64 total = 0;
    for (const QList<QVariant> &args : spy)
        total += args.at(0).toLongLong();
    return total;
}

// Sorted, so that the result can be compared with a written-out list whatever order the folder
// gives.
QStringList subFolders(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

}

// QtTest calls init before and cleanup after each test method, and for tables around each row, so
// no test finds files that another one left.
class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void writtenHeaderLayout();
    void readHeaderCases_data();
    void readHeaderCases();
    void currentKeyFits();
    void afterPasswordChange();
    void copiedFiles_data();
    void copiedFiles();
    void fullChunkEndsWithEmptyRead();
    void failingTarget();
    void failedWriteLeavesNoTarget();
    void headerNotWrittenLeavesNoFolder();
    void restoreMakesTarget();
    void copyNotDoneWhenAFolderIsNotSynced_data();
    void copyNotDoneWhenAFolderIsNotSynced();
    void removeBackupKeeps_data();
    void removeBackupKeeps();
    void pruneAfterKeepsNewBackup();
    void singleFileRoundTrip();
    void packedFileRefusesOutsidePaths_data();
    void packedFileRefusesOutsidePaths();
    void packedFileCheckedBeforeWriting();

private:
    QString root() const { return dir->path(); }
    QString makeVaultFolder();

    QScopedPointer<QTemporaryDir> dir;
    // afterPasswordChange derives this key a second time from the same password, so fromPassword
    // has to give the same key for the same input.
    VYNKey master = VYNKey::fromPassword(QStringLiteral("logon password"), false);
    // Default-constructed. afterPasswordChange expects another default-constructed key not to fit
    // a header made with this one, so the tests rely on the two being different.
    VYNKey vaultKey;
};

// folderToFolder wraps the vault key with this master key when it writes a header. The Debug level
// is needed by copiedFiles, which counts the 'D' lines about skipped files.
void TestBackup::initTestCase()
{
    VaultServices::setMasterKey(master);
    setLogLevel(Debug);
}

void TestBackup::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestBackup::cleanup()
{
    // Jobs still in the pool may be working below the folder, so they must end before it is
    // deleted.
    QThreadPool::globalInstance()->waitForDone();
    dir.reset();
}

// Writes nine files, 70476 bytes in all, covering names that a backup copies and names that it
// skips. Each has its own size and its own random bytes, so a mix-up of two files shows. The file
// of 70000 bytes needs more than one chunk of 65536. X.DAT and X.dat are two files only where the
// file system tells case apart.
QString TestBackup::makeVaultFolder()
{
    const QString vault = root() + "/vault";
    writeTestFile(vault + "/index.dat", randomBytes(100, 1));
    writeTestFile(vault + "/.sync", randomBytes(7, 2));
    writeTestFile(vault + "/.tmp", randomBytes(9, 3));
    writeTestFile(vault + "/idx/" + kUuid32, randomBytes(300, 4));
    writeTestFile(vault + "/ab/" + kUuid32, randomBytes(70000, 5));
    writeTestFile(vault + "/X.DAT", randomBytes(11, 6));
    writeTestFile(vault + "/X.dat", randomBytes(13, 7));
    writeTestFile(vault + "/vaultinfo.dat", randomBytes(17, 8));
    writeTestFile(vault + "/" + kUuid32 + ".sync", randomBytes(19, 9));
    return vault;
}

void TestBackup::writtenHeaderLayout()
{
    const QString vault = makeVaultFolder();
    Backup backup;
    QCOMPARE(backup.folderToFolder(vault, root() + "/b", "Ab", 42, vaultKey), int(Backup::Copied));
    const QByteArray bytes = readTestFile(root() + "/b/vaultinfo.dat");
    // 164 is the sum of 4 + 4 + 16 + 4 + 4 + 128 + 4, up to the name. "Ab" takes 4 bytes and the
    // size 8, which makes 176.
    QCOMPARE(bytes.size(), 164 + 4 + 8);
    QCOMPARE(qFromBigEndian<qint32>(bytes.constData()), 1);
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 4), 16u);
    const QByteArray iv = bytes.mid(8, 16);
    QCOMPARE(iv.mid(8), QByteArray(8, '\0'));
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 24), checkWordFor(iv, vaultKey));
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 28), 128u);
    // Comparing whole records works only while wrapping the same key under the same master key
    // gives the same bytes each time.
    QCOMPARE(bytes.mid(32, 128), wrapped(vaultKey, master));
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 160), 4u);
    QCOMPARE(bytes.mid(164, 4), QByteArray("\0A\0b", 4));
    // The 42 handed to folderToFolder comes back as the last 64-bit field, directly behind the
    // name at 164 + 4.
    QCOMPARE(qFromBigEndian<qint64>(bytes.constData() + 168), qint64(42));
    QString name;
    QCOMPARE(Backup::getVaultNameFromFile(root() + "/b", &name), 0);
    QCOMPARE(name, QStringLiteral("Ab"));
}

// One row per header, with the number expected from readHeader, from both forms of checkKey and
// from getVaultNameFromFile. 0 is success. The last result can be 0 where the first is not,
// because the name can still be read from some headers that readHeader refuses.
void TestBackup::readHeaderCases_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("threeKey");
    QTest::addColumn<int>("twoKey");
    QTest::addColumn<int>("nameResult");
    QTest::addColumn<QString>("name");

    // 256 hex digits give a key of 128 bytes, the length of the key record.
    const VYNKey key = VYNKey::fromHex(QString(256, 'a'));
    const QByteArray iv = fixedIv();
    const quint32 word = checkWordFor(iv, key);
    const QByteArray record = wrapped(key, VaultServices::masterKey());
    QTest::newRow("fixed") << headerBytes(1, iv, word, record, "Safe", true) << 0 << 0 << 0 << 0 << "Safe";
    QTest::newRow("cut after the name") << headerBytes(1, iv, word, record, "Safe", false) << 0 << 0 << 0 << 0
                                        << "Safe";
    QTest::newRow("version 0") << headerBytes(0, iv, word, record, "Safe", true) << 2 << 1 << 1 << 2 << "";
    QTest::newRow("version 2") << headerBytes(2, iv, word, record, "Safe", true) << 2 << 1 << 1 << 2 << "";
    // The shorter IV moves all later fields forward by 8 bytes. The name is still found, so it has
    // to be located by the stored lengths and not at a fixed offset.
    QTest::newRow("8-byte IV") << headerBytes(1, iv.left(8), word, record, "Safe", true) << 4 << 1 << 1 << 0 << "Safe";
    // A header cut short is damaged, not a header whose key does not fit.
    QTest::newRow("cut after the version")
        << headerBytes(1, iv, word, record, "Safe", true).left(4) << 3 << 1 << 1 << 3 << "";
    // 24 is 8 + 16: the file ends where the check word should start.
    QTest::newRow("cut after the IV") << headerBytes(1, iv, word, record, "Safe", true).left(24) << 3 << 1 << 1 << 3
                                      << "";
    // 160 is 32 + 128: the key record is whole, and the length of the name is missing.
    QTest::newRow("cut after the key") << headerBytes(1, iv, word, record, "Safe", true).left(160) << 3 << 1 << 1 << 3
                                       << "";
    QByteArray longName = headerBytes(1, iv, word, record, "Safe", false);
    // Offset 160 holds the name length. It now claims 1000 bytes where only the 8 of "Safe"
    // follow.
    qToBigEndian(quint32(1000), longName.data() + 160);
    QTest::newRow("name length past the end") << longName << 3 << 1 << 1 << 3 << "";
    QByteArray longIv = headerBytes(1, iv, word, record, "Safe", true);
    // Offset 4 holds the IV length. The value is still positive as a signed 32-bit number, so a
    // test for negative lengths alone would let it through.
    qToBigEndian(quint32(0x7ffffff0), longIv.data() + 4);
    QTest::newRow("IV length past the end") << longIv << 3 << 1 << 1 << 3 << "";
    // The record length says 64 and 64 bytes are there, so the name behind it can be read, but the
    // key cannot be used.
    QTest::newRow("short key record") << headerBytes(1, iv, word, record.left(64), "Safe", true) << 3 << 1 << 1 << 0
                                      << "Safe";
}

void TestBackup::readHeaderCases()
{
    QFETCH(QByteArray, bytes);
    const QString folder = root() + "/b";
    QVERIFY(writeTestFile(folder + "/vaultinfo.dat", bytes));
    const VYNKey key = VYNKey::fromHex(QString(256, 'a'));

    QByteArray iv;
    quint32 word = 0;
    QString name;
    VYNKey record;
    QTEST(Backup::readHeader(folder, &iv, &word, &name, &record), "header");
    VYNKey out;
    // The key in the middle is a new one that does not fit, so a result of 0 can only come from
    // the stored record, unwrapped with master.
    QTEST(Backup::checkKey(folder, master, VYNKey(), &out), "threeKey");
    QTEST(Backup::checkKey(folder, master, &out), "twoKey");
    // Only this row checks the values that were read. Both checkKey calls write to out, so it
    // holds the result of the second one here.
    if (QTest::currentDataTag() == QByteArray("fixed")) {
        QCOMPARE(iv, fixedIv());
        QCOMPARE(word, checkWordFor(fixedIv(), key));
        QCOMPARE(record.bytes(), wrapped(key, master));
        QCOMPARE(out.bytes(), key.bytes());
    }
    // readHeader may have filled the name already. Without this, a getVaultNameFromFile that sets
    // nothing would still pass.
    name.clear();
    QTEST(Backup::getVaultNameFromFile(folder, &name), "nameResult");
    QTEST(name, "name");
}

void TestBackup::currentKeyFits()
{
    const QString folder = root() + "/b";
    const QByteArray iv = fixedIv();
    // The stored record is garbage: a fitting current key must not need it.
    QVERIFY(writeTestFile(
        folder + "/vaultinfo.dat", headerBytes(1, iv, checkWordFor(iv, vaultKey), QByteArray(128, 'x'), "V", true)));
    VYNKey out;
    // The first key stands for the master key and is unrelated to the header. Only the second one,
    // the current vault key, can give KeyFits, and it must be handed back unchanged.
    QCOMPARE(Backup::checkKey(folder, VYNKey(), vaultKey, &out), int(Backup::KeyFits));
    QCOMPARE(out.bytes(), vaultKey.bytes());
}

// A backup keeps the vault key wrapped under the master key of its own day. After a change of
// password the old password still opens it, and the new one does not.
void TestBackup::afterPasswordChange()
{
    const QString vault = makeVaultFolder();
    Backup backup;
    QCOMPARE(backup.folderToFolder(vault, root() + "/b", "V", 1, vaultKey), 0);
    const VYNKey newMaster = VYNKey::fromPassword("new password", false);
    VYNKey out;
    // Taken before the calls, to show that a failed checkKey leaves the caller's key as it was.
    const VYNKey untouched = out;
    QCOMPARE(Backup::checkKey(root() + "/b", newMaster, VYNKey(), &out), int(Backup::KeyNeitherFits));
    QCOMPARE(out.bytes(), untouched.bytes());
    QCOMPARE(
        Backup::checkKey(root() + "/b", VYNKey::fromPassword("other", false), &out), int(Backup::KeyPasswordWrong));
    QCOMPARE(out.bytes(), untouched.bytes());
    QCOMPARE(Backup::checkKey(root() + "/b", VYNKey::fromPassword("logon password", false), &out), 0);
    QCOMPARE(out.bytes(), vaultKey.bytes());
    // For a missing header checkKey answers KeyHeaderInvalid, where readHeader and
    // getVaultNameFromFile say that it could not be opened.
    QCOMPARE(Backup::checkKey(root() + "/none", master, &out), int(Backup::KeyHeaderInvalid));
    QByteArray iv;
    quint32 word;
    QString name;
    QCOMPARE(Backup::readHeader(root() + "/none", &iv, &word, &name, &out), int(Backup::HeaderNotOpened));
    QCOMPARE(Backup::getVaultNameFromFile(root() + "/none", &name), int(Backup::HeaderNotOpened));
}

// A suffix is matched with its case: X.dat is copied and X.DAT is not. vaultinfo.dat has no row,
// because the backup gets a header of its own under that name, which copiedFiles checks for every
// row.
void TestBackup::copiedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("copied");
    QTest::newRow("index") << "index.dat" << true;
    QTest::newRow("hidden sync") << ".sync" << false;
    QTest::newRow("hidden tmp") << ".tmp" << false;
    QTest::newRow("folder index") << "idx/" + kUuid32 << true;
    QTest::newRow("storage") << "ab/" + kUuid32 << true;
    QTest::newRow("capital suffix") << "X.DAT" << false;
    QTest::newRow("dat suffix") << "X.dat" << true;
    QTest::newRow("state file") << kUuid32 + ".sync" << false;
}

void TestBackup::copiedFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, copied);
    const QString vault = makeVaultFolder();
    const QString target = root() + "/backup";
    Backup backup;
    QSignalSpy spy(&backup, &Backup::progress);
    // Has to exist before the copy starts, since the skip messages are counted from it afterwards.
    LogCapture log;
    QCOMPARE(backup.folderToFolder(vault, target, "V", 0, vaultKey), 0);
    QCOMPARE(QFileInfo::exists(target + "/" + path), copied);
    if (copied)
        QCOMPARE(readTestFile(target + "/" + path), readTestFile(vault + "/" + path));
    else
        QCOMPARE(log.count('D', "skipping \"" + QFileInfo(path).fileName() + "\""), 1);
    // The header is ours, not the source's.
    QVERIFY(readTestFile(target + "/vaultinfo.dat") != readTestFile(vault + "/vaultinfo.dat"));
    // Progress covers the whole source, skipped files and the old vaultinfo.dat included: 70476
    // bytes for this vault. The Hidden flag is needed to count .sync and .tmp as well.
    qint64 total = 0;
    QDirIterator it(vault, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    QCOMPARE(sum(spy), total);

    // Back the other way: the header stays out of the vault folder.
    const QString restored = root() + "/restored/deep";
    // The form without name and key is the restore. Neither restored nor deep exists yet, so the
    // whole path has to be made.
    QCOMPARE(backup.folderToFolder(target, restored), 0);
    QVERIFY(!QFileInfo::exists(restored + "/vaultinfo.dat"));
    QCOMPARE(QFileInfo::exists(restored + "/" + path), copied);
}

// A file of exactly one chunk does not show its end in the first read. A second read returns
// nothing, and that is reported too, so progress gives 65536 and then 0.
void TestBackup::fullChunkEndsWithEmptyRead()
{
    writeTestFile(root() + "/in", randomBytes(65536, 3));
    Backup backup;
    QSignalSpy spy(&backup, &Backup::progress);
    QCOMPARE(backup.copy(root() + "/in", root() + "/out"), 0);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toLongLong(), qint64(65536));
    QCOMPARE(spy.at(1).at(0).toLongLong(), qint64(0));
    QCOMPARE(readTestFile(root() + "/out"), randomBytes(65536, 3));
}

void TestBackup::failingTarget()
{
    const QString vault = makeVaultFolder();
    const QString target = root() + "/backup";
    // A folder where the file should go makes opening it for writing fail, whatever rights the
    // test runs with.
    QVERIFY(QDir().mkpath(target + "/index.dat"));
    Backup backup;
    QCOMPARE(backup.folderToFolder(vault, target, "V", 0, vaultKey), int(Backup::FilesFailed));
    // The rest is still copied, and the failure is counted, not hidden.
    QCOMPARE(readTestFile(target + "/ab/" + kUuid32), readTestFile(vault + "/ab/" + kUuid32));
    // The same obstacle for the way back, this time deeper in the tree.
    QVERIFY(QDir().mkpath(root() + "/back/ab/" + kUuid32));
    QCOMPARE(backup.folderToFolder(target, root() + "/back"), int(Backup::FilesFailed));
    // The source is checked before the target is made, so a mistyped source leaves no empty backup
    // folder.
    QCOMPARE(backup.folderToFolder(root() + "/missing", root() + "/x", "V", 0, vaultKey), int(Backup::SourceMissing));
    QVERIFY(!QFileInfo::exists(root() + "/x"));
}

void TestBackup::failedWriteLeavesNoTarget()
{
    writeTestFile(root() + "/in", randomBytes(100, 3));
    Backup backup;
    // /dev/full can be opened, but writes to it fail with "no space left", so this reaches the
    // write error and not an error on opening.
    QCOMPARE(backup.copy(root() + "/in", "/dev/full"), int(Backup::FileNotWritten));
    // Tidying up after a failed write must not delete a device, which a run as root would be able
    // to do.
    QVERIFY(QFileInfo("/dev/full").exists());
    QCOMPARE(backup.copy(root() + "/missing", root() + "/out"), int(Backup::FileNotRead));
    QVERIFY(!QFileInfo::exists(root() + "/out"));
}

void TestBackup::headerNotWrittenLeavesNoFolder()
{
    const QString vault = makeVaultFolder();
    Backup backup;
    // A master key that cannot wrap: no header, and the folder made for it goes again.
    VaultServices::clearMasterKey();
    QCOMPARE(backup.folderToFolder(vault, root() + "/b/new", "V", 0, vaultKey), int(Backup::HeaderNotWritten));
    // Put back at once: the second half needs a key that wraps, so that its failure comes from the
    // folder in the header's place, and later tests need it too.
    VaultServices::setMasterKey(master);
    QVERIFY(!QFileInfo::exists(root() + "/b/new"));
    QVERIFY(QDir().mkpath(root() + "/c/vaultinfo.dat"));
    QCOMPARE(backup.folderToFolder(vault, root() + "/c", "V", 0, vaultKey), int(Backup::HeaderNotWritten));
    // index.dat is absent because the header is written before any file is copied. A backup
    // without a header would have no stored key to open it with.
    QVERIFY(!QFileInfo::exists(root() + "/c/index.dat"));
}

void TestBackup::restoreMakesTarget()
{
    writeTestFile(root() + "/b/index.dat", "i");
    writeTestFile(root() + "/t/keep", "k");
    writeTestFile(root() + "/t/index.dat", "old");
    Backup backup;
    // Files of the same name are replaced, and files that only the target has are left alone.
    QCOMPARE(backup.folderToFolder(root() + "/b", root() + "/t"), 0);
    QCOMPARE(readTestFile(root() + "/t/index.dat"), QByteArray("i"));
    QCOMPARE(readTestFile(root() + "/t/keep"), QByteArray("k"));
    QCOMPARE(backup.folderToFolder(root() + "/missing", root() + "/t"), int(Backup::SourceMissing));
}

void TestBackup::copyNotDoneWhenAFolderIsNotSynced_data()
{
    QTest::addColumn<int>("form"); // 0 the backup's, 1 a restore to a path, 2 a restore into an opened folder
    QTest::addColumn<QString>("failing"); // below the target
    const QStringList forms { "a backup", "a restore", "a restore into an opened folder" };
    for (int form = 0; form < forms.size(); ++form) {
        // An empty string added to the target path names the target itself. Three forms with two
        // folders each make six rows.
        QTest::newRow(qPrintable(forms.at(form) + ", the target folder")) << form << QString();
        QTest::newRow(qPrintable(forms.at(form) + ", a folder inside")) << form << QString("/ab");
    }
}

void TestBackup::copyNotDoneWhenAFolderIsNotSynced()
{
    QFETCH(int, form);
    QFETCH(QString, failing);
    const QString vault = makeVaultFolder();
    const QString target = root() + "/target";
    // Made beforehand, so that the folder whose sync is to fail exists in every row.
    QVERIFY(QDir().mkpath(target + "/ab"));
    Backup backup;
    int result = Backup::Copied;
    {
        // In force until the enclosing block ends, so only the copy runs under it and not the
        // checks below.
        const FailingFolderSync failingSync(QFile::encodeName(target + failing).constData());
        if (form == 0) {
            result = backup.folderToFolder(vault, target, "V", 0, vaultKey);
        } else if (form == 1) {
            result = backup.folderToFolder(vault, target);
        } else {
            // restoreInto works on a folder that its caller has opened. The descriptor stays the
            // caller's and is closed here after the call.
            const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            result = backup.restoreInto(vault, fd, target);
            ::close(fd);
        }
    }
    QCOMPARE(result, int(Backup::FilesFailed));
    // The text has to be that of the failed sync, EIO, and not of some later call that changed
    // errno.
    QCOMPARE(backup.errorText(), QString::fromLocal8Bit(std::strerror(EIO)));
}

void TestBackup::removeBackupKeeps_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<QStringList>("left");
    // The archive folder counts towards the number kept: 5 leaves four dated folders and archive,
    // 1 leaves archive alone.
    QTest::newRow("keep 5") << 5 << QStringList { "2024-01-03", "2024-01-04", "2024-01-05", "2024-01-06", "archive" };
    QTest::newRow("keep 1") << 1 << QStringList { "archive" };
}

void TestBackup::removeBackupKeeps()
{
    QFETCH(int, keep);
    const QString folder = root() + "/{id}";
    for (int day = 1; day <= 6; ++day) {
        const QString path = folder + QString("/2024-01-0%1").arg(day);
        QVERIFY(QDir().mkpath(path));
        // Each day is 86400 seconds later than the one before, so a higher number in the name also
        // means a newer folder.
        QVERIFY(setFileTime(path, testTime(day * 86400)));
    }
    QVERIFY(QDir().mkpath(folder + "/archive"));
    QVERIFY(setFileTime(folder + "/archive", testTime()));
    QCOMPARE(Backup::removeBackup(folder, keep), 0);
    // Folders may still be being deleted in the global pool when removeBackup returns, so listing
    // them at once could show too many.
    QThreadPool::globalInstance()->waitForDone();
    QTEST(subFolders(folder), "left");
}

void TestBackup::pruneAfterKeepsNewBackup()
{
    const QString folder = root() + "/{id}";
    for (int day = 1; day <= 4; ++day) {
        const QString path = folder + QString("/2024-01-0%1").arg(day);
        QVERIFY(QDir().mkpath(path));
        QVERIFY(setFileTime(path, testTime(day * 86400)));
    }
    // A clock set back gives the new backup the oldest time: it stays all the same.
    QVERIFY(setFileTime(folder + "/2024-01-01", testTime(-86400)));
    // The third argument names a folder that must stay. It takes one of the two places, and
    // 2024-01-04, the newest of the others, takes the second.
    Backup::removeBackup(folder, 2, folder + "/2024-01-01");
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(subFolders(folder), (QStringList { "2024-01-01", "2024-01-04" }));
    // Even a count of 0 does not remove the named folder.
    Backup::removeBackup(folder, 0, folder + "/2024-01-01");
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(subFolders(folder), QStringList { "2024-01-01" });
}

// Packing skips nothing, unlike folderToFolder: .sync, .tmp and the vault's own vaultinfo.dat come
// back byte for byte as well.
void TestBackup::singleFileRoundTrip()
{
    const QString vault = makeVaultFolder();
    Backup backup;
    QSignalSpy spy(&backup, &Backup::progress);
    QCOMPARE(backup.folderToFile(vault, root() + "/packed", "V", vaultKey), 0);
    // The name with .tmp added must not be left behind once the packed file is complete.
    QVERIFY(!QFileInfo::exists(root() + "/packed.tmp"));
    QCOMPARE(backup.fileToFolder(root() + "/packed", root() + "/out"), 0);
    QDirIterator it(vault, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        // Cuts off the vault path and keeps the slash in front, so the rest can be added to the
        // target folder.
        const QString relative = path.mid(vault.size());
        QCOMPARE(readTestFile(root() + "/out" + relative), readTestFile(path));
        ++files;
    }
    // Without the count, a vault that was listed as empty would pass the loop unchecked.
    QCOMPARE(files, 9);
    QCOMPARE(backup.fileToFolder(root() + "/missing", root() + "/out"), int(Backup::PackedFileMissing));
}

void TestBackup::packedFileRefusesOutsidePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("contentLength");
    QTest::addColumn<int>("result");
    // Unpacking goes to in/out, so this path would end up as in/x. The next one leads there as
    // well, by way of a.
    QTest::newRow("parent") << "/../x" << 1 << int(Backup::PackedFileNotRead);
    QTest::newRow("deep parent") << "/a/../../x" << 1 << int(Backup::PackedFileNotRead);
    QTest::newRow("length past the end") << "/x" << 1000 << int(Backup::PackedFileNotRead);
    QTest::newRow("plain") << "/a/x" << 1 << int(Backup::Unpacked);
}

void TestBackup::packedFileRefusesOutsidePaths()
{
    QFETCH(QString, path);
    QFETCH(int, contentLength);
    // The check word is 0 and the key record is filler. The "plain" row still unpacks, so
    // fileToFolder does not test the key.
    QByteArray bytes = headerBytes(1, fixedIv(), 0, QByteArray(128, 'k'), "V", false);
    {
        QByteArray record;
        VYNDataStream out(&record, QIODevice::WriteOnly);
        out << path << QByteArray("x");
        // The record ends with a 4-byte length and the single byte "x", so the length starts 5
        // bytes before the end. A value of 1 leaves it as it was; 1000 reaches past the end of the
        // file.
        qToBigEndian(quint32(contentLength), record.data() + record.size() - 5);
        bytes += record;
    }
    QVERIFY(writeTestFile(root() + "/packed", bytes));
    Backup backup;
    QTEST(backup.fileToFolder(root() + "/packed", root() + "/in/out"), "result");
    QVERIFY(!QFileInfo::exists(root() + "/in/x"));
    QVERIFY(!QFileInfo::exists(root() + "/x"));
    QCOMPARE(QFileInfo::exists(root() + "/in/out/a/x"), path == "/a/x");
}

void TestBackup::packedFileCheckedBeforeWriting()
{
    // A sound record, then one that claims about 3 GB in a file of a few bytes.
    QByteArray bytes = headerBytes(1, fixedIv(), 0, QByteArray(128, 'k'), "V", false);
    {
        QByteArray records;
        VYNDataStream out(&records, QIODevice::WriteOnly);
        out << QString("/a/x") << QByteArray("first") << QString("/b") << QByteArray("xyz");
        // The last record ends with a 4-byte length and "xyz", so its length starts 7 bytes before
        // the end. 0xC0000000 is 3221225472, which would be negative as a signed 32-bit number.
        qToBigEndian(quint32(0xC0000000), records.data() + records.size() - 7);
        bytes += records;
    }
    QVERIFY(writeTestFile(root() + "/packed", bytes));
    Backup backup;
    QSignalSpy spy(&backup, &Backup::progress);
    QCOMPARE(backup.fileToFolder(root() + "/packed", root() + "/out"), int(Backup::PackedFileNotRead));
    // Not even the sound first record is unpacked: all records are checked before the first file
    // is written, so a damaged file leaves no half-filled folder.
    QVERIFY(QDir(root() + "/out").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QCOMPARE(spy.size(), 0);
}

KW_TEST_GUILESS_MAIN(TestBackup)

#include "tst_backup.moc"
