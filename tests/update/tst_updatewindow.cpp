// The update dialogs in real windows on an X server (ctest runs this under Xvfb): the interval
// choice and the notice of a new version. Each is saved as a PNG in the build tree and checked
// not to be blank.

#include "httphelper.h"
#include "problemreport.h"
#include "requestprogress.h"
#include "scripteddialogs.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include "updateavailabledialog.h"
#include "updateconfigdialog.h"
#include "updateservers.h"
#include "vynsettings.h"
#include "windowshots.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// Every named widget's text fits in it as well.
void verifyShownWhole(const QImage &shot, const QWidget *window, const QStringList &names)
{
    // The names must exist in the window, as the loop below uses each widget found without a null
    // check.
    verifyShown(shot, window, names);
    for (const QString &name : names) {
        auto *widget = window->findChild<QWidget *>(name);
        // A size hint wider than the widget means its text is cut off. Text edits are exempt,
        // since they can wrap or scroll their content.
        QVERIFY2(
            widget->sizeHint().width() <= widget->width() || qobject_cast<const QTextEdit *>(widget), qPrintable(name));
    }
}

// Gives a null image when the window is not exposed in time, so callers test isNull() before
// relying on the picture.
QImage shotOf(QWidget &dialog)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return QImage();
    // Exposed means only that the window is on screen; the event loop runs on for 300 ms so that
    // painting can finish before the grab.
    QTest::qWait(300);
    // Grabs what the screen holds for this window, unlike QWidget::grab(), which would render the
    // widget afresh.
    return dialog.screen()->grabWindow(dialog.winId()).toImage();
}

} // namespace

class TestUpdateWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void configurationDialog();
    void newVersionDialog();
    void checkProgress();
    void checkNotAnswered_data();
    void checkNotAnswered();
    void redirectedReportIsToldAsFailure();

private:
    QTemporaryDir dir;
};

void TestUpdateWindow::initTestCase()
{
    VYNSettings::instance()->setFileName(dir.filePath(QStringLiteral("config.dat")));
    // 2 makes configurationDialog() find radEveryTwoWeek checked. With nothing stored the weekly
    // radio would be checked, so the default cannot pass for the stored choice.
    VYNSettings::instance()->setValue(QStringLiteral("CheckUpdate"), 2);
}

void TestUpdateWindow::configurationDialog()
{
    UpdateConfigDialog dialog;
    dialog.setWindowTitle(QStringLiteral("VYN Keepwell\u2122 - Update Configuration"));
    const QImage shot = shotOf(dialog);
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "update_configuration.png"));
    verifyShownWhole(shot, &dialog,
        { "label", "radOneWeek", "radEveryTwoWeek", "radOneaMonth", "radNeverNot", "btnCheckUpdateNow", "btnApply",
            "btnClose" });
    QVERIFY(dialog.findChild<QRadioButton *>("radEveryTwoWeek")->isChecked());
}

void TestUpdateWindow::newVersionDialog()
{
    UpdateAvailableDialog dialog;
    dialog.setWindowTitle(QStringLiteral("VYN Keepwell\u2122 - New Version Available"));
    dialog.setReleaseNotes(QStringLiteral("<h3>Keepwell 6.2.37</h3><ul><li>Faster synchronisation of large vaults</li>"
                                          "<li>The keypad opens beside the password field</li></ul>"));
    const QImage shot = shotOf(dialog);
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "update_available.png"));
    verifyShownWhole(shot, &dialog, { "txtReleaseNotes", "btnCancel", "btnUpdate" });
    // The size must hold with the notes loaded: longer content may scroll but not enlarge the
    // window.
    QCOMPARE(dialog.size(), QSize(519, 319));
}

