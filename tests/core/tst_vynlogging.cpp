/*
 * Checks the logger: the layout of a line, level filtering, nested and very long lines, the log
 * file's permissions, what is refused as a log file, and two threads writing at once. The level
 * and the log file belong to the whole process, so a test that raises the level sets it back to
 * Info, and one that needs a file names its own. The order is setLogFileName(), then
 * startLogging(), then the log lines. Output is read back through LogCapture, from the file, or
 * from standard output redirected into a file.
 */
#include "fakedrives.h"
#include "testmain.h"
#include "testutil.h"
#include "vynlogging.h"

#include <QtTest>

#include <sys/stat.h>

#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

// Sends standard output to a file while it lives; nothing of the test framework may print meanwhile.
class StdoutToFile
{
public:
    explicit StdoutToFile(const QString &path)
    {
        // Text still in the buffer belongs to the old output. Without the flush it would end up in
        // the file.
        std::fflush(stdout);
        // Keeps a second descriptor for the real output, the only way back once descriptor 1 has
        // been replaced.
        saved = ::dup(1);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        ::close(fd);
    }
    ~StdoutToFile()
    {
        // Buffered lines have to reach the file before descriptor 1 is switched back, or they
        // would appear on the real output.
        std::fflush(stdout);
        ::dup2(saved, 1);
        ::close(saved);
    }

private:
    int saved = -1;
};

QStringList fileLines(const QString &path)
{
    // The newline at the end of the file would add an empty last entry. Skipping empty parts keeps
    // the list size equal to the number of lines with text.
    return QString::fromUtf8(readTestFile(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Writes a line of its own while the caller's line is still being put together.
QString nestedMessage()
{
    LOG_INFO << "inner";
    return QStringLiteral("value");
}

// Always twelve characters, such as 09:30:00.123. The tests that cut lines at position 12 or 15
// rely on that.
const QString kTime = QStringLiteral("\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d");

}

class TestVYNLogging : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay first: Qt Test runs the slots in this order, and later tests switch logging on
    // for the whole process.
    void startWithEmptyNameStaysOff();
    void debugAppearsOnlyAfterSetLogLevel();
    void lineLayout_data();
    void lineLayout();
    void levelLetters_data();
    void levelLetters();
    void debugSpacing();
    void messageLoggedInsideArgument();
    void longLineIsWrittenWhole_data();
    void longLineIsWrittenWhole();
    void hiddenLineIsNotComposed();
    void unwritableFileStillReachesStdout();
    void appendsToExistingLog();
    void logIsTheUsersAlone_data();
    void logIsTheUsersAlone();
    void refusesWhatIsNotTheUsers_data();
    void refusesWhatIsNotTheUsers();
    void logOnADriveThatKeepsNoOwners();
    void twoThreadsNeverInterleave();
    void levelNames();
    void platformInfo();

private:
    // One folder for all tests of the class, so each test uses file names of its own or removes
    // what an earlier row left.
    QTemporaryDir dir;
};

void TestVYNLogging::startWithEmptyNameStaysOff()
{
    setLogFileName(QString());
    startLogging();
    QVERIFY(!isLoggingActive());
    QCOMPARE(logLevel(), int(Info));
}

void TestVYNLogging::debugAppearsOnlyAfterSetLogLevel()
{
    LogCapture log;
    LOG_DEBUG << "hidden debug";
    QVERIFY(log.lines().isEmpty());
    setLogLevel(Debug);
    LOG_DEBUG << "shown debug";
    // Back to Info before the checks, as a failing one would leave the function with Debug still
    // set. The third message shows that the change also works downwards.
    setLogLevel(Info);
    LOG_DEBUG << "hidden again";
    QCOMPARE(log.lines().size(), 1);
    QCOMPARE(log.count('D', QStringLiteral("shown debug")), 1);
}

void TestVYNLogging::lineLayout_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no folder") << QByteArray("plain.cpp") << QStringLiteral("plain.cpp");
    QTest::newRow("relative levels") << QByteArray("src/core/deep/file.cpp") << QStringLiteral("file.cpp");
    QTest::newRow("absolute") << QByteArray("/abs/x.cpp") << QStringLiteral("x.cpp");
    QTest::newRow("null") << QByteArray() << QString();
}

