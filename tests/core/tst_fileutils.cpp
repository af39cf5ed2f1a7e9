/*
 * Exercises the FileUtils functions on real files, folders, links, FIFOs and locks, inside a
 * temporary folder that init makes anew for each data row. Most checks read the disk afterwards,
 * both where something should have changed and where nothing may have. Conditions that a disk does
 * not give on demand come from helpers: a folder sync that fails, a swap made at the moment a file
 * is opened, a made-up list of mounts. The temporary root set by setTempPath belongs to the
 * process and outlives a case, so each case that uses it sets it first. Cases that need files of
 * another account skip unless run as root.
 */
#include "failingfoldersync.h"
#include "fakedrives.h"
#include "fileutils.h"
#include "opengate.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"
#include "unprivileged.h"

#include <QThreadPool>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Qt Test runs the private slots in the order declared and calls init before each data row. A slot
// whose name ends in _data is no case of its own: it fills the rows for the slot named without
// that ending, so the two must be renamed together.
class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void conflictCopyName_data();
    void conflictCopyName();
    void init();
    void validFileNames_data();
    void validFileNames();
    void sizeTexts_data();
    void sizeTexts();
    void conflictCopyNames_data();
    void conflictCopyNames();
    void longConflictCopyNamesFit_data();
    void longConflictCopyNamesFit();
    void uuidHex();
    void moveReplaceOverExisting();
    void moveReplaceMissingSourceKeepsTarget();
    void moveReplaceFailsWhenItsFolderIsNotSynced();
    void folderSyncOutcomes_data();
    void folderSyncOutcomes();
    void copyReplace();
    void siblingTemporariesFitTheFolder_data();
    void siblingTemporariesFitTheFolder();
    void writeFileAtomic();
    void newFilesAreMadeByTheCall_data();
    void newFilesAreMadeByTheCall();
    void wipeContentsLeavesAnEmptyFolder();
    void sweepTempRootOnlyWhenAlone();
    void sweepLockFollowsAFolderMadeAgain();
    void wipesNeverFollowASwappedFolder_data();
    void wipesNeverFollowASwappedFolder();
    void fileTimes_data();
    void fileTimes();
    void tempFolders();
    void tempRootIsPrivate_data();
    void tempRootIsPrivate();
    void tempRootTakenByAnotherAccount();
    void privatePathBelowRoot();
    void narrowOnlyWhatIsTheProgramsOwn_data();
    void narrowOnlyWhatIsTheProgramsOwn();
    void wipeFilePattern();
    void removeDirTree();
    void removeDirNeverEntersLinks_data();
    void removeDirNeverEntersLinks();
    void removeFolderDoesNotWipe();
    void removeLinkLeavesTarget();
    void removeDelayedRunsOnPool();
    void isWritableFolder();
    void sizesOfFoldersAndLists();
    void copyWithEvents();
    void drivesThatKeepNoOwners_data();
    void drivesThatKeepNoOwners();
    void tmpfsWithAnOwnerKeepsEachFilesOwner();
    void plainFilesOpenWithoutWaiting_data();
    void plainFilesOpenWithoutWaiting();
    void lockFilesAreTheProgramsOwn_data();
    void lockFilesAreTheProgramsOwn();
    void sharedFoldersMadeTakeTheGroup();

private:
    // Gives a name only: nothing is made on the disk, so a case can use it as well for what must
    // be missing.
    QString path(const QString &name) const { return dir->filePath(name); }
    // Replaced by init, which drops the folder of the row before together with all that is in it.
    // Rows can therefore use the same names again, and can count the entries of the folder
    // exactly.
    QScopedPointer<QTemporaryDir> dir;
};

void TestFileUtils::init()
{
    // The second account's run keeps its own files in the shared folder it was given, as it
    // would in a /tmp open to everyone.
    const QByteArray shared = qgetenv("KW_SHARED_TMP");
    // The variable alone does not decide: tempRootTakenByAnotherAccount sets it in the run where
    // needed() is true, and it stays set there after that case has removed its shared folder.
    // Without the second condition the later cases of that run would look for a folder that is
    // gone.
    const bool secondAccount = !shared.isEmpty() && !UnprivilegedRun::needed();
    dir.reset(secondAccount ? new QTemporaryDir(QFile::decodeName(shared) + QStringLiteral("/case-XXXXXX"))
                            : new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestFileUtils::validFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QStringLiteral("letter.txt") << true;
    // Linux's limit: 255 bytes of UTF-8, dots included.
    QTest::newRow("252 letters and dots") << QString(252, QLatin1Char('a')) + QStringLiteral("...") << true;
    QTest::newRow("255 letters and a dot") << QString(255, QLatin1Char('a')) + QStringLiteral(".") << false;
    QTest::newRow("256 letters") << QString(256, QLatin1Char('a')) << false;
    // 127 letters of two bytes and one of a single byte make 255 bytes in 128 characters. The next
    // row has 128 characters as well but 256 bytes, so a limit counted in characters would give
    // both rows the same answer.
    QTest::newRow("255 bytes of two-byte letters") << QString(127, QChar(0xfc)) + QStringLiteral("a") << true;
    QTest::newRow("128 two-byte letters") << QString(128, QChar(0xfc)) << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow(".") << QStringLiteral(".") << false;
    QTest::newRow("..") << QStringLiteral("..") << false;
    const QString forbidden = QStringLiteral("/\\:*?<>|\"");
    // One row for each character. Linux itself refuses only the slash in a name; the others are
    // characters that Windows does not take, and they are refused here too.
    for (const QChar c : forbidden)
        QTest::newRow(qPrintable(QStringLiteral("holds %1").arg(c))) << QStringLiteral("a%1b").arg(c) << false;
}

void TestFileUtils::validFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(FileUtils::isValidFileName(name), valid);
}

// The marker goes in front of the last dot, unless that dot is the first character, which leaves
// the whole name as stem. The number 1 stands for the first copy and is not written; from 2 on the
// number follows the time inside the brackets.
void TestFileUtils::conflictCopyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("copy");
    QTest::newRow("with a suffix") << "report.txt" << 1 << "report (conflict 2026-12-17 070809).txt";
    QTest::newRow("only the last suffix") << "backup.tar.gz" << 1 << "backup.tar (conflict 2026-12-17 070809).gz";
    QTest::newRow("without a suffix") << "README" << 1 << "README (conflict 2026-12-17 070809)";
    QTest::newRow("a hidden name is all stem") << ".profile" << 1 << ".profile (conflict 2026-12-17 070809)";
    // The last dot has nothing behind it, yet it still counts as the suffix: the stem is "odd" and
    // the lone dot comes back at the end of the copy's name.
    QTest::newRow("a dot at the end") << "odd." << 1 << "odd (conflict 2026-12-17 070809).";
    QTest::newRow("a second copy") << "report.txt" << 2 << "report (conflict 2026-12-17 070809 2).txt";
    QTest::newRow("a tenth") << "README" << 10 << "README (conflict 2026-12-17 070809 10)";
}

void TestFileUtils::conflictCopyNames()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, copy);
    // The 950 milliseconds show that the time is cut and not rounded: 07:08:09.950 must give
    // 070809, not 070810.
    const QDateTime when(QDate(2026, 12, 17), QTime(7, 8, 9, 950), Qt::LocalTime);
    QCOMPARE(FileUtils::conflictCopyName(name, when, number), copy);
    // The local time, whatever zone the given time is in.
    QCOMPARE(FileUtils::conflictCopyName(name, when.toUTC(), number), copy);
}

void TestFileUtils::longConflictCopyNamesFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("suffix"); // what the copy's name ends with
    const QString e = QStringLiteral("\u00e9"); // 2 bytes
    const QString ji = QStringLiteral("\u65e5"); // 3 bytes
    const QString face = QString::fromUcs4(U"\U0001F600"); // 4 bytes, two UTF-16 units
    // The marker " (conflict 2026-12-17 070809)" takes 29 bytes. With the 4 bytes of ".txt" it
    // leaves 255 - 29 - 4 = 222 bytes for the stem, so 24 of the 246 letters have to go.
    QTest::newRow("250 bytes") << QString(246, 'a') + ".txt" << 1 << false << ").txt";
    // The number adds 3 bytes to the marker, which makes 32, so the stem has room for 255 - 32 - 4
    // = 219 letters.
    QTest::newRow("255 bytes, a tenth copy") << QString(251, 'a') + ".txt" << 10 << false << " 10).txt";
    QTest::newRow("two-byte letters") << e.repeated(125) + ".txt" << 1 << false << ").txt";
    // ".md" and the marker leave 223 bytes, which is no multiple of 3: 74 letters fill 222 of them
    // and the name ends at 254 bytes. A cut at byte 223 would split a letter.
    QTest::newRow("three-byte letters") << ji.repeated(83) + ".md" << 1 << false << ").md";
    // 222 bytes hold 55 of these characters, 220 bytes, and the name comes to 253. Each is a pair
    // of UTF-16 units in a QString, so a cut between units could also leave half a character
    // behind.
    QTest::newRow("four-byte letters") << face.repeated(62) + ".txt" << 1 << false << ").txt";
    // The suffix has 241 bytes with its dot, and 241 + 29 is already more than 255. It cannot be
    // kept whole, so the name is treated as all stem and the copy ends with the marker's bracket.
    QTest::newRow("a suffix that leaves no stem") << "a." + QString(240, 'x') << 1 << false << ")";
    // A folder's name has no suffix, so the part behind the dot is cut like the rest. For a file
    // of the same name the 55 bytes from the dot on would fit and would have to stay.
    QTest::newRow("a folder") << QString(200, 'f') + "." + QString(54, 'g') << 1 << true << ")";
}

