/*
 * Runs the commands that open or steer the debug windows and their dialogs. Small shared helpers
 * do the common work: each takes a window kind, a dialog or a display option, holds a
 * CDebStateGuard for its whole run, and reaches the windows through the core's window list, which
 * is null without a core. Commands that need more, such as going to a definition or opening the
 * real-time memory window, first gather a name or the set areas and then send one request. Most
 * results are 0 even when nothing happened; -1 or an error code comes from the go-to commands and
 * from memory pages not enabled now.
 */
#include "debugger/core/menu/view_menu.h"

#include <string>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/dialogs/register_dialogs.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/dialogs/jump_dialog.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/pages/page_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/target/target_settings.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr uint32_t kRegisterPc = 0x4006;
inline constexpr uint32_t kErrNoSymbol = 17, kErrNoLine = 517;
// The sheet's fill and copy pages exist while their commands are allowed.
inline constexpr int kCommandFill = 35431, kCommandCopy = 35432;
inline constexpr int32_t kShowLineValue = 1;
// An area whose address reads as this value is not set; address 0 is an ordinary, set area.
inline constexpr uint32_t kRealtimeAreaUnset = 0xFFFFFFFF;
inline constexpr int32_t kCmdRealtimeAreaPage = 35743;
inline constexpr int32_t kEventCoverageDisplay = 35;  // the windows' and the pages' alike  // the show-line request's second word, as the file open sends it

CDebWindowList* window_list() {
  CDebCore* core = DebGetCore();
  return core ? &core->window_list() : nullptr;
}

int open_kind(int32_t kind) {
  CDebStateGuard guard;
  if (CDebWindowList* list = window_list()) list->OpenKind(kind);
  return 0;
}

int show_modeless(CDebDialogSet::Member m, bool centred) {
  CDebStateGuard guard;
  CDebDialogSet& set = DebDialogSet();
  if (!set.created()) {
    // The call stack has no dialog outside a session; the others are
    // made on first use.
    if (m == CDebDialogSet::kCallStack) return 0;
    set.CreateAll();
  }
  set.Show(m, centred);
  return 0;
}

// A window of the kind brought to the front when one is open, else the
// jump dialog asked for the address it opens at.
int view_at_address(int32_t kind) {
  CDebStateGuard guard;
  CDebWindowList* list = window_list();
  if (!list) return 0;
  // The jump dialog comes up only when no window of the kind could be brought to the front.
  if (list->BringToFront(kind)) return 0;
  bus_status_clear(0);
  CJumpDlg d(CJumpDlg::kAddress, kind);
  d.DoModal();
  return 0;
}

// The switch's new value: word 2 when given, the opposite with no request,
// unchanged with a request without it.
int option_switch(int32_t WindowDisplay::*word, const DebCmdRequest* request) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  // The member pointer lets one body serve several options, and the reference reaches into the
  // set-up itself, so the assignments below change the stored setting directly.
  int32_t& w = core->setup().display().*word;
  // Any non-zero value is stored as 1: a request with value 5 switches the option on as 1.
  if (request_has(request, kRequestValue)) w = request->value != 0;
  else if (!request) w = !w;
  return 0;
}

// Changes the unit while keeping the view near its present place: it asks the window for its top
// and base address, realigns the top to the new unit and sends both in one request.
int memory_unit(int32_t unit) {
  CDebStateGuard guard;
  CDebWindowList* list = window_list();
  if (!list) return 0;
  if (!list->HasWindowKind(kKindMemory)) list->OpenKind(kKindMemory);
  CDebWindowKind* k = list->Kind(kKindMemory);
  DebWindowQuery view;
  view.code = kQueryMemoryView;
  view.document = 1;
  // Without an answered query there is no top address to align, so the unit stays unchanged.
  if (!k || k->Query(view) != 1) return 0;
  DebWindowRequest r;
  r.kind = kRequestMemoryUnit;
  r.value = unit;
  r.start = static_cast<int32_t>(DebAlignMemoryTop(view.address, static_cast<uint32_t>(view.value), unit));
  k->Request(r);
  // The update follows the request, so the memory windows are told once the new unit has been
  // sent.
  DebWindowUpdate u;
  list->ForEachOfKind(kKindMemory, &u);
  return 0;
}

