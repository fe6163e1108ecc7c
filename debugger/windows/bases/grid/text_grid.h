// The character grid every text window of the debugger derives from: its
// own screen of fixed-pitch cells, one attribute byte a cell, writers,
// paging, scrolling, selection, copy and words. The grid is plain model
// code; a widget (or a test) stands behind GridSurface and paints the runs
// the grid hands it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/ui/model/canvas.h"

// The attribute byte: colour slot in the low nibble, the cell's kind in
// bits 4-6, the selected mark in bit 7.
inline constexpr uint8_t kCellSlotMask = 0x0F, kCellKindMask = 0x70, kCellSelected = 0x80;
enum CellKind : uint8_t {
  kCellPlain = 0,
  kCellLeadByte = 1,
  kCellTrailByte = 2,
  kCellTabStart = 3,
  kCellTabFill = 4,
  kCellLineEnd = 5,
};
constexpr uint8_t cell_kind(uint8_t attr) { return static_cast<uint8_t>((attr & kCellKindMask) >> 4); }
constexpr uint8_t make_attr(int slot, CellKind kind) {
  return static_cast<uint8_t>((slot & kCellSlotMask) | (kind << 4));
}

inline constexpr int kGridMaxColumns = 2048, kGridMaxLineLimit = 0xFFFF, kScrollBarUnits = 0x7FFF;
inline constexpr int kColorSlots = 16;

// Scroll-bar codes, as the scroll bars and the keys send them.
enum ScrollCode {
  kScrollLineUp = 0,
  kScrollLineDown = 1,
  kScrollPageUp = 2,
  kScrollPageDown = 3,
  kScrollThumbPosition = 4,
  kScrollThumbTrack = 5,
  kScrollTop = 6,
  kScrollBottom = 7,
  kScrollEnd = 8,
};

enum class GridKey { kLeft, kRight, kUp, kDown, kOther };

// The commands the grid handles itself.
inline constexpr int kCommandEditCopy = 57634, kCommandSplitWindow = 35781;

struct GridPos {
  int column = 0, line = 0;
  bool operator==(const GridPos&) const = default;
};
struct GridRange {
  int start_column = 0, start_line = 0, end_column = 0, end_line = 0;
  bool operator==(const GridRange&) const = default;
};

// The earlier of two positions (the lower line, on one line the lower
// column) becomes the start.
void DebNormalizeRange(GridRange& out, const GridPos& a, const GridPos& b);

struct GridColors {
  ui::Colorref text = 0, back = 0xFFFFFF;
};

// A font by name; an unset font is the system's fixed font.
struct GridFont {
  std::string face;
  int size_tenths = 90;
  bool operator==(const GridFont&) const = default;
};

// What the grid asks of the window it is shown in. Rectangles are client
// pixels; the defaults do nothing, so a grid works without a window.
class GridSurface {
 public:
  virtual ~GridSurface() = default;
  // Null: the whole client area.
  virtual void invalidate(const ui::Rect* rect) { (void)rect; }
  // Moves the pixels of the area by dx, dy; the uncovered strip needs paint.
  virtual void scroll_area(int dx, int dy, const ui::Rect& area) { (void)dx, (void)dy, (void)area; }
  virtual void scroll_bars_changed() {}
  virtual void caret_changed() {}
  // The metrics of the grid's font are to be read again (set_metrics).
  virtual void font_changed() {}
  virtual bool has_focus() const { return false; }
  // The split control the view sits in: whether there is one not tracking,
  // and its keyboard split.
  virtual bool can_split() const { return false; }
  virtual void start_split() {}
};

// One run of cells of one colour, as painting draws it with one text call.
struct GridRun {
  int x = 0, y = 0;       // client pixels of the run's left top
  std::string_view text;  // the cells' bytes (double-byte pairs kept whole)
  int cells = 0;          // cells the run covers
  ui::Colorref text_color = 0, back_color = 0;
};
class GridRunSink {
 public:
  virtual ~GridRunSink() = default;
  virtual void run(const GridRun& run) = 0;
};

