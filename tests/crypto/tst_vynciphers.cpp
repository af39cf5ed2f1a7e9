// The failing-random child replaces OpenSSL's random method, an interface OpenSSL 3 deprecates.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "cryptotestutil.h"
#include "processsetup.h"
#include "testutil.h"
#include "vynciphers.h"
#include "vyndatastream.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/rand.h>

#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Used as 32 characters of text, not as 16 decoded bytes: saltBlock() in
// legacyPasswordKeyProperties() hashes the characters themselves.
const char saltText[] = "3a7e91b2c5d80e6f4a1b7c29d3e5f086";

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Eight bytes are the whole IV for the buffer functions. The other half of the 16-byte counter
// block is the block number.
QByteArray countingIv()
{
    return hex("0102030405060708");
}

// In OpenSSL's random method a return of 1 means success, so 0 reports that no bytes were made.
int failingRandom(unsigned char *, int)
{
    return 0;
}

// Child mode: make every random draw fail, then ask for a key; the process must end.
int runFailingRandomChild()
{
    // Static because OpenSSL keeps the pointer it is given and does not copy the structure. The
    // members not set here stay null.
    static RAND_METHOD method = {};
    method.bytes = failingRandom;
    // The generator reports itself as ready, so it is the draw that fails and not an earlier check
    // of its state.
    method.status = [] { return 1; };
    RAND_set_rand_method(&method);
    VYNKey key;
    // A child that survives exits with 0, which failedPrimitiveEndsProcess() counts as a failure
    // because it demands another exit code.
    return 0; // not reached
}

// Child mode: a derivation OpenSSL refuses (negative length) must end the process too.
int runFailingPbkdf2Child()
{
    pbkdf2_sha256(QStringLiteral("x"), -1);
    return 0; // not reached
}

} // namespace

// Tests of keys, key wrapping, password derivation, the buffer and text ciphers and the 512-byte
// file header. Known answers fix the exact bytes, the block-at-a-time references from
// cryptotestutil.h confirm them by a second route, and random keys cover the properties that must
// hold for any key. Two cases need the process to die, so they run this same program again as a
// child in a mode that main() picks out.
class TestVynCiphers : public QObject
{
    Q_OBJECT

private slots:
    void newKeyIsRandomWithDistinctBlocks();
    void cipherProps_data();
    void cipherProps();
    void cipherIdStream();
    void hexRoundTrip();
    void keyStreamRoundTrip();
    void keyStreamRejectsWrongLength();
    void copiesAndAssignment();
    void keyWrapKnownAnswer();
    void keyWrapIsItsOwnInverse();
    void legacyPasswordKey_data();
    void legacyPasswordKey();
    void legacyPasswordKeyProperties();
    void pbkdf2Key();
    void failedPrimitiveEndsProcess_data();
    void failedPrimitiveEndsProcess();
    void bufferKnownAnswer_data();
    void bufferKnownAnswer();
    void cipherOneIsAesCtr();
    void unalignedBufferEqualsWhole_data();
    void unalignedBufferEqualsWhole();
    void ctrTransformContinues();
    void cipherZeroAndUnknown();
    void headerLayout();
    void headerNames_data();
    void headerNames();
    void headerInvalidTime();
    void headerReadFailures_data();
    void headerReadFailures();
    void headerReadByPath();
    void headerShortWrite();
    void headerUpdate_data();
    void headerUpdate();
    void ivFunctions();
    void ivsDrawnAheadAreNotTheForkedChildsToo();
    void textCipher();
};

void TestVynCiphers::newKeyIsRandomWithDistinctBlocks()
{
    const VYNKey a;
    const VYNKey b;
    // 128 bytes are eight AES blocks.
    QCOMPARE(a.bytes().size(), 128);
    QVERIFY(a.bytes() != b.bytes());
    // A new key holds only its bytes. schedule() is a separate step, and isScheduled() tells
    // whether it has been done.
    QVERIFY(!a.isScheduled());
    for (int i = 0; i < 8; ++i) {
        // Compares all 28 pairs of blocks. Two equal ones by chance are practically impossible
        // with random bytes, so a match means that part of the key was not filled independently.
        for (int j = i + 1; j < 8; ++j)
            QVERIFY(a.bytes().mid(16 * i, 16) != a.bytes().mid(16 * j, 16));
    }
}

void TestVynCiphers::cipherProps_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("bytes");
    QTest::newRow("none") << 0 << QString() << 0 << 0;
    QTest::newRow("1") << 1 << "AES128" << 128 << 16;
    // The size grows by whole 16-byte blocks: 1, 2, 4 and 8 of them for ids 1 to 4.
    // bufferStreamRef() derives its number of slices from this.
    QTest::newRow("2") << 2 << "AES256" << 256 << 32;
    QTest::newRow("3") << 3 << "AES512" << 512 << 64;
    QTest::newRow("4") << 4 << "AES1024" << 1024 << 128;
    QTest::newRow("5") << 5 << QString() << 0 << 0;
    QTest::newRow("negative") << -1 << QString() << 0 << 0;
}

void TestVynCiphers::cipherProps()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, bits);
    QFETCH(int, bytes);
    LogCapture log;
    const VYNCipherProps props(id);
    QCOMPARE(props.name(), name);
    QCOMPARE(props.bits(), bits);
    QCOMPARE(props.bytes(), bytes);
    // Rows with an empty name must log exactly one line, and known ids none. Id 0 is logged as
    // unknown here, although encryptBuffer() accepts it and leaves the data alone.
    QCOMPARE(log.count('E', QStringLiteral("unknown cipher %1").arg(id)), name.isEmpty() ? 1 : 0);
    QCOMPARE(defaultCipherId(), 3);
}

