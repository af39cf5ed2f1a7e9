// A restore killed during its copy or after its swap, and the next start: no copy of the vault is
// left beside it, the vault is entirely the old or entirely the restored one, and the user is told
// once. Under an X server (ctest runs this under Xvfb) each box is saved as a PNG in the build tree.

#include "backup.h"
#include "killshim.h"
#include "logonfixture.h"
#include "restorerecovery.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vyndatastream.h"
#include "vynfile.h"
#include "vynsettings.h"

#include <QMap>
#include <QMessageBox>
#include <QProcess>

#include <sys/stat.h>

using namespace LogonTest;

namespace {

// The vault's top-level names, as the loaded tree holds them.
QStringList topNames(VYNVault *vault)
{
    QStringList names;
    for (int i = 0; vault && i < vault->childCount(); ++i)
        names << vault->childAt(i)->getName();
    names.sort();
    return names;
}

// The window, shown when there is an X server to show it on.
std::unique_ptr<MainWindow> shownWindow()
{
    auto window = startWindow();
    if (window && QGuiApplication::platformName() == QLatin1String("xcb")) {
        window->resize(1000, 650);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
    }
    return window;
}

bool addFile(VYNVault *vault, const QString &scratch, const QString &name)
{
    const QString plain = scratch + QLatin1Char('/') + name;
    if (!writeTestFile(plain, name.toUtf8()))
        return false;
    vault->addFile(plain)->encrypt(plain);
    return vault->save() == VYNException::NoError;
}

}

class TestCutRestoreWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void nextStartSettlesIt_data();
    void nextStartSettlesIt();
    void unlistedRestoreKilledAtEachStep_data();
    void unlistedRestoreKilledAtEachStep();
    void whatNoRestoreNotedIsLeft_data();
    void whatNoRestoreNotedIsLeft();
    void listedRestoreKilledAtItsFirstFsyncs_data();
    void listedRestoreKilledAtItsFirstFsyncs();
    void settledRecordPutBackIsSetAside_data();
    void settledRecordPutBackIsSetAside();
};

void TestCutRestoreWindow::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestCutRestoreWindow::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
}

void TestCutRestoreWindow::nextStartSettlesIt_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("damaged"); // the restored copy loses a stored file before the next start
    QTest::addColumn<bool>("restored"); // the vault afterwards: the restored one, else the old
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("screenshot");
    QTest::addColumn<bool>("inside"); // restored as into a vault folder that is a mount point
    QTest::newRow("killed during the copy") << "copy" << false << false << "before it was complete"
                                            << "restore_cut_during_copy.png" << false;
    QTest::newRow("killed right after the swap") << "swap" << false << true << "The restore was finished"
                                                 << "restore_cut_finished.png" << false;
    QTest::newRow("killed after the swap, the copy not whole") << "swap" << true << false << "put back as it was"
                                                               << "restore_cut_put_back.png" << false;
    QTest::newRow("killed while the finished restore removed the old folder")
        << "cleanup" << false << true << "That removal is finished now"
        << "restore_cut_cleanup.png" << false;
    QTest::newRow("killed during the copy into a vault folder that is a mount point")
        << "copy" << false << false << "before it was complete"
        << "restore_cut_inside_copy.png" << true;
    QTest::newRow("killed after the moves in a vault folder that is a mount point")
        << "swap" << false << true << "are kept in"
        << "restore_cut_inside_moved.png" << true;
}

