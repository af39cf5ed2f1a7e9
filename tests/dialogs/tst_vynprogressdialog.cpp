// The progress dialog of the batches: the bar and time estimate, the labels, Cancel and the
// worker's reports, and the stacking of several open dialogs.

#include "progressestimate.h"
#include "testmain.h"
#include "vynprogressdialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <QtTest>

#include <memory>

namespace {

QString labelOf(const VYNProgressDialog &dialog)
{
    return dialog.findChild<QLabel *>("lblEstimate")->text();
}

int bar(const VYNProgressDialog &dialog)
{
    return dialog.findChild<QProgressBar *>("progBarMain")->value();
}

// Points of a batch: elapsed milliseconds and the bar's percent.
using Points = QList<QPair<int, int>>;

} // namespace

// The tests work on two levels: estimate feeds a ProgressEstimate directly, while the others drive
// a dialog and read its widgets by object name. Where time matters, setElapsedTimeSource replaces
// the clock, so that the expected seconds do not depend on the machine.
class TestVynProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void estimate_data();
    void estimate();
    void estimateLabels_data();
    void estimateLabels();
    void estimateFollowsTheMeasuredRate_data();
    void estimateFollowsTheMeasuredRate();
    void emptyBatchShowsAFullBar();
    void hiddenDialogIgnoresProgress();
    void rateIsMeasuredAgainAfterAQuarterSecond();
    void estimateFollowsTheLastSeconds_data();
    void estimateFollowsTheLastSeconds();
    void filePercentAndTexts();
    void cancelAndWorkerReports();
    void showMakesItModeless();
    void threeDialogsStack();
};

// The remaining bytes include the current file, and percent is the share of that file. Done is
// total - remaining + file x percent / 100, and the bar is done x 100 / total, rounded down.
// Seconds are the bytes left divided by the rate, rounded down, plus one, or 0 when nothing is
// left. In "first file half done" 500000 of 3000000 bytes give 16 percent, and 2500000 / 1500000
// gives 1 + 1 = 2 seconds.
void TestVynProgressDialog::estimate_data()
{
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("remaining");
    QTest::addColumn<quint64>("file");
    QTest::addColumn<quint64>("rate");
    QTest::addColumn<int>("percent");
    QTest::addColumn<quint64>("elapsed");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<quint64>("rateAfter");

    const quint64 mb = 1000000;
    // With a total of zero there is no share to work out, so the bar is expected full and the time
    // zero, whatever percent the caller gives.
    QTest::newRow("empty batch") << quint64(0) << quint64(0) << quint64(0) << quint64(1500000) << 50 << quint64(0)
                                 << 100 << 0 << quint64(1500000);
    QTest::newRow("first file half done")
        << 3 * mb << 3 * mb << mb << quint64(1500000) << 50 << quint64(0) << 16 << 2 << quint64(1500000);
    // 1000000 bytes in 5 s: 200000 bytes a second for the 2000000 left, plus the started second.
    QTest::newRow("second file started") << 3 * mb << 2 * mb << mb << quint64(1500000) << 0 << quint64(5000) << 33 << 11
                                         << quint64(200000);
    // Done is 3000000 - 1000000 + 1000000, the whole batch. The rate is still measured, 3000000
    // bytes in 9 s, but with nothing left the started second is not added.
    QTest::newRow("last file done") << 3 * mb << mb << mb << quint64(1500000) << 100 << quint64(9000) << 100 << 0
                                    << quint64(333333);
    // 500000 x 1000 / 21000 bytes per second.
    QTest::newRow("measured after 21 s") << 3 * mb << 3 * mb << mb << quint64(1500000) << 50 << quint64(21000) << 16
                                         << 106 << quint64(23809);
    // 500000 bytes in 20 s are 25000 a second, and 2500000 / 25000 + 1 = 101.
    QTest::newRow("measured after 20 s") << 3 * mb << 3 * mb << mb << quint64(1500000) << 50 << quint64(20000) << 16
                                         << 101 << quint64(25000);
    // Zero bytes in 30 s would be a rate of zero and then a division by it. The rate given
    // beforehand stays in use: 3000000 / 1500000 + 1 = 3.
    QTest::newRow("nothing done yet is not measured")
        << 3 * mb << 3 * mb << mb << quint64(1500000) << 0 << quint64(30000) << 0 << 3 << quint64(1500000);
    // 10000 bytes in 21 s: dividing by the milliseconds first would give a rate of 0. Multiplied
    // by 1000 first it is 476, and 2990000 / 476 + 1 = 6282.
    QTest::newRow("slower than a byte a millisecond")
        << 3 * mb << 3 * mb << quint64(20000) << quint64(1500000) << 50 << quint64(21000) << 0 << 6282 << quint64(476);
    // One byte in 2 s rounds down to 0 a second, so the rate is held at 1 or more. The 2999999
    // bytes left then take 2999999 + 1 seconds.
    QTest::newRow("slower than a byte a second")
        << 3 * mb << 3 * mb << quint64(100) << quint64(1500000) << 1 << quint64(2000) << 0 << 3000000 << quint64(1);
    // A file asked about and run again with its size already taken off the remaining bytes.
    QTest::newRow("repeated run, nothing remaining")
        << mb << quint64(0) << mb << quint64(1500000) << 50 << quint64(0) << 100 << 0 << quint64(1500000);
    // Done comes to 1000000 + 500000, more than the total. The bar stops at 100, yet the rate uses
    // the full 1500000 bytes: 1500000 x 1000 / 31000 = 48387.
    QTest::newRow("repeated run, measured")
        << mb << quint64(0) << mb << quint64(1500000) << 50 << quint64(31000) << 100 << 0 << quint64(48387);
    // Total - remaining would be below zero and wrap round in unsigned arithmetic. It counts as 0
    // here, so only the half file is done: 50 percent, and 1500000 bytes left for 1 + 1 seconds.
    QTest::newRow("remaining above total")
        << mb << 2 * mb << mb << quint64(1500000) << 50 << quint64(0) << 50 << 2 << quint64(1500000);
    // 250 is taken as 100. Otherwise done would exceed the remaining bytes and the subtraction
    // would wrap.
    QTest::newRow("percent above 100") << mb << mb << mb << quint64(1500000) << 250 << quint64(0) << 100 << 0
                                       << quint64(1500000);
}

