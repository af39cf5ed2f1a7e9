// Damage as a user meets it: a folder index or "index.dat" that cannot be read, a stored file
// gone or cut short. What the load tells, what a write into the damage answers (in the engine
// and through a real mount), what the repair brings back and what its last line says.

#include "fuseoperations.h"
#include "mounttestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynciphers.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynvault.h"
#include "vynvaultrepair.h"
#include "watchedvault.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

enum Damage { FolderFlipped, FolderCut, FolderOtherKey, VaultIndexFlipped, StoredMissing, StoredCut };

const QStringList samplePaths { "/top.txt", "/Docs/a.txt", "/Docs/Inner/b.txt", "/Pics/c.txt" };

// A folder index as the program writes it, but under another key.
bool writeUnderOtherKey(const QString &path, const QString &headerName)
{
    VYNCryptoFile file(path);
    if (file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, CipherAes128, VYNKey(), 3, headerName) != 0)
        return false;
    VYNDataStream out(&file);
    out << qCompress(QByteArray(), 6);
    return out.status() == QDataStream::Ok;
}

bool cutTo(const QString &path, qint64 size)
{
    QFile file(path);
    return file.resize(size);
}

QStringList asideFiles(const QString &path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath()).entryList({ info.fileName() + ".damaged-*" }, QDir::Files);
}

} // namespace

class TestVaultDamage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void damageIsToldRefusedAndRepaired_data();
    void damageIsToldRefusedAndRepaired();
    void recoverLaterKeepsTheDamagedFolder();
    void removeKeepsTheDamagedIndexAside();
    void writesThroughTheMountAreRefused_data();
    void writesThroughTheMountAreRefused();
    void readableIndexIsNeverRebuilt();
    void oneStoredIdNamedTwice_data();
    void oneStoredIdNamedTwice();
    void storedDataChangedOutsideIsToldAndTheRecordKept_data();
    void storedDataChangedOutsideIsToldAndTheRecordKept();

private:
    QString dir() const { return tmp.path() + "/vault"; }
    // /top.txt, /Docs/a.txt, /Docs/Inner/b.txt and /Pics/c.txt stored and saved; the vault dropped.
    bool makeSample(VaultSetup &setup);
    QString indexOf(VYNVault *vault, const QString &folder)
    {
        return VYNItemContainer::getIndexFilePhysicalName(vault->findContainerByPath(folder), false);
    }
    QString storageOf(VYNVault *vault, const QString &path)
    {
        return qobject_cast<VYNFile *>(vault->findItem(path))->getFullPhysicalFileName();
    }
    // The damage applied to the stored vault; the file it hit.
    QString applyDamage(VaultSetup &setup, Damage damage);
    // Loaded again: the damage the load told through the vault's signal (empty: none).
    QStringList toldDamage(VYNVault *vault);

    QTemporaryDir tmp;
    VYNKey key;
    QMap<QString, QByteArray> plain;
    QString home;
};

void TestVaultDamage::initTestCase()
{
    QVERIFY(tmp.isValid());
    home = tmp.path() + "/home";
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", home.toUtf8());
    // A stack dump would stop the mount's thread while the test waits for it in the kernel.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    VYNItemTryLocker::setDefaultTimeout(2000);
}

void TestVaultDamage::init()
{
    VaultServices::reset();
    VaultServices::setMountType(0);
    VYNVault::setTiming(shortTiming(60000, 60000));
}

void TestVaultDamage::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    VaultServices::setMountType(0);
    VYNVault::setTiming(VaultTiming());
    detachLeftMounts(home + "/My Vaults/Work");
    QDir(dir()).removeRecursively();
}

bool TestVaultDamage::makeSample(VaultSetup &setup)
{
    VYNVault *vault = setup.create();
    if (!vault || vault->saveVaultVersion())
        return false;
    plain.clear();
    quint32 seed = 1;
    for (const QString &path : samplePaths) {
        const QString source = tmp.path() + "/src" + path;
        plain.insert(path, randomBytes(int(700 * seed), seed));
        if (!writeTestFile(source, plain.value(path)))
            return false;
        ++seed;
        VYNItemContainer *folder = vault;
        const QStringList parts = path.mid(1).split('/');
        for (int i = 0; i + 1 < parts.size(); ++i) {
            VYNItem *child = folder->findChild(parts.at(i));
            folder = child ? qobject_cast<VYNItemContainer *>(child) : folder->addFolder(parts.at(i));
        }
        folder->addFile(source)->encrypt(source);
    }
    return vault->save() == VYNException::NoError;
}

