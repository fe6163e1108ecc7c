// The source tools' find-a-text dialog: FindTextView shows a program's
// template over its fields; CFindTextDlg is the report views' (template
// 608: a search text, up or down, and whether case matters), whose caller
// sets the fields (its remembered values) and the captions of the two
// directions, and reads them back after OK.
#pragma once

#include <string>

#include "common/srcgui/model/find_text_fields.h"
#include "common/ui/qt/dialog.h"

namespace srcgui::qt {

class FindTextView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  // spec and ids outlive the view.
  FindTextView(const ui::DialogSpec& spec, const FindTextIds& ids, FindTextFields initial, QWidget* parent);
  // What the controls show; read back from them on OK.
  FindTextFields fields;
  // Shows the fields (again, after the caller changed them).
  void show_fields();

 protected:
  ui::Exchange exchange_ok() override;

 private:
  void follow_symbol();
  const FindTextIds& ids_;
};

class CFindTextDlg : public FindTextView {
  Q_OBJECT
 public:
  explicit CFindTextDlg(QWidget* parent);

  int match_case = 0;
  std::string up_caption, down_caption;
  int direction = -1;  // 0 up, 1 down; -1 shows as down
  std::string search_text;

  // Shows the fields and runs the dialog; the button that closed it.
  int DoModal();
};

// The find dialog's template (608), which a program that shows the dialog
// registers for its audits (common/ui/model/template_registry.h).
const ui::DialogSpec& find_text_template();

}  // namespace srcgui::qt
