/*
 * Checks the pieces from which a compiler command is put together: predefined macros, include,
 * macro and message file switches, the environment block and the tool folders. Further tests cover
 * the way back, where tool output is cut into message lines, and the path helpers and family
 * defaults that the rest relies on. Switches are built as separate words, one for each argument,
 * and quotes appear just in the command text made for display. Expected lists are compared whole,
 * so their order counts too.
 */
#include "analyzer/cinspect/options/switches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "analyzer/cinspect/options/family_defaults.h"
#include "analyzer/cinspect/options/tool_env.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

using Words = std::vector<std::string>;

TEST(MacroNames, CompilerAndChipSeries) {
  EXPECT_EQ(CompilerNameMacro(FAMILY_513), "__COMPILER_QCC513__");
  EXPECT_EQ(CompilerNameMacro(FAMILY_ANSI32), "__COMPILER_QCC742__");
  // Family 4 has no name of its own and gets the plain macro without a number.
  EXPECT_EQ(CompilerNameMacro(4), "__COMPILER_QCC__");
  CPreproSettings r;
  // A fresh record has no series chosen, and the result is then no value rather than some default
  // macro.
  EXPECT_FALSE(ChipSeriesMacro(r));
  struct Case {
    const char* series;
    const char* macro;
  };
  const Case cases[] = {{"RQN16H", "__CPU_16L__"}, {"RQN16", "__CPU_16L__"},    {"RQN16F", "__CPU_16F__"},
                        {"RQN16FX", "__CPU_16FX__"}, {"RQN16LX", "__CPU_16LX__"}, {"RQN8FX", "__CPU_8FX__"},
                        {"XYZ", "__CPU_XYZ__"}};
  for (const Case& c : cases) {
    // "QT" sits at index 0, so a lookup that ignored SeriesIndex would fail every case.
    r.SeriesList = {"QT", c.series};
    r.SeriesIndex = 1;
    EXPECT_EQ(ChipSeriesMacro(r).value_or(""), c.macro) << c.series;
  }
}

// Unlike ChipSeriesMacro, which builds __CPU_XYZ__ from an unknown XYZ, SetCpuMacro falls back to
// a macro of the family: ABC in 513 gives __CPU_16L__.
TEST(MacroNames, CoreMacroOfEverySeriesText) {
  // The six series of the 513 family, an unknown one, and the others.
  const std::pair<const char*, const char*> k513[] = {{"RQN16", "__CPU_16L__"},   {"RQN16H", "__CPU_16L__"},
                                                      {"RQN16L", "__CPU_16L__"},  {"RQN16F", "__CPU_16F__"},
                                                      {"RQN16LX", "__CPU_16LX__"}, {"RQN16FX", "__CPU_16FX__"},
                                                      {"ABC", "__CPU_16L__"}};
  for (const auto& [series, macro] : k513) EXPECT_EQ(SetCpuMacro(FAMILY_513, series), macro) << series;
  EXPECT_EQ(SetCpuMacro(FAMILY_318, "RQN8FX"), "__CPU_8FX__");
  // The comparison minds case, so "RQN8fx" is not RQN8FX and gets the family's 8L.
  EXPECT_EQ(SetCpuMacro(FAMILY_318, "RQN8fx"), "__CPU_8L__");
  // The 742 family answers QT even for a series of another family.
  EXPECT_EQ(SetCpuMacro(FAMILY_742, "RQN16F"), "__CPU_QT__");
}

TEST(MacroNames, PredefinedListWithOverride) {
  CPreproSettings r;
  r.SeriesList = {"RQN16L"};
  // The override QT450 brings QT400 in ahead of it, and the series RQN16L in the record adds no
  // macro of its own. The CPU name comes last.
  EXPECT_EQ(predefined_macros(FAMILY_742, "__CPU_QT450__", r, "KQ62101"),
            (Words{"__COMPILER_QCC742__", "__CPU_QT400__", "__CPU_QT450__", "__CPU_KQ62101__"}));
  EXPECT_EQ(predefined_macros(FAMILY_513, "", r, "KQ51304"),
            (Words{"__COMPILER_QCC513__", "__CPU_16L__", "__CPU_KQ51304__"}));
  r.SeriesList.clear();
  // With the series list cleared, the series macro is left out, while the CPU name is still
  // wrapped as __CPU_x__.
  EXPECT_EQ(predefined_macros(FAMILY_513, "", r, "x"), (Words{"__COMPILER_QCC513__", "__CPU_x__"}));
}

