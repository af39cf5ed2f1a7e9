// The small widgets and delegates: the splitter handle's arrow button, the "Add a Vault" tile,
// the wizard's step list, the strength bar, the hinted line edit, the clickable label and the
// button with three lines of text.

#include "addvaultitemdelegate.h"
#include "clickablelabel.h"
#include "multilinebutton.h"
#include "pushbuttonhandle.h"
#include "sectiondelegate.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "viewtestutil.h"
#include "vynfilesystemmodel.h"
#include "vynlineedit.h"
#include "vynlistview.h"
#include "vynstrengthbar.h"

#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// Rendering at a fixed 30 by 30 and converting to one format lets two icons be compared pixel by
// pixel with QImage's equality.
QImage arrow(const QString &path)
{
    return QIcon(path).pixmap(QSize(30, 30)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Uses the same size and format as arrow(), so the result equals arrow(path) when the button shows
// that picture.
QImage shownIcon(const QAbstractButton &button)
{
    return button.icon().pixmap(QSize(30, 30)).toImage().convertToFormat(QImage::Format_ARGB32);
}

const QString upArrow = QStringLiteral(":/res/icons_up-30.png");
const QString downArrow = QStringLiteral(":/res/icons_down-30.png");

// Pixels of an area near the given colour.
int pixelsNear(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    // Clipping to the image keeps pixelColor() within range when the area reaches past an edge. If
    // the two do not overlap, the rectangle is empty and neither loop runs.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may be off by at most 23, which allows for blended edges. For the plus
            // colour (50, 160, 70) that accepts red 27 to 73, green 137 to 183 and blue 47 to 93.
            // Alpha is not looked at.
            if (qAbs(pixel.red() - colour.red()) < 24 && qAbs(pixel.green() - colour.green()) < 24
                && qAbs(pixel.blue() - colour.blue()) < 24)
                ++count;
        }
    }
    return count;
}

// Pixels of an area that differ from the background.
int paintedPixels(const QImage &image, const QRect &area, const QColor &background)
{
    int count = 0;
    const QRect inside = area & image.rect();
    // The comparison adds 1 for each pixel that is not exactly the background. There is no
    // tolerance here, so faint blended edges of text and pictures count too.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixelColor(x, y) != background;
    }
    return count;
}

} // namespace

// Most of these tests build their widget on the stack and need no vault. The tile test fills the
// shared file system and its model, so cleanup() empties both after every test function and every
// data row.
class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void handleFollowsTheSplitter_data();
    void handleFollowsTheSplitter();
    void handlePressShowsTheNextArrowFirst_data();
    void handlePressShowsTheNextArrowFirst();
    void handleSetsTheArrowCursorWhileInside();
    void tileAfterTheLastVault_data();
    void tileAfterTheLastVault();
    void sectionStates_data();
    void sectionStates();
    void strengthLevels_data();
    void strengthLevels();
    void lineEditHintOnlyWhileEmpty();
    void labelReportsPresses();
    void multiLineButtonLines();

private:
    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('8')));
};

void TestSmallWidgets::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
    // Later tests tell the states apart by these pictures. If the resources failed to load, both
    // images would be null and equal, and the icon comparisons would prove nothing.
    QVERIFY(arrow(upArrow) != arrow(downArrow));
}

void TestSmallWidgets::cleanup()
{
    // Override cursors form a stack for the whole application, so they are popped until none is
    // left. A test that stopped halfway would otherwise pass its cursor on to the next one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // The model goes first because its root may still be one of the items that the reset takes
    // away.
    delete VYNFileSystemModel::instance();
    resetFileSystemRoot();
}

void TestSmallWidgets::handleFollowsTheSplitter_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("icon");
    // 300 is exactly 305 - 5, the lowest position with the arguments used below. There the handle
    // is unchecked and points up; at 200 it is checked and points down.
    QTest::newRow("at the bottom") << 300 << false << upArrow;
    QTest::newRow("above the bottom") << 200 << true << downArrow;
}

void TestSmallWidgets::handleFollowsTheSplitter()
{
    QFETCH(int, position);
    QFETCH(bool, checked);
    QFETCH(QString, icon);
    PushButtonHandle handle;
    handle.setCheckable(true);
    // A handle that has never been given a position starts with the up arrow.
    QCOMPARE(shownIcon(handle), arrow(upArrow));
    // From either state.
    for (bool before : { false, true }) {
        // Starting once unchecked and once checked shows that the outcome depends on the position
        // alone and is not a toggle of the previous state.
        handle.setChecked(before);
        handle.updateState(position, 5, 305);
        QCOMPARE(handle.isChecked(), checked);
        QCOMPARE(shownIcon(handle), arrow(icon));
    }
}

