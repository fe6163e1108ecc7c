// The external I/O settings dialog on template 130: a view of
// CExtInterfaceDlg with no rule of its own.
#pragma once

#include "common/ui/qt/dialog.h"
#include "ide/addins/iodef/model/ext_interface.h"

namespace iodef::qt {

const ui::DialogSpec& dialog_template();

class ExtInterfaceView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  ExtInterfaceView(CExtInterfaceDlg& model, QWidget* parent);

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int id) override;

 private:
  void push();
  void pull();
  CExtInterfaceDlg& model_;
};

// Registers the dialog with the runner (done as the module loads).
void install();

}  // namespace iodef::qt
