/*
 * Exercises the root that holds the vaults, along with the encrypted list file that remembers them
 * between logons. Two pieces of state live on that one shared root and move separately: its child
 * vaults and its vaultList of entries. A child made by the addVault helper gets no entry until
 * addVaultItem is called, and an entry becomes a child only when loadVaultList reads it from a
 * file. saveToFile and readVaultFile carry the list alone. Because the same root serves all the
 * tests, cleanup has to empty both pieces before the next one starts.
 */
#include "fakedrives.h"
#include "fileutils.h"
#include "testmain.h"
#include "testutil.h"
#include "utils.h"
#include "vaultservices.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynsettings.h"
#include "vynstickmanager.h"
#include "vynvault.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The id is new on each call and the key is whatever a default-constructed entry holds, so tests
// that need to compare an entry later must keep a copy of it rather than build it again with the
// same arguments.
VYNFileSystemEntry makeEntry(const QString &name, const QString &path, VaultType type, const QString &driveOrHost)
{
    VYNFileSystemEntry entry;
    entry.id = QUuid::createUuid();
    entry.name = name;
    entry.path = path;
    entry.vaultType = type;
    entry.driveOrHost = driveOrHost;
    entry.cipherId = CipherAes256;
    return entry;
}

// Names come in child order, so a comparison with a list checks the order as well as the content.
QStringList childNames(VYNItemContainer *container)
{
    QStringList names;
    for (int i = 0; i < container->childCount(); ++i)
        names << container->childAt(i)->getName();
    return names;
}

// Like childNames, but for the stored entries; their order matters because renaming moves an entry
// to the end.
QStringList entryNames(const VYNFileSystemEntryList &list)
{
    QStringList names;
    for (const VYNFileSystemEntry &entry : list)
        names << entry.name;
    return names;
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test function and, where a
// _data slot supplies rows, around each row. Every row therefore starts with an empty root and a
// new temporary folder.
class TestVYNFileSystem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rootIdentity();
    void rootRefusesFoldersAndFiles();
    void getItemByPath_data();
    void getItemByPath();
    void findVaultByNameIsExact();
    void uniqueVaultNameIgnoresCase();
    void listRoundTripFieldByField();
    void listFileLayout();
    void wrongKeyRefusedBeforeAnyVault();
    void truncatedListKeepsOldList_data();
    void truncatedListKeepsOldList();
    void failedWriteKeepsOldFile();
    void duplicateNamesGetUniqueChildren();
    void renameAndRemoveEntries();
    void localVaultEntry();
    void flashDriveVaultEntry();
    void absentDriveLeavesVaultWithoutFolder();
    void networkVaultType();
    void renameVaultItem();
    void removeVaultDeletesIndex();
    void removeLoadedVaultDeletesItsData();
    void removeVaultWithADamagedFolder_data();
    void removeVaultWithADamagedFolder();
    void getVaultInfo();
    void listTypeRegisteredButNotStoredInSettings();

private:
    // An empty dir puts the vault in a folder of its own name below the temporary folder.
    VYNVault *addVault(const QString &name, const QString &dir = QString());

    // Owned here: made in init and deleted in cleanup, so paths taken from it are good for one
    // test or row only.
    QTemporaryDir *tmp = nullptr;
    // Borrowed from VYNFileSystem::instance() and not deleted here.
    VYNFileSystem *root = nullptr;
    // Made once with the test object, so a list saved and read within a test uses the same key.
    // Another default-constructed VYNKey serves as the wrong key, which relies on two such keys
    // being different.
    VYNKey master;
};

// The pointer is fetched once and stays in use for the whole run, since cleanup empties the root
// instead of replacing it.
void TestVYNFileSystem::initTestCase()
{
    VaultServices::setMountType(0);
    root = VYNFileSystem::instance();
}

void TestVYNFileSystem::init()
{
    tmp = new QTemporaryDir;
    QVERIFY(tmp->isValid());
}

// The order matters: vaults are unloaded while they are still children, then the children and
// entries go, and objects waiting on deleteLater are destroyed while their folder still exists.
// Deleting the QTemporaryDir last removes the files from disk.
void TestVYNFileSystem::cleanup()
{
    for (int i = 0; i < root->childCount(); ++i)
        root->childAt(i)->asVault()->unload();
    root->clear();
    root->vaultList.clear();
    VYNStickManager::clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete tmp;
    tmp = nullptr;
}

// Gives a vault that can be filled at once. Marking it loaded stands in for reading an index, as a
// new folder has none. With the name "Home" and no dir, the folder is "Home" below the temporary
// folder. No entry is added to vaultList.
VYNVault *TestVYNFileSystem::addVault(const QString &name, const QString &dir)
{
    const QString folder = dir.isEmpty() ? tmp->path() + QLatin1Char('/') + name : dir;
    FileUtils::mkpath(folder);
    VYNVault *vault = root->addVault(name, folder, CipherAes512, VYNKey());
    vault->setLoaded(true);
    return vault;
}

