/*
 * Shows a text grid in a scrolling viewport and feeds it input. The grid calls the surface methods
 * to repaint, move pixels, set the bars or move the caret, while Qt's events go the other way as
 * grid calls. The grid decides the scroll position and the bars copy it back. Layout, painting and
 * caret depend on the cell size that font_changed hands to the grid, so a new font also means a
 * new layout. Free functions translate typed keys, scroll actions and the screen's size.
 */
#include "debugger/windows/bases/grid/qt/grid_widget.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "common/ui/qt/text.h"

namespace {

QColor color_of(ui::Colorref c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

std::optional<std::string> DebTypedAscii(int qt_key, const QString& text, Qt::KeyboardModifiers modifiers) {
  QString t = text;
  // In this range Qt's key codes equal the ASCII characters, so a key sent without text can supply
  // its own: Key_A is 0x41 and gives a capital A.
  if (t.isEmpty() && qt_key >= 0x20 && qt_key <= 0x7E) t = QChar(qt_key);
  if (t.isEmpty() || (modifiers & (Qt::ControlModifier | Qt::AltModifier))) return std::nullopt;
  std::string out;
  // Characters beyond ASCII are dropped one by one. Text made up of nothing else gives an empty
  // string, which differs from nullopt.
  for (QChar c : t)
    if (c.unicode() < 0x80) out.push_back(static_cast<char>(c.unicode()));
  return out;
}

int DebScrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return kScrollLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return kScrollLineDown;
    case QAbstractSlider::SliderPageStepSub: return kScrollPageUp;
    case QAbstractSlider::SliderPageStepAdd: return kScrollPageDown;
    case QAbstractSlider::SliderToMinimum: return kScrollTop;
    case QAbstractSlider::SliderToMaximum: return kScrollBottom;
    default: return kScrollThumbTrack;
  }
}

namespace {

class PainterSink : public GridRunSink {
 public:
  PainterSink(QPainter& p, int char_width, int line_height, int ascent)
      : p_(p), cw_(char_width), lh_(line_height), ascent_(ascent) {}
  void run(const GridRun& r) override {
    // The background covers the run's cell count, not the width of its text, so the colour fills
    // whole cells.
    p_.fillRect(r.x, r.y, r.cells * cw_, lh_, color_of(r.back_color));
    p_.setPen(color_of(r.text_color));
    // drawText places the baseline, not the top: a run at y 32 with an ascent of 12 is drawn at
    // 44.
    p_.drawText(r.x, r.y + ascent_, ui::qt::text(r.text));
  }

 private:
  QPainter& p_;
  int cw_, lh_, ascent_;
};

}  // namespace

GridWidget::GridWidget(CCmnView& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(grid) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Qt no longer clears the viewport before painting, so paintEvent has to fill the exposed area
  // itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setCursor(Qt::IBeamCursor);
  // Without tracking, a bar's value stays put while its thumb is dragged; the grid gets the
  // position in bar_released.
  verticalScrollBar()->setTracking(false);
  horizontalScrollBar()->setTracking(false);
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int a) { bar_action(true, a); });
  connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int a) { bar_action(false, a); });
  connect(verticalScrollBar(), &QAbstractSlider::sliderReleased, this, [this] { bar_released(true); });
  connect(horizontalScrollBar(), &QAbstractSlider::sliderReleased, this, [this] { bar_released(false); });
  // Attached before the first layout, so whatever the grid reports during it has a surface to go
  // to.
  grid_.set_surface(this);
  font_changed();
}

GridWidget::~GridWidget() { release_grid(); }

void GridWidget::release_grid() {
  // Makes a second call harmless: after an early release the destructor must not touch the grid,
  // which may be gone by then.
  if (!attached_) return;
  grid_.set_surface(nullptr);
  attached_ = false;
}

void GridWidget::invalidate(const ui::Rect* rect) {
  if (rect)
    viewport()->update(QRect(rect->left, rect->top, rect->width(), rect->height()));
  else
    viewport()->update();
}

