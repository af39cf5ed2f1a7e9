// The index repair: entries whose stored file is surely gone go, stored files that no entry
// names come back from their headers, nothing stored is deleted, and outside names stay inside.

#include "fileutils.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vaultwritelock.h"
#include "vynciphers.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynvault.h"
#include "vynvaultrepair.h"
#include "watchedvault.h"

#include <QDirIterator>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime headerTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC);

// Every item below the container: path, type, id and sizes, in path order.
QStringList treeOf(VYNItemContainer *container, const QString &prefix = QString())
{
    QStringList lines;
    for (int i = 0; VYNItem *child = container->childAt(i); ++i) {
        const QString path = prefix + "/" + child->getName();
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(path)
                     .arg(child->type())
                     .arg(FileUtils::uuidHex(child->getUuid()))
                     .arg(child->type() == VYNItem::TypeFile ? child->getSize() : 0)
                     .arg(child->type() == VYNItem::TypeFile ? child->getPhysicalSize() : 0);
        if (auto *folder = qobject_cast<VYNItemContainer *>(child))
            lines << treeOf(folder, path);
    }
    lines.sort();
    return lines;
}

// Every file below the folder with its bytes' hash.
QMap<QString, QByteArray> filesBelow(const QString &dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().startsWith(".run-"))
            continue; // the lock of the run that has the vault loaded, while it is
        if (QFileInfo(path).isSymLink())
            files.insert(path, "link");
        else
            files.insert(path, QCryptographicHash::hash(readTestFile(path), QCryptographicHash::Md5));
    }
    return files;
}

// A repair that sees one storage folder as an unreadable one: empty.
class BlindRepair : public VYNVaultRepair
{
public:
    BlindRepair(VYNVault *vault, const QString &blind)
        : VYNVaultRepair(vault)
        , blind(blind)
    {
    }

protected:
    QFileInfoList storageEntries(const QString &folder) override
    {
        return folder == blind ? QFileInfoList() : VYNVaultRepair::storageEntries(folder);
    }

private:
    QString blind;
};

} // namespace

class TestVynVaultRepair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void intactVaultChangesNothing_data();
    void intactVaultChangesNothing();
    void deletedStoredFileDropsOnlyItsItem();
    void orphanComesBack_data();
    void orphanComesBack();
    void lostEntryComesBackWithItsData();
    void removedItemStaysRemoved();
    void notStoredFilesAreLeftAlone();
    void outsideNamesStayInside_data();
    void outsideNamesStayInside();
    void formatTwoVaultWithoutIndexComesBackWhole();
    void unloadedVaultWithoutIndexIsRebuilt();
    void unloadedVaultWithIndexIsRefused();
    void unusableVaultFolderIsRefused_data();
    void unusableVaultFolderIsRefused();
    void unreadableStorageFolderDropsNothing();
    void missingFolderIndexIsWrittenAgain();
    void unreadableFolderIndexIsSetAside();
    void cancelEndsTheOrphanPass();
    void folderLockedElsewhereThrows();
    void vaultWrittenElsewhereIsNotRepaired();
    void unloadDuringEventsStops();

private:
    QString dir() const { return tmp.path() + "/vault"; }
    // /top.txt and /a/b/keep.txt, stored and saved, then loaded again from disk (folders unread).
    VYNVault *sampleVault(VaultSetup &setup, int format = 3);
    QString storageOf(VYNVault *vault, const QString &path)
    {
        return qobject_cast<VYNFile *>(vault->findItem(path))->getFullPhysicalFileName();
    }
    // A stored file no entry names, its header naming name.
    QString writeOrphan(VYNVault *vault, const QString &name, int dataSize = 100, QUuid id = QUuid());
    int repair(VYNVault *vault, QStringList *lines = nullptr);
    // The saved index, loaded into a fresh vault object, shows the tree that was in memory.
    void verifyReloads(VaultSetup &setup);

    QTemporaryDir tmp;
    VYNKey key;
};

void TestVynVaultRepair::initTestCase()
{
    QVERIFY(tmp.isValid());
}

void TestVynVaultRepair::init()
{
    VaultServices::reset();
    VaultServices::setMountType(0);
    VYNVault::setTiming(shortTiming(60000, 60000));
    VYNItemTryLocker::setDefaultTimeout(2000);
}

void TestVynVaultRepair::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    VYNVault::setTiming(VaultTiming());
    VYNItemTryLocker::setDefaultTimeout(20000);
    QDir(tmp.path()).removeRecursively();
    QDir().mkpath(tmp.path());
}

