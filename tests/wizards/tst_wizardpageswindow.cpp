// The new-device wizard, the how-to page and the licence page as real windows on an X server
// (ctest runs this under Xvfb): grabbed from the screen into the build tree, each checked not to
// be blank where its widgets are.

#include "eula.h"
#include "newdevicewizard.h"
#include "packagefixture.h"
#include "screenshots.h"
#include "testmain.h"
#include "testutil.h"
#include "valmora_eula.h"
#include "valmora_howto.h"
#include "vynlitecreatepassworddialog.h"
#include "wizardtestutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QTextDocument>
#include <QTreeWidget>

// Drives the wizard, page and dialog widgets through a common path: construct, show, wait until
// exposed, grab with saveShot, then assert on the picture. The content checks count marked pixels
// inside fixed rectangles against a minimum, so they catch a blank area but not a wrong text or
// colour; checkLabelsFit covers clipped labels separately. The arrow case instead compares label
// pixmaps with the resource pictures, once per layout direction. State outside the widgets
// (VaultServices, HOME, the layout direction) is process-wide, so a case that changes it relies on
// a scoped object to put it back.
class TestWizardPagesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newDeviceWizardPages();
    void howToPage();
    void howToArrowsPointTheWayTheTextReads_data();
    void howToArrowsPointTheWayTheTextReads();
    void eulaPage();
    void litePasswordDialog();

private:
    // The widget's window saved under the name; how much of each area shows something.
    QImage saveShot(QWidget &window, const QString &name);
};

void TestWizardPagesWindow::initTestCase()
{
    // A skip raised in initTestCase skips all the test functions, so none of them grabs from a
    // platform without a real screen.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    // QStandardPaths builds its application-specific folders from these two names, so they are set
    // before any case asks for a folder.
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

QImage TestWizardPagesWindow::saveShot(QWidget &window, const QString &name)
{
    // Exposed only means that the window system has shown the window; running the event loop a
    // little longer lets pending paints reach the screen before it is read.
    QTest::qWait(250);
    // This reads screen pixels rather than rendering the widget again. The image is measured in
    // device pixels, so the exact sizes and rectangles in the cases assume a scale factor of 1.
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    // A failed save only warns: the image in memory is still returned and checked.
    if (!shot.save(QStringLiteral(KW_SCREENSHOT_DIR "/") + name))
        qWarning("cannot save %s", qPrintable(name));
    return shot;
}

// Every text shown in full: no label narrower than the text it has to show on one line.
static void checkLabelsFit(QWidget &window)
{
    // Labels on a wizard page not currently shown are passed over, which is why the check is
    // repeated after a page change. A failing QVERIFY2 here returns from this helper only; the
    // calling case carries on but is recorded as failed.
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
            continue;
        // For rich text, text() includes the markup, so measuring it would count the tags as
        // visible width.
        if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            continue;
        // contentsRect leaves out frame and margins: a text 120 px long fails in a label 124 px
        // wide that has 3 px of margin on both sides, as 118 px remain.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->contentsRect().width() >= needed, qPrintable(label->objectName()));
    }
}

void TestWizardPagesWindow::newDeviceWizardPages()
{
    // Declared before the wizard, so it is destroyed after it: the drives, VaultServices and HOME
    // stay in place for the wizard's whole life.
    WizardHome home;
    VaultServices::setSettingsFolder(home.localSettings());
    VaultServices::setMasterKey(VYNKey::fromPassword(QStringLiteral("Secret1!x"), false));
    // Letter b because the fixture's root already sits on /dev/sda1. Both sticks are mounted
    // before the wizard is built, and the count of 2 below also shows that the root disk is not
    // listed.
    home.addStick('b', QStringLiteral("STICK"));
    home.addStick('c', QStringLiteral("BACKUP"));
    NewDeviceWizard wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QCOMPARE(wizard.findChild<QTreeWidget *>()->topLevelItemCount(), 2);
    const QImage drives = saveShot(wizard, QStringLiteral("newdevice_drives.png"));
    // The stick picture on the left, the drive list and its buttons on the right.
    QVERIFY(markedPixels(drives, QRect(0, 0, 150, drives.height())) > 1000);
    // Starting at x = 170 keeps the picture on the left out of the count, so it cannot make up for
    // an empty list.
    QVERIFY(markedPixels(drives, QRect(170, 0, drives.width() - 170, drives.height())) > 3000);
    checkLabelsFit(wizard);

    auto *list = wizard.findChild<QTreeWidget *>();
    // No drive is picked by the test, so Next has to work with the selection the wizard opened
    // with.
    QTest::mouseClick(wizard.findChild<QPushButton *>(QStringLiteral("btnUSBSelectionNext")), Qt::LeftButton);
    QCOMPARE(wizard.page(), int(NewDeviceWizard::DownloadPage));
    // Progress is passed in by hand, 40 of 100, to give the grab a part-way state.
    wizard.updateDownLoadProgress(40, 100);
    const QImage download = saveShot(wizard, QStringLiteral("newdevice_download.png"));
    QVERIFY(markedPixels(download, QRect(170, 0, download.width() - 170, download.height())) > 2000);
    checkLabelsFit(wizard);

    const QString package = home.home() + QStringLiteral("/download/varoVazivad");
    QVERIFY(PackageFixture::make(package));
    // The page is compared straight afterwards with no wait, so the copy has to be complete when
    // this call returns.
    wizard.copyAppFrom(package);
    QCOMPARE(wizard.page(), int(NewDeviceWizard::CompletePage));
    const QImage complete = saveShot(wizard, QStringLiteral("newdevice_complete.png"));
    QVERIFY(markedPixels(complete, QRect(170, 0, complete.width() - 170, complete.height())) > 1500);
    checkLabelsFit(wizard);
    Q_UNUSED(list);
}

