#ifndef UPDATECHECK_H
#define UPDATECHECK_H

#include <QString>

// What the update check makes of the server's answer, and when the automatic check is due.
namespace UpdateCheck {

// Results of the check: 0 a version announced, 1 the proxy refused, 2 an HTTP error of the server,
// 3 an answer that is no XML or whose "url" is no https address, 4 the server not reached (no
// network, no connection, no answer in time), 5 cancelled by the user, 6 not asked: this build
// holds no update key, so nothing it could offer can be checked or installed.
enum Result : int {
    Announced = 0,
    ProxyRefused = 1,
    Failed = 2,
    Unreadable = 3,
    Unreachable = 4,
    Cancelled = 5,
    NoUpdateKey = 6
};

// Whether the result means that no answer came from the server at all.
bool isUnreachable(int result);

struct Reply
{
    QString version;
    QString url;
    QString releaseNote;
};

// The texts of the first "version", "url" and "ReleaseNote" elements wherever they stand; false
// when the body is no XML document.
bool readReply(const QString &body, Reply *reply);
// The result for a finished request; reply is filled only for Announced.
int result(int errorCode, const QString &body, Reply *reply);

// Whether the automatic check runs for the stored interval (1 a week, 2 two weeks, 3 a month,
// 4 never, anything else always) after this many days since the last one.
bool isDue(int interval, qint64 daysSinceLastCheck);

}

#endif
