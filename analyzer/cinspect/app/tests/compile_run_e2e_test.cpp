// The compile run against the suite's own qcc513s on a small project.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/compile_run.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/tests/test_store.h"
#include "analyzer/cinspect/options/family_defaults.h"
#include "analyzer/cinspect/options/switches.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;

// The interface thread as the test plays it: posted calls wait in a
// queue until the test runs them.
struct Queue {
  // Guards calls, which the worker fills through post() while the test thread empties it.
  std::mutex m;
  std::condition_variable cv;
  std::deque<std::function<void()>> calls;
  void post(std::function<void()> f) {
    {
      std::lock_guard<std::mutex> lock(m);
      calls.push_back(std::move(f));
    }
    // Notifies after the inner block has released the lock, so the woken thread does not have to
    // wait for it.
    cv.notify_one();
  }
  // Runs posted calls until done() holds (false after a minute).
  bool run_until(const std::function<bool()>& done) {
    // One deadline covers the whole wait and is not renewed for each call. It is tested only while
    // waiting for a call, so it does not interrupt a call that is already running.
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
      std::unique_lock<std::mutex> lock(m);
      // done() is looked at between calls only. A condition that became true without a posted call
      // would not wake this wait.
      if (!cv.wait_until(lock, end, [this] { return !calls.empty(); })) return false;
      std::function<void()> f = std::move(calls.front());
      calls.pop_front();
      // The lock has to be dropped before f() runs. The worker can then go on posting, and f may
      // post too; with the plain mutex still held, such a post would block for good.
      lock.unlock();
      f();
    }
    return true;
  }
};

// Prepares an open project for the 513 family in a scratch folder, with the compiler taken from
// the build's own bin folder. Tests add sources, build a CompileRun from app and hooks, and pass
// it to run(). What the run reports arrives through the hooks in lines and finished.
struct CompileFixture : ::testing::Test {
  CompileFixture() : dir(m513_test::unique_dir("cinspect_compile")), app(store.store.get()) {
    register_resources();
    fs::create_directories(dir / "out");
    app.project_open = true;
    app.project.family = FAMILY_513;
    app.project.output_folder = (dir / "out").string();
    CCompOptSettings& r = app.project.options[FAMILY_513];
    // r refers to the project's own settings, so the changes below land in the project. The CPU is
    // set after the two calls that fill in defaults, and the predefined macros come last because
    // they are worked out from r and that CPU.
    r = default_settings(FAMILY_513, false);
    ResetToFamilyDefaults(r, FAMILY_513);
    // A CPU the suite's CPU information file knows.
    r.CpuTypeList = {"KQ51254"};
    r.PredefinedMacros = predefined_macros(FAMILY_513, "", r, "KQ51254");
    SetupToolEnv(app.tool_envs[FAMILY_513], FAMILY_513, "", fs::path(M513_BIN_DIR).parent_path().string(), true);
    app.option_files[FAMILY_513] = (dir / "QCC513CMP.opt").string();
    app.compilers[FAMILY_513] = std::make_unique<CCompilerData>(FAMILY_513);
    app.compilers[FAMILY_513]->Load(r, dir.string(), 0);
    // Work that the run posts is only queued here; it executes on the test thread inside
    // run_until().
    hooks.post = [this](std::function<void()> f) { queue.post(std::move(f)); };
    hooks.lines = [this](const std::vector<MessageLine>& ls) {
      for (const MessageLine& l : ls) lines.emplace_back(l.text, l.highlight);
    };
    hooks.finished = [this] { ++finished; };
  }
  ~CompileFixture() override { fs::remove_all(dir); }

  // Writes the file and adds it to the project as a source. The stream is a temporary, closed at
  // the end of its statement, so the text is on disk before a compiler reads it.
  void add_source(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    std::ofstream(p) << text;
    app.project_files.push_back(std::make_unique<CProjectFile>(p.string(), kKindSource));
  }
  void add_example(const std::string& name) {
    fs::copy_file(fs::path(M513_SOURCE_DIR) / "examples/c" / name, dir / name);
    app.project_files.push_back(std::make_unique<CProjectFile>((dir / name).string(), kKindSource));
  }
  // Returns false when the run refuses to start or does not finish within the queue's minute.
  // finished must be 0 on entry, otherwise the wait ends at once; tests that run twice reset it
  // together with lines.
  bool run(CompileRun& r) {
    if (!r.StartCompile()) return false;
    const bool ended = queue.run_until([this] { return finished > 0; });
    r.join();
    return ended;
  }
  // Joins the pieces without a separator, so a search can match text that was reported in several
  // pieces.
  std::string all_text() const {
    std::string t;
    for (const auto& [text, highlight] : lines) t += text;
    return t;
  }

