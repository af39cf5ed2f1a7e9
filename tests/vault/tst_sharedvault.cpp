// Two programs on one vault folder of a drive that takes no locks (a share mounted without them),
// so that both write it: a folder's save never writes the records this program read over the
// newer ones another program saved since, in a folder index or in the vault's own "index.dat".
// Each side is a vault object of its own on the same folder, as each program loads it.

#include "failingfoldersync.h"
#include "fileutils.h"
#include "fuseoperations.h"
#include "mounttestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynvault.h"
#include "watchedvault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>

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

// While it lives no vault saves on its own, and the index watch answers at a short pace.
struct NoAutosave
{
    NoAutosave() { VYNVault::setTiming(shortTiming(60000)); }
    ~NoAutosave() { VYNVault::setTiming(VaultTiming()); }
};

// The names of a folder's items, sorted.
QStringList sortedNames(VYNItemContainer *folder)
{
    QStringList names;
    for (int i = 0; i < folder->childCount(); ++i)
        names << folder->childAt(i)->getName();
    names.sort();
    return names;
}

}

// Two programs on one vault folder, each loaded and with the operations of its mount.
struct TwoMounts
{
    TwoMounts(const QString &dir, const VYNKey &key)
        : a(dir, key)
        , b(dir, key)
    {
    }
    bool load(const VYNKey &key)
    {
        if (!a.open(key) || a.vault->load() != 0 || !b.open(key) || b.vault->load() != 0)
            return false;
        mountA.emplace(a.vault);
        mountB.emplace(b.vault);
        return true;
    }
    VaultSetup a;
    VaultSetup b;
    std::optional<FuseOperations> mountA;
    std::optional<FuseOperations> mountB;
};

class TestSharedVault : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        // The vaults of one process share a mount point: the programs of these tests mount nothing.
        VaultServices::setMountType(VaultServices::MountNone);
        // Both write: a drive without locks, its token taken by both in the same moment.
        VaultWriteLock::setRefusingFlockForTests(ENOLCK);
        VaultWriteLock::setSameMomentTokensForTests(true);
    }
    void aSaveKeepsWhatTheOtherProgramSaved_data();
    void aSaveKeepsWhatTheOtherProgramSaved();
    void ownIndexWhoseFolderSyncFailedIsNoOtherProgramsSave();
    void twoProgramsAppendThroughTheirMounts();
    void bothWroteOneFileThroughTheMount_data();
    void bothWroteOneFileThroughTheMount();
    void aLoadWithinTheOtherSaveKeepsBothVersions();
    void aWriteAfterTheOtherProgramsSaveKeepsBoth_data();
    void aWriteAfterTheOtherProgramsSaveKeepsBoth();
    void anUnreadableIndexHoldsOnlyItsFolder();
    void aFolderKeepsTheOtherProgramsName_data();
    void aFolderKeepsTheOtherProgramsName();
    void aRenameAboveMakesNoConflict_data();
    void aRenameAboveMakesNoConflict();
    void theTopLevelArrivesThroughTheWatch_data();
    void theTopLevelArrivesThroughTheWatch();
    void theTopLevelArrivesInTheOtherMount();
    void aFolderArrivesIntoTheItemsHeldBelowIt();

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
    QTest::addColumn<bool>("told"); // A is told what was kept of both
    QTest::addColumn<QStringList>("names"); // the folder as saved at the end; "(conflict)" for the time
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
                                     << QStringList { "a.txt", "b (conflict).txt", "b.txt", "c.txt" } << when2020;
        // B's save freed the stored data: A's new date has nothing left to name.
        row("A changed a file B removed") << int(Remove) << "b.txt" << int(Date2021) << "b.txt" << false
                                          << QStringList { "a.txt", "c.txt" } << QDateTime();
        row("A removed a file B changed") << int(Date2020) << "b.txt" << int(Remove) << "b.txt" << true
                                          << QStringList { "a.txt", "b.txt", "c.txt" } << when2020;
        row("both added one name") << int(AddOther) << "new.txt" << int(AddNew) << "new.txt" << true
                                   << QStringList { "a.txt", "b.txt", "c.txt", "new (conflict).txt", "new.txt" } << old;
    }
}