// A name near the limit keeps its suffix and the marker whole; the stem loses whole characters.
void TestFileUtils::longConflictCopyNamesFit()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(bool, folder);
    QFETCH(QString, suffix);
    const QDateTime when(QDate(2026, 12, 17), QTime(7, 8, 9), Qt::LocalTime);
    const QString copy = FileUtils::conflictCopyName(name, when, number, folder);
    const QByteArray bytes = copy.toUtf8();
    // The lower bound keeps the cut from taking more than it must. Characters have at most 4
    // bytes, so a cut at whole characters leaves at most 3 bytes unused, and a full name has 252
    // bytes or more.
    QVERIFY2(bytes.size() <= 255 && bytes.size() > 250, qPrintable(QString::number(bytes.size())));
    QCOMPARE(QString::fromUtf8(bytes), copy); // no character cut in two
    QVERIFY2(copy.endsWith(suffix), qPrintable(copy));
    // The closing bracket is left out of the text looked for, because in the row with a tenth copy
    // the number comes between the time and the bracket.
    QVERIFY(copy.contains(QStringLiteral(" (conflict 2026-12-17 070809")));
    // What stands before the marker must be the beginning of the given name: the stem may lose
    // characters at its end only.
    QVERIFY(name.startsWith(copy.left(copy.indexOf(QStringLiteral(" (conflict ")))));
    QVERIFY(FileUtils::isValidFileName(copy));
}

void TestFileUtils::sizeTexts_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint64(0) << QStringLiteral("0 KB");
    QTest::newRow("1") << quint64(1) << QStringLiteral("1 KB");
    QTest::newRow("1024") << quint64(1024) << QStringLiteral("1 KB");
    // The larger form begins one byte past the limit: 1024 is still the whole number "1 KB", 1025
    // gets decimals. In the same way 1048576 stays at 1024.00 KB and one byte more turns to 1.00
    // MB.
    QTest::newRow("1025") << quint64(1025) << QStringLiteral("1.00 KB");
    QTest::newRow("1 MiB") << quint64(1048576) << QStringLiteral("1024.00 KB");
    QTest::newRow("1 MiB + 1") << quint64(1048577) << QStringLiteral("1.00 MB");
    QTest::newRow("1 GiB") << quint64(1073741824) << QStringLiteral("1024.00 MB");
    // 3.5 times 1073741824. The number is too large for a signed 32-bit integer, so a size that
    // passed through one on the way would show here.
    QTest::newRow("3.5 GiB") << quint64(3758096384ull) << QStringLiteral("3.50 GB");
}

void TestFileUtils::sizeTexts()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FileUtils::sizeToString(bytes), text);
}

void TestFileUtils::uuidHex()
{
    const QUuid id = QUuid::createUuid();
    const QString hex = FileUtils::uuidHex(id);
    // 32 lower-case digits without the braces and dashes that QUuid writes by itself. The way back
    // must give the same id, and text that is no such number gives the null id.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(hex).hasMatch(), qPrintable(hex));
    QCOMPARE(FileUtils::uuidFromHex(hex), id);
    QVERIFY(FileUtils::uuidFromHex(QStringLiteral("not hex")).isNull());
}

void TestFileUtils::moveReplaceOverExisting()
{
    QVERIFY(writeTestFile(path(QStringLiteral("new.tmp")), "new"));
    QVERIFY(writeTestFile(path(QStringLiteral("target")), "old"));
    QVERIFY(FileUtils::moveReplace(path(QStringLiteral("new.tmp")), path(QStringLiteral("target"))));
    QCOMPARE(readTestFile(path(QStringLiteral("target"))), QByteArray("new"));
    QVERIFY(!QFile::exists(path(QStringLiteral("new.tmp"))));
}

void TestFileUtils::moveReplaceFailsWhenItsFolderIsNotSynced()
{
    QVERIFY(writeTestFile(path(QStringLiteral("new.tmp")), "new"));
    LogCapture log;
    {
        // The rename is done, but a crash of the machine could still undo it: not a save.
        const FailingFolderSync failing;
        QVERIFY(!FileUtils::moveReplace(path(QStringLiteral("new.tmp")), path(QStringLiteral("target"))));
    }
    // The failed sync is logged as one error, so the log tells this case apart from a rename that
    // did not happen.
    QCOMPARE(log.count('E', "moveReplace: folder not synced"), 1);
}

// Each row is the error that syncing the folder gives after the rename is done, and what
// moveIntoPlace then answers. In none of them is the move undone; the rows differ in whether it
// counts as confirmed.
void TestFileUtils::folderSyncOutcomes_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("result");
    // A disk that fails: the new content is in place, but a crash of the machine may undo it.
    QTest::newRow("EIO") << EIO << int(FileUtils::MovedUnconfirmed);
    // File systems that cannot sync a folder at all (some network and FUSE ones) lose nothing by it.
    QTest::newRow("EINVAL") << EINVAL << int(FileUtils::Moved);
    QTest::newRow("ENOTSUP") << ENOTSUP << int(FileUtils::Moved);
}

void TestFileUtils::folderSyncOutcomes()
{
    QFETCH(int, error);
    QFETCH(int, result);
    QVERIFY(writeTestFile(path(QStringLiteral("target")), "old"));
    QVERIFY(writeTestFile(path(QStringLiteral("new.tmp")), "new"));
    QVERIFY(writeTestFile(path(QStringLiteral("other.tmp")), "other"));
    const QByteArray folder = QFile::encodeName(dir->path());
    {
        // Only the sync of this folder is made to fail, with the row's error. The pointer leads
        // into the array declared outside the block, which therefore outlives the object that was
        // given it.
        const FailingFolderSync failing(folder.constData(), 0, error);
        QCOMPARE(
            int(FileUtils::moveIntoPlace(path(QStringLiteral("new.tmp")), path(QStringLiteral("target")))), result);
        QCOMPARE(readTestFile(path(QStringLiteral("target"))), QByteArray("new"));
        QVERIFY(!QFile::exists(path(QStringLiteral("new.tmp"))));
        // The callers that ask only done or not: done when the disk had nothing to confirm.
        bool moved = false;
        // The return value and the flag answer different questions. With EIO the call returns
        // false because the move is not confirmed, while the flag is true because the source name
        // is already gone; a caller that took false for "nothing happened" would look for a file
        // that no longer exists.
        QCOMPARE(FileUtils::moveReplace(path(QStringLiteral("other.tmp")), path(QStringLiteral("target")), &moved),
            result == FileUtils::Moved);
        QVERIFY(moved);
        QCOMPARE(FileUtils::writeFileAtomic(path(QStringLiteral("written")), "bytes"), result == FileUtils::Moved);
        QCOMPARE(readTestFile(path(QStringLiteral("written"))), QByteArray("bytes"));
    }
    // The third outcome, with the sync working again: there is no source, so nothing is moved. The
    // target still holds "other", which the moveReplace above put there, even in the row where
    // that call returned false.
    QCOMPARE(int(FileUtils::moveIntoPlace(path(QStringLiteral("missing.tmp")), path(QStringLiteral("target")))),
        int(FileUtils::NotMoved));
    QCOMPARE(readTestFile(path(QStringLiteral("target"))), QByteArray("other"));
}

void TestFileUtils::moveReplaceMissingSourceKeepsTarget()
{
    QVERIFY(writeTestFile(path(QStringLiteral("target")), "old"));
    LogCapture log;
    QVERIFY(!FileUtils::moveReplace(path(QStringLiteral("missing.tmp")), path(QStringLiteral("target"))));
    QCOMPARE(readTestFile(path(QStringLiteral("target"))), QByteArray("old"));
    // One error line for one failure: a caller that logs it again, or a step that fails twice,
    // would raise the count.
    QCOMPARE(log.lines('E').size(), 1);
}

void TestFileUtils::copyReplace()
{
    QVERIFY(writeTestFile(path(QStringLiteral("source")), "copy me"));
    QVERIFY(writeTestFile(path(QStringLiteral("target")), "old"));
    // A file of the user's beside the target, named as a temporary copy would be.
    QVERIFY(writeTestFile(path(QStringLiteral("target.tmp")), "mine"));
    QVERIFY(FileUtils::copyReplace(path(QStringLiteral("source")), path(QStringLiteral("target"))));
    QCOMPARE(readTestFile(path(QStringLiteral("target"))), QByteArray("copy me"));
    QCOMPARE(readTestFile(path(QStringLiteral("source"))), QByteArray("copy me"));

    // With no source to read, the copy must fail before it touches the target, which keeps the
    // content of the copy that worked.
    QVERIFY(!FileUtils::copyReplace(path(QStringLiteral("missing")), path(QStringLiteral("target"))));
    QCOMPARE(readTestFile(path(QStringLiteral("target"))), QByteArray("copy me"));
    QCOMPARE(readTestFile(path(QStringLiteral("target.tmp"))), QByteArray("mine"));
    // The three are source, target and the user's target.tmp. A fourth would be a temporary left
    // behind by the copy that worked or by the one that failed.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 3);
}

