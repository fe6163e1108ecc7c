// The emulator target's analysis reads against the stand-in emulator:
// a program fills the trace (65536 frames) and, in the performance mode,
// the performance buffer (65536 records); then one of the pages every
// trace frame, reads the coverage of a 1 MiB area or computes the
// performance results, timed alone. Prints "WORK MS" and the check
// figure the work read (frames, covered addresses, measurements).
//
//   emu_analysis_bench MODULE_DIR PROGRAM DEVICE_LINE trace|coverage|performance
//
// DEVICE_LINE is simrun's device command ("device lan HOST:PORT",
// "device usb"); PROGRAM a counting loop exporting start, loop, again
// and stop.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "targets/iface/records.h"
#include "tools/simrun/command_words.h"
#include "tools/simrun/commands.h"
#include "tools/simrun/device_commands.h"
#include "tools/simrun/host.h"
#include "tools/simrun/run_commands.h"

namespace {

// The works stay functions of their own, so that callgrind can count
// inside them alone.
bool run(const simrun::TargetModule& m, const simrun::Binding& b, const std::string& line) {
  bool ok = false;
  const std::string out = simrun::run_command(m, b, line, ok);
  if (!ok || out.find("err=[]") == std::string::npos) {
    std::fprintf(stderr, "emu_analysis_bench: %s\n", out.c_str());
    return false;
  }
  return true;
}

[[gnu::noinline]] long page_trace(const simrun::TargetModule& m) {
  uint32_t status[16] = {};
  int32_t one = 0;
  if (simrun::call(m, "Wvdi16TrcReadStatus", {simrun::ptr(status), simrun::ptr(&one)}) != 0) return -1;
  const int32_t frames = static_cast<int32_t>(status[7]) + 1;
  WvdiTraceFrame f{};
  for (int32_t i = 0; i < frames; ++i) {
    int32_t frame = i, count = 1;
    if (simrun::call(m, "Wvdi16TrcRead", {simrun::ptr(&frame), simrun::ptr(&count), simrun::ptr(&f)}) != 0) return -1;
  }
  return frames;
}

[[gnu::noinline]] long read_coverage(const simrun::TargetModule& m) {
  const deb_addr_range range{{0xF00000, 0, 0}, {0xFFFFFF, 0, 0}};
  int32_t count[2] = {};
  if (simrun::call(m, "Wvdi16CovReadCount", {simrun::ptr(&range), simrun::ptr(count)}) != 0) return -1;
  return count[1];
}

[[gnu::noinline]] long compute_performance(const simrun::TargetModule& m) {
  int32_t status = 0;
  if (simrun::call(m, "Wvdi16PfmReadStatus", {simrun::ptr(&status)}) != 0) return -1;
  uint32_t result[8] = {};
  if (simrun::call(m, "Wvdi16PfmReadTime", {simrun::word(1), simrun::ptr(result)}) != 0) return -1;
  return result[6];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: emu_analysis_bench MODULE_DIR PROGRAM DEVICE_LINE trace|coverage|performance\n");
    return 2;
  }
  const std::string dir = argv[1], program = argv[2], device = argv[3], work = argv[4];
  simrun::TargetModule module;
  std::string error;
  if (!module.load(dir + "/Wd513e2.so", error)) {
    std::fprintf(stderr, "emu_analysis_bench: %s\n", error.c_str());
    return 1;
  }
  simrun::set_run_target("Wd513e2");
  simrun::Binding binding = simrun::bind(module);
  simrun::bind_device_stand_ins(module);
  std::vector<std::string> setup = {device, "chip 70", "session open", "call Wvdi16CovInitMap", "load " + program,
                                    "reset", "reg PCB FF", "reg PC 0", "reg SSP 800", "call Wvdi16TrcSetControl 0"};
  if (work == "performance")
    for (const char* line : {"call Wvdi16EvtSetMode 2", "event code 1 loop", "event code 2 again"}) setup.push_back(line);
  setup.push_back("until stop");
  for (const std::string& line : setup)
    if (!run(module, binding, line)) return 1;
  const auto t0 = std::chrono::steady_clock::now();
  long figure = work == "trace" ? page_trace(module) : work == "coverage" ? read_coverage(module)
                : work == "performance" ? compute_performance(module) : -2;
  const auto t1 = std::chrono::steady_clock::now();
  run(module, binding, "device close");
  if (figure < 0) {
    std::fprintf(stderr, "emu_analysis_bench: the %s work failed (%ld)\n", work.c_str(), figure);
    return 1;
  }
  std::printf("%s %.1f %ld\n", work.c_str(), std::chrono::duration<double, std::milli>(t1 - t0).count(), figure);
  return 0;
}
