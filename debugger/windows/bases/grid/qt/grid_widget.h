// The one widget that shows any text grid: it paints the grid's runs,
// moves the pixels when the grid scrolls, draws a caret of its own and
// turns mouse, keys, wheel, focus and size into grid calls.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <functional>
#include <optional>
#include <string>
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

// The caret keys of the dump panes (memory, real-time memory) by Qt key,
// for any key enum with these names; Backtab is Tab with Shift.
template <typename Key>
std::optional<Key> DebDumpKeyOf(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::kEnter;
    case Qt::Key_Escape: return Key::kEscape;
    case Qt::Key_End: return Key::kEnd;
    case Qt::Key_Home: return Key::kHome;
    case Qt::Key_Left: return Key::kLeft;
    case Qt::Key_Right: return Key::kRight;
    case Qt::Key_Up: return Key::kUp;
    case Qt::Key_Down: return Key::kDown;
    default: return std::nullopt;
  }
}
inline bool DebDumpKeyShift(int qt_key, Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier) || qt_key == Qt::Key_Backtab;
}
// The ASCII characters of a key that types (also of a key sent without
// its text, a script's); nothing for a key that types nothing or with
// Ctrl or Alt.
std::optional<std::string> DebTypedAscii(int qt_key, const QString& text, Qt::KeyboardModifiers modifiers);

// The primary screen in characters of the system's fixed font: what the
// windows size their grids from (1 + this in each direction).
std::pair<int, int> DebScreenCells();
