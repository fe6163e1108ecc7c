/*
 * Turns requests, menu commands and updates into calls on one or two panes, which hold the top
 * address, unit and caret and do the drawing. Opening runs in steps: OnNewDocument parks the
 * wanted state, OnCreateViews starts the first pane from it, and AddPane later uses up the parked
 * second half. Most handlers act on the active pane through GetView(-1), while updates and colour
 * changes go to both. SaveState writes the panes' units and top addresses back to the environment.
 */
#include "debugger/windows/analysis/coverage/coverage_doc.h"

#include <algorithm>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/command_table.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/target/target_settings.h"

namespace {

inline constexpr int kDefaultColumns = 80, kDefaultLines = 25;
inline constexpr size_t kQueryTextLimit = 2048;
inline constexpr int32_t kRequestOpenRecord = 2;
inline constexpr int32_t kDocQueryLine = 3, kDocQueryAddress = 4;
// The in-circuit emulator's debug type.
inline constexpr int32_t kDebugTypeEmulator = 0;
inline constexpr int kCaretSlot = 1;

// One function shared by the documents. It is empty until SetScreenCells stores one, and make_pane
// then falls back to 80 by 25.
CCovDoc::ScreenCells& screen_cells() {
  static CCovDoc::ScreenCells cells;
  return cells;
}

// CMD COV_REF AUTO: a stop redraws the cells.
bool coverage_follows_stops() {
  CDebCore* core = DebGetCore();
  return core && core->setup().GetCoverageOption() != 0;
}

int run_body(int id) {
  const CommandRow* row = DebCommandRow(id);
  return row && row->body ? row->body(nullptr) : 0;
}

// A line of the file (none: the current source file) as an address;
// false without one.
bool line_address(int32_t line, uint32_t& out, const std::string& in_file = {}) {
  const char* file = in_file.empty() ? src_current_file() : in_file.c_str();
  if (!file || line <= 0) return false;
  const SourcePosition at{file, static_cast<uint32_t>(line)};
  deb_addr a{};
  if (line_to_addr(&at, &a, 1) != 1) return false;
  // The mask keeps the result inside the 24-bit space. The output is written only on success, so
  // callers test the result before using it.
  out = a.address & kCovLastAddress;
  return true;
}

}  // namespace

void CCovDoc::SetScreenCells(ScreenCells cells) { screen_cells() = std::move(cells); }

CCovDoc::CCovDoc() : CCmnDoc(kCoverageKind) {}

void CCovDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  first_open_ = true;
  address_ = 0;
  unit_ = 0;
  CovOpenState s;
  if (!argument || !DebCovOpenStateOf(*argument, s)) return;
  // A value counts only when its flag is set; otherwise the zeros set above stand. A unit other
  // than 0 or 1 is ignored too.
  if (s.flags & kCovHasAddress) address_ = s.address;
  if ((s.flags & kCovHasUnit) && (s.unit == 0 || s.unit == 1)) unit_ = s.unit;
  if ((s.flags & kCovHasSecond) && s.split_row > 0) {
    // The second pane does not exist yet, so its state waits here until AddPane takes it.
    second_pending_ = true;
    second_unit_ = s.second_unit == 1 ? 1 : 0;
    second_address_ = s.second_address;
    restore_split_ = s.split_row;
  }
}

// Builds a coloured pane and attaches it to the document, but leaves adding it to panes_ and
// giving it an address to the caller. A pane without a grid is dropped before AddView, so a
// failure leaves nothing attached.
std::shared_ptr<CCovView> CCovDoc::make_pane() {
  auto pane = std::make_shared<CCovView>();
  auto [columns, lines] = screen_cells() ? screen_cells()() : std::pair{kDefaultColumns, kDefaultLines};
  pane->SetGridSize(columns + 1, lines + 1);
  if (!pane->has_grid()) return nullptr;
  apply_colours(*pane);
  AddView(pane.get());
  return pane;
}

void CCovDoc::apply_colours(CCovView& pane) const {
  CDebCore* core = DebGetCore();
  if (!core) return;
  const uint32_t text = core->setup().GetWindowColor(kCoverageKind, 0),
                 back = core->setup().GetWindowColor(kCoverageKind, 1);
  pane.SetColor(0, text, back);
  // The caret slot is the text slot with its two colours swapped, so the cell that the pane marks
  // with slot 1 shows inverted.
  pane.SetColor(kCaretSlot, back, text);
}

bool CCovDoc::OnCreateViews() {
  auto pane = make_pane();
  if (!pane) return false;
  panes_.push_back(pane);
  active_ = pane.get();
  first_open_ = false;
  pane->Start(unit_, address_);
  return true;
}

