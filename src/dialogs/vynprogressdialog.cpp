/*
 * Shows a batch's progress and turns it into a time estimate. reset() starts the clock and clears
 * the sizes, so a batch sets its sizes after it; updateProgress() then feeds each file percent to
 * the ProgressEstimate, which answers with the bar's value and the seconds left. Dialogs given the
 * same openDialogs list share the screen: showing one pushes the others up and appends it,
 * destroying one removes it and lets the others down again. Cancel only raises a flag and a
 * signal, and the dialog stays open.
 */
#include "vynprogressdialog.h"

#include "ui_vynprogressdialog.h"

namespace {

void moveBy(QWidget *widget, int dy)
{
    widget->setGeometry(widget->geometry().translated(0, dy));
    // repaint() draws at once, without waiting for the event loop to deliver a paint event.
    widget->repaint();
}

} // namespace

VYNProgressDialog::VYNProgressDialog(QWidget *parent, QList<VYNProgressDialog *> *openDialogs)
    : QDialog(parent)
    , ui(new Ui::VYNProgressDialog)
    , openDialogs(openDialogs)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
}

VYNProgressDialog::~VYNProgressDialog()
{
    if (openDialogs) {
        // Removed first, so that the loop moves only the dialogs that remain. With a height of 200
        // they go down by 100, the distance stackBelowOthers() moves the older ones up.
        openDialogs->removeAll(this);
        const int h = height();
        for (VYNProgressDialog *other : qAsConst(*openDialogs))
            moveBy(other, h / 2);
    }
    delete ui;
}

void VYNProgressDialog::setTexts(const QString &information, const QString &fileName)
{
    ui->lblInformation->setText(information);
    ui->lblFileName->setText(fileName);
}

void VYNProgressDialog::setValue(int value)
{
    ui->progBarMain->setValue(value);
    // A batch counted by items (a delete) has no sizes: its estimate follows the bar.
    if (estimate.totalBytes != 0)
        return;
    // Units are counted from the minimum and held at zero or above, since a negative int would
    // become a huge quint64. In a range of 10 to 30, a value of 15 counts as 5 units of 20.
    const int minimum = ui->progBarMain->minimum();
    const ProgressEstimate::Step step = estimate.updateUnits(
        quint64(qMax(0, value - minimum)), quint64(qMax(0, ui->progBarMain->maximum() - minimum)), elapsedMs());
    secondsLeft = step.secondsLeft;
    updateEstimate();
}

void VYNProgressDialog::setMinimum(int minimum)
{
    ui->progBarMain->setMinimum(minimum);
}

void VYNProgressDialog::setMaximum(int maximum)
{
    ui->progBarMain->setMaximum(maximum);
}

void VYNProgressDialog::updateProgress(int percent)
{
    if (showFilePercent)
        ui->lblFilePercent->setText(QStringLiteral(" (%1%)").arg(percent));
    const ProgressEstimate::Step step = estimate.update(percent, elapsedMs());
    secondsLeft = step.secondsLeft;
    // Set on the bar directly: this class's own setValue() would make a second estimate, by units,
    // whenever no total size is set.
    ui->progBarMain->setValue(step.barValue);
    updateEstimate();
}

void VYNProgressDialog::updateEstimate()
{
    if (secondsLeft == ProgressEstimate::noEstimate) {
        ui->lblEstimate->setText(tr("Estimated Time to Complete:"));
        return;
    }
    ui->lblEstimate->setText(QStringLiteral("%1    %2 %3")
                                 .arg(tr("Estimated Time to Complete:"))
                                 .arg(ProgressEstimate::estimateNumber(secondsLeft))
                                 .arg(tr(ProgressEstimate::estimateUnit(secondsLeft))));
}

quint64 VYNProgressDialog::elapsedMs() const
{
    if (elapsedSource)
        return elapsedSource();
    // A QElapsedTimer that was never started has no defined elapsed time, hence the test.
    return clock.isValid() ? quint64(clock.elapsed()) : 0;
}

void VYNProgressDialog::setElapsedTimeSource(std::function<quint64()> source)
{
    elapsedSource = std::move(source);
}

void VYNProgressDialog::show()
{
    setModal(false);
    QDialog::show();
    stackBelowOthers();
}

void VYNProgressDialog::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    QDialog::show();
    stackBelowOthers();
}

void VYNProgressDialog::stackBelowOthers()
{
    if (!openDialogs)
        return;
    const int h = height();
    // The others move before this dialog joins the list, so it does not move itself. With a height
    // of 200 and the last dialog at y 300, that one goes up to 200 and this one lands at 402.
    for (VYNProgressDialog *other : qAsConst(*openDialogs))
        moveBy(other, -(h / 2));
    if (!openDialogs->isEmpty())
        setGeometry(openDialogs->last()->geometry().translated(0, h + 2));
    openDialogs->append(this);
}

void VYNProgressDialog::cancel()
{
    cancelled = true;
    emit canceled();
}

void VYNProgressDialog::on_btnCancel_released()
{
    cancel();
}

void VYNProgressDialog::reset()
{
    cancelled = false;
    ui->lblInformation->clear();
    ui->lblFileName->clear();
    ui->lblFilePercent->clear();
    ui->progBarMain->setValue(0);
    estimate.fileBytes = 0;
    estimate.remainingBytes = 0;
    // While the total is 0, setValue() estimates by units; setTotalSize() ends that.
    estimate.totalBytes = 0;
    estimate.restart();
    secondsLeft = ProgressEstimate::noEstimate;
    // A new batch starts at nothing left, until its first signal measures it.
    ui->lblEstimate->setText(QStringLiteral("%1    0 %2").arg(tr("Estimated Time to Complete:"), tr("minutes")));
    showFilePercent = false;
    clock.start();
}

void VYNProgressDialog::crypto_progress(int percent)
{
    // Percents that arrive while the dialog is hidden are dropped, so neither the bar nor the
    // estimate moves.
    if (isVisible())
        updateProgress(percent);
}

void VYNProgressDialog::crypto_Message(const QString &)
{
    errorReported = true;
}

void VYNProgressDialog::crypto_AccessDeny_Message(const QString &)
{
    accessDenied = true;
}

void VYNProgressDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QString());
        ui->lblInformation->setText(tr("Encrypting..."));
        ui->btnCancel->setText(tr("Cancel"));
    }
}
