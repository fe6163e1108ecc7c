/*
 * Writes, removes and looks up the control's class entries in a registry store that the caller
 * passes in. Registering writes under three top keys and unregistering names the same three, so a
 * new top key belongs in both. Each takes its result from the closing flush alone. The lookup
 * follows the chain that registering lays down, from programmatic id to class id to file.
 */
#include "ide/editor/control/registration.h"

#include "ide/editor/control/control_strings.h"

namespace uxo {
namespace {

std::string clsid_key(const char* id) { return std::string("CLSID\\") + id; }

}  // namespace

HResult RegisterControl(plat::RegistryStore& store, const std::string& module_path) {
  const std::string type_name(ControlText(kStrUserTypeName, ui::Language::kEnglish));
  const std::string page_name(ControlText(kStrPageTypeName, ui::Language::kEnglish));
  store.set_string(kControlProgId, "", type_name);
  store.set_string(std::string(kControlProgId) + "\\CLSID", "", kControlClassId);
  const std::string c = clsid_key(kControlClassId);
  store.set_string(c, "", type_name);
  store.set_string(c + "\\InprocServer32", "", module_path);
  store.set_string(c + "\\ProgID", "", kControlProgId);
  store.set_string(c + "\\PropertyPage", "", kPageClassId);
  const std::string p = clsid_key(kPageClassId);
  store.set_string(p, "", page_name);
  store.set_string(p + "\\InprocServer32", "", module_path);
  return store.flush() ? kSOk : kSelfRegClass;
}

HResult UnregisterControl(plat::RegistryStore& store) {
  store.remove_key(kControlProgId);
  store.remove_key(clsid_key(kControlClassId));
  store.remove_key(clsid_key(kPageClassId));
  return store.flush() ? kSOk : kSelfRegClass;
}

// An empty value counts as a missing one at both steps, so a returned record holds two non-empty
// strings.
std::optional<Registration> FindRegistration(const plat::RegistryStore& store, const std::string& progid) {
  const std::optional<std::string> id = store.get_string(progid + "\\CLSID", "");
  if (!id || id->empty()) return std::nullopt;
  const std::optional<std::string> path = store.get_string("CLSID\\" + *id + "\\InprocServer32", "");
  if (!path || path->empty()) return std::nullopt;
  return Registration{*id, *path};
}

}  // namespace uxo
