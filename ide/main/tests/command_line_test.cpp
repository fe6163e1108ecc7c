// The command line: switches given in full after "-" (or "/" when the rest
// is exactly a switch), file arguments with their kinds.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/ui/model/arg_list.h"
#include "ide/main/args/command_line.h"
#include "ide/main/args/file_kinds.h"
#include "ide/main/messages/message_holder.h"
#include "tests/scratch.h"

namespace {

struct SwitchCase {
  std::vector<std::string> args;
  int result;
  const char* rejected;  // the message's argument
};

class Switches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switches, AcceptOrRejectAsGivenInFull) {
  const SwitchCase& c = GetParam();
  std::vector<std::string> argv = {"Hq513s"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  hq::StartSwitches s;
  hq::FileArguments files;
  std::string program;
  int english = 1;
  hq::MessageHolder m(&english);
  EXPECT_EQ(hq::ReadCommandLine(argv, s, files, program, m), c.result);
  EXPECT_EQ(m.argument(), c.rejected);
  EXPECT_EQ(program, "Hq513s");
  files.clear();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Switches,
    ::testing::Values(SwitchCase{{"-M"}, 0, ""}, SwitchCase{{"/M"}, 0, ""}, SwitchCase{{"-m"}, -1, "-m"},
                      SwitchCase{{"-MX"}, -1, "-MX"}, SwitchCase{{"-T"}, -1, "-T"}, SwitchCase{{"-T2"}, 0, ""},
                      // The last rejected switch is the one named.
                      SwitchCase{{"-x", "-M", "-y"}, -1, "-y"}, SwitchCase{{"-"}, -1, "-"},
                      // "/" before anything else is a path.
                      SwitchCase{{"/m"}, 0, ""}, SwitchCase{{"/home/u/a.wsp"}, 0, ""}));

TEST(Switches, ALongSwitchIsRejectedWhole) {
  hq::StartSwitches s;
  hq::FileArguments files;
  std::string program;
  int english = 1;
  hq::MessageHolder m(&english);
  const std::string arg = "-" + std::string(3000, 'Z');
  EXPECT_EQ(hq::ReadCommandLine({"Hq513s", arg}, s, files, program, m), -1);
  EXPECT_EQ(m.argument(), arg);
  EXPECT_EQ(m.FormatPendingMessage(false).size(), std::string("*** E4002S: Command qualifier error. \"\"").size() + arg.size());
}

TEST(Switches, LaterSwitchesUndoEarlierOnes) {
  hq::StartSwitches s;
  hq::FileArguments files;
  std::string program;
  int english = 1;
  hq::MessageHolder m(&english);
  ASSERT_EQ(hq::ReadCommandLine({"Hq513s", "-@KE", "-@KS", "-@E", "-@XE", "-@J", "-M", "-T2", "-@SB"}, s, files,
                                program, m),
            0);
  EXPECT_EQ(s.eucCode, 0);
  EXPECT_EQ(s.forceEnglish, 0);
  EXPECT_EQ(s.forceJapanese, 1);
  EXPECT_EQ(s.startMinimized, 1);
  EXPECT_EQ(s.debuggerPathSuffix, "2");
  EXPECT_EQ(s.buildAfterOpen, 1);
}

struct KindCase {
  const char* path;
  int kind;
};

class Kinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(Kinds, TheExtensionGivesTheKind) { EXPECT_EQ(hq::file_argument_kind(GetParam().path), GetParam().kind); }

INSTANTIATE_TEST_SUITE_P(
    FileArguments, Kinds,
    ::testing::Values(KindCase{"a.wsp", 0}, KindCase{"B.PRJ", 0}, KindCase{"/home/u/a.wsp", 0}, KindCase{"main.c", 5},
                      KindCase{"Makefile", 2}, KindCase{"dir.v2/Makefile", 2}, KindCase{"dir.v2\\README", 2},
                      KindCase{"a.prj.bak", 5},
                      // A Shift-JIS name whose trail byte is 0x5C: no separator.
                      KindCase{"\x95\x5C.wsp", 0}, KindCase{"a.wsp\x95\x5Cz", 5}));

TEST(FileArguments, CountsKindsAndKeepsTheOrder) {
  hq::FileArguments files;
  files.add("a.wsp");
  files.add("main.c");
  files.add("b.prj");
  EXPECT_EQ(files.count(0), 2);
  EXPECT_EQ(files.count(5), 1);
  EXPECT_EQ(files.workspaceArgumentGiven, 1);
  std::string path;
  EXPECT_EQ(DebArgListGetNth(1, 0, &path), 1);
  EXPECT_EQ(path, "b.prj");
  EXPECT_EQ(DebArgListGetNth(2, 0, &path), 0);
  files.clear();
  EXPECT_EQ(DebArgListFirst(), nullptr);
  EXPECT_EQ(files.count(0), 0);
}

// Started in a workspace's folder with the workspace and a file of a
// project below it: opening the workspace moves the current folder to the
// project's, from where the relative names would miss.
TEST(FileArguments, RelativeNamesOfEveryKindAreTakenFromTheStartFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path start = m513_test::unique_dir("hq_args");
  std::filesystem::create_directory(start / "c");
  std::filesystem::current_path(start);
  hq::StartSwitches s;
  hq::FileArguments files;
  std::string program;
  int english = 1;
  hq::MessageHolder m(&english);
  ASSERT_EQ(hq::ReadCommandLine({"Hq513s", "examples.wsp", "c/main.c", "./c//Makefile", "/abs/x.c", "-M", "../up.prj"},
                                s, files, program, m),
            0);
  std::filesystem::current_path(start / "c");
  files.add("c/./filter.h");
  const std::string root = start.string();
  struct Case {
    int kind, n;
    std::string path;
  } cases[] = {{0, 0, root + "/examples.wsp"},     {5, 0, root + "/c/main.c"}, {2, 0, root + "/c/Makefile"},
               {5, 1, "/abs/x.c"},                 {0, 1, root + "/../up.prj"}, {5, 2, root + "/c/filter.h"}};
  for (const Case& c : cases) {
    std::string path;
    EXPECT_EQ(DebArgListGetNth(c.n, c.kind, &path), 1) << c.path;
    EXPECT_EQ(path, c.path);
  }
  files.clear();
  std::filesystem::current_path(before);
  std::filesystem::remove_all(start);
}

TEST(FileKinds, NamesAndFiltersByLanguage) {
  std::string name;
  hq::LoadKindName(1, true, name);
  EXPECT_EQ(name, "Setup file");
  hq::LoadKindName(4, false, name);
  EXPECT_EQ(name, "ﾃｷｽﾄｧｲﾙ");
  EXPECT_EQ(hq::GetKindFilterId(0, true), 8201);
  EXPECT_EQ(hq::GetKindFilterId(5, false), 8208);
  EXPECT_STREQ(hq::GetKindExtension(3), ".C");
  EXPECT_EQ(hq::GetKindExtension(6), nullptr);
}

}  // namespace
