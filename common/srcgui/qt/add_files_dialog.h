// The file dialogs of the source tools. The add-files dialog holds the
// file chooser (Qt's own, not the desktop's, so that it can be a part of
// this dialog) with an extra row for the file-kind choice; its OK checks
// the kind against the chosen files before the chooser may accept, and
// a refusal keeps the dialog open with what the user chose. Any list of
// names is taken, however long.
#pragma once

#include <QFileDialog>
#include <string>
#include <vector>

#include "common/srcgui/model/add_files.h"
#include "common/ui/model/prompts.h"
#include "common/ui/qt/dialog.h"

class QComboBox;
class QLineEdit;

namespace srcgui::qt {

class CAddFilesDlg : public ui::qt::Dialog {
  Q_OBJECT
 public:
  // filter in the resources' form ("Name|*.x|...||"), type the file-type
  // position to start with, kind the kind position.
  CAddFilesDlg(const std::string& filter, const std::string& folder, int type, int kind, QWidget* parent,
               AddFilesIds ids = {});

  // OK once the dialog accepted: the files and the kind position.
  bool run_dialog();
  bool press(int button) override;
  std::vector<std::string> paths() const { return paths_; }
  int kind_position() const { return kind_; }
  // The project file kind of the choice (-1: by extension).
  int kind() const { return kFileKindChoices[static_cast<size_t>(kind_)].kind; }

  QFileDialog* chooser() const { return chooser_; }
  QComboBox* kind_combo() const;
  QLineEdit* name_field() const;
  int type_position() const;
  // The names of the name field (each in double quotes, or one alone),
  // as paths in the chooser's folder.
  QStringList typed_files() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AddFilesIds ids_;
  QFileDialog* chooser_ = nullptr;
  QLineEdit* name_ = nullptr;
  std::vector<std::string> paths_;
  int kind_ = 0;
};

// The plain file dialog whose confirming button reads "OK".
ui::FileRequest file95_request(bool open, std::string default_ext, std::string file_name, std::string filter);

}  // namespace srcgui::qt