void TestCutRestoreWindow::nextStartSettlesIt()
{
    QFETCH(QString, moment);
    QFETCH(bool, damaged);
    QFETCH(bool, restored);
    QFETCH(QString, told);
    QFETCH(QString, screenshot);
    QFETCH(bool, inside);
    LogonHome setup;
    const VYNFileSystemEntry entry = setup.setUp().first();
    const QString scratch = setup.home.path();
    const QString backupRoot = scratch + QStringLiteral("/Backup");
    QString backup;
    // The key the backup seals the vault key with, as at a logon.
    VaultServices::setMasterKey(VYNKey::fromPassword(password(), false));
    {
        VaultSetup stored(entry.path, entry.key, entry.name);
        QVERIFY(stored.open(entry.key) && stored.vault->load() == VYNException::NoError);
        QVERIFY(addFile(stored.vault, scratch, QStringLiteral("backed.txt")));
        Backup engine;
        QCOMPARE(engine.backupVault(stored.vault, backupRoot, false, 5, &backup), int(Backup::Copied));
        // Changed since the backup.
        QVERIFY(addFile(stored.vault, scratch, QStringLiteral("late.txt")));
    }
    const QStringList oldNames { "a", "backed.txt", "late.txt" };
    const QStringList restoredNames { "a", "backed.txt" };

    QProcess restore;
    restore.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    restore.start(QStringLiteral(RESTORE_CRASH_HELPER),
        { backup, entry.path, moment, inside ? QStringLiteral("inside") : QStringLiteral("beside"),
            RestoreRecovery::recordFile(AppHome::settingsFolder()) });
    QVERIFY(restore.waitForStarted());
    restore.write((password() + QStringLiteral("\n")).toUtf8());
    restore.closeWriteChannel();
    QVERIFY(restore.waitForFinished(60000));
    QCOMPARE(restore.exitStatus(), QProcess::CrashExit);
    const QDir beside(QFileInfo(entry.path).absolutePath());
    const QStringList filter { QFileInfo(entry.path).fileName() + QStringLiteral(".*") };
    const QStringList ownInside { QStringLiteral(".keepwell-*") };
    QCOMPARE(beside.entryList(filter, QDir::AllEntries | QDir::Hidden).size(), inside ? 0 : 1);
    if (inside)
        QCOMPARE(
            QDir(entry.path).entryList(ownInside, QDir::AllEntries | QDir::Hidden).size(), moment == "copy" ? 1 : 2);
    if (damaged) {
        QDirIterator stored(entry.path, QDir::Files, QDirIterator::Subdirectories);
        bool removed = false;
        while (!removed && stored.hasNext()) {
            const QString path = stored.next();
            const QString name = QFileInfo(path).fileName();
            if (name.size() == 32 && !path.contains(QStringLiteral("/idx/")))
                removed = QFile::remove(path);
        }
        QVERIFY(removed);
    }

    const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
    auto window = shownWindow();
    QVERIFY(window);
    QImage shot;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        if (onScreen)
            shot = grabShownTo(box, QStringLiteral(KW_SCREENSHOT_DIR "/") + screenshot);
        box->accept();
    }) << ScriptedDialogs::buttonTextOr("Later", 0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QThreadPool::globalInstance()->waitForDone();

    // Nothing of the restore is left beside the vault folder, and the vault is one whole.
    QCOMPARE(beside.entryList(filter, QDir::AllEntries | QDir::Hidden), QStringList());
    // Inside, what the vault held before is kept where the user was told it is.
    if (inside)
        QCOMPARE(QDir(entry.path).entryList(ownInside, QDir::AllEntries | QDir::Hidden).size(), restored ? 1 : 0);
    VYNVault *vault = rootVault(entry.name);
    QVERIFY(vault && vault->isLoaded());
    QCOMPARE(topNames(vault), restored ? restoredNames : oldNames);
    QString damage;
    QVERIFY2(Backup::checkStoredFiles(vault, &damage), qPrintable(damage));
    // Told once, in the window; stored data of the old folder that the restored indexes do not
    // name may be offered back after it, and is left for later.
    QVERIFY(!dialogs.records.isEmpty() && dialogs.records.size() <= 2);
    QVERIFY2(dialogs.records.first().text.contains(told), qPrintable(dialogs.records.first().text));
    if (dialogs.records.size() == 2)
        QVERIFY(dialogs.records.last().buttons.join(' ').contains("Later"));
    if (onScreen)
        QVERIFY(markedPixels(shot, shot.rect()) > 300);
}

void TestCutRestoreWindow::unlistedRestoreKilledAtEachStep_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("killed at each rename") << "rename";
    QTest::newRow("killed at each fsync") << "fsync";
}

