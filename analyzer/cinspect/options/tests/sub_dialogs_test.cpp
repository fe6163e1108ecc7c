/*
 * Drives the option dialogs' models without widgets: a test sets the fields as a user would, calls
 * OnOK or UpdateControls and reads the result back from the compiler data. Each dialog is built on
 * one family's CCompilerData, which the fixture loads from that family's default record. What a
 * dialog shows or allows depends on the family, and on the level or memory model it is opened for.
 */
#include "analyzer/cinspect/options/sub_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "analyzer/cinspect/app/resources.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;
using namespace level_ids;
using Words = std::vector<std::string>;

// Records and compiler data are indexed by family number, so data[f] and records[f] belong
// together. The resources are registered first because captions are looked up by number.
struct SubDialogs : ::testing::Test {
  SubDialogs() : dir(m513_test::unique_dir("cinspect_sub")) {
    register_resources();
    for (int f = 0; f < kFamilyCount; ++f) {
      records[static_cast<size_t>(f)] = default_settings(f, false);
      data[static_cast<size_t>(f)] = std::make_unique<CCompilerData>(f);
      data[static_cast<size_t>(f)]->Load(records[static_cast<size_t>(f)], dir.string(), 0);
    }
  }
  ~SubDialogs() override { fs::remove_all(dir); }
  fs::path dir;
  std::array<CCompOptSettings, kFamilyCount> records;
  std::array<std::unique_ptr<CCompilerData>, kFamilyCount> data;
};

// OnOK writes the language level to two places, the compiler data and the record; setting one
// alone would leave them disagreeing.
TEST_F(SubDialogs, LanguageLevelGoesIntoTheWorkingCopyToo) {
  CCompOptLangDlg d(*data[FAMILY_513], records[FAMILY_513]);
  d.language_level = 1;
  d.sign_char = 1;
  d.OnOK();
  EXPECT_EQ(data[FAMILY_513]->LanguageLevel, 1);
  EXPECT_EQ(records[FAMILY_513].LanguageLevel, 1);
  EXPECT_EQ(data[FAMILY_513]->LangSignChar, 1);
}

// With both set, inline_func beats inline_all; with inline_func off, inline_all beats inline_line.
// The boxes that lose are cleared and disabled, along with the inputs that belong to them.
TEST_F(SubDialogs, InlineCheckBoxesExcludeEachOther) {
  CCompOptLevelDlg d(*data[FAMILY_742], FAMILY_742, 2);
  d.inline_all = 1;
  d.inline_func = 1;
  d.UpdateControls();  // the listed functions win; all is cleared
  EXPECT_EQ(d.inline_all, 0);
  EXPECT_FALSE(d.enabled(kInlineAll));
  EXPECT_TRUE(d.enabled(kFunctions));
  d.inline_func = 0;
  d.inline_line = 1;
  d.inline_all = 1;
  d.UpdateControls();
  EXPECT_EQ(d.inline_func, 0);
  EXPECT_EQ(d.inline_line, 0);
  EXPECT_FALSE(d.enabled(kInlineFunc));
  EXPECT_FALSE(d.enabled(kInlineLine));
  EXPECT_FALSE(d.enabled(kFunctions));
  EXPECT_FALSE(d.enabled(kLineCount));
}

