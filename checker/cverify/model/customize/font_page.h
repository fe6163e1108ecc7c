// The fonts of the checker's four kinds of window (project pane, message
// list, log pane, editor), kept in section Window with one set of keys
// for the Japanese interface (JF...) and one for the English (EF...), and
// the customize sheet's page that chooses them.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/ui/model/property_sheet.h"
#include "platform/registry_store.h"

namespace cverify {

enum FontKind { kFontProject = 0, kFontMessages = 1, kFontLog = 2, kFontEditor = 3 };
inline constexpr int kFontKinds = 4;
inline constexpr std::array<int, 16> kFontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct FontKeys {
  std::string face, size;
};
FontKeys font_keys(int kind, bool japanese);

struct WindowFonts {
  std::array<std::string, kFontKinds> faces;
  std::array<int, kFontKinds> sizes{};
};

// The faces the system gives lists and fixed-pitch text.
struct DefaultFaces {
  std::string list, editor;
};
WindowFonts default_fonts(const DefaultFaces& d, bool japanese);
// The stored fonts; a size outside 1 to 400 points or a face that is no
// font name (empty, past 255 bytes, control characters) takes its default.
WindowFonts load_fonts(const plat::AppProfile& p, const DefaultFaces& d, bool japanese);
void save_fonts(plat::AppProfile& p, const WindowFonts& f, bool japanese);

// The size the message list's rows are drawn in: the stored one, two
// points larger in the English interface (whose stored default is 8).
inline int message_row_points(const WindowFonts& f, bool japanese) {
  return f.sizes[static_cast<size_t>(kFontMessages)] + (japanese ? 0 : 2);
}

// The pixel height of a font of that many points on a device of that many
// dots per inch (integer division, as the windows compute it).
inline int points_to_pixels(int points, int dpi) { return points * dpi / 72; }

inline constexpr int kFontPageTemplate = 817;
inline constexpr int kCustomizeSheet = 32887;

class CCustomPage1 : public ui::PropertyPage {
 public:
  CCustomPage1(plat::AppProfile& profile, DefaultFaces defaults, bool japanese);
  static const ui::DialogSpec& spec();

  bool OnInitDialog() override;
  bool OnApply() override;

  // The user's choices.
  void OnSelchangeWindowKind(int kind);
  void OnSelchangeFaceName(const std::string& face);
  void OnSelchangeSize(int size);
  void OnDefault();

  int kind() const { return kind_; }
  const WindowFonts& fonts() const { return fonts_; }
  // The open panes read their fonts again (sent once the fonts are kept).
  std::function<void()> fonts_changed;

 private:
  plat::AppProfile& profile_;
  DefaultFaces defaults_;
  bool japanese_;
  WindowFonts fonts_;
  int kind_ = 0;
};

}  // namespace cverify
