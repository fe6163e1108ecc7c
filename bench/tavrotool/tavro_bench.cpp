// The stack-usage computation on a chain of diamonds (a -> b, c -> next
// a): the memoised walk at the full depth, the plain walk (every route
// visited) at the depths where it still ends, rounds interleaved and the
// first walk alternated. Medians of the rounds in microseconds.
//   tavro_bench [DEPTH [PLAIN_DEPTH [ROUNDS]]]   (defaults 40, 20, 7)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolchain/utils/tavrotool/compute.h"
#include "toolchain/utils/tavrotool/reader.h"
#include "toolchain/utils/tavrotool/tests/diamonds.h"

namespace {

double run_once(const std::string& text, bool memoise, long& total) {
  tavro::Run run;
  run.settings.function = "_a0";
  tavro::read_listing_text(run, "d.stk", text);
  tavro::finish_graph(run.graph);
  auto start = std::chrono::steady_clock::now();
  tavro::compute_run(run, tavro::ComputeOptions{memoise});
  auto end = std::chrono::steady_clock::now();
  total = run.graph.functions[0].total;
  return std::chrono::duration<double, std::micro>(end - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int depth = argc > 1 ? std::atoi(argv[1]) : 40;
  int plain_depth = argc > 2 ? std::atoi(argv[2]) : 20;
  int rounds = argc > 3 ? std::atoi(argv[3]) : 7;
  const std::string deep = tavro::diamond_listing(depth), shallow = tavro::diamond_listing(plain_depth);
  std::vector<double> memo_deep, memo_shallow, plain_shallow;
  long total = 0;
  for (int r = 0; r < rounds; ++r) {
    bool memo_first = r % 2 == 0;
    if (memo_first) memo_shallow.push_back(run_once(shallow, true, total));
    plain_shallow.push_back(run_once(shallow, false, total));
    if (!memo_first) memo_shallow.push_back(run_once(shallow, true, total));
    memo_deep.push_back(run_once(deep, true, total));
  }
  std::printf("memoised, %d levels: %.1f us (total %ld)\n", depth, median(memo_deep), total);
  std::printf("memoised, %d levels: %.1f us\n", plain_depth, median(memo_shallow));
  std::printf("plain,    %d levels: %.1f us\n", plain_depth, median(plain_shallow));
  return 0;
}
