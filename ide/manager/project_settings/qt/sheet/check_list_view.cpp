/*
 * Shows a check list model in a QListWidget and hands left presses back to it. A press is turned
 * into a row, an in-box flag and the modifier keys; the model acts on them, and sync() then copies
 * its texts, check states and colours into the rows. The widget decides nothing itself, so a
 * change made directly in the model shows only after the next sync().
 */
#include "ide/manager/project_settings/qt/sheet/check_list_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>

#include "common/ui/qt/text.h"

namespace manager::qt {

ManCheckListView::ManCheckListView(CManGuiCheckListBox& model, QWidget* parent) : QListWidget(parent), m_(model) {
  // The selection is the model's; Qt's own would add its rules to it.
  setSelectionMode(QAbstractItemView::NoSelection);
  sync();
}

int ManCheckListView::box_width() const {
  if (m_.IsPlain()) return 0;
  return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) + 2 * spacing() + 6;
}

void ManCheckListView::sync() {
  // Each write to a row would make the list emit itemChanged; blocked, a listener never sees a
  // half-filled list.
  const QSignalBlocker block(this);
  while (count() > m_.GetCount()) delete takeItem(count() - 1);
  while (count() < m_.GetCount()) addItem(QString());
  const QPalette pal = palette();
  for (int i = 0; i < m_.GetCount(); ++i) {
    QListWidgetItem* it = item(i);
    const CManGuiCheckListBox::Item& src = m_.item(i);
    const CManGuiCheckListBox::Look look = m_.LookOf(i);
    it->setText(ui::qt::from_sjis(src.text));
    // Clicks are the model's: the item is never checkable by Qt itself.
    it->setFlags(Qt::ItemIsEnabled);
    if (!m_.IsPlain())
      it->setData(Qt::CheckStateRole, src.check == 2   ? Qt::PartiallyChecked
                                      : src.check == 1 ? Qt::Checked
                                                       : Qt::Unchecked);
    it->setBackground(look.highlight_back ? pal.brush(QPalette::Highlight) : pal.brush(QPalette::Base));
    it->setForeground(look.grey             ? QBrush(QColor(128, 128, 128))
                      : look.highlight_text ? pal.brush(QPalette::HighlightedText)
                                            : pal.brush(QPalette::Text));
  }
  viewport()->update();
}

void ManCheckListView::press(QMouseEvent* event, bool twice) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  const QPoint pos = event->position().toPoint();
  QListWidgetItem* it = itemAt(pos);
  if (it == nullptr) return;
  const int row = this->row(it);
  // With a 13 pixel indicator and no spacing box_width() is 13 + 0 + 6 = 19: an offset of 18 from
  // the item's left edge is in the box, 19 is on the text. A plain list has no box to hit.
  const bool in_box = !m_.IsPlain() && pos.x() - visualItemRect(it).left() < box_width();
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  // A double click reaches the model without Ctrl and Shift; only the single press extends or
  // toggles by them.
  if (twice)
    m_.OnLButtonDblClk(row, in_box);
  else
    m_.OnLButtonDown(row, in_box, ctrl, shift);
  sync();
}

void ManCheckListView::mousePressEvent(QMouseEvent* event) { press(event, false); }

void ManCheckListView::mouseDoubleClickEvent(QMouseEvent* event) { press(event, true); }

}  // namespace manager::qt
