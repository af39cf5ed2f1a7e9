#include "fileutils.h"
#include "openedcopies.h"
#include "testmain.h"
#include "tmpfs.h"
#include "vaultservices.h"
#include "vaultwritelock.h"
#include "vynfile.h"
#include "vynvault.h"

#include "../common/testutil.h"
#include "vaulttestfixture.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>

#include <QSemaphore>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A folder made read-only (bound on itself) for as long as this lives; mounting needs root.
class ReadOnlyFolder
{
public:
    // recursive: the mounts below it (a folder bound on itself, say) stay as they are.
    explicit ReadOnlyFolder(const QString &path, bool recursive = false)
        : path(QFile::encodeName(path))
    {
        mounted = ::mount(this->path.constData(), this->path.constData(), nullptr, MS_BIND | (recursive ? MS_REC : 0),
                      nullptr)
            == 0;
        if (mounted
            && ::mount(nullptr, this->path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            mounted = ::umount2(this->path.constData(), MNT_DETACH) != 0;
    }
    ~ReadOnlyFolder()
    {
        if (mounted)
            ::umount2(path.constData(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    const QByteArray path;
    bool mounted = false;
};

// Folders where a vault's index and journal belong, while it lives or until unblock(): neither can
// be written, so no change reaches the vault.
class BlockedSaves
{
public:
    explicit BlockedSaves(VYNVault *vault)
        : names { vault->getIndexFileName(), vault->getJournalFileName() }
    {
        for (const QString &name : names) {
            QFile::rename(name, name + ".aside"); // the journal may not be there yet
            ok = QDir().mkpath(name + "/blocked") && ok;
        }
    }
    ~BlockedSaves() { unblock(); }
    bool unblock()
    {
        bool back = true;
        for (const QString &name : std::exchange(names, {})) {
            back = QDir(name).removeRecursively() && back;
            QFile::rename(name + ".aside", name); // nothing is aside where no journal was
        }
        return back;
    }

    bool ok = true;

private:
    QStringList names;
};

}

class TestOpenedCopies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newTimeIsWrittenBackAndSaved();
    void sameSecondDoesNothing();
    void rewritesKeepTheLastContent_data();
    void rewritesKeepTheLastContent();
    void lockWritesTheLastChangeBackFirst();
    void replacedCopyIsWaitedFor();
    void copyWrittenAgainLaterIsWrittenBack_data();
    void copyWrittenAgainLaterIsWrittenBack();
    void missingCopyIsAwaitedAndStillCleared();
    void failedSaveIsReported();
    void failedCommitAndSaveKeepTheCopy();
    void writeBackOnAFullDrive();
    void copyKeptInPlaceIsTriedAtTheNextLogon_data();
    void copyThatCannotBeMovedAsideIsNotSwept_data();
    void copyThatCannotBeMovedAsideIsNotSwept();
    void reopenedKeptCopyIsListedOnce();
    void copyKeptInPlaceIsTriedAtTheNextLogon();
    void heldCopyWaitsForTheFaultToGo_data();
    void heldCopyWaitsForTheFaultToGo();
    void everyInstanceListsItsOwnCopies();
    void heldFolderTakenByAnotherAccount();
    void keptRootOutlivesALaterStart();
    void uncheckedRootNamesEachCopy_data();
    void uncheckedRootNamesEachCopy();
    void fallbackHeldFolderIsFoundByTheNextRun_data();
    void fallbackHeldFolderIsFoundByTheNextRun();
    void clearWipesWhatAnEditorLeftBeside();
    void editOfAFileChangedElsewhereIsKept_data();
    void editOfAFileChangedElsewhereIsKept();
    void offeredCopyGoesToTheChosenFolder();
    void otherFileChangedElsewhereLetsTheEditIn();
    void busyFolderMakesTheEditWait();
    void editInAVaultWrittenElsewhereWaitsForIt();
    void editOfAFileTheWriterChangedGoesBeside();
    void editKeptAtTheLockGoesBesideALaterChange();
    void copyLeftByACrash_data();
    void copyLeftByACrash();
    void goneItemIsReported_data();
    void goneItemIsReported();
    void goneItemNamesWhereItsCopyStays();
    void addTwiceKeepsFirstItem();
    void removeUnlistedOnlyLogs();
    void clearRemovesEmptiedFolders_data();
    void clearRemovesEmptiedFolders();
    void destructorWipesCopies();
    void copyFoldersArePrivate();
    void sweepLockFollowsTheRootMadeAgain();
    void linkAtTempRootIsRefused();

private:
    // A vault file with old dates (in the vault unless a folder is given), and its decrypted
    // copy under the temp root, watched.
    VYNFile *openCopy(
        const QString &name, const QByteArray &content, QString *copyPath, VYNItemContainer *folder = nullptr);
    QString tempRoot() const { return tmp.filePath("temp"); }
    // A temp root whose name leaves no room for the folder kept beside it: "<root>.held" would be
    // longer than a name may be, so no copy can be moved aside.
    QString rootWithoutHeldFolder() const { return tmp.filePath(QString(251, QLatin1Char('r'))); }
    QString storage(VYNFile *file) const { return file->getFullPhysicalFileName(); }
    QByteArray decrypted(VYNFile *file);
    // "/a" holds the writer's "letter.txt" and, beside it under a conflict name, the reader's edit.
    void keptBesideTheWritersLetter(VYNVault *vault, VYNFile **beside);
    // Waits until every change noticed has been written back (or found to need nothing), and
    // the reports it made have arrived.
    bool settled();
    // The copies kept aside for a later logon.
    QStringList heldCopies() const;
    // A file of old dates stored in a container, its vault not saved.
    VYNFile *storeFile(VYNItemContainer *folder, const QString &name, const QByteArray &content);
    // A root vault "Home" holding a/letter.txt ("stored", old dates), saved.
    VYNFile *storedLetter(VYNVault *&vault);
    // The same letter opened, its copy watched.
    VYNFile *openedLetter(VYNVault *&vault, QString &path);
    // The letter of a loaded vault opened, its copy watched: where the copy is, empty on failure.
    QString openLetterOf(VYNVault *vault, VYNFile *&file);
    // The copy at path edited by the user, later than the vault's, and the watcher through with it.
    bool editCopy(const QString &path, const QByteArray &content);
    // A run that opened a file, saved an edit of it (unless edit is null) and was killed.
    void crashWithEditedCopy(VYNFile *file, const QByteArray &edit, const QString &root = QString());

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('5')));
    std::unique_ptr<VaultSetup> setup;
    std::unique_ptr<OpenedCopies> watcher;
    QStringList reported;
    const QDateTime oldDate = QDateTime::fromSecsSinceEpoch(1600000000);
};

void TestOpenedCopies::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestOpenedCopies::init()
{
    reported.clear();
    QVERIFY(FileUtils::setTempPath(tmp.filePath("files")));
    setup.reset(new VaultSetup(tmp.filePath("vault"), key));
    QVERIFY(setup->create());
    watcher.reset(new OpenedCopies);
    watcher->tempFolder = tempRoot();
    watcher->setErrorReporter([this](const QString &text) { reported.append(text); });
}

void TestOpenedCopies::cleanup()
{
    watcher.reset();
    setup.reset();
    resetFileSystemRoot();
    QDir(tmp.filePath("rootvault")).removeRecursively();
    const QString held = FileUtils::heldFolder(tempRoot());
    if (held.startsWith(tmp.path() + "/"))
        QDir(held).removeRecursively();
    QDir(tmp.filePath("vault")).removeRecursively();
    QDir(tempRoot()).removeRecursively();
    QDir(rootWithoutHeldFolder()).removeRecursively();
    QDir(tmp.filePath("src")).removeRecursively();
}

VYNFile *TestOpenedCopies::openCopy(
    const QString &name, const QByteArray &content, QString *copyPath, VYNItemContainer *folder)
{
    const QString source = tmp.filePath("src/") + name;
    if (!writeTestFile(source, content))
        return nullptr;
    FileUtils::setModificationTime(source, oldDate);
    VYNFile *file = (folder ? folder : setup->vault)->addFile(source);
    file->encrypt(source);
    const QString path = watcher->prepareCopyPath(file);
    if (path.isEmpty())
        return nullptr;
    file->decrypt(path);
    watcher->addFile(path, file);
    *copyPath = path;
    return file;
}

void TestOpenedCopies::keptBesideTheWritersLetter(VYNVault *vault, VYNFile **beside)
{
    auto *folder = qobject_cast<VYNItemContainer *>(vault->findItem("/a"));
    QVERIFY(folder);
    QCOMPARE(folder->childCount(), 2);
    auto *named = qobject_cast<VYNFile *>(folder->findChild("letter.txt"));
    QVERIFY(named);
    QCOMPARE(decrypted(named), QByteArray("changed by the writer"));
    for (int i = 0; i < folder->childCount(); ++i) {
        if (folder->childAt(i) != named)
            *beside = qobject_cast<VYNFile *>(folder->childAt(i));
    }
    QVERIFY(*beside);
    QVERIFY2(QRegularExpression("^letter \\(conflict \\d{4}-\\d\\d-\\d\\d \\d{6}\\)\\.txt$")
                 .match((*beside)->getName())
                 .hasMatch(),
        qPrintable((*beside)->getName()));
    QCOMPARE(decrypted(*beside), QByteArray("edited in the reader"));
}

QByteArray TestOpenedCopies::decrypted(VYNFile *file)
{
    const QString out = tmp.filePath("out.bin");
    try {
        file->decrypt(out);
    } catch (const VYNException &e) {
        return QByteArray("unreadable: ") + e.what();
    }
    const QByteArray bytes = readTestFile(out);
    QFile::remove(out);
    return bytes;
}

bool TestOpenedCopies::settled()
{
    QElapsedTimer clock;
    clock.start();
    while (watcher->hasPendingChanges() && clock.elapsed() < 10000)
        QTest::qWait(20);
    QCoreApplication::sendPostedEvents(watcher.get());
    return !watcher->hasPendingChanges();
}

bool TestOpenedCopies::editCopy(const QString &path, const QByteArray &content)
{
    if (!writeTestFile(path, content) || FileUtils::setModificationTime(path, oldDate.addSecs(10)) != 0)
        return false;
    watcher->on_fileChanged(path);
    return settled();
}

QStringList TestOpenedCopies::heldCopies() const
{
    QStringList held;
    const QString folder = FileUtils::heldFolder(tempRoot());
    if (folder.isEmpty())
        return held;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!QFileInfo(path).fileName().startsWith("opened"))
            held << path;
    }
    return held;
}

