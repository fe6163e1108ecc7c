// The editor control as the common module holds it (CUxoEd): made by its
// programmatic id from the registered file, with its window a child of
// the view's widget, or without a window (its model alone) for a console
// host. Everything goes through the control's member interface.
#pragma once

#include <string>

#include "ide/shared/control_host.h"

namespace cmn {

inline constexpr const char* kEditorProgId = "UxoEd2.UxoEdCtrl.1";

class CUxoEd {
 public:
  // False, with the reason, when the control is not registered or its
  // file does not load.
  bool Create(QWidget* parent, uxo::DUxoEd2Events* sink, std::string& error);
  // A control another owner keeps (a test's).
  void Attach(uxo::DUxoEd2* control) { control_ = control; }
  void Destroy();

  bool exists() const { return control_ != nullptr; }
  uxo::DUxoEd2& d() const { return *control_; }
  QWidget* widget() const { return owned_ ? owned_->widget() : nullptr; }

 private:
  ide::ControlPtr owned_;
  uxo::DUxoEd2* control_ = nullptr;
};

}  // namespace cmn
