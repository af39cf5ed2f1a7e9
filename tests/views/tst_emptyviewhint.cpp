/*
 * Checks the watermark and text that an item view shows behind few or no rows. Most cases need no
 * widget: emptyViewLayout turns a model name, a row count, some flags and a view size into plain
 * values, which a data table and the damaged-folder test compare with exact numbers. The last test
 * covers the painting by grabbing a view with the hint and one without it and expecting different
 * pictures.
 */
#include "emptyviewhint.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfilesystemmodel.h"

#include <QTreeView>

#include <QtTest>

namespace {

// Paints the watermark after the base painting, as the program's views do.
class HintedTreeView : public QTreeView
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QTreeView::paintEvent(event);
        paintEmptyViewHint(this);
    }
};

} // namespace

class TestEmptyViewHint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void damagedFolderSaysSo();
    void paintsOverTheView();
};

void TestEmptyViewHint::initTestCase()
{
    VaultServices::setMountType(0);
}

void TestEmptyViewHint::layout_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("vaultList");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("textRect");

    // A view of 600 x 400 and a picture of 256 x 256.
    const QString vault = QStringLiteral(":/res/valmora_watermark_vault.png");
    // The x of 394 is 600 - 256 + 50, so 50 pixels of the picture run past the right edge. Right
    // to left this becomes 600 - 256 - 394 = -50, the same overhang on the left.
    QTest::newRow("empty vault list") << "VYNFileSystemModel" << 0 << true << false << vault << false << QPoint(394, 0)
                                      << 1.0 << "Add a vault here" << QRect(-100, 0, 600, 400);
    QTest::newRow("empty folder") << "VYNFileSystemModel" << 0 << false << false << vault << false << QPoint(394, 0)
                                  << 1.0 << "Add a file or create a folder here" << QRect(-100, 0, 600, 400);
    // A single row is enough to drop the text and fade the picture from full opacity to 2/9.
    QTest::newRow("one row") << "VYNFileSystemModel" << 1 << false << false << vault << false << QPoint(394, 0)
                             << 2.0 / 9.0 << "" << QRect();
    QTest::newRow("empty vault list rtl") << "VYNFileSystemModel" << 0 << true << true << vault << true
                                          << QPoint(-50, 0) << 1.0 << "Add a vault here" << QRect(0, 0, 600, 400);
    // The search picture is turned the other way round from the rest: mirrored left to right,
    // plain right to left. Its overhang is 20 pixels, as 600 - 256 + 20 = 364.
    QTest::newRow("search") << "VYNSearchModel" << 0 << false << false << ":/res/magnifyglass256.png" << true
                            << QPoint(364, 20) << 1.0 / 9.0 << "" << QRect();
    QTest::newRow("search rtl") << "VYNSearchModel" << 3 << false << true << ":/res/magnifyglass256.png" << false
                                << QPoint(-20, 20) << 1.0 / 9.0 << "" << QRect();
    // Here y is -50 too, so the picture is cut off at the top as well as at the side. The row
    // count makes no difference: 0 and 5 rows give the same opacity and no text.
    QTest::newRow("local") << "LocalFileSystemModel" << 0 << false << false << ":/res/harddrive_256.png" << false
                           << QPoint(394, -50) << 2.0 / 9.0 << "" << QRect();
    QTest::newRow("local rtl") << "LocalFileSystemModel" << 5 << false << true << ":/res/harddrive_256.png" << true
                               << QPoint(-50, -50) << 2.0 / 9.0 << "" << QRect();
    // This model gets no picture even with no rows. The values after the empty path only fill the
    // columns, since layout() stops comparing there.
    QTest::newRow("tree model") << "VYNFileSystemTreeModel" << 0 << true << false << "" << false << QPoint(0, 0) << 1.0
                                << "" << QRect();
}

void TestEmptyViewHint::layout()
{
    QFETCH(QString, model);
    QFETCH(int, rows);
    QFETCH(bool, vaultList);
    QFETCH(bool, rtl);
    QFETCH(QString, picture);
    QFETCH(bool, mirrored);
    QFETCH(QPoint, position);
    QFETCH(double, opacity);
    QFETCH(QString, text);
    QFETCH(QRect, textRect);

    const EmptyViewLayout got = emptyViewLayout(model, rows, vaultList, 600, 400, rtl);
    QCOMPARE(got.picture, picture);
    if (picture.isEmpty())
        return;
    QCOMPARE(got.mirrored, mirrored);
    // The layout works out the position from the picture's size, so the 256 x 256 of the table has
    // to be passed in here.
    QCOMPARE(got.position(QSize(256, 256)), position);
    // QCOMPARE compares doubles with a tolerance, so fractions such as 2.0 / 9.0 need not match to
    // the last bit.
    QCOMPARE(got.opacity, opacity);
    QCOMPARE(got.text, text);
    QCOMPARE(got.textRect, textRect);
}

void TestEmptyViewHint::damagedFolderSaysSo()
{
    // The last argument marks the folder as damaged; it replaces the usual text for an empty
    // folder.
    const EmptyViewLayout damaged = emptyViewLayout("VYNFileSystemModel", 0, false, 600, 400, false, true);
    QCOMPARE(damaged.text,
        QStringLiteral("This folder is damaged: its index cannot be read. Repair the vault to bring its files back."));
    // Wrapped beside the picture, inside the view.
    QCOMPARE(damaged.textRect, QRect(20, 0, 354, 400));
    const EmptyViewLayout rtl = emptyViewLayout("VYNFileSystemModel", 0, false, 600, 400, true, true);
    QCOMPARE(rtl.textRect, QRect(226, 0, 354, 400));
}

void TestEmptyViewHint::paintsOverTheView()
{
    resetFileSystemRoot();
    VYNFileSystemModel *model = VYNFileSystemModel::instance();
    HintedTreeView hinted;
    QTreeView plain;
    // Model and size are the same for both views, so the hint is all that can make the two grabs
    // differ.
    for (QTreeView *view : { static_cast<QTreeView *>(&hinted), &plain }) {
        view->setModel(model);
        view->resize(500, 300);
    }
    const QImage with = hinted.grab().toImage();
    const QImage without = plain.grab().toImage();
    QVERIFY(!with.isNull());
    // Images of unequal size also count as different, so the sizes are compared before the
    // contents.
    QCOMPARE(with.size(), without.size());
    QVERIFY(with != without);
    delete model;
}

KW_TEST_MAIN(TestEmptyViewHint)
#include "tst_emptyviewhint.moc"
