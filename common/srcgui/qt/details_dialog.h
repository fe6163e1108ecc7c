// The details dialog: a message with its icon, the scrolling list of
// detail lines, OK or Yes and No by the box type, and the do-not-show-
// again box when the caller gave a word. Installed as the view of the
// details box, so every detail message box of a program shows it.
#pragma once

#include "common/srcgui/model/details_box.h"
#include "common/ui/qt/dialog.h"

class QPlainTextEdit;
class QLabel;

namespace srcgui::qt {

class DetailsDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  DetailsDialog(CMessageDetailsDlg& model, QWidget* parent);
  // The button that closed it: ui::kOk, ui::kYes, ui::kNo, or ui::kCancel
  // for the close box.
  int run_details();
  bool press(int button) override;
  QPlainTextEdit* message_control() const { return message_; }
  QPlainTextEdit* details_control() const { return details_; }
  QLabel* icon_control() const { return icon_; }
  int default_button() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  CMessageDetailsDlg& model_;
  QPlainTextEdit* message_ = nullptr;
  QPlainTextEdit* details_ = nullptr;
  QLabel* icon_ = nullptr;
  int answer_ = 2;
};

// Makes the dialog the details box's view.
void install_details_dialog();

// The dialog's template, for a program that shows it to register.
const ui::DialogSpec& details_template();

}  // namespace srcgui::qt
