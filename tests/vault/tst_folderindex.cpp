#include "fileutils.h"
#include "runmark.h"
#include "storedformat.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vyncryptofile.h"
#include "vynexception.h"
#include "vynfile.h"

#include <QBuffer>
#include <QMutexLocker>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <limits>
#include <sys/resource.h>
#include <zlib.h>

namespace {

const QUuid kPlaceholderId(QStringLiteral("{0000000f-0000-0000-0000-00000000000f}"));

// A file record up to its dates: type, parent path, name, id and the two sizes.
QByteArray recordHead(const QString &parentPath, const QString &name, qint64 size)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(1) << parentPath << name << QUuid::createUuid() << size << size;
    return bytes;
}

// The eight fields of a file record as versions 0 to 2 write it.
QByteArray olderRecord(const QString &parentPath, const QString &name, qint64 size, const QDateTime &when)
{
    QByteArray bytes = recordHead(parentPath, name, size);
    VYNDataStream out(&bytes, QIODevice::Append);
    out << when << when;
    return bytes;
}

}

class TestFolderIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void indexHasTheDocumentedLayout();
    void indexPlaceFollowsTheFormat_data();
    void indexPlaceFollowsTheFormat();
    void unchangedFolderWritesNothingButSavesItsSubFolders();
    void indexTimeIsTheFileTime();
    void folderSaveTakesTheSaveMutexFirst();
    void deletedIndexLeavesTheFolderUnloaded();
    void childByIdFollowsEveryChange();
    void indexOfAnotherKeyGivesTwelve();
    void damagedRecordKeepsTheChildren_data();
    void damagedRecordKeepsTheChildren();
    void olderRecordsParseByTheStoredVersion();
    void zoneLessRecordDatesReadAsUtc();
    void versionOneRecordsAttachOnce_data();
    void versionOneRecordsAttachOnce();
    void hugeDeclaredSizeRefusedBeforeAllocating();

private:
    QString vaultDir() const { return tmp.path() + "/vault"; }
    QString indexOf(VYNItemContainer *folder) const
    {
        return VYNItemContainer::getIndexFilePhysicalName(folder, false);
    }
    // A saved vault with /Docs/Letters/b.txt and /Docs/a.txt, loaded again, folders unopened.
    VYNVault *savedAndReopened(VaultSetup &setup);
    // Replaces a folder's index by a payload written here, as format 3 stores it: one byte array
    // holding the compressed records.
    bool writeIndex(VYNItemContainer *folder, const QByteArray &packed, int storedVersion);

    QTemporaryDir tmp;
    VYNKey key;
};

void TestFolderIndex::initTestCase()
{
    QVERIFY(tmp.isValid());
    VYNItemTryLocker::setDefaultTimeout(500);
}

void TestFolderIndex::init()
{
    VaultServices::setMountType(0);
}

void TestFolderIndex::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    QDir(tmp.path()).removeRecursively();
    QDir().mkpath(tmp.path());
}

VYNVault *TestFolderIndex::savedAndReopened(VaultSetup &setup)
{
    VYNVault *vault = setup.create();
    VYNFolder *docs = vault->addFolder("Docs");
    docs->addFolder("Letters")->addFile("b.txt")->setSize(20);
    docs->addFile("a.txt")->setSize(10);
    vault->save();
    vault->saveVaultVersion();
    vault = setup.open(key);
    return vault && vault->load() == 0 ? vault : nullptr;
}

bool TestFolderIndex::writeIndex(VYNItemContainer *folder, const QByteArray &packed, int storedVersion)
{
    VYNCryptoFile file(indexOf(folder));
    const QString header = folder->getInternalPath_imp() + "/";
    if (file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, 1, key, storedVersion, header) != 0)
        return false;
    VYNDataStream out(&file);
    out << packed;
    return out.status() == QDataStream::Ok;
}

