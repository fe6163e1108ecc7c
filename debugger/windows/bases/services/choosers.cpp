/*
 * Runs the font and colour dialogs through the ui layer's modal runner and converts between its
 * values and the callers'. The font functions all end in DebChooseFontWithFlags, whose emptied
 * face is the one sign of a cancel. The named dialog registered here turns that sign into an
 * answer code.
 */
#include "debugger/windows/bases/services/choosers.h"

#include <optional>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/prompts.h"
#include "ide/shared/host_link.h"

void DebChooseFontWithFlags(uint32_t flags, int& size_tenths, std::string& face) {
  ui::FontChoice initial;
  initial.face = face;
  // Tenths become whole points, halves rounded up: 104 gives 10 and 105 gives 11. OK writes back
  // whole points only, so an accepted 11 returns as 110.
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

void DebRegisterFontDialog() {
  ui::register_dialog<ui::NoModel, ide::DialogRequest>("CFontDialog", [](ui::NoModel*, ide::DialogRequest& r) {
    // Both values are read below, so a shorter request counts as a cancel.
    if (r.values.size() < 2) return ide::kAnswerCancel;
    std::string face = r.texts.empty() ? std::string() : r.texts[0];
    int tenths = r.values[0];
    DebChooseFontWithFlags(static_cast<uint32_t>(r.values[1]), tenths, face);
    if (face.empty()) return ide::kAnswerCancel;
    r.texts.assign(1, face);
    r.values[0] = tenths;
    return ide::kAnswerOk;
  });
}

void DebChooseColor(uint32_t* record) {
  if (std::optional<uint32_t> colour = ui::runner().colour_dialog(0)) record[0] = *colour;
}

void i64_copy(const uint32_t* source, uint32_t* destination) {
  for (int i = 0; i < 3; ++i) destination[i] = source[i];
}