void TestSharedVault::aSaveKeepsWhatTheOtherProgramSaved()
{
    QFETCH(QString, place);
    QFETCH(int, otherChange);
    QFETCH(QString, otherName);
    QFETCH(int, ownChange);
    QFETCH(QString, ownName);
    QFETCH(bool, told);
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
    QSignalSpy held(a.vault, &VYNVault::folderChangedElsewhere);
    QSignalSpy kept(a.vault, &VYNVault::conflictsKept);
    QSignalSpy refreshed(a.vault, &VYNVault::vaultRefresh);
    QCOMPARE(a.vault->save(), 0);
    // What was taken is shown, as after a reload of the index.
    a.vault->heartbeat();
    QStringList shown;
    for (const QList<QVariant> &notice : qAsConst(refreshed))
        shown << notice.at(0).toString();
    QVERIFY(shown.contains(place == "/" ? QString("Work/") : QString("Work/Docs")));
    QCOMPARE(held.size(), 0);
    QCOMPARE(kept.size(), told ? 1 : 0);
    if (told) {
        const QStringList lines = kept.first().at(1).toStringList();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(ownName.left(ownName.indexOf('.'))), qPrintable(lines.first()));
        // Told once: the next save says nothing new.
        QCOMPARE(a.vault->save(), 0);
        QCOMPARE(kept.size(), 1);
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
    const QRegularExpression stamp(" \\(conflict \\d{4}-\\d\\d-\\d\\d \\d{6}\\)");
    QStringList general;
    for (const QString &name : qAsConst(found))
        general << QString(name).replace(stamp, " (conflict)");
    general.sort();
    QCOMPARE(general, names);
    // The version kept beside holds what A made.
    if (told && ownChange == Date2021) {
        for (const QString &name : qAsConst(found)) {
            if (name.startsWith("b (conflict"))
                QCOMPARE(docs->findChild(name)->getModified().toUTC(), when2021);
        }
    }
    VYNItem *bItem = docs->findChild("b.txt");
    QCOMPARE(bItem ? bItem->getModified().toUTC() : QDateTime(), bDate);
    // A file B changed and A left alone keeps B's date.
    if (otherChange == Date2020 && otherName != ownName)
        QCOMPARE(docs->findChild(otherName)->getModified().toUTC(), when2020);
    for (const QString &name : qAsConst(found)) {
        const QString base = QString(name).replace(stamp, QString());
        if (name.endsWith(".txt"))
            QCOMPARE(decryptedContent(docs->findChild(name), tmp.path() + "/out/" + name), base.toUtf8());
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

// Two programs, each with its own home and its own mount of one vault, append a line to one file
// within a moment, each synced through its mount. Once both have saved, a fresh load holds both
// versions, each whole.
void TestSharedVault::twoProgramsAppendThroughTheirMounts()
{
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString dir = tmp.path() + "/vault-two-mounts";
    const QByteArray base = "base line\n";
    QVERIFY(makeSavedVault(dir, key, { "F0/", "F0/x.txt" }, tmp.path() + "/sources-two", base));
    struct Program
    {
        QProcess process;
        QString point;
    };
    Program programs[2];
    const auto stop = [&] {
        for (Program &program : programs) {
            if (program.process.state() != QProcess::NotRunning) {
                ::kill(pid_t(program.process.processId()), SIGKILL);
                program.process.waitForFinished(5000);
            }
            detachLeftMounts(program.point);
        }
    };
    struct Stop
    {
        std::function<void()> run;
        ~Stop() { run(); }
    } stopAtEnd { stop };
    for (int i = 0; i < 2; ++i) {
        Program &program = programs[i];
        const QString home = tmp.path() + "/home-" + QString::number(i);
        QVERIFY(QDir().mkpath(home));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        program.process.setProcessEnvironment(environment);
        program.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.process.start(FUSE_CRASH_HELPER, { dir, "Work", "open", "300", "nolock" });
        QVERIFY(program.process.waitForStarted(5000));
        program.process.write((key.toHex() + "\n").toLatin1());
        QElapsedTimer clock;
        clock.start();
        while (program.point.isEmpty() && program.process.state() == QProcess::Running && clock.elapsed() < 20000) {
            if (!program.process.canReadLine()) {
                program.process.waitForReadyRead(100);
                continue;
            }
            const QString line = QString::fromLocal8Bit(program.process.readLine()).trimmed();
            if (line.startsWith("mounted "))
                program.point = line.mid(8);
        }
        QVERIFY(!program.point.isEmpty() && waitForMount(program.point));
    }
    QVERIFY(programs[0].point != programs[1].point);
    for (int i = 0; i < 2; ++i) {
        const QByteArray line = "written by program " + QByteArray::number(i) + "\n";
        const int fd = ::open(QFile::encodeName(programs[i].point + "/F0/x.txt").constData(), O_WRONLY | O_APPEND);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, line.constData(), size_t(line.size())), ssize_t(line.size()));
        QCOMPARE(::fsync(fd), 0);
        QCOMPARE(::close(fd), 0);
    }
    // Each program saves within its quiet time; the second takes in the first's index.
    QStringList contents;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        QTest::qWait(200);
        VaultSetup check(dir, key);
        if (!check.open(key) || check.vault->load() != 0)
            continue;
        VYNItemContainer *f0 = check.vault->findContainerByPath("/F0");
        if (!f0 || f0->childCount() != 2)
            continue;
        contents.clear();
        for (int i = 0; i < 2; ++i)
            contents << decryptedContent(f0->childAt(i), tmp.path() + "/out/two-" + QString::number(i));
        contents.sort();
        if (contents.size() == 2 && contents.at(0).endsWith("program 0\n") && contents.at(1).endsWith("program 1\n"))
            break;
    }
    QCOMPARE(contents, QStringList({ base + "written by program 0\n", base + "written by program 1\n" }));
    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    VYNItemContainer *f0 = check.vault->findContainerByPath("/F0");
    QVERIFY(f0->findChild("x.txt"));
    const QString other = f0->childAt(0)->getName() == "x.txt" ? f0->childAt(1)->getName() : f0->childAt(0)->getName();
    QVERIFY2(other.startsWith("x (conflict ") && other.endsWith(").txt"), qPrintable(other));
}

