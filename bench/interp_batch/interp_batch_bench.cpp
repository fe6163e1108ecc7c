// A procedure file of LINES lines run through the debugger object's
// interpreter on a simulator session: DUMP lines (each parsed, checked and
// run by its handler), comments, blank lines and small IF blocks. Prints
// the median of ROUNDS runs in milliseconds and the lines a second.
//   interp_batch_bench LINES ROUNDS    the timed runs
//   interp_batch_bench --once LINES    one run, for callgrind
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"
#include "ide/shared/host_link.h"

namespace {

namespace fs = std::filesystem;

const char kSetup[] = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\nMonitor Load=0\n";

void write_procedure(const std::string& path, long lines) {
  std::ofstream out(path);
  static const char* const kCycle[] = {"DUMP 100..10F", "# a comment", "", "IF 1", "  DUMP 200..20F", "ENDIF",
                                       "DUMP/WORD 300..30F", "DUMP 400"};
  for (long i = 0; i < lines; ++i) {
    const char* line = kCycle[i % 8];
    // A block is never cut by the file's end.
    if (i % 8 == 3 && i + 3 > lines) line = "# the end";
    if (i % 8 >= 4 && i % 8 <= 5 && lines - (i - i % 8 + 3) < 3) line = "# the end";
    out << line << '\n';
  }
}

// The command window's lines are counted, so the run shows it did the
// work (a dump line each, no error).
class CountingHost : public ide::HostServicesLink {
 public:
  int message_box(const ide::BoxRequest&) override { return ide::kAnswerOk; }
  void set_pane_text(int, const std::string&) override {}
  void command_line(const std::string& line) override {
    if (lines++ == 0) first = line;
  }
  long lines = 0;
  std::string first;
};

}  // namespace

int main(int argc, char** argv) {
  const bool once = argc > 1 && std::string(argv[1]) == "--once";
  const long lines = std::atol(argc > (once ? 2 : 1) ? argv[once ? 2 : 1] : "100000");
  const int rounds = once ? 1 : std::max(1, argc > 2 ? std::atoi(argv[2]) : 5);
  const fs::path work = fs::temp_directory_path() / ("interp_bench_" + std::to_string(::getpid()));
  fs::create_directories(work);
  const std::string setup = (work / "sim.sup").string(), procedure = (work / "lines.prc").string();
  std::ofstream(setup) << kSetup;
  write_procedure(procedure, lines);
  CountingHost host;
  ide::register_host(&host);
  CDebCore* core = DebCreateCore();
  if (core->StartSession(0, setup.c_str()) != 0) {
    std::fprintf(stderr, "interp_batch_bench: no simulator session\n");
    fs::remove_all(work);
    return 2;
  }
  std::vector<double> ms;
  int result = 0;
  for (int r = 0; r < rounds; ++r) {
    const auto t0 = std::chrono::steady_clock::now();
    result |= core->batch_runner().RunFile(procedure, 0, nullptr, 0, core->interpreter());
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    err_clear();
  }
  const long printed = host.lines;
  core->EndSession();
  ide::register_host(nullptr);
  DebDeleteCore();
  fs::remove_all(work);
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  if (!once)
    std::printf("%ld lines: median %.1f ms of %d rounds, %.0f lines/s; %ld lines printed, the first \"%s\"\n", lines,
                median, rounds, median > 0 ? lines / (median / 1000.0) : 0.0, printed, host.first.c_str());
  return result == 0 ? 0 : 1;
}
