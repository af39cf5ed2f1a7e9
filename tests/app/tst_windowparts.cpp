// Pieces of the window a new user meets on the way in: the about box of the Help menu, the local
// pane's buttons and the handle of the lower pane.

#include "../wizards/wizardtestutil.h"
#include "aboutdialog.h"
#include "iconcache.h"
#include "logonfixture.h"
#include "pushbuttonhandle.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vynlogging.h"

#include <QAction>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

using namespace LogonTest;

class TestWindowParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aboutOpensTheBox();
    void localButtonsShowTheirTexts_data();
    void localButtonsShowTheirTexts();
    void handleFollowsTheRestoredPane_data();
    void handleFollowsTheRestoredPane();
};

namespace {

// Painted pixels of the button's text part darker than mid-grey: none when the text cannot be
// seen on the white pane. The button's background is transparent, so unpainted pixels do not count.
int darkTextPixels(QToolButton *button)
{
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = button->iconSize().width() + 4; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            dark += qAlpha(pixel) > 200 && qGray(pixel) < 128;
        }
    }
    return dark;
}

ScriptedDialogs::Answer walkWizard(const QString &password)
{
    return ScriptedDialogs::act([password](QDialog *dialog) {
        auto *wizard = qobject_cast<VYNRegister *>(dialog);
        QVERIFY(wizard);
        // What the wizard's exec() does while the user reads it: events run.
        QTest::qWait(50);
        WizardTest::acceptTerms(*wizard);
        WizardTest::chooseLocation(*wizard, true, false);
        WizardTest::typePasswords(*wizard, password, password);
        WizardTest::clickNext(*wizard);
        WizardTest::clickNext(*wizard);
    });
}

QSplitter *paneSplitter(MainWindow &window)
{
    return widget<QSplitter>(&window, "splitter");
}

} // namespace

void TestWindowParts::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestWindowParts::aboutOpensTheBox()
{
    LogonHome setup;
    setup.setUp();
    ScriptedDialogs dialogs;
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(window->autoLockTimer->isActive());

    bool timerRanMeanwhile = true;
    QString version;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        timerRanMeanwhile = window->autoLockTimer->isActive();
        if (qobject_cast<AboutDialog *>(dialog))
            version = dialog->findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
        dialog->accept();
    });
    widget<QAction>(window.get(), "actionAbout")->trigger();

    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QStringLiteral("AboutDialog"));
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122 - About"));
    QCOMPARE(dialogs.records.first().parent, nullptr);
    QCOMPARE(version, QStringLiteral("VYN Keepwell 6.2.36L"));
    QVERIFY(!timerRanMeanwhile);
    QVERIFY(window->autoLockTimer->isActive());
}

void TestWindowParts::localButtonsShowTheirTexts_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("plain start") << QString();
    QTest::newRow("start with -d") << QStringLiteral("-d");
    QTest::newRow("first start, after the setup wizard") << QStringLiteral("wizard");
}

// Whatever ran the event loop before start-up styled the window (the logging notice, the setup
// wizard), the buttons of the local pane read dark on the white pane.
void TestWindowParts::localButtonsShowTheirTexts()
{
    QFETCH(QString, start);
    LogonHome setup;
    ScriptedDialogs dialogs;
    QStringList arguments { QStringLiteral("vynkeepwell") };
    if (start == QLatin1String("wizard")) {
        dialogs << walkWizard(QStringLiteral("Newpass1!")) << ScriptedDialogs::closed();
    } else {
        setup.setUp();
        if (!start.isEmpty())
            arguments << start;
        // The logging notice's exec() runs events before its OK is pressed.
        dialogs << ScriptedDialogs::act([](QDialog *box) {
            QTest::qWait(50);
            static_cast<QMessageBox *>(box)->buttons().first()->click();
        });
    }
    auto window = std::make_unique<MainWindow>();
    window->startArguments = arguments;
    window->systemLocaleName = QStringLiteral("en_US");
    window->programFolder = setup.home.path(); // the log file of -d goes there
    QCOMPARE(window->init(), 0);
    setLogLevel(Info);
    if (!browserShown(*window))
        logOn(*window);
    QVERIFY(browserShown(*window));
    window->show();
    widget<PushButtonHandle>(window.get(), "pbHandle")->click();
    QTRY_VERIFY(paneSplitter(*window)->sizes().value(1) > 0);

    const QList<QPair<const char *, QString>> buttons { { "tbBrowseComputer", QStringLiteral("Computer") },
        { "tbBrowseDesktop", QStringLiteral("Desktop") }, { "tbBrowseMyDocuments", QStringLiteral("Documents") } };
    for (const auto &button : buttons) {
        auto *tool = widget<QToolButton>(window.get(), button.first);
        QCOMPARE(tool->text(), button.second);
        QVERIFY2(darkTextPixels(tool) > 20, button.first);
    }
}

void TestWindowParts::handleFollowsTheRestoredPane_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("lower pane left open") << true;
    QTest::newRow("lower pane left closed") << false;
}

// The handle shows the state the window comes back in, and the first click changes the pane.
void TestWindowParts::handleFollowsTheRestoredPane()
{
    QFETCH(bool, open);
    LogonHome setup;
    setup.setUp();
    {
        auto first = startWindow();
        logOn(*first);
        QVERIFY(browserShown(*first));
        first->show();
        if (open)
            widget<PushButtonHandle>(first.get(), "pbHandle")->click();
        QTRY_COMPARE(paneSplitter(*first)->sizes().value(1) > 0, open);
    }
    // The window that ended wrote where its pane was.
    const QByteArray saved = AppHome::storedValue(QStringLiteral("comp_splitterSizes")).toByteArray();
    QVERIFY(!saved.isEmpty());
    resetFileSystemRoot();
    VaultServices::clearMasterKey();

    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    window->show();
    auto *handle = widget<PushButtonHandle>(window.get(), "pbHandle");
    QCOMPARE(paneSplitter(*window)->sizes().value(1) > 0, open);
    QCOMPARE(handle->isChecked(), open);
    const QImage arrow = handle->icon().pixmap(16).toImage();
    const QImage expected = IconCache::resourceIcon(
        open ? QStringLiteral(":/res/icons_down-30.png") : QStringLiteral(":/res/icons_up-30.png"))
                                .pixmap(16)
                                .toImage();
    QCOMPARE(arrow, expected);

    QTest::mouseClick(handle, Qt::LeftButton);
    QTRY_COMPARE(paneSplitter(*window)->sizes().value(1) > 0, !open);
    QCOMPARE(handle->isChecked(), !open);
}

KW_TEST_MAIN(TestWindowParts)
#include "tst_windowparts.moc"