// The user's answer to the dialog is dropped: OK and Cancel both give 0.
int modal(const char* name, int page) {
  CDebStateGuard guard;
  ide::DialogRequest d;
  d.name = name;
  d.page = page;
  DebShowDialog(d);
  return 0;
}

// The memory-operation sheet opened on a page it does not have shows
// nothing.
int memory_sheet(int page, int command) {
  // Command 0 means a page without a command of its own, which skips the check; the fill and copy
  // pages give -1 when their command is disabled.
  if (command != 0 && !DebIsCommandEnabled(command)) return -1;
  return modal(kMemoryOperationSheet, page);
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Needed before substr, which throws when its start is npos; a text of blanks alone gives an
  // empty string.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

uint32_t DebAlignMemoryTop(uint32_t top, uint32_t base, int32_t unit) {
  // A unit outside the table counts as size 1, which leaves the top as it is, just like bits and
  // bytes.
  const uint32_t size = unit >= 0 && unit < static_cast<int32_t>(std::size(kUnitSizes)) ? kUnitSizes[unit] : 1;
  // Rounds down in steps counted from the base, not from 0. With top 0x1007, base 0x1002 and words
  // of 4 bytes, the distance 5 becomes 4 and the result is 0x1006. A top below the base wraps in
  // unsigned arithmetic and still rounds down, because the sizes are powers of two: top 0x1000
  // with the same base gives 0x0FFE.
  return (top - base) / size * size + base;
}

int DebCmdLineAssemble(const DebCmdRequest*) { return show_modeless(CDebDialogSet::kLineAssemble, true); }
int DebCmdMemoryEdit(const DebCmdRequest*) { return show_modeless(CDebDialogSet::kMemoryEdit, true); }
int DebCmdMemoryCompare(const DebCmdRequest*) { return show_modeless(CDebDialogSet::kMemoryCompare, true); }
int DebCmdMemorySearch(const DebCmdRequest*) { return show_modeless(CDebDialogSet::kMemorySearch, true); }
int DebCmdCallStack(const DebCmdRequest*) { return show_modeless(CDebDialogSet::kCallStack, false); }

int DebCmdViewDisassembly(const DebCmdRequest*) { return view_at_address(kKindAssembly); }
int DebCmdViewMemory(const DebCmdRequest*) { return view_at_address(kKindMemory); }

int DebCmdGoToPCSource(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebWindowList* list = window_list();
  if (!list) return -1;
  deb_addr pc{};
  // A failed register read ends the command with the engine's own code before any window is asked
  // to move.
  if (const int r = reg_get_addr(kRegisterPc, &pc); r != 0) return r;
  DebWindowRequest show;
  show.kind = kRequestShowAddress;
  show.value = static_cast<int32_t>(pc.address);
  const int active = list->GetActiveKind();
  // An active source window is asked first. If it does not take the address, for example, the
  // request falls through to the assembly windows below; with any other kind active, neither is
  // asked and the result is -1.
  if (is_source_kind(active) && list->RequestKind(active, show)) return 0;
  if (active == kKindAssembly || is_source_kind(active))
    if (list->RequestKind(kKindAssembly, show)) return 0;
  return -1;
}

int DebCmdGoToPC(const DebCmdRequest* request) { return DebCmdGoToPCSource(request); }

int DebCmdGoToDefinition(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebWindowList* list = window_list();
  if (!list) return -1;
  // The IDE's output window and editor come before the debug windows; a
  // name taken from them opens its file in the IDE.
  std::string name;
  // Remembers where the name came from, because that also decides where the definition is opened
  // at the end.
  bool from_ide = true;
  if (CallUviCmnOutputIsFocus() != 0) name = CallUviCmnGetSelectString();
  else if (CallUviCmnGetActiveUxoEdDocument()) name = CallUviCmnUxoEdGetSelection();
  else from_ide = false;
  if (!from_ide) {
    const int32_t active = list->GetActiveKind();
    if (active == -1) return -1;
    CDebWindowKind* k = list->Kind(active);
    DebWindowQuery q;
    q.code = kQuerySelectionText;
    q.name = list->GetActiveSourceName();
    if (k && k->Query(q)) {
      name = q.text;
    } else if (k && is_source_kind(active)) {
      // A source window without a selection offers the word at its caret.
      q.code = kQueryViewCaretWord;
      // The query object is used a second time, so text left by the unanswered selection query is
      // emptied first.
      q.text.clear();
      if (k->Query(q)) name = q.text;
    }
  }
  name = trimmed(name);
  // No name, or one of blanks alone, ends the command quietly, before the symbol lookup.
  if (name.empty()) return -1;
  CDebCore* core = DebGetCore();
  std::string file;
  int line = 0;
  // Without a core the lookup counts as an unknown symbol and takes the same error path.
  const int found = core ? core->var_table().FindSymbolSource(name, file, line) : CDebVarTable::kNoSuchSymbol;
  // A cancelled lookup goes back to the caller as its own code, with no message shown.
  if (found == CDebVarTable::kCancelled) return found;
  if (found != 0) {
    // Cleared first, so that the message shown is the one pushed next and not a leftover from the
    // lookup. An unknown symbol and a symbol without a usable line get different errors.
    err_clear();
    err_push(found == CDebVarTable::kNoSuchSymbol ? kErrNoSymbol : kErrNoLine);
    DebShowPendingMessages();
    return -1;
  }
  if (from_ide) {
    char path[kPathMax + 1] = "";
    // The path found by src_find_file is used when it answers 1; otherwise the file name goes to
    // the IDE as the symbol lookup gave it.
    CallUviCmnOpenFileLine(src_find_file(file.c_str(), path) == 1 ? path : file.c_str(), line);
    return 0;
  }
  DebWindowRequest show;
  show.kind = kRequestShowLine;
  show.value = line;
  show.start = kShowLineValue;
  show.text = file;
  list->RequestKind(kKindSource, show);
  return 0;
}

int DebCmdMixedDisplay(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebWindowList* list = window_list();
  if (!list || !is_source_kind(list->GetActiveKind())) return 0;
  DebWindowRequest r;
  r.kind = kRequestSelectAll;  // a source window's mixed display shares the number
  list->RequestKind(kKindSource, r);
  return 0;
}

int DebCmdCoverageDisplay(const DebCmdRequest* request) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  WindowDisplay& d = core->setup().display();
  // Unlike option_switch, a request without a value also toggles here: 1 becomes 0 and 0 becomes
  // 1, just as with no request.
  auto switched = [request](int32_t now) -> int32_t {
    if (request_has(request, kRequestValue)) return request->value != 0 ? 1 : 0;
    return now ? 0 : 1;
  };
  CDebPageList& pages = core->page_list();
  // A focused page takes the command before any window, and has a coverage setting of its own, so
  // the source and assembly settings stay untouched.
  if (pages.GetFocusedPageId() >= 0) {
    d.module_coverage = switched(d.module_coverage);
    const PageEvent changed{kPageCoverage};
    pages.SendEventToFocused(&changed);
    return 0;
  }
  CDebWindowList& list = core->window_list();
  const int32_t active = list.GetActiveKind();
  // Source and assembly windows keep separate settings, so switching one leaves the other alone;
  // with any other kind active, or none, the pointer is null and nothing changes.
  int32_t* word = is_source_kind(active) ? &d.source_coverage
                  : active == kKindAssembly ? &d.assembly_coverage
                                            : nullptr;
  if (!word) return 0;
  *word = switched(*word);
  // Sent after the setting is stored, so a window that reads it while handling the update finds
  // the new value.
  const DebWindowUpdate changed{kEventCoverageDisplay, 0};
  list.ForEachOfKind(active, &changed);
  return 0;
}

