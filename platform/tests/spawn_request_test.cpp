#include "platform/spawn_request.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/tests/test_dir.h"

namespace {

using How = plat::ProgramEnd::How;

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// PATH for the length of a test.
class PathSetting {
 public:
  explicit PathSetting(const std::string& value) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", value.c_str(), 1);
  }
  ~PathSetting() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

void write_script(const plat_test::TestDir& dir, const std::string& name, const std::string& body, mode_t mode) {
  dir.write(name, "#!/bin/sh\n" + body);
  chmod(dir.file(name).c_str(), mode);
}

TEST(SpawnRequest, BareNamesAreLookedUpOnPathInOrder) {
  plat_test::TestDir a, b;
  write_script(a, "tool", "exit 4\n", 0644);  // not executable: passed over
  write_script(b, "tool", "exit 5\n", 0755);
  mkdir(a.file("dir").c_str(), 0755);  // a folder of the name is no program
  write_script(b, "dir", "exit 6\n", 0755);
  PathSetting path(a.path() + ":" + b.path());
  struct Case {
    std::string program;
    bool search;
    How how;
    int value;
  } cases[] = {
      {"tool", true, How::kExited, 5},
      {"dir", true, How::kExited, 6},
      {"tool", false, How::kNotStarted, 0},  // a bare name without the search is a path
      {"missing", true, How::kNotStarted, ENOENT},
      {b.file("tool"), true, How::kExited, 5},  // a name with '/' is never searched
  };
  for (const Case& c : cases) {
    plat::SpawnRequest r;
    r.program = c.program;
    r.search_path = c.search;
    const plat::ProgramEnd end = plat::run_program(r);
    EXPECT_EQ(end.how, c.how) << c.program;
    if (c.value != 0 || c.how == How::kExited) {
      EXPECT_EQ(end.value, c.value) << c.program;
    }
  }
}

TEST(SpawnRequest, StandardOutputGoesToTheCallersDescriptor) {
  plat_test::TestDir dir;
  const std::string out = dir.file("out");
  const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  plat::SpawnRequest r;
  r.program = "/bin/sh";
  r.args = {"sh", "-c", "printf 'a b\\n'; printf '%s\\n' \"$1\"", "sh", "x y"};
  r.stdout_fd = fd;
  EXPECT_TRUE(plat::run_program(r).succeeded());
  ::close(fd);
  EXPECT_EQ(read_all(out), "a b\nx y\n");
}

TEST(SpawnRequest, TheChildLeadsOrJoinsTheGroupAsked) {
  plat_test::TestDir dir;
  const std::string out = dir.file("groups");
  plat::SpawnRequest r;
  r.program = "/bin/sh";
  // The child's own pid and its group (the fifth field of its stat).
  r.args = {"sh", "-c", "read -r pid comm state ppid group rest < /proc/$$/stat; echo $pid $group >> \"$0\"", out};
  r.process_group = plat::SpawnRequest::kOwnGroup;
  ASSERT_TRUE(plat::run_program(r).succeeded());
  r.process_group = plat::SpawnRequest::kInherit;
  ASSERT_TRUE(plat::run_program(r).succeeded());
  std::istringstream lines(read_all(out));
  long pid1 = 0, group1 = 0, pid2 = 0, group2 = 0;
  lines >> pid1 >> group1 >> pid2 >> group2;
  EXPECT_EQ(pid1, group1);
  EXPECT_EQ(group2, static_cast<long>(getpgrp()));
  EXPECT_NE(pid2, group2);
}

TEST(SpawnRequest, StartReturnsAtOnceAndTheWaitTellsTheSignal) {
  plat::SpawnRequest r;
  r.program = "/bin/sleep";
  r.args = {"sleep", "30"};
  int error = -1;
  const pid_t pid = plat::start_program(r, &error);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(error, 0);
  ::kill(pid, SIGTERM);
  const plat::ProgramEnd end = plat::wait_program(pid);
  EXPECT_EQ(end.how, How::kSignalled);
  EXPECT_EQ(end.value, SIGTERM);
}

}  // namespace
