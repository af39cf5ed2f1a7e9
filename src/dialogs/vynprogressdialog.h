#ifndef VYNPROGRESSDIALOG_H
#define VYNPROGRESSDIALOG_H

#include "progressestimate.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>

#include <functional>

namespace Ui {
class VYNProgressDialog;
}

// The progress of one batch of the window (encrypting, decrypting, copying): what is done, the
// current file and its percent, a bar for the batch, the time left and Cancel. Modeless once
// shown, so that another batch can start meanwhile; open ones stack above each other through the
// window's list of them.
class VYNProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // The list belongs to the window and outlives every dialog in it.
    VYNProgressDialog(QWidget *parent, QList<VYNProgressDialog *> *openDialogs);
    ~VYNProgressDialog() override;

    void setTexts(const QString &information, const QString &fileName);
    void setValue(int value);
    // The bar's range; no batch sets it.
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setTotalSize(quint64 bytes) { estimate.totalBytes = bytes; }
    void setRemainingSize(quint64 bytes) { estimate.remainingBytes = bytes; }
    quint64 remainingSize() const { return estimate.remainingBytes; }
    void setFileSize(quint64 bytes) { estimate.fileBytes = bytes; }
    void setShowFilePercent(bool show) { showFilePercent = show; }
    // The current file's percent: the per-file label, the bar and the estimate.
    void updateProgress(int percent);

    bool isCancelled() const { return cancelled; }
    bool isErrorReported() const { return errorReported; }
    bool isAccessDenied() const { return accessDenied; }
    int estimatedSeconds() const { return secondsLeft; }
    quint64 measuredRate() const { return estimate.bytesPerSecond; }

    // Milliseconds since reset() by default (0 before it); tests set their own.
    void setElapsedTimeSource(std::function<quint64()> source);

signals:
    void canceled();

public slots:
    // Modeless from here on; stacks below the dialogs already open.
    void show();
    // Holding the whole application until closed, for work during which nothing else may start.
    void showModal();
    void cancel();
    void on_btnCancel_released();
    // Back to the start of a batch, with no estimate until its own rate is measured; the
    // worker's reports are kept.
    void reset();
    void crypto_progress(int percent);
    void crypto_Message(const QString &text);
    void crypto_AccessDeny_Message(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void stackBelowOthers();
    void updateEstimate();
    quint64 elapsedMs() const;

    bool errorReported = false;
    bool accessDenied = false;
    Ui::VYNProgressDialog *ui;
    bool cancelled = false;
    int secondsLeft = ProgressEstimate::noEstimate;
    ProgressEstimate estimate; // the sizes, the rate and the time of its next measurement
    QElapsedTimer clock; // invalid until reset()
    bool showFilePercent = false;
    QList<VYNProgressDialog *> *openDialogs;
    std::function<quint64()> elapsedSource;
};

#endif
