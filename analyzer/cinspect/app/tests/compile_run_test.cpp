/*
 * Checks the parts of a compile run that work on plain values, without starting a compiler. A
 * CompileSetup is turned into the argument words and into the line shown to the user,
 * CompilerOutput cuts raw output into message lines, and a version banner becomes a number that is
 * then accepted or refused. CompilerOutput keeps unfinished text between calls, so its tests
 * depend on the order in which pieces are fed.
 */
#include "analyzer/cinspect/app/compile_run.h"

#include <gtest/gtest.h>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/options/switches.h"

namespace cinspect {
namespace {

using Words = std::vector<std::string>;

// A setup in which each optional part is filled in, so that a test can take parts away and see
// which words go. Memory model 2 shows up as "compact" in the words.
CompileSetup setup_513() {
  CompileSetup s;
  s.family = FAMILY_513;
  s.compiler = "/t/bin/qcc513s";
  s.message_switch = {"-Tp,-msg=/t/lib/513/qcc513p_a.msg", "-Tc,-zfe=Mb/t/lib/513/qcc513_a.msg"};
  s.chip = "KQ51304";
  s.memory_model = 2;
  s.ramconst = 1;
  s.rp = 1;
  s.option_file = "/p/QCC513CMP.opt";
  s.include_switches = {"-I/my inc", "-I/t/lib/513/include"};
  s.macro_switches = {"-D__COMPILER_QCC513__"};
  s.prepro_flag = true;
  s.source = "/p/a.c";
  return s;
}

TEST(CompileWords, ByFamily) {
  CompileSetup s = setup_513();
  // Each entry is one argument of the process, so "-I/my inc" keeps its space and needs no quotes.
  // The option file comes before the include and macro switches, and the source is last.
  EXPECT_EQ(compile_words(s),
            (Words{"/t/bin/qcc513s", "-Tp,-msg=/t/lib/513/qcc513p_a.msg", "-Tc,-zfe=Mb/t/lib/513/qcc513_a.msg", "-cpu",
                   "KQ51304", "-ramconst", "-model", "compact", "-rp", "-f", "/p/QCC513CMP.opt", "-I/my inc",
                   "-I/t/lib/513/include", "-D__COMPILER_QCC513__", "-B", "/p/a.c"}));
  // ANSI32 always names KQ62101; the 513 switches belong to 513 alone.
  CompilerToolEnv env;
  SetupToolEnv(env, FAMILY_ANSI32, "/c32/", "/t", true);
  s.family = FAMILY_ANSI32;
  s.compiler = compiler_program(env, FAMILY_ANSI32);
  s.message_switch.clear();
  s.prepro_flag = false;
  // s still holds chip KQ51304, the memory model, ramconst and rp from the 513 setup, yet none of
  // them appears: the family decides. The folder "/c32/" ends in a slash and the program path does
  // not double it.
  EXPECT_EQ(compile_words(s), (Words{"/c32/bin/qcc742s", "-cpu", "KQ62101", "-f", "/p/QCC513CMP.opt", "-I/my inc",
                                     "-I/t/lib/513/include", "-D__COMPILER_QCC513__", "/p/a.c"}));
  s = setup_513();
  // 7 is a model number without a word, so the whole -model switch is left out instead of being
  // passed with an empty value.
  s.memory_model = 7;
  s.ramconst = 0;
  s.rp = 0;
  const Words w = compile_words(s);
  EXPECT_EQ(std::find(w.begin(), w.end(), "-model"), w.end());
  EXPECT_EQ(std::find(w.begin(), w.end(), "-rp"), w.end());
}

TEST(CompileWords, EchoShowsTheOptionFileLines) {
  const CompileSetup s = setup_513();
  // The -f switch and its file are replaced by the lines given here. Only the include word with a
  // space gains quotes; the option line "-O 2" is shown as it stands.
  EXPECT_EQ(echo_line(s, {"-S", "-O 2"}),
            "/t/bin/qcc513s -Tp,-msg=/t/lib/513/qcc513p_a.msg -Tc,-zfe=Mb/t/lib/513/qcc513_a.msg -cpu KQ51304 "
            "-ramconst -model compact -rp -S -O 2 \"-I/my inc\" -I/t/lib/513/include -D__COMPILER_QCC513__ -B /p/a.c");
}

std::vector<std::pair<std::string, int>> texts(const std::vector<MessageLine>& lines) {
  std::vector<std::pair<std::string, int>> t;
  for (const MessageLine& l : lines) t.emplace_back(l.text, l.highlight);
  return t;
}

TEST(CompilerOutputLines, PiecesThatSplitLinesShowEachLineOnceAndWhole) {
  CompilerOutput out;
  std::vector<std::pair<std::string, int>> shown;
  // keep tells append() that more output may follow, so it may hold back an unfinished end. The
  // last feed passes false to get out what is still held.
  auto feed = [&](std::string_view piece, bool keep) {
    for (auto& t : texts(out.append(piece, keep))) shown.push_back(t);
  };
  // The piece stops inside the line number 12. Showing it now would print a wrong location, so
  // nothing comes out until the bracket closes in the next piece.
  feed("*** a.c(1", true);
  EXPECT_TRUE(shown.empty());
  feed("2) E4110C: undeclared\n*** b", true);
  feed(".c(3) W1: y\n", true);
  feed("\n", false);
  using P = std::pair<std::string, int>;
  // A location up to its closing bracket is highlighted and the rest of the line is a separate
  // plain entry. " W1: y" has both newlines in one entry, so that text was still held when the
  // final newline arrived.
  EXPECT_EQ(shown, (std::vector<P>{{"*** a.c(12)", 1}, {" E4110C: undeclared\n", 0}, {"*** b.c(3)", 1}, {" W1: y\n\n", 0}}));
  EXPECT_TRUE(out.pending().empty());
}

TEST(CompilerOutputLines, EndlessLineComesInBoundedPieces) {
  CompilerOutput out;
  size_t total = 0, lines = 0;
  const std::string block(64 * 1024, 'x');
  // Feeds 16 blocks of 65,536 bytes, 1,048,576 in all, with no line end. With the closing newline
  // the total must be 1,048,577, so each byte is shown once.
  for (int i = 0; i < 16; ++i) {
    for (const MessageLine& l : out.append(block, true)) {
      total += std::string_view(l.text).size();
      ++lines;
    }
    // The held text has to stay bounded after each block; otherwise a compiler that never ends its
    // line would make it grow without limit.
    EXPECT_LT(out.pending().size(), kMessageLineMax + 1);
  }
  for (const MessageLine& l : out.append("\n", false)) total += std::string_view(l.text).size();
  EXPECT_EQ(total, 16 * block.size() + 1);
  EXPECT_GT(lines, 1000u);
}

TEST(CompilerVersion, NumbersAndReports) {
  register_resources();
  struct Case {
    const char* banner;
    int number;
    bool accepted;
  };
  // The number is version * 10000 + level * 100 + revision: V30L05R02 gives 300502, and a banner
  // without R counts revision 0. Acceptance starts at 301400, so 301399 is just too low. Letters
  // in place of the level give 0, the same as no banner.
  const Case cases[] = {{"C Compiler V30L05R02.\n", 300502, false},
                        {"Z4QN-16 Family MERIDAX C Compiler V30L13.\n", 301300, false},
                        {"V30L13R99", 301399, false},
                        {"V30L14", 301400, true},
                        {"V30L17.", 301700, true},
                        {"no banner", 0, false},
                        {"V30Lxx", 0, false}};
  for (const Case& c : cases) {
    const int n = parse_compiler_version(c.banner);
    EXPECT_EQ(n, c.number) << c.banner;
    EXPECT_EQ(ReportCompilerVersion(n, 1).accepted, c.accepted) << c.banner;
  }
  EXPECT_NE(ReportCompilerVersion(0, 0).warning.find("QCC513s"), std::string::npos);
  // With second argument 1 the old version 301302 brings a warning, with 0 it does not. Number 0
  // warns even when that argument is 0.
  EXPECT_NE(ReportCompilerVersion(301302, 1).warning.find("V30L13R02"), std::string::npos);
  EXPECT_TRUE(ReportCompilerVersion(301302, 0).warning.empty());
  EXPECT_EQ(version_text(301300), "V30L13");
}

}  // namespace
}  // namespace cinspect
