// The New dialog and the file property sheet as Qt shows them.
#pragma once

#include <QListWidget>

#include "common/ui/qt/dialog.h"
#include "common/ui/model/file_chooser.h"
#include "ide/common/docking/file_dialogs.h"

namespace cmn::qt {

class FileNewDialog : public ui::qt::Dialog {
 public:
  explicit FileNewDialog(QWidget* parent);
  QListWidget* list() const { return list_; }
  // The kind OK chose (none after Cancel).
  ide::FileListEntry chosen() const { return chosen_; }

 protected:
  ui::Exchange exchange_ok() override;

 private:
  std::vector<NewFileKind> kinds_;
  QListWidget* list_ = nullptr;
  ide::FileListEntry chosen_ = nullptr;
};

// The property sheet of the active editor's file: OK (the sheet's, its
// button hidden) writes the tab width back.
class FileInfoDialog : public ui::qt::Dialog {
 public:
  explicit FileInfoDialog(QWidget* parent);

 protected:
  ui::Exchange exchange_ok() override;
};

void run_file_new_dialog();
void run_file_info_dialog();
// The common module's file choosers, over the main window.
int run_file_chooser(ui::FileChooserModel& model);

}  // namespace cmn::qt
