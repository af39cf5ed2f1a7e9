/*
 * Exercises the flat model that lists the contents of a container: texts, icons, sorting, signals
 * and what it shows while the container is locked. Each test gets a fresh root vault and the
 * shared model instance from init(), usually fills the vault and then calls setRoot() to show it.
 * Tests that check signals call record() only after this preparation, so that events holds nothing
 * but what the tested call emits. cleanup() deletes the model before the items it shows.
 */
#include "iconcache.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "viewtestutil.h"
#include "vynfilesystemmodel.h"

#include <QPixmapCache>
#include <QTemporaryDir>

#include <QtTest>

class TestVYNFileSystemModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void instanceShowsTheVaultList();
    void pureTexts_data();
    void pureTexts();
    void columnTexts_data();
    void columnTexts();
    void vaultIcons_data();
    void vaultIcons();
    void sortAndSetRootAnnounceOnceAfterTheReset_data();
    void sortAndSetRootAnnounceOnceAfterTheReset();
    void sortWithoutRootIsKeptForTheNextOne();
    void thumbnailModeEmitsNothing();
    void flatSixColumns();
    void lockedContainerShowsNoRowsUntilFree();

private:
    // Every signal a view follows, in order.
    void record();

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('4')));
    VYNFileSystemModel *model = nullptr;
    VYNVault *vault = nullptr;
    QStringList events;
};

void TestVYNFileSystemModel::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestVYNFileSystemModel::init()
{
    events.clear();
    vault = addRootVault(tmp.filePath("work"), key);
    model = VYNFileSystemModel::instance();
}

void TestVYNFileSystemModel::cleanup()
{
    // One test shortens this limit, which applies to all lockers. It is put back here because a
    // failed check leaves the test function early and would skip a reset at its end.
    VYNItemTryLocker::setDefaultTimeout(20000);
    delete model;
    resetFileSystemRoot();
}

// The order of the entries matters as much as their number. The connections end when cleanup()
// deletes the model, so they do not add up over the tests.
void TestVYNFileSystemModel::record()
{
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { events << "aboutToReset"; });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { events << "reset"; });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { events << "layout"; });
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { events << "data"; });
    connect(model, &VYNFileSystemModel::modelSorted, this, [this] { events << "sorted"; });
}

void TestVYNFileSystemModel::instanceShowsTheVaultList()
{
    QObject owner;
    QCOMPARE(model->objectName(), QStringLiteral("VYNFileSystemModel"));
    QCOMPARE(model->root(), static_cast<VYNItemContainer *>(VYNFileSystem::instance()));
    // The model already exists, so the call returns the same one and ignores the owner. A parent
    // is taken only when the call creates the model, as shown further down.
    QCOMPARE(VYNFileSystemModel::instance(&owner), model);
    QCOMPARE(model->parent(), nullptr);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(VYNFileSystemModel::itemFromIndex(model->index(0, 0)), static_cast<VYNItem *>(vault));

    // A vault item of type 7 stands for the root.
    model->setRoot(vault);
    QCOMPARE(model->root(), static_cast<VYNItemContainer *>(vault));
    model->setRoot(VYNFileSystem::instance());
    QCOMPARE(model->root(), static_cast<VYNItemContainer *>(VYNFileSystem::instance()));

    delete model;
    model = VYNFileSystemModel::instance(&owner);
    QCOMPARE(model->parent(), &owner);
    // The owner lives on the stack and would delete its child at the end of this test; cleanup()
    // would then delete the model a second time.
    model->setParent(nullptr);
}

void TestVYNFileSystemModel::pureTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wrapped");
    QTest::addColumn<QString>("elided");
    const QString sixteen = QStringLiteral("abcdefghijklmnop");
    QTest::newRow("0") << ""
                       << ""
                       << "";
    QTest::newRow("14") << "abcdefghijklmn"
                        << "abcdefghijklmn"
                        << "abcdefghijklmn";
    // Sixteen characters still fit on one line but are too long for the elided form, which keeps
    // the first 12 and adds three dots.
    QTest::newRow("16") << sixteen << sixteen << "abcdefghijkl...";
    QTest::newRow("20") << sixteen + "qrst" << sixteen + "\nqrst"
                        << "abcdefghijkl...";
    // Exactly two full lines get one break between them and none at the end.
    QTest::newRow("32") << sixteen + sixteen << sixteen + "\n" + sixteen << "abcdefghijkl...";
}

void TestVYNFileSystemModel::pureTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, wrapped);
    QFETCH(QString, elided);
    QCOMPARE(VYNFileSystemModel::wrappedName(name), wrapped);
    QCOMPARE(VYNFileSystemModel::elidedName(name), elided);
}