VYNFile *TestOpenedCopies::storedLetter(VYNVault *&vault)
{
    vault = addRootVault(tmp.filePath("rootvault"), key, "Home");
    if (vault->saveVaultVersion())
        return nullptr;
    VYNFolder *folder = vault->addFolder("a");
    VYNFile *file = folder ? storeFile(folder, "letter.txt", "stored") : nullptr;
    return file && vault->save() == VYNException::NoError ? file : nullptr;
}

VYNFile *TestOpenedCopies::storeFile(VYNItemContainer *folder, const QString &name, const QByteArray &content)
{
    const QString source = tmp.filePath("src/") + name;
    if (!writeTestFile(source, content))
        return nullptr;
    FileUtils::setModificationTime(source, oldDate);
    VYNFile *file = folder->addFile(source);
    file->encrypt(source);
    return file;
}

VYNFile *TestOpenedCopies::openedLetter(VYNVault *&vault, QString &path)
{
    VYNFile *file = storedLetter(vault);
    path = file ? openLetterOf(vault, file) : QString();
    return path.isEmpty() ? nullptr : file;
}

QString TestOpenedCopies::openLetterOf(VYNVault *vault, VYNFile *&file)
{
    file = qobject_cast<VYNFile *>(vault->findItem("/a/letter.txt"));
    const QString path = file ? watcher->prepareCopyPath(file) : QString();
    if (path.isEmpty())
        return path;
    file->decrypt(path);
    watcher->addFile(path, file);
    return path;
}

void TestOpenedCopies::crashWithEditedCopy(VYNFile *file, const QByteArray &edit, const QString &root)
{
    const pid_t child = ::fork();
    if (child == 0) {
        OpenedCopies running;
        running.tempFolder = root.isEmpty() ? tempRoot() : root;
        const QString path = running.prepareCopyPath(file);
        file->decrypt(path);
        running.addFile(path, file);
        if (!edit.isNull()) {
            writeTestFile(path, edit);
            FileUtils::setModificationTime(path, oldDate.addSecs(600));
        }
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
}

void TestOpenedCopies::newTimeIsWrittenBackAndSaved()
{
    QString path;
    VYNFile *file = openCopy("notes.txt", "first", &path);
    QVERIFY(file);
    QCOMPARE(path, tempRoot() + "/" + setup->vault->getUuid().toString() + "/Work/notes.txt");
    QCOMPARE(FileUtils::lastModified(path).toSecsSinceEpoch(), oldDate.toSecsSinceEpoch());
    QCOMPARE(setup->vault->save(), int(VYNException::NoError));
    QCOMPARE(setup->vault->saveVaultVersion(), false); // false: written

    // As a desktop application saves: new content, a later time.
    QVERIFY(writeTestFile(path, "second version"));
    const QDateTime later = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 3600);
    QCOMPARE(FileUtils::setModificationTime(path, later), 0);
    QTRY_COMPARE_WITH_TIMEOUT(file->getModified().toSecsSinceEpoch(), later.toSecsSinceEpoch(), 10000);
    QCOMPARE(decrypted(file), QByteArray("second version"));
    QCOMPARE(file->getSize(), qint64(14));
    QVERIFY(setup->vault->getModified() >= later);
    QVERIFY(reported.isEmpty());

    // Still watched: the next save is written back as well.
    QVERIFY(writeTestFile(path, "third"));
    const QDateTime evenLater = later.addSecs(60);
    QCOMPARE(FileUtils::setModificationTime(path, evenLater), 0);
    QTRY_COMPARE_WITH_TIMEOUT(file->getModified().toSecsSinceEpoch(), evenLater.toSecsSinceEpoch(), 10000);

    // The vault was saved: a fresh load finds the new content and date.
    const QUuid id = file->getUuid();
    watcher->clear();
    VYNVault *again = setup->open(key);
    QVERIFY(again);
    QCOMPARE(again->load(), int(VYNException::NoError));
    auto *reloaded = qobject_cast<VYNFile *>(again->findItem("notes.txt"));
    QVERIFY(reloaded);
    QCOMPARE(reloaded->getUuid(), id);
    QCOMPARE(reloaded->getModified().toSecsSinceEpoch(), evenLater.toSecsSinceEpoch());
    QCOMPARE(decrypted(reloaded), QByteArray("third"));
}

void TestOpenedCopies::sameSecondDoesNothing()
{
    QString path;
    VYNFile *file = openCopy("same.txt", "kept", &path);
    QVERIFY(file);
    const QByteArray stored = readTestFile(storage(file));

    // A permission change only, reported straight to the handler.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    watcher->on_fileChanged(path);
    QVERIFY(settled());
    QCOMPARE(readTestFile(storage(file)), stored);
    QCOMPARE(file->getModified(), oldDate);
    QVERIFY(reported.isEmpty());
}

void TestOpenedCopies::rewritesKeepTheLastContent_data()
{
    // Each rewrite as `cat new > copy` does it: the copy truncated, then written.
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<int>("emptyMs"); // how long the copy stays empty before each write
    QTest::newRow("three within a second") << QList<QByteArray> { "first rewrite", "second", "the last one" } << 40;
    QTest::newRow("empty for a while") << QList<QByteArray> { "written at last" } << 1200;
}

void TestOpenedCopies::rewritesKeepTheLastContent()
{
    QFETCH(QList<QByteArray>, contents);
    QFETCH(int, emptyMs);
    QString path;
    VYNFile *file = openCopy("rewritten.txt", "what was stored", &path);
    QVERIFY(file);
    QCOMPARE(setup->vault->saveVaultVersion(), false); // false: written
    bool emptyStored = false;
    auto look = [&] { emptyStored = emptyStored || decrypted(file).isEmpty() || file->getSize() == 0; };
    for (const QByteArray &content : contents) {
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTest::qWait(emptyMs);
        look();
        QCOMPARE(copy.write(content), qint64(content.size()));
        copy.close();
        QTest::qWait(150);
        look();
    }
    QTRY_COMPARE_WITH_TIMEOUT(decrypted(file), contents.last(), 10000);
    QVERIFY2(!emptyStored, "the empty copy of a rewrite was stored");
    QCOMPARE(file->getSize(), qint64(contents.last().size()));
    QVERIFY(reported.isEmpty());

    // The vault index names the last content too.
    watcher->clear();
    VYNVault *again = setup->open(key);
    QVERIFY(again);
    QCOMPARE(again->load(), int(VYNException::NoError));
    auto *reloaded = qobject_cast<VYNFile *>(again->findItem("rewritten.txt"));
    QVERIFY(reloaded);
    QCOMPARE(decrypted(reloaded), contents.last());
}

void TestOpenedCopies::lockWritesTheLastChangeBackFirst()
{
    QString path;
    VYNFile *file = openCopy("locked.txt", "before", &path);
    QVERIFY(file);
    // Saved by the editor right before the lock, before any notice was handled.
    QVERIFY(writeTestFile(path, "saved just before the lock"));
    watcher->clear();
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(decrypted(file), QByteArray("saved just before the lock"));
    QVERIFY(reported.isEmpty());
}

void TestOpenedCopies::replacedCopyIsWaitedFor()
{
    QString path;
    VYNFile *file = openCopy("swap.txt", "old", &path);
    QVERIFY(file);
    const QString next = path + ".new";
    QVERIFY(writeTestFile(next, "renamed over"));
    const QDateTime later = oldDate.addSecs(100);
    QCOMPARE(FileUtils::setModificationTime(next, later), 0);
    QVERIFY(QFile::remove(path));

    // The editor's rename lands while the handler waits for the name.
    QThread *editor = startThread([&] {
        QThread::msleep(200);
        QFile::rename(next, path);
    });
    watcher->on_fileChanged(path);
    editor->wait();
    delete editor;
    QVERIFY(settled());
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    QCOMPARE(file->getModified(), later);
    QCOMPARE(decrypted(file), QByteArray("renamed over"));

    // The new file is watched.
    const QDateTime evenLater = later.addSecs(100);
    QCOMPARE(FileUtils::setModificationTime(path, evenLater), 0);
    QTRY_COMPARE_WITH_TIMEOUT(file->getModified(), evenLater, 10000);
}

void TestOpenedCopies::copyWrittenAgainLaterIsWrittenBack_data()
{
    QTest::addColumn<int>("awayMs");
    QTest::newRow("1.5 s away") << 1500;
    QTest::newRow("4 s away") << 4000;
}

