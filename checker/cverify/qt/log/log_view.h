// The log pane: the run's lines, one a row, and the jump of a double
// click on a line that names a source position.
#pragma once

#include <QListWidget>
#include <functional>
#include <string>

namespace cverify::qt {

class LogView final : public QListWidget {
 public:
  explicit LogView(QWidget* parent = nullptr);
  void add_line(const std::string& line);
  std::function<void(const std::string& path, long line)> open_at;
  // The context menu 104.
  std::function<void(const QPoint& global)> context_menu;
  // The log's text, one line each, for a save.
  std::string text() const;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
};

}  // namespace cverify::qt
