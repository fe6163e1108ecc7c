/*
 * Tests the way from a project to its analysis results: building the driver's command line,
 * running the driver, loading the databases it writes, and deciding when a source must be scanned
 * or analysed again. Two harnesses stand in for the window's event loop: posted calls are queued
 * under a mutex and run on the test's own thread, so a test has to take them until the run is
 * over. Some tests use shell scripts as the driver to control timing and exit status, others the
 * driver of the build tree. The analysis database is shared between tests, and several end by
 * freeing it.
 */
#include "analyzer/cinspect/app/analyzer_run.h"

#include "analyzer/cinspect/app/analysis_control.h"
#include "analyzer/cinspect/app/option_signature.h"
#include "analyzer/cinspect/app/dependency_scan.h"
#include "analyzer/cinspect/app/list_utils.h"
#include "analyzer/cinspect/app/reanalysis.h"
#include "common/srcgui/model/details_box.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/testing/text_audit.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/tests/test_store.h"
#include "analyzer/cinspect/app/project_io.h"
#include "analyzer/cinspect/options/prepro_sheet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <queue>

#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "analyzer/cinspect/graph/analysis_doc.h"
#include "analyzer/cinspect/graph/call_tree.h"
#include "analyzer/cinspect/app/document_templates.h"
#include "tests/unprivileged.h"

namespace cinspect {
namespace {

TEST(AnalyzerCommand, WordsByFamily) {
  struct Case {
    // The family picks the "-arc" word: 0 gives 742, 1 gives 513, 2 gives 318 and 3 gives ANSI.
    // Dialect -1 adds no "-X", 0 adds "a" and 1 adds "c".
    int family, model, dialect;
    std::vector<std::string> want;
  };
  // A memory model is set in each row, but only the family 1 rows expect a word for it: "-W0,-ms"
  // for model 0 and "-W0,-mc" for model 2.
  const Case cases[] = {
      {1, 2, -1, {"/t/bin/anadrv", "-c", "-arc=513", "-w2", "-dir=/out", "-W0,-mc"}},
      {1, 0, 0, {"/t/bin/anadrv", "-c", "-arc=513", "-w2", "-dir=/out", "-X", "a", "-W0,-ms"}},
      {0, 2, 1, {"/t/bin/anadrv", "-c", "-arc=742", "-w2", "-dir=/out", "-X", "c"}},
      {2, 3, -1, {"/t/bin/anadrv", "-c", "-arc=318", "-w2", "-dir=/out"}},
      {3, 1, -1, {"/t/bin/anadrv", "-c", "-arc=ANSI", "-w2", "-dir=/out"}},
  };
  for (const Case& c : cases) {
    AnalyzerCommandSetup s;
    s.toolRoot = "/t";
    s.family = c.family;
    s.memoryModel = c.model;
    s.dialect = c.dialect;
    s.dirFolder = "/out";
    EXPECT_EQ(BuildAnalyzerCommand(s), c.want) << c.family;
  }
  AnalyzerCommandSetup s;
  // The closing slash must not give "/t//bin/anadrv". The "-dir=" word below is different: it
  // carries its folder as written, slash included.
  s.toolRoot = "/t/";
  s.family = 0;
  s.logMode = true;
  s.dirFolder = "/out/";
  s.warningLevel = 5;
  s.messageSwitch = {"-Wp,-msg=/t/m"};
  // Blanks outside quotes separate words, however many there are, and a quoted part stays one word
  // without its quotes. This text therefore gives two words, "-DX=1" and "-DY=a b".
  s.extraOptions = " -DX=1  \"-DY=a b\" ";
  s.includeSwitches = {"-I/inc"};
  s.macroSwitches = {"-DZ", "-nopredefcpu"};
  s.bSwitch = true;
  std::vector<std::string> words = BuildAnalyzerCommand(s);
  // The source is added by a call of its own and has to be the last word; the scripts in this file
  // find it by that place.
  AppendSourceToCommand(words, "/src/m.c");
  EXPECT_EQ(words, (std::vector<std::string>{"/t/bin/anadrv", "-c", "-arc=742", "-Wp,-msg=/t/m", "-w5", "-va=log",
                                             "-dir=/out/", "-DX=1", "-DY=a b", "-I/inc", "-DZ", "-nopredefcpu", "-B",
                                             "/src/m.c"}));
  // Only the last extension is replaced, so "m.main.c" becomes "m.main.q". A name without one gets
  // ".q" added, and a slash at the end of the folder is not doubled.
  EXPECT_EQ(BuildDatabasePath("/out", "/src/m.main.c"), "/out/m.main.q");
  EXPECT_EQ(BuildDatabasePath("/out/", "/src/m"), "/out/m.q");
}

// A run on this thread: the posted calls are taken in order.
class RunHarness {
 public:
  // The first hook may be called from the run's own thread, so the queue is locked. The text,
  // result and done members have no lock and rely on the other two hooks running inside the posted
  // calls, on the thread that waits.
  RunHarness()
      : run_(AnalyzerRun::Hooks{[this](std::function<void()> call) {
                                  std::lock_guard<std::mutex> lock(m_);
                                  calls_.push(std::move(call));
                                  cv_.notify_all();
                                },
                                [this](const std::vector<MessageLine>& lines) {
                                  for (const MessageLine& l : lines) {
                                    // Line ends are stripped and "|" is added, so a line that came
                                    // without an end compares like the others.
                                    std::string t(l.text);
                                    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
                                    text += t + "|";
                                  }
                                  // Called after the text has grown, so that a test's callback can
                                  // judge by what has arrived so far.
                                  if (onLines) onLines();
                                },
                                [this](const AnalyzerRun::Result& r) {
                                  result = r;
                                  done = true;
                                }}) {}
  // Takes posted calls until one of them delivers the result and sets done. There is no time limit
  // here, so a run that never reports its end would hang the test.
  void wait() {
    while (!done) {
      std::function<void()> call;
      {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [this] { return !calls_.empty(); });
        // The call is moved out and the lock released before it runs. A call may lead to another
        // post, which would otherwise lock a mutex this thread already holds.
        call = std::move(calls_.front());
        calls_.pop();
      }
      call();
    }
    run_.join();
  }
  AnalyzerRun& run() { return run_; }

