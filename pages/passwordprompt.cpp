/*
 * Offers the device's password dialog through a button that it places on a page. Both the button
 * and this object are children of the page, so they are deleted with it. setDevice keeps only a
 * weak reference and connects two device signals. Either signal can hide the button: device
 * information showing no protection or an authorised link, and a disconnect or error. Only a
 * failed or cancelled ask() shows the button.
 */
#include "passwordprompt.h"

#include "device/authorizationdialog.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

PasswordPrompt::PasswordPrompt(QWidget *page)
    : QObject(page)
    , m_button(new QPushButton(page))
{
    m_button->setObjectName(QStringLiteral("pbEnterPassword"));
    m_button->hide();
    retranslate();
    connect(m_button, &QPushButton::clicked, this, &PasswordPrompt::ask);
}

void PasswordPrompt::setDevice(const std::shared_ptr<LimiterDevice> &device)
{
    m_device = device;
    // A null device clears the reference and connects nothing, so ask() and onDeviceInformation
    // return at once.
    if (!device)
        return;
    connect(device.get(), &LimiterDevice::deviceInformationUpdated, this, &PasswordPrompt::onDeviceInformation);
    connect(device.get(), &LimiterDevice::statusChanged, this, [this](LimiterConnectionStatus status) {
        if (status == LimiterConnectionStatus::Disconnected || status == LimiterConnectionStatus::Error)
            m_button->hide();
    });
}

void PasswordPrompt::ask()
{
    // The dialog runs a nested event loop: the tab may be closed and the page (with this
    // object) deleted before it returns.
    const QPointer<PasswordPrompt> self(this);
    // Holding a strong reference keeps the device alive through the dialog, even if the page drops
    // its own reference.
    const std::shared_ptr<LimiterDevice> device = m_device.lock();
    if (!device)
        return;
    // Hidden while the dialog is open, so the dialog cannot be started twice from the page.
    m_button->hide();
    AuthorizationDialog dialog;
    dialog.setRefused(device->passwordRefused());
    const int result = dialog.exec();
    // If self is null, the page was deleted during exec(); m_button is gone with it, so nothing
    // more may be touched.
    if (!self)
        return;
    // On success the button stays hidden. A cancel, or authorize() returning false, shows it
    // again.
    if (result && device->authorize(dialog.password()))
        return;
    m_button->show();
}

void PasswordPrompt::onDeviceInformation()
{
    const std::shared_ptr<LimiterDevice> device = m_device.lock();
    if (!device)
        return;
    const s_DeviceInfoBle info = device->deviceInformation();
    // Hidden unless protection is exactly 1 and authorized is not 1; any other protection value
    // also counts as unprotected.
    if (info.passwordProtection != 1 || info.authorized == 1)
        m_button->hide();
}

void PasswordPrompt::retranslate()
{
    m_button->setText(tr("Enter password..."));
}
