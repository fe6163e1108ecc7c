#include "platform/spawn.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/tests/test_dir.h"

namespace {

using How = plat::ProgramEnd::How;

TEST(Spawn, ExitCodesSignalsAndMissingPrograms) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    How how;
    int value;
    bool succeeded;
  } cases[] = {
      {"status 0", {"sh", "-c", "exit 0"}, How::kExited, 0, true},
      {"status 3", {"sh", "-c", "exit 3"}, How::kExited, 3, false},
      {"status 255", {"sh", "-c", "exit 255"}, How::kExited, 255, false},
      {"killed", {"sh", "-c", "kill -TERM $$"}, How::kSignalled, SIGTERM, false},
  };
  for (const Case& c : cases) {
    plat::ProgramEnd end = plat::run_program("/bin/sh", c.args);
    EXPECT_EQ(end.how, c.how) << c.what;
    EXPECT_EQ(end.value, c.value) << c.what;
    EXPECT_EQ(end.succeeded(), c.succeeded) << c.what;
  }
  plat_test::TestDir dir;
  for (const std::string& missing : {dir.file("none"), dir.path()}) {
    plat::ProgramEnd end = plat::run_program(missing, {});
    EXPECT_EQ(end.how, How::kNotStarted) << missing;
    EXPECT_NE(end.value, 0) << missing;
    EXPECT_FALSE(end.succeeded());
  }
  // A program name is a path, never looked up on PATH.
  EXPECT_EQ(plat::run_program("sh", {"sh", "-c", "exit 0"}).how, How::kNotStarted);
}

TEST(Spawn, ArgumentsReachTheChildUnchanged) {
  plat_test::TestDir dir;
  const std::string out = dir.file("args");
  const std::vector<std::string> words = {"a b", "\"quoted\"", "it's", "$HOME", "; rm -rf x", "", "tab\there", "*"};
  std::vector<std::string> args = {"sh", "-c", "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0\"", out};
  args.insert(args.end(), words.begin(), words.end());
  ASSERT_TRUE(plat::run_program("/bin/sh", args).succeeded());
  std::ifstream in(out);
  std::stringstream got;
  got << in.rdbuf();
  std::string expected;
  for (const std::string& w : words) expected += "[" + w + "]\n";
  EXPECT_EQ(got.str(), expected);
}

TEST(Spawn, ErrorsJoinTheOutputOnlyWhenAsked) {
  const std::vector<std::string> args = {"sh", "-c", "echo out; echo err >&2; echo more"};
  std::string both;
  ASSERT_TRUE(plat::run_program("/bin/sh", args, &both, plat::Streams::kOutputAndErrors).succeeded());
  EXPECT_EQ(both, "out\nerr\nmore\n");
  std::string out;
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(plat::run_program("/bin/sh", args, &out).succeeded());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "err\n");
  EXPECT_EQ(out, "out\nmore\n");
}

}  // namespace