VYNVault *TestVynVaultRepair::sampleVault(VaultSetup &setup, int format)
{
    VYNVault *vault = format == 2 ? formatTwoVault(setup) : setup.create();
    if (!vault || vault->saveVaultVersion())
        return nullptr;
    const QString top = tmp.path() + "/top.txt";
    const QString keep = tmp.path() + "/keep.txt";
    writeTestFile(top, randomBytes(3000, 1));
    writeTestFile(keep, randomBytes(2000, 3));
    vault->addFile(top)->encrypt(top);
    VYNFolder *b = vault->addFolder("a")->addFolder("b");
    b->addFile(keep)->encrypt(keep);
    if (vault->save() != VYNException::NoError || !setup.open(key) || setup.vault->load() != VYNException::NoError)
        return nullptr;
    return setup.vault;
}

QString TestVynVaultRepair::writeOrphan(VYNVault *vault, const QString &name, int dataSize, QUuid id)
{
    if (id.isNull())
        id = QUuid::createUuid();
    const QString path = VYNFile::storagePath(vault->getVaultDir(), id);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QByteArray iv;
    if (!file.open(QIODevice::WriteOnly) || generateIV(&iv) != 0
        || writeFileHeader(&file, iv.constData(), headerTime, name, vault->getCipherId(), vault->getKey()) != 0)
        return QString();
    file.write(randomBytes(dataSize, 2));
    return path;
}

int TestVynVaultRepair::repair(VYNVault *vault, QStringList *lines)
{
    VYNVaultRepair repair(vault);
    repair.flushIntervalMs = 0;
    repair.onLines = [lines](const QString &text) {
        if (lines)
            *lines << text.split('\n');
    };
    return repair.run();
}

void TestVynVaultRepair::verifyReloads(VaultSetup &setup)
{
    const QStringList before = treeOf(setup.vault);
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    QCOMPARE(treeOf(setup.vault), before);
}

void TestVynVaultRepair::intactVaultChangesNothing_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("format 3") << 3;
    // Its folder indexes lie among the stored files: the folders of the tree name them.
    QTest::newRow("format 2") << 2;
}

void TestVynVaultRepair::intactVaultChangesNothing()
{
    QFETCH(int, format);
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup, format);
    QVERIFY(vault);
    const QStringList tree = treeOf(vault);
    const QMap<QString, QByteArray> files = filesBelow(dir());

    QStringList lines;
    VYNVaultRepair run(vault);
    run.flushIntervalMs = 0;
    run.onLines = [&lines](const QString &text) { lines << text.split('\n'); };
    QCOMPARE(run.run(), int(VYNVaultRepair::Done));
    QCOMPARE(lines.first(), QStringLiteral("Start repair index file"));
    QVERIFY(lines.contains("Work/top.txt"));
    QVERIFY(lines.contains("Work/a/b/keep.txt"));
    QCOMPARE(run.counts().removed + run.counts().restored + run.counts().created + run.counts().skipped, 0);
    QCOMPARE(treeOf(vault), tree);
    QMap<QString, QByteArray> after = filesBelow(dir());
    after.remove(dir() + "/index.dat");
    QMap<QString, QByteArray> expected = files;
    expected.remove(dir() + "/index.dat");
    QCOMPARE(after, expected);
    verifyReloads(setup);
}

void TestVynVaultRepair::deletedStoredFileDropsOnlyItsItem()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    // The entry whose stored file is gone comes after one of the same name whose stored file is
    // there: a removal by name would take the first.
    VYNItemContainer *b = vault->findContainerByPath("/a/b");
    QCOMPARE(b->childCount(), 1);
    VYNItem *kept = b->childAt(0);
    VYNFile *gone = b->newFile();
    gone->setName_imp("keep.txt");
    QVERIFY(!QFile::exists(gone->getFullPhysicalFileName()));
    const QMap<QString, QByteArray> files = filesBelow(dir());

    QStringList lines;
    QCOMPARE(repair(vault, &lines), int(VYNVaultRepair::Done));
    QVERIFY2(b->childCount() == 1, qPrintable(lines.join('|')));
    QCOMPARE(b->childAt(0), kept);
    QVERIFY(vault->findItem("/top.txt"));
    QVERIFY(lines.contains("Removed the entry Work/a/b/keep.txt: its stored file is missing"));
    // Every stored file is still there.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!it.key().endsWith(".dat") && !it.key().contains("/idx/"))
            QVERIFY2(QFile::exists(it.key()), qPrintable(it.key()));
    }
    verifyReloads(setup);
}

