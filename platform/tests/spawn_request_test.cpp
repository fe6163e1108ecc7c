/*
 * Runs small real programs, most of them shell one-liners, through the plat calls and judges them
 * by their plat::ProgramEnd, their output and what /proc says of them. run_program goes from start
 * to end in one call; start_program hands back a pid, whose end wait_program must then take.
 * Output comes back through a file or pipe given as stdout_fd, or piece by piece through a
 * callback. What would change this process for later tests is undone or kept in a forked child:
 * PATH is put back by a guard object, and signal handlers are installed only after a fork.
 */
#include "platform/spawn_request.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/signals.h"
#include "platform/tests/test_dir.h"

namespace {

using How = plat::ProgramEnd::How;

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison in the caller.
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
    // The value is copied into a string at once, because the setenv below may invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", value.c_str(), 1);
  }
  ~PathSetting() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

void write_script(const plat_test::TestDir& dir, const std::string& name, const std::string& body, mode_t mode) {
  dir.write(name, "#!/bin/sh\n" + body);
  // chmod sets the mode exactly as given; a mode passed at creation would be narrowed by the
  // umask.
  chmod(dir.file(name).c_str(), mode);
}

// Folder a stands before b on PATH and holds an unusable entry for both names, so a lookup that
// stopped at the first match would fail. The exit codes tell which file ran: 5 and 6 can come only
// from b.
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
    // A value of 0 beside kNotStarted means that the error number is left open for that case; for
    // kExited 0 would be a real status and is compared.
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
  // The words after the script become $0 and $1, so "x y" is $1 and must arrive as one argument
  // with its space.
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
  // The same request runs twice, first leading its own group and then inheriting one; the script
  // appends, so both runs leave their line in the one file.
  r.process_group = plat::SpawnRequest::kOwnGroup;
  ASSERT_TRUE(plat::run_program(r).succeeded());
  r.process_group = plat::SpawnRequest::kInherit;
  ASSERT_TRUE(plat::run_program(r).succeeded());
  std::istringstream lines(read_all(out));
  long pid1 = 0, group1 = 0, pid2 = 0, group2 = 0;
  lines >> pid1 >> group1 >> pid2 >> group2;
  // A group's id is its leader's pid, so equal numbers show that the first child leads. The second
  // has this process's group and a pid of its own.
  EXPECT_EQ(pid1, group1);
  EXPECT_EQ(group2, static_cast<long>(getpgrp()));
  EXPECT_NE(pid2, group2);
}

TEST(SpawnRequest, StartReturnsAtOnceAndTheWaitTellsTheSignal) {
  plat::SpawnRequest r;
  r.program = "/bin/sleep";
  r.args = {"sleep", "30"};
  // Starts at -1 so that the 0 expected below proves start_program wrote it.
  int error = -1;
  const pid_t pid = plat::start_program(r, &error);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(error, 0);
  ::kill(pid, SIGTERM);
  const plat::ProgramEnd end = plat::wait_program(pid);
  EXPECT_EQ(end.how, How::kSignalled);
  EXPECT_EQ(end.value, SIGTERM);
}

// Until its end is taken the ended child keeps its id and its group's:
// what is done to the group's rest by that id reaches no other program.
TEST(SpawnRequest, AnEndSeenIsNotTakenUntilTheWait) {
  plat::SpawnRequest r;
  r.program = "/bin/sh";
  r.args = {"sh", "-c", "exit 7"};
  r.process_group = plat::SpawnRequest::kOwnGroup;
  int error = 0;
  const pid_t pid = plat::start_program(r, &error);
  ASSERT_GT(pid, 0) << error;
  // Returns once the child has ended but leaves it a zombie, which the state 'Z' below confirms.
  ASSERT_TRUE(plat::wait_ended(pid));
  const auto state = [pid] {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state letter follows the command name, which stands in parentheses and may itself hold
    // spaces or ')', hence the search from the right. In "123 (sh) Z 1" the last ')' is at 7 and
    // the state at 9. With no such process the line stays empty and the result is '?'.
    const size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
  };
  EXPECT_EQ(state(), 'Z');
  // Signal 0 sends nothing and only checks that the target exists; the negative pid names the
  // whole group.
  EXPECT_EQ(::kill(-pid, 0), 0) << "the group's id is still this child's";
  EXPECT_TRUE(plat::wait_ended(pid)) << "seen again";
  const plat::ProgramEnd end = plat::wait_program(pid);
  EXPECT_EQ(end.how, How::kExited);
  EXPECT_EQ(end.value, 7);
  EXPECT_EQ(state(), '?') << "taken";
  EXPECT_FALSE(plat::wait_ended(pid));
}