void TestVynCiphers::cipherIdStream()
{
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << CipherId(CipherAes1024);
    }
    // The id travels as a 4-byte big-endian integer, so its width in the stream does not depend on
    // how the enum is stored in memory.
    QCOMPARE(bytes, hex("00000004"));
    VYNDataStream in(bytes);
    CipherId id = CipherNone;
    in >> id;
    QCOMPARE(int(id), 4);
}

void TestVynCiphers::hexRoundTrip()
{
    const VYNKey key;
    // Scheduled on purpose, so that the check on the key read back shows that text carries the
    // bytes and not the schedule.
    key.schedule();
    const QString text = key.toHex();
    QCOMPARE(text.size(), 256);
    QCOMPARE(text, text.toLower());
    const VYNKey back = VYNKey::fromHex(text);
    QCOMPARE(back.bytes(), key.bytes());
    QVERIFY(!back.isScheduled());
    // Either case; anything that is not a hex digit is skipped.
    QCOMPARE(VYNKey::fromHex(QStringLiteral("0A:ff-1b")).bytes(), hex("0aff1b"));
}

void TestVynCiphers::keyStreamRoundTrip()
{
    const VYNKey key;
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << key;
    }
    QCOMPARE(bytes.size(), 4 + 128);
    // The bytes go out as a QByteArray does in a QDataStream: a 4-byte big-endian length, 0x80 =
    // 128, and then the data.
    QCOMPARE(bytes.left(4), hex("00000080"));
    VYNDataStream in(bytes);
    // Starts as a random key of its own, so equality afterwards can only come from the stream.
    VYNKey back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.bytes(), key.bytes());
}

void TestVynCiphers::keyStreamRejectsWrongLength()
{
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        // A well-formed byte array of half the length. The stream itself reads it without trouble,
        // so it is the key's own length check that has to refuse it.
        out << QByteArray(64, 'k');
    }
    VYNDataStream in(bytes);
    VYNKey key;
    const QByteArray before = key.bytes();
    in >> key;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // A refused read leaves the key it was meant for as it was, and the caller learns of the
    // failure only from the stream's status.
    QCOMPARE(key.bytes(), before);
}

void TestVynCiphers::copiesAndAssignment()
{
    VYNKey a;
    a.schedule();
    const VYNKey copy(a);
    QCOMPARE(copy.bytes(), a.bytes());
    // The schedule goes with the copy, so copying a scheduled key gives one that is scheduled as
    // well. Assignment below does the same.
    QVERIFY(copy.isScheduled());
    VYNKey b;
    b = a;
    QCOMPARE(b.bytes(), a.bytes());
    QVERIFY(b.isScheduled());
    // Each copy owns its bytes: changing one leaves the others alone.
    const QByteArray original = a.bytes();
    QCOMPARE(b.encrypt(VYNKey()), int(CryptoResult::Done));
    QCOMPARE(a.bytes(), original);
    // Wrapping changes the bytes, so a schedule made from the old ones no longer fits and must be
    // gone. Kept, it would go on encrypting with the previous key.
    QVERIFY(!b.isScheduled());
}

void TestVynCiphers::keyWrapKnownAnswer()
{
    QByteArray w;
    // The wrapping key counts down from 255 to 128 and the wrapped one up from 0 to 127, so the
    // two share no byte value and a mix-up of their roles changes the answer.
    for (int i = 0; i < 128; ++i)
        w.append(char(255 - i));
    VYNKey key = countingKey();
    QCOMPARE(key.encrypt(VYNKey::fromHex(QString::fromLatin1(w.toHex()))), int(CryptoResult::Done));
    QCOMPARE(key.toHex(),
        QStringLiteral("d2e3e890f55c06055174edf6b6a9d1af66b1451645b64bb98d63dc4a1ac9225f420aaadf625773548a94e26a8b8b"
                       "d4bf2a84c8535da558f73688bdb23e0bbdd7f7d6a54e260c54d8ea756822fe2898324d3e38ae4ac2e141f89f71"
                       "c3646e1dd1c2b19cd633e287dff7b672fb8496f95ff3bd1f08e63a28ca38e7739330b9a505"));
}

void TestVynCiphers::keyWrapIsItsOwnInverse()
{
    const VYNKey original;
    const VYNKey w1;
    const VYNKey w2;
    VYNKey key = original;
    key.encrypt(w1);
    QVERIFY(key.bytes() != original.bytes());
    key.encrypt(w2);
    // The wraps are taken off in the order they were put on, not in reverse. That works because
    // each one XORs a stream that depends on the wrapping key alone and not on the bytes being
    // wrapped.
    key.decrypt(w1);
    key.decrypt(w2);
    QCOMPARE(key.bytes(), original.bytes());

    // Bytes 0-7 of the wrapping key are AES key only, never counter material.
    QByteArray other = w1.bytes();
    // Flips one bit in the first 8 bytes. The results must still differ, which shows that these
    // bytes take part through the AES key.
    other[3] = char(other[3] ^ 1);
    VYNKey a = original;
    VYNKey b = original;
    a.encrypt(w1);
    b.encrypt(VYNKey::fromHex(QString::fromLatin1(other.toHex())));
    QVERIFY(a.bytes() != b.bytes());

    VYNKey c = original;
    // fromHex() accepts any length, here 2 bytes, so encrypt() has to check the size. It refuses
    // and leaves the key unchanged.
    QCOMPARE(c.encrypt(VYNKey::fromHex(QStringLiteral("00ff"))), int(CryptoResult::Failed));
    QCOMPARE(c.bytes(), original.bytes());
}