void GridWidget::scroll_area(int dx, int dy, const ui::Rect& area) {
  // The caret moves with the pixels; it is drawn again where it belongs.
  viewport()->update(shown_caret_);
  // A burst of output scrolls many times between two paints: once the
  // pixels have moved a whole client area the rest is one repaint, not a
  // blit a line.
  scrolled_since_paint_ += std::abs(dx) + std::abs(dy);
  // The sum restarts at each paint. In an 800 by 600 viewport with 16-pixel lines, 49 single-line
  // scrolls (784 pixels) still move pixels, and the 50th reaches 800 and asks for a full repaint.
  if (scrolled_since_paint_ >= std::max(viewport()->width(), viewport()->height())) {
    viewport()->update();
    return;
  }
  viewport()->scroll(dx, dy, QRect(area.left, area.top, area.width(), area.height()));
}

void GridWidget::scroll_bars_changed() {
  // While this is set, bar_action ignores the bars, so positions copied from the grid are not sent
  // back to it as scrolls.
  syncing_bars_ = true;
  const CCmnView::ScrollBar& v = grid_.v_bar();
  QScrollBar* vb = verticalScrollBar();
  vb->setRange(0, v.range_end);
  // The page is divided by the bar's scale: 40 visible lines at scale 8 give 5. Fewer lines than
  // the scale would give 0, hence the minimum of 1.
  vb->setPageStep(std::max(1, grid_.visible_lines() / v.scale));
  // With tracking off, the slider position and the value can differ, so both are set.
  vb->setSliderPosition(v.thumb);
  vb->setValue(v.thumb);
  const CCmnView::ScrollBar& h = grid_.h_bar();
  QScrollBar* hb = horizontalScrollBar();
  hb->setRange(0, h.range_end);
  hb->setPageStep(std::max(1, grid_.visible_columns()));
  hb->setSliderPosition(h.thumb);
  hb->setValue(h.thumb);
  syncing_bars_ = false;
}

void GridWidget::bar_action(bool vertical, int action) {
  if (syncing_bars_) return;
  int code = DebScrollCodeOf(action);
  // Thumb moves, and actions without a code of their own, are left alone here; a drag is handled
  // once at its release.
  if (code == kScrollThumbTrack) return;
  if (vertical)
    grid_.VScroll(code, 0);
  else
    grid_.HScroll(code, 0);
  // The slider takes the grid's position, not the one it computed.
  QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
  // Qt signals the action after computing a slider position but before making it the value, so
  // what is set here becomes the value.
  bar->setSliderPosition(vertical ? grid_.v_bar().thumb : grid_.h_bar().thumb);
}

void GridWidget::bar_released(bool vertical) {
  QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
  if (vertical)
    grid_.VScroll(kScrollThumbPosition, bar->sliderPosition());
  else
    grid_.HScroll(kScrollThumbPosition, bar->sliderPosition());
  // Puts the bars where the grid ended up, which may not be where the thumb was let go.
  scroll_bars_changed();
}

QRect GridWidget::caret_rect() const {
  // Without focus, or with the caret hidden, the rectangle is empty, and updating or painting it
  // does nothing.
  if (!hasFocus() || !grid_.caret_shown()) return {};
  return QRect(grid_.caret_x(), grid_.caret_y(), 2, grid_.line_height());
}

void GridWidget::caret_changed() {
  // The old place is repainted to erase the caret and the new one to draw it, so shown_caret_ must
  // change between the two updates.
  viewport()->update(shown_caret_);
  shown_caret_ = caret_rect();
  viewport()->update(shown_caret_);
}

