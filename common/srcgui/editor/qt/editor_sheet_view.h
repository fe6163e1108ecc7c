// The editor settings sheet and the keyword editor as Qt shows them.
#pragma once

#include "common/srcgui/editor/editor_sheet.h"
#include "common/ui/qt/dialog.h"

class QWidget;

namespace srcgui::qt {

// Shows the sheet through the runner; the button that closed it.
int run_editor_sheet(CIntEditorSheet& sheet, QWidget* parent);

// The keyword editor's window over its model; true for OK.
bool run_keyword_dialog(CKeywordDlg& model, QWidget* parent);

// The keyword dialog's template, for a program that shows it to register.
const ui::DialogSpec& keyword_template();

}  // namespace srcgui::qt
