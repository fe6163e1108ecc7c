/*
 * Checks the models behind the print settings dialog and the print preview on plain values,
 * without opening a window. Settings pass through ValuesFromSettings into a PrintSetModel, Ok
 * checks the typed margins and puts the chosen kind into the values, and StoreValues carries those
 * to PrintSettings. A false result from Ok means accepted; otherwise it names the control to
 * focus. The preview tests carry one model's page, zoom and scroll state from step to step, so the
 * order of their calls matters.
 */
#include "ide/editor/print/print_set_dialog.h"

#include <gtest/gtest.h>

namespace uxo {
namespace {

TEST(PrintSetDialog, KindItems) {
  PrintSetValues v;
  v.cpp_support = false;
  EXPECT_EQ(PrintSetModel(v, {}, true).items().size(), 3u);
  v.cpp_support = true;
  EXPECT_EQ(PrintSetModel(v, {}, true).items().size(), 4u);
  // Only a slot with a name gets an item, and its data is 4 plus the slot: slot 1 gives 5 and slot
  // 3 gives 7. With the four fixed items and the separator that makes seven.
  PrintSetModel named(v, {"", "Mine", "", "Yours"}, true);
  const auto& items = named.items();
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[4].data, -1);
  EXPECT_EQ(items[5].text, "Mine");
  EXPECT_EQ(items[5].data, 5);
  EXPECT_EQ(items[6].data, 7);
  EXPECT_EQ(named.Select(4), 5) << "the separator moves on";
}

TEST(PrintSetDialog, OpeningKindAndEmphasisOff) {
  PrintSettings s;
  s.emphasis_kind = 7;
  // Margins are stored in tenths of a millimetre and edited in whole ones: 255 shows as 25, and
  // storing that gives 250.
  s.top_margin = 255;
  PrintSetValues v = ValuesFromSettings(s, false);
  EXPECT_EQ(v.top_mm, 25);
  EXPECT_TRUE(v.emphasise);
  PrintSetModel m(v, {"", "", "", "Gen"}, false);
  EXPECT_EQ(m.values().kind_index, 4);  // after C, ASM, extended and the separator
  EXPECT_FALSE(m.Ok("25", "0"));
  EXPECT_EQ(m.values().emphasis_kind, 7);
  m.values().emphasise = false;
  EXPECT_FALSE(m.Ok("25", "0"));
  StoreValues(m.values(), s);
  EXPECT_EQ(s.emphasis_kind, -1);
  EXPECT_EQ(s.top_margin, 250u);
  // A kind without an item (C++ while it is off) selects nothing: -1 stored.
  s.emphasis_kind = 3;
  PrintSetModel none(ValuesFromSettings(s, false), {}, false);
  EXPECT_EQ(none.values().kind_index, -1);
  EXPECT_FALSE(none.Ok("0", "0"));
  EXPECT_EQ(none.values().emphasis_kind, -1);
}

TEST(PrintSetDialog, MarginsAsTyped) {
  struct Case {
    const char* top;
    const char* left;
    // The control that gets the focus, with 0 for accepted input: blanks around a number pass, an
    // empty field does not.
    int focus;
  } cases[] = {{"2.5", "0", kTopMarginEdit}, {"-1", "0", kTopMarginEdit}, {"10", "x", kLeftMarginEdit},
               {"", "0", kTopMarginEdit},   {"999999", "0", kTopMarginEdit}, {" 12 ", "3", 0}};
  for (const auto& c : cases) {
    PrintSetModel m(PrintSetValues{}, {}, false);
    const ui::Exchange r = m.Ok(c.top, c.left);
    EXPECT_EQ(r ? r->focus_control : 0, c.focus) << c.top << " " << c.left;
  }
}

TEST(PrintSetDialog, HeaderOffKeepsItsParts) {
  PrintSettings s;
  PrintSetValues v = ValuesFromSettings(s, false);
  // The footer is on, so its cleared page part is stored; the header's cleared name is not, and
  // the settings keep theirs.
  v.header_name = v.footer_page = false;
  v.footer = true;
  StoreValues(v, s);
  EXPECT_TRUE(s.header_parts.name);
  EXPECT_FALSE(s.footer_parts.page);
}

}  // namespace
}  // namespace uxo

