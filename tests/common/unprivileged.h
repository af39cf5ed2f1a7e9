#ifndef UNPRIVILEGED_H
#define UNPRIVILEGED_H

// For the cases that root's rights would hide (a folder the user may not write): run as root, a
// test function starts its own program again as the user "nobody" (through setpriv) for that one
// function and takes its result.

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

struct UnprivilegedRun
{
    bool started = false; // false: no way to drop root's rights here (output says why)
    bool passed = false;
    QString output;

    // function is what Qt Test takes on the command line: "name" or "name:data tag".
    static UnprivilegedRun of(const QString &function)
    {
        UnprivilegedRun run;
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) {
            run.output = QStringLiteral("running as root and setpriv (util-linux) is missing to drop the rights");
            return run;
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The program's folder and libraries must be readable by nobody; /tmp takes its homes.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("TMPDIR"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        process.setProcessEnvironment(env);
        process.start(setpriv,
            { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                QStringLiteral("--"), QCoreApplication::applicationFilePath(), function });
        if (!process.waitForStarted(10000) || !process.waitForFinished(120000)) {
            run.output = QStringLiteral("the unprivileged run did not finish: ") + process.errorString();
            return run;
        }
        run.output = QString::fromLocal8Bit(process.readAll());
        // setpriv itself fails (no CAP_SETUID) before the test program prints its banner.
        run.started = run.output.contains(QStringLiteral("Start testing"));
        if (!run.started)
            run.output = QStringLiteral("cannot run as nobody here: ") + run.output.trimmed();
        run.passed = run.started && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        return run;
    }

    static bool needed() { return ::geteuid() == 0; }
};

// Gives path to the account "nobody" with mode, as another account's own folder would be; root only.
inline bool giveToNobody(const QString &path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chmod(name.constData(), mode) == 0 && ::chown(name.constData(), 65534, 65534) == 0;
}

// In a test function: run as root, it runs the current case again as nobody and ends with that
// run's result (skipped when the rights cannot be dropped); otherwise the case goes on here.
#define KW_CASE_AS_UNPRIVILEGED_USER()                                                                                 \
    do {                                                                                                               \
        if (UnprivilegedRun::needed()) {                                                                               \
            QString function = QString::fromLatin1(QTest::currentTestFunction());                                      \
            if (QTest::currentDataTag())                                                                               \
                function += QLatin1Char(':') + QString::fromLatin1(QTest::currentDataTag());                           \
            const UnprivilegedRun run = UnprivilegedRun::of(function);                                                 \
            if (!run.started)                                                                                          \
                QSKIP(qPrintable(run.output));                                                                         \
            QVERIFY2(run.passed, qPrintable(run.output));                                                              \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

#endif
