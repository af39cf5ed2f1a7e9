#ifndef APPTESTUTIL_H
#define APPTESTUTIL_H

// A home of its own for each window test, settings folders in it, and an answerer for the
// modal boxes start-up and shutdown open.

#include "mainwindow.h"
#include "shellvalues.h"
#include "updateservers.h"
#include "vaultservices.h"
#include "vynsettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

// HOME and TMPDIR in a temporary folder; the data location follows HOME in Qt's test mode.
class AppHome
{
public:
    AppHome()
        : savedTemp(qgetenv("TMPDIR"))
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", QFile::encodeName(dir.path()));
        QDir().mkpath(dir.path() + QStringLiteral("/tmp"));
        qputenv("TMPDIR", QFile::encodeName(dir.path() + QStringLiteral("/tmp")));
        // The start-up's update check meets a closed local port, never the network.
        UpdateServers::setServersForTests(QStringLiteral("https://127.0.0.1:9"), QStringLiteral("https://127.0.0.1:9"));
    }
    ~AppHome()
    {
        ShellValues::reset();
        VaultServices::reset();
        UpdateServers::setServersForTests(QString(), QString());
        QApplication::setLayoutDirection(Qt::LeftToRight);
        // Left pointing into this home, the next home's folder would be made at the file system's root.
        if (savedTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTemp);
    }

    QString path() const { return dir.path(); }
    QString tempPath() const { return dir.path() + QStringLiteral("/tmp"); }
    static QString settingsFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/VYNKeepwell Settings");
    }
    static QString configFile() { return settingsFolder() + QStringLiteral("/config.dat"); }

    // A settings folder as a set-up program leaves it: "MountType" 0 and the given keys.
    static void writeSettings(const QVariantMap &values = QVariantMap(), bool withMountType = true)
    {
        QDir().mkpath(settingsFolder());
        VYNSettings store;
        store.setFileName(configFile());
        if (withMountType)
            store.setValue(QStringLiteral("MountType"), 0);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            store.setValue(it.key(), it.value());
        QCOMPARE(store.write(), int(VYNSettings::Done));
    }
    static QVariant storedValue(const QString &key)
    {
        VYNSettings store;
        store.setFileName(configFile());
        store.read();
        return store.value(key);
    }

private:
    QByteArray savedTemp;
    QTemporaryDir dir;
};

// Runs the call inside the application's own loop, as the program's installation quits it; the
// loop's result: 0 when the program quit, 99 when it did not within the limit.
inline int runUntilQuit(const std::function<void()> &call)
{
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    limit.start(20000);
    QTimer::singleShot(0, call);
    return QCoreApplication::exec();
}

// Runs the Exit command inside the application's event loop, as a user's choice runs it: true
// when it ended that loop (as it ends the program), false when the loop still ran a moment later.
inline bool exitEndsTheProgram(MainWindow &window)
{
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    QTimer::singleShot(0, &window, [&] {
        window.on_actionExit_triggered();
        stillRunning.start(200);
    });
    // The application's own loop, not a local one: the exit it is told stays with that loop.
    return QCoreApplication::exec() == 0;
}

// Answers every message box that shows: records its text and presses one of its buttons by
// position (the last one when the position is past the end), or closes it without a button.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(int button = 0)
        : button(button)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { answer(); });
        timer.start();
    }

    QStringList texts;
    int button;

private:
    void answer()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible() || answered.contains(box))
                continue;
            answered.append(box);
            texts.append(box->text());
            const QList<QAbstractButton *> buttons = box->buttons();
            if (button < 0 || buttons.isEmpty())
                box->reject();
            else
                buttons.at(qMin(button, int(buttons.size() - 1)))->click();
        }
    }

    QTimer timer;
    QList<QPointer<QMessageBox>> answered;
};

// A window on the test's home, started as the program starts it.
inline std::unique_ptr<MainWindow> startWindow(
    const QStringList &arguments = { QStringLiteral("vynkeepwell") }, int *result = nullptr)
{
    auto window = std::make_unique<MainWindow>();
    window->startArguments = arguments;
    window->systemLocaleName = QStringLiteral("en_US");
    const int code = window->init();
    if (result)
        *result = code;
    return window;
}

// A window started from a copy of the program in folder (a drive's, say), with the arguments.
inline std::unique_ptr<MainWindow> startWindowFrom(const QString &folder, const QStringList &arguments = {})
{
    auto window = std::make_unique<MainWindow>();
    window->startArguments = QStringList { QStringLiteral("vynkeepwell") } + arguments;
    window->systemLocaleName = QStringLiteral("en_US");
    window->programFolder = folder;
    if (window->init() != 0)
        qWarning("start-up ended early");
    return window;
}

// The text a widget shows under the translators installed now.
inline QString formText(const char *source)
{
    return QCoreApplication::translate("MainWindowClass", source);
}

#endif
