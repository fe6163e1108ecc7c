// The print settings dialog's window over its model, registered by name
// while a view of the control lives.
#pragma once

#include "common/ui/qt/dialog.h"
#include "ide/editor/print/print_set_dialog.h"

namespace uxo::qt {

class PrintSetDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  PrintSetDialog(PrintSetRequest& request, QWidget* parent);
  PrintSetModel& model() { return model_; }

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int button) override;
  void done(int result) override;

 private:
  void read();
  void show_values();
  PrintSetRequest& request_;
  PrintSetModel model_;
};

void register_print_dialogs();
void unregister_print_dialogs();

}  // namespace uxo::qt