class CCmnView {
 public:
  explicit CCmnView(int margin = 0);
  virtual ~CCmnView();
  CCmnView(const CCmnView&) = delete;
  CCmnView& operator=(const CCmnView&) = delete;

  void set_surface(GridSurface* surface) { surface_ = surface ? surface : &null_surface_; }
  GridSurface& surface() const { return *surface_; }

  // The grid's lead-byte rule: the windows show the program's own texts
  // (its sources, what the target holds, what the engine says of them) in
  // the code the tools read sources in, Shift-JIS, whatever language the
  // messages are in. Tests may ask for single bytes, and reset the rule.
  enum class DoubleByte { kNone, kSjis };
  static void set_double_byte(DoubleByte code);
  static void reset_double_byte();
  static DoubleByte double_byte();
  static bool is_lead_byte(unsigned char c);
  // The most bytes a grid may take; a larger grid fails as an allocation
  // failure does. No limit unless set.
  static void set_allocation_limit(size_t bytes);

  // Overridable operations.
  virtual void UpdateVScrollBar();
  virtual void UpdateHScrollBar();
  virtual void VScroll(int code, int thumb);
  virtual void HScroll(int code, int thumb);
  virtual int ScrollUp();
  virtual int ScrollLines(int count);
  virtual int GotoLine(int line);
  virtual void RefillLines();
  // A logical line into the buffer (columns + 1 bytes); the base has none.
  virtual int GetLine(int line, char* buffer);
  virtual int IsInSelection(int column, int grid_line) const;
  virtual void SetSelStart(int column, int line);
  virtual void SetSelStartAt(int x, int y);
  virtual void SetSelEnd(int column, int line);
  virtual void SetSelEndAt(int x, int y);
  virtual void SetSelection(int on, const GridPos* anchor, const GridPos* end);
  virtual void UpdateCaret();
  virtual void EnsureVisible(int anchor);
  virtual void DumpView();

  // Grid and writers.
  int SetGridSize(int columns, int lines);
  int AllocGrid(int columns, int line_limit, int lines);
  int SetLineLimit(int limit);
  int GetLineLimit() const { return line_limit_; }
  void ClearGrid();
  void SetTabWidth(int width);
  int GetTabWidth() const { return tab_width_; }
  int SetCaret(int column, int grid_line);
  GridPos GetCaret() const { return write_; }
  void ShowCaretLine();
  void SetCurrentColor(int slot);
  int GetCurrentColor() const { return current_slot_; }
  int SetColor(int slot, ui::Colorref text, ui::Colorref back);
  GridColors GetColor(int slot) const;
  int ShiftGridDown(int n);
  int ShiftGridUp(int n);
  void WriteText(int column, int grid_line, std::string_view text, int slot = -1);
  void WriteAttrText(int column, int grid_line, std::string_view text, const uint8_t* attrs);
  void AppendText(std::string_view text);
  void PutText(int column, int grid_line, std::string_view text, int slot);
  void PutAttrText(int column, int grid_line, std::string_view text, const uint8_t* attrs);

  // Text read back.
  int GetWordAt(int column, int line, GridRange& out) const;
  void GetCaretWord(std::string& out) const;
  void GetTipText(int x, int y, std::string& out) const;
  int CopyGridText(int column, int grid_line, int count, char* buffer) const;
  void GetRangeText(const GridRange& range, std::string& out) const;
  std::string GetGridText(int column, int grid_line, int count) const;
  std::string GetGridAttrs(int column, int grid_line, int count) const;
  uint8_t GetCellAttr(int column, int grid_line) const;
  char GetCellChar(int column, int grid_line) const;

  // What the window hands on.
  void SetFont(const std::optional<GridFont>& font);
  const std::optional<GridFont>& font() const { return font_; }
  // The font's average character width and height, measured by the window.
  void SetMetrics(int char_width, int line_height);
  void RecalcLayout(int width, int height);
  void Paint(const ui::Rect& clip, GridRunSink& sink);
  void OnSetFocus();
  void OnKillFocus();
  void OnMouseWheel(int delta);
  void OnLButtonDown(int x, int y, bool shift);
  void OnMouseMove(int x, int y, bool left_down);
  void OnLButtonUp();
  void OnLButtonDblClk(int x, int y);
  void OnKeyDown(GridKey key, bool shift);
  void MoveCaretByKey(GridKey key, bool shift);
  // Commands the grid handles; false when the id is not one of them.
  bool OnCommand(int id);
  bool IsCommandEnabled(int id) const;
  GridPos PointToCell(int x, int y) const;