void TestVYNLogging::lineLayout()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    LogCapture log;
    // Called directly and not through a macro, so that file and line can be chosen. The "%1" has
    // to come out unchanged, which shows that the message is not used as a format.
    logStream(Info, file.isNull() ? nullptr : file.constData(), 42, "function") << "msg %1";
    QCOMPARE(log.lines().size(), 1);
    // The function name does not appear in the line. For the null file the name is simply empty,
    // leaving two blanks between "I" and "42". The blank at the end is the one QDebug puts after
    // each item.
    const QRegularExpression pattern(QLatin1Char('^') + kTime + QStringLiteral(" I ")
        + QRegularExpression::escape(shown) + QStringLiteral(" 42 msg %1 $"));
    QVERIFY2(pattern.match(log.lines().first()).hasMatch(), qPrintable(log.lines().first()));
}

void TestVYNLogging::levelLetters_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("letter");
    // Indexed by the level's number, so the letters must stand in the order of the enum, from
    // Trace at 0 to Fatal at 5.
    const char letters[] = "TDIWEF";
    for (int level = Trace; level <= Fatal; ++level)
        QTest::newRow(qPrintable(logLevelName(level))) << level << QString(QLatin1Char(letters[level]));
}

void TestVYNLogging::levelLetters()
{
    QFETCH(int, level);
    QFETCH(QString, letter);
    LogCapture log;
    // The lowest threshold, so that all six levels get through. Fatal is just another line here
    // and does not end the program.
    setLogLevel(Trace);
    VYNLOG(level) << "x";
    setLogLevel(Info);
    QCOMPARE(log.lines().size(), 1);
    // Skips the twelve characters of the time and takes the letter with the blank on either side.
    QCOMPARE(log.lines().first().mid(12, 3), QStringLiteral(" %1 ").arg(letter));
}

void TestVYNLogging::debugSpacing()
{
    LogCapture log;
    LOG_INFO << "count" << 5;
    // A QString is printed in quotes with inner quotes escaped, while the plain literal before it
    // is not.
    LOG_INFO << "name" << QStringLiteral("a \"b\"");
    const QStringList lines = log.lines();
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].endsWith(QStringLiteral(" count 5 ")), qPrintable(lines[0]));
    QVERIFY2(lines[1].endsWith(QStringLiteral(" name \"a \\\"b\\\"\" ")), qPrintable(lines[1]));
}

void TestVYNLogging::messageLoggedInsideArgument()
{
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        LOG_INFO << "outer" << nestedMessage() << i;
    const QStringList lines = log.lines();
    // Three rounds of two lines. The inner line comes first each time, because the outer one is
    // written when its statement ends, and neither may spill into the other.
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines[0].endsWith(QStringLiteral(" inner ")));
    QVERIFY2(lines[1].endsWith(QStringLiteral(" outer \"value\" 0 ")), qPrintable(lines[1]));
    QVERIFY(lines[5].endsWith(QStringLiteral(" outer \"value\" 2 ")));
}

void TestVYNLogging::longLineIsWrittenWhole_data()
{
    QTest::addColumn<bool>("nested");
    QTest::newRow("alone") << false;
    // The inner line comes while the outer one has passed the stream's buffer.
    QTest::newRow("a log call inside it") << true;
}

