/*
 * Drives the window's add, save, copy and move batches on real files and checks the boxes shown,
 * the result returned and what then lies in the vault or on the disk. A test builds a fresh
 * CryptoSetup, writes its files below the local folder, queues answers in a ScriptedDialogs before
 * the call that opens the boxes, and reads the script's records afterwards. To act in the middle
 * of a batch, a test holds a worker through the window's cryptoFreeDisk hook and does its part
 * from an EachPass function, which is called again while it returns false. The lock timeout and
 * the global thread pool are shared by all tests, so they are put in order after each one.
 */
#include "cryptotestutil.h"
#include "dialogcommon.h"
#include "filesizelimit.h"
#include "readonlybind.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "tmpfs.h"
#include "vaultwritelock.h"
#include "vynexception.h"
#include "vynfilesystemmodel.h"
#include "vynlogging.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QLocalServer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStatusBar>
#include <QStorageInfo>
#include <QThreadPool>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The window's file batches on a loaded vault and real local files: into the vault, out of it,
// local copies and moves; boxes and file dialogs answered by the scripted runner.
class TestCryptoBatches : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs private slots in the order they stand here. A slot ending in _data is not a
    // test: it fills the rows for the slot of the same name, which then runs once for each row.
    // initTestCase runs once before all, cleanup after each row.
    void initTestCase();
    void cleanup();

    // Adding to the vault: clashes of names, full, read-only and busy vaults, and entries that
    // cannot go in.
    void newUserRoad();
    void filesGoInDescendingOrder();
    void filePercent_data();
    void filePercent();
    void nameClash_data();
    void nameClash();
    void nameClashOfOneFile_data();
    void nameClashOfOneFile();
    void missingLocalFile_data();
    void missingLocalFile();
    void diskResults_data();
    void diskResults();
    void cancelInLongFile();
    void cannotAddFilesHere();
    void readOnlyVaultRefusesFilesOnce();
    void vaultWrittenElsewhereRefusesFilesOnce();
    void fullDriveReadsTheFreeSpaceAgain();
    void driveFilledElsewhereShowsInTheStatusLine();
    void hiddenEntriesAreTaken();
    void specialFilesAreSkippedAndNamed_data();
    void specialFilesAreSkippedAndNamed();
    void pickedLinkIsAddedByItsTarget();
    void namesNotInUtf8AreLeftOutAndNamed_data();
    void namesNotInUtf8AreLeftOutAndNamed();

    // Saving out of the vault: local files in the way, lost or damaged storage, and items that are
    // skipped while the rest is saved.
    void existingLocalFile_data();
    void existingLocalFile();
    void missingStorageFile_data();
    void missingStorageFile();
    void shortStorageFileIsNamed();
    void trailingSlash_data();
    void trailingSlash();
    void unsafeFolderIsSkipped();
    void saveToSavesEveryItemItCan();
    void folderThatCannotBeLoadedIsSkipped_data();
    void folderThatCannotBeLoadedIsSkipped();
    void folderThatCannotBeMade();
    void workerMessageIsShown();
    void deleteReferenceWaitsForLock();
    void lockDuringDeleteReferenceWait();

    // Copies and moves between local folders. The vault takes no part, but the window and its
    // worker threads are the same.
    void copyReplacesWithoutQuestion();
    void moveKeepsFailedSources();
    void moveOntoOwnFolder();
    void folderIntoItselfIsRefused();
    void moveTakesTheSourceFoldersAlong();
    void moveTakesLinksAsLinks_data();
    void moveTakesLinksAsLinks();
    void copyRunsBesideTheWindow();
    void fullDiskEndsTheMove();

    // A batch started inside another one, and a lock that comes while a batch works, asks a
    // question or shows its closing box.
    void nestedBatchesStack();
    void lockDuringEncrypt();
    void lockAtTheClosingBoxStopsNothing_data();
    void lockAtTheClosingBoxStopsNothing();
    void lockClosesQuestions_data();
    void lockClosesQuestions();
};

