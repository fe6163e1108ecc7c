#include "debugger/windows/main/disasm/disasm_view.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "debugger/core/object/core.h"
#include "debugger/core/state/values.h"
#include "debugger/core/state/var_table.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/services/window_output.h"
#include "debugger/windows/main/disasm/disasm_doc.h"
#include "debugger/windows/main/disasm/disasm_steps.h"

namespace {

inline constexpr int kMargin = 4;
inline constexpr int kCodeColumns = 8;
inline constexpr int kCommandGo = 35550, kCommandBreak = 35567;
inline constexpr uint32_t kErrNotAddress = 17, kErrRegisterVariable = 35;
inline constexpr uint32_t kDropFlags = 0x10000000;
inline constexpr const char* kWordDelimiters = " [](){}<>+-*=/:;!\"#$%&'\\~|,.?^@ \t\n";

int slot_of(int flags) {
  if (flags & kLinePc) return kSlotPc;
  if (flags & kLineScope) return kSlotScope;
  if (flags & kLineBackTrace) return kSlotBackTrace;
  if (flags & kLineExecuted) return kSlotExecuted;
  if (flags & kLineUnexecuted) return kSlotUnexecuted;
  return kSlotPlain;
}

void show_messages() {
  if (CDebCore* core = DebGetCore()) core->messages().Output();
}

}  // namespace

CDAsmView::CDAsmView(CDAsmDoc& doc) : CCmnView(kMargin), doc_(doc) { set_word_delimiters(kWordDelimiters); }

void CDAsmView::LoadColours() {
  CDebCore* core = DebGetCore();
  if (!core) return;
  const CDebSetup& setup = core->setup();
  const ui::Colorref text = setup.GetWindowColor(kDisasmKind, 0), back = setup.GetWindowColor(kDisasmKind, 1);
  const SetupColours& c = setup.colours();
  SetColor(0, text, back);
  SetColor(kSlotPlain, text, back);
  SetColor(kSlotPc, text, c.source_pc);
  SetColor(kSlotScope, text, c.source_scope);
  SetColor(kSlotBackTrace, text, c.source_back_trace);
  SetColor(kSlotExecuted, c.source_executed, back);
  SetColor(kSlotUnexecuted, c.source_unexecuted, back);
}

void CDAsmView::Initialise(uint32_t start) {
  LoadColours();
  flags_.assign(static_cast<size_t>(std::max(lines(), 0)), 0);
  top_ = next_ = anchor_addr_ = sel_end_addr_ = start & kAddressMask;
  history_.Clear();
  initialised_ = true;
  Refresh();
}

void CDAsmView::Refresh() {
  if (!initialised_ || !has_grid()) return;
  if (static_cast<int>(flags_.size()) < lines()) flags_.resize(static_cast<size_t>(lines()), 0);
  pc_shown_ = false;
  uint32_t current = top_;
  int j = std::max(history_.Find(top_), 0);
  SetLineLimit(lines());
  doc_.LoadCoverage(top_);
  // One row more than fits, for the partly shown last one.
  const int last_row = std::min(visible_lines(), lines() - 1);
  int rows = 0;
  while (rows <= last_row) {
    const int length = format_line(rows, current);
    ++rows;
    j = history_.Record(j, current) + 1;
    const uint64_t after = uint64_t{current} + static_cast<uint64_t>(length);
    if (after > kAddressMask) {
      current = 0;
      err_clear();
      break;
    }
    current = static_cast<uint32_t>(after);
  }
  formatted_ = rows;
  if (rows == 0) top_ = current;
  history_.Record(j, current);
  top_index_ = history_.Find(top_, true);
  for (int row = rows; row <= last_row; ++row) {
    WriteText(0, row, "\n", kSlotPlain);
    flags_[static_cast<size_t>(row)] = 0;
  }
  next_ = current;
  update_thumb();
  surface().scroll_bars_changed();
  UpdateCaret();
  surface().invalidate(nullptr);
  if (err_count() > 0) show_messages();
}

