/*
 * Tests encrypted files end to end: what is written comes back under the right key, the raw bytes
 * match an independently computed keystream, and failures give specific result codes. Most tests
 * write a file with a random key, then read it back, inspect its bytes or damage them before
 * opening it again. They share one path in a temporary directory, which is cleared before each
 * test row. The re-key tests also check that a failed or interrupted key change leaves a readable
 * file. For the interrupted case the program starts itself as a child process and kills it.
 */
#include "cryptotestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Writes one file: caller value 7, then the payload as a QByteArray, a QString and a qint32.
int writeSample(const QString &path, int cipherId, const VYNKey &key, const QString &name, const QByteArray &payload)
{
    // The file object is destroyed on return, so the file is closed before a caller looks at its
    // bytes. A null or empty name writes no file header. The -1 for a stream error cannot be
    // mistaken for a result of open, which the tests expect to be 0 or positive.
    VYNCryptoFile file(path);
    const int result = file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, key, 7, name);
    if (result != 0)
        return result;
    VYNDataStream out(&file);
    out << payload << QStringLiteral("after") << qint32(-5);
    return out.status() == QDataStream::Ok ? 0 : -1;
}

// Opens a file under key and reads what writeSample wrote; 0 and the payload, or open's result.
int readSample(const QString &path, const VYNKey &key, QByteArray *payload, int *cipherId)
{
    VYNCryptoFile file(path);
    int callerSize = 0;
    // A null name tells open to expect no file header, so this helper cannot read files that were
    // written with a name.
    QString noName;
    const int result = file.open(QIODevice::ReadOnly, cipherId, key, &callerSize, &noName);
    if (result != 0)
        return result;
    VYNDataStream in(&file);
    QString text;
    qint32 number = 0;
    in >> *payload >> text >> number;
    // Checking the text and the number after the payload shows that the stream stayed in step past
    // the payload's end, not just that the payload's length was readable.
    const bool whole = in.status() == QDataStream::Ok && text == QLatin1String("after") && number == -5;
    return whole && callerSize == 7 ? 0 : -1;
}

// 256 hex digits make a 128-byte key of one repeated digit. Parent and child can each build the
// same key from a single character, so no key has to be passed between the processes.
VYNKey childKey(char digit)
{
    return VYNKey::fromHex(QString(256, QLatin1Char(digit)));
}

// Child mode: re-keys the file back and forth between keys "a" and "b", printing the key it is
// under after each, `rounds` times (0: until killed), then waits to be killed.
int runReKeyChild(const char *path, int rounds)
{
    const QString file = QString::fromLocal8Bit(path);
    for (int i = 0; rounds == 0 || i < rounds; ++i) {
        // Even rounds go from "a" to "b" and odd rounds back, so the file must be under key "a"
        // when the child starts.
        const bool toB = i % 2 == 0;
        if (VYNCryptoFile::reKey(file, childKey(toB ? 'a' : 'b'), childKey(toB ? 'b' : 'a')) != VYNCryptoFile::Done)
            return 1;
        // The letter is printed after reKey has returned, so a parent that has read it knows that
        // this change was complete.
        std::printf("%c\n", toB ? 'b' : 'a');
        // Stdout is a pipe here and therefore buffered; without the flush the parent would wait
        // for a letter that stays in the child.
        std::fflush(stdout);
    }
    // The child must still be running when the parent kills it, because waitForFinished returns
    // false for a process that has already ended.
    for (;;)
        QThread::sleep(1);
}

} // namespace