int DebCmdOptEmptySource(const DebCmdRequest* r) { return option_switch(&WindowDisplay::source_display, r); }
int DebCmdOptMultiSource(const DebCmdRequest* r) { return option_switch(&WindowDisplay::source_multi, r); }
int DebCmdOptSourceSearch(const DebCmdRequest* r) { return option_switch(&WindowDisplay::source_ask, r); }
int DebCmdOptActivateOnStop(const DebCmdRequest* r) { return option_switch(&WindowDisplay::source_active, r); }

int DebCmdRegisterSelect(const DebCmdRequest* request) { return DebCmdSelectRegisters(request); }
int DebCmdRegisterEdit(const DebCmdRequest* request) { return DebCmdEditRegister(request); }
int DebCmdMemoryDisplaySettings(const DebCmdRequest*) { return modal(kMemoryDisplayDialog, 0); }
int DebCmdMemoryOperation(const DebCmdRequest*) { return memory_sheet(kMemoryOperationFirst, 0); }
int DebCmdMemoryFill(const DebCmdRequest*) { return memory_sheet(kMemoryOperationFill, kCommandFill); }
int DebCmdMemoryCopy(const DebCmdRequest*) { return memory_sheet(kMemoryOperationCopy, kCommandCopy); }

int DebCmdViewRegisters(const DebCmdRequest*) { return open_kind(kKindRegister); }
int DebCmdViewLocals(const DebCmdRequest*) { return open_kind(kKindLocal); }
int DebCmdViewRamCheck(const DebCmdRequest*) { return open_kind(kKindRamCheck); }
// The graph of the adapter emulators' sequence; the tree opens through 35601.
int DebCmdViewSequence(const DebCmdRequest*) { return open_kind(kKindSequenceGraph); }