void TestSmallWidgets::handlePressShowsTheNextArrowFirst_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("atPress");
    // The expected picture is that of the state the click leads to. A checked handle shows the
    // down arrow at rest, so the press already switches it to the up arrow.
    QTest::newRow("checked") << true << upArrow;
    QTest::newRow("unchecked") << false << downArrow;
}

void TestSmallWidgets::handlePressShowsTheNextArrowFirst()
{
    QFETCH(bool, checked);
    QFETCH(QString, atPress);
    PushButtonHandle handle;
    handle.setCheckable(true);
    // QTest presses the middle of the widget by default. The explicit size puts that point inside
    // the button, so press and release together make a click.
    handle.resize(40, 25);
    // The state is set through a position, as in the test above, so that the icon at rest matches
    // it: 200 gives checked, 300 unchecked.
    handle.updateState(checked ? 200 : 300, 5, 305);
    QCOMPARE(handle.isChecked(), checked);
    QTest::mousePress(&handle, Qt::LeftButton);
    // The icon changed at the press; the toggle comes with the release.
    QCOMPARE(shownIcon(handle), arrow(atPress));
    QCOMPARE(handle.isChecked(), checked);
    // The spy is attached after the press, so the one click it counts comes from the release. The
    // signal's argument is the state after the toggle, hence the opposite of the starting one.
    QSignalSpy clicked(&handle, &QAbstractButton::clicked);
    QTest::mouseRelease(&handle, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toBool(), !checked);
}

void TestSmallWidgets::handleSetsTheArrowCursorWhileInside()
{
    PushButtonHandle handle;
    // The events are made by hand and delivered directly, so the test needs neither a visible
    // window nor a real pointer.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&handle, &enter);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    QApplication::sendEvent(&handle, &leave);
    QVERIFY(!QApplication::overrideCursor());
    // Nothing is consumed.
    QVERIFY(!static_cast<QObject &>(handle).eventFilter(&handle, &enter));
    // The filter was just given an enter event with no leave event to follow, so any cursor it set
    // is taken back here. With no override cursor set, this call does nothing.
    QApplication::restoreOverrideCursor();
}

void TestSmallWidgets::tileAfterTheLastVault_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // The view's width: room beside the last vault, or the last vault ending its row.
    QTest::addColumn<int>("width");
    // Three grid cells of 100 pixels take up 300. A width of 600 leaves room for the 64 pixel tile
    // beside them, while 330 leaves 30 at most, so the tile has to move to the next row.
    QTest::newRow("left to right") << Qt::LeftToRight << 600;
    QTest::newRow("right to left") << Qt::RightToLeft << 600;
    QTest::newRow("left to right, the row full") << Qt::LeftToRight << 330;
    QTest::newRow("right to left, the row full") << Qt::RightToLeft << 330;
}

