// The source tools' find-in-files dialog over its model: three editable
// boxes with their histories, the two options, Browse, Find and Close.
#pragma once

#include "common/srcgui/model/find_in_files_dialog.h"
#include "common/ui/qt/dialog.h"

class QComboBox;

namespace srcgui::qt {

class FindInFilesView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  // spec is the program's template (made by find_in_files_spec), ids its
  // controls.
  FindInFilesView(const ui::DialogSpec& spec, const FindInFilesIds& ids, FindInFilesDialog& model, QWidget* parent);

 protected:
  bool press_other(int button) override;

 private:
  void show_model();
  void read();
  void update_find();
  QComboBox* combo(int id) const;

  FindInFilesIds ids_;
  FindInFilesDialog& model_;
};

}  // namespace srcgui::qt
