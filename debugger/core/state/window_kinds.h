// The kinds of debug window: one window of each kind 0x1001 to 0x1015, and
// source windows (0x2000), one a file. The kind's name begins the names of
// the settings kept for it ("SymbolFontName", "SymbolSize" ...).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

struct WindowKindRow {
  uint16_t id;
  const char* name;
  uint32_t show_command;  // the command that shows the window
};

inline constexpr uint16_t kSourceWindowKind = 0x2000;
inline constexpr uint16_t kFirstWindowKind = 0x1001;

inline constexpr WindowKindRow kWindowKinds[] = {
    {0x1001, "Symbol", 35400},     {0x1002, "Assembly", 35401},  {0x1003, "Register", 35410},
    {0x1004, "Memory", 35421},     {0x1005, "Local", 35435},     {0x1006, "Watch", 35436},
    {0x1007, "Command", 35476},    {0x1008, "Object", 35490},    {0x1009, "Trace", 35440},
    {0x100A, "MultiTrace", 35462}, {0x100B, "Coverage", 35466},  {0x100C, "Performance", 35472},
    {0x100D, "Terminal", 35703},   {0x100E, "Sequence", 35601},  {0x100F, "RMemory", 35492},
    {0x1010, "IO", 35509},         {0x1011, "Watch2", 35506},    {0x1012, "Watch3", 35507},
    {0x1013, "Watch4", 35508},     {0x1014, "RCheck", 35516},    {0x1015, "SequenceG", 35546},
};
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