namespace {

// The box of a batch that stops on a full drive: the file and the drive that holds the vault.
QString fullDriveText(const QString &file, const QString &vaultDir)
{
    // The drive is named from the vault's folder, not from the file's, since the local file may
    // lie on another drive. Both values go in with one arg() call, which replaces in a single
    // pass: a path that holds "%2" itself is not filled in a second time.
    return QStringLiteral("The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less "
                          "room than the vault needs to save its changes.\n\nMake room on that drive, for example by "
                          "deleting files you no longer need, and add the file again.")
        .arg(file, MainWindow::driveNameOf(vaultDir));
}

// A batch finds its container by the path from the root of the tree. The boxes about single items
// leave out the first part and name a file as Work/a.txt.
const QString target = QStringLiteral("Vaults/Work");

// A vault alone on the 1 MiB drive, shown: its status line names nearly all of the drive free.
bool showVaultOnSmallDrive(CryptoSetup &s, const QString &drive)
{
    // Saved before it is shown, so that the index already takes its room when the status line is
    // read. QVERIFY returns without a value and cannot stand in a function that returns bool, so a
    // failure goes back to the caller, which checks the result.
    VYNVault *small = addRootVault(drive + QStringLiteral("/Small"), s.key, QStringLiteral("Small"));
    if (small->save() != 0)
        return false;
    s.window->showContainer(small);
    // The index and the vault's write lock take a block each.
    const QString before = s.window->vaultStatusText()->text();
    // 1024 KB less two blocks of 4 KB leaves 1016 KB. The exact number shows that nothing else
    // lies on the drive before a test fills it. The caller only sees false, so the text that was
    // really there is printed here.
    if (!before.contains(QStringLiteral("1016.00 KB free")))
        qWarning("%s", qPrintable(before));
    return before.contains(QStringLiteral("1016.00 KB free"));
}

// The status line of the filled 1 MiB drive: the few KB it has left.
QRegularExpression nearlyFull()
{
    // The number in brackets is the share in use: with 4 KB left it is 1020 / 1024, or 99.6
    // percent, and the text has "(99.". Before the drive is filled, 8 of 1024 KB are in use, under
    // 1 percent, so a status line that was not read again cannot match.
    return QRegularExpression(QStringLiteral("\\b[0-9.]+ KB free on disk out of 1024.00 KB \\((9[0-9]|100)\\."));
}

// Taken from the program, so that the expected titles and texts follow the title in use.
QString product()
{
    return DialogCommon::windowTitle();
}

// Callers pass the name with its leading slash, as the box shows it: "/b.txt". It is joined with +
// and not filled in with arg(), so a percent sign in a name would stay as it is.
QString replaceQuestion(const QString &fileName)
{
    return product() + QStringLiteral(" already contains a file name '") + fileName
        + QStringLiteral("'. Would you like to replace the existing file?");
}

// Comparing the whole list checks the number, the order and the words of the boxes in one step. An
// empty list means that no box came.
QStringList textsOf(const ScriptedDialogs &script)
{
    QStringList texts;
    for (const ScriptedDialogs::Record &record : script.records)
        texts << record.text;
    return texts;
}

// Names in the container's own order, not sorted: the tests use it to see in which order a batch
// added its files.
QStringList childNames(VYNItemContainer *container)
{
    QStringList names;
    for (int i = 0; i < container->childCount(); ++i)
        names << container->childAt(i)->getName();
    return names;
}

// Looks through all folders of the vault for storage files that were begun and not finished. An
// empty list after a stopped batch shows that the worker removed what it had written. QDir::Hidden
// is needed to list names that start with a dot.
QStringList storageTempFiles(const QString &vaultDir)
{
    QStringList found;
    QDirIterator it(vaultDir, { QStringLiteral("*.tmp") }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// Every path below a folder with its content, to see that nothing changed.
QStringList treeOf(const QString &folder)
{
    // The iterator does not go down into links to folders, as it is not told to follow them, so
    // what lies behind a link is not listed. Pipes, sockets and broken links are not listed
    // either, since that takes QDir::System.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // The folder's own path is cut off, so it must be given without a slash at its end. Below
        // /dst, a file x holding "new x" becomes "/x new x" and a folder sub becomes "/sub/". A
        // file with changed bytes thus gives another entry, not just one that is missing.
        entries << path.mid(folder.size())
                + (info.isDir() ? QStringLiteral("/") : QStringLiteral(" ") + readTestFile(path));
    }
    // QDirIterator promises no order. The sorted list can be compared with a fixed one or with an
    // earlier list of the same folder.
    entries.sort();
    return entries;
}

} // namespace

void TestCryptoBatches::initTestCase()
{
    // Qt builds the default places of settings and program data from these two names, so they are
    // set before the first test makes a window.
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestCryptoBatches::cleanup()
{
    // A failed check returns from a test at once, so a test that shortened the timeout may not get
    // to put it back. Doing it here keeps a short timeout of 300 ms from failing lock attempts in
    // the tests that follow.
    VYNItemTryLocker::setDefaultTimeout(20000);
    // The pool belongs to the process, not to a test. Waiting here keeps a worker of one test from
    // running on into the next.
    QThreadPool::globalInstance()->waitForDone();
}

void TestCryptoBatches::newUserRoad()
{
    // One pass through what a new user does: add two files, add a folder, close and open the
    // vault, and save everything to a new folder. The bytes that come out are compared with those
    // that went in.
    CryptoSetup s;
    QVERIFY(s.started);
    const QByteArray a = randomBytes(70000, 1);
    const QByteArray b = randomBytes(10, 2);
    const QString fileA = s.localFile(QStringLiteral("in/a.txt"), a);
    const QString fileB = s.localFile(QStringLiteral("in/b.bin"), b);
    const QByteArray x = randomBytes(200000, 3);
    s.localFile(QStringLiteral("in/photos/2019/x.jpg"), x);
    s.localFile(QStringLiteral("in/photos/y.jpg"), "y");
    // A folder without files has nothing that would bring it along. It must be stored for its own
    // sake, and the end of the test looks for it in the output.
    QVERIFY(QDir().mkpath(s.local + QStringLiteral("/in/photos/empty")));

    // "Add File(s)" on the shown vault, two files chosen.
    s.window->showContainer(s.vault);
    {
        // The script ends with this block, so the saving below starts with records of its own.
        ScriptedDialogs script;
        script << ScriptedDialogs::paths({ fileA, fileB });
        s.window->findChild<QAction *>(QStringLiteral("actionAdd_Files"))->trigger();
        // trigger() comes back when the batch is done, so the records and the vault can be read at
        // once. The single record is the file dialog: adding files without trouble shows no box at
        // the end, while saving them out does.
        QCOMPARE(script.records.size(), 1);
        QCOMPARE(script.records.first().className, QStringLiteral("VYNFileDialog"));
        QCOMPARE(script.records.first().title, product() + QStringLiteral(" - Select Files to Encrypt"));
    }
    QCOMPARE(s.stored(QStringLiteral("a.txt")), a);
    QCOMPARE(s.stored(QStringLiteral("b.bin")), b);

    // A folder tree, as a drop hands it over.
    QStringList written;
    QVERIFY(s.window->encryptItems(target, { s.local + QStringLiteral("/in/photos") }, &written));
    // Folders count as well as files: photos, photos/2019, photos/2019/x.jpg, photos/y.jpg and
    // photos/empty make five.
    QCOMPARE(written.size(), 5);
    QVERIFY(written.contains(s.local + QStringLiteral("/in/photos")));

    // Lock and log on again: saved, unloaded, loaded from the disk.
    QVERIFY(s.window->saveAndUnloadVault(s.vault));
    QCOMPARE(s.vault->load(), 0);

    // "Save File(s) to" a new folder with everything selected.
    const QString out = s.local + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    s.window->showContainer(s.vault);
    auto *view = s.window->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
    view->selectAll();
    // The three top entries: a.txt, b.bin and photos. What lies below photos is not selected by
    // itself and must come with its folder.
    QCOMPARE(s.window->selectedItems().size(), 3);
    ScriptedDialogs script;
    // The answers are used in the order queued: first the folder dialog, then the button of the
    // closing box.
    script << ScriptedDialogs::paths({ out }) << ScriptedDialogs::button(0);
    s.window->findChild<QAction *>(QStringLiteral("actionDecrypt_File"))->trigger();
    QCOMPARE(script.records.size(), 2);
    QCOMPARE(script.records.first().title, QStringLiteral("Please choose a folder to extract the file(s) to:"));
    QCOMPARE(script.records.last().text, QStringLiteral("Selected files are extracted to: [%1]").arg(out));
    QCOMPARE(readTestFile(out + QStringLiteral("/a.txt")), a);
    QCOMPARE(readTestFile(out + QStringLiteral("/b.bin")), b);
    QCOMPARE(readTestFile(out + QStringLiteral("/photos/2019/x.jpg")), x);
    QCOMPARE(readTestFile(out + QStringLiteral("/photos/y.jpg")), QByteArray("y"));
    QVERIFY(QFileInfo(out + QStringLiteral("/photos/empty")).isDir());
    // The command ends with this step, which saves and unloads the vaults if a lock came during
    // the batch. Tests that call encryptItems or decryptItems directly go past the command and
    // have to make the call themselves.
    QVERIFY(s.window->calls.contains(QStringLiteral("unloadVaultsIfLocked")));
}

// Files are added from the last name to the first, and the vault keeps the order of adding. Other
// tests build on this: where a.txt and b.txt are added together, the first question is about
// b.txt, and a file named c.txt is done before the one that is held up.
void TestCryptoBatches::filesGoInDescendingOrder()
{
    CryptoSetup s;
    const QString a = s.localFile(QStringLiteral("a.txt"), "a");
    const QString b = s.localFile(QStringLiteral("b.txt"), "b");
    QVERIFY(s.window->encryptItems(target, { a, b }));
    QCOMPARE(childNames(s.vault), (QStringList { "b.txt", "a.txt" }));
}

// The percentage of the files done is left blank for a batch of one single file. One folder counts
// as a batch of many, even when it is empty.
void TestCryptoBatches::filePercent_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<bool>("shown");
    QTest::newRow("one file") << QStringList { "a.txt" } << false;
    QTest::newRow("two files") << QStringList { "a.txt", "b.txt" } << true;
    QTest::newRow("one empty folder") << QStringList { "empty" } << true;
}

void TestCryptoBatches::filePercent()
{
    QFETCH(QStringList, sources);
    QFETCH(bool, shown);
    CryptoSetup s;
    s.localFile(QStringLiteral("a.txt"), "a");
    s.localFile(QStringLiteral("b.txt"), "b");
    QDir().mkpath(s.local + QStringLiteral("/empty"));
    QStringList paths;
    for (const QString &name : sources)
        paths << s.local + QLatin1Char('/') + name;

    // A start value that no row expects. If the probe never saw a dialog, the comparison fails,
    // where an empty start value would pass for the row with one file.
    QString label = QStringLiteral("<not seen>");
    // The progress dialog exists only while the batch runs, so its label is read from a pass of
    // the batch's own event loop.
    EachPass probe([&] {
        if (s.window->progressDialogs.isEmpty())
            return false;
        VYNProgressDialog *dialog = s.window->progressDialogs.last();
        // The probe sets the 50 percent itself. These files are so small that the batch may never
        // show a value of its own to read.
        dialog->updateProgress(50);
        label = dialog->findChild<QLabel *>(QStringLiteral("lblFilePercent"))->text();
        return true;
    });
    QVERIFY(s.window->encryptItems(target, paths));
    QCOMPARE(label, shown ? QStringLiteral(" (50%)") : QString());
}

// Positions in the box: 0 is Yes, 1 is Yes to All, 2 is No. b.txt is asked about first, as files
// are added in descending order.
void TestCryptoBatches::nameClash_data()
{
    QTest::addColumn<QList<int>>("answers"); // button positions; -1 closes the box
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("replaced");
    QTest::addColumn<int>("questions");

    QTest::newRow("Yes to All") << QList<int> { 1 } << true << QStringList { "a.txt", "b.txt" } << 1;
    // The 0 replaces b.txt, then the 2 keeps the old a.txt and makes the result false: two
    // questions, one file replaced.
    QTest::newRow("Yes, then No") << QList<int> { 0, 2 } << false << QStringList { "b.txt" } << 2;
    // No ends the batch at b.txt. a.txt is not asked about and stays old too, so there is one
    // question.
    QTest::newRow("No") << QList<int> { 2 } << false << QStringList() << 1;
    // Closing the box is no answer, so the question about b.txt comes again. The 1 then covers
    // both files.
    QTest::newRow("closed asks again") << QList<int> { -1, 1 } << true << QStringList { "a.txt", "b.txt" } << 2;
}

void TestCryptoBatches::nameClash()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, result);
    QFETCH(QStringList, replaced);
    QFETCH(int, questions);
    CryptoSetup s;
    const QString a = s.localFile(QStringLiteral("a.txt"), "old a");
    const QString b = s.localFile(QStringLiteral("b.txt"), "old b");
    // The first batch puts the old contents in without a clash. The same two paths are then
    // written anew, so the second batch finds both names taken.
    QVERIFY(s.window->encryptItems(target, { a, b }));
    s.localFile(QStringLiteral("a.txt"), "new a");
    s.localFile(QStringLiteral("b.txt"), "new b");

    ScriptedDialogs script;
    for (int answer : answers)
        script << (answer < 0 ? ScriptedDialogs::closed() : ScriptedDialogs::button(answer));
    QCOMPARE(s.window->encryptItems(target, { a, b }), result);
    QCOMPARE(script.records.size(), questions);
    QCOMPARE(script.records.first().text, replaceQuestion(QStringLiteral("/b.txt")));
    QCOMPARE(script.records.first().buttons, (QStringList { " Yes ", "Yes to All", " No " }));
    for (const QString &name : { QStringLiteral("a.txt"), QStringLiteral("b.txt") }) {
        // Builds the bytes from the first letter of the name: a replaced b.txt must hold "new b",
        // a kept one "old b".
        const QByteArray expected = (replaced.contains(name) ? "new " : "old ") + name.left(1).toLatin1();
        QCOMPARE(s.stored(name), expected);
    }
    // Still two entries: a replaced file takes the place of the old one and is not stored beside
    // it.
    QCOMPARE(s.vault->childCount(), 2);
}

// The positions are those of nameClash_data. With one file, Yes and Yes to All end alike: the file
// is replaced and the batch returns true. No keeps the old file and returns false.
void TestCryptoBatches::nameClashOfOneFile_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << 0 << true;
    QTest::newRow("Yes to All") << 1 << true;
    QTest::newRow("No") << 2 << false;
}

// One file that is there already: the same three buttons as for many, and the file named by its
// place in the vault, which tells it from a file of the same name in another folder.
void TestCryptoBatches::nameClashOfOneFile()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    CryptoSetup s;
    // The pointer serves only to check that the folder was made. The batch finds it by its path
    // below the vault.
    VYNFolder *docs = s.vault->addFolder(QStringLiteral("docs"));
    const QString docsPath = target + QStringLiteral("/docs");
    QVERIFY(docs);
    const QString note = s.localFile(QStringLiteral("note.txt"), "old note");
    QVERIFY(s.window->encryptItems(docsPath, { note }));
    s.localFile(QStringLiteral("note.txt"), "new note");

    ScriptedDialogs script;
    script << ScriptedDialogs::button(answer);
    QCOMPARE(s.window->encryptItems(docsPath, { note }), replaced);
    QCOMPARE(script.records.size(), 1);
    QCOMPARE(script.records.first().text, replaceQuestion(QStringLiteral("/note.txt")));
    QCOMPARE(script.records.first().buttons, (QStringList { " Yes ", "Yes to All", " No " }));
    QCOMPARE(s.stored(QStringLiteral("docs/note.txt")), QByteArray(replaced ? "new note" : "old note"));
}

void TestCryptoBatches::missingLocalFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("inVault");
    // The missing b.txt comes first in the descending order. Ignore passes over it, and the batch
    // goes on to a.txt and still returns true.
    QTest::newRow("Ignore goes on") << "Ignore" << true << QStringList { "a.txt" };
    // The file is written again before the button is clicked, so the second try finds it. It then
    // goes in ahead of a.txt.
    QTest::newRow("Try Again finds it") << "Try Again" << true << QStringList { "b.txt", "a.txt" };
    // Cancel comes at b.txt, before a.txt had its turn, so the vault stays empty.
    QTest::newRow("Cancel ends") << "Cancel" << false << QStringList();
}

void TestCryptoBatches::missingLocalFile()
{
    QFETCH(QString, answer);
    QFETCH(bool, result);
    QFETCH(QStringList, inVault);
    CryptoSetup s;
    const QString a = s.localFile(QStringLiteral("a.txt"), "a");
    const QString gone = s.local + QStringLiteral("/b.txt"); // deleted after it was chosen

    ScriptedDialogs script;
    // Runs while the box is open. The file must be back before the click, since the batch looks
    // for it again as soon as Try Again closes the box. The button is found by its text, so the
    // row names the answer the user sees.
    script << ScriptedDialogs::act([&](QDialog *box) {
        if (answer == QLatin1String("Try Again"))
            s.localFile(QStringLiteral("b.txt"), "b");
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (button->text() == answer)
                button->click();
        }
    });
    QCOMPARE(s.window->encryptItems(target, { a, gone }), result);
    // One box for every answer: a Try Again that finds the file must not ask a second time.
    QCOMPARE(textsOf(script), QStringList { QStringLiteral("File %1 does not exist").arg(gone) });
    QCOMPARE(script.records.first().buttons, (QStringList { "Try Again", "Ignore", "Cancel" }));
    QCOMPARE(childNames(s.vault), inVault);
}