// An editor that deletes the copy and writes it again a while later: the name is followed.
void TestOpenedCopies::copyWrittenAgainLaterIsWrittenBack()
{
    QFETCH(int, awayMs);
    QString path;
    VYNFile *file = openCopy("away.txt", "the old content", &path);
    QVERIFY(file);
    QCOMPARE(setup->vault->saveVaultVersion(), false); // false: written
    QVERIFY(QFile::remove(path));
    QTest::qWait(awayMs);
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    QVERIFY(writeTestFile(path, "written again, later"));
    const QDateTime later = oldDate.addSecs(100);
    QCOMPARE(FileUtils::setModificationTime(path, later), 0);
    QTRY_COMPARE_WITH_TIMEOUT(decrypted(file), QByteArray("written again, later"), 10000);
    QVERIFY(settled());
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    QCOMPARE(file->getModified(), later);

    // Watched again: the next save is written back as well.
    QVERIFY(writeTestFile(path, "and again"));
    QCOMPARE(FileUtils::setModificationTime(path, later.addSecs(100)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(decrypted(file), QByteArray("and again"), 10000);

    // The vault was saved with it.
    watcher->clear();
    VYNVault *again = setup->open(key);
    QVERIFY(again);
    QCOMPARE(again->load(), int(VYNException::NoError));
    auto *reloaded = qobject_cast<VYNFile *>(again->findItem("away.txt"));
    QVERIFY(reloaded);
    QCOMPARE(decrypted(reloaded), QByteArray("and again"));
    QVERIFY(reported.isEmpty());
}

void TestOpenedCopies::missingCopyIsAwaitedAndStillCleared()
{
    QString path;
    VYNFile *file = openCopy("lost.txt", "content", &path);
    QVERIFY(file);
    const QByteArray stored = readTestFile(storage(file));
    QVERIFY(QFile::remove(path));
    watcher->on_fileChanged(path);
    QVERIFY(settled());
    // Only away: nothing to tell, nothing stored, still followed.
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    QCOMPARE(readTestFile(storage(file)), stored);
    QVERIFY(watcher->contains(path));

    // Nothing came back: the lock leaves no copy and no folder.
    watcher->clear();
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!watcher->contains(path));
    QVERIFY(!QFileInfo::exists(tempRoot()));
    QVERIFY(reported.isEmpty());

    // Written again after the lock: no longer followed, and not stored.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(writeTestFile(path, "plaintext"));
    QTest::qWait(1500);
    QCOMPARE(readTestFile(storage(file)), stored);
}

// Another thread holds the file's folder past the write-back's wait: the edit waits for it and
// goes in once it is free; it was not changed elsewhere, and the user is not told it was.
void TestOpenedCopies::busyFolderMakesTheEditWait()
{
    VYNVault *vault = nullptr;
    QString path;
    VYNFile *file = openedLetter(vault, path);
    QVERIFY(file);
    VYNItemTryLocker::setDefaultTimeout(1000);
    const auto restore = qScopeGuard([] { VYNItemTryLocker::setDefaultTimeout(20000); });
    QSemaphore held;
    QSemaphore release;
    std::thread holder([&] {
        VYNItemTryLocker locker(file->getParent(), true, 20000);
        held.release();
        release.acquire();
    });
    held.acquire();
    QVERIFY(writeTestFile(path, "edited while busy"));
    QCOMPARE(FileUtils::setModificationTime(path, oldDate.addSecs(10)), 0);
    watcher->on_fileChanged(path);
    QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 10000);
    release.release();
    holder.join();
    QVERIFY(settled());
    QCOMPARE(reported.size(), 1);
    QVERIFY2(!reported.first().contains("changed elsewhere"), qPrintable(reported.first()));
    QVERIFY2(reported.first().contains("waits"), qPrintable(reported.first()));
    QCOMPARE(decrypted(file), QByteArray("edited while busy"));
    QVERIFY(watcher->contains(path));
}

// An edit of a copy opened from a vault that another copy of the program writes: kept in the
// copy and named once, nothing of it written into the vault; written back once this program has
// taken the vault over.
void TestOpenedCopies::editInAVaultWrittenElsewhereWaitsForIt()
{
    VYNVault *vault = nullptr;
    QVERIFY(storedLetter(vault));
    const QString dir = vault->getVaultDir();
    vault->unload();
    VaultWriteLock otherCopy;
    QCOMPARE(otherCopy.take(dir), VaultWriteLock::Held);
    QCOMPARE(vault->load(), 0);
    QVERIFY(vault->isWrittenElsewhere());
    VYNFile *file = nullptr;
    const QString path = openLetterOf(vault, file);
    QVERIFY(!path.isEmpty());
    const QString stored = file->getFullPhysicalFileName();
    const QByteArray before = readTestFile(stored);

    QVERIFY(writeTestFile(path, "edited in the reader"));
    QCOMPARE(FileUtils::setModificationTime(path, oldDate.addSecs(10)), 0);
    watcher->on_fileChanged(path);
    QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 10000);
    QTest::qWait(500);
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains("another copy of the program") && reported.first().contains(path),
        qPrintable(reported.first()));
    QCOMPARE(readTestFile(stored), before);
    QVERIFY(watcher->holdsKeptChange(path) || watcher->hasPendingChanges());

    otherCopy.release();
    QTRY_VERIFY_WITH_TIMEOUT(vault->holdsWriteLock(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(decrypted(file), QByteArray("edited in the reader"), 10000);
    QCOMPARE(reported.size(), 1);
}

// The same edit while the program that writes the vault changes the file and ends: after the
// takeover its version keeps the name, the edit is beside it under a conflict name, and the user
// is told where.
void TestOpenedCopies::editOfAFileTheWriterChangedGoesBeside()
{
    VYNVault *vault = nullptr;
    QVERIFY(storedLetter(vault));
    const QString dir = vault->getVaultDir();
    vault->unload();
    VaultSetup writer(dir, key, "Home");
    QVERIFY(writer.open(key) && writer.vault->load() == 0);
    QVERIFY(writer.vault->holdsWriteLock());
    QCOMPARE(vault->load(), 0);
    QVERIFY(vault->isWrittenElsewhere());
    VYNFile *file = nullptr;
    const QString path = openLetterOf(vault, file);
    QVERIFY(!path.isEmpty());

    QVERIFY(writeTestFile(path, "edited in the reader"));
    QCOMPARE(FileUtils::setModificationTime(path, oldDate.addSecs(10)), 0);
    watcher->on_fileChanged(path);
    QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 10000);
    const QString source = tmp.filePath("src/by-the-writer");
    QVERIFY(writeTestFile(source, "changed by the writer"));
    qobject_cast<VYNFile *>(writer.vault->findItem("/a/letter.txt"))->encrypt(source);
    QCOMPARE(writer.vault->save(), 0);
    writer.drop();

    QTRY_VERIFY_WITH_TIMEOUT(vault->holdsWriteLock(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 2, 10000);
    QVERIFY(settled());
    QThreadPool::globalInstance()->waitForDone();
    VYNFile *beside = nullptr;
    keptBesideTheWritersLetter(vault, &beside);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(reported.last().contains(beside->getName()), qPrintable(reported.last()));

    // What a fresh load of the vault holds: both.
    QCOMPARE(vault->save(), 0);
    VaultSetup check(dir, key, "Home");
    QVERIFY(check.open(key) && check.vault->load() == 0);
    QVERIFY(check.vault->findItem("/a/letter.txt"));
    QVERIFY(check.vault->findItem("/a/" + beside->getName()));
}

// An edit made in a reader, its copy kept aside at the lock, its time ahead of the writer's later
// change of the file (another machine's clock): the logon after the takeover judges the copy by
// the file it was made from, not by a clock. The writer's version keeps the name, the edit goes
// beside it, and the user is told.
void TestOpenedCopies::editKeptAtTheLockGoesBesideALaterChange()
{
    VYNVault *vault = nullptr;
    QVERIFY(storedLetter(vault));
    const QString dir = vault->getVaultDir();
    vault->unload();
    auto writer = std::make_unique<VaultSetup>(dir, key, "Home");
    QVERIFY(writer->open(key) && writer->vault->load() == 0);
    QCOMPARE(vault->load(), 0);
    QVERIFY(vault->isWrittenElsewhere());
    VYNFile *file = nullptr;
    const QString path = openLetterOf(vault, file);
    QVERIFY(!path.isEmpty());
    QVERIFY(writeTestFile(path, "edited in the reader"));
    QCOMPARE(FileUtils::setModificationTime(path, QDateTime::currentDateTime().addSecs(60)), 0);
    watcher->on_fileChanged(path);
    QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 10000);

    const QString source = tmp.filePath("src/by-the-writer");
    QVERIFY(writeTestFile(source, "changed by the writer"));
    qobject_cast<VYNFile *>(writer->vault->findItem("/a/letter.txt"))->encrypt(source);
    QCOMPARE(writer->vault->save(), 0);
    // The lock: the edit, not in the vault, is kept aside.
    watcher->clear();
    vault->unload();
    QCOMPARE(heldCopies().size(), 1);
    writer.reset();

    // The logon: this program writes the vault now.
    QCOMPARE(vault->load(), 0);
    QVERIFY(vault->holdsWriteLock());
    reported.clear();
    const OpenedCopies::Recovery recovery = watcher->recoverKeptCopies();
    QThreadPool::globalInstance()->waitForDone();
    VYNFile *beside = nullptr;
    keptBesideTheWritersLetter(vault, &beside);
    if (QTest::currentTestFailed())
        return;
    const QString told = recovery.text() + recovery.offerText();
    QVERIFY2(told.contains(beside->getName()) && told.contains("Home/a/letter.txt"), qPrintable(told));
    QVERIFY(heldCopies().isEmpty());

    // What a fresh load of the vault holds: both.
    VaultSetup check(dir, key, "Home");
    vault->unload();
    QVERIFY(check.open(key) && check.vault->load() == 0);
    QVERIFY(check.vault->findItem("/a/letter.txt"));
    QVERIFY(check.vault->findItem("/a/" + beside->getName()));
}

