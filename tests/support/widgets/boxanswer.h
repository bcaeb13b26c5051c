#pragma once

// Message boxes answered as a user would, their texts kept.

#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace WidgetTest {

// While it lives, answers each modal message box with the button of `role` (or its only button)
// and keeps the box's text.
struct BoxAnswerer
{
    BoxAnswerer();
    QStringList texts;
    QMessageBox::ButtonRole role = QMessageBox::RejectRole;
    QTimer timer;
};

} // namespace WidgetTest