// Needs the first pane in place, since an ordinary split copies from it. Returns null when there
// are two panes already.
std::shared_ptr<CCovView> CCovDoc::AddPane() {
  if (panes_.size() >= 2) return nullptr;
  auto pane = make_pane();
  if (!pane) return nullptr;
  if (second_pending_) {
    // Restored state is used once: after the second pane is closed, a new split copies the first
    // pane instead.
    second_pending_ = false;
    pane->Start(second_unit_, second_address_);
  } else {
    pane->CopyFrom(*panes_.front());
  }
  panes_.push_back(pane);
  active_ = pane.get();
  return pane;
}

void CCovDoc::RemovePane(const CCovView* pane) {
  auto it = std::find_if(panes_.begin(), panes_.end(), [pane](const auto& p) { return p.get() == pane; });
  // The last pane stays, so panes_ does not become empty here once the views exist.
  if (it == panes_.end() || panes_.size() == 1) return;
  // Detach before the erase, which gives up the document's share in the pane and makes the
  // iterator invalid.
  RemoveView(it->get());
  panes_.erase(it);
  if (active_ == pane) active_ = panes_.front().get();
}

// A pointer that is not among the panes is ignored, so active_ does not pick up a foreign pane.
void CCovDoc::SetActive(const CCovView* pane) {
  for (const auto& p : panes_)
    if (p.get() == pane) active_ = pane;
}

CCovView* CCovDoc::GetView(int index) {
  if (index == -1) {
    for (const auto& p : panes_)
      if (p.get() == active_) return p.get();
    return panes_.empty() ? nullptr : panes_.front().get();
  }
  return index >= 0 && index < pane_count() ? panes_[static_cast<size_t>(index)].get() : nullptr;
}

bool CCovDoc::close_without_memory() {
  if (DebInfoGetDebugType() != kDebugTypeEmulator) return false;
  // Starts at 1 so that only a successful call that reports 0 closes the windows; a failing call
  // leaves them open.
  int32_t mode = 1;
  if (cov_mem_mode_get(&mode) != 0 || mode != 0) return false;
  if (CDebCore* core = DebGetCore()) core->window_list().CloseKind(kCoverageKind);
  return true;
}

int CCovDoc::Update(const DebWindowUpdate& update) {
  CDebStateGuard guard;
  // An emulator without coverage memory has nothing to show.
  if (close_without_memory()) return 1;
  switch (update.event) {
    case 0:
    case kEventReload:
      // Discard first: the redraw that follows asks the engine for the row texts again.
      cov_discard_cache();
      UpdateAllViews();
      return 1;
    case kEventPc:
      if (!coverage_follows_stops()) return 0;
      UpdateAllViews();
      return 1;
    case kCovUpdateChanged: UpdateAllViews(); return 1;
    default: return 0;
  }
}

int CCovDoc::go_to(uint32_t address) {
  CCovView* pane = GetView(-1);
  if (!pane) return 0;
  pane->GoTo(address);
  return 1;
}

int CCovDoc::Control(DebWindowRequest& request) {
  CDebStateGuard guard;
  switch (request.kind) {
    case kRequestOpenRecord:
    case kCovOpenArgument: {
      CovOpenState s;
      if (!DebCovOpenStateOf(request, s) || !(s.flags & kCovHasAddress)) return 0;
      return go_to(s.address);
    }
    // GoTo masks the address, so a negative value wraps into the space: -1 becomes 0xFFFFFF.
    case kCovRequestAddress: return go_to(static_cast<uint32_t>(request.value));
    case kCovRequestLine: {
      uint32_t address = 0;
      return line_address(request.value, address, request.text) ? go_to(address) : 0;
    }
    case kCovRequestUnit: {
      CCovView* pane = GetView(-1);
      if (!pane || (request.value != 0 && request.value != 1)) return 0;
      pane->SetUnit(request.value);
      // SetUnit changes the layout but draws nothing, so the redraw has to come from here.
      UpdateAllViews();
      return 1;
    }
    default: return 0;
  }
}

int CCovDoc::Query(DebWindowQuery& query) {
  CCovView* pane = GetView(-1);
  if (!pane) return 0;
  if (query.code == kQuerySelectionText) {
    const std::string text = pane->SelectionText();
    if (text.empty()) return 0;
    // The cut counts characters, so a long selection may end in the middle of a row.
    query.text = text.substr(0, kQueryTextLimit);
    return 1;
  }
  if (query.code == kQueryDump) return 1;
  if (query.document && query.code == kDocQueryLine) {
    SourcePosition at{};
    if (addr_line_info(&at, pane->caret().address, 1) != 1) return 0;
    query.text = at.file ? at.file : "";
    query.value = static_cast<int32_t>(at.line);
    return 1;
  }
  if (query.code == kDocQueryAddress || query.code == kQuerySelection) {
    query.selection_kind = kSelectionAddress;
    query.address = pane->caret().address;
    return 1;
  }
  return 0;
}

