#include "fuseworker.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynitem.h"

#include <QtTest>

// The values of the named results of the vault layer, the one place their numbers are written.
// Most results of the item model are codes of VYNException, pinned in tst_vynexception.
class TestVaultResults : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
};

void TestVaultResults::values_data()
{
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("value");
    QTest::newRow("VYNItem::VaultFound") << int(VYNItem::VaultFound) << 0;
    QTest::newRow("VYNItem::NoVault") << int(VYNItem::NoVault) << 1;
    QTest::newRow("VYNFile::IoFailed") << int(VYNFile::IoFailed) << -1;
    QTest::newRow("FuseWorker::Done") << int(FuseWorker::Done) << 0;
    QTest::newRow("FuseWorker::Failed") << int(FuseWorker::Failed) << 1;
    QTest::newRow("VaultServices::MountNone") << int(VaultServices::MountNone) << 0;
    QTest::newRow("VaultServices::MountWorkerAndMount") << int(VaultServices::MountWorkerAndMount) << 1;
}

void TestVaultResults::values()
{
    QFETCH(int, named);
    QFETCH(int, value);
    QCOMPARE(named, value);
}

KW_TEST_GUILESS_MAIN(TestVaultResults)
#include "tst_vaultresults.moc"