// A child of its own group gets the signals this program catches while it
// waits, and afterwards nothing is passed on: a started and a waited child
// alike (the picker's way).
TEST(SpawnRequest, OwnGroupTakesTheSignalsCaughtUntilItsEnd) {
  // The handlers and the raised flag live in this forked child alone. It cannot report through the
  // test macros, so each failed step leaves with its own exit code, which the parent reads.
  const pid_t tester = fork();
  ASSERT_GE(tester, 0);
  if (tester == 0) {
    static volatile std::sig_atomic_t flag = 0;
    plat::SignalSetup setup;
    setup.abort_flag = &flag;
    plat::install_signals(setup);
    plat::SpawnRequest r;
    r.program = "/bin/sleep";
    r.args = {"sleep", "10"};
    r.process_group = plat::SpawnRequest::kOwnGroup;
    const auto start = std::chrono::steady_clock::now();
    std::thread signaller([] {
      // Leaves run_program time to start the sleep and be waiting when the signal comes.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      kill(getpid(), SIGTERM);
    });
    const plat::ProgramEnd end = plat::run_program(r);
    signaller.join();
    if (end.how != How::kSignalled || end.value != SIGTERM) _exit(10);
    // Well under the sleep's ten seconds, so only a signal passed on promptly gets by.
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) _exit(11);
    // Caught before the start: the child ends at once.
    int error = 0;
    // Nothing has cleared flag since the first signal, so this start meets an abort already
    // requested.
    const pid_t late = plat::start_program(r, &error);
    if (late < 0) _exit(12);
    const plat::ProgramEnd at_once = plat::wait_program(late);
    if (at_once.how != How::kSignalled || at_once.value != SIGTERM) _exit(13);
    // A child of this program's group after them is not signalled.
    flag = 0;
    r.process_group = plat::SpawnRequest::kInherit;
    // The signal at 50 ms falls within these 300 ms. It is sent to this process only, not to the
    // group, so it could reach the sleep only by being passed on.
    r.args = {"sleep", "0.3"};
    std::thread again([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      kill(getpid(), SIGTERM);
    });
    const plat::ProgramEnd inherited = plat::run_program(r);
    again.join();
    if (!inherited.succeeded()) _exit(14);
    // _exit leaves without running the exit handlers and buffer flushes copied from the parent
    // test process.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(tester, &status, 0), tester);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "10: not passed on, 11: too late, 12-13: one caught before the start, 14: still passed on after";
}

}  // namespace

namespace {

std::string output_of(const plat::SpawnRequest& r, plat::ProgramEnd* end = nullptr) {
  std::string all;
  // Each piece is appended, and so copied, within the callback; the view is not kept.
  const plat::ProgramEnd e = plat::run_with_output(r, [&all](std::string_view p) { all += p; });
  if (end) *end = e;
  return all;
}

plat::SpawnRequest shell(const std::string& script) {
  plat::SpawnRequest r;
  r.program = "/bin/sh";
  r.args = {"sh", "-c", script};
  return r;
}

}  // namespace

TEST(SpawnRequest, WorkingFolderIsTheChildsAlone) {
  plat_test::TestDir dir;
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  plat::SpawnRequest r = shell("pwd");
  r.working_folder = dir.path();
  char real[4096];
  // The shell prints the folder's resolved path, so links in the temporary path are resolved here
  // too.
  ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
  EXPECT_EQ(output_of(r), std::string(real) + "\n");
  char after[4096];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(before, after);

  // /bin/sh itself exists, so ENOENT here comes from the folder: a child that cannot enter it is
  // reported as not started.
  r.working_folder = dir.file("missing");
  plat::ProgramEnd end;
  output_of(r, &end);
  EXPECT_EQ(end.how, How::kNotStarted);
  EXPECT_EQ(end.value, ENOENT);
}

TEST(SpawnRequest, EnvironmentReplacesTheWholeBlockForTheChild) {
  plat::SpawnRequest r = shell("echo \"[$ONLY_HERE][$HOME]\"");
  // HOME is not in this block, so it expands to nothing and the second pair of brackets stays
  // empty.
  r.environment = std::vector<std::string>{"ONLY_HERE=a b"};
  EXPECT_EQ(output_of(r), "[a b][]\n");
  EXPECT_EQ(std::getenv("ONLY_HERE"), nullptr);
  // A bare name is searched in the PATH of the given block.
  plat_test::TestDir dir;
  write_script(dir, "only-here-tool", "echo found\n", 0755);
  plat::SpawnRequest t;
  t.program = "only-here-tool";
  t.search_path = true;
  t.environment = std::vector<std::string>{"PATH=" + dir.path()};
  EXPECT_EQ(output_of(t), "found\n");
}

TEST(SpawnRequest, StandardErrorFollowsStandardOutputInOrder) {
  EXPECT_EQ(output_of(shell("echo one; echo two >&2; echo three")), "one\ntwo\nthree\n");
}

// A piece ends after a newline, at max bytes or at the end of the output, whichever comes first.
// With max 3, "abcdefg" comes as "abc", "def" and "g"; no output gives no piece at all.
TEST(SpawnRequest, PiecesAreWholeLinesAndBoundedTails) {
  struct Case {
    const char* script;
    size_t max;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"printf 'a\\nbc\\n'", 64, {"a\n", "bc\n"}},
      {"printf 'a\\nrest'", 64, {"a\n", "rest"}},
      {"printf 'abcdefg'", 3, {"abc", "def", "g"}},
      {"true", 64, {}},
  };
  for (const Case& c : cases) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    plat::SpawnRequest r = shell(c.script);
    r.stdout_fd = fds[1];
    int error = 0;
    const pid_t pid = plat::start_program(r, &error);
    ASSERT_GT(pid, 0);
    // This process's copy of the write end must go before the reading starts, or the pipe would
    // never report its end and read_pieces would wait for ever.
    close(fds[1]);
    std::vector<std::string> got;
    EXPECT_EQ(plat::read_pieces(fds[0], [&got](std::string_view p) { got.emplace_back(p); }, c.max), 0);
    close(fds[0]);
    plat::wait_program(pid);
    EXPECT_EQ(got, c.pieces) << c.script;
  }
}