void TestVYNFileSystemModel::columnTexts_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<bool>("thumbnails");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const QString sixteen = QStringLiteral("abcdefghijklmnop");
    const int display = Qt::DisplayRole;
    const int tip = Qt::ToolTipRole;
    QTest::newRow("wrap 0") << false << "" << 0LL << 0LL << true << 0 << display << QVariant(QString());
    QTest::newRow("wrap 16") << false << sixteen << 0LL << 0LL << true << 0 << display << QVariant(sixteen);
    QTest::newRow("wrap 20") << false << sixteen + "qrst" << 0LL << 0LL << true << 0 << display
                             << QVariant(sixteen + "\nqrst");
    QTest::newRow("wrap 32") << false << sixteen + sixteen << 0LL << 0LL << true << 0 << display
                             << QVariant(sixteen + "\n" + sixteen);
    QTest::newRow("no wrap in lists") << false << sixteen + "qrst" << 0LL << 0LL << false << 0 << display
                                      << QVariant(sixteen + "qrst");
    // The type column yields a number, 1 for a file and 2 for a folder.
    QTest::newRow("type file") << false << "a" << 0LL << 0LL << false << 1 << display << QVariant(1);
    QTest::newRow("type folder") << true << "a" << 0LL << 0LL << false << 1 << display << QVariant(2);
    // The size column goes by the stored size, not by the file's own: 5000 bytes with nothing
    // stored still read as 0 KB.
    QTest::newRow("nothing stored") << false << "a" << 5000LL << 0LL << false << 4 << display
                                    << QVariant(QStringLiteral("0 KB"));
    // The stored size is rounded up to whole units of 1024: 1049088 / 1024 = 1024.5, which gives
    // 1025. In the next row 512 bytes give 1 KB in the same way.
    QTest::newRow("1 MiB") << false << "a" << 1048576LL << 1049088LL << false << 4 << display
                           << QVariant(QStringLiteral("1025 KB"));
    QTest::newRow("empty but stored") << false << "a" << 0LL << 512LL << false << 4 << display
                                      << QVariant(QStringLiteral("1 KB"));
    QTest::newRow("folder size") << true << "a" << 0LL << 0LL << false << 4 << display << QVariant(QString());
    // 130 is Qt::AlignRight (2) combined with Qt::AlignVCenter (128).
    QTest::newRow("size alignment") << false << "a" << 0LL << 0LL << false << 4 << int(Qt::TextAlignmentRole)
                                    << QVariant(130);
    QTest::newRow("column 5") << false << "a" << 0LL << 0LL << false << 5 << display << QVariant(QString());
    // This exact name gets no tooltip. The next row shows that the comparison is case sensitive.
    QTest::newRow("FileSystem") << false << "FileSystem" << 0LL << 0LL << false << 0 << tip << QVariant();
    QTest::newRow("filesystem") << false << "filesystem" << 0LL << 0LL << false << 0 << tip
                                << QVariant(QStringLiteral("filesystem"));
    QTest::newRow("no tip on dates") << false << "a" << 0LL << 0LL << false << 2 << tip << QVariant();
}

void TestVYNFileSystemModel::columnTexts()
{
    QFETCH(bool, folder);
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(qint64, stored);
    QFETCH(bool, thumbnails);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    if (folder)
        vault->addFolder(name);
    else
        addFileItem(vault, name, size, stored);
    model->setRoot(vault);
    model->setThumbnailMode(thumbnails);
    QCOMPARE(model->rowCount(), 1);
    const QVariant value = model->data(model->index(0, column), role);
    QCOMPARE(value, expected);
}

void TestVYNFileSystemModel::vaultIcons_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("vaultType");
    QTest::addColumn<QString>("key");

    const QString base = QStringLiteral(":/res/vault.png_");
    // The vault type here is 3, a local disk, yet the error picture is expected: not being loaded
    // takes precedence over the type.
    QTest::newRow("not loaded") << false << 3 << base + ":/res/error_32.png_0";
    QTest::newRow("undefined") << true << 0 << base + ":/res/help2.png_0";
    QTest::newRow("old flash drive") << true << 1 << ":/res/vlmr_vault.png#0";
    QTest::newRow("flash drive") << true << 2 << base + ":/res/stick_32.png_0";
    QTest::newRow("local disk") << true << 3 << base + ":/res/harddrive_32.png_0";
    QTest::newRow("network") << true << 4 << base + ":/res/network_32.png_0";
    // A type with no picture is marked by an empty key, for which the test expects an invalid
    // value instead of an icon.
    QTest::newRow("unknown") << true << 9 << QString();
}

void TestVYNFileSystemModel::vaultIcons()
{
    QFETCH(bool, loaded);
    QFETCH(int, vaultType);
    QFETCH(QString, key);

    // The cache is shared by the whole process. Emptying it ensures that the key found below was
    // put there by this row's data() call and not by an earlier one.
    QPixmapCache::clear();
    vault->setVaultType(VaultType(vaultType));
    vault->setLoaded(loaded);
    model->setRoot(VYNFileSystem::instance());
    const QVariant icon = model->data(model->index(0, 0), Qt::DecorationRole);
    if (key.isEmpty()) {
        QVERIFY(!icon.isValid());
        return;
    }
    QPixmap cached;
    // Looking the picture up by its key pins down the key's exact spelling, and the comparison
    // then shows that the model returned that same picture.
    QVERIFY(QPixmapCache::find(key, &cached));
    QCOMPARE(iconImage(icon), pixmapImage(cached));
}

