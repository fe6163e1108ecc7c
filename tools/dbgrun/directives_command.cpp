// The command language from the console: a line through the lookup and
// the argument parse, shown as its code, qualifiers and arguments.
#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/describe.h"
#include "debugger/engine/command/lookup.h"
#include "tools/dbgrun/directives.h"

namespace dbgrun {

Outcome parse_directive(const Words& w) {
  if (w.size() < 2) return usage_of(w);
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  std::string line = directive_rest();
  if (cmd_lookup(line.c_str()) < 0) return done();
  cmd_args args;
  int code = cmd_parse_args(line.data(), &args);
  if (code < 0) return done();
  say(cmd_args_describe(code, &args));
  cmd_args_free(&args);
  return done();
}

}  // namespace dbgrun
