#pragma once

// A user's double-click on a table row.

class QTableView;

namespace WidgetTest {

// A real double-click on column 0 of the row, as the window system delivers it: press,
// release, press (made a double-click by the application), the pointer trembling by a pixel
// while the button is down, and release; each goes to the widget under the pointer or to
// the one the pressed button belongs to. The tab that holds the table is brought forward first.
void doubleClickRow(QTableView *table, int row);

} // namespace WidgetTest