  std::string text;
  AnalyzerRun::Result result;
  bool done = false;
  std::function<void()> onLines;

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::queue<std::function<void()>> calls_;
  // Declared after the mutex, the queue and the public members, so it is built after them and
  // destroyed before them; its hooks use them all through its life.
  AnalyzerRun run_;
};

// A stand-in driver: prints its last word without a line end, writes the
// database named by its environment unless told to keep it. Given a
// GATE, it first waits (at most ten seconds) for that file to exist.
void stand_in(const std::string& path) {
  // The empty "for last" loop leaves the last argument, the source, in $last, and its base name
  // without ".c" names the database. A name starting with keep writes no database; one starting
  // with bad writes it and then exits with status 2.
  std::ofstream(path) << "#!/bin/sh\n"
                         "n=0\n"
                         "while [ -n \"$GATE\" ] && [ ! -e \"$GATE\" ] && [ $n -lt 1000 ]; do sleep 0.01; n=$((n+1)); done\n"
                         "for last; do :; done\n"
                         "printf 'drv %s' \"$(basename \"$last\")\"\n"
                         "name=$(basename \"$last\" .c)\n"
                         "case \"$name\" in keep*) ;; *) echo data > \"$OUT/$name.q\" ;; esac\n"
                         "case \"$name\" in bad*) exit 2 ;; esac\n"
                         "exit 0\n";
  ::chmod(path.c_str(), 0755);
}

// A job holds the source's path, the name shown for it, the database expected from it and the
// words of its command, which here are just the script and the source.
AnalyzerRun::Plan plan_of(const testing::DbFolder& dir, const std::vector<std::string>& names) {
  AnalyzerRun::Plan plan;
  for (const std::string& n : names)
    plan.jobs.push_back({dir.src + "/" + n, n, BuildDatabasePath(dir.out, n), {dir.root + "/drv", dir.src + "/" + n}});
  plan.working_folder = dir.out;
  // The script needs both variables: OUT is the folder it writes databases to, and PATH lets it
  // find basename and sleep.
  plan.environment = std::vector<std::string>{"OUT=" + dir.out, "PATH=/usr/bin:/bin"};
  plan.start_text = "start";
  plan.done_text = "done";
  plan.stop_text = "stopped";
  plan.failed_text = "failed";
  return plan;
}

TEST(AnalyzerRun, OutputUnchangedDatabasesAndErrors) {
  testing::DbFolder dir;
  stand_in(dir.root + "/drv");
  // Laid down before the run. The script leaves keep.q alone, so the run has to report it as
  // unchanged and not as written, although a file of that name is there at the end.
  dir.write("keep.q", "old");
  RunHarness h;
  ASSERT_TRUE(h.run().Start(plan_of(dir, {"a.c", "keep.c", "bad.c"})));
  h.wait();
  // The script prints no line end, so the run has to hand on the unfinished last line when the
  // driver ends, before the next source's name.
  EXPECT_EQ(h.text, "start|a.c|drv a.c|keep.c|drv keep.c|bad.c|drv bad.c|done|");
  EXPECT_EQ(h.result.unchanged, std::vector<std::string>{dir.out + "/keep.q"});
  // Status 2 does not discard the output: bad.q counts as written, and the errors are reported
  // apart from it.
  EXPECT_EQ(h.result.written, (std::vector<std::string>{dir.out + "/a.q", dir.out + "/bad.q"}));
  EXPECT_TRUE(h.result.reportedErrors);
  EXPECT_FALSE(h.result.stopped);
}

TEST(AnalyzerRun, StopAfterTheSourceInProgress) {
  testing::DbFolder dir;
  stand_in(dir.root + "/drv");
  RunHarness h;
  // Asked while the first source is in progress (its driver waits for the
  // gate, opened only once the stop is asked): that source finishes.
  const std::string gate = dir.root + "/gate";
  bool asked = false;
  h.onLines = [&] {
    // Lines arrive in several calls. Nothing happens until the name of the first source has been
    // shown, and the flag keeps later calls from asking again.
    if (asked || h.text.find("a.c|") == std::string::npos) return;
    asked = true;
    h.run().request_stop();
    std::ofstream(gate) << "go";
  };
  AnalyzerRun::Plan plan = plan_of(dir, {"a.c", "b.c", "c.c"});
  plan.environment.push_back("GATE=" + gate);
  // The jobs become a.c, a.c again, b.c, c.c, and the copy gets a driver that does not exist.
  // Passing an element of the same vector is allowed here, since insert has to cope with a
  // reference into itself.
  plan.jobs.insert(plan.jobs.begin() + 1, plan.jobs.front());
  plan.jobs[1].words.front() = dir.root + "/missing";
  ASSERT_TRUE(h.run().Start(std::move(plan)));
  h.wait();
  EXPECT_TRUE(h.result.stopped);
  EXPECT_EQ(h.text.find("b.c"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir.out + "/a.q"));
  EXPECT_FALSE(std::filesystem::exists(dir.out + "/b.q"));
}

TEST(AnalyzerRun, StartFailureShownAndTheRunGoesOn) {
  testing::DbFolder dir;
  stand_in(dir.root + "/drv");
  AnalyzerRun::Plan plan = plan_of(dir, {"a.c", "b.c"});
  // The program path does not exist, so "failed" stands where the driver's output would be. The
  // run goes on to b.c and still ends with its usual closing text.
  plan.jobs[0].words.front() = dir.root + "/missing";
  RunHarness h;
  ASSERT_TRUE(h.run().Start(std::move(plan)));
  h.wait();
  EXPECT_EQ(h.text, "start|a.c|failed|b.c|drv b.c|done|");
}

// The driver of the build tree over the example program and a program
// with calls across its sources: the databases load and the tree is the
// program's.
TEST(AnalyzerRun, TheSuitesDriverOverRealSources) {
  testing::DbFolder dir;
  // The calls cross the files: main calls parse and report, parse calls digit, and report calls
  // digit and itself. A single database does not hold enough to build this tree.
  dir.source("main.c", "int parse(const char*);\nint report(int);\nint main(void) { return report(parse(\"x\")); }\n");
  dir.source("parse.c", "int digit(char c) { return c - '0'; }\nint parse(const char* s) { return digit(*s); }\n");
  dir.source("report.c", "int digit(char);\nint report(int v) { return v ? report(v - 1) + digit('1') : 0; }\n");
  std::vector<std::string> sources{"main.c", "parse.c", "report.c"};
  for (const char* example : {"filter.c", "main.c"}) {
    // The prefix keeps the example's main.c from colliding with the one written above, both as a
    // source and as a database: example_main.q stands beside main.q.
    const std::string name = std::string("example_") + example;
    std::filesystem::copy_file(std::string(M513_SOURCE_DIR "/examples/c/") + example, dir.src + "/" + name);
    sources.push_back(name);
  }
  // The header keeps its own name because the example sources include it by that name.
  std::filesystem::copy_file(M513_SOURCE_DIR "/examples/c/filter.h", dir.src + "/filter.h");
  AnalyzerCommandSetup s;
  // The command builder adds "/bin/anadrv" to the tool root, so the root has to be the folder
  // above the one with the programs.
  s.toolRoot = M513_BIN_DIR "/..";
  s.family = 0;
  s.dirFolder = dir.out;
  AnalyzerRun::Plan plan;
  for (const std::string& n : sources) {
    // Built anew for each source, because the next call adds to the vector; one shared vector
    // would collect the sources of earlier jobs.
    std::vector<std::string> words = BuildAnalyzerCommand(s);
    AppendSourceToCommand(words, dir.src + "/" + n);
    plan.jobs.push_back({dir.src + "/" + n, n, BuildDatabasePath(dir.out, n), words});
  }
  plan.working_folder = dir.src;
  RunHarness h;
  ASSERT_TRUE(h.run().Start(std::move(plan)));
  h.wait();
  EXPECT_FALSE(h.result.reportedErrors) << h.text;
  // Three sources written above and two copied from the examples.
  EXPECT_EQ(h.result.written.size(), 5u) << h.text;
  AnalysisDatabase db;
  LoadReport report;
  LoadRequest request{dir.out, h.result.written};
  ASSERT_EQ(db.LoadAnalysisDatabase(request, report, nullptr), 0) << testing::describe(report);
  db.LinkCallees();
  db.LinkCallers();
  // Two programs, two roots named main: the example's first (its
  // database comes first by name).
  GraphLayoutState state;
  CallTree tree;
  ASSERT_TRUE(tree.Build(db, state, true));
  // digit stands under both parse and report, as a shared callee is repeated below each of its
  // callers. The call of report to itself becomes a marked leaf; following it further would never
  // end.
  EXPECT_EQ(tree.TextLines("Call Tree"), (std::vector<std::string>{"Call Tree",
                                                                  "  |",
                                                                  "  +-[C]main (4)",
                                                                  "  | |",
                                                                  "  | +-[C]weight_total (4)",
                                                                  "  | |",
                                                                  "  | +-[C]weighted_sum (4)",
                                                                  "  |",
                                                                  "  +-[C]main (1)",
                                                                  "    |",
                                                                  "    +-[C]parse (1)",
                                                                  "    | |",
                                                                  "    | +-[C]digit (1)",
                                                                  "    |",
                                                                  "    +-[C]report (1)",
                                                                  "      |",
                                                                  "      +-[C]digit (1)",
                                                                  "      |",
                                                                  "      +-[C(R)]report <Recursive>: 7",
                                                                  "",
                                                                  ""}));
}

}  // namespace
}  // namespace cinspect

