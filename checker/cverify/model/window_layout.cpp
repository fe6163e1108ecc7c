/*
 * Reads and writes the panes' shown state and the message columns' widths in the profile's Window
 * section, with a default where nothing usable is saved.
 */
#include "checker/cverify/model/window_layout.h"

#include <string>

namespace cverify {
namespace {

constexpr int kFirstColumnWidths[kMessageColumnCount] = {110, 50, 60, 380, 220};

std::string column_key(int column) { return "MsgColumn" + std::to_string(column + 1); }

}  // namespace

bool pane_left_shown(const plat::AppProfile& profile, std::string_view key) {
  // A missing key reads as 1, shown; a saved 0 or 2 means hidden.
  return profile.get_int("Window", key, 1) == 1;
}

void save_pane_shown(plat::AppProfile& profile, std::string_view key, bool shown) {
  profile.write_int("Window", key, shown ? 1 : 0);
}

int message_column_width(const plat::AppProfile& profile, int column) {
  const int w = profile.get_int("Window", column_key(column), 0);
  // Zero or less gives the default, so column must be 0 to 4.
  return w > 0 ? w : kFirstColumnWidths[column];
}

void save_message_column_width(plat::AppProfile& profile, int column, int width) {
  profile.write_int("Window", column_key(column), width);
}

}  // namespace cverify
