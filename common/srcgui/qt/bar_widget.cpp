/*
 * Puts a docking bar on screen by joining a CResizeBar model, which holds the edge and sizes, to a
 * QDockWidget with its own title and splitter strip. A press on the strip starts tracking in the
 * model, moves shift a shaded tracker, and stop applies the change through ResizeWindow. Sizes
 * flow the other way in apply_size_from_layout when Qt resizes the bar. The applying_ flag keeps
 * the two directions apart, and sync_edge brings the model's edge in line with Qt before
 * ResizeWindow picks a size.
 */
#include "common/srcgui/qt/bar_widget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QToolButton>

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace srcgui::qt {

namespace {

// Room for the grip lines before the caption.
constexpr int kGripWidth = 10;

// Qt's own separators between docked bars shrink to one pixel, as SplitterStrip offers the handle
// for dragging; other metrics pass through.
class BarSplitterStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_DockWidgetSeparatorExtent) return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

QRect to_qt(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }
// The right and bottom edges are one past the last pixel, unlike QRect::right: left 10 and width 5
// give 15, not 14.
Rect from_qt(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

DockEdge edge_of(Qt::DockWidgetArea area) {
  switch (area) {
    case Qt::LeftDockWidgetArea: return DockEdge::kLeft;
    case Qt::RightDockWidgetArea: return DockEdge::kRight;
    case Qt::TopDockWidgetArea: return DockEdge::kTop;
    case Qt::BottomDockWidgetArea: return DockEdge::kBottom;
    default: return DockEdge::kFloating;
  }
}

Qt::DockWidgetArea area_of(DockEdge edge) {
  switch (edge) {
    case DockEdge::kLeft: return Qt::LeftDockWidgetArea;
    case DockEdge::kRight: return Qt::RightDockWidgetArea;
    case DockEdge::kTop: return Qt::TopDockWidgetArea;
    case DockEdge::kBottom: return Qt::BottomDockWidgetArea;
    // A floating edge has no dock area, so the left one stands in; adding a dock widget needs a
    // real side.
    case DockEdge::kFloating: break;
  }
  return Qt::LeftDockWidgetArea;
}

// The style is created by name, because a QProxyStyle given the application's style object would
// take ownership of it. setStyle does not take ownership, so the window is made the parent.
void use_bar_splitters(QMainWindow* main) {
  auto* style = new BarSplitterStyle(QApplication::style()->name());
  style->setParent(main);
  main->setStyle(style);
}

// The splitter strip.

SplitterStrip::SplitterStrip(ResizeBarWidget* bar) : QWidget(bar->client()), bar_(bar) {
  setObjectName(QStringLiteral("splitter"));
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

bool SplitterStrip::dragging() const { return bar_->model().tracking(); }

void SplitterStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const CResizeBar& m = bar_->model();
  const bool vertical = m.docked_vertically();
  auto line = [&](int at, const QColor& c) {
    p.setPen(c);
    if (vertical)
      p.drawLine(at, 0, at, height() - 1);
    else
      p.drawLine(0, at, width() - 1, at);
  };
  switch (m.edge()) {
    case DockEdge::kLeft:
    case DockEdge::kTop:
      line(0, pal.color(QPalette::Light));
      for (int i = 1; i <= 3; ++i) line(i, pal.color(QPalette::Button));
      break;
    case DockEdge::kRight:
    case DockEdge::kBottom:
      line(5, pal.color(QPalette::Mid));
      line(6, pal.color(QPalette::Shadow));
      break;
    case DockEdge::kFloating: break;
  }
}

// The model's tracker is in screen coordinates, but the tracker widget is a child of the main
// window, so the corner is mapped back.
void SplitterStrip::place_tracker() {
  if (!tracker_) return;
  const Rect t = bar_->model().tracker();
  QMainWindow* main = bar_->main_window();
  tracker_->setGeometry(QRect(main->mapFromGlobal(QPoint(t.left, t.top)), QSize(t.width(), t.height())));
  tracker_->raise();
}

void SplitterStrip::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || dragging()) {
    e->accept();
    return;
  }
  QMainWindow* main = bar_->main_window();
  QWidget* client = bar_->client();
  const QRect b(client->mapToGlobal(QPoint(0, 0)), client->size());
  QWidget* area = main->centralWidget() != nullptr ? main->centralWidget() : main;
  const QRect m(area->mapToGlobal(QPoint(0, 0)), area->size());
  const QPoint g = e->globalPosition().toPoint();
  // All three arguments are in screen coordinates. The model may decline to track, so dragging is
  // asked again before a tracker is made.
  bar_->model().StartTracking({g.x(), g.y()}, from_qt(b), from_qt(m));
  if (!dragging()) return;
  auto* t = new QWidget(main);
  t->setObjectName(QStringLiteral("barTracker"));
  t->setAttribute(Qt::WA_TransparentForMouseEvents);
  t->setAutoFillBackground(true);
  QPalette pal = t->palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 0, 110));
  t->setPalette(pal);
  tracker_ = t;
  place_tracker();
  t->show();
  // Keys and deactivation can go to other objects during a drag, so the filter sits on the
  // application; stop removes it.
  qApp->installEventFilter(this);
  setFocus();
  e->accept();
}

