// Compiled to Shift-JIS: the face names are the host's font names.
#include "debugger/core/state/setup_fonts.h"

#include <cstdlib>
#include <iterator>

namespace {

struct FontText {
  uint32_t id;
  const char* text;
};
inline constexpr FontText kFontTexts[] = {
    {8026, "FixedSys"}, {8027, "140"}, {8028, "ＭＳ Ｐゴシック"}, {8029, "120"},
    {8030, "ＭＳ ゴシック"}, {8031, "90"}, {8032, "ＭＳ Ｐゴシック"}, {8033, "90"},
};
static_assert(std::size(kFontTexts) == 8);

// Face and size strings of each shared font, in the order of its role.
struct SharedFontRow {
  SetupFontRole role;
  uint32_t face, size;
};
inline constexpr SharedFontRow kSharedFonts[] = {
    {SetupFontRole::kProportional, 8032, 8033},
    {SetupFontRole::kFixed, 8030, 8031},
    {SetupFontRole::kLargeProportional, 8028, 8029},
    {SetupFontRole::kSystemFixed, 8026, 8027},
};
static_assert(std::size(kSharedFonts) == kSetupFontCount);

// setup_shared_font uses the role itself as the index into kSharedFonts, so a row out of enum
// order would hand a window another role's font. The static_assert below turns that into a build
// error.
constexpr bool shared_fonts_in_role_order() {
  for (size_t i = 0; i < std::size(kSharedFonts); ++i)
    if (static_cast<size_t>(kSharedFonts[i].role) != i) return false;
  return true;
}
static_assert(shared_fonts_in_role_order());

// Both ids must be in kFontTexts: a null text can go neither into the face string nor to atoi.
// 8030 and 8031 give "ＭＳ ゴシック" and 90, which is 9 points.
SetupFont font_of(uint32_t face, uint32_t size) {
  return SetupFont{setup_font_text(face), static_cast<int32_t>(std::atoi(setup_font_text(size)))};
}

}  // namespace

const char* setup_font_text(uint32_t id) {
  for (const FontText& t : kFontTexts)
    if (t.id == id) return t.text;
  return nullptr;
}

SetupFont setup_shared_font(SetupFontRole role) {
  const SharedFontRow& r = kSharedFonts[static_cast<size_t>(role)];
  return font_of(r.face, r.size);
}

// The same two strings as the kSystemFixed row: "FixedSys" at 140, which is 14 points.
SetupFont setup_default_window_font() { return font_of(8026, 8027); }
