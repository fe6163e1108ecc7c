// The stack analysis: the tool's words, its result lines, how results
// find their functions, the route of maximum use, and runs of stand-in
// and real tools.
#include "analyzer/cinspect/stack/stack_analysis.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/spawn.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;

using Words = std::vector<std::string>;

// Without a label the name serves as one, since results are matched by label and a function with
// an empty label would find none.
DbFunction named(const std::string& name, const std::string& label = {}) {
  DbFunction f;
  f.name = name;
  f.label = label.empty() ? name : label;
  f.flags = kFunctionDefined;
  return f;
}

TEST(StackToolWords, ByModeAndSettings) {
  DbFunction mainf = named("main(void)", "main");
  DbFunction work = named("work");
  StackRunSettings plain;
  StackRunSettings route;
  route.mode = kStackModeMaxRoute;
  StackRunSettings full;
  full.show_externals = true;
  full.cpu = "KQ51254";
  full.ramconst = true;
  full.tool_enabled = true;
  full.register_passing = true;
  // The blank in the second path shows that a listing stays one argument.
  full.stack_files = {"/p/a.stk", "/p/b c.stk"};
  StackRunSettings large = full;
  // Copied from the full settings, so constants in RAM are still on; the expected words lack
  // "-ramconst" because model 3 does not take it.
  large.memory_model = 3;
  StackRunSettings f742 = full;
  // Family 0 drops "-model", "-ramconst" and "-rp" although their settings are still on; the CPU
  // and the listings remain.
  f742.family = 0;
  StackRunSettings japanese;
  japanese.japanese = true;
  const Words head = {"-va", "-info", "-fileinf", "-lang=a"};
  auto with_head = [&](Words tail) {
    Words w = head;
    w.insert(w.end(), tail.begin(), tail.end());
    return w;
  };
  struct Case {
    const StackRunSettings* s;
    const DbFunction* f;
    Words want;
  } cases[] = {
      {&plain, &mainf, with_head({"-func", "_main"})},
      {&plain, &work, with_head({"-func", "_work"})},
      {&route, &work, with_head({"-maxfunc", "_work", "/src/w.c"})},
      {&plain, nullptr, with_head({"-all"})},
      {&route, nullptr, with_head({"-maxroute"})},
      {&japanese, nullptr, {"-va", "-info", "-fileinf", "-all"}},
      {&full, nullptr,
       with_head({"-all", "-cpu", "KQ51254", "-model", "small", "-ramconst", "-rp", "/p/a.stk", "/p/b c.stk"})},
      {&large, nullptr, with_head({"-all", "-cpu", "KQ51254", "-model", "large", "-rp", "/p/a.stk", "/p/b c.stk"})},
      {&f742, nullptr, with_head({"-all", "-cpu", "KQ51254", "/p/a.stk", "/p/b c.stk"})},
  };
  // The path is passed in every case, but only the "-maxfunc" words may contain it.
  for (const Case& c : cases) EXPECT_EQ(StackToolArguments(*c.s, c.f, "/src/w.c"), c.want);
  // No tool root is set yet, so the program is a relative path without a leading slash.
  EXPECT_EQ(StackToolProgram(plain), "bin/tavrotool");
  plain.tool_root = "/opt/m513";
  EXPECT_EQ(StackToolProgram(plain), "/opt/m513/bin/tavrotool");
}

TEST(StackToolWords, FromTheProject) {
  CAnaProject p;
  p.family = 1;
  p.tavro = 1;
  p.rp = 1;
  p.memory_model = 1;
  p.ramconst = 1;
  p.options[1].CpuType = "KQ51254";
  p.stack_files = {"/p/plain.stk"};
  // The two lists differ, so the expected words show which was chosen: family 1 with register
  // passing takes this one.
  p.rp_stack_files = {"/p/rp.stk"};
  const StackRunSettings s = StackSettingsFor(p, kStackModeMaxRoute, true, "/opt/m513", false, false);
  EXPECT_EQ(StackToolArguments(s, nullptr, {}),
            (Words{"-va", "-info", "-fileinf", "-lang=a", "-maxroute", "-cpu", "KQ51254", "-model", "medium",
                   "-ramconst", "-rp", "/p/rp.stk"}));
  // The tool switch of the settings follows the project's tavro value alone.
  p.tavro = 0;
  EXPECT_FALSE(StackSettingsFor(p, kStackModeSizes, false, "", false, false).tool_enabled);
}

