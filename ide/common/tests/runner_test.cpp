#include "ide/common/runner/cmd_runner.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ide/manager/util/line_splitter.h"
#include "platform/child_environment.h"
#include "platform/named_event.h"
#include "platform/tests/test_dir.h"

namespace {

using Lines = std::vector<std::string>;

std::string tool() {
  std::string text = "\"";
  text += M513_TEST_TOOL;
  text += "\" ";
  return text;
}

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    runner.set_launcher_dir(M513_LAUNCHER_DIR);
    runner.set_display([this](const std::string& line) {
      shown.push_back(line);
      if (on_line) on_line(line);
    });
    runner.set_pump([this] { ++pumps; });
  }
  void TearDown() override { plat::clear_child_variables(); }

  int run(const std::string& arguments, const std::string& file = "", bool show = true) {
    return runner.Run(tool() + arguments, file, show);
  }

  cmn::CCmdRunner runner;
  Lines shown;
  std::function<void(const std::string&)> on_line;
  int pumps = 0;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each argument of "write" is one write(2) of the tool, so the splitter
// sees the text in the pieces the cases give.
TEST_F(Runner, LinesEndAtLineFeedsWhateverPiecesTheyComeIn) {
  struct Case {
    const char* arguments;
    Lines lines;
  } cases[] = {
      {"write a b c \\r \\n d e f", {"abc\r\n", "def"}},
      {"write x\\r \\ny", {"x\r\n", "y"}},
      {"write one\\ntwo\\n three\\n", {"one\r\n", "two\r\n", "three\r\n"}},
      {"write a\\rb\\r\\n", {"a\rb\r\n"}},
      // A NUL ends the text of its read; the next read goes on.
      {"write ab\\0cd\\n ef\\n", {"abef\r\n"}},
  };
  for (const Case& c : cases) {
    shown.clear();
    EXPECT_EQ(run(c.arguments), 0) << c.arguments;
    EXPECT_EQ(shown, c.lines) << c.arguments;
  }
  EXPECT_GT(pumps, 0) << "the IDE's events are served while the tool runs";
}

// A line ending in a bare LF is shown while the tool still runs; Stop
// reaches it as Ctrl-C and the signal's code comes back; the runner then
// starts the next run as usual.
TEST_F(Runner, StopEndsARunningToolAndTheNextRunStartsNormally) {
  runner.Stop();  // before any run: nothing to stop
  bool refused_second = false;
  on_line = [&](const std::string& line) {
    if (line == "ready\r\n") {
      refused_second = runner.Run(tool() + "exit 0", "", true) == -1;
      runner.Stop();
    }
  };
  EXPECT_EQ(run("hang"), 128 + SIGINT);
  EXPECT_TRUE(refused_second) << "a run asked for during a run starts nothing";
  EXPECT_EQ(shown, Lines{"ready\r\n"});
  on_line = nullptr;
  shown.clear();
  EXPECT_EQ(run("write after\\n"), 0);
  EXPECT_EQ(shown, Lines{"after\r\n"});
}

// Each runner stops only its own tools: another program's Stop (or
// another test's, run at the same time) leaves this run alone.
TEST_F(Runner, AnotherRunnersStopLeavesThisRunsToolAlone) {
  cmn::CCmdRunner other;
  other.set_launcher_dir(M513_LAUNCHER_DIR);
  ASSERT_EQ(other.Run(tool() + "exit 0", "", false), 0);
  on_line = [&](const std::string& line) {
    if (line == "a\r\n") other.Stop();
  };
  EXPECT_EQ(run("write a\\n b\\n"), 0);
  EXPECT_EQ(shown, (Lines{"a\r\n", "b\r\n"}));
}

// A run's event is made new for it and goes at its end: events left
// behind under the names this process would take (by a program that died
// with this process id, maybe another user's, which could not be opened)
// are not taken, and a run leaves none behind.
TEST_F(Runner, EachRunHasAnEventOfItsOwnAndLeavesNoneBehind) {
  std::vector<std::string> left;
  for (int n = 0; n < 200; ++n) {
    left.push_back(std::string(cmn::kAbortEventName) + "." + std::to_string(::getpid()) + "." + std::to_string(n));
    // Set, and not to be opened by its owner (root passes over the mode).
    const std::string path = "/dev/shm/sem" + plat::event_semaphore_name(left.back()).replace(0, 1, ".");
    if (auto e = plat::NamedEvent::create(left.back())) e->set();
    ::chmod(path.c_str(), 0);
  }
  for (int round = 0; round < 2; ++round) {
    shown.clear();
    EXPECT_EQ(run("env M513_ABORT_EVENT"), 0);
    ASSERT_EQ(shown.size(), 1u);
    const std::string name = shown[0].substr(0, shown[0].find('\r'));
    EXPECT_NE(name, "unset") << "the tool is told an event";
    EXPECT_EQ(std::find(left.begin(), left.end(), name), left.end()) << name << " was left behind by another";
    EXPECT_EQ(plat::NamedEvent::open(name), nullptr) << name << " is still there after the run";
  }
  for (const std::string& name : left) plat::NamedEvent::unlink(name);
}