void TestSharedVault::bothWroteOneFileThroughTheMount_data()
{
    QTest::addColumn<bool>("appended"); // else each wrote the file anew
    QTest::newRow("each appended a line") << true;
    QTest::newRow("each wrote it anew") << false;
}

// B and A each write /F0/x.txt through their own mount before either saves; B saves first. A
// also added files in /F1 and at the top level. After a fresh load both versions are there,
// each whole, A was told with both names, and A's other changes are saved.
void TestSharedVault::bothWroteOneFileThroughTheMount()
{
    QFETCH(bool, appended);
    const QString dir = tmp.path() + "/vault-mount-" + QTest::currentDataTag();
    const QString sources = tmp.path() + "/sources-mount";
    const QByteArray base = "base line\n";
    QVERIFY(makeSavedVault(dir, key, { "F0/", "F1/", "F0/x.txt" }, sources, base));
    TwoMounts two(dir, key);
    QVERIFY(two.load(key));
    const auto write = [&](FuseOperations &mount, const QByteArray &line, quint64 &handle) {
        QCOMPARE(mount.open("/F0/x.txt", O_RDWR, handle), 0);
        if (!appended)
            QCOMPARE(mount.ftruncate("/F0/x.txt", 0, handle), 0);
        const qint64 at = appended ? base.size() : 0;
        QCOMPARE(mount.write("/F0/x.txt", line.constData(), size_t(line.size()), at, handle), int(line.size()));
    };
    quint64 handleA = 0;
    quint64 handleB = 0;
    write(*two.mountA, "written by A\n", handleA);
    write(*two.mountB, "written by B, longer\n", handleB);
    QCOMPARE(two.mountB->release("/F0/x.txt", handleB), 0);
    QThread::msleep(10);
    QCOMPARE(two.b.vault->save(), 0);
    QCOMPARE(two.mountA->release("/F0/x.txt", handleA), 0);
    for (const QString path : { "/F1/f1.txt", "/top.txt" }) {
        quint64 made = 0;
        QCOMPARE(two.mountA->create(path, O_RDWR | O_CREAT, made), 0);
        QCOMPARE(two.mountA->write(path, "new", 3, 0, made), 3);
        QCOMPARE(two.mountA->release(path, made), 0);
    }
    QSignalSpy kept(two.a.vault, &VYNVault::conflictsKept);
    QCOMPARE(two.a.vault->save(), 0);
    QCOMPARE(kept.size(), 1);
    const QStringList lines = kept.first().at(1).toStringList();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(
        lines.first().contains("\"x.txt\"") && lines.first().contains("\"x (conflict "), qPrintable(lines.first()));

    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    VYNItemContainer *f0 = check.vault->findContainerByPath("/F0");
    QCOMPARE(f0->childCount(), 2);
    const QByteArray start = appended ? base : QByteArray();
    QCOMPARE(decryptedContent(f0->findChild("x.txt"), tmp.path() + "/out/x.txt"), start + "written by B, longer\n");
    VYNItem *beside = f0->childAt(0)->getName() == "x.txt" ? f0->childAt(1) : f0->childAt(0);
    QVERIFY2(beside->getName().startsWith("x (conflict ") && beside->getName().endsWith(").txt"),
        qPrintable(beside->getName()));
    QCOMPARE(decryptedContent(beside, tmp.path() + "/out/beside.txt"), start + "written by A\n");
    QCOMPARE(decryptedContent(check.vault->findItem("/F1/f1.txt"), tmp.path() + "/out/f1.txt"), QByteArray("new"));
    QCOMPARE(decryptedContent(check.vault->findItem("/top.txt"), tmp.path() + "/out/top.txt"), QByteArray("new"));
}

