// The area dialog's checks in their order, each refusal with its message
// and the field (and the part of it) that gets the focus, the addresses
// kept in the series' width, the question about a range beyond the
// chip's internal memory, and the fields prefilled from the focused row.
#include <gtest/gtest.h>

#include "ide/manager/project_settings/pages/placement/tests/placement_fixture.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"

namespace {

using namespace placement_test;
namespace ids = man_lnk_area_ids;

TEST_F(PlacementTest, AreaDialogChecksInOrderAndKeepsTheSeriesDigits) {
  // Turns off the question about internal memory, so a box that appears in this test can only be a
  // refusal.
  record.check_rora = 0;
  // A length of -1 goes with a refusal of the whole field, while "AR-EA" expects from 2, length 1:
  // just the hyphen. Rows with two faults fix the order of checks: with 100000 in both addresses
  // at 20 bits, the start is reported. Accepted addresses are padded to the width, 20 bits giving
  // five digits ("0" becomes "00000") and 24 bits six.
  struct Case {
    int bits;
    const char* name;
    int kind;
    const char* start;
    const char* end;
    const char* code;  // the refusal's message, or "" for OK
    int focus, from, length;
    const char* stored_start;
    const char* stored_end;
  } cases[] = {
      {20, "AREA", 0, "0", "FFFFF", "", 0, 0, -1, "00000", "FFFFF"},
      {20, "AREA", 0, "0", "100000", "E4420W", ids::kEnd, 0, -1, "", ""},
      {20, "AREA", 0, "100000", "100000", "E4420W", ids::kStart, 0, -1, "", ""},
      {24, "_ROM_2", 1, " 0xff8000 ", "H'FFFFFF", "", 0, 0, -1, "FF8000", "FFFFFF"},
      {24, "AREA", 0, "1000000", "1000000", "E4420W", ids::kStart, 0, -1, "", ""},
      // 33 bits do not wrap round to 0.
      {24, "AREA", 0, "0", "100000000", "E4420W", ids::kEnd, 0, -1, "", ""},
      {24, "   ", 0, "0", "FF", "E4625W", ids::kName, 0, -1, "", ""},
      {24, "1AREA", 0, "0", "FF", "E4605W", ids::kName, 0, 1, "", ""},
      {24, "AR-EA", 0, "0", "FF", "E4605W", ids::kName, 2, 1, "", ""},
      {24, "AREA", 0, "", "FF", "E4620W", ids::kStart, 0, -1, "", ""},
      {24, "AREA", 0, "0", " ", "E4621W", ids::kEnd, 0, -1, "", ""},
      {24, "AREA", 0, "XYZ", "FF", "E4623W", ids::kStart, 0, -1, "", ""},
      {24, "AREA", 0, "0", "0x1G", "E4624W", ids::kEnd, 0, -1, "", ""},
      {24, "AREA", 0, "200", "1FF", "E4622W", ids::kStart, 0, -1, "", ""},
  };
  for (const Case& c : cases) {
    // The fixture has installed this series object as the current one, so setting bits here
    // changes the width the dialog works with.
    series.bits = c.bits;
    host.clear();
    CManGuiLnkArea d(placement);
    // Must come before the fields are set, because it fills them itself from the focused row.
    d.OnInitDialog();
    d.name_text = c.name;
    d.kind.sel = c.kind;
    d.start_text = c.start;
    d.end_text = c.end;
    const bool ok = d.OnOK();
    const std::string label = std::string(c.name) + " " + c.start + "-" + c.end;
    EXPECT_EQ(ok, std::string(c.code).empty()) << label;
    // Comparing the whole list also proves that the first refusal ends the checks: a second box
    // would fail the case.
    EXPECT_EQ(host.box_codes(), std::string(c.code).empty() ? std::vector<std::string>()
                                                            : std::vector<std::string>{c.code})
        << label;
    if (ok) {
      EXPECT_EQ(d.start, c.stored_start) << label;
      EXPECT_EQ(d.end, c.stored_end) << label;
      EXPECT_EQ(d.attribute, c.kind ? "ROM" : "RAM");
      EXPECT_EQ(d.name, ManTrim(c.name));
    } else {
      EXPECT_EQ(d.focus, c.focus) << label;
      EXPECT_EQ(d.select_from, c.from) << label;
      EXPECT_EQ(d.select_length, c.length) << label;
      // Name and start stay empty even when only the end is refused, so the results are stored
      // after all checks have passed, not field by field.
      EXPECT_TRUE(d.name.empty() && d.start.empty()) << "nothing is accepted: " << label;
    }
  }
  // The loop left the width at 24 bits. At 20 bits the largest address is FFFFF, and "0xFFFFF." is
  // the 8 characters compared at the end of the message.
  series.bits = 20;
  host.clear();
  CManGuiLnkArea d(placement);
  d.OnInitDialog();
  d.name_text = "A";
  d.start_text = "0";
  d.end_text = "100000";
  d.OnOK();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text.substr(host.boxes[0].text.size() - 8), "0xFFFFF.") << host.boxes[0].text;
  // In Japanese the maximum ends the sentence ("...0xFFFFFです。").
  host.language = kManLanguageJapanese;
  // The same dialog is confirmed again with its fields untouched; clearing first leaves only the
  // Japanese message to look at.
  host.clear();
  d.OnOK();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, ManLoadString(8132, true) + "0xFFFFF\x82\xc5\x82\xb7\x81\x42");
}

