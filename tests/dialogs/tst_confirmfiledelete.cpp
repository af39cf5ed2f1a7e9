// The question before a moving drop deletes its sources, and its "don't ask again" setting.

#include "confirmfiledeletedialog.h"
#include "fakedialoghost.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"
#include "vynsettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <QtTest>

#include <memory>

// Runs confirmFileDelete() against a scripted dialog and compares both its answer and what reaches
// the settings file. Qt Test calls init() before every test function and data row, so each starts
// with new settings bound to a path in a new temporary directory. Answers are queued in
// ScriptedDialogs before the call, because the call blocks until its dialog is done; the script's
// records then tell how many boxes were shown. storedDoNotAsk() reads the file through a second
// VYNSettings, so a value held only in memory cannot pass for a saved one.
class TestConfirmFileDelete : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void form();
    void answers_data();
    void answers();
    void doNotAskSkipsTheQuestion();
    void tickedAndYesIsWrittenAtOnce();
    void failedWriteStillAnswersYes();

private:
    // The settings file read afresh, as the next start would.
    bool storedDoNotAsk(bool *present = nullptr) const;

    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<VYNSettings> settings;
    QString path;
};

void TestConfirmFileDelete::init()
{
    // Replacing the pointer deletes the previous directory with its file, so an answer saved by
    // one test cannot silence the question in the next.
    tmp = std::make_unique<QTemporaryDir>();
    path = tmp->filePath("config.dat");
    settings = std::make_unique<VYNSettings>();
    settings->setFileName(path);
}

bool TestConfirmFileDelete::storedDoNotAsk(bool *present) const
{
    VYNSettings fresh;
    fresh.setFileName(path);
    // A read that does not return Done leaves *present untouched; callers that pass it must preset
    // it to the value that fails their check.
    if (fresh.read() != VYNSettings::Done)
        return false;
    if (present)
        *present = fresh.contains("Settings/DoNotAsk");
    return fresh.value("DoNotAsk", false).toBool();
}

void TestConfirmFileDelete::form()
{
    ConfirmFileDeleteDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ConfirmFileDeleteDialog"));
    QCOMPARE(dialog.size(), QSize(371, 128));
    QCOMPARE(dialog.windowTitle(), QString());
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QStringLiteral("Are you sure you want to delete the file?"));
    auto *box = dialog.findChild<QCheckBox *>("chkDoNotAsk");
    // The apostrophe is the typographic U+2019; a plain ' in the dialog's text would fail here.
    QCOMPARE(box->text(), QStringLiteral("Don") + QChar(0x2019) + QStringLiteral("t ask this question again."));
    QVERIFY(!box->isChecked());
    QCOMPARE(dialog.findChild<QPushButton *>("btnYes")->text(), QStringLiteral("Yes"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnNo")->text(), QStringLiteral("No"));
    QVERIFY(dialog.findChild<QPushButton *>("btnNo")->styleSheet().contains("min-width:34px"));
    QCOMPARE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint, Qt::WindowFlags());
    QCOMPARE(dialog.font().pointSize(), 10);
    // doNotAsk() has to follow the box as soon as it is ticked, with no button pressed.
    box->setChecked(true);
    QVERIFY(dialog.doNotAsk());
}

void TestConfirmFileDelete::answers_data()
{
    QTest::addColumn<QString>("answer"); // "Yes", "No", "escape", "closed" or "lock"
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("result");

    // Only Yes gives true. The ticked rows all end in something other than Yes, so no row here may
    // store the setting.
    QTest::newRow("Yes") << "Yes" << false << true;
    QTest::newRow("No") << "No" << false << false;
    QTest::newRow("ticked and No") << "No" << true << false;
    QTest::newRow("Escape") << "escape" << true << false;
    QTest::newRow("closed") << "closed" << true << false;
    QTest::newRow("lock") << "lock" << true << false;
}