#include "ide/editor/print/preview_model.h"

namespace uxo {
namespace {

TEST(PreviewModel, ButtonsAndLetters) {
  PreviewModel m;
  EXPECT_FALSE(m.enabled(kPreviewNext));
  EXPECT_FALSE(m.enabled(kPreviewPrevious));
  EXPECT_FALSE(m.enabled(kPreviewZoomOut));
  m.set_last_page(3);
  EXPECT_TRUE(m.NextPage());
  EXPECT_TRUE(m.NextPage());
  EXPECT_FALSE(m.NextPage());
  EXPECT_FALSE(m.enabled(kPreviewNext));
  EXPECT_TRUE(m.enabled(kPreviewPrevious));
  EXPECT_TRUE(m.ZoomIn());
  EXPECT_TRUE(m.ZoomIn());
  EXPECT_FALSE(m.ZoomIn());
  EXPECT_FALSE(m.enabled(kPreviewZoomIn));
  EXPECT_EQ(m.left_offset(), 25);
  EXPECT_EQ(PreviewModel::ButtonOfLetter('p'), kPreviewPrint);
  EXPECT_EQ(PreviewModel::ButtonOfLetter('V'), kPreviewPrevious);
  EXPECT_EQ(PreviewModel::ButtonOfLetter('X'), 0);
}

TEST(PreviewModel, Scrolling) {
  using S = PreviewModel::Scroll;
  PreviewModel m;
  m.HScroll(S::kThumb, 4, 100, 500, 108);
  m.HScroll(S::kPageBack, 4, 100, 500);  // 8 is below 11: to 0
  EXPECT_EQ(m.hpos(), 0);
  // 112 less a page of 100 leaves 12, past the snap to 0, so it stands.
  m.HScroll(S::kThumb, 4, 100, 500, 112);
  m.HScroll(S::kPageBack, 4, 100, 500);
  EXPECT_EQ(m.hpos(), 12);
  m.VScroll(S::kLineOn, 8, 100, 20);
  m.VScroll(S::kLineOn, 8, 100, 20);
  // Steps of 8 give 8, 16 and then 24, which is held at the limit of 20.
  m.VScroll(S::kLineOn, 8, 100, 20);
  EXPECT_EQ(m.vpos(), 20);
  m.ZoomIn();
  m.ZoomOut();
  EXPECT_EQ(m.vpos(), 0);
  EXPECT_EQ(m.hpos(), 0);
}

}  // namespace
}  // namespace uxo

namespace uxo {
namespace {

TEST(PrintSetDialog, NoRoomIsRefusedOnTheFieldToBlame) {
  // Room for text while each margin is below 50 mm and with fewer than four columns.
  const PrintSetModel::Fits fits = [](const PrintSetValues& v) {
    return v.left_mm < 50 && v.top_mm < 50 && v.column_choice < 3;
  };
  const struct {
    const char *top, *left;
    int focus;
  } margins[] = {{"0", "9999", kLeftMarginEdit}, {"9999", "0", kTopMarginEdit}, {"9999", "9999", kTopMarginEdit}};
  for (const auto& m : margins) {
    auto r = PrintSetModel(PrintSetValues{}, {}, false).Ok(m.top, m.left, fits, "no room");
    ASSERT_TRUE(r) << m.top << " " << m.left;
    EXPECT_EQ(r->message, "no room");
    EXPECT_EQ(r->focus_control, m.focus) << m.top << " " << m.left;
  }
  PrintSetValues four;
  four.column_choice = 3;
  PrintSetModel columns(four, {}, false);
  auto r = columns.Ok("0", "0", fits, "no room");
  ASSERT_TRUE(r);
  // Margins of 0 leave room, so the column choice is to blame: choice 3 means four columns.
  EXPECT_EQ(r->focus_control, kColumn1 + 3);
  EXPECT_FALSE(PrintSetModel(PrintSetValues{}, {}, false).Ok("10", "10", fits, "no room"));
}

}  // namespace
}  // namespace uxo