void TestVynVaultRepair::orphanComesBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("created");
    QTest::newRow("into folders there") << "/a/b/r.txt"
                                        << "";
    QTest::newRow("into folders made") << "/x/y/r.txt"
                                       << "/x,/x/y";
    QTest::newRow("at the top") << "/r.txt"
                                << "";
    QTest::newRow("without the first slash") << "a/r.txt"
                                             << "";
}

void TestVynVaultRepair::orphanComesBack()
{
    QFETCH(QString, name);
    QFETCH(QString, created);
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QString stored = writeOrphan(vault, name, 1000);
    QVERIFY(!stored.isEmpty());

    QStringList lines;
    QCOMPARE(repair(vault, &lines), int(VYNVaultRepair::Done));
    const QString path = name.startsWith('/') ? name : "/" + name;
    auto *file = qobject_cast<VYNFile *>(vault->findItem(path));
    QVERIFY(file);
    QCOMPARE(file->getFullPhysicalFileName(), stored);
    QCOMPARE(file->getSize(), qint64(1000));
    QCOMPARE(file->getPhysicalSize(), qint64(1512));
    QCOMPARE(file->getCreated(), headerTime);
    QVERIFY(lines.contains(QStringLiteral("Restored %1").arg(name)));
    for (const QString &folder : created.split(',', Qt::SkipEmptyParts))
        QVERIFY(lines.contains("Created the folder " + folder));
    QVERIFY(vault->findItem("/a/b/keep.txt"));
    verifyReloads(setup);
}

void TestVynVaultRepair::lostEntryComesBackWithItsData()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    // An index saved without the entry, its stored file left: what a crash between the two leaves.
    VYNItem *keep = vault->findItem("/a/b/keep.txt");
    const QUuid id = keep->getUuid();
    const QDateTime created = keep->getCreated();
    VYNItemContainer *b = keep->getParent();
    {
        VYNItemTryLocker locker(b, true);
        b->freeChild(keep);
    }
    deleteDisposedItems();
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    QVERIFY(!setup.vault->findItem("/a/b/keep.txt"));

    QCOMPARE(repair(setup.vault), int(VYNVaultRepair::Done));
    VYNItem *back = setup.vault->findItem("/a/b/keep.txt");
    QVERIFY(back);
    QCOMPARE(back->getUuid(), id);
    QCOMPARE(back->getSize(), qint64(2000));
    // The header's time: that of the encryption, right after the item was made.
    QVERIFY(qAbs(back->getCreated().secsTo(created)) <= 5);
    QCOMPARE(decryptedContent(back, tmp.path() + "/out/keep.txt"), randomBytes(2000, 3));
    verifyReloads(setup);
}

void TestVynVaultRepair::removedItemStaysRemoved()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    // Removed and not saved yet: its stored file waits for the next save.
    const QString stored = storageOf(vault, "/top.txt");
    QVERIFY(vault->removeItem(QStringLiteral("top.txt")));
    QCOMPARE(vault->pendingDeletionCount(), 1);
    QVERIFY(QFile::exists(stored));

    QStringList lines;
    QCOMPARE(repair(vault, &lines), int(VYNVaultRepair::Done));
    QVERIFY(!vault->findItem("/top.txt"));
    QVERIFY(!QFile::exists(stored));
    QCOMPARE(vault->pendingDeletionCount(), 0);
    verifyReloads(setup);
}