void TestFileUtils::siblingTemporariesFitTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("short") << "a.txt";
    // 43 bytes of suffix: the longest name that still takes its own name with it.
    QTest::newRow("212 bytes") << QString(212, QLatin1Char('n'));
    // 213 + 43 makes 256, one byte too many, so from here on the temporary can no longer carry the
    // whole name of its target.
    QTest::newRow("213 bytes") << QString(213, QLatin1Char('n'));
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('n'));
    // 127 letters of two bytes and one of a single byte fill the 255 bytes with only 128
    // characters. A length checked in characters would find room for the suffix where there is
    // none.
    QTest::newRow("255 bytes in two-byte letters") << QString(127, QChar(0xe9)) + QLatin1Char('x');
}

// A temporary beside a target of any name the disk takes is a name the disk takes, in the same
// folder, and the target is replaced through it.
void TestFileUtils::siblingTemporariesFitTheFolder()
{
    QFETCH(QString, name);
    const QString target = path(name);
    const QString temporary = FileUtils::siblingTempName(target);
    QCOMPARE(QFileInfo(temporary).path(), dir->path());
    QVERIFY(FileUtils::fitsDiskName(QFileInfo(temporary).fileName()));
    QVERIFY(temporary != target);
    // Asked again for the same target, the function gives another name, so two writers of one
    // target do not share a temporary.
    QVERIFY(FileUtils::siblingTempName(target) != temporary);
    QVERIFY(writeTestFile(path(QStringLiteral("source")), "copied"));
    QVERIFY(writeTestFile(target, "old"));
    QVERIFY(FileUtils::copyReplace(path(QStringLiteral("source")), target));
    QCOMPARE(readTestFile(target), QByteArray("copied"));
    // Only source and target may be left. Hidden names are listed too, so a temporary beginning
    // with a dot would also be counted.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestFileUtils::writeFileAtomic()
{
    QVERIFY(writeTestFile(path(QStringLiteral("target")), "old"));
    QVERIFY(FileUtils::writeFileAtomic(path(QStringLiteral("target")), "fresh"));
    QCOMPARE(readTestFile(path(QStringLiteral("target"))), QByteArray("fresh"));
    QVERIFY(!QFile::exists(path(QStringLiteral("target.tmp"))));
    // The target is a file, so no name can exist below it. This fails for root as well, which a
    // folder without write permission would not do.
    QVERIFY(!FileUtils::writeFileAtomic(path(QStringLiteral("target/below")), "x"));
    QCOMPARE(readTestFile(path(QStringLiteral("target"))), QByteArray("fresh"));
}

// openNewFile takes only a name at which nothing stands, not even a link that leads nowhere.
// openFreshFile first removes a file or a link found there and then makes its own, but it leaves a
// folder alone and fails.
void TestFileUtils::newFilesAreMadeByTheCall_data()
{
    QTest::addColumn<QString>("planted"); // what stands at the name before
    QTest::addColumn<bool>("fresh"); // openFreshFile, else openNewFile
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("opened");
    QTest::newRow("nothing, private") << "" << false << 0600 << true;
    QTest::newRow("nothing, as the umask gives") << "" << false << 0666 << true;
    QTest::newRow("a file") << "file" << false << 0600 << false;
    QTest::newRow("a link to a file of the user's") << "link" << false << 0600 << false;
    QTest::newRow("a dangling link") << "dangling" << false << 0600 << false;
    QTest::newRow("fresh over a leftover file") << "file" << true << 0600 << true;
    QTest::newRow("fresh over a link") << "link" << true << 0600 << true;
    QTest::newRow("fresh over a folder") << "folder" << true << 0600 << false;
}

void TestFileUtils::newFilesAreMadeByTheCall()
{
    QFETCH(QString, planted);
    QFETCH(bool, fresh);
    QFETCH(int, permissions);
    QFETCH(bool, opened);
    // Fixes the umask for this case, so the permissions expected below do not depend on the
    // account that runs the tests: 0666 becomes 0644 and 0600 stays 0600.
    const UmaskScope mask(022);
    const QString name = path(QStringLiteral("target.tmp"));
    const QString victim = path(QStringLiteral("victim"));
    QVERIFY(writeTestFile(victim, "the user's"));
    // Set openly, so that a call that narrowed permissions through the planted link would be seen
    // in the check at the end.
    QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0644) == 0);
    if (planted == QLatin1String("file")) {
        QVERIFY(writeTestFile(name, "left over"));
        QVERIFY(::chmod(QFile::encodeName(name).constData(), 0644) == 0);
    } else if (planted == QLatin1String("link")) {
        QVERIFY(QFile::link(victim, name));
    } else if (planted == QLatin1String("dangling")) {
        // The link's target does not exist. An open that followed the link would create it, which
        // the last check of this case looks for.
        QVERIFY(QFile::link(path(QStringLiteral("not there")), name));
    } else if (planted == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(name));
    }

    QFile file(name);
    const bool result = fresh ? FileUtils::openFreshFile(file, QIODevice::WriteOnly, permissions)
                              : FileUtils::openNewFile(file, QIODevice::WriteOnly, permissions);
    QCOMPARE(result, opened);
    if (opened) {
        QCOMPARE(file.write("new"), qint64(3));
        file.close();
        QCOMPARE(readTestFile(name), QByteArray("new"));
        // For a leftover file with mode 0644 this shows that the file was made again and not just
        // emptied: the row asks for 0600 and must get it.
        QCOMPARE(permissionBits(name), permissions & ~022);
    } else {
        QVERIFY(!file.isOpen());
    }
    // Nothing is ever written or changed through a link.
    QCOMPARE(readTestFile(victim), QByteArray("the user's"));
    // Together with the content checked above, this holds for each row, also for those where the
    // open succeeds over a link: the link was replaced and its target left alone.
    QCOMPARE(permissionBits(victim), 0644);
    QVERIFY(!QFile::exists(path(QStringLiteral("not there"))));
}

void TestFileUtils::wipeContentsLeavesAnEmptyFolder()
{
    const QString root = path(QStringLiteral("root"));
    const QString outside = path(QStringLiteral("outside"));
    QVERIFY(writeTestFile(outside + QStringLiteral("/keep.txt"), "outside"));
    QVERIFY(writeTestFile(root + QStringLiteral("/a.txt"), QByteArray(10000, 'p')));
    QVERIFY(writeTestFile(root + QStringLiteral("/{uuid}/docs/.hidden"), "h"));
    QVERIFY(writeTestFile(root + QStringLiteral("/{uuid}/docs/b.txt"), QByteArray()));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/empty/deeper")));
    QVERIFY(QFile::link(outside, root + QStringLiteral("/{uuid}/to folder")));
    QVERIFY(QFile::link(outside + QStringLiteral("/keep.txt"), root + QStringLiteral("/to file")));
    // Read-only even for its owner, so an account other than root cannot open it for writing as it
    // stands. Wiping has to deal with that and still overwrite the content.
    QCOMPARE(::chmod(QFile::encodeName(root + QStringLiteral("/a.txt")).constData(), 0400), 0);

    // Each overwrite is seen before the name goes: the handle kept open reads the new bytes.
    QFile held(root + QStringLiteral("/a.txt"));
    QVERIFY(held.open(QIODevice::ReadOnly));
    // Three files (a.txt, .hidden and the empty b.txt) and two links make 5. Folders are removed
    // without being counted, and keep.txt behind the links is neither counted nor touched.
    QCOMPARE(FileUtils::wipeContents(root), 5);
    QCOMPARE(
        QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
    const QByteArray wiped = held.readAll();
    QCOMPARE(wiped.size(), 10000);
    // A single 'p' may well turn up in the bytes written over the file, so the check looks for a
    // run of 16, which only the old content would hold.
    QVERIFY(!wiped.contains(QByteArray(16, 'p')));
    QCOMPARE(readTestFile(outside + QStringLiteral("/keep.txt")), QByteArray("outside"));
    QCOMPARE(FileUtils::wipeContents(root), 0);
}

void TestFileUtils::sweepTempRootOnlyWhenAlone()
{
    QVERIFY(FileUtils::setTempPath(path(QStringLiteral("VYN Keepwell"))));
    const QString root = FileUtils::tempPath();
    QVERIFY(writeTestFile(root + QStringLiteral("/{vault}/Private/report.txt"), "plain"));
    QVERIFY(writeTestFile(root + QStringLiteral("/{drag}/b.txt"), "plain"));

    // Another running instance holds the folder: nothing of it is touched.
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        // The child opens the folder itself. A flock belongs to the open file and not to the
        // process, so a descriptor opened before the fork would be shared by both and would stand
        // for one holder instead of two.
        const int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
        ::flock(fd, LOCK_SH);
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte;
    // Waits until the child has written its byte, which it does after taking the lock. Without
    // this the sweep could run first, find the folder free and wipe it.
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    // The sweep must have the folder to itself, and the child's shared lock prevents that. The
    // answer is -1, which differs from the 0 of a sweep that ran and found nothing.
    QCOMPARE(FileUtils::sweepTempRoot(), -1);
    QCOMPARE(readTestFile(root + QStringLiteral("/{vault}/Private/report.txt")), QByteArray("plain"));
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    // Opened before the sweep, so the content can still be read through this handle after the name
    // is gone.
    QFile held(root + QStringLiteral("/{drag}/b.txt"));
    QVERIFY(held.open(QIODevice::ReadOnly));
    // Two files, one in each folder; the folders are not counted.
    QCOMPARE(FileUtils::sweepTempRoot(), 2);
    QVERIFY(QDir(root).isEmpty());
    // Wiped before the names went; the names go in the background.
    QVERIFY(held.readAll() != "plain");
    // The root is empty at once because its content was moved aside to the .swept name. That
    // folder is removed on the pool, so the next check has to wait for it.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!QFileInfo::exists(root + QStringLiteral(".swept")));
    // Swept once: held shared from now on, and still this process's to sweep again.
    QCOMPARE(FileUtils::sweepTempRoot(), 0);
    // The path would otherwise stay set in this process when the case's folder is removed.
    FileUtils::setTempPath(QString());
}

// The folder in use, removed once empty and made again by the next copy, is still marked in use:
// another instance must not take what is in it for leftovers.
void TestFileUtils::sweepLockFollowsAFolderMadeAgain()
{
    QVERIFY(FileUtils::setTempPath(path(QStringLiteral("VYN Keepwell again"))));
    const QString root = FileUtils::tempPath();
    QVERIFY(FileUtils::sweepTempRoot() >= 0);
    // The lock taken by the sweep stays with the folder removed here. The tempPath call below
    // makes a new folder under the same name, and that one has to be locked again.
    QVERIFY(QDir().rmdir(root));
    QCOMPARE(FileUtils::tempPath(), root);
    // Another instance's sweep: its own descriptor of the folder, alone.
    const int other = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(other >= 0);
    // Separately opened descriptors count as different holders even within one process, so no
    // second process is needed here. LOCK_NB makes the attempt fail at once instead of waiting for
    // a lock that this process itself holds.
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1);
    ::close(other);
    FileUtils::setTempPath(QString());
}

