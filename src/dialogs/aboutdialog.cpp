#include "aboutdialog.h"

#include "dialogcommon.h"
#include "iconcache.h"
#include "ui_aboutdialog.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QUrl>

namespace {

// The maker's addresses: placeholders under a reserved domain that names no real site.
const QString siteHost = QStringLiteral("www.vynsecurity.invalid");

QString link(const QString &url, const QString &text)
{
    // The second opening tag stands where a closing one would; rich text shows the link all the same.
    return QStringLiteral("<a href=\"%1\">%2<a>").arg(url, text);
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    ui->lblImage->setPixmap(IconCache::pixmap(QStringLiteral(":/res/vault_about.png")));
    ui->buttonBox->setStyleSheet(DialogCommon::pushButtonStyleSheet());
    fillTexts();
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

QString AboutDialog::versionText()
{
    return QStringLiteral("%1 %2").arg(DialogCommon::productName(), DialogCommon::version() + QLatin1Char('L'));
}

QString AboutDialog::licenceUrl()
{
    return QStringLiteral("https://%1/keepwell/licence-agreement").arg(siteHost);
}

QString AboutDialog::siteUrl()
{
    return QStringLiteral("https://%1/").arg(siteHost);
}

void AboutDialog::fillTexts()
{
    ui->lblCopyright->setText(tr("<p>Copyright &copy; 2019 VYN Security BV. All rights reserved.</p>"));
    ui->lblVersion->setText(versionText());
    ui->lbReleaseDate->setText(QStringLiteral("%1: %2").arg(tr("Date"), QStringLiteral("22/05/2019")));
    ui->lblSLA->setText(link(licenceUrl(), tr("Software License Agreement")));
    ui->lblURL->setText(link(siteUrl(), siteHost));
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setText(QCoreApplication::translate("MainWindowClass", "OK"));
}

void AboutDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Every text again, the picture kept: a plain retranslation would drop the picture and the
    // licence link.
    setStyleSheet(QString());
    fillTexts();
}
