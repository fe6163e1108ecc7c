/*
 * Holds the registers in the engine's table order, shows them as flowing text and turns keys and
 * clicks into caret moves and register writes. A refresh reads values, marks changes, formats,
 * lays out and draws, in that order. Typing alters only an entry's edited copy; CommitEdit alone
 * writes it to the target. current_ is the register that navigation starts from, edited_ the one
 * being typed over or -1. An entry's index must stay equal to its engine index, since shown flags
 * and formatting go by it.
 */
#include "debugger/windows/main/register/register_view.h"

#include <algorithm>

#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/windows/bases/services/window_output.h"

namespace {

inline constexpr int32_t kRegisterKind = 0x1003;
// Keeps the shifts in OnChar in range: eight hexadecimal digits fill 32 bits, and eight bits fill
// a byte.
inline constexpr int kEditDigits = 8;

void show_messages() {
  if (CDebCore* core = DebGetCore()) core->messages().Output();
}

int digit_of(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

CRegView::CRegView() : CCmnView(0) {}

// A register that cannot be read gets the value 0 instead of keeping its old one. The flag is
// shared by all reads of one pass.
void CRegView::read(RegEntry& e, bool& first_failure) {
  uint32_t v = 0;
  if (reg_read_by_number(e.code, &v) != 0) {
    // Only the first failure of a pass is worth showing.
    if (first_failure) show_messages();
    else err_clear();
    first_failure = false;
    v = 0;
  }
  e.value = v;
}

void CRegView::CreateEntries(const std::vector<uint16_t>& selection) {
  entries_.clear();
  const int n = reg_count();
  bool first_failure = true;
  size_t next_listed = 0;
  for (int j = 0; j < n; ++j) {
    const RegisterRow* row = reg_descriptor(j);
    // Stopping, rather than skipping a row, keeps entry and engine indexes equal.
    if (!row) break;
    RegEntry e;
    e.code = row->id;
    e.name = std::string(row->name);
    e.mask = row->mask;
    e.edit_kind = kRegisterDisplay[j].display_class;
    read(e, first_failure);
    if (!selection.empty()) {
      reg_set_shown(j, 0);
      // A single walk through the list, so it must be ascending: {2, 5} shows registers 2 and 5,
      // while {5, 2} would show only 5, because 2 has gone by when its turn comes.
      if (next_listed < selection.size() && selection[next_listed] == j) {
        reg_set_shown(j, 1);
        ++next_listed;
      }
    }
    entries_.push_back(std::move(e));
  }
}

void CRegView::LoadColours() {
  CDebCore* core = DebGetCore();
  if (!core) return;
  const CDebSetup& s = core->setup();
  const ui::Colorref text = s.GetWindowColor(kRegisterKind, 0), back = s.GetWindowColor(kRegisterKind, 1);
  SetColor(kRegSlotPlain, text, back);
  SetColor(kRegSlotChanged, s.colours().register_change, back);
}

void CRegView::Initialise() {
  LoadColours();
  // Set before the refresh, because layout and redraw do nothing until then.
  initialised_ = true;
  Refresh(0);
}

void CRegView::format(RegEntry& e) {
  char buffer[64] = {};
  int prefix = 0;
  // The index comes from the entry's address, so e must be an element of entries_ and never a
  // copy.
  const auto index = static_cast<int>(&e - entries_.data());
  reg_format_line(index, e.editing ? e.edited : e.value, buffer, &prefix);
  e.text = buffer;
  e.prefix = prefix;
}

// A hint of 0 reads every shown register, a register code only that one, and kRegRedrawOnly none.
void CRegView::Refresh(int hint) {
  if (entries_.empty()) return;
  // Lets CommitEdit tell whether the window list's refresh reached this view.
  ++refreshes_;
  if (hint != kRegRedrawOnly) {
    bool shown_changed = false, first_failure = true, any_differs = false;
    int first_shown = -1;
    std::vector<uint32_t> old(entries_.size());
    std::vector<bool> read_now(entries_.size(), false);
    for (size_t i = 0; i < entries_.size(); ++i) {
      RegEntry& e = entries_[i];
      const bool shown = reg_get_shown(static_cast<int>(i)) != 0;
      if (shown && first_shown < 0) first_shown = static_cast<int>(i);
      if (shown != e.shown) shown_changed = true;
      old[i] = e.value;
      if ((hint == 0 || hint == e.code) && shown) {
        read(e, first_failure);
        read_now[i] = true;
        // e.shown still holds the state of the previous refresh here. If one register goes from 5
        // to 6 and another stays at 7, the next loop marks the first and clears the second's mark;
        // if none differs, the old marks stay.
        if (e.shown && old[i] != e.value) any_differs = true;
      }
    }
    // The host refreshes more than once after a stop: a pass that finds
    // every register as it was is the same stop again and keeps the marks.
    for (size_t i = 0; i < entries_.size(); ++i) {
      RegEntry& e = entries_[i];
      // A register just switched on has nothing to differ from.
      if (read_now[i] && (any_differs || !e.shown)) e.changed = e.shown && old[i] != e.value;
      e.shown = reg_get_shown(static_cast<int>(i)) != 0;
    }
    if (shown_changed) {
      current_ = first_shown;
      // Only a starting point: fix_caret, called by layout, moves it on to the first digit.
      caret_ = {0, 0};
    }
  }
  // Any refresh that lays out cancels an edit half typed.
  for (RegEntry& e : entries_) {
    e.editing = false;
    e.edited = e.value;
    format(e);
  }
  if (layout()) {
    CCmnView::SetSelection(0, nullptr, nullptr);
    edited_ = -1;
    redraw();
  }
}

// False before Initialise, without entries or in a window of no size. With a width of 20 and texts
// of 9 characters, two registers stand at columns 0 and 10; the third would begin at 20 and goes
// to the next row. Since rows move, the caret is put right each time.
bool CRegView::layout() {
  if (!initialised_) return false;
  int rows = 0;
  if (!DebLayoutRegisters(entries_, visible_columns(), visible_lines(), &rows)) return false;
  if (GetLineLimit() != rows) SetLineLimit(rows);
  fix_caret();
  return true;
}

void CRegView::redraw() {
  if (!initialised_) return;
  ClearGrid();
  int last_row = -1;
  for (const RegEntry& e : entries_) {
    if (!e.shown) continue;
    WriteText(e.column, e.row, e.text + "\n", e.changed ? kRegSlotChanged : kRegSlotPlain);
    last_row = std::max(last_row, e.row);
  }
  // With no register shown last_row is still -1, so every used row is written empty.
  for (int row = last_row + 1; row < used_lines(); ++row) WriteText(0, row, "\n");
  surface().invalidate(nullptr);
}

// Neither reads nor formats, so a half typed edit survives a change of size.
void CRegView::Resize(int width, int height) {
  RecalcLayout(width, height);
  if (layout()) {
    CCmnView::SetSelection(0, nullptr, nullptr);
    redraw();
  }
}

// Keeps the caret and the base class's selection start on the same cell.
void CRegView::SetCaretCell(int column, int line) {
  caret_ = {column, line};
  CCmnView::SetSelStart(column, line);
}

// The cell just past the last digit still counts as the register's, unlike in fix_caret and
// entry_on_line.
int CRegView::entry_at_caret() const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const RegEntry& e = entries_[i];
    if (e.shown && e.row == caret_.line && e.value_start() <= caret_.column && caret_.column <= e.value_end())
      return static_cast<int>(i);
  }
  return -1;
}

