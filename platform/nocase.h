// Names compared as Windows compares the names of profiles and registry
// keys: ASCII letters without case, every other byte as it is, and the
// second byte of a Shift-JIS pair never folded (it may be a letter).
#pragma once

#include <string_view>

namespace plat {

bool equal_nocase(std::string_view a, std::string_view b);

}  // namespace plat
