// Where the peripheral plug-in host is looked for.
#pragma once

#include <string>

namespace wv513f3::plugin {

// The host beside the module of the given path; empty when the path has
// no directory part.
std::string host_path(const std::string& module_path);

}  // namespace wv513f3::plugin
