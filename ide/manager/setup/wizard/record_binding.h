// The wizard over the manager's set-up record and debugger list: the
// list's entries as the pages see them, and the run the set-up command's
// hook makes.
#pragma once

#include <functional>
#include <string>

#include "ide/manager/store/debug_setup.h"
#include "ide/manager/store/debugger_lists.h"
#include "ide/manager/setup/wizard/wiz_sheet.h"

namespace setup_wizard {

// The target resolution goes through the manager's own selection.
WizardLists FromDebuggerLists(const DebuggerLists& lists);

// Shows the wizard over the module's record for the set-up file at path
// (already read into the record): 1 after Finish with every page's values
// in the record; 0 otherwise, the record keeping what the Next steps set.
// show runs the sheet and answers ui::kWizardFinishId for Finish.
int RunWizardOnRecord(const std::string& path, const std::function<int(CWizSheet&)>& show);

}  // namespace setup_wizard