// A name that stands for no regular file (a FIFO, a folder) is no output
// file: it stays as it was, and the output goes to the window, as for a
// file that cannot be made.
TEST_F(Runner, AnOutputNameThatIsNoFileStaysAndTheWindowGetsTheOutput) {
  plat_test::TestDir dir;
  const std::string fifo = dir.file("fifo"), folder = dir.file("folder");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  for (const std::string& name : {fifo, folder}) {
    shown.clear();
    EXPECT_EQ(run("write shown\\n", name), 0) << name;
    EXPECT_EQ(shown, Lines{"shown\r\n"}) << name;
    struct stat st {};
    ASSERT_EQ(::lstat(name.c_str(), &st), 0) << name;
    EXPECT_TRUE(name == fifo ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode)) << name << " was replaced";
  }
  size_t names = 0;
  if (DIR* d = ::opendir(dir.path().c_str())) {
    while (const dirent* e = ::readdir(d)) names += e->d_name[0] != '.';
    ::closedir(d);
  }
  EXPECT_EQ(names, 2u) << "no work file is left";
}

TEST_F(Runner, TheToolsExitCodeComesBack) {
  EXPECT_EQ(run("exit 7"), 7);
  EXPECT_EQ(runner.Run("/nonexistent/tool", "", true), 255) << "the launcher could not start it";
  EXPECT_FALSE(runner.running());
}

TEST_F(Runner, ArgumentsReachTheToolAsTheCommandTextGroupsThem) {
  EXPECT_EQ(run("args \"a b\" C:\\dir\\ \"\" $HOME;* \"unclosed rest"), 0);
  EXPECT_EQ(shown, (Lines{"<a b>\r\n", "<C:\\dir\\>\r\n", "<>\r\n", "<$HOME;*>\r\n", "<unclosed rest>\r\n"}));
}

TEST_F(Runner, TheToolSeesTheOverlayAndTheIdeDoesNot) {
  ASSERT_TRUE(plat::set_child_variable("M513_RUNNER_PROBE", "seen"));
  EXPECT_EQ(run("env M513_RUNNER_PROBE"), 0);
  EXPECT_EQ(shown, Lines{"seen\r\n"});
  EXPECT_EQ(std::getenv("M513_RUNNER_PROBE"), nullptr);
}

TEST_F(Runner, AnOutputFileGetsTheBytesExactlyAndTheWindowNothing) {
  plat_test::TestDir dir;
  const std::string file = dir.file("out.txt");
  EXPECT_EQ(run("write a\\0b\\r\\n c\\n", file), 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(read_file(file), std::string("a\0b\r\nc\n", 7));
  // A folder that is not there: the output goes to the window.
  EXPECT_EQ(run("write shown\\n", dir.file("missing/out.txt")), 0);
  EXPECT_EQ(shown, Lines{"shown\r\n"});
}

TEST_F(Runner, TheLauncherIsFoundBesideTheIdeElseOnThePath) {
  plat_test::TestDir empty;
  runner.set_launcher_dir(empty.path());
  const char* path = std::getenv("PATH");
  ASSERT_TRUE(plat::set_child_variable("PATH", std::string(M513_LAUNCHER_DIR) + ":" + (path ? path : "")));
  EXPECT_EQ(run("write on-path\\n"), 0);
  EXPECT_EQ(shown, Lines{"on-path\r\n"});

  shown.clear();
  ASSERT_TRUE(plat::set_child_variable("PATH", empty.path()));
  EXPECT_EQ(run("write never\\n"), -1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("UxoTee"), std::string::npos) << shown[0];
}

// Megabytes without a line end come in bounded pieces, all of them.
TEST_F(Runner, AToolWritingWithoutLineEndsIsShownInBoundedPieces) {
  constexpr size_t kSize = 20 * 1000 * 1000;
  EXPECT_EQ(run("fill " + std::to_string(kSize)), 0);
  size_t total = 0, longest = 0;
  for (const std::string& s : shown) {
    total += s.size();
    longest = std::max(longest, s.size());
  }
  EXPECT_EQ(total, kSize);
  EXPECT_LE(longest, ManLineSplitter::kLongLine);
}

}  // namespace