void TestVynProgressDialog::estimate()
{
    QFETCH(quint64, total);
    QFETCH(quint64, remaining);
    QFETCH(quint64, file);
    QFETCH(quint64, rate);
    QFETCH(int, percent);
    QFETCH(quint64, elapsed);
    QFETCH(int, bar);
    QFETCH(int, seconds);
    QFETCH(quint64, rateAfter);

    ProgressEstimate estimate;
    estimate.totalBytes = total;
    estimate.remainingBytes = remaining;
    estimate.fileBytes = file;
    estimate.bytesPerSecond = rate;
    // One call does two things: it returns the bar and the seconds, and it stores the measured
    // rate in the estimate. So the rate is read from the object afterwards.
    const ProgressEstimate::Step step = estimate.update(percent, elapsed);
    QCOMPARE(step.barValue, bar);
    QCOMPARE(step.secondsLeft, seconds);
    QCOMPARE(estimate.bytesPerSecond, rateAfter);
}

// Pairs on both sides of a change of unit: 59 and 60, 119 and 120, 3599 and 3600. The value is
// rounded down to whole units, so 7300 s reads as 2 hours, and the plural is used for 1 too.
void TestVynProgressDialog::estimateLabels_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "0 seconds";
    QTest::newRow("1") << 1 << "1 seconds";
    QTest::newRow("2") << 2 << "2 seconds";
    QTest::newRow("59") << 59 << "59 seconds";
    QTest::newRow("60") << 60 << "1 minutes";
    QTest::newRow("119") << 119 << "1 minutes";
    QTest::newRow("120") << 120 << "2 minutes";
    QTest::newRow("3599") << 3599 << "59 minutes";
    QTest::newRow("3600") << 3600 << "1 hours";
    QTest::newRow("7300") << 7300 << "2 hours";
}