void SplitterStrip::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging()) return;
  const QPoint g = e->globalPosition().toPoint();
  if (bar_->model().track_to({g.x(), g.y()})) place_tracker();
}

void SplitterStrip::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && dragging()) stop(true);
}

void SplitterStrip::mouseDoubleClickEvent(QMouseEvent*) {
  stop(false);
  bar_->toggle_docking(false);
}

bool SplitterStrip::eventFilter(QObject* watched, QEvent* event) {
  if (!dragging()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        stop(true);
        return true;
      }
      if (key == Qt::Key_Escape) {
        stop(false);
        return true;
      }
      // Other key presses are swallowed, so they reach no widget while the drag runs.
      return true;
    }
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        stop(false);
        return true;
      }
      break;
    case QEvent::ApplicationDeactivate:
    case QEvent::WindowDeactivate:
      // Losing activation cancels the drag, but the event is passed on because its receiver still
      // has to handle it.
      stop(false);
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

// A call without a drag returns at once, so each way of ending one may call this freely. The bar
// is laid out again only when the model reports a nonzero change; a cancelled drag still removes
// the tracker and the filter.
void SplitterStrip::stop(bool accept) {
  if (!dragging()) return;
  qApp->removeEventFilter(this);
  const int change = bar_->model().StopTracking(accept);
  delete tracker_.data();
  tracker_ = nullptr;
  if (change != 0) {
    ++bar_->layout_requests;
    bar_->ResizeWindow();
  }
  bar_->main_window()->setFocus();
}

// The gripper.

GripperTitle::GripperTitle(ResizeBarWidget* bar, const QString& caption) : QWidget(bar), bar_(bar), caption_(caption) {
  setObjectName(QStringLiteral("gripper"));
  close_ = new QToolButton(this);
  close_->setObjectName(QStringLiteral("close"));
  close_->setAutoRaise(true);
  close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close_->setIconSize(QSize(10, 10));
  if (bar->texts().close_text != 0)
    close_->setToolTip(ui::qt::without_accel(ui::qt::text(bar->texts().close_text)).remove(QLatin1Char('&')));
  if (bar->texts().close_prompt != 0)
    close_->setStatusTip(ui::qt::text(ui::prompt_of(ui::text(bar->texts().close_prompt))));
  // The click is only reported; hiding the bar is left to the on_close handler.
  connect(close_, &QToolButton::clicked, this, [this] {
    if (bar_->on_close) bar_->on_close(&bar_->model());
  });
}

QSize GripperTitle::sizeHint() const { return QSize(60, fontMetrics().height() + 6); }

