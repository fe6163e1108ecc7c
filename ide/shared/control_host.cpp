/*
 * Turns a programmatic id into a live editor control in four steps: find the registration, load
 * its module, get the class object from the module's entry point, and have that make the control.
 * Both public functions share one lookup, so they agree on what counts as registered.
 */
#include "ide/shared/control_host.h"

#include <sys/stat.h>

#include "ide/editor/control/registration.h"
#include "platform/registry_store.h"
#include "platform/shared_library.h"

namespace ide {
namespace {

std::optional<uxo::Registration> registered(const std::string& progid) {
  plat::RegistryStore store(uxo::kClassRoot);
  std::optional<uxo::Registration> r = uxo::FindRegistration(store, progid);
  struct stat st;
  // A registration whose path is missing or names something other than a regular file, such as a
  // folder, counts as none.
  if (!r || stat(r->module_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return r;
}

}  // namespace

std::optional<std::string> control_registration(const std::string& progid) {
  const std::optional<uxo::Registration> r = registered(progid);
  if (!r) return std::nullopt;
  return r->module_path;
}

CreatedControl create_control(const std::string& progid, QWidget* parent, uxo::DUxoEd2Events* sink) {
  CreatedControl out;
  const std::optional<uxo::Registration> r = registered(progid);
  if (!r) {
    out.fault = ControlFault::kNotRegistered;
    out.error = "the control " + progid + " is not registered";
    return out;
  }
  out.module = r->module_path;
  // The fault is set before each step to what its failure would mean, so every early return
  // already carries the right one; kNone is restored only once a control exists.
  out.fault = ControlFault::kNotLoaded;
  std::string why;
  // Kept loaded for the life of the process: its objects may outlive a host's window.
  void* lib = plat::open_library(r->module_path, why);
  if (!lib) {
    out.error = r->module_path + ": " + why;
    return out;
  }
  out.fault = ControlFault::kNotMade;
  auto get = reinterpret_cast<uxo::DllGetClassObjectFn>(plat::library_symbol(lib, "DllGetClassObject"));
  if (!get) {
    out.error = r->module_path + ": no DllGetClassObject";
    return out;
  }
  void* factory = nullptr;
  const uxo::HResult hr = get(r->class_id.c_str(), uxo::kClassFactoryIid, &factory);
  if (hr != uxo::kSOk || !factory) {
    out.error = r->module_path + ": the class " + r->class_id + " is not available";
    return out;
  }
  out.control.reset(static_cast<uxo::ControlClassObject*>(factory)->CreateControl(parent, sink));
  if (!out.control) out.error = r->module_path + ": the control could not be made";
  else out.fault = ControlFault::kNone;
  return out;
}

}  // namespace ide
