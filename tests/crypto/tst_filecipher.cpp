/*
 * Runs encryptFile() and decryptFile() on real files: round trips, the layout of the stored file,
 * and what is left on disk when a header, a read or a write fails. The tests share one temporary
 * directory, which init() empties before each test function and each data row, so the names
 * "plain", "stored" and "back" can be used again. The usual path writes "plain", encrypts it to
 * "stored", then decrypts that to "back", with damage or a limit put in between. Results the
 * functions return are compared as int, while files that cannot be opened come back as a
 * VYNException.
 */
#include "cryptotestutil.h"
#include "filecipher.h"
#include "fileutils.h"
#include "testmain.h"
#include "testutil.h"
#include "vynexception.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestFileCipher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void storageFormat();
    void wrongCipherOrKey();
    void badVersionLeavesNoTarget();
    void writeFailureLeavesNoFile_data();
    void writeFailureLeavesNoFile();
    void readFailure();
    void unopenableFilesThrow();
    void plantedLinksAreNotFollowed_data();
    void plantedLinksAreNotFollowed();
    void plainCopyPermissions_data();
    void plainCopyPermissions();

private:
    QString file(const char *name) const { return dir.filePath(QLatin1String(name)); }
    // No temporary beside the target under any name.
    bool noTemporary(const QString &target) const
    {
        // The pattern for "stored" is "stored.*tmp", which matches "stored.tmp" as well as a name
        // with anything between the two dots. It would also match the links planted in
        // plantedLinksAreNotFollowed(), so that test checks its names one by one.
        const QFileInfo info(target);
        return info.dir()
            .entryList({ info.fileName() + QStringLiteral(".*tmp") }, QDir::Files | QDir::Hidden)
            .isEmpty();
    }

    // Made once with the test object and deleted with it. Between tests only its content is
    // cleared.
    QTemporaryDir dir;
};

void TestFileCipher::init()
{
    QVERIFY(dir.isValid());
    // QDir::System lists broken links too, which QDir::Files alone leaves out. QFile::remove()
    // takes away the link itself and not the file it points to.
    for (const QString &entry : QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden))
        QFile::remove(dir.filePath(entry));
}

void TestFileCipher::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cipherId");
    // Across the four rows each cipher id from 1 to 4 is used once, together with a different
    // size.
    QTest::newRow("empty") << 0 << 3;
    QTest::newRow("65536 bytes") << 65536 << 1;
    QTest::newRow("1 MiB + 3") << (1 << 20) + 3 << 4;
    QTest::newRow("100 bytes, id 2") << 100 << 2;
}

void TestFileCipher::roundTrip()
{
    QFETCH(int, size);
    QFETCH(int, cipherId);
    // A default-constructed key is random, so each row works with a key of its own.
    const VYNKey key;
    const QByteArray plain = randomBytes(size);
    QVERIFY(writeTestFile(file("plain"), plain));
    QCOMPARE(encryptFile(file("plain"), file("stored"), QStringLiteral("/Letters/a.txt"), cipherId, key),
        int(FileCipherResult::Done));
    // The stored file is a 512-byte header followed by as many bytes as the plain file has,
    // without padding: the row of 1048579 bytes gives 1049091.
    QCOMPARE(QFileInfo(file("stored")).size(), qint64(512 + size));
    QVERIFY(noTemporary(file("stored")));
    // With no content both sides would be empty and therefore equal, so the comparison makes sense
    // only for a size above 0.
    if (size > 0)
        QVERIFY(readTestFile(file("stored")).mid(512) != plain);
    QCOMPARE(decryptFile(file("stored"), file("back"), cipherId, key), int(FileCipherResult::Done));
    QVERIFY(noTemporary(file("back")));
    QCOMPARE(readTestFile(file("back")), plain);
}

void TestFileCipher::storageFormat()
{
    const VYNKey key;
    // Long enough for the last range below: bytes 66000 to 67233 of the stored file are bytes
    // 65488 to 66721 of the plain one.
    const QByteArray plain = randomBytes(70000);
    QVERIFY(writeTestFile(file("plain"), plain));
    QCOMPARE(encryptFile(file("plain"), file("stored"), QStringLiteral("/a.txt"), 3, key), int(FileCipherResult::Done));
    const QByteArray stored = readTestFile(file("stored"));
    QDateTime time;
    QString name;
    int cipherId = 0;
    QCOMPARE(readFileHeader(file("stored"), &time, &name, &cipherId, key), int(ReadHeaderFileResult::Done));
    QCOMPARE(name, QStringLiteral("/a.txt"));
    QCOMPARE(cipherId, 3);
    // The header keeps the creation time of the plain file in whole seconds, so the comparison is
    // made in seconds too.
    QCOMPARE(time.toSecsSinceEpoch(), FileUtils::created(file("plain")).toSecsSinceEpoch());
    // Any byte range decrypts on its own at its absolute offset.
    for (int offset : { 512, 517, 66000 }) {
        // The offset counts from the start of the stored file, header included, and the IV is read
        // from its first 8 bytes. 512 starts on a block edge, while 517 = 32 * 16 + 5 starts 5
        // bytes into block 32.
        QByteArray part = stored.mid(offset, 1234);
        decryptBuffer(part.data(), part.size(), quint64(offset), stored.constData(), 3, key);
        QCOMPARE(part, plain.mid(offset - 512, 1234));
    }
}