void TestFileUtils::wipesNeverFollowASwappedFolder_data()
{
    // "wipe": wipeContents, the folder swapped when its file is wiped; "sweep": the start-up
    // sweep, swapped when the background removal opens it aside; "sweep in place": the sweep
    // whose aside folder is taken, swapped when its file is wiped.
    QTest::addColumn<QString>("removal");
    QTest::newRow("wipeContents") << "wipe";
    QTest::newRow("sweep, removed aside") << "sweep";
    QTest::newRow("sweep, its aside folder taken") << "sweep in place";
}

// A folder being wiped and removed is exchanged for a link to the user's documents meanwhile:
// nothing there is changed or removed, and the link goes as a link.
void TestFileUtils::wipesNeverFollowASwappedFolder()
{
    QFETCH(QString, removal);
    // Two of the three rows go through the start-up sweep, and only one of those has its folder
    // moved aside. The second flag chooses where the swap below takes place.
    const bool sweep = removal != QLatin1String("wipe");
    const bool aside = removal == QLatin1String("sweep");
    const QString outside = path(QStringLiteral("Documents"));
    const QStringList files { "wiped.txt", "b.txt", "keep/c.txt" };
    QString root = path(QStringLiteral("root"));
    if (sweep) {
        QVERIFY(FileUtils::setTempPath(path(QStringLiteral("VYN Keepwell"))));
        root = FileUtils::tempPath();
    }
    const QString folder = root + QStringLiteral("/{vault}/sub");
    for (const QString &name : files) {
        // Both trees get the same relative names. A wipe or removal that went through the link
        // would thus find each file it looks for among the documents, and since each document
        // holds its own name as content, any change is seen.
        QVERIFY(writeTestFile(outside + QLatin1Char('/') + name, name.toUtf8()));
        QVERIFY(writeTestFile(folder + QLatin1Char('/') + name, "plain"));
    }
    // A file at the name to which the sweep would move the content leaves it no folder aside, so
    // it has to wipe and remove in place.
    if (removal == QLatin1String("sweep in place"))
        QVERIFY(writeTestFile(root + QStringLiteral(".swept"), "taken"));

    const QByteArray moved = QFile::encodeName(path(QStringLiteral("moved")));
    const QByteArray documents = QFile::encodeName(outside);
    std::atomic<bool> swapped { false };
    // Calls the lambda when the watched entry is opened. The folder is watched for the removal
    // aside, otherwise the first file in it, whose open marks the start of its wipe.
    OpenGate gate(aside ? folder : folder + QStringLiteral("/wiped.txt"), [&](const QString &opened) {
        const QString at = aside ? opened : QFileInfo(opened).path();
        // The exchange is made once. In the row removed aside the same folder may be opened
        // earlier under its first name; such opens are let pass until the path lies below the
        // .swept folder.
        if (swapped || (aside && !at.contains(QLatin1String(".swept/"))))
            return;
        const QByteArray name = QFile::encodeName(at);
        // The real folder is moved out of the way and a link to the documents takes its name. The
        // flag becomes true only when both steps worked, as the second is not tried after a failed
        // first.
        swapped = ::rename(name.constData(), moved.constData()) == 0
            && ::symlink(documents.constData(), name.constData()) == 0;
    });
    KW_NEED_OPEN_GATE(gate);
    if (sweep)
        QCOMPARE(FileUtils::sweepTempRoot(), files.size());
    else
        QCOMPARE(FileUtils::wipeContents(root), files.size());
    // The removal aside runs on the pool, and the checks below would otherwise read the disk while
    // it is still at work.
    QThreadPool::globalInstance()->waitForDone();

    // Without this the case could pass although the exchange never took place and nothing was put
    // to the test.
    QVERIFY(swapped);
    for (const QString &name : files)
        QCOMPARE(readTestFile(outside + QLatin1Char('/') + name), name.toUtf8());
    QCOMPARE(
        QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
    if (sweep)
        FileUtils::setTempPath(QString());
}

void TestFileUtils::fileTimes_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::newRow("2020") << QDateTime(QDate(2020, 5, 17), QTime(12, 30, 45), Qt::UTC);
    // Its count of seconds since 1970 is negative, and the next row's is larger than an unsigned
    // 32-bit number can hold. Both must survive being written to the disk and read back.
    QTest::newRow("before 1970") << QDateTime(QDate(1960, 1, 2), QTime(3, 4, 5), Qt::UTC);
    QTest::newRow("after 2106") << QDateTime(QDate(2110, 7, 1), QTime(0, 0, 1), Qt::UTC);
}

void TestFileUtils::fileTimes()
{
    QFETCH(QDateTime, time);
    const QString file = path(QStringLiteral("timed"));
    QVERIFY(writeTestFile(file, "t"));
    QCOMPARE(FileUtils::setFileTimes(file, time, 0), int(FileUtils::Done));
    QCOMPARE(QFileInfo(file).lastModified().toSecsSinceEpoch(), time.toSecsSinceEpoch());
    QCOMPARE(QFileInfo(file).lastRead().toSecsSinceEpoch(), time.toSecsSinceEpoch());
    // The last argument is a shift in seconds added to the given time: -10 puts the file ten
    // seconds before it.
    QCOMPARE(FileUtils::setFileTimes(file, time, -10), int(FileUtils::Done));
    QCOMPARE(QFileInfo(file).lastModified().toSecsSinceEpoch(), time.toSecsSinceEpoch() - 10);
    QCOMPARE(FileUtils::setModificationTime(file, time.addSecs(7)), int(FileUtils::Done));
    QCOMPARE(FileUtils::lastModified(file).toSecsSinceEpoch(), time.toSecsSinceEpoch() + 7);
    // A file that is missing is reported as a failure and is not made by the call.
    QCOMPARE(FileUtils::setFileTimes(path(QStringLiteral("missing")), time, 0), int(FileUtils::Failed));
}

