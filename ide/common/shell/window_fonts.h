// The IDE's window-font dialog without its window: an entry for every
// window kind a module offers through GetWindowFont, a new face and size
// chosen for one, reset all, and OK handing each changed entry back to
// its module's SetWindowFont.
#pragma once

#include <string>
#include <vector>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/prompts.h"
#include "ide/shared/window_font.h"

namespace cmn {

inline constexpr int kWindowFontDialog = 4315;
inline constexpr int kFontList = 4511, kFontFace = 4508, kFontSize = 4507, kFontSample = 4510;
inline constexpr int kFontChange = 4502, kFontResetAll = 4512;
// The labels beside the list and the two values, for their texts.
inline constexpr int kFontListLabel = 4513, kFontFaceLabel = 4514, kFontSizeLabel = 4515;
// The dialog flag of a font dialog offering fixed-pitch faces alone.
inline constexpr int kFixedPitchOnly = 0x4000;

inline constexpr ui::ControlSpec kWindowFontControls[] = {
    {ui::ControlKind::kLabel, kFontListLabel, "&Window:", 7, 7, 100, 8},
    {ui::ControlKind::kCustom, kFontList, nullptr, 7, 18, 130, 90},
    {ui::ControlKind::kLabel, kFontFaceLabel, "Face:", 146, 18, 40, 8},
    {ui::ControlKind::kLabel, kFontFace, nullptr, 188, 18, 100, 8},
    {ui::ControlKind::kLabel, kFontSizeLabel, "Size:", 146, 32, 40, 8},
    {ui::ControlKind::kLabel, kFontSize, nullptr, 188, 32, 40, 8},
    {ui::ControlKind::kLabel, kFontSample, "AaBbYyZz", 146, 48, 142, 30},
    {ui::ControlKind::kButton, kFontChange, "&Font...", 146, 90, 70, 14},
    {ui::ControlKind::kButton, kFontResetAll, "&Reset All", 222, 90, 66, 14},
    {ui::ControlKind::kDefaultButton, 1, "OK", 182, 114, 50, 14},
    {ui::ControlKind::kButton, 2, "Cancel", 238, 114, 50, 14},
};
inline constexpr ui::DialogSpec kWindowFontSpec = {kWindowFontDialog, 0, "Fonts", "Sans Serif", 9, 296, 136,
                                                  kWindowFontControls};

struct WindowFontEntry {
  std::string name, face;
  int size = 0;
  std::string default_face;
  int default_size = 0;
  int flags = 0;
  int slot = 0;
  int id = 0;
  bool changed = false;
};

class CWindowFonts {
 public:
  // Every module's entries, slot by slot (each asked from index 0 until
  // it answers 0).
  void Load();
  // The entries one module function gives (for a module found otherwise).
  void Add(ide::GetWindowFontFn get, int slot);
  const std::vector<WindowFontEntry>& entries() const { return entries_; }
  // The font dialog's answer for an entry: a face differing only in case
  // is no change.
  void Choose(size_t index, const ui::FontChoice& choice);
  // The font dialog for an entry, through the runner; true on OK.
  bool ChooseFont(size_t index);
  void ResetAll();
  // OK: each changed entry to its module.
  void Apply() const;

 private:
  std::vector<WindowFontEntry> entries_;
};

}  // namespace cmn