void TestFileCipher::wrongCipherOrKey()
{
    const VYNKey key;
    const QByteArray plain = randomBytes(1000);
    QVERIFY(writeTestFile(file("plain"), plain));
    QCOMPARE(encryptFile(file("plain"), file("stored"), QStringLiteral("a"), 2, key), int(FileCipherResult::Done));
    // The header says cipher 2 and 3 is asked for. That is noticed from the header, so neither a
    // target nor a temporary may exist afterwards.
    QCOMPARE(decryptFile(file("stored"), file("back"), 3, key), int(FileCipherResult::HeaderUnreadable));
    QVERIFY(!QFile::exists(file("back")));
    QVERIFY(noTemporary(file("back")));
    // No check word in this format: another key reads as garbage of the right length.
    QCOMPARE(decryptFile(file("stored"), file("back"), 2, VYNKey()), int(FileCipherResult::Done));
    const QByteArray garbage = readTestFile(file("back"));
    QCOMPARE(garbage.size(), plain.size());
    QVERIFY(garbage != plain);
}

void TestFileCipher::badVersionLeavesNoTarget()
{
    const VYNKey key;
    QVERIFY(writeTestFile(file("plain"), "content"));
    QCOMPARE(encryptFile(file("plain"), file("stored"), QStringLiteral("a"), 1, key), int(FileCipherResult::Done));
    QByteArray stored = readTestFile(file("stored"));
    // Byte 8 of the header is the version, and only 1 is known to the reader.
    stored[8] = 2;
    writeTestFile(file("stored"), stored);
    // An older target shows that a refused decryption leaves the existing file as it was, and does
    // not merely avoid creating one.
    QVERIFY(writeTestFile(file("back"), "older"));
    QCOMPARE(decryptFile(file("stored"), file("back"), 1, key), int(FileCipherResult::HeaderUnreadable));
    QCOMPARE(readTestFile(file("back")), QByteArray("older"));
    QVERIFY(noTemporary(file("back")));
}

void TestFileCipher::writeFailureLeavesNoFile_data()
{
    QTest::addColumn<bool>("encrypting");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("result");
    // The limit of 100 bytes lies inside the 512-byte header, so the header itself fails. 100000
    // lets the header through and stops the 300000 bytes of content part way.
    QTest::newRow("encrypt, header") << true << 100 << int(FileCipherResult::HeaderNotWritten);
    QTest::newRow("encrypt, content") << true << 100000 << int(FileCipherResult::WriteFailed);
    QTest::newRow("decrypt, content") << false << 100000 << int(FileCipherResult::WriteFailed);
}

void TestFileCipher::writeFailureLeavesNoFile()
{
    QFETCH(bool, encrypting);
    QFETCH(int, limit);
    QFETCH(int, result);
    const VYNKey key;
    const QByteArray plain = randomBytes(300000);
    QVERIFY(writeTestFile(file("plain"), plain));
    // Made for both kinds of row before the limit is set, because the decrypting row needs a
    // complete stored file to read.
    QCOMPARE(encryptFile(file("plain"), file("stored"), QStringLiteral("a"), 3, key), int(FileCipherResult::Done));
    const QString target = encrypting ? file("target") : file("back");
    QVERIFY(writeTestFile(target, "old content"));
    LogCapture log;
    int got = 0;
    {
        // The guard lives only in this block, so the checks and the files they read come after its
        // end.
        FileSizeLimit full { rlim_t(limit) }; // the disk fills up part way
        got = encrypting ? encryptFile(file("plain"), target, QStringLiteral("a"), 3, key)
                         : decryptFile(file("stored"), target, 3, key);
    }
    QCOMPARE(got, result);
    // The old content must survive a failure in the middle of the write.
    QCOMPARE(readTestFile(target), QByteArray("old content"));
    QVERIFY(noTemporary(target));
    if (result == FileCipherResult::WriteFailed)
        QVERIFY(log.count('E', QStringLiteral("error writing file")) >= 1);
}