void TestVYNLogging::longLineIsWrittenWhole()
{
    QFETCH(bool, nested);
    // A file for each row, as lines are appended and those of the first row would be counted in
    // the second.
    const QString filePath = dir.filePath(nested ? QStringLiteral("nested.log") : QStringLiteral("long.log"));
    setLogFileName(filePath);
    QVERIFY(startLogging());
    const QString long1(20000, QLatin1Char('a'));
    const QString long2(40000, QLatin1Char('b'));
    {
        LogCapture log;
        if (nested)
            LOG_INFO << long1 << nestedMessage() << long2 << "end";
        else
            LOG_INFO << long1 << long2 << "end";
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), nested ? 2 : 1);
        const QString expected = "\"" + long1 + (nested ? "\" \"value\" \"" : "\" \"") + long2 + "\" end ";
        QVERIFY(lines.last().endsWith(expected));
    }
    const QStringList written = fileLines(filePath);
    QCOMPARE(written.size(), nested ? 2 : 1);
    QVERIFY(written.last().endsWith(QStringLiteral(" end ")));
    // 20,000 and 40,000 letters make 60,000, and the time, quotes and "end" take the line above
    // that. A line cut at some buffer size would be shorter.
    QVERIFY(written.last().size() > 60000);
}

void TestVYNLogging::hiddenLineIsNotComposed()
{
    // The mount logs on every request: a line below the threshold must cost no formatting.
    LogCapture log;
    int composed = 0;
    // Counts how often the argument is evaluated, which stands for the cost of composing a line.
    const auto text = [&] {
        ++composed;
        return QStringLiteral("costly");
    };
    LOG_DEBUG << "hidden" << text();
    QCOMPARE(composed, 0);
    // One statement, as the macro is used after an if: the else belongs to the if.
    bool elseTaken = false;
    if (composed != 0)
        LOG_DEBUG << text();
    else
        elseTaken = true;
    QVERIFY(elseTaken);
    setLogLevel(Debug);
    LOG_DEBUG << "shown" << text();
    setLogLevel(Info);
    // Exactly one: the shown line evaluates its argument once, and neither the hidden line nor the
    // branch not taken did.
    QCOMPARE(composed, 1);
    QCOMPARE(log.count('D', QStringLiteral("shown \"costly\"")), 1);
}

void TestVYNLogging::unwritableFileStillReachesStdout()
{
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("plain")), "p"));
    // The folder part is a plain file, so the log cannot be created there.
    setLogFileName(dir.filePath(QStringLiteral("plain/app.log")));
    startLogging();
    // Logging counts as active even without its file, since standard output still gets the lines.
    QVERIFY(isLoggingActive());
    const QString out = dir.filePath(QStringLiteral("stdout1.txt"));
    {
        // The braces end the redirection before the file is read and before a check could print
        // into it.
        StdoutToFile redirect(out);
        LOG_INFO << "still on stdout";
    }
    const QStringList lines = fileLines(out);
    QVERIFY2(lines.size() == 1, qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY(lines.first().endsWith(QStringLiteral(" still on stdout ")));
    QCOMPARE(readTestFile(dir.filePath(QStringLiteral("plain"))), QByteArray("p"));
}

void TestVYNLogging::appendsToExistingLog()
{
    const QString logFile = dir.filePath(QStringLiteral("existing.log"));
    QVERIFY(writeTestFile(logFile, "old line\n"));
    QCOMPARE(::chmod(QFile::encodeName(logFile).constData(), 0600), 0); // as an earlier run leaves it
    setLogFileName(logFile);
    startLogging();
    LOG_INFO << "new line";
    const QStringList lines = fileLines(logFile);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("old line"));
    // The name of this source file is part of the expected line, so renaming it means changing the
    // pattern here and in the thread test.
    const QRegularExpression pattern(QStringLiteral("^%1 I tst_vynlogging.cpp \\d+ new line $").arg(kTime));
    QVERIFY2(pattern.match(lines[1]).hasMatch(), qPrintable(lines[1]));
}

void TestVYNLogging::logIsTheUsersAlone_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new log") << false;
    QTest::newRow("own log of an earlier run") << true;
}