void TestVynProgressDialog::estimateLabels()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);

    // Half of a file of two million bytes done in the first second: a million bytes a second for
    // what is left of the batch, plus the started second.
    const quint64 rate = 1000000;
    VYNProgressDialog dialog(nullptr, nullptr);
    dialog.setElapsedTimeSource([] { return quint64(1000); });
    dialog.reset();
    // Works back from the wanted seconds. For 60 it gives 60000001 bytes; the half file takes off
    // 1000000, and 59000001 / 1000000 + 1 = 60. The odd byte keeps something left in the row for
    // 1, where an exact 0 would show 0 seconds.
    const quint64 remaining = quint64(qMax(0, seconds - 1)) * rate + rate + 1;
    dialog.setTotalSize(remaining);
    dialog.setRemainingSize(remaining);
    dialog.setFileSize(2 * rate);
    dialog.updateProgress(50);
    QCOMPARE(dialog.measuredRate(), rate);
    // The row for 0 gets 1 second at this point, because one byte is still left.
    QCOMPARE(dialog.estimatedSeconds(), qMax(1, seconds));
    // Zero needs a batch with nothing left, which the formula above cannot produce. The remaining
    // size is therefore cleared and the label brought up to date by a second call.
    if (seconds == 0) {
        dialog.setRemainingSize(0);
        dialog.updateProgress(0);
    }
    QCOMPARE(labelOf(dialog), QStringLiteral("Estimated Time to Complete:    ") + text);
}

// One file of a batch after the given time: the label follows the speed measured so far, not the
// first guess of 1.5 MB a second (which made a 300 MiB file added in 1.6 s show 2 minutes).
void TestVynProgressDialog::estimateFollowsTheMeasuredRate_data()
{
    QTest::addColumn<quint64>("file");
    QTest::addColumn<int>("percent");
    QTest::addColumn<quint64>("elapsed");
    QTest::addColumn<QString>("text");

    const quint64 mib = 1 << 20;
    const quint64 gib = mib << 10;
    // 30 percent in 480 ms is about 196.6 MB a second, and the other 70 percent takes 1.12 s,
    // shown as 1 + 1.
    QTest::newRow("300 MiB in 1.6 s, 30 %") << 300 * mib << 30 << quint64(480) << "2 seconds";
    QTest::newRow("300 MiB in 1.6 s, 65 %") << 300 * mib << 65 << quint64(1040) << "1 seconds";
    // Even 5 ms are enough for a first measurement: 1 percent in that time puts the rest at about
    // half a second, shown as the started second.
    QTest::newRow("first signal after 5 ms") << 300 * mib << 1 << quint64(5) << "1 seconds";
    QTest::newRow("10 MB a second") << 300 * mib << 10 << quint64(3146) << "29 seconds";
    // Nine times the elapsed 21.5 s are left, 194 s with the started second, or 3 whole minutes.
    QTest::newRow("5 MB a second") << gib << 10 << quint64(21475) << "3 minutes";
    QTest::newRow("61 s left") << gib << 50 << quint64(60000) << "1 minutes";
    // Nine times 537 s make about 4832 s. That is 80 minutes, but from 3600 s on only whole hours
    // are shown.
    QTest::newRow("80 minutes left") << 50 * gib << 10 << quint64(536871) << "1 hours";
    // 99 times 107.4 s are about 10630 s or 2.95 hours, and rounding down makes that 2.
    QTest::newRow("nearly 3 hours left") << 100 * gib << 1 << quint64(107374) << "2 hours";
}

void TestVynProgressDialog::estimateFollowsTheMeasuredRate()
{
    QFETCH(quint64, file);
    QFETCH(int, percent);
    QFETCH(quint64, elapsed);
    QFETCH(QString, text);

    VYNProgressDialog dialog(nullptr, nullptr);
    dialog.setElapsedTimeSource([elapsed] { return elapsed; });
    dialog.reset();
    dialog.setTotalSize(file);
    dialog.setRemainingSize(file);
    dialog.setFileSize(file);
    // crypto_progress has no effect while the dialog is hidden, so it has to be shown first. Tests
    // that call updateProgress do without this.
    dialog.show();
    dialog.crypto_progress(percent);
    QCOMPARE(labelOf(dialog), QStringLiteral("Estimated Time to Complete:    ") + text);
}

// No sizes are set, so the total stays zero. The label changes from the 0 minutes that reset
// writes to 0 seconds, which shows that the signal was handled and the full bar is not left over
// from before.
void TestVynProgressDialog::emptyBatchShowsAFullBar()
{
    VYNProgressDialog dialog(nullptr, nullptr);
    dialog.reset();
    dialog.show();
    QCOMPARE(bar(dialog), 0);
    dialog.crypto_progress(0);
    QCOMPARE(bar(dialog), 100);
    QCOMPARE(labelOf(dialog), QStringLiteral("Estimated Time to Complete:    0 seconds"));
}