void TestSmallWidgets::tileAfterTheLastVault()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, width);
    VYNVault *last = nullptr;
    // After the loop, last points to Gamma, the vault whose contents are shown at the end of the
    // test.
    for (const char *name : { "Alpha", "Beta", "Gamma" })
        last = addRootVault(tmp.filePath(name), key, name);
    // With one file inside, the model still has a row once this vault becomes the root, so the
    // final check runs on a list that is not empty.
    addFileItem(last, "inside.txt", 5, 517);
    VYNFileSystemModel *items = VYNFileSystemModel::instance();
    items->setRoot(VYNFileSystem::instance());
    QCOMPARE(items->rowCount(), 3);

    AddVaultItemDelegate delegate;
    VYNListView view;
    view.setLayoutDirection(direction);
    view.setItemDelegate(&delegate);
    view.setIconSize(QSize(48, 48));
    view.setGridSize(QSize(100, 90));
    view.setModel(items);
    view.resize(width, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // repaint() draws at once instead of posting an event. The delegate notes the tile's rectangle
    // while painting, so it is up to date when read below.
    view.viewport()->repaint();

    // After the third cell in the reading direction, 10 pixels apart from it; at the start of the
    // next row when the third ends its row.
    const QRect first = view.visualRect(items->index(0, 0));
    const QRect third = view.visualRect(items->index(2, 0));
    const QRect tile = AddVaultItemDelegate::addVaultRect();
    // 400 merely separates the two widths in the data table, 330 and 600.
    const bool rowFull = width < 400;
    // The expected rectangles below hold only if all three vaults share one row, so that is
    // checked first.
    QCOMPARE(third.top() == first.top(), true);
    // QRect::right() is the last pixel inside. With third.right() at 299, the tile starts at 310
    // and pixels 300 to 309 stay free. In the other direction, with third.left() at 300, it covers
    // 226 to 289 and leaves 290 to 299 free. In a full row it moves down by the grid height of 90
    // and lines up with the first cell's outer edge: right() - 63 makes a 64 pixel tile end
    // exactly at right().
    if (rowFull && direction == Qt::LeftToRight)
        QCOMPARE(tile, QRect(first.left(), third.top() + 90, 64, 64));
    else if (rowFull)
        QCOMPARE(tile, QRect(first.right() - 63, third.top() + 90, 64, 64));
    else if (direction == Qt::LeftToRight)
        QCOMPARE(tile, QRect(third.right() + 11, third.top(), 64, 64));
    else
        QCOMPARE(tile, QRect(third.left() - 74, third.top(), 64, 64));
    QVERIFY(view.viewport()->rect().contains(tile));
    for (int row = 0; row < items->rowCount(); ++row)
        QVERIFY2(!tile.intersects(view.visualRect(items->index(row, 0))), qPrintable(QString::number(row)));
    // Painted once, right of the third cell: the tile picture is there, nothing right of it.
    const QImage shot = view.viewport()->grab().toImage();
    // The background is sampled near the bottom right corner, away from the cells and the tile, so
    // the test does not depend on the palette.
    const QColor base = shot.pixelColor(view.viewport()->width() - 2, view.viewport()->height() - 2);
    QVERIFY(paintedPixels(shot, QRect(tile.topLeft(), QSize(52, 52)), base) > 300);
    // The tile's green plus shows nowhere else.
    const QColor plus(50, 160, 70);
    // This minimum is needed for the next comparison, which would also hold as 0 == 0 if no tile
    // had been drawn. Equal counts for the whole shot and for the tile mean that no such pixel
    // lies outside it.
    QVERIFY(pixelsNear(shot, tile, plus) > 20);
    QCOMPARE(pixelsNear(shot, shot.rect(), plus), pixelsNear(shot, tile, plus));
    // The list view's own placeholder is not drawn while there are rows.
    QCOMPARE(view.addVaultRect(), QRect());

    // Inside a vault there is no tile. The rectangle is read through a static method and still
    // holds the earlier place, so the next painting has to empty it.
    items->setRoot(last);
    QCOMPARE(items->rowCount(), 1);
    // The view lays its items out again first.
    QCoreApplication::processEvents();
    view.viewport()->repaint();
    QCOMPARE(AddVaultItemDelegate::addVaultRect(), QRect());
}

void TestSmallWidgets::sectionStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("iconColour"); // the picture's fill; invalid: no picture
    QTest::newRow("done") << 0 << QColor("#3aa655");
    QTest::newRow("active") << 1 << QColor("#2a7fd4");
    QTest::newRow("inactive") << 2 << QColor("#3b4048");
    QTest::newRow("unknown") << 7 << QColor();
}

// Paints one row straight into an image, with no view, so each pixel can be traced to the
// delegate.
void TestSmallWidgets::sectionStates()
{
    QFETCH(int, state);
    QFETCH(QColor, iconColour);
    QStandardItemModel model;
    auto *row = new QStandardItem;
    row->setData(QStringLiteral("Choose a password"), SectionDelegate::TitleRole);
    row->setData(2, SectionDelegate::NumberRole);
    row->setData(state, SectionDelegate::StateRole);
    model.appendRow(row);

    SectionDelegate delegate;
    QStyleOptionViewItem option;
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(50, 40));
    // A dark background, as the wizard's step list has.
    const QColor background(20, 24, 30);
    QImage image(240, 60, QImage::Format_ARGB32);
    image.fill(background);
    option.rect = QRect(0, 10, 240, 40);
    {
        // The inner block destroys the painter, which ends painting before the image is read.
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    const QRect icon = SectionDelegate::iconRect(option.rect);
    // Both corners are inclusive: 184 to 223 and 10 to 49 make a 40 by 40 square as high as the
    // row, with 16 pixels (224 to 239) left free at its right.
    QCOMPARE(icon, QRect(QPoint(184, 10), QPoint(223, 49)));
    // The darkest fill, #3b4048 or (59, 64, 72), differs from the background (20, 24, 30) by 39 or
    // more in each channel. That is beyond the tolerance of pixelsNear(), so bare background is
    // never counted as picture.
    if (iconColour.isValid())
        QVERIFY(pixelsNear(image, icon, iconColour) > 200);
    else
        QCOMPARE(pixelsNear(image, icon, QColor("#3aa655")) + pixelsNear(image, icon, QColor("#2a7fd4")), 0);
    // The title is drawn left of the picture column, nothing right of it.
    QVERIFY(paintedPixels(image, QRect(0, 10, 175, 40), background) > 0);
    // The strip covers the full image height, so it also catches anything drawn above or below the
    // row.
    QCOMPARE(paintedPixels(image, QRect(225, 0, 15, 60), background), 0);
}

