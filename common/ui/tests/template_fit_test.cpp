// The fit of a template's texts: a text wider than its control, in the
// template's own font, is a fault whatever the fonts of the machine; so is
// a text of English words that the Japanese interface shows untranslated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/model/resources.h"
#include "common/ui/testing/template_fit.h"

namespace {

using ui::ControlKind;

// Each kind once with room for its text, once too narrow for it; the
// widths in dialog units scale with the font, so the margins hold on any.
constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kLabel, 11, "&Name:", 5, 5, 60, 8},
    {ControlKind::kLabel, 12, "Address mask (&K):", 5, 20, 30, 8},
    {ControlKind::kCheck, 13, "Match &case", 5, 35, 90, 10},
    {ControlKind::kCheck, 14, "Match &whole words only", 5, 50, 40, 10},
    {ControlKind::kRadio, 15, "&Up", 100, 5, 40, 10},
    {ControlKind::kRadio, 16, "&Downwards from the caret", 100, 20, 40, 10},
    {ControlKind::kGroupBox, 17, "Direction", 100, 35, 80, 30},
    {ControlKind::kGroupBox, 18, "Direction of the search", 100, 70, 30, 30},
    {ControlKind::kButton, 19, "OK", 190, 5, 50, 14},
    {ControlKind::kButton, 20, "Replace &All Occurrences", 190, 25, 40, 14},
    {ControlKind::kLabel, 21, "One line\nand another", 5, 65, 80, 8},
    {ControlKind::kLabel, 22, "One line\nand another", 5, 80, 80, 24},
    {ControlKind::kEdit, 23, nullptr, 5, 100, 20, 12},
};
constexpr ui::DialogSpec kSpec = {7001, 0, "Fit", "Sans Serif", 9, 250, 120, kControls};

const char* own_text(int, const ui::ControlSpec& c) {
  return c.id == 11 ? "A far longer text than the label holds" : nullptr;
}

TEST(TemplateFit, ATextWiderThanItsControlIsAFault) {
  const ui::testing::LanguageScope english(ui::Language::kEnglish);
  const ui::TemplateEntry entry{&kSpec};
  std::vector<int> unfit;
  for (const ui::ControlSpec& c : kSpec.controls)
    if (c.text != nullptr && !ui::testing::fit_of(kSpec, c, c.text).fits()) unfit.push_back(c.id);
  EXPECT_EQ(unfit, (std::vector<int>{12, 14, 16, 18, 20, 21}));

  ui::testing::TextAudit audit(ui::Language::kEnglish);
  std::vector<std::string> faults;
  audit_template(audit, entry, faults);
  ASSERT_EQ(faults.size(), 6u);
  EXPECT_EQ(faults[0].rfind("template 7001 control 12 \"Address mask (&K):\": needs ", 0), 0u) << faults[0];
  EXPECT_EQ(audit.report(), "");

  // The program's own text of a control is the one measured.
  const ui::TemplateEntry own{&kSpec, nullptr, own_text};
  faults.clear();
  audit_template(audit, own, faults);
  ASSERT_EQ(faults.size(), 7u);
  EXPECT_NE(faults[0].find("A far longer text"), std::string::npos);
}

TEST(TemplateFit, EachInterfaceMeasuresTheTextItShows) {
  static constexpr ui::ControlSpec controls[] = {
      {ControlKind::kLabel, 31, "Fit &mask:", 5, 5, 60, 8},
      {ControlKind::kGroupBox, 32, "Fit direction", 5, 20, 90, 30},
  };
  static constexpr ui::DialogSpec spec = {7002, 0, "Fit", "Sans Serif", 9, 100, 60, controls};
  static constexpr ui::Translation texts[] = {
      // Long in its Latin letters too: a machine without a Japanese font
      // measures its kana and kanji as next to nothing.
      {"Fit &mask:", "ｱﾄﾞﾚｽﾏｽｸ: a mask far too long for the label(&A):"},
  };
  ui::register_translations(texts);
  {
    ui::testing::TextAudit audit(ui::Language::kJapanese);
    std::vector<std::string> faults;
    audit_template(audit, {&spec}, faults);
    ASSERT_EQ(faults.size(), 1u) << "the translation is the text measured";
    EXPECT_NE(faults[0].find("template 7002 control 31"), std::string::npos);
    EXPECT_EQ(audit.report(), "");
  }
  // A program's Japanese text in the English interface does not read there.
  const ui::TemplateEntry japanese_in_english{&spec, nullptr, [](int, const ui::ControlSpec& c) -> const char* {
                                                return c.id == 32 ? "方向" : nullptr;
                                              }};
  ui::testing::TextAudit audit(ui::Language::kEnglish);
  std::vector<std::string> faults;
  audit_template(audit, japanese_in_english, faults);
  EXPECT_NE(audit.report().find("control 32"), std::string::npos);
}

}  // namespace
