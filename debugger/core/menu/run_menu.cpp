/*
 * Turns the run, break and debug-session commands into calls on the core, the engine and the IDE.
 * The go and step handlers meet in run, which builds a RunSetup and starts it or waits for its
 * end. The break commands either open the break sheet with a starting text or act on the address
 * under the cursor. The DebBreakRequest functions serve callers that pass a DebBreakpointRecord:
 * they find an address or a break number, do the operation, redraw the windows and write the
 * answer into the same record.
 */
#include "debugger/core/menu/run_menu.h"

#include <cstring>
#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/dialogs/call_dialogs.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/file_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/source/line_lookup.h"

namespace {

// The values go to DebRunSetupOf as plain integers, so they must stay in step with the kinds it
// knows.
enum RunKind : int { kGo = 1, kStepIn = 2, kStepOver = 3, kStepOut = 4 };

inline constexpr char kBreakSheet[] = "CRunBrkSheet";
inline constexpr char kEventList[] = "CEvtListDlg", kEventListEx[] = "CEvtListExDlg";
inline constexpr int32_t kModelNumberedEvents = 336;
inline constexpr int kCancelled = -3;
inline constexpr char kBootRomDialog[] = "CRunBootRomDlg";
inline constexpr char kVectorDialog[] = "CVectorTableDlg";
inline constexpr uint32_t kSheetTitle = 8138;
inline constexpr int32_t kPageDefault = 0, kPageCode = 35562, kPageData = 35563, kPageTask = 35564,
                         kPageSysCall = 35565;
inline constexpr int32_t kInfoReset = 8, kInfoSessionChanged = 11;
inline constexpr int32_t kTargetNameSize = 520;
inline constexpr int32_t kDebugEmulator = 0, kDebugSimulator = 1;
inline constexpr int32_t kBootRomChip = 80, kBootRomModel = 336;
inline constexpr int32_t kBootRomRun = 0, kBootRomNever = 2;
// States brk_state_at reports for an address that has a break; the toggles take 0 to mean that
// none is there.
inline constexpr int32_t kBreakEnabled = 1, kBreakDisabled = -1;
// The values of DebBreakpointRecord::operation. DebBreakRequestData tests cancel to disable as one
// range, so these three must stay next to each other.
inline constexpr int32_t kOperationSet = 0, kOperationCancel = 1, kOperationEnable = 2, kOperationDisable = 3;
inline constexpr int kRequestFailed = -2;
inline constexpr int32_t kAccessRead = 1, kAccessWrite = 2;
// Bits of the record's size field. Bit 0, the byte size, has no name here and is tested as a
// literal 1.
inline constexpr uint32_t kSizeWord = 0x2, kSizeLong = 0x4;
inline constexpr int32_t kCompareByte = 0, kCompareWord = 1, kCompareLong = 2;

// The request's own unit wins over the core's setting. The core is used here without a test, so
// callers check DebGetCore first.
int step_unit(const DebCmdRequest* request) {
  if (request_has(request, kRequestValue)) return request->value;
  return DebGetCore()->GetStepUnit();
}

// Only the waiting forms of step-in and step-over ask for a count; the other steps pass 1
// themselves.
int step_count(const DebCmdRequest* request) { return request_has(request, kRequestValue2) ? request->value2 : 1; }

// A run that did not start shows why.
int run(int kind, int unit, int count, bool wait) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  // The kind supplies the base setup; unit and count are then written over whatever it held.
  RunSetup setup = DebRunSetupOf(kind);
  setup.step_unit = unit;
  setup.count = static_cast<uint32_t>(count);
  // Both calls report success as 0. Any other result shows the pending messages and becomes -1, so
  // callers never see the core's own code.
  const int r = wait ? core->RunAndWait(setup) : core->StartExecution(setup);
  if (r == 0) return 0;
  DebShowPendingMessages();
  return -1;
}

// Returns 0 even without a core, which lets handlers end with it as their result.
int refresh_all() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  return 0;
}

// The address the active window has selected; false without one.
bool cursor_address(deb_addr& out) {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  DebWindowQuery q;
  // Any other kind of selection, text for example, counts as no address and leaves out untouched.
  if (core->window_list().GetActiveSelection(q) != kSelectionAddress) return false;
  out = deb_addr{q.address, 0, 0};
  return true;
}