QString TestVaultDamage::applyDamage(VaultSetup &setup, Damage damage)
{
    if (!setup.open(key) || setup.vault->load() != VYNException::NoError)
        return QString();
    VYNVault *vault = setup.vault;
    const QString docs = indexOf(vault, "/Docs");
    const QString stored = storageOf(vault, "/Docs/a.txt");
    const QString index = vault->getIndexFileName();
    setup.drop();
    switch (damage) {
    case FolderFlipped:
        return flipPayloadByte(docs, FileHeaderSize + 24) ? docs : QString();
    case FolderCut:
        return cutTo(docs, 530) ? docs : QString();
    case FolderOtherKey:
        return writeUnderOtherKey(docs, "/Docs/") ? docs : QString();
    case VaultIndexFlipped:
        return flipPayloadByte(index, 24) ? index : QString();
    case StoredMissing:
        return QFile::remove(stored) ? stored : QString();
    case StoredCut:
        return cutTo(stored, 512 + 100) ? stored : QString();
    }
    return QString();
}

QStringList TestVaultDamage::toldDamage(VYNVault *vault)
{
    QSignalSpy damaged(vault, &VYNVault::vaultDamaged);
    vault->leftoverCheck().waitForFinished();
    vault->heartbeat();
    return damaged.isEmpty() ? QStringList() : vault->getDamagedIndexes();
}

void TestVaultDamage::damageIsToldRefusedAndRepaired_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("load"); // what the load tells
    QTest::addColumn<bool>("refused"); // a write into /Docs
    QTest::addColumn<QStringList>("lost"); // not restored byte for byte: their stored data is not whole
    QTest::addColumn<QString>("lastLine");

    const QString success = "Repair completed successfully.";
    QTest::newRow("folder index flipped") << int(FolderFlipped) << "damaged" << true << QStringList() << success;
    QTest::newRow("folder index cut") << int(FolderCut) << "damaged" << true << QStringList() << success;
    QTest::newRow("folder index of another key")
        << int(FolderOtherKey) << "damaged" << true << QStringList() << success;
    QTest::newRow("index.dat flipped") << int(VaultIndexFlipped) << "not loaded" << true << QStringList() << success;
    QTest::newRow("stored file missing") << int(StoredMissing) << "loaded" << false << QStringList { "/Docs/a.txt" }
                                         << success;
    QTest::newRow("stored file cut short")
        << int(StoredCut) << "loaded" << false << QStringList { "/Docs/a.txt" }
        << "The repair is finished, but 1 stored file(s) were skipped: %1: its stored data is cut short";
}

