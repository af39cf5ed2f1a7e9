// A vault whose lock was lost while it held changes of its own, and which another program then
// took: a heartbeat later it reads as another's, but its changes are still this program's. No way
// out drops them: each asks, or keeps the vault loaded and tells.

#include "logonfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultwritelock.h"
#include "vynvault.h"

#include <QAbstractButton>
#include <QMessageBox>

using namespace LogonTest;

class TestWayOutOwnChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void lostLockKeepsTheChangesAtEveryWayOut_data();
    void lostLockKeepsTheChangesAtEveryWayOut();
    void conflictKeptInAReaderSaysWhereItIs();
};

void TestWayOutOwnChanges::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestWayOutOwnChanges::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    VYNVault::setTiming(VaultTiming());
}

void TestWayOutOwnChanges::lostLockKeepsTheChangesAtEveryWayOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("asks"); // Go Back / Exit Anyway, answered Go Back; else kept and told
    QTest::newRow("Exit") << "exit" << true;
    QTest::newRow("window close") << "close" << true;
    QTest::newRow("Lock") << "lock" << false;
    QTest::newRow("auto-lock") << "autolock" << false;
    QTest::newRow("Remove Vault") << "remove" << false;
    QTest::newRow("logout") << "logout" << true;
    QTest::newRow("a signal's end") << "signal" << false;
    QTest::newRow("the update's install") << "update" << true;
}

void TestWayOutOwnChanges::lostLockKeepsTheChangesAtEveryWayOut()
{
    QFETCH(QString, way);
    QFETCH(bool, asks);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    auto window = startWindow();
    window->show();
    logOn(*window);
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("W"));
    QVERIFY(vault && vault->holdsWriteLock());
    const QString dir = entries.at(1).path;

    vault->addFolder(QStringLiteral("unsaved"));
    QVERIFY(QFile::remove(dir + QLatin1Char('/') + VaultWriteLock::fileName()));
    VaultWriteLock other;
    QCOMPARE(other.take(dir), VaultWriteLock::Held);
    // Its save refused: the lock is gone.
    QCOMPARE(vault->save(), int(VYNException::WriteProtected));
    QVERIFY(vault->hasUnsavedOwnChanges());
    // One heartbeat: the lost lock reads as held elsewhere now.
    vault->heartbeat();
    QCOMPARE(vault->writeAccess(), int(VaultWriteLock::HeldElsewhere));
    QVERIFY(vault->hasUnsavedOwnChanges());

    if (way == QLatin1String("remove")) {
        window->showContainer(vault);
        window->selectedVault = vault;
    }
    // Yes to the removal's question, Go Back where it is offered, else the first button.
    ScriptedDialogs dialogs;
    for (int i = 0; i < 4; ++i) {
        dialogs << ScriptedDialogs::act([](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(box && !box->buttons().isEmpty());
            QAbstractButton *chosen = box->button(QMessageBox::Yes);
            for (QAbstractButton *button : box->buttons()) {
                if (!chosen && button->text() == QLatin1String("Go Back"))
                    chosen = button;
            }
            (chosen ? chosen : box->buttons().first())->click();
        });
    }
    LogCapture log;
    if (way == QLatin1String("exit"))
        window->on_actionExit_triggered();
    else if (way == QLatin1String("close"))
        QVERIFY(!window->close());
    else if (way == QLatin1String("lock"))
        window->on_actionLock_triggered();
    else if (way == QLatin1String("autolock")) {
        window->autoLockTimer->setInterval(1);
        window->timeout_timer();
    } else if (way == QLatin1String("remove"))
        window->on_actionRemove_Vault_triggered();
    else if (way == QLatin1String("logout"))
        QVERIFY(!window->sessionMayEnd(true));
    else if (way == QLatin1String("signal")) {
        // As the signal's notifier ends the run: the window closes unasked, then it goes.
        window->closeUnasked();
        window.reset();
    } else if (way == QLatin1String("update")) {
        // The question the installation asks before it closes the program.
        QVERIFY(!window->exitDespiteUnsavedVaults(QStringLiteral("The update is not installed.")));
    }

    QStringList told;
    for (const ScriptedDialogs::Record &record : qAsConst(dialogs.records)) {
        if (record.text.startsWith(QStringLiteral("The vault \"W\" could not be saved.")))
            told << record.text;
    }
    if (way == QLatin1String("signal")) {
        // No one there to answer a box: the log names it.
        bool named = false;
        for (const QString &line : log.lines('E'))
            named = named
                || (line.contains(QStringLiteral("at the end of the run")) && line.contains(QStringLiteral("W"))
                    && line.contains(QStringLiteral("could not be saved")));
        QVERIFY2(named, qPrintable(log.lines('E').join(QLatin1Char('\n'))));
    } else {
        QVERIFY2(told.size() == 1, qPrintable(dialogs.texts().join(QStringLiteral(" | "))));
        // Who writes it now, and where the change is.
        QVERIFY2(told.first().contains(QStringLiteral("Another copy of the program"))
                && told.first().contains(QStringLiteral("the changes made here are kept only while it runs")),
            qPrintable(told.first()));
        bool offered = false;
        for (const ScriptedDialogs::Record &record : qAsConst(dialogs.records))
            offered = offered || record.buttons.contains(QStringLiteral("Go Back"));
        QCOMPARE(offered, asks);
    }
    QVERIFY(vault->isLoaded());
    QVERIFY(vault->findChild(QStringLiteral("unsaved")));
    QVERIFY(vault->hasUnsavedOwnChanges());
    QVERIFY(VYNFileSystem::instance()->findChild(QStringLiteral("W")));

    // The other program lets go: this one takes the vault over, and the change reaches its folder.
    other.release();
    QTRY_VERIFY_WITH_TIMEOUT(
        (vault->heartbeat(), vault->holdsWriteLock() && vault->saveIfNeeded() == VYNException::NoError), 10000);
    QVERIFY(!vault->hasUnsavedOwnChanges());
    QVERIFY(savedChildNames(dir, entries.at(1).key).contains(QStringLiteral("unsaved")));
    window.reset();
}

