// The frame a bar's list stands in: the window of the bar's frame id,
// which passes the focus to its list.
#pragma once

class QWidget;

namespace cverify::qt {

QWidget* bar_frame(int id, QWidget* list);

}  // namespace cverify::qt
