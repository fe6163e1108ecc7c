// The check notes of the calls of built-in functions: the target's
// intrinsics, the multiply and divide helpers and the string functions.
#pragma once

#include <string_view>

namespace chk {

struct ChkcomRun;

void builtin_called(ChkcomRun& run, std::string_view name);

}  // namespace chk
