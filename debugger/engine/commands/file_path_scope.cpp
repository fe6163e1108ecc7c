// The source search path and the current scope.
#include <sstream>
#include <string>

#include "debugger/engine/commands/coverage_args.h"
#include "debugger/engine/commands/file_handlers.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/runhooks/run_hooks.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/symbol_lookup.h"

namespace {

inline constexpr size_t kPathTextMost = 2048;
inline constexpr int kWordsMost = 128;

int append_of(const cmd_args* args) { return cmd_qual_at(args, 0) == cov_qual("APPEND") ? 1 : 0; }

}  // namespace

int cmd_set_path(const cmd_args* args) {
  std::string text;
  int words = 0;
  // The directories come as words, whether blanks or commas part them.
  for (int i = 0; i < args->count && words < kWordsMost; ++i) {
    const cmd_arg* a = cmd_arg_of_kind(args, i, kind_text);
    if (!a) continue;
    std::istringstream in(cmd_arg_text(a));
    for (std::string word; words < kWordsMost && in >> word; ++words) {
      // A word that does not fit ends the list; the words before it stand.
      if (text.size() + word.size() + 1 > kPathTextMost) return src_path_add(text.c_str(), append_of(args));
      text += word + ";";
    }
  }
  return src_path_add(text.c_str(), append_of(args));
}

int cmd_show_path(const cmd_args*) {
  DebPrintText((std::string("source file search path = ") + src_path_get()).c_str());
  return kCmdDone;
}

int cmd_show_scope(const cmd_args*) {
  if (!dbg_model()) {
    print_not_found();
    return kCmdDone;
  }
  ScopeText scope{};
  scope_read(&scope);
  std::string line = "current scope = ";
  if (scope.module_name && *scope.module_name) line += scope.module_name;
  line += "\\";
  if (scope.function_name && *scope.function_name) {
    line += scope.function_name;
    line += "\\";
  }
  DebPrintText(line.c_str());
  return kCmdDone;
}
