// The names of the target interface the debugger binds, in the order it
// resolves them: the slot order of the binder.
#pragma once

#include <cstddef>
#include <string_view>

namespace dbg {

inline constexpr size_t kResolvedNameCount = 425;

std::string_view resolved_name(size_t slot);
// The name's position in the interface's catalogue.
size_t resolved_catalogue_position(size_t slot);

}  // namespace dbg
