#include "apptestutil.h"
#include "programrun.h"
#include "testmain.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSet>

// The built program in a real X server: the setup wizard on a new home, and the logon page of a
// set-up one in three languages, saved as screenshots beside the test.
class TestAppWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void logonPage_data();
    void logonPage();
};

void TestAppWindow::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestAppWindow::logonPage_data()
{
    QTest::addColumn<bool>("setUp");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shownAfter");
    // The part of the screen the window takes.
    QTest::addColumn<QSize>("area");

    // A new home opens with the setup wizard, whose start logs no line of its own.
    QTest::newRow("new home, English") << false << QStringList { "-lang", "en_US" } << "setup_en.png"
                                       << "read checkUpdate" << QSize(1100, 860);
    QTest::newRow("English") << true << QStringList { "-lang", "en_US" } << "logon_en.png"
                             << "temporary folder" << QSize(1100, 640);
    QTest::newRow("German") << true << QStringList { "-lang", "de_DE" } << "logon_de.png"
                            << "temporary folder" << QSize(1100, 640);
    QTest::newRow("Arabic") << true << QStringList { "-lang", "ar_AR" } << "logon_ar.png"
                            << "temporary folder" << QSize(1100, 640);
}

void TestAppWindow::logonPage()
{
    QFETCH(bool, setUp);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QString, shownAfter);
    QFETCH(QSize, area);
    AppHome home;
    if (setUp)
        AppHome::writeSettings();

    // "-lang" is honoured only after the first argument.
    ProgramRun run(home, QStringList { QStringLiteral("-platform"), QStringLiteral("xcb") } + arguments);
    QVERIFY2(run.waitForLine(shownAfter), qPrintable(run.output));
    QTest::qWait(2500); // shown and painted
    QCOMPARE(run.process.state(), QProcess::Running);

    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage shot = screen.copy(0, 0, qMin(screen.width(), area.width()), qMin(screen.height(), area.height()));
    QVERIFY(shot.save(QStringLiteral(KW_SCREENSHOT_DIR "/") + file));

    // Not blank: the window's bars, pictures and text give many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2)
            colours.insert(shot.pixel(x, y));
    }
    QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
}

KW_TEST_MAIN(TestAppWindow)
#include "tst_appwindow.moc"
