// The log pane: the run's lines, one a row, and the jump of a double
// click on a line that names a source position.
#pragma once

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace cverify::qt {

// The lines the log holds at most: a run that writes without end (a
// driver gone wrong, a detailed check of a great many files) cannot take
// the program's memory with it.
inline constexpr int kLogCapacity = 200000;

class LogView final : public QListWidget {
 public:
  explicit LogView(QWidget* parent = nullptr, int capacity = kLogCapacity);
  // A line past the capacity is refused: the user is told (65351), the
  // log is emptied and goes on with the lines that follow, those that
  // came while he was told among them.
  void add_line(const std::string& line);
  std::function<void(const std::string& path, long line)> open_at;
  // The context menu 104.
  std::function<void(const QPoint& global)> context_menu;
  // The log's text, one line each, for a save.
  std::string text() const;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void append(const std::string& line);
  int capacity_;
  // The lines that came while the notice was showing.
  std::vector<std::string> held_;
  bool telling_ = false;
};

}  // namespace cverify::qt
