// The compile-option dialog's small dialogs on the UI layer's dialog
// base: the language options, the optimisation level and the output
// sections of the family shown. Each runs modally and answers whether it
// was confirmed; every rule is the model's.
#pragma once

#include <string>

#include "analyzer/cinspect/options/sub_dialogs.h"

class QWidget;

namespace cinspect {

bool run_language_dialog(CCompOptLangDlg& model, const std::string& title_suffix, QWidget* parent);
bool run_level_dialog(CCompOptLevelDlg& model, const std::string& title_suffix, QWidget* parent);
bool run_section_dialog(CCompOptSectionDlg& model, const std::string& title_suffix, QWidget* parent);

}  // namespace cinspect
