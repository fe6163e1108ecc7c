/*
 * Holds the abort dialog's state as plain data: setters change the controls, and the long
 * operation learns of a press by polling. Create builds the controls from the stored message and
 * clears the abort flag. The progress calls also switch the lower area between bar and text, and
 * SetPos, StepIt and ShowProgress pump the main window's queue on the way, so queued host work
 * runs between steps of the operation.
 */
#include "debugger/core/dialogs/abort_dialog.h"

#include <algorithm>

#include "common/ui/model/resources.h"
#include "ide/shared/host_link.h"

namespace {
inline constexpr uintptr_t kCodeAbortPressed = 12;
}  // namespace

const char* CAbortDlg::Title() { return ui::in_language("Abort Dialog", "中断ﾀﾞｲｱﾛｸﾞ"); }

// The message line holds the template's text until the owner sets one.
CAbortDlg::CAbortDlg(int two_buttons) : two_buttons_(two_buttons), message_(ui::in_language("Processing", "処理中です")) {}

void CAbortDlg::Create() {
  exists_ = visible_ = true;
  aborted = 0;
  message_text_ = {true, true, message_};
  body_text_ = {};
  bar_ = {};
  cancel_.text = ui::in_language("Cancel", "ｷｬﾝｾﾙ");
  abort_.text = ui::in_language("&Abort", "中断(&A)");
  abort_left_.text = ui::in_language("A&bort", "中断(&B)");
  SetButtons(two_buttons_, 1);
}

// Any id not listed, kCancel included, yields the Cancel control.
CAbortDlg::Control& CAbortDlg::at(int id) {
  switch (id) {
    case kMessageText: return message_text_;
    case kBodyText: return body_text_;
    case kBar: return bar_;
    case kAbort: return abort_;
    case kAbortLeft: return abort_left_;
    default: return cancel_;
  }
}

const CAbortDlg::Control& CAbortDlg::control(int id) const { return const_cast<CAbortDlg*>(this)->at(id); }

void CAbortDlg::SetTitle(const std::string& text) { title_ = text; }

void CAbortDlg::SetMessage(const std::string& text) {
  message_ = text;
  if (exists_) message_text_.text = text;
}

// With progress set, the text replaces the message line above the bar; message_ keeps its old
// value, which the next Create shows again.
void CAbortDlg::SetText(const std::string& text, int progress) {
  body_ = text;
  if (!exists_) return;
  message_text_.shown = true;
  body_text_.shown = !progress;
  bar_.shown = progress != 0;
  (progress ? message_text_ : body_text_).text = text;
}

void CAbortDlg::show_bar(bool bar) {
  bar_.shown = bar;
  body_text_.shown = !bar;
}

// Ordering the ends first lets a reversed range work, since std::clamp requires low <= high:
// SetRange(100, 0) still limits to 0..100.
int CAbortDlg::clamp(int position) const {
  // The bar keeps its position inside its range, as the control does.
  return std::clamp(position, std::min(low_, high_), std::max(low_, high_));
}

void CAbortDlg::SetRange(int low, int high) {
  show_bar(true);
  low_ = low, high_ = high;
  position_ = clamp(position_);
}

void CAbortDlg::SetStep(int step) {
  show_bar(true);
  step_ = step;
}

int CAbortDlg::SetPos(int position) {
  show_bar(true);
  PumpMessages();
  const int before = position_;
  position_ = clamp(position);
  return before;
}

int CAbortDlg::OffsetPos(int delta) { return SetPos(position_ + delta); }

int CAbortDlg::StepIt() {
  show_bar(true);
  PumpMessages();
  const int before = position_;
  // A step past the end starts the bar again from its low end.
  position_ += step_;
  // With the defaults, 90 steps to 100 and stays there; the next step reaches 110 and wraps to 0.
  if (position_ > std::max(low_, high_)) position_ = std::min(low_, high_);
  return before;
}

void CAbortDlg::SetButtons(int two_buttons, int enable) {
  abort_left_.shown = cancel_.shown = two_buttons != 0;
  abort_.shown = !two_buttons;
  if (two_buttons) abort_left_.enabled = enable != 0;
}

int CAbortDlg::ShowProgress(int flag) {
  show_bar(flag == 1);
  PumpMessages();
  // Read after the pump, so an abort raised while it ran is returned by this call.
  return aborted;
}

void CAbortDlg::OnButton(int id) {
  if (ide::MainWindowSink* w = ide::main_window()) {
    ide::HostNotice n;
    n.message = ide::kNoticeStatus;
    n.wparam = kCodeAbortPressed;
    w->send(std::move(n));
  }
  aborted = 1;
  pressed = id == kCancel ? kPressedCancel : kPressedAbort;
  // Only hidden: exists_ stays true, so setters and pumping go on working until Destroy.
  visible_ = false;
}

void CAbortDlg::PumpMessages() {
  if (!exists_) return;
  if (ide::MainWindowSink* w = ide::main_window()) w->pump();
}
