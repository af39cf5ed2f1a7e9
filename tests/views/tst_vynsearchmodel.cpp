/*
 * Checks the flat table of search results: which rows setResults() makes, what the columns answer
 * for a file, a folder and a vault, and how the Name sort orders them. Each test gets a new root
 * vault and the shared model; cleanup() deletes the model before it resets the root that holds the
 * items. Column answers come from a data table, one item per row of it, while sorting is driven
 * through a QTreeView as a user's click on the header would.
 */
#include "testmain.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "viewtestutil.h"
#include "vynsearchmodel.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>

#include <QtTest>

class TestVYNSearchModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyResultsResetOnce();
    void anyColumnIndexesButOnlySixHaveData();
    void columnTexts_data();
    void columnTexts();
    void headerSortByNameOrdersResults();

private:
    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('8')));
    VYNSearchModel *model = nullptr;
    // Serves both as the container for new files and folders and as a result itself.
    VYNVault *vault = nullptr;
};

void TestVYNSearchModel::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestVYNSearchModel::init()
{
    vault = addRootVault(tmp.filePath("work"), key);
    model = VYNSearchModel::instance();
}

void TestVYNSearchModel::cleanup()
{
    delete model;
    resetFileSystemRoot();
}

void TestVYNSearchModel::emptyResultsResetOnce()
{
    QCOMPARE(model->objectName(), QStringLiteral("VYNSearchModel"));
    // A later call with a parent still returns the one existing model.
    QCOMPARE(VYNSearchModel::instance(this), model);
    // Gives the empty call below something to clear. The spy is made afterwards, so this first
    // reset isn't counted.
    model->setResults({ vault });
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    model->setResults({});
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(!model->index(0, 0).isValid());
}

void TestVYNSearchModel::anyColumnIndexesButOnlySixHaveData()
{
    model->setResults({ addFileItem(vault, "a.txt", 10, 10) });
    // index() checks the row but not the column: column 9 of row 0 is valid and merely has no
    // data, while row 1 is refused.
    const QModelIndex far = model->index(0, 9);
    QVERIFY(far.isValid());
    QVERIFY(!model->data(far).isValid());
    QVERIFY(!model->data(model->index(0, 6)).isValid());
    QVERIFY(!model->index(1, 0).isValid());
    QVERIFY(!model->parent(far).isValid());
    QCOMPARE(model->rowCount(far), 0);
    // Columns 0 to 6 exist, but the last has neither data nor a header.
    QCOMPARE(model->columnCount(), 7);
    const QStringList headers { "Name", "Type", "Date", "Date Created", "Size", "" };
    for (int section = 0; section < 6; ++section)
        QCOMPARE(model->headerData(section, Qt::Horizontal).toString(), headers.at(section));
    QVERIFY(!model->headerData(6, Qt::Horizontal).isValid());
}

void TestVYNSearchModel::columnTexts_data()
{
    // Picks the item under test: 1 adds a file, 2 adds a folder, and any other value leaves the
    // vault itself, for which the name is not used.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const int display = Qt::DisplayRole;
    const QString long20 = QStringLiteral("abcdefghijklmnopqrst");
    QTest::newRow("never wrapped") << 1 << long20 << 0 << display << QVariant(long20);
    QTest::newRow("FileSystem has a tip")
        << 1 << "FileSystem" << 0 << int(Qt::ToolTipRole) << QVariant(QStringLiteral("FileSystem"));
    // The file has a size of 2048 and a stored size of 3000; the text expected is 3 KB, not 2 KB.
    QTest::newRow("2048 bytes") << 1 << "a" << 4 << display << QVariant(QStringLiteral("3 KB"));
    QTest::newRow("folder size") << 2 << "a" << 4 << display << QVariant(QString());
    // The Type column answers with a number, not a text: 2 for a folder and 3 for a vault.
    QTest::newRow("type of a folder") << 2 << "a" << 1 << display << QVariant(2);
    QTest::newRow("type of a vault") << 3 << "Work" << 1 << display << QVariant(3);
    // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128).
    QTest::newRow("alignment") << 1 << "a" << 4 << int(Qt::TextAlignmentRole) << QVariant(130);
}

void TestVYNSearchModel::columnTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    VYNItem *item = vault;
    if (kind == 1)
        item = addFileItem(vault, name, 2048, 3000);
    else if (kind == 2)
        item = vault->addFolder(name);
    model->setResults({ item });
    QCOMPARE(model->data(model->index(0, column), role), expected);
}

// The results follow the Name column's arrow, containers before files as the item table has them,
// new results too; a sort by another column keeps the order the index found.
void TestVYNSearchModel::headerSortByNameOrdersResults()
{
    VYNFolder *folder = vault->addFolder("m");
    VYNFile *file = addFileItem(vault, "z.txt");
    // Handed over out of order. Sorting ignores case, or "Work" would come before "m".
    model->setResults({ file, vault, folder });
    // In Name order before a view asks, as the views start.
    QCOMPARE(rowNames(model), (QStringList { "m", "Work", "z.txt" }));
    // No overlays: the plain vault picture, and the style's pictures for folders and files.
    QStyle *style = QApplication::style();
    QCOMPARE(iconImage(model->data(model->index(1, 0), Qt::DecorationRole)), pictureImage(":/res/vault.png"));
    QCOMPARE(iconImage(model->data(model->index(0, 0), Qt::DecorationRole)),
        iconImage(style->standardIcon(QStyle::SP_DirClosedIcon)));
    QCOMPARE(iconImage(model->data(model->index(2, 0), Qt::DecorationRole)),
        iconImage(style->standardIcon(QStyle::SP_FileIcon)));

    QTreeView view;
    view.setModel(model);
    view.setSortingEnabled(true);
    view.sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(rowNames(model), (QStringList { "m", "Work", "z.txt" }));
    view.sortByColumn(0, Qt::DescendingOrder);
    // Descending turns the whole order round, so the file now comes before the containers.
    QCOMPARE(rowNames(model), (QStringList { "z.txt", "Work", "m" }));

    VYNFile *another = addFileItem(vault, "A.txt");
    model->setResults({ file, another, folder });
    // New results are sorted on arrival. "m" would fall between the two files by name, but as a
    // folder it comes last in descending order.
    QCOMPARE(rowNames(model), (QStringList { "z.txt", "A.txt", "m" }));

    view.sortByColumn(2, Qt::AscendingOrder);
    model->setResults({ file, vault, folder });
    // With the Date column chosen, the rows stay in the order given to setResults().
    QCOMPARE(rowNames(model), (QStringList { "z.txt", "Work", "m" }));
}

KW_TEST_MAIN(TestVYNSearchModel)
#include "tst_vynsearchmodel.moc"
