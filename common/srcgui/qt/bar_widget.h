// The resizable bar as Qt shows it: a dock widget whose title bar is the
// gripper (a double click floats or docks the bar), whose client holds
// the bar's frame inside the margins the bar's model gives, and, while
// docked, a splitter strip of our own along its inner edge that runs the
// model's drag (Enter accepts; Escape, a right press, a double click or
// a lost grab cancel). Qt's docking places the widget; the model decides
// its sizes.
#pragma once

#include <QDockWidget>
#include <QPointer>
#include <functional>
#include <optional>

#include "common/srcgui/model/bar_frame.h"
#include "common/srcgui/model/resize_bar.h"

class QMainWindow;
class QToolButton;

namespace srcgui::qt {

// The texts of a bar: its caption, and the floating frame's close item
// with its prompt (string ids).
struct BarTexts {
  int caption = 0;
  int close_text = 0;
  int close_prompt = 0;
};

class ResizeBarWidget;

// The strip the splitter drag starts on.
class SplitterStrip : public QWidget {
  Q_OBJECT
 public:
  explicit SplitterStrip(ResizeBarWidget* bar);
  bool dragging() const;
  // The tracker as the main window shows it (null while not dragging).
  QWidget* tracker() const { return tracker_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void stop(bool accept);
  void place_tracker();
  ResizeBarWidget* bar_;
  QPointer<QWidget> tracker_;
};

// The gripper: the caption, the grip lines and the close button.
class GripperTitle : public QWidget {
  Q_OBJECT
 public:
  GripperTitle(ResizeBarWidget* bar, const QString& caption);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  QToolButton* close_button() const { return close_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void contextMenuEvent(QContextMenuEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  ResizeBarWidget* bar_;
  QString caption_;
  QToolButton* close_;
};

class ResizeBarWidget : public QDockWidget {
  Q_OBJECT
 public:
  ResizeBarWidget(CResizeBar& bar, CBarFrame& frame, QWidget* frame_widget, QMainWindow* main, BarTexts texts);

  CResizeBar& model() { return bar_; }
  CBarFrame& frame_model() { return frame_; }
  QWidget* frame_widget() const { return frame_widget_; }
  QWidget* client() const { return client_; }
  SplitterStrip* splitter() const { return splitter_; }
  GripperTitle* gripper() const { return title_; }
  QMainWindow* main_window() const { return main_; }
  const BarTexts& texts() const { return texts_; }

  // The edges it may dock at while dockable.
  void set_dock_areas(Qt::DockWidgetAreas areas) { areas_ = areas; setAllowedAreas(areas); }
  // The model's sizes onto the layout (docked: its width or height;
  // floating: its floating size), then its frame placed.
  void ResizeWindow();
  void SetChildFramePos();
  // Floats the bar at a global point; one that is not dockable can be
  // docked again only by dock_at.
  void float_at(QPoint global, bool dockable);
  void dock_at(DockEdge edge);
  // The docking context's toggle: floats a docked bar (first: 10 pixels
  // right and down of where it stands; not dockable: only dock_at docks
  // it again) or docks a floating one at its last edge, then tells the
  // frame (message 2035).
  void toggle_docking(bool first, bool dockable = true);
  // Where a bar that has not floated yet floats when toggled, in place of
  // 10 pixels from its docked place (the checker's bars: 200, 200).
  std::optional<QPoint> first_float_at;
  // What the model's edge is now (from Qt's placing).
  void sync_edge();

  // The frame's calls: the bar docked again by its context, the bar
  // activated (a press in it or its floating frame), the close button.
  std::function<void(CResizeBar*)> on_docked;
  std::function<void(CResizeBar*)> on_activated;
  std::function<void(CResizeBar*)> on_close;
  // Counts the frame layouts the bar asked for, for tests.
  int layout_requests = 0;

 protected:
  void resizeEvent(QResizeEvent*) override;
  void moveEvent(QMoveEvent*) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class SplitterStrip;
  QPoint docked_top_left() const;
  void apply_size_from_layout();

  CResizeBar& bar_;
  CBarFrame& frame_;
  QMainWindow* main_;
  BarTexts texts_;
  Qt::DockWidgetAreas areas_ = Qt::AllDockWidgetAreas;
  QWidget* client_ = nullptr;
  QWidget* frame_widget_ = nullptr;
  SplitterStrip* splitter_ = nullptr;
  GripperTitle* title_ = nullptr;
  bool applying_ = false;
  bool have_float_pos_ = false;
};

// The dock separators of the frame shrink to a line: each bar resizes by
// its own splitter.
void use_bar_splitters(QMainWindow* main);
QRect to_qt(const Rect& r);
Rect from_qt(const QRect& r);
DockEdge edge_of(Qt::DockWidgetArea area);
Qt::DockWidgetArea area_of(DockEdge edge);

}  // namespace srcgui::qt