void TestOpenedCopies::copyLeftByACrash_data()
{
    QTest::addColumn<bool>("edited"); // the copy saved by its editor before the crash
    QTest::addColumn<QString>("meanwhile"); // what happens to the vault before the logon
    QTest::addColumn<QByteArray>("inVault"); // the vault file's content afterwards
    QTest::addColumn<QString>("told"); // what the user is told, in part; empty: nothing
    QTest::addColumn<bool>("waits"); // the copy is still kept aside for a later logon
    QTest::newRow("edited") << true << "" << QByteArray("edited before the crash") << "written back" << false;
    QTest::newRow("not edited") << false << "" << QByteArray("stored") << "" << false;
    // Gone meanwhile: the edit is offered to the user, never wiped.
    QTest::newRow("edited, its file deleted since")
        << true << "deleted" << QByteArray() << "changed or removed elsewhere" << true;
    // Changed since the copy was made, whatever the dates say: the edit goes in beside it.
    QTest::newRow("edited, its file newer")
        << true << "newer" << QByteArray("stored") << "kept beside its file" << false;
    QTest::newRow("edited, its file older")
        << true << "older" << QByteArray("stored") << "kept beside its file" << false;
    // Kept by an earlier version, with no note of what it was made from: still read, by the dates.
    QTest::newRow("edited, kept without its origin")
        << true << "no origin" << QByteArray("edited before the crash") << "written back" << false;
    QTest::newRow("edited, its vault not loaded")
        << true << "unloaded" << QByteArray("stored") << "its vault is not open" << true;
    QTest::newRow("edited, its vault no longer listed")
        << true << "unlisted" << QByteArray() << "changed or removed elsewhere" << true;
    // Not saved, it is no written-back change: kept for the next start to write back again.
    QTest::newRow("edited, its vault not saved")
        << true << "unsavable" << QByteArray("edited before the crash") << "could not be written back" << true;
}

// A run killed with a changed copy: the next start keeps it aside, and the logon writes it
// back or tells which copies went.
void TestOpenedCopies::copyLeftByACrash()
{
    QFETCH(bool, edited);
    QFETCH(QString, meanwhile);
    QFETCH(QByteArray, inVault);
    QFETCH(QString, told);
    QFETCH(bool, waits);
    VYNVault *vault = addRootVault(tmp.filePath("rootvault"), key, "Home");
    VYNFile *file = storeFile(vault, "letter.txt", "stored");
    QVERIFY(file);
    QCOMPARE(vault->save(), int(VYNException::NoError));

    crashWithEditedCopy(file, edited ? QByteArray("edited before the crash") : QByteArray());

    // The next start, before anyone logs on: only the changed copy outlives the sweep.
    const int kept = OpenedCopies::holdChangedCopies(tempRoot()).moved;
    QCOMPARE(kept, edited ? 1 : 0);
    QDir(tempRoot()).removeRecursively(); // what the sweep does with the rest
    // A folder where the index was: its save cannot replace it.
    const QString index = vault->getVaultDir() + "/index.dat";
    if (meanwhile == "deleted")
        QVERIFY(vault->removeItem(QStringLiteral("letter.txt")));
    else if (meanwhile == "newer")
        file->setModified(oldDate.addSecs(7200));
    else if (meanwhile == "older")
        file->setModified(oldDate.addSecs(-7200));
    else if (meanwhile == "no origin") {
        QDirIterator notes(FileUtils::heldFolder(tempRoot()), { "opened-from" }, QDir::Files | QDir::Hidden,
            QDirIterator::Subdirectories);
        QVERIFY(notes.hasNext());
        QVERIFY(QFile::remove(notes.next()));
    } else if (meanwhile == "unloaded")
        vault->unload();
    else if (meanwhile == "unlisted")
        resetFileSystemRoot();
    if (meanwhile == "unsavable")
        QVERIFY(QFile::rename(index, index + ".aside") && QDir().mkdir(index));

    const OpenedCopies::Recovery recovery = OpenedCopies::recoverHeldCopies(tempRoot());
    const QString text = (recovery.text() + recovery.offerText()).trimmed();
    if (meanwhile == "unsavable")
        QVERIFY(QDir().rmdir(index) && QFile::rename(index + ".aside", index));
    if (told.isEmpty())
        QVERIFY2(text.isEmpty(), qPrintable(text));
    else
        QVERIFY2(text.contains(told) && text.contains("Home/letter.txt"), qPrintable(text));
    QCOMPARE(heldCopies().size(), waits ? 1 : 0);
    if (!inVault.isNull() && meanwhile != "unloaded")
        QCOMPARE(decrypted(file), inVault);
    resetFileSystemRoot();
}

void TestOpenedCopies::failedSaveIsReported()
{
    QString path;
    VYNFile *file = openCopy("unsaved.txt", "content", &path);
    QVERIFY(file);
    // A folder where the vault index belongs: the index cannot be put in place.
    QVERIFY(QDir().mkpath(tmp.filePath("vault/index.dat/blocked")));
    QVERIFY(editCopy(path, "changed"));
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains("could not be saved"), qPrintable(reported.first()));
    // Written back all the same; the autosave tries the index again later.
    QCOMPARE(decrypted(file), QByteArray("changed"));
    QVERIFY(setup->vault->isSaveNeeded());
}

// Neither the journal nor the index can take the new record: the copy is the edit's one home,
// through the lock and a restart, until a logon can write it back.
void TestOpenedCopies::failedCommitAndSaveKeepTheCopy()
{
    VYNVault *vault = nullptr;
    QString path;
    VYNFile *file = openedLetter(vault, path);
    QVERIFY(file);
    QVERIFY(vault->getIndexFileName().startsWith(tmp.path() + "/"));
    BlockedSaves blocked(vault);
    QVERIFY(blocked.ok);
    QVERIFY(editCopy(path, "edited"));
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains("could not be saved") && reported.first().contains(path),
        qPrintable(reported.first()));

    // The lock: kept aside, and said where.
    watcher->clear();
    QTRY_COMPARE(reported.size(), 2);
    const QStringList held = heldCopies();
    QCOMPARE(held.size(), 1);
    QCOMPARE(readTestFile(held.first()), QByteArray("edited"));
    QVERIFY2(reported.last().contains(held.first()), qPrintable(reported.last()));
    QVERIFY(!QFileInfo::exists(path));
    // Opened again after the lock: the kept edit is not written over.
    QVERIFY(!watcher->prepareCopyPath(file).isEmpty());
    file->decrypt(path);
    QCOMPARE(readTestFile(held.first()), QByteArray("edited"));

    // A restart: the sweep takes what is in the temp root, not what is kept.
    watcher.reset();
    OpenedCopies::holdChangedCopies(tempRoot());
    QDir(tempRoot()).removeRecursively();
    QCOMPARE(heldCopies(), held);
    const OpenedCopies::Recovery failing = OpenedCopies::recoverHeldCopies(tempRoot());
    QCOMPARE(failing.waiting.size(), 1);
    QCOMPARE(heldCopies(), held);

    QVERIFY(blocked.unblock());
    const OpenedCopies::Recovery recovered = OpenedCopies::recoverHeldCopies(tempRoot());
    QCOMPARE(recovered.writtenBack, QStringList { "Home/a/letter.txt" });
    QVERIFY(heldCopies().isEmpty());
    vault->unload();
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QCOMPARE(decrypted(qobject_cast<VYNFile *>(vault->findItem("/a/letter.txt"))), QByteArray("edited"));
}

// A write-back the full drive refuses: the box gives the system's reason, and the file keeps the
// date of what the vault holds, not that of the edit it could not take.
void TestOpenedCopies::writeBackOnAFullDrive()
{
    Tmpfs disk(tmp.filePath("rootvault"), "size=1m");
    KW_NEED_TMPFS(disk);
    VYNVault *vault = nullptr;
    QString path;
    VYNFile *file = openedLetter(vault, path);
    QVERIFY(file);
    const QDateTime stored = file->getModified();
    QVERIFY(fillDrive(tmp.filePath("rootvault/filler")));
    QVERIFY(editCopy(path, randomBytes(200000, 3)));
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains(path)
            && reported.first().endsWith(QStringLiteral("\n\nThe system gave this reason: No space left on device.")),
        qPrintable(reported.first()));
    QCOMPARE(file->getModified(), stored);
    QCOMPARE(decrypted(file), QByteArray("stored"));
}

void TestOpenedCopies::copyKeptInPlaceIsTriedAtTheNextLogon_data()
{
    QTest::addColumn<bool>("faultGone"); // the vault can take the change again by the logon
    QTest::newRow("the fault gone") << true;
    QTest::newRow("the fault still there") << false;
}