void TestConfirmFileDelete::answers()
{
    QFETCH(QString, answer);
    QFETCH(bool, ticked);
    QFETCH(bool, result);

    FakeDialogHost host;
    QWidget window;
    host.parent = &window;
    ScriptedDialogs script;
    script << ScriptedDialogs::act([&](QDialog *dialog) {
        dialog->findChild<QCheckBox *>("chkDoNotAsk")->setChecked(ticked);
        // A key that answers nothing but is user input, so that the check on host.starts below has
        // something to catch.
        QTest::keyClick(dialog, Qt::Key_A);
        if (answer == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (answer == QLatin1String("closed"))
            dialog->close();
        else if (answer == QLatin1String("lock"))
            host.lock();
        else
            dialog->findChild<QPushButton *>("btn" + answer)->click();
    });
    QCOMPARE(confirmFileDelete(host, *settings), result);
    const ScriptedDialogs::Record &record = script.records.first();
    QCOMPARE(record.className, QStringLiteral("ConfirmFileDeleteDialog"));
    QCOMPARE(record.title, QStringLiteral("VYN Keepwell") + QChar(0x2122) + QStringLiteral(" - Confirm file delete"));
    QCOMPARE(record.parent, &window);
    // The box closed through the answer and was not left open for the runner to end.
    QVERIFY(!record.stayedOpen);
    // Input here is not tied to the countdown.
    QCOMPARE(host.starts, 0);
    // Starts true, so it ends false only if the file was read successfully and the key is absent.
    bool present = true;
    QCOMPARE(storedDoNotAsk(&present), false);
    QVERIFY(!present);
    QVERIFY(!settings->contains("Settings/DoNotAsk"));

    // Nothing stored: the next call asks again.
    script << ScriptedDialogs::buttonText("No");
    QCOMPARE(confirmFileDelete(host, *settings), false);
    QCOMPARE(script.records.size(), 2);
}

void TestConfirmFileDelete::doNotAskSkipsTheQuestion()
{
    FakeDialogHost host;
    ScriptedDialogs script;
    // Set in memory only: the question is skipped on the strength of the settings object passed
    // in, with no file written.
    settings->setValue("DoNotAsk", true);
    QVERIFY(confirmFileDelete(host, *settings));
    QVERIFY(script.records.isEmpty());
}

void TestConfirmFileDelete::tickedAndYesIsWrittenAtOnce()
{
    FakeDialogHost host;
    ScriptedDialogs script;
    // Starts true so that the test also fails if the script never runs.
    bool storedWhileOpen = true;
    script << ScriptedDialogs::act([&](QDialog *dialog) {
        storedWhileOpen = storedDoNotAsk();
        dialog->findChild<QCheckBox *>("chkDoNotAsk")->setChecked(true);
        dialog->findChild<QPushButton *>("btnYes")->click();
    });
    QVERIFY(confirmFileDelete(host, *settings));
    QVERIFY(!storedWhileOpen);
    QVERIFY(storedDoNotAsk());
    // The write has to leave no unsaved change behind in the object.
    QVERIFY(!settings->isDirty());
    // From now on nothing is shown.
    QVERIFY(confirmFileDelete(host, *settings));
    QCOMPARE(script.records.size(), 1);
}

void TestConfirmFileDelete::failedWriteStillAnswersYes()
{
    FakeDialogHost host;
    ScriptedDialogs script;
    // The parent folder does not exist, so the save cannot create the file.
    settings->setFileName(tmp->filePath("no-such-folder/config.dat"));
    script << ScriptedDialogs::act([](QDialog *dialog) {
        dialog->findChild<QCheckBox *>("chkDoNotAsk")->setChecked(true);
        dialog->findChild<QPushButton *>("btnYes")->click();
    });
    LogCapture log;
    QVERIFY(confirmFileDelete(host, *settings));
    // Counted before the direct saveDoNotAsk() call below, which fails once more and could add to
    // the log.
    QCOMPARE(log.count('E', "could not be saved"), 1);
    QCOMPARE(ConfirmFileDeleteDialog::saveDoNotAsk(*settings), int(VYNSettings::Failed));
}

KW_TEST_MAIN(TestConfirmFileDelete)
#include "tst_confirmfiledelete.moc"
