#include "tools/simrun/standins.h"

#include <cstdio>
#include <cstring>

namespace simrun {
namespace {

StandInState& own_state() {
  static StandInState s;
  return s;
}

// The state the callbacks work on: the host's own until a host selects
// another. A run makes several callbacks every instruction, so the
// choice is one pointer, found once.
StandInState* g_selected = nullptr;

StandInState& state() {
  if (!g_selected) [[unlikely]]
    g_selected = &own_state();
  return *g_selected;
}

// Text the debugger keeps with an entry.
inline constexpr size_t kMaxErrorText = 2048;
// The symbol text buffer a target hands over holds this many characters
// and the terminator.
inline constexpr size_t kMaxSymbolText = 2048;

std::string hex(uint32_t v, int digits = 8) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, v);
  return buf;
}

void log(std::string entry) { state().log.push_back(std::move(entry)); }

std::string args_text(std::initializer_list<long long> args) {
  std::string s;
  for (long long a : args) {
    if (!s.empty()) s += ',';
    s += std::to_string(a);
  }
  return s;
}

std::string address_text(const deb_addr* a) { return a ? hex(a->address, 6) : "null"; }

// A number whose kind bits (12 to 15) are 1 is a notice: the push answers
// 0 and the caller carries on.
int32_t push_answer(uint32_t number) { return ((number >> 12) & 0xF) == 1 ? 0 : -1; }

// A full stack drops the entry but answers the push all the same.
int32_t push_entry(ErrorEntry e) {
  uint32_t number = e.number;
  if (number == 0) return 0;
  if (state().errors.size() < kErrorStackDepth) state().errors.push_back(std::move(e));
  return push_answer(number);
}

namespace brk {
int32_t test_address(const deb_addr* a) {
  log("brk.test(" + address_text(a) + ")");
  return 0;
}
int32_t set(const DebBreakRecord* r) {
  log("brk.set(" + address_text(r ? &r->address : nullptr) + ")");
  return 0;
}
int32_t cancel(const DebBreakRecord* r) {
  log("brk.cancel(" + address_text(r ? &r->address : nullptr) + ")");
  return 0;
}
int32_t set_code(const DebBreakRecord* r, int32_t kind) {
  log("brk.set_code(" + address_text(r ? &r->address : nullptr) + "," + std::to_string(kind) + ")");
  return 0;
}
}  // namespace brk

namespace reg {
uint32_t g_values[64];
int32_t read(int32_t id, uint32_t* value) {
  log("reg.read(" + std::to_string(id) + ")");
  if (value) *value = 0;
  return 0;
}
int32_t read_pc(uint32_t* value) {
  log("reg.read_pc()");
  if (value) *value = 0;
  return 0;
}
uint32_t* value_array() {
  log("reg.values()");
  return g_values;
}
}  // namespace reg

namespace err {
int32_t push(uint32_t number) { return push_entry({number, {}, {}}); }
int32_t push_text(uint32_t number, const char* text) {
  std::string t = text ? std::string(text).substr(0, kMaxErrorText) : std::string();
  return push_entry({number, std::move(t), {}});
}
int32_t push_value(uint32_t number, const void* three_words) {
  std::array<uint32_t, 3> v{};
  if (three_words) std::memcpy(v.data(), three_words, sizeof v);
  return push_entry({number, {}, v});
}
int32_t noop(int32_t) { return 0; }
int32_t clear() {
  state().errors.clear();
  return 0;
}
int32_t remove(int32_t index) {
  auto& e = state().errors;
  if (index >= 0 && static_cast<size_t>(index) < e.size()) e.erase(e.begin() + index);
  return static_cast<int32_t>(e.size());
}
int32_t count() { return static_cast<int32_t>(state().errors.size()); }
}  // namespace err

namespace out {
int32_t message(const char* text) {
  log("out.message(\"" + std::string(text ? text : "") + "\")");
  return 0;
}
int32_t line(const char* text) {
  log("out.line(\"" + std::string(text ? text : "") + "\")");
  return 0;
}
}  // namespace out

namespace progress {
int32_t check_abort() {
  long n = ++state().polls;
  int32_t answer = state().abort_from_poll != 0 && n >= state().abort_from_poll ? 1 : 0;
  log("progress.poll(" + std::to_string(n) + ")=" + std::to_string(answer));
  return answer;
}
int32_t advance(int32_t count) {
  log("progress.advance(" + std::to_string(count) + ")");
  return 0;
}
int32_t close() {
  log("progress.close()");
  return 0;
}
int32_t set_total(int32_t count) {
  log("progress.total(" + std::to_string(count) + ")");
  return 0;
}
int32_t download(int32_t a, int32_t b, int32_t c) {
  log("progress.download(" + args_text({a, b, c}) + ")");
  return 0;
}
}  // namespace progress

namespace info {
int32_t statement_range(const deb_addr* a, DebStatementRange*) {
  log("info.statement_range(" + address_text(a) + ")");
  return 0;
}
int32_t line_start_of_address(const deb_addr* a, DebSourcePosition*) {
  log("info.line_start(" + address_text(a) + ")");
  return 0;
}
int32_t source_pos_of_address(DebSourcePosition*, const deb_addr* a, int32_t nearest) {
  log("info.source_pos(" + address_text(a) + "," + std::to_string(nearest) + ")");
  return 0;
}
int32_t symbol_text_of_address(const uint32_t* address, char* text) {
  if (!text) return 0;
  text[0] = 0;
  if (!address) return 0;
  auto it = state().symbols.find(*address);
  if (it == state().symbols.end()) return 0;
  std::string s = it->second.substr(0, kMaxSymbolText);
  std::memcpy(text, s.c_str(), s.size() + 1);
  return 1;
}
int32_t address_of_source_pos(const DebSourcePosition*, deb_addr*, uint32_t*) {
  log("info.address_of_source_pos()");
  return 0;
}
int32_t map_changed(int32_t flag) {
  log("info.map_changed(" + std::to_string(flag) + ")");
  return 0;
}
}  // namespace info