TEST(StackToolOutput, ResultLinesAndMessages) {
  std::vector<std::string> lines;
  std::vector<int> boxes;
  StackRunHost host;
  host.message_line = [&](const std::string& l) { lines.push_back(l); };
  host.inform = [&](int id) { boxes.push_back(id); };
  // Starts as true, so the check below proves that the reader writes false and does not merely
  // leave the variable alone.
  bool error = true;
  const std::vector<StackResult> r = ReadStackToolLines(
      "@/src/a.c\r\n"
      "120\tE?M\t_deep_one\n"
      "# a comment line\n"
      "36\tS\tquiet\n"
      "!/lib/m.lib\n"
      "8\tL\t_DIVL\n"
      "garbage without a number\n"
      "12\n"
      "*** a.stk(20) W1008N: not found\n",
      host, &error);
  EXPECT_FALSE(error);
  // Three lines are results. The garbage line has no number, "12" has neither flags nor a name,
  // and the '#' line is skipped before parsing.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].name, "deep_one");
  // The flags "E?M" act twice: '?' negates 120 and 'M' sets the route flag.
  EXPECT_EQ(r[0].stackSize, -120);
  EXPECT_EQ(r[0].routeFlag, 1);
  EXPECT_EQ(r[0].sourcePath, "/src/a.c");
  EXPECT_EQ(r[1].name, "quiet");
  EXPECT_EQ(r[1].stackSize, 36);
  EXPECT_EQ(r[1].routeFlag, 0);
  // The '!' line replaced the source set by '@', so the last result belongs to the library.
  EXPECT_EQ(r[2].sourcePath, "/lib/m.lib");
  // The line arrives without its line break. It is a warning, so the results stay and no box
  // appears.
  EXPECT_EQ(lines, std::vector<std::string>{"*** a.stk(20) W1008N: not found"});
  EXPECT_TRUE(boxes.empty());

  // An error line drops every result and says so once.
  const std::vector<StackResult> none =
      ReadStackToolLines("@/a.c\n18\tE\t_main\n*** E4002N: not found used stack size\n", host, &error);
  EXPECT_TRUE(error);
  // The line for "_main" was valid and came before the error, yet it is dropped too.
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(boxes, std::vector<int>{kTextStackToolErrors});
}

TEST(StackToolOutput, ErrorLineRule) {
  struct Case {
    const char* line;
    bool error;
  } cases[] = {
      {"*** E4002N: x", true},        {"*** F0001N: x", true},     {"*** W1001N: x", false},
      {"*** a.stk(20) W1008N: x", false}, {"*** a.stk(20) E2001N: x", true}, {"*** ", false},
      {"***", false},
  };
  // "*** " has four characters and "***" three, so index 4 lies past the end of both and neither
  // is an error. With "(20)" the letter is looked for two places after the parenthesis.
  for (const Case& c : cases) EXPECT_EQ(IsStackErrorLine(c.line), c.error) << c.line;
}

TEST(StackPaths, SameFileAndLibraries) {
  EXPECT_TRUE(SamePath("/a/b/../c.c", "/a/c.c"));
  EXPECT_TRUE(SamePath("/a/./c.c", "/a/c.c"));
  // Paths are compared with case, unlike the library extension below.
  EXPECT_FALSE(SamePath("/a/C.c", "/a/c.c"));
  EXPECT_FALSE(SamePath("", "/a/c.c"));
  EXPECT_TRUE(IsLibraryPath("/x/M513.LiB"));
  // The last four characters are "/lib": without the dot it is a plain name, not an extension.
  EXPECT_FALSE(IsLibraryPath("/x/lib"));
  EXPECT_FALSE(IsLibraryPath("/x/a.libs"));
}

