// Loading and saving the four families' options in the project file and
// in the registry profile.
#include <chrono>
#include <memory>

#include "checker/cverify/model/compile_options/compile_option_store.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/tests/fixture.h"
#include "platform/profile_file.h"

namespace cverify::compopt {
namespace {

// Each TEST_P here runs twice: with false the options live in the registry, with true in a project
// file.
class PersistenceTest : public OptionsFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The choice of store hangs on host->project alone, so opening the project is all that is
  // needed.
  void SetUp() override {
    if (GetParam()) open_project();
  }
  // A new store, so that what a test compares comes from the saved data and not from the memory of
  // the store that saved it.
  std::unique_ptr<CompileOptionStore> loaded() {
    auto s = std::make_unique<CompileOptionStore>(*host);
    s->load_all();
    return s;
  }
};

// Values no default has: ints counted up from 100, texts naming their
// field, Shift-JIS with 0x5C trail bytes ("表示" is 95 5C 8E A6).
struct Filler {
  // Counts on across all fields of all families, so two fields that were swapped on the way would
  // not compare equal.
  int32_t n = 100;
  int32_t next() { return n++; }
  // The byte 0x5C is also the backslash, so these texts show whether saving and loading keep it as
  // plain data. The number at the end makes each text unique, as in "cpu", four bytes, "107".
  std::string text(const char* what) { return std::string(what) + "\x95\x5C\x8E\xA6" + std::to_string(n++); }
  TextList list(const char* what, size_t count, size_t size = 20) {
    TextList l;
    for (size_t i = 0; i < count; ++i) {
      std::string e = text(what);
      // Pads with x up to the size asked for. The max keeps resize from cutting off the number of
      // a longer text: "fn" gives 2 + 4 + 3 = 9 bytes and is padded to 20.
      e.resize(std::max(size, e.size()), 'x');
      l.push_back(e);
    }
    return l;
  }
};

// Level 0 gets just the first five fields. The rest stay as the struct sets them, and the
// comparison after loading expects them back that way.
void fill_level(OptLevel742& l, Filler& f, bool level0) {
  l.OptCodeAddress = f.next(), l.OptDataAddress = f.next(), l.OptStaticData = f.next(), l.OptParam = f.next();
  l.OptFloating = f.next();
  if (level0) return;
  l.OptEopt = f.next(), l.OptAlias = f.next(), l.OptSchedule = f.next(), l.OptUnRoll = f.next();
  l.OptInlineStdFunc = f.next(), l.OptInlineFunc = f.next(), l.OptInlineAllFunc = f.next();
  l.OptInlineLine = f.next(), l.OptSpecifyLine = f.text("line"), l.OptSpecifyFunc = f.list("fn", 2);
}

// Serves both the 513 and the 318 family, which share this level type. Here level 0 has one field,
// OptFloating.
void fill_level(OptLevel513& l, Filler& f, bool level0) {
  l.OptFloating = f.next();
  if (level0) return;
  l.OptParamArea = f.next(), l.OptEopt = f.next(), l.OptAlias = f.next(), l.OptUnRoll = f.next();
  l.OptInlineStdFunc = f.next(), l.OptInlineFunc = f.next(), l.OptInlineAllFunc = f.next();
  l.OptInlineLine = f.next(), l.OptSpecifyLine = f.text("line"), l.OptSpecifyFunc = f.list("fn", 3);
}

// N is the number of sections, which differs by family, so one template fills them all.
template <size_t N>
void fill_output(OutputSet<N>& o, Filler& f) {
  o.OutputCComment = f.next(), o.OutputAssembleList = f.next();
  // The types are numbers far above any real one. Storage must hand them back unchanged, since
  // only the option text gives them a meaning.
  for (OutputSection& s : o.Sections) s.Type = f.next(), s.Name = f.text("name"), s.Addr = f.text("addr");
}

// The fields every family with a compiler has, lists of 0, 1 and 300
// entries, entries of 2,000 bytes.
template <class R>
void fill_compiler_family(R& r, Filler& f) {
  // Language gets 0 instead of a filler number, because the English interface would read it as 1.
  r.Language = 0, r.ExecMode = f.next(), r.OptimizeLevel = f.next(), r.WarningLevel = f.next();
  r.DebugInfo = f.next(), r.DefaultOptionFile = f.next(), r.StackInfo = f.next();
  r.CpuType = f.text("cpu"), r.Chip = f.text("chip");
  r.OtherOption = f.list("other", 1, 2000);
  r.CppComment = f.next(), r.CommentIn = f.next();
  // 300 entries in one list and none in the other, so both ends of the count are covered in the
  // same record.
  r.User_Inc = f.list("inc", 300), r.User_Mac = {};
  r.LangSignChar = f.next(), r.LangSignBit = f.next(), r.LangLevel = f.next(), r.LangIntLib = f.next();
  r.LangVolatile = f.next(), r.LangITRON = f.next();
  for (size_t i = 0; i < r.OptLev.size(); ++i) fill_level(r.OptLev[i], f, i == 0);
}

TEST_P(PersistenceTest, SaveThenLoadGivesBackEveryField) {
  host->japanese_ui = true;  // else Language always reads 1
  // Nothing is loaded first, so fields that aren't filled keep the values the structs start with,
  // and these must survive the round trip too.
  CompileOptionStore s(*host);
  Filler f;
  fill_compiler_family(s.m_opt742, f);
  fill_output(s.m_opt742.Output, f);
  fill_compiler_family(s.m_opt513, f);
  s.m_opt513.MemoryModel = f.next(), s.m_opt513.FunctionInterface = f.next(), s.m_opt513.SetConstRamArea = f.next();
  // Replaces the empty list that fill_compiler_family left, for long entries in a second list.
  s.m_opt513.User_Mac = f.list("mac", 2, 2000);
  // The sets of all the memory models are saved, not just that of the chosen one.
  for (auto& o : s.m_opt513.OutMem) fill_output(o, f);
  fill_compiler_family(s.m_opt318, f);
  fill_output(s.m_opt318.Output, f);
  // The case of no entries for this list, which the shared filler gives one entry.
  s.m_opt318.OtherOption = {};
  CompOptAnsi32& a = s.m_optAnsi32;
  a.Language = 0, a.ExecMode = f.next(), a.OptimizeLevel = f.next(), a.WarningLevel = f.next();
  a.CpuType = f.text("cpu"), a.Chip = f.text("chip"), a.DebugInfo = f.next(), a.DefaultOptionFile = f.next();
  a.StackInfo = f.next(), a.CppComment = f.next(), a.CommentIn = f.next();
  a.User_Inc = f.list("inc", 1), a.User_Mac = f.list("mac", 300);
  for (int fam = 0; fam < kFamilies; ++fam) ASSERT_TRUE(s.save(fam));

  // Makes the registry run read from the file on disk and not from the values still in memory.
  reopen_registry();
  host->japanese_ui = true;
  auto back = loaded();
  EXPECT_EQ(back->m_opt742, s.m_opt742);
  EXPECT_EQ(back->m_opt513, s.m_opt513);
  EXPECT_EQ(back->m_opt318, s.m_opt318);
  EXPECT_EQ(back->m_optAnsi32, s.m_optAnsi32);
}

TEST_P(PersistenceTest, AnEmptyStoreLoadsTheDefaults) {
  auto s = loaded();
  const CompOpt742& o742 = s->m_opt742;
  EXPECT_EQ(o742.Language, 1);
  EXPECT_EQ(o742.ExecMode, 1);
  EXPECT_EQ(o742.OptimizeLevel, 2);
  EXPECT_EQ(o742.WarningLevel, 1);
  EXPECT_EQ(o742.DefaultOptionFile, 1);
  // One sum checks four switches that are off by default; the same device is used for other groups
  // below.
  EXPECT_EQ(o742.DebugInfo + o742.StackInfo + o742.CppComment + o742.CommentIn, 0);
  EXPECT_EQ(o742.Chip, "QT");
  EXPECT_EQ(o742.CpuType, "KQ62101");
  EXPECT_TRUE(o742.OtherOption.empty() && o742.User_Inc.empty() && o742.User_Mac.empty());
  EXPECT_EQ(OtherOptText(o742.OtherOption), "");
  EXPECT_EQ(o742.LangLevel + o742.LangIntLib + o742.LangVolatile, 3);
  EXPECT_EQ(o742.LangSignChar + o742.LangSignBit + o742.LangITRON, 0);
  // The columns of the level table where the sets differ.
  const std::array<int32_t, kLevels> code_address = {1, 1, 1, 1, 1, 0, 0}, schedule = {0, 0, 1, 1, 1, 1, 1},
                                     unroll = {0, 0, 1, 1, 1, 0, 1}, all_inline = {0, 0, 0, 0, 0, 0, 1},
                                     eopt = {0, 0, 0, 0, 1, 1, 1}, stdlib = {0, 0, 0, 0, 1, 0, 1};
  // The index is the OptimizeLevel, with 5 for size and 6 for speed. At 5, for example, the code
  // address is 0 and unrolling is 0, which is why the size text has SHORTADDRESS and no UNROLL.
  for (size_t i = 0; i < kLevels; ++i) {
    SCOPED_TRACE(kLevelNames[i]);
    EXPECT_EQ(o742.OptLev[i].OptCodeAddress, code_address[i]);
    EXPECT_EQ(o742.OptLev[i].OptDataAddress, code_address[i]);
    // The columns that follow don't exist for level 0.
    if (i == 0) continue;
    EXPECT_EQ(o742.OptLev[i].OptSchedule, schedule[i]);
    EXPECT_EQ(o742.OptLev[i].OptUnRoll, unroll[i]);
    EXPECT_EQ(o742.OptLev[i].OptInlineAllFunc, all_inline[i]);
    EXPECT_EQ(o742.OptLev[i].OptSpecifyLine, "30");
    for (const OptLevel513* l : {&s->m_opt513.OptLev[i], &s->m_opt318.OptLev[i]}) {
      EXPECT_EQ(l->OptEopt, eopt[i]);
      EXPECT_EQ(l->OptUnRoll, unroll[i]);
      EXPECT_EQ(l->OptInlineStdFunc, stdlib[i]);
      EXPECT_EQ(l->OptInlineAllFunc, all_inline[i]);
      EXPECT_EQ(l->OptSpecifyLine, "30");
    }
  }
  // A default-constructed set is the expected value, so every field other than OptFloating is
  // covered as well.
  EXPECT_EQ(s->m_opt513.OptLev[0], OptLevel513{}) << "level 0 holds only OptFloating";
  EXPECT_EQ(s->m_opt513.Chip, "RQN16");
  EXPECT_EQ(s->m_opt513.CpuType, "KQ51304");
  EXPECT_EQ(s->m_opt513.MemoryModel + s->m_opt513.FunctionInterface + s->m_opt513.SetConstRamArea, 0);
  // The medium and large models keep CODE, the compact and large ones
  // INIT to DATA under their own names; an address is always empty.
  const auto& mem = s->m_opt513.OutMem;
  EXPECT_EQ(mem[0].Sections[0].Name, "CODE");
  EXPECT_EQ(mem[1].Sections[0].Name, "");
  EXPECT_EQ(mem[2].Sections[0].Name, "CODE");
  EXPECT_EQ(mem[1].Sections[1].Name, "INIT");
  // Indexes 1 to 5 are INIT, DCONST, CONST, CINIT and DATA, the sections the large model leaves
  // without a name.
  for (size_t k = 1; k <= 5; ++k) EXPECT_EQ(mem[3].Sections[k].Name, "") << kSections513[k].name;
  EXPECT_EQ(mem[3].Sections[7].Name, "DIRCONST");
  EXPECT_EQ(mem[3].Sections[7].Type, 4);
  EXPECT_EQ(mem[3].Sections[9].Type, 5);
  EXPECT_EQ(mem[2].Sections[9].Addr, "");
  EXPECT_EQ(s->m_opt318.Chip, "RQN8L");
  EXPECT_EQ(s->m_opt318.CpuType, "KQ47121");
  // The type numbers belong to the family: IO is 4 here, 3 in the 742 family and 5 in the 513
  // family.
  EXPECT_EQ(s->m_opt318.Output.Sections[6].Type, 4) << "IO";
  EXPECT_EQ(s->m_opt318.Output.Sections[5].Name, "DIRDATA");
  EXPECT_EQ(s->m_opt742.Output.Sections[4].Type, 3) << "IO";
  const CompOptAnsi32& a = s->m_optAnsi32;
  EXPECT_EQ(a.Chip, "QT");
  EXPECT_EQ(a.CpuType, "KQ62101");
  // The parts are 1 + 2 + 1 + 1, the same defaults as in the 742 family.
  EXPECT_EQ(a.ExecMode + a.OptimizeLevel + a.WarningLevel + a.DefaultOptionFile, 5);
}

TEST_P(PersistenceTest, TheEnglishInterfaceReadsAndSavesLanguageOne) {
  host->japanese_ui = true;
  {
    CompileOptionStore s(*host);
    s.load_all();
    EXPECT_EQ(s.m_opt318.Language, 0) << "the Japanese default";
    // Stores Language 0 for all families, so the 1 read later can't come from a missing key.
    for (int f = 0; f < kFamilies; ++f) s.save(f);
  }
  // From here on a load gives 1 whatever is stored, but the stored 0 stays until a save.
  host->japanese_ui = false;
  CompileOptionStore s(*host);
  s.load_all();
  EXPECT_EQ(s.m_opt742.Language, 1);
  EXPECT_EQ(s.m_optAnsi32.Language, 1);
  // Only this family is saved in English. Back in Japanese it reads 1, while the 742 family still
  // has its 0.
  s.SaveOpt513();
  host->japanese_ui = true;
  CompileOptionStore back(*host);
  back.load_all();
  EXPECT_EQ(back.m_opt513.Language, 1);
  EXPECT_EQ(back.m_opt742.Language, 0);
}

TEST_P(PersistenceTest, AnEmptyChipOrCpuIsSavedAsTheFamilyDefault) {
  CompileOptionStore s(*host);
  s.load_all();
  s.m_opt742.Chip.clear(), s.m_opt513.CpuType.clear(), s.m_opt318.Chip.clear(), s.m_optAnsi32.CpuType.clear();
  // The default name is CODE, so an empty one after loading shows that an empty text is stored as
  // such and isn't taken for a missing key.
  s.m_opt742.Output.Sections[0].Name.clear();  // other texts are saved empty
  for (int f = 0; f < kFamilies; ++f) s.save(f);
  reopen_registry();
  auto back = loaded();
  EXPECT_EQ(back->m_opt742.Chip, "QT");
  EXPECT_EQ(back->m_opt513.CpuType, "KQ51304");
  EXPECT_EQ(back->m_opt318.Chip, "RQN8L");
  EXPECT_EQ(back->m_optAnsi32.CpuType, "KQ62101");
  EXPECT_EQ(back->m_opt742.Output.Sections[0].Name, "");
}

INSTANTIATE_TEST_SUITE_P(Stores, PersistenceTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "project" : "registry"; });

