// The one widget that shows any text grid: it paints the grid's runs,
// moves the pixels when the grid scrolls, draws a caret of its own and
// turns mouse, keys, wheel, focus and size into grid calls.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <functional>
#include <utility>

#include "debugger/windows/bases/grid/text_grid.h"

class GridWidget : public QAbstractScrollArea, public GridSurface {
  Q_OBJECT
 public:
  explicit GridWidget(CCmnView& grid, QWidget* parent = nullptr);
  ~GridWidget() override;

  CCmnView& grid() const { return grid_; }
  // The widget stops drawing the grid: a widget whose own member keeps
  // the grid alive calls this in its destructor, before the member goes.
  void release_grid();
  const QFont& grid_font() const { return font_; }
  // How long a value tip stays, in milliseconds.
  static constexpr int kTipShowMs = 10000;

  // The split control the grid sits in, when it has one.
  std::function<bool()> split_available;
  std::function<void()> split_start;
  // A right click, Shift+F10 or the menu key: the pop-up menu at a point
  // of the viewport (the frame shows the kind's menu).
  std::function<void(const QPoint&)> on_context_menu;

  // GridSurface
  void invalidate(const ui::Rect* rect) override;
  void scroll_area(int dx, int dy, const ui::Rect& area) override;
  void scroll_bars_changed() override;
  void caret_changed() override;
  void font_changed() override;
  bool has_focus() const override;
  bool can_split() const override;
  void start_split() override;

 protected:
  bool viewportEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void bar_action(bool vertical, int action);
  void bar_released(bool vertical);
  QRect caret_rect() const;

  CCmnView& grid_;
  bool attached_ = true;
  QFont font_;
  int ascent_ = 0;
  QRect shown_caret_;
  bool syncing_bars_ = false;
  int scrolled_since_paint_ = 0;
};

// A scroll bar's action as the grid's scroll code (a thumb's move or any
// other action: kScrollThumbTrack).
int DebScrollCodeOf(int action);

// The primary screen in characters of the system's fixed font: what the
// windows size their grids from (1 + this in each direction).
std::pair<int, int> DebScreenCells();