// Qt Test runs the private slots and takes the rows for a test from the slot of the same name with
// _data added. The plain numbers in the result columns are the return codes of open and reKey, so
// changing those codes means changing the tables too.
class TestVynCryptoFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init before each row. Removing the file matters because some tests open
        // without Truncate, and unknownCipherIsNotWritten checks that no file exists at this path.
        path = dir.filePath(QStringLiteral("data.dat"));
        QFile::remove(path);
    }
    void roundTrip_data();
    void roundTrip();
    void layoutAndStream_data();
    void layoutAndStream();
    void wrongKeyBeforePayload();
    void openFailures_data();
    void openFailures();
    void writeDataEMatchesWriteData();
    void shortHeaderWriteFails_data();
    void shortHeaderWriteFails();
    void unknownCipherIsNotWritten();
    void reKey_data();
    void reKey();
    void reKeyOnFullDisk_data();
    void reKeyOnFullDisk();
    void reKeyKilled_data();
    void reKeyKilled();

private:
    QTemporaryDir dir;
    QString path;
};

void TestVynCryptoFile::roundTrip_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("piece");
    for (int id = 1; id <= 4; ++id) {
        for (int piece : { 1, 7, 4096, 100000 }) {
            QTest::addRow("id %d, pieces of %d", id, piece) << id << QString() << piece;
            QTest::addRow("id %d, with header, pieces of %d", id, piece) << id << "/Letters/idx" << piece;
        }
    }
}

void TestVynCryptoFile::roundTrip()
{
    QFETCH(int, cipherId);
    QFETCH(QString, name);
    QFETCH(int, piece);
    const VYNKey key;
    // Large pieces span the file's own chunks of 64 KiB, off their grid too.
    const QByteArray payload = randomBytes(piece > 4096 ? 300000 : 20000);
    QCOMPARE(writeSample(path, cipherId, key, name, payload), 0);

    VYNCryptoFile file(path);
    int readId = 0;
    int callerSize = 0;
    // A non-empty name on entry makes open read the file header; the stored name then replaces
    // "wanted", which the comparison below proves.
    QString readName = name.isEmpty() ? QString() : QStringLiteral("wanted");
    // With a file header, the id passed in must match the stored one, otherwise open fails as in
    // the "header with other id" row. Without one, the id is purely an output.
    readId = cipherId;
    QCOMPARE(file.open(QIODevice::ReadOnly, &readId, key, &callerSize, &readName), int(VYNCryptoFile::Done));
    QCOMPARE(readId, cipherId);
    QCOMPARE(callerSize, 7);
    if (!name.isEmpty())
        QCOMPARE(readName, name);
    // Read the stream's bytes in pieces (positions off the block grid), then parse them.
    QByteArray plain;
    QByteArray chunk(piece, 0);
    qint64 n;
    // read returns 0 or -1 at the end, and both stop the loop. The last piece is usually shorter
    // than the buffer, so n bytes are appended, not the whole chunk.
    while ((n = file.read(chunk.data(), piece)) > 0)
        plain.append(chunk.constData(), int(n));
    VYNDataStream in(plain);
    QByteArray back;
    QString text;
    qint32 number = 0;
    in >> back >> text >> number;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back, payload);
    QCOMPARE(text, QStringLiteral("after"));
    QCOMPARE(number, -5);
}

void TestVynCryptoFile::layoutAndStream_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<bool>("withName");
    for (int id = 1; id <= 4; ++id) {
        QTest::addRow("id %d", id) << id << false;
        QTest::addRow("id %d with header", id) << id << true;
    }
}

