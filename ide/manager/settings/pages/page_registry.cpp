#include <memory>

#include "ide/manager/settings/pages/asm/asm_page.h"
#include "ide/manager/settings/pages/cnv/cnv_page.h"
#include "ide/manager/settings/pages/cpl/cpl_page.h"
#include "ide/manager/settings/pages/dbg/dbg_page.h"
#include "ide/manager/settings/pages/general_page.h"
#include "ide/manager/settings/pages/lib/lib_page.h"
#include "ide/manager/settings/pages/lnk/lnk_page.h"
#include "ide/manager/settings/pages/mcu_page.h"
#include "ide/manager/settings/pages/page_texts.h"
#include "ide/manager/settings/sheet/tool_sheet.h"

void ManRegisterSettingsPages() {
  static const bool once = [] {
    ManRegisterToolPage(kManPageGeneral, [] { return std::make_unique<CManGuiTolOptGen>(); });
    ManRegisterToolPage(kManPageMcu, [] { return std::make_unique<CManGuiTolOptMcuSeries>(); });
    ManRegisterToolPage(kManPageCompiler, [] { return std::make_unique<CManGuiTolOptCplSeries>(); });
    ManRegisterToolPage(kManPageAssembler, [] { return std::make_unique<CManGuiTolOptAsmSeries>(); });
    ManRegisterToolPage(kManPageLinker, [] { return std::make_unique<CManGuiTolOptLnkSeries>(); });
    ManRegisterToolPage(kManPageLibrarian, [] { return std::make_unique<CManGuiTolOptLib>(); });
    ManRegisterToolPage(kManPageConverter, [] { return std::make_unique<CManGuiTolOptCnv>(); });
    ManRegisterToolPage(kManPageDebug, [] { return std::make_unique<CManGuiTolOptDbgSeries>(); });
    return true;
  }();
  (void)once;
}