int CDAsmView::format_line(int row, uint32_t address) {
  uint8_t bytes[kRowBytes] = {};
  int count = kRowBytes;
  const bool read = doc_.ReadMemory(bytes, address, &count) == 0;
  std::string text = "???";
  int length = 0;
  if (read && count > 0) {
    std::string decoded;
    int32_t decoded_length = 0;
    if (disasm_target().decode(address, bytes, count, decoded, &decoded_length) == 0) {
      text = decoded;
      length = decoded_length & 0xFFFF;
      count = std::min(length, kRowBytes);
    }
  }
  std::string code;
  for (int k = 0; k < kCodeColumns; ++k) {
    char cell[3] = "  ";
    if (k < count) {
      if (read)
        std::snprintf(cell, sizeof cell, "%02X", bytes[k]);
      else
        cell[0] = cell[1] = '?';
    }
    code += cell;
  }
  char head[8];
  std::snprintf(head, sizeof head, "%06X", address & kAddressMask);
  const int flags = doc_.GetLineFlags(address);
  if (flags & kLinePc) pc_shown_ = true;
  WriteText(0, row, std::string(head) + ": " + code + " " + text + "\n", slot_of(flags));
  flags_[static_cast<size_t>(row)] = flags;
  return length > 0 ? length : 1;
}

void CDAsmView::update_thumb() {
  const int n = history_.size();
  if (top_ == next_ || top_index_ <= 0 || n < 2) {
    thumb_ = 0;
  } else if (top_index_ >= n - 1) {
    thumb_ = kThumbRange;
  } else {
    const int64_t t = int64_t{top_index_} * kThumbRange / (n - 1);
    thumb_ = static_cast<int>(std::clamp<int64_t>(t, 1, kThumbRange - 1));
  }
}

bool CDAsmView::LineAddress(int rows, uint32_t* out, bool keep_top) const {
  if (history_.empty() || top_index_ < 0) return false;
  const int position = std::clamp(top_index_ + rows, 0, history_.size() - 1);
  if (history_.IsWrap(position)) {
    if (keep_top) {
      *out = top_;
      return false;
    }
    *out = DisasmHistory::kWrapped;
    return true;
  }
  *out = history_.at(position);
  return true;
}

void CDAsmView::VScroll(int code, int thumb) {
  if (top_ == next_ || history_.empty()) return;
  uint32_t address = top_;
  int position = -1;
  switch (code) {
    case kScrollLineUp: LineAddress(-1, &address, true); break;
    case kScrollLineDown: LineAddress(1, &address, true); break;
    case kScrollPageUp: LineAddress(-visible_lines(), &address, true); break;
    case kScrollPageDown: LineAddress(visible_lines(), &address, true); break;
    case kScrollTop: position = 0; break;
    case kScrollBottom: position = history_.size() - 1; break;
    case kScrollThumbPosition:
      position = static_cast<int>(int64_t{std::clamp(thumb, 0, kThumbRange)} * (history_.size() - 1) / kThumbRange);
      break;
    default: return;
  }
  if (position >= 0) {
    if (history_.IsWrap(position))
      history_.LastValid(&address);
    else
      address = history_.at(position);
  }
  if (address == top_) return;
  top_ = address;
  Refresh();
}

void CDAsmView::GoTo(uint32_t address) {
  address &= kAddressMask;
  if (history_.Find(address) < 0) {
    top_ = next_ = address;
    history_.Clear();
  }
  anchor_addr_ = sel_end_addr_ = address;
  CCmnView::SetSelection(0, nullptr, nullptr);
  Refresh();
}

bool CDAsmView::IsShown(uint32_t address) const {
  // A pane with no lines yet (no frame has sized it) shows nothing.
  if (address < top_ || visible_lines() <= 0) return false;
  uint32_t last = next_;
  const int position = top_index_ + visible_lines() - 1;
  if (top_index_ >= 0 && position < history_.size()) last = history_.at(position);
  return address <= last;
}

void CDAsmView::ScrollTo(uint32_t address, int column) {
  const int position = history_.Find(address);
  const int rows = visible_lines();
  if (position < 0 || address < top_) {
    top_ = address;
  } else if (top_index_ >= 0 && position >= top_index_ + rows - 1) {
    top_ = history_.at(std::max(position - rows + 1, top_index_));
  }
  const int h = h_pos();
  if (column < h)
    HScroll(kScrollThumbPosition, column);
  else if (column > h + visible_columns() - 1)
    HScroll(kScrollThumbPosition, column - visible_columns() + 1);
  Refresh();
}

uint32_t CDAsmView::row_address_or_last(int row) const {
  uint32_t address = top_;
  if (!LineAddress(row, &address, false)) return top_;
  if (address == DisasmHistory::kWrapped) history_.LastValid(&address);
  return address;
}

void CDAsmView::SetSelStart(int column, int line) {
  CCmnView::SetSelStart(column, line);
  anchor_addr_ = row_address_or_last(line);
}