void TestSharedVault::aWriteAfterTheOtherProgramsSaveKeepsBoth_data()
{
    QTest::addColumn<bool>("appended"); // else each writes the file anew
    QTest::addColumn<bool>("openedBefore"); // B opened the file before A's save
    QTest::newRow("appended, opened after the other's save") << true << false;
    QTest::newRow("appended, opened before the other's save") << true << true;
    QTest::newRow("written anew, opened after the other's save") << false << false;
    QTest::newRow("written anew, opened before the other's save") << false << true;
}

// A writes /F0/x.txt and saves; B, which has not read that save, writes the same file after it.
// B's write is answered (no EIO for stored data A's save let go), and after both saves each
// program's change is in the vault: B's, opened before A's save, beside A's version; opened
// after it, made to A's version, which an append keeps.
void TestSharedVault::aWriteAfterTheOtherProgramsSaveKeepsBoth()
{
    QFETCH(bool, appended);
    QFETCH(bool, openedBefore);
    const QString dir = tmp.path() + "/vault-after-" + QTest::currentDataTag();
    const QByteArray base = "base line\n";
    QVERIFY(makeSavedVault(dir, key, { "F0/", "F0/x.txt" }, tmp.path() + "/sources-after", base));
    TwoMounts two(dir, key);
    QVERIFY(two.load(key));
    const QString path = "/F0/x.txt";
    // Appended at the end the mount shows through the handle, as O_APPEND does.
    const auto write = [&](FuseOperations &mount, const QByteArray &line, quint64 handle) {
        struct stat st;
        if (mount.fgetattr(path, &st, handle) != 0 || (!appended && mount.ftruncate(path, 0, handle) != 0))
            return -1;
        return mount.write(path, line.constData(), size_t(line.size()), appended ? st.st_size : 0, handle);
    };
    quint64 handleA = 0;
    quint64 handleB = 0;
    if (openedBefore)
        QCOMPARE(two.mountB->open(path, O_RDWR, handleB), 0);
    QCOMPARE(two.mountA->open(path, O_RDWR, handleA), 0);
    QCOMPARE(write(*two.mountA, "written by A\n", handleA), 13);
    QCOMPARE(two.mountA->release(path, handleA), 0);
    QCOMPARE(two.a.vault->save(), 0);
    QThreadPool::globalInstance()->waitForDone();
    if (!openedBefore)
        QCOMPARE(two.mountB->open(path, O_RDWR, handleB), 0);
    QCOMPARE(write(*two.mountB, "written by B\n", handleB), 13);
    QCOMPARE(two.mountB->flush(path, handleB, true), 0);
    QCOMPARE(two.mountB->release(path, handleB), 0);
    QThread::msleep(10);
    QCOMPARE(two.b.vault->save(), 0);
    two.mountA.reset();
    two.mountB.reset();
    two.a.drop();
    two.b.drop();

    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    VYNItemContainer *f0 = check.vault->findContainerByPath("/F0");
    QByteArrayList contents;
    for (int i = 0; i < f0->childCount(); ++i)
        contents << decryptedContent(f0->childAt(i), tmp.path() + "/out/after-" + QString::number(i));
    const QByteArray start = appended ? base : QByteArray();
    // Opened after A's save, B wrote what it found there: A's version, which B's append keeps
    // and B's new content replaces, as on any file system.
    const QByteArray bFound = openedBefore ? start : appended ? base + "written by A\n" : QByteArray();
    QVERIFY2(contents.contains(bFound + "written by B\n"), contents.join("|").constData());
    if (openedBefore)
        QVERIFY2(contents.contains(start + "written by A\n"), contents.join("|").constData());
    QCOMPARE(contents.size(), openedBefore ? 2 : 1);
}

