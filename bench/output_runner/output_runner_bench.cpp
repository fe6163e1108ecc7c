// The runner and the output window under a flood: a tool writing 200 000
// lines of 80 characters through UxoTee into the output window's model.
// Prints the lines per second, the longest gap between two turns of the
// IDE's event loop during the run, and the cost per line of the window's
// appends in the first and the last fifth of the run (flat when the bound
// cuts in without a quadratic scan).
//
//   output_runner_bench [LINES]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ide/common/docking/output_window.h"
#include "ide/common/runner/cmd_runner.h"

namespace {
using Clock = std::chrono::steady_clock;
double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

int main(int argc, char** argv) {
  const long lines = argc > 1 ? std::atol(argv[1]) : 200000;
  cmn::COutputView output;
  cmn::CCmdRunner runner;
  runner.set_launcher_dir(M513_LAUNCHER_DIR);
  std::vector<double> append_ns;
  append_ns.reserve(static_cast<size_t>(lines) + 16);
  runner.set_display([&](const std::string& line) {
    const Clock::time_point t = Clock::now();
    output.DisplayString(line.c_str(), false);
    append_ns.push_back(std::chrono::duration<double, std::nano>(Clock::now() - t).count());
  });
  Clock::time_point last_turn = Clock::now();
  double longest_gap = 0;
  long turns = 0;
  runner.set_pump([&] {
    const Clock::time_point now = Clock::now();
    longest_gap = std::max(longest_gap, ms(now - last_turn));
    last_turn = now;
    ++turns;
  });
  std::string command = "\"";
  command += M513_FLOOD_TOOL;
  command += "\" ";
  command += std::to_string(lines);
  const Clock::time_point start = Clock::now();
  const int code = runner.Run(command, "", true);
  const double total = ms(Clock::now() - start);
  if (code != 0 || append_ns.size() < static_cast<size_t>(lines)) {
    std::fprintf(stderr, "run failed: code %d, %zu lines\n", code, append_ns.size());
    return 1;
  }
  auto mean = [&](size_t from, size_t to) {
    double s = 0;
    for (size_t i = from; i < to; ++i) s += append_ns[i];
    return s / static_cast<double>(to - from);
  };
  const size_t fifth = append_ns.size() / 5;
  std::printf("lines: %zu in %.0f ms, %.0f lines/s\n", append_ns.size(), total, append_ns.size() / (total / 1000));
  std::printf("event loop: %ld turns, longest gap %.1f ms\n", turns, longest_gap);
  std::printf("append per line: first fifth %.0f ns, last fifth %.0f ns; window holds %zu bytes\n", mean(0, fifth),
              mean(append_ns.size() - fifth, append_ns.size()), output.length());
  return 0;
}
