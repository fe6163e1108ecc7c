/*
 * Each conversion here skips leading blanks, hands the text to the evaluator and returns 0 on
 * success. A requested radix is swapped in for one call only, and a bit address is split first so
 * that its two halves are evaluated separately. Names bypass the evaluator and are scanned here
 * character by character.
 */
#include "debugger/engine/eval/expr_entry.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/text/strings.h"
#include "debugger/engine/text/value_text.h"
#include "debugger/engine/values/typed_values.h"

namespace {

inline constexpr uint32_t kErrSyntax = 3;
inline constexpr uint32_t kErrBit = 15;
inline constexpr uint32_t kErrNoMemory = 264;

// The destructor puts the old radix back on every return path; radix 0 leaves the current one in
// force.
struct RadixSwitch {
  int saved;
  explicit RadixSwitch(int radix) : saved(radix_get()) {
    if (radix) radix_set(radix);
  }
  ~RadixSwitch() { radix_set(saved); }
};

}  // namespace

int expr_to_value(const char* text, EvalResult* out) {
  if (int r = expr_parse(str_skip_blanks(text), out); r) return r;
  char buffer[kValueTextSize];
  if (out->has_address) {
    // The count before the read marks where its own errors begin, so that dropping a kErrNoMember
    // leaves older errors in place.
    const int32_t pending = err_count();
    if (int r = expr_result_read(out); r) {
      if (err_number_at(pending) != kErrNoMember) return r;
      while (err_count() > pending) err_remove(pending);
      out->text = addr_value_to_text(buffer, &out->address, 0, 1);
      return 0;
    }
  }
  if (!val_to_text(buffer, &out->value, 0, 1)) return err_push(kErrOperand);
  out->text = buffer;
  return 0;
}

int expr_to_addr(const char* text, deb_addr* out) { return eval_to_deb_addr(str_skip_blanks(text), out); }

int expr_to_bitaddr(const char* text, deb_addr* out) {
  const std::string t = str_skip_blanks(text ? text : "");
  // Splitting at the last colon turns "100:3" into address "100" and bit 3, while ":3" keeps a
  // zeroed address.
  const size_t colon = t.rfind(':');
  if (colon == std::string::npos) return expr_to_addr(t.c_str(), out);
  deb_addr a{};
  const std::string before = t.substr(0, colon);
  if (!before.empty())
    if (int r = expr_to_addr(before.c_str(), &a); r) return r;
  uint32_t bit = 0;
  if (int r = eval_to_uint32(t.c_str() + colon + 1, &bit); r) return r;
  if (bit > 7) return err_push(kErrBit);
  a.is_bit_address = 1;
  a.bit_offset = static_cast<int32_t>(bit);
  *out = a;
  return 0;
}

int expr_to_int(const char* text, typed_value* out, int radix) {
  RadixSwitch r(radix);
  return eval_to_typed_value(str_skip_blanks(text), out) == 0 ? 0 : -1;
}

int expr_to_uint(const char* text, uint32_t* out, int radix) {
  RadixSwitch r(radix);
  return eval_to_uint32(str_skip_blanks(text), out);
}

int value_set_size(typed_value* v, int size) {
  // Only a floating value changes its bytes with its size.
  if (v->kind != kValueFloat) {
    v->size = static_cast<uint32_t>(size);
    return 0;
  }
  const int code = size == 8 ? 1 : size == 12 ? 2 : 0;
  if (int r = value_convert(v, code); r) return err_push(static_cast<uint32_t>(r));
  return 0;
}

// On success the caller owns a strdup copy; on failure *out is null. Blank text succeeds with an
// empty name.
int name_arg(const char* text, char** out) {
  *out = nullptr;
  const char* p = str_skip_blanks(text ? text : "");
  std::string name;
  if (*p == '"') {
    const char* close = std::strchr(p + 1, '"');
    if (!close) return err_push(kErrSyntax);
    name.assign(p + 1, close);
    p = close + 1;
  } else {
    // Testing *p first matters, because strchr would also match the terminating zero.
    while (*p && (is_ident_char(p, name.empty() ? 0 : 1) || std::strchr(".\\:/", *p))) {
      const int n = mb_lead_len(p) ? 2 : 1;
      name.append(p, static_cast<size_t>(n));
      p += n;
    }
  }
  if (*str_skip_blanks(p)) return err_push(kErrSyntax);
  *out = strdup(name.c_str());
  if (!*out) return err_push(kErrNoMemory);
  return 0;
}