void TestFolderIndex::indexHasTheDocumentedLayout()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    VYNFolder *a = vault->addFolder("a");
    VYNFolder *b = a->addFolder("b");
    VYNFile *file = b->addFile("x.txt");
    file->setSize(42);
    QCOMPARE(vault->save(), int(VYNException::NoError));

    const QString path = vaultDir() + "/idx/" + FileUtils::uuidHex(b->getUuid());
    QCOMPARE(indexOf(b), path);
    QDateTime time;
    QString headerName;
    int cipherId = 0;
    QCOMPARE(readFileHeader(path, &time, &headerName, &cipherId, key), 0);
    QCOMPARE(headerName, QString("/a/b/"));
    QCOMPARE(cipherId, 1);

    const StoredCryptoFile stored = readStoredCryptoFile(path, FileHeaderSize, key);
    QVERIFY(stored.ok);
    QCOMPARE(stored.check, VYNCheckConstant);
    QCOMPARE(stored.callerSize, 3u);
    const QByteArray plain = unpackPayload(stored.payload);
    VYNDataStream in(plain);
    const QList<StoredRecord> records = readStoredRecords(in, 3);
    QCOMPARE(records.size(), 1);
    const StoredRecord &r = records.first();
    QCOMPARE(r.type, 1);
    QCOMPARE(r.parentPath, QString("Work/a/b"));
    QCOMPARE(r.name, QString("x.txt"));
    QCOMPARE(r.id, file->getUuid());
    QCOMPARE(r.size, qint64(42));
    QCOMPARE(r.created, file->getCreated());
    QCOMPARE(r.hash, file->getHash());

    // An empty folder: the compressed form of no bytes.
    VYNFolder *empty = vault->addFolder("empty");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    const StoredCryptoFile none = readStoredCryptoFile(indexOf(empty), FileHeaderSize, key);
    QCOMPARE(none.payload, QByteArray::fromHex("0000000400000000"));
}

void TestFolderIndex::indexPlaceFollowsTheFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("inIdx");
    QTest::newRow("format 2") << 2 << false;
    QTest::newRow("format 3") << 3 << true;
}

void TestFolderIndex::indexPlaceFollowsTheFormat()
{
    QFETCH(int, format);
    QFETCH(bool, inIdx);
    FixtureRoot *root = new FixtureRoot;
    TestVault *vault = new TestVault("v", vaultDir(), format);
    root->addItem_imp(vault);
    VYNFolder *folder = vault->addFolder("f");
    const QString hex = FileUtils::uuidHex(folder->getUuid());
    QCOMPARE(indexOf(folder), vaultDir() + (inIdx ? "/idx/" : "/" + hex.left(2) + "/") + hex);
    destroyTree(root);
}

void TestFolderIndex::unchangedFolderWritesNothingButSavesItsSubFolders()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = savedAndReopened(setup);
    QVERIFY(vault);
    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    auto *letters = qobject_cast<VYNItemContainer *>(docs->findChild("Letters"));
    QVERIFY(letters && letters->isLoaded() == false);
    letters->childCount_imp(); // opened, unchanged
    QVERIFY(!docs->isSaveNeeded());

    // Nothing changed: no index is written at all.
    QFile::remove(indexOf(docs));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!QFile::exists(indexOf(docs)));

    // Letters cannot be written once (its temporary name is taken by a folder), Docs can.
    letters->addFile("c.txt");
    const QString blocker = RunMark::tempName(indexOf(letters));
    QVERIFY(QDir().mkpath(blocker));
    QVERIFY(vault->save() != 0);
    QVERIFY(!docs->isSaveNeeded());
    QVERIFY(letters->isSaveNeeded());
    QVERIFY(vault->isSaveNeeded());

    QDir(blocker).removeRecursively();
    QFile::remove(indexOf(docs));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!QFile::exists(indexOf(docs)));
    QVERIFY(!letters->isSaveNeeded());
    const StoredCryptoFile stored = readStoredCryptoFile(indexOf(letters), FileHeaderSize, key);
    VYNDataStream in(unpackPayload(stored.payload));
    QCOMPARE(readStoredRecords(in, 3).size(), 2);
}

void TestFolderIndex::indexTimeIsTheFileTime()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    VYNFolder *docs = vault->addFolder("Docs");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(docs->getIndexTime(), FileUtils::lastModified(indexOf(docs)));
    QVERIFY(vault->isIndexWatched(indexOf(docs)));

    VYNVault *again = savedAndReopened(setup);
    auto *reopened = qobject_cast<VYNItemContainer *>(again->findChild("Docs"));
    QCOMPARE(reopened->childCount_imp(), 2);
    QCOMPARE(reopened->getIndexTime(), FileUtils::lastModified(indexOf(reopened)));
    QVERIFY(again->isIndexWatched(indexOf(reopened)));
}

