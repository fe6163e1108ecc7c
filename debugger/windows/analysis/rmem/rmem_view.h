// One pane of the real-time memory window: the dump of one monitored
// area in a unit (bits, bytes, 2 to 16 bytes) with its ASCII column over
// the character grid, the area cached with its valid and changed flags,
// the header of unit labels, the caret, the typed address that jumps
// inside an area and the scrolling that stays within it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "debugger/windows/analysis/rmem/rmem_source.h"
#include "debugger/windows/bases/grid/text_grid.h"

enum RMemUnit : int { kRMemBit = 0, kRMemByte = 1, kRMemUnitLast = 5 };
// Where the caret stands: the address column, the units, the ASCII part.
enum RMemPart : int { kRMemAddress = 0, kRMemUnits = 1, kRMemAscii = 2 };
enum class RMemKey { kTab, kBackTab, kEnter, kEscape, kHome, kEnd, kLeft, kRight, kUp, kDown };

inline constexpr int kRMemSlotPlain = 0, kRMemSlotChanged = 1, kRMemSlotInvalid = 2;
inline constexpr uint32_t kRMemAddressMax = 0xFFFFFF;
inline constexpr int kRMemThumbEnd = 256;

struct RMemCaret {
  int part = kRMemUnits;
  uint32_t address = 0;
  int column = 0;
};

class CRMemView : public CCmnView {
 public:
  explicit CRMemView(RMemSource& source);
  // A source the pane keeps alive (a window's, which a widget's pane may
  // outlast).
  explicit CRMemView(std::shared_ptr<RMemSource> source);

  void Create(int screen_columns, int screen_lines);
  void Initialise(uint32_t top, int unit, bool ascii);

  // The area map read again; the cache emptied.
  void ReadAreaMap();
  // The area (0 or 1) whose range holds the address or the line from it; -1 none.
  int AreaIndexOf(uint32_t address) const;
  int64_t area_start(int area) const { return area_start_[area]; }
  // The cache filled with the area that holds the address; -1 on a failed read.
  int FillCache(uint32_t address);
  void ResetCache() { cache_length_ = 0; }

  int Layout();
  // Draws from the address (the top kept without one).
  int RedrawFrom(std::optional<uint32_t> top = std::nullopt);
  // Every update: the map read again, the cache emptied, laid out, drawn.
  void Refresh();
  void GotoAddress(uint32_t address);
  // Shows area n (0 or 1) from its start; false when it is not set.
  bool ShowArea(int area);

  void UpdateVScrollBar() override {}
  void UpdateHScrollBar() override {}
  void VScroll(int code, int thumb) override;
  int ScrollUp() override { return 0; }

  bool KeyDown(RMemKey key, bool shift);
  // A typed character; false when the pane does not take it.
  bool Char(int character);
  int CommitAddressEdit();
  // extend: the selection's end goes there (a drag), not the caret.
  void Click(int column, int line, bool extend = false);
  // A text dropped on the pane; 1 when it went to an address in an area.
  int Drop(const std::string& text);
  bool CanDrop() { return !source_.Busy(); }

  void SetUnit(int unit);
  void SetAscii(bool on);
  // The caret to the first address shown, at the unit's first column.
  void CaretToTop();
  int unit() const { return unit_; }
  bool ascii() const { return ascii_; }
  uint32_t top() const { return top_; }
  int units_per_line() const { return units_; }
  int line_bytes() const { return units_ * unit_bytes(); }
  int ascii_start() const { return ascii_start_; }
  int data_start() const { return data_start_; }
  int thumb() const { return thumb_; }
  const RMemCaret& caret() const { return caret_; }
  // Shift with an arrow moves this end; the caret stays the anchor.
  bool selecting() const { return selecting_; }
  const RMemCaret& selection_end_at() const { return sel_end_; }
  void EndSelection();
  bool editing() const { return editing_; }
  int64_t cache_start() const { return cache_length_ ? cache_start_ : -1; }
  int CellSlot(int column, int line) const { return GetCellAttr(column, line) & kCellSlotMask; }
  // The view's state as lines of text (the command window's dump).
  std::string Describe() const;

 private:
  int unit_bytes() const;
  int unit_width() const;
  // The byte at an address from the cache: false when it is missing.
  bool byte_at(uint32_t address, uint8_t& value, bool& valid, bool& changed);
  bool get_bytes(uint32_t address, int count);
  std::string header() const;
  // 1 drawn, 0 missing, -1 failed.
  int format_line(int grid_line, uint32_t address);
  void place_caret();
  // The grid cell of a position; nothing when its line is not shown.
  std::optional<GridPos> cell_of(const RMemCaret& at) const;
  void show_selection();
  int caret_limit() const;
  void step(bool back);
  void move_caret(RMemKey key);
  bool leave_address_column();

  std::shared_ptr<RMemSource> kept_source_;
  RMemSource& source_;
  int64_t area_start_[kRMemAreas] = {kRMemNoArea, kRMemNoArea};
  int unit_ = kRMemByte;
  bool ascii_ = true;
  uint32_t top_ = 0;
  int data_start_ = 8, units_ = 1, ascii_start_ = 0, ascii_width_ = 0;
  int thumb_ = 0;
  int64_t cache_start_ = 0;
  int cache_length_ = 0;
  uint8_t cache_[kRMemAreaBytes] = {};
  bool valid_[kRMemAreaBytes] = {}, changed_[kRMemAreaBytes] = {};
  RMemCaret caret_;
  bool editing_ = false;
  bool selecting_ = false;
  RMemCaret sel_end_;
  uint32_t typed_ = 0, edit_line_ = 0;
};
