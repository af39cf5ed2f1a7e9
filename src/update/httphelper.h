#ifndef HTTPHELPER_H
#define HTTPHELPER_H

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// One HTTP request at a time over a manager of its own; the outcome stays for a caller that polls
// isRunning() while it processes events. TLS errors are never ignored. GUI thread only.
class HttpHelper : public QObject
{
    Q_OBJECT

public:
    explicit HttpHelper(QObject *parent = nullptr);
    ~HttpHelper() override;

    void get(const QUrl &url);
    // A form with the one field "p".
    void postForm(const QUrl &url, const QString &value);
    // Basic authentication; only an https address is asked, anything else fails at once, unsent.
    void getWithAuth(const QString &url, const QString &user, const QString &password);
    bool isRunning() const;
    void setProxy(const QNetworkProxy &proxy);
    void abort();
    // Milliseconds per request from the next start on; 0: no limit.
    void setTimeout(qint64 milliseconds);

    QNetworkAccessManager manager;
    QNetworkReply *reply = nullptr;
    QString body;
    int errorCode = 0;
    QString errorText;
    qint64 timeout = 0;
    // The HTTP status of the last answer (0 when none came), and the address a redirection
    // pointed to; a redirection is not followed.
    int httpStatus = 0;
    QUrl redirectedTo;

    // The server itself took the request: no error, a 2xx answer.
    bool answeredSuccess() const { return errorCode == 0 && httpStatus >= 200 && httpStatus < 300; }

public slots:
    void requestFinished(QNetworkReply *finished);
    void onSslErrors(QNetworkReply *failed, const QList<QSslError> &errors);
    void on_TimeOut();

private:
    void begin(QNetworkReply *started);
    void clearResult();
    // The current request ends here: the timer stops with it.
    QNetworkReply *takeReply();

    QTimer timer;
};

#endif
