/*
 * Shows one CSrcView in a scroll area and feeds user input back into it. Events are turned from
 * pixels into cells by dividing by cw_ and lh_, the model acts on them, and sync() then moves the
 * scroll bar to the model's position and asks for a repaint, which reads the rows back. Font and
 * size changes take the longer way: the model is told its new extent and refilled before it is
 * painted. Detach() clears pane_, so the handlers that use the model test it first.
 * DebRegisterSourceView builds the splitter whose panes are these widgets.
 */
#include "debugger/windows/main/source/qt/source_widget.h"

#include "debugger/windows/main/source/source_holder.h"

#include <QApplication>
#include <QDrag>
#include <QFontDatabase>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include "common/ui/qt/painter_canvas.h"
#include "common/ui/qt/text.h"
#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/bases/kinds/qt/split_frame.h"
#include "debugger/windows/main/source/qt/margin_art.h"

namespace {

int execution_mark(uint32_t f) { return f & kRowPc ? kMarkFilledArrow : kMarkHollowArrow; }
// The order decides when a row carries several flags: with both kRowBreakOn and kRowBreakOff set
// it gets the red cross. A code row with none of them gets the empty circle.
int break_mark(uint32_t f) {
  if (f & kRowBreakOn) return kMarkRedCross;
  if (f & kRowBreakOther) return kMarkBlueCross;
  if (f & kRowBreakOff) return kMarkYellowCircle;
  return kMarkEmptyCircle;
}

}  // namespace

SourceWidget::SourceWidget(CSrcView& pane, bool owns_pane, QWidget* parent)
    : QAbstractScrollArea(parent), pane_(&pane), owns_pane_(owns_pane) {
  setObjectName("source_pane");
  apply_font();
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, moves would arrive only while a button is held, and the margin's cursors
  // would not follow the mouse.
  viewport()->setMouseTracking(true);
  // The range is fixed and does not grow with the text; the model gives its position on this
  // scale.
  verticalScrollBar()->setRange(0, kScrollRange);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    if (!pane_) return;
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub: pane_->VScroll(SrcScroll::LineUp); break;
      case QAbstractSlider::SliderSingleStepAdd: pane_->VScroll(SrcScroll::LineDown); break;
      case QAbstractSlider::SliderPageStepSub: pane_->VScroll(SrcScroll::PageUp); break;
      case QAbstractSlider::SliderPageStepAdd: pane_->VScroll(SrcScroll::PageDown); break;
      case QAbstractSlider::SliderToMinimum: pane_->VScroll(SrcScroll::Top); break;
      case QAbstractSlider::SliderToMaximum: pane_->VScroll(SrcScroll::Bottom); break;
      default: return;  // a drag of the thumb applies on release
    }
    // The bar sends actionTriggered before it takes over its own new value. Queued, sync() runs
    // after that and puts the model's position in its place.
    QMetaObject::invokeMethod(this, [this] { sync(); }, Qt::QueuedConnection);
  });
  connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] {
    if (!pane_) return;
    pane_->VScroll(SrcScroll::Thumb, verticalScrollBar()->sliderPosition());
    sync();
  });
  pane_->document().AddView(this);
}

SourceWidget::~SourceWidget() { Detach(); }

// Runs when the document goes and again from the destructor; the second call finds pane_ null and
// returns. pane_ is cleared first, so a call coming back into this widget during the removal does
// nothing. RemovePane comes last because the pane is still used until then, and only for a pane
// that a split added.
void SourceWidget::Detach() {
  if (!pane_) return;
  CSrcView* pane = pane_;
  pane_ = nullptr;
  CSrcDoc& doc = pane->document();
  doc.RemoveView(this);
  if (CSrcWindowKind* h = DebSourceHolder()) h->ForgetView(*pane);
  if (owns_pane_) doc.RemovePane(*pane);
}

void SourceWidget::apply_font() {
  // The document's font, else the fixed system font.
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(kDefaultPoints);
  if (pane_ && !pane_->document().font_face().empty()) {
    f.setFamily(ui::qt::text(pane_->document().font_face()));
    // The size is kept in tenths of a point: 105 gives 10.5. Zero leaves the default size with the
    // document's face.
    if (pane_->document().font_tenths() > 0) f.setPointSizeF(pane_->document().font_tenths() / 10.0);
  }
  // Document updates come here whether or not the font changed, so an equal font ends the work
  // before the refill. font_set_ lets the first call through.
  if (font_set_ && f == font_) return;
  font_set_ = true;
  font_ = f;
  const QFontMetrics fm(font_);
  // Both cell sizes are divisors throughout this class, so they must not fall to zero.
  cw_ = std::max(1, fm.horizontalAdvance(QLatin1Char('0')));
  lh_ = std::max(1, fm.height());
  if (!pane_) return;
  // Another cell size: as many rows and columns as now fit.
  const QSize s = viewport()->size();
  // Only whole rows count: a height of 330 with 16-pixel lines gives 20. The margin's columns are
  // taken off the width, and a very narrow pane is left with zero text columns.
  pane_->SetVisible(std::max(1, s.height() / lh_), std::max(0, s.width() / cw_ - kMarginColumns));
  place();
  pane_->Refill();
}

