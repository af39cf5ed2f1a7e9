#include "cryptotestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes one file: caller value 7, then the payload as a QByteArray, a QString and a qint32.
int writeSample(const QString &path, int cipherId, const VYNKey &key, const QString &name, const QByteArray &payload)
{
    VYNCryptoFile file(path);
    const int result = file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, key, 7, name);
    if (result != 0)
        return result;
    VYNDataStream out(&file);
    out << payload << QStringLiteral("after") << qint32(-5);
    return out.status() == QDataStream::Ok ? 0 : -1;
}

} // namespace

class TestVynCryptoFile : public QObject
{
    Q_OBJECT

private slots:
    void init() { path = dir.filePath(QStringLiteral("data.dat")); QFile::remove(path); }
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
        for (int piece : { 1, 7, 4096 }) {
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
    const QByteArray payload = randomBytes(20000);
    QCOMPARE(writeSample(path, cipherId, key, name, payload), 0);

    VYNCryptoFile file(path);
    int readId = 0;
    int callerSize = 0;
    QString readName = name.isEmpty() ? QString() : QStringLiteral("wanted");
    readId = cipherId;
    QCOMPARE(file.open(QIODevice::ReadOnly, &readId, key, &callerSize, &readName), 0);
    QCOMPARE(readId, cipherId);
    QCOMPARE(callerSize, 7);
    if (!name.isEmpty())
        QCOMPARE(readName, name);
    // Read the stream's bytes in pieces (positions off the block grid), then parse them.
    QByteArray plain;
    QByteArray chunk(piece, 0);
    qint64 n;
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

void TestVynCryptoFile::layoutAndStream()
{
    QFETCH(int, cipherId);
    QFETCH(bool, withName);
    const VYNKey key;
    const QByteArray payload = randomBytes(1000);
    {
        VYNCryptoFile file(path);
        QCOMPARE(file.openByValue(QIODevice::WriteOnly, cipherId, key, 3, withName ? QStringLiteral("n") : QString()), 0);
        QCOMPARE(file.write(payload), qint64(payload.size()));
    }
    const QByteArray raw = readTestFile(path);
    const int base = withName ? 512 : 0;
    QCOMPARE(raw.size(), base + 24 + payload.size());
    const QByteArray h = raw.mid(base, 20);
    QCOMPARE(qFromLittleEndian<quint32>(h.constData()), VYNCheckConstant);
    QCOMPARE(h.left(4), QByteArray("VYNK"));
    QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 4), 3u);
    QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 8), quint32(cipherId));
    const QByteArray iv = h.mid(12, 8);
    if (withName) {
        QCOMPARE(raw.left(8), iv);
        QCOMPARE(int(raw[9]), cipherId);
    }
    const int passes = VYNCipherProps(cipherId).bits() / 128;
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
    QCOMPARE(file.open(QIODevice::ReadOnly, &id, VYNKey(), &size, &name), 4);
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
    QTest::newRow("10 bytes") << 0 << QByteArray() << 10 << false << QString() << 3 << read << 2;
    QTest::newRow("no check word") << 0 << QByteArray() << 22 << false << QString() << 3 << read << 2;
    QTest::newRow("unknown cipher id") << 8 << QByteArray::fromHex("05000000") << -1 << false << QString() << 3 << read
                                       << 3;
    QTest::newRow("header read without name") << 0 << QByteArray() << -1 << true << QString() << 3 << read << 3;
    QTest::newRow("header with other id") << 0 << QByteArray() << -1 << true << "n" << 2 << read << 4;
    QTest::newRow("header name too long") << 14 << QByteArray::fromHex("f101") << -1 << true << "n" << 3 << read << 4;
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
    raw.replace(patchOffset, patch.size(), patch);
    if (size >= 0)
        raw.resize(size);
    writeTestFile(path, raw);
    VYNCryptoFile file(path);
    int callerSize = 0;
    QCOMPARE(file.open(QIODevice::OpenMode(mode), &readId, key, &callerSize, &readName), result);
    QVERIFY(!file.isOpen());

    VYNCryptoFile missing(dir.filePath(QStringLiteral("missing")));
    QCOMPARE(missing.open(QIODevice::ReadOnly, &readId, key, &callerSize, &readName), 1);
}

void TestVynCryptoFile::writeDataEMatchesWriteData()
{
    const VYNKey key;
    const QByteArray head = randomBytes(37);
    const QByteArray block = randomBytes(5000);
    for (bool inPlace : { false, true }) {
        {
            VYNCryptoFile file(path);
            QCOMPARE(file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, 4, key, 1, QString()), 0);
            file.write(head);
            if (inPlace) {
                const int pad = int(file.pos() % 16);
                QByteArray buffer = QByteArray(pad, 0) + block + QByteArray(16 - pad, 0);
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
        QCOMPARE(file.open(QIODevice::ReadOnly, &id, key, &size, &name), 0);
        QCOMPARE(file.readAll(), head + block);
    }
}

void TestVynCryptoFile::shortHeaderWriteFails_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("crypto header") << 10;
    QTest::newRow("check word") << 22;
}

void TestVynCryptoFile::shortHeaderWriteFails()
{
    QFETCH(int, limit);
    const VYNKey key;
    VYNCryptoFile file(path);
    {
        FileSizeLimit full{rlim_t(limit)};
        QCOMPARE(file.openByValue(QIODevice::WriteOnly, 2, key, 1, QString()), 1);
    }
    QVERIFY(!file.isOpen());
}

void TestVynCryptoFile::unknownCipherIsNotWritten()
{
    VYNCryptoFile file(path);
    QCOMPARE(file.openByValue(QIODevice::WriteOnly, 0, VYNKey(), 1, QString()), 1);
    QCOMPARE(file.openByValue(QIODevice::WriteOnly, 5, VYNKey(), 1, QString()), 1);
    QVERIFY(!QFile::exists(path));
}

KW_TEST_GUILESS_MAIN(TestVynCryptoFile)
#include "tst_vyncryptofile.moc"