void CDAsmView::SetSelEnd(int column, int line) {
  CCmnView::SetSelEnd(column, line);
  sel_end_addr_ = row_address_or_last(line);
}

GridPos CDAsmView::cell_of(uint32_t address, int column) const {
  const int position = history_.Find(address);
  if (position >= 0 && top_index_ >= 0 && position >= top_index_ && address < next_)
    return {column, position - top_index_};
  return address < top_ ? GridPos{0, 0} : GridPos{columns() - 1, std::max(visible_lines() - 1, 0)};
}

void CDAsmView::SetSelection(int on, const GridPos* anchor, const GridPos* end) {
  if (on && anchor && end) {
    // Cells of rows now on screen name the lines they show.
    anchor_addr_ = row_address_or_last(anchor->line);
    sel_end_addr_ = row_address_or_last(end->line);
  }
  const GridPos a = cell_of(anchor_addr_, anchor ? anchor->column : this->anchor().column);
  const GridPos e = cell_of(sel_end_addr_, end ? end->column : selection_end().column);
  CCmnView::SetSelection(on, &a, &e);
  Refresh();
}

int CDAsmView::IsInSelection(int column, int grid_line) const {
  if (!selection_shown() || grid_line < 0 || grid_line >= formatted_) return 0;
  uint32_t address = 0;
  if (!LineAddress(grid_line, &address, false) || address == DisasmHistory::kWrapped) return 0;
  auto first = std::tuple{anchor_addr_, anchor().column}, last = std::tuple{sel_end_addr_, selection_end().column};
  if (last < first) std::swap(first, last);
  const auto cell = std::tuple{address, column};
  return first <= cell && cell < last ? 1 : 0;
}

void CDAsmView::EnsureVisible(int anchor_end) {
  if (anchor_end)
    ScrollTo(anchor_addr_, anchor().column);
  else
    ScrollTo(sel_end_addr_, selection_end().column);
}

void CDAsmView::OnKey(GridKey key, bool shift) {
  if (key == GridKey::kOther) return;
  const bool selecting = selection_shown();
  bool moves_end = selecting && shift;
  if (selecting && !shift) {
    const bool end_later = std::tuple{sel_end_addr_, selection_end().column} > std::tuple{anchor_addr_, anchor().column};
    const bool forward = key == GridKey::kRight || key == GridKey::kDown;
    moves_end = forward == end_later;
  }
  uint32_t address = moves_end ? sel_end_addr_ : anchor_addr_;
  int column = moves_end ? selection_end().column : anchor().column;
  int position = std::max(history_.Find(address), 0);
  switch (key) {
    case GridKey::kRight:
      if (++column >= columns()) column = 0, ++position;
      break;
    case GridKey::kLeft:
      if (--column < 0) {
        if (position > 0)
          column = columns() - 1, --position;
        else
          column = 0;
      }
      break;
    case GridKey::kDown: ++position; break;
    case GridKey::kUp: --position; break;
    case GridKey::kOther: return;
  }
  if (!history_.empty()) {
    position = std::clamp(position, 0, history_.size() - 1);
    if (!history_.IsWrap(position)) address = history_.at(position);
  }
  ScrollTo(address, column);
  const int row = std::max(history_.Find(address) - top_index_, 0);
  if (shift) {
    SetSelEnd(column, row);
    sel_end_addr_ = address;
    SetSelection(1, nullptr, nullptr);
  } else {
    SetSelStart(column, row);
    anchor_addr_ = sel_end_addr_ = address;
    CCmnView::SetSelection(0, nullptr, nullptr);
    Refresh();
  }
  UpdateHScrollBar();
}

void CDAsmView::OnMousePress(int x, int y, bool shift) {
  const int column = x / char_width(), row = y / line_height();
  if (column < kMarginBreakColumns) {
    press_ = column < kMarginRunColumns ? 1 : 2;
    pressed_row_ = row;
    return;
  }
  press_ = 0;
  // The line under the pointer is named before the grid makes it visible.
  const GridPos cell = PointToCell(std::max(x, margin() * char_width()), y);
  (shift ? sel_end_addr_ : anchor_addr_) = row_address_or_last(cell.line);
  OnLButtonDown(std::max(x, margin() * char_width()), y, shift);
}

void CDAsmView::OnMouseRelease(int x, int y) {
  if (press_ == 0) {
    OnLButtonUp();
    return;
  }
  const int column = x / char_width(), row = y / line_height();
  const int pressed = press_;
  press_ = 0;
  if (row != pressed_row_) return;
  if (pressed == 1 && column >= 0 && column < kMarginRunColumns) run_click(row);
  if (pressed == 2 && column >= kMarginRunColumns && column < kMarginBreakColumns) break_click(row);
}

