#include "debugger/windows/sheets/breaks/break_sheet.h"

#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/command_map.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/windows/sheets/breaks/break_text.h"

CRunBrkSheet::CRunBrkSheet() : DebPropertySheet(kBreakSheetCaption, Layout::kCloseAndControl) {
  layout_control = kJumpButton;
  buttons().push_back({kJumpButton, "&Jump", {}, true, false, false});
  if (DebIsCommandEnabled(kCommandCodeBreaks)) AddPage(code);
  if (DebIsCommandEnabled(kCommandDataBreaks) && run_is_normal() == 1) AddPage(data);
}

bool CRunBrkSheet::NextPage(int command) {
  if (GetPageCount() == 0) return false;
  if (command == kCommandCodeBreaks || command == kCommandDataBreaks) {
    const int at = GetPageIndex(command == kCommandCodeBreaks ? static_cast<ui::PropertyPage*>(&code) : &data);
    return at >= 0 && SetActivePage(at);
  }
  return SetActivePage(0);
}

bool CRunBrkSheet::OnInitDialog() { return DebPropertySheet::OnInitDialog(); }

void CRunBrkSheet::EnableJump(bool on) {
  if (ui::SheetButton* b = button(kJumpButton); b && b->enabled != on) {
    b->enabled = on;
    if (view.buttons_changed) view.buttons_changed();
  }
}

bool CRunBrkSheet::OnClose() {
  for (CRunBrkListPage* page : {static_cast<CRunBrkListPage*>(&code), static_cast<CRunBrkListPage*>(&data)}) {
    if (!page->modified) continue;
    switch (DebMessageBoxYesNoCancel(kAskApplyBreak, 0)) {
      case ide::kAnswerYes:
        if (!page->ApplyPending()) return false;
        break;
      case ide::kAnswerNo: break;
      default: return false;
    }
  }
  code.modified = data.modified = false;
  return true;
}

ui::PropertySheet::Result CRunBrkSheet::PressOther(int id) {
  if (id != kJumpButton) return Result::kStay;
  auto* page = dynamic_cast<CRunBrkPage*>(GetActivePage());
  if (!page || page->OnJump() == 0) return Result::kCancel;
  return Result::kStay;
}

std::unique_ptr<CRunBrkSheet> DebBreakSheetOf(const ide::DialogRequest& r) {
  auto sheet = std::make_unique<CRunBrkSheet>();
  if (r.texts.size() > 1) sheet->initial_address = r.texts[1];
  if (!sheet->NextPage(r.page)) return nullptr;
  return sheet;
}