  fs::path dir;
  // Declared ahead of app because app's constructor is given a pointer from it. Members are built
  // in this order and destroyed in reverse, so the store outlives app.
  ScratchStore store;
  CInspectApp app;
  Queue queue;
  CompileRun::Hooks hooks;
  std::vector<std::pair<std::string, int>> lines;
  int finished = 0;
};

TEST_F(CompileFixture, TwoExampleSourcesCompileIntoTheOutputFolder) {
  add_example("main.c");
  add_example("filter.c");
  fs::copy_file(fs::path(M513_SOURCE_DIR) / "examples/c/filter.h", dir / "filter.h");
  // The header joins the project with its own kind, next to the two sources that are expected to
  // yield an .asm and a .stk file each.
  app.project_files.push_back(std::make_unique<CProjectFile>((dir / "filter.h").string(), kKindHeader));
  CompileRun r(app, hooks);
  ASSERT_TRUE(run(r)) << all_text();
  EXPECT_EQ(app.compile_running, 0);
  const std::string text = all_text();
  EXPECT_NE(text.find("qcc513s -Tp,-msg="), std::string::npos) << text;
  EXPECT_NE(text.find((dir / "main.c").string()), std::string::npos) << text;
  EXPECT_NE(text.find((dir / "filter.c").string()), std::string::npos) << text;
  EXPECT_NE(text.find(ui::text(3346)), std::string::npos) << text;
  EXPECT_TRUE(fs::exists(dir / "out/main.asm")) << text;
  EXPECT_TRUE(fs::exists(dir / "out/filter.asm")) << text;
  EXPECT_TRUE(fs::exists(dir / "out/main.stk")) << text;
  EXPECT_TRUE(fs::exists(dir / "out/filter.stk")) << text;
  // The option file the run named holds the data's switches.
  EXPECT_TRUE(fs::exists(dir / "QCC513CMP.opt"));
}

TEST_F(CompileFixture, ADiagnosticIsHighlightedAndNamesItsLine) {
  add_source("bad.c", "int f(void)\n{\n  return x;\n}\n");
  CompileRun r(app, hooks);
  ASSERT_TRUE(run(r));
  bool found = false;
  // The undeclared x stands on the third line of the source text, hence bad.c(3). The marked piece
  // must begin with "*** " and carry highlight 1.
  for (const auto& [text, highlight] : lines)
    if (text.rfind("*** ", 0) == 0 && text.find("bad.c(3)") != std::string::npos) found = highlight == 1;
  EXPECT_TRUE(found) << all_text();
}

TEST_F(CompileFixture, StopAfterTheFirstSourceLeavesTheSecond) {
  add_source("one.c", "int one(void) { return 1; }\n");
  add_source("two.c", "int two(void) { return 2; }\n");
  // The stop comes while the first source compiles: it is asked when the
  // worker posts its first line (that source's command), before the worker
  // goes on, so a slow interface thread cannot let the second source start.
  CompileRun* run_ptr = nullptr;
  const std::thread::id ui_thread = std::this_thread::get_id();
  bool asked = false;  // the worker's alone
  // The thread comparison comes first, so the test thread never reaches asked and the flag needs
  // no lock. The call is still queued after the stop request, so no output is lost.
  hooks.post = [this, &run_ptr, &asked, ui_thread](std::function<void()> f) {
    if (std::this_thread::get_id() != ui_thread && !asked && run_ptr != nullptr) {
      asked = true;
      run_ptr->request_stop();
    }
    queue.post(std::move(f));
  };
  CompileRun r(app, hooks);
  // Set before run() starts the worker, so the hook has a valid pointer by the time the worker
  // posts.
  run_ptr = &r;
  ASSERT_TRUE(run(r));
  // The stop does not cut off the source being compiled: one.asm is complete work, and only the
  // next source is left out.
  EXPECT_TRUE(fs::exists(dir / "out/one.asm")) << all_text();
  EXPECT_FALSE(fs::exists(dir / "out/two.asm")) << all_text();
  EXPECT_NE(all_text().find(ui::text(3341)), std::string::npos);
  // The run clears the request when it ends, so a later run does not begin already stopped.
  EXPECT_EQ(app.stop_request, 0);
}