// Puts the caret on a digit of its row. With values in columns 4 to 11 and 17 to 24, a caret at 14
// goes to 17 and one at 40 goes to 24. This relies on entries of a row standing in ascending
// column order, as the layout leaves them.
void CRegView::fix_caret() {
  int line = std::min(caret_.line, std::max(GetLineLimit() - 1, 0));
  int column = caret_.column;
  const RegEntry* last = nullptr;
  bool placed = false;
  for (const RegEntry& e : entries_) {
    if (!e.shown || e.row != line) continue;
    if (e.value_start() <= column && column < e.value_end()) {
      placed = true;
      break;
    }
    // A caret on a name goes to that register's first digit.
    if (e.value_start() > column) {
      column = e.value_start();
      placed = true;
      break;
    }
    last = &e;
  }
  if (!placed && last) column = last->value_end() - 1;
  SetCaretCell(column, line);
  UpdateCaret();
}

// The entry at from is not itself examined, so -1 with step 1 finds the first shown register and
// the entry count with step -1 the last. Returns -1 when there is none.
int CRegView::next_shown(int from, int step) const {
  for (int i = from + step; i >= 0 && i < static_cast<int>(entries_.size()); i += step)
    if (entries_[static_cast<size_t>(i)].shown) return i;
  return -1;
}

