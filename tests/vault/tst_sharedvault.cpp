// Two programs on one vault folder (two accounts sharing a drive): a folder's save never writes
// the records this program read over the newer ones another program saved since, in a folder
// index or in the vault's own "index.dat". Each side is a vault object of its own on the same
// folder, as each program loads it.

#include "failingfoldersync.h"
#include "fileutils.h"
#include "testmain.h"
#include "testutil.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynvault.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

enum Change { None, Date2020, Date2021, Remove, AddNew, AddOther, AddFolder };

const QDateTime when2020(QDate(2020, 5, 1), QTime(10, 0), Qt::UTC);
const QDateTime when2021(QDate(2021, 5, 1), QTime(10, 0), Qt::UTC);

// The folder the rows change: "/Docs", or the vault's top level.
VYNItemContainer *placeIn(VYNVault *vault, const QString &place)
{
    return place == "/" ? vault : vault->findContainerByPath(place);
}

void apply(VYNVault *vault, const QString &place, int change, const QString &name, const QString &sourceDir)
{
    VYNItemContainer *docs = placeIn(vault, place);
    switch (change) {
    case Date2020:
    case Date2021:
        docs->findChild(name)->setModifiedExactly(change == Date2020 ? when2020 : when2021);
        docs->setSaveNeeded();
        break;
    case Remove:
        docs->removeItem(name);
        break;
    case AddNew:
    case AddOther: {
        const QString source = sourceDir + "/" + name;
        writeTestFile(source, name.toUtf8());
        docs->addFile(source)->encrypt(source);
        break;
    }
    case AddFolder:
        docs->addFolder(name);
        break;
    default:
        break;
    }
}

}

class TestSharedVault : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(tmp.isValid()); }
    void aSaveKeepsWhatTheOtherProgramSaved_data();
    void aSaveKeepsWhatTheOtherProgramSaved();
    void ownIndexWhoseFolderSyncFailedIsNoOtherProgramsSave();
    void aRenameAboveMakesNoConflict_data();
    void aRenameAboveMakesNoConflict();

private:
    QTemporaryDir tmp;
    VYNKey key;
};

void TestSharedVault::aSaveKeepsWhatTheOtherProgramSaved_data()
{
    QTest::addColumn<QString>("place"); // the folder both change
    QTest::addColumn<int>("otherChange"); // made by B and saved first
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<int>("ownChange"); // made by A, then A saves
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<bool>("held"); // A's save of the folder waits, and A is told
    QTest::addColumn<QStringList>("names"); // the folder as saved at the end
    QTest::addColumn<QDateTime>("bDate"); // b.txt's date as saved at the end

    const QDateTime old(QDate(2019, 1, 1), QTime(0, 0), Qt::UTC);
    for (const QString place : { "/Docs", "/" }) {
        const QString at = place == "/" ? QString(" at the top level") : QString();
        const auto row = [&](const char *tag) -> QTestData & { return QTest::newRow(qPrintable(tag + at)) << place; };
        row("B changed a file A left alone") << int(Date2020) << "b.txt" << int(AddNew) << "new.txt" << false
                                             << QStringList { "a.txt", "b.txt", "c.txt", "new.txt" } << when2020;
        row("B removed a file A left alone") << int(Remove) << "c.txt" << int(AddNew) << "new.txt" << false
                                             << QStringList { "a.txt", "b.txt", "new.txt" } << old;
        row("both added a file") << int(AddOther) << "other.txt" << int(AddNew) << "new.txt" << false
                                 << QStringList { "a.txt", "b.txt", "c.txt", "new.txt", "other.txt" } << old;
        row("B added a folder A left alone") << int(AddFolder) << "Other" << int(AddNew) << "new.txt" << false
                                             << QStringList { "Other", "a.txt", "b.txt", "c.txt", "new.txt" } << old;
        row("A added a folder B left alone") << int(Date2020) << "b.txt" << int(AddFolder) << "Mine" << false
                                             << QStringList { "Mine", "a.txt", "b.txt", "c.txt" } << when2020;
        row("A changed a file B left alone") << int(Date2020) << "a.txt" << int(Date2021) << "b.txt" << false
                                             << QStringList { "a.txt", "b.txt", "c.txt" } << when2021;
        row("both changed one file") << int(Date2020) << "b.txt" << int(Date2021) << "b.txt" << true
                                     << QStringList { "a.txt", "b.txt", "c.txt" } << when2020;
        row("A changed a file B removed") << int(Remove) << "b.txt" << int(Date2021) << "b.txt" << true
                                          << QStringList { "a.txt", "c.txt" } << QDateTime();
    }
}