// The lock order: a vault's save mutex, then the item locks. A thread that keeps it gets a
// folder's write lock while a save of that folder waits for the mutex.
void TestFolderIndex::folderSaveTakesTheSaveMutexFirst()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    VYNFolder *docs = vault->addFolder("Docs");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    docs->addFile("a.txt");

    std::atomic<bool> holding { false };
    std::atomic<int> code { -1 };
    QThread *writer = startThread([&] {
        QMutexLocker saveLock(vault->getSaveMutex());
        holding.store(true);
        QThread::msleep(50); // the save below has started meanwhile
        try {
            VYNItemTryLocker locker(docs, true);
            code.store(0);
        } catch (const VYNException &e) {
            code.store(e.code());
        }
    });
    while (!holding.load())
        QThread::msleep(1);
    QCOMPARE(docs->save(), int(VYNException::NoError));
    QVERIFY(writer->wait(5000));
    delete writer;
    QCOMPARE(code.load(), 0);
    QVERIFY(!docs->isSaveNeeded());
    const StoredCryptoFile stored = readStoredCryptoFile(indexOf(docs), FileHeaderSize, key);
    VYNDataStream in(unpackPayload(stored.payload));
    QCOMPARE(readStoredRecords(in, 3).size(), 1);
}

// The journal finds what an fsync changed by id: a stale entry would leave a change out.
void TestFolderIndex::childByIdFollowsEveryChange()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = setup.create();
    VYNFolder *docs = vault->addFolder("Docs");
    VYNFile *kept = docs->addFile("kept.txt");
    VYNFile *edited = docs->addFile("edited.txt");
    VYNFile *removed = docs->addFile("removed.txt");
    const QUuid removedId = removed->getUuid();
    const QUuid before = edited->getUuid();
    const QUuid after = QUuid::createUuid();

    VYNItemTryLocker locker(docs, true);
    edited->setUuid(after);
    QVERIFY(docs->removeItem_imp(removed));
    QCOMPARE(docs->childById_imp(kept->getUuid()), kept);
    QCOMPARE(docs->childById_imp(after), edited);
    QVERIFY(!docs->childById_imp(before));
    QVERIFY(!docs->childById_imp(removedId));

    // A record that damage gave a sibling's id: the first in list order, as a walk would find.
    VYNFile *twin = docs->addFile_imp("twin.txt");
    twin->setUuid(kept->getUuid());
    QCOMPARE(docs->childById_imp(kept->getUuid()), kept);
}

void TestFolderIndex::deletedIndexLeavesTheFolderUnloaded()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = savedAndReopened(setup);
    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    QFile::remove(indexOf(docs));
    LogCapture log;
    QCOMPARE(docs->load(), int(VYNException::GeneralError));
    QVERIFY(!docs->isLoaded());
    QCOMPARE(docs->childCount_imp(), 0);
    QVERIFY(log.count('E', "could not read index file. crypto read returned") >= 1);
}

void TestFolderIndex::indexOfAnotherKeyGivesTwelve()
{
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = savedAndReopened(setup);
    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    const QUuid id = docs->getUuid();
    const QString docsIndex = indexOf(docs);

    // The same folder id saved by a vault with another key, its index copied over.
    VYNKey other;
    VaultSetup second(tmp.path() + "/other", other);
    VYNVault *foreign = second.create();
    foreign->addFolder("Docs")->setUuid(id);
    QCOMPARE(foreign->save(), int(VYNException::NoError));
    QFile::remove(docsIndex);
    QVERIFY(QFile::copy(tmp.path() + "/other/idx/" + FileUtils::uuidHex(id), docsIndex));

    QCOMPARE(docs->load(), int(VYNException::WrongKey));
    QVERIFY(!docs->isLoaded());
}

