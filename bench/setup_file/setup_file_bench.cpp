// Save and load of a debug set-up file with many port simulations and
// access-width areas, through the set-up file object the debugger's
// records use: the keys a save writes in one collected write, and the
// reads of a load from a fresh image of the file.
//
//   setup_file_bench [PORTS [WIDTHS [ROUNDS]]]   medians of interleaved rounds
//   setup_file_bench --once save|load FILE PORTS WIDTHS   one step, for
//       callgrind (a load reads the file a save left)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "debugger/core/state/setup_file.h"
#include "platform/paths.h"

namespace {

std::string key(const char* format, int n) {
  char k[64];
  std::snprintf(k, sizeof k, format, n);
  return k;
}

void save(int ports, int widths) {
  CDebSetupFile f;
  f.BeginWrite();
  f.SetSection("Simulation Environment");
  f.DeleteSection();
  char value[128];
  for (int n = 0; n < ports; ++n) {
    std::snprintf(value, sizeof value, "%06X 255 %d 1 0 1", 0x1000 + n, n % 7);
    f.WriteString(key("InputPort%d", n).c_str(), value);
    f.WriteString(key("InputPort%dName", n).c_str(), ("in" + std::to_string(n) + ".dat").c_str());
  }
  for (int n = 0; n < ports; ++n) {
    std::snprintf(value, sizeof value, "%06X 255 1 0 1", 0x8000 + n);
    f.WriteString(key("OutputPort%d", n).c_str(), value);
    f.WriteString(key("OutputPort%dName", n).c_str(), "$TERMINAL");
  }
  f.SetSection("Access Width");
  for (int n = 0; n < widths; ++n) {
    std::snprintf(value, sizeof value, "%06X %06X %d", n * 0x100, n * 0x100 + 0xFF, n % 3);
    f.WriteString(key("Access%d", n).c_str(), value);
  }
  f.SetSection("Information");
  f.WriteString("MCUChangeFlag", "0");
  f.WriteString("DebChangeFlag", "0");
  if (f.EndWrite() != 0) std::fprintf(stderr, "setup_file_bench: the save failed\n"), std::exit(1);
}

size_t load(int ports, int widths) {
  setup_file_forget();
  CDebSetupFile f;
  size_t bytes = 0;
  std::string v;
  f.SetSection("Simulation Environment");
  for (const char* format : {"InputPort%d", "InputPort%dName", "OutputPort%d", "OutputPort%dName"})
    for (int n = 0; f.ReadString(key(format, n).c_str(), v) == 0; ++n) bytes += v.size();
  f.SetSection("Access Width");
  for (int n = 0; f.ReadString(key("Access%d", n).c_str(), v) == 0; ++n) bytes += v.size();
  if (bytes == 0 && ports + widths > 0) std::fprintf(stderr, "setup_file_bench: nothing read\n"), std::exit(1);
  return bytes;
}

double ms_of(void (*step)(int, int), int ports, int widths) {
  const auto t0 = std::chrono::steady_clock::now();
  step(ports, widths);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void load_step(int ports, int widths) { load(ports, widths); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 6 && std::strcmp(argv[1], "--once") == 0) {
    CDebSetupFile::SetPath(argv[3]);
    const int ports = std::atoi(argv[4]), widths = std::atoi(argv[5]);
    if (std::strcmp(argv[2], "save") == 0) save(ports, widths);
    else load(ports, widths);
    return 0;
  }
  const std::string path = "/tmp/setup_file_bench_" + std::to_string(getpid()) + ".sup";
  CDebSetupFile::SetPath(path);
  const int ports = argc > 1 ? std::atoi(argv[1]) : 4096;
  const int widths = argc > 2 ? std::atoi(argv[2]) : 256;
  const int rounds = argc > 3 ? std::max(5, std::atoi(argv[3])) : 5;
  std::vector<double> saves, loads;
  for (int r = 0; r < rounds; ++r) {
    // Which step runs first alternates from round to round.
    if (r % 2 == 0) {
      saves.push_back(ms_of(save, ports, widths));
      loads.push_back(ms_of(load_step, ports, widths));
    } else {
      if (r > 0) loads.push_back(ms_of(load_step, ports, widths));
      saves.push_back(ms_of(save, ports, widths));
    }
  }
  std::printf("ports %d+%d, widths %d, rounds %d: save median %.2f ms, load median %.2f ms\n", ports, ports, widths,
              rounds, median(saves), median(loads));
  std::remove(path.c_str());
  return 0;
}
