// The coverage commands: areas set and cancelled, measurement switched,
// flags cleared, and the result shown as maps, marked listings, rates
// and a status.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/engine/commands/handler.h"
#include "targets/iface/records.h"

int cmd_set_coverage(const cmd_args* args);
int cmd_cancel_coverage(const cmd_args* args);
int cmd_clear_coverage(const cmd_args* args);
int cmd_enable_coverage(const cmd_args* args);
int cmd_disable_coverage(const cmd_args* args);
int cmd_show_coverage(const cmd_args* args);

// What SHOW COVERAGE goes on from.
struct CoverageCursor {
  deb_addr next_map{};
  deb_addr next_insn{};
  uint32_t last_pc = 0;
  bool insn_listed = false;
  std::string source_file;
  uint32_t next_line = 0;
};
CoverageCursor& coverage_cursor();

// The steps every coverage command takes first: the coverage memory of
// model 328, then the coverage kind. 0 with the kind in *kind to go on;
// else the handler's result.
int coverage_prologue(int* kind, bool refuse_running);

// The forms of SHOW COVERAGE kept apart for their size.
int show_coverage_instructions(const cmd_args* args);
int show_coverage_source(const cmd_args* args);
int show_coverage_modules(const cmd_args* args);

// What CANCEL, CLEAR, ENABLE and DISABLE print when there is no area:
// an answer, not an error.
void print_coverage_not_defined();