void TestFolderIndex::damagedRecordKeepsTheChildren_data()
{
    QTest::addColumn<QByteArray>("damaged");
    // Where the damaged record holds this id, the test puts the folder's (0), the vault's (1) or
    // that of the record before it (2).
    QTest::addColumn<int>("idAbove");
    QByteArray otherType;
    VYNDataStream(&otherType, QIODevice::WriteOnly) << qint32(5) << QString("Work/Docs");
    // No date, no time and a zone nobody knows: no instant to read.
    QByteArray noInstant = recordHead("Work/Docs", "when.txt", 1);
    noInstant += storedDateBytes(std::numeric_limits<qint64>::min(), 0xFFFFFFFFu, 3, "No/Such_Zone");
    noInstant += storedDateBytes(QDate(2020, 1, 1).toJulianDay(), 0, 1) + QByteArray(4, 0);
    QByteArray loop;
    {
        VYNDataStream out(&loop, QIODevice::WriteOnly);
        const QDateTime when(QDate(2020, 1, 1), QTime(0, 0));
        out << qint32(2) << QString("Work/Docs") << QString("Loop") << kPlaceholderId << qint64(0) << qint64(0) << when
            << when << quint32(0);
    }
    QTest::newRow("record of another type") << otherType << -1;
    QTest::newRow("date of no instant") << noInstant << -1;
    // Its index would be the one being read: a walk over the tree would load it without end.
    QTest::newRow("folder with the folder's own id") << loop << 0;
    QTest::newRow("folder with the vault's id") << loop << 1;
    // Two items would name one stored id: a deletion of one would take the other's data.
    QTest::newRow("second record with the first one's id") << loop << 2;
}

void TestFolderIndex::damagedRecordKeepsTheChildren()
{
    QFETCH(QByteArray, damaged);
    QFETCH(int, idAbove);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = savedAndReopened(setup);
    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    QCOMPARE(docs->childCount_imp(), 2);
    VYNItem *letters = docs->childAt_imp(0);
    const VYNItem *named[] = { docs, vault, letters };
    if (idAbove >= 0)
        damaged.replace(kPlaceholderId.toRfc4122(), named[idAbove]->getUuid().toRfc4122());

    // The first record matches a child, the second is damaged.
    QByteArray records;
    {
        VYNDataStream out(&records, QIODevice::WriteOnly);
        letters->serialize_imp(out, 3);
    }
    QVERIFY(writeIndex(docs, qCompress(records + damaged, 6), 3));
    try {
        docs->load();
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(e.code(), 1);
        QCOMPARE(QString(e.what()), QString("Invalid class name in archive."));
    }
    QCOMPARE(docs->childCount_imp(), 2);
    QCOMPARE(docs->childAt_imp(0), letters);
    QCOMPARE(docs->childAt_imp(1)->getName(), QString("a.txt"));
    QCOMPARE(docs->findChild("a.txt"), docs->childAt_imp(1));
}

void TestFolderIndex::olderRecordsParseByTheStoredVersion()
{
    // A format 3 place holding records of the eight-field form, as an older writer left them.
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = savedAndReopened(setup);
    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    const QByteArray records = olderRecord("Work/Docs", "old.txt", 9, QDateTime(QDate(2015, 1, 2), QTime(3, 4)));
    QVERIFY(writeIndex(docs, qCompress(records, 6), 2));
    QCOMPARE(docs->load(), int(VYNException::NoError));
    QCOMPARE(docs->childCount_imp(), 1);
    QCOMPARE(docs->childAt_imp(0)->getName(), QString("old.txt"));
    QCOMPARE(docs->childAt_imp(0)->getSize(), qint64(9));
}

void TestFolderIndex::zoneLessRecordDatesReadAsUtc()
{
    // Dates whose zone is unknown, or whose timeSpec byte is damaged: Qt would read them but
    // crash writing them again, at the next save of the folder.
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = savedAndReopened(setup);
    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    const QDate day(2016, 2, 29);
    QByteArray records = recordHead("Work/Docs", "dated.txt", 4);
    records += storedDateBytes(day.toJulianDay(), 8 * 3600 * 1000, 3, "No/Such_Zone");
    records += storedDateBytes(day.toJulianDay(), 9 * 3600 * 1000, 7) + QByteArray(4, 0);
    QVERIFY(writeIndex(docs, qCompress(records, 6), 3));
    QCOMPARE(docs->load(), int(VYNException::NoError));
    VYNItem *dated = docs->findChild("dated.txt");
    QVERIFY(dated);
    QCOMPARE(dated->getCreated(), QDateTime(day, QTime(8, 0), Qt::UTC));
    QCOMPARE(dated->getCreated().timeSpec(), Qt::UTC);
    QCOMPARE(dated->getModified(), QDateTime(day, QTime(9, 0), Qt::UTC));

    docs->setSaveNeeded();
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(docs->load(), int(VYNException::NoError));
    QCOMPARE(docs->findChild("dated.txt")->getCreated(), QDateTime(day, QTime(8, 0), Qt::UTC));
}

