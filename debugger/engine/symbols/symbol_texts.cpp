#include "debugger/engine/symbols/symbol_texts.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "debugger/engine/symbols/demangle.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/text/text_sink.h"

namespace {

inline constexpr size_t kQualifiedSize = 2048;
inline constexpr int kErrTable = 269;

bool needs_reduction(const char* t) { return std::strpbrk(t, ":(<") != nullptr; }

}  // namespace

void cpp_reduce_text(const char* text, char* out, size_t size) {
  const std::string t = text;
  std::string result;
  size_t start = 0;
  std::string last;
  bool found = false;
  while (start < t.size() && !found) {
    size_t end = t.find(' ', start);
    if (end == std::string::npos) end = t.size();
    const std::string word = t.substr(start, end - start);
    const size_t scope = word.rfind("::");
    const std::string tail = scope == std::string::npos ? word : word.substr(scope + 2);
    if (tail == "operator" || tail.starts_with("operator")) {
      // The operator's text up to its bracket.
      const size_t bracket = t.find('(', start + (tail == "operator" ? word.size() : 0));
      result = t.substr(start, (bracket == std::string::npos ? t.size() : bracket) - start);
      found = true;
      break;
    }
    const size_t cut = word.find_first_of("(<[");
    if (cut != std::string::npos) {
      result = word.substr(0, cut);
      found = true;
      break;
    }
    if (!word.empty()) last = word;
    start = end + 1;
  }
  if (!found) result = last;
  std::snprintf(out, size, "%s", result.c_str());
}

int sym_demangle_text(const char* mangled, char* out, size_t size) {
  if (!mangled || !out || size == 0) return -1;
  std::vector<char> work;
  try {
    work.resize(std::max(size, std::strlen(mangled) + 2049));
  } catch (const std::bad_alloc&) {
    return kErrTable;
  }
  int truncated = 0;
  size_t required = 0;
  if (cpp_demangle(mangled, work.data(), work.size(), &truncated, &required) != 1) return -1;
  if (!needs_reduction(work.data())) return -1;
  cpp_reduce_text(work.data(), out, size);
  return 0;
}

int cpp_qualified_name(const char* mangled, char* out) {
  return sym_demangle_text(mangled, out, kQualifiedSize) == 0 ? -1 : 0;
}

int cpp_has_scope(const char* name) { return name && std::strstr(name, "::") ? -1 : 0; }

int sym_path_text(const sym_ref* r, char* out, int size) {
  if (!r || !out || size <= 0) return -1;
  tx_set_sink(out, static_cast<size_t>(size - 1));
  const dbg_module* m = r->module ? mod_find(r->module) : nullptr;
  const bool cpp = m && m->language == kLanguageCpp;
  if (cpp) {
    char q[kQualifiedSize];
    const char* mangled = r->function ? r->function : r->name;
    const char* text = mangled && cpp_qualified_name(mangled, q) ? q : mangled;
    if (text && !cpp_has_scope(text) && r->root) tx_put("\\");
    if (text) tx_put(text);
    if (r->function && r->name) {
      tx_put("\\");
      tx_put(r->name);
    }
    return static_cast<int>(tx_remaining());
  }
  if (r->root) {
    tx_put("\\");
    if (r->name) tx_put(r->name);
    return static_cast<int>(tx_remaining());
  }
  bool first = true;
  for (const char* part : {r->module, r->function, r->name}) {
    if (!part) continue;
    if (!first) tx_put("\\");
    tx_put(part);
    first = false;
  }
  return static_cast<int>(tx_remaining());
}

int addr_to_symbol_text(uint32_t address, char* out, int size) {
  if (out && size > 0) out[0] = '\0';
  SymbolAtAddress at{};
  if (!sym_at_address(address, &at)) return 0;
  sym_ref r{at.global, nullptr, nullptr, nullptr, 0, 0, nullptr};
  sym_ref_set(&r.module, at.global ? nullptr : at.module_name);
  sym_ref_set(&r.function, at.owner_name);
  sym_ref_set(&r.name, at.symbol_name);
  if (at.global && at.owner_name) r.root = 0;
  const int ok = sym_path_text(&r, out, size) >= 0 ? 1 : 0;
  sym_ref_free(&r);
  return ok;
}

int addr_symbol_path_text(uint32_t address, char* out, int size) { return addr_to_symbol_text(address, out, size); }
