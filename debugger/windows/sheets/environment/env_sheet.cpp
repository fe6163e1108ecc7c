#include "debugger/windows/sheets/environment/env_sheet.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/command_map.h"

namespace {
inline constexpr int32_t kModel336 = 336;
}  // namespace

CSetupEnvSheet::CSetupEnvSheet() : DebPropertySheet(kCaptionEnvSheet, Layout::kApplyButton) {
  // By the commands' order; a command whose page this sheet does not
  // have keeps -1. Model 336 has an emulation page of its own, and only
  // it the clock page.
  const bool model_336 = CallWvdiEnvGetMonitorID() == kModel336;
  DebPropertyPage* const pages[kEnvPageCount] = {&go,
                                                 &step,
                                                 &event,
                                                 &watch,
                                                 &radix,
                                                 model_336 ? static_cast<DebPropertyPage*>(&emulation_336) : &emulation,
                                                 &chip,
                                                 &debug_area,
                                                 &port,
                                                 &monitoring,
                                                 &directories,
                                                 &tab,
                                                 &error_output,
                                                 &access_width,
                                                 &load,
                                                 &realtime_area,
                                                 model_336 ? &clock : nullptr,
                                                 &break_kind};
  int added = 0;
  for (size_t i = 0; i < kEnvPageCount; ++i) {
    index_[i] = -1;
    if (!pages[i] || !DebIsCommandEnabled(kEnvPages[i])) continue;
    index_[i] = added++;
    AddPage(*pages[i]);
  }
}

int CSetupEnvSheet::PageIndexOf(int32_t command) const {
  for (size_t i = 0; i < kEnvPageCount; ++i)
    if (kEnvPages[i] == command) return index_[i];
  return -1;
}

void CSetupEnvSheet::SelectPageById(int32_t command) {
  for (size_t i = 0; i < kEnvPageCount; ++i)
    if (kEnvPages[i] == command) {
      if (index_[i] >= 0) SetActivePage(index_[i]);
      return;
    }
}

std::unique_ptr<CSetupEnvSheet> DebEnvSheetOf(const ide::DialogRequest& request) {
  auto sheet = std::make_unique<CSetupEnvSheet>();
  if (request.page != 0) sheet->SelectPageById(request.page);
  return sheet;
}
