/*
 * Shows a LineList it owns and observes, drawing rows straight from the list. List changes set
 * flags and queue one call; settle_bars then brings the scroll bars up to date. Methods that
 * depend on the bars settle first, so they do not work from a stale position.
 */
#include "common/ui/qt/line_list_view.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "common/ui/qt/text.h"

namespace ui::qt {
namespace {

// Space before a line's first character.
constexpr int kTextMargin = 3;

}  // namespace

LineListView::LineListView(size_t capacity, QWidget* parent)
    : QAbstractScrollArea(parent), list_(std::make_unique<LineList>(capacity)) {
  list_->set_observer(this);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setSingleStep(1);
  update_bars();
}

// The list is destroyed after this body, so it is detached first and cannot call into a view half
// taken down.
LineListView::~LineListView() { list_->set_observer(nullptr); }

// At least 1, since row_at and rows_in_sight divide by it.
int LineListView::row_height() const { return std::max(1, fontMetrics().height() + 2); }

// Whole rows only: 105 pixels at 20 a row give 5. A viewport lower than one row still counts as 1.
int LineListView::rows_in_sight() const { return std::max(1, viewport()->height() / row_height()); }

void LineListView::appended(size_t, size_t) {
  follow_end_ = true;
  post_batch();
}

void LineListView::reset() {
  remeasure_ = true;
  post_batch();
}

void LineListView::selection_changed() { viewport()->update(); }

// Lines come one by one from the run's queued calls; all those of one turn
// of the event loop are taken together when the turn is over.
void LineListView::post_batch() {
  // pending_ says there is work, posted_ that a call is queued. A thousand lines in one turn queue
  // one call; if settle runs earlier, that call finds pending_ false and does nothing.
  pending_ = true;
  if (posted_) return;
  posted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before settling, so a change that comes later queues a new call.
        posted_ = false;
        settle();
      },
      Qt::QueuedConnection);
}

void LineListView::settle() {
  if (!settle_bars()) return;
  viewport()->update();
}

// Kept apart from settle for paintEvent, which is already painting and must not ask for another
// repaint.
bool LineListView::settle_bars() {
  if (!pending_) return false;
  pending_ = false;
  ++work_.batches;
  update_bars();
  // The scroll follows update_bars because the maximum must already count the new lines.
  if (follow_end_) {
    follow_end_ = false;
    ++work_.scrolls;
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  }
  return true;
}

