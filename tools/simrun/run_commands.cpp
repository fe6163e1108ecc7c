#include "tools/simrun/run_commands.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tools/simrun/standins.h"

namespace simrun {
namespace {

inline constexpr uint64_t kDefaultStepLimit = 100000;
inline constexpr int32_t kStateRunning = 10;

std::string& run_target() {
  static std::string name;
  return name;
}

std::string hex_text(uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, v);
  return buf;
}

template <class T>
wvdi::CallArg ptr(T* p) {
  return {reinterpret_cast<uintptr_t>(p), {}};
}

int64_t call(const TargetModule& module, const char* name, std::initializer_list<wvdi::CallArg> args = {}) {
  wvdi::CallArg a[wvdi::kMaxParams] = {};
  size_t i = 0;
  for (const wvdi::CallArg& x : args) a[i++] = x;
  return module.call(name, a);
}

std::string tail() {
  std::string s = " err=" + error_stack_text();
  if (!stand_ins().log.empty()) s += " log=" + log_text();
  clear_stand_in_results();
  return s;
}

WvdiExecStatus read_status(const TargetModule& module) {
  WvdiExecStatus s{};
  call(module, "WvdiExecReadStatusMCU", {ptr(&s)});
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

// The interpretive simulator's loop: after the start, one instruction per
// WvdiExecOneMCU and a status read after each, while the status says
// running.
std::string interpretive_loop(const TargetModule& module, const char* start, uint64_t limit) {
  QuietPort quiet;
  call(module, start);
  uint64_t steps = 0;
  WvdiExecStatus s{};
  do {
    call(module, "WvdiExecOneMCU");
    ++steps;
    s = read_status(module);
  } while (s.word[kExecStateWord] == kStateRunning && steps < limit);
  std::string line = "steps=" + std::to_string(steps) + " " + status_text(s);
  if (s.word[kExecStateWord] == kStateRunning) line += " limit";
  return line;
}

// The run loops by the name of the module that needs them; the first row
// also serves modules of other names.
struct RunLoop {
  std::string_view target;
  std::string (*loop)(const TargetModule& module, const char* start, uint64_t limit);
};
inline constexpr RunLoop kRunLoops[] = {
    {"Wd513s1", interpretive_loop},
};

const RunLoop& loop_of_target() {
  const std::string& name = run_target();
  for (const RunLoop& l : kRunLoops)
    if (name == l.target) return l;
  return kRunLoops[0];
}

bool step_limit(const std::vector<std::string>& words, uint64_t& limit) {
  limit = kDefaultStepLimit;
  if (words.size() == 1) return true;
  if (words.size() != 2) return false;
  char* end = nullptr;
  limit = std::strtoull(words[1].c_str(), &end, 10);
  return *end == 0 && limit > 0 && words[1][0] != '-';
}

std::string timer(const TargetModule& module) {
  WvdiTimerRecord r{};
  const auto result = static_cast<int32_t>(call(module, "WvdiEnvReadTimer", {ptr(&r)}));
  // Words 9-18: the overflow flags and the totals of cycles and
  // instructions, over all runs and over the last one.
  return "cycles = " + std::to_string(result) + " total=" + std::to_string(r.word[11]) +
         " run=" + std::to_string(r.word[14]) + " insns=" + std::to_string(r.word[16]) +
         " run_insns=" + std::to_string(r.word[18]) + " overflow=" + std::to_string(r.word[9]) +
         std::to_string(r.word[12]) + std::to_string(r.word[15]) + std::to_string(r.word[17]) + tail();
}

std::string irq(const std::vector<std::string>& words, bool& ok) {
  auto bad = [&]() {
    ok = false;
    return std::string("? irq N PERIOD [once] or irq clear");
  };
  if (words.size() == 2 && words[1] == "clear") {
    stand_ins().requests.clear();
    return "irq clear";
  }
  if (words.size() != 3 && words.size() != 4) return bad();
  if (words.size() == 4 && words[3] != "once") return bad();
  char* end = nullptr;
  const long n = std::strtol(words[1].c_str(), &end, 10);
  if (*end != 0 || n < 0 || n > 255) return bad();
  const unsigned long period = std::strtoul(words[2].c_str(), &end, 10);
  if (*end != 0 || words[2][0] == '-' || period > 0xFFFFFFFFul) return bad();
  PortRequest r;
  r.number = static_cast<int32_t>(n);
  r.period = static_cast<uint32_t>(period);
  r.periodic = words.size() == 3;
  stand_ins().requests.push_back(r);
  return "irq " + std::to_string(n) + " every " + std::to_string(period) + (r.periodic ? "" : " once");
}

}  // namespace

void set_run_target(const std::string& name_or_path) {
  std::string_view name = name_or_path;
  if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (name.size() > 3 && name.substr(name.size() - 3) == ".so") name.remove_suffix(3);
  run_target().assign(name.data(), name.size());
}

std::optional<std::string> run_control_command(const TargetModule& module, const std::vector<std::string>& words,
                                               bool& ok) {
  const std::string& c = words[0];
  uint64_t limit = 0;
  if (c == "go" || c == "over") {
    if (!step_limit(words, limit)) {
      ok = false;
      return "? " + c + " [LIMIT]";
    }
    const char* start = c == "go" ? "WvdiExecGoMCU" : "WvdiExecStepOverMCU";
    return c + " " + loop_of_target().loop(module, start, limit) + tail();
  }
  if (c == "step") {
    if (words.size() != 1) {
      ok = false;
      return std::string("? step");
    }
    return "step " + loop_of_target().loop(module, "WvdiExecStepMCU", 1) + tail();
  }
  if (c == "status") {
    if (words.size() != 1) {
      ok = false;
      return std::string("? status");
    }
    return "status " + status_text(read_status(module)) + tail();
  }
  if (c == "cycles") {
    if (words.size() != 1) {
      ok = false;
      return std::string("? cycles");
    }
    return timer(module);
  }
  if (c == "irq") return irq(words, ok);
  return std::nullopt;
}

}  // namespace simrun
