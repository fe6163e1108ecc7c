// Sources compiled side by side: real stand-in compilers (shell scripts)
// that end in an order of the test's choosing, so a test sees that the
// lines still come in member order, that a stopping result starts no
// further source, and that an abort ends every tool running.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/util/line_splitter.h"

namespace {

namespace fs = std::filesystem;

// Runs up to four tools at once; the tools' lines are kept with the
// engine's, those of standard error marked. paint stands for the events a
// window host serves while the build waits.
class ParallelHost : public RecordingHost {
 public:
  int parallel_jobs() override { return slots; }
  void tool_line(std::string_view line, int error) override {
    output_line((error ? "[err] " : "") + std::string(line));
  }
  bool tool_streams_apart() override { return apart; }
  void dispatch_paint() override {
    if (paint) paint();
  }
  int slots = 4;
  bool apart = true;
  std::function<void()> paint;
};

// The compiler's stand-in: "started NAME" into the scratch folder's
// starts file, a line on each output stream, half an object, then what
// the source's own script says (empty: nothing), then its exit code.
constexpr const char* kCompiler = R"sh(#!/bin/sh
PATH=/usr/bin:/bin
for a in "$@"; do case $a in *.c) src=$a;; esac; done
name=$(basename "$src" .c)
prev=""; for a in "$@"; do [ "$prev" = -o ] && obj=$a; prev=$a; done
cd "$(dirname "$0")/.."
echo "started $name" >> starts
echo $$ > "$name.pid"
echo "out $name"
echo "err $name" >&2
printf x > "$obj"
[ -f "$name.sh" ] && . "./$name.sh"
exit "$(cat "$name.code" 2> /dev/null || echo 0)"
)sh";

class ParallelBuildTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManInstallProjectFileReader();
    const std::string bin = mkdir("bin");
    write("bin/qcc513s", kCompiler);
    for (const char* t : {"qlnk513s", "qasm513s"}) write(std::string("bin/") + t, "#!/bin/sh\n");
    for (const char* t : {"qcc513s", "qlnk513s", "qasm513s"}) fs::permissions(bin + "/" + t, fs::perms::owner_all);
    ManGetSettings()->SetEnvVar({"PATH", bin});
    w = open_workspace();
    project = w->CreateProject(new_project("app.prj"));
    ASSERT_NE(project, nullptr);
    for (const char* s : {"a.c", "b.c", "c.c", "d.c"}) {
      const std::string path = project->GetFolder() + s;
      write(path.substr(dir.size()), "int x;\n");
      ASSERT_NE(ManAddMember(*project, path, 0, nullptr), nullptr);
    }
    w->SetActiveProject(project);
  }

  // What a source's stand-in does before it ends, and its exit code.
  void script(const std::string& name, const std::string& text, int code = 0) {
    write(name + ".sh", text + "\n");
    write(name + ".code", std::to_string(code));
  }
  // A shell wait of at most ten seconds.
  static std::string until(const std::string& condition) {
    return "i=0; until " + condition + "; do i=$((i + 1)); [ $i -gt 500 ] && break; sleep 0.02; done";
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& l : host.lines) out.push_back(l.text);
    return out;
  }
  std::vector<std::string> started() const {
    std::vector<std::string> out;
    std::istringstream in(read(dir + "starts"));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  std::string object(const std::string& name) const {
    return project->GetCurrentConfig()->GetObjectFolder(1) + name + ".obj";
  }

  ParallelHost host;
  CManWorkspace* w = nullptr;
  CManProject* project = nullptr;
};

TEST_F(ParallelBuildTest, LinesComeInMemberOrderWhateverOrderTheToolsEndIn) {
  // The tools end in the reverse order: d, c, b, a. Each fails unless the
  // next one ended first, so one tool at a time cannot pass.
  script("a", until("[ -e b.done ]") + "; [ -e b.done ] || exit 3");
  script("b", until("[ -e c.done ]") + "; [ -e c.done ] || exit 3; touch b.done");
  script("c", until("[ -e d.done ]") + "; [ -e d.done ] || exit 3; touch c.done");
  script("d", "touch d.done");
  EXPECT_EQ(ManBuild(), 0);
  const std::vector<std::string> lines = texts();
  const std::vector<std::string> expected = {
      "Starting the build...",
      "--------------------Configuration: app.prj - Debug--------------------",
      "a.c", "out a", "[err] err a", "b.c", "out b", "[err] err b",
      "c.c", "out c", "[err] err c", "d.c", "out d", "[err] err d", "Linking..."};
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  EXPECT_EQ(lines[lines.size() - 2], "No errors were detected.");
}