void CDAsmView::run_click(int row) {
  DisasmTarget& target = disasm_target();
  uint32_t address = 0;
  if (!target.command_enabled(kCommandGo) || row >= formatted_ || !LineAddress(row, &address, true)) return;
  uint32_t pc = 0;
  const bool pc_known = target.program_counter(&pc) == 0;
  if (!pc_known) err_clear();
  if (pc_known && (pc & kAddressMask) == address)
    target.step_at_pc();
  else
    target.run_to(address);
}

void CDAsmView::break_click(int row) {
  DisasmTarget& target = disasm_target();
  uint32_t address = 0;
  if (!target.command_enabled(kCommandBreak) || row >= formatted_ || !LineAddress(row, &address, true)) return;
  int32_t kind = 0;
  const int result = target.break_state(address, &kind) != 0 ? target.cancel_break(address) : target.set_break(address);
  if (result != 0) show_messages();
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  // The list refreshes only what the engine flagged as changed; this row
  // must show the new state whatever the target reported.
  Refresh();
}

int CDAsmView::Drop(const std::string& dropped) {
  const size_t first = dropped.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return 0;
  const std::string text = dropped.substr(first, dropped.find_last_not_of(" \t\r\n") - first + 1);
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  CDebVarTable& variables = core->var_table();
  uint32_t flags = kDropFlags;
  const int handle = variables.Add(text, flags, nullptr);
  const uint32_t cls = (flags & kVarClassMask) >> 16;
  bool found = false;
  deb_addr at{};
  if (variables.ClassOf(handle) != kVarInvalid && cls >= 1 && cls <= 5) {
    if (variables.IsRegisterVariable(handle)) {
      variables.Remove(handle);
      err_clear();
      err_push(kErrRegisterVariable);
      show_messages();
      return 0;
    }
    found = variables.GetValue(handle, flags, at) == 1;
  }
  if (variables.ClassOf(handle) != kVarInvalid) variables.Remove(handle);
  if (!found) found = variables.ResolveAddress(text, at) == 1;
  if (!found) {
    err_clear();
    err_push(kErrNotAddress);
    show_messages();
    return 0;
  }
  const uint32_t address = at.address & kAddressMask;
  if (!IsShown(address)) top_ = address;
  GoTo(address);
  return 1;
}

void CDAsmView::Resize(int width, int height) {
  client_width_ = std::max(width, 0);
  client_height_ = std::max(height, 0);
  const int rows = visible_lines(), cols = visible_columns();
  RecalcLayout(width, height);
  const bool grew = visible_lines() > rows || visible_columns() > cols;
  if (static_cast<int>(flags_.size()) < lines()) flags_.resize(static_cast<size_t>(lines()), 0);
  if (grew) {
    Refresh();
    UpdateHScrollBar();
  }
}

void CDAsmView::DumpView() {
  if (!has_grid() || !initialised_) return;
  // Cells cut by the client area's edges count, as painting draws them.
  const int width = std::clamp((client_width_ + char_width() - 1) / char_width() - margin(), 0, columns());
  const int counted = std::clamp((client_height_ + line_height() - 1) / line_height(), 0, lines());
  char text[96];
  std::snprintf(text, sizeof text, "Width:%d,Column:%d", width, counted);
  DebCmdWndRequest18(text);
  std::snprintf(text, sizeof text, "Caret(%d:%d)", anchor().column, anchor().line);
  DebCmdWndRequest18(text);
  if (selection_shown()) {
    std::snprintf(text, sizeof text, "Select(%d:%d)-(%d:%d)", anchor().column, anchor().line,
                  selection_end().column, selection_end().line);
    DebCmdWndRequest18(text);
  } else {
    DebCmdWndRequest18("");
  }
  for (int row = 0; row + 1 < counted; ++row) {
    const int f = row_flags(row);
    std::string prefix = "   ";
    if (f & kLineInstruction) {
      prefix[0] = f & kLinePc ? '*' : ' ';
      prefix[1] = f & (kLineBreakOther | kLineBreak | kLineBreakSecond) ? 'E' : f & kLineBreakDisabled ? 'D' : ' ';
      prefix[2] = f & kLineScope ? '=' : ':';
    }
    DebCmdWndRequest17(prefix);
    DebCmdWndRequest18(GetGridText(h_pos(), row, std::min(width, columns() - h_pos())));
  }
}
