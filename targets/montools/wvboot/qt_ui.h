// The loader module's dialogs as Qt shows them, for a debugger that runs
// a QApplication: the progress dialog with the module's bar, the wait
// box, the abort question and the completion dialog, in the language
// InitDLL was given.
#pragma once

#include <QPointer>
#include <memory>

#include "targets/montools/monload/qt/progress_dialog.h"
#include "targets/montools/wvboot/boot_ui.h"

namespace wvboot {

// Whether the process runs a QApplication: widgets can then be shown.
bool host_runs_qt();

class QtBootUi final : public BootUi {
 public:
  // real_waits false: the timed waits return at once (tests).
  explicit QtBootUi(bool japanese, bool real_waits = true) : japanese_(japanese), real_waits_(real_waits) {}
  ~QtBootUi() override;

  void progress_open(const std::string& text) override;
  void progress_set(int percent) override;
  bool progress_pump() override;
  void progress_close() override;
  void wait_open(const std::string& text) override;
  void wait_close() override;
  bool ask_abort() override;
  void completion() override;
  void wait_ms(int ms) override;

  monload::ProgressDialog* progress() const { return progress_; }
  monload::WaitDialog* wait_box() const { return wait_; }

 private:
  bool japanese_;
  bool real_waits_;
  QPointer<monload::ProgressDialog> progress_;
  QPointer<monload::WaitDialog> wait_;
};

}  // namespace wvboot
