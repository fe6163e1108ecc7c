// The command language from the console: a line through the lookup and
// the argument parse, shown as its code, qualifiers and arguments.
#include <cstdio>
#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/describe.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/lookup.h"
#include "debugger/engine/command/qualifiers.h"
#include "tools/dbgrun/directives.h"

namespace dbgrun {

Outcome parse_directive(const Words& w) {
  if (w.size() < 2) return usage_of(w);
  // Tables already installed are kept; the defaults go in only when there are none, and must be
  // there before the lookup.
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  // A copy, because the parse takes a writable buffer and directive_rest() is const.
  std::string line = directive_rest();
  if (cmd_lookup(line.c_str()) < 0) return done();
  cmd_args args;
  int code = cmd_parse_args(line.data(), &args);
  if (code < 0) return done();
  say(cmd_args_describe(code, &args));
  // Released only after the description has been made from it.
  cmd_args_free(&args);
  return done();
}

Outcome expand_directive(const Words& w) {
  if (w.size() < 2) return usage_of(w);
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  char line[kCmdLineLength + 1];
  // A line longer than kCmdLineLength is cut to fit, with its end mark kept.
  std::snprintf(line, sizeof line, "%s", directive_rest().c_str());
  // The same results that decide how a command line is run; here a block or a macro is only named,
  // not run.
  switch (cmd_expand_first_word(line)) {
    case 1: say("control"); return done();
    case 2: say("macro"); return done();
    default: say(line);
  }
  CmdHead head;
  if (cmd_parse_head(line, &head) != 0) return done();
  char text[kCmdLineLength + 2];
  std::snprintf(text, sizeof text, "%s", head.args);
  // Expanded in place in its own buffer, and printed as a second line only on success.
  if (cmd_expand_args(text) == 0) say(text);
  return done();
}

}  // namespace dbgrun