// Hands the result back unchanged, so it can wrap an engine call without losing its code.
int show_failure(int r) {
  if (r != 0) DebShowPendingMessages();
  return r;
}

// Goes through DebValue so that the sheet shows the address in the form DebValue::Format gives to
// values.
std::string address_text(uint32_t address) {
  DebValue v;
  v.SetInt(address);
  return v.Format();
}

// Picks the sheet's starting text in order: the request's text, the request's address, then the
// active window. The window is consulted only when there is no request at all; a request that
// carries neither opens the sheet with an empty text.
int break_sheet(const DebCmdRequest* request, int32_t page) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  std::string text;
  if (request_has(request, kRequestText) && request->text) {
    text = request->text;
  } else if (request_has(request, kRequestAddress)) {
    text = address_text(request->address.address);
  } else if (!request) {
    CDebWindowList& list = core->window_list();
    if (is_source_kind(list.GetActiveKind())) {
      DebWindowQuery q;
      // The text selected in a source window comes first, since it may name a symbol. The query
      // goes to the source kind as a whole, so the name says which file's window is meant.
      q.code = kQuerySelectionText;
      q.name = list.GetActiveSourceName();
      if (CDebWindowKind* source = list.Kind(kKindSource); source && source->Query(q)) text = q.text;
    }
    deb_addr cursor{};
    // The address is a fallback: it is used in windows that are not source windows, and in a
    // source window with nothing selected.
    if (text.empty() && cursor_address(cursor)) text = address_text(cursor.address);
  }
  ide::DialogRequest sheet;
  sheet.name = kBreakSheet;
  sheet.page = page;
  sheet.texts = {DebMessageText(kSheetTitle, ""), text};
  DebShowDialog(sheet);
  return 0;
}

}  // namespace

int DebCmdEmuDialogByKind(const DebCmdRequest*) {
  ide::DialogRequest d;
  // The model number reported by the monitor chooses between the two list dialogs; both are
  // answered the same way.
  d.name = CallWvdiEnvGetMonitorID() == kModelNumberedEvents ? kEventListEx : kEventList;
  return DebShowDialog(d) == ide::kAnswerOk ? 0 : kCancelled;
}