// Pins the format on disk: an optional 512-byte file header, a 20-byte crypto header in the clear,
// a 4-byte encrypted check word, then the encrypted payload. For 1000 payload bytes the file has
// 1024 bytes, or 1536 with a name.
void TestVynCryptoFile::layoutAndStream()
{
    QFETCH(int, cipherId);
    QFETCH(bool, withName);
    const VYNKey key;
    const QByteArray payload = randomBytes(1000);
    {
        VYNCryptoFile file(path);
        QCOMPARE(file.openByValue(QIODevice::WriteOnly, cipherId, key, 3, withName ? QStringLiteral("n") : QString()),
            int(VYNCryptoFile::Done));
        QCOMPARE(file.write(payload), qint64(payload.size()));
    }
    const QByteArray raw = readTestFile(path);
    const int base = withName ? 512 : 0;
    QCOMPARE(raw.size(), base + 24 + payload.size());
    // The crypto header holds four little-endian or raw fields: magic at 0, caller value at 4,
    // cipher id at 8 and the 8-byte IV at 12.
    const QByteArray h = raw.mid(base, 20);
    QCOMPARE(qFromLittleEndian<quint32>(h.constData()), VYNCheckConstant);
    QCOMPARE(h.left(4), QByteArray("VYNK"));
    QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 4), 3u);
    QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 8), quint32(cipherId));
    const QByteArray iv = h.mid(12, 8);
    if (withName) {
        // The file header repeats the IV in its first 8 bytes and the cipher id in byte 9, so the
        // two headers must agree.
        QCOMPARE(raw.left(8), iv);
        QCOMPARE(int(raw[9]), cipherId);
    }
    const int passes = VYNCipherProps(cipherId).bits() / 128;
    // The keystream position is the absolute file offset, so encryption starts at 20 without a
    // file header and at 532 with one. The length covers the check word plus the payload, which is
    // why the decrypted text begins with "VYNK".
    const QByteArray stream = fileStreamRef(passes, key.bytes(), iv, quint64(base + 20), 4 + payload.size());
    QCOMPARE(xorOf(raw.mid(base + 20), stream), QByteArray("VYNK") + payload);
    // The buffer cipher's stream agrees for id 1 only.
    const QByteArray buffer = bufferStreamRef(cipherId, key.bytes(), iv, quint64(base + 20), 4 + payload.size());
    QCOMPARE(buffer == stream, cipherId == 1);
}

void TestVynCryptoFile::wrongKeyBeforePayload()
{
    const VYNKey key;
    QCOMPARE(writeSample(path, 3, key, QString(), QByteArray("secret")), 0);
    VYNCryptoFile file(path);
    int id = 0;
    int size = 0;
    QString name;
    // A second default-constructed key serves as the wrong one, so the tests rely on each such key
    // being different. The id is still returned as 3 because it is stored unencrypted, ahead of
    // the check word that exposes the key.
    QCOMPARE(file.open(QIODevice::ReadOnly, &id, VYNKey(), &size, &name), int(VYNCryptoFile::WrongKey));
    QVERIFY(!file.isOpen());
    QCOMPARE(id, 3);
}

void TestVynCryptoFile::openFailures_data()
{
    QTest::addColumn<int>("patchOffset");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("writtenWithName");
    QTest::addColumn<QString>("readName");
    QTest::addColumn<int>("readId");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("result");
    const int read = int(QIODevice::ReadOnly);
    QTest::newRow("bad magic") << 0 << QByteArray("XXXX") << -1 << false << QString() << 3 << read << 3;
    // 10 bytes end inside the 20-byte crypto header. The next row keeps 22, which is the whole
    // header but just two of the check word's four bytes; both count as a short read.
    QTest::newRow("10 bytes") << 0 << QByteArray() << 10 << false << QString() << 3 << read << 2;
    QTest::newRow("no check word") << 0 << QByteArray() << 22 << false << QString() << 3 << read << 2;
    // Offset 8 is the cipher id field, and the patch makes it 5, one past the highest id in use.
    QTest::newRow("unknown cipher id") << 8 << QByteArray::fromHex("05000000") << -1 << false << QString() << 3 << read
                                       << 3;
    // Without a name, open looks for the magic at offset 0, but the file header has its copy of
    // the IV there, so the result is the same as for a bad magic.
    QTest::newRow("header read without name") << 0 << QByteArray() << -1 << true << QString() << 3 << read << 3;
    QTest::newRow("header with other id") << 0 << QByteArray() << -1 << true << "n" << 2 << read << 4;
    // The bytes f1 01 are 497 when read as little-endian. Offset 14 lies in the file header, so
    // the row needs a file written and read with a name.
    QTest::newRow("header name too long") << 14 << QByteArray::fromHex("f101") << -1 << true << "n" << 3 << read << 4;
    // Append alone sets neither the read nor the write flag.
    QTest::newRow("no mode") << 0 << QByteArray() << -1 << false << QString() << 3 << int(QIODevice::Append) << 5;
}

