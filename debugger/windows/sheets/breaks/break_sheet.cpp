/*
 * Builds the break-point sheet, picks its pages and handles Jump and Close. The constructor adds a
 * page only when its command is enabled and the target suits it, so page numbers vary and later
 * lookups go by page object. DebBreakSheetOf makes the sheet, stores the address, then lets
 * NextPage choose the opening page. The pages are members of the sheet and find it again through
 * brk_sheet, sharing its address and its Jump button.
 */
#include "debugger/windows/sheets/breaks/break_sheet.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/windows/sheets/breaks/break_text.h"

namespace {

// Models 328, 320 and 336 have pages of their own.
bool emulator_pages() {
  const int32_t model = CallWvdiEnvGetMonitorID();
  return model == emu::kModel328 || model == emu::kModel320 || model == emu::kModel336;
}

}  // namespace

CRunBrkSheet::CRunBrkSheet() : DebPropertySheet(kBreakSheetCaption, Layout::kCloseAndControl) {
  layout_control = kJumpButton;
  buttons().push_back({kJumpButton, "&Jump", {}, true, false, false});
  const bool emulator = emulator_pages();
  if (DebIsCommandEnabled(kCommandCodeBreaks)) {
    if (emulator) AddPage(emu_code);
    else AddPage(code);
  }
  if (DebIsCommandEnabled(kCommandDataBreaks)) {
    // The plain data page needs run_is_normal() to answer 1; the emulator page is added without
    // that test.
    if (emulator) AddPage(emu_data);
    else if (run_is_normal() == 1) AddPage(data);
  }
  if (DebIsCommandEnabled(kCommandTaskBreaks)) {
    CDebCore* core = DebGetCore();
    if (core && core->var_table().HasKernelBreakFlag()) AddPage(task);
    if (core && core->var_table().HasKernelBreakFlag2()) AddPage(sys_call);
  }
}

bool CRunBrkSheet::NextPage(int command) {
  if (GetPageCount() == 0) return false;
  if (command == kCommandCodeBreaks || command == kCommandDataBreaks) {
    const bool emulator = emulator_pages();
    ui::PropertyPage* page = command == kCommandCodeBreaks ? (emulator ? static_cast<ui::PropertyPage*>(&emu_code) : &code)
                                                           : (emulator ? static_cast<ui::PropertyPage*>(&emu_data) : &data);
    // A page the constructor left out has no index, so the request fails here instead of opening
    // another page.
    const int at = GetPageIndex(page);
    return at >= 0 && SetActivePage(at);
  }
  if (command == kCommandTaskBreaks || command == kCommandSysCallBreaks) {
    const int at = GetPageIndex(command == kCommandTaskBreaks ? static_cast<ui::PropertyPage*>(&task) : &sys_call);
    return at >= 0 && SetActivePage(at);
  }
  return SetActivePage(0);
}

bool CRunBrkSheet::OnInitDialog() { return DebPropertySheet::OnInitDialog(); }

void CRunBrkSheet::EnableJump(bool on) {
  // The view is told only when the state really changes, so pages may call this on every selection
  // change.
  if (ui::SheetButton* b = button(kJumpButton); b && b->enabled != on) {
    b->enabled = on;
    if (view.buttons_changed) view.buttons_changed();
  }
}

bool CRunBrkSheet::OnClose() {
  // Each page is asked in turn; the flags are cleared only when all were.
  for (CRunBrkPage* page : asked_) {
    DebPendingEntry edit(*page, 0);
    edit.set(page->modified);
    if (!edit.Leave([page] { return page->ApplyPending(); })) return false;
  }
  for (CRunBrkPage* page : asked_) page->modified = false;
  return true;
}

ui::PropertySheet::Result CRunBrkSheet::PressOther(int id) {
  if (id != kJumpButton) return Result::kStay;
  // With no active page of this type the sheet closes, just as after a jump that worked.
  auto* page = dynamic_cast<CRunBrkPage*>(GetActivePage());
  if (!page || page->OnJump() == 0) return Result::kCancel;
  return Result::kStay;
}

std::unique_ptr<CRunBrkSheet> DebBreakSheetOf(const ide::DialogRequest& r) {
  auto sheet = std::make_unique<CRunBrkSheet>();
  // texts[0] is the caption. The address is stored before NextPage, so it is in place when a
  // page's OnInitDialog reads it.
  if (r.texts.size() > 1) sheet->initial_address = r.texts[1];
  if (!sheet->NextPage(r.page)) return nullptr;
  return sheet;
}