namespace cinspect {
namespace {

// The frame's control over a project of three sources, with the posted
// calls run here as the window's event loop would.
struct ControlFixture {
  // The frame takes the app and the app takes the store, so the members have to be declared in the
  // order store, app, frame.
  ControlFixture() : app(store.store.get()), frame(app, true) {
    // The tests compare messages with ui::text, which needs the texts registered first.
    register_resources();
    app.project_open = true;
    app.project.family = 0;
    app.project.output_folder = dir.out;
    for (const char* n : {"a.c", "b.c", "c.c"}) {
      // Each source gets a function and a caller of it: a.c holds a() and main_a(). No name is
      // used in two files, so a test can look up a function such as main_b without doubt about its
      // source.
      dir.source(n, std::string("int ") + n[0] + "(void) { return 0; }\nint main_" + n[0] + "(void) { return " + n[0] +
                        "(); }\n");
      app.project_files.push_back(std::make_unique<CProjectFile>(dir.src + "/" + n, kKindSource));
    }
    AnalysisControl::Hooks h;
    h.post = [this](std::function<void()> call) {
      std::lock_guard<std::mutex> lock(m);
      calls.push(std::move(call));
      cv.notify_all();
    };
    h.lines = [](const std::vector<MessageLine>&) {};
    // True shows the stop notice and false takes it away, so a stopped run leaves the pair true,
    // false.
    h.stopNotice = [this](bool show) { notices.push_back(show); };
    h.openCallTree = [this] {
      ++opened;
      return true;
    };
    // The call tree is reported as not open, so a result shown after a run appears as another
    // count in opened.
    h.callTreeOpen = [] { return false; };
    // The flow chart's documents as a list, and what was done with them.
    h.flowDocuments = [this] { return flowDocs; };
    // Events are kept as text in one list, so that a test checks their order as well as their
    // content.
    h.openFlowDocument = [this](const std::string& key, const std::string& source, const DbFunction* fn) {
      flowEvents.push_back("open " + key + " " + fn->name + " " + source);
      flowDocs.push_back({key, fn});
      return true;
    };
    h.closeFlowDocument = [this](size_t i) {
      flowEvents.push_back("close " + std::to_string(i));
      // Indexes are positions in this list: after an erase the documents behind it move down by
      // one.
      flowDocs.erase(flowDocs.begin() + static_cast<long>(i));
    };
    h.activateFlowDocument = [this](size_t i) { flowEvents.push_back("activate " + std::to_string(i)); };
    h.setFlowFunction = [this](size_t i, const DbFunction* fn) {
      flowEvents.push_back("show " + fn->name);
      flowDocs[i].function = fn;
    };
    control = std::make_unique<AnalysisControl>(app, frame, std::move(h));
  }
  // Runs the posted calls until the run is over and its end handled.
  void settle() {
    for (;;) {
      std::function<void()> call;
      {
        std::unique_lock<std::mutex> lock(m);
        // A wait of 30 seconds without a call ends the loop, so a run that hangs shows up in the
        // checks that follow instead of blocking the test.
        if (!cv.wait_for(lock, std::chrono::seconds(30), [this] { return !calls.empty(); })) return;
        call = std::move(calls.front());
        calls.pop();
      }
      call();
      // Both conditions are needed. A call can start a follow-up, as the check after an analysis
      // starts a dependency scan, and a call still queued may be the one that handles the end.
      if (!control->running()) {
        std::lock_guard<std::mutex> lock(m);
        if (calls.empty()) return;
      }
    }
  }
  testing::DbFolder dir;
  ScratchStore store;
  CInspectApp app;
  CMainFrame frame;
  std::unique_ptr<AnalysisControl> control;
  std::mutex m;
  std::condition_variable cv;
  std::queue<std::function<void()>> calls;
  std::vector<bool> notices;
  int opened = 0;
  std::vector<FlowDocument> flowDocs;
  std::vector<std::string> flowEvents;
};

TEST(AnalysisControl, AnalyseLoadsTheDatabasesAndOpensTheTree) {
  ControlFixture f;
  f.app.tool_root = M513_BIN_DIR "/..";
  // This only starts the run. Loading the databases and opening the tree happen in the posted
  // calls that settle() takes, so nothing can be checked before it.
  ASSERT_TRUE(f.control->Analyse());
  f.settle();
  EXPECT_EQ(f.opened, 1);
  EXPECT_EQ(f.app.project.database_files.size(), 3u);
  EXPECT_NE(TheAnalysisDatabase().FindFunction("main_b"), nullptr);
  EXPECT_TRUE(f.notices.empty());
  TheAnalysisDatabase().FreeAnalysisDatabase();
}

TEST(AnalysisControl, StopShowsTheNoticeAndRemovesWhatTheRunMade) {
  ControlFixture f;
  // A driver slow enough to be stopped while its first source runs.
  const std::string root = f.dir.root + "/tools";
  std::filesystem::create_directories(root + "/bin");
  // The script cuts the output folder out of the "-dir=" word and takes the last word as the
  // source. The pause before it writes leaves time for the Stop() that follows Analyse() at once.
  std::ofstream(root + "/bin/anadrv") << "#!/bin/sh\nfor last; do :; done\n"
                                         "for w; do case $w in -dir=*) out=${w#-dir=} ;; esac; done\n"
                                         "sleep 0.3\necho data > \"$out/$(basename \"$last\" .c).q\"\n";
  ::chmod((root + "/bin/anadrv").c_str(), 0755);
  f.app.tool_root = root;
  // Present before the run and never reached by it, so the clean-up has to leave it alone.
  // Removing whatever databases the project's sources name would lose it.
  f.dir.write("c.q", "kept from before");
  ASSERT_TRUE(f.control->Analyse());
  f.control->Stop();
  EXPECT_TRUE(f.frame.analysis_stop_requested);
  f.settle();
  EXPECT_EQ(f.notices, (std::vector<bool>{true, false}));
  EXPECT_FALSE(std::filesystem::exists(f.dir.out + "/a.q")) << "the stopped run's output is removed";
  EXPECT_FALSE(std::filesystem::exists(f.dir.out + "/b.q")) << "the sources after the stop are not analysed";
  EXPECT_TRUE(std::filesystem::exists(f.dir.out + "/c.q"));
  EXPECT_EQ(f.opened, 0);
  // The request is cleared with the end of the run, so it does not carry over into the next one.
  EXPECT_FALSE(f.frame.analysis_stop_requested);
}

}  // namespace
}  // namespace cinspect

namespace cinspect {
namespace {

TEST(OptionSignature, WhatChangesIt) {
  ScratchStore store;
  CInspectApp app(store.store.get());
  app.project.family = 1;
  OptionSignature empty(app);
  // With nothing set there are 20 leading bytes and four parts of one byte each, 24 in all. The
  // word at offset 16, the last of the leading ones, reads 1 for a part that holds only its NUL.
  ASSERT_EQ(empty.size(), 20u + 1 + 1 + 1 + 1);
  EXPECT_EQ(ana::get_u32({empty.bytes().data(), empty.bytes().size()}, 16), 1u) << "no files: D is the NUL alone";
  // A reference into the project, so each signature built later sees the changes made through it.
  // Index 1 is the family set above.
  CCompOptSettings& r = app.project.options[1];
  r.IncludeList = {"/a", "/b"};
  app.project_files.push_back(std::make_unique<CProjectFile>("/src/m.c", kKindSource));
  const OptionSignature first(app);
  EXPECT_FALSE(first.Differs(OptionSignature(app))) << "two builds in a row";
  // The same two folders the other way round. The order decides which of two headers of one name
  // is found, so it has to count as a change.
  r.IncludeList = {"/b", "/a"};
  EXPECT_TRUE(first.Differs(OptionSignature(app))) << "the include order";
  r.IncludeList = {"/a", "/b"};
  r.MacroList = {"X=1"};
  EXPECT_TRUE(first.Differs(OptionSignature(app))) << "a macro";
  // Taken back before the next step, so that each comparison with the first signature has a single
  // cause.
  r.MacroList.clear();
  r.OptimizeLevel = r.OptimizeLevel + 1;
  EXPECT_FALSE(first.Differs(OptionSignature(app))) << "the optimisation level";
  // KQ51304 under CPU type 1 reads as under 0.
  r.CpuTypeIndex = 0;
  const OptionSignature zero(app);
  r.CpuTypeIndex = 1;
  app.chip = "KQ51304";
  EXPECT_FALSE(zero.Differs(OptionSignature(app)));
  // Type 1 with another chip does differ from type 0, which shows that the equality above hangs on
  // the chip's name and not on the type being ignored.
  app.chip = "KQ51254";
  EXPECT_TRUE(zero.Differs(OptionSignature(app)));

  testing::DbFolder dir;
  ::setenv("TMP", dir.out.c_str(), 1);
  // The name is given with its dot and the file gets "tm1" behind it, in the folder TMP names. TMP
  // belongs to the whole process, so it is set for this one call and removed again.
  EXPECT_TRUE(first.DumpToTempFile("demo1234."));
  ::unsetenv("TMP");
  std::ifstream in(dir.out + "/demo1234.tm1", std::ios::binary);
  // Read in binary mode through stream buffer iterators, which skip nothing, so that NULs and line
  // ends in the signature are compared too.
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, std::string(first.bytes().begin(), first.bytes().end()));
}

}  // namespace
}  // namespace cinspect