void TestFileUtils::tempFolders()
{
    const QString base = path(QStringLiteral("VYN Keepwell"));
    QVERIFY(FileUtils::setTempPath(base));
    QCOMPARE(FileUtils::tempPath(), base);
    QVERIFY(QFileInfo(base).isDir());

    const QString folder = FileUtils::newTempFolder();
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(FileUtils::absolutePath(folder), base);
    const QString name = FileUtils::fileName(folder);
    // The 36 characters of a UUID with its dashes, and a brace at each end.
    QCOMPARE(name.size(), 38);
    QVERIFY(name.startsWith(QLatin1Char('{')));

    const QString file = FileUtils::newTempFileName();
    QVERIFY(file.startsWith(base + QStringLiteral("/{")));
    QVERIFY(file.endsWith(QStringLiteral("}.tmp")));
    // Only a name is handed out; making the file is left to the caller.
    QVERIFY(!QFile::exists(file));

    // Removed once empty (as the file watcher does), it is made again.
    QVERIFY(QDir(folder).removeRecursively() && QDir().rmdir(base));
    QCOMPARE(FileUtils::tempPath(), base);
    QVERIFY(QFileInfo(base).isDir());

    QVERIFY(writeTestFile(path(QStringLiteral("plain")), "p"));
    // A folder cannot be made below a plain file, so no root is set. From then on the functions
    // give empty names and do not fall back on some other folder.
    QVERIFY(!FileUtils::setTempPath(path(QStringLiteral("plain/below"))));
    QVERIFY(FileUtils::tempPath().isEmpty());
    QVERIFY(FileUtils::newTempFolder().isEmpty());
    QVERIFY(FileUtils::newTempFileName().isEmpty());

    // Not the shared system folder itself: a folder of the program's own in it.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // With an empty path the root is chosen in the system's temporary folder, which Qt takes from
    // TMPDIR. Pointing that at the case's folder makes the expected result the same path as the
    // one set at the start.
    qputenv("TMPDIR", QFile::encodeName(dir->path()));
    QVERIFY(FileUtils::setTempPath(QString()));
    QCOMPARE(FileUtils::tempPath(), base);
    qputenv("TMPDIR", oldTmp);
}

// Three names are tried in turn: the path set, the same with the user's id added, and a new one
// with random characters behind that. A name is passed over when a link, a folder open to others
// or another user's folder stands there; it is not repaired or replaced.
void TestFileUtils::tempRootIsPrivate_data()
{
    QTest::addColumn<QString>("atRoot"); // what stands at the path set: "nothing", "private", "link", "open", "foreign"
    QTest::addColumn<bool>("linkAtPerUserName");
    QTest::addColumn<QString>("used"); // "set" (the path set), "per user" or "fresh" (a new folder beside)
    QTest::newRow("nothing") << "nothing" << false << "set";
    QTest::newRow("own private folder") << "private" << false << "set";
    QTest::newRow("link to a private folder") << "link" << false << "per user";
    QTest::newRow("folder open to others") << "open" << false << "per user";
    QTest::newRow("another user's folder") << "foreign" << false << "per user";
    QTest::newRow("links at both names") << "link" << true << "fresh";
}

// Plain copies of vault files go below the temporary root: nothing planted there by another
// user is ever written through.
void TestFileUtils::tempRootIsPrivate()
{
    QFETCH(QString, atRoot);
    QFETCH(bool, linkAtPerUserName);
    QFETCH(QString, used);
    const QString root = path(QStringLiteral("VYN Keepwell"));
    const QString perUser = root + QLatin1Char('-') + QString::number(::geteuid());
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    // The link's target is the user's own and private, so the folder behind it gives no reason to
    // refuse. What rules the name out is that it is a link.
    QVERIFY(QFile::setPermissions(elsewhere, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    if (atRoot == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, root));
    } else if (atRoot != QLatin1String("nothing")) {
        QVERIFY(QDir().mkpath(root));
        // 0755 lets others read and enter the folder, which is enough to refuse it. The other
        // kinds get 0700, so the foreign folder differs from an accepted one in its owner alone.
        QVERIFY(::chmod(QFile::encodeName(root).constData(), atRoot == QLatin1String("open") ? 0755 : 0700) == 0);
        if (atRoot == QLatin1String("foreign")) {
            if (::geteuid() != 0)
                QSKIP("only root can give a folder to another user");
            QVERIFY(::chown(QFile::encodeName(root).constData(), 12345, 12345) == 0);
        }
    }
    if (linkAtPerUserName)
        QVERIFY(QFile::link(elsewhere, perUser));

    QVERIFY(FileUtils::setTempPath(root));
    QString expected = used == QLatin1String("set") ? root : perUser;
    if (used == QLatin1String("fresh")) {
        QVERIFY2(FileUtils::tempPath().startsWith(perUser + QLatin1Char('-')), qPrintable(FileUtils::tempPath()));
        // A dash and six further characters, which is 7 more than the name with the user's id.
        QCOMPARE(FileUtils::tempPath().size(), perUser.size() + 7);
        expected = FileUtils::tempPath();
    }
    QCOMPARE(FileUtils::tempPath(), expected);
    const QString folder = FileUtils::newTempFolder();
    QVERIFY(!folder.isEmpty());
    {
        QCOMPARE(FileUtils::absolutePath(folder), expected);
        // Both the root in use and the folder newly made in it are checked. lstat looks at the
        // entry itself, so a link to a private folder would not pass.
        for (const QString &made : { expected, folder }) {
            struct stat info;
            QVERIFY(::lstat(QFile::encodeName(made).constData(), &info) == 0);
            QVERIFY(S_ISDIR(info.st_mode));
            QCOMPARE(int(info.st_mode & 0777), 0700);
            QCOMPARE(info.st_uid, ::geteuid());
        }
    }
    // Nothing was made behind the links: the folder they lead to is as empty as at the start.
    QCOMPARE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

// In a shared temporary folder another account made both names first: the program still gets a
// private folder of its own, and the other account's stay as they are.
void TestFileUtils::tempRootTakenByAnotherAccount()
{
    // Holds the shared folder for the whole case in the run that made it, and removes it at the
    // end. The pointer stays empty in the second account's run, which only learns the path from
    // the environment.
    std::unique_ptr<QTemporaryDir> shared;
    if (UnprivilegedRun::needed()) {
        shared = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/kw-shared-XXXXXX"));
        QVERIFY(shared->isValid());
        // As a system's /tmp is set: anyone may make entries, but with the sticky bit only their
        // owner, the folder's owner or root may remove or rename them. The second account thus
        // cannot clear away the names taken below.
        QCOMPARE(::chmod(QFile::encodeName(shared->path()).constData(), 01777), 0);
        // The first two names that would be tried. 65534 has to be the id of the second account:
        // with another id the second name would be free and used, and the check below for a
        // further dash would fail.
        for (const QString &name : { QStringLiteral("VYN Keepwell"), QStringLiteral("VYN Keepwell-65534") })
            QCOMPARE(::mkdir(QFile::encodeName(shared->filePath(name)).constData(), 0700), 0);
        qputenv("KW_SHARED_TMP", QFile::encodeName(shared->path()));
    }
    KW_CASE_AS_UNPRIVILEGED_USER();
    const QString root = QFile::decodeName(qgetenv("KW_SHARED_TMP")) + QStringLiteral("/VYN Keepwell");
    if (root == QLatin1String("/VYN Keepwell"))
        QSKIP("started as the second account only by the root run");
    QVERIFY(FileUtils::setTempPath(root));
    const QString used = FileUtils::tempPath();
    // The dash after the user's id shows that both taken names were passed over and the third kind
    // of name was used.
    QVERIFY2(
        used.startsWith(root + QLatin1Char('-') + QString::number(::geteuid()) + QLatin1Char('-')), qPrintable(used));
    struct stat info;
    QVERIFY(::lstat(QFile::encodeName(used).constData(), &info) == 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QVERIFY(!FileUtils::newTempFolder().isEmpty());
    // The entry made by root still stands under the name asked for and still belongs to user 0.
    QVERIFY(::lstat(QFile::encodeName(root).constData(), &info) == 0);
    QCOMPARE(info.st_uid, uid_t(0));
}

void TestFileUtils::narrowOnlyWhatIsTheProgramsOwn_data()
{
    // "file", "folder", "link" (to an open file), "foreign" (another user's file), "missing"
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("mkPrivate"); // through mkPrivatePath (folders), else narrowPermissions
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("mode"); // afterwards; of the link's target for a link
    // Narrowing keeps only those bits that are also in the mask 0700: a file's 0644 becomes 0600
    // and gains no right to execute, a folder's 0755 becomes 0700.
    QTest::newRow("own open file") << "file" << false << true << 0600;
    QTest::newRow("own open folder") << "folder" << false << true << 0700;
    QTest::newRow("link") << "link" << false << false << 0644;
    QTest::newRow("another user's file") << "foreign" << false << false << 0644;
    QTest::newRow("new private folder") << "missing" << true << true << 0700;
    QTest::newRow("new private folder named with a slash at its end") << "missing/" << true << true << 0700;
    QTest::newRow("existing own folder made private") << "folder" << true << true << 0700;
}

void TestFileUtils::narrowOnlyWhatIsTheProgramsOwn()
{
    QFETCH(QString, what);
    QFETCH(bool, mkPrivate);
    QFETCH(bool, result);
    const UmaskScope usual(022);
    const QString target = path(QStringLiteral("target"));
    // Covers "missing" and "missing/" alike. The slash goes into the path handed to the call,
    // while the mode is read at the name without it.
    const bool missing = what.startsWith(QLatin1String("missing"));
    // The entry handed to the call. For a link it differs from the target, whose mode is compared
    // at the end: a call that followed the link would have changed 0644.
    const QString subject = what == QLatin1String("link") ? path(QStringLiteral("link"))
        : what.endsWith(QLatin1Char('/'))                 ? target + QLatin1Char('/')
                                                          : target;
    if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(target));
    else if (!missing)
        QVERIFY(writeTestFile(target, "x"));
    if (!missing)
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), what == QLatin1String("folder") ? 0755 : 0644), 0);
    if (what == QLatin1String("link"))
        QVERIFY(QFile::link(target, subject));
    if (what == QLatin1String("foreign")) {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(QFile::encodeName(target).constData(), 12345, 12345), 0);
    }
    QCOMPARE(mkPrivate ? FileUtils::mkPrivatePath(subject) : FileUtils::narrowPermissions(subject, 0700), result);
    // Compares with the row's "mode" column, also where the call refused, so a refusal that had
    // already changed something is noticed.
    QTEST(permissionBits(target), "mode");
}