void TestVYNLogging::logIsTheUsersAlone()
{
    QFETCH(bool, existing);
    const QString logFile = dir.filePath(QStringLiteral("private.log"));
    // The rows share the folder, so the file of the row before has to go.
    QFile::remove(logFile);
    if (existing) {
        QVERIFY(writeTestFile(logFile, "old line\n"));
        QCOMPARE(::chmod(QFile::encodeName(logFile).constData(), 0600), 0);
    }
    // A usual, permissive mask: a file created with 0666 would end up as 0644. The 0600 expected
    // below must therefore come from the logger. The mask applies to the whole process and is
    // restored right after the file is made.
    const mode_t old = ::umask(022);
    setLogFileName(logFile);
    startLogging();
    ::umask(old);
    LOG_INFO << "a line";
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(logFile).constData(), &info), 0);
    // Masks out the file type and keeps the permission bits, including set-user-ID, set-group-ID
    // and sticky.
    QCOMPARE(int(info.st_mode & 07777), 0600);
    QCOMPARE(fileLines(logFile).size(), existing ? 2 : 1);
}

void TestVYNLogging::refusesWhatIsNotTheUsers_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("link to a file of the user's") << "link";
    QTest::newRow("second name of a file of the user's") << "hard link";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("own log readable by others") << "0644";
    QTest::newRow("own log writable by the group") << "0620";
    QTest::newRow("another account's log, 0666") << "other";
}

// Whatever stands at the log's name and is not a plain file of the user's alone gets no line,
// and what it leads to is left as it was.
void TestVYNLogging::refusesWhatIsNotTheUsers()
{
    QFETCH(QString, planted);
    QTemporaryDir place;
    const QString logFile = place.filePath(QStringLiteral("app.log"));
    const QString mine = place.filePath(QStringLiteral("mine.txt"));
    QVERIFY(writeTestFile(mine, "the user's\n"));
    const QByteArray name = QFile::encodeName(logFile);
    if (planted == QLatin1String("link")) {
        QVERIFY(QFile::link(mine, logFile));
    } else if (planted == QLatin1String("hard link")) {
        // A hard link is a regular file with the right owner and passes for the log in every way
        // but its link count, which is 2.
        QCOMPARE(::link(QFile::encodeName(mine).constData(), name.constData()), 0);
    } else if (planted == QLatin1String("fifo")) {
        // Opening a FIFO just for writing waits until someone reads from it, so startLogging() has
        // to return here and not hang.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else {
        QVERIFY(writeTestFile(logFile, "the user's\n"));
        const bool other = planted == QLatin1String("other");
        // Just this row is skipped without root; the others run under any account.
        if (other && ::geteuid() != 0)
            QSKIP("giving a file to another account needs root");
        if (other)
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        // The row's name is the mode in octal: "0644" read in base 8 is 420, which is 0644 again.
        QCOMPARE(::chmod(name.constData(), other ? 0666 : mode_t(planted.toInt(nullptr, 8))), 0);
    }
    struct stat before;
    // lstat looks at the link itself, where stat would follow it to mine.txt.
    QCOMPARE(::lstat(name.constData(), &before), 0);

    setLogFileName(logFile);
    QVERIFY(!startLogging());
    // Logged although starting failed: the line must not reach the refused file by a later route
    // either.
    LOG_INFO << "a line naming the user's files";

    QCOMPARE(readTestFile(mine), QByteArray("the user's\n"));
    struct stat after;
    QCOMPARE(::lstat(name.constData(), &after), 0);
    // st_mode holds the type as well as the permissions, so this also notices a link or FIFO
    // replaced by a regular file, or a mode tightened on the way.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    // Reading the FIFO would wait for a writer, and the link's target has been checked through
    // mine.txt already.
    if (S_ISREG(after.st_mode))
        QCOMPARE(readTestFile(logFile), QByteArray("the user's\n"));
}

void TestVYNLogging::logOnADriveThatKeepsNoOwners()
{
    // The program folder on a FAT stick: every entry shows the mount's modes, 0755 here.
    QTemporaryDir place;
    const QString drive = place.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(drive));
    const QString logFile = drive + QStringLiteral("/app.log");
    QVERIFY(writeTestFile(logFile, "earlier\n"));
    // On an ordinary file system a log open to others is refused, as the test above shows. Here
    // the same kind of mode must be accepted, because the mount table says vfat.
    QCOMPARE(::chmod(QFile::encodeName(logFile).constData(), 0755), 0);
    FakeDrives drives(place.filePath(QStringLiteral("fake")));
    // fmask takes bits away from 0777, and 0777 without 0022 is the 0755 set above.
    QVERIFY(drives.mount(QStringLiteral("/dev/sdb1"), drive, QStringLiteral("vfat"), QStringLiteral("rw,fmask=0022")));
    setLogFileName(logFile);
    QVERIFY(startLogging());
    LOG_INFO << "a line on the stick";
    QCOMPARE(fileLines(logFile).size(), 2);
}

