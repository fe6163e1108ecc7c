#include "checker/cverify/qt/log/log_view.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "checker/cverify/model/run/result_lines.h"
#include "common/ui/qt/text.h"

namespace cverify::qt {

LogView::LogView(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setUniformItemSizes(true);
}

void LogView::add_line(const std::string& line) {
  // Shown in the interface's code (the driver writes Shift-JIS for the
  // Japanese one); the bytes are kept for the jump.
  auto* item = new QListWidgetItem(ui::qt::text(line));
  item->setData(Qt::UserRole, QByteArray(line.data(), static_cast<qsizetype>(line.size())));
  addItem(item);
  scrollToBottom();
}

std::string LogView::text() const {
  std::string out;
  for (int i = 0; i < count(); ++i) out += item(i)->data(Qt::UserRole).toByteArray().toStdString() + "\n";
  return out;
}

void LogView::contextMenuEvent(QContextMenuEvent* e) {
  if (context_menu) context_menu(e->globalPos());
}

void LogView::mouseDoubleClickEvent(QMouseEvent* e) {
  QListWidget::mouseDoubleClickEvent(e);
  const QListWidgetItem* hit = itemAt(e->position().toPoint());
  if (hit == nullptr) return;
  const auto at = run::log_line_position(hit->data(Qt::UserRole).toByteArray().toStdString());
  if (at && open_at) open_at(at->path, at->line);
}

}  // namespace cverify::qt
