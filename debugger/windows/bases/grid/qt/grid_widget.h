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

class QMdiSubWindow;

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
  // The vertical bar maps the pane's own range (a dump pane's address
  // space), not the grid's lines: its steps and pages go to `scroll` as
  // scroll codes, a dragged thumb once it is let go, with its position;
  // `sync` then sets the bar from the pane again.
  void own_vertical_bar(std::function<void(int code, int thumb)> scroll, std::function<void()> sync);
  // The grid takes dropped text from now on (a symbol or an address to
  // show): a drag is answered a copy while `ready` says the pane can take
  // one, and one that comes in first brings `window`, the pane's frame,
  // to the front of its area.
  void accept_text_drops(QMdiSubWindow& window, std::function<bool()> ready,
                         std::function<void(const std::string&)> take);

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
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  struct TextDrop {
    QMdiSubWindow* window;
    std::function<bool()> ready;
    std::function<void(const std::string&)> take;
  };
  // Accepts the drag or drop as a copy when it carries text the pane can
  // take now, refuses it otherwise; true when accepted.
  bool answer_text_drag(QDropEvent* e);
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
  std::optional<TextDrop> text_drop_;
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

// The keys of the line panes (disassembly, trace), sent to the pane: the
// arrows move its caret (with Shift, the selection's end), Page Up and
// Page Down scroll it a page and, for a pane that has them, Ctrl+Home
// and Ctrl+End take it to its first and last line. False for any other
// key, which the grid handles as its own.
enum class LinePaneEnds { kGrid, kCtrlHomeEnd };
template <typename Pane>
bool DebLinePaneKey(Pane& pane, int qt_key, Qt::KeyboardModifiers modifiers, LinePaneEnds ends) {
  const bool shift = modifiers & Qt::ShiftModifier;
  const bool ctrl = ends == LinePaneEnds::kCtrlHomeEnd && (modifiers & Qt::ControlModifier);
  switch (qt_key) {
    case Qt::Key_Left: pane.OnKey(GridKey::kLeft, shift); return true;
    case Qt::Key_Right: pane.OnKey(GridKey::kRight, shift); return true;
    case Qt::Key_Up: pane.OnKey(GridKey::kUp, shift); return true;
    case Qt::Key_Down: pane.OnKey(GridKey::kDown, shift); return true;
    case Qt::Key_PageUp: pane.VScroll(kScrollPageUp, 0); return true;
    case Qt::Key_PageDown: pane.VScroll(kScrollPageDown, 0); return true;
    case Qt::Key_Home:
      if (ctrl) pane.VScroll(kScrollTop, 0);
      return ctrl;
    case Qt::Key_End:
      if (ctrl) pane.VScroll(kScrollBottom, 0);
      return ctrl;
    default: return false;
  }
}

// The ASCII characters of a key that types (also of a key sent without
// its text, a script's); nothing for a key that types nothing or with
// Ctrl or Alt.
std::optional<std::string> DebTypedAscii(int qt_key, const QString& text, Qt::KeyboardModifiers modifiers);

// The primary screen in characters of the system's fixed font: what the
// windows size their grids from (1 + this in each direction).
std::pair<int, int> DebScreenCells();
