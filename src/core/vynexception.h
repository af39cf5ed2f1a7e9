#ifndef VYNEXCEPTION_H
#define VYNEXCEPTION_H

#include <QByteArray>
#include <QString>
#include <exception>

// The one exception type of the item model, storage and cryptography.
class VYNException : public std::exception
{
public:
    // The engine's numbered codes: thrown here and returned by its functions. They are logged,
    // stored and compared by callers, so a value never changes; each has the text of
    // standardText. 6 is not a code (it has no text).
    enum Code : int {
        NoError = 0,
        GeneralError = 1,
        DiskFull = 2,
        InvalidName = 3,
        FileExists = 4,
        EncryptFailed = 5,
        CopyFailed = 7,
        NotFound = 8,
        NoDestination = 9,
        InvalidPointer = 10,
        WriteProtected = 11,
        WrongKey = 12,
        Locked = 13, // an item lock not obtained in time; the caller may retry
        WriteFailed = 14,
        ReadFailed = 15,
        Cancelled = 16,
        VaultNotFound = 17,
        EncryptionError = 18,
        AccessDenied = 19,
        FileNotFound = 20,
    };

    explicit VYNException(int code);
    explicit VYNException(const QString &text);
    // A code with a text of its own, such as a translated one that names the item.
    VYNException(int code, const QString &text);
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
