#include "tools/simrun/commands.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/simrun/command_words.h"
#include "tools/simrun/device_commands.h"
#include "tools/simrun/machine_commands.h"
#include "tools/simrun/observe_commands.h"
#include "tools/simrun/analysis_commands.h"
#include "tools/simrun/run_commands.h"
#include "tools/simrun/standins.h"

namespace simrun {
namespace {

using wvdi::Param;
using wvdi::ParamKind;

// Words of a command: quoted texts and brace lists stay whole.
bool tokenize(const std::string& line, std::vector<std::string>& words) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    std::string w;
    if (line[i] == '"') {
      w += line[i++];
      while (i < line.size() && line[i] != '"') {
        if (line[i] == '\\' && i + 1 < line.size()) w += line[i++];
        w += line[i++];
      }
      if (i == line.size()) return false;
      w += line[i++];
    } else if (line[i] == '{') {
      while (i < line.size() && line[i] != '}') w += line[i++];
      if (i == line.size()) return false;
      w += line[i++];
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
    }
    words.push_back(std::move(w));
  }
  return true;
}

bool parse_number(const std::string& s, uint64_t& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  if (s[0] == '-') {
    long long n = std::strtoll(s.c_str(), &end, 0);
    v = static_cast<uint64_t>(n);
  } else {
    v = std::strtoull(s.c_str(), &end, 0);
  }
  return errno == 0 && *end == 0;
}

bool parse_list(const std::string& s, std::vector<uint64_t>& out) {
  std::string body = s.substr(1, s.size() - 2);
  size_t pos = 0;
  while (pos <= body.size()) {
    size_t comma = body.find(',', pos);
    std::string item = body.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    while (!item.empty() && item.front() == ' ') item.erase(0, 1);
    while (!item.empty() && item.back() == ' ') item.pop_back();
    if (item.empty() && comma == std::string::npos && out.empty()) break;
    uint64_t v;
    if (!parse_number(item, v)) return false;
    out.push_back(v);
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  return true;
}

std::string unquote(const std::string& s) {
  std::string out;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] == '\\' && i + 2 < s.size()) {
      ++i;
      out += s[i] == 'n' ? '\n' : s[i];
    } else {
      out += s[i];
    }
  }
  return out;
}

bool is_quoted(const std::string& s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }
bool is_list(const std::string& s) { return s.size() >= 2 && s.front() == '{' && s.back() == '}'; }

std::string hex(uint64_t v, int digits) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(v));
  return buf;
}

// One argument ready for the call, with the storage it points to.
struct Argument {
  wvdi::CallArg arg;
  std::vector<uint8_t> record;
  std::string text;
  uint8_t fill = 0;
  bool has_record = false;
};

bool make_argument(const Param& p, const std::string& given, Argument& a, std::string& error) {
  auto bad = [&]() {
    error = "bad argument '" + given + "'";
    return false;
  };
  uint64_t v = 0;
  switch (p.kind) {
    case ParamKind::kI32:
    case ParamKind::kU32:
    case ParamKind::kU8:
    case ParamKind::kU16:
    case ParamKind::kHandle:
    case ParamKind::kValue:
      if (given.empty() || given == "_" || given == "null") return true;
      if (!parse_number(given, v)) return bad();
      a.arg.word = v;
      return true;
    case ParamKind::kText:
      if (given == "null") return true;
      if (!given.empty() && given != "_") {
        if (!is_quoted(given)) return bad();
        a.text = unquote(given);
      }
      a.arg.word = reinterpret_cast<uintptr_t>(a.text.c_str());
      return true;
    case ParamKind::kAddrValue: {
      if (given.empty() || given == "_") return true;
      std::vector<uint64_t> list;
      if (is_list(given)) {
        if (!parse_list(given, list) || list.size() > 3) return bad();
      } else if (parse_number(given, v)) {
        list.push_back(v);
      } else {
        return bad();
      }
      uint32_t words[3] = {};
      for (size_t i = 0; i < list.size(); ++i) words[i] = static_cast<uint32_t>(list[i]);
      std::memcpy(&a.arg.addr, words, sizeof words);
      return true;
    }
    case ParamKind::kPointer: break;
  }
  if (given == "null") return true;
  a.has_record = true;
  a.fill = given == "~" ? 0xFF : 0;
  a.record.assign(p.size(), a.fill);
  const unsigned unit = wvdi::kRecordTypes[p.record].unit;
  if (is_list(given)) {
    std::vector<uint64_t> list;
    if (!parse_list(given, list) || list.size() * unit > a.record.size()) return bad();
    for (size_t i = 0; i < list.size(); ++i) std::memcpy(&a.record[i * unit], &list[i], unit);
  } else if (is_quoted(given)) {
    std::string t = unquote(given);
    if (t.size() > a.record.size()) return bad();
    std::memcpy(a.record.data(), t.data(), t.size());
  } else if (!given.empty() && given != "_" && given != "~") {
    return bad();
  }
  a.arg.word = reinterpret_cast<uintptr_t>(a.record.data());
  return true;
}

