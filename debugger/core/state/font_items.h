// The window fonts the host's font dialog offers, one kind at a time: the
// source windows first, then the single windows in the order of their
// kind ids.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/state/setup_record.h"

// The font dialog's choices: screen fonts without simulated styles,
// scripts or vertical faces, and for the windows that line text up in
// columns only fixed-pitch faces (the fixed-pitch-only bit).
inline constexpr uint32_t kFontDialogAnyPitch = 0x01801001, kFontDialogFixedPitch = 0x01805001;
inline constexpr uint32_t kFontDialogFixedPitchOnly = 0x00004000;

struct DebFontItem {
  std::string title;
  std::string face;
  int32_t points = 0;
  uint32_t dialog_flags = 0;  // what the font dialog lets the user choose
  int32_t kind = 0;
  // What the dialog's default button restores.
  std::string default_face;
  int32_t default_points = 0;
};

// The item at the cursor (0 for the first) and the cursor moved past it:
// 1, or 0 when no kind is left.
int DebNextFontItem(const CDebSetup& setup, int& cursor, DebFontItem& out);