using ListTest = OptionsFixture;

TEST_F(ListTest, AShorterListLeavesTheHigherKeysAndTheCountBoundsTheRead) {
  open_project();
  CompileOptionStore s(*host);
  s.load_all();
  // Three entries, then one: the second save writes User_Inc0 and the count, and leaves User_Inc1
  // and User_Inc2 behind.
  s.m_opt513.User_Inc = {"a", "b", "c"};
  s.SaveOpt513();
  s.m_opt513.User_Inc = {"z"};
  s.SaveOpt513();
  // Reads the file on its own, after both saves, to see the keys that the store no longer looks
  // at.
  plat::ProfileFile p(project_path());
  ASSERT_TRUE(p.load());
  EXPECT_EQ(p.get_int("Options\\OptCommon513", "IPathCnt", -1), 1);
  EXPECT_EQ(p.get_string("Options\\OptCommon513", "User_Inc1"), "b");
  EXPECT_EQ(p.get_string("Options\\OptCommon513", "User_Inc2"), "c");
  // The count is 1, so the leftover "b" and "c" are not read.
  s.LoadOpt513();
  EXPECT_EQ(s.m_opt513.User_Inc, TextList{"z"});
}

TEST_F(ListTest, ACountOfZeroWritesOnlyTheCountKey) {
  CompileOptionStore s(*host);
  s.load_all();
  s.SaveOpt318();
  // No project is open, so the keys are in the registry. rfind with position 0 tests for a prefix.
  for (const std::string& name : registry->value_names("Options\\OptCommon318"))
    EXPECT_TRUE(name.rfind("User_", 0) != 0) << name;
  EXPECT_EQ(registry->get_dword("Options\\OptCommon318", "MacCnt"), 0u);
  for (const std::string& name : registry->value_names("Options\\CompOptQcc318\\OptLev3"))
    EXPECT_NE(name, "OptSpecifyFunc0");
}