// A record's elements up to the last one that differs from its fill.
std::string record_text(const Param& p, const Argument& a) {
  const unsigned unit = wvdi::kRecordTypes[p.record].unit;
  size_t n = a.record.size() / unit;
  uint64_t fill = 0;
  std::memset(&fill, a.fill, unit);
  size_t last = 0;
  for (size_t i = 0; i < n; ++i) {
    uint64_t e = 0;
    std::memcpy(&e, &a.record[i * unit], unit);
    if (e != fill) last = i + 1;
  }
  std::string s = "[";
  for (size_t i = 0; i < last; ++i) {
    uint64_t e = 0;
    std::memcpy(&e, &a.record[i * unit], unit);
    if (i) s += ' ';
    s += hex(e, static_cast<int>(unit * 2));
  }
  return s + "]";
}

std::string result_text(const wvdi::ExportRow& e, int64_t r, const std::vector<Argument>& args) {
  wvdi::ParsedResult kind = e.result_type();
  if (kind.kind == wvdi::ResultKind::kVoid) return "void";
  if (kind.kind == wvdi::ResultKind::kInt) return std::to_string(static_cast<int32_t>(r));
  if (r == 0) return "null";
  for (size_t i = 0; i < args.size(); ++i)
    if (static_cast<uint64_t>(r) == args[i].arg.word) return args[i].has_record ? "@" + std::to_string(i) : "0x" + hex(r, 1);
  return "ptr";
}

std::string results_of_call() {
  std::string s = " err=" + error_stack_text();
  if (!stand_ins().log.empty()) s += " log=" + log_text();
  clear_stand_in_results();
  return s;
}

std::string call_export(const TargetModule& module, const std::vector<std::string>& words, bool& ok) {
  size_t index = wvdi::find_export(words[1]);
  if (index == wvdi::kExportCount) {
    ok = false;
    return "? no export " + words[1];
  }
  const wvdi::ExportRow& e = wvdi::kExports[index];
  wvdi::Signature sig = e.signature();
  if (words.size() - 2 > static_cast<size_t>(sig.count)) {
    ok = false;
    return "? " + words[1] + " takes " + std::to_string(sig.count) + " arguments";
  }
  std::vector<Argument> args(sig.count);
  std::string shown;
  for (int i = 0; i < sig.count; ++i) {
    std::string given = static_cast<size_t>(i) + 2 < words.size() ? words[i + 2] : "";
    std::string error;
    if (!make_argument(sig.params[i], given, args[i], error)) {
      ok = false;
      return "? " + words[1] + ": " + error;
    }
    if (i) shown += ' ';
    shown += given.empty() ? std::string("_") : given;
  }
  std::vector<wvdi::CallArg> call_args(wvdi::kMaxParams);
  for (int i = 0; i < sig.count; ++i) call_args[i] = args[i].arg;
  int64_t r = module.call(index, call_args.data());
  std::string line = words[1] + "(" + shown + ") = " + result_text(e, r, args);
  for (int i = 0; i < sig.count; ++i)
    if (args[i].has_record && !sig.params[i].is_const) line += " @" + std::to_string(i) + "=" + record_text(sig.params[i], args[i]);
  return line + results_of_call();
}

