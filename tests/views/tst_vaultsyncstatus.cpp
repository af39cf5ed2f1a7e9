/*
 * Hands made-up scan results to a vault and checks the list items it builds from them: their text,
 * their order and their background colours. setSyncScanResult() stores the lists and
 * getSyncStatusItems() turns them into items, so the tests run no scan themselves. Each test
 * creates its vault in its own folder below the shared temporary directory.
 */
#include "testmain.h"
#include "vaultservices.h"
#include "vynvault.h"

#include "vaulttestfixture.h"

#include <QListWidgetItem>
#include <QTemporaryDir>
#include <QtTest>

class TestVaultSyncStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingToDoIsOneLine();
    void groupsInOrderWithTheirColours();

private:
    static VYNSyncFileInfo entry(const QString &path)
    {
        VYNSyncFileInfo info;
        info.path = path;
        return info;
    }
    static QStringList texts(const QList<QListWidgetItem *> &items)
    {
        QStringList out;
        for (QListWidgetItem *item : items)
            out << item->text();
        return out;
    }
    // An item without a background yields a default brush, whose colour is black, so white is
    // matched only if it was set.
    static QColor background(QListWidgetItem *item) { return item->data(Qt::BackgroundRole).value<QBrush>().color(); }

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('3')));
};

void TestVaultSyncStatus::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestVaultSyncStatus::nothingToDoIsOneLine()
{
    VaultSetup setup(tmp.filePath("a"), key);
    VYNVault *vault = setup.create();
    vault->setSyncScanResult(0, {}, {}, {}, {});
    // The caller owns the list and its items separately: the smart pointer frees the list, while
    // qDeleteAll() has to free the items, which belong to no widget.
    std::unique_ptr<QList<QListWidgetItem *>> items(vault->getSyncStatusItems());
    QCOMPARE(texts(*items), QStringList { "Vault is synchronized" });
    QCOMPARE(background(items->first()), QColor(Qt::white));
    qDeleteAll(*items);
}

void TestVaultSyncStatus::groupsInOrderWithTheirColours()
{
    VaultSetup setup(tmp.filePath("b"), key);
    VYNVault *vault = setup.create();
    VYNSyncFileList toDisk;
    toDisk.insert("/a.txt", entry("/a.txt"));
    toDisk.insert("/b.txt", entry("/b.txt"));
    VYNSyncFileList deleteFromVault;
    deleteFromVault.insert("/old.txt", entry("/old.txt"));
    vault->setSyncScanResult(3, toDisk, {}, {}, deleteFromVault);

    std::unique_ptr<QList<QListWidgetItem *>> items(vault->getSyncStatusItems());
    // One heading with two paths plus one heading with one path makes five. The two empty lists
    // add no heading.
    QCOMPARE(items->size(), 5);
    QCOMPARE(items->at(0)->text(), QStringLiteral("Items to be copied from Vault to Disk:"));
    QCOMPARE(background(items->at(0)), QColor(Qt::white));
    QStringList copied { items->at(1)->text(), items->at(2)->text() };
    // The two paths are sorted before comparing, so their order within the group is left open.
    copied.sort();
    QCOMPARE(copied, (QStringList { "/a.txt", "/b.txt" }));
    QCOMPARE(background(items->at(1)), QColor(200, 255, 200));
    QCOMPARE(background(items->at(2)), QColor(200, 255, 200));
    QCOMPARE(items->at(3)->text(), QStringLiteral("Items to be deleted from Vault:"));
    QCOMPARE(items->at(4)->text(), QStringLiteral("/old.txt"));
    QCOMPARE(background(items->at(4)), QColor(255, 230, 200));
    qDeleteAll(*items);
}

KW_TEST_MAIN(TestVaultSyncStatus)
#include "tst_vaultsyncstatus.moc"
