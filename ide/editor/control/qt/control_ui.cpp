/*
 * Attaches itself to a control as its window side and opens the windows the control asks for. The
 * constructor registers the module's dialogs before it hands itself to the control, and the
 * destructor undoes this in reverse. Find, jump and tag list windows share one path through
 * show(), while the print job and the preview are passed on to the print code.
 */
#include "ide/editor/control/qt/control_ui.h"

#include "ide/editor/control/qt/message_dialog.h"
#include "ide/editor/control/qt/message_filter.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/find/qt/find_dialogs.h"
#include "ide/editor/print/qt/preview.h"
#include "ide/editor/print/qt/print_job.h"
#include "ide/editor/print/qt/print_set_dialog_view.h"

namespace uxo::qt {

ControlUiQt::ControlUiQt(EditorControl& control, QWidget* editor) : control_(control), editor_(editor) {
  register_message_dialog();
  register_print_dialogs();
  MessageFilter::follow_module();
  control_.set_ui(this);
}

// Open dialogs go first, while the control still has this object and the registrations still
// stand.
ControlUiQt::~ControlUiQt() {
  control_.DestroyDialogs();
  control_.set_ui(nullptr);
  unregister_print_dialogs();
  unregister_message_dialog();
}

QWidget* ControlUiQt::owner() const { return editor_ ? editor_->window() : nullptr; }

template <class D>
ModelessDialog* ControlUiQt::show(D* dialog) {
  // Fails one window only: the flag is cleared, the dialog is deleted unseen, and the control gets
  // the null that means no window.
  if (fail_next_) {
    fail_next_ = false;
    delete dialog;
    return nullptr;
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

ModelessDialog* ControlUiQt::OpenFind(int mode) { return show(new FindDialog(control_, mode, owner())); }
ModelessDialog* ControlUiQt::OpenJump() { return show(new JumpDialog(control_, owner())); }
ModelessDialog* ControlUiQt::OpenTagList() { return show(new TagListDialog(control_, owner())); }

void ControlUiQt::PrintText() {
  qt::PrintText(control_, owner());
  // Back to the preview's Print button after a job asked from it.
  if (auto* frame = dynamic_cast<PreviewFrame*>(control_.preview())) PostFocusToItem(frame, kPreviewPrint);
}

ModelessDialog* ControlUiQt::OpenPreview() { return qt::OpenPreview(control_, editor_); }

}  // namespace uxo::qt
