// The progress box of long operations: the holder the core keeps while an
// operation runs, over the modeless abort dialog. The dialog is made
// lazily, shown only once progress is reported, hidden rather than
// destroyed on request.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "debugger/core/object/progress_box.h"

// The abort dialog as the holder drives it.
class DebAbortDialog {
 public:
  virtual ~DebAbortDialog() = default;
  virtual void SetTitle(const std::string& text) = 0;
  virtual void SetMessage(const std::string& text) = 0;
  // The text in the message line with the bar (bar 1), else in the lower
  // text line without it.
  virtual void SetText(const std::string& text, int bar) = 0;
  virtual void SetRange(int low, int high) = 0;
  virtual void SetStep(int step) = 0;
  virtual int SetPos(int position) = 0;
  virtual int OffsetPos(int delta) = 0;
  virtual int StepIt() = 0;
  // Two buttons (second abort and Cancel, the first enabled as asked) or
  // the one abort button.
  virtual void SetButtons(int two_buttons, int enable) = 0;
  // The bar (1) or the text line shown; pumps; the aborted flag.
  virtual int ShowProgress(int bar) = 0;
  virtual void Show(bool shown) = 0;
  virtual int aborted() const = 0;
  // 1 an abort button, 2 Cancel.
  virtual int pressed() const = 0;
  virtual void MarkAborted() = 0;
  // Hands the focus back to the main window.
  virtual void FocusMainWindow() {}
};

// Makes the dialog (two_buttons 1: second abort button and Cancel); null
// when it cannot be made.
using DebAbortDialogMaker = std::function<std::unique_ptr<DebAbortDialog>(int two_buttons)>;
void DebSetAbortDialogMaker(DebAbortDialogMaker maker);

// The error pushed when the dialog cannot be made.
inline constexpr uint32_t kErrNoProgressBox = 264;

class CDebProgressBox : public ProgressBox {
 public:
  CDebProgressBox();
  ~CDebProgressBox() override;

  int Open(const std::string& caption, int mode);
  void Close();
  int Poll(int mode);
  int Step(int enable_second, int mode);
  void RequestAbort();
  void Hide();
  void SetCaption(const std::string& text);
  void SetMessage(const std::string& text);
  void SetText(const std::string& text, int bar);
  void SetRange(int low, int high);
  void SetStep(int n);
  void SetPos(int n);
  void OffsetPos(int n);
  void StepIt();
  bool has_dialog() const { return dialog_ != nullptr; }
  bool hidden() const { return hidden_; }
  DebAbortDialog* dialog() const { return dialog_.get(); }

  // The core's side: a box of two buttons steps, one of one button polls.
  void set_two_buttons(bool two) { two_buttons_ = two; }
  void set_title(const std::string& title) override;
  void set_text(const std::string& text, int progress) override;
  void set_range(int range) override;
  void set_position(int position) override;
  int poll(int pump) override;
  void mark_aborted() override;
  void hide() override;

 private:
  void show_if_hidden();
  std::unique_ptr<DebAbortDialog> dialog_;
  bool hidden_ = true;
  bool two_buttons_ = false;
};

// Whether a holder exists, as the engine reads it during an operation.
bool DebProgressBoxOpen();

// The host hears of an abort button as a status notice.
void DebNotifyAbortPressed();
// The abort dialog's built-in texts, English and Japanese, for the layer's
// translations.
void DebRegisterAbortTexts();

// The core's progress boxes become holders over the dialogs the maker
// makes.
void DebInstallProgressBoxes();