void TestSmallWidgets::strengthLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("stops");
    const QString red = "stop: 0 #FF0000, stop: 1.0 #FF0000";
    QTest::newRow("0") << 0 << "" << 0 << red;
    QTest::newRow("3") << 3 << "Weak" << 30 << red;
    QTest::newRow("5") << 5 << "Fair" << 50 << "stop: 0 #FFD800, stop: 1.0 #FFD800";
    QTest::newRow("8") << 8 << "Good" << 80 << "stop: 0 #8cd568, stop: 1.0 #8cd568";
    // Up to level 8 the rows expect ten times the level. Level 9 already fills the bar: 100, not
    // 90, the same as level 10.
    QTest::newRow("9") << 9 << "Excellent" << 100 << "stop: 0 #058200, stop: 1.0 #058200";
    QTest::newRow("10") << 10 << "Excellent" << 100 << "stop: 0 #058200, stop: 1.0 #058200";
}

void TestSmallWidgets::strengthLevels()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, stops);
    VYNStrengthBar bar;
    QCOMPARE(bar.alignment(), Qt::AlignCenter);
    QCOMPARE(bar.value(), 0);
    // QProgressBar has a percentage format by default; this bar has to start without any text.
    QVERIFY(bar.format().isEmpty());
    bar.setStrength(level);
    QCOMPARE(bar.format(), text);
    QCOMPARE(bar.value(), value);
    // The style sheet is compared as one string, so a change in spacing or in the case of a colour
    // code fails here as well.
    QCOMPARE(bar.styleSheet(),
        "QProgressBar { border: 1px solid lightgray; border-radius: 0px; } QProgressBar::chunk:horizontal { "
        "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, "
            + stops + "); }");
}

void TestSmallWidgets::lineEditHintOnlyWhileEmpty()
{
    VYNLineEdit plain;
    plain.resize(200, 30);
    VYNLineEdit hinted;
    hinted.resize(200, 30);
    hinted.setHintText(QStringLiteral("Search vaults"));
    // Both edits have the same size and differ only in the hint, so a difference between the
    // pictures can come only from the hint. grab() renders them without showing a window.
    const QImage empty = plain.grab().toImage();
    QVERIFY(hinted.grab().toImage() != empty);
    plain.setText(QStringLiteral("x"));
    hinted.setText(QStringLiteral("x"));
    QCOMPARE(hinted.grab().toImage(), plain.grab().toImage());
    hinted.clear();
    QVERIFY(hinted.grab().toImage() != empty);
}

void TestSmallWidgets::labelReportsPresses()
{
    QWidget parent;
    ClickableLabel label(&parent);
    label.setText(QStringLiteral("press me"));
    QSignalSpy clicked(&label, &ClickableLabel::labelClicked);
    // A press without a release is enough for the signal, and the right button counts like the
    // left one.
    QTest::mousePress(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::mousePress(&label, Qt::RightButton);
    QCOMPARE(clicked.count(), 2);
}

void TestSmallWidgets::multiLineButtonLines()
{
    QWidget parent;
    auto *button = new MultiLineButton(QIcon(QStringLiteral(":/res/refresh_32.png")), "Sync", &parent);
    button->setText("Synchronize");
    button->setBottomText("3 files waiting");
    button->setTopText("Last run today");
    QList<QLabel *> labels = button->findChildren<QLabel *>();
    // One label holds the picture and three hold the lines of text.
    QCOMPARE(labels.size(), 4);
    QStringList texts;
    for (QLabel *label : labels)
        texts << label->text();
    QVERIFY(texts.contains("Synchronize"));
    QVERIFY(texts.contains("3 files waiting"));
    QVERIFY(texts.contains("Last run today"));
    QVERIFY(!texts.contains("Sync"));
    // The text lives in a label. The button's own text stays empty, so there is nothing for the
    // base class to draw beneath the labels.
    QVERIFY(button->text().isEmpty());
    QVERIFY(button->isFlat());
    // The picture sits left of the three lines, in one column spanning them.
    auto *grid = qobject_cast<QGridLayout *>(button->layout());
    QVERIFY(grid);
    int row = 0, column = 0, rows = 0, columns = 0;
    // The picture's label is expected to be the first child label. Its cell is row 0, column 0,
    // spanning three rows and one column.
    grid->getItemPosition(grid->indexOf(labels.first()), &row, &column, &rows, &columns);
    QCOMPARE(QList<int>({ row, column, rows, columns }), QList<int>({ 0, 0, 3, 1 }));
    QVERIFY(!labels.first()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!labels.first()->isEnabled());
    // Deleting the button with its labels and layout held by value.
    delete button;
    // A deleted child removes itself from its parent, so the parent's destructor at the end of the
    // test does not delete the button again.
    QVERIFY(parent.findChildren<QLabel *>().isEmpty());
}

KW_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
