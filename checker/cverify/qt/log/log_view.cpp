#include "checker/cverify/qt/log/log_view.h"

#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/run/result_lines.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify::qt {

LogView::LogView(QWidget* parent, int capacity) : ui::qt::LineListView(static_cast<size_t>(std::max(1, capacity)), parent) {
  // The driver's lines are bytes (Shift-JIS for the Japanese interface),
  // kept as they came for the jump; the rows show them decoded.
  activated = [this](size_t row) {
    const auto at = run::log_line_position(list().line(row));
    if (at && open_at) open_at(at->path, at->line);
  };
}

void LogView::add_line(const std::string& line) {
  if (telling_) {
    held_.push_back(line);
    return;
  }
  if (list().append(line)) {
    // The new line is the selection, which the batch's scroll brings into
    // view with it.
    list().select(list().count() - 1);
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

}  // namespace cverify::qt
