/*
 * Answers the target module's questions about statements, source positions and symbols by handing
 * them to the engine's lookups. A null pointer gives 0, except for the attribute, which is passed
 * on as it is. Lookups by plain address number see the low 24 bits only. Statement ranges are
 * given solely while the run mode is source line.
 */
#include "debugger/engine/debug_info/callback_info.h"

#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/symbol_texts.h"

namespace {

inline constexpr int kSymbolTextRoom = 2049;

}  // namespace

int32_t cb_statement_range(const deb_addr* address, DebStatementRange* range) {
  if (!address || !range) return 0;
  mod_of_addr(address->address & 0xFFFFFF);
  if (exec_run_mode() != kModeSourceLine) return 0;
  return addr_stmt_range(address, range);
}

int32_t cb_line_start_of_address(const deb_addr* address, DebSourcePosition* position) {
  return cb_source_pos_of_address(position, address, 0);
}

int32_t cb_source_pos_of_address(DebSourcePosition* position, const deb_addr* address, int32_t nearest) {
  if (!position || !address) return 0;
  SourcePosition p{};
  if (!addr_line_info(&p, address->address & 0xFFFFFF, nearest)) return 0;
  position->file = p.file;
  position->line = p.line;
  return 1;
}

// No length comes with text, so the caller must provide kSymbolTextRoom characters.
int32_t cb_symbol_text_of_address(const uint32_t* address, char* text) {
  if (!address || !text) return 0;
  return addr_to_symbol_text(*address & 0xFFFFFF, text, kSymbolTextRoom);
}

int32_t cb_address_of_source_pos(const DebSourcePosition* position, deb_addr* address, uint32_t* attribute) {
  if (!position || !address) return 0;
  return srcpos_to_addr(position, address, attribute);
}