TEST_F(CompileFixture, NoSourcesEndsAtOnce) {
  CompileRun r(app, hooks);
  ASSERT_TRUE(run(r));
  // Even with nothing to compile, finished is called once and the closing text 3346 is the whole
  // output. A caller waiting for the end therefore needs no special case for an empty project.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(all_text(), std::string(ui::text(3346)));
}

TEST_F(CompileFixture, BadInputIsReportedAndNothingHangs) {
  add_source("a.c", "int a;\n");
  // A compiler folder that does not exist: the source and the failure.
  SetupToolEnv(app.tool_envs[FAMILY_513], FAMILY_513, (dir / "nowhere").string(), "/", true);
  {
    // The inner block destroys this run before the settings of app are changed for the next one.
    CompileRun r(app, hooks);
    ASSERT_TRUE(run(r));
  }
  EXPECT_NE(all_text().find((dir / "a.c").string() + std::string(ui::text(3344))), std::string::npos) << all_text();
  // An option file that cannot be opened: its file error, the source skipped.
  lines.clear();
  finished = 0;
  app.compilers[FAMILY_513].reset();
  app.option_files[FAMILY_513] = (dir / "no/such.opt").string();
  {
    CompileRun r(app, hooks);
    ASSERT_TRUE(run(r));
  }
  EXPECT_NE(all_text().find("such.opt"), std::string::npos) << all_text();
  // The tool folder still points to "nowhere", so any echoed compiler command would contain that
  // word. Its absence shows that the run gave up on the source before getting as far as the
  // compiler.
  EXPECT_EQ(all_text().find("nowhere"), std::string::npos) << all_text();
}

TEST_F(CompileFixture, ACompilerWithoutLineEndsOrOneThatExitsAtOnce) {
  // Stand-in compilers: 10 MB on one line, and nothing at all.
  auto fake = [this](const std::string& name, const std::string& body) {
    const fs::path bin = dir / name / "bin";
    fs::create_directories(bin);
    // A shell script under the compiler's name in a bin folder of its own; SetupToolEnv then
    // points the family at that folder. The owner needs the execute permission set below for it to
    // start.
    std::ofstream(bin / "qcc513s") << "#!/bin/sh\n" << body << "\n";
    fs::permissions(bin / "qcc513s", fs::perms::owner_all);
    SetupToolEnv(app.tool_envs[FAMILY_513], FAMILY_513, (dir / name).string(), "/", true);
  };
  add_source("a.c", "int a;\n");
  // Turns 10,000,000 zero bytes into the letter x without a newline. The doubled backslash is for
  // C++; tr receives \0.
  fake("endless", "head -c 10000000 /dev/zero | tr '\\0' x");
  {
    CompileRun r(app, hooks);
    ASSERT_TRUE(run(r));
  }
  size_t xs = 0, longest = 0;
  // Only the compiler's own lines: the echoed command names a scratch
  // folder whose random name may hold an x too.
  for (const auto& [text, highlight] : lines) {
    if (text.rfind('x', 0) == 0) xs += static_cast<size_t>(std::count(text.begin(), text.end(), 'x'));
    longest = std::max(longest, text.size());
  }
  // The exact sum shows that splitting the long line neither drops nor repeats a byte, and the
  // limit below shows that no single piece grew with the input.
  EXPECT_EQ(xs, 10000000u);
  EXPECT_LE(longest, kMessageLineMax + 1);
  lines.clear();
  finished = 0;
  fake("quiet", "exit 0");
  {
    CompileRun r(app, hooks);
    ASSERT_TRUE(run(r));
  }
  EXPECT_NE(all_text().find(ui::text(3346)), std::string::npos);
}

TEST_F(CompileFixture, VersionOfTheSuitesCompiler) {
  // 301700 stands for V30L17 with no revision: 30 * 10000 + 17 * 100 + 0.
  EXPECT_EQ(CheckCompilerVersion(app.tool_envs[FAMILY_513]), 301700);
  CompilerToolEnv none;
  SetupToolEnv(none, FAMILY_513, (dir / "nowhere").string(), "/", true);
  // A compiler that cannot be started gives 0, the number that a text without a version also
  // gives.
  EXPECT_EQ(CheckCompilerVersion(none), 0);
}

}  // namespace
}  // namespace cinspect