TEST_F(SubDialogs, FunctionNamesAndTheLineCount) {
  // Blanks, line ends and slashes separate names and runs of them give no empty names, but a comma
  // does not: "f1,f2" stays one word.
  EXPECT_EQ(split_function_names("f1,f2 g\r\n\r\n  h//i/\nj"), (Words{"f1,f2", "g", "h", "i", "j"}));
  CCompOptLevelDlg d(*data[FAMILY_513], FAMILY_513, 3);
  d.functions_text = "alpha\r\nbeta gamma";
  // The leading blank is skipped when the number is read, so a reopened dialog shows "12345".
  d.line_text = " 12345";
  d.param_area = 1;
  d.OnOK();
  const CCompOptLevelData& o = data[FAMILY_513]->LevelData[3];
  EXPECT_EQ(o.SpecifyFuncs, (Words{"alpha", "beta", "gamma"}));
  EXPECT_EQ(o.SpecifyLine, 12345);
  EXPECT_EQ(o.ParamArea, 1);
  CCompOptLevelDlg again(*data[FAMILY_513], FAMILY_513, 3);
  EXPECT_EQ(again.line_text, "12345");
  // Shown again, each name is on a line of its own with a line end after it, whatever separated
  // the names when they were typed.
  EXPECT_EQ(again.functions_text, "alpha\r\nbeta\r\ngamma\r\n");
}

TEST_F(SubDialogs, LevelZeroShowsItsRadioGroupsAlone) {
  CCompOptLevelDlg d742(*data[FAMILY_742], FAMILY_742, 0);
  CCompOptLevelDlg d318(*data[FAMILY_318], FAMILY_318, 0);
  for (int id : {kCodeAddress, kDataAddress, kStaticData, kParam, kFloating}) EXPECT_TRUE(d742.shown(id)) << id;
  for (int id : {kEopt, kAlias, kSchedule, kFunctions, kLineCount, kInlineFrame}) EXPECT_FALSE(d742.shown(id)) << id;
  EXPECT_TRUE(d318.shown(kFloating));
  for (int id : {kCodeAddress, kParamArea, kEopt, kFunctions}) EXPECT_FALSE(d318.shown(id)) << id;
  EXPECT_EQ(level_template(FAMILY_ANSI32), 638);
  EXPECT_EQ(section_template(FAMILY_318), 639);
}

TEST_F(SubDialogs, AnEmptiedSectionNameGivesNoSectionSwitch) {
  CCompOptSectionDlg d(*data[FAMILY_742], FAMILY_742, 0);
  ASSERT_EQ(d.rows.size(), 5u);
  EXPECT_EQ(d.type_names, (Words{"CODE", "CONST", "DATA", "IO"}));
  d.rows[0].name = "MYCODE";
  d.OnOK();
  EXPECT_NE(data[FAMILY_742]->switch_text().find("-s CODE=MYCODE,CODE"), std::string::npos)
      << data[FAMILY_742]->switch_text();
  // The same dialog is confirmed twice, so the second OnOK has to take back the switch that the
  // first one produced.
  d.rows[0].name.clear();
  d.OnOK();
  EXPECT_EQ(data[FAMILY_742]->switch_text().find("-s CODE="), std::string::npos) << data[FAMILY_742]->switch_text();
}

TEST_F(SubDialogs, The513DialogEditsTheModelShown) {
  CCompOptSectionDlg d(*data[FAMILY_513], FAMILY_513, 3);
  EXPECT_EQ(d.rows.size(), 10u);
  EXPECT_EQ(d.caption_after(" - qcc513s Compiler"), " - qcc513s Compiler-- Memory[" + std::string(ui::text(3456)) + "]");
  d.c_comment = 1;
  d.assemble_list = 1;
  d.OnOK();
  // Models count from 1 and the arrays from 0, so model 3 lands at index 2. The general CComment
  // stays 0, as the dialog edits the model's own value.
  EXPECT_EQ(data[FAMILY_513]->ModelCComment[2], 1);
  EXPECT_EQ(data[FAMILY_513]->ModelAssembleList[2], 1);
  EXPECT_EQ(data[FAMILY_513]->CComment, 0);
  CCompOptSectionDlg d318(*data[FAMILY_318], FAMILY_318, 3);
  EXPECT_EQ(d318.rows.size(), 7u);
  // The 318 dialog adds no memory model to the caption, even though it was opened with 3 as well.
  EXPECT_EQ(d318.caption_after(" - qcc318s Compiler"), "");
}

}  // namespace
}  // namespace cinspect