void TestSharedVault::aSaveKeepsWhatTheOtherProgramSaved()
{
    QFETCH(QString, place);
    QFETCH(int, otherChange);
    QFETCH(QString, otherName);
    QFETCH(int, ownChange);
    QFETCH(QString, ownName);
    QFETCH(bool, held);
    QFETCH(QStringList, names);
    QFETCH(QDateTime, bDate);
    const QString dir = tmp.path() + "/vault-" + QTest::currentDataTag();
    const QString sources = tmp.path() + "/sources";
    {
        VaultSetup made(dir, key);
        VYNVault *vault = made.create();
        vault->addFolder("Docs");
        VYNItemContainer *docs = placeIn(vault, place);
        for (const QString name : { "a.txt", "b.txt", "c.txt" }) {
            writeTestFile(sources + "/" + name, name.toUtf8());
            VYNFile *file = docs->addFile(sources + "/" + name);
            file->encrypt(sources + "/" + name);
            file->setModifiedExactly(QDateTime(QDate(2019, 1, 1), QTime(0, 0), Qt::UTC));
        }
        QCOMPARE(vault->save(), 0);
        QVERIFY(!vault->saveVaultVersion());
    }
    VaultSetup a(dir, key);
    VaultSetup b(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    const int count = place == "/" ? 4 : 3; // the top level holds "Docs" too
    QCOMPARE(placeIn(a.vault, place)->childCount(), count);
    QVERIFY(b.open(key) && b.vault->load() == 0);
    QCOMPARE(placeIn(b.vault, place)->childCount(), count);

    // B's index gets a file time of its own, as a later write by another program has.
    QThread::msleep(10);
    apply(b.vault, place, otherChange, otherName, sources);
    QCOMPARE(b.vault->save(), 0);
    apply(a.vault, place, ownChange, ownName, sources + "/own");
    QSignalSpy told(a.vault, &VYNVault::folderChangedElsewhere);
    QSignalSpy refreshed(a.vault, &VYNVault::vaultRefresh);
    const int saved = a.vault->save();
    QCOMPARE(saved != 0, held);
    // What was taken is shown, as after a reload of the index.
    a.vault->heartbeat();
    QStringList shown;
    for (const QList<QVariant> &notice : qAsConst(refreshed))
        shown << notice.at(0).toString();
    QCOMPARE(shown.contains(place == "/" ? QString("Work/") : QString("Work/Docs")), !held);
    if (held) {
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().at(1).toString(), place == "/" ? QString("Work") : QString("Work/Docs"));
        // Told once: the next try says nothing new.
        QVERIFY(a.vault->save() != 0);
        QCOMPARE(told.size(), 1);
    } else {
        QCOMPARE(told.size(), 0);
    }

    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    VYNItemContainer *docs = placeIn(check.vault, place);
    QStringList found;
    for (int i = 0; i < docs->childCount(); ++i) {
        // At the top level, the folder the other rows change is no part of the row.
        if (docs != check.vault || docs->childAt(i)->getName() != "Docs")
            found << docs->childAt(i)->getName();
    }
    found.sort();
    QCOMPARE(found, names);
    VYNItem *bItem = docs->findChild("b.txt");
    QCOMPARE(bItem ? bItem->getModified().toUTC() : QDateTime(), bDate);
    // A file B changed and A left alone keeps B's date.
    if (otherChange == Date2020 && otherName != ownName)
        QCOMPARE(docs->findChild(otherName)->getModified().toUTC(), when2020);
    for (const QString &name : qAsConst(names)) {
        if (name.endsWith(".txt"))
            QCOMPARE(decryptedContent(docs->findChild(name), tmp.path() + "/out/" + name), name.toUtf8());
        else
            QVERIFY(docs->findChild(name)->type() == VYNItem::TypeFolder);
    }
}

