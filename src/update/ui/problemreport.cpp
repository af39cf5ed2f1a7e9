/*
 * Turns a failed check into a console line, a question to the user and, on Ok, a web request whose
 * outcome is shown. install() stores the language source and registers a handler that leads to
 * report(); reportAssertionWithInner() calls report() directly and adds the inner place. report()
 * runs its steps in order and blocks in each box and in the wait for the request, so its local
 * HttpHelper outlives them all.
 */
#include "problemreport.h"

#include "assertionreport.h"
#include "fileutils.h"
#include "httphelper.h"
#include "modalrunner.h"
#include "requestprogress.h"
#include "updatequery.h"
#include "updateservers.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

std::function<QString()> &languageSource()
{
    // Empty until install() has run; report() then sends an empty language.
    static std::function<QString()> source;
    return source;
}

QString messageText(const QString &sourceFile, int line, const QString &function, const QString &condition)
{
    // The arg() call binds to the last literal only, so the support address is never searched for
    // place markers. All four values go in at once, so a "%1" inside the condition stays as it is.
    return QStringLiteral("A problem occured during the execution of this application.\nPlease click Ok to report "
                          "this problem or Cancel to quit.\n\nIf you have this same problem more often and can tell "
                          "us\nhow to reproduce it, please contact ")
        + UpdateServers::supportEmail()
        + QStringLiteral("\nPlease download the latest beta from our download page and verify\nif the problem is still "
                         "in the latest beta. The download link for\nbeta releases is at the bottom of the download "
                         "page.\n\nProblem data:\nFilename: %1 (%2)\nFunction: %3 condition %4")
              .arg(sourceFile, QString::number(line), function, condition);
}

bool askToSend(const QString &text)
{
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("A problem occured"), text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    // Esc counts as Cancel, so dismissing the box sends nothing.
    box.setEscapeButton(QMessageBox::Cancel);
    return ModalRunner::runModal(&box) == QMessageBox::Ok;
}

void send(const QUrl &url, HttpHelper &http)
{
    // The limit must be set before get(), because the timer is armed when the request starts.
    http.setTimeout(UpdateServers::requestTimeoutMs());
    http.get(url);
    // Without a cancel text the window has no button, so the wait ends with the answer, an error
    // or the timeout.
    waitForRequest(http, QSize(300, 80), QStringLiteral("Sending Report. . ."));
}

// Sent only when the server itself took it: a redirection (which is not followed) or any other
// answer than a success reached no report script.
QString outcomeText(const HttpHelper &http)
{
    // The text comes before the number: code 3 with "Host not found" gives "Host not found (3)" on
    // the second line. Both values are passed in one arg() call, so a "%20" in a redirect address
    // is not taken for a place marker.
    const QString failed = QStringLiteral("Error sending report!\n%2 (%1)");
    if (http.errorCode != 0)
        return failed.arg(QString::number(http.errorCode), http.errorText);
    if (http.answeredSuccess())
        return QStringLiteral("Report was sent successful!");
    if (!http.redirectedTo.isEmpty()) {
        return failed.arg(QString::number(http.httpStatus),
            QStringLiteral("The server sent the report on to %1 instead of taking it")
                .arg(http.redirectedTo.toString()));
    }
    // Reached without a network error, a 2xx status or a redirect target, for example with status
    // 304.
    return failed.arg(QString::number(http.httpStatus),
        QStringLiteral("The server answered with status %1 instead of taking the report").arg(http.httpStatus));
}

void tellOutcome(const HttpHelper &http)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Send Report"), outcomeText(http), QMessageBox::Ok);
    ModalRunner::runModal(&box);
}

}

namespace ProblemReport {

void install(std::function<QString()> language)
{
    // Set before the handler is registered, so a report coming through it finds the language
    // source.
    languageSource() = std::move(language);
    setAssertionHandler([](const QString &file, int line, const QString &function, const QString &condition) {
        report(file, line, function, condition);
    });
}

void report(const QString &sourceFile, int line, const QString &function, const QString &condition, const Inner *inner)
{
    // The inner place follows the condition on the console line.
    const QString innerText = inner ? QStringLiteral(" called from ") + inner->function + QStringLiteral(" line ")
            + QString::number(inner->line) + QStringLiteral(" in file ") + inner->sourceFile
                                    : QString();
    // Written before the question, so the line exists even when the user cancels. The box shows
    // only the outer place, while this line and the report's URL carry the inner one too.
    writeAssertionLine(sourceFile, line, function, condition + innerText);
    if (!askToSend(messageText(sourceFile, line, function, condition)))
        return;
    const QString application = FileUtils::fileName(QCoreApplication::applicationFilePath());
    const QString language = languageSource() ? languageSource()() : QString();
    const UpdateQuery::ReportLocation where { sourceFile, line, function };
    HttpHelper http;
    send(UpdateQuery::problemReportUrl(application, language, condition, where, inner), http);
    tellOutcome(http);
}

}

void reportAssertionWithInner(const QString &sourceFile, int line, const QString &function, const QString &condition,
    const ProblemReport::Inner &inner)
{
    // The address of inner is needed only during this call, since report() returns after the
    // outcome box.
    ProblemReport::report(sourceFile, line, function, condition, &inner);
}