// The root counts as loaded although it is not unlocked, and its empty path is what keeps "Vaults"
// out of the paths of the items below it.
void TestVYNFileSystem::rootIdentity()
{
    QCOMPARE(root, VYNFileSystem::instance());
    QCOMPARE(root->getName(), QStringLiteral("Vaults"));
    QCOMPARE(root->type(), 7);
    QVERIFY(root->isRoot());
    QVERIFY(root->isLoaded());
    QVERIFY(!root->isUnlocked());
    QVERIFY(!root->canAddFolders());
    QVERIFY(!root->canAddFiles());
    QCOMPARE(root->getPath(), QString());
    QCOMPARE(root->getFullName(), QString());
    QCOMPARE(QString::fromLatin1(root->metaObject()->className()), QStringLiteral("VYNFileSystem"));
    // Item paths therefore begin with the vault's name.
    VYNFolder *letters = addVault(QStringLiteral("Personal Vault"))->addFolder(QStringLiteral("Letters"));
    QCOMPARE(letters->getPath(), QStringLiteral("Personal Vault/Letters"));
}

// All the ways of adding something other than a vault must throw. The first three checks look at
// the exception type, the two try blocks at the exact text.
void TestVYNFileSystem::rootRefusesFoldersAndFiles()
{
    QVERIFY_EXCEPTION_THROWN(root->addFolder(QStringLiteral("x")), VYNException);
    QVERIFY_EXCEPTION_THROWN(root->addFile(tmp->path() + QStringLiteral("/a.txt")), VYNException);
    QVERIFY_EXCEPTION_THROWN(root->newFile(), VYNException);
    try {
        // Even with an empty name the message is the root's own refusal, not a complaint about the
        // name. QFAIL returns from the test, so reaching it means nothing was thrown.
        root->addFolder(QString());
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Not allow to add folder in FileSystem root."));
    }
    try {
        root->newFile();
        QFAIL("no exception");
    } catch (const VYNException &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Not allow to add file in FileSystem root."));
    }
    // A refused call must not leave a half-made child behind.
    QCOMPARE(root->childCount(), 0);
}

// Names are matched without regard to case, but the optional "Vaults/" prefix is matched exactly.
// An empty part, from a leading, trailing or doubled slash, finds nothing rather than being
// skipped.
void TestVYNFileSystem::getItemByPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // the item's path; "-" for null, "" for the root
    QTest::newRow("empty is the root") << QString() << QString();
    QTest::newRow("vault") << "Personal Vault"
                           << "Personal Vault";
    QTest::newRow("Vaults prefix") << "Vaults/Personal Vault"
                                   << "Personal Vault";
    QTest::newRow("Vaults prefix is case-sensitive") << "vaults/Personal Vault"
                                                     << "-";
    // With a vault really called "Vaults", the first part names that vault, so "Vaults/Inner" is
    // its folder Inner. Dropping the prefix first would look for a vault named Inner and find
    // none.
    QTest::newRow("vault named Vaults wins") << "Vaults/Inner"
                                             << "Vaults/Inner";
    QTest::newRow("case-insensitive") << "personal vault/letters"
                                      << "Personal Vault/Letters";
    QTest::newRow("file") << "Personal Vault/Letters/a.txt"
                          << "Personal Vault/Letters/a.txt";
    QTest::newRow("leading slash") << "/Personal Vault"
                                   << "-";
    QTest::newRow("trailing slash") << "Personal Vault/"
                                    << "-";
    QTest::newRow("double slash") << "Personal Vault//Letters"
                                  << "-";
    // A file has no children, so the search has to end with null when parts of the path remain
    // after it.
    QTest::newRow("through a file") << "Personal Vault/Letters/a.txt/b"
                                    << "-";
    QTest::newRow("missing") << "Personal Vault/Nothing"
                             << "-";
}

void TestVYNFileSystem::getItemByPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    VYNFolder *letters = addVault(QStringLiteral("Personal Vault"))->addFolder(QStringLiteral("Letters"));
    const QString source = tmp->path() + QStringLiteral("/a.txt");
    QVERIFY(writeTestFile(source, "a"));
    letters->addFile(source);
    // Only this row gets a vault named Vaults. The other rows need it absent, so that
    // "Vaults/Personal Vault" is tested as a prefix and not as a path into a vault.
    if (QByteArray(QTest::currentDataTag()) == "vault named Vaults wins")
        addVault(QStringLiteral("Vaults"))->addFolder(QStringLiteral("Inner"));

    VYNItem *item = root->getItemByPath(path);
    // The static itemExists has to agree with the lookup, both for rows that find nothing and for
    // those that find an item.
    if (expected == QLatin1String("-")) {
        QVERIFY(!item);
        QVERIFY(!VYNFileSystem::itemExists(path));
        return;
    }
    QVERIFY(item);
    // Comparing the item's own path shows that the stored spelling comes back: "personal
    // vault/letters" yields "Personal Vault/Letters".
    QCOMPARE(item->getPath(), expected);
    QVERIFY(VYNFileSystem::itemExists(path));
}

