// The file dialogs of the source tools. The add-files dialog is the UI
// layer's file chooser of many files with an extra row for the file-kind
// choice; its OK checks the kind against the chosen files before the
// chooser may accept, and a refusal keeps the dialog open with what the
// user chose. Any list of names is taken, however long.
#pragma once

#include <QFileDialog>
#include <memory>
#include <string>
#include <vector>

#include "common/srcgui/model/add_files.h"
#include "common/ui/model/prompts.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/file_chooser.h"

class QComboBox;
class QLineEdit;

namespace srcgui::qt {

class CAddFilesDlg : public ui::qt::FileChooser {
  Q_OBJECT
 public:
  // filter in the resources' form ("Name|*.x|...||"), type the file-type
  // position to start with, kind the kind position.
  CAddFilesDlg(const std::string& filter, const std::string& folder, int type, int kind, QWidget* parent,
               AddFilesIds ids = {});

  // OK once the dialog accepted: the files and the kind position.
  bool run_dialog();
  std::vector<std::string> paths() const { return model_.chosen(); }
  int kind_position() const { return model_.kind_position; }
  // The project file kind of the choice (-1: by extension).
  int kind() const { return model_.kind(); }

  QFileDialog* chooser() const { return files(); }
  QComboBox* kind_combo() const;
  int type_position() const;

 protected:
  void pull() override;
  void push() override;

 private:
  // Made before the chooser, which keeps a reference to it.
  struct Holder {
    CAddFilesModel model;
  };
  CAddFilesDlg(std::unique_ptr<Holder> holder, QWidget* parent);
  std::unique_ptr<Holder> holder_;
  CAddFilesModel& model_;
};

// The plain file dialog whose confirming button reads "OK".
ui::FileRequest file95_request(bool open, std::string default_ext, std::string file_name, std::string filter);

}  // namespace srcgui::qt