// The small window the update check and the problem report show while their request runs.
void TestUpdateWindow::checkProgress()
{
    TestHttpsServer server(TestCertificate::trusted());
    QVERIFY(server.start());
    TestHttpsServer::Answer stall;
    stall.stall = true;
    server.answer("/cfu_keepwell.php", stall);
    HttpHelper http;
    QImage shot;
    QProgressDialog *shown = nullptr;
    bool cancelShown = false;
    // Armed before waitForRequest(), which blocks this function; the timer fires from the event
    // loop that runs during the wait.
    QTimer::singleShot(800, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(top); progress && progress->isVisible())
                shown = progress;
        }
        // Without a visible progress window nothing is clicked, and shown stays null for the check
        // after the wait.
        if (!shown)
            return;
        // Taken before the click on Cancel, since the window may be gone afterwards.
        shot = shown->screen()->grabWindow(shown->winId()).toImage();
        // The wait of a silent server can be ended: Cancel shows whole and ends it.
        auto *cancel = shown->findChild<QPushButton *>();
        // mapTo() puts the button's corner in window coordinates, so a button reaching past the
        // edge fails. In a window 420 wide, one 80 wide at x = 350 would end at 429, beyond the
        // last column 419.
        cancelShown = cancel && cancel->isVisible() && cancel->text() == QLatin1String("Cancel")
            && cancel->sizeHint().width() <= cancel->width()
            && shown->rect().contains(QRect(cancel->mapTo(shown, QPoint(0, 0)), cancel->size()));
        if (cancel)
            cancel->click();
    });
    QElapsedTimer waited;
    waited.start();
    // The update check's own window: 30 s of a silent server are not waited out.
    http.setTimeout(30000);
    http.get(QUrl(server.baseUrl() + QStringLiteral("/cfu_keepwell.php")));
    QVERIFY(waitForRequest(
        http, QSize(420, 110), QStringLiteral("Checking for updates... please wait"), QStringLiteral("Cancel")));
    // Tells Cancel from the timeout: the click comes after about 0.8 s, while an unanswered
    // request would last 30 s.
    QVERIFY(waited.elapsed() < 10000);
    QVERIFY(!http.isRunning());
    // Only tested for null here, never dereferenced, because the progress window may already be
    // destroyed.
    QVERIFY(shown);
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "update_check_progress.png"));
    QCOMPARE(shot.size(), QSize(420, 110));
    QVERIFY(markedPixels(shot, shot.rect()) > 200);
    QVERIFY(cancelShown);
}

void TestUpdateWindow::checkNotAnswered_data()
{
    // Each row names its own picture file, so one row's shot does not overwrite the other's.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shot");
    QTest::newRow("server not reached")
        << 4 << "The update server could not be reached. Please check your Internet connection and try again later."
        << "update_unreachable.png";
    QTest::newRow("no update key") << 6
                                   << "This copy of VYN Keepwell was built without an update key, so it cannot check "
                                      "for updates or install them."
                                   << "update_check_without_key.png";
}

// The check's answer when no server answered, or none could be asked: that, not "no updates
// available".
void TestUpdateWindow::checkNotAnswered()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    QFETCH(QString, shot);
    UpdateConfigDialog dialog;
    dialog.setWindowTitle(QStringLiteral("VYN Keepwell™ - Update Configuration"));
    dialog.checkForUpdate = [result] { return result; };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QImage picture;
    QString shown;
    // Has to be armed before the click on btnCheckUpdateNow, which stays inside the message box's
    // modal loop until the box is answered from here.
    QTimer::singleShot(500, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            // The configuration dialog is a visible top-level widget too; the cast leaves it out,
            // so only a message box is read and closed.
            if (!box || !box->isVisible())
                continue;
            // Text and picture are taken while the box is still open, as its button ends it. If no
            // box was found, the text stays empty and the comparison after the click fails.
            shown = box->text();
            picture = box->screen()->grabWindow(box->winId()).toImage();
            box->buttons().first()->click();
        }
    });
    dialog.findChild<QPushButton *>("btnCheckUpdateNow")->click();
    QCOMPARE(shown, text);
    QVERIFY(!picture.isNull());
    QVERIFY(saveShot(picture, shot));
    QVERIFY(markedPixels(picture, picture.rect()) > 200);
}

// The problem report's outcome when the server sends it on elsewhere: told as not sent.
void TestUpdateWindow::redirectedReportIsToldAsFailure()
{
    TestHttpsServer server(TestCertificate::trusted());
    QVERIFY(server.start());
    // The .invalid domain is reserved and never resolves, so the redirect target cannot supply an
    // answer in place of this server.
    server.answer("/software/reportproblem.php", TestHttpsServer::redirectTo("https://elsewhere.invalid/report"));
    QVERIFY(UpdateServers::setServersForTests(server.baseUrl(), server.baseUrl()));
    QImage shot;
    ScriptedDialogs dialogs;
    // The answers are used in order: the first dialog gets OK, the second, which tells the
    // outcome, is photographed and then accepted so that report() can return.
    dialogs << ScriptedDialogs::buttonText("OK") << ScriptedDialogs::act([&](QDialog *dialog) {
        shot = shotOf(*dialog);
        QVERIFY(saveShot(shot, "report_redirected.png"));
        dialog->accept();
    });
    ProblemReport::report(QStringLiteral("../shared/x"), 7, QStringLiteral("f"), QStringLiteral("p"));
    // Stands before the comparisons because a failing QCOMPARE returns at once and would skip it,
    // leaving this local server's address set.
    UpdateServers::setServersForTests(QString(), QString());
    QCOMPARE(dialogs.records.size(), 2);
    // Only the last record holds the outcome. The text must name both the target and the status
    // 302, which shows that the redirect was reported and not followed.
    QCOMPARE(dialogs.records.last().text,
        QStringLiteral("Error sending report!\nThe server sent the report on to https://elsewhere.invalid/report "
                       "instead of taking it (302)"));
    QVERIFY(!shot.isNull());
    QVERIFY(markedPixels(shot, shot.rect()) > 200);
}

KW_TEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
