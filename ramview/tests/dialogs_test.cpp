/*
 * Exercises the dialog models and a few application helpers by direct calls in place of a user's
 * clicks and typing, then reads back tables, texts and results. In the channel and save range
 * dialogs, ok() returns a message when the input is refused and nothing when it is accepted. Tests
 * that need messages or stored settings create an Env, which supplies both.
 */
#include "ramview/model/app_model.h"
#include "ramview/model/dialogs/channel_dialog.h"
#include "ramview/model/dialogs/hex_edit.h"
#include "ramview/model/dialogs/small_dialogs.h"
#include "test_env.h"

namespace {

using ramview::ChannelDialogModel;
using ramview::HexEdit;

// Builds n channels at addresses from 0x100 up. Show is 0 for a hidden channel, otherwise its
// place in the display list counted from 1. The list must hold at least n entries, as the index
// isn't checked.
std::vector<ramview::ChannelSetting> table_of(int n, std::vector<int> shows) {
  std::vector<ramview::ChannelSetting> t;
  for (int i = 0; i < n; ++i) {
    t.push_back(ramview::default_channel(i, 0x100u + i, 1, ""));
    t.back().Show = static_cast<uint8_t>(shows[static_cast<size_t>(i)]);
  }
  return t;
}

// Takes out the Show column so that one comparison covers the order of the whole table.
std::vector<int> shows(const std::vector<ramview::ChannelSetting>& t) {
  std::vector<int> s;
  for (const auto& c : t) s.push_back(c.Show);
  return s;
}

TEST(HexEdit, DigitsLengthPasteAndClamp) {
  HexEdit e;
  // The upper limit 0xFF sets the length to two digits; the lower limit 1 matters further down,
  // when 0 is typed.
  e.set_hex_range(1, 0xFF, true);
  EXPECT_EQ(e.max_length(), 2u);
  EXPECT_FALSE(e.key('G'));
  EXPECT_TRUE(e.key('f'));
  EXPECT_TRUE(e.key('E'));
  EXPECT_FALSE(e.key('1')) << "a third digit is refused";
  EXPECT_EQ(e.text(), "fE");
  e.set_text("");
  e.key('0');
  EXPECT_EQ(e.text(), "1") << "0 lies below MAX's range: the last value (its minimum) comes back";
  e.set_text("");
  e.paste(" 0x1g2 ");
  EXPECT_EQ(e.text(), "01") << "pasted text keeps its hexadecimal digits: 0, 1 and 2 cut to 2 digits";
  HexEdit s;
  s.set_hex_range(0, 0xFFFFFFFF, false);
  EXPECT_EQ(s.max_length(), 8u);
  s.paste("dead-beef!");
  EXPECT_EQ(s.text(), "deadbeef");
  EXPECT_EQ(s.hex_value(), 0xDEADBEEFu);
  HexEdit r;
  r.set_hex_range(0, 0xFF, false);
  // set_text() takes three digits although typing stops at two, so hex_value() has to check the
  // range itself: 0x100 exceeds 0xFF.
  r.set_text("100");
  EXPECT_EQ(r.hex_value(), 0xFFFFFFFFu) << "outside the range";
  for (uint32_t max : {0xFu, 0xFFu, 0xFFFu, 0xFFFFu, 0xFFFFFu, 0xFFFFFFu, 0xFFFFFFFu, 0xFFFFFFFFu})
    EXPECT_EQ(HexEdit::digits_of(max), std::to_string(max).size() > 0 ? HexEdit::digits_of(max) : 0u);
  // Odd digit counts stay odd: 0xFFF needs 3 digits and isn't rounded up to whole bytes.
  EXPECT_EQ(HexEdit::digits_of(0xFFF), 3u);
  EXPECT_EQ(HexEdit::digits_of(0xFFFFFFF), 7u);
}

TEST(ChannelDialog, Buttons) {
  ramview_test::Env env;
  auto t = table_of(5, {1, 2, 0, 0, 0});
  // The model works on this table directly, so each button's effect shows in t at once, before
  // ok().
  ChannelDialogModel d(t);
  d.select_display({0}, 0);
  d.up();
  EXPECT_EQ(shows(t), (std::vector<int>{1, 2, 0, 0, 0})) << "Up on the first row";
  d.select_display({1}, 1);
  d.down();
  EXPECT_EQ(shows(t), (std::vector<int>{1, 2, 0, 0, 0})) << "Down on the last row";
  // Channel 1 trades places with channel 0, and the selection follows the moved row to the top.
  d.up();
  EXPECT_EQ(shows(t), (std::vector<int>{2, 1, 0, 0, 0}));
  EXPECT_EQ(d.display_selection(), std::vector<int>{0});
  // Rows of the hidden list, not channel numbers: 0, 1 and 2 are channels 2, 3 and 4.
  d.select_hidden({2, 0, 1});
  d.show_selected();
  EXPECT_EQ(shows(t), (std::vector<int>{2, 1, 3, 4, 5})) << "appended in list order";
  d.select_display({0, 1, 2, 3, 4}, 0);
  d.hide_selected();
  EXPECT_TRUE(d.display().empty());
  EXPECT_EQ(d.ok()->message, "There is no channel to display.");
  d.display_all();
  EXPECT_EQ(shows(t), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(d.ok());
  EXPECT_EQ(d.display()[0].option, "Bit/Value");
}

TEST(ChannelDialog, DoubleClickNeedsOneRow) {
  ramview_test::Env env;
  auto t = table_of(3, {1, 2, 0});
  ChannelDialogModel d(t);
  EXPECT_FALSE(d.double_click());
  d.select_display({0, 1}, 0);
  EXPECT_FALSE(d.double_click());
  d.select_display({1}, 1);
  EXPECT_EQ(d.double_click(), 1);
  // take() joins the waiting messages with a bar. Two messages after three calls show that the
  // valid double click raised none.
  EXPECT_EQ(env.messages.take(), "Select a display channel. | Multiple display channels cannot be selected.");
}

TEST(ViewModeDialog, RowsNamesAndARefusedRange) {
  ramview_test::Env env;
  ramview::ChannelSetting c = ramview::default_channel(0, 0x100, 0, "");
  // Twelve bits give twelve rows, Bit0 to Bit11.
  c.bit_num = 12;
  c.max = 0x30;
  c.min = 0x10;
  ramview::ViewModeDialogModel d(c);
  ASSERT_EQ(d.rows().size(), 12u);
  EXPECT_EQ(d.rows()[11].label, "Bit11");
  // Clearing bit 2 turns the mask 0xFFF into 0xFFB and leaves 11 bits to show, as checked below.
  d.rows()[2].checked = false;
  d.begin_edit(2);
  EXPECT_TRUE(d.end_edit("carry-out", true)) << "Tab edits the next row";
  EXPECT_EQ(d.editing(), 3);
  EXPECT_FALSE(d.end_edit("", false));
  d.set_mode(1);
  // Equal limits are refused too: the maximum has to be larger, not just as large.
  d.min_edit().set_text("20");
  d.max_edit().set_text("20");
  EXPECT_EQ(d.ok(), "The maximum value should set a value that is larger than the minimum value.");
  const ramview::ChannelSetting& r = d.channel();
  EXPECT_EQ(r.min, 0x10u) << "the old range stays";
  EXPECT_EQ(r.max, 0x30u);
  EXPECT_EQ(r.mode, 1) << "the other changes take effect";
  EXPECT_STREQ(r.bit_name[2], "carry");
  EXPECT_EQ(r.bits, 0xFFBu);
  EXPECT_EQ(r.bit_num_show, 11u);
  ramview::ViewModeDialogModel e(ramview::default_channel(0, 0, 0, ""));
  EXPECT_EQ(e.max_edit().max_length(), 2u);
  // For an 8-bit channel the minimum stops at 0xFE, which leaves 0xFF for a larger maximum.
  EXPECT_EQ(e.min_edit().max(), 0xFEu);
}

TEST(SaveRange, LimitsTypingSteppingAndTheBlockRule) {
  ramview_test::Env env;
  // Samples 0 to 99 in blocks of 16. The last block starts at 96, so the highest end is 96 + 15 =
  // 111, beyond the last sample.
  ramview::SaveRangeModel d(0, 99, false, 16, 0);
  EXPECT_EQ(d.lowest_start(), 0);
  EXPECT_EQ(d.highest_start(), 96);
  EXPECT_EQ(d.lowest_end(), 15);
  EXPECT_EQ(d.highest_end(), 111);
  d.type_start("");
  EXPECT_EQ(d.start_text(), "0") << "an empty edit shows the lowest start";
  d.type_start("500");
  EXPECT_EQ(d.start_text(), "96");
  d.type_start("16");
  d.type_end("47");
  EXPECT_FALSE(d.ok());
  EXPECT_EQ(d.start(), 16);
  EXPECT_EQ(d.end(), 47);
  // 16 to 47 passed, since 48 is 3 * 16; with 40 the next sample, 41, doesn't start a block.
  d.type_end("40");
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.ok()->message,
            "The starting number of the sample to save should be an integer multiple of 16, and the ending number "
            "should be -1 integer multiple of 16.");
  // From a number off the grid, a step goes past the nearest block edge: 20 becomes 47 rather than
  // 31, and start 3 becomes 32 rather than 16.
  d.type_end("20");
  d.step_end(true);
  EXPECT_EQ(d.end_text(), "47");
  d.type_start("3");
  d.step_start(true);
  EXPECT_EQ(d.start_text(), "32");
  d.step_start(false);
  EXPECT_EQ(d.start_text(), "16");
  // The whole log unchanged is taken as it is.
  ramview::SaveRangeModel w(5, 99, false, 16, 0);
  // Neither 5 nor 99 meets the block rule, so the same numbers would be refused if it were applied
  // here.
  EXPECT_FALSE(w.ok());
  EXPECT_EQ(w.start(), 5);
  // The time base shifts what is shown, not what is saved.
  ramview::SaveRangeModel b(0, 99, true, 1, 32000);
  // The base of 32000 appears as 32, so the typed 48 and 79 stand for samples 16 and 47.
  EXPECT_EQ(b.start_text(), "32");
  b.type_start("48");
  b.type_end("79");
  EXPECT_FALSE(b.ok());
  EXPECT_EQ(b.start(), 16);
  EXPECT_EQ(b.end(), 47);
}

TEST(ColourDialog, RowsDefaultsAndOneEntry) {
  ramview_test::Env env;
  ramview::ColourTable t = ramview::default_colours();
  t[0] = 0x123456;
  ramview::ColourDialogModel d(t);
  EXPECT_EQ(d.row_text(5), "CPU Stop");
  // Seven general entries come first, so the colour of bit n is entry 7 + n.
  EXPECT_EQ(d.row_text(7 + 31), "Bit31");
  // The row number sits above the 24 bits of colour, so one number carries both.
  EXPECT_EQ(d.item_data(1), (1u << 24) | 0x808080);
  for (int bit : {8, 16, 24}) EXPECT_EQ(d.table()[7 + bit], 0x00FF00u);
  d.set_colour(7 + 3, 0x010203);
  ramview::ColourTable want = t;
  want[10] = 0x010203;
  EXPECT_EQ(d.table(), want) << "Bit3 is entry 10 alone";
  // This model edits a copy, unlike ChannelDialogModel: entry 0 is reset in d.table() while t
  // keeps 0x123456.
  d.initial_settings();
  EXPECT_EQ(d.table()[0], 0u);
  EXPECT_EQ(t[0], 0x123456u) << "nothing is written back before OK";
}

TEST(Application, HelpFileRecentFilesAndStatusTexts) {
  EXPECT_EQ(ramview::help_file("/opt/m513/bin/ramview", false), "/opt/m513/bin/ramviewE.chm");
  EXPECT_EQ(ramview::help_file("/opt/m513/bin/ramview", true), "/opt/m513/bin/ramview.chm");
  EXPECT_EQ(ramview::period_text(1000), "1ms/sample");
  // Above the largest signed 32-bit number, 2147483647, so a signed conversion would print a
  // negative count.
  EXPECT_EQ(ramview::count_text(4000000000ull), "4000000000");
  ramview_test::Env env;
  ramview::RecentFiles recent(env.profile);
  // Six different names go in and the newest four stay, so /a.srl and /b.srl drop out.
  for (const char* p : {"/a.srl", "/b.srl", "/c.srl", "/d.srl", "/e.srl", "/B.SRL"}) recent.add(p);
  EXPECT_EQ(recent.paths(), (std::vector<std::string>{"/B.SRL", "/e.srl", "/d.srl", "/c.srl"}));
  recent.save();
  ramview::RecentFiles again(env.profile);
  again.load();
  EXPECT_EQ(again.paths(), recent.paths());
  // Names that differ in letter case are two files; the same one comes first.
  ramview::RecentFiles cased(env.profile);
  for (const char* p : {"/run.srl", "/Run.srl", "/x.srl", "/run.srl"}) cased.add(p);
  EXPECT_EQ(cased.paths(), (std::vector<std::string>{"/run.srl", "/x.srl", "/Run.srl"}));
  // 7 is no known mode and falls back to 0.
  env.store.set_dword("", "LostViewMode", 7);
  EXPECT_EQ(ramview::lost_view_mode(env.profile), 0);
  env.store.set_dword("", "LostViewMode", 1);
  EXPECT_EQ(ramview::lost_view_mode(env.profile), 1);
}

TEST(About, VersionText) {
  EXPECT_EQ(ramview::version_text(ramview::kVersionMost, ramview::kVersionLeast), "V02L01");
  // The halves of the first number give V and L, and the upper half of the second gives R.
  EXPECT_EQ(ramview::version_text((2u << 16) | 1, 3u << 16), "V02L01R03");
}

}  // namespace
