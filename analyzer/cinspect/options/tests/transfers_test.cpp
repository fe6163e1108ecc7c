/*
 * Checks what an imported option file may change in a family's compiler data. Each test loads
 * default data, builds a settings record from option text, adjusts single fields and runs
 * transfer_import, then compares the data and the two project values. The fixture owns a scratch
 * folder that is removed after the test.
 */
#include "analyzer/cinspect/options/transfers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "analyzer/cinspect/options/switch_converter.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;

struct Transfers : ::testing::Test {
  Transfers() : dir(m513_test::unique_dir("cinspect_transfer")) {}
  ~Transfers() override { fs::remove_all(dir); }
  // The family's data object as the open command loads it, and the record
  // of an imported option file.
  CCompilerData loaded(int family) {
    // The scratch folder is passed to Load, so the data does not depend on the folder the tests
    // run in.
    CCompilerData d(family);
    d.Load(default_settings(family, false), dir.string(), 0);
    return d;
  }
  // Only three families have a converter; for ANSI32 the record is returned as collect_switches
  // left it.
  CCompOptSettings imported(int family, std::string_view opc) {
    CCompOptSettings s = default_settings(family, false);
    const SwitchCollection c = collect_switches(family, opc, s);
    if (family == FAMILY_742) ConvertSwitches742(c, s);
    if (family == FAMILY_513) ConvertSwitches513(c, s);
    if (family == FAMILY_318) ConvertSwitches318(c, s);
    return s;
  }
  fs::path dir;
};

TEST_F(Transfers, OnlyThePresetOfTheChosenLevelIsWritten) {
  CCompilerData d = loaded(FAMILY_742);
  const CCompOptLevelData level4 = d.LevelData[4];
  CCompOptSettings s = imported(FAMILY_742, "-O 4\n-K SPEED\n-g\n");
  ASSERT_EQ(s.OptimizeLevel, kLevelP);
  s.Levels[kLevelP].OptEopt = 1;
  // Level 4 gets a value as well, so a transfer that copied more than the chosen level would have
  // something to write.
  s.Levels[4].OptEopt = 1;
  s.Levels[kLevelP].OptSpecifyFunc = {"hot"};
  s.Levels[kLevelP].OptSpecifyFuncCnt = 1;
  // This reaches InlineAllFunc only because the level also has a function list; without one the
  // transfer leaves that field alone.
  s.Levels[kLevelP].OptNoInlineP = 1;
  int mm = 0, rc = 0;
  transfer_import(FAMILY_742, s, d, mm, rc);
  EXPECT_EQ(d.OptimizeLevel, kLevelP);
  EXPECT_EQ(d.DebugInfo, 1);
  EXPECT_EQ(d.LevelData[kLevelP].Eopt, 1);
  EXPECT_EQ(d.LevelData[kLevelP].SpecifyFuncs, std::vector<std::string>{"hot"});
  EXPECT_EQ(d.LevelData[kLevelP].InlineAllFunc, 1);
  EXPECT_EQ(d.LevelData[4].Eopt, level4.Eopt);
}

TEST_F(Transfers, NegativeValuesKeepWhatWasLoaded) {
  CCompilerData d = loaded(FAMILY_318);
  d.WarningLevel = 3;
  d.LanguageLevel = 1;
  CCompOptSettings s = imported(FAMILY_318, "-O 1\n");
  // A negative number stands for a setting the import did not give, so the loaded 3 and 1 must
  // survive.
  s.WarningLevel = -1;
  s.StrictANSI = -1;
  int mm = 0, rc = 0;
  transfer_import(FAMILY_318, s, d, mm, rc);
  EXPECT_EQ(d.WarningLevel, 3);
  EXPECT_EQ(d.LanguageLevel, 1);
  EXPECT_EQ(d.OptimizeLevel, 1);
}

TEST_F(Transfers, Ansi32TakesNothing) {
  CCompilerData d = loaded(FAMILY_ANSI32);
  const std::string before = d.data_image();
  CCompOptSettings s = imported(FAMILY_ANSI32, "-O 3\n-g\n");
  s.DebugInfo = 1;
  // Starting at 5 rather than 0 shows that the two project values are left untouched, not merely
  // reset.
  int mm = 5, rc = 5;
  transfer_import(FAMILY_ANSI32, s, d, mm, rc);
  EXPECT_EQ(d.data_image(), before);
  EXPECT_EQ(mm, 5);
  EXPECT_EQ(rc, 5);
}

TEST_F(Transfers, The513MemoryModelReachesTheProject) {
  CCompilerData d = loaded(FAMILY_513);
  const CCompOptSettings s = imported(FAMILY_513, "-model LARGE\n-ramconst\n");
  int mm = 0, rc = 0;
  transfer_import(FAMILY_513, s, d, mm, rc);
  // The model arrives twice: in the project value through TransferMemoryModel513 and in the
  // compiler data through the general transfer.
  EXPECT_EQ(mm, 3);
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(d.MemoryModel, 3);
}

}  // namespace
}  // namespace cinspect
