#include "devicetabsupport.h"

#include "commonsettingswidget.h"
#include "limiterdevice.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace DeviceTab {

void saveCommonSettings(QWidget *parent, CommonSettingsWidget &page, LimiterDevice &device)
{
    if (page.isPasswordGroupChecked()) {
        const QString title = QCoreApplication::translate("DeviceTab", "Save settings");
        if (!page.passwordsMatch()) {
            QMessageBox::warning(parent, title,
                                 QCoreApplication::translate(
                                     "DeviceTab", "The password and its repeat differ. Nothing was saved."));
            return;
        }
        const QString password = page.newPassword();
        if (!LimiterDevice::passwordFits(password)) {
            QMessageBox::warning(parent, title,
                                 QCoreApplication::translate(
                                     "DeviceTab", "The password is longer than %1 bytes. Nothing was saved.")
                                     .arg(LimiterDevice::MaxPasswordBytes));
            return;
        }
        device.setPassword(password);
    }
    device.setCommonSettings(page.commonSettings());
}

} // namespace DeviceTab
