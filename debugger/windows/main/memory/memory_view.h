// One pane of the memory window: a hexadecimal dump of target memory over
// the character grid, with its own start address and display settings,
// its cache and snapshot, the caret and selection held as addresses, the
// keys and the typing that write to the target.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/main/memory/memory_cache.h"
#include "debugger/windows/main/memory/memory_target.h"
#include "debugger/windows/main/memory/memory_units.h"

// Areas of a position: the address column, the data, the ASCII column.
enum MemArea : int { kMemAreaAddress = 0, kMemAreaData = 1, kMemAreaAscii = 2 };

struct MemPos {
  int area = kMemAreaData;
  uint32_t address = 0;
  int digit = 0;
  bool operator==(const MemPos&) const = default;
};
struct MemRange {
  uint32_t start = 0, end = 0;  // both inclusive
  bool operator==(const MemRange&) const = default;
};

enum class MemKey { kTab, kEnter, kEscape, kEnd, kHome, kLeft, kRight, kUp, kDown };

inline constexpr int kMemThumbMax = 16384;

struct MemColours {
  ui::Colorref text = 0, back = 0xFFFFFF, change = 0x0000FF;
  ui::Colorref marks[7] = {};
};

class CMemView : public CCmnView {
 public:
  explicit CMemView(MemoryTarget& target);

  // The grid sized for a screen of the given cells.
  void Create(int screen_columns, int screen_lines);
  // The settings a new pane starts with.
  void Initialise(uint32_t top, int kind, bool ascii, int fixed_bytes);
  void SetColours(const MemColours& colours);
  // The pane that shares the window's width, or null.
  void set_partner(CMemView* other) { partner_ = other; }
  CMemView* partner() const { return partner_; }

  // Every refresh: memory read again, laid out and drawn.
  void Refresh();
  // A new size: laid out and drawn from the cache.
  void OnSize();
  int CalcLayout(int visible = -1);
  int Redraw(std::optional<uint32_t> top = std::nullopt, int last_line = -1);
  void ResetCache() { cache_.Reset(); }
  void TakeSnapshot() { cache_.TakeSnapshot(); }

  void UpdateVScrollBar() override {}
  void UpdateHScrollBar() override;
  void VScroll(int code, int thumb) override;
  int ScrollUp() override { return 0; }
  int IsInSelection(int column, int grid_line) const override;
  void UpdateCaret() override;
  void EnsureVisible(int which) override;

  // The mouse on a cell: a plain click moves the caret, with Shift the
  // selection's end.
  void Click(int column, int line, bool shift);
  // False for a key the pane does not handle.
  bool KeyDown(MemKey key, bool shift);
  // A typed character; false when it went nowhere (an error shown).
  bool Char(int character);
  int CommitEdit();
  // The bookmark's name under a cell, empty for none.
  std::string GetTipText(int column, int line);
  // A text dropped on the pane; 1 when it showed something.
  int Drop(const std::string& text);
  bool CanDrop() { return !target_.Busy(); }

  // The selected range as a bookmark named by the symbol that covers it
  // exactly, else by its start address.
  void AddBookmarkFromSelection();
  // The next (or previous) bookmark shown selected, from address 0
  // (origin 1), from the end (origin 2) or from the caret; 0 when none.
  int GotoBookmark(bool next, int origin);
  int GetBookmarkCount() { return target_.BookmarkCount(); }
  int SelectUnit(uint32_t address);
  int SelectRange(const MemRange& range, bool extend);
  MemRange GetSelectedRange() const;
  void GoToAddress(uint32_t address);
  // The caret on the unit's first digit there, the top kept, no selection.
  void PlaceCaret(uint32_t address);

  bool CellToAddress(int column, int line, MemPos& out, bool sel_end) const;
  bool AddressToCell(const MemPos& pos, GridPos& out, bool sel_end) const;

  // Display settings; a change drops a pending edit.
  void SetUnitKind(int kind);
  void SetAscii(bool on);
  void SetFixedBytes(int bytes);
  int unit_kind() const { return kind_; }
  bool ascii() const { return ascii_; }
  int fixed_bytes() const { return fixed_; }
  uint32_t top() const { return top_; }
  uint32_t line_cursor() const { return line_cursor_; }
  int units_per_line() const { return units_; }
  int line_bytes() const { return units_ * DebMemUnit(kind_).bytes; }
  int data_start() const { return data_start_; }
  int ascii_start() const { return ascii_start_; }
  int ascii_width() const { return ascii_width_; }
  int unit_width() const { return unit_width_; }
  int thumb() const { return thumb_; }
  int h_maximum() const { return h_max_; }
  bool wants_h_scroll() const { return wants_h_scroll_; }
  const MemPos& caret() const { return caret_; }
  const MemPos& sel_end() const { return sel_end_pos_; }
  bool selected() const { return selected_; }
  bool edit_pending() const { return edit_pending_; }
  const MemoryCache& cache() const { return cache_; }
  // The slot a cell's colours come from.
  int CellSlot(int column, int line) const { return GetCellAttr(column, line) & kCellSlotMask; }

 private:
  int unit_bytes() const { return DebMemUnit(kind_).bytes; }
  int format_line(int grid_line);
  void render_line(int grid_line, uint32_t start, const uint8_t* bytes, const uint8_t* valid, int count);
  void sync_selection_to_grid();
  void set_selection(bool on);
  int visible() const { return visible_lines(); }
  void step_caret(bool back);
  void move_arrow(MemKey key, bool shift);
  MemPos& pick_moving_end(bool shift, bool forward);
  bool commit_or_show();
  void drop_edit() { edit_pending_ = false; }
  int first_digit(int area) const { return area == kMemAreaData ? DebMemFirstDigit(kind_) : 0; }
  bool set_value_digit(int digit, int hex);

  MemoryTarget& target_;
  CMemView* partner_ = nullptr;
  bool initialised_ = false;
  int kind_ = kMemByte;
  bool ascii_ = true;
  int fixed_ = 0;
  uint32_t top_ = 0, line_cursor_ = 0;
  int addr_digits_ = 6, data_start_ = 8, unit_width_ = 3, units_ = 1, ascii_start_ = 0, ascii_width_ = 0;
  int thumb_ = 0, h_max_ = 0;
  bool wants_h_scroll_ = false;
  MemoryCache cache_;

  // The edit: where it is, the value typed so far.
  int edit_area_ = kMemAreaData, edit_digit_ = 0;
  uint32_t edit_address_ = 0, typed_address_ = 0;
  bool edit_pending_ = false;
  uint64_t typed_value_ = 0;
  int typed_size_ = 1;

  MemPos caret_, sel_end_pos_;
  bool selected_ = false;
};

// The unit's bytes in the target's byte order from its value, and back.
void DebMemPutValue(uint64_t value, int size, bool big_endian, uint8_t* out);
uint64_t DebMemGetValue(const uint8_t* bytes, int size, bool big_endian);
