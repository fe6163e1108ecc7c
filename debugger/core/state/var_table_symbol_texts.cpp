// The texts a symbol's property sheet shows: where the symbol is declared
// (its scope), and its declaration, storage class and location as the
// engine's declaration printer writes them.
#include "debugger/core/state/var_table.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/symbols/decl_printer.h"
#include "debugger/engine/symbols/symbol_lookup.h"

namespace {

inline constexpr size_t kTextSize = 2048;

// 1 with the symbol the text names, 0 with the pending messages cleared.
int look_up(const std::string& text, SymbolInfo& info) {
  sym_ref ref{};
  if (sym_parse(text.c_str(), &ref) != 0) {
    err_clear();
    return 0;
  }
  const int found = sym_lookup(&info, &ref, kLookupScope, 1);
  sym_ref_free(&ref);
  if (found != 1) err_clear();
  return found == 1 ? 1 : 0;
}

// Type names, members and enumerators have no scope of their own; a
// global is at the root, anything else in its module.
std::string scope_text(const SymbolInfo& info, const std::string& module) {
  const uint16_t cls = info.kind & kKindMask;
  if (cls == kSymTypeName || cls == kSymMember || cls == kSymEnumerator) return {};
  switch (info.storage) {
    case kStorageGlobal:
    case kStorageExternal: return "\\";
    case kStorageRegister:
    case kStorageStatic:
    case kStorageStatic5:
    case kStorageFrame: return module + "\\";
    default: return {};
  }
}

}  // namespace

int CDebVarTable::DescribeSymbol(const std::string& module, const std::string& symbol, SymbolTexts& out) const {
  out = SymbolTexts{};
  SymbolInfo info{};
  std::string named = module + "\\" + symbol;
  if (!look_up(named, info)) {
    named = symbol;
    if (!look_up(named, info)) return 0;
  }
  out.scope = scope_text(info, module);
  char type[kTextSize] = "", storage[kTextSize] = "", location[kTextSize] = "";
  if (type_print_decl(&info, type, sizeof type) != 0 || type_print_storage(&info, storage, sizeof storage) != 0 ||
      type_print_location(&info, named.c_str(), location, sizeof location) != 0) {
    err_clear();
    return -1;
  }
  out.name = named;
  out.type = type;
  out.storage = storage;
  out.location = location;
  return 1;
}
