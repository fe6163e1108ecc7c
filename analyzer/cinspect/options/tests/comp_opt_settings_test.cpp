/*
 * Checks how option records are read from and written to profile text, family by family. Most
 * tests parse a string into a profile held in memory, load a record from it and compare fields;
 * the saving tests go the other way and inspect the keys or load them back. Together they fix the
 * rules both directions must share: which keys a family has, what a missing key defaults to, and
 * how a count governs a numbered list. Each test builds its own records and profiles, so they can
 * run in any order.
 */
#include "analyzer/cinspect/options/comp_opt_settings.h"

#include <gtest/gtest.h>

#include "platform/profile_file.h"

namespace cinspect {
namespace {

// The parsed text is put straight into the object, so a test states its whole profile as a string.
plat::ProfileFile profile_of(const std::string& text) {
  plat::ProfileFile f("");
  f.text() = plat::ProfileText::parse(text);
  return f;
}

// The record is fresh on each call, so nothing is left over from an earlier load. The flag
// defaults to true because only then does the stored Language come through unchanged.
CCompOptSettings read(int family, const std::string& text, bool japanese = true) {
  CCompOptSettings s;
  LoadCompOptSettings(family, s, profile_of(text), japanese);
  return s;
}

// Defaults from an empty file, per family, for the keys whose defaults
// differ between the families or the levels.
TEST(CompOptSettings, DefaultsFromAnEmptyFile) {
  struct Case {
    int family;
    int warning, optimize, exec, dof, stack, int_lib;
  };
  // ANSI32 is the row that differs: its warning level defaults to 2 where the others have 1, and
  // its LangIntLib stays 0.
  for (const Case& c : {Case{FAMILY_742, 1, 2, 1, 1, 1, 1}, Case{FAMILY_513, 1, 2, 1, 1, 1, 1},
                        Case{FAMILY_318, 1, 2, 1, 1, 1, 1}, Case{FAMILY_ANSI32, 2, 2, 1, 1, 1, 0}}) {
    const CCompOptSettings s = read(c.family, "");
    EXPECT_EQ(s.WarningLevel, c.warning) << c.family;
    EXPECT_EQ(s.OptimizeLevel, c.optimize);
    EXPECT_EQ(s.ExecMode, c.exec);
    EXPECT_EQ(s.DefaultOptionFile, c.dof);
    EXPECT_EQ(s.StackInfo, c.stack);
    EXPECT_EQ(s.LangIntLib, c.int_lib);  // ANSI32 has no Lang keys
    EXPECT_EQ(s.Language, 0);
    EXPECT_TRUE(s.IncludeList.empty() && s.MacroList.empty() && s.OtherOption.empty());
  }
  const CCompOptSettings q742 = read(FAMILY_742, "");
  const CCompOptSettings q513 = read(FAMILY_513, "");
  const CCompOptSettings q318 = read(FAMILY_318, "");
  // The level table: OptLev0 of 742 has the address keys, Z and P clear them.
  EXPECT_EQ(q742.Levels[0].OptCodeAddress, 1);
  EXPECT_EQ(q742.Levels[kLevelZ].OptDataAddress, 0);
  // Level Z does not mean the same for each family: OptAlias stays on for 742 and is off for 513
  // and 318.
  EXPECT_EQ(q742.Levels[kLevelZ].OptAlias, 1);
  EXPECT_EQ(q513.Levels[kLevelZ].OptAlias, 0);
  EXPECT_EQ(q318.Levels[kLevelZ].OptAlias, 0);
  EXPECT_EQ(q742.Levels[kLevelP].OptInlineAllFunc, 1);
  EXPECT_EQ(q742.Levels[1].OptUnRoll, 0);
  EXPECT_EQ(q742.Levels[2].OptUnRoll, 1);
  EXPECT_EQ(q742.Levels[3].OptSpecifyLine, 30);
  EXPECT_EQ(q742.Levels[1].OptSchedule, 1);
  EXPECT_EQ(q513.Levels[1].OptSchedule, 0);  // no such key for 513
  EXPECT_EQ(q513.Levels[1].OptParam, 1);     // OptParamArea
  EXPECT_EQ(q513.Levels[0].OptParam, 0);
  EXPECT_EQ(q742.Levels[1].OptParam, 0);
  // Output blocks: names default to the kind, types to the family's table.
  EXPECT_EQ(q742.Outputs[0].OutputSecName[0], "CODE");
  EXPECT_EQ(q742.Outputs[0].OutputSecType[9], 3);
  EXPECT_EQ(q318.Outputs[0].OutputSecName[5], "DATA");
  EXPECT_EQ(q318.Outputs[0].OutputSecType[8], 3);  // DIRDATA is DIR
  // The same kind has type 3 for the 318 family above, but 2 in each output block of 513.
  for (int m = 0; m < kOutputCount; ++m) EXPECT_EQ(q513.Outputs[m].OutputSecType[8], 2) << m;  // DATA
  EXPECT_EQ(q513.Outputs[3].OutputSecType[9], 5);
  EXPECT_EQ(q742.Outputs[0].OutputSecName[2], "");  // DCONST is not the 742's
}

TEST(CompOptSettings, LanguageIsReadOnlyUnderTheJapaneseInterface) {
  const std::string text = "[Options\\CompOptQcc742]\nLanguage=0\n";
  EXPECT_EQ(read(FAMILY_742, text, true).Language, 0);
  // The file says 0, yet without the Japanese interface the record gets 1.
  EXPECT_EQ(read(FAMILY_742, text, false).Language, 1);
  // The next save writes what the record holds.
  plat::ProfileFile f = profile_of(text);
  SaveCompOpt742(read(FAMILY_742, text, false), f);
  EXPECT_EQ(f.get_string("Options\\CompOptQcc742", "Language"), "1");
}

TEST(CompOptSettings, PresentValuesWinOverDefaults) {
  const CCompOptSettings s = read(FAMILY_742,
                                  "[Options\\CompOptQcc742]\nOutputSecNameCODE=\nUsrIncludeCnt=3\nIncludePath0=/a\n"
                                  "IncludePath2=/c\n[Options\\CompOptQcc742\\OptLevZ]\nOptAlias=0\n");
  // A key that is present with no value is not the same as a missing key: the empty name is kept
  // and the default is not put in.
  EXPECT_EQ(s.Outputs[0].OutputSecName[0], "");  // empty, not "CODE"
  // The count is 3 but IncludePath1 is missing. Its place is filled with an empty entry, so "/c"
  // keeps index 2.
  EXPECT_EQ(s.IncludeList, (std::vector<std::string>{"/a", "", "/c"}));
  EXPECT_EQ(s.Levels[kLevelZ].OptAlias, 0);
}

// Every field set off its default survives a write and a read, for each
// family: a row of a table writing one key and reading another shows here.
TEST(CompOptSettings, RoundTripPerFamily) {
  for (int family = 0; family < kFamilyCount; ++family) {
    CCompOptSettings s = read(family, "");
    s.OptimizeLevel = 5, s.WarningLevel = 4, s.ExecMode = 0, s.DebugInfo = 1, s.DefaultOptionFile = 0;
    s.StackInfo = 0, s.CommentIn = 1;
    s.IncludeList = {"/inc/a", "/inc/b"};
    s.MacroList = {"A=1", "B"};
    // ANSI32 takes no part in this block: a field its writer does not save would come back at its
    // default and spoil the comparison.
    if (family != FAMILY_ANSI32) {
      s.LangSignChar = 1, s.LangSignBit = 1, s.LangIntLib = 0, s.LangVolatile = 0, s.LangITRON = 1;
      s.OtherOption = {"-q", "-r"};
      // The count is kept equal to the list's length because the writer goes by the count, not by
      // the list.
      s.OtherOptCnt = 2;
      for (int level = 0; level < kLevelCount; ++level) {
        OptLevelPreset& p = s.Levels[level];
        // Flipping the value moves it off its default whichever that is, so one line serves all
        // levels and families.
        p.OptFloating = !p.OptFloating;
        if (family == FAMILY_742) p.OptStaticData = 2, p.OptCodeAddress = !p.OptCodeAddress;
        // Level 0 is compared with only the fields above changed; the rest of its preset keeps the
        // defaults.
        if (level == 0) continue;
        if (family == FAMILY_742) p.OptSchedule = !p.OptSchedule;
        p.OptParam = !p.OptParam;
        p.OptEopt = !p.OptEopt, p.OptAlias = !p.OptAlias, p.OptUnRoll = !p.OptUnRoll;
        p.OptInlineStdFunc = !p.OptInlineStdFunc, p.OptInlineFunc = 1, p.OptInlineAllFunc = !p.OptInlineAllFunc;
        // Adding the level gives each one its own number, 41 for level 1 and 42 for level 2, so a
        // mix-up between levels shows. It also stays clear of the default of 30 seen at level 3 of
        // 742.
        p.OptInlineLine = 1, p.OptSpecifyLine = 40 + level;
        p.OptSpecifyFunc = {std::string("f").append(1, static_cast<char>('0' + level)), "g"};
        p.OptSpecifyFuncCnt = 2;
      }
      for (int m = 0; m < kFamilies[family].output_blocks; ++m) {
        OutputSettings& o = s.Outputs[m];
        o.OutputCComment = 1, o.OutputAssembleList = m % 2;
        for (int k = 0; k < kSectionKindCount; ++k)
          if (family_uses_kind(family, k)) {
            // Names carry a letter for their block, for example "CODEa" in block 0 and "CODEb" in
            // block 1, so blocks written over each other are noticed.
            o.OutputSecName[k] = std::string(kSectionKinds[k]).append(1, static_cast<char>('a' + m));
            o.OutputSecType[k] = k % 3;
            // Kind 0 gets an empty address and the others a text such as "0xDATA", so the address
            // must travel as plain text and not as a number.
            o.OutputSecAddr[k] = std::string(k == 0 ? "" : "0x") + (k == 0 ? "" : kSectionKinds[k]);
          }
      }
    }
    plat::ProfileFile f("");
    SaveCompOptSettings(family, s, f);
    CCompOptSettings back;
    LoadCompOptSettings(family, back, f, true);
    // The whole record is compared, so a new field that takes part in the equality also needs a
    // key. On failure the profile text is printed to show which key went astray.
    EXPECT_TRUE(back == s) << "family " << family << "\n" << f.text().serialize();
    // Nothing of another family's sections is written.
    for (int other = 0; other < kFamilyCount; ++other) {
      if (other == family) continue;
      EXPECT_TRUE(f.text().keys(kFamilies[other].main_section).empty());
    }
  }
}

TEST(CompOptSettings, WriterKeepsStaleEntriesAndReaderReadsByCount) {
  CCompOptSettings s = read(FAMILY_513, "");
  s.MacroList = {"A", "B", "C", "D", "E"};
  plat::ProfileFile f("");
  SaveCompOpt513(s, f);
  // The second save has three macros over a profile that holds five. Macro3 and Macro4 are not
  // erased; the lower count alone keeps them out of the next read.
  s.MacroList.resize(3);
  SaveCompOpt513(s, f);
  EXPECT_EQ(f.get_string("Options\\CompOptQcc513", "Macro4"), "E");
  CCompOptSettings back;
  LoadCompOpt513(back, f, true);
  EXPECT_EQ(back.MacroList, (std::vector<std::string>{"A", "B", "C"}));
  // A count of 0 with a list writes no entry.
  CCompOptSettings o = read(FAMILY_742, "");
  o.OtherOption = {"-z"};
  o.OtherOptCnt = 0;
  plat::ProfileFile g("");
  SaveCompOpt742(o, g);
  EXPECT_FALSE(g.has("Options\\CompOptQcc742", "OtherOption0"));
}

TEST(CompOptSettings, LongListsAndAbsurdCounts) {
  std::string text = "[Options\\CompOptQcc318]\nUsrIncludeCnt=300\n";
  for (int i = 0; i < 300; ++i) text += "IncludePath" + std::to_string(i) + "=/i" + std::to_string(i) + "\n";
  const std::string macro(600, 'M');
  text += "MacroCnt=1\nMacro0=" + macro + "\n";
  const CCompOptSettings s = read(FAMILY_318, text);
  // This stops the test on a short list, before entry 299 is read.
  ASSERT_EQ(s.IncludeList.size(), 300u);
  EXPECT_EQ(s.IncludeList[299], "/i299");
  EXPECT_EQ(s.MacroList[0], macro);
  // Damaged counts: negative reads as empty, a huge one as what is there.
  for (const char* count : {"-1", "2147483647"}) {
    const CCompOptSettings d =
        read(FAMILY_742, std::string("[Options\\CompOptQcc742]\nMacroCnt=") + count + "\nMacro0=X\nMacro1=Y\n");
    // With the count at the largest int the reader must still end with just X and Y, and not make
    // a list of that size.
    EXPECT_EQ(d.MacroList.size(), count[0] == '-' ? 0u : 2u) << count;
  }
}

TEST(CompOptSettings, CopyPreproFromReplacesLists) {
  CCompOptSettings a, b;
  a.IncludeList = {"/a"};
  a.CpuTypeList = {"X"};
  a.SeriesIndex = 3;
  b.IncludeList = {"/b", "/c"};
  b.SeriesIndex = 7;
  b.CpuTypeIndex = 1;
  // Copying a record onto itself must keep its lists; emptying the target first would lose the
  // source as well.
  a.CopyPreproFrom(a);
  EXPECT_EQ(a.IncludeList, std::vector<std::string>{"/a"});
  a.CopyPreproFrom(b);
  EXPECT_EQ(a.IncludeList, b.IncludeList);
  // The list is replaced even when the source's is empty. SeriesIndex is the exception here: it
  // stays 3 although b holds 7.
  EXPECT_TRUE(a.CpuTypeList.empty());
  EXPECT_EQ(a.CpuTypeIndex, 1);
  EXPECT_EQ(a.SeriesIndex, 3);
}

}  // namespace
}  // namespace cinspect