void TestCryptoBatches::diskResults_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("texts");
    // The full disk's text names the file and the drive: made below.
    QTest::newRow("full disk") << true << QStringList();
    const QString notStored = QStringLiteral("It is not possible to encrypt the selected file. This may be due to "
                                             "a restriction of the USB flash drive file system or the drive is full.");
    // Without a known free space the batch cannot tell that the drive is full. It reports the file
    // as not stored and goes on to the next, so two files give two boxes.
    QTest::newRow("free space unknown") << false << QStringList { notStored, notStored };
}

void TestCryptoBatches::diskResults()
{
    QFETCH(bool, known);
    QFETCH(QStringList, texts);
    CryptoSetup s;
    const QString a = s.localFile(QStringLiteral("a.txt"), "a");
    const QString b = s.localFile(QStringLiteral("b.txt"), "b");
    // Stands in for the window's question about free space. It reports 0 bytes in both rows, and
    // the return value says whether that number counts. Known, it ends the batch at the first file
    // with the box for a full drive; unknown, each file is tried and reported.
    s.window->cryptoFreeDisk = [known](const QString &, quint64 &bytes) {
        bytes = 0;
        return known ? int(Utils::DiskKnown) : int(Utils::DiskUnknown);
    };
    // The drive is named from the vault's folder as it was before the batch.
    const QString vaultDir = s.vault->getVaultDir();
    ScriptedDialogs script;
    QVERIFY(!s.window->encryptItems(target, { a, b }));
    // The first file the batch tried, whichever it was, ends it.
    const QStringList told = textsOf(script);
    // value(0) gives an empty text if no box came, where first() on an empty list would crash. The
    // comparison below then fails with both lists printed.
    if (known)
        texts << fullDriveText(told.value(0).contains(b) ? b : a, vaultDir);
    QCOMPARE(told, texts);
    QCOMPARE(s.vault->childCount(), 0);
}

void TestCryptoBatches::cancelInLongFile()
{
    // The descending order does the staging: c.txt is stored, b.bin is the file being copied when
    // the cancel comes, and a.txt must not be started.
    CryptoSetup s;
    const QString c = s.localFile(QStringLiteral("c.txt"), "first");
    const QString longFile = s.localFile(QStringLiteral("b.bin"), randomBytes(3 * 65536 + 5, 4));
    const QString a = s.localFile(QStringLiteral("a.txt"), "never");
    // Set in the worker's thread and read in the window's, hence atomic.
    std::atomic<bool> inLongFile { false };
    // The long file's worker waits until the cancel reached it, then copies its first block.
    s.window->cryptoFreeDisk = holdUntilCancelled(QStringLiteral("b.bin"), inLongFile);
    // Clicks Cancel only once the worker has reported that it is in b.bin. An earlier click could
    // stop the batch at c.txt, which the test expects to be stored.
    EachPass cancel([&] {
        if (!inLongFile)
            return false;
        s.window->progressDialogs.last()->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        return true;
    });
    LogCapture log;
    // The line looked for below is written at debug level, so the level is raised for this one
    // call. It is put back before the first check, because a failed check would leave the test
    // with debug logging still on.
    setLogLevel(Debug);
    ScriptedDialogs script;
    const bool result = s.window->encryptItems(target, { a, longFile, c });
    setLogLevel(Info);
    QVERIFY(!result);
    // Shows that the click was really made, so the false result above belongs to the cancel and
    // not to some other failure.
    QVERIFY(cancel.finished());
    QCOMPARE(childNames(s.vault), QStringList { "c.txt" });
    QCOMPARE(s.stored(QStringLiteral("c.txt")), QByteArray("first"));
    // The half-written storage file of b.bin must be gone, not only its entry in the vault.
    QCOMPARE(storageTempFiles(s.vault->getVaultDir_imp()), QStringList());
    // A cancel by the user leaves one debug line in the log and no box: the user knows what they
    // did.
    QCOMPARE(log.count('D', QStringLiteral("Unhandled error while encrypting items")), 1);
    QCOMPARE(script.records.size(), 0);
}

void TestCryptoBatches::cannotAddFilesHere()
{
    CryptoSetup s;
    // An unloaded vault can still be shown, but it cannot take files. The command must say so
    // before it opens the file dialog, so the refusal is the only record.
    s.vault->unload();
    s.window->showContainer(s.vault);
    ScriptedDialogs script;
    s.window->findChild<QAction *>(QStringLiteral("actionAdd_Files"))->trigger();
    QCOMPARE(script.records.size(), 1);
    QCOMPARE(script.records.first().text, QStringLiteral("Cannot add files here."));
    QCOMPARE(script.records.first().buttons, QStringList { "OK" });
}

// Dropped or pasted files into a vault on a write-protected drive: one box naming the drive,
// nothing kept in memory for a save to retry.
void TestCryptoBatches::readOnlyVaultRefusesFilesOnce()
{
    CryptoSetup s;
    // Saved while the folder can still be written. This also leaves the vault with no change to
    // save, so that the check at the end speaks of the batch alone.
    QCOMPARE(s.vault->save(), 0);
    // Declared after the setup, so it is destroyed before it: the folder it covers belongs to the
    // setup.
    ReadOnlyBind readOnly(s.vaultDir());
    KW_NEED_READONLY(readOnly);
    const QStringList files { s.localFile(QStringLiteral("in/a.txt"), "a"),
        s.localFile(QStringLiteral("in/b.txt"), "b"), s.localFile(QStringLiteral("in/c.txt"), "c") };
    ScriptedDialogs script;
    QVERIFY(!s.window->encryptItems(target, files));
    // Three files and one box: the vault is refused as a whole, not once for each file.
    QCOMPARE(textsOf(script),
        QStringList { QStringLiteral("The vault Work is on a read-only drive, so nothing in it can be changed.") });
    QCOMPARE(s.vault->childCount(), 0);
    // No change may stay in memory, as each later save would try to write it to the same read-only
    // drive and fail again.
    QVERIFY(!s.vault->isSaveNeeded());
}

