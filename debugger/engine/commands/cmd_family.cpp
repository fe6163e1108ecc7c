#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/cmd_table.h"
#include "debugger/engine/commands/families.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "platform/nocase.h"

namespace {

inline constexpr uint32_t kErrCommandName = 1;

inline constexpr CommandHandlerRow kCmdHandlers[] = {
    {31, cmd_cmd},  // CMD
};

}  // namespace

std::span<const CommandHandlerRow> cmd_command_handlers() { return kCmdHandlers; }

// CMD's settings outlive INITIALIZE: they belong to the session.
void cmd_commands_reset() {}

CmdSettings& cmd_settings() {
  static CmdSettings s;
  return s;
}

int cmd_sub_lookup(const char* name) {
  for (int i = 0; CmdSubcommandTable[i].name; ++i)
    if (plat::equal_nocase(CmdSubcommandTable[i].name, name)) return i;
  return -1;
}

int cmd_cmd(const cmd_args* args) {
  if (!args->count || !args->items || !args->items[0] || args->items[0]->kind == kind_end) {
    err_push(kErrCommandName);
    return 0;
  }
  const std::string text = cmd_arg_text(args->items[0]);
  const size_t equals = text.find('=');
  const std::string name = text.substr(0, equals);
  const int row = cmd_sub_lookup(name.c_str());
  if (row < 0) return 0;
  const int mode = equals == std::string::npos ? kCmdModeShow : kCmdModeSet;
  const std::string value = equals == std::string::npos ? "" : text.substr(equals + 1);
  // The subcommands' target calls answer as a target without the function
  // does: a function the target does not offer (a simulator's watch
  // voltage, raw frames, debug-support unit or RAM checker) leaves the
  // command no error.
  const int32_t before = err_count();
  const int result = CmdSubcommandTable[row].function(mode, value.c_str());
  err_drop_not_offered(before, NotOfferedDrop::kEvery);
  return result;
}

namespace cmd_sub {

bool is_word(const char* value, const char* word) { return plat::equal_nocase(value, word); }

void print(const std::string& line) { DebPrintText(line.c_str()); }

void print_setting(const char* head, const std::string& text) { print(std::string(head) + text + ">"); }

int32_t decimal(const char* value) {
  const long long n = std::strtoll(value, nullptr, 10);
  return int32_t(std::clamp<long long>(n, INT32_MIN, INT32_MAX));
}

}  // namespace cmd_sub
