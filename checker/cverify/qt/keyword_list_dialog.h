// The keyword list dialog (819) as Qt shows it, over its model.
#pragma once

#include "checker/cverify/model/customize/keyword_list.h"

class QWidget;

namespace cverify {

// Reads the file, shows the dialog through the runner; true for OK (the
// file has been written).
bool run_keyword_list(CKeywordListDlg& model, QWidget* parent);

}  // namespace cverify
