#pragma once

#include <QLabel>

// A label drawn turned by 270 degrees: its text reads from bottom to top.
class VerticalLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VerticalLabel(QWidget *parent = nullptr);
    explicit VerticalLabel(const QString &text, QWidget *parent = nullptr);
    ~VerticalLabel() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