void TestFileUtils::privatePathBelowRoot()
{
    const QString root = path(QStringLiteral("temp"));
    const QString deep = root + QStringLiteral("/{vault}/Work/sub");
    QVERIFY(FileUtils::makePrivatePath(root, deep));
    // Climbs from the deepest folder to the root, four in all: sub, Work, {vault} and temp. The
    // parent of the root is shorter than the root, which ends the loop.
    for (QString folder = deep; folder.size() >= root.size(); folder = FileUtils::absolutePath(folder)) {
        struct stat info;
        QVERIFY(::lstat(QFile::encodeName(folder).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 0777), 0700);
    }
    // A folder left open by an older run is closed.
    QVERIFY(::chmod(QFile::encodeName(root + QStringLiteral("/{vault}")).constData(), 0755) == 0);
    QVERIFY(FileUtils::makePrivatePath(root, deep));
    QCOMPARE(QFileInfo(root + QStringLiteral("/{vault}")).permissions() & QFileDevice::ReadOther,
        QFileDevice::Permissions());

    // A link below the root is not followed, nor is a path outside it made.
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QFile::link(elsewhere, root + QStringLiteral("/linked")));
    QVERIFY(!FileUtils::makePrivatePath(root, root + QStringLiteral("/linked/below")));
    QVERIFY(!QFileInfo::exists(elsewhere + QStringLiteral("/below")));
    // "tempx" begins with the letters of the root "temp" but lies beside it. Comparing the
    // beginning of the path without the slash after it would wrongly take it for a folder below
    // the root.
    QVERIFY(!FileUtils::makePrivatePath(root, path(QStringLiteral("tempx/a"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("tempx"))));
}

void TestFileUtils::wipeFilePattern()
{
    const QString file = path(QStringLiteral("secret"));
    // More than two blocks of 4096 bytes: 10000 is 4096 + 4096 + 1808, so the checks see a full
    // repeat and a last part that is cut short.
    QVERIFY(writeTestFile(file, QByteArray(10000, 'S')));
    QVERIFY(FileUtils::wipeFile(file));
    const QByteArray wiped = readTestFile(file);
    QCOMPARE(wiped.size(), 10000);
    const QByteArray block = wiped.left(4096);
    QCOMPARE(wiped.mid(4096, 4096), block);
    QCOMPARE(wiped.mid(8192), block.left(1808));
    for (const char c : block)
        QVERIFY(uchar(c) < 255);
    // If the 255 possible values came up equally often, 'S' would be found about 16 times in 4096
    // bytes. The limit of 100 allows for chance but not for old content left in place.
    QVERIFY(block.count('S') < 100);
    // A file that does not exist has nothing to overwrite, and that counts as success.
    QVERIFY(FileUtils::wipeFile(path(QStringLiteral("missing"))));
}

// Hidden entries and an empty folder are included because a plain folder listing leaves hidden
// names out, and a single entry overlooked would keep the root from being removed.
void TestFileUtils::removeDirTree()
{
    const QString root = path(QStringLiteral("tree"));
    QVERIFY(writeTestFile(root + QStringLiteral("/a/b/c.txt"), "c"));
    QVERIFY(writeTestFile(root + QStringLiteral("/.hidden"), "h"));
    QVERIFY(writeTestFile(root + QStringLiteral("/.hd/x"), "x"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/empty")));
    QVERIFY(FileUtils::removeDir(root, false));
    QVERIFY(!QFileInfo::exists(root));
}

void TestFileUtils::removeDirNeverEntersLinks_data()
{
    // Where the link to the outside folder stands, relative to the folder removed ("" for the
    // folder itself).
    QTest::addColumn<QString>("linkAt");
    QTest::addColumn<bool>("wipe");
    QTest::newRow("the folder is a link") << "" << false;
    QTest::newRow("the folder is a link, wiped") << "" << true;
    QTest::newRow("a link in the folder") << "dirlink" << false;
    QTest::newRow("a link deep below, wiped") << "sub/deeper/dirlink" << true;
}

void TestFileUtils::removeDirNeverEntersLinks()
{
    QFETCH(QString, linkAt);
    QFETCH(bool, wipe);
    const QString outside = path(QStringLiteral("Documents"));
    const QStringList files { "a.txt", ".hidden", "sub/b.txt", "sub/c.txt", "sub/deeper/d.txt" };
    for (const QString &name : files)
        QVERIFY(writeTestFile(outside + QLatin1Char('/') + name, name.toUtf8()));
    const QString root = path(QStringLiteral("tree"));
    if (linkAt.isEmpty()) {
        QVERIFY(QFile::link(outside, root));
    } else {
        QVERIFY(writeTestFile(root + QStringLiteral("/sub/file"), "f"));
        // Makes the folders that lead to the link but not the link's own name, which has to be
        // free for the next line.
        QVERIFY(QDir().mkpath(QFileInfo(root + QLatin1Char('/') + linkAt).path()));
        QVERIFY(QFile::link(outside, root + QLatin1Char('/') + linkAt));
        QVERIFY(QFile::link(outside + QStringLiteral("/a.txt"), root + QStringLiteral("/sub/filelink")));
    }

    // A link is removed as a link: the folder goes whole, what the link leads to stays whole.
    const bool removed = FileUtils::removeDir(root, wipe);
    // The documents are compared before the result of the call, so that damage to them is reported
    // first even when the removal failed as well.
    for (const QString &name : files)
        QCOMPARE(readTestFile(outside + QLatin1Char('/') + name), name.toUtf8());
    QVERIFY(removed);
    QVERIFY(!QFileInfo::exists(root));
    // QFileInfo::exists asks about a link's target and is false for one that leads nowhere. This
    // second question would find such a link still standing under the name.
    QVERIFY(!QFileInfo(root).isSymLink());
}

void TestFileUtils::removeFolderDoesNotWipe()
{
    // A second hard link shows whether the shared content was overwritten.
    const QString folder = path(QStringLiteral("folder"));
    QVERIFY(writeTestFile(folder + QStringLiteral("/data"), "keep me"));
    // Both names lead to the same content, and the second stays when the folder goes. An overwrite
    // made through the first name would be read through this one.
    QCOMPARE(::link(QFile::encodeName(folder + QStringLiteral("/data")).constData(),
                 QFile::encodeName(path(QStringLiteral("twin"))).constData()),
        0);
    // Wiping is asked for, yet the path is a folder: removeFile takes it away with its content and
    // does not overwrite that content.
    QVERIFY(FileUtils::removeFile(folder, true));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(readTestFile(path(QStringLiteral("twin"))), QByteArray("keep me"));

    QVERIFY(writeTestFile(path(QStringLiteral("single")), "wipe me"));
    QCOMPARE(::link(QFile::encodeName(path(QStringLiteral("single"))).constData(),
                 QFile::encodeName(path(QStringLiteral("twin2"))).constData()),
        0);
    // The opposite for a single file: removePath with the same flag overwrites before it removes.
    // The twin keeps its 7 bytes in length, but they no longer read "wipe me".
    QVERIFY(FileUtils::removePath(path(QStringLiteral("single")), true));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("single"))));
    QVERIFY(readTestFile(path(QStringLiteral("twin2"))) != QByteArray("wipe me"));
    QCOMPARE(readTestFile(path(QStringLiteral("twin2"))).size(), 7);
}

void TestFileUtils::removeLinkLeavesTarget()
{
    QVERIFY(writeTestFile(path(QStringLiteral("target/f")), "f"));
    QVERIFY(QFile::link(path(QStringLiteral("target")), path(QStringLiteral("dirlink"))));
    QVERIFY(QFile::link(path(QStringLiteral("target/f")), path(QStringLiteral("filelink"))));
    // The flag asks for wiping, but a link has no content of its own. Only the link may go, and
    // the file reached through it must still read "f".
    QVERIFY(FileUtils::removeFile(path(QStringLiteral("dirlink")), true));
    QVERIFY(FileUtils::removeFile(path(QStringLiteral("filelink")), true));
    QVERIFY(!QFileInfo(path(QStringLiteral("dirlink"))).isSymLink());
    QVERIFY(!QFileInfo(path(QStringLiteral("filelink"))).isSymLink());
    QCOMPARE(readTestFile(path(QStringLiteral("target/f"))), QByteArray("f"));
}

void TestFileUtils::removeDelayedRunsOnPool()
{
    QVERIFY(writeTestFile(path(QStringLiteral("later/x")), "x"));
    QVERIFY(writeTestFile(path(QStringLiteral("one")), "1"));
    QVERIFY(writeTestFile(path(QStringLiteral("two")), "2"));
    FileUtils::removeDelayed(path(QStringLiteral("later")), false);
    FileUtils::removeListAsync({ path(QStringLiteral("one")), path(QStringLiteral("two")) }, false);
    // Both calls hand their work to the global pool and may return before it is done. Without
    // waiting, the checks could find the files still there.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("later"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("one"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("two"))));
}