void TestVynCiphers::legacyPasswordKey_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("password")
        << "password"
        << hex("8d4fc2add680c1cb3c22f1aa46df3b0a464afc7f993ffca2bb8867fa4bd9f00c000ac5a2a1be4dffb574532c"
               "0a9858e1d9b8c1f7e92df79b821f2b9aca87a46f0d38c4fdc8d21b4e1fc4dedb0dc79aed9f74a6e4bb0794"
               "1a013ff5156261bc2cf6a9fd9747f8529b7ed2cdce3b8ac26232dc462492adee3fa785d6f802828210");
    QTest::newRow("empty")
        << ""
        << hex("d3ec252d5e7578524eeafce25461ff0318e91bff11ca453bc9406ab2596734055ea92222294bf466c7bc5e64"
               "18269ce8871b267761d84e02f0d726d2d8396066539b237d4027a2d76d0cd3931f795ee4c1d7416433f22d83"
               "73f7f85d70df7825a80a1a17cf0deb020c1ac0862934066b6c7fa1a41a5857a6d54ddbb0103c4619");
    // The sharp s and the o with diaeresis lie below U+0100 and keep their values, while the euro
    // sign, U+20AC, is replaced by "?" before hashing.
    QTest::newRow("latin1 and euro") << QString::fromUtf8("Pa\xc3\x9fw\xc3\xb6rd\xe2\x82\xac")
                                     << hex("0faf2f6d39957f5be85a3c386c16ec7bc4aa11bf762a42326ff0aa686110277d82ea28624e"
                                            "abf36f610c9ebe20518f905b582c370638490b5667e608e04e731e8fd8293d27c7a5decbbc"
                                            "1349270e4d9c1d944b2454122a8ad547388748a86b5d74491057a8edec0baaaa005c114315"
                                            "13b03cabe47db850af73fd1b6a284b5561");
}

void TestVynCiphers::legacyPasswordKey()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, key);
    QCOMPARE(deriveKeyLegacy(password, 128), key);
    // The second argument chooses the derivation: false gives the legacy one and true, in
    // pbkdf2Key(), the PBKDF2 one.
    const VYNKey derived = VYNKey::fromPassword(password, false);
    QCOMPARE(derived.bytes(), key);
    QVERIFY(!derived.isScheduled());
}

// The mapping to single bytes loses information, so different passwords can give the same key:
// U+4E00 and U+0101 between the same two letters both end as "x?y".
void TestVynCiphers::legacyPasswordKeyProperties()
{
    // Units above U+00FF all become "?" first.
    QCOMPARE(deriveKeyLegacy(QString::fromUtf8("x\xe4\xb8\x80y"), 128),
        deriveKeyLegacy(QString::fromUtf8("x\xc4\x81y"), 128));
    // U+00E9 fits into one byte and is kept, so it must not fall together with a question mark.
    QVERIFY(deriveKeyLegacy(QString::fromUtf8("x\xc3\xa9y"), 128) != deriveKeyLegacy(QStringLiteral("x?y"), 128));

    // The password cancels out of block 1 XOR block 2.
    const QByteArray k = deriveKeyLegacy(QStringLiteral("any password"), 128);
    // MD5 over the 32 salt characters and a 4-byte big-endian block number, 36 bytes in all. Block
    // numbers start at 1.
    auto saltBlock = [](quint32 i) {
        QByteArray t(saltText, 32);
        t.resize(36);
        qToBigEndian<quint32>(i, t.data() + 32);
        return QCryptographicHash::hash(t, QCryptographicHash::Md5);
    };
    // Each block is this salt hash XORed with a part that depends on the password only. That part
    // is the same in both blocks, so XORing the two blocks leaves just the salt hashes.
    QCOMPARE(xorOf(k.left(16), k.mid(16, 16)), xorOf(saltBlock(1), saltBlock(2)));
    // 20 is no multiple of the 16-byte MD5 block: one whole block and 4 bytes of the next are
    // returned.
    QCOMPARE(deriveKeyLegacy(QStringLiteral("pw"), 20).size(), 20);
}

void TestVynCiphers::pbkdf2Key()
{
    const QByteArray expected = hex(
        "cceef32ddf3b0a29495c0f81ecce6693ec3633a88f7c0d6c6c7ddb2ee5281a58871c47c2250ba88c36060e80f9ac733e64eaac60ae"
        "5aa75a1b8b9c552541313fd1445f5cb47b006fafff3d64934641e0fb8a797add3c611e233909a9e015720266b7585994be848918e8"
        "8a8948a4c9a1a6cf71614ded42754ac173830a8863cd");
    QCOMPARE(VYNKey::fromPassword(QStringLiteral("password"), true).bytes(), expected);
    // Cut at an embedded U+0000 in this variant only.
    QCOMPARE(pbkdf2_sha256(QStringLiteral("password") + QChar(0) + QStringLiteral("tail"), 128), expected);
    // The legacy derivation takes in the zero character and what follows it. The same typed text
    // can thus count as "password" for one derivation and as something longer for the other.
    QVERIFY(deriveKeyLegacy(QStringLiteral("password") + QChar(0) + QStringLiteral("tail"), 128)
        != deriveKeyLegacy(QStringLiteral("password"), 128));
}

