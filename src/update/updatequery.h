#ifndef UPDATEQUERY_H
#define UPDATEQUERY_H

#include <QPair>
#include <QString>
#include <QUrl>
#include <QVector>

// The addresses the program asks its servers with. Every value is percent-encoded on its own
// ("/" kept), so no value can add a key, end the query or start a fragment.
namespace UpdateQuery {

using Items = QVector<QPair<QString, QString>>;

// base + path + "?" + key=value joined by "&", in the order given.
QUrl build(const QString &base, const QString &path, const Items &items);

// The language value of the update check: the code cut to 5 characters when longer, else to 2.
QString checkLanguage(const QString &currentLanguage);
// "/cfu_keepwell.php?ver=..&os=linux&lang=..&con=base&installed=0|1" on the update server.
QUrl updateCheckUrl(const QString &currentLanguage, bool runningFromFlashDrive);

struct ReportLocation
{
    QString sourceFile;
    int line = 0;
    QString function;
};
// "/software/reportproblem.php?app=..&ver=6.2.36L&os=win&lang=..&condition=..&sourceFile=..&line=..
// &function=.." on the report server; with an inner location also innerSourceFile and innerLine.
// A source file goes as its file name alone.
QUrl problemReportUrl(const QString &application, const QString &currentLanguage, const QString &condition,
    const ReportLocation &where, const ReportLocation *inner = nullptr);

}

#endif