void TestFileUtils::isWritableFolder()
{
    QVERIFY(FileUtils::isWritableFolder(dir->path()));
    // Whatever the function does to find out whether it can write must leave no entry behind in
    // the folder it was asked about.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(writeTestFile(path(QStringLiteral("plain")), "p"));
    QVERIFY(!FileUtils::isWritableFolder(path(QStringLiteral("plain"))));
    QVERIFY(!FileUtils::isWritableFolder(path(QStringLiteral("plain/below"))));
    QVERIFY(!FileUtils::mkpath(path(QStringLiteral("plain/below"))));
}

void TestFileUtils::sizesOfFoldersAndLists()
{
    const QString root = path(QStringLiteral("sized"));
    QVERIFY(writeTestFile(root + QStringLiteral("/a"), QByteArray(100, 'a')));
    QVERIFY(writeTestFile(root + QStringLiteral("/sub/b"), QByteArray(20, 'b')));
    QVERIFY(writeTestFile(root + QStringLiteral("/.hidden"), QByteArray(1000, 'h')));
    QVERIFY(writeTestFile(root + QStringLiteral("/.hd/c"), QByteArray(1000, 'c')));
    QVERIFY(writeTestFile(path(QStringLiteral("outside/big")), QByteArray(5000, 'o')));
    QVERIFY(QFile::link(path(QStringLiteral("outside")), root + QStringLiteral("/dirlink")));
    QVERIFY(QFile::link(path(QStringLiteral("outside/big")), root + QStringLiteral("/filelink")));
    // The link to the big file counts with its target's 5000 bytes. The link to a folder is not
    // entered, which would add the same 5000 again, and the hidden file and the hidden folder with
    // 1000 bytes each are left out.
    QCOMPARE(FileUtils::folderSize(root), qint64(100 + 20 + 5000));
    QCOMPARE(FileUtils::fileSizeOrZero(root), qint64(0));
    QCOMPARE(FileUtils::fileSizeOrZero(root + QStringLiteral("/a")), qint64(100));
    QCOMPARE(FileUtils::fileSizeOrZero(path(QStringLiteral("missing"))), qint64(0));
    const QStringList list { root + QStringLiteral("/sub"), root + QStringLiteral("/a"), QStringLiteral("."),
        QStringLiteral(".."), path(QStringLiteral("missing")) };
    // 20 bytes in the folder and 100 in the file. The entries "." and ".." add nothing, though
    // they name real folders, and the missing path counts as 0 without spoiling the sum.
    QCOMPARE(FileUtils::listSize(list), qint64(120));
    int type = 0;
    QCOMPARE(FileUtils::getFileSystemType(root, type), int(FileUtils::Done));
    QCOMPARE(type, 1);
}

void TestFileUtils::copyWithEvents()
{
    // 200003 bytes with an ending unlike the rest: a copy that worked in blocks and lost or
    // repeated the last, shorter one would be noticed.
    const QByteArray content = QByteArray(200000, 'z') + "end";
    QVERIFY(writeTestFile(path(QStringLiteral("source")), content));
    QVERIFY(writeTestFile(path(QStringLiteral("target")), "old and longer than nothing"));
    QCOMPARE(FileUtils::copyWithEvents(path(QStringLiteral("source")), path(QStringLiteral("target"))),
        int(FileUtils::Copied));
    QCOMPARE(readTestFile(path(QStringLiteral("target"))), content);

    LogCapture log;
    QCOMPARE(FileUtils::copyWithEvents(path(QStringLiteral("missing")), path(QStringLiteral("target2"))),
        int(FileUtils::SourceNotOpened));
    // The source is a plain file, so nothing can be opened below it. The source itself opens well,
    // and the answer must name the other side as the one that failed.
    QCOMPARE(FileUtils::copyWithEvents(path(QStringLiteral("source")), path(QStringLiteral("source/below"))),
        int(FileUtils::TargetNotOpened));
    QCOMPARE(log.count('E', QStringLiteral("error opening")), 2);
}

void TestFileUtils::conflictCopyName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file") << "report.txt" << false << "report (conflict 2026-03-04 050607).txt";
    QTest::newRow("two dots") << "a.tar.gz" << false << "a.tar (conflict 2026-03-04 050607).gz";
    QTest::newRow("no extension") << "README" << false << "README (conflict 2026-03-04 050607)";
    QTest::newRow("leading dot") << ".bashrc" << false << ".bashrc (conflict 2026-03-04 050607)";
    // The same name given as a file would be split at its dot into "v1" and ".2"; a folder keeps
    // it whole in front of the marker.
    QTest::newRow("folder with a dot") << "v1.2" << true << "v1.2 (conflict 2026-03-04 050607)";
}

void TestFileUtils::conflictCopyName()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(QString, expected);
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::LocalTime);
    QCOMPARE(FileUtils::conflictCopyName(name, when, 1, folder), expected);
}

// In most rows the file system's type settles the answer by itself. For the CIFS and SMB rows the
// type is not enough, and the options tell whether the server's own owners and modes come through.
void TestFileUtils::drivesThatKeepNoOwners_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("noOwners");
    QTest::newRow("ext4") << "ext4"
                          << "rw,relatime" << false;
    QTest::newRow("vfat") << "vfat"
                          << "rw,fmask=0022" << true;
    QTest::newRow("exFAT") << "exfat"
                           << "rw" << true;
    QTest::newRow("NTFS, ntfs3") << "ntfs3"
                                 << "rw" << true;
    // Both this type and the next row's come from FUSE and carry user_id and group_id options, so
    // these options cannot be what tells the two apart; the type name is.
    QTest::newRow("NTFS, ntfs-3g") << "fuseblk"
                                   << "rw,user_id=0,group_id=0,allow_other" << true;
    QTest::newRow("another FUSE file system") << "fuse.sshfs"
                                              << "rw,user_id=0,group_id=0" << false;
    // An option alone says nothing: these keep each file's owner (as each /run/user/<uid> does).
    QTest::newRow("tmpfs mounted with uid=") << "tmpfs"
                                             << "rw,uid=1000,mode=700" << false;
    QTest::newRow("mounted with umask=") << "ext4"
                                         << "rw,umask=000" << false;
    QTest::newRow("CIFS without the Unix extensions") << "cifs"
                                                      << "rw,vers=3.0,uid=1000,nounix" << true;
    QTest::newRow("CIFS with the Unix extensions") << "cifs"
                                                   << "rw,vers=1.0,unix" << false;
    QTest::newRow("SMB 3.1.1 with POSIX extensions") << "smb3"
                                                     << "rw,vers=3.1.1,posix" << false;
}

void TestFileUtils::drivesThatKeepNoOwners()
{
    // Every entry there shows the mount's owner and modes, as a file open to all does here.
    QFETCH(QString, type);
    QFETCH(QString, options);
    QFETCH(bool, noOwners);
    const QString drive = path(QStringLiteral("drive"));
    QVERIFY(QDir().mkpath(drive + QStringLiteral("/inner")));
    const QString file = drive + QStringLiteral("/inner/config.dat");
    QVERIFY(writeTestFile(file, "x"));
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0777) == 0);
    FakeDrives drives(path(QStringLiteral("fake")));
    // The root has to be in the list as well, so that paths outside the drive belong to a file
    // system that keeps owners.
    QVERIFY(drives.mount(QStringLiteral("/dev/sda1"), QStringLiteral("/"), QStringLiteral("ext4")));
    QVERIFY(drives.mount(QStringLiteral("/dev/sdb1"), drive, type, options));
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    // Kept in a variable so the descriptor is closed before the comparison: a failing QCOMPARE
    // returns from the function at once.
    const bool found = FileUtils::keepsNoOwners(fd);
    ::close(fd);
    QCOMPARE(found, noOwners);
    // The same mode 0777 is read in two ways. On a drive that keeps no owners it says nothing
    // about this file, which passes as the program's own; elsewhere it means that others may
    // really write to it.
    QCOMPARE(FileUtils::ownershipOf(file, false), noOwners ? int(FileUtils::OwnEntry) : int(FileUtils::OthersMayWrite));
    // Beside the drive, the folder it is mounted in keeps its owners.
    QVERIFY(QDir().mkpath(drive + QStringLiteral("-beside")));
    // The name begins with the drive's whole path, as "drive-beside" does with "drive". A search
    // for the mount that compared only beginnings would count this folder as part of the drive.
    QVERIFY(::chmod(QFile::encodeName(drive + QStringLiteral("-beside")).constData(), 0777) == 0);
    QCOMPARE(FileUtils::ownershipOf(drive + QStringLiteral("-beside"), true), int(FileUtils::OthersMayWrite));
}

