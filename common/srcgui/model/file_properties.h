// What the file property page shows of a project file: its path, its
// last-write time in local time in the language's order, and its kind's
// text and icon.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace srcgui {

struct KindPresentation {
  int kind;
  int icon;
  int text;
};
// Kinds 0 to 4; any other kind shows the last row.
inline constexpr KindPresentation kKindPresentation[] = {
    {0, 501, 3655}, {1, 500, 3654}, {2, 520, 3658}, {3, 504, 3657}, {4, 510, 3656}, {-1, 505, 3660},
};
const KindPresentation& presentation_of(int kind);

// True exactly for a C source (kind 1).
inline bool IsCSourceFile(int kind) { return kind == 1; }

// The date text: order "_ON_" (without case) gives month, day, year,
// anything else year, month, day; then hour, minute, second, all put
// into format (six integers) in that order.
std::string format_file_time(std::time_t when, std::string_view order, std::string_view format);

// The last-write time of a file, or false.
bool file_write_time(const std::string& path, std::time_t* when);

}  // namespace srcgui
