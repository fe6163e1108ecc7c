// The control's entries in the registry store, under the current user's
// Software\Classes (the store's class root): its programmatic id naming
// its class id, the class with the file that serves it, its programmatic
// id and type name, and the property page's class.
#pragma once

#include <optional>
#include <string>

#include "ide/editor/control/class_objects.h"
#include "platform/registry_store.h"

namespace uxo {

inline constexpr const char* kClassRoot = "Software\\Classes";

// kSOk, or kSelfRegClass when the store cannot be written.
HResult RegisterControl(plat::RegistryStore& store, const std::string& module_path);
HResult UnregisterControl(plat::RegistryStore& store);

// The file registered for a programmatic id and its class id, or none.
struct Registration {
  std::string class_id;
  std::string module_path;
};
std::optional<Registration> FindRegistration(const plat::RegistryStore& store, const std::string& progid);

}  // namespace uxo
