// The options dialog in a real window on an X server (ctest runs this under Xvfb), opened from a
// logged-on window as the user opens it; each of its tabs is saved as a PNG in the build tree and
// checked not to be blank.

#include "testmain.h"
#include "vaultlisttestutil.h"
#include "windowshots.h"

#include <QAction>
#include <QGuiApplication>
#include <QTabBar>
#include <QTabWidget>

namespace {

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
};

void TestOptionsWindow::initTestCase()
{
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
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *widget = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        tabCount = widget->count();
        QTabBar *bar = widget->tabBar();
        for (int i = 0; i < tabCount; ++i)
            titlesFit = titlesFit && bar->rect().contains(bar->tabRect(i));
        for (int i = 0; i < tabs.size() && i < tabCount; ++i) {
            widget->setCurrentIndex(i);
            shots << shootWindow(dialog);
            complete << widgetsShown(shots.last(), dialog, tabs.at(i).widgets);
        }
        dialog->reject();
    });
    home.window->findChild<QAction *>(QStringLiteral("actionOptions"))->trigger();
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(tabCount, tabs.size());
    QVERIFY(titlesFit);
    for (int i = 0; i < tabs.size(); ++i) {
        QVERIFY(saveShot(shots.at(i), QString::fromLatin1(tabs.at(i).file)));
        QVERIFY2(complete.at(i), tabs.at(i).file);
        QVERIFY(markedPixels(shots.at(i), shots.at(i).rect()) > 500);
    }
}

KW_TEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