void SourceWidget::OnDocUpdate(CCmnDoc&) {
  apply_font();
  sync();
}

void SourceWidget::sync() {
  if (!pane_) return;
  QScrollBar* bar = verticalScrollBar();
  // While the user holds the thumb the bar is left alone, or it would jump back from under the
  // mouse.
  if (!bar->isSliderDown()) {
    // The model already stands at this position, so the bar must not announce the change.
    const QSignalBlocker block(bar);
    bar->setValue(pane_->scroll_position());
  }
  viewport()->update();
}

void SourceWidget::place() {
  if (!pane_) return;
  // The frame asks for tips at points of its own widget.
  QWidget* frame_widget = nullptr;
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* frame = dynamic_cast<CCmnFrame*>(w)) {
      frame_widget = frame->widget();
      break;
    }
  // Without a frame above it the pane falls back to the viewport's place in this widget. That is
  // the case during construction in DebRegisterSourceView, where the widget has no parent yet.
  const QPoint at = frame_widget ? viewport()->mapTo(frame_widget, QPoint(0, 0)) : viewport()->pos();
  pane_->SetPlacement(at.x(), at.y(), viewport()->width(), viewport()->height(), cw_, lh_);
}

void SourceWidget::moveEvent(QMoveEvent* e) {
  QAbstractScrollArea::moveEvent(e);
  place();
}

// By now the widget can have been put under its frame, so the placement made in the constructor is
// worked out again.
void SourceWidget::showEvent(QShowEvent* e) {
  QAbstractScrollArea::showEvent(e);
  place();
}

void SourceWidget::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  if (!pane_) return;
  place();
  // The model needs its new extent before Refill(), and sync() follows so that the bar and the
  // repaint use the refilled rows.
  const QSize s = viewport()->size();
  pane_->SetVisible(std::max(1, s.height() / lh_), std::max(0, s.width() / cw_ - kMarginColumns));
  pane_->Refill();
  sync();
}