int DebCmdOpenRealtimeMemoryWindow(const DebCmdRequest*) {
  CDebStateGuard guard;
  bus_status_clear(0);
  CDebWindowList* list = window_list();
  CDebWindowKind* kind = list ? list->Kind(kKindRealtimeMemory) : nullptr;
  if (!kind) return 0;
  // An open window is only brought to the front.
  if (list->HasWindowKind(kKindRealtimeMemory)) {
    kind->Open({}, nullptr);
    return 0;
  }
  // A window last kept minimised opens normal.
  if (CDebCore* core = DebGetCore())
    if (WindowPlace* p = core->setup().place(kKindRealtimeMemory); p && p->state == 1) p->state = 0;
  // Builds a mask of the set areas: area 1 alone gives 1, area 2 alone 2, both 3.
  const auto areas_set = [] {
    int32_t set = 0;
    for (int32_t n = 0; n < 2; ++n) {
      deb_addr a{};
      // An area that cannot be read counts as one at 0.
      if (rtmem_map_read(&a, n) != 0) {
        // The error is dropped so it does not stay pending. Since address 0 is not the unset mark,
        // an unreadable area gets its bit in the mask.
        err_clear();
        a.address = 0;
      }
      if (a.address != kRealtimeAreaUnset) set |= 1 << n;
    }
    return set;
  };
  int32_t areas = areas_set();
  if (areas == 0) {
    // With no area set, the user is sent to the environment sheet first; any answer but OK opens
    // no window.
    if (DebEnvSheetAnswer(kCmdRealtimeAreaPage) != ide::kAnswerOk) return 0;
    // Read again because the sheet may have set an area in the meantime. The result is then
    // narrowed to one pane: 3 or 1 becomes 1, and 2 stays 2. A mask found before the sheet was
    // needed is passed on whole.
    areas = areas_set();
    if (areas == 0) return 0;
    // The set-up opens one pane, on the first area set.
    areas = areas & 1 ? 1 : 2;
  }
  DebWindowRequest open;
  open.kind = kOpenRealtimeAreas;
  open.value = areas;
  kind->Open({}, &open);
  return 0;
}

int DebCmdViewAbsPage(const DebCmdRequest*) {
  CDebStateGuard guard;
  if (CDebCore* core = DebGetCore()) core->page_list().ActivatePage(0);
  return 0;
}

int DebCmdMemoryUnitBit(const DebCmdRequest*) { return memory_unit(kUnitBit); }
int DebCmdMemoryUnitByte(const DebCmdRequest*) { return memory_unit(kUnitByte); }
int DebCmdMemoryUnitHalfWord(const DebCmdRequest*) { return memory_unit(kUnitHalfWord); }
int DebCmdMemoryUnitWord(const DebCmdRequest*) { return memory_unit(kUnitWord); }