void GripperTitle::resizeEvent(QResizeEvent*) {
  // A square button two pixels from the edges: at height 22 it is 18 wide and starts at width -
  // 20.
  const int s = height() - 4;
  close_->setGeometry(width() - s - 2, 2, s, s);
}

void GripperTitle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  // Two etched grip lines, then the caption.
  for (int x : {3, 6}) {
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(x, 3, x, height() - 4);
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(x + 1, 3, x + 1, height() - 4);
  }
  p.setPen(pal.color(QPalette::WindowText));
  // The caption starts at 12 and stops two pixels before the button: with the button at x 180 it
  // is 166 wide and ends at 178.
  const QRect text_rect(kGripWidth + 2, 0, close_->x() - kGripWidth - 4, height());
  p.drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft, fontMetrics().elidedText(caption_, Qt::ElideRight, text_rect.width()));
}

void GripperTitle::mousePressEvent(QMouseEvent* e) {
  if (bar_->on_activated) bar_->on_activated(&bar_->model());
  // The dock widget drags the bar from here.
  e->ignore();
}

void GripperTitle::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  bar_->toggle_docking(false);
}

void GripperTitle::contextMenuEvent(QContextMenuEvent* e) {
  if (bar_->texts().close_text == 0) return;
  QMenu menu(this);
  QAction* hide = menu.addAction(ui::qt::text(bar_->texts().close_text));
  if (bar_->texts().close_prompt != 0) hide->setStatusTip(ui::qt::text(ui::prompt_of(ui::text(bar_->texts().close_prompt))));
  // exec returns null when the menu is dismissed, which does not equal hide.
  if (menu.exec(e->globalPos()) == hide && bar_->on_close) bar_->on_close(&bar_->model());
}

// The bar.

ResizeBarWidget::ResizeBarWidget(CResizeBar& bar, CBarFrame& frame, QWidget* frame_widget, QMainWindow* main,
                                 BarTexts texts)
    : QDockWidget(main), bar_(bar), frame_(frame), main_(main), texts_(texts), frame_widget_(frame_widget) {
  // QMainWindow's saveState and restoreState match dock widgets by object name, so the bar's id
  // has to be unique in the window and stay the same between runs.
  setObjectName(QStringLiteral("bar%1").arg(bar.id()));
  const QString caption = texts.caption != 0 ? ui::qt::text(ui::prompt_of(ui::text(texts.caption))) : QString();
  setWindowTitle(caption);
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->installEventFilter(this);
  frame_widget_->setParent(client_);
  // Made after the client, which is its parent, and before setWidget, since a resize of the client
  // runs SetChildFramePos, which uses the strip.
  splitter_ = new SplitterStrip(this);
  setWidget(client_);
  title_ = new GripperTitle(this, caption);
  setTitleBarWidget(title_);
  connect(this, &QDockWidget::topLevelChanged, this, [this] {
    sync_edge();
    SetChildFramePos();
  });
  connect(this, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea area) {
    if (isFloating()) return;
    bar_.set_edge(edge_of(area));
    bar_.note_docked_at(edge_of(area));
    ResizeWindow();
  });
}

void ResizeBarWidget::sync_edge() {
  const DockEdge e = isFloating() ? DockEdge::kFloating : edge_of(main_->dockWidgetArea(this));
  bar_.set_edge(e);
  bar_.note_docked_at(e);
}

// Has to run after a change of size or edge, as the model computes both rectangles from the
// client's size. The strip is raised because it shares the client with the frame and could be
// covered by it.
void ResizeBarWidget::SetChildFramePos() {
  const Rect r = bar_.child_frame_rect(client_->width(), client_->height());
  frame_widget_->setGeometry(to_qt(r));
  if (bar_.floating()) {
    splitter_->hide();
  } else {
    splitter_->setGeometry(to_qt(bar_.splitter_rect({0, 0, client_->width(), client_->height()})));
    splitter_->setCursor(bar_.docked_horizontally() ? Qt::SplitVCursor : Qt::SplitHCursor);
    splitter_->show();
    splitter_->raise();
  }
  splitter_->update();
}