// A and B each wrote /F0/x.txt through their mount and promised it to the journal; A's save took
// B's entry in and put its own version beside. A load after A wrote "/F0" but before it replaced
// "index.dat" (seen by a third program then, or after a crash there) replays the journal over the
// new folder index: each version still under a name of its own.
void TestSharedVault::aLoadWithinTheOtherSaveKeepsBothVersions()
{
    const QString dir = tmp.path() + "/vault-within-save";
    const QByteArray base = "base line\n";
    QVERIFY(makeSavedVault(dir, key, { "F0/", "F0/x.txt" }, tmp.path() + "/sources-within", base));
    TwoMounts two(dir, key);
    QVERIFY(two.load(key));
    for (auto [mount, line] : { std::make_pair(&*two.mountA, QByteArray("written by A\n")),
             std::make_pair(&*two.mountB, QByteArray("written by B\n")) }) {
        quint64 handle = 0;
        QCOMPARE(mount->open("/F0/x.txt", O_RDWR, handle), 0);
        QCOMPARE(
            mount->write("/F0/x.txt", line.constData(), size_t(line.size()), base.size(), handle), int(line.size()));
        QCOMPARE(mount->flush("/F0/x.txt", handle, true), 0);
        QCOMPARE(mount->release("/F0/x.txt", handle), 0);
    }
    const QString index = dir + "/index.dat";
    const QString journal = dir + "/journal.dat";
    const QByteArray indexBefore = readTestFile(index);
    const QByteArray journalBefore = readTestFile(journal);
    QVERIFY(!journalBefore.isEmpty());
    QCOMPARE(two.a.vault->save(), 0);
    QCOMPARE(two.a.vault->findContainerByPath("/F0")->childCount(), 2);
    // What lies on disk while A's "index.dat" is still being written.
    writeTestFile(index, indexBefore);
    writeTestFile(journal, journalBefore);

    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    VYNItemContainer *f0 = check.vault->findContainerByPath("/F0");
    const QStringList shown = sortedNames(f0);
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.at(0) != shown.at(1), qPrintable(shown.join(", ")));
    VYNItem *named = f0->findChild("x.txt");
    QVERIFY(named);
    QCOMPARE(decryptedContent(named, tmp.path() + "/out/within-named"), base + "written by B\n");
    VYNItem *beside = f0->childAt(0) == named ? f0->childAt(1) : f0->childAt(0);
    QVERIFY2(beside->getName().startsWith("x (conflict ") && beside->getName().endsWith(").txt"),
        qPrintable(beside->getName()));
    QCOMPARE(decryptedContent(beside, tmp.path() + "/out/within-beside"), base + "written by A\n");
}