void TestVYNLogging::twoThreadsNeverInterleave()
{
    const QString logFile = dir.filePath(QStringLiteral("threads.log"));
    setLogFileName(logFile);
    startLogging();
    const int perThread = 2000;
    const QString a(300, QLatin1Char('a'));
    const QString b(300, QLatin1Char('b'));
    const QString out = dir.filePath(QStringLiteral("stdout2.txt"));
    {
        StdoutToFile redirect(out);
        // The text goes in as a const char pointer so that it is printed without quotes, as the
        // pattern below expects. The temporary byte array lives until the end of the statement.
        auto writer = [perThread](const QString &text) {
            for (int i = 0; i < perThread; ++i)
                LOG_ERROR << text.toLatin1().constData() << i;
        };
        std::thread first(writer, a);
        std::thread second(writer, b);
        // Both threads must be done before the block ends and standard output is switched back.
        first.join();
        second.join();
    }
    const QStringList fromFile = fileLines(logFile);
    const QStringList fromStdout = fileLines(out);
    QCOMPARE(fromFile.size(), 2 * perThread);
    // The same lines in the same order: a message has to go to both places in one step, or the
    // threads could swap between the two.
    QCOMPARE(fromStdout, fromFile);
    // A whole line holds 300 equal letters and one number. Mixed letters or two joined lines do
    // not match.
    const QRegularExpression whole(QStringLiteral("^%1 E tst_vynlogging.cpp \\d+ (a{300}|b{300}) \\d+ $").arg(kTime));
    int countA = 0;
    for (const QString &line : fromFile) {
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line.left(200)));
        countA += line.contains(a) ? 1 : 0;
    }
    // Each of the 4000 lines matched one of the two texts, so 2000 with the first leave 2000 for
    // the second.
    QCOMPARE(countA, perThread);
}

void TestVYNLogging::levelNames()
{
    QCOMPARE(logLevelName(Trace), QStringLiteral("Trace"));
    QCOMPARE(logLevelName(Fatal), QStringLiteral("Fatal"));
    // Numbers just outside 0 to 5 give an empty name and are not used as an index.
    QCOMPARE(logLevelName(6), QString());
    QCOMPARE(logLevelName(-1), QString());
    // Blanks around the name and its case do not matter.
    QCOMPARE(logLevelFromName(QStringLiteral("  WARNING\t")), int(Warning));
    QCOMPARE(logLevelFromName(QStringLiteral("trace")), int(Trace));
    QCOMPARE(logLevelFromName(QStringLiteral("fatal")), int(Fatal));
    // An unknown name means Debug, not an error.
    QCOMPARE(logLevelFromName(QStringLiteral("verbose")), int(Debug));
}

void TestVYNLogging::platformInfo()
{
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    LogCapture log;
    LogPlatformInfo();
    const QStringList lines = log.lines('I');
    QCOMPARE(lines.size(), 6);
    // Position 15 is just behind the time and the level letter, where the file name stands.
    for (const QString &line : lines)
        QVERIFY(line.mid(15).startsWith(QStringLiteral("vynlogging ")));
    QCOMPARE(log.count('I', QStringLiteral("Application name: \"VYNKeepwell\"")), 1);
    QCOMPARE(log.count('I', QStringLiteral("Organisation :")), 1);
    QCOMPARE(log.count('I', QStringLiteral("Home folder:")), 1);
    QCOMPARE(log.count('I', QStringLiteral("Data location:")), 1);
    QCOMPARE(log.count('I', QStringLiteral("Document location:")), 1);
}

KW_TEST_GUILESS_MAIN(TestVYNLogging)
#include "tst_vynlogging.moc"