void TestVynCiphers::failedPrimitiveEndsProcess_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("fatalLine");
    // The expected text is part of the contract: the parent looks for it in the child's output, so
    // changing the message means changing this row.
    QTest::newRow("random bytes") << "--failing-random-child"
                                  << "error generating random number, abort";
    QTest::newRow("pbkdf2") << "--failing-pbkdf2-child"
                            << "Error during PBKDF2, aborting!";
}

void TestVynCiphers::failedPrimitiveEndsProcess()
{
    QFETCH(QString, mode);
    QFETCH(QString, fatalLine);
    QProcess child;
    // Starts this very program again. main() recognises the mode before any test is set up, so the
    // child does nothing but the failing call.
    child.start(QCoreApplication::applicationFilePath(), { mode });
    QVERIFY(child.waitForFinished(30000));
    // The child must leave by an ordinary exit with a code other than 0. Death by a signal would
    // be reported as CrashExit and fail here.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY(child.exitCode() != 0);
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    // The line must be on standard output and carry the F level mark. On a mismatch the whole
    // output is printed.
    QVERIFY2(out.contains(QStringLiteral(" F ")) && out.contains(fatalLine), qPrintable(out));
}

void TestVynCiphers::bufferKnownAnswer_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<QByteArray>("stream");
    // Key bytes 0..127, IV 01..08, bytes 1000-1039.
    QTest::newRow("1") << 1 << hex("dc977150e9ee8e9d0f3c40c51f5178c7543c10702c606aefeca0203127c7353c41f839c4c5cf5eed");
    QTest::newRow("2") << 2 << hex("95b253df3aad592517d443e8dbaa35f038eb480b8aa3455de85cb6841ef71c06d64ab8d9e229e78b");
    QTest::newRow("3") << 3 << hex("fa838e6e2cd7cd780a326444237573518cc61ff5c0258bf6d19ec89c2dd6c84b6f53366ea0598d81");
    QTest::newRow("4") << 4 << hex("406b358baa979cccdd4df7a53a0482857dc2af4fc481cec6a12462807c160baaf571dca7c66118f9");
}

void TestVynCiphers::bufferKnownAnswer()
{
    QFETCH(int, cipherId);
    QFETCH(QByteArray, stream);
    const VYNKey key = countingKey();
    // Zero bytes XORed with the key stream are the key stream. Offset 1000 = 62 * 16 + 8 starts in
    // the middle of block 62, and the 40 bytes end exactly with block 64.
    QByteArray data(40, 0);
    QCOMPARE(encryptBuffer(data.data(), data.size(), 1000, countingIv().constData(), cipherId, key), 0);
    QCOMPARE(data, stream);
    // Checks the reference itself against the same constants, so the tests with random keys can
    // rely on it.
    QCOMPARE(bufferStreamRef(cipherId, key.bytes(), countingIv(), 1000, 40), stream);
    // Encrypting and decrypting are the same XOR at the same offset, so the zeros must come back.
    QCOMPARE(decryptBuffer(data.data(), data.size(), 1000, countingIv().constData(), cipherId, key), 0);
    QCOMPARE(data, QByteArray(40, 0));
}

void TestVynCiphers::cipherOneIsAesCtr()
{
    const VYNKey key;
    const QByteArray iv = randomBytes(8);
    const QByteArray plain = randomBytes(5000);
    // The offsets are multiples of 16 because the OpenSSL call below begins at the start of a
    // block. 2^40 / 16 = 2^36 no longer fits in 32 bits and so tests the full width of the block
    // number.
    for (quint64 offset : { quint64(0), quint64(1024), quint64(1u) << 40 }) {
        QByteArray mine = plain;
        encryptBuffer(mine.data(), mine.size(), offset, iv.constData(), 1, key);
        // OpenSSL's own AES-128-CTR from the counter block IV || block number.
        const QByteArray counter = counterBlock(iv, offset / 16);
        EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
        // AES-128 reads 16 bytes through the pointer, so only the first block of the 128-byte key
        // is used.
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr,
            reinterpret_cast<const unsigned char *>(key.bytes().constData()),
            reinterpret_cast<const unsigned char *>(counter.constData()));
        QByteArray theirs(plain.size(), 0);
        int n = 0;
        // Counter mode works as a stream: the output is as long as the input, 5000 bytes here, and
        // no final call is needed.
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(theirs.data()), &n,
            reinterpret_cast<const unsigned char *>(plain.constData()), plain.size());
        EVP_CIPHER_CTX_free(ctx);
        QCOMPARE(mine, theirs);
    }
}

void TestVynCiphers::unalignedBufferEqualsWhole_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    for (int id = 1; id <= 4; ++id) {
        QTest::addRow("id %d, 100 at 1000", id) << id << 1000 << 100;
        // Bytes 17 to 21 lie within block 1, bytes 16 to 31, and touch neither of its edges.
        QTest::addRow("id %d, 5 inside a block", id) << id << 17 << 5;
        // Starts on an edge, 32, and ends at 4135 = 258 * 16 + 7, inside block 258.
        QTest::addRow("id %d, ends inside a block", id) << id << 32 << 4103;
        QTest::addRow("id %d, long unaligned", id) << id << 7 << 70000;
    }
}