TEST_F(ListTest, AbsurdCountsAndHugeKeysLoadWithoutHarm) {
  const std::string big(100 * 1024, 'k');
  // Each count is wrong in its own way: negative, past 32 bits signed, or far above the entries
  // present. OtherOption07 isn't a key for index 7, so it must not lengthen the list.
  open_project("[Options\\OptCommon742]\r\nIPathCnt=-1\r\nMacCnt=2147483648\r\n"
               "[Options\\CompOptQcc742]\r\nOtherOptCnt=2000000000\r\nOtherOption0=-a\r\nOtherOption2=-c\r\n"
               "OtherOption07=-no\r\nExecMode=" + big + "\r\n[Options\\OptCommon513]\r\nIPathCnt=2\r\nUser_Inc1=" +
               big + "\r\n[Options\\CompOptQcc513\\OptLev4]\r\nOptSpecifyFuncCnt=99999999999\r\n");
  const auto start = std::chrono::steady_clock::now();
  CompileOptionStore s(*host);
  s.load_all();
  // Two billion lookups for OtherOptCnt would take far longer, so the limit shows that the count
  // isn't followed blindly.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(s.m_opt742.User_Inc.empty());
  EXPECT_TRUE(s.m_opt742.User_Mac.empty()) << "2^31 reads as a negative count";
  // Past what a store could hold, the list runs to its last entry there.
  EXPECT_EQ(s.m_opt742.OtherOption, (TextList{"-a", "", "-c"}));
  EXPECT_EQ(s.m_opt742.ExecMode, 0) << "a value without digits";
  // User_Inc0 is missing and reads as empty, which keeps the long entry at index 1.
  EXPECT_EQ(s.m_opt513.User_Inc, (TextList{"", big}));
  // The count is huge but no entry exists, so the list stays empty.
  EXPECT_TRUE(s.m_opt513.OptLev[4].OptSpecifyFunc.empty());
  EXPECT_TRUE(s.SaveOpt742());
  s.LoadOpt742();
  // The gap at index 1 is saved as an empty entry, so the list comes back the same.
  EXPECT_EQ(s.m_opt742.OtherOption, (TextList{"-a", "", "-c"}));
}