// Unlike getItemByPath, this lookup respects case, so callers holding a name typed by a user can
// get null where the path lookup would succeed. The null check on isFileItem shows that it may be
// called without testing the pointer first.
void TestVYNFileSystem::findVaultByNameIsExact()
{
    VYNVault *home = addVault(QStringLiteral("Home"));
    QCOMPARE(root->findVaultByName(QStringLiteral("Home")), home);
    QVERIFY(!root->findVaultByName(QStringLiteral("home")));
    QVERIFY(VYNFileSystem::isVaultItem(home));
    QVERIFY(!VYNFileSystem::isFileItem(home));
    QVERIFY(!VYNFileSystem::isFileItem(nullptr));
}

// Names that differ only in case count as taken, because path lookups could not tell such vaults
// apart.
void TestVYNFileSystem::uniqueVaultNameIgnoresCase()
{
    QCOMPARE(root->uniqueVaultName(QStringLiteral("Home")), QStringLiteral("Home"));
    addVault(QStringLiteral("Home"));
    addVault(QStringLiteral("home_1"), tmp->path() + QStringLiteral("/other"));
    // "Home" is taken, and "Home_1" is taken too because of "home_1", so the first free name is
    // "Home_2". The next check gets the same number but keeps the capitals that were asked for.
    QCOMPARE(root->uniqueVaultName(QStringLiteral("Home")), QStringLiteral("Home_2"));
    QCOMPARE(root->uniqueVaultName(QStringLiteral("HOME")), QStringLiteral("HOME_2"));
    QCOMPARE(root->uniqueVaultName(QStringLiteral("Work")), QStringLiteral("Work"));
}

// Saves three entries, empties the list and reads them back, comparing field by field so that a
// failure points at the field that was lost.
void TestVYNFileSystem::listRoundTripFieldByField()
{
    // One entry for each of three vault types, with the path and drive or host in the form that
    // type uses: relative to the drive with a serial, absolute with a host, and absolute with an
    // empty string.
    const VYNFileSystemEntryList written = { makeEntry("Stick", "vaults/Stick", VaultTypeUsb, "SER123"),
        makeEntry("Local", tmp->path() + "/Local", VaultTypeLocal, "host"),
        makeEntry("Share", "/mnt/share/v", VaultTypeNetwork, QString()) };
    root->vaultList = written;
    const QString file = tmp->path() + QStringLiteral("/filesystem.dat");
    QCOMPARE(root->saveToFile(file, master), int(VYNException::NoError));
    // Saving goes through a ".tmp" file beside the target, and a successful save must not leave it
    // there.
    QVERIFY(!QFile::exists(file + QStringLiteral(".tmp")));
    // Without this the comparisons below would also pass if reading did nothing.
    root->vaultList.clear();
    QCOMPARE(root->readVaultFile(file, master), int(VYNException::NoError));
    QCOMPARE(root->vaultList.size(), written.size());
    for (int i = 0; i < written.size(); ++i) {
        const VYNFileSystemEntry &a = root->vaultList.at(i);
        const VYNFileSystemEntry &b = written.at(i);
        QCOMPARE(a.id, b.id);
        QCOMPARE(a.driveOrHost, b.driveOrHost);
        QCOMPARE(a.name, b.name);
        QCOMPARE(a.path, b.path);
        QCOMPARE(a.vaultType, b.vaultType);
        QCOMPARE(a.cipherId, b.cipherId);
        QCOMPARE(a.key.bytes(), b.key.bytes());
    }
    // The second form writes the given list, not the root's.
    QCOMPARE(VYNFileSystem::saveToFile(file, written.mid(1, 1), master), int(VYNException::NoError));
    // The file was overwritten with only the second entry while the root still held three. Getting
    // just "Local" back shows both which list was written and that reading replaces the root's
    // list instead of adding to it.
    QCOMPARE(root->readVaultFile(file, master), int(VYNException::NoError));
    QCOMPARE(entryNames(root->vaultList), QStringList { "Local" });
}

// Pins the bytes on disk. A change that makes this test fail also makes list files already stored
// by users unreadable, even if saving and reading still agree with each other.
void TestVYNFileSystem::listFileLayout()
{
    VYNFileSystemEntry entry = makeEntry("V", "/p", VaultTypeLocal, "h");
    root->vaultList = { entry };
    const QString file = tmp->path() + QStringLiteral("/filesystem.dat");
    QCOMPARE(root->saveToFile(file, master), int(VYNException::NoError));
    const QByteArray bytes = readTestFile(file);
    // No outer header: magic "VYNK", caller size 1, cipher id 3, then the IV.
    QCOMPARE(bytes.left(4), QByteArray("VYNK"));
    // The header's integers are little-endian, so the 1 comes first.
    QCOMPARE(bytes.mid(4, 4), QByteArray("\x01\x00\x00\x00", 4));
    QCOMPARE(bytes.mid(8, 4), QByteArray("\x03\x00\x00\x00", 4));
    // Through the decrypting file, the payload is a count and the record, key before cipher id.
    VYNCryptoFile in(file);
    int cipher = 0;
    int callerSize = 0;
    // Opening with the right key returns 0 and leaves the position after the header and key check,
    // so readAll gives the payload alone.
    QCOMPARE(in.open(QIODevice::ReadOnly, &cipher, master, &callerSize, nullptr), 0);
    QByteArray expected;
    {
        VYNDataStream out(&expected, QIODevice::WriteOnly);
        // The vault type is written here as the bare number 3, not as VaultTypeLocal, so
        // renumbering the enumerators would be caught. The cipher id after the key uses the
        // enumerator and gives no such protection.
        out << quint32(1) << entry.id << entry.driveOrHost << entry.name << entry.path << qint32(3) << entry.key
            << qint32(CipherAes256);
    }
    QCOMPARE(in.readAll(), expected);
}