namespace cinspect {
namespace {

// Runs the dependency scan on the calling thread over file names alone. The sources are not
// written to disk, since the script looks only at the names it is given.
struct ScanFixture {
  ScanFixture() {
    // A stand-in driver: the dependency file gets one header, unless the
    // source is a keep* one; a bad* source ends with status 2.
    std::filesystem::create_directories(dir.root + "/tools/bin");
    const std::string drv = dir.root + "/tools/bin/anadrv";
    // The loop cuts the dependency file's path out of the "-Hf=" word and leaves the last word,
    // the source, in $last. A bad source still gets its dependency file before the script exits
    // with 2.
    std::ofstream(drv) << "#!/bin/sh\nfor w; do case $w in -Hf=*) dea=${w#-Hf=} ;; esac; last=$w; done\n"
                          "case $(basename \"$last\") in keep*) ;; *) echo inc.h > \"$dea\" ;; esac\n"
                          "case $(basename \"$last\") in bad*) exit 2 ;; esac\nexit 0\n";
    ::chmod(drv.c_str(), 0755);
    setup.toolRoot = dir.root + "/tools";
    setup.family = 1;
    setup.outputFolder = dir.out;
    setup.scanningText = "scan %s";
    setup.failedText = "scan failed";
  }
  // The returned pointers stay valid when more files are added: the vector moves its unique_ptr
  // elements, not the files they own.
  std::vector<const CProjectFile*> sources(const std::vector<std::string>& names) {
    std::vector<const CProjectFile*> out;
    for (const std::string& n : names) {
      files.push_back(std::make_unique<CProjectFile>(dir.src + "/" + n, kind_of_extension(n)));
      out.push_back(files.back().get());
    }
    return out;
  }
  // Gives the runner's answer, 1 for success and 0 for a failed scan. Lines are added to text, so
  // a second run in the same fixture continues it.
  int run(const std::vector<std::string>& names) {
    CDependencyScanRunner runner(setup, sources(names), [this](const std::vector<MessageLine>& l) {
      for (const MessageLine& m : l) text += std::string(m.text);
    });
    return runner.Run();
  }
  testing::DbFolder dir;
  DependencyScanSetup setup;
  ProjectFiles files;
  std::string text;
};

TEST(DependencyScan, CommandAndPaths) {
  DependencyScanSetup s;
  s.toolRoot = "/t";
  s.family = 2;
  s.outputFolder = "/out";
  s.includeSwitches = {"-I/inc"};
  s.macroSwitches = {"-DX"};
  s.bSwitch = true;
  s.optionText = "-w3";
  EXPECT_EQ(DependencyFilePath("/out", "/src/m.c"), "/out/m.dea");
  EXPECT_EQ(DependencyScanCommand(s, "/src/m.c"), (std::vector<std::string>{"/t/bin/anadrv", "-arc=318", "-$",
                                                                            "-Hf=/out/m.dea", "-I/inc", "-DX", "-B",
                                                                            "-w3", "/src/m.c"}));
  // The last character, here the colon, is dropped, and the remaining 14 characters are filled up
  // with dashes to 78.
  EXPECT_EQ(DependencyHeading("== /src/m.c ==:"), "== /src/m.c ==" + std::string(78 - 14, '-') + "\n");
  const std::string longer(90, 'x');
  // A heading beyond that width is not cut to it and gets no dashes, but it still loses its last
  // character: 90 become 89.
  EXPECT_EQ(DependencyHeading(longer), std::string(89, 'x') + "\n");
}

TEST(DependencyScan, FailuresStopTheScan) {
  {
    ScanFixture f;
    // With no C source to scan, the answer is success and no line is shown.
    EXPECT_EQ(f.run({"only.h"}), 1) << "no C source";
    EXPECT_TRUE(f.text.empty());
  }
  {
    ScanFixture f;
    // The scan ends at bad.c because of its exit status, although the script wrote that source's
    // dependency file. c.c is never reached, which the absent c.dea shows below.
    EXPECT_EQ(f.run({"a.c", "bad.c", "c.c"}), 0);
    EXPECT_EQ(f.text, "scan a.c\nscan bad.c\nscan failed\n");
    std::ifstream a(f.dir.out + "/a.dea");
    std::string first, second;
    // The script writes only "inc.h", so the line in front of it comes from the runner.
    // ReadDependencyFile takes the source's path from the same file.
    std::getline(a, first);
    std::getline(a, second);
    EXPECT_EQ(first, f.dir.src + "/a.c") << "the source's path in front";
    EXPECT_EQ(second, "inc.h");
    EXPECT_FALSE(std::filesystem::exists(f.dir.out + "/c.dea"));
  }
  {
    ScanFixture f;
    // The script exits with 0 for both names but writes nothing. An old dependency file must not
    // pass for the result of this scan, and neither must the lack of one.
    f.dir.write("keep.dea", "old\n");
    EXPECT_EQ(f.run({"keep.c"}), 0) << "a dependency file not written again";
    EXPECT_EQ(f.run({"keep2.c"}), 0) << "a dependency file not made";
  }
}

TEST(DependencyScan, TheSuitesDriverAndTheRecords) {
  testing::DbFolder dir;
  std::filesystem::copy_file(M513_SOURCE_DIR "/examples/c/main.c", dir.src + "/main.c");
  std::filesystem::copy_file(M513_SOURCE_DIR "/examples/c/filter.h", dir.src + "/filter.h");
  DependencyScanSetup s;
  s.toolRoot = M513_BIN_DIR "/..";
  s.family = 0;
  s.outputFolder = dir.out;
  CProjectFile main(dir.src + "/main.c", kKindSource);
  // The line callback is left empty, so the runner has to work without anyone to show its lines
  // to.
  CDependencyScanRunner runner(s, {&main}, {});
  ASSERT_EQ(runner.Run(), 1);
  DependencyRecord record;
  std::string shown;
  ASSERT_TRUE(ReadDependencyFile(dir.out + "/main.dea", record, &shown));
  EXPECT_EQ(record.source, dir.src + "/main.c");
  ASSERT_EQ(record.included.size(), 1u);
  EXPECT_NE(record.included[0].find("filter.h"), std::string::npos);
  // The text to show numbers the included files from 1 and leaves out the source itself.
  EXPECT_EQ(shown, "   [#1]" + record.included[0] + "\n");
  EXPECT_FALSE(ReadDependencyFile(dir.out + "/none.dea", record, nullptr));
}

}  // namespace
}  // namespace cinspect