// Files added into a vault that another copy of the program changes: one box that names that
// copy, nothing kept in memory; once that copy lets go, the status line says so and they go in.
void TestCryptoBatches::vaultWrittenElsewhereRefusesFilesOnce()
{
    CryptoSetup s;
    QCOMPARE(s.vault->save(), 0);
    // The order matters. The vault lets go of its own write lock by unloading, the other holder
    // takes it, and the vault is loaded again: load() still returns 0, but the vault is open only
    // for reading.
    s.vault->unload();
    VaultWriteLock otherCopy;
    QCOMPARE(otherCopy.take(s.vaultDir()), VaultWriteLock::Held);
    QCOMPARE(s.vault->load(), 0);
    s.window->connectVault(s.vault);
    QVERIFY(s.vault->isWrittenElsewhere());
    const QStringList files { s.localFile(QStringLiteral("in/a.txt"), "a"),
        s.localFile(QStringLiteral("in/b.txt"), "b") };
    // The buffer starts as zeros and gethostname gets one byte less than its size, so the name
    // ends with a zero even if it was cut.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    // The time comes from the vault itself, in the short form of the default locale, so the
    // expected text does not depend on when or where the test runs. It is read while the other
    // holder still has the lock.
    const QString since = QLocale().toString(s.vault->writerSince(), QLocale::ShortFormat);
    {
        ScriptedDialogs script;
        QVERIFY(!s.window->encryptItems(target, files));
        QCOMPARE(textsOf(script),
            QStringList { QStringLiteral("Another copy of the program (on %1, since %2) is changing the vault Work. It "
                                         "is open here read-only until that copy closes it.")
                              .arg(QString::fromUtf8(host), since) });
    }
    QCOMPARE(s.vault->childCount(), 0);
    QVERIFY(!s.vault->isSaveNeeded());
    auto *status = s.window->findChild<QStatusBar *>(QStringLiteral("statusBar"));
    // The wait keeps the event loop running, as the status line may change a moment after the
    // batch has returned.
    QTRY_VERIFY_WITH_TIMEOUT(status->currentMessage().contains(QStringLiteral("read-only")), 3000);
    // Work that would write the vault is skipped and told in the status line.
    s.window->startArchivePass(s.vault);
    QCOMPARE(status->currentMessage(),
        QStringLiteral("The archive pass of the vault Work was skipped: the vault is being changed by another copy of "
                       "the program."));
    {
        // A script without answers: the synchronization must open no box at all, and the empty
        // list of texts shows it.
        ScriptedDialogs script;
        s.window->showContainer(s.vault);
        s.window->findChild<QAction *>(QStringLiteral("actionSynchronize"))->trigger();
        QCOMPARE(textsOf(script), QStringList());
        QCOMPARE(status->currentMessage(),
            QStringLiteral("The synchronization of the vault Work was skipped: the vault is being changed by another "
                           "copy of the program."));
    }

    // From here the test does nothing with the vault but wait. The vault has to notice by itself
    // that the lock is free and take it, without being loaded again.
    otherCopy.release();
    QTRY_VERIFY_WITH_TIMEOUT(s.vault->holdsWriteLock(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(status->currentMessage(),
        QStringLiteral("The vault Work can be changed here again: the other copy of the program has closed it."), 3000);
    ScriptedDialogs script;
    // The same files as before now go in without a box, which shows that the earlier refusal left
    // nothing behind that stands in their way.
    QVERIFY(s.window->encryptItems(target, files));
    QCOMPARE(textsOf(script), QStringList());
    QCOMPARE(s.stored(QStringLiteral("b.txt")), QByteArray("b"));
}

// The box that says the vault's drive is full, and the status line beside it with the space the
// drive has left then, not what it had before.
void TestCryptoBatches::fullDriveReadsTheFreeSpaceAgain()
{
    CryptoSetup s;
    const QString drive = s.home.path() + QStringLiteral("/small");
    // The mount point lies in the setup's home folder. Declared after the setup, the drive is
    // destroyed first, while that folder is still there.
    Tmpfs disk(drive, "size=1m");
    KW_NEED_TMPFS(disk);
    QVERIFY(showVaultOnSmallDrive(s, drive));
    // Filled only after the vault is shown. The status line still holds 1016 KB from before, so it
    // shows the few KB left only if the space is read again.
    QVERIFY(fillDrive(drive + QStringLiteral("/filler")));
    // Some 293 KB, far more than the filled drive has left. The file lies in the local folder, not
    // on the small drive, so it takes no room there itself.
    const QString big = s.localFile(QStringLiteral("in/big.bin"), randomBytes(300000, 7));
    QString atTheBox;
    ScriptedDialogs script;
    // Runs while the box is open and keeps the status line of that moment. Reading it after the
    // batch would not show whether the new number was there beside the box. accept() then closes
    // the box, so the batch can return.
    script << ScriptedDialogs::act([&](QDialog *box) {
        atTheBox = s.window->vaultStatusText()->text();
        box->accept();
    });
    QVERIFY(!s.window->encryptItems(QStringLiteral("Vaults/Small"), { big }));
    QCOMPARE(textsOf(script), QStringList { fullDriveText(big, drive + QStringLiteral("/Small")) });
    // Read again: the few KB the filled drive has left.
    QVERIFY2(atTheBox.contains(nearlyFull()), qPrintable(atTheBox));
}

// Another program fills the drive of the vault shown: the status line follows without any
// command of this one.
void TestCryptoBatches::driveFilledElsewhereShowsInTheStatusLine()
{
    CryptoSetup s;
    const QString drive = s.home.path() + QStringLiteral("/small");
    Tmpfs disk(drive, "size=1m");
    KW_NEED_TMPFS(disk);
    QVERIFY(showVaultOnSmallDrive(s, drive));
    QVERIFY(fillDrive(drive + QStringLiteral("/filler")));
    // The test gives no command here. The wait runs the event loop, and within ten seconds the
    // window has to read the free space on its own.
    QTRY_VERIFY2_WITH_TIMEOUT(s.window->vaultStatusText()->text().contains(nearlyFull()),
        qPrintable(s.window->vaultStatusText()->text()), 10000);
}

void TestCryptoBatches::hiddenEntriesAreTaken()
{
    CryptoSetup s;
    const QString folder = s.local + QStringLiteral("/docs");
    s.localFile(QStringLiteral("docs/seen.txt"), "seen");
    s.localFile(QStringLiteral("docs/.env"), "hidden");
    s.localFile(QStringLiteral("docs/.git/config"), "hidden folder");
    QStringList written;
    QVERIFY(s.window->encryptItems(target, { folder }, &written));
    // docs, seen.txt, .env, .git and .git/config: a hidden folder counts like any other, and so
    // does what it holds.
    QCOMPARE(written.size(), 5);
    QCOMPARE(s.stored(QStringLiteral("docs/seen.txt")), QByteArray("seen"));
    QCOMPARE(s.stored(QStringLiteral("docs/.env")), QByteArray("hidden"));
    QCOMPARE(s.stored(QStringLiteral("docs/.git/config")), QByteArray("hidden folder"));
}

void TestCryptoBatches::specialFilesAreSkippedAndNamed_data()
{
    QTest::addColumn<QString>("kind");
    // Says how the batch meets the odd entry: chosen by itself, or found while it goes through the
    // folder in. For links the two differ. Inside a folder they are left out, as the rows show; a
    // link the user picked is followed, which pickedLinkIsAddedByItsTarget checks.
    QTest::addColumn<bool>("inFolder");
    QTest::newRow("FIFO picked") << "fifo" << false;
    QTest::newRow("FIFO in a folder") << "fifo" << true;
    QTest::newRow("socket in a folder") << "socket" << true;
    QTest::newRow("device picked") << "device" << false;
    // A link to nothing is neither: it once gave a box of its own in the middle of the batch.
    QTest::newRow("broken link in a folder") << "broken link" << true;
    // A link inside an added folder may lead anywhere; it once stored another file's bytes.
    QTest::newRow("link to a file outside, in a folder") << "link to outside file" << true;
    QTest::newRow("link to a folder outside, in a folder") << "link to outside folder" << true;
    QTest::newRow("link to a file beside it, in a folder") << "link to plain.txt" << true;
}

// Only regular files go in: the others are left out, the batch ends, and its end box names
// them. Nothing waits for a FIFO's writer; one that comes late would only feed an empty file.
void TestCryptoBatches::specialFilesAreSkippedAndNamed()
{
    QFETCH(QString, kind);
    QFETCH(bool, inFolder);
    CryptoSetup s;
    const QString plain = s.localFile(QStringLiteral("in/plain.txt"), "plain");
    const QString special = s.local + QStringLiteral("/in/odd");
    // The calls mkfifo, symlink, mknod and open take the name as bytes in the system's encoding.
    const QByteArray native = QFile::encodeName(special);
    // Declared outside the branches, because the server removes its socket when it is destroyed.
    // Inside the branch the socket would be gone before the batch saw it.
    QLocalServer server;
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    else if (kind == QLatin1String("socket"))
        QVERIFY(server.listen(special));
    else if (kind == QLatin1String("broken link"))
        QCOMPARE(::symlink("gone", native.constData()), 0);
    else if (kind == QLatin1String("link to outside file"))
        QVERIFY(QFile::link(s.localFile(QStringLiteral("secret.txt"), "secret"), special));
    else if (kind == QLatin1String("link to outside folder")) {
        s.localFile(QStringLiteral("elsewhere/secret.txt"), "secret");
        QVERIFY(QFile::link(s.local + QStringLiteral("/elsewhere"), special));
    } else if (kind == QLatin1String("link to plain.txt"))
        QVERIFY(QFile::link(plain, special));
    else if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("no device node can be made here (not root)");
    // A late writer, as data that reaches the FIFO after a while.
    QTimer late;
    QObject::connect(&late, &QTimer::timeout, [&] {
        // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody reads it, so in a
        // good run this does nothing. If the batch did wait at the FIFO, the open and close would
        // give it an empty stream, and the test would fail on its checks and not hang.
        const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    });
    if (kind == QLatin1String("fifo"))
        late.start(2000);

    ScriptedDialogs script;
    script << ScriptedDialogs::button(0);
    const QStringList picked
        = inFolder ? QStringList { s.local + QStringLiteral("/in") } : QStringList { plain, special };
    QStringList written;
    // False although plain.txt goes in: a batch that left something out does not count as done in
    // full.
    QVERIFY(!s.window->encryptItems(target, picked, &written));
    const QString prefix = inFolder ? QStringLiteral("in/") : QString();
    QCOMPARE(s.stored(prefix + QStringLiteral("plain.txt")), QByteArray("plain"));
    QVERIFY(!CryptoSetup::item(prefix + QStringLiteral("odd")));
    // The list names the sources that were taken whole. An entry that was left out must not be in
    // it, or a move that goes by the list would treat it as stored.
    QVERIFY(!written.contains(special));
    QCOMPARE(textsOf(script),
        QStringList { QStringLiteral("Only files and folders can be encrypted into a vault. These were left "
                                     "out:\n%1")
                          .arg(special) });
}

// The user chose the link itself: what it leads to is what they meant to add.
void TestCryptoBatches::pickedLinkIsAddedByItsTarget()
{
    CryptoSetup s;
    const QString picked = s.local + QStringLiteral("/note.txt");
    QVERIFY(QFile::link(s.localFile(QStringLiteral("real/note.txt"), "the note"), picked));
    ScriptedDialogs script;
    // True and no box, while the same link found inside an added folder is left out and named.
    QVERIFY(s.window->encryptItems(target, { picked }));
    QCOMPARE(s.stored(QStringLiteral("note.txt")), QByteArray("the note"));
    QCOMPARE(textsOf(script), QStringList());
}

void TestCryptoBatches::namesNotInUtf8AreLeftOutAndNamed_data()
{
    QTest::addColumn<bool>("inFolder");
    // Qt's file dialog lists no such name; a drop hands it over decoded.
    QTest::newRow("dropped") << false;
    QTest::newRow("in a folder") << true;
}

// A name that is not UTF-8 reaches the window decoded with a replacement character, or not at all
// from a folder's listing: stored under that it would be another name, so the file is left out,
// and the end box names it and why.
void TestCryptoBatches::namesNotInUtf8AreLeftOutAndNamed()
{
    QFETCH(bool, inFolder);
    CryptoSetup s;
    const QString plain = s.localFile(QStringLiteral("in/plain.txt"), "plain");
    // The byte E9 opens a UTF-8 sequence of three bytes, but a dot follows it, so the name is not
    // valid. The hex escape ends before the dot, as a dot is no hex digit.
    const QByteArray raw = QFile::encodeName(s.local) + QByteArray("/in/lat\xe9.txt");
    // Made with the system call, since QFile takes a QString and the single byte cannot be written
    // as one.
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "latin", 5), ssize_t(5));
    ::close(fd);
    const QString seen = QFile::decodeName(raw);
    // Checks the ground the test stands on: the decoded name has lost the byte and no longer leads
    // to the file on the disk.
    QVERIFY(seen.contains(QChar::ReplacementCharacter));

    ScriptedDialogs script;
    script << ScriptedDialogs::button(0);
    const QStringList picked = inFolder ? QStringList { s.local + QStringLiteral("/in") } : QStringList { plain, seen };
    QStringList written;
    QVERIFY(!s.window->encryptItems(target, picked, &written));
    const QString prefix = inFolder ? QStringLiteral("in/") : QString();
    QCOMPARE(s.stored(prefix + QStringLiteral("plain.txt")), QByteArray("plain"));
    // With a folder, the folder in is looked into and not the vault, which has just that one
    // entry. In both rows plain.txt must be alone, so nothing was stored under the decoded name
    // either.
    QCOMPARE(childNames(inFolder ? qobject_cast<VYNItemContainer *>(CryptoSetup::item(QStringLiteral("in"))) : s.vault),
        QStringList { QStringLiteral("plain.txt") });
    // A move keeps the folder that still holds the file.
    QCOMPARE(written.contains(s.local + QStringLiteral("/in")), false);
    QCOMPARE(textsOf(script),
        QStringList { QStringLiteral("These names are not valid UTF-8, which every name in a vault must be, and were "
                                     "left out; rename them and add them again:\n%1")
                          .arg(seen) });
}

// Only a.txt exists in the target folder, and it is saved first. No and closing the box both end
// the batch there, so b.txt is not written although nothing stands in its way. In the vault's own
// question, closing the box asks again; here it counts as No.
void TestCryptoBatches::existingLocalFile_data()
{
    QTest::addColumn<int>("answer"); // -1 closes the box
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("restWritten");
    QTest::newRow("No") << 2 << false << false;
    QTest::newRow("closed") << -1 << false << false;
    QTest::newRow("Yes") << 0 << true << true;
    QTest::newRow("Yes to All") << 1 << true << true;
}

