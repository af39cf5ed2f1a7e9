#include "edittestutil.h"
#include "screenshots.h"
#include "testmain.h"

// The item commands in a real X server: two files copied into a sibling folder, one of them
// deleted, the folder saved as a screenshot beside the test.
class TestEditWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyThenDelete();
};

void TestEditWindow::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestEditWindow::copyThenDelete()
{
    EditFixture fixture;
    MainWindow *window = fixture.window.get();
    window->resize(1100, 640);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VYNFolder *other = vault->addFolder(QStringLiteral("Other"));
    VYNFile *report = fixture.addFile(docs, QStringLiteral("report.txt"), randomBytes(5000, 1));
    VYNFile *notes = fixture.addFile(docs, QStringLiteral("notes.txt"), "notes");
    EditFixture::show(docs);
    fixture.select({ report, notes });
    fixture.view()->setFocus();
    fixture.action("actionCopyItem")->trigger();

    EditFixture::show(other);
    fixture.view()->selectionModel()->clearSelection();
    fixture.action("actionPasteItem")->trigger();
    QCOMPARE(other->childCount(), 2);

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(QStringLiteral("Yes"));
    fixture.select({ other->findChild(QStringLiteral("notes.txt")) });
    fixture.action("actionDeleteItem")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(other->childCount(), 1);
    QCOMPARE(docs->childCount(), 2);

    EditFixture::show(other);
    QTest::qWait(500);
    const QImage shot = window->grab().toImage();
    QVERIFY(shot.save(QStringLiteral(KW_SCREENSHOT_DIR "/edit_copy_delete.png")));
    QTreeView *tree = fixture.view();
    const QRect area(tree->mapTo(window, QPoint(0, 0)), tree->size());
    QVERIFY2(markedPixels(shot, area) > 200, qPrintable(QString::number(markedPixels(shot, area))));
}

KW_TEST_MAIN(TestEditWindow)
#include "tst_editwindow.moc"