void TestVynCiphers::unalignedBufferEqualsWhole()
{
    QFETCH(int, cipherId);
    QFETCH(int, offset);
    QFETCH(int, length);
    const VYNKey key;
    const QByteArray iv = randomBytes(8);
    // The 50 extra bytes make the whole buffer run on past the end of the part that is compared.
    const QByteArray plain = randomBytes(offset + length + 50);
    QByteArray whole = plain;
    encryptBuffer(whole.data(), whole.size(), 0, iv.constData(), cipherId, key);
    QByteArray part = plain.mid(offset, length);
    // Encrypted on its own at its offset, the part must equal the same stretch cut out of the
    // whole. This is what lets a file be read from any position.
    encryptBuffer(part.data(), part.size(), quint64(offset), iv.constData(), cipherId, key);
    QCOMPARE(part, whole.mid(offset, length));
    // The reference sets up a new cipher context for each AES call, so only the first 300 bytes
    // are compared with it.
    const int n = qMin(length, 300);
    QCOMPARE(xorOf(part.left(n), plain.mid(offset, n)), bufferStreamRef(cipherId, key.bytes(), iv, quint64(offset), n));
    // Into a buffer of its own: the same bytes, the plain data untouched.
    const QByteArray source = plain.mid(offset, length);
    QByteArray into(length, 0);
    QCOMPARE(encryptInto(source.constData(), into.data(), length, quint64(offset), iv.constData(), cipherId, key), 0);
    QCOMPARE(into, part);
    QCOMPARE(source, plain.mid(offset, length));
}

void TestVynCiphers::ctrTransformContinues()
{
    const VYNKey key;
    const QByteArray iv = randomBytes(8);
    QByteArray whole(300, 0);
    encryptBuffer(whole.data(), whole.size(), 0, iv.constData(), 3, key);
    QByteArray pieces(300, 0);
    unsigned char counter[16];
    // The state for piecewise work is the 8 IV bytes followed by a zero block number. It starts at
    // the beginning of block 0, as encryptBuffer() does at offset 0.
    memcpy(counter, iv.constData(), 8);
    memset(counter + 8, 0, 8);
    int position = 0;
    int done = 0;
    for (int size : { 1, 7, 8, 33, 251 }) {
        // Each call goes on from the counter and the position left by the one before, so the calls
        // must follow the order of the data. The sizes add up to 1, 8, 16, 49 and 300 bytes and
        // leave positions 1, 8, 0, 1 and 12, with calls that stop inside a block and on its edge.
        position = ctrTransform(counter, position, pieces.data() + done, size, 3, key);
        done += size;
        QCOMPARE(position, done % 16);
    }
    QCOMPARE(pieces, whole);
}

void TestVynCiphers::cipherZeroAndUnknown()
{
    const VYNKey key;
    QByteArray data("plain text");
    QCOMPARE(encryptBuffer(data.data(), data.size(), 3, "12345678", 0, key), 0);
    QCOMPARE(data, QByteArray("plain text"));
    QByteArray copied(data.size(), 0);
    // With separate buffers id 0 cannot simply do nothing: the plain bytes must still be copied
    // over.
    QCOMPARE(encryptInto(data.constData(), copied.data(), data.size(), 3, "12345678", 0, key), 0);
    QCOMPARE(copied, data);
    // Capturing starts after the calls with id 0, so the lines counted come from id 9 alone.
    LogCapture log;
    QCOMPARE(encryptBuffer(data.data(), data.size(), 3, "12345678", 9, key), 1);
    QCOMPARE(data, QByteArray("plain text"));
    QVERIFY(log.count('E', QStringLiteral("unknown cipher")) > 0);
}

void TestVynCiphers::headerLayout()
{
    const VYNKey key;
    const QByteArray iv = countingIv();
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1500000000);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(
        writeFileHeader(&buffer, iv.constData(), time, QStringLiteral("a.txt"), 3, key), int(WriteHeaderResult::Done));
    const QByteArray h = buffer.data();
    // Bytes 0-7 are the IV, 8 the version, 9 the cipher id, 10-13 the time in seconds, 14-15 the
    // length of the name, and the name follows from 16. Only the time and the name are encrypted.
    QCOMPARE(h.size(), 512);
    QCOMPARE(h.left(8), iv);
    QCOMPARE(int(h[8]), 1);
    QCOMPARE(int(h[9]), 3);
    QByteArray t(4, 0);
    qToLittleEndian<quint32>(1500000000u, t.data());
    // The key stream is taken at the field's own offset in the file. The content begins at 512, so
    // header and content use different stretches of one stream.
    QCOMPARE(xorOf(h.mid(10, 4), bufferStreamRef(3, key.bytes(), iv, 10, 4)), t);
    // The length is little-endian and not encrypted, so a reader can check it without the key.
    QCOMPARE(h.mid(14, 2), hex("0500"));
    QCOMPARE(xorOf(h.mid(16, 5), bufferStreamRef(3, key.bytes(), iv, 16, 5)), QByteArray("a.txt"));
    // The name ends at 16 + 5 = 21, and the rest of the header is plain zeros.
    QCOMPARE(h.mid(21), QByteArray(512 - 21, 0));

    char readIv[8];
    QDateTime readTime;
    QString name;
    // The buffer still stands at 512 after the write, so the reader has to go back to the start
    // itself. It ends at 512 again, where the content begins.
    QCOMPARE(readFileHeader(&buffer, readIv, &readTime, &name, 3, key), int(ReadHeaderResult::Done));
    QCOMPARE(buffer.pos(), qint64(512));
    QCOMPARE(QByteArray(readIv, 8), iv);
    QCOMPARE(name, QStringLiteral("a.txt"));
    QCOMPARE(readTime, time);
    QCOMPARE(readTime.timeSpec(), Qt::LocalTime);
}

