/*
 * Takes one vault through a single save and three loads: with its own key, with another key, and
 * from the saved vault list. The file system root is reset between these stages, so what a stage
 * finds can come only from the files under tmp. The ids, time and bytes noted before the first
 * reset are what the loaded objects are compared with. The stages must keep their order, as the
 * later ones read what the first one wrote.
 */
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynvault.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// A vault as a user's data takes it: made through the root, filled, saved, every object dropped,
// then found again from its folder and opened with its key.
class TestVaultRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void createSaveDropAndLoad();

private:
    void dropEverything();
    VYNVault *vaultFromFolder(const QString &folder, const VYNKey &key);

    QTemporaryDir tmp;
};

void TestVaultRoundTrip::initTestCase()
{
    QVERIFY(tmp.isValid());
    // 0 is VaultServices::MountNone: the test works on the vault objects directly.
    VaultServices::setMountType(0);
}

void TestVaultRoundTrip::cleanup()
{
    // Qt Test runs this even after a failed check, so vaults left by an early return are dropped
    // too.
    dropEverything();
}

void TestVaultRoundTrip::dropEverything()
{
    resetFileSystemRoot();
}

// What "Add Existing Vault" does: the identity from "version.dat", then the version and the index.
VYNVault *TestVaultRoundTrip::vaultFromFolder(const QString &folder, const VYNKey &key)
{
    QUuid id;
    QString name;
    CipherId cipherId = CipherNone;
    if (VYNFileSystem::getVaultInfo(folder + QStringLiteral("/version.dat"), id, name, cipherId)
        != VYNException::NoError)
        return nullptr;
    // The id read above is not passed on; the caller compares the vault's own UUID with the one it
    // saved.
    VYNVault *vault = VYNFileSystem::instance()->addVault(name, folder, cipherId, key);
    if (vault->readVaultVersion())
        return nullptr;
    return vault;
}

void TestVaultRoundTrip::createSaveDropAndLoad()
{
    QByteArray content(100 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same 102400 bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char &c : content)
        c = char(generator.generate());
    const QString source = tmp.path() + QStringLiteral("/report.pdf");
    QVERIFY(writeTestFile(source, content));
    const QString folder = tmp.path() + QStringLiteral("/Personal Vault");
    QVERIFY(QDir().mkpath(folder));
    const QString listFile = tmp.path() + QStringLiteral("/filesystem.dat");
    const VYNKey master;
    // Each default-constructed VYNKey has to be a different key, or the load with VYNKey() further
    // down would not be refused.
    const VYNKey vaultKey;

    // This pointer is used again after each dropEverything(), so the reset has to leave the
    // instance where it is.
    VYNFileSystem *root = VYNFileSystem::instance();
    VYNVault *vault = root->addVault(QStringLiteral("Personal Vault"), folder, CipherAes512, vaultKey);
    vault->setLoaded(true);
    QCOMPARE(root->addVaultItem(vault), int(VYNException::NoError));
    const QUuid vaultId = vault->getUuid();
    VYNFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VYNFile *file = docs->addFile(source);
    file->encrypt(source);
    const QUuid fileId = file->getUuid();
    const QDateTime modified = file->getModified();
    QVERIFY(!vault->saveVaultVersion());
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(root->saveToFile(listFile, master), int(VYNException::NoError));
    dropEverything();
    QVERIFY(!QFile::exists(listFile + QStringLiteral(".tmp")));

    // With its key: the same tree and the same bytes.
    vault = vaultFromFolder(folder, vaultKey);
    QVERIFY(vault);
    QCOMPARE(vault->getUuid(), vaultId);
    QCOMPARE(vault->getName(), QStringLiteral("Personal Vault"));
    QCOMPARE(vault->getCipherId(), int(CipherAes512));
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QCOMPARE(vault->childCount(), 1);
    VYNItem *item = root->getItemByPath(QStringLiteral("Personal Vault/Docs/report.pdf"));
    QVERIFY(VYNFileSystem::isFileItem(item));
    auto *loaded = static_cast<VYNFile *>(item);
    QCOMPARE(loaded->getUuid(), fileId);
    QCOMPARE(loaded->getSize(), qint64(content.size()));
    // The stored file is 512 bytes longer than its content: 102400 + 512 = 102912.
    QCOMPARE(loaded->getPhysicalSize(), qint64(content.size() + 512));
    QCOMPARE(loaded->getModified(), modified);
    QCOMPARE(loaded->getParent()->childCount(), 1);
    // A folder of its own, because the source has the same name and still lies in tmp.
    const QString plain = tmp.path() + QStringLiteral("/out/report.pdf");
    QVERIFY(QDir().mkpath(tmp.path() + QStringLiteral("/out")));
    loaded->decrypt(plain);
    QCOMPARE(readTestFile(plain), content);
    dropEverything();

    // With another key: refused, nothing loaded.
    vault = vaultFromFolder(folder, VYNKey());
    // The identity and version are readable without the right key; only load() refuses it.
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::WrongKey));
    QVERIFY(!vault->isLoaded());
    QCOMPARE(vault->childCount(), 0);
    dropEverything();

    // Through the vault list, as at logon.
    QCOMPARE(root->loadVaultList(listFile, master), int(VYNException::NoError));
    vault = root->findVaultByName(QStringLiteral("Personal Vault"));
    QVERIFY(vault);
    QCOMPARE(vault->getVaultDir(), folder);
    QVERIFY(!vault->readVaultVersion());
    QCOMPARE(vault->load(), int(VYNException::NoError));
    // The lookup also takes the leading "Vaults" and ignores case.
    QVERIFY(root->getItemByPath(QStringLiteral("Vaults/personal vault/docs/REPORT.PDF")));
}

KW_TEST_GUILESS_MAIN(TestVaultRoundTrip)
#include "tst_vaultroundtrip.moc"