// A wrong key must be noticed before the list or the children are touched. The caller then gets
// WrongKey, one line is logged and the earlier list is still there to use.
void TestVYNFileSystem::wrongKeyRefusedBeforeAnyVault()
{
    root->vaultList = { makeEntry("A", tmp->path() + "/A", VaultTypeLocal, "h") };
    const QString file = tmp->path() + QStringLiteral("/filesystem.dat");
    QCOMPARE(root->saveToFile(file, master), int(VYNException::NoError));
    const VYNFileSystemEntryList before = root->vaultList;
    LogCapture log;
    QCOMPARE(root->loadVaultList(file, VYNKey()), int(VYNCryptoFile::WrongKey));
    QCOMPARE(log.count('E', QStringLiteral("Error reading vaultlist")), 1);
    QCOMPARE(root->childCount(), 0);
    QVERIFY(root->vaultList == before);
    // A missing file has a code of its own, so a caller can tell a first start from a wrong key.
    QCOMPARE(root->readVaultFile(tmp->path() + QStringLiteral("/missing.dat"), master), int(VYNCryptoFile::NotOpened));
}

// A positive cut is the number of bytes taken off the end; -1 is a marker for cutting inside the
// count instead.
void TestVYNFileSystem::truncatedListKeepsOldList_data()
{
    QTest::addColumn<int>("cut");
    QTest::newRow("in the last record") << 10;
    QTest::newRow("in the count") << -1;
}

// A list that ends too early must be refused as a whole. Entries read before the break must not
// replace the old list or become vaults.
void TestVYNFileSystem::truncatedListKeepsOldList()
{
    QFETCH(int, cut);
    root->vaultList = { makeEntry("A", "/a", VaultTypeLocal, "h"), makeEntry("B", "/b", VaultTypeLocal, "h") };
    const QString file = tmp->path() + QStringLiteral("/filesystem.dat");
    QCOMPARE(root->saveToFile(file, master), int(VYNException::NoError));
    QByteArray bytes = readTestFile(file);
    // 24 bytes of crypto header and key check come before the count.
    bytes.truncate(cut < 0 ? 26 : bytes.size() - cut);
    QVERIFY(writeTestFile(file, bytes));
    const VYNFileSystemEntryList old = { makeEntry("Old", "/old", VaultTypeLocal, "h") };
    root->vaultList = old;
    // The exact error is left open, as the two rows may fail in different places; only success
    // would be wrong.
    QVERIFY(root->readVaultFile(file, master) != VYNException::NoError);
    QVERIFY(root->vaultList == old);
    QVERIFY(root->loadVaultList(file, master) != VYNException::NoError);
    QCOMPARE(root->childCount(), 0);
}

// The stored list is the only record of where the vaults are, so a save that fails has to leave
// the previous file byte for byte as it was.
void TestVYNFileSystem::failedWriteKeepsOldFile()
{
    const QString file = tmp->path() + QStringLiteral("/filesystem.dat");
    root->vaultList = { makeEntry("A", "/a", VaultTypeLocal, "h") };
    QCOMPARE(root->saveToFile(file, master), int(VYNException::NoError));
    const QByteArray stored = readTestFile(file);
    // The temporary file cannot be made: a folder of that name is in the way.
    QVERIFY(QDir().mkpath(file + QStringLiteral(".tmp/x")));
    // The list now differs from the stored one, so an unwanted write would show in the comparison
    // of bytes.
    root->vaultList.append(makeEntry("B", "/b", VaultTypeLocal, "h"));
    LogCapture log;
    QCOMPARE(root->saveToFile(file, master), int(VYNException::GeneralError));
    QCOMPARE(log.count('E', QStringLiteral("can not write vault list")), 1);
    QCOMPARE(readTestFile(file), stored);
    // Below a regular file nothing can be written at all.
    QVERIFY(root->saveToFile(file + QStringLiteral("/below.dat"), master) != VYNException::NoError);
}

