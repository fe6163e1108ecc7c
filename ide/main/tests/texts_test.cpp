// The dialogs' texts in the interface's language, and the Cancel button.
#include <gtest/gtest.h>

#include <map>

#include "ide/main/texts/dialog_texts.h"
#include "ide/main/texts/strings.h"

namespace {

// Stands in for a dialog window: controls live in a map from id to text, and what LocaliseDialog
// sets is kept for the checks to read.
class Dialog : public hq::LocalisedDialog {
 public:
  explicit Dialog(std::map<int, std::string> controls) : texts(std::move(controls)) {}
  void set_caption(std::string_view text) override { caption = text; }
  bool has_control(int id) const override { return texts.count(id) != 0; }
  // at() throws for an id the record lacks, so has_control must be asked first, as LocaliseDialog
  // does.
  std::string control_text(int id) const override { return texts.at(id); }
  void set_control_text(int id, std::string_view text) override { texts[id] = text; }
  void set_control_font(int id, std::string_view face, int points) override {
    fonts[id] = std::string(face) + " " + std::to_string(points);
  }
  // A caption the function leaves alone still reads this way afterwards.
  std::string caption = "template caption";
  std::map<int, std::string> texts;
  std::map<int, std::string> fonts;
};

// Template 4242 has no row in the table, so the caption and the other controls stay; one font
// entry proves that control 2 alone was touched.
TEST(DialogTexts, ATemplateWithoutARowChangesOnlyCancel) {
  Dialog d({{1, "OK"}, {2, "Cancel"}, {1000, "field"}});
  hq::LocaliseDialog(d, 4242, false);
  EXPECT_EQ(d.caption, "template caption");
  EXPECT_EQ(d.texts[1], "OK");
  EXPECT_EQ(d.texts[1000], "field");
  EXPECT_EQ(d.texts[2], "ｷｬﾝｾﾙ");
  EXPECT_EQ(d.fonts.size(), 1u);
  EXPECT_EQ(d.fonts[2], "ＭＳ Ｐゴシック 9");
}

struct CancelCase {
  const char* template_text;
  bool english;
  const char* shown;
};

class Cancel : public ::testing::TestWithParam<CancelCase> {};

// Template 1200 does have a row, but its control 1595 is missing from this record and is passed
// over, which leaves the Cancel button to be checked.
TEST_P(Cancel, JapaneseRelabelsEnglishKeeps) {
  Dialog d({{2, GetParam().template_text}});
  hq::LocaliseDialog(d, 1200, GetParam().english);
  EXPECT_EQ(d.texts[2], GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Languages, Cancel,
                         ::testing::Values(CancelCase{"Cancel", false, "ｷｬﾝｾﾙ"}, CancelCase{"Close", false, "閉じる"},
                                           CancelCase{"Close", true, "Close"}, CancelCase{"Cancel", true, "Cancel"}));

// Strings 10080 and 10081 have no entry in the table, so control 1559 is given an empty text over
// whatever it held.
TEST(DialogTexts, TheKeyDialogsDescriptionIsEmptied) {
  Dialog d({{1559, "whatever the template holds"}, {1550, "x"}, {1563, "y"}});
  hq::LocaliseDialog(d, 1330, true);
  EXPECT_EQ(d.caption, "Key Definition");
  EXPECT_EQ(d.texts[1559], "");
  EXPECT_EQ(d.texts[1550], "&Kind:");
  EXPECT_EQ(d.texts[1563], "D&efinition list...");
  EXPECT_EQ(d.fonts[1550], "MS Sans Serif 8");
}

// Row 1331 lists no controls and this record has no button 2, so the caption is the one thing set.
TEST(DialogTexts, CaptionOnlyRowAndJapaneseCaption) {
  Dialog d({});
  hq::LocaliseDialog(d, 1331, false);
  EXPECT_EQ(d.caption, "ｷｰ定義ﾘｽﾄ");
}

TEST(Strings, PairsPickTheLanguage) {
  EXPECT_EQ(hq::pair_text(hq::kStrStarted, true), "Started");
  EXPECT_EQ(hq::pair_text(hq::kStrStarted, false), "起動しました");
  EXPECT_EQ(hq::string_resource(hq::kStrFrameTitle), "MERIDAX Duzidazed");
  EXPECT_EQ(hq::string_resource(hq::kStrProductWord), "Meridax");
  EXPECT_EQ(hq::string_resource(8202), "") << "no such string";
}

}  // namespace
