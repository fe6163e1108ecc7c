// The new-workspace sheet on the desktop: its two pages as template forms
// whose controls show the pages' models and pass each input to them.
#pragma once

#include "common/ui/qt/property_sheet_view.h"
#include "ide/manager/projectwindow/dialogs/new_sheet.h"

namespace manager::qt {

// Shows the sheet modally through the runner: the button that closed it.
int run_new_sheet(CManGuiWspNewSheet& sheet, QWidget* parent = nullptr);
// The sheet's view before it runs (a test drives it offscreen).
ui::qt::PropertySheetView* make_new_sheet_view(CManGuiWspNewSheet& sheet, QWidget* parent);

}  // namespace manager::qt
