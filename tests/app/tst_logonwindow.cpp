// The logon in a real window on an X server (ctest runs this under Xvfb): the browser with the
// fixture's two vaults and the logon page after a lock, grabbed from the screen into the build tree;
// the boxes of a logon that finds what the lock left: a vault still loaded, the vault list gone.

#include "logonfixture.h"
#include "screenshots.h"
#include "testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrent>

#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>

using namespace LogonTest;

class TestLogonWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void logOnAndLock();
    void lockWaitsForARun();
    void logonPageWaitsDuringTheLocksWait();
    void answeredDriveBoxThenTheAutoLock();
    void whatTheLockLeftIsToldAtTheLogon();

private:
    QImage saveShot(QWidget &window, const QString &name);
    // The program's window shown in the X server, then logged on.
    std::unique_ptr<MainWindow> shownAndLoggedOn();
};

void TestLogonWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

QImage TestLogonWindow::saveShot(QWidget &window, const QString &name)
{
    QTest::qWait(500);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage shot = screen.copy(window.frameGeometry());
    if (!shot.save(QStringLiteral(KW_SCREENSHOT_DIR "/") + name))
        qWarning("cannot save %s", qPrintable(name));
    return shot;
}

std::unique_ptr<MainWindow> TestLogonWindow::shownAndLoggedOn()
{
    auto window = startWindow();
    window->resize(1100, 700);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not shown");
    logOn(*window);
    return window;
}

void TestLogonWindow::logOnAndLock()
{
    LogonHome setup;
    setup.setUp();
    auto window = shownAndLoggedOn();
    QVERIFY(browserShown(*window));
    const QImage browser = saveShot(*window, QStringLiteral("logon_browser.png"));
    QVERIFY(!browser.isNull());
    // The item pane shows the two vaults, the folder tree their rows.
    const QWidget *pane = widget<QWidget>(window.get(), "vynViewStackedWidget");
    const QRect paneArea(pane->mapTo(window.get(), QPoint(0, 0)), pane->size());
    QVERIFY2(markedPixels(browser, paneArea) > 300, qPrintable(QString::number(markedPixels(browser, paneArea))));
    const QWidget *tree = widget<QWidget>(window.get(), "dirView");
    const QRect treeArea(tree->mapTo(window.get(), QPoint(0, 0)), tree->size());
    QVERIFY(markedPixels(browser, treeArea) > 100);

    window->on_actionLock_triggered();
    QVERIFY(window->isLoginPageShown());
    const QImage locked = saveShot(*window, QStringLiteral("logon_after_lock.png"));
    QVERIFY(markedPixels(locked, locked.rect()) > 2000);
}

// A lock asked for while a restore or backup copies says so in the status bar, then comes.
void TestLogonWindow::lockWaitsForARun()
{
    LogonHome setup;
    setup.setUp();
    auto window = shownAndLoggedOn();
    QVERIFY(browserShown(*window));

    window->holdLock();
    window->on_actionLock_triggered();
    QVERIFY(browserShown(*window));
    auto *bar = widget<QStatusBar>(window.get(), "statusBar");
    QCOMPARE(bar->currentMessage(),
        QStringLiteral("The program locks as soon as the backup or restore in progress has finished."));
    const QImage waiting = saveShot(*window, QStringLiteral("logon_lock_waits.png"));
    const QRect barArea(bar->mapTo(window.get(), QPoint(0, 0)), bar->size());
    QVERIFY(markedPixels(waiting, barArea) > 100);
    window->releaseLock();
    QVERIFY(window->isLoginPageShown());
}

// The lock waits up to its limit for the tree's tasks with the logon page shown: nothing typed
// meanwhile is taken, and the page says so.
void TestLogonWindow::logonPageWaitsDuringTheLocksWait()
{
    LogonHome setup;
    setup.setUp();
    auto window = shownAndLoggedOn();
    QVERIFY(browserShown(*window));
    const int waitBefore = MainWindow::itemTaskWaitMs();
    MainWindow::setItemTaskWaitMs(20000);
    const auto waitBack = qScopeGuard([&] { MainWindow::setItemTaskWaitMs(waitBefore); });
    std::atomic<bool> release { false };
    window->trackItemTask(QtConcurrent::run([&release] {
        while (!release)
            QThread::msleep(10);
    }));
    auto *field = widget<QLineEdit>(window.get(), "ledPassword");
    auto *button = widget<QPushButton>(window.get(), "btnLogin");
    const QString placeholder = field->placeholderText();
    bool seen = false;
    QTimer::singleShot(300, window.get(), [&] {
        seen = true;
        const auto released = qScopeGuard([&] { release = true; });
        QVERIFY(window->isLoginPageShown());
        QTest::keyClicks(field, password());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!field->isEnabled());
        QVERIFY(!button->isEnabled());
        QCOMPARE(field->text(), QString());
        QCOMPARE(field->placeholderText(), QStringLiteral("Please wait"));
        const QImage waiting = saveShot(*window, QStringLiteral("logon_during_the_locks_wait.png"));
        const QRect fieldArea(field->mapTo(window.get(), QPoint(0, 0)), field->size());
        QVERIFY(markedPixels(waiting, fieldArea) > 20);
    });
    window->on_actionLock_triggered();
    QVERIFY(seen);
    QVERIFY(window->isLoginPageShown());
    QVERIFY(field->isEnabled());
    QCOMPARE(field->placeholderText(), placeholder);
    logOn(*window);
    QVERIFY(browserShown(*window));
}

