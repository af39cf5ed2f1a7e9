#include "restoteitemdialog.h"

#include "runmark.h"
#include "ui_restoteitemdialog.h"

#include "dialogcommon.h"
#include "fileutils.h"
#include "modalrunner.h"
#include "vynarchive.h"
#include "vynciphers.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 copyChunk = 65536;

enum Column { NameColumn = 0, SizeColumn = 1, DateColumn = 2 };

// When a revision beside the storage file was made: the time in its name ("n" and 16 hexadecimal
// digits after uuid32). Its file's own time is not that once a backup has brought it back.
QDateTime copyTime(const QFileInfo &revision, const QString &uuid32)
{
    bool ok = false;
    const qint64 msecs = revision.fileName().midRef(uuid32.size() + 1).toLongLong(&ok, 16);
    return ok ? QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC) : revision.lastModified();
}

}

RestoteItemDialog::RestoteItemDialog(QWidget *parent, const QString &backupRoot)
    : QDialog(parent)
    , ui(new Ui::RestoteItemDialog)
    , backupRoot(backupRoot)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("%1 - Restore Previous Version").arg(DialogCommon::windowTitle()));
    ui->btnRestore->setStyleSheet(DialogCommon::pushButtonStyleSheet());
    ui->btnCancel->setStyleSheet(DialogCommon::pushButtonStyleSheet());

    ui->treeItemList->setRootIsDecorated(false);
    ui->treeItemList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->treeItemList->setColumnWidth(NameColumn, 250);
    ui->treeItemList->setColumnWidth(SizeColumn, 70);
    ui->treeItemList->setColumnWidth(DateColumn, 100);
    ui->treeItemList->headerItem()->setTextAlignment(SizeColumn, Qt::AlignRight);

    connect(ui->treeItemList, &QTreeWidget::itemClicked, this, &RestoteItemDialog::restoreItemClicked);
    ui->btnRestore->setEnabled(false);
    ui->progressBar->setValue(0);
}

RestoteItemDialog::~RestoteItemDialog()
{
    delete ui;
}

void RestoteItemDialog::fillRevisions(VYNVault *inVault, VYNItem *file)
{
    item = file;
    vault = inVault;
    auto *vaultFile = qobject_cast<VYNFile *>(file);
    if (!vault || !vaultFile)
        return;
    storagePath = vaultFile->getFullPhysicalFileName();
    const QString uuid32 = FileUtils::uuidHex(file->getUuid());
    const QFileInfo storage(storagePath);
    int counter = 0;
    QVector<Revision> revisions;
    if (vault->getFormatVersion() >= 3) {
        const QFileInfoList names
            = QDir(storage.absolutePath())
                  .entryInfoList({ uuid32 + QLatin1Char('*') }, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                      QDir::Name | QDir::Reversed | QDir::IgnoreCase);
        for (const QFileInfo &name : names) {
            if (VYNArchive::isRevisionOf(uuid32, name.fileName()))
                revisions.append({ name.absoluteFilePath(), counter++, copyTime(name, uuid32) });
        }
    }
    // The copies of the older layout follow, the newest first, then uuid32.k numbered k after it.
    const QString oldLayout = backupRoot + QLatin1Char('/') + vault->getUuid().toString() + QStringLiteral("/archive/")
        + storage.absolutePath().right(2);
    if (QFileInfo(oldLayout).isDir()) {
        const QFileInfoList names
            = QDir(oldLayout).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &name : names) {
            if (!name.absoluteFilePath().contains(uuid32))
                continue;
            const QString suffix = name.completeSuffix();
            revisions.append({ name.absoluteFilePath(), suffix.isEmpty() ? counter : counter + suffix.toInt(),
                name.lastModified() });
        }
    }
    // By the time each shows, the newest first.
    std::stable_sort(revisions.begin(), revisions.end(),
        [](const Revision &one, const Revision &other) { return one.time > other.time; });
    for (const Revision &revision : qAsConst(revisions))
        addRevision(revision);
    if (ui->treeItemList->topLevelItemCount() > 0) {
        ui->treeItemList->setCurrentItem(ui->treeItemList->topLevelItem(0));
        ui->btnRestore->setEnabled(true);
    }
    fitColumns();
}