// Another program left "/F0" with an index this one cannot read. A's changes there wait, and A is
// told once which folder; its new files in "/F1" and at the top level are saved all the same.
void TestSharedVault::anUnreadableIndexHoldsOnlyItsFolder()
{
    const QString dir = tmp.path() + "/vault-unreadable";
    const QString sources = tmp.path() + "/sources-unreadable";
    QVERIFY(makeSavedVault(dir, key, { "F0/", "F1/" }, sources));
    VaultSetup a(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    VYNItemContainer *f0 = placeIn(a.vault, "/F0");
    QCOMPARE(f0->childCount(), 0);
    QCOMPARE(placeIn(a.vault, "/F1")->childCount(), 0);
    const QString f0Index = VYNItemContainer::getIndexFilePhysicalName(f0, false);

    QThread::msleep(10);
    const QByteArray damaged(600, 'x');
    writeTestFile(f0Index, damaged);
    apply(a.vault, "/F0", AddNew, "zero.txt", sources);
    apply(a.vault, "/F1", AddNew, "one.txt", sources);
    apply(a.vault, "/", AddNew, "top.txt", sources);
    QSignalSpy held(a.vault, &VYNVault::folderChangedElsewhere);
    QVERIFY(a.vault->save() != 0);
    QCOMPARE(held.size(), 1);
    QCOMPARE(held.first().at(1).toString(), QString("Work/F0"));
    QVERIFY(a.vault->save() != 0);
    QCOMPARE(held.size(), 1);

    QCOMPARE(readTestFile(f0Index), damaged);
    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    QCOMPARE(decryptedContent(check.vault->findItem("/top.txt"), tmp.path() + "/out/u-top.txt"), QByteArray("top.txt"));
    QCOMPARE(
        decryptedContent(check.vault->findItem("/F1/one.txt"), tmp.path() + "/out/u-one.txt"), QByteArray("one.txt"));
}

void TestSharedVault::aFolderKeepsTheOtherProgramsName_data()
{
    QTest::addColumn<bool>("readHere"); // A read "/Docs" before B's save
    QTest::addColumn<QString>("ownName"); // A's new name for it; empty: left alone
    QTest::newRow("renamed there, never read here") << false << QString();
    QTest::newRow("renamed there, read here and left alone") << true << QString();
    QTest::newRow("renamed in both") << true << "Mine";
}

// B renames "/Docs" to "Theirs" and saves; A then saves the top level with a new file there. The
// folder keeps B's name; where A renamed it too, A is told that its name was not kept.
void TestSharedVault::aFolderKeepsTheOtherProgramsName()
{
    QFETCH(bool, readHere);
    QFETCH(QString, ownName);
    const QString dir = tmp.path() + "/vault-names-" + QTest::currentDataTag();
    const QString sources = tmp.path() + "/sources-names";
    QVERIFY(makeSavedVault(dir, key, { "Docs/", "Docs/b.txt" }, sources));
    VaultSetup a(dir, key);
    VaultSetup b(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    QVERIFY(b.open(key) && b.vault->load() == 0);
    if (readHere)
        QCOMPARE(placeIn(a.vault, "/Docs")->childCount(), 1);

    QThread::msleep(10);
    b.vault->renameItem("Docs", "Theirs");
    QCOMPARE(b.vault->save(), 0);
    if (!ownName.isEmpty())
        a.vault->renameItem("Docs", ownName);
    apply(a.vault, "/", AddNew, "top.txt", sources);
    QSignalSpy kept(a.vault, &VYNVault::conflictsKept);
    QCOMPARE(a.vault->save(), 0);
    QCOMPARE(kept.size(), ownName.isEmpty() ? 0 : 1);
    if (!ownName.isEmpty()) {
        const QString line = kept.first().at(1).toStringList().join('\n');
        QVERIFY2(line.contains("\"Theirs\"") && line.contains("\"Mine\""), qPrintable(line));
    }

    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    QCOMPARE(sortedNames(check.vault), QStringList({ "Theirs", "top.txt" }));
    QCOMPARE(
        decryptedContent(check.vault->findItem("/Theirs/b.txt"), tmp.path() + "/out/names-b.txt"), QByteArray("b.txt"));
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
    QVERIFY(makeSavedVault(dir, key, { "Docs/", "Docs/b.txt", "Docs/c.txt" }, sources));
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

void TestSharedVault::theTopLevelArrivesThroughTheWatch_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("ownName"); // A's own new name for "/Old"; empty: left alone
    QTest::newRow("format 3") << 3 << QString();
    QTest::newRow("format 2") << 2 << QString();
    QTest::newRow("format 3, both renamed one folder") << 3 << "Mine";
}

// A holds items (one file open through its mount) and has an unsaved file of its own at the top
// level; B adds a file and a folder there, renames a file and a folder, adds a file in "/Docs"
// and saves. B's changes arrive through A's index watch, into the items A holds; A's own file
// stays and is saved by A's next save, which A's watch does not take for another program's.
void TestSharedVault::theTopLevelArrivesThroughTheWatch()
{
    QFETCH(int, format);
    QFETCH(QString, ownName);
    const QString dir = tmp.path() + "/vault-watch-" + QTest::currentDataTag();
    const QString sources = tmp.path() + "/sources-watch";
    QVERIFY(makeSavedVault(dir, key, { "Docs/", "Docs/x.txt", "Old/", "Old/o.txt", "old.txt", "keep.txt" }, sources,
        QByteArray(), format));
    const NoAutosave quiet; // A's change stays unsaved until the test saves it
    VaultSetup a(dir, key);
    VaultSetup b(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    QVERIFY(b.open(key) && b.vault->load() == 0);
    VYNItem *keep = a.vault->findChild("keep.txt");
    VYNItem *oldFile = a.vault->findChild("old.txt");
    auto *docs = qobject_cast<VYNItemContainer *>(a.vault->findChild("Docs"));
    auto *oldFolder = qobject_cast<VYNItemContainer *>(a.vault->findChild("Old"));
    QVERIFY(keep && oldFile && docs && oldFolder);
    VYNItem *x = docs->findChild("x.txt");
    QCOMPARE(oldFolder->childCount(), 1);
    FuseOperations mountA(a.vault);
    quint64 handle = 0;
    QCOMPARE(mountA.open("/old.txt", O_RDONLY, handle), 0);
    apply(a.vault, "/", AddNew, "mine.txt", sources + "/own");
    if (!ownName.isEmpty())
        a.vault->renameItem("Old", ownName);

    QThread::msleep(10);
    apply(b.vault, "/", AddNew, "new.txt", sources + "/other");
    apply(b.vault, "/", AddFolder, "NewFolder", sources);
    apply(b.vault, "/Docs", AddNew, "y.txt", sources + "/other");
    b.vault->renameItem("old.txt", "renamed.txt");
    b.vault->renameItem("Old", "Theirs");
    // Told on the thread that merged, counted here once each has reached this thread.
    QObject here;
    QList<QStringList> kept;
    int refreshed = 0;
    connect(
        a.vault, &VYNVault::conflictsKept, &here, [&kept](VYNVault *, const QStringList &lines) { kept.append(lines); },
        Qt::QueuedConnection);
    connect(
        a.vault, &VYNVault::vaultRefresh, &here, [&refreshed](const QString &) { ++refreshed; }, Qt::QueuedConnection);
    QCOMPARE(b.vault->save(), 0);

    // Read under the vault's lock: the watch's merge runs on the pool.
    const auto arrived = [&] {
        VYNItemTryLocker locker(a.vault, false);
        return a.vault->findChild("new.txt") && a.vault->findChild("NewFolder") && a.vault->findChild("renamed.txt")
            && a.vault->findChild("Theirs");
    };
    QTRY_VERIFY_WITH_TIMEOUT(arrived(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(refreshed > 0, 5000);
    QThreadPool::globalInstance()->waitForDone();
    // The items A held are the ones it holds now, under B's names.
    QCOMPARE(a.vault->findChild("keep.txt"), keep);
    QCOMPARE(a.vault->findChild("Docs"), docs);
    QCOMPARE(docs->findChild("x.txt"), x);
    QCOMPARE(a.vault->findChild("renamed.txt"), oldFile);
    QCOMPARE(a.vault->findChild("Theirs"), oldFolder);
    QVERIFY(!a.vault->findChild("old.txt") && !a.vault->findChild("Old") && !a.vault->findChild("Mine"));
    QCOMPARE(oldFolder->childCount(), 1);
    QVERIFY(a.vault->findChild("mine.txt"));
    QVERIFY(a.vault->isSaveNeeded());
    // The kernel knows the file by the name it was opened with.
    char buffer[32] = {};
    QCOMPARE(mountA.read("/old.txt", buffer, sizeof(buffer), 0, handle), 7);
    QCOMPARE(QByteArray(buffer), QByteArray("old.txt"));
    struct stat st;
    QCOMPARE(mountA.fgetattr("/old.txt", &st, handle), 0);
    QCOMPARE(qint64(st.st_size), qint64(7));
    QCOMPARE(mountA.release("/old.txt", handle), 0);
    QCOMPARE(oldFile->getOpenCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(kept.size(), ownName.isEmpty() ? 0 : 1, 5000);
    if (!ownName.isEmpty()) {
        const QString line = kept.first().join('\n');
        QVERIFY2(line.contains("\"Theirs\"") && line.contains("\"Mine\""), qPrintable(line));
    }

    // A's own save is not taken for another program's (B, whose watch would take it, is done).
    b.vault->unload();
    QThreadPool::globalInstance()->waitForDone();
    LogCapture log;
    QCOMPARE(a.vault->save(), 0);
    QTest::qWait(300);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(log.count('I', "was changed by another program"), 0);
    QCOMPARE(a.vault->findChild("keep.txt"), keep);

    VaultSetup check(dir, key);
    QVERIFY(check.open(key) && check.vault->load() == 0);
    QCOMPARE(sortedNames(check.vault),
        QStringList({ "Docs", "NewFolder", "Theirs", "keep.txt", "mine.txt", "new.txt", "renamed.txt" }));
    QVERIFY(check.vault->findItem("/Docs/y.txt") && check.vault->findItem("/Theirs/o.txt"));
    QCOMPARE(decryptedContent(check.vault->findItem("/mine.txt"), tmp.path() + "/out/watch-mine.txt"),
        QByteArray("mine.txt"));
}

// Two programs, each with a mount of its own: A holds a top-level file open through its mount
// and made a file of its own there, not saved yet; B makes a file and a folder at the top level
// and renames a folder and the file A holds, through its mount. B's changes appear in A's mount
// with A's own file beside them; A writes on through the file it holds, under B's name, and once
// both saved a fresh load holds all of it.
void TestSharedVault::theTopLevelArrivesInTheOtherMount()
{
    const QString reason = fuseUnusableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString dir = tmp.path() + "/vault-top-mounts";
    const QByteArray base = "base line\n";
    QVERIFY(makeSavedVault(dir, key, { "Old/", "held.txt" }, tmp.path() + "/sources-top", base));
    ServedMount a;
    ServedMount b;
    struct Stop
    {
        ServedMount &a;
        ServedMount &b;
        ~Stop()
        {
            a.kill();
            b.kill();
        }
    } stopAtEnd { a, b };
    // A saves only when it promises; B at its own quick pace.
    const auto serve = [&](ServedMount &served, const QString &name, const QString &autosaveMs) {
        const QString home = tmp.path() + "/top-home-" + name;
        QDir().mkpath(home);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        served.helper.setProcessEnvironment(environment);
        return served.start(FUSE_CRASH_HELPER, { dir, "Work", "open", autosaveMs, "nolock" }, key.toHex().toLatin1());
    };
    QVERIFY(serve(a, "a", "600000"));
    QVERIFY(serve(b, "b", "300"));
    const auto at
        = [](const ServedMount &served, const QString &path) { return QFile::encodeName(served.point + path); };
    const int held = ::open(at(a, "/held.txt").constData(), O_RDWR);
    QVERIFY(held >= 0);
    QVERIFY(writeTestFile(a.point + "/mine.txt", "mine"));

    QThread::msleep(10);
    QVERIFY(QDir().mkdir(b.point + "/NewFolder"));
    QVERIFY(writeTestFile(b.point + "/new.txt", "new"));
    QCOMPARE(::rename(at(b, "/Old").constData(), at(b, "/Theirs").constData()), 0);
    QCOMPARE(::rename(at(b, "/held.txt").constData(), at(b, "/moved.txt").constData()), 0);

    const QStringList all { "NewFolder", "Theirs", "mine.txt", "moved.txt", "new.txt" };
    QStringList shown;
    QElapsedTimer clock;
    clock.start();
    while (shown != all && clock.elapsed() < 15000) {
        QTest::qWait(100);
        shown = QDir(a.point).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    QCOMPARE(shown, all);
    const QByteArray line = "written by A\n";
    const ssize_t wrote = ::pwrite(held, line.constData(), size_t(line.size()), base.size());
    QVERIFY2(wrote == ssize_t(line.size()), strerror(errno));
    QCOMPARE(::fsync(held), 0);
    QCOMPARE(::close(held), 0);
    // Under B's name once the kernel's cached size of that name runs out.
    QTRY_COMPARE_WITH_TIMEOUT(readTestFile(a.point + "/moved.txt"), base + line, 5000);

    QStringList found;
    QByteArray moved;
    clock.restart();
    while ((found != all || moved != base + line) && clock.elapsed() < 15000) {
        QTest::qWait(200);
        VaultSetup check(dir, key);
        if (!check.open(key) || check.vault->load() != 0)
            continue;
        found = sortedNames(check.vault);
        moved = decryptedContent(check.vault->findItem("/moved.txt"), tmp.path() + "/out/top-moved.txt");
    }
    QCOMPARE(found, all);
    QCOMPARE(moved, base + line);
}

// A holds a file two folders down open through its mount; B adds a file beside it and saves,
// which gives that file's folder a new record in the index of the folder above. A's watch takes
// both indexes in, into the folder objects A holds: the open file reads on.
void TestSharedVault::aFolderArrivesIntoTheItemsHeldBelowIt()
{
    const QString dir = tmp.path() + "/vault-below";
    const QString sources = tmp.path() + "/sources-below";
    QVERIFY(makeSavedVault(dir, key, { "Docs/", "Docs/Sub/", "Docs/Sub/x.txt" }, sources));
    const NoAutosave quiet;
    VaultSetup a(dir, key);
    VaultSetup b(dir, key);
    QVERIFY(a.open(key) && a.vault->load() == 0);
    QVERIFY(b.open(key) && b.vault->load() == 0);
    VYNItem *sub = a.vault->findItem("/Docs/Sub");
    VYNItem *x = a.vault->findItem("/Docs/Sub/x.txt");
    QVERIFY(sub && x);
    FuseOperations mountA(a.vault);
    quint64 handle = 0;
    QCOMPARE(mountA.open("/Docs/Sub/x.txt", O_RDONLY, handle), 0);

    QThread::msleep(10);
    apply(b.vault, "/Docs/Sub", AddNew, "y.txt", sources + "/other");
    QCOMPARE(b.vault->save(), 0);
    const auto arrived = [&] {
        VYNItemTryLocker locker(a.vault, false);
        return a.vault->findItem("/Docs/Sub/y.txt") != nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(arrived(), 5000);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(a.vault->findItem("/Docs/Sub"), sub);
    QCOMPARE(a.vault->findItem("/Docs/Sub/x.txt"), x);
    char buffer[16] = {};
    QCOMPARE(mountA.read("/Docs/Sub/x.txt", buffer, sizeof(buffer), 0, handle), 5);
    QCOMPARE(mountA.release("/Docs/Sub/x.txt", handle), 0);
}

KW_TEST_GUILESS_MAIN(TestSharedVault)
#include "tst_sharedvault.moc"