void TestCryptoBatches::existingLocalFile()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, restWritten);
    CryptoSetup s;
    QVERIFY(s.window->encryptItems(target,
        { s.localFile(QStringLiteral("in/a.txt"), "vault a"), s.localFile(QStringLiteral("in/b.txt"), "vault b") }));
    const QString out = s.local + QStringLiteral("/out");
    s.localFile(QStringLiteral("out/a.txt"), "local a");

    ScriptedDialogs script;
    script << (answer < 0 ? ScriptedDialogs::closed() : ScriptedDialogs::button(answer)) << ScriptedDialogs::button(0);
    QStringList written;
    // True for every answer, as is the closing box below. What was really saved is seen from the
    // list and the files.
    QVERIFY(s.window->decryptItems({ CryptoSetup::item("a.txt"), CryptoSetup::item("b.txt") }, out, &written));
    QCOMPARE(textsOf(script),
        (QStringList { QStringLiteral("The folder already contains a file '%1'. Would you like to replace the "
                                      "existing file?")
                           .arg(out + QStringLiteral("/a.txt")),
            QStringLiteral("Selected files are extracted to: [%1]").arg(out) }));
    QCOMPARE(readTestFile(out + QStringLiteral("/a.txt")), QByteArray(replaced ? "vault a" : "local a"));
    QCOMPARE(QFile::exists(out + QStringLiteral("/b.txt")), restWritten);
    // Either both files or none: No and closing the box give 0 + 0, the two kinds of Yes give 1 +
    // 1.
    QCOMPARE(written.size(), int(replaced) + int(restWritten));
}

void TestCryptoBatches::shortStorageFileIsNamed()
{
    CryptoSetup s;
    // Long enough that 1000 bytes can be cut from the storage file and much of it is still there.
    // The worker can begin to read and must find the missing end later.
    QVERIFY(s.window->encryptItems(target,
        { s.localFile(QStringLiteral("in/a.txt"), QByteArray(3000, 'a')),
            s.localFile(QStringLiteral("in/b.txt"), "b") }));
    const QString storage = CryptoSetup::file("a.txt")->getFullPhysicalFileName();
    QVERIFY(QFile::resize(storage, QFileInfo(storage).size() - 1000));
    const QString out = s.local + QStringLiteral("/out");
    QDir().mkpath(out);

    ScriptedDialogs script;
    script << ScriptedDialogs::button(0);
    QVERIFY(!s.window->decryptItems({ CryptoSetup::item("a.txt") }, out));
    QCOMPARE(script.records.size(), 1);
    QCOMPARE(script.records.first().text,
        QStringLiteral("The file Work/a.txt was not saved: its stored data in the vault is cut short or damaged and "
                       "cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the "
                       "whole file back."));
    // Hidden and system entries are listed too, so a partly written file under another name would
    // show up here.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

void TestCryptoBatches::missingStorageFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("itemKept");
    QTest::addColumn<bool>("fileWritten");
    // A sibling named "A.txt" comes first in the folder while the box is open.
    QTest::addColumn<bool>("twinFirst");
    QTest::newRow("Delete file reference") << "Delete file reference" << false << false << false;
    QTest::newRow("Delete file reference, a twin in other case") << "Delete file reference" << false << false << true;
    QTest::newRow("Try Again after it came back") << "Try Again" << true << true << false;
    QTest::newRow("Ignore") << "Ignore" << true << false << false;
}

void TestCryptoBatches::missingStorageFile()
{
    QFETCH(QString, answer);
    QFETCH(bool, itemKept);
    QFETCH(bool, fileWritten);
    QFETCH(bool, twinFirst);
    CryptoSetup s;
    QVERIFY(s.window->encryptItems(
        target, { s.localFile(QStringLiteral("in/a.txt"), "a"), s.localFile(QStringLiteral("in/b.txt"), "b") }));
    const QString twinSource = s.localFile(QStringLiteral("twin/A.txt"), "the twin, whole");
    const QString storage = CryptoSetup::file("a.txt")->getFullPhysicalFileName();
    const QString away = s.home.path() + QStringLiteral("/away");
    // Moved away and not deleted, so that the row with Try Again can bring the same storage file
    // back while the box is open.
    QVERIFY(QFile::rename(storage, away));
    const QString out = s.local + QStringLiteral("/out");
    QDir().mkpath(out);
    // The vault is saved and the record of calls cleared, so that the first calls recorded
    // afterwards come from the answer to the box.
    s.vault->save();
    s.window->calls.clear();

    ScriptedDialogs script;
    script << ScriptedDialogs::act([&](QDialog *box) {
        if (answer == QLatin1String("Try Again"))
            QFile::rename(away, storage);
        // Done while the box is open, after the batch has chosen its item. Sorted by size from
        // large to small, A.txt with 15 bytes goes before a.txt with 1 byte. An item looked up
        // again by its name or its old place would now be the twin.
        if (twinFirst) {
            VYNItemContainer *work = s.vault;
            VYNFile *twin = work->newFile();
            twin->setName(QStringLiteral("A.txt"));
            twin->encrypt(twinSource);
            work->sort(4, Qt::DescendingOrder); // by size: the twin first
        }
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (button->text() == answer)
                button->click();
        }
    });
    QVERIFY(!s.window->decryptItems({ CryptoSetup::item("a.txt"), CryptoSetup::item("b.txt") }, out));
    QCOMPARE(textsOf(script), QStringList { QStringLiteral("File Work/a.txt does not exist") });
    QCOMPARE(
        script.records.first().buttons, (QStringList { "Try Again", "Ignore", "Cancel", "Delete file reference" }));
    // The twin answers to the name without regard to case; the saved names below tell them apart.
    QCOMPARE(CryptoSetup::item("a.txt") != nullptr, itemKept || twinFirst);
    QCOMPARE(QFile::exists(out + QStringLiteral("/a.txt")), fileWritten);
    QVERIFY(!QFile::exists(out + QStringLiteral("/b.txt"))); // the batch ends after the file
    if (!itemKept) {
        // After the reference is deleted the vault is saved first and shown again next, so the
        // window lists what is on the disk.
        QCOMPARE(s.window->calls.mid(0, 2), (QStringList { "saveChanges Work", "showContainer Work" }));
        // Read from the saved vault. The names are sorted because the twin changed the order of
        // the folder, and capitals sort before small letters: A.txt, then b.txt.
        QStringList names = s.savedNames();
        names.sort();
        QCOMPARE(names, twinFirst ? (QStringList { "A.txt", "b.txt" }) : (QStringList { "b.txt" }));
    }
}

void TestCryptoBatches::trailingSlash_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("without") << "";
    QTest::newRow("with") << "/";
}

void TestCryptoBatches::trailingSlash()
{
    QFETCH(QString, suffix);
    CryptoSetup s;
    QVERIFY(QDir().mkpath(s.local + QStringLiteral("/in/f")));
    QVERIFY(s.window->encryptItems(
        target, { s.local + QStringLiteral("/in/f"), s.localFile(QStringLiteral("in/x.txt"), "x") }));
    // Only the path handed to the batch gets the suffix. The expected paths and the closing box
    // are without it in both rows, so a double slash or a slash at the end would fail the
    // comparison.
    const QString out = s.local + QStringLiteral("/out");
    QDir().mkpath(out);
    ScriptedDialogs script;
    QStringList written;
    QVERIFY(s.window->decryptItems({ CryptoSetup::item("f"), CryptoSetup::item("x.txt") }, out + suffix, &written));
    // When saving, the list holds the items' names in the vault; when adding, it holds the local
    // paths.
    QCOMPARE(written, (QStringList { "Work/f", "Work/x.txt" }));
    QVERIFY(QFileInfo(out + QStringLiteral("/f")).isDir());
    QCOMPARE(readTestFile(out + QStringLiteral("/x.txt")), QByteArray("x"));
    QCOMPARE(textsOf(script), QStringList { QStringLiteral("Selected files are extracted to: [%1]").arg(out) });
}

void TestCryptoBatches::unsafeFolderIsSkipped()
{
    CryptoSetup s;
    // A name an older vault may hold, but no local folder may take.
    VYNFolder *odd = s.vault->addFolder(QStringLiteral("a\\b"));
    QVERIFY(odd);
    // The backslash is doubled only for C++: the folder is named a\b. Paths in the vault are split
    // at the forward slash, so this is one name and the batch finds the folder.
    QVERIFY(
        s.window->encryptItems(QStringLiteral("Vaults/Work/a\\b"), { s.localFile(QStringLiteral("in/x.txt"), "x") }));
    QVERIFY(s.window->encryptItems(target, { s.localFile(QStringLiteral("in/c.txt"), "c") }));
    const QString out = s.local + QStringLiteral("/out");
    QDir().mkpath(out);

    ScriptedDialogs script;
    QStringList written;
    QVERIFY(!s.window->decryptItems({ odd, CryptoSetup::item("c.txt") }, out, &written));
    QCOMPARE(textsOf(script),
        QStringList { QStringLiteral("These selected items were not saved to %1:\n\nWork/a\\b: its name has a "
                                     "character that is not allowed on all platforms (\\ / : * ? \" < > |)")
                          .arg(out) });
    QCOMPARE(written, QStringList { "Work/c.txt" });
    // The skipped folder holds x.txt. Neither the folder nor its file may appear in the output,
    // not even under a changed name.
    QCOMPARE(treeOf(out), QStringList { "/c.txt c" });
}

void TestCryptoBatches::saveToSavesEveryItemItCan()
{
    CryptoSetup s;
    const QList<VYNItem *> items = s.mixedSelection();
    // Ten files that can be saved, f0.txt to f9.txt, and three items that cannot: a name that is
    // too long, a name with a colon, and a folder with a damaged index.
    QCOMPARE(items.size(), 13);
    const QString out = s.local + QStringLiteral("/out");
    QDir().mkpath(out);

    ScriptedDialogs script;
    QStringList written;
    QVERIFY(!s.window->decryptItems(items, out, &written));
    QStringList saved;
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(readTestFile(out + QStringLiteral("/f%1.txt").arg(i)), QByteArray::number(i));
        // arg() fills both places of %1, so 3 gives "/f3.txt 3". With one digit in each name the
        // list is already in the order that treeOf sorts into.
        saved << QStringLiteral("/f%1.txt %1").arg(i);
    }
    QCOMPARE(treeOf(out), saved);
    QCOMPARE(written.size(), 10);
    // One box at the end names the three, each with why.
    QCOMPARE(textsOf(script),
        QStringList { QStringLiteral("These selected items were not saved to %1:\n\n"
                                     "Work/%2: its name is longer than the disk allows (255 bytes)\n"
                                     "Work/a:b.txt: its name has a character that is not allowed on all platforms "
                                     "(\\ / : * ? \" < > |)\n"
                                     "Work/Broken: its folder index is damaged and cannot be read; repair the vault "
                                     "(Vault properties, \"Repair vault\")")
                          .arg(out, CryptoSetup::longName()) });
    QCOMPARE(script.records.first().buttons, QStringList { "OK" });
}

void TestCryptoBatches::folderThatCannotBeLoadedIsSkipped_data()
{
    // The index is either removed from the disk or cannot be reached because the folder is held by
    // another thread. The reason differs in the box, but both rows expect the rest to be saved.
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("why");
    QTest::newRow("index gone") << "gone"
                                << "its folder index is damaged and cannot be read; repair the vault (Vault "
                                   "properties, \"Repair vault\")";
    QTest::newRow("folder in use") << "locked"
                                   << "it could not be read: Item is locked by another thread. Save it again later.";
}

