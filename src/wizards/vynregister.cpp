#include "vynregister.h"
#include "vynregister_p.h"

#include "dialogcommon.h"
#include "fileutils.h"
#include "flashdriverows.h"
#include "modalrunner.h"
#include "sectiondelegate.h"
#include "ui_vynregister.h"
#include "utils.h"
#include "vaultservices.h"
#include "vir_keypad_dialog.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vyninputdialog.h"
#include "vynlogging.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>

#include <limits>

#ifndef KW_DOWNLOAD_HOST
#define KW_DOWNLOAD_HOST "https://download.keepwell.invalid"
#endif

using namespace VYNRegisterParts;

const QStringList &setupStepNames()
{
    // Built before any translation is installed, and shown as they are: the step list stays in
    // English in every language.
    static const QStringList names { QStringLiteral("User License"), QStringLiteral("Install on device"),
        QStringLiteral("Create a password"), QStringLiteral("Done !") };
    return names;
}

VYNRegister::VYNRegister(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::VYNRegister)
    , copier(AppCopier::SystemOrder, AppCopier::AfterBlock)
{
    Q_INIT_RESOURCE(wizard);
    ui->setupUi(this);
    stepModel = new QStandardItemModel(this);
    stepDelegate = new SectionDelegate(this);
    ui->listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listView->setModel(stepModel);
    ui->listView->setItemDelegate(stepDelegate);
    // The step pictures sit on the card's left edge: the list lies over the card, for the eye only.
    ui->listView->raise();
    ui->listView->setAttribute(Qt::WA_TransparentForMouseEvents);
    setPage(TermsPage);
    connect(ui->treeWidget, &QTreeWidget::doubleClicked, this, &VYNRegister::selectUSBNext);
    // Next depends on a drive row being current while the flash drive is chosen.
    connect(ui->treeWidget, &QTreeWidget::currentItemChanged, this, &VYNRegister::updateButtons);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
}

VYNRegister::~VYNRegister()
{
    delete ui;
}

namespace {

QString &downloadHostForTests()
{
    static QString host;
    return host;
}

} // namespace

QUrl VYNRegister::applicationDownloadUrl()
{
    const QString version = DialogCommon::version();
    const QString path = QStringLiteral("/keepwell/%1/vynkeepwell_%2.bin").arg(version, version);
    const QString host = downloadHostForTests().isEmpty() ? QStringLiteral(KW_DOWNLOAD_HOST) : downloadHostForTests();
    return QUrl(host + path, QUrl::TolerantMode);
}

bool VYNRegister::setDownloadHostForTests(const QString &httpsBase)
{
    if (!httpsBase.isEmpty() && !httpsBase.startsWith(QLatin1String("https://")))
        return false;
    downloadHostForTests() = httpsBase;
    return true;
}

// ---- pages and navigation ---------------------------------------------------------------------

void VYNRegister::setPage(int page)
{
    if (page == PasswordPage)
        ui->lnePassword->setFocus();
    currentPage = page;
    updateCurrentStep();
    updateButtons();
    ui->stackedWidget->setCurrentIndex(page);
}

void VYNRegister::updateCurrentStep()
{
    switch (currentPage) {
    case TermsPage:
    case EmptyPage:
        currentStep = 0;
        break;
    case LocationPage:
        currentStep = 1;
        break;
    case PasswordPage:
    case CopyingPage:
        currentStep = 2;
        break;
    default:
        currentStep = 3;
        break;
    }
    rebuildStepList();
}

void VYNRegister::rebuildStepList()
{
    steps.clear();
    stepModel->clear();
    const QStringList &names = setupStepNames();
    for (int i = 0; i < names.size(); ++i) {
        const int state = i < currentStep ? WizardStep::Done
            : i == currentStep            ? WizardStep::Active
                                          : WizardStep::Inactive;
        steps.append({ names.at(i), i, state });
    }
    updateButtonTexts();
    updateButtons();
    fillStepModel();
}

void VYNRegister::fillStepModel()
{
    for (int i = 0; i < steps.size(); ++i) {
        auto *item = new QStandardItem;
        item->setData(steps.at(i).name, Qt::UserRole + 1);
        item->setData(steps.at(i).index, Qt::UserRole + 2);
        item->setData(steps.at(i).state, Qt::UserRole + 3);
        stepModel->insertRow(i, item);
    }
}