// Two entries may carry the same name, but children may not. Loading keeps the first as "Home" and
// makes the second "Home_1", each with its own folder, type and key.
void TestVYNFileSystem::duplicateNamesGetUniqueChildren()
{
    root->vaultList = { makeEntry("Home", tmp->path() + "/h1", VaultTypeLocal, "h"),
        makeEntry("Home", tmp->path() + "/h2", VaultTypeNetwork, QString()) };
    const QString file = tmp->path() + QStringLiteral("/filesystem.dat");
    QCOMPARE(root->saveToFile(file, master), int(VYNException::NoError));
    QCOMPARE(root->loadVaultList(file, master), int(VYNException::NoError));
    QCOMPARE(childNames(root), (QStringList { "Home", "Home_1" }));
    VYNVault *second = root->findVaultByName(QStringLiteral("Home_1"));
    QVERIFY(second);
    // Loading the list only creates the vault objects; none of their indexes is read yet.
    QVERIFY(!second->isLoaded());
    QCOMPARE(second->getVaultDir(), tmp->path() + QStringLiteral("/h2"));
    QCOMPARE(int(second->getVaultType()), int(VaultTypeNetwork));
    QCOMPARE(second->getCipherId(), int(CipherAes256));
    // Children are made in list order, so entry 1 belongs to the second child. This guards against
    // the renamed vault getting the key of its namesake.
    QCOMPARE(second->getKey().bytes(), root->vaultList.at(1).key.bytes());
    // The name made up during loading counts as taken as well, so the next free number is 2.
    QCOMPARE(root->uniqueVaultName(QStringLiteral("Home")), QStringLiteral("Home_2"));
}

// Works on the entries alone; no vault objects exist in this test. Names are matched exactly, and
// a name that is not found is logged and leaves the list alone.
void TestVYNFileSystem::renameAndRemoveEntries()
{
    root->vaultList = { makeEntry("A", "/a", VaultTypeLocal, "h"), makeEntry("B", "/b", VaultTypeLocal, "h"),
        makeEntry("C", "/c", VaultTypeLocal, "h") };
    const QUuid idOfA = root->vaultList.first().id;
    LogCapture log;
    root->renameVaultItem(QStringLiteral("A"), QStringLiteral("Z"));
    // A renamed entry is taken out and appended: A, B, C becomes B, C, Z. It keeps its id, which
    // is what ties it to the same vault.
    QCOMPARE(entryNames(root->vaultList), (QStringList { "B", "C", "Z" }));
    QCOMPARE(root->vaultList.last().id, idOfA);
    root->renameVaultItem(QStringLiteral("b"), QStringLiteral("Y"));
    QCOMPARE(entryNames(root->vaultList), (QStringList { "B", "C", "Z" }));
    QCOMPARE(log.count('E', QStringLiteral("failed to rename")), 1);

    root->vaultList.append(makeEntry("C", "/c2", VaultTypeLocal, "h"));
    log.clear();
    // The list is B, C, Z, C at this point. Only the first C goes, and the path "/c2" proves that
    // the later one stayed.
    root->removeVaultItem(QStringLiteral("C"));
    QCOMPARE(entryNames(root->vaultList), (QStringList { "B", "Z", "C" }));
    QCOMPARE(root->vaultList.last().path, QStringLiteral("/c2"));
    QVERIFY(log.lines('E').isEmpty());
    root->removeVaultItem(QStringLiteral("Q"));
    QCOMPARE(log.count('E', QStringLiteral("failed to remove")), 1);
    QCOMPARE(root->vaultList.size(), 3);
}

// An entry for a vault on the local disk records the host name and the full folder path. The
// remaining fields are copied from the vault, so that loading can recreate it.
void TestVYNFileSystem::localVaultEntry()
{
    VYNVault *vault = addVault(QStringLiteral("Local"));
    QCOMPARE(root->addVaultItem(vault), int(VYNException::NoError));
    QCOMPARE(root->vaultList.size(), 1);
    // This refers into the list, so it is good only until the list changes; the second
    // addVaultItem comes after its last use.
    const VYNFileSystemEntry &entry = root->vaultList.first();
    QCOMPARE(entry.vaultType, VaultTypeLocal);
    QCOMPARE(vault->getVaultType(), VaultTypeLocal);
    QCOMPARE(entry.driveOrHost, Utils::getHostName());
    QCOMPARE(entry.path, vault->getVaultDir());
    QCOMPARE(entry.id, vault->getUuid());
    QCOMPARE(entry.name, QStringLiteral("Local"));
    QCOMPARE(int(entry.cipherId), vault->getCipherId());
    QCOMPARE(entry.key.bytes(), vault->getKey().bytes());
    // No entry is looked for: adding twice gives two.
    root->addVaultItem(vault);
    QCOMPARE(root->vaultList.size(), 2);
}

// A vault on a flash drive is stored by drive serial and a path relative to the mount point, since
// the mount point can differ at each logon.
void TestVYNFileSystem::flashDriveVaultEntry()
{
    const QString mountA = tmp->path() + QStringLiteral("/mntA/");
    // The fake drive has to be known before addVaultItem runs, as the vault's type is worked out
    // from its folder.
    loadFakeSticks({ UsbDriveInfo(QStringLiteral("SER42"), mountA, 1, 2) });
    VYNVault *vault = addVault(QStringLiteral("Stick"), mountA + QStringLiteral("vaults/Stick"));
    root->addVaultItem(vault);
    const VYNFileSystemEntry entry = root->vaultList.first();
    QCOMPARE(entry.vaultType, VaultTypeUsb);
    QCOMPARE(entry.driveOrHost, QStringLiteral("SER42"));
    // The mount point "mntA/" is cut off the folder, leaving "vaults/Stick".
    QCOMPARE(entry.path, QStringLiteral("vaults/Stick"));

    // At the next logon the drive is mounted elsewhere: the folder follows the mount point.
    const QString file = tmp->path() + QStringLiteral("/filesystem.dat");
    QCOMPARE(root->saveToFile(file, master), int(VYNException::NoError));
    // Both steps are needed so that the vault found below can only come from the file.
    vault->unload();
    root->clear();
    const QString mountB = tmp->path() + QStringLiteral("/mntB/");
    // Same serial, different mount point: the serial alone must lead to the new folder.
    loadFakeSticks({ UsbDriveInfo(QStringLiteral("SER42"), mountB, 1, 2) });
    QCOMPARE(root->loadVaultList(file, master), int(VYNException::NoError));
    VYNVault *again = root->findVaultByName(QStringLiteral("Stick"));
    QVERIFY(again);
    QCOMPARE(again->getVaultDir(), mountB + QStringLiteral("vaults/Stick"));
    QCOMPARE(again->getVaultType(), VaultTypeUsb);
}