// A restore of a vault the list does not hold, killed at each of its renames or fsyncs, and the
// next start: the vault is there whole as restored, or not at all with nothing of it left, and
// the user is told which.
void TestCutRestoreWindow::unlistedRestoreKilledAtEachStep()
{
    QFETCH(QString, kind);
    if (!killShimUsable())
        QSKIP("the kill shim cannot be preloaded in a sanitizer build");
    int finishedTold = 0;
    int cutTold = 0;
    bool ended = false;
    const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
    QMap<QString, QImage> shots;
    for (int n = 1; n <= 500 && !ended; ++n) {
        LogonHome setup;
        setup.setUp();
        const QString scratch = setup.home.path();
        const QString backupRoot = scratch + QStringLiteral("/Backup");
        const QString into = scratch + QStringLiteral("/restored");
        QVERIFY(QDir().mkpath(into));
        VaultServices::setMasterKey(VYNKey::fromPassword(password(), false));
        {
            // Backed up, then gone from the list and the disk.
            const VYNFileSystemEntry lost = setup.makeVault(QStringLiteral("Lost"));
            VaultSetup stored(lost.path, lost.key, lost.name);
            QVERIFY(stored.open(lost.key) && stored.vault->load() == VYNException::NoError);
            QVERIFY(addFile(stored.vault, scratch, QStringLiteral("backed.txt")));
            Backup engine;
            QString backup;
            QCOMPARE(engine.backupVault(stored.vault, backupRoot, false, 5, &backup), int(Backup::Copied));
            stored.vault->unload();
            QVERIFY(QDir(lost.path).removeRecursively());
        }

        QProcess restore;
        QProcessEnvironment environment = killAtEnvironment(kind, n);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        restore.setProcessEnvironment(environment);
        restore.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        restore.start(QStringLiteral(UNLISTED_RESTORE_HELPER), { backupRoot, into });
        QVERIFY(restore.waitForStarted());
        restore.write((password() + QStringLiteral("\n")).toUtf8());
        restore.closeWriteChannel();
        QVERIFY(restore.waitForFinished(60000));
        ended = restore.exitStatus() == QProcess::NormalExit;
        if (ended)
            QCOMPARE(restore.exitCode(), 0);
        const QString record = RestoreRecovery::recordFile(AppHome::settingsFolder());
        // Under way: a record that directs something (not one cut in its own removal), as the
        // next start reads it, with the settings the restore left.
        VYNSettings::instance()->setFileName(AppHome::configFile());
        QCOMPARE(VYNSettings::instance()->read(), int(VYNSettings::Done));
        RestoreRecovery::Record noted;
        const bool recorded = RestoreRecovery::readRecord(record, VYNKey::fromPassword(password(), false), &noted)
            == RestoreRecovery::RecordRead;

        auto window = startWindow();
        QVERIFY(window);
        if (onScreen) {
            window->resize(1000, 650);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        // A picture of the first box of each kind.
        const ScriptedDialogs::Answer look = ScriptedDialogs::act([&](QDialog *box) {
            const auto *message = qobject_cast<QMessageBox *>(box);
            const QString name = message && message->text().contains(QStringLiteral("was finished"))
                ? QStringLiteral("restore_unlisted_cut_finished.png")
                : QStringLiteral("restore_unlisted_cut.png");
            if (onScreen && !shots.contains(name))
                shots.insert(name, grabShownTo(box, QStringLiteral(KW_SCREENSHOT_DIR "/") + name));
            box->accept();
        });
        ScriptedDialogs dialogs;
        dialogs << look << look;
        logOn(*window);
        QVERIFY(browserShown(*window));
        QThreadPool::globalInstance()->waitForDone();

        const QString at = QStringLiteral("%1 %2: ").arg(kind).arg(n);
        const QStringList left = QDir(into).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        VYNVault *vault = rootVault(QStringLiteral("Lost"));
        if (vault) {
            // Whole as restored.
            QVERIFY2(vault->isLoaded(), qPrintable(at));
            QCOMPARE(topNames(vault), QStringList { "backed.txt" });
            QString damage;
            QVERIFY2(Backup::checkStoredFiles(vault, &damage), qPrintable(at + damage));
            QCOMPARE(left, QStringList { "Lost" });
        } else {
            // As before: no such vault, and nothing of its copy.
            QVERIFY2(left.isEmpty(), qPrintable(at + left.join(' ')));
        }
        // Told once when the restore was under way, else not at all.
        QCOMPARE(dialogs.records.size(), recorded ? 1 : 0);
        if (recorded) {
            const QString told = dialogs.records.first().text;
            QVERIFY2(told.contains(vault ? "was finished" : "cut short before it was complete"), qPrintable(at + told));
            ++(vault ? finishedTold : cutTold);
        }
        QVERIFY2(!QFileInfo::exists(record), qPrintable(at));
        window.reset();
    }
    QVERIFY(ended);
    QVERIFY(cutTold > 0);
    for (const QImage &shot : qAsConst(shots))
        QVERIFY(markedPixels(shot, shot.rect()) > 300);
    qInfo("%s: %d kills in the restore told as cut, %d as finished", qPrintable(kind), cutTold, finishedTold);
}

void TestCutRestoreWindow::listedRestoreKilledAtItsFirstFsyncs_data()
{
    QTest::addColumn<bool>("inside");
    QTest::newRow("beside the vault") << false;
    QTest::newRow("inside a vault folder that is a mount point") << true;
}

// A restore over a listed vault killed at each of its first fsyncs, before its copy begins: the
// next start leaves nothing at a restore's names and never tells a folder the restore made as
// one that no restore noted.
void TestCutRestoreWindow::listedRestoreKilledAtItsFirstFsyncs()
{
    QFETCH(bool, inside);
    if (!killShimUsable())
        QSKIP("the kill shim cannot be preloaded in a sanitizer build");
    int cutTold = 0;
    for (int n = 1; n <= 4; ++n) {
        LogonHome setup;
        const VYNFileSystemEntry entry = setup.setUp().first();
        const QString scratch = setup.home.path();
        VaultServices::setMasterKey(VYNKey::fromPassword(password(), false));
        QString backup;
        {
            VaultSetup stored(entry.path, entry.key, entry.name);
            QVERIFY(stored.open(entry.key) && stored.vault->load() == VYNException::NoError);
            Backup engine;
            QCOMPARE(engine.backupVault(stored.vault, scratch + QStringLiteral("/Backup"), false, 5, &backup),
                int(Backup::Copied));
        }
        QProcess restore;
        restore.setProcessEnvironment(killAtEnvironment(QStringLiteral("fsync"), n));
        restore.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        restore.start(QStringLiteral(RESTORE_CRASH_HELPER),
            { backup, entry.path, QStringLiteral("none"), inside ? QStringLiteral("inside") : QStringLiteral("beside"),
                RestoreRecovery::recordFile(AppHome::settingsFolder()) });
        QVERIFY(restore.waitForStarted());
        restore.write((password() + QStringLiteral("\n")).toUtf8());
        restore.closeWriteChannel();
        QVERIFY(restore.waitForFinished(60000));
        const QString at = QStringLiteral("fsync %1: ").arg(n);
        QVERIFY2(restore.exitStatus() == QProcess::CrashExit, qPrintable(at + "not killed"));

        auto window = startWindow();
        QVERIFY(window);
        ScriptedDialogs dialogs;
        dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
        logOn(*window);
        QVERIFY(browserShown(*window));
        QThreadPool::globalInstance()->waitForDone();
        for (const auto &told : qAsConst(dialogs.records)) {
            QVERIFY2(!told.text.contains("no restore of this program noted"), qPrintable(at + told.text));
            cutTold += told.text.contains("cut short before it was complete") ? 1 : 0;
        }
        QVERIFY2(RestoreRecovery::namedAsStaging(entry.path).isEmpty(),
            qPrintable(at + RestoreRecovery::namedAsStaging(entry.path).join(' ')));
        VYNVault *vault = rootVault(entry.name);
        QVERIFY2(vault && vault->isLoaded(), qPrintable(at));
        window.reset();
    }
    // A kill after the restore made its copy's folder: that folder was its own, and went.
    QVERIFY(cutTold > 0);
}

void TestCutRestoreWindow::whatNoRestoreNotedIsLeft_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("a record without the program's check") << "record"
                                                          << "does not carry this program's check"
                                                          << "restore_record_unproven.png";
    QTest::newRow("a folder named as a restore's old one") << "folder"
                                                           << "no restore of this program noted it"
                                                           << "restore_aside_unrecorded.png";
    QTest::newRow("a folder named as a restore's copy beside the vault") << "staging beside"
                                                                         << "named as the ones a restore copies into"
                                                                         << "restore_staging_unrecorded.png";
    QTest::newRow("a folder named as a restore's old one inside the vault") << "aside inside"
                                                                            << "no restore of this program noted it"
                                                                            << "restore_aside_inside_unrecorded.png";
    QTest::newRow("a folder named as a restore's copy inside the vault") << "staging inside"
                                                                         << "named as the ones a restore copies into"
                                                                         << "restore_staging_inside.png";
}

