// The compiler option files byte for byte: each family's text for its
// defaults, and a table of settings that switches each row of its
// sequence away from them.
#include <functional>

#include "checker/cverify/model/compile_options/compile_option_store.h"
#include "checker/cverify/model/compile_options/default_options.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/option_file.h"
#include "checker/cverify/model/compile_options/tests/fixture.h"

namespace cverify::compopt {
namespace {

// The golden texts below spell this folder out, so the two change together. It has no slash at the
// end, and the option text supplies one.
constexpr const char* kDir = "/opt/m513";

// What each family's file holds for a store that has never been edited,
// with CompInsDir /opt/m513: the final blank and no line end.
const std::string kGolden742 =
    "-S -O 2 -w 1 -cpu KQ62101 -Xdof -I \"/opt/m513/lib/742/include\" -D __COMPILER_QCC742__ -D __CPU_QT__ "
    "-D __CPU_KQ62101__ -K UCHAR -K UBIT -J a -K NOINTLIB -K NOVOLATILE -K LONGADDRESS=CODE -K LONGADDRESS=DATA "
    "-K A1 -K SARG -K DCONST -K SCHEDULE -K UNROLL -s CODE=CODE,CODE -s INIT=INIT,DATA -s CONST=CONST,CONST "
    "-s DATA=DATA,DATA -s IO=IO,IO ";
// The ten -s items stand in the order of the Sections array, which the cases below index: CODE is
// 0 and IO is 9. This family is the one with a -model switch, right after -w.
const std::string kGolden513 =
    "-S -O 2 -w 1 -model SMALL -cpu KQ51304 -Xdof -I \"/opt/m513/lib/513/include\" -D __COMPILER_QCC513__ "
    "-D __CPU_16L__ -D __CPU_KQ51304__ -K UCHAR -K UBIT -J a -K NOINTLIB -K NOVOLATILE -K DCONST -K UNROLL "
    "-s CODE=CODE,CODE -s INIT=INIT,DATA -s DCONST=DCONST,CONST -s CONST=CONST,CONST -s CINIT=CINIT,DATA "
    "-s DATA=DATA,DATA -s DIRINIT=DIRINIT,DIR -s DIRCONST=DIRCONST,DIRCONST -s DIRDATA=DIRDATA,DIR -s IO=IO,IO ";
// Seven sections here, so DIRINIT is index 4, DIRDATA 5 and IO 6. The numbers differ from those of
// the 513 text.
const std::string kGolden318 =
    "-S -O 2 -w 1 -cpu KQ47121 -Xdof -I \"/opt/m513/lib/318/include\" -D __COMPILER_QCC318__ -D __CPU_8L__ "
    "-D __CPU_KQ47121__ -K UCHAR -K UBIT -J a -K NOINTLIB -K NOVOLATILE -K DCONST -K UNROLL -s CODE=CODE,CODE "
    "-s INIT=INIT,DATA -s CONST=CONST,CONST -s DATA=DATA,DATA -s DIRINIT=DIRINIT,DIR -s DIRDATA=DIRDATA,DIR "
    "-s IO=IO,IO ";
// This text has no -O, -w, -Xdof or -s items, although the family's record does hold a level, a
// warning level and a default option file setting.
const std::string kGoldenAnsi32 = "-S -cpu KQ62101 -I \"/opt/m513/lib/742/include\" -D __COMPILER_QCC742__ -J c ";
// Indexed by family number, so the order must be that of k742, k513, k318 and kAnsi32.
const std::array<const std::string*, kFamilies> kGolden = {&kGolden742, &kGolden513, &kGolden318, &kGoldenAnsi32};

class OptionFileTest : public OptionsFixture {
 protected:
  // CompInsDir goes into each family's section before the store loads. No project is open here, so
  // the registry profile supplies the values. The store is a member of the derived class and so is
  // destroyed before the host it refers to.
  OptionFileTest() {
    for (int f = 0; f < kFamilies; ++f) profile->write_string(kFamilyInfo[f].section, "CompInsDir", kDir);
    store = std::make_unique<CompileOptionStore>(*host);
    store->load_all();
  }
  std::unique_ptr<CompileOptionStore> store;
};

// Two routes must agree on one text: a store loaded without any saved options, and
// default_option_text, which gets only the family and the folder.
TEST_F(OptionFileTest, TheDefaultsGiveTheDefaultFileOfEachFamily) {
  for (int f = 0; f < kFamilies; ++f) {
    SCOPED_TRACE(kFamilyInfo[f].name);
    EXPECT_EQ(store->option_text(f), *kGolden[f]);
    EXPECT_EQ(default_option_text(f, kDir), *kGolden[f]);
  }
}

// A change to the defaults and the edits it makes to the family's golden
// text: each (from, to) replaces the first from.
struct Case {
  const char* name;
  int family;
  // Runs on a store that has just been loaded again, so a case starts from the defaults and names
  // only what it changes.
  std::function<void(CompileOptionStore&)> change;
  // Applied in order, each on the text the earlier ones left. An empty list says that the change
  // must not show in the file at all.
  std::vector<std::pair<std::string, std::string>> edits;
};

// The level part of kGolden742, character for character with its final blank. A from text that
// isn't found stops the test, so a change to the golden text has to be made here too.
const std::string kLevel742 = "-K LONGADDRESS=CODE -K LONGADDRESS=DATA -K A1 -K SARG -K DCONST -K SCHEDULE -K UNROLL ";
const std::string kSections742 =
    "-s CODE=CODE,CODE -s INIT=INIT,DATA -s CONST=CONST,CONST -s DATA=DATA,DATA -s IO=IO,IO ";

// The name of a case appears in the trace of a failure. Most names start with the family, whose
// golden text the edits apply to.
std::vector<Case> cases() {
  std::vector<Case> c = {
      {"742_interpret", k742, [](auto& s) { s.m_opt742.ExecMode = 0; }, {{"-S ", "-P "}}},
      {"742_size", k742, [](auto& s) { s.m_opt742.OptimizeLevel = 5; },
       {{"-O 2 ", "-K SIZE "}, {kLevel742, "-K SHORTADDRESS=CODE -K SHORTADDRESS=DATA -K A1 -K SARG -K DCONST "
                                           "-K EOPT -K SCHEDULE "}}},
      {"742_speed", k742, [](auto& s) { s.m_opt742.OptimizeLevel = 6; },
       {{"-O 2 ", "-K SPEED "}, {kLevel742, "-K SHORTADDRESS=CODE -K SHORTADDRESS=DATA -K A1 -K SARG -K DCONST "
                                            "-K EOPT -K SCHEDULE -K UNROLL -K LIB -x- "}}},
      {"742_level0", k742, [](auto& s) { s.m_opt742.OptimizeLevel = 0; },
       {{"-O 2 ", "-O 0 "}, {kLevel742, "-K LONGADDRESS=CODE -K LONGADDRESS=DATA -K A1 -K SARG -K DCONST "}}},
      {"742_level7_keeps_the_blank", k742, [](auto& s) { s.m_opt742.OptimizeLevel = 7; },
       {{"-S -O 2 ", "-S  "}, {kLevel742, ""}}},
      {"742_level_minus1", k742, [](auto& s) { s.m_opt742.OptimizeLevel = -1; }, {{"-O 2 ", " "}, {kLevel742, ""}}},
      {"742_warning0", k742, [](auto& s) { s.m_opt742.WarningLevel = 0; }, {{"-w 1 ", "-w 0 "}}},
      {"742_warning8", k742, [](auto& s) { s.m_opt742.WarningLevel = 8; }, {{"-w 1 ", "-w 8 "}}},
      {"742_warning9", k742, [](auto& s) { s.m_opt742.WarningLevel = 9; }, {{"-O 2 -w 1 ", "-O 2  "}}},
      {"742_empty_cpu", k742, [](auto& s) { s.m_opt742.CpuType.clear(); }, {}},
      {"742_cpu", k742, [](auto& s) { s.m_opt742.CpuType = "KQ6X"; },
       {{"-cpu KQ62101", "-cpu KQ6X"}, {"__CPU_KQ62101__", "__CPU_KQ6X__"}}},
      {"742_switches", k742,
       [](auto& s) {
         auto& o = s.m_opt742;
         // All five switches land where -Xdof stood, so one edit covers them: -Xdof goes, and -g,
         // -INF STACK, -B and -C come in the order of the sequence.
         o.DebugInfo = 1, o.DefaultOptionFile = 0, o.StackInfo = 1, o.CppComment = 1, o.CommentIn = 1;
       },
       {{"-Xdof ", "-g -INF STACK -B -C "}}},
      {"742_includes_and_macros", k742,
       [](auto& s) {
         // User folders come before the compiler's own include folder, in quotes. User macros come
         // after the built-in ones and are written without quotes, so A=1 2 keeps its blank as it
         // is.
         s.m_opt742.User_Inc = {"/my dir/inc", "b"};
         s.m_opt742.User_Mac = {"A=1 2", "B"};
       },
       {{"-I \"/opt", "-I \"/my dir/inc\" -I \"b\" -I \"/opt"}, {"__CPU_KQ62101__ ", "__CPU_KQ62101__ -D A=1 2 -D B "}}},
      {"742_language", k742,
       [](auto& s) {
         auto& o = s.m_opt742;
         // LangIntLib and LangVolatile work the other way round from the rest: 1, their default,
         // writes -K NOINTLIB and -K NOVOLATILE, and 0 writes nothing. LangLevel 0 turns -J a into
         // -J c.
         o.LangSignChar = 1, o.LangSignBit = 1, o.LangLevel = 0, o.LangIntLib = 0, o.LangVolatile = 0, o.LangITRON = 1;
       },
       {{"-K UCHAR -K UBIT -J a -K NOINTLIB -K NOVOLATILE ", "-K SCHAR -K SBIT -J c -K VANTOS "}}},
      {"742_detail_switches", k742,
       [](auto& s) {
         // Set 2 is the one in use because OptimizeLevel is 2 by default. Changing another set
         // would leave the text as it is.
         auto& l = s.m_opt742.OptLev[2];
         // These five pick one of two words and are never silent. Address 0 gives SHORTADDRESS and
         // 1 LONGADDRESS; for the others 1 turns A1 into A4, SARG into DARG and DCONST into
         // FCONST.
         l.OptCodeAddress = 0, l.OptDataAddress = 0, l.OptStaticData = 1, l.OptParam = 1, l.OptFloating = 1;
         // These are on or off: 1 adds the word, 0 leaves it out. Hence SCHEDULE and UNROLL vanish
         // while EOPT, NOALIAS and LIB appear.
         l.OptEopt = 1, l.OptAlias = 1, l.OptSchedule = 0, l.OptUnRoll = 0, l.OptInlineStdFunc = 1;
       },
       {{kLevel742, "-K SHORTADDRESS=CODE -K SHORTADDRESS=DATA -K A4 -K DARG -K FCONST -K EOPT -K NOALIAS -K LIB "}}},
      {"742_inline_all_wins", k742,
       [](auto& s) {
         auto& l = s.m_opt742.OptLev[2];
         // With OptInlineAllFunc on, -x- stands alone. The name list and the line limit are left
         // out even though both are switched on.
         l.OptInlineAllFunc = 1, l.OptInlineFunc = 1, l.OptInlineLine = 1, l.OptSpecifyFunc = {"f"};
       },
       {{"-K UNROLL ", "-K UNROLL -x- "}}},
      {"742_inline_names_and_limit", k742,
       [](auto& s) {
         auto& l = s.m_opt742.OptLev[2];
         // The names are joined by commas into a single -x, and the limit follows as -xauto 12.
         // The next case shows that OptInlineFunc with no names writes nothing.
         l.OptInlineFunc = 1, l.OptInlineLine = 1, l.OptSpecifyFunc = {"f", "g", "h"}, l.OptSpecifyLine = "12";
       },
       {{"-K UNROLL ", "-K UNROLL -x f,g,h -xauto 12 "}}},
      {"742_inline_without_names", k742,
       [](auto& s) { s.m_opt742.OptLev[2].OptInlineFunc = 1; }, {}},
      {"742_output", k742,
       [](auto& s) {
         auto& o = s.m_opt742.Output;
         o.OutputCComment = 1, o.OutputAssembleList = 1;
         // The values are type, name and address. Type 3 is IO in this family, so the item becomes
         // CODE=MYCODE,IO,0x1000, with the address as a third part only when there is one.
         o.Sections[0] = {3, "MYCODE", "0x1000"};
         // An empty name drops the whole item, its address included, so INIT is gone from the
         // expected text.
         o.Sections[1] = {1, "", "0x2000"};
         // Type 4 is past the last type of this family. The word is left empty but its comma
         // stays, which gives "-s IO=IO, ".
         o.Sections[4].Type = 4;
       },
       {{kSections742, "-INF SRCIN -INF LIST -s CODE=MYCODE,IO,0x1000 -s CONST=CONST,CONST -s DATA=DATA,DATA "
                       "-s IO=IO, "}}},
      {"742_other_options_as_stored", k742,
       [](auto& s) { s.m_opt742.OtherOption = {"-D \"X Y\"", "-Xz"}; },
       {{"-s IO=IO,IO ", "-s IO=IO,IO -D \"X Y\" -Xz "}}},
      {"742_a_line_end_in_an_entry", k742, [](auto& s) { s.m_opt742.User_Mac = {"A\r\nB"}; },
       {{"__CPU_KQ62101__ ", "__CPU_KQ62101__ -D A  B "}}},
  };
  // The 513 cases start with the memory model, where 0 to 3 mean SMALL, MEDIUM, COMPACT and LARGE.
  // Each model brings its own output set, and a section whose default name is empty there is
  // missing from the text: CODE for MEDIUM and LARGE, INIT to DATA for COMPACT and LARGE.
  const std::vector<Case> more = {
      {"513_models", k513, [](auto& s) { s.m_opt513.MemoryModel = 2; },
       {{"-model SMALL", "-model COMPACT"},
        {"-s CODE=CODE,CODE -s INIT=INIT,DATA -s DCONST=DCONST,CONST -s CONST=CONST,CONST -s CINIT=CINIT,DATA "
         "-s DATA=DATA,DATA ",
         "-s CODE=CODE,CODE "}}},
      {"513_medium", k513, [](auto& s) { s.m_opt513.MemoryModel = 1; },
       {{"-model SMALL", "-model MEDIUM"}, {"-s CODE=CODE,CODE ", ""}}},
      {"513_large", k513, [](auto& s) { s.m_opt513.MemoryModel = 3; },
       {{"-model SMALL", "-model LARGE"},
        {"-s CODE=CODE,CODE -s INIT=INIT,DATA -s DCONST=DCONST,CONST -s CONST=CONST,CONST -s CINIT=CINIT,DATA "
         "-s DATA=DATA,DATA ",
         ""}}},
      {"513_model4_keeps_the_blank_and_drops_the_output", k513,
       [](auto& s) {
         // No model has number 4, so the switch leaves only its blank and no output set is chosen.
         s.m_opt513.MemoryModel = 4;
         // Set in the small model's output to show that an unknown model doesn't fall back to it:
         // no -INF SRCIN appears.
         s.m_opt513.OutMem[0].OutputCComment = 1;
       },
       {{"-w 1 -model SMALL ", "-w 1  "},
        {"-s CODE=CODE,CODE -s INIT=INIT,DATA -s DCONST=DCONST,CONST -s CONST=CONST,CONST -s CINIT=CINIT,DATA "
         "-s DATA=DATA,DATA -s DIRINIT=DIRINIT,DIR -s DIRCONST=DIRCONST,DIRCONST -s DIRDATA=DIRDATA,DIR -s IO=IO,IO ",
         ""}}},
      {"513_output_of_the_chosen_model", k513,
       [](auto& s) {
         // Index 9 is IO, and type 0 is CODE, hence IO=PORTS,CODE,0x40.
         s.m_opt513.OutMem[0].Sections[9] = {0, "PORTS", "0x40"};
         s.m_opt513.OutMem[0].OutputAssembleList = 1;
         // This belongs to the medium model while the small one is chosen, so it must not show.
         s.m_opt513.OutMem[1].OutputCComment = 1;
       },
       {{"-s CODE=CODE,CODE ", "-INF LIST -s CODE=CODE,CODE "}, {"-s IO=IO,IO ", "-s IO=PORTS,CODE,0x40 "}}},
      {"513_function_interface_1", k513, [](auto& s) { s.m_opt513.FunctionInterface = 1; },
       {{"-model SMALL ", "-model SMALL -rp "}}},
      {"513_function_interface_2", k513, [](auto& s) { s.m_opt513.FunctionInterface = 2; }, {}},
      {"513_switches", k513,
       [](auto& s) {
         // The sequence fixes the order in the file, not the order of the assignments: -INF STACK
         // comes before -ramconst.
         s.m_opt513.SetConstRamArea = 1;
         s.m_opt513.StackInfo = 1;
       },
       {{"-Xdof ", "-Xdof -INF STACK -ramconst "}}},
      {"513_chip_16lx", k513, [](auto& s) { s.m_opt513.Chip = "RQN16LX"; }, {{"__CPU_16L__", "__CPU_16LX__"}}},
      {"513_chip_case_counts", k513, [](auto& s) { s.m_opt513.Chip = "rqn16lx"; }, {}},
      {"513_chip_16f", k513, [](auto& s) { s.m_opt513.Chip = "RQN16F"; }, {{"__CPU_16L__", "__CPU_16F__"}}},
      {"513_chip_16fx", k513, [](auto& s) { s.m_opt513.Chip = "RQN16FX"; }, {{"__CPU_16L__", "__CPU_16FX__"}}},
      {"513_chip_16h", k513, [](auto& s) { s.m_opt513.Chip = "RQN16H"; }, {}},
      {"513_level0_is_floating_only", k513,
       [](auto& s) {
         // Level 0 of this family writes just the floating constant switch, so UNROLL disappears
         // along with the change from DCONST to FCONST.
         s.m_opt513.OptimizeLevel = 0;
         s.m_opt513.OptLev[0].OptFloating = 1;
       },
       {{"-O 2 ", "-O 0 "}, {"-K DCONST -K UNROLL ", "-K FCONST "}}},
      {"513_detail_set", k513,
       [](auto& s) {
         // EOPT, UNROLL and LIB in the expected text are defaults of level 4. The three lines
         // below add ADDSP, NOALIAS and -xauto, and the 30 is the default of OptSpecifyLine.
         s.m_opt513.OptimizeLevel = 4;
         s.m_opt513.OptLev[4].OptParamArea = 1;
         s.m_opt513.OptLev[4].OptAlias = 1;
         s.m_opt513.OptLev[4].OptInlineLine = 1;
       },
       {{"-O 2 ", "-O 4 "}, {"-K DCONST -K UNROLL ", "-K DCONST -K ADDSP -K EOPT -K NOALIAS -K UNROLL -K LIB -xauto 30 "}}},
      {"318_chip_8fx", k318, [](auto& s) { s.m_opt318.Chip = "RQN8FX"; }, {{"__CPU_8L__", "__CPU_8FX__"}}},
      {"318_unknown_chip", k318, [](auto& s) { s.m_opt318.Chip = "RQN99"; }, {}},
      {"318_sections", k318,
       [](auto& s) {
         // Type 4 is IO in this family. With an empty address the item ends after the type,
         // without a comma: DIRINIT=D1,IO.
         s.m_opt318.Output.Sections[4] = {4, "D1", ""};
         s.m_opt318.Output.Sections[5].Name.clear();
         // Type 5 is one past this family's last, so the word is empty, although the 513 family
         // uses 5 for IO.
         s.m_opt318.Output.Sections[6].Type = 5;
       },
       {{"-s DIRINIT=DIRINIT,DIR -s DIRDATA=DIRDATA,DIR -s IO=IO,IO ", "-s DIRINIT=D1,IO -s IO=IO, "}}},
      {"ansi32_keeps_its_fixed_switches", kAnsi32,
       [](auto& s) {
         auto& a = s.m_optAnsi32;
         // None of these five shows in the text. Even the new CpuType is ignored, and -cpu KQ62101
         // stays.
         a.ExecMode = 0, a.CpuType = "KQ9", a.OptimizeLevel = 5, a.WarningLevel = 3, a.DebugInfo = 1;
         // These four do show: -B, -C and the user folder before the compiler's include folder,
         // and the macro at the end of the -D items.
         a.CppComment = 1, a.CommentIn = 1, a.User_Inc = {"i"}, a.User_Mac = {"M"};
       },
       {{"-cpu KQ62101 -I", "-cpu KQ62101 -B -C -I \"i\" -I"}, {"__COMPILER_QCC742__ ", "__COMPILER_QCC742__ -D M "}}},
  };
  c.insert(c.end(), more.begin(), more.end());
  return c;
}

TEST_F(OptionFileTest, EachRowOfTheSequencesSwitchesOnAndOff) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    // Undoes the previous case. No case saves anything, so the load gives the defaults again.
    store->load_all();
    c.change(*store);
    std::string want = *kGolden[c.family];
    for (const auto& [from, to] : c.edits) {
      // Finds the first match in the text as edited so far. For 742_level7 the first edit turns
      // "-S -O 2 " into "-S  ", and the second then cuts out the level part.
      const size_t at = want.find(from);
      // A from text that isn't there ends the whole test, so the cases after it don't run.
      ASSERT_NE(at, std::string::npos) << from;
      want.replace(at, from.size(), to);
    }
    EXPECT_EQ(store->option_text(c.family), want);
  }
}

