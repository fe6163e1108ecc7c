/*
 * Builds the trace sheet for the bound target and runs it. The constructor adds those of its
 * member pages that the enabled commands, the model, the FPGA bit and the event mode allow;
 * SelectPage then turns a command's page number into one of the pages held. PressOk wraps the
 * pages' own applies in the block size and trace control calls, and the destructor refreshes the
 * windows if a page marked the sheet as applied.
 */
#include "debugger/windows/analysis_setup/trace/trace_sheet.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/command_map.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/windows/analysis_setup/trace/trace_common.h"
#include "debugger/windows/analysis_setup/trace/trace_text.h"

using namespace trcset;

namespace {

inline constexpr int kCommandTrace = 35444, kCommandFilter = 35456, kCommandTrigger = 35457,
                     kCommandMultiTrace = 35465;
inline constexpr int kUnavailable = 4;
inline constexpr uint32_t kAskRestartTrace = 9378, kAskStartTrace = 9379;

}  // namespace

CAnlTrcSetSheet::CAnlTrcSetSheet() : DebPropertySheet(kTraceSheetCaption, Layout::kApplyButton) {
  DebRegisterTraceTexts();
  set_id(kTemplateTrcNCSetPage);
  const int32_t id = monitor();
  const bool fam = family(), with_fpga = fpga();
  if (DebIsCommandEnabled(kCommandTrace) && trc_available() != kUnavailable) AddPage(fam ? static_cast<ui::PropertyPage&>(family_trace) : trace);
  if (DebIsCommandEnabled(kCommandMultiTrace) && trc_multi_available() != kUnavailable)
    AddPage(with_fpga ? static_cast<ui::PropertyPage&>(family_multi_trace) : multi_trace);
  // Stays -1 without the FPGA bit or when the mode cannot be read. In the second case the filter
  // and single trigger pages can still be added, but neither delay page is.
  const int32_t mode = with_fpga ? event_mode() : -1;
  if (DebIsCommandEnabled(kCommandFilter)) {
    // With the FPGA bit the multi trace records no filter; a mode that
    // cannot be read counts as not the multi trace.
    if (with_fpga) {
      if (mode != kModeMultiTrace) AddPage(filter);
    } else {
      AddPage(id == emu::kModel336 ? static_cast<ui::PropertyPage&>(adapter_filter) : filter);
    }
  }
  // In the multi trace the multi-trace trigger page stands for the single
  // one, which would be the last page so far.
  const bool multi = with_fpga && mode == kModeMultiTrace;
  if (DebIsCommandEnabled(kCommandTrigger) && (id == emu::kModel336 || !multi))
    AddPage(id == emu::kModel336 ? static_cast<ui::PropertyPage&>(adapter_trigger) : trigger);
  if (with_fpga && mode >= 0) {
    if (multi) {
      AddPage(multi_trigger);
      AddPage(multi_delay);
    } else {
      AddPage(delay);
    }
  }
  applied = 0;
}

CAnlTrcSetSheet::~CAnlTrcSetSheet() {
  if (applied) refresh_windows();
}

// The table follows the order of the Page enum, with null for 0, so a new page needs its place in
// both.
ui::PropertyPage* CAnlTrcSetSheet::PageOf(int page) {
  ui::PropertyPage* pages[] = {nullptr,         &trace,         &multi_trace, &family_multi_trace,
                               &family_trace,   &filter,        &adapter_filter, &trigger,
                               &multi_trigger,  &delay,         &multi_delay, &adapter_trigger};
  return page >= 1 && page <= kAdapterTrigger ? pages[page] : nullptr;
}

// Only page 1 is translated. With the FPGA bit the sheet holds the family multi-trace page, so
// asking for kMultiTrace fails there.
bool CAnlTrcSetSheet::SelectPage(int page) {
  if (page == kTrace && family()) page = kFamilyTrace;
  const int at = GetPageIndex(PageOf(page));
  return at >= 0 && SetActivePage(at);
}

ui::PropertySheet::Result CAnlTrcSetSheet::PressOk() {
  if (trc_size_pending_get()) {
    int32_t code = 0;
    trc_page_get_block_code(&code);
    if (trc_set_multi_size(static_cast<uint32_t>(code)) != 0) {
      output();
      return Result::kStay;
    }
    // Cleared only after the size was accepted, so that OK after a failure sends it again.
    trc_size_pending_set(0);
  }
  bool start_again = false;
  if (monitor() == emu::kModel328 && running()) {
    if (CallWvdi16TrcReadTrcEffective() == 0) {
      const int a = DebMessageBoxYesNoCancel(kAskRestartTrace, 0);
      // Cancel keeps the sheet open before the trace is touched, but a pending block size has
      // already been sent by then.
      if (a != ide::kAnswerYes && a != ide::kAnswerNo) return Result::kStay;
      CallWvdi16TrcSetTrcCtrlMode(1);
      start_again = a == ide::kAnswerYes;
    } else if (exec_is_running()) {
      start_again = DebMessageBoxYesNo(kAskStartTrace, 0, 0) == ide::kAnswerYes;
      CallWvdi16TrcSetTrcCtrlMode(1);
    }
  }
  const Result r = DebPropertySheet::PressOk();
  // Done whatever the pages answered, so a refused apply does not leave the trace stopped.
  if (start_again) CallWvdi16TrcSetTrcCtrlMode(0);
  return r;
}

int AnlRunTraceSheet(ide::DialogRequest& request, const std::function<int(CAnlTrcSetSheet&)>& run) {
  // The sheet lives only for this call: run must not keep the reference, and the closing refresh
  // comes after run returns.
  CAnlTrcSetSheet sheet;
  const int page = request.values.empty() ? CAnlTrcSetSheet::kTrace : static_cast<int>(request.values.front());
  if (!sheet.SelectPage(page)) return -1;
  return run(sheet);
}
