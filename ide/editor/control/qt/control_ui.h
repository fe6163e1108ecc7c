// The host window's side of a control: its modeless dialogs, its print
// request and its preview as windows beside the editor, and the module's
// dialogs registered while the control's view lives.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ide/editor/control/modeless.h"

namespace uxo {
class EditorControl;
}

namespace uxo::qt {

class ControlUiQt : public ControlUi {
 public:
  // editor: the control's window, which the dialogs and the preview belong to.
  ControlUiQt(EditorControl& control, QWidget* editor);
  ~ControlUiQt() override;
  ModelessDialog* OpenFind(int mode) override;
  ModelessDialog* OpenJump() override;
  ModelessDialog* OpenTagList() override;
  void PrintText() override;
  ModelessDialog* OpenPreview() override;
  // A test makes the next window fail, as a window system out of handles would.
  void fail_next_window() { fail_next_ = true; }

 private:
  QWidget* owner() const;
  template <class D>
  ModelessDialog* show(D* dialog);
  EditorControl& control_;
  QPointer<QWidget> editor_;
  bool fail_next_ = false;
};

}  // namespace uxo::qt
