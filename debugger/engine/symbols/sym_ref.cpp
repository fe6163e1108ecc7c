#include "debugger/engine/symbols/sym_ref.h"

#include <cstdlib>
#include <cstring>

#include "debugger/engine/errors.h"
#include "debugger/engine/text/strings.h"

namespace {

inline constexpr uint32_t kErrSyntax = 3;
inline constexpr uint32_t kErrNoMemory = 264;

char* copy_of(const char* p, size_t n) {
  char* c = static_cast<char*>(std::malloc(n + 1));
  if (!c) return nullptr;
  std::memcpy(c, p, n);
  c[n] = '\0';
  return c;
}

// The longest run of name characters; a character that is not one is
// taken with the next when either is ":" (three when the third is "~").
size_t part_length(const char* p) {
  size_t i = 0;
  for (;;) {
    if (int n = is_ident_char(p + i, i > 0); n) {
      i += static_cast<size_t>(n);
      continue;
    }
    if (p[i] && p[i] != '\\' && (p[i] == ':' || p[i + 1] == ':') && p[i + 1]) {
      i += p[i + 2] == '~' ? 3 : 2;
      continue;
    }
    return i;
  }
}

int fail(sym_ref* out, uint32_t number) {
  sym_ref_free(out);
  return err_push(number);
}

}  // namespace

void sym_ref_set(char** part, const char* text) {
  std::free(*part);
  *part = text ? strdup(text) : nullptr;
}

void sym_ref_free(sym_ref* r) {
  if (!r) return;
  std::free(r->module);
  std::free(r->function);
  std::free(r->name);
  std::free(r->extra);
  r->module = r->function = r->name = r->extra = nullptr;
}

int sym_ref_copy(sym_ref* to, const sym_ref* from) {
  *to = sym_ref{from->root, nullptr, nullptr, nullptr, from->scoped, from->function_scoped, nullptr};
  char** parts[] = {&to->module, &to->function, &to->name, &to->extra};
  const char* texts[] = {from->module, from->function, from->name, from->extra};
  for (int i = 0; i < 4; ++i)
    if (texts[i] && !(*parts[i] = strdup(texts[i]))) {
      sym_ref_free(to);
      return 1;
    }
  return 0;
}

int sym_parse_prefix(const char* text, sym_ref* out, const char** end) {
  *out = sym_ref{};
  const char* p = str_skip_blanks(text);
  if (*p == '\\') {
    out->root = 1;
    ++p;
  } else if (p[0] == ':' && p[1] == ':') {
    out->root = 1;
    p += 2;
  }
  int parts = 0;
  for (;;) {
    if (*p == '\\') return fail(out, kErrSyntax);
    const size_t n = part_length(p);
    if (++parts > 3) return fail(out, kErrSyntax);
    std::free(out->module);
    out->module = out->function;
    out->function = out->name;
    out->name = nullptr;
    if (n) {
      out->name = copy_of(p, n);
      if (!out->name) return fail(out, kErrNoMemory);
    }
    p += n;
    if (*p == '\\' && !out->module) {
      ++p;
      continue;
    }
    break;
  }
  if (out->root && out->module) return fail(out, kErrSyntax);
  if (!out->root && !out->module) {
    out->module = out->function;
    out->function = nullptr;
  }
  if (out->root && out->function) out->root = 0;
  auto has_scope = [](const char* s) { return s && std::strstr(s, "::"); };
  if (has_scope(out->module) || (has_scope(out->function) && has_scope(out->name))) return fail(out, kErrSyntax);
  if (has_scope(out->function)) out->scoped = out->function_scoped = 1;
  else if (has_scope(out->name)) out->scoped = 1;
  if (end) *end = p;
  return 0;
}

int sym_parse(const char* text, sym_ref* out) {
  const char* end = nullptr;
  if (int r = sym_parse_prefix(text, out, &end); r) return r;
  if (*str_skip_blanks(end)) return fail(out, kErrSyntax);
  return 0;
}
