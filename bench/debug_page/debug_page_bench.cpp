// The load-module page for a generated program of 5,000 functions whose
// code spans 1 MB, all of it measured: the coverage snapshot built and
// filled, the functions listed with their rates (the expansion), and the
// list sorted by rate. The phase named on the command line is the last one
// run; each run does the phases before it too.
#include <cmath>
#include <string>

#include "debugger/core/object/core.h"
#include "debugger/core/pages/abs_tree_page.h"

namespace {

constexpr uint32_t kFunctions = 5000, kFunctionBytes = 200, kBase = 0xF00000;
// Ten functions a code section; a gap of 16 bytes between sections.
constexpr uint32_t kPerSection = 10, kGap = 16;

uint32_t start_of(uint32_t f) { return kBase + f * kFunctionBytes + (f / kPerSection) * kGap; }

}  // namespace

int main(int argc, char** argv) {
  const std::string phase = argc > 1 ? argv[1] : "sort";
  CDebCore* core = DebCreateCore();
  core->setup().display().module_sort = 3;
  core->setup().display().module_coverage = 1;
  CAbsTreePage& page = core->page_list().abs_page();
  std::vector<cov_area> ranges;
  for (uint32_t s = 0; s < kFunctions; s += kPerSection)
    ranges.push_back(cov_area{{start_of(s), 0, 0}, start_of(s) + kPerSection * kFunctionBytes - 1});
  CoverageSnapshot& snap = page.snapshot();
  if (snap.Build(ranges) != 0) return 1;
  // Each function executed over a share of its bytes that its number gives.
  uint64_t seed = 1;
  for (auto& block : snap.blocks())
    for (uint8_t& cell : block.cells) {
      seed = seed * 6364136223846793005ull + 1442695040888963407ull;
      cell = (seed >> 60) < 6 ? 0x01 : 0x00;
    }
  snap.set_valid(true);
  if (phase == "build") return 0;
  AbsTreeItem root;
  root.name = "gen.abs";
  const int r = page.AddChild(-1, root, true);
  AbsTreeItem module;
  module.kind = kAbsModuleC;
  module.name = "gen.c";
  module.rate = snap.RateOfRanges(ranges);
  const int m = page.AddChild(r, module, true);
  for (uint32_t f = 0; f < kFunctions; ++f) {
    AbsTreeItem item;
    item.kind = kAbsFunction;
    item.name = "function_" + std::to_string(f);
    item.symbol = "_" + item.name;
    item.start.address = start_of(f);
    item.end = start_of(f) + kFunctionBytes - 1;
    item.rate = snap.RateOfRange(item.start.address, item.end);
    page.AddChild(m, std::move(item), false);
  }
  if (phase == "expand") return 0;
  page.SortChildren(m);
  // The order must be by rate: a wrong sort is no figure.
  const std::vector<int>& c = page.node(m).children;
  for (size_t i = 1; i < c.size(); ++i)
    if (std::abs(page.node(c[i - 1]).item.rate) > std::abs(page.node(c[i]).item.rate)) return 2;
  return 0;
}
