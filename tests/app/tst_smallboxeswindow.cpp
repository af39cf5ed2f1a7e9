// Boxes that refuse or tell a small thing, in real windows on an X server (ctest runs this under
// Xvfb), reached as the user reaches them: a password changed to itself, a new vault inside
// another vault's folder, a vault's drive pulled while it is open or its folder replaced by a copy
// or by another vault, a change kept when another program took the lock, a vault another copy took
// over while this one was stopped, a write through the mount cut by the lock, and a password
// change whose restore notes stay under the old password. Each is saved as a PNG in the build
// tree and checked not to be blank.

#include "restorerecovery.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultlisttestutil.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>

#include <functional>

#include <unistd.h>

using namespace VaultListTest;

class TestSmallBoxesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxes_data();
    void boxes();
};

void TestSmallBoxesWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestSmallBoxesWindow::boxes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text"); // "@" stands for the folder or file named
    QTest::newRow("same password") << "same password"
                                   << "The new password is the same as your current password, so your password was "
                                      "not changed. Please enter a different new password.";
    QTest::newRow("new vault inside a vault")
        << "inside a vault"
        << "The folder \"@\" lies inside the folder of the vault V, so no vault can be made there. Choose a folder "
           "outside it.";
    QTest::newRow("drive pulled") << "drive pulled"
                                  << "The drive of the vault \"V\" was removed while the vault was open. Nothing "
                                     "more is written to the vault, and the changes not saved yet are kept in this "
                                     "program: put the drive back, and they are saved to it. Until then, do not exit "
                                     "the program.";
    QTest::newRow("taken over while stopped")
        << "taken over"
        << "Another copy of the program took the vault V over while this program was stopped or had lost its lock, "
           "and changes it now. The changes made here that are not saved yet are kept in this program while it "
           "runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault "
           "is open here read-only.";
    QTest::newRow("a copy at the vault's path")
        << "copy at the path"
        << "The folder @ of the vault \"V\" was replaced by another copy of the vault while the vault was open. "
           "Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder "
           "the vault was opened from back at @, and they are saved to it. Until then, do not exit the program.";
    QTest::newRow("another vault at the vault's path")
        << "other vault at the path"
        << "The folder @ of the vault \"V\" was replaced by the folder of another vault while the vault was open. "
           "Nothing of \"V\" is written there, and its changes not saved yet are kept in this program: put the "
           "vault's own folder back at @, and they are saved to it. Until then, do not exit the program.";
    // "@" the host and time of the other copy.
    QTest::newRow("own changes, the lock taken by another")
        << "lock taken"
        << "The vault \"V\" could not be saved.\n\nAnother copy of the program (on @) is changing the vault V. It "
           "is open here read-only until that copy closes it. Until this program writes the vault again, the "
           "changes made here are kept only while it runs.\n\nChanges made in this vault since it was last saved "
           "are not on its drive, and may be lost if you exit now.\n\nTo keep them, choose Go Back, make room on "
           "that drive or check that it is attached and can be written to, then choose Exit again.";
    QTest::newRow("write cut by the lock") << "cut write"
                                           << "@ was being written through the folder in My Vaults when the vault "
                                              "was locked: check that it is whole.";
    QTest::newRow("restore notes left under the old password")
        << "restore notes left"
        << "Your password has been changed.\n\nThe program's notes of past restores could not be written under the "
           "new password. Until a restore completes again, a restore cut short is not finished at the next start: "
           "its note is set aside and named to you, and nothing it names is moved or removed.";
}