void RestoteItemDialog::fitColumns()
{
    // The form's widths are the least: a long name, a size or a date in the user's locale may
    // need more, and the window widens with them rather than cutting them off.
    QTreeWidget *list = ui->treeItemList;
    int needed = 0;
    for (int column = NameColumn; column <= DateColumn; ++column) {
        int width = qMax(list->columnWidth(column), list->header()->sectionSizeHint(column));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            width = qMax(width, list->sizeHintForIndex(list->model()->index(row, column)).width() + 8);
        list->setColumnWidth(column, width);
        needed += width;
    }
    const QMargins margins = ui->gridLayout->contentsMargins();
    const int wanted = needed + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth() + margins.left()
        + margins.right();
    const int shortBy = wanted - width();
    if (shortBy > 0)
        resize(width() + shortBy, height());
}

void RestoteItemDialog::addRevision(const Revision &revision)
{
    const QFileInfo info(revision.path);
    auto *row = new QTreeWidgetItem(ui->treeItemList);
    row->setText(NameColumn, tr("%1 (Revision %2) ").arg(item->getName()).arg(revision.number));
    row->setData(NameColumn, Qt::UserRole, revision.path);
    // The file's own size: its stored form carries the header too. The stored size is what the
    // restore copies.
    row->setText(SizeColumn, FileUtils::sizeToString(quint64(qMax<qint64>(0, info.size() - FileHeaderSize))));
    row->setData(SizeColumn, Qt::UserRole, info.size());
    row->setTextAlignment(SizeColumn, Qt::AlignRight);
    row->setText(DateColumn, DialogCommon::dateTimeText(revision.time));
    row->setData(DateColumn, Qt::UserRole, revision.time);
}

void RestoteItemDialog::restoreItemClicked(QTreeWidgetItem *clicked, int)
{
    // A click during a copy must not offer a second restore inside the first.
    if (copying)
        return;
    ui->progressBar->setValue(0);
    if (clicked)
        ui->btnRestore->setEnabled(true);
}

void RestoteItemDialog::on_btnRestore_clicked()
{
    ui->btnRestore->setEnabled(false);
    QTreeWidgetItem *row = ui->treeItemList->currentItem();
    if (!row || copying || !item || !vault)
        return;
    const QString revision = row->data(NameColumn, Qt::UserRole).toString();
    const qint64 size = row->data(SizeColumn, Qt::UserRole).toLongLong();
    copying = true;
    const bool restored = restore(revision, size);
    copying = false;
    if (restored && notDurable.isEmpty()) {
        ui->progressBar->setValue(100);
    } else if (restored) {
        QMessageBox box(QMessageBox::Warning, DialogCommon::windowTitle(),
            tr("The earlier version %1 is written back, but it is not yet safely on disk: %2")
                .arg(row->text(NameColumn).trimmed(), notDurable),
            QMessageBox::Ok, this);
        ModalRunner::runModal(&box);
    } else if (!closeAsked) {
        const QString shown = row->text(NameColumn).trimmed();
        QMessageBox box(QMessageBox::Warning, DialogCommon::windowTitle(),
            failure.isEmpty() ? tr("The earlier version %1 could not be restored.").arg(shown)
                              : tr("The earlier version %1 could not be restored: %2").arg(shown, failure),
            QMessageBox::Ok, this);
        ModalRunner::runModal(&box);
    }
    // Also a Cancel or close asked for while the copy ran: only now may the dialog go.
    close();
}

namespace {

// The storage file's own permission bits, so the restored file is as private as it was; the
// vault folder's, less execution, for a storage file that is missing.
int storageMode(const QString &storagePath)
{
    struct stat info;
    if (::lstat(QFile::encodeName(storagePath).constData(), &info) == 0 && S_ISREG(info.st_mode))
        return int(info.st_mode & 0777);
    const QString vaultDir = QFileInfo(QFileInfo(storagePath).absolutePath()).absolutePath();
    if (::stat(QFile::encodeName(vaultDir).constData(), &info) == 0)
        return int(info.st_mode & 0666);
    return 0600;
}

}

// The revision is opened as itself, never through a link put at its name, and only a regular
// file is read: a link to another file of the user's, a pipe or a device is refused.
int RestoteItemDialog::openRevision(const QString &revision, qint64 size)
{
    const QByteArray name = QFile::encodeName(revision);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info;
    if (fd < 0) {
        const int err = errno;
        if (::lstat(name.constData(), &info) != 0)
            failure = tr("the revision is no longer there.");
        else if (S_ISLNK(info.st_mode))
            failure = tr("the revision is a link, not a file.");
        else if (!S_ISREG(info.st_mode))
            failure = tr("the revision is not a regular file.");
        else
            failure = QString::fromLocal8Bit(std::strerror(err));
        LOG_ERROR << "failed open file" << revision << std::strerror(err);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        failure = tr("the revision is not a regular file.");
        LOG_ERROR << "failed open file" << revision << "not a regular file";
        ::close(fd);
        return -1;
    }
    // A revision is a whole storage file, its header included; one that is not has been damaged.
    const qint64 now = qint64(info.st_size);
    if (now < FileHeaderSize)
        failure = tr("the revision is shorter than a file header.");
    else if (now < size)
        failure = tr("the revision is shorter than when it was listed.");
    else if (now != size)
        failure = tr("the revision has changed since it was listed.");
    if (!failure.isEmpty()) {
        LOG_ERROR << "restore of" << revision << "refused:" << failure;
        ::close(fd);
        return -1;
    }
    return fd;
}