// An index of -1 is ignored, so the caret stays put at either end of the list.
void CRegView::caret_to_first(int index) {
  if (index < 0) return;
  const RegEntry& e = entries_[static_cast<size_t>(index)];
  SetCaretCell(e.value_start(), e.row);
  current_ = index;
}

void CRegView::caret_to_last(int index) {
  if (index < 0) return;
  const RegEntry& e = entries_[static_cast<size_t>(index)];
  SetCaretCell(e.value_end() - 1, e.row);
  current_ = index;
}

// A column that lies on no value gives the line's last shown entry; -1 means the line has none.
int CRegView::entry_on_line(int line, int column) const {
  int last = -1;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const RegEntry& e = entries_[i];
    if (!e.shown || e.row != line) continue;
    if (e.value_start() <= column && column < e.value_end()) return static_cast<int>(i);
    last = static_cast<int>(i);
  }
  return last;
}

void CRegView::OnKey(RegKey key, bool shift) {
  const bool arrow = key == RegKey::kLeft || key == RegKey::kRight || key == RegKey::kUp || key == RegKey::kDown;
  if (key == RegKey::kOther || (arrow && shift)) return;
  const int at = entry_at_caret();
  if (at >= 0) current_ = at;
  const RegEntry* cur = at >= 0 ? &entries_[static_cast<size_t>(at)] : nullptr;
  // Digits to the right of the caret: for an eight-digit value 7 on the first digit and 0 on the
  // last.
  const int p = cur ? cur->value_end() - caret_.column - 1 : 0;
  switch (key) {
    case RegKey::kTab: caret_to_first(next_shown(current_, shift ? -1 : 1)); break;
    case RegKey::kEnter: {
      CommitEdit();
      int next = next_shown(current_, 1);
      // Enter wraps from the last register to the first; Tab does not.
      if (next < 0) next = next_shown(-1, 1);
      caret_to_first(next);
      break;
    }
    case RegKey::kEscape:
      if (edited_ >= 0) {
        RegEntry& e = entries_[static_cast<size_t>(edited_)];
        e.editing = false;
        e.edited = e.value;
        format(e);
        edited_ = -1;
        redraw();
      }
      break;
    case RegKey::kEnd: caret_to_first(next_shown(static_cast<int>(entries_.size()), -1)); break;
    case RegKey::kHome: caret_to_first(next_shown(-1, 1)); break;
    case RegKey::kLeft:
      // Left on the first digit goes on to the last digit of the register before; Right mirrors
      // this.
      if (cur && p < cur->length() - cur->prefix - 1)
        SetCaretCell(caret_.column - 1, caret_.line);
      else
        caret_to_last(next_shown(current_, -1));
      break;
    case RegKey::kRight:
      if (cur && p > 0)
        SetCaretCell(caret_.column + 1, caret_.line);
      else
        caret_to_first(next_shown(current_, 1));
      break;
    case RegKey::kUp:
    case RegKey::kDown: {
      const int line = caret_.line + (key == RegKey::kUp ? -1 : 1);
      const int found = line >= 0 ? entry_on_line(line, caret_.column) : -1;
      if (found >= 0) {
        const RegEntry& e = entries_[static_cast<size_t>(found)];
        // The line found may hold its value elsewhere, so the column moves to the nearest digit.
        const int column = std::clamp(caret_.column, e.value_start(), e.value_end() - 1);
        SetCaretCell(column, line);
        current_ = found;
      }
      break;
    }
    case RegKey::kOther: return;
  }
  CCmnView::SetSelection(0, nullptr, nullptr);
  // Leaving a register writes its pending edit; moving within it keeps the edit open.
  if (current_ != edited_) CommitEdit();
  fix_caret();
  EnsureVisible(1);
}