void TestVynCryptoFile::openFailures()
{
    QFETCH(int, patchOffset);
    QFETCH(QByteArray, patch);
    QFETCH(int, size);
    QFETCH(bool, writtenWithName);
    QFETCH(QString, readName);
    QFETCH(int, readId);
    QFETCH(int, mode);
    QFETCH(int, result);
    const VYNKey key;
    QCOMPARE(writeSample(path, 3, key, writtenWithName ? QStringLiteral("n") : QString(), QByteArray("x")), 0);
    QByteArray raw = readTestFile(path);
    // An empty patch at offset 0 replaces nothing. The other patches are as long as the bytes they
    // overwrite, so later fields keep their offsets.
    raw.replace(patchOffset, patch.size(), patch);
    if (size >= 0)
        raw.resize(size);
    writeTestFile(path, raw);
    VYNCryptoFile file(path);
    int callerSize = 0;
    QCOMPARE(file.open(QIODevice::OpenMode(mode), &readId, key, &callerSize, &readName), result);
    QVERIFY(!file.isOpen());

    VYNCryptoFile missing(dir.filePath(QStringLiteral("missing")));
    QCOMPARE(missing.open(QIODevice::ReadOnly, &readId, key, &callerSize, &readName), int(VYNCryptoFile::NotOpened));
}

// Writes the same data once through write and once through writeDataE, which encrypts in the
// caller's buffer, and expects both files to decrypt alike. The 37-byte head puts the block at an
// uneven file position.
void TestVynCryptoFile::writeDataEMatchesWriteData()
{
    const VYNKey key;
    const QByteArray head = randomBytes(37);
    const QByteArray block = randomBytes(5000);
    for (bool inPlace : { false, true }) {
        {
            VYNCryptoFile file(path);
            QCOMPARE(file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, 4, key, 1, QString()),
                int(VYNCryptoFile::Done));
            file.write(head);
            if (inPlace) {
                // The data has to sit at the same offset within a 16-byte block in the buffer as
                // in the file. Here pos is 24 + 37 = 61, so pad is 13. pos counts the headers too,
                // as the check further down confirms.
                const int pad = int(file.pos() % 16);
                QByteArray buffer = QByteArray(pad, 0) + block + QByteArray(16 - pad, 0);
                // The buffer holds ciphertext after this call, so the later comparison with the
                // plain text uses block, which was copied into the buffer.
                QCOMPARE(file.writeDataE(buffer.data(), block.size(), pad), qint64(block.size()));
                // The stored bytes are the caller's buffer, encrypted in place.
                QCOMPARE(readTestFile(path).mid(24 + head.size()), buffer.mid(pad, block.size()));
            } else {
                QCOMPARE(file.write(block), qint64(block.size()));
            }
            QCOMPARE(file.pos(), qint64(24 + head.size() + block.size()));
        }
        VYNCryptoFile file(path);
        int id = 0;
        int size = 0;
        QString name;
        QCOMPARE(file.open(QIODevice::ReadOnly, &id, key, &size, &name), int(VYNCryptoFile::Done));
        QCOMPARE(file.readAll(), head + block);
    }
}

void TestVynCryptoFile::shortHeaderWriteFails_data()
{
    QTest::addColumn<int>("limit");
    // A limit of 10 stops the write inside the 20-byte crypto header, and 22 stops it inside the
    // check word that follows. Both must make open itself fail, so that a caller never gets a file
    // without a complete start.
    QTest::newRow("crypto header") << 10;
    QTest::newRow("check word") << 22;
}

