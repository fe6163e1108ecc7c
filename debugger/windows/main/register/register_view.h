// The register window's pane: the registers of the engine's table that
// are switched on, flowed to the window's width, the changed ones in the
// change colour, and values typed over in place, digit by digit or bit
// by bit, written when the last one is typed or the caret leaves them.
#pragma once

#include <cstdint>
#include <vector>

#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/main/register/register_entry.h"

inline constexpr int kRegSlotPlain = 0, kRegSlotChanged = 4;
// A refresh that lays out and redraws without reading the registers.
inline constexpr int kRegRedrawOnly = -1;

enum class RegKey { kTab, kEnter, kEscape, kEnd, kHome, kLeft, kRight, kUp, kDown, kOther };

class CRegView : public CCmnView {
 public:
  CRegView();

  // The entries from the register table, with the saved selection of
  // shown registers when it is not empty.
  void CreateEntries(const std::vector<uint16_t>& selection);
  void Initialise();
  void LoadColours();
  // hint 0 reads every register, a register's code only that one.
  void Refresh(int hint);
  // The client area in pixels.
  void Resize(int width, int height);

  void OnKey(RegKey key, bool shift);
  void OnChar(char c);
  void OnClick(int x, int y, bool shift);
  void CommitEdit();
  void EnsureVisible(int anchor) override;
  void DumpView() override;

  const std::vector<RegEntry>& entries() const { return entries_; }
  std::vector<RegEntry>& entries() { return entries_; }
  GridPos caret() const { return caret_; }
  void SetCaretCell(int column, int line);
  int edited() const { return edited_; }
  int current() const { return current_; }
  int refreshes() const { return refreshes_; }
  std::vector<uint16_t> ShownIndexes() const;

 private:
  bool layout();
  void redraw();
  void format(RegEntry& e);
  void fix_caret();
  // The shown entry whose value part holds the caret, -1 when none.
  int entry_at_caret() const;
  int next_shown(int from, int step) const;
  void caret_to_first(int index);
  void caret_to_last(int index);
  int entry_on_line(int line, int column) const;
  void read(RegEntry& e, bool& first_failure);

  std::vector<RegEntry> entries_;
  bool initialised_ = false;
  int current_ = -1, edited_ = -1;
  GridPos caret_;
  int refreshes_ = 0;
};
