/*
 * Checks the fonts of the four window kinds: the profile keys they are stored under, the
 * conversion from points to pixels, the defaults and the customize page that edits them. Stored
 * values go through load_fonts, which puts a default in place of one it cannot use. The page works
 * on its own copy of the fonts, and the profile sees a choice after OnApply.
 */
#include "checker/cverify/model/customize/font_page.h"

#include <gtest/gtest.h>

#include "checker/cverify/model/tests/fixture.h"

namespace cverify {
namespace {

TEST(Fonts, KeysPerLanguageAndPixelsPerInch) {
  EXPECT_EQ(font_keys(kFontProject, true).face, "JFNamePrj");
  EXPECT_EQ(font_keys(kFontMessages, false).size, "EFSizeMsg");
  EXPECT_EQ(font_keys(kFontEditor, true).size, "JFSizeEdit");
  EXPECT_EQ(font_keys(kFontLog, false).face, "EFNameLog");
  // Each row is points, dots per inch, pixels. An inch has 72 points and the fraction is cut off:
  // 8 * 96 / 72 = 10.67 gives 10, not 11.
  const std::array<std::array<int, 3>, 4> cases = {{{9, 96, 12}, {8, 96, 10}, {9, 144, 18}, {10, 144, 20}}};
  for (auto [points, dpi, pixels] : cases) EXPECT_EQ(points_to_pixels(points, dpi), pixels) << points << "@" << dpi;
}

// The message rows: the stored size in Japanese, two points more in
// English, so the defaults give 9 and 10.
TEST(Fonts, MessageRowsOfEachInterface) {
  const DefaultFaces d{"Sans", "Mono"};
  EXPECT_EQ(message_row_points(default_fonts(d, true), true), 9);
  EXPECT_EQ(message_row_points(default_fonts(d, false), false), 10);
  WindowFonts f = default_fonts(d, false);
  f.sizes[kFontMessages] = 20;
  EXPECT_EQ(message_row_points(f, false), 22);
  EXPECT_EQ(message_row_points(f, true), 20);
}

using FontStore = CheckerFixture;

// Face and size are judged one by one, so a bad value costs that value alone. The editor's usable
// English pair, Courier and 14, is kept, while the Japanese set reads its own JF keys, finds none
// written and takes Mono and 9.
TEST_F(FontStore, AbsurdValuesTakeTheDefaultsAndEachLanguageKeepsItsSet) {
  const DefaultFaces d{"Sans", "Mono"};
  app->profile().write_string("Window", "EFNamePrj", std::string(5000, 'x'));
  app->profile().write_int("Window", "EFSizePrj", 100000);
  app->profile().write_int("Window", "EFSizeMsg", 0);
  app->profile().write_string("Window", "EFNameLog", "Serif\nInjected");
  app->profile().write_string("Window", "EFNameEdit", "Courier");
  app->profile().write_int("Window", "EFSizeEdit", 14);
  const WindowFonts f = load_fonts(app->profile(), d, false);
  EXPECT_EQ(f.faces[kFontProject], "Sans");
  EXPECT_EQ(f.sizes[kFontProject], 8);
  EXPECT_EQ(f.sizes[kFontMessages], 8);
  EXPECT_EQ(f.faces[kFontLog], "Sans");
  EXPECT_EQ(f.faces[kFontEditor], "Courier");
  EXPECT_EQ(f.sizes[kFontEditor], 14);
  const WindowFonts j = load_fonts(app->profile(), d, true);
  EXPECT_EQ(j.faces[kFontEditor], "Mono");
  EXPECT_EQ(j.sizes[kFontEditor], 9);
}

TEST_F(FontStore, PageWritesOnlyOnApply) {
  CCustomPage1 page(app->profile(), {"Sans", "Mono"}, false);
  int told = 0;
  page.fonts_changed = [&] { ++told; };
  page.OnInitDialog();
  page.OnSelchangeWindowKind(kFontMessages);
  page.OnSelchangeFaceName("Serif");
  page.OnSelchangeSize(12);
  page.OnSelchangeWindowKind(kFontEditor);  // the message list's choice stays in memory
  page.OnSelchangeSize(0);                  // refused
  EXPECT_EQ(page.fonts().faces[kFontMessages], "Serif");
  EXPECT_EQ(page.fonts().sizes[kFontEditor], 8);
  // The fallback "none" comes back, which shows that the key has not been written before OnApply.
  EXPECT_EQ(app->profile().get_string("Window", "EFNameMsg", "none"), "none");
  EXPECT_TRUE(page.OnApply());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(app->profile().get_string("Window", "EFNameMsg"), "Serif");
  EXPECT_EQ(app->profile().get_int("Window", "EFSizeMsg", 0), 12);
  page.OnDefault();
  EXPECT_EQ(page.fonts().faces[kFontMessages], "Sans");
}

}  // namespace
}  // namespace cverify