// A slash at the end of the folder isn't doubled, and a missing one is added. An empty folder also
// gets one, so the result starts at the root.
TEST_F(OptionFileTest, TheCompilerFolderGetsOneSeparator) {
  EXPECT_EQ(compiler_include("/opt/m513/", "lib/513/include"), "/opt/m513/lib/513/include");
  EXPECT_EQ(compiler_include("/opt/m513", "lib/513/include"), "/opt/m513/lib/513/include");
  EXPECT_EQ(compiler_include("", "lib/513/include"), "/lib/513/include");
}

TEST_F(OptionFileTest, TheFileIsWrittenWholeAndAFailureKeepsTheOldOne) {
  const std::string path = host->compile_option_file(k513);
  // The old content must be gone completely afterwards, which the comparison with the full golden
  // text shows.
  write(path, "old");
  ASSERT_TRUE(store->WriteCompileOpt513());
  EXPECT_EQ(read(path), kGolden513);
  // The option file is the single entry in the folder, so a file used during the write has been
  // renamed or removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "settings"), {}), 1) << "no work file left";

  // An option folder that is a file: reported, nothing written anywhere.
  write(dir / "afile", "x");
  // A path below a regular file can't be created, so the write fails for each of the families.
  host->settings_folder = (dir / "afile").string() + "/";
  EXPECT_FALSE(store->write_all());
  // One report for each family: write_all goes on to the next after a failure.
  EXPECT_EQ(host->reports.size(), 4u);
  EXPECT_EQ(read(dir / "afile"), "x");

  // An option file that is a folder stays one.
  host->settings_folder = (dir / "settings").string() + "/";
  // The file from the first part has to go before a folder of the same name can be made.
  std::filesystem::remove(path);
  std::filesystem::create_directories(path);
  EXPECT_FALSE(store->WriteCompileOpt513());
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace cverify::compopt