void LineListView::update_bars() {
  const int sight = rows_in_sight();
  const auto count = static_cast<long>(list_->count());
  QScrollBar* v = verticalScrollBar();
  // The bar's value is the top row: 100 lines with 20 in sight give 0 to 80, and at 80 the last
  // line is the bottom row.
  v->setRange(0, static_cast<int>(std::max(0L, count - sight)));
  v->setPageStep(sight);
  // The horizontal extent is the widest line's, measured again only when
  // another line (or another font) is the widest.
  const size_t widest = list_->widest_row();
  // An empty list has no line to ask for, so its size is taken as 0.
  const size_t size = list_->count() > 0 ? list_->line(widest).size() : 0;
  // Row and size stand in for the text, which spares measuring at each batch. A reset could bring
  // another text with the same row and size, so it sets remeasure_.
  if (remeasure_ || widest != measured_row_ || size != measured_size_) {
    remeasure_ = false;
    measured_row_ = widest;
    measured_size_ = size;
    widest_px_ = 0;
    if (size > 0) {
      ++work_.measured;
      widest_px_ = fontMetrics().horizontalAdvance(text(list_->line(widest))) + 2 * kTextMargin;
    }
  }
  QScrollBar* h = horizontalScrollBar();
  h->setRange(0, std::max(0, widest_px_ - viewport()->width()));
  h->setPageStep(std::max(1, viewport()->width()));
  h->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

std::optional<size_t> LineListView::row_at(QPoint p) {
  settle();
  // A negative y is refused before the division, which rounds toward zero: -5 / 20 is 0 and would
  // hit the top row.
  if (p.y() < 0 || p.x() < 0 || p.x() >= viewport()->width()) return std::nullopt;
  const size_t row = static_cast<size_t>(verticalScrollBar()->value()) + static_cast<size_t>(p.y() / row_height());
  if (row >= list_->count()) return std::nullopt;
  return row;
}

QRect LineListView::row_rect(size_t row) {
  settle();
  // Row 12 with the bar at 10 and rows of 20 pixels starts at 40; a row above the view gets a
  // negative top.
  const long top = static_cast<long>(row) - verticalScrollBar()->value();
  return QRect(0, static_cast<int>(top * row_height()), viewport()->width(), row_height());
}

void LineListView::scroll_to_row(size_t row) {
  settle();
  QScrollBar* v = verticalScrollBar();
  // Moves no further than needed. With 20 rows in sight from row 0, row 25 sets the bar to 6 and
  // becomes the bottom row; a row above the view becomes the top one.
  const auto r = static_cast<long>(row);
  if (r < v->value())
    v->setValue(static_cast<int>(r));
  else if (r >= v->value() + rows_in_sight())
    v->setValue(static_cast<int>(r - rows_in_sight() + 1));
}

void LineListView::paintEvent(QPaintEvent*) {
  settle_bars();
  QPainter p(viewport());
  const int h = row_height();
  const int x = kTextMargin - horizontalScrollBar()->value();
  const int width = std::max(viewport()->width(), widest_px_);
  const std::optional<size_t> selected = list_->selected();
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
  size_t row = static_cast<size_t>(verticalScrollBar()->value());
  // Runs until y passes the viewport's height, so a row cut off at the bottom is painted too.
  for (int y = 0; row < list_->count() && y < viewport()->height(); ++row, y += h) {
    const QRect band(0, y, viewport()->width(), h);
    const bool on = selected && *selected == row;
    if (on) p.fillRect(band, palette().brush(group, QPalette::Highlight));
    p.setPen(palette().color(group, on ? QPalette::HighlightedText : QPalette::Text));
    p.drawText(QRect(x, y, width, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               text(list_->line(row)));
    ++work_.rows_painted;
  }
}

void LineListView::scrollContentsBy(int, int) { viewport()->update(); }

void LineListView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  // Leaves the batch flags alone, so a scroll to the end still waiting is not lost.
  update_bars();
}

void LineListView::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  if (e->type() != QEvent::FontChange) return;
  remeasure_ = true;
  update_bars();
  viewport()->update();
}

void LineListView::mousePressEvent(QMouseEvent* e) {
  // Off the rows, row_at gives an empty optional, which is passed on as the selection.
  list_->select(row_at(e->position().toPoint()));
  setFocus(Qt::MouseFocusReason);
  e->accept();
}

void LineListView::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void LineListView::mouseDoubleClickEvent(QMouseEvent* e) {
  const std::optional<size_t> row = row_at(e->position().toPoint());
  list_->select(row);
  e->accept();
  if (row && e->button() == Qt::LeftButton && activated) activated(*row);
}

// With to_end just the sign of by_rows counts. With no row selected, the first key takes the top
// row in sight, whatever the step.
void LineListView::move_selection(long by_rows, bool to_end) {
  settle();
  if (list_->count() == 0) return;
  const long last = static_cast<long>(list_->count()) - 1;
  long row = 0;
  if (to_end)
    row = by_rows < 0 ? 0 : last;
  else if (const std::optional<size_t> s = list_->selected())
    row = static_cast<long>(*s) + by_rows;
  else
    row = verticalScrollBar()->value();
  // A page of 20 down from row 95 of 100 gives 115, held to 99.
  row = std::clamp(row, 0L, last);
  list_->select(static_cast<size_t>(row));
  scroll_to_row(static_cast<size_t>(row));
}

void LineListView::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy)) {
    // With no row selected the clipboard keeps its content.
    if (const std::optional<size_t> s = list_->selected()) QGuiApplication::clipboard()->setText(text(list_->line(*s)));
    e->accept();
    return;
  }
  switch (e->key()) {
    case Qt::Key_Up: move_selection(-1); break;
    case Qt::Key_Down: move_selection(1); break;
    case Qt::Key_PageUp: move_selection(-rows_in_sight()); break;
    case Qt::Key_PageDown: move_selection(rows_in_sight()); break;
    case Qt::Key_Home: move_selection(-1, true); break;
    case Qt::Key_End: move_selection(1, true); break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
  }
  e->accept();
}

void LineListView::contextMenuEvent(QContextMenuEvent* e) {
  if (context_menu) context_menu(e->globalPos());
  e->accept();
}

}  // namespace ui::qt