namespace {

// The kernel's pages take no address.
int kernel_break_sheet(int32_t page) {
  ide::DialogRequest sheet;
  sheet.name = kBreakSheet;
  sheet.page = page;
  // The empty second text keeps the order break_sheet uses: the title, then the starting text.
  sheet.texts = {DebMessageText(kSheetTitle, ""), ""};
  DebShowDialog(sheet);
  return 0;
}

// Cancels the first break of the list as many times as it had breaks: a
// break that cannot be read still counts.
template <typename Get, typename Cancel>
int cancel_every(int32_t count, Get get, Cancel cancel) {
  // The number of rounds is fixed before the first cancel, so the loop ends even if a cancel
  // fails. Index 0 is read every time because the remaining breaks move up: with three breaks it
  // reads entry 0 three times, not entries 0, 1 and 2.
  for (uint16_t n = static_cast<uint16_t>(count); n > 0; --n) {
    BreakRecord r{};
    if (get(0, &r) == 0) cancel(&r);
  }
  return refresh_all();
}

// A simulator is recognised by its chip number and an emulator by its monitor's model number; any
// other debug type has no boot ROM to run. The caller must already have checked that there is a
// core.
bool boot_rom_target() {
  CDebCore* core = DebGetCore();
  const int32_t type = core->setup().debug_type();
  return (type == kDebugSimulator && CallWvdiEnvGetChip() == kBootRomChip) ||
         (type == kDebugEmulator && CallWvdiEnvGetMonitorID() == kBootRomModel);
}

// The boot-ROM question: true to run it; the user's "do not ask again"
// keeps a yes or a no as the project's mode, an escape keeps nothing. The
// request's words: the check (1 at first), then the answer (0 yes, 1 no,
// -1 none), which a host that answers by its buttons leaves alone.
bool ask_boot_rom() {
  ide::DialogRequest d;
  d.name = kBootRomDialog;
  d.values = {1, -1};
  const int button = DebShowDialog(d);
  // The size is tested because the dialog hands the vector back and it may come back shorter.
  int answer = d.values.size() > 1 ? d.values[1] : -1;
  // An answer still at -1 means the host replied by button only: yes or OK gives 0, no gives 1,
  // anything else stays -1.
  if (answer < 0) answer = button == kAnswerYes || button == kAnswerOk ? 0 : button == kAnswerNo ? 1 : -1;
  // Cancel overrides an answer left in the values, so an escape can neither run the boot ROM nor
  // store a mode.
  if (button == kAnswerCancel) answer = -1;
  const bool keep = !d.values.empty() && d.values[0] != 0;
  // With the check set, a no (answer 1) stores kBootRomNever, which is 2, and returns false; later
  // resets then skip the question. A yes stores 0 and they run the boot ROM without asking.
  if (keep && answer >= 0) CallUviManDLLSetBootRomMode(answer == 0 ? kBootRomRun : kBootRomNever);
  return answer == 0;
}

std::string target_file_name() {
  // One byte more than the size passed on, and zeroed, so the name stays terminated when it fills
  // the whole size.
  char name[kTargetNameSize + 1] = "";
  if (CallUviManDLLGetTargetFilename(name, kTargetNameSize) <= 0) return {};
  return name;
}

// Without the flag the field is ignored and the break acts on its first pass.
int pass_count(const DebBreakpointRecord& r) { return (r.flags & kBreakPassGiven) ? r.pass_count : 1; }

// The record of a break that succeeded: cleared, with its type and number.
int answer_break(DebBreakpointRecord& record, int32_t number) {
  // Number 0 means that no break was found, so the request fails before the record is touched.
  if (number == 0) return kRequestFailed;
  // Saved first because the memset clears the whole record, the operation and text included.
  // Afterwards flags is 0x180: number given and record valid.
  const int32_t type = record.type;
  std::memset(&record, 0, sizeof record);
  record.flags = kBreakNumberGiven | kBreakRecordValid;
  record.type = type;
  record.number = number;
  return 0;
}

// A code break's operation at an address or on the break of a number.
int code_break_operation(DebBreakpointRecord& record, const deb_addr* address) {
  BreakRecord found{};
  // The lookup fills found, the record the cancel, enable and disable calls work on. Those
  // operations ignore the address and need a valid number.
  const bool by_number = (record.flags & kBreakNumberGiven) && brk_by_number(record.number, &found) == 0;
  int32_t number = 0;
  int r = 0;
  switch (record.operation) {
    case kOperationSet:
      if (!address) return kRequestFailed;
      // A pass count the caller gives makes a counting break; without one
      // the break takes the session's break mode.
      r = (record.flags & kBreakPassGiven) ? brk_set_at_count(address, pass_count(record)) : brk_set_at(address);
      // Setting returns only a status, so the new break's number is read back through its address.
      if (r == 0) number = brk_number_at(address);
      break;
    case kOperationCancel:
    case kOperationEnable:
    case kOperationDisable:
      if (!by_number) return kRequestFailed;
      // Asked before the operation, because after a cancel the address no longer leads to a
      // number.
      number = brk_number_at(&found.address);
      r = record.operation == kOperationCancel   ? brk_cancel_rec(&found)
          : record.operation == kOperationEnable ? brk_enable_rec(&found)
                                                 : brk_disable_rec(&found);
      break;
    default:
      return kRequestFailed;
  }
  // The windows are redrawn before the result is looked at, so they match the engine after a
  // failure too.
  refresh_all();
  return r != 0 ? kRequestFailed : answer_break(record, number);
}

}  // namespace

