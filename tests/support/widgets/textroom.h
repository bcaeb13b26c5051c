#pragma once

class QLineEdit;

namespace WidgetTest {

// The width a line edit draws its text in, as QLineEdit lays it out: its contents less the
// text margins and its own margin on each side. A text wider than this is cut.
int textRoom(QLineEdit *field);

} // namespace WidgetTest
