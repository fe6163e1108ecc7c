// The execution control's and the session's calls into the debug
// information: the exact source line of a stop, the symbol of an
// address, the source search path of the session set-up and the ABI
// variant of the loaded module.
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/runhooks/run_hooks.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/symbol_lookup.h"

int line_of_addr(const deb_addr* address, const char** file, uint32_t* line) {
  if (file) *file = nullptr;
  if (line) *line = 0;
  SourcePosition p{};
  if (!address || !addr_line_info(&p, address->address & 0xFFFFFF, 0)) return 0;
  if (file) *file = p.file;
  if (line) *line = p.line;
  return 1;
}

const char* addr_symbol_text(const deb_addr* address) {
  SymbolAtAddress at{};
  if (!address || !sym_at_address(address->address & 0xFFFFFF, &at) || !at.symbol_name) return "";
  return at.has_display && !at.display_is_owner ? at.display : at.symbol_name;
}

int src_path_reset_cmd(const char* text, int append) {
  src_path_add(text, append);
  src_close();
  return 0;
}

int cpu_abi_flag() { return dbg_model() ? dbg_model()->cpu_abi_flag : 0; }