namespace cinspect {
namespace {

// Answers the boxes from a list (No once it runs out) and keeps their texts.
struct Answers : ui::Runner {
  // Installs itself as the runner of the boxes and puts the former one back at its end, so the
  // tests create it on the stack. Declared after the fixture, it goes away first.
  Answers() { old = ui::set_runner(this); }
  ~Answers() override { ui::set_runner(old); }
  int message_box(std::string_view text, ui::Icon, ui::Buttons) override {
    texts.emplace_back(text);
    if (next.empty()) return ui::kNo;
    const int a = next.front();
    next.erase(next.begin());
    return a;
  }
  // The other dialogs answer as if cancelled, so a test that runs into one goes on without a
  // choice.
  std::optional<std::string> file_dialog(const ui::FileRequest&) override { return std::nullopt; }
  std::optional<uint32_t> colour_dialog(uint32_t) override { return std::nullopt; }
  std::optional<ui::FontChoice> font_dialog(const ui::FontChoice&) override { return std::nullopt; }
  int modal(const ui::ModalRequest&) override { return ui::kCancel; }
  ui::Runner* old = nullptr;
  std::vector<int> next;
  std::vector<std::string> texts;
};

// A header has to be in two places, the project's list of headers and its files. Checking both
// catches an update that reaches only one of them.
bool has_header(const CInspectApp& app, const std::string& path) {
  return std::find(app.project.headers.begin(), app.project.headers.end(), path) != app.project.headers.end() &&
         FindProjectFile(app.project_files, path, nullptr) != nullptr;
}

// Analyse, then the check before the tree opens: the scan the check asks
// for makes the included header a project header, a header newer than
// the database makes it stale, and a header no source includes any more
// leaves the project at the next scan.
TEST(Reanalysis, HeadersOfTheScanAndStaleDatabases) {
  ControlFixture f;
  Answers answers;
  f.app.tool_root = M513_BIN_DIR "/..";
  const std::string header = f.dir.src + "/h.h";
  std::ofstream(header) << "#define H 3\n";
  f.dir.source("a.c", "#include \"h.h\"\nint a(void) { return H; }\n");
  ASSERT_TRUE(f.control->Analyse());
  f.settle();
  // The check after the analysis starts a scan first. The tree must open once when that scan is
  // over, not once for each of the two steps.
  EXPECT_EQ(f.opened, 1) << "opened after the scan the check started";
  EXPECT_TRUE(has_header(f.app, header));
  EXPECT_TRUE(f.control->dependencies().read);
  EXPECT_TRUE(answers.texts.empty()) << answers.texts.front();
  // The answer is 1 when nothing is stale and the result may open, and 0 when it may not open now.
  EXPECT_EQ(f.control->ConfirmReanalysis(), 1);

  // The database made before the header was last written.
  std::filesystem::last_write_time(f.dir.out + "/a.q", std::filesystem::last_write_time(header) - std::chrono::seconds(5));
  // No answer is listed, so the box returns No: the result stays closed and the database stays on
  // the stale list.
  EXPECT_EQ(f.control->ConfirmReanalysis(), 0);
  ASSERT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(answers.texts[0], std::string(ui::text(3310)) + "\n" +
                                  "a.c: its database " + f.dir.out + "/a.q is older than the source or a header it includes.");
  ASSERT_EQ(f.control->stale().size(), 1u);
  EXPECT_EQ(f.control->stale()[0].file->name(), "a.c");

  // Yes analyses a.c again, and the tree opens once more.
  answers.next = {ui::kYes};
  // Again 0, but for another reason: the analysis has been started, and the tree opens only when
  // it has ended.
  EXPECT_EQ(f.control->ConfirmReanalysis(), 0);
  EXPECT_TRUE(f.control->analysing());
  f.settle();
  EXPECT_EQ(f.opened, 2);

  f.dir.source("a.c", "int a(void) { return 3; }\n");
  ASSERT_TRUE(f.control->DependencyScan(true));
  // The new a.c includes nothing, so h.h has no source left that uses it, and the scan takes it
  // out of both places.
  f.settle();
  EXPECT_FALSE(has_header(f.app, header));
  EXPECT_EQ(f.opened, 2) << "the scan command opens no result";
  TheAnalysisDatabase().FreeAnalysisDatabase();
}

TEST(Reanalysis, MissingDatabaseOffersTheSourceAlone) {
  ControlFixture f;
  Answers answers;
  f.app.tool_root = M513_BIN_DIR "/..";
  ASSERT_TRUE(f.control->Analyse());
  f.settle();
  ASSERT_EQ(f.opened, 1);
  // One of the three databases is taken away after a good run, so only b.c has to be analysed
  // again.
  std::filesystem::remove(f.dir.out + "/b.q");
  answers.next = {ui::kYes};
  // False even though the answer is Yes, since the view cannot open before the new run has ended.
  // settle() below brings it up.
  EXPECT_FALSE(f.control->OpenResult(kCmdCallTreeView));
  ASSERT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(answers.texts[0], std::string(ui::text(3311)) + "\nb.c");
  // The list is empty while the run is under way and holds no databases of the earlier load.
  EXPECT_TRUE(f.app.project.database_files.empty());
  f.settle();
  EXPECT_TRUE(std::filesystem::exists(f.dir.out + "/b.q"));
  EXPECT_EQ(f.opened, 2);
  TheAnalysisDatabase().FreeAnalysisDatabase();
}

// Builds a section as the database holds it: a size of four bytes, a tag of four characters, then
// the body. The size counts its own header, so an empty body gives 8. Words are written in the
// byte order of the machine.
std::string section(const char* tag, std::string body) {
  std::string s(8, '\0');
  const uint32_t size = static_cast<uint32_t>(8 + body.size());
  std::memcpy(s.data(), &size, 4);
  std::memcpy(s.data() + 4, tag, 4);
  return s + body;
}
std::string word(uint32_t w) { return std::string(reinterpret_cast<const char*>(&w), 4); }
// A macro section with items naming these files (the word at 8 set).
std::string macro_items(const std::vector<std::string>& names, uint32_t cut = 0) {
  std::string items;
  // An item is a size word, eight filler bytes and the name with its NUL, and the size counts all
  // of it: "/s/a.h" has 6 characters, so 12 + 6 + 1 = 19. A size of 0 ends the list.
  for (const std::string& n : names) items += word(static_cast<uint32_t>(12 + n.size() + 1)) + std::string(8, 'x') + n + '\0';
  items += word(0);
  // Cut before the section is built, so the section's own size is right and only the item runs
  // out. A cut of 6 takes the four bytes of the end mark, the NUL and the last letter of the name.
  if (cut) items.resize(items.size() - cut);
  // The first word of the body lands at offset 8 of the section, right behind size and tag.
  return section("#mac", word(1) + std::string(4, '\0') + word(4) + items);
}

TEST(Reanalysis, MacroSections) {
  // The second header is written with a "/./" in it. The item "/s/b.h" below still has to match
  // it, so paths cannot be compared letter by letter.
  const DependencyRecord record{"/s/m.c", {"/s/a.h", "/s/./b.h"}};
  const std::string grf = section("#grf", std::string(8, '\0'));
  const std::string end = section("####", "");
  // The good cases are an empty macro section and one naming only included headers. The damaged
  // ones test the walk over the sections: a size of 4000 would lead past the end of the bytes, and
  // a size of 0 would never move on to the next section.
  struct Case {
    const char* what;
    std::string bytes;
    bool consistent;
  } cases[] = {
      {"the suite's empty section", grf + section("#mac", std::string(8, '\0')) + end, true},
      {"no macro section", grf + end, false},
      {"the end first", section("#C  ", "") + end, false},
      {"included headers", grf + macro_items({"/s/a.h", "/s/b.h"}) + end, true},
      {"a header not included", grf + macro_items({"/s/a.h", "/s/c.h"}) + end, false},
      {"an item cut short", macro_items({"/s/a.h"}, 6), false},
      {"a section past the file", word(4000) + "#grf", false},
      {"a size of 0", word(0) + "#grf" + end, false},
  };
  for (const Case& c : cases) EXPECT_EQ(MacroSectionConsistent(c.bytes, record), c.consistent) << c.what;
}

}  // namespace
}  // namespace cinspect

