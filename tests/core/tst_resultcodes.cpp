#include "fileutils.h"
#include "testmain.h"
#include "utils.h"
#include "vynsettings.h"
#include "vynstickmanager.h"

#include <QtTest>

// The values of the named results of the core layer. They are logged, stored and compared by
// callers, so this is the one place their numbers are written; every other test uses the names.
// The codes of VYNException are pinned with their texts in tst_vynexception.
class TestResultCodes : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
};

void TestResultCodes::values_data()
{
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("value");

    QTest::newRow("FileUtils::Done") << int(FileUtils::Done) << 0;
    QTest::newRow("FileUtils::Failed") << int(FileUtils::Failed) << -1;

    QTest::newRow("FileUtils::Copied") << int(FileUtils::Copied) << 0;
    QTest::newRow("FileUtils::SourceNotOpened") << int(FileUtils::SourceNotOpened) << 1;
    QTest::newRow("FileUtils::TargetNotOpened") << int(FileUtils::TargetNotOpened) << 2;
    QTest::newRow("FileUtils::SourceNotRead") << int(FileUtils::SourceNotRead) << 3;
    QTest::newRow("FileUtils::TargetNotWritten") << int(FileUtils::TargetNotWritten) << 4;

    QTest::newRow("Utils::DiskUnknown") << int(Utils::DiskUnknown) << 0;
    QTest::newRow("Utils::DiskKnown") << int(Utils::DiskKnown) << 1;
    QTest::newRow("Utils::ExpandStopped") << int(Utils::ExpandStopped) << 0;
    QTest::newRow("Utils::Expanded") << int(Utils::Expanded) << 1;

    QTest::newRow("VYNSettings::Done") << int(VYNSettings::Done) << 0;
    QTest::newRow("VYNSettings::Failed") << int(VYNSettings::Failed) << 1;

    QTest::newRow("VYNStickManager::IdsFound") << int(VYNStickManager::IdsFound) << 0;
    QTest::newRow("VYNStickManager::SerialUnknown") << int(VYNStickManager::SerialUnknown) << 1;
}

void TestResultCodes::values()
{
    QFETCH(int, named);
    QFETCH(int, value);
    QCOMPARE(named, value);
}

KW_TEST_GUILESS_MAIN(TestResultCodes)
#include "tst_resultcodes.moc"