void SourceWidget::paintEvent(QPaintEvent*) {
  if (!pane_) return;
  QPainter p(viewport());
  p.setFont(font_);
  const int width = viewport()->width();
  const int margin = kMarginColumns * cw_;
  const auto& rows = pane_->rows();
  // One row more than fits whole, so the strip at the bottom is painted too: 330 pixels at 16 a
  // line draw up to 21 rows.
  const int shown = std::min<int>(static_cast<int>(rows.size()), viewport()->height() / lh_ + 1);
  const QColor blank = ui::qt::colour_of(pane_->colours(kSlotNone).back);
  p.fillRect(viewport()->rect(), blank);
  for (int i = 0; i < shown; ++i) {
    const SrcRow& r = rows[static_cast<size_t>(i)];
    const int y = i * lh_;
    const SrcColours& c = pane_->colours(r.slot);
    p.fillRect(QRect(margin, y, width - margin, lh_), r.filled ? ui::qt::colour_of(c.back) : blank);
    if (r.filled) {
      const std::string shown_text = pane_->DisplayText(i);
      const size_t from = static_cast<size_t>(pane_->horizontal());
      // A line that ends left of the horizontal scroll has no text to draw.
      if (from < shown_text.size()) {
        p.setPen(ui::qt::colour_of(c.text));
        // Glyph by glyph on the cell grid: a font whose advance is not a
        // whole pixel would otherwise drift off the cells the selection
        // and the mouse use (a double-byte glyph takes two cells).
        const int baseline = y + p.fontMetrics().ascent();
        int x = margin;
        for (size_t k = from; k < shown_text.size() && x < width; x += cw_) {
          // A lead byte at the very end of the text has no partner and is drawn alone in one cell.
          const bool pair = CCmnView::is_lead_byte(static_cast<unsigned char>(shown_text[k])) && k + 1 < shown_text.size();
          const size_t n = pair ? 2 : 1;
          if (shown_text[k] != ' ')
            p.drawText(x, baseline, ui::qt::text(std::string_view(shown_text.data() + k, n)));
          // The loop's own step adds the first cell, this the second.
          if (n == 2) x += cw_;
          k += n;
        }
      }
      // The selection, row by row.
      for (int col = kMarginColumns; col < width / cw_ + 1; ++col)
        if (pane_->IsInSelection(col, i)) p.fillRect(QRect(col * cw_, y, cw_, lh_), QColor(0, 96, 215, 90));
    }
    // The margin: the two marks of a code row, else blanks.
    const QRect exec(0, y, 2 * cw_, lh_), brk(2 * cw_, y, 2 * cw_, lh_);
    if (r.flags & kRowCode) {
      p.drawPixmap(exec, DebMarginBitmap(execution_mark(r.flags)));
      p.drawPixmap(brk, DebMarginBitmap(break_mark(r.flags)));
    } else {
      p.drawPixmap(exec, DebMarginBitmap(kMarkBlank));
      p.drawPixmap(brk, DebMarginBitmap(kMarkBlank));
    }
    if (r.flags & kRowBookmark) {
      // Over the number's last three digits, moving with the scroll and
      // cut at the margin.
      const int x = (kBookmarkColumn - pane_->horizontal()) * cw_;
      const QRect box(x, y, 3 * cw_, lh_);
      // The clip and the multiply mode are for this box only; left in force they would spoil the
      // rows painted after it.
      p.save();
      p.setClipRect(QRect(margin, y, width - margin, lh_));
      p.setCompositionMode(QPainter::CompositionMode_Multiply);
      p.drawPixmap(box, DebMarginBitmap(kMarkBookmark));
      p.restore();
    }
  }
  // The caret, when nothing is selected and it lies on a shown row.
  if (hasFocus() && !pane_->has_selection()) {
    for (int i = 0; i < shown; ++i)
      if (rows[static_cast<size_t>(i)].filled && rows[static_cast<size_t>(i)].pos == pane_->caret()) {
        // The caret's column counts from the start of the text, so the scroll is taken off here
        // and the margin added when drawing. A caret scrolled out on either side is not drawn.
        const int col = pane_->caret_column() - pane_->horizontal();
        if (col >= 0 && col <= pane_->visible_columns())
          p.fillRect(QRect(margin + col * cw_, i * lh_, 2, lh_), Qt::black);
      }
  }
}

void SourceWidget::mousePressEvent(QMouseEvent* e) {
  if (!pane_) return;
  const int col = static_cast<int>(e->position().x()) / cw_, row = static_cast<int>(e->position().y()) / lh_;
  if (e->button() == Qt::RightButton) {
    // The pane clicked is the one the pop-up menu's commands act on.
    setFocus(Qt::MouseFocusReason);
    pane_->document().SetFirstView(*pane_);
    // A right click inside the selection keeps it for the menu's commands. Elsewhere in the text
    // it moves the caret, and in the margin it does neither.
    if (!pane_->IsInSelection(col, row) && col >= kMarginColumns) pane_->ButtonDown(col, row, false);
    sync();
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  // A plain press on selected text starts a drag; with Shift it goes on to change the selection
  // instead.
  if (col >= kMarginColumns && !(e->modifiers() & Qt::ShiftModifier) && pane_->IsInSelection(col, row)) {
    start_drag();
    return;
  }
  // A press in the margin also reaches the model, but moving the mouse afterwards must not select
  // text.
  selecting_ = col >= kMarginColumns;
  pane_->ButtonDown(col, row, e->modifiers() & Qt::ShiftModifier);
  sync();
}

void SourceWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (!pane_) return;
  if (e->button() != Qt::LeftButton) return;
  selecting_ = false;
  const int col = static_cast<int>(e->position().x()) / cw_, row = static_cast<int>(e->position().y()) / lh_;
  pane_->ButtonUp(col, row);
  sync();
}

void SourceWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!pane_) return;
  const int col = static_cast<int>(e->position().x()) / cw_, row = static_cast<int>(e->position().y()) / lh_;
  // A tip belongs to the cell it was asked for.
  if (QToolTip::isVisible() && (col != tip_cell_.x() || row != tip_cell_.y())) QToolTip::hideText();
  tip_cell_ = QPoint(col, row);
  switch (CSrcView::CursorAt(col)) {
    case 2: viewport()->setCursor(DebMarginCursor(kCursorExecution)); break;
    case 1: viewport()->setCursor(DebMarginCursor(kCursorBreak)); break;
    default: viewport()->setCursor(Qt::ArrowCursor); break;
  }
  if (selecting_ && (e->buttons() & Qt::LeftButton) && col >= kMarginColumns) {
    // Moving with the button held acts as a Shift press at the new cell, which extends the
    // selection. Cells in the margin are passed over.
    pane_->ButtonDown(col, row, true);
    sync();
  }
}