void TestVynVaultRepair::notStoredFilesAreLeftAlone()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QString sub = dir() + "/ab";
    QDir().mkpath(sub);
    const QString orphan = writeOrphan(vault, "/lost.txt");
    QVERIFY(writeTestFile(sub + "/" + QString(31, 'a'), "31"));
    QVERIFY(writeTestFile(sub + "/" + QString(33, 'a'), "33"));
    QVERIFY(writeTestFile(sub + "/ab" + QString(30, 'c') + ".dat", "suffix"));
    QVERIFY(writeTestFile(dir() + "/idx/" + QString(32, 'e'), "index"));
    QVERIFY(writeTestFile(sub + "/ab" + QString(30, 'd'), "short"));
    // A planted link to a stored file of ours: adopted, it would share that file's data.
    QVERIFY(QFile::link(orphan, sub + "/ab" + QString(30, 'f')));
    // A storage folder that is a link to one elsewhere, holding a stored file of its name.
    // Named after no storage folder the sample's random ids already made.
    QString linked = QStringLiteral("cd");
    for (int i = 0; QFileInfo::exists(dir() + "/" + linked); ++i)
        linked = QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0'));
    const QString elsewhere = tmp.path() + "/elsewhere";
    QDir().mkpath(elsewhere);
    QVERIFY(QFile::copy(orphan, elsewhere + "/" + linked + QString(30, '1')));
    QVERIFY(QFile::link(elsewhere, dir() + "/" + linked));
    const QMap<QString, QByteArray> files = filesBelow(dir());
    const QStringList tree = treeOf(vault);

    QStringList lines;
    VYNVaultRepair run(vault);
    run.flushIntervalMs = 0;
    run.onLines = [&lines](const QString &text) { lines << text.split('\n'); };
    QCOMPARE(run.run(), int(VYNVaultRepair::Done));
    QCOMPARE(run.counts().restored, 1);
    QCOMPARE(run.counts().skipped, 3);
    QVERIFY(lines.contains(QStringLiteral("Skipped %1: it is a link").arg(sub + "/ab" + QString(30, 'f'))));
    QVERIFY(lines.contains(QStringLiteral("Skipped %1: it is a link").arg(dir() + "/" + linked)));
    QVERIFY(
        lines.contains(QStringLiteral("Skipped %1: its header cannot be read").arg(sub + "/ab" + QString(30, 'd'))));
    // The closing line names each of them, not their count alone.
    for (const QString &skipped :
        { sub + "/ab" + QString(30, 'f'), dir() + "/" + linked, sub + "/ab" + QString(30, 'd') })
        QVERIFY2(run.lastLine().contains(QDir::toNativeSeparators(skipped)), qPrintable(run.lastLine()));
    QStringList expected = tree;
    expected << treeOf(vault).filter("/lost.txt");
    expected.sort();
    QCOMPARE(treeOf(vault), expected);
    QMap<QString, QByteArray> after = filesBelow(dir());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!it.key().endsWith("/index.dat"))
            QCOMPARE(after.value(it.key()), it.value());
    }
}

void TestVynVaultRepair::outsideNamesStayInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("landsAt");
    QTest::newRow("parent part") << "/../x"
                                 << "its stored name /../x is no safe path"
                                 << "";
    QTest::newRow("empty part") << "/a//x"
                                << "its stored name /a//x is no safe path"
                                << "";
    QTest::newRow("dot part") << "/./x"
                              << "its stored name /./x is no safe path"
                              << "";
    QTest::newRow("nothing") << "/"
                             << "its stored name / is no safe path"
                             << "";
    QTest::newRow("through a file") << "/top.txt/x"
                                    << "its folder path /top.txt passes through a file"
                                    << "";
    QTest::newRow("folder entry naming a file") << "/a/b/keep.txt/"
                                                << "a file has the name of the folder /a/b/keep.txt/"
                                                << "";
    QTest::newRow("name taken") << "/a/b/keep.txt"
                                << ""
                                << "/a/b/keep.txt_1";
}

void TestVynVaultRepair::outsideNamesStayInside()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QFETCH(QString, landsAt);
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QString stored = writeOrphan(vault, name);
    const QStringList tree = treeOf(vault);
    const QUuid keepId = vault->findItem("/a/b/keep.txt")->getUuid();

    QStringList lines;
    QCOMPARE(repair(vault, &lines), int(VYNVaultRepair::Done));
    if (!reason.isEmpty()) {
        QVERIFY2(lines.contains(QStringLiteral("Skipped %1: %2").arg(stored, reason)), qPrintable(lines.join('|')));
        QCOMPARE(treeOf(vault), tree);
    } else {
        QVERIFY(lines.contains(QStringLiteral("Restored %1 as keep.txt_1: the name was taken").arg(name)));
        QCOMPARE(qobject_cast<VYNFile *>(vault->findItem(landsAt))->getFullPhysicalFileName(), stored);
    }
    QCOMPARE(vault->findItem("/a/b/keep.txt")->getUuid(), keepId);
    QVERIFY(QFile::exists(stored));
    verifyReloads(setup);
}