// The lock can neither write a change back nor move its copy aside: the copy stays where it is,
// and the next logon writes it back as it does a held one, or keeps it for the one after.
void TestOpenedCopies::copyKeptInPlaceIsTriedAtTheNextLogon()
{
    QFETCH(bool, faultGone);
    watcher->tempFolder = rootWithoutHeldFolder();
    VYNVault *vault = nullptr;
    QString path;
    VYNFile *file = openedLetter(vault, path);
    QVERIFY(file);
    BlockedSaves blocked(vault);
    QVERIFY(blocked.ok);
    QVERIFY(editCopy(path, "edited"));
    watcher->clear();
    QTRY_COMPARE(reported.size(), 2);
    QVERIFY2(reported.last().contains(path) && reported.last().contains("next logon"), qPrintable(reported.last()));
    QCOMPARE(readTestFile(path), QByteArray("edited"));

    if (faultGone) {
        QVERIFY(blocked.unblock());
    }
    const OpenedCopies::Recovery recovery = watcher->recoverKeptCopies();
    if (!faultGone) {
        QCOMPARE(recovery.waiting.size(), 1);
        QVERIFY2(recovery.isWarning() && recovery.text().contains(path), qPrintable(recovery.text()));
        QCOMPARE(readTestFile(path), QByteArray("edited"));
        return;
    }
    QCOMPARE(recovery.writtenBack, QStringList { "Home/a/letter.txt" });
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(rootWithoutHeldFolder()));
    vault->unload();
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QCOMPARE(decrypted(qobject_cast<VYNFile *>(vault->findItem("/a/letter.txt"))), QByteArray("edited"));
}

void TestOpenedCopies::copyThatCannotBeMovedAsideIsNotSwept_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told"); // what the logon tells, in part
    QTest::newRow("the folder kept beside read-only") << "read-only"
                                                      << "written back";
    QTest::newRow("no folder kept beside") << "no folder"
                                           << "could not be checked";
}

// The next start cannot move a copy a killed run left changed aside: it is left where it is, the
// sweep takes only what is around it, and the logon writes it back, or names where it is.
void TestOpenedCopies::copyThatCannotBeMovedAsideIsNotSwept()
{
    QFETCH(QString, fault);
    QFETCH(QString, told);
    const QString root = fault == "no folder" ? rootWithoutHeldFolder() : tempRoot();
    VYNVault *vault = nullptr;
    VYNFile *file = storedLetter(vault);
    QVERIFY(file);
    crashWithEditedCopy(file, "edited before the crash", root);
    const QString copy = root + "/" + vault->getUuid().toString() + "/Home/a/letter.txt";
    QCOMPARE(readTestFile(copy), QByteArray("edited before the crash"));
    const QString leftover = root + "/" + QUuid::createUuid().toString() + "/export.txt";
    QVERIFY(writeTestFile(leftover, "a plain export"));
    std::unique_ptr<ReadOnlyFolder> readOnly;
    if (fault == "read-only") {
        readOnly.reset(new ReadOnlyFolder(FileUtils::heldFolder(root)));
        if (!readOnly->mounted)
            QSKIP("a read-only bind mount needs root");
    }

    // The next start, alone on the temp root.
    QVERIFY(FileUtils::setTempPath(root));
    QCOMPARE(FileUtils::tempPath(), root);
    watcher->tempFolder = root;
    QVERIFY(watcher->sweepEarlierRun() >= 0);
    QThreadPool::globalInstance()->waitForDone();
    readOnly.reset();
    QCOMPARE(readTestFile(copy), QByteArray("edited before the crash"));
    QVERIFY(watcher->holdsKeptChange(copy));
    // What cannot be told apart from a changed copy is kept with it.
    QCOMPARE(QFileInfo::exists(leftover), fault == "no folder");

    const OpenedCopies::Recovery recovery = watcher->recoverKeptCopies();
    const QString text = recovery.text();
    QVERIFY2(text.contains(told), qPrintable(text));
    if (fault == "no folder") {
        QVERIFY2(text.contains(root) && recovery.isWarning(), qPrintable(text));
        // A file beside it opened and locked: its folder is not wiped whole.
        VYNFile *beside = storeFile(file->getParent(), "beside.txt", "beside");
        QVERIFY(beside && vault->save() == VYNException::NoError);
        const QString besidePath = watcher->prepareCopyPath(beside);
        QCOMPARE(FileUtils::absolutePath(besidePath), FileUtils::absolutePath(copy));
        beside->decrypt(besidePath);
        watcher->addFile(besidePath, beside);
        watcher->clear();
        QVERIFY(!QFileInfo::exists(besidePath));
        QCOMPARE(readTestFile(copy), QByteArray("edited before the crash"));
        return;
    }
    QCOMPARE(recovery.writtenBack, QStringList { "Home/a/letter.txt" });
    QVERIFY(!QFileInfo::exists(copy));
    QCOMPARE(decrypted(file), QByteArray("edited before the crash"));
}

// A copy the lock kept where it was, replaced by the vault's version when its file is opened
// again: the list of opened copies names it once, as it is now, so a crash does not take the
// vault's own content for a change to keep.
void TestOpenedCopies::reopenedKeptCopyIsListedOnce()
{
    VYNVault *vault = nullptr;
    QString path;
    VYNFile *file = openedLetter(vault, path);
    QVERIFY(file);
    BlockedSaves blocked(vault);
    QVERIFY(blocked.ok);
    QVERIFY(editCopy(path, "edited"));
    {
        ReadOnlyFolder readOnly(FileUtils::heldFolder(tempRoot()));
        if (!readOnly.mounted)
            QSKIP("a read-only bind mount needs root");
        watcher->clear();
    }
    QCOMPARE(readTestFile(path), QByteArray("edited"));
    QVERIFY(blocked.unblock());

    // Opened again, the kept edit given up for the vault's version.
    file->decrypt(path);
    watcher->addFile(path, file);
    const OpenedCopies::HeldCopies kept = OpenedCopies::holdChangedCopies(tempRoot());
    QCOMPARE(kept.moved, 0);
    QVERIFY(kept.inPlace.isEmpty());
}

void TestOpenedCopies::heldCopyWaitsForTheFaultToGo_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why"); // what the user is told of it, in part
    QTest::newRow("folder index unreadable") << "index"
                                             << "index of its folder cannot be read";
    QTest::newRow("vault folder read-only") << "read-only"
                                            << "";
    QTest::newRow("a lock held past the time-out") << "lock"
                                                   << "";
}

