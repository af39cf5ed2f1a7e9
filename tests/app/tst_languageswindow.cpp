// The browser, the password change and the setup wizard in German, Japanese and Arabic, in real
// windows on an X server (ctest runs this under Xvfb): each is saved as a PNG in the build tree and
// its labels and buttons are checked to show their whole translated text. Then the parts that
// translated texts strain: the icon view right to left, the column headers, the search box and
// the About box.

#include "../wizards/wizardtestutil.h"
#include "logonfixture.h"
#include "scripteddialogs.h"
#include "shellvalues.h"
#include "testmain.h"
#include "vaultlisttestutil.h"
#include "windowshots.h"

#include "aboutdialog.h"
#include "addvaultitemdelegate.h"
#include "backupdialog.h"
#include "vynfilesystemmodel.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeView>
#include <QtMath>

using namespace VaultListTest;

class TestLanguagesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translatedWindows_data();
    void translatedWindows();
    void iconViewRightToLeft();
    void browserReadsTheLanguagesWay_data();
    void browserReadsTheLanguagesWay();
    void headersFit_data();
    void headersFit();
    void searchBoxFitsText_data();
    void searchBoxFitsText();
    void aboutTranslatedWhole();
};

namespace {

// Chosen in the logon page's box, as the user chooses it.
void chooseLanguage(MainWindow &window, const QString &code)
{
    window.findChild<QComboBox *>(QStringLiteral("cboLanguage"))
        ->setCurrentIndex(ShellValues::languageCodes().indexOf(code) + 1);
}

// The window of a home with two vaults, in that language, shown; English again when it goes.
struct ShownHome
{
    explicit ShownHome(const QString &code)
    {
        chooseLanguage(*home.window, code);
        home.window->resize(1000, 640);
        home.window->show();
        shown = home.ok && QTest::qWaitForWindowExposed(home.window.get());
    }
    ~ShownHome() { chooseLanguage(*home.window, QStringLiteral("en_US")); }

    VaultListHome home;
    bool shown = false;
};

// The room between a button's edges and the nearest dark pixel (text, or a dark icon) inside
// its frame; the button's whole width when nothing dark is drawn in it.
int buttonRoom(const QImage &shot, const QRect &button)
{
    const int frame = 2;
    int room = button.width();
    for (int y = button.top() + frame; y <= button.bottom() - frame; ++y) {
        for (int x = button.left() + frame; x <= button.right() - frame; ++x) {
            if (qGray(shot.pixel(x, y)) < 110)
                room = qMin(room, qMin(x - button.left(), button.right() - x));
        }
    }
    return room;
}

// Every shown section of the header is as wide as its text asks; the names of those that are not
// go to the log. (A tooltip with the whole title does not count: the item views give one always.)
bool headerFits(const QHeaderView *header)
{
    bool fits = true;
    const QAbstractItemModel *model = header->model();
    for (int section = 0; section < header->count(); ++section) {
        const QString text = model->headerData(section, header->orientation()).toString();
        if (header->isSectionHidden(section) || text.isEmpty())
            continue;
        if (header->sectionSize(section) >= header->sectionSizeHint(section))
            continue;
        qWarning("%s: \"%s\" is cut off (%d of %d pixels)", qPrintable(header->parent()->objectName()),
            qPrintable(text), header->sectionSize(section), header->sectionSizeHint(section));
        fits = false;
    }
    return fits;
}

}

void TestLanguagesWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestLanguagesWindow::translatedWindows_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP");
    QTest::newRow("Arabic") << QStringLiteral("ar_AR");
}

void TestLanguagesWindow::translatedWindows()
{
    QFETCH(QString, code);
    const QString prefix = QStringLiteral("language_") + code + QLatin1Char('_');
    VaultListHome home;
    QVERIFY(home.ok);
    chooseLanguage(*home.window, code);
    home.window->resize(1000, 640);
    home.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(home.window.get()));

    // The browser inside a vault: the heading, the status line and the tool bar.
    home.window->showContainer(rootVault(QStringLiteral("V")));
    const QImage browser = shootWindow(home.window.get());
    QVERIFY(saveShot(browser, prefix + QStringLiteral("browser.png")));
    QVERIFY(markedPixels(browser, browser.rect()) > 2000);

    // The password change, opened as the user opens it.
    QImage passwordShot;
    bool passwordShown = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        passwordShot = shootWindow(dialog);
        passwordShown = widgetsShown(passwordShot, dialog,
            { "label_7", "lblcurpwd", "lblpwd", "label", "label_4", "label_2", "chk6Character", "chkUpperLower",
                "chkNumeric", "chkSpecialCharacter", "buttonBox" });
        // No text touches its button's edge.
        for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons()) {
            const int room = buttonRoom(passwordShot, QRect(button->mapTo(dialog, QPoint(0, 0)), button->size()));
            if (room < 5) {
                qWarning("%s: %d px from its edge", qPrintable(button->text()), room);
                passwordShown = false;
            }
        }
        dialog->reject();
    });
    home.window->on_actionChange_Password_triggered();
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(saveShot(passwordShot, prefix + QStringLiteral("change_password.png")));
    QVERIFY(passwordShown);

    // The setup wizard's licence, location and password pages.
    VYNRegister wizard;
    wizard.show();
    QImage shot = shootWindow(&wizard);
    QVERIFY(saveShot(shot, prefix + QStringLiteral("wizard_licence.png")));
    QVERIFY(widgetsShown(shot, &wizard, { "checkBox", "pushButtonNext" }));
    WizardTest::acceptTerms(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::LocationPage));
    shot = shootWindow(&wizard);
    QVERIFY(saveShot(shot, prefix + QStringLiteral("wizard_location.png")));
    QVERIFY(widgetsShown(shot, &wizard, { "chkRegDesktop", "chkRegFlash", "pushButtonNext", "pushButtonPrevious" }));
    WizardTest::chooseLocation(wizard, true, false);
    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    shot = shootWindow(&wizard);
    QVERIFY(saveShot(shot, prefix + QStringLiteral("wizard_password.png")));
    wizard.close();

    chooseLanguage(*home.window, QStringLiteral("en_US"));
}

