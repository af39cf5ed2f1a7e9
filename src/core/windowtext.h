#ifndef WINDOWTEXT_H
#define WINDOWTEXT_H

#include <QCoreApplication>

// The texts of the main window's form ("MainWindowClass"), which the views, dialogs and the window's
// own commands show too: WindowText::tr("OK") is found by lupdate in that context.
struct WindowText
{
    Q_DECLARE_TR_FUNCTIONS(MainWindowClass)
};

#endif
