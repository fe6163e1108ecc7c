// The clients' function walk over a large program: loads the debugger
// module as the IDE does (beside the stand-in common and manager modules),
// opens a simulator session on PROGRAM, and walks every unit's functions
// through UxoDebuggerGetSymbolFunction REPS times. Prints the functions
// walked and the nanoseconds a step, over the whole walk and over its
// first and last tenth of units, so a step's cost can be seen not to grow.
//
//   uxo_symbols_bench MODULE_DIR TEST_DIR PROGRAM [REPS]
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "debugger/core/module/module_exports.h"
#include "debugger/core/tests/stand_in_ide.h"
#include "ide/shared/host_link.h"

namespace {

// F has to be the complete function pointer type of the named export. dlsym returns an untyped
// address, so a wrong signature here compiles and goes wrong at the call. A missing name ends the
// process with status 2, which is why callers use the result without a null test.
template <typename F>
F bind(void* module, const char* name) {
  void* f = dlsym(module, name);
  if (!f) {
    std::fprintf(stderr, "uxo_symbols_bench: no %s\n", name);
    std::exit(2);
  }
  return reinterpret_cast<F>(f);
}

// Read from the steady clock, so the difference of two readings does not jump when the wall clock
// is set.
double now_ns() {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: uxo_symbols_bench MODULE_DIR TEST_DIR PROGRAM [REPS]\n");
    return 2;
  }
  const std::string modules = argv[1], tests = argv[2], program = argv[3];
  const int reps = argc > 4 ? std::atoi(argv[4]) : 10;
  void* common = dlopen((tests + "/stand_in_common.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  void* manager = dlopen((tests + "/stand_in_manager.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!common || !manager) return std::fprintf(stderr, "%s\n", dlerror()), 2;
  // Common owns the state and manager is handed the same pointer. The reset below assigns through
  // that pointer, so the address both modules hold stays good.
  StandInIde* ide = bind<StandInIde* (*)()>(common, "StandInIdeState")();
  bind<void (*)(StandInIde*)>(manager, "StandInManagerShare")(ide);
  *ide = StandInIde{};
  ide->manager = manager;
  ide->mcu_type = "KQ51242";
  const std::string setup = "uxo_symbols_bench.sup";
  // The temporary stream is closed at the end of this statement, so the whole file is written
  // before the session start reads it.
  std::ofstream(setup) << "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";
  ide->setup_file = setup;
  void* module = dlopen((modules + "/UxD513.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return std::fprintf(stderr, "%s\n", dlerror()), 2;
  ide::MainWindowSink window([](const ide::HostNotice&) { return intptr_t{1}; });
  ide::register_main_window(&window);
  bind<void (*)(void*, const char*, uint16_t)>(module, "InitDLL")(common, "513", 17);
  bind<int (*)()>(module, "InitInstance")();
  bind<void (*)()>(module, "ReadyForInitInstance")();
  if (bind<int (*)(int)>(module, "UxDebRunDbgStart")(0) != 0) return std::fprintf(stderr, "no session\n"), 1;
  const std::string load = "LOAD \"" + program + "\"";
  if (bind<int (*)(const char*)>(module, "UxDebExecCommand")(load.c_str()) != 0)
    return std::fprintf(stderr, "the load failed\n"), 1;

  const auto units = bind<int (*)(int, char*, int*, char*, unsigned*)>(module, "UxoDebuggerGetUnitInformation");
  const auto walk = bind<int (*)(int, const char*, DebSymbolFunction*, int*)>(module, "UxoDebuggerGetSymbolFunction");
  std::vector<std::string> names;
  // The number of units is not asked for; the index climbs until the call returns non-zero. The
  // size is set afresh for each unit because the call receives it by pointer.
  for (int u = 0;; ++u) {
    char name[256];
    int size = sizeof name;
    if (units(u, name, &size, nullptr, nullptr) != 0) break;
    names.push_back(name);
  }
  long steps = 0;
  double total = 0, first = 0, last = 0;
  long first_steps = 0, last_steps = 0;
  // At least one unit, so a small program still has both ends to compare: 250 units give 25, 7
  // units give 1.
  const size_t tenth = names.size() / 10 ? names.size() / 10 : 1;
  for (int r = 0; r < reps; ++r)
    for (size_t u = 0; u < names.size(); ++u) {
      char name[256];
      DebSymbolFunction f{name, 0, 0, 0, 0, nullptr};
      int size = sizeof name;
      long n = 0;
      const double t0 = now_ns();
      // Index 0 starts the walk, each result is the index for the next call, and 0 or less ends
      // it. The body restores the size before the next call. A unit with 3 functions makes 4 timed
      // calls but counts 3 steps.
      for (int index = walk(0, names[u].c_str(), &f, &size); index > 0;
           index = walk(index, names[u].c_str(), &f, &size), ++n)
        size = sizeof name;
      const double dt = now_ns() - t0;
      total += dt;
      steps += n;
      // The two ends may overlap: with a single unit its time is added to both.
      if (u < tenth) first += dt, first_steps += n;
      if (u >= names.size() - tenth) last += dt, last_steps += n;
    }
  std::printf("units %zu, functions walked %ld (%d rounds)\n", names.size(), steps / reps, reps);
  std::printf("ns per step: all %.1f, first tenth %.1f, last tenth %.1f\n", steps ? total / steps : 0,
              first_steps ? first / first_steps : 0, last_steps ? last / last_steps : 0);
  bind<int (*)()>(module, "UxDebRunDbgEnd")();
  bind<void (*)()>(module, "ExitDLL")();
  window.pump();
  ide::register_main_window(nullptr);
  std::remove(setup.c_str());
  return 0;
}
