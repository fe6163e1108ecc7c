// The scripted emulator: a target module for tests that reports debug
// type 0 and answers every export from its script's records, logging each
// call with its arguments on standard error, one line a call. It is no
// emulator: it lets the engine's emulator roads run end to end.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "targets/iface/callbacks.h"
#include "targets/iface/catalogue.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer_state.h"
#include "tools/dbgrun/scripted/answer.h"
#include "tools/dbgrun/scripted/script.h"

namespace {

struct Target {
  wvdi::LayerState layer;
};
constinit Target g_target{};

inline constexpr int32_t kEmulatorKind = 0;
inline constexpr int32_t kArchWords[12] = {1, 16, 16, 32, 32, 256, 1, 1, 11, 0, 0, 0};
inline constexpr int32_t kDebLimits[4] = {0, 0xFFFF, 0xFFFF, 10};
constinit const uint32_t kRegisterTable[32] = {};
// What an export answering a pointer of its own gives: zeros.
constinit uint32_t g_zero_block[1024] = {};

using wvdi::Param;
using wvdi::ParamKind;

bool logged(std::string_view name) {
  const scripted::Script& s = scripted::script();
  if (s.log_prefixes.empty()) return true;
  for (const std::string& p : s.log_prefixes)
    if (name.substr(0, p.size()) == p) return true;
  return false;
}

std::string hex6(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%06X", v);
  return b;
}

// A map area as the log shows it: its range, its attribute and its
// memory type, which its first words leave out.
std::string map_record_text(const WvdiMapRecord& r) {
  char b[64];
  std::snprintf(b, sizeof b, "{%06X..%06X,%d,%u}", unsigned(r.start.address), unsigned(r.end), int(r.kind),
                unsigned(r.unused[0]));
  return b;
}

// A record an argument points at, as the log shows it: addresses in hex,
// other records by their first words.
// `before` is the argument before the pointer: a list of numbers after a
// count (the event lists) holds only that many, whatever room its
// parameter gives.
std::string pointed(const Param& p, uintptr_t w, const Param* before, uintptr_t before_word) {
  const wvdi::RecordType& t = wvdi::kRecordTypes[p.record];
  if (!p.is_const) {
    // A single number the target may change shows what it holds on entry
    // (a frame index, a count); any other record only that it is written.
    if (p.count != 1 || t.size != t.unit || t.token == "char") return "&";
    uint32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const void*>(w), t.unit);
    std::string out(1, '&');
    out += std::to_string(t.token == "i32" ? static_cast<int64_t>(static_cast<int32_t>(v)) : int64_t{v});
    return out;
  }
  // The debugger's tables hold addresses, which differ from run to run.
  if (t.token == "callback_tables") return "tables";
  if (t.token == "deb_addr") return hex6(reinterpret_cast<const deb_addr*>(w)->address);
  if (t.token == "deb_addr_range") {
    const auto* r = reinterpret_cast<const deb_addr_range*>(w);
    return hex6(r->start.address) + ".." + hex6(r->end.address);
  }
  if (t.token == "map_record") return map_record_text(*reinterpret_cast<const WvdiMapRecord*>(w));
  const uint32_t size = p.size();
  uint32_t shown = std::min<uint32_t>(size / t.unit, 4);
  if (before && before->kind == ParamKind::kI32 && t.token == "i32" && p.count > 1)
    shown = std::min<uint32_t>(shown, static_cast<uint32_t>(std::max<int32_t>(static_cast<int32_t>(before_word), 0)));
  std::string out = "{";
  for (uint32_t i = 0; i < shown; ++i) {
    uint32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(w) + i * t.unit, t.unit);
    if (i) out += ',';
    out += std::to_string(v);
  }
  return out + "}";
}

std::string quoted(const char* text) {
  std::string out(1, '"');
  out += text;
  out += '"';
  return out;
}

std::string argument(const Param& p, uintptr_t w, const Param* before, uintptr_t before_word) {
  switch (p.kind) {
    case ParamKind::kI32: return std::to_string(static_cast<int32_t>(w));
    case ParamKind::kU32:
    case ParamKind::kU8:
    case ParamKind::kU16: return std::to_string(w);
    case ParamKind::kValue: return std::to_string(static_cast<intptr_t>(w));
    case ParamKind::kHandle: return w ? "handle" : "null";
    case ParamKind::kText: return w ? quoted(reinterpret_cast<const char*>(w)) : "null";
    case ParamKind::kAddrValue: return hex6(static_cast<uint32_t>(w));
    case ParamKind::kPointer: return w ? pointed(p, w, before, before_word) : "null";
  }
  return "?";
}

