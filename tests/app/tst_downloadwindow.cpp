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

class TestDownloadWindow : public QObject
{
    Q_OBJECT

private slots:
    void downloadProgress();
    void noUpdateKeyIsSaid();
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
    const TestSigningKey key;
    VYNSettings::instance()->setValue(QStringLiteral("UpdatePublicKey"), QString::fromLatin1(key.publicKeyPem()));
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

// A build without an update key says so when the update is asked for, and fetches nothing.
void TestDownloadWindow::noUpdateKeyIsSaid()
{
    const TestCertificate certificate = TestCertificate::make();
    certificate.trustByDefault();
    TestHttpsServer server(certificate);
    QVERIFY(server.start());
    AppHome home;
    QVERIFY(UpdateServers::setServersForTests(server.baseUrl(), server.baseUrl()));
    AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 4 } });
    auto window = startWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ShellValues::updateUrl = server.baseUrl() + QStringLiteral("/keepwell/p.deb");
    server.requests.clear();

    QImage shot;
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
            shot = box->screen()->grabWindow(box->winId()).toImage();
            box->buttons().first()->click();
            return;
        }
    });
    watch.start();
    window->downloadAndInstallUpdate();
    QVERIFY2(text.contains(QStringLiteral("built without an update key")), qPrintable(text));
    QVERIFY(!window->downloadProgressDialog);
    QVERIFY(server.requests.isEmpty());
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "update_no_key.png"));
    QVERIFY(markedPixels(shot, shot.rect()) > 200);
    UpdateServers::setServersForTests(QString(), QString());
}

KW_TEST_MAIN(TestDownloadWindow)
#include "tst_downloadwindow.moc"