// Returns 0 even when the run does not start; run has shown the reason by then. DebCmdRunGoWait
// passes the result on.
int DebCmdRunGo(const DebCmdRequest*) {
  run(kGo, 0, 1, false);
  return 0;
}
int DebCmdRunGoWait(const DebCmdRequest*) { return run(kGo, 0, 1, true); }
// The core is tested here and in the other step commands because step_unit may read it before run
// makes its own check.
int DebCmdRunStepIn(const DebCmdRequest* r) { return DebGetCore() ? run(kStepIn, step_unit(r), 1, false) : -1; }
int DebCmdRunStepInWait(const DebCmdRequest* r) {
  return DebGetCore() ? run(kStepIn, step_unit(r), step_count(r), true) : -1;
}
int DebCmdRunStepOver(const DebCmdRequest* r) { return DebGetCore() ? run(kStepOver, step_unit(r), 1, false) : -1; }
int DebCmdRunStepOverWait(const DebCmdRequest* r) {
  return DebGetCore() ? run(kStepOver, step_unit(r), step_count(r), true) : -1;
}
int DebCmdRunStepOut(const DebCmdRequest* r) { return DebGetCore() ? run(kStepOut, step_unit(r), 1, false) : -1; }
// A step-out takes no count from the request, even when it waits.
int DebCmdRunStepOutWait(const DebCmdRequest* r) { return DebGetCore() ? run(kStepOut, step_unit(r), 1, true) : -1; }

int DebCmdRunToCursor(const DebCmdRequest*) {
  deb_addr at{};
  if (!cursor_address(at)) return 0;
  // The temporary break must be in place before the go, otherwise the program would run past the
  // cursor. If it cannot be set, nothing runs. Without a selected address the command does nothing
  // and returns 0.
  if (brk_set_temp(&at) != 0) return -1;
  return run(kGo, 0, 1, false);
}

int DebCmdRunToCursorWait(const DebCmdRequest*) {
  deb_addr at{};
  if (!cursor_address(at)) return 0;
  if (brk_set_temp(&at) != 0) return -1;
  run(kGo, 0, 1, true);
  return 0;
}

// This command and the next two share one sheet and differ only in the page it opens on, so each
// can start with a text or address from the request.
int DebCmdBreakSheet(const DebCmdRequest* request) { return break_sheet(request, kPageDefault); }
int DebCmdSetBreakpoint(const DebCmdRequest* request) { return break_sheet(request, kPageCode); }
int DebCmdSetDataBreakpoint(const DebCmdRequest* request) { return break_sheet(request, kPageData); }
int DebCmdTaskBreakSheet(const DebCmdRequest*) { return kernel_break_sheet(kPageTask); }
int DebCmdSysCallBreakSheet(const DebCmdRequest*) { return kernel_break_sheet(kPageSysCall); }

int DebCmdToggleBreakpoint(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  deb_addr at{};
  if (!core || !cursor_address(at)) return 0;
  const int state = brk_state_at(&at, nullptr);
  CDebWindowList& list = core->window_list();
  // Enabled or disabled, an existing break is removed; a disabled one is not switched on again
  // here.
  if (state == kBreakEnabled || state == kBreakDisabled) {
    BreakRecord found{};
    // Cancelling needs the full record, so the address is turned into a number and the number into
    // the record.
    if (brk_by_number(brk_number_at(&at), &found) == 0) show_failure(brk_cancel_rec(&found));
  } else if (is_source_kind(list.GetActiveKind())) {
    DebWindowRequest r;
    // In a source window the request goes to the source window kind, with the address and file
    // name, instead of straight to the engine.
    r.kind = kRequestSourceBreak;
    r.value = static_cast<int32_t>(at.address);
    r.text = list.GetActiveSourceName();
    list.RequestKind(kKindSource, r);
  } else {
    show_failure(brk_set_at(&at));
  }
  return refresh_all();
}

int DebCmdToggleBreakEnable(const DebCmdRequest*) {
  deb_addr at{};
  if (!DebGetCore() || !cursor_address(at)) return 0;
  const int state = brk_state_at(&at, nullptr);
  BreakRecord found{};
  // State 0 means no break at the cursor, and then only the redraw happens. An enabled break is
  // disabled; one in another state is enabled.
  if (state != 0 && brk_by_number(brk_number_at(&at), &found) == 0)
    show_failure(state == kBreakEnabled ? brk_disable_rec(&found) : brk_enable_rec(&found));
  return refresh_all();
}

