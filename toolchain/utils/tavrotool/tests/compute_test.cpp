// The memoised walk against the plain one on random call graphs, and
// call graphs too deep or too wide for a walk on the machine stack or
// one that visits every route.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "toolchain/utils/tavrotool/compute.h"
#include "toolchain/utils/tavrotool/reader.h"
#include "toolchain/utils/tavrotool/report.h"
#include "toolchain/utils/tavrotool/tests/diamonds.h"

namespace tavro {
namespace {

// Stops before compute_run, so each test can choose how the totals are computed.
Run read_text(const std::string& text, const Settings& settings = {}) {
  Run run;
  run.settings = settings;
  read_listing_text(run, "t.stk", text);
  finish_graph(run.graph);
  return run;
}

std::string report_of(Run& run) {
  char* data = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&data, &size);
  write_report(run, out);
  // Closing the stream brings data and size up to date, so the text is copied only afterwards. The
  // buffer belongs to the caller and is freed here.
  std::fclose(out);
  std::string text(data, size);
  std::free(data);
  return text;
}

// Everything a run leaves that the output can show.
std::string state_of(const Run& run) {
  // One line per function with its total and five flags as digits, then one line per warning
  // number, where "!" stands for a flagged slot. Comparing two such strings compares the runs.
  std::string text;
  for (const FunctionRecord& f : run.graph.functions)
    text += f.name + " " + std::to_string(f.total) + " " + std::to_string(f.recursive) + std::to_string(f.pointer) +
            std::to_string(f.incomplete) + std::to_string(f.used) + std::to_string(f.route) + "\n";
  for (int n = kFirstWarning; n < kFirstWarning + kWarningSlots; ++n) {
    text += 'W';
    text += std::to_string(n);
    text += run.warnings.at(n).flagged ? "!" : ":";
    for (const WarningItem& item : run.warnings.at(n).items) text += " " + item.text + "@" + std::to_string(item.line);
    text += "\n";
  }
  return text;
}

// Builds listing text whose functions are named _f0 upwards. The same generator state and count
// give the same text, so a failing round can be repeated.
std::string random_listing(std::mt19937& rng, int functions) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::string text;
  // Repeated letters are weights: 'E' is drawn three times in seven and 'S' twice.
  const char kinds[] = {'E', 'E', 'E', 'S', 'S', 'I', 'L'};
  for (int i = 0; i < functions; ++i) {
    // Every fifth function, starting with the first, opens a new source block. Three source names
    // are shared out, so a name can come back later in the text.
    if (i % 5 == 0) text += (pick(6) == 0 ? "!src" : "@src") + std::to_string(pick(3)) + ".c\n";
    std::string kind(1, kinds[pick(7)]);
    if (pick(8) == 0) kind += 'R';
    if (pick(8) == 0) kind += '*';
    text += std::to_string(pick(40)) + "\t" + kind + "\t_f" + std::to_string(i) + "\n";
    int calls = pick(4);
    for (int c = 0; c < calls; ++c) {
      int r = pick(20);
      // Of twenty draws, one gives a '*' call and one a callee that is never defined. Of the rest,
      // four are 'S' calls and fourteen 'E' calls, written with a capital F so that they match the
      // _f names only when case is ignored.
      if (r == 0) text += "->\t*\t_p\n";
      else if (r == 1) text += "->\tE\t_missing" + std::to_string(pick(3)) + "\n";
      else text += std::string("->\t") + (r < 6 ? "S" : "E") + "\t_F" + std::to_string(pick(functions)) + "\n";
    }
  }
  return text;
}

