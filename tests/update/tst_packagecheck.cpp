/*
 * Checks the steps between a package's URL and its use: the local file name taken from the URL,
 * the detached signature over the file, and the private folder it is put into. The name and
 * signature tests are independent table rows. The folder test is one sequence, because
 * PackageFolder keeps its current folder between static calls and each step builds on the one
 * before.
 */
#include "packagecheck.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include "testutil.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestPackageCheck : public QObject
{
    Q_OBJECT

private slots:
    void fileNameFromTheServersUrl_data();
    void fileNameFromTheServersUrl();
    void signature_data();
    void signature();
    void signatureUrl();
    void eachDownloadGetsAPrivateFolder();
};

void TestPackageCheck::fileNameFromTheServersUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "https://h.invalid/keepwell/6.2.36/vynkeepwell_6.2.36.deb"
                           << "vynkeepwell_6.2.36.deb";
    QTest::newRow("encoded blank") << "https://h.invalid/a/my%20package.bin"
                                   << "my package.bin";
    QTest::newRow("no name") << "https://h.invalid/a/"
                             << "";
    QTest::newRow("no path") << "https://h.invalid"
                             << "";
    // Joined to a folder, ".." would name the parent and not a file in it, so the result is an
    // empty name. The encoded row below shows that the decision is made on the decoded text.
    QTest::newRow("parent") << "https://h.invalid/a/.."
                            << "";
    QTest::newRow("encoded parent") << "https://h.invalid/a/%2E%2E"
                                    << "";
    QTest::newRow("current") << "https://h.invalid/a/."
                             << "";
    // A decoded NUL would end the name early in system calls that take C strings, so no name is
    // given at all.
    QTest::newRow("NUL") << "https://h.invalid/a/p%00.bin"
                         << "";
    // Decoded, the path reads /a/x/../p.bin, and only what follows the last slash is kept.
    QTest::newRow("encoded separator keeps the last part") << "https://h.invalid/a/x%2F..%2Fp.bin"
                                                           << "p.bin";
    // A backslash separates folders on Windows, so such a name is refused as a whole rather than
    // cut at it.
    QTest::newRow("backslash") << "https://h.invalid/a/x%5Cp.bin"
                               << "";
}

void TestPackageCheck::fileNameFromTheServersUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(PackageCheck::packageFileName(QUrl(url)), name);
}

void TestPackageCheck::signature_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("verified");
    for (int kind : { int(TestSigningKey::Ec), int(TestSigningKey::Rsa) }) {
        const char *name = kind == TestSigningKey::Ec ? "ECDSA" : "RSA";
        QTest::newRow(qPrintable(QStringLiteral("%1 signed").arg(name))) << kind << "" << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 flipped byte").arg(name))) << kind << "flip" << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 other key").arg(name))) << kind << "other key" << false;
    }
    QTest::newRow("no signature") << int(TestSigningKey::Ec) << "no signature" << false;
    QTest::newRow("signature garbage") << int(TestSigningKey::Ec) << "garbage" << false;
    QTest::newRow("no key") << int(TestSigningKey::Ec) << "no key" << false;
    QTest::newRow("placeholder key") << int(TestSigningKey::Ec) << "placeholder" << false;
    // A signature over zero bytes is a valid one, so an empty file must verify and not be taken
    // for a failed read.
    QTest::newRow("empty package") << int(TestSigningKey::Ec) << "empty" << true;
}

void TestPackageCheck::signature()
{
    QFETCH(int, kind);
    QFETCH(QString, change);
    QFETCH(bool, verified);
    QTemporaryDir dir;
    TestSigningKey key { TestSigningKey::Kind(kind) };
    // A second pair of the same kind, so that the "other key" rows differ in the key alone and not
    // in the algorithm.
    TestSigningKey other { TestSigningKey::Kind(kind) };
    QByteArray package = change == QLatin1String("empty") ? QByteArray() : randomBytes(200000, 7);
    QByteArray signature = (change == QLatin1String("other key") ? other : key).sign(package);
    // The package is changed after signing: one bit of byte 1234 among 200000 is enough to make
    // the signature fail.
    if (change == QLatin1String("flip"))
        package[1234] = char(package.at(1234) ^ 0x01);
    if (change == QLatin1String("no signature"))
        signature.clear();
    if (change == QLatin1String("garbage"))
        signature = randomBytes(72, 3);
    QByteArray pem = key.publicKeyPem();
    if (change == QLatin1String("no key"))
        pem.clear();
    if (change == QLatin1String("placeholder"))
        pem = "-----BEGIN PUBLIC KEY-----\nplaceholder\n-----END PUBLIC KEY-----\n";
    const QString file = dir.filePath(QStringLiteral("p.bin"));
    QVERIFY(writeTestFile(file, package));
    QCOMPARE(PackageCheck::verifySignature(file, signature, pem), verified);
    // A file that cannot be read is never verified. The "empty" row makes this strict: there the
    // signature fits zero bytes, so treating the missing file as empty would return true.
    QVERIFY(!PackageCheck::verifySignature(dir.filePath(QStringLiteral("missing")), signature, pem));
}

void TestPackageCheck::signatureUrl()
{
    // The ending goes onto the path while %20 stays encoded, so the signature is asked for right
    // beside the package.
    QCOMPARE(PackageCheck::signatureUrl(QUrl(QStringLiteral("https://h.invalid/a/p%20q.bin"))),
        QUrl(QStringLiteral("https://h.invalid/a/p%20q.bin.sig")));
}

void TestPackageCheck::eachDownloadGetsAPrivateFolder()
{
    QTemporaryDir temp;
    // On Unix Qt takes its temporary folder from TMPDIR, so this must be set before the first
    // create().
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString first = PackageFolder::create();
    QVERIFY(!first.isEmpty());
    QCOMPARE(QFileInfo(first).absolutePath(), QDir(temp.path()).canonicalPath());
    // The mask picks the owner, group and other bits (0x7000, 0x0070, 0x0007) and leaves out
    // 0x0700, Qt's bits for the current user. The result must be 0x7000: full rights for the
    // owner, none for the rest.
    QCOMPARE(QFileInfo(first).permissions() & 0x7077,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(packageUnpackDir(), first + QStringLiteral("/varoVazivad"));
    // Puts a file into the folder, so that its removal by the next create() has to cope with a
    // folder that is not empty.
    QVERIFY(writeTestFile(first + QStringLiteral("/p.bin"), "x"));

    // A new download: a new name, and the folder before goes.
    const QString second = PackageFolder::create();
    QVERIFY(second != first);
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(QFileInfo(second).isDir());

    // A kept folder stays when its owner goes.
    PackageFolder::keep();
    PackageFolder::remove();
    QVERIFY(QFileInfo(second).isDir());
    // After keep() and remove() the folder is still on disk, but PackageFolder no longer knows it,
    // and the unpack path derived from it is empty too.
    QVERIFY(PackageFolder::path().isEmpty());
    QVERIFY(packageUnpackDir().isEmpty());
    // Keeping applied to the earlier folder only: one created afterwards is deleted by remove()
    // again.
    PackageFolder::create();
    const QString third = PackageFolder::path();
    PackageFolder::remove();
    QVERIFY(!QFileInfo::exists(third));
}

KW_TEST_GUILESS_MAIN(TestPackageCheck)
#include "tst_packagecheck.moc"
