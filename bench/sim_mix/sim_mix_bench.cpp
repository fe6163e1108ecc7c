// The simulator benchmark's driver: one target runs mix.asm (assembled
// and linked at build time) through its exports as the debugger drives
// it, and the simulated instructions per second of the run are printed.
//
//   build/bench/sim_mix_bench go|one MODULE [INSTRUCTIONS [PROGRAM]]
//
// "go" drives a fast target: gos of the default go budget, each followed
// by a status read, while the cause says the budget ran out (11) and
// fewer instructions than asked for have run. "one" drives the
// interpretive target: a start, then one WvdiExecOneMCU and one
// WvdiExecReadStatusMCU per instruction, on core kind 70. MODULE is a
// target name (build/bin/NAME.so) or a path; INSTRUCTIONS is 20 million
// by default; PROGRAM, an absolute object run in place of mix.abs (the
// floor program, floor.abs beside it). sim_mix_bench.sh runs every target, interleaved, and adds
// the callgrind count.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "targets/iface/callers.h"
#include "tools/simrun/host.h"
#include "tools/simrun/machine_commands.h"
#include "tools/simrun/standins.h"

namespace {

inline constexpr uint64_t kDefaultInstructions = 20'000'000;
inline constexpr int32_t kCauseBudgetUsed = 11;
inline constexpr int32_t kStateRunning = 10;
// WvdiEnvSetChip's argument for chip code 70.
inline constexpr uint32_t kInterpretiveChip = 1;
inline constexpr int kInstructionsWord = 16, kInstructionsOverflowWord = 15;

// Registers the program does not set itself, set alike on every target
// (their resets differ): the system stack below the data, S set, bank 0.
struct RegisterValue {
  uint32_t id;
  uint32_t value;
};
inline constexpr RegisterValue kStartRegisters[] = {
    {0x0004, 0x0800},  // SSP
    {0x0005, 0x0020},  // PS: S
    {0x0007, 0},       // DPR
    {0x0009, 0},       // DTB
    {0x000A, 0},       // USB
    {0x000B, 0},       // SSB
    {0x000C, 0},       // ADB
};

wvdi::CallArg word(uint32_t w) { return {w, {}}; }
template <class T>
wvdi::CallArg ptr(T* p) {
  return {reinterpret_cast<uintptr_t>(p), {}};
}

// Exit code 2 when the module cannot be used, 1 for any other failure.
[[noreturn]] void fail(const std::string& why, int code = 1) {
  std::fprintf(stderr, "sim_mix_bench: %s\n", why.c_str());
  std::exit(code);
}

int64_t call(const simrun::TargetModule& module, const char* name, std::initializer_list<wvdi::CallArg> args = {}) {
  wvdi::CallArg a[wvdi::kMaxParams] = {};
  size_t i = 0;
  for (const wvdi::CallArg& x : args) a[i++] = x;
  return module.call(name, a);
}

// The debugger's port simulation with nothing scripted, which answers
// at once: the test host's stand-ins log every call, which would be
// timed with the target.
namespace quiet_port {
int32_t take_interrupt_request() { return -1; }
int32_t ack_interrupt(int32_t) { return 0; }
int32_t advance_cycles(uint32_t) { return 0; }
int32_t count_down_timers(uint32_t) { return 1; }
int32_t cycles_to_next_event() { return 0; }
int32_t hold_flag() { return 0; }
int32_t port_access(const deb_addr*, int32_t, int32_t, uint32_t) { return 0; }
}  // namespace quiet_port
const DebPortCallbacks kQuietPort{quiet_port::take_interrupt_request, quiet_port::ack_interrupt,
                                  quiet_port::advance_cycles,         quiet_port::count_down_timers,
                                  quiet_port::cycles_to_next_event,   quiet_port::hold_flag,
                                  quiet_port::port_access};

void quiet_the_port(const simrun::TargetModule& module) {
  static DebuggerCallbackTables record = simrun::callback_record();
  record.port = &kQuietPort;
  wvdi::CallArg a[wvdi::kMaxParams] = {{reinterpret_cast<uintptr_t>(&record), {}}};
  if (module.call("WvdiDllInitialize", a) != 0) fail("the callback tables are refused");
}


bool map(const simrun::TargetModule& module, uint32_t start, uint32_t end, int32_t kind) {
  WvdiMapRecord r{{start, 0, 0}, end, kind, {}};
  return call(module, "WvdiMapSet", {ptr(&r)}) == 0;
}

void open_session(const simrun::TargetModule& module, bool interpretive, const char* program) {
  if (call(module, "WvdiInitialize") != 0 || call(module, "WvdiInitOpen") != 0) fail("the session does not open");
  call(module, "WvdiInitInfoMCU");
  if (interpretive && call(module, "WvdiEnvSetChip", {word(kInterpretiveChip)}) != 0) fail("chip 70 is refused");
  if (!map(module, 0, 0xFFFF, 3) || !map(module, 0xFF0000, 0xFFFFFF, 7)) fail("the map is refused");
  bool ok = true;
  const std::string loaded = simrun::load_module(module, program, ok);
  if (!ok || loaded.find(" = 0 ") == std::string::npos) fail(loaded);
  for (const RegisterValue& r : kStartRegisters)
    if (call(module, "WvdiRegWrite", {word(r.id), word(r.value)}) != 0) fail("a register write is refused");
}

// The exports the loops call, found once: a call by name looks the name
// up in the catalogue.
struct HotExports {
  size_t go = wvdi::find_export("WvdiExecGoMCU");
  size_t one = wvdi::find_export("WvdiExecOneMCU");
  size_t status = wvdi::find_export("WvdiExecReadStatusMCU");
};

void go_loop(const simrun::TargetModule& module, uint64_t wanted) {
  const HotExports x;
  int32_t budget = 0;
  call(module, "WvdiEnvGetStatus", {word(0), ptr(&budget), word(0)});
  if (budget <= 0) fail("no go budget");
  WvdiExecStatus status{};
  const wvdi::CallArg status_args[wvdi::kMaxParams] = {ptr(&status)};
  for (uint64_t asked = 0; asked < wanted; asked += static_cast<uint32_t>(budget)) {
    module.call(x.go);
    module.call(x.status, status_args);
    if (status.word[kExecCauseWord] != kCauseBudgetUsed)
      fail("the run stopped with cause " + std::to_string(status.word[kExecCauseWord]));
  }
}

void one_loop(const simrun::TargetModule& module, uint64_t wanted) {
  const HotExports x;
  module.call(x.go);
  WvdiExecStatus status{};
  const wvdi::CallArg status_args[wvdi::kMaxParams] = {ptr(&status)};
  for (uint64_t i = 0; i < wanted; ++i) {
    module.call(x.one);
    module.call(x.status, status_args);
    if (status.word[kExecStateWord] != kStateRunning)
      fail("the run stopped with cause " + std::to_string(status.word[kExecCauseWord]));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "go") != 0 && std::strcmp(argv[1], "one") != 0))
    fail("usage: sim_mix_bench go|one MODULE [INSTRUCTIONS [PROGRAM]]");
  const bool interpretive = std::strcmp(argv[1], "one") == 0;
  const uint64_t wanted = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : kDefaultInstructions;
  if (wanted == 0) fail("the instruction count must be positive");
  const char* program = argc > 4 ? argv[4] : MIX_PROGRAM;
  simrun::TargetModule module;
  std::string error;
  const std::string named = argv[2];
  const std::string path = named.find('/') == std::string::npos ? M513_BIN_DIR "/" + named + ".so" : named;
  if (!module.load(path, error)) fail(error, 2);
  simrun::bind(module);
  quiet_the_port(module);
  open_session(module, interpretive, program);

  const auto t0 = std::chrono::steady_clock::now();
  if (interpretive)
    one_loop(module, wanted);
  else
    go_loop(module, wanted);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  WvdiTimerRecord timer{};
  call(module, "WvdiEnvReadTimer", {ptr(&timer)});
  if (timer.word[kInstructionsOverflowWord] != 0) fail("more than 2^32 instructions: ask for fewer");
  const uint64_t instructions = timer.word[kInstructionsWord];
  std::printf("instructions=%llu seconds=%.4f mips=%.1f\n", static_cast<unsigned long long>(instructions), seconds,
              static_cast<double>(instructions) / seconds / 1e6);
  call(module, "WvdiInitClose");
  return 0;
}