void GridWidget::font_changed() {
  const std::optional<GridFont>& f = grid_.font();
  if (f) {
    font_ = QFont(QString::fromStdString(f->face));
    font_.setPointSizeF(f->size_tenths / 10.0);
    font_.setStyleHint(QFont::TypeWriter);
    font_.setFixedPitch(true);
  } else {
    font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  }
  // A run is drawn with one call from its first cell, so the glyphs must
  // advance by whole cells: a fixed font's advance is often fractional,
  // and over a long run the rounding drifts them a column off their cells.
  font_.setKerning(false);
  font_.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  const qreal advance = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0'));
  const int cell = std::max(1, qRound(advance));
  // The spacing makes up the rounding: an advance of 7.6 becomes a cell of 8 with 0.4 added per
  // glyph, and 8.3 becomes 8 with 0.3 taken off.
  font_.setLetterSpacing(QFont::AbsoluteSpacing, cell - advance);
  QFontMetrics m(font_);
  ascent_ = m.ascent();
  // The metrics go first because the layout that follows fits lines and columns to the viewport by
  // cell size.
  grid_.SetMetrics(cell, m.height());
  grid_.RecalcLayout(viewport()->width(), viewport()->height());
  viewport()->update();
}

bool GridWidget::has_focus() const { return hasFocus(); }
bool GridWidget::can_split() const { return split_available && split_available(); }
void GridWidget::start_split() {
  if (split_start) split_start();
}

void GridWidget::paintEvent(QPaintEvent* e) {
  scrolled_since_paint_ = 0;
  QPainter p(viewport());
  p.setFont(font_);
  GridColors window = grid_.GetColor(-1);
  PainterSink sink(p, grid_.char_width(), grid_.line_height(), ascent_);
  for (const QRect& r : e->region()) {
    // Filled before the runs, so parts of the region that no run covers still get the window
    // colour.
    p.fillRect(r, color_of(window.back));
    // QRect's right and bottom are the last pixels inside, while the grid's rectangle ends one
    // past them: 80 pixels from 0 have right() 79 and are passed as 80.
    grid_.Paint({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, sink);
  }
  QRect caret = caret_rect();
  if (!caret.isEmpty()) p.fillRect(caret, color_of(window.text));
  // Remembers what was really drawn, so the next caret move or scroll repaints that spot.
  shown_caret_ = caret;
}

void GridWidget::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  grid_.RecalcLayout(viewport()->width(), viewport()->height());
}

void GridWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    QPoint at = e->position().toPoint();
    grid_.OnLButtonDown(at.x(), at.y(), e->modifiers() & Qt::ShiftModifier);
  }
  e->accept();
}

void GridWidget::mouseMoveEvent(QMouseEvent* e) {
  QPoint at = e->position().toPoint();
  // A move event has no button of its own, so the held buttons are tested to tell a drag from a
  // plain move.
  grid_.OnMouseMove(at.x(), at.y(), e->buttons() & Qt::LeftButton);
}

void GridWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) grid_.OnLButtonUp();
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  QPoint at = e->position().toPoint();
  grid_.OnLButtonDblClk(at.x(), at.y());
}

void GridWidget::keyPressEvent(QKeyEvent* e) {
  bool shift = e->modifiers() & Qt::ShiftModifier;
  GridKey key = GridKey::kOther;
  switch (e->key()) {
    case Qt::Key_Left: key = GridKey::kLeft; break;
    case Qt::Key_Right: key = GridKey::kRight; break;
    case Qt::Key_Up: key = GridKey::kUp; break;
    case Qt::Key_Down: key = GridKey::kDown; break;
    default: break;
  }
  if (key != GridKey::kOther) {
    grid_.OnKeyDown(key, shift);
    e->accept();
    return;
  }
  if (e->matches(QKeySequence::Copy)) {
    grid_.OnCommand(kCommandEditCopy);
    e->accept();
    return;
  }
  // Shift+F10 and the menu key open the pop-up menu at the client's top
  // left, a little inside.
  if ((e->key() == Qt::Key_F10 && shift) || e->key() == Qt::Key_Menu) {
    if (on_context_menu) on_context_menu(QPoint(5, 5));
    e->accept();
    return;
  }
  // An ignored key goes on to the parent widget.
  e->ignore();
}

void GridWidget::contextMenuEvent(QContextMenuEvent* e) {
  // Keyboard requests come through keyPressEvent with their own place.
  if (e->reason() == QContextMenuEvent::Mouse && on_context_menu) {
    on_context_menu(e->pos());
    e->accept();
    return;
  }
  e->ignore();
}

