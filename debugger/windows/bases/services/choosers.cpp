#include "debugger/windows/bases/services/choosers.h"

#include <optional>

#include "common/ui/model/prompts.h"

void DebChooseFontWithFlags(uint32_t flags, int& size_tenths, std::string& face) {
  ui::FontChoice initial;
  initial.face = face;
  initial.point_size = (size_tenths + 5) / 10;
  initial.fixed_pitch_only = (flags & kFontDialogFixedPitchOnly) != 0;
  std::optional<ui::FontChoice> chosen = ui::runner().font_dialog(initial);
  if (!chosen) {
    face.clear();
    return;
  }
  face = chosen->face;
  size_tenths = chosen->point_size * 10;
}

void DebChooseFont(int& size_tenths, std::string& face) {
  DebChooseFontWithFlags(kFontDialogAnyPitch, size_tenths, face);
}

void DebChooseFixedFont(int& size_tenths, std::string& face) {
  DebChooseFontWithFlags(kFontDialogFixedPitch, size_tenths, face);
}

void DebChooseColor(uint32_t* record) {
  if (std::optional<uint32_t> colour = ui::runner().colour_dialog(0)) record[0] = *colour;
}

void i64_copy(const uint32_t* source, uint32_t* destination) {
  for (int i = 0; i < 3; ++i) destination[i] = source[i];
}
