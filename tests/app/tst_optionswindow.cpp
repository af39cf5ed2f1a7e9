// The options dialog in a real window on an X server (ctest runs this under Xvfb), opened from a
// logged-on window as the user opens it; each of its tabs is saved as a PNG in the build tree and
// checked not to be blank.

#include "testmain.h"
#include "vaultlisttestutil.h"
#include "windowshots.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

namespace {

// One entry for a tab: the PNG it is saved as, and the object names of the widgets that have to be
// seen on it.
struct Tab
{
    const char *file;
    QStringList widgets;
};

} // namespace

class TestOptionsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTab();
    void driveLetterSaysWhatItDoes();
    void greyedNewFlashDriveSaysWhy();
};

void TestOptionsWindow::initTestCase()
{
    // A skip in initTestCase() skips the other tests of the class as well, so none of them grabs
    // windows on a platform without an X server.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestOptionsWindow::everyTab()
{
    VaultListHome home;
    QVERIFY(home.ok);
    home.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(home.window.get()));

    // The order is the order of the tabs in the dialog: entry i is checked against tab i, so a tab
    // added or moved there has to be added or moved here too.
    const QList<Tab> tabs {
        { "options_timeouts.png",
            { "label", "spinBoxTimeout", "label_2", "spinBoxPasswordExpire", "label_3", "btnResetConfirm", "btnOk",
                "btnCancel" } },
        { "options_encryption.png", { "label_4", "radAES128", "radAES256", "radAES512", "radAES1024" } },
        { "options_locations.png",
            { "label_5", "cboBackupLocation", "chkRetention", "label_11", "spinBoxNumOfBackup", "label_7",
                "cboMountType" } },
        { "options_advanced.png", { "cbPassword" } },
    };
    QList<QImage> shots;
    QList<bool> complete;
    int tabCount = 0;
    bool titlesFit = true;
    ScriptedDialogs dialogs;
    // Queued before trigger(), because the checks straight after it expect the dialog to be done.
    // The step only collects results: a failing QVERIFY would return from the lambda alone and
    // skip the reject() that closes the dialog.
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *widget = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        tabCount = widget->count();
        QTabBar *bar = widget->tabBar();
        // A tab bar too narrow for its titles scrolls, and the rectangles of the tabs scrolled
        // away then reach outside the bar.
        for (int i = 0; i < tabCount; ++i)
            titlesFit = titlesFit && bar->rect().contains(bar->tabRect(i));
        // Bounded by both counts, so a missing or extra tab does not index past either end; the
        // difference is reported after the dialog has closed.
        for (int i = 0; i < tabs.size() && i < tabCount; ++i) {
            widget->setCurrentIndex(i);
            shots << shootWindow(dialog);
            complete << widgetsShown(shots.last(), dialog, tabs.at(i).widgets);
        }
        dialog->reject();
    });
    home.window->findChild<QAction *>(QStringLiteral("actionOptions"))->trigger();
    QCOMPARE(dialogs.pending(), 0);
    // Has to come before the loop: with three tabs there would be three shots, and shots.at(3)
    // would be out of range.
    QCOMPARE(tabCount, tabs.size());
    QVERIFY(titlesFit);
    for (int i = 0; i < tabs.size(); ++i) {
        // Saved before its checks, so the picture is there to look at when one of them fails.
        QVERIFY(saveShot(shots.at(i), QString::fromLatin1(tabs.at(i).file)));
        QVERIFY2(complete.at(i), tabs.at(i).file);
        QVERIFY(markedPixels(shots.at(i), shots.at(i).rect()) > 500);
    }
}

// Chosen, "Drive Letter" says on the dialog that it mounts nothing here, and when it applies.
void TestOptionsWindow::driveLetterSaysWhatItDoes()
{
    VaultListHome home;
    QVERIFY(home.ok);
    home.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(home.window.get()));
    QImage shot;
    QString note;
    bool shown = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        // Index 2 is the third tab, the one everyTab() saves as options_locations.png. It has to
        // be the current tab, since a label on a hidden page is not visible.
        dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
        dialog->findChild<QComboBox *>(QStringLiteral("cboMountType"))->setCurrentIndex(2);
        shot = shootWindow(dialog);
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblMountNote"));
        note = label->text();
        // The label's own position is relative to its parent widget. Mapped to the dialog, the
        // rectangle fits both dialog->rect() and the pixels of the shot.
        const QRect area(label->mapTo(dialog, QPoint(0, 0)), label->size());
        // Whole: inside the dialog, as high as its wrapped lines need.
        shown = label->isVisible() && dialog->rect().contains(area)
            && label->height() >= label->heightForWidth(label->width()) && markedPixels(shot, area) > 100;
        dialog->reject();
    });
    home.window->findChild<QAction *>(QStringLiteral("actionOptions"))->trigger();
    QVERIFY(saveShot(shot, QStringLiteral("options_driveletter.png")));
    QVERIFY(note.startsWith(QStringLiteral("On this system vaults are not mounted with a drive letter")));
    QVERIFY(shown);
}

// Greyed out, "New Flash Drive" tells why: the tip of its menu entry, and the status bar.
void TestOptionsWindow::greyedNewFlashDriveSaysWhy()
{
    VaultListHome home;
    QVERIFY(home.ok);
    MainWindow *window = home.window.get();
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showContainer(VYNFileSystem::instance());
    QAction *action = window->findChild<QAction *>(QStringLiteral("actionNew_Flash"));
    QVERIFY(!action->isEnabled());
    const QString reason = window->newFlashDriveUnavailable();
    // Without this the comparison with the status tip below would also pass when both texts are
    // empty.
    QVERIFY(!reason.isEmpty());
    QCOMPARE(action->toolTip(), reason);
    QCOMPARE(action->statusTip(), reason);
    auto *menu = window->findChild<QMenu *>(QStringLiteral("menuNew"));
    QVERIFY(menu && menu->actions().contains(action));
    // popup() returns at once, where exec() would block until the menu is closed.
    menu->popup(window->mapToGlobal(QPoint(10, 30)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The pointer rests on the entry.
    const QPoint at = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, at);
    // Sent by hand instead of waiting for the hover delay. A QMenu shows the tips of its actions
    // only when its toolTipsVisible property is set, so this also proves that menuNew has it on.
    QHelpEvent help(QEvent::ToolTip, at, menu->mapToGlobal(at));
    QCoreApplication::sendEvent(menu, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), reason);
    QTest::qWait(300);
    // The menu and the tip are windows of their own, so a shot of the main window would miss them.
    // Window 0 is the whole screen, which lets global coordinates be used in the shot.
    const QImage shot = window->screen()->grabWindow(0).toImage();
    menu->close();
    QVERIFY(saveShot(shot, QStringLiteral("window_newflash_greyed.png")));
    // Looks where the tip opens, right of and below the pointer: with the pointer at (200, 100)
    // the area covers x 200 to 499 and y 100 to 159.
    QVERIFY(markedPixels(shot, QRect(menu->mapToGlobal(at), QSize(300, 60))) > 100);
}

KW_TEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
