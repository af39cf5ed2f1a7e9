// Sweeps a folder as another program's look for leftovers does: says "ended <id>" for each run
// whose lock file nobody holds, then takes those lock files away.
#include "runmark.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 1;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    RunMark::EndedRuns ended(folder);
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString run = RunMark::runOfLock(name);
        if (!run.isEmpty() && ended.contains(run))
            std::printf("ended %s\n", run.toLatin1().constData());
    }
    ended.removeLocks();
    return 0;
}