void TestVynCiphers::headerNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    const QString ascii300 = QString(290, QLatin1Char('n')) + QStringLiteral("0123456789");
    QTest::newRow("short") << "Letters/a.txt"
                           << "Letters/a.txt";
    QTest::newRow("240 units kept") << QString(240, QLatin1Char('x')) << QString(240, QLatin1Char('x'));
    // A name of more than 240 units becomes a dot and its last 239 units. The digits at the end
    // show that the tail is what is kept, since a path's file name stands there.
    QTest::newRow("300 units") << ascii300 << QLatin1Char('.') + ascii300.right(239);
    // 240 euro signs (720 UTF-8 bytes) after the unit rule: the end that fits, whole characters.
    const QString euros = QString(260, QChar(0x20AC)) + QStringLiteral(".txt");
    // The name has 512 - 16 = 496 bytes of room. The four characters of ".txt" and 164 euro signs
    // of 3 bytes each fill it exactly: 4 + 492.
    QTest::newRow("wide characters") << euros << QString(164, QChar(0x20AC)) + QStringLiteral(".txt");
    // 642 bytes: the cut falls inside a euro sign and moves on to the next whole one.
    QString pairs;
    // Each of these characters is two UTF-16 units and 4 bytes in UTF-8, so unit counts and byte
    // counts differ.
    for (int i = 0; i < 10; ++i)
        pairs += QString::fromUtf8("\xf0\x9f\x98\x80");
    // With 222 units the name escapes the unit rule, but 600 + 40 + 2 bytes are too many. The last
    // 496 would begin with one stray byte of a euro sign; without it 151 * 3 + 42 = 495 bytes
    // remain.
    QTest::newRow("cut inside a character") << QString(200, QChar(0x20AC)) + pairs + QStringLiteral("ab")
                                            << QString(151, QChar(0x20AC)) + pairs + QStringLiteral("ab");
}

void TestVynCiphers::headerNames()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const VYNKey key;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(
        writeFileHeader(&buffer, "ivivivik", QDateTime::currentDateTime(), name, 2, key), int(WriteHeaderResult::Done));
    QCOMPARE(buffer.size(), qint64(512));
    QVERIFY(qFromLittleEndian<quint16>(buffer.data().constData() + 14) <= 496);
    char iv[8];
    QString back;
    // The time is not wanted here and a null pointer is passed for it. headerInvalidTime() does
    // the same with the name.
    QCOMPARE(readFileHeader(&buffer, iv, nullptr, &back, 2, key), int(ReadHeaderResult::Done));
    QCOMPARE(back, stored);
}

void TestVynCiphers::headerInvalidTime()
{
    const VYNKey key;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(
        writeFileHeader(&buffer, "ivivivik", QDateTime(), QStringLiteral("x"), 1, key), int(WriteHeaderResult::Done));
    char iv[8];
    QDateTime time;
    QCOMPARE(readFileHeader(&buffer, iv, &time, nullptr, 1, key), int(ReadHeaderResult::Done));
    QVERIFY(time.isValid());
    // An unset time is stored as 2^32 - 1, the largest value of the 4-byte field. It reads back as
    // a valid date in 2106, so isValid() does not tell that no time was given.
    QCOMPARE(time.toSecsSinceEpoch(), qint64(4294967295LL));
}

void TestVynCiphers::headerReadFailures_data()
{
    QTest::addColumn<int>("patchOffset");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("logged");
    QTest::newRow("fine") << 0 << QByteArray() << 512 << 3 << int(ReadHeaderResult::Done) << QString();
    QTest::newRow("511 bytes") << 0 << QByteArray() << 511 << 3 << int(ReadHeaderResult::Damaged)
                               << "invalid file during readFileHeader";
    QTest::newRow("other cipher") << 0 << QByteArray() << 512 << 2 << int(ReadHeaderResult::OtherCipher)
                                  << "invalid cipher during readFileHeader 3";
    QTest::newRow("version 2") << 8 << hex("02") << 512 << 3 << int(ReadHeaderResult::UnknownVersion)
                               << "unknown version field during readFileHeader 2";
    // The bytes f1 01 are little-endian for 497, one more than the 496 bytes that remain after the
    // fixed fields.
    QTest::newRow("name length 497") << 14 << hex("f101") << 512 << 3 << int(ReadHeaderResult::Damaged)
                                     << "invalid name length";
    // The stored id and the requested one agree, yet 7 is not a known cipher, so a match alone is
    // not enough.
    QTest::newRow("unknown cipher byte") << 9 << hex("07") << 512 << 7 << int(ReadHeaderResult::OtherCipher)
                                         << "invalid cipher during readFileHeader 7";
}

void TestVynCiphers::headerReadFailures()
{
    QFETCH(int, patchOffset);
    QFETCH(QByteArray, patch);
    QFETCH(int, size);
    QFETCH(int, cipherId);
    QFETCH(int, result);
    QFETCH(QString, logged);
    const VYNKey key;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    writeFileHeader(&buffer, "ivivivik", QDateTime::currentDateTime(), QStringLiteral("a.txt"), 3, key);
    QByteArray bytes = buffer.data();
    bytes.replace(patchOffset, patch.size(), patch);
    bytes.resize(size);
    // QBuffer ignores setData() while it is open, so it is closed first and opened again on the
    // changed bytes.
    buffer.close();
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LogCapture log;
    char iv[8] = {};
    QString name = QStringLiteral("unchanged");
    QCOMPARE(readFileHeader(&buffer, iv, nullptr, &name, cipherId, key), result);
    if (result == ReadHeaderResult::Done)
        return;
    QCOMPARE(name, QStringLiteral("unchanged"));
    QVERIFY2(log.count('E', logged) == 1, qPrintable(log.lines().join('\n')));
    // With a full-length header the IV is handed out even when a later field is refused. A caller
    // cannot take a filled IV as a sign of success.
    if (size == 512)
        QCOMPARE(QByteArray(iv, 8), QByteArray("ivivivik"));
}

