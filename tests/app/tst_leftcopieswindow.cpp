// An opened copy that a crashed run left changed, met by the next start in a real window on an X
// server (ctest runs this under Xvfb): kept through the start-up sweep, then written back at the
// logon; kept and offered when its file is gone, kept for a later logon when its folder cannot be
// read; told either way. Each box is saved as a PNG in the build tree.

#include "fileutils.h"
#include "logonfixture.h"
#include "readonlybind.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vynfile.h"
#include "vynfilewatcher.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QScreen>

#include <sys/mount.h>
#include <sys/stat.h>

using namespace LogonTest;

namespace {

// The window started, shown and logged on; the dialogs the logon shows answered with before, then
// the next one saved as screenshot, answered, and its text given. Null when the logon or the box
// did not come.
std::unique_ptr<MainWindow> logOnToBox(
    const QString &screenshot, QString &text, const QList<ScriptedDialogs::Answer> &before = {})
{
    auto window = startWindow();
    window->resize(1000, 650);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    QImage shot;
    ScriptedDialogs dialogs;
    for (const ScriptedDialogs::Answer &answer : before)
        dialogs << answer;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        shot = grabShownTo(box, QStringLiteral(KW_SCREENSHOT_DIR "/") + screenshot);
        box->accept();
    });
    logOn(*window);
    if (!browserShown(*window) || !QTest::qWaitFor([&dialogs] { return dialogs.pending() == 0; }, 15000))
        return nullptr;
    text = dialogs.records.last().text;
    if (markedPixels(shot, shot.rect()) <= 300) {
        qWarning("the box saved as %s shows nothing", qPrintable(screenshot));
        return nullptr;
    }
    return window;
}

}

class TestLeftCopiesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void changedCopyIsToldAtLogon_data();
    void changedCopyIsToldAtLogon();
    void uncheckedRootNamesEachCopy();
};

void TestLeftCopiesWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestLeftCopiesWindow::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
}

void TestLeftCopiesWindow::changedCopyIsToldAtLogon_data()
{
    QTest::addColumn<QString>("meanwhile"); // what happens to the vault before the next logon
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("screenshot");
    QTest::addColumn<bool>("keptInReadOnly"); // a read-only folder chosen for the offered copy
    QTest::newRow("written back") << ""
                                  << "written back"
                                  << "left_copy_written_back.png" << false;
    QTest::newRow("its file deleted") << "deleted"
                                      << "changed or removed elsewhere"
                                      << "left_copy_offered.png" << false;
    QTest::newRow("its file deleted, a read-only folder chosen") << "deleted"
                                                                 << "could not be put in"
                                                                 << "left_copy_not_moved.png" << true;
    QTest::newRow("its file changed since") << "changed"
                                            << "kept beside its file"
                                            << "left_copy_beside.png" << false;
    QTest::newRow("its folder unreadable") << "unreadable"
                                           << "could not be written back"
                                           << "left_copy_still_held.png" << false;
}