void TestFolderIndex::versionOneRecordsAttachOnce_data()
{
    QTest::addColumn<QString>("parentPath");
    QTest::newRow("the folder itself") << "Docs";
    QTest::newRow("a sub-folder of it") << "Docs/Letters";
    QTest::newRow("the folder from the vault") << "Work/Docs";
}

void TestFolderIndex::versionOneRecordsAttachOnce()
{
    // A folder index of version 1 (only "index.dat" had records of that form) whose parent path
    // resolves inside the folder: the record once was attached there and installed as a child as
    // well, then freed with the old children while the folder still listed it.
    QFETCH(QString, parentPath);
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = savedAndReopened(setup);
    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    const QByteArray records = olderRecord(parentPath, "once.txt", 3, QDateTime(QDate(2011, 4, 5), QTime(6, 7)));
    QVERIFY(writeIndex(docs, qCompress(records, 6), 1));
    QCOMPARE(docs->load(), int(VYNException::NoError));
    QCOMPARE(docs->childCount_imp(), 1);
    const QPointer<VYNItem> once = docs->childAt_imp(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(once);
    QCOMPARE(once->getName(), QString("once.txt"));
    QCOMPARE(once->getParent(), docs);
    docs->setSaveNeeded();
    QCOMPARE(vault->save(), int(VYNException::NoError));
}

void TestFolderIndex::hugeDeclaredSizeRefusedBeforeAllocating()
{
    // A real zlib stream of 256 MiB of zero bytes (about 256 KiB of file) whose size field
    // declares nearly 2 GiB: qUncompress allocated that and unpacked the stream into it.
    VaultSetup setup(vaultDir(), key);
    VYNVault *vault = savedAndReopened(setup);
    auto *docs = qobject_cast<VYNItemContainer *>(vault->findChild("Docs"));
    QCOMPARE(docs->childCount_imp(), 2);
    QByteArray packed = QByteArray::fromHex("7fffff00");
    {
        const QByteArray zeros(64 * 1024, 0);
        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        z_stream zs = {};
        QCOMPARE(deflateInit(&zs, Z_BEST_COMPRESSION), Z_OK);
        for (int i = 0; i < 4096; ++i) {
            zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
            zs.avail_in = uInt(zeros.size());
            const int flush = i == 4095 ? Z_FINISH : Z_NO_FLUSH;
            do {
                zs.next_out = reinterpret_cast<Bytef *>(chunk.data());
                zs.avail_out = uInt(chunk.size());
                deflate(&zs, flush);
                packed.append(chunk.constData(), chunk.size() - int(zs.avail_out));
            } while (zs.avail_out == 0);
        }
        deflateEnd(&zs);
    }
    QVERIFY(packed.size() < 1024 * 1024);
    QVERIFY(writeIndex(docs, packed, 3));

    rusage before = {};
    getrusage(RUSAGE_SELF, &before);
    bool refused = false;
    try {
        refused = docs->load() != 0;
    } catch (const VYNException &) {
        refused = true;
    }
    rusage after = {};
    getrusage(RUSAGE_SELF, &after);
    QVERIFY(refused);
    const long grownKiB = after.ru_maxrss - before.ru_maxrss;
    QVERIFY2(grownKiB < 32 * 1024, qPrintable(QString("peak grew by %1 KiB").arg(grownKiB)));
    QCOMPARE(docs->childCount_imp(), 2);
}

KW_TEST_GUILESS_MAIN(TestFolderIndex)
#include "tst_folderindex.moc"
