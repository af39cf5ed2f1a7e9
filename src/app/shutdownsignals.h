#ifndef SHUTDOWNSIGNALS_H
#define SHUTDOWNSIGNALS_H

// SIGTERM, SIGINT and SIGHUP (a `kill`, Ctrl+C, the end of a desktop session) end the program
// as Exit does: the handler only writes to a pipe, whose notifier on the GUI thread closes the
// window and leaves the event loop, so the shutdown (saves, write-backs, unmounts, wipes) runs.
// A second signal, once the first was taken, ends the process at once.

#include <QObject>

class QSocketNotifier;
class QWidget;

class ShutdownSignals : public QObject
{
    Q_OBJECT

public:
    // Once, on the GUI thread, after the application object exists; false when the pipe or a
    // handler could not be set up (the signals then keep their default action).
    static bool install();
    // The window closed when a signal comes; null before there is one.
    static void setWindow(QWidget *window);
    // A signal came: what starts after it (the event loop) is not entered.
    static bool requested();

private:
    explicit ShutdownSignals(int readEnd);
    void take();

    QSocketNotifier *notifier = nullptr;
    int readEnd = -1;
};

#endif
