/*
 * Sets Qt's file dialog up for several files or, through chooseFolder(), one folder. accept()
 * sends the selection out as filesSelected() before it closes the dialog.
 */
#include "vynfiledialog.h"

#include "useractivity.h"

#include <QListView>
#include <QTreeView>

VYNFileDialog::VYNFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    setOption(DontUseNativeDialog);
    // Looked up after the native dialog is turned off, since the views are widgets of Qt's own.
    if (auto *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (auto *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFileMode(ExistingFiles);
}

VYNFileDialog::VYNFileDialog(QWidget *parent, Qt::WindowFlags flags)
    : QFileDialog(parent, flags)
{
    setOption(DontUseNativeDialog);
}

void VYNFileDialog::chooseFolder()
{
    setFileMode(Directory);
    setOption(ShowDirsOnly);
    setOption(DontResolveSymlinks);
}

void VYNFileDialog::On_UserAction()
{
    emit userAction();
}

void VYNFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    emit filesSelected(files);
    // QDialog's accept() and not QFileDialog's, which would check the names and could refuse to
    // close.
    QDialog::accept();
}

bool VYNFileDialog::event(QEvent *event)
{
    if (isUserActivity(event->type()))
        emit userAction();
    return QFileDialog::event(event);
}
