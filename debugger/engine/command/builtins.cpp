#include "debugger/engine/command/builtins.h"

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/breaks/break_table.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/load/load_state.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/target/optional_features.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/text/value_text.h"
#include "debugger/engine/tokens/tokens.h"

namespace {

inline constexpr size_t kArgRoom = 2048;
inline constexpr uint32_t kErrSyntax = 3, kErrOperand = 7, kErrNoSymbol = 17, kErrWrongTarget = 287,
                          kErrNotSupported = 299;
inline constexpr uint32_t kRegProgramCounter = 0x4006;

// The state of one built-in call.
struct Call {
  const char** cursor;
  char** out;
  char* end;
};

struct BuiltinsState {
  uint32_t errnum = 0;
};
BuiltinsState& state() {
  static BuiltinsState s;
  return s;
}

void put(Call& c, const std::string& s) {
  for (char ch : s)
    if (*c.out + 1 < c.end) *(*c.out)++ = ch;
  if (*c.out < c.end) **c.out = '\0';
}

void put_value(Call& c, const typed_value& v, int radix = 0) {
  char b[256];
  if (val_to_text(b, &v, radix, 1)) put(c, b);
}

void put_number(Call& c, uint32_t n) {
  typed_value v{};
  v.kind = kValueInteger;
  v.size = 4;
  v.value.low = n;
  put_value(c, v);
}

// A 24-bit address as a 3-byte value: H' and six hexadecimal digits.
void put_address(Call& c, uint32_t address) {
  typed_value v{};
  v.kind = kValueInteger;
  v.size = 3;
  v.value.low = address & 0xFFFFFF;
  put_value(c, v, 16);
}

const char* skip_blanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// The argument list after the name: each argument expanded on its own.
// 0, -1 (the text ended inside parentheses, nothing pushed) or the pushed
// error of a wrong separator or a failed expansion. strict: a "," where
// ")" belongs (or the reverse) is error 3, else *stray is set.
int read_args(Call& c, size_t count, std::vector<std::string>& args, bool strict, bool* stray = nullptr) {
  const char* p = skip_blanks(*c.cursor);
  if (*p != '(') return err_push(kErrSyntax);
  ++p;
  for (size_t i = 0; i < count; ++i) {
    p = skip_blanks(p);
    const char* start = p;
    int depth = 0;
    while (*p && !(depth == 0 && (*p == ',' || *p == ')'))) {
      if (*p == '"') {
        p = tok_skip_quoted(p);
        continue;
      }
      if (*p == '(') ++depth;
      if (*p == ')') --depth;
      ++p;
    }
    if (!*p) return -1;
    std::string arg(start, size_t(p - start));
    while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\t')) arg.pop_back();
    const char want = i + 1 == count ? ')' : ',';
    if (*p != want) {
      if (strict) return err_push(kErrSyntax);
      *c.cursor = p;
      if (stray) *stray = true;
      return 0;
    }
    ++p;
    char expanded[kArgRoom + 1];
    if (cmd_expand_text(arg.c_str(), expanded, expanded + sizeof expanded) != 0) return -1;
    args.emplace_back(expanded);
  }
  *c.cursor = p;
  return 0;
}

// A string argument: a quoted text decoded, else the text unchanged
// (quoted_only: only a quoted text is accepted). false after error 3.
bool unquote(const std::string& text, std::string& out, bool quoted_only) {
  if (text.empty() || text[0] != '"') {
    if (quoted_only) return err_push(kErrSyntax), false;
    out = text;
    return true;
  }
  out.clear();
  const char* p = text.c_str() + 1;
  while (*p != '"') {
    char ch[2];
    int len = 0;
    const char* n = tok_get_string_char(p, ch, &len);
    if (!n) return err_push(kErrSyntax), false;
    out.append(ch, size_t(len));
    p = n;
  }
  if (p[1]) return err_push(kErrSyntax), false;
  return true;
}

int number_arg(const std::string& text, uint32_t* out, int radix) {
  typed_value v{};
  if (expr_to_int(text.c_str(), &v, radix) != 0) return -1;
  if (v.kind != kValueInteger) return err_push(kErrOperand);
  *out = v.value.low;
  return 0;
}

using Fn = int (*)(Call&);

int nothing(Call&) { return 0; }
int errnum(Call& c) { return put_number(c, state().errnum), 0; }

int radix_name(Call& c) {
  switch (radix_get()) {
    case 2: put(c, "BINARY"); break;
    case 8: put(c, "OCTAL"); break;
    case 10: put(c, "DECIMAL"); break;
    default: put(c, "HEXADECIMAL"); break;
  }
  return 0;
}

int debug_type(Call& c) {
  switch (DebInfoGetDebugType()) {
    case kDebugEmulator: put(c, "EML"); break;
    case kDebugSimulator: put(c, "SIM"); break;
    case kDebugMonitor: put(c, "MON"); break;
    default: put(c, "UNKNOWN"); break;
  }
  return 0;
}

int memory_value(Call& c, uint32_t size) {
  std::vector<std::string> a;
  if (int r = read_args(c, 1, a, true)) return r;
  deb_addr at{};
  if (expr_to_addr(a[0].c_str(), &at) != 0) return -1;
  typed_value v{};
  v.kind = kValueInteger;
  v.size = size;
  if (int r = mem_read_value(&at, &v)) return r;
  put_value(c, v);
  return 0;
}
int byte_at(Call& c) { return memory_value(c, 1); }
int word_at(Call& c) { return memory_value(c, 2); }
int long_at(Call& c) { return memory_value(c, 4); }
int double_at(Call& c) { return memory_value(c, 8); }
int half_word(Call&) { return err_push(kErrSyntax); }

int bit_at(Call& c) {
  std::vector<std::string> a;
  if (int r = read_args(c, 1, a, true)) return r;
  deb_addr at{};
  if (expr_to_bitaddr(a[0].c_str(), &at) != 0) return -1;
  uint32_t bit = at.is_bit_address ? uint32_t(at.bit_offset) : 0;
  if (bit > 7) {
    if (addr_add(&at.address, bit / 8) != 0) return -1;
    bit %= 8;
  }
  deb_addr byte{at.address, 0, 0};
  uint8_t b = 0;
  if (mem_read(&byte, 1, 1, &b) != 1) return 0;
  typed_value v{};
  v.kind = kValueInteger;
  v.size = 0xFF01;  // a 1-bit value
  v.value.low = (b >> bit) & 1;
  put_value(c, v, 2);
  return 0;
}

// The string functions: their arguments unquoted.
int strings(Call& c, size_t n, std::vector<std::string>& out, bool* stray) {
  std::vector<std::string> a;
  if (int r = read_args(c, n, a, true, stray)) return r;
  for (const std::string& s : a) {
    std::string u;
    if (!unquote(s, u, false)) return -1;
    out.push_back(u);
  }
  return 0;
}

int strget(Call& c) {
  std::vector<std::string> a;
  bool stray = false;
  if (int r = read_args(c, 3, a, true, &stray)) return r;
  std::string s;
  if (!unquote(a[0], s, true)) return -1;
  uint32_t pos = 0, len = 0;
  if (number_arg(a[1], &pos, 10) != 0 || number_arg(a[2], &len, 10) != 0) return -1;
  std::string part = pos == 0 || pos > s.size() ? "" : s.substr(pos - 1, len);
  put(c, "\"" + part + "\"");
  return 0;
}

int strstr_fn(Call& c) {
  std::vector<std::string> a;
  bool stray = false;
  if (int r = strings(c, 2, a, &stray)) return r;
  size_t at = a[0].find(a[1]);
  put_number(c, at == std::string::npos ? 0 : uint32_t(at + 1));
  return 0;
}

int strcmp_fn(Call& c) {
  std::vector<std::string> a;
  if (int r = strings(c, 2, a, nullptr)) return r;
  put(c, a[0] == a[1] ? "0" : "1");
  return 0;
}

int strlen_fn(Call& c) {
  std::vector<std::string> a;
  if (int r = strings(c, 1, a, nullptr)) return r;
  put_number(c, uint32_t(a[0].size()));
  return 0;
}

int strcat_fn(Call& c) {
  std::vector<std::string> a;
  if (int r = strings(c, 2, a, nullptr)) return r;
  put(c, "\"" + a[0] + a[1] + "\"");
  return 0;
}

int toval(Call& c) {
  std::vector<std::string> a;
  if (int r = strings(c, 1, a, nullptr)) return r;
  put(c, a[0]);
  return 0;
}

int tostr(Call& c) {
  std::vector<std::string> a;
  if (int r = strings(c, 1, a, nullptr)) return r;
  put(c, "\"" + a[0] + "\"");
  return 0;
}

int tostr2(Call& c) {
  std::vector<std::string> a;
  if (int r = strings(c, 1, a, nullptr)) return r;
  std::string e;
  for (char ch : a[0]) {
    const char* esc = ch == '\\' ? "\\\\" : ch == '"' ? "\\\"" : ch == '\n' ? "\\n" : ch == '\r' ? "\\r" : ch == '\f' ? "\\f" : nullptr;
    std::string piece = esc ? esc : std::string(1, ch);
    if (e.size() + piece.size() > kArgRoom) break;
    e += piece;
  }
  put(c, "\"" + e + "\"");
  return 0;
}

int eval_fn(Call& c) {
  std::vector<std::string> a;
  if (int r = read_args(c, 1, a, true)) return r;
  uint32_t n = 0;
  if (number_arg(a[0], &n, 0) != 0) return -1;
  put_number(c, n);
  return 0;
}

int call_result(Call& c) {
  typed_value v{};
  if (call_func_result_value(&v) != 0 || v.size == 0) return put_number(c, 0), 0;
  put_value(c, v);
  return 0;
}

int entry(Call& c) { return put_address(c, sym_entry_address().address), 0; }
int stack_top(Call& c) { return put_address(c, sym_stack_top().address), 0; }
int load_count(Call& c) { return put_number(c, load_byte_count()), 0; }

int time_text(Call& c) {
  std::time_t now = std::time(nullptr);
  char b[64];
  std::tm local{};
  if (!localtime_r(&now, &local) || !asctime_r(&local, b)) return 0;
  std::string s(b);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  put(c, s);
  return 0;
}

int scope_position(Call& c) {
  deb_addr at{};
  if (int r = reg_addr_or_scope(kRegProgramCounter, &at)) return r;
  put_address(c, at.address);
  return 0;
}

int symbol_size(Call& c) {
  std::vector<std::string> a;
  if (int r = read_args(c, 1, a, true)) return r;
  EvalResult result;
  if (expr_parse(a[0].c_str(), &result) != 0) return -1;
  int dimension = 0;
  put_number(c, uint32_t(expr_result_size(&result, &dimension)));
  return 0;
}

int symbol_name(Call& c) {
  std::vector<std::string> a;
  if (int r = read_args(c, 1, a, true)) return r;
  deb_addr at{};
  if (expr_to_addr(a[0].c_str(), &at) != 0) return -1;
  const int room = int(c.end - *c.out);
  if (room <= 0) return 0;
  if (!program_symbol_text(&at, *c.out, room)) return err_push(kErrNoSymbol);
  *c.out += std::strlen(*c.out);
  return 0;
}

int is_symbol(Call& c) {
  std::vector<std::string> a;
  if (int r = strings(c, 1, a, nullptr)) return r;
  const int32_t mark = err_count();
  sym_ref ref{};
  int found = 0;
  if (sym_parse(a[0].c_str(), &ref) == 0) {
    SymbolInfo info{};
    found = sym_lookup(&info, &ref, kLookupScope, 0) == 1;
    sym_ref_free(&ref);
  }
  while (err_count() > mark) err_remove(err_count() - 1);
  put_number(c, found ? 1 : 0);
  return 0;
}

int event_of(Call& c, int32_t (*query)(int32_t)) {
  std::vector<std::string> a;
  if (int r = read_args(c, 1, a, true)) return r;
  uint32_t n = 0;
  if (number_arg(a[0], &n, 0) != 0) return -1;
  int32_t event = query(int32_t(n));
  if (event == -1) return err_push(kErrWrongTarget);
  put_number(c, uint32_t(event));
  return 0;
}
int event_number(Call& c) { return event_of(c, brk_event_number); }
int trigger_number(Call& c) { return event_of(c, trigger_event_number); }

// "DIR,NAME)" gives DIR, then a backslash before each of the first two
// characters of NAME and "cta" before its third: the whole rest of the
// line is expanded at once and dropped after the result.
int ct_path(Call& c) {
  const char* p = skip_blanks(*c.cursor);
  if (*p != '(') return err_push(kErrSyntax);
  ++p;
  std::vector<char> expanded(kArgRoom + 1);
  if (cmd_expand_text(p, expanded.data(), expanded.data() + expanded.size()) != 0) return -1;
  const char* text = expanded.data();
  const char* comma = std::strchr(text, ',');
  *c.cursor = p + std::strlen(p);
  if (!comma) return put(c, text), 0;
  const char* name = comma + 1;
  const char* close = std::strchr(name, ')');
  if (!close) return err_push(kErrSyntax);
  std::string path(text, size_t(comma - text));
  const char* marks[] = {"\\", "\\", "\\cta"};
  for (size_t i = 0; i < 3; ++i) {
    path.append(marks[i]);
    if (name + i < close) path.push_back(name[i]);
  }
  if (path.size() > kArgRoom) return err_push(6);
  put(c, path);
  return 0;
}

int clock_now(Call& c) { return put(c, deb_time_texts().now), 0; }
int clock_start(Call& c) { return put(c, deb_time_texts().start), 0; }
int clock_elapsed(Call& c) { return put(c, deb_time_texts().elapsed), 0; }

// Only an emulator's chip can offer a choice of debug functions; the
// answer is the one selected.
int debug_function(Call& c) {
  if (DebInfoGetDebugType() != kDebugEmulator) return err_push(kErrWrongTarget);
  if (opt_feature_count() <= 1) return err_push_int(kErrNotSupported, 3);
  put_number(c, uint32_t(opt_feature_selected()));
  return 0;
}

struct BuiltinRow {
  const char* name;
  Fn run;
};

inline constexpr BuiltinRow kBuiltins[] = {
    {"CALL", call_result},    {"ERRNUM", errnum},     {"ENTRY", entry},       {"STKTOP", stack_top},
    {"RADIX", radix_name},    {"TIME", time_text},    {"BRKFAC", nothing},    {"SCPADR", scope_position},
    {"TRCSTAT", nothing},     {"FRMNUM", nothing},    {"TRCADR", nothing},    {"TRCTOP", nothing},
    {"TRCEND", nothing},      {"LOGSTAT", nothing},   {"TRCSAMP", nothing},   {"SCHFRM", nothing},
    {"DEVSTAT", nothing},     {"LOADNUM", load_count}, {"BIT(", bit_at},      {"B(", byte_at},
    {"H(", half_word},        {"W(", word_at},        {"DW(", nothing},       {"L(", long_at},
    {"S(", long_at},          {"D(", double_at},      {"STRGET(", strget},    {"STRSTR(", strstr_fn},
    {"STRCMP(", strcmp_fn},   {"STRLEN(", strlen_fn}, {"STRCAT(", strcat_fn}, {"TOVAL(", toval},
    {"TOSTR(", tostr},        {"TOSTR2(", tostr2},    {"EVAL(", eval_fn},     {"SYMLEN(", symbol_size},
    {"SYMNAME(", symbol_name}, {"ISSYMBOL(", is_symbol}, {"BNUM(", nothing},  {"DBNUM(", nothing},
    {"EVENTNUM(", event_number}, {"TRIGGERNUM(", trigger_number}, {"__HIDE__TOCTPATH(", ct_path},
    {"__HIDE__CTIME", clock_now}, {"__HIDE__STIME", clock_start}, {"__HIDE__ETIME", clock_elapsed},
    {"DEBUGTYPE", debug_type}, {"DEBUGFUNCTION", debug_function},
};
static_assert(std::size(kBuiltins) == 48);

bool equal_nocase(const char* a, const char* b) {
  auto up = [](char ch) { return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch; };
  while (*a && up(*a) == up(*b)) ++a, ++b;
  return up(*a) == up(*b);
}

}  // namespace

int builtin_lookup(const char* name, char next) {
  for (size_t i = 0; i < std::size(kBuiltins); ++i)
    if (equal_nocase(name, kBuiltins[i].name)) return int(i);
  if (next != '(') return -1;
  std::string with = std::string(name) + "(";
  for (size_t i = 0; i < std::size(kBuiltins); ++i)
    if (equal_nocase(with.c_str(), kBuiltins[i].name)) return int(i);
  return -1;
}

int builtin_run(int row, const char** cursor, char** out, char* end) {
  if (row < 0 || size_t(row) >= std::size(kBuiltins)) return -1;
  Call c{cursor, out, end};
  return kBuiltins[row].run(c);
}

void builtin_set_errnum(uint32_t number) { state().errnum = number; }
