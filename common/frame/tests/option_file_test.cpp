// Option files: word rules, nesting, cancelling, suffixes and the default
// option file.
#include <gtest/gtest.h>

#include "common/frame/analyser.h"
#include "common/frame/tests/recorder.h"

namespace {

using namespace cap_test;

std::string run(const std::vector<std::string>& words, const cap::Config& c, Log& log) {
  cap::Analyser a;
  EXPECT_EQ(a.analyse(command(words), c), 0);
  return log.text();
}

TEST(OptionFile, WordRulesQuotesAndComments) {
  TempDir dir;
  dir.write("w.opt",
            "-l   # comment -pl 19\n"
            "-D\"A=1 2\" ; semicolon comment -w 3\n"
            "  // slash comment -w 3\n"
            "-I a,b /* block\ncomment -l */ -o out.obj\n"
            "-lfa/*c*/b\n"
            "\"quoted word.asm\" \\\"q\\\\.asm x\\y\n"
            "-w 1#x\n"
            "\t\x95\x5C\"a b\"\n"
            "-zz /* never closed -l");
  Log log;
  EXPECT_EQ(run({"-f", dir.file("w")}, config(log), log),
            "E2:-zz | f:" + dir.file("w.opt") +
                "@0 | l | D:A=1 2 | I:a|b | o:out.obj | lf:a | src:b | src:quoted word.asm | "
                "src:\"q\\.asm | src:x\\y | w=1 | src:\x95\x5C" "a b");
}

TEST(OptionFile, OwnCommentCharacterOnlyWhenGiven) {
  TempDir dir;
  dir.write("c.opt", "a;b c\n");
  Log log;
  cap::Config c = config(log);
  c.command_line = &frame::kAnalyserCommandLine;
  EXPECT_EQ(run({"-f", dir.file("c.opt")}, c, log), "f:" + dir.file("c.opt") + "@0 | src:a;b | src:c");
}

TEST(OptionFile, NineLevelsAreReadAndTheTenthRefused) {
  TempDir dir;
  auto numbered = [](const char* stem, int i) {
    std::string s = stem;
    s += std::to_string(i);
    return s;
  };
  // Level i names level i + 1; the tenth file exists but is never read.
  for (int i = 1; i <= 10; ++i)
    dir.write(numbered("n", i) + ".opt", numbered("s", i) + " -f " + dir.file(numbered("n", i + 1)));
  Log log;
  std::string expected = "E7:-f " + dir.file("n10");
  for (int i = 1; i <= 9; ++i)
    expected += " | f:" + dir.file(numbered("n", i) + ".opt") + "@" + std::to_string(i - 1) + " | src:" +
                numbered("s", i);
  EXPECT_EQ(run({"-f", dir.file("n1")}, config(log), log), expected);

  // A tool that allows two levels reads the command line's file and the
  // one it names.
  log.events.clear();
  cap::Config two = config(log);
  frame::CommandLinePolicy two_levels = kSemicolonComments;
  two_levels.max_level = 2;
  two.command_line = &two_levels;
  EXPECT_EQ(run({"-f", dir.file("n1")}, two, log), "E7:-f " + dir.file("n3") + " | f:" + dir.file("n1.opt") +
                                                        "@0 | src:s1 | f:" + dir.file("n2.opt") + "@1 | src:s2");
}

TEST(OptionFile, FilesNamingThemselvesManyTimesEndQuickly) {
  // Ten self-references nine levels deep would be 10^9 reads.
  TempDir dir;
  std::string body;
  for (int i = 0; i < 10; ++i) body += "-f " + dir.file("self") + "\n";
  dir.write("self.opt", body);
  Log log;
  cap::Analyser a;
  EXPECT_EQ(a.analyse(command({"-f", dir.file("self")}), config(log)), 0);
  EXPECT_NE(log.text().find("E7:"), std::string::npos);
}

TEST(OptionFile, CancelFilesActsOnEarlierFilesOfItsOwnList) {
  TempDir dir;
  dir.write("a.opt", "src_a");
  dir.write("b.opt", "src_b");
  dir.write("c.opt", "src_c");
  dir.write("d.opt", "-f " + dir.file("a") + " -Xf -f " + dir.file("b"));
  {
    Log log;
    EXPECT_EQ(run({"-f", dir.file("a"), "-f", dir.file("b"), "-Xf", "-f", dir.file("c")}, config(log), log),
              "Xf | f:" + dir.file("c.opt") + "@0 | src:src_c");
  }
  {
    Log log;
    EXPECT_EQ(run({"-f", dir.file("a"), "-f", dir.file("d")}, config(log), log),
              "f:" + dir.file("a.opt") + "@0 | src:src_a | f:" + dir.file("d.opt") + "@0 | Xf | f:" +
                  dir.file("b.opt") + "@1 | src:src_b");
  }
}

TEST(OptionFile, SuffixOnlyForNamesWithoutExtension) {
  TempDir dir;
  dir.write("cfg.txt", "t");
  dir.write("plain", "p");
  Log log;
  EXPECT_EQ(run({"-f", dir.file("cfg.txt")}, config(log), log), "f:" + dir.file("cfg.txt") + "@0 | src:t");
  log.events.clear();
  EXPECT_EQ(run({"-f", dir.file("plain")}, config(log), log), "E6:-f " + dir.file("plain.opt"));
  log.events.clear();
  cap::Config c = config(log);
  c.suffix = nullptr;
  EXPECT_EQ(run({"-f", dir.file("plain")}, c, log), "f:" + dir.file("plain") + "@0 | src:p");
}

TEST(OptionFile, EmptyWordEndsOnlyThatFile) {
  TempDir dir;
  dir.write("e.opt", "s1 \"\" s2");
  Log log;
  EXPECT_EQ(run({"-f", dir.file("e"), "s3"}, config(log), log),
            "f:" + dir.file("e.opt") + "@0 | src:s1 | src:s3");
}

TEST(OptionFile, ArgumentsDoNotCrossTheEndOfAFile) {
  TempDir dir;
  dir.write("t.opt", "-w\n");
  dir.write("u.opt", "-lf");
  Log log;
  EXPECT_EQ(run({"-f", dir.file("t"), "3", "-f", dir.file("u"), "x"}, config(log), log),
            "E5:-lf | f:" + dir.file("t.opt") + "@0 | w=2 | src:3 | f:" + dir.file("u.opt") + "@0 | src:x");
}

class DefaultFile : public ::testing::Test {
 protected:
  TempDir dir;
  Log log;
  cap::Config c = config(log);
  frame::CommandLinePolicy policy = kSemicolonComments;
  void SetUp() override {
    dir.write("def.opt", "-w 0 -e sjis\n");
    c.default_file = "def.opt";
    policy.variable = "M513_TEST_OPTDIR";
    c.command_line = &policy;
  }
};

TEST_F(DefaultFile, ItsItemsComeBeforeTheCommandLine) {
  ScopedEnv env("M513_TEST_OPTDIR", dir.path().c_str());
  EXPECT_EQ(run({"-w", "3"}, c, log), "e=1 | default:" + dir.file("def.opt") + "@0 | w=0 | e=1 | w=3");
}

TEST_F(DefaultFile, DirectoryFromHomeWhenTheVariableIsUnset) {
  ScopedEnv var("M513_TEST_OPTDIR", nullptr);
  std::string home = dir.path();
  home.pop_back();  // without the final separator
  ScopedEnv env("HOME", home.c_str());
  EXPECT_EQ(run({"a"}, c, log), "e=1 | default:" + dir.file("def.opt") + "@0 | w=0 | e=1 | src:a");
}

TEST_F(DefaultFile, NameWithDirectoryIsKept) {
  ScopedEnv var("M513_TEST_OPTDIR", "/nonexistent");
  std::string name = dir.file("def.opt");
  c.default_file = name.c_str();
  EXPECT_EQ(run({"a"}, c, log), "e=1 | default:" + name + "@0 | w=0 | e=1 | src:a");
}

TEST_F(DefaultFile, CancelledAnywhereOrAbsentWithoutError) {
  ScopedEnv env("M513_TEST_OPTDIR", dir.path().c_str());
  EXPECT_EQ(run({"-w", "3", "-x"}, c, log), "w=3 | x");
  log.events.clear();
  dir.write("k.opt", "-l /* nested */ -x");
  EXPECT_EQ(run({"-f", dir.file("k")}, c, log), "f:" + dir.file("k.opt") + "@0 | l | x");
  log.events.clear();
  c.default_file = "missing.opt";
  EXPECT_EQ(run({"a"}, c, log), "src:a");
}

TEST_F(DefaultFile, OptionFilesInsideItAreOneLevelDeeper) {
  ScopedEnv env("M513_TEST_OPTDIR", dir.path().c_str());
  dir.write("g.opt", "s_g");
  dir.write("def.opt", "-f " + dir.file("g"));
  EXPECT_EQ(run({"a"}, c, log),
            "default:" + dir.file("def.opt") + "@0 | f:" + dir.file("g.opt") + "@1 | src:s_g | src:a");
}

}  // namespace