// The value and the argument of WvdiEnvSendCommand are numbers but for
// the commands that point at something: the download's start shows its
// record's words, an assertion its text, a message its text and the
// buffer of its answer.
inline constexpr int32_t kMessageCommand = 2, kAssertionValue = 256;

std::string command_word(const uintptr_t* words, int i) {
  const auto command = static_cast<int32_t>(words[0]);
  const auto value = static_cast<intptr_t>(words[1]);
  const uintptr_t w = words[i];
  if (command == kMessageCommand && w) return i == 1 ? quoted(reinterpret_cast<const char*>(w)) : "&";
  if (i == 2 && w && command == kEnvCommandLoad && value == kAssertionValue) return quoted(reinterpret_cast<const char*>(w));
  if (i == 2 && w && command == kEnvCommandLoad && value == kLoadDownloadStart) {
    const auto* r = reinterpret_cast<const WvdiDownloadRecord*>(w);
    std::string out(1, '{');
    out += std::to_string(r->kind);
    out += ',';
    out += std::to_string(r->in_range);
    return out + '}';
  }
  return std::to_string(static_cast<intptr_t>(w));
}

void log_call(const wvdi::ExportRow& e, const wvdi::Signature& s, const uintptr_t* words) {
  if (!logged(e.name)) return;
  std::string line(e.name);
  line += '(';
  const bool command = e.name == "WvdiEnvSendCommand";
  for (int i = 0; i < s.count; ++i) {
    if (i) line += ',';
    line += command && i > 0 ? command_word(words, i)
                             : argument(s.params[i], words[i], i ? &s.params[i - 1] : nullptr, i ? words[i - 1] : 0);
  }
  line += ")\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

void write_values(const Param& p, uintptr_t w, const std::vector<int64_t>& values) {
  if (p.kind != ParamKind::kPointer || p.is_const || !w) return;
  const uint32_t unit = wvdi::kRecordTypes[p.record].unit;
  const uint32_t room = p.size() / unit;
  for (size_t i = 0; i < values.size() && i < room; ++i) {
    const uint32_t v = static_cast<uint32_t>(values[i]);
    std::memcpy(reinterpret_cast<uint8_t*>(w) + i * unit, &v, unit);
  }
}

void report_fault_once() {
  static bool told = false;
  const std::string& fault = scripted::script().fault;
  if (told || fault.empty()) return;
  told = true;
  std::fprintf(stderr, "scripted emulator: %s\n", fault.c_str());
}

}  // namespace

wvdi::LayerState& wvdi::layer_state() { return g_target.layer; }

intptr_t scripted::answer(size_t index, const uintptr_t* words) {
  report_fault_once();
  const wvdi::ExportRow& e = wvdi::kExports[index];
  const wvdi::Signature s = e.signature();
  log_call(e, s, words);
  const Record* r = next_record(e.name);
  if (r)
    for (const auto& [arg, values] : r->writes)
      if (arg < s.count) write_values(s.params[arg], words[arg], values);
  if (r && r->push) wvdi::cb::err_push(r->push);
  if (e.result_type().kind == wvdi::ResultKind::kPointer)
    return s.count > 0 && s.params[0].kind == ParamKind::kPointer ? static_cast<intptr_t>(words[0])
                                                                   : reinterpret_cast<intptr_t>(g_zero_block);
  return r ? static_cast<intptr_t>(r->result) : 0;
}

extern "C" WvdiArchInformation* WvdiDllGetArchInformation(WvdiArchInformation* info) {
  if (!info) return info;
  for (int i = 0; i < 12; ++i) info->word[i] = kArchWords[i];
  info->block = kRegisterTable;
  return info;
}

extern "C" WvdiDebInformation* WvdiDllGetDebInformation(WvdiDebInformation* info) {
  if (!info) return info;
  // A script may make it another kind, for the roads of the simulators.
  const scripted::Record* kind = scripted::next_record("WvdiDllGetDebInformation");
  info->target_kind = kind ? static_cast<int32_t>(kind->result) : kEmulatorKind;
  info->list_count = 0;
  for (int i = 0; i < 4; ++i) info->limit[i] = kDebLimits[i];
  return info;
}

extern "C" int32_t WvdiDllInitialize(const DebuggerCallbackTables* tables) {
  const uintptr_t w[] = {scripted::word(tables), 0};
  scripted::answer(wvdi::export_index("WvdiDllInitialize"), w);
  return wvdi::take_callback_tables(tables) ? 0 : -1;
}
