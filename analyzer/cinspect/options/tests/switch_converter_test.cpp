/*
 * Turns the text of an option file into settings and checks the fields it should and should not
 * touch. The text goes through two steps: collect_switches sorts the lines into known switches and
 * other options, then the converter of the family applies the known ones to the settings. The last
 * test covers ConvertOptionFile, which takes a path, and its answers when the file is missing or
 * cannot be read.
 */
#include "analyzer/cinspect/options/switch_converter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/ui/model/answers.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

// Starts from the family's defaults, so a field the text does not mention keeps its default value.
// ANSI32 has no converter in this chain, so its settings change in collect_switches alone.
CCompOptSettings converted(int family, const std::string& text) {
  CCompOptSettings s = default_settings(family, true);
  const SwitchCollection c = collect_switches(family, text, s);
  if (family == FAMILY_742) ConvertSwitches742(c, s);
  if (family == FAMILY_513) ConvertSwitches513(c, s);
  if (family == FAMILY_318) ConvertSwitches318(c, s);
  return s;
}

using Names = std::vector<std::string>;

TEST(SwitchConverter, Cases) {
  struct Case {
    const char* name;
    int family;
    const char* text;
    std::function<void(const CCompOptSettings&)> check;
  };
  // Each entry carries its own check, which receives the finished settings. Fields expected to
  // stay at their defaults are checked beside the changed ones.
  const std::vector<Case> cases = {
      {"-O 4 with -K SPEED", FAMILY_742, "-O 4\n-K SPEED\n-x f,g\n",
       [](const CCompOptSettings& s) {
         // -K SPEED turns -O 4 into level P. The names of -x go to both level 4 and level P, while
         // level 2 stays without any.
         EXPECT_EQ(s.OptimizeLevel, kLevelP);
         EXPECT_EQ(s.Levels[4].OptSpecifyFunc, (Names{"f", "g"}));
         EXPECT_EQ(s.Levels[kLevelP].OptSpecifyFunc, (Names{"f", "g"}));
         EXPECT_EQ(s.Levels[kLevelP].OptEopt, 1);
         EXPECT_EQ(s.Levels[2].OptSpecifyFuncCnt, 0);
       }},
      {"-K NOEOPT clears P's Eopt", FAMILY_513, "-O 4\n-K SPEED\n-K NOEOPT\n",
       [](const CCompOptSettings& s) { EXPECT_EQ(s.Levels[kLevelP].OptEopt, 0); }},
      {"no -O keeps the level", FAMILY_318, "-g\n-K SCHAR\n",
       [](const CCompOptSettings& s) {
         EXPECT_EQ(s.OptimizeLevel, 2);
         EXPECT_EQ(s.DebugInfo, 1);
         EXPECT_EQ(s.LangSignChar, 1);
         // Without -O the default level 2 stays chosen, and -g and -K SCHAR change nothing in that
         // level's data.
         EXPECT_EQ(s.Levels[2], default_settings(FAMILY_318, true).Levels[2]);
       }},
      {"the last warning level wins", FAMILY_742, "-w 2\n-w 5\n",
       [](const CCompOptSettings& s) { EXPECT_EQ(s.WarningLevel, 5); }},
      {"-x names into preset 2", FAMILY_742, "-O 2\n-x alpha,beta\n",
       [](const CCompOptSettings& s) {
         EXPECT_EQ(s.Levels[2].OptSpecifyFunc, (Names{"alpha", "beta"}));
         EXPECT_EQ(s.Levels[2].OptSpecifyFuncCnt, 2);
         // Naming functions with -x also switches their inlining on; the switch has no separate
         // flag for it.
         EXPECT_EQ(s.Levels[2].OptInlineFunc, 1);
       }},
      {"-xauto 20", FAMILY_513, "-O 1\n-xauto 20\n",
       [](const CCompOptSettings& s) {
         EXPECT_EQ(s.Levels[1].OptInlineLine, 1);
         EXPECT_EQ(s.Levels[1].OptSpecifyLine, 20);
       }},
      {"unknown lines are other options", FAMILY_742, "-O 2\n-zap\n-zip",
       [](const CCompOptSettings& s) {
         // "-zip" has no line feed after it, so the last line counts without one.
         EXPECT_EQ(s.OtherOption, (Names{"-zap", "-zip"}));
         EXPECT_EQ(s.OtherOptCnt, 2);
       }},
      {"-K SHORTADDRESS=DATA alone", FAMILY_742, "-O 2\n-K SHORTADDRESS=DATA\n",
       [](const CCompOptSettings& s) {
         // The =DATA form sets the data address to 0 and leaves the code address at 1.
         EXPECT_EQ(s.Levels[2].OptDataAddress, 0);
         EXPECT_EQ(s.Levels[2].OptCodeAddress, 1);
       }},
      {"LONGADDRESS wins over SHORTADDRESS", FAMILY_742, "-O 3\n-K SHORTADDRESS\n-K LONGADDRESS\n",
       [](const CCompOptSettings& s) { EXPECT_EQ(s.Levels[3].OptCodeAddress, 1); }},
      {"513 memory model and ram constants", FAMILY_513, "-model SMALL\n-model LARGE\n-ramconst\n-INF LIST\n",
       [](const CCompOptSettings& s) {
         // -model LARGE after -model SMALL leaves 3.
         EXPECT_EQ(s.ImportedMemoryModel, 3);
         EXPECT_EQ(s.ImportedRamConst, 1);
         EXPECT_EQ(s.ImportedAssembleList, 1);
       }},
      {"ANSI32 lines only sorted", FAMILY_ANSI32, "-g\n-O 4\n-x f\n-Q\n",
       [](const CCompOptSettings& s) {
         // -g, -O and -x are recognised and so kept out of the other options, but they are not
         // applied: debug information stays 0 and the level 2.
         EXPECT_EQ(s.DebugInfo, 0);
         EXPECT_EQ(s.OptimizeLevel, 2);
         EXPECT_EQ(s.OtherOption, (Names{"-Q"}));
       }},
  };
  for (const Case& c : cases) {
    // The trace adds the case's name to a failure, which would otherwise point at a lambda alone.
    SCOPED_TRACE(c.name);
    c.check(converted(c.family, c.text));
  }
}

TEST(SwitchConverter, MissingAndUnreadableFiles) {
  const auto dir = m513_test::unique_dir("cinspect_opc");
  CCompOptSettings s = default_settings(FAMILY_742, true);
  const CCompOptSettings before = s;
  // A file that does not exist answers 1 and leaves the settings as they were. No message answer
  // has been prepared at this point.
  EXPECT_EQ(ConvertOptionFile(FAMILY_742, (dir / "none.opc").string(), s), 1);
  EXPECT_TRUE(s == before);
  // A folder with the option file's name exists but cannot be read as a file. That answers 0 and
  // shows one message, and the settings again stay as they were.
  std::filesystem::create_directory(dir / "folder.opc");
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  EXPECT_EQ(ConvertOptionFile(FAMILY_742, (dir / "folder.opc").string(), s), 0);
  EXPECT_TRUE(s == before);
  EXPECT_EQ(answers.messages().size(), 1u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cinspect