namespace cinspect {
namespace {

// The stack files a refresh enters, beside the databases or in rp/, and
// the missing ones named once for the project.
// The stack files a compile leaves are entered by the next refresh: that
// is no change of the user's, and the project asks for no saving.
TEST(ProjectRefresh, TheStackFilesOfACompileLeaveTheProjectUnmodified) {
  ControlFixture f;
  // Answers the box that names missing stack files, so that the refresh does not wait for a user.
  srcgui::set_details_shower([](srcgui::CMessageDetailsDlg&) { return ui::kOk; });
  ProjectRefresh& r = f.control->refresh();
  f.app.project.family = 1;
  f.app.project.tavro = 1;
  std::ofstream(f.dir.out + "/a.stk") << "stack\n";
  ASSERT_TRUE(r.RefreshProjectTree());
  // Cleared after the first refresh, which has entered a.stk, so that the last check sees only
  // what the second refresh does when it enters the other two.
  f.app.project.modified = false;
  // A compile writes every source's listing.
  for (const char* s : {"a", "b", "c"}) std::ofstream(f.dir.out + "/" + s + ".stk") << "stack again\n";
  ASSERT_TRUE(r.RefreshProjectTree());
  EXPECT_EQ(f.app.project.stack_count, 3);
  EXPECT_FALSE(f.app.project.modified);
  // The shower is set for the whole process, so it is taken away before the next test.
  srcgui::set_details_shower(nullptr);
}

TEST(ProjectRefresh, StackFilesAndMissingFiles) {
  ControlFixture f;
  Answers answers;
  std::vector<std::string> shown;
  // Message and details are joined into one text. The lambda holds a reference to a local list, so
  // it has to be removed before the test returns.
  srcgui::set_details_shower([&](srcgui::CMessageDetailsDlg& d) {
    shown.push_back(d.message + "\n" + d.details);
    return ui::kOk;
  });
  ProjectRefresh& r = f.control->refresh();
  f.app.project.family = 1;
  f.app.project.tavro = 1;
  std::ofstream(f.dir.out + "/a.stk") << "stack\n";
  ASSERT_TRUE(r.RefreshProjectTree());
  EXPECT_NE(FindProjectFile(f.app.project_files, f.dir.out + "/a.stk", nullptr), nullptr);
  EXPECT_EQ(f.app.project.stack_files, std::vector<std::string>{f.dir.out + "/a.stk"});
  EXPECT_EQ(f.app.project.stack_count, 1);
  ASSERT_EQ(shown.size(), 1u);
  // One box names both missing files, in the order of the project's sources, and not one box for
  // each.
  EXPECT_EQ(shown[0], std::string(ui::text(3681)) + "\n" + f.dir.out + "/b.stk\n" + f.dir.out + "/c.stk\n");
  ASSERT_TRUE(r.RefreshProjectTree());
  EXPECT_EQ(shown.size(), 1u) << "each missing file named once";
  EXPECT_EQ(f.app.project.stack_files.size(), 1u) << "a known stack file not entered twice";

  // Register passing looks in rp/, which a refresh makes.
  f.app.project.rp = 1;
  ASSERT_TRUE(r.RefreshProjectTree());
  EXPECT_TRUE(std::filesystem::is_directory(f.dir.out + "/rp"));
  EXPECT_EQ(r.StackFolder(), f.dir.out + "/rp/");
  // What has been named is remembered by path: a file in rp/ is a new one although its name is the
  // same, so a second box appears.
  EXPECT_EQ(shown.size(), 2u) << "the rp/ files are other files";

  // TAVRO off: every stack entry leaves the project.
  f.app.project.tavro = 0;
  ASSERT_TRUE(r.RefreshProjectTree());
  EXPECT_EQ(FindProjectFile(f.app.project_files, f.dir.out + "/a.stk", nullptr), nullptr);
  EXPECT_TRUE(f.app.project.stack_files.empty());

  // A source deleted on disk is dropped and named.
  std::filesystem::remove(f.dir.src + "/b.c");
  // False means that something was dropped. The second call further down finds nothing missing and
  // returns true without another box.
  EXPECT_FALSE(r.DropMissingProjectFiles());
  EXPECT_EQ(FindProjectFile(f.app.project_files, f.dir.src + "/b.c", nullptr), nullptr);
  ASSERT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(answers.texts[0], std::string(ui::text(3233)) + "\n" + f.dir.src + "/b.c\n");
  EXPECT_TRUE(r.DropMissingProjectFiles());

  // A stack folder that cannot be made.
  f.app.project.tavro = 1;
  // a.c is a regular file, so no folder can be made below it, whatever rights the test runs with.
  f.app.project.output_folder = f.dir.src + "/a.c/out";
  EXPECT_FALSE(r.RefreshProjectTree());
  srcgui::set_details_shower(nullptr);
}

}  // namespace
}  // namespace cinspect

