// What the main window keeps of its layout in the profile's Window
// section beside the bars' own state and its placement: the panes the
// user left shown, and the message list's column widths.
#pragma once

#include <string_view>

#include "platform/registry_store.h"

namespace cverify {

inline constexpr std::string_view kProjectShownKey = "PrjBarViewState", kMessageShownKey = "MsgBarViewState",
                                  kLogShownKey = "LogBarViewState";
inline constexpr int kMessageColumnCount = 5;

// A pane comes up shown, whatever the saved bar layout says, unless the
// user left it hidden.
bool pane_left_shown(const plat::AppProfile& profile, std::string_view key);
void save_pane_shown(plat::AppProfile& profile, std::string_view key, bool shown);

// A column's saved width ("MsgColumn1" for the first), else the width
// that lets a list be read at once.
int message_column_width(const plat::AppProfile& profile, int column);
void save_message_column_width(plat::AppProfile& profile, int column, int width);

}  // namespace cverify
