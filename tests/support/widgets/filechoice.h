#pragma once

// Picks a file the way a user does: a click on the button that opens the file dialog, and the
// file chosen in that dialog.

#include <QString>

class QAbstractButton;

namespace WidgetTest {

// Clicks the button and answers the file dialog it opens with the path. Returns the dialog's
// title, empty when no file dialog came up within timeoutMs (whatever modal widget came instead
// is closed, so the test goes on).
QString chooseFile(QAbstractButton *button, const QString &path, int timeoutMs = 10000);

} // namespace WidgetTest