namespace cinspect {
namespace {

// The log mode's words go to the suite's driver as they are: the words it
// has no use for ("-va=log", "--c") are passed over, and the database
// comes with its "#log" section.
TEST(AnalyzerRun, LogModeOverTheSuitesDriver) {
  ControlFixture f;
  f.app.tool_root = M513_BIN_DIR "/..";
  // The first file, a.c; a log mode plan is made for one source and not for the whole project.
  const CProjectFile& a = *f.app.project_files.front();
  AnalyzerRun::Plan plan = MakeLogModePlan(f.app, a, f.dir.out);
  ASSERT_EQ(plan.jobs.size(), 1u);
  const std::vector<std::string>& w = plan.jobs[0].words;
  EXPECT_NE(std::find(w.begin(), w.end(), "-va=log"), w.end());
  EXPECT_NE(std::find(w.begin(), w.end(), "-dir=" + f.dir.out), w.end());
  ASSERT_GE(w.size(), 2u);
  EXPECT_EQ(w[w.size() - 2], "--c");
  EXPECT_EQ(w.back(), a.path());
  RunHarness h;
  // w refers to the words inside the plan, so it must not be used once the plan has been moved
  // away.
  ASSERT_TRUE(h.run().Start(std::move(plan)));
  h.wait();
  EXPECT_EQ(h.text, "Analysing a.c for its flow chart...|") << "no line of the source's own, no closing text";
  EXPECT_FALSE(h.result.reportedErrors);
  ASSERT_EQ(h.result.written, std::vector<std::string>{f.dir.out + "/a.q"});
  AnalysisDatabase db;
  LoadReport report;
  ASSERT_EQ(db.LoadAnalysisDatabase({f.dir.out, h.result.written}, report, nullptr), 0) << testing::describe(report);
  ASSERT_EQ(db.files().size(), 1u);
  EXPECT_FALSE(db.files()[0]->logSection.empty());
}

// In log mode a C source gets "--c" and a source the tree shows without a
// kind (a C++ one) the names its dialect defines, before its path; other
// kinds neither.
TEST(AnalyzerRun, LogModeWordsByTheEntrysKindAndTheDialect) {
  ControlFixture f;
  struct Case {
    int kind, dialect;
    std::vector<std::string> words;
  } const cases[] = {
      {kKindSource, 0, {"--c"}},
      {kKindNone, 0, {"-D__embedded_cplusplus", "-D__cplusplus", "-Dc_plusplus"}},
      {kKindNone, 1, {"-D__cplusplus", "-Dc_plusplus"}},
      {kKindNone, 2, {"-D__cplusplus"}},
      {kKindHeader, 0, {}},
  };
  for (const Case& c : cases) {
    // The dialect is taken from the settings of the family in use, so it is set at that index.
    f.app.project.options[static_cast<size_t>(f.app.project.family)].StrictANSI = c.dialect;
    const CProjectFile entry(f.dir.src + "/a.c", c.kind);
    // The same path under a kind that adds nothing gives the words to compare with; what the other
    // plan has beyond them comes from the entry's kind.
    const std::vector<std::string> base = MakeLogModePlan(f.app, CProjectFile(f.dir.src + "/a.c", kKindOther), f.dir.out).jobs[0].words;
    const std::vector<std::string> w = MakeLogModePlan(f.app, entry, f.dir.out).jobs[0].words;
    ASSERT_EQ(w.size(), base.size() + c.words.size()) << c.kind << " " << c.dialect;
    // The last word is the source, so the added ones are those just before it. For three words
    // this is the range from the fourth last up to, but not including, the last.
    EXPECT_EQ(std::vector<std::string>(w.end() - 1 - static_cast<long>(c.words.size()), w.end() - 1), c.words)
        << c.kind << " " << c.dialect;
    EXPECT_EQ(w.back(), entry.path());
  }
}

// The dialect and the "//" comments a project holds reach the driver
// whether they were read from its file or set in the preprocessor sheet,
// and survive a save and an open.
TEST(AnalyzerRun, TheProjectsLanguageSwitchesReachTheDriver) {
  ControlFixture f;
  const std::string path = f.dir.out + "/lang.anp";
  // Builds the plan anew at each call, so it shows the project's settings as they are at that
  // moment.
  auto words = [&] {
    std::vector<const CProjectFile*> sources{f.app.project_files[0].get()};
    return MakeAnalyzerPlan(f.app, sources).jobs.at(0).words;
  };
  // Looks for the words as an unbroken run, so "-X" counts only with its dialect directly behind
  // it.
  auto holds = [](const std::vector<std::string>& w, std::initializer_list<const char*> run) {
    const std::vector<std::string> want(run.begin(), run.end());
    return std::search(w.begin(), w.end(), want.begin(), want.end()) != w.end();
  };
  // A text is written to the file first; an empty one leaves the file as it is and just reads it.
  // An ASSERT that fails in here leaves only this lambda, and the test goes on.
  auto open = [&](const std::string& text) {
    if (!text.empty()) std::ofstream(path, std::ios::binary) << text;
    // The files read are dropped, so the fixture's own a.c remains the source that the words are
    // built for.
    ProjectFiles files;
    ASSERT_EQ(read_project_file(path, f.app.project, files, {}).answer, 1);
  };
  struct Case {
    // The tool picks the family whose settings are read. In these rows strict 0 leads to "a" and 1
    // to "c", and slash adds "-B", each independent of the other.
    int tool, strict, slash;
    const char* dialect;
    bool b;
  } const cases[] = {
      {1, 0, 0, "a", false}, {1, 1, 1, "c", true}, {0, 1, 0, "c", false}, {3, 0, 1, "c", true},
  };
  for (const Case& c : cases) {
    open("[Header]\nVersionInfo=V3.0.0.0\nFullPathName=" + path + "\n[Option\\Int]\nSelectedTool=" +
         std::to_string(c.tool) + "\nStrictANSI=" + std::to_string(c.strict) +
         "\nDoubleSlashAsComment=" + std::to_string(c.slash) + "\n");
    const std::vector<std::string> w = words();
    EXPECT_TRUE(holds(w, {"-X", c.dialect})) << c.tool << " " << c.strict;
    EXPECT_EQ(std::count(w.begin(), w.end(), "-B"), c.b ? 1 : 0) << c.tool << " " << c.slash;
  }
  // The sheet's check box, saved and read back.
  open("[Header]\nVersionInfo=V3.0.0.0\nFullPathName=" + path + "\n[Option\\Int]\nSelectedTool=1\n");
  // The model works on the project's own settings, and apply() carries the flag over to them;
  // without that call the command would not change.
  PreproSheetModel sheet(f.app.project.options[FAMILY_513], FAMILY_513, kAnalysisOptOpener);
  sheet.prepro_flag = 1;
  sheet.apply();
  auto slashes = [&] {
    const std::vector<std::string> w = words();
    return std::count(w.begin(), w.end(), "-B");
  };
  EXPECT_EQ(slashes(), 1);
  ASSERT_TRUE(save_project_file(path, f.app.project));
  // Put back to the defaults after the save, so the "-B" found at the end can only have come out
  // of the file.
  f.app.project.options[FAMILY_513] = default_settings(FAMILY_513, true);
  open("");
  EXPECT_EQ(slashes(), 1);
}

// The flow chart asked for from a view: a document per database, brought
// up for another function of it; a database older than its source is
// made again in log mode first, one request at a time, and its document
// opened anew once the run is over.
TEST(FlowView, RequestOpensActivatesAndRenews) {
  ControlFixture f;
  f.app.tool_root = M513_BIN_DIR "/..";
  ASSERT_TRUE(f.control->Analyse());
  f.settle();
  ASSERT_EQ(f.opened, 1);
  AnalysisDatabase& db = TheAnalysisDatabase();
  const DbFunction* mainB = db.FindFunction("main_b");
  const DbFunction* b = db.FindFunction("b");
  ASSERT_TRUE(mainB && b);
  const std::string key = f.dir.out + "/b.q", source = f.dir.src + "/b.c";
  std::string path;
  // The call also fills in the path of the function's database, whether or not the data has to be
  // made.
  EXPECT_FALSE(NeedsFlowData(*b, f.dir.out, path, true));
  EXPECT_EQ(path, key);

  EXPECT_TRUE(f.control->RequestFlowView(*mainB, 0));
  EXPECT_TRUE(f.control->RequestFlowView(*b, 0));
  EXPECT_TRUE(f.control->RequestFlowView(*b, 0));
  // The first request opens a document. The second asks for another function of the same database,
  // so the document is activated and switched to it. The third finds that function shown already
  // and only activates.
  EXPECT_EQ(f.flowEvents, (std::vector<std::string>{"open " + key + " main_b " + source, "activate 0", "show b",
                                                    "activate 0"}));
  EXPECT_FALSE(f.control->running());

  // Older than its source: the sender's check (mode 0) stands, a request
  // of its own makes the data first.
  std::filesystem::last_write_time(key, std::filesystem::last_write_time(source) - std::chrono::seconds(5));
  // The last argument says whether the file times count: the same old database needs new data with
  // true and not with false.
  EXPECT_TRUE(NeedsFlowData(*b, f.dir.out, path, true));
  EXPECT_FALSE(NeedsFlowData(*b, f.dir.out, path, false));
  f.flowEvents.clear();
  // True here means that the request was taken. The chart itself opens only after the log run,
  // when settle() has handled its end.
  ASSERT_TRUE(f.control->RequestFlowView(*mainB, 1));
  EXPECT_TRUE(f.control->flowPending());
  EXPECT_TRUE(f.control->running());
  EXPECT_FALSE(f.control->RequestFlowView(*b, 1)) << "one request at a time";
  f.settle();
  EXPECT_FALSE(f.control->flowPending());
  // The old document is closed before the new one opens, so there is never a second one for this
  // database.
  EXPECT_EQ(f.flowEvents, (std::vector<std::string>{"close 0", "open " + key + " main_b " + source}));
  EXPECT_GT(std::filesystem::last_write_time(key), std::filesystem::last_write_time(source));
  EXPECT_EQ(f.opened, 1) << "the log run opens no result view";
  EXPECT_EQ(f.app.project.database_files.size(), 3u) << "nor removes a database";

  // Stopped: the notice comes and goes, and no chart opens.
  std::filesystem::last_write_time(key, std::filesystem::last_write_time(source) - std::chrono::seconds(5));
  f.flowEvents.clear();
  ASSERT_TRUE(f.control->RequestFlowView(*b, 1));
  f.control->Stop();
  f.settle();
  EXPECT_EQ(f.notices, (std::vector<bool>{true, false}));
  // No event at all: the stopped run opens nothing, and it leaves the document opened earlier
  // where it is.
  EXPECT_TRUE(f.flowEvents.empty());
  EXPECT_FALSE(f.control->flowPending());
  db.FreeAnalysisDatabase();
}

// A database of an older run, newer than its source but without the
// function's statement group: the chart is made in log mode first, even
// when the sender has checked the sources, and opens on the data it wrote.
TEST(FlowView, DatabaseWithoutTheStatementGroupIsMadeAgain) {
  ControlFixture f;
  f.app.tool_root = M513_BIN_DIR "/..";
  ASSERT_TRUE(f.control->Analyse());
  f.settle();
  AnalysisDatabase& db = TheAnalysisDatabase();
  const DbFunction* b = db.FindFunction("b");
  ASSERT_TRUE(b && b->file);
  const std::string key = f.dir.out + "/b.q", source = f.dir.src + "/b.c";
  // Empties the section in the loaded copy only. The file and its time stay as they were, so an
  // age check alone would find nothing to do.
  const_cast<DbFile*>(b->file)->logSection = {};
  std::string path;
  // Asked without the file times, so only the lack of the statement group can give this answer.
  ASSERT_TRUE(NeedsFlowData(*b, f.dir.out, path, false));
  f.flowEvents.clear();
  ASSERT_TRUE(f.control->RequestFlowView(*b, 0));
  EXPECT_TRUE(f.control->flowPending());
  f.settle();
  EXPECT_FALSE(f.control->flowPending());
  // No "close" comes before it, as no chart was open for this database.
  ASSERT_EQ(f.flowEvents, (std::vector<std::string>{"open " + key + " b " + source}));
  // The chart opens on the database the log run wrote, which holds the group.
  AnalysisDatabase rewritten;
  LoadReport report;
  ASSERT_EQ(rewritten.LoadAnalysisDatabase({f.dir.out, {key}}, report, nullptr), 0) << testing::describe(report);
  const DbFunction* again = rewritten.FindFunction("b");
  ASSERT_TRUE(again);
  // Asked of a fresh load of the file, so the answer rests on what the log run wrote and not on
  // the copy changed above.
  EXPECT_FALSE(NeedsFlowData(*again, f.dir.out, path, false));
  db.FreeAnalysisDatabase();
}

// An output folder whose databases were all made from C++ sources: the
// result view says so and offers to delete them, instead of doing nothing.
TEST(AnalysisDocument, OnlyCppDatabasesAreToldAndMayBeDeleted) {
  ControlFixture f;
  Answers answers;
  std::vector<std::string> made;
  for (const char* n : {"a.c", "b.c", "c.c"}) {
    const std::string q = BuildDatabasePath(f.dir.out, f.dir.src + "/" + n);
    // A false database of 64 zero bytes with the mark at offset 4, where a section has its tag.
    // Nothing else in it is filled in.
    std::string bytes(64, '\0');
    bytes.replace(4, 4, "#Cpp");
    std::FILE* out = std::fopen(q.c_str(), "wb");
    ASSERT_NE(out, nullptr) << q;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    made.push_back(q);
  }
  EXPECT_FALSE(f.control->ShowResultView(kCmdCallGraphView));
  ASSERT_EQ(answers.texts.size(), 1u);
  // Found at position 0, so the message has to begin with this text; the files are named after it.
  EXPECT_EQ(answers.texts[0].find(ui::text(3715)), 0u) << answers.texts[0];
  for (const std::string& q : made) {
    EXPECT_NE(answers.texts[0].find(q), std::string::npos) << q;
    EXPECT_EQ(::access(q.c_str(), F_OK), 0) << "No keeps " << q;
  }
  // The first call fell back to No and kept the files, so the same request can be repeated here
  // with the other answer.
  answers.next = {ui::kYes};
  EXPECT_FALSE(f.control->ShowResultView(kCmdCallGraphView));
  for (const std::string& q : made) EXPECT_NE(::access(q.c_str(), F_OK), 0) << "Yes deletes " << q;
  EXPECT_EQ(f.opened, 0);
}

// A C database cut short is damaged, not one of a C++ source: each kind
// is offered for deletion in its own words, and only with its own files.
TEST(AnalysisDocument, ADamagedCDatabaseIsNotCalledOneOfCpp) {
  ControlFixture f;
  Answers answers;
  f.app.tool_root = M513_BIN_DIR "/..";
  f.dir.source("a.c", "int a(void) { return 0; }\n");
  f.dir.source("b.c", "int b(void) { return 1; }\n");
  ASSERT_TRUE(f.control->Analyse());
  f.settle();
  const std::string cut = BuildDatabasePath(f.dir.out, f.dir.src + "/a.c");
  const std::string cpp = BuildDatabasePath(f.dir.out, f.dir.src + "/b.c");
  // Half of a real database is left, so its beginning is still that of a C one and only the rest
  // is gone.
  ASSERT_EQ(::truncate(cut.c_str(), static_cast<off_t>(std::filesystem::file_size(cut) / 2)), 0);
  {
    std::string bytes(64, '\0');
    bytes.replace(4, 4, "#Cpp");
    std::FILE* out = std::fopen(cpp.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  // Drops what was asked during the analysis, so that the two boxes below have the indexes 0 and
  // 1.
  answers.texts.clear();
  f.control->ShowResultView(kCmdCallGraphView);
  // One box for each kind, the damaged one first. The answers are No, so both files are still
  // there when the second box is built.
  ASSERT_EQ(answers.texts.size(), 2u);
  const std::string& damaged = answers.texts[0];
  EXPECT_NE(damaged.find(ui::text(kTextDeleteDamaged)), std::string::npos) << damaged;
  EXPECT_EQ(damaged.find(ui::text(3715)), std::string::npos) << damaged;
  EXPECT_NE(damaged.find(cut), std::string::npos) << damaged;
  EXPECT_EQ(damaged.find(cpp), std::string::npos) << damaged;
  EXPECT_EQ(answers.texts[1].find(ui::text(3715)), 0u) << answers.texts[1];
  EXPECT_NE(answers.texts[1].find(cpp), std::string::npos) << answers.texts[1];
  EXPECT_EQ(answers.texts[1].find(cut), std::string::npos) << answers.texts[1];
}

// A database that cannot be read is named with its cause in the words of
// the interface, the Japanese one too: never with the system's English.
TEST(AnalysisDocument, AnUnreadableDatabaseIsNamedWithItsCauseInTheInterfacesLanguage) {
  // Root can read a file whatever its mode, so the refusal below needs a user without that right.
  // The rest is skipped when this call answers true.
  if (m513_test::ran_unprivileged()) return;
  ControlFixture f;
  Answers answers;
  f.app.tool_root = M513_BIN_DIR "/..";
  ASSERT_TRUE(f.control->Analyse());
  f.settle();
  const std::string locked = BuildDatabasePath(f.dir.out, f.dir.src + "/a.c");
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  answers.texts.clear();
  {
    // The language is changed only inside this block. The expected text is built in it too,
    // because format_text looks up the language in force at that moment.
    ui::testing::LanguageScope japanese(ui::Language::kJapanese);
    f.control->ShowResultView(kCmdCallGraphView);
    ASSERT_FALSE(answers.texts.empty());
    const std::string& refused = answers.texts[0];
    EXPECT_EQ(refused.find(format_text(srcgui::kAnalyserFileErrorTexts.report[srcgui::kCauseAccessDenied], locked)), 0u)
        << refused;
    // An empty string means that none of the system's own reasons was found in the message.
    EXPECT_EQ(ui::testing::system_reason_in(refused), "") << refused;
  }
  ::chmod(locked.c_str(), 0644);
  TheAnalysisDatabase().FreeAnalysisDatabase();
}

// A program without a function: the run ends, and neither result view's
// document opens on the empty database.
TEST(AnalysisDocument, RefusesADatabaseWithoutFunctions) {
  ControlFixture f;
  Answers answers;
  f.app.tool_root = M513_BIN_DIR "/..";
  // The three sources are overwritten with a variable each, so they still compile and give
  // databases, but with no function in them.
  for (const char* n : {"a.c", "b.c", "c.c"}) f.dir.source(n, std::string("int v_") + n[0] + " = 1;\n");
  ASSERT_TRUE(f.control->Analyse());
  f.settle();
  EXPECT_EQ(f.opened, 0);
  ASSERT_FALSE(answers.texts.empty());
  EXPECT_EQ(answers.texts.back(), ui::text(kTextNoAnalysisResult));
  // Asking for the view directly has to give the same refusal as the end of the run did.
  EXPECT_FALSE(f.control->ShowResultView(kCmdCallGraphView));
  EXPECT_EQ(answers.texts.back(), ui::text(kTextNoAnalysisResult));

  CGraphTDoc empty(TheAnalysisDatabase());
  EXPECT_FALSE(empty.on_new_document());
  // One function in one of the three sources is enough for the results to open again.
  f.dir.source("a.c", "int a(void) { return 0; }\n");
  ASSERT_TRUE(f.control->Analyse());
  f.settle();
  EXPECT_EQ(f.opened, 1);
  CAnaDoc graph(TheAnalysisDatabase());
  ASSERT_TRUE(graph.on_new_document());
  EXPECT_EQ(graph.title(), ui::text(kTextCallGraphTitle));
  TheAnalysisDatabase().FreeAnalysisDatabase();
}

// Closing all but some kinds acts on the kinds a window exists for, and
// the views derived from the databases close together.
TEST(DocumentTemplates, CloseExceptAndDerivedViews) {
  DocumentTemplates t;
  std::vector<std::string> closed;
  auto entry = [&](const char* name) {
    // The second function gives the number of open windows, 1 here. The name is captured as a
    // pointer, which is enough for the string literals passed in.
    return DocumentTemplates::Entry{[&closed, name] { closed.emplace_back(name); }, [] { return size_t{1}; }};
  };
  t.Register(DocKind::kEditor, entry("editor"));
  t.Register(DocKind::kCallTree, entry("tree"));
  // A kind closing its windows drops a kind registered after it.
  t.Register(DocKind::kFlowChart, {[&] {
                                     closed.emplace_back("flow");
                                     // Taken away while the closing is still going on. The loop
                                     // has to look again at what is registered: summary is missing
                                     // from the list expected below, and the function list behind
                                     // it is still closed.
                                     t.Unregister(DocKind::kSummary);
                                   },
                                   {}});
  t.Register(DocKind::kSummary, entry("summary"));
  t.Register(DocKind::kFunctionList, entry("list"));
  t.CloseDocumentsExceptEditor();
  EXPECT_EQ(closed, (std::vector<std::string>{"tree", "flow", "list"}));
  closed.clear();
  // Registered again, because closing the flow chart has removed it.
  t.Register(DocKind::kSummary, entry("summary"));
  t.CloseDerivedReportViews();
  // The tree and the flow chart stay open; they do not belong to the views that close together
  // here.
  EXPECT_EQ(closed, (std::vector<std::string>{"list", "summary"}));
  closed.clear();
  t.CloseDocumentsExcept({DocKind::kCallTree, DocKind::kFlowChart, DocKind::kSummary, DocKind::kFunctionList});
  EXPECT_EQ(closed, std::vector<std::string>{"editor"});
  // A kind that was never registered counts as having no windows, and asking for it is no error.
  EXPECT_EQ(t.open(DocKind::kCallGraph), 0u);
  EXPECT_FALSE(t.registered(DocKind::kCallGraph));
}

}  // namespace
}  // namespace cinspect
