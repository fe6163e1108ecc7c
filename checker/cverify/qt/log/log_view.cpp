#include "checker/cverify/qt/log/log_view.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/run/result_lines.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace cverify::qt {

LogView::LogView(QWidget* parent, int capacity) : QListWidget(parent), capacity_(std::max(1, capacity)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setUniformItemSizes(true);
}

void LogView::add_line(const std::string& line) {
  if (telling_) {
    held_.push_back(line);
    return;
  }
  if (count() < capacity_) {
    append(line);
    return;
  }
  // The notice runs the events of the run, which hand in more lines.
  telling_ = true;
  ui::message_box(ui::text(ids::kLogFull), ui::Icon::kWarning, ui::Buttons::kOk);
  telling_ = false;
  clear();
  std::vector<std::string> held;
  held.swap(held_);
  for (const std::string& l : held) add_line(l);
}

void LogView::append(const std::string& line) {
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
