// The set-up wizard and the set-up choice dialogs on the desktop: Qt views
// over their models, run through the program's runner by template id.
#pragma once

#include <array>
#include <memory>

#include "common/ui/qt/property_sheet_view.h"

#include "ide/manager/setup/wizard/setup_dialogs.h"
#include "ide/manager/setup/wizard/wiz_sheet.h"

class QWidget;

namespace setup_wizard::qt {

// The wizard's view with its pages' views (the session dialog and the
// batch files' browse joined to it), not yet opened.
std::unique_ptr<ui::qt::PropertySheetView> MakeSetupWizardView(CWizSheet& wiz, QWidget* parent);
// Runs the wizard modally: ui::kWizardFinishId after Finish, else the
// button that closed it.
int RunSetupWizard(CWizSheet& wiz, QWidget* parent);

// The choice dialogs: true after OK with the values taken back.
bool RunSessionDialog(CSetupSessionDialog& d, QWidget* parent);
bool RunIcrDialog(CSetupIcrDialog& d, QWidget* parent);
bool RunBusTypeDialog(CSetupBusTypeDialog& d, QWidget* parent);

}  // namespace setup_wizard::qt
