#include "tools/simrun/run_commands.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "common/i64/i64.h"
#include "tools/simrun/command_words.h"
#include "tools/simrun/device_commands.h"
#include "tools/simrun/standins.h"

namespace simrun {
namespace {

inline constexpr uint64_t kDefaultStepLimit = 100000;
inline constexpr int32_t kStateRunning = 10;
inline constexpr int32_t kCauseBudgetUsed = 11;
inline constexpr int32_t kGoBudgetCommand = 0;
inline constexpr int32_t kGoBudgetStatus = 0;
inline constexpr int32_t kRequestOnce = 1;
inline constexpr int32_t kRequestPeriodic = 2;
inline constexpr uint32_t kSizeEvery = 3;

// The exports the run loops call every instruction or go.
inline constexpr size_t kReadStatus = wvdi::export_index("WvdiExecReadStatusMCU");
inline constexpr size_t kExecOne = wvdi::export_index("WvdiExecOneMCU");

std::string& run_target() {
  static std::string name;
  return name;
}

WvdiExecStatus read_status(const TargetModule& module) {
  WvdiExecStatus s{};
  const wvdi::CallArg args[wvdi::kMaxParams] = {ptr(&s)};
  module.call(kReadStatus, args);
  return s;
}

std::string status_text(const WvdiExecStatus& s) {
  return "state=" + std::to_string(s.word[kExecStateWord]) + " pc=" +
         hex_text(static_cast<uint32_t>(s.word[kExecProgramAddressWord]), 6) +
         " cause=" + std::to_string(s.word[kExecCauseWord]) + " at=" +
         hex_text(static_cast<uint32_t>(s.word[kExecStopAddressWord]), 6) +
         " access=" + std::to_string(s.word[kExecCauseDetailWord]);
}

// The port simulation's calls are not logged while a loop steps the
// target: a run makes several of them every step.
struct QuietPort {
  QuietPort() { stand_ins().log_port = false; }
  ~QuietPort() { stand_ins().log_port = true; }
};

enum class RunKind : uint8_t { kGo, kStep, kOver };

size_t start_of(RunKind kind) {
  switch (kind) {
    case RunKind::kGo: return wvdi::export_index("WvdiExecGoMCU");
    case RunKind::kStep: return wvdi::export_index("WvdiExecStepMCU");
    case RunKind::kOver: return wvdi::export_index("WvdiExecStepOverMCU");
  }
  return wvdi::kExportCount;
}

// The interpretive simulator's loop: after the start, one instruction per
// WvdiExecOneMCU and a status read after each, while the status says
// running.
std::string interpretive_run(const TargetModule& module, size_t start, uint64_t limit) {
  QuietPort quiet;
  call(module, start);
  uint64_t steps = 0;
  WvdiExecStatus s{};
  do {
    module.call(kExecOne);
    ++steps;
    s = read_status(module);
  } while (s.word[kExecStateWord] == kStateRunning && steps < limit);
  std::string line = "steps=" + std::to_string(steps) + " " + status_text(s);
  if (s.word[kExecStateWord] == kStateRunning) line += " limit";
  return line;
}

// A go or a step over runs to the limit; step N is N single steps.
std::string interpretive_loop(const TargetModule& module, RunKind kind, uint64_t limit) {
  if (kind != RunKind::kStep) return interpretive_run(module, start_of(kind), limit);
  std::string line;
  for (uint64_t i = 0; i < limit; ++i) line = interpretive_run(module, start_of(kind), 1);
  if (limit == 1) return line;
  return "steps=" + std::to_string(limit) + line.substr(line.find(' '));
}

// The fast simulator's loop, as the debugger's execution thread drives
// it: each go runs up to the go budget inside the call, and the host goes
// again while the status says the budget ran out (cause 11) and fewer
// than limit instructions have been asked for; a step runs one
// instruction, and steps repeat the same way. A budget of 0 runs nothing,
// so one go is all; a step over is one step. The port simulation's calls
// stay in the log: this simulator makes them only for watched ports.
std::string budget_loop(const TargetModule& module, RunKind kind, uint64_t limit) {
  int32_t budget = 0;
  call(module, "WvdiEnvGetStatus", {word(kGoBudgetStatus), ptr(&budget), word(0)});
  const uint64_t per_call = kind == RunKind::kGo ? static_cast<uint32_t>(budget) : 1;
  if (kind == RunKind::kOver) limit = 1;
  uint64_t calls = 0;
  uint64_t asked = 0;
  WvdiExecStatus s{};
  do {
    call(module, start_of(kind));
    ++calls;
    asked += per_call;
    s = read_status(module);
  } while (s.word[kExecCauseWord] == kCauseBudgetUsed && per_call != 0 && asked < limit);
  std::string line = (kind == RunKind::kGo ? "gos=" : "steps=") + std::to_string(calls) + " " + status_text(s);
  // A step always ends so; a go that does was cut short by the limit.
  if (kind == RunKind::kGo && s.word[kExecCauseWord] == kCauseBudgetUsed && per_call != 0) line += " limit";
  return line;
}

// A hardware target's loop, as the debugger's execution thread drives
// it: the start, then WvdiExecOneMCU and a status read until the state
// is 2 (stopped), within the step limit and a wall-clock limit. The
// temporary breaks the target asked for are cancelled after the stop.
inline constexpr auto kDeviceWallLimit = std::chrono::seconds(20);
inline constexpr auto kAbortWallLimit = std::chrono::seconds(5);
inline constexpr int32_t kStateStopped = 2;
inline constexpr auto kMonitorPollPause = std::chrono::milliseconds(1);

std::string device_loop(const TargetModule& module, RunKind kind, uint64_t limit) {
  const auto deadline = std::chrono::steady_clock::now() + kDeviceWallLimit;
  const uint64_t runs = kind == RunKind::kStep ? limit : 1;
  uint64_t polls = 0;
  std::string line;
  for (uint64_t i = 0; i < runs; ++i) {
    const int64_t started = call(module, start_of(kind));
    WvdiExecStatus s{};
    bool timed_out = false;
    if (started == 0) {
      // A monitor's status read only looks whether the stop report came,
      // so its polls are paced as the debugger's timer paces them.
      const bool paced = monitor_run_target();
      do {
        module.call(kExecOne);
        ++polls;
        s = read_status(module);
        timed_out = std::chrono::steady_clock::now() > deadline;
        if (paced && s.word[kExecStateWord] != kStateStopped) std::this_thread::sleep_for(kMonitorPollPause);
      } while (s.word[kExecStateWord] != kStateStopped && polls < limit * 1000 && !timed_out);
    } else {
      s = read_status(module);
    }
    cancel_temporary_breaks(module);
    line = "start=" + result_of(started) + " " + status_text(s);
    if (s.word[kExecStateWord] != kStateStopped) {
      // Not stopped: the debugger aborts and reads the stop.
      call(module, "WvdiExecAbortMCU");
      const auto abort_deadline = std::chrono::steady_clock::now() + kAbortWallLimit;
      do {
        module.call(kExecOne);
        s = read_status(module);
      } while (s.word[kExecStateWord] != kStateStopped && std::chrono::steady_clock::now() < abort_deadline);
      cancel_temporary_breaks(module);
      line = "start=" + result_of(started) + " " + status_text(s) + " limit";
      break;
    }
    if (started != 0) break;
  }
  return line;
}

// The run loops by the name of the module that needs them; the first row
// also serves modules of other names.
struct RunLoop {
  std::string_view target;
  std::string (*loop)(const TargetModule& module, RunKind kind, uint64_t limit);
};
inline constexpr RunLoop kRunLoops[] = {
    {"Wd513s1", interpretive_loop},
    {"Wv513f3", budget_loop},
    {"Wv513f1", budget_loop},
    {"Wv513f2", budget_loop},
};

const RunLoop& loop_of_target() {
  static constexpr RunLoop kDeviceLoop{"", device_loop};
  const std::string& name = run_target();
  if (is_device_target(name)) return kDeviceLoop;
  for (const RunLoop& l : kRunLoops)
    if (name == l.target) return l;
  return kRunLoops[0];
}

// The optional count after a run command; dflt when not given.
bool count_word(const std::vector<std::string>& words, uint64_t dflt, uint64_t& n) {
  n = dflt;
  if (words.size() == 1) return true;
  return words.size() == 2 && decimal(words[1], n) && n > 0;
}

std::string timer(const TargetModule& module, const std::string& name) {
  WvdiTimerRecord r{};
  const auto result = static_cast<int32_t>(call(module, "WvdiEnvReadTimer", {ptr(&r)}));
  // Words 9-18: the overflow flags and the totals of cycles and
  // instructions, over all runs and over the last one.
  return name + " = " + std::to_string(result) + " total=" + std::to_string(r.word[11]) +
         " run=" + std::to_string(r.word[14]) + " insns=" + std::to_string(r.word[16]) +
         " run_insns=" + std::to_string(r.word[18]) + " overflow=" + std::to_string(r.word[9]) +
         std::to_string(r.word[12]) + std::to_string(r.word[15]) + std::to_string(r.word[17]) + tail();
}

std::string external_interrupt(const TargetModule& module, const std::vector<std::string>& words, bool& ok) {
  uint64_t index = 0, period = 0;
  if (!decimal(words[1], index) || index > 0xFF || !decimal(words[3], period) || period > 0xFFFFFFFFu) {
    ok = false;
    return "? irq INDEX once|periodic PERIOD";
  }
  const int32_t kind = words[2] == "once" ? kRequestOnce : kRequestPeriodic;
  const i64_value p{0, static_cast<uint32_t>(period), 0};
  const int64_t r = call(module, "WvdiEnvSetExternalInterrupt", {word(index), word(static_cast<uint32_t>(kind)), ptr(&p)});
  return "irq " + words[1] + " " + words[2] + " " + words[3] + " = " + result_of(r) + tail();
}

std::string irq(const TargetModule& module, const std::vector<std::string>& words, bool& ok) {
  auto bad = [&]() {
    ok = false;
    return std::string("? irq INDEX once|periodic PERIOD, irq N PERIOD [once] or irq clear");
  };
  if (words.size() == 4 && (words[2] == "once" || words[2] == "periodic")) return external_interrupt(module, words, ok);
  if (words.size() == 2 && words[1] == "clear") {
    stand_ins().requests.clear();
    return "irq clear";
  }
  if (words.size() != 3 && words.size() != 4) return bad();
  if (words.size() == 4 && words[3] != "once") return bad();
  uint64_t n = 0, period = 0;
  if (!decimal(words[1], n) || n > 255 || !decimal(words[2], period) || period > 0xFFFFFFFFu) return bad();
  PortRequest r;
  r.number = static_cast<int32_t>(n);
  r.period = static_cast<uint32_t>(period);
  r.periodic = words.size() == 3;
  stand_ins().requests.push_back(r);
  return "irq " + std::to_string(n) + " every " + std::to_string(period) + (r.periodic ? "" : " once");
}

DebBreakRecord break_record(uint32_t address, uint64_t pass) {
  DebBreakRecord r{};
  r.address.address = address;
  r.pass_count = static_cast<int32_t>(pass);
  return r;
}

// The debugger's kind of an emulator's code break: a hardware break.
inline constexpr int32_t kHardwareBreakKind = 4;
inline constexpr int32_t kMonitorBreakKind = 1;

std::string set_code_break(const TargetModule& module, uint32_t address, uint64_t pass) {
  DebBreakRecord r = break_record(address, pass);
  // A monitor keeps its code breaks in slots of kind 1.
  if (is_monitor_target(run_target())) {
    r.kind = kMonitorBreakKind;
    return result_of(call(module, "WvdiBrkSetSoft", {ptr(&r)}));
  }
  if (is_device_target(run_target())) {
    r.kind = kHardwareBreakKind;
    return result_of(call(module, "WvdiBrkSetHard", {ptr(&r)}));
  }
  return result_of(call(module, "WvdiBrkSetSoft", {ptr(&r)}));
}

std::string cancel_code_break(const TargetModule& module, uint32_t address) {
  DebBreakRecord r = break_record(address, 0);
  if (is_monitor_target(run_target())) {
    r.kind = kMonitorBreakKind;
    return result_of(call(module, "WvdiBrkCancelSoft", {ptr(&r), word(1)}));
  }
  if (is_device_target(run_target())) {
    r.kind = kHardwareBreakKind;
    return result_of(call(module, "WvdiBrkCancelHard", {ptr(&r), word(1)}));
  }
  return result_of(call(module, "WvdiBrkCancelSoft", {ptr(&r), word(1)}));
}

// dbreak ADDR SIZE KIND [VALUE MASK] [PASS]
std::string data_break(const TargetModule& module, const std::vector<std::string>& words, bool& ok) {
  const char* usage = "? dbreak ADDR SIZE KIND [VALUE MASK] [PASS]";
  uint32_t address = 0, value = 0, mask = 0;
  uint64_t size = 0, kind = 0, pass = 1;
  const size_t n = words.size();
  bool good = n >= 4 && n <= 7 && address_of(words[1], address) && decimal(words[2], size) && size <= kSizeEvery &&
              decimal(words[3], kind) && kind >= 1 && kind <= 3;
  const bool has_value = n >= 6;
  if (good && has_value) good = hexadecimal(words[4], value) && hexadecimal(words[5], mask);
  if (good && (n == 5 || n == 7)) good = decimal(words[n - 1], pass) && pass > 0 && pass <= 0x7FFFFFFF;
  if (!good) {
    ok = false;
    return usage;
  }
  // Without a data condition: mask 0, whatever the size.
  DebBreakRecord r = break_record(address, pass);
  r.access = static_cast<int32_t>(kind);
  r.size_code = static_cast<int32_t>(size);
  r.value_low = value;
  r.mask_low = mask;
  const int64_t result = call(module, "WvdiBrkSetData", {ptr(&r)});
  return "dbreak " + hex_text(address, 6) + " size=" + std::to_string(size) + " kind=" + std::to_string(kind) +
         " value=" + hex_text(value, 1) + " mask=" + hex_text(mask, 1) + " pass=" + std::to_string(pass) + " = " +
         result_of(result) + tail();
}

std::string hits(const TargetModule& module, uint32_t address) {
  const DebBreakRecord r = break_record(address, 0);
  std::string s = "hits " + hex_text(address, 6);
  for (const auto& [what, name] : {std::pair{" code=", "WvdiBrkGetHitCountOfSoftBreak"},
                                   std::pair{" data=", "WvdiBrkGetHitCountOfDataBreak"}}) {
    DebHitCountRecord h{};
    const int64_t found = call(module, name, {ptr(&r), ptr(&h)});
    s += what + result_of(found);
    if (found == 1) s += " pass=" + std::to_string(h.pass_count) + " count=" + std::to_string(h.hit_count);
  }
  return s + tail();
}

// The commands whose only argument is an address.
std::optional<std::string> address_command(const TargetModule& module, const std::vector<std::string>& words,
                                           bool& ok) {
  const std::string& c = words[0];
  if (c != "unbreak" && c != "undbreak" && c != "hits" && c != "until") return std::nullopt;
  uint32_t address = 0;
  if (words.size() != 2 || !address_of(words[1], address)) {
    ok = false;
    if (words.size() == 2) return "? no label or address " + words[1];
    return "? " + c + (c == "until" ? " LABEL" : " ADDR");
  }
  // Each call before the tail: the operands of one expression are not
  // evaluated in order.
  if (c == "hits") return hits(module, address);
  if (c == "unbreak") {
    const std::string line = "unbreak " + hex_text(address, 6) + " = " + cancel_code_break(module, address);
    return line + tail();
  }
  if (c == "undbreak") {
    const DebBreakRecord r = break_record(address, 0);
    const int64_t result = call(module, "WvdiBrkCancelData", {ptr(&r), word(1)});
    return "undbreak " + hex_text(address, 6) + " = " + result_of(result) + tail();
  }
  // until: the break's answers show only when one fails.
  const std::string set = set_code_break(module, address, 1);
  std::string line = "until " + words[1] + " go " + loop_of_target().loop(module, RunKind::kGo, kDefaultStepLimit);
  const std::string cancelled = cancel_code_break(module, address);
  if (set != "0" || cancelled != "0") line += " break=" + set + " unbreak=" + cancelled;
  return line + tail();
}

}  // namespace

bool device_run_target() { return is_device_target(run_target()); }
bool monitor_run_target() { return is_monitor_target(run_target()); }

void set_run_target(const std::string& name_or_path) {
  std::string_view name = name_or_path;
  if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (name.size() > 3 && name.substr(name.size() - 3) == ".so") name.remove_suffix(3);
  run_target().assign(name.data(), name.size());
}

std::optional<std::string> run_control_command(const TargetModule& module, const std::vector<std::string>& words,
                                               bool& ok) {
  const std::string& c = words[0];
  auto bad = [&](const std::string& usage) {
    ok = false;
    return "? " + usage;
  };
  uint64_t n = 0;
  if (c == "go" || c == "over" || c == "step") {
    const bool step = c == "step";
    if (!count_word(words, step ? 1 : kDefaultStepLimit, n)) return bad(c + (step ? " [N]" : " [LIMIT]"));
    const RunKind kind = c == "go" ? RunKind::kGo : step ? RunKind::kStep : RunKind::kOver;
    const std::string line = c + " " + loop_of_target().loop(module, kind, n);
    return line + tail();
  }
  if (c == "abort") {
    if (words.size() != 1) return bad("abort");
    const std::string line = "abort = " + result_of(call(module, "WvdiExecAbortMCU"));
    return line + tail();
  }
  // A wait of the host's own: a device's program runs on meanwhile.
  if (c == "pause") {
    if (words.size() != 2 || !decimal(words[1], n) || n > 60000) return bad("pause MS");
    std::this_thread::sleep_for(std::chrono::milliseconds(n));
    return "pause " + std::to_string(n);
  }
  if (c == "status") {
    if (words.size() != 1) return bad("status");
    const std::string line = "status " + status_text(read_status(module));
    return line + tail();
  }
  if (c == "cycles" || c == "timer") {
    if (words.size() != 1) return bad(c);
    return timer(module, c);
  }
  if (c == "budget") {
    if (words.size() != 2 || !decimal(words[1], n) || n > 0xFFFFFFFFu) return bad("budget N");
    const int64_t r = call(module, "WvdiEnvSendCommand", {word(kGoBudgetCommand), word(n), word(0)});
    return "budget " + std::to_string(n) + " = " + result_of(r) + tail();
  }
  if (c == "break") {
    uint32_t address = 0;
    uint64_t pass = 1;
    if (words.size() < 2 || words.size() > 3) return bad("break ADDR|LABEL [PASS]");
    if (!address_of(words[1], address)) return bad("no label or address " + words[1]);
    if (words.size() == 3 && (!decimal(words[2], pass) || pass == 0 || pass > 0x7FFFFFFF))
      return bad("break ADDR|LABEL [PASS]");
    const std::string line =
        "break " + hex_text(address, 6) + " pass=" + std::to_string(pass) + " = " + set_code_break(module, address, pass);
    return line + tail();
  }
  if (c == "dbreak") return data_break(module, words, ok);
  if (c == "irq") return irq(module, words, ok);
  return address_command(module, words, ok);
}

}  // namespace simrun