TEST(Switches, IncludeAndMacroWords) {
  CPreproSettings r;
  r.IncludeList = {"/inc/", "/with blank"};
  // The final separator is taken off, a blank inside a path needs no quotes because each word is
  // one argument, and the tool's own folder comes after the user's.
  EXPECT_EQ(BuildIncludeSwitches(r, "/t/lib/513/include"),
            (Words{"-I/inc", "-I/with blank", "-I/t/lib/513/include"}));
  r.PredefinedMacros = {"A", "B"};
  EXPECT_EQ(BuildMacroSwitches(r, true), (Words{"-DA", "-DB", "-nopredefcpu"}));
  r.MacroList = {"X=1 2"};
  EXPECT_EQ(BuildMacroSwitches(r, false), (Words{"-DA", "-DB", "-DX=1 2"}));
  // The whole word is quoted because of its blank, not just the value after the equals sign.
  EXPECT_EQ(shown_command(BuildMacroSwitches(r, false)), "-DA -DB \"-DX=1 2\"");
}

// A switch is given for a message file that is there. Files ending in _a go with the argument true
// and _s with false; the one with p in its name is the preprocessor's.
TEST(Switches, MessageFilesThatExist) {
  const std::filesystem::path dir = m513_test::unique_dir("cinspect_msg");
  std::filesystem::create_directories(dir / "lib/513");
  std::ofstream(dir / "lib/513/qcc513p_a.msg") << "x";
  std::ofstream(dir / "lib/513/qcc513_a.msg") << "x";
  std::ofstream(dir / "lib/513/qcc513_s.msg") << "x";
  // The folder is passed with its final separator, and the expected paths have a single one at
  // that place.
  const std::string d = dir.string() + "/";
  EXPECT_EQ(BuildMessageFileSwitch(d, FAMILY_513, true, MessageSwitchForm::kCompilerDriver),
            (Words{"-Tp,-msg=" + dir.string() + "/lib/513/qcc513p_a.msg",
                   "-Tc,-zfe=Mb" + dir.string() + "/lib/513/qcc513_a.msg"}));
  // The Japanese preprocessor file is missing: that half is left out.
  EXPECT_EQ(BuildMessageFileSwitch(d, FAMILY_513, false, MessageSwitchForm::kAnalyzerDriver),
            (Words{"-W0,-zfe=Mb" + dir.string() + "/lib/513/qcc513_s.msg"}));
  // The folder has no files for 742, so no words are returned.
  EXPECT_TRUE(BuildMessageFileSwitch(d, FAMILY_742, true, MessageSwitchForm::kCompilerDriver).empty());
  std::filesystem::remove_all(dir);
}

TEST(Switches, EnvironmentBlock) {
  // A user entry replaces the prepared one of its name (without case);
  // LUMTRA never comes from the user; nothing is dropped past 99.
  const Words prepared = {"LUMTRA=/c", "INC513=/c/lib/513/include", "LUMLANG=SJIS"};
  // The replacement stays at the old entry's position but keeps the user's spelling, lumlang; TMP,
  // a new name, goes to the end.
  EXPECT_EQ(BuildEnvironmentBlock(prepared, {"lumlang=ASCII", "LUMTRA=/user", "TMP=/t"}),
            (Words{"LUMTRA=/c", "INC513=/c/lib/513/include", "lumlang=ASCII", "TMP=/t"}));
  Words many;
  for (int i = 0; i < 120; ++i) many.push_back("V" + std::to_string(i) + "=x");
  EXPECT_EQ(BuildEnvironmentBlock(many, {}).size(), 120u);
  // Here the first list wins over the second, which stands for the environment already there.
  EXPECT_EQ(child_environment_with({"LUMLANG=ASCII"}, {"PATH=/bin", "LUMLANG=SJIS"}),
            (Words{"PATH=/bin", "LUMLANG=ASCII"}));
}

TEST(SplitLines, DiagnosticInTwoPieces) {
  // The flag goes in and comes out, so one diagnostic can be spread over several calls. It comes
  // out false here because the diagnostic was completed.
  bool in_message = true;
  Words lines = SplitMessageLines("*** a.c(12) E4001C: x\nnext", &in_message);
  // The cut falls after the ')' of the position. "next" stays in the second piece because no new
  // diagnostic starts there.
  EXPECT_EQ(lines, (Words{"*** a.c(12)", " E4001C: x\nnext"}));
  EXPECT_FALSE(in_message);
  // Other output before a diagnostic ends at the diagnostic; the line of
  // the diagnostic ends with its line feed.
  lines = SplitMessageLines("Z4QN banner\n*** b.c(3) W1: y\n*** c.c(4) E2: z\n", &in_message);
  EXPECT_EQ(lines, (Words{"Z4QN banner\n", "*** b.c(3)", " W1: y\n", "*** c.c(4)", " E2: z\n"}));
  // A message without a ')' keeps its colon.
  EXPECT_EQ(SplitMessageLines("*** E4009D : bad\n"), (Words{"*** E4009D : bad\n", ""}));
  EXPECT_EQ(SplitMessageLines("*** x", &in_message), (Words{"*** x"}));
  // "*** x" stops before its position is complete, so the flag tells the next call that it is
  // still inside a message.
  EXPECT_TRUE(in_message);
}

