// One pane of a source window as a model: the visible rows built from the
// document (each line with its number, in the mixed display followed by
// its instruction rows), their marks and colour slots, and the caret,
// selection and scroll position kept as document positions so that the
// rows can be rebuilt from the document whenever the pane moves. The Qt
// view paints these rows and forwards its mouse and keys here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CSrcDoc;

// A line (from 0) and a row of it: 0 the source row, 1..n its
// instruction rows.
struct SrcPos {
  int line = 0, row = 0;
  auto operator<=>(const SrcPos&) const = default;
};

// Row flags.
inline constexpr uint32_t kRowCode = 0x0001, kRowPc = 0x0002, kRowBreakOff = 0x0008, kRowScope = 0x0040,
                          kRowBackTrace = 0x0080, kRowBreakOn = 0x0100, kRowBreakOther = 0x0200,
                          kRowFlagged = 0x0400, kRowExecuted = 0x0800, kRowNotExecuted = 0x1000,
                          kRowBookmark = 0x2000;
// Colour slots of the rows.
inline constexpr int kSlotSource = 0, kSlotInstruction = 1, kSlotPc = 2, kSlotScope = 3, kSlotBackTrace = 4,
                     kSlotExecuted = 5, kSlotNotExecuted = 6, kSlotNone = -1;
// The margin's columns and where the text starts.
inline constexpr int kMarginColumns = 4, kTextColumn = 8;
// The bookmark box stands over window columns 7-9, the last three digits
// of a six-digit number, even where a longer number pushes the text on.
inline constexpr int kBookmarkColumn = 7;
// The grid column a line's text starts at (a line from 0): after "%6u: ",
// which is wider from line 1000000 on.
int SrcTextColumn(int line);

// A slot's colours as COLORREF words (0x00BBGGRR): text on background.
struct SrcColours {
  uint32_t text = 0x000000, back = 0xFFFFFF;
  bool operator==(const SrcColours&) const = default;
};
inline constexpr int kSlotCount = 7;

struct SrcRow {
  std::string text;
  int slot = kSlotNone;
  uint32_t flags = 0;
  SrcPos pos;
  bool filled = false;
};

// Scroll codes and keys the pane takes.
enum class SrcScroll { LineUp, LineDown, PageUp, PageDown, Thumb, ThumbTrack, Top, Bottom };
enum class SrcKey { Up, Down, PageUp, PageDown, Left, Right };
// The margin's column pairs.
enum class SrcMargin { None = 0, Execution = 1, Break = 2 };

inline constexpr int kScrollRange = 0x4000;

class CSrcView {
 public:
  explicit CSrcView(CSrcDoc& doc);

  CSrcDoc& document() { return doc_; }
  // The visible rows and columns right of the margin.
  void SetVisible(int rows, int columns);
  int visible_rows() const { return visible_rows_; }
  int visible_columns() const { return visible_columns_; }

  // The seven colour slots from the set-up: at creation and whenever the
  // colours change. Slot -1 (rows past the end) takes the source slot's.
  void LoadColours();
  const SrcColours& colours(int slot) const;
  // Tabs expand to this width from grid column 0; 8 when not positive.
  int tab_width() const { return tab_width_; }
  void SetTabWidth(int width);

  int mode() const { return mode_; }
  // -1 toggles, 2 source only, anything else mixed; the new mode.
  int SetMode(int mode);
  // Rebuilds the visible rows from the top; false when a row could not
  // be filled (the rest stay blank).
  bool Refill();
  const std::vector<SrcRow>& rows() const { return rows_; }
  bool pc_row_shown() const { return pc_row_; }
  int scroll_position() const { return scroll_; }

  SrcPos top() const { return top_; }
  SrcPos bottom() const { return bottom_; }
  SrcPos caret() const { return caret_; }
  int caret_column() const { return caret_column_; }
  SrcPos selection_end() const { return sel_end_; }
  int selection_end_column() const { return sel_end_column_; }
  bool has_selection() const { return selected_; }
  // The selected text (rows joined by line ends); empty without one.
  std::string SelectedText() const;
  void SetTop(SrcPos top);
  void SetCaret(SrcPos pos, int column);
  void DropSelection();
  int horizontal() const { return horizontal_; }