void TestVaultDamage::damageIsToldRefusedAndRepaired()
{
    QFETCH(int, damage);
    QFETCH(QString, load);
    QFETCH(bool, refused);
    QFETCH(QStringList, lost);
    QFETCH(QString, lastLine);
    VaultSetup setup(dir(), key);
    QVERIFY(makeSample(setup));
    QStringList oldIndexes;
    {
        QVERIFY(setup.open(key));
        QCOMPARE(setup.vault->load(), int(VYNException::NoError));
        oldIndexes << indexOf(setup.vault, "/Docs") << indexOf(setup.vault, "/Docs/Inner");
    }
    const QString hit = applyDamage(setup, Damage(damage));
    QVERIFY(!hit.isEmpty());
    const QByteArray damagedBytes = readTestFile(hit);

    // The load.
    QVERIFY(setup.open(key));
    VYNVault *vault = setup.vault;
    const int loaded = vault->load();
    if (load == "not loaded") {
        QCOMPARE(loaded, int(VYNException::GeneralError));
        QVERIFY(!vault->isLoaded());
        QVERIFY(vault->probeIndex() != VYNException::NoError);
        // Nothing is written over it.
        QCOMPARE(vault->save(), int(VYNException::GeneralError));
    } else {
        QCOMPARE(loaded, int(VYNException::NoError));
        QCOMPARE(toldDamage(vault), load == "damaged" ? QStringList { hit } : QStringList());
        VYNItemContainer *docs = vault->findContainerByPath("/Docs");
        QVERIFY(docs);
        QCOMPARE(docs->childCount(), refused ? 0 : 2);
        QCOMPARE(docs->isIndexDamaged(), refused);

        // A write into it: refused by the engine and by the mount's operations, never taken.
        const QString source = tmp.path() + "/new.txt";
        QVERIFY(writeTestFile(source, "new"));
        int code = 0;
        QString text;
        try {
            docs->addFile(source);
        } catch (const VYNException &e) {
            code = e.code();
            text = QString::fromUtf8(e.what());
        }
        FuseOperations ops(vault);
        quint64 handle = 0;
        const int created = ops.create("/Docs/mounted.txt", O_WRONLY | O_CREAT, handle);
        if (created == 0)
            ops.release("/Docs/mounted.txt", handle);
        if (refused) {
            QCOMPARE(code, int(VYNException::ReadFailed));
            QVERIFY2(text.contains("The folder Work/Docs is damaged"), qPrintable(text));
            QCOMPARE(created, -EIO);
            QCOMPARE(ops.mkdir("/Docs/sub"), -EIO);
            QCOMPARE(docs->childCount(), 0);
            QVERIFY(!docs->removeItem("a.txt"));
            QVERIFY_EXCEPTION_THROWN(vault->removeItem("Docs"), VYNException);
        } else {
            QCOMPARE(code, 0);
            QCOMPARE(created, 0);
            QVERIFY(docs->removeItem("new.txt"));
            QVERIFY(docs->removeItem("mounted.txt"));
        }
        // The save writes around the damage, never over it.
        QCOMPARE(vault->save(), int(VYNException::NoError));
        if (refused)
            QCOMPARE(readTestFile(hit), damagedBytes);
    }

    // The repair.
    QStringList lines;
    VYNVaultRepair repair(vault);
    repair.flushIntervalMs = 0;
    repair.onLines = [&lines](const QString &text) { lines << text.split('\n'); };
    QCOMPARE(repair.run(), int(VYNVaultRepair::Done));
    // Each stored file skipped is named: %1 stands for the one the damage hit.
    if (lastLine.contains("%1"))
        lastLine = lastLine.arg(QDir::toNativeSeparators(hit));
    QVERIFY2(repair.lastLine().startsWith(lastLine), qPrintable(repair.lastLine()));
    if (refused) {
        // Kept beside itself, never deleted.
        QCOMPARE(asideFiles(hit).size(), 1);
        QCOMPARE(readTestFile(QFileInfo(hit).absolutePath() + "/" + asideFiles(hit).first()), damagedBytes);
        QCOMPARE(repair.counts().setAside, 1);
    }
    // A folder made anew for its files takes the place of the old one, whose index goes: /Docs/Inner
    // below a damaged /Docs, every folder below a damaged "index.dat".
    QCOMPARE(QFile::exists(oldIndexes.last()), !refused);
    if (damage == VaultIndexFlipped)
        QVERIFY(!QFile::exists(oldIndexes.first()));
    else if (!refused)
        QVERIFY(QFile::exists(oldIndexes.first()));

    // Loaded again from what the repair saved: every file whose stored data is whole, byte for byte.
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    QVERIFY(toldDamage(setup.vault).isEmpty());
    for (const QString &path : samplePaths) {
        if (lost.contains(path))
            continue;
        QCOMPARE(decryptedContent(setup.vault->findItem(path), tmp.path() + "/out" + path), plain.value(path));
    }
    VYNItemContainer *docs = setup.vault->findContainerByPath("/Docs");
    QVERIFY(docs && !docs->isIndexDamaged());
    const QString source = tmp.path() + "/after.txt";
    QVERIFY(writeTestFile(source, "after"));
    QVERIFY(docs->addFile(source));
}

void TestVaultDamage::recoverLaterKeepsTheDamagedFolder()
{
    VaultSetup setup(dir(), key);
    QVERIFY(makeSample(setup));
    const QString hit = applyDamage(setup, FolderFlipped);
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    VYNVault *vault = setup.vault;
    QCOMPARE(toldDamage(vault), QStringList { hit });
    VYNItemContainer *docs = vault->findContainerByPath("/Docs");
    QCOMPARE(docs->childCount(), 0);

    vault->dropDamagedFolders();
    QVERIFY(vault->getDamagedIndexes().isEmpty());
    QCOMPARE(vault->findContainerByPath("/Docs"), docs);
    QVERIFY(docs->isIndexDamaged());
    // Told once per load: a later look at the folder asks nothing again.
    QCOMPARE(docs->childCount(), 0);
    QVERIFY(toldDamage(vault).isEmpty());
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(QFile::exists(hit));
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    QCOMPARE(toldDamage(setup.vault), QStringList { hit });
}

