// The argument lists of the target interface, written as short texts in
// the catalogue and read at compile time:
//
//   i32 u32 u8 u16        an integer of that width
//   handle value          a pointer-sized word the target only keeps
//   text                  a zero-terminated text the target reads
//   deb_addr              an address record passed by value
//   [const] T*            a pointer to a caller's record T
//   [const] T[N]*         a pointer to a caller's buffer of N elements T
//
// The element and record names are those of kRecordTypes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "targets/iface/records.h"

namespace wvdi {

enum class ParamKind : uint8_t { kI32, kU32, kU8, kU16, kHandle, kValue, kText, kAddrValue, kPointer };

struct RecordType {
  std::string_view token;
  std::string_view c_type;
  uint32_t size;
  uint8_t unit;  // 1, 2 or 4: how a dump shows it
};

inline constexpr RecordType kRecordTypes[] = {
    {"i32", "int32_t", 4, 4},
    {"u32", "uint32_t", 4, 4},
    {"i16", "int16_t", 2, 2},
    {"u16", "uint16_t", 2, 2},
    {"u8", "uint8_t", 1, 1},
    {"char", "char", 1, 1},
    {"i64", "i64_value", 12, 4},
    {"deb_addr", "deb_addr", sizeof(deb_addr), 4},
    {"deb_addr_range", "deb_addr_range", sizeof(deb_addr_range), 4},
    {"map_record", "WvdiMapRecord", sizeof(WvdiMapRecord), 4},
    {"compare_record", "DebCompareRecord", sizeof(DebCompareRecord), 4},
    {"break_record", "DebBreakRecord", sizeof(DebBreakRecord), 4},
    {"hit_count", "DebHitCountRecord", sizeof(DebHitCountRecord), 4},
    {"exec_status", "WvdiExecStatus", sizeof(WvdiExecStatus), 4},
    {"timer_record", "WvdiTimerRecord", sizeof(WvdiTimerRecord), 4},
    {"trace_frame", "WvdiTraceFrame", sizeof(WvdiTraceFrame), 4},
    {"trace_insn", "WvdiTraceInstruction", sizeof(WvdiTraceInstruction), 4},
    {"trace_search", "WvdiTraceSearch", sizeof(WvdiTraceSearch), 4},
    {"arch_info", "WvdiArchInformation", sizeof(WvdiArchInformation), 4},
    {"deb_info", "WvdiDebInformation", sizeof(WvdiDebInformation), 4},
    {"callback_tables", "DebuggerCallbackTables", sizeof(DebuggerCallbackTables), 4},
};

struct Param {
  ParamKind kind = ParamKind::kI32;
  bool is_const = false;
  uint8_t record = 0;  // index into kRecordTypes for a pointer
  uint32_t count = 0;  // elements a pointer reaches
  constexpr uint32_t size() const { return kind == ParamKind::kPointer ? count * kRecordTypes[record].size : 0; }
  constexpr bool operator==(const Param&) const = default;
};

inline constexpr int kMaxParams = 7;

struct Signature {
  int count = 0;
  std::array<Param, kMaxParams> params{};
};

namespace detail {

constexpr bool is_space(char c) { return c == ' '; }

constexpr int record_index(std::string_view token) {
  for (size_t i = 0; i < std::size(kRecordTypes); ++i)
    if (kRecordTypes[i].token == token) return static_cast<int>(i);
  return -1;
}

struct Word {
  std::string_view text;
  size_t next;
};

constexpr Word next_word(std::string_view s, size_t pos) {
  while (pos < s.size() && is_space(s[pos])) ++pos;
  size_t end = pos;
  while (end < s.size() && !is_space(s[end])) ++end;
  return {s.substr(pos, end - pos), end};
}

// One parameter from its word (after an optional "const"); false when the
// word names nothing known.
constexpr bool parse_param(std::string_view w, bool is_const, Param& p) {
  p = Param{};
  p.is_const = is_const;
  if (!is_const) {
    constexpr std::pair<std::string_view, ParamKind> kValues[] = {
        {"i32", ParamKind::kI32},       {"u32", ParamKind::kU32},     {"u8", ParamKind::kU8},
        {"u16", ParamKind::kU16},       {"handle", ParamKind::kHandle}, {"value", ParamKind::kValue},
        {"text", ParamKind::kText},     {"deb_addr", ParamKind::kAddrValue}};
    for (const auto& [token, kind] : kValues)
      if (w == token) {
        p.kind = kind;
        return true;
      }
  }
  if (w.size() < 2 || w.back() != '*') return false;
  w.remove_suffix(1);
  p.kind = ParamKind::kPointer;
  p.count = 1;
  if (w.back() == ']') {
    size_t open = w.find('[');
    if (open == std::string_view::npos || open + 2 > w.size() - 1) return false;
    uint32_t n = 0;
    for (size_t i = open + 1; i + 1 < w.size(); ++i) {
      if (w[i] < '0' || w[i] > '9') return false;
      n = n * 10 + static_cast<uint32_t>(w[i] - '0');
    }
    if (n == 0) return false;
    p.count = n;
    w = w.substr(0, open);
  }
  int r = record_index(w);
  if (r < 0) return false;
  p.record = static_cast<uint8_t>(r);
  return true;
}

}  // namespace detail

// The argument list of a text; ok is false for a text that is not one.
struct ParsedSignature {
  bool ok = false;
  Signature sig;
};

constexpr ParsedSignature parse_signature(std::string_view s) {
  ParsedSignature out;
  size_t pos = 0;
  for (;;) {
    detail::Word w = detail::next_word(s, pos);
    if (w.text.empty()) break;
    bool is_const = w.text == "const";
    if (is_const) w = detail::next_word(s, w.next);
    if (out.sig.count == kMaxParams) return out;
    if (!detail::parse_param(w.text, is_const, out.sig.params[out.sig.count])) return out;
    ++out.sig.count;
    pos = w.next;
  }
  out.ok = true;
  return out;
}

// The result of an export: an integer, nothing, or a pointer written as a
// single parameter word.
enum class ResultKind : uint8_t { kInt, kVoid, kPointer };

struct ParsedResult {
  bool ok = false;
  ResultKind kind = ResultKind::kInt;
  Param pointer;  // the pointer's type when kind is kPointer
};

constexpr ParsedResult parse_result(std::string_view s) {
  if (s == "i32") return {true, ResultKind::kInt, {}};
  if (s == "void") return {true, ResultKind::kVoid, {}};
  ParsedSignature p = parse_signature(s);
  if (!p.ok || p.sig.count != 1) return {};
  const Param& q = p.sig.params[0];
  bool pointer_like = q.kind == ParamKind::kPointer || q.kind == ParamKind::kHandle || q.kind == ParamKind::kText;
  if (!pointer_like) return {};
  return {true, ResultKind::kPointer, q};
}

}  // namespace wvdi
