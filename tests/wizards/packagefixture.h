#ifndef PACKAGEFIXTURE_H
#define PACKAGEFIXTURE_H

#include "testutil.h"

#include <QDir>
#include <QString>

// An unpacked application package as the download leaves it: the Windows program (three blocks
// and a bit), a two-level macOS bundle and the Linux program; any of them can be left out.
namespace PackageFixture {

enum Part { Exe = 1, Bundle = 2, Linux = 4, All = 7 };

inline QByteArray exeBytes()
{
    return randomBytes(3 * 65536 + 100, 7);
}

inline QStringList bundleFiles()
{
    return { QStringLiteral("VYNKeepwell.app/Contents/Info.plist"),
        QStringLiteral("VYNKeepwell.app/Contents/MacOS/VYNKeepwell") };
}

inline QByteArray fileBytes(const QString &relative)
{
    return relative.toUtf8() + randomBytes(1000, qHash(relative));
}

inline bool make(const QString &folder, int parts = All)
{
    bool ok = QDir().mkpath(folder);
    if (parts & Exe)
        ok = ok && writeTestFile(folder + QStringLiteral("/VYNKeepwell.exe"), exeBytes());
    if (parts & Bundle) {
        for (const QString &file : bundleFiles())
            ok = ok && writeTestFile(folder + QLatin1Char('/') + file, fileBytes(file));
    }
    if (parts & Linux)
        ok = ok && writeTestFile(folder + QStringLiteral("/VYNKeepwell"), fileBytes(QStringLiteral("VYNKeepwell")));
    return ok;
}

}

#endif