TEST_F(PlacementTest, AreaBeyondTheInternalMemoryIsAskedAboutWhileTheWarningIsOn) {
  // TWORAM has RAM at 100-4FF and 1000-1FFF and ROM at FF8000-FFFFFF. A range must fit within one
  // area of its own kind: 400-1000 starts in the first RAM area but ends past 4FF, so it is asked
  // about. NOAREA lists no RAM, and then every range counts as inside.
  struct Case {
    int kind;
    const char* start;
    const char* end;
    const char* chip;
    bool asked;
  } cases[] = {
      {0, "100", "4FF", "TWORAM", false},
      {0, "1000", "1FFF", "TWORAM", false},  // the second RAM area
      {0, "400", "1000", "TWORAM", true},    // from one into another
      {0, "2000", "2FFF", "TWORAM", true},
      {1, "FF9000", "FFFFFF", "TWORAM", false},
      {1, "100", "4FF", "TWORAM", true},  // RAM is no ROM
      {0, "2000", "2FFF", "NOAREA", false},
  };
  for (const Case& c : cases) {
    record.chip = c.chip;
    // The mixed state counts as on, like 1; only 0 silences the question.
    for (const uint8_t warn : {uint8_t{1}, kManMixedFlag, uint8_t{0}}) {
      record.check_rora = warn;
      for (const int answer : {kManAnswerNo, kManAnswerYes}) {
        host.clear();
        host.answer(answer);
        CManGuiLnkArea d(placement);
        d.OnInitDialog();
        d.name_text = "AREA";
        d.kind.sel = c.kind;
        d.start_text = c.start;
        d.end_text = c.end;
        const bool asked = c.asked && warn != 0;
        // Without a question OnOK succeeds even though No is waiting as the answer; with one, only
        // Yes lets the range through.
        EXPECT_EQ(d.OnOK(), !asked || answer == kManAnswerYes) << c.start << " " << c.chip << " " << int(warn);
        EXPECT_EQ(host.boxes.size(), asked ? 1u : 0u) << c.start << " " << c.chip;
        if (asked) {
          EXPECT_EQ(host.box_codes()[0], "E4642W");
        }
      }
    }
  }
}

TEST_F(PlacementTest, AreaDialogStartsFromTheFocusedSelectedRow) {
  // The record holds addresses as bare digits, and the dialog puts 0x before them. The third row
  // stands for an unreadable area, with the same marker in name, start and end.
  set_areas({{"RAM1", "000100", "0004FF", 0, {}}, {"ROM1", "FF8000", "FFFFFF", 1, {}},
             {kManLnkInvalidArea, kManLnkInvalidArea, kManLnkInvalidArea, 0, {}}});
  CManGuiLnkArea none(placement);
  none.OnInitDialog();
  EXPECT_EQ(none.name_text, "");
  EXPECT_EQ(none.kind.text(), "RAM");

  // The first argument lists the selected rows, the second is the focused one. With two rows
  // selected the focus decides, so ROM1 is taken and not RAM1.
  placement.OnSelectionChanged({0, 1}, 1);
  CManGuiLnkArea d(placement);
  d.OnInitDialog();
  EXPECT_EQ(d.name_text, "ROM1");
  EXPECT_EQ(d.start_text, "0xFF8000");
  EXPECT_EQ(d.end_text, "0xFFFFFF");
  EXPECT_EQ(d.kind.text(), "ROM");

  // Focused but not selected: nothing is taken.
  placement.OnSelectionChanged({0}, 1);
  CManGuiLnkArea unselected(placement);
  unselected.OnInitDialog();
  EXPECT_EQ(unselected.name_text, "");

  placement.OnSelectionChanged({2}, 2);
  CManGuiLnkArea bad(placement);
  bad.OnInitDialog();
  // The marker is shown as it is, without the 0x that real addresses get.
  EXPECT_EQ(bad.start_text, kManLnkInvalidArea);
  EXPECT_FALSE(bad.OnOK()) << "***** is no name";
  EXPECT_EQ(host.box_codes().back(), "E4605W");
}

}  // namespace
