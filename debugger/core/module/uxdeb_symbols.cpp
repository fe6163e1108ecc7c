// The service calls on the program's symbols: a name's address, value and
// size in a module's or function's scope, an address's symbol and line,
// and the source search path, the source files and the functions by
// module.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/symbols/module_queries.h"
#include "ide/shared/string_list.h"

namespace {

inline constexpr size_t kPathSize = 260;
inline constexpr uint32_t kLineFound = 0x3;

// The scope path of a query: the name alone when it holds its scope.
std::string scoped_name(const DebSymbolQuery& q) {
  if (!q.name) return {};
  if (q.full_path) return q.name;
  std::string path;
  for (const char* part : {q.module, q.function})
    if (part && *part) {
      path += part;
      path += '\\';
    }
  path += q.name;
  return path;
}

bool line_of(uint32_t address, DebLineRecord* rec, bool nearest) {
  SourcePosition p{};
  if (!addr_line_info(&p, address & 0xFFFFFF, nearest ? 1 : 0) || !p.file) return false;
  char full[kPathSize] = {};
  const char* path = src_full_path(p.file, full, sizeof full) == 1 ? full : p.file;
  std::snprintf(rec->path, sizeof rec->path, "%s", path);
  rec->line = static_cast<int32_t>(p.line);
  rec->mask |= kLineFound;
  return true;
}

dbg_module* module_number(int n) {
  dbg_info* info = dbg_model();
  if (!info || n < 1 || static_cast<size_t>(n) > info->modules.size()) return nullptr;
  return &info->modules[static_cast<size_t>(n - 1)];
}

bool same_text(const char* a, const std::string& b) {
  if (std::strlen(a) != b.size()) return false;
  for (size_t i = 0; i < b.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool ends_in_c(const char* name) {
  const size_t n = std::strlen(name);
  return n >= 2 && name[n - 2] == '.' && (name[n - 1] == 'c' || name[n - 1] == 'C');
}

// The module's own C file, else its first C file, else what it recorded.
std::string main_source(const dbg_module& m) {
  const std::string own = std::string(m.name) + ".c";
  for (const dbg_source& s : m.sources)
    if (s.file_name && same_text(s.file_name, own)) return s.recorded_path ? s.recorded_path : "";
  for (const dbg_source& s : m.sources)
    if (s.file_name && ends_in_c(s.file_name)) return s.recorded_path ? s.recorded_path : "";
  if (!m.sources.empty() && m.sources.front().recorded_path) return m.sources.front().recorded_path;
  return {};
}

int next_module(int* pos, char* path, dbg_module** out) {
  dbg_module* m = pos ? module_number(*pos) : nullptr;
  if (!m) {
    if (pos) *pos = 0;
    return 0;
  }
  if (path) std::snprintf(path, kPathSize, "%s", main_source(*m).c_str());
  *pos = module_number(*pos + 1) ? *pos + 1 : 0;
  if (out) *out = m;
  return 1;
}

bool has_modules() {
  dbg_info* info = dbg_model();
  return info && !info->modules.empty();
}

}  // namespace

int UxDebSymbolToAddress(uint32_t* out, const DebSymbolQuery* query) {
  return DebEntry(0, [&] {
    if (!out || !query) return 0;
    // A variable answers where it lives, a label or function its value.
    EvalResult r;
    if (expr_parse(scoped_name(*query).c_str(), &r) != 0) {
      err_clear();
      return 0;
    }
    *out = r.has_address ? r.address.address : r.value.value.low;
    return 1;
  });
}

int UxDebGetSymbolValue(char* text, int* value, int* kind, const DebSymbolQuery* query) {
  return DebEntry(0, [&] {
    if (!query) return 0;
    EvalResult r;
    if (expr_to_value(scoped_name(*query).c_str(), &r) != 0) {
      err_clear();
      return 0;
    }
    const int32_t low = static_cast<int32_t>(r.value.value.low);
    if (text) std::snprintf(text, 64, "%d", low);
    if (kind) *kind = r.value.kind;
    if (value) *value = r.value.kind == kValueInteger ? low : 0;
    return 1;
  });
}

int UxDebGetSymbolSize(int* size, int* count, const DebSymbolQuery* query) {
  return DebEntry(0, [&] {
    if (!query) return 0;
    EvalResult r;
    int found = 0;
    if (expr_to_value(scoped_name(*query).c_str(), &r) == 0) {
      int dimension = 0;
      const int bytes = expr_result_size(&r, &dimension);
      if (size) *size = bytes;
      if (count) *count = dimension;
      found = 1;
    }
    DebShowPendingMessages();
    return found;
  });
}

int UxDebAddressToSymbol(uint32_t address, const DebSymbolText* text) {
  return DebEntry(0, [&] {
    if (!text || !text->buffer || text->size <= 0) return 0;
    const deb_addr at{address, 0, 0};
    return program_symbol_text(&at, text->buffer, text->size) == 1 ? 1 : 0;
  });
}

int UxDebAddressToLineno(uint32_t address, DebLineRecord* record) {
  return DebEntry(0, [&] { return record && line_of(address, record, false) ? 1 : 0; });
}

int UxDebAddressToLinenoForce(uint32_t address, DebLineRecord* record) {
  return DebEntry(0, [&] {
    if (record && line_of(address, record, true)) return 1;
    err_clear();
    return 0;
  });
}

int UxDebGetFirstPathList() {
  return DebEntry(0, [] {
    CDebCore* core = DebGetCore();
    return core && !core->setup().source_path().empty() ? 1 : 0;
  });
}

int UxDebGetNextPathList(int* pos, char* dir) {
  return DebEntry(0, [&] {
    CDebCore* core = DebGetCore();
    if (!core || !pos || *pos < 1) return 0;
    const std::string list = core->setup().source_path();
    const size_t from = static_cast<size_t>(*pos - 1);
    if (from >= list.size()) {
      *pos = 0;
      return 0;
    }
    const size_t end = list.find(';', from);
    const std::string entry = list.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (dir) std::snprintf(dir, kPathSize, "%s", entry.c_str());
    *pos = end == std::string::npos || end + 1 >= list.size() ? 0 : static_cast<int>(end + 2);
    return 1;
  });
}

int UxDebGetFirstFuncList() {
  return DebEntry(0, [] { return has_modules() ? 1 : 0; });
}
int UxDebGetFirstSourceList() {
  return DebEntry(0, [] { return has_modules() ? 1 : 0; });
}

int UxDebGetNextSourceList(int* pos, char* path) {
  return DebEntry(0, [&] { return next_module(pos, path, nullptr); });
}

int UxDebGetNextFuncList(int* pos, char* path, ide::StringList* names) {
  return DebEntry(0, [&] {
    if (names) names->clear();
    dbg_module* m = nullptr;
    if (!next_module(pos, path, &m)) return 0;
    if (!mod_ready(m)) {
      err_clear();
      *pos = 0;
      return 0;
    }
    if (names)
      for (const dbg_scope* s : m->scope_index)
        if (s->function && s->function->name) names->add(s->function->name);
    return 1;
  });
}

int UxDebPathGetDirectoryName(const char* path, char* dir) {
  return DebEntry(0, [&] {
    if (!dir) return 0;
    const std::string p = path ? path : "";
    const size_t slash = p.find_last_of('/');
    std::snprintf(dir, kPathSize, "%s", slash == std::string::npos ? "" : p.substr(0, slash + 1).c_str());
    return 0;
  });
}

void UxDebPathSetSourceBaseName(const char* dir, int) {
  DebEntry([&] {
    CDebCore* core = DebGetCore();
    if (!core || !dir) return;
    core->setup().environment().source_base = dir;
  });
}

int UxDebFileCheckOndemand() {
  return DebEntry(0, [] {
    const dbg_info* info = dbg_model();
    return info && info->file_size > 768 && (info->flags & kOnDemand) ? 1 : 0;
  });
}