void GridWidget::own_vertical_bar(std::function<void(int, int)> scroll, std::function<void()> sync) {
  QScrollBar* vb = verticalScrollBar();
  // Drops the constructor's links to bar_action and bar_released; otherwise the grid would scroll
  // along with the pane.
  vb->disconnect(this);
  // The action moves the slider after this signal: the bar is set again
  // once it is done.
  connect(vb, &QAbstractSlider::actionTriggered, this, [this, scroll, sync](int action) {
    const int code = DebScrollCodeOf(action);
    if (code != kScrollThumbTrack) scroll(code, 0);
    QTimer::singleShot(0, this, sync);
  });
  connect(vb, &QAbstractSlider::sliderReleased, this, [vb, scroll, sync] {
    scroll(kScrollThumbPosition, vb->sliderPosition());
    sync();
  });
}

void GridWidget::accept_text_drops(QMdiSubWindow& window, std::function<bool()> ready,
                                   std::function<void(const std::string&)> take) {
  // The window is held by address without ownership, so it must stay alive as long as drags can
  // arrive.
  text_drop_ = TextDrop{&window, std::move(ready), std::move(take)};
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
}

bool GridWidget::answer_text_drag(QDropEvent* e) {
  // Callers check text_drop_ first, as it is used here unchecked. The pane is asked on each call,
  // so it can turn down a drag it accepted a moment before.
  if (!e->mimeData()->hasText() || !text_drop_->ready()) {
    e->ignore();
    return false;
  }
  e->setDropAction(Qt::CopyAction);
  e->accept();
  return true;
}

void GridWidget::dragEnterEvent(QDragEnterEvent* e) {
  if (!text_drop_) return QAbstractScrollArea::dragEnterEvent(e);
  if (!e->mimeData()->hasText()) return e->ignore();
  // The frame comes forward for any dragged text, even if the pane then refuses it. A window
  // outside an area has none to activate it.
  if (QMdiArea* area = text_drop_->window->mdiArea()) area->setActiveSubWindow(text_drop_->window);
  answer_text_drag(e);
}

void GridWidget::dragMoveEvent(QDragMoveEvent* e) {
  if (!text_drop_) return QAbstractScrollArea::dragMoveEvent(e);
  answer_text_drag(e);
}

void GridWidget::dropEvent(QDropEvent* e) {
  if (!text_drop_) return QAbstractScrollArea::dropEvent(e);
  // The pane is asked once more at the drop, so text is not delivered if it stopped being ready
  // during the drag.
  if (answer_text_drag(e)) text_drop_->take(e->mimeData()->text().toStdString());
}

void GridWidget::wheelEvent(QWheelEvent* e) {
  int delta = e->angleDelta().y();
  // A purely sideways turn has no vertical delta and scrolls nothing, yet the event is still
  // accepted and doesn't reach the parent.
  if (delta != 0) grid_.OnMouseWheel(delta);
  e->accept();
}

void GridWidget::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  grid_.OnSetFocus();
}

void GridWidget::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  grid_.OnKillFocus();
}

bool GridWidget::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    std::string tip;
    grid_.GetTipText(help->pos().x(), help->pos().y(), tip);
    // An empty tip also hides one left from an earlier place. Both branches return true, so the
    // base class doesn't handle the event again.
    if (tip.empty()) {
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(help->globalPos(), ui::qt::text(tip), viewport(), {}, kTipShowMs);
    }
    return true;
  }
  return QAbstractScrollArea::viewportEvent(e);
}

std::pair<int, int> DebScreenCells() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QFontMetrics fm(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // With no screen a size of 640 by 400 is assumed, which in 8 by 16 cells makes 80 by 25. Partial
  // cells are cut off: 1080 pixels at 16 a line give 67.
  const QSize size = screen ? screen->size() : QSize(640, 400);
  const int cw = std::max(1, fm.horizontalAdvance(QLatin1Char('0'))), lh = std::max(1, fm.height());
  return {size.width() / cw, size.height() / lh};
}