// With the drive not plugged in, the vault still appears under its name but with an empty folder.
// Its entry must survive, or the next save of the list would forget the vault.
void TestVYNFileSystem::absentDriveLeavesVaultWithoutFolder()
{
    root->vaultList = { makeEntry("Stick", "vaults/Stick", VaultTypeUsb, "GONE"),
        makeEntry("Old", "Old", VaultTypeUsbOld, "GONE") };
    const QString file = tmp->path() + QStringLiteral("/filesystem.dat");
    QCOMPARE(root->saveToFile(file, master), int(VYNException::NoError));
    // No drives are known from here on, so the serial "GONE" matches nothing, for the newer and
    // the older flash drive type alike.
    VYNStickManager::clear();
    QCOMPARE(root->loadVaultList(file, master), int(VYNException::NoError));
    QCOMPARE(root->childCount(), 2);
    for (const QString &name : { QStringLiteral("Stick"), QStringLiteral("Old") }) {
        VYNVault *vault = root->findVaultByName(name);
        QVERIFY(vault);
        QVERIFY2(vault->getVaultDir().isEmpty(), qPrintable(vault->getVaultDir()));
    }
    QCOMPARE(root->vaultList.size(), 2);
}

// A folder below a network mount makes a network vault, which keeps its absolute path and has
// neither a drive serial nor a host name.
void TestVYNFileSystem::networkVaultType()
{
    FakeDrives drives(tmp->path() + QStringLiteral("/sys"));
    const QString share = tmp->path() + QStringLiteral("/share");
    QVERIFY(drives.mount(QStringLiteral("//server/export"), share, QStringLiteral("cifs")));
    QCOMPARE(VYNFileSystem::getVaultType(share + QStringLiteral("/vault")), VaultTypeNetwork);
    VYNVault *vault = addVault(QStringLiteral("Share"), share + QStringLiteral("/vault"));
    root->addVaultItem(vault);
    QCOMPARE(root->vaultList.first().driveOrHost, QString());
    QCOMPARE(root->vaultList.first().path, share + QStringLiteral("/vault"));
    // The share is mounted below the temporary folder, yet that folder itself stays local: only
    // paths under the mount point count as network.
    QCOMPARE(VYNFileSystem::getVaultType(tmp->path()), VaultTypeLocal);
}

// Renaming changes the shown name and leaves the folder on disk where it was. The item is looked
// up ignoring case.
void TestVYNFileSystem::renameVaultItem()
{
    VYNVault *vault = addVault(QStringLiteral("Before"));
    const QString dir = vault->getVaultDir();
    root->renameItem(QStringLiteral("before"), QStringLiteral("After"));
    QCOMPARE(vault->getName(), QStringLiteral("After"));
    QCOMPARE(vault->getVaultDir(), dir);
    QVERIFY_EXCEPTION_THROWN(root->renameItem(QStringLiteral("Nothing"), QStringLiteral("X")), VYNException);
    // A name with a path separator is refused, and the check after it confirms that the old name
    // is still in place.
    QVERIFY_EXCEPTION_THROWN(root->renameItem(QStringLiteral("After"), QStringLiteral("../x")), VYNException);
    QCOMPARE(vault->getName(), QStringLiteral("After"));
}

// Removing a vault ignores case in its name and takes the index file with it. A second removal
// returns false instead of throwing.
void TestVYNFileSystem::removeVaultDeletesIndex()
{
    VYNVault *vault = addVault(QStringLiteral("Gone"));
    const QString index = vault->getIndexFileName();
    QVERIFY(writeTestFile(index, "index"));
    QVERIFY(root->removeItem(QStringLiteral("gone")));
    QVERIFY(!QFile::exists(index));
    QCOMPARE(root->childCount(), 0);
    QVERIFY(!root->removeItem(QStringLiteral("gone")));
}