void TestLeftCopiesWindow::changedCopyIsToldAtLogon()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, told);
    QFETCH(QString, screenshot);
    QFETCH(bool, keptInReadOnly);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    const VYNFileSystemEntry &entry = entries.first();
    QVERIFY(FileUtils::setTempPath(setup.home.tempPath() + QStringLiteral("/VYN Keepwell")));
    const QString tempRoot = FileUtils::tempPath();
    QString folderIndex;
    {
        // What the crashed run left: the copy, saved by its editor, and the watcher's note of
        // what it was when it was last in the vault.
        VaultSetup stored(entry.path, entry.key, entry.name);
        QVERIFY(stored.open(entry.key) && stored.vault->load() == VYNException::NoError);
        const QString source = setup.home.path() + QStringLiteral("/letter.txt");
        QVERIFY(writeTestFile(source, "the letter"));
        auto *folder = stored.vault->findContainerByPath("/a");
        QVERIFY(folder);
        folderIndex = VYNItemContainer::getIndexFilePhysicalName(folder, false);
        VYNFile *file = folder->addFile(source);
        file->encrypt(source);
        QCOMPARE(stored.vault->save(), int(VYNException::NoError));
        VYNFileWatcher running;
        running.tempFolder = tempRoot;
        const QString path = running.prepareCopyPath(file);
        QVERIFY(!path.isEmpty());
        file->decrypt(path);
        running.addFile(path, file);
        const QString ledger = running.ledgerPath();
        const QByteArray noted = readTestFile(ledger);
        QVERIFY(!noted.isEmpty());
        running.removeFile(path);
        QVERIFY(writeTestFile(path, "the letter, edited before the crash"));
        QCOMPARE(FileUtils::setModificationTime(path, QDateTime::currentDateTime().addSecs(60)), 0);
        QVERIFY(writeTestFile(ledger, noted));
        running.tempFolder.clear(); // the crash: nothing more of it is written
        if (meanwhile == QLatin1String("deleted")) {
            QVERIFY(folder->removeItem(QStringLiteral("letter.txt")));
            QCOMPARE(stored.vault->save(), int(VYNException::NoError));
        }
        if (meanwhile == QLatin1String("changed")) {
            // Dated before the copy's edit, as another machine's clock may have it.
            QVERIFY(writeTestFile(source, "the letter, changed elsewhere"));
            QCOMPARE(FileUtils::setModificationTime(source, QDateTime::currentDateTime()), 0);
            file->encrypt(source);
            QCOMPARE(stored.vault->save(), int(VYNException::NoError));
        }
    }
    if (meanwhile == QLatin1String("unreadable")) {
        QByteArray damaged = readTestFile(folderIndex);
        for (int i = damaged.size() / 2; i < damaged.size(); ++i)
            damaged[i] = char(damaged[i] ^ 0x5a);
        QVERIFY(writeTestFile(folderIndex, damaged));
    }

    QString text;
    QList<ScriptedDialogs::Answer> before;
    std::unique_ptr<ReadOnlyBind> readOnly;
    if (keptInReadOnly) {
        const QString chosen = setup.home.path() + QStringLiteral("/chosen");
        QVERIFY(QDir().mkpath(chosen));
        readOnly = std::make_unique<ReadOnlyBind>(chosen);
        KW_NEED_READONLY(*readOnly);
        before << ScriptedDialogs::buttonText(QStringLiteral("Choose a Folder..."))
               << ScriptedDialogs::paths({ chosen });
    }
    const auto window = logOnToBox(screenshot, text, before);
    QVERIFY(window);
    QVERIFY2(text.contains(told) && text.contains(QStringLiteral("V/a/letter.txt")), qPrintable(text));

    QStringList held;
    QDirIterator it(tempRoot + QStringLiteral(".held"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The program's own notes of the copies it keeps are no copies.
        if (!it.next().section(QLatin1Char('/'), -1).startsWith(QStringLiteral("opened")))
            held << it.filePath();
    }
    VYNItem *back = rootVault("V")->findItem("/a/letter.txt");
    if (meanwhile == QLatin1String("changed")) {
        // Both: the vault's version under the name, the edit beside it, the box naming where.
        QVERIFY(back);
        QCOMPARE(
            decryptedContent(back, setup.home.path() + "/out/letter.txt"), QByteArray("the letter, changed elsewhere"));
        auto *folder = rootVault("V")->findContainerByPath("/a");
        VYNItem *beside = nullptr;
        for (int i = 0; i < folder->childCount(); ++i) {
            if (folder->childAt(i)->getName().startsWith(QStringLiteral("letter (conflict ")))
                beside = folder->childAt(i);
        }
        QVERIFY(beside);
        QVERIFY2(text.contains(beside->getName()), qPrintable(text));
        QCOMPARE(decryptedContent(beside, setup.home.path() + "/out/beside.txt"),
            QByteArray("the letter, edited before the crash"));
        QVERIFY2(held.isEmpty(), qPrintable(held.join(QLatin1Char(' '))));
    } else if (meanwhile.isEmpty()) {
        QVERIFY(back);
        QCOMPARE(decryptedContent(back, setup.home.path() + "/out/letter.txt"),
            QByteArray("the letter, edited before the crash"));
        // Nothing plain of it is left anywhere.
        QVERIFY2(held.isEmpty(), qPrintable(held.join(QLatin1Char(' '))));
    } else {
        // Kept, and named with where it is.
        QCOMPARE(held.size(), 1);
        QCOMPARE(readTestFile(held.first()), QByteArray("the letter, edited before the crash"));
        QVERIFY2(text.contains(held.first()), qPrintable(text));
    }
    QVERIFY(!QFileInfo::exists(tempRoot + QStringLiteral("/") + rootVault("V")->getUuid().toString()));
}

// Nothing can be made beside the temp root an earlier run left (its parent read-only), so no copy
// in it can be told from a changed one: it is kept whole, and the logon names each copy in it by
// its own place.
void TestLeftCopiesWindow::uncheckedRootNamesEachCopy()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    const QString parent = setup.home.tempPath();
    const QString tempRoot = parent + QStringLiteral("/VYN Keepwell");
    QVERIFY(QDir().mkpath(parent) && ::mkdir(QFile::encodeName(tempRoot).constData(), 0700) == 0);
    const QString vaultCopies = tempRoot + QLatin1Char('/') + entries.first().id.toString() + QStringLiteral("/V");
    const QStringList copies { vaultCopies + QStringLiteral("/a/letter.txt"),
        vaultCopies
            + QStringLiteral("/a/b/Minutes of the yearly meeting of the allotment association, with the "
                             "treasurer's report and the plans for the new shed.odt") };
    for (const QString &copy : copies)
        QVERIFY(writeTestFile(copy, "edited before the crash"));
    const QByteArray rootName = QFile::encodeName(tempRoot);
    if (::geteuid() != 0 || ::mount(rootName.constData(), rootName.constData(), nullptr, MS_BIND, nullptr) != 0)
        QSKIP("a bind mount needs root");
    const auto unbind = qScopeGuard([&rootName] { ::umount2(rootName.constData(), MNT_DETACH); });
    ReadOnlyBind readOnly(parent, true);
    KW_NEED_READONLY(readOnly);

    QString text;
    auto window = logOnToBox(QStringLiteral("left_copies_unchecked.png"), text);
    QVERIFY(window);
    QVERIFY2(text.contains(QStringLiteral("could not be checked")), qPrintable(text));
    for (const QString &copy : copies)
        QVERIFY2(text.contains(copy), qPrintable(text));
    window.reset();
    for (const QString &copy : copies)
        QCOMPARE(readTestFile(copy), QByteArray("edited before the crash"));
}

KW_TEST_MAIN(TestLeftCopiesWindow)
#include "tst_leftcopieswindow.moc"