void TestWizardPagesWindow::howToPage()
{
    valmora_howto page;
    page.setWindowTitle(QStringLiteral("VYN Keepwell\u2122 - How to"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage shot = saveShot(page, QStringLiteral("howto.png"));
    // The rectangles below are absolute, so the size is settled first. The last one ends exactly
    // in the corner: 380 + 169 = 549 and 320 + 58 = 378.
    QCOMPARE(shot.size(), QSize(549, 378));
    // The top bar with its logo, the four ways with their pictures, the box and Next.
    QVERIFY(markedPixels(shot, QRect(0, 0, 549, 42)) > 1000);
    QVERIFY(markedPixels(shot, QRect(0, 60, 549, 240)) > 3000);
    QVERIFY(markedPixels(shot, QRect(380, 320, 169, 58)) > 300);
    checkLabelsFit(page);
}

void TestWizardPagesWindow::howToArrowsPointTheWayTheTextReads_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestWizardPagesWindow::howToArrowsPointTheWayTheTextReads()
{
    QFETCH(bool, rightToLeft);
    // Set before the page is constructed, so that the page is built under the direction being
    // tested.
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Runs on every return, including the early one of a failed QVERIFY; otherwise later cases
    // would be laid out right to left. The page is declared after it and so is destroyed before
    // the direction changes back.
    const auto leftToRight = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    valmora_howto page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    saveShot(page, rightToLeft ? QStringLiteral("howto_rtl.png") : QStringLiteral("howto_ltr.png"));
    const QList<QPair<const char *, const char *>> arrows { { "iconArrow1", ":/res/arrow_right_green.png" },
        { "iconArrow1_5", ":/res/arrow_right_green.png" }, { "label_12", ":/res/arrow_green.png" } };
    for (const auto &arrow : arrows) {
        auto *label = page.findChild<QLabel *>(QLatin1String(arrow.first));
        QVERIFY2(label && label->pixmap(), arrow.first);
        const QImage picture = QPixmap(QLatin1String(arrow.second)).toImage().convertToFormat(QImage::Format_ARGB32);
        // Images in different formats do not compare equal, hence the conversion on both sides.
        // Right to left expects a horizontal flip: in a picture 16 px wide, column 0 moves to
        // column 15. The match is exact, so a scaled pixmap fails too.
        QVERIFY2(label->pixmap()->toImage().convertToFormat(QImage::Format_ARGB32)
                == (rightToLeft ? picture.mirrored(true, false) : picture),
            arrow.first);
    }
}

void TestWizardPagesWindow::eulaPage()
{
    eula page;
    page.setWindowTitle(QStringLiteral("VYN Keepwell\u2122 - License"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage shot = saveShot(page, QStringLiteral("eula.png"));
    QCOMPARE(shot.size(), QSize(787, 378));
    QVERIFY(markedPixels(shot, QRect(0, 0, 787, 42)) > 1000);
    QVERIFY(markedPixels(shot, QRect(20, 60, 740, 240)) > 3000);
    checkLabelsFit(page);

    valmora_eula drivePage;
    drivePage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drivePage));
    const QImage driveShot = saveShot(drivePage, QStringLiteral("valmora_eula.png"));
    QCOMPARE(driveShot.size(), QSize(787, 378));
    QVERIFY(markedPixels(driveShot, QRect(20, 60, 740, 240)) > 3000);
    checkLabelsFit(drivePage);
}

void TestWizardPagesWindow::litePasswordDialog()
{
    VYNLiteCreatePasswordDialog dialog;
    dialog.setWindowTitle(QStringLiteral("VYN Keepwell\u2122 - Create Password"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The entries differ on purpose, seven characters against three, so the grab shows the dialog
    // with an unfinished confirmation. Typing key by key runs the fields' edit signals as a user
    // would.
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lnePassword")), QStringLiteral("Abcdef1"));
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lneRePassword")), QStringLiteral("Abc"));
    const QImage shot = saveShot(dialog, QStringLiteral("lite_password.png"));
    QCOMPARE(shot.size(), QSize(463, 480));
    // The two halves, rows 0 to 239 and 240 to 479, are counted apart so that a full one cannot
    // hide a blank one.
    QVERIFY(markedPixels(shot, QRect(0, 0, 463, 240)) > 2000);
    QVERIFY(markedPixels(shot, QRect(0, 240, 463, 240)) > 2000);
    checkLabelsFit(dialog);
    // Each rule as high as its tick (16 px): squeezed, their lines ran into each other.
    for (QCheckBox *rule : dialog.findChildren<QCheckBox *>())
        QVERIFY2(rule->height() >= 16, qPrintable(rule->objectName()));
}

// The .moc file is included after this because the Q_OBJECT class is defined in a source file, not
// in a header.
KW_TEST_MAIN(TestWizardPagesWindow)
#include "tst_wizardpageswindow.moc"
