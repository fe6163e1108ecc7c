// The variables the C source tools (the analyser and the checker) hand
// each compiler family's tools: the standard include folder of every
// family, in family order (742, 513, 318, ANSI32), and the tool root.
#pragma once

#include <array>
#include <string_view>

namespace srcgui {

inline constexpr std::array<std::string_view, 4> kFamilyIncludeVariables = {"INC742", "INC513", "INC318", "INCA32"};
inline constexpr std::string_view kToolRootVariable = "LUMTRA";

}  // namespace srcgui
