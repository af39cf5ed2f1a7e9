// The update download's progress dialog in a real window on an X server (ctest runs this under
// Xvfb), half way through a download from a local server; saved as a PNG and checked not blank.

#include "apptestutil.h"
#include "scripteddialogs.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include "testutil.h"
#include "updateservers.h"
#include "windowshots.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

// Both tests run the window's own update command against a local HTTPS server. That command does
// not return while its dialog or box is up, so the checks that need the dialog on screen run from
// a QTimer started before the call. The timer's lambda takes the picture and clicks a button, and
// the click is what lets the command come back.
class TestDownloadWindow : public QObject
{
    Q_OBJECT

private slots:
    void downloadProgress();
    void refusedDownloadIsSaid_data();
    void refusedDownloadIsSaid();
};

void TestDownloadWindow::downloadProgress()
{
    TestHttpsServer server(TestCertificate::trusted());
    QVERIFY(server.start());
    // The answer holds 400000 bytes and stalls after 150000, a bit over a third, so the dialog
    // stays up with its bar between empty and full for as long as the picture takes.
    TestHttpsServer::Answer partial = TestHttpsServer::ok(randomBytes(400000, 9));
    partial.holdAfter = 150000;
    server.answer("/keepwell/p.deb", partial);

    AppHome home;
    QVERIFY(UpdateServers::setServersForTests(server.baseUrl(), server.baseUrl()));
    AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 4 } });
    auto window = startWindow();
    window->show();
    const TestSigningKey key;
    // Without a public key in the settings the command refuses before it fetches anything, as the
    // "no update key" row below shows, and no progress dialog would come.
    VYNSettings::instance()->setValue(QStringLiteral("UpdatePublicKey"), QString::fromLatin1(key.publicKeyPem()));
    ShellValues::updateUrl = server.baseUrl() + QStringLiteral("/keepwell/p.deb");

    QImage shot;
    QProgressDialog *shown = nullptr;
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, [&] {
        QProgressDialog *dialog = window->downloadProgressDialog;
        // A value of 0 is passed over too, so the picture is taken once the bar has moved.
        if (!dialog || !dialog->isVisible() || dialog->value() <= 0)
            return;
        // Stopped before the wait: qWait runs the event loop, and a timer still firing every 50 ms
        // would enter this lambda again.
        watch.stop();
        QTest::qWait(300);
        shown = dialog;
        shot = dialog->screen()->grabWindow(dialog->winId()).toImage();
        QVERIFY(saveShot(shot, "update_download.png"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("VYN Keepwell\u2122"));
        QCOMPARE(dialog->size(), QSize(400, 110));
        auto *label = dialog->findChild<QLabel *>();
        // The window has a fixed size to keep to, so a text wanting more width than its label has
        // would be cut off.
        QVERIFY(label->sizeHint().width() <= label->width());
        dialog->findChild<QPushButton *>()->click();
    });
    watch.start();
    ScriptedDialogs dialogs;
    window->downloadAndInstallUpdate();
    // The pointer is only compared with null, as the dialog may be gone by now. Null means the
    // timer never found it visible with progress.
    QVERIFY(shown);
    QVERIFY(!shot.isNull());
    QVERIFY(markedPixels(shot, shot.rect()) > 200);
    UpdateServers::setServersForTests(QString(), QString());
}

void TestDownloadWindow::refusedDownloadIsSaid_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("shot");
    // Said before anything is fetched.
    QTest::newRow("no update key") << "no key"
                                   << "This copy of VYN Keepwell was built without an update key, so it cannot check "
                                      "a downloaded package. Updates and portable copies are not available in it."
                                   << "update_no_key.png";
    // Refused at once, though the package never comes whole.
    QTest::newRow("package past the size limit")
        << "too large"
        << "Failed: The package is larger than the 1 MiB an update may have, so it was not downloaded."
        << "update_too_large.png";
}

// A download refused says why in a box of its own, and nothing is left running.
void TestDownloadWindow::refusedDownloadIsSaid()
{
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QFETCH(QString, shot);
    TestHttpsServer server(TestCertificate::trusted());
    QVERIFY(server.start());
    // (1 << 20) + 1 is 1048577 bytes, one more than the 1 MiB limit set below. The server stalls
    // after 100000, far under the limit, so the refusal cannot come from counting what has
    // arrived.
    TestHttpsServer::Answer large = TestHttpsServer::ok(randomBytes((1 << 20) + 1, 4));
    large.holdAfter = 100000;
    server.answer("/keepwell/p.deb", large);
    AppHome home;
    QVERIFY(UpdateServers::setServersForTests(server.baseUrl(), server.baseUrl()));
    AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 4 } });
    auto window = startWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const TestSigningKey key;
    if (kind == QLatin1String("too large")) {
        VYNSettings::instance()->setValue(QStringLiteral("UpdatePublicKey"), QString::fromLatin1(key.publicKeyPem()));
        VYNSettings::instance()->setValue(QStringLiteral("UpdatePackageLimitMiB"), 1);
    }
    ShellValues::updateUrl = server.baseUrl() + QStringLiteral("/keepwell/p.deb");
    // Drops what the window's start may have asked for, so that the check at the end of the "no
    // key" row sees the download's requests alone.
    server.requests.clear();

    QImage image;
    QString text;
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible())
                continue;
            watch.stop();
            QTest::qWait(300);
            text = box->text();
            image = box->screen()->grabWindow(box->winId()).toImage();
            // Closes the box and so lets the command return. The loop is left at once, since the
            // click may change the very widgets it walks over.
            box->buttons().first()->click();
            return;
        }
    });
    watch.start();
    window->downloadAndInstallUpdate();
    // If no box ever came, the text is still empty and this fails as well.
    QCOMPARE(text, told);
    QVERIFY(!window->downloadProgressDialog);
    QVERIFY(!window->downloadReply);
    if (kind == QLatin1String("no key"))
        QVERIFY(server.requests.isEmpty());
    QVERIFY(!image.isNull());
    QVERIFY(saveShot(image, shot));
    QVERIFY(markedPixels(image, image.rect()) > 200);
    UpdateServers::setServersForTests(QString(), QString());
}

KW_TEST_MAIN(TestDownloadWindow)
#include "tst_downloadwindow.moc"