// The same signal is sent twice, hidden and then shown. Only the second one moves the bar, so
// visibility is what makes the difference, not the sizes or the percent.
void TestVynProgressDialog::hiddenDialogIgnoresProgress()
{
    VYNProgressDialog dialog(nullptr, nullptr);
    dialog.reset();
    dialog.setTotalSize(1000);
    dialog.setRemainingSize(1000);
    dialog.setFileSize(1000);
    // Switched on so that an empty percent label means the signal was ignored and not that the
    // option was off.
    dialog.setShowFilePercent(true);
    const QString before = labelOf(dialog);
    dialog.crypto_progress(50);
    QCOMPARE(bar(dialog), 0);
    QCOMPARE(labelOf(dialog), before);
    QCOMPARE(dialog.findChild<QLabel *>("lblFilePercent")->text(), QString());
    dialog.show();
    dialog.crypto_progress(50);
    QCOMPARE(bar(dialog), 50);
}

void TestVynProgressDialog::rateIsMeasuredAgainAfterAQuarterSecond()
{
    quint64 elapsed = 0;
    VYNProgressDialog dialog(nullptr, nullptr);
    dialog.setTotalSize(3000000);
    dialog.setRemainingSize(3000000);
    dialog.setFileSize(1000000);
    // Without reset the clock never started: no measurement however long the batch runs, and
    // no estimate without one.
    dialog.updateProgress(50);
    QCOMPARE(dialog.measuredRate(), quint64(0));
    QCOMPARE(dialog.estimatedSeconds(), int(ProgressEstimate::noEstimate));

    // Captured by reference, so the test moves the dialog's clock by assigning to elapsed.
    dialog.setElapsedTimeSource([&elapsed] { return elapsed; });
    dialog.reset();
    dialog.setTotalSize(3000000);
    dialog.setRemainingSize(3000000);
    dialog.setFileSize(1000000);
    // The first signal measures: 500000 bytes in 2 s.
    elapsed = 2000;
    dialog.updateProgress(50);
    QCOMPARE(dialog.measuredRate(), quint64(250000));
    // Measured again only a quarter second later, so the label does not flicker at every signal.
    elapsed = 2200;
    dialog.updateProgress(100);
    QCOMPARE(dialog.measuredRate(), quint64(250000));
    // Only the rate waits, the bytes do not: the file now counts in full, and 2000000 / 250000 + 1
    // = 9.
    QCOMPARE(dialog.estimatedSeconds(), 9);
    elapsed = 2500;
    dialog.updateProgress(100);
    // 500 ms after the last measurement the rate is taken anew: 1000000 bytes in 2.5 s. The
    // 2000000 left then need 5 + 1 seconds.
    QCOMPARE(dialog.measuredRate(), quint64(400000));
    QCOMPARE(dialog.estimatedSeconds(), 6);
    // A new batch starts at nothing left until its own first signal measures it.
    dialog.reset();
    QCOMPARE(dialog.measuredRate(), quint64(0));
    QCOMPARE(labelOf(dialog), QStringLiteral("Estimated Time to Complete:    0 minutes"));
    dialog.setTotalSize(1000000);
    dialog.setRemainingSize(1000000);
    dialog.setFileSize(1000000);
    // Less than a quarter second into the new batch. The waiting time does not hold for a first
    // measurement: 100000 bytes in 100 ms give 1000000 a second.
    elapsed = 100;
    dialog.updateProgress(10);
    QCOMPARE(dialog.measuredRate(), quint64(1000000));
}

// Points of a batch (elapsed ms, percent of the bar) and what the label says after the last: the
// speed of the last seconds counts, not the average since the start, and a batch counted by items
// (a delete, which sets the bar itself) is estimated as one counted by bytes.
void TestVynProgressDialog::estimateFollowsTheLastSeconds_data()
{
    QTest::addColumn<bool>("byItems");
    QTest::addColumn<Points>("points");
    // The text starts with the spaces that separate it from the caption, because without an
    // estimate the label ends at the colon and has no spaces either.
    QTest::addColumn<QString>("text");

    using P = QPair<int, int>;
    // 50 % in the first 10 s, then 10 % in the next 20 s: 30 % left at 1 % every 2 s.
    const QList<P> slowing { P(1000, 5), P(10000, 50), P(15000, 52), P(20000, 55), P(25000, 57), P(30000, 60) };
    // Both ways of counting get the same points and have to give the same text.
    for (bool byItems : { false, true }) {
        const char *kind = byItems ? "items" : "bytes";
        // As reset leaves it.
        QTest::newRow(qPrintable(QStringLiteral("%1: no signal yet").arg(kind)))
            << byItems << QList<P>() << "    0 minutes";
        // Three seconds without progress give no speed, and the time is left out instead of being
        // guessed.
        QTest::newRow(qPrintable(QStringLiteral("%1: nothing done yet").arg(kind)))
            << byItems << QList<P> { P(3000, 0) } << "";
        QTest::newRow(qPrintable(QStringLiteral("%1: a third in a minute").arg(kind)))
            << byItems << QList<P> { P(20000, 11), P(40000, 22), P(60000, 33) } << "    2 minutes";
        // After the last point 40 percent is left. At the recent half percent a second that takes
        // 80 s, shown as 1 minute. The average since the start, 60 percent in 30 s, would promise
        // about 20 s.
        QTest::newRow(qPrintable(QStringLiteral("%1: slowing down").arg(kind)))
            << byItems << slowing << "    1 minutes";
        // The bar stands at 40 from 4 s to 12 s. The fast start no longer counts by then, and a
        // recent speed of zero gives no estimate.
        QTest::newRow(qPrintable(QStringLiteral("%1: stalled for the last seconds").arg(kind)))
            << byItems << QList<P> { P(1000, 10), P(4000, 40), P(12000, 40) } << "";
    }
}

