// One pane of the coverage window: the 16 MB space as rows of cells (16
// addresses or one address a cell) below a header, a caret in the address
// column or among the cells, typing a new top address, and its own scroll
// mapping of the whole space onto 0 to 0x4000.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/bases/kinds/document.h"

inline constexpr uint32_t kCovSpaceEnd = 0x1000000;
inline constexpr uint32_t kCovLastAddress = 0xFFFFFF;
inline constexpr int kCovScrollRange = 0x4000;
// The address column and the room kept for the rate at the right.
inline constexpr int kCovAddressColumns = 8, kCovRateColumns = 8, kCovAddressDigits = 6;
// A row shows at most this many cells, so every header label keeps its
// width.
inline constexpr int kCovMostCells = 256;

enum class CovKey { kTab, kReturn, kEscape, kHome, kEnd, kRight, kLeft, kUp, kDown, kOther };

// A place in the pane: the address column (area 0, the digit) or the
// cell area (area 1, the character inside the cell).
struct CovPos {
  int area = 0;
  uint32_t address = 0;
  int column = 0;
  bool operator==(const CovPos&) const = default;
};

class CCovView : public CCmnView, public DocView {
 public:
  CCovView();

  // The shown size in characters (the client size by the font).
  void Resize(int width, int height);
  void SetShown(int columns, int lines);
  // Starts the pane at a unit and an address (caret on its first cell).
  void Start(int unit, uint32_t address);
  // Takes another pane's unit, top and caret (a pane made by splitting).
  void CopyFrom(const CCovView& other);

  int unit() const { return unit_; }
  uint32_t top() const { return top_; }
  uint32_t per_cell() const { return unit_ ? 1u : 16u; }
  int cells() const { return cells_; }
  int cell_width() const { return unit_ ? 3 : 1; }
  int header_lines() const { return unit_ ? 1 : 3; }
  uint32_t line_step() const { return static_cast<uint32_t>(cells_) * per_cell(); }
  int shown_lines() const { return shown_lines_; }
  const CovPos& caret() const { return caret_; }
  const CovPos& anchor_pos() const { return anchor_pos_; }
  bool editing() const { return edit_.active; }
  // The pane's text as last drawn, header first.
  const std::vector<std::string>& shown_text() const { return lines_; }
  int scroll_position() const { return scroll_position_; }

  // The unit of request 30: the caret drops to its cell's start.
  void SetUnit(int unit);
  // Caret to the address, top there too.
  void GoTo(uint32_t address);
  // Draws from a new top (null: the same); 0, or -1 after a formatter
  // failed (its messages printed, the rows before it kept).
  int RedrawFrom(const uint32_t* new_top = nullptr);
  // One data row's text; -1 on a formatter's failure.
  int FormatRow(uint32_t address, std::string& out) const;

  void OnVScrollCode(int code, int position);
  void VScroll(int code, int thumb) override { OnVScrollCode(code, thumb); }
  void UpdateVScrollBar() override {}
  void UpdateHScrollBar() override {}
  bool OnKey(CovKey key, bool shift);
  // A typed character; false when the pane does not take it.
  bool OnChar(char c);
  void OnClick(int column, int line, bool shift);
  // The pending address edit made the new top; 0, or -1 when drawing
  // failed.
  int CommitAddressEdit();
  void DropAddressEdit();
  // Dropped text: an address expression (a symbol's name, a number) the
  // pane goes to; false (error 17 shown) when it is none, or for blanks.
  bool DropText(const std::string& text);
  // The text between caret and anchor, lines joined by CR LF; empty with
  // no selection.
  std::string SelectionText() const;
  bool selection_active() const { return selecting_; }

  // DocView
  void OnDocUpdate(CCmnDoc& doc) override;

  // After the pane redrew (a view repaints, the frame moves its bar).
  std::function<void()> on_redraw;
  // A committed edit refreshes every debug window; tests count it.
  std::function<void()> on_commit;

 private:
  void recalc_layout();
  CovPos position_of(int column, int line, bool caret) const;
  uint32_t row_start_of(uint32_t address) const;
  int mark_column() const { return unit_ ? 1 : 0; }
  int address_mark() const { return unit_ ? 1 : 0; }
  void ensure_visible(const CovPos& p);
  void move_right(CovPos& p);
  void move_left(CovPos& p);
  void write_grid();

  int unit_ = 0;
  uint32_t top_ = 0;
  int cells_ = 1;
  int shown_columns_ = 80, shown_lines_ = 10;
  CovPos caret_, anchor_pos_;
  bool selecting_ = false;
  struct {
    bool active = false;
    uint32_t began_at = 0;
    int area = 0;
    uint32_t value = 0;
  } edit_;
  std::vector<std::string> lines_;
  int scroll_position_ = 0;
};