TEST_F(ListTest, OnlyTheStoreInUseIsTouched) {
  open_project();
  const std::string before = read(project_path());
  // With no project the same save goes to the registry, and the project file must stay byte for
  // byte the same.
  host->project.clear();
  CompileOptionStore s(*host);
  s.load_all();
  s.m_opt742.WarningLevel = 7;
  s.SaveOpt742();
  EXPECT_EQ(read(project_path()), before);
  EXPECT_EQ(registry->get_dword("Options\\CompOptQcc742", "WarningLevel"), 7u);

  host->project = project_path();
  s.LoadOpt742();
  // The project file has no WarningLevel yet, so this is the default. The 7 in the registry isn't
  // used as a fallback.
  EXPECT_EQ(s.m_opt742.WarningLevel, 1) << "the project's own value, not the one just saved";
  s.m_opt742.WarningLevel = 3;
  s.SaveOpt742();
  // Still 7, so saving 3 to the project left the registry alone.
  EXPECT_EQ(registry->get_dword("Options\\CompOptQcc742", "WarningLevel"), 7u);
  plat::ProfileFile p(project_path());
  ASSERT_TRUE(p.load());
  EXPECT_EQ(p.get_int("Options\\CompOptQcc742", "WarningLevel", -1), 3);
  EXPECT_EQ(p.get_string("BaseSection", "PrjName"), "p") << "the project's other sections stay";
}