void VYNRegister::setButtonTexts(bool previousVisible, bool nextVisible, int previousKind, int nextKind)
{
    ui->pushButtonPrevious->setText(previousKind == 0 ? tr("Back") : QString());
    ui->pushButtonNext->setText(nextKind == 0 ? tr("Next") : tr("Finish"));
    ui->pushButtonPrevious->setVisible(previousVisible);
    ui->pushButtonNext->setVisible(nextVisible);
}

void VYNRegister::updateButtonTexts()
{
    switch (currentPage) {
    case TermsPage:
    case PasswordPage:
        setButtonTexts(false, true, 0, 0);
        break;
    case LocationPage:
    case CopyingPage:
        setButtonTexts(true, true, 0, 0);
        break;
    case DonePage:
        setButtonTexts(false, true, 0, 1);
        break;
    default:
        break;
    }
}

bool VYNRegister::locationChosen() const
{
    // The flash drive needs a drive row: without one its paths would be relative to the working folder.
    if (ui->chkRegFlash->isChecked())
        return ui->treeWidget->currentItem() != nullptr;
    return ui->chkRegDesktop->isChecked();
}

void VYNRegister::updateButtons()
{
    switch (currentPage) {
    case TermsPage:
        enableButtons(true, ui->checkBox->isChecked());
        break;
    case LocationPage:
        enableButtons(true, locationChosen());
        break;
    case PasswordPage:
        enableButtons(true, isPasswordValid());
        break;
    case CopyingPage:
        // Leaving the page mid-copy left half the files on the drive; Next during the download
        // would finish the setup before the program came.
        enableButtons(!copying, !copying && !downloading);
        break;
    case DonePage:
        enableButtons(false, true);
        break;
    default:
        break;
    }
}

void VYNRegister::enableButtons(bool previousEnabled, bool nextEnabled)
{
    ui->pushButtonPrevious->setEnabled(previousEnabled);
    ui->pushButtonNext->setEnabled(nextEnabled);
}

void VYNRegister::on_pushButtonNext_clicked()
{
    if (!ui->pushButtonNext->isEnabled() || currentPage >= ui->stackedWidget->count())
        return;
    switch (currentPage) {
    case TermsPage:
    case EmptyPage:
        showLocationPage();
        break;
    case LocationPage:
        selectUSBNext();
        break;
    case PasswordPage:
        finishCreatePass();
        break;
    case CopyingPage:
        setPage(DonePage);
        break;
    case DonePage:
        accept();
        close();
        break;
    }
}

void VYNRegister::on_pushButtonPrevious_clicked()
{
    switch (currentPage) {
    case LocationPage:
        setPage(TermsPage);
        break;
    case PasswordPage:
        setPage(LocationPage);
        break;
    case CopyingPage:
        setPage(PasswordPage);
        break;
    default:
        break;
    }
}

void VYNRegister::on_checkBox_stateChanged(int)
{
    updateButtons();
}

void VYNRegister::on_chkRegDesktop_clicked()
{
    updateButtons();
}

void VYNRegister::on_chkRegFlash_clicked()
{
    updateButtons();
}

void VYNRegister::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void VYNRegister::closeEvent(QCloseEvent *)
{
    // The frame's close button only hides the wizard: exec() returns the result it has, Rejected
    // unless Finish was pressed.
}

void VYNRegister::setTextColor(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// ---- message boxes ----------------------------------------------------------------------------

int VYNRegister::showBox(int icon, const QString &text, bool question, QWidget *parent)
{
    QMessageBox box(QMessageBox::Icon(icon), parent ? windowTitle() : DialogCommon::windowTitle(), text,
        QMessageBox::NoButton, parent);
    if (question) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Ok)->setText(WindowText::tr(" Yes "));
        box.button(QMessageBox::Cancel)->setText(WindowText::tr(" No "));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    return ModalRunner::runModal(&box);
}

bool VYNRegister::ask(const QString &question)
{
    return showBox(QMessageBox::Warning, question, true, nullptr) == QMessageBox::Ok;
}

void VYNRegister::inform(const QString &text)
{
    showBox(QMessageBox::Information, text, false, this);
}

void VYNRegister::warn(const QString &text)
{
    showBox(QMessageBox::Warning, text, false, this);
}