  // State the window and the subclasses read.
  bool has_grid() const { return grid_ != nullptr; }
  int columns() const { return columns_; }
  int lines() const { return lines_; }
  int used_lines() const { return used_lines_; }
  int top_line() const { return top_line_; }
  int h_pos() const { return h_pos_; }
  int v_pos() const { return v_pos_; }
  int visible_columns() const { return visible_columns_; }
  int visible_lines() const { return visible_lines_; }
  int margin() const { return margin_; }
  int char_width() const { return char_width_; }
  int line_height() const { return line_height_; }
  struct ScrollBar {
    int position = 0, maximum = 0, scale = 1;  // in positions
    int range_end = 0, thumb = 0;              // in scroll-bar units
    bool operator==(const ScrollBar&) const = default;
  };
  const ScrollBar& v_bar() const { return v_bar_; }
  const ScrollBar& h_bar() const { return h_bar_; }
  bool selection_shown() const { return selection_; }
  const GridPos& anchor() const { return anchor_; }
  const GridPos& selection_end() const { return sel_end_; }
  const GridRange& selection_range() const { return sel_range_; }
  const std::string& selected_text() const { return selected_text_; }
  void set_word_delimiters(std::string delimiters) { delimiters_ = std::move(delimiters); }
  bool caret_shown() const { return caret_shown_; }
  // The caret's client position and height while shown.
  int caret_x() const { return caret_x_; }
  int caret_y() const { return caret_y_; }
  bool mouse_captured() const { return captured_; }

 protected:
  char* chars() const { return grid_.get(); }
  uint8_t* attrs() const { return reinterpret_cast<uint8_t*>(grid_.get()) + cells(); }
  char* scratch() const { return grid_.get() + 2 * cells(); }
  size_t cells() const { return static_cast<size_t>(columns_) * static_cast<size_t>(lines_); }
  size_t at(int column, int grid_line) const {
    return static_cast<size_t>(grid_line) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }
  // The client area right of the margin, where the text scrolls.
  ui::Rect text_area() const;
  void invalidate_lines(int first_grid_line, int last_grid_line);

 private:
  void blank_lines(int first, int count);
  uint8_t write_attr(int column, int grid_line, uint8_t attr) const;
  void mark_range(const GridRange& range, bool on);
  void refresh_selected_text();
  GridPos clip_to_grid(int column, int line) const;
  void scroll_view_by(int lines);
  bool scroll_horizontally_to(int column);
  int fill_from(int first_grid_line, int count);

  GridSurface null_surface_;
  GridSurface* surface_ = &null_surface_;

  int columns_ = 0, lines_ = 0, line_limit_ = 0, used_lines_ = 0;
  int top_line_ = 0;
  int h_pos_ = 0, v_pos_ = 0;
  int visible_columns_ = 0, visible_lines_ = 0;
  int client_width_ = 0, client_height_ = 0;
  GridPos write_;
  int tab_width_ = 8;
  int current_slot_ = 0;
  ScrollBar v_bar_, h_bar_;
  ui::Colorref default_text_ = 0, default_back_ = 0xFFFFFF;
  GridColors slots_[kColorSlots];
  std::unique_ptr<char[]> grid_;
  int char_width_ = 8, line_height_ = 16;
  std::optional<GridFont> font_;
  int margin_ = 0;
  bool selection_ = false;
  GridPos anchor_, sel_end_;
  GridRange sel_range_, painted_range_;
  bool caret_shown_ = true;
  int caret_x_ = 0, caret_y_ = 0;
  bool captured_ = false;
  // A write at a place of the caller's (a window's fixed line, a refilled
  // line) ends at the grid's end: a line that fills the last one, or ends
  // it, must not scroll the rest away.
  bool positioned_write_ = false;
  std::string selected_text_;
  std::string delimiters_ = " ";
};
