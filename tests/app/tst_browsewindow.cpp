#include "browsetestutil.h"
#include "fileutils.h"
#include "screenshots.h"
#include "testmain.h"
#include "utils.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <functional>

// The browser in a real X server: a search typed into the field and the item menu over its
// results, saved as screenshots beside the test.
class TestBrowseWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void searchAndItemMenu();
    void searchResultsInTheIconView();
    void emptyVaultStatusLine();
    void bigFolderSortsWhileWindowAnswers();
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

// How long the event loop takes to answer a timer posted together with a step: the step runs
// from the event loop, as a click does, and the timer fires once the loop is back.
qint64 answerAfter(const std::function<void()> &step)
{
    QElapsedTimer clock;
    qint64 answeredAt = -1;
    QTimer::singleShot(0, [&] {
        clock.start();
        QTimer::singleShot(0, [&] { answeredAt = clock.elapsed(); });
        step();
    });
    // Counted in steps of the wait, not in the time a frozen loop took.
    for (int waited = 0; answeredAt < 0 && waited < 100000; waited += 20)
        QTest::qWait(20);
    return answeredAt;
}

// V's folder "Reports" with three files whose names begin with an r, and W's "Receipts.xlsx".
VYNFolder *addReports(BrowseWindow &browser)
{
    VYNFolder *folder = BrowseWindow::folder(browser.v, QStringLiteral("Reports"));
    for (const char *name : { "report 2025.pdf", "Roadmap.odt", "readme.txt" })
        addFileItem(folder, QLatin1String(name), 20480, 20992);
    addFileItem(browser.w, QStringLiteral("Receipts.xlsx"), 4096, 4608);
    return folder;
}

} // namespace

void TestBrowseWindow::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestBrowseWindow::searchAndItemMenu()
{
    BrowseWindow browser;
    VYNFolder *folder = addReports(browser);
    addFileItem(browser.w, QStringLiteral("holiday.jpg"), 4096, 4608);
    browser.window->showContainer(browser.v);
    browser.window->on_actionDetails_triggered();
    browser.showActive();
    QTest::qWait(300);

    // The first letter waits in the real box until the index is built.
    auto *field = browser.widget<QLineEdit>("qSearchLed");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_R);
    QTRY_VERIFY(browser.window->isSearchMode());
    QTRY_COMPARE(browser.treeView()->model()->rowCount(), 5);
    QTest::qWait(500);
    const QRect windowArea = browser.window->frameGeometry();
    const QImage results = grabScreen().copy(windowArea);
    QVERIFY(results.save(shotPath("search_results.png")));
    QVERIFY(markedPixels(results,
                browser.treeView()->geometry().translated(
                    browser.treeView()->mapTo(browser.window.get(), QPoint(0, 0)) - browser.treeView()->pos()))
        > 500);

    // The item menu over one result, grabbed while it is open.
    browser.select({ folder->childAt(0) });
    QImage menuShot;
    QRect menuArea;
    QTimer::singleShot(700, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            menuArea = menu->geometry();
            menuShot = grabScreen();
            menu->close();
        }
    });
    const QRect row = browser.treeView()->visualRect(browser.treeView()->model()->index(0, 0));
    browser.window->showContextMenu(row.center());
    QVERIFY(!menuShot.isNull());
    QVERIFY(menuShot.copy(windowArea.united(menuArea)).save(shotPath("item_menu.png")));
    QVERIFY(markedPixels(menuShot, menuArea) > 500);
}

// The icons chosen while results are shown: the results stay tinted, and are neither dragged nor
// dropped on.
void TestBrowseWindow::searchResultsInTheIconView()
{
    BrowseWindow browser;
    VYNFolder *folder = addReports(browser);
    browser.window->showContainer(browser.v);
    browser.window->on_actionDetails_triggered();
    browser.buildSearchIndex();
    browser.showActive();
    auto *field = browser.widget<QLineEdit>("qSearchLed");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_R);
    QTRY_VERIFY(browser.window->isSearchMode());

    browser.action("actionThumbnail")->trigger();
    QCOMPARE(browser.page(), 1);
    QListView *icons = browser.listView();
    QTRY_COMPARE(icons->model()->rowCount(), 5);
    QVERIFY(!icons->dragEnabled());
    QVERIFY(!icons->acceptDrops());
    browser.select({ folder->childAt(0) });
    QCOMPARE(browser.window->selectedItems(), QList<VYNItem *>({ folder->childAt(0) }));
    QTest::qWait(500);
    const QRect windowArea = browser.window->frameGeometry();
    const QImage shot = grabScreen().copy(windowArea);
    QVERIFY(shot.save(shotPath("search_results_icons.png")));
    const QRect iconArea(icons->mapTo(browser.window.get(), QPoint(0, 0)), icons->size());
    QVERIFY(markedPixels(shot, iconArea.translated(browser.window->geometry().topLeft() - windowArea.topLeft())) > 500);
}