int CCovDoc::Command(int32_t code, int32_t value, const char* text) {
  // The base class handles the code first and its result is what the caller gets; the panes then
  // take the colours from the setup.
  const int r = CCmnDoc::Command(code, value, text);
  if (code == kCommandColours)
    for (const auto& p : panes_) apply_colours(*p);
  if (code == kCommandColours) UpdateAllViews();
  return r;
}

int CCovDoc::SaveState() {
  CDebCore* core = DebGetCore();
  if (!core || panes_.empty()) return 0;
  // Starts from the stored view so that fields not set below keep their values.
  CoverageView v = core->emulator_environment().GetCoverageView();
  v.first_unit = panes_[0]->unit();
  v.first.address = panes_[0]->top();
  core->target_info().coverage_address = v.first;
  if (panes_.size() > 1) {
    v.second_unit = panes_[1]->unit();
    v.second.address = panes_[1]->top();
    // A split row of 0 stands for a single pane, and OnNewDocument restores a second one only
    // above 0. An unset position is therefore saved as 1.
    v.split_row = std::max(split_position_, 1);
    core->target_info().coverage_address2 = v.second;
  } else {
    v.split_row = 0;
  }
  core->emulator_environment().SetCoverageView(v);
  return 0;
}

int CCovDoc::OnCommand(int id) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  switch (id) {
    case kCmdCovRefresh:
      if (core) {
        // The code windows show the coverage too.
        core->window_list().RefreshAll(0);
        const DebWindowUpdate changed{kCovUpdateChanged, 0};
        core->window_list().ForEachOfKind(kKindAssembly, &changed);
        core->window_list().ForEachOfKind(kKindSource, &changed);
      }
      return 1;
    case kCmdCovJump: DebCmdEditJumpActive(nullptr); return 1;
    case kCmdCovSource: {
      CCovView* pane = GetView(-1);
      if (!core || !pane) return 1;
      DebWindowRequest show;
      show.kind = kRequestShowAddress;
      // The caret address has at most 24 bits, so it fits the signed value.
      show.value = static_cast<int32_t>(pane->caret().address);
      core->window_list().RequestKind(kKindSource, show);
      return 1;
    }
    case kCmdCovUnit16: DebCmdCoverageUnit16(nullptr); return 1;
    case kCmdCovUnit1: DebCmdCoverageUnit1(nullptr); return 1;
    case kCmdCovSettings:
    case kCmdCovAreas:
    case kCmdCovTotal:
    // A command without a table row or body does nothing, yet still counts as handled.
    case kCmdCovClear: run_body(id); return 1;
    default: return 0;
  }
}

bool CCovDoc::IsCommandEnabled(int id) const {
  // These two are enabled without asking the command table.
  if (id == kCmdCovClose || id == kCommandSplitWindow) return true;
  return DebIsCommandEnabled(id) != 0;
}

bool CCovDoc::IsCommandChecked(int id) const {
  // The cast is needed because GetView is not const; it only looks a pane up and changes nothing.
  const CCovView* pane = const_cast<CCovDoc*>(this)->GetView(-1);
  if (!pane) return false;
  return (id == kCmdCovUnit16 && pane->unit() == 0) || (id == kCmdCovUnit1 && pane->unit() == 1);
}

CCovWindowKind::CCovWindowKind(int32_t id)
    : CDebKindHolder(id, [](int32_t) { return std::make_unique<CCovDoc>(); }) {}

int CCovWindowKind::Request(DebWindowRequest& request) {
  // With a document open the request goes on to the base class; the cases below serve only the
  // closed window.
  if (FindDocument(nullptr)) return CDebKindHolder::Request(request);
  CovOpenState s;
  switch (request.kind) {
    case 0: OpenWindow({}, nullptr); return 1;
    case kCovRequestAddress:
      s.flags = kCovHasAddress;
      s.address = static_cast<uint32_t>(request.value) & kCovLastAddress;
      break;
    case kCovRequestLine:
      // A line that gives no address opens no window.
      if (!line_address(request.value, s.address)) return 0;
      s.flags = kCovHasAddress;
      break;
    default: return 1;
  }
  const DebWindowRequest argument = DebCovOpenRequest(s);
  OpenWindow({}, &argument);
  return 1;
}
