// The kinds of debug window: one window of each kind 0x1001 to 0x1015, and
// source windows (0x2000), one a file. The kind's name begins the names of
// the settings kept for it ("SymbolFontName", "SymbolSize" ...).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// One row a kind: its settings' name prefix, default size (average
// character widths by text lines), the icon and template id, its pop-up
// menu and title strings, the command that shows it, and whether its font
// chooser offers fixed-pitch faces only.
struct WindowKindRow {
  uint16_t id;
  const char* name;
  uint32_t show_command;
  int32_t width, height;
  uint32_t icon, menu, title;
  bool fixed_font;
};

inline constexpr uint16_t kSourceWindowKind = 0x2000;
inline constexpr uint16_t kFirstWindowKind = 0x1001;

inline constexpr WindowKindRow kWindowKinds[] = {
    {0x1001, "Symbol", 35400, 60, 8, 2302, 2350, 8104, false},
    {0x1002, "Assembly", 35401, 60, 15, 2303, 2352, 8106, true},
    {0x1003, "Register", 35410, 42, 13, 2304, 2354, 8108, true},
    {0x1004, "Memory", 35421, 60, 10, 2301, 2356, 8110, true},
    {0x1005, "Local", 35435, 60, 7, 2305, 2358, 8112, false},
    {0x1006, "Watch", 35436, 60, 7, 2306, 2360, 8114, false},
    {0x1007, "Command", 35476, 60, 20, 2308, 2362, 8116, true},
    {0x1008, "Object", 35490, 60, 20, 2309, 2364, 8118, false},
    {0x1009, "Trace", 35440, 60, 10, 2310, 2366, 8120, true},
    {0x100A, "MultiTrace", 35462, 60, 10, 2311, 2368, 8122, true},
    {0x100B, "Coverage", 35466, 80, 10, 2312, 2370, 8124, true},
    {0x100C, "Performance", 35472, 60, 15, 2313, 2372, 8126, true},
    {0x100D, "Terminal", 35703, 60, 10, 2315, 2376, 8130, true},
    {0x100E, "Sequence", 35601, 60, 20, 2307, 2384, 8132, true},
    {0x100F, "RMemory", 35492, 60, 10, 2316, 2386, 8162, true},
    {0x1010, "IO", 35509, 60, 7, 2317, 2387, 9322, false},
    {0x1011, "Watch2", 35506, 60, 7, 2306, 2360, 9319, false},
    {0x1012, "Watch3", 35507, 60, 7, 2306, 2360, 9320, false},
    {0x1013, "Watch4", 35508, 60, 7, 2306, 2360, 9321, false},
    {0x1014, "RCheck", 35516, 60, 7, 2318, 2388, 8173, false},
    {0x1015, "SequenceG", 35546, 97, 13, 2307, 2393, 8132, true},
};
// The source windows' record: one row for all of them.
inline constexpr WindowKindRow kSourceWindowRow = {kSourceWindowKind, "Source", 0, 60, 15, 2314, 2374, 8128, true};
inline constexpr size_t kWindowKindCount = std::size(kWindowKinds);
static_assert(kWindowKindCount == 21);

// Row i holds kind 0x1001 + i, so a kind finds its row by its low bits.
constexpr bool window_kinds_in_order() {
  for (size_t i = 0; i < kWindowKindCount; ++i)
    if (kWindowKinds[i].id != kFirstWindowKind + i) return false;
  return true;
}
static_assert(window_kinds_in_order());

// The row of a kind 0x1001 to 0x1015, else null.
constexpr const WindowKindRow* window_kind(int32_t id) {
  const int32_t i = id - kFirstWindowKind;
  return i >= 0 && i < static_cast<int32_t>(kWindowKindCount) ? &kWindowKinds[i] : nullptr;
}

// The row that holds a kind's settings: the kind's own, the source record
// for 0x2000 to 0x2FFF, else null (an unknown kind has default size -1 and
// no menu, title or icon).
constexpr const WindowKindRow* window_settings(int32_t id) {
  if (id >= 0x2000 && id <= 0x2FFF) return &kSourceWindowRow;
  return window_kind(id);
}
