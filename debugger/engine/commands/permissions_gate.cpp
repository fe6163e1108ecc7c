/*
 * Takes a command line through lookup, permission check, argument parse and qualifier translation,
 * stopping at the first step that refuses it.
 */
#include "debugger/engine/commands/permissions_gate.h"

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/lookup.h"
#include "debugger/engine/commands/permissions.h"
#include "debugger/engine/commands/qualifier_translation.h"

int cmd_line_prepare(char* line, int running, int rtos, cmd_args* args) {
  const int code = cmd_lookup(line);
  // Zero passes through as no command; a negative lookup becomes -1.
  if (code <= 0) return code < 0 ? -1 : 0;
  if (cmd_check_permission(code, running, rtos) != 0) return -1;
  if (cmd_parse_args(line, args) < 0) return -1;
  cmd_translate_qualifiers(args);
  return code;
}
