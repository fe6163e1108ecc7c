/*
 * Keeps one or two panes over one memory cache and turns debugger events and requests into pane
 * movements. Opening takes two steps: OnNewDocument picks the start address and reads the memory
 * map, then OnCreateViews sizes the first pane and shows that address, or refuses if the first
 * step failed. Later, events arrive at Update, addressed requests at Control and menu commands at
 * OnCommand; moves to a given address go through the active pane. A failed engine call leaves
 * messages pending, which are dropped with err_clear because the return value already tells the
 * failure. While no window is open, CDAsmWindowKind turns a request into an open argument.
 */
#include "debugger/windows/main/disasm/disasm_doc.h"

#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/menu/watch_menu.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/windows/main/disasm/disasm_steps.h"

namespace {

// Built on first use, so it exists however early SetScreenCells is called. It stays empty until
// then, and OnCreateViews falls back to the default size.
CDAsmDoc::ScreenCells& screen_cells() {
  static CDAsmDoc::ScreenCells cells;
  return cells;
}

inline constexpr int kDefaultColumns = 80, kDefaultLines = 25;
inline constexpr int kBreakKindPlain = 1;
inline constexpr int kQueryTextLimit = 2048;
// The first number is the menu item that OnCommand switches. The second is never carried out here,
// only tested for being enabled, and it gates the first.
inline constexpr int kCommandCoverageDisplay = 35404, kCommandCoverageAvailable = 35466, kCommandActiveOnStop = 35409;

// The pop-up menu's commands that the core's bodies carry out, and the
// font dialog's.
struct CoreCommand {
  int id;
  int (*body)(const DebCmdRequest*);
};
constexpr CoreCommand kCoreCommands[] = {
    {35307, DebCmdLineAssemble},     {35318, DebCmdEditJump},          {35402, DebCmdGoToPC},
    {35567, DebCmdToggleBreakpoint}, {35581, DebCmdToggleBreakEnable}, {35561, DebCmdBreakSheet},
    {35437, DebCmdAddWatch},         {35610, DebCmdCallStack},         {kCommandActiveOnStop, DebCmdOptActivateOnStop},
    {35731, DebCmdWindowFont},
};

CDebSetup* setup() {
  CDebCore* core = DebGetCore();
  return core ? &core->setup() : nullptr;
}

// The address an open argument carries: the holder's own (kind 4, the
// address in the value) or a source window's open argument (kind 2, its
// kind bits in the start field) with kind bit 4.
inline constexpr int32_t kSourceOpenArgument = 2, kSourceArgAddress = 4;
// Leaves out untouched when it returns false. A kind 2 argument with 6 in start carries an
// address, since 6 & 4 is not 0; with 3 it does not. Kind 4 means an address only in an open
// argument: in Control the same number is kDisasmShowLine, so such a request must not be passed
// here.
bool argument_address(const DebWindowRequest& argument, uint32_t* out) {
  const bool ours = argument.kind == kOpenAtAddress;
  const bool source = argument.kind == kSourceOpenArgument && (argument.start & kSourceArgAddress) != 0;
  if (!ours && !source) return false;
  *out = static_cast<uint32_t>(argument.value);
  return true;
}

// The address of a line of the engine's current source file.
bool current_file_line_address(int32_t line, uint32_t* out) {
  const char* file = src_current_file();
  if (!file) return false;
  const SourcePosition position{file, static_cast<uint32_t>(line & 0xFFFF)};
  deb_addr at{};
  if (line_to_addr(&position, &at, 1) != 1) {
    err_clear();
    return false;
  }
  *out = at.address;
  return true;
}

}  // namespace

void CDAsmDoc::SetScreenCells(ScreenCells cells) { screen_cells() = std::move(cells); }

// The first pane exists from construction on, and RemovePane never takes the last one, so
// panes_.front() and active_ can be used without a null test.
CDAsmDoc::CDAsmDoc() : CCmnDoc(kDisasmKind) {
  panes_.push_back(std::make_shared<CDAsmView>(*this));
  active_ = panes_.front().get();
}

CDAsmView* CDAsmDoc::GetView(int index) const {
  return index >= 0 && index < pane_count() ? panes_[static_cast<size_t>(index)].get() : nullptr;
}

std::shared_ptr<CDAsmView> CDAsmDoc::AddPane() {
  if (pane_count() >= 2) return nullptr;
  const CDAsmView& first = *panes_.front();
  auto pane = std::make_shared<CDAsmView>(*this);
  pane->SetGridSize(first.columns(), first.lines());
  // The pane joins the list only once it has a grid, so a failed split leaves the document as it
  // was. The new pane does not become the active one here; that takes a SetActiveView call.
  if (!pane->has_grid()) return nullptr;
  pane->Initialise(first.top_address());
  pane->HScroll(kScrollThumbPosition, first.h_pos());
  panes_.push_back(pane);
  return pane;
}

