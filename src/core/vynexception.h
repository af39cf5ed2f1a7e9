#ifndef VYNEXCEPTION_H
#define VYNEXCEPTION_H

#include <QByteArray>
#include <QString>
#include <exception>

// The one exception type of the item model, storage and cryptography.
// Code 13 (an item lock not obtained in time) is the only code callers compare.
class VYNException : public std::exception
{
public:
    enum { LockedCode = 13 };

    explicit VYNException(int code);
    explicit VYNException(const QString &text);
    ~VYNException() override;

    const char *what() const noexcept override;
    virtual int code() const;

    // The standard English text of a code; empty for codes without one.
    static QString standardText(int code);

private:
    QString message;
    int m_code;
    QByteArray utf8; // what() hands out these bytes, so they live as long as the object
};

#endif