// Removing a vault must delete every file its indexes lead to, at any depth, and nothing else in
// its folder. It covers folders that were never opened since loading and a file whose deletion is
// still pending.
void TestVYNFileSystem::removeLoadedVaultDeletesItsData()
{
    const QString source = tmp->path() + QStringLiteral("/source.txt");
    QVERIFY(writeTestFile(source, "stored"));
    VYNVault *vault = addVault(QStringLiteral("Gone"));
    const QString dir = vault->getVaultDir();
    VYNFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VYNFolder *deep = docs->addFolder(QStringLiteral("Deep"));
    VYNFile *old = vault->addFile(QStringLiteral("old.txt"));
    for (VYNFile *file : { vault->addFile(QStringLiteral("top.txt")), docs->addFile(QStringLiteral("a.txt")),
             deep->addFile(QStringLiteral("deep.txt")), old })
        file->encrypt(source);
    QStringList stored;
    for (VYNItem *item : QList<VYNItem *> { vault->findChild(QStringLiteral("top.txt")), old,
             docs->findChild(QStringLiteral("a.txt")), deep->findChild(QStringLiteral("deep.txt")) })
        stored << qobject_cast<VYNFile *>(item)->getFullPhysicalFileName();
    // Each folder keeps its own index file, separate from the vault's, and these have to go as
    // well.
    stored << VYNItemContainer::getIndexFilePhysicalName(docs, false)
           << VYNItemContainer::getIndexFilePhysicalName(deep, false);
    QCOMPARE(vault->save(), 0);
    // Writes version.dat, which is checked below as one of the files that stay. Zero means success
    // here.
    QVERIFY(!vault->saveVaultVersion());
    // Loaded again: the folders stay unopened until their data is looked for.
    vault->unload();
    QCOMPARE(vault->load(), 0);
    QVERIFY(vault->removeItem(QStringLiteral("old.txt")));
    QCOMPARE(vault->commitJournal(), 0); // as an fsync through the mount would
    // The removal of old.txt is in the journal, but its data waits on disk. The loop below
    // confirms that the data file still exists, so the vault's removal has to clear it too.
    QCOMPARE(vault->pendingDeletionCount(), 1);
    for (const QString &path :
        qAsConst(stored) + QStringList { vault->getIndexFileName(), vault->getJournalFileName() })
        QVERIFY2(QFile::exists(path), qPrintable(path));

    // Beside the vault's own data: files of its folder no index names, and another vault.
    const QString stray = dir + QStringLiteral("/ab/ab") + FileUtils::uuidHex(QUuid::createUuid()).mid(2);
    const QStringList kept { stray, dir + QStringLiteral("/notes.txt"), dir + QStringLiteral("/keychain.dat"),
        dir + QStringLiteral("/version.dat") };
    // Only the first three are written here; the fourth, version.dat, already exists.
    for (const QString &path : kept.mid(0, 3))
        QVERIFY(writeTestFile(path, "not the vault's item"));
    VYNVault *other = addVault(QStringLiteral("Other"));
    other->addFile(QStringLiteral("b.txt"))->encrypt(source);
    QCOMPARE(other->save(), 0);
    const QString otherStored
        = qobject_cast<VYNFile *>(other->findChild(QStringLiteral("b.txt")))->getFullPhysicalFileName();

    // A QPointer turns null once its object is destroyed, so the check below can tell whether the
    // vault outlives its removal.
    QPointer<VYNVault> removed(vault);
    QVERIFY(root->removeItem(QStringLiteral("gone")));
    QCOMPARE(childNames(root), QStringList { QStringLiteral("Other") });
    for (const QString &path :
        qAsConst(stored) + QStringList { dir + QStringLiteral("/index.dat"), dir + QStringLiteral("/journal.dat") })
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    for (const QString &path : qAsConst(kept) + QStringList { otherStored, other->getIndexFileName() })
        QVERIFY2(QFile::exists(path), qPrintable(path));
    // A save that waited for the removal (an autosave on the pool) writes nothing back.
    QVERIFY(removed);
    // The vault object is still there, waiting for deletion, and must refuse to save; otherwise
    // index.dat would come back in a folder just emptied.
    QVERIFY(removed->save() != 0);
    QVERIFY(!QFile::exists(dir + QStringLiteral("/index.dat")));
}

void TestVYNFileSystem::removeVaultWithADamagedFolder_data()
{
    QTest::addColumn<bool>("nested"); // the damaged folder inside a healthy one
    QTest::newRow("at the top") << false;
    QTest::newRow("inside another folder") << true;
}