// Functions with one bucket, as a small index holds them.
struct Graph {
  // A deque, because the bucket and the caller and callee lists hold pointers to these functions;
  // adding at its end does not move the ones already there.
  std::deque<DbFunction> functions;
  // All functions share this bucket whatever name is asked for, so the code under test must tell
  // them apart by label and path itself.
  std::vector<DbFunction*> bucket;
  DbFunction& add(const std::string& name, const std::string& source) {
    DbFunction& f = functions.emplace_back(named(name));
    // The text is kept in sources, also a deque, so it stays in place while more functions are
    // added.
    f.sourcePath = sources.emplace_back(source);
    bucket.push_back(&f);
    return f;
  }
  // Both directions are entered, since MarkMaxStackRoute goes from a function to its callers and
  // from there to their callees. The order of the calls sets the order of those lists.
  static void call(DbFunction& a, DbFunction& b) {
    a.callees.push_back(&b);
    b.callers.push_back(&a);
  }
  // The returned function holds a pointer to this graph, so the graph must outlive it. The
  // spelled-out reference type avoids returning a copy of the bucket.
  FunctionBucketFn index() const {
    return [this](std::string_view) -> const std::vector<DbFunction*>& { return bucket; };
  }
  std::deque<std::string> sources;
};

TEST(StackApply, LibraryByLabelSourcesByPath) {
  Graph g;
  DbFunction& a = g.add("work", "/src/a.c");
  DbFunction& b = g.add("work", "/src/b.c");
  DbFunction& ext = g.add("DIVL", "");
  ext.flags = kFunctionExternal;
  // Sets the sizes to -1, which the checks below rely on to see that a function got no result.
  ClearStackResults(g.functions);
  // Two functions are called "work", so only the path can choose between them. The third result
  // names a source that neither has and must land nowhere.
  const std::vector<StackResult> results = {
      {"/src/b.c", "work", 40, 1}, {"/lib/M513.LIB", "DIVL", 8, 0}, {"/src/other.c", "work", 99, 0}};
  ApplyStackResults(g.index(), results, nullptr, kStackModeSizes);
  EXPECT_EQ(a.stackSize, -1);
  EXPECT_EQ(b.stackSize, 40);
  EXPECT_EQ(b.stackRouteFlag, 1);
  // Found by label although the function has no source path, because the result comes from a
  // library.
  EXPECT_EQ(ext.stackSize, 8);

  // With a function given, only its own result lands.
  ClearStackResults(g.functions);
  // Both results carry the label of b, but only the second has its path; the first must not reach
  // a.
  ApplyStackResults(g.index(), {{"/src/a.c", "work", 12, 0}, {"/src/b.c", "work", 40, 0}}, &b, kStackModeSizes);
  EXPECT_EQ(a.stackSize, -1);
  EXPECT_EQ(b.stackSize, 40);
}

TEST(StackApply, RouteCallerIsFirstWhoseLargestRouteCalleeItIs) {
  Graph g;
  DbFunction& top = g.add("top", "/s.c");
  DbFunction& c1 = g.add("c1", "/s.c");
  DbFunction& c2 = g.add("c2", "/s.c");
  DbFunction& other = g.add("other", "/s.c");
  DbFunction& p = g.add("p", "/s.c");
  Graph::call(top, c1);
  Graph::call(top, c2);
  Graph::call(c1, other);  // c1's largest route callee is other, not p
  Graph::call(c1, p);
  Graph::call(c2, p);
  ClearStackResults(g.functions);
  // The sizes decide the route: c1 has the callees other (50) and p (40), so it goes to other, and
  // p falls to c2, its next caller. Under top, c2 (70) beats c1 (60).
  for (auto [f, size] : {std::pair{&top, 90}, {&c1, 60}, {&c2, 70}, {&other, 50}, {&p, 40}}) {
    f->stackSize = size;
    f->stackRouteFlag = 1;
  }
  MarkMaxStackRoute(g.functions);
  EXPECT_EQ(p.routeCaller, &c2);
  EXPECT_EQ(other.routeCaller, &c1);
  EXPECT_EQ(c2.routeCaller, &top);
  // c1 is on the route but is not the largest callee of its one caller, so it gets none; top has
  // no callers at all.
  EXPECT_EQ(c1.routeCaller, nullptr);
  EXPECT_EQ(top.routeCaller, nullptr);
}

