#pragma once

#include "device/limiterrecords.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <span>

namespace Ui {
class TimingTableWidget;
}

// The motor timing table of the speed controller: up to 16 voltage steps (rows)
// by 16 current steps (columns). Edits stay in the page's own copies.
class TimingTableWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxSteps = 16;
    static constexpr int MaxCellValue = 50;
    using Table = std::array<std::array<uint16_t, MaxSteps>, MaxSteps>;

    explicit TimingTableWidget(QWidget *parent = nullptr);
    ~TimingTableWidget() override;

    // The motor record gives the axes; the two timing-table records hold rows 0-7 and 8-15.
    void setSettings(const s_MotorSettBle &motor, std::span<const s_TimingTableBle, 2> tables);

    const s_MotorSettBle &motorSettingsCopy() const { return m_motor; }
    const Table &timingTable() const { return m_table; }

signals:
    void updateSettOnTheParentClass(s_MotorSettBle *settings);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_pbApplySettings_accepted();
    void on_pbApplySettings_rejected();
    void on_dsbVoltStep_valueChanged(double value);
    void on_dsbCurrStep_valueChanged(double value);
    void on_sbCurrSteps_valueChanged(int value);
    void on_sbVoltSteps_valueChanged(int value);
    void on_twTimingTable_cellChanged(int row, int column);
    void on_sbAbsMaxTiming_editingFinished();

private:
    void setHeaderLabels(Qt::Orientation orientation, double step);
    void fillMissingCells();
    void setCellText(int row, int column, const QString &text);

    Ui::TimingTableWidget *ui;
    s_MotorSettBle m_motor{};
    Table m_table{};
    // Set while the page itself changes cells: only a user's edit fills the selection.
    bool m_ownChange = false;
};
