#include "platform/spawn.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/signals.h"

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

// A child leading a group of its own starts as from a shell: its own
// group, standard input empty, SIGINT at its default action even where
// this program ignores it; a signal this program catches while it waits
// reaches the child's whole group.
TEST(Spawn, OwnGroupStartsAsFromAShellAndTakesTheSignalsCaught) {
  plat::SpawnOptions own;
  own.own_group = true;
  std::string out;
  const std::vector<std::string> look = {
      "sh", "-c", "read -r line; echo \"$$ $(cut -d' ' -f5 /proc/$$/stat) [$line]\""};
  ASSERT_TRUE(plat::run_program("/bin/sh", look, &out, plat::Streams::kOutput, own).succeeded());
  std::istringstream words(out);
  std::string pid, group, line;
  words >> pid >> group >> line;
  EXPECT_EQ(pid, group) << out;
  EXPECT_EQ(line, "[]") << out;

  // The signal state changes in a child process of the test's own.
  const pid_t tester = fork();
  ASSERT_GE(tester, 0);
  if (tester == 0) {
    std::signal(SIGINT, SIG_IGN);
    const plat::ProgramEnd ignored =
        plat::run_program("/bin/sh", {"sh", "-c", "kill -INT $$; exit 0"}, nullptr, plat::Streams::kOutput, own);
    if (ignored.how != How::kSignalled || ignored.value != SIGINT) _exit(10);
    static volatile std::sig_atomic_t flag = 0;
    plat::SignalSetup setup;
    setup.abort_flag = &flag;
    plat::install_signals(setup);
    // A signal to this program while it waits, or just before the child
    // starts, is passed on: the sleep ends at once instead of after ten
    // seconds.
    const auto start = std::chrono::steady_clock::now();
    std::thread signaller([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      kill(getpid(), SIGINT);
    });
    const plat::ProgramEnd passed =
        plat::run_program("/bin/sleep", {"sleep", "10"}, nullptr, plat::Streams::kOutput, own);
    const auto took = std::chrono::steady_clock::now() - start;
    signaller.join();
    if (!flag || plat::last_abort_signal() != SIGINT) _exit(11);
    if (passed.succeeded() || took > std::chrono::seconds(5)) _exit(12);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(tester, &status, 0), tester);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: SIGINT ignored in the child, 11: not caught, 12: not passed on";
}

}  // namespace