void TestLanguagesWindow::iconViewRightToLeft()
{
    ShownHome shown(QStringLiteral("ar_AR"));
    QVERIFY(shown.shown);
    MainWindow &window = *shown.home.window;
    window.showContainer(VYNFileSystem::instance());
    window.on_actionThumbnail_triggered();
    auto *view = window.findChild<QListView *>(QStringLiteral("listView"));
    const QImage shot = shootWindow(&window);
    QVERIFY(saveShot(shot, QStringLiteral("language_ar_AR_icon_view.png")));

    // Both vaults from the right, the tile after the second, nothing over another.
    QCOMPARE(view->layoutDirection(), Qt::RightToLeft);
    const QAbstractItemModel *items = view->model();
    QCOMPARE(items->rowCount(), 2);
    QList<QRect> rects;
    for (int row = 0; row < items->rowCount(); ++row)
        rects << view->visualRect(items->index(row, 0));
    QVERIFY(rects.at(0).left() > rects.at(1).right());
    const QRect tile = AddVaultItemDelegate::addVaultRect();
    QVERIFY(view->viewport()->rect().contains(tile));
    QVERIFY(tile.right() < rects.at(1).left());
    for (const QRect &rect : qAsConst(rects))
        QVERIFY(!rect.intersects(tile));
    QVERIFY(!rects.at(0).intersects(rects.at(1)));
    const QPoint corner = view->viewport()->mapTo(&window, QPoint(0, 0));
    QVERIFY(markedPixels(shot, tile.translated(corner)) > 300);
}

void TestLanguagesWindow::browserReadsTheLanguagesWay_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("English") << QStringLiteral("en_US") << false;
    QTest::newRow("Arabic") << QStringLiteral("ar_AR") << true;
}

// Inside a vault: the arrows point the way the text reads, and the status line names the vault
// and its drive's free space in every language.
void TestLanguagesWindow::browserReadsTheLanguagesWay()
{
    QFETCH(QString, code);
    QFETCH(bool, mirrored);
    // Started in the language, as "-lang" starts the program, and logged on as the user does.
    LogonHome setup;
    QVERIFY(!setup.setUp().isEmpty());
    const std::unique_ptr<MainWindow> started
        = startWindow({ QStringLiteral("vynkeepwell"), QStringLiteral("-lang"), code });
    MainWindow &window = *started;
    window.resize(1100, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LogonTest::logOn(window);
    QTRY_VERIFY(LogonTest::browserShown(window));
    QTest::qWait(300);
    // The vault chosen in the list, as the user chooses it, then entered.
    auto *view = window.findChild<QListView *>(QStringLiteral("listView"));
    window.on_actionThumbnail_triggered();
    QTest::qWait(50);
    const QRect vaultTile = view->visualRect(view->model()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, vaultTile.center());
    QTest::qWait(50);
    QVERIFY(saveShot(shootWindow(&window), QStringLiteral("language_") + code + QStringLiteral("_chosen.png")));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, vaultTile.center());
    QTest::qWait(200);
    const QImage shot = shootWindow(&window);
    QVERIFY(saveShot(shot, QStringLiteral("language_") + code + QStringLiteral("_toolbar.png")));

    auto *text = window.findChild<QLabel *>(QStringLiteral("statusText"));
    QVERIFY(text);
    QVERIFY2(text->isVisible() && text->text().contains(QLatin1String("V")), qPrintable(text->text()));
    const QRect area(text->mapTo(&window, QPoint(0, 0)), text->size());
    QVERIFY2(window.rect().contains(area),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
    // Beside its icon, at the side the language starts from.
    auto *icon = window.findChild<QLabel *>(QStringLiteral("statusIcon"));
    QVERIFY(icon && icon->isVisible());
    const QRect iconArea(icon->mapTo(&window, QPoint(0, 0)), icon->size());
    const QRect beside = mirrored ? QRect(iconArea.left() - 150, area.top(), 150, area.height())
                                  : QRect(iconArea.right() + 1, area.top(), 150, area.height());
    QVERIFY(markedPixels(shot, beside) > 200);
    const QList<QPair<const char *, const char *>> arrows { { "actionMoveBack", ":/res/back.png" },
        { "actionMoveForward", ":/res/forward_32.png" }, { "actionRestoreItem", ":/res/back_16.png" },
        { "actionMoveItem", ":/res/move.png" } };
    for (const auto &arrow : arrows) {
        auto *action = window.findChild<QAction *>(QLatin1String(arrow.first));
        QVERIFY2(action, arrow.first);
        const QImage drawn = action->icon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture
            = QIcon(QLatin1String(arrow.second)).pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(drawn == (mirrored ? picture.mirrored(true, false) : picture), arrow.first);
    }
    auto *back = window.findChild<QToolButton *>(QStringLiteral("tbMoveBack"));
    QVERIFY(back && back->isVisible());
}

void TestLanguagesWindow::headersFit_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP");
    QTest::newRow("Arabic") << QStringLiteral("ar_AR");
}

