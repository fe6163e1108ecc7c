// The report views' find dialog: a search text, up or down, and whether
// case matters. The caller sets the fields (its remembered values) and
// the captions of the two directions, and reads them back after OK.
#pragma once

#include <string>

#include "common/ui/qt/dialog.h"

namespace srcgui::qt {

class CFindTextDlg : public ui::qt::Dialog {
  Q_OBJECT
 public:
  explicit CFindTextDlg(QWidget* parent);

  int match_case = 0;
  std::string up_caption, down_caption;
  int direction = -1;  // 0 up, 1 down; -1 shows as down
  std::string search_text;

  // Shows the fields and runs the dialog; the button that closed it.
  int DoModal();

 protected:
  ui::Exchange exchange_ok() override;
};

}  // namespace srcgui::qt