void TestVYNFileSystemModel::sortAndSetRootAnnounceOnceAfterTheReset_data()
{
    QTest::addColumn<bool>("bySort");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("sort") << true << QStringList { "aboutToReset", "reset", "sorted" };
    // Only the header's sort announces a sort: showing a container must not reset the folder tree.
    QTest::newRow("setRoot") << false << QStringList { "aboutToReset", "reset" };
}

void TestVYNFileSystemModel::sortAndSetRootAnnounceOnceAfterTheReset()
{
    QFETCH(bool, bySort);
    QFETCH(QStringList, expected);
    addFileItem(vault, "b.txt");
    addFileItem(vault, "A.txt");
    vault->addFolder("z");
    model->setRoot(vault);
    record();
    if (bySort)
        model->sort(1, Qt::AscendingOrder);
    else
        model->setRoot(vault);
    QCOMPARE(events, expected);

    // By type: containers first, then names ignoring case.
    QStringList names;
    // The folder "z" would come last by name, so its place at the top shows that the type is
    // compared first.
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->data(model->index(row, 0)).toString();
    QCOMPARE(names, (QStringList { "z", "A.txt", "b.txt" }));
}

void TestVYNFileSystemModel::sortWithoutRootIsKeptForTheNextOne()
{
    VYNFile *file = addFileItem(vault, "c.txt");
    addFileItem(vault, "a.txt");
    addFileItem(vault, "b.txt");
    // A file cannot be a root, so the model ends up with none and shows no rows.
    model->setRoot(file); // no container
    QCOMPARE(model->root(), nullptr);
    QCOMPARE(model->rowCount(), 0);
    record();
    // With nothing to sort, no signal is sent, but the column and order are remembered. The next
    // setRoot() applies them, giving c, b, a, which is neither the order of insertion nor the
    // ascending one.
    model->sort(0, Qt::DescendingOrder);
    QCOMPARE(events, QStringList());

    model->setRoot(vault);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("c.txt"));
    QCOMPARE(model->data(model->index(2, 0)).toString(), QStringLiteral("a.txt"));
}

void TestVYNFileSystemModel::thumbnailModeEmitsNothing()
{
    const QString name = QStringLiteral("a name of twenty chr");
    addFileItem(vault, name);
    model->setRoot(vault);
    record();
    model->setThumbnailMode(true);
    QCOMPARE(events, QStringList());
    // The break falls after 16 characters whatever they are, so the space before "chr" opens the
    // second line. The new mode shows at the next read, although no signal told a view to ask
    // again.
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("a name of twenty\n chr"));
}

void TestVYNFileSystemModel::flatSixColumns()
{
    addFileItem(vault, "a.txt");
    model->setRoot(vault);
    const QModelIndex first = model->index(0, 0);
    QVERIFY(first.isValid());
    QVERIFY(model->index(0, 5).isValid());
    QVERIFY(!model->index(0, 6).isValid());
    QVERIFY(!model->index(1, 0).isValid());
    // The model has a single level: a row has no children and no parent, and asking for its row
    // count gives 0.
    QVERIFY(!model->index(0, 0, first).isValid());
    QVERIFY(!model->parent(first).isValid());
    QCOMPARE(model->rowCount(first), 0);
    QCOMPARE(model->columnCount(), 6);
    QVERIFY(!model->data(QModelIndex()).isValid());

    const QStringList headers { "Name", "Type", "Date", "Date Created", "Size", "" };
    // The tooltip holds the whole title of a section narrowed by hand.
    for (int section = 0; section < 6; ++section) {
        QCOMPARE(model->headerData(section, Qt::Horizontal).toString(), headers.at(section));
        QCOMPARE(model->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString(), headers.at(section));
    }
    QVERIFY(!model->headerData(6, Qt::Horizontal).isValid());
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
}

void TestVYNFileSystemModel::lockedContainerShowsNoRowsUntilFree()
{
    addFileItem(vault, "a.txt");
    VYNItemTryLocker::setDefaultTimeout(50);
    // Both semaphores start at zero. One tells this thread that the lock is taken, the other keeps
    // the holder from giving it up until the row count has been checked.
    QSemaphore held;
    QSemaphore release;
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(vault, true, -1);
        held.release();
        release.acquire();
    });
    // Without this wait, setRoot() could run before the other thread has the lock and would find
    // the container free.
    held.acquire();
    model->setRoot(vault); // the sort and the rows give up after the limit
    QCOMPARE(model->rowCount(), 0);
    release.release();
    // The locker is released as the thread's function returns, so the lock is free once the wait
    // succeeds. A QThread must also have finished before it is deleted.
    QVERIFY(holder->wait(5000));
    delete holder;
    // No second setRoot() is needed: having failed to get the lock is not remembered as an empty
    // container, and the rows appear at the next request.
    QCOMPARE(model->rowCount(), 1);
}

KW_TEST_MAIN(TestVYNFileSystemModel)
#include "tst_vynfilesystemmodel.moc"
