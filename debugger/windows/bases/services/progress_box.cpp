/*
 * Holds the progress box of a long operation and forwards the core's calls to an abort dialog
 * built by a registered maker. The maker must be set before a box is opened, or Open fails. Open
 * creates the dialog hidden, the first poll shows it, and Close destroys it. Without a dialog the
 * forwarding methods do nothing and polls report no abort, so callers need no test of their own.
 */
#include "debugger/windows/bases/services/progress_box.h"

#include <atomic>

#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"
#include "ide/shared/host_link.h"

namespace {

DebAbortDialogMaker& dialog_maker() {
  static DebAbortDialogMaker maker;
  return maker;
}

// The execution thread reads it while the GUI thread runs the operation.
std::atomic<int> g_boxes_open{0};

}  // namespace

void DebSetAbortDialogMaker(DebAbortDialogMaker maker) { dialog_maker() = std::move(maker); }

bool DebProgressBoxOpen() { return g_boxes_open.load() > 0; }

// Counts holders, not dialogs: a box whose dialog could not be made still counts.
CDebProgressBox::CDebProgressBox() { ++g_boxes_open; }

CDebProgressBox::~CDebProgressBox() {
  // The dialog goes before the count drops, so DebProgressBoxOpen stays true while it is torn
  // down.
  Close();
  --g_boxes_open;
}

int CDebProgressBox::Open(const std::string& caption, int mode) {
  // An open box keeps its dialog and only takes the new caption; mode then has no effect.
  if (!dialog_) {
    if (dialog_maker()) dialog_ = dialog_maker()(mode == 1 ? 1 : 0);
    if (!dialog_) return err_push(kErrNoProgressBox);
    hidden_ = true;
  }
  dialog_->SetTitle(caption);
  return 0;
}

void CDebProgressBox::Close() {
  if (dialog_) dialog_->Show(false);
  dialog_.reset();
  hidden_ = true;
}

void CDebProgressBox::show_if_hidden() {
  if (!hidden_) return;
  dialog_->Show(true);
  hidden_ = false;
}

int CDebProgressBox::Poll(int mode) {
  if (!dialog_) return 0;
  show_if_hidden();
  dialog_->SetButtons(0, 0);
  return dialog_->ShowProgress(mode == 1 ? 1 : 0);
}

int CDebProgressBox::Step(int enable_second, int mode) {
  if (!dialog_) return 0;
  show_if_hidden();
  dialog_->SetButtons(1, enable_second);
  // The button, 1 for abort or 2 for Cancel, is read only once ShowProgress reports an abort;
  // until then the answer is 0.
  return dialog_->ShowProgress(mode == 1 ? 1 : 0) ? dialog_->pressed() : 0;
}

void CDebProgressBox::RequestAbort() {
  if (dialog_) dialog_->MarkAborted();
}

void CDebProgressBox::Hide() {
  if (!dialog_) return;
  // Nothing to hide, but the focus is still handed back.
  if (hidden_) {
    dialog_->FocusMainWindow();
    return;
  }
  dialog_->Show(false);
  hidden_ = true;
}

void CDebProgressBox::SetCaption(const std::string& text) {
  if (dialog_) dialog_->SetTitle(text);
}
void CDebProgressBox::SetMessage(const std::string& text) {
  if (dialog_) dialog_->SetMessage(text);
}
void CDebProgressBox::SetText(const std::string& text, int bar) {
  if (dialog_) dialog_->SetText(text, bar);
}
void CDebProgressBox::SetRange(int low, int high) {
  if (dialog_) dialog_->SetRange(low, high);
}
void CDebProgressBox::SetStep(int n) {
  if (dialog_) dialog_->SetStep(n);
}
void CDebProgressBox::SetPos(int n) {
  if (dialog_) dialog_->SetPos(n);
}
void CDebProgressBox::OffsetPos(int n) {
  if (dialog_) dialog_->OffsetPos(n);
}
void CDebProgressBox::StepIt() {
  if (dialog_) dialog_->StepIt();
}

void CDebProgressBox::set_title(const std::string& title) {
  ProgressBox::set_title(title);
  SetCaption(title);
}

void CDebProgressBox::set_text(const std::string& text, int progress) {
  ProgressBox::set_text(text, progress);
  SetText(text, progress ? 1 : 0);
}

void CDebProgressBox::set_range(int range) {
  ProgressBox::set_range(range);
  SetRange(0, range);
}

void CDebProgressBox::set_position(int position) {
  ProgressBox::set_position(position);
  SetPos(position);
}

int CDebProgressBox::poll(int pump) {
  (void)pump;
  shown_ = dialog_ != nullptr;
  int result = two_buttons_ ? Step(1, progress_) : Poll(progress_);
  return result;
}

void CDebProgressBox::mark_aborted() {
  ProgressBox::mark_aborted();
  RequestAbort();
}

void CDebProgressBox::hide() {
  ProgressBox::hide();
  Hide();
}

void DebInstallProgressBoxes() {
  set_progress_box_maker([](int buttons) -> std::unique_ptr<ProgressBox> {
    auto box = std::make_unique<CDebProgressBox>();
    box->set_two_buttons(buttons == 2);
    // A dialog that cannot be made leaves a holder that reports no abort.
    const int32_t before = err_count();
    // Only errors pushed by Open are removed, down to the earlier count. An opened box stays
    // hidden until its first poll.
    if (box->Open(std::string(), buttons == 2 ? 1 : 0) != 0)
      while (err_count() > before) err_remove(err_count() - 1);
    return box;
  });
}

void DebNotifyAbortPressed() {
  constexpr uintptr_t kNoticeAbortPressed = 12;
  // Without a main window the press is not reported.
  if (ide::MainWindowSink* main = DebGetMainWnd()) {
    ide::HostNotice notice;
    notice.message = ide::kNoticeStatus;
    notice.wparam = kNoticeAbortPressed;
    main->post(std::move(notice));
  }
}
