// The driver's translation, its name rules and its tables, through the
// stages of its library on command lines of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "common/frame/response_file.h"
#include "common/msg/run_end.h"
#include "platform/kanji.h"
#include "platform/run_inputs.h"
#include "tests/scratch.h"
#include "toolchain/drivers/qcc513s/cpu_family.h"
#include "toolchain/drivers/qcc513s/entry.h"
#include "toolchain/drivers/qcc513s/names.h"
#include "toolchain/drivers/qcc513s/option_table.h"
#include "toolchain/drivers/qcc513s/sections.h"
#include "toolchain/drivers/qcc513s/tool_run.h"
#include "toolchain/drivers/qcc513s/translation.h"

namespace {

using Args = std::vector<std::string>;

// A folder with a source t.c, the current folder while a test runs.
class SourceFolder {
 public:
  // Makes a folder of its own and moves the process into it. The old current folder is read before
  // the move, since afterwards it could no longer be found.
  SourceFolder() {
    dir_ = m513_test::unique_dir("qcc_units_");
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    std::ofstream("t.c") << "int x;\n";
  }
  ~SourceFolder() {
    // The process leaves the folder before the folder is deleted, so later tests start from a
    // current folder that still exists.
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    plat::forget_inputs();
  }

 private:
  std::filesystem::path dir_, old_;
};

// What a test looks at afterwards. run is filled in place, so when a stage ends early it still
// holds whatever the stages before the error had put there.
struct Translated {
  qcc::QccRun run;
  int code = 0;  // the exit code of a run that ended in the translation, else 0
  std::string out;
};

// The run of qcc513s with these arguments up to its translation, with a
// source t.c (a chip's translation needs one), for KQ51254 unless the
// arguments name a chip.
std::unique_ptr<Translated> translate(Args args, bool with_source = true) {
  // The folder is gone again when translate() returns. Tests may therefore look at the words of
  // the vectors, but cannot open t.c by its relative name.
  SourceFolder folder;
  auto t = std::make_unique<Translated>();
  // Only the exact word -cpu counts as naming a chip. {"-O"} becomes qcc513s -Xdf -O -cpu KQ51254
  // t.c. Without a source nothing is put after the test's arguments, so a last option such as -o
  // really has no parameter.
  if (with_source && std::find(args.begin(), args.end(), "-cpu") == args.end()) args.insert(args.end(), {"-cpu", "KQ51254"});
  args.insert(args.begin(), {"qcc513s", "-Xdf"});
  if (with_source) args.push_back("t.c");
  ::testing::internal::CaptureStdout();
  // The stages must run in this order, each working on what the one before left in the run. A
  // RunEnd from any of them skips the rest and gives the exit code; otherwise code stays 0.
  try {
    qcc::set_up(t->run, args);
    qcc::analyse_options(t->run);
    qcc::translate(t->run);
  } catch (const msg::RunEnd& end) {
    t->code = end.code;
  }
  // Fetched after the try block, so that the capture is closed on both paths and the text of an
  // error is kept with its code.
  t->out = ::testing::internal::GetCapturedStdout();
  return t;
}

// The reference points into t and lasts only as long as the Translated does, so callers keep the
// unique_ptr in a variable.
const Args& vec(const Translated& t, qcc::Tool tool) { return t.run.vectors[tool]; }

bool has(const Args& v, const std::string& arg) { return std::find(v.begin(), v.end(), arg) != v.end(); }

// The compiler's -K argument.
std::string k_arg(const Translated& t) {
  // The digit tells the level argument from other words that begin with -K: -K2 and -K1,eopt
  // match, -Kloopcond and -Knostrength do not. The size is tested before a[2] is read.
  for (const std::string& a : vec(t, qcc::kCompiler))
    if (a.size() > 2 && a.compare(0, 2, "-K") == 0 && a[2] >= '0' && a[2] <= '4') return a;
  // No level argument gives an empty string, which fails the comparison in the test instead of
  // ending it.
  return "";
}

// Pins how sub-options and levels combine. NOALIAS shows as popt at level 0, but at level 3
// together with ARRAY it vanishes from the -K word. SIZE alone gives level 3 and SPEED level 4,
// and SIZE after -@tableav 7 brings the table size back to 4.
TEST(QccTranslation, OptimisationLevelsAndTheirOptions) {
  struct Case {
    Args args;
    std::string k;
    std::vector<std::string> present, absent;
  } cases[] = {
      // -O alone is level 2, with what depends on a level above 0.
      {{"-O"}, "-K2", {"-zfe=Fcase-if-branch", "-zbe=513bitopt=no"}, {"-zfe=Fno-join-addresspass", "-Kloopcond"}},
      {{}, "-K0", {"-Kloopcond", "-zfe=Fno-join-addresspass", "-zbe=be6=59"}, {"-zfe=Fcase-if-branch"}},
      // SIZE then -O 1: the level is 1, SIZE's settings stay.
      {{"-K", "SIZE", "-O", "1"}, "-K1,eopt,nounroll", {"-zbe=513enh0033", "-Kloopcond"}, {}},
      {{"-K", "SPEED"}, "-K4", {"-zbe=speed", "-zbe=513enh0033", "-zfe=C5"}, {"-zfe=Fcase-if-branch"}},
      // UNROLL before any -O switches NOVOLATILE on.
      {{"-K", "UNROLL"}, "-K0", {"-zfe=Fno-volatile-io"}, {}},
      {{"-O2", "-K", "UNROLL"}, "-K2", {}, {"-zfe=Fno-volatile-io"}},
      {{"-Knoalias", "-K", "@jmp"}, "-K0,popt,JMP", {}, {}},
      {{"-Knoalias", "-K@JMP", "-O3", "-KARRAY"}, "-K3,JMP", {"-zfe=Foptimize-axd", "-zmpa=x1000000"}, {}},
      {{"-O", "1", "-K", "ACCOPT", "-K", "BITOPT"}, "-K1", {"-zbe=be6=102", "-zbe=513bitopt=all"}, {}},
      {{"-@tableav", "7", "-K", "SIZE"}, "-K3,eopt,nounroll", {"-zfe=C4"}, {"-zfe=C7"}},
  };
  // The -K word is compared whole, so an extra or misplaced suffix fails. The other words are
  // looked for anywhere in the compiler's vector, because their places are not what this test is
  // about.
  for (const Case& c : cases) {
    auto t = translate(c.args);
    ASSERT_EQ(t->code, 0) << t->out;
    EXPECT_EQ(k_arg(*t), c.k) << c.args.size();
    for (const std::string& p : c.present) EXPECT_TRUE(has(vec(*t, qcc::kCompiler), p)) << c.k << " lacks " << p;
    for (const std::string& a : c.absent) EXPECT_FALSE(has(vec(*t, qcc::kCompiler), a)) << c.k << " has " << a;
  }
}

// The name is built from the family's series, the model's letter, r for RAM constants and _rp for
// register passing. For KQ51339 in the large model, 486, l and _rp give lib486l_rp.lib, with no r
// in spite of -ramconst. The lower-case kq51254 finds the same chip as the upper-case name.
TEST(QccTranslation, LibraryByFamilyModelAndOptions) {
  struct Case {
    Args args;
    std::string library;
  } cases[] = {
      {{"-cpu", "KQ51254"}, "-zbe=lib=lib513s.lib"},
      {{"-cpu", "kq51254", "-model", "medium", "-ramconst"}, "-zbe=lib=lib513mr.lib"},
      {{"-cpu", "KQ51254", "-ramconst"}, "-zbe=lib=lib513sr.lib"},
      // A 16LX chip of code 6: no RAM-constant form of the large model.
      {{"-cpu", "KQ51339", "-model", "LARGE", "-ramconst", "-rp"}, "-zbe=lib=lib486l_rp.lib"},
      {{"-cpu", "KQ51548", "-model", "COMPACT"}, "-zbe=lib=lib482c.lib"},
      {{"-cpu", "KQ5F782"}, "-zbe=lib=lib487s.lib"},
  };
  for (const Case& c : cases) {
    auto t = translate(c.args);
    ASSERT_EQ(t->code, 0) << t->out;
    EXPECT_TRUE(has(vec(*t, qcc::kCompiler), c.library)) << c.library;
  }
}

TEST(QccTranslation, FamilyRowsInTheDriversOrder) {
  auto t = translate({"-cpu", "KQ51339", "-div486"});
  ASSERT_EQ(t->code, 0) << t->out;
  const Args& c = vec(*t, qcc::kCompiler);
  // Stops the test on a short vector, as the range up to begin() + 4 would otherwise run past its
  // end.
  ASSERT_GE(c.size(), 4u);
  // Slot 0 is the program's path, so the family's words start at slot 1. For this chip of code 6,
  // -div486 adds the signed multiply word whatever the family row says about it.
  EXPECT_EQ(Args(c.begin() + 1, c.begin() + 4),
            (Args{"-zbe=513series=kq51100", "-zfe=Fbuiltin-signed-multiple", "-zfe=Fbuiltin-unsigned-multiple"}));
  EXPECT_TRUE(has(vec(*t, qcc::kAssembler), "-Xdiv_check"));
  const Args& p = vec(*t, qcc::kPreprocessor);
  // The third word comes from the step after the family step, so this also pins the border between
  // the two: both chip macros stand before the compiler's own.
  EXPECT_EQ(Args(p.begin() + 1, p.begin() + 4), (Args{"-D__CPU_16LX__", "-D__CPU_KQ51339__", "-D__COMPILER_QCC513__"}));
  EXPECT_EQ(Args(vec(*t, qcc::kAssembler).begin() + 1, vec(*t, qcc::kAssembler).begin() + 3), (Args{"-cpu", "KQ51339"}));

  auto fx = translate({"-cpu", "KQ5F782"});
  EXPECT_TRUE(has(vec(*fx, qcc::kCompiler), "-zbe=513insert_nop_for_16fx"));
  auto bug = translate({"-cpu", "KQ51242"});
  // The chip-bug word is added ahead of the series word, which makes it the first after the path.
  EXPECT_EQ(vec(*bug, qcc::kCompiler)[1], "-zbe=513chipbug");
}

TEST(QccTranslation, PreprocessorArgumentsAndQuoting) {
  auto t = translate({"-D", "A", "-DB=x\"y", "-U", "C", "-w", "0", "-I", "inc dir", "-B", "-C", "-J", "C", "-kanji",
                      "EUC"},
                     false);
  ASSERT_EQ(t->code, 0) << t->out;
  const Args& p = vec(*t, qcc::kPreprocessor);
  // -D and -U come first, as they were met; no source, so no chip macro.
  EXPECT_EQ(Args(p.begin() + 1, p.begin() + 4), (Args{"\"-DA\"", "\"-DB=x\\\"y\"", "\"-UC\""}));
  for (const char* a : {"-D__COMPILER_QCC513__", "-C", "-B", "-w", "-Xc", "-kanji=euc", "-I\"inc dir\""})
    EXPECT_TRUE(has(p, a)) << a;
  // rfind with position 0 looks only at the start of the word: it gives 0 for a word that begins
  // with the prefix and npos for one that merely contains it.
  for (const std::string& a : p) EXPECT_EQ(a.rfind("-D__CPU_", 0), std::string::npos) << a;
  // The step for include folders writes -Y after the -I words. With no -T option no later step
  // adds a preprocessor word, so it is the last one.
  EXPECT_EQ(p.back().substr(0, 3), "-Y\"");
  EXPECT_TRUE(has(vec(*t, qcc::kCxxFrontEnd), "\"-UC\""));
  EXPECT_TRUE(has(vec(*t, qcc::kCompiler), "-zfe=W0"));
  EXPECT_TRUE(has(vec(*t, qcc::kCompiler), "-zfe=Fkanji-euc"));
  // The response file gives the preprocessor the words unquoted.
  const Args words = frame::split_response_text(qcc::response_text(p));
  // Slot 0 does not go into the response text, so words[0] is -DA and words[1] is the entry of
  // slot 2.
  EXPECT_EQ(words[1], "-DB=x\"y");
  EXPECT_TRUE(has(words, "-Iinc dir"));
}

TEST(QccTranslation, ToolOptionsSectionsAndBackEndWords) {
  auto t = translate({"-T", "A,x\\,y,-z", "-T", "c,-zfe=OE", "-s", "CODE=N", "-s", "DATA=D1,DIR,0x100", "-s",
                      "INTVECT=V", "-@zbe", "=q"});
  ASSERT_EQ(t->code, 0) << t->out;
  const Args& a = vec(*t, qcc::kAssembler);
  // A backslash keeps a comma inside a word: after the tool letter, x\,y,-z is split into x,y and
  // -z. Words from -T are the last the assembler gets.
  EXPECT_EQ(Args(a.end() - 2, a.end()), (Args{"x,y", "-z"}));
  const Args& c = vec(*t, qcc::kCompiler);
  // -@zbe values are added after the -T words, and the value brings its own equals sign: =q
  // becomes -zbe=q.
  EXPECT_EQ(Args(c.end() - 2, c.end()), (Args{"-zfe=OE", "-zbe=q"}));
  // In the passing order: INTVECT before CODE before DATA.
  auto at = [&](const char* s) { return std::find(c.begin(), c.end(), std::string(s)) - c.begin(); };
  EXPECT_LT(at("-sINTVECT(V,CONST)"), at("-sCODE(N,CODE)"));
  EXPECT_LT(at("-sCODE(N,CODE)"), at("-sDATA(D1,DIR,0x100)"));
  // at() gives the vector's size for a word that is missing. This check proves the DATA word is
  // there, and with the two before it the INTVECT and CODE words as well.
  EXPECT_LT(at("-sDATA(D1,DIR,0x100)"), static_cast<long>(c.size()));

  // -XT for one program after a -T for another: no -T option reaches any.
  auto x = translate({"-T", "C,-zfe=OE", "-XT", "P"});
  EXPECT_FALSE(has(vec(*x, qcc::kCompiler), "-zfe=OE"));
  // A later -T, even for another program, puts the earlier words in force again. So -XT must
  // switch the stored words off without erasing them.
  auto again = translate({"-T", "C,-zfe=OE", "-XT", "P", "-T", "A,-q"});
  EXPECT_TRUE(has(vec(*again, qcc::kCompiler), "-zfe=OE"));
}

TEST(QccTranslation, ProgramPathsAndTheirFolders) {
  auto t = translate({"-Y", "c,/opt/cc", "-Y", "A,", "-Y", "P,/x", "-XY", "P"}, false);
  ASSERT_EQ(t->code, 0) << t->out;
  // The program letter may be lower case. Translation joins folder and program name with nothing
  // between them, so the slash after /opt/cc must already be in the stored folder.
  EXPECT_EQ(vec(*t, qcc::kCompiler)[0], "/opt/cc/ccores");
  EXPECT_EQ(vec(*t, qcc::kAssembler)[0], "qasm513s");  // a bare name, looked up on PATH
  const std::string p = vec(*t, qcc::kPreprocessor)[0];
  // -XY P takes back /x, and the driver's own folder for the program is used again. Only the last
  // 12 characters are compared, the length of /bin/ppcores.
  EXPECT_EQ(p.substr(p.size() - 12), "/bin/ppcores");
}

// The alignment word can be added in two steps: once for the alignment itself, and once more when
// a direct page file is also given. Hence 1 for -align DIR1 and 2 for -dF, which implies the
// alignment. -XdF takes back the file and the implied alignment, but not one asked for with
// -align.
TEST(QccTranslation, AlignmentFollowsAlignAndTheDirectPageFile) {
  struct Case {
    Args args;
    int dir1_args;  // how many -zbe=513dirsec_align1
    bool file;
  } cases[] = {
      {{"-align", "DIR1"}, 1, false},
      {{"-dF", "d.txt"}, 2, true},
      {{"-dF", "d.txt", "-XdF"}, 0, false},
      {{"-align", "DIR1", "-dF", "d", "-XdF"}, 1, false},
      {{"-dF", "d", "-Xalign"}, 2, true},
      {{"-align", "DIR1", "-Xalign"}, 0, false},
  };
  for (const Case& c : cases) {
    auto t = translate(c.args, false);
    const Args& v = vec(*t, qcc::kCompiler);
    EXPECT_EQ(std::count(v.begin(), v.end(), "-zbe=513dirsec_align1"), c.dir1_args) << c.args[0] << c.args.size();
    // The file's name follows the letters Sd directly, so d.txt gives Sdd.txt and d gives Sdd.
    // Either spelling counts, as the cases use both names.
    EXPECT_EQ(has(v, "-zfe=\"Sdd.txt\"") || has(v, "-zfe=\"Sdd\""), c.file) << c.args[0] << c.args.size();
  }
}

TEST(QccTranslation, ErrorsOfTheOptions) {
  struct Case {
    Args args;
    // True for the chip errors: the CPU information is read only when the run has a source.
    bool with_source;
    std::string line;
    int code;
  } cases[] = {
      {{"-cpu", "KQ00000"}, true, "*** E4023D : CPU information not found(KQ00000)\n", 2},
      {{"-cpu", "KQ51254", "-cif", "none.csv"}, true, "*** E4022D : CPU information file not found(none.csv)\n", 2},
      {{"-s", "CODE=1abc"}, false, "*** E4011D : Illegal section information(CODE=1abc)\n", 2},
      {{"-s", "BSS=x"}, false, "*** E4011D : Illegal section information(BSS=x)\n", 2},
      {{"-INF", "BOGUS"}, false, "*** E4004D : Illegal sub-option(BOGUS)\n", 2},
      {{"-T", "Q,x"}, false, "*** E4012D : Illegal tool-item(Q,x)\n", 2},
      {{"-Y", "C"}, false, "*** E4012D : Illegal tool-item(C)\n", 2},
      {{"-bogus"}, false, "*** E4002D : Illegal option-name(-bogus)\n", 2},
      {{"-w", "9"}, false, "*** E4003D : Illegal value(-w 9)\n", 2},
      {{"-K", "FAST"}, false, "*** E4004D : Illegal sub-option(-K FAST)\n", 2},
      {{"-o"}, false, "*** E4005D : Illegal parameter description(-o)\n", 2},
      {{"-f", "none"}, false, "*** E4006D : Can not open option-file(-f none.opt)\n", 2},
  };
  for (const Case& c : cases) {
    auto t = translate(c.args, c.with_source);
    // All of the captured output is compared, so a second message or a stray line fails the case
    // too.
    EXPECT_EQ(t->out, c.line);
    EXPECT_EQ(t->code, c.code) << c.line;
  }
}

TEST(QccTranslation, ANestingOfOptionFilesPastEightIsRefused) {
  // The test makes its own folder and calls the stages itself, because translate() would make a
  // fresh folder without a.opt in it.
  SourceFolder folder;
  // a.opt names itself: the tenth file is refused.
  std::ofstream("a.opt") << "-f a.opt ; again\n";
  qcc::QccRun run;
  ::testing::internal::CaptureStdout();
  int code = 0;
  try {
    // The command line says a, yet the message names a.opt: the refused request is the one inside
    // the file, not this one.
    qcc::set_up(run, {"qcc513s", "-Xdf", "-f", "a"});
    qcc::analyse_options(run);
  } catch (const msg::RunEnd& end) {
    code = end.code;
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "*** E4007D : Nested option-file exceeds 8(-f a.opt)\n");
  EXPECT_EQ(code, 2);
}

// A missing type is filled in from the section, so CODE=N gives CODE(N,CODE) and FAR_CINIT gets
// DATA. An address is decimal or hexadecimal and keeps its spelling, as in 0XfF. Refused are a
// lower-case section name, a type that does not suit the section, an empty field, 0x without
// digits and a fourth field.
TEST(QccNames, SectionValues) {
  struct Case {
    const char* value;
    const char* record;  // nullptr: refused
  } cases[] = {
      {"CODE=N", "CODE(N,CODE)"},
      {"FAR_CINIT=_x9", "FAR_CINIT(_x9,DATA)"},
      {"DIRCONST=k", "DIRCONST(k,DIRCONST)"},
      {"IO=p,IO", "IO(p,IO)"},
      {"DATA=d,STACK,123", "DATA(d,STACK,123)"},
      {"CONST=c,CONST,0XfF", "CONST(c,CONST,0XfF)"},
      {"CODE=1abc", nullptr},
      {"CODE=", nullptr},
      {"CODE", nullptr},
      {"code=N", nullptr},
      {"CODE=N,BSS", nullptr},
      {"CODE=N,CODE,0x", nullptr},
      {"CODE=N,CODE,12a", nullptr},
      {"CODE=N,CODE,1,2", nullptr},
      {"CODE=N,,1", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<qcc::SectionRenaming> r = qcc::parse_section(c.value);
    if (c.record) {
      // Must be an ASSERT: the next line reads through r, which holds nothing when the value was
      // refused.
      ASSERT_TRUE(r) << c.value;
      EXPECT_EQ(r->record, c.record);
    } else {
      EXPECT_FALSE(r) << c.value;
    }
  }
}

// A leading digit and characters such as - and . each become an underscore. A leading double quote
// is kept, and the character after it is then treated as the first: "9x gives "_x. The two-byte
// character gives two underscores, so the length stays the same.
TEST(QccNames, ModuleNames) {
  struct Case {
    const char* base;
    const char* module;
    bool changed;
  } cases[] = {
      {"main", "main", false},    {"1ab", "_ab", true},     {"a-b.c", "a_b_c", true}, {"\"9x", "\"_x", true},
      {"_x_9", "_x_9", false},    {"a\x83\x41z", "a__z", true},  // a Shift-JIS pair whose second byte is 'A'
  };
  // The name code is a setting of the whole process. It must be Shift-JIS before the cases run, or
  // the byte 0x41 would count as a plain letter A.
  plat::set_name_code(plat::kSjis);
  for (const Case& c : cases) {
    bool changed = false;
    EXPECT_EQ(qcc::module_name(c.base, &changed), c.module) << c.base;
    EXPECT_EQ(changed, c.changed) << c.base;
  }
  // The second byte of the pair has the value of A but must not be lowered; only the real A and C
  // change.
  EXPECT_EQ(qcc::lower_case("A\x83\x41.C"), "a\x83\x41.c");
  // Set back for the tests that follow. The checks above are EXPECTs, so a failed one does not
  // skip this line.
  plat::set_name_code(plat::kAscii);
}

// Only a.Asm depends on the flag: .Asm is assembly when case is ignored and nothing when it is
// kept. A.C, x.CC and x.OBJ are known both ways. The suffix must belong to the file's own name, so
// dir.c/x has no class.
TEST(QccNames, SourceClasses) {
  using C = qcc::SourceClass;
  struct Case {
    const char* name;
    C lower, kept;  // without -@nolcc, with it
  } cases[] = {
      {"a.c", C::kC, C::kC},           {"A.C", C::kC, C::kC},
      {"a.Asm", C::kAssembly, C::kNone}, {"x.CC", C::kCxx, C::kCxx},
      {"x.i", C::kPreprocessed, C::kPreprocessed}, {"x.OBJ", C::kObject, C::kObject},
      {"x.abs", C::kAbsolute, C::kAbsolute},     {"x.txt", C::kNone, C::kNone},
      {"c", C::kNone, C::kNone},                 {"dir.c/x", C::kNone, C::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qcc::source_class(c.name, false), c.lower) << c.name;
    EXPECT_EQ(qcc::source_class(c.name, true), c.kept) << c.name;
  }
}

TEST(QccTables, FamilyCodesOfChips) {
  struct Case {
    const char* chip;
    const char* column;
    // Empty when the column's name is unknown: KQ51254 has code 3 under RQN16 and none under
    // RQN32. One column can hold several codes, as RQN16LX does with 6 and 9 by chip.
    std::optional<int> code;
  } cases[] = {
      {"KQ51242", "RQN16L", 1},   {"KQ51247A", "RQN16L", 2}, {"KQ51254", "RQN16", 3},   {"KQ51462H", "RQN16H", 4},
      {"KQ51548", "RQN16F", 5},   {"KQ51339", "RQN16LX", 6}, {"KQ51673", "RQN16LX", 6}, {"KQ51473", "RQN16LX", 9},
      {"KQ5F382", "RQN16LX", 9},  {"KQ5F782", "RQN16FX", 11}, {"KQ51254", "RQN32", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(qcc::family_code(c.chip, c.column), c.code) << c.chip;
  // The family step of translation ends the run when a code has no row, so each column's code must
  // have one.
  for (const qcc::FamilyColumn& f : qcc::kFamilyColumns) EXPECT_NE(qcc::family_row(f.code), nullptr) << f.column;
}

TEST(QccTables, TheOptionTableAndTheUsageFiles) {
  std::set<std::string> names;
  int count = 0;
  // A row with a null name ends the table and is not counted. insert() reports false in second for
  // a name already met, which is how a duplicate shows.
  for (const cap::Row* r = qcc::kOptionTable; r->name; ++r, ++count) EXPECT_TRUE(names.insert(r->name).second) << r->name;
  EXPECT_EQ(count, qcc::kOptionCount);
  // Every option is in one of the usage files.
  std::stringstream usage;
  // The folder is joined to the file name without a slash, so QCC_USAGE_DIR must end in one. A
  // file that does not open adds no text and puts the stream in a failed state, so the names it
  // should hold are then reported.
  for (const char* f : {"qcc513_a.usg", "qcc513_@.usg"}) usage << std::ifstream(std::string(QCC_USAGE_DIR) + f).rdbuf();
  const std::string text = usage.str();
  // The two blanks before the name and the blank or bracket after it make the match a whole name,
  // so a longer option that starts the same way does not count.
  for (const std::string& n : names)
    EXPECT_TRUE(text.find("  -" + n + " ") != std::string::npos || text.find("  -" + n + "[") != std::string::npos)
        << "-" << n << " is in no usage file";
}

// A name is one word of the response file the tools read, whatever
// quotes and backslashes it holds.
TEST(QccNames, AQuotedNameReadsBackWhole) {
  // Each name is followed by a blank and a line end, as response_text() writes its entries.
  // Reading back must give exactly one word, equal to the name before quoting.
  for (const char* name : {"a b.c", "q\"uote.c", "dir\\x.c", "e\\\"f.c", "\"\""})
    EXPECT_EQ(frame::split_response_text(qcc::quoted(name) + " \n"), std::vector<std::string>{name}) << name;
}

// The program's path in slot 0 is left out. A vector with nothing else still gives the closing
// empty line, so the text is never empty.
TEST(QccTables, ResponseFileText) {
  EXPECT_EQ(qcc::response_text({"/bin/ccores", "-g", "\"a b.i\""}), "-g \n\"a b.i\" \n\n");
  EXPECT_EQ(qcc::response_text({"/bin/ccores"}), "\n");
}

}  // namespace