bool RestoteItemDialog::restore(const QString &revision, qint64 size)
{
    failure.clear();
    notDurable.clear();
    // Beside the storage file under a name of its own: a file of that name plus ".tmp" is
    // none of the restore's.
    if (storagePath.isEmpty())
        return false;
    const QString temporary = RunMark::uniqueTempName(storagePath);
    const int fd = openRevision(revision, size);
    bool restored = false;
    if (fd >= 0) {
        QFile in;
        restored = in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
            && copyRevision(in, revision, temporary, size) && replaceStorage(temporary);
        if (!in.isOpen())
            ::close(fd);
    }
    if (!restored) {
        if (!closeAsked)
            LOG_ERROR << "restore of" << revision << "failed; the storage file stays as it was" << storagePath;
        QFile::remove(temporary);
    }
    return restored;
}

bool RestoteItemDialog::copyRevision(QFile &in, const QString &revision, const QString &temporary, qint64 size)
{
    QFile out(temporary);
    const int mode = storageMode(storagePath);
    QString error;
    if (!FileUtils::openNewFile(out, QIODevice::WriteOnly, mode, &error) || ::fchmod(out.handle(), mode_t(mode)) != 0) {
        LOG_ERROR << "failed open file" << temporary << error;
        failure = error.isEmpty() ? out.errorString() : error;
        return false;
    }
    ui->progressBar->setRange(0, 100);
    QByteArray buffer(int(copyChunk), Qt::Uninitialized);
    qint64 copied = 0;
    while (copied < size) {
        const qint64 got = in.read(buffer.data(), qMin(copyChunk, size - copied));
        if (got <= 0) {
            LOG_ERROR << "error writing" << storagePath << "from" << revision << in.errorString();
            failure = got < 0 ? in.errorString() : tr("the revision is shorter than when it was listed.");
            return false;
        }
        ui->progressBar->setValue(int(copied * 100 / size));
        QCoreApplication::processEvents();
        if (closeAsked)
            return false;
        if (out.write(buffer.constData(), got) != got) {
            LOG_ERROR << "error writing" << storagePath << out.errorString();
            failure = out.errorString();
            return false;
        }
        copied += got;
    }
    if (!out.flush() || ::fsync(out.handle()) != 0) {
        LOG_ERROR << "error writing" << storagePath << out.errorString();
        failure = out.errorString();
        return false;
    }
    return true;
}

bool RestoteItemDialog::replaceStorage(const QString &temporary)
{
    auto *file = qobject_cast<VYNFile *>(item);
    if (!file)
        return false;
    try {
        VYNItemTryLocker locker(file, true, VYNItemTryLocker::defaultTimeout());
        // Under the file's own name, so a handle of the mount reads the restored content too.
        if (!file->takeStorage(temporary))
            notDurable = tr("its folder could not be synced, so a crash could still undo it.");
        // Now, not the revision's time: that is mostly older than the item's, and a sync would
        // then never carry the restored content.
        file->setModified(QDateTime::currentDateTime());
        file->storageReplaced();
    } catch (const VYNException &e) {
        LOG_ERROR << "restore: the file stays locked" << e.what();
        failure = QString::fromUtf8(e.what());
        return false;
    }
    // Saved outside the item's lock: a save takes the save mutex before any item lock.
    if (vault->save() != 0) {
        LOG_ERROR << "restore: the vault could not be saved yet" << vault->getName();
        if (notDurable.isEmpty())
            notDurable = tr("the vault could not be saved.");
    }
    return true;
}

void RestoteItemDialog::on_btnCancel_clicked()
{
    reject();
}

void RestoteItemDialog::reject()
{
    if (copying) {
        closeAsked = true;
        return;
    }
    QDialog::reject();
}

void RestoteItemDialog::closeEvent(QCloseEvent *event)
{
    if (copying) {
        closeAsked = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
