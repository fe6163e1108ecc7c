// How every host makes the editor control: by its programmatic id, from
// the file the registry store names for it, through the file's class
// object. A host never links the control.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ide/editor/control/class_objects.h"

class QWidget;

namespace ide {

struct ControlDeleter {
  void operator()(uxo::ControlInstance* c) const {
    if (c) c->Release();
  }
};
using ControlPtr = std::unique_ptr<uxo::ControlInstance, ControlDeleter>;

struct CreatedControl {
  ControlPtr control;
  std::string error;  // why there is none
};

// The control registered for progid, with its window a child of parent
// (none: the model alone) and its events going to sink.
CreatedControl create_control(const std::string& progid, QWidget* parent, uxo::DUxoEd2Events* sink);

// The file registered for progid, when it is registered and the file is there.
std::optional<std::string> control_registration(const std::string& progid);

}  // namespace ide
