// The lock-step comparison's rate beside each target's own: simdiff's
// random stream run by one target alone (stepped through its exports one
// instruction at a time, as a comparison must, with nothing compared), or
// compared in lock-step by two, in simulated instructions per second.
//
//   build/bench/simdiff_rate_bench [--smc] [--chip N] SEED COUNT FIRST [SECOND]
//
// simdiff_rate.sh interleaves the runs of every pair and adds the
// callgrind counts.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "tools/simdiff/corpus.h"
#include "tools/simdiff/known_differences.h"
#include "tools/simdiff/lockstep.h"
#include "tools/simdiff/side.h"

namespace {

[[noreturn]] void fail(const std::string& why, int code = 1) {
  std::fprintf(stderr, "simdiff_rate_bench: %s\n", why.c_str());
  std::exit(code);
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  bool smc = false;
  int chip = 0;
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smc") == 0) {
      smc = true;
    } else if (std::strcmp(argv[i], "--chip") == 0 && i + 1 < argc) {
      chip = std::atoi(argv[++i]);
    } else {
      words.push_back(argv[i]);
    }
  }
  if (words.size() != 3 && words.size() != 4) fail("usage: simdiff_rate_bench [--smc] [--chip N] SEED COUNT FIRST [SECOND]");
  const auto seed = static_cast<uint32_t>(std::strtoul(words[0].c_str(), nullptr, 10));
  const uint64_t count = std::strtoull(words[1].c_str(), nullptr, 10);
  if (count == 0) fail("the instruction count must be positive");
  const size_t n = words.size() - 2;
  simdiff::Side sides[2];
  std::string error;
  const bool same = n == 2 && simrun::module_path(words[2]) == simrun::module_path(words[3]);
  for (size_t i = 0; i < n; ++i)
    if (!sides[i].load(words[2 + i], same && i == 1 ? "/tmp" : "", static_cast<int>(i), error)) fail(error, 2);
  const bool interpretive = sides[0].interpretive() || (n == 2 && sides[1].interpretive());
  const std::vector<simdiff::Area> areas = simdiff::corpus_areas(smc);
  for (size_t i = 0; i < n; ++i)
    if (!sides[i].open(chip ? chip : interpretive ? 70 : 0, areas, error)) fail(error, 2);

  std::vector<simdiff::KnownDifference> registry;
  if (n == 2 && !simdiff::read_known_differences(SIMDIFF_REGISTRY, registry, error)) fail(error, 2);
  std::vector<simdiff::Area> ram;
  for (const simdiff::Area& a : areas)
    if (a.kind & 2) ram.push_back(a);
  simdiff::Lockstep ls(sides[0], sides[1], ram, registry);
  if (n == 2) ls.watch_outside();

  const auto t0 = std::chrono::steady_clock::now();
  uint64_t faults = 0;
  if (n == 1) {
    faults = simdiff::run_alone(sides[0], seed, count);
  } else {
    std::string report;
    if (simdiff::run_random(ls, sides[0], sides[1], seed, count, report) != simdiff::Outcome::kAgree) fail(report);
    faults = ls.faults() + ls.one_sided_faults();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("instructions=%llu faults=%llu seconds=%.3f minstr=%.3f\n", static_cast<unsigned long long>(count),
              static_cast<unsigned long long>(faults), seconds, static_cast<double>(count) / seconds / 1e6);
  return 0;
}
