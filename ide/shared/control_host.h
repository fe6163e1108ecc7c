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

// Why there is no control, for a host to word in its own language.
enum class ControlFault {
  kNone,
  kNotRegistered,  // no registration, or its file is not there
  kNotLoaded,      // the file does not load (the loader's reason in error)
  kNotMade,        // it loads but makes no control
};

struct CreatedControl {
  ControlPtr control;
  ControlFault fault = ControlFault::kNone;
  std::string module;  // the file registered for the control
  std::string error;   // why there is none, in the loader's and the host's English
};

// The control registered for progid, with its window a child of parent
// (none: the model alone) and its events going to sink.
CreatedControl create_control(const std::string& progid, QWidget* parent, uxo::DUxoEd2Events* sink);

// The file registered for progid, when it is registered and the file is there.
std::optional<std::string> control_registration(const std::string& progid);

}  // namespace ide