void TestVaultDamage::removeKeepsTheDamagedIndexAside()
{
    VaultSetup setup(dir(), key);
    QVERIFY(makeSample(setup));
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    const QString stored = storageOf(setup.vault, "/Docs/a.txt");
    const QString hit = applyDamage(setup, FolderCut);
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    VYNVault *vault = setup.vault;
    QCOMPARE(toldDamage(vault), QStringList { hit });
    QVERIFY(vault->findContainerByPath("/Docs")->childCount() >= 0); // its owner is known now

    vault->removeDamagedFolders();
    QVERIFY(!vault->findChild("Docs"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(asideFiles(hit).size(), 1);
    QVERIFY(QFile::exists(stored));
}

void TestVaultDamage::writesThroughTheMountAreRefused_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("folder index flipped") << int(FolderFlipped);
    QTest::newRow("folder index cut") << int(FolderCut);
    QTest::newRow("folder index of another key") << int(FolderOtherKey);
}

void TestVaultDamage::writesThroughTheMountAreRefused()
{
    QFETCH(int, damage);
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    VaultSetup setup(dir(), key);
    QVERIFY(makeSample(setup));
    const QString hit = applyDamage(setup, Damage(damage));
    QVERIFY(!hit.isEmpty());
    const QByteArray damagedBytes = readTestFile(hit);
    QVERIFY(setup.open(key));
    VaultServices::setMountType(1);
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    const QString point = home + "/My Vaults/Work";
    if (!waitForMount(point))
        QSKIP("mounting failed in this environment");
    const QByteArray created = (point + "/Docs/new.txt").toUtf8();
    errno = 0;
    const int fd = ::open(created.constData(), O_WRONLY | O_CREAT, 0600);
    const int openErrno = errno;
    if (fd >= 0)
        ::close(fd);
    QCOMPARE(fd, -1);
    QCOMPARE(openErrno, EIO);
    errno = 0;
    QCOMPARE(::mkdir((point + "/Docs/sub").toUtf8().constData(), 0700), -1);
    QCOMPARE(errno, EIO);
    // Elsewhere the mount works on.
    QVERIFY(writeTestFile(point + "/Pics/d.txt", "d"));
    QCOMPARE(readTestFile(point + "/Pics/d.txt"), QByteArray("d"));
    setup.vault->unload();
    QCOMPARE(readTestFile(hit), damagedBytes);
}

void TestVaultDamage::readableIndexIsNeverRebuilt()
{
    VaultSetup setup(dir(), key);
    QVERIFY(makeSample(setup));
    const QByteArray index = readTestFile(dir() + "/index.dat");
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->probeIndex(), int(VYNException::NoError));
    VYNVaultRepair repair(setup.vault);
    QCOMPARE(repair.run(), int(VYNVaultRepair::Refused));
    QVERIFY(repair.message().contains("log on to the vault"));
    QCOMPARE(readTestFile(dir() + "/index.dat"), index);
    // Opened with another key, it is not taken for damage: nothing opens with that key.
    QVERIFY(setup.open(VYNKey()));
    QCOMPARE(setup.vault->probeIndex(), int(VYNException::WrongKey));
    VYNVaultRepair other(setup.vault);
    QCOMPARE(other.run(), int(VYNVaultRepair::Refused));
    QCOMPARE(readTestFile(dir() + "/index.dat"), index);
    QVERIFY(asideFiles(dir() + "/index.dat").isEmpty());
}

void TestVaultDamage::storedDataChangedOutsideIsToldAndTheRecordKept_data()
{
    QTest::addColumn<int>("stored"); // the plain bytes the stored data hold afterwards; the record says 1400
    QTest::newRow("cut short") << 100;
    QTest::newRow("lengthened") << 1700;
}