// A folder whose index cannot be read for any reason is named with why, and the rest is saved.
void TestCryptoBatches::folderThatCannotBeLoadedIsSkipped()
{
    QFETCH(QString, index);
    QFETCH(QString, why);
    CryptoSetup s;
    const QString work = QStringLiteral("Vaults/Work");
    QVERIFY(s.vault->addFolder(QStringLiteral("Lost")));
    QVERIFY(s.window->encryptItems(work + QStringLiteral("/Lost"), { s.localFile(QStringLiteral("in/x.txt"), "x") }));
    QVERIFY(s.window->encryptItems(work, { s.localFile(QStringLiteral("in/good.txt"), "good") }));
    // Asked while Lost is loaded, since after the unload below there is no such container to ask.
    const QString indexFile
        = VYNItemContainer::getIndexFilePhysicalName(s.vault->findContainerByPath(QStringLiteral("/Lost")), false);
    QCOMPARE(s.vault->save(), 0);
    QCOMPARE(s.vault->saveVaultVersion(), 0);
    // Loading the vault anew brings Lost back by its name only. Its own index is read when the
    // batch first needs it, so a file removed after this load is really missed.
    s.vault->unload();
    QCOMPARE(s.vault->readVaultVersion(), 0);
    QCOMPARE(s.vault->load(), 0);
    if (index == QLatin1String("gone"))
        QVERIFY(QFile::remove(indexFile));
    // Declared outside the branch, so the folder stays held during the whole batch. As it comes
    // after the setup it is also destroyed first, while the folder still exists.
    std::unique_ptr<HeldElsewhere> held;
    if (index == QLatin1String("locked"))
        held = std::make_unique<HeldElsewhere>(CryptoSetup::item(QStringLiteral("Lost")));
    const QString out = s.local + QStringLiteral("/out");
    QDir().mkpath(out);

    ScriptedDialogs script;
    // Lost stands first in the selection. That good.txt is saved after it shows that the batch
    // went on.
    QVERIFY(!s.window->decryptItems({ CryptoSetup::item("Lost"), CryptoSetup::item("good.txt") }, out));
    QCOMPARE(treeOf(out), QStringList { "/good.txt good" });
    QCOMPARE(textsOf(script),
        QStringList { QStringLiteral("These selected items were not saved to %1:\n\nWork/Lost: %2").arg(out, why) });
}

void TestCryptoBatches::folderThatCannotBeMade()
{
    CryptoSetup s;
    QVERIFY(QDir().mkpath(s.local + QStringLiteral("/in/f")));
    QVERIFY(s.window->encryptItems(
        target, { s.local + QStringLiteral("/in/f"), s.localFile(QStringLiteral("in/x.txt"), "x") }));
    const QString out = s.local + QStringLiteral("/out");
    // A local file with the folder's name: no folder can be made in its place. This is a failure
    // of the target and not of one item, so the batch ends, and x.txt is not written either.
    s.localFile(QStringLiteral("out/f"), "a file where the folder goes");
    ScriptedDialogs script;
    QVERIFY(!s.window->decryptItems({ CryptoSetup::item("f"), CryptoSetup::item("x.txt") }, out));
    QCOMPARE(textsOf(script),
        QStringList { QStringLiteral("The %1 can not create a directory on your path.").arg(product()) });
    QVERIFY(!QFile::exists(out + QStringLiteral("/x.txt")));
}

void TestCryptoBatches::workerMessageIsShown()
{
    CryptoSetup s;
    QVERIFY(s.window->encryptItems(
        target, { s.localFile(QStringLiteral("in/a.txt"), "a"), s.localFile(QStringLiteral("in/b.txt"), "b") }));
    // A file where the target folder should be: nothing can be opened below it.
    const QString out = s.localFile(QStringLiteral("out"), "not a folder");
    // No answer is queued, so the script deals with the box on its own. The one record for two
    // files shows that the batch ended with the first.
    ScriptedDialogs script;
    QVERIFY(!s.window->decryptItems({ CryptoSetup::item("a.txt"), CryptoSetup::item("b.txt") }, out));
    QCOMPARE(script.records.size(), 1);
    // Only the start is compared, since the system's own words for the error follow it.
    QVERIFY2(script.records.first().text.startsWith(
                 QStringLiteral("Cannot open file for write %1\nError: ").arg(out + QStringLiteral("/a.txt"))),
        qPrintable(script.records.first().text));
    QCOMPARE(script.records.first().buttons, QStringList { "OK" });
    QVERIFY(!QFile::exists(out + QStringLiteral("/a.txt")));
    QVERIFY(!QFile::exists(out + QStringLiteral("/b.txt")));
}

void TestCryptoBatches::deleteReferenceWaitsForLock()
{
    // The vault's lock is held by another thread when the reference is to be deleted. The window
    // must go on working while it waits, give up after the timeout, say so, and keep the item.
    CryptoSetup s;
    QVERIFY(s.window->encryptItems(target, { s.localFile(QStringLiteral("in/a.txt"), "a") }));
    QVERIFY(QFile::remove(CryptoSetup::file("a.txt")->getFullPhysicalFileName()));
    const QString out = s.local + QStringLiteral("/out");
    QDir().mkpath(out);

    // Another thread takes the vault once the question shows, and holds it while the reference
    // is to be deleted.
    QSemaphore held;
    // held tells the window's thread that the lock is taken, release tells the holder to let it
    // go.
    QSemaphore release;
    QThread *holder = nullptr;
    // The attempt to get the lock should fail soon. cleanup() puts the normal value back for the
    // tests that follow.
    VYNItemTryLocker::setDefaultTimeout(300);
    int passes = 0;
    // Returns false each time, so it goes on counting passes of the event loop until the test
    // ends.
    EachPass counter([&] {
        ++passes;
        return false;
    });
    int before = 0;
    ScriptedDialogs script;
    script << ScriptedDialogs::act([&](QDialog *box) {
        holder = startThread([&] {
            VYNItemTryLocker locker(s.vault, true);
            held.release();
            release.acquire();
        });
        // Blocks until the other thread has the lock. Without this the click could come first, and
        // the reference would be deleted without any wait.
        held.acquire();
        // Counted from the click on, so the passes made before the question do not help the check
        // below.
        before = passes;
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Delete file reference"))
                button->click();
        }
    });
    QVERIFY(!s.window->decryptItems({ CryptoSetup::item("a.txt") }, out));
    // The holder must end before its semaphores and the vault are destroyed, as it works on them
    // by reference.
    release.release();
    holder->wait();
    delete holder;
    QCOMPARE(textsOf(script),
        (QStringList { QStringLiteral("File Work/a.txt does not exist"), VYNException::standardText(13) }));
    QVERIFY(passes - before > 5); // the window went on while it waited
    // The lock was not got, so the item is still in the vault.
    QVERIFY(CryptoSetup::item("a.txt"));
}

void TestCryptoBatches::lockDuringDeleteReferenceWait()
{
    // Follows the hardest order of events: the question is answered, deleting waits for the
    // folder's lock, and in that wait the window is locked, which takes the folder away from the
    // code that waits for it.
    CryptoSetup s;
    QVERIFY(s.vault->addFolder(QStringLiteral("Sub")));
    QVERIFY(s.window->encryptItems(target + QStringLiteral("/Sub"), { s.localFile(QStringLiteral("in/a.txt"), "a") }));
    QVERIFY(QFile::remove(CryptoSetup::file("Sub/a.txt")->getFullPhysicalFileName()));
    QCOMPARE(s.vault->save(), 0);
    const QString out = s.local + QStringLiteral("/out");
    QDir().mkpath(out);

    // Another thread holds the folder while the reference is to be deleted; the lock comes
    // during that wait, and the folder is let go while the lock waits for it.
    QSemaphore held;
    QSemaphore release;
    QThread *holder = nullptr;
    // Long enough for the lock to come within the wait. The test before this one wants the wait to
    // fail; here it must still be going on.
    VYNItemTryLocker::setDefaultTimeout(2000);
    bool locked = false;
    int callsAtLock = -1;
    std::unique_ptr<EachPass> lock;
    ScriptedDialogs script;
    script << ScriptedDialogs::act([&](QDialog *box) {
        // The thread gets the pointer by value, because this function ends at the click while the
        // thread goes on.
        auto *folder = qobject_cast<VYNItemContainer *>(CryptoSetup::item(QStringLiteral("Sub")));
        holder = startThread([&, folder] {
            VYNItemTryLocker locker(folder, true);
            held.release();
            release.acquire();
        });
        held.acquire();
        // Made just before the click, so that its first call falls into the wait for the folder
        // and not into an earlier part of the batch.
        lock = std::make_unique<EachPass>([&] {
            if (locked)
                return true;
            // Set before the window is locked. Locking may run events, which can call this
            // function again, and a second call must do nothing.
            locked = true;
            // Marks the place in the record of calls from which on nothing may touch the folder.
            callsAtLock = s.window->calls.size();
            // Lets go of the folder before the window is locked, as the lock has to get hold of it
            // too. In the other order both would wait until the timeout.
            release.release();
            s.window->on_actionLock_triggered();
            return true;
        });
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Delete file reference"))
                button->click();
        }
    });
    QVERIFY(!s.window->decryptItems({ CryptoSetup::item("Sub/a.txt") }, out));
    // processEvents() alone does not carry out every deleteLater(). Asking for these events by
    // name really destroys what the lock gave up, so the model below would be seen to hold on to
    // freed items.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    holder->wait();
    delete holder;
    // Put back here and not only in cleanup(), because the checks below still read the vault.
    VYNItemTryLocker::setDefaultTimeout(20000);
    QVERIFY(locked);
    // The details show the root, as the lock left them, and nothing freed.
    VYNFileSystemModel *model = VYNFileSystemModel::instance();
    QCOMPARE(model->root(), static_cast<VYNItemContainer *>(VYNFileSystem::instance()));
    QCOMPARE(model->rowCount(), VYNFileSystem::instance()->childCount());
    // Nothing of the folder was worked on or shown after the lock took it away.
    const QStringList after = s.window->calls.mid(callsAtLock);
    QVERIFY2(after.filter(QStringLiteral("Sub")).isEmpty(), qPrintable(after.join(QLatin1String(", "))));
    QCOMPARE(textsOf(script), QStringList { QStringLiteral("File Work/Sub/a.txt does not exist") });
    // The reference is still in the saved folder: the lock won over the delete that was waiting.
    QCOMPARE(s.savedNames(QStringLiteral("/Sub")), QStringList { "a.txt" });
}