// A tool root whose bin/tavrotool is the given shell script.
fs::path stand_in_root(const fs::path& dir, const std::string& script) {
  fs::create_directories(dir / "bin");
  const fs::path tool = dir / "bin" / "tavrotool";
  // The stream is a temporary and closes at the end of this statement, so the script is complete
  // before anything starts it.
  std::ofstream(tool) << "#!/bin/sh\n" << script;
  // A newly written file is not executable; without this the tool could not be started.
  fs::permissions(tool, fs::perms::owner_all);
  return dir;
}

size_t files_in(const fs::path& dir) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

struct StackRunFixture : ::testing::Test {
  StackRunFixture() : dir(m513_test::unique_dir("cinspect_stack")) {
    // The folder starts empty and TMP names it, so files_in can show whether a run left its result
    // file behind.
    fs::create_directories(dir / "tmp");
    ::setenv("TMP", (dir / "tmp").c_str(), 1);
    host.inform = [this](int id) { boxes.push_back(id); };
    // With a pump set, RunStackTool takes its polling branch instead of the plain wait.
    host.pump = [this] { ++pumps; };
    s.tool_enabled = true;
  }
  ~StackRunFixture() override {
    ::unsetenv("TMP");
    // Removes the scripts, listings and result files of the test together.
    fs::remove_all(dir);
  }
  fs::path dir;
  StackRunSettings s;
  StackRunHost host;
  std::vector<int> boxes;
  int pumps = 0;
};

