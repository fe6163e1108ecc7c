// The two project dialogs on the UI layer's dialog base: the new-project
// dialog (name, folder, Browse) and the configuration list of an IDE
// project. Each holds its model and no rule of its own.
#pragma once

#include <string>

#include "analyzer/cinspect/options/project_dialogs.h"
#include "common/ui/qt/dialog.h"

class QLineEdit;
class QListWidget;

namespace cinspect {

inline constexpr int kNameEdit = 1107, kFolderEdit = 1108, kBrowseButton = 1105;
inline constexpr int kConfigDialog = 661, kConfigList = 1464;

class NewProjectDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  NewProjectDialog(CNewProjectDlg& model, QWidget* parent);
  QLineEdit* name_edit() const;
  QLineEdit* folder_edit() const;
  // The folder browser (through the runner, so a script answers it).
  void browse();

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int id) override;

 private:
  CNewProjectDlg& model_;
};

// The window's project-name question: the dialog over the current
// folder; false on Cancel.
bool ask_new_project(QWidget* parent, std::string& folder, std::string& name);

class ConfigSelectDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  ConfigSelectDialog(CPrjConfigSelectDlg& model, QWidget* parent);
  QListWidget* list() const { return list_; }

 protected:
  ui::Exchange exchange_ok() override;

 private:
  CPrjConfigSelectDlg& model_;
  QListWidget* list_ = nullptr;
};

}  // namespace cinspect