void TestCryptoBatches::copyReplacesWithoutQuestion()
{
    CryptoSetup s;
    const QStringList sources { s.localFile(QStringLiteral("src/x"), "new x"),
        s.localFile(QStringLiteral("src/y"), "new y"), s.localFile(QStringLiteral("src/z"), "new z") };
    s.localFile(QStringLiteral("dst/y"), "old y");
    ScriptedDialogs script;
    // The last argument chooses the kind: false copies, true moves. y is already in dst, yet no
    // box comes, unlike in the batches that touch the vault.
    QCOMPARE(s.window->copyMoveItems(sources, s.local + QStringLiteral("/dst"), false), int(Utils::Expanded));
    QCOMPARE(script.records.size(), 0);
    QCOMPARE(treeOf(s.local + QStringLiteral("/dst")), (QStringList { "/x new x", "/y new y", "/z new z" }));
    // After a copy the sources are unchanged. A move would leave this folder empty.
    QCOMPARE(treeOf(s.local + QStringLiteral("/src")), (QStringList { "/x new x", "/y new y", "/z new z" }));
}

void TestCryptoBatches::moveKeepsFailedSources()
{
    CryptoSetup s;
    const QStringList sources { s.localFile(QStringLiteral("src/x"), "x"), s.localFile(QStringLiteral("src/y"), "y"),
        s.localFile(QStringLiteral("src/z"), "z") };
    // dst/y is a folder with a file in it, so the file y cannot be written there.
    s.localFile(QStringLiteral("dst/y/blocker"), "a folder where the file should go");
    s.window->copyMoveItems(sources, s.local + QStringLiteral("/dst"), true);
    // Work that is still in the pool ends before the source folder is read.
    QThreadPool::globalInstance()->waitForDone();
    // Only the file that did not arrive is still at its source. z comes after y and was moved all
    // the same, so one failure does not end the move.
    QCOMPARE(treeOf(s.local + QStringLiteral("/src")), QStringList { "/y y" });
    QCOMPARE(readTestFile(s.local + QStringLiteral("/dst/x")), QByteArray("x"));
    QCOMPARE(readTestFile(s.local + QStringLiteral("/dst/z")), QByteArray("z"));
}

void TestCryptoBatches::moveOntoOwnFolder()
{
    CryptoSetup s;
    const QString folder = s.local + QStringLiteral("/d");
    const QString file = s.localFile(QStringLiteral("d/a.txt"), "only copy");
    s.localFile(QStringLiteral("d/sub/b.txt"), "b");
    const QStringList before = treeOf(folder);
    // Source and target are the same for both entries. A move that copies and then deletes the
    // source would destroy the only copy, so the whole tree must be the same afterwards, contents
    // included.
    s.window->copyMoveItems({ file, folder + QStringLiteral("/sub") }, folder, true);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(treeOf(folder), before);
}

void TestCryptoBatches::folderIntoItselfIsRefused()
{
    CryptoSetup s;
    const QString folder = s.local + QStringLiteral("/d/sub");
    s.localFile(QStringLiteral("d/sub/a.txt"), "a");
    // The target lies inside the folder to be moved, so the batch would find its own output as new
    // input. It has to notice this before it copies anything.
    QDir().mkpath(folder + QStringLiteral("/inner"));
    // The whole local folder is listed, so a part of a copy left anywhere in it would show.
    const QStringList before = treeOf(s.local);
    ScriptedDialogs script;
    QCOMPARE(s.window->copyMoveItems({ folder }, folder + QStringLiteral("/inner"), true), int(Utils::ExpandStopped));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(textsOf(script),
        QStringList { QStringLiteral("The folder %1 cannot be copied or moved into itself.").arg(folder) });
    QCOMPARE(treeOf(s.local), before);
    QVERIFY(s.window->progressDialogs.isEmpty());
}

void TestCryptoBatches::moveTakesTheSourceFoldersAlong()
{
    CryptoSetup s;
    s.localFile(QStringLiteral("src/d/a.txt"), "a");
    s.localFile(QStringLiteral("src/d/sub/b.txt"), "b");
    s.localFile(QStringLiteral("src/d/sub/deeper/c.txt"), "c");
    QDir().mkpath(s.local + QStringLiteral("/src/d/empty"));
    s.localFile(QStringLiteral("src/keep/x.txt"), "x");
    // A folder in the place of the file x.txt, and not empty, so x.txt cannot arrive and its
    // source must stay.
    QVERIFY(QDir().mkpath(s.local + QStringLiteral("/dst/keep/x.txt/blocker")));
    ScriptedDialogs script;
    s.window->copyMoveItems({ s.local + QStringLiteral("/src/d"), s.local + QStringLiteral("/src/keep") },
        s.local + QStringLiteral("/dst"), true);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(treeOf(s.local + QStringLiteral("/dst/d")),
        (QStringList { "/a.txt a", "/empty/", "/sub/", "/sub/b.txt b", "/sub/deeper/", "/sub/deeper/c.txt c" }));
    // The moved folder goes whole; one that still holds a file the move could not take stays.
    QCOMPARE(treeOf(s.local + QStringLiteral("/src")), (QStringList { "/keep/", "/keep/x.txt x" }));
}

void TestCryptoBatches::moveTakesLinksAsLinks_data()
{
    QTest::addColumn<QString>("link"); // below src, leading to the outside folder (or a file of it)
    QTest::addColumn<QString>("moved"); // what the move is given, below src
    QTest::addColumn<QString>("leads"); // the link's target, below outside
    QTest::newRow("a folder that is a link") << "link"
                                             << "link"
                                             << "";
    // The move is given d, and the link is found while going through it. The row checks that a
    // link inside a folder is not followed either.
    QTest::newRow("a folder holding a link to a folder") << "d/inner"
                                                         << "d"
                                                         << "";
    QTest::newRow("a file that is a link") << "f"
                                           << "f"
                                           << "/a.txt";
}

// A moved link goes as the link itself: the files it leads to stay where they are.
void TestCryptoBatches::moveTakesLinksAsLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, moved);
    QFETCH(QString, leads);
    CryptoSetup s;
    const QString outside = s.local + QStringLiteral("/outside");
    s.localFile(QStringLiteral("outside/a.txt"), "a");
    s.localFile(QStringLiteral("outside/sub/b.txt"), "b");
    // Also makes the folder src, which the link needs in every row.
    s.localFile(QStringLiteral("src/d/x.txt"), "x");
    // With an empty value for leads, the link goes to the folder outside itself; with "/a.txt" it
    // goes to that file.
    QVERIFY(QFile::link(outside + leads, s.local + QStringLiteral("/src/") + link));
    const QStringList before = treeOf(outside);
    ScriptedDialogs script;
    s.window->copyMoveItems({ s.local + QStringLiteral("/src/") + moved }, s.local + QStringLiteral("/dst"), true);
    QThreadPool::globalInstance()->waitForDone();
    // Nothing may be moved, copied over or deleted through the link.
    QCOMPARE(treeOf(outside), before);
    const QFileInfo arrived(s.local + QStringLiteral("/dst/") + link);
    QVERIFY(arrived.isSymLink());
    QCOMPARE(arrived.symLinkTarget(), outside + leads);
    QVERIFY(!QFileInfo(s.local + QStringLiteral("/src/") + moved).exists());
    // exists() follows a link and is false for one that leads nowhere, so it could miss a link
    // left behind. isSymLink() looks at the entry itself.
    QVERIFY(!QFileInfo(s.local + QStringLiteral("/src/") + link).isSymLink());
}

// The bytes of a slow source come while the window's events flow: the copy runs beside the
// window, not in it.
void TestCryptoBatches::copyRunsBesideTheWindow()
{
    CryptoSetup s;
    const QString pipe = s.local + QStringLiteral("/slow");
    // A FIFO gives its bytes only as fast as the writer hands them over. Twenty chunks with a
    // pause of 20 ms after each take at least 400 ms, time enough to count the window's passes.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QVERIFY(QDir().mkpath(s.local + QStringLiteral("/dst")));
    const QByteArray chunk(4096, 'p');
    const int chunks = 20;
    std::atomic<bool> writing { false };
    std::atomic<bool> written { false };
    // Opening a FIFO for writing waits until somebody reads it. So writing turns true only after
    // the copy has opened its source, and the passes counted belong to the copy.
    std::unique_ptr<QThread> writer(QThread::create([&] {
        QFile out(pipe);
        if (!out.open(QIODevice::WriteOnly))
            return;
        writing = true;
        for (int i = 0; i < chunks; ++i) {
            out.write(chunk);
            out.flush();
            QThread::msleep(20);
        }
        written = true;
    }));
    writer->start();
    int passesWhileWriting = 0;
    // Counts only between the first and the last chunk. Passes before the copy starts or after it
    // ends would say nothing about the copying itself.
    EachPass counter([&] {
        if (writing && !written)
            ++passesWhileWriting;
        return false;
    });
    ScriptedDialogs script;
    QCOMPARE(s.window->copyMoveItems({ pipe }, s.local + QStringLiteral("/dst"), false), int(Utils::Expanded));
    // If the copy never opened the FIFO, the writer would still wait in its open. It has to end
    // first, because destroying a QThread that runs ends the whole program.
    if (!writer->wait(10000)) {
        // Never read: a reader of the test's own lets the writer end.
        QFile drain(pipe);
        drain.open(QIODevice::ReadOnly);
        drain.readAll();
        QVERIFY(writer->wait(10000));
        QFAIL("the copy never read its source");
    }
    // All 81920 bytes in order: a slow source must not be taken for one that has ended.
    QCOMPARE(readTestFile(s.local + QStringLiteral("/dst/slow")), chunk.repeated(chunks));
    QVERIFY2(passesWhileWriting > 10, qPrintable(QString::number(passesWhileWriting)));
    QCOMPARE(script.records.size(), 0);
}

// The disk fills with the first file: told once in the system's words, the rest not tried, and
// every source still there.
void TestCryptoBatches::fullDiskEndsTheMove()
{
    CryptoSetup s;
    const QStringList sources { s.localFile(QStringLiteral("src/x"), randomBytes(50000, 1)),
        s.localFile(QStringLiteral("src/y"), randomBytes(50000, 2)),
        s.localFile(QStringLiteral("src/z"), randomBytes(50000, 3)) };
    QVERIFY(QDir().mkpath(s.local + QStringLiteral("/dst")));
    const QStringList before = treeOf(s.local + QStringLiteral("/src"));
    ScriptedDialogs script;
    {
        // Each source has 50000 bytes and a file may grow to 20000 only, so the write fails
        // partway, as it does on a full drive. The limit ends with the block and does not touch
        // the checks.
        FileSizeLimit full(20000);
        s.window->copyMoveItems(sources, s.local + QStringLiteral("/dst"), true);
    }
    QThreadPool::globalInstance()->waitForDone();
    // One box, about x: y and z would fail as well, so they are not tried.
    QCOMPARE(textsOf(script),
        QStringList {
            QStringLiteral("Cannot write file %1\nError: File too large").arg(s.local + QStringLiteral("/dst/x")) });
    QCOMPARE(treeOf(s.local + QStringLiteral("/src")), before);
    // The part of x that was written is removed again.
    QCOMPARE(treeOf(s.local + QStringLiteral("/dst")), QStringList());
}

