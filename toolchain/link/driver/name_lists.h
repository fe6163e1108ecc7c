// Names added to the run's lists: a wildcard is searched for and its
// matches added sorted without case; every name is a copy in the pool.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/names.h"

namespace lnk {

// The files matching the pattern ("Search start" in the run-time log),
// sorted without case; 9047 with the pattern when none matches.
std::vector<std::string> search_wildcard(LinkContext& run, std::string_view pattern);

// The add-name operation: a name with "*" or "?" adds its matches, any
// other is copied and appended. Result 0, or 1 after message 936.
int add_name(LinkContext& run, std::string_view name, NameList& list);

// Entry n of a list; message 999 with 704 when there is none.
std::string_view name_at(LinkContext& run, const NameList& list, size_t n);

}  // namespace lnk
