// Where a module's help file is: below the tool root ("LUMTRA" of the
// family's key in the registry store, else the tool root of the
// installation), ROOT/lib/513/NAME; then the module's ../lib/513/NAME;
// then beside the module. The first that exists.
#pragma once

#include <optional>
#include <string>

namespace cmn {

std::optional<std::string> find_help_file(const std::string& module_path, const std::string& name,
                                          const std::string& series);

}  // namespace cmn