void TestCryptoBatches::nestedBatchesStack()
{
    // A second batch is started from the event loop of the first. Both must finish, and their
    // progress dialogs must stand one below the other.
    CryptoSetup s;
    // The held worker keeps its folder locked: the inner batch goes to another vault.
    VYNVault *other = addRootVault(s.home.path() + QStringLiteral("/other"), s.key, QStringLiteral("Other"));
    const QString outer = s.localFile(QStringLiteral("outer.txt"), "outer");
    const QString inner = s.localFile(QStringLiteral("inner.txt"), "inner");
    std::atomic<bool> outerWaiting { false };
    std::atomic<bool> innerDone { false };
    // Called in the worker's thread. Only the outer file is held; the inner worker goes through at
    // once, because the outer one waits for the inner batch and the two would otherwise wait for
    // each other.
    s.window->cryptoFreeDisk = beforeEachCopy([&](VYNCryptoThread *worker) {
        if (!worker->localPath.endsWith(QLatin1String("outer.txt")))
            return;
        outerWaiting = true;
        while (!innerDone)
            QThread::msleep(1);
    });

    QRect outerAlone;
    QRect outerWithInner;
    QRect innerPlace;
    bool innerResult = false;
    std::unique_ptr<EachPass> watchInner;
    // Runs in the outer batch's event loop, and does not return before the whole inner batch is
    // done.
    EachPass startInner([&] {
        if (!outerWaiting)
            return false;
        // Measured before the second dialog opens, as the place that the move upwards is counted
        // from.
        outerAlone = s.window->progressDialogs.first()->geometry();
        // The first function is still busy with the inner batch, so a second one has to look at
        // the two dialogs while both are open.
        watchInner = std::make_unique<EachPass>([&] {
            if (s.window->progressDialogs.size() < 2)
                return false;
            outerWithInner = s.window->progressDialogs.first()->geometry();
            innerPlace = s.window->progressDialogs.last()->geometry();
            return true;
        });
        innerResult = s.window->encryptItems(QStringLiteral("Vaults/Other"), { inner });
        // Lets the held worker go on. It is set after the inner result is known, so the outer
        // batch is sure to be still open during the inner one.
        innerDone = true;
        return true;
    });
    QVERIFY(s.window->encryptItems(target, { outer }));
    QVERIFY(innerResult);
    QCOMPARE(s.stored(QStringLiteral("outer.txt")), QByteArray("outer"));
    QVERIFY(other->findChild(QStringLiteral("inner.txt")));
    // With a height of 100, the outer dialog moves up by 50 and the inner one stands 102 below it,
    // so a gap of 2 is left between them. An odd height such as 101 also gives 50, since the
    // division drops the half.
    const int h = outerAlone.height();
    QCOMPARE(outerWithInner, outerAlone.translated(0, -(h / 2)));
    QCOMPARE(innerPlace, outerWithInner.translated(0, h + 2));
    QVERIFY(s.window->progressDialogs.isEmpty());
}

void TestCryptoBatches::lockDuringEncrypt()
{
    // The files are given as a, b, c but go in from the last: c.txt is stored, b.txt is held when
    // the lock comes, and a.txt is not begun.
    CryptoSetup s;
    const QString c = s.localFile(QStringLiteral("c.txt"), "before the lock");
    const QString b = s.localFile(QStringLiteral("b.txt"), randomBytes(5 * 65536, 5));
    const QString a = s.localFile(QStringLiteral("a.txt"), "after");
    std::atomic<bool> inSecond { false };
    s.window->cryptoFreeDisk = holdUntilCancelled(QStringLiteral("b.txt"), inSecond);
    // Locks only once the worker is in b.txt, so c.txt is sure to be complete.
    EachPass lock([&] {
        if (!inSecond)
            return false;
        s.window->on_actionLock_triggered();
        return true;
    });
    ScriptedDialogs script;
    QVERIFY(!s.window->encryptItems(target, { a, b, c }));
    // The lock itself shows no box, as nobody may be there to read it. The answer is queued only
    // afterwards, for the notice that comes with the next logon.
    QCOMPARE(script.records.size(), 0);
    script << ScriptedDialogs::button(0);
    // What the caller does after a batch: the locked window's vaults saved and unloaded.
    s.window->unloadVaultsIfLocked();
    // Read from the saved vault: the file that was done before the lock is kept, and the one cut
    // short leaves neither a name nor a temporary file.
    QCOMPARE(s.savedNames(), QStringList { "c.txt" });
    QCOMPARE(storageTempFiles(s.vaultDir()), QStringList());
    // After the next logon the window says which batch the lock stopped.
    s.window->showLockStoppedNotices();
    QCOMPARE(textsOf(script),
        QStringList { QStringLiteral("The lock stopped encrypting files into Vaults/Work before it was done: "
                                     "the files not yet in the vault were left out. Add them again.") });
}

// %1 stands for the setup's local folder, which is not known before the test runs.
void TestCryptoBatches::lockAtTheClosingBoxStopsNothing_data()
{
    QTest::addColumn<bool>("decrypting");
    QTest::addColumn<QString>("closingBox");
    QTest::newRow("saved to a folder") << true << "Selected files are extracted to: [%1/out]";
    QTest::newRow("encrypted, a FIFO left out")
        << false << "Only files and folders can be encrypted into a vault. These were left out:\n%1/in/odd";
}

void TestCryptoBatches::lockAtTheClosingBoxStopsNothing()
{
    QFETCH(bool, decrypting);
    QFETCH(QString, closingBox);
    CryptoSetup s;
    const QString a = s.localFile(QStringLiteral("in/a.txt"), "a");
    const QString b = s.localFile(QStringLiteral("in/b.txt"), "b");
    // Made in both rows but met in just one: when decrypting, the two files are added by name and
    // the folder in is not gone through.
    QCOMPARE(::mkfifo(QFile::encodeName(s.local + QStringLiteral("/in/odd")).constData(), 0600), 0);
    if (decrypting)
        QVERIFY(s.window->encryptItems(target, { a, b }));
    const QString out = s.local + QStringLiteral("/out");
    QDir().mkpath(out);

    ScriptedDialogs script;
    // Locks while the closing box is open and gives the box no answer. The work is done by then,
    // so the result stays what it would be without a lock: true for saving, false for adding,
    // because of the FIFO.
    script << ScriptedDialogs::act([&](QDialog *) { s.window->on_actionLock_triggered(); });
    if (decrypting)
        QVERIFY(s.window->decryptItems({ CryptoSetup::item("a.txt"), CryptoSetup::item("b.txt") }, out));
    else
        QVERIFY(!s.window->encryptItems(target, { s.local + QStringLiteral("/in") }));
    s.window->unloadVaultsIfLocked();
    QCOMPARE(textsOf(script), QStringList { closingBox.arg(s.local) });
    // After the next logon nothing is said of a batch that had done its work.
    script << ScriptedDialogs::button(0);
    s.window->showLockStoppedNotices();
    QCOMPARE(textsOf(script), QStringList { closingBox.arg(s.local) });
    if (!decrypting) {
        QStringList names = s.savedNames(QStringLiteral("/in"));
        names.sort();
        QCOMPARE(names, (QStringList { "a.txt", "b.txt" }));
    }
}

void TestCryptoBatches::lockClosesQuestions_data()
{
    QTest::addColumn<bool>("decrypting");
    QTest::newRow("replace in the vault") << false;
    QTest::newRow("replace a local file") << true;
}

void TestCryptoBatches::lockClosesQuestions()
{
    // A question is open when the lock comes. The box must close, and that must not count as an
    // answer: nothing is replaced, on either side.
    QFETCH(bool, decrypting);
    CryptoSetup s;
    const QString a = s.localFile(QStringLiteral("in/a.txt"), "vault a");
    const QString b = s.localFile(QStringLiteral("in/b.txt"), "vault b");
    QVERIFY(s.window->encryptItems(target, { a, b }));
    const QString out = s.local + QStringLiteral("/out");
    // Both kinds of clash are set up in both rows. The checks then cover the vault and the local
    // folder together, whichever of them the row works on.
    s.localFile(QStringLiteral("out/a.txt"), "local a");
    s.localFile(QStringLiteral("out/b.txt"), "local b");
    s.localFile(QStringLiteral("in/a.txt"), "new a");
    s.localFile(QStringLiteral("in/b.txt"), "new b");

    ScriptedDialogs script;
    // Only the signal is sent and the window's lock command is not used, so the vault stays loaded
    // and its files can be read below.
    script << ScriptedDialogs::act([&](QDialog *) { emit s.window->appLocked(); });
    if (decrypting)
        QVERIFY(!s.window->decryptItems({ CryptoSetup::item("a.txt"), CryptoSetup::item("b.txt") }, out));
    else
        QVERIFY(!s.window->encryptItems(target, { a, b }));
    QCOMPARE(script.records.size(), 1); // neither asked again nor told it finished
    // Shows that the lock closed the box. In nameClash a closed box brings the same question
    // again; here the lock must end the batch.
    QVERIFY(!script.records.first().stayedOpen);
    QCOMPARE(readTestFile(out + QStringLiteral("/a.txt")), QByteArray("local a"));
    QCOMPARE(readTestFile(out + QStringLiteral("/b.txt")), QByteArray("local b"));
    QCOMPARE(s.stored(QStringLiteral("a.txt")), QByteArray("vault a"));
    QCOMPARE(s.stored(QStringLiteral("b.txt")), QByteArray("vault b"));
    // The batch is named after the next logon.
    script << ScriptedDialogs::button(0);
    s.window->showLockStoppedNotices();
    QCOMPARE(script.records.size(), 2);
    QCOMPARE(script.records.at(1).text,
        decrypting ? QStringLiteral("The lock stopped saving files to %1 before it was done: the files not yet "
                                    "saved there were left out. Save them again.")
                         .arg(out)
                   : QStringLiteral("The lock stopped encrypting files into Vaults/Work before it was done: the "
                                    "files not yet in the vault were left out. Add them again."));
    s.window->showLockStoppedNotices();
    QCOMPARE(script.records.size(), 2); // told once
}

// The class stands in this source file and not in a header, so the code that moc makes for
// Q_OBJECT has to be included at its end. Without that the program does not link.
KW_TEST_MAIN(TestCryptoBatches)
#include "tst_cryptobatches.moc"