void SourceWidget::start_drag() {
  if (!pane_) return;
  auto* data = new QMimeData;
  data->setText(ui::qt::text(std::string_view(pane_->SelectedText())));
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  // exec() returns only when the drag is over, so the cursor position read next is where it ended.
  drag->exec(Qt::CopyAction);
  // The drag ended on the pane itself: the caret goes back to where it
  // started, as a click there would put it.
  const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
  const int col = at.x() / cw_, row = at.y() / lh_;
  if (viewport()->rect().contains(at) && col >= kMarginColumns && pane_->IsInSelection(col, row)) {
    pane_->ButtonDown(col, row, false);
    sync();
  }
}

void SourceWidget::keyPressEvent(QKeyEvent* e) {
  if (!pane_) return QAbstractScrollArea::keyPressEvent(e);
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  switch (e->key()) {
    case Qt::Key_Up: pane_->KeyDown(SrcKey::Up, shift); break;
    case Qt::Key_Down: pane_->KeyDown(SrcKey::Down, shift); break;
    case Qt::Key_PageUp: pane_->KeyDown(SrcKey::PageUp, shift); break;
    case Qt::Key_PageDown: pane_->KeyDown(SrcKey::PageDown, shift); break;
    case Qt::Key_Left: pane_->KeyDown(SrcKey::Left, shift); break;
    case Qt::Key_Right: pane_->KeyDown(SrcKey::Right, shift); break;
    // Other keys go to the base class, and as the model has not changed there is nothing to sync.
    default: QAbstractScrollArea::keyPressEvent(e); return;
  }
  sync();
}

void SourceWidget::wheelEvent(QWheelEvent* e) {
  if (!pane_) return;
  // A usual wheel notch reports 120, which makes three lines; a positive delta scrolls up.
  const int steps = e->angleDelta().y() / 40;
  for (int i = 0; i < std::abs(steps); ++i) pane_->VScroll(steps > 0 ? SrcScroll::LineUp : SrcScroll::LineDown);
  sync();
}

void SourceWidget::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  if (!pane_) return;
  pane_->SetFocused(true);
  if (CSrcWindowKind* h = DebSourceHolder()) h->NoteViewFocus(*pane_, true);
  // The caret is painted only with the focus, so gaining it needs a repaint.
  viewport()->update();
}

void SourceWidget::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  if (pane_) pane_->SetFocused(false);
}

// The menu belongs to the nearest frame above the pane; without one the event does nothing.
void SourceWidget::contextMenuEvent(QContextMenuEvent* e) {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* frame = dynamic_cast<CCmnFrame*>(w)) {
      frame->ShowContextMenu(e->globalPos());
      return;
    }
}

void DebRegisterSourceView() {
  DebRegisterViewMaker(kSourceKindId, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    // A document of another kind gets no widget.
    auto* source = dynamic_cast<CSrcDoc*>(&doc);
    if (!source) return nullptr;
    // The words of the panes show with their values.
    frame.set_tip_mode(1);
    // The splitter makes its first pane while it is being made itself:
    // that pane gets its split box once the splitter is there.
    auto split_of = std::make_shared<CSplitFrame*>(nullptr);
    // Both holders are shared with the pane maker, which the splitter can call again after this
    // function has returned.
    auto first_pane = std::make_shared<SourceWidget*>(nullptr);
    auto* split = new CSplitFrame(
        [source, split_of, first_pane]() -> QWidget* {
          // The first pane shows the document's first view; a split adds
          // a pane that starts where the first one is.
          const bool first = *split_of == nullptr;
          // split_of is still null during the splitter's constructor, which marks the first call.
          // The first view belongs to the document and stays on Detach(); an added pane is owned
          // by its widget and removed with it.
          CSrcView& pane = first ? source->first_view() : source->AddPane();
          auto* widget = new SourceWidget(pane, !first);
          if (first)
            *first_pane = widget;
          else
            (*split_of)->AttachPane(*widget);
          return widget;
        },
        &frame);
    *split_of = split;
    // The first pane could not be attached inside the maker, as the splitter's address was not
    // known there; later panes attach themselves.
    if (*first_pane) split->AttachPane(**first_pane);
    // The document goes before the frame's widgets: the panes let go of it.
    frame.set_on_detach([split] {
      for (SourceWidget* pane : split->findChildren<SourceWidget*>()) pane->Detach();
    });
    return split;
  });
}
