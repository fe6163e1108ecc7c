// The analyser's icons by resource id, drawn: the program's, the tool
// bar's, and the project tree's images.
#pragma once

namespace cinspect {

inline constexpr int kStackEntryIcon = 536;
void register_icons();

}  // namespace cinspect