void TestLanguagesWindow::headersFit()
{
    QFETCH(QString, code);
    ShownHome shown(code);
    QVERIFY(shown.shown);
    MainWindow &window = *shown.home.window;
    window.showContainer(rootVault(QStringLiteral("V")));
    window.on_actionDetails_triggered();
    const QImage shot = shootWindow(&window);
    QVERIFY(saveShot(shot, QStringLiteral("language_%1_details.png").arg(code)));
    for (const char *name : { "treeView", "fsTreeView" }) {
        auto *view = window.findChild<QTreeView *>(QLatin1String(name));
        QVERIFY2(view->isVisible(), name);
        QVERIFY(headerFits(view->header()));
    }

    BackupDialog backup(nullptr, BackupValues());
    backup.addVault(rootVault(QStringLiteral("V")), true);
    backup.show();
    const QImage backupShot = shootWindow(&backup);
    QVERIFY(saveShot(backupShot, QStringLiteral("language_%1_backup.png").arg(code)));
    QVERIFY(headerFits(backup.findChild<QTreeView *>(QStringLiteral("backupTreeWidget"))->header()));
}

void TestLanguagesWindow::searchBoxFitsText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP") << QStringLiteral("書類の金庫");
    QTest::newRow("Arabic") << QStringLiteral("ar_AR") << QStringLiteral("خزنة الوثائق");
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("Größe Äpfel gj");
}

void TestLanguagesWindow::searchBoxFitsText()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    ShownHome shown(code);
    QVERIFY(shown.shown);
    MainWindow &window = *shown.home.window;
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("qSearchLed"));
    QVERIFY(box->isVisible());
    {
        const QSignalBlocker quiet(box);
        box->setText(text);
    }
    const QImage shot = shootWindow(&window);
    QVERIFY(saveShot(shot, QStringLiteral("language_%1_search.png").arg(code)));
    // The line the text takes, fallback fonts of its script included, inside the frame's border
    // and padding (2 and 2 pixels on each side).
    QTextLayout layout(text, box->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int inside = box->height() - 2 * (2 + 2);
    QVERIFY2(inside >= qCeil(line.height()), qPrintable(QStringLiteral("%1 < %2").arg(inside).arg(line.height())));
    QVERIFY(inside >= box->fontMetrics().height());
    {
        const QSignalBlocker quiet(box);
        box->clear();
    }
}

void TestLanguagesWindow::aboutTranslatedWhole()
{
    ShownHome shown(QStringLiteral("ja_JP"));
    QVERIFY(shown.shown);
    AboutDialog about;
    about.show();
    const QImage shot = shootWindow(&about);
    QVERIFY(saveShot(shot, QStringLiteral("language_ja_JP_about.png")));
    QVERIFY(
        widgetsShown(shot, &about, { "lblCopyright", "lblVersion", "lbReleaseDate", "lblSLA", "lblURL", "buttonBox" }));
    // No line keeps an English word, but for the names, the version and the address.
    const QRegularExpression english(QStringLiteral("\\b(?!VYN\\b|Keepwell\\b|Security\\b|BV\\b|Copyright\\b|www\\b|"
                                                    "vynsecurity\\b|invalid\\b|OK\\b|L\\b)[A-Za-z]{2,}\\b"));
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        QTextDocument shownText;
        shownText.setHtml(label->text());
        const QString plain = shownText.toPlainText();
        QVERIFY2(!english.match(plain).hasMatch(), qPrintable(label->objectName() + QStringLiteral(": ") + plain));
    }
}

KW_TEST_MAIN(TestLanguagesWindow)
#include "tst_languageswindow.moc"
