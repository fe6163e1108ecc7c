// The compile-option dialog (command 32808) as Qt shows it, with its
// modal sub-dialogs, the preprocessor sheet and the modeless option
// summary window, all over the models of compile_options/dialog*.
#pragma once

#include <QPointer>
#include <memory>

#include "checker/cverify/model/compile_options/dialog.h"
#include "checker/cverify/model/compile_options/dialog_summary.h"
#include "common/ui/qt/dialog.h"

namespace cverify {
class CheckerApp;
}

namespace cverify::compopt {

class SummaryWindow;

class CompileOptionDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  CompileOptionDialog(CCompOptDlg& model, std::string install_folder, QWidget* parent);
  ~CompileOptionDialog() override;
  CCompOptDlg& model() { return model_; }
  // The summary window while it is open (null otherwise).
  SummaryWindow* summary() const { return summary_; }
  // The summary window's OK: the window goes, the button's caption comes back.
  void OnCommandLineClosed();
  // The members into the controls.
  void push();

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int button) override;

 private:
  void open_sub(SubDialog which);
  CCompOptDlg& model_;
  std::string install_;
  QPointer<SummaryWindow> summary_;
  QString saved_button_text_;
};

// The summary window: categories, their items, the selected item's value
// and the complete option text.
class SummaryWindow : public ui::qt::Dialog {
  Q_OBJECT
 public:
  SummaryWindow(CCompOptDlg& owner, CompileOptionDialog* parent);
  CCompOptSummaryDlg& model() { return model_; }
  void Refresh();
  void push();
  bool press(int button) override;

 private:
  CCompOptSummaryDlg model_;
  CompileOptionDialog* owner_;
};

// The dialog through the runner on the application's options; its end.
int run_compile_option_dialog(CheckerApp& app, QWidget* parent);

}  // namespace cverify::compopt
