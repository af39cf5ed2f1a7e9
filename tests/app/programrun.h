#ifndef PROGRAMRUN_H
#define PROGRAMRUN_H

// The built program started on a test's home, as a user starts it.

#include "apptestutil.h"

#include <QProcess>
#include <QtTest>

class ProgramRun
{
public:
    // The program finds the settings folder a test-mode window finds on the same home.
    // launcher: what starts it ("setpriv", its options), empty for the program itself.
    ProgramRun(const AppHome &home, const QStringList &arguments, const QString &program = QStringLiteral(KW_PROGRAM),
        const QStringList &launcher = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("TMPDIR"), home.tempPath());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.qttest/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.qttest/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.tempPath());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (launcher.isEmpty())
            process.start(program, arguments);
        else
            process.start(launcher.first(), launcher.mid(1) + QStringList { program } + arguments);
    }
    ~ProgramRun()
    {
        process.kill();
        process.waitForFinished(5000);
    }

    // Waits, reading its output, until a line holds the text; false when it ended or took too long.
    bool waitForLine(const QString &text, int ms = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!output.contains(text)) {
            if (clock.elapsed() > ms || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(100);
            output += QString::fromUtf8(process.readAll());
            QCoreApplication::processEvents();
        }
        return true;
    }

    QProcess process;
    QString output;
};

#endif
