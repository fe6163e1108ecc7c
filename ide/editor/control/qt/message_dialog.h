// The control's message dialog (an icon, the text in a read-only box
// that scrolls, OK) and the jump-to-line dialog, and their registration
// while a view of the control lives.
#pragma once

#include "ide/editor/control/message_dialog.h"
#include "ide/editor/control/qt/focus_dialog.h"

namespace uxo::qt {

class MessageDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  MessageDialog(const MessageRequest& request, QWidget* parent);
};

class JumpDialog : public FocusDialog {
  Q_OBJECT
 public:
  JumpDialog(EditorControl& control, QWidget* parent);

 protected:
  ui::Exchange exchange_ok() override;
  void on_ok() override;
  bool press_other(int button) override;

 private:
  int32_t line_ = 1;
};

// Counted as the control's other dialogs are.
void register_message_dialog();
void unregister_message_dialog();

}  // namespace uxo::qt