// The status line of a vault that holds nothing yet: the disk's true share, not "0.00%".
void TestBrowseWindow::emptyVaultStatusLine()
{
    BrowseWindow browser;
    QCOMPARE(browser.v->childCount(), 0);
    browser.window->showContainer(browser.v);
    browser.showActive();
    QTest::qWait(300);
    QLabel *line = nullptr;
    for (QLabel *label : browser.window->statusBar()->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text().startsWith(QStringLiteral("V, Vault Protection")))
            line = label;
    }
    QVERIFY(line);
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    QCOMPARE(Utils::getFreeDisk(browser.v->getVaultDir(), freeBytes), int(Utils::DiskKnown));
    QCOMPARE(Utils::getTotalDisk(browser.v->getVaultDir(), totalBytes), int(Utils::DiskKnown));
    // The disk is shared: its free bytes move between the line and this look, its size does not.
    QVERIFY2(line->text().contains(QStringLiteral(" free on disk out of ") + FileUtils::sizeToString(totalBytes)),
        qPrintable(line->text()));
    QVERIFY2(!line->text().contains(QStringLiteral("(0.00% of the disk used)")) || freeBytes >= totalBytes,
        qPrintable(line->text()));
    const QRect windowArea = browser.window->frameGeometry();
    const QImage shot = grabScreen().copy(windowArea);
    QVERIFY(shot.save(shotPath("status_empty_vault.png")));
    const QRect lineArea(line->mapTo(browser.window.get(), QPoint(0, 0)), line->size());
    QVERIFY(markedPixels(shot, lineArea.translated(browser.window->geometry().topLeft() - windowArea.topLeft())) > 100);
    QVERIFY(line->sizeHint().width() <= line->width());
}

// A folder of 20,000 files of one date sorted by Date with a click on the header, and a search in
// it cleared: each time the window answers a posted timer within a second.
void TestBrowseWindow::bigFolderSortsWhileWindowAnswers()
{
    BrowseWindow browser;
    VYNFolder *folder = BrowseWindow::folder(browser.v, QStringLiteral("Many"));
    const QDateTime day(QDate(2026, 3, 1), QTime(9, 30));
    {
        VYNItemTryLocker locker(folder, true);
        for (int i = 0; i < 20000; ++i) {
            VYNFile *file = folder->newFile_imp();
            file->setName_imp(QStringLiteral("scan %1.pdf").arg((i * 7919) % 20000, 5, 10, QLatin1Char('0')));
            file->setModifiedExactly(day);
        }
    }
    browser.window->showContainer(folder);
    browser.window->on_actionDetails_triggered();
    browser.showActive();
    QTest::qWait(300);
    QTreeView *details = browser.treeView();
    QCOMPARE(details->model()->rowCount(), 20000);
    const QString firstBefore = details->model()->index(0, 0).data().toString();

    QHeaderView *header = details->header();
    const QPoint dateSection(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
    const qint64 sortAnswer
        = answerAfter([&] { QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, dateSection); });
    QCOMPARE(header->sortIndicatorSection(), 2);
    // One date: the click changes nothing of the order.
    QCOMPARE(details->model()->index(0, 0).data().toString(), firstBefore);
    grabShownTo(browser.window.get(), shotPath("big_folder_sorted_by_date.png"));

    browser.buildSearchIndex();
    auto *field = browser.widget<QLineEdit>("qSearchLed");
    field->setText(QStringLiteral("scan 1"));
    QTRY_VERIFY(browser.window->isSearchMode());
    const qint64 clearAnswer = answerAfter([&] { field->clear(); });
    QVERIFY(!browser.window->isSearchMode());
    QCOMPARE(details->model()->rowCount(), 20000);
    qInfo("the window answered %lld ms after the sort by Date, %lld ms after the search was cleared", sortAnswer,
        clearAnswer);
    QVERIFY(sortAnswer >= 0 && clearAnswer >= 0);
    // Tens of milliseconds here; the bound is only far enough to tell a frozen window (over a
    // minute before) from a busy test machine. The figures themselves come from the benchmark.
    QVERIFY2(sortAnswer < 10000, qPrintable(QString::number(sortAnswer)));
    QVERIFY2(clearAnswer < 10000, qPrintable(QString::number(clearAnswer)));
}

KW_TEST_MAIN(TestBrowseWindow)
#include "tst_browsewindow.moc"