// A copy a killed run left changed meets a logon that cannot write it back: it stays kept and the
// user is told; the next logon without the fault writes it back and only then removes it.
void TestOpenedCopies::heldCopyWaitsForTheFaultToGo()
{
    QFETCH(QString, fault);
    QFETCH(QString, why);
    VYNVault *vault = nullptr;
    VYNFile *file = storedLetter(vault);
    QVERIFY(file);
    const QString folderIndex = VYNItemContainer::getIndexFilePhysicalName(file->getParent(), false);
    QVERIFY(QFileInfo::exists(folderIndex));
    crashWithEditedCopy(file, "edited before the crash");
    QCOMPARE(OpenedCopies::holdChangedCopies(tempRoot()).moved, 1);
    QDir(tempRoot()).removeRecursively();

    const QByteArray index = readTestFile(folderIndex);
    std::function<void()> undo = [] {};
    QSemaphore taken;
    QSemaphore release;
    std::thread holder;
    if (fault == "index") {
        vault->unload();
        QByteArray damaged = index;
        for (int i = damaged.size() / 2; i < damaged.size(); ++i)
            damaged[i] = char(damaged[i] ^ 0x5a);
        QVERIFY(writeTestFile(folderIndex, damaged));
        QCOMPARE(vault->load(), int(VYNException::NoError));
        undo = [&] {
            vault->unload();
            QVERIFY(writeTestFile(folderIndex, index));
            QCOMPARE(vault->load(), int(VYNException::NoError));
        };
    } else if (fault == "read-only") {
        const QByteArray dir = QFile::encodeName(vault->getVaultDir());
        if (::mount(dir.constData(), dir.constData(), nullptr, MS_BIND, nullptr) != 0)
            QSKIP("a read-only bind mount needs root");
        QCOMPARE(::mount(nullptr, dir.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0);
        undo = [dir] { QCOMPARE(::umount2(dir.constData(), MNT_DETACH), 0); };
    } else {
        VYNItemTryLocker::setDefaultTimeout(300);
        holder = std::thread([&] {
            VYNItemTryLocker locker(vault, true);
            taken.release();
            release.acquire();
        });
        taken.acquire();
        undo = [&] {
            release.release();
            holder.join();
            VYNItemTryLocker::setDefaultTimeout(20000);
        };
    }

    const OpenedCopies::Recovery failed = OpenedCopies::recoverHeldCopies(tempRoot());
    undo();
    QVERIFY(failed.writtenBack.isEmpty() && failed.offered.isEmpty());
    QCOMPARE(failed.waiting.size(), 1);
    const QStringList held = heldCopies();
    QCOMPARE(held.size(), 1);
    // Named with the copy's own place.
    const QString told = failed.text();
    QVERIFY2(
        told.contains("Home/a/letter.txt") && told.contains(held.first()) && told.contains(why) && failed.isWarning(),
        qPrintable(told));
    QCOMPARE(readTestFile(held.first()), QByteArray("edited before the crash"));

    const OpenedCopies::Recovery later = OpenedCopies::recoverHeldCopies(tempRoot());
    QCOMPARE(later.writtenBack, QStringList { "Home/a/letter.txt" });
    QVERIFY(later.waiting.isEmpty());
    QVERIFY(heldCopies().isEmpty());
    vault->unload();
    QCOMPARE(vault->load(), int(VYNException::NoError));
    QCOMPARE(
        decrypted(qobject_cast<VYNFile *>(vault->findItem("/a/letter.txt"))), QByteArray("edited before the crash"));
}

// Two instances on one temp root, both killed with an edited copy: each one's list names its own.
void TestOpenedCopies::everyInstanceListsItsOwnCopies()
{
    VYNVault *vault = nullptr;
    VYNFile *file = storedLetter(vault);
    QVERIFY(file);
    VYNFile *other = storeFile(vault, "other.txt", "other");
    QVERIFY(other);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    const pid_t child = ::fork();
    if (child == 0) {
        OpenedCopies first;
        OpenedCopies second;
        first.tempFolder = second.tempFolder = tempRoot();
        const QList<QPair<OpenedCopies *, VYNFile *>> opened { { &first, file }, { &second, other } };
        for (const auto &one : opened) {
            const QString path = one.first->prepareCopyPath(one.second);
            one.second->decrypt(path);
            one.first->addFile(path, one.second);
            writeTestFile(path, "edited");
            FileUtils::setModificationTime(path, oldDate.addSecs(600));
        }
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(OpenedCopies::holdChangedCopies(tempRoot()).moved, 2);
    QDir(tempRoot()).removeRecursively();
    QCOMPARE(OpenedCopies::recoverHeldCopies(tempRoot()).writtenBack.size(), 2);
}

// Another account made "<temp root>.held" first: the copies are kept all the same, elsewhere.
void TestOpenedCopies::heldFolderTakenByAnotherAccount()
{
    if (::geteuid() != 0)
        QSKIP("needs root to give a folder to another account");
    const QString planted = tempRoot() + ".held";
    QDir(planted).removeRecursively();
    QVERIFY(QDir().mkpath(planted));
    QVERIFY(::chown(QFile::encodeName(planted).constData(), 65534, 65534) == 0);
    VYNVault *vault = nullptr;
    VYNFile *file = storedLetter(vault);
    QVERIFY(file);
    crashWithEditedCopy(file, "edited before the crash");
    QCOMPARE(OpenedCopies::holdChangedCopies(tempRoot()).moved, 1);
    QDir(tempRoot()).removeRecursively();
    const QString held = FileUtils::heldFolder(tempRoot());
    QVERIFY(!held.isEmpty() && held != planted);
    QCOMPARE(QDir(planted).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    QCOMPARE(OpenedCopies::recoverHeldCopies(tempRoot()).writtenBack, QStringList { "Home/a/letter.txt" });
    QDir(planted).removeRecursively();
}

// A start that could make no folder beside the temp root kept it whole and said so; a later start
// that can make one finds what the user was told of, and the logon writes it back.
void TestOpenedCopies::keptRootOutlivesALaterStart()
{
    const QString parent = tmp.filePath("parent");
    const QString root = parent + "/temp";
    QVERIFY(QDir().mkpath(parent) && ::mkdir(QFile::encodeName(root).constData(), 0700) == 0);
    VYNVault *vault = nullptr;
    VYNFile *file = storedLetter(vault);
    QVERIFY(file);
    const QString copy = root + "/" + vault->getUuid().toString() + "/Home/a/letter.txt";
    const QByteArray rootName = QFile::encodeName(root);
    {
        // The temp root writable, bound on itself, and nothing to be made beside it.
        if (::mount(rootName.constData(), rootName.constData(), nullptr, MS_BIND, nullptr) != 0)
            QSKIP("a bind mount needs root");
        ReadOnlyFolder readOnly(parent, true);
        QVERIFY(readOnly.mounted);
        QVERIFY(FileUtils::heldFolder(root).isEmpty());
        crashWithEditedCopy(file, "edited before the crash", root);
        QCOMPARE(readTestFile(copy), QByteArray("edited before the crash"));

        QVERIFY(FileUtils::setTempPath(root));
        watcher->tempFolder = root;
        QCOMPARE(watcher->sweepEarlierRun(), 0);
        const OpenedCopies::Recovery told = watcher->recoverKeptCopies();
        QVERIFY2(told.text().contains("could not be checked") && told.text().contains(root), qPrintable(told.text()));
        watcher.reset();
        QThreadPool::globalInstance()->waitForDone();
    }
    QCOMPARE(::umount2(rootName.constData(), MNT_DETACH), 0);
    QCOMPARE(readTestFile(copy), QByteArray("edited before the crash"));

    // The next run, a folder beside the root to be had.
    QVERIFY(FileUtils::setTempPath(root));
    watcher.reset(new OpenedCopies);
    watcher->tempFolder = root;
    QVERIFY(watcher->sweepEarlierRun() >= 0);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!FileUtils::heldFolder(root).isEmpty());
    const OpenedCopies::Recovery recovery = watcher->recoverKeptCopies();
    QCOMPARE(recovery.writtenBack, QStringList { "Home/a/letter.txt" });
    QCOMPARE(decrypted(file), QByteArray("edited before the crash"));
    QDir(FileUtils::heldFolder(root)).removeRecursively();
    QDir(parent).removeRecursively();
}

void TestOpenedCopies::uncheckedRootNamesEachCopy_data()
{
    QTest::addColumn<int>("copies"); // that an earlier run left in the temp root
    QTest::addColumn<int>("named"); // of them by their paths; the rest are counted
    QTest::newRow("none: nothing to tell") << 0 << 0;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("more than a box holds") << 14 << 10;
}

// A temp root an earlier run left, kept whole since no folder could be made beside it: the
// logon names each copy in it where it lies, not the root alone.
void TestOpenedCopies::uncheckedRootNamesEachCopy()
{
    QFETCH(int, copies);
    QFETCH(int, named);
    const QString root = rootWithoutHeldFolder();
    QCOMPARE(::mkdir(QFile::encodeName(root).constData(), 0700), 0);
    const QString vaultFolder = root + "/" + QUuid::createUuid().toString();
    QStringList paths;
    for (int i = 0; i < copies; ++i) {
        paths << vaultFolder + QString("/Home/folder %1/sub/letter.txt").arg(i);
        QVERIFY(writeTestFile(paths.last(), "edited before the crash"));
    }
    QVERIFY(FileUtils::setTempPath(root));
    watcher->tempFolder = root;
    QCOMPARE(watcher->sweepEarlierRun(), 0);
    const OpenedCopies::Recovery recovery = watcher->recoverKeptCopies();
    const QString text = recovery.text();
    if (copies == 0) {
        QVERIFY2(text.isEmpty() && !recovery.isWarning(), qPrintable(text));
        return;
    }
    QVERIFY2(text.contains("could not be checked") && recovery.isWarning(), qPrintable(text));
    const auto shown
        = std::count_if(paths.cbegin(), paths.cend(), [&text](const QString &path) { return text.contains(path); });
    QVERIFY2(shown == named, qPrintable(text));
    if (copies > named)
        QVERIFY2(text.contains(QString("and %1 more").arg(copies - named)), qPrintable(text));
    for (const QString &path : qAsConst(paths))
        QCOMPARE(readTestFile(path), QByteArray("edited before the crash"));
}

void TestOpenedCopies::fallbackHeldFolderIsFoundByTheNextRun_data()
{
    QTest::addColumn<QStringList>("taken"); // names beside the temp root another account has
    QTest::addColumn<bool>("freed"); // and gives up before the next run
    QTest::addColumn<bool>("heldApart"); // a run between them moved the copy aside and ended
    const QString uid = QString::number(::geteuid());
    for (const bool heldApart : { false, true }) {
        const char *kept = heldApart ? ", a copy kept aside" : ", a list of copies";
        QTest::addRow("both names taken%s", kept) << QStringList { ".held", ".held-" + uid } << false << heldApart;
        QTest::addRow("the name freed since%s", kept) << QStringList { ".held" } << true << heldApart;
    }
}

// The folder beside the temp root fell back to another name; the next run, which may get another
// name again, still finds the list of copies and the copies kept in it.
void TestOpenedCopies::fallbackHeldFolderIsFoundByTheNextRun()
{
    QFETCH(QStringList, taken);
    QFETCH(bool, freed);
    QFETCH(bool, heldApart);
    if (::geteuid() != 0)
        QSKIP("needs root to give a folder to another account");
    for (const QString &name : QDir(tmp.path()).entryList({ "temp.held*" }, QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(tmp.filePath(name)).removeRecursively();
    for (const QString &name : taken) {
        QVERIFY(QDir().mkpath(tempRoot() + name));
        QVERIFY(::chown(QFile::encodeName(tempRoot() + name).constData(), 65534, 65534) == 0);
    }
    VYNVault *vault = nullptr;
    VYNFile *file = storedLetter(vault);
    QVERIFY(file);
    crashWithEditedCopy(file, "edited before the crash");
    if (heldApart) {
        const pid_t child = ::fork();
        if (child == 0) {
            FileUtils::setTempPath(tmp.filePath("files"));
            ::_exit(OpenedCopies::holdChangedCopies(tempRoot()).moved);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
        QDir(tempRoot()).removeRecursively();
    }
    if (freed)
        QVERIFY(QDir(tempRoot() + taken.first()).removeRecursively());

    // The next run finds its folders afresh.
    QVERIFY(FileUtils::setTempPath(tmp.filePath("files")));
    if (!heldApart) {
        QCOMPARE(OpenedCopies::holdChangedCopies(tempRoot()).moved, 1);
        QDir(tempRoot()).removeRecursively();
    }
    const OpenedCopies::Recovery recovery = OpenedCopies::recoverHeldCopies(tempRoot());
    QCOMPARE(recovery.writtenBack, QStringList { "Home/a/letter.txt" });
    QCOMPARE(decrypted(file), QByteArray("edited before the crash"));
    QDirIterator beside(tmp.path(), { "temp.held*" }, QDir::Dirs | QDir::NoDotAndDotDot);
    while (beside.hasNext()) {
        const QString folder = beside.next();
        QDirIterator left(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!left.hasNext(), qPrintable(folder));
        QDir(folder).removeRecursively();
    }
}

void TestOpenedCopies::clearWipesWhatAnEditorLeftBeside()
{
    QString path;
    QVERIFY(openCopy("notes.txt", "plain", &path));
    QVERIFY(writeTestFile(path + "~", "plain, the editor's backup"));
    QVERIFY(writeTestFile(QFileInfo(path).absolutePath() + "/.notes.txt.swp", "plain"));
    watcher->clear();
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
    QVERIFY(!QFileInfo::exists(tempRoot()));
}

void TestOpenedCopies::editOfAFileChangedElsewhereIsKept_data()
{
    QTest::addColumn<bool>("reloaded");
    QTest::addColumn<bool>("unsavedHere");
    QTest::addColumn<bool>("letterChangedHere");
    QTest::newRow("B reloaded first") << true << false << false;
    QTest::newRow("B not reloaded yet") << false << false << false;
    QTest::newRow("B's folder has unsaved changes") << false << true << false;
    QTest::newRow("B changed the letter's record too, both kept") << false << false << true;
}

// Two programs on one vault: A saves a new content of the file B has open; B's write-back of its
// own edit is refused, B is told, and the edit is kept through B's lock; at its logon it goes beside A's version.
// So also when B has not read A's index yet: A's content is never written over. Where B had read
// it before the edit, the edit goes in beside A's version, and B is told so.
void TestOpenedCopies::editOfAFileChangedElsewhereIsKept()
{
    // Two programs that both write the vault: a drive that takes no locks, its token taken by both
    // in the same moment.
    VaultWriteLock::setRefusingFlockForTests(ENOLCK);
    VaultWriteLock::setSameMomentTokensForTests(true);
    const auto restore = qScopeGuard([] {
        VaultWriteLock::setRefusingFlockForTests(0);
        VaultWriteLock::setSameMomentTokensForTests(false);
    });
    QFETCH(bool, reloaded);
    QFETCH(bool, unsavedHere);
    QFETCH(bool, letterChangedHere);
    VYNVault *vault = nullptr;
    QString path;
    VYNFile *file = openedLetter(vault, path);
    QVERIFY(file);
    const QString folderIndex = VYNItemContainer::getIndexFilePhysicalName(file->getParent(), false);
    VYNFile *added = unsavedHere ? storeFile(file->getParent(), "new.txt", "B's new file") : nullptr;
    QVERIFY(!unsavedHere || added);
    if (letterChangedHere)
        file->setModified(oldDate.addSecs(300));

    VaultSetup other(vault->getVaultDir(), key, "Home");
    QVERIFY(other.open(key));
    QCOMPARE(other.vault->load(), int(VYNException::NoError));
    auto *theirs = qobject_cast<VYNFile *>(other.vault->findItem("/a/letter.txt"));
    QVERIFY(theirs);
    const QString source = tmp.filePath("src/theirs.txt");
    QVERIFY(writeTestFile(source, "A's change"));
    FileUtils::setModificationTime(source, oldDate.addSecs(7200));
    theirs->encrypt(source);
    QCOMPARE(other.vault->save(), int(VYNException::NoError));
    if (reloaded) {
        vault->reloadChangedIndex(folderIndex);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QVERIFY(writeTestFile(path, "B's edit"));
    QCOMPARE(FileUtils::setModificationTime(path, oldDate.addSecs(600)), 0);
    watcher->on_fileChanged(path);
    QVERIFY(settled());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What A stored is still there, for A and for B.
    QCOMPARE(decrypted(theirs), QByteArray("A's change"));
    if (letterChangedHere || reloaded) {
        // Both changed the letter's record: A's version keeps the name, B's goes in beside it.
        QCOMPARE(reported.size(), reloaded ? 1 : 0);
        VYNItemContainer *folder = vault->findContainerByPath("/a");
        QVERIFY(folder);
        VYNItem *beside = nullptr;
        for (int i = 0; i < folder->childCount(); ++i) {
            if (folder->childAt(i)->getName().startsWith("letter (conflict "))
                beside = folder->childAt(i);
        }
        QVERIFY(beside);
        QCOMPARE(decrypted(qobject_cast<VYNFile *>(beside)), QByteArray("B's edit"));
        QCOMPARE(decrypted(qobject_cast<VYNFile *>(vault->findItem("/a/letter.txt"))), QByteArray("A's change"));
        watcher->clear();
        QVERIFY(heldCopies().isEmpty());
        return;
    }
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains("changed elsewhere") && reported.first().contains(path),
        qPrintable(reported.first()));
    auto *now = qobject_cast<VYNFile *>(vault->findItem("/a/letter.txt"));
    QVERIFY(now);
    if (!letterChangedHere)
        QCOMPARE(decrypted(now), QByteArray("A's change"));
    if (unsavedHere) {
        QCOMPARE(vault->save(), int(VYNException::NoError));
        VaultSetup third(vault->getVaultDir(), key, "Home");
        QVERIFY(third.open(key));
        QCOMPARE(third.vault->load(), int(VYNException::NoError));
        auto *fromB = qobject_cast<VYNFile *>(third.vault->findItem("/a/new.txt"));
        QVERIFY(fromB);
        QCOMPARE(decrypted(fromB), QByteArray("B's new file"));
        auto *read = qobject_cast<VYNFile *>(third.vault->findItem("/a/letter.txt"));
        QVERIFY(read);
        QCOMPARE(decrypted(read), QByteArray("A's change"));
    }

    watcher->clear();
    QCOMPARE(heldCopies().size(), 1);
    // The logon: the edit was made from the letter before A's change, so A's version keeps the
    // name and the edit goes in beside it, told.
    const OpenedCopies::Recovery recovery = OpenedCopies::recoverHeldCopies(tempRoot());
    QVERIFY(recovery.offered.isEmpty());
    QCOMPARE(recovery.keptBeside.size(), 1);
    QVERIFY2(recovery.keptBeside.first().startsWith("Home/a/letter.txt: letter (conflict "),
        qPrintable(recovery.keptBeside.first()));
    QVERIFY2(recovery.text().contains(recovery.keptBeside.first()), qPrintable(recovery.text()));
    QVERIFY(heldCopies().isEmpty());
    const QString besideName = recovery.keptBeside.first().section(QStringLiteral(": "), 1);
    QCOMPARE(decrypted(qobject_cast<VYNFile *>(vault->findItem("/a/" + besideName))), QByteArray("B's edit"));
    QCOMPARE(decrypted(qobject_cast<VYNFile *>(vault->findItem("/a/letter.txt"))), QByteArray("A's change"));
}

// A kept copy no logon can write back (its vault no longer listed) is offered: moved into the
// folder the user chooses under a free name, or left where it is when that folder cannot take it.
void TestOpenedCopies::offeredCopyGoesToTheChosenFolder()
{
    VYNVault *vault = addRootVault(tmp.filePath("rootvault"), key, "Home");
    VYNFile *file = storeFile(vault, "letter.txt", "stored");
    QVERIFY(file);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    crashWithEditedCopy(file, QByteArray("edited before the crash"));
    QCOMPARE(OpenedCopies::holdChangedCopies(tempRoot()).moved, 1);
    QDir(tempRoot()).removeRecursively();
    resetFileSystemRoot();
    const OpenedCopies::Recovery recovery = OpenedCopies::recoverHeldCopies(tempRoot());
    QCOMPARE(recovery.offeredNames, QStringList { "Home/letter.txt" });
    QCOMPARE(recovery.offered.size(), 1);
    QVERIFY2(recovery.offerText().contains(recovery.offered.first()), qPrintable(recovery.offerText()));
    const QString chosen = tmp.filePath("chosen");
    QVERIFY(QDir().mkpath(chosen));
    QVERIFY(writeTestFile(chosen + "/letter.txt", "already there"));
    QStringList left;
    QCOMPARE(OpenedCopies::keepOfferedIn(recovery.offered, tmp.filePath("no such folder"), &left), 0);
    QCOMPARE(left, recovery.offered);
    QCOMPARE(OpenedCopies::keepOfferedIn(recovery.offered, chosen), 1);
    QCOMPARE(readTestFile(chosen + "/letter (1).txt"), QByteArray("edited before the crash"));
    QCOMPARE(readTestFile(chosen + "/letter.txt"), QByteArray("already there"));
    QVERIFY(heldCopies().isEmpty());
    QDir(chosen).removeRecursively();
}

// Two programs on one vault: A saves a change of another file in the folder of the file B has
// open, and B has not read it yet; B's edit goes in, A's change stays.
void TestOpenedCopies::otherFileChangedElsewhereLetsTheEditIn()
{
    // Two programs that both write the vault: a drive that takes no locks, its token taken by both
    // in the same moment.
    VaultWriteLock::setRefusingFlockForTests(ENOLCK);
    VaultWriteLock::setSameMomentTokensForTests(true);
    const auto restore = qScopeGuard([] {
        VaultWriteLock::setRefusingFlockForTests(0);
        VaultWriteLock::setSameMomentTokensForTests(false);
    });
    VYNVault *vault = nullptr;
    QString path;
    VYNFile *file = openedLetter(vault, path);
    QVERIFY(file);

    VaultSetup other(vault->getVaultDir(), key, "Home");
    QVERIFY(other.open(key));
    QCOMPARE(other.vault->load(), int(VYNException::NoError));
    auto *folder = qobject_cast<VYNItemContainer *>(other.vault->findItem("/a"));
    QVERIFY(folder);
    QVERIFY(storeFile(folder, "theirs.txt", "A's new file"));
    QCOMPARE(other.vault->save(), int(VYNException::NoError));

    QVERIFY(writeTestFile(path, "B's edit"));
    QCOMPARE(FileUtils::setModificationTime(path, oldDate.addSecs(600)), 0);
    watcher->on_fileChanged(path);
    QVERIFY(settled());
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    QCOMPARE(decrypted(file), QByteArray("B's edit"));
    QVERIFY(vault->findItem("/a/theirs.txt"));

    VaultSetup third(vault->getVaultDir(), key, "Home");
    QVERIFY(third.open(key));
    QCOMPARE(third.vault->load(), int(VYNException::NoError));
    auto *letter = qobject_cast<VYNFile *>(third.vault->findItem("/a/letter.txt"));
    QVERIFY(letter);
    QCOMPARE(decrypted(letter), QByteArray("B's edit"));
    auto *theirs = qobject_cast<VYNFile *>(third.vault->findItem("/a/theirs.txt"));
    QVERIFY(theirs);
    QCOMPARE(decrypted(theirs), QByteArray("A's new file"));
    watcher->clear();
    QVERIFY(heldCopies().isEmpty());
}

void TestOpenedCopies::goneItemIsReported_data()
{
    QTest::addColumn<bool>("unload");
    QTest::newRow("item removed") << false;
    QTest::newRow("vault unloaded") << true;
}

void TestOpenedCopies::goneItemIsReported()
{
    QFETCH(bool, unload);
    QString path;
    VYNFile *file = openCopy("gone.txt", "content", &path);
    QVERIFY(file);
    const QString storagePath = storage(file);
    QCOMPARE(setup->vault->save(), int(VYNException::NoError)); // the index on disk names it
    if (unload)
        setup->vault->unload();
    else
        QVERIFY(setup->vault->removeItem("gone.txt"));
    QThreadPool::globalInstance()->waitForDone();

    // Before and after the deferred deletion of the item.
    QCOMPARE(FileUtils::setModificationTime(path, oldDate.addSecs(10)), 0);
    watcher->on_fileChanged(path);
    QVERIFY(settled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    watcher->on_fileChanged(path);
    QVERIFY(settled());
    QCOMPARE(reported.size(), 2);
    QVERIFY(reported.first().contains(path));
    // Unsaved, the removal keeps the stored data the index on disk names.
    QVERIFY(QFileInfo::exists(storagePath));
    QVERIFY(watcher->contains(path));
    // Its change never reached a vault: the lock keeps it, private, for the next logon, and names it.
    watcher->clear();
    QVERIFY(!watcher->contains(path));
    const QStringList held = heldCopies();
    QCOMPARE(held.size(), 1);
    QCOMPARE(permissionBits(QFileInfo(held.first()).absolutePath()) & 077, 0);
    QTRY_COMPARE(reported.size(), 3);
    QVERIFY2(reported.last().contains(path) && reported.last().contains(held.first()), qPrintable(reported.last()));
}

// No folder can be made beside the temp root: the edit of a file gone from its vault is told as
// kept where the copy is, since that is where the lock leaves it.
void TestOpenedCopies::goneItemNamesWhereItsCopyStays()
{
    QVERIFY(FileUtils::setTempPath(rootWithoutHeldFolder()));
    watcher->tempFolder = FileUtils::tempPath();
    QString path;
    VYNFile *file = openCopy("gone.txt", "content", &path);
    QVERIFY(file);
    QVERIFY(setup->vault->removeItem("gone.txt"));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(editCopy(path, "edited"));
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains("changed elsewhere") && reported.first().endsWith("keeps it in " + path + "."),
        qPrintable(reported.first()));
    watcher->clear();
    QCOMPARE(readTestFile(path), QByteArray("edited"));
}

void TestOpenedCopies::addTwiceKeepsFirstItem()
{
    QString path;
    VYNFile *first = openCopy("a.txt", "a", &path);
    QVERIFY(first);
    VYNFile *second = setup->vault->addFile(tmp.filePath("src/b.txt"));
    LogCapture log;
    watcher->addFile(path, second);
    QCOMPARE(log.count('E', "file already monitored"), 1);

    QCOMPARE(FileUtils::setModificationTime(path, oldDate.addSecs(5)), 0);
    watcher->on_fileChanged(path);
    QVERIFY(settled());
    QCOMPARE(first->getModified(), oldDate.addSecs(5));
    QCOMPARE(decrypted(first), QByteArray("a"));
    QVERIFY(!QFileInfo::exists(storage(second)));
}

void TestOpenedCopies::removeUnlistedOnlyLogs()
{
    QString path;
    QVERIFY(openCopy("r.txt", "r", &path));
    LogCapture log;
    watcher->removeFile(path + "x");
    QCOMPARE(log.count('E', "file not found in watchlist"), 1);
    QVERIFY(watcher->contains(path));

    // Removed: no longer written back, and the copy is the caller's again.
    watcher->removeFile(path);
    QVERIFY(!watcher->contains(path));
    watcher->clear();
    QVERIFY(QFileInfo::exists(path));
}

void TestOpenedCopies::clearRemovesEmptiedFolders_data()
{
    QTest::addColumn<QString>("stranger");
    QTest::newRow("all emptied") << QString();
    QTest::newRow("a file beside the vault folder") << QString("other.txt");
    QTest::newRow("hidden file only") << QString(".~lock.a.txt#");
}

void TestOpenedCopies::clearRemovesEmptiedFolders()
{
    QFETCH(QString, stranger);
    VYNFolder *sub = setup->vault->addFolder("sub");
    QVERIFY(sub);
    QString one;
    QString two;
    QVERIFY(openCopy("one.txt", "1", &one));
    QVERIFY(openCopy("two.txt", "2", &two, sub));
    QCOMPARE(QFileInfo(two).absolutePath(), QFileInfo(one).absolutePath() + "/sub");

    const QString vaultFolder = QFileInfo(QFileInfo(one).absolutePath()).absolutePath();
    if (!stranger.isEmpty())
        QVERIFY(writeTestFile(vaultFolder + "/" + stranger, "x"));
    watcher->clear();
    QVERIFY(!QFileInfo::exists(one));
    QVERIFY(!QFileInfo::exists(two));
    QVERIFY(!QFileInfo::exists(vaultFolder + "/Work"));
    QVERIFY(!watcher->contains(one) && !watcher->contains(two));
    // Any entry left keeps its folder, and so the temp root above it.
    QCOMPARE(QFileInfo::exists(vaultFolder), !stranger.isEmpty());
    QCOMPARE(QFileInfo::exists(tempRoot()), !stranger.isEmpty());
    QVERIFY(QFileInfo::exists(tmp.filePath("vault")));
}

void TestOpenedCopies::destructorWipesCopies()
{
    QString path;
    QVERIFY(openCopy("d.txt", "secret", &path));
    watcher.reset();
    QVERIFY(!QFileInfo::exists(path));
}

void TestOpenedCopies::copyFoldersArePrivate()
{
    QString path;
    VYNFile *file = openCopy("p.txt", "p", &path);
    QVERIFY(file);
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (QString folder = QFileInfo(path).absolutePath(); folder.length() >= tempRoot().length();
         folder = QFileInfo(folder).absolutePath()) {
        const auto mode = QFileInfo(folder).permissions();
        QVERIFY2((mode & ownerOnly) == ownerOnly && !(mode & others), qPrintable(folder));
    }

    // Without a vault above there is no copy path.
    VYNFile *detached = file;
    QVERIFY(setup->vault->removeItem("p.txt"));
    QVERIFY(watcher->prepareCopyPath(detached).isEmpty());
    QVERIFY(watcher->prepareCopyPath(nullptr).isEmpty());
}

// The temp root, removed with the last copy in it and made again for the next one opened, is still
// marked as in use: another instance's start-up must not sweep the copies open in it.
void TestOpenedCopies::sweepLockFollowsTheRootMadeAgain()
{
    QVERIFY(FileUtils::setTempPath(tempRoot()));
    QVERIFY(watcher->sweepEarlierRun() >= 0);
    QString first;
    QVERIFY(openCopy("first.txt", "first", &first));
    watcher->discardCopy(first);
    QVERIFY(!QFileInfo::exists(tempRoot()));
    QString second;
    QVERIFY(openCopy("second.txt", "second", &second));
    // Another instance's sweep: its own descriptor of the folder, alone.
    const int other = ::open(QFile::encodeName(tempRoot()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(other >= 0);
    const int taken = ::flock(other, LOCK_EX | LOCK_NB);
    ::close(other);
    QCOMPARE(taken, -1);
}

void TestOpenedCopies::linkAtTempRootIsRefused()
{
    const QString elsewhere = tmp.filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QFile::link(elsewhere, tempRoot()));
    QString path;
    QVERIFY(!openCopy("l.txt", "secret", &path));
    QCOMPARE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    QFile::remove(tempRoot());
    QDir(elsewhere).removeRecursively();
}

KW_TEST_GUILESS_MAIN(TestOpenedCopies)
#include "tst_openedcopies.moc"
