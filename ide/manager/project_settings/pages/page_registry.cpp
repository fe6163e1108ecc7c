/*
 * Registers, for each page number of the tool-option sheet, a function that makes a new page
 * object. The static initializer does this on the first call only, and the language makes that
 * hold even when threads call at once.
 */
#include <memory>

#include "ide/manager/project_settings/pages/asm/asm_page.h"
#include "ide/manager/project_settings/pages/cnv/cnv_page.h"
#include "ide/manager/project_settings/pages/cpl/cpl_page.h"
#include "ide/manager/project_settings/pages/dbg/dbg_page.h"
#include "ide/manager/project_settings/pages/general_page.h"
#include "ide/manager/project_settings/pages/lib/lib_page.h"
#include "ide/manager/project_settings/pages/lnk/lnk_page.h"
#include "ide/manager/project_settings/pages/mcu_page.h"
#include "ide/manager/project_settings/pages/page_texts.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"

void ManRegisterSettingsPages() {
  static const bool once = [] {
    ManRegisterToolPage(kManPageGeneral, [] { return std::make_unique<CManGuiTolOptGen>(); });
    // The series class is used because the base page keeps the execution behaviour button hidden
    // and its handler empty. Built without arguments, it takes the default services.
    ManRegisterToolPage(kManPageMcu, [] { return std::make_unique<CManGuiTolOptMcuSeries>(); });
    ManRegisterToolPage(kManPageCompiler, [] { return std::make_unique<CManGuiTolOptCplSeries>(); });
    // Each call of such a function returns a separate page, owned by the caller through the
    // unique_ptr.
    ManRegisterToolPage(kManPageAssembler, [] { return std::make_unique<CManGuiTolOptAsmSeries>(); });
    ManRegisterToolPage(kManPageLinker, [] { return std::make_unique<CManGuiTolOptLnkSeries>(); });
    ManRegisterToolPage(kManPageLibrarian, [] { return std::make_unique<CManGuiTolOptLib>(); });
    ManRegisterToolPage(kManPageConverter, [] { return std::make_unique<CManGuiTolOptCnv>(); });
    ManRegisterToolPage(kManPageDebug, [] { return std::make_unique<CManGuiTolOptDbgSeries>(); });
    return true;
  }();
  (void)once;
}
