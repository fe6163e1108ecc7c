/*
 * A list widget that shows the log one line per row, scrolls to each new line, and on a double
 * click opens the source position that the line names.
 */
#include "checker/gui/qt/log/log_view.h"

#include <QMouseEvent>

#include "checker/gui/model/run/result_lines.h"

namespace cverify::qt {

LogView::LogView(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setUniformItemSizes(true);
}

void LogView::add_line(const std::string& line) {
  addItem(QString::fromStdString(line));
  scrollToBottom();
}

std::string LogView::text() const {
  std::string out;
  // Every row ends in a line feed, the last one too.
  for (int i = 0; i < count(); ++i) out += item(i)->text().toStdString() + "\n";
  return out;
}

void LogView::mouseDoubleClickEvent(QMouseEvent* e) {
  QListWidget::mouseDoubleClickEvent(e);
  const QListWidgetItem* hit = itemAt(e->position().toPoint());
  // The click fell outside the rows.
  if (hit == nullptr) return;
  const auto at = run::log_line_position(hit->text().toStdString());
  // A line without a position does nothing, and neither does any line while open_at is unset.
  if (at && open_at) open_at(at->path, at->line);
}

}  // namespace cverify::qt
