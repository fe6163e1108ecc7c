// The trace set-up sheet behind the trace menu's settings, filter,
// trigger and multi-trace commands: every trace page the bound target
// supports, the command choosing only the first one shown. Its OK sends a
// pending multi-trace block size and, on model 328 while the program runs,
// stops the trace for the change and starts it again when asked.
#pragma once

#include <functional>

#include "debugger/windows/analysis_setup/trace/adapter_trigger_page.h"
#include "debugger/windows/analysis_setup/trace/delay_pages.h"
#include "debugger/windows/analysis_setup/trace/filter_pages.h"
#include "debugger/windows/analysis_setup/trace/setting_pages.h"
#include "debugger/windows/analysis_setup/trace/trigger_pages.h"
#include "ide/shared/host_link.h"

inline constexpr char kTraceSheetDialog[] = "CAnlTrcSetSheet";  // the commands' kTraceSheetName
inline constexpr int kTraceSheetCaption = 8158;

class CAnlTrcSetSheet : public DebPropertySheet {
 public:
  // The pages by the numbers the commands choose them with.
  enum Page {
    kTrace = 1, kMultiTrace, kFamilyMultiTrace, kFamilyTrace, kFilter, kAdapterFilter, kTrigger, kMultiTrigger,
    kDelay, kMultiDelay, kAdapterTrigger
  };
  CAnlTrcSetSheet();
  ~CAnlTrcSetSheet() override;
  // The page to open on (page 1 on the emulator families is page 4);
  // false when the sheet does not hold it.
  bool SelectPage(int page);
  ui::PropertyPage* PageOf(int page);
  bool Holds(int page) { return GetPageIndex(PageOf(page)) >= 0; }
  Result PressOk() override;

  CAnlTrcSetPage trace{0}, multi_trace{0};
  CAnlTrcNCSetPage family_multi_trace, family_trace;
  CAnlTrcNCFltPage filter;
  CAnlTrcEQ7098FltPage adapter_filter;
  CAnlTrcKIVETrgPage trigger;
  CAnlTrcKIVEMltTrgPage multi_trigger;
  CAnlTrcKIVEDlyPage delay;
  CAnlTrcKIVEMltDlyPage multi_delay;
  CAnlTrcEQ7098TrgPage adapter_trigger;
  int applied = 0;
};

// The runner's part without a view: the sheet built, its start page (the
// request's first value) chosen, then the view's run. -1 when the sheet
// does not hold the page.
int AnlRunTraceSheet(ide::DialogRequest& request, const std::function<int(CAnlTrcSetSheet&)>& run);
