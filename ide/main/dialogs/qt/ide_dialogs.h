// The Qt views of the main program's dialogs, registered by their class
// names so that the models' runs show them; a console run registers none
// and the runner answers instead.
#pragma once

#include <QDialog>

#include "common/ui/qt/dialog.h"

class QListWidget;
class QPlainTextEdit;

namespace hq {
class CIdeApp;
class CVersionDlg;
class FileTypeChoice;
}  // namespace hq

namespace hq::qt {

// The texts of the interface's language over a template's controls.
void localise(ui::qt::Dialog& dialog, bool english);

class FileTypeDialog final : public ui::qt::Dialog {
  Q_OBJECT
 public:
  FileTypeDialog(hq::FileTypeChoice& choice, bool english, QWidget* parent);
  QListWidget* list() const { return list_; }

 protected:
  ui::Exchange exchange_ok() override;

 private:
  hq::FileTypeChoice& choice_;
  QListWidget* list_;
};

class VersionDialog final : public ui::qt::Dialog {
  Q_OBJECT
 public:
  VersionDialog(hq::CVersionDlg& model, QWidget* parent);
  QPlainTextEdit* report() const;

 protected:
  bool press_other(int button) override;

 private:
  hq::CVersionDlg& model_;
};

void register_ide_dialogs();
void unregister_ide_dialogs();

}  // namespace hq::qt
