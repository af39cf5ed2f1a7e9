// The update download's progress dialog in a real window on an X server (ctest runs this under
// Xvfb), half way through a download from a local server; saved as a PNG and checked not blank.

#include "apptestutil.h"
#include "scripteddialogs.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include "testutil.h"
#include "updateservers.h"
#include "windowshots.h"

#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

class TestDownloadWindow : public QObject
{
    Q_OBJECT

private slots:
    void downloadProgress();
};

void TestDownloadWindow::downloadProgress()
{
    const TestCertificate certificate = TestCertificate::make();
    certificate.trustByDefault();
    TestHttpsServer server(certificate);
    QVERIFY(server.start());
    TestHttpsServer::Answer partial = TestHttpsServer::ok(randomBytes(400000, 9));
    partial.holdAfter = 150000;
    server.answer("/keepwell/p.deb", partial);

    AppHome home;
    QVERIFY(UpdateServers::setServersForTests(server.baseUrl(), server.baseUrl()));
    AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 4 } });
    auto window = startWindow();
    window->show();
    ShellValues::updateUrl = server.baseUrl() + QStringLiteral("/keepwell/p.deb");

    QImage shot;
    QProgressDialog *shown = nullptr;
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, [&] {
        QProgressDialog *dialog = window->downloadProgressDialog;
        if (!dialog || !dialog->isVisible() || dialog->value() <= 0)
            return;
        watch.stop();
        QTest::qWait(300);
        shown = dialog;
        shot = dialog->screen()->grabWindow(dialog->winId()).toImage();
        QVERIFY(saveShot(shot, "update_download.png"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("VYN Keepwell\u2122"));
        QCOMPARE(dialog->size(), QSize(400, 110));
        auto *label = dialog->findChild<QLabel *>();
        QVERIFY(label->sizeHint().width() <= label->width());
        dialog->findChild<QPushButton *>()->click();
    });
    watch.start();
    ScriptedDialogs dialogs;
    window->downloadAndInstallUpdate();
    QVERIFY(shown);
    QVERIFY(!shot.isNull());
    QVERIFY(markedPixels(shot, shot.rect()) > 200);
    UpdateServers::setServersForTests(QString(), QString());
}

KW_TEST_MAIN(TestDownloadWindow)
#include "tst_downloadwindow.moc"
