// Two programs on one vault folder (two accounts sharing a drive): a folder's save never writes
// the records this program read over the newer ones another program saved since. Each side is
// a vault object of its own on the same folder, as each program loads it.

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

enum Change { None, Date2020, Date2021, Remove, AddNew, AddOther };

const QDateTime when2020(QDate(2020, 5, 1), QTime(10, 0), Qt::UTC);
const QDateTime when2021(QDate(2021, 5, 1), QTime(10, 0), Qt::UTC);

void apply(VYNVault *vault, int change, const QString &name, const QString &sourceDir)
{
    VYNItemContainer *docs = vault->findContainerByPath("/Docs");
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

private:
    QTemporaryDir tmp;
    VYNKey key;
};

void TestSharedVault::aSaveKeepsWhatTheOtherProgramSaved_data()
{
    QTest::addColumn<int>("otherChange"); // made by B and saved first
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<int>("ownChange"); // made by A, then A saves
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<bool>("held"); // A's save of /Docs waits, and A is told
    QTest::addColumn<QStringList>("names"); // /Docs as saved at the end
    QTest::addColumn<QDateTime>("bDate"); // b.txt's date as saved at the end

    const QDateTime old(QDate(2019, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("B changed a file A left alone") << int(Date2020) << "b.txt" << int(AddNew) << "new.txt" << false
                                                   << QStringList { "a.txt", "b.txt", "c.txt", "new.txt" } << when2020;
    QTest::newRow("B removed a file A left alone") << int(Remove) << "c.txt" << int(AddNew) << "new.txt" << false
                                                   << QStringList { "a.txt", "b.txt", "new.txt" } << old;
    QTest::newRow("both added a file") << int(AddOther) << "other.txt" << int(AddNew) << "new.txt" << false
                                       << QStringList { "a.txt", "b.txt", "c.txt", "new.txt", "other.txt" } << old;
    QTest::newRow("A changed a file B left alone") << int(Date2020) << "a.txt" << int(Date2021) << "b.txt" << false
                                                   << QStringList { "a.txt", "b.txt", "c.txt" } << when2021;
    QTest::newRow("both changed one file") << int(Date2020) << "b.txt" << int(Date2021) << "b.txt" << true
                                           << QStringList { "a.txt", "b.txt", "c.txt" } << when2020;
    QTest::newRow("A changed a file B removed") << int(Remove) << "b.txt" << int(Date2021) << "b.txt" << true
                                                << QStringList { "a.txt", "c.txt" } << QDateTime();
}

void TestSharedVault::aSaveKeepsWhatTheOtherProgramSaved()
{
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
        VYNFolder *docs = vault->addFolder("Docs");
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
    QVERIFY(a.vault->findContainerByPath("/Docs")->childCount() == 3);
    QVERIFY(b.open(key) && b.vault->load() == 0);
    QVERIFY(b.vault->findContainerByPath("/Docs")->childCount() == 3);

    // B's index gets a file time of its own, as a later write by another program has.
    QThread::msleep(10);
    apply(b.vault, otherChange, otherName, sources);
    QCOMPARE(b.vault->save(), 0);
    apply(a.vault, ownChange, ownName, sources + "/own");
    QSignalSpy told(a.vault, &VYNVault::folderChangedElsewhere);
    const int saved = a.vault->save();
    QCOMPARE(saved != 0, held);
    if (held) {
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().at(1).toString(), QString("Work/Docs"));
        // Told once: the next try says nothing new.
        QVERIFY(a.vault->save() != 0);
        QCOMPARE(told.size(), 1);
    } else {
        QCOMPARE(told.size(), 0);
    }

    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    VYNItemContainer *docs = check.vault->findContainerByPath("/Docs");
    QStringList found;
    for (int i = 0; i < docs->childCount(); ++i)
        found << docs->childAt(i)->getName();
    found.sort();
    QCOMPARE(found, names);
    VYNItem *bItem = docs->findChild("b.txt");
    QCOMPARE(bItem ? bItem->getModified().toUTC() : QDateTime(), bDate);
    for (const QString &name : qAsConst(names))
        QCOMPARE(decryptedContent(docs->findChild(name), tmp.path() + "/out/" + name), name.toUtf8());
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
    apply(vault, Date2020, "b.txt", sources);
    {
        const FailingFolderSync failing(QFile::encodeName(indexFolder).constData());
        QVERIFY(vault->save() != 0);
        QVERIFY(FailingFolderSync::failures() > 0);
    }
    apply(vault, Date2021, "b.txt", sources);
    QSignalSpy told(vault, &VYNVault::folderChangedElsewhere);
    QCOMPARE(vault->save(), 0);
    QCOMPARE(told.size(), 0);

    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    QCOMPARE(check.vault->findContainerByPath("/Docs")->findChild("b.txt")->getModified().toUTC(), when2021);
}

KW_TEST_GUILESS_MAIN(TestSharedVault)
#include "tst_sharedvault.moc"
