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
    // Every fill starts from empty fields and a disabled map button. At the first key
    // that is missing or of the wrong type every field is emptied again and the user
    // field shows "File is corrupted or unsupported".
    void setLogMetadata(const nlohmann::json &metadata);
    void showReadError();
    // Empty fields, the map button off: nothing is described.
    void clear();

    // Address of the map page for the coordinates shown last.
    QUrl mapUrl() const;

    // The width at which every label and every field's text show whole: the texts shown
    // now, and at least the longest creation time and coordinates a log can give.
    int widthForContents() const;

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