void TestVynProgressDialog::estimateFollowsTheLastSeconds()
{
    QFETCH(bool, byItems);
    // The alias is needed here: the comma inside QPair<int, int> would split the macro's
    // arguments.
    QFETCH(Points, points);
    QFETCH(QString, text);
    quint64 elapsed = 0;
    VYNProgressDialog dialog(nullptr, nullptr);
    dialog.setElapsedTimeSource([&elapsed] { return elapsed; });
    dialog.reset();
    const quint64 total = 100000000;
    // The batch is one file of 100000000 bytes, so the file's percent is the bar's percent too.
    // Counted by items the dialog gets no sizes at all, and setValue alone has to feed the
    // estimate.
    if (!byItems) {
        dialog.setTotalSize(total);
        dialog.setRemainingSize(total);
        dialog.setFileSize(total);
    }
    dialog.show();
    for (const QPair<int, int> &point : points) {
        // The clock is moved before the signal, which reads it.
        elapsed = quint64(point.first);
        if (byItems)
            dialog.setValue(point.second);
        else
            dialog.crypto_progress(point.second);
    }
    QCOMPARE(labelOf(dialog), QStringLiteral("Estimated Time to Complete:") + text);
}

void TestVynProgressDialog::filePercentAndTexts()
{
    VYNProgressDialog dialog(nullptr, nullptr);
    QCOMPARE(dialog.findChild<QLabel *>("lblInformation")->text(), QStringLiteral("Encrypting..."));
    QCOMPARE(dialog.findChild<QPushButton *>("btnCancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.size(), QSize(400, 123));
    dialog.setTexts("Decrypting...", "photo.jpg");
    // Blanks both texts that were just set, so a batch has to call setTexts after reset and not
    // before.
    dialog.reset();
    QCOMPARE(dialog.findChild<QLabel *>("lblInformation")->text(), QString());
    QCOMPARE(dialog.findChild<QLabel *>("lblFileName")->text(), QString());
    QCOMPARE(labelOf(dialog), QStringLiteral("Estimated Time to Complete:    0 minutes"));
    dialog.setTexts("Decrypting...", "photo.jpg");
    QCOMPARE(dialog.findChild<QLabel *>("lblInformation")->text(), QStringLiteral("Decrypting..."));
    QCOMPARE(dialog.findChild<QLabel *>("lblFileName")->text(), QStringLiteral("photo.jpg"));
    dialog.setTotalSize(100);
    dialog.setRemainingSize(100);
    dialog.setFileSize(100);
    dialog.updateProgress(40);
    QCOMPARE(dialog.findChild<QLabel *>("lblFilePercent")->text(), QString());
    dialog.setShowFilePercent(true);
    dialog.updateProgress(40);
    // The leading space belongs to the label's text.
    QCOMPARE(dialog.findChild<QLabel *>("lblFilePercent")->text(), QStringLiteral(" (40%)"));
    dialog.setValue(70);
    QCOMPARE(bar(dialog), 70);
    dialog.setMaximum(200);
    QCOMPARE(dialog.findChild<QProgressBar *>("progBarMain")->maximum(), 200);

    // Gives the title a value first, so that the empty title afterwards shows that the event has
    // reset it.
    dialog.setWindowTitle("changed");
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the effect can be checked on the next line. Besides the
    // title, the information text goes back to its default, which overwrites the "Decrypting..."
    // set for the batch.
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(dialog.windowTitle(), QString());
    QCOMPARE(dialog.findChild<QLabel *>("lblInformation")->text(), QStringLiteral("Encrypting..."));
}

void TestVynProgressDialog::cancelAndWorkerReports()
{
    VYNProgressDialog dialog(nullptr, nullptr);
    dialog.show();
    QSignalSpy canceled(&dialog, &VYNProgressDialog::canceled);
    QVERIFY(!dialog.isCancelled());
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    QCOMPARE(canceled.count(), 1);
    QVERIFY(dialog.isCancelled());
    // Cancel only sets a flag and emits the signal. The dialog stays open, and closing it is left
    // to the code that runs the batch.
    QVERIFY(dialog.isVisible());

    QVERIFY(!dialog.isErrorReported());
    QVERIFY(!dialog.isAccessDenied());
    dialog.crypto_Message("disk full");
    QVERIFY(dialog.isErrorReported());
    // The two reports are told apart: an ordinary message marks an error but no denied access.
    QVERIFY(!dialog.isAccessDenied());
    dialog.crypto_AccessDeny_Message("denied");
    QVERIFY(dialog.isAccessDenied());

    // A new batch: Cancel cleared, the reports stay for the dialog's life.
    dialog.reset();
    QVERIFY(!dialog.isCancelled());
    QVERIFY(dialog.isErrorReported());
    QVERIFY(dialog.isAccessDenied());
    // Called directly it emits the same signal as the button, hence the second count.
    dialog.cancel();
    QCOMPARE(canceled.count(), 2);
}

void TestVynProgressDialog::showMakesItModeless()
{
    VYNProgressDialog dialog(nullptr, nullptr);
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    dialog.show();
    // show() itself turns the modality off; before the call the dialog is application modal.
    QVERIFY(!dialog.isModal());
    QCOMPARE(dialog.windowModality(), Qt::NonModal);
    QVERIFY(dialog.isVisible());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QCOMPARE(flags & Qt::CustomizeWindowHint, Qt::CustomizeWindowHint);
    QCOMPARE(flags & Qt::MSWindowsFixedSizeDialogHint, Qt::MSWindowsFixedSizeDialogHint);
    QCOMPARE(flags & (Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint), Qt::WindowFlags());
}

void TestVynProgressDialog::threeDialogsStack()
{
    // Declared before the dialogs and so destroyed after them. They take themselves out of this
    // list when they are destroyed, also when a failed check leaves the test early.
    QList<VYNProgressDialog *> open;
    auto first = std::make_unique<VYNProgressDialog>(nullptr, &open);
    first->show();
    const QRect start = first->geometry();
    const int h = start.height();
    QCOMPARE(open, QList<VYNProgressDialog *>({ first.get() }));
    QCOMPARE(first->geometry(), start);

    auto second = std::make_unique<VYNProgressDialog>(nullptr, &open);
    second->show();
    // A new dialog pushes the open ones up by half a height and goes below the last with a gap of
    // 2 pixels. For a height of 123 the first moves up 61, and the second stands 125 below it.
    QCOMPARE(first->geometry(), start.translated(0, -h / 2));
    QCOMPARE(second->geometry(), first->geometry().translated(0, h + 2));

    auto third = std::make_unique<VYNProgressDialog>(nullptr, &open);
    third->show();
    // Two separate moves of h / 2, not one of h: with integer division a height of 123 gives 122.
    QCOMPARE(first->geometry(), start.translated(0, -2 * (h / 2)));
    QCOMPARE(second->geometry(), start.translated(0, -(h / 2) + h + 2 - h / 2));
    QCOMPARE(third->geometry(), second->geometry().translated(0, h + 2));
    QCOMPARE(open.size(), 3);

    const QRect secondBefore = second->geometry();
    // Destroying the third moves the others down by the same half height. The first two are then
    // back where they stood before the third was shown.
    third.reset();
    QCOMPARE(open, QList<VYNProgressDialog *>({ first.get(), second.get() }));
    QCOMPARE(first->geometry(), start.translated(0, -(h / 2)));
    QCOMPARE(second->geometry(), secondBefore.translated(0, h / 2));
    second.reset();
    first.reset();
    QVERIFY(open.isEmpty());
}

KW_TEST_MAIN(TestVynProgressDialog)
#include "tst_vynprogressdialog.moc"