void CDAsmDoc::RemovePane(const CDAsmView& pane) {
  if (pane_count() < 2) return;
  std::erase_if(panes_, [&pane](const auto& p) { return p.get() == &pane; });
  // The pane may already be destroyed at this point if the list held its last reference, so
  // nothing but its address is used.
  if (active_ == &pane) active_ = panes_.front().get();
}

// A pane that is not in the list is ignored, which keeps active_ pointing at a pane the document
// owns.
void CDAsmDoc::SetActiveView(CDAsmView& pane) {
  for (const auto& p : panes_)
    if (p.get() == &pane) active_ = &pane;
}

void CDAsmDoc::for_each_pane(void (*apply)(CDAsmView&)) {
  for (const auto& p : panes_) apply(*p);
}

void CDAsmDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  // An address in the argument wins; the program counter is asked for only when there is none.
  const bool at_address = argument && argument_address(*argument, &start_);
  if (!at_address && disasm_target().program_counter(&start_) != 0) {
    // A new window without a program counter opens at 0.
    err_clear();
    start_ = 0;
  }
  // This method has no result to return, so the failure is stored and OnCreateViews reports it by
  // refusing to create the view.
  open_failed_ = ResetMemory() != 0;
  if (open_failed_) err_clear();
}

bool CDAsmDoc::OnCreateViews() {
  if (open_failed_) return false;
  // The first pair of brackets fetches the callback, the second calls it. With no callback the
  // size is 80 by 25, and the grid below becomes 81 by 26.
  auto [columns, lines] = screen_cells() ? screen_cells()() : std::pair{kDefaultColumns, kDefaultLines};
  CDAsmView& first = *panes_.front();
  first.SetGridSize(columns + 1, lines + 1);
  if (!first.has_grid()) return false;
  first.Initialise(start_);
  return true;
}

bool CDAsmDoc::coverage_shown() const {
  const CDebSetup* s = setup();
  return s && s->display().assembly_coverage && disasm_target().coverage_available();
}

void CDAsmDoc::LoadCoverage(uint32_t top) {
  coverage_.clear();
  if (!coverage_shown()) return;
  // The range includes its last address: a top of 0x1000 gives 0x10D2 and 211 cells. Near the end
  // of the address space it is cut at the mask. The top itself must not lie above the mask, as
  // last - top is unsigned.
  const uint32_t last = std::min<uint32_t>(top + kCoverageSpan, CDAsmView::kAddressMask);
  // Cells start as unread, the same value GetLineFlags starts from, so those a failed read does
  // not reach are treated like cells never loaded.
  coverage_.assign(last - top + 1, kCellUnread);
  if (disasm_target().coverage_cells(top, last, coverage_.data()) != 0) err_clear();
  coverage_first_ = top;
}

// Collects the marks of one line by asking the target anew on each call; only coverage may come
// from the block LoadCoverage read. The address has to be masked already, because the program
// counter, scope and frame are masked before they are compared with it.
int CDAsmDoc::GetLineFlags(uint32_t address) {
  DisasmTarget& target = disasm_target();
  int flags = kLineInstruction;
  // Preset to plain, so a target that reports a breakpoint without setting its kind gives
  // kLineBreak.
  int32_t kind = kBreakKindPlain;
  switch (target.break_state(address, &kind)) {
    case 0: break;
    case -1: flags |= kLineBreakDisabled; break;
    default: flags |= kind != kBreakKindPlain ? kLineBreakSecond : kLineBreak; break;
  }
  uint32_t pc = 0;
  if (target.program_counter(&pc) == 0) {
    if ((pc & CDAsmView::kAddressMask) == address) flags |= kLinePc;
  } else {
    err_clear();
  }
  uint32_t scope = 0;
  if (target.scope_address(&scope) == 0) {
    if ((scope & CDAsmView::kAddressMask) == address) flags |= kLineScope;
  } else {
    err_clear();
  }
  if (uint32_t frame = 0; target.back_trace(&frame) && (frame & CDAsmView::kAddressMask) == address)
    flags |= kLineBackTrace;
  if (coverage_shown()) {
    uint8_t cell = kCellUnread;
    // The first test keeps the unsigned subtraction from wrapping. With 211 cells from 0x1000,
    // address 0x10D2 uses index 210, while 0x10D3 is outside the block and is read on its own.
    if (address >= coverage_first_ && address - coverage_first_ < coverage_.size())
      cell = coverage_[address - coverage_first_];
    else if (target.coverage_cells(address, address, &cell) != 0)
      err_clear();
    // A cell that was not measured gets neither flag, so unknown is kept apart from not executed.
    if (cov_is_measured(cell)) flags |= cov_is_hit(cell) ? kLineExecuted : kLineUnexecuted;
  }
  return flags;
}