void CRegView::OnChar(char c) {
  const int digit = digit_of(c);
  if (digit < 0 && c != ' ') return;
  const int at = entry_at_caret();
  if (at < 0) return;
  RegEntry& e = entries_[static_cast<size_t>(at)];
  const int p = e.value_end() - caret_.column - 1;
  if (!e.editing) {
    // The other edit is written before edited_ and the copy are set, since the refresh that
    // follows a write resets edited_ and may read a new value.
    if (edited_ >= 0 && edited_ != at) CommitEdit();
    edited_ = at;
    e.edited = e.value;
  }
  current_ = at;
  if (p >= 0 && p < kEditDigits) {
    if (e.edit_kind == kEditBits) {
      const uint32_t bit = 1u << p;
      uint32_t byte = e.edited & 0xFF;
      // A blank flips the bit, and a digit sets it by its own lowest bit. With 0x05 and the caret
      // on bit 1, typing 1 gives 0x07. Only the low byte is kept.
      byte = c == ' ' ? byte ^ bit : (digit & 1) ? byte | bit : byte & ~bit;
      e.edited = byte;
      e.editing = true;
    } else if (e.edit_kind == kEditHex) {
      const uint32_t nibble = 0xFu << (4 * p);
      // With 0x12345678 and p = 2, typing A replaces the 6 and gives 0x12345A78; a blank inverts
      // that digit to 9 instead.
      const uint32_t typed = c == ' ' ? ~e.edited & nibble : static_cast<uint32_t>(digit) << (4 * p);
      e.edited = (e.edited & ~nibble) | typed;
      e.editing = true;
    }
  }
  if (e.editing) format(e);
  // On the last digit, or just past it, the edit is written and the caret goes to the next
  // register.
  if (p > 0) {
    SetCaretCell(caret_.column + 1, caret_.line);
    redraw();
  } else {
    CommitEdit();
    caret_to_first(next_shown(at, 1));
  }
  CCmnView::SetSelection(0, nullptr, nullptr);
  fix_caret();
  if (initialised_) EnsureVisible(1);
}

void CRegView::OnClick(int x, int y, bool shift) {
  OnLButtonDown(x, y, shift);
  OnLButtonUp();
  // The base class turned the point into a cell; fix_caret then moves it to a digit, so a click on
  // a name selects that register.
  caret_ = anchor();
  fix_caret();
  if (const int at = entry_at_caret(); at >= 0) current_ = at;
  if (current_ != edited_) CommitEdit();
}

void CRegView::CommitEdit() {
  if (edited_ < 0) return;
  RegEntry& e = entries_[static_cast<size_t>(edited_)];
  // Cleared first, so that a call coming back during the refresh finds no edit to write again.
  edited_ = -1;
  // A register that was entered but had no digit changed is not written.
  if (!e.editing) return;
  if (reg_write_by_number(e.code, e.edited) != 0) {
    show_messages();
    // A refused write drops what was typed and shows the last value read.
    e.edited = e.value;
  } else {
    uint32_t back = 0;
    if (reg_read_by_number(e.code, &back) != 0)
      err_clear();
    else
      e.edited = back;
    e.editing = false;
    // e.value still holds the value from before the write, so the refresh sees the difference and
    // marks the register as changed.
    const int before = refreshes_;
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
    // The list refreshes only what the engine flagged as changed.
    if (refreshes_ == before) Refresh(0);
    return;
  }
  e.editing = false;
  format(e);
  redraw();
}

void CRegView::EnsureVisible(int anchor_end) {
  CCmnView::EnsureVisible(anchor_end);
  redraw();
}

void CRegView::DumpView() {
  if (!initialised_) return;
  CCmnView::DumpView();
  for (const RegEntry& e : entries_)
    if (e.shown && e.changed) DebCmdWndRequest18(e.name);
}

// Reports the flags as of the last refresh, in ascending order.
std::vector<uint16_t> CRegView::ShownIndexes() const {
  std::vector<uint16_t> out;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].shown) out.push_back(static_cast<uint16_t>(i));
  return out;
}
