// A program's file chooser as Qt shows it: one dialog built from the
// model's extra template (or an empty one), with a non-native QFileDialog
// placed across its top as a child widget and the extra controls below
// the file list. OK (the list's Open or Save button, Enter in the name
// field) makes the name whole, refuses a missing file to open, asks before
// an existing file is written over, and hands the name to the model, whose
// refusal keeps the chooser open. F1 asks the help hook for the model's
// context. Run through the runner by the model's template id; the file
// name field is control 1152, and a file answer of a script or a test is
// taken as typed there.
//
// A program binds its extra controls to its model by overriding pull and
// push.
#pragma once

#include "common/ui/model/file_chooser.h"
#include "common/ui/qt/dialog.h"

class QFileDialog;
class QLineEdit;

namespace ui::qt {

class FileChooser : public Dialog {
  Q_OBJECT
 public:
  FileChooser(ui::FileChooserModel& model, QWidget* parent);
  ui::FileChooserModel& model() const { return model_; }
  QFileDialog* files() const { return files_; }
  QLineEdit* name_field() const;
  // The model's set-up, then the chooser through the runner; the button
  // that closed it (the model's path is empty unless it was OK).
  int run();

 protected:
  // The extra controls to the model and back.
  virtual void pull() {}
  virtual void push() {}
  ui::Exchange exchange_ok() override;
  void prepare(ui::ModalRequest& request) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ui::FileChooserModel& model_;
  QFileDialog* files_ = nullptr;
};

// Qt's name filters for a filter of the resources, each pattern matching
// its extension in either case.
QStringList chooser_filters(const std::string& filter);

}  // namespace ui::qt