// Text without a line feed is cut at kMessageLineMax. The third piece holds the remainder, so the
// 3000 characters are all accounted for.
TEST(SplitLines, LongOutputInBoundedLines) {
  const std::string text(3000, 'a');
  const Words lines = SplitMessageLines(text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), kMessageLineMax);
  EXPECT_EQ(lines[1].size(), kMessageLineMax);
  EXPECT_EQ(lines[2].size(), 3000 - 2 * kMessageLineMax);
}

TEST(PathsAndText, BackslashAndExistence) {
  EXPECT_TRUE(EndsWithBackslash("C:\\inc\\"));
  EXPECT_FALSE(EndsWithBackslash(""));
  EXPECT_FALSE(EndsWithBackslash("\x95\x5c"));  // a Shift-JIS character whose trail byte is 0x5C
  // The bytes are a, 0x95, 0x5C and a real backslash. Index 2 is the second half of a two-byte
  // character, while index 3 starts a new one although its byte has the same value.
  EXPECT_TRUE(IsNotCharStart("a\x95\x5c\\", 2));
  EXPECT_FALSE(IsNotCharStart("a\x95\x5c\\", 3));
  EXPECT_FALSE(IsNotCharStart("a\x95\x5c\\", 1));
  // The root is its own separator; taking it off would leave an empty path.
  EXPECT_EQ(without_final_separator("/"), "/");
  EXPECT_EQ(without_final_separator("/a/"), "/a");
  bool folder = false;
  EXPECT_TRUE(PathExists("/", &folder));
  EXPECT_TRUE(folder);
  EXPECT_FALSE(PathExists("/no/such/folder/here", &folder));
  // folder was true from the call before, so this shows that a missing path sets it back to false.
  EXPECT_FALSE(folder);
}

TEST(ToolEnvironment, FoldersAndLanguage) {
  ToolEnvs envs;
  SetupToolEnv(envs[FAMILY_513], FAMILY_513, "", "/opt/m/", false);
  EXPECT_EQ(envs[FAMILY_513].compiler_folder, "/opt/m");
  EXPECT_EQ(envs[FAMILY_513].include_folder, "/opt/m/lib/513/include");
  EXPECT_EQ(compiler_program(envs[FAMILY_513], FAMILY_513), "/opt/m/bin/qcc513s");
  // A folder of its own, /c32/, is used ahead of /opt/m. ANSI32 shares the 742 library and program
  // names but has its own variable, INCA32.
  SetupToolEnv(envs[FAMILY_ANSI32], FAMILY_ANSI32, "/c32/", "/opt/m", false);
  EXPECT_EQ(envs[FAMILY_ANSI32].include_folder, "/c32/lib/742/include");
  EXPECT_EQ(compiler_program(envs[FAMILY_ANSI32], FAMILY_ANSI32), "/c32/bin/qcc742s");
  EXPECT_EQ(envs[FAMILY_ANSI32].entries[1], "INCA32=/c32/lib/742/include");
  // English messages: every family's LUMLANG becomes ASCII, or is added.
  set_message_language(envs, true);
  // The count must be exactly 1: an entry already there is changed and not doubled, and a family
  // without one gets it added.
  for (const CompilerToolEnv& e : envs) EXPECT_EQ(std::count(e.entries.begin(), e.entries.end(), "LUMLANG=ASCII"), 1);
  EXPECT_EQ(std::count(envs[FAMILY_513].entries.begin(), envs[FAMILY_513].entries.end(), "LUMLANG=SJIS"), 0);
  set_message_language(envs, false);
  // 742 was not set up in this test, so its list holds nothing but the language entry, now
  // switched back.
  EXPECT_EQ(envs[FAMILY_742].entries, (Words{"LUMLANG=SJIS"}));
}

TEST(FamilyDefaults, ResetAndTexts) {
  CCompOptSettings r;
  r.IncludeList = {"/x"};
  r.CpuTypeList = {"KQ1", "KQ2"};
  // The two CPU types and the include folder set above must go: the reset replaces lists and does
  // not add to them. The predefined macros are then those of the new CPU and its first series,
  // RQN8L.
  ResetToFamilyDefaults(r, FAMILY_318);
  EXPECT_EQ(r.CpuTypeList, (Words{"KQ47121"}));
  EXPECT_EQ(r.SeriesList, (Words{"RQN8L", "RQN8FX"}));
  EXPECT_TRUE(r.IncludeList.empty());
  EXPECT_EQ(r.PredefinedMacros, (Words{"__COMPILER_QCC318__", "__CPU_8L__", "__CPU_KQ47121__"}));
  ResetToFamilyDefaults(r, FAMILY_ANSI32);
  EXPECT_EQ(r.LanguageLevel, 1);
  std::string word;
  // The CPU name is returned and the series written to word, so both have to be read after each
  // call.
  EXPECT_EQ(DefaultFamilyTexts(FAMILY_513, word), "KQ51304");
  EXPECT_EQ(word, "RQN16");
  EXPECT_EQ(DefaultFamilyTexts(FAMILY_ANSI32, word), "KQ62101");
  EXPECT_EQ(word, "QT");
}

}  // namespace
}  // namespace cinspect