// The lock lost with a folder made here unsaved; another program takes the vault and saves a
// folder of that name. The reader takes that save in, the version made here beside it under a
// conflict name: in this program's memory alone until it writes the vault again, and the box
// says so rather than that nothing was lost.
void TestWayOutOwnChanges::conflictKeptInAReaderSaysWhereItIs()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("W"));
    QVERIFY(vault && vault->holdsWriteLock());
    const QString dir = entries.at(1).path;

    vault->addFolder(QStringLiteral("same"));
    QVERIFY(QFile::remove(dir + QLatin1Char('/') + VaultWriteLock::fileName()));
    VaultSetup other(dir, entries.at(1).key, QStringLiteral("W"));
    QVERIFY(other.open(entries.at(1).key) && other.vault->load() == 0);
    QVERIFY(other.vault->holdsWriteLock());
    QVERIFY(vault->isWrittenElsewhere());
    ScriptedDialogs dialogs;
    for (int i = 0; i < 3; ++i)
        dialogs << ScriptedDialogs::button(0);
    other.vault->addFolder(QStringLiteral("same"));
    QCOMPARE(other.vault->save(), 0);

    const auto conflictTold = [&dialogs] {
        for (const QString &text : dialogs.texts()) {
            if (text.contains(QStringLiteral("the one made here is kept as")))
                return text;
        }
        return QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!conflictTold().isEmpty(), 10000);
    const QString told = conflictTold();
    QVERIFY2(!told.contains(QStringLiteral("Nothing was lost")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("kept only in this program")), qPrintable(told));
    QVERIFY(vault->hasUnsavedOwnChanges());
    QCOMPARE(vault->childCount(), 2);
    other.drop();
    window.reset();
}

KW_TEST_MAIN(TestWayOutOwnChanges)
#include "tst_wayoutownchanges.moc"