TEST(TavroCompute, MemoisedWalkMatchesPlainWalk) {
  // The fixed seed gives the same thousand graphs on each run with the same draws.
  std::mt19937 rng(513);
  for (int round = 0; round < 1000; ++round) {
    std::string text = random_listing(rng, 3 + round % 40);
    Settings settings;
    // The periods 3, 5 and 2 differ, so verbose, merged and whole-list runs meet in varied
    // combinations.
    settings.verbose = round % 3 == 0;
    settings.merged = round % 5 == 1;
    settings.max_route = settings.verbose;
    if (round % 2) settings.function.clear(), settings.all = true;
    else settings.function = "_f" + std::to_string(round % 4);
    tavro::Run memo = read_text(text, settings);
    tavro::Run plain = read_text(text, settings);
    bool found_memo = compute_run(memo, ComputeOptions{true});
    bool found_plain = compute_run(plain, ComputeOptions{false});
    ASSERT_EQ(found_memo, found_plain);
    // The route is marked after the totals are computed, and on both runs, because its flag is
    // part of the compared state.
    if (settings.verbose) {
      mark_route(memo);
      mark_route(plain);
    }
    // The state is compared before the reports are made, since write_report can clear the used
    // flags.
    ASSERT_EQ(state_of(memo), state_of(plain)) << text;
    ASSERT_EQ(report_of(memo), report_of(plain)) << text;
  }
}

// 40 levels of a -> (b, c) -> d: 2^40 routes.
TEST(TavroCompute, ChainOfDiamondsIsLinear) {
  const int levels = 40;
  std::string text = diamond_listing(levels);
  Settings settings;
  settings.function = "_a0";
  tavro::Run run = read_text(text, settings);
  ASSERT_TRUE(compute_run(run));
  // Each level adds 2 bytes for _a and 3 for _b, the deeper branch, and the last _a adds 7: 40 * 5
  // + 7 = 207.
  EXPECT_EQ(run.graph.functions[run.graph.main_by_name.at("_a0").front()].total, levels * 5 + 7);
}

TEST(TavroCompute, DeepChainsAndCyclesNeedNoMachineStack) {
  const int depth = 200000;
  std::string text = "@d.c\n";
  // The modulo makes the last function call _f0, which closes the chain into one cycle.
  for (int i = 0; i < depth; ++i)
    text += "1\tE\t_f" + std::to_string(i) + "\n->\tE\t_f" + std::to_string((i + 1) % depth) + "\n";
  Settings settings;
  settings.function = "_f0";
  tavro::Run run = read_text(text, settings);
  ASSERT_TRUE(compute_run(run));
  const FunctionRecord& f0 = run.graph.functions[0];
  EXPECT_TRUE(f0.recursive);
  EXPECT_EQ(f0.total, 1);
  // The whole cycle is warned of once, not once for each of its functions.
  EXPECT_EQ(run.warnings.at(1006).items.size(), 1u);
  EXPECT_EQ(report_of(run), "_f0 used 1+ bytes stack.\n");
  // The tree's indentation grows with the depth, so its text is quadratic
  // in it: a shorter cycle shows the printer keeps to no machine stack.
  std::string ring = "@d.c\n";
  const int around = 3000;
  for (int i = 0; i < around; ++i)
    ring += "1\tE\t_f" + std::to_string(i) + "\n->\tE\t_f" + std::to_string((i + 1) % around) + "\n";
  settings.format = Format::kLong;
  tavro::Run tree = read_text(ring, settings);
  ASSERT_TRUE(compute_run(tree));
  std::string report = report_of(tree);
  // Each function prints one line, and _f0 a second one where the cycle meets it again: 3000 + 1.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), around + 1);
}

TEST(TavroCompute, HugeSizesSaturate) {
  Settings settings;
  // The two frames add up to 4294967294, and the total stays at 2147483647.
  tavro::Run run = read_text("@a.c\n2147483647\tE\t_main\n->\tE\t_g\n2147483647\tE\t_g\n", settings);
  ASSERT_TRUE(compute_run(run));
  EXPECT_EQ(run.graph.functions[0].total, 2147483647);
  // One byte more than that limit is refused on reading: no function is recorded and warning 1012
  // gets one item.
  tavro::Run bad = read_text("@a.c\n2147483648\tE\t_main\n");
  EXPECT_TRUE(bad.graph.functions.empty());
  EXPECT_EQ(bad.warnings.at(1012).items.size(), 1u);
}

}  // namespace
}  // namespace tavro