TEST_F(StackRunFixture, FailedToolGives3152AndLeavesNoResultFile) {
  // The script prints a valid result before it fails, so the test covers a run whose output exists
  // but must be thrown away.
  s.tool_root = stand_in_root(dir / "root", "echo '@/s.c'; echo '10 E _f'; exit 1\n");
  AnalysisDatabase db;  // empty: nothing can take a result anyway
  RunStackAnalysis(db, s, host, nullptr);
  EXPECT_EQ(boxes, std::vector<int>{kTextStackToolFailed});
  // Counts the entries left in the temporary folder: the result file must be gone after the
  // failure.
  EXPECT_EQ(files_in(dir / "tmp"), 0u);

  // A missing tool is a failed start: no box, nothing left.
  boxes.clear();
  s.tool_root = (dir / "none").string();
  // The result file is created before the start is tried, so the failed start has to remove it
  // again, as the next check shows.
  EXPECT_EQ(RunStackTool(s, host, nullptr, {}, (dir / "tmp" / "r").string()), 2);
  EXPECT_FALSE(fs::exists(dir / "tmp" / "r"));
  // Switched off, nothing runs.
  s.tool_enabled = false;
  // The tool root still names a folder that does not exist; with the switch off the run returns
  // before it makes a file or starts anything.
  RunStackAnalysis(db, s, host, nullptr);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(StackRunFixture, ToolViewShowsCommandAndExitCode) {
  // The 50 ms give the waiting loop, which pauses 5 ms at a time, something to wait for, so the
  // pump is called.
  s.tool_root = stand_in_root(dir / "root", "sleep 0.05; exit 0\n");
  s.tool_view = true;
  std::string shown;
  host.tool_view = [&](const std::string& t) { shown += t; };
  const std::string out = (dir / "tmp" / "r").string();
  EXPECT_EQ(RunStackTool(s, host, nullptr, {}, out), 0);
  // Each argument is shown in quotes after the program, and the program name is not repeated as an
  // argument.
  EXPECT_NE(shown.find("bin/tavrotool \"-va\""), std::string::npos) << shown;
  EXPECT_NE(shown.find(": ExitCode=0"), std::string::npos) << shown;
  EXPECT_GT(pumps, 0);  // the windows were served while the tool ran
}

// Stack listings the suite's compiler writes, read by the suite's tool.
TEST_F(StackRunFixture, RealToolOverCompiledListings) {
  const fs::path src = dir / "src";
  fs::create_directories(src);
  // Together the two sources define main, twice and scale, the three results asked for at least
  // below. The function twice is static, and scale is defined in the other source.
  std::ofstream(src / "a.c") << "long scale(long x, int n);\n"
                                "static long twice(long v) { char c[8]; c[0] = (char)v; return scale(v + c[0], 2); }\n"
                                "int main(void) { long r = twice(3L) + scale(4L, 5); return (int)r; }\n";
  std::ofstream(src / "b.c") << "long scale(long x, int n) { long t[2]; t[0] = x; t[1] = x + n; return t[0] + t[1]; }\n";
  const std::string bin = M513_BIN_DIR;
  std::string ignored;
  const fs::path here = fs::current_path();
  // The compiler runs with src as its current directory, and a.stk is then looked for there.
  fs::current_path(src);
  const plat::ProgramEnd compiled =
      plat::run_program(bin + "/qcc513s",
                        {"qcc513s", "-cpu", "KQ51254", "-INF", "STACK", (src / "a.c").string(), (src / "b.c").string()},
                        &ignored);
  // Put back before the first ASSERT, which would leave the test at once and keep the changed
  // directory for later tests.
  fs::current_path(here);
  ASSERT_TRUE(compiled.succeeded()) << ignored;
  ASSERT_TRUE(fs::exists(src / "a.stk"));

  fs::create_directories(dir / "root" / "bin");
  // The link puts the real tool where StackToolProgram looks for it, under the test's own root.
  fs::create_symlink(bin + "/tavrotool", dir / "root" / "bin" / "tavrotool");
  s.tool_root = (dir / "root").string();
  // One listing holds every source of the compiler's run.
  s.stack_files = {(src / "a.stk").string()};
  const std::string out = (dir / "tmp" / "r").string();
  ASSERT_EQ(RunStackTool(s, host, nullptr, {}, out), 0);
  std::vector<std::string> messages;
  // Messages are sent while the file is read, not while the tool runs, so setting this after the
  // run is early enough.
  host.message_line = [&](const std::string& l) { messages.push_back(l); };
  const std::vector<StackResult> ours = ReadStackToolOutput(out, host);

  std::string direct;
  // The same words are given to the tool directly, so its output, read without the result file,
  // can be compared with that of the run.
  Words args = StackToolArguments(s, nullptr, {});
  args.insert(args.begin(), "tavrotool");
  ASSERT_TRUE(plat::run_program(bin + "/tavrotool", args, &direct).succeeded());
  StackRunHost quiet;
  const std::vector<StackResult> theirs = ReadStackToolLines(direct, quiet, nullptr);
  // An assertion rather than an expectation, because the loop below uses one index for both lists.
  ASSERT_EQ(ours.size(), theirs.size());
  ASSERT_GE(ours.size(), 3u);
  for (size_t i = 0; i < ours.size(); ++i) {
    EXPECT_EQ(ours[i].name, theirs[i].name);
    EXPECT_EQ(ours[i].stackSize, theirs[i].stackSize);
  }
  auto main_at = std::find_if(ours.begin(), ours.end(), [](const StackResult& r) { return r.name == "main"; });
  ASSERT_NE(main_at, ours.end());
  EXPECT_NE(main_at->stackSize, 0);
  // The listing names the source as the compiler was given it.
  EXPECT_TRUE(SamePath(main_at->sourcePath, (src / "a.c").string())) << main_at->sourcePath;

  // The route through a function is asked of the tool by its source's
  // path, which the tool finds only when the listing names that source.
  DbFunction scale_fn;
  // The label gives the operand "_scale"; route mode passes it with the path of b.c, where the
  // function is defined.
  scale_fn.name = scale_fn.label = "scale";
  s.mode = kStackModeMaxRoute;
  ASSERT_EQ(RunStackTool(s, host, &scale_fn, (src / "b.c").string(), out), 0);
  // Drops the messages of the first reading, so the check below sees those of this run only.
  messages.clear();
  const std::vector<StackResult> own = ReadStackToolOutput(out, host);
  // The text after the check is evaluated only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_FALSE(own.empty());

  // Route mode marks main, the top of the route.
  ASSERT_EQ(RunStackTool(s, host, nullptr, {}, out), 0);
  // Without a function, route mode asks with "-maxroute". The result file is used again, as each
  // run empties it first.
  const std::vector<StackResult> route = ReadStackToolOutput(out, host);
  main_at = std::find_if(route.begin(), route.end(), [](const StackResult& r) { return r.name == "main"; });
  ASSERT_NE(main_at, route.end());
  EXPECT_EQ(main_at->routeFlag, 1);
}

}  // namespace
}  // namespace cinspect