namespace port {
// A run makes several of these calls every instruction: the entry is
// only made when it is logged, which keeps a host's run loop at the
// target's own rate (most of a step's time went into these texts).
bool logging() { return state().log_port; }
void log_port(std::string entry) { log(std::move(entry)); }
// The first active request whose accumulated cycles reached its period;
// none while the mode word is 1.
int32_t take_interrupt_request() {
  int32_t n = -1;
  if (state().port_mode != 1)
    for (const PortRequest& r : state().requests)
      if (r.active && r.accumulated >= r.period) {
        n = r.number;
        break;
      }
  if (logging()) {
    std::string entry = "port.take_interrupt()";
    if (n >= 0) entry.append("=").append(std::to_string(n));
    log_port(std::move(entry));
  }
  return n;
}
// A periodic request keeps the rest of its count below its period; a
// one-shot request is switched off.
int32_t ack_interrupt(int32_t entry) {
  if (logging()) log_port("port.ack(" + std::to_string(entry) + ")");
  for (PortRequest& r : state().requests) {
    if (r.number != entry) continue;
    if (r.periodic && r.period != 0) {
      r.accumulated %= r.period;
    } else {
      r.active = false;
      r.accumulated = 0;
    }
    return 0;
  }
  return state().requests.empty() ? 0 : push_entry({769, {}, {}});
}
int32_t advance_cycles(uint32_t cycles) {
  if (logging()) log_port("port.advance(" + std::to_string(cycles) + ")");
  for (PortRequest& r : state().requests)
    if (r.active) r.accumulated += cycles;
  return 0;
}
int32_t count_down_timers(uint32_t cycles) {
  if (logging()) log_port("port.timers(" + std::to_string(cycles) + ")");
  return 1;
}
// The cycles a sleeping core may skip: the least that any active request
// still needs.
int32_t cycles_to_next_event() {
  if (logging()) log_port("port.next_event()");
  uint64_t least = 0;
  bool any = false;
  for (const PortRequest& r : state().requests) {
    if (!r.active) continue;
    const uint64_t rest = r.accumulated >= r.period ? 0 : r.period - r.accumulated;
    if (!any || rest < least) least = rest;
    any = true;
  }
  return static_cast<int32_t>(least > 0x7FFFFFFF ? 0x7FFFFFFF : least);
}
int32_t hold_flag() {
  if (logging()) log_port("port.hold()");
  return state().port_mode;
}
int32_t port_access(const deb_addr* a, int32_t direction, int32_t size_code, uint32_t cycles) {
  if (logging()) log_port("port.access(" + address_text(a) + "," + args_text({direction, size_code, cycles}) + ")");
  return 0;
}
}  // namespace port

const DebBreakCallbacks kBreak{brk::test_address, brk::set, brk::cancel, brk::set_code};
const DebRegisterCallbacks kRegister{reg::read, reg::read_pc, nullptr, nullptr, nullptr, nullptr, reg::value_array};
const DebErrorCallbacks kError{err::push, err::push_text, err::push_value, err::noop, err::clear, err::remove, err::count};
const DebOutputCallbacks kOutput{out::message, nullptr, out::line};
const DebProgressCallbacks kProgress{progress::check_abort, progress::advance, progress::close, progress::set_total,
                                     progress::download};
const DebInfoCallbacks kInfo{info::statement_range, info::line_start_of_address, info::source_pos_of_address,
                             info::symbol_text_of_address, info::address_of_source_pos, info::map_changed};
const DebPortCallbacks kPort{port::take_interrupt_request, port::ack_interrupt, port::advance_cycles,
                             port::count_down_timers, port::cycles_to_next_event, port::hold_flag,
                             port::port_access};
const DebuggerCallbackTables kRecord{&kBreak, &kRegister, &kError, &kOutput, &kProgress, &kInfo, &kPort, nullptr, {}};

}  // namespace

StandInState& stand_ins() { return state(); }

void select_stand_ins(StandInState* s) { g_selected = s ? s : &own_state(); }

void clear_stand_in_results() {
  state().errors.clear();
  state().log.clear();
  state().polls = 0;
}

const DebuggerCallbackTables& callback_record() { return kRecord; }

std::string error_stack_text() {
  std::string s = "[";
  for (const ErrorEntry& e : state().errors) {
    if (s.size() > 1) s += ", ";
    s += std::to_string(e.number);
    if (!e.text.empty()) s += " \"" + e.text + "\"";
    if (e.value) s += " {" + hex((*e.value)[0]) + " " + hex((*e.value)[1]) + " " + hex((*e.value)[2]) + "}";
  }
  return s + "]";
}

std::string log_text() {
  std::string s = "[";
  for (const std::string& e : state().log) {
    if (s.size() > 1) s += ", ";
    s += e;
  }
  return s + "]";
}

}  // namespace simrun