// What no restore of this program noted (a record without its check naming a folder of the
// user's, a folder of the user's named as a restore's old one) is left whole, and told in the
// window once.
void TestCutRestoreWindow::whatNoRestoreNotedIsLeft()
{
    QFETCH(QString, planted);
    QFETCH(QString, told);
    QFETCH(QString, screenshot);
    LogonHome setup;
    setup.setUp();
    const QString mine = planted == "record" ? setup.home.path() + QStringLiteral("/Projects")
        : planted == "folder"                ? setup.vaultFolder("V") + RestoreRecovery::asideSuffix()
        : planted == "staging beside"        ? setup.vaultFolder("V") + "." + QUuid::createUuid().toString() + ".tmp"
        : planted == "aside inside"          ? setup.vaultFolder("V") + "/.keepwell-before-restore-" + QString(32, 'a')
                                             : setup.vaultFolder("V") + "/.keepwell-restore-" + QString(32, 'a');
    QVERIFY(writeTestFile(mine + "/version.dat", "mine") && writeTestFile(mine + "/plan.txt", "plan"));
    if (planted == "record") {
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(mine).constData(), &info), 0);
        RestoreRecovery::Record record;
        record.vaultName = QStringLiteral("Projects");
        record.folder = mine;
        record.dev = info.st_dev;
        record.ino = info.st_ino;
        QVERIFY(RestoreRecovery::writeRecord(RestoreRecovery::recordFile(AppHome::settingsFolder()), record, VYNKey()));
    }

    const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
    auto window = shownWindow();
    QVERIFY(window);
    QImage shot;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        if (onScreen)
            shot = grabShownTo(box, QStringLiteral(KW_SCREENSHOT_DIR "/") + screenshot);
        box->accept();
    }) << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(readTestFile(mine + "/version.dat"), QByteArray("mine"));
    QCOMPARE(readTestFile(mine + "/plan.txt"), QByteArray("plan"));
    QVERIFY(!QFileInfo::exists(setup.vaultFolder("V") + "/plan.txt"));
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY2(dialogs.records.first().text.contains(told), qPrintable(dialogs.records.first().text));
    if (onScreen)
        QVERIFY(markedPixels(shot, shot.rect()) > 300);

    // Told once: the next logon says nothing more of it, and leaves it as it is.
    window.reset();
    resetFileSystemRoot();
    auto again = startWindow();
    QVERIFY(again);
    ScriptedDialogs later;
    later << ScriptedDialogs::button(0);
    logOn(*again);
    QVERIFY(browserShown(*again));
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY2(later.records.isEmpty(), qPrintable(later.records.isEmpty() ? QString() : later.records.first().text));
    QCOMPARE(readTestFile(mine + "/plan.txt"), QByteArray("plan"));
}

