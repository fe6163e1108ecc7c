// The windows of the control's about box and of the loader's questions
// (an invalid character; a load that converted characters), registered by name while a view of the
// control lives, so the control's model asks them through the dialog
// registry and a test or a script answers them by their template ids.
#pragma once

#include <span>

#include "common/ui/qt/dialog.h"
#include "ide/editor/control/control_dialogs.h"

namespace uxo::qt {

class AboutDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  AboutDialog(const AboutRequest& request, QWidget* parent);
};

// Its three buttons close it; answer() is the one pressed (closed: abort).
class InvalidCharDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  InvalidCharDialog(const InvalidCharRequest& request, QWidget* parent);
  int answer() const { return answer_; }

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int button) override;

 private:
  int answer_ = kAbortLoadButton;
};

class OpenConvertedDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  OpenConvertedDialog(OpenConvertedRequest& request, QWidget* parent);

 protected:
  ui::Exchange exchange_ok() override;

 private:
  OpenConvertedRequest& request_;
};

// Counted: the first view registers them, the last one gone withdraws
// them (the module that holds them may be unloaded after it).
void register_control_dialogs();
void unregister_control_dialogs();

}  // namespace uxo::qt
