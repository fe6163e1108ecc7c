// The preprocessor sheet's window: the two pages on the UI layer's
// property sheet view, and the check boxes between the pages and the
// sheet's buttons.
#pragma once

#include <string>

#include "analyzer/cinspect/options/prepro_sheet.h"

class QWidget;

namespace cinspect {

// True when the sheet was confirmed (the record and the states are set).
bool run_prepro_sheet(PreproSheetModel& model, const std::string& caption, QWidget* parent);

}  // namespace cinspect