// Covers code breaks only; data breaks are in a separate list with their own count and cancel
// calls.
int DebCmdDeleteAllBreaks(const DebCmdRequest*) { return cancel_every(brk_code_count_get(), brk_get, brk_cancel); }

// Cancels all data breaks rather than redrawing them: it runs the same loop as
// DebCmdDeleteAllBreaks over the data list.
int DebCmdRefreshBreaks(const DebCmdRequest*) {
  return cancel_every(brk_data_count_get(), brk_get_data, brk_cancel_data);
}

int DebCmdRunStop(const DebCmdRequest* request) {
  if (CDebCore* core = DebGetCore()) core->StopExecution(request_has(request, kRequestValue) ? request->value : 0);
  return 0;
}

int DebCmdRunReset(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  // Any bit in the request's flags asks for a power-on reset; without a request it is a plain one.
  const int32_t power_on = request && request->flags != 0 ? 1 : 0;
  if (int r = exec_reset_target(power_on); r != 0) return r;
  int result = 0;
  // Considered only while the target stands still after the reset, since the boot ROM needs a run
  // of its own.
  if (!core->IsTargetRunning() && boot_rom_target()) {
    const int32_t mode = CallUviManDLLGetBootRomMode();
    // Mode 0 runs the boot ROM at once and mode 2 skips it without a question; any other mode asks
    // the user.
    if (mode == kBootRomRun || (mode != kBootRomNever && ask_boot_rom())) result = DebCmdRunBootRom(nullptr);
  }
  // Tested again because the boot-ROM run may have changed the state. Registers are read only from
  // a stopped target, and before the refresh, so the windows draw the new values.
  if (!core->IsTargetRunning()) {
    if (int r = reg_read_all(); r != 0) return r;
    core->window_list().RefreshAll(-1);
  }
  // Reached with the target running or stopped, but not after a failed reset or register read. The
  // result returned is that of the boot-ROM run, 0 if there was none.
  CallUviCmnUpdateDebuggerInfo(kInfoReset, nullptr);
  return result;
}

// The breaks stay as they are while the boot ROM runs to its end, and are
// put back into the target after it.
int DebCmdRunBootRom(const DebCmdRequest*) {
  const int ran = DebCmdRunGoWait(nullptr);
  // The breaks are put back even if the run failed. Joining the two codes with a bitwise or gives
  // 0 only when both are 0.
  return ran | brk_reapply_all();
}

int DebCmdDebugStartEnd(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  return core->IsSessionOpen() ? DebCmdDebugEnd(request) : DebCmdDebugStart(request);
}

// Unpacks the request for the overload that takes the value itself; 0 stands for a request without
// one.
int DebCmdDebugStart(const DebCmdRequest* request) {
  return DebCmdDebugStart(request_has(request, kRequestValue) ? request->value : 0);
}

int DebCmdDebugEnd(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  // A session that will not end keeps the IDE from being told of a change. With no session open
  // the notice still goes out.
  if (core->IsSessionOpen() && core->EndSession() != 0) return -1;
  CallUviCmnUpdateDebuggerInfo(kInfoSessionChanged, nullptr);
  return 0;
}

int DebCmdLoadTarget(const DebCmdRequest*) { return DebCmdLoadTarget(); }

int DebCmdLoadDebugInfoOnly(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  const std::string name = target_file_name();
  // A project without a target file is not an error: nothing is loaded and the result is 0.
  if (name.empty()) return 0;
  const int result = DebCmdFileLoadModule(name.c_str(), kLoadDebugInfoOnly);
  // Closes the progress display whether or not the load succeeded.
  core->EndProgress();
  return result;
}

int DebCmdFunctionCall(const DebCmdRequest*) {
  CFuncCallDlg().DoModal();
  return 0;
}

int DebCmdFunctionCallClear(const DebCmdRequest*) {
  // The windows are redrawn even if ending the call fails, after the reason has been shown.
  show_failure(call_func_end());
  return refresh_all();
}

int DebCmdVectorEdit(const DebCmdRequest*) {
  ide::DialogRequest d;
  d.name = kVectorDialog;
  DebShowDialog(d);
  return 0;
}

