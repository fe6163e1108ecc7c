// The disassembly window's pane: one instruction a row from the top
// address, over the grid of the bases. Rows are decoded forwards only;
// the history of line addresses shown is what scrolling walks back over,
// and the anchor and selection end are kept as line addresses so that
// they survive scrolling.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/main/disasm/disasm_history.h"

class CDAsmDoc;

// Line-status flags of a row.
inline constexpr int kLineInstruction = 0x1, kLinePc = 0x2, kLineBreakOther = 0x4, kLineBreakDisabled = 0x8,
                     kLineScope = 0x40, kLineBackTrace = 0x80, kLineBreak = 0x100, kLineBreakSecond = 0x200,
                     kLineExecuted = 0x800, kLineUnexecuted = 0x1000;
// Colour slots of the rows.
inline constexpr int kSlotPlain = 1, kSlotPc = 2, kSlotScope = 3, kSlotBackTrace = 4, kSlotExecuted = 5,
                     kSlotUnexecuted = 6;
// The two margin columns a click acts in.
inline constexpr int kMarginRunColumns = 2, kMarginBreakColumns = 4;

class CDAsmView : public CCmnView {
 public:
  static constexpr uint32_t kAddressMask = 0xFFFFFF;
  // Bytes read for one row; the most an instruction takes.
  static constexpr int kRowBytes = 7;

  explicit CDAsmView(CDAsmDoc& doc);

  // The first update: colours, the start address, the first refresh.
  void Initialise(uint32_t start);
  bool initialised() const { return initialised_; }
  void LoadColours();
  void Refresh();
  void GoTo(uint32_t address);
  // The first row's address, refreshed by the next GoTo or Refresh.
  void SetTop(uint32_t address) { top_ = address & kAddressMask; }
  bool IsShown(uint32_t address) const;
  void ScrollTo(uint32_t address, int column);
  // The address of the row rows below the top; false when there is none
  // (with keep_top a wrap row answers the top address).
  bool LineAddress(int rows, uint32_t* out, bool keep_top) const;

  // Overrides of the grid.
  void UpdateVScrollBar() override {}
  void VScroll(int code, int thumb) override;
  int ScrollUp() override { return 0; }
  int IsInSelection(int column, int grid_line) const override;
  void SetSelStart(int column, int line) override;
  void SetSelEnd(int column, int line) override;
  void SetSelection(int on, const GridPos* anchor, const GridPos* end) override;
  void EnsureVisible(int anchor) override;
  void DumpView() override;
  // The client area's size in pixels: the layout, and a refresh when
  // more rows or columns show.
  void Resize(int width, int height);

  // Input the window hands on.
  void OnKey(GridKey key, bool shift);
  void OnMousePress(int x, int y, bool shift);
  void OnMouseRelease(int x, int y);
  // A dropped text: a variable, or an address expression; 1 when shown.
  int Drop(const std::string& text);

  uint32_t top_address() const { return top_; }
  uint32_t next_address() const { return next_; }
  uint32_t anchor_address() const { return anchor_addr_; }
  int top_index() const { return top_index_; }
  bool pc_shown() const { return pc_shown_; }
  int formatted_rows() const { return formatted_; }
  int row_flags(int row) const { return row >= 0 && row < static_cast<int>(flags_.size()) ? flags_[row] : 0; }
  const DisasmHistory& history() const { return history_; }
  // The scroll thumb, 0 to kThumbRange.
  static constexpr int kThumbRange = 0x4000;
  int thumb() const { return thumb_; }
  int press_state() const { return press_; }

 private:
  int format_line(int row, uint32_t address);
  void update_thumb();
  void run_click(int row);
  void break_click(int row);
  uint32_t row_address_or_last(int row) const;
  // Places a selection end's cell from its address.
  GridPos cell_of(uint32_t address, int column) const;

  CDAsmDoc& doc_;
  bool initialised_ = false;
  bool pc_shown_ = false;
  int top_index_ = -1;
  uint32_t top_ = 0, next_ = 0;
  int formatted_ = 0;
  DisasmHistory history_;
  std::vector<int> flags_;
  int thumb_ = 0;
  int press_ = 0, pressed_row_ = -1;
  uint32_t anchor_addr_ = 0, sel_end_addr_ = 0;
  int client_width_ = 0, client_height_ = 0;
};
