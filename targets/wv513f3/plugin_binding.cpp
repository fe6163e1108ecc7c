#include "targets/wv513f3/plugin_binding.h"

#include "targets/wv513f3/plugin_records.h"

namespace wv513f3::plugin {

std::string host_path(const std::string& module_path) {
  const size_t slash = module_path.rfind('/');
  if (slash == std::string::npos) return {};
  return module_path.substr(0, slash + 1) + uxcmio::kHostFileName;
}

}  // namespace wv513f3::plugin