void TestVynCryptoFile::shortHeaderWriteFails()
{
    QFETCH(int, limit);
    const VYNKey key;
    VYNCryptoFile file(path);
    {
        FileSizeLimit full { rlim_t(limit) };
        QCOMPARE(file.openByValue(QIODevice::WriteOnly, 2, key, 1, QString()), int(VYNCryptoFile::NotOpened));
    }
    QVERIFY(!file.isOpen());
}

void TestVynCryptoFile::unknownCipherIsNotWritten()
{
    VYNCryptoFile file(path);
    // 0 and 5 are the ids just outside the valid range of 1 to 4. The id has to be checked before
    // the file is created, or an empty file would be left behind.
    QCOMPARE(file.openByValue(QIODevice::WriteOnly, 0, VYNKey(), 1, QString()), int(VYNCryptoFile::NotOpened));
    QCOMPARE(file.openByValue(QIODevice::WriteOnly, 5, VYNKey(), 1, QString()), int(VYNCryptoFile::NotOpened));
    QVERIFY(!QFile::exists(path));
}

void TestVynCryptoFile::reKey_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<QString>("name"); // of a file header in front
    QTest::addColumn<int>("patchOffset");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("size"); // -1 as written, -2 no file
    QTest::addColumn<bool>("wrongKey");
    QTest::addColumn<int>("result");
    for (int id = 1; id <= 4; ++id)
        QTest::addRow("id %d", id) << id << QString() << 0 << QByteArray() << -1 << false << 0;
    QTest::newRow("short file") << 3 << QString() << 0 << QByteArray() << 10 << false << 2;
    QTest::newRow("no check word") << 3 << QString() << 0 << QByteArray() << 22 << false << 2;
    QTest::newRow("wrong magic") << 3 << QString() << 0 << QByteArray("XXXX") << -1 << false << 3;
    // reKey takes no name and expects the crypto header at offset 0, so a file with a file header
    // in front is refused with the same result as a wrong magic.
    QTest::newRow("file header in front") << 3 << "/idx" << 0 << QByteArray() << -1 << false << 3;
    QTest::newRow("wrong key") << 3 << QString() << 0 << QByteArray() << -1 << true << 4;
    QTest::newRow("no file") << 3 << QString() << 0 << QByteArray() << -2 << false << 1;
}

void TestVynCryptoFile::reKey()
{
    QFETCH(int, cipherId);
    QFETCH(QString, name);
    QFETCH(int, patchOffset);
    QFETCH(QByteArray, patch);
    QFETCH(int, size);
    QFETCH(bool, wrongKey);
    QFETCH(int, result);
    const VYNKey oldKey;
    const VYNKey newKey;
    // More than one 64 KiB block, ending inside one.
    const QByteArray payload = randomBytes(150001);
    QCOMPARE(writeSample(path, cipherId, oldKey, name, payload), 0);
    // Holds the bytes after patching and cutting, as they are on disk when reKey starts. A failed
    // reKey must leave exactly these.
    QByteArray before = readTestFile(path);
    before.replace(patchOffset, patch.size(), patch);
    if (size >= 0)
        before.resize(size);
    if (size == -2)
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(writeTestFile(path, before));

    QCOMPARE(VYNCryptoFile::reKey(path, wrongKey ? VYNKey() : oldKey, newKey), result);
    // reKey must leave no temporary file next to the original, whether it succeeds or fails.
    QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));
    if (result != 0) {
        QCOMPARE(QFileInfo::exists(path), size != -2);
        if (size != -2)
            QCOMPARE(readTestFile(path), before);
        return;
    }
    QByteArray back;
    int readId = 0;
    QCOMPARE(readSample(path, newKey, &back, &readId), 0);
    QCOMPARE(readId, cipherId);
    QCOMPARE(back, payload);
    // The old key must be refused with 4, the wrong-key result, which shows that the file really
    // changed keys.
    QCOMPARE(readSample(path, oldKey, &back, &readId), 4);
}