TEST_F(ListTest, AProjectFileThatIsMissingOrCannotBeReadGivesDefaultsAndIsNeverReplaced) {
  host->project = (dir / "project" / "gone.cpj").string();
  CompileOptionStore s(*host);
  s.load_all();
  EXPECT_EQ(s.m_opt513.CpuType, "KQ51304");

  // A project path that is a folder: nothing to read, and no save may
  // put a file of options in its place.
  std::filesystem::create_directories(dir / "project" / "folder.cpj");
  host->project = (dir / "project" / "folder.cpj").string();
  s.load_all();
  EXPECT_EQ(s.m_opt742.OptimizeLevel, 2);
  EXPECT_FALSE(s.SaveOpt742());
  // The single report comes from the failed save. Loading from a missing file and from a folder
  // reported nothing.
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].path, host->project);
  EXPECT_TRUE(std::filesystem::is_directory(host->project));
}

TEST(OtherOptTextTest, EntriesJoinWithCrLfAndSplitBack) {
  const TextList three = {"-a", "-b x", "-c"};
  EXPECT_EQ(OtherOptText(three), "-a\r\n-b x\r\n-c");
  // Splitting takes a lone line feed as well as CR LF.
  EXPECT_EQ(other_options_of_text("-a\r\n-b x\n-c"), three);
  // An empty text gives no entries, not one empty entry.
  EXPECT_TRUE(other_options_of_text("").empty());
}

}  // namespace
}  // namespace cverify::compopt