void TestVynCiphers::headerReadByPath()
{
    QTemporaryDir dir;
    const VYNKey key;
    const QString path = dir.filePath(QStringLiteral("storage"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1234567890);
    QCOMPARE(writeFileHeader(&file, "ivivivik", time, QStringLiteral("/Letters/b.odt"), 4, key),
        int(WriteHeaderResult::Done));
    file.write("content");
    file.close();

    QDateTime readTime;
    QString name;
    int cipherId = 0;
    // The form that takes a path finds out the cipher id from the header and returns it, where the
    // form that takes a device is told which id to expect.
    QCOMPARE(readFileHeader(path, &readTime, &name, &cipherId, key), int(ReadHeaderFileResult::Done));
    QCOMPARE(cipherId, 4);
    QCOMPARE(name, QStringLiteral("/Letters/b.odt"));
    QCOMPARE(readTime, time);

    QCOMPARE(readFileHeader(dir.filePath(QStringLiteral("missing")), &readTime, &name, &cipherId, key),
        int(ReadHeaderFileResult::NotOpened));
    QByteArray bytes = readTestFile(path);
    bytes[8] = 2;
    writeTestFile(path, bytes);
    QCOMPARE(readFileHeader(path, &readTime, &name, &cipherId, key), int(ReadHeaderFileResult::Unknown));
    // The version is put right again, so the next refusal comes from the cipher byte alone. Both
    // cases give the same result, Unknown.
    bytes[8] = 1;
    bytes[9] = 9;
    writeTestFile(path, bytes);
    QCOMPARE(readFileHeader(path, &readTime, &name, &cipherId, key), int(ReadHeaderFileResult::Unknown));
    // The shortened file still has the wrong cipher byte, yet the result is Damaged: the length is
    // judged before the fields.
    writeTestFile(path, bytes.left(300));
    QCOMPARE(readFileHeader(path, &readTime, &name, &cipherId, key), int(ReadHeaderFileResult::Damaged));
}

void TestVynCiphers::headerShortWrite()
{
    const VYNKey key;
    // The device takes 100 of the 512 header bytes and then fails, and such a partly written
    // header has to be reported.
    FailingDevice device(100);
    QCOMPARE(writeFileHeader(&device, "ivivivik", QDateTime(), QStringLiteral("a"), 1, key),
        int(WriteHeaderResult::NotWritten));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(writeFileHeader(&buffer, "ivivivik", QDateTime(), QStringLiteral("a"), 6, key),
        int(WriteHeaderResult::NotWritten));
    // An unknown cipher is refused before anything is written, although the result is the same as
    // for a failed device.
    QCOMPARE(buffer.size(), qint64(0));
}

void TestVynCiphers::headerUpdate_data()
{
    QTest::addColumn<int>("writtenId");
    QTest::addColumn<int>("patchOffset");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("size"); // -1 as written, -2 no file
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<bool>("otherKey");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("logged");
    QTest::newRow("id 1") << 1 << 0 << QByteArray() << -1 << 1 << false << int(UpdateHeaderResult::Done) << QString();
    QTest::newRow("id 3") << 3 << 0 << QByteArray() << -1 << 3 << false << int(UpdateHeaderResult::Done) << QString();
    QTest::newRow("short file") << 3 << 0 << QByteArray() << 511 << 3 << false << int(UpdateHeaderResult::TooShort)
                                << "updateFileHeader failed because file too small";
    QTest::newRow("no file") << 3 << 0 << QByteArray() << -2 << 3 << false << int(UpdateHeaderResult::NotOpened)
                             << "updateFileHeader failed while opening";
    QTest::newRow("wrong version") << 3 << 8 << hex("02") << -1 << 3 << false << int(UpdateHeaderResult::UnknownVersion)
                                   << "unknown version field during updateFileHeader 2";
    QTest::newRow("other cipher id") << 3 << 0 << QByteArray() << -1 << 2 << false
                                     << int(UpdateHeaderResult::OtherCipher)
                                     << "invalid cipher during updateFileHeader 3";
    // No check word in this header: a name under another key cannot be told from the right one.
    QTest::newRow("wrong key") << 3 << 0 << QByteArray() << -1 << 3 << true << int(UpdateHeaderResult::Done)
                               << QString();
}

void TestVynCiphers::headerUpdate()
{
    QFETCH(int, writtenId);
    QFETCH(int, patchOffset);
    QFETCH(QByteArray, patch);
    QFETCH(int, size);
    QFETCH(int, cipherId);
    QFETCH(bool, otherKey);
    QFETCH(int, result);
    QFETCH(QString, logged);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("storage"));
    const VYNKey key;
    const VYNKey updateKey = otherKey ? VYNKey() : key;
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1234567890);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(writeFileHeader(
                 &buffer, "ivivivik", time, QStringLiteral("/Letters/a much longer old name.odt"), writtenId, key),
        int(WriteHeaderResult::Done));
    // Some content follows the header, so the test can see that an update does not shift or change
    // it.
    QByteArray before = buffer.data() + QByteArray("stored content");
    before.replace(patchOffset, patch.size(), patch);
    if (size >= 0)
        before.resize(size);
    // For -2 the file is never made, and the check below on its existence shows that an update
    // does not create it.
    if (size != -2)
        QVERIFY(writeTestFile(path, before));

    LogCapture log;
    QCOMPARE(updateFileHeader(path, QStringLiteral("/b.txt"), cipherId, updateKey), result);
    if (result != UpdateHeaderResult::Done) {
        QVERIFY2(log.count('E', logged) == 1, qPrintable(log.lines().join('\n')));
        QCOMPARE(QFileInfo::exists(path), size != -2);
        // A refused update leaves the file as it was, byte for byte.
        if (size != -2)
            QCOMPARE(readTestFile(path), before);
        return;
    }
    // Only the name changed, and no byte of the longer old one is left behind it.
    const QByteArray after = readTestFile(path);
    QCOMPARE(after.size(), before.size());
    // IV, version, cipher id and the encrypted time stay as they were, so the content can still be
    // decrypted with the same IV.
    QCOMPARE(after.left(14), before.left(14));
    QCOMPARE(after.mid(14, 2), hex("0600"));
    // The new name has 6 characters and ends at 16 + 6 = 22. From there to the end of the header
    // only zeros may remain.
    QCOMPARE(after.mid(22, 512 - 22), QByteArray(512 - 22, 0));
    QCOMPARE(after.mid(512), before.mid(512));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    char iv[8];
    QDateTime readTime;
    QString name;
    QCOMPARE(readFileHeader(&file, iv, &readTime, &name, writtenId, updateKey), int(ReadHeaderResult::Done));
    QCOMPARE(name, QStringLiteral("/b.txt"));
    // The name was written with the update key and reads back with it, but the time is still
    // encrypted with the first key and gives another value under a different one.
    QCOMPARE(readTime == time, !otherKey);
}