void TestFileUtils::tmpfsWithAnOwnerKeepsEachFilesOwner()
{
    if (::geteuid() != 0)
        QSKIP("a tmpfs is mounted by root only");
    const QString drive = path(QStringLiteral("run-user"));
    // A real mount this time, which carries uid= among its options like a drive without owners
    // might. It stays in place as long as this object lives.
    const Tmpfs mount(drive, QStringLiteral("uid=%1,mode=700").arg(::geteuid()));
    if (!mount.mounted)
        QSKIP(qPrintable(mount.reason));
    // Another account's file there, open to all.
    const QString planted = drive + QStringLiteral("/config.dat");
    QVERIFY(writeTestFile(planted, "x"));
    QVERIFY(::chmod(QFile::encodeName(planted).constData(), 0666) == 0);
    QVERIFY(::chown(QFile::encodeName(planted).constData(), 65534, 65534) == 0);
    const int fd = ::open(QFile::encodeName(planted).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const bool noOwners = FileUtils::keepsNoOwners(fd);
    ::close(fd);
    QVERIFY(!noOwners);
    // The file's owner is the one given by chown and not the one in the mount option, so the
    // planted file must be recognised as another account's.
    QCOMPARE(FileUtils::ownershipOf(planted, false), int(FileUtils::OtherOwner));
}

// The second column is what openPlainFile reports about the entry. Only a plain file of the user's
// own is opened; each other row must be refused with its own reason, and a missing file is not
// made, not even for writing.
void TestFileUtils::plainFilesOpenWithoutWaiting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("found");
    QTest::newRow("plain file") << "file" << int(FileUtils::OwnEntry);
    QTest::newRow("missing") << "none" << int(FileUtils::NoEntry);
    QTest::newRow("FIFO") << "fifo" << int(FileUtils::WrongKind);
    QTest::newRow("link to a file") << "link" << int(FileUtils::LinkEntry);
    QTest::newRow("folder") << "folder" << int(FileUtils::WrongKind);
}

void TestFileUtils::plainFilesOpenWithoutWaiting()
{
    QFETCH(QString, kind);
    QFETCH(int, found);
    const QString target = path(QStringLiteral("target"));
    QVERIFY(writeTestFile(target, "content"));
    const QString name = path(QStringLiteral("index.dat"));
    if (kind == QLatin1String("file"))
        QVERIFY(writeTestFile(name, "content"));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0666) == 0);
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(target, name));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(name));
    // Each of these would wait for a writer without O_NONBLOCK: the test would never end.
    for (const QIODevice::OpenMode mode : { QIODevice::ReadOnly, QIODevice::WriteOnly }) {
        QFile file(name);
        int seen = -1;
        QCOMPARE(FileUtils::openPlainFile(file, mode, &seen), found == FileUtils::OwnEntry);
        QCOMPARE(seen, found);
        if (found == FileUtils::OwnEntry && mode == QIODevice::ReadOnly)
            QCOMPARE(file.readAll(), QByteArray("content"));
    }
    // In the link's row this shows that the open for writing did not reach through the link to the
    // file behind it.
    QCOMPARE(readTestFile(target), QByteArray("content"));
}

void TestFileUtils::lockFilesAreTheProgramsOwn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("used");
    QTest::newRow("missing: made") << "none" << true;
    QTest::newRow("the user's own") << "file" << true;
    QTest::newRow("a hard link to the user's file") << "hard link" << false;
    QTest::newRow("a link") << "link" << false;
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("another account's, private folder") << "other" << false;
    QTest::newRow("another account's, in the group's folder") << "group member" << true;
    // Every file there shows the mount's owner.
    QTest::newRow("another account's, on a drive that keeps no owners") << "no owners" << true;
}

void TestFileUtils::lockFilesAreTheProgramsOwn()
{
    QFETCH(QString, kind);
    QFETCH(bool, used);
    const bool asRoot = ::geteuid() == 0;
    const bool othersFile
        = kind == QLatin1String("other") || kind == QLatin1String("group member") || kind == QLatin1String("no owners");
    if (othersFile && !asRoot)
        QSKIP("another account's file is made by root only");
    const QString folder = path(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray folderName = QFile::encodeName(folder);
    if (kind == QLatin1String("group member")) {
        // The owner id of -1 leaves the owner as it is and changes only the group. The
        // set-group-ID bit in the mode that follows makes this a folder whose new entries take
        // over its group.
        QVERIFY(::chown(folderName.constData(), uid_t(-1), 65530) == 0);
        QVERIFY(::chmod(folderName.constData(), 02775) == 0);
    }
    const QString secret = path(QStringLiteral("secret"));
    QVERIFY(writeTestFile(secret, "the user's alone"));
    QVERIFY(::chmod(QFile::encodeName(secret).constData(), 0600) == 0);
    const QString lock = folder + QStringLiteral("/.journal.lock");
    const QByteArray lockName = QFile::encodeName(lock);
    if (kind == QLatin1String("file")) {
        QVERIFY(writeTestFile(lock, QByteArray()));
        QVERIFY(::chmod(lockName.constData(), 0600) == 0);
    } else if (kind == QLatin1String("hard link")) {
        // The lock's name and the secret are now the same file, so any change made to the lock,
        // its mode included, would be made to the secret.
        QVERIFY(::link(QFile::encodeName(secret).constData(), lockName.constData()) == 0);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(secret, lock));
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(lockName.constData(), 0600) == 0);
    } else if (othersFile) {
        QVERIFY(writeTestFile(lock, QByteArray()));
        QVERIFY(::chmod(lockName.constData(), 0664) == 0);
        // For the group member the file has the folder's own group, 65530. In the other two kinds
        // its group is 65531, which does not connect it with the folder.
        QVERIFY(::chown(lockName.constData(), 65531, kind == QLatin1String("group member") ? 65530 : 65531) == 0);
    }
    FakeDrives drives(path(QStringLiteral("fake")));
    if (kind == QLatin1String("no owners")) {
        QVERIFY(drives.mount(QStringLiteral("/dev/sda1"), QStringLiteral("/"), QStringLiteral("ext4")));
        // The option names the same id, 65531, that was given to the file, as such a drive shows
        // one owner for all of its files.
        QVERIFY(
            drives.mount(QStringLiteral("/dev/sdb1"), folder, QStringLiteral("vfat"), QStringLiteral("rw,uid=65531")));
    }
    struct stat before;
    // Taken before the call, so the mode can be compared afterwards. Only in the row with nothing
    // at the name is there no earlier state, and no comparison is made.
    const bool existed = ::lstat(lockName.constData(), &before) == 0;
    QString refusal;
    bool made = false;
    // Refusal and success must agree: without a descriptor there is a text that names the file,
    // with one the text is empty. The last argument reports that the file was made by this very
    // call.
    const int fd = FileUtils::openLockFile(lock, 0666, FileUtils::LockOpen::MakeMissing, &refusal, &made);
    QCOMPARE(fd >= 0, used);
    if (fd >= 0)
        ::close(fd);
    QCOMPARE(made, kind == QLatin1String("none"));
    QCOMPARE(refusal.isEmpty(), used);
    if (!used)
        QVERIFY2(refusal.contains(QDir::toNativeSeparators(lock)), qPrintable(refusal));
    // Its mode is the program's to set only when it made the file.
    struct stat after;
    QVERIFY(::lstat(lockName.constData(), &after) == 0);
    // A lock file that was already there keeps its mode, whether it was used or refused, although
    // the call names 0666.
    if (existed)
        QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(readTestFile(secret), QByteArray("the user's alone"));
    struct stat secretState;
    QVERIFY(::stat(QFile::encodeName(secret).constData(), &secretState) == 0);
    QCOMPARE(int(secretState.st_mode & 07777), 0600);
    // Never made where a missing one is only looked for.
    QVERIFY(QFile::remove(lock));
    // The line above has cleared the name in each row, since the first call made the file where
    // none stood. Removing the link or the hard link there took away only that name and left the
    // secret in place.
    QCOMPARE(FileUtils::openLockFile(lock, 0666, FileUtils::LockOpen::ExistingOnly), -1);
    QVERIFY(!QFile::exists(lock));
}

void TestFileUtils::sharedFoldersMadeTakeTheGroup()
{
    if (::geteuid() != 0)
        QSKIP("the group of a shared folder is given by root only");
    const QString vault = path(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(vault));
    QVERIFY(::chown(QFile::encodeName(vault).constData(), uid_t(-1), 65530) == 0);
    // Without the set-group-ID bit, new folders in here would not take over the group by
    // themselves. mkSharedPath has to hand it on.
    QVERIFY(::chmod(QFile::encodeName(vault).constData(), 0775) == 0);
    // A umask of 022 takes the group's right to write from whatever is newly made: 0775 would
    // become 0755. The check below therefore shows that the function sets the mode itself.
    const mode_t mask = ::umask(022);
    const bool made = FileUtils::mkSharedPath(vault + QStringLiteral("/ab/cd"));
    ::umask(mask);
    // Checked only after the old umask is back: a failing QVERIFY returns at once and would leave
    // the changed one to the cases that follow.
    QVERIFY(made);
    // Both levels are looked at, as the one call makes two folders and the upper one needs the
    // group just as much as the last.
    for (const QString &folder : { vault + QStringLiteral("/ab"), vault + QStringLiteral("/ab/cd") }) {
        struct stat info;
        QVERIFY(::stat(QFile::encodeName(folder).constData(), &info) == 0);
        QCOMPARE(int(info.st_gid), 65530);
        QVERIFY2(info.st_mode & S_IWGRP, qPrintable(folder));
    }
}

KW_TEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