void TestVynVaultRepair::formatTwoVaultWithoutIndexComesBackWhole()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup, 2);
    QVERIFY(vault);
    const QStringList tree = treeOf(vault);
    const QDateTime modified = vault->findItem("/a/b/keep.txt")->getModified();
    QVERIFY(QFile::remove(dir() + "/index.dat"));
    QVERIFY(setup.open(key));

    QStringList lines;
    QCOMPARE(repair(setup.vault, &lines), int(VYNVaultRepair::Done));
    // The folders come back from their own indexes: ids, files and their dates as they were.
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    QCOMPARE(treeOf(setup.vault), tree);
    QCOMPARE(setup.vault->findItem("/a/b/keep.txt")->getModified(), modified);
}

void TestVynVaultRepair::unloadedVaultWithoutIndexIsRebuilt()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QStringList tree = treeOf(vault);
    const QMap<QString, QByteArray> files = filesBelow(dir());
    QVERIFY(QFile::remove(dir() + "/index.dat"));
    QVERIFY(setup.open(key));

    QCOMPARE(repair(setup.vault), int(VYNVaultRepair::Done));
    QVERIFY(!setup.vault->isLoaded());
    QVERIFY(setup.vault->findItem("/top.txt"));
    QVERIFY(setup.vault->findItem("/a/b/keep.txt"));
    // No stored file is deleted; the old indexes of the folders made anew (a, a/b) go once the
    // rebuilt index is saved, and nothing else.
    QCOMPARE(treeOf(setup.vault).size(), tree.size());
    QStringList removed;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!it.key().endsWith("/index.dat") && !QFile::exists(it.key()))
            removed << it.key();
    }
    QCOMPARE(removed.size(), 2);
    for (const QString &path : qAsConst(removed))
        QVERIFY2(path.contains("/idx/"), qPrintable(path));
    verifyReloads(setup);
}

void TestVynVaultRepair::unloadedVaultWithIndexIsRefused()
{
    VaultSetup setup(dir(), key);
    QVERIFY(sampleVault(setup));
    writeOrphan(setup.vault, "/lost.txt");
    QVERIFY(setup.open(key));
    const QMap<QString, QByteArray> files = filesBelow(dir());

    VYNVaultRepair run(setup.vault);
    QCOMPARE(run.run(), int(VYNVaultRepair::Refused));
    QVERIFY(run.message().contains("log on to the vault"));
    QCOMPARE(filesBelow(dir()), files);
    QCOMPARE(setup.vault->childCount(), 0);
}

void TestVynVaultRepair::unusableVaultFolderIsRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("no path") << "";
    QTest::newRow("missing") << "missing";
    QTest::newRow("empty") << "empty";
}

void TestVynVaultRepair::unusableVaultFolderIsRefused()
{
    QFETCH(QString, folder);
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QStringList tree = treeOf(vault);
    QDir().mkpath(tmp.path() + "/empty");
    vault->setVaultDir(folder.isEmpty() ? QString() : tmp.path() + "/" + folder);

    VYNVaultRepair run(vault);
    QCOMPARE(run.run(), int(VYNVaultRepair::Refused));
    QVERIFY(run.message().contains("missing, empty or cannot be read"));
    QCOMPARE(treeOf(vault), tree);
    vault->setVaultDir(dir());
}

void TestVynVaultRepair::unreadableStorageFolderDropsNothing()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QStringList tree = treeOf(vault);
    const QString storage = storageOf(vault, "/a/b/keep.txt");

    BlindRepair run(vault, QFileInfo(storage).absolutePath());
    QCOMPARE(run.run(), int(VYNVaultRepair::Done));
    QCOMPARE(run.counts().removed, 0);
    QCOMPARE(treeOf(vault), tree);
}

void TestVynVaultRepair::missingFolderIndexIsWrittenAgain()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    VYNItemContainer *a = vault->findContainerByPath("/a");
    QVERIFY(a->childCount() == 1);
    const QString index = VYNItemContainer::getIndexFilePhysicalName(a, false);
    QVERIFY(QFile::remove(index));

    QStringList lines;
    QCOMPARE(repair(vault, &lines), int(VYNVaultRepair::Done));
    QVERIFY2(lines.contains("Index of folder /a written again"), qPrintable(lines.join('|')));
    QVERIFY(QFile::exists(index));
    verifyReloads(setup);
}