void TestSmallBoxesWindow::boxes()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    VaultListHome home;
    QVERIFY(home.ok);
    home.window->resize(1000, 650);
    home.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(home.window.get()));

    QImage shot;
    const QString name = kind;
    const auto grab = ScriptedDialogs::act([&](QDialog *dialog) {
        shot = grabShownTo(
            dialog, QStringLiteral(KW_SCREENSHOT_DIR "/") + QString(name).replace(QLatin1Char(' '), '_') + ".png");
        dialog->accept();
    });
    ScriptedDialogs dialogs;
    if (kind == QLatin1String("same password")) {
        dialogs << changeAnswer(firstPassword(), firstPassword(), QString()) << grab << ScriptedDialogs::closed();
        home.window->on_actionChange_Password_triggered();
    } else if (kind == QLatin1String("inside a vault")) {
        const QString folder = home.vaultFolder("V") + QStringLiteral("/New one");
        text.replace(QLatin1Char('@'), folder);
        dialogs << ScriptedDialogs::paths({ folder }) << grab;
        home.window->newVault(CipherAes128);
    } else if (kind == QLatin1String("drive pulled") || kind.endsWith(QLatin1String("at the path"))) {
        // As the vault's heartbeat tells it once it found its folder gone, or another at its path.
        VYNVault *vault = VYNFileSystem::instance()->findVaultByName(QStringLiteral("V"));
        QVERIFY(vault);
        const QString folder = home.vaultFolder("V");
        const QString aside = folder + QStringLiteral(".aside");
        const QString other = home.vaultFolder("W");
        std::function<void()> putBack = [] {};
        if (kind != QLatin1String("drive pulled")) {
            QVERIFY(QDir().rename(folder, aside));
            if (kind.startsWith(QLatin1String("copy"))) {
                QCOMPARE(QProcess::execute("cp", { "-a", aside, folder }), 0);
                putBack = [=] {
                    QDir(folder).removeRecursively();
                    QDir().rename(aside, folder);
                };
            } else {
                QVERIFY(QDir().rename(other, folder));
                putBack = [=] {
                    QDir().rename(folder, other);
                    QDir().rename(aside, folder);
                };
            }
            text.replace(QLatin1Char('@'), QDir::toNativeSeparators(folder));
        }
        home.window->connectVault(vault);
        dialogs << grab;
        emit vault->driveRemoved(vault);
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs.texts().isEmpty(), 5000);
        putBack();
    } else if (kind == QLatin1String("taken over")) {
        // As the vault's heartbeat tells it once it yielded with a change of its own unsaved.
        VYNVault *vault = VYNFileSystem::instance()->findVaultByName(QStringLiteral("V"));
        QVERIFY(vault);
        vault->addFolder(QStringLiteral("Made here"));
        QVERIFY(vault->isSaveNeeded());
        vault->noteYieldedForTests();
        home.window->connectVault(vault);
        dialogs << grab;
        emit vault->writeAccessChanged(vault, VaultWriteLock::HeldElsewhere);
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs.texts().isEmpty(), 5000);
    } else if (kind == QLatin1String("restore notes left")) {
        // A restore's pending note that cannot be written again: a folder at its temporary name.
        const QString file = RestoreRecovery::recordFile(AppHome::settingsFolder());
        RestoreRecovery::Record record;
        record.folder = home.path("Gone");
        QVERIFY(RestoreRecovery::writeRecord(file, record, keyOf(firstPassword())));
        QVERIFY(QDir().mkpath(file + QStringLiteral(".tmp/blocked")));
        dialogs << changeAnswer(firstPassword(), secondPassword()) << grab;
        home.window->on_actionChange_Password_triggered();
    } else if (kind == QLatin1String("lock taken")) {
        // A change made here, then the lock file removed and taken by another copy: Exit asks.
        VYNVault *vault = VYNFileSystem::instance()->findVaultByName(QStringLiteral("V"));
        QVERIFY(vault);
        vault->addFolder(QStringLiteral("unsaved"));
        QVERIFY(QFile::remove(home.vaultFolder("V") + QLatin1Char('/') + VaultWriteLock::fileName()));
        VaultWriteLock other;
        QCOMPARE(other.take(home.vaultFolder("V")), VaultWriteLock::Held);
        QVERIFY(vault->isWrittenElsewhere());
        vault->heartbeat();
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        text.replace(QLatin1Char('@'),
            QStringLiteral("%1, since %2")
                .arg(QString::fromUtf8(host), QLocale().toString(vault->writerSince(), QLocale::ShortFormat)));
        dialogs << grab;
        QVERIFY(!home.window->exitDespiteUnsavedVaults());
        QVERIFY(vault->isLoaded() && vault->findChild(QStringLiteral("unsaved")));
        other.release();
        QTRY_VERIFY_WITH_TIMEOUT((vault->heartbeat(), vault->holdsWriteLock()), 5000);
        QCOMPARE(vault->saveIfNeeded(), 0);
    } else {
        // As the logon after the lock names it.
        const QString cut = QStringLiteral("V/a rather long folder name/notes.txt");
        text.replace(QLatin1Char('@'), cut);
        home.window->noteLockStopped(text);
        dialogs << grab;
        home.window->showLockStoppedNotices();
    }
    QVERIFY2(dialogs.texts().contains(text), qPrintable(dialogs.texts().join('|')));
    QVERIFY(markedPixels(shot, shot.rect()) > 300);
}

KW_TEST_MAIN(TestSmallBoxesWindow)
#include "tst_smallboxeswindow.moc"