void TestVynCiphers::ivsDrawnAheadAreNotTheForkedChildsToo()
{
    // A draw fills this thread's pool: what it holds ahead must not be drawn by a child as well,
    // or both would encrypt with one key stream.
    char first[8];
    QCOMPARE(drawIVBytes(first, 8), int(CryptoResult::Done));
    int channel[2];
    QCOMPARE(::pipe(channel), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The child calls no test macros and leaves through _exit(), so it neither reports results of
    // its own nor runs the exit handlers it inherited from the parent.
    if (child == 0) {
        char drawn[8] = {};
        const bool ok = drawIVBytes(drawn, 8) == CryptoResult::Done
            && ::write(channel[1], drawn, sizeof drawn) == ssize_t(sizeof drawn);
        ::_exit(ok ? 0 : 1);
    }
    ::close(channel[1]);
    char childs[8] = {};
    // The parent's writing end is closed by now, so if the child dies without writing, read()
    // returns 0 instead of waiting forever.
    const ssize_t got = ::read(channel[0], childs, sizeof childs);
    ::close(channel[0]);
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QCOMPARE(got, ssize_t(sizeof childs));
    char parents[8];
    QCOMPARE(drawIVBytes(parents, 8), int(CryptoResult::Done));
    // The parent draws only after the child has finished. Had both kept the same bytes held ahead,
    // this second draw would repeat the child's.
    QVERIFY(std::memcmp(parents, childs, sizeof parents) != 0);
    QVERIFY(std::memcmp(parents, first, sizeof parents) != 0);
}

void TestVynCiphers::ivFunctions()
{
    QByteArray iv;
    QCOMPARE(generateIV(&iv), int(CryptoResult::Done));
    QCOMPARE(iv.size(), 16);
    // The 16 bytes are a complete counter block: 8 random bytes and block number 0.
    QCOMPARE(iv.right(8), QByteArray(8, 0));
    QByteArray other;
    generateIV(&other);
    QVERIFY(iv != other);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    writeFileHeader(&buffer, iv.constData(), QDateTime(), QStringLiteral("n"), 1, VYNKey());
    buffer.write("data");
    char read[16];
    // Filled with a visible value, so the zeros expected in the second half must have been written
    // by readHeaderIV().
    memset(read, 'x', sizeof read);
    QCOMPARE(readHeaderIV(&buffer, read), int(CryptoResult::Done));
    QCOMPARE(QByteArray(read, 16), iv);
    // The buffer stood behind "data" at 516 before the call. The function reads from the start and
    // leaves the position at the content.
    QCOMPARE(buffer.pos(), qint64(512));
}

void TestVynCiphers::textCipher()
{
    const VYNKey key;
    // The literal is split because the "e" would otherwise be read as one more digit of the \x9f
    // escape.
    const QString text = QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                           "e, vault");
    for (int id = 1; id <= 4; ++id) {
        QString encrypted;
        QCOMPARE(encryptString(&encrypted, text, id, key), int(StringResult::Done));
        QVERIFY(!encrypted.contains(QStringLiteral("vault")));
        QString back;
        QCOMPARE(decryptString(&back, encrypted, id, key), int(StringResult::Done));
        QCOMPARE(back, text);
        // Unlike the file header, an encrypted text does reveal a wrong key, and the result
        // differs from the Failed given for malformed input below.
        QCOMPARE(decryptString(&back, encrypted, id, VYNKey()), int(StringResult::NotOurs));
    }
    QString out;
    QCOMPARE(decryptString(&out, QStringLiteral("QQ=="), 1, key), int(StringResult::Failed));
}

int main(int argc, char **argv)
{
    setUpProcess();
    // The child modes are handled before QCoreApplication and qExec(), which would not know these
    // arguments.
    if (argc > 1 && qstrcmp(argv[1], "--failing-random-child") == 0)
        return runFailingRandomChild();
    if (argc > 1 && qstrcmp(argv[1], "--failing-pbkdf2-child") == 0)
        return runFailingPbkdf2Child();
    QCoreApplication app(argc, argv);
    TestVynCiphers test;
    // The exit code is what qExec() returns, 0 only when no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vynciphers.moc"
