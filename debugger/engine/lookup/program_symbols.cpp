#include "debugger/engine/lookup/program_symbols.h"

#include <algorithm>
#include <cstring>

#include "debugger/engine/services/session_hooks.h"

namespace {

struct ProgramSymbolsState {
  const ProgramSymbols* table = nullptr;
};
ProgramSymbolsState g_symbols;

}  // namespace

void install_program_symbols(const ProgramSymbols* symbols) { g_symbols.table = symbols; }

int program_symbol_address(const char* name, deb_addr* out) {
  if (!name || !out) return 0;
  if (g_symbols.table && g_symbols.table->address_of) return g_symbols.table->address_of(name, out) ? 1 : 0;
  return 0;
}

int program_symbol_text(const deb_addr* address, char* dst, int size) {
  if (!address || !dst || size <= 0) return 0;
  if (g_symbols.table && g_symbols.table->text_of) return g_symbols.table->text_of(address, dst, size) ? 1 : 0;
  const char* text = addr_symbol_text(address);
  if (!text || !*text) return 0;
  const size_t n = std::min(std::strlen(text), static_cast<size_t>(size) - 1);
  std::memcpy(dst, text, n);
  dst[n] = 0;
  return 1;
}