void ResizeBarWidget::ResizeWindow() {
  // resize and resizeDocks can bring resize events; the flag stops apply_size_from_layout from
  // writing an intermediate size over the wanted one.
  applying_ = true;
  sync_edge();
  if (bar_.floating())
    resize(bar_.floating_width, bar_.floating_height);
  else if (bar_.docked_vertically())
    main_->resizeDocks({this}, {bar_.docked_width}, Qt::Horizontal);
  else
    main_->resizeDocks({this}, {bar_.docked_height}, Qt::Vertical);
  applying_ = false;
  SetChildFramePos();
}

// Takes over sizes that Qt or the user gave the bar. When docked, only the extent across the edge
// is stored, since the length along it follows the window: a left bar 200 wide and 600 high
// changes docked_width alone.
void ResizeBarWidget::apply_size_from_layout() {
  if (applying_ || !isVisible() || bar_.tracking()) return;
  if (isFloating()) {
    bar_.working_width = bar_.floating_width = width();
    bar_.working_height = bar_.floating_height = height();
  } else if (bar_.docked_vertically()) {
    bar_.docked_width = width();
  } else if (bar_.docked_horizontally()) {
    bar_.docked_height = height();
  }
}

void ResizeBarWidget::resizeEvent(QResizeEvent* e) {
  QDockWidget::resizeEvent(e);
  apply_size_from_layout();
}

void ResizeBarWidget::moveEvent(QMoveEvent* e) {
  QDockWidget::moveEvent(e);
  // Only moves of a visible floating bar count; a docked position would otherwise be remembered as
  // the floating place.
  if (isFloating() && isVisible()) {
    bar_.note_floating_at({x(), y()});
    have_float_pos_ = true;
  }
}

bool ResizeBarWidget::event(QEvent* e) {
  if (e->type() == QEvent::Show && isFloating()) {
    // A floating bar that shows again does not keep the focus inside.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && isAncestorOf(focus)) main_->setFocus();
  }
  return QDockWidget::event(e);
}

bool ResizeBarWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) SetChildFramePos();
  return QDockWidget::eventFilter(watched, event);
}

QPoint ResizeBarWidget::docked_top_left() const { return mapToGlobal(QPoint(0, 0)); }

// With dockable false the allowed areas are taken away, which also makes toggle_docking refuse to
// dock the bar; dock_at gives them back.
void ResizeBarWidget::float_at(QPoint global, bool dockable) {
  setAllowedAreas(dockable ? areas_ : Qt::NoDockWidgetArea);
  sync_edge();
  setFloating(true);
  bar_.set_edge(DockEdge::kFloating);
  applying_ = true;
  move(global);
  resize(bar_.floating_width, bar_.floating_height);
  applying_ = false;
  // Recorded here as well, because moveEvent skips a hidden bar.
  bar_.note_floating_at({global.x(), global.y()});
  have_float_pos_ = true;
  SetChildFramePos();
}

void ResizeBarWidget::dock_at(DockEdge edge) {
  setAllowedAreas(areas_);
  main_->addDockWidget(area_of(edge), this);
  setFloating(false);
  bar_.set_edge(edge);
  bar_.note_docked_at(edge);
  ResizeWindow();
}

void ResizeBarWidget::toggle_docking(bool first, bool dockable) {
  sync_edge();
  const QPoint at = docked_top_left();
  const CResizeBar::Toggle t = bar_.toggle_docking(first || !have_float_pos_, {at.x(), at.y()});
  if (t.to_floating) {
    const bool never_floated = !have_float_pos_ && !first;
    // With first false and no floating place known yet, first_float_at wins if it is set; with
    // first true, or once a place is known, the model's point is used.
    float_at(never_floated && first_float_at ? *first_float_at : QPoint(t.float_at.x, t.float_at.y), dockable);
    return;
  }
  if (!allowedAreas()) return;
  dock_at(t.dock_edge);
  if (on_docked) on_docked(&bar_);
}

}  // namespace srcgui::qt
