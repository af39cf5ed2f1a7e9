/*
 * Carries an error as a number and a text from where it is thrown to where it is caught. A code
 * given alone takes its text from kTexts through standardText, a text given alone gets
 * GeneralError, and the third constructor takes both as given. Each constructor also logs the text
 * and keeps it as UTF-8, because what() may not throw and so only hands out bytes made beforehand.
 */
#include "vynexception.h"

#include <QLoggingCategory>

namespace {
// The toolkit's debug channel, as before, but off unless asked for ("keepwell.exception.debug=true"
// in QT_LOGGING_RULES): callers catch most of these, a normal run shows only what reaches the user.
Q_LOGGING_CATEGORY(thrown, "keepwell.exception", QtInfoMsg)

// Indexed by code; code 6 has no text.
const char *const kTexts[] = {
    "No error.",
    "General error.",
    "Disk is full.",
    "The filename contains characters that are not allowed on all platforms and cannot be copied.",
    "File already exists.",
    "It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file "
    "system or the drive is full.",
    nullptr,
    "Unable to copy the file.",
    "The item was not found.",
    "Destination directory does not exist.",
    "Invalid pointer.",
    "Vault is write protected.",
    "Wrong key.",
    "Item is locked by another thread.",
    "Cannot write data to disk.",
    "Cannot read data from disk.",
    "Action cancelled.",
    "Vault not found.",
    "Encryption error.",
    "Access denied.",
    "File not found.",
};
const int kTextCount = int(sizeof(kTexts) / sizeof(kTexts[0]));
}

QString VYNException::standardText(int code)
{
    // The table has 21 entries: -1 and 21 fall outside it and 6 hits the null entry, so each of
    // these gives an empty string.
    if (code < 0 || code >= kTextCount || !kTexts[code])
        return QString();
    return QString::fromUtf8(kTexts[code]);
}

// message is declared before utf8 in the class, and utf8 is converted from it, so that declaration
// order must stay.
VYNException::VYNException(int code)
    : message(standardText(code))
    , m_code(code)
    , utf8(message.toUtf8())
{
    qCDebug(thrown) << "Throwing exception: " << utf8.constData();
}

VYNException::VYNException(const QString &text)
    : message(text)
    , m_code(GeneralError)
    , utf8(text.toUtf8())
{
    qCDebug(thrown) << "Throwing exception: " << text;
}

VYNException::VYNException(int code, const QString &text)
    : message(text)
    , m_code(code)
    , utf8(text.toUtf8())
{
    qDebug() << "Throwing exception: " << text;
}

VYNException::~VYNException() = default;

const char *VYNException::what() const noexcept
{
    return utf8.constData();
}

int VYNException::code() const
{
    return m_code;
}
