#include "debugger/windows/bases/kinds/qt/split_frame.h"

CSplitFrame::CSplitFrame(std::function<QWidget*()> make_pane, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), make_pane_(std::move(make_pane)) {
  setChildrenCollapsible(false);
  if (QWidget* first = make_pane_ ? make_pane_() : nullptr) {
    first->setMinimumSize(kSplitMinPane, kSplitMinPane);
    addWidget(first);
  }
}

void CSplitFrame::SplitRow(int height) {
  if (count() >= 2 || !make_pane_) return;
  QWidget* second = make_pane_();
  if (!second) return;
  second->setMinimumSize(kSplitMinPane, kSplitMinPane);
  addWidget(second);
  const int total = orientation() == Qt::Vertical ? this->height() : width();
  const int top = std::clamp(height, kSplitMinPane, std::max(kSplitMinPane, total - kSplitMinPane));
  setSizes({top, std::max(kSplitMinPane, total - top)});
}

void CSplitFrame::DeleteRow(int row) {
  if (count() < 2 || row < 0 || row > 1) return;
  delete widget(row);
}

void CSplitFrame::ToggleSplit() {
  if (count() >= 2)
    DeleteRow(1);
  else
    SplitRow(height() / 2);
}