// Stored data changed outside the program, with no change of its own to explain it: the first open
// tells it once as damage, each open reads as far as the data go, and the record keeps its size
// through a save and the next load.
void TestVaultDamage::storedDataChangedOutsideIsToldAndTheRecordKept()
{
    QFETCH(int, stored);
    const QString path = "/Docs/a.txt";
    VaultSetup setup(dir(), key);
    QVERIFY(makeSample(setup));
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    const QString storage = storageOf(setup.vault, path);
    const qint64 recorded = setup.vault->findItem(path)->getSize();
    QCOMPARE(recorded, qint64(plain.value(path).size()));
    setup.drop();
    QVERIFY(cutTo(storage, FileHeaderSize + stored));

    QVERIFY(setup.open(key));
    VYNVault *vault = setup.vault;
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QSignalSpy told(vault, &VYNVault::storedDataDamaged);
    FuseOperations ops(vault);
    for (int open = 0; open < 2; ++open) {
        quint64 handle = 0;
        QCOMPARE(ops.open(path, O_RDONLY, handle), 0);
        QByteArray buffer(4000, '\0');
        QCOMPARE(ops.read(path, buffer.data(), size_t(buffer.size()), 0, handle), stored);
        const int kept = int(qMin<qint64>(stored, recorded));
        QCOMPARE(buffer.left(kept), plain.value(path).left(kept));
        QCOMPARE(ops.release(path, handle), 0);
    }
    QCOMPARE(told.count(), 1);
    const QStringList lines = vault->takeStoredDamage();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("Work" + path + ": its stored data is "), qPrintable(lines.first()));
    QCOMPARE(vault->findItem(path)->getSize(), recorded);
    vault->findContainerByPath("/Docs")->setSaveNeeded();
    QCOMPARE(vault->save(), int(VYNException::NoError));
    setup.drop();

    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    QCOMPARE(setup.vault->findItem(path)->getSize(), recorded);
}

KW_TEST_MAIN(TestVaultDamage)
#include "tst_vaultdamage.moc"

void TestVaultDamage::oneStoredIdNamedTwice_data()
{
    // The item given the id of /Docs/a.txt and saved so, as a damaged or hostile index names it.
    QTest::addColumn<QString>("twin");
    QTest::newRow("in the same index") << "/Docs/twin.txt";
    QTest::newRow("in another folder's index") << "/Pics/c.txt";
}

void TestVaultDamage::oneStoredIdNamedTwice()
{
    QFETCH(QString, twin);
    const bool sameIndex = twin.startsWith("/Docs/");
    VaultSetup setup(dir(), key);
    QVERIFY(makeSample(setup));
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    VYNVault *vault = setup.vault;
    const QString docsIndex = indexOf(vault, "/Docs");
    const QString stored = storageOf(vault, "/Docs/a.txt");
    const QUuid shared = vault->findItem("/Docs/a.txt")->getUuid();
    if (sameIndex) {
        const QString source = tmp.path() + "/twin.txt";
        QVERIFY(writeTestFile(source, "twin"));
        vault->findContainerByPath("/Docs")->addFile(source);
    }
    VYNItem *item = vault->findItem(twin);
    QVERIFY(item);
    item->setUuid(shared);
    item->setSize(vault->findItem("/Docs/a.txt")->getSize());
    item->getParent()->setSaveNeeded();
    QCOMPARE(vault->save(), int(VYNException::NoError));

    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    vault = setup.vault;
    if (sameIndex) {
        // Told as every damaged index, and nothing in it can be deleted.
        QCOMPARE(toldDamage(vault), QStringList { docsIndex });
        VYNItemContainer *docs = vault->findContainerByPath("/Docs");
        QCOMPARE(docs->childCount(), 0);
        QVERIFY(docs->isIndexDamaged());
        QVERIFY(!docs->removeItem("a.txt"));
        QCOMPARE(vault->save(), int(VYNException::NoError));
        QVERIFY(QFile::exists(stored));
        return;
    }
    QVERIFY(toldDamage(vault).isEmpty());
    // The look after the load gives the second item a copy of its own, so that no change
    // through one name reaches the other.
    vault->leftoverCheck().waitForFinished();
    QVERIFY(vault->findItem(twin)->getUuid() != shared);
    QVERIFY(QFile::exists(storageOf(vault, twin)));
    QVERIFY(vault->findContainerByPath("/Docs")->removeItem("a.txt"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(decryptedContent(vault->findItem(twin), tmp.path() + "/out/twin"), plain.value("/Docs/a.txt"));
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    QCOMPARE(decryptedContent(setup.vault->findItem(twin), tmp.path() + "/out/twin2"), plain.value("/Docs/a.txt"));
}
