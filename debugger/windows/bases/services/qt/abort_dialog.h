// The modeless abort dialog of long operations on the desktop: a message,
// a progress bar or a text line, and one or two abort buttons. While it
// shows, the rest of the program repaints but takes no input.
#pragma once

#include <QDialog>

#include "debugger/windows/bases/services/progress_box.h"

class QLabel;
class QProgressBar;
class QPushButton;

// Control ids of the dialog, kept as the widgets' names.
inline constexpr int kAbortMessage = 2570, kAbortBar = 2571, kAbortFirst = 2572, kAbortSecond = 2573,
                     kAbortText = 2574;

class QtAbortDialog : public QDialog, public DebAbortDialog {
  Q_OBJECT
 public:
  QtAbortDialog(int two_buttons, QWidget* parent = nullptr);

  void SetTitle(const std::string& text) override;
  void SetMessage(const std::string& text) override;
  void SetText(const std::string& text, int bar) override;
  void SetRange(int low, int high) override;
  void SetStep(int step) override;
  int SetPos(int position) override;
  int OffsetPos(int delta) override;
  int StepIt() override;
  void SetButtons(int two_buttons, int enable) override;
  int ShowProgress(int bar) override;
  void Show(bool shown) override;
  int aborted() const override { return aborted_; }
  int pressed() const override { return pressed_; }
  void MarkAborted() override { aborted_ = 1; }

  QPushButton* button(int id) const;
  QProgressBar* bar() const { return bar_; }
  QLabel* message_label() const { return message_; }
  QLabel* text_label() const { return text_; }

 protected:
  void reject() override;

 private:
  void press(int which);
  void show_bar(bool bar);
  void pump();
  QLabel* message_ = nullptr;
  QLabel* text_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* first_ = nullptr;
  QPushButton* second_ = nullptr;
  QPushButton* cancel_ = nullptr;
  int aborted_ = 0, pressed_ = 0, step_ = 10;
};

// The core's progress boxes show this dialog.
void DebInstallQtProgressBoxes();
