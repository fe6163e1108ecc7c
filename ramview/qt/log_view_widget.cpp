/*
 * Puts a LogView model on screen as child widgets: a PaneWidget for each occupied slot and a
 * StripWidget while the model has a strip. Pixel sizes go down to the model through send_metrics,
 * and the model reaches the screen again through the ViewHost calls, with panes_changed rebuilding
 * the children and redraw refreshing them. An event filter on the children brings their keys here
 * before they see them. Printing reuses the same pane models, drawn ten times larger and scaled to
 * the page.
 */
#include "ramview/qt/log_view_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>

#include "common/ui/model/prompts.h"
#include "common/ui/qt/actions.h"
#include "common/ui/qt/painter_canvas.h"
#include "common/ui/qt/printing.h"
#include "ramview/model/ids.h"
#include "ramview/qt/pane_widget.h"
#include "ramview/qt/strip_widget.h"
#include "ramview/qt/templates.h"

namespace ramview {

LogViewWidget::LogViewWidget(LogDocument& doc, ViewerFlags& flags, const ColourTable& colours, QWidget* parent)
    : QWidget(parent), doc_(doc), flags_(flags), progress_(parent) {
  setObjectName(QStringLiteral("logView"));
  setFocusPolicy(Qt::StrongFocus);
  // view_ is still null until the LogView constructor returns, so the host methods that read it
  // cannot be called from inside that constructor.
  view_ = std::make_unique<LogView>(doc, flags, colours, *this);
  installEventFilter(this);
}

// The panes hold references to the view and its pane models. Members are destroyed before QWidget
// deletes its children, so the panes have to go here, while view_ still exists.
LogViewWidget::~LogViewWidget() {
  for (auto& [m, w] : panes_) delete w;
  panes_.clear();
}

void LogViewWidget::send_metrics() {
  LogView::Metrics m;
  const QFont pane_font = templates::pane_font();
  m.width = width();
  m.height = height();
  m.strip_height = StripWidget::strip_height(pane_font);
  m.info_width = PaneWidget::info_width(pane_font);
  m.scroll_width = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  m.gap = 2;
  view_->set_metrics(m);
}

void LogViewWidget::resizeEvent(QResizeEvent*) { send_metrics(); }

void LogViewWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
}

// Matches widgets to slots by the address of the pane model. A widget that is still wanted moves
// from panes_ to keep, so whatever remains in panes_ after the loop has lost its slot. With
// widgets for A and B and slots for B and C, B is reused, C is created and A is deleted.
void LogViewWidget::panes_changed() {
  // Widgets of panes that are gone go too; new panes get theirs.
  std::map<PaneModel*, PaneWidget*> keep;
  for (const LogView::Slot& s : view_->pane_slots()) {
    if (!s.pane) continue;
    PaneModel* m = s.pane.get();
    auto it = panes_.find(m);
    PaneWidget* w = nullptr;
    if (it != panes_.end()) {
      w = it->second;
      panes_.erase(it);
    } else {
      w = new PaneWidget(*view_, *m, this);
      w->installEventFilter(this);
      // A failed graph paint sets this flag for every pane; a new pane clears it so that drawing
      // is tried again.
      flags_.paint_stop = false;
    }
    w->setGeometry(s.rect.left, s.rect.top, s.rect.width(), s.rect.height());
    w->show();
    keep[m] = w;
  }
  for (auto& [m, w] : panes_) delete w;
  panes_ = std::move(keep);
  if (view_->strip() != nullptr) {
    if (strip_ == nullptr) {
      strip_ = new StripWidget(*view_, this);
      strip_->installEventFilter(this);
      // A filter sees just the events sent to the object it is installed on, so the ruler and the
      // bar need it as well as the strip.
      strip_->ruler()->installEventFilter(this);
      strip_->bar()->installEventFilter(this);
    }
    const ui::Rect r = view_->strip_rect();
    strip_->setGeometry(r.left, r.top, r.width(), r.height());
    strip_->show();
  } else if (strip_ != nullptr) {
    delete strip_;
    strip_ = nullptr;
  }
  if (strip_ == nullptr && view_->strip() == nullptr && width() > 0 && doc_.channel_count() != 0) send_metrics();
}

// Walks the slots and not panes_, whose order is that of pointer values. The result is in slot
// order, which render_print relies on for stacking.
std::vector<PaneWidget*> LogViewWidget::panes() const {
  std::vector<PaneWidget*> out;
  for (const LogView::Slot& s : view_->pane_slots())
    if (s.pane) {
      auto it = panes_.find(s.pane.get());
      if (it != panes_.end()) out.push_back(it->second);
    }
  return out;
}

