// Aliases and debug variables: the lists are the command language's; the
// handlers check the arguments and list them.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/window_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"

namespace {

inline constexpr uint32_t kErrTooFew = 5;
inline constexpr uint16_t kQualAll = 3;
// A long listing is checked for an abort from this line on.
inline constexpr int kLinesBeforeAbortCheck = 32;

using Pair = std::pair<const char*, const char*>;

// The tables walk newest first; the listings show the order of definition.
std::vector<Pair> in_definition_order(void (*begin)(), void (*next)(const char**, const char**)) {
  std::vector<Pair> out;
  begin();
  for (;;) {
    const char* name = nullptr;
    const char* text = nullptr;
    next(&name, &text);
    if (!name) break;
    out.emplace_back(name, text);
  }
  return {out.rbegin(), out.rend()};
}

// Prints the lines with the abort check of a long listing: 0, or -2 when
// the user aborted; *printed counts what was printed.
int list_lines(const std::vector<Pair>& lines, int* printed) {
  for (const Pair& p : lines) {
    if (*printed >= kLinesBeforeAbortCheck && DebProgressCheckAbort()) return kCmdStop;
    print_name_value(p.first, p.second);
    ++*printed;
  }
  return kCmdDone;
}

// CANCEL ALIAS and CANCEL VARIABLE: the names from the last to the first.
int cancel_names(const cmd_args* args, void (*remove_all)(), int (*remove)(const char*)) {
  if (window_args::qualifier(args, 0) == kQualAll) {
    remove_all();
    return kCmdDone;
  }
  bool any = false;
  for (int i = int(args->count) - 1; i >= 0; --i)
    if (const char* name = window_args::text(args, uint16_t(i)); name && remove(name) == 0) any = true;
  if (!any) print_not_found();
  return kCmdDone;
}

}  // namespace

int cmd_set_alias(const cmd_args* args) {
  const char* name = window_args::text(args, 0);
  const char* text = window_args::text(args, 1);
  if (!name || !text) return err_push(kErrTooFew);
  return alias_define(name, text) == 0 ? kCmdDone : kCmdFailed;
}

int cmd_show_alias(const cmd_args*) {
  const std::vector<Pair> lines = in_definition_order(alias_iter_begin, alias_iter_next);
  if (lines.empty()) {
    print_not_found();
    return kCmdDone;
  }
  int printed = 0;
  return list_lines(lines, &printed);
}

int cmd_cancel_alias(const cmd_args* args) { return cancel_names(args, alias_remove_all, alias_delete); }

int cmd_set_variable(const cmd_args* args) {
  const char* name = window_args::text(args, 0);
  const char* rest = window_args::text(args, 1);
  if (!name || !rest || args->count != 2) return err_push(kErrTooFew);
  char text[kCmdLineLength + 1];
  std::strncpy(text, rest, sizeof text - 1);
  text[sizeof text - 1] = '\0';
  if (cmd_expand_args(text) != 0) return kCmdFailed;
  return var_define(name, text) == 0 ? kCmdDone : kCmdFailed;
}

int cmd_show_variable(const cmd_args* args) {
  int printed = 0;
  int result = kCmdDone;
  if (window_args::qualifier(args, 0) == kQualAll || !window_args::text(args, 0)) {
    result = list_lines(in_definition_order(var_iter_begin, var_iter_next), &printed);
  } else {
    std::vector<Pair> found;
    for (uint16_t i = 0; i < args->count; ++i) {
      const char* name = window_args::text(args, i);
      if (const char* text = name ? var_find(name) : nullptr) found.emplace_back(name, text);
    }
    result = list_lines(found, &printed);
  }
  if (result == kCmdDone && printed == 0) print_not_found();
  return result;
}

int cmd_cancel_variable(const cmd_args* args) { return cancel_names(args, var_remove_all, var_delete); }
