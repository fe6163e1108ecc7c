// The abort dialog of long operations: what each control shows, the bar's
// range, step and position, and the aborted flag and pressed button the
// owner polls. The view draws the controls as the model leaves them and
// forwards the button presses; while the operation runs on the GUI thread
// the pump only runs what the host queued (notices, timers), so the rest
// of the interface repaints and takes no input.
#pragma once

#include <string>

class CAbortDlg {
 public:
  static constexpr char kName[] = "CAbortDlg";
  // The template's title.
  static const char* Title();
  // Controls.
  static constexpr int kMessageText = 2570, kBodyText = 2574, kBar = 2571, kAbort = 2572, kAbortLeft = 2573,
                       kCancel = 2;
  static constexpr int kPressedAbort = 1, kPressedCancel = 2;

  struct Control {
    bool shown = false;
    bool enabled = true;
    std::string text;
  };

  explicit CAbortDlg(int two_buttons = 0);

  // The window exists from Create to Destroy; the setters only store
  // while it does not.
  void Create();
  void Destroy() { exists_ = false; }
  bool exists() const { return exists_; }
  bool visible() const { return visible_; }

  void SetTitle(const std::string& text);
  void SetMessage(const std::string& text);
  void SetText(const std::string& text, int progress);
  void SetRange(int low, int high);
  void SetStep(int step);
  // Each answers the position before.
  int SetPos(int position);
  int OffsetPos(int delta);
  int StepIt();
  void SetButtons(int two_buttons, int enable);
  // The bar (1) or the lower text (other values) shown; pumps; the
  // aborted flag.
  int ShowProgress(int flag);
  // A press of 2572, 2573 or Cancel, or the dialog closed.
  void OnButton(int id);
  // Runs what the host queued; nothing while the window does not exist.
  void PumpMessages();

  const Control& control(int id) const;
  const std::string& title() const { return title_; }
  const std::string& message() const { return message_; }
  const std::string& body() const { return body_; }
  int low() const { return low_; }
  int high() const { return high_; }
  int step() const { return step_; }
  int position() const { return position_; }

  int aborted = 0;
  int pressed = 0;

 private:
  Control& at(int id);
  void show_bar(bool bar);
  int clamp(int position) const;

  int two_buttons_;
  bool exists_ = false, visible_ = false;
  std::string title_, message_, body_;
  int low_ = 0, high_ = 100, step_ = 10, position_ = 0;
  Control message_text_, body_text_, bar_, abort_, abort_left_, cancel_;
};
