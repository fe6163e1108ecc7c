// The fast simulator's run loop on loop.asm (assembled and linked at build
// time), driven through the exports as the debugger drives it: a session,
// the map, the module loaded, then gos of the go budget, each followed by
// a status read, until the instructions asked for have run. Prints the
// simulated instructions per second of the gos alone. Run by hand:
//
//   build/bench/run_loop_bench [INSTRUCTIONS] [MODULE]
//
// (50 million and build/bin/Wv513f3.so by default); run_loop_bench.sh
// also counts the host instructions per simulated instruction under
// callgrind.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/simrun/host.h"
#include "tools/simrun/machine_commands.h"

namespace {

inline constexpr uint64_t kDefaultInstructions = 50'000'000;
inline constexpr int32_t kCauseBudgetUsed = 11;

template <class T>
wvdi::CallArg ptr(T* p) {
  return {reinterpret_cast<uintptr_t>(p), {}};
}

int64_t call(const simrun::TargetModule& module, const char* name, std::initializer_list<wvdi::CallArg> args = {}) {
  wvdi::CallArg a[wvdi::kMaxParams] = {};
  size_t i = 0;
  for (const wvdi::CallArg& x : args) a[i++] = x;
  return module.call(name, a);
}

bool map(const simrun::TargetModule& module, uint32_t start, uint32_t end, int32_t kind) {
  WvdiMapRecord r{{start, 0, 0}, end, kind, {}};
  return call(module, "WvdiMapSet", {ptr(&r)}) == 0;
}

// Exit code 2 when the module cannot be used, 1 for any other failure.
[[noreturn]] void fail(const std::string& why, int code = 1) {
  std::fprintf(stderr, "run_loop_bench: %s\n", why.c_str());
  std::exit(code);
}

}  // namespace

int main(int argc, char** argv) {
  const uint64_t wanted = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : kDefaultInstructions;
  const std::string path = argc > 2 ? argv[2] : M513_BIN_DIR "/Wv513f3.so";
  simrun::TargetModule module;
  std::string error;
  if (wanted == 0) fail("the instruction count must be positive");
  if (!module.load(path, error)) fail(error, 2);
  simrun::bind(module);
  if (call(module, "WvdiInitialize") != 0 || call(module, "WvdiInitOpen") != 0) fail("the session does not open");
  if (!map(module, 0, 0xFFFF, 3) || !map(module, 0xFF0000, 0xFFFFFF, 7)) fail("the map is refused");
  bool ok = true;
  const std::string loaded = simrun::load_module(module, RUN_LOOP_PROGRAM, ok);
  if (!ok || loaded.find(" = 0 ") == std::string::npos) fail(loaded);

  int32_t budget = 0;
  call(module, "WvdiEnvGetStatus", {{0, {}}, ptr(&budget), {0, {}}});
  uint64_t gos = 0;
  WvdiExecStatus status{};
  const auto t0 = std::chrono::steady_clock::now();
  for (uint64_t asked = 0; asked < wanted; asked += static_cast<uint32_t>(budget)) {
    call(module, "WvdiExecGoMCU");
    call(module, "WvdiExecReadStatusMCU", {ptr(&status)});
    ++gos;
    if (status.word[kExecCauseWord] != kCauseBudgetUsed) fail("the run stopped with cause " + std::to_string(status.word[kExecCauseWord]));
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  WvdiTimerRecord timer{};
  call(module, "WvdiEnvReadTimer", {ptr(&timer)});
  // Word 15 only says that the count passed 32 bits.
  if (timer.word[15] != 0) fail("more than 2^32 instructions: ask for fewer");
  const uint64_t instructions = timer.word[16];
  const uint64_t cycles = uint64_t{timer.word[10]} << 32 | timer.word[11];
  std::printf("instructions=%llu cycles=%llu gos=%llu seconds=%.3f\n", static_cast<unsigned long long>(instructions),
              static_cast<unsigned long long>(cycles), static_cast<unsigned long long>(gos), seconds);
  std::printf("simulated instructions per second: %.1f million\n", instructions / seconds / 1e6);
  call(module, "WvdiInitClose");
  return 0;
}