void CDAsmDoc::ActivateFrame() {
  if (WindowFrameHost* host = DebGetWindowFrameHost()) host->ActivateFrame(*this);
}

// Leaves the focus alone when the source kind answers that it already shows the address. Without a
// core or a source kind there is nobody to ask, and the window is activated.
void CDAsmDoc::activate_unless_source_shows(uint32_t address) {
  if (CDebCore* core = DebGetCore())
    if (CDebWindowKind* source = core->window_list().Kind(kKindSource)) {
      DebWindowQuery query;
      query.code = kQueryAddressShown;
      query.address = address;
      if (source->Query(query) == 1) return;
    }
  ActivateFrame();
}

void CDAsmDoc::ShowAddress(uint32_t address, bool activate) {
  address &= CDAsmView::kAddressMask;
  // The top moves only when the address is out of sight, so showing a line that is already visible
  // does not scroll the pane.
  if (!active_->IsShown(address)) active_->SetTop(address);
  active_->GoTo(address);
  if (activate) activate_unless_source_shows(address);
}

// Differs from ShowAddress in two ways: the window is activated only if the source_active option
// is set, and the result tells whether the program counter's line is visible afterwards.
int CDAsmDoc::FollowAddress(uint32_t address) {
  address &= CDAsmView::kAddressMask;
  const CDebSetup* s = setup();
  const bool activate = s && s->display().source_active;
  if (!active_->IsShown(address)) {
    ShowAddress(address, activate);
  } else {
    active_->GoTo(address);
    if (activate) activate_unless_source_shows(address);
  }
  return active_->pc_shown() ? 1 : 0;
}

int CDAsmDoc::Update(const DebWindowUpdate& update) {
  DisasmTarget& target = disasm_target();
  uint32_t address = 0;
  switch (update.event) {
    case 0:
    case kEventBreaks:
    case kEventCoverageDisplay: for_each_pane([](CDAsmView& v) { v.Refresh(); }); return 1;
    case kEventReload:
      // The cache has to be emptied before the panes go back to their top addresses, or they would
      // decode the bytes held from before the reload.
      if (ResetMemory() != 0) {
        err_clear();
        return 0;
      }
      for_each_pane([](CDAsmView& v) { v.GoTo(v.top_address()); });
      if (target.program_counter(&address) != 0) {
        err_clear();
        return 0;
      }
      return FollowAddress(address);
    case kEventPc:
      if (target.program_counter(&address) != 0) {
        err_clear();
        for_each_pane([](CDAsmView& v) { v.Refresh(); });
        return 0;
      }
      FollowAddress(address);
      // FollowAddress moves just the active pane, but the marks may have changed in both, so both
      // are refreshed, and only after the move.
      for_each_pane([](CDAsmView& v) { v.Refresh(); });
      return 1;
    case kEventRegisters: return 1;
    case kEventFrame:
      if (target.scope_address(&address) != 0) {
        err_clear();
        return 0;
      }
      ShowAddress(address, true);
      for_each_pane([](CDAsmView& v) { v.Refresh(); });
      return 1;
    case kEventMemory:
      if (ResetMemory() != 0) {
        err_clear();
        return 0;
      }
      // The rows are decoded again from the top: lines whose length
      // changed cut the history there.
      for_each_pane([](CDAsmView& v) { v.GoTo(v.top_address()); });
      return 1;
    case kEventCoverage:
      // Ignored while coverage is hidden. kEventCoverageDisplay above has no such test, because
      // switching the display off must also redraw, to remove the marks.
      if (!coverage_shown()) return 0;
      for_each_pane([](CDAsmView& v) { v.Refresh(); });
      return 1;
    default: return 0;
  }
}

int CDAsmDoc::Command(int32_t code, int32_t value, const char* text) {
  // The base handles the command first and its result is the answer. New colours are then loaded
  // into the panes before the refresh that draws with them.
  const int result = CCmnDoc::Command(code, value, text);
  if (code == kCommandColours) for_each_pane([](CDAsmView& v) { v.LoadColours(); });
  if (code == kCommandColours || code == kRequestFont) for_each_pane([](CDAsmView& v) { v.Refresh(); });
  return result;
}