// An address in the record takes precedence over a source position. With neither, the request can
// still cancel, enable or disable by number, but a set is refused.
int DebBreakRequestPosition(DebBreakpointRecord& record) {
  if (record.flags & kBreakByAddress) {
    const deb_addr at{record.address, 0, 0};
    return code_break_operation(record, &at);
  }
  // A source position (either flag names one) is the first code of its
  // line.
  if (record.flags & (kBreakByExpression | kBreakBySource)) {
    // The record's text may fill all 260 bytes without a terminator; the extra zeroed byte ends
    // the string.
    char path[sizeof record.text + 1] = {};
    std::memcpy(path, record.text, sizeof record.text);
    const SourcePosition position{path, static_cast<uint32_t>(record.line)};
    deb_addr at{};
    // Room for one address is offered, so 1 is the only success. A line without code clears the
    // engine's error, and the caller learns of it through -2 alone.
    if (line_to_addr(&position, &at, 1) != 1) {
      err_clear();
      return kRequestFailed;
    }
    return code_break_operation(record, &at);
  }
  return code_break_operation(record, nullptr);
}

// The text is evaluated as an expression to get the address. Without the expression flag only the
// operations by number can succeed.
int DebBreakRequestExpression(DebBreakpointRecord& record) {
  if (record.flags & kBreakByExpression) {
    char text[sizeof record.text + 1] = {};
    std::memcpy(text, record.text, sizeof record.text);
    deb_addr at{};
    if (expr_to_addr(text, &at) != 0) return kRequestFailed;
    return code_break_operation(record, &at);
  }
  return code_break_operation(record, nullptr);
}

int DebBreakRequestData(DebBreakpointRecord& record) {
  int32_t number = 0;
  int r = 0;
  if (record.operation == kOperationSet) {
    // A data break can be set only through an expression; the record's address field is not read
    // here.
    if (!(record.flags & kBreakByExpression)) return kRequestFailed;
    char text[sizeof record.text + 1] = {};
    std::memcpy(text, record.text, sizeof record.text);
    BreakRecord b{};
    if (expr_to_addr(text, &b.address) != 0) return kRequestFailed;
    b.enabled = 1;
    // A break the user sets stops the program; only a command list may let it go on.
    b.stop = 1;
    b.count = pass_count(record);
    // Bits other than read and write are dropped.
    b.access = (record.flags & kBreakAccessGiven) ? static_cast<int32_t>(record.access & (kAccessRead | kAccessWrite))
                                                  : kAccessRead | kAccessWrite;
    // If nothing remains, the break watches both: an access of 0x4 masks to 0 and becomes 3.
    if (b.access == 0) b.access = kAccessRead | kAccessWrite;
    if (record.flags & kBreakCompareGiven) {
      b.compare = 1;
      b.value = i64_from_uint(record.compare);
      // Without a mask all 32 bits of the value take part in the comparison.
      b.mask = i64_from_uint((record.flags & kBreakMaskGiven) ? record.mask : 0xFFFFFFFF);
    }
    b.compare_mode = kCompareByte;
    // A size of 0x6 gives word, since 0x2 is tested before 0x4; 0x5 gives byte because bit 0 is
    // set.
    if (record.flags & kBreakSizeGiven) {
      // The first size bit set wins.
      if (!(record.size & 1)) b.compare_mode = (record.size & kSizeWord) ? kCompareWord
                                               : (record.size & kSizeLong) ? kCompareLong
                                                                           : kCompareByte;
    }
    r = brk_set_data_ex(&b);
    if (r == 0) number = brk_data_number_at(&b.address);
  } else if (record.operation >= kOperationCancel && record.operation <= kOperationDisable) {
    BreakRecord found{};
    // Data breaks have a number lookup of their own, so a number that belongs to a code break is
    // not searched for here.
    if (!(record.flags & kBreakNumberGiven) || brk_data_by_number(record.number, &found) != 0) return kRequestFailed;
    number = record.number;
    r = record.operation == kOperationCancel   ? brk_cancel_data(&found)
        : record.operation == kOperationEnable ? brk_enable_data(&found)
                                               : brk_disable_data(&found);
  } else {
    return kRequestFailed;
  }
  refresh_all();
  return r != 0 ? kRequestFailed : answer_break(record, number);
}