// A save whose index took its place but whose folder could not be synced failed; the index is
// this program's all the same, and the next save writes over it without a word.
void TestSharedVault::ownIndexWhoseFolderSyncFailedIsNoOtherProgramsSave()
{
    const QString dir = tmp.path() + "/vault-own";
    const QString sources = tmp.path() + "/sources-own";
    VaultSetup setup(dir, key);
    VYNVault *vault = setup.create();
    VYNFolder *docs = vault->addFolder("Docs");
    writeTestFile(sources + "/b.txt", "b.txt");
    docs->addFile(sources + "/b.txt")->encrypt(sources + "/b.txt");
    QCOMPARE(vault->save(), 0);
    QVERIFY(!vault->saveVaultVersion());
    const QString indexFolder = FileUtils::absolutePath(VYNItemContainer::getIndexFilePhysicalName(docs, true));

    QThread::msleep(10);
    apply(vault, "/Docs", Date2020, "b.txt", sources);
    {
        const FailingFolderSync failing(QFile::encodeName(indexFolder).constData());
        QVERIFY(vault->save() != 0);
        QVERIFY(FailingFolderSync::failures() > 0);
    }
    apply(vault, "/Docs", Date2021, "b.txt", sources);
    QSignalSpy told(vault, &VYNVault::folderChangedElsewhere);
    QCOMPARE(vault->save(), 0);
    QCOMPARE(told.size(), 0);

    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    QCOMPARE(check.vault->findContainerByPath("/Docs")->findChild("b.txt")->getModified().toUTC(), when2021);
}

void TestSharedVault::aRenameAboveMakesNoConflict_data()
{
    QTest::addColumn<bool>("vaultRenamed"); // else "/Docs"
    QTest::newRow("a folder renamed") << false;
    QTest::newRow("the vault renamed") << true;
}

// A renames the folder above, or the vault, and changes c.txt; B changed b.txt in that folder
// and saved first. Nothing is in conflict: both changes are saved.
void TestSharedVault::aRenameAboveMakesNoConflict()
{
    QFETCH(bool, vaultRenamed);
    const QString dir = tmp.path() + "/vault-rename-" + QTest::currentDataTag();
    const QString sources = tmp.path() + "/sources-rename";
    {
        VaultSetup made(dir, key);
        VYNVault *vault = made.create();
        VYNFolder *docs = vault->addFolder("Docs");
        for (const QString name : { "b.txt", "c.txt" }) {
            writeTestFile(sources + "/" + name, name.toUtf8());
            docs->addFile(sources + "/" + name)->encrypt(sources + "/" + name);
        }
        QCOMPARE(vault->save(), 0);
        QVERIFY(!vault->saveVaultVersion());
    }
    VaultSetup a(dir, key);
    VaultSetup b(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    QCOMPARE(placeIn(a.vault, "/Docs")->childCount(), 2);
    QVERIFY(b.open(key) && b.vault->load() == 0);
    QCOMPARE(placeIn(b.vault, "/Docs")->childCount(), 2);

    QThread::msleep(10);
    apply(b.vault, "/Docs", Date2020, "b.txt", sources);
    QCOMPARE(b.vault->save(), 0);
    if (vaultRenamed) {
        a.vault->setName("Renamed");
        a.vault->setSaveNeeded();
    } else {
        a.vault->renameItem("Docs", "Renamed");
    }
    const QString docsPath = vaultRenamed ? "/Docs" : "/Renamed";
    apply(a.vault, docsPath, Date2021, "c.txt", sources);
    QSignalSpy told(a.vault, &VYNVault::folderChangedElsewhere);
    QCOMPARE(a.vault->save(), 0);
    QCOMPARE(told.size(), 0);

    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    VYNItemContainer *docs = check.vault->findContainerByPath(docsPath);
    QVERIFY(docs);
    QCOMPARE(docs->findChild("b.txt")->getModified().toUTC(), when2020);
    QCOMPARE(docs->findChild("c.txt")->getModified().toUTC(), when2021);
}

KW_TEST_GUILESS_MAIN(TestSharedVault)
#include "tst_sharedvault.moc"