void TestCutRestoreWindow::settledRecordPutBackIsSetAside_data()
{
    QTest::addColumn<bool>("noteDropped"); // the settings file loses its note of settled restores
    QTest::newRow("put back") << false;
    QTest::newRow("put back, the settled note dropped from the settings") << true;
}

// A record the program settled (a restore finished, but cut before its record went), put back
// byte for byte once the vault left the list: set aside and told, its folder left whole.
void TestCutRestoreWindow::settledRecordPutBackIsSetAside()
{
    QFETCH(bool, noteDropped);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp({}, { setup.makeVault(QStringLiteral("Projects")) });
    const VYNFileSystemEntry projects = entries.last();
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(projects.path).constData(), &info), 0);
    RestoreRecovery::Record record;
    record.vaultName = projects.name;
    record.folder = projects.path;
    record.vaultId = projects.id;
    record.dev = info.st_dev;
    record.ino = info.st_ino;
    const QString file = RestoreRecovery::recordFile(AppHome::settingsFolder());
    QVERIFY(RestoreRecovery::writeRecord(file, record, VYNKey::fromPassword(password(), false)));
    const QByteArray bytes = readTestFile(file);
    {
        auto window = startWindow();
        QVERIFY(window);
        ScriptedDialogs dialogs;
        dialogs << ScriptedDialogs::button(0);
        logOn(*window);
        QVERIFY(browserShown(*window));
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(dialogs.records.size(), 1);
        QVERIFY2(dialogs.records.first().text.contains("was finished"), qPrintable(dialogs.records.first().text));
        QVERIFY(!QFileInfo::exists(file));
    }
    resetFileSystemRoot();
    LogonHome::writeList(entries.mid(0, entries.size() - 1));
    QVERIFY(writeTestFile(file, bytes));
    if (noteDropped) {
        QMap<QString, QVariant> values;
        {
            QFile config(AppHome::configFile());
            QVERIFY(config.open(QIODevice::ReadOnly));
            VYNDataStream in(&config);
            in >> values;
        }
        QVERIFY(values.remove(QStringLiteral("Settings/settledRestoreRecords")) == 1);
        QByteArray written;
        {
            VYNDataStream out(&written, QIODevice::WriteOnly);
            out << values;
        }
        QVERIFY(writeTestFile(AppHome::configFile(), written));
    }

    const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
    auto window = shownWindow();
    QVERIFY(window);
    QImage shot;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        if (onScreen)
            shot = grabShownTo(box, QStringLiteral(KW_SCREENSHOT_DIR "/restore_record_settled.png"));
        box->accept();
    }) << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFileInfo::exists(projects.path + "/version.dat"));
    QVERIFY(QFileInfo::exists(projects.path + "/index.dat"));
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY2(dialogs.records.first().text.contains("already settled"), qPrintable(dialogs.records.first().text));
    QVERIFY(!QFileInfo::exists(file));
    if (onScreen)
        QVERIFY(markedPixels(shot, shot.rect()) > 300);
}

KW_TEST_MAIN(TestCutRestoreWindow)
#include "tst_cutrestorewindow.moc"
