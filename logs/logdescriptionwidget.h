#pragma once

#include "logsession.h"

#include <QIcon>
#include <QWidget>

#include <nlohmann/json_fwd.hpp>

namespace Ui {
class LogDescriptionWidget;
}

// The description of one race log: creation time, user, position, settings set and the
// device's versions. Both programs show it; the configurator fills it from a header it
// read back, the viewer from a packed log file's metadata.json.
class LogDescriptionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LogDescriptionWidget(QWidget *parent = nullptr);
    ~LogDescriptionWidget() override;

    void setLogHeader(const LogHeader &header);
    // Shows "File is corrupted or unsupported" in the user field at the first key that
    // is missing or of the wrong type; fields filled before it keep their new text.
    void setLogMetadata(const nlohmann::json &metadata);
    void showReadError();

    // Address of the map page for the coordinates shown last.
    QUrl mapUrl() const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void openMap();

private:
    void showMapSymbol();
    static QIcon drawnMapIcon();
    void showPosition(float latitude, float longitude);
    void showEscVersion(bool present, uint16_t word);

    Ui::LogDescriptionWidget *ui;
    float m_latitude = 0;
    float m_longitude = 0;
};
