#ifndef WINDOWTEXT_H
#define WINDOWTEXT_H

#include <QCoreApplication>

// The texts of the main window's form ("MainWindowClass"), which the views, dialogs and the window's
// own commands show too: WindowText::tr("OK") is found by lupdate in that context.
struct WindowText
{
    Q_DECLARE_TR_FUNCTIONS(MainWindowClass)

public:
    // A failure's text followed by the system's words for it ("No space left on device"), when
    // there are any.
    static QString withCause(const QString &text, const QString &reason)
    {
        if (reason.isEmpty())
            return text;
        return text + QStringLiteral("\n\n") + tr("The system gave this reason: %1.").arg(reason);
    }
};

#endif
