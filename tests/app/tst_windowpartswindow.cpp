// What a new user meets in a real X server (ctest runs this under Xvfb): the lower pane opened by
// its handle with the local buttons' texts, a file's figures in the status line, and the about box
// of the Help menu, saved as screenshots beside the test.

#include "browsetestutil.h"
#include "pushbuttonhandle.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>

class TestWindowPartsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lowerPaneAndAboutBox();
};

namespace {

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QString shotPath(const char *name)
{
    return QStringLiteral(KW_SCREENSHOT_DIR "/") + QLatin1String(name);
}

QRect areaIn(QWidget *widget, QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

} // namespace

void TestWindowPartsWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestWindowPartsWindow::lowerPaneAndAboutBox()
{
    BrowseWindow browser;
    addFileItem(browser.v, QStringLiteral("note.txt"), 20480, 20992);
    browser.window->showContainer(browser.v);
    browser.window->on_actionDetails_triggered();
    browser.showActive();
    browser.window->updateVaultStats(browser.v);

    // The handle clicked as the user does: the pane opens and the arrow turns.
    auto *handle = browser.widget<PushButtonHandle>("pbHandle");
    QVERIFY(!handle->isChecked());
    QTest::mouseClick(handle, Qt::LeftButton);
    auto *splitter = browser.widget<QSplitter>("splitter");
    QTRY_VERIFY(splitter->sizes().value(1) > 0);
    QVERIFY(handle->isChecked());
    QTest::qWait(400);
    const QImage window = grabScreen().copy(browser.window->frameGeometry());
    QVERIFY(window.save(shotPath("lower_pane.png")));
    for (const char *name : { "tbBrowseComputer", "tbBrowseDesktop", "tbBrowseMyDocuments" }) {
        auto *button = browser.widget<QToolButton>(name);
        QRect text = areaIn(button, browser.window.get());
        text.setLeft(text.left() + button->iconSize().width() + 4);
        QVERIFY2(markedPixels(window, text) > 20, name);
    }

    // Help > About: the box over the window, grabbed while it shows.
    ScriptedDialogs dialogs;
    QImage about;
    QRect aboutArea;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(300);
        aboutArea = dialog->frameGeometry();
        about = grabScreen().copy(aboutArea);
        dialog->accept();
    });
    browser.action("actionAbout")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QStringLiteral("AboutDialog"));
    QVERIFY(!about.isNull());
    QVERIFY(about.save(shotPath("about_box.png")));
    QCOMPARE(aboutArea.size(), QSize(300, 429));
    QVERIFY(markedPixels(about, about.rect()) > 2000);
}

KW_TEST_MAIN(TestWindowPartsWindow)
#include "tst_windowpartswindow.moc"