// A host that shows both streams alike gets a tool's lines in the order
// the tool wrote them, whichever stream each came on.
TEST_F(ParallelBuildTest, LinesOfBothStreamsKeepTheOrderTheToolWroteThem) {
  host.apart = false;
  for (const char* name : {"a", "b", "c", "d"}) script(name, "echo one; echo two >&2; echo three; echo four >&2");
  EXPECT_EQ(ManBuild(), 0);
  const std::vector<std::string> lines = texts();
  const std::vector<std::string> expected = {"a.c", "out a", "err a", "one", "two", "three", "four", "b.c"};
  const auto a = std::find(lines.begin(), lines.end(), "a.c");
  ASSERT_LE(expected.size(), static_cast<size_t>(lines.end() - a));
  EXPECT_EQ(std::vector<std::string>(a, a + expected.size()), expected);
}

// A tool writing without line ends is taken in bounded pieces, all of it.
TEST_F(ParallelBuildTest, OutputWithoutLineEndsComesInBoundedPieces) {
  constexpr size_t kSize = 300000;
  script("a", "head -c " + std::to_string(kSize) + " /dev/zero | tr '\\0' x");
  EXPECT_EQ(ManBuild(), 0);
  size_t total = 0, longest = 0;
  for (const std::string& line : texts())
    if (line.find_first_not_of('x') == std::string::npos) {
      total += line.size();
      longest = std::max(longest, line.size());
    }
  EXPECT_EQ(total, kSize);
  EXPECT_LE(longest, ManLineSplitter::kLongLine);
}

TEST_F(ParallelBuildTest, AStoppingResultStartsNoFurtherSourceAndWins) {
  // b fails fatally at once; a ends only once b is gone, so by then the
  // engine knows of the failure. Two at a time: c and d never start.
  host.slots = 2;
  script("b", "", 3);
  const std::string b_ended = "[ -s b.pid ] && ! kill -0 $(cat b.pid) 2> /dev/null";
  script("a", until(b_ended) + "; " + b_ended + " || exit 3");
  EXPECT_EQ(ManBuild(), 3);
  EXPECT_EQ(started().size(), 2u);
  const std::vector<std::string> lines = texts();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "c.c"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Linking..."), 0);
  EXPECT_EQ(lines[lines.size() - 2], "A fatal error was detected.");
  EXPECT_TRUE(fs::exists(object("a"))) << "a's object is whole";
  EXPECT_FALSE(fs::exists(object("b"))) << "the fatal compile's half object was left";

  // With errors below the level every source compiles and nothing links;
  // the failed source's half object goes.
  fs::remove(dir + "starts");
  script("a", "");
  script("b", "", 2);
  host.lines.clear();
  EXPECT_EQ(ManBuild(), 2);
  EXPECT_EQ(started().size(), 4u);
  const std::vector<std::string> again = texts();
  EXPECT_EQ(std::count(again.begin(), again.end(), "Linking..."), 0);
  EXPECT_FALSE(fs::exists(object("b")));
}

TEST_F(ParallelBuildTest, AnAbortEndsEveryToolRunningAndStartsNoOther) {
  host.slots = 2;
  script("a", "exec sleep 20");
  script("b", "exec sleep 20");
  // The Abort command is pressed while the build waits for its tools, on
  // the build's own thread, as a window host serves it: at the second
  // pass once both run (the member loop's own pass comes once at most
  // before the wait for a free slot).
  int passes = 0;
  host.paint = [this, &passes] {
    if (started().size() == 2 && ++passes == 2) ManAbort();
  };
  const auto start = std::chrono::steady_clock::now();
  const int result = ManBuild();
  host.paint = nullptr;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(result, 128 + SIGINT) << "the first source's tool's own end";
  EXPECT_EQ(started().size(), 2u);
  const std::vector<std::string> lines = texts();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Aborting the processing..."), lines.end());
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"------------------------------", "Ended.", "------------------------------"}));
  EXPECT_FALSE(fs::exists(object("a")));
  EXPECT_FALSE(fs::exists(object("b")));
}

// A host that takes no stop signal itself (the IDE, hqrun): SIGTERM during
// a build ends the tools first, removes what they were writing, then ends
// the program with the signal, one tool at a time and two at once.
TEST_F(ParallelBuildTest, AStopSignalEndsTheToolsThenTheProgram) {
  script("a", "exec sleep 20");
  script("b", "exec sleep 20");
  for (int slots : {1, 2}) {
    SCOPED_TRACE(testing::Message() << slots << " at once");
    fs::remove(dir + "starts");
    host.slots = slots;
    EXPECT_EXIT(
        {
          std::thread stop([this, slots] {
            for (int i = 0; i < 500 && started().size() < static_cast<size_t>(slots); ++i)
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ::kill(::getpid(), SIGTERM);
          });
          ManBuild();
          stop.join();
          std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(started().size(), static_cast<size_t>(slots));
    for (const char* name : {"a", "b"}) {
      const std::string pid = read(dir + name + ".pid");
      if (!pid.empty()) {
        EXPECT_NE(::kill(std::stoi(pid), 0), 0) << name << "'s tool kept running";
      }
      EXPECT_FALSE(fs::exists(object(name)));
    }
    fs::remove(dir + "a.pid");
    fs::remove(dir + "b.pid");
  }
}

}  // namespace
