/*
 * Turns characters and numbers sent to the terminal into text and appends it to a shared grid.
 * Control formats a request into pending_, show_pending writes it out and empties it, then the
 * views are updated. The grid needs OnCreateViews first, which sizes and colours it.
 */
#include "debugger/windows/main/terminal/terminal_doc.h"

#include "debugger/core/object/core.h"
#include "debugger/core/state/values.h"
#include "debugger/core/windows/window_kind.h"

namespace {

// A function-local static is built at first use, so the setter works whatever the order of static
// initialisation.
CTermDoc::ScreenCells& screen_cells() {
  static CTermDoc::ScreenCells cells;
  return cells;
}

// Without a screen to ask, the grid of an 80 by 25 console.
inline constexpr int kDefaultColumns = 80, kDefaultLines = 25;

}  // namespace

void CTermDoc::SetScreenCells(ScreenCells cells) { screen_cells() = std::move(cells); }

CTermDoc::CTermDoc() : CCmnDoc(kTerminalKind), grid_(std::make_shared<CCmnView>(0)) {}

bool CTermDoc::OnCreateViews() {
  auto [columns, lines] = screen_cells() ? screen_cells()() : std::pair{kDefaultColumns, kDefaultLines};
  // The default 80 by 25 gives a grid of 81 by 26.
  grid_->SetGridSize(columns + 1, lines + 1);
  if (!grid_->has_grid()) return false;
  load_colours();
  return true;
}

void CTermDoc::load_colours() {
  CDebCore* core = DebGetCore();
  if (!core) return;
  grid_->SetColor(0, core->setup().GetWindowColor(kTerminalKind, 0), core->setup().GetWindowColor(kTerminalKind, 1));
}

int CTermDoc::Command(int32_t code, int32_t value, const char* text) {
  if (code == kCommandColours && grid_->has_grid()) {
    load_colours();
    grid_->surface().invalidate(nullptr);
  }
  return CCmnDoc::Command(code, value, text);
}

std::string DebTerminalCharacter(int32_t character) {
  // Only the low byte counts: 0x141 shows as "A".
  const auto c = static_cast<unsigned char>(character & 0xFF);
  if (c == '\n' || c == '\r' || c == '\t' || (c >= 0x20 && c <= 0x7E)) return std::string(1, static_cast<char>(c));
  return ".";
}

std::string DebTerminalValue(int32_t format, uint32_t value) {
  static constexpr uint32_t kSizes[] = {1, 2, 4};
  DebValue v = DebValue::InitInt(value, 1);
  v.SetInt(value);
  if (format >= 0 && format <= 2) v.SetSize(kSizes[format]);
  return v.Format();
}

void CTermDoc::show_pending() {
  if (pending_.empty()) return;
  // The writer blanks from the write position to the line's end at a line
  // end: a line feed right after a carriage return would blank the line
  // the return came back to. It ends the line where the return found it.
  const GridPos at = grid_->GetCaret();
  // With the caret at column 3 after "abc", a return records 3; the line feed then starts from
  // column 3, so "abc" is not blanked.
  if (pending_ == "\n" && after_return_) grid_->SetCaret(return_column_, at.line);
  // Any other text in between clears the flag.
  after_return_ = pending_ == "\r";
  // The position was read before the append moved the caret.
  if (after_return_) return_column_ = at.column;
  grid_->AppendText(pending_);
  pending_.clear();
  grid_->ShowCaretLine();
  grid_->surface().invalidate(nullptr);
}

int CTermDoc::Control(DebWindowRequest& r) {
  switch (r.kind) {
    case kTerminalCharacter: pending_ = DebTerminalCharacter(r.value); break;
    case kTerminalValue: pending_ = DebTerminalValue(r.mode, static_cast<uint32_t>(r.value)); break;
    default: return 0;
  }
  show_pending();
  UpdateAllViews();
  return 1;
}

int CTermDoc::Query(DebWindowQuery& q) {
  switch (q.code) {
    case kQuerySelectionText: {
      const std::string& sel = grid_->selected_text();
      if (!grid_->selection_shown() || sel.empty()) return 0;
      // At most 2048 bytes are handed out.
      q.text = sel.substr(0, 2048);
      return 1;
    }
    case kQueryDump: grid_->DumpView(); return 0;
    default: return 0;
  }
}
