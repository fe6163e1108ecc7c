// The log pane: the run's lines, one a row, and the jump of a double
// click on a line that names a source position. The rows are painted
// from the line list for those in sight only, and the lines of a run are
// taken a batch a turn of the event loop, so a line costs the same however
// full the log is and the window repaints while it fills.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ui/qt/line_list_view.h"

namespace cverify::qt {

// The lines the log holds at most: a run that writes without end (a
// driver gone wrong, a detailed check of a great many files) cannot take
// the program's memory with it.
inline constexpr int kLogCapacity = 200000;

class LogView final : public ui::qt::LineListView {
 public:
  explicit LogView(QWidget* parent = nullptr, int capacity = kLogCapacity);
  // A line past the capacity is refused: the user is told (65351), the
  // log is emptied and goes on with the lines that follow, those that
  // came while he was told among them.
  void add_line(const std::string& line);
  std::function<void(const std::string& path, long line)> open_at;
  // The log's text, one line each, for a save.
  std::string text() const { return list().text(); }
  int count() const { return static_cast<int>(list().count()); }
  void clear() { list().clear(); }
  // The oldest n lines go (the find in files keeps its log short so).
  void drop_first(size_t n) { list().drop_first(n); }

 private:
  // The lines that came while the notice was showing.
  std::vector<std::string> held_;
  bool telling_ = false;
};

}  // namespace cverify::qt
