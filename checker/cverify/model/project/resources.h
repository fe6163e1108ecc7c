// The project commands' and windows' texts, commands and context menus.
#pragma once

namespace cverify::project {

inline constexpr int kSourceMenu = 108;
inline constexpr int kSummaryMenu = 109;
inline constexpr int kMenuProject = 65453;

void register_project_resources();

}  // namespace cverify::project
