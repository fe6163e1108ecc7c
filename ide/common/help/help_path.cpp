/*
 * Collects the candidate paths in order of preference and returns the first that exists, so an
 * earlier place hides a later one.
 */
#include "ide/common/help/help_path.h"

#include "ide/common/shell/profile.h"
#include "platform/paths.h"
#include "platform/registry_store.h"

namespace cmn {

std::optional<std::string> find_help_file(const std::string& module_path, const std::string& name,
                                          const std::string& series) {
  std::string root = plat::RegistryStore(std::string("Software\\") + kRegistryKey).get_string("", "LUMTRA").value_or("");
  // A missing and an empty value are treated alike. If tool_root() is empty too, the root's
  // candidate is left out and the two relative to the module remain.
  if (root.empty()) root = plat::tool_root();
  std::vector<std::string> candidates;
  if (!root.empty()) candidates.push_back(plat::join(plat::join(plat::join(root, "lib"), series), name));
  const std::string dir = plat::directory_of(module_path);
  candidates.push_back(plat::join(plat::join(plat::join(plat::join(dir, ".."), "lib"), series), name));
  candidates.push_back(plat::join(dir, name));
  for (const std::string& c : candidates)
    if (plat::file_exists(c)) return c;
  return std::nullopt;
}

}  // namespace cmn