void TestVynVaultRepair::unreadableFolderIndexIsSetAside()
{
    VaultSetup setup(dir(), key);
    QVERIFY(sampleVault(setup));
    const QString index = VYNItemContainer::getIndexFilePhysicalName(setup.vault->findContainerByPath("/a/b"), false);
    const QUuid keepId = setup.vault->findItem("/a/b/keep.txt")->getUuid();
    // Loaded again with folder b never read, its index then damaged.
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    QVERIFY(writeTestFile(index, QByteArray(600, 'z')));
    writeOrphan(setup.vault, "/a/b/r.txt");

    QStringList lines;
    VYNVaultRepair run(setup.vault);
    run.flushIntervalMs = 0;
    run.onLines = [&lines](const QString &text) { lines << text.split('\n'); };
    QCOMPARE(run.run(), int(VYNVaultRepair::Done));
    // Kept beside itself, and b rebuilt from the stored files that name it.
    const QStringList aside
        = QDir(QFileInfo(index).absolutePath()).entryList({ QFileInfo(index).fileName() + ".damaged-*" });
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readTestFile(QFileInfo(index).absolutePath() + "/" + aside.first()), QByteArray(600, 'z'));
    QVERIFY2(
        lines.contains(QStringLiteral("The index %1 cannot be read: set aside as %2, rebuilt from the stored files")
                           .arg(index, QFileInfo(index).absolutePath() + "/" + aside.first())),
        qPrintable(lines.join('|')));
    QCOMPARE(run.counts().skipped, 0);
    QCOMPARE(run.lastLine(), QStringLiteral("Repair completed successfully."));
    QVERIFY(setup.vault->findItem("/a/b/r.txt"));
    QCOMPARE(setup.vault->findItem("/a/b/keep.txt")->getUuid(), keepId);
    QCOMPARE(
        decryptedContent(setup.vault->findItem("/a/b/keep.txt"), tmp.path() + "/out/keep.txt"), randomBytes(2000, 3));
    verifyReloads(setup);
}

void TestVynVaultRepair::cancelEndsTheOrphanPass()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    for (const char *name : { "/o1.txt", "/o2.txt", "/o3.txt" })
        writeOrphan(vault, name);

    int asked = 0;
    VYNVaultRepair run(vault);
    run.cancelled = [&asked] { return ++asked > 1; };
    QCOMPARE(run.run(), int(VYNVaultRepair::Done));
    QVERIFY(run.wasCancelled());
    QCOMPARE(run.counts().restored, 1);
    QCOMPARE(vault->childCount(), 3);
    verifyReloads(setup);
}

void TestVynVaultRepair::folderLockedElsewhereThrows()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    VYNItemContainer *b = vault->findContainerByPath("/a/b");
    writeOrphan(vault, "/a/b/r.txt");
    VYNItemTryLocker::setDefaultTimeout(200);
    QSemaphore held;
    QSemaphore release;
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(b, true, 2000);
        held.release();
        release.acquire();
    });
    held.acquire();
    int code = 0;
    try {
        repair(vault);
    } catch (const VYNException &e) {
        code = e.code();
    }
    release.release();
    holder->wait();
    delete holder;
    QCOMPARE(code, int(VYNException::Locked));
}

// Another copy of the program writes the vault: a repair is refused before it writes anything,
// an orphan that it would take back included.
void TestVynVaultRepair::vaultWrittenElsewhereIsNotRepaired()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    vault->unload();
    VaultWriteLock otherCopy;
    QCOMPARE(otherCopy.take(dir()), VaultWriteLock::Held);
    QCOMPARE(vault->load(), 0);
    QVERIFY(vault->isWrittenElsewhere());
    QVERIFY(!writeOrphan(vault, "/a/orphan.txt").isEmpty());
    const QMap<QString, QByteArray> before = folderBytes(dir());
    int code = 0;
    try {
        repair(vault);
    } catch (const VYNException &e) {
        code = e.code();
    }
    QCOMPARE(code, int(VYNException::WriteProtected));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(folderBytes(dir()), before);
}

void TestVynVaultRepair::unloadDuringEventsStops()
{
    VaultSetup setup(dir(), key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    writeOrphan(vault, "/lost.txt");
    VYNVaultRepair run(vault);
    run.flushIntervalMs = 0;
    // What the lock does while the repair lets events run.
    run.onLines = [vault](const QString &) {
        if (vault->isLoaded())
            vault->unload();
    };
    QCOMPARE(run.run(), int(VYNVaultRepair::Stopped));
    QVERIFY(!run.message().isEmpty());
    deleteDisposedItems();
}

KW_TEST_MAIN(TestVynVaultRepair)
#include "tst_vynvaultrepair.moc"