void TestVynCryptoFile::reKeyOnFullDisk_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("result");
    // A limit of 10 fails in the new file's crypto header. 100000 lets the headers through and
    // fails within the 300000-byte payload, which has a result code of its own.
    QTest::newRow("crypto header") << 10 << 6;
    QTest::newRow("payload") << 100000 << 14;
}

void TestVynCryptoFile::reKeyOnFullDisk()
{
    QFETCH(int, limit);
    QFETCH(int, result);
    const VYNKey oldKey;
    const QByteArray payload = randomBytes(300000);
    QCOMPARE(writeSample(path, 3, oldKey, QString(), payload), 0);
    const QByteArray before = readTestFile(path);
    {
        // The limit starts after the sample is written and ends with this block. The original is
        // already larger than the limit, but reading it is not affected.
        FileSizeLimit full { rlim_t(limit) };
        QCOMPARE(VYNCryptoFile::reKey(path, oldKey, VYNKey()), result);
    }
    QCOMPARE(readTestFile(path), before);
    QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));
}

void TestVynCryptoFile::reKeyKilled_data()
{
    QTest::addColumn<int>("rounds");
    QTest::newRow("right after a re-key") << 1;
    QTest::newRow("while re-keying") << 0;
}

// Killed at any moment, the file is whole under one key or the other; killed right after a
// reported re-key, it is under the new one.
void TestVynCryptoFile::reKeyKilled()
{
    QFETCH(int, rounds);
    // 4 MiB makes a re-key take long enough for a kill to have a chance of landing in the middle
    // of one.
    const QByteArray payload = randomBytes(4 << 20);
    QCOMPARE(writeSample(path, 3, childKey('a'), QString(), payload), 0);
    for (int kill = 0; kill < (rounds == 0 ? 5 : 1); ++kill) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--rekey-child"), path, QString::number(rounds) });
        QVERIFY(child.waitForStarted());
        // Waits for the first reported letter, so at least one re-key is complete before the kill.
        // It also fails if the child gives up before reporting anything.
        QVERIFY(child.waitForReadyRead(30000));
        // A random delay of 0 to 49 ms spreads the five kills over different stages of the endless
        // re-keying.
        if (rounds == 0)
            QThread::msleep(QRandomGenerator::global()->bounded(50));
        const QByteArray reported = child.readAll().trimmed();
        child.kill();
        QVERIFY(child.waitForFinished());
        QByteArray back;
        int id = 0;
        // Key "a" is tried first and "b" must work if it fails. A file that opens under "a" but
        // has damaged contents gives -1 and then fails under "b" too, so damage is not taken for a
        // key change.
        const int underA = readSample(path, childKey('a'), &back, &id);
        if (underA != 0)
            QCOMPARE(readSample(path, childKey('b'), &back, &id), 0);
        QCOMPARE(back, payload);
        // With one round the child has reported "b" and is idle, so the outcome is fixed: the file
        // must refuse "a" with 4.
        if (rounds == 1) {
            QCOMPARE(reported, QByteArray("b"));
            QCOMPARE(underA, 4);
        }
        // Start the next child from key "a".
        if (underA != 0)
            QCOMPARE(VYNCryptoFile::reKey(path, childKey('b'), childKey('a')), int(VYNCryptoFile::Done));
    }
}

int main(int argc, char **argv)
{
    setUpProcess();
    // Child mode is handled before Qt Test sees the arguments, as it would not know this option.
    // argc > 3 guarantees that both the path and the round count are present.
    if (argc > 3 && qstrcmp(argv[1], "--rekey-child") == 0)
        return runReKeyChild(argv[2], std::atoi(argv[3]));
    QCoreApplication app(argc, argv);
    TestVynCryptoFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vyncryptofile.moc"