// A drive plugged in while nobody works: its vault cannot be opened and the window asks about a
// repair. Answered, the window still locks on time without any other input.
void TestLogonWindow::answeredDriveBoxThenTheAutoLock()
{
    LogonHome setup;
    const QString mountPoint = setup.attachStick('b', "STICK-1");
    setup.setUp({}, { setup.makeStickVault(QStringLiteral("Stick"), mountPoint, QStringLiteral("STICK-1")) });
    setup.detachStick('b');
    auto window = shownAndLoggedOn();
    QVERIFY(browserShown(*window));
    QVERIFY(QFile::remove(mountPoint + QStringLiteral("Keepwell Vault/index.dat")));
    const int interval = 3000;
    window->autoLockTimer->setTimerType(Qt::PreciseTimer);
    window->autoLockTimer->setInterval(interval);
    window->startTimeOut();

    QImage question;
    QString asked;
    QTimer::singleShot(300, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = box->text();
        QTest::qWait(500);
        question = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(
            window->frameGeometry().united(box->frameGeometry()));
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    setup.attachStick('b', "STICK-1");
    MainWindow::driveAdded = true;
    window->MountUnmountUSB();
    MainWindow::driveAdded = false;
    QVERIFY2(asked.startsWith(QStringLiteral("The index of the vault Stick is missing")), qPrintable(asked));
    QVERIFY(question.save(QStringLiteral(KW_SCREENSHOT_DIR "/logon_drive_question.png")));
    QVERIFY(markedPixels(question, question.rect()) > 2000);
    QVERIFY(browserShown(*window));

    QElapsedTimer clock;
    clock.start();
    while (!window->isLoginPageShown() && clock.elapsed() < 2 * interval)
        QTest::qWait(50);
    QVERIFY2(window->isLoginPageShown(), "nobody at the window, and it did not lock");
    const QImage locked = saveShot(*window, QStringLiteral("logon_locked_after_drive_question.png"));
    QVERIFY(markedPixels(locked, locked.rect()) > 2000);
}

// The lock cannot save W (its folder became a link that leads back to itself), and the vault list
// is removed while the window is locked. The logon tells both in boxes that show their whole text.
void TestLogonWindow::whatTheLockLeftIsToldAtTheLogon()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    auto window = shownAndLoggedOn();
    QVERIFY(browserShown(*window));
    const QString folder = entries.at(1).path;
    const QString away = folder + QStringLiteral(".away");
    rootVault(QStringLiteral("W"))->addFolder(QStringLiteral("unsaved"));
    QVERIFY(QFile::rename(folder, away));
    QVERIFY(QFile::link(folder, folder));
    const auto putBack = qScopeGuard([&] {
        QFile::remove(folder);
        QFile::rename(away, folder);
    });

    // Each box as it shows: its text and its shot, then its first button.
    QStringList texts;
    QList<QImage> shots;
    QTimer answer;
    answer.setInterval(100);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        answer.stop();
        texts << box->text();
        QTest::qWait(400);
        shots << QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(box->frameGeometry());
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        answer.start();
    });
    answer.start();
    window->on_actionLock_triggered();
    QVERIFY(window->isLoginPageShown());
    QCOMPARE(texts.size(), 1);
    QVERIFY(rootVault(QStringLiteral("W"))->isLoaded());

    QVERIFY(QFile::remove(LogonHome::listFile()));
    logOn(*window);
    QVERIFY(browserShown(*window));
    answer.stop();
    QCOMPARE(texts.size(), 3);
    QVERIFY2(texts.at(1).startsWith(QStringLiteral("The vault list %1 was missing").arg(LogonHome::listFile())),
        qPrintable(texts.at(1)));
    QVERIFY2(texts.at(2).startsWith(QStringLiteral("The vault \"W\" is open with the changes it could not save")),
        qPrintable(texts.at(2)));
    QVERIFY(shots.at(1).save(QStringLiteral(KW_SCREENSHOT_DIR "/logon_list_written_again.png")));
    QVERIFY(shots.at(2).save(QStringLiteral(KW_SCREENSHOT_DIR "/logon_loaded_vault_unreadable.png")));
    for (const QImage &shot : qAsConst(shots))
        QVERIFY(markedPixels(shot, shot.rect()) > 2000);
    QVERIFY(QFile::exists(LogonHome::listFile()));
    QVERIFY(rootVault(QStringLiteral("W"))->isLoaded());
}

KW_TEST_MAIN(TestLogonWindow)
#include "tst_logonwindow.moc"
