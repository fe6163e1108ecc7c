/*
 * Checks that variables set or removed for children reach them however they are started, while
 * this process's own environment stays as it was. The tests change an overlay shared by the whole
 * process, then observe it through the output of child shells, child_env, the entries of
 * ChildEnvironment and the PATH search of program_file. The fixture clears the overlay after each
 * test, so no change reaches the next one.
 */
#include "platform/child_environment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/spawn.h"
#include "platform/spawn_request.h"
#include "platform/tests/test_dir.h"

namespace {

class ChildEnvironment : public ::testing::Test {
 protected:
  void TearDown() override { plat::clear_child_variables(); }
};

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What each way of starting a child hands it for the variable.
TEST_F(ChildEnvironment, EveryStartGivesTheChildTheOverlayAndThisProcessKeepsItsOwn) {
  ASSERT_EQ(std::getenv("M513_OVERLAY_PROBE"), nullptr);
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  // A copy, since the text getenv points to could itself change if the environment were altered.
  const std::string home_before = home;
  ASSERT_TRUE(plat::set_child_variable("M513_OVERLAY_PROBE", "added value"));
  ASSERT_TRUE(plat::set_child_variable("HOME", "/replaced/home"));
  // The variables are escaped here so that the child shell expands them: the output shows what the
  // child was given.
  const std::string script = "printf '%s|%s' \"$M513_OVERLAY_PROBE\" \"$HOME\"";

  std::string output;
  ASSERT_TRUE(plat::run_program("/bin/sh", {"sh", "-c", script}, &output).succeeded());
  EXPECT_EQ(output, "added value|/replaced/home");

  plat_test::TestDir dir;
  const std::string file = dir.file("out");
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  plat::SpawnRequest request;
  request.program = "sh";
  request.search_path = true;
  request.args = {"sh", "-c", script};
  request.stdout_fd = fd;
  EXPECT_TRUE(plat::run_program(request).succeeded());
  ::close(fd);
  EXPECT_EQ(read_file(file), "added value|/replaced/home");

  // With sh -c the argument after the script becomes $0, so the output path reaches the
  // redirection without being quoted into the script text.
  const int pid = plat::start_program("/bin/sh", {"sh", "-c", script + " > \"$0\"", dir.file("started")});
  ASSERT_GT(pid, 0);
  // The file is complete only when the child has ended, so the wait comes before the read.
  EXPECT_TRUE(plat::wait_program(pid).succeeded());
  EXPECT_EQ(read_file(dir.file("started")), "added value|/replaced/home");

  EXPECT_EQ(std::getenv("M513_OVERLAY_PROBE"), nullptr);
  EXPECT_EQ(std::string(std::getenv("HOME")), home_before);
  EXPECT_EQ(plat::child_env("HOME"), "/replaced/home");
  EXPECT_EQ(plat::child_env("M513_NOT_SET_ANYWHERE"), std::nullopt);
}

TEST_F(ChildEnvironment, NamesCompareExactlyAndABadNameChangesNothing) {
  ASSERT_TRUE(plat::set_child_variable("M513_CASE", "upper"));
  ASSERT_TRUE(plat::set_child_variable("m513_case", "lower"));
  ASSERT_TRUE(plat::set_child_variable("M513_CASE", "again"));
  for (const char* bad : {"", "A=B", "=X"}) EXPECT_FALSE(plat::set_child_variable(bad, "v")) << bad;
  // The length is given because a view made from the bare literal would stop at the NUL and hold
  // just "a".
  EXPECT_FALSE(plat::set_child_variable("M513_NUL", std::string_view("a\0b", 3)));
  plat::ChildEnvironment env;
  int upper = 0, lower = 0;
  for (const std::string& e : env.entries()) {
    // Each match adds 1, so a total of 1 shows that the second set of M513_CASE replaced the first
    // and left no duplicate entry.
    upper += e == "M513_CASE=again";
    lower += e == "m513_case=lower";
    EXPECT_NE(e.rfind("A=B", 0), 0u);
    EXPECT_NE(e.rfind("M513_NUL", 0), 0u);
  }
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 1);
  // The block ends with a null pointer right after the last entry, as the exec calls require.
  EXPECT_EQ(env.block()[env.entries().size()], nullptr);
}

// A removed variable is gone from the child even where this process has
// it, and comes back when it is set again.
TEST_F(ChildEnvironment, ARemovedVariableIsLeftOutUntilItIsSetAgain) {
  ASSERT_NE(std::getenv("HOME"), nullptr);
  ASSERT_TRUE(plat::remove_child_variable("HOME"));
  ASSERT_TRUE(plat::remove_child_variable("M513_NEVER_SET"));
  EXPECT_FALSE(plat::remove_child_variable("A=B"));
  // The form without a colon gives "unset" only for a missing variable; one set to an empty text
  // would print nothing, so removed and empty are told apart.
  const std::string script = "printf '%s|%s' \"${HOME-unset}\" \"${M513_NEVER_SET-unset}\"";
  std::string output;
  ASSERT_TRUE(plat::run_program("/bin/sh", {"sh", "-c", script}, &output).succeeded());
  EXPECT_EQ(output, "unset|unset");
  EXPECT_EQ(plat::child_env("HOME"), std::nullopt);
  EXPECT_EQ(plat::child_variable("HOME"), std::nullopt);
  EXPECT_NE(std::getenv("HOME"), nullptr);
  ASSERT_TRUE(plat::set_child_variable("HOME", "/back"));
  output.clear();
  ASSERT_TRUE(plat::run_program("/bin/sh", {"sh", "-c", script}, &output).succeeded());
  EXPECT_EQ(output, "/back|unset");
}

// A program started by name is looked up along the PATH the child gets.
TEST_F(ChildEnvironment, ASearchedNameFollowsTheOverlayPath) {
  plat_test::TestDir dir;
  const std::string tool = dir.file("m513-overlay-tool");
  {
    // The inner block closes the stream before the start: the script is then flushed to disk, and
    // Linux refuses to execute a file still open for writing (ETXTBSY).
    std::ofstream out(tool);
    out << "#!/bin/sh\nexit 7\n";
  }
  ASSERT_EQ(::chmod(tool.c_str(), 0755), 0);
  plat::SpawnRequest request;
  request.program = "m513-overlay-tool";
  request.search_path = true;
  EXPECT_EQ(plat::program_file(request), std::nullopt);
  ASSERT_TRUE(plat::set_child_variable("PATH", dir.path() + ":/bin:/usr/bin"));
  EXPECT_EQ(plat::program_file(request), tool);
  const plat::ProgramEnd end = plat::run_program(request);
  EXPECT_EQ(end.how, plat::ProgramEnd::How::kExited);
  // The script's own exit code shows that this file ran.
  EXPECT_EQ(end.value, 7);
}

}  // namespace
