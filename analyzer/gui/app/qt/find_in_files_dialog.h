// The find-in-files dialog: the text, the folder and the file types with
// their histories, and Find, which lists the hits in the message bar.
#pragma once

#include <functional>

#include "analyzer/gui/app/application.h"
#include "analyzer/gui/app/find_in_files.h"
#include "common/ui/qt/dialog.h"

class QComboBox;

namespace cinspect {

class CFindInFilesDlg : public ui::qt::Dialog {
  Q_OBJECT
 public:
  // control gives the active editor's control when Find is pressed (null:
  // Find does nothing).
  CFindInFilesDlg(CInspectApp& app, CMessageFrm& messages, std::function<srcgui::CUxoEd2*()> control,
                  const std::string& initial_text, QWidget* parent);

 protected:
  bool press_other(int button) override;

 private:
  void refill();
  void update_find();
  QComboBox* combo(int id) const;

  CInspectApp& app_;
  CMessageFrm& messages_;
  std::function<srcgui::CUxoEd2*()> control_;
};

}  // namespace cinspect