// Without full, only the cursor line and the value label of the panes are brought up to date, and
// no pane is asked to repaint its graph.
void LogViewWidget::redraw(bool full) {
  for (auto& [m, w] : panes_) {
    if (full) {
      w->sync();
      w->update();
    } else {
      w->sync_cursor();
    }
  }
  if (strip_ != nullptr) strip_->sync();
}

void LogViewWidget::status(uint32_t period, int64_t count) {
  if (on_status) on_status(period, count);
}

bool LogViewWidget::channel_dialog(std::vector<ChannelSetting>& table) {
  ChannelDialog d(table, this);
  return d.run() == ui::kOk;
}

int LogViewWidget::find_dialog(FindDialogModel& dialog) {
  FindDialog d(dialog, this);
  return d.run();
}

// Returns true when the key is used up. Control is reported to the model but returns false, so
// that Qt still handles it as a modifier.
bool LogViewWidget::key(QKeyEvent* e) {
  if (view_->strip() == nullptr) return false;
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  ViewKey k;
  switch (e->key()) {
    case Qt::Key_Control: view_->ctrl_down(); return false;
    case Qt::Key_PageUp: k = ViewKey::kPageUp; break;
    case Qt::Key_PageDown: k = ViewKey::kPageDown; break;
    case Qt::Key_Home: k = ViewKey::kHome; break;
    case Qt::Key_End: k = ViewKey::kEnd; break;
    case Qt::Key_Left: k = ViewKey::kLeft; break;
    case Qt::Key_Up: k = ViewKey::kUp; break;
    case Qt::Key_Right: k = ViewKey::kRight; break;
    case Qt::Key_Down: k = ViewKey::kDown; break;
    default: return false;
  }
  return view_->key_down(k, ctrl);
}

bool LogViewWidget::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    if (key(static_cast<QKeyEvent*>(e))) return true;
  } else if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Control) {
    view_->ctrl_up();
  }
  return QWidget::eventFilter(o, e);
}

void LogViewWidget::contextMenuEvent(QContextMenuEvent* e) {
  if (actions_ == nullptr) return;
  QMenu* menu = actions_->build_popup(ids::kContextMenu, this);
  menu->exec(e->globalPos());
  menu->deleteLater();
}

// Model units are multiplied by ten, with 150 between panes. Two panes of area 500 by 100 and an
// info width of 150 need 5350 by 2300; a page of 10700 by 9200 allows factors 2 and 4, and the
// smaller, 2, keeps the whole stack on the page undistorted. The areas are read after
// prepare_print, and the width is taken from the first pane.
void LogViewWidget::render_print(QPainter& p, const QRect& page) {
  std::vector<PaneWidget*> ws = panes();
  if (ws.empty()) return;
  flags_.printing = true;
  view_->prepare_print();
  const int info = PaneWidget::info_width(ws.front()->font());
  const int extent_w = 10 * ws.front()->model().area_width() + info + 200;
  int extent_h = 0;
  for (PaneWidget* w : ws) extent_h += 10 * w->model().area_height() + 150;
  const double scale = std::min(page.width() / double(extent_w), page.height() / double(extent_h));
  p.save();
  p.translate(page.topLeft());
  p.scale(scale, scale);
  QFont f = p.font();
  f.setPixelSize(60);
  p.setFont(f);
  ui::qt::PainterCanvas canvas(p);
  int y = 0;
  for (PaneWidget* w : ws) {
    p.save();
    p.translate(0, y);
    PaneModel& m = w->model();
    m.paint_info(canvas, {0, 0, info, 10 * m.area_height()}, doc_, flags_);
    m.paint_graph(canvas, doc_, flags_, view_->colours());
    p.restore();
    // Must advance by the same amount that was added to extent_h, or the stack would no longer
    // match the scale.
    y += 10 * m.area_height() + 150;
  }
  p.restore();
  flags_.printing = false;
  view_->refit();
}

void LogViewWidget::print() {
  ui::qt::PrintJob job;
  job.title = QStringLiteral("RAM Log Viewer");
  job.pages = 1;
  job.render = [this](QPainter& p, QPrinter&, int) { render_print(p, p.viewport()); };
  ui::qt::print(this, job, false);
}

}  // namespace ramview
