// The control's modeless dialogs and its print preview live in the host's
// window system; the control holds them through these, and the module's
// views implement them. A control without a view has none: its find,
// jump, tag-list, print and preview members open nothing then.
#pragma once

namespace uxo {

class ModelessDialog {
 public:
  virtual ~ModelessDialog() = default;
  // The control's handling of a closing dialog: the window goes.
  virtual void Destroy() = 0;
  // Asked again while open: it comes to the front with the focus.
  virtual void Raise() = 0;
  // A find setting of the control changed (find dialogs reload).
  virtual void FindSettingsChanged() {}
};

class ControlUi {
 public:
  virtual ~ControlUi() = default;
  // 0 find, 1 replace; none when the window could not be made.
  virtual ModelessDialog* OpenFind(int mode) = 0;
  virtual ModelessDialog* OpenJump() = 0;
  virtual ModelessDialog* OpenTagList() = 0;
  // The print dialog and the job.
  virtual void PrintText() = 0;
  // The preview over the editor; none when it could not be opened.
  virtual ModelessDialog* OpenPreview() = 0;
};

// Commands the preview sends the control.
enum PreviewCommandId : int {
  kIdPreviewClose = 32770,
  kIdPreviewOpen = 32771,
  kIdPrintSettings = 32772,
  kIdPrintText = 32774,
};

}  // namespace uxo