std::string word_text(const void* p, const void* caller) {
  if (p == caller) return "caller";
  return p ? "0x" + hex(reinterpret_cast<uintptr_t>(p), 1) : "null";
}

std::string info(const Binding& b) {
  std::string s = "info arch=[";
  for (int w : b.arch.word) {
    s += std::to_string(w);
    s += ' ';
  }
  s += b.arch.block ? "block" : "null";
  s += "] deb=[" + std::to_string(b.deb.target_kind) + " " + std::to_string(b.deb.list_count) + " " +
       word_text(b.deb.list[0], b.caller_list[0]) + " " + word_text(b.deb.list[1], b.caller_list[1]);
  for (int w : b.deb.limit) {
    s += ' ';
    s += std::to_string(w);
  }
  return s + "]" + results_of_call();
}

std::string session(const TargetModule& module, const std::string& what, bool& ok) {
  static constexpr const char* kOpen[] = {"WvdiInitialize", "WvdiInitOpen", "WvdiInitInfoMCU"};
  // The debugger opens a hardware target's session in its own order.
  static constexpr const char* kDeviceOpen[] = {"WvdiInitOpen", "WvdiInitialize", "WvdiInitInfoMCU"};
  static constexpr const char* kClose[] = {"WvdiInitClose", "WvdiExit"};
  std::string s = "session " + what + ":";
  auto run = [&](const char* name) { s += std::string(" ") + name + "=" + std::to_string(static_cast<int32_t>(module.call(name))); };
  if (what == "open" && device_run_target()) {
    for (const char* n : kDeviceOpen) run(n);
    // Transfers as long as the session's communication maxima allow.
    int32_t send = 0, receive = 0;
    call(module, "WvdiEnvReadComNumber", {ptr(&send), ptr(&receive)});
    call(module, "WvdiEnvSetSendLength", {word(static_cast<uint32_t>(send))});
    call(module, "WvdiEnvSetReceiveLength", {word(static_cast<uint32_t>(receive))});
  } else if (what == "open") {
    for (const char* n : kOpen) run(n);
  } else if (what == "close") {
    for (const char* n : kClose) run(n);
  } else {
    ok = false;
    return "? session open or session close";
  }
  s += " debug=" + std::to_string(static_cast<int32_t>(module.call("WvdiInitIsDebugSession")));
  return s + results_of_call();
}

}  // namespace

std::string run_command(const TargetModule& module, const Binding& binding, const std::string& line, bool& ok) {
  ok = true;
  std::vector<std::string> words;
  if (!tokenize(line, words)) {
    ok = false;
    return "? unclosed quote or brace: " + line;
  }
  if (words.empty()) return "";
  if (words[0] == "info" && words.size() == 1) return info(binding);
  if (words[0] == "session" && words.size() == 2) return session(module, words[1], ok);
  if (words[0] == "call" && words.size() >= 2) return call_export(module, words, ok);
  if (std::optional<std::string> line = machine_command(module, words, ok)) return *line;
  if (std::optional<std::string> line = run_control_command(module, words, ok)) return *line;
  if (std::optional<std::string> line = device_command(module, words, ok)) return *line;
  if (std::optional<std::string> line = observe_command(module, words, ok)) return *line;
  if (std::optional<std::string> line = analysis_command(module, words, ok)) return *line;
  ok = false;
  return "? unknown command: " + line;
}

std::vector<std::string> split_commands(const std::string& text, bool script) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  auto flush = [&]() {
    size_t b = cur.find_first_not_of(" \t\r");
    std::string c = b == std::string::npos ? "" : cur.substr(b);
    while (!c.empty() && (c.back() == ' ' || c.back() == '\t' || c.back() == '\r')) c.pop_back();
    if (!c.empty() && !(script && c[0] == '#')) out.push_back(c);
    cur.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"' && (i == 0 || text[i - 1] != '\\')) quoted = !quoted;
    if (!quoted && (c == '\n' || (!script && c == ';'))) {
      flush();
      quoted = false;
      continue;
    }
    cur += c;
  }
  flush();
  return out;
}

}  // namespace simrun