void TestFileCipher::readFailure()
{
    // Reading this process's memory file at offset 0 fails with an I/O error.
    QFile probe(QStringLiteral("/proc/self/mem"));
    // The test depends on what this system allows, so where the file cannot be opened, or can be
    // read at 0, it is skipped and not failed.
    if (!probe.open(QIODevice::ReadOnly))
        QSKIP("/proc/self/mem cannot be opened here");
    char byte;
    if (probe.read(&byte, 1) >= 0)
        QSKIP("reading /proc/self/mem at 0 does not fail here");
    probe.close();
    LogCapture log;
    // The source opens and then fails on reading, which is a returned result. A source that cannot
    // be opened at all throws, as unopenableFilesThrow() shows.
    QCOMPARE(encryptFile(QStringLiteral("/proc/self/mem"), file("target"), QStringLiteral("a"), 1, VYNKey()),
        int(FileCipherResult::ReadFailed));
    QVERIFY(!QFile::exists(file("target")));
    QVERIFY(noTemporary(file("target")));
    QVERIFY(log.count('E', QStringLiteral("error reading file")) == 1);
}

void TestFileCipher::unopenableFilesThrow()
{
    const VYNKey key;
    try {
        encryptFile(file("missing"), file("target"), QStringLiteral("a"), 1, key);
        // Reached only when nothing was thrown. QFAIL records the failure and leaves the test
        // function.
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(e.code(), int(VYNException::GeneralError));
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("cannot open file for read ") + file("missing"));
    }
    QVERIFY(writeTestFile(file("plain"), "x"));
    // A path below a regular file cannot be created by any user, so this fails without relying on
    // permissions. The source is a single byte and no valid header, yet the expected error is the
    // one about the target.
    const QString blocked = file("plain") + QStringLiteral("/target");
    try {
        decryptFile(file("plain"), blocked, 1, key);
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("cannot open file for write ") + blocked);
    }
}

void TestFileCipher::plantedLinksAreNotFollowed_data()
{
    QTest::addColumn<bool>("decrypting");
    QTest::newRow("decrypt") << true;
    QTest::newRow("encrypt") << false;
}

void TestFileCipher::plantedLinksAreNotFollowed()
{
    QFETCH(bool, decrypting);
    const VYNKey key;
    QVERIFY(writeTestFile(file("plain"), "secret"));
    QCOMPARE(encryptFile(file("plain"), file("stored"), QStringLiteral("/a.txt"), 1, key), int(FileCipherResult::Done));
    QVERIFY(writeTestFile(file("victim"), "not to be touched"));
    // "stored" is already the source for decryption, so the encrypting row writes to a second
    // name.
    const QString target = decrypting ? file("target") : file("stored again");
    // At the name an older version wrote through, and at every name a guess could give.
    QVERIFY(QFile::link(file("victim"), target + QStringLiteral(".tmp")));
    QVERIFY(QFile::link(file("victim"), target + QStringLiteral(".{00000000-0000-0000-0000-000000000000}.tmp")));
    const int result = decrypting ? decryptFile(file("stored"), target, 1, key)
                                  : encryptFile(file("plain"), target, QStringLiteral("/a.txt"), 1, key);
    QCOMPARE(result, int(FileCipherResult::Done));
    QCOMPARE(readTestFile(file("victim")), QByteArray("not to be touched"));
    // Had the output been written through a planted link and that link renamed, the target would
    // now be a link to "victim".
    QVERIFY(!QFileInfo(target).isSymLink());
    if (decrypting)
        QCOMPARE(readTestFile(target), QByteArray("secret"));
    // The planted link is not cleared away either: it is simply not used.
    QVERIFY(QFileInfo(target + QStringLiteral(".tmp")).isSymLink());
}

void TestFileCipher::plainCopyPermissions_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("mode");
    // With the umask of 022 set below, 0600 stays 0600, and 0666 loses the write bits of group and
    // others and becomes 0644.
    QTest::newRow("owner only") << 0600 << 0600;
    QTest::newRow("as the umask gives") << 0666 << 0644;
}

void TestFileCipher::plainCopyPermissions()
{
    QFETCH(int, asked);
    // The umask belongs to the whole process, so it is set to a known value for the expected modes
    // and put back after the call.
    const mode_t old = ::umask(022);
    const VYNKey key;
    QVERIFY(writeTestFile(file("plain"), "secret"));
    QCOMPARE(encryptFile(file("plain"), file("stored"), QStringLiteral("/a.txt"), 1, key), int(FileCipherResult::Done));
    // Replacing a wider copy gives the asked bits too: they are the new file's from its start.
    QVERIFY(writeTestFile(file("copy"), "older"));
    // Set by chmod because the umask would have cut the mode of a newly written file to 0644. The
    // old copy must be wider than the asked bits for the replacement to prove anything.
    QCOMPARE(::chmod(QFile::encodeName(file("copy")).constData(), 0666), 0);
    const int result = decryptFile(file("stored"), file("copy"), 1, key, asked);
    ::umask(old);
    QCOMPARE(result, int(FileCipherResult::Done));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(file("copy")).constData(), &info), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also holds. QTEST
    // compares with the "mode" column directly, so it is not fetched above.
    QTEST(int(info.st_mode & 07777), "mode");
}

KW_TEST_GUILESS_MAIN(TestFileCipher)
#include "tst_filecipher.moc"
