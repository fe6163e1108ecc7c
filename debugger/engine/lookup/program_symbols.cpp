#include "debugger/engine/lookup/program_symbols.h"

#include <cstdio>

#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/symbols/engine_queries.h"

namespace {

struct ProgramSymbolsState {
  const ProgramSymbols* table = nullptr;
};
ProgramSymbolsState g_symbols;

// The loaded program's debug information: a name's address through the
// symbol lookup (a text that is no reference finds nothing and leaves no
// error), and the name of the function or static variable that starts at
// an address, as a stop's position shows it.
int debug_info_address_of(const char* name, deb_addr* out) { return sym_address_of_text(name, out); }

int debug_info_text_of(const deb_addr* address, char* dst, int size) {
  const char* name = addr_symbol_text(address);
  if (!name || !*name) return 0;
  std::snprintf(dst, static_cast<size_t>(size), "%s", name);
  return 1;
}

constexpr ProgramSymbols kDebugInfo{debug_info_address_of, debug_info_text_of};

const ProgramSymbols& table() { return g_symbols.table ? *g_symbols.table : kDebugInfo; }

}  // namespace

void install_program_symbols(const ProgramSymbols* symbols) { g_symbols.table = symbols; }

int program_symbol_address(const char* name, deb_addr* out) {
  if (!name || !out || !table().address_of) return 0;
  return table().address_of(name, out) ? 1 : 0;
}

int program_symbol_text(const deb_addr* address, char* dst, int size) {
  if (!address || !dst || size <= 0 || !table().text_of) return 0;
  return table().text_of(address, dst, size) ? 1 : 0;
}