int CDAsmDoc::Control(DebWindowRequest& request) {
  switch (request.kind) {
    case kDisasmShowAddress:
    case kDisasmShowAddressToo: ShowAddress(static_cast<uint32_t>(request.value), true); return 1;
    case kDisasmFollowAddress: return FollowAddress(static_cast<uint32_t>(request.value));
    case kSourceOpenArgument: {
      uint32_t address = 0;
      if (!argument_address(request, &address)) return 0;
      ShowAddress(address, true);
      return 1;
    }
    case kDisasmShowLine: {
      uint32_t address = 0;
      if (!current_file_line_address(request.value, &address)) return 0;
      ShowAddress(address, true);
      return 1;
    }
    default: return 0;
  }
}

int CDAsmDoc::OnCommand(int id) {
  if (id == kCommandSplitWindow) return active_->OnCommand(id) ? 1 : 0;
  for (const CoreCommand& c : kCoreCommands)
    if (c.id == id) {
      c.body(nullptr);
      return 1;
    }
  if (id != kCommandCoverageDisplay) return 0;
  CDebSetup* s = setup();
  if (!s) return 0;
  s->display().assembly_coverage = s->display().assembly_coverage ? 0 : 1;
  // Sends itself the event that refreshes the panes, so the switch is visible at once.
  return Update({kEventCoverageDisplay, 0});
}

bool CDAsmDoc::IsCommandEnabled(int id) const {
  if (id == kCommandSplitWindow) return true;
  if (id == kCommandCoverageDisplay) return DebIsCommandEnabled(kCommandCoverageAvailable) && DebIsCommandEnabled(id);
  return DebIsCommandEnabled(id) != 0;
}

bool CDAsmDoc::IsCommandChecked(int id) const {
  const CDebSetup* s = setup();
  if (!s) return false;
  if (id == kCommandActiveOnStop) return s->display().source_active != 0;
  if (id == kCommandCoverageDisplay)
    return DebIsCommandEnabled(kCommandCoverageAvailable) && s->display().assembly_coverage != 0;
  return false;
}

void CDAsmDoc::OnActivateArgument(const DebWindowRequest& argument) {
  // An argument without an address leaves the display where it is.
  if (uint32_t address = 0; argument_address(argument, &address)) ShowAddress(address, true);
}

int CDAsmDoc::Query(DebWindowQuery& query) {
  CDAsmView& v = *active_;
  switch (query.code) {
    case kQuerySelectionText:
      if (!v.selection_shown() || v.selected_text().empty()) return 0;
      query.text = v.selected_text().substr(0, kQueryTextLimit);
      query.selection_kind = kSelectionAddress;
      return 1;
    case kQuerySelection: {
      // The core's run and break commands act on the anchor's line; its
      // source line goes with it when it has one.
      query.selection_kind = kSelectionAddress;
      query.address = v.anchor_address();
      SourcePosition position{};
      // Without a source line, value and name keep what the caller put in, and the query still
      // succeeds with the address alone.
      if (addr_line_info(&position, v.anchor_address(), 1)) {
        query.value = static_cast<int32_t>(position.line);
        if (position.file) query.name = position.file;
      }
      return 1;
    }
    case kQueryAnchor:
    case kQueryAnchorAddress: query.address = v.anchor_address(); return 1;
    case kQueryDump: for_each_pane([](CDAsmView& pane) { pane.DumpView(); }); return 1;
    // This is the answer CCodeViewQuery gets when the disassembly window is the active one.
    case kRequestStepUnit: query.value = kStepInstruction; return 1;
    default: return 0;
  }
}

int CDAsmDoc::SaveState() {
  // With two panes, the top of the active one is what is stored.
  if (CDebSetup* s = setup()) s->display().assembly_address = deb_addr{active_->top_address(), 0, 0};
  return 0;
}

CDAsmWindowKind::CDAsmWindowKind(int32_t id)
    : CDebKindHolder(id, [](int32_t) { return std::make_unique<CDAsmDoc>(); }) {}

int CDAsmWindowKind::Request(DebWindowRequest& request) {
  // With a window open the base deals with the request. The code below runs only without one and
  // has to carry the address into the opening.
  if (FindDocument(nullptr)) return CDebKindHolder::Request(request);
  DebWindowRequest open;
  open.kind = kOpenAtAddress;
  switch (request.kind) {
    // No argument is passed, so OnNewDocument starts at the program counter, or at 0 if it cannot
    // be read.
    case 0: OpenWindow({}, nullptr); return 1;
    case kDisasmShowAddress:
      open.value = request.value;
      OpenWindow({}, &open);
      return 1;
    case kDisasmFollowAddress: open.value = request.value; return OpenWindow({}, &open);
    case kDisasmShowLine: {
      uint32_t address = 0;
      if (!current_file_line_address(request.value, &address)) return 0;
      // The line number in the caller's request is replaced by the address found for it.
      request.value = static_cast<int32_t>(address);
      open.value = request.value;
      OpenWindow({}, &open);
      return 1;
    }
    default: return 1;
  }
}