  // Position steps; false when there is nowhere to go.
  bool StepForward(SrcPos& pos) const;
  bool StepBack(SrcPos& pos);
  int LastRow(int line) const;
  void VScroll(SrcScroll code, int thumb = 0);
  void KeyDown(SrcKey key, bool shift);
  void ScrollToPosition(SrcPos pos, int column);

  // The mouse: a press and a release at a window column and grid row
  // (the Qt view turns pixels into cells).
  void ButtonDown(int column, int grid_row, bool shift);
  void ButtonUp(int column, int grid_row);
  // The cursor the margin shows: 0 the arrow, 1 the break column, 2 the
  // execution column.
  static int CursorAt(int column);
  // Whether a cell (window column, grid row) lies in the selection.
  bool IsInSelection(int column, int grid_row) const;

  // Where the pane's rows lie in the frame (pixels, the Qt view tells it)
  // and its cell size, so that a point of the frame finds its cell.
  void SetPlacement(int left, int top, int width, int height, int cell_width, int cell_height);
  // The window column and grid row of a frame point; false outside.
  bool CellAt(int x, int y, int& column, int& grid_row) const;
  // A row's text as shown: tabs expanded, without its line end.
  std::string DisplayText(int grid_row) const;
  // What a value tip shows for a cell: a one-line selection the cell lies
  // in, else the symbol-like word under it; empty for neither.
  std::string GetTipText(int column, int grid_row) const;
  // The symbol-like word the caret stands in or just after; empty on an
  // instruction row, in the line number or between words.
  std::string CaretWord() const;

  // Address of a visible row (and the count of its line-table entry).
  bool GetRowAddress(int grid_row, uint32_t& address, int& count);
  bool IsLineVisible(int line) const;
  bool IsAddressVisible(uint32_t address) const;

  int Find(const std::string& text, int direction, bool match_case);
  // Whether the pane holds the keyboard focus (the Qt view tells it).
  void SetFocused(bool on) { focused_ = on; }
  bool focused() const { return focused_; }
  int FindAgain(const std::string& text, int direction, bool match_case, const std::string& replacement);
  int FindAll(const std::string& text, const std::string& replacement, bool match_case);

  // Toggles the caret line's bookmark (the document's full path).
  void SetBookmark();
  int HasBookmarks() const;
  // Moves to the file's next (previous) bookmark after (before) the caret
  // line, or its first (last) when `from_end`; 0 when there is none.
  int JumpToBookmark(bool from_end, bool forward);

  // The dump's lines: the rows with their mark prefixes.
  std::vector<std::string> DumpLines() const;
  // The pane into the command window: its size, caret and selection,
  // then the dump's lines.
  void DumpView() const;
  // Copies the other pane's position and mode (the second pane of a split).
  void CopyFrom(const CSrcView& other);

 private:
  bool fill_row(size_t index, SrcPos pos);
  // A row's text with its tabs expanded from column 0, up to its line end.
  std::string expand_tabs(std::string_view raw) const;
  std::string instruction_text(uint32_t address);
  int row_of(SrcPos pos) const;
  SrcPos pos_of_row(int grid_row) const;
  bool selection_equals(const std::string& text, bool match_case) const;
  bool search(int direction, bool report);
  void select_offsets(size_t from, size_t to);
  SrcPos moving_end_default(bool forward) const;

  CSrcDoc& doc_;
  int mode_ = 2;
  int visible_rows_ = 1, visible_columns_ = 80, horizontal_ = 0;
  SrcPos top_, bottom_, caret_, sel_end_;
  int caret_column_ = 0, sel_end_column_ = 0;
  bool selected_ = false;
  bool focused_ = false;
  std::vector<SrcRow> rows_;
  bool pc_row_ = false;
  int scroll_ = 0;
  SrcMargin press_ = SrcMargin::None;
  int press_row_ = -1;
  std::string find_text_, replacement_;
  int direction_ = 1;
  bool match_case_ = false;
  std::array<SrcColours, kSlotCount> colours_{};
  struct {
    int left = 0, top = 0, width = 0, height = 0, cell_width = 1, cell_height = 1;
  } placement_;
  int tab_width_ = 8;
};
