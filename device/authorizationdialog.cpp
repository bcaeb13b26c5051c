/*
 * Prompts for a device password. OK closes the dialog only once the typed text fits the device's
 * byte limit. A caller can show a red notice that the previous password was refused, and every
 * visible text follows language switches through retranslate().
 */
#include "authorizationdialog.h"
#include "ui_authorizationdialog.h"

#include "limiterdevice.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

AuthorizationDialog::AuthorizationDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AuthorizationDialog)
{
    ui->setupUi(this);
    // The refusal label is made in code and placed in row 3 of the form's grid across three
    // columns; it stays hidden until setRefused(true).
    m_refused = new QLabel(this);
    m_refused->setObjectName(QStringLiteral("lblRefused"));
    m_refused->setStyleSheet(QStringLiteral("color: #b00020;"));
    m_refused->setWordWrap(true);
    m_refused->hide();
    ui->gridLayout->addWidget(m_refused, 3, 0, 1, 3);
    retranslate();
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &AuthorizationDialog::onAccepted);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->pbShowPassword, &QPushButton::toggled, this, [this](bool shown) {
        ui->lePassword->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
}

AuthorizationDialog::~AuthorizationDialog()
{
    delete ui;
}

QString AuthorizationDialog::password() const
{
    return ui->lePassword->text();
}

void AuthorizationDialog::setRefused(bool refused)
{
    m_refused->setVisible(refused);
}

void AuthorizationDialog::onAccepted()
{
    // A longer password would have to be cut, and a cut password is not the one typed.
    if (!LimiterDevice::passwordFits(password())) {
        QMessageBox::warning(this, tr("Password request"),
                             tr("The password is too long. At most %1 bytes fit; letters outside "
                                "plain ASCII take two or more bytes each.")
                                 .arg(LimiterDevice::MaxPasswordBytes));
        // Returning without accept() keeps the dialog open with the typed text, so the user can
        // shorten it.
        return;
    }
    accept();
}

void AuthorizationDialog::retranslate()
{
    setWindowTitle(tr("Password request"));
    ui->label->setText(tr("Please enter limiter access password"));
    // The eye symbol is the same in every language, so it is set without tr().
    ui->pbShowPassword->setText(QStringLiteral("\U0001F441"));
    m_refused->setText(tr("The password was not accepted."));
}

void AuthorizationDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