// What can go goes; the damaged folder's index and whatever it names stay, the removal says
// so, and the vault is no longer the root's child.
void TestVYNFileSystem::removeVaultWithADamagedFolder()
{
    QFETCH(bool, nested);
    const QString source = tmp->path() + QStringLiteral("/source.txt");
    QVERIFY(writeTestFile(source, "stored"));
    VYNVault *vault = addVault(QStringLiteral("Gone"));
    const QString dir = vault->getVaultDir();
    QStringList gone;
    QString kept;
    VYNFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    // The cast gives both branches a common base type, so one call makes Bad either inside Docs or
    // at the top.
    VYNFolder *bad = (nested ? static_cast<VYNItemContainer *>(docs) : vault)->addFolder(QStringLiteral("Bad"));
    // Added after Bad, so its file and index are deleted only if the removal carries on past the
    // damage.
    VYNFolder *later = vault->addFolder(QStringLiteral("Later"));
    for (VYNFolder *folder : { docs, bad, later }) {
        VYNFile *file = folder->addFile(QStringLiteral("a.txt"));
        file->encrypt(source);
        if (folder == bad)
            kept = file->getFullPhysicalFileName();
        else
            gone << file->getFullPhysicalFileName();
    }
    VYNFile *top = vault->addFile(QStringLiteral("top.txt"));
    top->encrypt(source);
    gone << top->getFullPhysicalFileName() << VYNItemContainer::getIndexFilePhysicalName(later, false);
    QCOMPARE(vault->save(), 0);
    QVERIFY(!vault->saveVaultVersion());
    const QString badIndex = VYNItemContainer::getIndexFilePhysicalName(bad, false);
    vault->unload();
    // Written after the unload, so that nothing in memory can replace it before the vault is
    // loaded again.
    QVERIFY(writeTestFile(badIndex, "not an index"));
    // Loading still succeeds because folder indexes are read on first use; the damage shows up
    // only when the removal looks inside Bad.
    QCOMPARE(vault->load(), 0);
    gone << vault->getIndexFileName();

    QString told;
    // If nothing is thrown, told stays empty and the check of the message below fails.
    try {
        root->removeItem(QStringLiteral("Gone"));
    } catch (const VYNException &e) {
        told = QString::fromUtf8(e.what());
    }
    QCOMPARE(childNames(root), QStringList());
    // The message must give both the damaged folder's path within the vault and the vault's folder
    // on disk, so that the user can find what was left.
    QVERIFY2(told.contains(nested ? QStringLiteral("/Docs/Bad") : QStringLiteral("/Bad")) && told.contains(dir),
        qPrintable(told));
    for (const QString &path : qAsConst(gone))
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    // The file in Bad cannot be found without its index, so both stay.
    for (const QString &path : { kept, badIndex })
        QVERIFY2(QFile::exists(path), qPrintable(path));
}

// Reads the small version file without needing a vault object. It returns 0 on success and 1 on
// failure, and sets the outputs only once the whole file has been read.
void TestVYNFileSystem::getVaultInfo()
{
    const QString file = tmp->path() + QStringLiteral("/version.dat");
    const QUuid stored = QUuid::createUuid();
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(3) << stored << qint32(3) << qint32(2) << QStringLiteral("My Vault");
    }
    QVERIFY(writeTestFile(file, bytes));
    QUuid id;
    QString name;
    CipherId cipher = CipherNone;
    QCOMPARE(VYNFileSystem::getVaultInfo(file, id, name, cipher), 0);
    QCOMPARE(id, stored);
    QCOMPARE(name, QStringLiteral("My Vault"));
    QCOMPARE(cipher, CipherAes256);

    // A short file is refused and the outputs keep their values.
    QVERIFY(writeTestFile(file, bytes.left(bytes.size() - 4)));
    QUuid otherId;
    QString otherName = QStringLiteral("unchanged");
    QCOMPARE(VYNFileSystem::getVaultInfo(file, otherId, otherName, cipher), 1);
    QVERIFY(otherId.isNull());
    QCOMPARE(otherName, QStringLiteral("unchanged"));
    LogCapture log;
    QCOMPARE(VYNFileSystem::getVaultInfo(tmp->path() + QStringLiteral("/none.dat"), id, name, cipher), 1);
    QCOMPARE(log.count('E', QStringLiteral("Cannot read version file")), 1);
}

// The list type can travel in a QVariant, but the settings must not write it out, since its
// entries hold vault keys. Leaving it out is logged once and does not make the write fail.
void TestVYNFileSystem::listTypeRegisteredButNotStoredInSettings()
{
    VYNSettings settings;
    QVERIFY(QMetaType::type("VYNFileSystemEntryList") != QMetaType::UnknownType);
    VYNFileSystemEntry entry = makeEntry("Secret", "/s", VaultTypeLocal, "h");
    const QString path = tmp->path() + QStringLiteral("/config.dat");
    settings.setFileName(path);
    settings.setValue(QStringLiteral("Language"), QStringLiteral("de"));
    settings.setValue(QStringLiteral("List"), QVariant::fromValue(VYNFileSystemEntryList { entry }));
    LogCapture log;
    QCOMPARE(settings.write(), int(VYNSettings::Done));
    QCOMPARE(log.count('E', QStringLiteral("the vault list is not stored in the settings")), 1);
    const QByteArray stored = readTestFile(path);
    QVERIFY(!stored.contains(entry.key.bytes()));
    // The name in UTF-16 without its outermost zero byte, which matches in either byte order. The
    // length 11 is given because the text contains zero bytes.
    QVERIFY(!stored.contains(QByteArray("S\0e\0c\0r\0e\0t", 11)));
    // The rest of the settings are kept.
    VYNSettings reread;
    reread.setFileName(path);
    QCOMPARE(reread.read(), 0);
    QCOMPARE(reread.value(QStringLiteral("Language")).toString(), QStringLiteral("de"));
    // A value that was never stored converts to an empty list.
    QVERIFY(reread.value(QStringLiteral("List")).value<VYNFileSystemEntryList>().isEmpty());
}

// The .moc file is included below because a class with Q_OBJECT is declared in this source file
// and not in a header.
KW_TEST_GUILESS_MAIN(TestVYNFileSystem)
#include "tst_vynfilesystem.moc"
